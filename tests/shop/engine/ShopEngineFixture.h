// The shop on the engine: the headless host with the shipped data folder
// and a copy of the shipped configuration, the real drama facade, a data
// object in normal play linked to a shop object, and a save folder of the
// test's own (removed afterwards).
#pragma once

#include "engine/data/CGTavData.h"
#include "engine/facade/CGTavDrama.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/FileIo.h"
#include "platform/Utf16.h"
#include "shop/CGTavFun.h"
#include "tests/common/Stubs.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace ShopTest
{

class ShopEngineFixture : public ::testing::Test
{
protected:
    using Bytes = std::vector<std::uint8_t>;

    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tav-shopengine-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        configPath = root + "/tav.ini";
        std::filesystem::copy_file(std::string(TAV_SOURCE_DIR) + "/data/tav.ini", configPath);
        GHost::HeadlessOptions options;
        options.dataRoot = std::string(TAV_SOURCE_DIR) + "/data";
        options.saveRoot = root;
        options.configPath = configPath;
        options.services = false;
        options.pixels = false;
        tav::SetDataRoot(tav::FromUtf8(options.dataRoot));
        host = std::make_unique<GHost::HeadlessSystem>(options);
        drama = GTav::CGTavDrama::Create(host.get());
        ASSERT_NE(drama, nullptr);
        data = GTav::CGTavData::Create(drama);
        drama->SetData(data);
        data->SetState(GTav::kStateNormal);
        fun = new GTav::CGTavFun(data, drama);
        data->Link(&strategy, &script, fun);
    }
    void TearDown() override
    {
        if (fun)
            fun->Release();
        if (data)
            data->Release();
        if (drama)
            drama->Release();
        host.reset();
        tav::SetDataRoot(u"");
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // A file of the save folder, whole.
    Bytes Read(const std::string& name) const
    {
        std::ifstream in(root + "/" + name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    std::string root;
    std::string configPath;
    std::unique_ptr<GHost::HeadlessSystem> host;
    GTav::CGTavDrama* drama = nullptr;
    GTav::CGTavData* data = nullptr;
    GTav::CGTavFun* fun = nullptr;
    TavTest::Saving<TavTest::StubScript> script;
    TavTest::Saving<TavTest::StubStrategy> strategy;
};

} // namespace ShopTest
