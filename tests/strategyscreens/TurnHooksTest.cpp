// The strategy object opens the player's screens in its turn and for
// viewing: the tax and finance screens at a month start and the strategy
// map for the player's seat when the player keeps them in hand, the map in
// viewing mode from ViewArea.
#include "strategy/CGTavStrategy.h"
#include "tests/strategy/StrategyFixture.h"
#include "tests/strategyscreens/ScreenFixture.h"

namespace
{

using namespace ScreensTest;

// A script that leaves finance and management to the player.
struct ManualScript : StrategyTest::RecordingScript
{
    int IsFinanceManual() override { return 1; }
    int IsManagementManual() override { return 1; }
};

class TurnHooks : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        AddArea(1, 1, 1, { 4 });
        AddArea(4, 0, 1, { 1 });
        AddUnit(21, 2, 1, 1);
        object = GTav::CGTavStrategy::Create(data, drama, nullptr, &script);
        ASSERT_NE(object, nullptr);
    }
    void TearDown() override
    {
        if (object)
            object->Release();
        ScreenFixture::TearDown();
    }

    ManualScript script;
    GTav::CGTavStrategy* object = nullptr;
};

TEST_F(TurnHooks, AMonthStartShowsTheTaxFinanceAndMapScreensOfThePlayersSeat)
{
    data->SetTurn(1);
    ClickAt(3, Centre(u"tav/btn/tax.btn", 10)); // light taxes
    ClickAt(7, Centre(u"tav/btn/tax.btn", 0));
    AnswerYes(11);
    ClickAt(20, Centre(u"tav/btn/fin.btn", 0));
    AnswerYes(24);
    ClickAt(35, Centre(u"tav/btn/str.btn", 0));
    AnswerYes(39);
    EXPECT_EQ(object->RunPhase(), 1);
    EXPECT_EQ(A(1).GetTaxPolicy(), 0);
    EXPECT_TRUE(DrewText(u"領地経営")); // the map in the orders mode
    EXPECT_EQ(data->GetTurn(), 2);
}

TEST_F(TurnHooks, ViewingShowsTheMapAfterTheTurnSetUp)
{
    U(21).SetDestination(4);
    ClickAt(3, Centre(u"tav/btn/str.btn", 0));
    EXPECT_EQ(object->ViewArea(1), 1);
    EXPECT_TRUE(DrewText(u"領地の様子"));
    EXPECT_EQ(U(21).GetDestination(), 1); // the set-up sent it back
}

} // namespace
