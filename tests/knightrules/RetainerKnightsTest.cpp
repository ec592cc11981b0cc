// The call-end rules of the retainer knights 28 to 33: per knight a table
// of calls and what follows, as for the candidate knights.
#include "tests/knightrules/KnightRulesFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav;
using U = UnitField;

// RetainerKnights adds nothing to KnightRules; it gives these cases their own suite name, and each
// row of the tables below runs once through PlaysAndRecords. Many rows come in pairs that differ
// in one input. For knight 28, P1StrangerBeforeTurn26 and P1Stranger differ only in turn 25
// against 26, so the stranger scene plays from turn 26 on, and before that the dispatcher follows.
// The T7 rows show that one call can play two scenes in order: with the cheer-up done, training
// with knight 33 plays the wolf warmth and then its V2; without it, only the first plays.
class RetainerKnights : public KnightRules
{
};

// clang-format off

const Case kKnight28[] = {
    { .name = "P1StrangerBeforeTurn26", .subject = 28, .kind = CallPersonStart, .value = 3600, .turn = 25,
      .vars = { { VarEventFathersFluteAndWolfGift, 1 }, { VarRoute28, 1 } }, .fires = false },
    { .name = "P1Stranger", .subject = 28, .kind = CallPersonStart, .value = 3600, .turn = 26,
      .vars = { { VarEventFathersFluteAndWolfGift, 1 }, { VarRoute28, 1 } }, .plays = { "Scr6020StrangerAppears" },
      .expect = { { VarStrangerArrives, 1 }, { VarProgress28, 7 } } },
    { .name = "P3CourtLadiesGossip", .subject = 28, .kind = CallPersonStart, .vars = { { VarEvent6010FirstHire, 1 } },
      .plays = { "Scr60xxCourtLadiesGossip" }, .expect = { { VarEventCourtLadiesGossip, 1 }, { VarProgress28, 2 } } },
    { .name = "T7WarmthAfterCheerUp", .subject = 28, .kind = CallTraining, .target = 33,
      .vars = { { VarEventJetBlackKiller, 1 }, { VarEventMurderersEyes, 1 }, { VarEventCheerUp, 1 } }, .plays = { "Scr60xxWolfWarmth", "Scr60xxWolfWarmthV2" },
      .expect = { { VarPair28And33, 1 } } },
    { .name = "T7WarmthOnly", .subject = 28, .kind = CallTraining, .target = 33, .vars = { { VarEventJetBlackKiller, 1 }, { VarEventMurderersEyes, 1 } },
      .plays = { "Scr60xxWolfWarmth" }, .expect = { { VarPair28And33, 1 } } },
    { .name = "T8EyesNotAfterStranger", .subject = 28, .kind = CallTraining, .target = 33,
      .vars = { { VarEventHouseholdVacuum, 1 }, { VarStrangerArrives, 1 } }, .expect = { { VarEventMurderersEyes, 0 } }, .fires = false },
    { .name = "L1StreetStruggle", .subject = 28, .kind = CallLobbying, .area = 4, .units = { { 28, U::Wisdom, 899 } },
      .plays = { "SideEventStreetStruggle" }, .expect = { { VarEventStreetStruggle, 1 } } },
    { .name = "L1TooWise", .subject = 28, .kind = CallLobbying, .area = 4, .units = { { 28, U::Wisdom, 900 } },
      .fires = false },
    { .name = "X1NoScene", .subject = 28, .kind = CallExploration, .area = 3, .vars = { { VarEventCheerUp, 1 } },
      .expect = { { VarCastleDecisiveBattleReady, 1 } } },
    { .name = "X1Knight22RouteOpen", .subject = 28, .kind = CallExploration, .area = 3,
      .vars = { { VarEventCheerUp, 1 }, { VarRoute22, 1 } }, .expect = { { VarCastleDecisiveBattleReady, 0 } }, .fires = false },
    { .name = "X1OtherArea", .subject = 28, .kind = CallExploration, .area = 4, .vars = { { VarEventCheerUp, 1 } },
      .fires = false },
    { .name = "S3FluteFirstAnswer", .subject = 28, .kind = CallSummon, .vars = { { VarEventRabbitDance, 1 } },
      .answers = { { .scene = "Scr6051FathersFluteAndWolfGift", .choice = 0 } },
      .plays = { "Scr6051FathersFlute", "Scr6051FathersFluteAndWolfGift" },
      .expect = { { VarEventFathersFlute, 1 }, { VarEventFathersFluteAndWolfGift, 1 }, { VarProgress28, 6 }, { VarRoute28, 0 } } },
    // A scene that made no choice leaves -1, which is not 0.
    { .name = "S3FluteNoAnswer", .subject = 28, .kind = CallSummon, .vars = { { VarEventRabbitDance, 1 } },
      .plays = { "Scr6051FathersFlute", "Scr6051FathersFluteAndWolfGift" },
      .expect = { { VarEventFathersFlute, 1 }, { VarEventFathersFluteAndWolfGift, 1 }, { VarProgress28, 5 }, { VarRoute28, 2 } } },
    { .name = "S4ScornClosesRoute", .subject = 28, .kind = CallSummon, .vars = { { VarEventCourtLadiesGossip, 1 } },
      .answers = { { .scene = "Scr6051ScornAndScars", .choice = 1 } }, .plays = { "Scr6051ScornAndScars" },
      .expect = { { VarEventScornAndScars, 1 }, { VarProgress28, 3 }, { VarRoute28, 2 } } },
    { .name = "S6Date3NeedsChapter9", .subject = 28, .kind = CallSummon,
      .vars = { { VarEvent6051Date1, 1 }, { VarEvent6051Date2, 1 }, { VarProgress28, 8 } }, .expect = { { VarEvent6051Date3, 0 } }, .fires = false },
    { .name = "S6Date3", .subject = 28, .kind = CallSummon, .vars = { { VarEvent6051Date1, 1 }, { VarEvent6051Date2, 1 }, { VarProgress28, 9 } },
      .plays = { "Scr6051Date3" }, .expect = { { VarEvent6051Date3, 1 } } },
    { .name = "S8Date1", .subject = 28, .kind = CallSummon, .plays = { "Scr6051Date1" }, .expect = { { VarEvent6051Date1, 1 } } },
    { .name = "S1CheerUp", .subject = 28, .kind = CallSummon, .vars = { { VarEventJetBlackKiller, 1 } }, .plays = { "Scr6051CheerUp" },
      .expect = { { VarEventCheerUp, 1 }, { VarProgress28, 10 }, { VarRoute28, 3 }, { VarEndingSelectable, 1 } } },
    { .name = "ClosedRouteSummon", .subject = 28, .kind = CallSummon, .vars = { { VarRoute28, 2 } },
      .expect = { { VarEvent6051Date1, 0 } }, .fires = false },
    { .name = "H1FirstHire", .subject = 28, .kind = CallContract, .area = 5, .phase = 4,
      .plays = { "Scr6010FirstHire" }, .expect = { { VarEvent6010FirstHire, 1 }, { VarProgress28, 1 } } },
};

