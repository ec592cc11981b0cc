// Knight 22's fight at his father's castle: the werewolf falls to the
// knight-king's sword, or without it to prowess of at least 3000 while
// unwounded; otherwise Simon dies there (SceneChoice 1, out of play, his
// exit marked) and the fight ends. A victory shows the sword or the prayer,
// raises both affinities and takes unit 3's seat; a replay shows the sword
// version and changes nothing. The stage clears the sword holder and lets
// knight 28 join only from the princess's seat.
#include "script/ScriptIds.h"
#include "tests/retainers34/RouteFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

using GTav::VarBloodFight28;
using GTav::VarExit22;
using GTav::VarExit3;
using GTav::VarProgress28;
using GTav::VarSwordHolder;
using GTav::VarWayOfSorrowsSword;

constexpr int kReset = -1;
const std::string kSwordVoice = "SetVoice(tav/vce/sim/sim_41532901.wav)";
const std::string kDefeatVoice = "SetVoice(tav/vce/sim/sim_41532701.wav)";

struct FightCase
{
    int sword; // VarWayOfSorrowsSword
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
        drama.variables[VarWayOfSorrowsSword] = c.sword;
        drama.variables[VarExit22] = 0;
        drama.variables[VarExit3] = 0;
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
        EXPECT_EQ(drama.variables[VarExit22], c.falls ? 1 : 0) << name;
        EXPECT_EQ(drama.variables[VarExit3], won ? 1 : 0) << name;
        EXPECT_EQ(data->Area(3)->GetCondition(), won ? 3 : 0) << name;
        EXPECT_EQ(static_cast<int>(U(1).affinity[22]), won ? 1700 : 1000) << name;
        EXPECT_EQ(static_cast<int>(U(22).affinity[1]), won ? 1700 : 1000) << name;
        const bool sword = c.replay || c.sword == 1;
        EXPECT_EQ(Count(kSwordVoice), !c.falls && sword ? 1 : 0) << name;
        EXPECT_EQ(Count(kDefeatVoice), !c.falls && !sword ? 1 : 0) << name;
        if (c.falls)
        {
            EXPECT_EQ(drama.calls.back(), "SetVariable(" + std::to_string(VarExit22.Index()) + ",1)") << name;
        }
    }
}

// The battle montage, three flashes over three battle pictures, as the
// game shows it: flash, cut, sound, picture, cut, 30 frames.
// clang-format off
const std::vector<std::string> kBattleFlashes = {
    "SetSprite(9,tav/spr/bac/hb020002.spr)", "SetTransition(0,null,0)", "SetSound(tav/snd/snd006.wav)",
    "SetSprite(0,tav/spr/bac/ha122000.spr)", "SetTransition(0,null,0)", "WaitFrames(30)",
    "SetSprite(9,tav/spr/bac/hb020001.spr)", "SetTransition(0,null,0)", "SetSound(tav/snd/snd007.wav)",
    "SetSprite(0,tav/spr/bac/ha062000.spr)", "SetTransition(0,null,0)", "WaitFrames(30)",
    "SetSprite(9,tav/spr/bac/hb040003.spr)", "SetTransition(0,null,0)", "SetSound(tav/snd/snd015.wav)",
    "SetSprite(0,tav/spr/bac/ha032000.spr)", "SetTransition(0,null,0)", "WaitFrames(30)",
};
// clang-format on

// How often the calls hold the montage, one call after another.
int MontagesIn(const std::vector<std::string>& calls)
{
    int count = 0;
    for (auto at = calls.begin();
         (at = std::search(at, calls.end(), kBattleFlashes.begin(), kBattleFlashes.end())) != calls.end(); ++at)
        ++count;
    return count;
}

// Without the sword the fight with his father opens on the montage; with it
// (and in a replay) the sword's strike plays instead.
TEST_F(RouteFixture, Knight22FightWithoutTheSwordShowsTheBattleMontage)
{
    for (int sword : { 0, 1 })
    {
        drama.variables[VarWayOfSorrowsSword] = sword;
        U(22).life = 1;
        U(22).status[3] = 3000;
        data->Unit(22)->SetWounded(0);
        Play(u"Scr4153ObsidianCastleBloodFight");
        EXPECT_EQ(MontagesIn(drama.Presentation()), sword ? 0 : 1) << "sword " << sword;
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
        drama.variables[VarSwordHolder] = 1;
        drama.variables[VarBloodFight28] = c.bloodFight28;
        drama.variables[VarProgress28] = 5;
        U(28).life = 1;
        U(28).location = c.location28;
        U(28).master = c.master28;
        drama.stopAtWait = 1;
        Play(u"Scr4153ObsidianCastleDeathmatch");
        drama.stopAtWait = 0;
        EXPECT_EQ(drama.variables[VarSwordHolder], 0);
        EXPECT_EQ(drama.variables[VarProgress28], c.progress28)
            << c.bloodFight28 << " " << c.location28 << " " << c.master28;
    }
}

} // namespace
} // namespace GTavTest
