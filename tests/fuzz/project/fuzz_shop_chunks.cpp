// The shop's slot and global chunks on any bytes: the first byte chooses
// the chunk, the rest is read as it.

#include "FuzzGame.h"
#include "engine/save/MemoryImage.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Game& game = fuzz::TheGame();
    if (size == 0)
        return 0;
    GTav::CMemoryReader reader(std::vector<std::uint8_t>(data + 1, data + size));
    reader.Open(nullptr);
    if (data[0] & 1)
        game.fun->GlobalLoad(&reader);
    else
        game.fun->GameLoad(&reader);
    reader.Close();
    return 0;
}
