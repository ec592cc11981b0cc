// The byte layouts shared by the slot save, the global save and the save
// index: UTF-16LE magics and tags with their terminator in fixed widths,
// little-endian words, and the index record. Everything is written and read
// field by field, so the files never depend on how the compiler lays out a
// structure.
#pragma once

#include "interfaces/GSystem.h"
#include "interfaces/GTavState.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tav
{
struct LocalTime;
}

namespace GTav
{

// Magics are 7 characters and a 0 character (16 bytes); tags are 3
// characters and a 0 character (8 bytes).
inline constexpr std::size_t kMagicBytes = 16;
inline constexpr std::size_t kTagBytes = 8;

inline constexpr char16_t kSlotMagic[] = u"TAVLSAV";
inline constexpr char16_t kGlobalMagic[] = u"TAVGSAV";
inline constexpr char16_t kIndexMagic[] = u"TAVLIDX";
inline constexpr char16_t kDataTag[] = u"DAT";
inline constexpr char16_t kDramaTag[] = u"DRM";
inline constexpr char16_t kFunTag[] = u"FUN";
inline constexpr char16_t kScriptTag[] = u"SCR";
inline constexpr char16_t kStrategyTag[] = u"STG";

inline constexpr std::uint32_t kSaveVersion = 0;
// The data object's chunk of a slot save: the state word and the block.
inline constexpr std::uint32_t kDataChunkSize = 4 + kStateBlockSize;
// Where the drama's tag stands in a slot save: magic, version, tag, chunk
// version, chunk size, state word, block.
inline constexpr std::size_t kSlotDramaTagOffset = kMagicBytes + 4 + kTagBytes + 4 + 4 + kDataChunkSize;

inline constexpr int kSlotCount = 100;
inline constexpr int kRowsPerPage = 10;
inline constexpr int kPageCount = kSlotCount / kRowsPerPage;
inline constexpr int kIndexMemberMax = 56; // room between offsets 16 and 240 (at most 39 are used)
inline constexpr int kCaptionLength = 32;
inline constexpr int kStatusLength = 128;

// What the save screen shows of a slot without opening its save.
struct SaveIndexRecord
{
    std::uint64_t time; // local time of the save as 100 ns since 1601; 0 = empty slot
    std::uint32_t seat; // the saving faction's seat area
    std::uint32_t memberCount;
    std::uint32_t members[kIndexMemberMax]; // unit ids; zero past the count
    // What the slot save held when the record was written, so that the
    // screen can tell a record that does not describe its slot: the file's
    // length and fingerprint (SlotFingerprint). Both 0: not known (an index
    // written before the fingerprint was kept).
    std::uint32_t slotSize;
    std::uint32_t reserved;
    std::uint64_t slotHash;
    char16_t caption[kCaptionLength]; // terminated
    char16_t status[kStatusLength]; // terminated
};

inline constexpr std::size_t kIndexRecordSize = 576;
inline constexpr std::size_t kIndexFileSize = kMagicBytes + 4 + kIndexRecordSize;

static_assert(sizeof(SaveIndexRecord) == kIndexRecordSize);
static_assert(offsetof(SaveIndexRecord, time) == 0);
static_assert(offsetof(SaveIndexRecord, seat) == 8);
static_assert(offsetof(SaveIndexRecord, memberCount) == 12);
static_assert(offsetof(SaveIndexRecord, members) == 16);
static_assert(offsetof(SaveIndexRecord, slotSize) == 240);
static_assert(offsetof(SaveIndexRecord, slotHash) == 248);
static_assert(offsetof(SaveIndexRecord, caption) == 256);
static_assert(offsetof(SaveIndexRecord, status) == 320);

// Little-endian words.
std::uint32_t ReadU32(const void* bytes);
void WriteU32(IGSystem::IWriter* writer, std::uint32_t value);

// A magic or tag of size bytes: its characters, the 0 character and zero
// units up to size / 2 units.
void WriteMark(IGSystem::IWriter* writer, const char16_t* text, std::size_t size);
// True when the bytes hold exactly that mark (null bytes never match).
bool IsMark(const void* bytes, const char16_t* text, std::size_t size);

// The record as kIndexRecordSize bytes and back.
void EncodeIndexRecord(const SaveIndexRecord& record, std::uint8_t* bytes);
void DecodeIndexRecord(const std::uint8_t* bytes, SaveIndexRecord& record);
// The fingerprint of a slot save's bytes (64-bit FNV-1a).
std::uint64_t SlotFingerprint(const std::vector<std::uint8_t>& bytes);

// A whole file through the save reader, which tells no size: false when it
// cannot be opened or holds more than maxSize bytes.
bool ReadWholeSaveFile(
    IGSystem::IReader* reader, const char16_t* path, std::vector<std::uint8_t>& bytes, std::size_t maxSize);

// Tells the player, in the debug service's box, what happened to a save:
// the format takes the file's place, named where it lies on the player's
// system so that they can find it (the path as the game names it where the
// host cannot say).
void TellPlayerOfSave(IGSystem::IReader* reader, const char16_t* format, const std::u16string& path);

// True when the count fits the room and both texts are terminated.
bool IsIndexRecordSound(const SaveIndexRecord& record);

// The caption "<date> <time> <A|E|N><turn>": the short date, the time of
// day right-aligned to the width of 23:59:59, then the setting letter and
// the turn's tens and units digits when four characters are still free.
void BuildCaption(char16_t (&caption)[kCaptionLength], const tav::LocalTime& time, char16_t setting, int turn);

} // namespace GTav
