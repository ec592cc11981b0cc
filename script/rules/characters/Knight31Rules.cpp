// Call-end rules of knight 31 (RunEventRules31; no person-start rows): the
// dates and the summons after them that lead to his ending, the training
// pairs (the former lion and the charmer shared with knight 23), the many
// lobbying side events of areas 3, 5, 7, 8 and 9, and the first hire.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// clang-format off

// Training.
constexpr Cond kT1If[] = { TargetIs(23), VarIs(VarEventFormerLionAndCharmer1, 1) };
// Part two of the pair with knight 23 requires VarEventFormerLionAndCharmer1 to be 1. That is the
// progress variable of the part-one row, so part two can only follow part one. Its row sits above
// the part-one row, whose condition is a subset of this one.
constexpr SceneRef kT1Plays[] = { Root(u"Scr63xxFormerLionAndCharmer2") };

constexpr Cond kT2If[] = { TargetIs(23) };
// Only the partner is checked here, so this is the entry row for the pair with knight 23. Its
// progress variable is the one kT1If tests.
constexpr SceneRef kT2Plays[] = { Root(u"Scr63xxFormerLionAndCharmer1") };

constexpr Cond kT3If[] = { TargetIs(36) };
// The partner is knight 36. The progress is recorded under VarEventTrainingWith31, whatever the
// scene's prefix says.
constexpr SceneRef kT3Plays[] = { Root(u"Scr68xxTrainingWith31") };

constexpr Cond kT4If[] = { TargetIs(37), VarIs(VarEventDelinquentAndFormer, 1) };
// The second scene with knight 37 is gated on VarEventDelinquentAndFormer, which the kT5 row
// records. This row records VarEventDelinquentAndFormer2, which nothing in this file tests.
constexpr SceneRef kT4Plays[] = { Root(u"Scr63xxDelinquentAndFormer2") };

constexpr Cond kT5If[] = { TargetIs(37) };
constexpr SceneRef kT5Plays[] = { Root(u"Scr63xxDelinquentAndFormer") };

constexpr Cond kT6If[] = { TargetIs(34) };
// Knight34Rules plays the same scene with partner 31 and records the same
// VarEventMagicianAndBewitched. Whichever knight's rules play it first therefore marks it for
// both.
constexpr SceneRef kT6Plays[] = { Root(u"Scr66xxMagicianAndBewitched") };

