// Blocks of package files: a 12-byte header (stored size, flags, unpacked
// size) followed by the stored bytes, which are bit-inverted (flag 1),
// LZSS-compressed (flag 2) or both (flag 3). LZSS here is the binary-tree
// scheme with a 4096-byte ring, matches of 3 to 18 bytes and a ring that
// starts filled with zero bytes; the write position starts at 4078.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace GCore
{

inline constexpr std::uint32_t kBlockHeaderSize = 12;
inline constexpr std::uint32_t kBlockInverted = 1;
inline constexpr std::uint32_t kBlockCompressed = 2;

struct BlockHeader
{
    std::uint32_t storedSize = 0; // 12 + number of stored bytes
    std::uint32_t flags = 0;
    std::uint32_t unpackedSize = 0;
};

// Reads or writes the three little-endian words.
BlockHeader ReadBlockHeader(const std::uint8_t* bytes);
void WriteBlockHeader(std::uint8_t* bytes, const BlockHeader& header);

// True when the header can describe a block at all: a stored size of at
// least 12, flags 1 to 3, and an unpacked size the stored bytes can hold
// (their number when stored plainly; what LZSS can expand them to at most
// otherwise). A reader allocates the unpacked size only after this test.
bool IsValidBlockHeader(const BlockHeader& header);

// Every byte becomes its bitwise complement.
void InvertBytes(std::uint8_t* bytes, std::size_t count);

// Decodes packed (packedSize bytes) until n bytes are written to output.
// 1 when done; 0 for null buffers or a stream that ends before n bytes.
// References into the ring before the first byte read the ring's zeros.
int LzssDecode(std::uint8_t* output, const std::uint8_t* packed, std::size_t packedSize, std::size_t n);

// Encodes n input bytes into output (capacity bytes). Answers the packed
// length when it is below the capacity, else 0; inputs of 16 bytes or
// fewer answer 0 at once.
std::size_t LzssEncode(std::uint8_t* output, std::size_t capacity, const std::uint8_t* input, std::size_t n);

// Decodes the stored bytes of a block (header.storedSize - 12 of them,
// inverted in place when flag 1 is set) into output (header.unpackedSize
// bytes). 1 when done; 0 for null stored bytes, flags outside 1 to 3 or a
// damaged block.
int DecodeBlock(std::uint8_t* stored, std::uint8_t* output, const BlockHeader& header);

// A block in memory: the 12-byte header followed by the stored bytes.
struct BlockBuffer
{
    std::unique_ptr<std::uint8_t[]> bytes;
    std::uint32_t size = 0; // header included

    BlockHeader Header() const { return ReadBlockHeader(bytes.get()); }
    const std::uint8_t* Stored() const { return bytes.get() + kBlockHeaderSize; }
};

// Modes of EncodeBlock and of the package writer.
inline constexpr int kModeStore = -1; // inverted, not compressed
inline constexpr int kModePackInvert = 0; // compressed, then inverted (flags 3)
inline constexpr int kModePack = 1; // compressed only (flags 2)

// Encodes size bytes into block. Data that does not shrink, and every
// input in kModeStore, is stored inverted (flags 1): a block is never
// stored plainly. 1 when done; 0 when the memory cannot be had or the
// input is 4 GiB or larger.
int EncodeBlock(std::size_t size, BlockBuffer& block, const std::uint8_t* bytes, int mode);

} // namespace GCore
