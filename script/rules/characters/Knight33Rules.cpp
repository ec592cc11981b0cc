// Call-end rules of knight 33 (RunEventRules33): the clumsy gift, the girls
// and the mushroom hunt that lead to the order to kill the princess, the
// training pairs (with knight 28 through V527, V566 and V580), the
// education policy and other side events, the summons, and the hire.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// clang-format off

// Person start. The first person start after the mushroom hunt arms V35;
// the order comes at the next one.
constexpr Cond kP1If[] = { VarIs(VarEventMushroomHunt, 1), ArmedAt(VarMushroomHuntArmed33, 2) };
// The order is the only person-start row. It is reached only once the summon chain has recorded
// the mushroom hunt.
constexpr SceneRef kP1Plays[] = { Root(u"Scr65xxPrincessAssassinationOrder") };
// Here the ending lead-in for route 33 is set from person start, not from a summon.
constexpr Effect kP1Sets[] = { LeadIn(VarRoute33), EndingSelectable() };

constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士33：姫暗殺の命令", .progressVar = VarEventPrincessAssassinationOrder, .conditions = kP1If, .scenes = kP1Plays, .after = kP1Sets },
};

// Training.
// The wolf's warmth, with its second scene once knight 28 has been cheered up.
constexpr Cond kT1If[] = { TargetIs(28), VarIs(VarEventJetBlackKiller, 1), VarIs(VarEventMurderersEyes, 1) };
// Scene 0 is the base scene. Scene 1 is the second scene, played through the stage list below.
constexpr SceneRef kT1Plays[] = { Root(u"Scr60xxWolfWarmth"), Root(u"Scr60xxWolfWarmthV2") };
// This sets the row's own progress variable. The row has setsProgress false, so this effect after
// scene 0 is what records it.
constexpr Effect kT1First[] = { SetVar(VarPair28And33, 1) };
// Show(0) always plays the first scene and then runs kT1First. Play(1) plays only when
// VarEventCheerUp is 1.
constexpr Stage kT1Stages[] = { Show(0).Then(kT1First), Play(1).If(VarIs(VarEventCheerUp, 1)) };
// This is the row's custom body. It hands the block and services to RunStaged with the stage list
// and returns RunStaged's result unchanged.
int WolfWarmth(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kT1Stages);
}

constexpr Cond kT2If[] = { TargetIs(28), VarIs(VarStrangerArrives, 0), VarIs(VarEventHouseholdVacuum, 1) };
// Murderer's eyes needs VarStrangerArrives to be 0 and household vacuum recorded. Wolf's warmth
// then needs it together with jet-black killer.
constexpr SceneRef kT2Plays[] = { Root(u"Scr60xxMurderersEyes") };

constexpr Cond kT3If[] = { TargetIs(28) };
// Partner 28 with no other check starts the pair chain, and it sits last of the three partner-28
// rows.
constexpr SceneRef kT3Plays[] = { Root(u"Scr60xxHouseholdVacuum") };

constexpr Cond kT4If[] = { TargetIs(36) };
// The partner is knight 36, recorded under VarEvent68xxTrainingWith33.
constexpr SceneRef kT4Plays[] = { Root(u"Scr68xxTrainingWith33") };

constexpr Cond kT5If[] = { TargetIs(32) };
// This shares its scene and progress variable with knight 32's partner-33 row.
constexpr SceneRef kT5Plays[] = { Root(u"Scr64xxTrainingWith33") };

