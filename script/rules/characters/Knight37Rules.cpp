// The call-end rules of knight 37 (バスチアン): his main story (person
// start and summons, his dates once it is done), training pairs with knights
// 40, 35, 27, 24 and 31, lobbying side events, the hire.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// clang-format off

// Person start.
constexpr Cond kP1If[] = { VarIs(VarEvent69xxMainStory3, 1) };
// Person-start chapters 2 and 4 each wait for the summon chapter before them: summon chapter 1
// opens person start 2, summon chapter 3 opens person start 4, and summon chapter 5 needs chapter
// 4.
constexpr Cond kP2If[] = { VarIs(VarEvent69xxMainStory1, 1) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr69xxMainStory4") };
constexpr SceneRef kP2Plays[] = { Root(u"Scr69xxMainStory2") };
constexpr RuleBlock kPersonStart[] = {
    { .title = u"バスチアン本編４", .progressVar = VarEvent69xxMainStory4, .conditions = kP1If, .scenes = kP1Plays },
    { .title = u"バスチアン本編２", .progressVar = VarEvent69xxMainStory2, .conditions = kP2If, .scenes = kP2Plays },
};

// Training (Target = the partner).
constexpr Cond kT1If[] = { TargetIs(40), VarIs(VarEventTrainingWith37Part2, 1) };
// Training with 40 runs in three parts, each gated on the part before. On the first training parts
// 3 and 2 fail their gates and part 1 plays; next time part 2 plays, then part 3. Knight 40's
// rules use the same variables and scenes, so the chain advances whichever knight's rules run.
constexpr Cond kT2If[] = { TargetIs(40), VarIs(VarEventTrainingWith37Part1, 1) };
constexpr Cond kT3If[] = { TargetIs(40) };
// The pair with 35 has two parts in the same pattern; knight 40's pair with 35 is stepped by
// different variables.
constexpr Cond kT4If[] = { TargetIs(35), VarIs(VarEventTrainingWith35Part1, 1) };
constexpr Cond kT5If[] = { TargetIs(35) };
constexpr Cond kT6If[] = { TargetIs(27) };
constexpr Cond kT7If[] = { TargetIs(24) };
// The second delinquent scene needs the first one recorded; the row below plays the first with no
// other gate.
constexpr Cond kT8If[] = { TargetIs(31), VarIs(VarEventDelinquentAndFormer, 1) };
constexpr Cond kT9If[] = { TargetIs(31) };
constexpr SceneRef kT1Plays[] = { Root(u"Scr72xxTrainingWith37Part3") };
constexpr SceneRef kT2Plays[] = { Root(u"Scr72xxTrainingWith37Part2") };
constexpr SceneRef kT3Plays[] = { Root(u"Scr72xxTrainingWith37Part1") };
constexpr SceneRef kT4Plays[] = { Root(u"Scr69xxTrainingWith35Part2") };
constexpr SceneRef kT5Plays[] = { Root(u"Scr69xxTrainingWith35Part1") };
constexpr SceneRef kT6Plays[] = { Root(u"Scr4641TrainingWith37") };
constexpr SceneRef kT7Plays[] = { Root(u"Scr4341TrainingWith37") };
constexpr SceneRef kT8Plays[] = { Root(u"Scr63xxDelinquentAndFormer2") };
constexpr SceneRef kT9Plays[] = { Root(u"Scr63xxDelinquentAndFormer") };
constexpr RuleBlock kTraining[] = {
    { .title = u"ミシェルとの特訓３", .progressVar = VarEventTrainingWith37Part3, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"ミシェルとの特訓２", .progressVar = VarEventTrainingWith37Part2, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"ミシェルとの特訓１", .progressVar = VarEventTrainingWith37Part1, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"テオとの特訓２", .progressVar = VarEventTrainingWith35Part2, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"テオとの特訓１", .progressVar = VarEventTrainingWith35Part1, .conditions = kT5If, .scenes = kT5Plays },
    { .title = u"ティボーとの特訓", .progressVar = VarEvent4641TrainingWith37, .conditions = kT6If, .scenes = kT6Plays },
    { .title = u"マルセルとの特訓", .progressVar = VarEvent4341TrainingWith37, .conditions = kT7If, .scenes = kT7Plays },
    { .title = u"不良と元不良２", .progressVar = VarEventDelinquentAndFormer2, .conditions = kT8If, .scenes = kT8Plays },
    { .title = u"不良と元不良", .progressVar = VarEventDelinquentAndFormer, .conditions = kT9If, .scenes = kT9Plays },
};

// Lobbying (only for the princess's knight).
constexpr Cond kL1If[] = { AreaIs(10) };
// City prosperity 2 needs part 1 recorded and area 2's faction value other than 1; with faction 1
// this row is passed over.
constexpr Cond kL2If[] = { AreaIs(2), VarIs(VarEventCityProsperity1, 1), Is(AreaValue(2, kAreaFaction), Test::Ne, 1) };
// Area 2 alone is enough here, so this is where the prosperity chain starts.
constexpr Cond kL3If[] = { AreaIs(2) };
constexpr Cond kL4If[] = { AreaIs(6) };
constexpr Cond kL5If[] = { AreaIs(8), VarIs(VarEventImpossibleRequest, 1) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventHorseOrigin10") };
constexpr SceneRef kL2Plays[] = { Root(u"SideEventCityProsperity2") };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventCityProsperity1") };
constexpr SceneRef kL4Plays[] = { Root(u"Scr22xxPairWith37") };
constexpr SceneRef kL5Plays[] = { Root(u"Scr24xxLobbyingFor37") };
constexpr RuleBlock kLobbying[] = {
    { .title = u"名馬の由来（ロシュフォール）", .progressVar = VarEventHorseOrigin10, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"都市の繁栄２", .progressVar = VarEventCityProsperity2, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"都市の繁栄１", .progressVar = VarEventCityProsperity1, .conditions = kL3If, .scenes = kL3Plays },
    { .title = u"ヴィクトルとバスチアン", .progressVar = VarEventPairWith37, .conditions = kL4If, .scenes = kL4Plays },
    { .title = u"バスチアンの工作", .progressVar = VarEventLobbyingFor37, .conditions = kL5If, .scenes = kL5Plays },
};

// Summons. Once the fifth chapter has played every summon is a date; the
// first chapter is recorded only when the princess does not turn him away.
constexpr Cond kS1If[] = { VarIs(VarEvent6951MainStory5, 1) };
constexpr Cond kS2If[] = { VarIs(VarEvent69xxMainStory4, 1) };
constexpr Cond kS3If[] = { VarIs(VarEvent69xxMainStory2, 1) };
// Chapter 1 needs affinity 8000 or more; below that the summon falls through to the audience rows.
constexpr Cond kS4If[] = { ValueFrom(8000) };
constexpr Cond kS5If[] = { VarIs(VarEvent69xxAudience1, 1) };
// The date row has no progressVar, so nothing is recorded for it and it stays open at each later
// summon; its after effect sets VarEventDateWith37 instead.
constexpr SceneRef kS1Plays[] = { Root(u"Scr69xxDate") };
constexpr SceneRef kS2Plays[] = { Root(u"Scr6951MainStory5") };
constexpr SceneRef kS3Plays[] = { Root(u"Scr69xxMainStory3") };
constexpr SceneRef kS4Plays[] = { Root(u"Scr69xxMainStory1") };
constexpr SceneRef kS5Plays[] = { Root(u"Scr69xxAudience2") };
constexpr SceneRef kS6Plays[] = { Root(u"Scr69xxAudience1") };
constexpr Effect kS1Then[] = { SetVar(VarEventDateWith37, 1) };
// Reaching chapter 5 sets the route to the lead-in and also makes the ending selectable.
constexpr Effect kS2Then[] = { SetVar(VarRoute37, kRouteLeadIn), SetVar(VarEndingSelectable, 1) };
// Only choice 1 in chapter 3 records VarMainStory3SaidHates37; other choices leave it unchanged.
constexpr Effect kS3Then[] = { SetVar(VarMainStory3SaidHates37, 1).When(ChoiceIs(1)) };
// Both effects skip choice 1. Since the row's setsProgress is false, a choice-1 answer leaves
// chapter 1 unrecorded, so it can play again at a later summon with affinity 8000 or more, and
// person start 2 stays closed.
constexpr Effect kS4Then[] = { SetVar(VarEvent69xxMainStory1, 1).When(ChoiceIsNot(1)), SetVar(VarMainStory1Answered37, 1).When(ChoiceIsNot(1)) };
// With affinity 5000 and nothing recorded, chapter 1 fails on affinity and audience 2 needs
// audience 1, so audience 1 plays and is recorded; the next such summon plays audience 2.
constexpr RuleBlock kSummon[] = {
    { .title = u"バスチアンとの逢瀬", .conditions = kS1If, .scenes = kS1Plays, .after = kS1Then },
    { .title = u"バスチアン本編５", .progressVar = VarEvent6951MainStory5, .conditions = kS2If, .scenes = kS2Plays, .after = kS2Then },
    { .title = u"バスチアン本編３", .progressVar = VarEvent69xxMainStory3, .conditions = kS3If, .scenes = kS3Plays, .after = kS3Then },
    { .title = u"バスチアン本編１", .progressVar = VarEvent69xxMainStory1, .setsProgress = false, .conditions = kS4If,
      .scenes = kS4Plays, .after = kS4Then },
    { .title = u"バスチアン謁見２", .progressVar = VarEvent69xxAudience2, .conditions = kS5If, .scenes = kS5Plays },
    { .title = u"バスチアン謁見１", .progressVar = VarEvent69xxAudience1, .scenes = kS6Plays },
};

// Contract accepted: the hire, shown in the princess's seat.
constexpr Effect kInSeat[] = { SetArea(1) };
constexpr SceneRef kH1Plays[] = { Root(u"Scr69xxHire") };
// kInSeat sets area 1 before the hire scene plays.
constexpr RuleBlock kContract[] = {
    { .title = u"バスチアン雇用", .progressVar = VarEvent69xxHire, .before = kInSeat, .scenes = kH1Plays },
};

constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .training = kTraining,
    .lobbying = kLobbying,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules37",
    .owner = 37,
    .sections = kSections.Sections(),
    .closingTitle = u"バスチアン個別イベント終了",
};

} // namespace

// Returns the file-scope constant; it has static storage, so callers may keep the reference.
const RuleSet& Knight37Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
