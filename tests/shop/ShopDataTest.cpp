// The shop's shipped catalog tables: each is a CATALOG table with ten rows
// a page and room for the entries the shop asks for, its labelled rows are
// the ones the shop expects, and every hint text it names exists as UTF-16
// text with a byte-order mark.
#include "core/csv/Csv.h"
#include "platform/Format.h"
#include "platform/Utf16.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace
{

struct TableCase
{
    std::string file;
    int entries; // what the shop passes as the count
    std::vector<int> labelled; // the entries that carry a label (empty: none)
};

void PrintTo(const TableCase& c, std::ostream* out)
{
    *out << c.file;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> values;
    for (int i = first; i <= last; ++i)
        values.push_back(i);
    return values;
}

std::vector<TableCase> Tables()
{
    std::vector<int> characters = Range(0, 14); // the rules, units 2 to 13, regent, maid
    for (int i = 20; i <= 39; ++i)
        characters.push_back(i); // knights 21 to 40
    std::vector<TableCase> tables = {
        { "buy.ctl", 4, Range(0, 3) },
        { "col.ctl", 5, Range(0, 4) },
        { "mem.ctl", 7, Range(0, 6) },
        { "uni.ctl", 60, characters },
        { "pre.ctl", 100, {} },
        { "hin.ctl", 100, Range(0, 20) },
        { "mus.ctl", 30, Range(0, 29) },
    };
    for (int g = 1; g <= 60; ++g)
        tables.push_back({ tav::ToUtf8(tav::Format(u"pri%02d.ctl", g)), 20, {} });
    return tables;
}

const std::string kData = std::string(TAV_SOURCE_DIR) + "/data/tav/";

std::string Cell(const CCsv& table, std::size_t row, std::size_t cell)
{
    const char16_t* text = table.GetText(row, cell);
    return text ? tav::ToUtf8(text) : std::string();
}

class ShopTables : public ::testing::TestWithParam<TableCase>
{
};

TEST_P(ShopTables, HoldTheEntriesTheShopShows)
{
    const TableCase& c = GetParam();
    CCsv table;
    ASSERT_EQ(table.Load(tav::FromUtf8(kData + "ctl/" + c.file).c_str()), 1);

    const std::size_t header = CCsv::FindMark(table, 0);
    ASSERT_LT(header, table.GetRowCount());
    EXPECT_EQ(Cell(table, header, 0), "#CATALOG");
    const std::size_t data = CCsv::FindMark(table, header + 1);
    ASSERT_LT(data, table.GetRowCount());
    EXPECT_EQ(Cell(table, data, 0), "#DATA");
    int line = 0;
    int pages = 0;
    for (std::size_t row = header + 1; row < data; ++row)
    {
        if (Cell(table, row, 0) == "LINE")
            line = std::stoi(Cell(table, row, 1));
        if (Cell(table, row, 0) == "PAGE")
            pages = std::stoi(Cell(table, row, 1));
        if (Cell(table, row, 0) == "HINT")
        {
            EXPECT_TRUE(std::filesystem::exists(kData + "ctl/" + Cell(table, row, 1))) << Cell(table, row, 1);
        }
    }
    EXPECT_EQ(line, 10);
    EXPECT_GE(pages * 10, c.entries);
    EXPECT_LT((pages - 1) * 10, c.entries);

    std::vector<int> labelled;
    for (std::size_t row = data + 1; row < table.GetRowCount(); ++row)
    {
        const int index = std::stoi(Cell(table, row, 0));
        ASSERT_LT(index, c.entries);
        if (!Cell(table, row, 1).empty())
            labelled.push_back(index);
        const std::string hint = Cell(table, row, 3);
        if (hint.empty() || hint == "-")
            continue;
        std::ifstream in(kData + "ctl/" + hint, std::ios::binary);
        ASSERT_TRUE(in) << hint;
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_GE(bytes.size(), 4u) << hint;
        EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE")) << hint;
        EXPECT_EQ(bytes.size() % 2, 0u) << hint;
    }
    EXPECT_EQ(labelled, c.labelled);
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopTables, ::testing::ValuesIn(Tables()),
    [](const ::testing::TestParamInfo<TableCase>& info)
    {
        std::string name = info.param.file;
        name.erase(name.find('.'));
        return name;
    });

} // namespace
