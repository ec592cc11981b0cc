// Charge, feint and counter cut-ins: before each exchange of a duel (and
// the own side's of an exploration fight) a fighter announces its tactic
// on one page over its side's backdrop and fighting figure. Most members
// have three pages chosen by the turn and the round counter and a fourth
// for a fighter at its last stamina.
#include "cast/Cast.h"
#include "scenario/battle/BattleKit.h"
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
using Kit::ShowFigure;

// Chooses how a page fills its face layer. Face, Portrait and Defeat draw the unit's own sprite
// through UnitFaceSprite, UnitPortraitSprite and UnitDefeatSprite. Fixed shows the take's sprite.
enum class Pose : std::uint8_t
{
    Face,
    Portrait,
    Defeat,
    Fixed,
};

struct Take
{
    // Defaults to Fixed, so the unused takes that One leaves behind are Fixed with an empty sprite
    // and no lines.
    Pose pose = Pose::Fixed;
    // Read only when pose is Fixed.
    CastPicture sprite; // the fixed face
    Lines lines;
};

// F, P and D leave sprite empty because their poses draw the unit's own sprite instead.
constexpr Take F(Lines lines)
{
    return { Pose::Face, {}, lines };
}
constexpr Take P(Lines lines)
{
    return { Pose::Portrait, {}, lines };
}
constexpr Take D(Lines lines)
{
    return { Pose::Defeat, {}, lines };
}

// A tactic's pages: one fixed page, or the low-stamina page and pages 0 to 2.
struct CutIn
{
    // One sets this to 1 and Four to 4. TacticCutIn tests only for 1, so any other count, 0
    // included, takes the four-page path.
    int count = 0;
    // With count 1, only take[0] is used, as the fixed page. With four pages, take[0] is the
    // low-stamina page and take[1] to take[3] are the rotating pages 0 to 2.
    Take take[4];
};

// Only take[0] is filled, with pose Fixed. TacticCutIn never reads the other three takes for a
// one-page cut-in.
constexpr CutIn One(CastPicture sprite, Lines lines)
{
    return { 1, { Take { Pose::Fixed, sprite, lines } } };
}
// The order matters: the low-stamina take lands in slot kLowPage (0), and the three rotating takes
// land in slots 1 to 3.
constexpr CutIn Four(Take low, Take p0, Take p1, Take p2)
{
    return { 4, { low, p0, p1, p2 } };
}

struct CutInRow
{
    int unit;
    // Passed to RowVoice as the bank number. Rows with 0 skip RowVoice and play unvoiced. In the
    // table, only units 1, 3, 4 and 21 to 27 have a bank.
    int bank; // voice bank; 0: not voiced
    // Indexed by TacticCutIn's template argument: 0 for the charge, 1 for the feint, 2 for the
    // counter.
    CutIn tactic[3]; // charge, feint, counter
};

constexpr int kLowPage = 0;
// The BattleKind value that switches OpenCutIn to the other backdrop and to the other figure
// argument.
constexpr int kSideA = 4;

