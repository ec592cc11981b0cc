// A script object over a recording drama, a fake data object and a fake
// shop, for the scenario library's tests. The drama's log starts empty
// once the object is made.
#pragma once

#include "script/CGTavScr.h"
#include "tests/common/RecordNames.h"
#include "tests/script/FakeData.h"
#include "tests/script/FakeFun.h"
#include "tests/script/RecordingDrama.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace GTavTest
{

class ScriptFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        script = GTav::CGTavScr::Create(&data, &drama, &fun);
        ASSERT_NE(script, nullptr);
        drama.calls.clear();
    }

    void TearDown() override
    {
        if (script)
            script->Release();
    }

    // Names a unit or an area in the fake block.
    template <std::size_t N> static void Name(char16_t (&field)[N], const char16_t* name) { FillName(field, name); }

    RecordingDrama drama;
    FakeData data { &drama.host };
    FakeFun fun;
    GTav::CGTavScr* script = nullptr;
};

using Calls = std::vector<std::string>;

} // namespace GTavTest
