/*
 * Lists the moment rule sets once and gathers every scene they can play: the scenes of their
 * sections' blocks, and the scenes each table source plays in its own code.
 */
#include "script/rules/RuleKit.h"
#include "script/rules/tables/MomentRules.h"

namespace GTav::RuleTables
{

std::vector<SceneRef> MomentRuleScenes()
{
    std::vector<SceneRef> scenes;
    for (const RuleSet& set : MomentRuleSets())
        for (const RuleSection& section : set.sections)
            for (const RuleBlock& block : section.blocks)
                scenes.insert(scenes.end(), block.scenes.begin(), block.scenes.end());
    AddAutoStoryScenes(scenes);
    AddTurnStartScenes(scenes);
    AddTurnEndScenes(scenes);
    AddTerritoryScenes(scenes);
    AddExplorationScenes(scenes);
    AddGoodsScenes(scenes);
    return scenes;
}

std::span<const RuleSet> MomentRuleSets()
{
    // Built on the first call; the sets stay in this order: turn start, turn end, territory,
    // exploration, goods.
    static const RuleSet sets[] = {
        TurnStartRuleSet(),
        TurnEndRuleSet(),
        TerritoryRuleSet(),
        ExplorationRuleSet(),
        GoodsRuleSet(),
    };
    return sets;
}

} // namespace GTav::RuleTables
