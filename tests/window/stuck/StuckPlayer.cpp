// tavplay as a player starts it, built for the display-loss tests with one
// step of its way out after a lost display that never ends, as a call on the
// dead connection might not: TAVPLAY_STUCK_AT names it ("global-save": the
// game's, once its global save is written; "close": the host's close after
// the game returned). The test sees the process end within its bound all the
// same. The program a player runs has no such step.
#include "host/window/Player.h"
#include "platform/Module.h"
#include "platform/Utf16.h"

#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace
{

[[noreturn]] void NeverEnd()
{
    for (;;)
        ::pause();
}

bool StuckAt(const char* step)
{
    const char* asked = std::getenv("TAVPLAY_STUCK_AT");
    return asked && std::string(asked) == step;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    char working[PATH_MAX];
    const std::string workingFolder = ::getcwd(working, sizeof working) ? working : "";
    GHost::PlayerSettings settings;
    std::string error;
    if (!GHost::ParseCommandLine(
            args, GHost::ProcessEnvironment(), workingFolder, tav::ToUtf8(tav::ExecutableFolder()), settings, error))
    {
        std::cerr << "tavplay: " << error << "\n";
        return 1;
    }
    GHost::PlayerHooks hooks;
    if (StuckAt("global-save"))
        hooks.onSavedAfterDisplayLoss = [] { NeverEnd(); };
    if (StuckAt("close"))
        hooks.onEnd = [](GHost::WindowHost&)
        {
            if (GHost::WindowHost::IsDisplayLost())
                NeverEnd();
        };
    return GHost::RunPlayer(settings, hooks, std::cerr);
}
