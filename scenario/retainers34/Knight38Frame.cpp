// Knight 38, Cedric, the old hero who once defeated the black noble: the
// village where he lives retired with his wife, the regent who comes to
// fetch him, and his first day in the princess's service. No effect besides
// the contract's seen mark.
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// clang-format off
constexpr const char16_t* kCedric = Cast::kCedric.plate; // unit 38
constexpr const char16_t* kVillagerA = Cast::kVillagerA.plate;
constexpr const char16_t* kVillagerB = Cast::kVillagerB.plate;
constexpr const char16_t* kWife = Cast::kKnightWife38.plate;
constexpr const char16_t* kVisitor = Cast::kUnknownVoice.plate;
constexpr const char16_t* kHorse = Cast::kHorse.plate;
constexpr const char16_t* kReassuring = u"頼もしいわ";
constexpr const char16_t* kExpectMuch = u"期待しているわ";
constexpr const char16_t* kAllRight = u"大丈夫かしら……";

constexpr Step kContractBody[] = {
    Music(0, kMus<"10">), ClearScreen(), Backdrop(kBac<"ha220000">), Figure2(kCha<"cd100030">), Wait(10, 30),
    TextWindow(),
    Face(kCha<"ce360001">), Figure2(kCha<"cd100030">),
    Page(kVillagerA, u"セドリックさん、今年の麦はよく実りましたなあ。"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"ああ、雨がちょうどよかった。", u"畑も喜んでおる。"),
    Face(kCha<"ce370001">), Figure2(kCha<"cd100030">),
    Page(kVillagerB, u"昔は竜殺しの英雄だった方が、", u"今じゃすっかり農夫ですな。"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"はは、鍬のほうが剣より性に合っておる。"),
    Face(kCha<"ce360001">), Figure2(kCha<"cd100030">),
    Page(kVillagerA, u"黒貴族を打ち破った話、", u"子供らがまた聞きたがってましたよ。"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"昔の話だ。", u"もう誰も覚えておらんよ。"),
    Face(kCha<"ce370001">), Figure2(kCha<"cd100030">),
    Page(kVillagerB, u"そんなことはありません。", u"村の誇りですからな。"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"誇りなど、腹の足しにはならんさ。"),
    Face(kCha<"ce360001">), Figure2(kCha<"cd100030">),
    Page(kVillagerA, u"奥さんが待っていなさるでしょう。", u"今日はもう上がりなされ。"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"そうだな。", u"では、お先に失礼するよ。"),
    Face(kCha<"ce370001">), Figure2(kCha<"cd100030">),
    Page(kVillagerB, u"お疲れさまでした。"),
    Music(0, kMus<"04">), ClearScreen(), Sound(kSnd<"012">), Backdrop(kBac<"ha310000">), Figure2(kCha<"cd100030">),
    Wait(10, 30, kTrs<"6">),
    TextWindow(),
    Face(kCha<"ce301001">), Figure2(kCha<"cd100030">),
    Page(kWife, u"おかえりなさい、あなた。"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"ただいま。", u"いい匂いだな。"),
    Face(kCha<"ce301001">), Figure2(kCha<"cd100030">),
    Page(kWife, u"今日は麦の粥ですよ。", u"あなたの好きな。"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"それはありがたい。"),
    Face(kCha<"ce301001">), Figure2(kCha<"cd100030">),
    Page(kWife, u"畑仕事、お疲れさまでした。", u"腰は大丈夫ですか？"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"年には勝てんな。", u"だが、まだまだやれるさ。"),
    Face(kCha<"ce301001">), Figure2(kCha<"cd100030">),
    Page(kWife, u"無理はなさらないでくださいね。"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"お前こそ、具合はどうだ。", u"咳は治まったか。"),
    Face(kCha<"ce301001">), Figure2(kCha<"cd100030">),
    Page(kWife, u"ええ、今日はずいぶん楽ですよ。"),
    Face(kCha<"ce301001">), Figure2(kCha<"cd100030">),
    Page(kWife, u"あなたが帰ってくると思うと、", u"歌いたくなってしまって。"),
    Face(kCha<"ce301001">), Figure2(kCha<"cd100030">),
    Page(kWife, u"♪麦の穂揺れる丘の上", u"　あなたの帰りを待ちわびて"),
    Face(kCha<"ce301001">), Figure2(kCha<"cd100030">),
    Page(kWife, u"♪夕陽の道を駆けてくる", u"　懐かしい足音聞こえたら"),
    Face(kCha<"ce301001">), Figure2(kCha<"cd100030">),
    Page(kWife, u"♪灯りをともして迎えましょう", u"　あたたかな夜のはじまりに"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"……いい歌だ。", u"若い頃と変わらんな。"),
    Face(kCha<"ce301001">), Figure2(kCha<"cd100030">),
    Page(kWife, u"まあ、お世辞がお上手になって。"),
    ClearLayers(Layers(10, 11, 12, 13), true), Sound(kSnd<"005">), Pause(10),
    TextWindow(),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"……こんな時間に、誰だ？"),
    Face(nullptr),
    Page(kVisitor, u"夜分に失礼いたす。", u"セドリック殿のお宅はこちらか。"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"その声……まさか。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Sound(kSnd<"012">), Wait(10, 20, kTrs<"9">),
    Backdrop(kBac<"ha310000">), Figure1(kCha<"ca020020">), Figure2(kCha<"cd100040">), Wait(10, 20, kTrs<"9">),
    TextWindow(),
    Face(nullptr), Figure1(kCha<"ca020021">), Figure2(kCha<"cd100040">),
    Page(kRegent, u"久しいな、セドリック殿。"),
    Face(nullptr), Figure2(kCha<"cd100041">), Figure1(kCha<"ca020020">),
    Page(kCedric, u"摂政殿ではないか。", u"こんな山奥まで、何用だ。"),
    Face(nullptr), Figure1(kCha<"ca020021">), Figure2(kCha<"cd100040">),
    Page(kRegent, u"単刀直入に申そう。", u"姫様に仕えてはもらえぬか。"),
    Face(nullptr), Figure2(kCha<"cd100041">), Figure1(kCha<"ca020020">),
    Page(kCedric, u"わしに？", u"もう剣を置いて久しい身だぞ。"),
    Face(nullptr), Figure1(kCha<"ca020021">), Figure2(kCha<"cd100040">),
    Page(kRegent, u"王位継承の試練が始まった。", u"姫様には頼れる騎士が要る。"),
    Face(nullptr), Figure1(kCha<"ca020021">), Figure2(kCha<"cd100040">),
    Page(kRegent, u"黒貴族も動き出しておる。"),
    Face(nullptr), Figure2(kCha<"cd100041">), Figure1(kCha<"ca020020">),
    Page(kCedric, u"……あやつが、また。"),
    Face(nullptr), Figure1(kCha<"ca020021">), Figure2(kCha<"cd100040">),
    Page(kRegent, u"あの者を打ち破ったそなたの名は、", u"今も重い。"),
    Face(nullptr), Figure1(kCha<"ca020021">), Figure2(kCha<"cd100040">),
    Page(kRegent, u"姫様のそばにいてくれるだけで、", u"心強いのだ。"),
    Face(nullptr), Figure2(kCha<"cd100041">), Figure1(kCha<"ca020020">),
    Page(kCedric, u"しかし、わしには妻がおる。", u"体の弱い妻を置いてはいけん。"),
    Face(nullptr), Figure1(kCha<"ca020021">), Figure2(kCha<"cd100040">),
    Page(kRegent, u"奥方のことは、城の医師に診させよう。", u"暮らしの面倒も、私が引き受ける。"),
    Face(nullptr), Figure2(kCha<"cd100041">), Figure1(kCha<"ca020020">),
    Page(kCedric, u"……本当か。"),
    Face(nullptr), Figure1(kCha<"ca020021">), Figure2(kCha<"cd100040">),
    Page(kRegent, u"摂政の名にかけて誓おう。"),
    Face(nullptr), Figure2(kCha<"cd100041">), Figure1(kCha<"ca020020">),
    Page(kCedric, u"ならば、行こう。", u"妻のことだけは、くれぐれも頼む。"),
    Face(nullptr), Figure1(kCha<"ca020021">), Figure2(kCha<"cd100040">),
    Page(kRegent, u"承知した。", u"姫様も、きっとお喜びになる。"),
    Face(nullptr), Figure2(kCha<"cd100041">), Figure1(kCha<"ca020020">),
    Page(kCedric, u"老骨に鞭打つとするか。"),
    ClearScreen(), Backdrop(kBac<"ha220000">), Figure1(kCha<"ca020020">), Figure2(kCha<"cd100040">), Transition(0), Pause(10),
    TextWindow(),
    Face(nullptr), Figure1(kCha<"ca020021">), Figure2(kCha<"cd100040">),
    Page(kRegent, u"では、城へ参ろう。", u"馬を用意してある。"),
    Face(nullptr), Figure2(kCha<"cd100041">), Figure1(kCha<"ca020020">),
    Page(kCedric, u"久しぶりの馬だな。", u"さて、乗れるかどうか。"),
    ClearLayer(kLayerFigure1), Figure2(kCha<"cd100030">), Face(kCha<"ce670001">), Sound(kSnd<"004">),
    Page(kHorse, u"ヒヒーン！"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"おお、元気のいい馬だ。"),
    Face(kCha<"ce360001">), Figure2(kCha<"cd100030">),
    Page(kVillagerA, u"セドリックさん、お城へ行かれるんで？"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"ああ。", u"しばらく村を留守にする。"),
    Face(kCha<"ce360001">), Figure2(kCha<"cd100030">),
    Page(kVillagerA, u"村の誇りが、また英雄に戻るんですな！"),
    Face(kCha<"ce370001">), Figure2(kCha<"cd100030">),
    Page(kVillagerB, u"気をつけて行ってくださいよ！"),
    Face(nullptr), Figure2(kCha<"cd100031">),
    Page(kCedric, u"うむ。", u"では、行って……うおっ！？"),
    ClearLayer(kLayerFigure2), Face(nullptr), Sound(kSnd<"020">), Wait(10, 20, kTrs<"8">),
    Face(kCha<"cd100501">),
    Page(kCedric, u"……いたた。", u"落馬とは、情けない。"),
    Face(kCha<"ce370001">),
    Page(kVillagerB, u"だ、大丈夫ですかい！？"),
    Face(kCha<"ce360001">),
    Page(kVillagerA, u"……本当に、大丈夫かねえ。"),
};

