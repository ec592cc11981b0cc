// The strategy map on the headless host: what it lists and shows, the tabs,
// leaving with and without the question, and the orders of the player's
// turn (a command from the menu, a training partner, a target lord, a new
// destination with its arrows).
#include "strategy/screens/MapScreen.h"

#include "strategy/steps/Bookings.h"
#include "tests/strategy/StrategyFixture.h"
#include "tests/strategyscreens/ScreenFixture.h"

namespace
{

using namespace ScreensTest;
using GTav::CGTavStrategy;
using Screen = GTav::CGTavStrategy::CMapScreen;

constexpr const char16_t* kStr = u"tav/btn/str.btn";

// The player's seat 1 (faction head 1, knights 21 to 23) next to area 4
// (a lord supporting it), area 10 (neutral) and area 13 (out of play); the
// rival seat 2 (faction head 2, knight 24); the masterless knight 25 in
// area 10 heading for area 1.
class MapScreen : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        AddArea(1, 1, 1, { 4, 10, 13 });
        AddArea(2, 2, 2, { 9, 5 });
        AddArea(4, 0, 1, { 1, 7, 8, 12 });
        AddArea(10, 0, 0, { 1, 8 });
        AddArea(13, 0, 0, { 1 });
        A(13).SetStatus(2);
        for (int id : { 21, 22, 23 })
            AddUnit(id, 2, 1, 1);
        AddUnit(24, 2, 2, 2);
        AddUnit(25, 2, 10, 0).SetDestination(1);
        ctx.script = nullptr;
    }

    GPoint Row(int row) { return Centre(kStr, Screen::kFirstRow + row); }
    GPoint Area(int id) { return Centre(kStr, Screen::kFirstArea + id); }
    GPoint Button(int id) { return Centre(kStr, id); }

    // Runs the screen in a mode; the probes look at it while it runs.
    void RunScreen(int mode)
    {
        screen = std::make_unique<Screen>(ctx, 1);
        ASSERT_EQ(screen->LoadResources(), 1);
        EXPECT_EQ(screen->Run(mode), 1);
    }
    // Leaves mode 1: the leave button and a yes.
    void LeaveOrders(int frames)
    {
        ClickAt(frames, Button(Screen::kLeave));
        AnswerYes(frames + 4);
    }
    bool DrewSprite(const std::u16string& path) const
    {
        for (const auto& draw : host->Recorded().draws)
        {
            if (draw.kind == GHost::DrawKind::Sprite && draw.what == path)
                return true;
        }
        return false;
    }
    std::u16string Name(int id) { return std::u16string(1, static_cast<char16_t>(u'ア' + id)); }

    std::unique_ptr<Screen> screen;
};

TEST_F(MapScreen, ViewingListsTheSeatsPeopleShowsTheTurnAndLeavesWithoutAQuestion)
{
    std::vector<int> listed;
    ProbeAt(2, [&] { listed = screen->GetUnits(); });
    ClickAt(3, Button(Screen::kLeave));
    const int start = host->Frame();
    RunScreen(Screen::kModeView);
    EXPECT_LT(host->Frame() - start, 10);
    EXPECT_EQ(listed, (std::vector<int> { 1, 21, 22, 23 }));
    EXPECT_TRUE(DrewText(u"領地の様子"));
    EXPECT_TRUE(DrewText(u"　７")); // turn 7
    EXPECT_TRUE(DrewTextContaining(Name(21)));
    EXPECT_FALSE(DrewText(u"よろしいですか？"));
    EXPECT_TRUE(DrewSprite(u"tav/spr/str/area01.spr")); // the seat's picture
}

