// Lord 5's events: the blind sage who reads by the association's art. The
// three chapters that follow the princess's gifts, the five chapters of the
// book that leads his search, and his ending lead-in (which may end the
// game, kill him or take back the art) and ending. The rules write the
// progress variables; the scenes write the goods, the home area's values,
// the lead-in's outcomes and answer word 10.
#include "cast/Cast.h"
#include "interfaces/IGTavData.h"
#include "scenario/lords/LordScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Threshold shared by the "by words" and "by force" answers of the lead-in. PlayEndingLeadIn
// compares it against unit field 10 for words and field 9 for force, read for unit 1. A value of
// 4899 fails and 4900 succeeds, because the test is a strict less-than. In replay mode the result
// is set to this exact value, so a replay always takes the success route.
constexpr int kWordsLevel = 4900; // the princess's wisdom or prowess that stops him

// clang-format off
// Scr21xxPrincessAndSage1: the maid fears a letter is useless to a blind
// lord; alone at night he reads it by the light of his palm.
constexpr auto kPrincessAndSage1 = Steps(
    SceneOpening(SeenScr21xxPrincessAndSage1), Music(30, kMus<"06">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"摂政様、エルネスト様への贈り物に", u"姫様がお手紙を添えられたのですけれど……。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"何か気がかりでも？"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"エルネスト様は、目がお見えにならないと聞きました。"),
    Speaks<Cast::kMaid>(u"お手紙をお送りしても、", u"かえって失礼にならないでしょうか。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"ああ、そのことなら心配はいりません。"),
    Speaks<Cast::kRegent>(u"あの方は、目が見えずとも書物をお読みになる。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"えっ？　どうやって、ですか？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"詳しくは私も存じません。", u"協会から、何か特別な術を授かっておられるとか。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"協会の……。", u"司教様と親しくしていらっしゃるのでしたね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"ええ。古くからのご友人だそうです。"),
    Speaks<Cast::kRegent>(u"賢者と呼ばれるほどの方です。", u"国じゅうの書物を読み尽くしたとも言われています。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"まあ。それなら姫様のお手紙も、", u"きっと読んでくださいますね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"むしろ、誤字がないか心配したほうがよいかもしれません。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"摂政様ったら。", u"姫様に聞かれたら叱られますよ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"……今のは聞かなかったことにしてください。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"ふふっ。どうしましょう。"),
    Speaks<Cast::kMaid>(u"でも、お返事がいただけるといいですね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"あの方は筆まめとは申せませんが、", u"姫様のお手紙なら、あるいは。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"楽しみに待つことにします。"),
    FadeOutScene(), Check(),
    Music(30, kMus<"07">),
    Backdrop(kBac<"ha101000">), FigureByCode<Cast::kErnest, 30>(Layer::Figure1), TextWindow(), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kGuard>(u"閣下、王女殿下より贈り物とお手紙が届いております。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"姫様から？　それは珍しい。"),
    Speaks<Cast::kErnest>(u"手紙は私の部屋へ。", u"今夜、ゆっくりと拝読しましょう。"),
    CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    Speaks<Cast::kGuard>(u"かしこまりました。"),
    CloseTextWindow(), ClearUpperLayers(), Transition(0),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その夜、エルネストは自室でひとり、", u"王女の手紙を広げた。"),
    Speaks<Cast::kNarration>(u"盲いた彼の目には、", u"紙の白さも文字の黒さも映らない。"),
    Speaks<Cast::kNarration>(u"けれど、彼は静かに", u"手のひらを手紙の上にかざした。"),
    Speaks<Cast::kNarration>(u"協会から貸し与えられた、", u"ただ彼ひとりのための術である。"),
    Sound(kSnd<"064">), Overlay(kBac<"hb000302">),
    Speaks<Cast::kNarration>(u"かすかな光が、手のひらからこぼれた。"),
    Speaks<Cast::kNarration>(u"光は紙の上をなぞり、", u"文字のかたちを彼の内へと運んでいく。"),
    Speaks<Cast::kNarration>(u"一文字、また一文字。", u"王女の丁寧な筆跡が、闇の中に浮かび上がった。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……ずいぶんと、まっすぐな字を書かれる方だ。"),
    Speaks<Cast::kErnest>(u"書物には書いていないことが、", u"この手紙には書いてある。"),
    Speaks<Cast::kErnest, 13>(Layer::Figure1, u"いつか、姫様をこの地にお招きしてみたいものですね。"),
    Speaks<Cast::kErnest>(u"そのときは、どんなお話をしましょうか。"),
    EndScene()
);
// clang-format on

enum class Sage2
{
    // Jump targets for the step list of the second princess-and-sage scene. Each value names one
    // Label, and every Branch lists its labels in the same order as the options of the Choose
    // before it. The Goto that follows a Branch is the route taken when none of the listed labels
    // is picked.
    Visit = 1,
    NotNow,
    // Both invitation answers meet here, except that NotNow ends the scene first. This label opens
    // the manor visit, which runs only after she accepts.
    AtTheManor,
    Direct,
    SmallTalk,
    // Both the Direct and the SmallTalk answers reach this label. Its first step resets Result to
    // -1, so any value left over from earlier scenes cannot reach the heirloom test in
    // PlayPrincessAndSage2.
    Talking,
    // The answer that adds 100 to the first home-area value. It leaves Result at -1.
    Power,
    // The answer that adds 100 to the second home-area value. It also leaves Result at -1.
    Wisdom,
    // The only answer that changes no home-area value. Instead it sets Result to 1, which
    // PlayPrincessAndSage2 reads later to decide whether the heirloom is offered.
    Beauty,
    // All three value answers meet here. So does the fallback Goto when no answer is picked, in
    // which case Result stays at -1.
    KingAnswered,
    Truth,
    Association,
    Reading,
    // The last label of the visit list. The heirloom and the coda are separate step lists, so the
    // C++ code can choose which of them run after the visit.
    Asked
};
// clang-format off
// Scr2153PrincessAndSage2, up to the heirloom: the invitation, the visit
// and his questions. Band stays 1 while the scene goes on past the
// declined invitation.
constexpr auto kPrincessAndSage2Visit = Steps(
    SetWork(CGTavScr::kBand, 1),
    SceneOpeningOnOwnFlag(), Music(30, kMus<"06">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"姫様、エルネスト殿からお返事が届きました。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"本当にお返事をくださったのですね！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"それも、ただのお礼状ではございません。"),
    Speaks<Cast::kRegent>(u"姫様をご自分の領地へお招きしたい、とのことです。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"まあ、エルネスト様のお屋敷へ？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"あの方が人を招かれるなど、まず聞いたことがありません。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"それだけ、姫様のお手紙が", u"お気に召したのではないでしょうか。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"かもしれません。", u"ただ、なにぶん変わったお方ですから。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"変わった、ですか？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"話が始まると、日が暮れても終わらぬそうです。"),
    Speaks<Cast::kRegent>(u"いかがなさいますか、姫様。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    SetTrace(CGTavScr::kSceneChoice, 0),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(503)", u"行ってみるわ", u"やめておくわ"),
    Branch(Sage2::Visit, Sage2::NotNow), Goto(Sage2::AtTheManor),
    Label(Sage2::Visit),
    SetTrace(CGTavScr::kSceneChoice, 1),
    Speaks<Cast::kPrincess>(u"せっかくのお招きだもの、行ってみるわ。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"では、さっそくお支度を。"),
    Speaks<Cast::kMaid>(u"道中のお菓子も用意しておきますね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"長話のご覚悟を。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"お土産話、楽しみにしています。"),
    Goto(Sage2::AtTheManor),
    Label(Sage2::NotNow),
    Speaks<Cast::kPrincess>(u"今は忙しいから、やめておくわ。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"そうですか……。"),
    Speaks<Cast::kMaid>(u"残念ですけれど、仕方ありませんね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"では、丁重にお断りの返事を出しておきましょう。"),
    SetWork(CGTavScr::kBand, 0),
    EndScene(), Return(),
    Label(Sage2::AtTheManor),
    FadeOutScene(), Check(),
    Music(30, kMus<"03">),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kErnest, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"ようこそおいでくださいました、姫様。"),
    Speaks<Cast::kErnest>(u"見てのとおり、書物ばかりの屋敷です。", u"退屈でなければよいのですが。"),
    Speaks<Cast::kErnest>(u"……ああ、私の目のことはお気になさらず。", u"見えずとも、姫様がどこにおられるかはわかります。"),
    Speaks<Cast::kErnest>(u"今日は、姫様とお話がしたくてお招きしました。"),
    Speaks<Cast::kErnest>(u"いくつか、お尋ねしたいことがあるのです。"),
    Speaks<Cast::kErnest>(u"さて、どこから始めましょうか。"),
    FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(661)", u"単刀直入に話しましょう", u"まずは世間話から"),
    Branch(Sage2::Direct, Sage2::SmallTalk), Goto(Sage2::Talking),
    Label(Sage2::Direct),
    Speaks<Cast::kPrincess>(u"単刀直入に話しましょう"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"それはありがたい。"),
    Speaks<Cast::kErnest>(u"回りくどい話は、私もあまり得意ではありません。"),
    Speaks<Cast::kErnest>(u"もっとも、一度話し始めると", u"長くなるとはよく言われますが。"),
    Speaks<Cast::kErnest>(u"では、さっそく。"),
    Goto(Sage2::Talking),
    Label(Sage2::SmallTalk),
    Speaks<Cast::kPrincess>(u"まずは世間話から始めましょう。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"世間話ですか。では、この地の古い伝承でも。"),
    Speaks<Cast::kErnest>(u"この屋敷の裏の森には、", u"昔、言葉を話す梟が住んでいたそうです。"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"賢者の世間話は、それから一刻あまりも続いた。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kErnest>(u"……おや、つい話し込んでしまいました。"),
    Speaks<Cast::kErnest>(u"では、本題に入りましょう。"),
    Label(Sage2::Talking),
    SetWork(CGTavScr::kResult, -1),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"姫様は、この世で何を最も尊いとお考えですか？"),
    FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(711)", u"すべてを治める強い力", u"社会をつなぐ言葉と知恵", u"美しさと権威"),
    Branch(Sage2::Power, Sage2::Wisdom, Sage2::Beauty), Goto(Sage2::KingAnswered),
    Label(Sage2::Power),
    Speaks<Cast::kPrincess>(u"すべてを治める強い力かしら。"),
    AddHomeAreaValue0(100),
    Goto(Sage2::KingAnswered),
    Label(Sage2::Wisdom),
    Speaks<Cast::kPrincess>(u"人と人とをつなぐ、言葉と知恵だと思うわ。"),
    AddHomeAreaValue1(100),
    Goto(Sage2::KingAnswered),
    Label(Sage2::Beauty),
    Speaks<Cast::kPrincess>(u"美しさと権威ね。"),
    SetWork(CGTavScr::kResult, 1),
    Label(Sage2::KingAnswered),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"なるほど。姫様らしいお答えです。"),
    Speaks<Cast::kErnest>(u"では、私の答えも申し上げねばなりませんね。"),
    Speaks<Cast::kErnest, 13>(Layer::Figure1, u"……と言いたいところですが、", u"実は、申し上げられないことも多いのです。"),
    Speaks<Cast::kErnest>(u"私は、ある方々と約束をしております。"),
    Speaks<Cast::kErnest>(u"知り得たことの一部は、", u"決して外に漏らさぬと誓ったのです。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"ですから、私の言葉がすべて真実だとは", u"お思いになりませんように。"),
    Speaks<Cast::kErnest>(u"ただ一つ、偽りなく申し上げられるのは、"),
    Speaks<Cast::kErnest>(u"私が何よりも尊ぶのは知識だということ。"),
    Speaks<Cast::kErnest>(u"知ることこそ、私の生きる理由なのです。"),
    FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(899)", u"どうして真実を誓えないの？", u"協会とのつながりは？", u"どうやって本を読むの？"),
    Branch(Sage2::Truth, Sage2::Association, Sage2::Reading), Goto(Sage2::Asked),
    Label(Sage2::Truth),
    Speaks<Cast::kPrincess>(u"どうして真実を誓えないの？"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"誓えば、その誓いを破ることになるからです。"),
    Speaks<Cast::kErnest>(u"私は、嘘をつく者にだけはなりたくないのですよ。"),
    Goto(Sage2::Asked),
    Label(Sage2::Association),
    Speaks<Cast::kPrincess>(u"協会とは、どういうつながりなの？"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"司教殿とは、古い友人です。"),
    Speaks<Cast::kErnest>(u"若い頃、私は知識を求めてさまよっておりました。"),
    Speaks<Cast::kErnest>(u"そのとき手を差し伸べてくれたのが、協会でした。"),
    Speaks<Cast::kErnest, 13>(Layer::Figure1, u"それ以上は……申し訳ありません。"),
    Speaks<Cast::kErnest>(u"約束がありますので。"),
    Goto(Sage2::Asked),
    Label(Sage2::Reading),
    Speaks<Cast::kPrincess>(u"目が見えないのに、どうやって本を読むの？"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"手のひらで、文字を感じ取るのです。"),
    Speaks<Cast::kErnest>(u"協会が貸してくれた術でしてね。"),
    Speaks<Cast::kErnest>(u"これがなければ、私はとうに", u"知ることをあきらめていたでしょう。"),
    Speaks<Cast::kErnest>(u"ありがたいことです。本当に。"),
    Label(Sage2::Asked),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……正直に申し上げましょう。"),
    Speaks<Cast::kErnest>(u"今日の私の答えには、", u"偽りも混ざっておりました。"),
    Speaks<Cast::kErnest>(u"それでも、姫様とお話しできてよかった。"),
    Speaks<Cast::kErnest>(u"すっかり遅くなってしまいましたね。"),
    Speaks<Cast::kErnest>(u"護衛をつけますので、", u"どうかお気をつけてお帰りください。")
);

// The heirloom he offers a princess who named beauty and authority.
constexpr auto kHeirloom = Steps(
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"そうだ、姫様。お帰りの前に。"),
    Speaks<Cast::kErnest>(u"美しさと権威を尊ぶとおっしゃった姫様に、", u"ふさわしい品があります。"),
    Speaks<Cast::kErnest>(u"わが家に伝わる品です。", u"書物ばかりの私には、宝の持ち腐れですから。")
);
// Kept apart from kHeirloom so that PlayPrincessAndSage2 can skip only the goods notice in fun
// mode and keep the dialogue. The goods id 1712 is the same number that the function passes to
// TestAndSetEventFired.
constexpr auto kHeirloomGoods = Steps(GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1712, kSnd<"068">));

// After the visit: he tells his friend the bishop that he kept the secret.
constexpr auto kPrincessAndSage2Coda = Steps(
    FadeOutScene(), Check(),
    Music(0, nullptr),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kErnest, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……行かれたか。"),
    Speaks<Cast::kErnest>(u"不思議な方だ。話していると、", u"時が経つのを忘れてしまう。"),
    CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Sound(kSnd<"046">),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"今宵は、ずいぶんと楽しそうですね。"),
    Speaks<Cast::kCelestin>(u"王女殿下とお会いになったとか。"),
    Speaks<Cast::kCelestin>(u"それで、いかがでした？"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"ご心配なく、セレスタン。", u"約束は守りましたよ。"),
    Speaks<Cast::kErnest>(u"協会のことは、何ひとつ話していません。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"疑ってなどおりませんよ。"),
    Speaks<Cast::kCelestin>(u"あなたは、約束を違える方ではない。"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"……ですが、少し危うかった。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"ほう。あなたが、ですか。"),
    Speaks<Cast::kCelestin>(u"それは珍しい。"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"あの方には、話したくなってしまうのです。"),
    Speaks<Cast::kErnest>(u"知っていることを、すべて。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"……くれぐれも、お気をつけて。友よ。"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"わかっていますよ。"),
    EndScene()
);
// clang-format on

int PlayPrincessAndSage2(SceneScript& s)
{
    // Any failed step list is passed on as 0, and nothing after it runs. The same scene name is
    // given to every RunSteps call in this function.
    if (!RunSteps<kPrincessAndSage2Visit>(s, u"Scr2153PrincessAndSage2"))
        return 0;
    // The NotNow branch sets Band back to 0 and ends the scene inside the step list. When Band
    // reads 0 here, the heirloom and the coda are both skipped.
    if (s.Band() == 0)
        return 1; // she declined the visit
    // Band is reused to hold the result of TestAndSetEventFired for id 1712, so it no longer means
    // "visit accepted" after this line. The heirloom test below needs this call to yield 0.
    s.Band() = TestAndSetEventFired(s, 1712, 0);
    // The heirloom runs only when two things hold: the call above yielded 0, and the princess
    // answered beauty and authority, which is the only answer that sets Result to 1. For example,
    // Power leaves Result at -1, so no heirloom is offered, whatever the call returned.
    if (s.Band() == 0 && s.Result() == 1)
    {
        if (!RunSteps<kHeirloom>(s, u"Scr2153PrincessAndSage2"))
            return 0;
        // ReplayMode is refreshed from the data's fun-mode flag just before the goods step. In
        // that mode the heirloom dialogue still plays, but the goods notice does not.
        s.ReplayMode() = s.Data->IsFunMode();
        if (!s.ReplayMode() && !RunSteps<kHeirloomGoods>(s, u"Scr2153PrincessAndSage2"))
            return 0;
    }
    // The coda runs after every accepted visit that has not failed, with or without the heirloom.
    // Its result becomes the return value of the function.
    return RunSteps<kPrincessAndSage2Coda>(s, u"Scr2153PrincessAndSage2");
}

// Jump targets for kPrincessAndSage3. The scene choice trace is set to 0 at the opening and to 1
// only as the very last step. A run that ends early, through Careful, therefore leaves it at 0.
enum class Sage3
{
    // The answer that ends the scene at once with EndScene and Return. It skips his confession and
    // the second choice.
    Careful = 1,
    NoReward,
    // This answer has no Goto of its own. After two lines it runs straight on into the Warned
    // label, as NoReward does through its Goto.
    WhatKing,
    Warned,
    AlikeToo,
    NotDislike,
    NotHeard,
    // All three answers to the second choice meet here. This part of the scene then runs to the
    // end, where the choice trace is set to 1.
    Answered
};
// clang-format off
// Scr2153PrincessAndSage3: he comes by the bishop's road of light to ask
// that the gifts stop; only one who can stop him could be his king.
constexpr auto kPrincessAndSage3 = Steps(
    SceneOpening(SeenScr2153PrincessAndSage3), SetTrace(CGTavScr::kSceneChoice, 0), Music(30, kMus<"06">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"姫様、エルネスト殿がお見えです。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"えっ？　でも、お手紙を出したのは昨日ですよ？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure2, u"あの方の領地からでは、", u"どれほど馬を急がせても三日はかかるはずですが……。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kRegent, 20>(Layer::Figure2), u"いったい、どうやっていらしたのでしょう。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), CloseTextWindow(), ClearUpperLayers(),
    Wait(10, 10, kTrs<"9">),
    Backdrop(kPlainBackdrop), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    Wait(10, 10, kTrs<"9">),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"突然お邪魔して申し訳ありません、姫様。"),
    Speaks<Cast::kErnest>(u"司教殿に、光の道を通していただきました。"),
    Speaks<Cast::kErnest>(u"今日は、お願いがあってまいりました。"),
    Speaks<Cast::kErnest>(u"これ以上、私に贈り物をなさらないでいただきたいのです。"),
    Speaks<Cast::kErnest, 13>(Layer::Figure1, u"お気持ちはうれしく思っております。"),
    Speaks<Cast::kErnest>(u"ですが、私は王を器で選ぶと決めております。"),
    Speaks<Cast::kErnest>(u"贈り物で心を動かされては、", u"その目が曇ってしまう。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"どうか、お許しください。"),
    FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(1349)", u"気をつけるわ", u"見返りなんて期待していない", u"どんな王を望んでいるの？"),
    Branch(Sage3::Careful, Sage3::NoReward, Sage3::WhatKing), Goto(Sage3::Warned),
    Label(Sage3::Careful),
    Speaks<Cast::kPrincess>(u"わかったわ。これからは気をつける。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"ありがとうございます。では、これにて。"),
    EndScene(), Return(),
    Label(Sage3::NoReward),
    Speaks<Cast::kPrincess>(u"見返りなんて期待していないわ。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……そうでしたか。"),
    Speaks<Cast::kErnest>(u"これは、失礼なことを申しました。"),
    Speaks<Cast::kErnest>(u"姫様は、ただ贈りたくて", u"贈ってくださっていたのですね。"),
    Speaks<Cast::kErnest>(u"私は、人の心を読むのがどうにも下手なようです。"),
    Goto(Sage3::Warned),
    Label(Sage3::WhatKing),
    Speaks<Cast::kPrincess>(u"あなたは、どんな王を望んでいるの？"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……鋭いことをお聞きになる。"),
    Speaks<Cast::kErnest>(u"それをお話しするには、", u"私自身のことを打ち明けねばなりません。"),
    Label(Sage3::Warned),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"私は、知ることに飢えているのです。"),
    Speaks<Cast::kErnest>(u"どれほど書物を読んでも、", u"その飢えは満たされない。"),
    Speaks<Cast::kErnest>(u"そしてその飢えのために、", u"私は協会と約束を交わしました。"),
    Speaks<Cast::kErnest>(u"協会は私に術を貸し、", u"私は協会の秘密を守る。"),
    Speaks<Cast::kErnest, 13>(Layer::Figure1, u"協会の知識に触れるたび、", u"私はもっと知りたくなる。"),
    Speaks<Cast::kErnest>(u"いつか、そのためなら", u"何を差し出しても惜しくなくなるかもしれません。"),
    Speaks<Cast::kErnest>(u"国でさえも。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"おわかりでしょう、姫様。"),
    Speaks<Cast::kErnest>(u"私は、危うい家臣なのです。"),
    Speaks<Cast::kErnest>(u"ですから、私が仕えられるのは", u"私を止められる方だけ。"),
    Speaks<Cast::kErnest>(u"私が道を踏み外したとき、", u"引き戻してくださる方だけなのです。"),
    Speaks<Cast::kErnest>(u"……このようなことを話したのは、姫様が初めてです。"),
    FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/2153.txt(1556)", u"わたしも似たようなものよ", u"そういうところ、嫌いじゃない", u"聞かなかったことにするわ"),
    Branch(Sage3::AlikeToo, Sage3::NotDislike, Sage3::NotHeard), Goto(Sage3::Answered),
    Label(Sage3::AlikeToo),
    Speaks<Cast::kPrincess>(u"知りたがりなのは、わたしも似たようなものよ。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"姫様も、ですか。"),
    Speaks<Cast::kErnest>(u"それは……なんとも、うれしいことを。"),
    Speaks<Cast::kErnest>(u"では、私たちは同類というわけですね。"),
    Goto(Sage3::Answered),
    Label(Sage3::NotDislike),
    Speaks<Cast::kPrincess>(u"そういうところ、嫌いじゃないわ。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……驚きました。"),
    Speaks<Cast::kErnest>(u"恐れられるか、呆れられるかと思っていたのですが。"),
    Speaks<Cast::kErnest>(u"姫様は、本当に変わった方だ。"),
    Goto(Sage3::Answered),
    Label(Sage3::NotHeard),
    Speaks<Cast::kPrincess>(u"今の話は、聞かなかったことにするわ。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……ええ、そのほうがよいでしょう。"),
    Speaks<Cast::kErnest>(u"お心遣い、感謝いたします。"),
    Speaks<Cast::kErnest>(u"やはり、姫様はお優しい。"),
    Label(Sage3::Answered),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"姫様、私はまだ誰にも剣を捧げておりません。"),
    Speaks<Cast::kErnest>(u"いずれ、この国の王が決まるときが来ます。"),
    Speaks<Cast::kErnest>(u"そのときまでに、見極めさせていただきます。"),
    Speaks<Cast::kErnest, 13>(Layer::Figure1, u"姫様が、私を止められる方かどうかを。"),
    Speaks<Cast::kErnest>(u"……では、司教殿が待っておりますので。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"贈り物の件、くれぐれもお忘れなく。"),
    Speaks<Cast::kErnest>(u"……もっとも、お手紙なら話は別ですが。"),
    Speaks<Cast::kErnest>(u"それでは、また。"),
    SetTrace(CGTavScr::kSceneChoice, 1),
    EndScene()
);

// Scr21xxSagesSearch: a book turns up in his library and sends him to a
// green plain.
constexpr auto kSagesSearch1 = Steps(
    SceneOpening(SeenScr21xxSagesSearch), SetFlag(FlagSagesSearch1, 1), Music(30, kMus<"10">),
    Backdrop(kBac<"ha100000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"ある朝、エルネストの書庫に", u"見覚えのない一冊の本が置かれていた。"),
    ClearScreen(),
    Backdrop(kBac<"ia260000">), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kErnest>(u"……この本は？　私の蔵書ではない。"),
    Speaks<Cast::kErnest>(u"誰が置いていったのだろう。"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"エルネストは、指先で頁をなぞった。"),
    Speaks<Cast::kNarration>(u"ほとんどの頁は、術をもってしても読めなかった。"),
    Speaks<Cast::kNarration>(u"ただ一頁だけが、", u"指先に文字を伝えてきた。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kErnest>(u"『今月、緑の野を探せ』……。"),
    Speaks<Cast::kErnest>(u"緑の野、か。", u"騎士たちに頼んで、探してもらうとしよう。"),
    Speaks<Cast::kErnest>(u"この本が何を望んでいるのか、", u"知りたくてたまらない。"),
    EndScene()
);
// clang-format on

enum class Search2
{
    // The only label of kSagesSearch2. It is handed to OutsideReplay together with the goods
    // notice for id 1733, so no Label step for it is written out by hand.
    Granted = 1
};
// clang-format off
// Scr21xxSagesSearch2: a blue lamp from a village; the book on his lap.
constexpr auto kSagesSearch2 = Steps(
    SceneOpening(SeenScr21xxSagesSearch2), Music(30, kMus<"08">),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様、探索に出ていた騎士が戻りました。"),
    Speaks<Cast::kMaid>(u"ある村で、こんなものを見つけたそうです。"),
    Speaks<Cast::kMaid>(u"青い灯りのともるランプです。", u"油も入れていないのに、消えないんですって。"),
    Speaks<Cast::kMaid>(u"エルネスト様がお探しのものかもしれませんね。"),
    OutsideReplay(Search2::Granted, GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1733, kSnd<"068">)),
    EndScene(), Check(),
    Music(30, kMus<"06">),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kErnest, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その頃、エルネストが目を覚ますと、", u"あの本が膝の上に載っていた。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……また、いつの間に。"),
    Speaks<Cast::kErnest>(u"読める頁が、増えている。"),
    CastFace<Cast::kNarration, 0, 1>(), FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    Speaks<Cast::kNarration>(u"新しい頁は、湖のほとりを示していた。"),
    Speaks<Cast::kNarration>(u"水に浮かぶ、軽く不思議なもの。"),
    Speaks<Cast::kNarration>(u"それが次の手がかりであるらしかった。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"青い灯りは、確かに見つかったようだ。"),
    Speaks<Cast::kErnest>(u"この本は、先のことを知っているのか。"),
    Speaks<Cast::kErnest>(u"面白い。実に面白い。"),
    EndScene()
);
// clang-format on

enum class Search3
{
    // The only label of kSagesSearch3, handed to OutsideReplay with the goods notice for id 1283.
    // It works the same way as in the other search chapters.
    Granted = 1
};
// clang-format off
// Scr21xxSagesSearch3: a strange object from a lake; the book by his plate.
constexpr auto kSagesSearch3 = Steps(
    SceneOpening(SeenScr21xxSagesSearch3), Music(30, kMus<"08">),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様、また騎士が珍しいものを持ち帰りました。"),
    Speaks<Cast::kMaid>(u"湖の岸に流れ着いていたそうです。"),
    Speaks<Cast::kMaid>(u"見てください、とても軽いんです。"),
    Speaks<Cast::kMaid>(u"何でできているのか、", u"誰にもわからないんですって。"),
    Speaks<Cast::kMaid>(u"エルネスト様なら、ご存じでしょうか。"),
    OutsideReplay(Search3::Granted, GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1283, kSnd<"068">)),
    EndScene(), Check(),
    Music(30, kMus<"06">),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kErnest, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"夕餉の席についたエルネストは、", u"皿の傍らに硬い感触を覚えた。"),
    Speaks<Cast::kNarration>(u"あの本であった。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"食事の席にまで現れるとは。"),
    Speaks<Cast::kErnest>(u"よほど、急いでいるらしい。"),
    CastFace<Cast::kNarration, 0, 1>(), FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    Speaks<Cast::kNarration>(u"新たに読めるようになった頁には、", u"町の名が記されていた。"),
    Speaks<Cast::kNarration>(u"空から落ちてくるものを待て、と。"),
    Speaks<Cast::kNarration>(u"エルネストは、しばし考え込んだ。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"空から落ちてくるもの……。"),
    Speaks<Cast::kErnest>(u"星か、雨か、それとも。"),
    Speaks<Cast::kErnest>(u"いや、考えるより確かめるほうが早い。"),
    Speaks<Cast::kErnest>(u"また、騎士たちの手を借りるとしよう。"),
    EndScene()
);
// clang-format on

enum class Search4
{
    // The only label of kSagesSearch4, handed to OutsideReplay with the goods notice for id 1265.
    Granted = 1
};
// clang-format off
// Scr21xxSagesSearch4: a book fallen from the sky; the book on his bed.
constexpr auto kSagesSearch4 = Steps(
    SceneOpening(SeenScr21xxSagesSearch4), Music(30, kMus<"08">),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様、聞いてください！"),
    Sound(kSnd<"020">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kMaid>(u"町の広場で、空から本が落ちてきたそうなんです。"),
    Speaks<Cast::kMaid>(u"騎士様の目の前に、", u"どさっと音を立てて。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"それがこの本です。"),
    Speaks<Cast::kMaid>(u"不思議なことばかり続きますね。"),
    OutsideReplay(Search4::Granted, GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1265, kSnd<"068">)),
    EndScene(), Check(),
    Music(30, kMus<"06">),
    Backdrop(kBac<"ha101000">), FigureByCode<Cast::kErnest, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その夜、エルネストが寝室に入ると、"),
    Speaks<Cast::kNarration>(u"寝台の上に、あの本が置かれていた。"),
    Speaks<Cast::kNarration>(u"まるで、彼の帰りを待っていたかのように。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……今度は何を教えてくれる？"),
    Speaks<Cast::kErnest>(u"どれ。"),
    CastFace<Cast::kNarration, 0, 1>(), FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    Speaks<Cast::kNarration>(u"新しい頁には、ただ一行。"),
    Speaks<Cast::kNarration>(u"『この本そのものを探せ』とあった。"),
    Speaks<Cast::kNarration>(u"エルネストは、思わず笑い出した。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"この本を、探せと？"),
    Speaks<Cast::kErnest>(u"ここにあるというのに。"),
    Speaks<Cast::kErnest>(u"……いや、そういうことか。", u"探すべきは、私ではないのかもしれない。"),
    EndScene()
);
// clang-format on

enum class Search5
{
    // The only label of kSagesSearch5. In this chapter the OutsideReplay wrapping the goods notice
    // for id 1264 is the last step before EndScene, not a step in the middle of the scene.
    Granted = 1
};
// clang-format off
// Scr21xxSagesSearch5: he gives the exploring knight the book.
constexpr auto kSagesSearch5 = Steps(
    SceneOpening(SeenScr21xxSagesSearch5), Music(30, kMus<"08">), Backdrop(kBac<"ha160000">),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様、エルネスト様の領地を探索した騎士が", u"戻ってまいりました。"),
    Speaks<Cast::kMaid>(u"エルネスト様のお屋敷に招かれたそうなんです。"),
    Speaks<Cast::kMaid>(u"そこで、一冊の本を渡されたんですって。"),
    Speaks<Cast::kMaid>(u"エルネスト様は、こうおっしゃったそうです。"),
    EndScene(), Check(),
    Backdrop(kBac<"ha102000">), FigureByCode<Cast::kErnest, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"この本は、あなたを待っていたのでしょう。"),
    Speaks<Cast::kErnest>(u"どうか、持っていってください。", u"それが、この本の望みです。"),
    Music(30, kMus<"08">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"あの本を探していたのは、", u"本のほうだったのかもしれませんね。"),
    Speaks<Cast::kMaid>(u"なんだか、素敵なお話です。"),
    OutsideReplay(Search5::Granted, GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1264, kSnd<"068">)),
    EndScene()
);
// clang-format on

enum class LeadIn
{
    // Labels for the opening of the lead-in. StopYou and SeekTogether answer the first choice.
    // Chosen leads to the second choice, whose ByWords, ByForce and ByLove labels each store 10,
    // 11 or 12 in Band and return. PlayEndingLeadIn then runs the matching C++ branch.
    StopYou = 1,
    SeekTogether,
    Chosen,
    ByWords,
    ByForce,
    ByLove,
    // The label given to OutsideReplay around the game-over write on the SeekTogether route. It is
    // kept apart from the dialogue labels 1 to 6.
    Replayed = 9
};
// clang-format off
// Scr2170EndingLeadIn, up to how she would stop him. Band: 0 when the scene
// is over (she left the world with him), else 10 + the last answer (13: no
// valid answer).
constexpr auto kLeadInOpening = Steps(
    SetWork(CGTavScr::kBand, 0),
    SceneOpeningOnOwnFlag(), SetVar(VarEndingLeadIn5, 1), Music(30, kMus<"12">),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kErnest, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"諸侯が揃えば、いよいよ剣誓の儀が始まりますね。"),
    Speaks<Cast::kErnest>(u"姫様、その前にお話ししておきたいことがあります。"),
    Speaks<Cast::kErnest>(u"以前申し上げたとおり、", u"私が剣を捧げられるのは、私を止められる王だけ。"),
    Speaks<Cast::kErnest, 13>(Layer::Figure1, u"知識を求めて道を踏み外したとき、", u"私を引き戻せる方でなければならないのです。"),
    Speaks<Cast::kErnest>(u"姫様は、その覚悟がおありですか？"),
    FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/2170.txt(308)", u"わたしがあなたを止める", u"一緒に知識を追い求めたい"),
    Branch(LeadIn::StopYou, LeadIn::SeekTogether), Goto(LeadIn::Chosen),
    Label(LeadIn::StopYou),
    Speaks<Cast::kPrincess>(u"ええ。わたしがあなたを止めるわ。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……頼もしいお言葉です。"),
    Speaks<Cast::kErnest>(u"ですが、言葉だけなら誰にでも言える。"),
    Speaks<Cast::kErnest>(u"私は、これまで何人もの王を見てまいりました。"),
    Speaks<Cast::kErnest>(u"誰ひとり、私を止められる者はいなかった。"),
    Speaks<Cast::kErnest>(u"姫様は、違うとおっしゃるのですね。"),
    Goto(LeadIn::Chosen),
    Label(LeadIn::SeekTogether),
    Speaks<Cast::kPrincess>(u"止めたりしないわ。", u"一緒に知識を追い求めたいの。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"姫様……それは。"),
    Speaks<Cast::kErnest>(u"いけません。それは、", u"王となる方の言葉ではない。"),
    Speaks<Cast::kErnest>(u"姫様まで、私と同じ道を歩んでは……。"),
    Speaks<Cast::kErnest>(u"……いや、私は心のどこかで、", u"その言葉を待っていたのかもしれません。"),
    Sound(kSnd<"046">), CloseTextWindow(), ClearUpperLayers(), ClearLayer(Layer::Figure1),
    Backdrop(kBac<"hb000000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kErnest, 0, 1>(),
    Speaks<Cast::kErnest>(u"……この光は。まさか。"),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kErnest, 20>(Layer::Figure1), FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"お迎えにまいりましたよ、王女殿下。"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"セレスタン！　なぜここに。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"殿下は、知識を望まれた。", u"ならば、私どもがお応えするのが道理。"),
    Speaks<Cast::kCelestin>(u"人が抱えうるすべての知識を、", u"殿下に差し上げましょう。"),
    Speaks<Cast::kCelestin>(u"この世界の外で。"),
    Speaks<Cast::kCelestin>(u"もちろん、エルネスト殿もご一緒に。"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"待て、姫様はこの国の王となる方だ！", u"連れていくことは許さん！"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"もう遅いのですよ、友よ。"),
    Speaks<Cast::kCelestin>(u"殿下ご自身が、望まれたのですから。"),
    FadeOutScene(), Check(),
    Backdrop(kMessageBackdrop), CastFace<Cast::kNarration, 0, 1>(), TextWindow(),
    Speaks<Cast::kNarration>(u"剣誓の儀の日、諸侯は王城に集った。"),
    Speaks<Cast::kNarration>(u"けれど、王女が姿を見せることはなかった。"),
    Speaks<Cast::kNarration>(u"賢者エルネストもまた、", u"その日を境に行方が知れなくなった。"),
    Speaks<Cast::kNarration>(u"屋敷の書庫には、読みかけの本が", u"一冊、開かれたまま残されていたという。"),
    Speaks<Cast::kNarration>(u"人々は、二人が駆け落ちしたのだと噂した。"),
    Speaks<Cast::kNarration>(u"ある者は、神隠しにあったのだと言った。"),
    Speaks<Cast::kNarration>(u"二人がどこへ行ったのか、", u"知る者は誰もいない。"),
    Speaks<Cast::kNarration>(u"ただ、協会だけが", u"その答えを知っているのかもしれない。"),
    OutsideReplay(LeadIn::Replayed,
    SetVar(VarGameOver, 1),
    Return()),
    EndScene(), Return(),
    Label(LeadIn::Chosen),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"では、お聞かせください。", u"姫様は、どうやって私を止めるおつもりですか？"),
    FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    SetTrace(CGTavScr::kSceneChoice, 0),
    ChoicePrompt(),
    Choose(u"scr/2170.txt(693)", u"言葉の力で", u"力ずくで", u"愛の力で"),
    Branch(LeadIn::ByWords, LeadIn::ByForce, LeadIn::ByLove),
    SetWork(CGTavScr::kBand, 13), Return(),
    Label(LeadIn::ByWords), SetWork(CGTavScr::kBand, 10), Return(),
    Label(LeadIn::ByForce), SetWork(CGTavScr::kBand, 11), Return(),
    Label(LeadIn::ByLove), SetWork(CGTavScr::kBand, 12), Return()
);

// Declared as a plain Step array rather than with Steps, and RunSteps accepts both forms. It ends
// with ReplayGuard, as kByForce does, before the C++ code reads the unit field.
constexpr Step kByWords[] = {
    Speaks<Cast::kPrincess>(u"言葉の力で、あなたを説き伏せてみせるわ。"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は、知るかぎりの言葉を尽くして", u"エルネストに語りかけた。"),
    ReplayGuard(),
};
// Played when the words check fails. PlayEndingLeadIn returns this list's result directly, so
// kArtTakenBack and the faction write never follow. In the dialogue he hands the art back to his
// friend himself.
constexpr auto kByWordsFailed = Steps(
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……お見事です。ですが、私の心は動きません。"),
    CastFace<Cast::kNarration, 0, 1>(), FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    Speaks<Cast::kNarration>(u"エルネストは悲しげに微笑むと、", u"静かに王女のもとを去っていった。"),
    FadeOutScene(), Check(),
    Backdrop(kBac<"ha150000">), FigureByCode<Cast::kErnest, 20>(Layer::Figure1), FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"セレスタン。頼みがあります。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"珍しいですね。あなたが私に頼みごととは。"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"借りていた術を、お返しします。"),
    Speaks<Cast::kErnest>(u"私には、もう必要ありません。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"……知ることを、あきらめるのですか？"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"いいえ。探求はやめません。"),
    Speaks<Cast::kErnest>(u"ただ、これからは自分の力で探すつもりです。"),
    Speaks<Cast::kErnest>(u"指先と、耳と、人の言葉を頼りに。"),
    Speaks<Cast::kErnest>(u"姫様を見ていて、そう思ったのです。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"あなたらしい答えだ。"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"友として、受け取ってくれますか。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"ええ。友として。"),
    Speaks<Cast::kCelestin>(u"……寂しくなりますね。")
);
// Played when the words check passes. Afterwards control falls through to kArtTakenBack and the
// faction write, as it does for the other two successful answers.
constexpr auto kByWordsTaken = Steps(
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……参りました。姫様の言葉には、", u"どんな書物にもない重みがある。"),
    Speaks<Cast::kErnest>(u"白状しましょう。私は協会の術を借りてまで、", u"自分ひとりで読むことにこだわっていた。"),
    Speaks<Cast::kErnest>(u"ですが、もう必要ありません。", u"これからは、姫様の声を聞いていたい。")
);

// Only the princess's line and the guard. Whether he yields or the fatal route runs is decided in
// C++ from unit field 9.
constexpr Step kByForce[] = {
    Speaks<Cast::kPrincess>(u"力ずくでも、あなたを止めるわ。"),
    ReplayGuard(),
};
// The failed force route. In the dialogue he breaks his promise and is struck down. After this
// list, outside replay, the function changes area 5 and his unit.
constexpr auto kByForceFailed = Steps(
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"力ずく、ですか。"),
    Speaks<Cast::kErnest>(u"姫様の細腕で、私を押さえつけられるとでも？"),
    Speaks<Cast::kErnest, 13>(Layer::Figure1, u"……ならば、約束を破りましょう。"),
    Speaks<Cast::kErnest>(u"組み伏せられるくらいなら、", u"私の知るすべてを、今ここでお話しします。"),
    CloseTextWindow(), ClearUpperLayers(), ClearLayer(Layer::Figure1), Transition(0),
    Sound(kSnd<"029">), Overlay(kBac<"hb000302">), CastFace<Cast::kNarration, 0, 1>(), TextWindow(),
    Speaks<Cast::kNarration>(u"その瞬間、天から雷が落ちた。"),
    Speaks<Cast::kNarration>(u"光が消えたとき、そこには", u"白い灰だけが残されていた。")
);
// The successful force route. It then continues, as kByWordsTaken does, into kArtTakenBack.
constexpr auto kByForceTaken = Steps(
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……姫様に、そこまでの力があるとは。"),
    Speaks<Cast::kErnest>(u"これでは、逃げようもありませんね。"),
    Speaks<Cast::kErnest>(u"降参です。"),
    Speaks<Cast::kErnest>(u"ため込んだ知識など、姫様の友情に比べれば", u"ちっぽけなものだと、ようやくわかりました。")
);

// The love answer has no threshold check. This list always plays, and SceneChoice is set to 2
// before it.
constexpr auto kByLove = Steps(
    Speaks<Cast::kPrincess>(u"愛の力で、あなたを止めるわ。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……愛、ですか。"),
    Speaks<Cast::kErnest>(u"考えたこともありませんでした。"),
    Speaks<Cast::kErnest, 13>(Layer::Figure1, u"私は、あらゆることを知ろうとしてきました。"),
    Speaks<Cast::kErnest>(u"ですが、愛を知識として", u"手に入れようと思ったことは一度もない。"),
    Speaks<Cast::kErnest>(u"書物には、愛について書かれたものも", u"山ほどあったというのに。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"姫様。私は、それを知りたい。"),
    Speaks<Cast::kErnest>(u"どんな書物よりも、姫様のそばで。", u"この飢えを満たすのは、きっとそれなのでしょう。")
);

// The art taken back by his friend.
constexpr auto kArtTakenBack = Steps(
    Sound(kSnd<"046">), CloseTextWindow(), ClearUpperLayers(), ClearLayer(Layer::Figure1),
    Backdrop(kBac<"hb000000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kErnest, 0, 1>(),
    Speaks<Cast::kErnest>(u"……この光は、セレスタンか。"),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kErnest, 20>(Layer::Figure1), FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), Transition(20), Pause(30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"ご無礼を。今日は司教としてではなく、", u"友としてまいりました。"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"わかっています。貸したものを返してもらいに来たのでしょう。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"ええ。あなたが選んだ道は、", u"協会とは相容れない。"),
    Speaks<Cast::kCelestin>(u"知識を分かち合う者に、", u"私どもの術は貸せないのです。"),
    Speaks<Cast::kCelestin>(u"残念ですが、これも約束ですので。"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"かまいません。"),
    Speaks<Cast::kErnest>(u"これからは、姫様の声が私の灯りです。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"……あなたは、変わりましたね。"),
    Speaks<Cast::kCelestin>(u"では、失礼いたします。"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"長い間、ありがとう。友よ。"),
    Sound(kSnd<"028">), Overlay(kBac<"hb000202">),
    Speaks<Cast::kErnest>(u"……っ。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, u"あなたの血に貸した宝は、", u"確かに返していただきました。"),
    SpeaksByCode<Cast::kErnest, 21>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), u"……ああ。何も、見えない。", u"ですが、不思議と怖くはありません。")
);
// clang-format on

int PlayEndingLeadIn(SceneScript& s)
{
    // One scene name is shared by every RunSteps call below, so each part reports under
    // Scr2170EndingLeadIn.
    constexpr const char16_t* kName = u"Scr2170EndingLeadIn";
    // The opening writes Band itself: 0 when she left with him, otherwise 10 to 13 from the second
    // choice.
    if (!RunSteps<kLeadInOpening>(s, kName))
        return 0;
    // The Band value is copied into a local before the branches run. This holds it steady while
    // later steps change other work values.
    int answer = s.Band();
    if (answer == 0)
        return 1; // she left the world with him
    // Band 10 stands for the words answer. Values 11 and 12 are handled below, and any other value
    // reaches kArtTakenBack directly.
    if (answer == 10)
    {
        if (!RunSteps<kByWords>(s, kName))
            return 0;
        // Outside replay, the result is unit 1's field 10. In replay it is exactly kWordsLevel, so
        // the check below cannot fail. For example, a field value of 3000 leads to the failed
        // words route.
        s.Result() = s.ReplayMode() ? kWordsLevel : GetUnitField(s, 1, 10);
        if (s.Result() < kWordsLevel)
        {
            // SceneChoice 1 is set only on this route. Both successful routes and the love answer
            // set it to 2.
            s.SceneChoice() = 1;
            // Returns the failed list's result directly. None of the steps after the if/else chain
            // run on this route.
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
        // Same rule as for words, but with unit 1's field 9. A replay again yields kWordsLevel and
        // so takes the success route.
        s.Result() = s.ReplayMode() ? kWordsLevel : GetUnitField(s, 1, 9);
        if (s.Result() < kWordsLevel)
        {
            if (!RunSteps<kByForceFailed>(s, kName))
                return 0;
            // In replay, the fatal route only ends the scene. Area 5, his unit and VarExit5 are
            // left untouched.
            if (s.ReplayMode())
                return EndScene(s);
            // Area 5 is this lord's own area. Its status changes to 2 before the lord is looked
            // up, so the change happens even when no unit is found.
            if (IGTavData::IArea* area = s.Data->Area(5))
            {
                int lord = area->GetLord();
                area->SetStatus(2);
                // GetLord can return a negative number. The cast to unsigned is done only after
                // the test lord >= 0, and a negative lord skips the unit changes entirely.
                if (IGTavData::IUnit* unit = lord >= 0 ? s.Data->Unit(static_cast<unsigned>(lord)) : nullptr)
                {
                    unit->SetLife(kLifeDead);
                    unit->SetCondition(3);
                }
            }
            // Written whether or not area 5 or its lord unit was found. The function returns 1
            // here without calling EndScene.
            WriteVar(s, VarExit5, 1);
            return 1;
        }
        s.SceneChoice() = 2;
        if (!RunSteps<kByForceTaken>(s, kName))
            return 0;
    }
    else if (answer == 12)
    {
        // SceneChoice is set to 2 before the love dialogue plays, with no unit field read.
        s.SceneChoice() = 2;
        if (!RunSteps<kByLove>(s, kName))
            return 0;
    }
    // Reached after the words or force success routes, after the love route, and for any Band
    // value that none of the three branches matched.
    if (!RunSteps<kArtTakenBack>(s, kName))
        return 0;
    // ReplayMode is read again from the fun-mode flag here, so the faction write below follows the
    // current flag. The ByWords and ByForce branches above rely on the earlier value.
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        // Area 5 gets faction 1 only outside fun mode. A missing area is skipped quietly.
        if (IGTavData::IArea* area = s.Data->Area(5))
            area->SetFaction(1);
    }
    return EndScene(s);
}

// clang-format off
// Scr2170Ending: after the coronation he muses on his lost friendship.
constexpr auto kEndingOpening = Steps(
    SceneOpeningOnOwnFlag(), Music(0, kMus<"02">)
);
// clang-format on
enum class Ending
{
    // Labels for the single choice in kEndingPages. Kept is the label given to OutsideReplay
    // around the write of 21 to VarEndingItem, so that variable is set only outside replay.
    FriendsAgain = 1,
    HappyNow,
    Answered,
    Kept
};
// clang-format off
constexpr auto kEndingPages = Steps(
    FadeOutScene(),
    Backdrop(kBac<"ha250000">), FigureByCode<Cast::kErnest, 30>(Layer::Figure1), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"陛下、ご即位おめでとうございます。"),
    Speaks<Cast::kErnest>(u"……近頃、セレスタンとは", u"ふたりきりで会うことがなくなりました。"),
    Speaks<Cast::kErnest>(u"私が知識を人と分かち合うと決めてから、", u"彼は司教としてしか私に会わない。"),
    Speaks<Cast::kErnest, 13>(Layer::Figure1, u"協会が私を許していたのは、", u"私の知識が私ひとりのものだったからでしょう。"),
    Speaks<Cast::kErnest>(u"わかってはいたのです。"),
    Speaks<Cast::kErnest>(u"それでも、少し寂しいものですね。"),
    FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/2170.txt(950)", u"また友達に戻れるわ", u"楽しい今を作りましょう"),
    Branch(Ending::FriendsAgain, Ending::HappyNow), Goto(Ending::Answered),
    Label(Ending::FriendsAgain),
    Speaks<Cast::kPrincess>(u"わたしとあなたみたいに、", u"きっとまた友達に戻れるわ。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"……そうですね。陛下がおっしゃると、", u"本当にそうなる気がします。"),
    Goto(Ending::Answered),
    Label(Ending::HappyNow),
    Speaks<Cast::kPrincess>(u"悲しい思い出より、", u"楽しい今を作りましょう。"),
    SpeaksByCode<Cast::kErnest, 31>(Layer::Figure1, u"楽しい今、ですか。よい言葉だ。"),
    Speaks<Cast::kErnest>(u"では手始めに、陛下にひとつ", u"お話を聞かせてさしあげましょう。"),
    Label(Ending::Answered),
    OutsideReplay(Ending::Kept, SetVar(VarEndingItem, 21)),
    EndScene()
);
// clang-format on

int PlayEnding(SceneScript& s)
{
    // The opening's result is ignored. The epilogue and the ending pages run whatever it returns.
    RunSteps<kEndingOpening>(s, u"Scr2170Ending");
    // The coronation's answer is not looked at: the scene's own next wait is.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    // The epilogue runs only when FindScene returns a definition. The ending pages run either way,
    // and their result becomes the function's return value.
    return RunSteps<kEndingPages>(s, u"Scr2170Ending");
}

// The table of this lord's scenes. Pure step lists are registered with Scene. The three scenes
// that need C++ logic are registered with SceneFunction, together with their seen flag, which
// SceneOpeningOnOwnFlag uses inside their step lists.
constexpr SceneDef kScenes[] = {
    Scene<kPrincessAndSage1>(u"Scr21xxPrincessAndSage1"),
    SceneFunction(u"Scr2153PrincessAndSage2", &PlayPrincessAndSage2, SeenScr2153PrincessAndSage2),
    Scene<kPrincessAndSage3>(u"Scr2153PrincessAndSage3"),
    Scene<kSagesSearch1>(u"Scr21xxSagesSearch"),
    Scene<kSagesSearch2>(u"Scr21xxSagesSearch2"),
    Scene<kSagesSearch3>(u"Scr21xxSagesSearch3"),
    Scene<kSagesSearch4>(u"Scr21xxSagesSearch4"),
    Scene<kSagesSearch5>(u"Scr21xxSagesSearch5"),
    SceneFunction(u"Scr2170EndingLeadIn", &PlayEndingLeadIn, SeenScr2170EndingLeadIn),
    SceneFunction(u"Scr2170Ending", &PlayEnding, SeenScr2170Ending),
};

} // namespace

// The span refers to kScenes, a constexpr array at namespace scope with static storage. The span
// therefore stays valid for the whole run, and callers must not expect a copy.
std::span<const SceneDef> Lord5Scenes()
{
    return kScenes;
}

} // namespace GTav
