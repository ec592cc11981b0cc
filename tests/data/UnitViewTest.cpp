// The unit view: clamping setters, the honour and constitution rules, duel
// hits, tactics, travel, action costs and scores; and the data object's
// root, level and grade.
#include "Fakes.h"

#include <climits>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace GTav;
using DataTest::DataFixture;

// Fixture that pairs the gtest base with DataFixture and fixes every test on unit 25. Subject()
// fetches the interface view afresh through data->Unit, and Record() returns the raw record behind
// it. The tests write starting values straight into the record, act through the view, then read
// the record back, so each check covers what was stored rather than what a getter reports.
class UnitView : public ::testing::Test, public DataFixture
{
protected:
    // Unit 25 also sits in slot 1 of area 6's retainer list in the TakeHit fixture, which is how
    // the kill checks find it.
    static constexpr int kId = 25;
    IGTavData::IUnit* Subject() { return data->Unit(kId); }
    UnitRecord& Record() { return UnitAt(kId); }
};

// One case of the setter table. before prepares a freshly zeroed record, act calls one setter on
// the view, read pulls the affected field from the record, and the result must equal expected.
struct SetterRow
{
    const char* name;
    std::function<void(UnitRecord&)> before;
    std::function<void(IGTavData::IUnit&)> act;
    std::function<int(const UnitRecord&)> read;
    int expected;
    // Only a value of 0 or more is compared against the record's condition afterwards.
    int expectedCondition; // -1: not checked
};

// Readers shared by the honour rows, so several rows can check the same field after different
// setters.
auto Honor = [](const UnitRecord& r) { return r.status[kStatusHonor]; };
auto HonorMax = [](const UnitRecord& r) { return r.status[kStatusHonorMax]; };
// Preparation step for rows that start from the all-zero record.
auto Nothing = [](UnitRecord&) {};
// Returns a preparation step that sets honour, the honour ceiling and the condition together. The
// capture is by value, so each row keeps its own three numbers after HonorAt returns.
auto HonorAt = [](int honor, int max, int condition)
{
    return [=](UnitRecord& r)
    {
        r.status[kStatusHonor] = honor;
        r.status[kStatusHonorMax] = max;
        r.condition = condition;
    };
};

