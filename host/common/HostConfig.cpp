/*
 * Adapts IniFile to the IGSystem::IConfig interface. Getters look a value up by section and key
 * and parse it, falling back to the default when a name is null, the value is missing or it does
 * not parse. SetInt and SetString change only the in-memory file, which Flush writes to the path
 * Open recorded.
 */
#include "host/common/HostConfig.h"

#include "host/common/AtomicFile.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace GHost
{

namespace
{

std::u16string_view View(const char16_t* text)
{
    return text ? std::u16string_view(text) : std::u16string_view();
}

} // namespace

bool HostConfig::Open(const std::string& path)
{
    _path = path;
    if (_file.Load(path))
        return true;
    struct stat info;
    // A failed load still counts as success when the file does not exist; any other failure
    // returns false.
    return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

void HostConfig::SetText(std::string_view text)
{
    // Clearing the path makes every later Flush write nothing.
    _path.clear();
    _file.Parse(text);
}

void HostConfig::SetString(std::u16string_view section, std::u16string_view key, std::u16string_view value)
{
    _file.Set(section, key, value);
}

const char16_t* HostConfig::GetString(const char16_t* section, const char16_t* key)
{
    if (!section || !key)
        return nullptr;
    const std::u16string* value = _file.Find(section, key);
    // The pointer refers to the string held in the file, not to a copy.
    return value ? value->c_str() : nullptr;
}

int HostConfig::GetInt(const char16_t* section, const char16_t* key, int defaultValue)
{
    const std::u16string* value = section && key ? _file.Find(section, key) : nullptr;
    int number = 0;
    return value && ParseConfigInt(*value, number) ? number : defaultValue;
}

std::uint32_t HostConfig::GetHex(const char16_t* section, const char16_t* key, std::uint32_t defaultValue)
{
    const std::u16string* value = section && key ? _file.Find(section, key) : nullptr;
    std::uint32_t number = 0;
    return value && ParseConfigHex(*value, number) ? number : defaultValue;
}

void HostConfig::SetInt(const char16_t* section, const char16_t* key, int value)
{
    if (!section || !key || !*section || !*key)
        return;
    std::string digits = std::to_string(value);
    _file.Set(View(section), View(key), std::u16string(digits.begin(), digits.end()));
}

void HostConfig::Flush()
{
    ++_flushes;
    // Every call is counted, even one with nothing to write; a failed save leaves the changed
    // state set, so the next Flush tries again.
    if (_path.empty() || !_file.IsChanged())
        return;
    _flushFailed = !_file.Save(_path);
    if (!_flushFailed)
        _file.MarkSaved();
}

} // namespace GHost
