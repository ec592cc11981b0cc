// The rows of the character-call dispatcher, in the order they are tried:
// within a kind the first row whose selectors match serves the call, so a
// row written after a narrower one takes what that one left ("other
// phase"). Every kind with rows ends in a row that takes any selectors.
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/dispatch/DispatchCharaCall.h"

#include <algorithm>

namespace GTav
{

namespace
{

// kAny matches every value. Is and Either build the exact and two-value tests that the table uses.
constexpr Selector kAny {};
constexpr Selector Is(std::int32_t value)
{
    return { Pick::Is, value, 0 };
}
// Example: Either(0, 2) lets one conversation row serve BattleKind 0 and 2, while BattleKind 1
// falls to the next pair of rows.
constexpr Selector Either(std::int32_t a, std::int32_t b)
{
    return { Pick::Either, a, b };
}

// Values for a row's caption flag. kHandled is the EventResult that the dispatcher's header calls
// handled.
constexpr bool kCaption = true;
constexpr bool kNoCaption = false;
constexpr std::int32_t kHandled = 2;

// A family member for Subject.
constexpr DispatchRow Member(std::int32_t kind, Selector phase, Selector battleKind, Selector action, bool caption,
    const char16_t* family, MemberSet members, const char16_t* label)
{
    // The subject selector stays open, so the family member is picked by Subject alone, and every
    // such row marks the call handled.
    return { kind, phase, battleKind, action, kAny, caption, Play::Member, family, members, label, kHandled };
}
constexpr DispatchRow Member(
    std::int32_t kind, Selector phase, bool caption, const char16_t* family, MemberSet members, const char16_t* label)
{
    // Short form that leaves BattleKind and Action open.
    return Member(kind, phase, kAny, kAny, caption, family, members, label);
}
// One scene whoever the subject is.
constexpr DispatchRow Single(std::int32_t kind, Selector phase, Selector battleKind, Selector action,
    const char16_t* scene, const char16_t* label, std::int32_t result)
{
    // Play::Single never consults the member set, so AllUnits only fills the field. Label and
    // result are the caller's, so a row can leave EventResult as it was. Example: an exploration
    // call at Phase 3 with BattleKind 3 skips the member damage row and plays
    // DispatchEnemyDamageReaction with CallLabel and EventResult untouched.
    return { kind, phase, battleKind, action, kAny, kNoCaption, Play::Single, scene, MemberSet::AllUnits, label,
        result };
}
// No scene.
constexpr DispatchRow Nothing(
    std::int32_t kind, Selector phase, Selector action, const char16_t* label, std::int32_t result)
{
    // Has no scene name. The dispatcher's Play::Nothing case plays nothing, so only the label and
    // result apply.
    return { kind, phase, kAny, action, kAny, kNoCaption, Play::Nothing, nullptr, MemberSet::AllUnits, label, result };
}
constexpr DispatchRow Summon(Selector subject, Play play, const char16_t* scene, MemberSet members)
{
    // The only builder that fills the subject selector, so summon rows can differ by unit.
    // Example: Subject 1 takes CloseSummonTogether, and Subject 5 reaches SummonLine. Every summon
    // row shows the area caption and counts as handled.
    return { CallSummon, kAny, kAny, kAny, subject, kCaption, play, scene, members, u"召喚", kHandled };
}

// A Member row restricted to kLords or kKnights still matches a subject outside that set. The row
// then plays nothing, because membership is checked only when playing, and the label and result
// are still applied.
constexpr MemberSet kAll = MemberSet::AllUnits;
constexpr MemberSet kLords = MemberSet::Lords;
constexpr MemberSet kKnights = MemberSet::Knights;
// Example: a duel call at Phase 0 with BattleKind 4 gets DuelOpeningAttack. With BattleKind 3 that
// row fails and DuelOpeningDefence serves the call.
constexpr std::int32_t kSame = kResultUnchanged;

// clang-format off
constexpr DispatchRow kRows[] = {
    // Calls that play nothing but count as handled.
    Nothing(1, kAny, kAny, nullptr, kHandled),
    Nothing(3, kAny, kAny, nullptr, kHandled),
    Nothing(5, kAny, kAny, nullptr, kHandled),
    Nothing(7, kAny, kAny, nullptr, kHandled),

    // Training: the princess's bouts (BattleKind 0) or ordinary ones;
    // Phase 0 is the teacher's side, any other the student's.
    Member(CallTraining, Is(0), Is(0), kAny, kCaption, u"PrincessTrainingTeacher", kAll, u"王女と特訓：教師側"),
    Member(CallTraining, kAny, Is(0), kAny, kNoCaption, u"PrincessTrainingStudent", kAll, u"王女と特訓：生徒側"),
    Member(CallTraining, Is(0), kAny, kAny, kCaption, u"TrainingTeacher", kAll, u"通常の特訓：教師側"),
    Member(CallTraining, kAny, kAny, kAny, kNoCaption, u"TrainingStudent", kAll, u"通常の特訓：生徒側"),

    // Conversation: Phase 0 the speaker, any other the partner.
    Member(CallConversation, Is(0), Either(0, 2), kAny, kNoCaption, u"SameFactionTalkSpeaker", kAll,
        u"同じ派閥同士の会話：話し手"),
    Member(CallConversation, kAny, Either(0, 2), kAny, kNoCaption, u"SameFactionTalkListener", kAll,
        u"同じ派閥同士の会話：聞き手"),
    Member(CallConversation, Is(0), Is(1), kAny, kNoCaption, u"OtherFactionTalkSpeaker", kAll,
        u"黒貴族派の会話：話し手"),
    Member(CallConversation, kAny, Is(1), kAny, kNoCaption, u"BlackNobleTalkListener", kAll,
        u"黒貴族派の会話：聞き手"),
    Member(CallConversation, Is(0), kAny, kAny, kNoCaption, u"OtherFactionTalkSpeaker", kAll,
        u"違う派閥との会話：話し手"),
    Member(CallConversation, kAny, kAny, kAny, kNoCaption, u"OtherFactionTalkListener", kAll,
        u"違う派閥との会話：聞き手"),

    Member(CallLobbying, kAny, kCaption, u"LobbyingLine", kAll, u"工作"),

    // Exploration: the search, and the fight with what was met (the own
    // side is BattleKind 4).
    { CallExploration, Is(2), kAny, kAny, kAny, kCaption, Play::Search, u"ExplorationLine", kAll, u"探索", kHandled },
    Member(CallExploration, Is(3), Is(4), kAny, kNoCaption, u"DispatchDamageReaction", kAll, u"探索：ダメージ"),
    Single(CallExploration, Is(3), kAny, kAny, u"DispatchEnemyDamageReaction", nullptr, kSame),
    Member(CallExploration, Is(4), Is(4), Is(0), kNoCaption, u"ChargeCutIn", kAll, u"探索：突撃"),
    Member(CallExploration, Is(4), Is(4), Is(1), kNoCaption, u"FeintCutIn", kAll, u"探索：陽動"),
    Member(CallExploration, Is(4), Is(4), Is(2), kNoCaption, u"CounterCutIn", kAll, u"探索：反撃"),
    Single(CallExploration, Is(4), kAny, Is(0), u"EnemyChargeCutIn", u"探索：突撃", kHandled),
    Single(CallExploration, Is(4), kAny, Is(1), u"EnemyFeintCutIn", u"探索：陽動", kHandled),
    Single(CallExploration, Is(4), kAny, Is(2), u"EnemyCounterCutIn", u"探索：反撃", kHandled),
    Nothing(CallExploration, Is(4), kAny, nullptr, kSame),
    Member(CallExploration, Is(5), kNoCaption, u"MiracleCutIn", kLords, u"探索：奇跡発動（領主）"),
    Member(CallExploration, Is(6), kNoCaption, u"MiracleCutIn", kKnights, u"探索：奇跡発動（騎士）"),
    Member(CallExploration, Is(7), kNoCaption, u"VictoryLine", kAll, u"探索：勝利"),
    Nothing(CallExploration, kAny, kAny, u"探索：スカ", kHandled),

    // Summon: the princess and unit 2 have scenes of their own.
    Summon(Is(1), Play::Single, u"CloseSummonTogether", kAll),
    Summon(Is(2), Play::Single, u"CloseSummonByLetter", kAll),
    Summon(kAny, Play::Member, u"SummonLine", MemberSet::Summoned),

    // Labyrinth: single scenes; any phase without a row runs the rooms.
    Single(CallLabyrinth, Is(3), kAny, kAny, u"LabyrinthDamage", u"迷宮：ダメージ", kHandled),
    Single(CallLabyrinth, Is(4), kAny, Is(0), u"LabyrinthCharge", u"迷宮：突撃", kHandled),
    Single(CallLabyrinth, Is(4), kAny, Is(1), u"LabyrinthFeint", u"迷宮：陽動", kHandled),
    Single(CallLabyrinth, Is(4), kAny, Is(2), u"LabyrinthCounter", u"迷宮：反撃", kHandled),
    Nothing(CallLabyrinth, Is(4), kAny, nullptr, kSame),
    Single(CallLabyrinth, Is(5), kAny, kAny, u"LabyrinthMiracle", u"迷宮：奇跡発動（領主）", kHandled),
    Single(CallLabyrinth, Is(6), kAny, kAny, u"LabyrinthMiracle", u"迷宮：奇跡発動（騎士）", kHandled),
    Nothing(CallLabyrinth, Is(7), kAny, u"迷宮：勝利", kHandled),
    Single(CallLabyrinth, kAny, kAny, kAny, u"RunLabyrinth", u"迷宮", kHandled),

    Member(CallAssassination, kAny, kNoCaption, u"AssassinationLine", kAll, u"暗殺"),

    Member(CallGift, Is(3), kCaption, u"GiftFromPrincess", kAll, u"贈物：王女から贈られる側"),
    Member(CallGift, Is(4), kCaption, u"GiftToPrincess", kAll, u"贈物：王女に贈る側"),
    Nothing(CallGift, kAny, kAny, nullptr, kHandled),

    // Duel: BattleKind 4 is the attacking side.
    Member(CallDuel, Is(0), Is(4), kAny, kNoCaption, u"DuelOpeningAttack", kAll, u"決闘：前口上：攻撃"),
    Member(CallDuel, Is(0), kAny, kAny, kNoCaption, u"DuelOpeningDefence", kAll, u"決闘：前口上：防御"),
    Member(CallDuel, Is(3), kNoCaption, u"DispatchDamageReaction", kAll, u"決闘：ダメージ"),
    Member(CallDuel, Is(4), kAny, Is(0), kNoCaption, u"ChargeCutIn", kAll, u"決闘：突撃"),
    Member(CallDuel, Is(4), kAny, Is(1), kNoCaption, u"FeintCutIn", kAll, u"決闘：陽動"),
    Member(CallDuel, Is(4), kAny, Is(2), kNoCaption, u"CounterCutIn", kAll, u"決闘：反撃"),
    Nothing(CallDuel, Is(4), kAny, nullptr, kSame),
    Member(CallDuel, Is(5), kNoCaption, u"MiracleCutIn", kLords, u"決闘：奇跡発動（領主）"),
    Member(CallDuel, Is(6), kNoCaption, u"MiracleCutIn", kKnights, u"決闘：奇跡発動（騎士）"),
    Member(CallDuel, Is(7), kNoCaption, u"VictoryLine", kAll, u"決闘：勝利"),
    Member(CallDuel, Is(8), kNoCaption, u"SupporterChange", kLords, u"決闘：支持者変更"),
    Nothing(CallDuel, kAny, kAny, nullptr, kHandled),

    Member(CallChallenge, Is(0), kCaption, u"ChallengeNotice", kKnights, u"挑戦：事前報告"),
    Member(CallChallenge, Is(3), kNoCaption, u"ChallengeRefuse", kLords, u"挑戦：拒否する"),
    Member(CallChallenge, Is(4), kNoCaption, u"ChallengeAccept", kLords, u"挑戦：受け入れる"),
    Member(CallChallenge, Is(5), kNoCaption, u"ChallengeAvoid", kLords, u"挑戦：回避する"),
    Nothing(CallChallenge, kAny, kAny, nullptr, kSame),

    Member(CallSuppression, Is(1), kNoCaption, u"SuppressionSuccess", kAll, u"鎮圧：成功"),
    Member(CallSuppression, kAny, kNoCaption, u"SuppressionFailure", kAll, u"鎮圧：失敗"),

    Member(CallContract, Is(0), kCaption, u"ContractOpening", kLords, u"契約：前口上"),
    Nothing(CallContract, Is(2), kAny, nullptr, kHandled),
    Member(CallContract, Is(3), kNoCaption, u"ContractRefuse", kKnights, u"契約：拒否"),
    Member(CallContract, Is(4), kNoCaption, u"ContractAccept", kKnights, u"契約：受諾"),
    Nothing(CallContract, kAny, kAny, nullptr, kSame),

    Member(CallFunding, Is(0), kCaption, u"FundingOffer", kAll, u"資金提供：前口上"),
    Member(CallFunding, Is(3), kCaption, u"FundingRefuse", kLords, u"資金提供：拒否"),
    Member(CallFunding, Is(4), kCaption, u"FundingAccept", kLords, u"資金提供：受諾"),
    Nothing(CallFunding, kAny, kAny, nullptr, kSame),

    Member(CallAidRequest, Is(0), kCaption, u"AidRequest", kLords, u"援助要請：前口上"),
    Member(CallAidRequest, Is(3), kNoCaption, u"AidRefuse", kLords, u"援助要請：拒否"),
    Member(CallAidRequest, Is(4), kNoCaption, u"AidAccept", kLords, u"援助要請：受諾"),
    Nothing(CallAidRequest, kAny, kAny, nullptr, kSame),

    Member(CallOverwork, kAny, kCaption, u"OverworkCollapse", kAll, u"過労で倒れる"),
    Member(CallAssassinated, kAny, kNoCaption, u"AssassinatedLine", kAll, u"暗殺される"),
    Member(CallDisgrace, kAny, kNoCaption, u"DisgraceLine", kAll, u"名誉失墜"),
    Member(CallDeath, kAny, kNoCaption, u"DeathLine", kAll, u"死亡"),
};
// clang-format on

} // namespace

// The switch covers every Pick. The trailing false is reached only for a value outside the enum.
bool Selector::Matches(std::int32_t value) const
{
    switch (pick)
    {
    case Pick::Any:
        return true;
    case Pick::Is:
        return value == a;
    case Pick::Not:
        return value != a;
    case Pick::Either:
        return value == a || value == b;
    }
    return false;
}

std::span<const DispatchRow> DispatchRows()
{
    // The span views the static table, so it stays valid for the whole run.
    return kRows;
}

const DispatchRow* FindDispatchRow(const CGTavScr& s)
{
    // A linear scan over the whole table in declaration order. A row needs the same kind and a
    // match on all four selectors, and the first hit wins. Example: a training call at Phase 4
    // with BattleKind 3 fails the princess teacher row on Phase, the princess student row on
    // BattleKind and the ordinary teacher row on Phase, so TrainingStudent serves it.
    auto it = std::find_if(std::begin(kRows), std::end(kRows),
        [&](const DispatchRow& row)
        {
            // Example: an exploration call at Phase 4, BattleKind 4 and Action 3 matches none of
            // the cut-in rows for actions 0 to 2. The Nothing row for Phase 4 serves it and leaves
            // EventResult unchanged. A labyrinth call at Phase 0 to 2 has no row of its own and
            // reaches RunLabyrinth.
            return row.kind == s.CallKind && row.phase.Matches(s.Phase) && row.battleKind.Matches(s.BattleKind)
                && row.action.Matches(s.Action) && row.subject.Matches(s.Subject);
        });
    // Null only for a kind without rows, which the dispatcher marks with the exception label.
    return it != std::end(kRows) ? &*it : nullptr;
}

} // namespace GTav
