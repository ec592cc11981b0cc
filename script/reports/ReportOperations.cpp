// The IGTavScript report operations, run with the game's services.
#include "script/CGTavScr.h"
#include "script/reports/Reports.h"
#include "script/support/ScriptServices.h"

namespace GTav
{

// Each operation forwards to the GTav free function of the same name. It passes itself as the
// script object and a GameScriptServices built for that one call, and returns the answer
// unchanged.
int CGTavScr::ReportSuppressionPreempted(int unit)
{
    return GTav::ReportSuppressionPreempted(*this, unit, GameScriptServices());
}

int CGTavScr::ReportSuppressionFailed(int unit)
{
    return GTav::ReportSuppressionFailed(*this, unit, GameScriptServices());
}

int CGTavScr::ReportSuppressionSucceeded(int unit)
{
    return GTav::ReportSuppressionSucceeded(*this, unit, GameScriptServices());
}

// Answers 1 only when the player takes the funds.
int CGTavScr::AskFundingOffer(int receivingArea, int offeringArea, int amount)
{
    return GTav::AskFundingOffer(*this, receivingArea, offeringArea, amount, GameScriptServices());
}

int CGTavScr::ReportFundingRefused(int unit)
{
    return GTav::ReportFundingRefused(*this, unit, GameScriptServices());
}

int CGTavScr::ReportFundingAccepted(int unit)
{
    return GTav::ReportFundingAccepted(*this, unit, GameScriptServices());
}

// Answers 1 only when the player sends the aid. The cost reaches the free function as its amount.
int CGTavScr::AskAidRequest(int askedArea, int requestingArea, int cost)
{
    return GTav::AskAidRequest(*this, askedArea, requestingArea, cost, GameScriptServices());
}

int CGTavScr::ReportAidRefused(int unit)
{
    return GTav::ReportAidRefused(*this, unit, GameScriptServices());
}

int CGTavScr::ReportAidAccepted(int unit)
{
    return GTav::ReportAidAccepted(*this, unit, GameScriptServices());
}

// The contract operations pass their area argument as the lord, since a lord's id is the id of its
// home area.
void CGTavScr::ReportContractUnreachable(int area, int unit)
{
    GTav::ReportContractUnreachable(*this, area, unit, GameScriptServices());
}

void CGTavScr::ReportContractTerms(int area, int unit)
{
    GTav::ReportContractTerms(*this, area, unit, GameScriptServices());
}

void CGTavScr::ReportContractFailed(int area, int unit)
{
    GTav::ReportContractFailed(*this, area, unit, GameScriptServices());
}

void CGTavScr::ReportContractMade(int area, int unit)
{
    GTav::ReportContractMade(*this, area, unit, GameScriptServices());
}

// The area argument is ignored: only the knight decides whether the cancellation is shown.
void CGTavScr::ReportContractCancelled(int, int unit)
{
    GTav::ReportContractCancelled(*this, unit);
}

// The booked, no-funds and no-honour challenge reports, and the contract cancellation, take no
// services.
int CGTavScr::ReportChallengeBooked(int unit)
{
    return GTav::ReportChallengeBooked(*this, unit);
}

int CGTavScr::ReportChallengeNoFunds(int unit)
{
    return GTav::ReportChallengeNoFunds(*this, unit);
}

int CGTavScr::ReportChallengeNoHonour(int unit)
{
    return GTav::ReportChallengeNoHonour(*this, unit);
}

void CGTavScr::ReportChallengeNotice(int unit)
{
    GTav::ReportChallengeNotice(*this, unit, GameScriptServices());
}

int CGTavScr::ReportChallengeAccepted(int unit)
{
    return GTav::ReportChallengeAccepted(*this, unit, GameScriptServices());
}

int CGTavScr::ReportChallengeAvoided(int unit)
{
    return GTav::ReportChallengeAvoided(*this, unit, GameScriptServices());
}

int CGTavScr::ReportChallengeRefused(int unit)
{
    return GTav::ReportChallengeRefused(*this, unit, GameScriptServices());
}

int CGTavScr::ReportBankruptcy(int area)
{
    return GTav::ReportBankruptcy(*this, area, GameScriptServices());
}

// The second argument of the riot and revolution operations is not used.
int CGTavScr::ReportRiot(int area, int)
{
    return GTav::ReportRiot(*this, area, GameScriptServices());
}

int CGTavScr::ReportRevolution(int area, int)
{
    return GTav::ReportRevolution(*this, area, GameScriptServices());
}

void CGTavScr::ReportOverwork(int unit)
{
    GTav::ReportOverwork(*this, unit, GameScriptServices());
}

// Answers 1 after game over, and 0 for a planned departure or a stopped message. Otherwise it
// returns the scene end's answer.
int CGTavScr::ReportUnitLoss(int unit)
{
    return GTav::ReportUnitLoss(*this, unit, GameScriptServices());
}

int CGTavScr::ReportAnnexed(int area)
{
    return GTav::ReportAnnexed(*this, area, GameScriptServices());
}

// Only the area and the seat reach the support report; the middle argument is dropped.
void CGTavScr::ReportSupport(int area, int, int seat)
{
    GTav::ReportSupport(*this, area, seat, GameScriptServices());
}

} // namespace GTav
