// Knight 28's endings: the two lead-ins with the princess's answer, the
// connector in which he rides to the obsidian castle and her prayer turns
// his brother against the black noble, endings A and B after the
// coronation, and his two pair epilogues.
#include "scenario/cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/kit/SceneRegistry.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

int PlayNamed(CGTavScr& s, const char16_t* name)
{
    const SceneDef* scene = FindScene(name);
    return scene ? RunScene(s, *scene) : 0;
}

int MarkConnector(CGTavScr& s)
{
    s.SceneChoice2() = 1;
    return 1;
}

int MarkNoConnector(CGTavScr& s)
{
    s.SceneChoice2() = -1;
    return 1;
}

int CoronationEpilogue(CGTavScr& s)
{
    return PlayNamed(s, u"Scr00xxCoronationEpilogue");
}

constexpr SceneDef kMarkConnector = SceneFunction(u"Knight28MarkConnector", &MarkConnector);
constexpr SceneDef kMarkNoConnector = SceneFunction(u"Knight28MarkNoConnector", &MarkNoConnector);
constexpr SceneDef kCoronation = SceneFunction(u"Knight28CoronationEpilogue", &CoronationEpilogue);

// clang-format off
constexpr const char16_t* kRaoul = CallCast::kRaoul;
constexpr const char16_t* kSimon = CallCast::kSimon;
constexpr const char16_t* kKiller = Cast::kManInBlack.plate;
constexpr const char16_t* kSoldier = Cast::kSoldier.plate;
constexpr const char16_t* kWife = Cast::kMarthe.plate;
constexpr const char16_t* kFirstDaughter = Cast::kAnnette.plate;
constexpr const char16_t* kSecondDaughter = Cast::kLisette.plate;
constexpr const char16_t* kYoungest = Cast::kLuc.plate;
constexpr const char16_t* kKillerFace = kCha<"ce330001">;
constexpr const char16_t* kCastleHall = kBac<"ha032000">;

constexpr Step kLeadInTalk[] = {
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"姫。試練は終わった。あんたは王になる。"),
    Page(kVincent, u"俺はただの雇われ騎士だ。契約も、もうすぐ切れる。"),
    Page(kVincent, u"だから、訊いておきたい。"),
    Page(kVincent, u"これから先も、俺を雇ってくれるか。"),
};
constexpr SceneDef kLeadInTalkScene = Scene(u"Scr60xxEndingLeadInTalk", kLeadInTalk);

constexpr Step kLeadIn[] = {
    MarkSeen(131), Music(0, kMus<"12">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha251000">), Figure2(kCha<"cd002030">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd002031">),
    Page(kVincent, u"……ここにいたか、姫。"),
    Page(kVincent, u"少し、話がある。"),
    Call(kLeadInTalkScene),
    Say(nullptr, nullptr), Figure2(kCha<"cd002030">), Transition(0),
    Choose(u"scr/6070.txt(312)", u"もちろん雇うわ", u"もう雇わないわ", u"ずっとわたしの側にいなさい")
        .IntoTrace(CGTavScr::kSceneChoice),
    Call(kMarkConnector),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"もちろん雇うわ"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"……そうか。なら、まだあんたの剣でいられるな。"),
    Page(kVincent, u"礼を言う。"),
    Goto(4),
    Label(2),
    Page(kPrincess, u"もう雇わないわ"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"……そうか。"),
    Page(kVincent, u"いや、それでいい。雇われでなくなれば、言えることもある。"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"ずっとわたしの側にいなさい"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"ずっと、か。……命令なら、従うしかないな。"),
    Page(kVincent, u"望むところだ。"),
    Label(4),
    Music(30, nullptr),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"だが、その前に片付けねばならないことがある。"),
    Page(kVincent, u"黒曜城の主は、まだ生きている。"),
    Page(kVincent, u"あいつがいる限り、あんたの治世に影が差す。"),
    Page(kVincent, u"俺は黒曜城へ行く。"),
    Page(kVincent, u"……全てを終わらせて、必ず戻る。"),
    Say(nullptr, nullptr), Figure2(kCha<"cd002030">), Transition(0),
    Choose(u"scr/6070.txt(410)", u"行ってらっしゃい", u"行かせないわ", u"必ず帰ってくると約束して"),
    Branch(11, 12, 13),
    Goto(14),
    Label(11),
    Page(kPrincess, u"行ってらっしゃい"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"ああ。行ってくる。"),
    Goto(14),
    Label(12),
    Page(kPrincess, u"行かせないわ"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"……すまない、姫。これだけは譲れない。"),
    Page(kVincent, u"あの城で生まれた者として、俺が決着をつけねばならないんだ。"),
    Page(kVincent, u"許してくれ。"),
    Goto(14),
    Label(13),
    Page(kPrincess, u"必ず帰ってくると約束して"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"約束する。狼は、約束を違えない。"),
    Label(14),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"……行ってくる。"),
    ClearScreen(), Transition(0),
    Backdrop(kBac<"hb010000">), Sound(kSnd<"052">), Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"その夜、ヴァンサンは一人、黒曜城へと馬を走らせた。"),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kPlain), Sound(kSnd<"073">), Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女は眠れぬまま、夜明けを待った。"),
    Page(kNarration, u"遠く北の空に、黒い雲がかかっていた。"),
    Page(kNarration, u"その雲の下で、何が起きているのかも知らずに。"),
    Sound(kSnd<"070">),
    Page(kNarration, u"――そして、戴冠の日が訪れた。"),
    EndScene(),
};

