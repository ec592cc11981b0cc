/*
 * Reads a button table into a map of buttons keyed by id, works out which button the pointer is
 * over, and draws each button with the image for its state bits. Load finds the "#BTNDEF" mark row
 * and then the "#DATA" mark row. Each data row whose first cell is not "-" creates or reuses a
 * button through NewButton, and the "-" rows after it fill that button's state images through
 * LoadStateImage. HitTest and Select share _current and the kCurrent bit, so each of them first
 * clears the bit on the button that was current before. Draw then maps the state bits straight to
 * an image slot.
 */
#include "engine/button/GButton.h"

#include "core/Services.h"
#include "engine/button/TableFiles.h"
#include "platform/Utf16.h"

#include <new>
#include <string>

CGButton::CButton::CButton(CGButton* set, int buttonId)
    : id(buttonId)
    , owner(set)
{
}

CGButton::CButton::~CButton()
{
    // Releases the state sprites that NewButton asked the host for, one per slot.
    for (auto& image : images)
        GCore::SafeRelease(image);
}

CGButton::CGButton(IGSystem* host)
    : _host(host)
{
}

CGButton::~CGButton()
{
    // Destroying the map's unique_ptrs runs each button's destructor, which releases its sprites.
    Clear();
}

namespace
{

void ReportTableFault(const char16_t* path, const char16_t* what)
{
    GCore::TagBuffer tag;
    // Produces "Error: (path) no what"; a null path is printed as an empty string.
    GCore::ReportError(
        GCore::BuildTag(tag, u"CGButton", u"Load"), u"%s: (%s) %s %s", u"Error", path ? path : u"", u"no", what);
}

std::u16string_view MarkOf(const tav::CTableRows& rows, std::size_t row)
{
    // Drops the leading '#'. It is only called on rows that FindMark returned, so the first cell
    // is there and is not empty.
    return rows[row][0].substr(1);
}

} // namespace

int CGButton::Load(const char16_t* path)
{
    tav::CTableRows rows;
    if (!tav::LoadTableRows(path, rows))
        return 0;

    std::size_t header = rows.FindMark(0);
    // The header mark must match case for case, while the data mark below is compared without
    // regard to case.
    if (header >= rows.Count() || MarkOf(rows, header) != u"BTNDEF")
    {
        ReportTableFault(path, u"header");
        return 0;
    }
    std::size_t data = rows.FindMark(header + 1);
    if (data >= rows.Count() || !tav::EqualsNoCase(MarkOf(rows, data), u"DATA"))
    {
        ReportTableFault(path, u"data");
        return 0;
    }

    // The button that the following "-" image rows belong to. Image rows that come before any
    // button row are skipped.
    CButton* rowButton = nullptr;
    for (std::size_t r = data + 1; r < rows.Count(); ++r)
    {
        const auto& cells = rows[r];
        if (cells.empty())
            continue;
        if (cells[0] != u"-")
        {
            // A button row needs five cells (id, left, top, right, bottom). A shorter row is
            // ignored, and rowButton keeps pointing at the earlier button.
            if (cells.size() < 5)
                continue;
            // The id is read with its base taken from the prefix and cut to 32 bits, so
            // "0xFFFFFFFF" becomes -1, the value _current uses for no button.
            int id = static_cast<int>(static_cast<std::uint32_t>(tav::ReadUnsignedCell(cells[0], 0)));
            // A repeated id returns the existing button: its rectangle is overwritten and its
            // images are kept.
            CButton* button = NewButton(id);
            // Buttons added before this point stay in the set.
            if (!button)
                return 0;
            button->rect.left = static_cast<int>(tav::ReadSignedCell(cells[1]));
            button->rect.top = static_cast<int>(tav::ReadSignedCell(cells[2]));
            button->rect.right = static_cast<int>(tav::ReadSignedCell(cells[3]));
            button->rect.bottom = static_cast<int>(tav::ReadSignedCell(cells[4]));
            rowButton = button;
            continue;
        }
        if (cells.size() < 3 || !rowButton)
            continue;
        // The state cell is read in base 2: "1000" gives 8, the first slot, and "1101" gives 13,
        // slot 5.
        int state = static_cast<int>(tav::ReadUnsignedCell(cells[1], 2));
        if (cells[2].empty() || cells[2] == u"-")
        {
            LoadStateImage(rowButton, state, nullptr);
            continue;
        }
        // Image paths are relative to the table's own folder.
        std::u16string image = tav::JoinTablePath(path, cells[2]);
        LoadStateImage(rowButton, state, image.c_str());
    }
    return 1;
}

