/*
 * Builds the one game object set that the save and table fuzzers share, and writes single files
 * into its folder. TheGame makes it on the first call and keeps it for the whole process. That
 * first call binds the debug services, makes a per-process folder, and writes a configuration
 * there. It then wires the objects in a fixed order: host, drama, data, shop, and finally the
 * partner links and state. WriteGameFile drops fuzz bytes into that same folder, so the loaders
 * find them under the configured names.
 */
#include "FuzzGame.h"

#include "FuzzSupport.h"
#include "platform/FileIo.h"
#include "platform/Utf16.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fuzz
{

namespace
{

// The counts passed to SetNames below, 4 and 5, are these arrays' lengths, including their null
// entries.
const char16_t* const kFlagNames[] = { u"Seen", u"Cleared", nullptr, u"Gallery" };
const char16_t* const kVariableNames[] = { u"Route", u"Met", nullptr, u"Turn", u"Love" };

} // namespace

Game& TheGame()
{
    // The lambda runs once, on the first call; every later call returns the same Game, which is
    // never deleted.
    static Game* game = []
    {
        Setup();
        auto* made = new Game;
        const char* tmp = std::getenv("TMPDIR");
        // With TMPDIR unset or empty and pid 1234, this gives "/tmp/fuzz-game-1234", so concurrent
        // fuzzing processes never share files.
        made->folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz-game-" + std::to_string(::getpid());
        tav::MakeDirectories(made->folder);
        // Slot 0 formats the patterns to slot00.sav and slot00.idx, matching kSlotPath and
        // kIndexName in the header.
        std::ofstream(made->folder + "/tav.ini") << "[Tav]\nSavGbl=global.sav\nSavLcl=slot%02d.sav\n"
                                                    "SavIdx=slot%02d.idx\n";
        GHost::HeadlessOptions options;
        options.dataRoot = made->folder;
        options.saveRoot = made->folder;
        options.configPath = made->folder + "/tav.ini";
        options.services = false;
        options.pixels = false;
        options.audio = false;
        options.movie = false;
        made->host = std::make_unique<GHost::HeadlessSystem>(options);
        // The drama needs its host before the data object is created over it.
        made->drama.host = made->host.get();
        made->drama.variables.Create(8);
        made->drama.variables.SetNames(u"fuzz build", kFlagNames, 4, kVariableNames, 5);
        made->data = GTav::CGTavData::Create(&made->drama);
        made->fun = new GTav::CGTavFun(made->data, &made->drama);
        // Link needs the shop, so it comes after fun is made.
        made->data->Link(&made->strategy, &made->script, made->fun);
        made->data->SetState(GTav::kStateNormal);
        return made;
    }();
    return *game;
}

void WriteGameFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    tav::File file;
    // If the file cannot be created, nothing is written and no error is reported.
    if (file.CreateWrite(TheGame().folder + "/" + name))
        file.Write(data, size);
}

} // namespace fuzz
