// How knight 36 wandered the land before he came to the castle, told by
// those who met him: to a bard by lords 4, 12 and 7 and by the maid, and
// in knight 30's own fight with him. He speaks under a plate that does not
// name him and gives two names. Nothing is written but the marks.
#include "cast/Cast.h"
#include "cast/Knights28Cast.h"
#include "cast/LordsCast.h"
#include "scenario/retainers34/Knight36Stage.h"

namespace GTav
{

namespace
{

using namespace Knight36Stage;

// clang-format off
constexpr auto kScr68xxEyewitness1 = Join(
    SceneOpening(SeenMark::First, SeenScr68xxEyewitness1, Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), Wait(0, 10)),
    Steps(
        TextWindow(), FigureByCode<Cast::kBalthazar, 30>(Layer::Figure2), CastFace<Cast::kBard, 0, 1>(),
        Speaks<Cast::kBard>(u"旅の吟遊詩人でございます。", u"ある騎士の足跡を追っておりまして。"),
        FigureByCode<Cast::kBalthazar, 31>(Layer::Figure2), ClearLayer(Layer::Face),
        Speaks<Cast::kBalthazar>(u"ほう、騎士とな。"),
        Speaks<Cast::kBalthazar>(u"……ああ、あの男のことか。", u"わしも一度、会うたことがある。"),
        FigureByCode<Cast::kBalthazar, 30>(Layer::Figure2), CastFace<Cast::kBard, 0, 1>(),
        Speaks<Cast::kBard>(u"ぜひ、お話を", u"お聞かせ願えませんか。"),
        FigureByCode<Cast::kBalthazar, 31>(Layer::Figure2), ClearLayer(Layer::Face),
        Speaks<Cast::kBalthazar>(u"よかろう。", u"まあ、中へ入るがよい。")),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha100000">), Wait(0, 10),
    Steps(
        TextWindow(), FigureByCode<Cast::kBalthazar, 31>(Layer::Figure2),
        Speaks<Cast::kBalthazar>(u"わしの町の近くに、", u"盗賊どもが立てこもる塔があってな。"),
        Speaks<Cast::kBalthazar>(u"わしは兵を集めて、", u"塔を攻めることにしたのじゃ。"),
        Speaks<Cast::kBalthazar>(u"その兵の中に、", u"あの男がおった。"),
        Speaks<Cast::kBalthazar>(u"見慣れぬ流れ者じゃったが、", u"腕が立つというので雇ったのよ。"),
        ClearScreen(), Backdrop(kBac<"hb000100">), FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure1), Wait(10, 10),
        TextWindow(),
        Speaks<Cast::kBalthazar>(u"ところがあやつ、号令も待たずに、", u"たった一人で塔へ斬り込んでいきおった。"),
        Speaks<Cast::kBalthazar>(u"わしらは、止める間もなかった。")),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha192000">), Wait(0, 10),
    Steps(
        TextWindow(), CastFace<Cast::kBalthazar, 0, 1>(),
        Speaks<Cast::kBalthazar>(u"わしらが駆けつけたときには、", u"もう終わっておった。"),
        Speaks<Cast::kBalthazar>(u"塔の中は、盗賊どもの骸で", u"埋まっておったわ。"),
        Speaks<Cast::kBalthazar>(u"頭目も、その中に転がっておった。")),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha102000">), Wait(0, 10),
    Steps(
        TextWindow(), FigureByCode<Cast::kBalthazar, 141>(Layer::Figure2), FigureInForm<Cast::kGuillaume, 0, 2, 0>(Layer::Figure1),
        Speaks<Cast::kBalthazar>(u"見事じゃ！　褒美を取らせよう。", u"そなた、名は何と申す。"),
        FigureByCode<Cast::kBalthazar, 40>(Layer::Figure2), FigureInForm<Cast::kGuillaume, 0, 2, 1>(Layer::Figure1),
        Speaks<Cast::kStranger36>(u"……ギヨーム。", u"……いや、ギルと呼ぶ者もいる。"),
        FigureByCode<Cast::kBalthazar, 41>(Layer::Figure2), FigureInForm<Cast::kGuillaume, 0, 2, 0>(Layer::Figure1),
        Speaks<Cast::kBalthazar>(u"どちらが本当の名じゃ？", u"まあよい、望みの褒美を申せ。"),
        FigureByCode<Cast::kBalthazar, 40>(Layer::Figure2), FigureInForm<Cast::kGuillaume, 0, 2, 1>(Layer::Figure1),
        Speaks<Cast::kStranger36>(u"……金は要らん。", u"……閉ざされた扉を開けてくれる者。", u"……俺が欲しいのは、それだけだ。"),
        FigureByCode<Cast::kBalthazar, 241>(Layer::Figure2), FigureInForm<Cast::kGuillaume, 0, 2, 0>(Layer::Figure1),
        Speaks<Cast::kBalthazar>(u"閉ざされた扉……？", u"何のことじゃ。"),
        FigureByCode<Cast::kBalthazar, 40>(Layer::Figure2), FigureInForm<Cast::kGuillaume, 0, 42, 1>(Layer::Figure1),
        Speaks<Cast::kStranger36>(u"……分からんなら、それでいい。", u"……世話になった。"),
        Sound(kSnd<"008">), FadeOutScene(),
        Backdrop(kBac<"ha100000">), FigureByCode<Cast::kBalthazar, 31>(Layer::Figure2), Wait(10, 10),
        TextWindow(),
        Speaks<Cast::kBalthazar>(u"あとで、塔を調べさせたのじゃがな。"),
        FigureByCode<Cast::kBalthazar, 131>(Layer::Figure2),
        Speaks<Cast::kBalthazar>(u"頭目の大剣が、", u"真っ二つに折れておった。"),
        Speaks<Cast::kBalthazar>(u"あやつの剣は、どこにでもある", u"ありふれた剣じゃったのに。"),
        FigureByCode<Cast::kBalthazar, 231>(Layer::Figure2),
        Speaks<Cast::kBalthazar>(u"いったいどんな腕をしておれば、", u"あんな真似ができるのか。"),
        Speaks<Cast::kBalthazar>(u"わしは長く戦場におったが、", u"あのような男は初めてじゃ。"),
        FigureByCode<Cast::kBalthazar, 431>(Layer::Figure2),
        Speaks<Cast::kBalthazar>(u"吟遊詩人よ。あやつに会うたら、", u"よろしく伝えてくれ。"),
        EndScene()));