// clang-format off
const SetterRow kSetters[] = {
    { "prowess 50 -> 100",          Nothing, [](auto& u) { u.SetProwess(50); },         [](auto& r) { return r.status[kStatusProwess]; }, 100, -1 },
    { "prowess 20000 -> 9999",      Nothing, [](auto& u) { u.SetProwess(20000); },      [](auto& r) { return r.status[kStatusProwess]; }, 9999, -1 },
    { "wisdom -3 -> 100",           Nothing, [](auto& u) { u.SetWisdom(-3); },          [](auto& r) { return r.status[kStatusWisdom]; }, 100, -1 },
    { "ability 12000 -> 9999",      Nothing, [](auto& u) { u.SetAbility(2, 12000); },   [](auto& r) { return r.ability[2]; }, 9999, -1 },
    { "ability -1 -> 0",            Nothing, [](auto& u) { u.SetAbility(7, -1); },      [](auto& r) { return r.ability[7]; }, 0, -1 },
    { "affinity -5 -> 0",           [](auto& r) { r.affinity[4] = 700; }, [](auto& u) { u.SetAffinity(4, -5); }, [](auto& r) { return r.affinity[4]; }, 0, -1 },
    { "affinity 10000 -> 9999",     Nothing, [](auto& u) { u.SetAffinity(59, 10000); }, [](auto& r) { return r.affinity[59]; }, 9999, -1 },
    { "status without rules",       Nothing, [](auto& u) { u.SetStatus(kStatusProwess, 50); }, [](auto& r) { return r.status[kStatusProwess]; }, 50, -1 },
    { "assessment clamped",         Nothing, [](auto& u) { u.SetAssessment(-40); },     [](auto& r) { return r.assessment; }, 0, -1 },
    { "honour fall sets 2",         HonorAt(300, 1000, 0), [](auto& u) { u.SetHonor(50); },    Honor, 50, 2 },
    { "honour fall keeps 1",        HonorAt(300, 1000, 1), [](auto& u) { u.SetHonor(50); },    Honor, 50, 1 },
    { "honour fall above 100",      HonorAt(300, 1000, 0), [](auto& u) { u.SetHonor(150); },   Honor, 150, 0 },
    { "honour raise capped",        HonorAt(300, 1200, 0), [](auto& u) { u.SetHonor(5000); },  Honor, 1200, 0 },
    { "honour fall clamped",        HonorAt(300, 1200, 0), [](auto& u) { u.SetHonor(-50); },   Honor, 0, 2 },
    { "honour max raise",           HonorAt(1000, 1000, 0), [](auto& u) { u.SetHonorMax(1500); }, Honor, 1500, 0 },
    { "honour max raise stored",    HonorAt(1000, 1000, 0), [](auto& u) { u.SetHonorMax(1500); }, HonorMax, 1500, 0 },
    { "honour max raise, honour below", HonorAt(600, 1000, 0), [](auto& u) { u.SetHonorMax(1500); }, Honor, 1100, 0 },
    { "honour max fall to 40",      HonorAt(1000, 1000, 0), [](auto& u) { u.SetHonorMax(40); }, HonorMax, 100, 2 },
    { "honour max fall moves honour by the value asked", HonorAt(1000, 1000, 0), [](auto& u) { u.SetHonorMax(40); }, Honor, 40, 2 },
    { "honour max over 9999",       HonorAt(9000, 9000, 0), [](auto& u) { u.SetHonorMax(12000); }, HonorMax, 9999, 0 },
    { "lose honour when wounded",   [](auto& r) { r.status[kStatusHonor] = 800; r.wounded = 1; r.condition = 3; }, [](auto& u) { u.LoseHonor(100); }, Honor, 700, 1 },
    { "lose honour below 100",      HonorAt(150, 1000, 0), [](auto& u) { u.LoseHonor(100); }, Honor, 50, 1 },
    { "lose honour, nothing else",  HonorAt(900, 1000, 0), [](auto& u) { u.LoseHonor(100); }, Honor, 800, 0 },
};
// clang-format on

TEST_F(UnitView, SettersClampAndApplyTheirRules)
{
    // The rows pin these ranges: prowess and wisdom end up between 100 and 9999, and ability,
    // affinity and assessment between 0 and 9999. Honour is capped by its ceiling. A fall below
    // 100 sets condition 2 unless the condition is already 1. Raising the ceiling moves honour by
    // the same amount: 600 with a ceiling going from 1000 to 1500 becomes 1100. Lowering the
    // ceiling to 40 stores 100, yet honour moves by the full asked change, 1000 + (40 − 1000) =
    // 40.
    for (const SetterRow& row : kSetters)
    {
        // Names the failing row, because every row runs inside this one test.
        SCOPED_TRACE(row.name);
        // Resets the whole record so no row inherits fields from the one before; before then works
        // on zeros.
        Record() = UnitRecord {};
        row.before(Record());
        row.act(*Subject());
        // LoseHonor rows: 800 while wounded in condition 3 gives 700 and condition 1. A fall below
        // 100 also gives condition 1. Otherwise the condition is left alone.
        EXPECT_EQ(row.read(Record()), row.expected);
        if (row.expectedCondition >= 0)
        {
            EXPECT_EQ(Record().condition, row.expectedCondition);
        }
    }
}

