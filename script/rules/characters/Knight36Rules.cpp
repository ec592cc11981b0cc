// The call-end rules of knight 36 (ギヨーム): training with many partners
// (with knight 22 every time), lobbying side events, the summon story with
// the maid's challenge, the first hire. No person-start rows.
#include "script/event/EventFrame.h"
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// Both scenes are defined once because the fury row lists them in its scenes while
// FireFuryThenMaid plays them itself, so one reference here serves both.
constexpr SceneRef kFury = Root(u"Scr6851UnapproachableFury");
constexpr SceneRef kVersusMaid = Root(u"Scr68xxVersusMaid");

// The fury scene counts as the event and is recorded before the maid's
// challenge follows it in the same call.
void FireFuryThenMaid(CGTavScr& s, const CallServices& services)
{
    ShowAreaCaption(s);
    PlayScene(s, kFury, services);
    // The call is marked as fired after the fury scene and before the maid scene, so the result
    // already stands while the second scene plays.
    s.EventResult = kEventFired;
    // The fury row has setsProgress false, so this write between the two scenes is its only
    // record; without it the row would keep matching at later summons that meet kS2If.
    WriteVar(s.Drama, VarEventUnapproachableFury, 1);
    // The maid's challenge plays in the same call; the row's after effect then sets
    // VarEventVersusMaid once this function returns.
    PlayScene(s, kVersusMaid, services);
}

// clang-format off

// Training (Target = the partner).
constexpr Cond kT1If[] = { TargetIs(21) };
constexpr Cond kT2If[] = { TargetIs(22) };
// Training with 23 also needs 36's prowess to be at least 23's: 50 against 48 passes, equal values
// pass, and 48 against 50 does not.
constexpr Cond kT3If[] = { TargetIs(23), Is(UnitValue(36, kUnitProwess), Test::Ge, UnitValue(23, kUnitProwess)) };
constexpr Cond kT4If[] = { TargetIs(25), VarIs(VarEventTrainingWith25Part1, 1) };
constexpr Cond kT5If[] = { TargetIs(25), VarIs(VarEventTrainingWith25Part1, 1) };
constexpr Cond kT6If[] = { TargetIs(25) };
constexpr Cond kT7If[] = { TargetIs(26) };
constexpr Cond kT8If[] = { TargetIs(31) };
constexpr Cond kT9If[] = { TargetIs(33) };
// Training with 30 waits until VarEyewitness5 is 1; before that, a training with 30 matches no row
// here.
constexpr Cond kT10If[] = { TargetIs(30), VarIs(VarEyewitness5, 1) };
constexpr Cond kT11If[] = { TargetIs(38) };
constexpr SceneRef kT1Plays[] = { Root(u"Scr68xxTrainingWith21") };
constexpr SceneRef kT2Plays[] = { Root(u"Scr68xxTrainingWith22") };
constexpr SceneRef kT3Plays[] = { Root(u"Scr68xxTrainingWith23") };
constexpr SceneRef kT4Plays[] = { Root(u"Scr68xxTrainingWith25Part3") };
constexpr SceneRef kT5Plays[] = { Root(u"Scr68xxTrainingWith25Part2") };
constexpr SceneRef kT6Plays[] = { Root(u"Scr68xxTrainingWith25Part1") };
constexpr SceneRef kT7Plays[] = { Root(u"Scr68xxTrainingWith26") };
constexpr SceneRef kT8Plays[] = { Root(u"Scr68xxTrainingWith31") };
constexpr SceneRef kT9Plays[] = { Root(u"Scr68xxTrainingWith33") };
constexpr SceneRef kT10Plays[] = { Root(u"Scr68xxTrainingWith30") };
constexpr SceneRef kT11Plays[] = { Root(u"Scr68xxTrainingWith38") };
// Rows are picked by the partner id in Target; only the row with 22 turns off recording, so it
// stays open while the others close once recorded.
constexpr RuleBlock kTraining[] = {
    { .title = u"ユーグとの特訓", .progressVar = VarEvent68xxTrainingWith21, .conditions = kT1If, .scenes = kT1Plays },
    // Records nothing: it plays at every training with knight 22, as knight
    // 22's own rule of the pair does.
    { .title = u"シモンとの特訓", .progressVar = VarEvent68xxTrainingWith22, .setsProgress = false, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"ロランとの特訓", .progressVar = VarEventTrainingWith23, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"リシャールとの特訓３", .progressVar = VarPair36And25Part3, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"リシャールとの特訓２", .progressVar = VarEventTrainingWith25Part2, .conditions = kT5If, .scenes = kT5Plays },
    { .title = u"リシャールとの特訓１", .progressVar = VarEventTrainingWith25Part1, .conditions = kT6If, .scenes = kT6Plays },
    { .title = u"ノエルとの特訓", .progressVar = VarEvent68xxTrainingWith26, .conditions = kT7If, .scenes = kT7Plays },
    { .title = u"レオンとの特訓", .progressVar = VarEventTrainingWith31, .conditions = kT8If, .scenes = kT8Plays },
    { .title = u"コランとの特訓", .progressVar = VarEvent68xxTrainingWith33, .conditions = kT9If, .scenes = kT9Plays },
    { .title = u"ジュリアンとの特訓", .progressVar = VarEventTrainingWith30, .conditions = kT10If, .scenes = kT10Plays },
    { .title = u"セドリックとの特訓", .progressVar = VarEventTrainingWith38, .conditions = kT11If, .scenes = kT11Plays },
};

