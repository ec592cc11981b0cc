// Call services for the gallery and ending tests: a scene "plays" when its
// name is among the built ones (all names, unless a list is given), is
// written into the recording drama's log as "Play(<name>)" and runs the
// effect the test gave it (a lead-in leaving its outcome, the sword oath
// leaving its value).
#pragma once

#include "script/CGTavScr.h"
#include "script/dispatch/CallServices.h"
#include "tests/script/RecordingDrama.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace GTavTest
{

class StubServices final : public GTav::CallServices
{
public:
    explicit StubServices(RecordingDrama& drama)
        : _drama(drama)
    {
    }

    bool allBuilt = true; // false: only the names in `built` play
    std::set<std::string> built;
    std::map<std::string, std::function<void(GTav::CGTavScr&)>> effects;
    mutable std::vector<std::string> played; // the scenes asked for, built or not

    void Clear()
    {
        allBuilt = true;
        built.clear();
        effects.clear();
        played.clear();
    }

    int PlayRoot(GTav::CGTavScr& s, std::u16string_view name) const override
    {
        std::string text = RecordingDrama::Text(std::u16string(name).c_str());
        played.push_back(text);
        if (!allBuilt && !built.count(text))
            return 0;
        _drama.calls.push_back("Play(" + text + ")");
        auto effect = effects.find(text);
        if (effect != effects.end())
            effect->second(s);
        return 1;
    }

    int PlayMember(GTav::CGTavScr&, std::u16string_view, int) const override { return 0; }
    void RunExplorationRules(GTav::CGTavScr&) const override { }
    void RunCharacterRules(GTav::CGTavScr&, int) const override { }
    void DispatchCharaCall(GTav::CGTavScr&) const override { }

private:
    RecordingDrama& _drama;
};

} // namespace GTavTest
