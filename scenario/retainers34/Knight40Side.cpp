// Knight 40, Michel: his two audiences when the princess summons him, and
// his three training talks with knight 37, Bastien, who looks after him like
// an elder brother. The audiences raise the princess's affinity; the
// training talks only mark themselves.
#include "cast/Cast.h"
#include "cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// First of Summon1's answers, index 0; Branch routes it to Summon1::Answer0, where the same
// constant is spoken as the princess's line, so the button and the page match.
constexpr const char16_t* kFarming = u"畑仕事のほうが向いているかも";
// Second answer, index 1, routed to Summon1::Answer1, whose page ends with a Goto to the shared
// end and clears no layer.
constexpr const char16_t* kFineKnight = u"立派な騎士よ";
// Third answer, index 2; its branch is the last block before Summon1::AfterAnswer and reaches that
// label by falling through, with no Goto.
constexpr const char16_t* kGoodwill = u"その気持ちだけで十分よ";

// clang-format off
enum class Summon1 { Answer0 = 1, Answer1, Answer2, AfterAnswer = 9, End };
// The labels are numbered 1, 2, 3 for the answers, 9 for AfterAnswer and 10 for End. SetVar marks
// VarSummon1Seen40 right after the opening, before any choice, so the mark is set in replay as
// well. If Branch falls through, the Goto right after it sends the scene straight to AfterAnswer
// and past every answer page. All three answers meet at AfterAnswer, where IfReplay jumps to End
// over AddAffinity, so outside replay each answer gives the same AddAffinity(1, 40, 500) and in
// replay none does. Only Answer0 clears the face layer and plays a sound before the shared end.
constexpr auto kScr72xxSummon1 = Steps(
    SceneOpening(SeenScr72xxSummon1), SetVar(VarSummon1Seen40, 1), Music(0, kMus<"06">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"ひ、姫様、ご機嫌うるわしゅう……", u"じゃなくて、ええと……。"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"す、すみません！　挨拶の言葉、", u"ゆうべ何度も練習したのに……。"),
    Speaks<Cast::kMichel>(u"僕、いつもこうなんです。", u"肝心なときに頭が真っ白になっちゃって。"),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"ほかの騎士の皆さんは、", u"堂々としていて格好いいのに。"),
    Speaks<Cast::kMichel>(u"僕なんかが騎士でいいのかなって、", u"ときどき思うんです。"),
    Speaks<Cast::kMichel>(u"姫様は、どう思われますか？"),
    ChoicePrompt(FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(nullptr, kFarming, kFineKnight, kGoodwill),
    Branch(Summon1::Answer0, Summon1::Answer1, Summon1::Answer2),
    Goto(Summon1::AfterAnswer),
    Label(Summon1::Answer0),
    Speaks<Cast::kPrincess>(kFarming),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"は、畑仕事ですか……。"),
    Speaks<Cast::kMichel>(u"たしかに、小さい頃は", u"屋敷の菜園を手伝うのが好きでしたけど。"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"でも、僕は騎士になりたいんです。", u"父上みたいな騎士に。"),
    Speaks<Cast::kMichel>(u"……まだまだ、ってことですよね。", u"頑張ります。"),
    ClearLayer(Layer::Face), Sound(kSnd<"058">),
    Goto(Summon1::AfterAnswer),
    Label(Summon1::Answer1),
    Speaks<Cast::kPrincess>(kFineKnight),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"ぼ、僕がですか！？"),
    Speaks<Cast::kMichel>(u"そんなふうに言ってもらえたの、", u"初めてです……。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様の言葉に恥じないように、", u"もっともっと頑張ります！"),
    Goto(Summon1::AfterAnswer),
    Label(Summon1::Answer2),
    Speaks<Cast::kPrincess>(kGoodwill),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"気持ち、だけで……？"),
    Speaks<Cast::kMichel>(u"姫様をお守りしたいって気持ちなら、", u"誰にも負けません！"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"あ……今のは、ちょっと", u"言いすぎたかもしれません。"),
    Speaks<Cast::kMichel>(u"でも、本当の気持ちです。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"ありがとうございます、姫様。", u"なんだか、肩の力が抜けました。"),
    Label(Summon1::AfterAnswer),
    IfReplay(Summon1::End), AddAffinity(1, 40, 500), Label(Summon1::End),
    EndScene()
);
// clang-format on

