// The narration of exploration and labyrinth fights: the enemy's side of
// each round's damage in exploration fights (by the fight's area), both
// sides of labyrinth duels (actions, damage, the floor-8 blood drain, the
// miracle), and the princess's miracle in every other kind of duel.
#include "scenario/freetime/BattleNarration.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "interfaces/GTavState.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

constexpr int kDrainFirstProgress = 14; // floor 8, the black noble's phantom
// BloodDrain acts only while the labyrinth progress variable lies in the inclusive range
// kDrainFirstProgress..kDrainLastProgress (14..15).
constexpr int kDrainLastProgress = 15;
// BloodDrain compares the round's outcome entry with this value, and any other outcome skips the
// drain.
constexpr int kWonExchange = 2;

// clang-format on
int WaitPage(SceneScript& s)
{
    // Clears any pending transition before waiting for the click. It returns CanContinue, so every
    // caller stops with 0 as soon as the scene cannot go on.
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->WaitClick(kPageWait);
    return CanContinue(s);
}
// Chooses the Speaks overload from the last non-null line. A null line2 and line3 gives a one-line
// call, which lets the tables below pad short cries and narration with null entries.
void Say(SceneScript& s, const CastMember& speaker, const char16_t* line1, const char16_t* line2 = nullptr,
    const char16_t* line3 = nullptr)
{
    if (line3)
        Speaks(s, speaker, line1, line2, line3);
    else if (line2)
        Speaks(s, speaker, line1, line2);
    else
        Speaks(s, speaker, line1);
}
// Unit indices outside 0..59 and a null unit view both read as 0 stamina. Callers treat 0 as the
// defeated case.
int Stamina(SceneScript& s, int unit)
{
    if (unit < 0 || unit >= 60)
        return 0;
    const IGTavData::IUnit* view = s.Data->Unit(static_cast<unsigned>(unit));
    return view ? view->GetStamina() : 0;
}
// clang-format off

// ---- Exploration: the enemy's side --------------------------------------

// clang-format on
enum Reaction
{
    // The enumerator order indexes both kReactions and each Enemy's cry rows, so all three must
    // stay in step. kReactionCount sizes those arrays.
    kLight,
    kMedium,
    kHeavy,
    kNone,
    kDefeated,
    kReactionCount,
};
// One row per Reaction. The literal is passed to ReportScriptError only when no entry in kEnemies
// matches the fight's area.
struct ReactionInfo
{
    const char16_t* effect; // layer 9, null: none
    const char16_t* literal; // reported for an area without an enemy
};
// clang-format off

constexpr ReactionInfo kReactions[kReactionCount] = {
    {kBac<"hb090003">, u"scr/0050.txt(4856)"},
    {kBac<"hb060004">, u"scr/0050.txt(4804)"},
    {kBac<"hb080004">, u"scr/0050.txt(4754)"},
    {nullptr, u"scr/0050.txt(4703)"},
    {kBac<"hb000202">, u"scr/0050.txt(4653)"},
};

// clang-format on
// The enemies of the exploration fights, by area.
struct Enemy
{
    // Compared with s.SubjectArea. PlayReaction uses the first entry that matches, so duplicate
    // areas after it are never played.
    int area;
    const CastMember& speaker;
    const char16_t* backdrop; // null: the fight's backdrop stays
    CastPicture figure; // layer 1, none: none
    CastPicture face; // layer 11, none: none
    CastPicture defeatedFigure; // layer 1 when beaten, none: none
    const char16_t* sound; // null: none
    const char16_t* defeatedSound; // null: none
    // Bit mask of layers that ClearLayers empties after the reaction page has been clicked
    // through.
    int clearedLayers;
    // One to three lines per Reaction. Entries left out of the initialiser are null, which Say
    // uses to pick the line count.
    const char16_t* cry[kReactionCount][3];
};
// clang-format off

