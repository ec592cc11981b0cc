// Funding offers and aid requests between lords: the player's questions and
// the reports of offers made by the player's side.
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/registry/FrameScenes.h"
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

constexpr int kPhaseOpening = 0;
constexpr int kPhaseRefused = 3;
constexpr int kPhaseAccepted = 4;
constexpr const char16_t* kOfferMusic = u"tav/mus/mus03.mlf";
constexpr const char16_t* kRefusedMusic = u"tav/mus/mus04.mlf";
constexpr const char16_t* kAcceptedSound = u"tav/snd/snd068.wav";

// Sets the order of the two tests in TestReport. The order decides the answer when both tests
// fail.
enum class Gate
{
    GameOverFirst, // the game-over test, then the player test
    PlayerFirst, // the player test, then the game-over test
};

// Answers -1 when the report goes on, else what it returns: 1 once the game
// is over, 0 for another side's unit.
int TestReport(CGTavScr& s, int unit, Gate gate)
{
    // Example: a unit of another side after game over answers 0 under PlayerFirst but 1 under
    // GameOverFirst.
    if (gate == Gate::PlayerFirst && !ConcernsPlayer(s, unit))
        return 0;
    if (ReadGameOver(s))
        return 1;
    if (gate == Gate::GameOverFirst && !ConcernsPlayer(s, unit))
        return 0;
    return -1;
}

// SubjectArea is left untouched here, so callers set it themselves.
void SetCall(CGTavScr& s, int kind, int phase, int subject, int target)
{
    s.CallKind = kind;
    s.Phase = phase;
    s.Subject = subject;
    s.Target = target;
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
}

// The common tail: clear the text, the message screen, an optional sound,
// the message about u, the scene end.
int ShowOutcome(CGTavScr& s, const char16_t* format, int unit, const char16_t* sound)
{
    ClearText(s);
    OpenMessageScreen(s);
    if (sound)
        s.Drama->SetSound(sound);
    ScriptText text;
    if (!ShowMessageAndCheck(s, FormatScriptText(text, format, UnitName(s, unit))))
        return 0;
    // Answers 0 when the message was stopped, otherwise whatever EndScene answers.
    return EndScene(s);
}

int ReportOffer(CGTavScr& s, int unit, const ScriptServices& services, Gate gate, const char16_t* music, int kind,
    int phase, bool noArea, const char16_t* format, const char16_t* sound)
{
    int answer = TestReport(s, unit, gate);
    // A non-negative answer ends the report before any music is set or any call is made.
    if (answer >= 0)
        return answer;
    if (music)
        s.Drama->SetMusic(0, music);
    // The subject is the unit's partner and the target is the unit itself.
    SetCall(s, kind, phase, UnitView(s, unit).GetPartner(), unit);
    // Aid reports clear the area. Funding reports keep whatever SubjectArea already holds, since
    // SetCall does not touch it.
    if (noArea)
        s.SubjectArea = kNoArea;
    services.RunCallEndRules(s);
    return ShowOutcome(s, format, unit, sound);
}

} // namespace

int AskFundingOffer(CGTavScr& s, int receivingArea, int offeringArea, int amount, const ScriptServices& services)
{
    // After game over this answers 0, the same as a decline, before any music or call.
    if (ReadGameOver(s))
        return 0;
    s.Drama->SetMusic(0, kOfferMusic);
    // A lord's id is the id of its home area: the offering area names the
    // offering lord.
    s.Subject = offeringArea;
    s.CallKind = CallFunding;
    s.SubjectArea = kNoArea;
    s.Phase = kPhaseOpening;
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
    services.RunCallEndRules(s);

    ScriptText text;
    // The first name is the receiving area's lord and the second is the offering area's lord,
    // matching the order of the placeholders.
    FormatScriptText(text, ReportText::kFundingOffer, UnitName(s, AreaLord(s, receivingArea)),
        UnitName(s, AreaLord(s, offeringArea)));
    if (!ShowSystemMessage(s, text))
        return 0;
    OpenMessageScreen(s);
    // Choose2 answers 0 for the first choice, which takes the funds. Any other answer declines and
    // returns 0.
    if (Choose2(s, ReportText::kFundingTake, ReportText::kFundingDecline) != 0)
        return 0;
    s.Drama->SetSound(kAcceptedSound);
    char16_t digits[5];
    // The function answers 1 after the funds message without ending the scene.
    FormatFullWidth4(amount, digits, 5);
    ShowMessage(s, FormatScriptText(text, ReportText::kFundsIncreased, digits));
    return 1;
}

