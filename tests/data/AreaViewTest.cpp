// The area view: stats with their clamp and raise, income, budget costs,
// terms, hire costs by setting, the partner hire and the sorted retainer
// list; damaged counts and policies stay within their arrays.
#include "Fakes.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using namespace GTav;
using DataTest::DataFixture;

// Area 5 is set up with unit 5 as its lord. Subject() is the data interface's view of that area
// and Record() is the raw record behind it, so each test writes through one and checks the other.
class AreaView : public ::testing::Test, public DataFixture
{
protected:
    static constexpr int kId = 5;
    void SetUp() override
    {
        AreaAt(kId).id = kId;
        AreaAt(kId).lord = kId;
        UnitAt(kId).id = kId;
    }
    IGTavData::IArea* Subject() { return data->Area(kId); }
    AreaRecord& Record() { return AreaAt(kId); }

    // Reads the list through the view, so it follows whatever count GetRetainerCount reports.
    std::vector<int> Retainers()
    {
        std::vector<int> list;
        for (int i = 0; i < Subject()->GetRetainerCount(); ++i)
            list.push_back(Subject()->GetRetainer(i));
        return list;
    }
};

TEST_F(AreaView, StatsAndClampedValues)
{
    struct Row
    {
        int value, answer, stored;
    };
    // The answer is the value cut to 0..9999, while the stored value can differ: 50 answers 50 but
    // leaves 100 stored, -7 answers 0 and leaves 100, and 20000 gives 9999 both ways.
    const Row rows[] = { { 50, 50, 100 }, { 20000, 9999, 9999 }, { -7, 0, 100 }, { 4321, 4321, 4321 } };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(Subject()->SetStat(3, row.value), row.answer);
        EXPECT_EQ(Record().stats[3], row.stored);
    }
    const AreaRecord before = Record();
    EXPECT_EQ(Subject()->SetStat(7, 500), 0);
    EXPECT_EQ(Subject()->SetStat(-1, 500), 0);
    Subject()->SetBudget(5, 3);
    Subject()->SetNeighbor(4, 3);
    // Indices outside each array (stat 7 or -1, budget 5, neighbor 4) write nothing anywhere in
    // the record, as the byte comparison proves, and read back as 0.
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
    EXPECT_EQ(Subject()->GetStat(7), 0);
    EXPECT_EQ(Subject()->GetBudget(-1), 0);
    EXPECT_EQ(Subject()->GetNeighbor(4), 0);

    Subject()->SetFunds(12000);
    Subject()->SetUnrest(-1);
    Subject()->SetRevenue(10000);
    // Funds and revenue are capped at 9999, and unrest is raised to 0.
    EXPECT_EQ(Record().funds, 9999);
    EXPECT_EQ(Record().unrest, 0);
    EXPECT_EQ(Record().revenue, 9999);

    for (int count : { -1, 4, 9 })
    {
        Subject()->SetNeighborCount(count);
        // -1, 4 and 9 all leave the count at 4, while 3 is stored as given.
        EXPECT_EQ(Record().neighborCount, 4) << count;
    }
    Subject()->SetNeighborCount(3);
    EXPECT_EQ(Record().neighborCount, 3);
}

TEST_F(AreaView, IncomeByTaxPolicy)
{
    struct Row
    {
        int stat, policy, income;
    };
    // clang-format off
    const Row rows[] = {
        { 2000, 1, 183 },                      // (30 x 44 + 6000) / 40
        { 2000, 0, (30 * 44 + 6000) / 80 },
        { 2000, 2, (30 * 44 + 6000) / 20 },
        { 100,  1, (30 * 10 + 300) / 40 },
        { 2000, 3, 0 },                        // a damaged policy yields nothing
        { 2000, -1, 0 },
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.stat << " policy " << row.policy);
        Record().stats[4] = row.stat;
        Subject()->SetTaxPolicy(row.policy);
        // Policies 0, 1 and 2 divide the same sum by 80, 40 and 20, and the stat enters it as
        // three times its value (6000 for 2000, 300 for 100). Any other policy yields 0.
        EXPECT_EQ(Subject()->GetIncome(), row.income);
    }
}

