// The catalog screen: pages and their buttons, the start page, the modes,
// the entry shown under the pointer, and catalog tables.
#include "engine/catalog/Catalog.h"

#include "tests/drama/FacadeFixture.h"

namespace
{

using GTav::CGTavDrama;

class CatalogTest : public FacadeTest
{
protected:
    // The layout gives button 0 at the bottom left, button 1 at the top right, ten list rows 10 to
    // 19 each 40 high from y 100 (row 13 spans y 220 to 260), and ten page buttons 20 to 29 each
    // 30 wide from x 400 (page button 22 spans x 460 to 490).
    void SetUp() override
    {
        FacadeTest::SetUp();
        ChoiceConfig();
        std::vector<FixtureButton> buttons { { 0, { 0, 550, 100, 590 } }, { 1, { 700, 0, 800, 40 } } };
        for (int i = 0; i < 10; ++i)
            buttons.push_back({ 10 + i, { 0, 100 + 40 * i, 300, 140 + 40 * i } });
        for (int k = 0; k < 10; ++k)
            buttons.push_back({ 20 + k, { 400 + 30 * k, 550, 430 + 30 * k, 590 } });
        // The catalog screen reads its buttons, picture and row styles from these settings; CatTsf
        // is a format string, so the rows load cat00.tsf through cat09.tsf.
        TavSet("CatBtn", WriteButtons("cat.btn", buttons));
        TavSet("CatSpr", u"tav/spr/cat.spr");
        TavSet("CatTsf", u"tav/tsf/cat%02d.tsf");
        // Forty labels cover the largest entry count used below; labelText holds the strings and
        // labels the pointers handed to SelectCatalog.
        for (int i = 0; i < 40; ++i)
        {
            labelText.push_back(tav::FromUtf8("項目 " + std::to_string(i)));
            labels.push_back(labelText.back().c_str());
        }
    }

    CGTavDrama::CDrama* Engine() { return facade->GetEngine(); }
    // Copies a text field's lines as UTF-8; an empty field gives an empty vector, which the tests
    // read as a blank row.
    std::vector<std::string> Lines(int field)
    {
        std::vector<std::string> out;
        for (const auto& line : facade->GetEngine()->GetFields().GetLines(field))
            out.push_back(tav::ToUtf8(line));
        return out;
    }
    // Lists, in id order, the ids from first to last inclusive that are enabled, so a page with
    // three entries gives { 10, 11, 12 }.
    std::vector<int> Enabled(int first, int last)
    {
        std::vector<int> out;
        for (int id = first; id <= last; ++id)
        {
            if (Engine()->IsButtonEnabled(id))
                out.push_back(id);
        }
        return out;
    }