constexpr const char16_t* kHalfFledged = u"まだ半人前ね";
// Second answer of Summon2, index 1, routed to Summon2::Answer1; like the other two, the text is
// reused as the princess's own line on its page.
constexpr const char16_t* kLookedUpTo = u"皆があなたを慕っているのね";
// Third answer, index 2; its branch ends by clearing the face layer and playing a sound, then
// falls through to Summon2::AfterAnswer without a Goto.
constexpr const char16_t* kHopes = u"あなたに期待しているわ";

// clang-format off
enum class Summon2 { Answer0 = 1, Answer1, Answer2, AfterAnswer = 9, End };
// Built on the same frame as kScr72xxSummon1 and using the same label numbers through its own enum
// Summon2: it marks VarSummon2Seen40 right after the opening, branches on three answers that all
// meet at AfterAnswer, and outside replay gives AddAffinity(1, 40, 500) whichever answer was
// picked. The opening music, backdrop and first figures match Summon1's.
constexpr auto kScr72xxSummon2 = Steps(
    SceneOpening(SeenScr72xxSummon2), SetVar(VarSummon2Seen40, 1), Music(0, kMus<"06">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様、聞いてください！", u"今日、城下で見回りをしていたら……。"),
    Speaks<Cast::kMichel>(u"子供たちが駆け寄ってきて、", u"『騎士様だ！』って言ったんです。"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"僕のこと、騎士様って……！"),
    Speaks<Cast::kMichel>(u"剣を見せてって言われて、", u"ちょっとだけ振ってみせたら大喜びで。"),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"でも、僕なんかが", u"そんなふうに呼ばれていいんでしょうか。"),
    ChoicePrompt(FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(nullptr, kHalfFledged, kLookedUpTo, kHopes),
    Branch(Summon2::Answer0, Summon2::Answer1, Summon2::Answer2),
    Goto(Summon2::AfterAnswer),
    Label(Summon2::Answer0),
    Speaks<Cast::kPrincess>(kHalfFledged),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"……はい、そうですよね。"),
    Speaks<Cast::kMichel>(u"浮かれてる場合じゃありませんでした。"),
    Speaks<Cast::kMichel>(u"子供たちの前で、", u"もし剣を落としでもしたら……。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"あの子たちをがっかりさせないように、", u"稽古を倍にします！"),
    Speaks<Cast::kMichel>(u"騎士様って呼ばれても", u"恥ずかしくない騎士になります。"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様、ちゃんと叱ってくださって", u"ありがとうございました。"),
    Goto(Summon2::AfterAnswer),
    Label(Summon2::Answer1),
    Speaks<Cast::kPrincess>(kLookedUpTo),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"慕って……僕をですか？"),
    Speaks<Cast::kMichel>(u"そういえば、一番小さい子が", u"僕の真似をして木の枝を振ってました。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"僕も昔、父上の真似を", u"してたのを思い出しました。"),
    Speaks<Cast::kMichel>(u"今度は僕が、", u"誰かの目標になれるんですね。"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様、ありがとうございます。", u"あの子たちに恥じない騎士になります。"),
    Goto(Summon2::AfterAnswer),
    Label(Summon2::Answer2),
    Speaks<Cast::kPrincess>(kHopes),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"き、期待……！？", u"姫様が、僕に……？"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"どうしよう、嬉しくて", u"顔が熱くなってきました。"),
    Speaks<Cast::kMichel>(u"父上が生きていたら、", u"きっと喜んでくれたと思います。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"僕、姫様の期待に応えられるように", u"精一杯頑張ります！"),
    Speaks<Cast::kMichel>(u"子供たちにも胸を張って", u"『騎士だよ』って言えるように。"),
    Speaks<Cast::kMichel>(u"それじゃあ、さっそく", u"稽古に行ってきます！"),
    ClearLayer(Layer::Face), Sound(kSnd<"010">),
    Label(Summon2::AfterAnswer),
    IfReplay(Summon2::End), AddAffinity(1, 40, 500), Label(Summon2::End),
    EndScene()
);

// No choice and no affinity step: the scene sets VarTrainingWith37Part1Seen40 after its opening
// and plays straight through to EndScene. Bastien speaks first, so before the first line only
// Figure2 changes; on most later pages both Figure1 for Michel and Figure2 for Bastien are set
// before the speaker's line.
constexpr auto kTraining1 = Steps(
    SceneOpening(SeenScr72xxTrainingWith37Part1), SetVar(VarTrainingWith37Part1Seen40, 1), Music(0, kMus<"03">),
    Backdrop(kBac<"ha030000">), FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"おい、ミシェル。", u"さっきから剣先が下がってるぞ。"),
    FigureByCode<Cast::kMichel, 1421>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"す、すみません、バスチアンさん！"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1441>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"謝らなくていい。", u"疲れたなら疲れたと言え。"),
    FigureByCode<Cast::kMichel, 1021>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"いえ、まだやれます！"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"無理をして体を壊したら元も子もない。", u"少し休め。水を飲んでこい。"),
    FigureByCode<Cast::kMichel, 1121>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"……バスチアンさんって、", u"なんだか兄上みたいですね。"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1141>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"兄上？　はは、俺には妹が一人いるだけだ。", u"弟ができた覚えはないな。"),
    FigureByCode<Cast::kMichel, 1021>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"妹さんがいるんですか。", u"きっと、優しいお兄さんなんでしょうね。"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"どうだかな。", u"口うるさい兄だと思われてるかもしれん。"),
    FigureByCode<Cast::kMichel, 1721>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"僕には兄弟がいないから、", u"ちょっと羨ましいです。"),
    FigureByCode<Cast::kMichel, 1021>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"あの、これからも", u"稽古をつけてもらえますか？"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1641>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"……ああ、いいだろう。", u"ただし、手加減はしないぞ。"),
    EndScene()
);

