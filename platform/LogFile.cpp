/*
 * Helpers for writing a log: NativePath turns a UTF-16 data name into a UTF-8 path with '/'
 * separators, and AppendUtf16Le appends text as little-endian UTF-16, writing the byte-order mark
 * FF FE first when the file is empty. Each append opens, writes and closes the file itself, and
 * WriteAll repeats short writes until every byte is out.
 */
#include "platform/LogFile.h"

#include "platform/Utf16.h"

#include <fcntl.h>
#include <unistd.h>

namespace tav
{

namespace
{

// Loops until all bytes are written; a zero or negative result from write, including an
// interrupted call, answers false.
bool WriteAll(int fd, const unsigned char* bytes, std::size_t count)
{
    std::size_t done = 0;
    while (done < count)
    {
        const ssize_t n = write(fd, bytes + done, count - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string NativePath(std::u16string_view path)
{
    std::string native = ToUtf8(path);
    for (char& c : native)
    {
        if (c == '\\')
            c = '/';
    }
    return native;
}

bool AppendUtf16Le(const char* nativePath, const char16_t* text, std::size_t length)
{
    if (!nativePath || !*nativePath)
        return false;
    // The file is opened without O_APPEND, so the lseek below sets the write position to the end.
    const int fd = open(nativePath, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool good = true;
    const off_t end = lseek(fd, 0, SEEK_END);
    if (end < 0)
        good = false;
    // Only an empty file gets the mark, so appending to an existing log does not repeat it.
    if (good && end == 0)
    {
        static constexpr unsigned char kMark[2] = { 0xFF, 0xFE };
        good = WriteAll(fd, kMark, sizeof(kMark));
    }
    unsigned char chunk[512];
    std::size_t i = 0;
    while (good && i < length)
    {
        std::size_t n = 0;
        // The 512-byte chunk holds 256 units, each stored low byte first.
        for (; i < length && n + 2 <= sizeof(chunk); ++i)
        {
            chunk[n++] = static_cast<unsigned char>(text[i] & 0xFF);
            chunk[n++] = static_cast<unsigned char>(text[i] >> 8);
        }
        good = WriteAll(fd, chunk, n);
    }
    close(fd);
    return good;
}

} // namespace tav
