// The shop's shipped catalog tables: each is a CATALOG table with ten rows
// a page and room for the entries the shop asks for, its labelled rows are
// the ones the shop expects, and every hint text it names exists as UTF-16
// text with a byte-order mark. Every information topic and present the
// scenario hands out can be read again from its list; every piece of
// furniture has a description that fits the room's preview; the screens'
// buttons have pictures whose labels fit them, inside the screen.
#include "core/csv/Csv.h"
#include "host/common/DataPath.h"
#include "host/common/Descriptions.h"
#include "host/common/Image.h"
#include "host/common/RowLayout.h"
#include "platform/Cp932.h"
#include "platform/Format.h"
#include "platform/Utf16.h"
#include "script/goods/GoodsTables.h"
#include "script/state/InitialState.h"
#include "tests/common/ShippedText.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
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
    std::vector<int> characters = Range(0, 14); // units 1 (the princess) to 13, regent, maid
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

// The hint text each data row of a table names, by entry index.
std::map<int, std::string> HintsOf(const std::string& file)
{
    CCsv table;
    std::map<int, std::string> hints;
    if (table.Load(tav::FromUtf8(kData + "ctl/" + file).c_str()) != 1)
        return hints;
    const std::size_t data = CCsv::FindMark(table, CCsv::FindMark(table, 0) + 1);
    for (std::size_t row = data + 1; row < table.GetRowCount(); ++row)
        hints[std::stoi(Cell(table, row, 0))] = Cell(table, row, 3);
    return hints;
}

std::string GoodsText(int id)
{
    return tav::ToUtf8(tav::Format(u"../txt/goo/goo%04d.txt", id));
}

TEST(ShopLists, EveryTopicAndPresentCanBeReadAgain)
{
    int topics = 0;
    for (const GTav::GoodsRow& row : GTav::InfoTopicRows())
    {
        const int group = row.id / GTav::kTopicsPerGroup;
        if (group < 1)
            continue; // group 0 has no list
        std::map<int, std::string> hints = HintsOf(tav::ToUtf8(tav::Format(u"pri%02d.ctl", group)));
        EXPECT_EQ(hints[row.id % GTav::kTopicsPerGroup], GoodsText(row.id)) << row.id;
        ++topics;
    }
    EXPECT_GT(topics, 300);
    std::map<int, std::string> presents = HintsOf("pre.ctl");
    int gifts = 0;
    for (const GTav::GoodsRow& row : GTav::GiftRows())
    {
        if (row.id < GTav::kFirstGift + 100)
        {
            EXPECT_EQ(presents[row.id - GTav::kFirstGift], GoodsText(row.id)) << row.id;
            ++gifts;
        }
    }
    EXPECT_EQ(gifts, 100);
}

