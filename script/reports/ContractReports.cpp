// Reports of the contracts a lord of the player's side makes with knights.
// None of them ends the scene: the contract step goes on to its next screen.
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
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

constexpr int kPhaseTerms = 0;
constexpr int kPhaseUnreachable = 2;
constexpr int kPhaseFailed = 3;
constexpr int kPhaseMade = 4;
constexpr const char16_t* kMadeSound = u"tav/snd/snd068.wav";

// The player test on the lord, then the game-over test.
bool Concerns(CGTavScr& s, int lord)
{
    // The player test runs first, so the game-over flag is read only for lords of the player's
    // side. If either test fails, the contract report shows nothing.
    return ConcernsPlayer(s, lord) && !ReadGameOver(s);
}

// Fills the call fields before the call-end rules run, so the rules see this contract call.
// EventResult and AudienceAnswer are reset so that no earlier call's answer carries over into this
// one.
void RunContractCall(CGTavScr& s, int phase, int subject, int area, const ScriptServices& services)
{
    s.CallKind = CallContract;
    s.Phase = phase;
    s.Subject = subject;
    s.SubjectArea = area;
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
    services.RunCallEndRules(s);
}

// Shows the text without ending the scene, so the contract step can go on to its next screen. A
// null sound plays nothing.
void ShowContractMessage(CGTavScr& s, const char16_t* text, const char16_t* sound)
{
    ClearText(s);
    OpenMessageScreen(s);
    if (sound)
        s.Drama->SetSound(sound);
    ShowMessage(s, text);
}

void ShowAboutKnight(CGTavScr& s, const char16_t* format, int knight)
{
    ScriptText text;
    ShowContractMessage(s, FormatScriptText(text, format, UnitName(s, knight)), nullptr);
}

} // namespace

void ReportContractUnreachable(CGTavScr& s, int lord, int knight, const ScriptServices& services)
{
    if (!Concerns(s, lord))
        return;
    // An unreachable knight is reported with the lord as subject and no area. Failed and made
    // contracts take the knight as their subject instead.
    RunContractCall(s, kPhaseUnreachable, lord, kNoArea, services);
    ShowAboutKnight(s, ReportText::kContractUnreachable, knight);
}

void ReportContractTerms(CGTavScr& s, int lord, int knight, const ScriptServices& services)
{
    if (!Concerns(s, lord))
        return;
    // A lord's id is the id of its home area.
    RunContractCall(s, kPhaseTerms, lord, lord, services);
    ShowAboutKnight(s, ReportText::kContractTerms, knight);
}

void ReportContractFailed(CGTavScr& s, int lord, int knight, const ScriptServices& services)
{
    if (!Concerns(s, lord))
        return;
    // The knight is the subject here, with no area, the same as for a made contract.
    RunContractCall(s, kPhaseFailed, knight, kNoArea, services);
    ShowAboutKnight(s, ReportText::kContractFailed, knight);
}

void ReportContractMade(CGTavScr& s, int lord, int knight, const ScriptServices& services)
{
    if (!Concerns(s, lord))
        return;
    RunContractCall(s, kPhaseMade, knight, kNoArea, services);
    ScriptText text;
    // The hire cost is shown only in the normal data state. In any other state the shorter text
    // without a cost is used.
    if (s.Data->GetState() == kStateNormal)
    {
        IGTavData::IArea& area = AreaView(s, lord);
        char16_t cost[5];
        // The cost is the area's hire cost for this knight at the grade and term currently set on
        // its offer. It is written as four full-width digits into the five-slot buffer.
        FormatFullWidth4(area.GetHireCost(knight, area.GetOfferGrade(), area.GetOfferTerm()), cost, 5);
        FormatScriptText(text, ReportText::kContractMadeCost, UnitName(s, knight), cost);
    }
    else
    {
        FormatScriptText(text, ReportText::kContractMade, UnitName(s, knight));
    }
    ShowContractMessage(s, text, kMadeSound);
}

void ReportContractCancelled(CGTavScr& s, int knight)
{
    // Only the knight is tested against the player's side. No game-over test is made and no call
    // rules run: only the message is shown.
    if (!ConcernsPlayer(s, knight))
        return;
    ShowAboutKnight(s, ReportText::kContractCancelled, knight);
}

} // namespace GTav
