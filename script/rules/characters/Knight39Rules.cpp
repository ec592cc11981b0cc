// The call-end rules of knight 39 (オスカー): the masked lady and the
// ancient feud at his person start (his chapter counter V49), training pairs
// (the three pair scenes with knight 23 stepped by V55), lobbying side
// events, a find while exploring the capital, the summons, the first hire.
#include "script/event/EventFrame.h"
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

constexpr SceneRef kPairParts[] = {
    Root(u"Scr71xxPairWith39Part1"),
    Root(u"Scr71xxPairWith39Part2"),
    Root(u"Scr71xxPairWith39Part3"),
};

// The pair counter picks the next part (its conditions hold it at 0 to 2)
// and then records the part played.
void FirePairPart(CGTavScr& s, const CallServices& services)
{
    int part = ReadVar(s.Drama, VarPair23And39) + 1;
    if (part < 1 || part > 3)
        return;
    ShowAreaCaption(s);
    PlayScene(s, kPairParts[part - 1], services);
    WriteVar(s.Drama, VarPair23And39, part);
}

// clang-format off

// Person start, by the area where it takes place.
constexpr Cond kP1If[] = { AreaIs(1), VarIs(VarEventMaskedLady1, 1) };
constexpr Cond kP2If[] = { AreaIs(1), VarIs(VarDetermination39, 1) };
constexpr Cond kP3If[] = { AreaIs(8), VarIs(VarEventMonologue, 1), Alive(3), ValueFrom(4900) };
constexpr Cond kP4If[] = { AreaIs(8) };
constexpr Cond kP5If[] = { AreaIsNot(1), AreaIsNot(8), VarIs(VarEventAncientFeud1, 1), ValueFrom(6400) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr71xxAncientFeud1") };
constexpr SceneRef kP2Plays[] = { Root(u"Scr7130AncientFeud3") };
constexpr SceneRef kP3Plays[] = { Root(u"Scr71xxMaskedLady1") };
constexpr SceneRef kP4Plays[] = { Root(u"Scr71xxMonologue") };
constexpr SceneRef kP5Plays[] = { Root(u"Scr71xxMaskedLady3") };
constexpr Effect kP1Then[] = { SetVar(VarProgress39, 3) };
constexpr Effect kP3Then[] = { SetVar(VarProgress39, 2) };
constexpr Effect kP4Then[] = { SetVar(VarProgress39, 1) };
constexpr Effect kP5Then[] = { SetVar(VarProgress39, 4) };
constexpr RuleBlock kPersonStart[] = {
    { .title = u"古き確執１", .progressVar = VarEventAncientFeud1, .conditions = kP1If, .scenes = kP1Plays, .after = kP1Then },
    { .title = u"古き確執３", .progressVar = VarEventAncientFeud3, .conditions = kP2If, .scenes = kP2Plays },
    { .title = u"仮面の貴婦人１", .progressVar = VarEventMaskedLady1, .conditions = kP3If, .scenes = kP3Plays, .after = kP3Then },
    { .title = u"オスカーの独白", .progressVar = VarEventMonologue, .conditions = kP4If, .scenes = kP4Plays, .after = kP4Then },
    { .title = u"仮面の貴婦人３", .progressVar = VarEventMaskedLady3, .conditions = kP5If, .scenes = kP5Plays, .after = kP5Then },
};

// Training (Target = the partner).
constexpr Cond kT1If[] = { TargetIs(38) };
constexpr Cond kT2If[] = { TargetIs(34), VarIs(VarEventImpostorAndCoward2, 1) };
constexpr Cond kT3If[] = { TargetIs(34), VarIs(VarEventImpostorAndCoward1, 1) };
constexpr Cond kT4If[] = { TargetIs(34) };
constexpr Cond kT5If[] = { TargetIs(23), Within(Var(VarPair23And39), 0, 2) };
constexpr SceneRef kT1Plays[] = { Root(u"Scr70xxTrainingWith39") };
constexpr SceneRef kT2Plays[] = { Root(u"Scr66xxImpostorAndCoward3") };
constexpr SceneRef kT3Plays[] = { Root(u"Scr66xxImpostorAndCoward2") };
constexpr SceneRef kT4Plays[] = { Root(u"Scr66xxImpostorAndCoward1") };
constexpr RuleBlock kTraining[] = {
    { .title = u"セドリックとの特訓", .progressVar = VarEventTrainingWith39, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"偽者と臆病者３", .progressVar = VarPair34And39Part3, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"偽者と臆病者２", .progressVar = VarEventImpostorAndCoward2, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"偽者と臆病者１", .progressVar = VarEventImpostorAndCoward1, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"ロランとオスカー", .conditions = kT5If, .scenes = kPairParts, .fire = &FirePairPart },
};

// Lobbying (only for the princess's knight).
constexpr Cond kL1If[] = { AreaIs(5) };
constexpr Cond kL2If[] = { VarIs(VarEventBoyAndSpiritMeet, 1), StandsInCallArea(25), Alive(25),
                           Is(ComputedOn(&StoryGateOpen, VarStoryActive25, 8), Test::Eq, 1) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventUnknownHeights") };
constexpr SceneRef kL2Plays[] = { Root(u"SideEventWhoIsThisGuy") };
constexpr RuleBlock kLobbying[] = {
    { .title = u"未知の高み", .progressVar = VarEventUnknownHeights, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"こいつは誰だ", .progressVar = VarEventWhoIsThisGuy, .conditions = kL2If, .scenes = kL2Plays },
};

// Exploration of the capital from turn 28: a find, with nothing shown.
constexpr Cond kX1If[] = { VarIs(VarEventAncientFeud3, 1) };
constexpr RuleBlock kExploration[] = {
    { .title = u"王都の手掛かり", .progressVar = VarResolve39Ready, .conditions = kX1If, .caption = false },
};

// Summons. Two rows judge the affinity before anything else.
constexpr Cond kS1If[] = { VarIs(VarEventMaskedLady3, 1), ValueFrom(8100) };
constexpr Cond kS2If[] = { ValueFrom(6400), VarIs(VarEventMaskedLady1, 1), VarIs(VarEventAncientFeud3, 0) };
constexpr Cond kS4If[] = { ValueFrom(3600), VarIs(VarDetermination39, 0) };
constexpr SceneRef kS2Plays[] = { Root(u"Scr7151Summon3") };
constexpr SceneRef kS3Plays[] = { Root(u"Scr7151Summon1") };
constexpr SceneRef kS4Plays[] = { Root(u"Scr7151Summon2") };
constexpr RuleBlock kSummon[] = {
    { .title = u"仮面の下", .progressVar = VarDetermination39Ready, .conditions = kS1If, .caption = false },
    { .title = u"オスカー呼び出し３", .progressVar = VarEvent7151Summon3, .conditions = kS2If, .scenes = kS2Plays,
      .body = &FirstConditionBeforeProgress },
    { .title = u"オスカー呼び出し１", .progressVar = VarEvent7151Summon1, .scenes = kS3Plays },
    { .title = u"オスカー呼び出し２", .progressVar = VarEvent7151Summon2, .conditions = kS4If, .scenes = kS4Plays,
      .body = &FirstConditionBeforeProgress },
};

// Contract accepted: the first hire, shown in the princess's seat.
constexpr Effect kInSeat[] = { SetArea(1) };
constexpr SceneRef kH1Plays[] = { Root(u"Scr71xxFirstHire") };
constexpr RuleBlock kContract[] = {
    { .title = u"オスカー初雇用", .progressVar = VarEvent71xxFirstHire, .before = kInSeat, .scenes = kH1Plays },
};

constexpr Cond kInCapitalLate[] = { AreaIs(1), TurnFrom(28) };

constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .training = kTraining,
    .lobbying = kLobbying,
    .exploringWhen = kInCapitalLate,
    .exploration = kExploration,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules39",
    .owner = 39,
    .sections = kSections.Sections(),
    .closingTitle = u"オスカー個別イベント終了",
};

} // namespace

const RuleSet& Knight39Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
