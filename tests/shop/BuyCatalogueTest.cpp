// The buy catalogue driven by the mouse on the headless host with the
// shipped button layout: choosing within the money, buying, clearing,
// leaving, pages and tabs, descriptions and prices.
#include "ScreenFakes.h"

#include <algorithm>
#include <ostream>

namespace ShopTest
{
namespace
{

// The shipped layout: list rows, page buttons, tabs, buy, clear.
constexpr int kRowX = 560;
// Rows are 40 pixels apart from y 60, so row 2 is clicked at y 140. Every row uses kRowX as its x.
int RowY(int row)
{
    return 60 + 40 * row;
}
// Page buttons use the same spacing in their own column at kPageX, so page 2 is at y 140, just
// like row 2.
int PageY(int page)
{
    return 60 + 40 * page;
}
constexpr int kPageX = 780;
// Tabs run left to right 40 pixels apart along kTabY, so tab 1 is at x 460 and tab 2 at x 500.
int TabX(int tab)
{
    return 420 + 40 * tab;
}
constexpr int kTabY = 20;
constexpr int kBuyX = 475;
constexpr int kClearX = 645;
// Buy and clear share this y and differ only in x.
constexpr int kBuyY = 470;

// Each action becomes one mouse click in CatalogueTest::Play, in the order the steps are listed.
enum class Do
{
    Row, // a list row of the current page
    Page,
    Tab,
    Buy,
    Clear,
    Leave // a right click anywhere
};

// index picks the row, page or tab; Buy, Clear and Leave ignore it.
struct Step
{
    Do what;
    int index = 0;
};

// One scenario: group keys the goods table, factor becomes the area's money value that scales
// prices, and the last four fields are checked after the screen returns.
struct CatalogueCase
{
    const char* name;
    int group;
    std::vector<GoodsRow> goods;
    std::vector<int> owned; // flagged before the screen opens
    int money;
    float factor;
    std::vector<Step> steps;
    int moneyAfter;
    std::vector<int> bought;
    std::vector<int> notBought;
    std::vector<int> sounds; // decide and cancel sounds, cursor sounds left out
};

// GoogleTest calls this to print a parameter, so failure messages show the case name instead of
// the struct's bytes.
void PrintTo(const CatalogueCase& c, std::ostream* out)
{
    *out << c.name;
}

// Makes count same-priced rows with ids counting up from 1200. Gifts(25, 10) gives 1200 to 1224,
// and the paging case reaches 1224 as page 2, row 4, which means ten rows a page.
std::vector<GoodsRow> Gifts(int count, int value)
{
    std::vector<GoodsRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({ 1200 + i, u"贈り物", value });
    return rows;
}

// clang-format off
const CatalogueCase kCases[] = {
    { "ChoosesWhileTheMoneyCovers", 60,
      { { 1200, u"香水", 80 }, { 1201, u"リボン", 80 }, { 1202, u"手鏡", 80 } }, {}, 200, 1.0f,
      { { Do::Row, 0 }, { Do::Row, 1 }, { Do::Row, 2 }, { Do::Buy }, { Do::Leave } },
      40, { 1200, 1201 }, { 1202 }, { 0, 0, 0, 1 } },
    { "AFractionalPriceCostsOne", 60, { { 1200, u"花束", 1 } }, {}, 5, 0.5f,
      { { Do::Row, 0 }, { Do::Buy }, { Do::Leave } }, 4, { 1200 }, {}, { 0, 0, 1 } },
    { "PricesFollowTheMoneyValue", 60, { { 1200, u"花束", 30 } }, {}, 100, 1.5f,
      { { Do::Row, 0 }, { Do::Buy }, { Do::Leave } }, 55, { 1200 }, {}, { 0, 0, 1 } },
    { "UnchoosingGivesTheMoneyBack", 60, { { 1200, u"香水", 80 }, { 1201, u"リボン", 80 } }, {}, 100, 1.0f,
      { { Do::Row, 0 }, { Do::Row, 0 }, { Do::Row, 1 }, { Do::Buy }, { Do::Leave } },
      20, { 1201 }, { 1200 }, { 0, 0, 0, 0, 1 } },
    { "LeavingDropsTheChoicesWithoutCharging", 60, { { 1200, u"香水", 80 }, { 1201, u"リボン", 80 } }, {}, 200, 1.0f,
      { { Do::Row, 0 }, { Do::Row, 1 }, { Do::Leave } }, 200, {}, { 1200, 1201 }, { 0, 0, 1 } },
    { "ClearDropsTheChoicesAndDisablesBuying", 60, { { 1200, u"香水", 80 } }, {}, 200, 1.0f,
      { { Do::Row, 0 }, { Do::Clear }, { Do::Buy }, { Do::Leave } }, 200, {}, { 1200 }, { 0, 0, 1 } },
    { "ChoicesOnEveryPageAreBoughtTogether", 60, Gifts(25, 10), {}, 100, 1.0f,
      { { Do::Row, 0 }, { Do::Page, 2 }, { Do::Row, 4 }, { Do::Buy }, { Do::Leave } },
      80, { 1200, 1224 }, { 1201, 1214 }, { 0, 0, 0, 0, 1 } },
    { "OwnedAndUnpricedGoodsAreNotOffered", 60,
      { { 1200, u"香水", 50 }, { 1201, u"手紙", 0 }, { 1202, u"扇", 50 } }, { 1200 }, 200, 1.0f,
      { { Do::Row, 0 }, { Do::Row, 1 }, { Do::Buy }, { Do::Leave } }, 150, { 1202 }, { 1201 }, { 0, 0, 1 } },
    { "TopicsOfOneCharacter", 3,
      { { 60, u"幼い日の夢", 10 }, { 61, u"", 10 }, { 62, u"剣の師", 10 } }, {}, 30, 1.0f,
      { { Do::Row, 0 }, { Do::Row, 1 }, { Do::Buy }, { Do::Leave } }, 10, { 60, 62 }, { 61 }, { 0, 0, 0, 1 } },
    { "ABrokenMoneyValueNeverGivesMoneyAway", 60, { { 1200, u"香水", 80 }, { 1201, u"リボン", 80 } }, {}, 1, -2.0f,
      { { Do::Row, 0 }, { Do::Row, 1 }, { Do::Buy }, { Do::Leave } }, 0, { 1200 }, { 1201 }, { 0, 0, 1 } },
};
// clang-format on

class CatalogueTest : public ScreenFixture, public ::testing::WithParamInterface<CatalogueCase>
{
protected:
    // Clicks are queued in step order before the screen opens and are played back when
    // BuyCatalogue runs. Every step list here ends with Leave, which is what lets the screen
    // return before kFrameCap.
    void Play(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
        {
            switch (step.what)
            {
            case Do::Row:
                Click(kRowX, RowY(step.index));
                break;
            case Do::Page:
                Click(kPageX, PageY(step.index));
                break;
            case Do::Tab:
                Click(TabX(step.index), kTabY);
                break;
            case Do::Buy:
                Click(kBuyX, kBuyY);
                break;
            case Do::Clear:
                Click(kClearX, kBuyY);
                break;
            case Do::Leave:
                // Leaving is a right click at a point clear of the list, tabs and buttons.
                Click(100, 300, IGSystem::kMouseRight);
                break;
            }
        }
    }
    // Cursor sounds depend on how often the pointer crosses rows, so they are dropped before
    // comparing.
    std::vector<int> DecisiveSounds() const
    {
        std::vector<int> sounds;
        std::copy_if(drama.sounds.begin(), drama.sounds.end(), std::back_inserter(sounds),
            [](int s) { return s != GTav::kSoundCursor; });
        return sounds;
    }
};

TEST_P(CatalogueTest, BuysWhatWasChosen)
{
    const CatalogueCase& c = GetParam();
    // The goods for the case's group sit under key { group, 1 }. Owned ids are flagged next, so
    // the screen already sees them as owned when it builds its list.
    script.goods[{ c.group, 1 }] = c.goods;
    for (int id : c.owned)
        fun->SetItemFlag(id, 1);
    fun->SetMoney(c.money);
    // Prices are scaled by this factor: 30 at 1.5 costs 45, leaving 100 - 45 = 55. A price of 1 at
    // 0.5 still costs 1, leaving 5 - 1 = 4.
    data.area.moneyValue = c.factor;
    Play(c.steps);

    // The tab is catalogue state that outlives a visit (the furniture test reads it after the
    // screen returns), so each case is started from the first tab.
    fun->Catalogue().Tab = 0;
    fun->BuyCatalogue(&script, c.group);

    // Returning before the cap shows that the Leave click ended the screen.
    EXPECT_LT(host.Frame(), kFrameCap);
    EXPECT_EQ(fun->GetMoney(), c.moneyAfter);
    for (int id : c.bought)
    {
        EXPECT_EQ(fun->GetItemFlag(id), 1) << id;
        // A bought id is both flagged and recorded as acquired.
        EXPECT_EQ(fun->GetAcquired(id), 1) << id;
    }
    for (int id : c.notBought)
        EXPECT_EQ(fun->GetItemFlag(id), 0) << id;
    EXPECT_EQ(DecisiveSounds(), c.sounds);
    // No script set opened while browsing may stay live after the screen returns.
    EXPECT_EQ(script.liveSets, 0);
}

// Each instance is named after its case, so case names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Shop, CatalogueTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<CatalogueCase>& info) { return std::string(info.param.name); });

// Switching from a furniture tab shown on its second page to a tab of seven
// entries puts the list back on its first page.
TEST_F(CatalogueTest, FurnitureTabsKeepThePageWithinTheirList)
{
    std::vector<GoodsRow> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back({ 1620 + i, u"椅子", 10 });
    for (int i = 0; i < 7; ++i)
        rows.push_back({ 1640 + i, u"燭台", 10 });
    script.goods[{ 80, 1 }] = rows;
    fun->SetMoney(100);
    // Tab 1 lists the 20 chairs, so page 1, row 9 is entry 19, id 1639. Tab 2 lists the seven
    // candlesticks, and its row 6 is 1646. Two items at 10 each leave 100 - 20 = 80.
    Play({ { Do::Tab, 1 }, { Do::Page, 1 }, { Do::Row, 9 }, { Do::Tab, 2 }, { Do::Row, 6 }, { Do::Buy },
        { Do::Leave } });

    fun->BuyCatalogue(&script, 80);

    EXPECT_EQ(fun->Catalogue().Tab, 2);
    // Seven entries fit on one page, so the page carried over from tab 1 cannot stay.
    EXPECT_EQ(fun->Catalogue().Page, 0);
    EXPECT_EQ(fun->GetItemFlag(1639), 1); // tab 1, page 2, last row
    EXPECT_EQ(fun->GetItemFlag(1646), 1);
    EXPECT_EQ(fun->GetMoney(), 80);
}

// The hovered entry shows its description with its price; information
// topics share one picture, goods show their own.
TEST_F(CatalogueTest, HoveredEntryShowsItsDescriptionPriceAndPicture)
{
    // Topic 81's description is written and 1210's is removed, so one entry shows its description
    // plus price and the other shows the price alone.
    DataCopy::WriteText("tav/txt/goo/goo0081.txt", u"騎士になった日のこと。");
    script.goods[{ 4, 1 }] = { { 81, u"叙任の日", 10 } };
    script.goods[{ 60, 1 }] = { { 1210, u"懐中時計", 40 } };
    DataCopy::Remove("tav/txt/goo/goo1210.txt");
    Point(kRowX, RowY(0));
    // A second point at the same row adds no cursor sound, so the two visits give the count of two
    // checked below.
    Point(kRowX, RowY(0));
    Click(100, 300, IGSystem::kMouseRight);
    fun->BuyCatalogue(&script, 4);
    // The second visit's input is scheduled after the frames the first visit used.
    StartAt(host.Frame() + 1);
    Point(kRowX, RowY(0));
    Click(100, 300, IGSystem::kMouseRight);
    fun->BuyCatalogue(&script, 60);

    const std::vector<std::u16string> texts = TextsDrawn();
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"騎士になった日のこと。 10G"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), u" 40G"), texts.end()); // no description file
    // Only sprites from the goods folder are collected: topic 81 loads the shared goo0000 picture,
    // while 1210 loads its own.
    std::vector<std::u16string> pictures;
    for (const auto& load : host.Recorded().loads)
        if (load.kind == GHost::LoadKind::Sprite && load.path.find(u"\\goo\\") != std::u16string::npos)
            pictures.push_back(load.path);
    EXPECT_EQ(pictures, (std::vector<std::u16string> { u"tav\\spr\\goo\\goo0000.spr", u"tav\\spr\\goo\\goo1210.spr" }));
    // Hovering a row plays the cursor sound once, leaving plays the cancel sound.
    EXPECT_EQ(std::count(drama.sounds.begin(), drama.sounds.end(), GTav::kSoundCursor), 2);
    EXPECT_EQ(drama.sounds.back(), GTav::kSoundCancel);
}

} // namespace
} // namespace ShopTest
