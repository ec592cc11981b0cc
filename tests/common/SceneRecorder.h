// Call services for the rule and dispatcher tests: every scene is recorded
// instead of played, and written into the recording drama's log
// ("Play(DeathLine#21)", "Play(RunLabyrinth)") with the dispatcher
// ("Dispatch()") and, unless the registered rules run, every exploration
// and character rule run ("Explore()", "Rules(25)"), so their order against
// the drama calls shows. A played scene can leave scripted answers in the
// scene-choice entries of the trace and run an action of its own (ending
// the game, say).
#pragma once

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/dispatch/CallServices.h"
#include "script/registry/SceneCatalog.h"
#include "tests/common/RecordedScenes.h"
#include "tests/script/RecordingDrama.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace GTavTest
{

// What a played scene leaves in SceneChoice to SceneChoice4, in order;
// kLeaveEntry leaves an entry as it is.
using SceneAnswers = std::array<int, 4>;

class SceneRecorder final : public GTav::CallServices
{
public:
    explicit SceneRecorder(RecordingDrama& drama)
        : _drama(drama)
    {
    }

    // Scripted.
    std::map<std::string, SceneAnswers> answers;
    std::map<std::string, std::function<void(GTav::CGTavScr&)>> actions;
    int sceneChoice = -1; // what every played scene leaves in SceneChoice; -1 leaves it
    bool runsRules = false; // the registered exploration and character rules run instead of being recorded
    bool explorationFires = false; // a recorded exploration run fires an event
    bool rulesFire = false; // a recorded character rule run fires an event

    // Recorded.
    mutable std::vector<std::string> played; // the scenes only
    mutable std::vector<int> qualities; // Quality as each scene started
    mutable std::vector<std::string> uncatalogued; // played scenes the catalogue does not know
    mutable std::vector<std::string> rules; // "25 Result=2 Band=0" per recorded character rule run
    mutable int dispatched = 0;

    int PlayRoot(GTav::CGTavScr& s, std::u16string_view name) const override
    {
        return Played(s, RecordedSceneName(name), GTav::IsKnownScene(name, 0));
    }

    int PlayMember(GTav::CGTavScr& s, std::u16string_view family, int id) const override
    {
        return Played(s, RecordedMemberName(family, id), GTav::IsKnownScene(family, id));
    }

    void RunExplorationRules(GTav::CGTavScr& s) const override
    {
        if (runsRules)
            return GTav::CallServices::RunExplorationRules(s);
        _drama.calls.push_back("Explore()");
        if (explorationFires)
            s.EventResult = GTav::kEventFired;
    }

    void RunCharacterRules(GTav::CGTavScr& s, int unit) const override
    {
        if (runsRules)
            return GTav::CallServices::RunCharacterRules(s, unit);
        _drama.calls.push_back("Rules(" + std::to_string(unit) + ")");
        rules.push_back(
            std::to_string(unit) + " Result=" + std::to_string(s.Result()) + " Band=" + std::to_string(s.Band()));
        if (rulesFire)
            s.EventResult = GTav::kEventFired;
    }

    void DispatchCharaCall(GTav::CGTavScr&) const override
    {
        _drama.calls.push_back("Dispatch()");
        ++dispatched;
    }

    // Forgets the scenes recorded so far.
    void Clear() const
    {
        played.clear();
        qualities.clear();
        rules.clear();
        dispatched = 0;
    }

private:
    int Played(GTav::CGTavScr& s, const std::string& what, bool catalogued) const
    {
        _drama.calls.push_back("Play(" + what + ")");
        played.push_back(what);
        qualities.push_back(s.Quality);
        if (!catalogued)
            uncatalogued.push_back(what);
        if (sceneChoice >= 0)
            s.SceneChoice() = sceneChoice;
        auto answer = answers.find(what);
        if (answer != answers.end())
        {
            const SceneAnswers& a = answer->second;
            LeaveSceneAnswers(s, { a[0], a[1], a[2], a[3] });
        }
        auto action = actions.find(what);
        if (action != actions.end())
            action->second(s);
        return 1;
    }

    RecordingDrama& _drama;
};

} // namespace GTavTest
