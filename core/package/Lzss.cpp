#include "core/package/Lzss.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace GCore
{

namespace
{

constexpr int kRing = 4096; // N
constexpr int kMaxMatch = 18; // F
constexpr int kThreshold = 2; // longest match still sent as literals
constexpr int kEmpty = kRing; // an empty tree link
constexpr int kStart = kRing - kMaxMatch; // 4078, the first write position
// Room the decoder's unchecked group path needs. A group reads at most 16
// packed bytes, and a run of literals is read 8 bytes wide (also the empty
// run at the group's end). It writes at most 8 * 18 bytes; every copy runs
// at most 24 bytes past the start of its reference, which starts at most
// 7 * 18 bytes in, and the last literal run's copy at most 8 past the end.
constexpr std::size_t kFastInput = 16 + 8;
constexpr std::size_t kFastOutput = 8 * kMaxMatch + 8;

std::uint32_t ReadWord(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8)
        | (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void WriteWord(std::uint8_t* bytes, std::uint32_t value)
{
    bytes[0] = static_cast<std::uint8_t>(value);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
    bytes[2] = static_cast<std::uint8_t>(value >> 16);
    bytes[3] = static_cast<std::uint8_t>(value >> 24);
}

// The binary search trees over the ring: one tree per first byte, holding
// every string of the ring that can still be matched.
struct Encoder
{
    std::uint8_t text[kRing + kMaxMatch - 1]; // ring plus 17 mirror bytes
    int left[kRing + 1];
    int right[kRing + 257]; // the last 256 are the roots
    int parent[kRing + 1];
    int matchPosition = 0;
    int matchLength = 0;

    void Init()
    {
        std::memset(text, 0, sizeof text);
        for (int& link : left)
            link = kEmpty;
        for (int& link : right)
            link = kEmpty;
        for (int& link : parent)
            link = kEmpty;
    }

    // Inserts the string at r and finds the longest match for it; a full
    // match replaces the old node, which leaves the tree.
    void Insert(int r)
    {
        const std::uint8_t* key = &text[r];
        int p = kRing + 1 + key[0];
        int cmp = 1;
        right[r] = left[r] = kEmpty;
        matchLength = 0;
        for (;;)
        {
            if (cmp >= 0)
            {
                if (right[p] != kEmpty)
                    p = right[p];
                else
                {
                    right[p] = r;
                    parent[r] = p;
                    return;
                }
            }
            else
            {
                if (left[p] != kEmpty)
                    p = left[p];
                else
                {
                    left[p] = r;
                    parent[r] = p;
                    return;
                }
            }
            int i = 1;
            for (; i < kMaxMatch; ++i)
            {
                cmp = key[i] - text[p + i];
                if (cmp != 0)
                    break;
            }
            if (i > matchLength)
            {
                matchPosition = p;
                matchLength = i;
                if (matchLength >= kMaxMatch)
                    break;
            }
        }
        parent[r] = parent[p];
        left[r] = left[p];
        right[r] = right[p];
        parent[left[p]] = r;
        parent[right[p]] = r;
        if (right[parent[p]] == p)
            right[parent[p]] = r;
        else
            left[parent[p]] = r;
        parent[p] = kEmpty;
    }

    void Delete(int p)
    {
        if (parent[p] == kEmpty)
            return;
        int q;
        if (right[p] == kEmpty)
            q = left[p];
        else if (left[p] == kEmpty)
            q = right[p];
        else
        {
            q = left[p];
            if (right[q] != kEmpty)
            {
                do
                    q = right[q];
                while (right[q] != kEmpty);
                right[parent[q]] = left[q];
                parent[left[q]] = parent[q];
                left[q] = left[p];
                parent[left[p]] = q;
            }
            right[q] = right[p];
            parent[right[p]] = q;
        }
        parent[q] = parent[p];
        if (right[parent[p]] == p)
            right[parent[p]] = q;
        else
            left[parent[p]] = q;
        parent[p] = kEmpty;
    }
};

// The decoder's words hold their first byte lowest.
static_assert(std::endian::native == std::endian::little);

std::uint64_t Load64(const std::uint8_t* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

void Store64(std::uint8_t* bytes, std::uint64_t word)
{
    std::memcpy(bytes, &word, 8);
}

// A reference whose source lies d bytes back repeats a period of d bytes
// when d is below 8. Its 8-byte chunks are the word before the target,
// shifted so the period sits in the low bytes, and multiplied by a 1 in
// every d-th byte (a product without carries: the copies do not overlap).
// Chunks are stored every step bytes, the largest multiple of d within 8,
// all from the same source word. From 8 bytes back on a chunk is a plain
// 8-byte copy, each from 8 bytes further on (each reads only bytes already
// written). Row 8 serves every distance from 8 on.
struct ChunkPlan
{
    std::uint64_t times;
    std::uint8_t shift;
    std::uint8_t step;
    std::uint8_t advance; // how much further each chunk's source lies
};

struct ChunkPlans
{
    ChunkPlan of[9];
    constexpr ChunkPlans()
        : of {}
    {
        for (int d = 1; d < 8; ++d)
        {
            std::uint64_t times = 0;
            for (int k = 0; k < 8; k += d)
                times |= std::uint64_t { 1 } << (8 * k);
            of[d] = { times, static_cast<std::uint8_t>(64 - 8 * d), static_cast<std::uint8_t>(8 / d * d), 0 };
        }
        of[8] = { 1, 0, 8, 8 };
    }
};
constexpr ChunkPlans kChunkPlans;

// 1 to 4096 bytes back from out: a reference to the write position itself
// reads the byte written 4096 bytes before.
inline std::size_t DistanceOf(std::size_t out, unsigned low, unsigned high)
{
    const std::size_t position = low | ((high & 0xF0u) << 4);
    return ((kStart + out - position - 1) & (kRing - 1)) + 1;
}

// Any reference as three chunks, with no branch on the distance or the
// length: photo-like data mixes near and far references at random. Three
// chunks reach 2 * step + 8 bytes, at least 18 (step 5 for 5 bytes back).
// Writes at most 24 bytes.
[[gnu::always_inline]] inline void CopyChunks(std::uint8_t* target, std::size_t distance)
{
    const ChunkPlan& plan = kChunkPlans.of[distance < 8 ? distance : 8];
    const std::uint8_t* source = target - (distance < 8 ? 8 : distance);
    const std::size_t step = plan.step;
    const std::size_t advance = plan.advance;
    Store64(target, (Load64(source) >> plan.shift) * plan.times);
    Store64(target + step, (Load64(source + advance) >> plan.shift) * plan.times);
    Store64(target + 2 * step, (Load64(source + 2 * advance) >> plan.shift) * plan.times);
}

// The last 8 bytes written, kept in a register when they repeat with a
// period of 1, 2 or 4 bytes (a run of one byte, pair or 32-bit pixel): the
// next run with the same period takes its word from here instead of
// reading bytes just stored, which would wait for the store each time.
// period 0: not known.
struct Tail
{
    std::uint64_t word = 0;
    std::size_t period = 0;
};

// The period of a run 1, 2 or 4 bytes back, spread over a word.
inline std::uint64_t RunWord(const std::uint8_t* target, std::size_t distance)
{
    if (distance == 4)
    {
        std::uint32_t period;
        std::memcpy(&period, target - 4, 4);
        return period * 0x0000000100000001ull;
    }
    if (distance == 2)
    {
        std::uint16_t period;
        std::memcpy(&period, target - 2, 2);
        return period * 0x0001000100010001ull;
    }
    return target[-1] * 0x0101010101010101ull;
}

// A run of a 1-, 2- or 4-byte period, stored 8 bytes at a time; the last
// store ends at the run's end (when it is 8 bytes or longer) with the word
// seen from that start, rotated by its phase (little-endian: the first
// byte is the lowest). Writes at most 16 bytes.
[[gnu::always_inline]] inline void StoreRun(
    std::uint8_t* target, std::size_t distance, std::size_t length, std::uint64_t word, Tail& tail)
{
    Store64(target, word);
    Store64(target + 8, word);
    const std::size_t start = length > 8 ? length - 8 : 0;
    const std::uint64_t last = std::rotr(word, static_cast<int>((start & (distance - 1)) * 8));
    Store64(target + start, last);
    tail.word = last;
    tail.period = length >= 8 ? distance : 0;
}

// Bytes a reference reads before the first output byte are the ring's
// initial zeros. A reference is copied wide only when it lies wholly in the
// output and at least 8 bytes are behind it (a near copy reads the 8 bytes
// before its target).
inline bool ReachesBeforeStart(std::size_t out, std::size_t distance)
{
    return distance > out || out < 8;
}

// A reference that reads zeros before the first byte (silence in a sound
// starts that way), then the output byte by byte. Writes exactly length
// bytes.
void CopyFromStart(std::uint8_t* output, std::size_t at, std::size_t distance, std::size_t length)
{
    const std::size_t zeros = distance > at ? std::min(length, distance - at) : 0;
    std::memset(output + at, 0, zeros);
    for (std::size_t k = zeros; k < length; ++k)
        output[at + k] = output[at + k - distance];
}

// One reference of a group without literals (text and sprites), by its
// distance: far sources do not overlap the target and take one 18-byte
// copy; runs keep their period in the tail. nearStart: the output's first
// 4096 bytes, where a reference may reach before the first byte.
template <bool nearStart>
[[gnu::always_inline]] inline void CopyReference(
    std::uint8_t* base, std::size_t& out, unsigned low, unsigned high, Tail& tail)
{
    const std::size_t length = (high & 0x0Fu) + 3;
    const std::size_t distance = DistanceOf(out, low, high);
    std::uint8_t* target = base + out;
    if (nearStart && ReachesBeforeStart(out, distance))
    {
        CopyFromStart(base, out, distance, length);
        tail.period = 0;
    }
    else if (distance >= 16)
    {
        std::memcpy(target, target - distance, 16);
        std::memcpy(target + 16, target + 16 - distance, 2);
        tail.period = 0;
    }
    else if (distance == tail.period)
        StoreRun(target, distance, length, tail.word, tail);
    else if (distance == 4 || distance == 2 || distance == 1)
        StoreRun(target, distance, length, RunWord(target, distance), tail);
    else
    {
        CopyChunks(target, distance);
        tail.period = 0;
    }
    out += length;
}

template <bool nearStart>
void DecodeReferenceGroup(std::uint8_t* base, std::size_t& out, const std::uint8_t* items, Tail& tail)
{
    // Unrolled: about 8% faster on text and sprites than the loop.
#pragma GCC unroll 8
    for (int item = 0; item < 16; item += 2)
        CopyReference<nearStart>(base, out, items[item], items[item + 1], tail);
}

// A group with literals, decoded as literal runs, each copied as one 8-byte
// block, between references. Answers how many references lay under 16
// bytes back. nearMix: near and far references mix (photo-like data), so
// every reference is copied as chunks without a branch on its distance;
// otherwise (text, packed pictures) far ones take one plain 18-byte copy.
template <bool nearStart, bool nearMix>
unsigned DecodeMixedGroup(
    unsigned flags, std::uint8_t* base, std::size_t& out, const std::uint8_t* packed, std::size_t& in)
{
    unsigned rest = (~flags & 0xFFu) | 0x100u; // set bits: the references, then the group's end
    unsigned near = 0;
    for (;;)
    {
        const auto run = static_cast<unsigned>(std::countr_zero(rest));
        std::memcpy(base + out, packed + in, 8);
        in += run;
        out += run;
        rest >>= run;
        if (rest == 1)
            return near;
        rest >>= 1;
        const unsigned low = packed[in];
        const unsigned high = packed[in + 1];
        in += 2;
        const std::size_t length = (high & 0x0Fu) + 3;
        const std::size_t distance = DistanceOf(out, low, high);
        std::uint8_t* target = base + out;
        near += distance < 16 ? 1 : 0;
        if (nearStart && ReachesBeforeStart(out, distance))
            CopyFromStart(base, out, distance, length);
        else if (!nearMix && distance >= 16)
        {
            std::memcpy(target, target - distance, 16);
            std::memcpy(target + 16, target + 16 - distance, 2);
        }
        else
            CopyChunks(target, distance);
        out += length;
    }
}

// How often the last groups' references lay near: a running average of
// near references per group, times 32. From one near reference in two
// groups on, a branch on the distance would often go wrong.
struct NearShare
{
    unsigned score = 0;

    bool IsMixed() const { return score >= 16; }
    void Add(unsigned near) { score = (score * 7 + near * 32) / 8; }
};

struct Cursor
{
    std::size_t in = 0;
    std::size_t out = 0;
};

// Decodes whole groups wide and unchecked into output while both sides
// have room for a group and at.out is below stop. nearStart: stop is at
// most 4096, and references may reach before the first byte; from 4096 on
// every reference lies in the output.
template <bool nearStart>
void DecodeWideGroups(
    std::uint8_t* base, Cursor& at, std::size_t stop, std::size_t n, const std::uint8_t* packed, std::size_t packedSize)
{
    std::size_t in = at.in;
    std::size_t out = at.out;
    Tail tail;
    NearShare share;
    while (out < stop && packedSize - in > kFastInput && n - out >= kFastOutput)
    {
        const unsigned flags = packed[in++];
        if (flags == 0xFF)
        {
            std::memcpy(base + out, packed + in, 8);
            out += 8;
            in += 8;
            tail.period = 0;
        }
        else if (flags == 0)
        {
            DecodeReferenceGroup<nearStart>(base, out, packed + in, tail);
            in += 16;
        }
        else
        {
            share.Add(share.IsMixed() ? DecodeMixedGroup<nearStart, true>(flags, base, out, packed, in)
                                      : DecodeMixedGroup<nearStart, false>(flags, base, out, packed, in));
            tail.period = 0;
        }
    }
    at = { in, out };
}

// Decodes the rest item by item, every item checked: the whole of a small
// file, and the last groups of a larger one. False when the stream ends
// before n bytes.
[[gnu::noinline]] bool DecodeItems(
    std::uint8_t* base, Cursor at, std::size_t n, const std::uint8_t* packed, std::size_t packedSize)
{
    std::size_t in = at.in;
    std::size_t out = at.out;
    while (out < n)
    {
        if (in >= packedSize)
            return false;
        unsigned flags = packed[in++] | 0x100u; // the set bit above the items ends the group
        for (; flags != 1 && out < n; flags >>= 1)
        {
            if (flags & 1)
            {
                if (in >= packedSize)
                    return false;
                base[out++] = packed[in++];
                continue;
            }
            if (packedSize - in < 2)
                return false;
            const std::size_t distance = DistanceOf(out, packed[in], packed[in + 1]);
            const std::size_t length = std::min<std::size_t>((packed[in + 1] & 0x0Fu) + 3u, n - out);
            in += 2;
            if (distance > out)
                CopyFromStart(base, out, distance, length);
            else
            {
                std::uint8_t* target = base + out;
                const std::uint8_t* source = target - distance;
                for (std::size_t k = 0; k < length; ++k)
                    target[k] = source[k];
            }
            out += length;
        }
    }
    return true;
}

} // namespace

BlockHeader ReadBlockHeader(const std::uint8_t* bytes)
{
    return { ReadWord(bytes), ReadWord(bytes + 4), ReadWord(bytes + 8) };
}

void WriteBlockHeader(std::uint8_t* bytes, const BlockHeader& header)
{
    WriteWord(bytes, header.storedSize);
    WriteWord(bytes + 4, header.flags);
    WriteWord(bytes + 8, header.unpackedSize);
}

bool IsValidBlockHeader(const BlockHeader& header)
{
    if (header.storedSize < kBlockHeaderSize || header.flags < 1 || header.flags > 3)
        return false;
    std::uint64_t stored = header.storedSize - kBlockHeaderSize;
    if (header.flags & kBlockCompressed)
    {
        // A group of one flag byte and eight 2-byte references gives at
        // most 144 bytes: never more than 9 bytes per packed byte.
        return header.unpackedSize <= stored * 9;
    }
    return header.unpackedSize <= stored;
}

void InvertBytes(std::uint8_t* bytes, std::size_t count)
{
    if (!bytes)
        return;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8)
    {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        word = ~word;
        std::memcpy(bytes + i, &word, 8);
    }
    for (; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(~bytes[i]);
}

int LzssDecode(std::uint8_t* output, const std::uint8_t* packed, std::size_t packedSize, std::size_t n)
{
    if (!output || !packed)
        return 0;
    // In the first 4096 bytes every reference is checked for reaching
    // before the output (into the ring's initial zeros); from there on the
    // output itself is the window. The game's small files are a few hundred
    // bytes: a ring or a zeroed prefix would cost more than decoding them.
    Cursor at;
    DecodeWideGroups<true>(output, at, n < kRing ? n : kRing, n, packed, packedSize);
    DecodeWideGroups<false>(output, at, n, n, packed, packedSize);
    return DecodeItems(output, at, n, packed, packedSize) ? 1 : 0;
}

std::size_t LzssEncode(std::uint8_t* output, std::size_t capacity, const std::uint8_t* input, std::size_t n)
{
    if (n <= 16 || !output || !input)
        return 0;
    std::unique_ptr<Encoder> encoder(new (std::nothrow) Encoder);
    if (!encoder)
        return 0;
    Encoder& e = *encoder;
    e.Init();

    std::size_t read = 0;
    int s = 0;
    int r = kStart;
    int length = 0;
    while (length < kMaxMatch && read < n)
        e.text[r + length++] = input[read++];
    for (int i = 1; i <= kMaxMatch; ++i)
        e.Insert(r - i);
    e.Insert(r);

    std::uint8_t group[1 + 8 * 2] = { 0 };
    std::size_t groupSize = 1;
    unsigned mask = 1;
    std::size_t written = 0;
    do
    {
        if (e.matchLength > length)
            e.matchLength = length;
        if (e.matchLength <= kThreshold)
        {
            e.matchLength = 1;
            group[0] |= static_cast<std::uint8_t>(mask);
            group[groupSize++] = e.text[r];
        }
        else
        {
            group[groupSize++] = static_cast<std::uint8_t>(e.matchPosition);
            group[groupSize++]
                = static_cast<std::uint8_t>(((e.matchPosition >> 4) & 0xF0) | (e.matchLength - (kThreshold + 1)));
        }
        mask <<= 1;
        if (mask == 0x100)
        {
            if (written + groupSize >= capacity)
                return 0;
            std::memcpy(output + written, group, groupSize);
            written += groupSize;
            group[0] = 0;
            groupSize = 1;
            mask = 1;
        }
        int last = e.matchLength;
        int i = 0;
        for (; i < last && read < n; ++i)
        {
            std::uint8_t c = input[read++];
            e.Delete(s);
            e.text[s] = c;
            if (s < kMaxMatch - 1)
                e.text[s + kRing] = c;
            s = (s + 1) & (kRing - 1);
            r = (r + 1) & (kRing - 1);
            e.Insert(r);
        }
        for (; i < last; ++i)
        {
            e.Delete(s);
            s = (s + 1) & (kRing - 1);
            r = (r + 1) & (kRing - 1);
            if (--length)
                e.Insert(r);
        }
    } while (length > 0);

    if (groupSize > 1)
    {
        if (written + groupSize >= capacity)
            return 0;
        std::memcpy(output + written, group, groupSize);
        written += groupSize;
    }
    return written < capacity ? written : 0;
}

int DecodeBlock(std::uint8_t* stored, std::uint8_t* output, const BlockHeader& header)
{
    if (!stored || header.flags < 1 || header.flags > 3 || header.storedSize < kBlockHeaderSize)
        return 0;
    std::size_t storedBytes = header.storedSize - kBlockHeaderSize;
    if (header.flags & kBlockInverted)
        InvertBytes(stored, storedBytes);
    if (header.flags & kBlockCompressed)
    {
        if (header.unpackedSize == 0)
            return 1;
        return LzssDecode(output, stored, storedBytes, header.unpackedSize);
    }
    if (header.unpackedSize > storedBytes || (header.unpackedSize && !output))
        return 0;
    if (output != stored && header.unpackedSize)
        std::memmove(output, stored, header.unpackedSize);
    return 1;
}

int EncodeBlock(std::size_t size, BlockBuffer& block, const std::uint8_t* bytes, int mode)
{
    block.bytes.reset();
    block.size = 0;
    if (size > 0xFFFFFFFFu - kBlockHeaderSize || (size && !bytes))
        return 0;
    block.bytes.reset(new (std::nothrow) std::uint8_t[size + kBlockHeaderSize]);
    if (!block.bytes)
        return 0;
    std::uint8_t* stored = block.bytes.get() + kBlockHeaderSize;
    const auto unpacked = static_cast<std::uint32_t>(size);
    if (mode != kModeStore)
    {
        std::size_t packedLength = LzssEncode(stored, size, bytes, size);
        if (packedLength != 0)
        {
            std::uint32_t flags = mode == kModePackInvert ? kBlockInverted | kBlockCompressed : kBlockCompressed;
            if (flags & kBlockInverted)
                InvertBytes(stored, packedLength);
            block.size = static_cast<std::uint32_t>(packedLength + kBlockHeaderSize);
            WriteBlockHeader(block.bytes.get(), { block.size, flags, unpacked });
            return 1;
        }
    }
    if (size)
        std::memcpy(stored, bytes, size);
    InvertBytes(stored, size);
    block.size = static_cast<std::uint32_t>(size + kBlockHeaderSize);
    WriteBlockHeader(block.bytes.get(), { block.size, kBlockInverted, unpacked });
    return 1;
}

} // namespace GCore
