// The castle stroll's throne room and the stairs under the throne.
//
// Besides its introduction, chatter and closing scene the room carries the
// ghost chain (a cursing voice, then the fall into the sealed room that
// opens the secret room to the stroll) and the labyrinth's discovery: once
// information topic 32 is in the notebook, the maid suspects the throne and
// the princess may examine it, which opens the labyrinth (VarLabyrinthOpen).
#include "scenario/freetime/StrollFrame.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace Stroll;

// clang-format off
constexpr const char16_t* kThroneRoom = u"tav/spr/bac/ha070000.spr";
constexpr const char16_t* kThroneStairs = u"tav/spr/bac/ha072000.spr";
constexpr const char16_t* kNearThrone = u"tav/spr/bac/ha150000.spr";
constexpr const char16_t* kOffice = u"tav/spr/bac/ha080000.spr";
constexpr const char16_t* kShadowOverlay = u"tav/spr/bac/hb000103.spr";
constexpr const char16_t* kRepelOverlay = u"tav/spr/bac/hb000303.spr";
constexpr const char16_t* kMaidOwnFace = u"tav/spr/cha/ca010501.spr";
constexpr const char16_t* kVoiceSound = u"tav/snd/snd063.wav";
constexpr const char16_t* kWindSound = u"tav/snd/snd031.wav";

constexpr int kLabyrinthTopic = 32;
constexpr int kStairsSeenFlag = 295;

// Labels of the tables' branches.
enum : int
{
    kOption0 = 1,
    kOption1,
    kOption2,
    kJoin,
    kAfterChoice,
};

// ---- Introduction and chatter --------------------------------------------

constexpr Step kIntro[] = {
    ClearScreen(), Backdrop(kThroneRoom), TextWindow(), Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"ここが玉座の間です。", u"姫様のおじい様のお気に入りのお部屋でした。"),
    Figure1(kMaid0431),
    Page(kMaid, u"見てのとおり派手なお部屋で、", u"殿方はこういうのがお好きなんですよね。"),
    Page(kMaid, u"でも、お掃除する側にとっては", u"面倒なことこの上ないんです。"),
    Figure1(kMaid0231),
    Page(kMaid, u"……あら、埃が。", u"ちょっと、そこのあなた！"),
    Page(kMaid, u"玉座の間は毎日きちんとお掃除してって", u"言ったでしょう？"),
    Figure1(kMaid0030), Face(kChambermaidFace),
    Page(kChambermaid, u"きょ、今日はたまたまです！", u"いつもはちゃんとやってます！"),
};

constexpr Step kChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kThroneRoom), Wait(30, 30), TextWindow(), Face(kChambermaidFace),
    Page(kChambermaid, u"あら、姫様に侍女様。", u"今日は何のご用ですか？"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"姫様が玉座の間にいらっしゃるのに、", u"理由なんて要りません。"),
    Figure1(kMaid0030), Face(kChambermaidFace),
    Page(kChambermaid, u"それは……まあ、", u"おっしゃるとおりですね。"),
};

constexpr Step kChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kThroneRoom), Wait(30, 30), TextWindow(), Face(kChambermaidFace),
    Page(kChambermaid, u"……また、あの夢を見ちゃった。"),
    Page(kChambermaid, u"お城の下へどこまでも続く、", u"不思議な階段の夢。"),
    Page(kChambermaid, u"降りていくと、水の流れる音がするお部屋があって、", u"そこに変な影がいるのよね……。"),
    Page(kChambermaid, u"何度も同じ夢を見るなんて、", u"なんだか気味が悪いわ。"),
    Page(kChambermaid, u"協会の知り合いに、", u"夢占いでもしてもらおうかしら。"),
};

