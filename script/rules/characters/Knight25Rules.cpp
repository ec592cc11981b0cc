// Call-end rules of knight 25 (RunEventRules25): the boy and the spirit of
// the holy knight, found by exploring, with the bad feeling that grows from
// the areas he has explored (his exploration log) and the innocent wish
// that decides his route; the training pairs (those with knight 26 shared
// through V558, V554 and V608), the sailors of area 6, and the summons by
// the band of his affinity.
#include "script/event/EventFrame.h"
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// The exploration log: the variable set when knight 25 explores an area
// while his first date is behind him. Area 1's V205 is set by no rule.
struct LogEntry
{
    int area;
    VarId variable;
};
constexpr LogEntry kLog[] = {
    { 2, VarExplored25Area2 },
    { 3, VarExplored25Area3 },
    { 4, VarExplored25Area4 },
    { 5, VarExplored25Area5 },
    { 6, VarExplored25Area6 },
    { 7, VarExplored25Area7 },
    { 8, VarExplored25Area8 },
    { 9, VarExplored25Area9 },
    { 10, VarExplored25Area10 },
    { 11, VarExplored25Area11 },
    { 12, VarExplored25Area12 },
    { 13, VarExplored25Area13 },
};

// The number of areas in the log.
int LoggedAreas(CGTavScr& s, const std::int32_t*)
{
    int sum = 0;
    for (int variable = VarExplored25Area1.Index(); variable <= VarExplored25Area9.Index(); ++variable)
        sum += ReadVar(s, VarId(variable));
    return sum;
}

// The log row: records the area explored, never counts as an event. In
// areas 3 and 6, which have events of their own, only when none fired.
int RecordExploration(CGTavScr& s, const RuleBlock&, const CallServices&)
{
    int area = s.SubjectArea;
    if ((area == 3 || area == 6) && s.EventResult == kEventFired)
        return 0;
    for (const LogEntry& entry : kLog)
        if (entry.area == area)
            WriteVar(s, entry.variable, 1);
    return 0;
}

// P2: counts the person starts that reach it up to 15; from then on the
// scene plays when the wish has not been made and the story allows, and the
// exploration results end (V30 = 3) whether it played or not.
int BetterNotKnown(CGTavScr& s, const RuleBlock& block, const CallServices& services)
{
    int slot = 0;
    std::span<const Cond> conditions = block.conditions;
    if (conditions.empty() || !TestCondition(s, conditions.front(), slot))
        return 0;
    bool plays = true;
    for (const Cond& cond : conditions.subspan(1))
        if (!TestCondition(s, cond, slot))
        {
            plays = false;
            break;
        }
    if (plays)
    {
        ShowAreaCaption(s);
        for (const SceneRef& scene : block.scenes)
            PlayScene(s, scene, services);
        s.EventResult = kEventFired;
        WriteVar(s.Drama, VarRoute25, kRouteClosed);
    }
    WriteVar(s.Drama, VarExplorationStage25, 3);
    return plays ? 1 : 0;
}

// S3: the innocent wish. Reached with V577 still 0, it ends the exploration
// results (V30 = 3) whether it played or not.
int InnocentWish(CGTavScr& s, const RuleBlock& block, const CallServices& services)
{
    if (ReadVar(s, *block.progressVar) != 0)
    {
        s.EventProgress = ReadVar(s, *block.progressVar);
        return 0;
    }
    bool plays = Admits(s, block);
    if (plays)
    {
        ShowAreaCaption(s);
        for (const SceneRef& scene : block.scenes)
            PlayScene(s, scene, services);
        s.EventResult = kEventFired;
        int choice = s.SceneChoice();
        int choice3 = s.SceneChoice3();
        int choice4 = s.SceneChoice4();
        if (choice == 2 && (choice3 == 0 || choice4 == 0))
        {
            WriteVar(s, *block.progressVar, 1);
            WriteVar(s.Drama, VarProgress25, 4);
        }
        else if (choice3 == 2 || choice4 == 1)
        {
            WriteVar(s, *block.progressVar, 1);
            WriteVar(s.Drama, VarRoute25, kRouteClosed);
        }
    }
    WriteVar(s.Drama, VarExplorationStage25, 3);
    return plays ? 1 : 0;
}

// clang-format off

// Person start, once the boy and the spirit have met.
constexpr Effect kAtCapital[] = { SetAreaOne() };

constexpr Cond kP1aIf[] = { Is(Computed(&LoggedAreas), Test::Ge, 1) };
constexpr SceneRef kP1aPlays[] = { Root(u"Scr4442BadFeelingPrologue") };

