// Knight 21, Hugues: the chapters of his story after the first outing — the
// old knight's words on sword oaths, the rumour of a night with the princess,
// the regent's warning, the letter to his uncle, and the princess's attempt
// to comfort him with its second chance. The consolation hands the
// princess's last answer back to its caller (2: she said nothing and he
// walked away).
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/LordsCast.h"
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr const char16_t* kHall = kBac<"ha160000">;
constexpr const char16_t* kCorridor = kBac<"ha150000">;
constexpr const char16_t* kGarden = kBac<"ha090000">;
constexpr const char16_t* kOffice = kBac<"ha080000">;
constexpr const char16_t* kChancellorHall = kBac<"ha100000">;
constexpr const char16_t* kTower = kBac<"ha250000">;
constexpr const char16_t* kMemory = kBac<"ha252000">;
constexpr const char16_t* kPlainDark = kBac<"hb000100">;
constexpr const char16_t* kNarrationBack = kBac<"hb010000">;
constexpr const char16_t* kGatekeeperFace = kCha<"ce050001">;
constexpr const char16_t* kCourtLadyFace = kCha<"ce080001">;
constexpr const char16_t* kHugues = Knights21::kHugues;
constexpr const char16_t* kGodefroy = Cast::kGodefroy.plate; // unit 2, the chancellor
constexpr const char16_t* kGatekeeper = Cast::kGatekeeper.plate;
constexpr const char16_t* kCourtLady = Cast::kCourtLady.plate;
constexpr const char16_t* kOldKnight = Cast::kOldKnightVoice.plate;
constexpr const char16_t* kEllipsis = u"……";
constexpr int kPathChoice = CGTavScr::kSceneChoice;

template <int Bank, int Scene, int Line> constexpr const char16_t* G = kVce<"god", Bank, Scene, Line>;

// +600 both ways, outside replay, without the story-state test.
template <class L> constexpr auto BothWays600(L label)
{
    return OutsideReplay(label, AddAffinity(1, 21, 600), AddAffinity(21, 1, 600));
}