constexpr Step kChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kThroneRoom), Wait(30, 30), TextWindow(), Face(kChambermaidFace),
    Page(kChambermaid, u"ようこそ、主のいない玉座の間へ。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"なんだか、含みのある言い方ですね。"),
    Figure1(kMaid0030), Face(kChambermaidFace),
    Page(kChambermaid, u"だって、お仕事の邪魔なんですもの。", u"できればあまりいらっしゃらないでほしいです。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"姫様は、ここに来たいからいらしてるんです。"),
    Figure1(kMaid0030), Face(kChambermaidFace),
    Page(kChambermaid, u"はいはい、わかりました。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"はい、は一回！"),
};

constexpr Step kChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kThroneRoom), Wait(30, 30), TextWindow(), Face(kChambermaidFace),
    Page(kChambermaid, u"姫様は、まだ玉座にこだわってらっしゃるんですか？"),
    Figure1(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"こだわるも何も、姫様は試練に勝って", u"この玉座にお座りになるんです。"),
    Page(kMaid, u"今に見ていなさい。"),
    Figure1(kMaid0030), Face(kChambermaidFace),
    Page(kChambermaid, u"王家の方々の意地っ張りって、", u"本当に筋金入りですねえ……。"),
};

constexpr Step kClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kThroneRoom), Figure1(kMaid0031),
    Wait(10, 10), Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"これ以上いても、", u"疲れるだけですね。", u"ほかの場所で遊びましょう。"),
};

// ---- The ghost's voice ---------------------------------------------------