constexpr Step kLeadInVariant[] = {
    MarkSeen(130), Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Transition(0),
    Backdrop(kBac<"ha281000">), Figure2(kCha<"cd002031">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    Page(kVincent, u"姫。ここは、笛を吹いた庭だな。"),
    Page(kVincent, u"あの夜から、ずいぶん遠くまで来た気がする。"),
    Page(kVincent, u"黒曜城の影も、もうない。"),
    Call(kLeadInTalkScene),
    Say(nullptr, nullptr), Figure2(kCha<"cd002030">), Transition(0),
    Choose(u"scr/6070.txt(139)", u"もちろん雇うわ", u"もう雇わないわ", u"ずっとわたしの側にいなさい")
        .IntoTrace(CGTavScr::kSceneChoice),
    Call(kMarkNoConnector),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"もちろん雇うわ"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"そうか。……ありがたい。"),
    Page(kVincent, u"なら、少し遠出に付き合ってくれ。"),
    Sound(kSnd<"031">),
    Page(kVincent, u"馬を用意してある。北の森を見せたい。"),
    Page(kVincent, u"俺の生まれた場所だ。"),
    Goto(4),
    Label(2),
    Page(kPrincess, u"もう雇わないわ"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"……そうか。"),
    Page(kVincent, u"なら、雇われではない俺として、あんたの側にいよう。"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"ずっとわたしの側にいなさい"),
    Figure2(kCha<"cd002031">),
    Page(kVincent, u"……ああ。それが命令なら。"),
    Page(kVincent, u"いや、命令でなくても、俺はそうするつもりだった。"),
    Label(4),
    EndScene(),
};

constexpr Step kEndingWaiting[] = {
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha160000">), Figure1(kCha<"ca010031">), Wait(10, 10),
    TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"姫様、ヴァンサン様はきっとご無事ですよ。"),
    Say(nullptr, nullptr), Figure1(kCha<"ca010030">), Transition(0),
    Choose(u"scr/6070.txt(569)", u"心配で眠れないの", u"信じて待つわ", u"わたしも行けばよかった"),
    Branch(1, 2, 3),
    EndScene(), Return(),
    Label(1), Page(kPrincess, u"心配で眠れないの"), Figure1(kCha<"ca010031">),
    Page(kMaid, u"では、温かいお茶をお淹れしますね。"), Goto(4),
    Label(2), Page(kPrincess, u"信じて待つわ"), Figure1(kCha<"ca010031">),
    Page(kMaid, u"はい。わたくしも一緒に待ちます。"), Goto(4),
    Label(3), Page(kPrincess, u"わたしも行けばよかった"), Figure1(kCha<"ca010031">),
    Page(kMaid, u"いけません！　姫様に何かあったら、ヴァンサン様が悲しみます。"),
    Label(4),
    EndScene(),
};