constexpr RuleBlock kTraining[] = {
    { .title = u"騎士33：狼のぬくもり", .progressVar = VarPair28And33, .setsProgress = false, .conditions = kT1If,
      .scenes = kT1Plays, .body = &WolfWarmth },
    { .title = u"騎士33：人殺しの目", .progressVar = VarEventMurderersEyes, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士33：空っぽの家", .progressVar = VarEventHouseholdVacuum, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"騎士33：騎士36との訓練", .progressVar = VarEvent68xxTrainingWith33, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"騎士33：騎士32との訓練", .progressVar = VarEvent64xxTrainingWith33, .conditions = kT5If, .scenes = kT5Plays },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { AreaIs(5) };
// This is a single-stage event in area 5 with no variable gate.
constexpr SceneRef kL1Plays[] = { Root(u"SideEventHorseOrigin5") };

constexpr Cond kL2If[] = { AreaIs(10), VarIs(VarEventEducationPolicy2, 1) };
// The education policy in area 10 is a three-step chain, listed from step 3 down to step 1.
constexpr SceneRef kL2Plays[] = { Root(u"SideEventEducationPolicy3") };

constexpr Cond kL3If[] = { AreaIs(10), VarIs(VarEventEducationPolicy1, 1) };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventEducationPolicy2") };

constexpr Cond kL4If[] = { AreaIs(10) };
// Step 1 of the education policy needs only area 10.
constexpr SceneRef kL4Plays[] = { Root(u"SideEventEducationPolicy1") };

constexpr Cond kL5If[] = { AreaIs(8), TurnWithin(33, 40) };
// Besides area 8, TurnWithin(33, 40) also bounds the turn.
constexpr SceneRef kL5Plays[] = { Root(u"SideEventFertileLand") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士33：名馬の故郷（５）", .progressVar = VarEventHorseOrigin5, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士33：教育政策３", .progressVar = VarEventEducationPolicy3, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士33：教育政策２", .progressVar = VarEventEducationPolicy2, .conditions = kL3If, .scenes = kL3Plays },
    { .title = u"騎士33：教育政策１", .progressVar = VarEventEducationPolicy1, .conditions = kL4If, .scenes = kL4Plays },
    { .title = u"騎士33：肥沃な大地", .progressVar = VarEventFertileLand, .conditions = kL5If, .scenes = kL5Plays },
};

// Summons.
constexpr Cond kS1If[] = { TurnFrom(25), VarIs(VarEventPlayWithTheGirls, 1) };
// The mushroom hunt needs play-with-the-girls recorded and TurnFrom(25). Once recorded, it opens
// summon 3 and the person-start order.
constexpr SceneRef kS1Plays[] = { Root(u"Scr6551MushroomHunt") };

constexpr Cond kS2If[] = { VarIs(VarEventClumsyGift, 1) };
// Play-with-the-girls follows the clumsy gift.
constexpr SceneRef kS2Plays[] = { Root(u"Scr6551PlayWithTheGirls") };
// The route closes if kChoice is 1 or kChoice2 is 2. Any other pair of answers leaves route 33
// open.
constexpr Effect kS2Sets[] = { CloseRoute(VarRoute33).When(EitherSlotIs(kChoice, 1, kChoice2, 2)) };

// Summon 1 has no conditions, yet it sits above the clumsy-gift and summon-2 rows.
constexpr SceneRef kS3Plays[] = { Root(u"Scr6551Summon1") };

constexpr Cond kS4If[] = { ValueFrom(3600) };
// The clumsy gift checks no earlier event, only a ValueFrom of 3600.
constexpr SceneRef kS4Plays[] = { Root(u"Scr6551ClumsyGift") };

constexpr Cond kS5If[] = { ValueFrom(4900) };
constexpr SceneRef kS5Plays[] = { Root(u"Scr6551Summon2") };

constexpr Cond kS6If[] = { VarIs(VarEventMushroomHunt, 1) };
// Summon 3 needs only the mushroom hunt recorded.
constexpr SceneRef kS6Plays[] = { Root(u"Scr6551Summon3") };

constexpr RuleBlock kSummon[] = {
    { .title = u"騎士33：茸狩り", .progressVar = VarEventMushroomHunt, .conditions = kS1If, .scenes = kS1Plays },
    { .title = u"騎士33：娘たちと遊ぶ", .progressVar = VarEventPlayWithTheGirls, .conditions = kS2If, .scenes = kS2Plays, .after = kS2Sets },
    { .title = u"騎士33：呼び出し１", .progressVar = VarEvent6551Summon1, .scenes = kS3Plays },
    { .title = u"騎士33：不器用な贈り物", .progressVar = VarEventClumsyGift, .conditions = kS4If, .scenes = kS4Plays },
    { .title = u"騎士33：呼び出し２", .progressVar = VarEvent6551Summon2, .conditions = kS5If, .scenes = kS5Plays },
    { .title = u"騎士33：呼び出し３", .progressVar = VarEvent6551Summon3, .conditions = kS6If, .scenes = kS6Plays },
};

// Contract accepted.
constexpr SceneRef kH1Plays[] = { Root(u"Scr65xxHire") };

// The hire runs kFirstHireBefore ahead of its scene.
constexpr RuleBlock kContract[] = {
    { .title = u"騎士33：雇用", .progressVar = VarEvent65xxHire, .before = kFirstHireBefore, .scenes = kH1Plays },
};

// Unlike knights 31 and 32, this knight passes a personStart section too.
constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .training = kTraining,
    .lobbying = kLobbying,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules33 = {
    .name = u"RunEventRules33",
    .kind = RuleKind::CallEnd,
    .owner = 33,
    .sections = kSections.Sections(),
    .closingTitle = u"騎士33イベント処理終了",
};

} // namespace

const RuleSet& Knight33Rules()
{
    // kRules33 has static storage, so the reference returned here stays valid.
    return kRules33;
}

} // namespace GTav::Knights21To33
