// Lord 6's pair event with knight 37 and his ending: the lead-in before
// the oath ceremony, ending A after a won vote (with the coronation
// epilogue) and ending B after a lost one. None of them changes a game
// value; only the pair event marks its flag seen.
#include "cast/Cast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
// Scr22xxPairWith37: knight 37 shows lord 6 a picture of his sister.
constexpr auto kPairWith37 = Steps(
    SceneOpening(SeenScr22xxPairWith37), Music(0, kMus<"03">), Backdrop(kBac<"ha030000">),
    FigureByCode<Cast::kBastien, 30>(Layer::Figure1), FigureByCode<Cast::kVictor, 30>(Layer::Figure2), Wait(20, 20),
    TextWindow(),
    SpeaksByCode<Cast::kBastien, 31>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"やあ、あなたがこの町の領主殿ですね！"),
    Speaks<Cast::kBastien>(u"俺はバスチアン。姫様の兄貴分です！"),
    FigureByCode<Cast::kBastien, 30>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"……姫様の、兄貴分？"),
    SpeaksByCode<Cast::kBastien, 31>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"ええ、自称ですけど！"),
    Speaks<Cast::kBastien>(u"姫様のことは、妹みたいに思ってるんです。"),
    FigureByCode<Cast::kBastien, 30>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"それはまた、大胆な自称ですな。"),
    SpeaksByCode<Cast::kBastien, 31>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"あ、本当の妹もいるんですよ。"),
    Speaks<Cast::kBastien>(u"ほら、これが妹の絵姿です。"),
    Speaks<Cast::kBastien>(u"可愛いでしょう？"),
    FigureByCode<Cast::kBastien, 30>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"どれ……。"),
    Speaks<Cast::kVictor>(u"……これは。"),
    SpeaksByCode<Cast::kBastien, 31>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"どうかしました？"),
    FigureByCode<Cast::kBastien, 30>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"いえ……昔、知っていた人に", u"よく似ているものですから。"),
    SpeaksByCode<Cast::kBastien, 31>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"へえ、どんな人だったんです？"),
    FigureByCode<Cast::kBastien, 30>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"……それが、思い出せないのです。"),
    Speaks<Cast::kVictor>(u"顔だけが、妙に懐かしい。"),
    SpeaksByCode<Cast::kBastien, 31>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"不思議ですねえ。"),
    Speaks<Cast::kBastien>(u"妹は田舎で花を育ててます。"),
    Speaks<Cast::kBastien>(u"気が強くて、俺はいつも叱られてばかりで。"),
    FigureByCode<Cast::kBastien, 30>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"気が強い、ですか。"),
    SpeaksByCode<Cast::kBastien, 31>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"ええ、そりゃもう。"),
    Speaks<Cast::kBastien>(u"でも、根は優しい子なんです。"),
    Speaks<Cast::kBastien>(u"俺が騎士になるって言ったときも、", u"泣きながら送り出してくれて。"),
    FigureByCode<Cast::kBastien, 30>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"……よい妹御をお持ちだ。"),
    SpeaksByCode<Cast::kBastien, 31>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"へへ、自慢の妹です。"),
    Speaks<Cast::kBastien>(u"あ、すみません。俺ばっかり喋っちゃって。"),
    Speaks<Cast::kBastien>(u"姫様の使いで、ご挨拶に来ただけなのに。"),
    FigureByCode<Cast::kBastien, 30>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"かまいませんよ。"),
    Speaks<Cast::kVictor>(u"よろしければ、今夜は夕食をご一緒にいかがです。"),
    SpeaksByCode<Cast::kBastien, 31>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"えっ、いいんですか！？"),
    Speaks<Cast::kBastien>(u"ご馳走になります！"),
    Speaks<Cast::kBastien>(u"妹の話なら、まだまだありますよ！"),
    Speaks<Cast::kBastien>(u"夜通しでも話せます！"),
    EndScene()
);

