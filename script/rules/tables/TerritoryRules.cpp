// The territory-report rules: the scene of a report on a territory (its
// support, a riot, a bankruptcy, a revolution). Other territories play the
// report of their area; the princess's own territory, area 1, plays the
// story scene or ending instead: her first riot in a running game, her
// bankruptcy, a revolution in a running game.
#include "script/dispatch/CallServices.h"
#include "script/event/EventFrame.h"
#include "script/registry/FrameScenes.h"
#include "script/rules/RuleKit.h"
#include "script/rules/tables/MomentRules.h"

namespace GTav::RuleTables
{

namespace
{

constexpr const char16_t* kClosingTitle = u"領地報告後処理";
constexpr int kAreaTraceEntry = 9;

// 1 while a game is running.
int GameRunning(CGTavScr& s, const std::int32_t*)
{
    return s.Data->IsInGame() ? 1 : 0;
}

// A row: the first whose call kind and preconditions hold plays its scene
// (a root, or the report family's member for the area).
struct ReportRow
{
    std::int32_t kind;
    std::span<const Cond> when = {}; // untraced
    std::span<const Cond> tests = {}; // traced from entry 0
    SceneRef scene = {};
    std::span<const Effect> effects = {};
    bool trace = false; // ShowEventTrace after the scene
};

// clang-format off
constexpr Cond kAreaInRange[] = { Within(Field(CallField::SubjectArea), 1, 13) };
constexpr Cond kAreaFrom2[] = { Within(Field(CallField::SubjectArea), 2, 13) };
constexpr Cond kArea1[] = { CallIs(CallField::SubjectArea, 1) };
constexpr Cond kArea1InGame[] = { Is(Computed(&GameRunning), Test::Eq, 1), CallIs(CallField::SubjectArea, 1) };
constexpr Cond kFirstUprising[] = { VarIs(VarPrincessLandUprising, 0) };
constexpr Cond kLaterUprising[] = { VarIsNot(VarPrincessLandUprising, 0) };
constexpr Effect kUprisingTold[] = { SetVar(VarPrincessLandUprising, 1) };

constexpr ReportRow kReportRows[] = {
    { .kind = CallTerritorySupport, .when = kAreaInRange, .scene = MemberOf(FrameScene<u"TerritorySupport">, kRuleSubjectArea) },
    { .kind = CallTerritoryRiot, .when = kArea1InGame, .tests = kFirstUprising, .scene = Root(FrameScene<u"Scr00xxRiot">),
      .effects = kUprisingTold, .trace = true },
    { .kind = CallTerritoryRiot, .when = kArea1InGame, .tests = kLaterUprising,
      .scene = MemberOf(FrameScene<u"TerritoryRiot">, 1), .trace = true },
    { .kind = CallTerritoryRiot, .when = kAreaInRange, .scene = MemberOf(FrameScene<u"TerritoryRiot">, kRuleSubjectArea) },
    { .kind = CallTerritoryBankruptcy, .when = kArea1, .scene = Root(FrameScene<u"Scr00xxBankruptcyEnding">) },
    { .kind = CallTerritoryBankruptcy, .when = kAreaFrom2,
      .scene = MemberOf(FrameScene<u"TerritoryBankruptcy">, kRuleSubjectArea) },
    { .kind = CallTerritoryRevolution, .when = kArea1InGame, .scene = Root(FrameScene<u"Scr0071Revolution">), .trace = true },
    { .kind = CallTerritoryRevolution, .when = kAreaInRange,
      .scene = MemberOf(FrameScene<u"TerritoryRevolution">, kRuleSubjectArea) },
};
// clang-format on

// Bankruptcies and revolutions are announced with the territory's caption,
// even for an area without a report.
bool ShowsCaption(int kind)
{
    return kind == CallTerritoryBankruptcy || kind == CallTerritoryRevolution;
}

bool Matches(CGTavScr& s, const ReportRow& row)
{
    if (row.kind != s.CallKind || !AllHold(s, row.when))
        return false;
    int slot = 0;
    for (const Cond& cond : row.tests)
        if (!TestCondition(s, cond, slot))
            return false;
    return true;
}

void RunTerritory(CGTavScr& s, const CallServices& services)
{
    s.Subject = s.SubjectArea;
    s.EventTrace[kAreaTraceEntry] = s.SubjectArea;
    if (ShowsCaption(s.CallKind))
        ShowAreaCaption(s);
    for (const ReportRow& row : kReportRows)
    {
        if (!Matches(s, row))
            continue;
        PlayScene(s, row.scene, services);
        ApplyEffects(s, row.effects);
        if (row.trace)
            ShowEventTrace(s);
        break;
    }
}

constexpr RuleSet kTerritorySet {
    .name = u"RunTerritoryReportRules",
    .kind = RuleKind::Territory,
    .closingTitle = kClosingTitle,
    .fn = &RunTerritory,
};

} // namespace

const RuleSet& TerritoryRuleSet()
{
    return kTerritorySet;
}

void AddTerritoryScenes(std::vector<SceneRef>& scenes)
{
    for (const ReportRow& row : kReportRows)
        scenes.push_back(row.scene);
}

} // namespace GTav::RuleTables

namespace GTav
{

void RunTerritoryReportRules(CGTavScr& s)
{
    RunTerritoryReportRules(s, GameCallServices());
}

void RunTerritoryReportRules(CGTavScr& s, const CallServices& services)
{
    RunRuleSet(s, RuleTables::TerritoryRuleSet(), services);
}

} // namespace GTav
