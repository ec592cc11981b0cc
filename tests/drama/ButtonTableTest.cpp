#include "engine/button/GButton.h"
#include "engine/button/TableFiles.h"
#include "tests/drama/DramaFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace
{

// Writes a table under a folder relative to the working directory (the
// tables name their images relative to their own folder).
std::u16string WriteTable(const std::string& name, const std::string& text)
{
    std::filesystem::create_directories("btn_fixtures");
    std::string path = "btn_fixtures/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return tav::FromUtf8(path);
}

struct TableCase
{
    const char* name;
    const char* text;
    int loaded;
    const char* report; // empty: none expected
    int buttons;
};

class ButtonTableLoadTest : public DramaTest, public ::testing::WithParamInterface<TableCase>
{
};

TEST_P(ButtonTableLoadTest, HeaderAndDataMarks)
{
    const TableCase& c = GetParam();
    std::u16string path = WriteTable(c.name, c.text);
    CGButton set(&host);
    EXPECT_EQ(set.Load(path.c_str()), c.loaded);
    EXPECT_EQ(set.Count(), static_cast<std::size_t>(c.buttons));
    if (*c.report)
    {
        std::string expected = std::string("E CGButton::Load: Error: (btn_fixtures/") + c.name + ") " + c.report;
        EXPECT_TRUE(Reported(expected)) << expected;
    }
}

// clang-format off
// file, text, Load answer, report, buttons read
INSTANTIATE_TEST_SUITE_P(Marks, ButtonTableLoadTest, ::testing::Values(
    TableCase { "ok.btn",        "; comment\r\n#BTNDEF\r\nignored,row\r\n#DATA\r\n1,0,0,10,10\r\n2,10,0,20,10\r\n", 1, "", 2 },
    TableCase { "lower.btn",     "#btndef\r\n#DATA\r\n1,0,0,10,10\r\n",   0, "no header", 0 },
    TableCase { "nomark.btn",    "1,0,0,10,10\r\n",                       0, "no header", 0 },
    TableCase { "first.btn",     "#DATA\r\n#BTNDEF\r\n1,0,0,10,10\r\n",   0, "no header", 0 },
    TableCase { "nodata.btn",    "#BTNDEF\r\n1,0,0,10,10\r\n",            0, "no data", 0 },
    TableCase { "otherdata.btn", "#BTNDEF\r\n#ROWS\r\n1,0,0,10,10\r\n",   0, "no data", 0 },
    TableCase { "lowerdata.btn", "#BTNDEF\r\n#data\r\n1,0,0,10,10\r\n",   1, "", 1 },
    TableCase { "short.btn",     "#BTNDEF\r\n#DATA\r\n1,0,0,10\r\n-,1100,a.spr\r\n0x10,0,0,5,5\r\n", 1, "", 1 }));
// clang-format on

TEST_F(DramaTest, MissingTableIsReportedByTheLoader)
{
    CGButton set(&host);
    EXPECT_EQ(set.Load(u"btn_fixtures/none.btn"), 0);
    EXPECT_TRUE(Reported("W CCsv::Load: NotFound: (btn_fixtures/none.btn)"));
}

TEST_F(DramaTest, DuplicateIdKeepsOneButtonWithTheSecondRectangle)
{
    std::u16string path = WriteTable("dup.btn",
        "#BTNDEF\r\n#DATA\r\n"
        "5,0,0,10,10\r\n-,1100,img/a.spr\r\n"
        "5,100,200,0x12C,0310\r\n-,1100,../img/b.spr\r\n-,1101,-\r\n-,0111,c.spr\r\n");
    CGButton set(&host);
    ASSERT_EQ(set.Load(path.c_str()), 1);
    ASSERT_EQ(set.Count(), 1u);
    CGButton::CButton* button = set.Find(5);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((std::vector<int> { button->rect.left, button->rect.top, button->rect.right, button->rect.bottom }),
        (std::vector<int> { 100, 200, 300, 200 }));
    // State images load on top of each other, relative to the table's folder;
    // "-" empties a state; state 7 (0111) is no state and loads nothing.
    auto loads = host.Entries("sprite#");
    EXPECT_EQ(loads,
        (std::vector<std::string> {
            "sprite#5.Load(btn_fixtures/img/a.spr)", "sprite#5.Load(img/b.spr)", "sprite#6.Load((null))" }));
    EXPECT_EQ(button->state, 12u);
    EXPECT_EQ(CGButton::LoadStateImage(button, 7, u"x.spr"), 0);
    EXPECT_EQ(CGButton::LoadStateImage(button, 16, u"x.spr"), 0);
    EXPECT_EQ(CGButton::LoadStateImage(button, 15, u"x.spr"), 1);
}

class ButtonSetTest : public DramaTest
{
protected:
    void SetUp() override
    {
        DramaTest::SetUp();
        // Button 1 under button 2 where they overlap; 3 apart.
        path = WriteTable("set.btn",
            "#BTNDEF\r\n#DATA\r\n"
            "2,50,0,150,50\r\n-,1100,two.spr\r\n-,1101,two_on.spr\r\n-,1000,two_off.spr\r\n"
            "1,0,0,100,50\r\n-,1100,one.spr\r\n-,1101,one_on.spr\r\n"
            "3,0,100,100,150\r\n-,1100,three.spr\r\n");
        SceneConfig();
        ASSERT_NE(Make(), nullptr);
        ASSERT_EQ(_drama->LoadButtons(path.c_str()), 1);
        EXPECT_TRUE(_drama->IsButtonMode());
    }
    void PointAt(int x, int y)
    {
        host.mouseX = x;
        host.mouseY = y;
        _drama->GetButtons().HitTest();
    }
    std::vector<std::string> Draws()
    {
        std::size_t mark = Mark();
        _drama->GetButtons().Draw();
        return Since(mark, "draw ");
    }
    std::u16string path;
};

TEST_F(ButtonSetTest, LowerIdWinsWhereButtonsOverlap)
{
    PointAt(75, 10);
    EXPECT_EQ(_drama->GetCurrentButton(), 1);
    EXPECT_EQ(_drama->GetButtonFlags(1), 13u);
    EXPECT_EQ(_drama->GetButtonFlags(2), 12u);
    PointAt(120, 10);
    EXPECT_EQ(_drama->GetCurrentButton(), 2);
    EXPECT_EQ(_drama->GetButtonFlags(1), 12u);
    PointAt(100, 49); // right and bottom edges are outside
    EXPECT_EQ(_drama->GetCurrentButton(), 2);
    PointAt(120, 50);
    EXPECT_EQ(_drama->GetCurrentButton(), -1);
    PointAt(150, 49);
    EXPECT_EQ(_drama->GetCurrentButton(), -1);
    EXPECT_EQ(_drama->GetButtonFlags(2), 12u);
    EXPECT_EQ(_drama->GetButtonFlags(99), 0u);
}

TEST_F(ButtonSetTest, DrawShowsEachStateImageInIdOrder)
{
    PointAt(10, 10);
    _drama->CheckButton(3, 1);
    EXPECT_EQ(Draws(),
        (std::vector<std::string> {
            "draw btn_fixtures/one_on.spr@0,0", "draw btn_fixtures/two.spr@50,0" })); // 3 has no checked image
    EXPECT_EQ(_drama->IsButtonChecked(3), 1);
    // An inactive set draws its buttons as disabled.
    _drama->GetButtons().SetActive(false);
    EXPECT_EQ(Draws(), (std::vector<std::string> { "draw btn_fixtures/two_off.spr@50,0" }));
}

TEST_F(ButtonSetTest, DisablingAndHiding)
{
    PointAt(10, 10);
    ASSERT_EQ(_drama->GetCurrentButton(), 1);
    // Disabling the current button removes its mark; the id stays until the
    // next hit test.
    _drama->EnableButton(1, 0);
    EXPECT_EQ(_drama->GetButtonFlags(1), 8u);
    EXPECT_EQ(_drama->IsButtonEnabled(1), 0);
    EXPECT_EQ(_drama->GetCurrentButton(), 1);
    PointAt(10, 10);
    EXPECT_EQ(_drama->GetCurrentButton(), -1);
    // A disabled visible button is drawn with its disabled image (none here);
    // a hidden one is neither drawn nor hit.
    _drama->ShowButton(2, 0);
    EXPECT_EQ(_drama->IsButtonVisible(2), 0);
    PointAt(120, 10);
    EXPECT_EQ(_drama->GetCurrentButton(), -1);
    EXPECT_EQ(Draws(), (std::vector<std::string> { "draw btn_fixtures/three.spr@0,100" }));
    _drama->EnableButton(1, 1);
    _drama->ShowButton(2, 1);
    PointAt(120, 10);
    EXPECT_EQ(_drama->GetCurrentButton(), 2);
}

TEST_F(ButtonSetTest, SelectMarksOnlyUsableButtons)
{
    _drama->SelectButton(3);
    EXPECT_EQ(_drama->GetCurrentButton(), 3);
    EXPECT_EQ(_drama->GetButtonFlags(3), 13u);
    _drama->EnableButton(1, 0);
    _drama->SelectButton(1);
    EXPECT_EQ(_drama->GetCurrentButton(), 1);
    EXPECT_EQ(_drama->GetButtonFlags(1), 8u);
    EXPECT_EQ(_drama->GetButtonFlags(3), 12u);
    _drama->SelectButton(77);
    EXPECT_EQ(_drama->GetCurrentButton(), -1);
}

TEST_F(ButtonSetTest, FrameCounterFollowsTheSprite)
{
    host.finalFrames[u"btn_fixtures/one.spr"] = 3;
    PointAt(500, 500);
    PointAt(500, 500);
    EXPECT_EQ(_drama->GetButtonFrame(1), 2);
    _drama->SetButtonFrame(1, 9);
    Draws();
    EXPECT_EQ(_drama->GetButtonFrame(1), 3); // kept in the sprite's range
}

TEST_F(ButtonSetTest, UnloadEmptiesTheSetAndTheTextLines)
{
    _drama->SetText(1, u"line");
    std::size_t mark = Mark();
    _drama->UnloadButtons();
    EXPECT_EQ(Since(mark, "wait").size(), 1u);
    EXPECT_FALSE(_drama->IsButtonMode());
    EXPECT_EQ(_drama->GetButtonFlags(1), 0u);
    EXPECT_TRUE(_drama->GetFields().GetLines(1).empty());
    EXPECT_EQ(_drama->LoadButtons(nullptr), 0);
    EXPECT_FALSE(_drama->IsButtonMode());
}

} // namespace

