// Knight 34's close. In the lead-in his raven tells the princess that the
// knight's life is bound to it; she lets him go his way, keeps both, or has
// the raven killed, and with it the knight. Only an answer that spares the
// raven leaves path 1, the ending: the maid tells of the half year after
// the coronation. The death takes the knight out of play, except in a
// gallery replay, which returns without the closing fade.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight34Stage.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knight34Stage;

// This is the same sound key that Knight34Hire names kRavenCall for the raven's cry. Here it plays
// once, when the raven speaks in the dark.
constexpr const char16_t* kRavenCall = kSnd<"025">;

// Each answer text is held as a constant so that the same pointer feeds both Choose and the Speaks
// that echoes the chosen answer. Editing one constant changes both the menu and the spoken line.
constexpr const char16_t* kWhichMatters = u"わたしと鴉、どちらが大事なの？";
constexpr const char16_t* kWhatIsIt = u"あの鴉は、本当は何なの？";
// This is the first option of the second choice, and Branch maps it to Lead::Kill. The menu order
// kKillIt, kAsYouWish, kBothStay must stay aligned with Branch(Kill, Leave, Stay).
constexpr const char16_t* kKillIt = u"……鴉を、殺しなさい";
constexpr const char16_t* kAsYouWish = u"あなたの望むようにしなさい";
constexpr const char16_t* kBothStay = u"鴉もいていい。だから、あなたもいなさい";

// clang-format off
enum class Lead
{
    // These labels are shared by four separate Steps blocks that Join combines into one scene.
    // Each value must appear in exactly one Label step across the whole joined sequence.
    Matters = 1,
    WhatItIs,
    Order,
    Kill,
    Leave,
    Stay,
    // Goto(Close) comes from the end of kConfession and from both answers in kParting. The
    // non-replay kill path falls into it after setting its condition and variable. The closing
    // EndScene follows this label.
    Close,
    // Placed after the closing EndScene, this is where a gallery replay of the kill path lands. It
    // reaches the end of the steps without running EndScene.
    Replayed,
};

// The maid sleeps once her figure is cleared from Figure1, and the raven's lines are spoken under
// kUnseenVoice with its face set. The block ends on a line from an unknown voice and has no scene
// end. Through Join, play continues straight into kConfession.
constexpr auto kNightfall = Steps(
    SceneOpening(SeenMark::First, SeenScr6610EndingLeadIn, Music(0, nullptr), ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kBac<"ha160000">), Wait(30, 30)),
    FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure1), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、剣誓の儀ももうすぐですわね。"),
    Speaks<Cast::kMaid>(u"お相手にマティアス様をお選びになったこと、", u"わたくし、少し心配ですの。"),
    HideTextWindow(), Music(0, kMus<"13">), Sound(kSnd<"031">), Backdrop(kBac<"ha161000">), Wait(10, 10),
    WindowWithFace(), FigureInForm<Cast::kMaid, 0, 73, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"きゃっ！？　灯りが急に……", u"真っ暗ですわ！"),
    HideTextWindow(), Sound(kRavenCall), Pause(10),
    TextWindow(), CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"……姫。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"こ、この声……", u"マティアス様の鴉ですの！？"),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"姫ニ、話ガアル。", u"アノ男ノ、命ノコトダ。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"命……？", u"いったい何をおっしゃって……"),
    Sound(kSnd<"029">),
    Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"5">),
    Backdrop(kBac<"ha161000">), Wait(10, 10, kTrs<"5">),
    Sound(kSnd<"020">), CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(u"あ……体が、急に……重く……"),
    ClearLayer(Layer::Figure1), Wait(10, 10, kTrs<"2">),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"しっかりして！", u"……あなた、この子に何をしたの！？"),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"眠ラセタダケダ。案ズルナ。"),
    Speaks<Cast::kUnseenVoice>(u"コノ鴉ノ命ト、アノ男ノ命ハ、ヒトツ。", u"鴉ガ死ネバ、アノ男モ死ヌ。"),
    Speaks<Cast::kUnseenVoice>(u"……姫ヨ、選ベ。", u"アノ男ヲ縛ルカ、放ツカ。"),
    Music(0, nullptr), Sound(kSnd<"029">), FadeOutSceneAlt(),
    TextWindow(),
    Speaks<Cast::kNarration>(u"鴉は闇に溶けるように姿を消した。"),
    Speaks<Cast::kNarration>(u"侍女は何事もなかったかのように、", u"穏やかな寝息を立てている。"),
    Speaks<Cast::kNarration>(u"王女は鴉の言葉を、", u"胸の内で何度も繰り返していた。"),
    Speaks<Cast::kUnknownVoice>(u"……姫様。"));

