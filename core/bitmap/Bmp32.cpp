#include "core/bitmap/Bmp32.h"

#include "core/Services.h"

#include <climits>
#include <new>

namespace
{

// The row pitch and byte count of a width x height picture; false for
// negative sizes, a pitch that does not fit in an int or a picture that does
// not fit in memory. Computed in 64 bits: a width above INT_MAX / 4 taken
// from outside would otherwise overflow the pitch into a negative or short
// row, and every row after the first would be drawn in the wrong place.
bool PixelLayout(int width, int height, int& pitch, std::size_t& bytes)
{
    if (width < 0 || height < 0)
        return false;
    const std::uint64_t rowBytes = static_cast<std::uint64_t>(width) * 4u;
    if (rowBytes > static_cast<std::uint64_t>(INT_MAX))
        return false;
    const std::uint64_t count = rowBytes * static_cast<std::uint64_t>(height);
    if (count > static_cast<std::uint64_t>(SIZE_MAX / 2))
        return false;
    pitch = static_cast<int>(rowBytes);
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
    int pitch = 0;
    std::size_t bytes = 0;
    if (!PixelLayout(width, height, pitch, bytes))
        return 0;
    _width = width;
    _height = height;
    _pitch = pitch;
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
    int pitch = 0;
    std::size_t bytes = 0;
    const bool sized = PixelLayout(width, height, pitch, bytes);
    _width = width;
    _height = height;
    _pitch = pitch;
    // A refused size is not described: negating the lowest height would overflow.
    _info = BitmapInfo {};
    _info.biWidth = sized ? width : 0;
    _info.biHeight = sized ? -height : 0;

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
