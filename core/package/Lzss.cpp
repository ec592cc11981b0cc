#include "core/package/Lzss.h"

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
// Room the decoder's unchecked group path needs: a group reads at most 16
// packed bytes and writes at most 8 * 18, none of its copies reaching
// further.
constexpr std::size_t kFastInput = 16;
constexpr std::size_t kFastOutput = 8 * kMaxMatch;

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
