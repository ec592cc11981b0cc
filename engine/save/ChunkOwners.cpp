#include "engine/save/ChunkOwners.h"

#include "engine/data/CGTavData.h"
#include "engine/save/SaveFormat.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "interfaces/IGTavScript.h"
#include "interfaces/IGTavStrategy.h"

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

template <class T> ChunkOwner MakeOwner(const char16_t* tag, T* object, bool tagAlways)
{
    return ChunkOwner { tag, object, tagAlways, &SaveChunk<T>, &LoadChunk<T> };
}

} // namespace

ChunkOwners OwnersOf(const CGTavData& data)
{
    return ChunkOwners {
        MakeOwner(kDramaTag, data.Drama(), true),
        MakeOwner(kFunTag, data.Fun(), false),
        MakeOwner(kScriptTag, data.Script(), false),
        MakeOwner(kStrategyTag, data.Strategy(), false),
    };
}

void WriteChunks(const ChunkOwners& owners, SaveKind kind, IGSystem::IWriter* writer)
{
    for (const ChunkOwner& owner : owners)
    {
        if (!owner.object && !owner.tagAlways)
            continue;
        WriteMark(writer, owner.tag, kTagBytes);
        if (owner.object)
            owner.save(owner.object, kind, writer);
    }
}

bool TakeSnapshot(const ChunkOwners& owners, SaveKind kind, CMemoryWriter& snapshot)
{
    snapshot.Clear();
    for (const ChunkOwner& owner : owners)
    {
        if (owner.object)
            owner.save(owner.object, kind, &snapshot);
    }
    return snapshot.IsSound();
}

bool RestoreSnapshot(const ChunkOwners& owners, SaveKind kind, const CMemoryWriter& snapshot)
{
    CMemoryReader reader(snapshot.Image());
    reader.Open(nullptr);
    bool restored = true;
    for (const ChunkOwner& owner : owners)
    {
        if (owner.object && !owner.load(owner.object, kind, &reader))
            restored = false;
    }
    return reader.Close() && restored;
}

} // namespace GTav
