// Turn services for the turn, menu and opening tests: every scene, rule
// set and outside step is written into the drama's log ("Play(MaidHintLoad)",
// "Rules(TurnStart)", "EndingPartner()", "ThroneVote()", "Stroll()",
// "ChallengeNotice()"), so its order against the drama calls shows. A test
// may give a step something to do (a rule set that ends the game, an
// opening that leaves its answers).
#pragma once

#include "script/CGTavScr.h"
#include "script/turn/TurnServices.h"
#include "tests/script/RecordingDrama.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace GTavTest
{

class RecordingTurnServices final : public GTav::TurnServices
{
public:
    explicit RecordingTurnServices(std::vector<std::string>& log)
        : _log(log)
    {
    }

    using Action = std::function<void(GTav::CGTavScr&)>;

    // What a scene or step does when it runs (by the name logged).
    std::map<std::string, Action> actions;
    // Scenes that are not built: they are logged but answer 0.
    std::vector<std::string> absent;
    mutable std::vector<std::string> ran;

    int PlayScene(GTav::CGTavScr& s, std::u16string_view name) const override
    {
        std::string text = RecordingDrama::Text(std::u16string(name).c_str());
        for (const std::string& a : absent)
            if (a == text)
            {
                Log(s, "Play(" + text + ")", text);
                return 0;
            }
        Log(s, "Play(" + text + ")", text);
        return 1;
    }

    void RunRules(GTav::CGTavScr& s, GTav::RuleKind kind) const override
    {
        const char* names[] = { "CallEnd", "Exploration", "TurnStart", "TurnEnd", "Territory", "Goods" };
        std::string name = names[static_cast<int>(kind)];
        Log(s, "Rules(" + name + ")", name);
    }

    void ChooseEndingPartner(GTav::CGTavScr& s) const override { Log(s, "EndingPartner()", "EndingPartner"); }
    void TallyThroneVote(GTav::CGTavScr& s) const override { Log(s, "ThroneVote()", "ThroneVote"); }
    void ShowCastleStroll(GTav::CGTavScr& s, GTav::IGTavStrategy*) const override { Log(s, "Stroll()", "Stroll"); }
    void ShowChallengeNotice(GTav::CGTavScr& s) const override
    {
        Log(s, "ChallengeNotice(" + std::to_string(s.Subject) + "," + std::to_string(s.SubjectArea) + ")",
            "ChallengeNotice");
    }

private:
    void Log(GTav::CGTavScr& s, const std::string& line, const std::string& name) const
    {
        _log.push_back(line);
        ran.push_back(name);
        auto it = actions.find(name);
        if (it != actions.end())
            it->second(s);
    }

    std::vector<std::string>& _log;
};

} // namespace GTavTest
