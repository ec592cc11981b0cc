// The regent's route: the terrace flag, the event that ends without a
// closing, and the lead-in's two flights that end the story.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using RegentScenesTest = CourtFixture;

TEST_F(RegentScenesTest, TheTerraceEveningSetsItsGalleryFlagAtItsStart)
{
    Play(u"Scr0100PrincessAndRegent", { 2 });
    int seen = Find("MarkSeen(352)");
    ASSERT_GE(seen, 0);
    EXPECT_EQ(drama.calls[static_cast<std::size_t>(seen) + 1], "SetFlag(20,1)");
    EXPECT_EQ(drama.flags[GTav::FlagTerraceScene], 1);

    // Even a scene stopped at its first wait has set it.
    Reset();
    drama.stopAtWait = 1;
    Play(u"Scr0100PrincessAndRegent");
    EXPECT_EQ(drama.flags[GTav::FlagTerraceScene], 1);
}

TEST_F(RegentScenesTest, AgreeingToRestEndsTheSecondEveningWithoutTeaOrClosing)
{
    Play(u"Scr0100PrincessAndRegent2", { 0 });
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));
    EXPECT_EQ(ChoiceSizes().size(), 1u);

    Reset();
    Play(u"Scr0100PrincessAndRegent2", { 1, 0 });
    EXPECT_EQ(ChoiceSizes().size(), 2u);
    EXPECT_EQ(Count("SetTransition(10,tav/trs/trs9.dds,1)"), 2);
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)"); // the closing fade
}

TEST_F(RegentScenesTest, OnlyTheTwoFlightsOfTheLeadInEndTheStory)
{
    const bool epilogueBuilt = GTav::FindScene(u"Scr00xxDisappearanceEpilogue") != nullptr;
    struct Row
    {
        std::vector<int> path;
        bool flight;
    };
    const Row rows[] = {
        { { 0, 0 }, false },
        { { 0, 1, 0 }, true },
        { { 1, 1, 1 }, false },
        { { 0, 1, 2 }, false },
        { { 1, 2, 0 }, true },
        { { 0, 2, 1 }, false },
        { { 0, 2, 2 }, false },
    };
    for (const Row& row : rows)
    {
        Reset();
        Play(u"Scr0170EndingLeadIn", row.path);
        int gameOver = drama.variables[GTav::VarGameOver];
        if (row.flight && epilogueBuilt)
        {
            EXPECT_EQ(gameOver, 1) << PathText(row.path);
        }
        if (!row.flight)
        {
            EXPECT_FALSE(Has("SetVariable(105,1)")) << PathText(row.path);
        }
        // Every path closes with the standard end.
        EXPECT_EQ(drama.calls.back(), "WaitFrames(20)") << PathText(row.path);
    }
}

} // namespace
} // namespace GTavTest
