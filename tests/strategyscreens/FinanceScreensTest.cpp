// The tax and finance screens of the month start: the policy written at the
// click, the levels written at the leave, the click rule, the preselection
// within the funds, the levels that no longer fit, the warning when the
// funds cannot pay the lowest plan, and the game ending on a screen.
#include "strategy/screens/FinanceScreens.h"

#include "tests/strategyscreens/ScreenFixture.h"

namespace
{

using namespace ScreensTest;
using GTav::Screens::HumanPlanFinance;

constexpr const char16_t* kTax = u"tav/btn/tax.btn";
constexpr const char16_t* kFin = u"tav/btn/fin.btn";

class FinanceScreens : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        AddSeatWithBudgets(3);
    }

    std::vector<int> Levels()
    {
        std::vector<int> levels;
        for (int s = 0; s < GTav::kSectorCount; ++s)
            levels.push_back(A(1).GetBudget(s));
        return levels;
    }

    // Leaves a screen by the done button with a yes; answers the frame after.
    int LeaveWithYes(int frames, const char16_t* table)
    {
        ClickAt(frames, Centre(table, 0));
        AnswerYes(frames + 4);
        return frames + 10;
    }
};

TEST_F(FinanceScreens, APolicyClickAndLeavingBothScreensWriteThePolicyAndTheLevels)
{
    ClickAt(3, Centre(kTax, 12)); // heavy
    int next = LeaveWithYes(7, kTax);
    ClickAt(next, Centre(kFin, 5)); // sector 0, level 5
    ClickAt(next + 4, Centre(kFin, 41)); // sector 4, level 1
    LeaveWithYes(next + 8, kFin);

    EXPECT_EQ(HumanPlanFinance(&strategy, 1), 1);
    EXPECT_EQ(A(1).GetTaxPolicy(), 2);
    EXPECT_EQ(Levels(), (std::vector<int> { 5, 3, 3, 3, 1 }));
    // Funds, the costs at the chosen levels and their total.
    EXPECT_TRUE(DrewText(u"５０００"));
    EXPECT_TRUE(DrewText(u"　１５０")); // level 5
    EXPECT_TRUE(DrewText(u"　３４０")); // 150 + 3 x 60 + 10
    EXPECT_TRUE(DrewText(u"税を重くします。実入りは増えますが、民の不満がたまりやすくなります。"));
}

TEST_F(FinanceScreens, APressOnOneButtonAndAReleaseOnAnotherDoNothing)
{
    At(3).MouseMove(Centre(kTax, 10).x, Centre(kTax, 10).y);
    At(4).MouseDown(IGSystem::kMouseLeft);
    At(5).MouseMove(Centre(kTax, 12).x, Centre(kTax, 12).y);
    At(6).MouseUp(IGSystem::kMouseLeft);
    int next = LeaveWithYes(9, kTax);
    LeaveWithYes(next, kFin);

    EXPECT_EQ(HumanPlanFinance(&strategy, 1), 1);
    EXPECT_EQ(A(1).GetTaxPolicy(), 1);
}

// A press and release within one frame (a touchpad tap) is a click: on a
// policy, and on the done button, which then asks to leave.
TEST_F(FinanceScreens, ATapWithinOneFrameClicks)
{
    auto tap = [&](int frames, GPoint point)
    {
        At(frames).MouseMove(point.x, point.y);
        At(frames + 1).MouseTap(IGSystem::kMouseLeft);
    };
    tap(3, Centre(kTax, 12)); // heavy
    tap(7, Centre(kTax, 0));
    AnswerYes(11);
    LeaveWithYes(18, kFin);

    EXPECT_EQ(HumanPlanFinance(&strategy, 1), 1);
    EXPECT_EQ(A(1).GetTaxPolicy(), 2);
}

TEST_F(FinanceScreens, ARightHeldReleaseAsksToLeaveAndAfterANoTheReleaseStillChooses)
{
    RightHeldRelease(3, GPoint { 20, 580 }); // off every button
    AnswerNo(8);
    RightHeldRelease(14, Centre(kTax, 10)); // over the light policy
    AnswerNo(19);
    int next = LeaveWithYes(25, kTax);
    // Leaving the finance screen with a yes writes every level, changed or not.
    for (int s = 0; s < GTav::kSectorCount; ++s)
        A(1).SetBudget(s, 3);
    RightHeldRelease(next, GPoint { 20, 580 });
    AnswerYes(next + 5);

    EXPECT_EQ(HumanPlanFinance(&strategy, 1), 1);
    EXPECT_EQ(A(1).GetTaxPolicy(), 0);
    EXPECT_EQ(Levels(), (std::vector<int> { 3, 3, 3, 3, 3 }));
    // Decide before each question; the choice sound after the second no.
    std::vector<int> sounds = Sounds();
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), 0), 4);
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), 3), 1);
}