constexpr auto kScr4000SwordMemory = Steps(
    ClearScreen(), Transition(0), Pause(0),
    MarkSeen(267), Music(30, kMus<"03">), Backdrop(kTower), Figure1(kCha<"cc001020">), Figure2(kCha<"ca010040">), Wait(30, 30),
    Face(kPrincessFace), TextWindow(),
    VoicePage(kHugues, kHugVce<4051, 90, 1>, u"塔の上は風が気持ちいいね、姫様。"),
    Figure2(kCha<"ca010041">),
    VoicePage(kMaid, kMaiVce<4051, 90, 1>, u"ユーグ様、また剣の手入れですか。", u"本当に飽きもせず。"),
    Figure1(kCha<"cc001021">),
    VoicePage(kHugues, kHugVce<4051, 90, 2>, u"騎士にとって剣は命だからね。", u"毎日磨かないと落ち着かないんだ。"),
    VoicePage(kMaid, kMaiVce<4051, 90, 2>, u"そのお言葉、どなたかの受け売りでしょう。"),
    VoicePage(kHugues, kHugVce<4051, 90, 3>, u"あはは、ばれた？", u"子どもの頃、ある騎士様に教わったんだ。"),
    Figure2(kCha<"ca010241">),
    VoicePage(kMaid, kMaiVce<4051, 90, 3>, u"ある騎士様？"),
    Figure1(kCha<"cc001121">),
    VoicePage(kHugues, kHugVce<4051, 90, 4>, u"うん。名前も知らない、年を取った騎士様。", u"この城の、ちょうどこの塔で会ったんだ。"),
    VoicePage(kMaid, kMaiVce<4051, 90, 4>, u"まあ、そんな方がいらしたかしら。"),
    VoicePage(kHugues, kHugVce<4051, 90, 5>, u"剣を捧げるということについて、", u"その人が話してくれたことがあってね。"),
    Figure2(kCha<"ca010441">),
    VoicePage(kMaid, kMaiVce<4051, 90, 5>, u"剣を捧げる……騎士の誓いのことですね。"),
    VoicePage(kHugues, kHugVce<4051, 90, 6>, u"そう。", u"今でも、あの言葉をときどき思い出すんだ。"),
    Figure2(kCha<"ca010040">),
    VoicePage(kMaid, kMaiVce<4051, 90, 6>, u"よろしければ、", u"お聞かせいただけますか。"),
    VoicePage(kMaid, kMaiVce<4051, 90, 7>, u"姫様も、きっとお聞きになりたいはずですわ。"),
    ClearScreen(), Music(30, nullptr),
    Backdrop(kPlainDark), Wait(30, 30),
    Backdrop(kMemory), Wait(30, 30),
    Sound(kSnd<"008">), Pause(30), Pause(30),
    Face(kNarrationFace),
    Page(kOldKnight, u"坊主、剣を捧げるというのはな、", u"ただ主君に頭を下げることではない。"),
    Page(kOldKnight, u"その方の喜びも悲しみも、", u"己のものとして背負うということだ。"),
    Page(kOldKnight, u"一度捧げた剣は、二度と取り戻せん。", u"軽々しく誓ってはならんぞ。"),
    Page(kOldKnight, u"……ほう、もう捧げたい相手がおるのか。"),
    Page(kOldKnight, u"ならば、その方の前で恥じぬよう強くなれ。", u"剣の腕だけでなく、心もな。"),
    Page(kOldKnight, u"いつかお前が本当に剣を捧げる日が来たら、", u"今日のことを思い出すがいい。"),
    Backdrop(kPlainDark), Wait(30, 30),
    Music(10, kMus<"03">),
    ClearLayer(kLayerFace), Say(nullptr, nullptr), Transition(10),
    Backdrop(kTower), Figure1(kCha<"cc001020">), Figure2(kCha<"ca010040">), Transition(30),
    Face(kPrincessFace), TextWindow(), Pause(30),
    Figure1(kCha<"cc001021">),
    VoicePage(kHugues, kHugVce<4051, 90, 7>, u"……あの騎士様が誰だったのか、", u"結局わからないままなんだ。"),
    Figure1(kCha<"cc001020">),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4000.txt(316)", u"今ならわたしに剣を捧げる？", u"わたしも誰だか知らないわ", u"まったく覚えていないわ"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), Page(kPrincess, u"今なら、わたしに剣を捧げてくれる？"),
    Figure1(kCha<"cc001021">),
    VoicePage(kHugues, kHugVce<4051, 90, 8>, u"えっ……。"),
    Figure1(kCha<"cc001421">),
    VoicePage(kHugues, kHugVce<4051, 90, 9>, u"もちろんだよ。", u"でも、軽々しくは言えない。"),
    VoicePage(kHugues, kHugVce<4051, 90, 10>, u"あの騎士様に恥じない男になってから、", u"ちゃんと誓わせてほしいんだ。"),
    Goto(4),
    Label(2), Page(kPrincess, u"わたしも、", u"その騎士様が誰なのかは知らないわ。"),
    VoicePage(kMaid, kMaiVce<4051, 90, 8>, u"お城の古い記録を調べれば、", u"何かわかるかもしれませんね。"),
    VoicePage(kHugues, kHugVce<4051, 90, 11>, u"ううん、いいんだ。"),
    VoicePage(kHugues, kHugVce<4051, 90, 12>, u"名前がわからなくても、", u"あの言葉は僕の中に残ってるから。"),
    Goto(4),
    Label(3), Page(kPrincess, u"そんなこと、", u"まったく覚えていないわ。"),
    Figure1(kCha<"cc001421">),
    VoicePage(kHugues, kHugVce<4051, 90, 13>, u"あれ？", u"姫様も一緒にいたと思ったんだけどなあ。"),
    VoicePage(kHugues, kHugVce<4051, 90, 14>, u"僕の思い違いかな……。"),
    Figure2(kCha<"ca010141">),
    VoicePage(kMaid, kMaiVce<4051, 90, 9>, u"姫様はその頃、", u"よくお昼寝をなさっていましたから。"),
    VoicePage(kHugues, kHugVce<4051, 90, 15>, u"あはは、そうだったね。"),
    Label(4),
    VoicePage(kMaid, kMaiVce<4051, 90, 10>, u"ユーグ様にも、", u"そのような思い出がおありだったのですね。"),
    VoicePage(kMaid, kMaiVce<4051, 90, 11>, u"少し見直しました。"),
    Figure1(kCha<"cc001021">),
    VoicePage(kHugues, kHugVce<4051, 90, 16>, u"少しだけ？"),
    Figure1(kCha<"cc001121">),
    VoicePage(kHugues, kHugVce<4051, 90, 17>, u"僕、いつか必ず", u"あの騎士様みたいになってみせるよ。"),
    VoicePage(kHugues, kHugVce<4051, 90, 18>, u"姫様の喜びも悲しみも、", u"一緒に背負えるような騎士に。"),
    Figure2(kCha<"ca010041">),
    VoicePage(kMaid, kMaiVce<4051, 90, 12>, u"……その意気でございます。"),
    Figure2(kCha<"ca010141">),
    VoicePage(kMaid, kMaiVce<4051, 90, 13>, u"では手始めに、", u"剣の手入れの油で汚した床を拭いてくださいませ。"),
    BothWays600(5),
    EndScene()
);

