#include "script/gallery/CSceneSet.h"

#include "scenario/kit/SceneKit.h"
#include "script/CGTavScr.h"

#include <new>

namespace GTav
{

CSceneSet* CSceneSet::Build(CGTavScr& script, int)
{
    // The gallery's categories list their scenes as the scenes join the
    // game; until then every entry of every category is empty.
    return new (std::nothrow) CSceneSet(script);
}

CSceneSet::CSceneSet(CGTavScr& script)
{
    for (int i = 0; i < kEntryCount; ++i)
    {
        _items[i].target = &script;
        _items[i].index = i;
    }
}

void CSceneSet::SetEntry(int index, const char16_t* title, const SceneDef* scene)
{
    if (index < 0 || index >= kEntryCount)
        return;
    CItem& item = _items[index];
    int i = 0;
    for (; title && title[i] && i < kTitleLength; ++i)
        item.title[i] = title[i];
    item.title[i] = 0;
    item.scene = scene;
}

int CSceneSet::AddRef()
{
    return ++_refCount;
}

int CSceneSet::Release()
{
    int count = --_refCount;
    if (count == 0)
        delete this;
    return count;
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
    return scene ? 0 : 1;
}

int CSceneSet::CItem::GetIndex()
{
    return index;
}

const char16_t* CSceneSet::CItem::GetTitle()
{
    return title;
}

int CSceneSet::CItem::Run()
{
    if (!target || !scene)
        return 0;
    RunScene(*target, *scene);
    return 1;
}

} // namespace GTav