// Before Pierre's lines, his figure takes code 21 and Guillaume's form ends in 0. Across these
// scenes, a lord's code ending in 1 goes with his own lines and one ending in 0 with others'
// lines.
constexpr auto kPierreSpeaks = Steps(FigureByCode<Cast::kPierre, 21>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2));
// The mirror of kPierreSpeaks, used before the stranger's lines: Pierre's code is 20 and
// Guillaume's form ends in 1.
constexpr auto kStrangerSpeaks = Steps(FigureByCode<Cast::kPierre, 20>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2));
// For the steward, both figures stay in their listening poses and his face is added on top. The
// helpers never clear that face, so the scene calls ClearLayer(Layer::Face) after each of the
// steward's lines before the next helper.
constexpr auto kStewardSpeaks = Steps(FigureByCode<Cast::kPierre, 20>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2),
    CastFace<Cast::kPierresSteward, 0, 1>());

// Pierre's account has three blocks: his present meeting with the bard, then the flashback on
// backdrop ha112000, then a return to ha110000 for his closing complaint. Each block follows a
// ClearScreen, HideTextWindow, Backdrop and Wait sequence and reopens the window with TextWindow
// first. In the flashback, the strike is staged with a transition, sounds 006 and 049, and the
// overlay, before the helpers take over the back and forth.
constexpr auto kScr68xxEyewitness2 = Join(
    SceneOpening(SeenMark::First, SeenScr68xxEyewitness2, Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), Wait(0, 10)),
    Steps(
        TextWindow(), FigureByCode<Cast::kPierre, 31>(Layer::Figure2),
        Speaks<Cast::kPierre>(u"旅の人？　ぼくに何か用？"),
        FigureByCode<Cast::kPierre, 30>(Layer::Figure2), CastFace<Cast::kBard, 0, 1>(),
        Speaks<Cast::kBard>(u"ある騎士を探しておりまして。", u"お心当たりはございませんか。"),
        FigureByCode<Cast::kPierre, 31>(Layer::Figure2), ClearLayer(Layer::Face),
        Speaks<Cast::kPierre>(u"騎士……？", u"あっ、あいつのことかな！"),
        Speaks<Cast::kPierre>(u"ぼくの犬をぶった、", u"ひどいやつがいたんだ！"),
        Speaks<Cast::kPierre>(u"……まあ、先に子供にかみついたのは、", u"ぼくの犬だったんだけどさ。")),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha112000">), Wait(0, 10),
    Steps(
        Sound(kSnd<"040">), Pause(20),
        TextWindow(), FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2),
        Speaks<Cast::kStranger36>(u"……下がれ。", u"……子供に牙をむく犬には、躾が要る。"),
        HideTextWindow(), Transition(10), Sound(kSnd<"006">), Pause(10),
        Sound(kSnd<"049">), Overlay(kBac<"hb000203">), Wait(0, 30),
        TextWindow(), kPierreSpeaks,
        Speaks<Cast::kPierre>(u"あーっ！", u"ぼくの犬をぶったな！"),
        kStrangerSpeaks,
        Speaks<Cast::kStranger36>(u"……剣の腹で叩いただけだ。", u"……骨は折れていない。"),
        kStewardSpeaks,
        Speaks<Cast::kPierresSteward>(u"お子様をお助けくださり、", u"かたじけのうございます。"),
        ClearLayer(Layer::Face), kStrangerSpeaks,
        Speaks<Cast::kStranger36>(u"……礼は要らん。"),
        kStewardSpeaks,
        Speaks<Cast::kPierresSteward>(u"せめて、お名前を", u"お聞かせ願えませんか。"),
        ClearLayer(Layer::Face), kPierreSpeaks,
        Speaks<Cast::kPierre>(u"そうだよ、名前を言え！", u"犬をぶった罰で、牢屋に入れてやる！"),
        kStrangerSpeaks,
        Speaks<Cast::kStranger36>(u"……ギヨーム。", u"……ギルでもいい。好きに呼べ。"),
        kPierreSpeaks,
        Speaks<Cast::kPierre>(u"どっちだよ！", u"もういい、兵隊！　こいつを捕まえて！"),
        kStrangerSpeaks,
        Speaks<Cast::kStranger36>(u"……やれやれだ。")),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), Wait(0, 10),
    Steps(
        TextWindow(), FigureByCode<Cast::kPierre, 31>(Layer::Figure2),
        Speaks<Cast::kPierre>(u"……それでね、ぼくの兵隊、", u"みーんなやっつけられちゃったんだ。", u"ずるいよね！"),
        EndScene()));

