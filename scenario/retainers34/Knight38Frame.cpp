// Knight 38, Cedric, the old hero who once defeated the black noble: the
// village where he lives retired with his wife, the regent who comes to
// fetch him, and his first day in the princess's service. No effect besides
// the contract's seen mark.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// Answer texts of the first-hire choice. Each constant is passed both to Choose and to the
// princess's Speaks after its label, so the line she says always matches the option picked.
// Changing a constant changes both places at once.
constexpr const char16_t* kReassuring = u"頼もしいわ";
// Second answer; its branch jumps on to CedricLaughs right after the princess repeats it.
constexpr const char16_t* kExpectMuch = u"期待しているわ";
// Third and last answer in Choose; its branch has no Goto and simply falls through into
// CedricLaughs.
constexpr const char16_t* kAllRight = u"大丈夫かしら……";

// clang-format off
constexpr Step kContractBody[] = {
    Music(0, kMus<"10">), ClearScreen(), Backdrop(kBac<"ha220000">), FigureByCode<Cast::kCedric, 30>(Layer::Figure2), Wait(10, 30),
    TextWindow(),
    CastFace<Cast::kVillagerA, 0, 1>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kVillagerA>(u"セドリックさん、今年の麦はよく実りましたなあ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ああ、雨がちょうどよかった。", u"畑も喜んでおる。"),
    CastFace<Cast::kVillagerB, 0, 1>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kVillagerB>(u"昔は竜殺しの英雄だった方が、", u"今じゃすっかり農夫ですな。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はは、鍬のほうが剣より性に合っておる。"),
    CastFace<Cast::kVillagerA, 0, 1>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kVillagerA>(u"黒貴族を打ち破った話、", u"子供らがまた聞きたがってましたよ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"昔の話だ。", u"もう誰も覚えておらんよ。"),
    CastFace<Cast::kVillagerB, 0, 1>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kVillagerB>(u"そんなことはありません。", u"村の誇りですからな。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"誇りなど、腹の足しにはならんさ。"),
    CastFace<Cast::kVillagerA, 0, 1>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kVillagerA>(u"奥さんが待っていなさるでしょう。", u"今日はもう上がりなされ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"そうだな。", u"では、お先に失礼するよ。"),
    CastFace<Cast::kVillagerB, 0, 1>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kVillagerB>(u"お疲れさまでした。"),
    Music(0, kMus<"04">), ClearScreen(), Sound(kSnd<"012">), Backdrop(kBac<"ha310000">), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Wait(10, 30, kTrs<"6">),
    TextWindow(),
    FaceByCode<Cast::kKnightWife38, 1001>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"おかえりなさい、あなた。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ただいま。", u"いい匂いだな。"),
    FaceByCode<Cast::kKnightWife38, 1001>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"今日は麦の粥ですよ。", u"あなたの好きな。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"それはありがたい。"),
    FaceByCode<Cast::kKnightWife38, 1001>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"畑仕事、お疲れさまでした。", u"腰は大丈夫ですか？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"年には勝てんな。", u"だが、まだまだやれるさ。"),
    FaceByCode<Cast::kKnightWife38, 1001>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"無理はなさらないでくださいね。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"お前こそ、具合はどうだ。", u"咳は治まったか。"),
    FaceByCode<Cast::kKnightWife38, 1001>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"ええ、今日はずいぶん楽ですよ。"),
    FaceByCode<Cast::kKnightWife38, 1001>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"あなたが帰ってくると思うと、", u"歌いたくなってしまって。"),
    FaceByCode<Cast::kKnightWife38, 1001>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"♪麦の穂揺れる丘の上", u"　あなたの帰りを待ちわびて"),
    FaceByCode<Cast::kKnightWife38, 1001>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"♪夕陽の道を駆けてくる", u"　懐かしい足音聞こえたら"),
    FaceByCode<Cast::kKnightWife38, 1001>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"♪灯りをともして迎えましょう", u"　あたたかな夜のはじまりに"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……いい歌だ。", u"若い頃と変わらんな。"),
    FaceByCode<Cast::kKnightWife38, 1001>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"まあ、お世辞がお上手になって。"),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), Sound(kSnd<"005">), Pause(10),
    TextWindow(),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……こんな時間に、誰だ？"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kUnknownVoice>(u"夜分に失礼いたす。", u"セドリック殿のお宅はこちらか。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"その声……まさか。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Sound(kSnd<"012">), Wait(10, 20, kTrs<"9">),
    Backdrop(kBac<"ha310000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2), Wait(10, 20, kTrs<"9">),
    TextWindow(),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"久しいな、セドリック殿。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"摂政殿ではないか。", u"こんな山奥まで、何用だ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"単刀直入に申そう。", u"姫様に仕えてはもらえぬか。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"わしに？", u"もう剣を置いて久しい身だぞ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"玉座をかけた試練が始まった。", u"姫様には頼れる騎士が要る。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"黒貴族も動き出しておる。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"……あやつが、また。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"あの者を打ち破ったそなたの名は、", u"今も重い。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様のそばにいてくれるだけで、", u"心強いのだ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"しかし、わしには妻がおる。", u"体の弱い妻を置いてはいけん。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"奥方のことは、城の医師に診させよう。", u"暮らしの面倒も、私が引き受ける。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"……本当か。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"摂政の名にかけて誓おう。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"ならば、行こう。", u"妻のことだけは、くれぐれも頼む。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"承知した。", u"姫様も、きっとお喜びになる。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"老骨に鞭打つとするか。"),
    ClearScreen(), Backdrop(kBac<"ha220000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2), Transition(0), Pause(10),
    TextWindow(),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"では、城へ参ろう。", u"馬を用意してある。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"久しぶりの馬だな。", u"さて、乗れるかどうか。"),
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kCedric, 30>(Layer::Figure2), CastFace<Cast::kHorse, 0, 1>(), Sound(kSnd<"004">),
    Speaks<Cast::kHorse>(u"ヒヒーン！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"おお、元気のいい馬だ。"),
    CastFace<Cast::kVillagerA, 0, 1>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kVillagerA>(u"セドリックさん、お城へ行かれるんで？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ああ。", u"しばらく村を留守にする。"),
    CastFace<Cast::kVillagerA, 0, 1>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kVillagerA>(u"村の誇りが、また英雄に戻るんですな！"),
    CastFace<Cast::kVillagerB, 0, 1>(), FigureByCode<Cast::kCedric, 30>(Layer::Figure2),
    Speaks<Cast::kVillagerB>(u"気をつけて行ってくださいよ！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 31>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"うむ。", u"では、行って……うおっ！？"),
    ClearLayer(Layer::Figure2), ClearLayer(Layer::Face), Sound(kSnd<"020">), Wait(10, 20, kTrs<"8">),
    CastFace<Cast::kCedric, 50, 1>(),
    Speaks<Cast::kCedric>(u"……いたた。", u"落馬とは、情けない。"),
    CastFace<Cast::kVillagerB, 0, 1>(),
    Speaks<Cast::kVillagerB>(u"だ、大丈夫ですかい！？"),
    CastFace<Cast::kVillagerA, 0, 1>(),
    Speaks<Cast::kVillagerA>(u"……本当に、大丈夫かねえ。"),
};

// Jump labels for kFirstHire. The first three values are given to Branch in the same order as the
// answers in Choose. CedricLaughs is where every path meets, and it is also where the Goto right
// after Branch lands if no answer's label is taken. Cedric's laugh and the later talk with the
// regent therefore run whatever the princess chose. No branch calls SetFlag or AddAffinity.
enum class FirstHire { Reassuring = 1, ExpectMuch, AllRight, CedricLaughs };
constexpr auto kFirstHire = Steps(
    Music(0, kMus<"03">), ClearScreen(), Backdrop(kBac<"ha070000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(20, 30),
    WindowWithFace(), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様、セドリックでございます。", u"老いぼれではありますが、", u"この剣、姫様に捧げましょう。"),
    ChoicePrompt(FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(u"scr/7010.txt(543)", kReassuring, kExpectMuch, kAllRight),
    Branch(FirstHire::Reassuring, FirstHire::ExpectMuch, FirstHire::AllRight), Goto(FirstHire::CedricLaughs),
    Label(FirstHire::Reassuring), Speaks<Cast::kPrincess>(kReassuring), Goto(FirstHire::CedricLaughs),
    Label(FirstHire::ExpectMuch), Speaks<Cast::kPrincess>(kExpectMuch), Goto(FirstHire::CedricLaughs),
    Label(FirstHire::AllRight), Speaks<Cast::kPrincess>(kAllRight),
    Label(FirstHire::CedricLaughs),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは！", u"まだまだ若い者には負けませんぞ。"),
    Music(0, kMus<"06">), ClearScreen(), Backdrop(kBac<"ha150000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Transition(0), Pause(10),
    WindowWithFace(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"摂政殿、妻のことはくれぐれも。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"案ずるな。", u"城の医師が毎日診ておる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"かたじけない。", u"これで心置きなく剣を振るえる。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ただし、落馬だけは", u"もう勘弁してもらいたいものだ。")
);
// clang-format on

constexpr SceneDef kBodyScene = Scene<kContractBody>(u"Scr7010ContractBody");
// Named entry for the court part: Cedric's pledge, the three-way answer, his laugh, and the talk
// with the regent about his wife's care and the fall from the horse. Like kContractBody, its step
// list has no EndScene. Scr7010Contract runs it second, and kScenes also lists it on its own.
constexpr SceneDef kFirstHireScene = Scene<kFirstHire>(u"Scr7010FirstHire");

// The contract: the village story, then the first day at court, then the end.
int Scr7010Contract(SceneScript& s)
{
    // Writes the contract's seen mark before either piece runs. Neither step list calls SetFlag or
    // AddAffinity, so this mark is the only lasting effect of the contract.
    MarkSceneSeen(s);
    // Plays the village story: the harvest talk, supper with the wife and her song, the regent's
    // night visit and request, and Cedric's fall from the horse. The step list has no choice or
    // branch.
    RunScene(s, kBodyScene);
    // The court part must run second, because the regent's closing jest about the fall refers to
    // the end of the village story.
    RunScene(s, kFirstHireScene);
    // Neither kContractBody nor kFirstHire ends with an EndScene step. The scene is therefore
    // closed here, once, after both have run, and EndScene's result becomes this function's return
    // value.
    return EndScene(s);
}

// Three entries: the whole contract under Scr7010Contract, tied to the SeenScr7010Contract mark,
// plus both pieces under their own names. In this file, only the function entry is given a seen
// mark.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr7010Contract", &Scr7010Contract, SeenScr7010Contract),
    kBodyScene,
    kFirstHireScene,
};

} // namespace

// Returns the contract's three scene entries for the caller to register or look up. The span views
// the static kScenes array, so it stays valid for the whole program.
std::span<const SceneDef> Knight38FrameScenes()
{
    // Array-to-span conversion; the length, three, is taken from kScenes, so adding an entry there
    // needs no change here.
    return kScenes;
}

} // namespace GTav
