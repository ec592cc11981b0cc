/*
 * Gathers every group's scene table into one index, built once on first use. AllScenes and
 * FindMember both read that index. It keeps two orders of the same SceneDef pointers: registration
 * order for listing, and a (name, unit) sorted copy that FindMember binary-searches. FindScene is
 * the unit-0 case of FindMember.
 */
#include "scenario/kit/SceneRegistry.h"

#include "scenario/battle/BattleScenes.h"
#include "scenario/calls/AidScenes.h"
#include "scenario/calls/AssassinationScenes.h"
#include "scenario/calls/ContractScenes.h"
#include "scenario/calls/ConversationScenes.h"
#include "scenario/calls/ExplorationScenes.h"
#include "scenario/calls/FundingScenes.h"
#include "scenario/calls/GiftScenes.h"
#include "scenario/calls/LobbyingScenes.h"
#include "scenario/calls/LossScenes.h"
#include "scenario/calls/RiotScenes.h"
#include "scenario/calls/SummonScenes.h"
#include "scenario/calls/TerritoryScenes.h"
#include "scenario/endings/EndingsScenes.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "scenario/maincast/CourtRoutes.h"
#include "scenario/calls/TrainingScenes.h"
#include "scenario/freetime/FreeTimeScenes.h"
#include "scenario/freetime/RuleStoryScenes.h"
#include "scenario/freetime/EndingChoiceScenes.h"
#include "scenario/freetime/SwordOath.h"
#include "scenario/freetime/Office.h"
#include "scenario/freetime/MaidLines.h"
#include "scenario/freetime/RegentTalkGreatVoyage.h"
#include "scenario/lords/LordScenes.h"
#include "scenario/retainers28/RetainerCast.h"
#include "scenario/retainers34/MirrorDouble.h"
#include "scenario/retainers34/RetainerRoutes.h"
#include "scenario/knights24/Knight24Cast.h"
#include "scenario/knights21/Knights21.h"

#include <algorithm>
#include <vector>

