// Screenshots of the shop's own screens with the shipped data folder and the
// engine's menus: the dress shop, opened from the shop menu, and the
// furniture room, opened from the collection menu.
#include "tests/common/ShippedGame.h"
#include "tests/screenshots/Screenshot.h"
#include "tests/shop/ScreenFakes.h"

namespace
{

// The frame taken, counted from the click on the menu's row: well after
// the menu's and the screen's cross-fades.
constexpr int kTakeAfter = 90;

// The menus' rows on the engine's catalog screen.
constexpr int kRowX = 200;
int RowY(int row)
{
    return 90 + 44 * row;
}

class ShopScreens : public TavTest::ShippedGameTest
{
protected:
    void SetUp() override
    {
        GHost::GlyphPainter glyphs = Screens::JapaneseGlyphs();
        ASSERT_TRUE(glyphs) << GHost::MissingFontMessage();
        ASSERT_NO_FATAL_FAILURE(OpenShipped("tav_screenshots_shop.ini", 2000, std::move(glyphs)));
        fun = new GTav::CGTavFun(data, drama);
        fun->SetMoney(270);
        // clang-format off
        // id, name, price
        script.goods[{ 70, 1 }] = {
            { 1400, u"帽子なし", 0 },
            { 1402, u"銀のティアラ", 25 },
            { 1406, u"花の髪飾り", 40 },
            { 1423, u"水色のワンピース", 20 },
            { 1441, u"白いブラウス", 15 },
        };
        script.goods[{ 80, 0 }] = {
            { 1600, u"天蓋つきの寝台", 0 },
            { 1601, u"白木の書き物机", 0 },
            { 1602, u"花瓶と花", 0 },
        };
        // clang-format on
        for (int id : { 1400, 1600, 1601, 1602 })
            fun->SetItemFlag(id, 1);
    }
    void TearDown() override
    {
        if (fun)
            fun->Release();
        ShippedGameTest::TearDown();
    }

    // Clicks a row of the menu once it is shown and takes the frame later.
    void ChooseRowAndTake(int row)
    {
        const int click = host->Frame() + 30;
        host->Input().At(click).MouseMove(kRowX, RowY(row)).At(click + 1).Click(IGSystem::kMouseLeft);
        host->Input().At(click + 10).MouseMove(0, 0);
        taker.TakeAt(*host, click + kTakeAfter);
    }

    GTav::CGTavFun* fun = nullptr;
    ShopTest::FakeScript script;
    Screens::FrameTaker taker;
};

TEST_F(ShopScreens, TheDressShop)
{
    ChooseRowAndTake(0);
    fun->BuyMenu(&script);
    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), "shop"));
}

TEST_F(ShopScreens, TheFurnitureRoom)
{
    ChooseRowAndTake(2);
    fun->CollectionMenu(&script);
    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), "furniture_room"));
}

} // namespace
