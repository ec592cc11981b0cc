#include "engine/button/TableFiles.h"

#include "core/Services.h"
#include "platform/Utf16.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace tav
{

void CTableRows::SetRows(std::vector<std::vector<std::u16string>> rows)
{
    _text = std::move(rows);
    _rows.clear();
    _rows.reserve(_text.size());
    for (const auto& row : _text)
    {
        Row cells;
        cells.reserve(row.size());
        for (const auto& cell : row)
            cells.emplace_back(cell);
        _rows.push_back(std::move(cells));
    }
}

std::size_t CTableRows::FindMark(std::size_t first) const
{
    for (std::size_t i = first; i < _rows.size(); ++i)
    {
        if (!_rows[i].empty() && !_rows[i][0].empty() && _rows[i][0][0] == u'#')
            return i;
    }
    return _rows.size();
}

namespace
{

std::u16string ToSlashes(std::u16string_view path)
{
    std::u16string out(path);
    for (auto& c : out)
    {
        if (c == u'\\')
            c = u'/';
    }
    return out;
}

// Reads a plain file whole; false when it cannot be opened.
bool ReadWhole(const char16_t* path, std::string& bytes)
{
    std::ifstream in(ToUtf8(ToSlashes(path)), std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::u16string DecodeBytes(const std::string& bytes)
{
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF
        && static_cast<unsigned char>(bytes[1]) == 0xFE)
    {
        std::u16string text;
        text.reserve(bytes.size() / 2);
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        {
            text.push_back(static_cast<char16_t>(
                static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
        }
        return text;
    }
    return FromUtf8(bytes);
}

} // namespace

std::vector<std::u16string_view> SplitCells(std::u16string_view line)
{
    std::vector<std::u16string_view> cells;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u',' && !quoted)
        {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    if (start < line.size())
        cells.push_back(line.substr(start));
    return cells;
}

namespace
{

// Text form: lines end at CR (an LF right behind belongs to it); empty lines
// and lines starting with ';' are dropped; cells are cut at commas outside
// double quotes; a trailing comma adds no cell.
std::vector<std::vector<std::u16string>> CutRows(std::u16string_view text)
{
    std::vector<std::vector<std::u16string>> rows;
    std::size_t pos = 0;
    while (pos < text.size())
    {
        std::size_t end = text.find(u'\r', pos);
        std::u16string_view line = text.substr(pos, end == std::u16string_view::npos ? text.size() - pos : end - pos);
        pos = end == std::u16string_view::npos ? text.size() : end + 1;
        if (pos < text.size() && text[pos] == u'\n' && end != std::u16string_view::npos)
            ++pos;
        if (line.empty() || line[0] == u';')
            continue;
        std::vector<std::u16string> cells;
        for (auto cell : SplitCells(line))
            cells.emplace_back(cell);
        rows.push_back(std::move(cells));
    }
    return rows;
}

} // namespace

bool LoadTableRows(const char16_t* path, CTableRows& rows)
{
    rows.SetRows({});
    std::string bytes;
    if (!path || !ReadWhole(path, bytes))
    {
        GCore::TagBuffer tag;
        GCore::ReportWarning(GCore::BuildTag(tag, u"CCsv", u"Load"), u"%s: (%s)", u"NotFound", path ? path : u"");
        return false;
    }
    rows.SetRows(CutRows(DecodeBytes(bytes)));
    return true;
}

std::u16string JoinTablePath(const char16_t* tablePath, std::u16string_view relative)
{
    std::u16string joined = ToSlashes(tablePath ? tablePath : u"");
    std::size_t cut = joined.rfind(u'/');
    joined.resize(cut == std::u16string::npos ? 0 : cut + 1);
    joined += ToSlashes(relative);

    std::vector<std::u16string> parts;
    std::size_t pos = 0;
    while (pos <= joined.size())
    {
        std::size_t end = joined.find(u'/', pos);
        if (end == std::u16string::npos)
            end = joined.size();
        std::u16string part = joined.substr(pos, end - pos);
        if (part == u"..")
        {
            if (!parts.empty() && parts.back() != u"..")
                parts.pop_back();
            else if (parts.empty())
                parts.push_back(part);
        }
        else if (!part.empty() && part != u".")
            parts.push_back(part);
        pos = end + 1;
    }
    std::u16string out;
    for (const auto& part : parts)
    {
        if (!out.empty())
            out += u'/';
        out += part;
    }
    return out;
}

bool CanOpenDataFile(const char16_t* path)
{
    return path && std::ifstream(ToUtf8(ToSlashes(path)), std::ios::binary).good();
}

namespace
{

int DigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    return 99;
}

// Reads the digits of text in base (0: from the prefix); sets negative when a
// '-' sign came first.
unsigned long long ReadDigits(std::u16string_view text, int base, bool& negative)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if ((base == 0 || base == 16) && i + 1 < text.size() && text[i] == u'0'
        && (text[i + 1] == u'x' || text[i + 1] == u'X') && i + 2 < text.size() && DigitValue(text[i + 2]) < 16)
    {
        base = 16;
        i += 2;
    }
    else if (base == 0)
        base = (i < text.size() && text[i] == u'0') ? 8 : 10;
    unsigned long long value = 0;
    for (; i < text.size(); ++i)
    {
        int digit = DigitValue(text[i]);
        if (digit >= base)
            break;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFull)
            value = 0x100000000ull; // saturates; the callers keep 32 bits
    }
    return value;
}

} // namespace

long ReadSignedCell(std::u16string_view text)
{
    bool negative = false;
    unsigned long long value = ReadDigits(text, 0, negative);
    if (value > 0x7FFFFFFFull)
        return negative ? -0x7FFFFFFFL - 1 : 0x7FFFFFFFL;
    return negative ? -static_cast<long>(value) : static_cast<long>(value);
}

unsigned long ReadUnsignedCell(std::u16string_view text, int base)
{
    bool negative = false;
    unsigned long long value = ReadDigits(text, base, negative);
    if (value > 0xFFFFFFFFull)
        return 0xFFFFFFFFul;
    std::uint32_t v = static_cast<std::uint32_t>(value);
    return negative ? static_cast<std::uint32_t>(0u - v) : v;
}

} // namespace tav
