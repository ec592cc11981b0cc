#include "core/bitmap/Bmp32.h"

#include "core/Services.h"

#include <new>

namespace
{

// The byte count of a width x height picture; false for negative sizes or
// one that does not fit in memory.
bool PixelBytes(int width, int height, std::size_t& bytes)
{
    if (width < 0 || height < 0)
        return false;
    std::uint64_t count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4u;
    if (count > static_cast<std::uint64_t>(SIZE_MAX / 2))
        return false;
    bytes = static_cast<std::size_t>(count);
    return true;
}

void ReportDib(const char16_t* call, int width, int height)
{
    GCore::TagBuffer tag;
    GCore::ReportError(GCore::BuildTag(tag, u"CDib32", u"Create"), u"%s: %s(%d * %d)", u"Failed", call, width, height);
}

} // namespace

CBmp32::~CBmp32()
{
    CBmp32::Destroy();
}

int CBmp32::Create(int width, int height, std::uint32_t value)
{
    _value = value;
    if (_pixels && width == _width && height == _height)
        return 1;
    Destroy();
    std::size_t bytes = 0;
    if (!PixelBytes(width, height, bytes))
        return 0;
    _width = width;
    _height = height;
    _pitch = width * 4;
    _pixels = new (std::nothrow) std::uint8_t[bytes ? bytes : 1];
    return _pixels ? 1 : 0;
}

void CBmp32::Destroy()
{
    delete[] _pixels;
    _pixels = nullptr;
}

CDib32::~CDib32()
{
    CDib32::Destroy();
}

int CDib32::Create(int width, int height, std::uint32_t value)
{
    _value = value;
    if (_pixels && width == _width && height == _height)
        return 1;
    std::size_t bytes = 0;
    bool sized = PixelBytes(width, height, bytes);
    _width = width;
    _height = height;
    _pitch = width * 4;
    _info = BitmapInfo {};
    _info.biWidth = width;
    _info.biHeight = -height;

    if (!_context)
    {
        _context.reset(new (std::nothrow) Context);
        if (!_context)
        {
            ReportDib(u"CreateCompatibleDC", width, height);
            return 0;
        }
    }
    std::unique_ptr<Section> section(sized ? new (std::nothrow) Section : nullptr);
    if (section)
        section->memory.reset(new (std::nothrow) std::uint8_t[bytes ? bytes : 1]);
    if (!section || !section->memory)
    {
        // The old section does not have the new size: it goes, so no one
        // draws past its end.
        _context->selected = nullptr;
        _section.reset();
        _pixels = nullptr;
        ReportDib(u"CreateDIBSection", width, height);
        return 0;
    }
    _pixels = section->memory.get();
    _context->selected = section.get();
    _section = std::move(section); // the previous section goes only now
    return 1;
}

void CDib32::Destroy()
{
    _context.reset();
    _section.reset();
    _pixels = nullptr;
}
