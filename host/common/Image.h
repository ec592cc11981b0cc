// A picture in memory: rows of 32-bit ARGB pixels (0xAARRGGBB), top row
// first, no padding. Pictures on disk are PNG files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace GHost
{

// Memory for pixels. A picture of a megabyte or more (a screen is 1.9 MB)
// is mapped on its own with big pages asked for: its first write then
// faults once per 2 MB instead of once per 4 KB page, which on a virtual
// machine made a new screen cost 6-8 ms before a single pixel was drawn.
// Smaller pictures come from the ordinary heap. New pixels are left as the
// memory comes (a block let go of may be handed out again as it was):
// whoever needs a colour writes it.
namespace PixelMemory
{
void* Take(std::size_t bytes);
void Give(void* memory, std::size_t bytes);
} // namespace PixelMemory

template <typename T> struct PixelAllocator
{
    using value_type = T;

    PixelAllocator() = default;
    template <typename U> PixelAllocator(const PixelAllocator<U>&) noexcept { }

    T* allocate(std::size_t count) { return static_cast<T*>(PixelMemory::Take(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { PixelMemory::Give(memory, count * sizeof(T)); }
    // Default-initialised: a resize does not write every pixel first.
    template <typename U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <typename U, typename... Args> void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }

    template <typename U> bool operator==(const PixelAllocator<U>&) const noexcept { return true; }
};

using Pixels = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;

struct Image
{
    int width = 0;
    int height = 0;
    bool alpha = false; // false: the alpha bytes are ignored (opaque)
    Pixels pixels;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

// The largest side a picture may have; larger ones are refused.
inline constexpr int kMaxImageSide = 16384;
// The most pixels a decoded picture may have (64 MiB of ARGB; the game's
// largest pictures are one screen of 800 x 600). A PNG header is checked
// against both caps, and against what its file can hold at all (deflate
// packs at most 1032 bytes into one), before anything is allocated or
// decoded, so a small file can never claim a huge picture.
inline constexpr std::int64_t kMaxImagePixels = 4096 * 4096;
inline constexpr std::int64_t kMaxDeflateRatio = 1032;

// Makes a picture of the size filled with the colour; false when a side is
// below 1 or above kMaxImageSide.
bool MakeImage(Image& image, int width, int height, bool alpha, std::uint32_t fill = 0);

// True when the bytes start with the PNG signature.
bool IsPng(const void* bytes, std::size_t size);

// The size a PNG file's header gives, within the caps DecodePng checks;
// false when it is not a PNG or outside them. The pixels may still be bad.
bool ReadPngSize(const void* bytes, std::size_t size, int& width, int& height);

// Decodes a PNG picture; false on bad data. The picture has alpha when the
// file has an alpha channel or a transparent colour.
bool DecodePng(const void* bytes, std::size_t size, Image& image);
bool LoadPngFile(const std::string& path, Image& image);

// Writes a PNG file (with alpha when the picture has it).
bool SavePngFile(const std::string& path, const Image& image);

} // namespace GHost