namespace GTav
{

namespace
{

using SceneGroup = std::span<const SceneDef> (*)();

// Returns an empty span, so this first group adds no rows and shifts nothing in the registration
// order.
std::span<const SceneDef> NoScenes()
{
    return {};
}

// Each scene group adds the accessor of its table here.
constexpr SceneGroup kSceneGroups[] = {
    &NoScenes,
    &FundingScenes,
    &AidScenes,
    &ContractScenes,
    &AssassinationScenes,
    &GiftScenes,
    &FreeTimeScenes,
    &RuleStoryScenes,
    &EndingChoiceScenes,
    &SwordOathScenes,
    &OfficeScenes,
    &MaidLineScenes,
    &RegentTalkGreatVoyageScenes,
    &LossScenes,
    &SummonScenes,
    &TrainingScenes,
    &HeraldScenes,
    &MaidScenes,
    &BishopVisitScenes,
    &AssociationMysteryScenes,
    &BishopFinalScenes,
    &BishopEndingScenes,
    &BishopSideScenes,
    &ChancellorRouteScenes,
    &ChancellorRumourScenes,
    &ChancellorEndingScenes,
    &ChancellorShowdownScenes,
    &BlackNobleEndingScenes,
    &BlackNobleWeddingScenes,
    &BlackNobleDanceScenes,
    &BlackNobleDateScenes,
    &BlackNobleTalkScenes,
    &BlackNobleTaleScenes,
    &BlackNobleOutingScenes,
    &BlackNobleProposalScenes,
    &BlackNobleSwordScenes,
    &BlackNobleHomelandScenes,
    &BlackNobleTrialScenes,
    &BlackNobleFriendsScenes,
    &RegentScenes,
    &DeathScenes,
    &DamageReactions,
    &ExplorationScenes,
    &ConversationScenes,
    &PrologueScenes,
    &PrologueLateScenes,
    &OpeningExtraScenes,
    &LobbyingScenes,
    &TacticCutIns,
    &EndingSequenceScenes,
    &RiotScenes,
    &GameOverScenes,
    &TerritoryScenes,
    &DuelOpenings,
    &HeraldIntros,
    &MiracleCutIns,
    &SeatCrisisScenes,
    &VictoryLines,
    &ProxyIntros,
    &CivilWarConquestScenes,
    &GiftArrivalScenes,
    &ChallengeScenes,
    &EnemyCutIns,
    &FestivalScenes,
    &NativityScenes,
    &RetainerHireScenes,
    &MirrorDoubleScenes,
    &RetainerRouteScenes,
    &Lord4Scenes,
    &Knight28EarlyScenes,
    &FestivalLordScenes,
    &FestivalKnightScenes,
    &KnightStory21Scenes,
    &Lord5Scenes,
    &Knight28DateScenes,
    &Knight28ArrestScenes,
    &Lord6TradeScenes,
    &Knight28KillerScenes,
    &Lord6GhostScenes,
    &Knight28PairScenes,
    &Lord6EndingScenes,
    &Knight28BattleScenes,
    &Lord7Scenes,
    &Knight28EndingScenes,
    &Knight24HireScenes,
    &Knight25SpiritScenes,
    &Knight25VisitScenes,
    &Knight29LightScenes,
    &Lord8StoryScenes,
    &Knight29SpearScenes,
    &Lord8RequestScenes,
    &Lord8EndingScenes,
    &Knight29QuestScenes,
    &Knight29EndingScenes,
    &Lord9GiftScenes,
    &Knight30LifeSearchScenes,
    &Lord9RaidScenes,
    &Lord9EndingScenes,
    &Knight30VersatileScenes,
    &Knight30BeautyScenes,
    &Knight30BrothersScenes,
    &Knight30DoomedScenes,
    &Knight30EndingScenes,
    &Knight31DateScenes,
    &Knight31SummonScenes,
    &Knight31PairScenes,
    &Knight31EndingScenes,
    &Knight32SummonScenes,
    &Knight32GiftScenes,
    &Knight32TrainingScenes,
    &Knight32EndingScenes,
    &Knight33SummonScenes,
    &Knight33FamilyScenes,
    &Knight33OrderScenes,
    &Knight33EndingScenes,
};

// Holds pointers into the groups' own tables, not copies. Each group's span must therefore stay
// valid for the whole program, since the index lives in a function-local static.
struct Index
{
    std::vector<const SceneDef*> scenes; // group by group, as registered
    std::vector<const SceneDef*> byName; // sorted by (name, unit)
};

// Strict ordering on (name, unit), with a null name ordered as an empty string. For example,
// ("ReportTreasure", 0) comes before ("ReportTreasure", 1205), and any name that sorts lower comes
// first whatever its unit.
bool Before(const SceneDef* a, std::u16string_view name, int unit)
{
    std::u16string_view own(a->name ? a->name : u"");
    return own < name || (own == name && a->unit < unit);
}

const Index& GetIndex()
{
    // The lambda runs once, on the first call to AllScenes or FindMember. After that every call
    // returns the same built index, and C++ initializes such a static exactly once even across
    // threads.
    static const Index index = []
    {
        Index built;
        for (SceneGroup group : kSceneGroups)
            for (const SceneDef& scene : group())
                built.scenes.push_back(&scene);
        built.byName = built.scenes;
        // A stable sort keeps rows with an equal (name, unit) in registration order. The
        // lower_bound in FindMember then lands on the earliest registered of any duplicates, and
        // only that one can be found.
        std::stable_sort(built.byName.begin(), built.byName.end(),
            [](const SceneDef* a, const SceneDef* b) { return Before(a, b->name ? b->name : u"", b->unit); });
        return built;
    }();
    return index;
}

} // namespace

std::span<const SceneDef* const> AllScenes()
{
    return GetIndex().scenes;
}

const SceneDef* FindMember(std::u16string_view family, int unit)
{
    const std::vector<const SceneDef*>& byName = GetIndex().byName;
    // The searched value 0 is a dummy. The comparator ignores it and tests each row against the
    // captured family and unit, giving the first row not ordered before (family, unit).
    auto it = std::lower_bound(
        byName.begin(), byName.end(), 0, [&](const SceneDef* scene, int) { return Before(scene, family, unit); });
    if (it == byName.end())
        return nullptr;
    const SceneDef* scene = *it;
    // lower_bound only gives a position, so the name and unit are checked for an exact match. A
    // nearest neighbour such as the same family with another unit yields null.
    return std::u16string_view(scene->name ? scene->name : u"") == family && scene->unit == unit ? scene : nullptr;
}

const SceneDef* FindScene(std::u16string_view name)
{
    // A scene that belongs to no unit is looked up as member 0 of its name, so only a row with
    // unit 0 matches.
    return FindMember(name, 0);
}

} // namespace GTav
