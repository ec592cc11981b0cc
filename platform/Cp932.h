// Code page 932 (Japanese Windows) decoding through iconv "CP932".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tav
{

// Decodes bytes in code page 932 to UTF-16. Undecodable bytes become U+30FB.
// Answers false (and whatever was decoded) when a byte sequence is invalid.
bool DecodeCp932(const std::uint8_t* bytes, std::size_t size, std::u16string& out);

// True when the character is encoded with two bytes in code page 932
// (a table over the whole Basic Multilingual Plane, built once).
bool IsCp932DoubleByte(char16_t character);

} // namespace tav