// The room shows a description in a 200 x 120 preview: lines of size 20,
// 30 pixels apart, each one line of text that is never wrapped.
TEST(ShopLists, EveryFurnitureHasADescriptionThatFitsThePreview)
{
    for (const GTav::GoodsRow& row : GTav::FurnitureRows())
    {
        SCOPED_TRACE(row.id);
        std::ifstream in(kData + tav::ToUtf8(tav::Format(u"txt/fun/fur/fur%04d.txt", row.id)), std::ios::binary);
        ASSERT_TRUE(in);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_GE(bytes.size(), 4u);
        ASSERT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE"));
        std::u16string text;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
            text += static_cast<char16_t>(
                static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
        int lines = 0;
        std::size_t start = 0;
        while (start <= text.size())
        {
            std::size_t end = text.find(u'\n', start);
            std::u16string line = text.substr(start, end == std::u16string::npos ? end : end - start);
            if (end != std::u16string::npos)
            {
                ASSERT_FALSE(line.empty());
                EXPECT_EQ(line.back(), u'\r'); // lines end with CR LF
                line.pop_back();
            }
            int width = 0;
            for (char16_t c : line)
                width += tav::IsCp932DoubleByte(c) ? 20 : 10;
            EXPECT_LE(width, 200) << tav::ToUtf8(line);
            ++lines;
            if (end == std::u16string::npos)
                break;
            start = end + 1;
        }
        EXPECT_LE(lines, 4);
    }
}

// A button of a shop screen: its sprite description and where the screen
// puts it (the catalogue's page buttons are placed by the screen, the
// others stand where their origin says).
struct ButtonPicture
{
    std::string description; // below tav/spr
    int x = 0;
    int y = 0;
};

std::vector<ButtonPicture> ShopButtons()
{
    std::vector<ButtonPicture> buttons;
    const auto add = [&](const std::u16string& name, int x = 0, int y = 0) {
        buttons.push_back({ tav::ToUtf8(name), x, y });
    };
    for (const char16_t* state : { u"a", u"b", u"c" })
    {
        for (int i = 0; i < 8; ++i)
            add(tav::Format(u"fun/buy/bot%02d%s.spr", i, state));
        for (int i = 0; i < 12; ++i)
        {
            if (i < 9 || *state != u'c')
                add(tav::Format(u"fun/fur/bot%02d%s.spr", i, state));
        }
    }
    for (const char16_t* state : { u"n", u"c", u"f" })
    {
        for (int i = 0; i < 7; ++i)
            add(tav::Format(u"fun/dre/dre_tab%02d%s.spr", i, state));
        for (int i = 0; i < 2; ++i)
            add(tav::Format(u"fun/dre/dre_page%02d%s.spr", i, state));
        for (int i = 0; i < 5; ++i)
            add(tav::Format(u"cat/cat_page%02d%s.spr", i, state), 760, 40 + 40 * i);
    }
    for (const char16_t* state : { u"n", u"f" })
        add(tav::Format(u"fun/dre/dre_exit%s.spr", state));
    for (const char16_t* state : { u"n", u"f", u"d" })
    {
        for (int i = 0; i < 2; ++i)
            add(tav::Format(u"fun/dre/buy%02d%s.spr", i, state));
    }
    return buttons;
}

TEST(ShopButtons, HavePicturesOfTheirSizeInsideTheScreen)
{
    const std::vector<ButtonPicture> buttons = ShopButtons();
    EXPECT_EQ(buttons.size(), 24u + 33u + 21u + 6u + 15u + 2u + 6u);
    for (const ButtonPicture& button : buttons)
    {
        SCOPED_TRACE(button.description);
        std::ifstream in(kData + "spr/" + button.description, std::ios::binary);
        ASSERT_TRUE(in);
        GHost::SpriteDesc desc;
        ASSERT_TRUE(GHost::ParseSpriteDesc(std::string((std::istreambuf_iterator<char>(in)), {}), desc));
        ASSERT_FALSE(desc.image.empty());
        std::string relative;
        ASSERT_TRUE(GHost::ToRelativePath(
            GHost::FolderOfData(tav::FromUtf8("tav/spr/" + button.description)) + desc.image, relative));
        GHost::Image picture;
        ASSERT_TRUE(GHost::LoadPngFile(std::string(TAV_SOURCE_DIR) + "/data/" + relative, picture)) << relative;
        EXPECT_EQ(picture.width, desc.frameWidth);
        EXPECT_EQ(picture.height, desc.frameHeight);
        const int left = button.x - desc.originX;
        const int top = button.y - desc.originY;
        EXPECT_GE(left, 0);
        EXPECT_GE(top, 0);
        EXPECT_LE(left + picture.width, 800);
        EXPECT_LE(top + picture.height, 600);
    }
}

// The generator's rows of the shop screens: each label fits its button
// inside the two-pixel frame (a wide character a square of the font's
// height, any other half of one).
TEST(ShopButtons, LabelsFitTheirButtons)
{
    std::ifstream manifest(kData + "btn/buttons.csv");
    ASSERT_TRUE(manifest.good());
    std::string line;
    int rows = 0;
    while (std::getline(manifest, line))
    {
        std::vector<std::string> cells;
        std::stringstream stream(line);
        std::string cell;
        while (std::getline(stream, cell, ','))
            cells.push_back(
                cell.substr(cell.find_first_not_of(' ') == std::string::npos ? 0 : cell.find_first_not_of(' ')));
        if (cells.size() < 5 || line[0] == '#')
            continue;
        const std::string& name = cells[0];
        if (name.rfind("buy_", 0) != 0 && name.rfind("fur_", 0) != 0 && name.rfind("dre_", 0) != 0
            && name.rfind("shop_", 0) != 0)
            continue;
        SCOPED_TRACE(line);
        const int width = std::stoi(cells[1]);
        const int height = std::stoi(cells[2]);
        const int font = cells.size() > 5 ? std::stoi(cells[5]) : height / 2;
        std::u16string label = tav::FromUtf8(cells[3]);
        while (!label.empty() && label.back() == u' ')
            label.pop_back();
        int halves = 0;
        for (char16_t c : label)
            halves += c < 0x80 ? 1 : 2;
        EXPECT_FALSE(label.empty());
        EXPECT_LE(halves * font / 2, width - 4);
        EXPECT_LE(font, height - 4);
        ++rows;
    }
    EXPECT_EQ(rows, 35 + 20 + 144 + 140); // buttons, room backdrops, figure layers, pieces
}

// A unit's name as a new game has it.
std::string NewGameName(int unit)
{
    GTav::UnitRecord record;
    std::memcpy(&record,
        GTav::InitialStateImage() + offsetof(GTav::StateBlock, units)
            + static_cast<std::size_t>(unit) * sizeof(GTav::UnitRecord),
        sizeof record);
    std::u16string name(record.name, GTav::kNameLength);
    return tav::ToUtf8(name.substr(0, name.find(u'\0')));
}

// The character list stands for units wherever a person is picked from it
// (the maid's reading of feelings, the ending partner, the scene replay):
// entry k is unit k + 1, so each named entry names that unit, the princess
// first. Ids 14 and 15 hold no unit; the reading takes them for the regent
// and the maid, who are called by their office.
TEST(ShopLists, TheCharacterListNamesEachEntrysUnit)
{
    CCsv table;
    ASSERT_EQ(table.Load(tav::FromUtf8(kData + "ctl/uni.ctl").c_str()), 1);
    const std::size_t data = CCsv::FindMark(table, CCsv::FindMark(table, 0) + 1);
    ASSERT_LT(data, table.GetRowCount());
    int named = 0;
    for (std::size_t row = data + 1; row < table.GetRowCount(); ++row)
    {
        const int entry = std::stoi(Cell(table, row, 0));
        const std::string label = Cell(table, row, 1);
        if (label.empty())
            continue;
        const int unit = entry + 1;
        const std::string person = unit == 14 ? "摂政" : unit == 15 ? "侍女" : NewGameName(unit);
        EXPECT_EQ(label, person) << "entry " << entry << " stands for unit " << unit;
        ++named;
    }
    EXPECT_EQ(named, 35);
}

// A shipped text file (UTF-16 with a byte-order mark).
std::u16string Utf16File(const std::string& path)
{
    const TavTest::ShippedText file = TavTest::ReadShippedText(path);
    EXPECT_TRUE(file.utf16) << path;
    return file.text;
}

// The rows of a text in a box of a shipped style, laid out by the hosts'
// row rules, every character a full-width cell of the font's size.
std::vector<std::u16string> RowsIn(const std::string& style, const std::u16string& text)
{
    std::ifstream in(kData + "tsf/" + style);
    const std::string description((std::istreambuf_iterator<char>(in)), {});
    GHost::TextStyle box;
    EXPECT_TRUE(GHost::ParseTextStyle(description, box)) << style;
    GHost::RowLayout layout(0, 0, box.width, box.line);
    for (char16_t c : text)
        layout.Add(c, box.font, 0);
    std::vector<std::u16string> rows;
    for (const GHost::PlacedGlyph& glyph : layout.Glyphs())
    {
        const std::size_t row = static_cast<std::size_t>(glyph.y / box.line);
        rows.resize(std::max(rows.size(), row + 1));
        rows[row].push_back(static_cast<char16_t>(glyph.character));
    }
    return rows;
}

// The topic on the five sectors is read in the buy catalogue's description
// box (with the price after it) and in the information list's hint box:
// in neither does a row start with the particle that ends the sectors'
// list.
TEST(ShopLists, TheFiveSectorsTopicStartsNoRowWithAParticle)
{
    const std::u16string kParticles = u"のにをはがとでへもや";
    const std::u16string topic = Utf16File(kData + "txt/goo/goo0024.txt");
    const struct
    {
        const char* style;
        std::u16string text;
    } shown[] = {
        { "cat.tsf", topic + u" 120G" },
        { "cat/hint.tsf", topic },
    };
    for (const auto& box : shown)
    {
        const std::vector<std::u16string> rows = RowsIn(box.style, box.text);
        std::string joined;
        for (const std::u16string& row : rows)
            joined += tav::ToUtf8(row) + "／";
        for (std::size_t r = 1; r < rows.size(); ++r)
            EXPECT_EQ(kParticles.find(rows[r].front()), std::u16string::npos) << box.style << ": " << joined;
    }
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopTables, ::testing::ValuesIn(Tables()),
    [](const ::testing::TestParamInfo<TableCase>& info)
    {
        std::string name = info.param.file;
        name.erase(name.find('.'));
        return name;
    });

} // namespace
