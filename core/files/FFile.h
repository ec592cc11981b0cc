// Path helpers for data names. Both '\' and '/' are separators; the
// results use '\' unless a function says otherwise.
#pragma once

#include <string>

namespace FFile
{

// The folder part of a path with '/' turned into '\' and a final '\'
// ("tav/btn/top.btn" gives "tav\btn\", "top.btn" the empty string). A null
// path gives the empty string and 0; otherwise 1.
int PathGetFolder(const char16_t* path, std::u16string& out);

// relative resolved against folder ('/' turned into '\', then
// canonicalised). A null folder gives relative with '\' separators. A null
// relative path gives the empty string and 0; otherwise 1.
int PathCombine(const char16_t* folder, const char16_t* relative, std::u16string& out);

// Removes "." components and folds "name\.." pairs; leading ".." that
// cannot be folded are kept, a drive or device prefix ("C:\") is never
// removed and leading separators are dropped. The separators keep their
// kind. A null path gives the empty string and 0; otherwise 1.
int PathCanonicalize(const char16_t* path, std::u16string& out);

// Every '/' becomes '\', or every '\' becomes '/'.
void ToBackslashPath(std::u16string& path);
void ToSlashPath(std::u16string& path);

// Appends '\' unless the path is empty or already ends in a separator;
// 1 when a separator was appended.
int AppendSlash(std::u16string& path);

// 1 when the data name names an existing file or folder.
int PathFileExists(const char16_t* path);

// The file-name part of a path (behind the last separator); null for null.
const char16_t* PathFindFileName(const char16_t* path);

// The extension of the file-name part, from its last '.', or the
// terminator when there is none; null for null.
const char16_t* PathFindExtension(const char16_t* path);

} // namespace FFile
