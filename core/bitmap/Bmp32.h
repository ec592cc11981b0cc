// 32-bit bitmaps in memory: CBmp32 is a plain pixel buffer; CDib32 holds
// the same picture as a top-down section selected into a memory drawing
// context of its own, described by a bitmap info header.
#pragma once

#include <cstdint>
#include <memory>

class CBmp32
{
public:
    CBmp32() = default;
    virtual ~CBmp32();
    CBmp32(const CBmp32&) = delete;
    CBmp32& operator=(const CBmp32&) = delete;

    // Keeps value; with pixels of the same size already there answers 1 and
    // keeps them. Otherwise gives the old picture back (Destroy) and
    // allocates width * height * 4 bytes, not cleared. 1 when the memory was
    // had; 0 for negative sizes, a row of more than INT_MAX bytes (width above
    // INT_MAX / 4), or when it was not.
    virtual int Create(int width, int height, std::uint32_t value);
    virtual void Destroy();

    std::uint8_t* GetPixels() const { return _pixels; }
    int GetPitch() const { return _pitch; } // always width * 4
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    std::uint32_t GetValue() const { return _value; }

protected:
    std::uint8_t* _pixels = nullptr;
    int _pitch = 0;
    int _width = 0;
    int _height = 0;
    std::uint32_t _value = 0;
};

// The description of a section: a BITMAPINFOHEADER followed by one zero
// colour entry.
struct BitmapInfo
{
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0; // negative: the first row is the top row
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 32;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
    std::uint32_t colours = 0;
};
static_assert(sizeof(BitmapInfo) == 44);

class CDib32 final : public CBmp32
{
public:
    // The memory of one section.
    struct Section
    {
        std::unique_ptr<std::uint8_t[]> memory;
    };
    // The drawing context the section is selected into.
    struct Context
    {
        const Section* selected = nullptr;
    };

    CDib32() = default;
    ~CDib32() override;

    // As CBmp32::Create, with the pixels in a new section; the context is
    // made at the first call and reused, and the old section is given back
    // only after the new one is selected. Failures are reported.
    int Create(int width, int height, std::uint32_t value) override;
    // Gives back the context and the section.
    void Destroy() override;

    const BitmapInfo& GetInfo() const { return _info; }
    const Context* GetContext() const { return _context.get(); }
    const Section* GetSection() const { return _section.get(); }

private:
    std::unique_ptr<Context> _context;
    std::unique_ptr<Section> _section;
    BitmapInfo _info;
};
