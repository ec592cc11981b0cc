// The LZSS decoder as it was before literal runs and references were
// copied without branches (wide copies for runs and far references, one
// byte at a time otherwise), kept to measure the present one against.
#include "PreviousDecoder.h"

#include <cstring>

namespace filesbench
{

namespace
{

constexpr int kRing = 4096;
constexpr int kMaxMatch = 18;
constexpr int kStart = kRing - kMaxMatch; // 4078, the first write position
// Room the decoder's unchecked group path needs: a group reads at most 16
// packed bytes and writes at most 8 * 18, none of its copies reaching
// further.
constexpr std::size_t kFastInput = 16;
constexpr std::size_t kFastOutput = 8 * kMaxMatch;

// k % d for the short periods 3, 5, 6 and 7 (the others are copied wide).
struct Phases
{
    std::uint8_t of[8][kMaxMatch];
    constexpr Phases()
        : of {}
    {
        for (int d = 1; d < 8; ++d)
            for (int k = 0; k < kMaxMatch; ++k)
                of[d][k] = static_cast<std::uint8_t>(k % d);
    }
};
constexpr Phases kPhases;

// A reference 8 to 17 bytes back, copied 8 bytes at a time in order
// (each step reads only bytes already written). The last step ends exactly
// at the reference's end, so a following reference reads bytes of a single
// earlier store. Writes max(8, length) bytes.
inline void CopyFar(std::uint8_t* target, std::size_t distance, std::size_t length)
{
    std::memcpy(target, target - distance, 8);
    if (length > 8)
    {
        std::memcpy(target + 8, target + 8 - distance, 8);
        std::memcpy(target + length - 8, target + length - 8 - distance, 8);
    }
}

// A run with a period of 1, 2 or 4 bytes (a repeated byte, pair or 32-bit
// pixel): the period is spread over a word and stored 8 bytes at a time,
// the last store ending at the run's end. Writes max(8, length) bytes.
inline void CopyRun(std::uint8_t* target, std::size_t distance, std::size_t length)
{
    std::uint64_t word;
    if (distance == 4)
    {
        std::uint32_t period;
        std::memcpy(&period, target - 4, 4);
        word = period * 0x0000000100000001ull;
    }
    else if (distance == 2)
    {
        std::uint16_t period;
        std::memcpy(&period, target - 2, 2);
        word = period * 0x0001000100010001ull;
    }
    else
        word = target[-1] * 0x0101010101010101ull;
    std::memcpy(target, &word, 8);
    if (length > 8)
    {
        std::memcpy(target + 8, &word, 8);
        // The word seen from a later start: rotated by that start's phase
        // (little-endian, so the first byte is the lowest).
        const std::size_t start = length - 8;
        const unsigned shift = static_cast<unsigned>(start & (distance - 1)) * 8;
        const std::uint64_t rotated = shift ? (word >> shift) | (word << (64 - shift)) : word;
        std::memcpy(target + start, &rotated, 8);
    }
}

// One reference whose source lies (partly) before the first output byte:
// those bytes come from the ring's initial zeros.
void CopyFromStart(std::uint8_t* output, std::size_t at, std::size_t distance, std::size_t length)
{
    for (std::size_t k = 0; k < length; ++k)
    {
        std::size_t position = at + k;
        output[position] = position >= distance ? output[position - distance] : 0;
    }
}

} // namespace

int PreviousLzssDecode(std::uint8_t* output, const std::uint8_t* packed, std::size_t packedSize, std::size_t n)
{
    if (!output || !packed)
        return 0;
    std::size_t out = 0;
    std::size_t in = 0;
    while (out < n)
    {
        if (in >= packedSize)
            return 0;
        unsigned flags = packed[in++];
        if (packedSize - in >= kFastInput && n - out >= kFastOutput)
        {
            // A whole group fits in what is left on both sides: no checks
            // per item, and copies may run up to 8 bytes wide past a
            // literal or a reference (the bytes are written again later).
            if (flags == 0xFF)
            {
                std::memcpy(output + out, packed + in, 8);
                out += 8;
                in += 8;
                continue;
            }
            for (int item = 0; item < 8; ++item, flags >>= 1)
            {
                if (flags & 1)
                {
                    output[out++] = packed[in++];
                    continue;
                }
                const unsigned low = packed[in];
                const unsigned high = packed[in + 1];
                in += 2;
                const std::size_t position = low | ((high & 0xF0u) << 4);
                const std::size_t length = (high & 0x0Fu) + 3;
                // 1 to 4096: a reference to the write position itself reads
                // the byte written 4096 bytes before.
                const std::size_t distance = ((kStart + out - position - 1) & (kRing - 1)) + 1;
                std::uint8_t* target = output + out;
                if (distance > out)
                    CopyFromStart(output, out, distance, length);
                else if (distance >= kMaxMatch)
                {
                    // Source and target do not overlap: one 18-byte copy.
                    std::memcpy(target, target - distance, 16);
                    std::memcpy(target + 16, target + 16 - distance, 2);
                }
                else if (distance >= 8)
                    CopyFar(target, distance, length);
                else if (distance == 4 || distance == 2 || distance == 1)
                    CopyRun(target, distance, length);
                else
                {
                    const std::uint8_t* source = target - distance;
                    const std::uint8_t* phase = kPhases.of[distance];
                    for (std::size_t k = 0; k < length; ++k)
                        target[k] = source[phase[k]];
                }
                out += length;
            }
            continue;
        }
        for (int item = 0; item < 8 && out < n; ++item, flags >>= 1)
        {
            if (flags & 1)
            {
                if (in >= packedSize)
                    return 0;
                output[out++] = packed[in++];
                continue;
            }
            if (packedSize - in < 2)
                return 0;
            unsigned low = packed[in];
            unsigned high = packed[in + 1];
            in += 2;
            std::size_t position = low | ((high & 0xF0u) << 4);
            std::size_t length = (high & 0x0Fu) + 3;
            if (length > n - out)
                length = n - out;
            std::size_t distance = (kStart + out - position) & (kRing - 1);
            if (distance == 0)
                distance = kRing;
            CopyFromStart(output, out, distance, length);
            out += length;
        }
    }
    return 1;
}

} // namespace filesbench
