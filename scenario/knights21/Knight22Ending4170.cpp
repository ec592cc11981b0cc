// Knight 22, Simon: his ending lead-in and his ending. On the eve of the
// oath ceremony the chancellor has the enchantress spread word of his
// father, his thirst drives him out of a tavern and his father's voice
// tempts him; he confesses his love and asks for her blood. If she lets him
// bite, the curse of his blood breaks in a vision of his father; if she
// refuses, he says farewell and leaves play. His ending: the town and the
// court talk of the crowning, the knights who live have their short
// scenes, and at the oath ceremony the living lords attend.
#include "cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// ---------------------------------------------------------------- the rumour

// clang-format off
enum class Rumour { Escaped = 1, Asked, Plan };

// Plays the chancellor's scheme, the tavern and court gossip, and the regent's talk with the maid,
// with one branch. IfVar jumps to Rumour::Escaped only when VarOldFlame7 equals exactly 1. Any
// other value (0, 2, …) falls through to the reward exchange, and its Goto(Rumour::Plan) skips the
// escape lines. Both paths meet at Rumour::Plan. Around each speaker change the chancellor's
// figure code flips between 31 and 30 while Mireille's face is shown or cleared. A new line should
// keep that pairing, or the wrong figure stays up while someone else talks.
constexpr auto kScr4170EndingLeadInCourt = Steps(
    Music(0, kMus<"14">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1), Wait(30, 30), TextWindow(),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 1>(), u"剣誓の儀まで、あと二週間か。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 2>(), u"諸侯の多くは、あの小娘に", u"剣を捧げるつもりでおる。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 3>(), u"黒貴族を討った騎士の人気が、", u"よほど効いたとみえる。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 4>(), u"……だが、英雄の化けの皮を剥げば", u"どうなるかな。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 5>(), u"入れ。"),
    FigureByCode<Cast::kGodefroy, 30>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"お呼びでございますか、宰相閣下。"),
    IfVar(VarOldFlame7, Cmp::Eq, 1, Rumour::Escaped),
    ClearLayer(Layer::Face), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 6>(), u"ミレイユ。此度の望みは何だ。"),
    FigureByCode<Cast::kGodefroy, 30>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"いつもどおり、金貨を少々。", u"それと、閣下のご厚意を。"),
    Goto(Rumour::Plan),
    Label(Rumour::Escaped),
    ClearLayer(Layer::Face), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 7>(), u"よく牢を抜け出せたものだな。"),
    FigureByCode<Cast::kGodefroy, 30>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"牢番というのは、", u"優しい殿方ばかりですのよ。"),
    Speaks<Cast::kMireille>(u"それに、閣下のお役に立つ日を", u"心待ちにしておりましたもの。"),
    Label(Rumour::Plan),
    Speaks<Cast::kMireille>(u"して、此度はどのようなお仕事を？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 8>(), u"城下に噂を流せ。", u"王女の騎士シモンは、黒貴族の息子だとな。"),
    FigureByCode<Cast::kGodefroy, 30>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"まあ。それは、まことのことで？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 9>(), u"まことよ。摂政めが隠しておる。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 10>(), u"夜の眷属の子を王配にする女王など、", u"民が許すものか。"),
    FigureByCode<Cast::kGodefroy, 30>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"ふふ……お任せくださいませ。", u"噂は、わたくしの得意とするところ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 11>(), u"酒場から始めよ。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 12>(), u"二週間あれば、城下の隅々まで届こう。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4170, 11, 13>(), u"剣誓の儀が、楽しみだわい。"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">), Wait(0, 10),
    TextWindow(), Sound(kSnd<"001">),
    CastFace<Cast::kTownMan, 0, 1>(), Speaks<Cast::kTownMan>(u"聞いたか？　姫様の騎士の、", u"シモンって男の話。"),
    CastFace<Cast::kDrunk, 0, 1>(), Speaks<Cast::kDrunk>(u"ああ、黒貴族の息子だってな。", u"俺ぁ最初から怪しいと思ってたんだ。"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha150000">), Wait(0, 10),
    TextWindow(), Sound(kSnd<"001">),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"お聞きになりまして？", u"シモン様のお父上のこと。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"ええ、城下でも持ちきりですって。"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"黒貴族の血を引くお方が、", u"姫様のお相手だなんて……。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"でも私、あの方が姫様を", u"お守りするところを見ましたわ。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 11, 1>(), u"そこのお二人、", u"根も葉もない噂はおやめなさいませ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"じ、侍女様！　でも、根も葉も……", u"あるのでしょう？"),
    CastFace<Cast::kMaid, 0, 1>(), Sound(kSnd<"049">),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 11, 2>(), u"……お仕事にお戻りくださいませ！"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Wait(0, 10), WindowWithFace(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 1>(), u"噂の出所は、宰相殿であろう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 11, 3>(), u"どういたしましょう、摂政様。", u"城下でも、城の中でも噂ばかりですわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 2>(), u"打ち消せば、かえって広まる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 3>(), u"しかも、噂はまことだ。", u"嘘だと言い張ることもできぬ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 4>(), u"剣誓の儀を前に、", u"諸侯の心が揺らがねばよいが。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 5>(), u"黒貴族を討った英雄が、", u"黒貴族の子であったとなれば……。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 6>(), u"民の喝采は、", u"たやすく恐れに変わる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 7>(), u"宰相殿は、それを狙っておるのだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 11, 4>(), u"シモン様は、このことを？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 8>(), u"知っておろう。", u"ここ数日、姿を見せぬ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 9>(), u"あの男のことだ。", u"己のせいで姫様に迷惑がかかると、"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 10>(), u"身を引くことを", u"考えておるやもしれぬ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 11>(), u"姫様。どうなさるかは、", u"姫様がお決めになることです。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4170, 11, 12>(), u"私どもは、そのお心に従いましょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 11, 5>(), u"……姫様、わたくしも同じ気持ちですわ。"),
    HideTextWindow(), ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10));