// While a table cache lives (the engine keeps one for a run of the game),
// each table is read once: a table changed on disk afterwards, or asked for
// with another spelling, answers what was read first, and a missing table
// is reported once however often it is asked for. Without one the file is
// read again.
TEST_F(DramaTest, TableCacheReadsEachTableAndReportsEachMissOnce)
{
    const std::string first = "#BTNDEF\r\n#DATA\r\n1,0,0,10,10\r\n";
    const std::string second = "#BTNDEF\r\n#DATA\r\n2,0,0,20,20\r\n";
    std::u16string path = WriteTable("cached.btn", first);
    auto missReports = []
    {
        return std::count(fake::Reports().begin(), fake::Reports().end(),
            std::string("W CCsv::Load: NotFound: (btn_fixtures/cached-none.btn)"));
    };
    {
        tav::CTableCache cache;
        ASSERT_EQ(tav::CTableCache::Current(), &cache);
        CGButton before(&host);
        ASSERT_EQ(before.Load(path.c_str()), 1);
        WriteTable("cached.btn", second);
        for (const char16_t* spelling : { path.c_str(), u"BTN_FIXTURES\\Cached.btn" })
        {
            CGButton after(&host);
            ASSERT_EQ(after.Load(spelling), 1);
            EXPECT_NE(after.Find(1), nullptr) << "the table as first read";
            EXPECT_EQ(after.Find(2), nullptr);
        }
        CGButton missing(&host);
        EXPECT_EQ(missing.Load(u"btn_fixtures/cached-none.btn"), 0);
        EXPECT_EQ(missing.Load(u"btn_fixtures/cached-none.btn"), 0);
        EXPECT_EQ(missReports(), 1);
    }
    EXPECT_EQ(tav::CTableCache::Current(), nullptr);
    CGButton uncached(&host);
    ASSERT_EQ(uncached.Load(path.c_str()), 1);
    EXPECT_NE(uncached.Find(2), nullptr) << "read again without a cache";
    EXPECT_EQ(uncached.Load(u"btn_fixtures/cached-none.btn"), 0);
    EXPECT_EQ(missReports(), 2);
}

// A copy of a table views its own text, so it outlives the table it came
// from (the cache hands out copies).
TEST(TableRows, CopyViewsItsOwnText)
{
    const std::u16string cell = u"a cell long enough to live outside the string object";
    tav::CTableRows copy;
    {
        tav::CTableRows original;
        original.SetRows({ { cell, u"b" }, { u"#MARK" } });
        copy = original;
        original.SetRows({ { u"changed" } });
    }
    ASSERT_EQ(copy.Count(), 2u);
    EXPECT_EQ(copy[0][0], cell);
    EXPECT_EQ(copy[0][1], u"b");
    EXPECT_EQ(copy.FindMark(0), 1u);
}
