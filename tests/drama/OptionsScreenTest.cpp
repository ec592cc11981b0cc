// The options screen of the facade: what it shows, volume steps, switches,
// the screen mode, and when the switches are kept.
#include "tests/drama/FacadeFixture.h"

namespace
{

class OptionsTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        ChoiceConfig();
        // Pairs 1 to 14 along the top, the volume rows below, close at the bottom.
        std::vector<FixtureButton> buttons { { 0, { 0, 500, 40, 540 } } };
        for (int id = 1; id <= 14; ++id)
            buttons.push_back({ id, { 50 * id, 0, 50 * id + 40, 40 } });
        for (int base : { 20, 40, 60 })
        {
            for (int n = 0; n <= 10; ++n)
                buttons.push_back({ base + n, { 60 * n, 5 * base, 60 * n + 50, 5 * base + 40 } });
        }
        TavSet("OptBtn", WriteButtons("opt.btn", buttons));
        TavSet("OptSpr", u"tav/spr/opt.spr");
        TavSet("OptVce", u"tav/vce/sample.wav");
    }
};

TEST_F(OptionsTest, EachButtonShowsItsSourceAndAMissingVoiceDeviceDisablesItsSteps)
{
    Set("CfgIfx", u"0");
    Set("CfgAkf", u"1");
    TavSet("CfgRem", u"1");
    host.fullScreen = 1;
    host.volumes[0] = 0.5f;
    host.volumes[1] = 0.96f;
    host.hasVoice = false;
    ASSERT_NE(MakeFacade(), nullptr);
    host.Click(3, IGSystem::kMouseRight);
    std::size_t mark = Mark();
    EXPECT_EQ(facade->ShowOptions(), 1);
    // Window / full screen, effects, skip stops at unseen, skip seen by
    // itself, stop after waits, auto mode, confirmations.
    const char* const pairs[]
        = { "off", "on", "on", "off", "off", "on", "off", "on", "on", "off", "on", "off", "off", "on" };
    for (int id = 1; id <= 14; ++id)
        EXPECT_EQ(Shown(mark, id), pairs[id - 1]) << id;
    for (int n = 0; n <= 10; ++n)
    {
        EXPECT_EQ(Shown(mark, 20 + n), n == 5 ? "on" : "off") << n;
        EXPECT_EQ(Shown(mark, 40 + n), n == 10 ? "on" : "off") << n;
        EXPECT_EQ(Shown(mark, 60 + n), n == 0 ? "on" : "dis") << n;
    }
    EXPECT_FALSE(Since(mark, "draw tav/spr/opt.spr").empty());
    EXPECT_EQ(CommonSounds(mark, 4), (std::vector<int> { 0 }));
    // Nothing changed: the switches are as they were.
    EXPECT_EQ(facade->GetEngine()->GetOption(IEDrama::kOptionEffects), 0);
    EXPECT_EQ(facade->GetEngine()->GetOption(IEDrama::kOptionAutoSkipSeen), 1);
    EXPECT_EQ(facade->IsConfirmOn(), 1);
}

TEST_F(OptionsTest, AVolumeStepSetsItsDeviceAtOnceAndIsCheckedTheNextTime)
{
    ASSERT_NE(MakeFacade(), nullptr);
    ClickButton(2, 25); // music at 0.5
    ClickButton(5, 67); // voice at 0.7: the sample plays
    ClickButton(8, 67); // already checked: nothing
    ClickButton(11, 0); // close
    std::size_t mark = Mark();
    EXPECT_EQ(facade->ShowOptions(), 1);
    EXPECT_FLOAT_EQ(host.volumes[0], 0.5f);
    EXPECT_FLOAT_EQ(host.volumes[2], 0.7f);
    EXPECT_TRUE(Has(mark, "movie.SetVolume(0.50)"));
    EXPECT_EQ(host.Count("voice9.Open(tav/vce/sample.wav)"), 1);
    EXPECT_EQ(host.Count("voice9.Play"), 1);
    // Cursor and page for each step, cursor and decide for close.
    EXPECT_EQ(CommonSounds(mark), (std::vector<int> { 2, 3, 2, 3, 2, 0 }));

    host.Click(host.frame + 2, IGSystem::kMouseRight);
    mark = Mark();
    EXPECT_EQ(facade->ShowOptions(), 1);
    EXPECT_EQ(Shown(mark, 25), "on");
    EXPECT_EQ(Shown(mark, 30), "off");
    EXPECT_EQ(Shown(mark, 67), "on");
}

struct LeaveCase
{
    const char* name;
    bool gameEnds; // else the host stops
    bool kept;
};

class OptionsLeaveTest : public OptionsTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// Switches chosen on the screen take effect when it is left because the game
// ended, but not when the host stopped.
TEST_P(OptionsLeaveTest, SwitchesAreKept)
{
    ASSERT_NE(MakeFacade(), nullptr);
    TavSet("CfgRem", u"1");
    ClickButton(2, 3); // effects off
    ClickButton(5, 9); // stop after waits: already off
    ClickButton(8, 10); // stop after waits on
    host.onWait = [&](int frame)
    {
        if (frame == 12)
        {
            if (GetParam().gameEnds)
                data->SetState(GTav::kStateNone);
            else
                host.running = false;
        }
    };
    EXPECT_EQ(facade->ShowOptions(), 1);
    EXPECT_EQ(host.frame, 12);
    IEDrama* engine = facade->GetEngine();
    EXPECT_EQ(engine->GetOption(IEDrama::kOptionEffects), GetParam().kept ? 0 : 1);
    EXPECT_EQ(engine->GetOption(IEDrama::kOptionStopAfterWait), GetParam().kept ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Leave, OptionsLeaveTest,
    ::testing::Values(LeaveCase { "GameEnds", true, true }, LeaveCase { "HostStops", false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, TheScreenModeFollowsTheHost)
{
    ASSERT_NE(MakeFacade(), nullptr);
    host.refuseFullScreen = true;
    ClickButton(2, 2); // refused: the window stays
    host.onWait = [&](int frame)
    {
        if (frame == 6)
            host.fullScreen = 1; // changed elsewhere (a key of the window)
    };
    host.Click(9, IGSystem::kMouseRight);
    std::size_t mark = Mark();
    EXPECT_EQ(facade->ShowOptions(), 1);
    EXPECT_TRUE(Has(mark, "screen.SetFullScreen(1)"));
    EXPECT_EQ(Shown(mark, 1), "off");
    EXPECT_EQ(Shown(mark, 2), "on");
    auto draws = Since(mark, "draw screen_fixtures/");
    EXPECT_EQ(std::count(draws.begin(), draws.end(), "draw screen_fixtures/on.spr@100,0"), 4); // frames 6 to 9
}

TEST_F(OptionsTest, ATableThatDoesNotLoadAnswersZeroAndARightClickInAWaitOpensTheScreen)
{
    Set("UseOpt", u"1");
    ASSERT_NE(MakeFacade(), nullptr);
    // A right click in a wait opens the screen; one there leaves it; a left
    // click ends the wait.
    host.Click(2, IGSystem::kMouseRight);
    host.Click(5, IGSystem::kMouseRight);
    host.Click(8);
    host.stopAt = 50;
    std::size_t mark = Mark();
    EXPECT_EQ(facade->WaitClick(-1), 1);
    EXPECT_EQ(host.frame, 10);
    EXPECT_FALSE(Since(mark, "draw tav/spr/opt.spr").empty());

    TavSet("OptBtn", u"screen_fixtures/none.btn");
    EXPECT_EQ(facade->ShowOptions(), 0);
}

} // namespace