// The map names every area in play over its button and links neighbours
// with dotted lines; the leave button says 命令終了 where it ends the
// orders and keeps 戻る where it only closes the view.
TEST_F(MapScreen, TheMapNamesItsAreasLinksNeighboursAndLabelsTheEndOfOrders)
{
    const std::pair<int, std::u16string> names[]
        = { { 1, u"王都" }, { 2, u"黒曜城" }, { 3, u"霧の谷" }, { 4, u"北の砦" }, { 10, u"港町" }, { 13, u"旧領" } };
    for (const auto& [id, name] : names)
        std::copy(name.begin(), name.end(), data->Block().areas[id].name);

    for (int mode : { Screen::kModeView, Screen::kModeOrders })
    {
        SCOPED_TRACE(mode == Screen::kModeView ? "viewing" : "orders");
        host->Recorded().draws.clear();
        if (mode == Screen::kModeView)
            ClickAt(3, Button(Screen::kLeave));
        else
            LeaveOrders(3);
        RunScreen(mode);

        // Each name over its area's button; area 3 is not in play, so neither
        // its button nor its name is drawn.
        CGButton set(host.get());
        ASSERT_EQ(set.Load(kStr), 1);
        for (const auto& [id, name] : names)
        {
            const GRect box = set.Find(Screen::kFirstArea + id)->rect;
            bool over = false;
            for (const auto& draw : host->Recorded().draws)
                over = over
                    || (draw.kind == GHost::DrawKind::Text && draw.what == name && draw.dest.left == box.left
                        && draw.dest.top < box.top);
            EXPECT_EQ(over, id != 3) << tav::ToUtf8(name);
        }
        // A dot of each link near its middle: 1 with its neighbours 4, 10, 13.
        for (int neighbour : { 4, 10, 13 })
        {
            const GPoint from = Area(1);
            const GPoint to = Area(neighbour);
            const GPoint middle { (from.x + to.x) / 2, (from.y + to.y) / 2 };
            bool dotted = false;
            for (const auto& draw : host->Recorded().draws)
                dotted = dotted
                    || (draw.kind == GHost::DrawKind::Fill && std::abs(draw.dest.left - middle.x) <= 4
                        && std::abs(draw.dest.top - middle.y) <= 4);
            EXPECT_TRUE(dotted) << "link 1 - " << neighbour;
        }
        EXPECT_EQ(DrewSprite(u"tav/btn/str_end_12.spr"), mode == Screen::kModeOrders);
        EXPECT_EQ(DrewSprite(u"tav/btn/back_12.spr"), mode == Screen::kModeView);
    }
}

TEST_F(MapScreen, ARightClickSwitchesToTheVisitorsAndBackButNotWithTheLeftButtonHeld)
{
    std::vector<int> tabs;
    std::vector<int> visitors;
    ClickAt(3, GPoint { 400, 500 }, IGSystem::kMouseRight);
    ProbeAt(7,
        [&]
        {
            tabs.push_back(screen->GetTab());
            visitors = screen->GetUnits();
        });
    At(8).MouseDown(IGSystem::kMouseLeft);
    At(9).MouseTap(IGSystem::kMouseRight);
    ProbeAt(12, [&] { tabs.push_back(screen->GetTab()); });
    At(13).MouseMove(400, 500).MouseUp(IGSystem::kMouseLeft);
    ClickAt(15, GPoint { 400, 500 }, IGSystem::kMouseRight);
    ProbeAt(19, [&] { tabs.push_back(screen->GetTab()); });
    ClickAt(20, Button(Screen::kLeave));
    RunScreen(Screen::kModeView);
    EXPECT_EQ(tabs, (std::vector<int> { 1, 1, 0 }));
    // The visitors of area 1: its lord, the knights staying, and the
    // masterless knight heading there.
    EXPECT_EQ(visitors, (std::vector<int> { 1, 21, 22, 23, 25 }));
}

TEST_F(MapScreen, AForeignKnightIsListedOnlyWhileItsScoreStaysWithinFortyOfTheInformationRoot)
{
    A(1).SetStat(6, 100); // information root 10
    AddUnit(26, 2, 10, 0).SetDestination(1); // masterless in a neutral area: 50
    AddUnit(27, 2, 10, 2).SetDestination(1); // a rival's knight there: 55
    std::vector<int> visitors;
    ClickAt(3, GPoint { 400, 500 }, IGSystem::kMouseRight);
    ProbeAt(7, [&] { visitors = screen->GetUnits(); });
    ClickAt(8, Button(Screen::kLeave));
    RunScreen(Screen::kModeView);
    EXPECT_EQ(U(26).ScoreTarget(1), 50);
    EXPECT_GT(U(27).ScoreTarget(1), 50);
    EXPECT_EQ(visitors, (std::vector<int> { 1, 21, 22, 23, 25, 26 }));
}

