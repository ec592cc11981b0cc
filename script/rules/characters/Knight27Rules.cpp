// Call-end rules of knight 27 (RunEventRules27): the search for the lost
// prince, area by area, whose finds add up in the search counter V58 and open the
// after-search scenes and the date; the training pairs (the one with
// knight 24 shared through V655, those with knight 23 through V450 and
// V451), lobbying side events, the summons by the band of his affinity,
// and the first hire.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// clang-format off

// Person start.
constexpr Cond kP1If[] = { AreaIs(12) };
// The only condition is area 12. This row's progress variable, VarEventPrinceSearchUnknown, is
// what the secret-book exploration row in area 12 waits for.
constexpr SceneRef kP1Plays[] = { Root(u"Scr4642PrinceSearchUnknown") };

// With unit 13: the second part, then the third, until the secret book.
constexpr Cond kP2aIf[] = { VarIs(VarEventTroubledOx, 1), AreaIs(13), VarIs(VarSearchWith13SecondPart, 0) };
// This row needs VarSearchWith13SecondPart at 0, and its own effect sets that flag to 1, so it can
// match only until it has played once.
constexpr SceneRef kP2aPlays[] = { Root(u"Scr4642SearchWith13Part2") };
constexpr Effect kP2aSets[] = { SetVar(VarSearchWith13SecondPart, 1) };

// Both area-13 rows turn setsProgress off, so they are keyed on their two flags instead. This one
// needs the second-part flag already nonzero and the third-part flag still 0. In area 13 the
// second part therefore plays on one call and the third on a later one, and once both flags are 1
// neither row matches.
constexpr Cond kP2bIf[] = { VarIs(VarEventTroubledOx, 1), AreaIs(13), VarIsNot(VarSearchWith13SecondPart, 0), VarIs(VarSearchWith13ThirdPart, 0) };
constexpr SceneRef kP2bPlays[] = { Root(u"Scr4642SearchWith13Part3") };
constexpr Effect kP2bSets[] = { SetVar(VarSearchWith13ThirdPart, 1) };

constexpr Cond kP3If[] = { AreaIs(9) };
// This row's progress variable, VarEventSearchWith9Part1, is what the exploration row for the
// second search in area 9 requires.
constexpr SceneRef kP3Plays[] = { Root(u"Scr4642SearchWith9Part1") };

constexpr Cond kP4If[] = { AreaIs(2) };
constexpr SceneRef kP4Plays[] = { Root(u"Scr4642PrinceSearchChancellor1") };
// This adds one point to the search counter. With the chancellor's second scene (+6) the counter
// stands at 7, one short of the 8 the date needs.
constexpr Effect kP4Sets[] = { AddVar(VarSearchCount27, 1) };

// Rows two and three name VarEventSearchWith13Part2 but do not set it. The secret-book exploration
// row owns that variable, and the bishop row reads it.
constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士27：王子捜索・不明", .progressVar = VarEventPrinceSearchUnknown, .conditions = kP1If, .scenes = kP1Plays },
    { .title = u"騎士27：ユニット13と捜索２", .progressVar = VarEventSearchWith13Part2, .setsProgress = false, .conditions = kP2aIf,
      .scenes = kP2aPlays, .after = kP2aSets },
    { .title = u"騎士27：ユニット13と捜索３", .progressVar = VarEventSearchWith13Part2, .setsProgress = false, .conditions = kP2bIf,
      .scenes = kP2bPlays, .after = kP2bSets },
    { .title = u"騎士27：ユニット9と捜索１", .progressVar = VarEventSearchWith9Part1, .conditions = kP3If, .scenes = kP3Plays },
    { .title = u"騎士27：王子捜索・宰相１", .progressVar = VarEventPrinceSearchChancellor1, .conditions = kP4If, .scenes = kP4Plays,
      .after = kP4Sets },
};

