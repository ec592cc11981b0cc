// The in-game top menu: the button screen's click rule and hints, and what
// each choice does.
#include "script/menu/TopMenu.h"

#include "tests/turn/TurnFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav;
using Frame = TurnDrama::Frame;

constexpr std::uint32_t kLeft = IGSystem::kMouseLeft;

// A left press and release over a button, after the pointer reached it.
std::vector<Frame> Click(int button)
{
    // The hover frame lets the hint play before the press; then a press and a release, both over
    // the same button.
    return { { button, 0, 0 }, { button, kLeft, 0 }, { button, 0, kLeft } };
}

class TopMenuTest : public TurnFixture
{
protected:
    // Appends every frame of each click, in order, to the drama's queue.
    void Script(std::initializer_list<std::vector<Frame>> clicks)
    {
        for (const std::vector<Frame>& click : clicks)
            for (const Frame& frame : click)
                drama.frames.push_back(frame);
    }

    // RunMainMenu with no strategy object.
    int Menu() { return RunMainMenu(*script, nullptr, services); }
};

TEST_F(TopMenuTest, ScreenSetUpInAndOutsideTheGame)
{
    Script({ Click(kMenuLoad) });
    EXPECT_EQ(ShowTopMenu(*script, services), kMenuLoad);
    // Setup, cross-fade, then three frames of polling: hovering button 2 checks it is enabled and
    // plays the cursor sound and its hint, and the release plays sound 0 before the buttons
    // unload.
    EXPECT_EQ(drama.inner.Presentation(),
        (Calls { "ClearScreen()", "LoadButtons(tav/btn/top.btn)", "CaptureFadeFrom()", "SetSound(null)",
            "SetSprite(0,tav/spr/bac/ha160000.spr)", "SetSprite(10,tav/spr/txt.spr)",
            "SetSprite(11,tav/spr/cha/ca000001.spr)", "Play(MaidFreeTimeGreeting)", "IsEffectOn()", "Update()",
            "Draw()", "CaptureFadeTo()", "FadeMusic(tav/mus/mus08.mlf)", "RunCrossFade()", "StepFrame()",
            "GetMousePressed()", "GetMouseReleased()", "GetMouseState()", "GetCurrentButton()", "IsButtonEnabled(2)",
            "PlayCommonSound(2)", "Play(MaidHintLoad)", "StepFrame()", "GetMousePressed()", "GetMouseReleased()",
            "GetMouseState()", "GetCurrentButton()", "StepFrame()", "GetMousePressed()", "GetMouseReleased()",
            "GetMouseState()", "GetCurrentButton()", "PlayCommonSound(0)", "UnloadButtons()" }));

    // Outside a game the affairs of the game are disabled: hovering them
    // brings the greeting, not their hint, and the hall is shown.
    data.fake.state = kStateFun;
    // With effects off no Update() is logged.
    drama.inner.effects = false;
    drama.calls.clear();
    // The stroll and shop buttons are disabled, so hovering them brings the greeting; the save
    // button stays enabled and brings its hint.
    drama.frames = { { kMenuStroll, 0, 0 }, { kMenuShop, 0, 0 }, { kMenuSave, 0, 0 } };
    ShowTopMenu(*script, services);
    EXPECT_EQ(Lines("EnableButton"), (Calls { "EnableButton(11,0)", "EnableButton(12,0)", "EnableButton(13,0)" }));
    EXPECT_TRUE(Logged("SetSprite(0,tav/spr/bac/ha100000.spr)"));
    EXPECT_FALSE(Logged("SetSprite(11,tav/spr/cha/ca000001.spr)"));
    EXPECT_FALSE(Logged("Update()"));
    EXPECT_EQ(Lines("Play("),
        (Calls { "Play(MaidFreeTimeGreeting)", "Play(MaidFreeTimeGreeting)", "Play(MaidFreeTimeGreeting)",
            "Play(MaidHintSave)" }));
}

