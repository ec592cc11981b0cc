// Victory lines and supporter change: after a duel that concerns the
// player the winner speaks, and when the challenger won, the lord of the
// contested area declares that he now backs the winner's side. The
// princess losing her own seat that way ends the game.
#include "cast/Cast.h"
#include "scenario/battle/BattleKit.h"
#include "scenario/battle/BattleScenes.h"
#include "scenario/calls/CallLines.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"

#include <array>

namespace GTav
{

namespace
{

using namespace Kit;
using CallLines::kPlaceholder;

// Binds a step table to the VictoryLine scene for one unit number. Table is taken by reference as
// a template argument, so it needs static storage, which the namespace-scope constexpr tables
// below have. The result stays usable inside the constexpr scene array.
template <const auto& Table> constexpr SceneDef Victory(int unit)
{
    return Member<Table>(u"VictoryLine", unit);
}
// Same binding as Victory, but under the SupporterChange name. A unit's victory line and its
// supporter change are therefore separate entries that share the unit number as key.
template <const auto& Table> constexpr SceneDef Support(int unit)
{
    return Member<Table>(u"SupporterChange", unit);
}

// clang-format off
constexpr auto kVictory1 = Steps(UnitFace(1), TextWindow(), Speaks<Cast::kMaid>(u"や、やりました……！", u"姫様、わたくし、勝ちましたよ！", u"姫様のお名前、ちゃんとお守りしました！"), ClearLayer(Layer::Face));
// Each victory table runs face, text window, one page, then clears the face layer, so the
// speaker's face does not stay on screen for whatever plays next. The face comes one of three
// ways: FaceByCode with a cast code, or UnitFace or UnitPortrait with the same number the table is
// registered under in kVictoryScenes. Keep that number and the registration in step when adding a
// unit.
constexpr auto kVictory2 = Steps(FaceByCode<Cast::kGodefroy, 1>(), TextWindow(), Speaks<Cast::kGodefroy>(u"ふはははっ！", u"見たか、これが宰相の力よ！", u"身の程を知るがよいわ！"), ClearLayer(Layer::Face));
constexpr auto kVictory3 = Steps(FaceByCode<Cast::kRaoul, 1>(), TextWindow(), Speaks<Cast::kRaoul>(u"ふん、他愛もない。", u"私に挑んだ愚かさを、", u"あの世で悔やむがいい。"), ClearLayer(Layer::Face));
constexpr auto kVictory4 = Steps(UnitPortrait(4), TextWindow(), Speaks<Cast::kBalthazar>(u"見事な戦いであった！", u"だが、この老骨もまだまだ捨てたものではあるまい！", u"鍛え直して、また来るがよい！"), ClearLayer(Layer::Face));
constexpr auto kVictory5 = Steps(UnitPortrait(5), TextWindow(), Speaks<Cast::kErnest>(u"耳を澄ませば、剣は見えるものです。", u"学者の剣も、", u"捨てたものではないでしょう？"), ClearLayer(Layer::Face));
constexpr auto kVictory6 = Steps(FaceByCode<Cast::kVictor, 1>(), TextWindow(), Speaks<Cast::kVictor>(u"勝負ありましたな。", u"悪くない剣でしたが、", u"元手が足りませんでしたな。"), ClearLayer(Layer::Face));
constexpr auto kVictory7 = Steps(FaceByCode<Cast::kGaston, 1>(), TextWindow(), Speaks<Cast::kGaston>(u"がっはっは！", u"俺様の勝ちだあ！", u"今夜は祝い酒だぜ！"), ClearLayer(Layer::Face));
constexpr auto kVictory8 = Steps(UnitPortrait(8), TextWindow(), Speaks<Cast::kArnaud>(u"か、勝った……？", u"ぼ、僕が……勝ったんだ……！", u"や、やった……！"), ClearLayer(Layer::Face));
constexpr auto kVictory9 = Steps(FaceByCode<Cast::kRene, 1>(), TextWindow(), Speaks<Cast::kRene>(u"勝負はつきました。", u"どうか、これ以上の争いは", u"なさいませんよう。"), ClearLayer(Layer::Face));
constexpr auto kVictory10 = Steps(FaceByCode<Cast::kMarguerite, 1>(), TextWindow(), Speaks<Cast::kMarguerite>(u"勝負ありましたわね。", u"これが、ロシュフォールの剣ですわ。", u"出直していらっしゃい。"), ClearLayer(Layer::Face));
constexpr auto kVictory11 = Steps(FaceByCode<Cast::kFernand, 1>(), TextWindow(), Speaks<Cast::kFernand>(u"ふん、見たか。", u"老いぼれと侮った報いじゃ。", u"出直してくるがよいわ。"), ClearLayer(Layer::Face));
constexpr auto kVictory12 = Steps(FaceByCode<Cast::kPierre, 1>(), TextWindow(), Speaks<Cast::kPierre>(u"やったあ、ぼくの勝ち！", u"ねえ見てた？　見てたよね？", u"あとで、ごほうびちょうだい！"), ClearLayer(Layer::Face));
constexpr auto kVictory13 = Steps(FaceByCode<Cast::kCelestin, 1>(), TextWindow(), Speaks<Cast::kCelestin>(kPlaceholder), ClearLayer(Layer::Face));
// Units 21 to 45 follow. kVictoryScenes registers no VictoryLine for 14 through 20, so those
// numbers have no entry in this file.
constexpr auto kVictory21 = Steps(UnitFace(21), TextWindow(), Speaks<Cast::kHugues>(u"やった……勝ったぞ！"), ClearLayer(Layer::Face));
constexpr auto kVictory22 = Steps(UnitFace(22), TextWindow(), Speaks<Cast::kSimon>(u"……こんなものだろう。", u"務めは果たした。"), ClearLayer(Layer::Face));
constexpr auto kVictory23 = Steps(UnitFace(23), TextWindow(), Speaks<Cast::kRoland>(u"まだまだ、若い者には負けん！", u"いい勝負だった。", u"また剣を交えよう。"), ClearLayer(Layer::Face));
constexpr auto kVictory24 = Steps(UnitPortrait(24), TextWindow(), Speaks<Cast::kMarcel>(u"終わりましたね。", u"……ふう、なかなか絵になる一戦でした。"), ClearLayer(Layer::Face));
constexpr auto kVictory25 = Steps(UnitPortrait(25), TextWindow(), Speaks<Cast::kRichard>(u"良い勝負でした！", u"お手合わせ、ありがとうございました。"), ClearLayer(Layer::Face));
constexpr auto kVictory26 = Steps(UnitFace(26), TextWindow(), Speaks<Cast::kNoel>(u"……ふう。", u"ま、こんなものですよ。"), ClearLayer(Layer::Face));
constexpr auto kVictory27 = Steps(UnitPortrait(27), TextWindow(), Speaks<Cast::kThibault>(u"よっしゃあ、俺の勝ちだ！"), ClearLayer(Layer::Face));
// Unlike its neighbours this face uses code 2301 rather than 1. The code is passed to FaceByCode
// unchanged.
constexpr auto kVictory28 = Steps(FaceByCode<Cast::kVincent, 2301>(), TextWindow(), Speaks<Cast::kVincent>(u"……終わりだ。", u"俺に牙を向けるには、十年早い。"), ClearLayer(Layer::Face));
constexpr auto kVictory29 = Steps(UnitPortrait(29), TextWindow(), Speaks<Cast::kDamien>(u"勝ちました……！", u"これで少しは、ご恩に報いられたでしょうか。"), ClearLayer(Layer::Face));
constexpr auto kVictory30 = Steps(UnitPortrait(30), TextWindow(), Speaks<Cast::kJulien>(u"……主よ、勝利をお届けします。"), ClearLayer(Layer::Face));
constexpr auto kVictory31 = Steps(UnitFace(31), TextWindow(), Speaks<Cast::kLeon>(u"やれやれ、なんとかなりましたね。", u"さ、帰って昼寝でもしますか。"), ClearLayer(Layer::Face));
constexpr auto kVictory32 = Steps(UnitFace(32), TextWindow(), Speaks<Cast::kBenoit>(u"かちました。いい、しょうぶ、でした。"), ClearLayer(Layer::Face));
constexpr auto kVictory33 = Steps(UnitPortrait(33), TextWindow(), Speaks<Cast::kColin>(u"勝てた……！　これで家族に顔向けができます。"), ClearLayer(Layer::Face));
constexpr auto kVictory34 = Steps(UnitFace(34), TextWindow(), Speaks<Cast::kMathias>(u"予測通りの結果です。", u"誤差は、許容範囲内でした。"), ClearLayer(Layer::Face));
constexpr auto kVictory35 = Steps(UnitPortrait(35), TextWindow(), Speaks<Cast::kTheo>(u"やったあ！　僕の勝ちだ！"), ClearLayer(Layer::Face));
constexpr auto kVictory36 = Steps(UnitFace(36), TextWindow(), Speaks<Cast::kGuillaume>(u"……終わりだ。"), ClearLayer(Layer::Face));
constexpr auto kVictory37 = Steps(UnitFace(37), TextWindow(), Speaks<Cast::kBastien>(u"勝負ありだ。", u"よし、妹への土産話がひとつ増えたな。"), ClearLayer(Layer::Face));
constexpr auto kVictory38 = Steps(UnitFace(38), TextWindow(), Speaks<Cast::kCedric>(u"ふう……勝負ありじゃ。", u"老いぼれにしては、", u"なかなかの働きでしたかな。"), ClearLayer(Layer::Face));
constexpr auto kVictory39 = Steps(UnitPortrait(39), TextWindow(), Speaks<Cast::kOscar>(u"へっ、勝負ありだ！", u"姫様、見てたか？", u"うまい酒でも奢ってくれよな！"), ClearLayer(Layer::Face));
constexpr auto kVictory40 = Steps(UnitFace(40), TextWindow(), Speaks<Cast::kMichel>(u"か、勝った……僕が、勝ったんだ！", u"姫様、褒めてくださるかな……？"), ClearLayer(Layer::Face));
// Units 41 to 44 have one-line pages. Speaks takes as many lines as are given, from one to three
// in these tables.
constexpr auto kVictory41 = Steps(FaceByCode<Cast::kMirrorKnight, 1>(), TextWindow(), Speaks<Cast::kMirrorKnight>(u"……鏡は、曇らぬ。"), ClearLayer(Layer::Face));
constexpr auto kVictory42 = Steps(FaceByCode<Cast::kDuskKnight, 1>(), TextWindow(), Speaks<Cast::kDuskKnight>(u"……闇に、還れ。"), ClearLayer(Layer::Face));
constexpr auto kVictory43 = Steps(FaceByCode<Cast::kIronKnight, 1>(), TextWindow(), Speaks<Cast::kIronKnight>(u"……終わった。"), ClearLayer(Layer::Face));
constexpr auto kVictory44 = Steps(FaceByCode<Cast::kCrimsonKnight, 1>(), TextWindow(), Speaks<Cast::kCrimsonKnight>(u"へっ、燃え尽きたか！"), ClearLayer(Layer::Face));
constexpr auto kVictory45 = Steps(FaceByCode<Cast::kOdile, 1>(), TextWindow(), Speaks<Cast::kOdile>(u"ふふ、わたくしの勝ちね。", u"本物より強い偽物……面白いでしょう？"), ClearLayer(Layer::Face));

// Supporter tables start at unit 2. Unit 1's SupporterChange is the function LoseTheSeat, which
// branches on IsInGame and can set game over; the fixed step lists here do neither.
constexpr auto kSupport2 = Steps(FaceByCode<Cast::kGodefroy, 1>(), TextWindow(), Speaks<Cast::kGodefroy>(u"ぐぬぬ……約束は約束だ。", u"この宰相、", u"今後は貴様らの側につくとしよう。"), ClearLayer(Layer::Face));
constexpr auto kSupport3 = Steps(FaceByCode<Cast::kRaoul, 1>(), TextWindow(), Speaks<Cast::kRaoul>(u"……いいだろう。", u"決闘の結果には従ってやる。", u"だが、私を飼い慣らせると思うなよ。"), ClearLayer(Layer::Face));
constexpr auto kSupport4 = Steps(FaceByCode<Cast::kBalthazar, 1>(), TextWindow(), Speaks<Cast::kBalthazar>(u"武人に二言はない。", u"決闘の誓いに従い、", u"グランディエは貴殿らを支持しよう。"), ClearLayer(Layer::Face));
// Unit 5 makes the player read his terms twice.
constexpr Step kSupport5[] = {
    CastFace<Cast::kErnest, 0, 1>(), TextWindow(),
    Speaks<Cast::kErnest>(u"やれやれ、私の負けですね。", u"ですが、約束は守りましょう。", u"ソルヴィエは、そちらを支持いたします。"),
    ShowPage(), ClearLayer(Layer::Face),
};
// From unit 6 on the tables again use Steps with FaceByCode. Only kSupport5 uses CastFace and an
// explicit ShowPage.
constexpr auto kSupport6 = Steps(FaceByCode<Cast::kVictor, 1>(), TextWindow(), Speaks<Cast::kVictor>(u"やれやれ、大きな損失です。", u"ですが、商人は約束を違えません。", u"ポルトランは、そちらを支持しますよ。"), ClearLayer(Layer::Face));
constexpr auto kSupport7 = Steps(FaceByCode<Cast::kGaston, 1>(), TextWindow(), Speaks<Cast::kGaston>(u"がっはっは！　負けた負けた！", u"気持ちのいい勝負だったぜ！", u"バルバロワは今日からお前らの味方だ！"), ClearLayer(Layer::Face));
constexpr auto kSupport8 = Steps(FaceByCode<Cast::kArnaud, 1>(), TextWindow(), Speaks<Cast::kArnaud>(u"う、うう……負けちゃった……", u"で、でも、約束は守ります……！", u"ヴァルモールは、そちらを支持します……"), ClearLayer(Layer::Face));
constexpr auto kSupport9 = Steps(FaceByCode<Cast::kRene, 1>(), TextWindow(), Speaks<Cast::kRene>(u"これも、神のお導きでしょう。", u"約束どおり、シルヴェーヌは", u"あなた方を支持いたします。"), ClearLayer(Layer::Face));
constexpr auto kSupport10 = Steps(FaceByCode<Cast::kMarguerite, 1>(), TextWindow(), Speaks<Cast::kMarguerite>(u"……負けましたのね。", u"亡き夫の名にかけて、約束は違えません。", u"ロシュフォールは、あなた方を支持いたしますわ。"), ClearLayer(Layer::Face));
constexpr auto kSupport11 = Steps(FaceByCode<Cast::kFernand, 1>(), TextWindow(), Speaks<Cast::kFernand>(u"ふん、今回はわしの負けじゃ。", u"約束は守ってやるわい。", u"メルヴィルは、そっちにつく。"), ClearLayer(Layer::Face));
constexpr auto kSupport12 = Steps(FaceByCode<Cast::kPierre, 1>(), TextWindow(), Speaks<Cast::kPierre>(u"……ちぇっ、負けちゃった。", u"約束は約束だもん、守るよ。", u"フランベルジュは、そっちの味方をしてあげる。"), ClearLayer(Layer::Face));
constexpr auto kSupport13 = Steps(FaceByCode<Cast::kCelestin, 1>(), TextWindow(), Speaks<Cast::kCelestin>(kPlaceholder), ClearLayer(Layer::Face));
// clang-format on

int Page3(SceneScript& s, const CastMember& speaker, const char16_t* a, const char16_t* b, const char16_t* c)
{
    // Builds a three-line page for a speaker, with an empty second argument, and returns
    // PlayPage's result. Every caller in LoseTheSeat returns 0 at once when it is zero, so the
    // scene stops at the page where play cannot go on.
    return Battle::PlayPage(s, speaker, {}, L(a, b, c));
}

// The princess's own seat lost: outside a game the regent states the
// outcome; in a game the maid and the regent take their leave, the
// narration ends the trial, and the game is over.
int LoseTheSeat(SceneScript& s)
{
    // Cached stage pointer; all sprite, music, transition and wait calls below go through it.
    SceneStage* drama = s.Drama;
    // Outside a game only the regent's face and one page play. The function then returns 1 without
    // touching VarGameOver, so losing the seat there is stated but does not end anything.
    if (!s.Data->IsInGame())
    {
        Show(s, Layer::Face, PictureOf<Cast::kRegent, 1>());
        drama->SetSprite(kLayerTextWindow, kTextWindowPath);
        if (!Page3(s, Cast::kRegent, u"決闘の結果は覆らぬ。", u"王都セレストは、勝者の側に",
                u"その支持を移すことになる。"))
            return 0;
        // The face is cleared only on the success path; the early return 0 above leaves it up.
        drama->SetSprite(kLayerFace, nullptr);
        return 1;
    }
    // The in-game branch sets music and backdrop, then puts the maid and the regent as figures on
    // two separate figure layers before the text window opens.
    drama->SetMusic(0, kMus<"04">);
    drama->SetSprite(kLayerBackdrop, kBac<"ha080000">);
    Show(s, Layer::Figure1, PictureOf<Cast::kMaid, 441>());
    Show(s, Layer::Figure2, PictureOf<Cast::kRegent, 20>());
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    if (!Page3(s, Cast::kMaid, u"そんな……姫様のお城が……", u"わたくしたち、お守りできませんでした……",
            u"申し訳ありません、摂政様……！"))
        return 0;
    // Who defended the seat (the maid in the princess's name, or a knight)
    // is not the scene's to know: the regent's answer holds either way.
    Show(s, Layer::Figure1, PictureOf<Cast::kMaid, 40>());
    // Both figures are switched to new codes before the regent answers, so his two pages play over
    // the changed poses.
    Show(s, Layer::Figure2, PictureOf<Cast::kRegent, 421>());
    if (!Page3(s, Cast::kRegent, u"……顔を上げよ、侍女殿。", u"詫びることはない。", u"だが、決闘の誓いは絶対だ。"))
        return 0;
    if (!Page3(s, Cast::kRegent, u"王都セレストは、", u"勝者の側にその支持を移さねばならぬ。",
            u"……姫の試練は、ここで終わりだ。"))
        return 0;
    // Face off and screen cleared, then EndScene. The text window is set again afterwards so the
    // narration pages that follow have it, and the narrator's face goes on the same Face layer.
    drama->SetSprite(kLayerFace, nullptr);
    drama->ClearScreen();
    EndScene(s);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Show(s, Layer::Face, PictureOf<Cast::kNarration, 1>());
    // The first two narration pages have two lines each and are built with Battle::L directly;
    // Page3 is used only for three-line pages.
    if (!Battle::PlayPage(
            s, Cast::kNarration, {}, Battle::L(u"王都を失った王女に、", u"もはや王位を継ぐ資格は残されていなかった。")))
        return 0;
    if (!Battle::PlayPage(
            s, Cast::kNarration, {}, Battle::L(u"リュシエンヌは静かに城を去り、", u"その行方を知る者はいない。")))
        return 0;
    if (!Page3(s, Cast::kNarration, u"こうして、", u"王女リュシエンヌの試練は", u"幕を閉じたのである。"))
        return 0;
    // Closing sequence: fade out, clear, show a final backdrop with a transition of duration 30,
    // then wait for a click before the result is recorded.
    FadeOutScene(s);
    drama->ClearScreen();
    drama->SetSprite(kLayerBackdrop, kBac<"ib040000">);
    drama->SetTransition(30, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    // CanContinue is checked after the last click, so stopping at that point still returns 0 and
    // leaves the game-over flag unset.
    if (!CanContinue(s))
        return 0;
    // Writing VarGameOver is the last step. Every earlier return 0 skips it, so the game ends only
    // when the whole sequence has played.
    WriteVar(s, VarGameOver, 1);
    return 1;
}

// Every scene of this file is keyed by name and unit: VictoryLine for units 1 to 13 and 21 to 45,
// and SupporterChange for units 1 to 13. Unit 1's SupporterChange is the LoseTheSeat function,
// registered with an extra argument of 1. Unit 5's goes through Member directly under the same
// name, which yields the same name-and-unit entry that Support would build.
constexpr SceneDef kVictoryScenes[] = {
    Victory<kVictory1>(1),
    Victory<kVictory2>(2),
    Victory<kVictory3>(3),
    Victory<kVictory4>(4),
    Victory<kVictory5>(5),
    Victory<kVictory6>(6),
    Victory<kVictory7>(7),
    Victory<kVictory8>(8),
    Victory<kVictory9>(9),
    Victory<kVictory10>(10),
    Victory<kVictory11>(11),
    Victory<kVictory12>(12),
    Victory<kVictory13>(13),
    Victory<kVictory21>(21),
    Victory<kVictory22>(22),
    Victory<kVictory23>(23),
    Victory<kVictory24>(24),
    Victory<kVictory25>(25),
    Victory<kVictory26>(26),
    Victory<kVictory27>(27),
    Victory<kVictory28>(28),
    Victory<kVictory29>(29),
    Victory<kVictory30>(30),
    Victory<kVictory31>(31),
    Victory<kVictory32>(32),
    Victory<kVictory33>(33),
    Victory<kVictory34>(34),
    Victory<kVictory35>(35),
    Victory<kVictory36>(36),
    Victory<kVictory37>(37),
    Victory<kVictory38>(38),
    Victory<kVictory39>(39),
    Victory<kVictory40>(40),
    Victory<kVictory41>(41),
    Victory<kVictory42>(42),
    Victory<kVictory43>(43),
    Victory<kVictory44>(44),
    Victory<kVictory45>(45),
    SceneFunction(u"SupporterChange", &LoseTheSeat, 1),
    Support<kSupport2>(2),
    Support<kSupport3>(3),
    Support<kSupport4>(4),
    Member<kSupport5>(u"SupporterChange", 5),
    Support<kSupport6>(6),
    Support<kSupport7>(7),
    Support<kSupport8>(8),
    Support<kSupport9>(9),
    Support<kSupport10>(10),
    Support<kSupport11>(11),
    Support<kSupport12>(12),
    Support<kSupport13>(13),
};

} // namespace

// Exposes the table as a span. The array has static storage, so the span stays valid for the
// program's whole run and needs no copy.
std::span<const SceneDef> VictoryLines()
{
    return kVictoryScenes;
}

} // namespace GTav
