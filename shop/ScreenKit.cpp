#include "shop/ScreenKit.h"

#include "core/files/FileLoad.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace GTav
{

namespace
{

// Source rectangle that CaptureScreen passes to both Blit and BlendBlit when copying the back
// buffer.
constexpr GRect kWhole { 0, 0, 0, 0 };

// The stand-ins of missing line pictures (ARGB): a light frame round the
// row under the pointer, a see-through gold band on a chosen row.
constexpr std::uint32_t kHoverFrame = 0xFFFFE8A0u;
constexpr std::uint32_t kChosenBand = 0x60FFB020u;

// Description texts are a few lines; anything larger is not one.
constexpr std::uint32_t kMaxDescriptionBytes = 1u << 20;

// Tries the plain file opener first and asks the host's loader only when that fails. With no host,
// file system or loader, the plain attempt is the only one, and the result may be null.
// ReadDescription releases the returned data once it has read it.
GCore::IGFile::ILoad::IData* OpenDataFile(IGSystem* host, const std::u16string& path)
{
    // The data folder first, then the host's file service (package contents).
    if (GCore::IGFile::ILoad::IData* plain = CFileLoad::CStmF::Open(path.c_str()))
        return plain;
    IGSystem::IFileSystem* files = host ? host->GetFileSystem() : nullptr;
    GCore::IGFile::ILoad* loader = files ? files->GetLoader() : nullptr;
    return loader ? loader->Load(path.c_str()) : nullptr;
}

} // namespace

// Copies the pointer position, the pressed and released button bits and the wheel from the host's
// mouse. Without a host or mouse, every field keeps its zero default.
ScreenInput ReadInput(IGSystem* host)
{
    ScreenInput input;
    IGSystem::IMouse* mouse = host ? host->GetMouse() : nullptr;
    if (!mouse)
        return input;
    input.x = mouse->GetX();
    input.y = mouse->GetY();
    input.pressed = mouse->GetPressed();
    input.released = mouse->GetReleased();
    input.wheel = mouse->GetWheel();
    return input;
}

bool Contains(const GRect& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Load's result is not checked here. LoadOptionalSprite is the variant that drops the sprite when
// loading fails.
Owned<IGSystem::ISprite> LoadSprite(IGSystem* host, const std::u16string& path)
{
    Owned<IGSystem::ISprite> sprite(host ? host->CreateSprite() : nullptr);
    if (sprite)
        sprite->Load(path.c_str());
    return sprite;
}

// Dropping the sprite lets DrawChoiceButton tell a missing selected picture from a present one and
// fall back to the hover sprite.
Owned<IGSystem::ISprite> LoadOptionalSprite(IGSystem* host, const std::u16string& path)
{
    Owned<IGSystem::ISprite> sprite(host ? host->CreateSprite() : nullptr);
    if (sprite && !sprite->Load(path.c_str()))
        sprite.Reset();
    return sprite;
}

// Reads the two corner points of the current frame from the sprite. With a null sprite, the points
// keep GPoint's own defaults.
GRect SpriteBounds(IGSystem::ISprite* sprite)
{
    GPoint topLeft;
    GPoint bottomRight;
    if (sprite)
        sprite->GetBounds(&topLeft, &bottomRight);
    return { topLeft.x, topLeft.y, bottomRight.x, bottomRight.y };
}

void DrawSprite(IGSystem::ISprite* sprite)
{
    if (sprite)
        sprite->Draw();
}

// Only the selected picture is optional. The hit rectangle follows the hover sprite's frame.
std::unique_ptr<CatalogueButton> LoadStateButton(
    IGSystem* host, const std::u16string& normal, const std::u16string& selected, const std::u16string& hover)
{
    auto button = std::make_unique<CatalogueButton>();
    button->Normal = LoadSprite(host, normal);
    button->Selected = LoadOptionalSprite(host, selected);
    button->Hover = LoadSprite(host, hover);
    button->Bounds = SpriteBounds(button->Hover.Get());
    return button;
}

// Selected, Disabled and Mask stay empty. With a null Mask, IsHitPixel treats the button as hit
// anywhere in its rectangle, which is taken from the hover sprite.
std::unique_ptr<CatalogueButton> LoadExitButton(IGSystem* host)
{
    auto button = std::make_unique<CatalogueButton>();
    button->Normal = LoadSprite(host, u"tav\\spr\\fun\\dre\\dre_exitn.spr");
    button->Hover = LoadSprite(host, u"tav\\spr\\fun\\dre\\dre_exitf.spr");
    button->Bounds = SpriteBounds(button->Hover.Get());
    return button;
}

// The four file names share a stem built from the two-digit index: index 1 gives buy01n.spr,
// buy01f.spr, buy01d.spr and buy01d.dds in the same folder. Bounds follow the disabled sprite, the
// frame the mask picture is tested against.
std::unique_ptr<CatalogueButton> LoadBuyButton(IGSystem* host, int index)
{
    auto button = std::make_unique<CatalogueButton>();
    const std::u16string stem = tav::Format(u"tav\\spr\\fun\\dre\\buy%02d", index);
    button->Normal = LoadSprite(host, stem + u"n.spr");
    button->Hover = LoadSprite(host, stem + u"f.spr");
    button->Disabled = LoadSprite(host, stem + u"d.spr");
    button->Mask = LoadPicture(host, stem + u"d.dds");
    button->Bounds = SpriteBounds(button->Disabled.Get());
    return button;
}

// A button with no sprites draws nothing, since DrawSprite skips null sprites. With no mask, it is
// hit anywhere inside its bounds.
std::unique_ptr<CatalogueButton> AreaButton(const GRect& bounds)
{
    auto button = std::make_unique<CatalogueButton>();
    button->Bounds = bounds;
    return button;
}

void DrawAt(const std::unique_ptr<CGSurface>& surface, int x, int y)
{
    if (surface)
        surface->Draw(x, y);
}

// Selected is tested first, so a selected button is never pointed at, wherever the pointer is.
bool PointsAtChoice(const CatalogueButton& button, bool selected, int x, int y)
{
    return !selected && Contains(button.Bounds, x, y);
}

// The mask is sampled relative to the button's top-left corner: with bounds left 100 and top 50, a
// pointer at (130, 60) tests mask pixel (30, 10). The rectangle test runs first, so the mask
// surface is locked only for pointers inside the rectangle.
bool PointsAtMasked(const CatalogueButton& button, bool enabled, int x, int y)
{
    return enabled && Contains(button.Bounds, x, y)
        && IsHitPixel(button.Mask.get(), x - button.Bounds.left, y - button.Bounds.top);
}

// While selected, over is ignored. A button with neither a selected nor a hover sprite draws
// nothing then.
void DrawChoiceButton(CatalogueButton& button, bool selected, bool over)
{
    if (selected)
    {
        if (button.Selected)
            button.Selected->Draw();
        else if (button.Hover)
            button.Hover->Draw();
        return;
    }
    DrawSprite(over ? button.Hover.Get() : button.Normal.Get());
}

void DrawMaskedButton(CatalogueButton& button, bool enabled, bool over)
{
    if (!enabled)
        DrawSprite(button.Disabled.Get());
    else
        DrawSprite(over ? button.Hover.Get() : button.Normal.Get());
}

// Hold and frame are set on the hover sprite even on frames that draw the normal one, so the
// rewind to frame 0 is already done when the pointer next arrives.
void DrawExit(IGSystem::ISprite* normal, IGSystem::ISprite* hover, bool over)
{
    if (hover)
    {
        hover->SetHold(over ? 0 : 1);
        if (!over)
            hover->SetFrame(0);
    }
    DrawSprite(over ? hover : normal);
}

void DrawExit(CatalogueButton& button, bool over)
{
    DrawExit(button.Normal.Get(), button.Hover.Get(), over);
}

// The right release is checked before the left, so a frame that releases both returns the exit.
// The mouse can be null only when released is 0, so the left branch never calls GetX without a
// mouse. With no release, the default target carries kNoHover in both fields.
ScreenTarget ClickedTarget(IGSystem* host, const std::function<ScreenTarget(int x, int y)>& targetAt, int exit)
{
    IGSystem::IMouse* mouse = host ? host->GetMouse() : nullptr;
    const std::uint32_t released = mouse ? mouse->GetReleased() : 0;
    if (released & IGSystem::kMouseRight)
        return { exit, kNoHover };
    if (released & IGSystem::kMouseLeft)
        return targetAt(mouse->GetX(), mouse->GetY());
    return {};
}

// The holder is returned even when Load fails. Callers such as LoadLinePicture check GetSurface to
// detect a missing file.
std::unique_ptr<CGSurface> LoadPicture(IGSystem* host, const std::u16string& path)
{
    auto picture = std::make_unique<CGSurface>(host);
    picture->Load(path.c_str());
    return picture;
}

std::unique_ptr<CGSurface> TextSurface(
    IGSystem* host, const std::u16string& text, int size, int outline, std::uint32_t fill, std::uint32_t outlineColour)
{
    auto surface = std::make_unique<CGSurface>(host);
    surface->CreateText(text.c_str(), size, outline, fill, outlineColour);
    return surface;
}

namespace
{

// A pixel's colour channels weighted by its alpha, and its alpha: what a
// narrowed column adds up, so that the transparent pixels around a glyph
// do not darken its edges.
struct Weighted
{
    std::uint64_t alpha = 0;
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;

    // Share is the overlap in units. Alpha is scaled by it, and each channel by that scaled alpha,
    // so the channels add up alpha-weighted.
    void Add(std::uint32_t argb, std::uint64_t share)
    {
        const std::uint64_t a = (argb >> 24) * share;
        alpha += a;
        red += ((argb >> 16) & 0xFF) * a;
        green += ((argb >> 8) & 0xFF) * a;
        blue += (argb & 0xFF) * a;
    }

    // Channels are divided by the summed alpha, and alpha by the total units, both rounded to
    // nearest. Example: an opaque red pixel and a transparent one, share 1 each, total 2, give
    // alpha 255 / 2 = 128 and red 255, so the edge fades instead of darkening. A fully transparent
    // span gives 0.
    std::uint32_t Pixel(std::uint64_t total) const
    {
        if (alpha == 0)
            return 0;
        auto channel = [this](std::uint64_t sum) { return static_cast<std::uint32_t>((sum + alpha / 2) / alpha); };
        const auto a = static_cast<std::uint32_t>((alpha + total / 2) / total);
        return a << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
    }
};

// The label narrowed to width columns, every row the same: each new column
// is the average of the source columns it covers (a source column that
// straddles two new ones gives each its share).
std::unique_ptr<CGSurface> Condensed(IGSystem* host, const CGSurface& label, int width)
{
    // The result is created at the requested width and the label's height before any check, so
    // every early return still hands back a blank holder of that size.
    auto narrow = std::make_unique<CGSurface>(host);
    narrow->Create(width, label.GetHeight(), 1);
    IGSystem::ISurface* source = label.GetSurface();
    IGSystem::ISurface* target = narrow->GetSurface();
    if (!source || !target)
        return narrow;
    // The widths and height are clamped to what both holders and their surfaces report, so the
    // loops stay inside both surfaces.
    const int from = std::min(label.GetWidth(), source->GetWidth());
    const int height = std::min({ label.GetHeight(), source->GetHeight(), target->GetHeight() });
    width = std::min(width, target->GetWidth());
    int sourcePitch = 0;
    int targetPitch = 0;
    // Pitch is in bytes and may exceed width times 4, so each row below is found by a byte offset.
    const std::uint32_t* in = source->Lock(&sourcePitch, IGSystem::ISurface::kLockRead);
    if (!in)
        return narrow;
    std::uint32_t* out = target->Lock(&targetPitch, IGSystem::ISurface::kLockWrite);
    if (out && from > 0 && width > 0)
    {
        // In units of 1 / (from x width): a new column spans `from` units,
        // a source column `width` units.
        const auto total = static_cast<std::uint64_t>(from);
        for (int y = 0; y < height; ++y)
        {
            const auto* row
                = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(in) + y * sourcePitch);
            auto* put = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) + y * targetPitch);
            for (int x = 0; x < width; ++x)
            {
                // New column x covers units [x * from, x * from + from), and source column c
                // covers [c * width, c * width + width). Example: a 300-wide label into 200
                // columns: new column 0 spans units 0 to 300, taking 200 units of source column 0
                // and 100 of column 1. The shares always add up to from, the total that Pixel
                // divides alpha by.
                const std::int64_t begin = static_cast<std::int64_t>(x) * from;
                const std::int64_t end = begin + from;
                Weighted sum;
                // Starts at the first source column overlapping begin. Stops once a column starts
                // at or past end, or the source row runs out.
                for (std::int64_t column = begin / width; column < from && column * width < end; ++column)
                {
                    const std::int64_t left = std::max(begin, column * width);
                    const std::int64_t right = std::min(end, (column + 1) * width);
                    sum.Add(row[column], static_cast<std::uint64_t>(right - left));
                }
                put[x] = sum.Pixel(total);
            }
        }
    }
    // The source is unlocked on every path after its lock succeeded; the target only when its own
    // lock did.
    if (out)
        target->Unlock();
    source->Unlock();
    return narrow;
}

} // namespace

