// Stages for the free-time scenes: the common scene stage set up as a
// running game (every scenario variable 0, as a new game leaves them) with
// the turn, variables, owned goods and area stats a case names. A driver's visit is compared with the
// scenes it should play by playing those scenes alone on an equal stage.
#pragma once

#include "tests/common/SceneStage.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace GTavTest
{

struct GameState
{
    GameState(int turn_ = 1, std::vector<std::pair<GTav::VarId, int>> variables_ = {}, std::vector<int> owned_ = {},
        std::vector<std::pair<int, int>> seatStats_ = {})
        : turn(turn_)
        , variables(std::move(variables_))
        , owned(std::move(owned_))
        , seatStats(std::move(seatStats_))
    {
    }

    int turn = 1;
    std::vector<std::pair<GTav::VarId, int>> variables; // variable, value
    std::vector<int> owned; // goods ids marked in the item table
    std::vector<std::pair<int, int>> seatStats; // stat index of area 1, value
    std::vector<int> choices; // scripted choice answers
};

// The common stage set up as the case names, every scenario variable and
// flag 0 first.
class FreeTimeStage : public Stage
{
public:
    explicit FreeTimeStage(const GameState& setup = {})
    {
        for (int& v : drama.variables)
            v = 0;
        for (int& f : drama.flags)
            f = 0;
        data.block.turn = setup.turn;
        for (const auto& [variable, value] : setup.variables)
            drama.variables[variable] = value;
        for (int id : setup.owned)
            fun.items[id] = 1;
        for (const auto& [index, value] : setup.seatStats)
            data.block.areas[1].stats[index] = value;
        drama.choices.assign(setup.choices.begin(), setup.choices.end());
    }
};

inline std::string Utf8(std::u16string_view text)
{
    return RecordingDrama::Text(std::u16string(text).c_str());
}

// The presentation of a visit of the driver on a stage set up as given.
inline Calls VisitCalls(const GameState& setup, std::u16string_view driver)
{
    FreeTimeStage stage(setup);
    EXPECT_TRUE(stage.Play(driver)) << Utf8(driver);
    return stage.drama.Presentation();
}

// The presentation the scenes make when played one after another on an
// equal stage, after the entry sound.
inline Calls ScenesCalls(
    const GameState& setup, const char* entrySound, std::initializer_list<std::u16string_view> scenes)
{
    FreeTimeStage stage(setup);
    Calls out;
    if (entrySound)
        out.push_back(std::string("SetSound(") + entrySound + ")");
    for (std::u16string_view name : scenes)
        EXPECT_TRUE(stage.Play(name)) << Utf8(name);
    Calls shown = stage.drama.Presentation();
    out.insert(out.end(), shown.begin(), shown.end());
    return out;
}

// A variable's value after a visit.
inline int VariableAfter(const GameState& setup, std::u16string_view driver, GTav::VarId variable)
{
    FreeTimeStage stage(setup);
    stage.Play(driver);
    return stage.drama.variables[variable];
}

inline constexpr const char* kEntrySound = "tav/snd/snd010.wav";

} // namespace GTavTest
