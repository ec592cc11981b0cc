// Knight 24, Marcel, early in his story: the regent scolds him for carrying
// the princess through the castle, he turns down a court lady's invitation
// for the night, and the maid follows him home, is saved from two thugs and
// learns who lives there. The maid's errand keeps the princess's second
// answer for the caller; sending her away ends the scene with nothing given.
#include "scenario/cast/Cast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr int kMarcelUnit = 24;

// Jump labels for the scenes below; the first is 1, so no label is 0. Both choice scenes reuse
// Answer0 to Answer2 for their three answers and Next for the point where the answers meet. Branch
// sends each answer to its label, and the Goto placed right after it is the path taken when Branch
// does not jump. Follow0, Follow1 and LeaveAlone are the three answers to the maid's errand, with
// Follow where the first two meet. Rewarded is used only inside kReward.
enum class Early { Answer0 = 1, Answer1, Answer2, Next, Follow0, Follow1, LeaveAlone, Follow, Rewarded };

// clang-format on
constexpr auto OpenInHall(Step stand1, Step stand2)
{
    // The opening in the hall that two scenes share: music "08", a cleared screen with the text
    // window hidden, the backdrop, then the caller's two steps, a wait, the text window and the
    // princess's face. The caller's steps run while the window is still hidden, so the figures are
    // in place when it appears. The stray cat passes Marcel and an emptied first layer; the
    // fairest scene passes Marcel and the maid.
    return Steps(Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha160000">),
        stand1, stand2, Wait(30, 30), TextWindow(), Face(kPrincessFace));
}
// clang-format off
constexpr auto kReward = OutsideReplay(Early::Rewarded, MutualAffinity(kMarcelUnit, VarStoryActive24, 700));

// ---------------------------------------------------------------- the stray cat

constexpr auto kScr4351StrayCatWalk = Steps(
    OpenInHall(FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), ClearLayer(Layer::Figure1)),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 10, 1>(), u"姫君、先日はお疲れさまでした。", u"お部屋までお運びした甲斐がありましたよ。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kRegent, 2>(Layer::Figure1, Voice<Cast::kRegent, 4351, 10, 1>(), u"マルセル殿。", u"その件で少々お話がある。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 10, 2>(), u"これは摂政殿。", u"怖いお顔をなさって、どうなさいました？"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kRegent, 42>(Layer::Figure1, Voice<Cast::kRegent, 4351, 10, 2>(), u"姫様を抱きかかえて城中を歩き回るなど、", u"前代未聞だ。", u"城じゅうがその噂で持ちきりになっておる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 10, 3>(), u"お疲れの姫君をお運びしただけです。", u"騎士として当然のことでしょう。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kRegent, 22>(Layer::Figure1, Voice<Cast::kRegent, 4351, 10, 3>(), u"当然ではない。", u"貴殿はまるで、城に迷い込んだ野良猫だ。", u"どこへでも気ままに入り込む。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 10, 4>(), u"野良猫とは、うまいことをおっしゃる。", u"気ままな性分は、旅暮らしの名残でしてね。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kRegent, 42>(Layer::Figure1, Voice<Cast::kRegent, 4351, 10, 4>(), u"笑い事ではございません。", u"姫様、姫様からも何かおっしゃってくださいませ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/4351.txt(206)", u"わたしは気にしないわ", u"噂になるのは困るわ", u"噂のことは摂政に任せるわ"),
    Branch(Early::Answer0, Early::Answer1, Early::Answer2),
    Goto(Early::Next),
    Label(Early::Answer0),
    Speaks<Cast::kPrincess>(u"わたしは気にしないわ"),
    FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 10, 5>(), u"さすがは姫君、器が大きい。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kRegent, 22>(Layer::Figure1, Voice<Cast::kRegent, 4351, 10, 5>(), u"姫様……。", u"気を揉むのは私の役目、ということでございますか。"),
    Goto(Early::Next),
    Label(Early::Answer1),
    Speaks<Cast::kPrincess>(u"噂になるのは困るわ"),
    FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 10, 6>(), u"……これは失礼しました。", u"次からは、人目のない廊下を選びましょう。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kRegent, 42>(Layer::Figure1, Voice<Cast::kRegent, 4351, 10, 6>(), u"そういう問題ではない！"),
    Goto(Early::Next),
    Label(Early::Answer2),
    Speaks<Cast::kPrincess>(u"噂のことは摂政に任せるわ"),
    Speaks<Cast::kRegent, 22>(Layer::Figure1, Voice<Cast::kRegent, 4351, 10, 7>(), u"……承知いたしました。", u"噂の火消しは、私がお引き受けいたします。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 10, 7>(), u"摂政殿は頼りになる。", u"いや、ありがたい。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kRegent, 42>(Layer::Figure1, Voice<Cast::kRegent, 4351, 10, 8>(), u"礼には及ばぬ。", u"貴殿のためではないのでな。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4351, 10, 9>(), u"ただし、二度目はないと思われよ。"),
    Label(Early::Next),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 10, 8>(), u"心得ました。", u"野良猫なりに、行儀よくいたしましょう。"),
    FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 10, 9>(), u"もっとも、猫というものは", u"気に入った膝の上にしか乗らないものですが。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kRegent, 42>(Layer::Figure1, Voice<Cast::kRegent, 4351, 10, 10>(), u"……まったく、口の減らぬ男だ。"),
    EndScene()
);

// ---------------------------------------------------------------- the court lady's invitation

constexpr auto kScr4351FeministsTreat = Steps(
    Music(0, kMus<"06">), ClearScreen(), Transition(0),
    Backdrop(kBac<"ha151000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Sound(kSnd<"058">), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 20, 1>(), u"……すっかり遅くなってしまった。"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 20, 2>(), u"騎士の宿舎に泊まれば早いのですが、", u"あそこはどうにも性に合わない。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 20, 3>(), u"男ばかりのいびきの合唱では、", u"美しい夢も見られませんからね。"),
    FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"マルセル様。", u"こんな夜更けに、お帰りですの？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 20, 4>(), u"これはマリー嬢。", u"夜の回廊で麗しい方に会えるとは、", u"遅くまで残った甲斐がありました。"),
    FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"もう城門も閉まっていますわ。", u"よろしければ、私の部屋に", u"お泊まりになりません？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 20, 5>(), u"……それは、なんとも光栄なお誘いだ。"),
    FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"遠慮なさらないで。", u"ほかの誰にも言いませんから。"),
    Speaks<Cast::kMarie>(u"それとも、私では", u"お気に召しませんか？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 20, 6>(), u"とんでもない。", u"ですが、美しい方の評判に傷をつけるのは、", u"私のいちばん嫌う無粋です。"),
    FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"……まあ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 20, 7>(), u"お気持ちだけ、ありがたくいただきます。", u"では、よい夢を、マリー嬢。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30), Pause(30),
    CastFace<Cast::kChloe, 0, 1>(),
    Speaks<Cast::kChloe>(u"見ていたわよ、マリー。", u"断られたわね。"),
    CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"……クロエ、いつからそこに？"),
    CastFace<Cast::kChloe, 0, 1>(),
    Speaks<Cast::kChloe>(u"女の誘いを断る殿方なんて、初めて見たわ。", u"噂ほどの遊び人ではないのかしら。"),
    CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"かえって、好きになってしまいそう。", u"悔しいけれど。"),
    ClearLayer(Layer::Face), ClearText(), Wait(10, 20),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4351, 20, 1>(), u"……まあ。マルセル様って、", u"案外お堅い方ですのね。", u"姫様にご報告しなくては。"),
    kReward,
    EndScene()
);

