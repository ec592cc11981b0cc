// Knight 39's close: the lead-in when the princess names him her partner,
// the knighting after a won trial (he speaks under his own name), the
// parting after a lost one, and the epilogue where knight 23 takes him as
// his squire. They write only their marks, also when replayed.
#include "cast/Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// clang-format off
constexpr auto kScr71xxEndingLeadIn = Steps(
    SceneOpening(SeenScr71xxEndingLeadIn), SetVar(VarEndingLeadIn39, 1),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kOscar, 1030>(Layer::Figure1), Music(0, kMus<"12">), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kOscar, 1031>(Layer::Figure1),
    Speaks<Cast::kOscar>(u"……俺を選ぶって？　本気かよ、姫様。"),
    Speaks<Cast::kOscar>(u"俺はただの旅の騎士だぜ。", u"家柄も後ろ盾も、何ひとつありゃしない。"),
    Speaks<Cast::kOscar>(u"もっとふさわしい相手が", u"いくらでもいるだろうに。"),
    Speaks<Cast::kOscar>(u"……まあ、いい。", u"選ばれたからには、最後まで付き合うさ。"),
    Speaks<Cast::kOscar>(u"あんたはきっと、いい王になる。", u"俺が保証するよ。"),
    EndScene()
);
// clang-format on

constexpr const char16_t* kWhenItCounts = u"いざというときは、きっとやってくれるわ";
// Second answer at the first choice of the knighting, reached through EndingAKnighting::First1.
// That branch is longer than First0: after the princess repeats this text, the maid objects and
// Jacques answers her, and only then does it fall through into AfterFirst.
constexpr const char16_t* kOneMould = u"型にはまった騎士なんてつまらないわ";
// First answer at the second choice, after the ceremony. Choose lists it first, so it pairs with
// EndingAKnighting::Second0, whose single reply line ends with Goto(AfterSecond).
constexpr const char16_t* kSplendid = u"立派だったわ";
// Second answer at the second choice, paired with Second1. Its branch sits just before AfterSecond
// and falls into it, so both answers go on to the same closing talk. No answer at either choice
// sets a flag or a variable, so the knighting's effect is the same whichever is picked.
constexpr const char16_t* kNoNeedToForce = u"無理をしなくていいのよ";