// ---------------------------------------------------------------- the thirst

constexpr auto kScr4170EndingLeadInTown = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">), Wait(10, 10),
    TextWindow(), Sound(kSnd<"001">),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kCustomer>(u"おい、あの黒ずくめの男……。", u"噂の騎士じゃないか？"),
    CastFace<Cast::kWaitress, 0, 1>(), Speaks<Cast::kWaitress>(u"お客さん、お顔が真っ青ですよ。", u"お水、お持ちしましょうか？"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kCustomer>(u"おい、出て行っちまったぞ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 12, 1>(), u"……っ、人の匂いが、", u"これほど堪えるとは……。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 12, 2>(), u"水では、渇きが癒えん。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 12, 3>(), u"ここにいては、誰かを傷つける。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha170000">), FigureByCode<Cast::kSimon, 1441>(Layer::Figure2), Wait(20, 20), TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 12, 4>(), u"はぁ……はぁ……。", u"森の中なら、人はおらん。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 12, 5>(), u"……姫君。", u"今ごろ、どうしておられるか。"),
    HideTextWindow(), Transition(0), Backdrop(kBac<"ha172000">), CastFace<Cast::kRaoul, 0, 1>(), Wait(30, 30, kTrs<"8">),
    TextWindow(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4170, 12, 1>(), u"無様だな、シモン。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 12, 6>(), u"その声は……父上！？", u"馬鹿な、あなたは死んだはずだ。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2));

// Sets up no stage of its own. It relies on kTown having ended with Raoul on Figure1 and Simon on
// Figure2. It runs only in the main lead-in, between kTown and kBody.
constexpr auto kScr4170EndingLeadInTaunt = Steps(
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4170, 13, 1>(), u"私は、お前の血の中におる。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4170, 13, 2>(), u"見よ。人間どもの手のひら返しを。", u"昨日の英雄が、今日は化け物だ。"));

// Replaces kTaunt in kScr4170EndingLeadInVariant. Like kTaunt, it draws nothing and speaks over
// the figures kTown left on screen. If kTown's last step changes, both taunt pieces and the start
// of kBody are affected.
constexpr auto kScr4170EndingLeadInTauntVariant = Steps(
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4170, 23, 1>(), u"渇いておるな。", u"人の血を飲め。それが、お前の性だ。"));

// ---------------------------------------------------------------- her answer

enum class Bite { Hurt = 1, Good, Dizzy, Vision, Believe, Strong, Light, Free, AllRight, Over, Last };
// clang-format on

