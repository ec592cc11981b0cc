// The shop's menus on the engine's real catalog screen, with the game's
// shipped configuration and data folder: the menu tables show their
// entries, a chosen entry opens its list, hovering a hint shows its text,
// and right clicks lead back out.
#include "engine/data/CGTavData.h"
#include "engine/facade/CGTavDrama.h"
#include "platform/FileIo.h"
#include "tests/shop/ScreenFakes.h"

#include <filesystem>

namespace
{

class ShopOnEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        configPath = ::testing::TempDir() + "tav_shop_engine.ini";
        std::filesystem::copy_file(std::string(TAV_SOURCE_DIR) + "/data/tav.ini", configPath,
            std::filesystem::copy_options::overwrite_existing);
        GHost::HeadlessOptions options;
        options.dataRoot = std::string(TAV_SOURCE_DIR) + "/data";
        options.configPath = configPath;
        options.services = false;
        options.pixels = false;
        tav::SetDataRoot(tav::FromUtf8(options.dataRoot));
        host = std::make_unique<GHost::HeadlessSystem>(options);
        drama = GTav::CGTavDrama::Create(host.get());
        ASSERT_NE(drama, nullptr);
        data = GTav::CGTavData::Create(drama);
        drama->SetData(data);
        data->SetState(GTav::kStateNormal);
        fun = new GTav::CGTavFun(data, drama);
        host->StopAtFrame(3000); // a cap; the menus here are left long before
    }
    void TearDown() override
    {
        if (fun)
            fun->Release();
        if (data)
            data->Release();
        if (drama)
            drama->Release();
        tav::SetDataRoot(u"");
    }

    void ClickAt(int frame, int x, int y, std::uint32_t button = IGSystem::kMouseLeft)
    {
        host->Input().At(frame).MouseMove(x, y).At(frame + 1).Click(button);
    }
    bool DrewText(const std::u16string& text) const
    {
        for (const auto& draw : host->Recorded().draws)
        {
            if (draw.kind == GHost::DrawKind::Text && draw.what == text)
                return true;
        }
        return false;
    }

    std::string configPath;
    std::unique_ptr<GHost::HeadlessSystem> host;
    GTav::CGTavDrama* drama = nullptr;
    GTav::CGTavData* data = nullptr;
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
        { u"ヒント", u"着せ替え", u"お部屋の模様替え", u"人物の情報", u"継承試験とは", u"騎士への命令" })
        EXPECT_TRUE(DrewText(label)) << tav::ToUtf8(label);
    EXPECT_TRUE(DrewText(u"王位継承の試験は一年、四十八週にわたって続きます。期限までに諸侯の支持を集め、"
                         u"玉座にふさわしい姫であることを示しましょう。"));
    // Every sprite and style the tables name is shipped.
    for (const auto& load : host->Recorded().loads)
    {
        const bool named = load.kind == GHost::LoadKind::Sprite || load.kind == GHost::LoadKind::Style;
        EXPECT_TRUE(!named || load.found) << tav::ToUtf8(load.path);
    }
}

} // namespace
