// Knight 35's main story, second half: the cat is still missing, the
// princess guesses where it went (the river opens the rescue; tea or
// saying it is dead closes his story), and the rescue from the wild dogs.
// The search raises the affinities both ways; the river guess and the
// rescue raise hers toward him, except in a replay. The river guess marks
// itself at once, in a replay too.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight35Stage.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knight35Stage;

// Growl cue, played twice in the rescue: once when the dogs appear and once before the fight's
// fade-out.
constexpr const char16_t* kGrowl = kSnd<"040">;

// clang-format off
enum class Reward
{
    // The label handed to OutsideReplay. At 90 it stays clear of Guess values 1 to 4, which are
    // used in the same scene as kReward.
    Skipped = 90,
};
// One-way reward, applied only outside a replay. It holds the first of the two AddAffinity calls
// the search scene makes, without the reverse call. Both the river guess and the rescue reuse it.
constexpr auto kReward = OutsideReplay(Reward::Skipped, AddAffinity(1, 35, 1200));

// Theo-and-maid presets for the search scene. Each sets both figures in one step, so the previous
// pose on either layer is replaced.
constexpr auto kTheoSpeaks = Steps(FigureInForm<Cast::kTheo, 2, 42, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure2));
// Theo's form changes from 42 to 2, and the last argument flips on both figures.
constexpr auto kMaidSpeaks = Steps(FigureInForm<Cast::kTheo, 2, 2, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 1>(Layer::Figure2));

// The search scene uses the short SceneOpening form with seen mark, a 0, music, backdrop and a 20.
// Theo's exit clears Figure1 and plays a sound before the maid's closing lines. Its OutsideReplay
// adds affinity both ways under the same Skipped label as kReward, so a replay grants neither
// direction.
constexpr auto kScr67xxMainStory4 = Steps(
    SceneOpening(SeenScr67xxMainStory4, 0, kMus<"03">, kBac<"ha160000">, 20),
    WindowWithFace(), kTheoSpeaks,
    Speaks<Cast::kTheo>(u"姫様……ミーちゃん、", u"あの日からまだ帰ってこないんです。"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(u"まあ……まだ見つかりませんの？"),
    Speaks<Cast::kMaid>(u"お城の中も、", u"ずいぶん探されたのでしょう？"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"はい。厨房も、庭も、屋根の上も……", u"思いつくところは全部。"),
    kMaidSpeaks, FigureInForm<Cast::kMaid, 0, 44, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"テオ様、お顔の色がよくありませんわ。", u"ちゃんと眠っていらっしゃいますの？"),
    FigureInForm<Cast::kTheo, 2, 2, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure2),
    Speaks<Cast::kTheo>(u"……大丈夫です。"),
    Speaks<Cast::kTheo>(u"ご心配をおかけして、", u"すみません。"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"でも、あいつは僕の家族なんです。", u"諦めるわけにはいきません。"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(u"わたくしたちも、見かけたら", u"すぐにお知らせいたしますわ。"),
    FigureInForm<Cast::kTheo, 2, 2, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure2),
    Speaks<Cast::kTheo>(u"ありがとうございます、侍女さん。"),
    Speaks<Cast::kTheo>(u"では、もう一度探してきます。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"058">), Wait(20, 20),
    FigureInForm<Cast::kMaid, 0, 4, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……テオ様、寂しそうでしたわね。"),
    Speaks<Cast::kMaid>(u"今のわたくしたちには、", u"見守ることしかできませんけれど……。"),
    OutsideReplay(Reward::Skipped, AddAffinity(1, 35, 1200), AddAffinity(35, 1, 1200)),
    EndScene());
// clang-format on

constexpr const char16_t* kTeaInstead = u"猫探しより、お茶にしない？";
// Like the bride answers, each option string doubles as the princess's spoken line at the head of
// its branch.
constexpr const char16_t* kTheRiver = u"川のほとりを探してみましょう";
constexpr const char16_t* kDead = u"……もう、生きていないんじゃないかしら";

// clang-format off
enum class Guess
{
    // Branch targets. Tea is 1, River 2, Dead 3 and Close 4. Branch lists them in the same order
    // Choose lists kTeaInstead, kTheRiver and kDead, so option n goes to the label at position n.
    Tea = 1,
    River,
    Dead,
    // Shared exit. The Tea and River branches Goto it, and the Dead branch reaches it by falling
    // through, since it is the next label.
    Close,
};