// clang-format off
constexpr auto kScr4170EndingLeadInBite = Steps(
    FigureByCode<Cast::kSimon, 11>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 1>(), u"……許されたい、姫君。"),
    ClearScreen(), ClearLayer(Layer::Figure2), Backdrop(kBac<"ia570000">), Transition(30), WaitPage(30),
    FadeOutSceneAlt(), Backdrop(kBac<"ha091000">), FigureByCode<Cast::kSimon, 11>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 2>(), u"……大丈夫か、姫君。"),
    ChoicePrompt(),
    Choose(u"scr/4170.txt(1087)", u"痛かったわ、すごく", u"気持ちよかった", u"少しくらくらするわ"),
    Branch(Bite::Hurt, Bite::Good, Bite::Dizzy),
    Goto(Bite::Vision),
    Label(Bite::Hurt), Speaks<Cast::kPrincess>(u"痛かったわ、すごく"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 3>(), u"……すまん。"), Goto(Bite::Vision),
    Label(Bite::Good), Speaks<Cast::kPrincess>(u"……ちょっと、気持ちよかったかも。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 4>(), u"な……っ。", u"姫君、冗談はよしてくれ。"), Goto(Bite::Vision),
    Label(Bite::Dizzy), Speaks<Cast::kPrincess>(u"少しくらくらするわ"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 5>(), u"しばらく、俺に寄りかかっていろ。"),
    Label(Bite::Vision),
    Music(0, kMus<"13">), HideTextWindow(), Backdrop(kBac<"ha092000">), FigureByCode<Cast::kRaoul, 31>(Layer::Figure2), Wait(30, 30, kTrs<"8">),
    TextWindow(),
    Backdrop(kBac<"ha092000">), SpeaksByCode<Cast::kRaoul, 31>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRaoul, 4170, 16, 1>(), u"飲んだな、シモン。"),
    Backdrop(kBac<"ha091000">), SpeaksByCode<Cast::kSimon, 231>(Layer::Figure2, CastFace<Cast::kPrincess, 0, 1>(), Voice<Cast::kSimon, 4170, 16, 6>(), u"また、あなたか……！"),
    Backdrop(kBac<"ha092000">), SpeaksByCode<Cast::kRaoul, 31>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRaoul, 4170, 16, 2>(), u"これでその娘は、お前のものだ。"),
    Backdrop(kBac<"ha092000">), SpeaksByCode<Cast::kRaoul, 31>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRaoul, 4170, 16, 3>(), u"命じよ。ひざまずけと。", u"お前のためなら、喜んで従うぞ。"),
    Backdrop(kBac<"ha092000">), SpeaksByCode<Cast::kRaoul, 31>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRaoul, 4170, 16, 4>(), u"それが、牙を立てた者の力だ。"),
    Backdrop(kBac<"ha091000">), SpeaksByCode<Cast::kSimon, 431>(Layer::Figure2, CastFace<Cast::kPrincess, 0, 1>(), Voice<Cast::kSimon, 4170, 16, 7>(), u"俺は、そんな力は使わん。"),
    Backdrop(kBac<"ha092000">), SpeaksByCode<Cast::kRaoul, 31>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRaoul, 4170, 16, 5>(), u"使わずとも、同じことよ。"),
    Backdrop(kBac<"ha092000">), SpeaksByCode<Cast::kRaoul, 31>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRaoul, 4170, 16, 6>(), u"お前は私の子だ。", u"いずれ、同じ道をたどる。"),
    Backdrop(kBac<"ha091000">), SpeaksByCode<Cast::kSimon, 431>(Layer::Figure2, CastFace<Cast::kPrincess, 0, 1>(), Voice<Cast::kSimon, 4170, 16, 8>(), u"……俺は……。"),
    FigureByCode<Cast::kSimon, 30>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4170.txt(1199)", u"しっかりして", u"あなたを信じてる", u"闇になんか、負けないで！"),
    Branch(Bite::Strong, Bite::Believe, Bite::Light),
    Goto(Bite::Free),
    Label(Bite::Strong), Speaks<Cast::kPrincess>(u"しっかりして、シモン！"), Goto(Bite::Free),
    Label(Bite::Believe), Speaks<Cast::kPrincess>(u"わたしは、あなたを信じてる。"), Goto(Bite::Free),
    Label(Bite::Light), Speaks<Cast::kPrincess>(u"闇になんか、負けないで！"),
    Label(Bite::Free),
    Backdrop(kBac<"ha092000">), SpeaksByCode<Cast::kRaoul, 31>(Layer::Figure2, ClearLayer(Layer::Face), Voice<Cast::kRaoul, 4170, 16, 7>(), u"何だ、この光は……。"),
    Music(10, nullptr),
    Backdrop(kBac<"ha091000">), SpeaksByCode<Cast::kSimon, 31>(Layer::Figure2, CastFace<Cast::kPrincess, 0, 1>(), Voice<Cast::kSimon, 4170, 16, 9>(), u"聞こえたか、ラウル。", u"これが、姫君の声だ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 10>(), u"俺は、あなたの子である前に、", u"母の子だ。人の子だ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 11>(), u"そして、姫君の騎士だ。"),
    Music(0, kMus<"12">),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 12>(), u"消えろ。", u"俺の血の中から、永遠に。"),
    ClearLayer(Layer::Figure2), ClearLayer(Layer::Face), Backdrop(kBac<"ha092000">), Wait(20, 20),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure2), Pause(20),
    Overlay(kBac<"hb000002">), Wait(10, 30),
    ClearScreen(), Backdrop(kBac<"hb000000">), Wait(30, 30),
    HideTextWindow(), Backdrop(kBac<"ha091000">), Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(), FigureByCode<Cast::kSimon, 431>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 13>(), u"……渇きが、消えた。"),
    FigureByCode<Cast::kSimon, 30>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4170.txt(1308)", u"大丈夫？", u"終わったのね"),
    Branch(Bite::AllRight, Bite::Over),
    Goto(Bite::Last),
    Label(Bite::AllRight), Speaks<Cast::kPrincess>(u"大丈夫？"), FigureByCode<Cast::kSimon, 31>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 14>(), u"ああ。生まれて初めて、", u"体が軽い。"), Goto(Bite::Last),
    Label(Bite::Over), Speaks<Cast::kPrincess>(u"終わったのね"), FigureByCode<Cast::kSimon, 31>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 15>(), u"ああ。父の呪いは、", u"姫君の血が解いてくれた。"),
    Label(Bite::Last),
    FigureByCode<Cast::kSimon, 131>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 16, 16>(), u"姫君。明日の儀、", u"俺はあなたの隣に立とう。"));

// Its one value is only the tag passed to OutsideReplay at the end of the refusal piece. No Label
// or Goto in this file uses it.
enum class Farewell { Stays = 1 };

// Runs after she answers "……それだけは嫌" in kBody. Simon leaves with a sound cue and the maid closes
// the night. SetCondition(22, 2) and SetVar(VarExit22, 1) are the only state writes in this piece,
// and both are wrapped in OutsideReplay. Any new state that should follow the refusal belongs in
// that same wrapper.
constexpr auto kScr4170EndingLeadInRefusal = Steps(
    FigureByCode<Cast::kSimon, 31>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 15, 1>(), u"……そうか。それが、姫君の答えか。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 15, 2>(), u"ならば、俺はここを去ろう。", u"……達者でな、姫君。"),
    Sound(kSnd<"058">), ClearLayer(Layer::Figure2), Wait(10, 20),
    TextWindow(), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 15, 1>(), u"……行ってしまわれましたわね。"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 15, 2>(), u"まったく、最後まで", u"格好をつけたがるお方ですこと。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 15, 3>(), u"……さあ、姫様。明日は大事な日ですわ。", u"今夜は、もうお休みになりましょう。"),
    OutsideReplay(Farewell::Stays, SetCondition(22, 2), SetVar(VarExit22, 1)));

