// Knight 31's summon-after scenes: each runs a talk in the princess's room
// (his promise to keep her from boredom; the tale of his leg wound; the
// mind reading), then a story part at court (his meal with the regent; the
// duel rumour and the maid questioning the regent; his challenge to the
// regent and his talk with the maid). Each talk raises the princess's
// affinity toward him by 500 and each story part by 1200, outside a replay.
// A talk stopped part-way leaves its parent to go on into the story part,
// whose first continue check then ends it.
#include "cast/Cast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Knight number passed as the second argument of all six AddAffinity steps in this file: three
// talks and three story parts. Changing it moves every gain here to another knight at once.
constexpr int kKnight = 31;
// Added by each talk at its end, unless IfReplay jumps over it. Seeing all three talks once
// outside a replay adds 3 × 500 = 1500.
constexpr int kTalkGain = 500;
// Added at the end of each story part outside a replay. A story part starts by calling its talk,
// so one full run of kAfter1 with no replay adds 500 from the talk plus 1200 here, which is 1700.
// All three story parts together come to 3 × 1700 = 5100.
constexpr int kStoryGain = 1200;

// clang-format off
constexpr auto kTalkOpening = Steps(
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kLeon, 1030>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kLeon, 1031>(Layer::Figure2)
);
// Named wrapper for the shared room set-up: music, a full clear, the ha160000 backdrop, knight 31
// on layer 2, and a window with face. Each of the three talks Calls it first and follows the call
// with Check(). It is not listed in kScenes, so these Call steps are the only way to reach it.
constexpr SceneDef kTalkOpeningScene = Scene<kTalkOpening>(u"Knight31TalkOpening");

// Really, Expecting and Bored follow the order of the options in Choose. Picking the second
// option, 期待しているわ, goes to Expecting (2). Patience is the closing that all branches meet. End = 90
// is distinct from every choice value and is IfReplay's target past the affinity gain.
enum class Summon1 { Really = 1, Expecting, Bored, Patience, End = 90 };
// The Goto(Summon1::Patience) right after Branch is reached only if Branch does not jump to one of
// its three labels. Really and Expecting each end with their own Goto to Patience. Bored needs
// none, because its block runs straight into Label(Summon1::Patience). ChoicePrompt shows figure
// code 1030 while the options are on screen, and each branch sets 1031 again before knight 31
// answers.
constexpr auto kSummon1 = Steps(
    Call(kTalkOpeningScene), Check(),
    Speaks<Cast::kLeon>(u"お呼びですか、姫君。", u"……おや、ずいぶん退屈そうなお顔だ。"),
    Speaks<Cast::kLeon>(u"書類と謁見ばかりじゃ無理もない。"),
    Speaks<Cast::kLeon>(u"王になる方が退屈で死んだなんて、", u"歴史に残したくありませんからね。"),
    Speaks<Cast::kLeon>(u"そこで、私から一つ約束を。"),
    Speaks<Cast::kLeon>(u"私がお仕えする限り、", u"姫君を退屈させはしませんよ。"),
    ChoicePrompt(FigureByCode<Cast::kLeon, 1030>(Layer::Figure2)),
    Choose(u"scr/6351.txt(322)", u"本当に？", u"期待しているわ", u"もう退屈しているわ"),
    Branch(Summon1::Really, Summon1::Expecting, Summon1::Bored),
    Goto(Summon1::Patience),
    Label(Summon1::Really),
    Speaks<Cast::kPrincess>(u"本当に？"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"本当ですとも。", u"口だけは誰にも負けませんから。"),
    Goto(Summon1::Patience),
    Label(Summon1::Expecting),
    Speaks<Cast::kPrincess>(u"期待しているわ"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"おっと、期待されると弱いな。", u"……ま、頑張りましょう。"),
    Goto(Summon1::Patience),
    Label(Summon1::Bored),
    Speaks<Cast::kPrincess>(u"もう退屈しているわ"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"手厳しい。"),
    Speaks<Cast::kLeon>(u"では今から、とっておきの", u"旅の話でもいたしましょうか。"),
    Label(Summon1::Patience),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ま、気長に付き合ってください。", u"退屈しのぎなら任せておけってわけです。"),
    IfReplay(Summon1::End),
    AddAffinity(1, kKnight, kTalkGain),
    Label(Summon1::End),
    EndScene()
);

