/*
 * Parses the sprite and text-style descriptions into SpriteDesc and TextStyle. ForEachEntry splits
 * the text into lowercased keys and trimmed values, and each parser's callback converts the value
 * of a known key, checks its range and stores it in a local copy; unknown keys pass untouched. The
 * first bad value stops the walk, and the caller's struct is written only when every entry passed,
 * so a refused description leaves it as it was.
 */
#include "host/common/Descriptions.h"

#include "platform/Utf16.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace GHost
{

namespace
{

// Strips spaces, tabs, CR and LF at both ends; all-blank text gives an empty view, because
// find_first_not_of then returns npos.
std::string_view Trim(std::string_view text)
{
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// The cast to unsigned char keeps the argument of std::tolower in range for bytes above 127.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Splits the text into key/value pairs; calls visit for each.
template <class Visit> bool ForEachEntry(std::string_view text, Visit visit)
{
    // A leading UTF-8 byte-order mark is dropped so it does not become part of the first key.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    while (!text.empty())
    {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A ';' anywhere cuts the rest of the line, so no value can contain one: "image = a;b.png"
        // gives "a".
        std::size_t comment = line.find(';');
        if (comment != std::string_view::npos)
            line = line.substr(0, comment);
        line = Trim(line);
        // Lines that are blank after the cut, start with '#', or hold no '=' are skipped without
        // complaint.
        if (line.empty() || line.front() == '#')
            continue;
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        // Only the key is lowercased; the value keeps its case, which matters for image paths. A
        // visitor returning false ends the walk at once.
        if (!visit(Lower(Trim(line.substr(0, equals))), Trim(line.substr(equals + 1))))
            return false;
    }
    return true;
}

// Reads count decimal integers separated by blanks or commas.
bool ReadInts(std::string_view text, int* out, int count)
{
    // Blanks and commas before each number are skipped, so "32 32", "32,32" and "32, 32" each give
    // 32 and 32. std::from_chars rejects a leading '+' and reports an out-of-range number as an
    // error; either fails the read.
    for (int i = 0; i < count; ++i)
    {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == ','))
            text.remove_prefix(1);
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out[i]);
        if (error != std::errc())
            return false;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    // Anything but blanks after the last wanted number fails the read: "32 32 7" is refused when
    // two numbers are asked for.
    return Trim(text).empty();
}

bool ReadColour(std::string_view text, std::uint32_t& out)
{
    // std::from_chars takes no "0x" prefix, so it is stripped here; at most eight hex digits
    // remain, so the value fits 32 bits.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    if (text.empty() || text.size() > 8)
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    // The whole rest must be digits: "FF00zz" fails even though its start parses.
    return error == std::errc() && end == text.data() + text.size();
}

bool WithinReach(const int* numbers, int count, int least)
{
    for (int i = 0; i < count; ++i)
    {
        if (numbers[i] < least || numbers[i] > kDescriptionReach)
            return false;
    }
    return true;
}

// Returns false so a parser can store the optional reason and refuse in one statement.
bool Refuse(std::string* reason, const char* what)
{
    if (reason)
        *reason = what;
    return false;
}

} // namespace

bool ParseSpriteDesc(std::string_view text, SpriteDesc& desc, std::string* reason)
{
    // Read into a copy that starts from the defaults, so desc changes only on success; a later
    // duplicate key overwrites an earlier one.
    SpriteDesc read;
    const char* bad = nullptr;
    ForEachEntry(text,
        [&](const std::string& key, std::string_view value)
        {
            int numbers[2] = {};
            if (key == "image")
                read.image = tav::FromUtf8(value);
            else if (key == "frame")
            {
                // A bad value is still stored into the copy, but the callback then returns false,
                // the walk stops and the copy is dropped, so only the first bad key is reported.
                if (!ReadInts(value, numbers, 2) || !WithinReach(numbers, 2, 1))
                    bad = "frame";
                read.frameWidth = numbers[0];
                read.frameHeight = numbers[1];
            }
            else if (key == "frames")
            {
                if (!ReadInts(value, numbers, 1) || numbers[0] < 1 || numbers[0] > 65536)
                    bad = "frames";
                read.frames = numbers[0];
            }
            else if (key == "columns")
            {
                if (!ReadInts(value, numbers, 1) || numbers[0] < 1 || numbers[0] > 65536)
                    bad = "columns";
                read.columns = numbers[0];
            }
            else if (key == "rate")
            {
                if (!ReadInts(value, numbers, 1) || numbers[0] < 1 || numbers[0] > 65536)
                    bad = "rate";
                read.rate = numbers[0];
            }
            else if (key == "origin")
            {
                if (!ReadInts(value, numbers, 2) || !WithinReach(numbers, 2, -kDescriptionReach))
                    bad = "origin";
                read.originX = numbers[0];
                read.originY = numbers[1];
            }
            else if (key == "loop")
            {
                if (!ReadInts(value, numbers, 1))
                    bad = "loop";
                // Any integer is accepted; every nonzero value turns looping on.
                read.loop = numbers[0] != 0;
            }
            return bad == nullptr;
        });
    if (bad)
        return Refuse(reason, bad);
    desc = read;
    return true;
}

bool ParseTextStyle(std::string_view text, TextStyle& style, std::string* reason)
{
    TextStyle read;
    bool lineGiven = false;
    const char* bad = nullptr;
    ForEachEntry(text,
        [&](const std::string& key, std::string_view value)
        {
            int numbers[2] = {};
            if (key == "position")
            {
                if (!ReadInts(value, numbers, 2) || !WithinReach(numbers, 2, -kDescriptionReach))
                    bad = "position";
                read.x = numbers[0];
                read.y = numbers[1];
            }
            else if (key == "size")
            {
                if (!ReadInts(value, numbers, 2) || !WithinReach(numbers, 2, 1))
                    bad = "size";
                read.width = numbers[0];
                read.height = numbers[1];
            }
            else if (key == "font")
            {
                if (!ReadInts(value, numbers, 1) || numbers[0] < 1 || numbers[0] > 512)
                    bad = "font";
                read.font = numbers[0];
            }
            else if (key == "line")
            {
                if (!ReadInts(value, numbers, 1) || numbers[0] < 1 || numbers[0] > 1024)
                    bad = "line";
                read.line = numbers[0];
                lineGiven = true;
            }
            else if (key == "color" || key == "colour")
            {
                // "color" and "colour" are the same key, and both refuse with "color".
                if (!ReadColour(value, read.colour))
                    bad = "color";
            }
            else if (key == "outline")
            {
                if (!ReadColour(value, read.outline))
                    bad = "outline";
            }
            else if (key == "face")
            {
                // Only a negative face is refused; no upper end is checked here.
                if (!ReadInts(value, numbers, 1) || numbers[0] < 0)
                    bad = "face";
                read.face = numbers[0];
            }
            return bad == nullptr;
        });
    if (bad)
        return Refuse(reason, bad);
    // The default line distance follows the font whatever order the keys came in: font 24 gives 24
    // * 5 / 4 = 30, font 13 gives 65 / 4 = 16.
    if (!lineGiven)
        read.line = read.font * 5 / 4;
    style = read;
    return true;
}

} // namespace GHost