// With VarEventWhisperingVoice set, the demon spear scene plays either way, and only answer 0
// raises VarDemonSpearRaised. Lobbying in area 12 fires at riot level 0 but not at 1. The blind
// sage stops once VarRoute29 is 2. The three Summon rows trace a countdown at SubjectValue 7000
// after the first date: with none seen, Summon3 plays; with 3 seen, Summon2 plays; with 3 and 2
// seen, Summon1 plays. S6FirstDate shows that the first date's own call plays two scenes and
// leaves VarEvent6151Summon3 at 0, so the countdown starts only on a later call. X2NoScene fires
// with no scene at all.
const Case kKnight29[] = {
    { .name = "P1DemonSpear", .subject = 29, .kind = CallPersonStart, .value = 3600, .vars = { { VarEventWhisperingVoice, 1 } },
      .answers = { { .scene = "Scr6151DemonSpear", .choice = 0 } }, .plays = { "Scr6151DemonSpear" },
      .expect = { { VarEventDemonSpear, 1 }, { VarDemonSpearRaised, 1 } } },
    { .name = "P1DemonSpearRefused", .subject = 29, .kind = CallPersonStart, .value = 3600, .vars = { { VarEventWhisperingVoice, 1 } },
      .answers = { { .scene = "Scr6151DemonSpear", .choice = 1 } }, .plays = { "Scr6151DemonSpear" },
      .expect = { { VarEventDemonSpear, 1 }, { VarDemonSpearRaised, 0 } } },
    { .name = "L2CalmArea12", .subject = 29, .kind = CallLobbying, .area = 12, .plays = { "SideEventWhoDoYouOwe" },
      .expect = { { VarEventWhoDoYouOwe, 1 } } },
    { .name = "L2RiotInArea12", .subject = 29, .kind = CallLobbying, .area = 12,
      .areas = { { 12, AreaField::RiotLevel, 1 } }, .fires = false },
    { .name = "L3BlindSageRouteClosed", .subject = 29, .kind = CallLobbying, .area = 5,
      .vars = { { VarDemonSpearRaised, 1 }, { VarRoute29, 2 } }, .fires = false },
    { .name = "L3BlindSage", .subject = 29, .kind = CallLobbying, .area = 5, .vars = { { VarDemonSpearRaised, 1 } },
      .plays = { "Scr61xxBlindSage" }, .expect = { { VarEventBlindSage, 1 } } },
    { .name = "X2NoScene", .subject = 29, .kind = CallExploration, .area = 3, .vars = { { VarEventThirdKeyQuest, 1 } },
      .expect = { { VarFourthKeyQuestReady, 1 } } },
    { .name = "X4FirstKeyQuest", .subject = 29, .kind = CallExploration, .area = 2, .vars = { { VarDemonSpearRaised, 1 } },
      .plays = { "Scr6142FirstKeyQuest" }, .expect = { { VarEventFirstKeyQuest, 1 } } },
    { .name = "S1CentreOfFourKeys", .subject = 29, .kind = CallSummon, .vars = { { VarFourthKeyQuest, 1 } },
      .plays = { "Scr6151CentreOfFourKeys" }, .expect = { { VarEventCentreOfFourKeys, 1 }, { VarRoute29, 3 }, { VarEndingSelectable, 1 } } },
    // After the first date, the highest summon not seen yet.
    { .name = "SummonHighest", .subject = 29, .kind = CallSummon, .value = 7000, .vars = { { VarEventFirstDate, 1 } },
      .plays = { "Scr6151Summon3" }, .expect = { { VarEvent6151Summon3, 1 } } },
    { .name = "SummonNext", .subject = 29, .kind = CallSummon, .value = 7000, .vars = { { VarEventFirstDate, 1 }, { VarEvent6151Summon3, 1 } },
      .plays = { "Scr6151Summon2" }, .expect = { { VarEvent6151Summon2, 1 } } },
    { .name = "SummonLast", .subject = 29, .kind = CallSummon, .value = 7000,
      .vars = { { VarEventFirstDate, 1 }, { VarEvent6151Summon3, 1 }, { VarEvent6151Summon2, 1 } }, .plays = { "Scr6151Summon1" }, .expect = { { VarEvent6151Summon1, 1 } } },
    { .name = "S2Fasting", .subject = 29, .kind = CallSummon, .turn = 36, .vars = { { VarEventFirstDate, 1 } },
      .plays = { "Scr6151Fasting" }, .expect = { { VarEventFasting, 1 } } },
    { .name = "S6FirstDate", .subject = 29, .kind = CallSummon, .value = 7000,
      .plays = { "Scr6151FirstDate", "Scr6151WhisperingVoice" }, .expect = { { VarEventFirstDate, 1 }, { VarEventWhisperingVoice, 1 }, { VarEvent6151Summon3, 0 } } },
    { .name = "H1Hire", .subject = 29, .kind = CallContract, .phase = 4, .plays = { "Scr6110Hire" },
      .expect = { { VarEvent6110Hire, 1 } } },
};

