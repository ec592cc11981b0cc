// The presentation engine on the headless host with the game's shipped
// configuration and data.
#include "engine/drama/EDrama.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/FileIo.h"
#include "platform/Utf16.h"
#include "tests/drama/FakeHost.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace
{

class HeadlessDramaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake::BindReports();
        fake::Reports().clear();
        // A copy of the shipped configuration: the engine writes its switches back.
        configPath = ::testing::TempDir() + "tav_drama_headless.ini";
        std::filesystem::copy_file(std::string(TAV_SOURCE_DIR) + "/data/tav.ini", configPath,
            std::filesystem::copy_options::overwrite_existing);
        GHost::HeadlessOptions options;
        options.dataRoot = std::string(TAV_SOURCE_DIR) + "/data";
        // The engine's own tables (the backlog's buttons) are read through
        // the core file layer, under the data root as in the game.
        tav::SetDataRoot(tav::FromUtf8(options.dataRoot));
        options.configPath = configPath;
        options.services = false;
        host = std::make_unique<GHost::HeadlessSystem>(options);
        drama = CEDrama::Create(host.get());
        ASSERT_NE(drama, nullptr);
    }
    void TearDown() override
    {
        if (drama)
            drama->Release();
        tav::SetDataRoot(u"");
    }

    std::string configPath;
    std::unique_ptr<GHost::HeadlessSystem> host;
    CEDrama* drama = nullptr;
};

TEST_F(HeadlessDramaTest, ShippedConfigurationBuildsTheSceneEngine)
{
    EXPECT_EQ(drama->GetLayerCount(), 14);
    EXPECT_EQ(drama->GetTextLayer(), 10);
    EXPECT_EQ(drama->GetFieldCount(), 20);
    EXPECT_EQ(drama->GetChoiceCount(), 3);
    EXPECT_EQ(drama->GetVariableCount(), 842);
    EXPECT_EQ(drama->GetAudio().CommonCount(), 4);
    ASSERT_NE(drama->GetLog(), nullptr);
    EXPECT_EQ(drama->GetLog()->GetRows(), 4);
    EXPECT_EQ(drama->GetLog()->GetMax(), 256);
    // The common sounds and every table and picture are shipped: not a
    // single warning.
    EXPECT_TRUE(fake::Reports().empty()) << ::testing::PrintToString(fake::Reports());
    // The indicator, the cursor, the choice style and the backlog's
    // pictures and styles are in the data folder.
    for (const auto& load : host->Recorded().loads)
    {
        if (load.kind == GHost::LoadKind::Sprite || load.kind == GHost::LoadKind::Style)
        {
            EXPECT_TRUE(load.found) << tav::ToUtf8(load.path);
        }
    }

    drama->SetOption(IEDrama::kOptionAutoMode, 1);
    drama->Release();
    drama = nullptr;
    std::ifstream in(configPath);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("CfgAnx=1"), std::string::npos);
}

TEST_F(HeadlessDramaTest, ASceneFrameIsDrawnAndPresentedUntilTheClick)
{
    drama->SetSprite(0, u"tav/spr/sys/sel.spr");
    drama->SetText(1, u"ようこそ、姫さま。");
    drama->SetTransition(10, nullptr, 0.0f);
    host->Input().At(5).Click(IGSystem::kMouseLeft);
    int start = host->Frame();
    EXPECT_EQ(drama->WaitClick(180), 1);
    EXPECT_EQ(host->Frame() - start, 7);
    const auto& records = host->Recorded();
    EXPECT_GE(records.presents.size(), 6u);
    bool sawText = false;
    bool sawEffect = false;
    for (const auto& draw : records.draws)
    {
        sawText |= draw.kind == GHost::DrawKind::Text && draw.what == u"ようこそ、姫さま。";
        sawEffect |= draw.kind == GHost::DrawKind::Effect;
    }
    EXPECT_TRUE(sawText);
    EXPECT_TRUE(sawEffect);
}

