/*
 * Reads settings first from the player's file and then from the data folder's defaults, and writes
 * only to the player's file. Open loads both files in that order. If the player's file is missing,
 * Open first creates it, along with its folders, holding only a short note.
 */
#include "host/window/LayeredConfig.h"

#include "host/common/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace GHost
{

namespace
{

constexpr char kPlayerFileNote[] = "; Your settings for tav. Values here take the place of those in the\n"
                                   "; data folder's tav.ini; the game writes its switches and the window,\n"
                                   "; volume and screen settings here when it closes.\n";

bool Exists(const std::string& path)
{
    // Any path that stat can reach counts, whatever kind of file it is.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace

bool LayeredConfig::Open(const std::string& defaultsPath, const std::string& playerPath, std::string* error)
{
    auto fail = [&](const std::string& reason)
    {
        if (error)
            *error = reason;
        return false;
    };
    // An empty or missing defaults path leaves the defaults empty and is no error.
    if (!defaultsPath.empty() && Exists(defaultsPath) && !_defaults.Load(defaultsPath))
        return fail("cannot read " + defaultsPath);
    // With no player path, only the defaults are read, and Open succeeds.
    if (playerPath.empty())
        return true;
    if (!Exists(playerPath))
    {
        if (!MakeParentFolders(playerPath))
            return fail("cannot make the folder of " + playerPath + ": " + std::strerror(errno));
        // The note is written without its terminating zero.
        AtomicWriteResult written = WriteFileAtomic(playerPath, kPlayerFileNote, sizeof kPlayerFileNote - 1);
        if (!written.ok)
            return fail("cannot create " + playerPath + ": " + std::strerror(written.error));
    }
    if (!_player.Open(playerPath))
        return fail("cannot read " + playerPath);
    return true;
}

const char16_t* LayeredConfig::GetString(const char16_t* section, const char16_t* key)
{
    if (!section || !key)
        return nullptr;
    const char16_t* value = _player.GetString(section, key);
    // An empty value in the player's file does not hide a default.
    if (value && *value)
        return value;
    const std::u16string* fallback = _defaults.Find(section, key);
    // With no default, the player's value is returned as it stands: empty, or null when there is
    // none.
    return fallback ? fallback->c_str() : value;
}

int LayeredConfig::GetInt(const char16_t* section, const char16_t* key, int defaultValue)
{
    const char16_t* value = GetString(section, key);
    int number = 0;
    // A value that does not parse gives defaultValue, just as a missing one does.
    return value && ParseConfigInt(value, number) ? number : defaultValue;
}

std::uint32_t LayeredConfig::GetHex(const char16_t* section, const char16_t* key, std::uint32_t defaultValue)
{
    const char16_t* value = GetString(section, key);
    std::uint32_t number = 0;
    return value && ParseConfigHex(value, number) ? number : defaultValue;
}

void LayeredConfig::SetInt(const char16_t* section, const char16_t* key, int value)
{
    _player.SetInt(section, key, value);
}

void LayeredConfig::Flush()
{
    _player.Flush();
}

} // namespace GHost
