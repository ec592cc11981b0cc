// Lord 5's events: the blind sage who reads by the association's art. The
// three chapters that follow the princess's gifts, the five chapters of the
// book that leads his search, and his ending lead-in (which may end the
// game, kill him or take back the art) and ending. The rules write the
// progress variables; the scenes write the goods, the home area's values,
// the lead-in's outcomes and answer word 10.
#include "interfaces/IGTavData.h"
#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr const char16_t* kNarration = CallCast::kNarration;
constexpr const char16_t* kPrincess = CallCast::kPrincess;
constexpr const char16_t* kLord = CallCast::kErnest;
constexpr const char16_t* kRegent = CallCast::kRegent;
constexpr const char16_t* kMaid = CallCast::kMaid;
constexpr const char16_t* kBishop = CallCast::kCelestin;
constexpr const char16_t* kGuard = Cast::kGuard.plate;

constexpr int kWordsLevel = 4900; // the princess's wisdom or prowess that stops him
constexpr int kResult = CGTavScr::kResult;
constexpr int kBand = CGTavScr::kBand;
constexpr int kAnswer = CGTavScr::kSceneChoice;

constexpr const char16_t* kCourt = kBac<"ha080000">;
constexpr const char16_t* kResidence = kBac<"ha100000">;
constexpr const char16_t* kResidenceNight = kBac<"ha101000">;
constexpr const char16_t* kLibrary = kBac<"ha102000">;
constexpr const char16_t* kReportRoom = kBac<"ha160000">;
constexpr const char16_t* kBlackAlt = kBac<"hb000000">;
constexpr const char16_t* kGlow = kBac<"hb000302">;
constexpr const char16_t* kArtTaken = kBac<"hb000202">;

constexpr const char16_t* kGuardFace = kCha<"ce450001">;
constexpr const char16_t* kLordFace = kCha<"cb010001">;
constexpr const char16_t* kGoodsFace = kCha<"ce710001">;

constexpr const char16_t* kLord30 = kCha<"cb010030">;
constexpr const char16_t* kLord31 = kCha<"cb010031">;
constexpr const char16_t* kLord131 = kCha<"cb010131">;
constexpr const char16_t* kLord20 = kCha<"cb010020">;
constexpr const char16_t* kLord21 = kCha<"cb010021">;
constexpr const char16_t* kRegent20 = kCha<"ca020020">;
constexpr const char16_t* kRegent21 = kCha<"ca020021">;
constexpr const char16_t* kMaid30 = kCha<"ca010030">;
constexpr const char16_t* kMaid31 = kCha<"ca010031">;
constexpr const char16_t* kMaid40 = kCha<"ca010040">;
constexpr const char16_t* kMaid41 = kCha<"ca010041">;
constexpr const char16_t* kBishop40 = kCha<"ca040040">;
constexpr const char16_t* kBishop41 = kCha<"ca040041">;

constexpr auto HeirloomNotice(int id)
{
    return GoodsNoticeOpeningWindow(id, kSnd<"068">, kGoodsFace);
}
constexpr auto MaidSpeakingToRegent()
{
    return Steps(Figure1(kMaid41), Figure2(kRegent20));
}
constexpr auto RegentSpeakingToMaid()
{
    return Steps(Figure1(kMaid40), Figure2(kRegent21));
}
constexpr auto SageSpeaking()
{
    return Steps(Figure1(kLord31));
}
constexpr auto SageSpeakingToBishop()
{
    return Steps(Figure1(kLord21), Figure2(kBishop40));
}
constexpr auto BishopSpeakingToSage()
{
    return Steps(Figure1(kLord20), Figure2(kBishop41));
}

// Scr21xxPrincessAndSage1: the maid fears a letter is useless to a blind
// lord; alone at night he reads it by the light of his palm.
constexpr auto kPrincessAndSage1 = Steps(
    SceneOpening(364), Music(30, kMus<"06">),
    Backdrop(kCourt), Figure1(kMaid40), Figure2(kRegent20), Wait(30, 30),
    TextWindow(),
    MaidSpeakingToRegent(), Page(kMaid, u"摂政様、エルネスト様への贈り物に", u"姫様がお手紙を添えられたのですけれど……。"),
    RegentSpeakingToMaid(), Page(kRegent, u"何か気がかりでも？"),
    MaidSpeakingToRegent(), Page(kMaid, u"エルネスト様は、目がお見えにならないと聞きました。"),
    Page(kMaid, u"お手紙をお送りしても、", u"かえって失礼にならないでしょうか。"),
    RegentSpeakingToMaid(), Page(kRegent, u"ああ、そのことなら心配はいりません。"),
    Page(kRegent, u"あの方は、目が見えずとも書物をお読みになる。"),
    MaidSpeakingToRegent(), Page(kMaid, u"えっ？　どうやって、ですか？"),
    RegentSpeakingToMaid(), Page(kRegent, u"詳しくは私も存じません。", u"協会から、何か特別な術を授かっておられるとか。"),
    MaidSpeakingToRegent(), Page(kMaid, u"協会の……。", u"司教様と親しくしていらっしゃるのでしたね。"),
    RegentSpeakingToMaid(), Page(kRegent, u"ええ。古くからのご友人だそうです。"),
    Page(kRegent, u"賢者と呼ばれるほどの方です。", u"国じゅうの書物を読み尽くしたとも言われています。"),
    MaidSpeakingToRegent(), Page(kMaid, u"まあ。それなら姫様のお手紙も、", u"きっと読んでくださいますね。"),
    RegentSpeakingToMaid(), Page(kRegent, u"むしろ、誤字がないか心配したほうがよいかもしれません。"),
    MaidSpeakingToRegent(), Page(kMaid, u"摂政様ったら。", u"姫様に聞かれたら叱られますよ。"),
    RegentSpeakingToMaid(), Page(kRegent, u"……今のは聞かなかったことにしてください。"),
    MaidSpeakingToRegent(), Page(kMaid, u"ふふっ。どうしましょう。"),
    Page(kMaid, u"でも、お返事がいただけるといいですね。"),
    RegentSpeakingToMaid(), Page(kRegent, u"あの方は筆まめとは申せませんが、", u"姫様のお手紙なら、あるいは。"),
    MaidSpeakingToRegent(), Page(kMaid, u"楽しみに待つことにします。"),
    FadeOutScene(), Check(),
    Music(30, kMus<"07">),
    Backdrop(kResidenceNight), Figure1(kLord30), TextWindow(), Face(kGuardFace),
    Page(kGuard, u"閣下、王女殿下より贈り物とお手紙が届いております。"),
    ClearLayer(kLayerFace), SageSpeaking(),
    Page(kLord, u"姫様から？　それは珍しい。"),
    Page(kLord, u"手紙は私の部屋へ。", u"今夜、ゆっくりと拝読しましょう。"),
    Face(kGuardFace), Figure1(kLord30),
    Page(kGuard, u"かしこまりました。"),
    CloseTextWindow(), ClearUpperLayers(), Transition(0),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"その夜、エルネストは自室でひとり、", u"王女の手紙を広げた。"),
    Page(kNarration, u"盲いた彼の目には、", u"紙の白さも文字の黒さも映らない。"),
    Page(kNarration, u"けれど、彼は静かに", u"手のひらを手紙の上にかざした。"),
    Page(kNarration, u"協会から貸し与えられた、", u"ただ彼ひとりのための術である。"),
    Sound(kSnd<"064">), Overlay(kGlow),
    Page(kNarration, u"かすかな光が、手のひらからこぼれた。"),
    Page(kNarration, u"光は紙の上をなぞり、", u"文字のかたちを彼の内へと運んでいく。"),
    Page(kNarration, u"一文字、また一文字。", u"王女の丁寧な筆跡が、闇の中に浮かび上がった。"),
    ClearLayer(kLayerFace), SageSpeaking(),
    Page(kLord, u"……ずいぶんと、まっすぐな字を書かれる方だ。"),
    Page(kLord, u"書物には書いていないことが、", u"この手紙には書いてある。"),
    Figure1(kLord131),
    Page(kLord, u"いつか、姫様をこの地にお招きしてみたいものですね。"),
    Page(kLord, u"そのときは、どんなお話をしましょうか。"),
    EndScene()
);

