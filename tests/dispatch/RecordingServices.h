// Call services for the dispatcher and rule tests: every scene, rule set and
// dispatch is written into the recording drama's log ("Play(DeathLine#21)",
// "Play(RunLabyrinth)", "Explore()", "Rules(25)", "Dispatch()"), so its order
// against the drama calls shows. Scripted: whether the exploration rules or
// a character's rules fire, and the choice a played scene leaves in
// SceneChoice.
#pragma once

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/dispatch/CallServices.h"
#include "tests/common/RecordedScenes.h"
#include "tests/script/RecordingDrama.h"

#include <string>
#include <vector>

namespace GTavTest
{

class RecordingServices final : public GTav::CallServices
{
public:
    explicit RecordingServices(RecordingDrama& drama)
        : _drama(drama)
    {
    }

    bool explorationFires = false;
    bool rulesFire = false;
    int sceneChoice = -1; // what a played scene leaves in SceneChoice; -1 leaves it
    mutable std::vector<std::string> played; // the scenes only
    mutable std::vector<std::string> rules; // "25 Result=2 Band=0" per character rule run

    int PlayRoot(GTav::CGTavScr& s, std::u16string_view name) const override
    {
        return Played(s, RecordedSceneName(name));
    }

    int PlayMember(GTav::CGTavScr& s, std::u16string_view family, int id) const override
    {
        return Played(s, RecordedMemberName(family, id));
    }

    void RunExplorationRules(GTav::CGTavScr& s) const override
    {
        _drama.calls.push_back("Explore()");
        if (explorationFires)
            s.EventResult = GTav::kEventFired;
    }

    void RunCharacterRules(GTav::CGTavScr& s, int unit) const override
    {
        _drama.calls.push_back("Rules(" + std::to_string(unit) + ")");
        rules.push_back(
            std::to_string(unit) + " Result=" + std::to_string(s.Result()) + " Band=" + std::to_string(s.Band()));
        if (rulesFire)
            s.EventResult = GTav::kEventFired;
    }

    void DispatchCharaCall(GTav::CGTavScr&) const override { _drama.calls.push_back("Dispatch()"); }

private:
    int Played(GTav::CGTavScr& s, const std::string& what) const
    {
        _drama.calls.push_back("Play(" + what + ")");
        played.push_back(what);
        if (sceneChoice >= 0)
            s.SceneChoice() = sceneChoice;
        return 1;
    }

    RecordingDrama& _drama;
};

// The index of the first log line that starts with `prefix`, or -1.
inline int IndexOf(const std::vector<std::string>& calls, const std::string& prefix)
{
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

} // namespace GTavTest