// The bishop scene needs unit 30 at command 1; the same row with command 2 does not fire. In the
// P3 pair, only SubjectMaster changes, from 1 to 4, and that stops the first doomed-knight scene.
// SetUp starts every unit at life 1, and X1Lord5Gone setting unit 5 to life 2 blocks the
// life-search exploration. S4Versatile3 holds goods 1206 and 1212, plays the third versatile scene
// and marks 1207 in fun.items. With 1207 already held, nothing fires. GiftToPrincessHires shows
// that a phase-4 gift in area 5 plays the same first-hire scene as a contract call.
const Case kKnight30[] = {
    { .name = "P1BishopWith30", .subject = 30, .kind = CallPersonStart,
      .units = { { 30, U::Master, 1 }, { 30, U::Command, 1 } }, .affinities = { { 13, 1, 3600 } },
      .plays = { "Scr04xxBishopWith30" }, .expect = { { VarEventBishopWith30, 1 } } },
    { .name = "P1KnightBusy", .subject = 30, .kind = CallPersonStart,
      .units = { { 30, U::Master, 1 }, { 30, U::Command, 2 } }, .affinities = { { 13, 1, 3600 } }, .fires = false },
    { .name = "P3DoomedKnight1", .subject = 30, .kind = CallPersonStart, .area = 5, .turn = 15,
      .plays = { "Scr62xxDoomedKnight1" }, .expect = { { VarEventDoomedKnight1, 1 } } },
    { .name = "P3NotInService", .subject = 30, .kind = CallPersonStart, .area = 5, .master = 4, .turn = 15,
      .fires = false },
    { .name = "P2DoomedKnight3", .subject = 30, .kind = CallPersonStart, .area = 5, .turn = 23, .vars = { { VarEventDoomedKnight1, 1 } },
      .plays = { "Scr62xxDoomedKnight3" }, .expect = { { VarDoomedKnight2, 1 } } },
    { .name = "L6OpposedBrothers1", .subject = 30, .kind = CallLobbying, .area = 7,
      .plays = { "Scr62xxOpposedBrothers1V2" }, .expect = { { VarEventOpposedBrothers1V2, 1 }, { VarLifeSearch30, 1 } } },
    { .name = "L4OpposedBrothers3", .subject = 30, .kind = CallLobbying, .area = 7,
      .vars = { { VarEventOpposedBrothers1V2, 1 }, { VarEventOpposedBrothers2V2, 1 }, { VarLifeSearch30, 2 } }, .plays = { "Scr62xxOpposedBrothers3V2" },
      .expect = { { VarEventOpposedBrothers3V2, 1 }, { VarLifeSearch30, 3 } } },
    { .name = "LBrothersRouteClosed", .subject = 30, .kind = CallLobbying, .area = 7, .vars = { { VarRoute30, 2 } },
      .fires = false },
    { .name = "X1LifeSearch", .subject = 30, .kind = CallExploration, .area = 5, .vars = { { VarEventBeautyDiesYoung1, 1 } },
      .plays = { "Scr62xxLifeSearchV4" }, .expect = { { VarEventLifeSearchV4, 1 }, { VarLifeSearch30, 1 } } },
    { .name = "X1Lord5Gone", .subject = 30, .kind = CallExploration, .area = 5, .vars = { { VarEventBeautyDiesYoung1, 1 } },
      .units = { { 5, U::Life, 2 } }, .fires = false },
    { .name = "S1NoScene", .subject = 30, .kind = CallSummon, .vars = { { VarEventBeautyDiesYoung2, 1 }, { VarLifeSearch30, 4 } },
      .expect = { { VarBeautyKnight3Ready, 1 } } },
    { .name = "S4Versatile3", .subject = 30, .kind = CallSummon, .vars = { { VarEventVersatileKnight1, 1 }, { VarEventVersatileKnight2, 1 } },
      .items = { 1206, 1212 }, .plays = { "Scr6240VersatileKnight3" }, .expect = { { VarEventVersatileKnight3, 1 }, { VarLifeSearch30, 1 } },
      .marked = { 1207 } },
    { .name = "S4ItemHeldBefore", .subject = 30, .kind = CallSummon, .vars = { { VarEventVersatileKnight1, 1 }, { VarEventVersatileKnight2, 1 } },
      .items = { 1206, 1207, 1212 }, .expect = { { VarEventVersatileKnight3, 0 } }, .fires = false },
    { .name = "S5Versatile2", .subject = 30, .kind = CallSummon, .vars = { { VarEventVersatileKnight1, 1 } }, .items = { 1212 },
      .plays = { "Scr6240VersatileKnight2" }, .expect = { { VarEventVersatileKnight2, 1 } }, .marked = { 1213 } },
    { .name = "G1LifeSearchGift", .subject = 30, .kind = CallGift, .phase = 3, .gift = 1263,
      .units = { { 30, U::Master, 1 } }, .plays = { "Scr62xxLifeSearchV3" }, .expect = { { VarEventLifeSearchV3, 1 }, { VarLifeSearch30, 1 } } },
    { .name = "G2LifeSearchGift", .subject = 30, .kind = CallGift, .phase = 3, .gift = 1230,
      .units = { { 30, U::Master, 1 } }, .plays = { "Scr62xxLifeSearchV2" }, .expect = { { VarEventLifeSearchV2, 1 }, { VarLifeSearch30, 1 } } },
    { .name = "GiftToPrincessHires", .subject = 30, .kind = CallGift, .area = 5, .phase = 4, .gift = 1263,
      .plays = { "Scr62xxFirstHire" }, .expect = { { VarEvent62xxFirstHire, 1 } } },
    { .name = "H1FirstHire", .subject = 30, .kind = CallContract, .phase = 4, .plays = { "Scr62xxFirstHire" },
      .expect = { { VarEvent62xxFirstHire, 1 } } },
};

