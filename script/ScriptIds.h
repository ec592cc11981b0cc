// Numbers the script frame shares with the scenes and rules: call kinds,
// scenario variables and flags by name, unit and area bounds.
#pragma once

namespace GTav
{

// CharaCallKind: the kind of engine call the script is handling.
enum CallKindId : int
{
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
    CallTerritorySupport = 100,
    CallTerritoryRiot = 102,
    CallTerritoryBankruptcy = 103,
    CallTerritoryRevolution = 104,
    CallTerritoryAnnexed = 105,
};

// EventResult values.
inline constexpr int kEventNone = 0;
inline constexpr int kEventFired = 1;
inline constexpr int kEventHandled = 2;
inline constexpr int kEventNoScene = 9;

// Scenario variables (per game, in every slot save).
inline constexpr int VarGameOver = 105;
inline constexpr int GAMEMODE = 690;
inline constexpr int VarUniform26 = 740;
inline constexpr int VarDebugTrace = 747;
inline constexpr int VarFinanceDelegated = 839;
inline constexpr int VarLabyrinthOpen = 840;
inline constexpr int VarManagementDelegated = 841;

// Variables of the turn head, the end of turn and its ending tests.
inline constexpr int VarSuspiciousMedicine2 = 73;
inline constexpr int VarFinanceDelegatedMonths = 88;
inline constexpr int VarExitCount = 93;
inline constexpr int VarManagementDelegatedTurns = 94;
inline constexpr int VarLordsAssassinated = 99;
inline constexpr int VarLord4DuelAccepted = 310;
inline constexpr int VarBishopVisit = 495;
inline constexpr int VarWarDeclared = 519;
inline constexpr int VarLordsAnnihilated = 671;
inline constexpr int VarDemonWarrior = 675;
inline constexpr int VarBlackNobleJoins = 685;
inline constexpr int VarBlackNobleAppears = 770;

// Variables of the ending-partner choice and the goods catalogue.
inline constexpr int VarStoryActive24 = 12;
inline constexpr int VarPair23And21 = 54;
inline constexpr int VarPair23And39 = 55;
inline constexpr int VarPair4And14 = 70;
inline constexpr int VarExit5 = 112;
inline constexpr int VarExit3 = 123;
inline constexpr int VarPair25And3Part2 = 199;
inline constexpr int VarPair24And13Part3 = 225;
inline constexpr int VarPair36And25Part3 = 266;
inline constexpr int VarPair22And28 = 375;
inline constexpr int VarMidwayEnding30 = 381;
inline constexpr int VarBride8 = 402;
inline constexpr int VarPair34And39Part3 = 467;
inline constexpr int VarPair28And33 = 580;
inline constexpr int VarPair25And26 = 608;
inline constexpr int VarCastleDecisiveBattle = 683;
inline constexpr int VarPairEnding26And13 = 741;

// Route variables of the characters with personal rules: 0 not begun, 1
// open, 2 closed (the character's own rules stop), 3 ending lead-in reached.
inline constexpr int kRouteNotBegun = 0;
inline constexpr int kRouteOpen = 1;
inline constexpr int kRouteClosed = 2;
inline constexpr int kRouteLeadIn = 3;
inline constexpr int VarRoute21 = 705;
inline constexpr int VarRoute10 = 706;
inline constexpr int VarRoute26 = 707;
inline constexpr int VarRoute40 = 708;
inline constexpr int VarRoute13 = 709;
inline constexpr int VarRoute11 = 710;
inline constexpr int VarRoute25 = 711;
inline constexpr int VarRoute24 = 712;
inline constexpr int VarRoute9 = 713;
inline constexpr int VarRoute28 = 714;
inline constexpr int VarRoute36 = 715;
inline constexpr int VarRoute5 = 716;
inline constexpr int VarRoute31 = 717;
inline constexpr int VarRoute37 = 718;
inline constexpr int VarRoute29 = 719;
inline constexpr int VarRoute4 = 720;
inline constexpr int VarRoute38 = 721;
inline constexpr int VarRoute2 = 722;
inline constexpr int VarRoute22 = 723;
inline constexpr int VarRoute32 = 724;
inline constexpr int VarRoute12 = 725;
inline constexpr int VarRoute35 = 726;
inline constexpr int VarRoute33 = 727;
inline constexpr int VarRoute3 = 728;
inline constexpr int VarRoute30 = 729;
inline constexpr int VarRoute39 = 730;
inline constexpr int VarRoute8 = 731;
inline constexpr int VarRoute34 = 732;
inline constexpr int VarRoute6 = 733;
inline constexpr int VarRoute23 = 734;
inline constexpr int VarRoute27 = 735;
inline constexpr int VarRouteConsul = 736;
inline constexpr int VarRoute7 = 737;

// Variables the main cast's story scenes write themselves.
inline constexpr int VarEndingSelectable = 106;
inline constexpr int VarExit2 = 122;
inline constexpr int VarBishopVoteForced = 756;
inline constexpr int VarEndingItem = 768;

// Flags (kept across games in the global save).
inline constexpr int FlagTerraceScene = 20;
inline constexpr int FlagChancellorKingEnding = 49;
inline constexpr int FlagMaidensPrayer = 42;
inline constexpr int FlagOpeningSeen = 62;
inline constexpr int FlagSkipOpening = 425;
inline constexpr int FlagOpeningChoiceA = 426;
inline constexpr int FlagOpeningChoiceB = 427;
inline constexpr int FlagOpeningChoiceC = 428;

// The event-fired table shares the shop's item table: ids 0 to 1999.
inline constexpr int kEventIdCount = 2000;
// TestAndSetEventFired's answer for an id outside the table.
inline constexpr int kEventIdOutside = -2;

// SubjectArea of a call without an area.
inline constexpr int kNoArea = 255;

} // namespace GTav
