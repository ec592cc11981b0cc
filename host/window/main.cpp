// tavplay: the program a player starts (see Player.h).
#include "host/common/StopSignals.h"
#include "host/window/Player.h"
#include "platform/Module.h"
#include "platform/Utf16.h"

#include <climits>
#include <iostream>
#include <unistd.h>

// Parses the arguments after the program name against the environment, the working folder and the
// executable's folder. An error prints the message and usage and exits 1; help prints usage and
// exits 0.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    char working[PATH_MAX];
    // An unreadable working folder is passed on as empty.
    std::string workingFolder = ::getcwd(working, sizeof working) ? working : "";
    std::string programFolder = tav::ToUtf8(tav::ExecutableFolder());

    GHost::PlayerSettings settings;
    std::string error;
    if (!GHost::ParseCommandLine(args, GHost::ProcessEnvironment(), workingFolder, programFolder, settings, error))
    {
        std::cerr << "tavplay: " << error << "\n" << GHost::UsageText();
        return 1;
    }
    if (settings.help)
    {
        std::cout << GHost::UsageText();
        return 0;
    }
    // Stop signals are held before the player runs.
    GHost::StopSignals::HoldUntilExit();
    return GHost::RunPlayer(settings, GHost::PlayerHooks(), std::cerr);
}
