// A picture in memory: rows of 32-bit ARGB pixels (0xAARRGGBB), top row
// first, no padding. Pictures on disk are PNG files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace GHost
{

struct Image
{
    int width = 0;
    int height = 0;
    bool alpha = false; // false: the alpha bytes are ignored (opaque)
    std::vector<std::uint32_t> pixels;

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