// The first choice only changes which explanation Mathias gives: both answers reach Order.
// SetTrace writes 0 before the second choice. Leave and Stay overwrite it with 1, while the Kill
// path leaves it at 0, so the trace records whether the raven was spared.
constexpr auto kConfession = Steps(
    Music(0, kMus<"12">), ClearScreen(),
    Backdrop(kBac<"ia550000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kMathias>(u"姫様。", u"鴉が、余計なことを申し上げたようですね。"),
    Speaks<Cast::kMathias>(u"私の命は、あの鴉と結ばれています。", u"物心ついたときから、ずっと。"),
    Speaks<Cast::kMathias>(u"黙っていたのは計算の上です。", u"知れば、姫様は私を選ばなかったでしょう。"),
    Backdrop(kBac<"ha160000">), FigureInForm<Cast::kMathias, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), FigureInForm<Cast::kMaid, 0, 42, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様！　ご無事ですか！"),
    Speaks<Cast::kMaid>(u"わたくし、いつの間に眠ってしまって……。"),
    Speaks<Cast::kMaid>(u"マティアス様！", u"これはいったい、どういうことですの！？"),
    FigureInForm<Cast::kMathias, 1, 4, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"あなたを眠らせたのは鴉です。", u"ですが、責めは私が負いましょう。"),
    Speaks<Cast::kMathias>(u"剣誓の儀の前に、", u"片をつけておくべきことがあります。"),
    Speaks<Cast::kMathias>(u"姫様。", u"お聞きになりたいことがあれば、今のうちに。"),
    FigureInForm<Cast::kMathias, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 42, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"片をつける……？"),
    Speaks<Cast::kMaid>(u"マティアス様、", u"いったい何をなさるおつもりですの？"),
    ChoicePrompt(FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(u"scr/6610.txt(2451)", kWhichMatters, kWhatIsIt),
    Branch(Lead::Matters, Lead::WhatItIs),
    Goto(Lead::Order),
    Label(Lead::Matters),
    Speaks<Cast::kPrincess>(kWhichMatters),
    FigureInForm<Cast::kMathias, 1, 4, 1>(Layer::Figure1),
    Speaks<Cast::kMathias>(u"……難しい問いです。"),
    Speaks<Cast::kMathias>(u"鴉は私の命。", u"姫様は、私が剣を捧げた方。"),
    Speaks<Cast::kMathias>(u"どちらかを選べと言われれば、", u"計算そのものが成り立ちません。"),
    Speaks<Cast::kMathias>(u"ですが、ひとつだけ確かなことがあります。"),
    Speaks<Cast::kMathias>(u"姫様のためなら、", u"私はこの命を差し出せる。"),
    Speaks<Cast::kMathias>(u"たとえそれが、", u"鴉の命であっても。"),
    Goto(Lead::Order),
    Label(Lead::WhatItIs),
    Speaks<Cast::kPrincess>(kWhatIsIt),
    FigureInForm<Cast::kMathias, 1, 4, 1>(Layer::Figure1),
    Speaks<Cast::kMathias>(u"魔鳥、と呼ばれるものです。"),
    Speaks<Cast::kMathias>(u"幼い頃、死にかけていた私に、", u"あれが命を分けてくれました。"),
    Speaks<Cast::kMathias>(u"以来、私とあれは、", u"ひとつの命を分け合っている。"),
    Speaks<Cast::kMathias>(u"人が私を気味悪がるのも、", u"当然のことです。"),
    Label(Lead::Order),
    FigureInForm<Cast::kMathias, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 22, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そんな……では、鴉に何かあれば、", u"マティアス様も……。"),
    FigureInForm<Cast::kMathias, 1, 4, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"ええ。そしてあれは魔の者です。", u"いずれ王国に災いをなすかもしれない。"),
    Speaks<Cast::kMathias>(u"女王となる方のそばに、", u"置いておくべきものではありません。"),
    Speaks<Cast::kMathias>(u"姫様、ご命令を。", u"鴉を斬れと仰せなら、私は従います。"),
    SetTrace(CGTavScr::kSceneChoice, 0),
    ChoicePrompt(FigureInForm<Cast::kMathias, 1, 4, 0>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(u"scr/6610.txt(2668)", kKillIt, kAsYouWish, kBothStay),
    Branch(Lead::Kill, Lead::Leave, Lead::Stay),
    Goto(Lead::Close));

// The block opens with a label, and the block before it ends in Goto(Close), so nothing falls into
// it. Both answers set the trace to 1 and jump to Close, skipping kDeath's SetCondition and
// SetVar.
constexpr auto kParting = Steps(
    Label(Lead::Leave),
    SetTrace(CGTavScr::kSceneChoice, 1),
    Speaks<Cast::kPrincess>(kAsYouWish),
    FigureInForm<Cast::kMathias, 1, 14, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2), Sound(kSnd<"051">),
    Speaks<Cast::kMathias>(u"私の望み、ですか。"),
    Speaks<Cast::kMathias>(u"……ならば、鴉とともに城を去ります。"),
    Speaks<Cast::kMathias>(u"魔の者を連れた騎士が、", u"女王の隣に立つべきではない。"),
    Speaks<Cast::kMathias>(u"ですが、戴冠の日までは", u"陰から姫様をお守りします。"),
    Speaks<Cast::kMathias>(u"お別れです、姫様。", u"あなたに仕えたことは、計算外の幸運でした。"),
    Goto(Lead::Close),
    Label(Lead::Stay),
    SetTrace(CGTavScr::kSceneChoice, 1),
    Speaks<Cast::kPrincess>(kBothStay),
    FigureInForm<Cast::kMathias, 1, 4, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"……非合理的なご命令ですね。"),
    Speaks<Cast::kMathias>(u"魔の者とその片割れを、", u"女王の隣に置こうなどとは。"),
    Speaks<Cast::kMathias>(u"ですが、私はいつも", u"その非合理に救われてきた。"),
    Speaks<Cast::kMathias>(u"……謹んで、お受けします。"),
    Sound(kSnd<"051">),
    Speaks<Cast::kMathias>(u"戴冠を見届けたら、一度旅に出ます。", u"命を分かつ方法を探しに。", u"……必ず戻ります、姫様。"),
    Goto(Lead::Close));

