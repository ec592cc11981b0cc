// Knight 23, Roland: his recruitment in the tavern where he treats the young
// soldiers, and his first audience with the princess in his uniform,
// redeemed from the pawnshop. The hire itself belongs to the callers; the
// recruitment only marks itself seen.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr auto kScr4210InitialHire = Steps(
    SceneOpening(SeenScr4210InitialHire), Music(30, kMus<"10">),
    Backdrop(kBac<"ha300200">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 1>(), u"摂政様、本当にこのような酒場に", u"元近衛のお方がいらっしゃるのですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4210, 1, 1>(), u"うむ。陛下が亡くなられてからは、", u"町に住んで、ここに入り浸っておると聞く。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 2>(), u"昼間からお酒だなんて……。", u"本当に頼りになるお方なのでしょうか。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4210, 1, 2>(), u"まあ、見ておれ。", u"あれほど兵に慕われた男は、ほかにいなかった。"),
    HideTextWindow(), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10),
    FigureByCode<Cast::kTheo, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 40>(Layer::Figure2), Wait(20, 20),
    TextWindow(), CastFace<Cast::kYoungSoldier, 0, 1>(),
    Speaks<Cast::kYoungSoldier>(u"ロランの旦那、今日もおごりで", u"いいんですかい！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 141>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 1>(), u"おう、遠慮するな。食え食え。", u"若いうちは腹いっぱい食うのが仕事だ。"),
    FigureByCode<Cast::kTheo, 21>(Layer::Figure1), FigureByCode<Cast::kRoland, 40>(Layer::Figure2),
    Speaks<Cast::kTheo>(u"ロラン殿、僕はもう", u"お腹いっぱいです……。"),
    FigureByCode<Cast::kTheo, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 41>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 2>(), u"なんだテオ、もう降参か。", u"そんなんじゃ、でかくなれねえぞ。"),
    FigureByCode<Cast::kTheo, 121>(Layer::Figure1), FigureByCode<Cast::kRoland, 40>(Layer::Figure2),
    Speaks<Cast::kTheo>(u"背のことは言わないでください！"),
    FigureByCode<Cast::kTheo, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 141>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 3>(), u"はっはっは！　ほら、もう一杯いけ。", u"……ああ、お前に酒はまだ早えか。"),
    HideTextWindow(), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4210, 1, 3>(), u"見よ。若い者らに囲まれて、", u"まるで面倒見のよい兄貴分だ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 3>(), u"まあ……。手に入ったお金を、", u"みな若い方々に振る舞っておられるのですね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4210, 1, 4>(), u"だからこそ、姫様の騎士にふさ私い。", u"声をかけてみよう。"),
    HideTextWindow(), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10),
    FigureByCode<Cast::kRoland, 41>(Layer::Figure1), TextWindow(),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 4>(), u"……おや。こんなむさ苦しい所に、", u"珍しいお客さんだ。"),
    FigureByCode<Cast::kRoland, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(20, 20),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 4>(), u"ロラン様でいらっしゃいますね。", u"わたくし、姫様にお仕えする侍女でございます。"),
    FigureByCode<Cast::kRoland, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 5>(), u"姫様の侍女殿が、", u"俺に何のご用で？"),
    FigureByCode<Cast::kRoland, 40>(Layer::Figure1), CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4210, 1, 5>(), u"久しいな、ロラン殿。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 441>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 6>(), u"摂政殿！　これは、", u"とんだところをお見せしました。"),
    FigureByCode<Cast::kRoland, 40>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4210, 1, 6>(), u"回りくどい話は抜きだ。姫様の騎士として、", u"王位の試練に加わってもらいたい。"),
    FigureByCode<Cast::kRoland, 41>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 7>(), u"……俺が、ですか。", u"近衛を解かれた、ただの酒飲みですよ。"),
    FigureByCode<Cast::kRoland, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 5>(), u"兵の方々に、あれほど", u"慕われておいでですのに。"),
    FigureByCode<Cast::kRoland, 141>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 8>(), u"あいつらは、ただ飯に", u"釣られてるだけですよ。"),
    FigureByCode<Cast::kRoland, 40>(Layer::Figure1), Sound(kSnd<"050">),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4210, 1, 7>(), u"支度金だ。受け取ってもらいたい。"),
    FigureByCode<Cast::kRoland, 41>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 9>(), u"……これだけあれば、", u"若いのを何人も雇えますね。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 10>(), u"どうです、この金で若い者を雇っては。", u"俺のような年寄りより、よほど役に立つ。"),
    FigureByCode<Cast::kRoland, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 221>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 6>(), u"姫様がお望みなのは、", u"ロラン様なのです！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2), CastFace<Cast::kYoungSoldier, 0, 1>(),
    Speaks<Cast::kYoungSoldier>(u"旦那、行ってくだせえよ！", u"旦那が姫様の騎士なら、こっちも鼻が高えや！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 441>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 11>(), u"……お前ら、勝手なことを。"),
    FigureByCode<Cast::kRoland, 41>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 12>(), u"やれやれ。ここまで言われて断っちゃ、", u"古強者の名がすたる。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 13>(), u"わかりました。このロラン、", u"姫様の騎士をお引き受けいたします。"),
    FigureByCode<Cast::kRoland, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 7>(), u"まあ、ありがとうございます！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4210, 1, 8>(), u"うむ。では早速、城へ参られよ。"),
    FigureByCode<Cast::kRoland, 41>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 14>(), u"ああ、その前に一つ、", u"寄る所がありまして。"),
    FigureByCode<Cast::kRoland, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 8>(), u"寄る所、でございますか？"),
    FigureByCode<Cast::kRoland, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 15>(), u"近衛の制服を、質屋から", u"請け出してこなけりゃならんのです。"),
    FigureByCode<Cast::kRoland, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 221>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 9>(), u"し、質屋！？", u"近衛の制服を、質にお入れになったのですか！？"),
    FigureByCode<Cast::kRoland, 441>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 16>(), u"飲み代の足りない晩が、", u"ちょいとばかり続きましてね。"),
    FigureByCode<Cast::kRoland, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 10>(), u"信じられません……。", u"亡き陛下から賜った制服でございましょう！"),
    FigureByCode<Cast::kRoland, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 17>(), u"面目ない。なに、この支度金で", u"すぐに請け出してきますよ。"),
    FigureByCode<Cast::kRoland, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 221>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 11>(), u"そのお金は、そのためのものでは", u"ございません！"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 12>(), u"……摂政様、本当に", u"この方でよろしいのですか。"),
    FigureByCode<Cast::kRoland, 141>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 18>(), u"はっはっは！　まあ、そう怖い顔を", u"なさらずに、侍女殿。"),
    EndScene()
);

