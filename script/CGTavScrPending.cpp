// Operations whose menus, reports, questions and scenes are not in the game
// yet. Until they are, each answers as a game without that feature does:
// nothing is shown, every question is declined, and the strategy phase
// carries on with its own steps.
#include "script/CGTavScr.h"

namespace GTav
{

// Without a top menu the game goes straight to government each turn.
int CGTavScr::MainMenu(IGTavStrategy*)
{
    return Data->IsEnded() ? 0 : 1;
}

void CGTavScr::InitTurnHead() { }

// No person events and no person starts: the engine moves and acts itself.
int CGTavScr::RunPersonEvents(int)
{
    return 0;
}

int CGTavScr::StartPersonTurn(int)
{
    return 0;
}

int CGTavScr::ReportSuppressionPreempted(int)
{
    return 0;
}

int CGTavScr::ReportSuppressionFailed(int)
{
    return 0;
}

int CGTavScr::ReportSuppressionSucceeded(int)
{
    return 0;
}

int CGTavScr::AskFundingOffer(int, int, int)
{
    return 0;
}

int CGTavScr::ReportFundingRefused(int)
{
    return 0;
}

int CGTavScr::ReportFundingAccepted(int)
{
    return 0;
}

int CGTavScr::AskAidRequest(int, int, int)
{
    return 0;
}

int CGTavScr::ReportAidRefused(int)
{
    return 0;
}

int CGTavScr::ReportAidAccepted(int)
{
    return 0;
}

void CGTavScr::ReportContractUnreachable(int, int) { }

void CGTavScr::ReportContractTerms(int, int) { }

void CGTavScr::ReportContractFailed(int, int) { }

void CGTavScr::ReportContractMade(int, int) { }

int CGTavScr::AskContractCancel(int, int)
{
    return 0;
}

void CGTavScr::ReportContractCancelled(int, int) { }

int CGTavScr::AskChallengeAccept(int, int)
{
    return 0;
}

int CGTavScr::ReportChallengeBooked(int)
{
    return 0;
}

int CGTavScr::ReportChallengeNoFunds(int)
{
    return 0;
}

int CGTavScr::ReportChallengeNoHonour(int)
{
    return 0;
}

void CGTavScr::ReportChallengeNotice(int) { }

int CGTavScr::ReportChallengeAccepted(int)
{
    return 0;
}

int CGTavScr::ReportChallengeAvoided(int)
{
    return 0;
}

int CGTavScr::ReportChallengeRefused(int)
{
    return 0;
}

// Without the choice screen the first candidate offered defends.
int CGTavScr::ChooseDuelDefender(int, const int* candidates, int count)
{
    return candidates && count > 0 ? candidates[0] : 0;
}

// Without the miracle scenes the tactic is a charge.
int CGTavScr::PlayDuelMiracle(int)
{
    return 0;
}

void CGTavScr::ReportDuelDefault(int, int, int) { }

void CGTavScr::AnnounceDuel(int, int, int) { }

void CGTavScr::PlayDuelRound(int, int, int, int, int, int, int, int, int) { }

void CGTavScr::ReportDuelResult(int, int, int, int) { }

void CGTavScr::ReportPriceChange(int, float, int) { }

int CGTavScr::ReportBankruptcy(int)
{
    return 0;
}

int CGTavScr::ReportRiot(int, int)
{
    return 0;
}

int CGTavScr::ReportRevolution(int, int)
{
    return 0;
}

void CGTavScr::ReportOverwork(int) { }

int CGTavScr::ReportUnitLoss(int)
{
    return 0;
}

int CGTavScr::ReportAnnexed(int)
{
    return 0;
}

void CGTavScr::ReportSupport(int, int, int) { }

int CGTavScr::EndTurn()
{
    return 0;
}

// No goods tables yet: no group has a set, and no information group has
// entries.
IGTavScript::IGoodsSet* CGTavScr::BuildGoodsSet(int, int)
{
    return nullptr;
}

int CGTavScr::CountInfoEntries(int)
{
    return 0;
}

// No status text yet: the save index shows an empty caption.
int CGTavScr::GetStatusText(char16_t* buffer, int capacity, int)
{
    if (buffer && capacity > 0)
        buffer[0] = 0;
    return 0;
}

} // namespace GTav
