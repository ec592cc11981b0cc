// The binary form of CSV tables: the input follows the magic and version.

#include "FuzzSupport.h"
#include "core/csv/Csv.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Setup();
    if (size < 4)
        return 0; // shorter than a row count: not the binary form
    const std::uint8_t head[8] = { 0xBC, 0xAC, 0xA9, 0xA8, 0, 0, 0, 0 };
    CFileLoad::CStcM* block = CFileLoad::CStcM::Create(static_cast<std::uint32_t>(size + 8));
    std::memcpy(block->Data(), head, 8);
    if (size)
        std::memcpy(block->Data() + 8, data, size);
    CCsv table;
    if (!table.Load(block))
    {
        block->Release();
        return 0;
    }
    const std::uint8_t* begin = block->GetBuffer();
    const std::uint8_t* end = begin + block->GetSize();
    for (const CCsv::Row& row : table.GetRows())
    {
        for (const CCsv::Cell& cell : row)
        {
            auto* text = reinterpret_cast<const std::uint8_t*>(cell.text);
            if (text < begin || text + 2 * (static_cast<std::size_t>(cell.length) + 1) > end || cell.text[cell.length])
                __builtin_trap();
        }
    }
    return 0;
}
