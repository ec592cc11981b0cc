// Knight 29's demon spear: the answer left for the rule, the spear waking
// on the first answer (and on a bad one), the early ends, and the pocket
// money of the sale outside a replay only.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight29Spear : public CourtFixture
{
};

TEST_F(Knight29Spear, AnswersPathMoneyAndWaking)
{
    struct Row
    {
        int answer;
        bool replay;
        int money;
        bool wakes;
    };
    const Row rows[] = {
        { 0, false, 200, true },
        { 1, false, 200, false },
        { 2, false, 300, false },
        { 2, true, 200, false },
        { 0, true, 200, true },
        { 7, false, 200, true },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.answer) + (row.replay ? " replay" : ""));
        Reset();
        fun.money = 200;
        script->SceneChoice() = -1;
        data.state = row.replay ? 4 : GTav::kStateNormal;
        Play(u"Scr6151DemonSpear", { row.answer });
        EXPECT_EQ(script->SceneChoice(), row.answer);
        EXPECT_EQ(fun.money, row.money);
        EXPECT_EQ(Has("SetSound(tav/snd/snd068.wav)"), row.money != 200);
        EXPECT_EQ(PagesOf("魔槍") > 0, row.wakes);
        EXPECT_EQ(PagesOf("摂政") > 0, row.wakes);
        EXPECT_EQ(Count("ReportScriptError(scr/6151.txt(1088))"), row.answer > 2 ? 1 : 0);
        EXPECT_EQ(PagesOf("リュシエンヌ"), row.answer > 2 ? 0 : 1);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
        EXPECT_TRUE(Only("SetVariable(").empty());
    }
}

} // namespace
} // namespace GTavTest