TEST_F(MapScreen, ACommandFromTheMenuIsBookedAtOnceAndLeavingAsksUntilYes)
{
    bool menuOpen = false;
    bool exploreEnabled = false;
    ClickAt(3, Row(1)); // knight 21
    ProbeAt(7,
        [&]
        {
            menuOpen = screen->IsMenuOpen();
            exploreEnabled = drama->IsRunning() && screen->Buttons().Find(227)
                && (screen->Buttons().Find(227)->state & CGButton::kEnabled);
        });
    ClickAt(8, Button(227)); // exploration
    ClickAt(12, Button(Screen::kLeave));
    AnswerNo(16);
    std::vector<int> stillOpen;
    ProbeAt(22, [&] { stillOpen.push_back(screen->GetMode()); });
    LeaveOrders(23);
    RunScreen(Screen::kModeOrders);
    EXPECT_TRUE(menuOpen);
    EXPECT_TRUE(exploreEnabled);
    EXPECT_EQ(U(21).GetCommand(), GTav::Steps::CmdExploration);
    EXPECT_EQ(records[1].Bookings[1][GTav::Steps::CmdExploration - 4], 21);
    EXPECT_EQ(stillOpen, (std::vector<int> { Screen::kModeOrders }));
    EXPECT_TRUE(DrewText(u"よろしいですか？"));
}

TEST_F(MapScreen, ALeftReleaseWithTheRightButtonHeldAsksToLeaveAnywhere)
{
    RightHeldRelease(3, GPoint { 200, 500 }); // off every button
    AnswerYes(8);
    const int start = host->Frame();
    RunScreen(Screen::kModeOrders);
    EXPECT_LT(host->Frame() - start, 20);
    EXPECT_TRUE(DrewText(u"よろしいですか？"));
    EXPECT_EQ(screen->GetTab(), 0); // the right button's release did not switch the tab
}

TEST_F(MapScreen, ATrainingPartnerIsChosenAmongTheVisitorsAndTheTabComesBack)
{
    int tabWhilePicking = -1;
    int tabAfter = -1;
    ClickAt(3, Row(1)); // knight 21
    ClickAt(7, Button(222)); // training
    ProbeAt(11, [&] { tabWhilePicking = screen->GetTab(); });
    ClickAt(12, Row(2)); // knight 22 in the visitors of area 1
    ProbeAt(16, [&] { tabAfter = screen->GetTab(); });
    LeaveOrders(17);
    RunScreen(Screen::kModeOrders);
    EXPECT_EQ(tabWhilePicking, 1);
    EXPECT_EQ(tabAfter, 0);
    EXPECT_EQ(U(21).GetCommand(), GTav::Steps::CmdTraining);
    EXPECT_EQ(U(22).GetCommand(), GTav::Steps::CmdTraining);
    EXPECT_EQ(U(21).GetPartner(), 22);
    EXPECT_EQ(U(22).GetPartner(), 21);
}

TEST_F(MapScreen, ACancelledPartnerChoiceLeavesTheUnitInStandby)
{
    U(21).SetCommand(GTav::Steps::CmdExploration);
    ClickAt(3, Row(1));
    ClickAt(7, Button(222));
    ClickAt(11, GPoint { 400, 500 }, IGSystem::kMouseRight);
    LeaveOrders(15);
    RunScreen(Screen::kModeOrders);
    EXPECT_EQ(U(21).GetCommand(), GTav::Steps::CmdStandby);
    EXPECT_EQ(U(21).GetPartner(), 0);
}

TEST_F(MapScreen, FundingTakesTheLordOfTheChosenArea)
{
    ClickAt(3, Row(0)); // faction head 1
    ClickAt(7, Button(206)); // funding
    ClickAt(11, Area(2));
    LeaveOrders(15);
    RunScreen(Screen::kModeOrders);
    EXPECT_EQ(U(1).GetCommand(), GTav::Steps::CmdFunding);
    EXPECT_EQ(U(1).GetPartner(), 2);
}

TEST_F(MapScreen, MovingAKnightShowsArrowsToItsNeighboursAndDissolvesItsTrainingPair)
{
    U(21).SetCommand(GTav::Steps::CmdTraining);
    U(21).SetPartner(22);
    U(22).SetCommand(GTav::Steps::CmdTraining);
    U(22).SetPartner(21);
    int mode = -1;
    std::map<int, bool> enabled;
    ClickAt(3, Row(1));
    ClickAt(7, Button(220)); // move
    ProbeAt(11,
        [&]
        {
            mode = screen->GetMode();
            for (int area : { 1, 2, 4, 10, 13 })
                enabled[area] = (screen->Buttons().Find(Screen::kFirstArea + area)->state & CGButton::kEnabled) != 0;
        });
    ClickAt(12, Area(4));
    LeaveOrders(16);
    RunScreen(Screen::kModeOrders);
    EXPECT_EQ(mode, Screen::kModeMove);
    EXPECT_EQ(enabled, (std::map<int, bool> { { 1, true }, { 2, false }, { 4, true }, { 10, true }, { 13, true } }));
    // Area 4 lies to the right of area 1, area 10 below it, area 13 up and left.
    EXPECT_TRUE(DrewSprite(u"tav/spr/str/arw04.spr"));
    EXPECT_TRUE(DrewSprite(u"tav/spr/str/arw08.spr"));
    EXPECT_TRUE(DrewSprite(u"tav/spr/str/arw13.spr"));
    EXPECT_EQ(U(21).GetDestination(), 4);
    EXPECT_EQ(U(21).GetCommand(), GTav::Steps::CmdStandby);
    EXPECT_EQ(U(22).GetCommand(), GTav::Steps::CmdStandby);
    EXPECT_EQ(U(22).GetPartner(), 0);
}