constexpr Cond kP1bIf[] = { Is(Computed(&LoggedAreas), Test::Ge, 2) };
constexpr SceneRef kP1bPlays[] = { Root(u"Scr4442BadFeelingDoubt") };
constexpr Effect kP1bSets[] = { SetVar(VarProgress25, 3) };

constexpr Cond kP2If[] = { CountedUpTo(VarPersonStarts25, 15), VarIs(VarEventInnocentWish, 0), StoryGate(VarStoryActive25, 8) };
constexpr SceneRef kP2Plays[] = { Root(u"Scr4442BetterNotKnown") };

constexpr RuleBlock kPersonStartAfterMeeting[] = {
    { .title = u"騎士25：嫌な予感（序）", .progressVar = VarExplorationStage25, .progressAt = 0, .progressSet = 1,
      .conditions = kP1aIf, .before = kAtCapital, .scenes = kP1aPlays },
    { .title = u"騎士25：嫌な予感（疑念）", .progressVar = VarExplorationStage25, .progressAt = 1, .progressSet = 2,
      .conditions = kP1bIf, .before = kAtCapital, .scenes = kP1bPlays, .after = kP1bSets },
    { .title = u"騎士25：知らない方がいい", .conditions = kP2If, .scenes = kP2Plays, .body = &BetterNotKnown },
};

// Person start.
constexpr Cond kP3If[] = { VarIs(VarEventBoyAndSpiritAgain, 1), StoryGate(VarStoryActive25, 44) };
constexpr SceneRef kP3Plays[] = { Root(u"Scr44xxTraitorKnight") };

// Recorded only when the princess does not make the third choice.
constexpr Cond kP4If[] = { VarIs(VarEventInnocentWish, 1) };
constexpr SceneRef kP4Plays[] = { Root(u"Scr4420FleetingDream") };
constexpr Effect kP4Sets[] = {
    SetVar(VarProgress25, 5).When(ChoiceIsNot(2)), SetVar(VarEventFleetingDream, 1).When(ChoiceIsNot(2)), CloseRoute(VarRoute25).When(ChoiceIs(2)),
};

constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士25：裏切りの騎士", .progressVar = VarEventTraitorKnight, .conditions = kP3If, .scenes = kP3Plays },
    { .title = u"騎士25：儚い夢", .progressVar = VarEventFleetingDream, .setsProgress = false, .conditions = kP4If, .scenes = kP4Plays,
      .after = kP4Sets },
};

// Training.
constexpr Cond kT1If[] = { TargetIs(28) };
constexpr SceneRef kT1Plays[] = { Root(u"Scr60xxTrainingWith25") };

constexpr Cond kT2If[] = { TargetIs(36), VarIs(VarEventTrainingWith25Part1, 1) };
constexpr SceneRef kT2Plays[] = { Root(u"Scr68xxTrainingWith25Part3") };

constexpr Cond kT3If[] = { TargetIs(36), VarIs(VarEventTrainingWith25Part1, 1) };
constexpr SceneRef kT3Plays[] = { Root(u"Scr68xxTrainingWith25Part2") };

constexpr Cond kT4If[] = { TargetIs(36) };
constexpr SceneRef kT4Plays[] = { Root(u"Scr68xxTrainingWith25Part1") };

// Shell when knight 25 is the weaker of the two, wall otherwise.
constexpr Cond kT5If[] = { TargetIs(26), VarIs(VarEventEyesWithoutDefeat, 1) };
constexpr SceneRef kT5Plays[] = { Root(u"Scr4441ShatteredShell"), Root(u"Scr4441ShatteredWall") };
constexpr Stage kT5Stages[] = { Show(0).Picking(ComputedOf(&FirstWhenBelow, 25, 26, kUnitProwess)) };
int Shattered(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kT5Stages);
}

constexpr Cond kT6If[] = { TargetIs(26), VarIsNot(VarEventTasteOfDefeat, 0) };
constexpr SceneRef kT6Plays[] = { Root(u"Scr4441EyesWithoutDefeat") };

constexpr Cond kT7If[] = { TargetIs(26) };
constexpr SceneRef kT7Plays[] = { Root(u"Scr4441TasteOfDefeat") };

constexpr Cond kT8If[] = { TargetIs(22) };
constexpr SceneRef kT8Plays[] = { Root(u"Scr4441TrainingWith22") };

constexpr Cond kT9If[] = { TargetIs(21) };
constexpr SceneRef kT9Plays[] = { Root(u"Scr4441TrainingWith21") };

