// The call-end rules of lord 7 (ガストン): the third act of the two
// barbarian raids at his person start, the gift he loves, and his story with
// the princess through her gifts (one chapter a call).
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// clang-format off

constexpr Cond kP1If[] = { TurnWithin(42, 47), VarIs(VarGreatBarbarianRaid, 2) };
// The early raid's third act is tried in turns 7 to 11 and the great raid's in turns 42 to 47.
// Each row needs its own chain at 2 and moves it to 3, so neither can play twice.
constexpr Cond kP2If[] = { TurnWithin(7, 11), VarIs(VarBarbarianRaid, 2) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr23xxGreatBarbarianRaid3") };
constexpr SceneRef kP2Plays[] = { Root(u"Scr23xxBarbarianRaid3") };
constexpr Effect kP1Then[] = { SetVar(VarGreatBarbarianRaid, 3) };
constexpr Effect kP2Then[] = { SetVar(VarBarbarianRaid, 3) };
// Both rows set guard to false, but their turn windows never overlap, so one person start matches
// at most one of them.
constexpr RuleBlock kPersonStart[] = {
    { .title = u"大蛮族襲来３", .guard = false, .conditions = kP1If, .scenes = kP1Plays, .after = kP1Then },
    { .title = u"蛮族襲来３", .guard = false, .conditions = kP2If, .scenes = kP2Plays, .after = kP2Then },
};

// The favourite-gift row holds when GiftOneOf, given goods 1200, 1220 and 1229, returns 1. Its
// progressVar, not an after effect, records that it fired.
constexpr Cond kG1If[] = { Is(Computed(&GiftOneOf, 1200, 1220, 1229), Test::Eq, 1) };
constexpr Cond kG2If[] = { VarIs(VarPrincessAndHero, 0) };
// Each chapter needs the chain at the step before it and a higher ValueFrom threshold: none for
// chapter 1, then 4900, then 6400.
constexpr Cond kG3If[] = { VarIs(VarPrincessAndHero, 1), ValueFrom(4900) };
constexpr Cond kG4If[] = { VarIs(VarPrincessAndHero, 2), ValueFrom(6400) };
constexpr SceneRef kG1Plays[] = { Root(u"Scr23xxMyMachoMan") };
constexpr SceneRef kG2Plays[] = { Root(u"Scr23xxPrincessAndHero1") };
constexpr SceneRef kG3Plays[] = { Root(u"Scr2353PrincessAndHero2") };
constexpr SceneRef kG4Plays[] = { Root(u"Scr2353PrincessAndHero3") };
// Chapters 2 and 3 set area 1 before their scenes play.
constexpr Effect kInSeat[] = { SetArea(1) };
constexpr Effect kG2Then[] = { SetVar(VarPrincessAndHero, 1) };
constexpr Effect kG3Then[] = { SetVar(VarPrincessAndHero, 2) };
// The last chapter closes the chain at 3, puts route 7 into its lead-in and makes the ending
// selectable.
constexpr Effect kG4Then[] = {
    SetVar(VarPrincessAndHero, 3), SetVar(VarRoute7, kRouteLeadIn), SetVar(VarEndingSelectable, 1),
};
// Only the gift row sets guard to false. The three chapter rows keep the field's default, and the
// one-chapter-a-call rule rests on that default.
constexpr RuleBlock kGift[] = {
    { .title = u"マイ・マッチョマン", .guard = false, .progressVar = VarEventMyMachoMan, .conditions = kG1If, .scenes = kG1Plays },
    { .title = u"姫と英雄１", .conditions = kG2If, .scenes = kG2Plays, .after = kG2Then },
    { .title = u"姫と英雄２", .conditions = kG3If, .before = kInSeat, .scenes = kG3Plays, .after = kG3Then },
    { .title = u"姫と英雄３", .conditions = kG4If, .before = kInSeat, .scenes = kG4Plays, .after = kG4Then },
};

// SectionsByCallKind turns the person-start and gift tables into the section list that kRules
// exposes.
constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .gift = kGift,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules7",
    .owner = 7,
    .sections = kSections.Sections(),
    .closingTitle = u"ガストン個別イベント終了",
};

} // namespace

// Returns the namespace-scope constexpr table, which has static storage, so the reference stays
// valid for the whole program.
const RuleSet& Lord7Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