// Knight 31 has no person-start row that fires even with nothing set. Lobbying fires in area 5
// after the first music festival and in area 7 with nothing set, but not in area 4. With nothing
// set, a summon plays Date1. With VarRoute31 at 2, the same call fires nothing and leaves
// VarEvent6351Date1 at 0. The two late summons depend on Date1 being seen: SummonAfter1 at
// SubjectValue 3600, and SummonAfter3 after SummonAfter2. SummonAfter3 also sets VarRoute31 to 3
// and VarEndingSelectable.
const Case kKnight31[] = {
    { .name = "NoPersonStartRows", .subject = 31, .kind = CallPersonStart, .fires = false },
    { .name = "LobbyingElsewhere", .subject = 31, .kind = CallLobbying, .area = 4, .fires = false },
    { .name = "L3MusicFestival2", .subject = 31, .kind = CallLobbying, .area = 5, .vars = { { VarEventMusicFestival1, 1 } },
      .plays = { "SideEventMusicFestival2" }, .expect = { { VarEventMusicFestival2, 1 } } },
    { .name = "L7Cathedral1", .subject = 31, .kind = CallLobbying, .area = 7, .plays = { "SideEventCathedral1" },
      .expect = { { VarEventCathedral1, 1 } } },
    { .name = "S3SummonAfter3", .subject = 31, .kind = CallSummon, .vars = { { VarEventSummonAfter2, 1 }, { VarEvent6351Date1, 1 } },
      .plays = { "Scr6351SummonAfter3" }, .expect = { { VarEventSummonAfter3, 1 }, { VarRoute31, 3 }, { VarEndingSelectable, 1 } } },
    { .name = "S5SummonAfter1", .subject = 31, .kind = CallSummon, .value = 3600, .vars = { { VarEvent6351Date1, 1 } },
      .plays = { "Scr6351SummonAfter1" }, .expect = { { VarEventSummonAfter1, 1 } } },
    { .name = "S6Date1", .subject = 31, .kind = CallSummon, .plays = { "Scr6351Date1" }, .expect = { { VarEvent6351Date1, 1 } } },
    { .name = "T4DelinquentAndFormer2", .subject = 31, .kind = CallTraining, .target = 37, .vars = { { VarEventDelinquentAndFormer, 1 } },
      .plays = { "Scr63xxDelinquentAndFormer2" }, .expect = { { VarEventDelinquentAndFormer2, 1 } } },
    { .name = "ClosedRouteSummon", .subject = 31, .kind = CallSummon, .vars = { { VarRoute31, 2 } },
      .expect = { { VarEvent6351Date1, 0 } }, .fires = false },
    { .name = "H1FirstHire", .subject = 31, .kind = CallContract, .area = 5, .phase = 4,
      .plays = { "Scr6310FirstHire" }, .expect = { { VarEvent6310FirstHire, 1 } } },
};

