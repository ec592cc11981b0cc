// The bishop's final: the outcome handed back through the scene-choice
// entry, the black noble's fall outside a replay, the price that ends the
// story, and the wish menus that loop.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class BishopFinalScenesTest : public CourtFixture
{
protected:
    static constexpr int kChoice = GTav::CGTavScr::kSceneChoice.Index();

    void PlayFinal(std::vector<int> choices)
    {
        script->EventTrace[kChoice] = -1;
        Play(u"Scr0401Final", std::move(choices));
    }

    // The number of waits up to and including the n-th choice.
    int WaitsThroughChoice(int n) const
    {
        int waits = 0;
        int choices = 0;
        for (const std::string& call : drama.calls)
        {
            bool choice = call.rfind("SelectChoice", 0) == 0;
            if (choice || call.rfind("WaitFrames", 0) == 0 || call.rfind("WaitClick", 0) == 0)
                ++waits;
            if (choice && ++choices == n)
                break;
        }
        return waits;
    }
};

TEST_F(BishopFinalScenesTest, SendingHimAwayEndsTheFinalAtOnceWithTheOutcomeOne)
{
    PlayFinal({ 2, 0 });
    EXPECT_EQ(script->EventTrace[kChoice], 1);
    EXPECT_EQ(Pages().size(), 7u);
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/hb000100.spr)"), 1); // the opening's only
}

TEST_F(BishopFinalScenesTest, TheOutcomeIsClearedRightBeforeTheFirstQuestion)
{
    PlayFinal({ 0, 0, 2, 2, 1 });
    EXPECT_EQ(script->EventTrace[kChoice], 0);
    int toChoice = WaitsThroughChoice(1);

    // Stopped during the door pages: the entry keeps what it held.
    Reset();
    drama.stopAtWait = toChoice - 1;
    PlayFinal({ 0 });
    EXPECT_EQ(script->EventTrace[kChoice], -1);

    // Stopped at the question itself: it is 0.
    Reset();
    drama.stopAtWait = toChoice;
    PlayFinal({ 0 });
    EXPECT_EQ(script->EventTrace[kChoice], 0);
}

TEST_F(BishopFinalScenesTest, DestroyingTheBlackNobleWritesItsEffectsOnlyInTheGame)
{
    PlayFinal({ 0, 0, 1 });
    EXPECT_EQ(script->EventTrace[kChoice], 1);
    EXPECT_EQ(data.block.areas[3].condition, 3);
    EXPECT_EQ(drama.variables[GTav::VarExit3], 1);
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)");

    Reset();
    data.block.areas[3].condition = 0;
    data.state = GTav::kStateFun;
    PlayFinal({ 0, 0, 1 });
    EXPECT_EQ(script->EventTrace[kChoice], 0);
    EXPECT_EQ(data.block.areas[3].condition, 0);
    EXPECT_FALSE(Has("SetVariable(123,1)"));
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)");
}

TEST_F(BishopFinalScenesTest, AcceptingThePriceEndsTheStoryOnlyAfterItsLastPicture)
{
    for (std::vector<int> path : { std::vector<int> { 0, 0, 0, 0 }, { 0, 0, 2, 0, 0 }, { 0, 0, 2, 1, 0 } })
    {
        Reset();
        PlayFinal(path);
        EXPECT_EQ(drama.variables[GTav::VarGameOver], 1) << PathText(path);
        EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ib040000.spr)")) << PathText(path);
        EXPECT_EQ(drama.calls.back(), "SetVariable(105,1)") << PathText(path);

        // Stopped at the last picture: no game over.
        int waits = drama.waits;
        Reset();
        drama.stopAtWait = waits;
        PlayFinal(path);
        EXPECT_EQ(drama.calls.back(), "WaitClick(180)") << PathText(path);
        EXPECT_FALSE(Has("SetVariable(105,1)")) << PathText(path);
    }

    // Refusing the price keeps the story and leaves the picture for the next scene.
    Reset();
    PlayFinal({ 0, 0, 0, 1 });
    EXPECT_FALSE(Has("SetVariable(105,1)"));
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

TEST_F(BishopFinalScenesTest, TheThirdMenusLastOptionGoesBackToTheFirstWithoutAPage)
{
    PlayFinal({ 0, 0, 2, 2, 2, 2, 2, 1 });
    std::vector<int> sizes = ChoiceSizes();
    ASSERT_EQ(sizes.size(), 8u);
    int third = -1;
    int fourth = -1;
    int seen = 0;
    for (std::size_t i = 0; i < drama.calls.size(); ++i)
        if (drama.calls[i].rfind("SelectChoice", 0) == 0)
        {
            ++seen;
            if (seen == 5)
                third = static_cast<int>(i);
            if (seen == 6)
                fourth = static_cast<int>(i);
        }
    ASSERT_LT(third, fourth);
    for (int i = third + 1; i < fourth; ++i)
        EXPECT_NE(drama.calls[static_cast<std::size_t>(i)].rfind("WaitClick", 0), 0u);
    EXPECT_EQ(drama.calls[static_cast<std::size_t>(fourth)],
        "SelectChoice([王国に永遠の平和を|黒の城の主を滅ぼして|ほかの願いにするわ])");
    // Wishing for nothing: he leaves content, the picture stays.
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    EXPECT_EQ(script->EventTrace[kChoice], 0);
}

} // namespace
} // namespace GTavTest