constexpr Step kEndingPrayer[] = {
    EndScene(),
    Music(0, kMus<"04">),
    Backdrop(kBac<"ha161000">), Figure1(kCha<"ca010431">), Wait(10, 10),
    TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"姫様！？　お顔が真っ青です！"),
    Page(kMaid, u"しっかりなさってください、姫様！"),
    Sound(kSnd<"064">), FadeOutSceneAlt(),
    Backdrop(kBac<"ha342000">), Wait(10, 10),
    Face(kPrincessFace),
    Page(kNarration, u"（……聞こえますか、王家の娘よ）"),
    Page(kNarration, u"（あなたの騎士は今、闇の中で戦っています）"),
    Page(kNarration, u"（祈りなさい。あなたの祈りは、闇に届く光となる）"),
    Page(kNarration, u"（あなたの騎士と、闇に囚われたもう一人のために）"),
    ClearScreen(), Transition(0), FadeOutSceneAlt(),
    Sound(kSnd<"059">), Backdrop(kBac<"ia420000">), Transition(30), WaitPage(30),
    TextWindow(),
    Page(kNarration, u"王女は目を閉じ、ただ一心に祈った。"),
    Music(30, kMus<"05">), FadeOutSceneAlt(),
    Backdrop(kCastleHall), Figure1(kCha<"ca050030">), Wait(10, 10),
    TextWindow(), Face(kCha<"cd002501">),
    Page(kVincent, u"くっ……ここまで、か……"),
    Sound(kSnd<"063">), Figure1(kCha<"ca050731">), Face(nullptr),
    Page(kRaoul, u"終わりだ、狼。私の手で眠れ。"),
    Figure1(kCha<"ca050231">), Overlay(kBac<"hb000301">), Sound(kSnd<"074">),
    Page(kRaoul, u"……何だ、この光は！？"),
    Face(kCha<"cd002501">), Overlay(kBac<"hb000302">), Sound(kSnd<"022">),
    Page(kVincent, u"姫……？"),
    ClearScreen(), Sound(kSnd<"028">), ClearScreen(), Music(0, nullptr),
    Backdrop(kBac<"ia420000">), Wait(0, 20),
    Backdrop(kCastleHall), Figure1(kCha<"ca050431">), TextWindow(),
    Page(kRaoul, u"王家の祈りだと……馬鹿な、こんなものが……"),
    Page(kRaoul, u"おのれ……体が、動かん……！"),
    Music(30, nullptr), Sound(kSnd<"015">),
    Face(kKillerFace), Figure1(kCha<"ca050030">),
    Page(kKiller, u"……主よ。"),
    Overlay(kBac<"hb050003">),
    Page(kKiller, u"あなたの命令は、もう聞けません。"),
    Figure1(kCha<"ca050231">), Face(nullptr), Overlay(kBac<"hb000203">), Sound(kSnd<"049">),
    Page(kRaoul, u"き、貴様……！　なぜ、私に刃を……！"),
    Figure1(kCha<"ca050731">),
    Page(kRaoul, u"拾ってやった恩を忘れたか！"),
    Figure1(kCha<"ca050431">),
    Page(kRaoul, u"ぐ……うう……"),
    Face(kCha<"cd002001">), Figure1(kCha<"ca050030">),
    Page(kVincent, u"お前……どうして。"),
    Music(0, kMus<"01">),
    Face(kKillerFace),
    Page(kKiller, u"光が、見えたんだ。"),
    Page(kKiller, u"お前の姫の祈りだろう。温かかった。"),
    Sound(kSnd<"015">), Overlay(kBac<"hb050003">),
    Page(kKiller, u"これで終わりだ、主よ！"),
    Figure1(kCha<"ca050231">), Overlay(kBac<"hb000203">), Sound(kSnd<"049">), Face(nullptr),
    Page(kRaoul, u"があっ……！"),
    Figure1(kCha<"ca050030">), Sound(kSnd<"007">), Overlay(kBac<"hb020003">), Face(kKillerFace),
    Page(kKiller, u"眠れ。黒き城と共に。"),
    Figure1(kCha<"ca050431">), Sound(kSnd<"057">), Overlay(kBac<"hb000203">), Face(nullptr),
    Page(kRaoul, u"私の……黒曜城が……"),
    Sound(kSnd<"024">), Say(kRaoul, u"…………"), ClearLayer(kLayerFigure1),
    Transition(30, kTrs<"5">), WaitPage(30),
    Music(0, kMus<"04">),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"……終わったな。"),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"ああ。お前のおかげだ。"),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"礼なら、お前の姫に言え。"),
    Page(kKiller, u"あの光がなければ、俺は今もあいつの犬だった。"),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"……これから、どうする。"),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"さあな。罪は消えない。"),
    Page(kKiller, u"殺した者たちの墓を、一つずつ回るさ。"),
    Page(kKiller, u"許されるとは思わんがな。"),
    Page(kKiller, u"それが終わったら……北の森へ行く。"),
    Page(kKiller, u"母たちの眠る森だ。"),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"……いつか、俺も行く。"),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"姫を連れてか？"),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"……かもしれん。"),
    Page(kVincent, u"その時は、父の笛を吹いてやる。"),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"……ふっ。楽しみにしておく。"),
    Page(kKiller, u"行け、兄弟。お前の帰る場所へ。"),
    Page(kKiller, u"――達者でな。"),
    Sound(kSnd<"031">), FadeOutScene(),
    Backdrop(kBac<"ha112000">), Figure2(kCha<"cd002031">), TextWindow(),
    Say(kVincent, u"……帰ろう。姫のところへ。"), Transition(30), WaitPage(30),
    FadeOutScene(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"黒曜城の主は倒れ、その城は長い夜を終えた。"),
    Page(kNarration, u"黒ずくめの男の行方を知る者はいない。"),
    Page(kNarration, u"ただ、北の森で笛の音を聞いたという噂だけが残った。"),
};

