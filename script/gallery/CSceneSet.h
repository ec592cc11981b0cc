// One page of the scene gallery: 20 entries, each empty or holding a title
// and the scene that replays it on the script object.
#pragma once

#include "interfaces/IGTavScript.h"
#include "interfaces/RefCounted.h"

#include <atomic>

namespace GTav
{

class CGTavScr;
class CallServices;

class CSceneSet final : public RefCounted<IGTavScript::ISceneSet>
{
public:
    static constexpr int kEntryCount = 20;
    static constexpr int kTitleLength = 16;

    // A new set (count 1, owned by the caller) for the gallery category, or
    // null when it cannot be allocated. Entries whose unlock flag is clear,
    // and every entry of a category without scenes, stay empty. An entry's
    // Run plays its root scene by name through the services.
    static CSceneSet* Build(CGTavScr& script, int category);
    static CSceneSet* Build(CGTavScr& script, int category, const CallServices& services);

    // Fills an entry: the title (cut to 16 units) and the root scene's name.
    void SetEntry(int index, const char16_t* title, const char16_t* root);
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
        const CallServices* services = nullptr;
        const char16_t* root = nullptr; // null: an empty entry
        int index = 0;
        char16_t title[kTitleLength + 1] = {};
    };

    CSceneSet(CGTavScr& script, const CallServices& services);
    ~CSceneSet() override = default;

    CItem _items[kEntryCount];
};

} // namespace GTav