// Scr2153PrincessAndSage2, up to the heirloom: the invitation, the visit
// and his questions. Band stays 1 while the scene goes on past the
// declined invitation.
constexpr auto kPrincessAndSage2Visit = Steps(
    SetWork(kBand, 1),
    SceneOpening(365), Music(30, kMus<"06">),
    Backdrop(kCourt), Figure1(kMaid40), Figure2(kRegent20), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    RegentSpeakingToMaid(), Page(kRegent, u"姫様、エルネスト殿からお返事が届きました。"),
    MaidSpeakingToRegent(), Page(kMaid, u"本当にお返事をくださったのですね！"),
    RegentSpeakingToMaid(), Page(kRegent, u"それも、ただのお礼状ではございません。"),
    Page(kRegent, u"姫様をご自分の領地へお招きしたい、とのことです。"),
    MaidSpeakingToRegent(), Page(kMaid, u"まあ、エルネスト様のお屋敷へ？"),
    RegentSpeakingToMaid(), Page(kRegent, u"あの方が人を招かれるなど、まず聞いたことがありません。"),
    MaidSpeakingToRegent(), Page(kMaid, u"それだけ、姫様のお手紙が", u"お気に召したのではないでしょうか。"),
    RegentSpeakingToMaid(), Page(kRegent, u"かもしれません。", u"ただ、なにぶん変わったお方ですから。"),
    MaidSpeakingToRegent(), Page(kMaid, u"変わった、ですか？"),
    RegentSpeakingToMaid(), Page(kRegent, u"話が始まると、日が暮れても終わらぬそうです。"),
    Page(kRegent, u"いかがなさいますか、姫様。"),
    Figure2(kRegent20),
    SetTrace(kAnswer, 0),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(503)", u"行ってみるわ", u"やめておくわ"),
    Branch(1, 2), Goto(3),
    Label(1),
    SetTrace(kAnswer, 1),
    Page(kPrincess, u"せっかくのお招きだもの、行ってみるわ。"),
    MaidSpeakingToRegent(), Page(kMaid, u"では、さっそくお支度を。"),
    Page(kMaid, u"道中のお菓子も用意しておきますね。"),
    RegentSpeakingToMaid(), Page(kRegent, u"長話のご覚悟を。"),
    MaidSpeakingToRegent(), Page(kMaid, u"お土産話、楽しみにしています。"),
    Goto(3),
    Label(2),
    Page(kPrincess, u"今は忙しいから、やめておくわ。"),
    MaidSpeakingToRegent(), Page(kMaid, u"そうですか……。"),
    Page(kMaid, u"残念ですけれど、仕方ありませんね。"),
    RegentSpeakingToMaid(), Page(kRegent, u"では、丁重にお断りの返事を出しておきましょう。"),
    SetWork(kBand, 0),
    EndScene(), Return(),
    Label(3),
    FadeOutScene(), Check(),
    Music(30, kMus<"03">),
    Backdrop(kResidence), Figure1(kLord30), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    SageSpeaking(),
    Page(kLord, u"ようこそおいでくださいました、姫様。"),
    Page(kLord, u"見てのとおり、書物ばかりの屋敷です。", u"退屈でなければよいのですが。"),
    Page(kLord, u"……ああ、私の目のことはお気になさらず。", u"見えずとも、姫様がどこにおられるかはわかります。"),
    Page(kLord, u"今日は、姫様とお話がしたくてお招きしました。"),
    Page(kLord, u"いくつか、お尋ねしたいことがあるのです。"),
    Page(kLord, u"さて、どこから始めましょうか。"),
    Figure1(kLord30),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(661)", u"単刀直入に話しましょう", u"まずは世間話から"),
    Branch(4, 5), Goto(6),
    Label(4),
    Page(kPrincess, u"単刀直入に話しましょう"),
    SageSpeaking(),
    Page(kLord, u"それはありがたい。"),
    Page(kLord, u"回りくどい話は、私もあまり得意ではありません。"),
    Page(kLord, u"もっとも、一度話し始めると", u"長くなるとはよく言われますが。"),
    Page(kLord, u"では、さっそく。"),
    Goto(6),
    Label(5),
    Page(kPrincess, u"まずは世間話から始めましょう。"),
    SageSpeaking(),
    Page(kLord, u"世間話ですか。では、この地の古い伝承でも。"),
    Page(kLord, u"この屋敷の裏の森には、", u"昔、言葉を話す梟が住んでいたそうです。"),
    Face(kNarrationFace),
    Page(kNarration, u"賢者の世間話は、それから一刻あまりも続いた。"),
    Face(kPrincessFace),
    Page(kLord, u"……おや、つい話し込んでしまいました。"),
    Page(kLord, u"では、本題に入りましょう。"),
    Label(6),
    SetWork(kResult, -1),
    SageSpeaking(),
    Page(kLord, u"姫様は、この世で何を最も尊いとお考えですか？"),
    Figure1(kLord30),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(711)", u"すべてを治める強い力", u"社会をつなぐ言葉と知恵", u"美しさと権威"),
    Branch(7, 8, 9), Goto(10),
    Label(7),
    Page(kPrincess, u"すべてを治める、強い力かしら。"),
    AddHomeAreaValue0(100),
    Goto(10),
    Label(8),
    Page(kPrincess, u"人と人とをつなぐ、言葉と知恵だと思うわ。"),
    AddHomeAreaValue1(100),
    Goto(10),
    Label(9),
    Page(kPrincess, u"美しさと、権威ね。"),
    SetWork(kResult, 1),
    Label(10),
    SageSpeaking(),
    Page(kLord, u"なるほど。姫様らしいお答えです。"),
    Page(kLord, u"では、私の答えも申し上げねばなりませんね。"),
    Figure1(kLord131),
    Page(kLord, u"……と言いたいところですが、", u"実は、申し上げられないことも多いのです。"),
    Page(kLord, u"私は、ある方々と約束をしております。"),
    Page(kLord, u"知り得たことの一部は、", u"決して外に漏らさぬと誓ったのです。"),
    SageSpeaking(),
    Page(kLord, u"ですから、私の言葉がすべて真実だとは", u"お思いになりませんように。"),
    Page(kLord, u"ただ一つ、偽りなく申し上げられるのは、"),
    Page(kLord, u"私が何よりも尊ぶのは知識だということ。"),
    Page(kLord, u"知ることこそ、私の生きる理由なのです。"),
    Figure1(kLord30),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(899)", u"どうして真実を誓えないの？", u"協会とのつながりは？", u"どうやって本を読むの？"),
    Branch(11, 12, 13), Goto(14),
    Label(11),
    Page(kPrincess, u"どうして、真実だと誓えないの？"),
    SageSpeaking(),
    Page(kLord, u"誓えば、その誓いを破ることになるからです。"),
    Page(kLord, u"私は、嘘をつく者にだけはなりたくないのですよ。"),
    Goto(14),
    Label(12),
    Page(kPrincess, u"協会とは、どういうつながりなの？"),
    SageSpeaking(),
    Page(kLord, u"司教殿とは、古い友人です。"),
    Page(kLord, u"若い頃、私は知識を求めてさまよっておりました。"),
    Page(kLord, u"そのとき手を差し伸べてくれたのが、協会でした。"),
    Figure1(kLord131),
    Page(kLord, u"それ以上は……申し訳ありません。"),
    Page(kLord, u"約束がありますので。"),
    Goto(14),
    Label(13),
    Page(kPrincess, u"目が見えないのに、どうやって本を読むの？"),
    SageSpeaking(),
    Page(kLord, u"手のひらで、文字を感じ取るのです。"),
    Page(kLord, u"協会が貸してくれた術でしてね。"),
    Page(kLord, u"これがなければ、私はとうに", u"知ることをあきらめていたでしょう。"),
    Page(kLord, u"ありがたいことです。本当に。"),
    Label(14),
    SageSpeaking(),
    Page(kLord, u"……正直に申し上げましょう。"),
    Page(kLord, u"今日の私の答えには、", u"偽りも混ざっておりました。"),
    Page(kLord, u"それでも、姫様とお話しできてよかった。"),
    Page(kLord, u"すっかり遅くなってしまいましたね。"),
    Page(kLord, u"護衛をつけますので、", u"どうかお気をつけてお帰りください。")
);

