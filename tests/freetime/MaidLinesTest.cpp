// The maid's free-time lines: the turn bands, the anonymous plate outside a
// game, and the questions' single wait.
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

// Lines of the settings hint per band: D 1, C 3, B 3, A 2.
int SettingsLines(int turn)
{
    FreeTimeStage stage(GameState { turn });
    EXPECT_TRUE(stage.Play(u"MaidHintSettings"));
    EXPECT_EQ(stage.script->Result(), turn);
    EXPECT_EQ(stage.Pages(), 0);
    EXPECT_TRUE(stage.Has("SetText(0,侍女)"));
    Calls text = stage.Only("SetText");
    const std::string& last = text.back();
    return last.rfind("SetText(1,", 0) == 0 ? 1 : static_cast<int>(std::count(last.begin(), last.end(), '|')) + 1;
}

TEST(MaidLines, TurnBands)
{
    const std::pair<int, int> rows[] = { { 11, 2 }, { 12, 3 }, { 23, 3 }, { 24, 3 }, { 35, 3 }, { 36, 1 }, { 48, 1 } };
    for (const auto& [turn, lines] : rows)
        EXPECT_EQ(SettingsLines(turn), lines) << turn;
}

TEST(MaidLines, OutsideAGame)
{
    FreeTimeStage stage;
    stage.data.state = 0;
    ASSERT_TRUE(stage.Play(u"MaidHintSave"));
    EXPECT_TRUE(stage.Has("SetText(0,\u3000\u3000)"));
    ASSERT_TRUE(stage.Play(u"MaidHintCollection"));
    EXPECT_TRUE(stage.Has("SetText(0,侍女)"));
}

TEST(MaidLines, QuestionsWaitOnce)
{
    for (const char16_t* scene : { u"MaidConfirmPrompt", u"MaidConfirmReturnToTitle" })
    {
        FreeTimeStage stage;
        ASSERT_TRUE(stage.Play(scene));
        EXPECT_EQ(stage.Pages(), 1);
        EXPECT_TRUE(stage.Has("SetSprite(1,tav/spr/cha/ca010030.spr)"));
    }
}

} // namespace
} // namespace GTavTest