// clang-format off
constexpr CutInRow kCutIns[] = {
    { 1, 291, {
        Four(P(L(u"はぁ、はぁ……", u"もう体が重いですけど……", u"最後の力で、突っ込みます！")),
             P(L(u"いきますよ、えいっ！")), P(L(u"まっすぐ行きます！")), P(L(u"姫様のために、突撃です！"))),
        Four(P(L(u"まともにぶつかったら負けちゃいます……", u"ここは、ちょっとずるく行きますね！")),
             F(L(u"右……と見せかけて！", u"こっちです！")), P(L(u"ふふっ、引っかかりましたね？")),
             P(L(u"よそ見してると危ないですよ！"))),
        Four(F(L(u"もう、こちらからは動けません……", u"来るのを待つしかありません！")),
             F(L(u"落ち着いて……よく見て……", u"今です！")), P(L(u"どこからでもどうぞ！")), P(L(u"待ってました、そこです！"))) } },
    { 2, 0, {
        One(PictureOf<Cast::kGodefroy, 1>(), L(u"ええい、どけどけい！", u"この宰相自ら、", u"成敗してくれるわ！")),
        One(PictureOf<Cast::kGodefroy, 1>(), L(u"ふふふ、策とはこう使うものよ。", u"宰相の知恵を思い知るがよい！")),
        One(PictureOf<Cast::kGodefroy, 1>(), L(u"来るなら来い！", u"わしに刃向かう愚かさを、教えてやろう！")) } },
    { 3, 4691, {
        Four(P(L(u"ちっ……体が重い……", u"だが、貴様を斬るには十分だ！")), F(L(u"消えろ。", u"私の前に立ったことを後悔させてやる。")),
             F(L(u"叩き潰す！")), F(L(u"行くぞ。", u"逃げられると思うな。"))),
        Four(P(L(u"小細工も、時には役に立つ……")), F(L(u"どこを見ている。", u"私はここだ。")), F(L(u"遅い、後ろだ。")),
             F(L(u"惑え。"))),
        Four(P(L(u"動くまでもない……", u"貴様が来るのを待つだけだ。")), F(L(u"来い。")),
             F(L(u"かかってこい。", u"貴様の剣、", u"そっくり返してやる。")), F(L(u"その隙、見逃さん。"))) } },
    { 4, 4691, {
        Four(P(L(u"ぬうっ、息が上がったわ……", u"だが、この一撃にすべてを込める！")), P(L(u"うおおおおっ！")),
             P(L(u"突撃あるのみ！")), P(L(u"正面から参る！"))),
        Four(P(L(u"老兵には老兵の戦い方がある……", u"惑わされるなよ、若いの！")), P(L(u"ふんっ、こちらだ！")),
             P(L(u"若いの、", u"戦は力だけではないぞ！")), P(L(u"右か、左か……", u"見切れるものなら見切ってみよ！"))),
        Four(P(L(u"ぬう、こちらからは攻められん……", u"ならば、迎え撃つまで！")), P(L(u"来い！　受けて立つ！")),
             P(L(u"どっしりと構えて……", u"来たところを叩く！")), P(L(u"その剣、受け止めてくれるわ！"))) } },
    { 5, 0, {
        One(PictureOf<Cast::kErnest, 301>(), L(u"足音が、乱れましたね。", u"まっすぐ、参りましょう。")),
        Four(P(L(u"正面からでは分が悪い……", u"少々、揺さぶらせていただきます。")), P(L(u"さて、どちらでしょう？")),
             P(L(u"目に頼らぬ戦い方、", u"お見せしましょう。")), F(L(u"足音を消した一手、", u"見抜けますか？"))),
        Four(P(L(u"耳を澄ませます。", u"あなたが動くのを待ちましょう。")),
             P(L(u"焦りは禁物です。", u"じっくり待たせてもらいますよ。")),
             P(L(u"踏み込む音を聞いて、", u"そこを打ちます。")), P(L(u"いつでもどうぞ。", u"準備はできていますよ。"))) } },
    { 6, 0, {
        Four(P(L(u"はぁ……", u"ここで損切りはしませんぞ。", u"参ります。")), P(L(u"一気に取り立てますぞ！")), P(L(u"道をお空けなさい。")),
             P(L(u"正直な取引といきましょう。", u"正面から参りますぞ。"))),
        One(PictureOf<Cast::kVictor, 1>(), L(u"商いは、駆け引きですぞ。")),
        One(PictureOf<Cast::kVictor, 1>(), L(u"損して得取れ。さあ、どうぞ。")) } },
    { 7, 0, {
        Four(P(L(u"ぜえ、ぜえ……", u"ちっと疲れたが……", u"まだまだ突っ込むぜえ！")),
             P(L(u"うおおおっ！", u"俺様の突進を止められるかあ！")), P(L(u"どけどけどけえっ！")),
             P(L(u"がっはっは！", u"真っ向勝負だあ！"))),
        Four(P(L(u"ぜえ、ぜえ……", u"こうなりゃ、", u"ちいと頭を使うか……")),
             F(L(u"へっへっへ……", u"こっちと見せかけてえ……", u"こっちだあ！")),
             F(L(u"俺様だって、", u"たまには頭を使うんだぜ！", u"そりゃあっ！")),
             P(L(u"おっと、そっちじゃねえ！", u"こっちだ、こっち！"))),
        Four(P(L(u"ぜえ、ぜえ……", u"ちいと休ませてもらうぜ……", u"来るなら来い……")),
             P(L(u"さあ来い！", u"受け止めてやるぜえ！")), F(L(u"がっはっは！", u"どっからでもかかってこいや！")),
             P(L(u"来いよ、", u"返り討ちにしてやらあ！"))) } },
    { 8, 0, {
        One(PictureOf<Cast::kArnaud, 1>(), L(u"う、うわあああっ！")),
        Four(P(L(u"も、もうまともに戦えない……", u"こ、こうなったら……", u"逃げるふりして……！")),
             F(L(u"え、えいっ……こっち！")), P(L(u"ぼ、僕だって……", u"ちょっとは考えてるんだから……！")),
             F(L(u"あ、あっちに何か……！", u"……なんて、", u"う、嘘です、えいっ！"))),
        One(PictureOf<Cast::kArnaud, 1>(), L(u"こ、来ないで……来たら、打ちます……！")) } },
    { 9, 0, {
        Four(P(L(u"はぁ……はぁ……", u"早く終わらせましょう……", u"参ります！")), P(L(u"気は進みませんが……", u"参ります！")),
             P(L(u"争いを終わらせるためです。", u"お許しを！")), F(L(u"これで、", u"決着をつけましょう！"))),
        Four(F(L(u"まともに打ち合っては、", u"もう持ちません……", u"少し、工夫をいたしましょう。")),
             F(L(u"こちらですよ。", u"……いえ、こちらです。")), F(L(u"お見通し、とはいきませんよ。")),
             F(L(u"少々、", u"惑わせていただきます。"))),
        Four(F(L(u"ここは、守りに徹します……")), F(L(u"どうぞ、", u"打ってきてください。")),
             F(L(u"私から手を出すのは、", u"性に合いません。", u"お待ちしましょう。")), F(L(u"守りこそ、", u"私の戦い方です。"))) } },
    { 10, 0, {
        Four(P(L(u"疲れなど……", u"領主の務めの前には何ほどのこともありませんわ！")), P(L(u"ロシュフォールの剣、お受けなさい！")),
             P(L(u"小細工は好みませんの！", u"正面から参りますわ！")), F(L(u"お覚悟！"))),
        Four(P(L(u"正道ではありませんが……", u"勝たなければ民を守れませんもの！")), P(L(u"見切れますかしら！")), P(L(u"惑わされてはいけませんわよ！")),
             P(L(u"駆け引きもまた、", u"剣の嗜みのうちですわ！"))),
        Four(P(L(u"守りを固めます……", u"いらっしゃい、受けて立ちますわ！")), F(L(u"いらっしゃいな！")),
             F(L(u"あなたの剣、", u"このわたくしが受け止めてさしあげます！")), F(L(u"隙ありですわ！"))) } },
    { 11, 0, {
        One(PictureOf<Cast::kFernand, 301>(), L(u"たまには、力押しも悪くなかろう。")),
        One(PictureOf<Cast::kFernand, 1>(), L(u"ふん、どこを見ておる？")),
        Four(D(L(u"くっ……", u"ここは待ちの一手じゃ……")), F(L(u"ほれ、先に来い。")),
             F(L(u"からくりとは、", u"相手が自ら踏むように仕掛けるものじゃ。")), F(L(u"ふん……", u"動いた方の負け、", u"というものじゃ。"))) } },
    { 12, 0, {
        Four(D(L(u"はぁ、はぁ……", u"もう疲れたけど、", u"負けるのはやだもん！")), P(L(u"早く終わらせて、", u"おやつにするんだ！")),
             P(L(u"どいてどいて、ぼくが通るよ！")), D(L(u"え、ええい！"))),
        Four(D(L(u"まともに打ち合う力は、", u"もう残ってないや……", u"だったら、こっち！")),
             P(L(u"へへーん、", u"じいやに教わった技だよ。", u"覚悟しろ！")), P(L(u"右と見せて……", u"左だよ！")),
             F(L(u"あれれ、", u"そっちじゃないよーだ。"))),
        Four(D(L(u"はぁ……", u"ここは構えて、", u"向こうが来るのを待つんだ……")), P(L(u"ほら、", u"先に来ていいよ。")),
             D(L(u"こ、来るなら来い……", u"ぼ、ぼくだって戦えるんだぞ！")), F(L(u"いじわるする人には、", u"お返ししてやるんだから。"))) } },
    { 21, 4691, {
        Four(P(L(u"はぁ、はぁ……", u"まだだ……", u"まだ、僕は戦える！")), P(L(u"行きます！", u"うおおおっ！")),
             P(L(u"まっすぐ、", u"全力でぶつかるだけだ！")), P(L(u"この一撃に、", u"すべてを懸ける！"))),
        Four(P(L(u"正面からは、もう無理か……", u"なら、頭を使うまでだ！")), F(L(u"右だ！", u"……と見せかけて、", u"左！")),
             F(L(u"そう簡単には、", u"読ませませんよ！")), P(L(u"惑わされるなよ……", u"いや、惑ってもらいます！"))),
        Four(P(L(u"足が……", u"でも、まだ剣は振れる……", u"来い！")), P(L(u"よく見ろ……", u"相手の動きを……！")),
             P(L(u"来るなら来い！", u"受けて立ちます！")), P(L(u"待つのも、", u"戦いのうちだ！"))) } },
    { 22, 4691, {
        Four(P(L(u"……最後のひと暴れだ！")), P(L(u"行くぞ。")), P(L(u"面倒だ、", u"一気に片付ける。")),
             P(L(u"真っ向勝負といこうか。"))),
        Four(P(L(u"まともにやり合うのは", u"もう無理だな……")), F(L(u"こっちだ。", u"……と見せて、逆だ。")),
             P(L(u"流れ者の剣は、", u"少々行儀が悪い。")), P(L(u"目で追えるかな？"))),
        Four(P(L(u"待つしかないか……")), F(L(u"来い。")), P(L(u"先に動いた方が負けだ。")),
             P(L(u"慌てるな。", u"そちらから来るのを", u"待ってやる。"))) } },
    { 23, 4391, {
        Four(F(L(u"息が、上がってきた……", u"だが、", u"古強者の剣は止まらん！")), P(L(u"正々堂々、", u"正面から参る！", u"覚悟しろ！")),
             P(L(u"小細工は無用！", u"行くぞ！")), P(L(u"この剣に、", u"一片の曇りもない！"))),
        Four(D(L(u"不本意だが……", u"今は、これしか手がない！")), P(L(u"卑怯と言うなよ……", u"これも立派な兵法だ！")),
             F(L(u"正面と見せて……", u"横だ！")), F(L(u"惑うなかれ……", u"などと言っても無駄か！"))),
        Four(P(L(u"ここは、", u"守りに徹する……", u"来るがいい！")), P(L(u"来い！", u"正面から受け止める！")),
             F(L(u"己の剣を信じ、", u"相手の剣を見極める……", u"それが騎士だ！")), P(L(u"その剣、", u"真っ向から弾き返す！"))) } },
    { 24, 4391, {
        Four(D(L(u"もう、", u"長くは戦えません……", u"一気に終わらせます！")), P(L(u"さて……", u"参ります！")),
             F(L(u"間延びした絵は退屈です。", u"踏み込みます！")), P(L(u"失礼！"))),
        Four(D(L(u"力では、", u"もう勝てません……")), F(L(u"こちらです。")), F(L(u"剣先ばかり見ていては、", u"絵の全体は見えませんよ。")),
             F(L(u"少し、惑わせます。"))),
        Four(D(L(u"守るので、", u"精一杯です……")), F(L(u"構図を見定めるまで、", u"こちらは", u"守りに徹しましょう。")),
             F(L(u"無粋なのは、", u"あなたの方です。")), P(L(u"受け止めてみせます。", u"どうぞ。"))) } },
    { 25, 4691, {
        Four(P(L(u"息が上がってまいりましたが……", u"騎士の誇りにかけて！")), F(L(u"参ります！")),
             P(L(u"正面から、", u"参ります！")), P(L(u"この一撃、", u"受けてください！"))),
        Four(P(L(u"少々、搦め手を使わせていただきます。")),
             P(L(u"騎士の戦いには、", u"工夫も必要です。", u"こちらですよ！")),
             P(L(u"失礼、そちらではありません！")), P(L(u"見切れますか？", u"さあ、どちらでしょう！"))),
        Four(P(L(u"ここは、", u"守りに専念いたしましょう。")), P(L(u"どうぞ、お先に。")),
             P(L(u"お相手の剣、", u"しかと受け止めましょう。")), P(L(u"騎士たる者、", u"慌てず騒がず。"))) } },
    { 26, 4691, {
        Four(D(L(u"……もう、", u"余裕はないですね……")), P(L(u"……行きます。", u"手加減はしませんよ。")),
             F(L(u"……まっすぐ行きます。")), P(L(u"……面倒なので、", u"一気に決めます。"))),
        Four(P(L(u"……まともにやっても、", u"勝ち目はなさそうですね。")), P(L(u"……こっちですよ。", u"……嘘ですけど。")),
             F(L(u"……見えてますか？", u"見えてないでしょうね。")), F(L(u"……惑ってください。"))),
        Four(P(L(u"……待ちます。", u"……それしかないので。")), F(L(u"……どうぞ。", u"来てください。")),
             F(L(u"……焦らなくても、", u"逃げませんよ。")), P(L(u"……来たら、", u"返します。"))) } },
    { 27, 4691, {
        Four(P(L(u"ぜえ、ぜえ……", u"もうひと踏ん張りだ……", u"うおりゃあっ！")), P(L(u"行くぜえ！", u"どいてくだせえ！")),
             P(L(u"難しいことは", u"わからねえ！", u"体ごとぶつかるだけだ！")), P(L(u"うおおおっ！"))),
        Four(D(L(u"こ、こうなりゃ……", u"慣れねえ手を使うしかねえ！")), P(L(u"へへっ、", u"こっちだと思ったろ！")),
             F(L(u"俺だって、", u"ちっとは考えるんだぜ！")), F(L(u"ほれ、よそ見すんな！"))),
        Four(F(L(u"ちいと休ませてくだせえ……", u"来たら、ぶん殴るけどな！")),
             P(L(u"どっしり構えて……", u"来たところを……", u"どーんとな！")), P(L(u"来いよ！", u"受け止めてやらあ！")),
             P(L(u"畑を耕すのと同じよ。", u"じっくり待つのさ。"))) } },
    { 28, 0, {
        Four(P(L(u"……まだだ。", u"まだ牙は折れていない。")), P(L(u"……押し通る。", u"道を開けろ。")), P(L(u"どけ。")),
             F(L(u"行くぞ。"))),
        Four(P(L(u"……綺麗な戦い方など、", u"俺は知らん。")), P(L(u"……こっちだ。", u"鼻の利かない奴め。")),
             P(L(u"狼の狩りは、", u"頭を使うものだ。")), P(L(u"どこを見ている。"))),
        Four(P(L(u"来い……迎え撃つ……")), P(L(u"来い。")), P(L(u"かかってこい。")), P(L(u"返り討ちにしてやる。"))) } },
    { 29, 0, {
        Four(P(L(u"最後の力を、振り絞ります！")), P(L(u"参ります！")), F(L(u"まっすぐ、参ります！")),
             F(L(u"ご恩に報いるため……", u"全力で！"))),
        One(PictureOf<Cast::kDamien, 1001>(), L(u"失礼、こちらです。")),
        Four(P(L(u"ここは、守りを固めます……", u"どうぞ、おいでください。")), P(L(u"受けて立ちます。")), P(L(u"隙を待ちます。")),
             F(L(u"見切ってみせます。"))) } },
    { 30, 0, {
        Four(P(L(u"……はぁ……", u"……まだ……", u"……主のために……！")), P(L(u"……参ります。", u"主のために。")),
             P(L(u"……道を、", u"開けていただきます。")), P(L(u"……この身を、", u"剣に変えて。"))),
        Four(P(L(u"……力では、", u"もう押し切れない……", u"……ならば。")), F(L(u"……こちらです。", u"……いえ。")),
             P(L(u"……惑わせます。")), P(L(u"……主を守るためなら、", u"どんな手も使います。", u"……お許しを。"))),
        Four(P(L(u"……守ります。", u"……最後まで。", u"……来なさい。")), F(L(u"……お待ちします。", u"どうぞ。")),
             P(L(u"……守りこそ、", u"私の本分です。")), P(L(u"……来るなら、受け止めます。"))) } },
    { 31, 0, {
        Four(P(L(u"やれやれ……", u"さっさと終わらせますか。")), F(L(u"仕方ない、", u"たまには真面目にやりますか。")),
             F(L(u"それじゃ、行きますよ。")), F(L(u"突っ込むのは柄じゃないんですがね。"))),
        Four(P(L(u"疲れましたねえ……", u"ちょっと楽させてもらいますよ。")), P(L(u"おっと、こっちですよ。")),
             F(L(u"さてさて、", u"どっちでしょうね？")), F(L(u"正面から打ち合うなんて、", u"疲れるだけですよ。", u"ほら、こっち。"))),
        Four(P(L(u"動くのも億劫でしてね……", u"そっちから来てください。")), F(L(u"どうぞ、お先に。")),
             F(L(u"待つのは得意なんですよ。", u"昼寝と同じでね。")), P(L(u"焦らない焦らない。", u"来たら返しますから。"))) } },
    { 32, 0, {
        Four(P(L(u"この一回に、ぜんぶ、かけます！")), P(L(u"いきます！")), P(L(u"しょうぶ！")), P(L(u"とおります！"))),
        Four(P(L(u"ずるい手……いえ、さくせん、です。")), P(L(u"すき、あり！")), P(L(u"こっち、です！")), P(L(u"見えますか？"))),
        Four(P(L(u"まちます……")), P(L(u"どうぞ。", u"わたしの剣、うけて。")), P(L(u"あとから、かえします。")),
             P(L(u"まつのも、剣、です。"))) } },
    { 33, 0, {
        Four(P(L(u"ええい、ままよ！")), P(L(u"参ります！")), P(L(u"うおおおっ！")), P(L(u"はあっ！"))),
        Four(P(L(u"狩りと同じです。", u"こちらですよ！")), F(L(u"右と見せて……", u"左です！")),
             F(L(u"私とて、", u"ただの父親ではありませんよ。")), F(L(u"こちらに……", u"来ると思いましたか？"))),
        Four(P(L(u"ここは、待ちましょう。")), F(L(u"来るなら、どうぞ。")), F(L(u"守りますよ。")), F(L(u"よく見て……。"))) } },
    { 34, 0, {
        One(PictureOf<Cast::kMathias, 1001>(), L(u"最短距離で、決着をつけます。")),
        One(PictureOf<Cast::kMathias, 1001>(), L(u"予測を外させていただきます。")),
        Four(P(L(u"残存体力から判断して、", u"攻勢は非効率。", u"迎撃に専念します。")),
             F(L(u"攻撃の瞬間こそ、", u"最大の隙です。")),
             F(L(u"あなたの次の動きは、", u"すでに計算済みです。", u"どうぞ。")), F(L(u"待機します。", u"そちらからどうぞ。"))) } },
    { 35, 0, {
        One(PictureOf<Cast::kTheo, 1001>(), L(u"いっけええっ！")),
        Four(P(L(u"ま、まともにやったら", u"もう勝てない……", u"だったら、こうだ！")),
             F(L(u"へへっ、", u"右だと思ったでしょ？", u"残念、左だよ！")), P(L(u"特訓の成果、見せてやる！")),
             F(L(u"こっちだよ！"))),
        One(PictureOf<Cast::kTheo, 1001>(), L(u"来い！　受け止めてみせる！")) } },
    { 36, 0, {
        Four(P(L(u"……まだだ。", u"……まだ、斬れる。")), F(L(u"……行く。")), F(L(u"……邪魔だ。", u"……斬る。")),
             P(L(u"……終わらせる。"))),
        Four(P(L(u"……惑わす。")), F(L(u"……見えるか。", u"……見えんだろう。")), F(L(u"……こっちだ。")), F(L(u"……遅い。"))),
        Four(F(L(u"……待つ。")), F(L(u"……来い。", u"……斬り返す。")), F(L(u"……動くな、と言っても無駄か。")),
             P(L(u"……来い。", u""))) } },
    { 37, 0, {
        Four(P(L(u"傷は深いが……", u"まだ、", u"やれるぜ！")), P(L(u"行くぞ！")),
             P(L(u"さっさと片付けてやる！")), P(L(u"うおおっ！"))),
        Four(P(L(u"まともにやり合う力は", u"もう残ってねえ……", u"なら、頭を使うか。")), P(L(u"こっちだ。")),
             P(L(u"喧嘩なら、", u"町で散々やってきたんでね。")), P(L(u"ほら、どっちを見てる？"))),
        Four(P(L(u"無理は禁物……", u"ここは、", u"守りに徹するか。")), P(L(u"来いよ。")),
             P(L(u"落ち着け、よく見ろ……")), P(L(u"受け止めてやる。"))) } },
    { 38, 0, {
        Four(P(L(u"この老骨、まだ倒れはせん！")), F(L(u"参るぞ。", u"かつて黒貴族を退けた剣、", u"とくと味わうがよい。")),
             P(L(u"正面から、", u"押し通る！")), F(L(u"迷いはない。", u"行くぞ！"))),
        Four(P(L(u"正攻法では、", u"もう厳しいか……")), P(L(u"こっちじゃ。")), P(L(u"年寄りの知恵を見せてやろう。")),
             F(L(u"右と見せて……", u"左じゃ。"))),
        Four(P(L(u"守りを固める。", u"来るがよい。")), P(L(u"待っておるぞ。")), P(L(u"受けて立とう。")),
             P(L(u"焦りは禁物じゃ。", u"相手の剣を見極めて……", u"返す。"))) } },
    { 39, 0, {
        Four(P(L(u"へっ……", u"もう、やけっぱちだ！")), P(L(u"行くぜ！")), P(L(u"うりゃあっ！")),
             P(L(u"こうなりゃ、", u"突っ込むしかねえ！"))),
        Four(P(L(u"まともにやったら", u"分が悪い……", u"ここは旅の知恵で！")), P(L(u"へっ、", u"こっちだ、こっち！")),
             P(L(u"喧嘩の駆け引きなら、", u"旅で散々覚えたさ！")), P(L(u"ほら、あっちに何か！", u"……なんてな！"))),
        One(PictureOf<Cast::kOscar, 1001>(), L(u"へっ、待ちの一手だ。", u"来たところを、ちょいとな。")) } },
    { 40, 0, {
        Four(P(L(u"はぁ、はぁ……", u"ぼ、僕は、", u"まだやれます！")), P(L(u"い、行きます！")),
             P(L(u"えーいっ！", u"目をつぶらずに、突っ込むんだ！")), P(L(u"まっすぐ行きます！", u"覚悟してください！"))),
        One(PictureOf<Cast::kMichel, 1001>(), L(u"こ、こっちです！")),
        One(PictureOf<Cast::kMichel, 1001>(), L(u"ま、待ち構えてますからね！")) } },
    { 41, 0, {
        One(PictureOf<Cast::kMirrorKnight, 1>(), L(u"……映し、返す。")),
        One(PictureOf<Cast::kMirrorKnight, 1>(), L(u"……虚像を見よ。")),
        One(PictureOf<Cast::kMirrorKnight, 1>(), L(u"……己の剣を、受けよ。")) } },
    { 42, 0, {
        One(PictureOf<Cast::kDuskKnight, 1>(), L(u"闇に、呑まれよ。")),
        One(PictureOf<Cast::kDuskKnight, 1>(), L(u"影は、どこにでもある。")),
        One(PictureOf<Cast::kDuskKnight, 1>(), L(u"夜は、待つ。")) } },
    { 43, 0, {
        One(PictureOf<Cast::kIronKnight, 1>(), L(u"……潰す。")),
        One(PictureOf<Cast::kIronKnight, 1>(), L(u"……ぬん。")),
        One(PictureOf<Cast::kIronKnight, 1>(), L(u"……来い。")) } },
    { 44, 0, {
        One(PictureOf<Cast::kCrimsonKnight, 1>(), L(u"燃え尽きろおっ！")),
        One(PictureOf<Cast::kCrimsonKnight, 1>(), L(u"炎は揺らめくもんだぜ！")),
        One(PictureOf<Cast::kCrimsonKnight, 1>(), L(u"来いよ、焼き尽くしてやる！")) } },
    { 45, 0, {
        One(PictureOf<Cast::kOdile, 1>(), L(u"行くわよ、覚悟なさい！")),
        One(PictureOf<Cast::kOdile, 1>(), L(u"ふふ、どっちが本物かしら？")),
        One(PictureOf<Cast::kOdile, 1>(), L(u"いらっしゃい、待っていてあげる。")) } },
};
// clang-format on