// The dumbbell pair shows the first answer swapping two outcomes. Choice 0 leaves VarRoute32 at 2
// and VarProgress32 at 0, while choice 1 leaves them at 0 and 2. Unlike the closed-route rows of
// knights 28, 29 and 31, ClosedRouteLobbying still fires with VarRoute32 at 2, playing a side
// event in area 8 while recording no variable. S4GiftCustom and S1GiftOfLove each need the summon
// before them: Summon1 at SubjectValue 3600, and Summon3 at 6400.
const Case kKnight32[] = {
    { .name = "S3DumbbellsFirstAnswer", .subject = 32, .kind = CallSummon, .vars = { { VarEventGiftCustom, 1 } },
      .answers = { { .scene = "Scr6451GiftDumbbells", .choice = 0 } }, .plays = { "Scr6451GiftDumbbells" },
      .expect = { { VarEventGiftDumbbells, 1 }, { VarRoute32, 2 }, { VarProgress32, 0 } } },
    { .name = "S3DumbbellsOtherAnswer", .subject = 32, .kind = CallSummon, .vars = { { VarEventGiftCustom, 1 } },
      .answers = { { .scene = "Scr6451GiftDumbbells", .choice = 1 } }, .plays = { "Scr6451GiftDumbbells" },
      .expect = { { VarEventGiftDumbbells, 1 }, { VarRoute32, 0 }, { VarProgress32, 2 } } },
    { .name = "S4GiftCustom", .subject = 32, .kind = CallSummon, .value = 3600, .vars = { { VarEvent6451Summon1, 1 } },
      .plays = { "Scr6451GiftCustom" }, .expect = { { VarEventGiftCustom, 1 }, { VarProgress32, 1 } } },
    { .name = "S1GiftOfLove", .subject = 32, .kind = CallSummon, .value = 6400, .vars = { { VarEvent6451Summon3, 1 } },
      .plays = { "Scr64xxGiftOfLove" }, .expect = { { VarEventGiftOfLove, 1 }, { VarProgress32, 4 }, { VarRoute32, 3 }, { VarEndingSelectable, 1 } } },
    { .name = "S7FirstSummon", .subject = 32, .kind = CallSummon, .plays = { "Scr6451Summon1" },
      .expect = { { VarEvent6451Summon1, 1 } } },
    { .name = "T2TrainingWith33", .subject = 32, .kind = CallTraining, .target = 33,
      .plays = { "Scr64xxTrainingWith33" }, .expect = { { VarEvent64xxTrainingWith33, 1 } } },
    { .name = "L2Memories", .subject = 32, .kind = CallLobbying, .area = 10, .plays = { "Scr64xxMemoriesNearAndFar" },
      .expect = { { VarEventMemoriesNearAndFar, 1 } } },
    { .name = "ClosedRouteLobbying", .subject = 32, .kind = CallLobbying, .area = 8, .vars = { { VarRoute32, 2 } },
      .plays = { "SideEventDoingHisBest" } },
    { .name = "H1Hire", .subject = 32, .kind = CallContract, .phase = 4, .plays = { "Scr6410Hire" },
      .expect = { { VarEvent6410Hire, 1 } } },
};