constexpr RuleBlock kTraining[] = {
    { .title = u"騎士31：元獅子と色男２", .progressVar = VarEventFormerLionAndCharmer2, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"騎士31：元獅子と色男１", .progressVar = VarEventFormerLionAndCharmer1, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士31：騎士36との訓練", .progressVar = VarEventTrainingWith31, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"騎士31：不良と元不良２", .progressVar = VarEventDelinquentAndFormer2, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"騎士31：不良と元不良", .progressVar = VarEventDelinquentAndFormer, .conditions = kT5If, .scenes = kT5Plays },
    { .title = u"騎士31：魔術師と魅入られた者", .progressVar = VarEventMagicianAndBewitched, .conditions = kT6If, .scenes = kT6Plays },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { AreaIs(3) };
// This is a single-stage event with no variable gate: any lobbying call in area 3 matches.
constexpr SceneRef kL1Plays[] = { Root(u"SideEventChaoticCityV3") };

constexpr Cond kL2If[] = { AreaIs(5), VarIs(VarEventMusicFestival2, 1) };
// The area-5 festival is a three-step chain. Step 3 needs step 2 recorded, step 2 needs step 1,
// and step 1 needs only the area. The rows run from step 3 down to step 1, so the narrower
// conditions come first.
constexpr SceneRef kL2Plays[] = { Root(u"SideEventMusicFestival3") };

constexpr Cond kL3If[] = { AreaIs(5), VarIs(VarEventMusicFestival1, 1) };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventMusicFestival2") };

constexpr Cond kL4If[] = { AreaIs(5) };
constexpr SceneRef kL4Plays[] = { Root(u"SideEventMusicFestival1") };

constexpr Cond kL5If[] = { AreaIs(7), VarIs(VarEventCathedral2, 1) };
// The cathedral chain in area 7 follows the same three-step pattern as the festival, from step 3
// down to step 1.
constexpr SceneRef kL5Plays[] = { Root(u"SideEventCathedral3") };

constexpr Cond kL6If[] = { AreaIs(7), VarIs(VarEventCathedral1, 1) };
constexpr SceneRef kL6Plays[] = { Root(u"SideEventCathedral2") };

constexpr Cond kL7If[] = { AreaIs(7) };
constexpr SceneRef kL7Plays[] = { Root(u"SideEventCathedral1") };

constexpr Cond kL8If[] = { AreaIs(8), VarIs(VarEventImpossibleRequest, 1) };
// In area 8 the row also requires VarEventImpossibleRequest to be 1, and no row in this file sets
// that variable. The progress goes to VarEventLobbyingFor31.
constexpr SceneRef kL8Plays[] = { Root(u"Scr24xxLobbyingFor31") };

constexpr Cond kL9If[] = { AreaIs(9) };
// This is a single-stage event in area 9 with no variable gate.
constexpr SceneRef kL9Plays[] = { Root(u"SideEventElegantAfternoon") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士31：混沌の都３", .progressVar = VarEventChaoticCityV3, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士31：音楽祭３", .progressVar = VarEventMusicFestival3, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士31：音楽祭２", .progressVar = VarEventMusicFestival2, .conditions = kL3If, .scenes = kL3Plays },
    { .title = u"騎士31：音楽祭１", .progressVar = VarEventMusicFestival1, .conditions = kL4If, .scenes = kL4Plays },
    { .title = u"騎士31：大聖堂３", .progressVar = VarEventCathedral3, .conditions = kL5If, .scenes = kL5Plays },
    { .title = u"騎士31：大聖堂２", .progressVar = VarEventCathedral2, .conditions = kL6If, .scenes = kL6Plays },
    { .title = u"騎士31：大聖堂１", .progressVar = VarEventCathedral1, .conditions = kL7If, .scenes = kL7Plays },
    { .title = u"騎士31：騎士31のための根回し", .progressVar = VarEventLobbyingFor31, .conditions = kL8If, .scenes = kL8Plays },
    { .title = u"騎士31：優雅な午後", .progressVar = VarEventElegantAfternoon, .conditions = kL9If, .scenes = kL9Plays },
};

// Summons.
constexpr Cond kS1If[] = { VarIs(VarEvent6351Date2, 1), ValueFrom(6400) };
// Date 3 needs date 2 recorded and the highest ValueFrom threshold of the chain, 6400; the others
// are 4900 for date 2 and 3600 for the first summon-after.
constexpr SceneRef kS1Plays[] = { Root(u"Scr6351Date3") };

constexpr Cond kS2If[] = { VarIs(VarEventSummonAfter1, 1), ValueFrom(4900) };
// Date 2 requires summon-after 1, not date 1. The chain so far is date 1, then summon-after 1 at
// 3600, then date 2 at 4900.
constexpr SceneRef kS2Plays[] = { Root(u"Scr6351Date2") };

constexpr Cond kS3If[] = { VarIs(VarEventSummonAfter2, 1), VarIs(VarEvent6351Date1, 1) };
// The ending step needs both summon-after 2 and date 1 recorded. Since summon-after 2 itself needs
// date 3, this comes last in the chain.
constexpr SceneRef kS3Plays[] = { Root(u"Scr6351SummonAfter3") };
// This is the only effect list among the file's rows. It runs after the scene and gives knight 31
// his ending lead-in and the selectable ending.
constexpr Effect kS3Sets[] = { LeadIn(VarRoute31), EndingSelectable() };

// Summon-after 2 is gated only on date 3, with no value threshold of its own.
constexpr Cond kS4If[] = { VarIs(VarEvent6351Date3, 1) };
constexpr SceneRef kS4Plays[] = { Root(u"Scr6351SummonAfter2") };

// Summon-after 1 checks no earlier event, only the 3600 threshold.
constexpr Cond kS5If[] = { ValueFrom(3600) };
constexpr SceneRef kS5Plays[] = { Root(u"Scr6351SummonAfter1") };

// Date 1 has no conditions and sits last in kSummon, so every summon call matches it.
constexpr SceneRef kS6Plays[] = { Root(u"Scr6351Date1") };

constexpr RuleBlock kSummon[] = {
    { .title = u"騎士31：逢瀬３", .progressVar = VarEvent6351Date3, .conditions = kS1If, .scenes = kS1Plays },
    { .title = u"騎士31：逢瀬２", .progressVar = VarEvent6351Date2, .conditions = kS2If, .scenes = kS2Plays },
    { .title = u"騎士31：その後３", .progressVar = VarEventSummonAfter3, .conditions = kS3If, .scenes = kS3Plays, .after = kS3Sets },
    { .title = u"騎士31：その後２", .progressVar = VarEventSummonAfter2, .conditions = kS4If, .scenes = kS4Plays },
    { .title = u"騎士31：その後１", .progressVar = VarEventSummonAfter1, .conditions = kS5If, .scenes = kS5Plays },
    { .title = u"騎士31：逢瀬１", .progressVar = VarEvent6351Date1, .scenes = kS6Plays },
};

// Contract accepted.
constexpr SceneRef kH1Plays[] = { Root(u"Scr6310FirstHire") };

// kFirstHireBefore is applied through .before, which is the step named to run ahead of the hire
// scene.
constexpr RuleBlock kContract[] = {
    { .title = u"騎士31：初めての雇用", .progressVar = VarEvent6310FirstHire, .before = kFirstHireBefore, .scenes = kH1Plays },
};

// Each array is bound to its call kind. personStart is left out, so this knight has no rows for
// that kind.
constexpr CallEndSections kSections = SectionsByCallKind({
    .training = kTraining,
    .lobbying = kLobbying,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules31 = {
    .name = u"RunEventRules31",
    .kind = RuleKind::CallEnd,
    .owner = 31,
    .sections = kSections.Sections(),
    .closingTitle = u"騎士31イベント処理終了",
};

} // namespace

const RuleSet& Knight31Rules()
{
    // kRules31 is a namespace-scope constexpr object with static storage, so the returned
    // reference stays valid for the program's whole run.
    return kRules31;
}

} // namespace GTav::Knights21To33