CGButton::CButton* CGButton::NewButton(int id)
{
    auto found = _buttons.find(id);
    if (found != _buttons.end())
        return found->second.get();
    // nothrow new, so a failed allocation yields null instead of an exception.
    std::unique_ptr<CButton> button(new (std::nothrow) CButton(this, id));
    if (!button)
        return nullptr;
    for (auto& image : button->images)
        image = _host ? _host->CreateSprite() : nullptr;
    CButton* raw = button.get();
    _buttons.emplace(id, std::move(button));
    return raw;
}

int CGButton::LoadStateImage(CButton* button, int state, const char16_t* path)
{
    // States 8 to 15 map to slots 0 to 7.
    if (!button || state < kFirstState || state >= kFirstState + kStateCount)
        return 0;
    IGSystem::ISprite* image = button->images[state - kFirstState];
    if (!image)
        return 0;
    int loaded = image->Load(path);
    // Only a failed load of a real path warns; emptying an image with null stays silent.
    if (!loaded && path)
    {
        GCore::TagBuffer tag;
        GCore::ReportWarning(GCore::BuildTag(tag, u"CGButton", u"LoadStateImage"), u"%s: (%s)", u"NotFound", path);
    }
    return loaded;
}

CGButton::CButton* CGButton::Find(int id)
{
    auto found = _buttons.find(id);
    return found == _buttons.end() ? nullptr : found->second.get();
}

int CGButton::IsChecked(int id)
{
    CButton* button = Find(id);
    return button && (button->state & kChecked) ? 1 : 0;
}

void CGButton::Select(int id)
{
    // The previous current button loses its highlight before the switch.
    if (CButton* old = Find(_current))
        old->state &= ~kCurrent;
    CButton* button = id == -1 ? nullptr : Find(id);
    if (!button)
    {
        _current = -1;
        return;
    }
    // A hidden or disabled button becomes _current without getting the kCurrent bit.
    if ((button->state & (kVisible | kEnabled)) == (kVisible | kEnabled))
        button->state |= kCurrent;
    _current = id;
}

void CGButton::Clear()
{
    _buttons.clear();
    _current = -1;
}

void CGButton::HitTest()
{
    // While the set is hidden, inactive or has no host, nothing changes, not even animation
    // frames.
    if (!_shown || !_active || !_host)
        return;
    IGSystem::IMouse* mouse = _host->GetMouse();
    if (!mouse)
        return;
    // Converts the pointer to the set's own coordinates, the same origin DrawButton adds back.
    int x = mouse->GetX() - _originX;
    int y = mouse->GetY() - _originY;
    int hit = -1;
    bool found = false;
    for (auto& [id, button] : _buttons)
    {
        if ((button->state & (kVisible | kEnabled)) != (kVisible | kEnabled))
            continue;
        const GRect& r = button->rect;
        // The first match in ascending id order wins. Right and bottom are exclusive: with left 10
        // and right 50, x = 49 hits and x = 50 misses.
        if (!found && r.left <= x && x < r.right && r.top <= y && y < r.bottom)
        {
            found = true;
            hit = id;
            // An id of -1 can be hit but is never marked, and it leaves _current at -1 anyway.
            if (id != -1)
                button->state |= kCurrent;
        }
        // Every visible, enabled button advances its frame, whether it was hit or not.
        ++button->frame;
    }
    // When the pointer stays on the same button, that button keeps its kCurrent bit.
    if (_current != -1 && _current != hit)
    {
        if (CButton* old = Find(_current))
            old->state &= ~kCurrent;
    }
    _current = hit;
}

void CGButton::Draw()
{
    if (!_shown)
        return;
    for (auto& entry : _buttons)
        DrawButton(*entry.second);
}

void CGButton::DrawButton(CButton& button)
{
    // The state value doubles as the image index. Visible (8) lifts it into the range 8 to 15, and
    // the current, checked and enabled bits pick the slot: 8+4+1 = 13 gives slot 5.
    std::uint32_t state = button.state;
    if (!_active)
        state &= ~kEnabled;
    // A hidden button's state is below 8, so nothing is drawn for it.
    if (state < static_cast<std::uint32_t>(kFirstState)
        || state >= static_cast<std::uint32_t>(kFirstState + kStateCount))
        return;
    IGSystem::ISprite* image = button.images[state - kFirstState];
    if (!image || image->IsEmpty())
        return;
    image->SetFrame(button.frame);
    // Reads the frame back, so the stored count follows whatever value the sprite settled on.
    button.frame = image->GetFrame();
    image->SetPosition(button.rect.left + _originX, button.rect.top + _originY);
    image->Draw();
}