constexpr Step kFirstHire[] = {
    Music(0, kMus<"03">), ClearScreen(), Backdrop(kBac<"ha070000">), Figure2(kCha<"cd101030">), Wait(20, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd101031">),
    Page(kCedric, u"姫様、セドリックでございます。", u"老いぼれではありますが、", u"この剣、姫様に捧げましょう。"),
    ClearText(), Figure2(kCha<"cd101030">), Face(kPrincessFace), Transition(0),
    Choose(u"scr/7010.txt(543)", kReassuring, kExpectMuch, kAllRight),
    Branch(1, 2, 3), Goto(4),
    Label(1), Page(kPrincess, kReassuring), Goto(4),
    Label(2), Page(kPrincess, kExpectMuch), Goto(4),
    Label(3), Page(kPrincess, kAllRight),
    Label(4),
    Figure2(kCha<"cd101131">),
    Page(kCedric, u"はっはっは！", u"まだまだ若い者には負けませんぞ。"),
    Music(0, kMus<"06">), ClearScreen(), Backdrop(kBac<"ha150000">), Figure1(kCha<"ca020020">), Figure2(kCha<"cd101040">), Transition(0), Pause(10),
    TextWindow(), Face(kPrincessFace),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"摂政殿、妻のことはくれぐれも。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd101040">),
    Page(kRegent, u"案ずるな。", u"城の医師が毎日診ておる。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"かたじけない。", u"これで心置きなく剣を振るえる。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd101040">),
    Page(kRegent, u"ただし、落馬だけは", u"もう勘弁してもらいたいものだ。"),
};
// clang-format on

constexpr SceneDef kBodyScene = Scene(u"Scr7010ContractBody", kContractBody);
constexpr SceneDef kFirstHireScene = Scene(u"Scr7010FirstHire", kFirstHire);

// The contract: the village story, then the first day at court, then the end.
int Scr7010Contract(CGTavScr& s)
{
    s.Drama->MarkSeen(113);
    RunScene(s, kBodyScene);
    RunScene(s, kFirstHireScene);
    return EndScene(s);
}

constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr7010Contract", &Scr7010Contract),
    kBodyScene,
    kFirstHireScene,
};

} // namespace

std::span<const SceneDef> Knight38FrameScenes()
{
    return kScenes;
}

} // namespace GTav
