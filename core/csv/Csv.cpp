/*
 * Loads definition tables from a data file, cutting text rows in place or walking the binary form,
 * and holds the text decoding and number readers that the tables' users share. Load(path) fetches
 * the whole file as a block, and Load(block) picks the binary route or the text route. Text goes
 * through DecodeText before CutText splits it. Every Cell points into the block kept in _block, so
 * the rows must be dropped before that block is released. ParseNumber does the digit work for both
 * ReadInt and ReadUInt, which differ only in how they clamp.
 */
#include "core/csv/Csv.h"

#include "core/Services.h"
#include "platform/Cp932.h"

#include <cstring>
#include <string>

namespace
{

std::uint32_t ReadWord(const std::uint8_t* bytes)
{
    std::uint32_t value;
    // memcpy reads the four bytes at any alignment, in host byte order.
    std::memcpy(&value, bytes, 4);
    return value;
}

void ReportLoad(const char16_t* format, const char16_t* word, const char16_t* detail)
{
    GCore::TagBuffer tag;
    GCore::ReportWarning(GCore::BuildTag(tag, u"CCsv", u"Load"), format, word, detail);
}

bool IsSpace(char16_t c)
{
    // The range '\t' through '\r' covers tab, line feed, vertical tab, form feed and carriage
    // return.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

int DigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    // 99 is above every allowed base, so any non-digit ends the digit loop.
    return 99;
}

struct Number
{
    std::uint64_t value = 0; // saturates above 0xFFFFFFFF
    bool negative = false;
    bool overflow = false;
};

// The digits of a number in the manner of the C library's string-to-long
// readers; false (and *end = text) when there are none.
bool ParseNumber(const char16_t* text, int base, Number& number, const char16_t** end)
{
    if (end)
        *end = text;
    // Base 0 lets the prefix pick the base; base 1 and bases above 36 have no digit set.
    if (!text || base < 0 || base == 1 || base > 36)
        return false;
    const char16_t* p = text;
    while (IsSpace(*p))
        ++p;
    if (*p == u'+' || *p == u'-')
        number.negative = *p++ == u'-';
    // The 0x prefix is taken only when a hex digit follows it, so "0xg" reads as the octal 0 and
    // stops at 'x'.
    if ((base == 0 || base == 16) && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X') && DigitValue(p[2]) < 16)
    {
        p += 2;
        base = 16;
    }
    else if (base == 0)
        base = p[0] == u'0' ? 8 : 10;
    const char16_t* first = p;
    for (int digit; (digit = DigitValue(*p)) < base; ++p)
    {
        number.value = number.value * base + digit;
        // Saturating at 0x100000000 keeps value * base + digit below 2^64 for every base up to 36,
        // and the readers still see the value as too large.
        if (number.value > 0xFFFFFFFFu)
        {
            number.overflow = true;
            number.value = 0x100000000u;
        }
    }
    // A sign or white space with no digits behind it is no number, and *end stays at text.
    if (p == first)
        return false;
    if (end)
        *end = p;
    return true;
}

} // namespace

CCsv::~CCsv()
{
    Clear();
}

void CCsv::Clear()
{
    _rows.clear();
    // The rows point into the block, so they are emptied before it is released.
    if (_block)
    {
        _block->Release();
        _block = nullptr;
    }
}

const char16_t* CCsv::GetText(std::size_t row, std::size_t cell) const
{
    if (row >= _rows.size() || cell >= _rows[row].size())
        return nullptr;
    return _rows[row][cell].text;
}

int CCsv::Load(const char16_t* path)
{
    CFileLoad::CStcM* block = GCore::LoadFile(path);
    if (!block)
    {
        ReportLoad(u"%s: (%s)", u"NotFound", path ? path : u"");
        return 0;
    }
    if (!Load(block))
    {
        // Load(block) does not keep a block it refuses, so the reference that LoadFile handed over
        // is dropped here.
        block->Release();
        return 0;
    }
    return 1;
}

int CCsv::Load(CFileLoad::CStcM* block)
{
    Clear();
    if (!block)
        return 0;
    // Fewer than 12 bytes cannot hold the header, so such a file is read as text even if it begins
    // with the magic.
    if (block->GetSize() >= 12 && ReadWord(block->GetBuffer()) == kBinaryMagic)
        return LoadBinary(block);

    std::uint32_t size = block->GetSize();
    if (size == 0)
    {
        _block = block; // an empty file is an empty table
        return 1;
    }
    // DecodeText may swap the block for a converted one, so afterwards block names the block the
    // text lives in, and size becomes the text's byte count.
    char16_t* text = GCore::DecodeText(block, size);
    if (!text)
        return 0;
    // Halving the byte count gives UTF-16 units; for example, 10 bytes of text are 5 units.
    CutText(text, size / 2);
    _block = block;
    return 1;
}

int CCsv::LoadBinary(CFileLoad::CStcM* block)
{
    // Every count and length is checked against the block before it is
    // used: a table that runs past its end is refused, not read.
    const std::uint8_t* bytes = block->GetBuffer();
    const std::uint64_t size = block->GetSize();
    // A version other than 0 is refused before any row is read.
    if (ReadWord(bytes + 4) != 0)
    {
        ReportLoad(u"%s: %s", u"Error", u"version");
        return 0;
    }
    auto refuse = [this](const char16_t* word)
    {
        // Rows cut before the failure are dropped, so a refused table is empty.
        _rows.clear();
        ReportLoad(u"%s: %s", u"Error", word);
        return 0;
    };
    const std::uint32_t rowCount = ReadWord(bytes + 8);
    // position is 64-bit, so adding a length read from the file to it cannot wrap past size.
    std::uint64_t position = 12;
    for (std::uint32_t row = 0; row < rowCount; ++row)
    {
        if (position + 4 > size)
            return refuse(u"size");
        const std::uint32_t cellCount = ReadWord(bytes + position);
        position += 4;
        Row cells;
        for (std::uint32_t cell = 0; cell < cellCount; ++cell)
        {
            if (position + 4 > size)
                return refuse(u"size");
            const std::uint64_t length = ReadWord(bytes + position);
            // A cell takes its length word, 2 bytes per unit and a 2-byte zero. For example,
            // length 3 at position 12 gives next = 12 + 4 + 6 + 2 = 24.
            const std::uint64_t next = position + 4 + 2 * length + 2;
            if (next > size)
                return refuse(u"size");
            // Offsets stay even, so the text is aligned for its units.
            auto* text = reinterpret_cast<const char16_t*>(bytes + position + 4);
            // The zero unit is checked so that every Cell's text is terminated.
            if (text[length] != 0)
                return refuse(u"data");
            cells.push_back({ text, static_cast<std::uint32_t>(length) });
            position = next;
        }
        _rows.push_back(std::move(cells));
    }
    // The block is kept only on success; on refusal the caller still owns it.
    _block = block;
    return 1;
}

void CCsv::CutText(char16_t* text, std::size_t units)
{
    std::size_t start = 0;
    while (start < units)
    {
        // A line ends at a carriage return; a line feed behind it belongs to
        // the same break, a line feed alone stays in the line.
        std::size_t end = start;
        while (end < units && text[end] != u'\r')
            ++end;
        // next skips the break: in "ab\r\ncd" the first line ends at 2 and the next one starts at
        // 4.
        std::size_t next = end;
        if (next < units)
        {
            ++next;
            if (next < units && text[next] == u'\n')
                ++next;
        }
        text[end] = 0; // the break, or the terminator behind the text
        // Empty lines and lines beginning with ';' give no row.
        if (end > start && text[start] != u';')
        {
            Row cells;
            bool quoted = false;
            std::size_t cellStart = start;
            for (std::size_t i = start; i < end; ++i)
            {
                // Quotes only toggle whether commas split; they stay in the cell text, so "x,y",z
                // gives the cell "x,y" with its quotes, then z.
                if (text[i] == u'"')
                    quoted = !quoted;
                else if (text[i] == u',' && !quoted)
                {
                    text[i] = 0;
                    cells.push_back({ text + cellStart, static_cast<std::uint32_t>(i - cellStart) });
                    cellStart = i + 1;
                }
            }
            // A line ending in a comma gets no empty last cell, so "a,b," gives two cells.
            if (end > cellStart)
                cells.push_back({ text + cellStart, static_cast<std::uint32_t>(end - cellStart) });
            _rows.push_back(std::move(cells));
        }
        start = next;
    }
}

std::size_t CCsv::FindMark(const CCsv& table, std::size_t firstRow)
{
    for (std::size_t row = firstRow; row < table._rows.size(); ++row)
    {
        const Row& cells = table._rows[row];
        // A row with no cells or a null first text is passed over.
        if (!cells.empty() && cells[0].text && cells[0].text[0] == u'#')
            return row;
    }
    return table._rows.size();
}

namespace GCore
{

char16_t* DecodeText(CFileLoad::CStcM*& block, std::uint32_t& size)
{
    if (!block || block->GetSize() == 0 || size == 0)
    {
        size = 0;
        return nullptr;
    }
    if (size > block->GetSize())
        size = block->GetSize();
    std::uint8_t* bytes = block->Data();
    // FF FE is the UTF-16 little-endian byte-order mark; the text starts right behind it in the
    // same block.
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
    {
        size -= 2;
        if (size & 1)
        {
            // A lone byte behind the last whole unit is no character; it
            // becomes the terminator's first half.
            bytes[2 + size - 1] = 0;
            size -= 1;
        }
        return reinterpret_cast<char16_t*>(bytes + 2);
    }

    // This limit keeps 2 * size within 32 bits, both for the new block and for the byte count
    // written back.
    if (size > 0x7FFFFFFEu)
    {
        size = 0;
        return nullptr;
    }
    std::u16string decoded;
    tav::DecodeCp932(bytes, size, decoded);
    // The cut keeps the text within the size units that the new block holds, and the block's two
    // trailing bytes leave room for the terminator.
    if (decoded.size() > size)
        decoded.resize(size);
    CFileLoad::CStcM* converted = CFileLoad::CStcM::Create(2 * size);
    if (!converted)
    {
        size = 0;
        return nullptr;
    }
    auto* text = reinterpret_cast<char16_t*>(converted->Data());
    std::memcpy(text, decoded.data(), 2 * decoded.size());
    text[decoded.size()] = 0;
    size = static_cast<std::uint32_t>(2 * decoded.size());
    // The old block is released and the slot now names the converted one, which the caller then
    // owns.
    block->Release();
    block = converted;
    return text;
}

bool IsEqualText(const char16_t* a, const char16_t* b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    // The loop stops at the first differing unit or at the end of a; the final test also catches b
    // ending earlier.
    while (*a && *a == *b)
    {
        ++a;
        ++b;
    }
    return *a == *b;
}

std::int32_t ReadInt(const char16_t* text, const char16_t** end)
{
    Number number;
    if (!ParseNumber(text, 0, number, end))
        return 0;
    // The magnitude is checked before negating: "-2147483648" gives INT32_MIN exactly, and any
    // larger magnitude clamps to it.
    if (number.negative)
        return number.value >= 0x80000000u ? INT32_MIN : -static_cast<std::int32_t>(number.value);
    return number.value > 0x7FFFFFFFu ? INT32_MAX : static_cast<std::int32_t>(number.value);
}

std::uint32_t ReadUInt(const char16_t* text, int base, const char16_t** end)
{
    Number number;
    if (!ParseNumber(text, base, number, end))
        return 0;
    // Overflow wins over the sign, so "-99999999999" also gives 0xFFFFFFFF.
    if (number.overflow)
        return 0xFFFFFFFFu;
    auto value = static_cast<std::uint32_t>(number.value);
    // Negation wraps as unsigned arithmetic, so "-1" gives 0xFFFFFFFF.
    return number.negative ? 0u - value : value;
}

} // namespace GCore
