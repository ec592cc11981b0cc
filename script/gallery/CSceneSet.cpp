#include "script/gallery/CSceneSet.h"

#include "script/CGTavScr.h"
#include "script/dispatch/CallServices.h"
#include "script/event/EventFrame.h"
#include "script/gallery/GalleryTable.h"
#include "script/names/NameTables.h"
#include "script/registry/SceneCatalog.h"

#include <algorithm>
#include <array>
#include <new>

namespace GTav
{

CSceneSet* CSceneSet::Build(CGTavScr& script, int category)
{
    return Build(script, category, GameCallServices());
}

CSceneSet* CSceneSet::Build(CGTavScr& script, int category, const CallServices& services)
{
    CSceneSet* set = new (std::nothrow) CSceneSet(script, services);
    if (!set)
        return nullptr;
    std::span<const GalleryItem> items = GalleryItems(category);
    std::span<const char16_t* const> roots = GalleryRoots(category);
    // The two tables list the same scenes item for item; a page never holds
    // more than 20.
    const std::size_t count = std::min({ items.size(), roots.size(), std::size_t { kEntryCount } });
    for (std::size_t i = 0; i < count; ++i)
        if (ReadFlag(script.Drama, FlagId(items[i].flag)))
            set->SetEntry(static_cast<int>(i), items[i].title, roots[i]);
    return set;
}

CSceneSet::CSceneSet(CGTavScr& script, const CallServices& services)
{
    for (int i = 0; i < kEntryCount; ++i)
    {
        _items[i].target = &script;
        _items[i].services = &services;
        _items[i].index = i;
    }
}

void CSceneSet::SetEntry(int index, const char16_t* title, const char16_t* root)
{
    if (index < 0 || index >= kEntryCount)
        return;
    CItem& item = _items[index];
    int i = 0;
    for (; title && title[i] && i < kTitleLength; ++i)
        item.title[i] = title[i];
    item.title[i] = 0;
    item.root = root;
}

int CSceneSet::GetCount()
{
    return kEntryCount;
}

// The shop asks only for indexes it got from GetCount; an index outside the
// page answers null rather than an item past the array.
IGTavScript::ISceneSet::IItem* CSceneSet::GetItem(int index)
{
    return index >= 0 && index < kEntryCount ? &_items[index] : nullptr;
}

IGTavScript::ISceneSet::IItem* CSceneSet::Item(int index)
{
    return GetItem(index);
}

int CSceneSet::CItem::IsEmpty()
{
    return root ? 0 : 1;
}

int CSceneSet::CItem::GetIndex()
{
    return index;
}

const char16_t* CSceneSet::CItem::GetTitle()
{
    return title;
}

// Plays the root by name; a scene not in the game yet plays nothing, and the
// entry then answers 0 as one without a scene does.
//
// A replay plays the same whatever was played before it: the variables a
// new game zeroes start at zero (a game that ended in a flight, or the
// replay of one, leaves the game-over variable set, and the black noble's
// proposal would then skip its council), and every variable the replay
// wrote is put back afterwards, so the gallery leaves them as it found them.
int CSceneSet::CItem::Run()
{
    if (!target || !services || !root)
        return 0;
    IGTavDrama* drama = target->Drama;
    std::array<int, kVariableCount> kept {};
    for (int variable = 0; variable < kVariableCount; ++variable)
        kept[static_cast<std::size_t>(variable)] = ReadVar(drama, VarId(variable));
    ResetScenarioVariables(*target);
    const int played = services->PlayRoot(*target, root) ? 1 : 0;
    for (int variable = 0; variable < kVariableCount; ++variable)
        WriteVar(drama, VarId(variable), kept[static_cast<std::size_t>(variable)]);
    return played;
}

} // namespace GTav