// The voice line of a page (low stamina, 0, 1, 2); the black noble's feint
// lines were recorded in another order.
int VoiceLineOf(int unit, int tactic, int page)
{
    if (unit == 3 && tactic == 1)
    {
        constexpr int kFeintLines[] = { 2, 1, 3, 4 };
        return kFeintLines[page];
    }
    return page == kLowPage ? 4 : page;
}

// The side's backdrop and fighting figure, on a cleared screen with the
// cut-in's sound.
void OpenCutIn(SceneScript& s, const CastMember& fighter)
{
    SceneStage* drama = s.Drama;
    // Compares the fight's kind with kSideA; every other kind takes the second backdrop and figure
    // argument.
    bool sideA = s.BattleKind == kSideA;
    // The screen is cleared first, so nothing from the previous exchange remains under the cut-in.
    drama->ClearScreen();
    drama->SetSound(u"tav/snd/snd067.wav");
    drama->SetSprite(kLayerBackdrop, sideA ? u"tav/spr/bac/hd000041.spr" : u"tav/spr/bac/hd000021.spr");
    // The side decides one of ShowFigure's arguments: 4 for side A, 2 otherwise. The other
    // arguments are the same for both sides.
    ShowFigure(s, Layer::Figure1, fighter, 3, sideA ? 4 : 2, 1);
    // The stage is shown with a transition of length 0, after the sound, backdrop and figure are
    // in place.
    drama->SetTransition(0, nullptr, 0.0f);
}