// Every setter with an index must ignore one outside its array, and every getter must return 0 for
// one. Indices 8 and 60 lie just past the ability and affinity slots the setter table writes (7
// and 59), and -1 lies before every array.
TEST_F(UnitView, IndexesOutsideTheirArraysReadZeroAndWriteNothing)
{
    // A byte-for-byte snapshot of the record. The memcmp below fails if any of the bad-index calls
    // writes anywhere in it, not only in the array it targets.
    const UnitRecord before = Record();
    IGTavData::IUnit& u = *Subject();
    u.SetAbility(8, 5);
    u.SetAbility(-1, 5);
    u.SetStatus(5, 5);
    u.SetAffinity(60, 5);
    u.SetAffinity(-1, 5);
    u.SetContract(20, 5);
    u.SetItineraryStay(20, 5);
    u.SetItineraryNext(-1, 5);
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);

    EXPECT_EQ(u.GetAbility(8), 0);
    EXPECT_EQ(u.GetStatus(-1), 0);
    EXPECT_EQ(u.GetAffinity(60), 0);
    EXPECT_EQ(u.GetContract(20), 0);
    EXPECT_EQ(u.GetItineraryStay(20), 0);
    EXPECT_EQ(u.GetItineraryNext(-5), 0);
}

// In every row the stamina maximum equals ToLevel of the constitution (900 gives 3, 400 gives 2,
// 100 gives 1). A fall rescales stamina as stamina × new maximum / old maximum with truncation,
// for example 2 × 2 / 3 = 1.
TEST_F(UnitView, ConstitutionScalesStaminaWhenItFalls)
{
    struct Row
    {
        int constitution, stamina, value;
        int expectConstitution, expectStamina;
    };
    // clang-format off
    const Row rows[] = {
        { 900, 3, 400, 400, 2 },   // maximum 3 -> 2: 2 x 3 / 3
        { 900, 2, 400, 400, 1 },   // 2 x 2 / 3 truncated
        { 400, 2, 900, 900, 2 },   // a raise leaves the stamina
        { 900, 5, 50, 100, 1 },    // at least 100: maximum 3 -> 1, 1 x 5 / 3
        { 50, 5, 20, 100, 1 },     // old maximum 0: constitution 100, stamina 1
        { 50, 1, 20, 100, 1 },     // ... a stamina below 2 is kept
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.constitution << " -> " << row.value);
        // Writes the record directly so the starting constitution escapes the setter's floor. That
        // is how 50 becomes an old maximum of 0.
        Record().status[kStatusConstitution] = row.constitution;
        Record().stamina = row.stamina;
        // Only the new value passes through the setter, which raises 50 and 20 to 100 before the
        // stamina is recomputed.
        Subject()->SetConstitution(row.value);
        EXPECT_EQ(Record().status[kStatusConstitution], row.expectConstitution);
        EXPECT_EQ(Record().stamina, row.expectStamina);
    }
}

// With a maximum of 3, RestoreStamina fills to the maximum and returns 1 when anything changed and
// 0 when already full. SpendStamina has no floor: 3 − 5 leaves −2 and returns 1, while spending 0
// changes nothing and returns 0.
TEST_F(UnitView, StaminaSpendAndRestore)
{
    Record().status[kStatusConstitution] = 900; // maximum 3
    Record().stamina = 1;
    EXPECT_EQ(Subject()->GetStaminaMax(), 3);
    EXPECT_EQ(Subject()->RestoreStamina(5), 1);
    EXPECT_EQ(Record().stamina, 3);
    EXPECT_EQ(Subject()->RestoreStamina(5), 0);
    EXPECT_EQ(Subject()->SpendStamina(5), 1);
    EXPECT_EQ(Record().stamina, -2);
    EXPECT_EQ(Subject()->SpendStamina(0), 0);
}