// A gallery replay jumps from IfReplay to Replayed, past SetCondition, SetVar and EndScene. A real
// play sets condition 34 to 2 and VarExit34 to 1, then falls into Close.
constexpr auto kDeath = Steps(
    Label(Lead::Kill),
    Speaks<Cast::kPrincess>(kKillIt),
    FigureInForm<Cast::kMathias, 1, 4, 1>(Layer::Figure1),
    Speaks<Cast::kMathias>(u"……承知しました。"),
    Speaks<Cast::kMathias>(u"合理的なご判断です。", u"姫様は、良い王になられる。"),
    Music(30, nullptr),
    Speaks<Cast::kMathias>(u"……さようなら。", u"私の、片割れ。"),
    CastFace<Cast::kRaven, 0, 1>(), Line<Cast::kUnseenVoice>(u"……カァ。"), Sound(kSnd<"030">), Overlay(kBac<"hb000203">), ShowPage(),
    ClearLayer(Layer::Figure1), FaceByCode<Cast::kMathias, 1501>(),
    Speaks<Cast::kMathias>(u"……これで、いい……。", u"姫様……どうか……良き、女王に……。"),
    HideTextWindow(), Sound(kSnd<"020">),
    TextWindow(), FigureInForm<Cast::kMaid, 0, 72, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"マティアス様！", u"マティアス様っ……！"),
    FadeOutScene(),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"鴉を連れた騎士は、", u"王女の腕の中で静かに息を引き取った。"),
    ReplayGuard(), IfReplay(Lead::Replayed),
    SetCondition(34, 2), SetVar(VarExit34, 1));

// Join concatenates the blocks in this order. The tail puts Close before the EndScene and Replayed
// after it, which gives the two ways out of the lead-in.
constexpr auto kScr6610EndingLeadIn = Join(kNightfall, kConfession, kParting, kDeath,
    Steps(Label(Lead::Close), EndScene(), Label(Lead::Replayed)));

// This is one straight sequence with no choice and no state change. It shows three backdrops in
// turn and ends at its only EndScene.
constexpr auto kScr6610Ending = Steps(
    SceneOpening(SeenMark::First, SeenScr6610Ending, Music(0, kMus<"02">), Backdrop(kBac<"ha072000">),
        TextWindow(), CastFace<Cast::kMaid, 0, 1>()),
    Speaks<Cast::kMaid>(u"姫様が女王陛下となられて、", u"半年が経ちました。"),
    Speaks<Cast::kMaid>(u"マティアス様は戴冠の儀を見届けると、", u"鴉を連れて旅に出られました。"),
    Speaks<Cast::kMaid>(u"鴉と分け合った命を、", u"ふたつに分かつ方法を探すのだそうです。"),
    Speaks<Cast::kMaid>(u"陛下は何もおっしゃいませんけれど、", u"毎朝、窓を開けてから政務に向かわれますの。"),
    Speaks<Cast::kMaid>(u"鴉がいつ帰ってきてもいいように、", u"ですって。"),
    HideTextWindow(), Transition(0), Backdrop(kBac<"ha172000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"城の者たちは、今でも時々", u"あの方の噂をいたします。"),
    Speaks<Cast::kMaid>(u"鴉を連れた、気味の悪い騎士だと。"),
    Speaks<Cast::kMaid>(u"でも、わたくしは知っております。", u"祭りの日、仕事を抜け出した女官たちを", u"あの方が黙って見逃してあげたことを。"),
    Speaks<Cast::kMaid>(u"冷たいふりをして、", u"本当は誰よりもお優しい方なのだと。"),
    Speaks<Cast::kMaid>(u"……まあ、扉ではなく窓から入ってくるのは、", u"今でも感心いたしませんけれど。"),
    HideTextWindow(), Transition(0), Backdrop(kBac<"ha280000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"今朝、陛下のお部屋の窓辺に、", u"黒い羽根が一枚落ちておりました。"),
    Speaks<Cast::kMaid>(u"旅のお土産にしては、", u"ずいぶんとささやかですこと。", u"……おかえりなさいませ、マティアス様。"),
    EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr6610EndingLeadIn>(u"Scr6610EndingLeadIn"),
    Scene<kScr6610Ending>(u"Scr6610Ending"),
};

} // namespace

// Returns the two-entry table. The lead-in does not Call the ending, so each scene is registered
// and started separately.
std::span<const SceneDef> Knight34EndingScenes()
{
    return kScenes;
}

} // namespace GTav
