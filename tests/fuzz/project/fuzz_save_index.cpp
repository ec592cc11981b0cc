// The save screen's reading of index files: the input is slot 0's index;
// with an odd first byte it is also the record waiting beside the index, so
// the comparison with the slot save runs too.

#include "FuzzGame.h"
#include "engine/save/CSave.h"
#include "platform/FileIo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Game& game = fuzz::TheGame();
    fuzz::WriteGameFile(fuzz::kIndexName, data, size);
    const std::string pending = game.folder + "/" + fuzz::kIndexName + ".new";
    if (size > 0 && (data[0] & 1))
        fuzz::WriteGameFile(std::string(fuzz::kIndexName) + ".new", data, size);
    else
        tav::RemoveFile(pending);
    GTav::CGTavData::CSave screen(*game.data);
    screen.Open(GTav::CGTavData::CSave::kModeLoad);
    return 0;
}