// Each SceneDef pairs a Steps list with the name it is registered under in kScenes. Call() takes
// these SceneDefs, so a piece must be wrapped here before another list can call it.
constexpr SceneDef kCourt = Scene<kScr4170EndingLeadInCourt>(u"Scr4170EndingLeadInCourt");
// Shared by both lead-ins. It is the first piece of the variant and the second of the main one. It
// opens with ClearScreen and its own backdrop, so it does not depend on what the court piece left
// on screen. It ends by placing Raoul and Simon for the taunt that follows.
constexpr SceneDef kTown = Scene<kScr4170EndingLeadInTown>(u"Scr4170EndingLeadInTown");
// Called only from kScr4170EndingLeadIn.
constexpr SceneDef kTaunt = Scene<kScr4170EndingLeadInTaunt>(u"Scr4170EndingLeadInTaunt");
// Called only from kScr4170EndingLeadInVariant.
constexpr SceneDef kTauntVariant = Scene<kScr4170EndingLeadInTauntVariant>(u"Scr4170EndingLeadInTauntVariant");
// Called only from kBody's Eve::Allow branch. The bite scene has three choices, and each uses the
// same shape: Branch jumps to one label per answer, the Goto after Branch goes to the join label
// if no answer matched, and every label but the last jumps to the join. For example, the second
// answer of the first choice goes to Bite::Good, then Goto(Bite::Vision). Its last choice offers
// two answers, and both end at Bite::Last before Simon's closing line.
constexpr SceneDef kBiteScene = Scene<kScr4170EndingLeadInBite>(u"Scr4170EndingLeadInBite");
// Called only from kBody's Eve::Refuse branch, as the last step of that list.
constexpr SceneDef kRefusal = Scene<kScr4170EndingLeadInRefusal>(u"Scr4170EndingLeadInRefusal");

// The body of the lead-in, which hands over to the answer she gave.
enum class Eve { Fine = 1, Nervous, Lonely, Feel, Yes, No, Talk, Allow, Refuse };

// A plain Steps list spliced into kBody at the Eve::Feel join rather than wrapped as a scene. It
// therefore runs after every answer to the first night choice and has no Check of its own.
constexpr auto kMaidTalk = Steps(
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 2>(), u"ふふ、姫様らしいお答えですこと。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 3>(), u"シモン様とは、お会いになりまして？"));

// Continues straight from the taunt pieces with more of Raoul's lines, then moves to the forest,
// the maid's night visit and the courtyard confession. It holds three choices. The first two
// rejoin at Eve::Feel and Eve::Talk, so they change only one spoken line each. The last choice
// decides the outcome. SetTrace zeroes CGTavScr::kSceneChoice, and IntoTrace stores the chosen
// answer there. Branch then sends the first answer to Eve::Allow, which calls kBiteScene and
// returns before the refusal labels, and the second to Eve::Refuse, which calls kRefusal. If
// Branch does not jump, the Return() ends the piece with neither scene run.
constexpr auto kScr4170EndingLeadInBody = Steps(
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4170, 14, 1>(), u"人間など、羊の群れにすぎぬ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4170, 14, 2>(), u"声の大きな者に従い、", u"恐れれば、たやすく牙をむく。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4170, 14, 3>(), u"あの王女とて同じこと。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4170, 14, 4>(), u"ためらうな。", u"血を飲み、あれを従わせよ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4170, 14, 5>(), u"さすれば、お前はもう渇かぬ。"),
    HideTextWindow(), Backdrop(kBac<"ha170000">), ClearLayer(Layer::Figure1), Wait(10, 30, kTrs<"8">),
    TextWindow(), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 1>(), u"黙れ……！　消えろ……！"),
    FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 2>(), u"……幻の声か。", u"俺は、狂いかけているのか……。"),
    Music(30, nullptr), HideTextWindow(), ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(30, 30),
    Music(30, kMus<"08">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 1>(), u"姫様、いよいよ明日は剣誓の儀ですわね。", u"ご気分はいかがですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/4170.txt(671)", u"落ち着いているわ", u"緊張しているわ", u"なんだか寂しいの"),
    Branch(Eve::Fine, Eve::Nervous, Eve::Lonely),
    Goto(Eve::Feel),
    Label(Eve::Fine), Speaks<Cast::kPrincess>(u"落ち着いているわ"), Goto(Eve::Feel),
    Label(Eve::Nervous), Speaks<Cast::kPrincess>(u"さすがに緊張しているわ。"), Goto(Eve::Feel),
    Label(Eve::Lonely), Speaks<Cast::kPrincess>(u"なんだか寂しいの"),
    Label(Eve::Feel),
    kMaidTalk,
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/4170.txt(713)", u"ええ", u"いいえ"),
    Branch(Eve::Yes, Eve::No),
    Goto(Eve::Talk),
    Label(Eve::Yes), Speaks<Cast::kPrincess>(u"ええ、少しだけ。"), Goto(Eve::Talk),
    Label(Eve::No), Speaks<Cast::kPrincess>(u"いいえ、このところ見かけないの。"),
    Label(Eve::Talk),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 4>(), u"城下の噂は、お耳に入っておりますわね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 5>(), u"シモン様は、きっとご自分を責めて", u"おいでなのでしょう。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 6>(), u"姫様のおためにと、", u"お姿を隠しておられるのですわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 7>(), u"わたくし、見てまいりました。", u"中庭の奥に、おひとりでいらっしゃいます。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 8>(), u"明日の儀の前に、", u"お会いになってさしあげて。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 9>(), u"さあ、まいりましょう。"),
    ClearScreen(), HideTextWindow(), ClearLayer(Layer::Backdrop), Transition(0), Pause(0),
    Music(0, nullptr), Backdrop(kBac<"ha091000">), FigureByCode<Cast::kSimon, 31>(Layer::Figure2), Wait(10, 30),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 10>(), u"シモン様、姫様をお連れしましたわ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kSimon, 41>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 3>(), u"……姫君。", u"このようなところへ、なぜ。"),
    FigureByCode<Cast::kSimon, 30>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 11>(), u"姫様が、お会いになりたいと。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 12>(), u"噂など、お気になさいますな。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 41>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 4>(), u"俺がそばにいれば、", u"姫君の名に傷がつく。"),
    FigureByCode<Cast::kSimon, 30>(Layer::Figure2), FigureByCode<Cast::kMaid, 121>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 13>(), u"まあ、何を今さら。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 14>(), u"姫様の名に傷をつけたくないなら、", u"明日、胸を張ってお立ちなさいませ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 41>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 5>(), u"……侍女殿には、かなわんな。"),
    Music(0, kMus<"12">), FigureByCode<Cast::kSimon, 30>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 15>(), u"では、わたくしはお邪魔でしょうから。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 16>(), u"姫様、何かあったら", u"お呼びくださいませね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 41>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 6>(), u"侍女殿。……礼を言う。"),
    FigureByCode<Cast::kSimon, 30>(Layer::Figure2), FigureByCode<Cast::kMaid, 121>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 17>(), u"礼には及びませんわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4170, 14, 18>(), u"姫様を泣かせたら、", u"承知いたしませんからね。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"008">), Wait(20, 30),
    FigureByCode<Cast::kSimon, 31>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 7>(), u"……姫君。聞いてほしいことがある。"),
    FigureByCode<Cast::kSimon, 431>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 8>(), u"俺は、姫君を愛している。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 9>(), u"騎士としてではない。", u"ひとりの男として。"),
    FigureByCode<Cast::kSimon, 231>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 10>(), u"だが、同じほどに……", u"姫君の血が欲しい。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 11>(), u"この渇きは、もう抑えきれん。", u"いつか、姫君を傷つけてしまう。"),
    FigureByCode<Cast::kSimon, 431>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 12>(), u"だから、頼む。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 13>(), u"姫君の血を、俺にくれ。"),
    FigureByCode<Cast::kSimon, 31>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4170, 14, 14>(), u"それが叶わぬなら、", u"俺は、姫君の前から去る。"),
    SetTrace(CGTavScr::kSceneChoice, 0), FigureByCode<Cast::kSimon, 30>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/4170.txt(941)", u"あなたの望むようにして", u"……それだけは嫌").IntoTrace(CGTavScr::kSceneChoice),
    Branch(Eve::Allow, Eve::Refuse),
    Return(),
    Label(Eve::Allow), Speaks<Cast::kPrincess>(u"あなたの望むようにして"), Call(kBiteScene), Return(),
    Label(Eve::Refuse), Speaks<Cast::kPrincess>(u"……それだけは嫌"), Call(kRefusal));

