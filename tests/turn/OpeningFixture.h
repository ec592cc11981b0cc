// The new-game opening on the real data object: the script's initial state
// block decoded into it and the game in state 8, every scenario variable
// 0 as after the reset of a new game. A test may build several worlds (one
// per case of a table).
#pragma once

#include "engine/data/CGTavData.h"
#include "engine/data/StateCodec.h"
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

struct OpeningWorld
{
    OpeningWorld()
    {
        data = GTav::CGTavData::Create(&drama);
        script = GTav::CGTavScr::Create(data, &drama, &fun);
        GTav::DecodeStateBlock(script->GetInitialState(), data->Block());
        data->SetState(GTav::kStateNormal);
        for (int& v : drama.inner.variables)
            v = 0;
        drama.calls.clear();
    }
    ~OpeningWorld()
    {
        script->Release();
        data->Release();
    }
    OpeningWorld(const OpeningWorld&) = delete;
    OpeningWorld& operator=(const OpeningWorld&) = delete;

    GTav::IGTavData::IUnit* U(int id) { return data->Unit(static_cast<unsigned>(id)); }
    GTav::IGTavData::IArea* A(int id) { return data->Area(static_cast<unsigned>(id)); }
    int& Var(GTav::VarId index) { return drama.inner.variables[index]; }
    int& Flag(GTav::FlagId flag) { return drama.inner.flags[flag.Index()]; }

    // The opening scene leaves these answers.
    void OpeningAnswers(int a, int b, int c)
    {
        services.actions["Scr0000Opening"] = [a, b, c](GTav::CGTavScr& s)
        {
            s.Work[0] = a;
            s.Work[1] = b;
            s.Work[2] = c;
        };
    }

    std::vector<std::string> Lines(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& call : drama.calls)
            if (call.rfind(prefix, 0) == 0)
                out.push_back(call);
        return out;
    }
    int IndexOf(const std::string& line) const
    {
        auto it = std::find(drama.calls.begin(), drama.calls.end(), line);
        return it == drama.calls.end() ? -1 : static_cast<int>(it - drama.calls.begin());
    }

    TurnDrama drama;
    TurnFun fun { drama.calls };
    RecordingTurnServices services { drama.calls };
    GTav::CGTavData* data = nullptr;
    GTav::CGTavScr* script = nullptr;
};

} // namespace GTavTest