// P1BeforeHunt shows that without VarEventMushroomHunt the arming variable stays at 1 and nothing
// fires. P1Arms changes a variable but still lets the dispatcher follow. The mushroom hunt pair
// differs only in turn 24 against 25. Both PlayWithTheGirls rows answer choice 0, and only the
// second answer decides the route: 2 sets VarRoute33 to 2, and 1 leaves it at 0. The first summon,
// at SubjectValue 5000, leaves VarEventClumsyGift at 0. The fertile land side event fires at turn
// 33 but not at turn 41.
const Case kKnight33[] = {
    // The first person start after the mushroom hunt arms V35; the next
    // one gives the order.
    { .name = "P1Arms", .subject = 33, .kind = CallPersonStart, .vars = { { VarEventMushroomHunt, 1 }, { VarMushroomHuntArmed33, 1 } },
      .expect = { { VarMushroomHuntArmed33, 2 }, { VarEventPrincessAssassinationOrder, 0 } }, .fires = false },
    { .name = "P1Order", .subject = 33, .kind = CallPersonStart, .vars = { { VarEventMushroomHunt, 1 }, { VarMushroomHuntArmed33, 2 } },
      .plays = { "Scr65xxPrincessAssassinationOrder" },
      .expect = { { VarEventPrincessAssassinationOrder, 1 }, { VarRoute33, 3 }, { VarEndingSelectable, 1 } } },
    { .name = "P1BeforeHunt", .subject = 33, .kind = CallPersonStart, .vars = { { VarMushroomHuntArmed33, 1 } }, .expect = { { VarMushroomHuntArmed33, 1 } },
      .fires = false },
    { .name = "S1HuntBeforeTurn25", .subject = 33, .kind = CallSummon, .turn = 24, .vars = { { VarEventPlayWithTheGirls, 1 }, { VarEvent6551Summon1, 1 } },
      .fires = false },
    { .name = "S1MushroomHunt", .subject = 33, .kind = CallSummon, .turn = 25, .vars = { { VarEventPlayWithTheGirls, 1 }, { VarEvent6551Summon1, 1 } },
      .plays = { "Scr6551MushroomHunt" }, .expect = { { VarEventMushroomHunt, 1 } } },
    { .name = "S2GirlsClosesRoute", .subject = 33, .kind = CallSummon, .vars = { { VarEventClumsyGift, 1 } },
      .answers = { { .scene = "Scr6551PlayWithTheGirls", .choice = 0, .choice2 = 2 } },
      .plays = { "Scr6551PlayWithTheGirls" }, .expect = { { VarEventPlayWithTheGirls, 1 }, { VarRoute33, 2 } } },
    { .name = "S2GirlsKeepsRoute", .subject = 33, .kind = CallSummon, .vars = { { VarEventClumsyGift, 1 } },
      .answers = { { .scene = "Scr6551PlayWithTheGirls", .choice = 0, .choice2 = 1 } },
      .plays = { "Scr6551PlayWithTheGirls" }, .expect = { { VarEventPlayWithTheGirls, 1 }, { VarRoute33, 0 } } },
    { .name = "S3FirstSummon", .subject = 33, .kind = CallSummon, .value = 5000, .plays = { "Scr6551Summon1" },
      .expect = { { VarEvent6551Summon1, 1 }, { VarEventClumsyGift, 0 } } },
    { .name = "L5FertileLand", .subject = 33, .kind = CallLobbying, .area = 8, .turn = 33,
      .plays = { "SideEventFertileLand" }, .expect = { { VarEventFertileLand, 1 } } },
    { .name = "L5FertileLandOver", .subject = 33, .kind = CallLobbying, .area = 8, .turn = 41, .fires = false },
    { .name = "H1Hire", .subject = 33, .kind = CallContract, .phase = 4, .plays = { "Scr65xxHire" },
      .expect = { { VarEvent65xxHire, 1 } } },
};

