// Call-end rules of knight 29 (RunEventRules29): the whispering voice and
// the demon spear, the quest for the four keys found by exploring, and the
// blind sage; the training pairs, lobbying side events, the summons once
// the first date is behind him, and the hire.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// clang-format off

// Person start.
constexpr Cond kP1If[] = { VarIs(VarEventWhisperingVoice, 1), AreaIs(1), ValueFrom(3600) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr6151DemonSpear") };
// The spear is raised only on choice 0. Raising it opens the first key quest in area 2 and the
// blind sage in area 5.
constexpr Effect kP1Sets[] = { SetVar(VarDemonSpearRaised, 1).When(ChoiceIs(0)) };

constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士29：魔の槍", .progressVar = VarEventDemonSpear, .conditions = kP1If, .scenes = kP1Plays, .after = kP1Sets },
};

// Training.
constexpr Cond kT1If[] = { TargetIs(38) };
constexpr SceneRef kT1Plays[] = { Root(u"Scr70xxTrainingWith29") };

constexpr Cond kT2If[] = { TargetIs(24), VarIs(VarEventTrainingWith29Part1, 1) };
// Part two with knight 24 needs part one seen.
constexpr SceneRef kT2Plays[] = { Root(u"Scr4341TrainingWith29Part2") };

constexpr Cond kT3If[] = { TargetIs(24) };
constexpr SceneRef kT3Plays[] = { Root(u"Scr4341TrainingWith29Part1") };

constexpr RuleBlock kTraining[] = {
    { .title = u"騎士29：騎士38との訓練", .progressVar = VarEventTrainingWith29, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"騎士29：騎士24との訓練２", .progressVar = VarEventTrainingWith29Part2, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士29：騎士24との訓練１", .progressVar = VarEventTrainingWith29Part1, .conditions = kT3If, .scenes = kT3Plays },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { AreaIs(8) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventWildCountryside") };

constexpr Cond kL2If[] = { AreaIs(12), Is(AreaValue(12, kAreaRiotLevel), Test::Lt, 1) };
// This scene plays in area 12 only while that area's riot level is below 1.
constexpr SceneRef kL2Plays[] = { Root(u"SideEventWhoDoYouOwe") };

constexpr Cond kL3If[] = { AreaIs(5), VarIs(VarDemonSpearRaised, 1), VarIs(VarEventFirstKeyQuest, 0), VarIsNot(VarRoute29, kRouteClosed) };
// The blind sage needs the spear raised, the first key quest still 0 and route 29 not closed. Once
// the first key quest plays, this row no longer matches.
constexpr SceneRef kL3Plays[] = { Root(u"Scr61xxBlindSage") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士29：荒野の田舎", .progressVar = VarEventWildCountryside, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士29：誰のおかげか", .progressVar = VarEventWhoDoYouOwe, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士29：盲目の賢者", .progressVar = VarEventBlindSage, .conditions = kL3If, .scenes = kL3Plays },
};

// Exploration.
constexpr Cond kX1If[] = { AreaIs(8), VarIs(VarEventCentreOfFourKeys, 1) };
// The blind sage returns in area 8 only after the centre of the four keys.
constexpr SceneRef kX1Plays[] = { Root(u"Scr61xxBlindSageV2") };

// No scene: it readies the quest for the fourth key and ends the call
// without the ordinary exploration scene.
constexpr Cond kX2If[] = { AreaIs(3), VarIs(VarEventThirdKeyQuest, 1), Alive(3) };

constexpr Cond kX3If[] = { AreaIs(6), VarIs(VarEventFirstKeyQuest, 1) };
// The third key quest in area 6 follows the first key quest.
constexpr SceneRef kX3Plays[] = { Root(u"Scr6142ThirdKeyQuest") };

constexpr Cond kX4If[] = { AreaIs(2), VarIs(VarDemonSpearRaised, 1) };
// The first key quest needs the raised spear and is the start of the exploration chain.
constexpr SceneRef kX4Plays[] = { Root(u"Scr6142FirstKeyQuest") };

// Read from the bottom up, this is a chain: first key in area 2, third key in area 6, then the
// fourth-key preparation in area 3, which also needs Alive(3).
constexpr RuleBlock kExploration[] = {
    { .title = u"騎士29：盲目の賢者、再び", .progressVar = VarEventBlindSageV2, .conditions = kX1If, .scenes = kX1Plays },
    { .title = u"騎士29：第四の鍵の準備", .progressVar = VarFourthKeyQuestReady, .conditions = kX2If, .caption = false },
    { .title = u"騎士29：第三の鍵の探索", .progressVar = VarEventThirdKeyQuest, .conditions = kX3If, .scenes = kX3Plays },
    { .title = u"騎士29：第一の鍵の探索", .progressVar = VarEventFirstKeyQuest, .conditions = kX4If, .scenes = kX4Plays },
};