// A knight of unit 4 (standing in area 6, whose retainers are 22, 25, 30).
class TakeHit : public UnitView
{
protected:
    // Builds the knight on top of the base fixture's data. Its master is unit 4 standing in area
    // 6, 25 is in retainer slot 1, the command is 5, and constitution 900 gives a stamina maximum
    // of 3. The test calls SetUp again before each row because a kill removes 25 from the list.
    void SetUp() override
    {
        UnitAt(4).id = 4;
        UnitAt(4).location = 6;
        AreaAt(6).id = 6;
        AreaAt(6).retainerCount = 3;
        AreaAt(6).retainers[0] = 22;
        AreaAt(6).retainers[1] = kId;
        AreaAt(6).retainers[2] = 30;
        Record().id = kId;
        Record().unitClass = 2;
        Record().life = 1;
        Record().master = 4;
        Record().command = 5;
        Record().status[kStatusConstitution] = 900; // stamina maximum 3
    }
};

// Traced from the rows: a hit that leaves stamina at 1 or more costs 80 honour. Going down without
// dying zeroes the command. Stamina at −3, or any fall to 0 or below while wounded, kills: life
// becomes 2, the command is kept and TakeHit returns 1. A standing knight's stamina of 5 is first
// held to the maximum, since 5 − 2 gives 3.
TEST_F(TakeHit, StandingDownSurvivingAndKilled)
{
    struct Row
    {
        const char* name;
        int stamina, honor, wounded, damage;
        int expectStamina, expectHonor, expectCondition, expectCommand, expectLife, expectKilled;
    };
    // clang-format off
    const Row rows[] = {
        { "standing",                  5, 500, 0, 2,   3, 420, 0, 5, 1, 0 },
        { "standing, honour below 100", 5, 150, 0, 2,  3,  70, 3, 5, 1, 0 },
        { "down, survives",            1, 500, 0, 2,  -1, 180, 0, 0, 1, 0 },
        { "down, survives disgraced",  1, 300, 0, 2,  -1,   0, 3, 0, 1, 0 },
        { "down to -2, survives",      1, 500, 0, 3,  -2,   0, 3, 0, 1, 0 },
        { "down to -3, killed",        1, 500, 0, 4,  -3,   0, 3, 5, 2, 1 },
        { "down and wounded, killed",  1, 9999, 1, 1,  0, 9919, 3, 5, 2, 1 },
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Restores area 6's three retainers and the fixed knight fields that a kill in the
        // previous row may have changed.
        SetUp();
        Record().stamina = row.stamina;
        Record().status[kStatusHonor] = row.honor;
        Record().wounded = row.wounded;
        // SetUp does not touch condition, and a kill sets life to 2, so both are reset here for
        // each row.
        Record().condition = 0;
        Record().life = 1;

        EXPECT_EQ(Subject()->TakeHit(row.damage), row.expectKilled);
        EXPECT_EQ(Record().stamina, row.expectStamina);
        EXPECT_EQ(Record().status[kStatusHonor], row.expectHonor);
        EXPECT_EQ(Record().condition, row.expectCondition);
        EXPECT_EQ(Record().command, row.expectCommand);
        EXPECT_EQ(Record().life, row.expectLife);
        // A killed knight leaves the list of the area where its master stands.
        IGTavData::IArea* area = data->Area(6);
        // FindRetainer returns the slot index, which is 1 for unit 25 while it is still listed.
        EXPECT_EQ(area->FindRetainer(kId), row.expectKilled ? -1 : 1);
        EXPECT_EQ(area->GetRetainerCount(), row.expectKilled ? 2 : 3);
    }
}

// With master 0 there is no master's area to search, so area 6 keeps all three retainers. The kill
// must also leave no report on the debug fake.
TEST_F(TakeHit, KilledWithoutMasterTouchesNoList)
{
    Record().master = 0;
    Record().stamina = 1;
    Record().wounded = 1;
    EXPECT_EQ(Subject()->TakeHit(1), 1);
    EXPECT_EQ(data->Area(6)->GetRetainerCount(), 3);
    EXPECT_TRUE(debug.reports.empty());
}

