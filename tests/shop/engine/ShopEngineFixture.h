// The shop on the engine: the headless host with the shipped data folder
// and a copy of the shipped configuration, the real drama facade, a data
// object in normal play linked to a shop object, and a save folder of the
// test's own (removed afterwards): the shipped-game fixture with the shop.
#pragma once

#include "shop/CGTavFun.h"
#include "tests/common/ShippedGame.h"
#include "tests/common/Stubs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace ShopTest
{

class ShopEngineFixture : public TavTest::ShippedGameTest
{
protected:
    using Bytes = std::vector<std::uint8_t>;

    // The configuration and the save folder are named after the test, so
    // the shards of one program running side by side never share them.
    void SetUp() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("shopengine_") + test->test_suite_name() + "_" + test->name() + ".ini";
        std::replace(name.begin(), name.end(), '/', '_');
        ASSERT_NO_FATAL_FAILURE(OpenShipped(name, -1));
        fun = new GTav::CGTavFun(data, drama);
        data->Link(&strategy, &script, fun);
    }
    void TearDown() override
    {
        if (fun)
            fun->Release();
        ShippedGameTest::TearDown();
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(saveRoot, ignored);
        std::filesystem::remove(configPath, ignored);
    }

    // A file of the save folder, whole.
    Bytes Read(const std::string& name) const
    {
        std::ifstream in(saveRoot + "/" + name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    GTav::CGTavFun* fun = nullptr;
    TavTest::Saving<TavTest::StubScript> script;
    TavTest::Saving<TavTest::StubStrategy> strategy;
};

} // namespace ShopTest
