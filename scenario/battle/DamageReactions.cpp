// Damage reactions: after each exchange of a duel (and the own side's of an
// exploration fight) the unit's dispatcher shows its death scene, or one
// short cut-in of the reaction its stamina and the round's damage call for:
// beaten, untouched, or a light, medium or heavy hit. A reaction with
// several prepared pages picks one by the turn and the round counter, so
// the same round of the same turn always shows the same page.
#include "cast/Cast.h"
#include "scenario/battle/BattleKit.h"
#include "scenario/battle/BattleParts.h"
#include "scenario/battle/BattleScenes.h"
#include "scenario/calls/CallLines.h"
#include "script/kit/SceneKit.h"
#include "script/kit/SceneScript.h"
#include "script/scene/Pictures.h"
#include "script/scene/SceneHelpers.h"
#include "script/support/ScriptLookups.h"

#include <cstdint>

namespace GTav
{

namespace
{

using namespace Battle;
using Kit::CastPicture;
using Kit::PictureOf;
using Kit::RowVoice;
using Kit::Show;
using Kit::Speaks;

// The enumerators double as indices. KindNone to KindHeavy index ReactionRow::kind, and every
// enumerator including KindDefeat indexes kEffects.
enum Kind
{
    KindNone, // no damage
    KindLight,
    KindMedium,
    KindHeavy,
    KindDefeat, // beaten
};

// Which sprite PutPose draws for a page. Face, Portrait and Defeat use the unit's own sprites
// through the helpers, and Fixed uses the row's sprite.
enum class Pose : std::uint8_t
{
    Face,
    Portrait,
    Defeat,
    Fixed, // the member's own sprite
};

// One prepared page: its pose and its lines. Without a pose it falls back to Fixed.
struct Take
{
    Pose pose = Pose::Fixed;
    Lines lines;
};

// F, P, D and X wrap lines in a Take with the Face, Portrait, Defeat or Fixed pose, which keeps
// the table rows short.
constexpr Take F(Lines lines)
{
    return { Pose::Face, lines };
}
constexpr Take P(Lines lines)
{
    return { Pose::Portrait, lines };
}
constexpr Take D(Lines lines)
{
    return { Pose::Defeat, lines };
}
constexpr Take X(Lines lines)
{
    return { Pose::Fixed, lines };
}

// The pages of one kind of reaction, in variant order.
struct Reaction
{
    // How many entries of take hold pages: 1, 3 or 4, set by the R overload that built it. Variant
    // picks only among these, so unused entries are never read.
    int count = 0;
    Take take[4];
};

// Each overload sets count to the number of takes it was given. A one-page reaction always shows
// its only page.
constexpr Reaction R(Take a)
{
    return { 1, { a } };
}
constexpr Reaction R(Take a, Take b, Take c)
{
    return { 3, { a, b, c } };
}
constexpr Reaction R(Take a, Take b, Take c, Take d)
{
    return { 4, { a, b, c, d } };
}

// All the reactions of one unit. DispatchDamageReaction finds the row by unit with FindRow, and a
// unit without a row reacts with nothing.
struct ReactionRow
{
    int unit;
    int bank; // the voice bank of the reactions (scene 04); 0: not voiced
    // Read only by Pose::Fixed. Rows whose pages use only the unit's own sprites leave it empty.
    CastPicture sprite; // the fixed sprite of the member
    // Indexed by Kind from KindNone to KindHeavy. A beaten unit uses defeat instead, since this
    // array has no fifth entry.
    Reaction kind[4]; // none, light, medium, heavy
    Take defeat;
};

// The scene number used in every reaction voice path. Beaten pages that are voiced use other scene
// numbers.
constexpr int kReactionScene = 4;
// Indexed by Kind. KindNone has no effect and is never drawn, because PlayReaction skips the
// effect when nothing hit. The last entry is used only by PrincessDefeat.
constexpr const char16_t* kEffects[] = {
    nullptr,
    u"tav/spr/bac/hb070003.spr",
    u"tav/spr/bac/hb060003.spr",
    u"tav/spr/bac/hb080003.spr",
    u"tav/spr/bac/hb000202.spr",
};

// clang-format off
constexpr ReactionRow kReactions[] = {
    { 1, 291, {}, {
        R(F(L(u"ふふっ、当たりませんよ！", u"姫様のお世話で鍛えた身のこなし、", u"甘く見ないでくださいね！")),
          F(L(u"平気です、まだまだいけます！")),
          F(L(u"あら、今のは攻撃だったんですか？", u"全然痛くありませんでした！")),
          P(L(u"よしっ、しのぎました！", u"姫様、見ていてくださいね！"))),
        R(D(L(u"いたっ……！", u"で、でも、これくらい平気です！")),
          F(L(u"かすり傷です！", u"姫様のためなら、なんてことありません！")),
          F(L(u"きゃっ……！", u"もう、服が破れちゃったじゃないですか！")),
          D(L(u"うう……痛いです……", u"でも、まだ負けません！"))),
        R(D(L(u"きゃあっ！")), D(L(u"うっ……効きました……！")), D(L(u"あうっ……！　ま、まだです……！")),
          D(L(u"くうっ……負けない……！"))),
        R(D(L(u"ああっ……！", u"ひ、姫様……わたくし……")),
          D(L(u"きゃあああっ！")),
          D(L(u"はぁ、はぁ……", u"膝が……笑って……", u"でも、まだ……倒れるわけには……！"))) },
      {} },
    { 2, 0, PictureOf<Cast::kGodefroy, 1>(), {
        R(X(L(u"ふん、そのような剣、この宰相には届かぬわ！"))),
        R(X(L(u"むっ……！", u"この宰相の衣を汚すとは、無礼者め！"))),
        R(X(L(u"ぐぬっ……おのれ……！"))),
        R(X(L(u"ぐおおっ……！", u"こ、このわしが……こんな若造に……！"))) },
      X(L(u"ま、待て……待つのだ……！", u"わしを誰だと思っておる……", u"宰相ゴドフロワであるぞ……")) },
    { 3, 4691, PictureOf<Cast::kRaoul, 1>(), {
        R(F(L(u"ふん。")), F(L(u"遅い。")), F(L(u"その程度か。")),
          F(L(u"くだらん。", u"私に傷をつけたければ、本気で来い。"))),
        R(F(L(u"……かすったか。")), P(L(u"ほう、少しはやるようだな。", u"だが、それだけだ。")),
          F(L(u"ちっ……。", u"虫に刺されたほどにも感じんな。")), F(L(u"面白い。もっと来い。"))),
        R(F(L(u"ぐっ……！")), P(L(u"……やるではないか。", u"久しぶりに血が騒ぐ。")),
          F(L(u"ちっ、調子に乗るなよ。")), P(L(u"この私に血を流させるとはな……。"))),
        R(P(L(u"ぐうっ……！", u"貴様……ただでは済まさんぞ……！")),
          P(L(u"……ふ、ふふ……", u"いいぞ……それでこそ斬り甲斐がある……")),
          P(L(u"がはっ……！", u"この私が……膝を突くだと……！")),
          P(L(u"おのれ……！"))) },
      X(L(u"馬鹿な……この私が……", u"貴様ごときに……", u"……覚えていろ……")) },
    { 4, 4691, PictureOf<Cast::kBalthazar, 1>(), {
        R(P(L(u"温いわっ！")), P(L(u"効かぬ効かぬ！")), P(L(u"その程度で、このバルタザールは倒れんぞ！")),
          P(L(u"見切ったり！", u"若いの、剣筋が素直すぎるぞ。", u"もっと腰を入れて打ち込んでこい！"))),
        R(P(L(u"ぬうっ、かすり傷よ！")), P(L(u"ほう、やりおるわ！", u"だが、まだまだ浅い！")),
          P(L(u"ぬるい、ぬるいぞ！")), P(L(u"なんの、これしき！"))),
        R(D(L(u"ぐぬうっ……！")), P(L(u"ぬっ……今のは効いたぞ！")),
          P(L(u"見事な一撃よ……！", u"だが、まだ終わらんぞ！")), D(L(u"ぬおおっ……！"))),
        R(D(L(u"ぐはあっ……！", u"こ、これしきで……倒れるものか……！")), D(L(u"ぐおおおっ！")),
          D(L(u"ぬうっ……老いたか……", u"いや、まだだ……！")), D(L(u"がはっ……！"))) },
      X(L(u"む、無念……！", u"この老骨、もはや立てぬわ……")) },
    { 5, 0, PictureOf<Cast::kErnest, 1>(), {
        R(F(L(u"足音で、わかりますよ。")), F(L(u"おやおや。", u"風を切る音が、教えてくれました。")),
          F(L(u"焦ってはいけませんよ。", u"剣は、息づかいまで語るものです。")),
          F(L(u"ふむ、聞こえましたよ。", u"あなたの剣には、癖がある。", u"目が見えずとも、読むのは難しくありません。"))),
        R(F(L(u"っ……！", u"これは少々、聞き違えたようですね。")), F(L(u"かすり傷です、問題ありません。")),
          F(L(u"おっと……", u"傷は浅い、といったところですか。")),
          F(L(u"なるほど、", u"その踏み込みは、書物にはありませんでした。", u"覚えておきましょう。"))),
        R(D(L(u"ぐっ……！")), P(L(u"これは……痛手ですね……", u"聞き取れませんでした……")),
          P(L(u"くっ、音が乱れる……！", u"少し、耳を澄まさねば……")), D(L(u"うぐっ……！", u"学者の剣では……限界ですか……"))),
        R(D(L(u"がはっ……！")), D(L(u"ぐ、ううっ……！")), P(L(u"まずい……", u"このままでは、持ちこたえられない……！")),
          P(L(u"ば、馬鹿な……", u"私の耳が、聞き逃すなど……！"))) },
      X(L(u"ここまで、ですか……", u"引き際を知るのも、学のうち……", u"降参いたします……")) },
    { 6, 0, PictureOf<Cast::kVictor, 1>(), {
        R(F(L(u"おっと、危ない。")), F(L(u"効きませんな。")), F(L(u"それで終わりですかな。", u"元手の無駄遣いですぞ。")), F(L(u"遅い、遅い。"))),
        R(F(L(u"おっと。", u"かすっただけですな。")), F(L(u"……ふむ。", u"この程度、", u"帳簿に載せるほどの損でもない。")),
          F(L(u"っ……。", u"お気になさらず、大したことはありません。")), F(L(u"……少しは、おやりになるようですな。", u"ですが、それだけです。"))),
        R(P(L(u"……ぐっ。")), D(L(u"……っ、これは高くついた……！")), F(L(u"……今のは、効きましたな。")), P(L(u"……くっ……", u"見積もりが甘かった……"))),
        R(D(L(u"ぐあっ……！", u"……まだ、です……")), D(L(u"……くっ……", u"こんな、ところで……")),
          P(L(u"……はぁ、はぁ……", u"……ここで損切りなど……", u"いたしません……")),
          P(L(u"……が、はっ……", u"……まだ、取引は終わっていない……"))) },
      X(L(u"……やれやれ……", u"……体が……動きませんな……", u"……この取引、私の負けです……")) },
    { 7, 0, PictureOf<Cast::kGaston, 1>(), {
        R(F(L(u"がっはっは！", u"蚊に刺されたほどにも感じねえぞ！")), F(L(u"おいおい、", u"それで攻撃のつもりかよ！")),
          F(L(u"ぬるい！　ぬるすぎるぜ！", u"もっと腰を入れて来いやあ！")),
          F(L(u"どうした、どうした！", u"俺様はピンピンしてるぜ！"))),
        R(P(L(u"おっ、ちったぁやるじゃねえか！")), P(L(u"いってえ！", u"だが、こんなもん屁でもねえ！")),
          F(L(u"ぬおっ！", u"へへっ、かすり傷だ！", u"酒でも塗っときゃ治るぜ！")),
          F(L(u"がっはっは！", u"いいぞいいぞ、", u"そうこなくっちゃ面白くねえ！"))),
        R(F(L(u"ぐおっ！", u"や、やりやがったな！")), F(L(u"いっててて……", u"こりゃあ効いたぜ……！")),
          F(L(u"ぐぬぬ……！", u"この俺様に一発入れるたあ、", u"いい度胸してやがる！")),
          F(L(u"がはっ……！", u"へ、へへ……", u"ようやく体が温まってきたぜ！"))),
        R(D(L(u"ぐはあっ！", u"こ、この野郎……！")), F(L(u"ぐ、ぐおお……", u"な、なんの……", u"まだまだあ！")),
          P(L(u"が、がっはっは……", u"さすがに……", u"ちいと効いたぜ……")),
          P(L(u"ぬおおおっ……！", u"俺様を……", u"なめるなよお……！"))) },
      X(L(u"が、がっはっは……", u"参った参った……", u"今日のところは、俺様の負けだ……")) },
    { 8, 0, PictureOf<Cast::kArnaud, 1>(), {
        R(F(L(u"よ、よけられた……！")), F(L(u"あ、当たらなかった……？")), F(L(u"た、助かった……")),
          F(L(u"ふう……", u"ぼ、僕だって、よけるくらいは……！"))),
        R(D(L(u"い、痛っ……！", u"で、でも、まだ大丈夫……です……")), D(L(u"ひっ……！", u"か、かすっただけ……だよね……？")),
          F(L(u"うう……", u"や、やっぱり怖い……")), D(L(u"あうっ……！"))),
        R(D(L(u"うわあっ！", u"い、痛い……痛いよ……")), D(L(u"ひいっ……！", u"ち、血が……！")),
          D(L(u"う、うう……", u"も、もう逃げたい……")), D(L(u"あぐっ……！", u"で、でも、逃げちゃだめだ……！"))),
        R(D(L(u"うわああっ！")), D(L(u"げほっ……", u"ぼ、僕……", u"死んじゃうのかな……")),
          D(L(u"い、いやだ……", u"まだ……", u"倒れたくない……！")), D(L(u"う、うう……", u"も、もう……だめかも……"))) },
      X(L(u"ご、ごめんなさい……", u"僕の……負けです……", u"もう、許してください……")) },
    { 9, 0, PictureOf<Cast::kRene, 1>(), {
        R(D(L(u"ああ、どうか剣をお収めください……", u"無益な争いは、何も生みません。")),
          D(L(u"よけるので精一杯です……", u"私は、争いごとは苦手なのですよ。")),
          D(L(u"危ないところでした……", u"お互い、怪我のないうちに……")),
          F(L(u"ほっ……", u"当たらずに済みましたね。", u"このまま終われば良いのですが。"))),
        R(D(L(u"うっ……", u"いえ、大丈夫です、これくらい……")), F(L(u"かすり傷です。", u"どうかお気になさらず。")),
          F(L(u"痛っ……", u"やはり、剣は恐ろしいものですね。")), F(L(u"少し、かすりましたか。", u"ですが、まだ立っていられます。"))),
        R(F(L(u"うぐっ……！")), F(L(u"くっ……", u"これは、なかなか……")),
          F(L(u"痛みますね……", u"ですが、領民の痛みに比べれば、", u"これしきのこと……")),
          F(L(u"ぐっ……", u"争いとは、", u"やはり悲しいものです……"))),
        R(P(L(u"ぐああっ……！")), P(L(u"はぁ……はぁ……", u"私は、まだ……", u"倒れるわけにはいかないのです……")),
          D(L(u"う、うう……", u"神よ……", u"どうか、お守りください……")),
          D(L(u"ここまで、でしょうか……", u"いえ……", u"まだ、まだです……"))) },
      X(L(u"私の負けです……", u"どうか、これ以上の争いは……", u"おやめください……")) },
    { 10, 0, PictureOf<Cast::kMarguerite, 1>(), {
        R(F(L(u"その剣、わたくしには届きませんわ！")), F(L(u"甘くてよ！", u"そのような剣で、わたくしは倒せませんわ！")), F(L(u"見切りましたわ！")),
          F(L(u"まだ未熟ですわね。", u"剣には心が宿るもの。", u"あなたの剣には、それが足りません。"))),
        R(F(L(u"むっ……！", u"かすり傷です、構いませんわ！")), F(L(u"なかなかおやりになるのね。", u"でも、わたくしは折れません！")),
          F(L(u"この程度で、膝をつくものですか！")), F(L(u"ほう……", u"少しは骨のある方のようね。", u"でも、まだ足りませんわ！"))),
        R(D(L(u"ぐっ……！", u"不覚……！")), D(L(u"ぐはっ……！")), P(L(u"くっ……", u"わたくしの剣が、押されるなんて……！")),
          F(L(u"ぬうっ……", u"やりますわね。", u"でも、最後に勝つのはわたくしです！"))),
        R(D(L(u"ぐあああっ！")), D(L(u"が、はっ……！")), D(L(u"そ、そんな……", u"わたくしが……敗れるというの……！")),
          P(L(u"まだですわ……！", u"夫の地のためにも、ここで倒れるわけには……！"))) },
      X(L(u"無念ですわ……", u"わたくしの剣は、", u"あなたに及ばなかったのね……")) },
    { 11, 0, PictureOf<Cast::kFernand, 1>(), {
        R(F(L(u"ふん、当たるものか。")), F(L(u"外れじゃ、外れ。", u"狙いが正直すぎるわい。")),
          F(L(u"残念じゃったな。", u"お前さんの動きなど、", u"からくり仕掛けより単純じゃ。")),
          F(L(u"ふん……", u"若いもんは、すぐ焦る。", u"もっと頭を使って振らんか。"))),
        R(D(L(u"っ……！", u"歯車がひとつ、狂いおったか。")), F(L(u"おっと。", u"年寄りを、なめるでないぞ。")),
          F(L(u"かすり傷じゃ。", u"この程度で、わしの", u"腰は砕けんわい。")),
          F(L(u"ふん、なかなかやりおる。", u"じゃが、", u"それも織り込み済みじゃ。"))),
        R(F(L(u"ぐっ……", u"これは、効いたわい……")), F(L(u"くっ……", u"わしとしたことが……", u"読みを誤るとは……")),
          P(L(u"やってくれおったな……", u"この借りは、高くつくぞ……")),
          P(L(u"痛むわい……", u"じゃが、", u"次の仕掛けはもう動いておる……"))),
        R(F(L(u"がはっ……！", u"ば、馬鹿な……！")), P(L(u"ぐ、うう……", u"わしの仕掛けが……破られる……？")),
          D(L(u"ぐあっ……", u"ま、まずい……", u"この老体では……")),
          P(L(u"くっ……", u"最後の仕掛けは……", u"まだ残っておる……"))) },
      X(L(u"ふ、ふん……", u"完敗、じゃ……", u"今回は、お前さんに花を持たせてやるわい……")) },
    { 12, 0, PictureOf<Cast::kPierre, 1>(), {
        R(F(L(u"わわっ、危ない！", u"もう、乱暴しないでよ！")),
          F(L(u"当たらないよーだ！", u"へへん、", u"ぼくの方がすばしっこいもんね！")),
          F(L(u"見えてるもんね。", u"そんなの、ぜんぜん怖くないよ。")),
          F(L(u"あれ、外れたよ？", u"ちゃんと狙ってよね。"))),
        R(D(L(u"痛っ……！")), D(L(u"ああっ……", u"お気に入りの服が破れちゃったじゃないか！")),
          P(L(u"うう……", u"かすり傷だって、", u"痛いものは痛いんだぞ。")), D(L(u"あいたた……", u"じいやに言いつけてやる……"))),
        R(D(L(u"ぐうっ……！")), D(L(u"い、痛いよ……", u"すっごく痛いよ……", u"な、泣いてなんかないもん……")),
          D(L(u"ひどい……", u"ぼくは領主なんだぞ……", u"手加減してよ……！")),
          D(L(u"うっ……", u"血が出てる……", u"やだ、やだよぉ……！"))),
        R(F(L(u"ぐあっ……！", u"も、もう……", u"おうちに帰りたい……")), D(L(u"が、はっ……", u"ま、まだ……負けてないもん……")),
          D(L(u"う、うう……", u"こんなかっこ悪いとこ、", u"みんなに見られるなんて……")),
          D(L(u"はぁ……はぁ……", u"足が……", u"もう動かないよぉ……"))) },
      X(L(u"ま、参ったよぉ……", u"もうやめて……", u"ぼくの負けでいいから……")) },
    { 21, 4691, {}, {
        R(F(L(u"よしっ、見えた！", u"その動き、読めてますよ！")), F(L(u"当たりません！")), F(L(u"まだまだ！")),
          P(L(u"ふう……危なかった。", u"でも、負けませんよ！"))),
        R(D(L(u"くっ……！", u"か、かすっただけです！")), F(L(u"いてっ……", u"でも、これくらい平気です！")),
          P(L(u"やりますね……！", u"でも、僕だって負けません！")), D(L(u"うっ……", u"まだまだ、これからです！"))),
        R(D(L(u"ぐっ……！", u"い、今のは効いた……")), D(L(u"うあっ……！", u"くそっ、", u"足に来てる……！")),
          D(L(u"ぐうっ……", u"で、でも、まだ立てる……！")), P(L(u"はぁ、はぁ……", u"強い……", u"でも、僕は諦めない！"))),
        R(D(L(u"ぐああっ！", u"ま、まだ……", u"倒れるわけには……！")), D(L(u"が、はっ……", u"体が……", u"言うことを、聞かない……")),
          D(L(u"ぐっ……", u"こ、ここまでか……いや、まだだ！"))) },
      D(L(u"す、すみません……", u"もう、立てません……")) },
    { 22, 4691, {}, {
        R(F(L(u"遅いな。")), F(L(u"当たらん。")), F(L(u"見え見えだ。")), P(L(u"……危ないところだ。"))),
        R(F(L(u"ちっ、かすったか。")), F(L(u"ほう、", u"少しはやるな。")), F(L(u"……っ、", u"今のは少し油断したな。")),
          P(L(u"かすり傷だ、気にするな。"))),
        R(F(L(u"ぐっ……やるな。")), F(L(u"ちっ、効いた……")), F(L(u"くっ、運のない……")), F(L(u"……痛むな。"))),
        R(D(L(u"ぐあっ……！")), D(L(u"が、はっ……", u"これは、割に合わん……")),
          D(L(u"くそっ……", u"ここで終わるつもりはない……")), P(L(u"……まだ、やれる……"))) },
      D(L(u"ちっ……", u"今日は、俺の負けにしておいてやる……")) },
    { 23, 4391, {}, {
        R(F(L(u"甘い！", u"伊達に歳は食っていない！")), F(L(u"見切った！", u"その剣には、", u"迷いがある！")),
          F(L(u"当たらぬ！", u"己を信じぬ剣など、恐るるに足らず！")),
          F(L(u"まだまだ！", u"この程度では、", u"俺の剣は揺るがない！"))),
        R(F(L(u"くっ……！", u"かすり傷だ、構うものか！")), F(L(u"なかなかやる……", u"だが、まだ折れん！")),
          F(L(u"っ……！", u"この痛み、覚えておこう！")), F(L(u"ふっ、いい太刀筋だ。", u"相手にとって不足はない！"))),
        R(D(L(u"ぐうっ……！")), D(L(u"ぐっ……", u"やるな……だが、まだだ！")), F(L(u"効いたぞ……今のは！")),
          D(L(u"くっ……", u"この程度で、膝を折るものか……！"))),
        R(D(L(u"ぐああっ！", u"ま、負けるわけには……！")), D(L(u"が、はっ……！")),
          D(L(u"はぁ、はぁ……", u"まだだ……", u"まだ、俺の剣は折れていない……！"))) },
      D(L(u"くっ……", u"見事だ……", u"俺の、負けだ……")) },
    { 24, 4391, {}, {
        R(F(L(u"当たりませんよ。")), F(L(u"無粋な剣ですね。", u"もう少し、", u"美しく振るえませんか。")),
          F(L(u"よけるのは得意なんです。", u"ご婦人の平手打ちで鍛えましたから。")),
          F(L(u"危ないところでした……", u"できることなら、", u"誰も傷つけずに終わりたい……"))),
        R(D(L(u"うっ……", u"痛みには、慣れないものですね……")), D(L(u"あっ……", u"かすっただけです、大丈夫……")),
          F(L(u"っ……", u"絵筆を握る手だけは、", u"勘弁してください……")),
          P(L(u"少し、かすりましたか……", u"ですが、", u"まだ倒れるわけにはいきません。"))),
        R(D(L(u"ぐっ……！", u"これは、効きました……")), D(L(u"うう……", u"痛い……", u"ですが、まだ……")),
          D(L(u"くっ……", u"やはり、剣より筆が性に合う……")), D(L(u"あうっ……", u"これは、", u"絵にもならない痛さですね……"))),
        R(D(L(u"ぐああっ……！", u"わ、私は……", u"まだ……")), D(L(u"はぁ……はぁ……", u"どうして……", u"こんなことに……")),
          D(L(u"う、ううっ……", u"それでも……", u"私は、立たなければ……"))) },
      D(L(u"もう……", u"これ以上は……", u"戦えません……")) },
    { 25, 4691, {}, {
        R(F(L(u"お見事な太刀筋ですが、", u"届いてはいませんよ！")), F(L(u"見切らせていただきました。")),
          F(L(u"失礼、", u"かわさせていただきました。")),
          F(L(u"騎士たる者、", u"この程度で動じてはなりません。", u"さあ、続けましょう。"))),
        R(F(L(u"かすり傷です！")), F(L(u"お見事。", u"ですが、まだ浅いです！")), P(L(u"……っ、やりますね。")),
          F(L(u"この程度、何ほどのことも。"))),
        R(D(L(u"ぐっ……！")), D(L(u"う……効きました……")), D(L(u"くっ……不覚……！")),
          D(L(u"ぐうっ……", u"騎士の名にかけて、まだ倒れません……！"))),
        R(D(L(u"ぐあっ……！")), P(L(u"はぁ……はぁ……", u"さすが、", u"と申し上げておきましょう……")),
          D(L(u"が、はっ……", u"まだ、膝をつくわけには……")), D(L(u"う、うう……！"))) },
      D(L(u"参りました……", u"見事な……お手並みでした……")) },
    { 26, 4691, {}, {
        R(F(L(u"……遅いですね。")), F(L(u"……当たりませんよ。")), F(L(u"……はあ。", u"その程度ですか。", u"拍子抜けですね。")),
          F(L(u"……見えてますよ。", u"もう少し本気でどうぞ。"))),
        R(F(L(u"……っ。", u"かすっただけです。")), D(L(u"……痛っ。", u"少し、油断しました。")),
          F(L(u"……へえ。", u"少しはやるんですね。")), D(L(u"……くっ。", u"面倒ですね……"))),
        R(D(L(u"……ぐっ。", u"今のは、効きました……")), D(L(u"……くっ……", u"……まずい、ですね……", u"足が……")),
          D(L(u"……痛い……", u"……でも、まだ……")), D(L(u"……っ、", u"やってくれますね……"))),
        R(D(L(u"……が、はっ……", u"……これは、まずい……")), D(L(u"……うあっ……！")),
          D(L(u"……はぁ、はぁ……", u"……僕は、まだ……"))) },
      D(L(u"……ここまで、ですね……", u"……僕の、負けです……", u"……悔しいな……")) },
    { 27, 4691, {}, {
        R(F(L(u"へっ、効かねえな！")), F(L(u"なんともねえぜ！")), F(L(u"おう、そんなもんかい。", u"俺の体は頑丈にできてるんでね！")),
          F(L(u"どうした、どうした！", u"もっと思いっきり来てくだせえ！"))),
        R(F(L(u"おっ、", u"ちょいとかすったな！")), F(L(u"いてて……", u"だが、こんなもん屁でもねえ！")),
          F(L(u"へへっ、", u"いい腕してるじゃねえか！")),
          F(L(u"ぬおっ！", u"ま、こんくらいなら", u"畑仕事の怪我と変わらねえや！"))),
        R(D(L(u"ぐおっ……！", u"こ、こいつは効いた……")), D(L(u"いってえ……！", u"やりやがったな……！")),
          F(L(u"ぐっ……", u"だが、俺ぁまだ倒れねえぞ！")), F(L(u"う、うおお……", u"さすがに今のは、", u"ちいと堪えたぜ……"))),
        R(D(L(u"ぐああっ……！", u"こ、この……", u"まだまだあ……！")), D(L(u"がはっ……！")),
          D(L(u"はぁ、はぁ……", u"す、すまねえ……", u"ちいと、足にきちまった……"))) },
      D(L(u"す、すまねえ……", u"俺ぁ、もう……", u"立てねえや……")) },
    { 28, 0, {}, {
        R(F(L(u"……どこを狙っている。")), P(L(u"遅い。")), F(L(u"……ふん。", u"そんな剣が当たるものか。")),
          F(L(u"効かんな。"))),
        R(P(L(u"……かすったか。")), F(L(u"……痛むな。")), P(L(u"……少しはやるな。")),
          P(L(u"……っ。", u"血の匂いがする……。"))),
        R(F(L(u"ぐっ……貴様……！")), P(L(u"……今のは、効いた……。")), P(L(u"ぐうっ……！")),
          P(L(u"ぐあっ……", u"……やるな……。"))),
        R(D(L(u"ぐはあっ……！")), D(L(u"が、はっ……！")), P(L(u"ま、まだだ……まだ倒れん……！")),
          P(L(u"ぐ、うう……！"))) },
      P(L(u"……ここまでか。", u"今日のところは", u"退いてやる……")) },
    { 29, 0, {}, {
        R(F(L(u"見切りました。")), P(L(u"お見事、ですが届きません。")), P(L(u"危ないところでした。")),
          F(L(u"まだまだ、これからです。"))),
        R(F(L(u"かすり傷です、ご心配なく。")), F(L(u"っ……やりますね。")), F(L(u"この程度、何ともありません。")),
          F(L(u"少し、かすりましたか。"))),
        R(D(L(u"ぐっ……不覚……！")), F(L(u"効きました……ですが、まだ！")), D(L(u"うっ……！")),
          F(L(u"くっ……やはり、お強い……！"))),
        R(P(L(u"ま、まだ……倒れるわけには……！")), D(L(u"ぐああっ……！")), D(L(u"が、はっ……！")),
          D(L(u"む、無念……まだ……！"))) },
      D(L(u"申し訳、ありません……", u"これ以上は……", u"戦えそうにありません……")) },
    { 30, 0, {}, {
        R(F(L(u"……届きません。", u"この身は、主のためにあるのですから。")), F(L(u"……見えています。", u"その剣筋は。")),
          F(L(u"……まだ、倒れません。", u"倒れるわけにはいかない。")), F(L(u"……落ち着いて。", u"私は、大丈夫です。"))),
        R(D(L(u"……っ。", u"かすっただけです……", u"まだ、戦えます。")),
          P(L(u"……少し、油断しました。", u"ですが、", u"この程度で退くわけには。")),
          F(L(u"……痛みなど。", u"主が受ける痛みに比べれば、", u"何ほどのこともありません。")),
          F(L(u"……かすり傷です。", u"続けましょう。"))),
        R(D(L(u"……ぐっ……！")), F(L(u"……効きました……", u"ですが……", u"まだ、立てます。")),
          F(L(u"……くっ……", u"やりますね……")), P(L(u"……この程度で、", u"膝を折るわけには……"))),
        R(D(L(u"……がはっ……", u"……まだ……", u"まだです……")), D(L(u"……ぐ、うう……", u"……主よ……")),
          D(L(u"……はぁ……はぁ……", u"……ここで倒れては……", u"……お守りできない……")),
          P(L(u"……まだ……", u"……私は……", u"……戦えます……"))) },
      D(L(u"……申し訳、ありません……", u"……もう……", u"……立てません……")) },
    { 31, 0, {}, {
        R(F(L(u"おっと、危ない危ない。")), F(L(u"やれやれ、", u"そう焦らないでくださいよ。")), F(L(u"残念、外れです。")),
          F(L(u"当たりませんねえ。"))),
        R(D(L(u"いてて……", u"かすっちまいましたか。")), F(L(u"ま、かすり傷ですよ。")), F(L(u"おやおや、やりますねえ。")),
          F(L(u"ちょっと油断しましたかね。"))),
        R(P(L(u"やれやれ……", u"今のは、ちょっと", u"効きましたよ……")), P(L(u"っつ……痛いですねえ。")),
          F(L(u"おっと……こいつは参った。")), P(L(u"やりますねえ、本気で。"))),
        R(D(L(u"ぐっ……こりゃまずい……！")), D(L(u"が、はっ……！")),
          D(L(u"やれやれ……", u"年貢の納め時、ってやつですかね……")), D(L(u"ぐあっ……！"))) },
      D(L(u"やれやれ……", u"降参、降参ですよ……", u"もう、勘弁してください……")) },
    { 32, 0, {}, {
        R(P(L(u"見えました！")), F(L(u"はずれ、です！")), F(L(u"それ、こどもの、あそび。")), F(L(u"まだまだ、です！"))),
        R(F(L(u"かすり傷、です。")), F(L(u"おお、つよい。")), F(L(u"これくらい、へいき、です。")), F(L(u"よわい！"))),
        R(F(L(u"ううっ……つよい！")), D(L(u"ぐっ……しっぱい！")), F(L(u"いたい……おみごと！")), D(L(u"ぐううっ……！"))),
        R(D(L(u"ぐおおっ……！")), D(L(u"が、はっ……！")), D(L(u"う、うう……まだ……！")), D(L(u"く、くやしい……！"))) },
      D(L(u"おみごと……", u"この勝負、わたしの、まけ……")) },
    { 33, 0, {}, {
        R(P(L(u"おっと、危ない。")), F(L(u"当たりませんよ。")), F(L(u"おっと……！", u"今のは危なかった。")),
          F(L(u"これでも……", u"避けるのは得意でしてね。"))),
        R(D(L(u"痛っ……！", u"ですが、まだ平気です。")), F(L(u"かすっただけです。")),
          P(L(u"う……この程度で、退けません。")), F(L(u"大丈夫、まだいけます。"))),
        R(D(L(u"ぐうっ……！")), D(L(u"くっ……", u"これは、効きました……")), P(L(u"う、ううっ……負けられません……！")),
          D(L(u"ぐっ……！"))),
        R(D(L(u"ぐああっ……！")), D(L(u"あぐっ……！")), D(L(u"もう、これまでか……", u"いや、まだ……")),
          P(L(u"ま、まだ……私は……！"))) },
      D(L(u"参りました……", u"私の負けです……")) },
    { 34, 0, {}, {
        R(F(L(u"予測通りです。")), F(L(u"無駄ですね。", u"あなたの攻撃は、すでに解析済みです。")), F(L(u"外れです。")),
          F(L(u"角度、速度、ともに不十分。", u"その攻撃が当たる確率は、", u"限りなく低い。"))),
        R(F(L(u"……軽微な損傷です。", u"戦闘の続行に支障はありません。")),
          F(L(u"ふむ。", u"わずかに計算がずれましたか。", u"修正します。")),
          F(L(u"かすり傷ですね。", u"ですが、", u"あなたの癖は把握しました。")),
          F(L(u"……想定の範囲内です。", u"損傷は軽微。", u"問題ありません。"))),
        R(F(L(u"……っ、計算外です。")), F(L(u"ぐっ……", u"今の一撃は、", u"予測を上回りました……")),
          F(L(u"くっ……", u"損傷、中程度……", u"戦術の見直しが必要ですね。")),
          D(L(u"ぐうっ……", u"なぜ……", u"私の予測が外れる……？"))),
        R(D(L(u"がはっ……！", u"損傷……甚大……")), D(L(u"ぐ、うう……", u"計算が……合わない……")),
          D(L(u"そんな……", u"この展開は……", u"想定していない……！")),
          D(L(u"はぁ、はぁ……", u"勝率が……", u"急激に低下していく……"))) },
      D(L(u"……結論が出ました。", u"これ以上の抵抗は、", u"無意味です……")) },
    { 35, 0, {}, {
        R(F(L(u"やった、よけられた！", u"見ててください、", u"僕だってやれるんです！")),
          F(L(u"へへっ、当たらないよ！", u"毎日特訓してるんだから！", u"これくらい、なんてことない！")),
          F(L(u"ふう……", u"あぶなかった……", u"でも、ちゃんと見えてた！")),
          F(L(u"よしっ！", u"今の、うまくよけられた！", u"この調子でいくぞ！"))),
        R(D(L(u"いたっ……！", u"で、でも、", u"こんなの、かすり傷だ！")),
          F(L(u"うっ……", u"ちょっとかすっただけです！", u"まだまだいけます！")),
          F(L(u"いてて……", u"でも、泣いたりしないぞ！", u"僕は騎士なんだから！")),
          F(L(u"くっ……", u"やっぱり強いなあ……", u"でも、負けない！"))),
        R(D(L(u"うわあっ！", u"い、痛い……", u"でも、がまんだ……！")),
          F(L(u"ぐっ……", u"い、今のは効いた……", u"でも、まだ立てる！")),
          P(L(u"う、うう……", u"負けるもんか……", u"僕だって、やれるんだ！")),
          D(L(u"あうっ……！", u"く、くやしい……", u"まだ、まだだ……！"))),
        R(F(L(u"うわああっ！", u"い、いたい……", u"いたいよ……")), D(L(u"げほっ……", u"か、体が……", u"うごかない……")),
          P(L(u"ま、まだ……", u"僕は……", u"倒れない……！")), D(L(u"う、うう……", u"もう、だめかも……", u"ごめんなさい……"))) },
      D(L(u"うう……", u"ぼ、僕の負けです……")) },
    { 36, 0, {}, {
        R(F(L(u"……遅い。")), F(L(u"……ふん。")), F(L(u"……見えている。")), F(L(u"……無駄だ。"))),
        R(P(L(u"……ちっ。", u"かすっただけだ。")), F(L(u"……浅い。")), F(L(u"……それだけか。")), F(L(u"……効かん。"))),
        R(F(L(u"……ぐっ。", u"……やるな。")), F(L(u"……っ、効いた。")), F(L(u"……ふん。", u"少しは、骨があるか。")),
          F(L(u"……くっ。"))),
        R(P(L(u"……ぐあっ。")), P(L(u"……が、はっ……", u"……まだだ。")), P(L(u"……くっ……", u"……倒れるものか。")),
          P(L(u"……ちっ……！"))) },
      F(L(u"……俺の負けだ。")) },
    { 37, 0, {}, {
        R(F(L(u"へっ、当たってないぜ。")), P(L(u"おっと、危ないところだった。")), P(L(u"ふう、かわせたか。")),
          F(L(u"落ち着け……", u"よく見りゃ、かわせない剣じゃない。"))),
        R(D(L(u"うっ……", u"かすり傷だ。", u"こんなもん、唾つけときゃ治る。")),
          F(L(u"いてて……", u"でも、この程度ならどうってことない。")), F(L(u"浅い浅い。", u"心配ご無用ですよ。")),
          F(L(u"っ……", u"妹に見られたら、また叱られちまうな。"))),
        R(F(L(u"ぐっ……", u"こいつは、", u"ちょっと深いな……")), F(L(u"うっ……効いたぜ……！")),
          F(L(u"くっ……", u"血を止めてる暇は、なさそうだ……")), P(L(u"痛えな……", u"だが、", u"まだやれる。"))),
        R(D(L(u"ぐあっ……！", u"こ、こいつは……まずい……")),
          P(L(u"はぁ、はぁ……", u"この出血じゃ……", u"そう長くは、もたねえな……")),
          P(L(u"ぐっ……", u"兄貴が、妹より先に", u"くたばるわけには……")),
          P(L(u"まだ……", u"まだ、倒れるわけには……", u"いかねえんだ……"))) },
      D(L(u"……ここまで、か。")) },
    { 38, 0, {}, {
        R(P(L(u"見切ったわ。")), P(L(u"当たらんよ。")), F(L(u"ご心配なく。", u"この程度、昔取った杵柄ですぞ。")),
          F(L(u"まだまだ。"))),
        R(F(L(u"かすり傷じゃ。")), F(L(u"っ……まだやれる。")), F(L(u"この程度、何ともないわい。")),
          P(L(u"やるのう。", u"だが、若い者にはまだ負けん。"))),
        R(F(L(u"ぐっ……効いたわい。")), D(L(u"うっ……！")), F(L(u"くっ……油断したか。")),
          P(L(u"まだじゃ……まだ、倒れはせん。"))),
        R(D(L(u"ぐあっ……！")), D(L(u"が、はっ……", u"ま、まだ……")), D(L(u"くっ……", u"寄る年波には……勝てんか……")),
          D(L(u"ぐ、うう……！"))) },
      D(L(u"面目ない……", u"老骨は、ここまでのようじゃ……")) },
    { 39, 0, {}, {
        R(P(L(u"へっ、", u"当たらねえよ！")), P(L(u"おっと、危ねえ危ねえ。")),
          F(L(u"旅で鍛えた足を、なめるなよ！")), P(L(u"ひゅう、", u"今のはさすがに肝が冷えたぜ！"))),
        R(P(L(u"いてっ！", u"ちょいとかすっちまったか。")), F(L(u"へっ、", u"かすり傷だ、かすり傷！")),
          P(L(u"あいたた……", u"やってくれるじゃねえか。")), P(L(u"おっと……", u"ちょいと油断しちまったな。"))),
        R(P(L(u"ぐえっ！", u"こ、こいつは効いた……！")), F(L(u"いってえ……やるじゃねえか……")),
          D(L(u"ぐっ……", u"ち、血が出てる……", u"冗談じゃねえ……！")),
          P(L(u"うぐっ……", u"こりゃあ、", u"骨の折れる相手だ……"))),
        R(P(L(u"ぐはっ……！", u"ま、まだだ……まだ、死ねねえ……！")), D(L(u"ぐああっ……！")),
          D(L(u"う、ううっ……", u"仇も討たずに、倒れられるか……")), P(L(u"へ、へへ……", u"まだ、くたばっちゃいねえぜ……"))) },
      D(L(u"ま、参った……", u"俺の負けだ……", u"あんた、強えな……")) },
    { 40, 0, {}, {
        R(F(L(u"よ、よけられた……！")), F(L(u"逃げ足だけは、自信があるんです！")), F(L(u"だ、大丈夫です！")),
          F(L(u"こ、怖くなんかありません！"))),
        R(D(L(u"いたっ……！")), D(L(u"痛い……", u"で、でも、泣いたりしません……！")), D(L(u"うう……痛い……")),
          D(L(u"ううっ……", u"ぼ、僕、まだがんばれます……！"))),
        R(D(L(u"いたいっ……！")), D(L(u"うわあっ……！")), D(L(u"い、痛いっ……！")),
          D(L(u"くっ……", u"僕は、負けません……"))),
        R(D(L(u"うわああっ……！", u"い、痛い……！")), D(L(u"ひいっ……！")),
          D(L(u"はぁ、はぁ……", u"膝が、震えて……")), D(L(u"うう……", u"僕……", u"もう、動けない……"))) },
      D(L(u"うう……", u"僕の、負けです……")) },
    { 41, 0, PictureOf<Cast::kMirrorKnight, 1>(), {
        R(X(L(u"……映らぬ。"))), R(X(L(u"……ひびが入ったか。"))), R(X(L(u"……鏡面が、曇る。"))), R(X(L(u"……砕ける、か……。"))) },
      X(L(u"……鏡は、割れた。")) },
    { 42, 0, PictureOf<Cast::kDuskKnight, 1>(), {
        R(X(L(u"闇は、斬れぬ。"))), R(X(L(u"……浅い。"))), R(X(L(u"……夜が、揺らぐ。"))), R(X(L(u"ぐっ……闇が、薄れる……！"))) },
      X(L(u"……夜明けが、来たか……")) },
    { 43, 0, PictureOf<Cast::kIronKnight, 1>(), {
        R(X(L(u"……効かぬ。"))), R(X(L(u"……むん。"))), R(X(L(u"……ぐ、ぬ。"))), R(X(L(u"……ぐおおっ……！"))) },
      X(L(u"……動けぬ……")) },
    { 44, 0, PictureOf<Cast::kCrimsonKnight, 1>(), {
        R(X(L(u"へっ、ぬるいぜ！"))), R(X(L(u"熱くなってきたじゃねえか！"))), R(X(L(u"ぐっ……いい一撃だぜ！"))),
        R(X(L(u"ぐああっ……炎が……！"))) },
      X(L(u"ちくしょう……火が、消えちまった……")) },
    { 45, 0, PictureOf<Cast::kOdile, 1>(), {
        R(X(L(u"あら、当たらないわよ？"))), R(X(L(u"っ……やってくれるじゃない。"))),
        R(X(L(u"くっ……わたくしの顔に、傷が……！"))), R(X(L(u"ああっ……こんな……はずじゃ……！"))) },
      X(L(u"ふ、ふふ……わたくしの負け、ね……")) },
};
// clang-format on

constexpr int kBlackNoble = 3;

// The page among `count` prepared ones: the turn and the round counter
// decide, so a round shows the same page whenever it is replayed.
int Variant(const SceneScript& s, int count)
{
    // The turn and round counter are added as unsigned values. For example, turn 5 and round 2
    // give 7. Four pages pick 7 & 3 = 3, three pages pick 7 % 3 = 1, and one page always picks 0.
    std::uint32_t sum = static_cast<std::uint32_t>(s.Turn) + static_cast<std::uint32_t>(s.RoundCount);
    if (count == 4)
        return static_cast<int>(sum & 3u);
    if (count == 3)
        return static_cast<int>(sum % 3u);
    return 0;
}

// The voice line of a reaction page: four per kind, in variant order; the
// maid's untouched and medium lines of the princess's reactions were
// recorded in another order.
int VoiceLineOf(int unit, Kind kind, int variant)
{
    if (unit == 1 && kind == KindNone)
        return variant == 0 ? 4 : variant;
    if (unit == 1 && kind == KindMedium && variant < 2)
        return variant == 0 ? 10 : 9;
    // Every other case numbers four lines per kind, starting at 1. A light hit (1) with variant 2
    // gives 4 × 1 + 2 + 1 = 7, and a heavy hit (3) with variant 0 gives 13.
    return 4 * kind + variant + 1;
}

// Draws the sprite for a page's pose. Only Pose::Fixed reads the row's sprite; the other three ask
// the helpers for the unit's own face, portrait or beaten sprite.
void PutPose(SceneScript& s, const ReactionRow& row, Pose pose)
{
    switch (pose)
    {
    case Pose::Face:
        UnitFaceSprite(s, row.unit);
        break;
    case Pose::Portrait:
        UnitPortraitSprite(s, row.unit);
        break;
    case Pose::Defeat:
        UnitDefeatSprite(s, row.unit);
        break;
    case Pose::Fixed:
        Show(s, Layer::Face, row.sprite);
        break;
    }
}

// The princess beaten: her maid falls, the princess calls to her, and the
// maid answers.
int PrincessDefeat(SceneScript& s)
{
    // A three-page scene that replaces the princess's beaten page. It puts up the beaten effect
    // and ends with the Face layer cleared. It answers 0 as soon as any page stops.
    SceneStage* drama = s.Drama;
    ScriptText voice;
    drama->SetSprite(kLayerEffect, kEffects[KindDefeat]);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Show(s, Layer::Face, PictureOf<Cast::kMaid, 501>());
    if (!PlayPage(s, Cast::kMaid, RowVoice(voice, Cast::kMaid, 290, 30, 1), L(u"ご、ごめんなさい……姫様……")))
        return 0;
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    if (!PlayPage(s, Cast::kPrincess, {}, L(u"もういいの、よく頑張ってくれたわ……！", u"", u"")))
        return 0;
    Show(s, Layer::Face, PictureOf<Cast::kMaid, 501>());
    if (!PlayPage(s, Cast::kMaid, RowVoice(voice, Cast::kMaid, 290, 30, 3),
            L(u"わたくし……お役に……", u"立てません……でした……")))
        return 0;
    drama->SetSprite(kLayerFace, nullptr);
    return 1;
}

// Plays one reaction page for the chosen kind: effect, pose, voice, then the page. After that come
// the per-unit cleanups. It answers 0 only when the page stops.
int PlayReaction(SceneScript& s, const ReactionRow& row, Kind kind)
{
    if (row.unit == 1 && kind == KindDefeat)
        return PrincessDefeat(s);
    SceneStage* drama = s.Drama;
    int variant = 0;
    // A beaten unit always plays its single defeat page with variant 0. Any other kind picks its
    // page among the kind's prepared ones through Variant.
    const Take* take = &row.defeat;
    if (kind != KindDefeat)
    {
        const Reaction& reaction = row.kind[kind];
        variant = Variant(s, reaction.count);
        take = &reaction.take[variant];
    }
    // Units 6 and 12 put the light hit's effect up only after their page.
    bool lateEffect = kind == KindLight && (row.unit == 6 || row.unit == 12);
    // The hit effect goes up before the page for every kind except none. The light hit of units 6
    // and 12 is the exception: it goes up after their page.
    if (kind != KindNone && !lateEffect)
        drama->SetSprite(kLayerEffect, kEffects[kind]);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    PutPose(s, row, take->pose);

    ScriptText voice;
    // The princess's reactions are spoken by her maid, so the voice and name come from the maid
    // and not from unit 1.
    const CastMember& speaker = row.unit == 1 ? Cast::kMaid : Cast::UnitSpeaker(row.unit);
    Kit::VoiceLine path;
    if (kind != KindDefeat && row.bank)
        path = RowVoice(voice, speaker, row.bank, kReactionScene, VoiceLineOf(row.unit, kind, variant));
    else if (kind == KindDefeat && row.unit == kBlackNoble)
        path = RowVoice(voice, speaker, 4690, 30, 2);
    if (!PlayPage(s, speaker, path, take->lines))
        return 0;

    // Unit 10's beaten page stays up: its dispatcher takes it down.
    if (kind == KindDefeat && row.unit == 10)
        return 1;
    // The face is taken down after the page. For units 6 and 12 the light hit's effect follows
    // only now.
    drama->SetSprite(kLayerFace, nullptr);
    if (lateEffect)
        drama->SetSprite(kLayerEffect, kEffects[KindLight]);
    // Unit 8 stays in view after a blow he escaped.
    if (kind == KindNone && row.unit == 8)
    {
        Show(s, Layer::Face, PictureOf<Cast::kArnaud, 1>());
        drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    }
    return 1;
}

// The black noble drinks the blood he drew: when he won the exchange and
// his opponent lost 2 or more, half of it comes back to him.
int BlackNobleDrain(SceneScript& s)
{
    // drawn is the damage the opponent took this round. Half is restored with integer division, so
    // 5 drawn gives back 2, and 2 or 3 drawn gives back 1.
    int drawn = s.Round[CGTavScr::kRoundOtherDamage];
    if (drawn < 2 || s.Round[CGTavScr::kRoundOutcome] != 2)
        return 1;
    SceneStage* drama = s.Drama;
    // Stamina comes back before any page is shown, so it is restored even when the scene stops at
    // the first page.
    UnitView(s, kBlackNoble).RestoreStamina(drawn / 2);
    Show(s, Layer::Face, PictureOf<Cast::kRaoul, 301>());
    ScriptText voice;
    Speaks(s, Cast::kRaoul, RowVoice(voice, Cast::kRaoul, 4690, 10, 1), u"貴様の血、ありがたくいただくぞ……！");
    // If the black noble's own line stops, the scene answers 0 before the narration, the sound and
    // the effect.
    if (!ShowPage(s))
        return 0;
    drama->SetSprite(kLayerFace, nullptr);
    ScriptText line;
    // The narration's middle line names s.Target as the one who bled. The first and last lines are
    // fixed.
    FormatScriptText(line, u"%sの流した血を吸い、", UnitName(s, s.Target));
    Speaks(s, Cast::kNarration, u"ラウルの瞳が、妖しく赤い光を帯びた。", line,
        u"黒貴族の傷がみるみるうちに塞がっていく……！");
    drama->SetSound(u"tav/snd/snd021.wav");
    drama->SetSprite(kLayerEffect, u"tav/spr/bac/hb000102.spr");
    return ShowPage(s);
}

// The bishop's placeholder: one fixed line, whatever happened.
int BishopReaction(SceneScript& s)
{
    // Unit 13 has no row in kReactions. This scene ignores the round and stamina, and it is never
    // replaced by a death scene.
    Show(s, Layer::Face, PictureOf<Cast::kCelestin, 1>());
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    if (!PlayPage(s, Cast::kCelestin, {}, L(CallLines::kPlaceholder)))
        return 0;
    s.Drama->SetSprite(kLayerFace, nullptr);
    return 1;
}

// The checks run in order, so stamina decides before damage. Stamina 0 is beaten whatever the
// damage, and damage 0 is untouched at any stamina above 0.
Kind ChooseKind(int stamina, int damage)
{
    if (stamina <= 0)
        return KindDefeat;
    if (damage <= 0)
        return KindNone;
    // Stamina 1 turns any hit into a heavy one, and so does 4 or more damage at any stamina. For
    // example, stamina 5 with damage 4 is heavy.
    if (stamina <= 1 || damage >= 4)
        return KindHeavy;
    // Stamina 2, or 2 or 3 damage, gives a medium hit; for example, stamina 2 with damage 1. Only
    // stamina 3 or more with damage 1 reaches a light hit.
    if (stamina <= 2 || damage >= 2)
        return KindMedium;
    return KindLight;
}

// The dispatcher for every cast unit. Unit 13 goes to its fixed scene, a unit without a row plays
// nothing and answers 1, and the rest get a death scene or a reaction.
int DispatchDamageReaction(SceneScript& s, int unit)
{
    if (unit == 13)
        return BishopReaction(s);
    const ReactionRow* row = FindRow(kReactions, unit);
    if (!row)
        return 1;
    int answer;
    bool reacted = false;
    // A nonzero down flag in the round plays the unit's death scene instead of any reaction,
    // whatever its stamina.
    if (s.Round[CGTavScr::kRoundDown] != 0)
    {
        answer = PlayDeathScene(s, unit);
    }
    else
    {
        Kind kind = ChooseKind(UnitView(s, unit).GetStamina(), s.Round[CGTavScr::kRoundDamage]);
        answer = PlayReaction(s, *row, kind);
        // reacted stays false after a death scene and after a beaten page, so the drain runs only
        // after a none, light, medium or heavy reaction.
        reacted = kind != KindDefeat;
    }
    // Units 10 and 22 have their face taken down here whatever was played. This is how unit 10's
    // beaten page, left up by PlayReaction, is removed.
    if (unit == 10 || unit == 22)
        s.Drama->SetSprite(kLayerFace, nullptr);
    // After a non-beaten reaction of the black noble, the drain runs, and its answer replaces the
    // reaction's answer.
    if (unit == kBlackNoble && reacted)
        answer = BlackNobleDrain(s);
    return answer;
}

// Registers the dispatcher under one scene name for every cast id. Ids without a row still get an
// entry, which plays nothing.
constexpr auto kDamageReactions = Family<&DispatchDamageReaction>(u"DispatchDamageReaction", CastIds {});

} // namespace

// Hands the dispatcher table to the scene registry. Its storage is the constexpr array above, so
// the span stays valid for the whole program.
std::span<const SceneDef> DamageReactions()
{
    return kDamageReactions;
}

} // namespace GTav
