// The partners whose chunks follow the data object's own in the slot and
// the global save, in file order: the drama facade ("DRM"), the shop
// ("FUN"), the script ("SCR") and the strategy ("STG"). Each chunk follows
// its tag directly and is read back by its owner alone, so only the owner
// knows its length.
#pragma once

#include "engine/save/MemoryImage.h"
#include "interfaces/GSystem.h"

#include <array>
#include <cstddef>
#include <tuple>

namespace GTav
{

class CGTavData;

enum class SaveKind
{
    Slot,
    Global
};

struct ChunkOwner
{
    const char16_t* tag;
    void* object; // null: the partner does not exist
    bool tagAlways; // the tag is written even without the partner (the drama's)
    // The partner's load cannot be undone whole (the shop's: a slot load sets
    // the arrangement kept aside to the one current at the load, a global
    // load sets the item flags). Its chunk has a fixed size, the size it
    // writes now; a load holds it aside and hands it over only after every
    // other chunk was taken and the file has ended, so that its refusal is
    // the last thing that can go wrong.
    bool takenLast;
    int (*save)(void* object, SaveKind kind, IGSystem::IWriter* writer);
    int (*load)(void* object, SaveKind kind, IGSystem::IReader* reader);
};

using ChunkOwners = std::array<ChunkOwner, 4>;

ChunkOwners OwnersOf(const CGTavData& data);

// The whole slot save of the current game (what CGTavData::GameSave stores).
void WriteSlotImage(const CGTavData& data, IGSystem::IWriter* writer);

// Each tag with its owner's chunk; the owners' answers are not used.
void WriteChunks(const ChunkOwners& owners, SaveKind kind, IGSystem::IWriter* writer);

// Each owner's chunk kept in memory, so that a load that fails after some
// owners took their part of the file can put those owners back.
class CChunkSnapshot
{
public:
    // False when memory ran out.
    bool Take(const ChunkOwners& owners, SaveKind kind);
    // Loads the owners whose bit is set in taken again from what was kept
    // (an owner that refuses its chunk changes nothing, so only those that
    // took theirs need it); false when one of them refused.
    bool Restore(const ChunkOwners& owners, SaveKind kind, unsigned taken) const;
    // The length of owner i's chunk as it writes it now.
    std::size_t Length(std::size_t i) const { return _bounds[i + 1] - _bounds[i]; }

private:
    CMemoryWriter _image;
    std::array<std::size_t, std::tuple_size_v<ChunkOwners> + 1> _bounds {};
};

} // namespace GTav
