// Duels fought by the engine's own data object and presented by the script
// object's duel operations: the whole exchange loop runs to its end with the
// game's services (absent scenes play nothing).
#include "engine/data/CGTavData.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/duel/TrainingDuels.h"
#include "tests/script/FakeFun.h"
#include "tests/script/RecordingDrama.h"

#include <gtest/gtest.h>

namespace GTavTest
{
namespace
{

class EngineDuel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int& v : drama.variables)
            v = 0;
        data = GTav::CGTavData::Create(&drama);
        ASSERT_NE(data, nullptr);
        script = GTav::CGTavScr::Create(data, &drama, &fun);
        ASSERT_NE(script, nullptr);
        data->Link(nullptr, script, &fun);
        data->SetState(GTav::kStateNormal);
        GTav::StateBlock& block = data->Block();
        for (int id = 1; id <= 13; ++id)
        {
            block.areas[id].kind = id == 1 ? 1 : 0;
            block.areas[id].status = 1;
            block.areas[id].lord = id;
            Fill(block.units[id], 1, id, 0);
        }
        Fill(block.units[21], 2, 1, 1);
        drama.calls.clear();
    }

    void TearDown() override
    {
        data->Link(nullptr, nullptr, nullptr);
        script->Release();
        data->Release();
    }

    static void Fill(GTav::UnitRecord& u, int unitClass, int location, int master)
    {
        u.unitClass = unitClass;
        u.life = 1;
        u.location = location;
        u.master = master;
        for (int& s : u.status)
            s = 1600;
        u.stamina = 2;
        u.tacticCount = 1;
        u.tactics[0] = 0;
    }

    int Count(const std::string& line) const
    {
        return static_cast<int>(std::count(drama.calls.begin(), drama.calls.end(), line));
    }

    RecordingDrama drama;
    FakeFun fun;
    GTav::CGTavData* data = nullptr;
    GTav::CGTavScr* script = nullptr;
};

// The player's knight against a lord at the lord's area: the notice, the
// herald's ceremony, the exchanges until one side falls and the result.
TEST_F(EngineDuel, ShownDuelRunsToItsEnd)
{
    GTav::StateBlock& block = data->Block();
    block.units[21].status[3] = 6400; // far stronger
    int winner = data->Duel(4, 21, 4, script);
    EXPECT_EQ(winner, 21);
    EXPECT_GE(Count("SetSprite(11,tav/spr/cha/ce140001.spr)"), 1); // the herald's pages
    EXPECT_EQ(Count("SetSound(tav/snd/snd054.wav)"), 1);
    EXPECT_GE(script->RoundCount, 1);
    EXPECT_EQ(script->CallKind, GTav::CallDuel);
    // The result ends with the scene end.
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)");
}

// A duel between two other sides: only the association's report.
TEST_F(EngineDuel, AnotherSidesDuelIsReported)
{
    GTav::StateBlock& block = data->Block();
    Fill(block.units[22], 2, 5, 5);
    block.units[22].status[3] = 6400;
    EXPECT_EQ(data->Duel(4, 22, 4, script), 22);
    EXPECT_EQ(Count("SetSprite(11,tav/spr/cha/ce140001.spr)"), 0);
    EXPECT_EQ(Count("SetSprite(1,tav/spr/cha/ca040031.spr)"), 1);
    EXPECT_EQ(script->RoundCount, 0);
}

// A training duel: no ceremony and no result report; the shadow leaves play
// and the princess is rewarded by the outcome.
TEST_F(EngineDuel, TrainingDuelAgainstTheWeakestTier)
{
    GTav::UnitRecord& princess = data->Block().units[1];
    princess.status[3] = 6400;
    princess.status[0] = 2500;
    GTav::RunTrainingDuel9(*script);
    EXPECT_EQ(script->Result(), 1);
    EXPECT_EQ(data->Block().units[19].life, 0);
    EXPECT_EQ(Count("SetSprite(11,tav/spr/cha/ce140001.spr)"), 0);
    EXPECT_EQ(Count("SetMusic(0,tav/mus/mus27.mlf)"), 0);

    GTav::RunTrainingDuel8(*script);
    EXPECT_EQ(script->Result(), 1);
    EXPECT_EQ(princess.status[3], 6500);
}

} // namespace
} // namespace GTavTest
