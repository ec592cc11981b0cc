// One page of the scene gallery: 20 entries, each empty or holding a title
// and the scene that replays it on the script object.
#pragma once

#include "interfaces/IGTavScript.h"

#include <atomic>

namespace GTav
{

class CGTavScr;
struct SceneDef;

class CSceneSet final : public IGTavScript::ISceneSet
{
public:
    static constexpr int kEntryCount = 20;
    static constexpr int kTitleLength = 16;

    // A new set (count 1, owned by the caller) for the gallery category, or
    // null when it cannot be allocated. Entries whose unlock flag is clear,
    // and every entry of a category without scenes, stay empty.
    static CSceneSet* Build(CGTavScr& script, int category);

    // Fills an entry: the title (cut to 16 units) and the scene.
    void SetEntry(int index, const char16_t* title, const SceneDef* scene);

    int AddRef() override;
    int Release() override;
    int GetCount() override;
    IItem* GetItem(int index) override;
    IItem* Item(int index) override;

private:
    class CItem final : public IItem
    {
    public:
        int IsEmpty() override;
        int GetIndex() override;
        const char16_t* GetTitle() override;
        int Run() override;

        CGTavScr* target = nullptr;
        const SceneDef* scene = nullptr;
        int index = 0;
        char16_t title[kTitleLength + 1] = {};
    };

    explicit CSceneSet(CGTavScr& script);
    ~CSceneSet() override = default;

    CItem _items[kEntryCount];
    std::atomic<int> _refCount { 1 };
};

} // namespace GTav