TEST_F(TopMenuTest, HintsFollowThePointer)
{
    // A hint plays only when the hovered button changes: the opening -1 and the repeated 0 play
    // nothing, while 7 and the later -1 bring the greeting.
    drama.frames = { { -1, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 1, 0, 0 }, { 10, 0, 0 }, { 11, 0, 0 }, { 12, 0, 0 },
        { 13, 0, 0 }, { 3, 0, 0 }, { 7, 0, 0 }, { -1, 0, 0 }, { 13, 0, 0 } };
    // When the frames run out with no choice the answer is -1.
    EXPECT_EQ(ShowTopMenu(*script, services), -1);
    EXPECT_EQ(Lines("Play("),
        (Calls { "Play(MaidFreeTimeGreeting)", "Play(MaidHintReturnToTitle)", "Play(MaidHintSettings)",
            "Play(MaidHintStartAffairs)", "Play(MaidHintChangeOfPace)", "Play(MaidHintCollection)",
            "Play(MaidHintMenu13)", "Play(MaidHintSave)", "Play(MaidFreeTimeGreeting)", "Play(MaidFreeTimeGreeting)",
            "Play(MaidHintMenu13)" }));
    // The cursor sound plays on each change onto a button, 9 times, but not on moving off to -1.
    EXPECT_EQ(Lines("PlayCommonSound").size(), 9u) << "the cursor sound with each hint of a known or unknown button";
}

TEST_F(TopMenuTest, AChoiceNeedsPressAndReleaseOverTheSameButton)
{
    // A press over 3 released over 2, and a release with no press, choose nothing; only the final
    // press and release over 2 choose, with one select sound and every frame consumed.
    drama.frames = { { 3, 0, 0 }, { 3, kLeft, 0 }, { 2, 0, kLeft }, { 2, 0, 0 }, { -1, 0, kLeft }, { 2, kLeft, 0 },
        { 2, 0, kLeft } };
    EXPECT_EQ(ShowTopMenu(*script, services), kMenuLoad);
    EXPECT_EQ(Lines("PlayCommonSound(0)").size(), 1u);
    EXPECT_TRUE(drama.frames.empty());

    // A right click chooses nothing.
    drama.calls.clear();
    // A right press and release over the same button is ignored, so the frames run out and the
    // answer is -1.
    drama.frames = { { 2, IGSystem::kMouseRight, 0 }, { 2, 0, IGSystem::kMouseRight } };
    EXPECT_EQ(ShowTopMenu(*script, services), -1);
}

// The button chosen, the setting of the screens -> the answer, what ran and
// whether the game still goes on.
struct ChoiceRow
{
    const char* name;
    int button;
    // Whether the next-turn and return choices ask their yes/no question first.
    bool confirmOn;
    std::vector<int> choices; // answers of the yes/no questions
    // What the load screen answers: 1 leaves the menu with the game going on, 0 brings the menu
    // back.
    int loadAnswer;
    int answer;
    Calls ran; // the lines of interest, in order
    bool gameGoesOn;
};

class TopMenuChoiceTest : public TopMenuTest, public ::testing::WithParamInterface<ChoiceRow>
{
};

TEST_P(TopMenuChoiceTest, RunsTheChoice)
{
    const ChoiceRow& row = GetParam();
    // Each row sets the confirmation switch, the load answer and the yes/no answers before the
    // menu runs.
    drama.confirmOn = row.confirmOn;
    data.loadAnswer = row.loadAnswer;
    drama.inner.choices.assign(row.choices.begin(), row.choices.end());
    // The choice, then the return button with assent (when the menu comes
    // back); with the frames used up the host stops.
    Script({ Click(row.button), Click(kMenuReturnToTitle) });
    // A final 0 after the row's answers says yes to the return question if the menu comes back and
    // asks it.
    drama.inner.choices.push_back(0);

    EXPECT_EQ(Menu(), row.answer);

    Calls ran;
    // Only the lines of interest are kept, so polling and drawing do not disturb the comparison.
    for (const std::string& line : drama.calls)
        if (line == "ShowOptions()" || line == "OpenLoadScreen()" || line == "OpenSaveScreen()" || line == "Stroll()"
            || line == "CollectionMenu()" || line == "Rules(Goods)" || line == "BuyMenu()" || line == "GameEnd()"
            || line.rfind("SelectChoice", 0) == 0 || line == "Play(MaidConfirmPrompt)"
            || line == "Play(MaidConfirmReturnToTitle)" || line == "LoadButtons(tav/btn/top.btn)")
            ran.push_back(line);
    EXPECT_EQ(ran, row.ran);
    // IsEnded tells whether the choice or the later return ended the game.
    EXPECT_EQ(!data.IsEnded(), row.gameGoesOn);
}

