// The LZSS decoder as it landed before the present one (commit 8cf5762b,
// "the group of references unrolled"): every group decoded behind a zeroed
// 4 KB prefix for the first 4096 bytes, literal runs copied as 8-byte
// blocks, references as three branch-free chunks. Kept verbatim to measure
// the present decoder against.
#include "PreviousDecoder.h"

#include <bit>
#include <cstring>

namespace filesbench
{

namespace
{

constexpr int kRing = 4096; // N
constexpr int kMaxMatch = 18; // F
constexpr int kStart = kRing - kMaxMatch; // 4078, the first write position
// Room the decoder's unchecked group path needs. A group reads at most 16
// packed bytes, and a run of literals is read 8 bytes wide (also the empty
// run at the group's end). It writes at most 8 * 18 bytes; every copy runs
// at most 24 bytes past the start of its reference, which starts at most
// 7 * 18 bytes in, and the last literal run's copy at most 8 past the end.
constexpr std::size_t kFastInput = 16 + 8;
constexpr std::size_t kFastOutput = 8 * kMaxMatch + 8;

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

// One reference of a group without literals (text and sprites), by its
// distance: far sources do not overlap the target and take one 18-byte
// copy; runs keep their period in the tail.
[[gnu::always_inline]] inline void CopyReference(
    std::uint8_t* base, std::size_t& out, unsigned low, unsigned high, Tail& tail)
{
    const std::size_t length = (high & 0x0Fu) + 3;
    const std::size_t distance = DistanceOf(out, low, high);
    std::uint8_t* target = base + out;
    out += length;
    if (distance >= 16)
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
}

void DecodeReferenceGroup(std::uint8_t* base, std::size_t& out, const std::uint8_t* items, Tail& tail)
{
    // Unrolled: about 8% faster on text and sprites than the loop.
#pragma GCC unroll 8
    for (int item = 0; item < 16; item += 2)
        CopyReference(base, out, items[item], items[item + 1], tail);
}

// A group with literals, decoded as literal runs, each copied as one 8-byte
// block, between references: the only branch is the loop's.
void DecodeMixedGroup(unsigned flags, std::uint8_t* base, std::size_t& out, const std::uint8_t* packed, std::size_t& in)
{
    unsigned rest = (~flags & 0xFFu) | 0x100u; // set bits: the references, then the group's end
    for (;;)
    {
        const auto run = static_cast<unsigned>(std::countr_zero(rest));
        std::memcpy(base + out, packed + in, 8);
        in += run;
        out += run;
        rest >>= run;
        if (rest == 1)
            return;
        rest >>= 1;
        const unsigned low = packed[in];
        const unsigned high = packed[in + 1];
        in += 2;
        const std::size_t length = (high & 0x0Fu) + 3;
        CopyChunks(base + out, DistanceOf(out, low, high));
        out += length;
    }
}

struct Cursor
{
    std::size_t in = 0;
    std::size_t out = 0;
};

// Decodes whole groups into base until at.out reaches stop or the stream
// ends (false). Every reference reads base[out - distance], so the 4096
// bytes before base must be readable: the output itself or the ring's
// initial zeros. Groups with room on both sides copy wide and unchecked;
// the others go item by item.
bool DecodeGroups(
    std::uint8_t* base, Cursor& at, std::size_t stop, std::size_t n, const std::uint8_t* packed, std::size_t packedSize)
{
    std::size_t in = at.in;
    std::size_t out = at.out;
    Tail tail;
    bool whole = true;
    while (whole && out < stop)
    {
        if (in >= packedSize)
        {
            whole = false;
            break;
        }
        unsigned flags = packed[in++];
        if (packedSize - in >= kFastInput && n - out >= kFastOutput)
        {
            if (flags == 0)
            {
                DecodeReferenceGroup(base, out, packed + in, tail);
                in += 16;
            }
            else
            {
                DecodeMixedGroup(flags, base, out, packed, in);
                tail.period = 0;
            }
            continue;
        }
        // Once a margin is short it stays short: no wide group, and so no
        // use of the tail, follows.
        for (int item = 0; item < 8 && out < n; ++item, flags >>= 1)
        {
            if (flags & 1)
            {
                if (in >= packedSize)
                {
                    whole = false;
                    break;
                }
                base[out++] = packed[in++];
                continue;
            }
            if (packedSize - in < 2)
            {
                whole = false;
                break;
            }
            const std::size_t distance = DistanceOf(out, packed[in], packed[in + 1]);
            std::size_t length = (packed[in + 1] & 0x0Fu) + 3u;
            in += 2;
            if (length > n - out)
                length = n - out;
            std::uint8_t* target = base + out;
            const std::uint8_t* source = target - distance;
            for (std::size_t k = 0; k < length; ++k)
                target[k] = source[k];
            out += length;
        }
    }
    at = { in, out };
    return whole;
}

} // namespace

int PreviousLzssDecode(std::uint8_t* output, const std::uint8_t* packed, std::size_t packedSize, std::size_t n)
{
    if (!output || !packed)
        return 0;
    // The first 4096 bytes are decoded behind 4096 zero bytes, the ring's
    // initial fill, so no reference needs a test for reaching before the
    // output; from there on the output itself is the window.
    Cursor at;
    {
        std::uint8_t head[kRing + kRing + kFastOutput];
        std::memset(head, 0, kRing);
        const bool whole = DecodeGroups(head + kRing, at, n < kRing ? n : kRing, n, packed, packedSize);
        std::memcpy(output, head + kRing, at.out);
        if (!whole)
            return 0;
    }
    return DecodeGroups(output, at, n, n, packed, packedSize) ? 1 : 0;
}

} // namespace filesbench
