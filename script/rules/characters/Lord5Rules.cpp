// The call-end rules of lord 5 (エルネスト): the sage's search at his person
// start in turn 8 and his story with the princess through her gifts. No row
// is guarded: a gift can advance several chapters when the affinity allows.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// clang-format off

constexpr Cond kP1If[] = { TurnIs(8) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr21xxSagesSearch") };
constexpr Effect kP1Then[] = { SetVar(VarSageSearch, 1) };
constexpr RuleBlock kPersonStart[] = {
    { .title = u"賢者の探し物", .guard = false, .conditions = kP1If, .scenes = kP1Plays, .after = kP1Then },
};

constexpr Cond kG1If[] = { VarIs(VarPrincessAndSage, 0) };
constexpr Cond kG2If[] = { VarIs(VarPrincessAndSage, 1), ValueFrom(3600) };
constexpr Cond kG3If[] = { VarIs(VarPrincessAndSage, 2), ValueFrom(6400) };
constexpr SceneRef kG1Plays[] = { Root(u"Scr21xxPrincessAndSage1") };
constexpr SceneRef kG2Plays[] = { Root(u"Scr2153PrincessAndSage2") };
constexpr SceneRef kG3Plays[] = { Root(u"Scr2153PrincessAndSage3") };
constexpr Effect kInSeat[] = { SetArea(1) };
constexpr Effect kG1Then[] = { SetVar(VarPrincessAndSage, 1) };
constexpr Effect kG2Then[] = { SetVar(VarPrincessAndSage, 2) };
constexpr Effect kG3Then[] = {
    SetVar(VarPrincessAndSage, 3), SetVar(VarRoute5, kRouteLeadIn), SetVar(VarEndingSelectable, 1),
};
constexpr RuleBlock kGift[] = {
    { .title = u"姫と賢者１", .guard = false, .conditions = kG1If, .scenes = kG1Plays, .after = kG1Then },
    { .title = u"姫と賢者２", .guard = false, .conditions = kG2If, .scenes = kG2Plays, .after = kG2Then },
    { .title = u"姫と賢者３", .guard = false, .conditions = kG3If, .before = kInSeat, .scenes = kG3Plays,
      .after = kG3Then },
};

constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .gift = kGift,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules5",
    .owner = 5,
    .sections = kSections.Sections(),
    .closingTitle = u"エルネスト個別イベント終了",
};

} // namespace

const RuleSet& Lord5Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