// A width of 0 or less means no limit, and a label already within the width is returned unchanged.
// A 400-pixel label with width 320 is condensed to 320 columns at the same height.
std::unique_ptr<CGSurface> FittingTextSurface(IGSystem* host, const std::u16string& text, int size, int outline,
    std::uint32_t fill, std::uint32_t outlineColour, int width)
{
    std::unique_ptr<CGSurface> surface = TextSurface(host, text, size, outline, fill, outlineColour);
    if (width <= 0 || surface->GetWidth() <= width)
        return surface;
    return Condensed(host, *surface, width);
}

// %8d pads to eight characters, so 1500 renders as four spaces, 1500 and G, which keeps amounts
// right-aligned.
std::unique_ptr<CGSurface> MoneyLabel(IGSystem* host, int amount)
{
    return TextSurface(host, tav::Format(u"%8dG", amount), 18, 2, kWhite, kBlack);
}

std::unique_ptr<CGSurface> CaptionLabel(IGSystem* host, const char16_t* caption)
{
    return TextSurface(host, caption, 18, 2, kWhite, kBlack);
}

// Only width pixels of each row are written, and any padding past them in the pitch is left alone.
// A holder without a surface, or a failed lock, is left untouched.
void FillSurface(CGSurface& surface, std::uint32_t argb)
{
    IGSystem::ISurface* target = surface.GetSurface();
    int pitch = 0;
    std::uint32_t* bits = target ? target->Lock(&pitch, IGSystem::ISurface::kLockWrite) : nullptr;
    if (!bits)
        return;
    for (int y = 0; y < target->GetHeight(); ++y)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(bits) + y * pitch);
        std::fill(row, row + target->GetWidth(), argb);
    }
    target->Unlock();
}

