// Appending UTF-16 text to a log file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tav
{

// The path as the system takes it (UTF-8, '\\' as '/').
std::string NativePath(std::u16string_view path);

// Opens (or creates) the file, writes the byte-order mark FF FE when the
// file is empty, appends the units as UTF-16LE and closes it again, so the
// log can be read while the program runs. Allocates nothing. Answers false
// when the file could not be opened or written.
bool AppendUtf16Le(const char* nativePath, const char16_t* text, std::size_t length);

} // namespace tav