constexpr Step kRegentTalk[] = {
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Transition(0),
    Backdrop(kBac<"ha080000">), Figure2(kCha<"ca020030">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"ca020031">),
    Page(kRegent, u"陛下、戴冠の儀、まことにおめでとうございます。"),
    Page(kRegent, u"さて、今週のご公務でございますが、謁見が十二件、視察が三件……"),
    Say(nullptr, nullptr), Figure2(kCha<"ca020030">), Transition(0),
    Choose(u"scr/6071.txt(105)", u"頑張るわ", u"少し休ませて", u"全部任せるわ"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), Page(kPrincess, u"頑張るわ"), Goto(4),
    Label(2), Page(kPrincess, u"少し休ませて"), Goto(4),
    Label(3), Page(kPrincess, u"全部任せるわ"),
    Label(4),
    Figure2(kCha<"ca020031">),
    Page(kRegent, u"ははは、陛下らしいお答えですな。"),
    Page(kRegent, u"さて、陛下にお目にかかりたいという者が、もう一人おりまして。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010041">),
    Page(kMaid, u"陛下！　お待ちかねの方がいらっしゃいましたよ！"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"これ、騒々しい。……まあ、無理もないがな。"),
};

constexpr Step kEndingAClosing[] = {
    Music(0, kMus<"02">),
    ClearScreen(), Transition(0),
    Backdrop(kPlain), Wait(10, 10),
    Backdrop(kBac<"ha110000">), Figure1(kCha<"ca020021">), Figure2(kCha<"ca010041">), Face(kPrincessFace),
    Wait(10, 10),
    TextWindow(),
    Page(kMaid, u"さあ、どうぞお入りください！"),
    Figure2(kCha<"ca010040">),
    Page(kRegent, u"……ほう。見違えたな。"),
    Sound(kSnd<"026">), Figure1(kCha<"ca020020">), Figure2(kCha<"cd000041">),
    Page(kVincent, u"……笑うな。こういう服は、慣れていない。"),
    Figure1(kCha<"ca010021">), Figure2(kCha<"cd000040">),
    Page(kMaid, u"笑ってなんかいません！　とってもお似合いです！"),
    Page(kMaid, u"近衛の礼服ですよ、陛下。摂政様が仕立てさせたんです。"),
    Page(kMaid, u"雇われ騎士ではなく、陛下の近衛騎士として。"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd000041">),
    Page(kVincent, u"陛下は、俺を雇わないと言った。"),
    Page(kVincent, u"だから俺は、自分の意志でここに立つ。"),
    Page(kVincent, u"……陛下。その冠、よく似合っている。"),
    Say(nullptr, nullptr), Figure2(kCha<"cd000040">), Transition(0),
    Choose(u"scr/6071.txt(447)", u"ありがとう", u"あなたこそ素敵よ", u"お世辞が上手になったのね"),
    Branch(11, 12, 13),
    Goto(14),
    Label(11), Page(kPrincess, u"ありがとう"), Goto(14),
    Label(12), Page(kPrincess, u"あなたこそ素敵よ"), Goto(14),
    Label(13), Page(kPrincess, u"お世辞が上手になったのね"),
    Label(14),
    Figure1(kCha<"ca010021">),
    Page(kMaid, u"まあ、お二人とも！"),
    Page(kMaid, u"見ているこちらが照れてしまいます。"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd000041">),
    Page(kVincent, u"……からかうな。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd000040">),
    Page(kRegent, u"ヴァンサン殿、近衛の務めは重いですぞ。"),
    Page(kRegent, u"陛下を生涯お守りする覚悟はおありか。"),
    Sound(kSnd<"052">), Face(kCha<"ce450001">),
    Page(kSoldier, u"申し上げます！　城下の民が、狼騎士様をひと目見たいと門に押しかけております！"),
    Face(kPrincessFace), Figure2(kCha<"cd000041">),
    Page(kVincent, u"……俺を？"),
    Figure2(kCha<"cd000040">),
    Page(kRegent, u"あの坊主と母親が、町じゅうに触れ回ったそうですぞ。"),
    Figure1(kCha<"ca010021">),
    Page(kMaid, u"もう誰も、ヴァンサン様を怖がったりしませんね。"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd000041">),
    Page(kVincent, u"……陛下。一緒に、門まで来てくれるか。"),
    Sound(kSnd<"009">), Face(nullptr), ClearLayer(kLayerFigure2), Wait(10, 30, kTrs<"4">),
    ClearLayer(kLayerFigure1), Figure2(kCha<"ca010031">),
    Page(kMaid, u"ふふっ、行ってしまわれました。仲のおよろしいこと。"),
    Figure1(kCha<"ca020221">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"まったく。……だが、よい顔をしていたな、二人とも。"),
};

constexpr Step kEndingBClosing[] = {
    Sound(kSnd<"012">), Figure2(kCha<"cd002041">), Figure1(kCha<"ca020020">),
    Page(kVincent, u"陛下。迎えに来た。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd002040">),
    Page(kRegent, u"ヴァンサン殿！？　その出で立ちは……旅支度ではないか。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"少しの間、陛下を借りていく。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd002040">),
    Page(kRegent, u"な、何を申される！　公務が山ほど……"),
    Figure1(kCha<"ca010021">), Figure2(kCha<"cd002040">),
    Page(kMaid, u"摂政様、いいじゃありませんか。戴冠の儀の間、陛下はずっと頑張られたんですもの。"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"約束したんだ。全てが終わったら、見せたいものがあると。"),
    Page(kVincent, u"ほんの数日だ。必ず無事に連れて帰る。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd002040">),
    Page(kRegent, u"……やれやれ。狼に言って聞かせても無駄ですな。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"さあ、陛下。行こう。"),
    Say(nullptr, nullptr), Figure2(kCha<"cd002040">), Transition(0),
    Choose(u"scr/6071.txt(242)", u"ええ、一緒に行くわ", u"どこへ連れていくの？"),
    Branch(1, 2),
    Goto(3),
    Label(1), Page(kPrincess, u"ええ、一緒に行くわ"), Goto(3),
    Label(2), Page(kPrincess, u"どこへ連れていくの？"),
    Figure2(kCha<"cd002041">),
    Page(kVincent, u"着いてからのお楽しみだ。しっかり掴まっていろ。"),
    Label(3),
    Sound(kSnd<"009">), Face(nullptr), ClearLayer(kLayerFigure2), Wait(10, 30, kTrs<"4">),
    Figure1(kCha<"ca010031">),
    Page(kMaid, u"まあ、陛下を抱えて窓から！　……いってらっしゃいませ！"),
    FadeOutSceneAlt(),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha350000">), Wait(10, 10),
    Face(kCha<"cd002001">), TextWindow(),
    Page(kVincent, u"見えるか。あれが北の森だ。"),
    ClearScreen(),
    Backdrop(kBac<"ia410000">), Transition(30), WaitPage(30),
    TextWindow(),
    Page(kVincent, u"……眠ってしまったか。"),
    Page(kVincent, u"無理もない。長い戦いだった。"),
    Page(kVincent, u"ここが、父と母が出会った森だ。"),
    Page(kVincent, u"父は毎晩、この森の端で笛を吹いた。"),
    Page(kVincent, u"今度は、俺があんたのために吹こう。"),
    Page(kVincent, u"……おやすみ、俺の姫。"),
    Sound(kSnd<"037">),
    FadeOutSceneAlt(),
};

constexpr Step kEpilogue22[] = {
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Transition(0), Backdrop(kBac<"ha301000">), Figure1(kCha<"cd002020">), Figure2(kCha<"cc011040">), Wait(30, 30),
    TextWindow(),
    Figure1(kCha<"cd002021">), Page(kVincent, u"また夜更けに会ったな。"),
    Figure1(kCha<"cd002020">), Figure2(kCha<"cc011041">), Page(kSimon, u"眠れないのは相変わらずだ。"),
    Figure1(kCha<"cd002021">), Figure2(kCha<"cc011040">), Page(kVincent, u"女王の即位で、城も静かになった。"),
    Figure1(kCha<"cd002020">), Figure2(kCha<"cc011041">), Page(kSimon, u"俺たちのような者には、落ち着かないくらいにな。"),
    Figure1(kCha<"cd002021">), Figure2(kCha<"cc011040">), Page(kVincent, u"これから、どうする。"),
    Figure1(kCha<"cd002020">), Figure2(kCha<"cc011041">), Page(kSimon, u"さあな。剣しか知らない男に、平和は長すぎる。"),
    Figure1(kCha<"cd002021">), Figure2(kCha<"cc011040">), Page(kVincent, u"俺もそう思っていた。"),
    Figure1(kCha<"cd002020">), Figure2(kCha<"cc011041">), Page(kSimon, u"思っていた、か。今は違うのか。"),
    Figure1(kCha<"cd002021">), Figure2(kCha<"cc011040">), Page(kVincent, u"路地裏の子供たちに、剣を教えることにした。"),
    Figure1(kCha<"cd002020">), Figure2(kCha<"cc011141">), Page(kSimon, u"お前が？　……狼が先生とは、笑える。"),
    Figure1(kCha<"cd002021">), Figure2(kCha<"cc011040">), Page(kVincent, u"生き延びるための剣だ。俺たちにしか教えられない。"),
    Figure1(kCha<"cd002020">), Figure2(kCha<"cc011041">), Page(kSimon, u"……なるほどな。"),
    Figure1(kCha<"cd002021">), Figure2(kCha<"cc011040">), Page(kVincent, u"手が足りない。お前の足癖も教えてやれ。"),
    Figure1(kCha<"cd002020">), Figure2(kCha<"cc011041">), Page(kSimon, u"汚い手だぞ。"),
    Figure1(kCha<"cd002021">), Figure2(kCha<"cc011040">), Page(kVincent, u"汚い手で生き延びる。それでいい。"),
    Figure1(kCha<"cd002020">), Figure2(kCha<"cc011041">), Page(kSimon, u"……いいだろう。付き合ってやる。"),
    Figure1(kCha<"cd002021">), Figure2(kCha<"cc011040">), Page(kVincent, u"助かる。"),
    Figure1(kCha<"cd002020">), Figure2(kCha<"cc011041">), Page(kSimon, u"闇の中にいた二人が、光の下で剣を教える、か。悪くない。"),
    FadeOutScene(),
};

constexpr Step kEpilogue33[] = {
    Music(0, kMus<"10">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Transition(0), Backdrop(kBac<"ha310000">), Figure1(kCha<"cd002020">), Figure2(kCha<"cd051040">), Wait(30, 30),
    TextWindow(),
    Face(kCha<"ce230001">), Page(kSecondDaughter, u"狼のおじちゃん、いらっしゃい！"),
    Face(kCha<"ce240001">), Page(kFirstDaughter, u"今日はお姉ちゃんたちとピクニックよ！"),
    Face(kCha<"ce220001">), Page(kYoungest, u"おおかみさん、おせなかのせて！"),
    Face(nullptr), Figure1(kCha<"cd002021">), Page(kVincent, u"……順番だ。一人ずつな。"),
    Figure1(kCha<"cd002020">), Face(kCha<"ce250001">), Page(kWife, u"すっかり子守りが板につきましたわね、ヴァンサン様。"),
    Face(nullptr), Figure2(kCha<"cd051041">), Page(kColin, u"もう、私の家の四人目の子供のようなものです。"),
    Figure2(kCha<"cd051040">), Figure1(kCha<"cd002021">), Page(kVincent, u"……誰が子供だ。"),
    Figure1(kCha<"cd002020">), Figure2(kCha<"cd051041">), Page(kColin, u"はは。さあ、出かけましょう。今日はいい天気だ。"),
    FadeOutScene(),
};

constexpr SceneDef kLeadInScene = Scene(u"Scr6070EndingLeadIn", kLeadIn);
constexpr SceneDef kLeadInVariantScene = Scene(u"Scr6070EndingLeadInVariant", kLeadInVariant);
constexpr SceneDef kWaitingScene = Scene(u"Scr6070EndingWaiting", kEndingWaiting);
constexpr SceneDef kPrayerScene = Scene(u"Scr60xxEndingPrayer", kEndingPrayer);
constexpr SceneDef kRegentTalkScene = Scene(u"Scr6071EndingRegentTalk", kRegentTalk);
constexpr SceneDef kAClosingScene = Scene(u"Scr6071EndingAClosing", kEndingAClosing);
constexpr SceneDef kBClosingScene = Scene(u"Scr6071EndingBClosing", kEndingBClosing);

constexpr Step kEndingA[] = {
    Music(0, kMus<"06">), MarkSeen(132),
    Call(kCoronation), FadeOutSceneAlt(),
    Call(kRegentTalkScene), Call(kAClosingScene),
    EndScene(),
};

constexpr Step kEndingBBody[] = {
    Music(0, kMus<"02">), MarkSeen(133),
    Call(kCoronation), FadeOutSceneAlt(),
    Call(kRegentTalkScene), Call(kBClosingScene),
    EndScene(),
};
constexpr SceneDef kEndingBBodyScene = Scene(u"Scr6071EndingBBody", kEndingBBody);
// clang-format on

// The connector: the ride to the castle, the princess waiting, the battle
// and her prayer.
int EndingConnector(CGTavScr& s)
{
    PlayNamed(s, u"Scr60xxObsidianCastleArrival");
    RunScene(s, kWaitingScene);
    PlayNamed(s, u"Scr60xxObsidianCastleBattleBody");
    RunScene(s, kPrayerScene);
    return EndScene(s);
}
constexpr SceneDef kConnectorScene = SceneFunction(u"Scr6070EndingConnector28", &EndingConnector);

// The gallery's ending B: always with the connector.
int EndingB(CGTavScr& s)
{
    RunScene(s, kConnectorScene);
    return RunScene(s, kEndingBBodyScene);
}

constexpr SceneDef kScenes[] = {
    kLeadInScene,
    kLeadInVariantScene,
    kLeadInTalkScene,
    kConnectorScene,
    kWaitingScene,
    kPrayerScene,
    Scene(u"Scr6071EndingA", kEndingA),
    kEndingBBodyScene,
    SceneFunction(u"Scr6071EndingB", &EndingB),
    kRegentTalkScene,
    kAClosingScene,
    kBClosingScene,
    Scene(u"Scr60xxEndingEpilogue", kEpilogue22),
    Scene(u"Scr60xxEndingEpilogueV2", kEpilogue33),
};

} // namespace

std::span<const SceneDef> Knight28EndingScenes()
{
    return kScenes;
}

} // namespace GTav