// clang-format off
enum class EndingAKnighting { First0 = 1, First1, AfterFirst, Second0, Second1, AfterSecond };
// Ending A after the coronation narration: the knighting day.
constexpr auto kEndingAKnighting = Steps(
    FadeOutScene(), Music(0, kMus<"27">), Pause(0),
    Backdrop(kBac<"ha000000">), FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(20, 20), Pause(30),
    WindowWithFace(), FigureByCode<Cast::kOscar, 1041>(Layer::Figure1),
    Speaks<Cast::kJacques>(u"……なあ、本当に俺でいいのか？", u"今さら騎士の叙任なんて、柄じゃないんだが。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"往生際が悪いですぞ、ジャック殿。", u"陛下直々のお取り計らいでございます。"),
    Speaks<Cast::kRegent>(u"平民の出であろうと、", u"陛下をお守りした功は誰もが認めるところ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そうですわ。今日はジャック様が", u"本当の騎士になる日なのですから。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"亡き主の名ではなく、", u"ご自分の名で叙されるのです。"),
    Speaks<Cast::kRegent>(u"胸をお張りなされ。"),
    Music(30, kMus<"09">),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kJacques>(u"……俺の名で、か。", u"じいさんが聞いたら、腰を抜かすだろうな。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"三十年前に奪われた騎士の誉れ、", u"そなたの手で取り戻すのです。"),
    Speaks<Cast::kRegent>(u"さあ、陛下の御前へ。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kJacques>(u"……作法、全部忘れちまった。", u"姫様……いや、陛下、どうすりゃいい？"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"あれほどお稽古いたしましたのに！"),
    ChoicePrompt(FigureByCode<Cast::kMaid, 20>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(u"scr/7171.txt(225)", kWhenItCounts, kOneMould),
    Branch(EndingAKnighting::First0, EndingAKnighting::First1),
    Goto(EndingAKnighting::AfterFirst),
    Label(EndingAKnighting::First0),
    Speaks<Cast::kPrincess>(kWhenItCounts),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1),
    Speaks<Cast::kJacques>(u"……へっ、買いかぶりすぎだ。"),
    Speaks<Cast::kJacques>(u"だが、その期待には応えないとな。"),
    Goto(EndingAKnighting::AfterFirst),
    Label(EndingAKnighting::First1),
    Speaks<Cast::kPrincess>(kOneMould),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1),
    Speaks<Cast::kJacques>(u"ははっ、さすが陛下だ。", u"話がわかる。"),
    Speaks<Cast::kJacques>(u"じゃあ、俺なりのやり方でいかせてもらうぜ。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"陛下、甘やかしてはいけませんわ！"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kJacques>(u"固いこと言うなって。"),
    Label(EndingAKnighting::AfterFirst),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……まったく。", u"では、叙任の儀を執り行います。"),
    EndScene(),
    Music(0, kMus<"02">), Backdrop(kBac<"ha070000">), FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"陛下、叙任の儀、お疲れさまでございました。"),
    Speaks<Cast::kMaid>(u"ジャック様、ひざまずく姿は", u"なかなか様になっておりましたわ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"剣を授けられたとき、手が震えていたな。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ふふ、わたくしも見ておりました。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kJacques>(u"う、うるさいな。", u"ああいうのは慣れてないんだよ。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"陛下、どうでございました？"),
    ChoicePrompt(FigureByCode<Cast::kMaid, 20>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(u"scr/7171.txt(363)", kSplendid, kNoNeedToForce),
    Branch(EndingAKnighting::Second0, EndingAKnighting::Second1),
    Goto(EndingAKnighting::AfterSecond),
    Label(EndingAKnighting::Second0),
    Speaks<Cast::kPrincess>(kSplendid),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1),
    Speaks<Cast::kJacques>(u"……陛下にそう言われると、", u"照れくさいな。"),
    Goto(EndingAKnighting::AfterSecond),
    Label(EndingAKnighting::Second1),
    Speaks<Cast::kPrincess>(kNoNeedToForce),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1),
    Speaks<Cast::kJacques>(u"無理なんかしてないさ。", u"……まあ、ちょっとだけな。"),
    Label(EndingAKnighting::AfterSecond),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"これでジャック様も、", u"正真正銘の騎士様ですわね。"),
    Speaks<Cast::kMaid>(u"これからは、きちんとした振る舞いを", u"お願いいたしますよ。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kJacques>(u"騎士か……。", u"じいさんの夢が、やっと叶ったよ。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"それで、これからどうなさるのです？"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kJacques>(u"決まってるだろ。", u"騎士になったからには、陛下の夫の座を狙う。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2), FigureByCode<Cast::kOscar, 1040>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"な、なんと……！"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ジャック様！　何を言い出すのです！"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kJacques>(u"冗談じゃないぜ。", u"俺は本気だ。"),
    Speaks<Cast::kJacques>(u"平民の出だろうが、", u"今は陛下の騎士だからな。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 221>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まったく、叙任された途端に", u"調子に乗って！"),
    Speaks<Cast::kMaid>(u"陛下のご夫君ともなれば、", u"作法も教養も今の百倍は必要ですわ！"),
    Speaks<Cast::kMaid>(u"明日から、お稽古を倍にいたします！"),
    Speaks<Cast::kMaid>(u"覚悟なさいませ！"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kJacques>(u"うへえ……。", u"陛下、いっそ二人でどこかへ逃げちまうか？"),
    EndScene()
);

// Ending B, the parting after a lost trial, written as a plain Step array instead of through
// Steps. Right after clearing the screen it sets FlagKnight39EndingB to 1, before any music or
// text, with no IfReplay around it, so the mark is written whenever the scene runs. It has no
// choice. The speaker is kOscar throughout except for the last line, which uses kJacques after he
// has told the regent his own name. The opening maid line shows her face, and
// ClearLayer(Layer::Face) removes it before his first line.
constexpr Step kScr71xxEndingB[] = {
    ClearScreen(), Transition(0), SetFlag(FlagKnight39EndingB, 1), Music(0, kMus<"04">), Backdrop(kBac<"ia220000">), Wait(20, 20),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"……オスカー様、こちらにいらしたのですね。"),
    Speaks<Cast::kMaid>(u"お城では、皆が", u"オスカー様を探しておりますわ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kOscar>(u"……ここはな、俺が仕えた騎士の墓だ。"),
    CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(u"オスカー様……。"),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), Transition(0),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kOscar, 1020>(Layer::Figure2), Backdrop(kBac<"ha170000">), Wait(10, 10),
    TextWindow(), FigureByCode<Cast::kOscar, 1421>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"聞いたんだろう。", u"俺が平民の出だってこと。"),
    Speaks<Cast::kOscar>(u"オスカーってのは、死んだ主の名だ。", u"俺はその従者にすぎなかった。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kOscar, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"存じております。", u"ですが、それが何だというのです。"),
    Speaks<Cast::kMaid>(u"オスカー様は姫様をお守りしてくださいました。"),
    Speaks<Cast::kMaid>(u"その働きに、偽りはございませんわ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……だが、新たな王のもとでは、", u"身分を偽った者を置いてはおけぬ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様、それはあまりに……。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"私とて、このようなことは言いたくない。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様が試練に敗れさえしなければ……。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"言うな。", u"姫様が一番つらい思いをしておられる。"),
    Speaks<Cast::kRegent>(u"オスカー殿……いや、", u"そなたには、この国を去ってもらうほかない。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"わかってるさ。", u"最初から、こうなる覚悟はしてた。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……すまぬ。"),
    Speaks<Cast::kRegent>(u"せめて、国境までは", u"私の手の者に送らせよう。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"いらないよ。", u"一人で来たんだ、一人で出ていくさ。"),
    Speaks<Cast::kOscar>(u"じいさんも、三十年前に", u"こうやって国を追われたんだろうな。"),
    Speaks<Cast::kOscar>(u"血は争えないってやつだ。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そんな悲しいことを", u"おっしゃらないでくださいませ。"),
    Speaks<Cast::kMaid>(u"姫様に、お別れは", u"なさらないのですか？"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"顔を見たら、行けなくなる。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……オスカー様は、ずるいですわ。"),
    Speaks<Cast::kMaid>(u"いつも勝手に決めて、", u"勝手に行ってしまわれる。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"礼儀作法の稽古、", u"最後までサボって悪かったな。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"本当に、そうですわ。"),
    Speaks<Cast::kMaid>(u"お辞儀ひとつ、まともに", u"できるようになりませんでしたもの。"),
    Speaks<Cast::kMaid>(u"ナイフとフォークの持ち方も、", u"結局そのままで。"),
    Speaks<Cast::kMaid>(u"……それでも、わたくしは", u"オスカー様のお稽古が楽しみでした。"),
    Speaks<Cast::kMaid>(u"どうか、お体を大切に。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"ああ。あんたもな。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"オスカー殿。", u"いや……名を聞いておこう。"),
    Speaks<Cast::kRegent>(u"そなたの、まことの名を。"),
    Speaks<Cast::kRegent>(u"この国の記録には残せぬが、", u"私の胸には刻んでおく。"),
    Speaks<Cast::kRegent>(u"姫様を守った騎士の名としてな。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"……ジャック。", u"ただのジャックだ。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ジャック様……。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"その名で呼ばれるのは、久しぶりだな。"),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……達者でな、ジャック。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"最後に、ひとつだけ頼みがある。", u"姫様に、伝えてくれ。"),
    ClearScreen(), Music(0, kMus<"04">), Backdrop(kBac<"ia220000">), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kOscar>(u"……オスカー様。", u"あんたの名前、ずいぶん長く借りちまったな。"),
    Speaks<Cast::kOscar>(u"あんたが死んだあの日から、", u"俺はあんたとして生きてきた。"),
    Speaks<Cast::kOscar>(u"あんたの名で剣を振るって、", u"あんたの名で姫様に仕えた。"),
    Speaks<Cast::kOscar>(u"でも、あの仮面の女を追う誓いは", u"俺自身のものだった。"),
    Speaks<Cast::kOscar>(u"名前、返すよ。", u"これからは、俺の名で生きていく。"),
    Speaks<Cast::kOscar>(u"……姫様を、頼んだぜ。", u"あんたなら、空から見ててくれるだろ。"),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true),
    FigureByCode<Cast::kOscar, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Backdrop(kBac<"ha170000">), Wait(10, 10),
    TextWindow(), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様への言伝、確かにお預かりいたしました。"),
    FigureByCode<Cast::kOscar, 1141>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"『どこにいても、あんたの騎士だ』……", u"そう伝えてくれ。"),
    FigureByCode<Cast::kOscar, 1041>(Layer::Figure1),
    Speaks<Cast::kJacques>(u"じゃあな。", u"……ジャックとして、行ってくる。"),
    EndScene(),
};

// The epilogue where knight 23, Roland, takes him as squire. Unlike the other endings here it
// writes no flag or variable, and it ends with FadeOutScene rather than EndScene. Every Speaks
// gets three text lines, with unused ones passed as empty strings. The speaker's figure takes 1021
// for Roland or 1031 for Oscar, while the listener shows 1020 or 1030.
constexpr Step kScr71xxEndingEpilogue[] = {
    Music(0, kMus<"03">), ClearScreen(), ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true),
    Backdrop(kBac<"ha260000">), Wait(0, 10),
    TextWindow(), FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"ロラン殿、ちょっといいか。", u"話があるんだ。", u""),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1), FigureByCode<Cast::kOscar, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"改まってどうした。", u"お前らしくもない。", u""),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"俺、騎士をやめようと思う。", u"", u""),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1), FigureByCode<Cast::kOscar, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"……本気か。", u"", u""),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"仮面の女は片づいた。", u"借り物の名で騎士を続ける理由は、もうない。", u""),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1), FigureByCode<Cast::kOscar, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"それで、やめてどうする。", u"故郷に帰るのか。", u""),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"帰る家なんてないさ。", u"また旅にでも出るかな。", u""),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1), FigureByCode<Cast::kOscar, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"ならば、俺の従者になれ。", u"", u""),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"……は？", u"", u""),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1), FigureByCode<Cast::kOscar, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"お前は一度、従者から騎士になった。", u"もう一度、やり直せばいい。", u""),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"やり直す、か。", u"", u""),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1), FigureByCode<Cast::kOscar, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"今度は借り物の名ではなく、", u"お前自身の名で叙任を受けろ。", u"俺が推挙してやる。"),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"ロラン殿……。", u"", u""),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1), FigureByCode<Cast::kOscar, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"ただし、俺の従者は楽ではないぞ。", u"", u""),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"望むところだ。", u"昔取った杵柄ってやつを見せてやるよ。", u""),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1), FigureByCode<Cast::kOscar, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"まずは、その口の利き方からだな。", u"", u""),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kOscar, 1031>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"……へいへい。", u"よろしくお願いいたします、ご主人様。", u""),
    FadeOutScene(),
};
// clang-format on