// Scr22xxEndingLeadIn: he will not pledge out of gratitude.
constexpr auto kEndingLeadIn = Steps(
    ClearScreen(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha151000">),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kVictor, 3>(Layer::Figure1, u"お呼びと伺い、まいりました。殿下。"),
    Speaks<Cast::kVictor>(u"剣誓の儀の前に、はっきり申し上げておきましょう。"),
    Speaks<Cast::kVictor>(u"殿下には、恩がございます。", u"失われた記憶を取り戻していただいた。"),
    Speaks<Cast::kVictor>(u"ですが、恩義で忠誠を誓うつもりはありません。"),
    Speaks<Cast::kVictor>(u"私が王に求めるのは、ただひとつ。"),
    Speaks<Cast::kVictor>(u"この国と、私の町の繁栄です。"),
    Speaks<Cast::kVictor>(u"それを約束できる方にこそ、私は票を投じましょう。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"ha081000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"……相変わらず、食えぬお方ですな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"ヴィクトル様、本当に姫様に", u"票を入れてくださるんでしょうか。"),
    Speaks<Cast::kMaid>(u"あんなにお世話したのに……。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"損得で動く方です。", u"姫様が得だと思わせられるかどうか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"なんだか、心配になってきました。"),
    EndScene()
);

// Scr22xxEndingA: he congratulates the new queen and promises to talk of
// love again after five years of duty.
constexpr auto kEndingAPages = Steps(
    ClearScreen(), Transition(0), Music(0, kMus<"02">), Backdrop(kBac<"ha000000">),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kVictor, 3>(Layer::Figure1, u"陛下、ご即位おめでとうございます。"),
    Speaks<Cast::kVictor>(u"陛下の治世が、この国に", u"繁栄をもたらすことを確信しております。"),
    Speaks<Cast::kVictor>(u"私も、票を投じた甲斐がありました。"),
    Speaks<Cast::kVictor>(u"では、私はこれで町へ戻ります。"),
    Speaks<Cast::kVictor>(u"港の仕事が山積みでしてな。"),
    SpeaksByCode<Cast::kMaid, 21>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"ま、待ってください、ヴィクトル様！"),
    Speaks<Cast::kMaid>(u"姫様……いえ、陛下のお気持ちは", u"どうなさるおつもりですか！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"……気持ち、ですか。"),
    Speaks<Cast::kVictor>(u"陛下は、これから国を背負われる身。"),
    Speaks<Cast::kVictor>(u"私もまた、町を背負う身です。"),
    Speaks<Cast::kVictor>(u"治める者は、まず己の領地を", u"第一に考えねばなりません。"),
    Speaks<Cast::kVictor>(u"恋だの愛だのにうつつを抜かしていては、", u"民に申し訳が立たない。"),
    SpeaksByCode<Cast::kMaid, 21>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"そんな……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"ですから、五年。"),
    Speaks<Cast::kVictor>(u"五年間、互いに務めを果たしましょう。"),
    Speaks<Cast::kVictor>(u"国も町も、揺るがぬものにして。"),
    Speaks<Cast::kVictor>(u"そのときまだ陛下のお気持ちが変わらなければ、"),
    Speaks<Cast::kVictor>(u"改めて、恋の話をいたしましょう。"),
    Speaks<Cast::kVictor>(u"商人は、約束を違えませんよ。"),
    Sound(kSnd<"031">), ClearLayer(Layer::Figure2), Wait(30, 30),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, u"……行ってしまわれました。"),
    Speaks<Cast::kRegent, 2>(Layer::Figure2, u"ふむ。実に見上げた心構えです。"),
    Speaks<Cast::kRegent>(u"あの方なら、陛下をお任せしても", u"よいかもしれませんな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"摂政様まで、そんなことを。"),
    Speaks<Cast::kMaid>(u"陛下、五年なんてあっという間ですよ！"),
    FadeOutScene()
);
// clang-format on

int PlayEndingA(SceneScript& s)
{
    // Runs the dialogue pages of ending A under the same name this function is registered with in
    // kScenes. Unlike the other three step lists in this file, kEndingAPages ends with
    // FadeOutScene() rather than EndScene(), so the scene is still open when RunSteps returns and
    // this function must close it itself. When RunSteps reports false, 0 is returned at once, so
    // neither the coronation epilogue nor the closing EndScene call runs.
    if (!RunSteps<kEndingAPages>(s, u"Scr22xxEndingA"))
        return 0;
    // Neither the fade's nor the epilogue's answer is looked at.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    // Closes ending A and passes EndScene's result back as this function's result. It is reached
    // whether or not FindScene located "Scr00xxCoronationEpilogue". If that name is not
    // registered, only the epilogue is dropped and the scene still ends here. The order matters:
    // ending A's pages fade out, the epilogue plays (when found), and only then does EndScene run,
    // so the epilogue is shown before the scene is closed.
    return EndScene(s);
}

// clang-format off
// Scr22xxEndingB: after the lost vote he shields her and later leaves the
// city with her.
constexpr auto kEndingB = Steps(
    ClearScreen(), Transition(0), Music(0, kMus<"06">), Backdrop(kBac<"ha000000">),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kVictor, 3>(Layer::Figure1, u"……殿下。お話ししておかねばなりません。"),
    SpeaksByCode<Cast::kMaid, 21>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"ヴィクトル様！　どうして姫様に", u"票を入れてくださらなかったのですか！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"王としての殿下には、まだ国を任せられない。"),
    Speaks<Cast::kVictor>(u"それが、商人としての私の判断です。"),
    SpeaksByCode<Cast::kMaid, 21>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"ひどい……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"ですが、ひとりの人間としての殿下は。"),
    Speaks<Cast::kVictor>(u"……私は、好ましく思っております。"),
    SpeaksByCode<Cast::kMaid, 21>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"えっ？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"新しい王は、殿下を疎まれるでしょう。"),
    Speaks<Cast::kVictor>(u"ですから、私の財のすべてを使って、", u"殿下をお守りいたします。"),
    SpeaksByCode<Cast::kMaid, 21>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"ヴィクトル様……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"勘違いなさいませんよう。"),
    Speaks<Cast::kVictor>(u"これは、損得ではありません。"),
    SpeaksByCode<Cast::kMaid, 21>(Layer::Figure1, FigureByCode<Cast::kVictor, 30>(Layer::Figure2), u"……はい。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure2, u"私の、わがままです。"),
    FadeOutScene(),
    Backdrop(kMessageBackdrop), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"新たな王のもとで、", u"王女は城の片隅に追いやられた。"),
    Speaks<Cast::kNarration>(u"だが、ヴィクトルはその財と知恵のすべてを注ぎ、", u"王の手から王女を守り続けた。"),
    Speaks<Cast::kNarration>(u"それは、一年あまりにも及んだという。"),
    Speaks<Cast::kNarration>(u"やがて、ヴィクトルは町を信頼する者に託した。"),
    Speaks<Cast::kNarration>(u"そして、ある春の朝。"),
    FadeOutScene(),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Sound(kSnd<"012">), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent, 2>(Layer::Figure2, u"姫様、お迎えがまいりました。"),
    Speaks<Cast::kRegent>(u"……どうか、お幸せに。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"姫様、お荷物はまとめておきました。"),
    Speaks<Cast::kMaid>(u"わたくしも、あとから追いかけますからね。"),
    Speaks<Cast::kMaid>(u"ヴィクトル様に、姫様を泣かせたら", u"承知しませんって伝えてください。"),
    Speaks<Cast::kMaid>(u"……本当に、よかったです。"),
    ClearLayer(Layer::Figure2), Speaks<Cast::kVictor, 3>(Layer::Figure1, u"お待たせしました、殿下。"),
    Speaks<Cast::kVictor>(u"町も肩書きも、もう私にはありません。"),
    Speaks<Cast::kVictor>(u"これからは、ただのヴィクトルとして、", u"殿下と長い時を歩ませてください。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kPairWith37>(u"Scr22xxPairWith37"),
    Scene<kEndingLeadIn>(u"Scr22xxEndingLeadIn"),
    SceneFunction(u"Scr22xxEndingA", &PlayEndingA),
    Scene<kEndingB>(u"Scr22xxEndingB"),
};

} // namespace

// Hands out the four scene definitions of this file as a read-only view: the pair event, the
// lead-in, ending A and ending B, in that order. Three of them are built from constexpr step
// lists. Ending A is the only one registered through SceneFunction, with PlayEndingA, because it
// has to look up and chain the epilogue by name at run time.
std::span<const SceneDef> Lord6EndingScenes()
{
    // kScenes is a constexpr array in an unnamed namespace, so it has static storage duration and
    // the returned span stays valid for the whole run. Its length of 4 comes from the array
    // itself, so adding an entry to kScenes widens the span with no change here.
    return kScenes;
}

} // namespace GTav
