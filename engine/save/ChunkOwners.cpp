/*
 * Gathers the four partners into a fixed table of chunk owners, writes their tagged chunks, and
 * keeps or puts back a copy of those chunks held in memory. Each owner's save and load are
 * template functions that cast the untyped object back to its type. They call GameSave or GameLoad
 * for a slot save and GlobalSave or GlobalLoad for a global one. Take writes every chunk into one
 * image and records where each ends, so Restore can hand each owner only its own slice.
 */
#include "engine/save/ChunkOwners.h"

#include "engine/data/CGTavData.h"
#include "engine/save/SaveFormat.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "interfaces/IGTavScript.h"
#include "interfaces/IGTavStrategy.h"

#include <vector>

namespace GTav
{

namespace
{

template <class T> int SaveChunk(void* object, SaveKind kind, IGSystem::IWriter* writer)
{
    T* owner = static_cast<T*>(object);
    return kind == SaveKind::Slot ? owner->GameSave(writer) : owner->GlobalSave(writer);
}

template <class T> int LoadChunk(void* object, SaveKind kind, IGSystem::IReader* reader)
{
    T* owner = static_cast<T*>(object);
    return kind == SaveKind::Slot ? owner->GameLoad(reader) : owner->GlobalLoad(reader);
}

template <class T> ChunkOwner MakeOwner(const char16_t* tag, T* object, bool tagAlways, bool takenLast = false)
{
    return ChunkOwner { tag, object, tagAlways, takenLast, &SaveChunk<T>, &LoadChunk<T> };
}

} // namespace

ChunkOwners OwnersOf(const CGTavData& data)
{
    // This order is the file order and gives owner i bit i in Restore's taken mask.
    return ChunkOwners {
        MakeOwner(kDramaTag, data.Drama(), true),
        MakeOwner(kFunTag, data.Fun(), false, true),
        MakeOwner(kScriptTag, data.Script(), false),
        MakeOwner(kStrategyTag, data.Strategy(), false),
    };
}

void WriteChunks(const ChunkOwners& owners, SaveKind kind, IGSystem::IWriter* writer)
{
    for (const ChunkOwner& owner : owners)
    {
        // An absent partner whose tag is optional leaves no trace in the file.
        if (!owner.object && !owner.tagAlways)
            continue;
        WriteMark(writer, owner.tag, kTagBytes);
        // Only the drama's tag can stand here with no chunk after it.
        if (owner.object)
            owner.save(owner.object, kind, writer);
    }
}

bool CChunkSnapshot::Take(const ChunkOwners& owners, SaveKind kind)
{
    _image.Clear();
    _bounds[0] = 0;
    for (std::size_t i = 0; i < owners.size(); ++i)
    {
        if (owners[i].object)
            owners[i].save(owners[i].object, kind, &_image);
        // A bound is set for absent owners too, so their Length is 0: chunks of 10 and 0 bytes
        // give bounds 0, 10, 10.
        _bounds[i + 1] = _image.Size();
    }
    return _image.IsSound();
}

bool CChunkSnapshot::Restore(const ChunkOwners& owners, SaveKind kind, unsigned taken) const
{
    const std::vector<std::uint8_t> image = _image.Image();
    bool restored = true;
    for (std::size_t i = 0; i < owners.size(); ++i)
    {
        if (!owners[i].object || !(taken & (1u << i)))
            continue;
        const auto begin = image.begin() + static_cast<std::ptrdiff_t>(_bounds[i]);
        const auto end = image.begin() + static_cast<std::ptrdiff_t>(_bounds[i + 1]);
        CMemoryReader reader(std::vector<std::uint8_t>(begin, end));
        // Open resets the position, and Close answers 0 if any read ran past the slice's end.
        reader.Open(nullptr);
        if (!owners[i].load(owners[i].object, kind, &reader) || !reader.Close())
            restored = false;
    }
    return restored;
}

} // namespace GTav
