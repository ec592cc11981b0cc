// Data and save paths of the game are relative, with '\' or '/' between
// parts. The host keeps them inside its folders: a path that is absolute or
// that climbs above its folder with ".." is refused.
#pragma once

#include <string>
#include <string_view>

namespace GHost
{

// The path in UTF-8 with '/' separators, empty parts and "." dropped and
// ".." taken back; false when it is empty, absolute, holds a NUL or climbs
// above its folder.
bool ToRelativePath(std::u16string_view path, std::string& out);

// The file under root that the data path names: the exact name first, then
// each part matched without regard to ASCII case. False when the path is
// refused or no such regular file exists.
bool FindDataFile(const std::string& root, std::u16string_view path, std::string& out);

// root + "/" + relative, or relative alone when root is empty.
std::string JoinPath(const std::string& root, const std::string& relative);

// The folder part of a path (without trailing '/'), empty when none.
std::string FolderOf(const std::string& path);

// The folder part of a data path, with its separator ("tav/spr/"); empty
// when none.
std::u16string FolderOfData(std::u16string_view path);

} // namespace GHost
