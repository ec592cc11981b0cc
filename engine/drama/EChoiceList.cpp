/*
 * Builds and draws the list of choice items. Create reads two colours, a text style and one
 * rectangle per item from section "Drama", and makes one host text object for each item. Release
 * frees those text objects. Draw paints the items the header's Show has offered, using the current
 * index to pick which item gets the active colour. Create calls Release first, so calling it again
 * replaces the whole list.
 */
#include "engine/drama/EChoiceList.h"

#include "core/Services.h"
#include "engine/button/TableFiles.h"

#include <algorithm>

CEChoiceList::~CEChoiceList()
{
    Release();
}

void CEChoiceList::Create(IGSystem* host, IGSystem::IConfig* config, int count)
{
    // A second Create frees the earlier texts and leaves the list hidden with no current item.
    Release();
    if (count <= 0 || !config)
        return;
    _active = config->GetHex(u"Drama", u"SelColA", 0xFFFFFFFFu);
    _inactive = config->GetHex(u"Drama", u"SelColI", 0x7FFFFFFFu);
    const char16_t* style = config->GetString(u"Drama", u"SelTsf");
    // The colours are already read, but with no style no items are made, so Count() stays 0.
    if (!style || !*style)
        return;
    _items.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        Item& item = _items[i];
        GCore::ShortText key;
        // The key carries the index in two hex digits, so i = 10 gives "Sel0x0a".
        GCore::FormatInto(key, u"Sel0x%02x", i);
        const char16_t* value = config->GetString(u"Drama", key);
        auto cells = tav::SplitCells(value ? value : u"");
        // With fewer than four cells the rectangle keeps GRect's default.
        if (cells.size() >= 4)
        {
            item.rect.left = static_cast<int>(tav::ReadSignedCell(cells[0]));
            item.rect.top = static_cast<int>(tav::ReadSignedCell(cells[1]));
            item.rect.right = static_cast<int>(tav::ReadSignedCell(cells[2]));
            item.rect.bottom = static_cast<int>(tav::ReadSignedCell(cells[3]));
        }
        // The text may stay null (no host, or creation failed); Draw and SelectChoice skip such
        // items.
        item.text = host ? host->CreateText() : nullptr;
        if (item.text)
        {
            item.text->LoadStyle(style);
            // The text sits at the rectangle's top-left; Draw later puts the cursor at that same
            // point.
            item.text->SetPosition(item.rect.left, item.rect.top);
        }
    }
}

void CEChoiceList::Release()
{
    for (auto& item : _items)
        GCore::SafeRelease(item.text);
    _items.clear();
    _current = -1;
    Hide();
}

void CEChoiceList::Draw(IGSystem::ISprite* cursor)
{
    // The min keeps an offered count above Count() from indexing past the items.
    const int drawn = std::min(_offered, Count());
    for (int i = 0; i < drawn; ++i)
    {
        IGSystem::IText* text = _items[i].text;
        if (!text)
            continue;
        if (cursor)
        {
            int x = 0;
            int y = 0;
            text->GetPosition(&x, &y);
            cursor->SetPosition(x, y);
            cursor->Draw();
        }
        // While _current is -1, every item is drawn in the inactive colour.
        text->SetColor(i == _current ? _active : _inactive);
        text->Draw();
    }
}
