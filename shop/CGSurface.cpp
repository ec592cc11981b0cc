/*
 * Holds one host surface of 4-byte pixels together with a width and height of its own, which may
 * differ from the surface's. It draws that surface to the screen, and it copies pixels between
 * holders on the CPU: plain copies, blends by per-pixel alpha, and blends faded by one constant,
 * both weighted through the shared BlendTable. Each copy first clips through ClipTo, then locks
 * both surfaces through Locked, which unlocks them when it leaves scope. Creating, loading,
 * attaching or copying into a holder gives back the surface it held before. CreateText lays out a
 * line of text glyph by glyph into a fresh alpha surface.
 */
#include "shop/CGSurface.h"

#include "platform/Cp932.h"
#include "shop/BlendTable.h"

#include <algorithm>
#include <cstring>

namespace GTav
{

namespace
{

// One locked surface; unlocked when it goes out of scope.
class Locked
{
public:
    // When the lock fails the bits stay null: the object tests false and the destructor does not
    // unlock.
    Locked(IGSystem::ISurface* surface, int mode)
        : _surface(surface)
    {
        if (_surface)
            _bits = reinterpret_cast<std::uint8_t*>(_surface->Lock(&_pitch, mode));
    }
    ~Locked()
    {
        if (_bits)
            _surface->Unlock();
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    explicit operator bool() const { return _bits != nullptr; }
    // The byte address of pixel x on row y, with 4 bytes a pixel and Pitch bytes a row.
    std::uint8_t* Row(int y, int x) const { return _bits + static_cast<std::ptrdiff_t>(y) * _pitch + x * 4; }
    int Pitch() const { return _pitch; }

private:
    IGSystem::ISurface* _surface;
    std::uint8_t* _bits = nullptr;
    int _pitch = 0;
};

IGSystem::IScreen* ScreenOf(IGSystem* host)
{
    return host ? host->GetScreen() : nullptr;
}

constexpr GRect kWhole { 0, 0, 0, 0 };

} // namespace

// The part of a copy that survives clipping: source corner and size.
struct CGSurface::Span
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

CGSurface::CGSurface(IGSystem* host)
    : _host(host)
{
    // Builds the shared blend table when the holder is constructed, so the table exists before any
    // copy runs.
    BlendTable::Get();
}

CGSurface::~CGSurface()
{
    Release();
}

void CGSurface::Release()
{
    GCore::SafeRelease(_surface);
}

// The sizes and alpha flag are stored even when there is no screen or the surface is not created,
// and a created surface starts with every byte zero.
void CGSurface::Create(int width, int height, int alpha)
{
    // A surface held before would be lost; give it back first.
    Release();
    _width = width;
    _height = height;
    _alpha = alpha;
    IGSystem::IScreen* screen = ScreenOf(_host);
    if (!screen)
        return;
    _surface = screen->CreateSurface(width, height, alpha != 0);
    Locked lock(_surface, IGSystem::ISurface::kLockWrite);
    // The fill covers pitch times height, padding bytes included.
    if (lock && height > 0)
        std::memset(lock.Row(0, 0), 0, static_cast<std::size_t>(lock.Pitch()) * static_cast<std::size_t>(height));
}

int CGSurface::Load(const char16_t* path)
{
    Release();
    IGSystem::IScreen* screen = ScreenOf(_host);
    if (!screen || !path)
        return 0;
    _surface = screen->LoadSurface(path);
    if (!_surface)
        return 0;
    _width = _surface->GetWidth();
    _height = _surface->GetHeight();
    return 1;
}

void CGSurface::Attach(IGSystem::ISurface* surface)
{
    Release();
    _surface = surface;
    if (_surface)
    {
        _width = _surface->GetWidth();
        _height = _surface->GetHeight();
    }
}

// The caller now owns the returned surface; the stored sizes are left as they were.
IGSystem::ISurface* CGSurface::Detach()
{
    IGSystem::ISurface* surface = _surface;
    _surface = nullptr;
    return surface;
}

// The new surface takes the source's alpha flag. The holder's sizes are copied from the source at
// the end even when no surface could be created.
void CGSurface::CopyFrom(const CGSurface* other)
{
    Release();
    _width = 0;
    _height = 0;
    IGSystem::IScreen* screen = ScreenOf(_host);
    if (!other || !other->_surface || !screen)
        return;
    const int alpha = other->_surface->HasAlpha();
    _surface = screen->CreateSurface(other->_width, other->_height, alpha);
    _alpha = alpha;
    if (_surface)
    {
        Locked from(other->_surface, IGSystem::ISurface::kLockRead);
        Locked to(_surface, IGSystem::ISurface::kLockWrite);
        // Never beyond either surface, whatever the holder's size says.
        const int width = std::min({ other->_width, other->_surface->GetWidth(), _surface->GetWidth() });
        const int height = std::min({ other->_height, other->_surface->GetHeight(), _surface->GetHeight() });
        if (from && to && width > 0 && height > 0)
        {
            // When the pitches match and the full width is copied, one memcpy moves every row at
            // once, padding included.
            const bool whole = from.Pitch() == to.Pitch() && width == other->_surface->GetWidth();
            if (whole)
                std::memcpy(to.Row(0, 0), from.Row(0, 0), static_cast<std::size_t>(from.Pitch()) * height);
            else
            {
                for (int y = 0; y < height; ++y)
                    std::memcpy(to.Row(y, 0), from.Row(y, 0), static_cast<std::size_t>(width) * 4);
            }
        }
    }
    _width = other->_width;
    _height = other->_height;
}

void CGSurface::Draw(int x, int y)
{
    IGSystem::IScreen* screen = ScreenOf(_host);
    if (!_surface || !screen)
        return;
    const GRect dest { x, y, x + _width, y + _height };
    const GRect source { 0, 0, _width, _height };
    screen->Draw(&dest, _surface, &source, 0, 0xFFFFFFFFu);
}

// The part is clamped to the holder's size; an empty part draws nothing.
void CGSurface::DrawPart(int x, int y, const GRect& source)
{
    IGSystem::IScreen* screen = ScreenOf(_host);
    if (!_surface || !screen)
        return;
    const GRect part { std::max(source.left, 0), std::max(source.top, 0), std::min(source.right, _width),
        std::min(source.bottom, _height) };
    if (part.right <= part.left || part.bottom <= part.top)
        return;
    const GRect dest { x, y, x + part.right - part.left, y + part.bottom - part.top };
    screen->Draw(&dest, _surface, &part, 0, 0xFFFFFFFFu);
}

// Clamps the source rectangle to the source and the destination point to the destination, moving x
// and y into range. It answers false when nothing remains to copy.
bool CGSurface::ClipTo(const CGSurface& source, int& x, int& y, const GRect& rect, Span& span) const
{
    if (!source._surface || !_surface)
        return false;
    // The holders' sizes, but never beyond the surfaces they hold.
    const int sourceWidth = std::min(source._width, source._surface->GetWidth());
    const int sourceHeight = std::min(source._height, source._surface->GetHeight());
    const int destWidth = std::min(_width, _surface->GetWidth());
    const int destHeight = std::min(_height, _surface->GetHeight());

    int left = std::max(rect.left, 0);
    int top = std::max(rect.top, 0);
    int right = std::min(rect.right, sourceWidth);
    int bottom = std::min(rect.bottom, sourceHeight);
    // The all-zero rectangle, kWhole, stands for the whole source.
    if (left == 0 && top == 0 && right == 0 && bottom == 0)
    {
        right = sourceWidth;
        bottom = sourceHeight;
    }
    int width = right - left;
    int height = bottom - top;
    // A negative destination shortens the copy from the right: the source's
    // left edge stays where it is.
    if (x < 0)
    {
        width += x;
        x = 0;
    }
    if (x + width >= destWidth)
        width = destWidth - x;
    if (y < 0)
    {
        height += y;
        y = 0;
    }
    if (y + height >= destHeight)
        height = destHeight - y;
    if (width <= 0 || height <= 0)
        return false;
    span = { left, top, width, height };
    return true;
}

// With forceOpaque, each copied pixel's fourth byte is set to 255.
void CGSurface::CopyRows(const CGSurface& source, int x, int y, const GRect& rect, bool forceOpaque)
{
    Span span;
    if (!ClipTo(source, x, y, rect, span))
        return;
    Locked from(source._surface, IGSystem::ISurface::kLockRead);
    Locked to(_surface, IGSystem::ISurface::kLockWrite);
    if (!from || !to)
        return;
    const std::size_t rowBytes = static_cast<std::size_t>(span.width) * 4;
    for (int row = 0; row < span.height; ++row)
    {
        std::uint8_t* d = to.Row(y + row, x);
        std::memcpy(d, from.Row(span.top + row, span.left), rowBytes);
        if (forceOpaque)
        {
            for (int i = 0; i < span.width; ++i)
                d[i * 4 + 3] = 255;
        }
    }
}

void CGSurface::Blit(const CGSurface& source, int x, int y, const GRect& rect)
{
    if (!source._surface || !_surface)
        return;
    const int sourceAlpha = source._surface->HasAlpha() != 0;
    const int destAlpha = _surface->HasAlpha() != 0;
    // An alpha picture is not flattened into one without alpha; an opaque
    // picture copied into one with alpha becomes fully opaque there.
    if (sourceAlpha != destAlpha && !destAlpha)
        return;
    CopyRows(source, x, y, rect, sourceAlpha != destAlpha);
}

// Two opaque surfaces take the plain copy. An opaque source into an alpha destination copies the
// colour and keeps the destination's alpha. For an alpha source, alpha 0 is skipped, alpha 254 or
// 255 (or copy set) copies all 4 bytes, and any other alpha blends the three colours with weight
// alpha >> 1.
void CGSurface::BlendBlit(const CGSurface& source, int x, int y, const GRect& rect, int copy)
{
    if (!source._surface || !_surface)
        return;
    const int sourceAlpha = source._surface->HasAlpha() != 0;
    const int destAlpha = _surface->HasAlpha() != 0;
    if (sourceAlpha == destAlpha && !destAlpha)
    {
        Blit(source, x, y, rect);
        return;
    }
    Span span;
    if (!ClipTo(source, x, y, rect, span))
        return;
    Locked from(source._surface, IGSystem::ISurface::kLockRead);
    Locked to(_surface, IGSystem::ISurface::kLockWrite);
    if (!from || !to)
        return;
    const BlendTable& table = BlendTable::Get();
    for (int row = 0; row < span.height; ++row)
    {
        const std::uint8_t* s = from.Row(span.top + row, span.left);
        std::uint8_t* d = to.Row(y + row, x);
        for (int i = 0; i < span.width; ++i, s += 4, d += 4)
        {
            if (!sourceAlpha)
            {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                continue;
            }
            const int a = s[3];
            if (a == 0)
                continue;
            const int k = a >> 1;
            if (copy || k == 127)
            {
                std::memcpy(d, s, 4);
                continue;
            }
            // With alpha 128 the weight is 64: a source of 200 over a destination of 100 gives 100
            // + (100 × 64 >> 7) = 150.
            d[0] = table.Blend(k, s[0], d[0]);
            d[1] = table.Blend(k, s[1], d[1]);
            d[2] = table.Blend(k, s[2], d[2]);
        }
    }
}

// Alpha 255 is handed to Blit or BlendBlit, and alpha 0 copies nothing. Otherwise an opaque source
// blends with the constant weight alpha >> 1, and an alpha source with its own alpha scaled by the
// fade.
void CGSurface::FadeBlit(const CGSurface& source, int x, int y, int alpha, const GRect& rect)
{
    if (!source._surface || !_surface)
        return;
    const int c = std::clamp(alpha, 0, 255);
    const int sourceAlpha = source._surface->HasAlpha() != 0;
    const int destAlpha = _surface->HasAlpha() != 0;
    if (c == 255)
    {
        if (sourceAlpha == destAlpha && !destAlpha)
            Blit(source, x, y, rect);
        else
            BlendBlit(source, x, y, rect, 0);
        return;
    }
    Span span;
    if (!ClipTo(source, x, y, rect, span) || c == 0)
        return;
    Locked from(source._surface, IGSystem::ISurface::kLockRead);
    Locked to(_surface, IGSystem::ISurface::kLockWrite);
    if (!from || !to)
        return;
    const BlendTable& table = BlendTable::Get();
    const int constantK = c >> 1;
    for (int row = 0; row < span.height; ++row)
    {
        const std::uint8_t* s = from.Row(span.top + row, span.left);
        std::uint8_t* d = to.Row(y + row, x);
        for (int i = 0; i < span.width; ++i, s += 4, d += 4)
        {
            int k = constantK;
            if (sourceAlpha)
                k = (s[3] * c / 255) >> 1;
            else if (k == 127)
            {
                // Nearly opaque: the colour is taken whole; the destination
                // keeps its own alpha byte.
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                continue;
            }
            if (k == 0)
                continue;
            d[0] = table.Blend(k, s[0], d[0]);
            d[1] = table.Blend(k, s[1], d[1]);
            d[2] = table.Blend(k, s[2], d[2]);
        }
    }
}

// Each single-byte character takes half a cell and each double-byte character a whole cell: size
// 24 with outline 2 gives a 26-pixel cell, so two single-byte characters and one double-byte
// character make a surface 52 wide and 26 tall. Null text makes a surface of width 0. Answers 1
// when a surface is held.
int CGSurface::CreateText(const char16_t* text, int size, int outline, std::uint32_t fill, std::uint32_t outlineColour)
{
    const std::u16string_view line = text ? std::u16string_view(text) : std::u16string_view();
    int singles = 0;
    int doubles = 0;
    for (char16_t ch : line)
        tav::IsCp932DoubleByte(ch) ? ++doubles : ++singles;

    const int cell = size + outline;
    const int half = cell / 2;
    Create(half * singles + cell * doubles, cell, 1);
    IGSystem::IScreen* screen = ScreenOf(_host);
    if (!screen)
        return 0;

    int x = 0;
    for (char16_t ch : line)
    {
        IGSystem::ISurface* glyph = screen->CreateGlyph(ch, 0, size / 2, outline / 2, fill, outlineColour);
        // A glyph that fails shows a message box, and its space is still skipped.
        if (!glyph)
            ShowBox(_host, u"CreateSurface Error");
        else
        {
            // The holder gives the glyph back when it leaves scope, after the glyph has been
            // copied.
            CGSurface holder(_host);
            holder.Attach(glyph);
            // A glyph at least as large as the cell is cut to the cell.
            if (holder._width >= cell && holder._height >= cell)
            {
                holder._width = cell;
                holder._height = cell;
            }
            // A glyph smaller than the cell keeps its own size.
            Blit(holder, x, 0, kWhole);
        }
        x += tav::IsCp932DoubleByte(ch) ? cell : half;
    }
    return _surface ? 1 : 0;
}

void CGSurface::ShowBox(IGSystem* host, const char16_t* text)
{
    // Without a host or a debug interface nothing is shown.
    if (GCore::IGDebug* debug = host ? host->GetDebug() : nullptr)
        debug->ShowBox(0, u"", u"%s", text);
}

} // namespace GTav