// Training.
constexpr Cond kT1If[] = { TargetIs(24) };
// Both rows for knight 24 share VarEventBottomless. This one carries its own progressAt 1 and
// progressSet 2, while the next row uses the defaults, so the two stand at different values of
// that one variable.
constexpr SceneRef kT1Plays[] = { Root(u"Scr43xxBottomless") };

constexpr Cond kT2If[] = { TargetIs(24) };
constexpr SceneRef kT2Plays[] = { Root(u"Scr4341FlirtAndBull2") };

constexpr Cond kT3If[] = { TargetIs(32) };
constexpr SceneRef kT3Plays[] = { Root(u"Scr64xxTrainingWith27") };

constexpr Cond kT4If[] = { TargetIs(37) };
constexpr SceneRef kT4Plays[] = { Root(u"Scr4641TrainingWith37") };

constexpr Cond kT5If[] = { TargetIs(34) };
constexpr SceneRef kT5Plays[] = { Root(u"Scr4641TrainingWith34") };

constexpr Cond kT6If[] = { TargetIs(28) };
constexpr SceneRef kT6Plays[] = { Root(u"Scr4641TrainingWith28") };

// Part two needs part one seen and knight 27's prowess at 1600 or more. A prowess of 1599 keeps it
// back even with part one done.
constexpr Cond kT7If[] = { TargetIs(23), VarIs(VarEventTrainingWith23Part1, 1), Is(UnitValue(27, kUnitProwess), Test::Ge, 1600) };
constexpr SceneRef kT7Plays[] = { Root(u"Scr4641TrainingWith23Part2") };

// Part one opens only after the prince's disappearance summon has played.
constexpr Cond kT8If[] = { TargetIs(23), VarIs(VarEventPrinceDisappearance, 1) };
constexpr SceneRef kT8Plays[] = { Root(u"Scr4641TrainingWith23Part1") };

// This row has no condition beyond target 23, and it is listed after the two gated rows for the
// same target.
constexpr Cond kT9If[] = { TargetIs(23) };
constexpr SceneRef kT9Plays[] = { Root(u"Scr4241PairWith27") };

// Training with knight 22 stays possible only while both black-noble search scenes are still 0.
// Either one set to 1 shuts it.
constexpr Cond kT10If[] = { TargetIs(22), VarIs(VarEventPrinceSearchBlackNoble, 0), VarIs(VarEventPrinceSearchBlackNoble2, 0) };
constexpr SceneRef kT10Plays[] = { Root(u"Scr4641TrainingWith22") };

