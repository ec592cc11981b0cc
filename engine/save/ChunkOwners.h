// The partners whose chunks follow the data object's own in the slot and
// the global save, in file order: the drama facade ("DRM"), the shop
// ("FUN"), the script ("SCR") and the strategy ("STG"). Each chunk follows
// its tag directly and is read back by its owner alone, so only the owner
// knows its length.
#pragma once

#include "engine/save/MemoryImage.h"
#include "interfaces/GSystem.h"

#include <array>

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

// Each owner's chunk into memory, so that a failed load can put it back.
// False when memory ran out.
bool TakeSnapshot(const ChunkOwners& owners, SaveKind kind, CMemoryWriter& snapshot);
// Loads every owner again from its snapshot; false when one refused.
bool RestoreSnapshot(const ChunkOwners& owners, SaveKind kind, const CMemoryWriter& snapshot);

} // namespace GTav
