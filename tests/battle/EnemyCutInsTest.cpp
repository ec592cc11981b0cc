// Enemy cut-ins of exploration fights: each enemy kind's picture, sound and
// lines per tactic; an unknown kind reports the function's position; other
// call kinds play nothing; the dispatcher sends side B here.
#include "script/dispatch/DispatchCharaCall.h"
#include "tests/battle/BattleFixture.h"

namespace GTavTest
{
namespace
{

// One row per enemy kind, keyed by the value put in SubjectArea; each three-element array is
// indexed by tactic in the order of kFunctions (charge, feint, counter).
struct EnemyRow
{
    int area;
    const char* figure;
    // Null when the kind shows no face; the test then expects no Cha(11, …) call between the
    // figure and the text sprite.
    const char* face;
    const char* sounds[3];
    // Line count of the single page each tactic shows; area 7 and 9 enemies say two lines only on
    // the counter.
    int lines[3];
};

// clang-format off
const EnemyRow kEnemies[] = {
    { 1, "cf023021", nullptr, {"snd045", "snd045", "snd045"}, {1, 1, 1} },
    { 7, "cf013021", "ce630001", {"snd069", "snd069", "snd069"}, {1, 1, 2} },
    { 9, "cf003021", "ce630001", {"snd069", "snd069", "snd069"}, {1, 1, 2} },
    { 12, "cf033021", nullptr, {"snd070", "snd044", "snd044"}, {1, 1, 1} },
};
// clang-format on

const char16_t* const kFunctions[] = { u"EnemyChargeCutIn", u"EnemyFeintCutIn", u"EnemyCounterCutIn" };
// The script position each tactic's function reports for an unknown kind, indexed like kFunctions.
const char* const kErrors[] = { "scr/9900.txt(15819)", "scr/9900.txt(17970)", "scr/9900.txt(20099)" };

class EnemyCutInsTest : public BattleFixture
{
protected:
    using BattleFixture::Play;

    // Reset comes first so the call kind and area set here reach the script. Exploration is the
    // default because duels play nothing; the last test relies on that.
    void Play(int tactic, int area, int kind = GTav::CallExploration)
    {
        Reset();
        script->CallKind = kind;
        script->SubjectArea = area;
        // Resolves to the fixture's Play taken in by the using declaration; without it, this
        // overload would hide the base one.
        Play(kFunctions[tactic]);
    }
};

TEST_F(EnemyCutInsTest, EnemiesAnnounceTheirTactic)
{
    for (const EnemyRow& row : kEnemies)
    {
        for (int tactic = 0; tactic < 3; ++tactic)
        {
            Play(tactic, row.area);
            Calls expected = { "ClearScreen()", std::string("SetSound(tav/snd/") + row.sounds[tactic] + ".wav)",
                Bac(0, "hd000021"), Cha(1, row.figure) };
            if (row.face)
                expected.push_back(Cha(11, row.face));
            expected.push_back("SetSprite(10,tav/spr/txt.spr)");
            // Only the opening of the recording is compared, up to the text sprite. The text and
            // wait that follow are checked through PageLines and Speakers.
            EXPECT_EQ(Calls(drama.calls.begin(), drama.calls.begin() + static_cast<long>(expected.size())), expected)
                << row.area << " " << tactic;
            EXPECT_EQ(PageLines(), std::vector<int> { row.lines[tactic] }) << row.area << " " << tactic;
            EXPECT_EQ(Speakers().size(), 1u);
            // Every kind ends by clearing layer 11 and the screen, whether or not a face was put
            // there.
            EXPECT_EQ(
                Calls(drama.calls.end() - 2, drama.calls.end()), (Calls { "SetSprite(11,null)", "ClearScreen()" }));
        }
    }
}

TEST_F(EnemyCutInsTest, AnUnknownEnemyIsReported)
{
    for (int tactic = 0; tactic < 3; ++tactic)
    {
        // None of these areas has a row in kEnemies (1, 7, 9, 12), so each must be reported.
        for (int area : { 0, 2, 13, 255 })
        {
            Play(tactic, area);
            // The whole recording is the one report; nothing is drawn before or after it.
            EXPECT_EQ(drama.calls, Calls { std::string("ReportScriptError(") + kErrors[tactic] + ")" }) << area;
        }
        // Outside an exploration fight nothing at all.
        Play(tactic, 3, GTav::CallDuel);
        // Area 3 would otherwise be unknown too, yet a duel call produces no report either.
        EXPECT_EQ(drama.calls, Calls {});
    }
}

// The dispatcher run with phase 4, battle kind 3 and subject 19 must still show the area 9 enemy's
// figure, cf003021. The picture follows SubjectArea, not the subject unit, for every action 0 to
// 2.
TEST_F(EnemyCutInsTest, TheOtherSideOfAnExplorationFightIsTheEnemy)
{
    for (int action : { 0, 1, 2 })
    {
        Reset();
        script->CallKind = GTav::CallExploration;
        script->Phase = 4;
        script->BattleKind = 3;
        script->Action = action;
        script->Subject = 19;
        script->SubjectArea = 9;
        GTav::DispatchCharaCall(*script);
        EXPECT_TRUE(Has(Cha(1, "cf003021"))) << action;
    }
}

TEST_F(EnemyCutInsTest, AStopLeavesThePageUp)
{
    Reset();
    // Stopping at the first wait means the recording ends on the click wait, and the closing layer
    // clear and ClearScreen never run.
    drama.stopAtWait = 1;
    script->CallKind = GTav::CallExploration;
    script->SubjectArea = 7;
    Play(u"EnemyCounterCutIn");
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

} // namespace
} // namespace GTavTest
