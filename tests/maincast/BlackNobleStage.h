// A fresh script object over a recording drama, fake data and a fake shop
// for each case of the black noble's route tests: plays a registered scene
// by name and answers what it showed, in order.
#pragma once

#include "tests/common/SceneStage.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{

class Stage
{
public:
    static constexpr int kReplayState = 4;
    static constexpr int kUnset = GTav::IGTavDrama::kUnsetValue;

    Stage()
    {
        script = GTav::CGTavScr::Create(&data, &drama, &fun);
        drama.calls.clear();
        drama.paths.clear();
    }
    ~Stage()
    {
        if (script)
            script->Release();
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Plays the scene; fails the test when it is not registered.
    void Play(std::u16string_view name)
    {
        const GTav::SceneDef* scene = GTav::FindScene(name);
        ASSERT_NE(scene, nullptr) << RecordingDrama::Text(std::u16string(name).c_str());
        GTav::RunScene(*script, *scene);
    }

    void Replay() { data.state = kReplayState; }
    void Choose(std::initializer_list<int> answers) { drama.choices.assign(answers.begin(), answers.end()); }
    void SetLife(int unit, int life) { data.block.units[unit].life = life; }
    int& Var(int variable) { return drama.variables[variable]; }

    // The position of a resource path among those given, or -1.
    int At(std::u16string_view path) const
    {
        auto it = std::find(drama.paths.begin(), drama.paths.end(), path);
        return it == drama.paths.end() ? -1 : static_cast<int>(it - drama.paths.begin());
    }
    bool Shown(std::u16string_view path) const { return At(path) >= 0; }
    int Count(std::u16string_view path) const
    {
        return static_cast<int>(std::count(drama.paths.begin(), drama.paths.end(), path));
    }

    // A voice of bank/scene/line under the speaker's code.
    static std::u16string Voice(std::u16string_view code, int bank, int scene, int line)
    {
        char digits[16];
        std::snprintf(digits, sizeof digits, "_%04d%02d%02d.wav", bank, scene, line);
        std::u16string out = u"tav/vce/";
        out += code;
        out += u'/';
        out += code;
        for (const char* c = digits; *c; ++c)
            out += static_cast<char16_t>(*c);
        return out;
    }

    int Pages() const { return CallCount("WaitClick(180)"); }
    int CallCount(std::string_view call) const { return CountOf(drama.calls, call); }
    bool Called(std::string_view call) const { return CallCount(call) > 0; }
    // The calls that start with the prefix, in order.
    std::vector<std::string> Only(std::string_view prefix) const { return CallsStartingWith(drama.calls, prefix); }
    std::vector<std::string> Reports() const { return Only("ReportScriptError"); }

    RecordingDrama drama;
    FakeData data { &drama.host };
    FakeFun fun;
    GTav::CGTavScr* script = nullptr;
};

} // namespace GTavTest
