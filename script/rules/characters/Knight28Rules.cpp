// Call-end rules of knight 28 (RunEventRules28): the wolf's story from the
// court ladies' gossip to the stranger and the cheering up, with his
// father's flute; the training pairs (with knight 22 through V124, V320 and
// V375, with knight 33 through V527, V566 and V580), the street struggle,
// the dates, and the first hire.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// clang-format off

// Person start.
constexpr Cond kP1If[] = { TurnFrom(26), VarIs(VarEventFathersFluteAndWolfGift, 1), ValueFrom(3600), VarIs(VarRoute28, kRouteOpen), Alive(3) };
// The stranger needs turn 26 or later, the wolf-gift scene seen, a value of 3600 or more, route 28
// still open and Alive(3). Because the flute closes the route on any choice but 0, only choice 0
// can lead here. This sets progress to 7.
constexpr SceneRef kP1Plays[] = { Root(u"Scr6020StrangerAppears") };
constexpr Effect kP1Sets[] = { SetVar(VarProgress28, 7) };

constexpr Cond kP2If[] = { AreaIs(1), VarIs(VarEventScornAndScars, 1), ValueFrom(2500) };
// The rabbit dance follows scorn and scars, in area 1, with a value of at least 2500, and sets
// progress to 4.
constexpr SceneRef kP2Plays[] = { Root(u"Scr6020RabbitDance") };
constexpr Effect kP2Sets[] = { SetVar(VarProgress28, 4) };

constexpr Cond kP3If[] = { VarIs(VarEvent6010FirstHire, 1), AreaIs(1) };
// The gossip needs the first hire and area 1. It sets progress to 2, which is what the
// scorn-and-scars summon waits for.
constexpr SceneRef kP3Plays[] = { Root(u"Scr60xxCourtLadiesGossip") };
constexpr Effect kP3Sets[] = { SetVar(VarProgress28, 2) };

constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士28：見知らぬ男", .progressVar = VarStrangerArrives, .conditions = kP1If, .scenes = kP1Plays, .after = kP1Sets },
    { .title = u"騎士28：兎の踊り", .progressVar = VarEventRabbitDance, .conditions = kP2If, .scenes = kP2Plays, .after = kP2Sets },
    { .title = u"騎士28：宮廷の噂話", .progressVar = VarEventCourtLadiesGossip, .conditions = kP3If, .scenes = kP3Plays, .after = kP3Sets },
};

// Training.
constexpr Cond kT1If[] = { TargetIs(22), VarIs(VarEventSauceOfBlood, 1) };
// The street-fighting style needs sauce of blood, and what it records is VarPair22And28.
constexpr SceneRef kT1Plays[] = { Root(u"Scr60xxStreetFightingStyle") };

constexpr Cond kT2If[] = { TargetIs(22), VarIs(VarEventTwoInDarkness, 1), VarIs(VarEventWeepingWoman, 1) };
// Sauce of blood needs both two-in-darkness and the weeping woman.
constexpr SceneRef kT2Plays[] = { Root(u"Scr60xxSauceOfBlood") };

constexpr Cond kT3If[] = { TargetIs(22) };
// This row has no condition beyond target 22, so two-in-darkness starts the chain with knight 22.
constexpr SceneRef kT3Plays[] = { Root(u"Scr60xxTwoInDarkness") };

constexpr Cond kT4If[] = { TargetIs(25) };
constexpr SceneRef kT4Plays[] = { Root(u"Scr60xxTrainingWith25") };

constexpr Cond kT5If[] = { TargetIs(26) };
constexpr SceneRef kT5Plays[] = { Root(u"Scr60xxTrainingWith26") };

constexpr Cond kT6If[] = { TargetIs(27) };
constexpr SceneRef kT6Plays[] = { Root(u"Scr4641TrainingWith28") };

// The wolf's warmth, with its second scene once he has been cheered up.
constexpr Cond kT7If[] = { TargetIs(33), VarIs(VarEventJetBlackKiller, 1), VarIs(VarEventMurderersEyes, 1) };
constexpr SceneRef kT7Plays[] = { Root(u"Scr60xxWolfWarmth"), Root(u"Scr60xxWolfWarmthV2") };
// The row turns setsProgress off, so this effect after scene 0 is what records VarPair28And33.
constexpr Effect kT7First[] = { SetVar(VarPair28And33, 1) };
constexpr Stage kT7Stages[] = { Show(0).Then(kT7First), Play(1).If(VarIs(VarEventCheerUp, 1)) };
// This passes the row, the services and the two stages to RunStaged and returns its result. The
// row reaches it through its body pointer.
int WolfWarmth(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kT7Stages);
}

