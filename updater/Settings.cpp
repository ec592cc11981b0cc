/*
 * Chooses the settings file's path and reads one value from it. ReadRegistryString loads the whole
 * file through ReadSmallFile, then scans it line by line as bracketed section headers and
 * name=value pairs, keeping only pairs under the section named kRegistryKey. Cp932Length then
 * checks the value found. Any failure along the way, from an unreadable file to a value too long,
 * answers the caller's default text rather than an error.
 */
#include "updater/Settings.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Updater
{

namespace
{

std::string_view Trim(std::string_view text)
{
    // Only spaces, tabs and carriage returns are trimmed, so lines ending in CRLF still parse; an
    // all-blank line answers empty.
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    if (left.size() != right.size())
        return false;
    for (size_t i = 0; i < left.size(); ++i)
    {
        char a = left[i];
        char b = right[i];
        // Only ASCII letters are folded, so bytes of multibyte characters must match exactly.
        if (a >= 'A' && a <= 'Z')
            a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = static_cast<char>(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

// Reads a regular file of at most kMaxSettingsSize bytes.
bool ReadSmallFile(const std::string& path, std::string& contents)
{
    // The open is non-blocking, so a pipe placed at the path cannot hang it; the regular-file
    // check below then refuses the pipe.
    int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        return false;
    struct stat info
    {
    };
    bool ok = fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0
        && static_cast<uint64_t>(info.st_size) <= kMaxSettingsSize;
    contents.clear();
    if (ok)
    {
        // The buffer holds one byte more than the limit, so a file that grew after fstat pushes
        // total past the limit and is refused instead of being cut short.
        std::vector<char> buffer(kMaxSettingsSize + 1);
        size_t total = 0;
        for (;;)
        {
            ssize_t got = read(file, buffer.data() + total, buffer.size() - total);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
            {
                ok = false;
                break;
            }
            if (got == 0)
                break;
            total += static_cast<size_t>(got);
            if (total > kMaxSettingsSize)
            {
                ok = false;
                break;
            }
        }
        if (ok)
            contents.assign(buffer.data(), total);
    }
    close(file);
    return ok;
}

} // namespace

std::string SettingsPath(const char* option, const char* environment)
{
    if (option)
        return option;
    if (environment && *environment)
        return environment;
    return kDefaultSettingsPath;
}

// Decodes UTF-8 strictly and counts one byte for a code below 0x80 or in 0xFF61–0xFF9F and two for
// any other, so "aé" counts 1 + 2 = 3. Malformed input sets valid to false and answers 0.
size_t Cp932Length(std::string_view utf8, bool& valid)
{
    valid = true;
    size_t length = 0;
    size_t i = 0;
    while (i < utf8.size())
    {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        uint32_t code = 0;
        size_t extra = 0;
        if (lead < 0x80)
            code = lead;
        else if ((lead & 0xE0) == 0xC0)
        {
            code = lead & 0x1F;
            extra = 1;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            code = lead & 0x0F;
            extra = 2;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            code = lead & 0x07;
            extra = 3;
        }
        else
        {
            valid = false;
            return 0;
        }
        // The sequence's last byte, at i + extra, must lie inside the text: with i = 3, extra = 2
        // and a size of 5, byte 5 is missing, so the text is refused.
        if (i + extra >= utf8.size())
        {
            valid = false;
            return 0;
        }
        for (size_t k = 1; k <= extra; ++k)
        {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
            {
                valid = false;
                return 0;
            }
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr uint32_t kSmallest[] = { 0, 0x80, 0x800, 0x10000 };
        // Refuses NUL, values beyond the Unicode range, surrogate halves and overlong forms. For
        // example, 0xC1 0xBF decodes to 0x7F, which is below the two-byte minimum of 0x80.
        if (code == 0 || code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        {
            valid = false;
            return 0;
        }
        length += (code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F)) ? 1 : 2;
        i += extra + 1;
    }
    return length;
}

std::string ReadRegistryString(
    const std::string& settingsPath, const std::string& valueName, const std::string& defaultText)
{
    std::string contents;
    if (!ReadSmallFile(settingsPath, contents))
        return defaultText;
    std::string_view text = contents;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    bool inKey = false;
    bool found = false;
    std::string_view value;
    while (!text.empty())
    {
        size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // When no newline remains, end is npos, so the rest of the text is the last line and the
        // loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']')
        {
            // Each header resets inKey, so pairs count only until the next section begins.
            inKey = EqualsIgnoringCase(Trim(line.substr(1, line.size() - 2)), kRegistryKey);
            continue;
        }
        size_t equals = line.find('=');
        if (!inKey || equals == std::string_view::npos)
            continue;
        if (EqualsIgnoringCase(Trim(line.substr(0, equals)), valueName))
        {
            // A value given twice: the later line holds, as a later edit of the file would mean.
            value = Trim(line.substr(equals + 1));
            found = true;
        }
    }
    if (!found)
        return defaultText;
    bool valid = false;
    size_t length = Cp932Length(value, valid);
    // The length plus one must fit in kValueBytes, so a value whose length equals kValueBytes is
    // refused.
    if (!valid || length + 1 > kValueBytes)
        return defaultText;
    return std::string(value);
}

} // namespace Updater