void LoadCatalogueLines(IGSystem* host, std::unique_ptr<CGSurface>& hover, std::unique_ptr<CGSurface>& hoverChosen,
    std::unique_ptr<CGSurface>& chosen)
{
    constexpr int kWidth = 320;
    constexpr int kHeight = 40;
    hover = LoadLinePicture(host, u"tav\\spr\\cat\\cat_linef.dds", kWidth, kHeight, LineLook::Hover);
    hoverChosen = LoadLinePicture(host, u"tav\\spr\\cat\\cat_linew.dds", kWidth, kHeight, LineLook::HoverChosen);
    chosen = LoadLinePicture(host, u"tav\\spr\\cat\\cat_linec.dds", kWidth, kHeight, LineLook::Chosen);
}

std::unique_ptr<CGSurface> LoadLinePicture(
    IGSystem* host, const std::u16string& path, int width, int height, LineLook look)
{
    std::unique_ptr<CGSurface> picture = LoadPicture(host, path);
    if (picture->GetSurface())
        return picture;
    picture->Create(width, height, 1);
    // The band is filled before the frame is drawn, so in the HoverChosen look the frame lies on
    // top of the band.
    if (look != LineLook::Hover)
        FillSurface(*picture, kChosenBand);
    if (look != LineLook::Chosen)
    {
        // A two-pixel frame round the row.
        auto side = std::make_unique<CGSurface>(host);
        side->Create(width, height, 1);
        FillSurface(*side, kHoverFrame);
        // Four strips are cut from a solid frame-coloured surface: for 320 x 40, strips of 320 x 2
        // at y 0 and y 38, then 2 x 40 at x 0 and x 318.
        picture->Blit(*side, 0, 0, GRect { 0, 0, width, 2 });
        picture->Blit(*side, 0, height - 2, GRect { 0, 0, width, 2 });
        picture->Blit(*side, 0, 0, GRect { 0, 0, 2, height });
        picture->Blit(*side, width - 2, 0, GRect { 0, 0, 2, height });
    }
    return picture;
}

