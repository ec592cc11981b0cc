// Reports of riot suppression by a knight of the player's side.
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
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

constexpr int kConditionKilledByCrowd = 4;
constexpr int kPhaseSucceeded = 1;
constexpr int kPhaseFailed = 2;
// The number of frames in the fade into the riot page. The page waits the same count before going
// on.
constexpr int kRiotPageFrames = 10;
// Passed to Say3 ahead of the three riot lines.
constexpr const char16_t* kNarrationPlate = u"\u3000";
constexpr const char16_t* kSuccessSound = u"tav/snd/snd068.wav";
constexpr const char16_t* kSuccessMusic = u"tav/mus/mus03.mlf";
constexpr const char16_t* kFailureMusic = u"tav/mus/mus14.mlf";

// The backdrop of a riot by the area where the knight stands.
const char16_t* RiotBackdrop(int area)
{
    // Areas not listed, kNoArea among them, fall through to the last backdrop. Some areas share a
    // backdrop.
    switch (area)
    {
    case 1:
        return u"tav/spr/bac/ha020000.spr";
    case 2:
    case 6:
        return u"tav/spr/bac/ha120000.spr";
    case 3:
        return u"tav/spr/bac/ha011000.spr";
    case 4:
    case 12:
        return u"tav/spr/bac/ha040000.spr";
    case 5:
    case 13:
        return u"tav/spr/bac/ha130000.spr";
    case 7:
        return u"tav/spr/bac/ha040100.spr";
    case 8:
        return u"tav/spr/bac/ha180000.spr";
    case 9:
    case 11:
        return u"tav/spr/bac/ha170000.spr";
    case 14:
        return u"tav/spr/bac/ha160000.spr";
    default:
        return u"tav/spr/bac/ha030000.spr";
    }
}

// The riot page before the outcome, then the call-end rules of the
// outcome. Answers 0 when the page stopped.
int PlayRiotPage(CGTavScr& s, int unit, int phase, const char16_t* music, const ScriptServices& services)
{
    IGTavDrama* drama = s.Drama;
    // Subject and area are set before the caption and are kept for the call-end rules.
    s.Subject = unit;
    s.SubjectArea = UnitArea(s, unit);
    drama->SetMusic(0, music);
    if (!ShowAreaCaption(s))
        return 0;
    drama->ClearScreen();
    // The backdrop follows the knight's current area. For example, a knight in area 12 gets the
    // same backdrop as one in area 4.
    drama->SetSprite(kLayerBackdrop, RiotBackdrop(s.SubjectArea));
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    // The transition and the wait use the same frame count, so the fade has run its frames before
    // the continue test.
    drama->SetTransition(kRiotPageFrames, nullptr, 0.0f);
    drama->WaitFrames(kRiotPageFrames);
    if (!CanContinue(s))
        return 0;
    ScriptText name;
    FormatScriptText(name, ReportText::kRiotLine2, UnitName(s, unit));
    KitRaw::Say3(s, kNarrationPlate, ReportText::kRiotLine1, name, ReportText::kRiotLine3);
    drama->SetTransition(0, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    if (!CanContinue(s))
        return 0;
    // The call-end rules run only once the page has been seen through. A stopped page skips them,
    // and the caller answers 0.
    s.CallKind = CallSuppression;
    s.Phase = phase;
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
    services.RunCallEndRules(s);
    return 1;
}

} // namespace

// The only suppression report with no riot page and no call; its services are unused.
int ReportSuppressionPreempted(CGTavScr& s, int unit, const ScriptServices&)
{
    // Game over is tested before the player's side, so after game over every unit answers 1.
    if (ReadGameOver(s))
        return 1;
    if (!ConcernsPlayer(s, unit))
        return 0;
    ScriptText text;
    if (!ShowSystemMessage(s, FormatScriptText(text, ReportText::kPreempted, UnitName(s, unit))))
        return 0;
    return EndScene(s);
}

int ReportSuppressionSucceeded(CGTavScr& s, int unit, const ScriptServices& services)
{
    if (ReadGameOver(s))
        return 1;
    if (!ConcernsPlayer(s, unit))
        return 0;
    if (!PlayRiotPage(s, unit, kPhaseSucceeded, kSuccessMusic, services))
        return 0;
    // The text window is set again after the call rules, then the success sound plays with the
    // message.
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    ClearText(s);
    s.Drama->SetSound(kSuccessSound);
    ScriptText text;
    if (!ShowMessageAndCheck(s, FormatScriptText(text, ReportText::kSuppressed, UnitName(s, unit))))
        return 0;
    return EndScene(s);
}

int ReportSuppressionFailed(CGTavScr& s, int unit, const ScriptServices& services)
{
    if (ReadGameOver(s))
        return 1;
    if (!ConcernsPlayer(s, unit))
        return 0;
    if (!PlayRiotPage(s, unit, kPhaseFailed, kFailureMusic, services))
        return 0;
    // Only a knight killed by the crowd gets the crowd scene and a closing message. Any other
    // condition plays the failure scene with no message, and both paths go on to EndScene.
    if (UnitView(s, unit).GetCondition() == kConditionKilledByCrowd)
    {
        services.PlayRoot(s, FrameScene<u"RiotCrowdTurnsOnKnight">);
        if (!CanContinue(s))
            return 0;
        s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
        ClearText(s);
        ScriptText text;
        if (!ShowMessageAndCheck(s, FormatScriptText(text, ReportText::kKilledByCrowd, UnitName(s, unit))))
            return 0;
    }
    else
    {
        services.PlayRoot(s, FrameScene<u"RiotSuppressionFailed">);
    }
    return EndScene(s);
}

} // namespace GTav
