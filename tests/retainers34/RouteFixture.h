// The common rule stage over the engine's data object, for the retainer
// routes' scenes that hire, release or change units: area 1's lord is unit
// 4 with an honour ceiling of 2500 (lord level 5) and contract grade 3.
// The scenes play for real, with every variable unset.
#pragma once

#include "tests/common/RuleStage.h"
#include "tests/common/SceneStage.h"

#include <string>
#include <vector>

namespace GTavTest
{

class RouteFixture : public GameRuleStage
{
protected:
    static constexpr int kLord = 4;
    static constexpr int kLordLevel = 5;

    void SetUp() override
    {
        GameRuleStage::SetUp();
        A(1).lord = kLord;
        U(kLord).status[2] = 2500;
        U(kLord).contract[1] = 3;
        // Unlike the rules, the scenes' tests tell a variable a scene left
        // alone by its unset value.
        for (int& v : drama.variables)
            v = RecordingDrama::kUnsetValue;
    }

    void Play(const char16_t* name, std::vector<int> choices = {})
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.choices.assign(choices.begin(), choices.end());
        PlayScene(*script, name);
    }

    int Count(const std::string& call) const { return CountOf(drama.calls, call); }

    // Pages shown by a speaker: texts set after its name plate.
    int PagesOf(const std::string& speaker) const { return PagesOfSpeaker(drama.calls, speaker); }
};

} // namespace GTavTest
