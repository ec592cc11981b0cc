// The LZSS decoder on any stream, and encode-then-decode on any input.

#include "FuzzSupport.h"
#include "core/package/Lzss.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Setup();
    if (size < 2)
        return 0;
    // The first two bytes choose the wanted size; the rest is the stream.
    std::size_t wanted = (static_cast<std::size_t>(data[0]) | (static_cast<std::size_t>(data[1]) << 8)) * 4;
    std::vector<std::uint8_t> output(wanted ? wanted : 1);
    GCore::LzssDecode(output.data(), data + 2, size - 2, wanted);

    // Whatever the encoder packs must decode to the input again.
    std::vector<std::uint8_t> packed(size);
    std::size_t length = GCore::LzssEncode(packed.data(), packed.size(), data, size);
    if (length)
    {
        std::vector<std::uint8_t> back(size);
        if (!GCore::LzssDecode(back.data(), packed.data(), length, size) || std::memcmp(back.data(), data, size) != 0)
            __builtin_trap();
    }

    // And a block decodes whatever its header claims, or refuses it.
    if (size >= 12)
    {
        GCore::BlockHeader header = GCore::ReadBlockHeader(data);
        header.storedSize = static_cast<std::uint32_t>(size);
        if (GCore::IsValidBlockHeader(header))
        {
            std::vector<std::uint8_t> stored(data + 12, data + size);
            stored.reserve(1);
            std::vector<std::uint8_t> block(header.unpackedSize ? header.unpackedSize : 1);
            GCore::DecodeBlock(stored.data(), block.data(), header);
        }
    }
    return 0;
}
