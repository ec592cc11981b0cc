// Lord 6's pair event with knight 37 and his ending: the lead-in before
// the oath ceremony, ending A after a won vote (with the coronation
// epilogue) and ending B after a lost one. None of them changes a game
// value; only the pair event marks its flag seen.
#include "scenario/calls/CallCast.h"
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
constexpr const char16_t* kNarration = CallCast::kNarration;
constexpr const char16_t* kLord = CallCast::kVictor;
constexpr const char16_t* kRegent = CallCast::kRegent;
constexpr const char16_t* kMaid = CallCast::kMaid;
constexpr const char16_t* kBastien = CallCast::kBastien;

constexpr const char16_t* kLord0 = kCha<"cb020030">;
constexpr const char16_t* kLord1 = kCha<"cb020031">;
constexpr const char16_t* kMaid0 = kCha<"ca010020">;
constexpr const char16_t* kMaid1 = kCha<"ca010021">;
constexpr const char16_t* kRegent0 = kCha<"ca020020">;
constexpr const char16_t* kRegent1 = kCha<"ca020021">;
constexpr const char16_t* kKnight0 = kCha<"cd090030">;
constexpr const char16_t* kKnight1 = kCha<"cd090031">;

constexpr auto KnightSpeakingToLord()
{
    return Steps(Figure1(kKnight1), Figure2(kLord0));
}
constexpr auto LordSpeakingToKnight()
{
    return Steps(Figure1(kKnight0), Figure2(kLord1));
}
// The regent on layer 1, the maid on layer 2.
constexpr auto RegentSpeakingToMaid()
{
    return Steps(Figure1(kRegent1), Figure2(kMaid0));
}
constexpr auto MaidSpeakingToRegent()
{
    return Steps(Figure1(kRegent0), Figure2(kMaid1));
}
// The maid on layer 1, lord 6 on layer 2.
constexpr auto MaidSpeakingToLord()
{
    return Steps(Figure1(kMaid1), Figure2(kLord0));
}
constexpr auto LordSpeakingToMaid()
{
    return Steps(Figure1(kMaid0), Figure2(kLord1));
}

// Scr22xxPairWith37: knight 37 shows lord 6 a picture of his sister.
constexpr auto kPairWith37 = Steps(
    ClearScreen(), Transition(0), MarkSeen(199), Music(0, kMus<"03">), Backdrop(kBac<"ha030000">),
    Figure1(kKnight0), Figure2(kLord0), Wait(20, 20),
    TextWindow(),
    KnightSpeakingToLord(), Page(kBastien, u"やあ、あなたがこの町の領主殿ですね！"),
    Page(kBastien, u"俺はバスチアン。姫様の兄貴分です！"),
    LordSpeakingToKnight(), Page(kLord, u"……姫様の、兄貴分？"),
    KnightSpeakingToLord(), Page(kBastien, u"ええ、自称ですけど！"),
    Page(kBastien, u"姫様のことは、妹みたいに思ってるんです。"),
    LordSpeakingToKnight(), Page(kLord, u"それはまた、大胆な自称ですな。"),
    KnightSpeakingToLord(), Page(kBastien, u"あ、本当の妹もいるんですよ。"),
    Page(kBastien, u"ほら、これが妹の絵姿です。"),
    Page(kBastien, u"可愛いでしょう？"),
    LordSpeakingToKnight(), Page(kLord, u"どれ……。"),
    Page(kLord, u"……これは。"),
    KnightSpeakingToLord(), Page(kBastien, u"どうかしました？"),
    LordSpeakingToKnight(), Page(kLord, u"いえ……昔、知っていた人に", u"よく似ているものですから。"),
    KnightSpeakingToLord(), Page(kBastien, u"へえ、どんな人だったんです？"),
    LordSpeakingToKnight(), Page(kLord, u"……それが、思い出せないのです。"),
    Page(kLord, u"顔だけが、妙に懐かしい。"),
    KnightSpeakingToLord(), Page(kBastien, u"不思議ですねえ。"),
    Page(kBastien, u"妹は田舎で花を育ててます。"),
    Page(kBastien, u"気が強くて、俺はいつも叱られてばかりで。"),
    LordSpeakingToKnight(), Page(kLord, u"気が強い、ですか。"),
    KnightSpeakingToLord(), Page(kBastien, u"ええ、そりゃもう。"),
    Page(kBastien, u"でも、根は優しい子なんです。"),
    Page(kBastien, u"俺が騎士になるって言ったときも、", u"泣きながら送り出してくれて。"),
    LordSpeakingToKnight(), Page(kLord, u"……よい妹御をお持ちだ。"),
    KnightSpeakingToLord(), Page(kBastien, u"へへ、自慢の妹です。"),
    Page(kBastien, u"あ、すみません。俺ばっかり喋っちゃって。"),
    Page(kBastien, u"姫様の使いで、ご挨拶に来ただけなのに。"),
    LordSpeakingToKnight(), Page(kLord, u"かまいませんよ。"),
    Page(kLord, u"よろしければ、今夜は夕食をご一緒にいかがです。"),
    KnightSpeakingToLord(), Page(kBastien, u"えっ、いいんですか！？"),
    Page(kBastien, u"ご馳走になります！"),
    Page(kBastien, u"妹の話なら、まだまだありますよ！"),
    Page(kBastien, u"夜通しでも話せます！"),
    EndScene()
);