// Tactics are read by index modulo the count: 5 mod 3 = 2 reads tactics[2] = 2, and 4 mod 3 = 1
// reads 1. With a count of 0, GetTactic returns 0 instead of dividing. Writes at or past the count
// are dropped.
TEST_F(UnitView, TacticsAreReadCyclicallyAndStayInBounds)
{
    IGTavData::IUnit& u = *Subject();
    EXPECT_EQ(u.GetTactic(0), 0); // empty list
    u.SetTactic(0, 2); // beyond the count: not stored
    EXPECT_EQ(Record().tactics[0], 0);

    u.SetTacticCount(3);
    u.SetTactic(0, 0);
    u.SetTactic(1, 1);
    u.SetTactic(2, 2);
    u.SetTactic(3, 1); // not stored
    EXPECT_EQ(Record().tactics[3], 0);
    EXPECT_EQ(u.GetTactic(5), 2);
    EXPECT_EQ(u.GetTactic(4), 1);
    EXPECT_EQ(u.GetTactic(-1), 0); // 0xFFFFFFFF mod 3

    // A count from a damaged save reads as an empty list.
    for (int tampered : { 9, 1000, -1 })
    {
        // Counts of 9 or more and negative counts must read as 0. The SetTactic call runs the
        // write path under such a count, though the loop checks only the reads.
        Record().tacticCount = tampered;
        EXPECT_EQ(u.GetTacticCount(), 0);
        EXPECT_EQ(u.GetTactic(17), 0);
        u.SetTactic(8, 1);
    }
}

// itinerary[3] = {2, 9} means stay two turns in area 3, then head for area 9. After one turn
// PlanMove keeps the destination and Move returns 0, raising turnsHere to 2. The second PlanMove
// picks 9, and Move returns 1, relocates the unit and resets turnsHere.
TEST_F(UnitView, PlanMoveAndMove)
{
    IGTavData::IUnit& u = *Subject();
    Record().location = 3;
    Record().destination = 3;
    Record().itinerary[3] = { 2, 9 };
    Record().turnsHere = 1;
    u.PlanMove();
    EXPECT_EQ(Record().destination, 3); // stays another turn
    EXPECT_EQ(u.Move(), 0);
    EXPECT_EQ(Record().turnsHere, 2);
    u.PlanMove();
    EXPECT_EQ(Record().destination, 9);
    EXPECT_EQ(u.Move(), 1);
    EXPECT_EQ(Record().location, 9);
    EXPECT_EQ(Record().turnsHere, 0);

    Record().destination = 9;
    // Staying put must not increment turnsHere past INT_MAX.
    Record().turnsHere = INT_MAX;
    EXPECT_EQ(u.Move(), 0);
    EXPECT_EQ(Record().turnsHere, INT_MAX);

    // Area 40 has no itinerary entry, so PlanMove must leave the destination it finds.
    Record().location = 40; // damaged: no itinerary entry
    Record().destination = 5;
    u.PlanMove();
    EXPECT_EQ(Record().destination, 5);

    // The record's homeArea is expected to stay 0 after this call.
    u.SetHomeArea(7);
    EXPECT_EQ(Record().homeArea, 0);
}

