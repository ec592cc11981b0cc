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

// Flags (kept across games in the global save).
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