constexpr auto kScr4020NastyRumour = Steps(
    ClearScreen(), Transition(0), MarkSeen(68), Music(30, kMus<"06">), Backdrop(kGarden), Wait(30, 30),
    TextWindow(),
    Figure1(kCha<"cc001030">), Face(kGatekeeperFace),
    Page(kGatekeeper, u"ユーグ様、おはようございます。", u"ゆうべはどちらでお休みでしたか。"),
    Figure1(kCha<"cc001031">), Face(nullptr),
    VoicePage(kHugues, kHugVce<4020, 1, 1>, u"おはよう。", u"ゆうべ？　部屋で寝てたけど、どうして？"),
    Figure1(kCha<"cc001030">), Face(kGatekeeperFace),
    Page(kGatekeeper, u"いえ、夜回りの者が、", u"姫様のお部屋のほうへ向かうお姿を見たと。"),
    Figure1(kCha<"cc001031">), Face(nullptr),
    VoicePage(kHugues, kHugVce<4020, 1, 2>, u"ああ、それなら", u"姫様の部屋の窓が開いてたから閉めに行ったんだ。"),
    Figure1(kCha<"cc001030">), Face(kGatekeeperFace),
    Page(kGatekeeper, u"……夜中に、姫様のお部屋へ。"),
    Figure1(kCha<"cc001031">), Face(nullptr),
    VoicePage(kHugues, kHugVce<4020, 1, 3>, u"窓を閉めただけだよ。", u"姫様はぐっすり眠ってたし。"),
    Figure1(kCha<"cc001030">), Face(kGatekeeperFace),
    Page(kGatekeeper, u"寝顔までご覧になったと。"),
    Figure1(kCha<"cc001031">), Face(nullptr),
    VoicePage(kHugues, kHugVce<4020, 1, 4>, u"ち、違うよ！", u"そういう意味じゃなくて！"),
    Figure1(kCha<"cc001030">), Face(kGatekeeperFace),
    Page(kGatekeeper, u"ええ、ええ。わかっておりますとも。"),
    Figure1(kCha<"cc001031">), Face(nullptr),
    VoicePage(kHugues, kHugVce<4020, 1, 5>, u"その顔、絶対わかってないでしょう。"),
    Figure1(kCha<"cc001030">), Face(kGatekeeperFace),
    Page(kGatekeeper, u"ご心配なく。", u"この口は堅うございます。"),
    Page(kGatekeeper, u"……もっとも、夜回りの者の口までは", u"保証いたしかねますが。"),
    Figure1(kCha<"cc001031">), Face(nullptr),
    VoicePage(kHugues, kHugVce<4020, 1, 6>, u"ちょっと待ってよ、", u"変な噂にならないよね？"),
    VoicePage(kHugues, kHugVce<4020, 1, 7>, u"……嫌な予感がする。"),
    CutTo(kCorridor),
    TextWindow(), Figure1(kCha<"cc001030">), Face(kCourtLadyFace),
    Page(kCourtLady, u"あら、ユーグ様。", u"お噂はかねがね。"),
    Figure1(kCha<"cc001031">), Face(nullptr),
    VoicePage(kHugues, kHugVce<4020, 1, 8>, u"噂って、どんな？"),
    Figure1(kCha<"cc001030">), Face(kCourtLadyFace),
    Page(kCourtLady, u"まあ、とぼけていらっしゃる。", u"姫様とひと晩を過ごされたとか。"),
    Figure1(kCha<"cc001031">), Face(nullptr),
    VoicePage(kHugues, kHugVce<4020, 1, 9>, u"過ごしてない！", u"窓を閉めに行っただけだってば！"),
    Figure1(kCha<"cc001030">), Face(kCourtLadyFace),
    Page(kCourtLady, u"ふふ、若いというのはよろしいこと。"),
    Page(kCourtLady, u"女官たちの間では、", u"もうその話で持ちきりですのよ。"),
    Figure1(kCha<"cc001031">), Face(nullptr),
    VoicePage(kHugues, kHugVce<4020, 1, 10>, u"そんな……。", u"姫様の名に傷がついたらどうするんだ。"),
    Figure1(kCha<"cc001030">), Face(kCourtLadyFace),
    Page(kCourtLady, u"王位を争う大事な時期ですものね。", u"お相手の陣営は大喜びでしょう。"),
    Figure1(kCha<"cc001031">), Face(nullptr),
    VoicePage(kHugues, kHugVce<4020, 1, 11>, u"……誰がそんな噂を広めたんだ。"),
    Figure1(kCha<"cc001030">), Face(kCourtLadyFace),
    Page(kCourtLady, u"さあ、どなたでしょうね。", u"噂というものは、ひとりでに歩きますから。"),
    Figure1(kCha<"cc001031">), Face(nullptr),
    VoicePage(kHugues, kHugVce<4020, 1, 12>, u"ひとりで歩くもんか。", u"必ず誰かが歩かせてるんだ。"),
    CutTo(kCorridor),
    TextWindow(), Face(kCourtLadyFace),
    Page(kCourtLady, u"摂政様、お耳に入れたいことが。"),
    Figure1(kCha<"ca020011">), Face(nullptr),
    VoicePage(kRegent, kRegVce<4020, 1, 1>, u"何事だ。", u"廊下で騒々しい。"),
    Face(kCourtLadyFace),
    Page(kCourtLady, u"ユーグ様と姫様のことで、", u"城中がよからぬ噂で持ちきりでございます。"),
    Figure1(kCha<"ca020030">), Face(nullptr),
    VoicePage(kRegent, kRegVce<4020, 1, 2>, u"……その話なら聞いておる。"),
    Figure1(kCha<"ca020031">),
    VoicePage(kRegent, kRegVce<4020, 1, 3>, u"下がってよい。", u"この件は私が預かる。"),
    CutTo(kOffice),
    Face(kPrincessFace), TextWindow(), Figure1(kCha<"ca020020">), Figure2(kCha<"ca010040">),
    VoicePage(kMaid, kMaiVce<4020, 1, 1>, u"摂政様、", u"あの噂をお聞きになりましたか。"),
    Figure1(kCha<"ca020021">),
    VoicePage(kRegent, kRegVce<4020, 1, 4>, u"聞いた。", u"根も葉もない話であることもわかっておる。"),
    VoicePage(kRegent, kRegVce<4020, 1, 5>, u"だが、噂とは真偽を問わぬものだ。", u"広まったこと自体が問題なのだ。"),
    Figure2(kCha<"ca010241">),
    VoicePage(kMaid, kMaiVce<4020, 1, 2>, u"ユーグ様はただ、", u"窓を閉めに行かれただけですのに。"),
    Figure1(kCha<"ca020020">),
    VoicePage(kRegent, kRegVce<4020, 1, 6>, u"それも承知しておる。"),
    VoicePage(kRegent, kRegVce<4020, 1, 7>, u"しかし、この時期にこれほど早く広まるとは。", u"誰かが手を回しておるな。"),
    Figure2(kCha<"ca010441">),
    VoicePage(kMaid, kMaiVce<4020, 1, 3>, u"まさか、", u"姫様と王位を争う方々の……。"),
    Figure1(kCha<"ca020021">),
    VoicePage(kRegent, kRegVce<4020, 1, 8>, u"滅多なことを口にするでない。", u"証はないのだ。"),
    VoicePage(kRegent, kRegVce<4020, 1, 9>, u"姫様、ご心痛をおかけいたします。"),
    VoicePage(kRegent, kRegVce<4020, 1, 10>, u"しばらくは、ユーグ殿と", u"お二人きりになられるのはお控えください。"),
    Figure2(kCha<"ca010040">),
    VoicePage(kMaid, kMaiVce<4020, 1, 4>, u"ユーグ様がお知りになったら、", u"さぞ落ち込まれることでしょう。"),
    VoicePage(kRegent, kRegVce<4020, 1, 11>, u"あれも騎士だ。", u"姫様のためと思えば、耐えてくれよう。"),
    BothWays600(1),
    EndScene()
);

