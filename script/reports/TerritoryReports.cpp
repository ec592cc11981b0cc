// Reports of what happened to a territory: bankruptcy, riot, revolution,
// annexation and a lord's declaration of support. Each runs the
// territory-report rules, then shows the player's own message or the
// association's notice.
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
#include "script/query/Queries.h"
#include "script/reports/ReportTexts.h"
#include "script/reports/Reports.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"
#include "script/support/ScriptServices.h"

namespace GTav
{

namespace
{

// Area 12's story may take its lord away (his exit variable): while that
// departure is pending or done, the area's reports stay silent.
constexpr int kSilentArea = 12;
constexpr int kConditionBankrupt = 4;
constexpr int kConditionRevolution = 5;
constexpr int kNoticeFrames = 30;
constexpr const char16_t* kAnnexedSound = u"tav/snd/snd062.wav";
constexpr const char16_t* kSupportSound = u"tav/snd/snd055.wav";

// Sets the call of a territory report; answers false when the area's report
// stays silent.
bool BeginTerritoryCall(CGTavScr& s, int area, int kind)
{
    s.SubjectArea = area;
    s.CallKind = kind;
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
    if (area != kSilentArea)
        return true;
    int exit = ReadVar(s, *ExitVariable(kSilentArea));
    return exit != 1 && exit != 2;
}

int ShowNotice(CGTavScr& s, int area, const NoticePage* pages, int count)
{
    if (!OpenAssociationScreen(s, kNoticeFrames))
        return 0;
    if (!SpeakNotice(s, pages, count, AreaName(s, area)))
        return 0;
    return EndScene(s);
}

template <int N> int ShowNotice(CGTavScr& s, int area, const NoticePage (&pages)[N])
{
    return ShowNotice(s, area, pages, N);
}

int ShowSeatMessage(CGTavScr& s, const char16_t* text)
{
    if (!ShowSystemMessage(s, text))
        return 0;
    return EndScene(s);
}

} // namespace

int ReportBankruptcy(CGTavScr& s, int area, const ScriptServices& services)
{
    // Like every report, nothing once the game is over: the rules would play
    // the seat's bankruptcy ending after another ending.
    if (ReadGameOver(s))
        return 1;
    if (!BeginTerritoryCall(s, area, CallTerritoryBankruptcy))
        return 0;
    services.RunTerritoryReportRules(s);
    if (ReadGameOver(s))
        return 1;
    if (IsPlayerSeatArea(s, area))
        return ShowSeatMessage(s, ReportText::kBankruptAtSeat);
    return ShowNotice(s, area, ReportText::kBankruptcyNotice);
}

int ReportRiot(CGTavScr& s, int area, const ScriptServices& services)
{
    if (ReadGameOver(s))
        return 1;
    if (!BeginTerritoryCall(s, area, CallTerritoryRiot))
        return 0;
    if (!ShowAreaCaption(s))
        return 0;
    services.RunTerritoryReportRules(s);
    return ShowNotice(s, area, ReportText::kRiotNotice);
}

int ReportRevolution(CGTavScr& s, int area, const ScriptServices& services)
{
    if (ReadGameOver(s))
        return 1;
    if (!BeginTerritoryCall(s, area, CallTerritoryRevolution))
        return 0;
    services.RunTerritoryReportRules(s);
    if (ReadGameOver(s))
        return 1;
    if (IsPlayerSeatArea(s, area))
        return ShowSeatMessage(s, ReportText::kRevolutionAtSeat);
    return ShowNotice(s, area, ReportText::kRevolutionNotice);
}

int ReportAnnexed(CGTavScr& s, int area, const ScriptServices& services)
{
    if (ReadGameOver(s))
        return 1;
    // A bankrupt area or one in revolution was reported already.
    int condition = AreaView(s, area).GetCondition();
    if (condition == kConditionBankrupt || condition == kConditionRevolution)
        return 0;
    if (!BeginTerritoryCall(s, area, CallTerritoryAnnexed))
        return 0;
    services.RunTerritoryReportRules(s);
    s.Drama->SetSound(kAnnexedSound);
    return ShowNotice(s, area, ReportText::kAnnexedNotice);
}

void ReportSupport(CGTavScr& s, int area, int seat, const ScriptServices& services)
{
    if (ReadGameOver(s))
        return;
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
    s.SubjectArea = area;
    s.CallKind = CallTerritorySupport;
    services.RunTerritoryReportRules(s);
    s.Drama->SetSound(kSupportSound);
    ClearText(s);
    OpenMessageScreen(s);
    ScriptText text;
    const char16_t* lord = UnitName(s, AreaLord(s, area));
    if (seat != 0)
        FormatScriptText(text, ReportText::kSupportDeclared, AreaName(s, area), lord, UnitName(s, AreaLord(s, seat)));
    else
        FormatScriptText(text, ReportText::kNeutralDeclared, AreaName(s, area), lord);
    if (!ShowMessageAndCheck(s, text))
        return;
    EndScene(s);
}

} // namespace GTav
