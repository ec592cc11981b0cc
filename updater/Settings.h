#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Updater
{

// The settings file stands in for the registry key of the installed game. It holds the key as a
// section and its values as name=value lines:
//
//   [Software\Vorhalt\Quirelle]
//   EXECUTE=/opt/quirelle/tav
//
// Section and value names compare without regard to ASCII case, as registry names do.
inline constexpr const char* kRegistryKey = "Software\\Vorhalt\\Quirelle";
inline constexpr const char* kExecuteValue = "EXECUTE";
inline constexpr const char* kSettingsVariable = "QUIRELLE_SETTINGS";
inline constexpr const char* kDefaultSettingsPath = "/etc/vorhalt/quirelle.conf";
// A value is read into 260 bytes of the Japanese code page, its terminator included.
inline constexpr size_t kValueBytes = 260;
// A settings file larger than this is not a settings file.
inline constexpr size_t kMaxSettingsSize = 64 * 1024;

// The settings file to read: the command-line option when given, else the environment variable when
// set and not empty, else the fixed default.
std::string SettingsPath(const char* option, const char* environment);

// The length of UTF-8 text in bytes of the Japanese code page (one byte for ASCII and half-width
// katakana, two for every other character); valid is false for text that is not UTF-8 or holds a NUL.
size_t Cp932Length(std::string_view utf8, bool& valid);

// The value of the registry key's section in the settings file; the default when the file, the
// section or the value is missing, or the value does not fit its 260 bytes.
std::string ReadRegistryString(
    const std::string& settingsPath, const std::string& valueName, const std::string& defaultText);

} // namespace Updater