// Scr22xxEndingLeadIn: he will not pledge out of gratitude.
constexpr auto kEndingLeadIn = Steps(
    ClearScreen(), Transition(0), Music(0, kMus<"07">), Backdrop(kBac<"ha151000">),
    Figure1(kLord0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    Figure1(kLord1),
    Page(kLord, u"お呼びと伺い、まいりました。殿下。"),
    Page(kLord, u"剣誓の儀の前に、はっきり申し上げておきましょう。"),
    Page(kLord, u"殿下には、恩がございます。", u"失われた記憶を取り戻していただいた。"),
    Page(kLord, u"ですが、恩義で忠誠を誓うつもりはありません。"),
    Page(kLord, u"私が王に求めるのは、ただひとつ。"),
    Page(kLord, u"この国と、私の町の繁栄です。"),
    Page(kLord, u"それを約束できる方にこそ、私は票を投じましょう。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"ha081000">), Figure1(kRegent0), Figure2(kMaid0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    RegentSpeakingToMaid(), Page(kRegent, u"……相変わらず、食えぬお方ですな。"),
    MaidSpeakingToRegent(), Page(kMaid, u"ヴィクトル様、本当に姫様に", u"票を入れてくださるんでしょうか。"),
    Page(kMaid, u"あんなにお世話したのに……。"),
    RegentSpeakingToMaid(), Page(kRegent, u"損得で動く方です。", u"姫様が得だと思わせられるかどうか。"),
    MaidSpeakingToRegent(), Page(kMaid, u"なんだか、心配になってきました。"),
    EndScene()
);

// Scr22xxEndingA: he congratulates the new queen and promises to talk of
// love again after five years of duty.
constexpr auto kEndingAPages = Steps(
    ClearScreen(), Transition(0), Music(0, kMus<"02">), Backdrop(kBac<"ha000000">),
    Figure1(kLord0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    Figure1(kLord1),
    Page(kLord, u"陛下、ご即位おめでとうございます。"),
    Page(kLord, u"陛下の治世が、この国に", u"繁栄をもたらすことを確信しております。"),
    Page(kLord, u"私も、票を投じた甲斐がありました。"),
    Page(kLord, u"では、私はこれで町へ戻ります。"),
    Page(kLord, u"港の仕事が山積みでしてな。"),
    MaidSpeakingToLord(), Page(kMaid, u"ま、待ってください、ヴィクトル様！"),
    Page(kMaid, u"姫様……いえ、陛下のお気持ちは", u"どうなさるおつもりですか！"),
    LordSpeakingToMaid(), Page(kLord, u"……気持ち、ですか。"),
    Page(kLord, u"陛下は、これから国を背負われる身。"),
    Page(kLord, u"私もまた、町を背負う身です。"),
    Page(kLord, u"治める者は、まず己の領地を", u"第一に考えねばなりません。"),
    Page(kLord, u"恋だの愛だのにうつつを抜かしていては、", u"民に申し訳が立たない。"),
    MaidSpeakingToLord(), Page(kMaid, u"そんな……。"),
    LordSpeakingToMaid(), Page(kLord, u"ですから、五年。"),
    Page(kLord, u"五年間、互いに務めを果たしましょう。"),
    Page(kLord, u"国も町も、揺るがぬものにして。"),
    Page(kLord, u"そのときまだ陛下のお気持ちが変わらなければ、"),
    Page(kLord, u"改めて、恋の話をいたしましょう。"),
    Page(kLord, u"商人は、約束を違えませんよ。"),
    Sound(kSnd<"031">), ClearLayer(kLayerFigure2), Wait(30, 30),
    Figure1(kMaid1), Page(kMaid, u"……行ってしまわれました。"),
    Figure2(kRegent1), Page(kRegent, u"ふむ。実に見上げた心構えです。"),
    Page(kRegent, u"あの方なら、陛下をお任せしても", u"よいかもしれませんな。"),
    Figure2(kRegent0), Page(kMaid, u"摂政様まで、そんなことを。"),
    Page(kMaid, u"陛下、五年なんてあっという間ですよ！"),
    FadeOutScene()
);

int PlayEndingA(CGTavScr& s)
{
    if (!RunSteps<kEndingAPages>(s, u"Scr22xxEndingA"))
        return 0;
    // Neither the fade's nor the epilogue's answer is looked at.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    return EndScene(s);
}

// Scr22xxEndingB: after the lost vote he shields her and later leaves the
// city with her.
constexpr auto kEndingB = Steps(
    ClearScreen(), Transition(0), Music(0, kMus<"06">), Backdrop(kBac<"ha000000">),
    Figure1(kLord0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    Figure1(kLord1),
    Page(kLord, u"……殿下。お話ししておかねばなりません。"),
    MaidSpeakingToLord(), Page(kMaid, u"ヴィクトル様！　どうして姫様に", u"票を入れてくださらなかったのですか！"),
    LordSpeakingToMaid(), Page(kLord, u"王としての殿下には、まだ国を任せられない。"),
    Page(kLord, u"それが、商人としての私の判断です。"),
    MaidSpeakingToLord(), Page(kMaid, u"ひどい……。"),
    LordSpeakingToMaid(), Page(kLord, u"ですが、ひとりの人間としての殿下は。"),
    Page(kLord, u"……私は、好ましく思っております。"),
    MaidSpeakingToLord(), Page(kMaid, u"えっ？"),
    LordSpeakingToMaid(), Page(kLord, u"新しい王は、殿下を疎まれるでしょう。"),
    Page(kLord, u"ですから、私の財のすべてを使って、", u"殿下をお守りいたします。"),
    MaidSpeakingToLord(), Page(kMaid, u"ヴィクトル様……。"),
    LordSpeakingToMaid(), Page(kLord, u"勘違いなさいませんよう。"),
    Page(kLord, u"これは、損得ではありません。"),
    MaidSpeakingToLord(), Page(kMaid, u"……はい。"),
    LordSpeakingToMaid(), Page(kLord, u"私の、わがままです。"),
    FadeOutScene(),
    Backdrop(kMessageBackdrop), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"新たな王のもとで、", u"王女は城の片隅に追いやられた。"),
    Page(kNarration, u"だが、ヴィクトルはその財と知恵のすべてを注ぎ、", u"王の手から王女を守り続けた。"),
    Page(kNarration, u"それは、一年あまりにも及んだという。"),
    Page(kNarration, u"やがて、ヴィクトルは町を信頼する者に託した。"),
    Page(kNarration, u"そして、ある春の朝。"),
    FadeOutScene(),
    Backdrop(kBac<"ha160000">), Figure1(kMaid0), Figure2(kRegent0), Sound(kSnd<"012">), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    Figure2(kRegent1), Page(kRegent, u"姫様、お迎えがまいりました。"),
    Page(kRegent, u"……どうか、お幸せに。"),
    Figure1(kMaid1), Figure2(kRegent0), Page(kMaid, u"姫様、お荷物はまとめておきました。"),
    Page(kMaid, u"わたくしも、あとから追いかけますからね。"),
    Page(kMaid, u"ヴィクトル様に、姫様を泣かせたら", u"承知しませんって伝えてください。"),
    Page(kMaid, u"……本当に、よかったです。"),
    ClearLayer(kLayerFigure2), Figure1(kLord1),
    Page(kLord, u"お待たせしました、殿下。"),
    Page(kLord, u"町も肩書きも、もう私にはありません。"),
    Page(kLord, u"これからは、ただのヴィクトルとして、", u"殿下と長い時を歩ませてください。"),
    EndScene()
);


constexpr SceneDef kScenes[] = {
    Scene<kPairWith37>(u"Scr22xxPairWith37"),
    Scene<kEndingLeadIn>(u"Scr22xxEndingLeadIn"),
    SceneFunction(u"Scr22xxEndingA", &PlayEndingA),
    Scene<kEndingB>(u"Scr22xxEndingB"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Lord6EndingScenes()
{
    return kScenes;
}

} // namespace GTav
