// Call-end rules of knight 32 (RunEventRules32; no person-start rows): the
// gifts he makes the princess between his summons, up to the gift of love
// that leads to his ending; the training pairs, two lobbying side events,
// and the hire.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// clang-format off

// Training.
constexpr Cond kT1If[] = { TargetIs(38) };
// The partner is knight 38. The progress variable's name differs from the partner number.
constexpr SceneRef kT1Plays[] = { Root(u"Scr70xxTrainingWith32") };

constexpr Cond kT2If[] = { TargetIs(33) };
// Knight33Rules plays the same scene with partner 32 and records the same
// VarEvent64xxTrainingWith33, so this event is shared by the two knights.
constexpr SceneRef kT2Plays[] = { Root(u"Scr64xxTrainingWith33") };

constexpr Cond kT3If[] = { TargetIs(27) };
constexpr SceneRef kT3Plays[] = { Root(u"Scr64xxTrainingWith27") };

constexpr Cond kT4If[] = { TargetIs(24) };
constexpr SceneRef kT4Plays[] = { Root(u"Scr64xxTrainingWith24") };

constexpr RuleBlock kTraining[] = {
    { .title = u"騎士32：騎士38との訓練", .progressVar = VarEventTrainingWith32, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"騎士32：騎士33との訓練", .progressVar = VarEvent64xxTrainingWith33, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士32：騎士27との訓練", .progressVar = VarEventTrainingWith27, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"騎士32：騎士24との訓練", .progressVar = VarEventTrainingWith24, .conditions = kT4If, .scenes = kT4Plays },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { AreaIs(8) };
// This is a single-stage event in area 8 with no variable gate.
constexpr SceneRef kL1Plays[] = { Root(u"SideEventDoingHisBest") };

constexpr Cond kL2If[] = { AreaIs(10) };
// This is a single-stage event in area 10. The scene has a Scr64xx name although it is listed as a
// lobbying event.
constexpr SceneRef kL2Plays[] = { Root(u"Scr64xxMemoriesNearAndFar") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士32：彼なりの精一杯", .progressVar = VarEventDoingHisBest, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士32：遠く近くの思い出", .progressVar = VarEventMemoriesNearAndFar, .conditions = kL2If, .scenes = kL2Plays },
};

// Summons.
constexpr Cond kS1If[] = { VarIs(VarEvent6451Summon3, 1), ValueFrom(6400) };
// The last gift needs summon 3 recorded and a ValueFrom of 6400. The full chain runs: summon 1,
// custom gift at 3600, dumbbells, summon 2, cudgel, summon 3, gift of love.
constexpr SceneRef kS1Plays[] = { Root(u"Scr64xxGiftOfLove") };
// VarProgress32 reaches 4 here. Earlier it is set to 1 by the custom gift, 2 by the dumbbells and
// 3 by the cudgel.
constexpr Effect kS1Sets[] = { SetVar(VarProgress32, 4), LeadIn(VarRoute32), EndingSelectable() };

// The cudgel follows summon 2 with no value threshold.
constexpr Cond kS2If[] = { VarIs(VarEvent6451Summon2, 1) };
constexpr SceneRef kS2Plays[] = { Root(u"Scr6451GiftTheCudgel") };
constexpr Effect kS2Sets[] = { SetVar(VarProgress32, 3) };

// The dumbbells test that the custom gift's variable is anything but 0, rather than exactly 1 as
// the other rows test.
constexpr Cond kS3If[] = { VarIsNot(VarEventGiftCustom, 0) };
constexpr SceneRef kS3Plays[] = { Root(u"Scr6451GiftDumbbells") };
// The answer decides the outcome. For example, a choice of 0 closes route 32 and leaves
// VarProgress32 at the 1 set by the custom gift, while a choice of 2 raises it to 2.
constexpr Effect kS3Sets[] = { SetVar(VarProgress32, 2).When(ChoiceIsNot(0)), CloseRoute(VarRoute32).When(ChoiceIs(0)) };

constexpr Cond kS4If[] = { VarIs(VarEvent6451Summon1, 1), ValueFrom(3600) };
// The custom gift needs summon 1 recorded and a ValueFrom of 3600.
constexpr SceneRef kS4Plays[] = { Root(u"Scr6451GiftCustom") };
constexpr Effect kS4Sets[] = { SetVar(VarProgress32, 1) };

constexpr Cond kS5If[] = { VarIs(VarEventGiftTheCudgel, 1) };
// Summon 3 follows the cudgel. Summon 2 follows the dumbbells.
constexpr SceneRef kS5Plays[] = { Root(u"Scr6451Summon3") };

constexpr Cond kS6If[] = { VarIs(VarEventGiftDumbbells, 1) };
constexpr SceneRef kS6Plays[] = { Root(u"Scr6451Summon2") };

// Summon 1 has no conditions and sits last, so it is the entry row for every summon call.
constexpr SceneRef kS7Plays[] = { Root(u"Scr6451Summon1") };

constexpr RuleBlock kSummon[] = {
    { .title = u"騎士32：愛の贈り物", .progressVar = VarEventGiftOfLove, .conditions = kS1If, .scenes = kS1Plays, .after = kS1Sets },
    { .title = u"騎士32：棍棒の贈り物", .progressVar = VarEventGiftTheCudgel, .conditions = kS2If, .scenes = kS2Plays, .after = kS2Sets },
    { .title = u"騎士32：鉄亜鈴の贈り物", .progressVar = VarEventGiftDumbbells, .conditions = kS3If, .scenes = kS3Plays,
      .after = kS3Sets },
    { .title = u"騎士32：特注の贈り物", .progressVar = VarEventGiftCustom, .conditions = kS4If, .scenes = kS4Plays, .after = kS4Sets },
    { .title = u"騎士32：呼び出し３", .progressVar = VarEvent6451Summon3, .conditions = kS5If, .scenes = kS5Plays },
    { .title = u"騎士32：呼び出し２", .progressVar = VarEvent6451Summon2, .conditions = kS6If, .scenes = kS6Plays },
    { .title = u"騎士32：呼び出し１", .progressVar = VarEvent6451Summon1, .scenes = kS7Plays },
};

// Contract accepted.
constexpr SceneRef kH1Plays[] = { Root(u"Scr6410Hire") };

// The hire runs kFirstHireBefore first, as knight 31's hire does.
constexpr RuleBlock kContract[] = {
    { .title = u"騎士32：雇用", .progressVar = VarEvent6410Hire, .before = kFirstHireBefore, .scenes = kH1Plays },
};

// Like knight 31, this knight has no personStart section.
constexpr CallEndSections kSections = SectionsByCallKind({
    .training = kTraining,
    .lobbying = kLobbying,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules32 = {
    .name = u"RunEventRules32",
    .kind = RuleKind::CallEnd,
    .owner = 32,
    .sections = kSections.Sections(),
    .closingTitle = u"騎士32イベント処理終了",
};

} // namespace

const RuleSet& Knight32Rules()
{
    // kRules32 has static storage, so the reference returned here stays valid.
    return kRules32;
}

} // namespace GTav::Knights21To33
