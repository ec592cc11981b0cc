// Numbers the script frame shares with the scenes and rules: call kinds,
// scenario variables and flags by name, unit values, unit and area bounds.
// The one catalogue of game variables: scenes and rule tables take their
// names from here and declare none of their own.
#pragma once

#include <compare>
#include <type_traits>

namespace GTav
{

// How many variables and flags the game keeps (the name tables hold one
// name for each).
inline constexpr int kVariableCount = 842;
// Together with kVariableCount these bound every id below: variables take 0 to 841 and flags 0 to
// 440, and the bound is checked when a constant is compiled. VarManagementDelegated (841) and
// SeenScr0000BlackNobleCrowned (440) are the highest numbers in use, and a constant of 842 or 441
// does not compile. The seen flags take their range from kFlagCount too, because their numbers
// belong to the same flag store as the plain flags.
inline constexpr int kFlagCount = 441;

// A kind of numbered store the scenes and rules name: a scenario variable, a
// flag, a work register, an answer word of EventTrace. Each kind is a type of
// its own, made from a number only by writing its type, so neither a bare
// number nor an id of another kind compiles where one is expected. A number
// outside the store does not compile in a constant (a table or the
// catalogue). Nor does an id become a number by itself: where a value is
// asked for (SetVar's value, an affinity, a unit), an id does not compile.
// Only Index() crosses into the engine's int indices: script/GameStore.h for
// variables and flags, the script object's WorkAt/TraceAt for its registers,
// and the kit's packed steps.
inline void IdOutsideItsStore() { } // not constexpr: a constant id out of range does not compile

// Kind only tells the id types apart. The using lines below name it with an elaborated struct that
// is never defined, and that is enough because Id never holds or uses a value of it. Count is the
// size of the store, so the legal numbers are 0 to Count - 1: 0 to 841 for variables, 0 to 440 for
// flags, 0 to 255 for work registers and 0 to 14 for trace entries. The last two counts match
// CGTavScr's kWorkCount and kTraceCount.
template <class Kind, int Count> struct Id
{
    // Explicit, so an int never becomes an id by assignment or as an argument. Code has to write
    // VarId(105) or VarId { 105 } to get one.
    constexpr explicit Id(int n)
        : number(n)
    {
        // The check runs only while the compiler evaluates a constant. There, a number below 0 or
        // at or above Count reaches IdOutsideItsStore, which is not constexpr, so the constant is
        // ill-formed: VarId { 842 } and TraceId { 15 } do not compile. An id built at run time
        // from a computed number is not checked here and keeps whatever number it was given.
        if (std::is_constant_evaluated() && (n < 0 || n >= Count))
            IdOutsideItsStore();
    }
    // The one way back to the engine's int index. It hands back the stored number unchanged, so
    // VarGameOver.Index() is 105.
    constexpr int Index() const { return number; }
    // A defaulted three-way comparison of the single member, which also gives a defaulted ==. Both
    // sides must be the same Id instantiation, so a VarId never compares with a FlagId, even when
    // the two numbers are equal.
    friend constexpr auto operator<=>(Id, Id) = default;

    int number; // public so that an id can be a template argument
};

using VarId = Id<struct VariableKind, kVariableCount>;
using FlagId = Id<struct FlagKind, kFlagCount>;
using WorkId = Id<struct WorkRegisterKind, 256>;
using TraceId = Id<struct TraceEntryKind, 15>;

// The entry `offset` places after `entry` (SceneChoice2 is kSceneChoice + 1).
constexpr TraceId operator+(TraceId entry, int offset)
{
    // The sum becomes a TraceId again, so in a constant expression it is range checked like any
    // other TraceId. kSceneChoice + 3 is entry 13 (SceneChoice4), the last one below 15. An offset
    // that reaches 15 or goes below 0 does not compile there, but a sum worked out at run time is
    // not checked.
    return TraceId(entry.Index() + offset);
}

// A scene's seen flag: a flag of the engine's, numbered among the others
// (a save keeps it under its number), but a kind of its own, named among the
// seen flags at the end of this file (Seen<Scene>). Only a scene's own
// opening or Kit::MarkSceneSeen marks one; the flag steps and calls
// (SetFlag, WriteFlag, IfFlag, ReadFlag) take a FlagId and refuse it, so no
// code writes a scene's seen flag by hand. Nor does one turn into a plain
// flag: it hands its number to no one but the kit, which marks it through
// the engine's MarkSeen (KitRaw::SeenFlagAccess).
namespace KitRaw
{
// Declared ahead so that SeenFlagId can name it as a friend before the struct is defined below.
// That definition is the only code given the private number.
struct SeenFlagAccess;
} // namespace KitRaw

// Holds a number from the same range as FlagId, but as a class of its own with no Index(), no
// conversion and no ordering. Its number can only be read through KitRaw::SeenFlagAccess.
class SeenFlagId
{
public:
    constexpr explicit SeenFlagId(int n)
        : _number(n)
    {
        // The same compile-time rule as Id, measured against kFlagCount: SeenFlagId { 441 } in a
        // constant does not compile, while 0 to 440 do.
        if (std::is_constant_evaluated() && (n < 0 || n >= kFlagCount))
            IdOutsideItsStore();
    }
    // Only equality is defaulted. With no <=> and no <, seen flags cannot be sorted or compared by
    // size, only matched against each other.
    friend constexpr bool operator==(SeenFlagId, SeenFlagId) = default;

private:
    // The class's only friend. It offers no accessor of its own, so every read of the number goes
    // through SeenFlagAccess::Number.
    friend struct KitRaw::SeenFlagAccess;
    int _number;
};

namespace KitRaw
{
// The engine's number behind a seen flag, for the kit's mark step and the
// engine's MarkSeen (and the tests that read the engine's flags). Scenario
// code never names KitRaw (tests/style/include_direction.sh), so no flag
// step or call is handed a seen flag as a plain one.
struct SeenFlagAccess
{
    // constexpr, so it can also give the number inside a constant expression:
    // Number(SeenUnit45Joins) is 422.
    static constexpr int Number(SeenFlagId seen) { return seen._number; }
};
} // namespace KitRaw

// CharaCallKind: the kind of engine call the script is handling.
enum CallKindId : int
{
    // Unscoped, with int as its base type, so a value turns into an int without a cast;
    // CGTavScr::StartAreaTurn assigns CallNoSubject straight into the int32 CallKind field. The
    // unit and command kinds run from 3 to 26, and no kind has the value 22.
    CallNoSubject = 3,
    CallTurnHead = 4,
    CallPersonStart = 5,
    CallPersonEvent = 6,
    CallStandby = 7,
    CallTraining = 8,
    CallConversation = 9,
    CallLobbying = 10,
    CallExploration = 11,
    CallSummon = 12,
    CallLabyrinth = 13,
    CallAssassination = 14,
    CallGift = 15,
    CallDuel = 16,
    CallChallenge = 17,
    CallSuppression = 18,
    CallContract = 19,
    CallFunding = 20,
    CallAidRequest = 21,
    CallOverwork = 23,
    CallAssassinated = 24,
    CallDisgrace = 25,
    CallDeath = 26,
    // Every territory kind is 100 or more and every other kind is below 27. No kind has the value
    // 101.
    CallTerritorySupport = 100,
    CallTerritoryRiot = 102,
    CallTerritoryBankruptcy = 103,
    CallTerritoryRevolution = 104,
    CallTerritoryAnnexed = 105,
};

// EventResult values.
inline constexpr int kEventNone = 0;
// These are the values of CGTavScr::EventResult. ClearRecord zeroes it, which is kEventNone, and
// StartAreaTurn puts kEventNone back at each area turn unless VarGameOver is 1.
inline constexpr int kEventFired = 1;
inline constexpr int kEventHandled = 2;
inline constexpr int kEventNoScene = 9;

// Scenario variables (per game, in every slot save).
inline constexpr VarId VarGameOver { 105 };
inline constexpr VarId GAMEMODE { 690 };
inline constexpr VarId VarUniform26 { 740 };
inline constexpr VarId VarDebugTrace { 747 };
// The three highest numbers, 839 to 841, are the top of the store (kVariableCount 842). CGTavScr's
// IsFinanceManual and IsManagementManual answer 1 only while their variable is 0, and
// IsLabyrinthOpen answers 1 for any nonzero VarLabyrinthOpen. For example, VarFinanceDelegated 2
// makes finance count as delegated.
inline constexpr VarId VarFinanceDelegated { 839 };
inline constexpr VarId VarLabyrinthOpen { 840 };
inline constexpr VarId VarManagementDelegated { 841 };

// The castle stroll: each room's state, and the answers its scenes keep.
inline constexpr VarId VarCourtyardEvent { 750 };
// The stroll's rooms take 750 to 767, except that 756 is VarBishopVoteForced, while the terrace
// sits at 745 and the training ground at 766. A new room variable therefore cannot take the next
// number in this list on trust.
inline constexpr VarId VarMountChoice { 751 };
inline constexpr VarId VarStorehouseEvent { 752 };
inline constexpr VarId VarInfirmaryEvent { 753 };
inline constexpr VarId VarKitchenEvent { 754 };
inline constexpr VarId VarStablesEvent { 755 };
inline constexpr VarId VarDungeonEvent { 757 };
inline constexpr VarId VarCastleGateEvent { 758 };
inline constexpr VarId VarQuartersEvent { 759 };
inline constexpr VarId VarQuartersEvent2 { 760 };
inline constexpr VarId VarGardenEvent { 761 };
inline constexpr VarId VarThroneRoomEvent { 762 };
inline constexpr VarId VarSecretRoom { 763 };
inline constexpr VarId VarSecretRoomFound { 764 };
inline constexpr VarId VarSocialHallEvent { 765 };
inline constexpr VarId VarSpiritRoomEvent { 767 };
inline constexpr VarId VarTerraceEvent { 745 };
inline constexpr VarId VarTrainingGroundEvent { 766 };
inline constexpr VarId VarPrinceHorse { 591 };
inline constexpr VarId VarLabyrinthProgress { 104 }; // the labyrinth: which room of which floor plays next

// Variables of the turn head, the end of turn and its ending tests.
inline constexpr VarId VarSuspiciousMedicine2 { 73 };
// A game variable, not the CGTavScr record field of the same name. ClearRecord zeroes that field
// but leaves this variable alone, and the same holds for VarManagementDelegatedTurns at 94.
inline constexpr VarId VarFinanceDelegatedMonths { 88 };
inline constexpr VarId VarExitCount { 93 };
inline constexpr VarId VarManagementDelegatedTurns { 94 };
inline constexpr VarId VarLordsAssassinated { 99 };
inline constexpr VarId VarLord4DuelAccepted { 310 };
inline constexpr VarId VarBishopVisit { 495 };
inline constexpr VarId VarWarDeclared { 519 };
inline constexpr VarId VarLordsAnnihilated { 671 };
inline constexpr VarId VarDemonWarrior { 675 };
inline constexpr VarId VarBlackNobleJoins { 685 };
inline constexpr VarId VarBlackNobleAppears { 770 };

// Variables of the ending-partner choice and the goods catalogue.
inline constexpr VarId VarStoryActive24 { 12 };
inline constexpr VarId VarPair23And21 { 54 };
inline constexpr VarId VarPair23And39 { 55 };
inline constexpr VarId VarPair4And14 { 70 };
inline constexpr VarId VarExit5 { 112 };
inline constexpr VarId VarExit3 { 123 };
inline constexpr VarId VarPair25And3Part2 { 199 };
inline constexpr VarId VarPair24And13Part3 { 225 };
inline constexpr VarId VarPair36And25Part3 { 266 };
inline constexpr VarId VarPair22And28 { 375 };
inline constexpr VarId VarMidwayEnding30 { 381 };
inline constexpr VarId VarBride8 { 402 };
inline constexpr VarId VarPair34And39Part3 { 467 };
inline constexpr VarId VarPair28And33 { 580 };
inline constexpr VarId VarPair25And26 { 608 };
inline constexpr VarId VarCastleDecisiveBattle { 683 };
inline constexpr VarId VarPairEnding26And13 { 741 };

// Route variables of the characters with personal rules: 0 not begun, 1
// open, 2 closed (the character's own rules stop), 3 ending lead-in reached.
inline constexpr int kRouteNotBegun = 0;
// Plain ints, not ids. They are values to store in a route variable, and the Id rules keep a VarId
// from being passed where such a value is expected.
inline constexpr int kRouteOpen = 1;
inline constexpr int kRouteClosed = 2;
inline constexpr int kRouteLeadIn = 3;
// The 33 route variables take 705 to 737 with no gap, one each, in an order that does not follow
// the unit numbers: unit 21 is 705 and unit 7 is 737. VarRouteConsul at 736 is part of the same
// run.
inline constexpr VarId VarRoute21 { 705 };
inline constexpr VarId VarRoute10 { 706 };
inline constexpr VarId VarRoute26 { 707 };
inline constexpr VarId VarRoute40 { 708 };
inline constexpr VarId VarRoute13 { 709 };
inline constexpr VarId VarRoute11 { 710 };
inline constexpr VarId VarRoute25 { 711 };
inline constexpr VarId VarRoute24 { 712 };
inline constexpr VarId VarRoute9 { 713 };
inline constexpr VarId VarRoute28 { 714 };
inline constexpr VarId VarRoute36 { 715 };
inline constexpr VarId VarRoute5 { 716 };
inline constexpr VarId VarRoute31 { 717 };
inline constexpr VarId VarRoute37 { 718 };
inline constexpr VarId VarRoute29 { 719 };
inline constexpr VarId VarRoute4 { 720 };
inline constexpr VarId VarRoute38 { 721 };
inline constexpr VarId VarRoute2 { 722 };
inline constexpr VarId VarRoute22 { 723 };
inline constexpr VarId VarRoute32 { 724 };
inline constexpr VarId VarRoute12 { 725 };
inline constexpr VarId VarRoute35 { 726 };
inline constexpr VarId VarRoute33 { 727 };
inline constexpr VarId VarRoute3 { 728 };
inline constexpr VarId VarRoute30 { 729 };
inline constexpr VarId VarRoute39 { 730 };
inline constexpr VarId VarRoute8 { 731 };
inline constexpr VarId VarRoute34 { 732 };
inline constexpr VarId VarRoute6 { 733 };
inline constexpr VarId VarRoute23 { 734 };
inline constexpr VarId VarRoute27 { 735 };
inline constexpr VarId VarRouteConsul { 736 };
inline constexpr VarId VarRoute7 { 737 };

// Variables the main cast's story scenes write themselves.
inline constexpr VarId VarEndingSelectable { 106 };
inline constexpr VarId VarExit2 { 122 };
inline constexpr VarId VarBishopVoteForced { 756 };
inline constexpr VarId VarEndingItem { 768 };
inline constexpr VarId VarDateTopics3 { 102 }; // bits: the topics of unit 3's dates already talked about
inline constexpr VarId VarSecrets3 { 748 }; // how many of unit 3's secrets the princess has learnt on their outings
inline constexpr VarId VarSearchScenes3 { 806 }; // the holy sword search scenes of unit 3's route seen so far

// Variables the moment rules (turn start and end, territory reports,
// exploration, goods) and the scenes of the same stories read and write.
// The knights' automatic stories: stage, state (0 none, 1 running, 2
// ended) and retry variables.
inline constexpr VarId VarStoryStage21 { 0 };
// Variable 0 is a legal VarId. The story stages take 0 to 6, and the active and retry variables
// take 7 to 21, except 12, which is VarStoryActive24 in the ending-partner list.
inline constexpr VarId VarStoryStage26 { 1 };
inline constexpr VarId VarStoryStage25 { 2 };
inline constexpr VarId VarStoryStage24 { 3 };
inline constexpr VarId VarStoryStage22 { 4 };
inline constexpr VarId VarStoryStage23 { 5 };
inline constexpr VarId VarStoryStage27 { 6 };
inline constexpr VarId VarStoryActive21 { 7 };
inline constexpr VarId VarStoryRetry21 { 8 };
inline constexpr VarId VarStoryActive26 { 9 };
inline constexpr VarId VarStoryActive25 { 10 };
inline constexpr VarId VarStoryRetry25 { 11 };
inline constexpr VarId VarStoryActive22 { 14 };
// Knights 22 and 23 keep two retry variables each (A and B), and knights 21, 25 and 27 keep one
// each. The lists here show no retry variable for 26 or 24.
inline constexpr VarId VarStoryRetry22A { 15 };
inline constexpr VarId VarStoryRetry22B { 16 };
inline constexpr VarId VarStoryActive23 { 17 };
inline constexpr VarId VarStoryRetry23A { 18 };
inline constexpr VarId VarStoryRetry23B { 19 };
inline constexpr VarId VarStoryActive27 { 20 };
inline constexpr VarId VarStoryRetry27 { 21 };

// Chapter counters and other counters.
inline constexpr VarId VarProgress21 { 22 };
// The counters fill 22 to 101 with gaps that other lists here use, such as VarDateCount 45,
// VarGhostLord 60 and VarRumourCount 64. This list alone does not show which numbers are free.
inline constexpr VarId VarProgress10 { 23 };
inline constexpr VarId VarProgress26 { 24 };
inline constexpr VarId VarMissing40 { 25 };
inline constexpr VarId VarSearchParty40 { 26 };
inline constexpr VarId VarDispatch40 { 27 };
inline constexpr VarId VarConfidence40 { 28 };
inline constexpr VarId VarProgress25 { 31 };
inline constexpr VarId VarState28 { 33 };
inline constexpr VarId VarProgress28 { 34 };
inline constexpr VarId VarProgress22 { 41 };
inline constexpr VarId VarWeaponSearch3 { 46 };
inline constexpr VarId VarProgress3 { 47 };
inline constexpr VarId VarProgress39 { 49 };
inline constexpr VarId VarDispatch6 { 52 };
inline constexpr VarId VarTerritoryEvent6 { 53 };
inline constexpr VarId VarAssociationMystery3Choice { 62 };
inline constexpr VarId VarAssociationMystery4Count { 63 };
inline constexpr VarId VarGrandfatherClock { 65 };
inline constexpr VarId VarSmugglingRing { 68 };
inline constexpr VarId VarSmugglingRingInfiltrator { 69 };
inline constexpr VarId VarBanditRaid { 71 };
inline constexpr VarId VarAfterMysteriousOne { 72 };
inline constexpr VarId VarFlameWolfRaid { 75 };
inline constexpr VarId VarPrincessAndMe { 76 };
inline constexpr VarId VarPrincessLandUprising { 82 };
inline constexpr VarId VarAfterQuickening { 85 };
inline constexpr VarId VarBarbarianRaid { 86 };
inline constexpr VarId VarSageSearch { 89 };
inline constexpr VarId VarGreatBarbarianRaid { 92 };
inline constexpr VarId VarOldFlame4Count { 96 };
inline constexpr VarId VarMonsterRaid { 100 };
inline constexpr VarId VarMonsterRaidCount { 101 };

// One-time events (0 before the event) and the variables that prepare
// them (1 once a character's own rules have led up to the event).
inline constexpr VarId VarResolve21 { 146 };
inline constexpr VarId VarHired21 { 153 };
inline constexpr VarId VarTomeA { 161 };
inline constexpr VarId VarKnight26AndBishop { 162 };
inline constexpr VarId VarConspiracy26Part5 { 167 };
// In this list each Ready variable is the number right after its event: 167 and 168 here,
// VarFinal13 189 and 190, VarValleyOfDeath 564 and 565, VarCastleDecisiveBattle 683 and 684.
// Nothing works one out from the other, though; each is named on its own.
inline constexpr VarId VarConspiracy26Part5Ready { 168 };
inline constexpr VarId VarMainStory40Part1 { 178 };
inline constexpr VarId VarMainStory40Part2 { 179 };
inline constexpr VarId VarMainStory40Part3 { 180 };
inline constexpr VarId VarMainStory40Part4 { 181 };
inline constexpr VarId VarArrival40 { 184 };
inline constexpr VarId VarHired40 { 188 };
inline constexpr VarId VarFinal13 { 189 };
inline constexpr VarId VarFinal13Ready { 190 };
inline constexpr VarId VarTomeB { 192 };
inline constexpr VarId VarPair25And3Part2Ready { 200 };
inline constexpr VarId VarArrest28 { 247 };
inline constexpr VarId VarArrest28B { 248 };
inline constexpr VarId VarGlassSoul3 { 252 };
inline constexpr VarId VarStrangerArrives { 255 };
inline constexpr VarId VarDispatchToArea6 { 301 };
inline constexpr VarId VarTomeC { 309 };
inline constexpr VarId VarNoblesseOblige { 339 };
inline constexpr VarId VarDarkDance { 340 };
inline constexpr VarId VarBlessingA { 362 };
inline constexpr VarId VarBlessingB { 376 };
inline constexpr VarId VarResolve39 { 382 };
inline constexpr VarId VarResolve39Ready { 383 };
inline constexpr VarId VarDetermination39 { 385 };
inline constexpr VarId VarDetermination39Ready { 386 };
inline constexpr VarId VarFinal8 { 401 };
inline constexpr VarId VarAssassination23 { 418 };
inline constexpr VarId VarEvent422 { 422 };
inline constexpr VarId VarWayOfSorrowsSword { 452 };
inline constexpr VarId VarUncleAndNephews1 { 463 };
inline constexpr VarId VarGracefulCruelty { 469 };
inline constexpr VarId VarFarSeer { 474 };
inline constexpr VarId VarAssociationMystery3 { 478 };
inline constexpr VarId VarAssociationMystery4 { 479 };
inline constexpr VarId VarAssociationKnight { 481 };
inline constexpr VarId VarBishopAndPrincess1 { 490 };
inline constexpr VarId VarBishopAndPrincess2 { 491 };
inline constexpr VarId VarBishopAndPrincess3 { 492 };
inline constexpr VarId VarBishopAndPrincess4 { 493 };
inline constexpr VarId VarConsulAndPrincessKnight { 499 };
inline constexpr VarId VarRedOfTheEarth { 509 };
inline constexpr VarId VarLikeAChild { 517 };
inline constexpr VarId VarChildsPlay { 518 };
inline constexpr VarId VarChancellorAgain { 522 };
inline constexpr VarId VarChancellorAgainReady { 523 };
inline constexpr VarId VarChancellorFinal { 526 };
inline constexpr VarId VarSpyReport { 528 };
inline constexpr VarId VarSmugglingRingKnight { 529 };
inline constexpr VarId VarMysteriousOne { 532 };
inline constexpr VarId VarEternalReed { 535 };
inline constexpr VarId VarLoveAndOtherDemons { 538 };
inline constexpr VarId VarValleyOfDeath { 564 };
inline constexpr VarId VarValleyOfDeathReady { 565 };
inline constexpr VarId VarDeepHandMirror { 569 };
inline constexpr VarId VarStrangersFall { 574 };
inline constexpr VarId VarPrincessAbduction { 589 };
inline constexpr VarId VarPrincessAbductionReady { 590 };
inline constexpr VarId VarPlagueOutbreak { 598 };
// The five eyewitness variables take 599 to 603 in order. The seen flags of their scenes,
// SeenScr68xxEyewitness1 to 5, take 290 to 294 in the flag store, which is separate from the
// variable store.
inline constexpr VarId VarEyewitness1 { 599 };
inline constexpr VarId VarEyewitness2 { 600 };
inline constexpr VarId VarEyewitness3 { 601 };
inline constexpr VarId VarEyewitness4 { 602 };
inline constexpr VarId VarEyewitness5 { 603 };
inline constexpr VarId VarReportOnDestruction { 609 };
inline constexpr VarId VarFourthKeyQuest { 614 };
inline constexpr VarId VarFourthKeyQuestReady { 615 };
inline constexpr VarId VarBeautyKnight3 { 619 };
inline constexpr VarId VarBeautyKnight3Ready { 620 };
inline constexpr VarId VarFruitOfBeauty { 621 };
// The numbers run C, A, B (622 to 624), not in letter order, so site A is 623 and not 622. Code
// must use the names rather than count up from the first number.
inline constexpr VarId VarHolySwordSiteC { 622 };
inline constexpr VarId VarHolySwordSiteA { 623 };
inline constexpr VarId VarHolySwordSiteB { 624 };
inline constexpr VarId VarNativity { 625 };
inline constexpr VarId VarNativityPrep { 626 };
inline constexpr VarId VarQuickening { 628 };
inline constexpr VarId VarMeadowDew { 632 };
inline constexpr VarId VarDoomedKnight2 { 634 };
inline constexpr VarId VarDoomedKnight3 { 635 };
inline constexpr VarId VarAssessmentUpItem { 645 };
inline constexpr VarId VarAssessmentDownItem { 646 };
inline constexpr VarId VarWordsOfVow { 647 };
inline constexpr VarId VarRingGift { 651 };
inline constexpr VarId VarOldFlame4 { 661 };
inline constexpr VarId VarOldFlame5 { 662 };
inline constexpr VarId VarGoldenFuture { 668 };
inline constexpr VarId VarUnderTheSun { 670 };
inline constexpr VarId VarCastleDeathStruggle { 681 };
inline constexpr VarId VarCastleDeathStruggleReady { 682 };
inline constexpr VarId VarCastleDecisiveBattleReady { 684 };
inline constexpr VarId VarBlackNobleRevival { 686 };
inline constexpr VarId VarSubjugationOrder { 687 };
inline constexpr VarId VarSubjugationOrderReady { 688 };
inline constexpr VarId VarCouturier { 689 };

// Variables of the characters' own rules and stories.
inline constexpr VarId VarDateCount { 45 };
inline constexpr VarId VarGhostLord { 60 };
inline constexpr VarId VarRumourCount { 64 };
inline constexpr VarId VarAftermath { 74 };
inline constexpr VarId VarPrincessAndHero { 77 };
inline constexpr VarId VarPrincessAndGeneral { 78 };
inline constexpr VarId VarPrincessAndOldMan { 79 };
inline constexpr VarId VarPrincessAndGentleman { 80 };
inline constexpr VarId VarPrincessAndSage { 81 };
inline constexpr VarId VarSpiralCount { 87 };
inline constexpr VarId VarExit28 { 111 };
inline constexpr VarId VarExit29 { 113 };
inline constexpr VarId VarDateArmed { 154 };
inline constexpr VarId VarDate1 { 155 };
inline constexpr VarId VarDate2 { 156 };
inline constexpr VarId VarDate3 { 157 };
inline constexpr VarId VarInvitation { 158 };
inline constexpr VarId VarSearched35 { 345 };
inline constexpr VarId VarBecomeFriends { 365 };
inline constexpr VarId VarRumoursDone { 497 };
inline constexpr VarId VarDistortionOutcome { 559 };
inline constexpr VarId VarAftermathDone { 562 };
inline constexpr VarId VarFishGiven { 563 };
// The lords' stories: the ways out of their halls, the forced votes, the marks
// of their ending lead-ins and of lords 11 and 12 cleared, lord 4's aid requests.
inline constexpr VarId VarExit9 { 110 };
inline constexpr VarId VarExit12 { 116 };
inline constexpr VarId VarExit8 { 119 };
// Lords 10, 9 and 8 have their forced votes at 739, 743 and 749, placed among the route, stroll
// and debug variables rather than side by side.
inline constexpr VarId VarForcedVote10 { 739 };
inline constexpr VarId VarForcedVote9 { 743 };
inline constexpr VarId VarForcedVote8 { 749 };
inline constexpr VarId VarClearLord11 { 779 };
// The lords' ending lead-ins are scattered as well: 782 for lord 9, 787 for 5, 799 for 4 and 816
// for 7, with lord 12's mark at 801 and VarClearLord11 at 779.
inline constexpr VarId VarEndingLeadIn9 { 782 };
inline constexpr VarId VarEndingLeadIn5 { 787 };
inline constexpr VarId VarEndingLeadIn4 { 799 };
inline constexpr VarId VarLord12Cleared { 801 };
inline constexpr VarId VarEndingLeadIn7 { 816 };
inline constexpr VarId VarAidRequest4 { 836 }; // 1 or 2: the aid request lord 4 accepted

// Variables the scenes of the knights read and write.
inline constexpr VarId VarExit22 { 115 };
inline constexpr VarId VarExit39 { 118 };
inline constexpr VarId VarExit40 { 108 };
inline constexpr VarId VarExit23 { 121 };
inline constexpr VarId VarOldFlame7 { 664 };
inline constexpr VarId VarArrow { 744 };
inline constexpr VarId VarBloodFight28 { 786 };
// VarMidGameHire (817) and VarSwordHolder (838) sit just below the three highest variables, 839 to
// 841.
inline constexpr VarId VarMidGameHire { 817 };
inline constexpr VarId VarSwordHolder { 838 };
// Knight 24: his painting lessons taken up again (1); the question about his painting the princess chose (1 to 3).
inline constexpr VarId VarPaintingResumed24 { 742 };
inline constexpr VarId VarQuestionChoice24 { 781 };

// Variables of the summons.
inline constexpr VarId VarSummonBlocked21 { 738 }; // 1: unit 21 cannot come
inline constexpr VarId VarSummonGuise22 { 746 }; // 1: unit 22 comes in its other guise

// A unit's life (UnitRecord::life).
inline constexpr int kLifeOutOfPlay = 0;
// kLifeAlive is what HireIntoHomeArea writes before it asks the area's retainer list to take the
// knight.
inline constexpr int kLifeAlive = 1;
inline constexpr int kLifeDead = 2;

// A unit's contract term (UnitRecord::contractTerm), besides a count of turns.
inline constexpr int kContractHeadOrLord = -1;
inline constexpr int kContractFree = 0;
// HireIntoHomeArea gives every knight it hires this term, together with the lord's contract grade
// for area 1.
inline constexpr int kContractForLife = 9999; // sworn for life

// Flags (kept across games in the global save).
inline constexpr FlagId FlagTerraceScene { 20 };
// The flags are listed by theme, not by number (20, 49, 27, 11 ...). A new flag must take a number
// that no FlagId and no SeenFlagId here uses, because both kinds share the engine's flag numbers,
// and two names on one number would read and write the same flag.
inline constexpr FlagId FlagChancellorKingEnding { 49 };
inline constexpr FlagId FlagBlackNobleCleared { 27 };
inline constexpr FlagId FlagKnight28Cleared { 11 }; // set by knight 28's ending
inline constexpr FlagId FlagKnight30Cleared { 28 }; // set by knight 30's ending
inline constexpr FlagId FlagMaidensPrayer { 42 };
// A plain flag, numbered apart from the seen flag of the opening scene, SeenScr0000Opening (128).
// The flag steps can write this one but not that one.
inline constexpr FlagId FlagOpeningSeen { 62 };
// 425 to 428 follow right after unit 45's seen flags at 422 to 424, which are listed at the end of
// the file.
inline constexpr FlagId FlagSkipOpening { 425 };
inline constexpr FlagId FlagOpeningChoiceA { 426 };
inline constexpr FlagId FlagOpeningChoiceB { 427 };
inline constexpr FlagId FlagOpeningChoiceC { 428 };
// The bankruptcy endings seen (A, B).
inline constexpr FlagId FlagBankruptcyEndingA { 55 };
// These are plain flags at 55 and 56 that any flag step may set. The seen flags of the same
// endings, SeenScr00xxBankruptcyA and B, are 381 and 382, and only the kit marks them. The riot
// and revolution endings follow the same split: 64 and 63 here, 371 and 372 among the seen flags.
inline constexpr FlagId FlagBankruptcyEndingB { 56 };
// The riot ending seen.
inline constexpr FlagId FlagRiotEnding { 64 };
inline constexpr FlagId FlagRevolutionEnding { 63 };
inline constexpr FlagId FlagConfinementEnding { 50 };
inline constexpr FlagId FlagPoisonerKingEnding { 52 };
inline constexpr FlagId FlagBloodRiverKingEnding { 58 };
inline constexpr FlagId FlagAssociationTrapEnding { 47 };
inline constexpr FlagId FlagHeroKingEnding { 57 };
inline constexpr FlagId FlagMadKingEnding { 54 };
inline constexpr FlagId FlagPrincessVictoryEnding { 59 };
inline constexpr FlagId FlagTotalConquestEnding { 48 };
// The civil war passed without its first part.
inline constexpr FlagId FlagCivilWarAverted { 43 };
inline constexpr FlagId FlagKnight39EndingB { 306 };
// Gallery marks of pair scenes.
inline constexpr FlagId FlagLessonWith23 { 37 };
inline constexpr FlagId FlagPairSceneWith37And31 { 41 };
// Scenes seen: seen flags under the names they had as flags, and the marks
// scenes set that later scenes read.
// The seen flag of the proposal event, Scr0553WantToBeFiancee, marked before
// the castle visit: its pages and those of the scenes it plays (the visit, the
// proposal, the refusal, the council) count as read from then on. It and the
// four after it keep the names they were given as flags; none is read.
inline constexpr SeenFlagId FlagFianceeSeen { 167 };
// Declared as SeenFlagId, not FlagId, so ReadFlag(s, FlagStairsSeen) does not compile: the
// GameStore calls take only a FlagId, and the class has no conversion to one.
inline constexpr SeenFlagId FlagFarSeerSeen { 269 };
inline constexpr SeenFlagId FlagWarDeclaredSeen { 312 };
inline constexpr SeenFlagId FlagDuelAftermathSeen { 289 };
inline constexpr SeenFlagId FlagStairsSeen { 295 };
// Plain FlagIds again, from here to the end of the list. FlagContract37Seen and the three after it
// go through ReadFlag and WriteFlag like any flag, even though their names end in Seen.
inline constexpr FlagId FlagDoomedWith30Part1 { 29 };
inline constexpr FlagId FlagDoomedWith30Part2 { 30 };
inline constexpr FlagId FlagContract37Seen { 153 };
inline constexpr FlagId FlagHire37Seen { 152 };
inline constexpr FlagId FlagContract35Seen { 170 };
inline constexpr FlagId FlagHire35Seen { 180 };
// Story marks.
inline constexpr FlagId FlagKnightKingsSword { 65 };
// A plain flag at 60, separate from the seen flag SeenUnit45Joins (422), which has a similar name.
inline constexpr FlagId FlagMirrorDoubleJoins { 60 };
// Flag 0 is a legal FlagId, since the range starts at 0.
inline constexpr FlagId FlagImpossibleRequest { 0 };
inline constexpr FlagId FlagSagesSearch1 { 13 };
inline constexpr FlagId FlagSwordOath { 44 };
inline constexpr FlagId FlagOxStopsHorse { 53 };
inline constexpr FlagId FlagSwordPractice { 45 };
inline constexpr FlagId FlagBottomless { 51 };

// The event-fired table shares the shop's item table: ids 0 to 1999.
inline constexpr int kEventIdCount = 2000;
// TestAndSetEventFired's answer for an id outside the table.
inline constexpr int kEventIdOutside = -2;

// SubjectArea of a call without an area.
inline constexpr int kNoArea = 255;

// Progress variables of the rule blocks (script/rules/): 0 until the block
// fires, then the value it stores (1 unless the block says otherwise). Named
// after the scene the block plays (its code where two scenes share a name).
inline constexpr VarId VarEventGiftBeef { 90 };
// Each of these must stay below 842 like every VarId here, and the check happens as the constant
// is compiled. Most of the block runs upward from 90 to 680 in the order it is listed.
inline constexpr VarId VarEventGiftArtSupplies { 91 };
inline constexpr VarId VarEventTwoInDarkness { 124 };
inline constexpr VarId VarEventNastyRumour { 125 };
inline constexpr VarId VarEvent4320AutoStoryPiece1 { 126 };
inline constexpr VarId VarEventGoodNeighbours { 127 };
inline constexpr VarId VarEventImpossibleRequest { 128 };
inline constexpr VarId VarEventFormerLionAndCharmer1 { 129 };
inline constexpr VarId VarEventFormerLionAndCharmer2 { 130 };
inline constexpr VarId VarEventNothingAmiss { 131 };
inline constexpr VarId VarEventOops { 132 };
inline constexpr VarId VarEventThatIsLove { 134 };
inline constexpr VarId VarEventWhoIsThisGuy { 135 };
inline constexpr VarId VarEventWhatAreYouThinking { 136 };
inline constexpr VarId VarEventWhySuchACustom { 137 };
inline constexpr VarId VarEventPeacefulCountryside1 { 138 };
inline constexpr VarId VarEventPeacefulCountryside2 { 139 };
inline constexpr VarId VarEventPeacefulCountryside3 { 140 };
inline constexpr VarId VarEventTwistAndTurn { 141 };
inline constexpr VarId VarEvent4052Date1 { 142 };
inline constexpr VarId VarEventOnTopOfTheWorld { 145 };
inline constexpr VarId VarEventGiftFromKnight { 148 };
inline constexpr VarId VarEventConsolation { 149 };
inline constexpr VarId VarEvent4052Summon1 { 150 };
inline constexpr VarId VarEvent4052Summon2 { 151 };
inline constexpr VarId VarEvent4052Summon3 { 152 };
inline constexpr VarId VarEventCityProsperity1 { 159 };
inline constexpr VarId VarEventCityProsperity2 { 160 };
inline constexpr VarId VarEventHomeBonds1 { 163 };
inline constexpr VarId VarEventHomeBonds2 { 164 };
inline constexpr VarId VarEventHomeBonds3 { 165 };
inline constexpr VarId VarEventForLoveOfHomeland { 166 };
inline constexpr VarId VarEventLostRoyal1 { 169 };
inline constexpr VarId VarEventLostRoyal2 { 170 };
inline constexpr VarId VarEventLostRoyal3 { 171 };
inline constexpr VarId VarEvent4500FirstHire { 172 };
inline constexpr VarId VarEventCathedral1 { 173 };
inline constexpr VarId VarEventCathedral2 { 174 };
inline constexpr VarId VarEventCathedral3 { 175 };
// 176 and 177 here are followed by 182 and 183. The numbers in between, 178 to 181, are
// VarMainStory40Part1 to Part4 in the one-time list, so the two lists interleave.
inline constexpr VarId VarEvent72xxSummon1 { 176 };
inline constexpr VarId VarEvent72xxSummon2 { 177 };
inline constexpr VarId VarEvent72xxMainStory5 { 182 };
inline constexpr VarId VarEvent72xxMainStory6 { 183 };
inline constexpr VarId VarEventTrainingWith37Part1 { 185 };
inline constexpr VarId VarEventTrainingWith37Part2 { 186 };
inline constexpr VarId VarEventTrainingWith37Part3 { 187 };
inline constexpr VarId VarEventRabbitDance { 191 };
inline constexpr VarId VarEvent4451Date1 { 194 };
inline constexpr VarId VarEvent4451Date2 { 195 };
inline constexpr VarId VarEventBoyAndSpiritMeet { 196 };
inline constexpr VarId VarEventBoyAndSpiritAgain { 197 };
inline constexpr VarId VarEventPairWith3Part1 { 198 };
inline constexpr VarId VarEventPairWith6 { 201 };
inline constexpr VarId VarEventHolyKnightHistory1 { 202 };
inline constexpr VarId VarEvent4410FirstHire { 204 };
inline constexpr VarId VarEvent4451Summon1 { 218 };
inline constexpr VarId VarEvent4451Summon2 { 219 };
inline constexpr VarId VarEvent4451Summon3 { 220 };
inline constexpr VarId VarEvent4441TrainingWith21 { 221 };
inline constexpr VarId VarEvent4441TrainingWith22 { 222 };
inline constexpr VarId VarEventPairWithBishop1 { 223 };
inline constexpr VarId VarEventPairWithBishop2 { 224 };
inline constexpr VarId VarEventPrincessPaintingLessons1 { 226 };
inline constexpr VarId VarEventPrincessPaintingLessons2 { 227 };
inline constexpr VarId VarEventPrincessPaintingLessons3 { 228 };
inline constexpr VarId VarEventPrincessPaintingLessons4 { 229 };
inline constexpr VarId VarEvent4310FirstHire { 230 };
inline constexpr VarId VarEvent4351Summon1 { 231 };
inline constexpr VarId VarEventStillPainting { 233 };
inline constexpr VarId VarEvent4341TrainingWith37 { 234 };
inline constexpr VarId VarEventTrainingWith29Part1 { 235 };
inline constexpr VarId VarEventTrainingWith29Part2 { 236 };
inline constexpr VarId VarEventTrainingWith22Part1 { 237 };
inline constexpr VarId VarEventTrainingWith22Part2 { 238 };
inline constexpr VarId VarEvent6051Date1 { 240 };
inline constexpr VarId VarEvent6051Date2 { 241 };
inline constexpr VarId VarEvent6051Date3 { 242 };
inline constexpr VarId VarEvent6051Date4 { 243 };
inline constexpr VarId VarEvent6010FirstHire { 244 };
inline constexpr VarId VarEvent60xxTrainingWith26 { 245 };
inline constexpr VarId VarEventTrainingWith25 { 246 };
inline constexpr VarId VarEventGlassSoul1 { 250 };
inline constexpr VarId VarEventMushroomHunt { 254 };
inline constexpr VarId VarEvent6852FirstHire { 256 };
inline constexpr VarId VarEvent68xxSummon1 { 258 };
inline constexpr VarId VarEvent6851Summon2 { 259 };
inline constexpr VarId VarEventUnapproachableFury { 260 };
inline constexpr VarId VarEvent6851Summon4 { 261 };
inline constexpr VarId VarEvent68xxTrainingWith21 { 262 };
inline constexpr VarId VarEvent68xxTrainingWith26 { 263 };
inline constexpr VarId VarEventTrainingWith25Part1 { 264 };
inline constexpr VarId VarEventTrainingWith25Part2 { 265 };
inline constexpr VarId VarEventTrainingWith31 { 267 };
inline constexpr VarId VarEventTrainingWith38 { 268 };
inline constexpr VarId VarEvent68xxTrainingWith22 { 269 };
inline constexpr VarId VarEvent68xxTrainingWith33 { 270 };
inline constexpr VarId VarEventTrainingWith30 { 271 };
inline constexpr VarId VarEventTrainingWith23 { 272 };
inline constexpr VarId VarEvent6351Date1 { 273 };
inline constexpr VarId VarEvent6351Date2 { 274 };
inline constexpr VarId VarEvent6351Date3 { 275 };
inline constexpr VarId VarEvent6310FirstHire { 276 };
inline constexpr VarId VarEventSummonAfter1 { 277 };
inline constexpr VarId VarEventSummonAfter2 { 278 };
inline constexpr VarId VarEventSummonAfter3 { 279 };
inline constexpr VarId VarEventSurvivalArt1 { 283 };
inline constexpr VarId VarEventSurvivalArt2 { 284 };
inline constexpr VarId VarEventSurvivalArt3 { 285 };
inline constexpr VarId VarEvent69xxMainStory1 { 287 };
inline constexpr VarId VarEvent69xxMainStory2 { 288 };
inline constexpr VarId VarEvent69xxMainStory3 { 289 };
inline constexpr VarId VarEvent69xxMainStory4 { 290 };
inline constexpr VarId VarEvent6951MainStory5 { 291 };
inline constexpr VarId VarEventTrainingWith35Part1 { 293 };
inline constexpr VarId VarEventTrainingWith35Part2 { 294 };
inline constexpr VarId VarEvent69xxAudience1 { 295 };
inline constexpr VarId VarEvent69xxAudience2 { 296 };
inline constexpr VarId VarEvent69xxHire { 297 };
inline constexpr VarId VarEventSailors1 { 298 };
inline constexpr VarId VarEventSailors2 { 299 };
inline constexpr VarId VarEventSailors3 { 300 };
inline constexpr VarId VarEventFirstDate { 302 };
inline constexpr VarId VarEventFasting { 303 };
inline constexpr VarId VarEvent6151Summon1 { 304 };
inline constexpr VarId VarEvent6151Summon2 { 305 };
inline constexpr VarId VarEvent6151Summon3 { 306 };
inline constexpr VarId VarEvent6110Hire { 307 };
inline constexpr VarId VarEventSimulatedTrueFeelings { 308 };
inline constexpr VarId VarEvent7010FirstHire { 311 };
inline constexpr VarId VarEvent70xxTrainingWith21 { 315 };
inline constexpr VarId VarEventTrainingWith29 { 316 };
inline constexpr VarId VarEventTrainingWith32 { 317 };
inline constexpr VarId VarEventTrainingWith39 { 318 };
inline constexpr VarId VarEventGiftTheCudgel { 319 };
inline constexpr VarId VarEventSauceOfBlood { 320 };
inline constexpr VarId VarEventKingdomDistortionV2 { 321 };
inline constexpr VarId VarEventKingdomFestival { 322 };
inline constexpr VarId VarEventGiftDumbbells { 323 };
inline constexpr VarId VarEventNightmare { 324 };
inline constexpr VarId VarEvent4110Hire { 325 };
inline constexpr VarId VarEvent4151Summon1 { 326 };
inline constexpr VarId VarEvent4151Summon2 { 327 };
inline constexpr VarId VarEvent4151Summon3 { 328 };
inline constexpr VarId VarEvent4151Summon4 { 329 };
inline constexpr VarId VarEventSummon5 { 330 };
inline constexpr VarId VarEventDoingHisBest { 331 };
inline constexpr VarId VarEvent6451Summon1 { 332 };
inline constexpr VarId VarEvent6451Summon2 { 333 };
inline constexpr VarId VarEvent6451Summon3 { 334 };
inline constexpr VarId VarEventTrainingWith24 { 335 };
inline constexpr VarId VarEvent64xxTrainingWith33 { 336 };
inline constexpr VarId VarEventTrainingWith27 { 337 };
inline constexpr VarId VarEvent6410Hire { 338 };
inline constexpr VarId VarEventEasternPowerRising { 341 };
inline constexpr VarId VarEventPrincessCooking { 342 };
inline constexpr VarId VarEventOwnHorse { 344 };
inline constexpr VarId VarEvent67xxMainStory1 { 346 };
inline constexpr VarId VarEvent67xxMainStory2 { 347 };
inline constexpr VarId VarEvent67xxMainStory3 { 348 };
inline constexpr VarId VarEvent67xxMainStory4 { 349 };
inline constexpr VarId VarEvent67xxMainStory5 { 350 };
inline constexpr VarId VarEvent67xxMainStory6 { 351 };
inline constexpr VarId VarEventTrainingWith40Part1 { 352 };
inline constexpr VarId VarEventTrainingWith40Part2 { 353 };
inline constexpr VarId VarEvent67xxAudience1 { 354 };
inline constexpr VarId VarEvent67xxAudience2 { 355 };
inline constexpr VarId VarEvent67xxHire { 356 };
inline constexpr VarId VarEvent6551Summon1 { 357 };
inline constexpr VarId VarEvent6551Summon2 { 358 };
inline constexpr VarId VarEvent6551Summon3 { 359 };
inline constexpr VarId VarEvent65xxHire { 360 };
inline constexpr VarId VarEventReconquest { 363 };
inline constexpr VarId VarEventGreatVoyage { 364 };
inline constexpr VarId VarEventTomeD { 366 };
inline constexpr VarId VarEventTraditionalCulture1 { 367 };
inline constexpr VarId VarEventTraditionalCulture2 { 368 };
inline constexpr VarId VarEventTraditionalCulture3 { 369 };
inline constexpr VarId VarEventFirstBattle1 { 370 };
inline constexpr VarId VarEventFirstBattle2 { 371 };
inline constexpr VarId VarEventFirstBattle3 { 372 };
inline constexpr VarId VarEventMarathonMan { 373 };
inline constexpr VarId VarEventCityLaw3 { 374 };
inline constexpr VarId VarEventMusicFestival1 { 377 };
inline constexpr VarId VarEventMusicFestival2 { 378 };
inline constexpr VarId VarEventMusicFestival3 { 379 };
inline constexpr VarId VarEvent62xxFirstHire { 380 };
inline constexpr VarId VarEventMonologue { 384 };
inline constexpr VarId VarEvent71xxFirstHire { 387 };
inline constexpr VarId VarEvent7151Summon1 { 388 };
inline constexpr VarId VarEvent7151Summon2 { 389 };
inline constexpr VarId VarEvent7151Summon3 { 390 };
inline constexpr VarId VarEventIndustrialSociety1 { 391 };
inline constexpr VarId VarEventIndustrialSociety2 { 392 };
inline constexpr VarId VarEventIndustrialSociety3 { 393 };
inline constexpr VarId VarEventTeacher { 394 };
inline constexpr VarId VarEventLobbyingFor21 { 395 };
inline constexpr VarId VarEventLobbyingFor36 { 396 };
inline constexpr VarId VarEventLobbyingFor31 { 397 };
inline constexpr VarId VarEventLobbyingFor37 { 398 };
inline constexpr VarId VarEventLobbyingFor22 { 399 };
inline constexpr VarId VarEventLobbyingFor27 { 400 };
inline constexpr VarId VarEvent6610FirstHire { 403 };
inline constexpr VarId VarEventEducationPolicy1 { 404 };
inline constexpr VarId VarEventEducationPolicy2 { 405 };
inline constexpr VarId VarEventEducationPolicy3 { 406 };
inline constexpr VarId VarEventPairWith37 { 407 };
inline constexpr VarId VarEventPairWith26 { 409 };
inline constexpr VarId VarEventOpenhearted1 { 410 };
inline constexpr VarId VarEventOpenhearted3 { 412 };
inline constexpr VarId VarEvent4200Date4 { 414 };
inline constexpr VarId VarEventPairWith27 { 415 };
inline constexpr VarId VarEventInnComrades1 { 416 };
inline constexpr VarId VarEventInnComrades3 { 417 };
inline constexpr VarId VarEventSettlingThePast { 420 };
inline constexpr VarId VarEvent4210FirstHire { 421 };
inline constexpr VarId VarEventHomelandNoble { 423 };
inline constexpr VarId VarEventDate { 424 };
inline constexpr VarId VarEventSearchWith11 { 429 };
inline constexpr VarId VarEventSearchWith9Part1 { 430 };
inline constexpr VarId VarEventSearchWith9Part2 { 431 };
inline constexpr VarId VarEventPrinceSearchGeneral { 432 };
inline constexpr VarId VarEventPrinceSearchChancellor1 { 433 };
inline constexpr VarId VarEventPrinceSearchChancellor2 { 434 };
inline constexpr VarId VarEventPrinceSearchUnknown { 435 };
inline constexpr VarId VarEventSearchWith13Part2 { 436 };
// From here a few entries break the upward order: 425 to 428, 312 to 314, 35 and 494 are placed by
// topic. A free number cannot be found by looking at the neighbouring lines.
inline constexpr VarId VarEventFirstHire27 { 425 };
inline constexpr VarId VarEventSummon38First { 312 }; // knight 38's summons by the princess's value: from 1600
inline constexpr VarId VarEventSummon38Second { 313 }; // from 3600
inline constexpr VarId VarEventSummon38Third { 314 }; // from 6400
inline constexpr VarId VarMushroomHuntArmed33 { 35 }; // knight 33's mushroom hunt: 2 once armed
inline constexpr VarId VarBishopVersusBlackNoble { 494 }; // 0 until its aftermath scene has played
inline constexpr VarId VarEventPrinceSearchBishop { 426 };
inline constexpr VarId VarSearchWith13SecondPart { 427 }; // knight 27's search with unit 13: the second part seen
inline constexpr VarId VarSearchWith13ThirdPart { 428 }; // the third part seen
inline constexpr VarId VarEventPrinceSearchBlackNoble { 437 };
inline constexpr VarId VarEventSearchWith7 { 439 };
inline constexpr VarId VarEventAfterSearch1 { 440 };
inline constexpr VarId VarEventAfterSearch2 { 441 };
inline constexpr VarId VarEventAfterSearch3 { 442 };
inline constexpr VarId VarEvent4651Summon1 { 443 };
inline constexpr VarId VarEvent4651Summon2 { 444 };
inline constexpr VarId VarEvent4651Summon3 { 445 };
inline constexpr VarId VarEventTrainingWith28 { 446 };
inline constexpr VarId VarEvent4641TrainingWith37 { 447 };
inline constexpr VarId VarEvent4641TrainingWith22 { 448 };
inline constexpr VarId VarEventTrainingWith34 { 449 };
inline constexpr VarId VarEventTrainingWith23Part1 { 450 };
inline constexpr VarId VarEventTrainingWith23Part2 { 451 };
inline constexpr VarId VarEventPassionAndBeauty { 454 };
inline constexpr VarId VarEventWorldExposition { 455 };
inline constexpr VarId VarEventClumsyGift { 456 };
inline constexpr VarId VarEventDelinquentAndFormer { 457 };
inline constexpr VarId VarEventDelinquentAndFormer2 { 458 };
inline constexpr VarId VarEventFairestInTheWorld { 459 };
inline constexpr VarId VarEventHereAgainThisYear { 460 };
inline constexpr VarId VarEventMaskedLady1 { 461 };
inline constexpr VarId VarEventMaskedLady3 { 462 };
inline constexpr VarId VarEventMaidAndRegentOnLove { 464 };
inline constexpr VarId VarEventImpostorAndCoward1 { 465 };
inline constexpr VarId VarEventImpostorAndCoward2 { 466 };
inline constexpr VarId VarEventHeartsick { 468 };
inline constexpr VarId VarEventElegantAfternoon { 470 };
inline constexpr VarId VarEventCheerUp { 471 };
inline constexpr VarId VarEventFleetingDream { 472 };
inline constexpr VarId VarEventSwordMemory { 473 };
inline constexpr VarId VarEventCalledACoward { 475 };
inline constexpr VarId VarEventAssociationBishop { 480 };
inline constexpr VarId VarEventHeroArrives { 483 };
inline constexpr VarId VarEventWantToBeFriends { 484 };
inline constexpr VarId VarEventAncientFeud1 { 485 };
inline constexpr VarId VarEventAncientFeud3 { 486 };
inline constexpr VarId VarEventBishopWith21 { 487 };
inline constexpr VarId VarEventBishopWith30 { 488 };
inline constexpr VarId VarEventBishopWith6 { 489 };
inline constexpr VarId VarEventScornAndScars { 496 };
inline constexpr VarId VarEventCentreOfFourKeys { 498 };
inline constexpr VarId VarEventRegentsFeelings { 500 };
inline constexpr VarId VarEventVersatileKnight1 { 501 };
inline constexpr VarId VarEventVersatileKnight2 { 502 };
inline constexpr VarId VarEventVersatileKnight3 { 503 };
inline constexpr VarId VarEventUntilCompletion1 { 505 };
inline constexpr VarId VarEventUntilCompletion2 { 506 };
inline constexpr VarId VarEventUntilCompletion3 { 507 };
inline constexpr VarId VarEventBlindSageV2 { 508 };
inline constexpr VarId VarEventWildCountryside { 510 };
inline constexpr VarId VarEventEmpireOfTheSun { 511 };
inline constexpr VarId VarEventCourtLadiesGossip { 512 };
inline constexpr VarId VarEvent42xxAutoStoryPiece1 { 515 };
inline constexpr VarId VarEventPlayWithTheGirls { 516 };
inline constexpr VarId VarEventChancellorAndEnchantress { 520 };
inline constexpr VarId VarEventChancellorsScheme { 521 };
inline constexpr VarId VarEventShowdown { 524 };
inline constexpr VarId VarEventShowdownSequel { 525 };
inline constexpr VarId VarEventHouseholdVacuum { 527 };
inline constexpr VarId VarEventMartialSpirit { 531 };
inline constexpr VarId VarEventSuspiciousMedicine { 533 };
inline constexpr VarId VarEventContextOfFear { 534 };
inline constexpr VarId VarEventTroubledOx { 536 };
inline constexpr VarId VarEventTrailOfNightmares { 537 };
inline constexpr VarId VarEventGiftOfLove { 539 };
// The twelve horse origins take 541 to 552, one after another, in an order that does not follow
// the unit numbers: unit 10 is 541 and unit 7 is 552.
inline constexpr VarId VarEventHorseOrigin10 { 541 };
inline constexpr VarId VarEventHorseOrigin40 { 542 };
inline constexpr VarId VarEventHorseOrigin11V2 { 543 };
inline constexpr VarId VarEventHorseOrigin9 { 544 };
inline constexpr VarId VarEventHorseOrigin5 { 545 };
inline constexpr VarId VarEventHorseOrigin4 { 546 };
inline constexpr VarId VarEventHorseOrigin12 { 547 };
inline constexpr VarId VarEventHorseOrigin30 { 548 };
inline constexpr VarId VarEventHorseOrigin8 { 549 };
inline constexpr VarId VarEventHorseOrigin34 { 550 };
inline constexpr VarId VarEventHorseOrigin6 { 551 };
inline constexpr VarId VarEventHorseOrigin7 { 552 };
inline constexpr VarId VarEventEyesWithoutDefeat { 554 };
inline constexpr VarId VarEventWantToSupport { 555 };
inline constexpr VarId VarEventAidRequest2 { 556 };
inline constexpr VarId VarEventAidRequest2V2 { 557 };
inline constexpr VarId VarEventTasteOfDefeat { 558 };
inline constexpr VarId VarEventUnknownHeights { 560 };
inline constexpr VarId VarEventGreatEasternPower { 561 };
inline constexpr VarId VarEventMurderersEyes { 566 };
inline constexpr VarId VarEventWeepingWoman { 567 };
inline constexpr VarId VarEventLadyHaterAndLadyLover { 568 };
// The numbers are not in version order: V3 is 570, V4 571, the unnumbered one 572 and V2 573.
inline constexpr VarId VarEventChaoticCityV3 { 570 };
inline constexpr VarId VarEventChaoticCityV4 { 571 };
inline constexpr VarId VarEventChaoticCity { 572 };
inline constexpr VarId VarEventChaoticCityV2 { 573 };
inline constexpr VarId VarEventJetBlackKiller { 575 };
inline constexpr VarId VarEventJetBlackWarlord { 576 };
inline constexpr VarId VarEventInnocentWish { 577 };
inline constexpr VarId VarEventFathersFlute { 578 };
inline constexpr VarId VarEventSpecialLobbyingFor10 { 579 };
inline constexpr VarId VarEventShieldOfTheRealm { 583 };
inline constexpr VarId VarEventPrincessAndRegent { 584 };
inline constexpr VarId VarEventPrincessAndRegent3 { 586 };
inline constexpr VarId VarEventPrincessAssassinationOrder { 587 };
inline constexpr VarId VarEventPrincessFactionCrisis { 588 };
inline constexpr VarId VarEventPrinceDisappearance { 593 };
// Again out of version order: V3 is 594, V2 595, the unnumbered one 596 and V4 597. Their scenes'
// seen flags run in yet another order, with SeenScr62xxLifeSearch at 373, V4 374, V3 375 and V2
// 376.
inline constexpr VarId VarEventLifeSearchV3 { 594 };
inline constexpr VarId VarEventLifeSearchV2 { 595 };
inline constexpr VarId VarEventLifeSearch { 596 };
inline constexpr VarId VarEventLifeSearchV4 { 597 };
inline constexpr VarId VarEventBlindSage { 604 };
inline constexpr VarId VarEventOpposedBrothers1V2 { 605 };
inline constexpr VarId VarEventOpposedBrothers2V2 { 606 };
inline constexpr VarId VarEventOpposedBrothers3V2 { 607 };
inline constexpr VarId VarEventMyMachoMan { 610 };
inline constexpr VarId VarEventFirstKeyQuest { 611 };
inline constexpr VarId VarEventThirdKeyQuest { 613 };
inline constexpr VarId VarEventPaintingBreak { 616 };
inline constexpr VarId VarEventBeautyDiesYoung1 { 617 };
inline constexpr VarId VarEventBeautyDiesYoung2 { 618 };
inline constexpr VarId VarEventWomanInThePortrait { 627 };
inline constexpr VarId VarEventStabToTheHeart { 629 };
inline constexpr VarId VarEventYoungWorries { 630 };
inline constexpr VarId VarEventDoomedKnight1 { 633 };
inline constexpr VarId VarEventHolyKnightLegendRevived { 636 };
inline constexpr VarId VarEventGiftFromTheSpiral1 { 637 };
inline constexpr VarId VarEventGiftFromTheSpiral2 { 638 };
inline constexpr VarId VarEventGiftFromTheSpiral3 { 639 };
inline constexpr VarId VarEventStreetStruggle { 640 };
inline constexpr VarId VarEventTraitorKnight { 641 };
inline constexpr VarId VarEventComplicatedGrowth { 643 };
inline constexpr VarId VarEventParentsLoveChildsHatred { 644 };
inline constexpr VarId VarEventWhoDoYouOwe { 648 };
inline constexpr VarId VarEventFertileLand { 649 };
inline constexpr VarId VarEventCagedBird { 650 };
inline constexpr VarId VarEventGiftUprightFish { 652 };
inline constexpr VarId VarEventGiftCustom { 654 };
inline constexpr VarId VarEventBottomless { 655 };
inline constexpr VarId VarEventPastWoman2 { 658 };
inline constexpr VarId VarEventPastWoman3 { 659 };
inline constexpr VarId VarEventTimeHeals { 665 };
inline constexpr VarId VarEventMemoriesNearAndFar { 666 };
inline constexpr VarId VarEventStrayCatWalk { 667 };
inline constexpr VarId VarEventDrivingTheNail { 669 };
inline constexpr VarId VarEventEasternPowerStorm { 672 };
inline constexpr VarId VarEventKnightsStrength { 673 };
inline constexpr VarId VarEventKnightKingsSword { 674 };
inline constexpr VarId VarEventDemonSpear { 676 };
inline constexpr VarId VarEventMagicianAndBewitched { 677 };
inline constexpr VarId VarEventDemonBirdKnight1 { 678 };
inline constexpr VarId VarEventDemonBirdKnight2 { 679 };
inline constexpr VarId VarEventDemonBirdKnight3 { 680 };

// Other variables the character rules read and write: countdowns of calls,
// answers a scene records, marks set after a block's second scene, knight
// 25's exploration log (one per area).
inline constexpr VarId VarYoungWorriesCountdown { 66 };
// The countdowns, marks and answers here are game variables like the others, so each keeps its
// value in a slot save and is range checked when compiled.
inline constexpr VarId VarSettlingThePastCountdown { 95 };
inline constexpr VarId VarPrepareForDarkRaidPart { 98 };
inline constexpr VarId VarEventWhisperingVoice { 133 };
inline constexpr VarId VarEvent4052WhatAreYouThinking { 144 };
inline constexpr VarId VarMainStory3SaidHates37 { 193 };
inline constexpr VarId VarEventHolyKnightHistory2 { 203 };
// Numbered in the order the area names sort as text. Area 1 is 205 (listed further down), areas 10
// to 13 are 206 to 209, and areas 2 to 9 are 210 to 217. So area n is not 204 + n: area 10 is 206,
// not 214.
inline constexpr VarId VarExplored25Area10 { 206 };
inline constexpr VarId VarExplored25Area11 { 207 };
inline constexpr VarId VarExplored25Area12 { 208 };
inline constexpr VarId VarExplored25Area13 { 209 };
inline constexpr VarId VarExplored25Area2 { 210 };
inline constexpr VarId VarExplored25Area3 { 211 };
inline constexpr VarId VarExplored25Area4 { 212 };
inline constexpr VarId VarExplored25Area5 { 213 };
inline constexpr VarId VarExplored25Area6 { 214 };
inline constexpr VarId VarExplored25Area7 { 215 };
inline constexpr VarId VarExplored25Area8 { 216 };
inline constexpr VarId VarExplored25Area9 { 217 };
inline constexpr VarId VarEventSummon2Of24 { 232 };
inline constexpr VarId VarEventGlassSoul2 { 251 };
inline constexpr VarId VarEventVersusMaid { 257 };
inline constexpr VarId VarEventDateWith37 { 286 };
inline constexpr VarId VarEventFeministsTreat { 343 };
inline constexpr VarId VarDuelFought21 { 408 };
inline constexpr VarId VarEventOpenhearted2 { 411 };
inline constexpr VarId VarEventAdultsHaveAPast { 413 };
inline constexpr VarId VarEventPrinceSearchBlackNoble2 { 438 };
inline constexpr VarId VarRegentsFeelingsHeard { 453 };
inline constexpr VarId VarMainStory1Answered37 { 513 };
inline constexpr VarId VarEventFathersFluteAndWolfGift { 582 };
inline constexpr VarId VarEventPrincessAndRegent2Heard { 585 };
inline constexpr VarId VarDemonSpearRaised { 612 };
inline constexpr VarId VarEventPastWoman1 { 657 };
inline constexpr VarId VarFormerLoverReceived23 { 660 };
inline constexpr VarId VarEventEnchantress3 { 663 };

// Chapter counters and other variables the character rules keep.
inline constexpr VarId VarExplorationStage25 { 30 };
// Chapter counters of several knights, placed among the 22 to 101 counters above, so that range is
// shared between two lists.
inline constexpr VarId VarProgress24 { 32 };
inline constexpr VarId VarProgress32 { 42 };
inline constexpr VarId VarProgress23 { 56 };
inline constexpr VarId VarSearchTally27 { 57 };
inline constexpr VarId VarSearchCount27 { 58 };
inline constexpr VarId VarProgress27 { 59 };
inline constexpr VarId VarLifeSearch30 { 83 };
inline constexpr VarId VarPersonStarts25 { 84 };
// Area 1 of knight 25's exploration log. The other areas are listed above, at 206 to 217.
inline constexpr VarId VarExplored25Area1 { 205 };

// Variables the scenes set: exits of units that leave the story, ending
// lead-ins reached, summons and audiences seen, story steps.
inline constexpr VarId VarExit26 { 107 };
// The exit variables of all units take 107 to 123 together, spread over several lists in this
// file: 107 to 109 and 114, 117 and 120 here, 110, 116 and 119 among the lords, 115, 118, 121 and
// 108 among the knights, and 111 to 113, 122 and 123 elsewhere.
inline constexpr VarId VarExit25 { 109 };
inline constexpr VarId VarExit38 { 114 };
inline constexpr VarId VarExit30 { 117 };
inline constexpr VarId VarExit34 { 120 };
inline constexpr VarId VarSubjugationOrder38 { 691 };
// Knight 40's scene marks take 771 to 778 with no gap: three training parts, the ending lead-in at
// 774, the forest, the story step and two summons.
inline constexpr VarId VarTrainingWith37Part1Seen40 { 771 };
inline constexpr VarId VarTrainingWith37Part2Seen40 { 772 };
inline constexpr VarId VarTrainingWith37Part3Seen40 { 773 };
inline constexpr VarId VarEndingLeadIn40 { 774 };
inline constexpr VarId VarForestVisited40 { 775 };
inline constexpr VarId VarStoryStep40 { 776 };
inline constexpr VarId VarSummon1Seen40 { 777 };
inline constexpr VarId VarSummon2Seen40 { 778 };
inline constexpr VarId VarHolyKnightLegendRevived25 { 780 };
inline constexpr VarId VarAudience1Seen37 { 797 };
inline constexpr VarId VarAudience2Seen37 { 798 };
// Knight 39's marks take 807 to 811. Its ending A mark sits apart at 837.
inline constexpr VarId VarEndingLeadIn39 { 807 };
inline constexpr VarId VarSummon1Seen39 { 808 };
inline constexpr VarId VarSummon2Seen39 { 809 };
inline constexpr VarId VarSummon3Seen39 { 810 };
inline constexpr VarId VarStoryStep39 { 811 };
inline constexpr VarId VarEndingA39 { 837 };

// Set to 1 by a knight's first contract in the normal game, read by no rule
// or scene of their own.
inline constexpr VarId VarFirstContract21Unlock { 147 };
// The numbers are scattered (147, 419, 656, 653), and knight 23 has two of them, A and B.
inline constexpr VarId VarFirstContract23UnlockA { 419 };
inline constexpr VarId VarFirstContract23UnlockB { 656 };
inline constexpr VarId VarFirstContract24Unlock { 653 };

// A gift the receiver likes has been given once (the affinity it brings is
// paid the first time only); by receiver and goods id.
inline constexpr VarId VarGiftLiked26Goods1219 { 692 };
// The thirteen liked-gift variables take 692 to 704 with no gap. The goods id is part of each
// name, so a new gift needs a new variable and a new number.
inline constexpr VarId VarGiftLiked40Goods1214 { 693 };
inline constexpr VarId VarGiftLiked24Goods1212 { 694 };
inline constexpr VarId VarGiftLiked24Goods1227 { 695 };
inline constexpr VarId VarGiftLiked9Goods1245 { 696 };
inline constexpr VarId VarGiftLiked28Goods1244 { 697 };
inline constexpr VarId VarGiftLiked36Goods1266 { 698 };
inline constexpr VarId VarGiftLiked36Goods1242 { 699 };
inline constexpr VarId VarGiftLiked31Goods1289 { 700 };
inline constexpr VarId VarGiftLiked31Goods1290 { 701 };
inline constexpr VarId VarGiftLiked8Goods1212 { 702 };
inline constexpr VarId VarGiftLiked8Goods1267 { 703 };
inline constexpr VarId VarGiftLiked27Goods1242 { 704 };

// Marks the scenes of knights 35 and 37 set when they play (1).
inline constexpr VarId VarYardTraining37First { 790 };
// Knight 37's marks take 790 to 796 and knight 35's take 802 to 805. In between, 797 and 798 are
// knight 37's audiences, 799 is lord 4's ending lead-in, and 801 is VarLord12Cleared.
inline constexpr VarId VarYardTraining37Second { 791 };
inline constexpr VarId VarChapter37Part1 { 792 };
inline constexpr VarId VarChapter37Part2 { 793 };
inline constexpr VarId VarChapter37Part3 { 794 };
inline constexpr VarId VarChapter37Part4 { 795 };
inline constexpr VarId VarChapter37Part5 { 796 };
inline constexpr VarId VarTraining35With40Part1 { 802 };
inline constexpr VarId VarTraining35With40Part2 { 803 };
inline constexpr VarId VarAudience35First { 804 };
inline constexpr VarId VarAudience35Second { 805 };

// Seen flags: the flag a scene marks when it plays (its table's opening, or
// MarkSceneSeen in a scene function, of the flag its registration names), by
// which the engine counts its pages read. Each is named Seen<Scene> after the
// scene that marks it, and belongs to that scene alone
// (tests/script/SeenFlagOwnersTest.cpp; the few flags several scenes mark on
// purpose are named there, with why). A few keep the names they were given
// among the flags above (FlagFianceeSeen, FlagStairsSeen ...). A new scene
// takes a number no flag here has (a failing ownership check lists them;
// scenario/README.md gives the command) and gets its line below.
inline constexpr SeenFlagId SeenScr0000AssociationRule { 288 };
// The seen flags are listed by name, not by number, so the numbers jump (288, 440, 317, 266 ...).
// Only the ownership test, not the order of this list, shows a number that is still free.
inline constexpr SeenFlagId SeenScr0000BlackNobleCrowned { 440 };
inline constexpr SeenFlagId SeenScr0000ChancellorCrowned { 317 };
inline constexpr SeenFlagId SeenScr0000CivilWar { 266 };
inline constexpr SeenFlagId SeenScr0000Opening { 128 };
inline constexpr SeenFlagId SeenScr0000PrincessVictory { 410 };
inline constexpr SeenFlagId SeenScr0000SwordOathBody { 268 };
inline constexpr SeenFlagId SeenScr0000TotalConquest { 311 };
inline constexpr SeenFlagId SeenScr0000TrialPeriodEnds { 344 };
inline constexpr SeenFlagId SeenScr0010SuspiciousMedicine { 331 };
inline constexpr SeenFlagId SeenScr0071Confinement { 330 };
inline constexpr SeenFlagId SeenScr0071Revolution { 372 };
inline constexpr SeenFlagId SeenScr0080UncleAndNephews1 { 387 };
inline constexpr SeenFlagId SeenScr00xxAssociationKnight1 { 332 };
inline constexpr SeenFlagId SeenScr00xxAssociationTrap { 277 };
inline constexpr SeenFlagId SeenScr00xxBankruptcyA { 381 };
inline constexpr SeenFlagId SeenScr00xxBankruptcyB { 382 };
inline constexpr SeenFlagId SeenScr00xxBloodRiverKing { 399 };
inline constexpr SeenFlagId SeenScr00xxCoronationAlone { 337 };
inline constexpr SeenFlagId SeenScr00xxHeroKing { 388 };
inline constexpr SeenFlagId SeenScr00xxMadKing { 343 };
inline constexpr SeenFlagId SeenScr00xxMonsterRaid { 433 };
inline constexpr SeenFlagId SeenScr00xxMonsterRaid2 { 434 };
inline constexpr SeenFlagId SeenScr00xxMonsterRaidV2 { 436 };
inline constexpr SeenFlagId SeenScr00xxMonsterRaidV3 { 435 };
inline constexpr SeenFlagId SeenScr00xxPoisonerKing { 336 };
inline constexpr SeenFlagId SeenScr00xxRiot { 371 };
inline constexpr SeenFlagId SeenScr0100PrincessAndRegent { 352 };
inline constexpr SeenFlagId SeenScr0100PrincessAndRegent2 { 353 };
inline constexpr SeenFlagId SeenScr0100PrincessAndRegent3 { 354 };
inline constexpr SeenFlagId SeenScr0110RegentsFeelings { 297 };
inline constexpr SeenFlagId SeenScr0170EndingLeadIn { 228 };
inline constexpr SeenFlagId SeenScr01xxAllCandidateKnights { 66 };
inline constexpr SeenFlagId SeenScr01xxEnding { 229 };
inline constexpr SeenFlagId SeenScr0200CivilWarPart3 { 205 };
inline constexpr SeenFlagId SeenScr0200EndingLeadIn { 308 };
inline constexpr SeenFlagId SeenScr0270NoPartnerChosen { 310 };
inline constexpr SeenFlagId SeenScr02xxAssociationLeaves { 429 };
inline constexpr SeenFlagId SeenScr0300ChancellorAgain { 316 };
inline constexpr SeenFlagId SeenScr0300ChancellorAndEnchantress { 313 };
inline constexpr SeenFlagId SeenScr0300FactionCrisisOffice { 369 };
inline constexpr SeenFlagId SeenScr0300PrincessFactionCrisis { 368 };
inline constexpr SeenFlagId SeenScr0300Showdown { 318 };
inline constexpr SeenFlagId SeenScr0300ShowdownSequel { 319 };
inline constexpr SeenFlagId SeenScr0300UncleAndNephews1 { 242 };
inline constexpr SeenFlagId SeenScr0310EndingA { 367 };
inline constexpr SeenFlagId SeenScr03xxEndingB { 321 };
inline constexpr SeenFlagId SeenScr03xxEndingLeadIn { 320 };
inline constexpr SeenFlagId SeenScr0400AssociationMystery1 { 271 };
inline constexpr SeenFlagId SeenScr0400BishopAndPrincess1 { 285 };
inline constexpr SeenFlagId SeenScr0400BishopAndPrincess3 { 287 };
// The V2 flag sits one number below its base scene's flag (286 against 287).
inline constexpr SeenFlagId SeenScr0400BishopAndPrincess3V2 { 286 };
inline constexpr SeenFlagId SeenScr0400BishopFirstVisit { 284 };
inline constexpr SeenFlagId SeenScr0400PlagueOutbreak { 377 };
inline constexpr SeenFlagId SeenScr0401EndingLeadIn { 67 };
inline constexpr SeenFlagId SeenScr0401Final { 111 };
inline constexpr SeenFlagId SeenScr0403AssociationMystery { 272 };
inline constexpr SeenFlagId SeenScr0410SagesAdvice { 273 };
inline constexpr SeenFlagId SeenScr0420AssociationKnight1 { 275 };
inline constexpr SeenFlagId SeenScr0470Ending { 112 };
inline constexpr SeenFlagId SeenScr0490BishopWith21 { 280 };
inline constexpr SeenFlagId SeenScr0490BishopWith6 { 283 };
inline constexpr SeenFlagId SeenScr04xxAssociationBishop { 274 };
inline constexpr SeenFlagId SeenScr04xxBishopWith30 { 282 };
inline constexpr SeenFlagId SeenScr2010GeneralAndRegent1 { 322 };
inline constexpr SeenFlagId SeenScr2010GeneralAndRegent2 { 323 };
inline constexpr SeenFlagId SeenScr2010GeneralAndRegent3 { 324 };
inline constexpr SeenFlagId SeenScr2053PrincessAndGeneral2 { 356 };
inline constexpr SeenFlagId SeenScr2053PrincessAndGeneral3 { 357 };
inline constexpr SeenFlagId SeenScr2070Ending { 158 };
inline constexpr SeenFlagId SeenScr2070EndingLeadIn { 157 };
inline constexpr SeenFlagId SeenScr2074EndingEpilogue { 325 };
inline constexpr SeenFlagId SeenScr20xxPrincessAndGeneral1 { 355 };
inline constexpr SeenFlagId SeenScr2153PrincessAndSage2 { 365 };
inline constexpr SeenFlagId SeenScr2153PrincessAndSage3 { 366 };
inline constexpr SeenFlagId SeenScr2170Ending { 141 };
inline constexpr SeenFlagId SeenScr2170EndingLeadIn { 140 };
inline constexpr SeenFlagId SeenScr21xxPrincessAndSage1 { 364 };
inline constexpr SeenFlagId SeenScr21xxSagesSearch { 400 };
inline constexpr SeenFlagId SeenScr21xxSagesSearch2 { 401 };
inline constexpr SeenFlagId SeenScr21xxSagesSearch3 { 402 };
inline constexpr SeenFlagId SeenScr21xxSagesSearch4 { 403 };
inline constexpr SeenFlagId SeenScr21xxSagesSearch5 { 404 };
inline constexpr SeenFlagId SeenScr2220DispatchAccepted { 201 };
inline constexpr SeenFlagId SeenScr2220DispatchRefused { 200 };
inline constexpr SeenFlagId SeenScr2220GhostLordMemory1 { 234 };
inline constexpr SeenFlagId SeenScr2220SpiralWith40Part1 { 96 };
inline constexpr SeenFlagId SeenScr2220SpiralWith40Part2 { 97 };
inline constexpr SeenFlagId SeenScr2220SpiralWith40Part3 { 98 };
inline constexpr SeenFlagId SeenScr2220TradeCityGrowth3 { 204 };
inline constexpr SeenFlagId SeenScr22xxGhostLordMemory2 { 235 };
inline constexpr SeenFlagId SeenScr22xxGhostLordMemory3 { 237 };
inline constexpr SeenFlagId SeenScr22xxGhostLordMemory3V2 { 236 };
inline constexpr SeenFlagId SeenScr22xxGhostLordTruthBody { 239 };
inline constexpr SeenFlagId SeenScr22xxPairWith37 { 199 };
inline constexpr SeenFlagId SeenScr22xxTradeCityGrowth1 { 202 };
inline constexpr SeenFlagId SeenScr22xxTradeCityGrowth2 { 203 };
inline constexpr SeenFlagId SeenScr2353PrincessAndHero2 { 350 };
inline constexpr SeenFlagId SeenScr2353PrincessAndHero3 { 351 };
inline constexpr SeenFlagId SeenScr2370Ending { 231 };
inline constexpr SeenFlagId SeenScr2370EndingLeadIn { 230 };
inline constexpr SeenFlagId SeenScr23xxBarbarianRaid1 { 392 };
inline constexpr SeenFlagId SeenScr23xxBarbarianRaid2 { 393 };
inline constexpr SeenFlagId SeenScr23xxBarbarianRaid3 { 394 };
inline constexpr SeenFlagId SeenScr23xxBarbarianRaid4 { 395 };
inline constexpr SeenFlagId SeenScr23xxGreatBarbarianRaid1 { 405 };
inline constexpr SeenFlagId SeenScr23xxGreatBarbarianRaid2 { 406 };
inline constexpr SeenFlagId SeenScr23xxGreatBarbarianRaid3 { 407 };
inline constexpr SeenFlagId SeenScr23xxGreatBarbarianRaid4 { 408 };
inline constexpr SeenFlagId SeenScr23xxMyMachoMan { 383 };
inline constexpr SeenFlagId SeenScr23xxPrincessAndHero1 { 349 };
inline constexpr SeenFlagId SeenScr2472EndingB { 195 };
inline constexpr SeenFlagId SeenScr2510BanditRaidTwoAndThree { 328 };
inline constexpr SeenFlagId SeenScr2553GiftFromTheSpiral1 { 396 };
inline constexpr SeenFlagId SeenScr2553GiftFromTheSpiral2 { 397 };
inline constexpr SeenFlagId SeenScr2553GiftFromTheSpiral3 { 398 };
inline constexpr SeenFlagId SeenScr2553PrincessAbduction { 370 };
inline constexpr SeenFlagId SeenScr2570EndingA { 126 };
inline constexpr SeenFlagId SeenScr2570EndingB { 127 };
inline constexpr SeenFlagId SeenScr25xxBanditRaid1 { 326 };
inline constexpr SeenFlagId SeenScr25xxBanditRaid4 { 329 };
inline constexpr SeenFlagId SeenScr25xxBanditRaidTwoAndThree { 327 };
inline constexpr SeenFlagId SeenScr25xxPrincessAndGentleman1 { 361 };
inline constexpr SeenFlagId SeenScr25xxPrincessAndGentleman2 { 362 };
inline constexpr SeenFlagId SeenScr25xxPrincessAndGentleman3 { 363 };
inline constexpr SeenFlagId SeenScr2670EndingLeadIn { 80 };
inline constexpr SeenFlagId SeenScr2753PointlessExhibition { 302 };
inline constexpr SeenFlagId SeenScr2753UnexpectedInscription { 301 };
inline constexpr SeenFlagId SeenScr2753UntilCompletion1 { 303 };
inline constexpr SeenFlagId SeenScr2753UntilCompletion2 { 304 };
inline constexpr SeenFlagId SeenScr2753UntilCompletion3AndClock { 305 };
inline constexpr SeenFlagId SeenScr2770Ending { 115 };
inline constexpr SeenFlagId SeenScr2770EndingLeadIn { 114 };
inline constexpr SeenFlagId SeenScr27xxPrincessAndOldMan1 { 358 };
inline constexpr SeenFlagId SeenScr27xxPrincessAndOldMan2 { 359 };
inline constexpr SeenFlagId SeenScr27xxPrincessAndOldMan3 { 360 };
inline constexpr SeenFlagId SeenScr2810PrincessAndMe3 { 348 };
inline constexpr SeenFlagId SeenScr2853PrincessAndMe1 { 346 };
inline constexpr SeenFlagId SeenScr28xxEnding { 166 };
inline constexpr SeenFlagId SeenScr28xxEndingLeadIn { 165 };
inline constexpr SeenFlagId SeenScr28xxFlameWolfRaid1 { 339 };
inline constexpr SeenFlagId SeenScr28xxFlameWolfRaid2 { 340 };
inline constexpr SeenFlagId SeenScr28xxFlameWolfRaid3 { 341 };
inline constexpr SeenFlagId SeenScr28xxFlameWolfRaid4 { 342 };
inline constexpr SeenFlagId SeenScr28xxPrincessAndMe2 { 347 };
inline constexpr SeenFlagId SeenScr28xxPrincessAndMePrologue { 345 };
inline constexpr SeenFlagId SeenScr4000AutoStoryPiece1 { 78 };
inline constexpr SeenFlagId SeenScr4000Consolation { 77 };
inline constexpr SeenFlagId SeenScr4000DrivingTheNail { 421 };
inline constexpr SeenFlagId SeenScr4000EndingLeadIn { 75 };
inline constexpr SeenFlagId SeenScr4000Heartsick { 248 };
inline constexpr SeenFlagId SeenScr4000OnTopOfTheWorld { 74 };
inline constexpr SeenFlagId SeenScr4000Resolve { 76 };
inline constexpr SeenFlagId SeenScr4000SwordMemory { 267 };
inline constexpr SeenFlagId SeenScr4000ThatIsLove { 71 };
inline constexpr SeenFlagId SeenScr4010GateArrival { 79 };
inline constexpr SeenFlagId SeenScr4020MaidAndRegentOnLove { 243 };
inline constexpr SeenFlagId SeenScr4020NastyRumour { 68 };
inline constexpr SeenFlagId SeenScr4020RegentAndPrincessKnight { 296 };
inline constexpr SeenFlagId SeenScr4040ChancellorsScheme { 314 };
inline constexpr SeenFlagId SeenScr4040WhatAreYouThinking { 72 };
inline constexpr SeenFlagId SeenScr4052Everyday { 73 };
inline constexpr SeenFlagId SeenScr4170EndingLeadIn { 162 };
inline constexpr SeenFlagId SeenScr4170EndingLeadInVariant { 163 };
inline constexpr SeenFlagId SeenScr4171Ending { 164 };
inline constexpr SeenFlagId SeenScr4200AdultsHaveHistories { 213 };
inline constexpr SeenFlagId SeenScr4200Assassination { 222 };
inline constexpr SeenFlagId SeenScr4200Date4 { 214 };
inline constexpr SeenFlagId SeenScr4200FormerLover1 { 411 };
inline constexpr SeenFlagId SeenScr4200FormerLover2 { 412 };
inline constexpr SeenFlagId SeenScr4200FormerLover3 { 413 };
inline constexpr SeenFlagId SeenScr4200GossipHunt { 215 };
inline constexpr SeenFlagId SeenScr4200InnComrades1 { 217 };
inline constexpr SeenFlagId SeenScr4200InnComrades3 { 218 };
inline constexpr SeenFlagId SeenScr4200KnightsSecret { 220 };
inline constexpr SeenFlagId SeenScr4200MenHaveHistories { 414 };
inline constexpr SeenFlagId SeenScr4200Openhearted { 211 };
inline constexpr SeenFlagId SeenScr4200Openhearted3 { 212 };
inline constexpr SeenFlagId SeenScr4200RegentTalk { 219 };
inline constexpr SeenFlagId SeenScr4201Enchantress3 { 416 };
inline constexpr SeenFlagId SeenScr4201EndingLeadIn { 223 };
inline constexpr SeenFlagId SeenScr4201SettlingThePast { 417 };
inline constexpr SeenFlagId SeenScr4201TimeHeals { 418 };
inline constexpr SeenFlagId SeenScr4210InitialHire { 221 };
inline constexpr SeenFlagId SeenScr4241PairWith21Part1 { 207 };
inline constexpr SeenFlagId SeenScr4241PairWith21Part2 { 208 };
inline constexpr SeenFlagId SeenScr4241PairWith21Part3 { 209 };
inline constexpr SeenFlagId SeenScr4241PairWith26 { 210 };
inline constexpr SeenFlagId SeenScr4241PairWith27 { 216 };
inline constexpr SeenFlagId SeenScr4242Enchantress1 { 415 };
inline constexpr SeenFlagId SeenScr4271EndingBody { 225 };
inline constexpr SeenFlagId SeenScr4274EndingEpilogue { 206 };
inline constexpr SeenFlagId SeenScr42xxAutoStoryPiece1 { 309 };
inline constexpr SeenFlagId SeenScr42xxSettlingOldScores { 224 };
inline constexpr SeenFlagId SeenScr4340EndingEpilogue { 281 };
inline constexpr SeenFlagId SeenScr4340PairWithBishop1 { 121 };
inline constexpr SeenFlagId SeenScr4340PairWithBishop2 { 122 };
inline constexpr SeenFlagId SeenScr4340PairWithBishop3 { 123 };
inline constexpr SeenFlagId SeenScr4341FlirtAndBull1 { 409 };
inline constexpr SeenFlagId SeenScr4370EndingLeadInBody { 124 };
inline constexpr SeenFlagId SeenScr4371EndingBody { 125 };
inline constexpr SeenFlagId SeenScr4410FirstHire { 118 };
inline constexpr SeenFlagId SeenScr4442HolyKnightHistory1 { 116 };
inline constexpr SeenFlagId SeenScr4442HolyKnightHistory2 { 117 };
inline constexpr SeenFlagId SeenScr4470FinalBody { 119 };
inline constexpr SeenFlagId SeenScr4471Ending { 120 };
inline constexpr SeenFlagId SeenScr4500AssociationTies { 81 };
inline constexpr SeenFlagId SeenScr4500BondWithThisLand { 86 };
inline constexpr SeenFlagId SeenScr4500EndingLeadIn { 91 };
inline constexpr SeenFlagId SeenScr4500FirstHire { 90 };
inline constexpr SeenFlagId SeenScr4500GlassSoul1 { 135 };
inline constexpr SeenFlagId SeenScr4500LostRoyal1 { 87 };
inline constexpr SeenFlagId SeenScr4510HomeBonds1 { 82 };
inline constexpr SeenFlagId SeenScr4510HomeBonds2 { 83 };
inline constexpr SeenFlagId SeenScr4542LostRoyal3 { 89 };
inline constexpr SeenFlagId SeenScr4552ForTheHomeland { 85 };
inline constexpr SeenFlagId SeenScr4552GlassSoul2 { 136 };
inline constexpr SeenFlagId SeenScr4552GlassSoul3 { 137 };
inline constexpr SeenFlagId SeenScr4552HomeBonds3 { 84 };
inline constexpr SeenFlagId SeenScr4552LostRoyal2 { 88 };
inline constexpr SeenFlagId SeenScr4571Ending { 92 };
inline constexpr SeenFlagId SeenScr4670EndingLeadIn { 226 };
inline constexpr SeenFlagId SeenScr46xxEnding { 227 };
inline constexpr SeenFlagId SeenScr6010FirstHire { 129 };
inline constexpr SeenFlagId SeenScr6070EndingLeadIn { 131 };
// The variant is one number below the lead-in here (130 against 131), while
// SeenScr4170EndingLeadInVariant is one above its lead-in (163 against 162). No fixed offset finds
// a variant from its lead-in.
inline constexpr SeenFlagId SeenScr6070EndingLeadInVariant { 130 };
inline constexpr SeenFlagId SeenScr6071EndingA { 132 };
inline constexpr SeenFlagId SeenScr6071EndingBBody { 133 };
inline constexpr SeenFlagId SeenScr6171Ending { 156 };
inline constexpr SeenFlagId SeenScr61xxEndingLeadIn { 155 };
inline constexpr SeenFlagId SeenScr6240BeautyDiesYoung1 { 384 };
inline constexpr SeenFlagId SeenScr6240BeautyDiesYoung2 { 385 };
inline constexpr SeenFlagId SeenScr6240BeautyDiesYoung3 { 386 };
inline constexpr SeenFlagId SeenScr6240VersatileKnight1 { 298 };
inline constexpr SeenFlagId SeenScr6240VersatileKnight2 { 299 };
inline constexpr SeenFlagId SeenScr6240VersatileKnight3 { 300 };
inline constexpr SeenFlagId SeenScr6270EndingLeadIn { 183 };
inline constexpr SeenFlagId SeenScr62xxDoomedKnight1 { 389 };
inline constexpr SeenFlagId SeenScr62xxDoomedKnight3 { 390 };
inline constexpr SeenFlagId SeenScr62xxDoomedKnight3V2 { 391 };
inline constexpr SeenFlagId SeenScr62xxEndingA { 184 };
inline constexpr SeenFlagId SeenScr62xxEndingB { 185 };
inline constexpr SeenFlagId SeenScr62xxFirstHireBody { 182 };
inline constexpr SeenFlagId SeenScr62xxLifeSearch { 373 };
inline constexpr SeenFlagId SeenScr62xxLifeSearchV2 { 376 };
inline constexpr SeenFlagId SeenScr62xxLifeSearchV3 { 375 };
inline constexpr SeenFlagId SeenScr62xxLifeSearchV4 { 374 };
inline constexpr SeenFlagId SeenScr62xxOpposedBrothers1V2 { 378 };
inline constexpr SeenFlagId SeenScr62xxOpposedBrothers2V2 { 379 };
inline constexpr SeenFlagId SeenScr62xxOpposedBrothers3V2 { 380 };
inline constexpr SeenFlagId SeenScr63xxDelinquentAndFormer { 232 };
inline constexpr SeenFlagId SeenScr63xxDelinquentAndFormer2 { 233 };
inline constexpr SeenFlagId SeenScr63xxFormerLionAndCharmer1 { 69 };
inline constexpr SeenFlagId SeenScr63xxFormerLionAndCharmer2 { 70 };
inline constexpr SeenFlagId SeenScr6470EndingLeadInBody { 333 };
inline constexpr SeenFlagId SeenScr64xxEndingBody { 420 };
inline constexpr SeenFlagId SeenScr6570EndingLeadIn { 134 };
inline constexpr SeenFlagId SeenScr6571EndingA { 419 };
inline constexpr SeenFlagId SeenScr65xxEndingB { 334 };
inline constexpr SeenFlagId SeenScr6610DemonBirdKnight1 { 437 };
inline constexpr SeenFlagId SeenScr6610DemonBirdKnight2 { 438 };
inline constexpr SeenFlagId SeenScr6610DemonBirdKnight3 { 439 };
inline constexpr SeenFlagId SeenScr6610Ending { 198 };
inline constexpr SeenFlagId SeenScr6610EndingLeadIn { 197 };
inline constexpr SeenFlagId SeenScr6610FirstHire { 196 };
inline constexpr SeenFlagId SeenScr66xxCalledACoward { 270 };
inline constexpr SeenFlagId SeenScr66xxEndingEpilogue { 244 };
inline constexpr SeenFlagId SeenScr66xxImpostorAndCoward1 { 245 };
inline constexpr SeenFlagId SeenScr66xxImpostorAndCoward2 { 246 };
inline constexpr SeenFlagId SeenScr66xxImpostorAndCoward3 { 247 };
inline constexpr SeenFlagId SeenScr66xxJetBlackWarlord { 338 };
inline constexpr SeenFlagId SeenScr66xxMagicianAndBewitched { 432 };
inline constexpr SeenFlagId SeenScr67xxAudience1 { 178 };
inline constexpr SeenFlagId SeenScr67xxAudience2 { 179 };
inline constexpr SeenFlagId SeenScr67xxEndingBody { 181 };
inline constexpr SeenFlagId SeenScr67xxEndingLeadInBody { 171 };
inline constexpr SeenFlagId SeenScr67xxMainStory1 { 172 };
inline constexpr SeenFlagId SeenScr67xxMainStory2 { 173 };
inline constexpr SeenFlagId SeenScr67xxMainStory3 { 174 };
inline constexpr SeenFlagId SeenScr67xxMainStory4 { 175 };
inline constexpr SeenFlagId SeenScr67xxMainStory5 { 176 };
inline constexpr SeenFlagId SeenScr67xxMainStory6 { 177 };
inline constexpr SeenFlagId SeenScr67xxTrainingWith40Part1 { 168 };
inline constexpr SeenFlagId SeenScr67xxTrainingWith40Part2 { 169 };
inline constexpr SeenFlagId SeenScr6820DemonWarriorDescends { 430 };
inline constexpr SeenFlagId SeenScr6820DemonWarriorDescendsV2 { 431 };
inline constexpr SeenFlagId SeenScr6870EndingLeadIn { 138 };
inline constexpr SeenFlagId SeenScr6871Ending { 139 };
inline constexpr SeenFlagId SeenScr68xxEyewitness1 { 290 };
inline constexpr SeenFlagId SeenScr68xxEyewitness2 { 291 };
inline constexpr SeenFlagId SeenScr68xxEyewitness3 { 292 };
inline constexpr SeenFlagId SeenScr68xxEyewitness4 { 293 };
inline constexpr SeenFlagId SeenScr68xxEyewitness5 { 294 };
inline constexpr SeenFlagId SeenScr6951MainStory5 { 149 };
inline constexpr SeenFlagId SeenScr69xxAudience1 { 150 };
inline constexpr SeenFlagId SeenScr69xxAudience2 { 151 };
inline constexpr SeenFlagId SeenScr69xxEnding { 154 };
inline constexpr SeenFlagId SeenScr69xxEndingLeadIn { 144 };
inline constexpr SeenFlagId SeenScr69xxMainStory1 { 145 };
inline constexpr SeenFlagId SeenScr69xxMainStory2 { 146 };
inline constexpr SeenFlagId SeenScr69xxMainStory3 { 147 };
inline constexpr SeenFlagId SeenScr69xxMainStory4 { 148 };
inline constexpr SeenFlagId SeenScr69xxTrainingWith35Part1 { 142 };
inline constexpr SeenFlagId SeenScr69xxTrainingWith35Part2 { 143 };
inline constexpr SeenFlagId SeenScr7010Contract { 113 };
inline constexpr SeenFlagId SeenScr7070EndingLeadIn { 160 };
inline constexpr SeenFlagId SeenScr70xxEnding { 161 };
inline constexpr SeenFlagId SeenScr7110ContractBody { 189 };
inline constexpr SeenFlagId SeenScr7130AncientFeud3 { 279 };
inline constexpr SeenFlagId SeenScr7130Determination { 188 };
inline constexpr SeenFlagId SeenScr7130Resolve { 186 };
inline constexpr SeenFlagId SeenScr7151Summon1 { 191 };
inline constexpr SeenFlagId SeenScr7151Summon2 { 192 };
inline constexpr SeenFlagId SeenScr7151Summon3 { 193 };
inline constexpr SeenFlagId SeenScr7171EndingA { 335 };
inline constexpr SeenFlagId SeenScr71xxAncientFeud1 { 278 };
inline constexpr SeenFlagId SeenScr71xxEndingLeadIn { 194 };
inline constexpr SeenFlagId SeenScr71xxFirstHire { 190 };
inline constexpr SeenFlagId SeenScr71xxMaskedLady1 { 240 };
inline constexpr SeenFlagId SeenScr71xxMaskedLady3 { 241 };
inline constexpr SeenFlagId SeenScr71xxMonologue { 187 };
inline constexpr SeenFlagId SeenScr7220Hire { 109 };
inline constexpr SeenFlagId SeenScr7220MainStory1 { 100 };
inline constexpr SeenFlagId SeenScr7220MainStory2 { 101 };
inline constexpr SeenFlagId SeenScr7271Ending { 110 };
inline constexpr SeenFlagId SeenScr72xxArrival { 106 };
inline constexpr SeenFlagId SeenScr72xxEndingLeadIn { 99 };
inline constexpr SeenFlagId SeenScr72xxMainStory3 { 102 };
inline constexpr SeenFlagId SeenScr72xxMainStory4 { 103 };
inline constexpr SeenFlagId SeenScr72xxMainStory5 { 104 };
inline constexpr SeenFlagId SeenScr72xxMainStory6 { 105 };
inline constexpr SeenFlagId SeenScr72xxSummon1 { 107 };
inline constexpr SeenFlagId SeenScr72xxSummon2 { 108 };
inline constexpr SeenFlagId SeenScr72xxTrainingWith37Part1 { 93 };
inline constexpr SeenFlagId SeenScr72xxTrainingWith37Part2 { 94 };
inline constexpr SeenFlagId SeenScr72xxTrainingWith37Part3 { 95 };
// Unit 45's three seen flags take 422 to 424, with Joins at 422 the lowest, though it is listed
// last. Right above them, 425 to 428 are plain FlagIds for the opening, so a new seen flag cannot
// take the next number.
inline constexpr SeenFlagId SeenUnit45Ending { 423 };
inline constexpr SeenFlagId SeenUnit45EndingLeadIn { 424 };
inline constexpr SeenFlagId SeenUnit45Joins { 422 };

} // namespace GTav
