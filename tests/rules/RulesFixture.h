// A game for the moment rules: the common rule stage over the engine's data
// object in a running game, with the areas named 領地A, 領地B, ... and the
// princess holding area 1 with room for retainers (lord level 5).
//
// The scenes are recorded in the drama's log as "Play(Name)" or
// "Play(Family#id)", in order with the drama calls; a scene may be given
// what it reports back (trace entries 10 to 13) and an action of its own
// (ending the game, say). Every played scene is also checked against the
// scene catalogue.
#pragma once

#include "script/rules/tables/TableVars.h"
#include "tests/common/RuleStage.h"

#include <array>
#include <string>
#include <vector>

namespace GTavTest
{

namespace RT = GTav::RuleTables;

// What a played scene reports back in trace entries 10 to 13 (-1: leaves
// the entry as it is).
using Report = std::array<int, 4>;

class RulesFixture : public GameRuleStage
{
protected:
    void SetUp() override
    {
        GameRuleStage::SetUp();
        for (int i = 0; i < GTav::kAreaCount; ++i)
            Name(A(i).name, u"領地" + std::u16string(1, static_cast<char16_t>(u'A' + i)));
        Name(U(1).name, u"リュシエンヌ");
        Name(U(21).name, u"ユーグ");
        Name(U(26).name, u"ノエル");
        A(1).lord = 1;
        U(1).status[2] = 2500;
    }

    void TearDown() override
    {
        EXPECT_TRUE(services.uncatalogued.empty())
            << "played scenes outside the catalogue: " << services.uncatalogued.size();
        GameRuleStage::TearDown();
    }

    // The caption name of an area, as the fixture names them.
    static std::string AreaName(int area) { return "領地" + std::string(1, static_cast<char>('A' + area)); }

    // What a scene reports back when it plays.
    void Answers(const std::string& scene, const Report& report)
    {
        auto given = [](int answer) { return answer >= 0 ? answer : kLeaveEntry; };
        services.answers[scene] = { given(report[0]), given(report[1]), given(report[2]), given(report[3]) };
    }
    void Choice(const std::string& scene, int choice) { Answers(scene, { choice, -1, -1, -1 }); }
};

using Scenes = std::vector<std::string>;
using Calls = std::vector<std::string>;

} // namespace GTavTest
