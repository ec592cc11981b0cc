/*
 * Encodes and decodes the save files' fixed binary pieces byte by byte: 32-bit words and UTF-16
 * text are little-endian, magics and tags are zero-padded, and the index record sits at the
 * offsets its static_asserts pin. Readers check a mark with IsMark and a decoded record with
 * IsIndexRecordSound before trusting it. SlotFingerprint lets a record's slotSize and slotHash be
 * compared with a slot file's bytes read through ReadWholeSaveFile. BuildCaption fills the
 * record's caption, and TellPlayerOfSave reports an outcome through the debug service.
 */
#include "engine/save/SaveFormat.h"

#include "core/Services.h"
#include "platform/Clock.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace GTav
{

namespace
{

// Low byte first: 0x12345678 is stored as 78 56 34 12, whatever the host's own byte order.
void PutU32(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
    at[2] = static_cast<std::uint8_t>(value >> 16);
    at[3] = static_cast<std::uint8_t>(value >> 24);
}

// Each UTF-16 unit takes two bytes, low byte first, so count units fill 2 * count bytes.
void PutUnits(std::uint8_t* at, const char16_t* units, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        at[2 * i] = static_cast<std::uint8_t>(units[i]);
        at[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
}

void GetUnits(const std::uint8_t* at, char16_t* units, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        units[i] = static_cast<char16_t>(at[2 * i] | (at[2 * i + 1] << 8));
}

// True when a zero unit lies within the first capacity units, so the text ends inside its fixed
// field.
bool IsTerminated(const char16_t* text, std::size_t capacity)
{
    for (std::size_t i = 0; i < capacity; ++i)
    {
        if (text[i] == 0)
            return true;
    }
    return false;
}

} // namespace

// The inverse of PutU32: the bytes 78 56 34 12 give 0x12345678.
std::uint32_t ReadU32(const void* bytes)
{
    const auto* at = static_cast<const std::uint8_t*>(bytes);
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8
        | static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

void WriteU32(IGSystem::IWriter* writer, std::uint32_t value)
{
    std::uint8_t bytes[4];
    PutU32(bytes, value);
    writer->Write(bytes, sizeof bytes);
}

void WriteMark(IGSystem::IWriter* writer, const char16_t* text, std::size_t size)
{
    std::uint8_t bytes[kMagicBytes] = {};
    // At most size / 2 - 1 characters are copied, so at least one zero unit always follows: "DAT"
    // in 8 bytes fills 6 bytes and leaves 2 zero. size is expected to be no more than kMagicBytes,
    // the buffer's length.
    const std::size_t units = std::min(tav::StrLen(text), size / 2 - 1);
    PutUnits(bytes, text, units);
    writer->Write(bytes, size);
}

bool IsMark(const void* bytes, const char16_t* text, std::size_t size)
{
    if (!bytes || size > kMagicBytes)
        return false;
    // The expected bytes are built exactly as WriteMark writes them, and all size bytes are
    // compared, so the padding after the terminator must be zero too.
    std::uint8_t expected[kMagicBytes] = {};
    const std::size_t units = std::min(tav::StrLen(text), size / 2 - 1);
    PutUnits(expected, text, units);
    return std::memcmp(bytes, expected, size) == 0;
}

void EncodeIndexRecord(const SaveIndexRecord& record, std::uint8_t* bytes)
{
    // Zeroed first; the fields below then cover all 576 bytes, with each 64-bit field written as
    // its low word and then its high word.
    std::memset(bytes, 0, kIndexRecordSize);
    PutU32(bytes, static_cast<std::uint32_t>(record.time));
    PutU32(bytes + 4, static_cast<std::uint32_t>(record.time >> 32));
    PutU32(bytes + 8, record.seat);
    PutU32(bytes + 12, record.memberCount);
    for (int i = 0; i < kIndexMemberMax; ++i)
        PutU32(bytes + 16 + 4 * i, record.members[i]);
    // offsetof reuses the structure's offsets, which the header's static_asserts fix, so the file
    // layout and the structure agree field by field.
    PutU32(bytes + offsetof(SaveIndexRecord, slotSize), record.slotSize);
    PutU32(bytes + offsetof(SaveIndexRecord, reserved), record.reserved);
    PutU32(bytes + offsetof(SaveIndexRecord, slotHash), static_cast<std::uint32_t>(record.slotHash));
    PutU32(bytes + offsetof(SaveIndexRecord, slotHash) + 4, static_cast<std::uint32_t>(record.slotHash >> 32));
    PutUnits(bytes + offsetof(SaveIndexRecord, caption), record.caption, kCaptionLength);
    PutUnits(bytes + offsetof(SaveIndexRecord, status), record.status, kStatusLength);
}

void DecodeIndexRecord(const std::uint8_t* bytes, SaveIndexRecord& record)
{
    // Nothing is checked here; IsIndexRecordSound judges the count and the texts afterwards.
    record.time = static_cast<std::uint64_t>(ReadU32(bytes)) | static_cast<std::uint64_t>(ReadU32(bytes + 4)) << 32;
    record.seat = ReadU32(bytes + 8);
    record.memberCount = ReadU32(bytes + 12);
    for (int i = 0; i < kIndexMemberMax; ++i)
        record.members[i] = ReadU32(bytes + 16 + 4 * i);
    record.slotSize = ReadU32(bytes + offsetof(SaveIndexRecord, slotSize));
    record.reserved = ReadU32(bytes + offsetof(SaveIndexRecord, reserved));
    record.slotHash = static_cast<std::uint64_t>(ReadU32(bytes + offsetof(SaveIndexRecord, slotHash)))
        | static_cast<std::uint64_t>(ReadU32(bytes + offsetof(SaveIndexRecord, slotHash) + 4)) << 32;
    GetUnits(bytes + offsetof(SaveIndexRecord, caption), record.caption, kCaptionLength);
    GetUnits(bytes + offsetof(SaveIndexRecord, status), record.status, kStatusLength);
}

std::uint64_t SlotFingerprint(const std::vector<std::uint8_t>& bytes)
{
    // 64-bit FNV-1a: it starts from the offset basis, then for each byte xors it in and multiplies
    // by the prime. An empty file gives the offset basis itself.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::uint8_t byte : bytes)
    {
        hash ^= byte;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// Pieces while they come, then the tail byte by byte from a fresh opening (a
// piece that ran past the end may or may not have moved the reader on).
bool ReadWholeSaveFile(
    IGSystem::IReader* reader, const char16_t* path, std::vector<std::uint8_t>& bytes, std::size_t maxSize)
{
    constexpr std::size_t kPiece = 4096;
    auto take = [reader](std::size_t count) { return static_cast<const std::uint8_t*>(reader->Get(count)); };
    bytes.clear();
    if (!reader->Open(path))
    {
        reader->Close();
        return false;
    }
    // Pieces of 4096 bytes are taken until Get returns null, so a file of 10000 bytes yields 8192
    // bytes here.
    while (const std::uint8_t* piece = take(kPiece))
    {
        // The read is refused as soon as one more piece would pass maxSize, before that piece is
        // copied.
        if (bytes.size() + kPiece > maxSize)
        {
            reader->Close();
            return false;
        }
        bytes.insert(bytes.end(), piece, piece + kPiece);
    }
    reader->Close();
    if (!reader->Open(path))
    {
        reader->Close();
        return false;
    }
    // One Get of the bytes already read skips them; an empty prefix needs no Get. If that Get
    // fails, the read is refused. The tail then comes a byte at a time: 1808 bytes for the
    // 10000-byte file.
    bool whole = bytes.empty() || take(bytes.size());
    while (whole)
    {
        const std::uint8_t* one = take(1);
        if (!one)
            break;
        // A byte past maxSize ends the loop with false.
        if (bytes.size() >= maxSize)
            whole = false;
        else
            bytes.push_back(*one);
    }
    reader->Close();
    return whole;
}

bool IsIndexRecordSound(const SaveIndexRecord& record)
{
    // memberCount may equal kIndexMemberMax. Each text needs a zero unit inside its field, since a
    // decoded record carries whatever the file held.
    return record.memberCount <= static_cast<std::uint32_t>(kIndexMemberMax)
        && IsTerminated(record.caption, kCaptionLength) && IsTerminated(record.status, kStatusLength);
}

void BuildCaption(char16_t (&caption)[kCaptionLength], const tav::LocalTime& time, char16_t setting, int turn)
{
    // The latest time of day sets the widest form the formatter gives, and shorter times are
    // padded on the left so that captions line up.
    tav::LocalTime widest;
    widest.hour = 23;
    widest.minute = 59;
    widest.second = 59;
    const std::size_t clockWidth = tav::FormatTimeOfDay(widest).size();

    std::u16string text = tav::FormatShortDate(time);
    text += u' ';
    std::u16string clock = tav::FormatTimeOfDay(time);
    if (clock.size() < clockWidth)
        text.append(clockWidth - clock.size(), u' ');
    text += clock;
    text += u' ';
    // The letter, two digits and the terminator need four places.
    if (text.size() + 4 <= static_cast<std::size_t>(kCaptionLength))
    {
        // A negative turn shows as 00, and only the last two digits of a larger turn remain: turn
        // 7 gives 07, and turn 123 gives 23.
        const unsigned number = turn < 0 ? 0u : static_cast<unsigned>(turn);
        text += setting;
        text += static_cast<char16_t>(u'0' + number / 10 % 10);
        text += static_cast<char16_t>(u'0' + number % 10);
    }
    // Zeroed first, so every unit after the copied text is zero.
    std::memset(caption, 0, sizeof caption);
    tav::CopyTruncated(caption, kCaptionLength, text);
}

void TellPlayerOfSave(IGSystem::IReader* reader, const char16_t* format, const std::u16string& path)
{
    constexpr std::uint32_t kWarningIcon = 0x30; // the debug service adds its own box flags
    // Locate may give null, and then the game's own path is shown instead. No box appears when
    // Debug() gives null.
    const char16_t* place = reader->Locate(path.c_str());
    if (GCore::IGDebug* debug = GCore::Debug())
        debug->ShowBox(kWarningIcon, u"tav", format, place ? place : path.c_str());
}

} // namespace GTav