// Unit 40 is the other party. A knight's kind 4 costs by the higher of the two levels of honour
// ceiling: 4900 is level 7 and costs 600, 1600 is level 4 and costs 400, and 300 is level 1 and
// costs 200. For other classes, kind 5 depends on the other unit's class (0: 800, 1: 400, 2: 200).
TEST_F(UnitView, ActionCosts)
{
    struct Row
    {
        int unitClass, honorMax, kind, otherClass, otherHonorMax, cost;
    };
    // clang-format off
    const Row rows[] = {
        { 2,  100, 4, 1, 4900, 600 },  // knight's challenge by the higher level (7)
        { 2, 1600, 4, 1,  100, 400 },  // level 4
        { 2,  100, 4, 1,  300, 200 },  // level 1
        { 2,  100, 5, 0,  100,   0 },  // a knight's other commands are free
        { 1,  100, 5, 0,  100, 800 },  // to a faction head
        { 1,  100, 5, 1,  100, 400 },  // to a lord
        { 0,  100, 5, 2,  100, 200 },  // to a knight
        { 1,  100, 6, 2,  100, 1000 },
        { 1,  100, 2, 2,  100, 100 },
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "class " << row.unitClass << " kind " << row.kind);
        Record().unitClass = row.unitClass;
        Record().status[kStatusHonorMax] = row.honorMax;
        UnitAt(40).unitClass = row.otherClass;
        UnitAt(40).status[kStatusHonorMax] = row.otherHonorMax;
        EXPECT_EQ(Subject()->GetActionCost(row.kind, 40), row.cost);
    }
    // A damaged honour ceiling beyond level 9 costs nothing rather than
    // reading past the table.
    Record().unitClass = 2;
    // ToLevel(50000) is 22 (root 223), well past the last table level, 9.
    Record().status[kStatusHonorMax] = 50000;
    EXPECT_EQ(Subject()->GetActionCost(4, 40), 0);
}

TEST_F(UnitView, Scores)
{
    // Abilities with the roots 10, 20, ..., 70 and the relation weight 10.
    const int abilities[8] = { 100, 400, 900, 1600, 2500, 3600, 4900, 100 };
    // Copies the eight ability values into the record in slot order.
    std::copy(std::begin(abilities), std::end(abilities), Record().ability);
    Record().affinity[40] = 3600;
    UnitAt(40).status[kStatusProwess] = 900;
    UnitAt(40).status[kStatusWisdom] = 1600;
    UnitAt(40).status[kStatusHonorMax] = 2500;
    AreaAt(8).lord = 12;
    for (int& stat : AreaAt(8).stats)
        stat = 400;
    // The affinities 3600 and 8100 toward units 40 and 12 have roots 60 and 90. These appear as
    // the 10 × 60 in ScoreUnit and the 10 × 90 in ScoreForArea, area 8's lord being unit 12.
    Record().affinity[12] = 8100;

    IGTavData::IUnit& u = *Subject();
    // Integer division matters in these formulas: 1400 / 60 = 23 gives 500 + 2070 = 2570.
    // ScoreSelf gives 29500 / 650 = 45, so (500 + 4050) / 100 = 45. ScoreUnit gives 600 + 43 × 90
    // = 4470. ScoreForArea gives (900 + 20 × 90) / 100 = 27.
    EXPECT_EQ(u.ScoreBasic(), 50 * 10 + (1400 / 60) * 90);
    EXPECT_EQ(u.ScoreSelf(), (500 + (29500 / 650) * 90) / 100);
    EXPECT_EQ(u.ScoreUnit(40), 10 * 60 + (2600 / 60) * 90);
    EXPECT_EQ(u.ScoreForArea(8), (10 * 90 + (13000 / 650) * 90) / 100);

    // The empty record has no abilities: every divided term is 0.
    IGTavData::IUnit& empty = *data->Unit(0);
    EXPECT_EQ(empty.ScoreBasic(), 0);
    EXPECT_EQ(empty.ScoreSelf(), 0);
    EXPECT_EQ(empty.ScoreUnit(40), 0);
    EXPECT_EQ(empty.ScoreForArea(8), 0);
}

