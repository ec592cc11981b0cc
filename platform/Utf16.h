// UTF-16 text helpers. Text is UTF-16 everywhere inside the game; UTF-8
// only where it meets the operating system (file names, stderr).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tav
{

// UTF-16 <-> UTF-8; unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

// Length of a terminated UTF-16 string; 0 for null.
std::size_t StrLen(const char16_t* text);

// Case-insensitive comparison that folds ASCII letters only (data names).
int CompareNoCase(std::u16string_view a, std::u16string_view b);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);
std::u16string ToLowerAscii(std::u16string_view text);

// Copies at most capacity - 1 units and terminates; answers the length copied.
std::size_t CopyTruncated(char16_t* dest, std::size_t capacity, std::u16string_view text);

} // namespace tav
