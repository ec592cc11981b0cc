// Aid requests: AidRequest (the requesting lord, phase 0), AidRefuse and
// AidAccept (the asked lord, phases 3 and 4) with their narration opener,
// and the closing narrations NarrateAidSent and NarrateAidRefused that the
// aid question plays after the player's answer. No scene here changes the
// game: the money moves in the engine.
#include "scenario/calls/AidScenes.h"

#include "cast/Cast.h"
#include "scenario/calls/CallLines.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"

namespace GTav
{

namespace
{

using namespace Kit;
using CallLines::kPlaceholder;
using CallLines::kTalkMusic;

// Played only by NarrateAidSent, just before its narration page; NarrateAidRefused plays no sound.
constexpr const char16_t* kCoinSound = kSnd<"002">;

// Plays one narration page of line1 and line2 with an empty third line, then a transition of
// duration 0 and a click wait of kPageWait. It returns CanContinue, and each caller returns 0 at
// once when that is zero.
int ShowNarration(SceneScript& s, const char16_t* line1, const char16_t* line2)
{
    // This is the call form taking the script and a cast member, not the Speaks<...> step form
    // used in the tables below.
    Speaks(s, Cast::kNarration, line1, line2, u"");
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->WaitClick(kPageWait);
    return CanContinue(s);
}

// The opener of the asked lord's answer: who asked whom for money.
int NarrateAidRequest(SceneScript& s)
{
    // Reached through Call(kNarrateAidRequest) at the head of the answer tables that include it.
    // It clears the screen and sets music and backdrop itself, so those tables start from a fresh
    // stage whatever played before.
    SceneStage* drama = s.Drama;
    drama->ClearScreen();
    drama->SetMusic(0, kTalkMusic);
    // kMessageBackdrop is also the backdrop both closing narrations set, so the opener and the
    // closers share one background.
    drama->SetSprite(kLayerBackdrop, kMessageBackdrop);
    drama->SetTransition(10, nullptr, 0.0f);
    // WaitFrames(10) after SetTransition(10) lets the transition play before CanContinue is
    // checked. A stop request there returns 0 before any text appears.
    drama->WaitFrames(10);
    if (!CanContinue(s))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    ScriptText names;
    // Target fills the first %s and Subject the second. In the line the Target asks the Subject
    // for money, so Target is the requesting lord and Subject the asked one, whose home
    // HomeBackdrop(kSubject) shows next. Swapping the arguments reverses who asked whom.
    FormatScriptText(names, u"%sは%sに、", UnitName(s, s.Target), UnitName(s, s.Subject));
    return ShowNarration(s, names, u"資金の援助を願い出た。");
}

// After the player agreed: the gold leaves for the requester's lord.
int NarrateAidSent(SceneScript& s)
{
    // Unlike the opener, this does not clear the screen or change music; it only resets backdrop
    // and text window on the existing stage. It plays kCoinSound and names the requester from
    // s.Target. EndScene is called only when the page could continue, and its return value becomes
    // the scene's.
    SceneStage* drama = s.Drama;
    drama->SetSprite(kLayerBackdrop, kMessageBackdrop);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    drama->SetTransition(0, nullptr, 0.0f);
    drama->SetSound(kCoinSound);
    ScriptText line;
    FormatScriptText(line, u"%sの願いに応え、", UnitName(s, s.Target));
    if (!ShowNarration(s, line, u"金貨を積んだ馬車が城門を出ていった。"))
        return 0;
    return EndScene(s);
}

// After the player declined.
int NarrateAidRefused(SceneScript& s)
{
    // Same shape as NarrateAidSent without the sound. The whole sentence fits on line1, so line2
    // is empty.
    SceneStage* drama = s.Drama;
    drama->SetSprite(kLayerBackdrop, kMessageBackdrop);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    drama->SetTransition(0, nullptr, 0.0f);
    ScriptText line;
    FormatScriptText(line, u"%sの援助の願いは、聞き入れられなかった。", UnitName(s, s.Target));
    if (!ShowNarration(s, line, u""))
        return 0;
    return EndScene(s);
}

// Defined before the tables because Call needs a constant SceneDef. It is not listed in
// kAidScenes, so within this file it is reached only through those Call steps.
constexpr SceneDef kNarrateAidRequest = SceneFunction(u"NarrateAidRequest", &NarrateAidRequest);

// clang-format off

// AidRequest: backdrop, text window and figure come up with the page.
constexpr Step kRequest1[] = {
    Backdrop(kBac<"ha020000">), Wait(30, 30),
    TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"近隣の領主へ、資金の援助を願い出ております。",
        u"色よい返事があればよいのですが。"),
};
// Members 2 to 12 skip the 30,30 wait that kRequest1 has and do not clear the face layer. Only the
// backdrop code, the figure and the lines vary between them.
constexpr Step kRequest2[] = {
    Backdrop(kBac<"ha100000">), TextWindow(), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(u"宰相として頼むのは業腹だが……",
        u"国庫が心許ない。いくらか用立ててはくれぬか。",
        u"無論、この恩は忘れぬ。"),
};
constexpr Step kRequest3[] = {
    Backdrop(kBac<"ha351100">), TextWindow(), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"金を出せ。",
        u"断る自由はある。だが、その後のことは覚えておけ。",
        u"……私は一度受けた仕打ちを忘れん。"),
};
constexpr Step kRequest4[] = {
    Backdrop(kBac<"ha100000">), TextWindow(), FigureByCode<Cast::kBalthazar, 31>(Layer::Figure1),
    Speaks<Cast::kBalthazar>(u"恥を忍んで頼みたい。",
        u"兵を養う金が、底を突きかけておるのじゃ。",
        u"どうか、いくらか援助してはもらえんかのう。"),
};
constexpr Step kRequest5[] = {
    Backdrop(kBac<"ha100000">), TextWindow(), FigureByCode<Cast::kErnest, 31>(Layer::Figure1),
    Speaks<Cast::kErnest>(u"書庫の修繕がかさみましてね。",
        u"恥ずかしながら、少しお力をお借りできませんか。"),
};
constexpr Step kRequest6[] = {
    Backdrop(kBac<"ha101000">), TextWindow(), FigureByCode<Cast::kVictor, 31>(Layer::Figure1),
    Speaks<Cast::kVictor>(u"港の荷が滞りましてな、手元が少々心細い。",
        u"一時的な融通をお願いできませんか。",
        u"利子をつけて、必ずお返ししますよ。"),
};
constexpr Step kRequest7[] = {
    Backdrop(kBac<"ha100000">), TextWindow(), FigureByCode<Cast::kGaston, 31>(Layer::Figure1),
    Speaks<Cast::kGaston>(u"おう、ちょいと金を貸してくれや！",
        u"宴を続けてたら蔵が空っぽになっちまってな！",
        u"がっはっは、恩に着るぜ！"),
};
constexpr Step kRequest8[] = {
    Backdrop(kBac<"ha100000">), TextWindow(), FigureByCode<Cast::kArnaud, 31>(Layer::Figure1),
    Speaks<Cast::kArnaud>(u"も、申し訳ありません……。",
        u"領地の金庫がもう空っぽで……",
        u"ど、どうかお助けいただけないでしょうか……！"),
};
constexpr Step kRequest9[] = {
    Backdrop(kBac<"ha100000">), TextWindow(), FigureByCode<Cast::kRene, 31>(Layer::Figure1),
    Speaks<Cast::kRene>(u"不躾なお願いで恐縮ですが、",
        u"私の領の財政を支えるため、ご援助をいただけませんか。",
        u"ご恩は必ずお返しいたします。"),
};
constexpr Step kRequest10[] = {
    Backdrop(kBac<"ha100000">), TextWindow(), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1),
    Speaks<Cast::kMarguerite>(u"民が飢えておりますの。",
        u"領主の面子など、この際どうでもよろしいわ。",
        u"資金の援助をお願いいたします。"),
};
constexpr Step kRequest11[] = {
    Backdrop(kBac<"ha100000">), TextWindow(), FigureByCode<Cast::kFernand, 31>(Layer::Figure1),
    Speaks<Cast::kFernand>(u"ふん、発明の材料がちと足りなくなってな。",
        u"ここで援助してくれれば、",
        u"後で、便利なからくりのひとつも作ってやるわい。"),
};
constexpr Step kRequest12[] = {
    Backdrop(kBac<"ha100000">), TextWindow(), FigureByCode<Cast::kPierre, 31>(Layer::Figure1),
    Speaks<Cast::kPierre>(u"ねえ、じいやがお金が足りないって言うんだ。",
        u"足りない分、ちょうだい。",
        u"ちゃんと返すって、じいやが言ってたよ。"),
};
// Member 13 shows narration over a face instead of a figure and waits like member 1. It is the
// only request table that ends with ClearLayer.
constexpr Step kRequest13[] = {
    Backdrop(kBac<"ha130000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"――聖都アルバより、援助を求める書状が届いた。"),
    ClearLayer(Layer::Face),
};

// AidRefuse and AidAccept: the opener, the asked lord's home and figure, a
// 10-frame transition, the text window and one page. Member 1: the opener,
// the home, the princess's face and her line.
constexpr Step kRefuse1[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kPrincess>(u"ごめんなさい。今はお力になれそうにありません。"),
};
// Accept member 1 differs from refuse member 1 only in the princess's line.
constexpr Step kAccept1[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kPrincess>(u"お困りなのですね。わかりました、お送りします。"),
};
// Members 2 to 12 of both answers share one layout: opener, the asked lord's home from kSubject,
// his figure on Figure1, Wait(10, 10), text window, then one page.
constexpr Step kRefuse2[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kGodefroy>(u"援助だと？　笑わせるでない。",
        u"己の領地も治められぬ者に、",
        u"この宰相が金を恵む道理はないわ。"),
};
constexpr Step kAccept2[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kGodefroy>(u"よかろう、いくらか回してやろう。",
        u"ただし、この借りは高くつくと心得よ。"),
};
constexpr Step kRefuse3[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kRaoul>(u"私に泣きつくとは、落ちたものだな。",
        u"くれてやる金など一枚もない。"),
};
// Refuse and accept for the same lord can use different figure codes, as here and for members 4,
// 9, 11 and 12. The code is passed to FigureByCode unchanged.
constexpr Step kAccept3[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kRaoul, 631>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kRaoul>(u"……いいだろう、持っていけ。",
        u"これで貴様は私に逆らえなくなったわけだ。"),
};
constexpr Step kRefuse4[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kBalthazar, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kBalthazar>(u"すまんが、こちらも兵糧で手一杯でのう。",
        u"余分な金は無いのじゃ。"),
};
constexpr Step kAccept4[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kBalthazar, 131>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kBalthazar>(u"困った時はお互い様じゃ！",
        u"すぐに用意させよう。"),
};
constexpr Step kRefuse5[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kErnest, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kErnest>(u"お力になりたいのですが、",
        u"今の私には、それだけの蓄えがないのです。"),
};
constexpr Step kAccept5[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kErnest, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kErnest>(u"わかりました。",
        u"困っている方を知りながら、黙ってはいられませんからね。"),
};
constexpr Step kRefuse6[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kVictor, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kVictor>(u"申し訳ないが、お断りしますよ。",
        u"返済の見込みが立たぬ融資は、",
        u"商人として引き受けられませんな。"),
};
constexpr Step kAccept6[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kVictor, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kVictor>(u"よろしいでしょう。",
        u"困ったときに助けた相手は、よい客になる。",
        u"見返りは、いずれいただきますよ。"),
};
constexpr Step kRefuse7[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kGaston, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kGaston>(u"悪いな！　金は全部酒に化けちまった！",
        u"がっはっは、また今度にしてくれや！"),
};
constexpr Step kAccept7[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kGaston, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kGaston>(u"おう、困ってんなら持ってけ！",
        u"細けえことは気にすんな！"),
};
constexpr Step kRefuse8[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kArnaud, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kArnaud>(u"す、すみません……！",
        u"僕の領地にも、お送りできるほどの蓄えがなくて……",
        u"本当に、申し訳ありません……。"),
};
constexpr Step kAccept8[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kArnaud, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kArnaud>(u"わ、わかりました！",
        u"少ないかもしれませんが……",
        u"お役に立ててください！"),
};
constexpr Step kRefuse9[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kRene, 431>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kRene>(u"お力になりたいのは山々ですが、",
        u"今の私の領には、その余力がございません。",
        u"どうかご容赦くださいませ。"),
};
constexpr Step kAccept9[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kRene, 131>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kRene>(u"承知いたしました。",
        u"お困りの方を見捨てるわけにはまいりません。",
        u"すぐに手配いたしましょう。"),
};
constexpr Step kRefuse10[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kMarguerite>(u"お断りいたします。",
        u"民の汗を、よその領に注ぐわけにはまいりませんわ。"),
};
constexpr Step kAccept10[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kMarguerite>(u"よろしいですわ。",
        u"民が苦しむ姿は、どこの領であれ見過ごせませんもの。"),
};
constexpr Step kRefuse11[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kFernand, 231>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kFernand>(u"援助じゃと？",
        u"わしの金は、わしの発明のためにあるんじゃ。",
        u"とっとと帰れ。"),
};
constexpr Step kAccept11[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kFernand, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kFernand>(u"ふん、仕方ないのう。貸してやるわい。",
        u"年寄りの気まぐれじゃ、ありがたく思え。",
        u"……返すのを忘れるでないぞ。"),
};
constexpr Step kRefuse12[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kPierre, 131>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kPierre>(u"やだよ、ぼくのお金だもん。",
        u"じいやも、あげちゃだめって言ってたし。"),
};
constexpr Step kAccept12[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kPierre, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kPierre>(u"しょうがないなあ。",
        u"じいやに言って、送ってあげる。",
        u"無駄遣いしちゃだめだよ。"),
};
constexpr Step kRefuse13[] = {
    Speaks<Cast::kCelestin>(kPlaceholder),
};
// Accept member 13 uses the same layout as members 2 to 12.
constexpr Step kAccept13[] = {
    Call(kNarrateAidRequest), HomeBackdrop(kSubject), FigureByCode<Cast::kCelestin, 31>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kCelestin>(u"困窮する者に手を差し伸べるのは、",
        u"神に仕える者の務めです。",
        u"協会の蓄えから、お送りしましょう。"),
};

// Registers thirteen members under each of AidRequest, AidRefuse and AidAccept, plus the two
// closing narrations by name alone. Each entry pairs a table with a name and member number, so a
// table must sit under the number of the lord it shows.
constexpr SceneDef kAidScenes[] = {
    Member<kRequest1>(u"AidRequest", 1),
    Member<kRequest2>(u"AidRequest", 2),
    Member<kRequest3>(u"AidRequest", 3),
    Member<kRequest4>(u"AidRequest", 4),
    Member<kRequest5>(u"AidRequest", 5),
    Member<kRequest6>(u"AidRequest", 6),
    Member<kRequest7>(u"AidRequest", 7),
    Member<kRequest8>(u"AidRequest", 8),
    Member<kRequest9>(u"AidRequest", 9),
    Member<kRequest10>(u"AidRequest", 10),
    Member<kRequest11>(u"AidRequest", 11),
    Member<kRequest12>(u"AidRequest", 12),
    Member<kRequest13>(u"AidRequest", 13),

    Member<kRefuse1>(u"AidRefuse", 1),
    Member<kRefuse2>(u"AidRefuse", 2),
    Member<kRefuse3>(u"AidRefuse", 3),
    Member<kRefuse4>(u"AidRefuse", 4),
    Member<kRefuse5>(u"AidRefuse", 5),
    Member<kRefuse6>(u"AidRefuse", 6),
    Member<kRefuse7>(u"AidRefuse", 7),
    Member<kRefuse8>(u"AidRefuse", 8),
    Member<kRefuse9>(u"AidRefuse", 9),
    Member<kRefuse10>(u"AidRefuse", 10),
    Member<kRefuse11>(u"AidRefuse", 11),
    Member<kRefuse12>(u"AidRefuse", 12),
    Member<kRefuse13>(u"AidRefuse", 13),

    Member<kAccept1>(u"AidAccept", 1),
    Member<kAccept2>(u"AidAccept", 2),
    Member<kAccept3>(u"AidAccept", 3),
    Member<kAccept4>(u"AidAccept", 4),
    Member<kAccept5>(u"AidAccept", 5),
    Member<kAccept6>(u"AidAccept", 6),
    Member<kAccept7>(u"AidAccept", 7),
    Member<kAccept8>(u"AidAccept", 8),
    Member<kAccept9>(u"AidAccept", 9),
    Member<kAccept10>(u"AidAccept", 10),
    Member<kAccept11>(u"AidAccept", 11),
    Member<kAccept12>(u"AidAccept", 12),
    Member<kAccept13>(u"AidAccept", 13),

    SceneFunction(u"NarrateAidSent", &NarrateAidSent),
    SceneFunction(u"NarrateAidRefused", &NarrateAidRefused),
};

// clang-format on

} // namespace

// Returns a span over the static array; nothing is copied, and it stays valid for the program's
// whole run.
std::span<const SceneDef> AidScenes()
{
    return kAidScenes;
}

} // namespace GTav
