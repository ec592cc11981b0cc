#include "tests/drama/DramaFixture.h"

namespace
{

class WaitTest : public DramaTest
{
protected:
    void SetUp() override
    {
        DramaTest::SetUp();
        SceneConfig();
    }
    // Frames the call took on the host's clock.
    template <class F> int FramesOf(F&& call)
    {
        int start = host.frame;
        call();
        return host.frame - start;
    }
};

TEST_F(WaitTest, TimedWaitRunsItsFramesAndThenUntilTheVoiceEnds)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    EXPECT_EQ(FramesOf([&] { drama->WaitFrames(5); }), 5);

    host.voiceLength = 12;
    drama->SetVoice(u"tav/vce/abc/abc_00010101.wav");
    EXPECT_EQ(FramesOf([&] { EXPECT_EQ(drama->WaitFrames(5), 1); }), 12);
    EXPECT_EQ(host.Count("voice4.Play"), 1);
}

struct ClickCase
{
    bool autoMode;
    bool useKey;
    int clickAt; // frame of the press, relative to the start
    int frames; // frames the wait takes
};

class ClickWaitTest : public WaitTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(ClickWaitTest, AClickEndsTheWaitEarly)
{
    const ClickCase& c = GetParam();
    Set("CfgAnx", c.autoMode ? u"1" : u"0");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    if (c.clickAt >= 0)
    {
        if (c.useKey)
        {
            host.At(c.clickAt).keyPressed = IGSystem::kKeyConfirm;
            host.At(c.clickAt + 1).keyReleased = IGSystem::kKeyConfirm;
        }
        else
            host.Click(c.clickAt);
    }
    host.stopAt = 400; // a wait that never ends stops here
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), c.frames);
}

// clang-format off
// auto mode, key in place of the mouse, press frame, frames taken
INSTANTIATE_TEST_SUITE_P(Clicks, ClickWaitTest, ::testing::Values(
    ClickCase { false, false, 5,  7 },
    ClickCase { false, true,  5,  7 },
    ClickCase { false, false, -1, 400 },
    ClickCase { true,  false, 5,  7 },
    ClickCase { true,  false, -1, 180 }));
// clang-format on

TEST_F(WaitTest, AReleaseWithoutItsPressDoesNotCount)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    host.At(3).mouseReleased = IGSystem::kMouseLeft; // pressed before the wait began
    host.Click(6);
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), 8);
}

TEST_F(WaitTest, ClickWaitShowsTheIndicatorAndEndsWithTheFinalPicture)
{
    Set("HakSpr", u"tav/spr/hak.spr");
    host.finalFrames[u"anim"] = 7;
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetSprite(2, u"anim");
    drama->SetTransition(30, nullptr, 0.0f);
    host.Click(2);
    std::size_t mark = Mark();
    drama->WaitClick(180);
    EXPECT_FALSE(drama->IsIndicatorShown());
    EXPECT_GE(Since(mark, "draw tav/spr/hak.spr").size(), 1u);
    EXPECT_TRUE(Has(mark, "sprite#5.SetFrame(7)"));
    EXPECT_TRUE(Has(mark, "stage#1.Complete"));
    EXPECT_TRUE(Has(mark, "stage#2.Complete"));
    EXPECT_EQ(host.log.back(), "present"); // the closing draw
}

TEST_F(WaitTest, SkipStopsAtUnseenTextAndRunsSeenText)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetFlag(7, 0);
    EXPECT_EQ(drama->MarkSeen(7), 0); // unseen; the flag becomes 1
    EXPECT_EQ(drama->GetFlag(7), 1);
    drama->SetSkip(1);
    host.Click(host.frame + 5);
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), 7); // the page waits for its click
    EXPECT_EQ(drama->IsSkip(), 0);

    EXPECT_EQ(drama->MarkSeen(7), 1); // seen now
    drama->SetSkip(1);
    std::size_t mark = Mark();
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), 1);
    EXPECT_EQ(drama->IsSkip(), 1);
    // Skipping runs unpaced for its one wait.
    EXPECT_EQ(Since(mark, "timer.SetPaced"), (std::vector<std::string> { "timer.SetPaced(0)", "timer.SetPaced(1)" }));

    // A fresh flag, which nothing has set, is unseen text too.
    ASSERT_EQ(drama->GetFlag(8), IEDrama::kUnsetValue);
    EXPECT_EQ(drama->MarkSeen(8), 0);
    EXPECT_EQ(drama->GetFlag(8), 1);
}

// A new player's first scene: its flag is fresh (no global save yet).
struct FreshCase
{
    const char16_t* stopsUnseen; // "CfgAus" (未読でスキップ停止)
    const char16_t* autoSkip; // "CfgAkf" (既読を自動スキップ)
    bool skipping; // skip mode on when the scene starts
};

