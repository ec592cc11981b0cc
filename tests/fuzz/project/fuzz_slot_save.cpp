// The data object's slot load on any file: the state word and block, the
// drama's variable chunk, the shop's slot chunk and the empty partners.

#include "FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Game& game = fuzz::TheGame();
    fuzz::WriteGameFile("slot00.sav", data, size);
    game.data->GameLoad(fuzz::kSlotPath);
    return 0;
}
