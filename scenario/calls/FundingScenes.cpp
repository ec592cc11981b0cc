// Funding: FundingOffer (the offering lord, phase 0), FundingRefuse and
// FundingAccept (the receiver, phases 3 and 4) with their narration opener.
// No scene here changes the game: the money moves in the engine.
#include "scenario/calls/FundingScenes.h"

#include "cast/Cast.h"
#include "scenario/calls/CallLines.h"
#include "script/kit/SceneKit.h"
#include "script/kit/SceneScript.h"
#include "script/scene/Pictures.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"

namespace GTav
{

namespace
{

using namespace Kit;
using CallLines::kPlaceholder;

// The opener of the receiver's answer: who offered funds to whom, a fade to
// the plain backdrop, then the receiver's home (shown by the member's own
// transition).
int NarrateFundingOffer(SceneScript& s)
{
    // The message backdrop and text window are set directly on the stage, so the narration page is
    // drawn before any member step has placed the receiver.
    SceneStage* drama = s.Drama;
    drama->SetSprite(kLayerBackdrop, kMessageBackdrop);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    ScriptText names;
    // Target fills the first %s and Subject the second, so the sentence runs from the offering
    // side (Target) to the receiver (Subject). The receiver's home is later drawn from Subject.
    FormatScriptText(names, u"%sから%sへ、", UnitName(s, s.Target), UnitName(s, s.Subject));
    // The formatted names become the first line and the fixed text the second. The empty third
    // line keeps the page at two lines.
    Speaks(s, Cast::kNarration, names, u"資金の提供が申し出された。", u"");
    // A zero-frame transition with no path shows the page at once, and the click wait then holds
    // it before any fade starts.
    drama->SetTransition(0, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    // When CanContinue is false after the click, the opener returns 0 at once and skips both the
    // fade and the home backdrop.
    if (!CanContinue(s))
        return 0;
    // The home backdrop is set only after the fade returns, whatever the fade returned. The fade's
    // result is held here and becomes the opener's result.
    int answer = FadeOutScene(s);
    // Subject's home, the receiver's, is set up here. In members 2 to 12 the figure and a 10-frame
    // wait are then drawn on top of it; member 1 adds only the window with the princess's face.
    SetLordHomeBackdrop(s, s.Subject);
    // Like the early exit above, this keeps the 0-on-stop convention that the CanContinue check
    // uses.
    return answer;
}

// The opener is wrapped as a SceneDef so that every FundingRefuse and FundingAccept member can
// begin with Call(kNarrateFundingOffer). The opener itself is not a member of kFundingScenes.
constexpr SceneDef kNarrateFundingOffer = SceneFunction(u"NarrateFundingOffer", &NarrateFundingOffer);

// One herald page with kPlaceholder's text. A single array can back many members: this one backs
// FundingOffer 13 and 21 to 45, and member 13 of FundingRefuse and of FundingAccept.
constexpr Step kPlaceholderPage[] = { Speaks<Cast::kHerald>(kPlaceholder) };

// clang-format off

// FundingOffer: backdrop, figure, transition, text window, one page.
constexpr auto kOffer1 = Steps(
    HomeBackdrop(kSubject), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kPrincess>(u"わずかですが、どうかお役立てください。")
);
// Members 2 to 12 share one pattern: the Subject's home, the lord's figure on Figure1 chosen by
// the code after the cast name, a 10-frame wait, the plain text window, then the lines. Member 1
// instead shows WindowWithFace and no figure.
constexpr Step kOffer2[] = {
    HomeBackdrop(kSubject), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kGodefroy>(u"そなたの領地、近頃は苦しいと聞き及んでおる。",
        u"この宰相が手を差し伸べてやろうではないか。",
        u"なに、礼など要らぬ。忠誠で返してくれればよい。"),
};
// Raoul's offer uses figure code 631 where most offers use 31. The code selects the picture, so a
// step copied between members must keep its own code.
constexpr Step kOffer3[] = {
    HomeBackdrop(kSubject), FigureByCode<Cast::kRaoul, 631>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kRaoul>(u"金ならくれてやる。",
        u"ただし、受け取った以上は私に背くな。",
        u"その意味がわからぬほど愚かではあるまい。"),
};
constexpr Step kOffer4[] = {
    HomeBackdrop(kSubject), FigureByCode<Cast::kBalthazar, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kBalthazar>(u"戦にも政にも、先立つものは金じゃ。",
        u"わしの領の蓄えから、いくらか回すとしよう。",
        u"遠慮は無用じゃ。武人の情けと思うてくだされ。"),
};
constexpr Step kOffer5[] = {
    HomeBackdrop(kSubject), FigureByCode<Cast::kErnest, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kErnest>(u"そちらの財政が苦しいと、耳にいたしました。",
        u"わずかですが、資金をお送りしましょう。",
        u"書物を買うより、よい使い道だと思いますので。"),
};
constexpr Step kOffer6[] = {
    HomeBackdrop(kSubject), FigureByCode<Cast::kVictor, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kVictor>(u"帳簿を拝見する限り、そちらの財政は綱渡りですな。",
        u"取引相手に潰れられては、こちらも困りますのでね。",
        u"互いに益のある融通だとお考えください。"),
};
// Gaston's offer has two lines and figure code 131; the third line of the speech is simply absent.
constexpr Step kOffer7[] = {
    HomeBackdrop(kSubject), FigureByCode<Cast::kGaston, 131>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kGaston>(u"がっはっは！　金に困ってるんだってなあ！",
        u"ほれ、持ってけ！　俺様からの心付けだ！"),
};
constexpr Step kOffer8[] = {
    HomeBackdrop(kSubject), FigureByCode<Cast::kArnaud, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kArnaud>(u"あ、あの……ご迷惑でなければ、",
        u"その、資金を少しお送りしたいのですが……。",
        u"お、お役に立てれば嬉しいです。"),
};
constexpr Step kOffer9[] = {
    HomeBackdrop(kSubject), FigureByCode<Cast::kRene, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kRene>(u"困った時はお互い様と申します。",
        u"ささやかながら、資金をお届けいたしましょう。",
        u"どうぞ、お気になさらずお納めください。"),
};
constexpr Step kOffer10[] = {
    HomeBackdrop(kSubject), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kMarguerite>(u"領地の窮状、捨て置くわけにはまいりません。",
        u"ロシュフォールから資金を送らせましょう。",
        u"民のために、正しくお使いなさいね。"),
};
constexpr Step kOffer11[] = {
    HomeBackdrop(kSubject), FigureByCode<Cast::kFernand, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kFernand>(u"ふん、見ておれんわい。",
        u"資金を貸してやろう。",
        u"見返りは……いずれ、たっぷりとな。"),
};
constexpr Step kOffer12[] = {
    HomeBackdrop(kSubject), FigureByCode<Cast::kPierre, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kPierre>(u"姫様、お金がなくて困ってるんでしょ？",
        u"じいやがね、助けてあげなさいって。",
        u"だから、お金を送ってあげる。ちゃんと使ってよね。"),
};

// FundingRefuse and FundingAccept: the opener, the receiver's figure, a
// 10-frame transition, the text window and the receiver's pages. Member 1:
// the opener, the princess's face and her line.
constexpr auto kRefuse1 = Steps(
    Call(kNarrateFundingOffer), WindowWithFace(),
    Speaks<Cast::kPrincess>(u"お気持ちだけいただきます。施しを受けるわけにはまいりません。")
);
constexpr auto kAccept1 = Steps(
    Call(kNarrateFundingOffer), WindowWithFace(),
    Speaks<Cast::kPrincess>(u"ありがとうございます。大切に使わせていただきますね。")
);

// From member 2 on, each reply calls the opener first, so the narration, the fade and the
// receiver's home all come before the figure. A lord's refusal and acceptance may use different
// figure codes, for Godefroy 31 here and 131 when accepting.
constexpr Step kRefuse2[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kGodefroy>(u"このゴドフロワに金を恵もうと申すか。",
        u"宰相の懐を案じるなど、百年早いわ。",
        u"その金は持ち帰るがよい。"),
};
constexpr Step kAccept2[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kGodefroy, 131>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kGodefroy>(u"ほう、なかなか殊勝な心がけではないか。",
        u"よかろう、ありがたく受け取っておこう。",
        u"この恩、覚えておいてやる。"),
};
// Raoul refuses with code 731 and accepts with 631.
constexpr Step kRefuse3[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kRaoul, 731>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kRaoul>(u"私に金を差し出すだと？",
        u"施しで飼い慣らせるとでも思ったか。",
        u"失せろ。二度と同じ真似はするな。"),
};
// Five lines are split over two Speaks calls, because the calls in this file carry at most three
// lines each. The second call gives a second speech after the first.
constexpr Step kAccept3[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kRaoul, 631>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kRaoul>(u"ふん、貢ぎ物というわけか。",
        u"まあいい、受け取ってやる。"),
    Speaks<Cast::kRaoul>(u"だが勘違いするな。",
        u"これで貸し借りができたわけではない。",
        u"私は誰にも縛られん。"),
};
// The second and third strings form one sentence broken across the line boundary, so they must
// stay in order in the same call.
constexpr Step kRefuse4[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kBalthazar, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kBalthazar>(u"お心遣いはかたじけない。",
        u"だが、このバルタザール、人の情けで食いつなぐほど",
        u"落ちぶれてはおりませんぞ。"),
};
constexpr Step kAccept4[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kBalthazar, 131>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kBalthazar>(u"これはありがたい！",
        u"この恩は、戦場の働きで必ず返しますぞ！"),
};
constexpr Step kRefuse5[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kErnest, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kErnest>(u"ありがたいお話ですが、",
        u"返せる当てのない借りは、作らぬと決めております。",
        u"今回は辞退させていただきます。"),
};
constexpr Step kAccept5[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kErnest, 131>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kErnest>(u"お心遣い、身に染みます。",
        u"謹んでお受けいたしましょう。",
        u"このご恩は、決して忘れませんよ。"),
};
constexpr Step kRefuse6[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kVictor, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kVictor>(u"ありがたいお話ですが、",
        u"借りを作れば、いずれ高くつくものです。",
        u"今回は辞退させていただきましょう。"),
};
// Victor keeps code 31 for both his refusal and his acceptance, unlike most lords.
constexpr Step kAccept6[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kVictor, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kVictor>(u"これはこれは。",
        u"計算の合うお申し出、ありがたく頂戴します。",
        u"収支は、きちんと帳簿に記しておきますよ。"),
};
constexpr Step kRefuse7[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kGaston, 231>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kGaston>(u"ああん？　金だあ？",
        u"俺様を貧乏人扱いするんじゃねえ！",
        u"そんなもん、とっとと持って帰りやがれ！"),
};
constexpr Step kAccept7[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kGaston, 131>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kGaston>(u"がっはっは！　気前がいいじゃねえか！",
        u"ありがたくいただくぜ！",
        u"今夜は宴だ、酒を持ってこい！"),
};
// Arnaud refuses with code 431 and accepts with 131.
constexpr Step kRefuse8[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kArnaud, 431>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kArnaud>(u"そ、そんな大金、とても受け取れません！",
        u"あとで何を言われるか……いえ、その、",
        u"お気持ちだけで、もう十分ですので……！"),
};
constexpr Step kAccept8[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kArnaud, 131>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kArnaud>(u"ほ、本当にいただいてよろしいんですか？",
        u"あ、ありがとうございます……！",
        u"このご恩は一生忘れません！"),
};
constexpr Step kRefuse9[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kRene, 431>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kRene>(u"ご厚意は身に余る光栄ですが、",
        u"今はまだ、自らの力で立つべき時と存じます。",
        u"どうか、お納めくださいませ。"),
};
constexpr Step kAccept9[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kRene, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kRene>(u"ありがたく頂戴いたします。",
        u"このご厚意に恥じぬよう、領地を立て直してみせましょう。"),
};
// Marguerite refuses with code 431 and accepts with 31, the reverse of the lords who change
// picture only on acceptance.
constexpr Step kRefuse10[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kMarguerite, 431>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kMarguerite>(u"施しは受けませんわ。",
        u"この地の苦境は、わたくしたちの手で乗り越えます。",
        u"それが領主の務めというものですもの。"),
};
constexpr Step kAccept10[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kMarguerite>(u"……恩に着ますわ。",
        u"民に代わって、お礼を申し上げます。"),
};
constexpr Step kRefuse11[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kFernand, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kFernand>(u"タダより高いものはない、と言うじゃろう。",
        u"その金にどんな糸が付いておるか、わかったものではないわ。",
        u"いらん、いらん。持って帰れ。"),
};
constexpr Step kAccept11[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kFernand, 131>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kFernand>(u"ほう、思わぬ臨時収入じゃな。",
        u"ありがたく使わせてもらうわい。",
        u"……もちろん、発明の足しにな。"),
};
constexpr Step kRefuse12[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kPierre, 231>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kPierre>(u"いらない、いらない！",
        u"知らない人のお金はもらっちゃだめなんだ。",
        u"持って帰ってよ。"),
};
constexpr Step kAccept12[] = {
    Call(kNarrateFundingOffer), FigureByCode<Cast::kPierre, 31>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kPierre>(u"わあ、くれるの？",
        u"ありがと！",
        u"じいやに渡しておくね。"),
};

// Each Member pairs a step array with a scene name and a member number, and several members may
// share one array. FundingOffer has members 1 to 13 and 21 to 45, while FundingRefuse and
// FundingAccept have only 1 to 13. Only Offer members 1 to 12 and the replies 1 to 12 carry their
// own lines.
constexpr SceneDef kFundingScenes[] = {
    Member<kOffer1>(u"FundingOffer", 1),
    Member<kOffer2>(u"FundingOffer", 2),
    Member<kOffer3>(u"FundingOffer", 3),
    Member<kOffer4>(u"FundingOffer", 4),
    Member<kOffer5>(u"FundingOffer", 5),
    Member<kOffer6>(u"FundingOffer", 6),
    Member<kOffer7>(u"FundingOffer", 7),
    Member<kOffer8>(u"FundingOffer", 8),
    Member<kOffer9>(u"FundingOffer", 9),
    Member<kOffer10>(u"FundingOffer", 10),
    Member<kOffer11>(u"FundingOffer", 11),
    Member<kOffer12>(u"FundingOffer", 12),
    Member<kPlaceholderPage>(u"FundingOffer", 13),
    Member<kPlaceholderPage>(u"FundingOffer", 21),
    Member<kPlaceholderPage>(u"FundingOffer", 22),
    Member<kPlaceholderPage>(u"FundingOffer", 23),
    Member<kPlaceholderPage>(u"FundingOffer", 24),
    Member<kPlaceholderPage>(u"FundingOffer", 25),
    Member<kPlaceholderPage>(u"FundingOffer", 26),
    Member<kPlaceholderPage>(u"FundingOffer", 27),
    Member<kPlaceholderPage>(u"FundingOffer", 28),
    Member<kPlaceholderPage>(u"FundingOffer", 29),
    Member<kPlaceholderPage>(u"FundingOffer", 30),
    Member<kPlaceholderPage>(u"FundingOffer", 31),
    Member<kPlaceholderPage>(u"FundingOffer", 32),
    Member<kPlaceholderPage>(u"FundingOffer", 33),
    Member<kPlaceholderPage>(u"FundingOffer", 34),
    Member<kPlaceholderPage>(u"FundingOffer", 35),
    Member<kPlaceholderPage>(u"FundingOffer", 36),
    Member<kPlaceholderPage>(u"FundingOffer", 37),
    Member<kPlaceholderPage>(u"FundingOffer", 38),
    Member<kPlaceholderPage>(u"FundingOffer", 39),
    Member<kPlaceholderPage>(u"FundingOffer", 40),
    Member<kPlaceholderPage>(u"FundingOffer", 41),
    Member<kPlaceholderPage>(u"FundingOffer", 42),
    Member<kPlaceholderPage>(u"FundingOffer", 43),
    Member<kPlaceholderPage>(u"FundingOffer", 44),
    Member<kPlaceholderPage>(u"FundingOffer", 45),

    Member<kRefuse1>(u"FundingRefuse", 1),
    Member<kRefuse2>(u"FundingRefuse", 2),
    Member<kRefuse3>(u"FundingRefuse", 3),
    Member<kRefuse4>(u"FundingRefuse", 4),
    Member<kRefuse5>(u"FundingRefuse", 5),
    Member<kRefuse6>(u"FundingRefuse", 6),
    Member<kRefuse7>(u"FundingRefuse", 7),
    Member<kRefuse8>(u"FundingRefuse", 8),
    Member<kRefuse9>(u"FundingRefuse", 9),
    Member<kRefuse10>(u"FundingRefuse", 10),
    Member<kRefuse11>(u"FundingRefuse", 11),
    Member<kRefuse12>(u"FundingRefuse", 12),
    Member<kPlaceholderPage>(u"FundingRefuse", 13),

    Member<kAccept1>(u"FundingAccept", 1),
    Member<kAccept2>(u"FundingAccept", 2),
    Member<kAccept3>(u"FundingAccept", 3),
    Member<kAccept4>(u"FundingAccept", 4),
    Member<kAccept5>(u"FundingAccept", 5),
    Member<kAccept6>(u"FundingAccept", 6),
    Member<kAccept7>(u"FundingAccept", 7),
    Member<kAccept8>(u"FundingAccept", 8),
    Member<kAccept9>(u"FundingAccept", 9),
    Member<kAccept10>(u"FundingAccept", 10),
    Member<kAccept11>(u"FundingAccept", 11),
    Member<kAccept12>(u"FundingAccept", 12),
    Member<kPlaceholderPage>(u"FundingAccept", 13),
};

// clang-format on

} // namespace

// Returns a span over the namespace-scope table. The array has static storage duration, so the
// span stays valid for the whole run.
std::span<const SceneDef> FundingScenes()
{
    return kFundingScenes;
}

} // namespace GTav
