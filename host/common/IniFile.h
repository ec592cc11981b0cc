// An INI configuration file: "[Section]" headers, "Key=Value" lines and
// ';' or '#' comment lines, stored as UTF-8 (a byte-order mark is accepted)
// and handed out as UTF-16. Section and key names match without regard to
// ASCII case; the first of two equal keys wins. A value keeps everything
// after the first '=', trimmed of blanks and of one pair of enclosing double
// quotes. Writing back keeps comments, order and untouched lines as they
// were read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GHost
{

class IniFile
{
public:
    // Replaces the contents with the given UTF-8 text.
    void Parse(std::string_view text);
    // Reads a file; false (and empty contents) when it cannot be read.
    bool Load(const std::string& path);
    // The contents as UTF-8 text (no byte-order mark, LF line ends kept as read).
    std::string Serialize() const;
    // Writes the contents atomically (temporary file, fsync, rename).
    bool Save(const std::string& path) const;

    // Null when the key is missing.
    const std::u16string* Find(std::u16string_view section, std::u16string_view key) const;
    // Sets or adds a key (the section is added at the end when missing).
    void Set(std::u16string_view section, std::u16string_view key, std::u16string_view value);
    // Removes a key; false when it was missing.
    bool Remove(std::u16string_view section, std::u16string_view key);

    std::vector<std::u16string> Sections() const;
    std::vector<std::u16string> Keys(std::u16string_view section) const;
    bool IsChanged() const { return _changed; }
    void MarkSaved() { _changed = false; }

private:
    struct Line
    {
        std::string raw; // the line as read, or empty when written by Set
        std::u16string key; // empty for comments, blanks and section headers
        std::u16string value;
        bool rewritten = false;
    };
    struct Section
    {
        std::u16string name; // empty for the lines before the first header
        std::string header; // the header line as read
        std::vector<Line> lines;
    };

    Section* FindSection(std::u16string_view name);
    const Section* FindSection(std::u16string_view name) const;

    std::vector<Section> _sections;
    std::string _newline = "\n";
    bool _changed = false;
};

// Integer readings of a configuration value. Decimal: optional blanks, an
// optional sign and digits, anything after them ignored; hexadecimal: an
// optional "0x", "&H" or "#" and hex digits. Values beyond the 32-bit range
// are clamped (decimal) or refused (hexadecimal). False when no digit starts
// the text.
bool ParseConfigInt(std::u16string_view text, int& value);
bool ParseConfigHex(std::u16string_view text, std::uint32_t& value);

} // namespace GHost
