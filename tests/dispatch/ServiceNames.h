// The scene names of the neighbouring services, list by list as the scene
// subsystems offer them to the frame, the rules and the gallery (a name may
// stand in several lists). Members of a family may be written with their id
// ("SummonGreeting2"). Checked against the catalogue (script/registry/
// SceneNames.cpp), the one list of callable names: every name here must be
// catalogued; a catalogued name need not be here (SceneCatalog.
// KnowsEveryServiceName reports those no list calls).
#pragma once

#include <span>

namespace GTavTest
{

// Pairs a group label with a view of one name array; kServiceLists holds 180 of these, one per
// array, in the order the arrays are declared, so a single group's lists sit next to each other
// there.
struct ServiceList
{
    // Plain char text, unlike the char16_t names. Many entries share the same label (19 read
    // "character calls"), so the label shows only which group a list belongs to; two lists of one
    // group differ only by their position in kServiceLists.
    const char* group;
    // Dynamic-extent span built from the array in each kServiceLists initialiser; size() is the
    // element count deduced from the braces, so adding or dropping a name in an array needs no
    // other edit. The span points into the array's static storage and copies no strings, and its
    // const element type keeps entries from being repointed through it.
    std::span<const char16_t* const> names;
};

// clang-format off
inline constexpr const char16_t* kCallsServices1[] = {
    u"RiotSuppressionFailed",
};
// A one-name list is still a full array, so it binds to the span like the longer ones. An array of
// unknown bound with an empty brace list does not compile, so a list cannot be emptied: drop the
// array and its kServiceLists entry together.
inline constexpr const char16_t* kCallsServices2[] = {
    u"RiotCrowdTurnsOnKnight",
};
// NarrateAidSent and NarrateAidRefused (next list) stand in separate arrays, each with its own
// entry under the same label.
inline constexpr const char16_t* kCallsServices3[] = {
    u"NarrateAidSent",
};
// Second half of the Narrate pair; a lone name still needs its own catalogue entry.
inline constexpr const char16_t* kCallsServices4[] = {
    u"NarrateAidRefused",
};
// The Teacher and Student names appear unprefixed in the next list; the prefixed and unprefixed
// forms are distinct strings, so each must be catalogued as written.
inline constexpr const char16_t* kCallsServices5[] = {
    u"PrincessTrainingTeacher", u"PrincessTrainingStudent",
};
// Unprefixed counterpart of the previous list, two names.
inline constexpr const char16_t* kCallsServices6[] = {
    u"TrainingTeacher", u"TrainingStudent",
};
// Five names: four Speaker/Listener forms over SameFaction and OtherFaction, then
// BlackNobleTalkListener. Appending inside the braces grows the deduced bound, and the span
// follows it.
inline constexpr const char16_t* kCallsServices7[] = {
    u"SameFactionTalkSpeaker", u"SameFactionTalkListener", u"OtherFactionTalkSpeaker", u"OtherFactionTalkListener",
    u"BlackNobleTalkListener",
};
// Single name; the list index in kServiceLists, not the label, tells it apart from its neighbours.
inline constexpr const char16_t* kCallsServices8[] = {
    u"LobbyingLine",
};
// ExplorationLine stands here and again in kFreeTimeServices17, under a different group label.
// This is a case of a name standing in several lists.
inline constexpr const char16_t* kCallsServices9[] = {
    u"ExplorationLine",
};
// Three names: SummonLine and the two CloseSummon forms.
inline constexpr const char16_t* kCallsServices10[] = {
    u"SummonLine", u"CloseSummonTogether", u"CloseSummonByLetter",
};
// Single name.
inline constexpr const char16_t* kCallsServices11[] = {
    u"AssassinationLine",
};
// GiftFromPrincess here and GiftToPrincess next are separate lists and separate catalogue names.
inline constexpr const char16_t* kCallsServices12[] = {
    u"GiftFromPrincess",
};
// Single name, counterpart of the previous list.
inline constexpr const char16_t* kCallsServices13[] = {
    u"GiftToPrincess",
};
// SuppressionSuccess and SuppressionFailure; RiotSuppressionFailed in the first list is a
// different string and is catalogued on its own.
inline constexpr const char16_t* kCallsServices14[] = {
    u"SuppressionSuccess", u"SuppressionFailure",
};
// Three names: an opening name followed by its Refuse and Accept forms. The next two lists have
// the same shape.
inline constexpr const char16_t* kCallsServices15[] = {
    u"ContractOpening", u"ContractRefuse", u"ContractAccept",
};
// Same three-name shape as the previous list, with the Funding prefix.
inline constexpr const char16_t* kCallsServices16[] = {
    u"FundingOffer", u"FundingRefuse", u"FundingAccept",
};
// Same shape again, with the Aid prefix. NarrateAidSent and NarrateAidRefused above are distinct
// names.
inline constexpr const char16_t* kCallsServices17[] = {
    u"AidRequest", u"AidRefuse", u"AidAccept",
};
// Four names in one list.
inline constexpr const char16_t* kCallsServices18[] = {
    u"OverworkCollapse", u"AssassinatedLine", u"DisgraceLine", u"DeathLine",
};
// Four Territory names.
inline constexpr const char16_t* kCallsServices19[] = {
    u"TerritorySupport", u"TerritoryRiot", u"TerritoryRevolution", u"TerritoryBankruptcy",
};
// HeraldIntroAttacker also stands in kBattleServices3.
inline constexpr const char16_t* kBattleServices1[] = {
    u"HeraldIntroAttacker",
};
// Single name.
inline constexpr const char16_t* kBattleServices2[] = {
    u"HeraldPresentDefender",
};
// Defender comes before Attacker here. HeraldIntroAttacker repeats the first battle list, which
// the header's rule allows.
inline constexpr const char16_t* kBattleServices3[] = {
    u"HeraldIntroDefender", u"HeraldIntroAttacker",
};
// Single name.
inline constexpr const char16_t* kBattleServices4[] = {
    u"HeraldBeginDuel",
};
// Single name.
inline constexpr const char16_t* kBattleServices5[] = {
    u"HeraldNextRound",
};
// Single name.
inline constexpr const char16_t* kBattleServices6[] = {
    u"HeraldProclaimWinner",
};
// Single name.
inline constexpr const char16_t* kBattleServices7[] = {
    u"HeraldDoubleKnockout",
};
// Single name.
inline constexpr const char16_t* kBattleServices8[] = {
    u"ResetDuelArena",
};
// Single name.
inline constexpr const char16_t* kBattleServices9[] = {
    u"DispatchProxyIntro",
};
// Two names, Attack and Defence forms.
inline constexpr const char16_t* kBattleServices10[] = {
    u"DuelOpeningAttack", u"DuelOpeningDefence",
};
// DispatchDamageReaction; kFreeTimeServices13 holds the distinct DispatchEnemyDamageReaction.
inline constexpr const char16_t* kBattleServices11[] = {
    u"DispatchDamageReaction",
};
// Three CutIn names. The next list repeats them with an Enemy prefix, and those are separate
// strings.
inline constexpr const char16_t* kBattleServices12[] = {
    u"ChargeCutIn", u"FeintCutIn", u"CounterCutIn",
};
// Enemy-prefixed forms of the three names in the previous list; each is catalogued separately.
inline constexpr const char16_t* kBattleServices13[] = {
    u"EnemyChargeCutIn", u"EnemyFeintCutIn", u"EnemyCounterCutIn",
};
// MiracleCutIn; LabyrinthMiracle in kFreeTimeServices14 is a different name.
inline constexpr const char16_t* kBattleServices14[] = {
    u"MiracleCutIn",
};
// Single name.
inline constexpr const char16_t* kBattleServices15[] = {
    u"VictoryLine",
};
// Single name.
inline constexpr const char16_t* kBattleServices16[] = {
    u"SupporterChange",
};
// ChallengeNotice stands alone; the three Challenge replies follow in the next list.
inline constexpr const char16_t* kBattleServices17[] = {
    u"ChallengeNotice",
};
// Three names: Refuse, Accept and Avoid.
inline constexpr const char16_t* kBattleServices18[] = {
    u"ChallengeRefuse", u"ChallengeAccept", u"ChallengeAvoid",
};
// Eight MaidHint names in one list, from ReturnToTitle to Menu13.
inline constexpr const char16_t* kFreeTimeServices1[] = {
    u"MaidHintReturnToTitle", u"MaidHintSettings", u"MaidHintLoad", u"MaidHintSave", u"MaidHintStartAffairs",
    u"MaidHintChangeOfPace", u"MaidHintCollection", u"MaidHintMenu13",
};
// Single name.
inline constexpr const char16_t* kFreeTimeServices2[] = {
    u"MaidFreeTimeGreeting",
};
// Single name.
inline constexpr const char16_t* kFreeTimeServices3[] = {
    u"MaidConfirmPrompt",
};
// MaidConfirmReturnToTitle differs from MaidHintReturnToTitle in the first free-time list; both
// need catalogue entries.
inline constexpr const char16_t* kFreeTimeServices4[] = {
    u"MaidConfirmReturnToTitle",
};
// Three names, with NewGameRegentTalk between the two Scr8051 names.
inline constexpr const char16_t* kFreeTimeServices5[] = {
    u"Scr8051RulesTopicMenu", u"NewGameRegentTalk", u"Scr8051RulesExplanation",
};
// Single name.
inline constexpr const char16_t* kFreeTimeServices6[] = {
    u"Scr0050DuelMiracle",
};
// Single name.
inline constexpr const char16_t* kFreeTimeServices7[] = {
    u"GiftComment",
};
// Seventeen Stroll names. Most are spelled with Scr91xx and three with a four-digit prefix, and
// each spelling is a separate string that must be catalogued as written.
inline constexpr const char16_t* kFreeTimeServices8[] = {
    u"Scr91xxStrollSocialHall", u"Scr91xxStrollCastleGate", u"Scr9102StrollThroneRoom", u"Scr91xxStrollCourtyard",
    u"Scr91xxStrollGarden", u"Scr91xxStrollTrainingGround", u"Scr91xxStrollTerrace", u"Scr91xxStrollStorehouse",
    u"Scr91xxStrollQuarters", u"Scr91xxStrollInfirmary", u"Scr9111StrollStables", u"Scr91xxStrollKitchen",
    u"Scr91xxStrollDungeon", u"Scr91xxStrollSpiritRoom", u"Scr9115StrollCompatibilityReading",
    u"Scr91xxStrollSecretRoom", u"Scr91xxStrollOffice",
};
// StrollOfficeRegentTalk3 stands alone here, while Talk1 and Talk2 share kFreeTimeServices11.
inline constexpr const char16_t* kFreeTimeServices9[] = {
    u"StrollOfficeRegentTalk3",
};
// Single name.
inline constexpr const char16_t* kFreeTimeServices10[] = {
    u"StrollOfficeStateOfAffairs",
};
// Talk1 and Talk2; Talk3 is two lists above.
inline constexpr const char16_t* kFreeTimeServices11[] = {
    u"StrollOfficeRegentTalk1", u"StrollOfficeRegentTalk2",
};
// Single name.
inline constexpr const char16_t* kFreeTimeServices12[] = {
    u"Scr9001OfficeRulesTalk",
};
// Distinct from DispatchDamageReaction in the battle group.
inline constexpr const char16_t* kFreeTimeServices13[] = {
    u"DispatchEnemyDamageReaction",
};
// Five Labyrinth names: Damage, Charge, Feint, Counter and Miracle.
inline constexpr const char16_t* kFreeTimeServices14[] = {
    u"LabyrinthDamage", u"LabyrinthCharge", u"LabyrinthFeint", u"LabyrinthCounter", u"LabyrinthMiracle",
};
// Single name.
inline constexpr const char16_t* kFreeTimeServices15[] = {
    u"RunLabyrinth",
};
// Two names: the id form ReportTreasure1716 and the bare ReportTreasure. Under the header's rule a
// family member may be written with its id, so both forms stand.
inline constexpr const char16_t* kFreeTimeServices16[] = {
    u"ReportTreasure1716", u"ReportTreasure",
};
// ReportTreasure repeats the previous list, and ExplorationLine repeats kCallsServices9. Both
// repeats are allowed.
inline constexpr const char16_t* kFreeTimeServices17[] = {
    u"ReportTreasure", u"ExplorationLine",
};
// Scr00xxMonsterRaid2; MonsterRaid and MonsterRaidV2 are in kFreeTimeServices21 and MonsterRaidV3
// in kFreeTimeServices24, each as its own string.
inline constexpr const char16_t* kFreeTimeServices18[] = {
    u"Scr00xxMonsterRaid2",
};
// Single name.
inline constexpr const char16_t* kFreeTimeServices19[] = {
    u"Scr00xxGeneralsNote",
};
// Twelve names, from Scr00xxCouturier through Scr00xxRedOfTheEarth, including Tome and Blessing
// forms A to C and A to B.
inline constexpr const char16_t* kFreeTimeServices20[] = {
    u"Scr00xxCouturier", u"Scr00xxTomeA", u"Scr00xxTomeB", u"Scr00xxTomeC", u"Scr00xxBlessingA", u"Scr00xxBlessingB",
    u"Scr00xxWordsOfVow", u"Scr00xxDeepHandMirror", u"Scr00xxGoldenFuture", u"Scr00xxMeadowDew",
    u"Scr00xxFruitOfBeauty", u"Scr00xxRedOfTheEarth",
};
// Three names, two of them MonsterRaid forms.
inline constexpr const char16_t* kFreeTimeServices21[] = {
    u"Scr00xxAssociationKnight1", u"Scr00xxMonsterRaid", u"Scr00xxMonsterRaidV2",
};
// Scr0000SwordOathBody; Scr0000SwordOath in kFreeTimeServices25 is a different string.
inline constexpr const char16_t* kFreeTimeServices22[] = {
    u"Scr0000SwordOathBody",
};
// Eight names. MadKing, TotalConquest, PrincessVictory and CivilWar also stand in
// kFreeTimeServices25.
inline constexpr const char16_t* kFreeTimeServices23[] = {
    u"Scr00xxMadKing", u"Scr0000TotalConquest", u"Scr0000AssociationRule", u"Scr0000PrincessVictory",
    u"Scr0000ChancellorCrowned", u"Scr0000BlackNobleCrowned", u"Scr0000CivilWar", u"Scr00xxRewardItems",
};
// 83 names: three Scr-prefixed names first, then 80 SideEvent names. The HorseOrigin numbers run
// in string order (10, 11V2, 12, 30, 34, 4, 40, 5 and so on), with SideEventCityLaw3 among them.
inline constexpr const char16_t* kFreeTimeServices24[] = {
    u"Scr0010SuspiciousMedicine", u"Scr00xxMonsterRaidV3", u"Scr00xxTomeD", u"SideEventCathedral1",
    u"SideEventCathedral2", u"SideEventCathedral3", u"SideEventChaoticCity", u"SideEventChaoticCityV2",
    u"SideEventChaoticCityV3", u"SideEventChaoticCityV4", u"SideEventCityProsperity1", u"SideEventCityProsperity2",
    u"SideEventComplicatedGrowth", u"SideEventDoingHisBest", u"SideEventEasternPowerRising",
    u"SideEventEasternPowerStorm", u"SideEventEducationPolicy1", u"SideEventEducationPolicy2",
    u"SideEventEducationPolicy3", u"SideEventElegantAfternoon", u"SideEventEmpireOfTheSun", u"SideEventFertileLand",
    u"SideEventFirstBattle1", u"SideEventFirstBattle2", u"SideEventFirstBattle3", u"SideEventGoodNeighbours",
    u"SideEventGreatEasternPower", u"SideEventGreatVoyage", u"SideEventHereAgainThisYear", u"SideEventHeroArrives",
    u"SideEventHorseOrigin10", u"SideEventCityLaw3", u"SideEventHorseOrigin11V2", u"SideEventHorseOrigin12",
    u"SideEventHorseOrigin30", u"SideEventHorseOrigin34", u"SideEventHorseOrigin4", u"SideEventHorseOrigin40",
    u"SideEventHorseOrigin5", u"SideEventHorseOrigin6", u"SideEventHorseOrigin7", u"SideEventHorseOrigin8",
    u"SideEventHorseOrigin9", u"SideEventIndustrialSociety1", u"SideEventIndustrialSociety2",
    u"SideEventIndustrialSociety3", u"SideEventKingdomFestival", u"SideEventKnightsStrength",
    u"SideEventLadyHaterAndLadyLover", u"SideEventMartialSpirit", u"SideEventMusicFestival1",
    u"SideEventMusicFestival2", u"SideEventMusicFestival3", u"SideEventNothingAmiss", u"SideEventOops",
    u"SideEventOwnHorse", u"SideEventPassionAndBeauty", u"SideEventPeacefulCountryside1",
    u"SideEventPeacefulCountryside2", u"SideEventPeacefulCountryside3", u"SideEventPrepareForDarkRaid1",
    u"SideEventPrepareForDarkRaid2", u"SideEventReconquest", u"SideEventSailors1", u"SideEventSailors2",
    u"SideEventSailors3", u"SideEventShieldOfTheRealm", u"SideEventSpecialLobbyingFor10", u"SideEventStreetStruggle",
    u"SideEventSurvivalArt1", u"SideEventSurvivalArt2", u"SideEventSurvivalArt3", u"SideEventTraditionalCulture1",
    u"SideEventTraditionalCulture2", u"SideEventTraditionalCulture3", u"SideEventTwistAndTurn",
    u"SideEventUnknownHeights", u"SideEventWantToSupport", u"SideEventWhoDoYouOwe", u"SideEventWhoIsThisGuy",
    u"SideEventWhySuchACustom", u"SideEventWildCountryside", u"SideEventWorldExposition",
};
// Five names, four of them shared with kFreeTimeServices23 in a different order.
inline constexpr const char16_t* kFreeTimeServices25[] = {
    u"Scr0000SwordOath", u"Scr0000PrincessVictory", u"Scr0000TotalConquest", u"Scr0000CivilWar", u"Scr00xxMadKing",
};
// Scr0000Opening also stands in kEndingsServices8.
inline constexpr const char16_t* kEndingsServices1[] = {
    u"Scr0000Opening",
};
// All three names also stand in kEndingsServices8.
inline constexpr const char16_t* kEndingsServices2[] = {
    u"Scr00xxPoisonerKing", u"Scr00xxBloodRiverKing", u"Scr00xxAssociationTrap",
};
// Single name.
inline constexpr const char16_t* kEndingsServices3[] = {
    u"GiftArrivalLine",
};
// Five names; Scr0071Confinement repeats in kEndingsServices8.
inline constexpr const char16_t* kEndingsServices4[] = {
    u"Scr0000TrialPeriodEnds", u"Scr00xxCoronationAlone", u"Scr00xxCoronationEpilogue", u"Scr0071Confinement",
    u"Scr02xxAssociationLeaves",
};
// Scr00xxRiot repeats in kEndingsServices8.
inline constexpr const char16_t* kEndingsServices5[] = {
    u"Scr00xxRiot",
};
// Scr0071Revolution repeats in kEndingsServices8, where the bankruptcy name appears as BankruptcyA
// and BankruptcyB rather than BankruptcyEnding.
inline constexpr const char16_t* kEndingsServices6[] = {
    u"Scr0071Revolution", u"Scr00xxBankruptcyEnding",
};
// Four names: three Nativity forms and Scr0080UncleAndNephews1. The main-cast group has a separate
// Scr0300UncleAndNephews1.
inline constexpr const char16_t* kEndingsServices7[] = {
    u"Scr0080Nativity", u"Scr0080NativityV2", u"Scr0080NativityV3", u"Scr0080UncleAndNephews1",
};
// Twelve names. Seven of them repeat names from endings lists 1, 2, 4, 5 and 6 (Opening,
// PoisonerKing, BloodRiverKing, AssociationTrap, Confinement, Riot, Revolution), alongside
// OpeningScroll, HeroKing, BankruptcyA, BankruptcyB and SceneMaidensPrayer.
inline constexpr const char16_t* kEndingsServices8[] = {
    u"Scr0000OpeningScroll", u"Scr0000Opening", u"Scr00xxHeroKing", u"Scr00xxPoisonerKing", u"Scr00xxBloodRiverKing",
    u"Scr00xxAssociationTrap", u"Scr0071Confinement", u"Scr00xxBankruptcyA", u"Scr00xxBankruptcyB", u"Scr00xxRiot",
    u"Scr0071Revolution", u"SceneMaidensPrayer",
};
// Single name.
inline constexpr const char16_t* kMainCastServices1[] = {
    u"Scr0500DuelAftermath",
};
// Single name.
inline constexpr const char16_t* kMainCastServices2[] = {
    u"AnnounceSummonArrival",
};
// Two members of the SummonGreeting family written with their id, the form the header gives as its
// example; each must be catalogued under that exact spelling.
inline constexpr const char16_t* kMainCastServices3[] = {
    u"SummonGreeting2", u"SummonGreeting45",
};
// Two SummonFarewell members written with their id, 1 and 45.
inline constexpr const char16_t* kMainCastServices4[] = {
    u"SummonFarewell1", u"SummonFarewell45",
};
// Single name.
inline constexpr const char16_t* kMainCastServices5[] = {
    u"AdviseGiftRecipient",
};
// Single name.
inline constexpr const char16_t* kMainCastServices6[] = {
    u"AdviseAssassinationTarget",
};
// Two numbered BishopAssassination names.
inline constexpr const char16_t* kMainCastServices7[] = {
    u"Scr04xxBishopAssassination1", u"Scr04xxBishopAssassination2",
};
// Also stands in kMainCastServices26.
inline constexpr const char16_t* kMainCastServices8[] = {
    u"Scr0403AssociationMystery",
};
// Also stands in kMainCastServices26; its V2 form is in kMainCastServices10.
inline constexpr const char16_t* kMainCastServices9[] = {
    u"Scr0400BishopAndPrincess3",
};
// Nine names, ending with Scr0300UncleAndNephews1.
inline constexpr const char16_t* kMainCastServices10[] = {
    u"Scr0580DarkDance", u"Scr0520BlackNobleJoins", u"Scr0510DeclarationOfWar", u"Scr0400PlagueOutbreak",
    u"Scr04xxBishopVisitGeneric", u"Scr0400BishopAndPrincess3V2", u"Scr0400BishopAndPrincess1",
    u"Scr0400BishopFirstVisit", u"Scr0300UncleAndNephews1",
};
// Single name.
inline constexpr const char16_t* kMainCastServices11[] = {
    u"Scr0300ChancellorAgain",
};
// Single name.
inline constexpr const char16_t* kMainCastServices12[] = {
    u"Scr0401Final",
};
// Two names; Scr0510FarSeer also stands in kMainCastServices26.
inline constexpr const char16_t* kMainCastServices13[] = {
    u"Scr0510FarSeer", u"Scr0420AssociationKnight1",
};
// SiteAV2 and TwinDaggersQuest; the latter repeats in kMainCastServices26.
inline constexpr const char16_t* kMainCastServices14[] = {
    u"Scr0542HolySwordSearchSiteAV2", u"Scr0542TwinDaggersQuest",
};
// Sites A, B and C. kMainCastServices26 has Scr0542HolySwordSearch with no site letter, a
// different string.
inline constexpr const char16_t* kMainCastServices15[] = {
    u"Scr0542HolySwordSearchSiteA", u"Scr0542HolySwordSearchSiteB", u"Scr0542HolySwordSearchSiteC",
};
// Four names; both EndingLeadIn names here repeat in kMainCastServices26.
inline constexpr const char16_t* kMainCastServices16[] = {
    u"Scr01xxAllCandidateKnights", u"Scr0270NoPartnerChosen", u"Scr03xxEndingLeadIn", u"Scr0570EndingLeadIn",
};
// Three EndingLeadIn names, all repeated in kMainCastServices26.
inline constexpr const char16_t* kMainCastServices17[] = {
    u"Scr0401EndingLeadIn", u"Scr0170EndingLeadIn", u"Scr0200EndingLeadIn",
};
// Six ending names, all repeated in kMainCastServices26.
inline constexpr const char16_t* kMainCastServices18[] = {
    u"Scr0310EndingA", u"Scr03xxEndingB", u"Scr0571Ending", u"Scr0470Ending", u"Scr01xxEnding", u"Scr0200Ending",
};
// 23 names, including the five Scr05xxDate forms, plain and V2 to V5, and two DistortionAftermath
// forms (plain and V3). The V2 form of the latter sits alone in kMainCastServices21.
inline constexpr const char16_t* kMainCastServices19[] = {
    u"Scr0100PrincessAndRegent", u"Scr0100PrincessAndRegent2", u"Scr0100PrincessAndRegent3",
    u"Scr0110RegentsFeelings", u"Scr0300ChancellorAndEnchantress", u"Scr0300PrincessFactionCrisis",
    u"Scr0300Showdown", u"Scr0300ShowdownSequel", u"Scr0300SpreadingRumoursV2", u"Scr0410SagesAdvice",
    u"Scr0490BishopWith21", u"Scr0490BishopWith6", u"Scr04xxAssociationBishop", u"Scr04xxBishopWith30",
    u"Scr0520ContextOfFear", u"Scr0520DistortionAftermath", u"Scr0520DistortionAftermathV3",
    u"Scr0520WantToBeFriends", u"Scr05xxDate", u"Scr05xxDateV2", u"Scr05xxDateV3", u"Scr05xxDateV4", u"Scr05xxDateV5",
};
// Single name.
inline constexpr const char16_t* kMainCastServices20[] = {
    u"Scr0300ChancellorEventLoop",
};
// The V2 form; its plain and V3 forms are in kMainCastServices19.
inline constexpr const char16_t* kMainCastServices21[] = {
    u"Scr0520DistortionAftermathV2",
};
// Also stands in kMainCastServices26.
inline constexpr const char16_t* kMainCastServices22[] = {
    u"Scr0520HomelandNoble",
};
// The V2 form; kMainCastServices26 has the plain Scr0520KingdomDistortion.
inline constexpr const char16_t* kMainCastServices23[] = {
    u"Scr0520KingdomDistortionV2",
};
// Scr0553Date is a separate string from the Scr05xxDate forms in kMainCastServices19.
inline constexpr const char16_t* kMainCastServices24[] = {
    u"Scr0553Date",
};
// Also stands in kMainCastServices26.
inline constexpr const char16_t* kMainCastServices25[] = {
    u"Scr0553WantToBeFiancee",
};
// 36 names, many repeated from the earlier main-cast lists. Some are spelled differently from
// their neighbours there, such as Scr0300SpreadingRumours against Scr0300SpreadingRumoursV2 in
// kMainCastServices19; both forms need catalogue entries.
inline constexpr const char16_t* kMainCastServices26[] = {
    u"Scr0300ChancellorAndEnchantress", u"Scr0300Showdown", u"Scr0300PrincessFactionCrisis",
    u"Scr0300SpreadingRumours", u"Scr0300ShowdownSequel", u"Scr03xxEndingLeadIn", u"Scr0310EndingA",
    u"Scr03xxEndingB", u"Scr0510FarSeer", u"Scr0580DarkDance", u"Scr0520BlackNobleJoins", u"Scr0520HomelandNoble",
    u"Scr0520KingdomDistortion", u"Scr0520AdvisorsCounsel", u"Scr0520WantToBeFriends",
    u"Scr0553WanderingTaleHolyKnight", u"Scr0542HolySwordSearch", u"Scr0542TwinDaggersQuest",
    u"Scr0553WantToBeFiancee", u"Scr0570EndingLeadIn", u"Scr0571Ending", u"Scr0400BishopFirstVisit",
    u"Scr0400BishopAndPrincess1", u"Scr0400BishopAndPrincess3", u"Scr0403AssociationMystery", u"Scr0410SagesAdvice",
    u"Scr0400PlagueOutbreak", u"Scr04xxAssociationBishop", u"Scr0401EndingLeadIn", u"Scr0470Ending",
    u"Scr0110RegentsFeelings", u"Scr0170EndingLeadIn", u"Scr01xxEnding", u"Scr0100PrincessAndRegent",
    u"Scr0200EndingLeadIn", u"Scr0200Ending",
};
// Also stands in kLordsServices22.
inline constexpr const char16_t* kLordsServices1[] = {
    u"Scr2753UnexpectedInscription",
};
// Also stands in kLordsServices22.
inline constexpr const char16_t* kLordsServices2[] = {
    u"Scr2553PrincessAbduction",
};
// Also stands in kLordsServices22.
inline constexpr const char16_t* kLordsServices3[] = {
    u"Scr2453ValleyOfDeath",
};
// Scr2220TradeCityGrowth3, repeated in kLordsServices22. Growth1 and Growth2 carry the Scr22xx
// spelling in kLordsServices12.
inline constexpr const char16_t* kLordsServices4[] = {
    u"Scr2220TradeCityGrowth3",
};
// Nine names: Scr2810PrincessAndMe3 and the 1 and 4 forms of four raid names. Form 3 of the
// FlameWolf, GreatBarbarian and Barbarian raids is in kLordsServices12.
inline constexpr const char16_t* kLordsServices5[] = {
    u"Scr2810PrincessAndMe3", u"Scr28xxFlameWolfRaid1", u"Scr28xxFlameWolfRaid4", u"Scr25xxBanditRaid1",
    u"Scr25xxBanditRaid4", u"Scr23xxGreatBarbarianRaid1", u"Scr23xxGreatBarbarianRaid4", u"Scr23xxBarbarianRaid1",
    u"Scr23xxBarbarianRaid4",
};
// Four names: the 2 form of three raids and Scr25xxBanditRaidTwoAndThree. kLordsServices8 holds
// the separate Scr2510BanditRaidTwoAndThree.
inline constexpr const char16_t* kLordsServices6[] = {
    u"Scr28xxFlameWolfRaid2", u"Scr25xxBanditRaidTwoAndThree", u"Scr23xxGreatBarbarianRaid2",
    u"Scr23xxBarbarianRaid2",
};
// The V2 form; kLordsServices22 has the plain Scr2453NoblesseOblige.
inline constexpr const char16_t* kLordsServices7[] = {
    u"Scr2453NoblesseObligeV2",
};
// Fifteen names, opening with Scr2453ChildsPlayV2 (also alone in kLordsServices17) and ending with
// Scr21xxSagesSearch2 to 5.
inline constexpr const char16_t* kLordsServices8[] = {
    u"Scr2453ChildsPlayV2", u"Scr2510BanditRaidTwoAndThree", u"Scr2642SmugglersSolved",
    u"Scr26xxSmugglersInvestigation", u"Scr26xxSmugglersTest", u"Scr26xxSmugglersInfiltration",
    u"Scr2220SpiralWith40Part1", u"Scr2220SpiralWith40Part2", u"Scr2220SpiralWith40Part3", u"Scr2220DispatchAccepted",
    u"Scr2220DispatchRefused", u"Scr21xxSagesSearch2", u"Scr21xxSagesSearch3", u"Scr21xxSagesSearch4",
    u"Scr21xxSagesSearch5",
};
// Four EndingLeadIn names, all repeated in kLordsServices22.
inline constexpr const char16_t* kLordsServices9[] = {
    u"Scr2170EndingLeadIn", u"Scr2370EndingLeadIn", u"Scr2570EndingLeadIn", u"Scr2670EndingLeadIn",
};
// Five EndingLeadIn names, all repeated in kLordsServices22.
inline constexpr const char16_t* kLordsServices10[] = {
    u"Scr2070EndingLeadIn", u"Scr22xxEndingLeadIn", u"Scr24xxEndingLeadIn", u"Scr2770EndingLeadIn",
    u"Scr28xxEndingLeadIn",
};
// Fifteen ending names. Thirteen repeat in kLordsServices22; the two Epilogue names stand only
// here.
inline constexpr const char16_t* kLordsServices11[] = {
    u"Scr2070Ending", u"Scr2170Ending", u"Scr22xxEndingA", u"Scr22xxEndingB", u"Scr2370Ending", u"Scr24xxEndingA",
    u"Scr2472EndingB", u"Scr2570EndingA", u"Scr2570EndingB", u"Scr26xxEndingA", u"Scr2671EndingB", u"Scr2770Ending",
    u"Scr28xxEnding", u"Scr2074EndingEpilogue", u"Scr24xxEndingEpilogue",
};
// The long per-character list of this group. Entries such as Scr20xxAidRequest2 and
// Scr20xxAidRequest2V2 are separate strings, each catalogued.
inline constexpr const char16_t* kLordsServices12[] = {
    u"Scr2010GeneralAndRegent1", u"Scr2010GeneralAndRegent2", u"Scr2010GeneralAndRegent3",
    u"Scr2053PrincessAndGeneral2", u"Scr20xxAidRequest2", u"Scr20xxAidRequest2V2", u"Scr20xxPrincessAndGeneral1",
    u"Scr2153PrincessAndSage2", u"Scr2153PrincessAndSage3", u"Scr21xxPrincessAndSage1", u"Scr21xxSagesSearch",
    u"Scr22xxGhostLordMemory3", u"Scr22xxGhostLordTruth", u"Scr22xxPairWith37", u"Scr22xxTradeCityGrowth1",
    u"Scr22xxTradeCityGrowth2", u"Scr2353PrincessAndHero2", u"Scr2353PrincessAndHero3", u"Scr23xxBarbarianRaid3",
    u"Scr23xxGreatBarbarianRaid3", u"Scr23xxMyMachoMan", u"Scr23xxPrincessAndHero1", u"Scr24xxGiftUprightFish",
    u"Scr24xxImpossibleRequest", u"Scr24xxLobbyingFor21", u"Scr24xxLobbyingFor22", u"Scr24xxLobbyingFor27",
    u"Scr24xxLobbyingFor31", u"Scr24xxLobbyingFor36", u"Scr24xxLobbyingFor37", u"Scr2553GiftFromTheSpiral3",
    u"Scr25xxPrincessAndGentleman1", u"Scr25xxPrincessAndGentleman2", u"Scr25xxPrincessAndGentleman3",
    u"Scr2620Date1", u"Scr2620Date2", u"Scr2620Date3", u"Scr2620GiftBeef", u"Scr2620StabToTheHeart", u"Scr26xxDate2",
    u"Scr26xxRing", u"Scr2753PointlessExhibition", u"Scr2753UntilCompletion1", u"Scr2753UntilCompletion2",
    u"Scr2753UntilCompletion3", u"Scr27xxGrandfatherClock", u"Scr27xxPrincessAndOldMan1",
    u"Scr27xxPrincessAndOldMan2", u"Scr27xxPrincessAndOldMan3", u"Scr2853PrincessAndMe1", u"Scr28xxFlameWolfRaid3",
    u"Scr28xxPrincessAndMe2", u"Scr28xxPrincessAndMePrologue",
};
// Also stands in kLordsServices22.
inline constexpr const char16_t* kLordsServices13[] = {
    u"Scr2053PrincessAndGeneral3",
};
// Also stands in kLordsServices22.
inline constexpr const char16_t* kLordsServices14[] = {
    u"Scr2220GhostLordMemory1",
};
// Also stands in kLordsServices22.
inline constexpr const char16_t* kLordsServices15[] = {
    u"Scr22xxGhostLordMemory2",
};
// The V2 form; the plain Scr22xxGhostLordMemory3 is in kLordsServices12 and kLordsServices22.
inline constexpr const char16_t* kLordsServices16[] = {
    u"Scr22xxGhostLordMemory3V2",
};
// Repeats a name from kLordsServices8; kLordsServices22 has the plain Scr2453ChildsPlay.
inline constexpr const char16_t* kLordsServices17[] = {
    u"Scr2453ChildsPlayV2",
};
// GiftFromTheSpiral1; forms 2 and 3 are in kLordsServices19 and kLordsServices12.
inline constexpr const char16_t* kLordsServices18[] = {
    u"Scr2553GiftFromTheSpiral1",
};
// GiftFromTheSpiral2.
inline constexpr const char16_t* kLordsServices19[] = {
    u"Scr2553GiftFromTheSpiral2",
};
// Scr2620Date is a separate string from Scr2620Date1 to 3 in kLordsServices12.
inline constexpr const char16_t* kLordsServices20[] = {
    u"Scr2620Date",
};
// Also stands in kLordsServices22.
inline constexpr const char16_t* kLordsServices21[] = {
    u"Scr2620Invitation",
};
// The group's widest list, gathering many names from the lists above by character. It mixes
// spellings such as Scr2453NoblesseOblige against the V2 form in kLordsServices7, and each
// spelling must be catalogued.
inline constexpr const char16_t* kLordsServices22[] = {
    u"Scr20xxPrincessAndGeneral1", u"Scr2053PrincessAndGeneral2", u"Scr2053PrincessAndGeneral3",
    u"Scr2070EndingLeadIn", u"Scr2070Ending", u"Scr21xxPrincessAndSage1", u"Scr2153PrincessAndSage2",
    u"Scr2153PrincessAndSage3", u"Scr2170EndingLeadIn", u"Scr2170Ending", u"Scr21xxSagesSearch",
    u"Scr22xxTradeCityGrowth1", u"Scr22xxTradeCityGrowth2", u"Scr2220TradeCityGrowth3", u"Scr2220GhostLordMemory1",
    u"Scr22xxGhostLordMemory2", u"Scr22xxGhostLordMemory3", u"Scr22xxGhostLordTruth", u"Scr22xxEndingLeadIn",
    u"Scr22xxEndingA", u"Scr22xxEndingB", u"Scr23xxPrincessAndHero1", u"Scr2353PrincessAndHero2",
    u"Scr2353PrincessAndHero3", u"Scr2370EndingLeadIn", u"Scr2370Ending", u"Scr2453NoblesseOblige",
    u"Scr2453ChildsPlay", u"Scr2453ValleyOfDeath", u"Scr24xxEndingLeadIn", u"Scr24xxEndingA", u"Scr2472EndingB",
    u"Scr24xxImpossibleRequest", u"Scr25xxPrincessAndGentleman1", u"Scr25xxPrincessAndGentleman2",
    u"Scr25xxPrincessAndGentleman3", u"Scr2553PrincessAbduction", u"Scr2570EndingLeadIn", u"Scr2570EndingA",
    u"Scr2570EndingB", u"Scr2620Invitation", u"Scr26xxRing", u"Scr26xxSmugglersInfiltration", u"Scr26xxSmugglersTest",
    u"Scr26xxSmugglersInvestigation", u"Scr2642SmugglersSolved", u"Scr2670EndingLeadIn", u"Scr26xxEndingA",
    u"Scr2671EndingB", u"Scr2753UnexpectedInscription", u"Scr2753PointlessExhibition", u"Scr2753UntilCompletion1",
    u"Scr2753UntilCompletion2", u"Scr2753UntilCompletion3", u"Scr27xxGrandfatherClock", u"Scr2770EndingLeadIn",
    u"Scr2770Ending", u"Scr28xxPrincessAndMePrologue", u"Scr2853PrincessAndMe1", u"Scr28xxPrincessAndMe2",
    u"Scr2810PrincessAndMe3", u"Scr28xxEndingLeadIn", u"Scr28xxEnding",
};
// Five names. Consolation, AutoStoryPiece1 and PastWoman3 also stand alone in lists 14, 13 and 17,
// while ParentsLove and ChildsHatred appear here as two names and as one joined name in
// kKnights21Services15.
inline constexpr const char16_t* kKnights21Services1[] = {
    u"Scr4000Consolation", u"Scr4000AutoStoryPiece1", u"Scr4151ParentsLove", u"Scr4151ChildsHatred",
    u"Scr4200PastWoman3",
};
// Also stands in kKnights21Services18.
inline constexpr const char16_t* kKnights21Services2[] = {
    u"Scr4200AdultsHaveAPast",
};
// Single name.
inline constexpr const char16_t* kKnights21Services3[] = {
    u"Scr4200Date4",
};
// 34 names, from the three Scr4151AutoStoryPiece forms to Scr4000SwordMemory.
inline constexpr const char16_t* kKnights21Services4[] = {
    u"Scr4151AutoStoryPiece1", u"Scr4151AutoStoryPiece2", u"Scr4151AutoStoryPiece3", u"Scr4151CagedBird",
    u"Scr4120LoveAndOtherDemons", u"Scr4120HeroStatue", u"Scr4120WayOfSorrows", u"Scr4120HomelandChild",
    u"Scr4120WeepingWoman", u"Scr4120GracefulCruelty", u"Scr4201TimeHeals", u"Scr4201SettlingThePast",
    u"Scr4201Enchantress3", u"Scr4242Enchantress1", u"Scr4200MenHaveAPast", u"Scr42xxAutoStoryPiece1",
    u"Scr4200PastWoman1", u"Scr4200PastWoman2", u"Scr4200InnComrades1", u"Scr4200InnComrades3",
    u"Scr4200Openhearted1", u"Scr4200Openhearted2", u"Scr4200Openhearted3", u"Scr4052Date1",
    u"Scr4020RegentAndPrincessKnight", u"Scr4051YoungWorries", u"Scr4040ChancellorsScheme", u"Scr4000OnTopOfTheWorld",
    u"Scr4020MaidAndRegentOnLove", u"Scr4000ThatIsLove", u"Scr4040WhatAreYouThinking", u"Scr4000DrivingTheNail",
    u"Scr4020NastyRumour", u"Scr4000SwordMemory",
};
// Single name.
inline constexpr const char16_t* kKnights21Services5[] = {
    u"Scr4153ObsidianCastleDeathmatch",
};
// Also stands in kKnights21Services18.
inline constexpr const char16_t* kKnights21Services6[] = {
    u"Scr4120SpyReport",
};
// Also stands in kKnights21Services18.
inline constexpr const char16_t* kKnights21Services7[] = {
    u"Scr4000Resolve",
};
// Single name.
inline constexpr const char16_t* kKnights21Services8[] = {
    u"Scr4200Assassination",
};
// Two names; the plain Scr4170EndingLeadIn repeats in kKnights21Services18.
inline constexpr const char16_t* kKnights21Services9[] = {
    u"Scr4170EndingLeadIn", u"Scr4170EndingLeadInVariant",
};
// Also stands in kKnights21Services18.
inline constexpr const char16_t* kKnights21Services10[] = {
    u"Scr4000EndingLeadIn",
};
// Six names; Scr4201EndingLeadIn, Scr4000Ending and Scr4171Ending also stand in
// kKnights21Services18.
inline constexpr const char16_t* kKnights21Services11[] = {
    u"Scr4201EndingLeadIn", u"Scr4000Ending", u"Scr4171Ending", u"Scr4172EndingConnector22", u"Scr4271EndingBody",
    u"Scr4274EndingEpilogue",
};
// The long per-character list of this group, including the numbered Summon forms of Scr4052 (1 to
// 3) and Scr4151 (1 to 5).
inline constexpr const char16_t* kKnights21Services12[] = {
    u"Scr4000DrivingTheNail", u"Scr4000Heartsick", u"Scr4000OnTopOfTheWorld", u"Scr4000SwordMemory",
    u"Scr4000ThatIsLove", u"Scr4010FirstHire", u"Scr4020MaidAndRegentOnLove", u"Scr4020NastyRumour",
    u"Scr4020RegentAndPrincessKnight", u"Scr4040ChancellorsScheme", u"Scr4040WhatAreYouThinking",
    u"Scr4051YoungWorries", u"Scr4052Date1", u"Scr4052GiftFromKnight", u"Scr4052Summon1", u"Scr4052Summon2",
    u"Scr4052Summon3", u"Scr4052WhatAreYouThinking", u"Scr4110Hire", u"Scr4120HeroStatue", u"Scr4120HomelandChild",
    u"Scr4120LoveAndOtherDemons", u"Scr4120Nightmare", u"Scr4120PrincessCooking", u"Scr4120WayOfSorrows",
    u"Scr4120WeepingWoman", u"Scr4151AutoStoryPiece2", u"Scr4151CagedBird", u"Scr4151Summon1", u"Scr4151Summon2",
    u"Scr4151Summon3", u"Scr4151Summon4", u"Scr4151Summon5", u"Scr4200InnComrades1", u"Scr4200InnComrades3",
    u"Scr4200MenHaveAPast", u"Scr4200Openhearted1", u"Scr4200Openhearted2", u"Scr4200Openhearted3",
    u"Scr4200PastWoman1", u"Scr4200PastWoman2", u"Scr4201Enchantress3", u"Scr4201SettlingThePast",
    u"Scr4201TimeHeals", u"Scr4210FirstHire", u"Scr4241PairWith21Part1", u"Scr4241PairWith21Part2",
    u"Scr4241PairWith21Part3", u"Scr4241PairWith26", u"Scr4241PairWith27", u"Scr4242Enchantress1",
    u"Scr42xxAutoStoryPiece1", u"Scr42xxSettlingThePast",
};
// Repeats a name from kKnights21Services1.
inline constexpr const char16_t* kKnights21Services13[] = {
    u"Scr4000AutoStoryPiece1",
};
// Repeats a name from kKnights21Services1 and kKnights21Services18.
inline constexpr const char16_t* kKnights21Services14[] = {
    u"Scr4000Consolation",
};
// Joined form of the two names that stand apart in kKnights21Services1; it is a separate string.
inline constexpr const char16_t* kKnights21Services15[] = {
    u"Scr4151ParentsLoveChildsHatred",
};
// Single name.
inline constexpr const char16_t* kKnights21Services16[] = {
    u"Scr4151TrailOfNightmares",
};
// Repeats a name from kKnights21Services1 and kKnights21Services18.
inline constexpr const char16_t* kKnights21Services17[] = {
    u"Scr4200PastWoman3",
};
// Gathers many names of this group in one list, including both contract forms, Scr4010Contract and
// Scr4210Contract.
inline constexpr const char16_t* kKnights21Services18[] = {
    u"Scr4010Contract", u"Scr4052Date1", u"Scr4000SwordMemory", u"Scr4020NastyRumour", u"Scr4000DrivingTheNail",
    u"Scr4040WhatAreYouThinking", u"Scr4000Consolation", u"Scr4000ThatIsLove", u"Scr4020MaidAndRegentOnLove",
    u"Scr4000OnTopOfTheWorld", u"Scr4040ChancellorsScheme", u"Scr4051YoungWorries", u"Scr4020RegentAndPrincessKnight",
    u"Scr4000Resolve", u"Scr4000EndingLeadIn", u"Scr4000Ending", u"Scr4110Hire", u"Scr4151CagedBird",
    u"Scr4151ParentsLove", u"Scr4151ChildsHatred", u"Scr4120WeepingWoman", u"Scr4151LikeAChild", u"Scr4120SpyReport",
    u"Scr4120HomelandChild", u"Scr4120GracefulCruelty", u"Scr4120WayOfSorrows", u"Scr4153ObsidianCastleBloodFight",
    u"Scr4120HeroStatue", u"Scr4120LoveAndOtherDemons", u"Scr4170EndingLeadIn", u"Scr4171Ending", u"Scr4210Contract",
    u"Scr4200Openhearted1", u"Scr4200Openhearted2", u"Scr4200Openhearted3", u"Scr4200AdultsHaveAPast",
    u"Scr4200InnComrades1", u"Scr4200InnComrades3", u"Scr4200PastWoman1", u"Scr4200PastWoman2", u"Scr4200PastWoman3",
    u"Scr4200MenHaveAPast", u"Scr4242Enchantress1", u"Scr4201Enchantress3", u"Scr4201SettlingThePast",
    u"Scr4201TimeHeals", u"Scr4201EndingLeadIn", u"Scr4271Ending", u"Scr4241PairWith21Part1",
};
// Two names, each also alone in kKnights24Services10 and kKnights24Services11.
inline constexpr const char16_t* kKnights24Services1[] = {
    u"Scr4351FairestInTheWorld", u"Scr4420FleetingDream",
};
// Scr4353AutoStoryPiece1, distinct from Scr4320AutoStoryPiece1 in kKnights24Services4 and
// kKnights24Services9.
inline constexpr const char16_t* kKnights24Services2[] = {
    u"Scr4353AutoStoryPiece1",
};
// Also stands in kKnights24Services13.
inline constexpr const char16_t* kKnights24Services3[] = {
    u"Scr4451InnocentWish",
};
// Long list covering the Prince search, LostRoyal, HomeBonds, GlassSoul, HolyKnightHistory and
// painting names.
inline constexpr const char16_t* kKnights24Services4[] = {
    u"Scr4651Date", u"Scr4651TroubledOx", u"Scr4651MarathonMan", u"Scr4651PrinceDisappearance",
    u"Scr4642AfterSearch1", u"Scr4642AfterSearch2", u"Scr4642AfterSearch3", u"Scr4642PrinceSearchSecretBook",
    u"Scr4642PrinceSearchUnknown", u"Scr4642SearchWith11", u"Scr4642SearchWith7", u"Scr4642PrinceSearchGeneral",
    u"Scr4642PrinceSearchBishop", u"Scr4642PrinceSearchBlackNoble", u"Scr4642PrinceSearchChancellor1",
    u"Scr4642PrinceSearchChancellor2", u"Scr4542LostRoyal3", u"Scr4552LostRoyal2", u"Scr4500LostRoyal1",
    u"Scr4552ForLoveOfHomeland", u"Scr4552HomeBonds3", u"Scr4510HomeBonds2", u"Scr4510HomeBonds1",
    u"Scr4500AssociationTies", u"Scr4552GlassSoul3", u"Scr4552GlassSoul2", u"Scr4500GlassSoul1", u"Scr4451Date1",
    u"Scr4442BadFeelingDoubt", u"Scr4442BadFeelingPrologue", u"Scr4442BoyAndSpiritMeet", u"Scr4442HolyKnightHistory1",
    u"Scr4442HolyKnightHistory2", u"Scr4442BoyAndSpiritAgain", u"Scr4353GiftArtSupplies", u"Scr4351StillPainting",
    u"Scr4351PaintingBreak", u"Scr4351PrincessPaintingLessons1", u"Scr4351SimulatedTrueFeelings",
    u"Scr4351FeministsTreat", u"Scr4351StrayCatWalk", u"Scr4340Teacher", u"Scr4320AutoStoryPiece1",
};
// Also stands in kKnights24Services13.
inline constexpr const char16_t* kKnights24Services5[] = {
    u"Scr4500BondWithThisLand",
};
// PairWith3Part2; Part1 is in kKnights24Services9.
inline constexpr const char16_t* kKnights24Services6[] = {
    u"Scr4442PairWith3Part2",
};
// Also stands in kKnights24Services13.
inline constexpr const char16_t* kKnights24Services7[] = {
    u"Scr4370EndingLeadIn",
};
// Eleven names: Scr4470Final, three EndingLeadIn names, three ending bodies or endings,
// Scr46xxEnding and four Epilogue names.
inline constexpr const char16_t* kKnights24Services8[] = {
    u"Scr4470Final", u"Scr4500EndingLeadIn", u"Scr4670EndingLeadIn", u"Scr4371EndingBody", u"Scr4471Ending",
    u"Scr4571Ending", u"Scr46xxEnding", u"Scr4340EndingEpilogue", u"Scr4441EndingEpilogue", u"Scr4442EndingEpilogue",
    u"Scr4574EndingEpilogue",
};
// The long per-character list of this group, with TrainingWith, Summon and FirstHire names for
// several knights.
inline constexpr const char16_t* kKnights24Services9[] = {
    u"Scr4310FirstHire", u"Scr4320AutoStoryPiece1", u"Scr4340PairWithBishop1", u"Scr4340PairWithBishop2",
    u"Scr4340PairWithBishop3", u"Scr4340Teacher", u"Scr4340WomanInThePortrait", u"Scr4341FlirtAndBull2",
    u"Scr4341TrainingWith22Part1", u"Scr4341TrainingWith22Part2", u"Scr4341TrainingWith29Part1",
    u"Scr4341TrainingWith29Part2", u"Scr4341TrainingWith37", u"Scr4351FeministsTreat", u"Scr4351PaintingBreak",
    u"Scr4351PrincessPaintingLessons1", u"Scr4351PrincessPaintingLessons2", u"Scr4351PrincessPaintingLessons3",
    u"Scr4351PrincessPaintingLessons4", u"Scr4351SimulatedFeelingsPlus2", u"Scr4351SimulatedTrueFeelings",
    u"Scr4351StillPainting", u"Scr4351StrayCatWalk", u"Scr4351Summon1", u"Scr4351Summon2", u"Scr4353GiftArtSupplies",
    u"Scr4353GiftPaintingTools1", u"Scr43xxBottomless", u"Scr4410FirstHire", u"Scr4441EyesWithoutDefeat",
    u"Scr4441ShatteredShell", u"Scr4441ShatteredWall", u"Scr4441TasteOfDefeat", u"Scr4441TrainingWith21",
    u"Scr4441TrainingWith22", u"Scr4442BadFeelingDoubt", u"Scr4442BadFeelingPrologue", u"Scr4442BetterNotKnown",
    u"Scr4442BoyAndSpiritAgain", u"Scr4442BoyAndSpiritMeet", u"Scr4442HolyKnightHistory1",
    u"Scr4442HolyKnightHistory2", u"Scr4442HolyKnightLegendRevived", u"Scr4442PairWith3Part1", u"Scr4442PairWith6",
    u"Scr4451Date1", u"Scr4451Date2", u"Scr4451Summon1", u"Scr4451Summon2", u"Scr4451Summon3",
    u"Scr44xxTraitorKnight", u"Scr4500FirstHire", u"Scr4500GlassSoul1", u"Scr4500LostRoyal1", u"Scr4510HomeBonds1",
    u"Scr4510HomeBonds2", u"Scr4542LostRoyal3", u"Scr4552ForLoveOfHomeland", u"Scr4552GlassSoul2",
    u"Scr4552GlassSoul3", u"Scr4552HomeBonds3", u"Scr4552LostRoyal2", u"Scr4610FirstHire", u"Scr4641TrainingWith22",
    u"Scr4641TrainingWith23Part1", u"Scr4641TrainingWith23Part2", u"Scr4641TrainingWith28", u"Scr4641TrainingWith34",
    u"Scr4641TrainingWith37", u"Scr4642AfterSearch1", u"Scr4642AfterSearch2", u"Scr4642AfterSearch3",
    u"Scr4642PrinceSearchBishop", u"Scr4642PrinceSearchBlackNoble", u"Scr4642PrinceSearchChancellor1",
    u"Scr4642PrinceSearchChancellor2", u"Scr4642PrinceSearchGeneral", u"Scr4642PrinceSearchSecretBook",
    u"Scr4642PrinceSearchUnknown", u"Scr4642SearchWith11", u"Scr4642SearchWith13Part2", u"Scr4642SearchWith13Part3",
    u"Scr4642SearchWith7", u"Scr4642SearchWith9Part1", u"Scr4642SearchWith9Part2", u"Scr4651Date",
    u"Scr4651MarathonMan", u"Scr4651PrinceDisappearance", u"Scr4651PrincesHorse", u"Scr4651Summon1",
    u"Scr4651Summon2", u"Scr4651Summon3", u"Scr4651TroubledOx",
};
// Repeats a name from kKnights24Services1.
inline constexpr const char16_t* kKnights24Services10[] = {
    u"Scr4351FairestInTheWorld",
};
// Repeats a name from kKnights24Services1.
inline constexpr const char16_t* kKnights24Services11[] = {
    u"Scr4420FleetingDream",
};
// Also stands in kKnights24Services4, kKnights24Services9 and kKnights24Services13.
inline constexpr const char16_t* kKnights24Services12[] = {
    u"Scr4351SimulatedTrueFeelings",
};
// Gathers names of this group, opening with Scr4310Contract and including the other Contract
// forms.
inline constexpr const char16_t* kKnights24Services13[] = {
    u"Scr4310Contract", u"Scr4320PrincessCarry", u"Scr4351StrayCatWalk", u"Scr4351FeministsTreat",
    u"Scr4351FairestInTheWorld", u"Scr4340Teacher", u"Scr4351SimulatedTrueFeelings", u"Scr4353GiftArtSupplies",
    u"Scr4351PrincessPaintingLessons1", u"Scr4351PrincessPaintingLessons2", u"Scr4351PrincessPaintingLessons3",
    u"Scr4351PaintingBreak", u"Scr4351PrincessPaintingLessons4", u"Scr4351StillPainting", u"Scr4370EndingLeadIn",
    u"Scr4371Ending", u"Scr4410Contract", u"Scr4451Date1", u"Scr4442HolyKnightHistory1", u"Scr4442HolyKnightHistory2",
    u"Scr4442BoyAndSpiritMeet", u"Scr4442BadFeelingPrologue", u"Scr4442BadFeelingDoubt", u"Scr4451InnocentWish",
    u"Scr4420FleetingDream", u"Scr4442BoyAndSpiritAgain", u"Scr4470Final", u"Scr4471Ending", u"Scr4441ShatteredWall",
    u"Scr4441ShatteredShell", u"Scr4500Contract", u"Scr4500GlassSoul1", u"Scr4552GlassSoul2", u"Scr4552GlassSoul3",
    u"Scr4500AssociationTies", u"Scr4510HomeBonds1", u"Scr4510HomeBonds2", u"Scr4552HomeBonds3",
    u"Scr4552ForLoveOfHomeland", u"Scr4500BondWithThisLand", u"Scr4500LostRoyal1", u"Scr4552LostRoyal2",
    u"Scr4542LostRoyal3", u"Scr4500EndingLeadIn", u"Scr4571Ending", u"Scr4610Contract", u"Scr4651PrinceDisappearance",
    u"Scr4651MarathonMan", u"Scr4651TroubledOx", u"Scr4642PrinceSearchGeneral", u"Scr4642PrinceSearchUnknown",
    u"Scr4642PrinceSearchSecretBook", u"Scr4642PrinceSearchChancellor1", u"Scr4642PrinceSearchChancellor2",
    u"Scr4642AfterSearch1", u"Scr4642PrinceSearchBlackNoble", u"Scr4642AfterSearch2", u"Scr4651Date",
    u"Scr4642PrinceSearchBishop", u"Scr4642AfterSearch3", u"Scr4670EndingLeadIn", u"Scr46xxEnding",
    u"Scr4651PrincesHorse", u"Scr43xxBottomless",
};
// Single name.
inline constexpr const char16_t* kRetainers34Services1[] = {
    u"Scr7020BlackNobleRevival",
};
// Eight names: Scr72xxArrival (repeated in kRetainers34Services16), five numbered Eyewitness names
// and two DemonWarriorDescends forms.
inline constexpr const char16_t* kRetainers34Services2[] = {
    u"Scr72xxArrival", u"Scr68xxEyewitness1", u"Scr68xxEyewitness2", u"Scr68xxEyewitness3", u"Scr68xxEyewitness4",
    u"Scr68xxEyewitness5", u"Scr6820DemonWarriorDescends", u"Scr6820DemonWarriorDescendsV2",
};
// Four names, all repeated in kRetainers34Services16.
inline constexpr const char16_t* kRetainers34Services3[] = {
    u"Scr7130Resolve", u"Scr70xxBlackNobleSubjugationOrder", u"Scr70xxStrangersFall", u"Scr70xxEternalReed",
};
// Also stands in kRetainers34Services16.
inline constexpr const char16_t* kRetainers34Services4[] = {
    u"Scr7130Determination",
};
// Four names; the two Scr7220 names repeat in kRetainers34Services16, which lists the Scr72xx
// MainStory forms 5 and 6 rather than 3 and 4.
inline constexpr const char16_t* kRetainers34Services5[] = {
    u"Scr72xxMainStory3", u"Scr72xxMainStory4", u"Scr7220MainStory1", u"Scr7220Hire",
};
// Unit45Joins, which also opens kRetainers34Services16; this is the one name here with the Unit45
// prefix rather than Scr.
inline constexpr const char16_t* kRetainers34Services6[] = {
    u"Unit45Joins",
};
// Two EndingLeadIn names, both repeated in kRetainers34Services16.
inline constexpr const char16_t* kRetainers34Services7[] = {
    u"Scr6610EndingLeadIn", u"Scr6870EndingLeadIn",
};
// Six EndingLeadIn names, beginning with Unit45EndingLeadIn.
inline constexpr const char16_t* kRetainers34Services8[] = {
    u"Unit45EndingLeadIn", u"Scr67xxEndingLeadInBody", u"Scr69xxEndingLeadIn", u"Scr7070EndingLeadIn",
    u"Scr71xxEndingLeadIn", u"Scr72xxEndingLeadIn",
};
// Twelve names: nine endings or ending bodies and three Epilogue names.
inline constexpr const char16_t* kRetainers34Services9[] = {
    u"Unit45Ending", u"Scr6610Ending", u"Scr67xxEndingBody", u"Scr6871Ending", u"Scr69xxEnding", u"Scr70xxEnding",
    u"Scr7171EndingA", u"Scr71xxEndingB", u"Scr7271Ending", u"Scr66xxEndingEpilogue", u"Scr68xxEndingEpilogue",
    u"Scr71xxEndingEpilogue",
};
// The long per-character list of this group: Summon, Audience, TrainingWith and MainStory names.
inline constexpr const char16_t* kRetainers34Services10[] = {
    u"Scr6610DemonBirdKnight1", u"Scr6610DemonBirdKnight2", u"Scr6610DemonBirdKnight3", u"Scr6610FirstHire",
    u"Scr66xxCalledACoward", u"Scr66xxImpostorAndCoward1", u"Scr66xxImpostorAndCoward2", u"Scr66xxImpostorAndCoward3",
    u"Scr66xxJetBlackWarlord", u"Scr66xxMagicianAndBewitched", u"Scr67xxAudience1", u"Scr67xxAudience2",
    u"Scr67xxHire", u"Scr67xxMainStory1", u"Scr67xxMainStory2", u"Scr67xxMainStory4", u"Scr67xxMainStory6",
    u"Scr67xxTrainingWith40Part1", u"Scr67xxTrainingWith40Part2", u"Scr6851Summon2", u"Scr6851Summon4",
    u"Scr6851UnapproachableFury", u"Scr6852FirstHire", u"Scr68xxSummon1", u"Scr68xxTrainingWith21",
    u"Scr68xxTrainingWith22", u"Scr68xxTrainingWith23", u"Scr68xxTrainingWith25Part1", u"Scr68xxTrainingWith25Part2",
    u"Scr68xxTrainingWith25Part3", u"Scr68xxTrainingWith26", u"Scr68xxTrainingWith30", u"Scr68xxTrainingWith31",
    u"Scr68xxTrainingWith33", u"Scr68xxTrainingWith38", u"Scr68xxVersusMaid", u"Scr6951MainStory5",
    u"Scr69xxAudience1", u"Scr69xxAudience2", u"Scr69xxDate", u"Scr69xxHire", u"Scr69xxMainStory2",
    u"Scr69xxMainStory4", u"Scr69xxTrainingWith35Part1", u"Scr69xxTrainingWith35Part2", u"Scr7010FirstHire",
    u"Scr7051InTheSunlight", u"Scr7051MysticBeauty", u"Scr7051Summon1", u"Scr7051Summon2", u"Scr7051Summon3",
    u"Scr70xxKnightKingsSword", u"Scr70xxStirring", u"Scr70xxTrainingWith21", u"Scr70xxTrainingWith29",
    u"Scr70xxTrainingWith32", u"Scr70xxTrainingWith39", u"Scr7130AncientFeud3", u"Scr7151Summon1", u"Scr7151Summon2",
    u"Scr7151Summon3", u"Scr71xxAncientFeud1", u"Scr71xxFirstHire", u"Scr71xxMaskedLady1", u"Scr71xxMaskedLady3",
    u"Scr71xxMonologue", u"Scr71xxPairWith39Part1", u"Scr71xxPairWith39Part2", u"Scr71xxPairWith39Part3",
    u"Scr72xxMainStory5", u"Scr72xxMainStory6", u"Scr72xxSummon1", u"Scr72xxSummon2", u"Scr72xxTrainingWith37Part1",
    u"Scr72xxTrainingWith37Part2", u"Scr72xxTrainingWith37Part3",
};
// Also stands in kRetainers34Services16.
inline constexpr const char16_t* kRetainers34Services11[] = {
    u"Scr67xxMainStory3",
};
// Also stands in kRetainers34Services16.
inline constexpr const char16_t* kRetainers34Services12[] = {
    u"Scr67xxMainStory5",
};
// Also stands in kRetainers34Services16.
inline constexpr const char16_t* kRetainers34Services13[] = {
    u"Scr69xxMainStory1",
};
// Also stands in kRetainers34Services16.
inline constexpr const char16_t* kRetainers34Services14[] = {
    u"Scr69xxMainStory3",
};
// Also stands in kRetainers34Services16.
inline constexpr const char16_t* kRetainers34Services15[] = {
    u"Scr7220MainStory2",
};
// Gathers names of this group, opening with the three Unit45 names and including the Contract
// forms for each knight.
inline constexpr const char16_t* kRetainers34Services16[] = {
    u"Unit45Joins", u"Unit45EndingLeadIn", u"Unit45Ending", u"Scr6610Contract", u"Scr6610DemonBirdKnight1",
    u"Scr6610DemonBirdKnight2", u"Scr6610DemonBirdKnight3", u"Scr6610EndingLeadIn", u"Scr6610Ending",
    u"Scr67xxContract", u"Scr67xxMainStory1", u"Scr67xxMainStory2", u"Scr67xxMainStory3", u"Scr67xxMainStory4",
    u"Scr67xxMainStory5", u"Scr67xxMainStory6", u"Scr67xxEndingLeadIn", u"Scr67xxEnding", u"Scr6852FirstHire",
    u"Scr68xxSummon1", u"Scr6851Summon2", u"Scr6851UnapproachableFury", u"Scr68xxVersusMaid", u"Scr6851Summon4",
    u"Scr6870EndingLeadIn", u"Scr6871Ending", u"Scr69xxContract", u"Scr69xxMainStory1", u"Scr69xxMainStory2",
    u"Scr69xxMainStory3", u"Scr69xxMainStory4", u"Scr6951MainStory5", u"Scr69xxEndingLeadIn", u"Scr69xxEnding",
    u"Scr7010Contract", u"Scr7051InTheSunlight", u"Scr70xxStirring", u"Scr70xxEternalReed", u"Scr7051MysticBeauty",
    u"Scr70xxStrangersFall", u"Scr70xxBlackNobleSubjugationOrder", u"Scr7070EndingLeadIn", u"Scr70xxEnding",
    u"Scr70xxKnightKingsSword", u"Scr7110Contract", u"Scr71xxMonologue", u"Scr71xxMaskedLady1",
    u"Scr71xxAncientFeud1", u"Scr71xxMaskedLady3", u"Scr7130Determination", u"Scr7130AncientFeud3", u"Scr7130Resolve",
    u"Scr71xxEndingLeadIn", u"Scr7171EndingA", u"Scr71xxEndingB", u"Scr72xxArrival", u"Scr7220Hire",
    u"Scr7220MainStory1", u"Scr7220MainStory2", u"Scr72xxMainStory5", u"Scr72xxMainStory6", u"Scr72xxEndingLeadIn",
    u"Scr7271Ending",
};
// Two names; Scr6142FourthKeyQuest repeats in kRetainers28Services15.
inline constexpr const char16_t* kRetainers28Services1[] = {
    u"Scr6142FourthKeyQuest", u"Scr60xxObsidianCastleBattle",
};
// Two arrest forms; kRetainers28Services15 has the plain Scr6051Arrest, a separate string.
inline constexpr const char16_t* kRetainers28Services2[] = {
    u"Scr6020ArrestB", u"Scr6051ArrestV2",
};
// Two names, BeautyDiesYoung3 and DoomedKnight3V2.
inline constexpr const char16_t* kRetainers28Services3[] = {
    u"Scr6240BeautyDiesYoung3", u"Scr62xxDoomedKnight3V2",
};
// Two names; Scr6070EndingLeadIn repeats in kRetainers28Services15.
inline constexpr const char16_t* kRetainers28Services4[] = {
    u"Scr6070EndingLeadIn", u"Scr6070EndingLeadInVariant",
};
// Also stands in kRetainers28Services15.
inline constexpr const char16_t* kRetainers28Services5[] = {
    u"Scr6270EndingLeadIn",
};
// Two names, an EndingLeadInBody form and an EndingLeadIn form.
inline constexpr const char16_t* kRetainers28Services6[] = {
    u"Scr6370EndingLeadInBody", u"Scr6570EndingLeadIn",
};
// Two names, an EndingLeadIn form and an EndingLeadInBody form.
inline constexpr const char16_t* kRetainers28Services7[] = {
    u"Scr61xxEndingLeadIn", u"Scr6470EndingLeadInBody",
};
// Fourteen names: ending forms from A to C, ending bodies, a connector and two Epilogue forms.
inline constexpr const char16_t* kRetainers28Services8[] = {
    u"Scr6070EndingConnector28", u"Scr6071EndingA", u"Scr6071EndingBBody", u"Scr6171Ending", u"Scr62xxEndingA",
    u"Scr62xxEndingB", u"Scr63xxEndingA", u"Scr6371EndingB", u"Scr63xxEndingC", u"Scr64xxEndingBody",
    u"Scr6571EndingA", u"Scr65xxEndingB", u"Scr60xxEndingEpilogue", u"Scr60xxEndingEpilogueV2",
};
// The long per-character list of this group, including the LifeSearch forms (plain and V2 to V4)
// and the OpposedBrothers V2 forms.
inline constexpr const char16_t* kRetainers28Services9[] = {
    u"Scr6010FirstHire", u"Scr6020RabbitDance", u"Scr6020StrangerAppears", u"Scr6051CheerUp", u"Scr6051Date1",
    u"Scr6051Date2", u"Scr6051Date3", u"Scr6051Date4", u"Scr6051FathersFlute", u"Scr6051JetBlackKiller",
    u"Scr60xxCourtLadiesGossip", u"Scr60xxHouseholdVacuum", u"Scr60xxMurderersEyes", u"Scr60xxSauceOfBlood",
    u"Scr60xxStreetFightingStyle", u"Scr60xxTrainingWith25", u"Scr60xxTrainingWith26", u"Scr60xxTwoInDarkness",
    u"Scr60xxWolfWarmth", u"Scr60xxWolfWarmthV2", u"Scr6110Hire", u"Scr6142FirstKeyQuest", u"Scr6142ThirdKeyQuest",
    u"Scr6151CentreOfFourKeys", u"Scr6151Fasting", u"Scr6151FirstDate", u"Scr6151Summon1", u"Scr6151Summon2",
    u"Scr6151Summon3", u"Scr6151WhisperingVoice", u"Scr61xxBlindSage", u"Scr61xxBlindSageV2",
    u"Scr6240BeautyDiesYoung1", u"Scr6240BeautyDiesYoung2", u"Scr6240VersatileKnight1", u"Scr6240VersatileKnight2",
    u"Scr6240VersatileKnight3", u"Scr62xxDoomedKnight1", u"Scr62xxDoomedKnight3", u"Scr62xxFirstHire",
    u"Scr62xxLifeSearch", u"Scr62xxLifeSearchV2", u"Scr62xxLifeSearchV3", u"Scr62xxLifeSearchV4",
    u"Scr62xxOpposedBrothers1V2", u"Scr62xxOpposedBrothers2V2", u"Scr62xxOpposedBrothers3V2", u"Scr6310FirstHire",
    u"Scr6351Date1", u"Scr6351Date2", u"Scr6351Date3", u"Scr6351SummonAfter1", u"Scr6351SummonAfter2",
    u"Scr6351SummonAfter3", u"Scr63xxDelinquentAndFormer", u"Scr63xxDelinquentAndFormer2",
    u"Scr63xxFormerLionAndCharmer1", u"Scr63xxFormerLionAndCharmer2", u"Scr6410Hire", u"Scr6451GiftCustom",
    u"Scr6451GiftTheCudgel", u"Scr6451Summon1", u"Scr6451Summon2", u"Scr6451Summon3", u"Scr64xxGiftOfLove",
    u"Scr64xxMemoriesNearAndFar", u"Scr64xxTrainingWith24", u"Scr64xxTrainingWith27", u"Scr64xxTrainingWith33",
    u"Scr6551ClumsyGift", u"Scr6551MushroomHunt", u"Scr6551Summon1", u"Scr6551Summon2", u"Scr6551Summon3",
    u"Scr65xxHire", u"Scr65xxPrincessAssassinationOrder",
};
// Joined form; kRetainers28Services15 holds Scr6051FathersFlute and Scr6051WolfGift as two
// separate names.
inline constexpr const char16_t* kRetainers28Services10[] = {
    u"Scr6051FathersFluteAndWolfGift",
};
// Also stands in kRetainers28Services15.
inline constexpr const char16_t* kRetainers28Services11[] = {
    u"Scr6051ScornAndScars",
};
// Also stands in kRetainers28Services15.
inline constexpr const char16_t* kRetainers28Services12[] = {
    u"Scr6151DemonSpear",
};
// Also stands in kRetainers28Services15.
inline constexpr const char16_t* kRetainers28Services13[] = {
    u"Scr6451GiftDumbbells",
};
// Also stands in kRetainers28Services15.
inline constexpr const char16_t* kRetainers28Services14[] = {
    u"Scr6551PlayWithTheGirls",
};
// Gathers names of this group, opening with Scr6010Contract and including the plain
// OpposedBrothers forms and the Scr6051Arrest name.
inline constexpr const char16_t* kRetainers28Services15[] = {
    u"Scr6010Contract", u"Scr60xxCourtLadiesGossip", u"Scr6051ScornAndScars", u"Scr6020RabbitDance",
    u"Scr6051FathersFlute", u"Scr6051WolfGift", u"Scr6020StrangerAppears", u"Scr6051Arrest", u"Scr6051JetBlackKiller",
    u"Scr6051CheerUp", u"Scr6070EndingLeadIn", u"Scr6071EndingA", u"Scr6071EndingB", u"Scr6110Hire",
    u"Scr6151WhisperingVoice", u"Scr6151DemonSpear", u"Scr6142FirstKeyQuest", u"Scr6142ThirdKeyQuest",
    u"Scr6142FourthKeyQuest", u"Scr6151CentreOfFourKeys", u"Scr61xxChildOfTheEarth", u"Scr61xxEndingLeadIn",
    u"Scr6171Ending", u"Scr62xxFirstHire", u"Scr6240BeautyDiesYoung1", u"Scr6240BeautyDiesYoung2",
    u"Scr62xxOpposedBrothers1", u"Scr62xxOpposedBrothers2", u"Scr62xxOpposedBrothers3", u"Scr6240BeautyDiesYoung3",
    u"Scr6270EndingLeadIn", u"Scr62xxEndingA", u"Scr62xxEndingB", u"Scr62xxDoomedKnight1", u"Scr62xxDoomedKnight3",
    u"Scr6310Contract", u"Scr6351SummonAfter1", u"Scr6351Date2", u"Scr6351Date3", u"Scr6351SummonAfter2",
    u"Scr6351SummonAfter3", u"Scr6370EndingLeadIn", u"Scr63xxEndingA", u"Scr6371EndingB", u"Scr63xxEndingC",
    u"Scr6410Contract", u"Scr6451Summon1", u"Scr6451GiftCustom", u"Scr6451GiftDumbbells", u"Scr6451Summon2",
    u"Scr6451GiftTheCudgel", u"Scr6451Summon3", u"Scr64xxGiftOfLove", u"Scr6470EndingLeadIn", u"Scr64xxEnding",
    u"Scr65xxContract", u"Scr6551ClumsyGift", u"Scr6551PlayWithTheGirls", u"Scr6551MushroomHunt",
    u"Scr65xxPrincessAssassinationOrder", u"Scr6570EndingLeadIn", u"Scr6571EndingA", u"Scr65xxEndingB",
    u"Scr63xxDelinquentAndFormer",
};
// clang-format on

inline const ServiceList kServiceLists[] = {
    { "character calls", kCallsServices1 },
    { "character calls", kCallsServices2 },
    { "character calls", kCallsServices3 },
    { "character calls", kCallsServices4 },
    { "character calls", kCallsServices5 },
    { "character calls", kCallsServices6 },
    { "character calls", kCallsServices7 },
    { "character calls", kCallsServices8 },
    { "character calls", kCallsServices9 },
    { "character calls", kCallsServices10 },
    { "character calls", kCallsServices11 },
    { "character calls", kCallsServices12 },
    { "character calls", kCallsServices13 },
    { "character calls", kCallsServices14 },
    { "character calls", kCallsServices15 },
    { "character calls", kCallsServices16 },
    { "character calls", kCallsServices17 },
    { "character calls", kCallsServices18 },
    { "character calls", kCallsServices19 },
    { "battles and duels", kBattleServices1 },
    { "battles and duels", kBattleServices2 },
    { "battles and duels", kBattleServices3 },
    { "battles and duels", kBattleServices4 },
    { "battles and duels", kBattleServices5 },
    { "battles and duels", kBattleServices6 },
    { "battles and duels", kBattleServices7 },
    { "battles and duels", kBattleServices8 },
    { "battles and duels", kBattleServices9 },
    { "battles and duels", kBattleServices10 },
    { "battles and duels", kBattleServices11 },
    { "battles and duels", kBattleServices12 },
    { "battles and duels", kBattleServices13 },
    { "battles and duels", kBattleServices14 },
    { "battles and duels", kBattleServices15 },
    { "battles and duels", kBattleServices16 },
    { "battles and duels", kBattleServices17 },
    { "battles and duels", kBattleServices18 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices1 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices2 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices3 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices4 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices5 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices6 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices7 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices8 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices9 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices10 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices11 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices12 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices13 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices14 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices15 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices16 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices17 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices18 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices19 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices20 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices21 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices22 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices23 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices24 },
    { "free time, exploration, labyrinth and tutorials", kFreeTimeServices25 },
    { "prologue, festival and endings", kEndingsServices1 },
    { "prologue, festival and endings", kEndingsServices2 },
    { "prologue, festival and endings", kEndingsServices3 },
    { "prologue, festival and endings", kEndingsServices4 },
    { "prologue, festival and endings", kEndingsServices5 },
    { "prologue, festival and endings", kEndingsServices6 },
    { "prologue, festival and endings", kEndingsServices7 },
    { "prologue, festival and endings", kEndingsServices8 },
    { "main cast routes", kMainCastServices1 },
    { "main cast routes", kMainCastServices2 },
    { "main cast routes", kMainCastServices3 },
    { "main cast routes", kMainCastServices4 },
    { "main cast routes", kMainCastServices5 },
    { "main cast routes", kMainCastServices6 },
    { "main cast routes", kMainCastServices7 },
    { "main cast routes", kMainCastServices8 },
    { "main cast routes", kMainCastServices9 },
    { "main cast routes", kMainCastServices10 },
    { "main cast routes", kMainCastServices11 },
    { "main cast routes", kMainCastServices12 },
    { "main cast routes", kMainCastServices13 },
    { "main cast routes", kMainCastServices14 },
    { "main cast routes", kMainCastServices15 },
    { "main cast routes", kMainCastServices16 },
    { "main cast routes", kMainCastServices17 },
    { "main cast routes", kMainCastServices18 },
    { "main cast routes", kMainCastServices19 },
    { "main cast routes", kMainCastServices20 },
    { "main cast routes", kMainCastServices21 },
    { "main cast routes", kMainCastServices22 },
    { "main cast routes", kMainCastServices23 },
    { "main cast routes", kMainCastServices24 },
    { "main cast routes", kMainCastServices25 },
    { "main cast routes", kMainCastServices26 },
    { "lords' events", kLordsServices1 },
    { "lords' events", kLordsServices2 },
    { "lords' events", kLordsServices3 },
    { "lords' events", kLordsServices4 },
    { "lords' events", kLordsServices5 },
    { "lords' events", kLordsServices6 },
    { "lords' events", kLordsServices7 },
    { "lords' events", kLordsServices8 },
    { "lords' events", kLordsServices9 },
    { "lords' events", kLordsServices10 },
    { "lords' events", kLordsServices11 },
    { "lords' events", kLordsServices12 },
    { "lords' events", kLordsServices13 },
    { "lords' events", kLordsServices14 },
    { "lords' events", kLordsServices15 },
    { "lords' events", kLordsServices16 },
    { "lords' events", kLordsServices17 },
    { "lords' events", kLordsServices18 },
    { "lords' events", kLordsServices19 },
    { "lords' events", kLordsServices20 },
    { "lords' events", kLordsServices21 },
    { "lords' events", kLordsServices22 },
    { "knight stories, knights 21 to 23", kKnights21Services1 },
    { "knight stories, knights 21 to 23", kKnights21Services2 },
    { "knight stories, knights 21 to 23", kKnights21Services3 },
    { "knight stories, knights 21 to 23", kKnights21Services4 },
    { "knight stories, knights 21 to 23", kKnights21Services5 },
    { "knight stories, knights 21 to 23", kKnights21Services6 },
    { "knight stories, knights 21 to 23", kKnights21Services7 },
    { "knight stories, knights 21 to 23", kKnights21Services8 },
    { "knight stories, knights 21 to 23", kKnights21Services9 },
    { "knight stories, knights 21 to 23", kKnights21Services10 },
    { "knight stories, knights 21 to 23", kKnights21Services11 },
    { "knight stories, knights 21 to 23", kKnights21Services12 },
    { "knight stories, knights 21 to 23", kKnights21Services13 },
    { "knight stories, knights 21 to 23", kKnights21Services14 },
    { "knight stories, knights 21 to 23", kKnights21Services15 },
    { "knight stories, knights 21 to 23", kKnights21Services16 },
    { "knight stories, knights 21 to 23", kKnights21Services17 },
    { "knight stories, knights 21 to 23", kKnights21Services18 },
    { "knight stories, knights 24 to 27", kKnights24Services1 },
    { "knight stories, knights 24 to 27", kKnights24Services2 },
    { "knight stories, knights 24 to 27", kKnights24Services3 },
    { "knight stories, knights 24 to 27", kKnights24Services4 },
    { "knight stories, knights 24 to 27", kKnights24Services5 },
    { "knight stories, knights 24 to 27", kKnights24Services6 },
    { "knight stories, knights 24 to 27", kKnights24Services7 },
    { "knight stories, knights 24 to 27", kKnights24Services8 },
    { "knight stories, knights 24 to 27", kKnights24Services9 },
    { "knight stories, knights 24 to 27", kKnights24Services10 },
    { "knight stories, knights 24 to 27", kKnights24Services11 },
    { "knight stories, knights 24 to 27", kKnights24Services12 },
    { "knight stories, knights 24 to 27", kKnights24Services13 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services1 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services2 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services3 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services4 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services5 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services6 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services7 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services8 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services9 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services10 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services11 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services12 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services13 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services14 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services15 },
    { "retainer routes, knights 34 to 40 and 45", kRetainers34Services16 },
    { "retainer routes, knights 28 to 33", kRetainers28Services1 },
    { "retainer routes, knights 28 to 33", kRetainers28Services2 },
    { "retainer routes, knights 28 to 33", kRetainers28Services3 },
    { "retainer routes, knights 28 to 33", kRetainers28Services4 },
    { "retainer routes, knights 28 to 33", kRetainers28Services5 },
    { "retainer routes, knights 28 to 33", kRetainers28Services6 },
    { "retainer routes, knights 28 to 33", kRetainers28Services7 },
    { "retainer routes, knights 28 to 33", kRetainers28Services8 },
    { "retainer routes, knights 28 to 33", kRetainers28Services9 },
    { "retainer routes, knights 28 to 33", kRetainers28Services10 },
    { "retainer routes, knights 28 to 33", kRetainers28Services11 },
    { "retainer routes, knights 28 to 33", kRetainers28Services12 },
    { "retainer routes, knights 28 to 33", kRetainers28Services13 },
    { "retainer routes, knights 28 to 33", kRetainers28Services14 },
    { "retainer routes, knights 28 to 33", kRetainers28Services15 },
};

} // namespace GTavTest