constexpr Enemy kEnemies[] = {
    {1, Cast::kBeast, kBac<"ha350000">, PictureOf<Cast::kBeast, 3021>(), {}, {},
        kSnd<"025">, kSnd<"045">, Layers(Layer::Face, Layer::Figure2),
        {{u"グルルルル……。"}, {u"グガッ！？"}, {u"ギャオオオッ！？"}, {u"…………。"}, {u"…………。"}}},
    {7, Cast::kBarbarian, nullptr, {}, PictureOf<Cast::kBandit, 1>(), {}, kSnd<"069">, nullptr, Layers(Layer::Face),
        {{u"怯むな！　まだまだこれからだ！", u"押し返せ！"},
         {u"やるじゃねえか、騎士様よ！", u"だが、まだ倒れるわけにはいかねえ！"},
         {u"ぐっ……見事な腕だ……！", u"だが、ここで退くわけにはいかん！"},
         {u"なんだ、そのなまくら剣は？", u"かすり傷ひとつ負わねえぞ！", u"騎士ってのはその程度か！"},
         {u"見事だ……騎士様……。", u"あんたの、勝ちだ……。"}}},
    {9, Cast::kBandit, nullptr, {}, PictureOf<Cast::kBandit, 1>(), PictureOf<Cast::kBanditBand, 3021>(), kSnd<"069">,
        nullptr, Layers(Layer::Face),
        {{u"へっ、痛くもかゆくもねえ！", u"かかってこいや！"},
         {u"ちっ、やりやがったな！", u"まだまだ、こんなもんじゃねえぞ！"},
         {u"や、やべえ……こいつ強え……！", u"今のうちにずらかるか……？"},
         {u"……おかしい、手応えがなさすぎる。", u"まさか、罠か……？"},
         {u"ば、馬鹿な……なんて強さだ……！", u"覚えてやがれ……！"}}},
    {12, Cast::kFlameWolf, kBac<"ha040000">, PictureOf<Cast::kFlameWolf, 3021>(), {}, {}, nullptr, nullptr,
        Layers(Layer::Figure2, Layer::Face),
        {{u"グルルルル……。"}, {u"ウオォン！？"}, {u"キャウンッ！？"}, {u"…………。"}, {u"…………。"}}},
};

// clang-format on
void ClearLayers(SceneScript& s, int mask)
{
    // Checks only bits 0..15. For example, a mask of 0b101 clears layers 0 and 2 and leaves the
    // rest untouched.
    for (int layer = 0; layer < 16; ++layer)
        if (mask & (1 << layer))
            s.Drama->SetSprite(layer, nullptr);
}
int PlayReaction(SceneScript& s, Reaction reaction)
{
    // Sets the reaction's effect, then stages the enemy that matches the fight's area and plays
    // its cry and sound for that reaction. It returns 0 only when the page is interrupted.
    SceneStage* drama = s.Drama;
    const ReactionInfo& info = kReactions[reaction];
    if (info.effect)
        drama->SetSprite(kLayerEffect, info.effect);
    if (reaction == kLight)
        drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    for (const Enemy& enemy : kEnemies)
    {
        if (enemy.area != s.SubjectArea)
            continue;
        if (enemy.backdrop)
            drama->SetSprite(kLayerBackdrop, enemy.backdrop);
        if (enemy.figure)
            Show(s, Layer::Figure1, enemy.figure);
        if (enemy.face)
            Show(s, Layer::Face, enemy.face);
        // Drawn after the regular figure on the same layer, so a defeated figure replaces it only
        // for kDefeated.
        if (reaction == kDefeated && enemy.defeatedFigure)
            Show(s, Layer::Figure1, enemy.defeatedFigure);
        // kDefeated uses defeatedSound and every other reaction uses the regular sound. Either may
        // be null, and then no sound plays.
        const char16_t* sound = reaction == kDefeated ? enemy.defeatedSound : enemy.sound;
        if (sound)
            drama->SetSound(sound);
        const char16_t* const* cry = enemy.cry[reaction];
        Say(s, enemy.speaker, cry[0], cry[1], cry[2]);
        // An interrupted page returns before ClearLayers, so the enemy's layers stay as they are.
        if (!WaitPage(s))
            return 0;
        ClearLayers(s, enemy.clearedLayers);
        return 1;
    }
    // No enemy is listed for this area. The reaction's literal is reported and the face cleared,
    // yet 1 is returned so the fight carries on.
    drama->ReportScriptError(info.literal);
    drama->SetSprite(kLayerFace, nullptr);
    return 1;
}
// The five reactions, entered only from DispatchEnemyDamageReaction.
int EnemyDamageReactionLight(SceneScript& s)
{
    return PlayReaction(s, kLight);
}
int EnemyDamageReactionMedium(SceneScript& s)
{
    return PlayReaction(s, kMedium);
}
int EnemyDamageReactionHeavy(SceneScript& s)
{
    return PlayReaction(s, kHeavy);
}
int EnemyDamageReactionNone(SceneScript& s)
{
    return PlayReaction(s, kNone);
}
int EnemyDefeated(SceneScript& s)
{
    return PlayReaction(s, kDefeated);
}
int DispatchEnemyDamageReaction(SceneScript& s)
{
    // Thresholds are tried from the most severe down, and the first match wins. For example,
    // stamina 5 with damage 2 fails the defeated, none and heavy tests, then matches medium
    // through damage > 1. Stamina 4 with damage 1 falls through to light, and stamina 2 with
    // damage 1 is medium through stamina < 3.
    int stamina = Stamina(s, s.Subject);
    int damage = s.Round[CGTavScr::kRoundDamage];
    // A down flag or stamina below 1 outranks the damage value, so a finishing blow always plays
    // the defeated reaction.
    if (s.Round[CGTavScr::kRoundDown] != 0 || stamina < 1)
        return EnemyDefeated(s);
    if (damage < 1)
        return EnemyDamageReactionNone(s);
    if (stamina < 2 || damage > 3)
        return EnemyDamageReactionHeavy(s);
    if (stamina < 3 || damage > 1)
        return EnemyDamageReactionMedium(s);
    return EnemyDamageReactionLight(s);
}
// clang-format off