class FreshProfileTest : public WaitTest, public ::testing::WithParamInterface<FreshCase>
{
};

TEST_P(FreshProfileTest, TheFirstSceneIsUnreadText)
{
    const FreshCase& c = GetParam();
    Set("CfgAus", c.stopsUnseen);
    Set("CfgAkf", c.autoSkip);
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    constexpr int kSceneFlag = 128;
    ASSERT_EQ(drama->GetFlag(kSceneFlag), IEDrama::kUnsetValue);
    drama->MarkSeen(kSceneFlag);
    drama->SetSkip(c.skipping ? 1 : 0);
    host.stopAt = 400;
    // The first page waits for the click at frame 5; a skip under way ends
    // before it.
    host.Click(5);
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), c.skipping && *c.stopsUnseen == u'0' ? 1 : 7);
    EXPECT_EQ(drama->IsSkip(), 0);
    // The next page waits for its click too.
    host.Click(host.frame + 8);
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), 10);
    EXPECT_EQ(drama->IsSkip(), 0);
}

// clang-format off
// "CfgAus", "CfgAkf", skipping at the start
INSTANTIATE_TEST_SUITE_P(Options, FreshProfileTest, ::testing::Values(
    FreshCase { u"1", u"0", true },
    FreshCase { u"1", u"1", true },
    FreshCase { u"1", u"1", false },
    FreshCase { u"0", u"1", false }));
// clang-format on

// Skip mode runs over read pages and stops on the first unread one, which
// comes in like any page: its transition runs, its voice plays, its text
// stands from the wait's first frame until the player's click.
enum class SkipStart
{
    ByKey, // the skip key (0x100) released on the read page
    ByAutoSkip // "CfgAkf" at the read page
};

class SkipStopTest : public WaitTest, public ::testing::WithParamInterface<SkipStart>
{
};

TEST_P(SkipStopTest, SkipStopsOnTheFirstUnreadPageAndShowsIt)
{
    const bool byKey = GetParam() == SkipStart::ByKey;
    Set("CfgAkf", byKey ? u"0" : u"1");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    constexpr int kReadFlag = 3;
    constexpr int kUnreadFlag = 9;
    drama->SetFlag(kReadFlag, 1);

    drama->MarkSeen(kReadFlag);
    drama->SetText(0, u"読んだ頁");
    drama->SetTransition(0, nullptr, 0.0f);
    if (byKey)
        host.At(2).keyReleased = IGSystem::kKeySkipToggle;
    host.stopAt = 400;
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), byKey ? 3 : 1);
    ASSERT_EQ(drama->IsSkip(), 1);

    drama->MarkSeen(kUnreadFlag);
    drama->SetSprite(1, u"fig");
    drama->SetText(0, u"未読の頁");
    drama->SetVoice(u"tav/vce/abc/abc_00010101.wav");
    drama->SetTransition(20, nullptr, 0.0f);
    const int start = host.frame;
    host.Click(start + 5);
    std::size_t mark = Mark();
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), 7);
    EXPECT_EQ(drama->IsSkip(), 0);
    EXPECT_TRUE(Has(mark, "stage#1.Start(Dissolve)")); // the transition runs
    EXPECT_EQ(host.Count("voice4.Play"), 1);

    // The page stands from the wait's first frame (before its first timer
    // wait) through every frame until the click.
    std::vector<std::string> entries = Since(mark);
    auto firstWait = std::find(entries.begin(), entries.end(), "wait");
    auto firstDraw = std::find(entries.begin(), entries.end(), "draw fig@0,0");
    EXPECT_LT(firstDraw, firstWait);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "draw fig@0,0"), 8); // 7 frames and the closing draw
}

INSTANTIATE_TEST_SUITE_P(Starts, SkipStopTest, ::testing::Values(SkipStart::ByKey, SkipStart::ByAutoSkip));

TEST_F(WaitTest, SkipModeStartsAndEndsByTheControls)
{
    Set("UseWhe", u"1");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetFlag(0, 1);
    drama->MarkSeen(0); // seen
    host.At(2).keyReleased = IGSystem::kKeySkipToggle;
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), 3);
    EXPECT_EQ(drama->IsSkip(), 1);
    // A mouse release ends skip mode; that wait still ends at once.
    host.At(host.frame).mouseReleased = IGSystem::kMouseRight;
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), 1);
    EXPECT_EQ(drama->IsSkip(), 0);
    // The wheel turned down starts it with UseWhe.
    host.At(host.frame + 1).wheel = -1;
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), 2);
    EXPECT_EQ(drama->IsSkip(), 1);
    drama->SetSkip(0);
    // Holding the skip key makes each wait short without starting skip mode.
    host.At(host.frame).keyHeld = IGSystem::kKeySkipHeld;
    EXPECT_EQ(FramesOf([&] { drama->WaitFrames(30); }), 1);
    EXPECT_EQ(drama->IsSkip(), 0);
}

