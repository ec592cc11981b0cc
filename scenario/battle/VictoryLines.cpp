// Victory lines and supporter change: after a duel that concerns the
// player the winner speaks, and when the challenger won, the lord of the
// contested area declares that he now backs the winner's side. The
// princess losing her own seat that way ends the game.
#include "scenario/battle/BattleKit.h"
#include "scenario/battle/BattleScenes.h"
#include "scenario/calls/CallLines.h"
#include "scenario/cast/Cast.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

#include <array>

namespace GTav
{

namespace
{

using namespace Kit;
using CallLines::kPlaceholder;

// The template: face, text window, the page, the face taken down; the
// screen stays for the duel's result to clear.
constexpr std::array<Step, 4> Line(Step face, Step page)
{
    return { face, TextWindow(), page, ClearLayer(Layer::Face) };
}
constexpr std::array<Step, 4> Fixed(const char16_t* face, Step page)
{
    return Line(Face(face), page);
}
constexpr std::array<Step, 4> Faced(int unit, Step page)
{
    return Line(UnitFace(unit), page);
}
constexpr std::array<Step, 4> Portrait(int unit, Step page)
{
    return Line(UnitPortrait(unit), page);
}

template <const auto& Table> constexpr SceneDef Victory(int unit)
{
    return Member<Table>(u"VictoryLine", unit);
}
template <const auto& Table> constexpr SceneDef Support(int unit)
{
    return Member<Table>(u"SupporterChange", unit);
}

// clang-format off
constexpr auto kVictory1 = Faced(1, Speaks<Cast::kMaid>(u"や、やりました……！", u"姫様、わたくし、勝ちましたよ！",
    u"姫様のお名前、ちゃんとお守りしました！"));
constexpr auto kVictory2 = Fixed(PathByCode<Cast::kGodefroy, 1>(), Speaks<Cast::kGodefroy>(u"ふはははっ！", u"見たか、これが宰相の力よ！",
    u"身の程を知るがよいわ！"));
constexpr auto kVictory3 = Fixed(PathByCode<Cast::kRaoul, 1>(), Speaks<Cast::kRaoul>(u"ふん、他愛もない。", u"私に挑んだ愚かさを、",
    u"あの世で悔やむがいい。"));
constexpr auto kVictory4 = Portrait(4, Speaks<Cast::kBalthazar>(u"見事な戦いであった！",
    u"だが、この老骨もまだまだ捨てたものではあるまい！", u"鍛え直して、また来るがよい！"));
constexpr auto kVictory5 = Portrait(5, Speaks<Cast::kErnest>(u"耳を澄ませば、剣は見えるものです。", u"学者の剣も、",
    u"捨てたものではないでしょう？"));
constexpr auto kVictory6 = Fixed(PathByCode<Cast::kVictor, 1>(), Speaks<Cast::kVictor>(u"勝負ありましたな。", u"悪くない剣でしたが、",
    u"元手が足りませんでしたな。"));
constexpr auto kVictory7 = Fixed(PathByCode<Cast::kGaston, 1>(), Speaks<Cast::kGaston>(u"がっはっは！", u"俺様の勝ちだあ！",
    u"今夜は祝い酒だぜ！"));
constexpr auto kVictory8 = Portrait(8, Speaks<Cast::kArnaud>(u"か、勝った……？", u"ぼ、僕が……勝ったんだ……！", u"や、やった……！"));
constexpr auto kVictory9 = Fixed(PathByCode<Cast::kRene, 1>(), Speaks<Cast::kRene>(u"勝負はつきました。", u"どうか、これ以上の争いは",
    u"なさいませんよう。"));
constexpr auto kVictory10 = Fixed(PathByCode<Cast::kMarguerite, 1>(), Speaks<Cast::kMarguerite>(u"勝負ありましたわね。", u"これが、ロシュフォールの剣ですわ。",
    u"出直していらっしゃい。"));
constexpr auto kVictory11 = Fixed(PathByCode<Cast::kFernand, 1>(), Speaks<Cast::kFernand>(u"ふん、見たか。",
    u"老いぼれと侮った報いじゃ。", u"出直してくるがよいわ。"));
constexpr auto kVictory12 = Fixed(PathByCode<Cast::kPierre, 1>(), Speaks<Cast::kPierre>(u"やったあ、ぼくの勝ち！",
    u"ねえ見てた？　見てたよね？", u"あとで、ごほうびちょうだい！"));
constexpr auto kVictory13 = Fixed(PathByCode<Cast::kCelestin, 1>(), Speaks<Cast::kCelestin>(kPlaceholder));
constexpr auto kVictory21 = Faced(21, Speaks<Cast::kHugues>(u"やった……勝ったぞ！"));
constexpr auto kVictory22 = Faced(22, Speaks<Cast::kSimon>(u"……こんなものだろう。", u"務めは果たした。"));
constexpr auto kVictory23 = Faced(23, Speaks<Cast::kRoland>(u"まだまだ、若い者には負けん！", u"いい勝負だった。", u"また剣を交えよう。"));
constexpr auto kVictory24 = Portrait(24, Speaks<Cast::kMarcel>(u"終わりましたね。", u"……ふう、なかなか絵になる一戦でした。"));
constexpr auto kVictory25 = Portrait(25, Speaks<Cast::kRichard>(u"良い勝負でした！", u"お手合わせ、ありがとうございました。"));
constexpr auto kVictory26 = Faced(26, Speaks<Cast::kNoel>(u"……ふう。", u"ま、こんなものですよ。"));
constexpr auto kVictory27 = Portrait(27, Speaks<Cast::kThibault>(u"よっしゃあ、俺の勝ちだ！"));
constexpr auto kVictory28 = Fixed(PathByCode<Cast::kVincent, 2301>(), Speaks<Cast::kVincent>(u"……終わりだ。",
    u"俺に牙を向けるには、十年早い。"));
constexpr auto kVictory29 = Portrait(29, Speaks<Cast::kDamien>(u"勝ちました……！", u"これで少しは、ご恩に報いられたでしょうか。"));
constexpr auto kVictory30 = Portrait(30, Speaks<Cast::kJulien>(u"……主よ、勝利をお届けします。"));
constexpr auto kVictory31 = Faced(31, Speaks<Cast::kLeon>(u"やれやれ、なんとかなりましたね。", u"さ、帰って昼寝でもしますか。"));
constexpr auto kVictory32 = Faced(32, Speaks<Cast::kBenoit>(u"かちました。いい、しょうぶ、でした。"));
constexpr auto kVictory33 = Portrait(33, Speaks<Cast::kColin>(u"勝てた……！　これで家族に顔向けができます。"));
constexpr auto kVictory34 = Faced(34, Speaks<Cast::kMathias>(u"予測通りの結果です。", u"誤差は、許容範囲内でした。"));
constexpr auto kVictory35 = Portrait(35, Speaks<Cast::kTheo>(u"やったあ！　僕の勝ちだ！"));
constexpr auto kVictory36 = Faced(36, Speaks<Cast::kGuillaume>(u"……終わりだ。"));
constexpr auto kVictory37 = Faced(37, Speaks<Cast::kBastien>(u"勝負ありだ。", u"よし、妹への土産話がひとつ増えたな。"));
constexpr auto kVictory38 = Faced(38, Speaks<Cast::kCedric>(u"ふう……勝負ありじゃ。", u"老いぼれにしては、", u"なかなかの働きでしたかな。"));
constexpr auto kVictory39 = Portrait(39, Speaks<Cast::kOscar>(u"へっ、勝負ありだ！", u"姫様、見てたか？",
    u"うまい酒でも奢ってくれよな！"));
constexpr auto kVictory40 = Faced(40, Speaks<Cast::kMichel>(u"か、勝った……僕が、勝ったんだ！", u"姫様、褒めてくださるかな……？"));
constexpr auto kVictory41 = Fixed(PathByCode<Cast::kMirrorKnight, 1>(), Speaks<Cast::kMirrorKnight>(u"……鏡は、曇らぬ。"));
constexpr auto kVictory42 = Fixed(PathByCode<Cast::kDuskKnight, 1>(), Speaks<Cast::kDuskKnight>(u"……闇に、還れ。"));
constexpr auto kVictory43 = Fixed(PathByCode<Cast::kIronKnight, 1>(), Speaks<Cast::kIronKnight>(u"……終わった。"));
constexpr auto kVictory44 = Fixed(PathByCode<Cast::kCrimsonKnight, 1>(), Speaks<Cast::kCrimsonKnight>(u"へっ、燃え尽きたか！"));
constexpr auto kVictory45 = Fixed(PathByCode<Cast::kOdile, 1>(), Speaks<Cast::kOdile>(u"ふふ、わたくしの勝ちね。",
    u"本物より強い偽物……面白いでしょう？"));

constexpr auto kSupport2 = Fixed(PathByCode<Cast::kGodefroy, 1>(), Speaks<Cast::kGodefroy>(u"ぐぬぬ……約束は約束だ。", u"この宰相、",
    u"今後は貴様らの側につくとしよう。"));
constexpr auto kSupport3 = Fixed(PathByCode<Cast::kRaoul, 1>(), Speaks<Cast::kRaoul>(u"……いいだろう。", u"決闘の結果には従ってやる。",
    u"だが、私を飼い慣らせると思うなよ。"));
constexpr auto kSupport4 = Fixed(PathByCode<Cast::kBalthazar, 1>(), Speaks<Cast::kBalthazar>(u"武人に二言はない。", u"決闘の誓いに従い、",
    u"グランディエは貴殿らを支持しよう。"));
// Unit 5 makes the player read his terms twice.
constexpr Step kSupport5[] = {
    CastFace<Cast::kErnest, 0, 1>(), TextWindow(),
    Speaks<Cast::kErnest>(u"やれやれ、私の負けですね。", u"ですが、約束は守りましょう。", u"ソルヴィエは、そちらを支持いたします。"),
    ShowPage(), ClearLayer(Layer::Face),
};
constexpr auto kSupport6 = Fixed(PathByCode<Cast::kVictor, 1>(), Speaks<Cast::kVictor>(u"やれやれ、大きな損失です。", u"ですが、商人は約束を違えません。",
    u"ポルトランは、そちらを支持しますよ。"));
constexpr auto kSupport7 = Fixed(PathByCode<Cast::kGaston, 1>(), Speaks<Cast::kGaston>(u"がっはっは！　負けた負けた！",
    u"気持ちのいい勝負だったぜ！", u"バルバロワは今日からお前らの味方だ！"));
constexpr auto kSupport8 = Fixed(PathByCode<Cast::kArnaud, 1>(), Speaks<Cast::kArnaud>(u"う、うう……負けちゃった……",
    u"で、でも、約束は守ります……！", u"ヴァルモールは、そちらを支持します……"));
constexpr auto kSupport9 = Fixed(PathByCode<Cast::kRene, 1>(), Speaks<Cast::kRene>(u"これも、神のお導きでしょう。",
    u"約束どおり、シルヴェーヌは", u"あなた方を支持いたします。"));
constexpr auto kSupport10 = Fixed(PathByCode<Cast::kMarguerite, 1>(), Speaks<Cast::kMarguerite>(u"……負けましたのね。",
    u"亡き夫の名にかけて、約束は違えません。", u"ロシュフォールは、あなた方を支持いたしますわ。"));
constexpr auto kSupport11 = Fixed(PathByCode<Cast::kFernand, 1>(), Speaks<Cast::kFernand>(u"ふん、今回はわしの負けじゃ。",
    u"約束は守ってやるわい。", u"メルヴィルは、そっちにつく。"));
constexpr auto kSupport12 = Fixed(PathByCode<Cast::kPierre, 1>(), Speaks<Cast::kPierre>(u"……ちぇっ、負けちゃった。",
    u"約束は約束だもん、守るよ。", u"フランベルジュは、そっちの味方をしてあげる。"));
constexpr auto kSupport13 = Fixed(PathByCode<Cast::kCelestin, 1>(), Speaks<Cast::kCelestin>(kPlaceholder));
// clang-format on

int Page3(CGTavScr& s, const char16_t* name, const char16_t* a, const char16_t* b, const char16_t* c)
{
    return Battle::PlayPage(s, name, nullptr, Battle::L(a, b, c));
}

// The princess's own seat lost: outside a game the regent states the
// outcome; in a game the maid and the regent take their leave, the
// narration ends the trial, and the game is over.
int LoseTheSeat(CGTavScr& s)
{
    IGTavDrama* drama = s.Drama;
    if (!s.Data->IsInGame())
    {
        drama->SetSprite(kLayerFace, RowPath<Cast::kRegent, 0, 0, 1>());
        drama->SetSprite(kLayerTextWindow, kTextWindowPath);
        if (!Page3(s, Cast::kRegent.plate, u"決闘の結果は覆らぬ。", u"王都セレストは、勝者の側に",
                u"その支持を移すことになる。"))
            return 0;
        drama->SetSprite(kLayerFace, nullptr);
        return 1;
    }
    drama->SetMusic(0, kMus<"04">);
    drama->SetSprite(kLayerBackdrop, kBac<"ha080000">);
    drama->SetSprite(kLayerFigure1, PathByCode<Cast::kMaid, 441>());
    drama->SetSprite(kLayerFigure2, PathByCode<Cast::kRegent, 20>());
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    if (!Page3(s, Cast::kMaid.plate, u"そんな……姫様の代わりに戦ったのに……", u"わたくし、負けてしまいました……",
            u"申し訳ありません、摂政様……！"))
        return 0;
    drama->SetSprite(kLayerFigure1, PathByCode<Cast::kMaid, 40>());
    drama->SetSprite(kLayerFigure2, PathByCode<Cast::kRegent, 421>());
    if (!Page3(s, Cast::kRegent.plate, u"……顔を上げよ。", u"そなたはよく戦った。", u"だが、決闘の誓いは絶対だ。"))
        return 0;
    if (!Page3(s, Cast::kRegent.plate, u"王都セレストは、", u"勝者の側にその支持を移さねばならぬ。",
            u"……姫の試練は、ここで終わりだ。"))
        return 0;
    drama->SetSprite(kLayerFace, nullptr);
    drama->ClearScreen();
    EndScene(s);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    drama->SetSprite(kLayerFace, kNarrationFace);
    if (!Battle::PlayPage(s, Cast::kNarration.plate, nullptr,
            Battle::L(u"王都を失った王女に、", u"もはや王位を継ぐ資格は残されていなかった。")))
        return 0;
    if (!Battle::PlayPage(s, Cast::kNarration.plate, nullptr,
            Battle::L(u"リュシエンヌは静かに城を去り、", u"その行方を知る者はいない。")))
        return 0;
    if (!Page3(s, Cast::kNarration.plate, u"こうして、", u"王女リュシエンヌの試練は", u"幕を閉じたのである。"))
        return 0;
    FadeOutScene(s);
    drama->ClearScreen();
    drama->SetSprite(kLayerBackdrop, kBac<"ib040000">);
    drama->SetTransition(30, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    if (!CanContinue(s))
        return 0;
    WriteVar(drama, VarGameOver, 1);
    return 1;
}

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

std::span<const SceneDef> VictoryLines()
{
    return kVictoryScenes;
}

} // namespace GTav
