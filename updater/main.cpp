// The update installer: copies the update folder beside it over the installed game.

#include "updater/Settings.h"
#include "updater/Updater.h"

#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    // The update folder is found beside this program, whatever the working folder is.
    std::string executable;
    if (char* resolved = realpath("/proc/self/exe", nullptr))
    {
        executable = resolved;
        free(resolved);
    }
    Updater::UpdaterApp app(std::cin, std::cout, std::cerr);
    return app.InitInstance(arguments, std::getenv(Updater::kSettingsVariable), executable);
}