TEST_F(MapScreen, ViewingOpensNoMenu)
{
    bool menuOpen = true;
    ClickAt(3, Row(1));
    ProbeAt(7, [&] { menuOpen = screen->IsMenuOpen(); });
    ClickAt(8, Button(Screen::kLeave));
    RunScreen(Screen::kModeView);
    EXPECT_FALSE(menuOpen);
    EXPECT_EQ(U(21).GetCommand(), GTav::Steps::CmdStandby);
}

// A lord's gift or assassination keeps its target over the screen unless
// the player changes the command there.
TEST_F(MapScreen, AGiftKeepsItsTargetUnlessTheCommandChanges)
{
    U(1).SetCommand(GTav::Steps::CmdGift);
    U(1).SetPartner(2);
    LeaveOrders(3);
    EXPECT_EQ(GTav::Screens::RunPlayerArea(ctx, 1), 1);
    EXPECT_EQ(U(1).GetPartner(), 2);

    ClickAt(3, Row(0));
    ClickAt(7, Button(201)); // standby
    LeaveOrders(11);
    EXPECT_EQ(GTav::Screens::RunPlayerArea(ctx, 1), 1);
    EXPECT_EQ(U(1).GetCommand(), GTav::Steps::CmdStandby);
    EXPECT_EQ(U(1).GetPartner(), 0);
}

TEST_F(MapScreen, AMissingButtonTableRunsNoScreen)
{
    host->Config().SetString(u"Tav", u"StrBtn", u"tav/btn/none.btn");
    Screen bare(ctx, 1);
    EXPECT_EQ(bare.LoadResources(), 0);
    const int start = host->Frame();
    EXPECT_EQ(GTav::Screens::ViewArea(ctx, 1), 1);
    EXPECT_EQ(host->Frame(), start);
}

} // namespace

namespace
{

using namespace ScreensTest;
using Screen = GTav::CGTavStrategy::CMapScreen;

// The labyrinth entry of the lord's menu: only with the labyrinth open,
// for a lord heading for the player's seat, in play.
struct LabyrinthCase
{
    int open;
    int state;
    bool shown;
};

class MapLabyrinth : public ScreenFixture, public ::testing::WithParamInterface<LabyrinthCase>
{
};

TEST_P(MapLabyrinth, TheEntryIsShownOnlyForTheSeatInPlayWithTheLabyrinthOpen)
{
    AddArea(1, 1, 1, {});
    StrategyTest::RecordingScript script;
    script.labyrinthOpen = GetParam().open;
    ctx.script = &script;
    data->SetState(GetParam().state);
    Screen screen(ctx, 1);
    ASSERT_EQ(screen.LoadResources(), 1);
    bool shown = false;
    ClickAt(3, Centre(u"tav/btn/str.btn", Screen::kFirstRow)); // the faction head
    ProbeAt(7,
        [&]
        {
            CGButton::CButton* entry = screen.Buttons().Find(210);
            shown = entry && (entry->state & CGButton::kVisible) && (entry->state & CGButton::kEnabled);
        });
    At(8).MouseTap(IGSystem::kMouseRight); // closes the menu
    ClickAt(10, Centre(u"tav/btn/str.btn", Screen::kLeave));
    AnswerYes(14);
    screen.Run(Screen::kModeOrders);
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(U(1).GetCommand(), GTav::Steps::CmdStandby); // closing the menu gave no order
}

INSTANTIATE_TEST_SUITE_P(Cases, MapLabyrinth,
    ::testing::Values(LabyrinthCase { 1, GTav::kStateNormal, true }, LabyrinthCase { 0, GTav::kStateNormal, false },
        LabyrinthCase { 1, GTav::kStateFun, false }));

} // namespace
