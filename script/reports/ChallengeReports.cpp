// Reports of duel challenges: the challenges that did not happen, the notice
// of a challenge and the challenged side's answer.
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

// Values written to s.Phase for the call-end rules, one per stage of a challenge.
constexpr int kPhaseNotice = 0;
constexpr int kPhaseRefused = 3;
constexpr int kPhaseAccepted = 4;
constexpr int kPhaseAvoided = 5;
// Action-cost kind passed to GetActionCost for the cost shown in the acceptance message.
constexpr int kChallengeCostKind = 4;
constexpr const char16_t* kMusic = u"tav/mus/mus03.mlf";
constexpr const char16_t* kNoHonourSound = u"tav/snd/snd005.wav";

// The three messages of a challenge that did not happen.
struct Unmade
{
    const char16_t* setOut;
    const char16_t* reason;
    const char16_t* outcome;
    const char16_t* sound; // during the first message
};

// Booked and no-honour share the opening and closing texts and differ only in the reason; only
// no-honour plays a sound.
constexpr Unmade kBooked { ReportText::kChallengeKnocked, ReportText::kChallengeAlreadyBooked,
    ReportText::kChallengeFailed, nullptr };
constexpr Unmade kNoFunds { ReportText::kChallengeSetOut, ReportText::kChallengeNoFunds,
    ReportText::kChallengeWithdrawn, nullptr };
constexpr Unmade kNoHonour { ReportText::kChallengeKnocked, ReportText::kChallengeNoHonour,
    ReportText::kChallengeFailed, kNoHonourSound };

// Sets the music, subject and subject area before the area caption so the caption shows the unit's
// area. Any screen that fails ends the report with 0; otherwise the result of EndScene is
// returned.
int ShowUnmade(CGTavScr& s, int unit, const Unmade& texts)
{
    s.Drama->SetMusic(0, kMusic);
    s.Subject = unit;
    s.SubjectArea = UnitArea(s, unit);
    if (!ShowAreaCaption(s))
        return 0;
    ClearText(s);
    OpenMessageScreen(s);
    s.Drama->SetSprite(kLayerFace, KitRaw::kNarrationFace);
    if (texts.sound)
        s.Drama->SetSound(texts.sound);
    const char16_t* name = UnitName(s, unit);
    // Each text is formatted with the unit's name and shown in turn, and the loop stops at the
    // first message whose check fails.
    for (const char16_t* format : { texts.setOut, texts.reason, texts.outcome })
    {
        ScriptText text;
        if (!ShowMessageAndCheck(s, FormatScriptText(text, format, name)))
            return 0;
    }
    return EndScene(s);
}

// Fills the call state the rules read, clearing the event result and audience answer left by any
// earlier call, then runs the call-end rules.
void RunChallengeCall(CGTavScr& s, int phase, int subject, int target, int area, const ScriptServices& services)
{
    s.CallKind = CallChallenge;
    s.Phase = phase;
    s.Subject = subject;
    s.Target = target;
    s.SubjectArea = area;
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
    services.RunCallEndRules(s);
}

int ShowAnswer(CGTavScr& s, const char16_t* text)
{
    if (!ShowSystemMessage(s, text))
        return 0;
    return EndScene(s);
}

// The challenged side's answer: the subject is the challenged unit that the
// notice of the same challenge left in Target.
int ReportAnswer(CGTavScr& s, int unit, int phase, int area, const char16_t* format, const ScriptServices& services)
{
    // A game already over counts as handled and returns 1 without playing anything.
    if (ReadGameOver(s))
        return 1;
    RunChallengeCall(s, phase, s.Target, unit, area, services);
    ScriptText text;
    return ShowAnswer(s, FormatScriptText(text, format, UnitName(s, unit)));
}

} // namespace

int ReportChallengeBooked(CGTavScr& s, int unit)
{
    if (ReadGameOver(s))
        return 1;
    if (!ConcernsPlayer(s, unit))
        return 0;
    return ShowUnmade(s, unit, kBooked);
}

// Unlike the other two unmade reports, this one checks the player first, so a report that does not
// concern the player returns 0 even after game over.
int ReportChallengeNoFunds(CGTavScr& s, int unit)
{
    if (!ConcernsPlayer(s, unit))
        return 0;
    if (ReadGameOver(s))
        return 1;
    return ShowUnmade(s, unit, kNoFunds);
}

int ReportChallengeNoHonour(CGTavScr& s, int unit)
{
    if (ReadGameOver(s))
        return 1;
    if (!ConcernsPlayer(s, unit))
        return 0;
    return ShowUnmade(s, unit, kNoHonour);
}

void ReportChallengeNotice(CGTavScr& s, int unit, const ScriptServices& services)
{
    if (ReadGameOver(s))
        return;
    // The notice only runs the rules and shows nothing itself; the challenger's partner becomes
    // Target.
    RunChallengeCall(s, kPhaseNotice, unit, UnitView(s, unit).GetPartner(), UnitArea(s, unit), services);
}

int ReportChallengeAccepted(CGTavScr& s, int unit, const ScriptServices& services)
{
    // The partner and cost are read before the game-over check; the cost goes into the message as
    // four full-width digits.
    const IGTavData::IUnit& challenger = UnitView(s, unit);
    int partner = challenger.GetPartner();
    int cost = challenger.GetActionCost(kChallengeCostKind, partner);
    if (ReadGameOver(s))
        return 1;
    // Here the partner is the subject and the area is 0, where a refusal passes kNoArea.
    RunChallengeCall(s, kPhaseAccepted, partner, unit, 0, services);
    // Sized 5 to match the length passed to FormatFullWidth4.
    char16_t costText[5];
    FormatFullWidth4(cost, costText, 5);
    ScriptText text;
    return ShowAnswer(s, FormatScriptText(text, ReportText::kChallengeAccepted, UnitName(s, unit), costText));
}

int ReportChallengeAvoided(CGTavScr& s, int unit, const ScriptServices& services)
{
    return ReportAnswer(s, unit, kPhaseAvoided, 0, ReportText::kChallengeAvoided, services);
}

int ReportChallengeRefused(CGTavScr& s, int unit, const ScriptServices& services)
{
    return ReportAnswer(s, unit, kPhaseRefused, kNoArea, ReportText::kChallengeRefused, services);
}

} // namespace GTav
