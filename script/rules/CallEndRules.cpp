/*
 * Ends a character call in a fixed order: EventResult is reset, RunSubjectRules decides from the
 * subject unit and its route variable whether that unit's own rules run, and the character-call
 * dispatcher plays the usual scene only if nothing fired. The closing trace is shown next, and
 * zeroing the work registers comes last, so values a rule left there do not reach the next call.
 * kRoutes is the one table of route variables that both ReadRoute and RouteVariable search.
 */
#include "script/rules/CallEndRules.h"

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/dispatch/CallServices.h"
#include "script/event/EventFrame.h"

#include <algorithm>

namespace GTav
{

namespace
{

// One row of kRoutes: a unit and the scenario variable that holds its route state.
struct Route
{
    int unit;
    VarId variable;
};

// clang-format off
constexpr Route kRoutes[] = {
    {2, VarRoute2}, {3, VarRoute3}, {4, VarRoute4}, {5, VarRoute5}, {6, VarRoute6}, {7, VarRoute7},
    {8, VarRoute8}, {9, VarRoute9}, {10, VarRoute10}, {11, VarRoute11}, {12, VarRoute12}, {13, VarRoute13},
    {21, VarRoute21}, {22, VarRoute22}, {23, VarRoute23}, {24, VarRoute24}, {25, VarRoute25},
    {26, VarRoute26}, {27, VarRoute27}, {28, VarRoute28}, {29, VarRoute29}, {30, VarRoute30},
    {31, VarRoute31}, {32, VarRoute32}, {33, VarRoute33}, {34, VarRoute34}, {35, VarRoute35},
    {36, VarRoute36}, {37, VarRoute37}, {38, VarRoute38}, {39, VarRoute39}, {40, VarRoute40},
};
// clang-format on

constexpr int kRegentRules = 1; // the princess's calls run the regent's rules
constexpr int kGiftCall = CallGift;
// Trace title shown when the subject unit matches none of the branches in RunSubjectRules.
constexpr const char16_t* kNoRulesTitle = u"例外処理：表示された報告";
constexpr const char16_t* kClosingTitle = u"キャラ呼び出し終了時処理";

// A unit without a row in kRoutes reads as kRouteNotBegun instead of failing; for example, unit 14
// gets kRouteNotBegun.
int ReadRoute(CGTavScr& s, int unit)
{
    std::optional<VarId> route = RouteVariable(unit);
    return route ? ReadVar(s, *route) : kRouteNotBegun;
}

bool IsOpenOrLeadIn(int route)
{
    return route == kRouteOpen || route == kRouteLeadIn;
}

// Step 2: the subject's rules under its route gate.
void RunSubjectRules(CGTavScr& s, const CallServices& services)
{
    int unit = s.Subject;
    if (unit == kRegentRules)
    {
        services.RunCharacterRules(s, unit);
        return;
    }
    // The chancellor (2) and the lords 4 to 12 run their rules in every route state except
    // kRouteClosed. Result keeps the route value whether or not the rules run.
    if (unit == 2 || (unit >= 4 && unit <= 12))
    {
        s.Result() = ReadRoute(s, unit);
        if (s.Result() != kRouteClosed)
            services.RunCharacterRules(s, unit);
        return;
    }
    if (unit == 3)
    {
        s.Result() = ReadRoute(s, 3);
        s.Band() = ReadRoute(s, 22);
        // Unit 3 also answers gifts while knight 22's route is open.
        if (IsOpenOrLeadIn(s.Result()) || (s.Band() == kRouteOpen && s.CallKind == kGiftCall))
            services.RunCharacterRules(s, unit);
        return;
    }
    // Unit 13 only records its route in Result; its rules never run from here.
    if (unit == 13)
    {
        s.Result() = ReadRoute(s, 13);
        return;
    }
    // Unit 38 lies inside the 21 to 40 range below, so this branch must come first. It runs only
    // while knight 22's route reads 0.
    if (unit == 38)
    {
        s.Result() = ReadRoute(s, 38);
        if (IsOpenOrLeadIn(s.Result()) || s.CallKind == CallTraining || s.CallKind == CallLobbying
            || s.CallKind == CallSummon)
        {
            s.Band() = ReadRoute(s, 22);
            if (s.Band() == 0)
                services.RunCharacterRules(s, unit);
        }
        return;
    }
    if (unit >= 21 && unit <= 40)
    {
        s.Result() = ReadRoute(s, unit);
        // A closed route still lets a knight's training and lobbying events
        // run.
        if (s.Result() != kRouteClosed || s.CallKind == CallTraining || s.CallKind == CallLobbying)
            services.RunCharacterRules(s, unit);
        return;
    }
    // Any other unit only shows this trace and leaves EventResult at kEventNone, so the dispatcher
    // still plays the call's usual scene.
    s.EventName = kNoRulesTitle;
    ShowEventTrace(s);
}

} // namespace

// A linear search over the 32 rows of kRoutes; the first matching unit wins.
std::optional<VarId> RouteVariable(int unit)
{
    auto it = std::find_if(std::begin(kRoutes), std::end(kRoutes), [&](const Route& r) { return r.unit == unit; });
    return it != std::end(kRoutes) ? std::optional(it->variable) : std::nullopt;
}

void RunCallEndRules(CGTavScr& s)
{
    RunCallEndRules(s, GameCallServices());
}

void RunCallEndRules(CGTavScr& s, const CallServices& services)
{
    // Without this reset, a fired result left by an earlier call would stop the dispatcher from
    // running in this one.
    s.EventResult = kEventNone;
    RunSubjectRules(s, services);
    if (s.EventResult == kEventNone)
        services.DispatchCharaCall(s);
    s.EventName = kClosingTitle;
    ShowEventTrace(s);
    std::fill(std::begin(s.Work), std::end(s.Work), 0);
}

} // namespace GTav
