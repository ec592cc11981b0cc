// The save chunk of a flag or variable table: the table in index order with
// the build stamp and the names the scenario registered. A chunk written by
// the same build (same stamp, same table size) is read back by position;
// any other is matched entry by entry through the names, so saves survive a
// rebuilt scenario.
//
// Layout, little-endian, offsets from the chunk start (S = SigBytes,
// C = Count, N = NameCount):
//   0            u32 Size        bytes after this word
//   4            u32 SigBytes    2 x stamp length + 2
//   8            UTF-16 stamp    with its 0 unit
//   8 + S        u32 Count       table size
//   12 + S       i32 Value[C]
//   12 + S + 4C  u32 NameCount
//   16 + S + 4C  u32 NameOffset[N]   in the text area; 0 = no name
//   16+S+4C+4N   u32 TextBytes       (only when N > 0)
//   20+S+4C+4N   text area: a u16 0, then each name with its 0 unit
#pragma once

#include "interfaces/GSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CGDrama
{

// Names owned by the scenario library (not copied); a null entry is an
// unnamed index.
struct VariableNames
{
    const char16_t* const* names = nullptr;
    int count = 0;

    const char16_t* At(int index) const { return names && index >= 0 && index < count ? names[index] : nullptr; }
};

// Writes the chunk; 1 when written, 0 without a writer.
int VariableSave(const std::vector<std::int32_t>& table, const std::u16string& signature, VariableNames names,
    IGSystem::IWriter* writer);

// Reads a chunk into table. On failure reports "size" with the code of the
// first check that failed (0 the chunk ends early, 1 to 4 the stamp and the
// values, 5 to 8 the names) and leaves the table as it was; answers 0.
// Registered names the chunk does not hold take the unset value, with one
// warning listing them all; answers 1.
int VariableLoad(
    std::vector<std::int32_t>& table, const std::u16string& signature, VariableNames names, IGSystem::IReader* reader);

} // namespace CGDrama