// Returns 0 straight away if PlayPage fails, leaving the face and the screen as they are. On
// success it empties the face layer, clears the screen and returns 1.
int ClosePage(SceneScript& s, const CastMember& speaker, Kit::VoiceLine voice, const Lines& lines)
{
    if (!PlayPage(s, speaker, voice, lines))
        return 0;
    s.Drama->SetSprite(kLayerFace, nullptr);
    s.Drama->ClearScreen();
    return 1;
}

// The one-page form: the fixed face, then the text window.
int OnePage(SceneScript& s, const CastMember* fighter, CastPicture face, const CastMember& speaker, const Lines& lines)
{
    // A null fighter skips OpenCutIn entirely, so no screen clear, sound, backdrop or figure is
    // set. The bishop's charge relies on this.
    if (fighter)
        OpenCutIn(s, *fighter);
    Show(s, Layer::Face, face);
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    // One-page cut-ins are never voiced.
    return ClosePage(s, speaker, {}, lines);
}

// The bishop's placeholders: the charge without any stage of its own, the
// feint and the counter over borrowed figures.
int BishopCutIn(SceneScript& s, int tactic)
{
    // Indexed by tactic. The charge gets no stage, while the feint and the counter open over
    // Marguerite's and Hugues's side figures.
    constexpr const CastMember* kBorrowed[] = { nullptr, &Cast::kMarguerite, &Cast::kHugues };
    // Every tactic shows the same face, speaker and placeholder line; only the figure underneath
    // differs.
    return OnePage(s, kBorrowed[tactic], PictureOf<Cast::kCelestin, 1>(), Cast::kCelestin, L(CallLines::kPlaceholder));
}