TEST_F(WaitTest, AutoSkipStartsAtSeenText)
{
    Set("CfgAkf", u"1");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetFlag(3, 1);
    drama->MarkSeen(3);
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), 1);
    EXPECT_EQ(drama->IsSkip(), 1);
}

TEST_F(WaitTest, ShortTimedWaitCatchesUpAnimations)
{
    host.finalFrames[u"anim"] = 100;
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetSprite(1, u"anim");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->Update();
    drama->SetSkip(1);
    drama->MarkSeen(0);
    drama->SetOption(IEDrama::kOptionSkipStopsUnseen, 0);
    std::size_t mark = Mark();
    drama->WaitFrames(20);
    EXPECT_TRUE(Has(mark, "sprite#4.Advance(19)"));
    EXPECT_TRUE(Has(mark, "stage#1.Advance(19)"));
    EXPECT_TRUE(Has(mark, "stage#2.Advance(19)"));
}

TEST_F(WaitTest, HostStoppingEndsTheWaitWithoutTheClosingPresent)
{
    Set("CfgSnx", u"1");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetSound(u"tav/snd/a.wav");
    host.stopAt = 4;
    std::size_t mark = Mark();
    EXPECT_EQ(drama->WaitClick(180), 0);
    EXPECT_EQ(host.frame, 4);
    EXPECT_EQ(host.log.back(), "wait");
    EXPECT_EQ(Since(mark, "sound3."),
        (std::vector<std::string> { "sound3.Stop", "sound3.Open(tav/snd/a.wav)", "sound3.Play" }));
    // Not running: waits return at once.
    EXPECT_EQ(drama->WaitFrames(3), 0);
    EXPECT_EQ(host.frame, 4);
}

TEST_F(WaitTest, StopAfterWaitStopsWhatAnApplyOnlyWaitStarted)
{
    Set("CfgSnx", u"1");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetSound(u"tav/snd/a.wav");
    drama->SetVoice(u"tav/vce/a.wav");
    std::size_t mark = Mark();
    EXPECT_EQ(drama->Update(), 1);
    EXPECT_EQ(Since(mark, "sound3.").back(), "sound3.Stop");
    EXPECT_EQ(Since(mark, "voice4.").back(), "voice4.Stop");
    EXPECT_TRUE(Since(mark, "wait").empty());
}

TEST_F(WaitTest, CancelWithoutHidingOrOptionsDoesNothing)
{
    Set("UseOpt", u"1"); // a plain engine has no options screen
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    host.Click(2, IGSystem::kMouseRight);
    host.Click(5);
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), 7);
    EXPECT_TRUE(drama->IsWindowVisible());
}

TEST_F(WaitTest, HiddenWindowComesBackWithAClickThatDoesNotEndTheWait)
{
    Set("UseHid", u"1");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    host.Click(2, IGSystem::kMouseRight); // hides at 3
    host.Click(5); // shows again at 6
    host.Click(8); // ends the wait at 9
    EXPECT_EQ(FramesOf([&] { drama->WaitClick(180); }), 10);
    EXPECT_TRUE(drama->IsWindowVisible());
}

TEST_F(WaitTest, CrossFadeDrawsBothCapturesAndEndsOpaque)
{
    Set("TrsDur", u"4");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->CaptureFadeFrom();
    drama->CaptureFadeTo();
    std::size_t mark = Mark();
    drama->RunCrossFade();
    EXPECT_EQ(Since(mark, "screen.Draw"),
        (std::vector<std::string> { "screen.Draw(capture#2,FFFFFFFF)", "screen.Draw(capture#1,BFFFFFFF)",
            "screen.Draw(capture#2,FFFFFFFF)", "screen.Draw(capture#1,7FFFFFFF)", "screen.Draw(capture#2,FFFFFFFF)",
            "screen.Draw(capture#1,3FFFFFFF)", "screen.Draw(capture#2,FFFFFFFF)" }));
    // With effects off nothing is captured and the fade does not run.
    drama->SetOption(IEDrama::kOptionEffects, 0);
    mark = Mark();
    drama->CaptureFadeFrom();
    drama->RunCrossFade();
    EXPECT_TRUE(Since(mark, "screen.").empty());
}

} // namespace