// Gaston's account opens on a street with music 10 and, after he speaks of the knight, hands the
// music over to 06 with two Music calls. The flashback switches to music 03. The tree throw plays
// as sound 039, FadeOutSceneAlt, then sound 049, after which Guillaume is redrawn on the same
// backdrop with his form ending in 0. The scene ends in the flashback backdrop without a return to
// the street.
constexpr auto kScr68xxEyewitness3 = Join(
    SceneOpening(SeenMark::First, SeenScr68xxEyewitness3, Music(0, kMus<"10">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">), Wait(0, 10)),
    Steps(
        TextWindow(), FigureByCode<Cast::kGaston, 30>(Layer::Figure2), CastFace<Cast::kBard, 0, 1>(),
        Speaks<Cast::kBard>(u"もし、そこの騎士様。", u"もしや、この町の領主様では？"),
        FigureByCode<Cast::kGaston, 31>(Layer::Figure2), ClearLayer(Layer::Face),
        Speaks<Cast::kGaston>(u"ち、違う違う！　俺はただの騎士だ！", u"領主様に似てるって、よく言われるがな！"),
        FigureByCode<Cast::kGaston, 30>(Layer::Figure2), CastFace<Cast::kBard, 0, 1>(),
        Speaks<Cast::kBard>(u"これは失礼を。", u"実は、ある騎士の噂を集めておりまして。"),
        FigureByCode<Cast::kGaston, 31>(Layer::Figure2), ClearLayer(Layer::Face),
        Speaks<Cast::kGaston>(u"騎士の噂？", u"……ああ、あいつなら知ってるぜ。"),
        Music(30, nullptr), Music(0, kMus<"06">)),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha042000">), Wait(0, 10),
    Steps(
        Music(0, kMus<"03">),
        TextWindow(), CastFace<Cast::kGaston, 0, 1>(),
        Speaks<Cast::kGaston>(u"ある日、街道で", u"貴婦人の馬車が立ち往生しててな。"),
        Speaks<Cast::kGaston>(u"倒れた大木が、", u"道をふさいじまってたんだ。"),
        Speaks<Cast::kGaston>(u"御者と二人がかりでも、", u"びくともしねえ。"),
        Speaks<Cast::kGaston>(u"そこへ、ふらっと現れたのが", u"あいつよ。"),
        ClearLayer(Layer::Face), FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2),
        Speaks<Cast::kStranger36>(u"……ふんっ！"),
        Sound(kSnd<"039">), FadeOutSceneAlt(), Sound(kSnd<"049">),
        Backdrop(kBac<"ha042000">), FigureInForm<Cast::kGuillaume, 0, 3, 0>(Layer::Figure2), Wait(10, 10),
        TextWindow(), CastFace<Cast::kGaston, 0, 1>(),
        Speaks<Cast::kGaston>(u"信じられるか？　あの大木を、", u"片手で放り投げやがった！"),
        Speaks<Cast::kGaston>(u"貴婦人は大喜びで、", u"あいつに名を聞いたんだ。"),
        ClearLayer(Layer::Face), FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2),
        Speaks<Cast::kStranger36>(u"……ギヨーム。", u"……いや、ギルだ。"),
        FigureInForm<Cast::kGuillaume, 0, 3, 0>(Layer::Figure2), CastFace<Cast::kGaston, 0, 1>(),
        Speaks<Cast::kGaston>(u"そんで、礼も受け取らずに", u"風みてえに去っていきやがった。"),
        EndScene()));

