// The call-end rules of lord 6 (ヴィクトル), all at his person start and
// none guarded: the bishop's visit of turn 19, the ghost lord's memories of
// turns 36 to 42 (once his territory story V53 has reached 3; V60 holds the
// chain and survives a new game), and the trade city's growth.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// The third memory goes on only when the princess neither turns away nor
// gives the wrong answer; otherwise his route closes.
void AfterMemory3(CGTavScr& s)
{
    if (s.SceneChoice() != 1 && s.SceneChoice2() != 0)
        WriteVar(s.Drama, VarGhostLord, 3);
    else
        WriteVar(s.Drama, VarRoute6, kRouteClosed);
}

// clang-format off

constexpr Effect kInSeat[] = { SetArea(1) };

// The bishop's visit.
constexpr Cond kP1If[] = { TurnIs(19), Is(AreaStat(1, 5), Test::Lt, 2500) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr0490BishopWith6") };
constexpr RuleBlock kBishop[] = {
    { .title = u"司教とヴィクトル", .guard = false, .progressVar = VarEventBishopWith6, .conditions = kP1If, .scenes = kP1Plays },
};

// The ghost lord's memories. The first plays without counting as fired.
constexpr Cond kP2If[] = { TurnIs(36) };
constexpr Cond kP3If[] = { TurnIs(37), VarIs(VarGhostLord, 1) };
constexpr Cond kP4If[] = { TurnIs(39), VarIs(VarGhostLord, 2) };
constexpr Cond kP5If[] = { TurnIs(40), VarIs(VarGhostLord, 3) };
constexpr Cond kP6If[] = { TurnWithin(41, 42), VarIs(VarGhostLord, 4) };
constexpr SceneRef kP2Plays[] = { Root(u"Scr2220GhostLordMemory1") };
constexpr SceneRef kP3Plays[] = { Root(u"Scr22xxGhostLordMemory2") };
constexpr SceneRef kP4Plays[] = { Root(u"Scr22xxGhostLordMemory3V2") };
constexpr SceneRef kP5Plays[] = { Root(u"Scr22xxGhostLordMemory3") };
constexpr SceneRef kP6Plays[] = { Root(u"Scr22xxGhostLordTruth") };
constexpr Effect kP2Then[] = { SetVar(VarGhostLord, 1).When(ChoiceIs(0)) };
constexpr Effect kP3Then[] = {
    SetVar(VarGhostLord, 3).When(ChoiceIs(0)),
    SetVar(VarGhostLord, 2).When(ChoiceIs(1)),
    SetVar(VarRoute6, kRouteClosed).When(ChoiceIs(2)),
};
constexpr Effect kP4Then[] = { RunEffect(&AfterMemory3) };
constexpr Effect kP5Then[] = { SetVar(VarGhostLord, 4) };
constexpr Effect kP6Then[] = {
    SetVar(VarGhostLord, 6), SetVar(VarRoute6, kRouteLeadIn), SetVar(VarEndingSelectable, 1),
};
constexpr RuleBlock kGhostLord[] = {
    { .title = u"亡霊領主の記憶１", .guard = false, .conditions = kP2If, .before = kInSeat, .scenes = kP2Plays,
      .after = kP2Then, .body = &QuietBody },
    { .title = u"亡霊領主の記憶２", .guard = false, .conditions = kP3If, .scenes = kP3Plays, .after = kP3Then },
    { .title = u"亡霊領主の記憶３（別）", .guard = false, .conditions = kP4If, .scenes = kP4Plays,
      .after = kP4Then },
    { .title = u"亡霊領主の記憶３", .guard = false, .conditions = kP5If, .before = kInSeat, .scenes = kP5Plays,
      .after = kP5Then },
    { .title = u"亡霊領主の真実", .guard = false, .conditions = kP6If, .before = kInSeat, .scenes = kP6Plays,
      .after = kP6Then },
};

// The trade city's growth, by the affinity toward the princess.
constexpr Cond kP7If[] = { VarIs(VarTerritoryEvent6, 0), ValueFrom(2500) };
constexpr Cond kP8If[] = { VarIs(VarTerritoryEvent6, 1), ValueFrom(3600) };
constexpr SceneRef kP7Plays[] = { Root(u"Scr22xxTradeCityGrowth1") };
constexpr SceneRef kP8Plays[] = { Root(u"Scr22xxTradeCityGrowth2") };
constexpr Effect kP7Then[] = { SetVar(VarTerritoryEvent6, 1) };
constexpr Effect kP8Then[] = { SetVar(VarTerritoryEvent6, 2) };
constexpr RuleBlock kTradeCity[] = {
    { .title = u"交易都市の発展１", .guard = false, .conditions = kP7If, .scenes = kP7Plays, .after = kP7Then },
    { .title = u"交易都市の発展２", .guard = false, .conditions = kP8If, .scenes = kP8Plays, .after = kP8Then },
};

constexpr Cond kTerritoryStoryDone[] = { VarIs(VarTerritoryEvent6, 3) };

constexpr RuleSection kSections[] = {
    { .callKind = CallPersonStart, .blocks = kBishop },
    { .callKind = CallPersonStart, .when = kTerritoryStoryDone, .blocks = kGhostLord },
    { .callKind = CallPersonStart, .blocks = kTradeCity },
};

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules6",
    .owner = 6,
    .sections = kSections,
    .closingTitle = u"ヴィクトル個別イベント終了",
};

} // namespace

const RuleSet& Lord6Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
