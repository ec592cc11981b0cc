// The character-call dispatcher: every row of its table (scene played or
// none, caption, label, result), the exploration search, the debug line,
// and the game's own services with no scenes built.
#include "script/ScriptIds.h"
#include "script/dispatch/DispatchCharaCall.h"
#include "tests/common/RuleStage.h"

#include <string>

namespace GTavTest
{
namespace
{

using GTav::CGTavScr;

// Every call starts with this label, so a row that expects it shows that the dispatcher assigned
// no label.
constexpr const char16_t* kPrevious = u"前回の呼び出し"; // the label an unchanged row leaves
// Every call also starts with this result, so a row expecting kKept shows that EventResult was
// left untouched.
constexpr int kKept = 0; // the EventResult an unchanged row leaves
// The first sprite call of a caption. CaptionShown looks for it by prefix among the recorded
// calls.
constexpr const char* kCaptionBackdrop = "SetSprite(0,tav/spr/bac/hb010000.spr)";
// Every call names this area as SubjectArea, and SetUp gives it a name.
constexpr int kArea = 3;

class DispatchFixture : public FakeRuleStage
{
protected:
    // The base setup runs first. The area name is then written into the data block at kArea.
    void SetUp() override
    {
        FakeRuleStage::SetUp();
        Name(data.block.areas[kArea].name, u"北の砦");
    }

    // A call as the handlers store it, with the previous call's label.
    void Call(int kind, int phase, int battleKind, int action, int subject)
    {
        // Stores the five inputs the dispatcher switches on, the way the handlers leave them.
        script->CallKind = kind;
        script->Phase = phase;
        script->BattleKind = battleKind;
        script->Action = action;
        script->Subject = subject;
        script->SubjectArea = kArea;
        // Presets the two outputs to known values so the tests can tell whether the dispatcher
        // changed them.
        script->CallLabel = kPrevious;
        script->EventResult = kKept;
        // Clears the recorded calls so the prefix searches see only this dispatch. services.played
        // is not cleared here.
        drama.calls.clear();
    }

