// The call-end rules of the regent (摂政), run for the calls whose
// subject is the princess. No row is guarded, so one person start can play
// several court events in table order: the monster raid's end, the regent's
// feelings, the princess and the regent (by turn), the bishop of the
// association, the sage's advice, the suspicious medicine and the search
// party's story. A gift of goods 1298 and an overwork call have one row
// each.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// The regent speaks his heart only when knight 21's story leaves room for
// it: it never began, or it runs from turn 27 with knight 21 alive in the
// princess's service.
int KnightAllowsFeelings(CGTavScr& s, const std::int32_t*)
{
    int story = ReadVar(s.Drama, VarStoryActive21);
    if (story == 0)
        return 1;
    return story == 1 && s.Turn >= 27 && GetUnitField(s, 21, kUnitMaster) == 1 && GetUnitField(s, 21, kUnitLife) == 1
        ? 1
        : 0;
}

constexpr Operand Wisdom(std::int32_t unit)
{
    return UnitValue(unit, kUnitStatus0 + 4);
}
constexpr Operand Constitution(std::int32_t unit)
{
    return UnitValue(unit, kUnitStatus0);
}

// clang-format off

// The raid's end and the regent's feelings.
constexpr Cond kP1If[] = { VarIs(VarMonsterRaid, 2) };
constexpr Cond kP2If[] = { Is(Computed(&EitherVarIsOne, 134, 279), Test::Eq, 1),
                           Is(Computed(&KnightAllowsFeelings), Test::Eq, 1) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr00xxMonsterRaidV3") };
constexpr SceneRef kP2Plays[] = { Root(u"Scr0110RegentsFeelings") };
constexpr Effect kP1Then[] = { SetVar(VarMonsterRaid, 3) };
constexpr Effect kP2Then[] = {
    SetVar(VarRegentsFeelingsHeard, 1), SetVar(VarRouteConsul, kRouteLeadIn), SetVar(VarEndingSelectable, 1),
};
constexpr RuleBlock kOpening[] = {
    { .title = u"魔物襲来・終", .guard = false, .conditions = kP1If, .scenes = kP1Plays, .after = kP1Then },
    { .title = u"摂政の想い", .guard = false, .progressVar = VarEventRegentsFeelings, .conditions = kP2If, .scenes = kP2Plays,
      .after = kP2Then },
};

// The princess and the regent: one row by the turn (20, 36 or 40).
constexpr Cond kP3If[] = { Is(Wisdom(1), Test::Lt, 400), Is(Constitution(1), Test::Ge, 1000), HomeStatsFrom(2, 6, 6000) };
constexpr Cond kP4If[] = { DelegationFrom(6), HomeStatsFrom(2, 6, 4000) };
constexpr Cond kP5If[] = { Is(Wisdom(1), Test::Lt, 900), Is(Constitution(1), Test::Ge, 1000) };
constexpr SceneRef kP3Plays[] = { Root(u"Scr0100PrincessAndRegent3") };
constexpr SceneRef kP4Plays[] = { Root(u"Scr0100PrincessAndRegent2") };
constexpr Effect kP3Then[] = { SetVar(VarEventPrincessAndRegent3, 1) };
constexpr Effect kP4Then[] = { SetVar(VarEventPrincessAndRegent2Heard, 1) };
constexpr RuleBlock kRegent20[] = {
    // Turn 20 plays the scene whatever V586 says and records it.
    { .title = u"姫と摂政３（二十）", .guard = false, .conditions = kP3If, .scenes = kP3Plays, .after = kP3Then },
};
constexpr RuleBlock kRegent36[] = {
    { .title = u"姫と摂政２", .guard = false, .conditions = kP4If, .scenes = kP4Plays, .after = kP4Then },
};
constexpr RuleBlock kRegent40[] = {
    { .title = u"姫と摂政３", .guard = false, .progressVar = VarEventPrincessAndRegent3, .conditions = kP5If, .scenes = kP3Plays },
};

// The princess and the regent when she leaves her affairs to him; the
// regent's trust in the bishop.
constexpr Cond kP6If[] = { DelegationFrom(4) };
constexpr Cond kP7If[] = { TurnFrom(31), VarIs(VarEventAssociationBishop, 1), Is(Affinity(13, 1), Test::Ge, 6400) };
constexpr SceneRef kP6Plays[] = { Root(u"Scr0100PrincessAndRegent") };
constexpr RuleBlock kDelegation[] = {
    { .title = u"姫と摂政", .guard = false, .progressVar = VarEventPrincessAndRegent, .conditions = kP6If, .scenes = kP6Plays },
    { .title = u"摂政の信頼", .guard = false, .progressVar = VarFinal13Ready, .conditions = kP7If, .caption = false },
};

// While the story goes on: the association's bishop (in the holy city), the
// sage's advice, the suspicious medicine.
constexpr Cond kP8If[] = { VarIs(VarPlagueOutbreak, 1), Is(AreaStat(1, 5), Test::Ge, 1600), Alive(5) };
constexpr Cond kP9If[] = { VarIs(VarAssociationMystery3, 1), VarIsNot(VarAssociationMystery3Choice, 2), Alive(5) };
constexpr Cond kP10If[] = { Held(1219), Held(1255), Held(1290), Held(1295) };
constexpr SceneRef kP8Plays[] = { Root(u"Scr04xxAssociationBishop") };
constexpr SceneRef kP9Plays[] = { Root(u"Scr0410SagesAdvice") };
constexpr SceneRef kP10Plays[] = { Root(u"Scr0010SuspiciousMedicine") };
constexpr Effect kInHolyCity[] = { SetArea(13) };
constexpr RuleBlock kCourt[] = {
    { .title = u"協会の司教", .guard = false, .progressVar = VarEventAssociationBishop, .conditions = kP8If, .before = kInHolyCity,
      .scenes = kP8Plays },
    { .title = u"賢者の助言", .guard = false, .progressVar = VarAssociationMystery4, .conditions = kP9If, .scenes = kP9Plays },
    { .title = u"怪しい薬", .guard = false, .progressVar = VarEventSuspiciousMedicine, .conditions = kP10If, .scenes = kP10Plays },
};

// The search party's story, from turn 12.
constexpr Cond kP11If[] = { VarIs(VarMainStory40Part1, 1) };
constexpr SceneRef kP11Plays[] = { Root(u"Scr7220MainStory2") };
constexpr Effect kP11Then[] = {
    SetVar(VarSearchParty40, 2).When(ChoiceIsNot(0)),
    SetVar(VarSearchParty40, 1).When(ChoiceIs(0)),
};
constexpr RuleBlock kSearchParty[] = {
    { .title = u"捜索隊２", .guard = false, .progressVar = VarMainStory40Part2, .conditions = kP11If, .scenes = kP11Plays,
      .after = kP11Then },
};

// A gift of goods 1298 to the princess herself: recorded, nothing shown.
constexpr Cond kG1If[] = { PhaseIs(3), GiftIs(1298) };
constexpr Effect kG1Then[] = { SetVar(VarSuspiciousMedicine2, 1) };
constexpr RuleBlock kGift[] = {
    { .title = u"怪しい薬の贈り主", .guard = false, .conditions = kG1If, .caption = false, .after = kG1Then },
};

// Overwork: the fourth tome.
constexpr SceneRef kO1Plays[] = { Root(u"Scr00xxTomeD") };
constexpr RuleBlock kOverwork[] = {
    { .title = u"魔導書（四）", .guard = false, .progressVar = VarEventTomeD, .scenes = kO1Plays },
};

constexpr Cond kTurn20[] = { TurnIs(20) };
constexpr Cond kTurn36[] = { TurnIs(36) };
constexpr Cond kTurn40[] = { TurnIs(40) };
constexpr Cond kGameGoesOn[] = { VarIsNot(VarGameOver, 1) };
constexpr Cond kGameGoesOnFrom12[] = { VarIsNot(VarGameOver, 1), TurnFrom(12) };

constexpr CourtSection kTable[] = {
    { .section = { .callKind = CallPersonStart, .blocks = kOpening } },
    { .section = { .callKind = CallPersonStart, .when = kTurn20, .blocks = kRegent20 }, .choice = 1 },
    { .section = { .callKind = CallPersonStart, .when = kTurn36, .blocks = kRegent36 }, .choice = 1 },
    { .section = { .callKind = CallPersonStart, .when = kTurn40, .blocks = kRegent40 }, .choice = 1 },
    { .section = { .callKind = CallPersonStart, .blocks = kDelegation } },
    { .section = { .callKind = CallPersonStart, .when = kGameGoesOn, .blocks = kCourt } },
    { .section = { .callKind = CallPersonStart, .when = kGameGoesOnFrom12, .blocks = kSearchParty } },
    { .section = { .callKind = CallGift, .blocks = kGift } },
    { .section = { .callKind = CallOverwork, .blocks = kOverwork } },
};

// clang-format on

constexpr auto kSections = SectionsOf(kTable);

void Run(CGTavScr& s, const CallServices& services)
{
    RunCourtSections(s, kTable, services);
}

constexpr RuleSet kRules {
    .name = u"RunEventRulesRegent",
    .owner = 1,
    .sections = kSections,
    .closingTitle = u"摂政個別イベント終了",
    .fn = &Run,
};

} // namespace

const RuleSet& RegentRules()
{
    return kRules;
}

} // namespace GTav::CourtRules