// Guess scene. The choice is recorded with IntoTrace(CGTavScr::kSceneChoice). Only the River
// branch changes state. SetVar(VarSearched35, 1) runs before any replay check, so the mark is set
// in a replay too, while kReward at the branch's end is skipped there. The River branch also
// changes backdrop mid-branch, using the kTrs<"6"> transition for the walk along the river. Tea
// and Dead grant nothing.
constexpr auto kScr67xxMainStory5 = Steps(
    SceneOpening(SeenScr67xxMainStory5), Music(0, kMus<"10">), Backdrop(kBac<"ha030000">),
    FigureInForm<Cast::kTheo, 2, 3, 0>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureInForm<Cast::kTheo, 2, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様、今日は僕のわがままに", u"付き合ってくださって、ありがとうございます。"),
    Speaks<Cast::kTheo>(u"ミーちゃん探しを", u"手伝っていただけるなんて。"),
    Speaks<Cast::kTheo>(u"あれから、思いつく場所は", u"全部探しました。"),
    Speaks<Cast::kTheo>(u"お城の中も、城下の路地裏も、", u"この公園も……"),
    FigureInForm<Cast::kTheo, 2, 23, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"でも、どこにもいないんです。"),
    Speaks<Cast::kTheo>(u"姫様……あいつ、", u"どこへ行っちゃったんでしょう。"),
    FigureInForm<Cast::kTheo, 2, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様なら、どこを探しますか？"),
    ChoicePrompt(FigureInForm<Cast::kTheo, 2, 3, 0>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(nullptr, kTeaInstead, kTheRiver, kDead).IntoTrace(CGTavScr::kSceneChoice),
    Branch(Guess::Tea, Guess::River, Guess::Dead),
    Goto(Guess::Close),
    Label(Guess::Tea),
    Speaks<Cast::kPrincess>(kTeaInstead),
    FigureInForm<Cast::kTheo, 2, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"えっ……お茶、ですか？"),
    FigureInForm<Cast::kTheo, 2, 23, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……そうですよね。", u"猫探しなんて、退屈ですよね。"),
    Speaks<Cast::kTheo>(u"すみません、無理にお誘いして。"),
    Speaks<Cast::kTheo>(u"僕、一人で探してきます。"),
    Speaks<Cast::kTheo>(u"姫様は、お城でゆっくり", u"していてください。"),
    Goto(Guess::Close),
    Label(Guess::River),
    Speaks<Cast::kPrincess>(kTheRiver),
    SetVar(VarSearched35, 1),
    FigureInForm<Cast::kTheo, 2, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"川……！　そういえば、", u"川のほうはまだ探していませんでした！"),
    FigureInForm<Cast::kTheo, 2, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"あいつだって、水も飲むし、", u"ご飯も食べなきゃいけない。"),
    Speaks<Cast::kTheo>(u"この近くに、", u"小川が流れています。"),
    Speaks<Cast::kTheo>(u"岸に沿って、探してみましょう！"),
    HideTextWindow(), Backdrop(kBac<"ha170000">), FigureInForm<Cast::kTheo, 2, 3, 0>(Layer::Figure1), Wait(20, 20, kTrs<"6">),
    WindowWithFace(), FigureInForm<Cast::kTheo, 2, 23, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……やっぱり、いませんでしたね。"),
    Speaks<Cast::kTheo>(u"すみません、姫様。", u"こんなところまで歩かせてしまって。"),
    FigureInForm<Cast::kTheo, 2, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"でも、僕、嬉しかったです。"),
    Speaks<Cast::kTheo>(u"姫様が、ミーちゃんのことを", u"本気で心配してくれて。"),
    Speaks<Cast::kTheo>(u"一緒に探してくれて、", u"本当にありがとうございました。"),
    FigureInForm<Cast::kTheo, 2, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"ミーちゃんが見つかったら、", u"きっと姫様にお礼を言うと思います。"),
    FigureInForm<Cast::kTheo, 2, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……今日の捜索隊は、", u"これで解散です。"),
    Speaks<Cast::kTheo>(u"暗くなる前に、", u"お城へ戻りましょう。"),
    kReward,
    Goto(Guess::Close),
    Label(Guess::Dead),
    Speaks<Cast::kPrincess>(kDead),
    FigureInForm<Cast::kTheo, 2, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……え？"),
    FigureInForm<Cast::kTheo, 2, 23, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様、そんな……", u"ひどいです。"),
    Speaks<Cast::kTheo>(u"あいつは生きてます。", u"僕には分かるんです。"),
    Speaks<Cast::kTheo>(u"……今日は、僕一人で探します。", u"失礼します。"),
    Label(Guess::Close),
    EndScene());