TEST_F(AreaView, BudgetCostsAndTerms)
{
    // Each level costs 10 more than the step before, giving 10 x level x (level + 1) / 2: level 4
    // gives 100. The first argument, cycled 0 to 4, changes none of these values, and levels
    // outside 0..9 cost INT_MAX.
    const int costs[] = { 0, 10, 30, 60, 100, 150, 210, 280, 360, 450 };
    for (int level = 0; level < 10; ++level)
        EXPECT_EQ(Subject()->GetBudgetCost(level % 5, level), costs[level]) << level;
    EXPECT_EQ(Subject()->GetBudgetCost(0, 10), INT_MAX);
    EXPECT_EQ(Subject()->GetBudgetCost(4, -1), INT_MAX);

    struct Row
    {
        int lordHonorMax, maxTerm;
    };
    // Lord levels 0, 1, 5, 9 and a damaged ceiling beyond the table.
    const Row rows[] = { { 0, 4 }, { 100, 6 }, { 2500, 24 }, { 9999, 96 }, { 50000, 0 } };
    for (const Row& row : rows)
    {
        UnitAt(kId).status[kStatusHonorMax] = row.lordHonorMax;
        // Lord levels 0, 1, 5 and 9 give terms of 4, 6, 24 and 96, while a ceiling beyond the
        // table gives 0.
        EXPECT_EQ(Subject()->GetMaxTerm(), row.maxTerm) << row.lordHonorMax;
    }
    UnitAt(kId).status[kStatusHonorMax] = 2500;
    // The level comes from unit kId's honor ceiling, and 2500 gives level 5.
    EXPECT_EQ(Subject()->GetLordLevel(), 5);
}

TEST_F(AreaView, HireCostDoublesInTheHardSetting)
{
    UnitAt(30).status[kStatusHonorMax] = 2500; // level 5
    struct Row
    {
        int state, grade, term, cost;
    };
    // clang-format off
    const Row rows[] = {
        { kStateNormal, 2, 8, 160 },
        { kStateHard,   2, 8, 320 },
        { kStateNormal, 0, 8, 40 },
        { kStateHard,   1, 4, 80 },
        { 16,           1, 4, 40 },   // in game but not the hard setting
        { kStateNormal, 3, 8, 0 },    // a grade beyond the table costs nothing
        { kStateNormal, -1, 8, 0 },
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "state " << row.state << " grade " << row.grade);
        data->SetState(row.state);
        // Only kStateHard doubles the cost: grade 2 for 8 terms is 160 normally and 320 hard,
        // while state 16 keeps the normal 40. Grades outside 0..2 cost 0.
        EXPECT_EQ(Subject()->GetHireCost(30, row.grade, row.term), row.cost);
    }
}

TEST_F(AreaView, HirePartnerPaysAndBindsTheKnight)
{
    UnitAt(kId).partner = 30;
    UnitAt(30).id = 30;
    UnitAt(30).status[kStatusHonorMax] = 2500;
    Record().offerGrade = 2;
    Record().offerTerm = 8;
    Record().funds = 1000;
    data->SetState(kStateNormal);

    // The cost matches the grade 2, 8-term, level 5 normal case of 160, so funds go from 1000 to
    // 840. The knight records the area as its master, a term of 9 for the 8 offered, and the grade
    // in its contract slot for this area.
    EXPECT_EQ(Subject()->HirePartner(), 1);
    EXPECT_EQ(Record().funds, 840);
    EXPECT_EQ(UnitAt(30).master, kId);
    EXPECT_EQ(UnitAt(30).contractTerm, 9);
    EXPECT_EQ(UnitAt(30).contract[kId], 2);
    EXPECT_EQ(Retainers(), (std::vector<int> { 30 }));

    // Funds never fall below 0.
    UnitAt(kId).partner = 31;
    UnitAt(31).status[kStatusHonorMax] = 9999;
    Record().offerTerm = 96;
    // A level 9 knight for 96 terms costs more than the 840 left; the hire still succeeds and
    // funds stop at 0.
    EXPECT_EQ(Subject()->HirePartner(), 1);
    EXPECT_EQ(Record().funds, 0);

    // A full list hires nobody and changes nothing.
    for (int id = 40; Subject()->GetRetainerCount() < kRetainerMax; ++id)
        Subject()->AddRetainer(id);
    UnitAt(kId).partner = 32;
    Record().funds = 500;
    // With kRetainerMax entries the hire answers 0 before paying or binding anyone.
    EXPECT_EQ(Subject()->HirePartner(), 0);
    EXPECT_EQ(Record().funds, 500);
    EXPECT_EQ(UnitAt(32).master, 0);
}

