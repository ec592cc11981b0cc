// The sword-oath ceremony: the replay's presets and picture steps, the
// presence tests, a forced oath, and the bishop's choice.
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

std::vector<std::string> CeremonyBackdrops(const FreeTimeStage& stage)
{
    std::vector<std::string> out;
    for (const std::string& call : stage.Only("SetSprite(0,tav/spr/bac/ib"))
        out.push_back(call.substr(std::string("SetSprite(0,tav/spr/bac/").size(), 8));
    return out;
}

TEST(SwordOath, ReplaySwearsEveryLordToThePrincess)
{
    FreeTimeStage stage;
    stage.data.state = 4;
    ASSERT_TRUE(stage.Play(u"Scr0000SwordOath"));
    EXPECT_EQ(stage.drama.flags[GTav::FlagSwordOath], 1);
    EXPECT_EQ(stage.script->BishopOath(), 1);
    const std::vector<std::string> expected
        = { "ib029999", "ib020000", "ib020010", "ib020030", "ib020130", "ib021130", "ib121130" };
    EXPECT_EQ(CeremonyBackdrops(stage), expected);
    for (const char* overlay : { "SetSprite(2,tav/spr/cha/cg090031.spr)", "SetSprite(11,tav/spr/cha/cg100031.spr)",
             "SetSprite(1,tav/spr/cha/cg110031.spr)", "SetSprite(13,tav/spr/cha/cg120031.spr)",
             "SetSprite(3,tav/spr/cha/cg130031.spr)" })
        EXPECT_TRUE(stage.Has(overlay)) << overlay;
    EXPECT_FALSE(stage.Has("SetSprite(3,tav/spr/cha/ca030041.spr)")); // the claimants do not swear
    EXPECT_TRUE(stage.Has("SetSprite(1,tav/spr/cha/ca050031.spr)"));
}

// A game where every unit 2 to 13 is in play: 2 and 3 still faction heads,
// the others lords; every area supports the given faction.
void SetUpCourt(FreeTimeStage& stage, int faction)
{
    for (int unit = 2; unit <= 13; ++unit)
    {
        stage.data.block.units[unit].life = 1;
        stage.data.block.units[unit].unitClass = unit <= 3 ? 0 : 1;
        stage.data.block.areas[unit].faction = faction;
    }
}

TEST(SwordOath, ForcedOathTurnsTheAreaToThePrincess)
{
    FreeTimeStage stage(GameState(1, { { GTav::VarForcedVote8, 1 } }));
    SetUpCourt(stage, 2);
    ASSERT_TRUE(stage.Play(u"Scr0000SwordOathBody"));
    EXPECT_EQ(stage.data.block.areas[8].faction, 1);
    EXPECT_EQ(stage.data.block.areas[9].faction, 2);
    EXPECT_EQ(stage.script->CeremonyFlag(6), 1);
    EXPECT_EQ(CeremonyBackdrops(stage).back().substr(0, 4), "ib12");
}

// Skipping text (effects off) shortens the fades only: every participant and
// the bishop still swear, so the vote does not depend on the skip key.
TEST(SwordOath, SkippedCeremonyStillTakesEveryOath)
{
    FreeTimeStage stage(GameState(1, { { GTav::VarForcedVote8, 1 }, { GTav::VarBishopVoteForced, 1 } }));
    stage.drama.effects = false;
    SetUpCourt(stage, 2);
    ASSERT_TRUE(stage.Play(u"Scr0000SwordOathBody"));
    EXPECT_EQ(stage.data.block.areas[8].faction, 1);
    EXPECT_EQ(stage.script->BishopOath(), 1);
    EXPECT_TRUE(stage.Has("SetSprite(3,tav/spr/cha/cg130031.spr)"));
}

TEST(SwordOath, AbsentParticipantsGiveNoPages)
{
    FreeTimeStage full;
    SetUpCourt(full, 0);
    ASSERT_TRUE(full.Play(u"Scr0000SwordOathBody"));

    FreeTimeStage partial(GameState(1, { { GTav::VarExit5, 1 } }));
    SetUpCourt(partial, 0);
    partial.data.block.units[6].life = 2;
    ASSERT_TRUE(partial.Play(u"Scr0000SwordOathBody"));
    // Units 5 and 6 each give an introduction, two pages and the broken sword.
    EXPECT_EQ(full.Pages() - partial.Pages(), 8);
    EXPECT_FALSE(partial.Has("SetSprite(3,tav/spr/cha/cb010041.spr)"));
    EXPECT_EQ(partial.script->BishopOath(), 0);
}

} // namespace
} // namespace GTavTest
