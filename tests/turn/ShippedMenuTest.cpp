// The top menu and the hiring list on the headless host with the real drama
// facade and the game's shipped configuration and data folder: the button
// table and its pictures and the list's text styles are in place, and a
// click on a button chooses it.
#include "platform/Utf16.h"
#include "script/CGTavScr.h"
#include "script/menu/TopMenu.h"
#include "script/turn/TurnServices.h"
#include "tests/common/ShippedGame.h"
#include "tests/turn/TurnFakes.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace GTavTest
{
namespace
{

class ShippedMenuTest : public TavTest::ShippedGameTest
{
protected:
    void SetUp() override
    {
        // The frame cap: the screens here are left long before.
        ASSERT_NO_FATAL_FAILURE(OpenShipped("tav_turn_shipped.ini", 2000));
        script = GTav::CGTavScr::Create(data, drama, &fun);
        ASSERT_NE(script, nullptr);
    }
    void TearDown() override
    {
        if (script)
            script->Release();
        ShippedGameTest::TearDown();
    }

    // The loads of a kind whose path starts with the prefix: how many, and
    // the paths that were missing.
    int Loads(GHost::LoadKind kind, const std::u16string& prefix, std::vector<std::string>& missing) const
    {
        int count = 0;
        for (const auto& load : host->Recorded().loads)
        {
            if (load.kind != kind || load.path.rfind(prefix, 0) != 0)
                continue;
            ++count;
            if (!load.found)
                missing.push_back(tav::ToUtf8(load.path));
        }
        return count;
    }

    std::vector<std::string> log;
    TurnFun fun { log };
    GTav::CGTavScr* script = nullptr;
};

TEST_F(ShippedMenuTest, TheMenuLoadsItsButtonsAndTakesAClick)
{
    // The load button (the sixth of the column), after the cross-fade in.
    const int frame = host->Frame() + 30;
    host->Input().At(frame).MouseMove(690, 40 + 5 * 48 + 20).At(frame + 1).Click(IGSystem::kMouseLeft);

    EXPECT_EQ(GTav::ShowTopMenu(*script, GTav::GameTurnServices()), GTav::kMenuLoad);

    std::vector<std::string> missing;
    EXPECT_GE(Loads(GHost::LoadKind::Sprite, u"tav/btn/top_", missing), 8 * 3);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// A press and release within one frame (a touchpad tap) chooses like a
// slower click.
TEST_F(ShippedMenuTest, ATapWithinOneFrameChooses)
{
    const int frame = host->Frame() + 30;
    host->Input().At(frame).MouseMove(690, 40 + 5 * 48 + 20).At(frame + 1).MouseTap(IGSystem::kMouseLeft);
    EXPECT_EQ(GTav::ShowTopMenu(*script, GTav::GameTurnServices()), GTav::kMenuLoad);
}

TEST_F(ShippedMenuTest, TheHiringListsStylesAreShipped)
{
    const char16_t* const labels[] = { u"ユーグ" };
    const char16_t* const seconds[] = { u"資金\u3000２０００\u3000\u3000\u3000\u3000費用\u3000\u3000９６" };
    const int frame = host->Frame() + 30;
    host->Input().At(frame).MouseMove(200, 90).At(frame + 1).Click(IGSystem::kMouseRight);
    drama->SelectCatalog(nullptr, labels, seconds, nullptr, nullptr, 1, u"tav/tsf/pri.tsf", u"tav/tsf/cat.tsf", 3, 0);

    std::vector<std::string> missing;
    EXPECT_EQ(Loads(GHost::LoadKind::Style, u"tav/tsf/pri.tsf", missing), 1);
    EXPECT_EQ(Loads(GHost::LoadKind::Style, u"tav/tsf/cat.tsf", missing), 1);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// Every unit a selection list can show (the lords and heads 1 to 13, the
// knights 21 to 45) has its text beside the list, in UTF-16 with its mark.
TEST(ShippedUnitTextsTest, EveryListedUnitHasItsText)
{
    for (int id = 1; id <= 45; ++id)
    {
        if (id > 13 && id < 21)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "/data/tav/txt/sel/uni%02d.txt", id);
        std::ifstream file(std::string(TAV_SOURCE_DIR) + name, std::ios::binary);
        ASSERT_TRUE(file.good()) << name;
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 4u) << name;
        EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE") << name;
        EXPECT_EQ(bytes.size() % 2, 0u) << name;
    }
}

} // namespace
} // namespace GTavTest