// The tactic is fixed at compile time, and three instances are registered below. A unit with no
// row returns 1 without drawing.
template <int Tactic> int TacticCutIn(SceneScript& s, int unit)
{
    // Handled before the table lookup because kCutIns has no row for unit 13.
    if (unit == 13)
        return BishopCutIn(s, Tactic);
    const CutInRow* row = FindRow(kCutIns, unit);
    if (!row)
        return 1;
    const CutIn& cutIn = row->tactic[Tactic];
    // The speaker and the figure are chosen separately. Unit 1 speaks as the maid but its fighting
    // figure still comes from UnitSpeaker(1).
    const CastMember& speaker = unit == 1 ? Cast::kMaid : Cast::UnitSpeaker(unit);
    const CastMember& figure = Cast::UnitSpeaker(unit);
    // OnePage opens the cut-in itself, so this path does not call OpenCutIn below.
    if (cutIn.count == 1)
        return OnePage(s, &figure, cutIn.take[0].sprite, speaker, cutIn.take[0].lines);

    OpenCutIn(s, figure);
    // The unit's current state is read after the stage opens. It is needed only to choose between
    // the low page and the rotating pages.
    const IGTavData::IUnit& fighter = UnitView(s, unit);
    int page;
    // A unit whose maximum stamina is below 2 never gets the low-stamina page, even at 1 stamina.
    if (fighter.GetStamina() <= 1 && fighter.GetStaminaMax() >= 2)
    {
        page = kLowPage;
    }
    else
    {
        // Adding in unsigned 32 bits means the remainder is never negative and the sum cannot
        // overflow as a signed value. For example, turn 4 with round 2 gives 6 % 3 = 0, which is
        // take 1; turn 5 with round 3 gives 8 % 3 = 2, which is take 3.
        std::uint32_t sum = static_cast<std::uint32_t>(s.Turn) + static_cast<std::uint32_t>(s.RoundCount);
        page = 1 + static_cast<int>(sum % 3u);
    }
    const Take& take = cutIn.take[page];
    // The text window is set before the face is drawn, the same order as in OnePage.
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    switch (take.pose)
    {
    case Pose::Face:
        UnitFaceSprite(s, unit);
        break;
    case Pose::Portrait:
        UnitPortraitSprite(s, unit);
        break;
    case Pose::Defeat:
        UnitDefeatSprite(s, unit);
        break;
    // No Four row in the table uses Fixed, but a Fixed take here is still drawn from its own
    // sprite.
    case Pose::Fixed:
        Show(s, Layer::Face, take.sprite);
        break;
    }
    ScriptText voice;
    Kit::VoiceLine path;
    // With a bank, the second number is Tactic + 1 (1 to 3) and the third is the page's voice
    // line. For example, unit 21's counter on take 2 calls RowVoice with 4691, 3 and 2.
    if (row->bank)
        path = RowVoice(voice, speaker, row->bank, Tactic + 1, VoiceLineOf(unit, Tactic, page));
    return ClosePage(s, speaker, path, take.lines);
}

// Each tactic is its own family with its own scene name. All three use the same CastIds list.
constexpr auto kTacticCutIns = Join(Family<&TacticCutIn<0>>(u"ChargeCutIn", CastIds {}),
    Family<&TacticCutIn<1>>(u"FeintCutIn", CastIds {}), Family<&TacticCutIn<2>>(u"CounterCutIn", CastIds {}));

} // namespace

// Returns a view of the constant list of all three families.
std::span<const SceneDef> TacticCutIns()
{
    return kTacticCutIns;
}

} // namespace GTav
