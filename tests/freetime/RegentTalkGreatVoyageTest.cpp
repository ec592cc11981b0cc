// The new-game regent talk keeps the tutorial's stage; the great voyage
// leaves its music playing for the lobbying report.
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

TEST(RegentTalkGreatVoyage, TalkKeepsTheStage)
{
    FreeTimeStage stage;
    ASSERT_TRUE(stage.Play(u"NewGameRegentTalk"));
    EXPECT_EQ(stage.Pages(), 6);
    EXPECT_FALSE(stage.Has("ClearScreen()"));
    EXPECT_TRUE(stage.Only("SetMusic").empty());
}

TEST(RegentTalkGreatVoyage, VoyageEndsWithoutSceneEnd)
{
    FreeTimeStage stage;
    ASSERT_TRUE(stage.Play(u"SideEventGreatVoyage"));
    EXPECT_EQ(stage.Pages(), 5);
    Calls music = stage.Only("SetMusic");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0], "SetMusic(0,tav/mus/mus03.mlf)");
    EXPECT_EQ(stage.drama.calls.back(), "SetSprite(11,null)");
}

} // namespace
} // namespace GTavTest