// Without a screen, the blank 800 x 600 holder is returned. OpenWithFade takes a straight copy
// before drawing and a blended one after.
std::unique_ptr<CGSurface> CaptureScreen(IGSystem* host, bool blend)
{
    auto copy = std::make_unique<CGSurface>(host);
    copy->Create(kScreenWidth, kScreenHeight, 0);
    IGSystem::IScreen* screen = host ? host->GetScreen() : nullptr;
    if (!screen)
        return copy;
    // The back buffer is borrowed: copied, then handed back unreleased.
    CGSurface borrowed(host);
    borrowed.Attach(screen->GetBackBuffer());
    if (blend)
        copy->BlendBlit(borrowed, 0, 0, kWhole, 0);
    else
        copy->Blit(borrowed, 0, 0, kWhole);
    borrowed.Detach();
    return copy;
}

// Unlike FillSurface, the memset covers pitch times height bytes, padding included. A missing
// surface or a failed lock leaves the holder as it is.
void ClearSurface(CGSurface& surface)
{
    IGSystem::ISurface* target = surface.GetSurface();
    if (!target)
        return;
    int pitch = 0;
    std::uint32_t* bits = target->Lock(&pitch, IGSystem::ISurface::kLockWrite);
    if (!bits)
        return;
    const int height = target->GetHeight();
    if (pitch > 0 && height > 0)
        std::memset(bits, 0, static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height));
    target->Unlock();
}