constexpr Cond kT8If[] = { TargetIs(33), VarIs(VarStrangerArrives, 0), VarIs(VarEventHouseholdVacuum, 1) };
// Murderer's eyes needs the household vacuum and plays only while VarStrangerArrives is still 0.
constexpr SceneRef kT8Plays[] = { Root(u"Scr60xxMurderersEyes") };

constexpr Cond kT9If[] = { TargetIs(33) };
// This row has no condition beyond target 33, so the household vacuum starts the chain with knight
// 33.
constexpr SceneRef kT9Plays[] = { Root(u"Scr60xxHouseholdVacuum") };

constexpr RuleBlock kTraining[] = {
    { .title = u"騎士28：喧嘩殺法", .progressVar = VarPair22And28, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"騎士28：血のソース", .progressVar = VarEventSauceOfBlood, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士28：闇の中の二人", .progressVar = VarEventTwoInDarkness, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"騎士28：騎士25との訓練", .progressVar = VarEventTrainingWith25, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"騎士28：騎士26との訓練", .progressVar = VarEvent60xxTrainingWith26, .conditions = kT5If, .scenes = kT5Plays },
    { .title = u"騎士28：騎士27との訓練", .progressVar = VarEventTrainingWith28, .conditions = kT6If, .scenes = kT6Plays },
    { .title = u"騎士28：狼のぬくもり", .progressVar = VarPair28And33, .setsProgress = false, .conditions = kT7If,
      .scenes = kT7Plays, .body = &WolfWarmth },
    { .title = u"騎士28：人殺しの目", .progressVar = VarEventMurderersEyes, .conditions = kT8If, .scenes = kT8Plays },
    { .title = u"騎士28：空っぽの家", .progressVar = VarEventHouseholdVacuum, .conditions = kT9If, .scenes = kT9Plays },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { Is(UnitValue(28, kUnitStatus0 + 4), Test::Le, 899) };
// The street struggle plays only while unit 28's value at kUnitStatus0 + 4 is 899 or less.
constexpr SceneRef kL1Plays[] = { Root(u"SideEventStreetStruggle") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士28：路地の争い", .progressVar = VarEventStreetStruggle, .conditions = kL1If, .scenes = kL1Plays },
};

// Exploration in area 3: no scene, it readies the decisive battle at the
// castle and ends the call without the ordinary exploration scene.
constexpr Cond kX1If[] = { VarIs(VarEventCheerUp, 1), Alive(3), VarIsNot(VarRoute22, kRouteOpen) };

// This row has no scenes and sets caption to false.
constexpr RuleBlock kExploration[] = {
    { .title = u"騎士28：城での決戦の準備", .progressVar = VarCastleDecisiveBattleReady, .conditions = kX1If, .caption = false },
};

// Summons.
constexpr Cond kS1If[] = { VarIs(VarEventJetBlackKiller, 1), Alive(3) };
// Cheer up needs the jet-black killer and Alive(3). It sets progress to 10, leads into route 28
// and makes the ending selectable.
constexpr SceneRef kS1Plays[] = { Root(u"Scr6051CheerUp") };
constexpr Effect kS1Sets[] = { SetVar(VarProgress28, 10), LeadIn(VarRoute28), EndingSelectable() };

constexpr Cond kS2If[] = { VarIs(VarArrest28, 1), VarIs(VarState28, 1), Alive(3) };
constexpr SceneRef kS2Plays[] = { Root(u"Scr6051JetBlackKiller") };
// The jet-black killer sets progress to 9, which is also the threshold of the third date.
constexpr Effect kS2Sets[] = { SetVar(VarProgress28, 9) };

// The flute, then the caption again and the wolf's gift, whose choice
// decides the route.
constexpr Cond kS3If[] = { VarIs(VarEventRabbitDance, 1) };
constexpr SceneRef kS3Plays[] = { Root(u"Scr6051FathersFlute"), Root(u"Scr6051FathersFluteAndWolfGift") };
// The first stage sets the row's own VarEventFathersFlute, because setsProgress is off, and moves
// progress to 5. The second stage sets the wolf-gift flag that the stranger row requires.
constexpr Effect kS3First[] = { SetVar(VarEventFathersFlute, 1), SetVar(VarProgress28, 5) };
constexpr Effect kS3Second[] = { SetVar(VarEventFathersFluteAndWolfGift, 1) };
constexpr Stage kS3Stages[] = { Show(0).Then(kS3First), Show(1).Then(kS3Second) };
// Choice 0 moves progress to 6, and any other choice closes route 28.
constexpr Effect kS3Sets[] = { CloseRoute(VarRoute28).When(ChoiceIsNot(0)), SetVar(VarProgress28, 6).When(ChoiceIs(0)) };
int FathersFlute(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    // This passes the row, the services and the flute's two stages to RunStaged and returns its
    // result.
    return RunStaged(s, b, sv, kS3Stages);
}

constexpr Cond kS4If[] = { VarIs(VarEventCourtLadiesGossip, 1) };
constexpr SceneRef kS4Plays[] = { Root(u"Scr6051ScornAndScars") };
// Scorn and scars sets progress to 3 and closes route 28 on choice 1.
constexpr Effect kS4Sets[] = { SetVar(VarProgress28, 3), CloseRoute(VarRoute28).When(ChoiceIs(1)) };

constexpr Cond kS5If[] = { VarIs(VarEvent6051Date3, 1), ValueFrom(4900) };
// Date 4 needs date 3 and a value of at least 4900.
constexpr SceneRef kS5Plays[] = { Root(u"Scr6051Date4") };

constexpr Cond kS6If[] = { VarIs(VarEvent6051Date2, 1), VarFrom(VarProgress28, 9) };
// Date 3 needs progress of 9 or more, which the jet-black killer sets.
constexpr SceneRef kS6Plays[] = { Root(u"Scr6051Date3") };

constexpr Cond kS7If[] = { VarIs(VarEvent6051Date1, 1), VarFrom(VarProgress28, 3) };
// Date 2 needs progress of 3 or more, which scorn and scars sets.
constexpr SceneRef kS7Plays[] = { Root(u"Scr6051Date2") };

// Date 1 has no condition.
constexpr SceneRef kS8Plays[] = { Root(u"Scr6051Date1") };

constexpr RuleBlock kSummon[] = {
    { .title = u"騎士28：元気を出して", .progressVar = VarEventCheerUp, .conditions = kS1If, .scenes = kS1Plays, .after = kS1Sets },
    { .title = u"騎士28：漆黒の殺し屋", .progressVar = VarEventJetBlackKiller, .conditions = kS2If, .scenes = kS2Plays, .after = kS2Sets },
    { .title = u"騎士28：父の笛", .progressVar = VarEventFathersFlute, .setsProgress = false, .conditions = kS3If, .scenes = kS3Plays,
      .after = kS3Sets, .body = &FathersFlute },
    { .title = u"騎士28：蔑みと傷痕", .progressVar = VarEventScornAndScars, .conditions = kS4If, .scenes = kS4Plays, .after = kS4Sets },
    { .title = u"騎士28：逢瀬４", .progressVar = VarEvent6051Date4, .conditions = kS5If, .scenes = kS5Plays },
    { .title = u"騎士28：逢瀬３", .progressVar = VarEvent6051Date3, .conditions = kS6If, .scenes = kS6Plays },
    { .title = u"騎士28：逢瀬２", .progressVar = VarEvent6051Date2, .conditions = kS7If, .scenes = kS7Plays },
    { .title = u"騎士28：逢瀬１", .progressVar = VarEvent6051Date1, .scenes = kS8Plays },
};

// Contract accepted.
constexpr SceneRef kH1Plays[] = { Root(u"Scr6010FirstHire") };
// The first hire sets progress 28 to 1, and its progress variable is what the gossip row requires.
constexpr Effect kH1Sets[] = { SetVar(VarProgress28, 1) };

constexpr RuleBlock kContract[] = {
    { .title = u"騎士28：初めての雇用", .progressVar = VarEvent6010FirstHire, .before = kFirstHireBefore, .scenes = kH1Plays, .after = kH1Sets },
};

// Exploration rows are considered only in area 3.
constexpr Cond kInArea3[] = { AreaIs(3) };

constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .training = kTraining,
    .lobbying = kLobbying,
    .exploringWhen = kInArea3,
    .exploration = kExploration,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules28 = {
    .name = u"RunEventRules28",
    .kind = RuleKind::CallEnd,
    .owner = 28,
    .sections = kSections.Sections(),
    .closingTitle = u"騎士28イベント処理終了",
};

} // namespace

const RuleSet& Knight28Rules()
{
    // This returns the static object, so the reference stays valid for the whole program.
    return kRules28;
}

} // namespace GTav::Knights21To33
