// The castle stroll's throne room and the stairs under the throne.
//
// Besides its introduction, chatter and closing scene the room carries the
// ghost chain (a cursing voice, then the fall into the sealed room that
// opens the secret room to the stroll) and the labyrinth's discovery: once
// information topic 32 is in the notebook, the maid suspects the throne and
// the princess may examine it, which opens the labyrinth (VarLabyrinthOpen).
#include "cast/Cast.h"
#include "scenario/freetime/StrollFrame.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneScript.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace Stroll;

// clang-format off

constexpr int kLabyrinthTopic = 32;

// ---- Introduction and chatter --------------------------------------------

constexpr Step kIntro[] = {
    ClearScreen(), Backdrop(kBac<"ha070000">), TextWindow(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"ここが玉座の間です。", u"姫様のおじい様のお気に入りのお部屋でした。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"見てのとおり派手なお部屋で、", u"殿方はこういうのがお好きなんですよね。"),
    Speaks<Cast::kMaid>(u"でも、お掃除する側にとっては", u"面倒なことこの上ないんです。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……あら、埃が。", u"ちょっと、そこのあなた！"),
    Speaks<Cast::kMaid>(u"玉座の間は毎日きちんとお掃除してって", u"言ったでしょう？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"きょ、今日はたまたまです！", u"いつもはちゃんとやってます！"),
};

constexpr Step kChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha070000">), Wait(30, 30), TextWindow(), CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"あら、姫様に侍女様。", u"今日は何のご用ですか？"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様が玉座の間にいらっしゃるのに、", u"理由なんて要りません。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"それは……まあ、", u"おっしゃるとおりですね。"),
};

constexpr Step kChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha070000">), Wait(30, 30), TextWindow(), CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"……また、あの夢を見ちゃった。"),
    Speaks<Cast::kChambermaid>(u"お城の下へどこまでも続く、", u"不思議な階段の夢。"),
    Speaks<Cast::kChambermaid>(u"降りていくと、水の流れる音がするお部屋があって、", u"そこに変な影がいるのよね……。"),
    Speaks<Cast::kChambermaid>(u"何度も同じ夢を見るなんて、", u"なんだか気味が悪いわ。"),
    Speaks<Cast::kChambermaid>(u"協会の知り合いに、", u"夢占いでもしてもらおうかしら。"),
};

constexpr Step kChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha070000">), Wait(30, 30), TextWindow(), CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"ようこそ、主のいない玉座の間へ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"なんだか、含みのある言い方ですね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"だって、お仕事の邪魔なんですもの。", u"できればあまりいらっしゃらないでほしいです。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様は、ここに来たいからいらしてるんです。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"はいはい、わかりました。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"はい、は一回！"),
};

constexpr Step kChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha070000">), Wait(30, 30), TextWindow(), CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"姫様は、まだ玉座にこだわってらっしゃるんですか？"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"こだわるも何も、姫様は試練に勝って", u"この玉座にお座りになるんです。"),
    Speaks<Cast::kMaid>(u"今に見ていなさい。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"王家の方々の意地っ張りって、", u"本当に筋金入りですねえ……。"),
};

constexpr Step kClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kBac<"ha070000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Wait(10, 10), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"これ以上いても、", u"疲れるだけですね。", u"ほかの場所で遊びましょう。"),
};

// ---- The ghost's voice ---------------------------------------------------

// clang-format on
enum class GhostVoice
{
    GoBack = 1,
    LookAround,
    Imagined,
    CurseAgain = 5,
    RegentIsRight = 11,
    MaidIsRight,
    Examine,
};