// The row expressions trace as follows. A knight whose master is elsewhere gets 50 + 40 / 8 + 5 =
// 60. A lord poorer than its seat gets (70 + 90) / 4 = 40, then 55 + (40 − 30) / 4 = 57. A far
// poorer lord, whose area has root 10, averages (10 + 90) / 4 = 25, below 30, and scores only 55.
TEST_F(UnitView, ScoreTargetByClass)
{
    struct Row
    {
        const char* name;
        int unitClass, location, master, masterLocation, target;
        int expected;
    };
    // Areas: 2 a seat (stat 6 = 8100, root 90); 3 supports 2 (root 10);
    // 5 supports 2 (root 70); 10 supports 2 (root 99); 8 supports 3
    // (root 50); 9 neutral (root 50), its lord unit 9; 7 the subject's own.
    // clang-format off
    const Row rows[] = {
        { "free knight, neutral here",          2, 9, 0, 0, 5, 50 },
        { "free knight, target the faction",    2, 8, 0, 0, 3, 45 },
        { "knight, master's own area",          2, 8, 9, 9, 9, 45 },
        { "knight, master elsewhere",           2, 8, 4, 5, 9, 50 + (70 - 30) / 8 + 5 },
        { "knight, master at the faction",      2, 3, 4, 2, 9, 50 + (90 - 30) / 8 + 5 },
        { "knight, master here at the faction", 2, 2, 4, 2, 9, 50 + (90 - 30) / 8 + 10 + (90 - 30) / 8 },
        { "lord, neutral here",                 1, 9, 0, 0, 5, 50 + (50 - 30) / 4 },
        { "lord, target its faction",           1, 8, 0, 0, 3, 45 },
        { "lord, richer than its seat",         1, 10, 0, 0, 9, 55 + (99 - 30) / 4 },
        { "lord, poorer than its seat",         1, 5, 0, 0, 9, 55 + ((70 + 90) / 4 - 30) / 4 },
        { "lord, far poorer than its seat",     1, 3, 0, 0, 9, 55 },
        { "head, its own area",                 0, 8, 0, 0, 7, 45 },
        { "head, another area",                 0, 8, 0, 0, 9, 60 + (50 - 30) / 4 },
    };
    // clang-format on
    auto setArea = [this](int id, int faction, int stat6, int lord)
    {
        AreaAt(id).faction = faction;
        AreaAt(id).stats[6] = stat6;
        AreaAt(id).lord = lord;
    };
    setArea(2, 2, 8100, 2);
    setArea(3, 2, 100, 3);
    setArea(5, 2, 4900, 5);
    setArea(10, 2, 9999, 10);
    setArea(8, 3, 2500, 8);
    setArea(9, 0, 2500, 9);
    // Makes area 7 the subject's own, which the head row targets for 45.
    AreaAt(7).lord = kId;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Record().id = kId;
        Record().unitClass = row.unitClass;
        Record().location = row.location;
        Record().master = row.master;
        // Rows without a master write location 0 into unit 0's record.
        UnitAt(row.master).location = row.masterLocation;
        EXPECT_EQ(Subject()->ScoreTarget(row.target), row.expected);
    }
}

// ToRoot is the integer square root, with negatives giving 0. ToLevel is the root / 10 and ToGrade
// is the root / 30: 59 gives 5 and 1, 99 gives 9 and 3, and 46340 gives 4634 and 1544.
TEST(DataMath, RootLevelAndGrade)
{
    // A plain DataFixture is enough here because only the conversion helpers on data are used.
    DataFixture f;
    struct Row
    {
        int value, root, level, grade;
    };
    // clang-format off
    const Row rows[] = {
        { -5,     0, 0, 0 },
        { 0,      0, 0, 0 },
        { 99,     9, 0, 0 },
        { 100,   10, 1, 0 },
        { 899,   29, 2, 0 },
        { 900,   30, 3, 1 },
        { 3599,  59, 5, 1 },
        { 3600,  60, 6, 2 },
        { 9999,  99, 9, 3 },
        // sqrt is 46339.99999; single precision rounds it to 46340 first.
        { 2147395599, 46340, 4634, 1544 },
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(f.data->ToRoot(row.value), row.root);
        EXPECT_EQ(f.data->ToLevel(row.value), row.level);
        EXPECT_EQ(f.data->ToGrade(row.value), row.grade);
    }
}

} // namespace