// Summons.
constexpr Cond kS1If[] = { VarIs(VarFourthKeyQuest, 1) };
constexpr SceneRef kS1Plays[] = { Root(u"Scr6151CentreOfFourKeys") };
// This leads into route 29 and makes the ending selectable, without setting a progress number.
constexpr Effect kS1Sets[] = { LeadIn(VarRoute29), EndingSelectable() };

constexpr RuleBlock kSummonKeys[] = {
    { .title = u"騎士29：四つの鍵の中心", .progressVar = VarEventCentreOfFourKeys, .conditions = kS1If, .scenes = kS1Plays,
      .after = kS1Sets },
};

// After the first date: the highest summon not yet seen.
constexpr Cond kS2If[] = { TurnWithin(36, 39) };
// Fasting plays only on turns 36 to 39 inclusive.
constexpr SceneRef kS2Plays[] = { Root(u"Scr6151Fasting") };

constexpr Cond kS3If[] = { ValueFrom(6400) };
constexpr SceneRef kS3Plays[] = { Root(u"Scr6151Summon3") };

constexpr Cond kS4If[] = { ValueFrom(3600) };
constexpr SceneRef kS4Plays[] = { Root(u"Scr6151Summon2") };

constexpr Cond kS5If[] = { ValueFrom(1600) };
// These thresholds overlap. A value of 4000 meets both 3600 and 1600 but not 6400.
constexpr SceneRef kS5Plays[] = { Root(u"Scr6151Summon1") };

constexpr RuleBlock kSummonAfterDate[] = {
    { .title = u"騎士29：断食", .progressVar = VarEventFasting, .conditions = kS2If, .scenes = kS2Plays },
    { .title = u"騎士29：呼び出し３", .progressVar = VarEvent6151Summon3, .conditions = kS3If, .scenes = kS3Plays },
    { .title = u"騎士29：呼び出し２", .progressVar = VarEvent6151Summon2, .conditions = kS4If, .scenes = kS4Plays },
    { .title = u"騎士29：呼び出し１", .progressVar = VarEvent6151Summon1, .conditions = kS5If, .scenes = kS5Plays },
};

// The first date counts as the event as soon as it has played; the voice
// that follows, after the caption again, records V133.
constexpr SceneRef kS6Plays[] = { Root(u"Scr6151FirstDate"), Root(u"Scr6151WhisperingVoice") };
constexpr Effect kS6First[] = { SetVar(VarEventFirstDate, 1) };
constexpr Effect kS6Second[] = { SetVar(VarEventWhisperingVoice, 1) };
// Fires() marks stage 0; its effect sets the row's own VarEventFirstDate, because setsProgress is
// off.
constexpr Stage kS6Stages[] = { Show(0).Fires().Then(kS6First), Show(1).Then(kS6Second) };
int FirstDate(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    // This passes the row, the services and the first date's two stages to RunStaged and returns
    // its result.
    return RunStaged(s, b, sv, kS6Stages);
}

constexpr RuleBlock kSummonFirstDate[] = {
    { .title = u"騎士29：初めての逢瀬", .progressVar = VarEventFirstDate, .setsProgress = false, .scenes = kS6Plays,
      .body = &FirstDate },
};

// Contract accepted.
constexpr SceneRef kH1Plays[] = { Root(u"Scr6110Hire") };

constexpr RuleBlock kContract[] = {
    { .title = u"騎士29：雇用", .progressVar = VarEvent6110Hire, .before = kFirstHireBefore, .scenes = kH1Plays },
};

// Once the first date's stage sets VarEventFirstDate to 1, the second summon section's condition
// holds.
constexpr Cond kAfterFirstDate[] = { VarIs(VarEventFirstDate, 1) };

// There are three CallSummon sections, in the order keys, after the first date, then the first
// date. Lobbying is gated on serving the princess, and the contract on acceptance.
constexpr RuleSection kSections[] = {
    { .callKind = CallPersonStart, .blocks = kPersonStart },
    { .callKind = CallTraining, .blocks = kTraining },
    { .callKind = CallLobbying, .when = kWhenServesPrincess, .blocks = kLobbying },
    { .callKind = CallExploration, .blocks = kExploration },
    { .callKind = CallSummon, .blocks = kSummonKeys },
    { .callKind = CallSummon, .when = kAfterFirstDate, .blocks = kSummonAfterDate },
    { .callKind = CallSummon, .blocks = kSummonFirstDate },
    { .callKind = CallContract, .when = kWhenAccepted, .blocks = kContract },
};

// clang-format on

constexpr RuleSet kRules29 = {
    .name = u"RunEventRules29",
    .kind = RuleKind::CallEnd,
    .owner = 29,
    .sections = kSections,
    .closingTitle = u"騎士29イベント処理終了",
};

} // namespace

const RuleSet& Knight29Rules()
{
    // This returns the static object, so the reference stays valid for the whole program.
    return kRules29;
}

} // namespace GTav::Knights21To33
