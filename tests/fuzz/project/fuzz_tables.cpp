// Button tables (BTNDEF) and catalog tables (CATALOG) on any file: the
// first byte chooses the table kind, the rest is the file.

#include "FuzzGame.h"
#include "engine/button/GButton.h"
#include "engine/catalog/Catalog.h"
#include "engine/facade/CGTavDrama.h"
#include "platform/Utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Game& game = fuzz::TheGame();
    static GTav::CGTavDrama* facade = GTav::CGTavDrama::Create(game.host.get());
    if (size == 0)
        return 0;
    fuzz::WriteGameFile("table.csv", data + 1, size - 1);
    const std::u16string path = tav::FromUtf8(game.folder + "/table.csv");
    if (data[0] & 1)
    {
        if (facade)
        {
            GTav::CGTavDrama::CCatalog catalog(facade);
            catalog.Load(path.c_str());
        }
    }
    else
    {
        CGButton buttons(game.host.get());
        buttons.Load(path.c_str());
        buttons.Select(10);
        buttons.HitTest();
        buttons.Draw();
    }
    return 0;
}