// Rescue scene. It opens at the park and fades to the site of the disappearance. The music
// switches when the dogs appear, then fades again to the aftermath, where Theo is drawn with first
// form argument 1 instead of 2. No step in this scene reads VarSearched35. kReward at the end
// grants the one-way affinity outside a replay only.
constexpr auto kScr67xxMainStory6 = Steps(
    SceneOpening(SeenScr67xxMainStory6), Music(0, kMus<"10">), Backdrop(kBac<"ha030000">),
    FigureInForm<Cast::kTheo, 2, 3, 0>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureInForm<Cast::kTheo, 2, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様、今日こそ", u"ミーちゃんを見つけましょう！"),
    Speaks<Cast::kTheo>(u"川のほとりには、", u"いませんでしたけど……"),
    Speaks<Cast::kTheo>(u"だから今日は、あいつがいなくなった", u"場所に戻ってみます。"),
    Speaks<Cast::kTheo>(u"ほら、よく言うじゃないですか。"),
    Speaks<Cast::kTheo>(u"『犯人は現場に戻る』って！"),
    Speaks<Cast::kTheo>(u"……ミーちゃんは犯人じゃ", u"ありませんけどね。えへへ。"),
    FadeOutScene(), Music(0, kMus<"10">), Backdrop(kBac<"ha030000">), FigureInForm<Cast::kTheo, 2, 3, 0>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureInForm<Cast::kTheo, 2, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"ここです。", u"あの日、お散歩した場所。"),
    Sound(kSnd<"001">), FigureInForm<Cast::kTheo, 2, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……また騒がしいですね。", u"あの日と同じだ。"),
    Speaks<Cast::kTheo>(u"なんだか、嫌な予感がします。", u"行ってみましょう！"),
    Music(30, kMus<"05">), Backdrop(kBac<"ha120000">), FigureInForm<Cast::kTheo, 2, 3, 0>(Layer::Figure1), Wait(30, 30, kTrs<"6">),
    WindowWithFace(), FigureInForm<Cast::kTheo, 2, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"あっ……ミーちゃん！"),
    FigureInForm<Cast::kTheo, 2, 3, 0>(Layer::Figure1), ClearLayer(Layer::Face), Sound(kGrowl),
    Speaks<Cast::kWildDogs>(u"グルルル……ガウッ！"),
    CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"フーッ！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 2, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"野犬に囲まれてる……！"),
    Speaks<Cast::kTheo>(u"姫様は下がっていてください！"),
    Speaks<Cast::kTheo>(u"ミーちゃんに手を出すな！"),
    Speaks<Cast::kTheo>(u"僕が相手だ！"),
    Sound(kGrowl),
    FadeOutScene(), Music(30, kMus<"12">), Backdrop(kBac<"ha030000">), FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"はあ、はあ……", u"追い払いました！"),
    Speaks<Cast::kTheo>(u"ミーちゃん、大丈夫か！？"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Sound(kCatCall), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャ……。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"よかった……ちょっと汚れてるけど、", u"怪我はないみたいです。"),
    FigureInForm<Cast::kTheo, 1, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……え？　何だって？"),
    Speaks<Cast::kTheo>(u"『ずっと川のそばで寝て待ってた。", u"迎えが遅い』？"),
    FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様！　聞きましたか！？"),
    Speaks<Cast::kTheo>(u"姫様の言ったとおり、", u"こいつは川にいたんですよ！"),
    Speaks<Cast::kTheo>(u"僕たちが探しに行く日が、", u"ちょっと合わなかっただけなんです。"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Sound(kCatCall), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャー。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様、本当に", u"ありがとうございました。"),
    Speaks<Cast::kTheo>(u"姫様がいなかったら、", u"もう会えなかったかもしれません。"),
    FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"ミーちゃんも、", u"『ありがとう』って言ってます。"),
    Speaks<Cast::kTheo>(u"……ちょっと、照れてるみたいですけど。"),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"さあ、お城へ帰りましょう！"),
    kReward, EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr67xxMainStory4>(u"Scr67xxMainStory4"),
    Scene<kScr67xxMainStory5>(u"Scr67xxMainStory5"),
    Scene<kScr67xxMainStory6>(u"Scr67xxMainStory6"),
};

} // namespace

// Returns a span over the three search scenes' static constexpr array, valid for the whole run.
std::span<const SceneDef> Knight35SearchScenes()
{
    return kScenes;
}

} // namespace GTav
