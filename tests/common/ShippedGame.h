// A test fixture on the headless host with the game's shipped data folder
// and a copy of its shipped configuration (the engine writes its switches
// back), the real drama facade and a data object in normal play.
#pragma once

#include "engine/data/CGTavData.h"
#include "engine/facade/CGTavDrama.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/FileIo.h"
#include "platform/Utf16.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace TavTest
{

class ShippedGameTest : public ::testing::Test
{
protected:
    // Opens the game with the configuration copied under the given file
    // name; the host stops at the frame cap at the latest, so a screen that
    // never ends fails its test instead of hanging. With a glyph painter
    // the host paints every frame, and its texts with the painter
    // (screenshots). Saves go to a folder of the test's own. Call it under
    // ASSERT_NO_FATAL_FAILURE.
    void OpenShipped(const std::string& configName, int frameCap, GHost::GlyphPainter glyphs = nullptr)
    {
        configPath = ::testing::TempDir() + configName;
        std::filesystem::copy_file(std::string(TAV_SOURCE_DIR) + "/data/tav.ini", configPath,
            std::filesystem::copy_options::overwrite_existing);
        GHost::HeadlessOptions options;
        options.dataRoot = std::string(TAV_SOURCE_DIR) + "/data";
        options.configPath = configPath;
        saveRoot = ::testing::TempDir() + configName + ".saves";
        std::filesystem::remove_all(saveRoot);
        std::filesystem::create_directories(saveRoot);
        options.saveRoot = saveRoot;
        options.services = false;
        options.pixels = options.textPixels = glyphs != nullptr;
        options.glyphs = std::move(glyphs);
        tav::SetDataRoot(tav::FromUtf8(options.dataRoot));
        host = std::make_unique<GHost::HeadlessSystem>(options);
        drama = GTav::CGTavDrama::Create(host.get());
        ASSERT_NE(drama, nullptr);
        data = GTav::CGTavData::Create(drama);
        drama->SetData(data);
        data->SetState(GTav::kStateNormal);
        host->StopAtFrame(frameCap);
    }
    void TearDown() override
    {
        if (data)
            data->Release();
        if (drama)
            drama->Release();
        tav::SetDataRoot(u"");
    }

    bool DrewText(const std::u16string& text) const
    {
        for (const auto& draw : host->Recorded().draws)
        {
            if (draw.kind == GHost::DrawKind::Text && draw.what == text)
                return true;
        }
        return false;
    }
    // Every sprite and text style the screens named was found.
    void ExpectNamedLoadsFound() const
    {
        for (const auto& load : host->Recorded().loads)
        {
            const bool named = load.kind == GHost::LoadKind::Sprite || load.kind == GHost::LoadKind::Style;
            EXPECT_TRUE(!named || load.found) << tav::ToUtf8(load.path);
        }
    }

    std::string configPath;
    std::string saveRoot; // the test's own save folder
    std::unique_ptr<GHost::HeadlessSystem> host;
    GTav::CGTavDrama* drama = nullptr;
    GTav::CGTavData* data = nullptr;
};

} // namespace TavTest
