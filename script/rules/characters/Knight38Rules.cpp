// The call-end rules of knight 38 (セドリック): the knight-king's sword and
// the stirring at his person start, training pairs, lobbying side events (the
// sun empire chain by turn), a find while exploring area 3, the summon scenes
// by affinity band, the first hire.
#include "script/event/EventFrame.h"
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// The summon scenes by the band of the affinity toward the princess; each
// band's scene plays once.
struct SummonBand
{
    std::int32_t least;
    VarId progressVar;
    SceneRef scene;
};

constexpr SummonBand kBands[] = {
    { 6400, VarEventSummon38Third, Root(u"Scr7051Summon3") },
    { 3600, VarEventSummon38Second, Root(u"Scr7051Summon2") },
    { 1600, VarEventSummon38First, Root(u"Scr7051Summon1") },
};

// Only the band's own scene is looked at: when it has played, none of the
// others stands in for it.
int SummonByBand(CGTavScr& s, const RuleBlock&, const CallServices& services)
{
    s.EventTrace[0] = s.SubjectValue;
    for (const SummonBand& band : kBands)
    {
        if (s.SubjectValue < band.least)
            continue;
        s.EventProgress = ReadVar(s, band.progressVar);
        if (s.EventProgress != 0)
            return 0;
        ShowAreaCaption(s);
        PlayScene(s, band.scene, services);
        s.EventResult = kEventFired;
        WriteVar(s, band.progressVar, 1);
        return 1;
    }
    return 0;
}

// clang-format off

// Person start.
constexpr Cond kP1If[] = { VarIs(VarStrangersFall, 1), VarIs(VarMonsterRaid, 3) };
constexpr Cond kP2If[] = { VarIs(VarBlackNobleRevival, 1) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr70xxKnightKingsSword") };
constexpr SceneRef kP2Plays[] = { Root(u"Scr70xxStirring") };
constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士王の剣", .progressVar = VarEventKnightKingsSword, .conditions = kP1If, .scenes = kP1Plays },
    { .title = u"胸騒ぎ", .progressVar = VarQuickening, .conditions = kP2If, .scenes = kP2Plays },
};

// Training (Target = the partner).
constexpr Cond kT1If[] = { TargetIs(21) };
constexpr Cond kT2If[] = { TargetIs(29) };
constexpr Cond kT3If[] = { TargetIs(32) };
constexpr Cond kT4If[] = { TargetIs(39) };
constexpr Cond kT5If[] = { TargetIs(36) };
constexpr SceneRef kT1Plays[] = { Root(u"Scr70xxTrainingWith21") };
constexpr SceneRef kT2Plays[] = { Root(u"Scr70xxTrainingWith29") };
constexpr SceneRef kT3Plays[] = { Root(u"Scr70xxTrainingWith32") };
constexpr SceneRef kT4Plays[] = { Root(u"Scr70xxTrainingWith39") };
constexpr SceneRef kT5Plays[] = { Root(u"Scr68xxTrainingWith38") };
constexpr RuleBlock kTraining[] = {
    { .title = u"ユーグとの特訓", .progressVar = VarEvent70xxTrainingWith21, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"ダミアンとの特訓", .progressVar = VarEventTrainingWith29, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"ブノワとの特訓", .progressVar = VarEventTrainingWith32, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"オスカーとの特訓", .progressVar = VarEventTrainingWith39, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"ギヨームとの特訓", .progressVar = VarEventTrainingWith38, .conditions = kT5If, .scenes = kT5Plays },
};

