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

// The plain decoder every faster one must agree with: every byte goes
// through a 4096-byte ring. Its answer is what LzssDecode must give: 1 with
// the n bytes, or 0 when the stream ends first, with the bytes decoded
// until then.
struct Plain
{
    int done = 0;
    Bytes out;
};

Plain RingDecode(const Bytes& packed, std::size_t n)
{
    std::uint8_t ring[4096] = {};
    unsigned r = 4078;
    Plain plain;
    Bytes& out = plain.out;
    std::size_t i = 0;
    while (out.size() < n)
    {
        if (i >= packed.size())
            return plain;
        unsigned flags = packed[i++];
        for (int item = 0; item < 8 && out.size() < n; ++item, flags >>= 1)
        {
            if (flags & 1)
            {
                if (i >= packed.size())
                    return plain;
                out.push_back(ring[r++ & 4095] = packed[i++]);
                continue;
            }
            if (i + 1 >= packed.size())
                return plain;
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
    plain.done = 1;
    return plain;
}

// LzssDecode gives what the plain decoder gives: the same answer, and on
// failure the same bytes up to where the stream ended.
void ExpectSameAsPlain(const Bytes& packed, std::size_t n)
{
    const Plain expected = RingDecode(packed, n);
    Bytes output(n + 1);
    const int done = GCore::LzssDecode(output.data(), packed.data(), packed.size(), n);
    ASSERT_EQ(done, expected.done) << "packed " << packed.size() << " wanted " << n;
    output.resize(expected.out.size());
    ASSERT_EQ(output, expected.out) << "packed " << packed.size() << " wanted " << n;
}

// One item of a stream: a literal byte, or a reference by its distance back
// from the write position (1 to 4096) and its length (3 to 18).
struct Item
{
    std::size_t distance = 0; // 0: a literal
    std::size_t length = 1;
    std::uint8_t byte = 0;
};

Item Literal(std::uint8_t byte)
{
    return { 0, 1, byte };
}

Item Reference(std::size_t distance, std::size_t length)
{
    return { distance, length, 0 };
}

struct Stream
{
    Bytes packed;
    std::size_t size = 0; // the bytes it decodes to
};

// Items in groups of eight behind their flag bytes, as the encoder writes
// them; a reference's distance becomes the ring position it reads.
Stream Pack(const std::vector<Item>& items)
{
    Stream stream;
    std::size_t flagAt = 0;
    for (std::size_t k = 0; k < items.size(); ++k)
    {
        if (k % 8 == 0)
        {
            flagAt = stream.packed.size();
            stream.packed.push_back(0);
        }
        const Item& item = items[k];
        if (item.distance == 0)
        {
            stream.packed[flagAt] |= static_cast<std::uint8_t>(1u << (k % 8));
            stream.packed.push_back(item.byte);
        }
        else
        {
            const std::size_t position = (4078 + stream.size - item.distance) & 4095;
            stream.packed.push_back(static_cast<std::uint8_t>(position));
            stream.packed.push_back(static_cast<std::uint8_t>(((position >> 4) & 0xF0) | (item.length - 3)));
        }
        stream.size += item.length;
    }
    return stream;
}

// Items drawn at random (fixed seeds): literals with the given chance in
// 16, references near (1 to 20 bytes back) or far, of random length.
std::vector<Item> RandomItems(std::uint32_t seed, int count, unsigned literalsIn16, std::size_t farthest)
{
    std::uint32_t state = seed;
    auto next = [&state]
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    std::vector<Item> items;
    for (int k = 0; k < count; ++k)
    {
        if (next() % 16 < literalsIn16)
        {
            items.push_back(Literal(static_cast<std::uint8_t>(next())));
            continue;
        }
        const std::uint32_t pick = next();
        const std::size_t distance = pick % 4 == 0 ? 1 + pick / 4 % farthest : 1 + pick / 4 % 20;
        items.push_back(Reference(distance, 3 + next() % 16));
    }
    return items;
}

// Repeats a pattern of items until the stream decodes to at least 6000
// bytes: past the first 4096, and through the decoder's wide-copy path.
std::vector<Item> Repeat(const std::vector<Item>& pattern)
{
    std::vector<Item> items(8, Literal(0x5A));
    for (std::size_t k = 0; k < 8; ++k)
        items[k].byte = static_cast<std::uint8_t>(0x31 + k * 17);
    std::size_t size = 8;
    while (size < 6000)
    {
        for (const Item& item : pattern)
        {
            items.push_back(item);
            size += item.length;
        }
    }
    return items;
}

std::vector<Item> Runs(std::initializer_list<std::size_t> distances, std::initializer_list<std::size_t> lengths)
{
    std::vector<Item> items;
    for (std::size_t distance : distances)
        for (std::size_t length : lengths)
            items.push_back(Reference(distance, length));
    return items;
}

TEST(Lzss, EveryKindOfReferenceDecodesAsThePlainDecoder)
{
    struct Row
    {
        const char* name;
        std::vector<Item> items;
    };
    const Item a = Literal('a');
    const Item b = Literal('b');
    const Row rows[] = {
        // Groups of references only, so runs follow runs.
        { "runs of one period", Runs({ 4 }, { 18, 18, 17, 16, 9, 8, 7, 3 }) },
        { "runs changing period", Runs({ 4, 1, 2, 4, 2, 1, 1, 4 }, { 18, 5, 8, 11 }) },
        { "odd short periods", Runs({ 3, 5, 6, 7 }, { 3, 8, 13, 15, 16, 18 }) },
        { "near copies", Runs({ 8, 9, 12, 15, 16, 17, 18 }, { 3, 8, 9, 17, 18 }) },
        { "far copies", Runs({ 19, 300, 4000, 4095, 4096 }, { 3, 10, 18 }) },
        // Literals between references, each group mixing both.
        { "literal runs of every length",
            { a, Reference(4, 18), a, b, Reference(5, 18), a, b, a, Reference(1, 3), a, b, a, b, Reference(7, 17), a, b,
                a, b, a, Reference(2, 16), a, b, a, b, a, b, Reference(3, 18), a, b, a, b, a, b, a, Reference(4096, 18),
                a, b, a, b, a, b, a, b, Reference(9, 9) } },
        // A run, then literals, then a run of the same period: the second
        // takes its period from the bytes, not from the first run.
        { "runs around literals",
            { Reference(4, 18), Reference(4, 18), Reference(4, 18), Reference(4, 18), Reference(4, 18),
                Reference(4, 18), Reference(4, 18), Reference(4, 18), a, Reference(9, 9), Reference(9, 9),
                Reference(9, 9), Reference(9, 9), Reference(9, 9), Reference(9, 9), Reference(9, 9) } },
        { "literals around short periods",
            { a, Reference(1, 18), b, Reference(5, 18), a, Reference(6, 14), b, Reference(4, 7), a, Reference(8, 18), b,
                Reference(15, 18) } },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const Stream stream = Pack(Repeat(row.items));
        for (std::size_t n : { stream.size, stream.size - 1, stream.size - 150, std::size_t(4096), std::size_t(4100) })
            ExpectSameAsPlain(stream.packed, n);
    }
}

TEST(Lzss, MatchesAPlainRingDecoderOnEveryKindOfReference)
{
    // Mostly literals (photo-like), half and half, and references only
    // (text- and sprite-like); some references reach into the ring's
    // initial zeros.
    for (std::uint32_t seed = 1; seed <= 12; ++seed)
    {
        for (unsigned literalsIn16 : { 13u, 8u, 0u })
        {
            const Stream stream = Pack(RandomItems(seed * 31 + literalsIn16, 1200, literalsIn16, 4096));
            for (std::size_t n : { stream.size, stream.size - 7, stream.size / 2 + 1, std::size_t(1), std::size_t(0) })
                ExpectSameAsPlain(stream.packed, n);
        }
    }
}

TEST(Lzss, StreamsCutShortAreRefusedWithTheBytesBeforeTheCut)
{
    // Cuts at the first flag byte, inside the first 4096 bytes, after it,
    // and at every offset near the end (inside a literal, between the two
    // bytes of a reference, right after a flag byte).
    const Stream stream = Pack(RandomItems(5, 2000, 8, 4096));
    std::vector<std::size_t> cuts { 0, 1, 2, 300, 1000, stream.packed.size() / 2 };
    for (std::size_t back = 1; back <= 40; ++back)
        cuts.push_back(stream.packed.size() - back);
    for (std::size_t cut : cuts)
    {
        SCOPED_TRACE(cut);
        const Bytes shortened(stream.packed.begin(), stream.packed.begin() + static_cast<std::ptrdiff_t>(cut));
        ExpectSameAsPlain(shortened, stream.size);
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
            SCOPED_TRACE(testing::Message() << "distance " << distance << " length " << length);
            ExpectSameAsPlain(packed, n);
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