// Label ids for the audience script. Changed, Welcome and Pledges line up with the three options
// of the first Choose, and LendStrength, ShowByDeeds and OnlyYou with those of the second, in
// listed order. Pledges is where the silent third option lands, along with any unmatched answer,
// the end of Changed and the fall-through from Welcome. So every path meets there before the
// second choice. End is set to 9 and is reached only by Goto or by falling out of OnlyYou.
enum class FirstHire { Changed = 1, Welcome, Pledges, LendStrength, ShowByDeeds, OnlyYou, End = 9 };
// The audience in uniform, played after the tavern script by the contract. Unlike
// kScr4210InitialHire it has no SceneOpening step and names no seen flag. The princess speaks
// without a Voice and is drawn on the Face layer from the start. After the second choice,
// LendStrength and ShowByDeeds jump to End. OnlyYou falls into End after Roland's figure is
// cleared, with a sound and pause before the maid's closing line. An answer outside the three
// jumps to End at once. So each path reaches the single EndScene.
constexpr auto kScr4210FirstHire = Steps(
    Music(30, kMus<"03">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(20, 20),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 13>(), u"姫様、ロラン様をお連れいたしました。"),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 19>(), u"近衛の制服を着るのも久しぶりです。", u"……どうです、少しは見られますか。"),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 14>(), u"見違えましたわ。酒場でお会いした時とは、", u"まるで別人です。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4210.txt(594)", u"まるで別人のようね", u"ようこそ、ロラン", u"（何も言わない）"),
    Branch(FirstHire::Changed, FirstHire::Welcome, FirstHire::Pledges),
    Goto(FirstHire::Pledges),
    Label(FirstHire::Changed),
    Speaks<Cast::kPrincess>(u"本当に、あの酒場と同じ方なの？"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 15>(), u"お役目の時とお休みの時は、", u"きっちり分けておられるのだそうですわ。"),
    FigureByCode<Cast::kRoland, 1121>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 20>(), u"はっはっは、そういうことです。", u"酒場の俺は、どうかお忘れください。"),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 16>(), u"忘れられるものですか。", u"質屋の件も、しっかり覚えております。"),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 21>(), u"……面目ない。", u"姫様、お気遣いに感謝いたします。"),
    Goto(FirstHire::Pledges),
    Label(FirstHire::Welcome),
    Speaks<Cast::kPrincess>(u"ようこそ、ロラン。", u"待っていたわ。"),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 22>(), u"もったいないお言葉です。一度は", u"姫様のお頼みをお断りした身ですのに。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 23>(), u"それでもお選びいただいたこと、", u"身に余る光栄に存じます。"),
    Label(FirstHire::Pledges),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 24>(), u"このロラン、老骨に鞭打って、", u"力の限りお仕えいたします。"),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/4210.txt(751)", u"力を貸してくれるわね", u"礼より働きで示して", u"頼れるのはあなただけ"),
    Branch(FirstHire::LendStrength, FirstHire::ShowByDeeds, FirstHire::OnlyYou),
    Goto(FirstHire::End),
    Label(FirstHire::LendStrength),
    Speaks<Cast::kPrincess>(u"また、力を貸してくれるわね。"),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 25>(), u"亡き陛下には、", u"返しきれぬほどの恩がございます。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 26>(), u"その陛下の姫様のお頼みとあらば、", u"断る理由などありません。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 27>(), u"この身がある限り、", u"姫様には指一本触れさせません。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 28>(), u"では早速、城の警備を見てまいります。", u"失礼いたします。"),
    Goto(FirstHire::End),
    Label(FirstHire::ShowByDeeds),
    Speaks<Cast::kPrincess>(u"礼より働きで示してちょうだい。"),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 29>(), u"はっ。おっしゃるとおりです。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 30>(), u"では、さっそく仕事にかかります。"),
    Goto(FirstHire::End),
    Label(FirstHire::OnlyYou),
    Speaks<Cast::kPrincess>(u"頼れるのはあなただけなの。"),
    FigureByCode<Cast::kRoland, 1421>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 31>(), u"……これは。", u"ずいぶんと大人びたことをおっしゃる。"),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 17>(), u"姫様も、もう幼い子供では", u"ございませんもの。"),
    FigureByCode<Cast::kRoland, 1421>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 32>(), u"いや、まったく。泣き虫の姫様しか", u"知らぬ身には、こたえます。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 33>(), u"……おっと、年甲斐もなく", u"目頭が熱くなってきました。"),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4210, 1, 34>(), u"少し、風に当たってまいります。", u"失礼。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"012">), Wait(10, 30), Pause(30),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4210, 1, 18>(), u"……もう酔いが回ったのでしょうか。", u"昼間から、まったく。"),
    Label(FirstHire::End),
    EndScene()
);

