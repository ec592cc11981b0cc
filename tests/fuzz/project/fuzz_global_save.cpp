// The data object's global load on any file: the drama's flag chunk and the
// shop's global chunk.

#include "FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Game& game = fuzz::TheGame();
    fuzz::WriteGameFile(fuzz::kGlobalName, data, size);
    game.data->GlobalLoad();
    return 0;
}
