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
    int (*save)(void* object, SaveKind kind, IGSystem::IWriter* writer);
    int (*load)(void* object, SaveKind kind, IGSystem::IReader* reader);
};

using ChunkOwners = std::array<ChunkOwner, 4>;

ChunkOwners OwnersOf(const CGTavData& data);

// Each tag with its owner's chunk; the owners' answers are not used.
void WriteChunks(const ChunkOwners& owners, SaveKind kind, IGSystem::IWriter* writer);

// Each owner's chunk kept in memory, so that a load that fails after some
// owners took their part of the file can put those owners back.
class CChunkSnapshot
{
public:
    // False when memory ran out.
    bool Take(const ChunkOwners& owners, SaveKind kind);
    // Loads the first count owners again from what was kept (an owner that
    // refuses its chunk changes nothing, so only those that took theirs need
    // it); false when one of them refused.
    bool Restore(const ChunkOwners& owners, SaveKind kind, std::size_t count) const;

private:
    CMemoryWriter _image;
    std::array<std::size_t, std::tuple_size_v<ChunkOwners> + 1> _bounds {};
};

} // namespace GTav