// Tale for the first Summon2 option. It is a plain Step array rather than Steps(...) and is
// reached through kDuelTaleScene. The Goto after the Call in kSummon2 then skips the other two
// tales. Every line is preceded by the same figure code for knight 31, so the tale shows one
// figure whatever the talk had set before.
constexpr Step kDuelTale[] = {
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"ご名答。決闘の傷です。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"北の国で、酒場の女将を口説いていたら、", u"亭主が剣を抜きましてね。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"こっちは丸腰、向こうは酔っぱらい。", u"逃げ回るうちに、すねをざっくりと。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"……決闘というより、", u"ただの夫婦喧嘩の巻き添えですね。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"以来、人妻には手を出さないと", u"決めております。はい。"),
};

// Tale for the second option, sixteen lines in the same figure-then-line pattern as the duel tale.
// The Goto(Summon2::EnoughTales) after its Call keeps the dragon branch from running next.
constexpr Step kWhaleTale[] = {
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"ほう、鯨と来ましたか。", u"実はそれが正解なんです。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"若い頃、南の海で船に乗っていました。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"ある朝、見張りが叫んだんです。", u"山が動いているぞ、ってね。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"山じゃありません。", u"船の三倍はある、白い鯨でした。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"船長は銛を持てと怒鳴りました。", u"あれを仕留めれば一生遊んで暮らせると。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"私も若かった。", u"真っ先に小舟に飛び乗りましたよ。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"鯨は、こちらをじっと見ていました。", u"大きな、静かな目で。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"銛を投げたのは、隣の男です。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"次の瞬間、海がひっくり返りました。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"尾びれ一振りで、小舟は木っ端みじん。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"私は海に投げ出されて、", u"船の破片でこの脚を裂かれたんです。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"沈みかけた時、", u"何か大きなものが私を押し上げました。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"……あの鯨です。", u"銛を投げられた、その当の鯨が。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"気がつけば、私は浜に打ち上げられていました。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"それ以来、鯨の肉だけは", u"どうしても食べられなくてね。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"……信じるかどうかは、", u"姫君にお任せしますよ。"),
};

// Tale for the third option, ten lines long. Its Call is the last step of the Dragon block in
// kSummon2, so control runs straight into Label(Summon2::EnoughTales) with no Goto.
constexpr Step kDragonTale[] = {
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"竜とは、お目が高い。", u"そう、竜の谷での話です。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"仲間四人で、竜の巣の宝を狙いましてね。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"谷の奥は、骨と灰ばかり。", u"生きて帰った者はいないと聞きました。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"巣にいたのは、年老いた竜でした。", u"片目はもう白く濁っていた。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"仲間が斬りかかった途端、", u"炎が谷じゅうを舐めました。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"私は仲間を岩陰に引きずり込んで、", u"その時、尾の棘がこの脚に。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"宝は一枚の金貨も取れませんでした。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"でも、四人とも生きて帰った。", u"それが何よりの宝ってわけです。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"……と、酒場ではいつも", u"こう締めくくるんですがね。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"本当のところは、ご想像にお任せします。"),
};

// The tale arrays are wrapped as named scenes so that kSummon2 can Call them. All three are also
// listed in kScenes, so they are returned alongside the talks and story parts.
constexpr SceneDef kDuelTaleScene = Scene<kDuelTale>(u"Scr6351Summon2DuelTale");
// Called only from the Whale label of kSummon2 in this file.
constexpr SceneDef kWhaleTaleScene = Scene<kWhaleTale>(u"Scr6351Summon2WhaleTale");
// Called only from the Dragon label of kSummon2 in this file.
constexpr SceneDef kDragonTaleScene = Scene<kDragonTale>(u"Scr6351Summon2DragonTale");