// Lobbying (only for the princess's knight).
constexpr Cond kL1If[] = { AreaIs(3) };
constexpr Cond kL2If[] = { AreaIs(4), VarIs(VarEventFirstBattle2, 1) };
constexpr Cond kL3If[] = { AreaIs(4), VarIs(VarEventFirstBattle1, 1) };
constexpr Cond kL4If[] = { AreaIs(4) };
constexpr Cond kL5If[] = { AreaIs(10), TurnFrom(32), VarIs(VarEventGreatVoyage, 1) };
constexpr Cond kL6If[] = { AreaIs(10), TurnTo(15) };
constexpr Cond kL7If[] = { AreaIs(10), TurnWithin(16, 31), VarIs(VarEventReconquest, 1) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventChaoticCityV4") };
constexpr SceneRef kL2Plays[] = { Root(u"SideEventFirstBattle3") };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventFirstBattle2") };
constexpr SceneRef kL4Plays[] = { Root(u"SideEventFirstBattle1") };
constexpr SceneRef kL5Plays[] = { Root(u"SideEventEmpireOfTheSun") };
constexpr SceneRef kL6Plays[] = { Root(u"SideEventReconquest") };
constexpr SceneRef kL7Plays[] = { Root(u"SideEventGreatVoyage") };
constexpr RuleBlock kLobbying[] = {
    { .title = u"混沌の都（四）", .progressVar = VarEventChaoticCityV4, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"初陣３", .progressVar = VarEventFirstBattle3, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"初陣２", .progressVar = VarEventFirstBattle2, .conditions = kL3If, .scenes = kL3Plays },
    { .title = u"初陣１", .progressVar = VarEventFirstBattle1, .conditions = kL4If, .scenes = kL4Plays },
    { .title = u"日の沈まぬ帝国", .progressVar = VarEventEmpireOfTheSun, .conditions = kL5If, .scenes = kL5Plays },
    { .title = u"失地回復", .progressVar = VarEventReconquest, .conditions = kL6If, .scenes = kL6Plays },
    { .title = u"大航海", .progressVar = VarEventGreatVoyage, .conditions = kL7If, .scenes = kL7Plays },
};

// Exploration: a find in area 3, with nothing shown.
constexpr Cond kX1If[] = { VarIs(VarStrangersFall, 1), AreaIs(3) };
constexpr RuleBlock kExploration[] = {
    { .title = u"黒曜城の手掛かり", .progressVar = VarSubjugationOrderReady, .conditions = kX1If, .caption = false },
};

// Summons. The mystic beauty needs his route open before anything else is
// looked at.
constexpr Cond kS1If[] = { VarIs(VarRoute38, 1), VarIs(VarEternalReed, 1), ValueFrom(3600) };
constexpr Cond kS2If[] = { VarIs(VarBlackNobleJoins, 0), ValueFrom(3600) };
constexpr SceneRef kS1Plays[] = { Root(u"Scr7051MysticBeauty") };
constexpr SceneRef kS2Plays[] = { Root(u"Scr7051InTheSunlight") };
constexpr SceneRef kS3Plays[] = { kBands[0].scene, kBands[1].scene, kBands[2].scene };
constexpr RuleBlock kSummon[] = {
    { .title = u"神秘の美女", .progressVar = VarMysteriousOne, .conditions = kS1If, .scenes = kS1Plays,
      .body = &FirstConditionBeforeProgress },
    { .title = u"陽だまりの中で", .progressVar = VarUnderTheSun, .conditions = kS2If, .scenes = kS2Plays },
    { .title = u"セドリック呼び出し", .scenes = kS3Plays, .body = &SummonByBand },
};

// Contract accepted: the first hire, shown in the princess's seat.
constexpr Effect kInSeat[] = { SetArea(1) };
constexpr SceneRef kH1Plays[] = { Root(u"Scr7010FirstHire") };
constexpr RuleBlock kContract[] = {
    { .title = u"セドリック初雇用", .progressVar = VarEvent7010FirstHire, .before = kInSeat, .scenes = kH1Plays },
};

constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .training = kTraining,
    .lobbying = kLobbying,
    .exploration = kExploration,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules38",
    .owner = 38,
    .sections = kSections.Sections(),
    .closingTitle = u"セドリック個別イベント終了",
};

} // namespace

const RuleSet& Knight38Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
