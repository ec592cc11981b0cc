// The facade's screens on the headless host with the game's shipped
// configuration and data folder: each opens with everything it names in
// place, and the player can answer or leave it with the pointer.
#include "engine/catalog/Catalog.h"
#include "platform/Utf16.h"
#include "tests/common/ShippedGame.h"
#include "tests/drama/FakeHost.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace
{

class HeadlessScreensTest : public TavTest::ShippedGameTest
{
protected:
    void SetUp() override
    {
        fake::BindReports();
        fake::Reports().clear();
        // The frame cap: every screen here is left long before.
        ASSERT_NO_FATAL_FAILURE(OpenShipped("tav_screens_headless.ini", 2000));
    }
    void TearDown() override
    {
        ShippedGameTest::TearDown();
        // Nothing the screens named was missing, and nothing was reported.
        ExpectNamedLoadsFound();
        EXPECT_TRUE(fake::Reports().empty()) << ::testing::PrintToString(fake::Reports());
    }

    // A click on the point, some frames from now; answers the frame of the release.
    int ClickAt(int after, int x, int y, std::uint32_t button = IGSystem::kMouseLeft)
    {
        int frame = host->Frame() + after;
        host->Input().At(frame).MouseMove(x, y).At(frame + 1).Click(button);
        return frame + 2;
    }
    // A press and release within one frame on the point; answers that frame.
    int TapAt(int after, int x, int y)
    {
        int frame = host->Frame() + after;
        host->Input().At(frame).MouseMove(x, y).At(frame + 1).MouseTap(IGSystem::kMouseLeft);
        return frame + 1;
    }
};

TEST_F(HeadlessScreensTest, TheOptionsScreenSetsAVolumeAndCloses)
{
    // After the screen's cross-fade in (TrsDur frames).
    ClickAt(25, 300 + 38 * 5 + 16, 370 + 16); // music step 5
    int left = ClickAt(30, 720, 560); // back
    EXPECT_EQ(drama->ShowOptions(), 1);
    EXPECT_FLOAT_EQ(host->GetAudio()->GetMusic()->GetVolume(), 0.5f);
    EXPECT_EQ(host->Frame(), left);
}

TEST_F(HeadlessScreensTest, TheConfirmationAsksAndTakesTheAnswer)
{
    EXPECT_EQ(drama->IsConfirmOn(), 1);
    ClickAt(3, 300, 340); // yes
    EXPECT_EQ(drama->Confirm(nullptr, 1), 1);
    EXPECT_TRUE(DrewText(u"よろしいですか？"));
    ClickAt(3, 490, 340); // no
    EXPECT_EQ(drama->Confirm(u"セーブしますか？", 1), 0);
    ClickAt(3, 400, 340); // the message's button
    EXPECT_EQ(drama->Confirm(nullptr, 0), 1);
    EXPECT_TRUE(DrewText(u"お知らせです。"));
}

// A yes/no question offers two bars with their texts; the third item of the
// list holds nothing and is not drawn.
TEST_F(HeadlessScreensTest, ATwoWayChoiceDrawsTwoBars)
{
    const char16_t* const answers[] = { u"はい", u"いいえ" };
    drama->SetText(1, u"参りましょうか。");
    drama->SetTransition(0, nullptr, 0.0f);
    ClickAt(3, 400, 260); // the second item
    EXPECT_EQ(drama->SelectChoice(answers, 2), 1);
    std::set<int> barTops;
    int lowest = 0;
    for (const auto& draw : host->Recorded().draws)
    {
        if (draw.kind == GHost::DrawKind::Sprite && draw.what == u"tav/spr/sys/sel.spr")
        {
            barTops.insert(draw.dest.top);
            lowest = std::max(lowest, draw.dest.bottom);
        }
    }
    // Each bar reaches a margin above its answer's text (the items' tops are
    // 180 and 240); all stand clear of the speaker's plate (from 444 down).
    EXPECT_EQ(barTops, (std::set<int> { 171, 231 }));
    EXPECT_LT(lowest, 444);
    EXPECT_TRUE(DrewText(u"はい"));
    EXPECT_TRUE(DrewText(u"いいえ"));
}

TEST_F(HeadlessScreensTest, TheCatalogListsItsEntriesAndTakesAChoice)
{
    const char16_t* const labels[] = { u"騎士の間", u"中庭", u"書庫", u"礼拝堂", u"厨房" };
    ClickAt(25, 200, 70 + 44 * 2 + 20); // the third row, after the cross-fade in
    EXPECT_EQ(drama->SelectCatalog(nullptr, labels, nullptr, nullptr, nullptr, 5, u"tav/tsf/cat/text.tsf",
                  u"tav/tsf/cat/hint.tsf", 3, 0),
        2);
    EXPECT_TRUE(DrewText(u"書庫"));
}

// A press and release within one frame (a touchpad tap) selects like a
// slower click: a catalog row, a page button, the options screen's back
// button.
TEST_F(HeadlessScreensTest, ATapWithinOneFrameSelects)
{
    const char16_t* const labels[] = { u"騎士の間", u"中庭", u"書庫", u"礼拝堂", u"厨房" };
    TapAt(25, 200, 70 + 44 * 2 + 20);
    EXPECT_EQ(drama->SelectCatalog(nullptr, labels, nullptr, nullptr, nullptr, 5, u"tav/tsf/cat/text.tsf",
                  u"tav/tsf/cat/hint.tsf", 3, 0),
        2);

    const int left = TapAt(25, 720, 560);
    EXPECT_EQ(drama->ShowOptions(), 1);
    EXPECT_EQ(host->Frame(), left);
}

// Every catalog table the game ships reads without a report, with the
// styles it names in place.
TEST_F(HeadlessScreensTest, EveryShippedCatalogTableLoads)
{
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TAV_SOURCE_DIR) + "/data/tav/ctl"))
    {
        if (entry.path().extension() != ".ctl")
            continue;
        std::u16string path = tav::FromUtf8("tav/ctl/" + entry.path().filename().string());
        GTav::CGTavDrama::CCatalog catalog(drama);
        EXPECT_EQ(catalog.Load(path.c_str()), 1) << tav::ToUtf8(path);
        EXPECT_GT(catalog.GetPageCount(), 0) << tav::ToUtf8(path);
        ++tables;
    }
    EXPECT_GT(tables, 0);
}

