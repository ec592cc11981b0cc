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

} // namespace
