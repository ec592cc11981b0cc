// The event reports of the strategy phase: each records the event in the
// script object's call fields, lets the event rules pick a scene (the
// call-end rules, or the territory-report rules for the territories) and
// shows the player a short system message. Reports about another side's
// units show nothing. The IGTavScript operations of the same names call
// these with the game's services; tests pass recording ones.
#pragma once

#include "script/ScriptIds.h"

#include <optional>

namespace GTav
{

class CGTavScr;
class ScriptServices;

// Riot suppression by knight u.
int ReportSuppressionPreempted(CGTavScr& s, int unit, const ScriptServices& services);
int ReportSuppressionFailed(CGTavScr& s, int unit, const ScriptServices& services);
int ReportSuppressionSucceeded(CGTavScr& s, int unit, const ScriptServices& services);

// Funding offers and aid requests: the questions answer 1 to go ahead.
int AskFundingOffer(CGTavScr& s, int receivingArea, int offeringArea, int amount, const ScriptServices& services);
int ReportFundingRefused(CGTavScr& s, int unit, const ScriptServices& services);
int ReportFundingAccepted(CGTavScr& s, int unit, const ScriptServices& services);
int AskAidRequest(CGTavScr& s, int askedArea, int askingArea, int amount, const ScriptServices& services);
int ReportAidRefused(CGTavScr& s, int unit, const ScriptServices& services);
int ReportAidAccepted(CGTavScr& s, int unit, const ScriptServices& services);

// Contracts between a hiring lord and a knight.
void ReportContractUnreachable(CGTavScr& s, int lord, int knight, const ScriptServices& services);
void ReportContractTerms(CGTavScr& s, int lord, int knight, const ScriptServices& services);
void ReportContractFailed(CGTavScr& s, int lord, int knight, const ScriptServices& services);
void ReportContractMade(CGTavScr& s, int lord, int knight, const ScriptServices& services);
void ReportContractCancelled(CGTavScr& s, int knight);

// Challenges by challenger u.
int ReportChallengeBooked(CGTavScr& s, int unit);
int ReportChallengeNoFunds(CGTavScr& s, int unit);
int ReportChallengeNoHonour(CGTavScr& s, int unit);
void ReportChallengeNotice(CGTavScr& s, int unit, const ScriptServices& services);
int ReportChallengeAccepted(CGTavScr& s, int unit, const ScriptServices& services);
int ReportChallengeAvoided(CGTavScr& s, int unit, const ScriptServices& services);
int ReportChallengeRefused(CGTavScr& s, int unit, const ScriptServices& services);

// Territories.
int ReportBankruptcy(CGTavScr& s, int area, const ScriptServices& services);
int ReportRiot(CGTavScr& s, int area, const ScriptServices& services);
int ReportRevolution(CGTavScr& s, int area, const ScriptServices& services);
int ReportAnnexed(CGTavScr& s, int area, const ScriptServices& services);
void ReportSupport(CGTavScr& s, int area, int seat, const ScriptServices& services);

// Units.
void ReportOverwork(CGTavScr& s, int unit, const ScriptServices& services);
int ReportUnitLoss(CGTavScr& s, int unit, const ScriptServices& services);

// The exit variable of a unit whose story plans its own departure, or -1.
std::optional<VarId> ExitVariable(int unit);

} // namespace GTav