TEST_F(HeadlessScreensTest, TheBacklogOpensFromAWaitAndClosesBackIntoIt)
{
    for (const char16_t* line : { u"おはようございます、姫さま。", u"今日は良い天気ですね。" })
    {
        drama->SetText(0, u"侍女");
        drama->SetText(1, line);
        drama->SetTransition(0, nullptr, 0.0f);
        int frame = host->Frame() + 2;
        host->Input().At(frame).Click(IGSystem::kMouseLeft);
        ASSERT_EQ(drama->WaitClick(-1), 1);
    }
    drama->SetText(1, u"さて、参りましょう。");
    drama->SetTransition(0, nullptr, 0.0f);
    int frame = host->Frame() + 2;
    host->Input().At(frame).Wheel(1);
    ClickAt(6, 400, 300, IGSystem::kMouseRight); // closes the backlog
    ClickAt(10, 400, 300); // ends the wait
    EXPECT_EQ(drama->WaitClick(-1), 1);
    EXPECT_TRUE(DrewText(u"１／１"));
    EXPECT_EQ(drama->GetEngine()->GetLog()->GetPageCount(), 3);
}

// Only a page with a voice of its own shows the note that replays it, even
// though the voice stays set after it played.
TEST_F(HeadlessScreensTest, TheBacklogOffersReplayOnlyOnVoicedPages)
{
    for (const char16_t* voice : { u"tav/vce/test0001.wav", static_cast<const char16_t*>(nullptr) })
    {
        if (voice)
            drama->SetVoice(voice);
        drama->SetText(0, u"侍女");
        drama->SetText(1, voice ? u"お声がけを。" : u"（黙って頷いた）");
        drama->SetTransition(0, nullptr, 0.0f);
        int frame = host->Frame() + 2;
        host->Input().At(frame).Click(IGSystem::kMouseLeft);
        ASSERT_EQ(drama->WaitClick(-1), 1);
    }
    drama->SetText(1, u"さて。");
    drama->SetTransition(0, nullptr, 0.0f);
    host->Input().At(host->Frame() + 2).Wheel(1);
    ClickAt(6, 400, 300, IGSystem::kMouseRight);
    ClickAt(10, 400, 300);
    const std::size_t before = host->Recorded().draws.size();
    EXPECT_EQ(drama->WaitClick(-1), 1);
    std::set<std::u16string> notes;
    const auto& draws = host->Recorded().draws;
    for (std::size_t i = before; i < draws.size(); ++i)
    {
        if (draws[i].kind == GHost::DrawKind::Sprite && draws[i].what.find(u"logvce") != std::u16string::npos)
            notes.insert(draws[i].what);
    }
    EXPECT_EQ(notes, std::set<std::u16string> { u"tav/spr/sys/logvce0.spr" });
}

} // namespace
