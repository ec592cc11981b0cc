// The engine's table loaders' view of the core file and table services
// (CCsv, OpenFile, the FFile path helpers): a CSV table as rows of cells,
// a path resolved against a table's folder, whether a data file opens, and
// the cell number readers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tav
{

// A loaded table: rows of cells in file order. The cells view text owned by
// the table itself.
class CTableRows
{
public:
    using Row = std::vector<std::u16string_view>;

    std::size_t Count() const { return _rows.size(); }
    const Row& operator[](std::size_t index) const { return _rows[index]; }

    // Takes the whole text and cuts it into rows and cells (used by the
    // loader and by tests that build a table in memory).
    void SetRows(std::vector<std::vector<std::u16string>> rows);

    // The first row from first onward whose first cell begins with '#';
    // Count() when there is none.
    std::size_t FindMark(std::size_t first) const;

private:
    std::vector<std::vector<std::u16string>> _text;
    std::vector<Row> _rows;
};

// Cuts one line of CSV text at the commas outside double quotes (the quotes
// stay in the cells); a trailing comma adds no cell.
std::vector<std::u16string_view> SplitCells(std::u16string_view line);

// Loads a CSV table (text or binary form, plain or packaged). On failure the
// loader has reported it and the answer is false.
bool LoadTableRows(const char16_t* path, CTableRows& rows);

// The folder of tablePath joined with relative, canonicalised, with '/'
// separators ("tav/btn/top.btn" + "../spr/a.spr" -> "tav/spr/a.spr").
std::u16string JoinTablePath(const char16_t* tablePath, std::u16string_view relative);

// True when the data file exists on disk or in a package.
bool CanOpenDataFile(const char16_t* path);

// Number readers for cell text: a signed reading whose base follows the
// prefix (0x hexadecimal, a leading 0 octal, else decimal) and an unsigned
// reading in a given base (0: from the prefix). Both stop at the first
// character that does not belong to the number.
long ReadSignedCell(std::u16string_view text);
unsigned long ReadUnsignedCell(std::u16string_view text, int base);

} // namespace tav