// Called by both lead-ins and also registered in kScenes under its own name, so it can run alone.
constexpr SceneDef kBody = Scene<kScr4170EndingLeadInBody>(u"Scr4170EndingLeadInBody");

// A stop in any piece ends the lead-in: the next piece would otherwise draw
// its stage after the game stopped.
constexpr auto kScr4170EndingLeadIn = Steps(
    SceneOpening(SeenMark::First, SeenScr4170EndingLeadIn, Call(kCourt)), Check(), Call(kTown), Check(), Call(kTaunt), Check(),
    Call(kBody), Check(), EndScene());

// Differs from kScr4170EndingLeadIn in three ways: it skips the court piece, opens directly on
// kTown under its own seen mark SeenScr4170EndingLeadInVariant, and uses kTauntVariant in place of
// kTaunt. kBody and whatever she answers there are the same in both.
constexpr auto kScr4170EndingLeadInVariant = Steps(
    SceneOpening(SeenMark::First, SeenScr4170EndingLeadInVariant, Call(kTown)), Check(), Call(kTauntVariant), Check(),
    Call(kBody), Check(), EndScene());

// ---------------------------------------------------------------- the ending

constexpr auto kScr4171EndingOpening = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha000000">), Wait(30, 30), TextWindow(), Sound(kSnd<"034">),
    Speaks<Cast::kCrowd>(u"女王陛下、万歳！", u"新しき女王陛下に、栄光あれ！"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha150000">), Wait(0, 10), TextWindow(),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"陛下の戴冠式、お見事でしたわね。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"ええ。お隣のシモン様も、", u"それはご立派で。"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha080000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(0, 10), TextWindow(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4171, 11, 1>(), u"陛下、無事に戴冠の儀を終えられ、", u"お祝い申し上げます。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4171, 11, 2>(), u"次は、いよいよご婚礼ですな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 11, 1>(), u"まあ、摂政様ったら気が早い。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4171, 11, 3>(), u"早いことはない。", u"諸侯への知らせもある。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4171, 11, 4>(), u"夜の眷属の血を引く王配など、", u"前例のないことだからな。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4171, 11, 5>(), u"……だが、あの男ならば", u"陛下をお任せできよう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 11, 2>(), u"ええ。わたくしも、そう思いますわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 11, 3>(), u"陛下、本当におめでとうございます。"),
    HideTextWindow(), ClearScreen(), Backdrop(kBac<"hb000100">), Wait(10, 10));

// Has no backdrop step. It shows text over whatever kOpening left, which ends on its last backdrop
// with the window hidden. Scr4171Ending plays it only when unit 25's kUnitLife field is 1 and
// replay mode is off.
constexpr auto kScr4171EndingLadies = Steps(
    TextWindow(),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"ところで、リシャール様を", u"ご覧になりまして？"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"ええ、式では陛下の剣を", u"捧げ持っておいででしたわ。"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"まだお若いのに、", u"すっかり凛々しくなられて。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"シモン様の次は、", u"リシャール様の時代かしら。"));

// Played by Scr4171Ending only when unit 28's life field is 1 outside replay. Vincent's figure
// switches between Speaking and Silent each time a child's face takes the Face layer. New lines
// should keep that switch so the figure and the face match the current speaker.
constexpr auto kScr4171Ending28 = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha120000">), Wait(0, 10),
    TextWindow(), Speaking<Cast::kVincent, 3>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……おい、引っ張るな。"),
    Speaks<Cast::kVincent>(u"尻尾はない。……今日はな。"),
    CastFace<Cast::kLittleTownGirl, 0, 1>(), Silent<Cast::kVincent, 3>(Layer::Figure2),
    Speaks<Cast::kLittleTownGirl>(u"おおかみのおじちゃん、まってー！"),
    ClearLayer(Layer::Face), Speaking<Cast::kVincent, 3>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"待たん。……走るな、転ぶぞ。"),
    CastFace<Cast::kChild, 0, 1>(), Silent<Cast::kVincent, 3>(Layer::Figure2),
    Speaks<Cast::kBoy>(u"つかまえたっ！"),
    ClearLayer(Layer::Face), Speaking<Cast::kVincent, 3>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……やれやれ。", u"祝いの日くらい、静かにさせてくれ。"));

// Played only when unit 34's life field is 1 outside replay. It is the last coda before the ending
// body.
constexpr auto kScr4171Ending34 = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha170000">), Wait(0, 10),
    TextWindow(), Speaking<Cast::kMathias, 3>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"夜の眷属の王配、ですか。", u"前例はありませんが……。"),
    Speaks<Cast::kMathias>(u"まあ、悪くない計算でしょう。", u"陛下が幸せなら、誤差の範囲です。"),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kRaven>(u"カァ、カァ！"));