int Scr7171EndingA(SceneScript& s)
{
    // Ending A's own opening, run before the coronation epilogue: SceneOpeningOnOwnFlag, then
    // VarEndingA39 set to 1, then music. Because the SetVar comes here, the mark is written even
    // when the function returns early after the epilogue.
    constexpr auto kOpening = Steps(SceneOpeningOnOwnFlag(), SetVar(VarEndingA39, 1), Music(0, kMus<"01">));
    // The result of RunSteps is not checked. Whether to go on is decided only by CanContinue after
    // the coronation epilogue.
    RunSteps(s, kOpening, u"Scr7171EndingA");
    // The coronation epilogue is looked up by name among the registered scenes. When FindScene
    // returns null the epilogue is skipped and control goes straight to the CanContinue check, so
    // the knighting can still play.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    // When CanContinue reports false after the epilogue, Ending A returns 0 and the knighting
    // steps never run.
    if (!CanContinue(s))
        return 0;
    // The knighting runs through the template form of RunSteps under the same scene name as the
    // opening, and its result becomes the function's result. kEndingAKnighting begins with
    // FadeOutScene and holds two choices, each pair of answers rejoining one label. It also has an
    // EndScene between the talk before the ceremony and the talk after it, besides the final one.
    // Jacques speaks under kJacques while his figure stays kOscar's.
    return RunSteps<kEndingAKnighting>(s, u"Scr7171EndingA");
}

// Four entries: the lead-in, Ending B and the epilogue as step lists, and Ending A as a
// SceneFunction, since its body runs a scene found by name between its own two step lists. Only
// Ending A is given a seen mark here, SeenScr7171EndingA. The lead-in writes its own through
// SceneOpening(SeenScr71xxEndingLeadIn).
constexpr SceneDef kScenes[] = {
    Scene<kScr71xxEndingLeadIn>(u"Scr71xxEndingLeadIn"),
    SceneFunction(u"Scr7171EndingA", &Scr7171EndingA, SeenScr7171EndingA),
    Scene<kScr71xxEndingB>(u"Scr71xxEndingB"),
    Scene<kScr71xxEndingEpilogue>(u"Scr71xxEndingEpilogue"),
};

} // namespace

// Exposes the four entries of kScenes. As with the summons list, the name strings are the keys
// FindScene searches by, so Ending A is reached as Scr7171EndingA.
std::span<const SceneDef> Knight39EndingScenes()
{
    // kScenes has static storage, so the span stays valid for the whole run. Its length, four,
    // comes from the array's type.
    return kScenes;
}

} // namespace GTav
