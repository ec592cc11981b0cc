// A script object over a recording drama and fake data for the tests of the
// loss, exploration, talk, lobbying, riot and territory scenes: plays a
// registered member or root and reads back what it showed.
#pragma once

#include "script/kit/SceneRegistry.h"
#include "tests/script/ScriptFixture.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{

class Calls2Fixture : public ScriptFixture
{
protected:
    // Clears the log and the stop, so one test can play several scenes.
    void Reset()
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.stopAtWait = 0;
        drama.host.running = true;
    }

    // Plays the member for the id with Subject set to it; fails the test
    // when there is none.
    void PlayMember(std::u16string_view family, int id)
    {
        const GTav::SceneDef* scene = GTav::FindMember(family, id);
        ASSERT_NE(scene, nullptr) << RecordingDrama::Text(std::u16string(family).c_str()) << id;
        script->Subject = id;
        GTav::RunScene(*script, *scene);
    }

    void PlayRoot(std::u16string_view name)
    {
        const GTav::SceneDef* scene = GTav::FindScene(name);
        ASSERT_NE(scene, nullptr) << RecordingDrama::Text(std::u16string(name).c_str());
        GTav::RunScene(*script, *scene);
    }

    void SetMaster(int unit, int master) { data.block.units[unit].master = master; }

    // The calls that start with the prefix, in order.
    Calls Only(std::string_view prefix) const
    {
        Calls out;
        for (const std::string& call : drama.calls)
            if (call.rfind(prefix, 0) == 0)
                out.push_back(call);
        return out;
    }

    int Count(std::string_view call) const
    {
        return static_cast<int>(std::count(drama.calls.begin(), drama.calls.end(), std::string(call)));
    }

    bool Has(std::string_view call) const { return Count(call) > 0; }

    // Index of the first call equal to `call`, or -1.
    int Find(std::string_view call) const
    {
        auto it = std::find(drama.calls.begin(), drama.calls.end(), std::string(call));
        return it == drama.calls.end() ? -1 : static_cast<int>(it - drama.calls.begin());
    }

    // Lines per page, in order: 1 for SetText(1,..), else the count of the
    // SetTextLines list. Empty messages (SetText(1,null)) are not pages.
    std::vector<int> PageLines() const
    {
        std::vector<int> lines;
        for (const std::string& call : drama.calls)
        {
            if (call.rfind("SetText(1,", 0) == 0 && call != "SetText(1,null)")
                lines.push_back(1);
            else if (call.rfind("SetTextLines(1,", 0) == 0)
                lines.push_back(1 + static_cast<int>(std::count(call.begin(), call.end(), '|')));
        }
        return lines;
    }

    // The speaker labels of the pages, in order.
    Calls Speakers() const
    {
        Calls out;
        for (const std::string& call : drama.calls)
            if (call.rfind("SetText(0,", 0) == 0 && call != "SetText(0,null)")
                out.push_back(call.substr(10, call.size() - 11));
        return out;
    }

    // The voices given, without the empty ones.
    Calls Voices() const
    {
        Calls out;
        for (const std::string& call : drama.calls)
            if (call.rfind("SetVoice(", 0) == 0 && call != "SetVoice(null)")
                out.push_back(call.substr(9, call.size() - 10));
        return out;
    }

    // Whether the scene ended with the standard end (its music fade).
    bool Ended() const { return Has("SetMusic(20,null)"); }

    static std::string Sprite(int layer, const char* name, const char* folder = "cha")
    {
        if (!name)
            return "SetSprite(" + std::to_string(layer) + ",null)";
        return "SetSprite(" + std::to_string(layer) + ",tav/spr/" + folder + "/" + name + ".spr)";
    }
};

} // namespace GTavTest
