// Victory lines and supporter change: every member's face and lines, unit
// 5's two clicks, the princess's lost seat ending the game (and not when
// stopped, nor outside a game) with lines that hold whoever defended it,
// and the duel result playing them in order.
#include "tests/battle/BattleFixture.h"

namespace GTavTest
{
namespace
{

// clang-format off
const std::tuple<int, const char*, int> kVictories[] = {
    { 1, "ca010001", 3 }, { 2, "ca030001", 3 }, { 3, "ca050001", 3 }, { 4, "cb000301", 3 }, { 5, "cb010301", 3 },
    { 6, "cb020001", 3 }, { 7, "cb030001", 3 }, { 8, "cb040301", 3 }, { 9, "cb050001", 3 }, { 10, "cb060001", 3 },
    { 11, "cb070001", 3 }, { 12, "cb080001", 3 }, { 13, "ca040001", 1 },
    { 21, "cc000001", 1 }, { 22, "cc010001", 2 }, { 23, "cc020001", 3 }, { 24, "cc030301", 2 }, { 25, "cc040301", 2 },
    { 26, "cc050001", 2 }, { 27, "cc060301", 1 }, { 28, "cd002301", 2 }, { 29, "cd010301", 2 }, { 30, "cd020301", 1 },
    { 31, "cd030001", 2 }, { 32, "cd040001", 1 }, { 33, "cd050301", 1 }, { 34, "cd060001", 2 }, { 35, "cd070301", 1 },
    { 36, "cd080001", 1 }, { 37, "cd090001", 2 }, { 38, "cd100001", 3 }, { 39, "cd110301", 3 }, { 40, "cd120001", 2 },
    { 41, "cd130001", 1 }, { 42, "cd140001", 1 }, { 43, "cd150001", 1 }, { 44, "cd160001", 1 }, { 45, "cd170001", 2 },
};
// clang-format on

class VictoryLinesTest : public BattleFixture
{
protected:
    // Area 4 at the player's seat with its lord in place.
    void PlayersArea()
    {
        data.block.areas[4].kind = 1;
        data.block.units[4].location = 4;
        data.block.units[4].life = 1;
        script->CallKind = GTav::CallDuel;
    }
};

TEST_F(VictoryLinesTest, WinnersSpeak)
{
    for (const auto& [unit, face, lines] : kVictories)
    {
        Reset();
        PlayMember(u"VictoryLine", unit);
        Calls shown = drama.Presentation();
        EXPECT_EQ(shown.front(), Cha(11, face)) << unit;
        EXPECT_EQ(shown[1], "SetSprite(10,tav/spr/txt.spr)") << unit;
        EXPECT_EQ(PageLines(), std::vector<int> { lines }) << unit;
        EXPECT_EQ(shown.back(), "SetSprite(11,null)") << unit;
        EXPECT_EQ(Speakers().size(), 1u) << unit;
        EXPECT_EQ(unit == 1, Speakers().front() == "侍女") << unit;
        EXPECT_FALSE(Has("ClearScreen()")) << unit;
    }
}

TEST_F(VictoryLinesTest, LordsChangeTheirSupport)
{
    for (int unit = 2; unit <= 13; ++unit)
    {
        Reset();
        PlayMember(u"SupporterChange", unit);
        std::string face = unit == 2 ? "ca030001"
            : unit == 3              ? "ca050001"
            : unit == 13             ? "ca040001"
                                     : "cb0" + std::to_string(unit - 4) + "0001";
        EXPECT_EQ(drama.calls.front(), Cha(11, face)) << unit;
        EXPECT_EQ(PageLines(), std::vector<int> { unit == 13 ? 1 : 3 }) << unit;
        EXPECT_EQ(Count("WaitClick(180)"), unit == 5 ? 2 : 1) << unit;
        EXPECT_EQ(drama.calls.back(), "SetSprite(11,null)") << unit;
    }
}

TEST_F(VictoryLinesTest, ThePrincessLosingHerSeatEndsTheGame)
{
    PlayMember(u"SupporterChange", 1);
    EXPECT_EQ(drama.variables[GTav::VarGameOver], 1);
    EXPECT_EQ(Speakers(), (Calls { "侍女", "摂政", "摂政", "\u3000\u3000", "\u3000\u3000", "\u3000\u3000" }));
    EXPECT_EQ(PageLines(), (std::vector<int> { 3, 3, 3, 2, 2, 3 }));
    EXPECT_EQ(drama.calls.front(), "SetMusic(0,tav/mus/mus04.mlf)");
    EXPECT_TRUE(
        Has(Cha(1, "ca010441")) && Has(Cha(2, "ca020020")) && Has(Cha(1, "ca010040")) && Has(Cha(2, "ca020421")));
    EXPECT_LT(Index(Bac(0, "ib040000")), Index("SetVariable(105,1)"));
    EXPECT_EQ(drama.calls.back(), "SetVariable(105,1)");
}

// The seat is defended by the maid in the princess's name or by one of her
// knights; the scene that follows is the same either way, so none of its
// pages may say who fought.
TEST_F(VictoryLinesTest, TheLostSeatsPagesHoldWhoeverDefendedIt)
{
    const struct
    {
        int defender;
        const char* who;
    } cases[] = {
        { 1, "the maid, in the princess's name" },
        { 21, "knight 21, the princess's knight" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.who);
        Reset();
        data.block.areas[1].kind = 1;
        data.block.units[1].location = 1;
        data.block.units[1].life = 1;
        data.block.units[21].master = 1;
        data.block.units[21].life = 1;
        script->CallKind = GTav::CallDuel;
        drama.variables[GTav::VarGameOver] = 0;
        script->ReportDuelResult(1, 3, c.defender, 3);
        ASSERT_EQ(drama.variables[GTav::VarGameOver], 1) << "the seat was not lost";
        const int maidsPage = Find("SetText(0,侍女)");
        ASSERT_GE(maidsPage, 0);
        for (std::size_t i = static_cast<std::size_t>(maidsPage); i < drama.calls.size(); ++i)
            EXPECT_EQ(drama.calls[i].find("戦った"), std::string::npos) << drama.calls[i];
    }
}

TEST_F(VictoryLinesTest, AStopLeavesTheGameGoing)
{
    for (int stop = 1; stop <= 9; ++stop)
    {
        Reset();
        drama.variables[GTav::VarGameOver] = 0;
        drama.stopAtWait = stop;
        PlayMember(u"SupporterChange", 1);
        EXPECT_EQ(drama.variables[GTav::VarGameOver], 0) << stop;
    }
}

TEST_F(VictoryLinesTest, OutsideAGameTheRegentOnlyStatesIt)
{
    data.state = 4;
    drama.variables[GTav::VarGameOver] = 0;
    PlayMember(u"SupporterChange", 1);
    EXPECT_EQ(Speakers(), Calls { "摂政" });
    EXPECT_EQ(drama.calls.front(), Cha(11, "ca020001"));
    EXPECT_EQ(drama.calls.back(), "SetSprite(11,null)");
    EXPECT_EQ(drama.variables[GTav::VarGameOver], 0);
}

TEST_F(VictoryLinesTest, TheDuelResultPlaysTheWinnersAndTheLord)
{
    struct Case
    {
        int unitA;
        int unitB;
        int winner;
        int lordLife;
        Calls speakers;
    };
    const Case cases[] = {
        { 23, 4, 23, 1, { "ロラン", "バルタザール" } }, // the challenger wins; the lord changes sides
        { 23, 4, 23, 2, { "ロラン" } }, // the lord died
        { 23, 30, 30, 1, { "ジュリアン", "バルタザール" } }, // a knight defended for the lord
        { 23, 4, 4, 1, { "バルタザール" } }, // the lord defended in person
        { 23, 4, 0, 1, { "紋章官", "紋章官" } }, // both fell
    };
    for (const Case& c : cases)
    {
        Reset();
        PlayersArea();
        data.block.units[4].life = c.lordLife;
        script->ReportDuelResult(4, c.unitA, c.unitB, c.winner);
        EXPECT_EQ(Speakers(), c.speakers) << c.unitA << " " << c.unitB << " " << c.winner;
    }
    // Not in an exploration fight.
    Reset();
    PlayersArea();
    script->CallKind = GTav::CallExploration;
    script->ReportDuelResult(4, 23, 4, 23);
    EXPECT_EQ(Speakers(), Calls {});
}

} // namespace
} // namespace GTavTest