// Wrapped so Scr4171Ending can pass it to RunScene. It is also registered in kScenes, so it can be
// found by name.
constexpr SceneDef kOpening = Scene<kScr4171EndingOpening>(u"Scr4171EndingOpening");
// Reached through Picked<kLadies> in the coda table, not called directly.
constexpr SceneDef kLadies = Scene<kScr4171EndingLadies>(u"Scr4171EndingLadies");
constexpr SceneDef kKnight28 = Scene<kScr4171Ending28>(u"Scr4171Ending28");
constexpr SceneDef kKnight34 = Scene<kScr4171Ending34>(u"Scr4171Ending34");

// The guests of the oath ceremony, each only while in play and alive.
constexpr auto kGuest4 = Steps(FigureByCode<Cast::kBalthazar, 131>(Layer::Figure1),
    Speaks<Cast::kBalthazar>(u"わっはっは！　めでたい、めでたいのう！", u"あの小さかった姫様が、女王陛下とは。", u"わしも長生きはするものじゃ。"));
// Each guest piece puts one figure on Figure1 and speaks. It clears nothing, so the next guest's
// FigureByCode simply replaces the figure on that layer. After the last guest, the ending body
// clears Figure1 itself.
constexpr auto kGuest8 = Steps(FigureByCode<Cast::kArnaud, 131>(Layer::Figure1),
    Speaks<Cast::kArnaud>(u"陛下、おめでとうございます！", u"僕も、いつか陛下のお役に立てるよう", u"しっかり領地を治めます！"));
constexpr auto kGuest9 = Steps(FigureByCode<Cast::kRene, 131>(Layer::Figure1),
    Speaks<Cast::kRene>(u"麗しき女王陛下に、心よりの祝福を。", u"夜の騎士殿、陛下を泣かせたら", u"私が黙っておりませんぞ。"));
constexpr auto kGuest10 = Steps(FigureByCode<Cast::kMarguerite, 131>(Layer::Figure1),
    Speaks<Cast::kMarguerite>(u"まあまあ、なんてお似合いのお二人。", u"わたくし、涙が出てしまいそうですわ。", u"末永くお幸せに、陛下。"));
constexpr auto kGuest11 = Steps(FigureByCode<Cast::kFernand, 131>(Layer::Figure1),
    Speaks<Cast::kFernand>(u"陛下、このたびはまことに", u"おめでとうございまする。"),
    Speaks<Cast::kFernand>(u"わしも老骨に鞭打って、", u"陛下にお仕えいたしましょうぞ。"));
// Unit 2's guest is the only gated one with voiced lines and two figure codes. It is listed last
// in kGuests, so it speaks after the other living lords.
constexpr auto kGuest2 = Steps(FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4171, 12, 1>(), u"……ふん。小娘が女王とはな。"),
    FigureByCode<Cast::kGodefroy, 131>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4171, 12, 2>(), u"だが、負けは負けだ。", u"剣を捧げた以上、せいぜい仕えてやろう。"));
// Not in kGuests and not gated by any unit field. GuestsOfTheCeremony runs it after the loop
// whenever no earlier guest was stopped, so at least one guest always speaks at the ceremony.
constexpr auto kGuest13 = Steps(FigureByCode<Cast::kCelestin, 31>(Layer::Figure1),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4171, 12, 1>(), u"陛下とその騎士に、", u"協会より祝福を。"));
// clang-format on

struct Guest
{
    // The unit whose kUnitLife field gates this guest. Only a value of exactly 1 lets the guest
    // speak. Any other value skips the guest without stopping the loop.
    int unit;
    // Views a namespace-scope constexpr Steps list, which has static storage, so the span stays
    // valid for the whole run.
    std::span<const Step> steps;
};
// The order here is the order the guests speak. For example, if only units 9 and 2 have life 1,
// René speaks, then Godefroy, then Celestin from kGuest13. With every unit dead, only Celestin
// speaks.
constexpr Guest kGuests[] = {
    { 4, kGuest4 },
    { 8, kGuest8 },
    { 9, kGuest9 },
    { 10, kGuest10 },
    { 11, kGuest11 },
    { 2, kGuest2 },
};

