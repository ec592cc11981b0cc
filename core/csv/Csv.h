// Definition tables: comma-separated text (UTF-16 with a byte-order mark,
// else code page 932) or the same rows already cut in a binary form. The
// file is loaded whole and cut in place; every cell points into the loaded
// block, which the table keeps while its rows exist.
//
// Binary form (little-endian): u32 magic 0xA8A9ACBC, u32 version 0, u32 row
// count, then per row a u32 cell count and per cell a u32 length n, n UTF-16
// units and one 0 unit.
#pragma once

#include "core/files/FileLoad.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CCsv
{
public:
    static constexpr std::uint32_t kBinaryMagic = 0xA8A9ACBC;

    struct Cell
    {
        const char16_t* text; // terminated
        std::uint32_t length; // in units, the terminator not counted
    };
    using Row = std::vector<Cell>;

    CCsv() = default;
    ~CCsv();
    CCsv(const CCsv&) = delete;
    CCsv& operator=(const CCsv&) = delete;

    // 1 when the table holds the file's rows; a missing file is reported.
    int Load(const char16_t* path);
    // Takes the block over on success; on failure the caller keeps it.
    int Load(CFileLoad::CStcM* block);
    // Empties the rows and releases the kept block.
    void Clear();

    std::size_t GetRowCount() const { return _rows.size(); }
    const Row& GetRow(std::size_t row) const { return _rows[row]; }
    const std::vector<Row>& GetRows() const { return _rows; }
    // The text of a cell; null when the row or the cell does not exist.
    const char16_t* GetText(std::size_t row, std::size_t cell) const;

    // The first row from firstRow onward whose first cell begins with '#';
    // the row count when there is none.
    static std::size_t FindMark(const CCsv& table, std::size_t firstRow);

private:
    int LoadBinary(CFileLoad::CStcM* block);
    void CutText(char16_t* text, std::size_t units);

    std::vector<Row> _rows;
    CFileLoad::CStcM* _block = nullptr;
};

namespace GCore
{

// Makes the block's bytes UTF-16 text: a leading 0xFEFF is skipped (the
// block is kept), any other bytes are converted from code page 932 into a
// new block that replaces the old one in the slot. size is the byte count
// in and the text's byte count out. Answers the terminated text; null (and
// size 0) for a null or empty block or when memory cannot be had.
char16_t* DecodeText(CFileLoad::CStcM*& block, std::uint32_t& size);

// Equal when both are the same pointer or hold the same units (letter case
// counts); a null on either side is unequal otherwise.
bool IsEqualText(const char16_t* a, const char16_t* b);

// Number readers for cell texts; both skip leading white space, take a sign
// and stop at the first unit that does not belong to the number (*end then
// points at it). ReadInt takes its base from the prefix (0x hexadecimal, a
// leading 0 octal, else decimal) and clamps to the 32-bit range; ReadUInt
// reads in the given base (0 as ReadInt, 16 also takes 0x) and answers
// 0xFFFFFFFF on overflow; a minus sign negates the value.
std::int32_t ReadInt(const char16_t* text, const char16_t** end = nullptr);
std::uint32_t ReadUInt(const char16_t* text, int base, const char16_t** end = nullptr);

} // namespace GCore
