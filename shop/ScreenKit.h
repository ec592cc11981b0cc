// What the shop's self-drawn screens share: the screen size, the common
// sounds, the catalogue-style buttons, sprites and pictures loaded from the
// data folder, the mouse of one frame, copies of the screen for the opening
// fade, description texts and prices.
#pragma once

#include "interfaces/GSystem.h"
#include "shop/CGSurface.h"
#include "shop/Owned.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace GTav
{

inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;

// No element under the pointer.
inline constexpr int kNoHover = -1;

// The drama's common sounds.
inline constexpr int kSoundDecide = 0;
inline constexpr int kSoundCancel = 1;
inline constexpr int kSoundCursor = 2;

// Text colours (ARGB).
inline constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
inline constexpr std::uint32_t kBlack = 0xFF000000u;
inline constexpr std::uint32_t kOwnedColour = 0xFF00AAFFu;

// What a list shows for an entry the player does not know yet.
inline constexpr const char16_t* kUnknownName = u"？？？？？？？？？？";
inline constexpr const char16_t* kUnknownFurniture = u"？？？？？？？？";

// Longest name or title the scenario hands out.
inline constexpr std::size_t kGoodsNameLength = 16;

// The style of the hovered entry's description on the buy and dress screens.
inline constexpr const char16_t* kDescriptionStyle = u"tav\\tsf\\cat.tsf";

// A button of the buy catalogue, the dress buy screen and the dress-up
// screen: its hit rectangle, a sprite per state and, for the buy and clear
// buttons, a picture whose alpha says where the button can be pressed.
struct CatalogueButton
{
    GRect Bounds {};
    Owned<IGSystem::ISprite> Normal;
    Owned<IGSystem::ISprite> Selected;
    Owned<IGSystem::ISprite> Hover;
    Owned<IGSystem::ISprite> Disabled;
    std::unique_ptr<CGSurface> Mask;
};

// A tab or page button: its normal, selected (when there is one) and hover
// sprites, hit where the hover sprite's frame is.
std::unique_ptr<CatalogueButton> LoadStateButton(
    IGSystem* host, const std::u16string& normal, const std::u16string& selected, const std::u16string& hover);
// The exit button of the buy catalogue and the dress screens.
std::unique_ptr<CatalogueButton> LoadExitButton(IGSystem* host);
// Buy button 0 or clear button 1 of the buy catalogue and the dress buy
// screen: normal, hover and disabled sprites, and the disabled picture as
// the hit picture; hit where the disabled sprite's frame is.
std::unique_ptr<CatalogueButton> LoadBuyButton(IGSystem* host, int index);
// A button that is only a hit rectangle (a screen's list).
std::unique_ptr<CatalogueButton> AreaButton(const GRect& bounds);

// The pointer and the buttons of one frame.
struct ScreenInput
{
    int x = 0;
    int y = 0;
    std::uint32_t pressed = 0;
    std::uint32_t released = 0;
    int wheel = 0;
};

ScreenInput ReadInput(IGSystem* host);

// Left and top inclusive, right and bottom exclusive.
bool Contains(const GRect& rect, int x, int y);

// A new sprite loaded from the path; kept (drawing nothing) when the file
// does not load. Null only without a host.
Owned<IGSystem::ISprite> LoadSprite(IGSystem* host, const std::u16string& path);
// The same, but released when the file does not load.
Owned<IGSystem::ISprite> LoadOptionalSprite(IGSystem* host, const std::u16string& path);

// Draws the surface at (x, y) when there is one.
void DrawAt(const std::unique_ptr<CGSurface>& surface, int x, int y);

// What lies under the pointer on a screen: the element's code and, on a
// list or menu, its row (kNoHover for none).
struct ScreenTarget
{
    int element = kNoHover;
    int row = kNoHover;
};

// A tab or page button is pointed at while it is not selected and the
// pointer is inside it.
bool PointsAtChoice(const CatalogueButton& button, bool selected, int x, int y);
// A buy or clear button is pointed at while it is enabled and the pointer
// is inside it where its hit picture is.
bool PointsAtMasked(const CatalogueButton& button, bool enabled, int x, int y);

// A tab or page button: its selected picture (the hover one when it has
// none) while selected, else its hover picture while pointed at, else its
// normal one.
void DrawChoiceButton(CatalogueButton& button, bool selected, bool over);
// A buy or clear button: its disabled picture while it cannot be pressed,
// else its hover picture while pointed at, else its normal one.
void DrawMaskedButton(CatalogueButton& button, bool enabled, bool over);
// The exit button's hover picture animates only while it is pointed at,
// and starts again from its first frame.
void DrawExit(IGSystem::ISprite* normal, IGSystem::ISprite* hover, bool over);
// The same for a catalogue-style exit button.
void DrawExit(CatalogueButton& button, bool over);

// What the mouse button released in this frame chooses: for the left
// button the element under the pointer where it is now, at the release
// (a tap moves, presses and releases in one frame, so what was under the
// pointer when the frame was drawn may be another element); the exit for
// the right one; no element without either.
ScreenTarget ClickedTarget(IGSystem* host, const std::function<ScreenTarget(int x, int y)>& targetAt, int exit);

// The sprite's current frame rectangle relative to its origin.
GRect SpriteBounds(IGSystem::ISprite* sprite);
void DrawSprite(IGSystem::ISprite* sprite);

// A holder with the picture (empty when it does not load).
std::unique_ptr<CGSurface> LoadPicture(IGSystem* host, const std::u16string& path);
// A one-line text rendered as the shop renders its labels.
std::unique_ptr<CGSurface> TextSurface(
    IGSystem* host, const std::u16string& text, int size, int outline, std::uint32_t fill, std::uint32_t outlineColour);
// The same for a row of a list at most width wide: a long name is shown
// whole rather than cut through a glyph at the edge of its list, at the
// list's size like every other row, condensed (its glyphs narrowed, as
// type is set condensed) to the list's width.
std::unique_ptr<CGSurface> FittingTextSurface(IGSystem* host, const std::u16string& text, int size, int outline,
    std::uint32_t fill, std::uint32_t outlineColour, int width);
// An amount of money as the buy screens show it: "%8dG", white with a
// black outline.
std::unique_ptr<CGSurface> MoneyLabel(IGSystem* host, int amount);
// The caption of an amount ("所持金", "合計") in the amounts' style, for
// screens whose picture that would carry it is missing.
std::unique_ptr<CGSurface> CaptionLabel(IGSystem* host, const char16_t* caption);
inline constexpr const char16_t* kMoneyCaption = u"所持金";
inline constexpr const char16_t* kTotalCaption = u"合計";

// How a list's line picture looks when it is missing: the row under the
// pointer (a frame), a chosen row (a tinted band) or both.
enum class LineLook
{
    Hover,
    Chosen,
    HoverChosen,
};
// The line picture, or a stand-in of that size drawn in code when it does
// not load (we ship no pictures, and a list must show what is hovered and
// what is chosen).
std::unique_ptr<CGSurface> LoadLinePicture(
    IGSystem* host, const std::u16string& path, int width, int height, LineLook look);
// The three line pictures of the buy and dress lists (rows of 320 x 40):
// the hovered row, the hovered chosen row and the chosen row.
void LoadCatalogueLines(IGSystem* host, std::unique_ptr<CGSurface>& hover, std::unique_ptr<CGSurface>& hoverChosen,
    std::unique_ptr<CGSurface>& chosen);
// Fills the whole holder with one colour (ARGB).
void FillSurface(CGSurface& surface, std::uint32_t argb);

// An 800 x 600 copy without alpha of the picture being composed: a straight
// copy, or one blended by the picture's alpha.
std::unique_ptr<CGSurface> CaptureScreen(IGSystem* host, bool blend);

// Sets every pixel of the holder's surface to 0.
void ClearSurface(CGSurface& surface);

// Draws the screen's base picture at (0, 0); without one the screen is
// cleared to black so that no earlier picture shows through.
void DrawBackground(IGSystem* host, CGSurface& background);

// True when the picture has a pixel with nonzero alpha at (x, y), given
// relative to its top-left corner. A button or piece whose hit picture is
// missing is hit anywhere in its rectangle: we ship no pictures, and the
// screens must stay usable without them.
bool IsHitPixel(const CGSurface* picture, int x, int y);

// A description text of the data folder: UTF-16 with a byte-order mark,
// which is dropped. Empty, with found false, when the file is missing.
std::u16string ReadDescription(IGSystem* host, const std::u16string& path, bool* found = nullptr);

// The price in G of goods of that value at the money factor: truncated
// toward zero and never below 1.
int PriceOf(int value, float factor);

// At most 16 units of a name handed out by the scenario; empty for null.
std::u16string BoundedName(const char16_t* text);

} // namespace GTav