// Lobbying (only for the princess's knight).
constexpr Cond kL1If[] = { AreaIs(8), VarIs(VarEventImpossibleRequest, 1) };
constexpr SceneRef kL1Plays[] = { Root(u"Scr24xxLobbyingFor36") };
// The nothing-amiss row has no conditions, so a lobbying call reaches it whenever the area-8 row
// above does not apply.
constexpr SceneRef kL2Plays[] = { Root(u"SideEventNothingAmiss") };
constexpr RuleBlock kLobbying[] = {
    { .title = u"ギヨームの工作", .progressVar = VarEventLobbyingFor36, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"異状なし", .progressVar = VarEventNothingAmiss, .scenes = kL2Plays },
};

// Summons by the affinity toward the princess.
constexpr Cond kS1If[] = { ValueFrom(8100) };
// Fury needs the second summon chapter recorded and an affinity of 6400 or more: at 7000 it fires,
// at 6000 it is passed over.
constexpr Cond kS2If[] = { VarIs(VarEvent6851Summon2, 1), ValueFrom(6400) };
// Summon 2 needs summon 1 recorded and 3600 or more, so the chain starts with summon 1 at 1600 or
// more.
constexpr Cond kS3If[] = { VarIs(VarEvent68xxSummon1, 1), ValueFrom(3600) };
constexpr Cond kS4If[] = { ValueFrom(1600) };
constexpr SceneRef kS1Plays[] = { Root(u"Scr6851Summon4") };
constexpr SceneRef kS2Plays[] = { kFury, kVersusMaid };
constexpr SceneRef kS3Plays[] = { Root(u"Scr6851Summon2") };
constexpr SceneRef kS4Plays[] = { Root(u"Scr68xxSummon1") };
constexpr Effect kS2Then[] = { SetVar(VarEventVersusMaid, 1) };
// At affinity 8200 the summon-4 row matches even with no earlier summon played, since kS1If checks
// affinity alone; at 2000 only summon 1 can match.
constexpr RuleBlock kSummon[] = {
    { .title = u"ギヨーム呼び出し４", .progressVar = VarEvent6851Summon4, .conditions = kS1If, .scenes = kS1Plays },
    { .title = u"近寄りがたい怒り", .progressVar = VarEventUnapproachableFury, .setsProgress = false, .conditions = kS2If,
      .scenes = kS2Plays, .fire = &FireFuryThenMaid, .after = kS2Then },
    { .title = u"ギヨーム呼び出し２", .progressVar = VarEvent6851Summon2, .conditions = kS3If, .scenes = kS3Plays },
    { .title = u"ギヨーム呼び出し１", .progressVar = VarEvent68xxSummon1, .conditions = kS4If, .scenes = kS4Plays },
};

// Contract accepted: the first hire, shown in the princess's seat.
constexpr Effect kInSeat[] = { SetArea(1) };
constexpr SceneRef kH1Plays[] = { Root(u"Scr6852FirstHire") };
// kInSeat runs before the scene, so area 1 is already set when the first hire is shown.
constexpr RuleBlock kContract[] = {
    { .title = u"ギヨーム初雇用", .progressVar = VarEvent6852FirstHire, .before = kInSeat, .scenes = kH1Plays },
};

constexpr CallEndSections kSections = SectionsByCallKind({
    .training = kTraining,
    .lobbying = kLobbying,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules36",
    .owner = 36,
    .sections = kSections.Sections(),
    .closingTitle = u"ギヨーム個別イベント終了",
};

} // namespace

// Returns the file-scope constant, which has static storage, so the reference stays valid for the
// whole run.
const RuleSet& Knight36Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
