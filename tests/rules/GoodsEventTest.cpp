// The furniture events: the clock's inscription (repeated while put off)
// and unit 45 joining in area 1 only while it has room, taking over the
// princess's values and half her honour.
#include "script/rules/tables/MomentRules.h"
#include "tests/rules/RulesFixture.h"

namespace GTavTest
{
namespace
{

class GoodsEvents : public RulesFixture
{
protected:
    void Run()
    {
        Reset();
        GTav::RunGoodsTriggeredEvents(*script, services);
    }
};

TEST_F(GoodsEvents, ClockInscriptionUntilSettled)
{
    Run();
    EXPECT_TRUE(services.played.empty());
    // The screen is cleared at once in every case.
    EXPECT_EQ(drama.Presentation(), (Calls { "ClearScreen()", "SetTransition(0,null,0)" }));

    fun.placed = { 1626 };
    Choice("Scr2753UnexpectedInscription", 2);
    Run();
    EXPECT_EQ(services.played, Scenes { "Scr2753UnexpectedInscription" });
    EXPECT_EQ(V(RT::VarGrandfatherClock), 0);
    Choice("Scr2753UnexpectedInscription", 0);
    Run();
    EXPECT_EQ(services.played, Scenes { "Scr2753UnexpectedInscription" });
    EXPECT_EQ(V(RT::VarGrandfatherClock), 1);
    Run();
    EXPECT_TRUE(services.played.empty());
}

TEST_F(GoodsEvents, DoubleJoinsWhenThereIsRoom)
{
    fun.placed = { 1692 };
    // Lord level 5 and five retainers: no room.
    for (int unit : { 21, 22, 23, 24, 25 })
        data->Area(1)->AddRetainer(unit);
    Run();
    EXPECT_TRUE(services.played.empty());
    EXPECT_EQ(U(45).life, 0);

    data->Area(1)->RemoveRetainer(25);
    GTav::UnitRecord& princess = U(1);
    princess.location = 1;
    princess.contract[1] = 2;
    princess.status[0] = 3000;
    princess.status[1] = 7;
    princess.status[3] = 1234;
    princess.status[4] = 2345;
    for (int i = 0; i < 8; ++i)
        princess.ability[i] = 100 * (i + 1);
    for (int unit = 1; unit < GTav::kUnitCount; ++unit)
        princess.affinity[unit] = 10 * unit;
    princess.tacticCount = 3;
    princess.tactics[0] = 2;
    princess.tactics[1] = 0;
    princess.tactics[2] = 1;
    Run();
    EXPECT_EQ(services.played, Scenes { "Unit45Joins" });

    const GTav::UnitRecord& knight = U(45);
    EXPECT_EQ(knight.life, 1);
    EXPECT_NE(data->Area(1)->FindRetainer(45), -1);
    EXPECT_EQ(knight.location, 1);
    EXPECT_EQ(knight.contract[1], 2);
    EXPECT_EQ(knight.contractTerm, 9999);
    EXPECT_EQ(knight.master, 1);
    EXPECT_EQ(knight.status[0], 3000);
    EXPECT_EQ(knight.stamina, data->Unit(45)->GetStaminaMax());
    // Half the honour each: 7 / 2.
    EXPECT_EQ(knight.status[1], 3);
    EXPECT_EQ(princess.status[1], 3);
    EXPECT_EQ(knight.status[2], 2500);
    EXPECT_EQ(knight.status[3], 1234);
    EXPECT_EQ(knight.status[4], 2345);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(knight.ability[i], 100 * (i + 1)) << i;
    for (int unit = 1; unit < GTav::kUnitCount; ++unit)
    {
        if (unit != 45)
        {
            EXPECT_EQ(knight.affinity[unit], 10 * unit) << unit;
        }
    }
    // Toward himself as she is toward herself.
    EXPECT_EQ(knight.affinity[45], princess.affinity[1]);
    EXPECT_EQ(knight.tacticCount, 3);
    EXPECT_EQ(knight.tactics[0], 2);
    EXPECT_EQ(knight.tactics[1], 0);
    EXPECT_EQ(knight.tactics[2], 1);

    // Once in play he joins no more.
    Run();
    EXPECT_TRUE(services.played.empty());
}

} // namespace
} // namespace GTavTest
