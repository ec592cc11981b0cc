/*
 * Keeps an INI file as a list of sections, each a list of lines that carry their text as read, so
 * unchanged lines are written back as they were and only lines Set changed or added are rebuilt.
 * Parse builds the list, with a nameless first section holding any lines before the first header.
 * Find, Set and Remove match section and key names without regard to case and act on the first
 * match; Serialize rebuilds the text and Save writes it through WriteFileAtomic. ParseConfigInt
 * and ParseConfigHex turn stored values into numbers.
 */
#include "host/common/IniFile.h"

#include "host/common/AtomicFile.h"
#include "platform/Utf16.h"

#include <climits>

namespace GHost
{

namespace
{

std::string_view TrimBlanks(std::string_view text)
{
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

std::u16string_view TrimBlanks16(std::u16string_view text)
{
    std::size_t begin = text.find_first_not_of(u" \t\r\n");
    if (begin == std::u16string_view::npos)
        return {};
    std::size_t end = text.find_last_not_of(u" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// Trims the value and removes one pair of enclosing double quotes, so a quoted "a b" gives a b;
// text after a ';' stays part of the value.
std::u16string ValueOf(std::string_view raw)
{
    std::string_view value = TrimBlanks(raw);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return tav::FromUtf8(value);
}

int HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

void IniFile::Parse(std::string_view text)
{
    _sections.clear();
    _sections.push_back(Section {});
    // Parsing replaces everything and clears the changed flag, so a freshly loaded file has
    // nothing to save.
    _changed = false;
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    // Assigned as whole strings: GCC 12 warns falsely (-Wrestrict) on the
    // in-place copy of a literal into a string that may hold one already.
    _newline = std::string("\n");
    bool firstBreak = true;
    while (!text.empty())
    {
        std::size_t end = text.find('\n');
        // Each line keeps its CR so that Serialize, which appends only "\n" to unchanged lines,
        // writes a CRLF file back unchanged.
        std::string_view full = text.substr(0, end); // with its CR, if any
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::string_view raw = full;
        bool cr = !raw.empty() && raw.back() == '\r';
        if (cr)
            raw.remove_suffix(1);
        // Only the first line that ends in '\n' decides; a file with no line break keeps "\n".
        if (firstBreak && end != std::string_view::npos)
        {
            // Lines written later end the way the file's lines do.
            _newline = std::string(cr ? "\r\n" : "\n");
            firstBreak = false;
        }

        std::string_view line = TrimBlanks(raw);
        // A '[' with no closing ']' is kept as an ordinary line; text after the ']' stays in the
        // header but is not part of the name.
        if (!line.empty() && line.front() == '[')
        {
            std::size_t close = line.find(']');
            if (close != std::string_view::npos)
            {
                Section section;
                section.name = tav::FromUtf8(TrimBlanks(line.substr(1, close - 1)));
                section.header = std::string(full);
                _sections.push_back(std::move(section));
                continue;
            }
        }
        Line entry;
        entry.raw = std::string(full);
        std::size_t equals = line.find('=');
        // Comment lines and lines without '=' are stored with an empty key, so lookups skip them
        // while Serialize still writes them back. A ';' starts a comment only at the start of a
        // line.
        if (!line.empty() && line.front() != ';' && line.front() != '#' && equals != std::string_view::npos)
        {
            entry.key = tav::FromUtf8(TrimBlanks(line.substr(0, equals)));
            entry.value = ValueOf(line.substr(equals + 1));
        }
        _sections.back().lines.push_back(std::move(entry));
    }
}

bool IniFile::Load(const std::string& path)
{
    std::string text;
    // ReadWholeFile is given a 16 MiB limit; on any failure the contents are cleared to an empty
    // file.
    if (!ReadWholeFile(path, text, 16u << 20))
    {
        Parse({});
        return false;
    }
    Parse(text);
    return true;
}

std::string IniFile::Serialize() const
{
    std::string out;
    for (const Section& section : _sections)
    {
        // A parsed header is written as read; a section added by Set has no header and is written
        // as [name] ending with the file's newline.
        if (!section.header.empty())
            out += section.header + "\n";
        else if (!section.name.empty())
        {
            out += '[';
            out += tav::ToUtf8(section.name);
            out += ']';
            out += _newline;
        }
        for (const Line& line : section.lines)
        {
            // Lines Set wrote come out as key=value, with no quotes and no blanks around '='.
            if (line.rewritten)
                out += tav::ToUtf8(line.key) + "=" + tav::ToUtf8(line.value) + _newline;
            else
                out += line.raw + "\n";
        }
    }
    return out;
}

bool IniFile::Save(const std::string& path) const
{
    std::string text = Serialize();
    return WriteFileAtomic(path, text.data(), text.size()).ok;
}

IniFile::Section* IniFile::FindSection(std::u16string_view name)
{
    for (Section& section : _sections)
    {
        // Sections without a name never match, so lines before the first header are never reached
        // by Find, Set or Remove.
        if (!section.name.empty() && tav::EqualsNoCase(section.name, name))
            return &section;
    }
    return nullptr;
}

const IniFile::Section* IniFile::FindSection(std::u16string_view name) const
{
    return const_cast<IniFile*>(this)->FindSection(name);
}

const std::u16string* IniFile::Find(std::u16string_view section, std::u16string_view key) const
{
    const Section* found = FindSection(section);
    if (!found)
        return nullptr;
    for (const Line& line : found->lines)
    {
        if (!line.key.empty() && tav::EqualsNoCase(line.key, key))
            return &line.value;
    }
    return nullptr;
}

void IniFile::Set(std::u16string_view section, std::u16string_view key, std::u16string_view value)
{
    if (_sections.empty())
        _sections.push_back(Section {});
    Section* found = FindSection(section);
    if (!found)
    {
        // A new section starts after a blank line when the file has content.
        Section& last = _sections.back();
        // If the last section ends with "b=2", a blank line goes before the new header; if it
        // already ends blank, none is added. In a CRLF file its raw is "\r", because Serialize
        // appends "\n" to unchanged lines.
        if (!last.lines.empty() && (last.lines.back().rewritten || !TrimBlanks(last.lines.back().raw).empty()))
        {
            Line blank;
            blank.raw = _newline == "\r\n" ? "\r" : "";
            last.lines.push_back(std::move(blank));
        }
        Section added;
        added.name = std::u16string(section);
        _sections.push_back(std::move(added));
        found = &_sections.back();
    }
    for (Line& line : found->lines)
    {
        if (!line.key.empty() && tav::EqualsNoCase(line.key, key))
        {
            // Setting the value a key already has changes nothing, so the file stays unchanged and
            // Flush writes nothing.
            if (line.value != value)
            {
                line.value = std::u16string(value);
                line.rewritten = true;
                _changed = true;
            }
            return;
        }
    }
    // New keys go after the section's last key, before trailing blanks.
    std::size_t at = found->lines.size();
    // With lines "a=1", "" and "", at stops at 1, so the new key goes between a=1 and the blanks;
    // a comment line is not blank and stops the walk.
    while (at > 0 && found->lines[at - 1].key.empty() && !found->lines[at - 1].rewritten
        && TrimBlanks(found->lines[at - 1].raw).empty())
        --at;
    Line line;
    line.key = std::u16string(key);
    line.value = std::u16string(value);
    line.rewritten = true;
    found->lines.insert(found->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    _changed = true;
}

bool IniFile::Remove(std::u16string_view section, std::u16string_view key)
{
    Section* found = FindSection(section);
    if (!found)
        return false;
    for (auto it = found->lines.begin(); it != found->lines.end(); ++it)
    {
        if (!it->key.empty() && tav::EqualsNoCase(it->key, key))
        {
            // Only the first matching line is removed; a later duplicate of the key remains, and
            // Find then returns it.
            found->lines.erase(it);
            _changed = true;
            return true;
        }
    }
    return false;
}

std::vector<std::u16string> IniFile::Sections() const
{
    std::vector<std::u16string> names;
    for (const Section& section : _sections)
    {
        if (!section.name.empty())
            names.push_back(section.name);
    }
    return names;
}

std::vector<std::u16string> IniFile::Keys(std::u16string_view section) const
{
    std::vector<std::u16string> keys;
    if (const Section* found = FindSection(section))
    {
        for (const Line& line : found->lines)
        {
            if (!line.key.empty())
                keys.push_back(line.key);
        }
    }
    return keys;
}

bool ParseConfigInt(std::u16string_view text, int& value)
{
    text = TrimBlanks16(text);
    bool negative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+'))
    {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    // At least one digit must follow the sign; reading stops at the first other character, so
    // "12px" gives 12.
    if (text.empty() || text.front() < u'0' || text.front() > u'9')
        return false;
    long long number = 0;
    for (char16_t c : text)
    {
        if (c < u'0' || c > u'9')
            break;
        number = number * 10 + (c - u'0');
        // The running number is held at INT_MAX + 1 so long input cannot overflow long long;
        // "-2147483648" and longer negatives then give INT_MIN, and large positives clamp to
        // INT_MAX.
        if (number > static_cast<long long>(INT_MAX) + 1)
            number = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        number = -number;
    if (number > INT_MAX)
        number = INT_MAX;
    value = static_cast<int>(number);
    return true;
}

bool ParseConfigHex(std::u16string_view text, std::uint32_t& value)
{
    text = TrimBlanks16(text);
    // "0x", "&h" or "#" may come before the digits: "#FF8000" gives 0xFF8000.
    if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
        text.remove_prefix(2);
    else if (text.size() >= 2 && text[0] == u'&' && (text[1] == u'h' || text[1] == u'H'))
        text.remove_prefix(2);
    else if (!text.empty() && text[0] == u'#')
        text.remove_prefix(1);
    if (text.empty() || HexDigit(text.front()) < 0)
        return false;
    std::uint64_t number = 0;
    for (char16_t c : text)
    {
        int digit = HexDigit(c);
        if (digit < 0)
            break;
        number = number * 16 + static_cast<std::uint64_t>(digit);
        // Unlike ParseConfigInt, a value beyond 32 bits is refused instead of clamped: "1FFFFFFFF"
        // fails, and trailing non-hex text is ignored.
        if (number > 0xFFFFFFFFull)
            return false;
    }
    value = static_cast<std::uint32_t>(number);
    return true;
}

} // namespace GHost
