// A text file of the shipped data as the player reads it: UTF-16 (little
// endian) after a byte-order mark, as the game's text files are written, or
// else UTF-8.
#pragma once

#include "platform/Utf16.h"

#include <fstream>
#include <iterator>
#include <string>

namespace TavTest
{

struct ShippedText
{
    std::u16string text;
    bool utf16 = false; // it began with the byte-order mark
};

inline ShippedText ReadShippedText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ShippedText file;
    file.utf16 = bytes.starts_with("\xFF\xFE");
    if (!file.utf16)
    {
        file.text = tav::FromUtf8(bytes);
        return file;
    }
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        file.text.push_back(static_cast<char16_t>(
            static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8));
    return file;
}

} // namespace TavTest