// The maid's account is one Steps block. Its two backdrop changes wait with Wait(30, 30,
// kTrs<"9">) instead of the Wait(0, 10) of the other transitions. On the way back only Figure1 is
// redrawn after Figure2 is cleared, leaving the maid alone.
constexpr auto kScr68xxEyewitness4 = Join(
    SceneOpening(SeenMark::First, SeenScr68xxEyewitness4, Music(0, kMus<"10">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha150000">), Wait(0, 10)),
    Steps(
        TextWindow(), FigureInForm<Cast::kMaid, 0, 3, 0>(Layer::Figure1), CastFace<Cast::kBard, 0, 1>(),
        Speaks<Cast::kBard>(u"侍女殿、城にもその騎士が", u"現れたと聞きましたが。"),
        FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure1), ClearLayer(Layer::Face),
        Speaks<Cast::kMaid>(u"ええ、ございましたわ。", u"城の大掃除の日のことですの。"),
        Speaks<Cast::kMaid>(u"見知らぬ方がふらりと現れて、", u"三日分の仕事を半日で", u"片づけてしまわれたのです。"),
        ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha152000">), Music(0, kMus<"03">), Wait(30, 30, kTrs<"9">),
        TextWindow(), FigureInForm<Cast::kMaid, 0, 2, 1>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2),
        Speaks<Cast::kMaid>(u"あの、お名前を", u"うかがってもよろしいかしら？"),
        FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2),
        Speaks<Cast::kStranger36>(u"……ギヨーム。", u"……ギルと呼ぶ者もいる。"),
        ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha150000">), ClearLayer(Layer::Figure2),
        Wait(30, 30, kTrs<"9">),
        TextWindow(), FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure1),
        Speaks<Cast::kMaid>(u"お礼を申し上げようとしたときには、", u"もういらっしゃいませんでしたの。"),
        Speaks<Cast::kMaid>(u"不思議な方でしたわ。", u"……またどこかで、お会いできる気が", u"いたしますけれど。"),
        EndScene()));

// Before Julien's lines, his form ends in 1 and Guillaume's in 0.
constexpr auto kJulienSpeaks = Steps(FigureInForm<Cast::kJulien, 1, 2, 1>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2));
// The mirror of kJulienSpeaks, used before the stranger's lines.
constexpr auto kJulienListens = Steps(FigureInForm<Cast::kJulien, 1, 2, 0>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2));