constexpr RuleBlock kTraining[] = {
    { .title = u"騎士27：底なし", .progressVar = VarEventBottomless, .progressAt = 1, .progressSet = 2, .conditions = kT1If,
      .scenes = kT1Plays },
    { .title = u"騎士27：色男と牡牛２", .progressVar = VarEventBottomless, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士27：騎士32との訓練", .progressVar = VarEventTrainingWith27, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"騎士27：騎士37との訓練", .progressVar = VarEvent4641TrainingWith37, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"騎士27：騎士34との訓練", .progressVar = VarEventTrainingWith34, .conditions = kT5If, .scenes = kT5Plays },
    { .title = u"騎士27：騎士28との訓練", .progressVar = VarEventTrainingWith28, .conditions = kT6If, .scenes = kT6Plays },
    { .title = u"騎士27：騎士23との訓練２", .progressVar = VarEventTrainingWith23Part2, .conditions = kT7If, .scenes = kT7Plays },
    { .title = u"騎士27：騎士23との訓練１", .progressVar = VarEventTrainingWith23Part1, .conditions = kT8If, .scenes = kT8Plays },
    { .title = u"騎士27：騎士23との組", .progressVar = VarEventPairWith27, .conditions = kT9If, .scenes = kT9Plays },
    { .title = u"騎士27：騎士22との訓練", .progressVar = VarEvent4641TrainingWith22, .conditions = kT10If, .scenes = kT10Plays },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { AreaIs(12) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventHorseOrigin12") };

constexpr Cond kL2If[] = { AreaIs(5) };
constexpr SceneRef kL2Plays[] = { Root(u"SideEventGoodNeighbours") };

constexpr Cond kL3If[] = { AreaIs(8), VarIs(VarEventImpossibleRequest, 1) };
// The lobbying scene for knight 27 in area 8 needs the impossible-request event already seen.
constexpr SceneRef kL3Plays[] = { Root(u"Scr24xxLobbyingFor27") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士27：名馬の故郷（１２）", .progressVar = VarEventHorseOrigin12, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士27：良き隣人", .progressVar = VarEventGoodNeighbours, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士27：騎士27のための根回し", .progressVar = VarEventLobbyingFor27, .conditions = kL3If, .scenes = kL3Plays },
};

// Exploration, once the search has begun (the troubled ox).
constexpr Cond kX1If[] = { AreaIs(2), VarIs(VarEventPrinceSearchChancellor1, 1) };
constexpr SceneRef kX1Plays[] = { Root(u"Scr4642PrinceSearchChancellor2") };
// The chancellor's second scene adds 1 to the tally and 6 to the counter. After the first
// chancellor scene's +1, the counter reads 7.
constexpr Effect kX1Sets[] = { AddVar(VarSearchTally27, 1), AddVar(VarSearchCount27, 6) };

// This row is barred once the second black-noble scene has played.
constexpr Cond kX2If[] = { VarIs(VarEventPrinceSearchBlackNoble2, 0), AreaIs(3) };
constexpr SceneRef kX2Plays[] = { Root(u"Scr4642PrinceSearchBlackNoble") };
// This adds +4 to the counter. For example, chancellor 1 (+1) and the black noble (+4) give 5,
// which passes the first after-search threshold of 4.
constexpr Effect kX2Sets[] = { AddVar(VarSearchTally27, 1), AddVar(VarSearchCount27, 4) };

constexpr Cond kX3If[] = { AreaIs(4) };
constexpr SceneRef kX3Plays[] = { Root(u"Scr4642PrinceSearchGeneral") };
constexpr Effect kX3Sets[] = { AddVar(VarSearchCount27, 1) };

constexpr Cond kX4If[] = { AreaIs(7) };
// Unlike the other area rows, the search with unit 7 adds nothing to the counter or the tally.
constexpr SceneRef kX4Plays[] = { Root(u"Scr4642SearchWith7") };

constexpr Cond kX5If[] = { AreaIs(9), VarIs(VarEventSearchWith9Part1, 1) };
// The second search with unit 9 needs the first, which is played by the person-start row in the
// same area.
constexpr SceneRef kX5Plays[] = { Root(u"Scr4642SearchWith9Part2") };
constexpr Effect kX5Sets[] = { AddVar(VarSearchCount27, 1) };

constexpr Cond kX6If[] = { AreaIs(11) };
constexpr SceneRef kX6Plays[] = { Root(u"Scr4642SearchWith11") };
constexpr Effect kX6Sets[] = { AddVar(VarSearchCount27, 1) };

constexpr Cond kX7If[] = { AreaIs(12), VarIs(VarEventPrinceSearchUnknown, 1) };
// This row needs the unknown-search person-start scene from area 12. Its progress variable is
// VarEventSearchWith13Part2, which the bishop row then requires.
constexpr SceneRef kX7Plays[] = { Root(u"Scr4642PrinceSearchSecretBook") };
constexpr Effect kX7Sets[] = { AddVar(VarSearchCount27, 1) };

constexpr Cond kX8If[] = { AreaIs(13), VarIs(VarEventSearchWith13Part2, 1) };
constexpr SceneRef kX8Plays[] = { Root(u"Scr4642PrinceSearchBishop") };
// This adds another +4. Chancellor 1, chancellor 2 and the bishop give 1 + 6 + 4 = 11, one short
// of the third after-search threshold of 12.
constexpr Effect kX8Sets[] = { AddVar(VarSearchTally27, 1), AddVar(VarSearchCount27, 4) };

// The after-search scenes read the search counter as the area rows left it;
// they follow even an area row that fired in the same call.
constexpr Cond kX9If[] = { VarFrom(VarSearchCount27, 12), VarIs(VarEventAfterSearch2, 1) };
// This needs a counter of at least 12 and the second after-search scene. It raises only the tally,
// so it never pushes the counter toward another threshold.
constexpr SceneRef kX9Plays[] = { Root(u"Scr4642AfterSearch3") };
constexpr Effect kX9Sets[] = { AddVar(VarSearchTally27, 1) };

constexpr Cond kX10If[] = { VarFrom(VarSearchCount27, 8), VarIs(VarEventAfterSearch1, 1) };
// This needs a counter of at least 8 and the first after-search scene, so the three after-search
// scenes come strictly in order.
constexpr SceneRef kX10Plays[] = { Root(u"Scr4642AfterSearch2") };

constexpr Cond kX11If[] = { VarFrom(VarSearchCount27, 4) };
// The first after-search scene needs nothing but a counter of 4 or more.
constexpr SceneRef kX11Plays[] = { Root(u"Scr4642AfterSearch1") };

// The three after-search rows set guard to false, unlike the area rows above them.
constexpr RuleBlock kExploration[] = {
    { .title = u"騎士27：王子捜索・宰相２", .progressVar = VarEventPrinceSearchChancellor2, .conditions = kX1If, .scenes = kX1Plays,
      .after = kX1Sets },
    { .title = u"騎士27：王子捜索・黒貴族", .progressVar = VarEventPrinceSearchBlackNoble, .conditions = kX2If, .scenes = kX2Plays,
      .after = kX2Sets },
    { .title = u"騎士27：王子捜索・将軍", .progressVar = VarEventPrinceSearchGeneral, .conditions = kX3If, .scenes = kX3Plays,
      .after = kX3Sets },
    { .title = u"騎士27：ユニット7と捜索", .progressVar = VarEventSearchWith7, .conditions = kX4If, .scenes = kX4Plays },
    { .title = u"騎士27：ユニット9と捜索２", .progressVar = VarEventSearchWith9Part2, .conditions = kX5If, .scenes = kX5Plays,
      .after = kX5Sets },
    { .title = u"騎士27：ユニット11と捜索", .progressVar = VarEventSearchWith11, .conditions = kX6If, .scenes = kX6Plays,
      .after = kX6Sets },
    { .title = u"騎士27：王子捜索・秘伝書", .progressVar = VarEventSearchWith13Part2, .conditions = kX7If, .scenes = kX7Plays,
      .after = kX7Sets },
    { .title = u"騎士27：王子捜索・司教", .progressVar = VarEventPrinceSearchBishop, .conditions = kX8If, .scenes = kX8Plays,
      .after = kX8Sets },
    { .title = u"騎士27：捜索の後３", .guard = false, .progressVar = VarEventAfterSearch3, .conditions = kX9If, .scenes = kX9Plays,
      .after = kX9Sets },
    { .title = u"騎士27：捜索の後２", .guard = false, .progressVar = VarEventAfterSearch2, .conditions = kX10If, .scenes = kX10Plays },
    { .title = u"騎士27：捜索の後１", .guard = false, .progressVar = VarEventAfterSearch1, .conditions = kX11If, .scenes = kX11Plays },
};

// Summons.
constexpr Cond kS1If[] = { VarFrom(VarSearchCount27, 8) };
// The date shares the threshold of 8 with the second after-search scene. It sets progress to 5,
// leads into route 27 and makes the ending selectable.
constexpr SceneRef kS1Plays[] = { Root(u"Scr4651Date") };
constexpr Effect kS1Sets[] = { SetVar(VarProgress27, 5), LeadIn(VarRoute27), EndingSelectable() };

constexpr Cond kS2If[] = { VarIs(VarEventMarathonMan, 1) };
// Read from the bottom up, this is a chain. The disappearance row has no condition, the marathon
// man waits for it, and the troubled ox waits for the marathon man. The troubled ox then opens
// exploration and the area-13 person-start rows.
constexpr SceneRef kS2Plays[] = { Root(u"Scr4651TroubledOx") };

constexpr Cond kS3If[] = { VarIs(VarEventPrinceDisappearance, 1) };
constexpr SceneRef kS3Plays[] = { Root(u"Scr4651MarathonMan") };

constexpr SceneRef kS4Plays[] = { Root(u"Scr4651PrinceDisappearance") };

// One summon scene by the band of the affinity.
constexpr Cond kS5aIf[] = { ValueFrom(6400) };
// The three bands, 6400 and up, 3600–6399 and 1600–3599, do not overlap, so a value fits at most
// one summon row. For example, 5000 fits only Summon2, and a value below 1600 fits none.
constexpr SceneRef kS5aPlays[] = { Root(u"Scr4651Summon3") };

constexpr Cond kS5bIf[] = { ValueWithin(3600, 6399) };
constexpr SceneRef kS5bPlays[] = { Root(u"Scr4651Summon2") };

constexpr Cond kS5cIf[] = { ValueWithin(1600, 3599) };
constexpr SceneRef kS5cPlays[] = { Root(u"Scr4651Summon1") };

// The prince's horse row has no condition.
constexpr SceneRef kS6Plays[] = { Root(u"Scr4651PrincesHorse") };

constexpr RuleBlock kSummon[] = {
    { .title = u"騎士27：逢瀬", .progressVar = VarEventDate, .conditions = kS1If, .scenes = kS1Plays, .after = kS1Sets },
    { .title = u"騎士27：困った牡牛", .progressVar = VarEventTroubledOx, .conditions = kS2If, .scenes = kS2Plays },
    { .title = u"騎士27：走る男", .progressVar = VarEventMarathonMan, .conditions = kS3If, .scenes = kS3Plays },
    { .title = u"騎士27：王子失踪", .progressVar = VarEventPrinceDisappearance, .scenes = kS4Plays },
    { .title = u"騎士27：呼び出し３", .progressVar = VarEvent4651Summon3, .conditions = kS5aIf, .scenes = kS5aPlays },
    { .title = u"騎士27：呼び出し２", .progressVar = VarEvent4651Summon2, .conditions = kS5bIf, .scenes = kS5bPlays },
    { .title = u"騎士27：呼び出し１", .progressVar = VarEvent4651Summon1, .conditions = kS5cIf, .scenes = kS5cPlays },
    { .title = u"騎士27：王子の馬", .progressVar = VarPrinceHorse, .scenes = kS6Plays },
};

// Contract accepted.
constexpr SceneRef kH1Plays[] = { Root(u"Scr4610FirstHire") };
// After the hire scene this sets progress 27 to 1. kFirstHireBefore is the shared before-list used
// by the other hire rows too.
constexpr Effect kH1Sets[] = { SetVar(VarProgress27, 1) };

constexpr RuleBlock kContract[] = {
    { .title = u"騎士27：初めての雇用", .progressVar = VarEventFirstHire27, .before = kFirstHireBefore, .scenes = kH1Plays, .after = kH1Sets },
};

// This is the exploringWhen gate: exploration rows are considered only once the troubled ox has
// played.
constexpr Cond kSearching[] = { VarIs(VarEventTroubledOx, 1) };

// SectionsByCallKind builds the sections from named fields, one list per call kind. Exploration is
// the only one here given its own condition.
constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .training = kTraining,
    .lobbying = kLobbying,
    .exploringWhen = kSearching,
    .exploration = kExploration,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules27 = {
    .name = u"RunEventRules27",
    .kind = RuleKind::CallEnd,
    .owner = 27,
    .sections = kSections.Sections(),
    .closingTitle = u"騎士27イベント処理終了",
};

} // namespace

const RuleSet& Knight27Rules()
{
    // This returns a reference to an object with static storage duration, so it stays valid for
    // the whole program, and every call yields the same object.
    return kRules27;
}

} // namespace GTav::Knights21To33