int ReportFundingRefused(CGTavScr& s, int unit, const ScriptServices& services)
{
    return ReportOffer(s, unit, services, Gate::GameOverFirst, kRefusedMusic, CallFunding, kPhaseRefused, false,
        ReportText::kFundingRefused, nullptr);
}

int ReportFundingAccepted(CGTavScr& s, int unit, const ScriptServices& services)
{
    return ReportOffer(s, unit, services, Gate::PlayerFirst, kOfferMusic, CallFunding, kPhaseAccepted, false,
        ReportText::kFundingAccepted, kAcceptedSound);
}

int AskAidRequest(CGTavScr& s, int askedArea, int askingArea, int amount, const ScriptServices& services)
{
    OpenMessageScreen(s);
    // Funds are read before the game-over test and compared with the amount further down.
    int funds = AreaView(s, askedArea).GetFunds();
    if (ReadGameOver(s))
        return 0;
    int askedLord = AreaLord(s, askedArea);
    int askingLord = AreaLord(s, askingArea);
    s.Drama->SetMusic(0, kOfferMusic);
    s.Subject = askingLord;
    s.SubjectArea = askingArea;
    s.CallKind = CallAidRequest;
    s.Phase = kPhaseOpening;
    s.AudienceAnswer = 0;
    services.RunCallEndRules(s);

    ScriptText text;
    // Equal funds are enough. With funds 500 and an amount of 500 the request is asked; with funds
    // 300 it is declined at once.
    if (funds < amount)
    {
        ClearText(s);
        FormatScriptText(text, ReportText::kAidUnaffordable, UnitName(s, askedLord), UnitName(s, askingLord));
        // The scene ends only when the message was not stopped. The answer is 0 either way.
        if (ShowMessageAndCheck(s, text))
            EndScene(s);
        return 0;
    }
    ClearText(s);
    FormatScriptText(text, ReportText::kAidRequest, UnitName(s, askedLord), UnitName(s, askingLord));
    if (!ShowMessageAndCheck(s, text))
        return 0;
    OpenMessageScreen(s);
    char16_t fundsText[5];
    char16_t costText[5];
    FormatFullWidth4(funds, fundsText, 5);
    FormatFullWidth4(amount, costText, 5);
    ScriptText yes;
    FormatScriptText(yes, ReportText::kAidYes, fundsText, costText);
    int choice = Choose2(s, yes, ReportText::kAidNo);
    // Target is set to the asked lord before either narration scene plays.
    s.Target = askedLord;
    if (choice == 0)
    {
        services.PlayRoot(s, FrameScene<u"NarrateAidSent">);
        return 1;
    }
    // A choice other than 0 or 1 plays no narration and answers 0.
    if (choice == 1)
        services.PlayRoot(s, FrameScene<u"NarrateAidRefused">);
    return 0;
}

int ReportAidRefused(CGTavScr& s, int unit, const ScriptServices& services)
{
    // Aid reports pass no music, so no new track is set.
    return ReportOffer(s, unit, services, Gate::PlayerFirst, nullptr, CallAidRequest, kPhaseRefused, true,
        ReportText::kAidRefused, nullptr);
}

int ReportAidAccepted(CGTavScr& s, int unit, const ScriptServices& services)
{
    return ReportOffer(s, unit, services, Gate::PlayerFirst, nullptr, CallAidRequest, kPhaseAccepted, true,
        ReportText::kAidAccepted, kAcceptedSound);
}

} // namespace GTav
