// The call-end rules of knight 40 (ミシェル): training pairs with knights 37
// and 35, lobbying side events, the end of his main story and the summons.
// No person-start and no contract rows: his hire plays the ordinary contract
// scene.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// clang-format off

// Training (Target = the partner).
constexpr Cond kT1If[] = { TargetIs(37), VarIs(VarEventTrainingWith37Part2, 1) };
// These three rows match knight 37's pair with 40, with the same variables and scenes, so the
// chain advances from either knight's rules; part 1 plays first, since the two rows above wait for
// it.
constexpr Cond kT2If[] = { TargetIs(37), VarIs(VarEventTrainingWith37Part1, 1) };
constexpr Cond kT3If[] = { TargetIs(37) };
// The pair with 35 is stepped by VarEventTrainingWith40Part1 and Part2, which are separate from
// knight 37's variables for his pair with 35.
constexpr Cond kT4If[] = { TargetIs(35), VarIs(VarEventTrainingWith40Part1, 1) };
constexpr Cond kT5If[] = { TargetIs(35) };
constexpr SceneRef kT1Plays[] = { Root(u"Scr72xxTrainingWith37Part3") };
constexpr SceneRef kT2Plays[] = { Root(u"Scr72xxTrainingWith37Part2") };
constexpr SceneRef kT3Plays[] = { Root(u"Scr72xxTrainingWith37Part1") };
constexpr SceneRef kT4Plays[] = { Root(u"Scr67xxTrainingWith40Part2") };
constexpr SceneRef kT5Plays[] = { Root(u"Scr67xxTrainingWith40Part1") };
constexpr RuleBlock kTraining[] = {
    { .title = u"バスチアンとの特訓３", .progressVar = VarEventTrainingWith37Part3, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"バスチアンとの特訓２", .progressVar = VarEventTrainingWith37Part2, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"バスチアンとの特訓１", .progressVar = VarEventTrainingWith37Part1, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"テオとの特訓２", .progressVar = VarEventTrainingWith40Part2, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"テオとの特訓１", .progressVar = VarEventTrainingWith40Part1, .conditions = kT5If, .scenes = kT5Plays },
};

// Lobbying (only for the princess's knight).
constexpr Cond kL1If[] = { AreaIs(12) };
// The first two lobbying rows need only their area, 12 or 11, and no earlier event.
constexpr Cond kL2If[] = { AreaIs(11) };
// Knights' strength needs VarEventTroubledOx at 1 and all three checks on knight 27 to hold in the
// same call.
constexpr Cond kL3If[] = { VarIs(VarEventTroubledOx, 1), StandsInCallArea(27), HasCommand(27), Serves(27) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventHorseOrigin40") };
constexpr SceneRef kL2Plays[] = { Root(u"SideEventWhySuchACustom") };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventKnightsStrength") };
constexpr RuleBlock kLobbying[] = {
    { .title = u"名馬の由来（ミシェル）", .progressVar = VarEventHorseOrigin40, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"なぜそんな風習が", .progressVar = VarEventWhySuchACustom, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士の強さ", .progressVar = VarEventKnightsStrength, .conditions = kL3If, .scenes = kL3Plays },
};

// Summons. The last chapter reaches the ending lead-in without making the
// ending selectable here.
constexpr Cond kS1If[] = { VarIs(VarEvent72xxMainStory5, 1) };
// Chapter 5 needs no affinity or earlier chapter here; it plays once the computed check on 180 and
// 181 gives 1.
constexpr Cond kS2If[] = { Is(Computed(&EitherVarIsOne, 180, 181), Test::Eq, 1) };
// Summon 2 needs affinity 8100 or more and summon 1 recorded; summon 1's row has no conditions, so
// the first summon that matches no other row plays it.
constexpr Cond kS3If[] = { ValueFrom(8100), VarIs(VarEvent72xxSummon1, 1) };
constexpr SceneRef kS1Plays[] = { Root(u"Scr72xxMainStory6") };
constexpr SceneRef kS2Plays[] = { Root(u"Scr72xxMainStory5") };
constexpr SceneRef kS3Plays[] = { Root(u"Scr72xxSummon2") };
constexpr SceneRef kS4Plays[] = { Root(u"Scr72xxSummon1") };
constexpr Effect kS1Then[] = { SetVar(VarRoute40, kRouteLeadIn) };
// Chapter 6 needs chapter 5 recorded and is listed first, so it is reached at the next summon
// before the summon rows.
constexpr RuleBlock kSummon[] = {
    { .title = u"ミシェル本編６", .progressVar = VarEvent72xxMainStory6, .conditions = kS1If, .scenes = kS1Plays, .after = kS1Then },
    { .title = u"ミシェル本編５", .progressVar = VarEvent72xxMainStory5, .conditions = kS2If, .scenes = kS2Plays },
    { .title = u"ミシェル呼び出し２", .progressVar = VarEvent72xxSummon2, .conditions = kS3If, .scenes = kS3Plays },
    { .title = u"ミシェル呼び出し１", .progressVar = VarEvent72xxSummon1, .scenes = kS4Plays },
};

constexpr CallEndSections kSections = SectionsByCallKind({
    .training = kTraining,
    .lobbying = kLobbying,
    .summon = kSummon,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules40",
    .owner = 40,
    .sections = kSections.Sections(),
    .closingTitle = u"ミシェル個別イベント終了",
};

} // namespace

// Returns the file-scope constant, which has static storage, so the reference stays valid for the
// whole run.
const RuleSet& Knight40Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
