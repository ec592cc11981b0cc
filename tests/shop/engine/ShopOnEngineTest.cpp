// The shop's menus on the engine's real catalog screen, with the game's
// shipped configuration and data folder: the menu tables show their
// entries, a chosen entry opens its list, hovering a hint shows its text,
// and right clicks lead back out.
#include "tests/common/ShippedGame.h"
#include "tests/shop/ScreenFakes.h"

namespace
{

class ShopOnEngineTest : public TavTest::ShippedGameTest
{
protected:
    void SetUp() override
    {
        // The frame cap: the menus here are left long before.
        ASSERT_NO_FATAL_FAILURE(OpenShipped("tav_shop_engine.ini", 3000));
        fun = new GTav::CGTavFun(data, drama);
    }
    void TearDown() override
    {
        if (fun)
            fun->Release();
        ShippedGameTest::TearDown();
    }

    void ClickAt(int frame, int x, int y, std::uint32_t button = IGSystem::kMouseLeft)
    {
        host->Input().At(frame).MouseMove(x, y).At(frame + 1).Click(button);
    }

    GTav::CGTavFun* fun = nullptr;
    ShopTest::FakeScript script;
};

TEST_F(ShopOnEngineTest, TheCollectionMenuOpensTheHintsAndLeadsBackOut)
{
    ClickAt(30, 200, 90); // the menu's first row: the hints
    host->Input().At(70).MouseMove(200, 90); // rest on the first hint
    ClickAt(90, 400, 300, IGSystem::kMouseRight); // back to the menu
    ClickAt(150, 400, 300, IGSystem::kMouseRight); // out of the menu

    EXPECT_EQ(fun->CollectionMenu(&script), 1);

    EXPECT_LT(host->Frame(), 3000);
    for (const char16_t* label :
        { u"ヒント", u"着せ替え", u"お部屋の模様替え", u"人物の情報", u"試練とは", u"騎士への命令" })
        EXPECT_TRUE(DrewText(label)) << tav::ToUtf8(label);
    EXPECT_TRUE(DrewText(u"王位の試練は一年、四十八週にわたって続きます。期限までに諸侯の支持を集め、"
                         u"玉座にふさわしい姫であることを示しましょう。"));
    // Every sprite and style the tables name is shipped.
    ExpectNamedLoadsFound();
}

} // namespace