// The funds against the lowest plan (5 x 10): below it the finance screen is
// skipped with the warning; at it every sector opens at level 1.
struct FundsCase
{
    int funds;
    int answer;
    int warnings;
    std::vector<int> levels;
};

class FinanceFunds : public FinanceScreens, public ::testing::WithParamInterface<FundsCase>
{
};

TEST_P(FinanceFunds, TheLowestPlanDecidesWhetherTheFinanceScreenOpens)
{
    const FundsCase& c = GetParam();
    A(1).SetFunds(c.funds);
    int next = LeaveWithYes(3, kTax);
    if (c.answer == 1)
        LeaveWithYes(next, kFin);
    EXPECT_EQ(HumanPlanFinance(&strategy, 1), c.answer);
    EXPECT_EQ(Warnings(u"CGTavData::CArea::HumanPlanFinance"), c.warnings);
    EXPECT_EQ(Levels(), c.levels);
}

INSTANTIATE_TEST_SUITE_P(Funds, FinanceFunds,
    ::testing::Values(FundsCase { 49, 0, 1, { 3, 3, 3, 3, 3 } }, FundsCase { 50, 1, 0, { 1, 1, 1, 1, 1 } },
        // 60 + 30 + 10 + 10 + 10: sector 0 keeps level 3, sector 1 falls to 2.
        FundsCase { 120, 1, 0, { 3, 2, 1, 1, 1 } }, FundsCase { 5000, 1, 0, { 3, 3, 3, 3, 3 } }));

TEST_F(FinanceScreens, AStoredLevelOfZeroOpensAtLevelOneAndIsWrittenAsIt)
{
    A(1).SetBudget(2, 0);
    int next = LeaveWithYes(3, kTax);
    LeaveWithYes(next, kFin);
    EXPECT_EQ(HumanPlanFinance(&strategy, 1), 1);
    EXPECT_EQ(Levels(), (std::vector<int> { 3, 3, 1, 3, 3 }));
}

TEST_F(FinanceScreens, RaisingOneSectorDisablesTheLevelsOfOthersThatNoLongerFitAndLoweringItEnablesThem)
{
    A(1).SetFunds(400); // 60 x 5 = 300 at the start: spare 100
    int next = LeaveWithYes(3, kTax);
    std::map<std::string, bool> seen;
    auto look = [&](const std::string& when)
    {
        seen[when + " s1 level 4"] = drama->IsButtonEnabled(14) != 0; // 100 in place of 60
        seen[when + " s1 level 6"] = drama->IsButtonEnabled(16) != 0; // 210 in place of 60
    };
    ProbeAt(next + 2, [&] { look("start"); });
    ClickAt(next + 3, Centre(kFin, 5)); // sector 0 to level 5: 150, spare 10
    ProbeAt(next + 7, [&] { look("raised"); });
    ClickAt(next + 8, Centre(kFin, 1)); // back to level 1: spare 150
    ProbeAt(next + 12, [&] { look("lowered"); });
    LeaveWithYes(next + 13, kFin);

    EXPECT_EQ(HumanPlanFinance(&strategy, 1), 1);
    EXPECT_TRUE(seen["start s1 level 4"]);
    EXPECT_FALSE(seen["start s1 level 6"]);
    EXPECT_FALSE(seen["raised s1 level 4"]);
    EXPECT_TRUE(seen["lowered s1 level 4"]);
    EXPECT_TRUE(seen["lowered s1 level 6"]);
    EXPECT_EQ(Levels(), (std::vector<int> { 1, 3, 3, 3, 3 }));
}

TEST_F(FinanceScreens, TheGameEndingOnTheTaxScreenAnswersZeroAndOnTheFinanceScreenWritesNoLevels)
{
    ClickAt(3, Centre(kTax, 10));
    host->StopAtFrame(host->Frame() + 8);
    EXPECT_EQ(HumanPlanFinance(&strategy, 1), 0);
    EXPECT_EQ(A(1).GetTaxPolicy(), 0); // the click before the end stays

    host->StopAtFrame(-1);
    host->SetRunning(true);
    int next = LeaveWithYes(3, kTax);
    ClickAt(next, Centre(kFin, 7));
    host->StopAtFrame(host->Frame() + next + 5);
    EXPECT_EQ(HumanPlanFinance(&strategy, 1), 1);
    EXPECT_EQ(Levels(), (std::vector<int> { 3, 3, 3, 3, 3 }));
}

TEST_F(FinanceScreens, AMissingTaxTableShowsNothingAndChangesNothing)
{
    host->Config().SetString(u"Tav", u"TaxBtn", u"tav/btn/none.btn");
    EXPECT_EQ(HumanPlanFinance(&strategy, 1), 0);
    EXPECT_EQ(A(1).GetTaxPolicy(), 1);
    EXPECT_EQ(Levels(), (std::vector<int> { 3, 3, 3, 3, 3 }));
}

} // namespace