// The heirloom he offers a princess who named beauty and authority.
constexpr auto kHeirloom = Steps(
    SageSpeaking(),
    Page(kLord, u"そうだ、姫様。お帰りの前に。"),
    Page(kLord, u"美しさと権威を尊ぶとおっしゃった姫様に、", u"ふさわしい品があります。"),
    Page(kLord, u"わが家に伝わる品です。", u"書物ばかりの私には、宝の持ち腐れですから。")
);
constexpr auto kHeirloomGoods = Steps(HeirloomNotice(1712));

// After the visit: he tells his friend the bishop that he kept the secret.
constexpr auto kPrincessAndSage2Coda = Steps(
    FadeOutScene(), Check(),
    Music(0, nullptr),
    Backdrop(kResidence), Figure1(kLord30), Wait(30, 30),
    TextWindow(),
    SageSpeaking(),
    Page(kLord, u"……行かれたか。"),
    Page(kLord, u"不思議な方だ。話していると、", u"時が経つのを忘れてしまう。"),
    CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Sound(kSnd<"046">),
    Figure1(kLord20), Figure2(kBishop40), Wait(30, 30),
    TextWindow(),
    BishopSpeakingToSage(), Page(kBishop, u"今宵は、ずいぶんと楽しそうですね。"),
    Page(kBishop, u"王女殿下とお会いになったとか。"),
    Page(kBishop, u"それで、いかがでした？"),
    SageSpeakingToBishop(), Page(kLord, u"ご心配なく、セレスタン。", u"約束は守りましたよ。"),
    Page(kLord, u"協会のことは、何ひとつ話していません。"),
    BishopSpeakingToSage(), Page(kBishop, u"疑ってなどおりませんよ。"),
    Page(kBishop, u"あなたは、約束を違える方ではない。"),
    SageSpeakingToBishop(), Page(kLord, u"……ですが、少し危うかった。"),
    BishopSpeakingToSage(), Page(kBishop, u"ほう。あなたが、ですか。"),
    Page(kBishop, u"それは珍しい。"),
    SageSpeakingToBishop(), Page(kLord, u"あの方には、話したくなってしまうのです。"),
    Page(kLord, u"知っていることを、すべて。"),
    BishopSpeakingToSage(), Page(kBishop, u"……くれぐれも、お気をつけて。友よ。"),
    SageSpeakingToBishop(), Page(kLord, u"わかっていますよ。"),
    EndScene()
);