constexpr auto kScr4000DrivingTheNail = Steps(
    ClearScreen(), Transition(0), MarkSeen(421), Music(30, kMus<"06">), Backdrop(kHall), Wait(30, 30),
    Face(kPrincessFace), TextWindow(), Figure1(kCha<"cc001131">),
    VoicePage(kHugues, kHugVce<4052, 91, 1>, u"姫様、お呼びだって聞いたけど。"),
    Figure2(kCha<"ca020021">), Figure1(kCha<"cc001040">),
    VoicePage(kRegent, kRegVce<4052, 91, 1>, u"呼んだのは私だ、ユーグ殿。"),
    Figure2(kCha<"ca020020">), Figure1(kCha<"cc001041">),
    VoicePage(kHugues, kHugVce<4052, 91, 2>, u"摂政様が？", u"……姫様、何かあったの？"),
    Figure1(kCha<"cc001040">),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4000.txt(940)", u"摂政殿から話があるの", u"片づけるべき件があるの", u"あなたのことで問題が"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), Page(kPrincess, u"摂政殿から、", u"あなたにお話があるそうなの。"),
    VoicePage(kHugues, kHugVce<4052, 91, 3>, u"僕に？"),
    VoicePage(kRegent, kRegVce<4052, 91, 2>, u"うむ。", u"少し付き合ってもらおう。"),
    Goto(4),
    Label(2), Page(kPrincess, u"片づけなければならない件があるの。"),
    Figure1(kCha<"cc001241">),
    VoicePage(kHugues, kHugVce<4052, 91, 4>, u"件って……。", u"なんだか怖いなあ。"),
    Figure2(kCha<"ca020221">),
    VoicePage(kRegent, kRegVce<4052, 91, 3>, u"ここでは話しにくい。", u"場所を移そう。"),
    Goto(4),
    Label(3), Page(kPrincess, u"あなたのことで、", u"少し困ったことになっているの。"),
    VoicePage(kHugues, kHugVce<4052, 91, 5>, u"僕のことで……？"),
    VoicePage(kRegent, kRegVce<4052, 91, 4>, u"詳しくは私から話す。", u"来たまえ。"),
    Label(4),
    CutTo(kCorridor),
    TextWindow(), Figure1(kCha<"cc001040">), Figure2(kCha<"ca020020">),
    VoicePage(kRegent, kRegVce<4052, 91, 5>, u"城に流れている噂は知っておるな。"),
    VoicePage(kHugues, kHugVce<4052, 91, 6>, u"……はい。", u"でも、あれは本当に誤解なんです。"),
    Figure2(kCha<"ca020021">),
    VoicePage(kRegent, kRegVce<4052, 91, 6>, u"わかっておる。", u"君を疑ってはおらん。"),
    VoicePage(kRegent, kRegVce<4052, 91, 7>, u"だが、姫様は王位を争うお方だ。", u"わずかな傷も、敵に付け入る隙を与える。"),
    Figure1(kCha<"cc001441">),
    VoicePage(kHugues, kHugVce<4052, 91, 7>, u"……僕のせいで、", u"姫様が悪く言われているんですね。"),
    Figure2(kCha<"ca020621">),
    VoicePage(kRegent, kRegVce<4052, 91, 8>, u"しばらく、姫様とは距離を置いてもらいたい。"),
    VoicePage(kRegent, kRegVce<4052, 91, 9>, u"騎士として仕えることまでは止めん。", u"ただ、二人きりで会うことは控えよ。"),
    VoicePage(kHugues, kHugVce<4052, 91, 8>, u"……わかりました。"),
    Figure2(kCha<"ca020020">),
    VoicePage(kRegent, kRegVce<4052, 91, 10>, u"辛いだろうが、", u"これも姫様を守るためだ。"),
    ClearLayer(kLayerFigure1), Sound(kSnd<"008">), Pause(30),
    Figure2(kCha<"ca020031">),
    VoicePage(kRegent, kRegVce<4052, 91, 11>, u"……許せ、ユーグ殿。"),
    Face(kHuguesUniformFace), Figure2(kCha<"ca020030">),
    VoicePage(kHugues, kHugVce<4052, 91, 9>, u"失礼します、摂政様。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20), Music(0, nullptr), Backdrop(kGarden), Wait(20, 20),
    TextWindow(), Sound(kSnd<"008">), Pause(30),
    Figure1(kCha<"cc001431">),
    VoicePage(kHugues, kHugVce<4052, 91, 10>, u"……距離を置け、か。"),
    Figure1(kCha<"cc001231">),
    VoicePage(kHugues, kHugVce<4052, 91, 11>, u"姫様の騎士になるために、", u"伯父上のもとを出てきたのに。"),
    VoicePage(kHugues, kHugVce<4052, 91, 12>, u"そばにいることが姫様を傷つけるなんて、", u"考えもしなかった。"),
    Figure1(kCha<"cc001031">),
    VoicePage(kHugues, kHugVce<4052, 91, 13>, u"……でも、姫様のためなら。", u"我慢するしかないよね。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20), Music(0, kMus<"06">), Backdrop(kCorridor), Wait(20, 20),
    TextWindow(), Figure2(kCha<"ca020631">), Figure1(kCha<"ca010441">),
    VoicePage(kRegent, kRegVce<4052, 91, 12>, u"これでよかったのだ。"),
    Figure1(kCha<"ca010040">),
    VoicePage(kMaid, kMaiVce<4052, 91, 1>, u"摂政様、", u"ユーグ様に何かおっしゃいましたね。"),
    Figure2(kCha<"ca020020">),
    VoicePage(kRegent, kRegVce<4052, 91, 13>, u"噂が収まるまで、", u"姫様から離れるよう申しつけた。"),
    Figure1(kCha<"ca010041">),
    VoicePage(kMaid, kMaiVce<4052, 91, 2>, u"あんまりでございます。", u"あの方は何も悪くありませんのに。"),
    Figure2(kCha<"ca020021">),
    VoicePage(kRegent, kRegVce<4052, 91, 14>, u"悪くないからこそだ。", u"罪なき者を守るには、時に退くことも要る。"),
    Figure1(kCha<"ca010141">),
    VoicePage(kMaid, kMaiVce<4052, 91, 3>, u"……姫様には、", u"わたくしからお伝えいたします。"),
    VoicePage(kRegent, kRegVce<4052, 91, 15>, u"頼む。", u"姫様のお心も、支えて差し上げてくれ。"),
    EndScene(),
    BothWays600(5),
    EndScene()
);

constexpr Step kScr4052EnvoyErrand[] = {
    ClearScreen(), Transition(0), Music(0, kMus<"06">), Backdrop(kOffice), Wait(30, 30),
    TextWindow(), Figure2(kCha<"ca020031">), Figure1(kCha<"cc001040">),
    VoicePage(kRegent, kRegVce<4052, 21, 1>, u"ユーグ殿、", u"姫様より頼みたいことがある。"),
    VoicePage(kHugues, kHugVce<4052, 21, 1>, u"はい、なんでしょう。"),
    Figure2(kCha<"ca020020">),
    VoicePage(kRegent, kRegVce<4052, 21, 2>, u"この書状を、", u"宰相殿のもとへ届けてもらいたい。"),
    Figure1(kCha<"cc001041">),
    VoicePage(kHugues, kHugVce<4052, 21, 2>, u"伯父上に、ですか。"),
    VoicePage(kRegent, kRegVce<4052, 21, 3>, u"姫様の正式な使者としてだ。", u"君以外に適任はおらん。"),
    VoicePage(kHugues, kHugVce<4052, 21, 3>, u"……僕は伯父上のもとを", u"喧嘩同然に出てきた身ですよ。"),
    Figure2(kCha<"ca020021">),
    VoicePage(kRegent, kRegVce<4052, 21, 4>, u"だからこそだ。", u"宰相殿も、甥の顔を見れば門前払いはできまい。"),
    Figure1(kCha<"cc001141">),
    VoicePage(kHugues, kHugVce<4052, 21, 4>, u"なるほど……。"),
    VoicePage(kRegent, kRegVce<4052, 21, 5>, u"それに、例の噂のこともある。", u"しばらく城を離れるのも悪くなかろう。"),
    VoicePage(kHugues, kHugVce<4052, 21, 5>, u"……お気遣い、ありがとうございます。"),
    Figure2(kCha<"ca020121">),
    VoicePage(kRegent, kRegVce<4052, 21, 6>, u"書状の中身は、", u"試練の期間中の取り決めについてだ。"),
    VoicePage(kRegent, kRegVce<4052, 21, 7>, u"宰相殿の返答を、", u"必ず持ち帰ってほしい。"),
    Figure1(kCha<"cc001241">),
    VoicePage(kHugues, kHugVce<4052, 21, 6>, u"伯父上がすんなり返事をくれるとは", u"思えませんけど。"),
    Figure2(kCha<"ca020020">),
    VoicePage(kRegent, kRegVce<4052, 21, 8>, u"返答がないなら、それもまた返答だ。"),
    VoicePage(kHugues, kHugVce<4052, 21, 7>, u"わかりました。", u"……ついでに、聞きたいこともあるし。"),
    VoicePage(kRegent, kRegVce<4052, 21, 9>, u"聞きたいこと？"),
    Figure1(kCha<"cc001441">),
    VoicePage(kHugues, kHugVce<4052, 21, 8>, u"噂のことです。", u"あの広まり方は、普通じゃない。"),
    Figure2(kCha<"ca020021">),
    VoicePage(kRegent, kRegVce<4052, 21, 10>, u"……早まったことはするな。", u"君は姫様の使者なのだからな。"),
    VoicePage(kHugues, kHugVce<4052, 21, 9>, u"心得ています。"),
    VoicePage(kRegent, kRegVce<4052, 21, 11>, u"ならばよい。", u"道中、気をつけて行くのだぞ。"),
    Figure1(kCha<"cc001040">),
    VoicePage(kHugues, kHugVce<4052, 21, 10>, u"はい。", u"では、行ってまいります。"),
    ClearLayer(kLayerFigure1), Sound(kSnd<"010">), Transition(10), Pause(30),
    Figure2(kCha<"ca020431">),
    VoicePage(kRegent, kRegVce<4052, 21, 12>, u"……宰相殿も、甥を相手に", u"本心を隠し通せるかどうか。"),
    Figure2(kCha<"ca020031">),
    VoicePage(kRegent, kRegVce<4052, 21, 13>, u"若者の真っ直ぐさが、", u"思わぬものを引き出すやもしれん。"),
    EndScene(),
    Backdrop(kNarrationBack), Sound(kSnd<"017">), Wait(10, 10),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"ユーグは姫の使者として、", u"宰相ゴドフロワの屋敷へと旅立った。"),
    EndScene(),
    ReplayGuard(), IfReplay(1),
    AddAffinity(1, 21, 500),
    Label(1),
};

constexpr SceneDef kEnvoyErrand = Scene(u"Scr4052EnvoyErrand", kScr4052EnvoyErrand);

constexpr auto kScr4040WhatAreYouThinking = Steps(
    ClearScreen(), Transition(0), MarkSeen(72),
    Call(kEnvoyErrand),
    Music(0, kMus<"03">), Backdrop(kChancellorHall), Figure1(kCha<"cc001020">), Figure2(kCha<"ca030040">), Wait(30, 30),
    TextWindow(),
    VoicePage(kGodefroy, G<4040, 10, 1>, u"ほう、誰かと思えば。", u"わしに背を向けて出ていった甥ではないか。"),
    VoicePage(kHugues, kHugVce<4040, 10, 1>, u"お久しぶりです、伯父上。", u"今日は姫様の使者として参りました。"),
    VoicePage(kGodefroy, G<4040, 10, 2>, u"使者、か。", u"ずいぶんと出世したものだな。"),
    VoicePage(kHugues, kHugVce<4040, 10, 2>, u"こちらが姫様からの書状です。", u"お受け取りください。"),
    Figure2(kCha<"ca030041">),
    VoicePage(kGodefroy, G<4040, 10, 3>, u"……ふん。", u"摂政の小賢しい取り決めか。目は通しておこう。"),
    Figure1(kCha<"cc001221">),
    VoicePage(kHugues, kHugVce<4040, 10, 3>, u"それと、伯父上にひとつお聞きしたいことがあります。"),
    VoicePage(kGodefroy, G<4040, 10, 4>, u"申してみよ。"),
    VoicePage(kHugues, kHugVce<4040, 10, 4>, u"城に流れている、", u"僕と姫様についての噂のことです。"),
    Figure2(kCha<"ca030040">),
    VoicePage(kGodefroy, G<4040, 10, 5>, u"ああ、あれか。", u"若い者はお盛んなことだ。"),
    Figure1(kCha<"cc001421">),
    VoicePage(kHugues, kHugVce<4040, 10, 5>, u"あの噂を流したのは、", u"伯父上ではありませんか。"),
    VoicePage(kGodefroy, G<4040, 10, 6>, u"……だとしたら、どうする。"),
    VoicePage(kHugues, kHugVce<4040, 10, 6>, u"どうしてそんなことを！", u"姫様が何をしたっていうんですか！"),
    Figure2(kCha<"ca030041">),
    VoicePage(kGodefroy, G<4040, 10, 7>, u"何もしておらぬ。", u"ただ、王位に就かれては困るのだ。"),
    VoicePage(kGodefroy, G<4040, 10, 8>, u"わしの狙いは、あの姫を玉座から遠ざけること。", u"噂はそのための小石のひとつに過ぎん。"),
    VoicePage(kHugues, kHugVce<4040, 10, 7>, u"……伯父上。", u"僕は、あなたを許しません。"),
    VoicePage(kGodefroy, G<4040, 10, 9>, u"許さずともよい。", u"だが覚えておけ、お前がそばにいる限り、姫の足枷になるのだ。"),
    Figure1(kCha<"cc001020">),
    VoicePage(kHugues, kHugVce<4040, 10, 8>, u"……失礼します。", u"返書は、後ほど受け取りに参ります。"),
    BothWays600(1),
    EndScene()
);

// The pages of each answer at the consolation's second choice, shared by
// the second chance.
constexpr auto SecondAnswerEnough()
{
    return Steps(
        Page(kPrincess, u"あなたがそばにいてくれるだけで、", u"わたしは十分なのよ。"),
        VoicePage(kHugues, kHugVce<4052, 92, 12>, u"……姫様。"),
        VoicePage(kMaid, kMaiVce<4052, 92, 13>, u"ユーグ様、姫様のお言葉をお聞きになりましたね。"),
        VoicePage(kHugues, kHugVce<4052, 92, 13>, u"うん……ちゃんと聞いたよ。"),
        Figure1(kCha<"cc001011">), ClearLayer(kLayerFigure2),
        VoicePage(kHugues, kHugVce<4052, 92, 14>, u"僕、ずっと怖かったんだ。", u"そばにいることが、姫様を苦しめるんじゃないかって。"),
        VoicePage(kHugues, kHugVce<4052, 92, 15>, u"でも、姫様がそう言ってくれるなら。"),
        CastFace<Cast::kMaid, 0, 1>(),
        VoicePage(kMaid, kMaiVce<4052, 92, 14>, u"……わたくしは、少し席を外しておりますね。"),
        Face(kPrincessFace),
        VoicePage(kHugues, kHugVce<4052, 92, 16>, u"ねえ、姫様。"),
        VoicePage(kHugues, kHugVce<4052, 92, 17>, u"噂なんかに負けない騎士になるよ。"),
        VoicePage(kHugues, kHugVce<4052, 92, 18>, u"誰に何を言われても、", u"胸を張って君の隣に立てるように。"),
        VoicePage(kHugues, kHugVce<4052, 92, 19>, u"だから、これからも", u"そばにいさせてくれる？"),
        VoicePage(kHugues, kHugVce<4052, 92, 20>, u"……ありがとう。", u"元気が出たよ。"));
}

constexpr auto SecondAnswerTrust()
{
    return Steps(
        Page(kPrincess, u"その気持ちを信じて"),
        Figure1(kCha<"cc001021">),
        VoicePage(kHugues, kHugVce<4052, 92, 21>, u"この気持ちを……？"),
        VoicePage(kHugues, kHugVce<4052, 92, 22>, u"姫様を守りたいって気持ち。", u"それだけは、嘘じゃない。"),
        Figure1(kCha<"cc001121">),
        VoicePage(kHugues, kHugVce<4052, 92, 23>, u"噂に振り回されて、", u"一番大事なことを忘れかけてたんだね。"),
        VoicePage(kHugues, kHugVce<4052, 92, 24>, u"うん、もう迷わないよ。"),
        VoicePage(kMaid, kMaiVce<4052, 92, 15>, u"ようやくいつものユーグ様に戻られましたね。"),
        VoicePage(kHugues, kHugVce<4052, 92, 25>, u"心配かけてごめん、侍女さん。"),
        VoicePage(kMaid, kMaiVce<4052, 92, 16>, u"まったくです。"),
        VoicePage(kMaid, kMaiVce<4052, 92, 17>, u"ですが、姫様のお言葉が効いたようで", u"何よりでございます。"));
}

constexpr auto SecondAnswerSilence()
{
    return Steps(
        Page(kPrincess, kEllipsis),
        VoicePage(kMaid, kMaiVce<4052, 92, 18>, u"姫様……？"),
        VoicePage(kHugues, kHugVce<4052, 92, 26>, u"……そう、だよね。", u"姫様だって困るよね。"),
        VoicePage(kHugues, kHugVce<4052, 92, 27>, u"ごめん。", u"今日はもう行くよ。"),
        ClearLayer(kLayerFigure1), Sound(kSnd<"013">), Transition(20), Pause(30), Pause(30),
        Figure2(kCha<"ca010041">),
        VoicePage(kMaid, kMaiVce<4052, 92, 19>, u"ユーグ様……。"),
        EndScene());
}

// The talk before the second choice.
constexpr auto BeforeSecondChoice()
{
    return Steps(
        Figure1(kCha<"cc001020">), Figure2(kCha<"ca010041">),
        VoicePage(kMaid, kMaiVce<4052, 92, 10>, u"ユーグ様、", u"何かお悩みがおありなのでしょう。"),
        Figure2(kCha<"ca010141">),
        VoicePage(kMaid, kMaiVce<4052, 92, 11>, u"噂のことなら、", u"姫様は少しも気にしておられませんよ。"),
        VoicePage(kMaid, kMaiVce<4052, 92, 12>, u"お顔を上げてくださいませ。"),
        Figure1(kCha<"cc001121">), Figure2(kCha<"ca010040">),
        VoicePage(kHugues, kHugVce<4052, 92, 10>, u"伯父上に言われたんだ。", u"僕がそばにいる限り、姫様の足枷になるって。"),
        Figure1(kCha<"cc001021">),
        VoicePage(kHugues, kHugVce<4052, 92, 11>, u"僕は、姫様のそばにいていいのかな。"),
        Figure1(kCha<"cc001020">),
        ClearText(), Face(kPrincessFace), Transition(0));
}

constexpr auto kScr4000Consolation = Steps(
    ClearScreen(), Transition(0), MarkSeen(77), Music(30, kMus<"06">), Backdrop(kHall), Wait(30, 30),
    Face(kPrincessFace), TextWindow(), Figure2(kCha<"ca010031">),
    VoicePage(kMaid, kMaiVce<4052, 92, 1>, u"姫様、ユーグ様のご様子が", u"このところおかしいのです。"),
    VoicePage(kMaid, kMaiVce<4052, 92, 2>, u"宰相閣下のお屋敷から戻られてから、", u"ずっと塞ぎ込んでおられて。"),
    Figure2(kCha<"ca010431">),
    VoicePage(kMaid, kMaiVce<4052, 92, 3>, u"お食事もあまり召し上がらないとか。"),
    VoicePage(kMaid, kMaiVce<4052, 92, 4>, u"あのユーグ様が、ですよ。"),
    VoicePage(kMaid, kMaiVce<4052, 92, 5>, u"よほどのことがあったに違いありません。"),
    Figure2(kCha<"ca010031">),
    VoicePage(kMaid, kMaiVce<4052, 92, 6>, u"姫様から、", u"お声をかけて差し上げてはいただけませんか。"),
    VoicePage(kMaid, kMaiVce<4052, 92, 7>, u"今、お呼びしてまいります。"),
    CutTo(kHall),
    TextWindow(), Face(kPrincessFace), Figure1(kCha<"cc001131">),
    VoicePage(kHugues, kHugVce<4052, 92, 1>, u"姫様、呼んだ？"),
    Figure1(kCha<"cc001031">),
    VoicePage(kHugues, kHugVce<4052, 92, 2>, u"……あ、ううん、なんでもないよ。", u"ちょっと寝不足なだけ。"),
    Figure1(kCha<"cc001431">),
    VoicePage(kHugues, kHugVce<4052, 92, 3>, u"あはは……。"),
    Figure1(kCha<"cc001030">),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4000.txt(1556)", u"何があったの？", u"無理しなくていいのよ", u"（何も言わない）").IntoTrace(kPathChoice),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), Page(kPrincess, u"ユーグ、何があったの？"),
    Figure1(kCha<"cc001031">),
    VoicePage(kHugues, kHugVce<4052, 92, 4>, u"……姫様には隠せないね。"),
    Figure1(kCha<"cc001431">),
    VoicePage(kHugues, kHugVce<4052, 92, 5>, u"伯父上と、少しね。"),
    Goto(4),
    Label(2), Page(kPrincess, u"無理をしなくていいのよ。"),
    Figure1(kCha<"cc001031">),
    VoicePage(kHugues, kHugVce<4052, 92, 6>, u"無理なんて……。"),
    Figure1(kCha<"cc001431">),
    VoicePage(kHugues, kHugVce<4052, 92, 7>, u"……ううん、してたかも。"),
    Goto(4),
    Label(3), Page(kPrincess, kEllipsis),
    Figure1(kCha<"cc001020">), Figure2(kCha<"ca010041">),
    VoicePage(kMaid, kMaiVce<4052, 92, 8>, u"ユーグ様……。"),
    Figure1(kCha<"cc001421">),
    VoicePage(kHugues, kHugVce<4052, 92, 8>, u"……ごめん、姫様。"),
    Figure1(kCha<"cc001021">),
    VoicePage(kHugues, kHugVce<4052, 92, 9>, u"少し、一人にさせて。"),
    ClearLayer(kLayerFigure1), Sound(kSnd<"013">), Transition(20), Pause(30), Pause(30),
    Figure2(kCha<"ca010031">),
    VoicePage(kMaid, kMaiVce<4052, 92, 9>, u"……行ってしまわれました。"),
    EndScene(),
    Return(),
    Label(4),
    BeforeSecondChoice(),
    Choose(u"scr/4000.txt(1822)", u"そばにいてくれるだけで十分", u"その気持ちを信じて", u"（何も言わない）").IntoTrace(kPathChoice),
    Branch(5, 6, 7),
    Goto(8),
    Label(5), SecondAnswerEnough(), Goto(8),
    Label(6), SecondAnswerTrust(), Goto(8),
    Label(7), SecondAnswerSilence(), Return(),
    Label(8),
    BothWays600(9),
    EndScene()
);

constexpr auto kScr4000AutoStoryPiece1 = Steps(
    ClearScreen(), Transition(0), MarkSeen(78), Music(30, kMus<"06">), Backdrop(kHall),
    Figure1(kCha<"cc001421">), Figure2(kCha<"ca010040">), Wait(30, 30),
    Face(kPrincessFace), TextWindow(),
    VoicePage(kHugues, kHugVce<4052, 92, 3>, u"あはは……。"),
    BeforeSecondChoice(),
    Choose(u"scr/4000.txt(2129)", u"そばにいてくれるだけで十分", u"その気持ちを信じて", u"（何も言わない）").IntoTrace(kPathChoice),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), SecondAnswerEnough(), Goto(4),
    Label(2), SecondAnswerTrust(), Goto(4),
    Label(3), SecondAnswerSilence(), Return(),
    Label(4),
    EndScene()
);


constexpr SceneDef kScenes[] = {
    Scene(u"Scr4000SwordMemory", kScr4000SwordMemory),
    Scene(u"Scr4020NastyRumour", kScr4020NastyRumour),
    Scene(u"Scr4000DrivingTheNail", kScr4000DrivingTheNail),
    Scene(u"Scr4040WhatAreYouThinking", kScr4040WhatAreYouThinking),
    kEnvoyErrand,
    Scene(u"Scr4000Consolation", kScr4000Consolation),
    Scene(u"Scr4000AutoStoryPiece1", kScr4000AutoStoryPiece1),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight21ChapterScenes()
{
    return kScenes;
}

} // namespace GTav
