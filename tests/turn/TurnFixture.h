// A script object over the turn drama, the turn data and the turn shop,
// with recording turn services; every scenario variable starts at 0 as
// after a new game, and the log starts empty.
#pragma once

#include "script/CGTavScr.h"
#include "tests/turn/RecordingTurnServices.h"
#include "tests/turn/TurnDrama.h"
#include "tests/turn/TurnFakes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace GTavTest
{

using Calls = std::vector<std::string>;

class TurnFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        script = GTav::CGTavScr::Create(&data, &drama, &fun);
        ASSERT_NE(script, nullptr);
        for (int& v : drama.inner.variables)
            v = 0;
        drama.calls.clear();
    }

    void TearDown() override
    {
        if (script)
            script->Release();
    }

    GTav::StateBlock& Block() { return data.fake.block; }
    GTav::UnitRecord& UnitRec(int id) { return data.fake.block.units[id]; }
    GTav::AreaRecord& AreaRec(int id) { return data.fake.block.areas[id]; }
    int& Var(GTav::VarId index) { return drama.inner.variables[index]; }
    int& Flag(GTav::FlagId flag) { return drama.inner.flags[flag.Index()]; }

    template <std::size_t N> static void Name(char16_t (&field)[N], const char16_t* name)
    {
        std::size_t i = 0;
        for (; name[i] && i < N; ++i)
            field[i] = name[i];
        for (; i < N; ++i)
            field[i] = 0;
    }

    // Whether the log holds the line, and the index of its first occurrence.
    bool Logged(const std::string& line) const
    {
        return std::find(drama.calls.begin(), drama.calls.end(), line) != drama.calls.end();
    }
    int IndexOf(const std::string& line) const
    {
        auto it = std::find(drama.calls.begin(), drama.calls.end(), line);
        return it == drama.calls.end() ? -1 : static_cast<int>(it - drama.calls.begin());
    }
    // The log lines that start with the prefix, in order.
    std::vector<std::string> Lines(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& call : drama.calls)
            if (call.rfind(prefix, 0) == 0)
                out.push_back(call);
        return out;
    }

    TurnDrama drama;
    TurnData data { &drama.inner.host, drama.calls };
    TurnFun fun { drama.calls };
    RecordingTurnServices services { drama.calls };
    GTav::CGTavScr* script = nullptr;
};

} // namespace GTavTest