// ---- Labyrinth: damage ---------------------------------------------------

// clang-format on
// A page of the princess's cry with its sound and effect, then a page of
// narration.
int PrincessHit(SceneScript& s, const char16_t* cry, const char16_t* sound, const char16_t* effect,
    const char16_t* line1, const char16_t* line2)
{
    // Plays two pages and returns 0 if either is interrupted. Sound and effect are optional and
    // skipped when null.
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    Say(s, Cast::kPrincess, cry);
    if (sound)
        s.Drama->SetSound(sound);
    if (effect)
        s.Drama->SetSprite(kLayerEffect, effect);
    if (!WaitPage(s))
        return 0;
    Show(s, Layer::Face, PictureOf<Cast::kNarration, 1>());
    Say(s, Cast::kNarration, line1, line2);
    return WaitPage(s);
}
// A page of narration of the princess's blow, with its sound and effect.
int GuardianHit(
    SceneScript& s, const char16_t* sound, const char16_t* effect, const char16_t* line1, const char16_t* line2)
{
    // Shows one narration page with its optional sound and effect. It returns WaitPage's result.
    Show(s, Layer::Face, PictureOf<Cast::kNarration, 1>());
    Say(s, Cast::kNarration, line1, line2);
    if (sound)
        s.Drama->SetSound(sound);
    if (effect)
        s.Drama->SetSprite(kLayerEffect, effect);
    return WaitPage(s);
}
// The black noble's phantom drinks the blood the princess shed: after a
// round in which he won the exchange and she took 2 or more.
int BloodDrain(SceneScript& s)
{
    // All four conditions must hold, and any failure returns 1 without a page. For example,
    // progress 14, shed 3 and outcome 2 drains, while shed 1 does nothing.
    int progress = ReadVar(s, VarLabyrinthProgress);
    int shed = s.Round[CGTavScr::kRoundOtherDamage];
    if (progress < kDrainFirstProgress || progress > kDrainLastProgress || shed < 2
        || s.Round[CGTavScr::kRoundOutcome] != kWonExchange)
        return 1;
    // The guardian regains half the damage, rounded down: shed 2 or 3 restores 1. The narration
    // still plays if the unit index is out of range or the unit is missing.
    if (s.Subject >= 0 && s.Subject < 60)
        if (IGTavData::IUnit* guardian = s.Data->Unit(static_cast<unsigned>(s.Subject)))
            guardian->RestoreStamina(shed / 2);
    Say(s, Cast::kNarration, u"黒貴族の瞳が、妖しく光った。", u"王女の流した血が、",
        u"吸い寄せられるように奪われていく……！");
    s.Drama->SetSound(kSnd<"021">);
    s.Drama->SetSprite(kLayerEffect, kBac<"hb000102">);
    return WaitPage(s);
}
int LabyrinthDamage(SceneScript& s)
{
    // s.Subject names the unit that took the round's damage. The princess branch narrates her
    // being hit, and the other branch narrates her blow landing on the guardian.
    SceneStage* drama = s.Drama;
    int stamina = Stamina(s, s.Subject);
    int damage = s.Round[CGTavScr::kRoundDamage];
    bool killed = s.Round[CGTavScr::kRoundDown] != 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    if (s.Subject == kPrincessUnit)
    {
        // Stamina below 1 without the down flag plays the quieter cry and does not end the game.
        if (killed || stamina < 1)
        {
            Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
            Say(s, Cast::kNarration, killed ? u"あああああっ……！" : u"……っ！");
            drama->SetSound(killed ? kSnd<"030"> : kSnd<"039">);
            drama->SetSprite(kLayerEffect, kBac<"hb000202">);
            if (!WaitPage(s))
                return 0;
            // Game over is written only after the page was clicked through. An interrupted page
            // returns 0 first.
            if (killed)
                WriteVar(s, VarGameOver, 1);
            return 1;
        }
        if (damage < 1)
            return PrincessHit(s, u"……。", nullptr, nullptr, u"王女は身をかわし、", u"相手の攻撃をやり過ごした。");
        if (stamina < 2 || damage > 3)
            return PrincessHit(s, u"きゃあっ！", kSnd<"015">, kBac<"hb000203">, u"まともに一撃を受けてしまった！",
                u"深手を負った……！");
        // Moderate hits share the cry and lines and differ only in effect: stamina < 3 or damage >
        // 1 selects the first effect. For example, stamina 4 with damage 1 gets the second.
        return PrincessHit(s, u"くっ……！", kSnd<"049">, stamina < 3 || damage > 1 ? kBac<"hb000203"> : kBac<"hb000201">,
            u"受け流しきれず、", u"浅い傷を負った。");
    }

    // A beaten guardian ends the round here, so BloodDrain never runs after a defeat.
    if (killed || stamina < 1)
    {
        drama->SetSprite(kLayerFace, nullptr);
        Say(s, Cast::kNarration, u"グオオオオ……ッ！");
        drama->SetSound(kSnd<"015">);
        drama->SetSprite(kLayerEffect, kBac<"hb080003">);
        return WaitPage(s);
    }
    int shown = 0;
    if (damage < 1)
        shown = GuardianHit(s, nullptr, nullptr, u"王女の攻撃は、", u"相手に届かなかった。");
    else if (stamina < 2 || damage > 3)
        shown
            = GuardianHit(s, kSnd<"015">, kBac<"hb090003">, u"王女の一撃がまともに決まり、", u"相手が大きく揺らいだ！");
    else if (stamina < 3 || damage > 1)
        shown = GuardianHit(s, kSnd<"015">, kBac<"hb060003">, u"王女の剣が、", u"相手に手傷を負わせた！");
    else
        shown = GuardianHit(s, kSnd<"015">, kBac<"hb070003">, u"王女の剣が、", u"相手をかすめた。");
    // An interrupted page skips the drain check. Otherwise the round's result is whatever
    // BloodDrain returns.
    if (!shown)
        return 0;
    return BloodDrain(s);
}
// clang-format off