// Duel, Whale and Dragon map to the three Choose options in order, so choosing 竜と戦った傷 goes to
// Dragon (3). EnoughTales is where all three tales meet. End = 90 is the label IfReplay jumps to.
enum class Summon2 { Duel = 1, Whale, Dragon, EnoughTales, End = 90 };
// Unlike the first talk, each choice branch keeps only the princess's repeated line and hands the
// telling to a tale scene through Call. After EnoughTales the room is redrawn: ClearScreen, a pass
// through hb000100, then the ha161000 backdrop with the princess's cast face and knight 31 on
// layer 2. TextWindow() brings the window back for the last line before the gain.
constexpr auto kSummon2 = Steps(
    Call(kTalkOpeningScene), Check(),
    Speaks<Cast::kLeon>(u"姫君、さっきから私の脚ばかり見てますね。"),
    Speaks<Cast::kLeon>(u"ああ、この傷ですか。", u"歩き方で分かっちゃいましたか。"),
    Speaks<Cast::kLeon>(u"古傷でしてね。雨の日には少し痛む。"),
    Speaks<Cast::kLeon>(u"さて、どうしてできた傷だと思います？", u"当てたら、その話をしましょう。"),
    ChoicePrompt(FigureByCode<Cast::kLeon, 1030>(Layer::Figure2)),
    Choose(u"scr/6351.txt(419)", u"決闘の傷", u"鯨に襲われた傷", u"竜と戦った傷"),
    Branch(Summon2::Duel, Summon2::Whale, Summon2::Dragon),
    Goto(Summon2::EnoughTales),
    Label(Summon2::Duel),
    Speaks<Cast::kPrincess>(u"決闘の傷"),
    Call(kDuelTaleScene),
    Goto(Summon2::EnoughTales),
    Label(Summon2::Whale),
    Speaks<Cast::kPrincess>(u"鯨に襲われた傷"),
    Call(kWhaleTaleScene),
    Goto(Summon2::EnoughTales),
    Label(Summon2::Dragon),
    Speaks<Cast::kPrincess>(u"竜と戦った傷"),
    Call(kDragonTaleScene),
    Label(Summon2::EnoughTales),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"昔話はこのくらいにしておきましょう。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha161000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kLeon>(u"またお聞かせしますよ。", u"傷の数だけ、話の種はありますから。"),
    IfReplay(Summon2::End),
    AddAffinity(1, kKnight, kTalkGain),
    Label(Summon2::End),
    EndScene()
);

// Guess, Lies and DontRead follow the Choose order, so the first option, 当ててみて, selects Guess (1).
// OneThing is the shared close. End = 90 is IfReplay's target past the gain.
enum class Summon3 { Guess = 1, Lies, DontRead, OneThing, End = 90 };
// The branches are spoken inline, as in the first talk. The OneThing close then rebuilds the room
// much as kTalkOpening does: ClearScreen, the hb000100 pass, ha160000 with knight 31 on layer 2,
// and WindowWithFace. The final line therefore plays on the same set-up whichever branch ran.
// DontRead falls into OneThing without a Goto.
constexpr auto kSummon3 = Steps(
    Call(kTalkOpeningScene), Check(),
    Speaks<Cast::kLeon>(u"姫君、今日は特技をお見せしましょう。"),
    Speaks<Cast::kLeon>(u"人の心を読む術です。", u"砂の国の占い師に習いました。"),
    Speaks<Cast::kLeon>(u"さあ、私の目を見て。", u"……ふむふむ、見えてきましたよ。"),
    Speaks<Cast::kLeon>(u"姫君が今、考えていることは――"),
    ChoicePrompt(FigureByCode<Cast::kLeon, 1030>(Layer::Figure2)),
    Choose(u"scr/6351.txt(174)", u"当ててみて", u"どうせ嘘でしょう", u"心を読まないで"),
    Branch(Summon3::Guess, Summon3::Lies, Summon3::DontRead),
    Goto(Summon3::OneThing),
    Label(Summon3::Guess),
    Speaks<Cast::kPrincess>(u"当ててみて"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"今夜のお夕食は何かしら、でしょう？"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"……え、違う？　おかしいな。", u"占い師に授業料を返してもらわないと。"),
    Goto(Summon3::OneThing),
    Label(Summon3::Lies),
    Speaks<Cast::kPrincess>(u"どうせ嘘でしょう"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"ばれましたか。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"心なんて読めやしません。", u"顔色を見て、当て推量を言うだけです。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"でも姫君の顔は正直だから、", u"当て推量でもよく当たるんですよ。"),
    Goto(Summon3::OneThing),
    Label(Summon3::DontRead),
    Speaks<Cast::kPrincess>(u"心を読まないで"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"おや、読まれて困ることでも？"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"……冗談です。そんな術、", u"本当は使えやしませんよ。"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"姫君の心は、姫君が話してくれるまで", u"大人しく待つことにします。"),
    Label(Summon3::OneThing),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kLeon, 1030>(Layer::Figure2), Wait(10, 10),
    WindowWithFace(), FigureByCode<Cast::kLeon, 1031>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ま、一つだけ分かることがあります。", u"姫君は今、少し笑っている。"),
    IfReplay(Summon3::End),
    AddAffinity(1, kKnight, kTalkGain),
    Label(Summon3::End),
    EndScene()
);