int PlayPrincessAndSage2(CGTavScr& s)
{
    if (!RunSteps<kPrincessAndSage2Visit>(s, u"Scr2153PrincessAndSage2"))
        return 0;
    if (s.Band() == 0)
        return 1; // she declined the visit
    s.Band() = TestAndSetEventFired(s, 1712, 0);
    if (s.Band() == 0 && s.Result() == 1)
    {
        if (!RunSteps<kHeirloom>(s, u"Scr2153PrincessAndSage2"))
            return 0;
        s.ReplayMode() = s.Data->IsFunMode();
        if (!s.ReplayMode() && !RunSteps<kHeirloomGoods>(s, u"Scr2153PrincessAndSage2"))
            return 0;
    }
    return RunSteps<kPrincessAndSage2Coda>(s, u"Scr2153PrincessAndSage2");
}

// Scr2153PrincessAndSage3: he comes by the bishop's road of light to ask
// that the gifts stop; only one who can stop him could be his king.
constexpr auto kPrincessAndSage3 = Steps(
    SceneOpening(366), SetTrace(kAnswer, 0), Music(30, kMus<"06">),
    Backdrop(kCourt), Figure1(kMaid40), Figure2(kRegent20), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    RegentSpeakingToMaid(), Page(kRegent, u"姫様、エルネスト殿がお見えです。"),
    MaidSpeakingToRegent(), Page(kMaid, u"えっ？　でも、お手紙を出したのは昨日ですよ？"),
    RegentSpeakingToMaid(), Page(kRegent, u"あの方の領地からでは、", u"どれほど馬を急がせても三日はかかるはずですが……。"),
    MaidSpeakingToRegent(), Page(kMaid, u"いったい、どうやっていらしたのでしょう。"),
    ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), CloseTextWindow(), ClearUpperLayers(),
    Wait(10, 10, kTrs<"9">),
    Backdrop(kPlainBackdrop), Backdrop(kCourt), Figure1(kLord30),
    Wait(10, 10, kTrs<"9">),
    TextWindow(), Face(kPrincessFace),
    SageSpeaking(),
    Page(kLord, u"突然お邪魔して申し訳ありません、姫様。"),
    Page(kLord, u"司教殿に、光の道を通していただきました。"),
    Page(kLord, u"今日は、お願いがあってまいりました。"),
    Page(kLord, u"これ以上、私に贈り物をなさらないでいただきたいのです。"),
    Figure1(kLord131),
    Page(kLord, u"お気持ちはうれしく思っております。"),
    Page(kLord, u"ですが、私は王を器で選ぶと決めております。"),
    Page(kLord, u"贈り物で心を動かされては、", u"その目が曇ってしまう。"),
    SageSpeaking(),
    Page(kLord, u"どうか、お許しください。"),
    Figure1(kLord30),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(1349)", u"気をつけるわ", u"見返りなんて期待していない", u"どんな王を望むの？"),
    Branch(1, 2, 3), Goto(4),
    Label(1),
    Page(kPrincess, u"わかったわ。これからは気をつける。"),
    SageSpeaking(), Page(kLord, u"ありがとうございます。では、これにて。"),
    EndScene(), Return(),
    Label(2),
    Page(kPrincess, u"見返りなんて、最初から期待していないわ。"),
    SageSpeaking(),
    Page(kLord, u"……そうでしたか。"),
    Page(kLord, u"これは、失礼なことを申しました。"),
    Page(kLord, u"姫様は、ただ贈りたくて", u"贈ってくださっていたのですね。"),
    Page(kLord, u"私は、人の心を読むのがどうにも下手なようです。"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"あなたは、どんな王を望んでいるの？"),
    SageSpeaking(),
    Page(kLord, u"……鋭いことをお聞きになる。"),
    Page(kLord, u"それをお話しするには、", u"私自身のことを打ち明けねばなりません。"),
    Label(4),
    SageSpeaking(),
    Page(kLord, u"私は、知ることに飢えているのです。"),
    Page(kLord, u"どれほど書物を読んでも、", u"その飢えは満たされない。"),
    Page(kLord, u"そしてその飢えのために、", u"私は協会と約束を交わしました。"),
    Page(kLord, u"協会は私に術を貸し、", u"私は協会の秘密を守る。"),
    Figure1(kLord131),
    Page(kLord, u"協会の知識に触れるたび、", u"私はもっと知りたくなる。"),
    Page(kLord, u"いつか、そのためなら", u"何を差し出しても惜しくなくなるかもしれません。"),
    Page(kLord, u"国でさえも。"),
    SageSpeaking(),
    Page(kLord, u"おわかりでしょう、姫様。"),
    Page(kLord, u"私は、危うい家臣なのです。"),
    Page(kLord, u"ですから、私が仕えられるのは", u"私を止められる方だけ。"),
    Page(kLord, u"私が道を踏み外したとき、", u"引き戻してくださる方だけなのです。"),
    Page(kLord, u"……このようなことを話したのは、姫様が初めてです。"),
    Figure1(kLord30),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(1556)", u"わたしも似たようなものよ", u"そういうところ、嫌いじゃない", u"聞かなかったことにするわ"),
    Branch(5, 6, 7), Goto(8),
    Label(5),
    Page(kPrincess, u"知りたがりなのは、わたしも似たようなものよ。"),
    SageSpeaking(),
    Page(kLord, u"姫様も、ですか。"),
    Page(kLord, u"それは……なんとも、うれしいことを。"),
    Page(kLord, u"では、私たちは同類というわけですね。"),
    Goto(8),
    Label(6),
    Page(kPrincess, u"そういうところ、嫌いじゃないわ。"),
    SageSpeaking(),
    Page(kLord, u"……驚きました。"),
    Page(kLord, u"恐れられるか、呆れられるかと思っていたのですが。"),
    Page(kLord, u"姫様は、本当に変わった方だ。"),
    Goto(8),
    Label(7),
    Page(kPrincess, u"今の話は、聞かなかったことにするわ。"),
    SageSpeaking(),
    Page(kLord, u"……ええ、そのほうがよいでしょう。"),
    Page(kLord, u"お心遣い、感謝いたします。"),
    Page(kLord, u"やはり、姫様はお優しい。"),
    Label(8),
    SageSpeaking(),
    Page(kLord, u"姫様、私はまだ誰にも剣を捧げておりません。"),
    Page(kLord, u"いずれ、この国の王が決まるときが来ます。"),
    Page(kLord, u"そのときまでに、見極めさせていただきます。"),
    Figure1(kLord131),
    Page(kLord, u"姫様が、私を止められる方かどうかを。"),
    Page(kLord, u"……では、司教殿が待っておりますので。"),
    SageSpeaking(),
    Page(kLord, u"贈り物の件、くれぐれもお忘れなく。"),
    Page(kLord, u"……もっとも、お手紙なら話は別ですが。"),
    Page(kLord, u"それでは、また。"),
    SetTrace(kAnswer, 1),
    EndScene()
);