const std::string kMenu = "LoadButtons(tav/btn/top.btn)";
const std::string kYesNo = "SelectChoice([はい|いいえ])";

// A declined next turn brings the menu back, where the scripted return click asks again and ends
// the game; unknown button 7 ends it like the return button; Collection also runs the Goods rules.
INSTANTIATE_TEST_SUITE_P(Choices, TopMenuChoiceTest,
    ::testing::Values(
        ChoiceRow { "NextTurn", kMenuNextTurn, true, { 0 }, 0, 1, { kMenu, "Play(MaidConfirmPrompt)", kYesNo }, true },
        ChoiceRow { "NextTurnDeclined", kMenuNextTurn, true, { 1 }, 0, 0,
            { kMenu, "Play(MaidConfirmPrompt)", kYesNo, kMenu, "Play(MaidConfirmReturnToTitle)", kYesNo, "GameEnd()" },
            false },
        ChoiceRow { "NextTurnUnasked", kMenuNextTurn, false, {}, 0, 1, { kMenu }, true },
        ChoiceRow { "ReturnToTitle", kMenuReturnToTitle, true, { 0 }, 0, 0,
            { kMenu, "Play(MaidConfirmReturnToTitle)", kYesNo, "GameEnd()" }, false },
        ChoiceRow { "ReturnDeclined", kMenuReturnToTitle, true, { 1 }, 0, 0,
            { kMenu, "Play(MaidConfirmReturnToTitle)", kYesNo }, true },
        ChoiceRow { "ReturnUnasked", kMenuReturnToTitle, false, {}, 0, 0, { kMenu, "GameEnd()" }, false },
        ChoiceRow { "UnknownButton", 7, false, {}, 0, 0, { kMenu, "GameEnd()" }, false },
        ChoiceRow { "Options", kMenuOptions, false, {}, 0, 0, { kMenu, "ShowOptions()", kMenu, "GameEnd()" }, false },
        ChoiceRow { "Load", kMenuLoad, false, {}, 1, 0, { kMenu, "OpenLoadScreen()" }, true },
        ChoiceRow {
            "LoadCancelled", kMenuLoad, false, {}, 0, 0, { kMenu, "OpenLoadScreen()", kMenu, "GameEnd()" }, false },
        ChoiceRow { "Save", kMenuSave, false, {}, 0, 0, { kMenu, "OpenSaveScreen()", kMenu, "GameEnd()" }, false },
        ChoiceRow { "Stroll", kMenuStroll, false, {}, 0, 0, { kMenu, "Stroll()", kMenu, "GameEnd()" }, false },
        ChoiceRow { "Collection", kMenuCollection, false, {}, 0, 0,
            { kMenu, "CollectionMenu()", "Rules(Goods)", kMenu, "GameEnd()" }, false },
        ChoiceRow { "Shop", kMenuShop, false, {}, 0, 0, { kMenu, "BuyMenu()", kMenu, "GameEnd()" }, false }),
    [](const ::testing::TestParamInfo<ChoiceRow>& info) { return std::string(info.param.name); });

TEST_F(TopMenuTest, AMissingTableOrAStoppedHostEndsTheGame)
{
    // The table does not load: treated as the return button, with its
    // question when confirmations are on.
    drama.buttonsLoad = false;
    // The one choice, 0, assents to the return question.
    drama.inner.choices = { 0 };
    EXPECT_EQ(Menu(), 0);
    EXPECT_TRUE(Logged("Play(MaidConfirmReturnToTitle)"));
    EXPECT_TRUE(data.IsEnded());

    // The host stops while the menu is open: the game is over already, so it
    // ends without a question.
    data.fake.state = kStateNormal;
    drama.buttonsLoad = true;
    drama.calls.clear();
    // One frame, then the queue is empty and the host stops; GameEnd() is the last call.
    drama.frames = { { 2, 0, 0 } };
    EXPECT_EQ(Menu(), 0);
    EXPECT_FALSE(Logged("Play(MaidConfirmReturnToTitle)"));
    EXPECT_TRUE(Lines("SelectChoice").empty());
    EXPECT_EQ(drama.calls.back(), "GameEnd()");
}

} // namespace
} // namespace GTavTest
