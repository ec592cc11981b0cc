// The employment screen: the first choice, the term buttons and their
// limits (longest term, funds), the grade buttons that stay payable, the
// offer stored on a yes, and the cases that store nothing.
#include "strategy/screens/EmploymentScreen.h"

#include "tests/strategyscreens/ScreenFixture.h"

namespace
{

using namespace ScreensTest;
using GTav::Screens::RunEmploymentScreen;

constexpr const char16_t* kEmp = u"tav/btn/emp.btn";

// The player's seat 1 (lord honour ceiling 1600: level 4, longest term 16)
// offers a contract to the masterless knight 21 (level 4: one week costs
// 4, 8 and 16 at the grades 0, 1 and 2).
class EmploymentScreen : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        AddArea(1, 1, 1);
        AddUnit(21, 2, 1, 0);
        U(1).SetPartner(21);
        A(1).SetOfferGrade(0);
        A(1).SetOfferTerm(7);
    }

    // Clicks the buttons one after another, then leaves with a yes.
    void Script(const std::vector<int>& clicks)
    {
        int frames = 3;
        for (int id : clicks)
        {
            ClickAt(frames, Centre(kEmp, id));
            frames += 4;
        }
        ClickAt(frames, Centre(kEmp, 0));
        AnswerYes(frames + 4);
    }
};

TEST_F(EmploymentScreen, TheOfferOnAYesIsStoredWithItsGradeAndTerm)
{
    Script({ 11, 12, 20, 4 }); // 11 weeks, the longest (16), 15, then grade 2
    EXPECT_EQ(RunEmploymentScreen(&strategy, 1), 1);
    EXPECT_EQ(A(1).GetOfferGrade(), 2);
    EXPECT_EQ(A(1).GetOfferTerm(), 15);
    EXPECT_TRUE(DrewText(u"５０００")); // the funds
    EXPECT_TRUE(DrewText(u"　　　８")); // one week at grade 1
    EXPECT_TRUE(DrewText(u"１５")); // the term
    EXPECT_TRUE(DrewText(u"　２４０")); // 16 x 15
}

struct TermCase
{
    int funds;
    std::vector<int> clicks;
    int grade;
    int term;
};

class EmploymentTerms : public EmploymentScreen, public ::testing::WithParamInterface<TermCase>
{
};

TEST_P(EmploymentTerms, TheTermButtonsKeepTheOfferWithinTheLongestTermAndTheFunds)
{
    const TermCase& c = GetParam();
    A(1).SetFunds(c.funds);
    Script(c.clicks);
    EXPECT_EQ(RunEmploymentScreen(&strategy, 1), 1);
    EXPECT_EQ(A(1).GetOfferGrade(), c.grade);
    EXPECT_EQ(A(1).GetOfferTerm(), c.term);
    EXPECT_LE(A(1).GetHireCost(21, c.grade, c.term), c.funds);
}

INSTANTIATE_TEST_SUITE_P(Terms, EmploymentTerms,
    ::testing::Values(TermCase { 5000, {}, 1, 1 }, // grade 1 fits: it is the first choice
        TermCase { 5000, { 10, 10 }, 1, 3 }, TermCase { 5000, { 11 }, 1, 11 },
        TermCase { 5000, { 12 }, 1, 16 }, // the longest term of the lord's level
        TermCase { 100, { 12 }, 1, 12 }, // 100 / 8
        TermCase { 100, { 11, 11 }, 1, 12 }, // 21, cut to 16, lowered until payable
        TermCase { 5000, { 12, 21, 20 }, 1, 5 }, TermCase { 5000, { 11, 22 }, 1, 1 },
        TermCase { 5000, { 4, 12 }, 2, 16 }, TermCase { 100, { 2, 12 }, 0, 16 },
        // At 12 weeks grade 2 would cost 192: its button is disabled and
        // the click goes nowhere.
        TermCase { 100, { 12, 4 }, 1, 12 },
        // Grade 1 does not fit 7: the first choice is grade 0.
        TermCase { 7, { 12 }, 0, 1 }));

TEST_F(EmploymentScreen, FundsBelowTheLowestPriceOpenWithNoOfferAndEveryTermButtonDisabled)
{
    A(1).SetFunds(3);
    std::map<int, int> enabled;
    ProbeAt(4,
        [&]
        {
            for (int id : { 1, 2, 3, 4, 10, 11, 12, 20, 21, 22 })
                enabled[id] = drama->IsButtonEnabled(id);
            enabled[-1] = drama->IsButtonChecked(1);
        });
    Script({});
    EXPECT_EQ(RunEmploymentScreen(&strategy, 1), 0);
    EXPECT_EQ(enabled[-1], 1); // no offer is checked
    EXPECT_EQ(enabled[1], 1);
    for (int id : { 2, 3, 4, 10, 11, 12, 20, 21, 22 })
        EXPECT_EQ(enabled[id], 0) << id;
    // No offer leaves the offer fields as they were.
    EXPECT_EQ(A(1).GetOfferGrade(), 0);
    EXPECT_EQ(A(1).GetOfferTerm(), 7);
}

TEST_F(EmploymentScreen, TheTermButtonsAreDisabledAtEachEndOfTheTerm)
{
    std::map<std::string, int> enabled;
    auto look = [&](const std::string& when)
    {
        enabled[when + " up"] = drama->IsButtonEnabled(10);
        enabled[when + " down"] = drama->IsButtonEnabled(20);
    };
    ProbeAt(2, [&] { look("first"); });
    ClickAt(3, Centre(kEmp, 12));
    ProbeAt(7, [&] { look("longest"); });
    ClickAt(8, Centre(kEmp, 0));
    AnswerYes(12);
    EXPECT_EQ(RunEmploymentScreen(&strategy, 1), 1);
    EXPECT_EQ(enabled["first up"], 1);
    EXPECT_EQ(enabled["first down"], 0);
    EXPECT_EQ(enabled["longest up"], 0);
    EXPECT_EQ(enabled["longest down"], 1);
}

TEST_F(EmploymentScreen, ChoosingNoOfferOrTheGameEndingStoresNothing)
{
    Script({ 12, 1 });
    EXPECT_EQ(RunEmploymentScreen(&strategy, 1), 0);
    EXPECT_EQ(A(1).GetOfferGrade(), 0);
    EXPECT_EQ(A(1).GetOfferTerm(), 7);

    ClickAt(3, Centre(kEmp, 12));
    host->StopAtFrame(host->Frame() + 8);
    EXPECT_EQ(RunEmploymentScreen(&strategy, 1), 0);
    EXPECT_EQ(A(1).GetOfferTerm(), 7);
}

TEST_F(EmploymentScreen, AMissingButtonTableAnswersZero)
{
    host->Config().SetString(u"Tav", u"EmpBtn", u"tav/btn/none.btn");
    EXPECT_EQ(RunEmploymentScreen(&strategy, 1), 0);
    EXPECT_EQ(A(1).GetOfferTerm(), 7);
}

} // namespace
