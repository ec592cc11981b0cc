// The engine's table loaders' view of the core file and table services
// (CCsv, OpenFile, the FFile path helpers): a CSV table as rows of cells,
// a path resolved against a table's folder, whether a data file opens, and
// the cell number readers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tav
{

// A loaded table: rows of cells in file order. The cells view text owned by
// the table itself.
class CTableRows
{
public:
    using Row = std::vector<std::u16string_view>;

    CTableRows() = default;
    // A copy views its own text, never the original's.
    CTableRows(const CTableRows& other) { SetRows(other._text); }
    CTableRows& operator=(const CTableRows& other)
    {
        if (this != &other)
            SetRows(other._text);
        return *this;
    }
    CTableRows(CTableRows&&) = default;
    CTableRows& operator=(CTableRows&&) = default;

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

// While one lives (the engine keeps one for a run of the game), the tables
// LoadTableRows reads and the answers of CanOpenDataFile are kept by their
// path without regard to case or separator, misses included: the game's data
// does not change while it runs, so each table is read, and each failure
// reported, once. Without one every call goes to the files. The newest
// living one is used; it must end before any made earlier.
class CTableCache
{
public:
    CTableCache();
    ~CTableCache();
    CTableCache(const CTableCache&) = delete;
    CTableCache& operator=(const CTableCache&) = delete;

    // The one in use; null when none lives.
    static CTableCache* Current();

private:
    friend bool LoadTableRows(const char16_t* path, CTableRows& rows);
    friend bool CanOpenDataFile(const char16_t* path);

    CTableCache* _outer;
    std::unordered_map<std::u16string, std::shared_ptr<const CTableRows>> _tables; // null: failed to load
    std::unordered_map<std::u16string, bool> _opens;
};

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
