// The call-end rules of lord 11 (フェルナン): the grandfather clock he
// builds (V65: the exhibition at his person start, then three parts the
// princess can give him, then the finished clock) and his story with the
// princess through her gifts.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// clang-format off

// Person start: one of two by V65.
constexpr SceneRef kP1Plays[] = { Root(u"Scr2753PointlessExhibition") };
constexpr SceneRef kP2Plays[] = { Root(u"Scr27xxGrandfatherClock") };
// Moves the clock from 1, the exhibition's gate, to 2, which opens the part gifts, since kPartIf
// needs at least 2.
constexpr Effect kP1Then[] = { SetVar(VarGrandfatherClock, 2) };
// 6 lies past the finished clock's gate of exactly 5, so that row cannot match again. It also puts
// route 11 at its lead-in and makes the ending selectable.
constexpr Effect kP2Then[] = {
    SetVar(VarGrandfatherClock, 6), SetVar(VarRoute11, kRouteLeadIn), SetVar(VarEndingSelectable, 1),
};
constexpr RuleBlock kExhibition[] = {
    { .title = u"無意味な展示", .guard = false, .scenes = kP1Plays, .after = kP1Then },
};
constexpr RuleBlock kClock[] = {
    { .title = u"大きな古時計", .guard = false, .scenes = kP2Plays, .after = kP2Then },
};

// Gifts of the clock's parts: one of three by the gift.
constexpr Cond kPartIf[] = { VarFrom(VarGrandfatherClock, 2) };
// The numbering runs against the titles: kG1Plays holds the scene of three parts to go and is used
// by kPart3, while kG3Plays is used by kPart1.
constexpr SceneRef kG1Plays[] = { Root(u"Scr2753UntilCompletion3") };
constexpr SceneRef kG2Plays[] = { Root(u"Scr2753UntilCompletion2") };
constexpr SceneRef kG3Plays[] = { Root(u"Scr2753UntilCompletion1") };
// Each part adds one: starting from 2, three part gifts bring the clock through 3 and 4 to 5, the
// value the finished clock waits for at person start.
constexpr Effect kPartThen[] = { AddVar(VarGrandfatherClock, 1) };
// Each of the three part rows carries its own progress variable and shares the same clock test and
// increment.
constexpr RuleBlock kPart3[] = {
    { .title = u"完成まで３", .guard = false, .progressVar = VarEventUntilCompletion3, .conditions = kPartIf, .scenes = kG1Plays,
      .after = kPartThen },
};
constexpr RuleBlock kPart2[] = {
    { .title = u"完成まで２", .guard = false, .progressVar = VarEventUntilCompletion2, .conditions = kPartIf, .scenes = kG2Plays,
      .after = kPartThen },
};
constexpr RuleBlock kPart1[] = {
    { .title = u"完成まで１", .guard = false, .progressVar = VarEventUntilCompletion1, .conditions = kPartIf, .scenes = kG3Plays,
      .after = kPartThen },
};

// The princess and the old man: one chapter by V79.
constexpr Cond kG4If[] = { ValueFrom(1600) };
// The old-man chapters need rising subject values: 1600, then 3600, then 6400.
constexpr Cond kG5If[] = { ValueFrom(3600) };
constexpr Cond kG6If[] = { ValueFrom(6400) };
constexpr SceneRef kG4Plays[] = { Root(u"Scr27xxPrincessAndOldMan1") };
constexpr SceneRef kG5Plays[] = { Root(u"Scr27xxPrincessAndOldMan2") };
constexpr SceneRef kG6Plays[] = { Root(u"Scr27xxPrincessAndOldMan3") };
constexpr Effect kG4Then[] = { SetVar(VarPrincessAndOldMan, 1) };
constexpr Effect kG5Then[] = { SetVar(VarPrincessAndOldMan, 2) };
constexpr Effect kG6Then[] = { SetVar(VarPrincessAndOldMan, 3) };
constexpr RuleBlock kOldMan1[] = {
    { .title = u"姫と老人１", .conditions = kG4If, .scenes = kG4Plays, .after = kG4Then },
};
constexpr RuleBlock kOldMan2[] = {
    { .title = u"姫と老人２", .conditions = kG5If, .scenes = kG5Plays, .after = kG5Then },
};
constexpr RuleBlock kOldMan3[] = {
    { .title = u"姫と老人３", .conditions = kG6If, .scenes = kG6Plays, .after = kG6Then },
};

// The two person-start rows test exact clock values, 1 and 5, so one call matches at most one of
// them.
constexpr Cond kClockAt1[] = { VarIs(VarGrandfatherClock, 1) };
constexpr Cond kClockAt5[] = { VarIs(VarGrandfatherClock, 5) };
// Part gifts are told apart only by the gift id, and only in gift calls of phase 3.
constexpr Cond kGift1260[] = { PhaseIs(3), GiftIs(1260) };
constexpr Cond kGift1246[] = { PhaseIs(3), GiftIs(1246) };
constexpr Cond kGift1243[] = { PhaseIs(3), GiftIs(1243) };
// Each chapter row needs the story variable at exactly the previous chapter, which its own row
// sets afterwards. So a gift can advance the story by one chapter at most.
constexpr Cond kOldManAt0[] = { PhaseIs(3), VarIs(VarPrincessAndOldMan, 0) };
constexpr Cond kOldManAt1[] = { PhaseIs(3), VarIs(VarPrincessAndOldMan, 1) };
constexpr Cond kOldManAt2[] = { PhaseIs(3), VarIs(VarPrincessAndOldMan, 2) };

constexpr CourtSection kTable[] = {
    { .section = { .callKind = CallPersonStart, .when = kClockAt1, .blocks = kExhibition }, .choice = 1 },
    { .section = { .callKind = CallPersonStart, .when = kClockAt5, .blocks = kClock }, .choice = 1 },
    { .section = { .callKind = CallGift, .when = kGift1260, .blocks = kPart3 }, .choice = 2 },
    { .section = { .callKind = CallGift, .when = kGift1246, .blocks = kPart2 }, .choice = 2 },
    { .section = { .callKind = CallGift, .when = kGift1243, .blocks = kPart1 }, .choice = 2 },
    { .section = { .callKind = CallGift, .when = kOldManAt0, .blocks = kOldMan1 }, .choice = 3 },
    { .section = { .callKind = CallGift, .when = kOldManAt1, .blocks = kOldMan2 }, .choice = 3 },
    { .section = { .callKind = CallGift, .when = kOldManAt2, .blocks = kOldMan3 }, .choice = 3 },
};

// clang-format on

constexpr auto kSections = SectionsOf(kTable);

// Hands the whole table to the shared court-section runner.
void Run(CGTavScr& s, const CallServices& services)
{
    RunCourtSections(s, kTable, services);
}

// Registers the table under owner 11; calls reach the sections through Run.
constexpr RuleSet kRules {
    .name = u"RunEventRules11",
    .owner = 11,
    .sections = kSections,
    .closingTitle = u"フェルナン個別イベント終了",
    .fn = &Run,
};

} // namespace

// Answers a reference to a namespace-scope constant, so it stays valid for the whole program.
const RuleSet& Lord11Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