// Scr21xxSagesSearch: a book turns up in his library and sends him to a
// green plain.
constexpr auto kSagesSearch1 = Steps(
    SceneOpening(400), SetFlag(13, 1), Music(30, kMus<"10">),
    Backdrop(kResidence), Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"ある朝、エルネストの書庫に", u"見覚えのない一冊の本が置かれていた。"),
    ClearScreen(),
    Backdrop(kBac<"ia260000">), Wait(30, 30),
    TextWindow(),
    Page(kLord, u"……この本は？　私の蔵書ではない。"),
    Page(kLord, u"誰が置いていったのだろう。"),
    Face(kNarrationFace),
    Page(kNarration, u"エルネストは、指先で頁をなぞった。"),
    Page(kNarration, u"ほとんどの頁は、術をもってしても読めなかった。"),
    Page(kNarration, u"ただ一頁だけが、", u"指先に文字を伝えてきた。"),
    ClearLayer(kLayerFace),
    Page(kLord, u"『今月、緑の野を探せ』……。"),
    Page(kLord, u"緑の野、か。", u"騎士たちに頼んで、探してもらうとしよう。"),
    Page(kLord, u"この本が何を望んでいるのか、", u"知りたくてたまらない。"),
    EndScene()
);

// Scr21xxSagesSearch2: a blue lamp from a village; the book on his lap.
constexpr auto kSagesSearch2 = Steps(
    SceneOpening(401), Music(30, kMus<"08">),
    Backdrop(kReportRoom), Figure1(kMaid30), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    Figure1(kMaid31),
    Page(kMaid, u"姫様、探索に出ていた騎士が戻りました。"),
    Page(kMaid, u"ある村で、こんなものを見つけたそうです。"),
    Page(kMaid, u"青い灯りのともるランプです。", u"油も入れていないのに、消えないんですって。"),
    Page(kMaid, u"エルネスト様がお探しのものかもしれませんね。"),
    ReplayGuard(), IfReplay(1), HeirloomNotice(1733), Label(1),
    EndScene(), Check(),
    Music(30, kMus<"06">),
    Backdrop(kResidence), Figure1(kLord30), Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"その頃、エルネストが目を覚ますと、", u"あの本が膝の上に載っていた。"),
    ClearLayer(kLayerFace), SageSpeaking(),
    Page(kLord, u"……また、いつの間に。"),
    Page(kLord, u"読める頁が、増えている。"),
    Face(kNarrationFace), Figure1(kLord30),
    Page(kNarration, u"新しい頁は、湖のほとりを示していた。"),
    Page(kNarration, u"水に浮かぶ、軽く不思議なもの。"),
    Page(kNarration, u"それが次の手がかりであるらしかった。"),
    ClearLayer(kLayerFace), SageSpeaking(),
    Page(kLord, u"青い灯りは、確かに見つかったようだ。"),
    Page(kLord, u"この本は、先のことを知っているのか。"),
    Page(kLord, u"面白い。実に面白い。"),
    EndScene()
);

// Scr21xxSagesSearch3: a strange object from a lake; the book by his plate.
constexpr auto kSagesSearch3 = Steps(
    SceneOpening(402), Music(30, kMus<"08">),
    Backdrop(kReportRoom), Figure1(kMaid30), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    Figure1(kMaid31),
    Page(kMaid, u"姫様、また騎士が珍しいものを持ち帰りました。"),
    Page(kMaid, u"湖の岸に流れ着いていたそうです。"),
    Page(kMaid, u"見てください、とても軽いんです。"),
    Page(kMaid, u"何でできているのか、", u"誰にもわからないんですって。"),
    Page(kMaid, u"エルネスト様なら、ご存じでしょうか。"),
    ReplayGuard(), IfReplay(1), HeirloomNotice(1283), Label(1),
    EndScene(), Check(),
    Music(30, kMus<"06">),
    Backdrop(kResidence), Figure1(kLord30), Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"夕餉の席についたエルネストは、", u"皿の傍らに硬い感触を覚えた。"),
    Page(kNarration, u"あの本であった。"),
    ClearLayer(kLayerFace), SageSpeaking(),
    Page(kLord, u"食事の席にまで現れるとは。"),
    Page(kLord, u"よほど、急いでいるらしい。"),
    Face(kNarrationFace), Figure1(kLord30),
    Page(kNarration, u"新たに読めるようになった頁には、", u"町の名が記されていた。"),
    Page(kNarration, u"空から落ちてくるものを待て、と。"),
    Page(kNarration, u"エルネストは、しばし考え込んだ。"),
    ClearLayer(kLayerFace), SageSpeaking(),
    Page(kLord, u"空から落ちてくるもの……。"),
    Page(kLord, u"星か、雨か、それとも。"),
    Page(kLord, u"いや、考えるより確かめるほうが早い。"),
    Page(kLord, u"また、騎士たちの手を借りるとしよう。"),
    EndScene()
);

// Scr21xxSagesSearch4: a book fallen from the sky; the book on his bed.
constexpr auto kSagesSearch4 = Steps(
    SceneOpening(403), Music(30, kMus<"08">),
    Backdrop(kReportRoom), Figure1(kMaid30), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    Figure1(kMaid31),
    Page(kMaid, u"姫様、聞いてください！"),
    Sound(kSnd<"020">), Face(kNarrationFace),
    Page(kMaid, u"町の広場で、空から本が落ちてきたそうなんです。"),
    Page(kMaid, u"騎士様の目の前に、", u"どさっと音を立てて。"),
    Face(kPrincessFace),
    Page(kMaid, u"それがこの本です。"),
    Page(kMaid, u"不思議なことばかり続きますね。"),
    ReplayGuard(), IfReplay(1), HeirloomNotice(1265), Label(1),
    EndScene(), Check(),
    Music(30, kMus<"06">),
    Backdrop(kResidenceNight), Figure1(kLord30), Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"その夜、エルネストが寝室に入ると、"),
    Page(kNarration, u"寝台の上に、あの本が置かれていた。"),
    Page(kNarration, u"まるで、彼の帰りを待っていたかのように。"),
    ClearLayer(kLayerFace), SageSpeaking(),
    Page(kLord, u"……今度は何を教えてくれる？"),
    Page(kLord, u"どれ。"),
    Face(kNarrationFace), Figure1(kLord30),
    Page(kNarration, u"新しい頁には、ただ一行。"),
    Page(kNarration, u"『この本そのものを探せ』とあった。"),
    Page(kNarration, u"エルネストは、思わず笑い出した。"),
    ClearLayer(kLayerFace), SageSpeaking(),
    Page(kLord, u"この本を、探せと？"),
    Page(kLord, u"ここにあるというのに。"),
    Page(kLord, u"……いや、そういうことか。", u"探すべきは、私ではないのかもしれない。"),
    EndScene()
);