// Each talk scene is listed in kScenes and is also called as the first step of the matching story
// part. A talk can therefore run alone or as the opening of kAfter1, kAfter2 or kAfter3, and its
// 500 is added inside that call.
constexpr SceneDef kSummon1Scene = Scene<kSummon1>(u"Scr6351Summon1");
// Called at the top of kAfter2. Besides the shared opening, it is the only talk here that calls
// further named scenes: the three tales.
constexpr SceneDef kSummon2Scene = Scene<kSummon2>(u"Scr6351Summon2");
// Called at the top of kAfter3. Its kTalkGain is applied inside the call, before the story part's
// own kStoryGain at the end.
constexpr SceneDef kSummon3Scene = Scene<kSummon3>(u"Scr6351Summon3");

// The story part has no choice, so End, the target of IfReplay, is its only label.
enum class After1 { End = 90 };
// When the called talk returns, Music(0, nullptr) and a full clear remove everything the talk left
// up before the court backdrop is drawn. The full clear covers the screen, the text window, the
// text and the upper layers. The scene then moves to a second place through the hb000100 pass,
// with music "03" started just before it. There the regent is on layer 1 and knight 31 on layer 2,
// and at most speaker changes both are set again together.
constexpr Step kAfter1[] = {
    Call(kSummon1Scene),
    Music(0, nullptr),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha150000">), FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Wait(30, 30), Pause(10),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), TextWindow(),
    Speaks<Cast::kRegent>(u"レオン殿。こんなところで何をしておられる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"摂政殿を待っていたんですよ。", u"どうです、一緒に晩飯でも。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"私は忙しい。流れ者の相手をする暇など――"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"まあまあ。腹が減っては政もできませんよ。"),
    Music(0, kMus<"03">),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha301000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(10, 20),
    TextWindow(),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ここの煮込みは絶品でしてね。", u"城の料理人にも負けません。"),
    Speaks<Cast::kLeon>(u"酒は私のおごりです。遠慮なくどうぞ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……詰所の食堂に連れてきて、何の魂胆だ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"魂胆だなんて。", u"摂政殿と仲良くなりたいだけですよ。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"白々しい！"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ま、一口どうぞ。話はそれからです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……む。", u"……これは、確かに悪くない。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"でしょう？"),
    Speaks<Cast::kLeon>(u"摂政殿はいつも難しい顔をしてますからね。", u"たまには旨いものでも食べないと。"),
    Speaks<Cast::kLeon>(u"姫君も心配していましたよ。", u"摂政殿は働きすぎだって。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様が……そうか。"),
    Speaks<Cast::kRegent>(u"だが、話をそらすな。", u"貴殿に言っておきたいことがある。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"どうぞ。", u"酒の席での話は、後に残しませんから。"),
    Speaks<Cast::kLeon>(u"……なんて言うと、怒られますかね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様から、離れていただきたい。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"……それはまた、率直ですね。"),
    Speaks<Cast::kLeon>(u"理由を聞いても？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様は、じきに王となられるお方だ。"),
    Speaks<Cast::kRegent>(u"根無し草の騎士に心を寄せられては、", u"諸侯が黙っておらぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"根無し草、か。", u"……否定はできませんね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"貴殿の腕は認める。", u"だからこそ、騎士としてだけお仕えしてほしい。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ご心配なく、摂政殿。"),
    Speaks<Cast::kLeon>(u"私はただの雇われ騎士です。", u"分はわきまえていますよ。"),
    Speaks<Cast::kLeon>(u"……ただね。"),
    Speaks<Cast::kLeon>(u"姫君を笑わせるのだけは、", u"やめるつもりはありません。"),
    Speaks<Cast::kLeon>(u"さ、冷めないうちにどうぞ。", u"今日のところは、それでおしまいです。"),
    IfReplay(After1::End),
    AddAffinity(1, kKnight, kStoryGain),
    Label(After1::End),
    EndScene(),
};

// A single label for IfReplay, as in After1.
enum class After2 { End = 90 };
// Knight 31 does not appear after the called talk. Two narration lines play over two backdrops,
// each after its own clear. Then the regent is on layer 1 and the maid on layer 2.
// ClearLayer(Layer::Figure2), with sound "013" and a wait using kTrs<"4">, takes the maid off. The
// regent's figure is then set alone for the last two lines before the gain.
constexpr Step kAfter2[] = {
    Call(kSummon2Scene),
    Music(0, nullptr),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha090000">), Wait(30, 30),
    TextWindow(), Sound(kSnd<"001">),
    Speaks<Cast::kNarration>(u"その頃、城の廊下では一つの噂が", u"ささやかれていた。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha301000">), Wait(0, 10),
    TextWindow(), Sound(kSnd<"001">),
    Speaks<Cast::kNarration>(u"摂政とレオンが、王女をめぐって決闘する――", u"噂は城下の酒場にまで広まっていた。"),
    Music(0, kMus<"07">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha081000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    FigureByCode<Cast::kRegent, 721>(Layer::Figure1), Speaks<Cast::kRegent>(u"……はあ。どこへ行っても同じ話だ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Speaks<Cast::kMaid>(u"摂政様、お疲れですか？"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"侍女殿も聞いておろう。例の決闘の噂だ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 641>(Layer::Figure2), Speaks<Cast::kMaid>(u"き、聞きました……。", u"摂政様、本当に決闘なさるんですか？"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Speaks<Cast::kMaid>(u"レオン様はお強いんですよ。", u"摂政様が斬られたら、わたくし……。"),
    FigureByCode<Cast::kRegent, 421>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"ば、馬鹿を申すな！", u"決闘などせぬ！"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2), Speaks<Cast::kMaid>(u"じゃあ、どうしてそんな噂が立つんですか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"私が知りたい。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2), Speaks<Cast::kMaid>(u"あ、もしかして……姫様のお部屋で", u"怒鳴り合った、あの時のことでは？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"……あれか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Speaks<Cast::kMaid>(u"あの時のお二人、すごい剣幕でしたもの。"),
    Speaks<Cast::kMaid>(u"扉の外まで丸聞こえでしたし。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"ぐ……。"),
    Speaks<Cast::kRegent>(u"あれは姫様の御身を案じてのことだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Speaks<Cast::kMaid>(u"摂政様は、レオン様がお嫌いなんですか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"嫌いというわけではない。"),
    Speaks<Cast::kRegent>(u"ただ、あの男は軽すぎる。", u"姫様のおそばに置くには心もとない。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Speaks<Cast::kMaid>(u"でも、姫様はレオン様とお話しすると", u"よく笑っていらっしゃいます。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"……それは、知っておる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Speaks<Cast::kMaid>(u"摂政様といる時より、ずっと。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"余計なことを言うでない。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Speaks<Cast::kMaid>(u"あっ、すみません。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"……だが、その通りかもしれぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Speaks<Cast::kMaid>(u"摂政様？"),
    Speaks<Cast::kMaid>(u"もしかして、やきもちですか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"なっ……何を言うか！"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Speaks<Cast::kMaid>(u"ふふっ、お顔が赤いですよ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"……私はただ、姫様が心配なだけだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Speaks<Cast::kMaid>(u"知ってます。摂政様は、", u"いつも姫様のことばかりですもの。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"それが私の務めだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Speaks<Cast::kMaid>(u"よかった……。"),
    Speaks<Cast::kMaid>(u"じゃあわたくし、噂を打ち消して回ってきますね！"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"013">), Wait(10, 20, kTrs<"4">),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……やれやれ。あの娘には敵わぬ。"),
    Speaks<Cast::kRegent>(u"レオン殿と一度、話をせねばなるまいな。"),
    IfReplay(After2::End),
    AddAffinity(1, kKnight, kStoryGain),
    Label(After2::End),
    EndScene(),
};

// End is again the only label; IfReplay jumps to it to skip kStoryGain.
enum class After3 { End = 90 };
// Knight 31's exit is drawn as ClearLayer(Layer::Figure2) between two Transition(10) steps. After
// that he speaks from the face layer while the regent stays on layer 1, and
// ClearLayer(Layer::Face) runs before the regent's reply. Music(30, nullptr) in the middle of the
// talk is the only music step after the "07" start. The last two locations reverse the earlier
// layer use: the maid is on layer 1 and knight 31 on layer 2. Each location is drawn after a full
// clear of screen, text window, text and upper layers.
constexpr Step kAfter3[] = {
    Call(kSummon3Scene),
    Music(0, kMus<"07">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha081000">), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Wait(30, 30),
    TextWindow(), Sound(kSnd<"005">), Pause(30),
    Speaks<Cast::kRegent>(u"……誰だ。入れ。"),
    Sound(kSnd<"012">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"失礼しますよ、摂政殿。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"レオン殿か。何用だ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"例の噂、聞いてますよね。", u"私と摂政殿が決闘するって話。"),
    Speaks<Cast::kLeon>(u"いっそ、本当にやりませんか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"……正気か。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1241>(Layer::Figure2), Speaks<Cast::kLeon>(u"正気ですとも。"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"摂政殿は私を姫君から遠ざけたい。", u"私は姫君のそばにいたい。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"それを剣で決めようと言うのか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"言葉じゃ決まらなかったでしょう？"),
    Speaks<Cast::kLeon>(u"騎士らしく、白黒つけましょうよ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"私は剣を置いて久しい。", u"勝負になると思うのか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"ハンデは差し上げますよ。", u"私は利き腕を使いません。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"愚弄するか！"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"とんでもない。本気ですよ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"……貴殿は、何がしたいのだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"摂政殿の本音が聞きたい。"),
    Speaks<Cast::kLeon>(u"私が嫌いなのか、私の過去が嫌いなのか。"),
    Speaks<Cast::kLeon>(u"それとも、姫君を取られるのが嫌なのか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"……。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"答えられませんか。"),
    Speaks<Cast::kLeon>(u"なら、剣に答えてもらうしかない。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"断る。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"逃げるんですか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"私が斬られれば、姫様が悲しまれる。", u"貴殿が斬られても、同じことだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"それが、私の本音だ。"),
    Music(30, nullptr),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1241>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"……ずるいな、摂政殿は。"),
    Speaks<Cast::kLeon>(u"そんなこと言われたら、", u"剣なんて抜けないじゃないですか。"),
    Speaks<Cast::kLeon>(u"本当は、あなたに殴られたかったんです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"……何？"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1241>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"昔、大切な人を待たせたまま、", u"旅に出たことがありましてね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Speaks<Cast::kRegent>(u"……父から聞いた。"),
    Speaks<Cast::kRegent>(u"貴殿を責める気は、もうない。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1241>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"……失礼しました。", u"頭を冷やしてきます。"),
    Sound(kSnd<"012">), TextWindow(), Transition(10), ClearLayer(Layer::Figure2), Transition(10), Pause(10),
    Sound(kSnd<"056">), FaceByCode<Cast::kLeon, 1001>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kLeon>(u"摂政殿。……いつか、一杯おごらせてください。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……煮込みの旨い店でなら、付き合おう。"),
    FaceByCode<Cast::kLeon, 1001>(),
    Speaks<Cast::kLeon>(u"はは。約束ですよ。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha151000">), FigureByCode<Cast::kLeon, 1020>(Layer::Figure2), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1), Speaks<Cast::kMaid>(u"レオン様！　摂政様に決闘を", u"申し込んだって本当ですか！？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kLeon, 1021>(Layer::Figure2), Speaks<Cast::kLeon>(u"耳が早いなあ。……断られましたよ。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha301000">), FigureByCode<Cast::kLeon, 1020>(Layer::Figure2), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), Wait(10, 10, kTrs<"6">),
    TextWindow(),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), Speaks<Cast::kMaid>(u"もう、心配したんですからね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kLeon, 1021>(Layer::Figure2), Speaks<Cast::kLeon>(u"すみません。", u"ちょっと頭に血が上ってしまって。"),
    Speaks<Cast::kLeon>(u"摂政殿は、大人でした。"),
    Speaks<Cast::kLeon>(u"私のほうが、よっぽど子供だ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kLeon, 1020>(Layer::Figure2), Speaks<Cast::kMaid>(u"レオン様でも、そんなふうに思うんですね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kLeon, 1021>(Layer::Figure2), Speaks<Cast::kLeon>(u"思いますよ。しょっちゅうです。"),
    Speaks<Cast::kLeon>(u"へらへら笑ってるのは、", u"そうしないと格好がつかないからでね。"),
    Speaks<Cast::kLeon>(u"……おっと、今のは内緒ですよ。"),
    Speaks<Cast::kLeon>(u"特に姫君には。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kLeon, 1020>(Layer::Figure2), Speaks<Cast::kMaid>(u"どうしようかなあ。"),
    Speaks<Cast::kMaid>(u"お菓子を一つくださったら、黙っててあげます。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kLeon, 1021>(Layer::Figure2), Speaks<Cast::kLeon>(u"商売上手だ。", u"……二つにしましょう。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kLeon, 1020>(Layer::Figure2), Speaks<Cast::kMaid>(u"わあ、交渉成立です！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kLeon, 1021>(Layer::Figure2), Speaks<Cast::kLeon>(u"摂政殿には、今度", u"旨い煮込みをおごる約束をしました。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kLeon, 1020>(Layer::Figure2), Speaks<Cast::kMaid>(u"まあ。仲直りしたんですね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kLeon, 1021>(Layer::Figure2), Speaks<Cast::kLeon>(u"さあ、どうでしょう。", u"ま、喧嘩友達ってところですかね。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kLeon, 1020>(Layer::Figure2), Speaks<Cast::kMaid>(u"ふふっ。姫様にお話ししたら、", u"きっと喜ばれますよ。"),
    IfReplay(After3::End),
    AddAffinity(1, kKnight, kStoryGain),
    Label(After3::End),
    EndScene(),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    kSummon1Scene,
    kSummon2Scene,
    kSummon3Scene,
    kDuelTaleScene,
    kWhaleTaleScene,
    kDragonTaleScene,
    Scene<kAfter1>(u"Scr6351SummonAfter1"),
    Scene<kAfter2>(u"Scr6351SummonAfter2"),
    Scene<kAfter3>(u"Scr6351SummonAfter3"),
};

} // namespace

// Returns nine scenes in this order: the three talks, the three tales, then the three story parts.
// kTalkOpeningScene is left out, so it is reached only through the talks' Call steps.
std::span<const SceneDef> Knight31SummonScenes()
{
    // kScenes has static storage, so the returned span stays valid for the whole run. Its length
    // follows the array.
    return kScenes;
}

} // namespace GTav