// A loaded background covers the whole screen, so the screen is cleared only when the background
// is missing.
void DrawBackground(IGSystem* host, CGSurface& background)
{
    if (background.GetSurface())
    {
        background.Draw(0, 0);
        return;
    }
    if (IGSystem::IScreen* screen = host ? host->GetScreen() : nullptr)
        screen->Draw(nullptr, nullptr, nullptr, 0, kBlack);
}

// A missing picture counts as hit everywhere, while a point outside the picture's size or a failed
// lock counts as a miss. The pixel is read with memcpy at y times pitch plus x times 4 bytes, and
// only its top byte, the alpha, decides.
bool IsHitPixel(const CGSurface* picture, int x, int y)
{
    IGSystem::ISurface* surface = picture ? picture->GetSurface() : nullptr;
    if (!surface)
        return true;
    const int width = std::min(picture->GetWidth(), surface->GetWidth());
    const int height = std::min(picture->GetHeight(), surface->GetHeight());
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    int pitch = 0;
    const std::uint32_t* bits = surface->Lock(&pitch, IGSystem::ISurface::kLockRead);
    if (!bits)
        return false;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel,
        reinterpret_cast<const std::uint8_t*>(bits) + static_cast<std::ptrdiff_t>(y) * pitch
            + static_cast<std::ptrdiff_t>(x) * 4,
        sizeof pixel);
    surface->Unlock();
    return (pixel >> 24) != 0;
}

// Found turns true as soon as the file opens, even if the text then comes out empty. The size read
// is capped at kMaxDescriptionBytes, and a failed Read leaves the text empty.
std::u16string ReadDescription(IGSystem* host, const std::u16string& path, bool* found)
{
    if (found)
        *found = false;
    GCore::IGFile::ILoad::IData* data = OpenDataFile(host, path);
    if (!data)
        return {};
    if (found)
        *found = true;
    std::u16string text;
    const std::uint32_t size = std::min(data->GetSize(), kMaxDescriptionBytes);
    std::vector<std::uint8_t> bytes(size);
    if (size > 0 && data->Read(bytes.data(), size, 0))
    {
        text.reserve(size / 2);
        // Bytes pair up little-endian, and an odd last byte is dropped: FF FE 41 00 gives U+FEFF
        // then A. The mark is removed below, leaving A.
        for (std::uint32_t i = 0; i + 1 < size; i += 2)
            text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    data->Release();
    // The byte-order mark leads the text; a file without one keeps its
    // first character.
    if (!text.empty() && text.front() == u'\uFEFF')
        text.erase(0, 1);
    return text;
}

// Example: value 150 at factor 1.5 gives 225. Value 3 at factor 0.25 gives 0.75, which truncates
// to 0 and is raised to 1. Prices at or above the int maximum are held at that maximum.
int PriceOf(int value, float factor)
{
    const double price = std::trunc(static_cast<double>(value) * static_cast<double>(factor));
    // A price of 0 (or, with a broken factor, below it or not a number)
    // costs 1, so that nothing is ever given away or paid for.
    if (!(price >= 1.0))
        return 1;
    if (price >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(price);
}

// Copies until a terminator or kGoodsNameLength units, so a 20-unit name keeps its first 16 units
// and a shorter one is copied whole.
std::u16string BoundedName(const char16_t* text)
{
    std::u16string name;
    if (!text)
        return name;
    for (std::size_t i = 0; i < kGoodsNameLength && text[i] != 0; ++i)
        name.push_back(text[i]);
    return name;
}

} // namespace GTav