constexpr Step kGhostVoice[] = {
    ClearScreen(), Transition(0), Music(30, kStrollMusic), Backdrop(kThroneRoom), Wait(30, 30),
    Figure1(kMaid0431), Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"このお部屋に来ると、なんだか気が滅入ります。"),
    Page(kMaid, u"お葬式や、剣誓の儀のことを", u"思い出してしまって……。"),
    Sound(kVoiceSound), Figure1(kMaid0030), ClearLayer(kLayerFace),
    Page(kUnseen, u"……うう……おおお……。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"姫様？　どうしてそんなに", u"耳を澄ませてらっしゃるんですか？"),
    Sound(kVoiceSound), Figure1(kMaid0030), ClearLayer(kLayerFace),
    Page(kUnseen, u"……呪われよ……王家の者ども……呪われよ……。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"わたくしには、姫様のお声しか聞こえませんけど……。"),
    Figure1(kMaid0431),
    Page(kMaid, u"ほかには何の音もしませんよ？"),
    Figure1(kMaid0030), Say(nullptr, nullptr), Face(kPrincessFace), Transition(0),
    Choose(u"scr/9102.txt(549)", u"すぐに部屋へ戻りましょう", u"少し調べてみましょう", u"気のせいだったみたい"),
    Branch(kOption0, kOption1, kOption2),
    Goto(kAfterChoice),

    Label(kOption0),
    Page(kPrincess, u"すぐに部屋へ戻りましょう"),
    Figure1(kMaid0031),
    Page(kMaid, u"そうですね、そうしましょう。"),
    Goto(kAfterChoice),

    Label(kOption1),
    Page(kPrincess, u"少し調べてみましょう"),
    Figure1(kMaid0031),
    Page(kMaid, u"わかりました、お供します。"),
    Figure1(kMaid0731),
    Page(kMaid, u"でも、どちらへ行けばいいんでしょう？"),
    Sound(kEntrySound), ClearScreen(), Backdrop(kBlackBackdrop), Wait(20, 20),
    Backdrop(kNearThrone), Figure2(kMaid0031), Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure1(kMaid0731),
    Page(kMaid, u"声がしたのは、このあたりですか？"),
    Figure1(kMaid0431),
    Page(kMaid, u"……誰もいませんね。"),
    Page(kMaid, u"やっぱり、気のせいだったんですよ。"),
    Goto(kAfterChoice),

    Label(kOption2),
    Page(kPrincess, u"気のせいだったみたい"),
    Figure1(kMaid0031),
    Page(kMaid, u"それならいいんですけど……。", u"もう少しだけ様子を見てから、お部屋へ戻りましょうか。"),

    Label(kAfterChoice),
    ClearScreen(), Backdrop(kBlackBackdrop), Wait(20, 20),
    Sound(kVoiceSound), TextWindow(),
    Page(kUnseen, u"……呪われよ……王家の者ども……", u"未来永劫、呪われよ……。"),
    ClearScreen(), Wait(20, 20),
    Backdrop(kOffice), Figure1(kRegent0020), Figure2(kMaid0040), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    Figure2(kMaid0041),
    Page(kMaid, u"摂政様、玉座の間で変な声がしたんです。"),
    Figure1(kRegent0021), Figure2(kMaid0040),
    Page(kRegent, u"声、ですか。", u"隙間風の音でも聞き違えたのでしょう。"),
    Figure1(kRegent0020), Figure2(kMaid0041),
    Page(kMaid, u"隙間風が「呪われよ」なんて言いますか？"),
    Figure1(kRegent0221), Figure2(kMaid0040),
    Page(kRegent, u"……呪い、と。"),
    Figure1(kRegent0021),
    Page(kRegent, u"そういえば、古い記録に", u"このような話がございます。"),
    Page(kRegent, u"先々代の王の御代、玉座に座る王に", u"悪霊が呪いの言葉を囁いたと。"),
    Page(kRegent, u"その悪霊の姿は、", u"王の目にしか映らなかったそうです。"),
    Figure1(kRegent0020), Figure2(kMaid0741),
    Page(kMaid, u"王様にしか見えない悪霊……？"),
    Figure1(kRegent0021), Figure2(kMaid0040),
    Page(kRegent, u"王は夜ごと悪夢にうなされていたとも記されております。", u"おおかた、夢でもご覧になったのでしょう。"),
    Figure1(kRegent0020), Figure2(kMaid0041),
    Page(kMaid, u"夢だったら、どうしてわたくしたちにも", u"聞こえたんでしょう。"),
    Figure1(kRegent0621), Figure2(kMaid0040),
    Page(kRegent, u"……そこです。"),
    Page(kRegent, u"玉座が空いたままになっていることで、", u"眠っていたものが目を覚ましたのやもしれません。"),
    Page(kRegent, u"夢か真か、私には判じかねます。", u"ですが、用心に越したことはございません。"),
    Figure1(kRegent0021),
    Page(kRegent, u"姫様、しばらく玉座には", u"近づかれませぬよう。"),
    Figure1(kRegent0020), Figure2(kMaid0741),
    Page(kMaid, u"えー、せっかく面白そうなお話なのに。"),
    Figure1(kRegent0221), Figure2(kMaid0040),
    Page(kRegent, u"面白がるところではございません。"),
    Figure1(kRegent0020), Figure2(kMaid0041),
    Page(kMaid, u"だって、本物の悪霊ですよ？", u"一度くらい見てみたいじゃありませんか。"),
    Figure1(kRegent0621), Figure2(kMaid0040),
    Page(kRegent, u"あなたという人は……。"),
    Figure1(kRegent0020), Figure2(kMaid0041),
    Page(kMaid, u"姫様だって、そう思いますよね？"),
    Figure1(kRegent0021), Figure2(kMaid0040),
    Page(kRegent, u"姫様、どうかご賢明なご判断を。"),
    Figure1(kRegent0020), Say(nullptr, nullptr), Face(kPrincessFace), Transition(0),
    Choose(u"scr/9102.txt(865)", u"摂政の言うとおりね", u"侍女の言うとおりね", u"詳しく調べてみましょう"),
    Branch(kOption0 + 10, kOption1 + 10, kOption2 + 10),
    Return(),

    Label(kOption0 + 10),
    Figure1(kRegent0121),
    Page(kRegent, u"ご賢明なご判断です。", u"安心いたしました。"),
    Figure1(kRegent0020), Figure2(kMaid0241),
    Page(kMaid, u"……姫様のけち。"),
    Return(),

    Label(kOption1 + 10),
    Figure2(kMaid0141),
    Page(kMaid, u"さすが姫様、話がわかります！"),
    Figure1(kRegent0621), Figure2(kMaid0040),
    Page(kRegent, u"お止めはいたしません。ですが、何かあっても", u"私も城の者も、お助けはできませんぞ。"),
    Return(),

    Label(kOption2 + 10),
    Figure1(kRegent0021),
    Page(kRegent, u"なるほど。それが何者なのか、", u"どのように害をなすのかを突き止めると。"),
    Page(kRegent, u"そして、どうすれば抗えるのかも。", u"理にかなったお考えです。"),
    Figure1(kRegent0020), Figure2(kMaid0041),
    Page(kMaid, u"つまり、実際に試してみるってことですね！"),
    Figure1(kRegent0621), Figure2(kMaid0040),
    Page(kRegent, u"では、どうぞお一人で試していらっしゃい。"),
};

// ---- The fall into the sealed room ---------------------------------------

constexpr Step kFall[] = {
    ClearScreen(), Transition(0), Backdrop(kThroneRoom), Figure1(kMaid0631), Wait(30, 30),
    Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"近づくなと言われると、", u"かえって近づきたくなるものですよね。"),
    Figure1(kMaid0731), Sound(kVoiceSound),
    Page(kMaid, u"あっ、あちらから音がしました！", u"行ってみましょう！"),
    Sound(kEntrySound), FadeOutScene(), Check(),
    Backdrop(kNearThrone), Figure1(kMaid0431), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"……なんだか、床がぐらぐらしませんか？"),
    Music(0, nullptr), Sound(u"tav/snd/snd059.wav"), Overlay(kShadowOverlay), Figure1(kMaid0030),
    ClearLayer(kLayerFace),
    Page(kUnseen, u"……呪われよ……王家の者ども……！"),
    Sound(u"tav/snd/snd038.wav"), Music(0, u"tav/mus/mus14.mlf"), Figure1(kMaid0731), Face(kPrincessFace),
    Page(kMaid, u"床が抜けます！", u"姫様、お逃げください！"),
    Figure1(kMaid0431),
    Page(kMaid, u"きゃあああああっ！"),
    Sound(u"tav/snd/snd039.wav"), ClearScreen(), Backdrop(kBlackBackdrop), Wait(20, 20, kMaskTrs2), Pause(30),
    Backdrop(kSecretRoomBackdrop), Wait(20, 20, kMaskTrs2), Sound(u"tav/snd/snd020.wav"), Pause(30),
    TextWindow(), Face(kMaidOwnFace),
    Page(kMaid, u"う、ううん……。"),
    Face(kPrincessFace), Figure2(kMaid0431),
    Page(kMaid, u"床が、抜けちゃったんですね……。"),
    Say(nullptr, nullptr), Figure2(kMaid0030), Face(kPrincessFace), Transition(0),
    Choose(u"scr/9102.txt(1085)", u"怪我はない？", u"うう、痛い……", u"なんて手抜き工事なの！"),
    Branch(kOption0, kOption1, kOption2),
    Goto(kAfterChoice),

    Label(kOption0),
    Page(kPrincess, u"怪我はない？"),
    Figure2(kMaid0431),
    Page(kMaid, u"あちこち打ちましたけど、大丈夫です。", u"姫様がご無事でよかった……。"),
    Figure2(kMaid0231),
    Page(kMaid, u"それにしても、なんて手抜き工事でしょう！"),
    Goto(kAfterChoice),

    Label(kOption1),
    Page(kPrincess, u"うう、痛い……"),
    Figure2(kMaid0731),
    Page(kMaid, u"姫様！　大丈夫ですか！？"),
    Figure2(kMaid0431),
    Page(kMaid, u"……骨は折れていませんし、", u"傷もないようですね。"),
    Page(kMaid, u"さあ、わたくしの肩におつかまりください。"),
    Goto(kAfterChoice),

    Label(kOption2),
    Page(kPrincess, u"なんて手抜き工事なの！"),
    Figure2(kMaid0431),
    Page(kMaid, u"お怒りはごもっともですけど、", u"まずは姫様がご無事でよかったです。"),
    Figure2(kMaid0231),
    Page(kMaid, u"でも本当に前代未聞です。", u"先々代の王様が、普請をけちったに違いありません！"),

    Label(kAfterChoice),
    Figure2(kMaid0030), Sound(kWindSound), Overlay(kShadowOverlay), ClearLayer(kLayerFace),
    Page(kUnseen, u"……何者だ。"),
    Figure2(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"……今、誰か何か言いました？"),
    Sound(u"tav/snd/snd051.wav"), Figure2(kMaid0030), Face(kGhostFace),
    Page(kUnseen, u"何者だと聞いておる。"),
    Figure2(kMaid0731), Face(kPrincessFace),
    Page(kMaid, u"きゃあっ！　あ、悪霊！？"),
    Figure2(kMaid0030), Face(kGhostFace),
    Page(kUnseen, u"悪霊とは失敬な。我は呪われし騎士……", u"いや、確かに悪霊ではあるか。"),
    Figure2(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"認めるんですか！"),
    Figure2(kMaid0030), Face(kGhostFace),
    Page(kUnseen, u"我は、数十年もの間この部屋に魂を封じられてきた", u"騎士の成れの果て。人は我を亡霊と呼ぶ。"),
    Figure2(kMaid0731), Face(kPrincessFace),
    Page(kMaid, u"封じられて……？"),
    Figure2(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"そなたらが天井を破ってくれたおかげで、", u"ようやく封印が解けたのだ。"),
    Figure2(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"それは、どういたしまして……？"),
    Figure2(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"礼など言わぬ！　我を封じた王家の者どもを、", u"末代まで呪ってくれる！"),
    Page(kGhost, u"まずはそなたら、そして王家の者", u"一人残らずだ！"),
    Figure2(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"一人残らず、と言われましても……。", u"今の王家は、姫様とわたくしの二人きりなんですけど。"),
    Figure2(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"な、なんと……！？"),
    Music(30, nullptr), ClearScreen(), Backdrop(kBlackBackdrop), Wait(20, 20, kMaskTrs9),
    Backdrop(kSecretRoomBackdrop), Figure2(kMaid0030), Wait(20, 20, kMaskTrs9),
    TextWindow(), Music(30, kStrollMusic), Face(kGhostFace),
    Page(kGhost, u"まさか、あの栄華を誇った王家が", u"たった二人とは……。"),
    Page(kGhost, u"嘆かわしい。落ちぶれたものよ。"),
    Figure2(kMaid0131), Face(kPrincessFace),
    Page(kMaid, u"あら、おめでとうございます。", u"呪う手間が省けましたね。"),
    Figure2(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"皮肉を言うな、小娘！"),
    Page(kGhost, u"王家は我に汚名を着せ、", u"魂までもこの部屋に閉じ込めたのだ。"),
    Page(kGhost, u"その恨み、晴らさでおくべきか。"),
    Figure2(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"だからって、姫様を恨むのは筋違いです。", u"姫様は何もしていませんよ。"),
    Page(kMaid, u"そういうのを、ひねくれ者って言うんです。"),
    Figure2(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"ひねくれた心こそが、", u"亡霊を亡霊たらしめるのだ。"),
    Figure2(kMaid0030), Say(nullptr, nullptr), Face(kPrincessFace), Transition(0),
    Choose(u"scr/9102.txt(1358)", u"王家との間に何があったの？", u"迷わず成仏なさい", u"……正直、怖いわ"),
    Branch(kOption0 + 10, kOption1 + 10, kOption2 + 10),
    Goto(kJoin),

    Label(kOption0 + 10),
    Page(kPrincess, u"王家との間に何があったの？"),
    Face(kGhostFace),
    Page(kGhost, u"ふん、そなたに語る気はない。"),
    Goto(kJoin),

    Label(kOption1 + 10),
    Page(kPrincess, u"迷わず成仏なさい"),
    Face(kGhostFace),
    Page(kGhost, u"その上からの物言い、まさしく王家の者よ。", u"だが、断る。"),
    Goto(kJoin),

    Label(kOption2 + 10),
    Page(kPrincess, u"……正直、怖いわ"),
    Face(kGhostFace),
    Page(kGhost, u"クックック、怖いか。", u"そうであろう、そうであろう！"),

    Label(kJoin),
    Figure2(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"姫様に手出しはさせません！"),
    Page(kMaid, u"こう見えてもわたくしにだって、王家の血が", u"一滴くらいは流れているんですからね！"),
    Figure2(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"一滴、とな。"),
    Page(kGhost, u"……ふん、よかろう。", u"今すぐ取り殺すのはやめておいてやる。"),
    Page(kGhost, u"落ちぶれた王家が玉座を取り戻そうとあがく様を、", u"ここでじっくり眺めさせてもらうとしよう。"),
    Figure2(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"趣味が悪いですね。"),
    Figure2(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"亡霊に良い趣味を求めるでない。"),
    Figure2(kMaid0731), Face(kPrincessFace),
    Page(kMaid, u"……で、わたくしたち、", u"どうやってここから出ればいいんです？"),
    Sound(kWindSound), ClearLayer(kLayerFigure2), Wait(10, 10, kMaskTrs8),
    Face(kMaidOwnFace),
    Page(kMaid, u"きゃっ！？　か、体が浮いて……！"),
    Face(kGhostFace),
    Page(kGhost, u"フハハハハ！", u"帰り道くらいは送ってやろう！"),
    Sound(u"tav/snd/snd024.wav"), ClearScreen(), Backdrop(kBlackBackdrop), Wait(20, 20),
    Backdrop(kNearThrone), Wait(20, 20),
    TextWindow(), Figure2(kMaid0731), Face(kPrincessFace),
    Page(kMaid, u"……上に、戻ってきちゃいました。"),
    Figure2(kMaid0431),
    Page(kMaid, u"王家に取り憑くだけあって、", u"妙な力を持った亡霊ですね……。"),
};