constexpr RuleBlock kTraining[] = {
    { .title = u"騎士25：騎士28との訓練", .progressVar = VarEventTrainingWith25, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"騎士25：騎士36との訓練３", .progressVar = VarPair36And25Part3, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士25：騎士36との訓練２", .progressVar = VarEventTrainingWith25Part2, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"騎士25：騎士36との訓練１", .progressVar = VarEventTrainingWith25Part1, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"騎士25：砕けた殻と壁", .progressVar = VarPair25And26, .conditions = kT5If, .scenes = kT5Plays,
      .body = &Shattered },
    { .title = u"騎士25：敗北を知らぬ目", .progressVar = VarEventEyesWithoutDefeat, .conditions = kT6If, .scenes = kT6Plays },
    { .title = u"騎士25：敗北の味", .progressVar = VarEventTasteOfDefeat, .conditions = kT7If, .scenes = kT7Plays },
    { .title = u"騎士25：騎士22との訓練", .progressVar = VarEvent4441TrainingWith22, .conditions = kT8If, .scenes = kT8Plays },
    { .title = u"騎士25：騎士21との訓練", .progressVar = VarEvent4441TrainingWith21, .conditions = kT9If, .scenes = kT9Plays },
};

// Lobbying in area 6 (only for a knight of the princess).
constexpr Cond kL1If[] = { VarIs(VarEventSailors2, 1) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventSailors3") };

constexpr Cond kL2If[] = { VarIs(VarEventSailors1, 1) };
constexpr SceneRef kL2Plays[] = { Root(u"SideEventSailors2") };

constexpr Cond kL3If[] = { VarIs(VarEventWorldExposition, 1) };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventSailors1") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士25：船乗りたち３", .progressVar = VarEventSailors3, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士25：船乗りたち２", .progressVar = VarEventSailors2, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士25：船乗りたち１", .progressVar = VarEventSailors1, .conditions = kL3If, .scenes = kL3Plays },
};

// Exploration after the first date.
constexpr Cond kX1If[] = { AreaIs(1), VarIs(VarEventFleetingDream, 1) };
constexpr SceneRef kX1Plays[] = { Root(u"Scr4442BoyAndSpiritAgain") };
constexpr Effect kX1Sets[] = { LeadIn(VarRoute25), EndingSelectable() };

constexpr Cond kX2If[] = { AreaIs(1), VarIs(VarEventHolyKnightHistory2, 1), TurnFrom(9) };
constexpr SceneRef kX2Plays[] = { Root(u"Scr4442BoyAndSpiritMeet") };
constexpr Effect kX2Sets[] = { SetVar(VarProgress25, 2) };

constexpr Cond kX3If[] = { AreaIs(1), VarIs(VarEvent4451Date1, 1) };
constexpr SceneRef kX3Plays[] = { Root(u"Scr4442HolyKnightHistory1"), Root(u"Scr4442HolyKnightHistory2") };
constexpr Effect kX3First[] = { SetVar(VarEventHolyKnightHistory1, 1) };
constexpr Effect kX3Second[] = { SetVar(VarEventHolyKnightHistory2, 1) };
constexpr Stage kX3Stages[] = { Show(0).Then(kX3First), Play(1).Then(kX3Second) };
int HolyKnightHistory(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kX3Stages);
}

constexpr Cond kX4If[] = { AreaIs(3), VarIs(VarEventPairWith3Part1, 1) };

constexpr Cond kX5If[] = { AreaIs(3), VarIs(VarEventInnocentWish, 1), StoryGate(VarStoryActive25, 36) };
constexpr SceneRef kX5Plays[] = { Root(u"Scr4442PairWith3Part1") };

constexpr Cond kX6If[] = { AreaIs(6), VarIs(VarEventFleetingDream, 1), StoryGate(VarStoryActive25, 36) };
constexpr SceneRef kX6Plays[] = { Root(u"Scr4442PairWith6") };

constexpr RuleBlock kExplorationAfterDate[] = {
    { .title = u"騎士25：少年と精霊、再び", .progressVar = VarEventBoyAndSpiritAgain, .conditions = kX1If, .scenes = kX1Plays,
      .after = kX1Sets },
    { .title = u"騎士25：少年と精霊の出会い", .progressVar = VarEventBoyAndSpiritMeet, .conditions = kX2If, .scenes = kX2Plays,
      .after = kX2Sets },
    { .title = u"騎士25：聖騎士の歴史", .progressVar = VarEventHolyKnightHistory1, .setsProgress = false, .conditions = kX3If,
      .scenes = kX3Plays, .body = &HolyKnightHistory },
    // No scene: it readies the second part of the pair event with unit 3
    // and ends the call without the ordinary exploration scene.
    { .title = u"騎士25：ユニット3との組２の準備", .progressVar = VarPair25And3Part2Ready, .conditions = kX4If, .caption = false },
    { .title = u"騎士25：ユニット3との組１", .progressVar = VarEventPairWith3Part1, .conditions = kX5If, .scenes = kX5Plays },
    { .title = u"騎士25：ユニット6との組", .progressVar = VarEventPairWith6, .conditions = kX6If, .scenes = kX6Plays },
    { .title = u"騎士25：探索の記録", .guard = false, .body = &RecordExploration },
};