    bool CaptionShown() const { return IndexOfPrefix(drama.calls, kCaptionBackdrop) >= 0; }
};

// One row of the dispatch table: the inputs, the scene name the fake services should record,
// whether a caption shows, the label left in CallLabel, and the EventResult.
struct Row
{
    int kind, phase, battleKind, action, subject;
    const char* played; // null: nothing plays
    bool caption;
    const char16_t* label;
    int result;
};

// Lets gtest print the inputs of a failing parameter.
std::ostream& operator<<(std::ostream& out, const Row& r)
{
    return out << "kind " << r.kind << " phase " << r.phase << " battle " << r.battleKind << " action " << r.action
               << " subject " << r.subject;
}

// One-letter booleans keep each table row on one line.
constexpr bool Y = true;
constexpr bool N = false;
// The label every kind outside the handled set receives, with result 9 in the table.
constexpr const char16_t* kException = u"例外処理";

// clang-format off
const Row kRows[] = {
    // Kinds that play nothing and count as handled.
    {1, 0, 0, 0, 21, nullptr, N, kPrevious, 2},
    {3, 0, 0, 0, 21, nullptr, N, kPrevious, 2},
    {5, 4, 0, 0, 1, nullptr, N, kPrevious, 2},
    {7, 0, 0, 0, 21, nullptr, N, kPrevious, 2},
    // Kinds that are never set, the territory kinds and values outside 1 to 26.
    {2, 0, 0, 0, 21, nullptr, N, kException, 9},
    {4, 0, 0, 0, 21, nullptr, N, kException, 9},
    {6, 0, 0, 0, 21, nullptr, N, kException, 9},
    {22, 0, 0, 0, 21, nullptr, N, kException, 9},
    {0, 0, 0, 0, 21, nullptr, N, kException, 9},
    {27, 0, 0, 0, 21, nullptr, N, kException, 9},
    {-1, 0, 0, 0, 21, nullptr, N, kException, 9},
    {100, 0, 0, 0, 3, nullptr, N, kException, 9},
    {105, 0, 0, 0, 3, nullptr, N, kException, 9},
    // Training.
    {8, 0, 0, 0, 1, "PrincessTrainingTeacher#1", Y, u"王女と特訓：教師側", 2},
    {8, 4, 0, 0, 21, "PrincessTrainingStudent#21", N, u"王女と特訓：生徒側", 2},
    {8, 0, 3, 0, 25, "TrainingTeacher#25", Y, u"通常の特訓：教師側", 2},
    {8, 4, 3, 0, 26, "TrainingStudent#26", N, u"通常の特訓：生徒側", 2},
    {8, 0, 3, 0, 15, nullptr, Y, u"通常の特訓：教師側", 2},
    {8, 4, 0, 0, 14, nullptr, N, u"王女と特訓：生徒側", 2},
    // Conversation.
    {9, 0, 0, 0, 21, "SameFactionTalkSpeaker#21", N, u"同じ派閥同士の会話：話し手", 2},
    {9, 4, 2, 0, 22, "SameFactionTalkListener#22", N, u"同じ派閥同士の会話：聞き手", 2},
    {9, 0, 1, 0, 23, "OtherFactionTalkSpeaker#23", N, u"黒貴族派の会話：話し手", 2},
    {9, 4, 1, 0, 24, "BlackNobleTalkListener#24", N, u"黒貴族派の会話：聞き手", 2},
    {9, 0, 3, 0, 23, "OtherFactionTalkSpeaker#23", N, u"違う派閥との会話：話し手", 2},
    {9, 4, 3, 0, 25, "OtherFactionTalkListener#25", N, u"違う派閥との会話：聞き手", 2},
    {9, 0, 0, 0, 18, nullptr, N, u"同じ派閥同士の会話：話し手", 2},
    // Lobbying.
    {10, 0, 0, 0, 30, "LobbyingLine#30", Y, u"工作", 2},
    {10, 0, 0, 0, 20, nullptr, Y, u"工作", 2},
    // Exploration fights (the search has its own tests).
    {11, 3, 4, 0, 21, "DispatchDamageReaction#21", N, u"探索：ダメージ", 2},
    {11, 3, 3, 0, 21, "DispatchEnemyDamageReaction", N, kPrevious, kKept},
    {11, 4, 4, 0, 21, "ChargeCutIn#21", N, u"探索：突撃", 2},
    {11, 4, 4, 1, 21, "FeintCutIn#21", N, u"探索：陽動", 2},
    {11, 4, 4, 2, 21, "CounterCutIn#21", N, u"探索：反撃", 2},
    {11, 4, 3, 0, 21, "EnemyChargeCutIn", N, u"探索：突撃", 2},
    {11, 4, 3, 1, 21, "EnemyFeintCutIn", N, u"探索：陽動", 2},
    {11, 4, 3, 2, 21, "EnemyCounterCutIn", N, u"探索：反撃", 2},
    {11, 4, 4, 3, 21, nullptr, N, kPrevious, kKept},
    {11, 4, 3, -1, 21, nullptr, N, kPrevious, kKept},
    {11, 5, 4, 0, 1, "MiracleCutIn#1", N, u"探索：奇跡発動（領主）", 2},
    {11, 5, 4, 0, 21, nullptr, N, u"探索：奇跡発動（領主）", 2},
    {11, 6, 4, 0, 21, "MiracleCutIn#21", N, u"探索：奇跡発動（騎士）", 2},
    {11, 6, 4, 0, 13, nullptr, N, u"探索：奇跡発動（騎士）", 2},
    {11, 7, 4, 0, 33, "VictoryLine#33", N, u"探索：勝利", 2},
    {11, 0, 4, 0, 21, nullptr, N, u"探索：スカ", 2},
    {11, 8, 4, 0, 21, nullptr, N, u"探索：スカ", 2},
    // Summon.
    {12, 0, 0, 0, 1, "CloseSummonTogether", Y, u"召喚", 2},
    {12, 0, 0, 0, 2, "CloseSummonByLetter", Y, u"召喚", 2},
    {12, 0, 0, 0, 3, "SummonLine#3", Y, u"召喚", 2},
    {12, 0, 0, 0, 45, "SummonLine#45", Y, u"召喚", 2},
    {12, 0, 0, 0, 16, nullptr, Y, u"召喚", 2},
    // Labyrinth.
    {13, 3, 4, 0, 1, "LabyrinthDamage", N, u"迷宮：ダメージ", 2},
    {13, 4, 4, 0, 1, "LabyrinthCharge", N, u"迷宮：突撃", 2},
    {13, 4, 4, 1, 1, "LabyrinthFeint", N, u"迷宮：陽動", 2},
    {13, 4, 4, 2, 1, "LabyrinthCounter", N, u"迷宮：反撃", 2},
    {13, 4, 4, 5, 1, nullptr, N, kPrevious, kKept},
    {13, 5, 4, 0, 1, "LabyrinthMiracle", N, u"迷宮：奇跡発動（領主）", 2},
    {13, 6, 4, 0, 21, "LabyrinthMiracle", N, u"迷宮：奇跡発動（騎士）", 2},
    {13, 7, 4, 0, 1, nullptr, N, u"迷宮：勝利", 2},
    {13, 0, 0, 0, 1, "RunLabyrinth", N, u"迷宮", 2},
    {13, 9, 0, 0, 17, "RunLabyrinth", N, u"迷宮", 2},
    // Assassination and gifts.
    {14, 0, 0, 0, 5, "AssassinationLine#5", N, u"暗殺", 2},
    {15, 3, 0, 0, 27, "GiftFromPrincess#27", Y, u"贈物：王女から贈られる側", 2},
    {15, 4, 0, 0, 6, "GiftToPrincess#6", Y, u"贈物：王女に贈る側", 2},
    {15, 0, 0, 0, 6, nullptr, N, kPrevious, 2},
    {15, 3, 0, 0, 19, nullptr, Y, u"贈物：王女から贈られる側", 2},
    // Duel.
    {16, 0, 4, 0, 21, "DuelOpeningAttack#21", N, u"決闘：前口上：攻撃", 2},
    {16, 0, 3, 0, 4, "DuelOpeningDefence#4", N, u"決闘：前口上：防御", 2},
    {16, 1, 4, 0, 21, nullptr, N, kPrevious, 2},
    {16, 2, 4, 0, 21, nullptr, N, kPrevious, 2},
    {16, 9, 4, 0, 21, nullptr, N, kPrevious, 2},
    {16, 3, 3, 0, 4, "DispatchDamageReaction#4", N, u"決闘：ダメージ", 2},
    {16, 4, 3, 0, 4, "ChargeCutIn#4", N, u"決闘：突撃", 2},
    {16, 4, 4, 1, 22, "FeintCutIn#22", N, u"決闘：陽動", 2},
    {16, 4, 4, 2, 22, "CounterCutIn#22", N, u"決闘：反撃", 2},
    {16, 4, 4, 7, 22, nullptr, N, kPrevious, kKept},
    {16, 5, 4, 0, 1, "MiracleCutIn#1", N, u"決闘：奇跡発動（領主）", 2},
    {16, 5, 4, 0, 22, nullptr, N, u"決闘：奇跡発動（領主）", 2},
    {16, 6, 4, 0, 22, "MiracleCutIn#22", N, u"決闘：奇跡発動（騎士）", 2},
    {16, 6, 4, 0, 5, nullptr, N, u"決闘：奇跡発動（騎士）", 2},
    {16, 7, 4, 0, 22, "VictoryLine#22", N, u"決闘：勝利", 2},
    {16, 8, 4, 0, 4, "SupporterChange#4", N, u"決闘：支持者変更", 2},
    {16, 8, 4, 0, 21, nullptr, N, u"決闘：支持者変更", 2},
    // Challenge.
    {17, 0, 0, 0, 21, "ChallengeNotice#21", Y, u"挑戦：事前報告", 2},
    {17, 0, 0, 0, 4, nullptr, Y, u"挑戦：事前報告", 2},
    {17, 3, 0, 0, 4, "ChallengeRefuse#4", N, u"挑戦：拒否する", 2},
    {17, 4, 0, 0, 4, "ChallengeAccept#4", N, u"挑戦：受け入れる", 2},
    {17, 5, 0, 0, 4, "ChallengeAvoid#4", N, u"挑戦：回避する", 2},
    {17, 1, 0, 0, 4, nullptr, N, kPrevious, kKept},
    // Riot suppression.
    {18, 1, 0, 0, 31, "SuppressionSuccess#31", N, u"鎮圧：成功", 2},
    {18, 0, 0, 0, 31, "SuppressionFailure#31", N, u"鎮圧：失敗", 2},
    {18, 2, 0, 0, 31, "SuppressionFailure#31", N, u"鎮圧：失敗", 2},
    // Contract.
    {19, 0, 0, 0, 5, "ContractOpening#5", Y, u"契約：前口上", 2},
    {19, 2, 0, 0, 21, nullptr, N, kPrevious, 2},
    {19, 3, 0, 0, 21, "ContractRefuse#21", N, u"契約：拒否", 2},
    {19, 4, 0, 0, 21, "ContractAccept#21", N, u"契約：受諾", 2},
    {19, 3, 0, 0, 5, nullptr, N, u"契約：拒否", 2},
    {19, 1, 0, 0, 21, nullptr, N, kPrevious, kKept},
    // Funding.
    {20, 0, 0, 0, 21, "FundingOffer#21", Y, u"資金提供：前口上", 2},
    {20, 3, 0, 0, 5, "FundingRefuse#5", Y, u"資金提供：拒否", 2},
    {20, 4, 0, 0, 5, "FundingAccept#5", Y, u"資金提供：受諾", 2},
    {20, 4, 0, 0, 21, nullptr, Y, u"資金提供：受諾", 2},
    {20, 1, 0, 0, 5, nullptr, N, kPrevious, kKept},
    // Aid request.
    {21, 0, 0, 0, 6, "AidRequest#6", Y, u"援助要請：前口上", 2},
    {21, 3, 0, 0, 6, "AidRefuse#6", N, u"援助要請：拒否", 2},
    {21, 4, 0, 0, 6, "AidAccept#6", N, u"援助要請：受諾", 2},
    {21, 0, 0, 0, 21, nullptr, Y, u"援助要請：前口上", 2},
    {21, 2, 0, 0, 6, nullptr, N, kPrevious, kKept},
    // Overwork, assassination, disgrace and death, and the units 14 to 20
    // that have no members.
    {23, 0, 0, 0, 28, "OverworkCollapse#28", Y, u"過労で倒れる", 2},
    {24, 0, 0, 0, 9, "AssassinatedLine#9", N, u"暗殺される", 2},
    {25, 0, 0, 0, 40, "DisgraceLine#40", N, u"名誉失墜", 2},
    {26, 0, 0, 0, 21, "DeathLine#21", N, u"死亡", 2},
    {26, 0, 0, 0, 14, nullptr, N, u"死亡", 2},
    {26, 0, 0, 0, 17, nullptr, N, u"死亡", 2},
    {26, 0, 0, 0, 20, nullptr, N, u"死亡", 2},
    {23, 0, 0, 0, 16, nullptr, Y, u"過労で倒れる", 2},
    {26, 0, 0, 0, 0, nullptr, N, u"死亡", 2},
    {26, 0, 0, 0, 46, nullptr, N, u"死亡", 2},
};
// clang-format on

class DispatchRows : public DispatchFixture, public ::testing::WithParamInterface<Row>
{
};

TEST_P(DispatchRows, PlaysLabelsAndAnswers)
{
    const Row& row = GetParam();
    Call(row.kind, row.phase, row.battleKind, row.action, row.subject);
    GTav::DispatchCharaCall(*script, services);

    // Names from the fake carry "#subject" when the scene is per character. A null played means
    // the list must stay empty, as it does for subjects with no member scene.
    std::vector<std::string> expected;
    if (row.played)
        expected.push_back(row.played);
    EXPECT_EQ(services.played, expected);
    EXPECT_EQ(CaptionShown(), row.caption);
    // Both sides go through RecordingDrama::Text, so the label is compared by content rather than
    // by pointer.
    EXPECT_EQ(RecordingDrama::Text(script->CallLabel), RecordingDrama::Text(row.label));
    EXPECT_EQ(script->EventResult, row.result);
    // Only the search runs the exploration rules.
    EXPECT_EQ(IndexOfPrefix(drama.calls, "Explore()"), -1);
    // With the debug switch off the call ends with its scene: Result holds the switch.
    EXPECT_EQ(script->Result(), 0);
    // When both a caption and a scene appear, the caption's backdrop must come before the Play
    // call.
    if (row.caption && row.played)
    {
        EXPECT_LT(IndexOfPrefix(drama.calls, kCaptionBackdrop), IndexOfPrefix(drama.calls, "Play("));
    }
}

// Runs the body once for each table row.
INSTANTIATE_TEST_SUITE_P(Table, DispatchRows, ::testing::ValuesIn(kRows));

// The search of an exploration.
TEST_F(DispatchFixture, SearchEventTakesThePlaceOfTheLine)
{
    // Phase 2 of an exploration is the search. The result starts at kEventNone so the test can see
    // what the search sets.
    Call(GTav::CallExploration, 2, 0, 0, 24);
    script->EventResult = GTav::kEventNone;
    // Makes the exploration rules fire. The fired event then takes the place of the line, the
    // caption and the label.
    services.explorationFires = true;
    GTav::DispatchCharaCall(*script, services);
    EXPECT_GE(IndexOfPrefix(drama.calls, "Explore()"), 0);
    EXPECT_TRUE(services.played.empty());
    EXPECT_FALSE(CaptionShown());
    EXPECT_EQ(script->EventResult, GTav::kEventFired);
    EXPECT_EQ(RecordingDrama::Text(script->CallLabel), RecordingDrama::Text(kPrevious));
}

// When no rule fires, the order is Explore(), then the caption, then the scene, and the label and
// the handled result are set.
TEST_F(DispatchFixture, IdleSearchPlaysTheLineAfterTheRules)
{
    Call(GTav::CallExploration, 2, 0, 0, 24);
    script->EventResult = GTav::kEventNone;
    GTav::DispatchCharaCall(*script, services);
    EXPECT_EQ(services.played, std::vector<std::string> { "ExplorationLine#24" });
    int explore = IndexOfPrefix(drama.calls, "Explore()");
    int caption = IndexOfPrefix(drama.calls, kCaptionBackdrop);
    ASSERT_GE(explore, 0);
    EXPECT_LT(explore, caption);
    EXPECT_LT(caption, IndexOfPrefix(drama.calls, "Play(ExplorationLine#24)"));
    EXPECT_EQ(RecordingDrama::Text(script->CallLabel), "探索");
    EXPECT_EQ(script->EventResult, GTav::kEventHandled);

    // A searcher without a member: caption and label, no line.
    Call(GTav::CallExploration, 2, 0, 0, 15);
    // The fake keeps scene names across dispatches, and Call clears only drama.calls.
    services.played.clear();
    GTav::DispatchCharaCall(*script, services);
    EXPECT_TRUE(services.played.empty());
    EXPECT_TRUE(CaptionShown());
    EXPECT_EQ(RecordingDrama::Text(script->CallLabel), "探索");
    EXPECT_EQ(script->EventResult, GTav::kEventHandled);
}

// The debug line after every row.
std::string DebugText(const char* label, int subject, const std::string& trace)
{
    // Builds the expected text of the debug line: the label, the subject, and the trace entries
    // the caller has already joined, with \r\n between the parts.
    return "SetText(1,一言イベント：" + std::string(label) + "\r\nイベント起動ユニット番号：" + std::to_string(subject)
        + "\r\n判定条件：" + trace + ")";
}

TEST_F(DispatchFixture, DebugLineFollowsTheSceneWhenSwitchedOn)
{
    // A switch value of 1 turns the debug line on, and Result() reports that value after dispatch.
    drama.variables[GTav::VarDebugTrace] = 1;
    Call(GTav::CallDeath, 0, 0, 0, 21);
    // Only the first five trace entries are shown, so entry 5 (99) must not appear in the text.
    for (int i = 0; i < CGTavScr::kTraceCount; ++i)
        script->EventTrace[i] = -1;
    script->EventTrace[0] = 5;
    script->EventTrace[4] = 12;
    script->EventTrace[5] = 99; // beyond the five shown
    GTav::DispatchCharaCall(*script, services);
    EXPECT_EQ(script->Result(), 1);
    int scene = IndexOfPrefix(drama.calls, "Play(DeathLine#21)");
    int text = IndexOfPrefix(drama.calls, DebugText("死亡", 21, "5／-1／-1／-1／12"));
    ASSERT_GE(scene, 0);
    ASSERT_GE(text, 0) << ::testing::PrintToString(drama.calls);
    EXPECT_LT(scene, text);
    // Message screen, the text window again, message screen, the message.
    std::vector<std::string> tail(drama.calls.begin() + scene + 1, drama.calls.end());
    std::vector<std::string> expected = {
        "GetVariable(747)",
        "ClearScreen()",
        "SetSprite(0,tav/spr/bac/hb010000.spr)",
        "SetSprite(10,tav/spr/txt.spr)",
        "SetTransition(0,null,0)",
        "SetSprite(10,tav/spr/txt.spr)",
        "ClearScreen()",
        "SetSprite(0,tav/spr/bac/hb010000.spr)",
        "SetSprite(10,tav/spr/txt.spr)",
        "SetTransition(0,null,0)",
        DebugText("死亡", 21, "5／-1／-1／-1／12"),
        "SetTransition(0,null,0)",
        "WaitClick(90)",
    };
    EXPECT_EQ(tail, expected);

    // The exception row shows it too.
    Call(100, 0, 0, 0, 3);
    GTav::DispatchCharaCall(*script, services);
    EXPECT_GE(IndexOfPrefix(drama.calls, DebugText("例外処理", 3, "5／-1／-1／-1／12")), 0);
}

TEST_F(DispatchFixture, DebugLineStaysHiddenWhenSwitchedOff)
{
    // Zero, −1 and a large negative bit pattern all leave the line off. Result() is preset to 77
    // so the check proves it is overwritten with the switch's value.
    for (int value : { 0, -1, static_cast<int>(0xCCCCCCCCu) })
    {
        drama.variables[GTav::VarDebugTrace] = value;
        Call(GTav::CallDeath, 0, 0, 0, 21);
        script->Result() = 77;
        GTav::DispatchCharaCall(*script, services);
        EXPECT_EQ(script->Result(), value);
        EXPECT_EQ(IndexOfPrefix(drama.calls, "SetText("), -1);
        EXPECT_EQ(IndexOfPrefix(drama.calls, "WaitClick("), -1);
    }
}

// The game's services: no scene is built yet, so every call plays nothing
// but still gets its caption, label and result.
TEST_F(DispatchFixture, GameServicesPlayNothingThatIsNotBuilt)
{
    // Sets the labyrinth's progress to the new-game value before the labyrinth call.
    drama.variables[GTav::VarLabyrinthProgress] = 0; // the labyrinth's progress as a new game leaves it
    for (int kind : { GTav::CallTraining, GTav::CallExploration, GTav::CallLabyrinth, GTav::CallDeath })
    {
        // Exploration is called in its search phase (2). The other kinds use phase 0.
        Call(kind, kind == GTav::CallExploration ? 2 : 0, 0, 0, 21);
        // Without a services argument the dispatcher uses the game's own services, which build no
        // scene, yet it must still set a label and the handled result.
        GTav::DispatchCharaCall(*script);
        EXPECT_EQ(script->EventResult, GTav::kEventHandled) << kind;
        EXPECT_NE(RecordingDrama::Text(script->CallLabel), RecordingDrama::Text(kPrevious)) << kind;
        for (const std::string& call : drama.calls)
            EXPECT_NE(call.rfind("ReportScriptError", 0), 0u) << call;
    }
}

} // namespace
} // namespace GTavTest
