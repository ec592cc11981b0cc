// The confirmation dialog of the facade.
#include "tests/drama/FacadeFixture.h"

namespace
{

class ConfirmTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        ChoiceConfig();
        TavSet("CfgRem", u"1");
        TavSet("RemBtn",
            WriteButtons("rem.btn",
                { { 0, { 250, 300, 390, 340 } }, { 1, { 410, 300, 550, 340 } }, { 2, { 330, 300, 470, 340 } } }));
        TavSet("RemSpr", u"tav/spr/rem.spr");
        TavSet("RemTsf", u"tav/tsf/rem.tsf");
        TavSet("RemAsk", u"よろしいですか？");
        TavSet("RemMsg", u"お知らせ");
    }
};

TEST_F(ConfirmTest, WithoutTheSwitchItAnswersYesWithoutDrawing)
{
    host.config.erase("Tav/CfgRem");
    ASSERT_NE(MakeFacade(), nullptr);
    EXPECT_EQ(facade->IsConfirmOn(), 0);
    std::size_t mark = Mark();
    EXPECT_EQ(facade->Confirm(u"終了しますか？", 1), 1);
    EXPECT_TRUE(Since(mark).empty());
}

TEST_F(ConfirmTest, ATableThatDoesNotLoadAnswersYesWithoutDrawing)
{
    TavSet("RemBtn", u"screen_fixtures/none.btn");
    ASSERT_NE(MakeFacade(), nullptr);
    std::size_t mark = Mark();
    EXPECT_EQ(facade->Confirm(nullptr, 1), 1);
    EXPECT_TRUE(Since(mark, "present").empty());
    EXPECT_EQ(host.frame, 0);
}

constexpr int kRightClick = -1;
constexpr int kEnter = -2; // the confirm key
constexpr int kEsc = -3; // the cancel key

struct AnswerCase
{
    const char* name;
    int question;
    int button; // clicked with the left button; kRightClick, kEnter, kEsc
    int answer; // -1: no answer (the host stops at frame 20)
    std::vector<int> sounds;
};

class ConfirmAnswerTest : public ConfirmTest, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(ConfirmAnswerTest, Answers)
{
    const AnswerCase& c = GetParam();
    ASSERT_NE(MakeFacade(), nullptr);
    if (c.button >= 0)
        ClickButton(2, c.button);
    else if (c.button == kRightClick)
    {
        PointAtButton(2, c.question ? 1 : 2);
        host.Click(3, IGSystem::kMouseRight);
    }
    else
    {
        const std::uint32_t key = c.button == kEnter ? IGSystem::kKeyConfirm : IGSystem::kKeyCancel;
        host.At(3).keyPressed = key;
        host.At(4).keyReleased = key;
    }
    host.stopAt = 20;
    std::size_t mark = Mark();
    int objects = host.live;
    EXPECT_EQ(facade->Confirm(nullptr, c.question), c.answer < 0 ? 0 : c.answer);
    EXPECT_EQ(host.live, objects); // the still picture, the sprite and the text are released
    EXPECT_EQ(host.frame, c.answer < 0 ? 20 : 4);
    EXPECT_EQ(CommonSounds(mark), c.sounds);
    // The still picture, the dialog, its text and buttons are drawn each frame.
    EXPECT_TRUE(Has(mark, "screen.Draw(capture#1,FFFFFFFF)"));
    EXPECT_TRUE(Has(mark, "draw tav/spr/rem.spr@0,0"));
    EXPECT_TRUE(Has(mark, c.question ? "text#24.Append(よろしいですか？)" : "text#24.Append(お知らせ)"));
    // A question never shows the message's button, a message never yes or no.
    EXPECT_EQ(Shown(mark, 2), c.question ? "" : "off");
    EXPECT_EQ(Shown(mark, 0), c.question ? "off" : "");
}

// clang-format off
// question, button clicked (or a right click, Enter, Esc), answer (-1: none before the host stops), common sounds
INSTANTIATE_TEST_SUITE_P(Clicks, ConfirmAnswerTest, ::testing::Values(
    AnswerCase { "Yes",              1, 0,           1,  { 2, 0 } },
    AnswerCase { "No",               1, 1,           0,  { 2, 1 } },
    AnswerCase { "RightIsNo",        1, kRightClick, 0,  { 2, 1 } },
    AnswerCase { "EnterIsYes",       1, kEnter,      1,  { 0 } },
    AnswerCase { "EscIsNo",          1, kEsc,        0,  { 1 } },
    AnswerCase { "MessageButton",    0, 2,           1,  { 2, 0 } },
    AnswerCase { "MessageIgnoresRight", 0, kRightClick, -1, { 2 } },
    AnswerCase { "MessageEnter",     0, kEnter,      1,  { 0 } },
    AnswerCase { "MessageIgnoresEsc", 0, kEsc,       -1, {} }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ConfirmTest, TheHostStoppingDuringTheQuestionAnswersNo)
{
    ASSERT_NE(MakeFacade(), nullptr);
    PointAtButton(2, 0);
    host.At(3).mousePressed = IGSystem::kMouseLeft; // the yes is pressed, never released
    host.stopAt = 5;
    std::size_t mark = Mark();
    EXPECT_EQ(facade->Confirm(u"セーブデータを上書きしますか？", 1), 0);
    EXPECT_TRUE(Has(mark, "text#24.Append(セーブデータを上書きしますか？)"));
    EXPECT_EQ(CommonSounds(mark), (std::vector<int> { 2 }));
}

} // namespace