// Wraps the tavern script. That script moves between the maid-and-regent pair and Roland's table
// with Theo and the young soldier by hiding the text window, clearing both figure layers and
// waiting before each switch. It ends in EndScene once Roland accepts and the pawnshop exchange is
// over.
constexpr SceneDef kInitialHire = Scene<kScr4210InitialHire>(u"Scr4210InitialHire");
// Named as a constant so that the contract's second Call and the registry entry below use one and
// the same definition.
constexpr SceneDef kFirstHire = Scene<kScr4210FirstHire>(u"Scr4210FirstHire");

// Runs the tavern recruitment and then the audience, in that order, as one scene. Each half keeps
// its own steps, and each is also registered under its own name below.
constexpr Step kScr4210Contract[] = {
    Call(kInitialHire),
    Call(kFirstHire),
};

// Three entries: the combined contract first, then each half. The two halves are the very objects
// the contract calls, so playing one by name runs the same steps as the contract does.
constexpr SceneDef kScenes[] = {
    Scene<kScr4210Contract>(u"Scr4210Contract"),
    kInitialHire,
    kFirstHire,
};
// clang-format on

} // namespace

// Hands out this file's registry as a view. kScenes has static storage duration, so the span stays
// valid for the whole run and always holds three entries.
std::span<const SceneDef> Knight23HireScenes()
{
    // The array converts implicitly to std::span<const SceneDef>, which takes its length of three
    // from the array type.
    return kScenes;
}

} // namespace GTav
