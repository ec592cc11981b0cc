// The call-end rules of lord 12 (ピエール): the third act of the flame-wolf
// raid at his person start and his story with the princess through her
// gifts. No row is guarded: a gift can advance several chapters at once.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// clang-format off

constexpr Cond kP1If[] = { TurnWithin(12, 47), VarIs(VarFlameWolfRaid, 2) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr28xxFlameWolfRaid3") };
constexpr Effect kP1Then[] = { SetVar(VarFlameWolfRaid, 3) };
constexpr RuleBlock kPersonStart[] = {
    { .title = u"炎狼襲来３", .guard = false, .conditions = kP1If, .scenes = kP1Plays, .after = kP1Then },
};

constexpr Cond kG1If[] = { VarIs(VarPrincessAndMe, 0), Is(AreaValue(12, kAreaFaction), Test::Eq, 2) };
constexpr Cond kG2If[] = { VarIs(VarPrincessAndMe, 1), ValueFrom(3600), Is(AreaValue(12, kAreaFaction), Test::Eq, 2) };
constexpr Cond kG3If[] = { VarIs(VarPrincessAndMe, 2), ValueFrom(4900) };
constexpr Cond kG4If[] = { VarIs(VarPrincessAndMe, 3), ValueFrom(6400), VarIs(VarFlameWolfRaid, 3),
                           Is(Computed(&FactionAreaCount, 2), Test::Le, 3) };
constexpr SceneRef kG1Plays[] = { Root(u"Scr28xxPrincessAndMePrologue") };
constexpr SceneRef kG2Plays[] = { Root(u"Scr2853PrincessAndMe1") };
constexpr SceneRef kG3Plays[] = { Root(u"Scr28xxPrincessAndMe2") };
constexpr Effect kInSeat[] = { SetArea(1) };
constexpr Effect kG1Then[] = { SetVar(VarPrincessAndMe, 1) };
constexpr Effect kG2Then[] = { SetVar(VarPrincessAndMe, 2) };
constexpr Effect kG3Then[] = { SetVar(VarPrincessAndMe, 3) };
constexpr Effect kG4Then[] = { SetVar(VarPrincessAndMe, 4) };
constexpr RuleBlock kGift[] = {
    { .title = u"姫と私・序", .guard = false, .conditions = kG1If, .scenes = kG1Plays, .after = kG1Then },
    { .title = u"姫と私１", .guard = false, .conditions = kG2If, .scenes = kG2Plays, .after = kG2Then },
    { .title = u"姫と私２", .guard = false, .conditions = kG3If, .before = kInSeat, .scenes = kG3Plays,
      .after = kG3Then },
    { .title = u"姫と私・その先", .guard = false, .conditions = kG4If, .caption = false, .after = kG4Then },
};

constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .gift = kGift,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules12",
    .owner = 12,
    .sections = kSections.Sections(),
    .closingTitle = u"ピエール個別イベント終了",
};

} // namespace

const RuleSet& Lord12Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
