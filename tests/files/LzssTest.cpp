// LZSS and the block codec of package files.

#include "core/package/Lzss.h"

#include "Support.h"

#include <gtest/gtest.h>

namespace
{

using filestest::Bytes;

Bytes Encode(const Bytes& input)
{
    Bytes packed(input.size());
    std::size_t length = GCore::LzssEncode(packed.data(), packed.size(), input.data(), input.size());
    packed.resize(length);
    return packed;
}

Bytes Decode(const Bytes& packed, std::size_t n, int* result = nullptr)
{
    Bytes output(n ? n : 1);
    int done = GCore::LzssDecode(output.data(), packed.data(), packed.size(), n);
    if (result)
        *result = done;
    output.resize(n);
    return output;
}

TEST(Lzss, SeventeenEqualBytesGiveOneLiteralAndOneReference)
{
    Bytes input(17, 'A');
    Bytes packed = Encode(input);
    EXPECT_EQ(packed, (Bytes { 0x01, 0x41, 0xEE, 0xFD }));
    EXPECT_EQ(Decode(packed, 17), input);
}

TEST(Lzss, SixteenBytesOrFewerAreNeverPacked)
{
    Bytes input(16, 'A');
    Bytes out(16);
    EXPECT_EQ(GCore::LzssEncode(out.data(), out.size(), input.data(), input.size()), 0u);
}

struct RoundTrip
{
    const char* name;
    Bytes input;
    bool shrinks;
};

// Random bytes repeated at a distance of 4000 (the farthest a match can
// reach is 4078): every match is a reference, and as the ring position
// goes round some of them run across the ring's end.
Bytes WindowWrap()
{
    Bytes block = filestest::RandomBytes(4000, 3);
    Bytes input = block;
    input.insert(input.end(), block.begin(), block.end());
    input.insert(input.end(), block.begin(), block.begin() + 2000);
    return input;
}

class LzssRoundTrip : public testing::TestWithParam<RoundTrip>
{
};

TEST_P(LzssRoundTrip, DecodesToTheInput)
{
    const RoundTrip& row = GetParam();
    Bytes packed = Encode(row.input);
    if (!row.shrinks)
    {
        EXPECT_TRUE(packed.empty());
        return;
    }
    ASSERT_FALSE(packed.empty());
    EXPECT_LT(packed.size(), row.input.size());
    int result = 0;
    EXPECT_EQ(Decode(packed, row.input.size(), &result), row.input);
    EXPECT_EQ(result, 1);
}

INSTANTIATE_TEST_SUITE_P(Inputs, LzssRoundTrip,
    testing::Values(RoundTrip { "Empty", {}, false }, RoundTrip { "Sixteen", Bytes(16, 'x'), false },
        RoundTrip { "SeventeenA", Bytes(17, 'A'), true },
        RoundTrip { "Random64K", filestest::RandomBytes(65536, 1), false },
        RoundTrip { "Text1M", filestest::TextLike(1 << 20), true }, RoundTrip { "LeadingZeros", Bytes(300, 0), true },
        RoundTrip { "WindowWrap", WindowWrap(), true }),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(Lzss, ReferenceReachingPastTheRingsEndWrapsToPositionZero)
{
    // Twenty literals fill ring positions 4078 to 4095, then 0 and 1; the
    // reference {4094, 4} reads 4094, 4095 and, wrapped, 0 and 1.
    Bytes packed { 0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0xFF, 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 0x0F,
        'q', 'r', 's', 't', 0xFE, 0xF1 };
    Bytes expected { 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't',
        'q', 'r', 's', 't' };
    EXPECT_EQ(Decode(packed, expected.size()), expected);
}

TEST(Lzss, ReferencesBeforeTheFirstByteReadTheRingsZeros)
{
    // Two literals at 4078 and 4079; {4060, 5} reaches 18 bytes back into
    // the initial ring.
    Bytes packed { 0x03, 'a', 'b', 0xDC, 0xF2 };
    EXPECT_EQ(Decode(packed, 7), (Bytes { 'a', 'b', 0, 0, 0, 0, 0 }));
}

// The plain decoder: every byte goes through a 4096-byte ring.
Bytes RingDecode(const Bytes& packed, std::size_t n)
{
    std::uint8_t ring[4096] = {};
    unsigned r = 4078;
    Bytes out;
    std::size_t i = 0;
    while (out.size() < n && i < packed.size())
    {
        unsigned flags = packed[i++];
        for (int item = 0; item < 8 && out.size() < n; ++item, flags >>= 1)
        {
            if (flags & 1)
            {
                if (i >= packed.size())
                    return out;
                out.push_back(ring[r++ & 4095] = packed[i++]);
                continue;
            }
            if (i + 1 >= packed.size())
                return out;
            unsigned p = packed[i] | ((packed[i + 1] & 0xF0u) << 4);
            unsigned length = (packed[i + 1] & 0x0Fu) + 3;
            i += 2;
            for (unsigned k = 0; k < length && out.size() < n; ++k)
            {
                std::uint8_t c = ring[(p + k) & 4095];
                out.push_back(ring[r++ & 4095] = c);
            }
        }
    }
    return out;
}

TEST(Lzss, MatchesAPlainRingDecoderOnEveryKindOfReference)
{
    // Streams of literals and references of every length, at short
    // distances (runs with periods 1 to 17) and far ones, and a few into
    // the initial ring, checked against the plain decoder.
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
    {
        Bytes packed;
        std::uint32_t state = seed;
        auto next = [&state]
        {
            state = state * 1664525u + 1013904223u;
            return state >> 8;
        };
        std::size_t out = 0;
        for (int group = 0; group < 400; ++group)
        {
            std::uint8_t flags = static_cast<std::uint8_t>(next());
            packed.push_back(flags);
            for (int item = 0; item < 8; ++item)
            {
                if (flags >> item & 1)
                {
                    packed.push_back(static_cast<std::uint8_t>(next()));
                    ++out;
                    continue;
                }
                std::uint32_t pick = next();
                std::size_t distance = pick % 4 == 0 ? 1 + pick / 4 % 4096 : 1 + pick / 4 % 20;
                std::size_t length = 3 + next() % 16;
                std::size_t position = (4078 + out - distance) & 4095;
                packed.push_back(static_cast<std::uint8_t>(position));
                packed.push_back(static_cast<std::uint8_t>(((position >> 4) & 0xF0) | (length - 3)));
                out += length;
            }
        }
        for (std::size_t n : { out, out - 7, out / 2 + 1 })
        {
            Bytes expected = RingDecode(packed, n);
            ASSERT_EQ(expected.size(), n);
            int result = 0;
            ASSERT_EQ(Decode(packed, n, &result), expected) << "seed " << seed << " size " << n;
            EXPECT_EQ(result, 1);
        }
    }
}

TEST(Lzss, ShortPeriodReferencesAcrossTheRingsEndMatchThePlainDecoder)
{
    // Twelve literals, then a reference 1 to 7 bytes back whose target runs
    // across ring position 4095 (the write position starts at 4078), then
    // enough literals that the decoder takes its wide-copy path for it.
    for (std::size_t distance = 1; distance <= 7; ++distance)
    {
        for (std::size_t length : { 3, 7, 8, 9, 13, 18 })
        {
            Bytes packed { 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 0xEF, 9, 10, 11, 12 };
            const std::size_t position = (4078 + 12 - distance) & 4095;
            packed.push_back(static_cast<std::uint8_t>(position));
            packed.push_back(static_cast<std::uint8_t>(((position >> 4) & 0xF0) | (length - 3)));
            for (std::uint8_t literal = 13; literal < 16; ++literal)
                packed.push_back(literal);
            for (int group = 0; group < 30; ++group)
            {
                packed.push_back(0xFF);
                for (int k = 0; k < 8; ++k)
                    packed.push_back(static_cast<std::uint8_t>(group * 8 + k));
            }
            const std::size_t n = 12 + length + 3 + 30 * 8;
            Bytes expected = RingDecode(packed, n);
            ASSERT_EQ(expected.size(), n);
            EXPECT_EQ(Decode(packed, n), expected) << "distance " << distance << " length " << length;
        }
    }
}

TEST(Lzss, DamagedStreamsAreRefusedWithoutReadingPastTheirEnd)
{
    Bytes text = filestest::TextLike(5000);
    Bytes packed = Encode(text);
    ASSERT_FALSE(packed.empty());
    for (std::size_t cut : { std::size_t(0), std::size_t(1), packed.size() / 2, packed.size() - 1 })
    {
        Bytes shortened(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(cut));
        int result = 1;
        Decode(shortened, text.size(), &result);
        EXPECT_EQ(result, 0) << "cut at " << cut;
    }
    Bytes out(4);
    EXPECT_EQ(GCore::LzssDecode(nullptr, packed.data(), packed.size(), 4), 0);
    EXPECT_EQ(GCore::LzssDecode(out.data(), nullptr, 0, 4), 0);
}

TEST(Lzss, DecodingStopsInsideAReferenceAtTheWantedSize)
{
    Bytes packed = Encode(Bytes(17, 'A'));
    EXPECT_EQ(Decode(packed, 5), Bytes(5, 'A'));
}

TEST(Block, ModesGiveTheirFlagsAndDecodeBack)
{
    struct Row
    {
        const char* name;
        Bytes input;
        int mode;
        std::uint32_t flags;
    };
    const Bytes text = filestest::TextLike(3000);
    const Row rows[] = {
        { "store", text, GCore::kModeStore, 1 },
        { "pack-invert", text, GCore::kModePackInvert, 3 },
        { "pack", text, GCore::kModePack, 2 },
        { "random falls back", filestest::RandomBytes(3000, 9), GCore::kModePackInvert, 1 },
        { "sixteen bytes", Bytes(16, 'q'), GCore::kModePack, 1 },
        { "empty", {}, GCore::kModePackInvert, 1 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        GCore::BlockBuffer block;
        ASSERT_EQ(GCore::EncodeBlock(row.input.size(), block, row.input.data(), row.mode), 1);
        GCore::BlockHeader header = block.Header();
        EXPECT_EQ(header.flags, row.flags);
        EXPECT_EQ(header.unpackedSize, row.input.size());
        EXPECT_EQ(header.storedSize, block.size);
        EXPECT_TRUE(GCore::IsValidBlockHeader(header));
        Bytes stored(block.Stored(), block.Stored() + (block.size - 12));
        stored.reserve(1); // never a null buffer, also for an empty block
        if (row.flags == 1)
        {
            // Stored inverted, never plainly.
            for (std::size_t i = 0; i < row.input.size(); ++i)
                ASSERT_EQ(stored[i], static_cast<std::uint8_t>(~row.input[i]));
        }
        if (row.flags == 2)
        {
            EXPECT_EQ(Decode(stored, row.input.size()), row.input); // read by the decoder directly
        }
        Bytes output(row.input.size() + 1);
        ASSERT_EQ(GCore::DecodeBlock(stored.data(), output.data(), header), 1);
        output.resize(row.input.size());
        EXPECT_EQ(output, row.input);
    }
}

TEST(Block, FlagsOutsideOneToThreeAreRefusedEvenWithIntactBytes)
{
    Bytes text = filestest::TextLike(100);
    for (std::uint32_t flags : { 0u, 4u, 7u, 0xFFFFFFFFu })
    {
        Bytes stored = text;
        Bytes output(text.size());
        GCore::BlockHeader header { static_cast<std::uint32_t>(text.size() + 12), flags,
            static_cast<std::uint32_t>(text.size()) };
        EXPECT_EQ(GCore::DecodeBlock(stored.data(), output.data(), header), 0) << flags;
        EXPECT_FALSE(GCore::IsValidBlockHeader(header));
    }
}

TEST(Block, HeadersThatPromiseMoreThanTheStoredBytesCanGiveAreInvalid)
{
    EXPECT_FALSE(GCore::IsValidBlockHeader({ 11, 1, 0 }));
    EXPECT_FALSE(GCore::IsValidBlockHeader({ 12 + 10, 1, 11 }));
    EXPECT_TRUE(GCore::IsValidBlockHeader({ 12 + 10, 1, 10 }));
    EXPECT_TRUE(GCore::IsValidBlockHeader({ 12 + 10, 2, 90 }));
    EXPECT_FALSE(GCore::IsValidBlockHeader({ 12 + 10, 3, 91 }));
    EXPECT_FALSE(GCore::IsValidBlockHeader({ 12, 2, 0xFFFFFFFFu }));
}

} // namespace