// Uses the same frame as part 1 but opens with a longer Wait(30, 30), and Michel speaks first, so
// only Figure1 changes before the first line. It sets VarTrainingWith37Part2Seen40 and, like part
// 1, has no choice, no replay branch and no affinity step.
constexpr auto kTraining2 = Steps(
    SceneOpening(SeenScr72xxTrainingWith37Part2), SetVar(VarTrainingWith37Part2Seen40, 1), Music(0, kMus<"03">),
    Backdrop(kBac<"ha030000">), FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kMichel, 1021>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"バスチアンさん、今日もよろしくお願いします！"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"ああ。今日は受けの稽古だ。", u"俺の打ち込みを、全部受け流してみろ。"),
    FigureByCode<Cast::kMichel, 1421>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"ぜ、全部ですか！？"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1441>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"騎士は攻めるより守るほうが多い。", u"特に、主を守る騎士はな。"),
    Speaks<Cast::kBastien>(u"行くぞ。構えろ。"),
    FigureByCode<Cast::kMichel, 1021>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"はいっ！"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"腰が引けてる。", u"怖がるな、相手の剣をよく見ろ。"),
    FigureByCode<Cast::kMichel, 1421>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"見てます！　見てるんですけど、", u"体が勝手に逃げちゃって……！"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"それでいい。", u"逃げるのは悪いことじゃない。"),
    Speaks<Cast::kBastien>(u"ただし、主を背にしているときは別だ。", u"そのときは一歩も退くな。"),
    FigureByCode<Cast::kMichel, 1021>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"主を、背に……。"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1141>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"姫様が後ろにいると思ってみろ。", u"それだけで、剣の重さが変わるはずだ。"),
    FigureByCode<Cast::kMichel, 1421>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"……はい。もう一度お願いします！"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"……ほう。", u"今のは、なかなかよかったぞ。"),
    FigureByCode<Cast::kMichel, 1721>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"本当ですか！？"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1441>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"調子に乗るな。", u"十回に一回、まぐれで受けられただけだ。"),
    FigureByCode<Cast::kMichel, 1121>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"うう……。"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1641>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"だが、一回は一回だ。", u"昨日はゼロだったからな。"),
    FigureByCode<Cast::kMichel, 1021>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"バスチアンさんも、", u"そうやって強くなったんですか？"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"俺は妹を食わせるために剣を取った。", u"強くなるしかなかっただけだ。"),
    Speaks<Cast::kBastien>(u"お前には、お前の理由があるだろう。"),
    FigureByCode<Cast::kMichel, 1721>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"はい！　姫様をお守りするためです！"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1141>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"いい返事だ。", u"じゃあ、もう百本いくぞ。"),
    EndScene()
);

