#include "host/common/Image.h"

#include "host/common/AtomicFile.h"

#include <bit>
#include <cstring>
#include <mutex>
#include <png.h>
#include <sys/mman.h>
#include <utility>
#include <vector>

namespace GHost
{

namespace PixelMemory
{

namespace
{

constexpr std::size_t kBigPage = 2u << 20;
constexpr std::size_t kMappedFrom = 1u << 20;

std::size_t MappedSize(std::size_t bytes)
{
    return (bytes + kBigPage - 1) / kBigPage * kBigPage;
}

// Blocks let go of, kept for the next picture of their size: a cross-fade
// takes two screens and lets them go, and the next fade takes two again.
// Memory the process already wrote costs nothing to write again; fresh
// memory costs the kernel clearing it, and a virtual machine backing it.
struct Kept
{
    std::mutex lock;
    std::vector<std::pair<void*, std::size_t>> blocks;
};
constexpr std::size_t kMostKept = 4;
constexpr std::size_t kLargestKept = 2 * kBigPage; // a screen; larger pictures go back at once

Kept& KeptBlocks()
{
    static Kept* kept = new Kept; // never destroyed: pictures may outlive statics
    return *kept;
}

void* TakeKept(std::size_t size)
{
    Kept& kept = KeptBlocks();
    std::lock_guard<std::mutex> guard(kept.lock);
    for (auto block = kept.blocks.begin(); block != kept.blocks.end(); ++block)
    {
        if (block->second == size)
        {
            void* memory = block->first;
            kept.blocks.erase(block);
            return memory;
        }
    }
    return nullptr;
}

bool Keep(void* memory, std::size_t size)
{
    Kept& kept = KeptBlocks();
    std::lock_guard<std::mutex> guard(kept.lock);
    if (kept.blocks.size() >= kMostKept || size > kLargestKept)
        return false;
    kept.blocks.emplace_back(memory, size);
    return true;
}

} // namespace

void* Take(std::size_t bytes)
{
    if (bytes < kMappedFrom)
        return ::operator new(bytes);
    if (void* kept = TakeKept(MappedSize(bytes)))
        return kept;
    // Mapped one big page too large, then trimmed to start on a big page,
    // so the kernel can back it with big pages from its first byte.
    const std::size_t size = MappedSize(bytes);
    void* mapped = ::mmap(nullptr, size + kBigPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* start = static_cast<unsigned char*>(mapped);
    const std::size_t lead = (kBigPage - reinterpret_cast<std::uintptr_t>(start) % kBigPage) % kBigPage;
    if (lead)
        ::munmap(start, lead);
    if (kBigPage - lead)
        ::munmap(start + lead + size, kBigPage - lead);
    ::madvise(start + lead, size, MADV_HUGEPAGE);
    return start + lead;
}

void Give(void* memory, std::size_t bytes)
{
    if (!memory)
        return;
    if (bytes < kMappedFrom)
        ::operator delete(memory);
    else if (!Keep(memory, MappedSize(bytes)))
        ::munmap(memory, MappedSize(bytes));
}

} // namespace PixelMemory

bool MakeImage(Image& image, int width, int height, bool alpha, std::uint32_t fill)
{
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide)
        return false;
    image.width = width;
    image.height = height;
    image.alpha = alpha;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    return true;
}

bool IsPng(const void* bytes, std::size_t size)
{
    static const unsigned char kSignature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    return bytes && size >= 8 && std::memcmp(bytes, kSignature, 8) == 0;
}

namespace
{

std::uint32_t BigEndianAt(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16
        | static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// Samples per pixel of a PNG colour type; 0 for an unknown type.
int ChannelsOf(int colourType)
{
    switch (colourType)
    {
    case 0: // grey
    case 3: // palette
        return 1;
    case 4: // grey and alpha
        return 2;
    case 2: // colour
        return 3;
    case 6: // colour and alpha
        return 4;
    default:
        return 0;
    }
}

// The header chunk (IHDR, first after the signature) within the caps, and
// the file large enough to hold the rows it announces.
bool IsHeaderWithinCaps(const unsigned char* bytes, std::size_t size)
{
    if (size < 8 + 8 + 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    const std::int64_t width = BigEndianAt(bytes + 16);
    const std::int64_t height = BigEndianAt(bytes + 20);
    const int depth = bytes[24];
    const int channels = ChannelsOf(bytes[25]);
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide || channels == 0 || depth < 1
        || depth > 16)
        return false;
    if (width * height > kMaxImagePixels)
        return false;
    // Each row: a filter byte and its samples.
    const std::int64_t rawBytes = height * (1 + (width * channels * depth + 7) / 8);
    return rawBytes <= static_cast<std::int64_t>(size) * kMaxDeflateRatio;
}

} // namespace

bool ReadPngSize(const void* bytes, std::size_t size, int& width, int& height)
{
    const auto* data = static_cast<const unsigned char*>(bytes);
    if (!IsPng(bytes, size) || !IsHeaderWithinCaps(data, size))
        return false;
    width = static_cast<int>(BigEndianAt(data + 16));
    height = static_cast<int>(BigEndianAt(data + 20));
    return true;
}

bool DecodePng(const void* bytes, std::size_t size, Image& image)
{
    if (!IsPng(bytes, size) || !IsHeaderWithinCaps(static_cast<const unsigned char*>(bytes), size))
        return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes, size))
        return false;
    bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_BGRA;
    if (png.width < 1 || png.height < 1 || png.width > kMaxImageSide || png.height > kMaxImageSide)
    {
        png_image_free(&png);
        return false;
    }
    // BGRA bytes read as a little-endian word are 0xAARRGGBB: the picture
    // is decoded straight into its pixels.
    static_assert(std::endian::native == std::endian::little);
    // Sized without a fill: the decoder writes every pixel.
    Image decoded;
    decoded.width = static_cast<int>(png.width);
    decoded.height = static_cast<int>(png.height);
    decoded.alpha = alpha;
    decoded.pixels.resize(static_cast<std::size_t>(png.width) * png.height);
    if (PNG_IMAGE_SIZE(png) != decoded.pixels.size() * sizeof(std::uint32_t)
        || !png_image_finish_read(&png, nullptr, decoded.pixels.data(), 0, nullptr))
    {
        png_image_free(&png);
        return false;
    }
    image = std::move(decoded);
    return true;
}

bool LoadPngFile(const std::string& path, Image& image)
{
    std::string bytes;
    return ReadWholeFile(path, bytes, 64u << 20) && DecodePng(bytes.data(), bytes.size(), image);
}

bool SavePngFile(const std::string& path, const Image& image)
{
    if (image.IsEmpty())
        return false;
    std::vector<unsigned char> buffer(image.pixels.size() * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
    {
        std::uint32_t p = image.pixels[i];
        buffer[i * 4 + 0] = static_cast<unsigned char>(p);
        buffer[i * 4 + 1] = static_cast<unsigned char>(p >> 8);
        buffer[i * 4 + 2] = static_cast<unsigned char>(p >> 16);
        buffer[i * 4 + 3] = image.alpha ? static_cast<unsigned char>(p >> 24) : 0xFF;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png, size, 0, buffer.data(), 0, nullptr))
        return false;
    std::vector<unsigned char> encoded(size);
    if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, buffer.data(), 0, nullptr))
        return false;
    return WriteFileAtomic(path, encoded.data(), size).ok;
}

} // namespace GHost
