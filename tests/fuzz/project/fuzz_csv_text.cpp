// The text form of CSV tables (UTF-16 with a mark, or code page 932).

#include "FuzzSupport.h"
#include "core/csv/Csv.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Setup();
    if (size >= 4 && data[0] == 0xBC && data[1] == 0xAC && data[2] == 0xA9 && data[3] == 0xA8)
        return 0; // the binary form has its own fuzzer
    CFileLoad::CStcM* block = CFileLoad::CStcM::Create(static_cast<std::uint32_t>(size));
    if (size)
        std::memcpy(block->Data(), data, size);
    CCsv table;
    if (!table.Load(block))
    {
        block->Release();
        return 0;
    }
    for (const CCsv::Row& row : table.GetRows())
    {
        for (const CCsv::Cell& cell : row)
        {
            if (cell.text[cell.length] != 0)
                __builtin_trap();
            GCore::ReadInt(cell.text);
            GCore::ReadUInt(cell.text, 16);
        }
    }
    CCsv::FindMark(table, 0);
    return 0;
}
