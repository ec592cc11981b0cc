// A script object over a recording drama and fake data for the tests of
// the character-call scenes: plays a registered family member or root and
// answers the presentation calls it made.
#pragma once

#include "script/kit/SceneRegistry.h"
#include "tests/script/ScriptFixture.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace GTavTest
{

class CallsFixture : public ScriptFixture
{
protected:
    // Plays the member of the family for the unit with Subject set to it;
    // fails the test when there is none.
    void PlayMember(std::u16string_view family, int unit)
    {
        const GTav::SceneDef* scene = GTav::FindMember(family, unit);
        ASSERT_NE(scene, nullptr) << RecordingDrama::Text(std::u16string(family).c_str()) << unit;
        script->Subject = unit;
        GTav::RunScene(*script, *scene);
    }

    void PlayRoot(std::u16string_view name)
    {
        const GTav::SceneDef* scene = GTav::FindScene(name);
        ASSERT_NE(scene, nullptr) << RecordingDrama::Text(std::u16string(name).c_str());
        GTav::RunScene(*script, *scene);
    }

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

    // The number of pages shown: text lines set after a name plate, one per
    // page written with Say1 (SetText(1, ...)) or Say2/Say3 (SetTextLines).
    int Pages() const { return static_cast<int>(Only("WaitClick(180)").size()); }

    // Lines per page, in order: 1 for SetText(1,..), else the count of the
    // SetTextLines list.
    std::vector<int> PageLines() const
    {
        std::vector<int> lines;
        for (const std::string& call : drama.calls)
        {
            if (call.rfind("SetText(1,", 0) == 0)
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
            if (call.rfind("SetText(0,", 0) == 0)
                out.push_back(call.substr(10, call.size() - 11));
        return out;
    }
};

} // namespace GTavTest