// ---- The stairs ----------------------------------------------------------

// The prelude inside the driver: the maid's suspicion, then the question.
constexpr int kPreludeWord = 5;
constexpr Step kPreludeSuspicion[] = {
    ClearScreen(), Transition(0), Figure1(kMaid0031), Backdrop(kThroneRoom), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure1(kMaid0231),
    Page(kMaid, u"姫様、手帳にある迷宮のお話から考えると……", u"このお部屋、どうも怪しいと思いませんか？",
                u"特に、あの玉座のあたりが。"),
    Figure1(kMaid0231),
    Page(kMaid, u"どうなさいます？"),
};
constexpr Step kPreludeQuestion[] = {
    Page(kPrincess, kSilence),
    ClearScreen(), Backdrop(kThroneRoom), Figure1(kMaid0030), Face(kPrincessFace), TextWindow(), Transition(0),
    Choose(u"scr/9102.txt(96)", u"玉座を調べる", u"戻る", u"散策を続ける").IntoWork(kPreludeWord),
};

constexpr Step kStairs[] = {
    SetVar(VarLabyrinthOpen, 1), MarkSeen(kStairsSeenFlag),
    Backdrop(kThroneRoom), Figure1(kMaid0030), TextWindow(), Face(kPrincessFace),
    Page(kPrincess, kSilence),
    Figure1(kMaid0431),
    Page(kMaid, u"姫様？　玉座がどうかなさいましたか？"),
    Music(0, nullptr), Figure1(kMaid0030), Sound(u"tav/snd/snd013.wav"),
    Page(kPrincess, u"あっ……！"),
    Figure1(kMaid0731),
    Page(kMaid, u"玉座の下に……階段が……！"),
    Figure1(kMaid0030), Say(nullptr, nullptr), Face(kPrincessFace), Transition(0),
    Choose(u"scr/0050.txt(172)", u"まるで玉座が封じていたみたい", u"よくできた隠し場所ね", u"教科書に書いてあるとおりね"),
    Branch(kOption0, kOption1, kOption2),
    Goto(kAfterChoice),

    Label(kOption0),
    Page(kPrincess, u"まるで玉座が封じていたみたい"),
    Figure1(kMaid0731),
    Say(kMaid, u"こ、怖いことをおっしゃらないでください。", u"……でも、確かにそんなふうに見えますね。"),
    Goto(kJoin),

    Label(kOption1),
    Page(kPrincess, u"よくできた隠し場所ね"),
    Figure1(kMaid0631),
    Page(kMaid, u"王家の方でもなければ、", u"玉座に近づこうなんて誰も思いませんものね。"),
    Say(kMaid, u"亡くなったおじい様も、", u"そのあたりはよく考えていらしたんですね。"),
    Goto(kJoin),

    Label(kOption2),
    Page(kPrincess, u"教科書に書いてあるとおりね"),
    Figure1(kMaid0431),
    Say(kMaid, u"わたくしは、けっこう驚きましたけど……。"),

    Label(kJoin),
    ShowPage(),

    Label(kAfterChoice),
    ClearLayers(Layers(10, 11, 12, 13), true), Transition(0), Sound(kWindSound),
    Backdrop(kThroneStairs), Wait(10, 10),
    Backdrop(kThroneRoom), Wait(10, 10),
    TextWindow(), Figure1(kMaid0731), Face(kPrincessFace),
    Page(kMaid, u"……なんだか、ぞくっとしました。"),
    Figure1(kMaid0431),
    Page(kMaid, u"この階段、おかしいです。"),
    Page(kMaid, u"下にはもうひとつ部屋があるはずですけど、", u"そんな隙間なんてどこにもないのに……。"),
    ClearLayers(Layers(10, 11, 12, 13), true), Sound(u"tav/snd/snd047.wav"), Overlay(kRepelOverlay),
    TextWindow(), Face(kPrincessFace), Figure1(kMaid0731),
    Page(kMaid, u"きゃっ！"),
    Page(kMaid, u"手を弾かれました……。", u"まるで、誰かに入るなと言われたみたいに。"),
    Figure1(kMaid0431),
    Page(kMaid, u"わたくしは王家から逃げ出した身ですから……。", u"ここは、王の覚悟を持つ方しか受け入れないのかもしれません。"),
    Page(kMaid, u"いきなり降りていくのは危険です。"),
    Page(kMaid, u"摂政様にご相談して、支度を整えて、", u"正式なお務めとして、じっくり参りましょう。"),
};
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