// clang-format off
constexpr auto kGhostVoice = Steps(
    ClearScreen(), Transition(0), Music(30, kMus<"08">), Backdrop(kBac<"ha070000">), Wait(30, 30),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"このお部屋に来ると、なんだか気が滅入ります。"),
    Speaks<Cast::kMaid>(u"お葬式や、剣誓の儀のことを", u"思い出してしまって……。"),
    Sound(kSnd<"063">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kUnknownVoice>(u"……うう……おおお……。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様？　どうしてそんなに", u"耳を澄ませてらっしゃるんですか？"),
    Sound(kSnd<"063">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kUnknownVoice>(u"……呪われよ……王家の者ども……呪われよ……。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"わたくしには、姫様のお声しか聞こえませんけど……。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ほかには何の音もしませんよ？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/9102.txt(549)", u"すぐに部屋へ戻りましょう", u"少し調べてみましょう", u"気のせいだったみたい"),
    Branch(GhostVoice::GoBack, GhostVoice::LookAround, GhostVoice::Imagined),
    Goto(GhostVoice::CurseAgain),

    Label(GhostVoice::GoBack),
    Speaks<Cast::kPrincess>(u"すぐに部屋へ戻りましょう"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"そうですね、そうしましょう。"),
    Goto(GhostVoice::CurseAgain),

    Label(GhostVoice::LookAround),
    Speaks<Cast::kPrincess>(u"少し調べてみましょう"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"わかりました、お供します。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"でも、どちらへ行けばいいんでしょう？"),
    Sound(kSnd<"010">), ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha150000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure2), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"声がしたのは、このあたりですか？"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……誰もいませんね。"),
    Speaks<Cast::kMaid>(u"やっぱり、気のせいだったんですよ。"),
    Goto(GhostVoice::CurseAgain),

    Label(GhostVoice::Imagined),
    Speaks<Cast::kPrincess>(u"気のせいだったみたい"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"それならいいんですけど……。", u"もう少しだけ様子を見てから、お部屋へ戻りましょうか。"),

    Label(GhostVoice::CurseAgain),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Sound(kSnd<"063">), TextWindow(),
    Speaks<Cast::kUnknownVoice>(u"……呪われよ……王家の者ども……", u"未来永劫、呪われよ……。"),
    ClearScreen(), Wait(20, 20),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様、玉座の間で変な声がしたんです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"声、ですか。", u"隙間風の音でも聞き違えたのでしょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"隙間風が「呪われよ」なんて言いますか？"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……呪い、と。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"そういえば、古い記録に", u"このような話がございます。"),
    Speaks<Cast::kRegent>(u"先々代の王の御代、玉座に座る王に", u"悪霊が呪いの言葉を囁いたと。"),
    Speaks<Cast::kRegent>(u"その悪霊の姿は、", u"王の目にしか映らなかったそうです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 741>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"王様にしか見えない悪霊……？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"王は夜ごと悪夢にうなされていたとも記されております。", u"おおかた、夢でもご覧になったのでしょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"夢だったら、どうしてわたくしたちにも", u"聞こえたんでしょう。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……そこです。"),
    Speaks<Cast::kRegent>(u"玉座が空いたままになっていることで、", u"眠っていたものが目を覚ましたのやもしれません。"),
    Speaks<Cast::kRegent>(u"夢か真か、私には判じかねます。", u"ですが、用心に越したことはございません。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"姫様、しばらく玉座には", u"近づかれませぬよう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 741>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"えー、せっかく面白そうなお話なのに。"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"面白がるところではございません。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"だって、本物の悪霊ですよ？", u"一度くらい見てみたいじゃありませんか。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"あなたという人は……。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様だって、そう思いますよね？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様、どうかご賢明なご判断を。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/9102.txt(865)", u"摂政の言うとおりね", u"侍女の言うとおりね", u"詳しく調べてみましょう"),
    Branch(GhostVoice::RegentIsRight, GhostVoice::MaidIsRight, GhostVoice::Examine),
    Return(),

    Label(GhostVoice::RegentIsRight),
    FigureByCode<Cast::kRegent, 121>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"ご賢明なご判断です。", u"安心いたしました。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……姫様のけち。"),
    Return(),

    Label(GhostVoice::MaidIsRight),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"さすが姫様、話がわかります！"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"お止めはいたしません。ですが、何かあっても", u"私も城の者も、お助けはできませんぞ。"),
    Return(),

    Label(GhostVoice::Examine),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"なるほど。それが何者なのか、", u"どのように害をなすのかを突き止めると。"),
    Speaks<Cast::kRegent>(u"そして、どうすれば抗えるのかも。", u"理にかなったお考えです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"つまり、実際に試してみるってことですね！"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"では、どうぞお一人で試していらっしゃい。")
);
// clang-format on

// ---- The fall into the sealed room ---------------------------------------

enum class Fall
{
    AskUnhurt = 1,
    ItHurts,
    ShoddyWork,
    MaidStandsUp,
    VoiceInTheDark,
    AskThePast = 11,
    RestInPeace,
    Afraid,
};

// clang-format off
constexpr auto kFall = Steps(
    ClearScreen(), Transition(0), Backdrop(kBac<"ha070000">), FigureByCode<Cast::kMaid, 631>(Layer::Figure1), Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"近づくなと言われると、", u"かえって近づきたくなるものですよね。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1), Sound(kSnd<"063">),
    Speaks<Cast::kMaid>(u"あっ、あちらから音がしました！", u"行ってみましょう！"),
    Sound(kSnd<"010">), FadeOutScene(), Check(),
    Backdrop(kBac<"ha150000">), FigureByCode<Cast::kMaid, 431>(Layer::Figure1), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……なんだか、床がぐらぐらしませんか？"),
    Music(0, nullptr), Sound(kSnd<"059">), Overlay(kBac<"hb000103">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    ClearLayer(Layer::Face),
    Speaks<Cast::kUnknownVoice>(u"……呪われよ……王家の者ども……！"),
    Sound(kSnd<"038">), Music(0, kMus<"14">), FigureByCode<Cast::kMaid, 731>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"床が抜けます！", u"姫様、お逃げください！"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"きゃあああああっ！"),
    Sound(kSnd<"039">), ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20, kTrs<"2">), Pause(30),
    Backdrop(kBac<"ha270000">), Wait(20, 20, kTrs<"2">), Sound(kSnd<"020">), Pause(30),
    TextWindow(), CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(u"う、ううん……。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"床が、抜けちゃったんですね……。"),
    ChoicePrompt(FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(u"scr/9102.txt(1085)", u"怪我はない？", u"うう、痛い……", u"なんて手抜き工事なの！"),
    Branch(Fall::AskUnhurt, Fall::ItHurts, Fall::ShoddyWork),
    Goto(Fall::VoiceInTheDark),

    Label(Fall::AskUnhurt),
    Speaks<Cast::kPrincess>(u"怪我はない？"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"あちこち打ちましたけど、大丈夫です。", u"姫様がご無事でよかった……。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"それにしても、なんて手抜き工事でしょう！"),
    Goto(Fall::VoiceInTheDark),

    Label(Fall::ItHurts),
    Speaks<Cast::kPrincess>(u"うう、痛い……"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様！　大丈夫ですか！？"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……骨は折れていませんし、", u"傷もないようですね。"),
    Speaks<Cast::kMaid>(u"さあ、わたくしの肩におつかまりください。"),
    Goto(Fall::VoiceInTheDark),

    Label(Fall::ShoddyWork),
    Speaks<Cast::kPrincess>(u"なんて手抜き工事なの！"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"お怒りはごもっともですけど、", u"まずは姫様がご無事でよかったです。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"でも本当に前代未聞です。", u"先々代の王様が、普請をけちったに違いありません！"),

    Label(Fall::VoiceInTheDark),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), Sound(kSnd<"031">), Overlay(kBac<"hb000103">), ClearLayer(Layer::Face),
    Speaks<Cast::kUnknownVoice>(u"……何者だ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……今、誰か何か言いました？"),
    Sound(kSnd<"051">), FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kUnknownVoice>(u"何者だと聞いておる。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"きゃあっ！　あ、悪霊！？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kUnknownVoice>(u"悪霊とは失敬な。我は呪われし騎士……", u"いや、確かに悪霊ではあるか。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"認めるんですか！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kUnknownVoice>(u"我は、数十年もの間この部屋に魂を封じられてきた", u"騎士の成れの果て。人は我を亡霊と呼ぶ。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"封じられて……？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"そなたらが天井を破ってくれたおかげで、", u"ようやく封印が解けたのだ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"それは、どういたしまして……？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"礼など言わぬ！　我を封じた王家の者どもを、", u"末代まで呪ってくれる！"),
    Speaks<Cast::kGhost>(u"まずはそなたら、そして王家の者", u"一人残らずだ！"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"一人残らず、と言われましても……。", u"今の王家は、姫様とわたくしの二人きりなんですけど。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"な、なんと……！？"),
    Music(30, nullptr), ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20, kTrs<"9">),
    Backdrop(kBac<"ha270000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure2), Wait(20, 20, kTrs<"9">),
    TextWindow(), Music(30, kMus<"08">), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"まさか、あの栄華を誇った王家が", u"たった二人とは……。"),
    Speaks<Cast::kGhost>(u"嘆かわしい。落ちぶれたものよ。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら、おめでとうございます。", u"呪う手間が省けましたね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"皮肉を言うな、小娘！"),
    Speaks<Cast::kGhost>(u"王家は我に汚名を着せ、", u"魂までもこの部屋に閉じ込めたのだ。"),
    Speaks<Cast::kGhost>(u"その恨み、晴らさでおくべきか。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"だからって、姫様を恨むのは筋違いです。", u"姫様は何もしていませんよ。"),
    Speaks<Cast::kMaid>(u"そういうのを、ひねくれ者って言うんです。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"ひねくれた心こそが、", u"亡霊を亡霊たらしめるのだ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/9102.txt(1358)", u"王家との間に何があったの？", u"迷わず成仏なさい", u"……正直、怖いわ"),
    Branch(Fall::AskThePast, Fall::RestInPeace, Fall::Afraid),
    Goto(Fall::MaidStandsUp),

    Label(Fall::AskThePast),
    Speaks<Cast::kPrincess>(u"王家との間に何があったの？"),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"ふん、そなたに語る気はない。"),
    Goto(Fall::MaidStandsUp),

    Label(Fall::RestInPeace),
    Speaks<Cast::kPrincess>(u"迷わず成仏なさい"),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"その上からの物言い、まさしく王家の者よ。", u"だが、断る。"),
    Goto(Fall::MaidStandsUp),

    Label(Fall::Afraid),
    Speaks<Cast::kPrincess>(u"……正直、怖いわ"),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"クックック、怖いか。", u"そうであろう、そうであろう！"),

    Label(Fall::MaidStandsUp),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様に手出しはさせません！"),
    Speaks<Cast::kMaid>(u"こう見えてもわたくしにだって、王家の血が", u"一滴くらいは流れているんですからね！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"一滴、とな。"),
    Speaks<Cast::kGhost>(u"……ふん、よかろう。", u"今すぐ取り殺すのはやめておいてやる。"),
    Speaks<Cast::kGhost>(u"落ちぶれた王家が玉座を取り戻そうとあがく様を、", u"ここでじっくり眺めさせてもらうとしよう。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"趣味が悪いですね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"亡霊に良い趣味を求めるでない。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……で、わたくしたち、", u"どうやってここから出ればいいんです？"),
    Sound(kSnd<"031">), ClearLayer(Layer::Figure2), Wait(10, 10, kTrs<"8">),
    CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(u"きゃっ！？　か、体が浮いて……！"),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"フハハハハ！", u"帰り道くらいは送ってやろう！"),
    Sound(kSnd<"024">), ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha150000">), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kMaid, 731>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……上に、戻ってきちゃいました。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"王家に取り憑くだけあって、", u"妙な力を持った亡霊ですね……。")
);
// clang-format on

// ---- The stairs ----------------------------------------------------------

// The prelude inside the driver: the maid's suspicion, then the question.
constexpr WorkId kPreludeWord { 5 };
constexpr Step kPreludeSuspicion[] = {
    ClearScreen(),
    Transition(0),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Backdrop(kBac<"ha070000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様、手帳にある迷宮のお話から考えると……", u"このお部屋、どうも怪しいと思いませんか？",
        u"特に、あの玉座のあたりが。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"どうなさいます？"),
};
constexpr Step kPreludeQuestion[] = {
    Speaks<Cast::kPrincess>(kSilence),
    ClearScreen(),
    Backdrop(kBac<"ha070000">),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Transition(0),
    Choose(u"scr/9102.txt(96)", u"玉座を調べる", u"戻る", u"散策を続ける").IntoWork(kPreludeWord),
};

enum class Stairs
{
    SealedByTheThrone = 1,
    CleverHiding,
    AsInTheBooks,
    MaidAnswered,
    Rumble,
};

// clang-format off
constexpr auto kStairs = Steps(
    SetVar(VarLabyrinthOpen, 1), SceneOpening(SeenMark::First, FlagStairsSeen, Backdrop(kBac<"ha070000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), TextWindow(), CastFace<Cast::kPrincess, 0, 1>()),
    Speaks<Cast::kPrincess>(kSilence),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様？　玉座がどうかなさいましたか？"),
    Music(0, nullptr), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Sound(kSnd<"013">),
    Speaks<Cast::kPrincess>(u"あっ……！"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"玉座の下に……階段が……！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/0050.txt(172)", u"まるで玉座が封じていたみたい", u"よくできた隠し場所ね", u"教科書に書いてあるとおりね"),
    Branch(Stairs::SealedByTheThrone, Stairs::CleverHiding, Stairs::AsInTheBooks),
    Goto(Stairs::Rumble),

    Label(Stairs::SealedByTheThrone),
    Speaks<Cast::kPrincess>(u"まるで玉座が封じていたみたい"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Line<Cast::kMaid>(u"こ、怖いことをおっしゃらないでください。", u"……でも、確かにそんなふうに見えますね。"),
    Goto(Stairs::MaidAnswered),

    Label(Stairs::CleverHiding),
    Speaks<Cast::kPrincess>(u"よくできた隠し場所ね"),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"王家の方でもなければ、", u"玉座に近づこうなんて誰も思いませんものね。"),
    Line<Cast::kMaid>(u"亡くなったおじい様も、", u"そのあたりはよく考えていらしたんですね。"),
    Goto(Stairs::MaidAnswered),

    Label(Stairs::AsInTheBooks),
    Speaks<Cast::kPrincess>(u"教科書に書いてあるとおりね"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Line<Cast::kMaid>(u"わたくしは、けっこう驚きましたけど……。"),

    Label(Stairs::MaidAnswered),
    ShowPage(),

    Label(Stairs::Rumble),
    HideTextWindow(), Transition(0), Sound(kSnd<"031">),
    Backdrop(kBac<"ha072000">), Wait(10, 10),
    Backdrop(kBac<"ha070000">), Wait(10, 10),
    TextWindow(), FigureByCode<Cast::kMaid, 731>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……なんだか、ぞくっとしました。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"この階段、おかしいです。"),
    Speaks<Cast::kMaid>(u"下にはもうひとつ部屋があるはずですけど、", u"そんな隙間なんてどこにもないのに……。"),
    HideTextWindow(), Sound(kSnd<"047">), Overlay(kBac<"hb000303">),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"きゃっ！"),
    Speaks<Cast::kMaid>(u"手を弾かれました……。", u"まるで、誰かに入るなと言われたみたいに。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"わたくしは王家から逃げ出した身ですから……。", u"ここは、王の覚悟を持つ方しか受け入れないのかもしれません。"),
    Speaks<Cast::kMaid>(u"いきなり降りていくのは危険です。"),
    Speaks<Cast::kMaid>(u"摂政様にご相談して、支度を整えて、", u"正式なお務めとして、じっくり参りましょう。")
);
// clang-format on

constexpr SceneDef kIntroScene = Scene<kIntro>(u"Scr9102StrollThroneRoomIntro");
constexpr SceneDef kGhostVoiceScene = Scene<kGhostVoice>(u"Scr9102StrollThroneRoomGhostVoice");
constexpr SceneDef kFallScene = Scene<kFall>(u"Scr9102StrollThroneRoomFall");
constexpr SceneDef kChatter1Scene = Scene<kChatter1>(u"Scr9102StrollThroneRoomChatter1");
constexpr SceneDef kChatter2Scene = Scene<kChatter2>(u"Scr9102StrollThroneRoomChatter2");
constexpr SceneDef kChatter3Scene = Scene<kChatter3>(u"Scr9102StrollThroneRoomChatter3");
constexpr SceneDef kChatter4Scene = Scene<kChatter4>(u"Scr9102StrollThroneRoomChatter4");
constexpr SceneDef kCloseScene = Scene<kClose>(u"Scr9102StrollThroneRoomClose");
constexpr SceneDef kStairsScene = Scene<kStairs>(u"Scr0050StairsUnderThrone");

void ChatterAndClose(SceneScript& s)
{
    PlayChatterAndClose(s, s.Band(),
        { &Picked<kChatter1Scene>, &Picked<kChatter2Scene>, &Picked<kChatter3Scene>, &Picked<kChatter4Scene> },
        kQuarterWindow, Picked<kCloseScene>());
}

constexpr int kSecretRoomFoundWord = 2;
constexpr int kTopicWord = 3;
constexpr int kLabyrinthWord = 4;
constexpr int kGhostVoiceTurn = 7;

enum PreludeAnswer
{
    kExamine = 0,
    kGoBack = 1,
    kStrollOn = 2,
};

int StrollThroneRoom(SceneScript& s)
{
    EnterRoom(s, kSnd<"010">, VarThroneRoomEvent);
    s.Work[kSecretRoomFoundWord] = ReadVar(s, VarSecretRoomFound);
    int state = s.Result();
    if (state == 0)
    {
        PlayRoomScene(s, Picked<kIntroScene>());
        WriteVar(s, VarThroneRoomEvent, 1);
        return 1;
    }
    if (s.Band() >= kGhostVoiceTurn && state == 1 && s.Work[kSecretRoomFoundWord] == 0)
    {
        PlayRoomScene(s, Picked<kGhostVoiceScene>());
        WriteVar(s, VarThroneRoomEvent, 2);
        return 1;
    }
    if (state == 2 && s.Work[kSecretRoomFoundWord] == 0)
    {
        PlayRoomScene(s, Picked<kFallScene>());
        WriteVar(s, VarThroneRoomEvent, 3);
        WriteVar(s, VarSecretRoom, 1);
        WriteVar(s, VarSecretRoomFound, 1);
        return 1;
    }
    s.Work[kTopicWord] = TestAndSetEventFired(s, kLabyrinthTopic, 0);
    s.Work[kLabyrinthWord] = ReadVar(s, VarLabyrinthOpen);
    if (s.Work[kTopicWord] == 1 && s.Work[kLabyrinthWord] == 0)
    {
        if (!RunSteps<kPreludeSuspicion>(s, u"Scr9102StrollThroneRoom"))
            return 1;
        if (ReadVar(s, VarLabyrinthOpen) == 0)
        {
            if (!RunSteps<kPreludeQuestion>(s, u"Scr9102StrollThroneRoom"))
                return 1;
            switch (s.WorkAt(kPreludeWord))
            {
            case kExamine:
                PlayRoomScene(s, Picked<kStairsScene>());
                s.Drama->SetMusic(0, kMus<"08">);
                return 1;
            case kGoBack:
                return 1;
            case kStrollOn:
                FadeOutScene(s);
                break;
            default:
                break; // reported by the choice
            }
        }
    }
    ChatterAndClose(s);
    return 1;
}

constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr9102StrollThroneRoom", &StrollThroneRoom),
    kIntroScene,
    kGhostVoiceScene,
    kFallScene,
    kChatter1Scene,
    kChatter2Scene,
    kChatter3Scene,
    kChatter4Scene,
    kCloseScene,
    kStairsScene,
};

} // namespace

std::span<const SceneDef> ThroneRoomScenes()
{
    return kScenes;
}

} // namespace GTav