// ---------------------------------------------------------------- the fairest in the world

constexpr auto kScr4351FairestInTheWorld = Steps(
    OpenInHall(FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1)),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4351, 30, 1>(), u"姫様、聞いてくださいませ。", u"昨夜、回廊で見てしまいましたの。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 1>(), u"侍女殿、その話は……。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 2>(), u"マルセル様が、女官のお誘いを", u"きっぱりお断りになったのですわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 2>(), u"見られていましたか。", u"お恥ずかしい。"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 3>(), u"ですが、あれは当然のことです。", u"ご婦人の評判は、宝石より大切ですから。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 4>(), u"姫君も、そうお思いになりませんか？"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4351.txt(576)", u"マルセルの言うとおりね", u"ふうん、そう", u"本当に断ったの？"),
    Branch(Early::Answer0, Early::Answer1, Early::Answer2),
    Goto(Early::Next),
    Label(Early::Answer0),
    Speaks<Cast::kPrincess>(u"マルセルの言うとおりね"),
    FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 5>(), u"分かっていただけて嬉しいですよ。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 3>(), u"姫様まで感心なさって。", u"なんだかずるいですわ。"),
    Goto(Early::Next),
    Label(Early::Answer1),
    Speaks<Cast::kPrincess>(u"ふうん、そう"),
    FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 6>(), u"……つれないお返事だ。", u"少しは褒めてくださってもいいのに。"),
    Goto(Early::Next),
    Label(Early::Answer2),
    Speaks<Cast::kPrincess>(u"本当に断ったの？"),
    FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 7>(), u"疑われるとは心外です。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 4>(), u"本当ですわ、姫様。", u"わたくしがこの目で見ましたもの。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 8>(), u"侍女殿が証人です。", u"これで信じていただけますね。"),
    Label(Early::Next),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 9>(), u"そもそも、私は城には泊まらないのです。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 5>(), u"あら、騎士様がたの宿舎では", u"ありませんの？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 10>(), u"町に小さな家を借りています。", u"毎晩そこへ帰るのですよ。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 6>(), u"毎晩、ですか？", u"どなたかお待ちの方でも？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 11>(), u"ええ、待っていてくれる人がいます。"),
    FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 12>(), u"世界でいちばん美しい人がね。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 7>(), u"まあ！", u"そんな方がいらっしゃるのに、", u"姫様にあんなに甘いことを？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 13>(), u"美しいものを美しいと言うのは、", u"絵描きの性分です。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 8>(), u"ごまかさないでくださいまし。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 14>(), u"ははは。その人のことは、", u"いずれお話ししますよ。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha161000">), Wait(10, 10),
    TextWindow(), Face(kPrincessFace), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 15>(), u"おっと、もうこんな時間だ。", u"早く帰らないと叱られてしまう。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 16>(), u"待たせると、機嫌を損ねる人でしてね。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 17>(), u"では姫君、侍女殿、", u"今日はこれにて失礼いたします。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"012">), Wait(20, 30), Pause(30),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 9>(), u"……姫様、お聞きになりました？", u"世界でいちばん美しい人ですって。"),
    Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 10>(), u"姫様を差し置いて、", u"世界一だなんて聞き捨てなりませんわ。"),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 11>(), u"どんな方なのか、", u"この目で確かめてまいります。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4351, 30, 12>(), u"今夜、こっそり", u"マルセル様の後をつけてみますわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/4351.txt(788)", u"あなたに任せるわ", u"わたしの分までお願いね", u"そっとしておいてあげて").IntoTrace(CGTavScr::kSceneChoice),
    Branch(Early::Follow0, Early::Follow1, Early::LeaveAlone),
    Goto(Early::Follow),
    Label(Early::LeaveAlone),
    Speaks<Cast::kPrincess>(u"そっとしておいてあげて"),
    Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 13>(), u"……姫様がそうおっしゃるなら。"),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 14>(), u"殿方の秘密を暴くなんて、", u"はしたないことでしたわね。", u"忘れることにいたします。"),
    EndScene(),
    Return(),
    Label(Early::Follow0),
    Speaks<Cast::kPrincess>(u"あなたに任せるわ"),
    Goto(Early::Follow),
    Label(Early::Follow1),
    Speaks<Cast::kPrincess>(u"わたしの分までお願いね"),
    Label(Early::Follow),
    Music(0, nullptr), ClearScreen(), HideTextWindow(),
    Backdrop(kBac<"ha021000">), Wait(0, 10),
    TextWindow(), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 18>(), u"今夜は月がきれいだ。", u"少し急ぐとしましょう。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30),
    Music(0, kMus<"14">),
    Speaks<Cast::kMaid, 43>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 15>(), u"……行きましたわね。", u"見失わないようにしなくては。"),
    HideTextWindow(),
    Backdrop(kBac<"ha121000">), ClearLayer(Layer::Figure1), FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), Wait(30, 30, kTrs<"6">), Pause(30),
    Backdrop(kBac<"ha031000">), Wait(30, 30, kTrs<"6">), Pause(30),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30), Pause(30),
    TextWindow(), Speaks<Cast::kMaid, 3>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 16>(), u"あら……？", u"マルセル様、どちらへ行かれたのかしら。"),
    Speaks<Cast::kMaid, 43>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 17>(), u"こんな暗い裏通り、", u"一人で来るのではありませんでしたわ。"),
    CastFace<Cast::kRuffianA, 0, 1>(),
    Speaks<Cast::kRuffianA>(u"おやおや、こんな夜中に", u"きれいなお嬢ちゃんが一人歩きかい。"),
    CastFace<Cast::kAlleyRuffian, 0, 1>(),
    Speaks<Cast::kAlleyRuffian>(u"いい服着てるじゃねえか。", u"城の女中か？"),
    ClearLayer(Layer::Face), Speaks<Cast::kMaid, 13>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 18>(), u"な、何ですの、あなたがたは。", u"道をあけてくださいまし。"),
    CastFace<Cast::kRuffianA, 0, 1>(),
    Speaks<Cast::kRuffianA>(u"つれないこと言うなよ。", u"ちょいと付き合ってくれりゃいいんだ。"),
    CastFace<Cast::kAlleyRuffian, 0, 1>(),
    Speaks<Cast::kAlleyRuffian>(u"財布の中身も置いてってもらおうか。"),
    ClearLayer(Layer::Face), Speaks<Cast::kMaid, 43>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 19>(), u"お断りいたします！", u"大声を出しますわよ！"),
    CastFace<Cast::kRuffianA, 0, 1>(),
    Speaks<Cast::kRuffianA>(u"出してみな。", u"この辺りじゃ誰も来やしねえよ。"),
    CastFace<Cast::kAlleyRuffian, 0, 1>(),
    Speaks<Cast::kAlleyRuffian>(u"へへ、おとなしくしな。", u"痛い目にあいたくなけりゃな。", u"さあ、こっちへ来な。"),
    ClearLayer(Layer::Face), Speaks<Cast::kMaid, 3>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 20>(), u"い、いや……！", u"誰か……！"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 19>(), u"夜道でご婦人を囲むとは、", u"ずいぶんと無粋な方々だ。"),
    CastFace<Cast::kRuffianA, 0, 1>(),
    Speaks<Cast::kRuffianA>(u"なんだ、てめえは！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 20>(), u"通りすがりの絵描きです。", u"もっとも、剣も少々たしなみますが。"),
    CastFace<Cast::kAlleyRuffian, 0, 1>(),
    Speaks<Cast::kAlleyRuffian>(u"ちっ、腰の剣は飾りじゃねえのか……。"),
    CastFace<Cast::kRuffianA, 0, 1>(),
    Speaks<Cast::kRuffianA>(u"お、覚えてやがれ！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 21>(), u"覚えておく価値もない顔でしたがね。"),
    Sound(kSnd<"010">), Music(30, kMus<"07">),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 21>(), u"マ、マルセル様……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 22>(), u"お怪我はありませんか、侍女殿。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 43>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 22>(), u"は、はい。", u"おかげさまで……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 23>(), u"城を出たときから、", u"足音が聞こえていましたよ。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 13>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 23>(), u"……気づいていらしたのですか。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 24>(), u"ええ。撒いてしまおうかとも思いましたが、", u"この辺りは物騒ですからね。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 23>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 24>(), u"申し訳ございません。", u"わたくし、はしたないことを。"),
    Speaks<Cast::kMaid, 13>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 25>(), u"世界でいちばん美しい方がどなたか、", u"どうしても気になって……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 25>(), u"ははは、そういうことでしたか。"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 26>(), u"では、ご紹介しましょう。", u"ちょうど、その家の前です。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 43>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 26>(), u"えっ、こ、心の準備が……！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 27>(), u"ここに住んでいるのは、私の母です。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 27>(), u"……お母様？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 28>(), u"ええ。胸を患っていて、", u"ここ何年も床についたままです。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 29>(), u"私が城に泊まらないのは、", u"夜中に母が咳き込んだとき、", u"そばにいてやりたいからなのです。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 23>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 28>(), u"そうでしたの……。", u"わたくし、てっきり。"),
    Speaks<Cast::kMaid, 13>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 29>(), u"恋人かと思い込んで、", u"後をつけたりして。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 30>(), u"恋人には違いありませんよ。", u"私を生んで、絵の楽しさを教えてくれた", u"世界一の美人ですから。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 30>(), u"……ふふっ。", u"マルセル様らしいお言葉ですわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4351, 30, 31>(), u"姫様には、世界で二番目と", u"申し上げておきますわね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 31>(), u"それは困った。", u"姫君に睨まれてしまいます。"),
    Speaks<Cast::kNarration>(u"そのとき、家の中から", u"マルセルを呼ぶ、か細い女の声がした。", u"咳まじりの、やさしい声だった。"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 32>(), u"おっと、呼ばれてしまった。", u"侍女殿、城までお送りできずにすみません。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 30, 33>(), u"大通りまでは、明るい道を行ってください。", u"今夜のことは、二人の秘密ということで。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"010">), Wait(10, 20),
    Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 30, 32>(), u"……世界でいちばん美しい人、ですか。", u"姫様に、何とご報告しましょう。"),
    kReward,
    EndScene()
);

// The registry's table for this file. Each Scene binds one step sequence to the name given. Two
// scenes end in kReward: the affinity step for unit 24, story variable VarStoryActive24 and amount
// 700, wrapped in OutsideReplay under Early::Rewarded. The stray cat scene has no such step. In
// the fairest scene, the third errand answer reaches LeaveAlone, whose EndScene comes before
// kReward, so that path skips the reward. The first two answers go through Follow0 or Follow1 to
// Follow: Follow0 jumps there and Follow1 falls through. Only that errand Choose passes its answer
// to IntoTrace with CGTavScr::kSceneChoice; the file's other two Choose calls do not.
constexpr SceneDef kScenes[] = {
    Scene<kScr4351StrayCatWalk>(u"Scr4351StrayCatWalk"),
    Scene<kScr4351FeministsTreat>(u"Scr4351FeministsTreat"),
    Scene<kScr4351FairestInTheWorld>(u"Scr4351FairestInTheWorld"),
};
// clang-format on

} // namespace

// The span covers the file-local constexpr array. That array has static storage, so the span stays
// valid for as long as the program runs.
std::span<const SceneDef> Knight24EarlyScenes()
{
    return kScenes;
}

} // namespace GTav