// Scr21xxSagesSearch5: he gives the exploring knight the book.
constexpr auto kSagesSearch5 = Steps(
    SceneOpening(404), Music(30, kMus<"08">), Backdrop(kReportRoom),
    Figure1(kMaid30), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    Figure1(kMaid31),
    Page(kMaid, u"姫様、エルネスト様の領地を探索した騎士が", u"戻ってまいりました。"),
    Page(kMaid, u"エルネスト様のお屋敷に招かれたそうなんです。"),
    Page(kMaid, u"そこで、一冊の本を渡されたんですって。"),
    Page(kMaid, u"エルネスト様は、こうおっしゃったそうです。"),
    EndScene(), Check(),
    Backdrop(kLibrary), Figure1(kLord30), Wait(30, 30),
    TextWindow(),
    SageSpeaking(),
    Page(kLord, u"この本は、あなたを待っていたのでしょう。"),
    Page(kLord, u"どうか、持っていってください。", u"それが、この本の望みです。"),
    Music(30, kMus<"08">), Backdrop(kReportRoom), Figure1(kMaid30), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    Figure1(kMaid31),
    Page(kMaid, u"あの本を探していたのは、", u"本のほうだったのかもしれませんね。"),
    Page(kMaid, u"なんだか、素敵なお話です。"),
    ReplayGuard(), IfReplay(1), HeirloomNotice(1264), Label(1),
    EndScene()
);

// Scr2170EndingLeadIn, up to how she would stop him. Band: 0 when the scene
// is over (she left the world with him), else 10 + the last answer (13: no
// valid answer).
constexpr auto kLeadInOpening = Steps(
    SetWork(kBand, 0),
    SceneOpening(140), SetVar(787, 1), Music(30, kMus<"12">),
    Backdrop(kReportRoom), Figure1(kLord30), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    SageSpeaking(),
    Page(kLord, u"諸侯が揃えば、いよいよ剣誓の儀が始まりますね。"),
    Page(kLord, u"姫様、その前にお話ししておきたいことがあります。"),
    Page(kLord, u"以前申し上げたとおり、", u"私が剣を捧げられるのは、私を止められる王だけ。"),
    Figure1(kLord131),
    Page(kLord, u"知識を求めて道を踏み外したとき、", u"私を引き戻せる方でなければならないのです。"),
    Page(kLord, u"姫様は、その覚悟がおありですか？"),
    Figure1(kLord30),
    ChoicePrompt(),
    Choose(u"scr/2170.txt(308)", u"わたしがあなたを止める", u"一緒に知識を追い求めたい"),
    Branch(1, 2), Goto(3),
    Label(1),
    Page(kPrincess, u"ええ。わたしが、あなたを止めてみせるわ。"),
    SageSpeaking(),
    Page(kLord, u"……頼もしいお言葉です。"),
    Page(kLord, u"ですが、言葉だけなら誰にでも言える。"),
    Page(kLord, u"私は、これまで何人もの王を見てまいりました。"),
    Page(kLord, u"誰ひとり、私を止められる者はいなかった。"),
    Page(kLord, u"姫様は、違うとおっしゃるのですね。"),
    Goto(3),
    Label(2),
    Page(kPrincess, u"止めたりしないわ。", u"一緒に知識を追い求めたいの。"),
    SageSpeaking(),
    Page(kLord, u"姫様……それは。"),
    Page(kLord, u"いけません。それは、", u"王となる方の言葉ではない。"),
    Page(kLord, u"姫様まで、私と同じ道を歩んでは……。"),
    Page(kLord, u"……いや、私は心のどこかで、", u"その言葉を待っていたのかもしれません。"),
    Sound(kSnd<"046">), CloseTextWindow(), ClearUpperLayers(), ClearLayer(kLayerFigure1),
    Backdrop(kBlackAlt), Wait(30, 30),
    TextWindow(), Face(kLordFace),
    Page(kLord, u"……この光は。まさか。"),
    Backdrop(kReportRoom), Figure1(kLord20), Figure2(kBishop40), TextWindow(), Face(kPrincessFace),
    BishopSpeakingToSage(), Page(kBishop, u"お迎えにまいりましたよ、王女殿下。"),
    SageSpeakingToBishop(), Page(kLord, u"セレスタン！　なぜここに。"),
    BishopSpeakingToSage(), Page(kBishop, u"殿下は、知識を望まれた。", u"ならば、私どもがお応えするのが道理。"),
    Page(kBishop, u"人が抱えうるすべての知識を、", u"殿下に差し上げましょう。"),
    Page(kBishop, u"この世界の外で。"),
    Page(kBishop, u"もちろん、エルネスト殿もご一緒に。"),
    SageSpeakingToBishop(), Page(kLord, u"待て、姫様はこの国の王となる方だ！", u"連れていくことは許さん！"),
    BishopSpeakingToSage(), Page(kBishop, u"もう遅いのですよ、友よ。"),
    Page(kBishop, u"殿下ご自身が、望まれたのですから。"),
    FadeOutScene(), Check(),
    Backdrop(kMessageBackdrop), Face(kNarrationFace), TextWindow(),
    Page(kNarration, u"剣誓の儀の日、諸侯は王城に集った。"),
    Page(kNarration, u"けれど、王女が姿を見せることはなかった。"),
    Page(kNarration, u"賢者エルネストもまた、", u"その日を境に行方が知れなくなった。"),
    Page(kNarration, u"屋敷の書庫には、読みかけの本が", u"一冊、開かれたまま残されていたという。"),
    Page(kNarration, u"人々は、二人が駆け落ちしたのだと噂した。"),
    Page(kNarration, u"ある者は、神隠しにあったのだと言った。"),
    Page(kNarration, u"二人がどこへ行ったのか、", u"知る者は誰もいない。"),
    Page(kNarration, u"ただ、協会だけが", u"その答えを知っているのかもしれない。"),
    ReplayGuard(), IfReplay(9),
    SetVar(105, 1),
    Return(),
    Label(9),
    EndScene(), Return(),
    Label(3),
    SageSpeaking(),
    Page(kLord, u"では、お聞かせください。", u"姫様は、どうやって私を止めるおつもりですか？"),
    Figure1(kLord30),
    SetTrace(kAnswer, 0),
    ChoicePrompt(),
    Choose(u"scr/2170.txt(693)", u"言葉の力で", u"力ずくで", u"愛の力で"),
    Branch(4, 5, 6),
    SetWork(kBand, 13), Return(),
    Label(4), SetWork(kBand, 10), Return(),
    Label(5), SetWork(kBand, 11), Return(),
    Label(6), SetWork(kBand, 12), Return()
);

