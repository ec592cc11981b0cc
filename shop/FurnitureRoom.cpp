// The furniture room: owned furniture arranged on a room picture. Pieces
// are taken from the list, carried with the mouse, given a context menu
// (mirror, move back or forward, put away) and drawn back to front in slot
// order.
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "platform/Format.h"
#include "shop/CGTavFun.h"

#include <algorithm>
#include <array>

namespace GTav
{

namespace
{

// The labels' order is the order of MenuAction's rows: row 0 mirrors, rows 1 to 4 move the piece
// back or forward, and row 5 puts it away.
constexpr std::array<const char16_t*, RoomScreen::kMenuRows> kMenuLabels {
    u"向きを変える",
    u"一番奥へ",
    u"一つ奥へ",
    u"一つ手前へ",
    u"一番手前へ",
    u"しまう",
};
// Passed to the host's Confirm when the put-all button is released; the pieces are cleared only if
// Confirm returns true.
constexpr const char16_t* kPutAllQuestion = u"すべてのアイテムを収納します";

// The context menu's picture is missing (we ship no pictures): a plain
// light panel stands in, so that its black labels can be read.
constexpr std::uint32_t kMenuPanelColour = 0xFFF0ECE0u;

// The list covers x 574 to 774 and y 122 to 422 (10 rows of 30 pixels), which matches the default
// ListRect.
constexpr int kListX = 574;
constexpr int kListY = 122;
constexpr int kListWidth = 200;
// The list panel is 20 rows tall (600 / 30): the 10 visible rows plus the 10 extra rows that
// kMaxScroll can scroll through.
constexpr int kPanelHeight = 600;
// The description box sits below the list. Its 120-pixel height holds four 30-pixel lines.
constexpr int kPreviewX = 574;
constexpr int kPreviewY = 470;
constexpr int kPreviewWidth = 200;
constexpr int kPreviewHeight = 120;
constexpr int kPreviewLineHeight = 30;
// The stand-ins' sizes: the list row's highlight (from 15 pixels left of
// the names to the list's right edge) and the context menu row's.
constexpr int kRowHighlightWidth = 215;
constexpr int kMenuHighlightWidth = 170;
// The description is black text: a light panel lies under it so that it
// can be read on any room picture.
constexpr std::uint32_t kPreviewPanelColour = 0xE8F0ECE0u;

// Builds a path under the room's sprite folder. For example, u"line.dds" becomes
// tav\spr\fun\fur\line.dds.
std::u16string RoomPath(const char16_t* name)
{
    return tav::Format(u"tav\\spr\\fun\\fur\\%s", name);
}

} // namespace

// The sprites are released through Owned::Reset, and the surfaces are freed. PreviewId is reset
// because the Preview surface it described is gone.
void RoomScreen::Unload()
{
    for (RoomButton& button : Buttons)
    {
        button.Normal.Reset();
        button.Selected.Reset();
        button.Hover.Reset();
    }
    MenuPicture.reset();
    MenuLabels.reset();
    MenuHighlight.reset();
    ListPanel.reset();
    RowHighlight.reset();
    Preview.reset();
    PreviewId = -1;
}

// Button i loads bot{i:02}a.spr as Normal and bot{i:02}b.spr as Hover. For example, button 3 reads
// bot03a.spr.
void CGTavFun::LoadRoomButtons()
{
    IGSystem* host = GetHost();
    RoomScreen& room = *_room;
    for (int i = 0; i < RoomScreen::kButtonCount; ++i)
    {
        RoomButton& button = room.Buttons[i];
        const auto path
            = [i](const char16_t* state) { return tav::Format(u"tav\\spr\\fun\\fur\\bot%02d%s.spr", i, state); };
        button.Normal = LoadSprite(host, path(u"a"));
        button.Hover = LoadSprite(host, path(u"b"));
        button.Selected.Reset();
        // Only the tabs and the put-all button (0 to 8) have a selected look. The scroll and exit
        // buttons keep Selected empty.
        if (i <= RoomScreen::kPutAll)
            button.Selected = LoadOptionalSprite(host, path(u"c"));
        // The hit rectangle comes from the hover sprite, so Normal and Hover are expected to cover
        // the same area.
        button.Bounds = SpriteBounds(button.Hover.Get());
    }
}

void CGTavFun::LoadRoomPictures()
{
    IGSystem* host = GetHost();
    RoomScreen& room = *_room;
    // MenuRect must be set before this runs, because its 180 by 144 size is used for the plain
    // panel made when migicli.dds cannot be loaded.
    const int menuWidth = room.MenuRect.right - room.MenuRect.left;
    const int menuHeight = room.MenuRect.bottom - room.MenuRect.top;
    if (!room.MenuPicture || !room.MenuPicture->GetSurface())
    {
        room.MenuPicture = LoadPicture(host, RoomPath(u"migicli.dds"));
        if (!room.MenuPicture->GetSurface())
        {
            room.MenuPicture->Create(menuWidth, menuHeight, 0);
            FillSurface(*room.MenuPicture, kMenuPanelColour);
        }
    }
    // MenuLabels holds the six labels stacked 24 pixels apart (6 × 24 = 144). The same labels are
    // also blended into MenuPicture, offset by (10, 11).
    room.MenuLabels = std::make_unique<CGSurface>(host);
    room.MenuLabels->Create(108, 144, 1);
    for (int i = 0; i < RoomScreen::kMenuRows; ++i)
    {
        std::unique_ptr<CGSurface> label = TextSurface(host, kMenuLabels[i], 18, 0, kBlack, 0);
        room.MenuPicture->BlendBlit(*label, 10, 11 + RoomScreen::kMenuRowHeight * i, GRect {}, 0);
        room.MenuLabels->Blit(*label, 0, RoomScreen::kMenuRowHeight * i, GRect {});
    }
    // The highlight pictures are loaded only when absent or surfaceless; otherwise a picture
    // already held is reused.
    if (!room.MenuHighlight || !room.MenuHighlight->GetSurface())
        room.MenuHighlight = LoadLinePicture(
            host, RoomPath(u"lines.dds"), kMenuHighlightWidth, RoomScreen::kMenuRowHeight, LineLook::Chosen);
    if (!room.RowHighlight || !room.RowHighlight->GetSurface())
        room.RowHighlight
            = LoadLinePicture(host, RoomPath(u"line.dds"), kRowHighlightWidth, RoomScreen::kRowHeight, LineLook::Hover);
}

// Entry point of the room. It builds the surfaces, loads buttons and pictures, runs RoomFrame
// until Running drops or the game ends, then frees the screen's resources. It returns 1 on every
// path.
int CGTavFun::FurnitureRoom()
{
    IGSystem* host = GetHost();
    RoomScreen& room = *_room;
    room.ListPanel = std::make_unique<CGSurface>(host);
    room.ListPanel->Create(kListWidth, kPanelHeight, 1);
    room.Preview = std::make_unique<CGSurface>(host);
    room.Preview->Create(kPreviewWidth, kPreviewHeight, 1);
    room.PreviewId = -1;
    LoadRoomButtons();
    room.ListRect = { kListX, kListY, kListX + kListWidth, kListY + RoomScreen::kRows * RoomScreen::kRowHeight };
    // Set before LoadRoomPictures, which sizes the fallback menu panel from this rectangle.
    room.MenuRect = { 0, 0, 180, 144 };
    LoadRoomPictures();
    // Tab and Scroll survive between visits, so they are clamped back into range before
    // RenderFurnitureList and RoomListId use them.
    room.Tab = std::clamp(room.Tab, 0, RoomScreen::kTabCount - 1);
    room.Scroll = std::clamp(room.Scroll, 0, RoomScreen::kMaxScroll);
    room.Carried = -1;
    room.MenuPiece = -1;
    RenderFurnitureList();

    // The fade draws with RoomFrame(1). That call renders the scene but returns before presenting,
    // playing sounds or handling input.
    OpenWithFade([this] { RoomFrame(1); });
    room.Running = 1;
    // Only the exit button sets Running to 0. IsEnded covers the game closing while the room is
    // open.
    while (room.Running == 1 && !IsEnded())
        RoomFrame(0);

    // A piece still carried when the room closes (the game ended) would be
    // left half placed: one taken from the list goes back, one picked up in
    // the room returns to where it stood.
    if (room.Carried >= 0 && room.Carried < static_cast<int>(_pieces.size()))
    {
        PieceRecord& piece = _pieces[room.Carried];
        if (room.FromList)
            PutAwayPiece(room.Carried);
        else
        {
            // PressX plus OffsetX is the piece's origin before it was picked up, because OffsetX
            // was set to X minus the press x.
            MoveOrigin(piece, room.PressX + piece.OffsetX, room.PressY + piece.OffsetY);
            piece.OffsetX = 0;
            piece.OffsetY = 0;
        }
    }
    room.Carried = -1;
    room.MenuPiece = -1;
    room.Unload();
    return 1;
}

void CGTavFun::RenderFurnitureList()
{
    IGSystem* host = GetHost();
    RoomScreen& room = *_room;
    if (!room.ListPanel)
    {
        room.ListPanel = std::make_unique<CGSurface>(host);
        room.ListPanel->Create(kListWidth, kPanelHeight, 1);
    }
    // The whole tab is redrawn into the panel. Scrolling only changes which 300-pixel window of it
    // RoomFrame shows.
    ClearSurface(*room.ListPanel);
    const bool funMode = _data && _data->IsFunMode();
    for (int i = 0; i < kDressIdsPerSlot; ++i)
    {
        // Each tab owns kDressIdsPerSlot consecutive ids starting at kFirstFurnitureId. Tab t row
        // i is kFirstFurnitureId + kDressIdsPerSlot × t + i.
        const int id = kFirstFurnitureId + kDressIdsPerSlot * room.Tab + i;
        if (!IsId(id))
            continue;
        // In fun mode a piece counts as known once acquired; otherwise its item Flag decides.
        // Unknown rows show kUnknownFurniture in place of the name.
        const bool known = funMode ? _acquired[id] != 0 : _items[id].Flag != 0;
        std::unique_ptr<CGSurface> line = FittingTextSurface(
            host, known ? _items[id].Name : std::u16string(kUnknownFurniture), 22, 2, kWhite, kBlack, kListWidth);
        room.ListPanel->Blit(*line, 0, RoomScreen::kRowHeight * i, GRect {});
    }
}

void CGTavFun::ShowFurnitureText(int id)
{
    IGSystem* host = GetHost();
    RoomScreen& room = *_room;
    if (!room.Preview)
        return;
    // PreviewId is recorded before the checks, so an id without a description is not looked up
    // again each frame while the pointer rests on it.
    room.PreviewId = id;
    ClearSurface(*room.Preview);
    if (!IsId(id) || _items[id].Flag == 0)
        return;
    std::u16string text = ReadDescription(host, tav::Format(u"tav\\txt\\fun\\fur\\fur%04d.txt", id));
    // The light panel is filled only when there is text, so an empty description leaves the box
    // fully clear.
    if (!text.empty())
        FillSurface(*room.Preview, kPreviewPanelColour);
    std::u16string_view rest = text;
    int y = 0;
    // Each line is drawn 30 pixels below the last, and drawing stops at 120 pixels. For example, a
    // six-line file shows its first four lines.
    while (!rest.empty() && y < kPreviewHeight)
    {
        const std::size_t feed = rest.find(u'\n');
        std::u16string_view line = rest.substr(0, feed);
        // A trailing \r is stripped only from lines ended by \n, so CRLF and LF files draw alike.
        if (feed != std::u16string_view::npos && !line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        std::unique_ptr<CGSurface> rendered = TextSurface(host, std::u16string(line), 20, 0, kBlack, 0);
        room.Preview->BlendBlit(*rendered, 0, y, GRect {}, 0);
        y += kPreviewLineHeight;
        if (feed == std::u16string_view::npos)
            break;
        rest.remove_prefix(feed + 1);
    }
}

// Takes the first free slot, loads the piece's sprite and mask, and marks the id as placed. It
// returns the slot, or -1 when the id is not a piece id or all kPieceCount slots are in use.
int CGTavFun::NewPiece(const ItemRecord& item, int x, int y)
{
    (void)x;
    (void)y;
    const int id = item.Index;
    if (!IsPieceId(id))
        return -1;
    for (int slot = 0; slot < kPieceCount; ++slot)
    {
        PieceRecord& piece = _pieces[slot];
        if (piece.InUse())
            continue;
        Owned<IGSystem::ISprite> sprite = LoadSprite(GetHost(), FurniturePath(id, u"spr"));
        const GRect bounds = SpriteBounds(sprite.Get());
        // A slot left by a mirrored piece starts unmirrored, like its sprite.
        piece.Mirrored = 0;
        // The offsets start at zero, so the carried piece's origin follows the pointer exactly
        // until it is set down.
        piece.OffsetX = 0;
        piece.OffsetY = 0;
        piece.Mask = MakePieceMask(id, bounds);
        piece.Sprite = std::move(sprite);
        piece.Id = id;
        piece.Bounds = bounds;
        _placed[id] = 1;
        return slot;
    }
    return -1;
}

namespace
{

// The highest slot above s that is in use, or the last slot when none is.
int LastAbove(const std::vector<PieceRecord>& pieces, int s)
{
    // Scans from the top slot down to s + 1. For example, with 6 slots and only slots 1 and 3 in
    // use, LastAbove(pieces, 1) is 3.
    for (int i = static_cast<int>(pieces.size()) - 1; i > s; --i)
    {
        if (pieces[i].InUse())
            return i;
    }
    return static_cast<int>(pieces.size()) - 1;
}

} // namespace

// Slots are drawn in order, so a higher slot is nearer the front. front picks the direction, and
// toEnd jumps as far as possible instead of one step.
void CGTavFun::ReorderPiece(int slot, int front, int toEnd)
{
    const int count = static_cast<int>(_pieces.size());
    if (slot < 0 || slot >= count)
        return;
    auto at = [this](int i) { return _pieces.begin() + i; };
    if (front)
    {
        // A piece already in the last slot cannot move forward.
        if (slot >= count - 1)
            return;
        if (!toEnd)
            std::swap(_pieces[slot], _pieces[slot + 1]);
        else
            std::rotate(at(slot), at(slot + 1), at(LastAbove(_pieces, slot) + 1));
        return;
    }
    if (slot == 0)
        return;
    if (!toEnd)
        std::swap(_pieces[slot], _pieces[slot - 1]);
    else
        std::rotate(at(0), at(slot), at(slot + 1));
}

void CGTavFun::PutAwayPiece(int slot)
{
    const int count = static_cast<int>(_pieces.size());
    if (slot < 0 || slot >= count)
        return;
    // The cleared slot is rotated up to the highest slot in use, so the pieces above it each drop
    // one slot and keep their front-to-back order.
    const int last = LastAbove(_pieces, slot);
    PieceRecord& piece = _pieces[slot];
    if (IsId(piece.Id))
        _placed[piece.Id] = 0;
    piece.X = -1;
    piece.Y = -1;
    piece.Sprite.Reset();
    piece.Mask.reset();
    std::rotate(_pieces.begin() + slot, _pieces.begin() + slot + 1, _pieces.begin() + last + 1);
}

// The search runs from the highest slot down, so where pieces overlap the frontmost one is hit.
// The mask test makes transparent parts of a sprite let clicks through.
int CGTavFun::PieceAt(int x, int y)
{
    for (int s = static_cast<int>(_pieces.size()) - 1; s >= 0; --s)
    {
        const PieceRecord& piece = _pieces[s];
        if (!piece.InUse())
            continue;
        const GRect rect { piece.Bounds.left + piece.X, piece.Bounds.top + piece.Y, piece.Bounds.right + piece.X,
            piece.Bounds.bottom + piece.Y };
        if (Contains(rect, x, y) && IsHitPixel(piece.Mask.get(), x - rect.left, y - rect.top))
            return s;
    }
    return -1;
}

void CGTavFun::MenuAction(int row)
{
    RoomScreen& room = *_room;
    const int s = room.MenuPiece;
    // MenuPiece is -1 when no menu is open, and bounded so a stale slot is ignored.
    if (s < 0 || s >= static_cast<int>(_pieces.size()))
        return;
    switch (row)
    {
    case 0:
    {
        PieceRecord& piece = _pieces[s];
        // Mirroring is a horizontal scale of -1 on the sprite. The flag is kept so NewPiece can
        // reset a reused slot.
        piece.Mirrored = piece.Mirrored ? 0 : 1;
        if (piece.Sprite)
            piece.Sprite->SetScale(piece.Mirrored ? -1.0f : 1.0f, 1.0f);
        break;
    }
    case 1:
        ReorderPiece(s, 0, 1);
        break;
    case 2:
        ReorderPiece(s, 0, 0);
        break;
    case 3:
        ReorderPiece(s, 1, 0);
        break;
    case 4:
        ReorderPiece(s, 1, 1);
        break;
    case 5:
        PutAwayPiece(s);
        break;
    default:
        break;
    }
}

// Maps a screen point to an element. Later checks override earlier ones: buttons, then a list row,
// then a menu row. kNoHover is left when nothing matches.
ScreenTarget CGTavFun::RoomTargetAt(int x, int y)
{
    const RoomScreen& room = *_room;
    const bool menuOpen = room.MenuPiece >= 0;
    ScreenTarget target;
    // While a piece's menu is open only the menu and the list answer.
    const auto pointsAt = [&](int code) { return !menuOpen && Contains(room.Buttons[code].Bounds, x, y); };
    for (int i = 0; i <= RoomScreen::kPutAll; ++i)
    {
        // The current tab is never reported as hovered, so clicking it again does nothing.
        if (room.Tab != i && pointsAt(i))
            target.element = i;
    }
    // Scroll buttons answer only when they can move. For example, at Scroll 0 the up button is
    // ignored.
    if (room.Scroll >= 1 && pointsAt(RoomScreen::kScrollUp))
        target.element = RoomScreen::kScrollUp;
    if (room.Scroll <= RoomScreen::kMaxScroll - 1 && pointsAt(RoomScreen::kScrollDown))
        target.element = RoomScreen::kScrollDown;
    if (pointsAt(RoomScreen::kExit))
        target.element = RoomScreen::kExit;
    if (Contains(room.ListRect, x, y))
        target = { RoomScreen::kListRow, (y - room.ListRect.top) / RoomScreen::kRowHeight };
    if (menuOpen)
    {
        // The row index is taken from MenuY. The rectangle check and r < 6 limit it to the six
        // labels.
        const int r = (y - room.MenuY) / RoomScreen::kMenuRowHeight;
        const GRect rows { room.MenuX + 10, room.MenuY + 11, room.MenuX + 190, room.MenuY + 155 };
        if (r < RoomScreen::kMenuRows && Contains(rows, x, y))
            target = { RoomScreen::kMenuRow, r };
    }
    return target;
}

int CGTavFun::RoomListId(int row)
{
    const RoomScreen& room = *_room;
    // The row's id includes the scroll offset. For example, row 2 at Scroll 3 is entry 5 of the
    // current tab.
    return kFirstFurnitureId + kDressIdsPerSlot * room.Tab + room.Scroll + row;
}

void CGTavFun::RoomFrame(int opening)
{
    IGSystem* host = GetHost();
    RoomScreen& room = *_room;
    const ScreenInput pointer = ReadInput(host);
    const ScreenTarget pointed = RoomTargetAt(pointer.x, pointer.y);
    const int hovered = pointed.element;
    int sub = kNoHover;

    // The screen is cleared first: a backdrop that is missing, or a
    // stand-in that does not cover the screen, must not let the menu that
    // opened the room show through.
    if (IGSystem::IScreen* screen = Screen())
        screen->Draw(nullptr, nullptr, nullptr, 0, kBlack);
    DrawSprite(room.BackdropSprite.Get());
    for (int i = 0; i <= RoomScreen::kPutAll; ++i)
    {
        RoomButton& button = room.Buttons[i];
        if (room.Tab == i)
            DrawSprite(button.Selected ? button.Selected.Get() : button.Hover.Get());
        else
            DrawSprite(hovered == i ? button.Hover.Get() : button.Normal.Get());
    }
    for (int i : { RoomScreen::kScrollUp, RoomScreen::kScrollDown })
    {
        RoomButton& button = room.Buttons[i];
        DrawSprite(hovered == i ? button.Hover.Get() : button.Normal.Get());
    }
    {
        RoomButton& exit = room.Buttons[RoomScreen::kExit];
        DrawExit(exit.Normal.Get(), exit.Hover.Get(), hovered == RoomScreen::kExit);
    }
    if (Contains(room.ListRect, pointer.x, pointer.y))
    {
        room.HoverRow = (pointer.y - room.ListRect.top) / RoomScreen::kRowHeight;
        // The highlight starts 15 pixels left of the list and 5 above the row, at (559, 117 + 30 ×
        // row).
        if (room.RowHighlight)
            room.RowHighlight->Draw(559, 117 + RoomScreen::kRowHeight * room.HoverRow);
        const int id = RoomListId(room.HoverRow);
        // The description is re-read only when the hovered id changes.
        if (id != room.PreviewId)
            ShowFurnitureText(id);
        // The row's id together with the scroll: scrolling under a resting
        // pointer is a new row.
        sub = id * (RoomScreen::kMaxScroll + 1) + room.Scroll;
    }
    else if (room.Preview && room.PreviewId != -1)
    {
        // Leaving the list clears the description once, and PreviewId -1 keeps it from being
        // cleared again.
        ClearSurface(*room.Preview);
        room.PreviewId = -1;
    }
    if (room.ListPanel)
    {
        // The list is drawn through a 300-pixel window at Scroll × 30. For example, Scroll 3 shows
        // panel rows 3 to 12.
        const int top = RoomScreen::kRowHeight * room.Scroll;
        room.ListPanel->DrawPart(room.ListRect.left, room.ListRect.top,
            GRect { 0, top, kListWidth, top + RoomScreen::kRows * RoomScreen::kRowHeight });
    }
    // Slot order is drawing order, which is why ReorderPiece moves pieces between slots.
    for (PieceRecord& piece : _pieces)
    {
        if (!piece.InUse() || !piece.Sprite)
            continue;
        piece.Sprite->SetPosition(piece.X, piece.Y);
        piece.Sprite->Draw();
    }
    if (room.MenuPiece >= 0)
    {
        if (room.MenuPicture)
            room.MenuPicture->Draw(room.MenuX, room.MenuY);
        if (hovered == RoomScreen::kMenuRow)
        {
            room.HoverRow = pointed.row;
            if (room.MenuHighlight)
                room.MenuHighlight->Draw(room.MenuX + 5, room.MenuY + 11 + RoomScreen::kMenuRowHeight * pointed.row);
            sub = pointed.row;
        }
        if (room.MenuLabels)
            room.MenuLabels->Draw(room.MenuX + 10, room.MenuY + 11);
    }
    if (room.Preview)
        room.Preview->Draw(kPreviewX, kPreviewY);

    // Opening frames reset the hover memory and skip the sound, so the first live frame plays the
    // cursor sound if the pointer already rests on an element.
    if (opening)
    {
        room.LastHover = kNoHover;
        room.LastSub = kNoHover;
        return;
    }
    PresentFrame();
    // The cursor sound plays on moving onto a new element, or onto a new list row or menu row
    // within the same element.
    if ((hovered != room.LastHover && hovered != kNoHover)
        || ((hovered == RoomScreen::kListRow || hovered == RoomScreen::kMenuRow) && sub != room.LastSub
            && sub != kNoHover))
        PlaySound(kSoundCursor);
    room.LastHover = hovered;
    room.LastSub = sub;

    // The buttons act where the pointer is at the press or release, which
    // a tap that moves in the same frame puts on another element than the
    // one drawn under the pointer.
    const ScreenInput input = ReadInput(host);
    // Input is read a second time here for the action, separately from the pointer used for
    // drawing.
    RoomInput(input, RoomTargetAt(input.x, input.y));
}

void CGTavFun::RoomInput(const ScreenInput& input, const ScreenTarget& target)
{
    int hovered = target.element;
    IGSystem* host = GetHost();
    RoomScreen& room = *_room;
    // The pointer can leave a window while a button is held (the host then
    // reports it beyond the screen's edge). A piece let go out there was
    // stored where nothing is drawn, and one far enough out made the next
    // start refuse the whole global save: the pointer is kept on the screen.
    const int x = std::clamp(input.x, 0, kScreenWidth - 1);
    const int y = std::clamp(input.y, 0, kScreenHeight - 1);
    std::uint32_t released = input.released;
    const std::uint32_t pressed = input.pressed;

    // The wheel over the list scrolls it as the scroll buttons would.
    if (input.wheel != 0 && hovered == RoomScreen::kListRow)
    {
        if (input.wheel > 0 && room.Scroll > 0)
        {
            hovered = RoomScreen::kScrollUp;
            released |= IGSystem::kMouseLeft;
        }
        else if (input.wheel < 0 && room.Scroll < RoomScreen::kMaxScroll)
        {
            hovered = RoomScreen::kScrollDown;
            released |= IGSystem::kMouseLeft;
        }
    }
    const bool leftUp = (released & IGSystem::kMouseLeft) != 0;
    const bool rightUp = (released & IGSystem::kMouseRight) != 0;
    const bool leftDown = (pressed & IGSystem::kMouseLeft) != 0;

    // An open menu takes all input. Any right or left release closes it, and a left release on a
    // row runs that row first.
    if (room.MenuPiece >= 0)
    {
        if (rightUp)
        {
            PlaySound(kSoundCancel);
            room.MenuPiece = -1;
        }
        else if (leftUp)
        {
            if (hovered == RoomScreen::kMenuRow)
            {
                PlaySound(kSoundDecide);
                MenuAction(target.row);
            }
            room.MenuPiece = -1;
        }
        return;
    }

    if (room.Carried >= 0)
    {
        // Keeps Carried a valid index, dropping the carry when it points past the piece list.
        if (room.Carried >= static_cast<int>(_pieces.size()))
        {
            room.Carried = -1;
            return;
        }
        PieceRecord& piece = _pieces[room.Carried];
        if (rightUp)
        {
            // Right-click cancels: a piece taken from the list is put away, and one from the room
            // returns to its earlier origin.
            if (room.FromList)
                PutAwayPiece(room.Carried);
            else
            {
                MoveOrigin(piece, room.PressX + piece.OffsetX, room.PressY + piece.OffsetY);
            }
            room.Carried = -1;
        }
        else if (leftUp)
        {
            // The piece is set down where the pointer is, even when it was
            // released in the frame it was taken: otherwise it would stay
            // marked as placed without standing in the room.
            MoveOrigin(piece, x + piece.OffsetX, y + piece.OffsetY);
            piece.OffsetX = 0;
            piece.OffsetY = 0;
            // Dropping over the panel (x at or past 550) puts the piece away after moving it.
            if (x >= RoomScreen::kPanelX)
                PutAwayPiece(room.Carried);
            room.Carried = -1;
        }
        else
        {
            MoveOrigin(piece, x + piece.OffsetX, y + piece.OffsetY);
        }
        return;
    }

    // With no element under the pointer, the room's pieces answer: a right release opens the menu
    // and a left press picks the piece up.
    if (hovered == kNoHover)
    {
        if (x >= RoomScreen::kPanelX)
            return;
        const int slot = PieceAt(x, y);
        if (slot < 0)
            return;
        PieceRecord& piece = _pieces[slot];
        if (rightUp)
        {
            PlaySound(kSoundDecide);
            room.MenuPiece = slot;
            room.MenuX = x;
            room.MenuY = y;
            const int height = room.MenuPicture ? room.MenuPicture->GetHeight() : 0;
            // The menu is pushed up to fit on screen. For example, a 144-pixel picture opened 50
            // pixels above the bottom gets MenuY = kScreenHeight − 144.
            if (room.MenuY + height >= kScreenHeight)
                room.MenuY = kScreenHeight - height;
        }
        else if (leftDown)
        {
            room.Carried = slot;
            room.PressX = x;
            room.PressY = y;
            room.FromList = 0;
            // The offset keeps the grip point. For example, a piece at x 100 pressed at 130 gets
            // offset −30, so a pointer at 200 puts its origin at 170.
            piece.OffsetX = piece.X - x;
            piece.OffsetY = piece.Y - y;
        }
        return;
    }

    if (hovered == RoomScreen::kListRow)
    {
        const int id = RoomListId(target.row);
        if (!IsId(id) || _items[id].Flag == 0)
            return;
        // Tab 0 lists room pictures: a left release on a known id up to kLastBackdropId switches
        // the backdrop instead of making a piece.
        if (room.Tab == 0)
        {
            if (!leftUp || id > kLastBackdropId)
                return;
            PlaySound(kSoundCursor);
            room.Backdrop = id;
            room.BackdropSprite = LoadSprite(host, FurniturePath(id, u"spr"));
            return;
        }
        // Other tabs start a carry on left press, so the piece can be dragged out of the list in
        // one motion.
        if (!leftDown)
            return;
        const int slot = NewPiece(_items[id], x, y);
        if (slot < 0)
            return;
        room.Carried = slot;
        room.PressX = x;
        room.PressY = y;
        room.FromList = 1;
        _pieces[slot].OffsetX = 0;
        _pieces[slot].OffsetY = 0;
        return;
    }

    if (!leftUp)
        return;
    // Tabs switch on left release and redraw the list, keeping Scroll as it was.
    if (hovered >= 0 && hovered < RoomScreen::kTabCount)
    {
        PlaySound(kSoundDecide);
        room.Tab = hovered;
        RenderFurnitureList();
        return;
    }
    switch (hovered)
    {
    case RoomScreen::kPutAll:
        PlaySound(kSoundDecide);
        if (_drama && _drama->Confirm(kPutAllQuestion, 1))
        {
            for (PieceRecord& piece : _pieces)
            {
                if (piece.InUse() && IsId(piece.Id))
                    _placed[piece.Id] = 0;
            }
            // Clearing and resizing returns the list to kPieceCount empty records, after every
            // placed id has been unmarked.
            _pieces.clear();
            _pieces.resize(kPieceCount);
        }
        break;
    case RoomScreen::kScrollUp:
        if (room.Scroll > 0)
            --room.Scroll;
        break;
    case RoomScreen::kScrollDown:
        if (room.Scroll < RoomScreen::kMaxScroll)
            ++room.Scroll;
        break;
    case RoomScreen::kExit:
        PlaySound(kSoundCancel);
        room.Running = 0;
        break;
    default:
        break;
    }
}

} // namespace GTav
