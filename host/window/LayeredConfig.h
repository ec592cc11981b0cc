// The window host's configuration: the game's defaults from the data
// folder's tav.ini, under the player's own file in the XDG config folder.
// A value is read from the player's file first, then from the defaults;
// everything written (the presentation switches, the host's own settings)
// goes to the player's file, so updating the data folder keeps the
// player's choices and the player's file never has to be merged.
#pragma once

#include "host/common/HostConfig.h"
#include "host/common/IniFile.h"

#include <string>

namespace GHost
{

class LayeredConfig final : public IGSystem::IConfig
{
public:
    // Reads both files. A missing defaults file is empty; a missing player
    // file is created (with a note on what it is) so the folder and file
    // exist from the first start. False with a reason when a file exists
    // but cannot be read, or the player's file cannot be created.
    bool Open(const std::string& defaultsPath, const std::string& playerPath, std::string* error = nullptr);

    HostConfig& Player() { return _player; }
    IniFile& Defaults() { return _defaults; }

    const char16_t* GetString(const char16_t* section, const char16_t* key) override;
    int GetInt(const char16_t* section, const char16_t* key, int defaultValue) override;
    std::uint32_t GetHex(const char16_t* section, const char16_t* key, std::uint32_t defaultValue) override;
    void SetInt(const char16_t* section, const char16_t* key, int value) override;
    void Flush() override;

private:
    IniFile _defaults;
    HostConfig _player;
};

} // namespace GHost