// Knight 30's fight is played directly, with no bard, so it is a single Steps list, and its
// opening carries music 05 with no HideTextWindow. Julien's first two lines use their own forms,
// 22 and 42, instead of the helpers. After sound 006, the overlay and a fade bring backdrop
// ha041000, the pair are shown by face only, Julien through FaceByCode 1501 and Guillaume through
// CastFace 50. Even when he names himself, his lines stay under kStranger36.
constexpr auto kScr68xxEyewitness5 = Steps(
    SceneOpening(SeenMark::First, SeenScr68xxEyewitness5, Music(0, kMus<"05">), ClearScreen(), Backdrop(kBac<"ha040000">), Wait(0, 10)),
    TextWindow(), FigureInForm<Cast::kJulien, 1, 22, 1>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"……そこの木の上の方。", u"隠れていないで、出てきてはいかがですか。"),
    Sound(kSnd<"026">), kJulienListens,
    Speaks<Cast::kStranger36>(u"……気配は、消していたつもりだがな。"),
    FigureInForm<Cast::kJulien, 1, 42, 1>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"殺気までは、", u"消せておりませんでしたよ。"),
    kJulienListens,
    Speaks<Cast::kStranger36>(u"……お前、試合では", u"本気を出していなかったな。"),
    kJulienSpeaks,
    Speaks<Cast::kJulien>(u"……見ておられたのですか。"),
    kJulienListens,
    Speaks<Cast::kStranger36>(u"……人の目のある試合など、つまらん。"),
    Speaks<Cast::kStranger36>(u"……ここなら、誰も見ていない。", u"……命を懸けて、やり合おう。"),
    Sound(kSnd<"027">), kJulienSpeaks,
    Speaks<Cast::kJulien>(u"……よいでしょう。", u"お相手いたします。"),
    Sound(kSnd<"027">), kJulienListens,
    Speaks<Cast::kStranger36>(u"……行くぞ。"),
    Sound(kSnd<"006">), Overlay(kBac<"hb020004">), FadeOutScene(),
    ClearScreen(), Backdrop(kBac<"ha041000">), Wait(10, 10),
    TextWindow(), FaceByCode<Cast::kJulien, 1501>(),
    Speaks<Cast::kJulien>(u"……はあ、はあ……", u"決着が、つきませんね。"),
    CastFace<Cast::kGuillaume, 50, 1>(),
    Speaks<Cast::kStranger36>(u"……ああ。", u"……これほど楽しい戦いは、久しぶりだ。"),
    Speaks<Cast::kStranger36>(u"……お前、名は。"),
    FaceByCode<Cast::kJulien, 1501>(),
    Speaks<Cast::kJulien>(u"ジュリアンと申します。"),
    Speaks<Cast::kJulien>(u"あなたのお名前も、", u"お聞かせください。"),
    CastFace<Cast::kGuillaume, 50, 1>(),
    Speaks<Cast::kStranger36>(u"……ギヨーム。", u"……今は、そう名乗っている。"),
    Speaks<Cast::kStranger36>(u"……また会おう、ジュリアン。", u"……次は、決着をつける。"),
    Sound(kSnd<"008">), HideTextWindow(), Pause(10),
    TextWindow(), FaceByCode<Cast::kJulien, 1501>(),
    Speaks<Cast::kJulien>(u"……ギヨーム殿、ですか。", u"……その名、覚えておきましょう。"),
    EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr68xxEyewitness1>(u"Scr68xxEyewitness1"),
    Scene<kScr68xxEyewitness2>(u"Scr68xxEyewitness2"),
    Scene<kScr68xxEyewitness3>(u"Scr68xxEyewitness3"),
    Scene<kScr68xxEyewitness4>(u"Scr68xxEyewitness4"),
    Scene<kScr68xxEyewitness5>(u"Scr68xxEyewitness5"),
};

} // namespace

// Returns the table of the five account scenes, in the order they are defined.
std::span<const SceneDef> Knight36AccountScenes()
{
    // As in the tale's table, kScenes has static storage, so the returned span never dangles.
    return kScenes;
}

} // namespace GTav