    std::vector<std::u16string> labelText;
    std::vector<const char16_t*> labels;
};

TEST_F(CatalogTest, TwentyThreeEntriesArePagesOfTenTenAndThree)
{
    ASSERT_NE(MakeFacade(), nullptr);
    std::vector<int> pageButtons;
    std::vector<std::string> firstRow;
    std::vector<int> lastPageRows;
    std::vector<std::string> lastPageTexts;
    // The host calls this each frame with the frame's number, so the state of the screen is read
    // while SelectCatalog is still running: frame 2 is the first page, frame 6 is after the page
    // change at frame 3.
    host.onWait = [&](int frame)
    {
        if (frame == 2)
        {
            pageButtons = Enabled(20, 29);
            firstRow = Lines(10);
        }
        if (frame == 6)
        {
            lastPageRows = Enabled(10, 19);
            for (int f = 10; f < 20; ++f)
                lastPageTexts.push_back(Lines(f).empty() ? "-" : Lines(f)[0]);
        }
    };
    // Page button 22 opens the third page, which holds entries 20 to 22; the right click at frame
    // 8 then ends the screen with -1.
    ClickButton(3, 22);
    host.Click(8, IGSystem::kMouseRight);
    std::size_t mark = Mark();
    EXPECT_EQ(facade->SelectCatalog(nullptr, labels.data(), nullptr, nullptr, nullptr, 23, nullptr, nullptr, 3, 0), -1);
    // 23 entries make three pages (10, 10, 3), so only the first three page buttons are enabled.
    EXPECT_EQ(pageButtons, (std::vector<int> { 20, 21, 22 }));
    EXPECT_EQ(firstRow, (std::vector<std::string> { "項目 0" }));
    // On the last page only the rows that have an entry are enabled; the other seven rows are left
    // empty, shown as "-".
    EXPECT_EQ(lastPageRows, (std::vector<int> { 10, 11, 12 }));
    EXPECT_EQ(lastPageTexts,
        (std::vector<std::string> { "項目 20", "項目 21", "項目 22", "-", "-", "-", "-", "-", "-", "-" }));
    // The picture counts as shown either when its sprite is loaded or when it is drawn.
    EXPECT_TRUE(Has(mark, "sprite#8.Load(tav/spr/cat.spr)") || !Since(mark, "draw tav/spr/cat.spr").empty());
    EXPECT_TRUE(Has(mark, "text#14.LoadStyle(tav/tsf/cat00.tsf)"));
    EXPECT_TRUE(Has(mark, "text#23.LoadStyle(tav/tsf/cat09.tsf)"));
    // Cursor over the page button, page, then the right click's cancel.
    EXPECT_EQ(CommonSounds(mark), (std::vector<int> { 2, 3, 1 }));
    // The screen leaves its buttons and picture behind.
    EXPECT_FALSE(Engine()->IsButtonMode());
    // Leaving the screen unloads its buttons, so the flags of a former page button read 0.
    EXPECT_EQ(Engine()->GetButtonFlags(20), 0u);
}

struct StartCase
{
    int start;
    int firstMarked; // -1: every entry is marked by its label
    int page;
};

class CatalogStartTest : public CatalogTest, public ::testing::WithParamInterface<StartCase>
{
};

// The start index picks the page when it lies inside the list, else the page of the first marked
// entry: start 15 gives page 1, start 30 of 30 entries falls back to entry 12 and page 1, start
// -15 falls back to entry 25 and page 2.
TEST_P(CatalogStartTest, OpensOnThePageOfTheStartOrElseOfTheFirstMarkedEntry)
{
    const StartCase& c = GetParam();
    ASSERT_NE(MakeFacade(), nullptr);
    // Entries from firstMarked on are marked; with firstMarked -1 the array is not passed at all
    // and the labels decide the marks.
    std::vector<int> marks(30, 0);
    for (int i = std::max(c.firstMarked, 0); i < 30; ++i)
        marks[static_cast<std::size_t>(i)] = 1;
    int checked = -1;
    std::vector<std::string> firstRow;
    host.onWait = [&](int frame)
    {
        if (frame == 2)
        {
            // Keeps the last checked page button, so checked stays -1 when no page button is
            // checked.
            for (int id = 20; id < 30; ++id)
                checked = Engine()->IsButtonChecked(id) ? id : checked;
            firstRow = Lines(10);
        }
    };
    // The right click at frame 3 ends the screen after frame 2 has been read.
    host.Click(3, IGSystem::kMouseRight);
    facade->SelectCatalog(c.firstMarked < 0 ? nullptr : marks.data(), labels.data(), nullptr, nullptr, nullptr, 30,
        nullptr, nullptr, 3, c.start);
    EXPECT_EQ(checked, 20 + c.page);
    EXPECT_EQ(firstRow, (std::vector<std::string> { "項目 " + std::to_string(10 * c.page) }));
}

// clang-format off
// start index, first marked entry, page shown
INSTANTIATE_TEST_SUITE_P(Start, CatalogStartTest, ::testing::Values(
    StartCase { 15, -1, 1 },
    StartCase { 29, -1, 2 },
    StartCase { 0,  12, 0 },
    StartCase { 30, 12, 1 },
    StartCase { -15, 25, 2 }));
// clang-format on

struct ModeCase
{
    const char* name;
    int mode;
    int button; // clicked with the left button; -1 a right click
    int answer; // -2: the screen stays until the host stops
    std::vector<int> sounds;
};

class CatalogModeTest : public CatalogTest, public ::testing::WithParamInterface<ModeCase>
{
};

// A left click comes at frame 2, a right click at frame 3; stopAt makes the host end a screen that
// never leaves at frame 30, and SelectCatalog then answers -1.
TEST_P(CatalogModeTest, DecidesWhatLeavesTheScreen)
{
    const ModeCase& c = GetParam();
    ASSERT_NE(MakeFacade(), nullptr);
    if (c.button >= 0)
        ClickButton(2, c.button);
    else
        host.Click(3, IGSystem::kMouseRight);
    host.stopAt = 30;
    std::size_t mark = Mark();
    EXPECT_EQ(facade->SelectCatalog(nullptr, labels.data(), nullptr, nullptr, nullptr, 12, nullptr, nullptr, c.mode, 0),
        c.answer == -2 ? -1 : c.answer);
    // A screen that leaves on the click finishes well before frame 10; one that ignores it runs up
    // to the host's stop.
    if (c.answer == -2)
        EXPECT_EQ(host.frame, 30);
    else
        EXPECT_LT(host.frame, 10);
    EXPECT_EQ(CommonSounds(mark), c.sounds);
}

// clang-format off
// mode, button clicked (-1 right click), answer (-2 none), common sounds
INSTANTIATE_TEST_SUITE_P(Modes, CatalogModeTest, ::testing::Values(
    ModeCase { "BothEntry",      3, 12, 2,  { 2, 0 } },
    ModeCase { "BothBack",       3, 0,  -1, { 2, 1 } },
    ModeCase { "BothRight",      3, -1, -1, { 1 } },
    ModeCase { "ViewEntry",      1, 12, -2, { 2 } },
    ModeCase { "ViewBack",       1, 0,  -1, { 2, 1 } },
    ModeCase { "ViewRight",      1, -1, -1, { 1 } },
    ModeCase { "NoBackEntry",    2, 12, 2,  { 2, 0 } },
    ModeCase { "NoBackBack",     2, 0,  -2, { } },
    ModeCase { "NoBackRight",    2, -1, -2, { } },
    ModeCase { "Decoration",     3, 1,  -2, { } }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CatalogTest, TheEntryUnderThePointerShowsItsPictureHintAndSecondLabel)
{
    // The hint file has two lines, and the test checks that the second is shown.
    std::u16string hintPath = screens::WriteUtf16Fixture("hint1.txt", u"一行目\r\n二行目\r\n");
    // Only the first entry has a picture, a hint and a second label, so moving off it must clear
    // all three.
    const char16_t* const images[] = { u"tav/spr/cat/a.spr", nullptr };
    const char16_t* const hints[] = { hintPath.c_str(), nullptr };
    const char16_t* const seconds[] = { u"二つ目の名", u"" };
    const int marks[] = { 1, 0 };
    ASSERT_NE(MakeFacade(), nullptr);
    std::vector<std::string> shown;
    std::vector<std::string> cleared;
    // Frame 3 is after the pointer reached row 10 at frame 2; frame 5 is after it moved at frame 4
    // to a point over no button (y 590 is on the page buttons' excluded bottom edge).
    host.onWait = [&](int frame)
    {
        if (frame == 3)
            shown = { tav::ToUtf8(Engine()->GetLayerPath(1)), Lines(2).size() == 2 ? Lines(2)[1] : std::string(),
                Lines(3).empty() ? std::string() : Lines(3)[0] };
        if (frame == 5)
            cleared = { tav::ToUtf8(Engine()->GetLayerPath(1)), std::to_string(Lines(2).size()),
                std::to_string(Lines(3).size()) };
    };
    PointAtButton(2, 10);
    PointAt(4, 790, 590); // over no button
    host.Click(6, IGSystem::kMouseRight);
    std::size_t mark = Mark();
    facade->SelectCatalog(
        marks, labels.data(), seconds, images, hints, 2, u"tav/tsf/cat_t.tsf", u"tav/tsf/cat_h.tsf", 3, 0);
    // Field 2 holds the hint text and field 3 the second label, while the picture goes to layer 1.
    EXPECT_EQ(shown, (std::vector<std::string> { "tav/spr/cat/a.spr", "二行目", "二つ目の名" }));
    EXPECT_EQ(cleared, (std::vector<std::string> { "", "0", "0" }));
    EXPECT_TRUE(Has(mark, "text#7.LoadStyle(tav/tsf/cat_t.tsf)"));
    EXPECT_TRUE(Has(mark, "text#6.LoadStyle(tav/tsf/cat_h.tsf)"));
    // The unmarked second entry is shown in the inactive colour.
    EXPECT_TRUE(Has(mark, "text#15.SetColor(7FFFFFFF)"));
    EXPECT_TRUE(Has(mark, "text#14.SetColor(FFFFFFFF)"));
}

TEST_F(CatalogTest, ATableHoldsItsPagesOfEntriesWithPathsFromItsFolder)
{
    // The data rows are indexed (0x0B is read as 11) and a ";" line is skipped; row 30 lies past 3
    // pages of 10 lines and is not kept; "-" or an empty cell leaves a picture or hint empty.
    std::u16string path = screens::WriteUtf16Fixture("cat/list.csv",
        u"#CATALOG\r\nLINE,10\r\nPAGE,3\r\nHINT,hint.tsf\r\nTEXT,../tsf/t.tsf\r\n#DATA\r\n"
        "0,最初,img/a.spr,txt/a.txt\r\n; index, label, picture, hint "
        "text\r\n0x0B,十一,-,\r\n29,最後\r\n30,入らない,x.spr,x.txt\r\n\r\n");
    ASSERT_NE(MakeFacade(), nullptr);
    std::size_t mark = Mark();
    CGTavDrama::CCatalog catalog(facade);
    ASSERT_EQ(catalog.Load(path.c_str()), 1);
    // The table always yields pages times lines entries, 3 × 10 = 30, whether or not each row is
    // given.
    ASSERT_EQ(catalog.GetEntries().size(), 30u);
    EXPECT_EQ(catalog.GetPageCount(), 3);
    const auto& first = catalog.GetEntries()[0];
    EXPECT_EQ(tav::ToUtf8(first.label), "最初");
    // Paths resolve from the table's own folder, so "../tsf/t.tsf" in screen_fixtures/cat/ becomes
    // screen_fixtures/tsf/t.tsf.
    EXPECT_EQ(tav::ToUtf8(first.image), "screen_fixtures/cat/img/a.spr");
    EXPECT_EQ(tav::ToUtf8(first.hint), "screen_fixtures/cat/txt/a.txt");
    EXPECT_EQ(tav::ToUtf8(catalog.GetEntries()[11].label), "十一");
    EXPECT_TRUE(catalog.GetEntries()[11].image.empty());
    EXPECT_EQ(tav::ToUtf8(catalog.GetEntries()[29].label), "最後");
    EXPECT_TRUE(Has(mark, "text#6.LoadStyle(screen_fixtures/cat/hint.tsf)"));
    EXPECT_TRUE(Has(mark, "text#7.SetColor(FFFFFFFF)"));
    EXPECT_TRUE(Has(mark, "text#7.LoadStyle(screen_fixtures/tsf/t.tsf)"));

    // Marks from the labels; a count beyond the table is refused.
    EXPECT_EQ(catalog.Set(nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(catalog.GetEntries()[11].mark, 1);
    EXPECT_EQ(catalog.GetEntries()[12].mark, 0);
    // Given labels replace the table's; a null element keeps the table's.
    const char16_t* renamed[12] = { u"なし" };
    EXPECT_EQ(catalog.Set(nullptr, renamed, nullptr, 12), 1);
    EXPECT_EQ(tav::ToUtf8(catalog.GetEntries()[0].label), "なし");
    EXPECT_EQ(tav::ToUtf8(catalog.GetEntries()[11].label), "十一");
    EXPECT_EQ(catalog.GetEntries()[11].mark, 1);
    // A count of 31 is more than the table's 30 entries, so Set reports an error and the screen is
    // not shown.
    EXPECT_EQ(facade->SelectCatalogFile(path.c_str(), nullptr, labels.data(), nullptr, 31, 3, 0), -1);
    EXPECT_TRUE(Reported("W CGTavDrama::CCatalog::Set: Error"));
}

struct TableCase
{
    const char* name;
    const char* text;
    const char* report; // after "E CGTavDrama::CCatalog::Load: Error: (path) "
};

class CatalogTableTest : public CatalogTest, public ::testing::WithParamInterface<TableCase>
{
};

// A refused table ends the call with -1 before anything is presented.
TEST_P(CatalogTableTest, IsRefused)
{
    const TableCase& c = GetParam();
    // Each table goes under "bad/" in the fixture folder, named after its case.
    std::u16string path = screens::WriteFixture(std::string("bad/") + c.name + ".csv", c.text);
    ASSERT_NE(MakeFacade(), nullptr);
    std::size_t mark = Mark();
    EXPECT_EQ(facade->SelectCatalogFile(path.c_str(), nullptr, nullptr, nullptr, 0, 3, 0), -1);
    std::string expected = "E CGTavDrama::CCatalog::Load: Error: (" + tav::ToUtf8(path) + ") " + c.report;
    EXPECT_TRUE(Reported(expected)) << expected;
    EXPECT_TRUE(Since(mark, "present").empty());
}

// clang-format off
// name, table, report
INSTANTIATE_TEST_SUITE_P(Tables, CatalogTableTest, ::testing::Values(
    TableCase { "NoMark",      "LINE,10\r\nPAGE,1\r\n#DATA\r\n",                        "no header" },
    TableCase { "OtherMark",   "#BTNDEF\r\nLINE,10\r\nPAGE,1\r\n#DATA\r\n",             "no header" },
    TableCase { "Line8",       "#CATALOG\r\nLINE,8\r\nPAGE,1\r\n#DATA\r\n",             "header" },
    TableCase { "NegativePage","#CATALOG\r\nLINE,10\r\nPAGE,-1\r\n#DATA\r\n",           "header" },
    TableCase { "TooManyPages","#CATALOG\r\nLINE,10\r\nPAGE,11\r\n#DATA\r\n",           "header" },
    TableCase { "NoPage",      "#CATALOG\r\nLINE,10\r\n#DATA\r\n0,a\r\n",               "header" },
    TableCase { "EndsEarly",   "#CATALOG\r\nLINE,10\r\n",                               "header" },
    TableCase { "NoData",      "#CATALOG\r\nLINE,10\r\nPAGE,1\r\nHINT,\r\nTEXT,\r\n0,a\r\n", "no data" },
    TableCase { "OtherData",   "#catalog\r\nline,10\r\npage,1\r\n#ROWS\r\n0,a\r\n",     "no data" }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A list says what it is for: the heading a caller put in field 4 just
// before the call, else the table's TITLE, shows above the list.
struct TitleCase
{
    const char* name;
    bool fromTable; // SelectCatalogFile of a table with a TITLE, or SelectCatalog
    const char16_t* callerTitle; // null: none
    const char* shown; // "": no heading
};

class CatalogTitleTest : public CatalogTest, public ::testing::WithParamInterface<TitleCase>
{
};

TEST_P(CatalogTitleTest, ShowsTheListsHeading)
{
    const TitleCase& c = GetParam();
    // CatTtl names the style the heading is drawn with.
    TavSet("CatTtl", u"tav/tsf/title.tsf");
    std::u16string path = screens::WriteUtf16Fixture(
        "cat/titled.csv", u"#CATALOG\r\nTITLE,表の見出し\r\nLINE,10\r\nPAGE,1\r\n#DATA\r\n0,一\r\n1,二\r\n");
    ASSERT_NE(MakeFacade(), nullptr);
    // The caller's heading goes into the title field before the call, and it takes the place of
    // the table's TITLE.
    if (c.callerTitle)
        facade->SetText(CGTavDrama::CCatalog::kTitleField, c.callerTitle);
    // Nothing is clicked, so the host's stop at frame 5 ends the screen.
    host.stopAt = 5;
    std::size_t mark = Mark();
    if (c.fromTable)
        facade->SelectCatalogFile(path.c_str(), nullptr, nullptr, nullptr, 0, 3, 0);
    else
        facade->SelectCatalog(nullptr, labels.data(), nullptr, nullptr, nullptr, 12, nullptr, nullptr, 3, 0);
    std::vector<std::string> headings;
    // A heading is the text inside ".Append(...)", found by skipping the 8 characters of
    // ".Append(" and dropping the closing parenthesis: "text#4.Append(X)" gives "X".
    for (const std::string& entry : Since(mark))
    {
        if (entry.find(".Append(") != std::string::npos
            && (entry.find("見出し") != std::string::npos || entry.find("呼び手") != std::string::npos))
            headings.push_back(entry.substr(entry.find(".Append(") + 8, entry.size() - entry.find(".Append(") - 9));
    }
    if (*c.shown)
    {
        ASSERT_FALSE(headings.empty());
        EXPECT_EQ(headings.front(), c.shown);
        bool styled = false;
        for (const std::string& entry : Since(mark))
            styled = styled || entry.find(".LoadStyle(tav/tsf/title.tsf)") != std::string::npos;
        EXPECT_TRUE(styled);
    }
    else
        EXPECT_TRUE(headings.empty());
    // The heading does not outlive its list.
    EXPECT_TRUE(Lines(CGTavDrama::CCatalog::kTitleField).empty());
}

// clang-format off
// from a table, the caller's heading, the heading shown
INSTANTIATE_TEST_SUITE_P(Titles, CatalogTitleTest, ::testing::Values(
    TitleCase { "TableTitle",       true,  nullptr,      "表の見出し" },
    TitleCase { "CallerOverTable",  true,  u"呼び手の見出し", "呼び手の見出し" },
    TitleCase { "CallerForArrays",  false, u"呼び手の見出し", "呼び手の見出し" },
    TitleCase { "NoneForArrays",    false, nullptr,      "" }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CatalogTest, ANullTableIsReported)
{
    ASSERT_NE(MakeFacade(), nullptr);
    // A null path is refused with -1, and the report shows the path as "(null)".
    EXPECT_EQ(facade->SelectCatalogFile(nullptr, nullptr, nullptr, nullptr, 0, 3, 0), -1);
    EXPECT_TRUE(Reported("E CGTavDrama::CCatalog::Load: Error: (null)"));
}

} // namespace
