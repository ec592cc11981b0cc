// Screenshots of the story's screens with the shipped data folder: a text
// page with two figures, a two-way choice, a system question with its
// answers, the backlog and the save and load screens.
#include "tests/common/ShippedGame.h"
#include "tests/screenshots/Screenshot.h"

namespace
{

// The frame taken: well after every screen's cross-fade in.
constexpr int kTakeAfter = 60;

class DramaScreens : public TavTest::ShippedGameTest
{
protected:
    void SetUp() override
    {
        GHost::GlyphPainter glyphs = Screens::JapaneseGlyphs();
        ASSERT_TRUE(glyphs) << GHost::MissingFontMessage();
        ASSERT_NO_FATAL_FAILURE(OpenShipped("tav_screenshots_drama.ini", 2000, std::move(glyphs)));
        // The name plate's and the message's styles, as the scenario sets them.
        drama->LoadTextStyle(0, u"tav/tsf/nam.tsf");
        drama->LoadTextStyle(1, u"tav/tsf/txt.tsf");
    }

    // A page as the scenes set one up: the backdrop, two figures, the text
    // window, the speaker's plate and a line.
    void SetPage(const char16_t* speaker, const char16_t* line)
    {
        drama->SetSprite(0, u"tav/spr/bac/ha100000.spr");
        drama->SetSprite(1, u"tav/spr/cha/ca020041.spr");
        drama->SetSprite(2, u"tav/spr/cha/ca010020.spr");
        drama->SetSprite(10, u"tav/spr/txt.spr");
        drama->SetText(0, speaker);
        drama->SetText(1, line);
        drama->SetTransition(0, nullptr, 0.0f);
    }
    // Passes one page with a click.
    void PassPage(const char16_t* speaker, const char16_t* line)
    {
        SetPage(speaker, line);
        host->Input().At(host->Frame() + 2).Click(IGSystem::kMouseLeft);
        ASSERT_EQ(drama->WaitClick(-1), 1);
    }
    // Takes the frame kTakeAfter frames from now; the host stops soon after.
    void TakeLater() { taker.TakeAt(*host, host->Frame() + kTakeAfter); }

    Screens::FrameTaker taker;
};

TEST_F(DramaScreens, ATextPageWithTwoFigures)
{
    SetPage(u"侍女", u"おはようございます、姫さま。今日は良い天気ですね。");
    TakeLater();
    drama->WaitClick(-1);
    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), "text_page"));
}

TEST_F(DramaScreens, ATwoWayChoice)
{
    const char16_t* const answers[] = { u"はい", u"いいえ" };
    SetPage(u"侍女", u"参りましょうか。");
    TakeLater();
    drama->SelectChoice(answers, 2);
    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), "choice"));
}

// A system question on the message screen as the opening asks it
// (ShowMessage, OpenMessageScreen, Choose2), read before and passed at once
// by 既読を自動スキップ: the question stands in the window with its answers.
TEST_F(DramaScreens, AQuestionWithItsAnswersUnderAutoSkip)
{
    drama->GetEngine()->SetOption(IEDrama::kOptionAutoSkipSeen, 1);
    drama->MarkSeen(426);
    drama->MarkSeen(426); // read before
    drama->SetText(1, u"『開幕』を省略しますか？");
    drama->SetTransition(0, nullptr, 0.0f);
    const int start = host->Frame();
    ASSERT_EQ(drama->WaitClick(90), 1);
    ASSERT_LE(host->Frame() - start, 1); // passed at once
    drama->ClearScreen();
    drama->SetSprite(0, u"tav/spr/bac/hb010000.spr");
    drama->SetSprite(10, u"tav/spr/txt.spr");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->SetVoice(nullptr);
    const char16_t* const answers[] = { u"はい", u"いいえ" };
    TakeLater();
    drama->SelectChoice(answers, 2);
    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), "message_question"));
}

TEST_F(DramaScreens, TheBacklog)
{
    ASSERT_NO_FATAL_FAILURE(PassPage(u"侍女", u"おはようございます、姫さま。"));
    ASSERT_NO_FATAL_FAILURE(PassPage(u"姫", u"ええ、おはよう。"));
    SetPage(u"侍女", u"さて、参りましょう。");
    host->Input().At(host->Frame() + 2).Wheel(1); // opens the backlog
    TakeLater();
    drama->WaitClick(-1);
    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), "backlog"));
}

// A list of people as the gift's recipients are chosen: its heading above
// the list, the description of the person under the pointer left of 戻る.
TEST_F(DramaScreens, AListWithItsHeadingAndADescription)
{
    const char16_t* const names[] = { u"ロラン", u"バルタザール", u"ゴドフロワ" };
    const char16_t* const texts[] = { u"tav/txt/sel/uni21.txt", u"tav/txt/sel/uni02.txt", u"tav/txt/sel/uni03.txt" };
    host->Input().At(host->Frame() + 30).MouseMove(200, 90); // over the first row
    drama->SetText(4, u"贈り物の送り先");
    TakeLater();
    drama->SelectCatalog(nullptr, names, nullptr, nullptr, texts, 3, nullptr, u"tav/tsf/cat.tsf", 3, 0);
    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), "recipient_list"));
}

// The options screen: each volume row lit from its start up to the step in
// use.
TEST_F(DramaScreens, TheOptionsScreen)
{
    host->GetAudio()->GetMusic()->SetVolume(0.7f);
    host->GetAudio()->GetSound()->SetVolume(0.3f);
    TakeLater();
    drama->ShowOptions();
    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), "options"));
}

// The save and load screens share their rows and buttons: the heading on
// each mode's picture tells them apart.
struct SaveLoadMode
{
    int (GTav::IGTavData::*open)();
    const char* blessed;
};

class SaveLoadScreens : public DramaScreens, public ::testing::WithParamInterface<SaveLoadMode>
{
};

TEST_P(SaveLoadScreens, WithNoSaves)
{
    TakeLater();
    (data->*GetParam().open)();
    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), GetParam().blessed));
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveLoadScreens,
    ::testing::Values(SaveLoadMode { &GTav::IGTavData::OpenSaveScreen, "save_screen" },
        SaveLoadMode { &GTav::IGTavData::OpenLoadScreen, "load_screen" }),
    [](const ::testing::TestParamInfo<SaveLoadMode>& info) { return std::string(info.param.blessed); });

} // namespace
