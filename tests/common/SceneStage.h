// The stage every scene test plays on: a script object over a recording
// drama, fake data and a fake shop; plays a registered scene by name or as
// a family member, sets up the little of the world a scene reads, and reads
// back what the recorded calls show. The readers are also free functions
// over a call log, for tests that keep a log of their own.
#pragma once

#include "script/CGTavScr.h"
#include "script/kit/SceneRegistry.h"
#include "tests/common/RecordNames.h"
#include "tests/script/FakeData.h"
#include "tests/script/FakeFun.h"
#include "tests/script/RecordingDrama.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{

using Calls = std::vector<std::string>;

// The calls that start with the prefix, in order.
inline Calls CallsStartingWith(const Calls& calls, std::string_view prefix)
{
    Calls out;
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0)
            out.push_back(call);
    return out;
}

inline int CountOf(const Calls& calls, std::string_view call)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// The index of the first call equal to `call` at or after `from` (a negative
// start reads from the beginning), or -1.
inline int IndexOf(const Calls& calls, std::string_view call, int from = 0)
{
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < calls.size(); ++i)
        if (calls[i] == call)
            return static_cast<int>(i);
    return -1;
}

// The number of entries of a list argument ("a|b|c" holds three).
inline int ListSize(const std::string& call)
{
    return 1 + static_cast<int>(std::count(call.begin(), call.end(), '|'));
}

// Lines per page, in order: 1 for SetText(1,..), else the size of the
// SetTextLines list. An emptied message (SetText(1,null)) is no page.
inline std::vector<int> PageLinesOf(const Calls& calls)
{
    std::vector<int> lines;
    for (const std::string& call : calls)
    {
        if (call.rfind("SetText(1,", 0) == 0 && call != "SetText(1,null)")
            lines.push_back(1);
        else if (call.rfind("SetTextLines(1,", 0) == 0)
            lines.push_back(ListSize(call));
    }
    return lines;
}

// The name plates written, in order; emptied plates are left out.
inline Calls SpeakersOf(const Calls& calls)
{
    Calls out;
    for (const std::string& call : calls)
        if (call.rfind("SetText(0,", 0) == 0 && call != "SetText(0,null)")
            out.push_back(call.substr(10, call.size() - 11));
    return out;
}

struct PageRecord
{
    std::string speaker; // "null" before any plate
    std::string voice; // "null" for an unvoiced page
    int lines = 0;
};

// The pages shown: every text set after a name plate, with the voice set
// just before it. Cleared text is no page.
inline std::vector<PageRecord> PageRecordsOf(const Calls& calls)
{
    std::vector<PageRecord> pages;
    std::string voice = "null";
    std::string speaker = "null";
    for (const std::string& call : calls)
    {
        if (call.rfind("SetVoice(", 0) == 0)
            voice = call.substr(9, call.size() - 10);
        else if (call.rfind("SetText(0,", 0) == 0)
            speaker = call.substr(10, call.size() - 11);
        else if (call.rfind("SetText(1,", 0) == 0 && call != "SetText(1,null)")
            pages.push_back({ speaker, voice, 1 });
        else if (call.rfind("SetTextLines(1,", 0) == 0)
            pages.push_back({ speaker, voice, ListSize(call) });
    }
    return pages;
}

// The pages shown under the speaker's plate.
inline int PagesOfSpeaker(const Calls& calls, std::string_view speaker)
{
    std::vector<PageRecord> pages = PageRecordsOf(calls);
    return static_cast<int>(
        std::count_if(pages.begin(), pages.end(), [&](const PageRecord& p) { return p.speaker == speaker; }));
}

// Plays a registered scene; false, and a failed test, when there is none.
inline bool PlayScene(GTav::CGTavScr& script, std::u16string_view name)
{
    const GTav::SceneDef* scene = GTav::FindScene(name);
    if (!scene)
    {
        ADD_FAILURE() << "no scene " << RecordingDrama::Text(std::u16string(name).c_str());
        return false;
    }
    GTav::RunScene(script, *scene);
    return true;
}

// The stage itself: a script object over a recording drama, fake data and
// a fake shop. A table's cases each make their own (`Stage stage;`); a test
// fixture derives from SceneStage below.
class Stage
{
public:
    static constexpr int kReplayState = 4; // gallery replay (collection mode)
    static constexpr int kUnset = GTav::IGTavDrama::kUnsetValue;

    Stage()
    {
        script = GTav::CGTavScr::Create(&data, &drama, &fun);
        EXPECT_NE(script, nullptr);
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

    bool Play(std::u16string_view name) { return PlayScene(*script, name); }

    // Plays the member of the family for the id with Subject set to it;
    // fails the test when there is none.
    void PlayMember(std::u16string_view family, int id)
    {
        const GTav::SceneDef* scene = GTav::FindMember(family, id);
        ASSERT_NE(scene, nullptr) << RecordingDrama::Text(std::u16string(family).c_str()) << id;
        script->Subject = id;
        GTav::RunScene(*script, *scene);
    }

    // Clears the log and the stop, so one test can play several scenes.
    void Reset()
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.stopAtWait = 0;
        drama.host.running = true;
    }

    void Replay() { data.state = kReplayState; }
    void Choose(std::initializer_list<int> answers) { drama.choices.assign(answers.begin(), answers.end()); }
    void SetLife(int unit, int life) { data.block.units[unit].life = life; }
    void SetMaster(int unit, int master) { data.block.units[unit].master = master; }
    int& Variable(GTav::VarId variable) { return drama.variables[variable]; }
    // Names a unit or an area in the fake block.
    template <std::size_t N> static void Name(char16_t (&field)[N], const char16_t* name) { FillName(field, name); }

    Calls Only(std::string_view prefix) const { return CallsStartingWith(drama.calls, prefix); }
    int Count(std::string_view call) const { return CountOf(drama.calls, call); }
    bool Has(std::string_view call) const { return Count(call) > 0; }
    int Find(std::string_view call, int from = 0) const { return IndexOf(drama.calls, call, from); }
    Calls Reports() const { return Only("ReportScriptError"); }

    // The number of pages shown: click waits after a text.
    int Pages() const { return Count("WaitClick(180)"); }
    std::vector<int> PageLines() const { return PageLinesOf(drama.calls); }
    Calls Speakers() const { return SpeakersOf(drama.calls); }

    // Whether the scene ended with the standard end (its music fade).
    bool Ended() const { return Has("SetMusic(20,null)"); }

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

    RecordingDrama drama;
    FakeData data { &drama.host };
    FakeFun fun;
    GTav::CGTavScr* script = nullptr;
};

// The stage as a test fixture.
class SceneStage : public ::testing::Test, public Stage
{
};

} // namespace GTavTest