constexpr Cond kX7If[] = { VarIs(VarEventFleetingDream, 1), StoryGate(VarStoryActive25, 36) };
constexpr SceneRef kX7Plays[] = { Root(u"Scr4442HolyKnightLegendRevived") };

constexpr RuleBlock kExploration[] = {
    { .title = u"騎士25：聖騎士伝説の復活", .progressVar = VarEventHolyKnightLegendRevived, .conditions = kX7If, .scenes = kX7Plays },
};

// Summons.
constexpr Cond kS1If[] = { VarIs(VarEvent4451Date1, 1), VarIs(VarExplored25Area7, 1), StoryGate(VarStoryActive25, 2) };
constexpr SceneRef kS1Plays[] = { Root(u"Scr4451Date2") };

constexpr SceneRef kS2Plays[] = { Root(u"Scr4451Date1") };
constexpr Effect kS2Sets[] = { SetVar(VarProgress25, 1) };

constexpr Cond kS3If[] = { VarIs(VarExplorationStage25, 2) };
constexpr SceneRef kS3Plays[] = { Root(u"Scr4451InnocentWish") };

// One summon scene by the band of the affinity.
constexpr Cond kS4aIf[] = { ValueFrom(6400) };
constexpr SceneRef kS4aPlays[] = { Root(u"Scr4451Summon3") };

constexpr Cond kS4bIf[] = { ValueWithin(4900, 6399) };
constexpr SceneRef kS4bPlays[] = { Root(u"Scr4451Summon2") };

constexpr Cond kS4cIf[] = { ValueWithin(3600, 4899) };
constexpr SceneRef kS4cPlays[] = { Root(u"Scr4451Summon1") };

constexpr RuleBlock kSummon[] = {
    { .title = u"騎士25：逢瀬２", .progressVar = VarEvent4451Date2, .conditions = kS1If, .scenes = kS1Plays },
    { .title = u"騎士25：逢瀬１", .progressVar = VarEvent4451Date1, .scenes = kS2Plays, .after = kS2Sets },
    { .title = u"騎士25：無邪気な願い", .progressVar = VarEventInnocentWish, .conditions = kS3If, .scenes = kS3Plays,
      .body = &InnocentWish },
    { .title = u"騎士25：呼び出し３", .progressVar = VarEvent4451Summon3, .conditions = kS4aIf, .scenes = kS4aPlays },
    { .title = u"騎士25：呼び出し２", .progressVar = VarEvent4451Summon2, .conditions = kS4bIf, .scenes = kS4bPlays },
    { .title = u"騎士25：呼び出し１", .progressVar = VarEvent4451Summon1, .conditions = kS4cIf, .scenes = kS4cPlays },
};

// Contract accepted.
constexpr SceneRef kH1Plays[] = { Root(u"Scr4410FirstHire") };

constexpr RuleBlock kContract[] = {
    { .title = u"騎士25：初めての雇用", .progressVar = VarEvent4410FirstHire, .before = kAtCapital, .scenes = kH1Plays },
};

constexpr Cond kMet[] = { VarIs(VarEventBoyAndSpiritMeet, 1) };
constexpr Cond kLobbyingInArea6[] = { ServesPrincess(), AreaIs(6) };
constexpr Cond kAfterFirstDate[] = { VarIs(VarEvent4451Date1, 1) };

constexpr RuleSection kSections[] = {
    { .callKind = CallPersonStart, .when = kMet, .blocks = kPersonStartAfterMeeting },
    { .callKind = CallPersonStart, .blocks = kPersonStart },
    { .callKind = CallTraining, .blocks = kTraining },
    { .callKind = CallLobbying, .when = kLobbyingInArea6, .blocks = kLobbying },
    { .callKind = CallExploration, .when = kAfterFirstDate, .blocks = kExplorationAfterDate },
    { .callKind = CallExploration, .blocks = kExploration },
    { .callKind = CallSummon, .blocks = kSummon },
    { .callKind = CallContract, .when = kWhenAccepted, .blocks = kContract },
};

// clang-format on

constexpr RuleSet kRules25 = {
    .name = u"RunEventRules25",
    .kind = RuleKind::CallEnd,
    .owner = 25,
    .sections = kSections,
    .closingTitle = u"騎士25イベント処理終了",
};

} // namespace

const RuleSet& Knight25Rules()
{
    return kRules25;
}

} // namespace GTav::Knights21To33