constexpr Step kByWords[] = {
    Page(kPrincess, u"言葉の力で、あなたを説き伏せてみせるわ。"),
    Face(kNarrationFace),
    Page(kNarration, u"王女は、知るかぎりの言葉を尽くして", u"エルネストに語りかけた。"),
    ReplayGuard(),
};
constexpr auto kByWordsFailed = Steps(
    Face(kPrincessFace), SageSpeaking(),
    Page(kLord, u"……お見事です。ですが、私の心は動きません。"),
    Face(kNarrationFace), Figure1(kLord30),
    Page(kNarration, u"エルネストは悲しげに微笑むと、", u"静かに王女のもとを去っていった。"),
    FadeOutScene(), Check(),
    Backdrop(kBac<"ha150000">), Figure1(kLord20), Figure2(kBishop40), TextWindow(), Face(kPrincessFace),
    SageSpeakingToBishop(), Page(kLord, u"セレスタン。頼みがあります。"),
    BishopSpeakingToSage(), Page(kBishop, u"珍しいですね。あなたが私に頼みごととは。"),
    SageSpeakingToBishop(), Page(kLord, u"借りていた術を、お返しします。"),
    Page(kLord, u"私には、もう必要ありません。"),
    BishopSpeakingToSage(), Page(kBishop, u"……知ることを、あきらめるのですか？"),
    SageSpeakingToBishop(), Page(kLord, u"いいえ。探求はやめません。"),
    Page(kLord, u"ただ、これからは自分の力で探すつもりです。"),
    Page(kLord, u"指先と、耳と、人の言葉を頼りに。"),
    Page(kLord, u"姫様を見ていて、そう思ったのです。"),
    BishopSpeakingToSage(), Page(kBishop, u"あなたらしい答えだ。"),
    SageSpeakingToBishop(), Page(kLord, u"友として、受け取ってくれますか。"),
    BishopSpeakingToSage(), Page(kBishop, u"ええ。友として。"),
    Page(kBishop, u"……寂しくなりますね。")
);
constexpr auto kByWordsTaken = Steps(
    Face(kPrincessFace), SageSpeaking(),
    Page(kLord, u"……参りました。姫様の言葉には、", u"どんな書物にもない重みがある。"),
    Page(kLord, u"白状しましょう。私は協会の術を借りてまで、", u"自分ひとりで読むことにこだわっていた。"),
    Page(kLord, u"ですが、もう必要ありません。", u"これからは、姫様の声を聞いていたい。")
);

constexpr Step kByForce[] = {
    Page(kPrincess, u"力ずくでも、あなたを止めるわ。"),
    ReplayGuard(),
};
constexpr auto kByForceFailed = Steps(
    SageSpeaking(),
    Page(kLord, u"力ずく、ですか。"),
    Page(kLord, u"姫様の細腕で、私を押さえつけられるとでも？"),
    Figure1(kLord131),
    Page(kLord, u"……ならば、約束を破りましょう。"),
    Page(kLord, u"組み伏せられるくらいなら、", u"私の知るすべてを、今ここでお話しします。"),
    CloseTextWindow(), ClearUpperLayers(), ClearLayer(kLayerFigure1), Transition(0),
    Sound(kSnd<"029">), Overlay(kGlow), Face(kNarrationFace), TextWindow(),
    Page(kNarration, u"その瞬間、天から雷が落ちた。"),
    Page(kNarration, u"光が消えたとき、そこには", u"白い灰だけが残されていた。")
);
constexpr auto kByForceTaken = Steps(
    SageSpeaking(),
    Page(kLord, u"……姫様に、そこまでの力があるとは。"),
    Page(kLord, u"これでは、逃げようもありませんね。"),
    Page(kLord, u"降参です。"),
    Page(kLord, u"ため込んだ知識など、姫様の友情に比べれば", u"ちっぽけなものだと、ようやくわかりました。")
);

constexpr auto kByLove = Steps(
    Page(kPrincess, u"愛の力で、あなたを止めるわ。"),
    SageSpeaking(),
    Page(kLord, u"……愛、ですか。"),
    Page(kLord, u"考えたこともありませんでした。"),
    Figure1(kLord131),
    Page(kLord, u"私は、あらゆることを知ろうとしてきました。"),
    Page(kLord, u"ですが、愛を知識として", u"手に入れようと思ったことは一度もない。"),
    Page(kLord, u"書物には、愛について書かれたものも", u"山ほどあったというのに。"),
    SageSpeaking(),
    Page(kLord, u"姫様。私は、それを知りたい。"),
    Page(kLord, u"どんな書物よりも、姫様のそばで。", u"この飢えを満たすのは、きっとそれなのでしょう。")
);

