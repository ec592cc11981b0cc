/*
 * Lists every scene group of the scenario in one constant array of table accessors and exposes
 * that array in its fixed order. ScenarioSceneGroups answers a read-only view of it, and
 * InstallScenarioScenes passes that view to UseSceneGroups, so the registry receives the groups
 * exactly in the order written. Because the array is constexpr, it is constant-initialised and
 * complete before any dynamic initialiser runs. The library's creation entry can therefore install
 * it without depending on static initialisation order. Nothing here checks for an accessor listed
 * twice or a group left out; the list is passed as written.
 */
#include "scenario/SceneGroups.h"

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
#include "scenario/calls/TrainingScenes.h"
#include "scenario/endings/EndingsScenes.h"
#include "scenario/freetime/AdvancedRules.h"
#include "scenario/freetime/BattleNarration.h"
#include "scenario/freetime/CompatibilityReading.h"
#include "scenario/freetime/EndingChoiceScenes.h"
#include "scenario/freetime/Labyrinth.h"
#include "scenario/freetime/MaidLines.h"
#include "scenario/freetime/NightVisitations.h"
#include "scenario/freetime/Office.h"
#include "scenario/freetime/RegentTalkGreatVoyage.h"
#include "scenario/freetime/RuleStoryScenes.h"
#include "scenario/freetime/RulesTutorial.h"
#include "scenario/freetime/SideEvents.h"
#include "scenario/freetime/StrollFrame.h"
#include "scenario/freetime/SwordOath.h"
#include "scenario/freetime/TreasureReport.h"
#include "scenario/knights21/Knights21.h"
#include "scenario/knights24/Knight24Cast.h"
#include "scenario/lords/LordScenes.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "scenario/maincast/CourtRoutes.h"
#include "scenario/retainers28/RetainerCast.h"
#include "scenario/retainers34/MirrorDouble.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav
{

namespace
{

// Every scene group, by the accessor of its table: the one list a group is
// registered in (a new group appends its line at the end; see README.md).
constexpr SceneGroup kSceneGroups[] = {
    &FundingScenes,
    &AidScenes,
    &ContractScenes,
    &AssassinationScenes,
    &GiftScenes,
    &SecretSpiritKitchenScenes,
    &StablesInfirmaryQuartersScenes,
    &StorehouseTerraceTrainingScenes,
    &ThroneRoomScenes,
    &GardenDungeonScenes,
    &GateHallCourtyardScenes,
    &TreasureReportScenes,
    &NightVisitationScenes,
    &BattleNarrationScenes,
    &LabyrinthScenes,
    &RuleStoryScenes,
    &EndingChoiceScenes,
    &SwordOathScenes,
    &OfficeScenes,
    &MaidLineScenes,
    &RegentTalkGreatVoyageScenes,
    &RulesTutorialScenes,
    &AdvancedRulesScenes,
    &CompatibilityReadingScenes,
    &SideEventSingleScenes,
    &SideEventSeriesScenes,
    &SideEventSecondScenes,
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
    &Knight40FrontScenes,
    &Knight40EndingScenes,
    &Knight40AbsenceScenes,
    &Knight40ForestScenes,
    &Knight40SideScenes,
    &Knight39FrameScenes,
    &Knight39EndingScenes,
    &Knight39StoryScenes,
    &Knight39PairScenes,
    &Knight38FrameScenes,
    &Knight38EndingScenes,
    &Knight37HireScenes,
    &Knight37EndingScenes,
    &Knight37StoryScenes,
    &Knight37AudienceScenes,
    &Knight37TrainingScenes,
    &Knight38RevivalScenes,
    &Knight38PersonalScenes,
    &Knight38SummonScenes,
    &Knight38ApostleScenes,
    &Knight34HireScenes,
    &Knight34EndingScenes,
    &Knight34StoryScenes,
    &Knight34PairScenes,
    &Knight35HireScenes,
    &Knight35EndingScenes,
    &Knight35TaleScenes,
    &Knight35SearchScenes,
    &Knight35AudienceScenes,
    &Knight36FrameScenes,
    &Knight36ArrivalScenes,
    &Knight36AccountScenes,
    &Knight36SummonScenes,
    &Knight36TrainingScenes,
    &Lord4Scenes,
    &Knight28EarlyScenes,
    &FestivalLordScenes,
    &FestivalKnightScenes,
    &Knight21ContractScenes,
    &Knight21EverydayScenes,
    &Knight21ChapterScenes,
    &Knight21LoveChapterScenes,
    &Knight21ResolveScenes,
    &Knight21EndingScenes,
    &Knight22HireScenes,
    &Knight22SummonScenes,
    &Knight22EndingScenes,
    &Knight23HireScenes,
    &Knight23PastScenes,
    &Knight23PairScenes,
    &Knight23EndingScenes,
    &Knight22ChapterScenes4151,
    &Knight22CastleScenes4120,
    &Knight22AttackScenes4120,
    &Knight22ParadeScenes4120,
    &Knight22BloodFightScenes4153,
    &Knight22EndingScenes4170,
    &Knight23OpenheartedScenes,
    &Knight23InnScenes,
    &Knight23ReturnScenes,
    &Knight23ConfessionScenes,
    &Knight23PastChainScenes,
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
    &Knight24ContractScenes,
    &Knight24PaintingScenes,
    &Knight24GiftScenes,
    &Knight24FeelingsScenes,
    &Knight24EarlyScenes,
    &Knight24StoryScenes,
    &Knight24TrainingScenes,
    &Knight24EndingScenes,
    &Knight24EpilogueScenes,
    &Knight25SpiritScenes,
    &Knight25VisitScenes,
    &Knight26HireScenes,
    &Knight26HomelandScenes,
    &Knight26LostRoyalScenes,
    &Knight26EndingScenes,
    &Knight27HireScenes,
    &Knight27TrainingScenes,
    &Knight27SummonScenes,
    &Knight27SearchScenes,
    &Knight27VisitScenes,
    &Knight27EndingScenes,
    &Knight25SparringScenes,
    &Knight25ChronicleScenes,
    &Knight25PairScenes,
    &Knight25EndingScenes,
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
    &Lord10DateScenes,
    &Lord10SmugglerScenes,
    &Lord10EndingScenes,
    &Lord11Scenes,
    &Lord12Scenes,
    &DispatchRaidScenes,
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

} // namespace

// The span views the whole static array, so it stays valid for the life of the program. Its length
// follows the array's initialiser, so appending a group to the list needs no change here.
std::span<const SceneGroup> ScenarioSceneGroups()
{
    // The array converts to a span of its full extent; no element is copied.
    return kSceneGroups;
}

// Keeps no state of its own, so each call passes the same span again.
void InstallScenarioScenes()
{
    // Goes through ScenarioSceneGroups, so the installed groups and the ones any caller reads back
    // are the same view, in the same order.
    UseSceneGroups(ScenarioSceneGroups());
}

} // namespace GTav
