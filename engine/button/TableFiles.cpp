/*
 * Turns CSV files into CTableRows, which own their cell text and expose it as views, and adds path
 * joining, file-open checks and number reading for cells. LoadTableRows and CanOpenDataFile look
 * at the newest living CTableCache and, when there is one, remember their answers by a folded path
 * key. The caches form a stack through a global pointer and each cache's _outer. ReadTableRows
 * does the actual CCsv read behind both the cached and the uncached paths.
 */
#include "engine/button/TableFiles.h"

#include "core/csv/Csv.h"
#include "core/files/FFile.h"
#include "core/files/FileLoad.h"
#include "platform/Utf16.h"

#include <cstdint>

namespace tav
{

void CTableRows::SetRows(std::vector<std::vector<std::u16string>> rows)
{
    // The views in _rows point into the strings of _text. They are rebuilt on every SetRows, which
    // is why copies go through SetRows.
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
        // A mark row is one whose first cell begins with '#'. Rows that are empty or have an empty
        // first cell are passed over.
        if (!_rows[i].empty() && !_rows[i][0].empty() && _rows[i][0][0] == u'#')
            return i;
    }
    return _rows.size();
}

std::vector<std::u16string_view> SplitCells(std::u16string_view line)
{
    std::vector<std::u16string_view> cells;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        // Quotes only toggle the quoted flag, so `a,"b,c",d` splits into a, "b,c" and d.
        if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u',' && !quoted)
        {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // A trailing comma adds no cell and an empty line gives none, but ",a" gives an empty cell
    // followed by a.
    if (start < line.size())
        cells.push_back(line.substr(start));
    return cells;
}

namespace
{

// The top of the stack of living caches; each cache keeps the one below it in _outer.
CTableCache* gCurrentTables = nullptr;

// The key of a data path: ASCII case folded, '\\' turned into '/'.
std::u16string TableKey(const char16_t* path)
{
    std::u16string key = ToLowerAscii(path);
    FFile::ToSlashPath(key);
    return key;
}

bool ReadTableRows(const char16_t* path, CTableRows& rows)
{
    // Clearing first means a failed read leaves the caller with an empty table.
    rows.SetRows({});
    CCsv table;
    if (!table.Load(path))
        return false;
    std::vector<std::vector<std::u16string>> text;
    text.reserve(table.GetRowCount());
    for (const auto& row : table.GetRows())
    {
        std::vector<std::u16string> cells;
        cells.reserve(row.size());
        for (const auto& cell : row)
            cells.emplace_back(cell.text, cell.length);
        text.push_back(std::move(cells));
    }
    rows.SetRows(std::move(text));
    return true;
}

} // namespace

CTableCache::CTableCache()
    : _outer(gCurrentTables)
{
    // Pushes this cache; the destructor pops it, so caches must die in reverse order of creation.
    gCurrentTables = this;
}

CTableCache::~CTableCache()
{
    gCurrentTables = _outer;
}

CTableCache* CTableCache::Current()
{
    return gCurrentTables;
}

bool LoadTableRows(const char16_t* path, CTableRows& rows)
{
    CTableCache* cache = CTableCache::Current();
    // A null path never reaches the cache and goes straight to the reader.
    if (!cache || !path)
        return ReadTableRows(path, rows);
    // The entry is inserted as null before the read, so a failed read stays null and later calls
    // for the same path fail at once without reading again.
    auto [cached, added] = cache->_tables.try_emplace(TableKey(path));
    if (added)
    {
        auto read = std::make_shared<CTableRows>();
        if (ReadTableRows(path, *read))
            cached->second = std::move(read);
    }
    if (!cached->second)
    {
        rows.SetRows({});
        return false;
    }
    // The copy assignment rebuilds views on rows' own text, so the result does not depend on the
    // cache staying alive.
    rows = *cached->second;
    return true;
}

std::u16string JoinTablePath(const char16_t* tablePath, std::u16string_view relative)
{
    std::u16string folder;
    std::u16string joined;
    std::u16string part(relative);
    FFile::PathGetFolder(tablePath, folder);
    FFile::PathCombine(folder.c_str(), part.c_str(), joined);
    FFile::ToSlashPath(joined);
    return joined;
}

bool CanOpenDataFile(const char16_t* path)
{
    if (!path)
        return false;
    CTableCache* cache = CTableCache::Current();
    if (!cache)
        return GCore::CanOpenFile(path);
    auto [cached, added] = cache->_opens.try_emplace(TableKey(path));
    // Both true and false answers are remembered.
    if (added)
        cached->second = GCore::CanOpenFile(path);
    return cached->second;
}

long ReadSignedCell(std::u16string_view text)
{
    // Copied so that the reader gets null-terminated text.
    std::u16string cell(text);
    return GCore::ReadInt(cell.c_str());
}

unsigned long ReadUnsignedCell(std::u16string_view text, int base)
{
    std::u16string cell(text);
    return GCore::ReadUInt(cell.c_str(), base);
}

} // namespace tav