// Opens like part 2. Near the end, ClearLayer(Layer::Figure1) and a wait with transition kTrs<"6">
// take Michel off the screen, so Bastien's last three pages show only Figure2 while his expression
// changes between them.
constexpr auto kTraining3 = Steps(
    SceneOpening(SeenScr72xxTrainingWith37Part3), SetVar(VarTrainingWith37Part3Seen40, 1), Music(0, kMus<"03">),
    Backdrop(kBac<"ha030000">), FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"ミシェル、今日は俺から一本取ってみろ。"),
    FigureByCode<Cast::kMichel, 1421>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"えっ、僕がバスチアンさんから！？"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"受けの稽古はもう十分だ。", u"そろそろ攻めも覚えろ。"),
    FigureByCode<Cast::kMichel, 1021>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"わ、わかりました。", u"行きます！"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1441>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"遅い！　踏み込みが浅い！"),
    Speaks<Cast::kBastien>(u"相手を傷つけるのが怖いか？"),
    FigureByCode<Cast::kMichel, 1421>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"……はい。", u"人に剣を向けるのは、やっぱり怖いです。"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"その怖さは忘れるな。", u"忘れた騎士は、ただの人斬りだ。"),
    Speaks<Cast::kBastien>(u"だが、怖さで手が止まれば、", u"守るべきものを守れない。"),
    FigureByCode<Cast::kMichel, 1021>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"守るべきもの……。"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1641>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"お前の剣は、誰かを傷つけるためじゃない。", u"姫様を守るための剣だ。"),
    Speaks<Cast::kBastien>(u"そう思えば、迷いは消える。"),
    FigureByCode<Cast::kMichel, 1421>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"……姫様を、守るための剣。"),
    Speaks<Cast::kMichel>(u"もう一度、お願いします！"),
    FigureByCode<Cast::kMichel, 1020>(Layer::Figure1), FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"来い！"),
    FigureByCode<Cast::kMichel, 1721>(Layer::Figure1), FigureByCode<Cast::kBastien, 1141>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"……あっ！　い、今の、当たりましたよね！？"),
    FigureByCode<Cast::kMichel, 1021>(Layer::Figure1), FigureByCode<Cast::kBastien, 1040>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"やった……！", u"姫様に報告してきます！"),
    ClearLayer(Layer::Figure1), Wait(10, 20, kTrs<"6">),
    FigureByCode<Cast::kBastien, 1141>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"……ふっ。", u"まったく、子犬みたいなやつだ。"),
    FigureByCode<Cast::kBastien, 1641>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"わざと隙を見せたことに、", u"気づいていないといいがな。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"いや、あいつならいずれ", u"本当に俺から一本取る日が来るか。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr72xxSummon1>(u"Scr72xxSummon1"),
    Scene<kScr72xxSummon2>(u"Scr72xxSummon2"),
    Scene<kTraining1>(u"Scr72xxTrainingWith37Part1"),
    Scene<kTraining2>(u"Scr72xxTrainingWith37Part2"),
    Scene<kTraining3>(u"Scr72xxTrainingWith37Part3"),
};

} // namespace

// Returns a span over the five scene entries in the order they are listed; the table has static
// storage, so the span never dangles.
std::span<const SceneDef> Knight40SideScenes()
{
    return kScenes;
}

} // namespace GTav