// ---- Labyrinth: actions --------------------------------------------------

// clang-format on
struct Action
{
    // Two narration lines, passed to Say as line1 and line2.
    const char16_t* line[2];
    const char16_t* sound;
    const char16_t* effect;
};
// clang-format off

// By tactic: the princess's, then the opponent's.
constexpr Action kActions[3][2] = {
    {{{u"「はあああっ！」", u"王女は鋭い気合いとともに、相手の胸元へ斬り込んだ！"}, kSnd<"015">, kBac<"hb020003">},
     {{u"相手は凄まじい勢いで、", u"王女に襲いかかってきた！"}, kSnd<"011">, kBac<"hb000003">}},
    {{{u"王女は巧みな技で、", u"相手の守りに隙を作ろうとした。"}, kSnd<"007">, kBac<"hb020003">},
     {{u"相手は巧みな技で、", u"王女の守りに隙を作ろうとしてきた。"}, kSnd<"007">, kBac<"hb000403">}},
    {{{u"王女は剣を構え、", u"相手の攻撃をじっと待ち受けた。"}, kSnd<"027">, kBac<"hb000303">},
     {{u"相手は王女の動きを読み、", u"鋭く切り返してきた！"}, kSnd<"024">, kBac<"hb000103">}},
};

// clang-format on
int PlayAction(SceneScript& s, int tactic)
{
    // Column 0 is used when the acting subject is the princess and column 1 otherwise. The tactic
    // must be 0..2.
    const Action& action = kActions[tactic][s.Subject == kPrincessUnit ? 0 : 1];
    Show(s, Layer::Face, PictureOf<Cast::kNarration, 1>());
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    s.Drama->SetSound(action.sound);
    s.Drama->SetSprite(kLayerEffect, action.effect);
    Say(s, Cast::kNarration, action.line[0], action.line[1]);
    return WaitPage(s);
}
int LabyrinthCharge(SceneScript& s)
{
    return PlayAction(s, 0);
}
int LabyrinthFeint(SceneScript& s)
{
    return PlayAction(s, 1);
}
int LabyrinthCounter(SceneScript& s)
{
    return PlayAction(s, 2);
}
// clang-format off

