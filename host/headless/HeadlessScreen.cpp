#include "host/headless/HeadlessScreen.h"

#include "host/common/Raster.h"

namespace GHost
{

IGSystem::ISurface* HeadlessScreen::LoadSurface(const char16_t* path)
{
    std::shared_ptr<const Image> picture = path && *path ? _world->LoadPicture(path) : nullptr;
    _world->RecordLoad(LoadKind::Surface, TextOf(path), picture != nullptr);
    if (!picture)
        return nullptr;
    return new MemorySurface(std::move(picture), std::u16string(path));
}

IGSystem::ISurface* HeadlessScreen::CreateSurface(int width, int height, int alpha)
{
    Image image;
    if (!MakeImage(image, width, height, alpha != 0, 0))
        return nullptr;
    return new MemorySurface(std::move(image), u"surface");
}

IGSystem::ISurface* HeadlessScreen::GetBackBuffer()
{
    return _world->backBuffer;
}

HeadlessScreen::~HeadlessScreen()
{
    if (_capture)
        _capture->Release();
}

IGSystem::ISurface* HeadlessScreen::Capture()
{
    const Image& screen = _world->Screen();
    if (_capture)
    {
        // 2: nobody but us held it, so the reference just taken is the
        // only one handed out and its pixels may be written again.
        if (_capture->AddRef() == 2)
        {
            _capture->Picture() = screen; // same size: no new allocation
            return _capture;
        }
        _capture->Release();
        _capture->Release(); // still held by its taker; we let it go
    }
    _capture = new MemorySurface(screen, u"capture");
    _capture->AddRef();
    return _capture;
}

void HeadlessScreen::Draw(
    const GRect* dest, IGSystem::ISurface* surface, const GRect* source, int flags, std::uint32_t argb)
{
    Image& screen = _world->Screen();
    GRect to = dest ? *dest : GRect { 0, 0, screen.width, screen.height };
    if (!surface)
    {
        _world->RecordDraw(DrawKind::Fill, std::u16string(), to, GRect {}, argb, flags);
        if (_world->options.pixels)
            FillRect(PixelTarget::Of(screen), to, argb);
        return;
    }

    // Our own surfaces are drawn straight from their pictures; another
    // implementation of ISurface is read through Lock.
    auto* memory = dynamic_cast<MemorySurface*>(surface);
    PixelSource from;
    int pitch = 0;
    std::uint32_t* locked = nullptr;
    if (memory)
        from = PixelSource::Of(memory->Pixels());
    else if ((locked = surface->Lock(&pitch, IGSystem::ISurface::kLockRead)) != nullptr)
    {
        from.pixels = locked;
        from.width = surface->GetWidth();
        from.height = surface->GetHeight();
        from.pitch = pitch / 4;
        from.alpha = surface->HasAlpha() != 0;
    }
    GRect whole { 0, 0, surface->GetWidth(), surface->GetHeight() };
    GRect part = source ? *source : whole;
    _world->RecordDraw(DrawKind::Surface, memory ? memory->Name() : std::u16string(u"surface"), to, part, argb, flags);
    if (_world->options.pixels && from.pixels)
        DrawPixels(PixelTarget::Of(screen), to, from, part, argb);
    if (locked)
        surface->Unlock();
}

void HeadlessScreen::Present()
{
    if (_world->recording)
        _world->records.presents.push_back(_world->frame);
}

IGSystem::ISurface* HeadlessScreen::CreateGlyph(
    char16_t character, int, int size, int outline, std::uint32_t fill, std::uint32_t outlineColour)
{
    // The game passes half the character size and half the outline; the
    // glyph fills a square cell of the whole size plus the whole outline.
    if (size < 1 || size > 256 || outline < 0 || outline > 64)
        return nullptr;
    int cell = 2 * (size + outline);
    Image image;
    if (!MakeImage(image, cell, cell, true, 0))
        return nullptr;
    _world->PaintGlyph(PixelTarget::Of(image), 0, 0, cell, character, 2 * outline, fill, outlineColour);
    return new MemorySurface(std::move(image), u"glyph");
}

} // namespace GHost
