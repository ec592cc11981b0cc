// The night attack on the castle: knights 28 and 38 defend only while they
// serve the princess after one turn in their area (never in a replay); the
// night ends the game when knight 22 does not serve her; when he does, the
// castle pays (affinities, five budget sectors down to their floor, value
// 0 up) and the black rose is given once his story has ended — none of it
// in a replay.
#include "script/ScriptIds.h"
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

constexpr int kBlackRose = 1292;

struct AttackCase
{
    int master22;
    int turnsHere28;
    int master38;
    int storyActive;
    bool replay;
    bool defends28;
    bool defends38;
    bool gameOver;
    bool paid; // affinities and area values
    bool rose;
};

// clang-format off
// columns: knight 22's master, knight 28's turns in his area, knight 38's master, story state, replay,
//          28 defends, 38 defends, game over, paid, rose
const AttackCase kAttacks[] = {
    { 1, 1, 1, 1, false, true,  true,  false, true,  false },
    { 1, 2, 4, 2, false, false, false, false, true,  true  },
    { 1, 1, 1, 0, true,  false, false, false, false, false },
    { 4, 1, 1, 1, false, true,  true,  true,  false, false },
    { 0, 2, 0, 1, false, false, false, true,  false, false },
};
// clang-format on

int Sector(GTav::CGTavData* data, int index)
{
    return data->Area(1)->GetStat(index);
}

TEST_F(RouteFixture, Knight22NightAttackDefendersEndingAndPrice)
{
    for (const AttackCase& c : kAttacks)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        for (int unit : { 22, 28, 38 })
        {
            U(unit).life = 1;
            U(unit).turnsHere = 1;
        }
        U(22).master = c.master22;
        U(28).master = 1;
        U(28).turnsHere = c.turnsHere28;
        U(38).master = c.master38;
        U(1).affinity[22] = 1000;
        U(22).affinity[1] = 1000;
        data->Area(1)->SetStat(0, 1000);
        data->Area(1)->SetStat(2, 450);
        for (int sector = 3; sector <= 6; ++sector)
            data->Area(1)->SetStat(sector, 2000);
        drama.variables[GTav::VarStoryActive22] = c.storyActive;
        drama.variables[GTav::VarGameOver] = 0;
        fun.items[kBlackRose] = 0;
        Play(u"Scr4120GracefulCruelty", { 0 });
        const std::string name = "master " + std::to_string(c.master22) + " story " + std::to_string(c.storyActive)
            + (c.replay ? " replay" : "");
        EXPECT_EQ(Count("SetText(0,ヴァンサン)") > 0, c.defends28) << name;
        EXPECT_EQ(Count("SetText(0,セドリック)") > 0, c.defends38) << name;
        const bool guardFalls = std::any_of(drama.calls.begin(), drama.calls.end(),
            [](const std::string& call) { return call.find("おやすみなさいませ") != std::string::npos; });
        EXPECT_EQ(guardFalls, !c.defends38) << name;
        EXPECT_EQ(drama.variables[GTav::VarGameOver], c.gameOver ? 1 : 0) << name;
        EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/ib040000.spr)"), c.gameOver ? 1 : 0) << name;
        EXPECT_EQ(Count("SetVoice(tav/vce/sim/sim_41204702.wav)"), c.gameOver ? 0 : 1) << name;
        EXPECT_EQ(static_cast<int>(U(1).affinity[22]), c.paid ? 1700 : 1000) << name;
        EXPECT_EQ(static_cast<int>(U(22).affinity[1]), c.paid ? 1700 : 1000) << name;
        EXPECT_EQ(Sector(data, 0), c.paid ? 1500 : 1000) << name;
        EXPECT_EQ(Sector(data, 2), c.paid ? 100 : 450) << name;
        for (int sector = 3; sector <= 6; ++sector)
            EXPECT_EQ(Sector(data, sector), c.paid ? 1600 : 2000) << name << " sector " << sector;
        EXPECT_EQ(fun.items[kBlackRose], c.rose ? 1 : 0) << name;
    }
}

// The game ends only when the darkness picture was clicked through.
TEST_F(RouteFixture, Knight22NightAttackStoppedOnTheLastPictureEndsNoGame)
{
    U(22).master = 0;
    drama.variables[GTav::VarGameOver] = 0;
    Play(u"Scr4120GracefulCruelty", { 0 });
    const int waits = drama.waits;
    drama.stopAtWait = waits;
    drama.variables[GTav::VarGameOver] = 0;
    Play(u"Scr4120GracefulCruelty", { 0 });
    EXPECT_EQ(drama.variables[GTav::VarGameOver], 0);
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

} // namespace
} // namespace GTavTest
