// Knight 22's fight at his father's castle: the werewolf falls to the
// knight-king's sword, or without it to prowess of at least 3000 while
// unwounded; otherwise Simon dies there (SceneChoice 1, out of play, his
// exit marked) and the fight ends. A victory shows the sword or the prayer,
// raises both affinities and takes unit 3's seat; a replay shows the sword
// version and changes nothing. The stage clears the sword holder and lets
// knight 28 join only from the princess's seat.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

constexpr int kHolySword = 452;
constexpr int kExit22 = 115;
constexpr int kExit3 = 123;
constexpr int kReset = -1;
const std::string kSwordVoice = "SetVoice(tav/vce/sim/sim_41532901.wav)";
const std::string kDefeatVoice = "SetVoice(tav/vce/sim/sim_41532701.wav)";

struct FightCase
{
    int sword; // variable 452
    int prowess;
    bool wounded;
    bool replay;
    bool falls;
};

// clang-format off
// columns: sword, prowess, wounded, replay, falls
const FightCase kFights[] = {
    { 1, 100,  true,  false, false },
    { 0, 2999, false, false, true  },
    { 0, 3000, false, false, false },
    { 0, 5000, true,  false, true  },
    { 0, 100,  true,  true,  false },
};
// clang-format on

TEST_F(RouteFixture, Knight22BloodFightOutcomeAndItsEffects)
{
    for (const FightCase& c : kFights)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        script->SceneChoice() = kReset;
        drama.variables[kHolySword] = c.sword;
        drama.variables[kExit22] = 0;
        drama.variables[kExit3] = 0;
        U(22).life = 1;
        U(22).condition = 0;
        U(22).status[3] = c.prowess;
        data->Unit(22)->SetWounded(c.wounded ? 1 : 0);
        data->Area(3)->SetCondition(0);
        U(1).affinity[22] = 1000;
        U(22).affinity[1] = 1000;
        Play(u"Scr4153ObsidianCastleBloodFight");
        const bool won = !c.falls && !c.replay;
        const std::string name = "sword " + std::to_string(c.sword) + " prowess " + std::to_string(c.prowess)
            + (c.wounded ? " wounded" : "") + (c.replay ? " replay" : "");
        EXPECT_EQ(script->SceneChoice(), c.falls ? 1 : kReset) << name;
        EXPECT_EQ(static_cast<int>(U(22).condition), c.falls ? 2 : 0) << name;
        EXPECT_EQ(drama.variables[kExit22], c.falls ? 1 : 0) << name;
        EXPECT_EQ(drama.variables[kExit3], won ? 1 : 0) << name;
        EXPECT_EQ(data->Area(3)->GetCondition(), won ? 3 : 0) << name;
        EXPECT_EQ(static_cast<int>(U(1).affinity[22]), won ? 1700 : 1000) << name;
        EXPECT_EQ(static_cast<int>(U(22).affinity[1]), won ? 1700 : 1000) << name;
        const bool sword = c.replay || c.sword == 1;
        EXPECT_EQ(Count(kSwordVoice), !c.falls && sword ? 1 : 0) << name;
        EXPECT_EQ(Count(kDefeatVoice), !c.falls && !sword ? 1 : 0) << name;
        if (c.falls)
        {
            EXPECT_EQ(drama.calls.back(), "SetVariable(115,1)") << name;
        }
    }
}

struct StageCase
{
    int bloodFight28; // VarBloodFight28
    int location28;
    int master28;
    int progress28; // VarProgress28 after
};

// clang-format off
// columns: blood fight 28, knight 28's area, his master, his progress after
const StageCase kStages[] = {
    { 1, 1, 1, 11 },
    { 0, 1, 1, 5  },
    { 1, 4, 1, 5  },
    { 1, 1, 4, 5  },
};
// clang-format on

TEST_F(RouteFixture, Knight22FightStageLetsKnight28JoinFromTheSeat)
{
    for (const StageCase& c : kStages)
    {
        drama.variables[838] = 1;
        drama.variables[786] = c.bloodFight28;
        drama.variables[34] = 5;
        U(28).life = 1;
        U(28).location = c.location28;
        U(28).master = c.master28;
        drama.stopAtWait = 1;
        Play(u"Scr4153ObsidianCastleDeathmatch");
        drama.stopAtWait = 0;
        EXPECT_EQ(drama.variables[838], 0);
        EXPECT_EQ(drama.variables[34], c.progress28) << c.bloodFight28 << " " << c.location28 << " " << c.master28;
    }
}

} // namespace
} // namespace GTavTest
