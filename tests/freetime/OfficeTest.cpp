// The office's governance talk: the delegation answers and the two offers
// declined; the office menu's choice is left in Result.
#include "script/ScriptIds.h"
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

struct DelegationRow
{
    int finance; // answer for finance
    int knights; // answer for the knights
    int finance839; // variable 839 after (starting at 7)
    int knights841; // variable 841 after (starting at 7)
};

TEST(Office, DelegationAnswers)
{
    const DelegationRow rows[] = {
        { 0, 1, 1, 0 },
        { 1, 0, 0, 1 },
        { 2, 2, 7, 7 },
        { 5, 2, 7, 7 },
    };
    for (const DelegationRow& row : rows)
    {
        GameState setup(1, { { GTav::VarFinanceDelegated, 7 }, { GTav::VarManagementDelegated, 7 } });
        setup.choices = { 0, row.finance, row.knights, 0 };
        FreeTimeStage stage(setup);
        ASSERT_TRUE(stage.Play(u"Scr9001OfficeRulesTalk"));
        EXPECT_EQ(stage.drama.variables[GTav::VarFinanceDelegated], row.finance839) << row.finance;
        EXPECT_EQ(stage.drama.variables[GTav::VarManagementDelegated], row.knights841) << row.knights;
        EXPECT_EQ(stage.Has("ReportScriptError(scr/9001.txt(433))"), row.finance == 5);
        // Declining both offers: nine pages on the office backdrop.
        EXPECT_EQ(stage.Pages(), 9);
        EXPECT_EQ(stage.Count("SetSprite(0,tav/spr/bac/ha080000.spr)"), 0);
    }
}

TEST(Office, MenuChoiceGoesToResult)
{
    for (int choice : { 0, 1, 2 })
    {
        GameState setup;
        setup.choices = { choice };
        FreeTimeStage stage(setup);
        ASSERT_TRUE(stage.Play(u"StrollOfficeStateOfAffairs"));
        EXPECT_EQ(stage.script->Result(), choice);
    }
}

} // namespace
} // namespace GTavTest