// Runs every living guest's lines and then Celestin's, all in the frame of the ending body. The
// first RunSteps that returns false makes it return 0 at once, so later guests and kGuest13 never
// run. Otherwise it returns kGuest13's result. The ending body puts Check() right after calling
// this, so a 0 here ends the ending.
int GuestsOfTheCeremony(SceneScript& s)
{
    // Each guest runs under the ending body's name rather than a name of its own, so their steps
    // belong to Scr4171EndingBody.
    constexpr const char16_t* kName = u"Scr4171EndingBody";
    // The && short-circuits. RunSteps is only reached for a guest whose life field is 1, so a dead
    // guest can never produce the 0 that stops the loop.
    for (const Guest& guest : kGuests)
        if (GetUnitField(s, guest.unit, kUnitLife) == 1 && !RunSteps(s, guest.steps, kName))
            return 0;
    // Runs last, and its result is what the ceremony returns when all gated guests ran without a
    // stop.
    return RunSteps<kGuest13>(s, kName);
}
// Wraps the function as a SceneDef so the ending body can Call it. It is not listed in kScenes, so
// it is reachable only through that Call.
constexpr SceneDef kGuestsScene = SceneFunction(u"Knight22CeremonyGuests", &GuestsOfTheCeremony);

// Looks up the shared coronation epilogue by name each time it runs, rather than binding to it at
// compile time.
int CoronationEpilogue(SceneScript& s)
{
    // FindScene returns null when nothing is registered under this name.
    const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue");
    // With no such scene this returns 1, so the ending body's Check() passes and EndScene runs as
    // if the epilogue had played. Otherwise the epilogue's own result decides.
    return epilogue ? RunScene(s, *epilogue) : 1;
}
// Like kGuestsScene, not listed in kScenes. It runs only through the ending body's Call after
// FadeOutScene and its Check.
constexpr SceneDef kEpilogue = SceneFunction(u"Knight22CoronationEpilogue", &CoronationEpilogue);

// Labels for the ending body's oath choice. The first three are the Branch targets, in the order
// of the three answers given to Choose. Sworn is where they rejoin, and Recorded tags the
// OutsideReplay block at the end of the body.
enum class Oath
{
    // Target of the first answer. Its Goto skips the two answers that follow.
    AsItShould = 1,
    // Target of the second answer. The maid and regent react with faces, then the princess's face
    // is restored before the jump to Sworn.
    LoveSong,
    // Target of the third answer. It is the last label, so it falls into Sworn after clearing the
    // Face layer, without a Goto.
    NameOnly,
    // Also reached directly when Branch does not jump. In that case no answer line is spoken
    // before Simon's closing words.
    Sworn,
    // After Sworn, the body runs FadeOutScene, Check, the epilogue Call, Check and EndScene. Only
    // then does OutsideReplay set VarEndingItem to 22, and only where OutsideReplay allows it.
    Recorded
};

// clang-format off
constexpr auto kScr4171EndingBody = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">), Transition(0), Pause(10), TextWindow(),
    CastFace<Cast::kInnkeeper, 0, 1>(), Speaks<Cast::kInnkeeper>(u"今日は店じまいだ！", u"女王陛下の戴冠祝いに、一杯おごるぞ！"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuardCaptain>(u"おい、あまり騒ぐなよ。", u"……まあ、今日くらいは大目に見るか。"),
    CastFace<Cast::kInnkeeper, 0, 1>(), Speaks<Cast::kInnkeeper>(u"隊長さんも一杯どうだい。", u"黒騎士様と女王陛下に、乾杯だ！"),
    Music(0, kMus<"12">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha281000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Transition(0), Pause(10), Pause(20),
    TextWindow(), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 1>(), u"シモン様、支度はお済みですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1141>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4171, 12, 1>(), u"ああ。……この服は、どうにも窮屈だ。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kMaid, 121>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 2>(), u"よくお似合いですわよ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 3>(), u"陛下の隣にお立ちになるのですから、", u"しゃんとなさいませ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4171, 12, 2>(), u"侍女殿は、相変わらず手厳しい。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 4>(), u"これでも、お祝い申し上げているんですのよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 5>(), u"渇きのほうは、もうよろしいので？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1141>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4171, 12, 3>(), u"あの夜から、一度も渇いておらん。", u"陛下のおかげだ。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 6>(), u"それは何よりですわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 7>(), u"でも、陛下の血を吸った殿方なんて、", u"後にも先にもシモン様だけですわね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4171, 12, 4>(), u"……あまり言いふらさんでくれ。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kMaid, 121>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 8>(), u"ふふ、どうしましょう。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 9>(), u"……シモン様。", u"陛下を、どうかよろしくお願いいたします。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1141>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4171, 12, 5>(), u"心得た。この命ある限り。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 10>(), u"さあ、まいりましょう。", u"皆さまがお待ちですわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4171, 12, 6>(), u"ああ、行こう。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(30, 30), Backdrop(kBac<"ha030000">), Wait(10, 10), Pause(10),
    Backdrop(kBac<"hb000100">), Wait(10, 10), Backdrop(kBac<"ha120000">), Wait(10, 10),
    TextWindow(), Sound(kSnd<"034">),
    Speaks<Cast::kCrowd>(u"女王陛下、万歳！", u"黒騎士シモン様、万歳！"),
    HideTextWindow(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10), Backdrop(kBac<"ha150000">), Wait(10, 10),
    WindowWithFace(), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4171, 12, 1>(), u"陛下、シモン殿。", u"諸侯がお祝いに参っております。"),
    FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4171, 12, 7>(), u"……俺のような者を、", u"祝いに来てくれるとはな。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 11>(), u"当然ですわ。", u"陛下がお選びになったお方ですもの。"),
    ClearLayer(Layer::Figure2),
    Call(kGuestsScene), Check(),
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kSimon, 1131>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4171, 12, 8>(), u"……ありがたいことだ。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha340000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4171, 12, 9>(), u"騎士シモン、ここに誓う。", u"この剣と命を、女王陛下に捧げると。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4171.txt(763)", u"誓いの言葉どおりに", u"愛の歌のような誓いを", u"あなたの名前だけを"),
    Branch(Oath::AsItShould, Oath::LoveSong, Oath::NameOnly),
    Goto(Oath::Sworn),
    Label(Oath::AsItShould),
    Speaks<Cast::kPrincess>(u"その誓い、確かに受け取りました。", u"騎士シモン、あなたを", u"わたしの剣とし、盾とします。"),
    Goto(Oath::Sworn),
    Label(Oath::LoveSong),
    Speaks<Cast::kPrincess>(u"あなたの剣も命もいらないわ。", u"ただ、ずっとそばにいて。", u"夜も昼も、わたしの隣に。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 12>(), u"まあ、陛下ったら……。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4171, 12, 2>(), u"……剣誓の儀が、", u"愛の告白になってしまいましたな。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 13>(), u"素敵ですわ。"),
    CastFace<Cast::kPrincess, 0, 1>(), Goto(Oath::Sworn),
    Label(Oath::NameOnly),
    Speaks<Cast::kPrincess>(u"……シモン。", u"シモン。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 14>(), u"陛下、お名前だけでは……。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4171, 12, 3>(), u"よい。それで十分伝わっておる。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4171, 12, 15>(), u"……ええ、そうですわね。"),
    ClearLayer(Layer::Face),
    Label(Oath::Sworn),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4171, 12, 10>(), u"……陛下。"),
    FigureByCode<Cast::kSimon, 1011>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4171, 12, 11>(), u"この夜の血ごと、", u"永遠にあなたのものだ。"),
    FadeOutScene(), Check(), Call(kEpilogue), Check(), EndScene(),
    OutsideReplay(Oath::Recorded, SetVar(VarEndingItem, 22)));