TEST_F(AreaView, RetainersStaySorted)
{
    IGTavData::IArea& a = *Subject();
    for (int id : { 7, 3, 5 })
        EXPECT_EQ(a.AddRetainer(id), 1);
    EXPECT_EQ(Retainers(), (std::vector<int> { 3, 5, 7 }));
    // A duplicate answers 1 but is not stored twice.
    EXPECT_EQ(a.AddRetainer(5), 1);
    EXPECT_EQ(Retainers(), (std::vector<int> { 3, 5, 7 }));
    EXPECT_EQ(a.FindRetainer(7), 2);
    EXPECT_EQ(a.FindRetainer(4), -1);
    EXPECT_EQ(a.FindRetainer(8), -1);
    // Removing an id shifts the later ids down and zeroes the entry that falls free, which is
    // index 2 once three entries became two.
    EXPECT_EQ(a.RemoveRetainer(4), 0);
    EXPECT_EQ(a.RemoveRetainer(3), 1);
    EXPECT_EQ(Retainers(), (std::vector<int> { 5, 7 }));
    EXPECT_EQ(Record().retainers[2], 0); // the freed entry

    // Twenty at most, in order whatever the order of adding.
    a.ClearRetainers();
    EXPECT_EQ(a.GetRetainerCount(), 0);
    // Adds 59, 57 and so on down to 21, yet the list reads ascending from 21 to 59.
    for (int i = 0; i < kRetainerMax; ++i)
        EXPECT_EQ(a.AddRetainer(59 - 2 * i), 1);
    // Once the list is full, both a new id and a duplicate answer 0, unlike the duplicate's 1
    // above; index 20 reads 0.
    EXPECT_EQ(a.AddRetainer(2), 0);
    EXPECT_EQ(a.AddRetainer(59), 0);
    EXPECT_EQ(a.GetRetainer(0), 21);
    EXPECT_EQ(a.GetRetainer(19), 59);
    EXPECT_EQ(a.GetRetainer(20), 0);
    EXPECT_EQ(a.RemoveRetainer(59), 1);
    EXPECT_EQ(Record().retainers[19], 0);
}

TEST_F(AreaView, DamagedRetainerCountStaysInBounds)
{
    for (int tampered : { 21, 1000, -3 })
    {
        SCOPED_TRACE(tampered);
        Record().retainerCount = tampered;
        for (int& r : Record().retainers)
            r = 0;
        IGTavData::IArea& a = *Subject();
        // A count outside 0..kRetainerMax reads as 0, finds and removes nothing, and the next add
        // starts a clean list of one.
        EXPECT_EQ(a.GetRetainerCount(), 0);
        EXPECT_EQ(a.FindRetainer(0), -1);
        EXPECT_EQ(a.RemoveRetainer(0), 0);
        EXPECT_EQ(a.AddRetainer(9), 1);
        EXPECT_EQ(Retainers(), (std::vector<int> { 9 }));
        a.ClearRetainers();
    }
}

TEST_F(AreaView, ScoreTargetOfAnInactiveArea)
{
    Record().status = 0;
    EXPECT_EQ(Subject()->ScoreTarget(9), 50);
    Record().status = 1;
    UnitAt(kId).unitClass = 0; // a faction head, not the lord of area 9
    // Between the two calls only the area's status and the lord's class change, moving the score
    // from 50 to 60.
    EXPECT_EQ(Subject()->ScoreTarget(9), 60);
}

} // namespace