// ---- Miracles ------------------------------------------------------------

// clang-format on
// The voice of the royal blood, and the princess's choice of her way,
// kept in SceneChoice while the game goes on.
int PrincessMiracle(SceneScript& s, bool withBackdrop)
{
    // Plays three pages of the voice, then a three-way choice. It returns 0 if any page or the
    // choice is interrupted.
    SceneStage* drama = s.Drama;
    drama->SetSound(kSnd<"059">);
    // Labyrinth fights keep their own backdrop. Only DuelMiracle asks for the miracle backdrop.
    if (withBackdrop)
        drama->SetSprite(kLayerBackdrop, kBac<"ib000000">);
    drama->SetSprite(kLayerEffect, kBac<"hb000003">);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Show(s, Layer::Face, PictureOf<Cast::kNarration, 1>());
    Say(s, Cast::kNarration, u"どこからともなく、", u"声が聞こえてきた……。");
    if (!WaitPage(s))
        return 0;
    // The face layer is emptied so the unseen voice speaks with no portrait.
    drama->SetSprite(kLayerFace, nullptr);
    Say(s, Cast::kUnknownVoice, u"我らが血と魂、そして誇りを継ぐ者よ。", u"そなたは今、命の危機にある。");
    if (!WaitPage(s))
        return 0;
    Say(s, Cast::kUnknownVoice, u"今こそ運命が試される時。", u"己の道を選ぶがよい。");
    if (!WaitPage(s))
        return 0;
    PromptChoice(s);
    int way
        = Choose3(s, u"覇者の道――炎のごとく攻め立てる", u"女王の道――華麗に舞う", u"王者の道――すべての攻撃を受け止める");
    // SceneChoice is written only when the scene can continue. An interrupted choice leaves the
    // earlier value in place.
    if (!CanContinue(s))
        return 0;
    s.SceneChoice() = way;
    return 1;
}
int LabyrinthMiracle(SceneScript& s)
{
    // Only the princess's miracle offers a choice. Any other subject gets a single page of the
    // knight king's declaration.
    if (s.Subject == kPrincessUnit)
        return PrincessMiracle(s, false);
    s.Drama->SetSound(kSnd<"028">);
    s.Drama->SetSprite(kLayerEffect, kBac<"hb000003">);
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Say(s, Cast::kKnightKing, u"我こそは救世の王、騎士王なり！", u"奇跡の力、", u"その身でとくと味わうがよい！");
    return WaitPage(s);
}
int DuelMiracle(SceneScript& s)
{
    // Adds the princess's reply after her choice. It is skipped when the miracle itself was
    // interrupted.
    if (!PrincessMiracle(s, true))
        return 0;
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    Say(s, Cast::kPrincess, u"わたしは、この道を行くわ！");
    return WaitPage(s);
}

// Pairs each exported name with its function. Everything else in this file sits in the anonymous
// namespace and can be reached only through these seven entries.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"DispatchEnemyDamageReaction", &DispatchEnemyDamageReaction),
    SceneFunction(u"LabyrinthDamage", &LabyrinthDamage),
    SceneFunction(u"LabyrinthCharge", &LabyrinthCharge),
    SceneFunction(u"LabyrinthFeint", &LabyrinthFeint),
    SceneFunction(u"LabyrinthCounter", &LabyrinthCounter),
    SceneFunction(u"LabyrinthMiracle", &LabyrinthMiracle),
    SceneFunction(u"Scr0050DuelMiracle", &DuelMiracle),
};

} // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run.
std::span<const SceneDef> BattleNarrationScenes()
{
    return kScenes;
}

} // namespace GTav