// The art taken back by his friend.
constexpr auto kArtTakenBack = Steps(
    Sound(kSnd<"046">), CloseTextWindow(), ClearUpperLayers(), ClearLayer(kLayerFigure1),
    Backdrop(kBlackAlt), Wait(30, 30),
    TextWindow(), Face(kLordFace),
    Page(kLord, u"……この光は、セレスタンか。"),
    Backdrop(kReportRoom), Figure1(kLord20), Figure2(kBishop40), Transition(20), Pause(30),
    TextWindow(), Face(kPrincessFace),
    BishopSpeakingToSage(), Page(kBishop, u"ご無礼を。今日は司教としてではなく、", u"友としてまいりました。"),
    SageSpeakingToBishop(), Page(kLord, u"わかっています。貸したものを返してもらいに来たのでしょう。"),
    BishopSpeakingToSage(), Page(kBishop, u"ええ。あなたが選んだ道は、", u"協会とは相容れない。"),
    Page(kBishop, u"知識を分かち合う者に、", u"私どもの術は貸せないのです。"),
    Page(kBishop, u"残念ですが、これも約束ですので。"),
    SageSpeakingToBishop(), Page(kLord, u"かまいません。"),
    Page(kLord, u"これからは、姫様の声が私の灯りです。"),
    BishopSpeakingToSage(), Page(kBishop, u"……あなたは、変わりましたね。"),
    Page(kBishop, u"では、失礼いたします。"),
    SageSpeakingToBishop(), Page(kLord, u"長い間、ありがとう。友よ。"),
    Sound(kSnd<"028">), Sprite(kLayerEffect, kArtTaken),
    Page(kLord, u"……っ。"),
    BishopSpeakingToSage(), Page(kBishop, u"あなたの血に貸した宝は、", u"確かに返していただきました。"),
    SageSpeakingToBishop(), Page(kLord, u"……ああ。何も、見えない。", u"ですが、不思議と怖くはありません。")
);

int PlayEndingLeadIn(CGTavScr& s)
{
    constexpr const char16_t* kName = u"Scr2170EndingLeadIn";
    if (!RunSteps<kLeadInOpening>(s, kName))
        return 0;
    int answer = s.Band();
    if (answer == 0)
        return 1; // she left the world with him
    if (answer == 10)
    {
        if (!RunSteps<kByWords>(s, kName))
            return 0;
        s.Result() = s.ReplayMode() ? kWordsLevel : GetUnitField(s, 1, 10);
        if (s.Result() < kWordsLevel)
        {
            s.SceneChoice() = 1;
            return RunSteps<kByWordsFailed>(s, kName);
        }
        s.SceneChoice() = 2;
        if (!RunSteps<kByWordsTaken>(s, kName))
            return 0;
    }
    else if (answer == 11)
    {
        if (!RunSteps<kByForce>(s, kName))
            return 0;
        s.Result() = s.ReplayMode() ? kWordsLevel : GetUnitField(s, 1, 9);
        if (s.Result() < kWordsLevel)
        {
            if (!RunSteps<kByForceFailed>(s, kName))
                return 0;
            if (s.ReplayMode())
                return EndScene(s);
            if (IGTavData::IArea* area = s.Data->Area(5))
            {
                int lord = area->GetLord();
                area->SetStatus(2);
                if (IGTavData::IUnit* unit = lord >= 0 ? s.Data->Unit(static_cast<unsigned>(lord)) : nullptr)
                {
                    unit->SetLife(2);
                    unit->SetCondition(3);
                }
            }
            s.Drama->SetVariable(112, 1);
            return 1;
        }
        s.SceneChoice() = 2;
        if (!RunSteps<kByForceTaken>(s, kName))
            return 0;
    }
    else if (answer == 12)
    {
        s.SceneChoice() = 2;
        if (!RunSteps<kByLove>(s, kName))
            return 0;
    }
    if (!RunSteps<kArtTakenBack>(s, kName))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        if (IGTavData::IArea* area = s.Data->Area(5))
            area->SetFaction(1);
    }
    return EndScene(s);
}

// Scr2170Ending: after the coronation he muses on his lost friendship.
constexpr Step kEndingOpening[] = {
    ClearScreen(), Transition(0), MarkSeen(141), Music(0, kMus<"02">),
};
constexpr auto kEndingPages = Steps(
    FadeOutScene(),
    Backdrop(kBac<"ha250000">), Figure1(kLord30), Wait(10, 10),
    TextWindow(), Face(kPrincessFace),
    SageSpeaking(),
    Page(kLord, u"陛下、ご即位おめでとうございます。"),
    Page(kLord, u"……近頃、セレスタンとは", u"ふたりきりで会うことがなくなりました。"),
    Page(kLord, u"私が知識を人と分かち合うと決めてから、", u"彼は司教としてしか私に会わない。"),
    Figure1(kLord131),
    Page(kLord, u"協会が私を許していたのは、", u"私の知識が私ひとりのものだったからでしょう。"),
    Page(kLord, u"わかってはいたのです。"),
    Page(kLord, u"それでも、少し寂しいものですね。"),
    Figure1(kLord30),
    ChoicePrompt(),
    Choose(u"scr/2170.txt(950)", u"また友達に戻れるわ", u"楽しい今を作りましょう"),
    Branch(1, 2), Goto(3),
    Label(1),
    Page(kPrincess, u"わたしとあなたみたいに、", u"きっとまた友達に戻れるわ。"),
    SageSpeaking(), Page(kLord, u"……そうですね。陛下がおっしゃると、", u"本当にそうなる気がします。"),
    Goto(3),
    Label(2),
    Page(kPrincess, u"悲しい思い出より、", u"楽しい今を一緒に作りましょう。"),
    SageSpeaking(), Page(kLord, u"楽しい今、ですか。よい言葉だ。"),
    Page(kLord, u"では手始めに、陛下にひとつ", u"お話を聞かせてさしあげましょう。"),
    Label(3),
    ReplayGuard(), IfReplay(4), SetVar(768, 21), Label(4),
    EndScene()
);

int PlayEnding(CGTavScr& s)
{
    RunSteps<kEndingOpening>(s, u"Scr2170Ending");
    // The coronation's answer is not looked at: the scene's own next wait is.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    return RunSteps<kEndingPages>(s, u"Scr2170Ending");
}


constexpr SceneDef kScenes[] = {
    Scene<kPrincessAndSage1>(u"Scr21xxPrincessAndSage1"),
    SceneFunction(u"Scr2153PrincessAndSage2", &PlayPrincessAndSage2),
    Scene<kPrincessAndSage3>(u"Scr2153PrincessAndSage3"),
    Scene<kSagesSearch1>(u"Scr21xxSagesSearch"),
    Scene<kSagesSearch2>(u"Scr21xxSagesSearch2"),
    Scene<kSagesSearch3>(u"Scr21xxSagesSearch3"),
    Scene<kSagesSearch4>(u"Scr21xxSagesSearch4"),
    Scene<kSagesSearch5>(u"Scr21xxSagesSearch5"),
    SceneFunction(u"Scr2170EndingLeadIn", &PlayEndingLeadIn),
    SceneFunction(u"Scr2170Ending", &PlayEnding),
};
// clang-format on

} // namespace

std::span<const SceneDef> Lord5Scenes()
{
    return kScenes;
}

} // namespace GTav
