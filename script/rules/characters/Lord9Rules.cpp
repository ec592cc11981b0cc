// The call-end rules of lord 9 (ルネ), every row guarded: the gifts from
// the spiral at his person starts (V87 counts his person starts between two
// of them) and his story with the princess through her gifts.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// clang-format off

// Person start. A spiral chapter waits for some person starts after the one
// before it; each start in between only counts.
constexpr Cond kP1If[] = { VarIs(VarEventGiftFromTheSpiral3, 1), ValueFrom(7000) };
constexpr Cond kP2If[] = { VarIs(VarEventGiftFromTheSpiral2, 1), Is(ComputedOn(&CountWhileWithin, VarSpiralCount, 1, 3), Test::Ge, 4) };
constexpr Cond kP3If[] = { VarIs(VarEventGiftFromTheSpiral1, 1), Is(ComputedOn(&CountWhileWithin, VarSpiralCount, 1, 4), Test::Ge, 5) };
constexpr Cond kP4If[] = { ValueFrom(6400) };
constexpr SceneRef kP2Plays[] = { Root(u"Scr2553GiftFromTheSpiral3") };
constexpr SceneRef kP3Plays[] = { Root(u"Scr2553GiftFromTheSpiral2") };
constexpr SceneRef kP4Plays[] = { Root(u"Scr2553GiftFromTheSpiral1") };
constexpr Effect kCountAgain[] = { SetVar(VarSpiralCount, 1).When(ChoiceIs(0)) };
constexpr RuleBlock kPersonStart[] = {
    { .title = u"螺旋の果て", .progressVar = VarPrincessAbductionReady, .conditions = kP1If, .caption = false },
    { .title = u"螺旋からの贈り物３", .progressVar = VarEventGiftFromTheSpiral3, .conditions = kP2If, .scenes = kP2Plays },
    { .title = u"螺旋からの贈り物２", .progressVar = VarEventGiftFromTheSpiral2, .conditions = kP3If, .scenes = kP3Plays,
      .after = kCountAgain },
    { .title = u"螺旋からの贈り物１", .progressVar = VarEventGiftFromTheSpiral1, .conditions = kP4If, .scenes = kP4Plays,
      .after = kCountAgain },
};

constexpr Cond kG1If[] = { VarIs(VarPrincessAndGentleman, 0), ValueFrom(4900) };
constexpr Cond kG2If[] = { VarIs(VarPrincessAndGentleman, 1), ValueFrom(6400) };
constexpr Cond kG3If[] = { VarIs(VarPrincessAndGentleman, 2), ValueFrom(8100), VarIs(VarPrincessAbduction, 1) };
constexpr SceneRef kG1Plays[] = { Root(u"Scr25xxPrincessAndGentleman1") };
constexpr SceneRef kG2Plays[] = { Root(u"Scr25xxPrincessAndGentleman2") };
constexpr SceneRef kG3Plays[] = { Root(u"Scr25xxPrincessAndGentleman3") };
constexpr Effect kG1Then[] = { SetVar(VarPrincessAndGentleman, 1) };
constexpr Effect kG2Then[] = { SetVar(VarPrincessAndGentleman, 2) };
constexpr Effect kG3Then[] = {
    SetVar(VarPrincessAndGentleman, 3), SetVar(VarRoute9, kRouteLeadIn), SetVar(VarEndingSelectable, 1),
};
constexpr RuleBlock kGift[] = {
    { .title = u"姫と紳士１", .conditions = kG1If, .scenes = kG1Plays, .after = kG1Then },
    { .title = u"姫と紳士２", .conditions = kG2If, .scenes = kG2Plays, .after = kG2Then },
    { .title = u"姫と紳士３", .conditions = kG3If, .scenes = kG3Plays, .after = kG3Then },
};

constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .gift = kGift,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules9",
    .owner = 9,
    .sections = kSections.Sections(),
    .closingTitle = u"ルネ個別イベント終了",
};

} // namespace

const RuleSet& Lord9Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