// A question and its answers on screen together. The system questions
// (ShowMessage, OpenMessageScreen, Choose2) clear the screen between the
// question and the answers, keeping the question's lines; a scene's page
// before its choice is emptied by the scene. Under 既読を自動スキップ both
// pages pass in their first frame: the page stays on screen while the
// answers are open, and goes with them.
struct LeadingPageCase
{
    const char* name;
    bool autoSkipRead; // "CfgAkf" on and the page read before
    bool sceneEmptiesWindow; // Say1(null, null) before the choice, as scenes do
    bool questionWithAnswers;
};

class LeadingPageTest : public HeadlessDramaTest, public ::testing::WithParamInterface<LeadingPageCase>
{
protected:
    static constexpr const char16_t* kQuestion = u"『開幕』を省略しますか？";

    // The frames that drew the answers, and whether each drew the question too.
    std::vector<bool> QuestionBesideTheAnswers() const
    {
        std::map<int, std::pair<bool, bool>> frames; // answers, question
        for (const auto& draw : host->Recorded().draws)
        {
            if (draw.kind != GHost::DrawKind::Text)
                continue;
            if (draw.what == u"はい")
                frames[draw.at].first = true;
            if (draw.what == kQuestion)
                frames[draw.at].second = true;
        }
        std::vector<bool> shown;
        for (const auto& [frame, drawn] : frames)
        {
            if (drawn.first)
                shown.push_back(drawn.second);
        }
        return shown;
    }
};

TEST_P(LeadingPageTest, TheQuestionStaysWithItsAnswersUnderAutoSkip)
{
    const LeadingPageCase& c = GetParam();
    drama->SetOption(IEDrama::kOptionAutoSkipSeen, c.autoSkipRead ? 1 : 0);
    drama->MarkSeen(300);
    if (c.autoSkipRead)
        drama->MarkSeen(300); // read before: the flag answers 1 now
    // The question's page; without auto-skip the player clicks it away.
    drama->SetText(1, kQuestion);
    drama->SetTransition(0, nullptr, 0.0f);
    if (!c.autoSkipRead)
        host->Input().At(host->Frame() + 3).Click(IGSystem::kMouseLeft);
    const int pageStart = host->Frame();
    EXPECT_EQ(drama->WaitClick(90), 1);
    if (c.autoSkipRead)
    {
        EXPECT_LE(host->Frame() - pageStart, 1); // passed at once
    }
    if (c.sceneEmptiesWindow)
    {
        drama->SetVoice(nullptr);
        drama->SetText(0, nullptr);
        drama->SetText(1, nullptr);
    }
    else
    {
        drama->ClearScreen();
        drama->SetSprite(0, u"tav/spr/bac/hb010000.spr");
        drama->SetSprite(10, u"tav/spr/txt.spr");
    }
    drama->SetTransition(0, nullptr, 0.0f);
    drama->SetVoice(nullptr);
    host->Recorded().Clear();
    const int choiceStart = host->Frame();
    host->Input().At(choiceStart + 4).MouseMove(300, 200);
    host->Input().At(choiceStart + 6).Click(IGSystem::kMouseLeft);
    const char16_t* const answers[] = { u"はい", u"いいえ" };
    EXPECT_EQ(drama->SelectChoice(answers, 2), 0);

    const std::vector<bool> shown = QuestionBesideTheAnswers();
    ASSERT_GE(shown.size(), 3u);
    for (bool question : shown)
        EXPECT_EQ(question, c.questionWithAnswers);

    // After the answer the window holds what the scene left in it.
    host->Recorded().Clear();
    drama->Draw();
    bool questionAfter = false;
    for (const auto& draw : host->Recorded().draws)
        questionAfter |= draw.kind == GHost::DrawKind::Text && draw.what == kQuestion;
    EXPECT_EQ(questionAfter, !c.sceneEmptiesWindow);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pages, LeadingPageTest, ::testing::Values(
    LeadingPageCase { "SystemQuestionSkipped",  true,  false, true },
    LeadingPageCase { "SystemQuestionClicked",  false, false, true },
    LeadingPageCase { "ScenePageSkipped",       true,  true,  true },
    // A page the player read and clicked away: the scene's emptied window.
    LeadingPageCase { "ScenePageClicked",       false, true,  false }),
    [](const ::testing::TestParamInfo<LeadingPageCase>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