// clang-format on

TEST_P(RetainerKnights, PlaysAndRecords)
{
    // Check prepares the world, makes the call and compares the scenes, variables, marked goods
    // and dispatcher count. googletest builds a fresh fixture for each test, so nothing set by one
    // row carries into the next.
    Check(GetParam());
}

// Gives each row its own test name after the instantiation prefix. For example, H1FirstHire, which
// appears in several tables, becomes Knight28/RetainerKnights.PlaysAndRecords/H1FirstHire under
// Knight28.
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    // googletest accepts only letters, digits and underscores here, and requires names to be
    // unique within one instantiation, so each table's names keep to both.
    return info.param.name;
}

// Knight 28's table sets exact edges. Lobbying in area 4 plays the street struggle at Wisdom 899
// but not at 900. Exploration in area 3 after the cheer-up sets VarCastleDecisiveBattleReady
// without a scene, but VarRoute22 at 1 or area 4 stops it. The third date needs VarProgress28 at
// 9, not 8. VarRoute28 at 2 stops the Date1 summon that otherwise plays with nothing set.
INSTANTIATE_TEST_SUITE_P(Knight28, RetainerKnights, ::testing::ValuesIn(kKnight28), CaseName);
// ValuesIn takes each array's length from its type, so a row added to any table runs with no other
// change.
INSTANTIATE_TEST_SUITE_P(Knight29, RetainerKnights, ::testing::ValuesIn(kKnight29), CaseName);
INSTANTIATE_TEST_SUITE_P(Knight30, RetainerKnights, ::testing::ValuesIn(kKnight30), CaseName);
INSTANTIATE_TEST_SUITE_P(Knight31, RetainerKnights, ::testing::ValuesIn(kKnight31), CaseName);
INSTANTIATE_TEST_SUITE_P(Knight32, RetainerKnights, ::testing::ValuesIn(kKnight32), CaseName);
INSTANTIATE_TEST_SUITE_P(Knight33, RetainerKnights, ::testing::ValuesIn(kKnight33), CaseName);

} // namespace
} // namespace GTavTest