void ChatterAndClose(CGTavScr& s)
{
    PlayChatterAndClose(s, s.Band(), { &kChatter1Scene, &kChatter2Scene, &kChatter3Scene, &kChatter4Scene },
        kQuarterWindow, kCloseScene);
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

int StrollThroneRoom(CGTavScr& s)
{
    EnterRoom(s, kEntrySound, VarThroneRoomEvent);
    s.Work[kSecretRoomFoundWord] = s.Drama->GetVariable(VarSecretRoomFound);
    int state = s.Result();
    if (state == 0)
    {
        PlayRoomScene(s, kIntroScene);
        s.Drama->SetVariable(VarThroneRoomEvent, 1);
        return 1;
    }
    if (s.Band() >= kGhostVoiceTurn && state == 1 && s.Work[kSecretRoomFoundWord] == 0)
    {
        PlayRoomScene(s, kGhostVoiceScene);
        s.Drama->SetVariable(VarThroneRoomEvent, 2);
        return 1;
    }
    if (state == 2 && s.Work[kSecretRoomFoundWord] == 0)
    {
        PlayRoomScene(s, kFallScene);
        s.Drama->SetVariable(VarThroneRoomEvent, 3);
        s.Drama->SetVariable(VarSecretRoom, 1);
        s.Drama->SetVariable(VarSecretRoomFound, 1);
        return 1;
    }
    s.Work[kTopicWord] = TestAndSetEventFired(s, kLabyrinthTopic, 0);
    s.Work[kLabyrinthWord] = s.Drama->GetVariable(VarLabyrinthOpen);
    if (s.Work[kTopicWord] == 1 && s.Work[kLabyrinthWord] == 0)
    {
        if (!RunSteps<kPreludeSuspicion>(s, u"Scr9102StrollThroneRoom"))
            return 1;
        if (s.Drama->GetVariable(VarLabyrinthOpen) == 0)
        {
            if (!RunSteps<kPreludeQuestion>(s, u"Scr9102StrollThroneRoom"))
                return 1;
            switch (s.Work[kPreludeWord])
            {
            case kExamine:
                PlayRoomScene(s, kStairsScene);
                s.Drama->SetMusic(0, kStrollMusic);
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
