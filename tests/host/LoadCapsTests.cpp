// Values read from pictures and descriptions that later size or place
// something are checked against their caps when read: a PNG header before
// anything is allocated, a description's origin, position and size.
#include "host/common/Descriptions.h"
#include "host/common/Image.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<unsigned char>;

// Computes the reflected CRC-32 that PNG chunks carry: the mask 0u - (crc & 1) is all ones only
// when the low bit is set, so the polynomial is XORed in just on those steps.
std::uint32_t Crc32(const unsigned char* bytes, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < size; ++i)
    {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// PNG stores its integers most significant byte first.
void PutBigEndian(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

// The length counts the body only, while the CRC covers the type and the body but not the length,
// which is why start is taken after the length is written.
void PutChunk(Bytes& out, const char* type, const Bytes& body)
{
    PutBigEndian(out, static_cast<std::uint32_t>(body.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// A PNG whose header announces the size, with a token of picture data.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height, unsigned char depth, unsigned char colourType)
{
    Bytes png = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    Bytes header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    // Depth and colour type come from the row; compression, filter and interlace are left at 0,
    // making the 13-byte header.
    header.insert(header.end(), { depth, colourType, 0, 0, 0 });
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", { 0x78, 0x9C, 0x63, 0x60, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0, 0 });
    PutChunk(png, "IEND", {});
    return png;
}

struct ClaimedPicture
{
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
    unsigned char depth;
    unsigned char colourType;
};

// Lets gtest print a parameter as its row name instead of a byte dump.
void PrintTo(const ClaimedPicture& row, std::ostream* out)
{
    *out << row.name;
}

class RefusedPng : public ::testing::TestWithParam<ClaimedPicture>
{
};

// clang-format off
const ClaimedPicture kClaimedPictures[] = {
    // name                  width     height    depth  colour type
    { "BothSidesAtTheCap",   16384,    16384,    8,     6 },
    { "MorePixelsThanCap",   8192,     4096,     1,     0 },
    { "SideAboveCap",        16385,    1,        8,     6 },
    { "AtThePixelCap",       4096,     4096,     8,     2 }, // more than 69 bytes can hold
    { "UnknownColourType",   1,        1,        8,     5 },
};
// clang-format on

TEST_P(RefusedPng, IsRefusedFromItsHeaderAtOnce)
{
    const ClaimedPicture& row = GetParam();
    const Bytes png = PngClaiming(row.width, row.height, row.depth, row.colourType);
    GHost::Image image;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(GHost::DecodePng(png.data(), png.size(), image));
    // The time limit and the empty image both require refusal to come from the header alone,
    // before any buffer of the claimed size is made or filled.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_TRUE(image.IsEmpty());
}

// Uses each row's name as its test name.
INSTANTIATE_TEST_SUITE_P(Caps, RefusedPng, ::testing::ValuesIn(kClaimedPictures),
    [](const ::testing::TestParamInfo<ClaimedPicture>& info) { return info.param.name; });

TEST(PngCaps, AWidePictureWithinTheCapsDecodes)
{
    GHost::Image wide;
    // 6400 pixels in one row is well past the 4096 side of the refused square, and reading back
    // the far corner shows the whole width survived the save and load.
    ASSERT_TRUE(GHost::MakeImage(wide, 6400, 2, true, 0x80402010));
    const std::string path = ::testing::TempDir() + "wide.png";
    ASSERT_TRUE(GHost::SavePngFile(path, wide));
    GHost::Image read;
    ASSERT_TRUE(GHost::LoadPngFile(path, read));
    EXPECT_EQ(read.width, 6400);
    EXPECT_EQ(read.At(6399, 1), 0x80402010u);
}

// A description value out of reach is refused with the key's word.
struct BadDescription
{
    const char* text;
    bool sprite;
    const char* reason;
};

// clang-format off
const BadDescription kBadDescriptions[] = {
    // text                                        sprite  reason
    { "origin = 2147483647 0\n",                   true,   "origin" },
    { "origin = 0 -2147483648\n",                  true,   "origin" },
    { "origin = 16385 0\n",                        true,   "origin" },
    { "frame = 16385 1\n",                         true,   "frame" },
    { "position = 2147483000 0\n",                 false,  "position" },
    { "position = 0 -16385\n",                     false,  "position" },
    { "size = 2147483647 10\n",                    false,  "size" },
    { "size = 10 16385\n",                         false,  "size" },
};
// clang-format on

TEST(DescriptionCaps, ValuesOutOfReachAreRefusedWithTheirKey)
{
    // A row is parsed as a sprite description or as a text style, as its flag says, and the reason
    // must be just the key's name.
    for (const BadDescription& row : kBadDescriptions)
    {
        std::string reason;
        GHost::SpriteDesc desc;
        GHost::TextStyle style;
        const bool read = row.sprite ? GHost::ParseSpriteDesc(row.text, desc, &reason)
                                     : GHost::ParseTextStyle(row.text, style, &reason);
        EXPECT_FALSE(read) << row.text;
        EXPECT_EQ(reason, row.reason) << row.text;
    }
}

TEST(DescriptionCaps, ValuesAtTheReachAreRead)
{
    GHost::SpriteDesc desc;
    // 16384 is accepted in either sign for origin, frame, position and size, while 16385 and
    // values near the int limits are refused.
    ASSERT_TRUE(GHost::ParseSpriteDesc("frame = 16384 1\norigin = -16384 16384\n", desc));
    EXPECT_EQ(desc.originX, -16384);
    GHost::TextStyle style;
    ASSERT_TRUE(GHost::ParseTextStyle("position = -16384 16384\nsize = 16384 1\n", style));
    EXPECT_EQ(style.width, 16384);
}

} // namespace
