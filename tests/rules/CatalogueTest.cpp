// The moment rule sets are registered under their moments, and every scene
// they can play is catalogued.
#include "script/registry/SceneCatalog.h"
#include "script/rules/RuleKit.h"
#include "script/rules/RuleRegistry.h"
#include "tests/script/RecordingDrama.h"

#include <gtest/gtest.h>

namespace GTavTest
{
namespace
{

// Each rule kind must map to a registered set whose name text equals the listed entry-point name.
TEST(MomentRules, RegisteredByMoment)
{
    struct Moment
    {
        GTav::RuleKind kind;
        const char* name;
    };
    const Moment moments[] = {
        { GTav::RuleKind::TurnStart, "RunTurnStartRules" },
        { GTav::RuleKind::TurnEnd, "RunTurnEndRules" },
        { GTav::RuleKind::Territory, "RunTerritoryReportRules" },
        { GTav::RuleKind::Exploration, "RunExplorationRules" },
        { GTav::RuleKind::Goods, "RunGoodsTriggeredEvents" },
    };
    for (const Moment& moment : moments)
    {
        const GTav::RuleSet* set = GTav::FindRuleSet(moment.kind);
        // ASSERT rather than EXPECT: a missing set ends this test before set->name is read through
        // a null pointer, and the streamed name tells which moment failed.
        ASSERT_NE(set, nullptr) << moment.name;
        EXPECT_EQ(RecordingDrama::Text(set->name), moment.name);
    }
}

TEST(MomentRules, EveryScenePlayedIsCatalogued)
{
    std::vector<GTav::SceneRef> scenes = GTav::RuleTables::MomentRuleScenes();
    // The floor of 300 keeps an empty or cut-short scene list from passing the loop without
    // checking anything.
    EXPECT_GT(scenes.size(), 300u);
    for (const GTav::SceneRef& scene : scenes)
    {
        ASSERT_NE(scene.name, nullptr);
        std::string name = RecordingDrama::Text(scene.name);
        // A unit below zero is checked by family lookup on the name alone; zero or above needs the
        // name and unit together to be a known scene.
        if (scene.unit < 0)
            EXPECT_NE(GTav::FindFamily(scene.name), nullptr) << name;
        else
            EXPECT_TRUE(GTav::IsKnownScene(scene.name, scene.unit)) << name << " " << scene.unit;
    }
}

} // namespace
} // namespace GTavTest
