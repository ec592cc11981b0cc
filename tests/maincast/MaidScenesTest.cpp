// The maid's route: the scene that hands its screen to the next one, the
// ending's cut to the garden, the civil-war piece's branches and the
// lead-in's flight.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using MaidScenesTest = CourtFixture;

TEST_F(MaidScenesTest, NoPartnerChosenLeavesItsLastPageForTheNextScene)
{
    Play(u"Scr0270NoPartnerChosen");
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    int figure = Find("SetSprite(2,tav/spr/cha/ca010031.spr)");
    int seen = Find("MarkSeen(310)");
    ASSERT_GE(figure, 0);
    EXPECT_GT(seen, figure);
    EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));
}

TEST_F(MaidScenesTest, TheEndingCutsToTheGardenWithoutATransition)
{
    Play(u"Scr0200Ending");
    int plain = Find("SetSprite(0,tav/spr/bac/hb000100.spr)");
    ASSERT_GE(plain, 0);
    EXPECT_EQ(drama.calls[static_cast<std::size_t>(plain) + 1], "WaitFrames(0)");
    EXPECT_EQ(drama.calls[static_cast<std::size_t>(plain) + 2], "SetSprite(0,tav/spr/bac/ha020000.spr)");
    // The garden shows with the first page: no transition before it but the page's own cut.
    int garden = plain + 2;
    int firstPage = Find("WaitClick(180)", garden);
    for (int i = garden; i < firstPage; ++i)
        EXPECT_NE(drama.calls[static_cast<std::size_t>(i)].rfind("WaitFrames", 0), 0u) << drama.calls[i];
}

TEST_F(MaidScenesTest, OnlyTheOrderToLiveClearsTheOverlaysBeforeTheMaidsLastPages)
{
    for (int option = 0; option < 3; ++option)
    {
        Reset();
        Play(u"Scr0200CivilWarPart3", { option });
        int choice = Find("SelectChoice([……ありがとう|死ぬときは一緒よ|あなたは生きて])");
        ASSERT_GE(choice, 0);
        bool door = Find("SetSound(tav/snd/snd010.wav)", choice) >= 0;
        EXPECT_EQ(door, option == 2) << option;
        EXPECT_EQ(Pages().back().lines, 1) << option;
        EXPECT_EQ(drama.calls.back(), "WaitClick(180)") << option; // returns to its caller
    }

    // A bad index reports and returns before any narration.
    Reset();
    Play(u"Scr0200CivilWarPart3", { 5 });
    EXPECT_EQ(drama.calls.back(), "ReportScriptError(scr/0200.txt(705))");
}

TEST_F(MaidScenesTest, OnlyTheFlightEndsTheStory)
{
    const bool epilogueBuilt = GTav::FindScene(u"Scr00xxDisappearanceEpilogue") != nullptr;
    for (int option = 0; option < 3; ++option)
    {
        Reset();
        Play(u"Scr0200EndingLeadIn", { option });
        if (option == 2)
        {
            EXPECT_TRUE(Has("SetSprite(2,null)"));
            if (epilogueBuilt)
            {
                EXPECT_EQ(drama.variables[GTav::VarGameOver], 1);
            }
        }
        else
        {
            EXPECT_FALSE(Has("SetVariable(105,1)")) << option;
        }
        EXPECT_EQ(drama.calls.back(), "WaitFrames(20)") << option;
    }
}

} // namespace
} // namespace GTavTest
