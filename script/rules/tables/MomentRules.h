// The event rules of the fixed moments of a game: the turn start (with the
// knights' automatic stories), the turn end, the territory reports and the
// furniture placed in the princess's room. The exploration rules are run
// through RunExplorationRules (script/rules/RuleRegistry.h).
//
// Each function has two forms: with the game's services (the built scenes
// of the registry), and with services given by the caller (tests).
#pragma once

#include "script/rules/RuleProtocol.h"

#include <span>

namespace GTav
{

class CGTavScr;
class CallServices;

// Once per turn, as the last step of the turn head: the automatic stories,
// then the turn-start events. EventResult is 1 afterwards when the run
// ended early on an event; otherwise the closing step has set it to 0.
void RunTurnStartRules(CGTavScr& s);
void RunTurnStartRules(CGTavScr& s, const CallServices& services);

// Once at the end of every turn of a running game, after the caller has
// cleared EventResult and AudienceAnswer and set SubjectArea to 255. Calls
// IGTavData::GameEnd itself when a scene ended the game before the routes'
// closing chapters; the caller reads VarGameOver afterwards.
void RunTurnEndRules(CGTavScr& s);
void RunTurnEndRules(CGTavScr& s, const CallServices& services);

// After a territory report has set CallKind (100, 102 to 105) and
// SubjectArea: the report or story scene of the territory.
void RunTerritoryReportRules(CGTavScr& s);
void RunTerritoryReportRules(CGTavScr& s, const CallServices& services);

// After the collection menu of the top menu has closed: the events of the
// furniture placed in the princess's room.
void RunGoodsTriggeredEvents(CGTavScr& s);
void RunGoodsTriggeredEvents(CGTavScr& s, const CallServices& services);

// The consul's question whether the player grants the knight in Subject an
// audience: AudienceAnswer = 1 when granted, 0 otherwise (also when the
// scene was cut short); Result = the option chosen.
void AskAudience(CGTavScr& s);

namespace RuleTables
{

// The rule sets of these moments and of the exploration, for the registry.
std::span<const RuleSet> MomentRuleSets();

} // namespace RuleTables

} // namespace GTav
