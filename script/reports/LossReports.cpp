// Reports of units lost to the player's side: a collapse from overwork, and
// a unit leaving play (assassinated, disgraced or killed), with the counts of
// the dead that the endings read.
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

#include <algorithm>
#include <iterator>

namespace GTav
{

namespace
{

constexpr int kConditionAssassinated = 1;
constexpr int kConditionDisgraced = 2;
constexpr int kConditionKilled = 3;
constexpr int kExitPending = 1;
constexpr int kExitDone = 2;
constexpr const char16_t* kOverworkBackdrop = u"tav/spr/bac/hb000100.spr";

// Pairs a unit with the variable that tracks its planned departure. kExits holds one pair per
// unit.
struct Exit
{
    int unit;
    VarId variable;
};

// clang-format off
// Units whose stories plan their own departure: unit, exit variable.
constexpr Exit kExits[] = {
    { 2, VarExit2 }, { 3, VarExit3 }, { 5, VarExit5 }, { 8, VarExit8 }, { 9, VarExit9 }, { 12, VarExit12 },
    { 22, VarExit22 }, { 23, VarExit23 }, { 25, VarExit25 }, { 26, VarExit26 }, { 28, VarExit28 },
    { 29, VarExit29 }, { 30, VarExit30 }, { 34, VarExit34 }, { 38, VarExit38 }, { 39, VarExit39 },
    { 40, VarExit40 },
};
// clang-format on

constexpr int kLordsFrom = 4;
constexpr int kLordsTo = 12;
constexpr int kKnightsFrom = 21;
constexpr int kKnightsTo = 45;

bool IsDead(CGTavScr& s, int unit)
{
    return UnitView(s, unit).IsDead() != 0;
}

// Unit 3 counts among the lords once the war has begun (either variable).
bool CountsUnit3(CGTavScr& s)
{
    return ReadVar(s.Drama, VarBlackNobleJoins) == 1 || ReadVar(s.Drama, VarWarDeclared) == 1;
}

// The dead among units 2 and 4 to 12 (and 3 when it counts), and how many
// are counted.
int CountDeadLords(CGTavScr& s, bool withUnit3, int& counted)
{
    // Unit 2 is counted apart from the range 4 to 12, so counted starts at 1 and the loop adds one
    // per unit. That gives 10, or 11 once unit 3 counts. Example: units 2, 5 and 7 dead and unit 3
    // not counted gives dead 3 and counted 10.
    int dead = IsDead(s, 2) ? 1 : 0;
    counted = 1;
    for (int unit = kLordsFrom; unit <= kLordsTo; ++unit, ++counted)
        dead += IsDead(s, unit) ? 1 : 0;
    if (withUnit3)
    {
        ++counted;
        dead += IsDead(s, 3) ? 1 : 0;
    }
    return dead;
}

int CountDeadKnights(CGTavScr& s)
{
    int dead = 0;
    // Units 21 to 45 are checked, 25 in all.
    for (int unit = kKnightsFrom; unit <= kKnightsTo; ++unit)
        dead += IsDead(s, unit) ? 1 : 0;
    return dead;
}

// A call to the dispatcher about the lost unit; answers false once the game
// is over.
bool DispatchLoss(CGTavScr& s, int kind, const ScriptServices& services)
{
    s.AudienceAnswer = 0;
    s.CallKind = kind;
    services.DispatchCharaCall(s);
    return !ReadGameOver(s);
}

// The closing message on the text window.
bool ShowLossMessage(CGTavScr& s, const char16_t* format, int unit)
{
    ClearText(s);
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    ScriptText text;
    return ShowMessageAndCheck(s, FormatScriptText(text, format, UnitName(s, unit)));
}

} // namespace

std::optional<VarId> ExitVariable(int unit)
{
    // A linear search of kExits. A unit not listed answers std::nullopt, so its loss goes through
    // the full report.
    auto it = std::find_if(std::begin(kExits), std::end(kExits), [&](const Exit& e) { return e.unit == unit; });
    return it != std::end(kExits) ? std::optional(it->variable) : std::nullopt;
}

void ReportOverwork(CGTavScr& s, int unit, const ScriptServices& services)
{
    // Nothing is shown once the game is over, or for a unit outside the player's side.
    if (ReadGameOver(s) || !ConcernsPlayer(s, unit))
        return;
    // The collapse is reported only when the unit's master stands in the player's seat area.
    if (!IsPlayerSeatArea(s, UnitArea(s, UnitView(s, unit).GetMaster())))
        return;
    // Music channel 0 is given no track before the dispatched call.
    s.Drama->SetMusic(0, nullptr);
    s.Subject = unit;
    s.SubjectArea = UnitArea(s, unit);
    s.CallKind = CallOverwork;
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
    services.DispatchCharaCall(s);
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    s.Drama->SetSprite(kLayerBackdrop, kOverworkBackdrop);
    ClearText(s);
    ScriptText text;
    if (!ShowMessageAndCheck(s, FormatScriptText(text, ReportText::kOverwork, UnitName(s, unit))))
        return;
    FadeOutScene(s);
}

int ReportUnitLoss(CGTavScr& s, int unit, const ScriptServices& services)
{
    // Once the game is over the loss is answered 1 without touching any variable.
    if (ReadGameOver(s))
        return 1;
    s.EventResult = kEventNone;
    s.Subject = unit;
    s.SubjectArea = UnitArea(s, unit);
    IGTavData::IUnit& lost = UnitView(s, unit);
    bool knight = lost.IsKnight() != 0;

    bool withUnit3 = CountsUnit3(s);
    int counted = 0;
    int deadLords = CountDeadLords(s, withUnit3, counted);
    // Set only for the loss of a lord, not a knight, and only when every counted lord is dead. It
    // is never reset here.
    if (!knight && deadLords == counted)
        WriteVar(s.Drama, VarLordsAnnihilated, 1);
    // Written on every report that passes the game-over test, planned departures included, as dead
    // lords plus dead knights.
    WriteVar(s.Drama, VarExitCount, deadLords + CountDeadKnights(s));

    std::optional<VarId> exit = ExitVariable(unit);
    // A planned departure still pending is marked done and answered 0 with no message. A departure
    // already marked done falls through to the normal report.
    if (exit && ReadVar(s, *exit) == kExitPending)
    {
        WriteVar(s, *exit, kExitDone);
        return 0;
    }

    OpenMessageScreen(s);
    // Each branch answers 1 when the dispatched call ends the game and 0 when a message or caption
    // is stopped. Only a full run reaches EndScene.
    switch (lost.GetCondition())
    {
    case kConditionAssassinated:
        if (!DispatchLoss(s, CallAssassinated, services))
            return 1;
        if (!ShowLossMessage(s, ReportText::kDeathConfirmed, unit))
            return 0;
        // Only lords add to the assassination count, and only after the death message was shown.
        if (!knight)
            WriteVar(s.Drama, VarLordsAssassinated, ReadVar(s.Drama, VarLordsAssassinated) + 1);
        break;
    case kConditionDisgraced:
    {
        // A disgraced unit gets two messages before the dispatched call and the vanishing message
        // after it.
        ClearText(s);
        OpenMessageScreen(s);
        ScriptText text;
        if (!ShowMessageAndCheck(s, FormatScriptText(text, ReportText::kFameFallen, UnitName(s, unit))))
            return 0;
        if (!ShowMessageAndCheck(s, FormatScriptText(text, ReportText::kCannotRemain, UnitName(s, unit))))
            return 0;
        if (!DispatchLoss(s, CallDisgrace, services))
            return 1;
        if (!ShowLossMessage(s, ReportText::kVanished, unit))
            return 0;
        break;
    }
    case kConditionKilled:
        ClearText(s);
        s.AudienceAnswer = 0;
        s.CallKind = CallDeath;
        // The area caption comes before the dispatch here, so a stopped caption skips the call.
        if (!ShowAreaCaption(s))
            return 0;
        services.DispatchCharaCall(s);
        if (ReadGameOver(s))
            return 1;
        if (!ShowLossMessage(s, ReportText::kDiedOfWounds, unit))
            return 0;
        break;
    // Any other condition shows no message and goes straight to EndScene after the message screen
    // opens.
    default:
        break;
    }
    return EndScene(s);
}

} // namespace GTav
