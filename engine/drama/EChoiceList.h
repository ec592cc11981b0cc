// The choice items of the presentation engine: SelMax host text objects in
// the style "SelTsf", each with its rectangle from the configuration. The
// engine draws the list while it is shown; choosing runs in SelectChoice.
#pragma once

#include "interfaces/GSystem.h"

#include <cstdint>
#include <vector>

class CEChoiceList
{
public:
    struct Item
    {
        IGSystem::IText* text = nullptr;
        GRect rect;
    };

    CEChoiceList() = default;
    ~CEChoiceList();
    CEChoiceList(const CEChoiceList&) = delete;
    CEChoiceList& operator=(const CEChoiceList&) = delete;

    // Reads "SelColA", "SelColI", "SelTsf" and the item rectangles
    // "Sel0x00".. of section "Drama" for count items.
    void Create(IGSystem* host, IGSystem::IConfig* config, int count);
    void Release();

    int Count() const { return static_cast<int>(_items.size()); }
    const Item& GetItem(int index) const { return _items[index]; }
    bool IsShown() const { return _shown; }
    // Shows the first count items (the ones holding an option) or hides
    // the list.
    void Show(int count)
    {
        _shown = true;
        _offered = count;
    }
    void Hide()
    {
        _shown = false;
        _offered = 0;
    }
    int Offered() const { return _offered; }
    int GetCurrent() const { return _current; }
    void SetCurrent(int index) { _current = index; }
    std::uint32_t GetActiveColour() const { return _active; }
    std::uint32_t GetInactiveColour() const { return _inactive; }

    // Each offered item: the cursor at the item's position, then the item
    // text in the active or inactive colour. Items beyond the offered count
    // hold no option and are not drawn, so a two-way question shows two
    // bars, not a third empty one.
    void Draw(IGSystem::ISprite* cursor);

private:
    std::vector<Item> _items;
    int _current = -1;
    bool _shown = false;
    int _offered = 0;
    std::uint32_t _active = 0xFFFFFFFFu;
    std::uint32_t _inactive = 0xFF7F7F7Fu;
};