// clang-format on

constexpr SceneDef kEndingBody = Scene<kScr4171EndingBody>(u"Scr4171EndingBody");

// The opening, the short scenes of the knights who live (not in a replay),
// in the order 25, 28, 34, and the body. A stop in one ends the ending.
int Scr4171Ending(SceneScript& s)
{
    // Ties a unit whose life gates a short scene to that scene. Only Scr4171Ending uses it.
    struct Coda
    {
        // Read with GetUnitField(…, kUnitLife). The coda plays only when that field is 1.
        int unit;
        // Called as coda.scene() to get the SceneDef handed to RunScene. It holds &Picked<…> of a
        // scene defined above.
        PickedScene scene;
    };
    // Unit 25 maps to the court ladies' talk rather than to a knight's own scene. 28 and 34 map to
    // their codas.
    static constexpr Coda kCodas[]
        = { { 25, &Picked<kLadies> }, { 28, &Picked<kKnight28> }, { 34, &Picked<kKnight34> } };
    // Runs before the opening plays, so the marking happens even if the opening is stopped and
    // this returns 0.
    MarkSceneSeen(s);
    // A run returning 0, or CanContinue failing afterwards, ends the ending at once with 0.
    // Nothing after the opening runs in that case.
    if (!RunScene(s, kOpening) || !CanContinue(s))
        return 0;
    // Set only after the opening, so the opening plays the same in both modes. The value is set
    // from IsFunMode on every run rather than kept from an earlier one. It stays on s while the
    // ending body runs.
    s.ReplayMode() = s.Data->IsFunMode();
    // Any nonzero replay mode skips all codas. Outside replay, a coda whose unit is dead is
    // skipped and the loop moves on. For example, with 25 and 34 alive, the ladies play, then unit
    // 34's coda, then the body.
    if (s.ReplayMode() == 0)
        for (const Coda& coda : kCodas)
            if (GetUnitField(s, coda.unit, kUnitLife) == 1 && (!RunScene(s, coda.scene()) || !CanContinue(s)))
                return 0;
    // The body's result is the ending's result. It runs whether or not any coda played.
    return RunScene(s, kEndingBody);
}

// The table handed out by Knight22EndingScenes4170. Scr4171Ending is the only function entry here
// and the only one given a seen mark directly; the lead-ins set theirs through SceneOpening inside
// their steps. The alias entries build new SceneDefs over the same Steps lists, so editing one
// list changes both of its names. kBody and kBiteScene have no alias. kGuestsScene and kEpilogue
// are absent, so only Call reaches them.
constexpr SceneDef kScenes[] = {
    Scene<kScr4170EndingLeadIn>(u"Scr4170EndingLeadIn"),
    Scene<kScr4170EndingLeadInVariant>(u"Scr4170EndingLeadInVariant"),
    kBody,
    kBiteScene,
    kCourt,
    kTown,
    kTaunt,
    kTauntVariant,
    kRefusal,
    SceneFunction(u"Scr4171Ending", &Scr4171Ending, SeenScr4171Ending),
    kEndingBody,
    kOpening,
    kLadies,
    kKnight28,
    kKnight34,
    // The same pieces under the names the lead-in's and the ending's parts
    // are also known by.
    Scene<kScr4170EndingLeadInCourt>(u"Scr4170RumourCampaign"),
    Scene<kScr4170EndingLeadInTown>(u"Scr4170Thirst"),
    Scene<kScr4170EndingLeadInTaunt>(u"Scr4170FatherMocks"),
    Scene<kScr4170EndingLeadInTauntVariant>(u"Scr4170FatherTempts"),
    Scene<kScr4170EndingLeadInRefusal>(u"Scr4170Farewell"),
    Scene<kScr4171EndingOpening>(u"Scr4171CoronationDay"),
    Scene<kScr4171EndingLadies>(u"Scr4171CourtGossip"),
    Scene<kScr4171Ending28>(u"Scr4171CodaWith28"),
    Scene<kScr4171Ending34>(u"Scr4171CodaWith34"),
};

} // namespace

// Returns a span over the namespace-scope array, which stays valid for the program's lifetime. The
// caller gets every entry of kScenes in declaration order, aliases included.
std::span<const SceneDef> Knight22EndingScenes4170()
{
    return kScenes;
}

} // namespace GTav
