// Knight 35's close: the lead-in on the day of the oath, and his ending
// after the coronation, where he finishes his old tale of the lord turned
// into an animal: the reborn bride is the maid (and the cat must be kissed)
// or the princess herself (and the kiss in the dark turns into his
// proposal). Both close with the coronation epilogue. They change nothing.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight35Stage.h"
#include "script/registry/SceneCatalog.h"

namespace GTav
{

namespace
{

using namespace Knight35Stage;

// Scene function for the coronation epilogue. It plays the named root scene and always returns 1.
// It is reached only through kCoronation, which the close of kScr67xxEndingBody calls.
int CoronationEpilogue(SceneScript& s)
{
    PlayRoot(s, u"Scr00xxCoronationEpilogue");
    return 1;
}
// kCoronation wraps the function as a SceneDef so it can be used in a constexpr Call. It is not
// listed in kScenes, so this file exposes it only through the ending body's close.
constexpr SceneDef kCoronation = SceneFunction(u"Knight35CoronationEpilogue", &CoronationEpilogue);

// The kiss sound, shared by both brides' branches so each kiss lands on the same cue.
constexpr const char16_t* kKiss = kSnd<"037">;

// clang-format off
constexpr auto kScr67xxEndingLeadInBody = Steps(
    SceneOpening(SeenMark::First, SeenScr67xxEndingLeadInBody, ClearScreen(), Transition(0), Music(0, kMus<"06">), Backdrop(kBac<"ha160000">),
        FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Wait(20, 20)),
    WindowWithFace(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様、とうとうこの日が来ましたね。"),
    Speaks<Cast::kTheo>(u"あれだけがんばってこられたんです。", u"姫様なら、きっと大丈夫です！"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Sound(kCatCall), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャーオ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"ミーちゃんも『楽勝だ』って", u"言ってます！"),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……あ、これは本当に、", u"そう聞こえたんですよ？"),
    EndScene());
// clang-format on

constexpr const char16_t* kTheMaid = u"花嫁は……あなたのことね？";
// Both answers are used twice: once as the option text in Choose and again as the princess's
// spoken line at the head of the matching branch. Changing one string therefore changes both the
// choice and the line she says.
constexpr const char16_t* kMyself = u"……花嫁は、わたしなのね？";

// clang-format off
enum class Bride
{
    // Branch targets for the bride choice. Maid is 1, Princess 2 and Close 3. Branch(Bride::Maid,
    // Bride::Princess) lists them in the same order Choose lists kTheMaid and kMyself. The first
    // option therefore leads to Maid and the second to Princess, and reordering either list
    // without the other swaps the endings.
    Maid = 1,
    // Label that opens kThePrincesssKiss.
    Princess,
    // Join point where both branches meet before the epilogue. It must stay distinct from the two
    // branch labels.
    Close,
};

// Pose presets for Theo on Figure1 and the maid on Figure2. Each preset sets both layers in one
// step, so whatever pose either figure held before is replaced. One preset placed before a line is
// enough to stage that exchange.
constexpr auto kTheoSpeaks = Steps(FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure2));
// Same as kTheoSpeaks except Theo's second form argument (12 instead of 3).
constexpr auto kTheoBeams = Steps(FigureInForm<Cast::kTheo, 1, 12, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure2));
// Mirror of kTheoSpeaks: the last argument flips on both figures, 0 for Theo and 1 for the maid.
constexpr auto kMaidSpeaks = Steps(FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 1>(Layer::Figure2));
// Same as kMaidSpeaks except the maid's form argument, 74 instead of 4.
constexpr auto kMaidStartled = Steps(FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 74, 1>(Layer::Figure2));
// Same as kMaidSpeaks except the maid's form argument, 14 instead of 4.
constexpr auto kMaidTeases = Steps(FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 14, 1>(Layer::Figure2));
// Both figures take their 0 forms and kCatCall plays. Callers follow it with CastFace for the cat
// and a kKitty line, then restore the princess's face.
constexpr auto kCatSpeaks = Steps(FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure2), Sound(kCatCall));

// Shared opening of the ending body. SceneOpening gets SeenMark::First and SeenScr67xxEndingBody,
// and the scene then runs Theo's confession up to the bride choice. The Goto after Branch sends
// any flow that continues past the Branch straight to Bride::Close, skipping both kisses.
constexpr auto kConfession = Steps(
    SceneOpening(SeenMark::First, SeenScr67xxEndingBody, Music(0, kMus<"06">), ClearScreen(), Transition(0), Backdrop(kBac<"ha000000">),
        FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Wait(20, 20)),
    WindowWithFace(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様、ご即位おめでとうございます！", u"……いえ、もう陛下とお呼びしなくちゃ。"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Sound(kCatCall), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャー。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"ミーちゃんもお祝いを言っています。"),
    Speaks<Cast::kTheo>(u"それで、陛下。", u"今日はお伝えしたいことがあるんです。"),
    Speaks<Cast::kTheo>(u"ずっと、黙っていたことです。"),
    Speaks<Cast::kTheo>(u"聞いていただけますか？"),
    kMaidTeases,
    Speaks<Cast::kMaid>(u"まあ、テオ様。陛下と内緒のお話ですの？", u"わたくしも混ぜていただきますわ。"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"あ、侍女さん。ちょうどよかった。", u"侍女さんにも聞いてほしかったんです。"),
    Speaks<Cast::kTheo>(u"前にお話しした昔話を、", u"覚えていますか？"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(u"闇の者に獣へ変えられた、", u"若い領主様のお話ですわね。"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"はい。呪いを解けるのは、", u"三度生まれ変わった花嫁の口づけだけ。"),
    Speaks<Cast::kTheo>(u"そしてあれは、", u"百五十年前のお話でした。"),
    FigureInForm<Cast::kTheo, 1, 2, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……実は今日が、ちょうど", u"その百五十年目なんです。"),
    kMaidStartled,
    Speaks<Cast::kMaid>(u"まあ……！"),
    Speaks<Cast::kMaid>(u"では、その花嫁の生まれ変わりが、", u"どこかにいらっしゃいますの？"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"はい。その方は……"),
    Speaks<Cast::kTheo>(u"今、この部屋の中にいらっしゃいます。"),
    kMaidStartled,
    Speaks<Cast::kMaid>(u"こ、この部屋って……！"),
    kTheoBeams,
    Speaks<Cast::kTheo>(u"誰のことか、分かりますか？"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(u"この部屋には、陛下とわたくししか……"),
    Speaks<Cast::kMaid>(u"テ、テオ様！", u"はっきりおっしゃってくださいまし！"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"陛下には、お分かりですよね？"),
    kMaidStartled,
    Speaks<Cast::kMaid>(u"へ、陛下……！？"),
    ChoicePrompt(FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(nullptr, kTheMaid, kMyself),
    Branch(Bride::Maid, Bride::Princess),
    Goto(Bride::Close));

// Maid branch. It opens at Label(Bride::Maid) and ends with Goto(Bride::Close). Because
// kThePrincesssKiss follows it inside Join, dropping that Goto would run the princess's branch
// right after this one.
constexpr auto kTheMaidsKiss = Steps(
    Label(Bride::Maid),
    Speaks<Cast::kPrincess>(kTheMaid),
    kMaidStartled,
    Speaks<Cast::kMaid>(u"わ、わたくしが！？"),
    kTheoBeams,
    Speaks<Cast::kTheo>(u"さすが陛下！", u"そのとおりです！"),
    kMaidStartled,
    Speaks<Cast::kMaid>(u"ちょ、ちょっとお待ちくださいませ！"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"侍女さんこそ、三度生まれ変わった", u"花嫁なんです！"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(u"そんな……わたくし、", u"何も覚えておりませんわ。"),
    Speaks<Cast::kMaid>(u"それに、肝心の領主様は", u"どちらにいらっしゃいますの？"),
    Speaks<Cast::kMaid>(u"まさか、テオ様が……？"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"いえ、僕じゃありません。"),
    Speaks<Cast::kTheo>(u"領主様なら、ここにいます。"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(u"……え？"),
    kCatSpeaks, CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャーン。"),
    CastFace<Cast::kPrincess, 0, 1>(), kMaidStartled,
    Speaks<Cast::kMaid>(u"ミーちゃん……！？"),
    kTheoBeams,
    Speaks<Cast::kTheo>(u"そうです！　ミーちゃんこそ、", u"呪いをかけられた領主様なんです！"),
    Speaks<Cast::kTheo>(u"さあ侍女さん、", u"ミーちゃんに口づけを！"),
    kMaidStartled,
    Speaks<Cast::kMaid>(u"い、いやですわ！", u"どうしてわたくしが猫と！"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"百五十年も待ったんですよ！", u"さあ、思いきって！"),
    kCatSpeaks, CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ンニャ〜♪"),
    CastFace<Cast::kPrincess, 0, 1>(), kMaidStartled,
    Speaks<Cast::kMaid>(u"ミーちゃんまで乗り気ですの！？"),
    FadeOutScene(), ClearScreen(), Backdrop(kBac<"hb000100">), TextWindow(),
    Speaks<Cast::kMaid>(u"きゃああああっ！", u"ひ、髭がくすぐったいですわーっ！"),
    Sound(kKiss),
    Goto(Bride::Close));

// Princess branch. It has no trailing Goto because Join places Label(Bride::Close) directly after
// it, so it falls into the close. Inserting another block between them in Join would need a Goto
// here. Midway it clears Figure1 and Figure2 and mutes the music for the kiss. Later it clears the
// face layer for the unseen voice and then restores both figures.
constexpr auto kThePrincesssKiss = Steps(
    Label(Bride::Princess),
    Speaks<Cast::kPrincess>(kMyself),
    kMaidStartled,
    Speaks<Cast::kMaid>(u"へ、陛下が！？"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"はい。陛下こそ、", u"三度生まれ変わった花嫁です。"),
    Speaks<Cast::kTheo>(u"初めてお会いしたとき、", u"すぐに分かりました。"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(u"では、領主様は", u"どこにいらっしゃいますの？"),
    Speaks<Cast::kMaid>(u"まさか……。"),
    Speaks<Cast::kMaid>(u"テオ様ご自身が領主様だなんて、", u"おっしゃいませんわよね？"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"いいえ、領主様は僕じゃありません。"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(u"では、どなたが？"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"この子です。"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(u"この子って……。"),
    kCatSpeaks, CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャー。"),
    CastFace<Cast::kPrincess, 0, 1>(), kMaidStartled,
    Speaks<Cast::kMaid>(u"ミーちゃんが、呪われた領主様！？"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"はい。ですから陛下に、", u"ミーちゃんへ口づけをしていただきたいんです。"),
    kMaidStartled,
    Speaks<Cast::kMaid>(u"陛下に猫と口づけを", u"させるおつもりですの！？"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"お願いします、陛下。"),
    Speaks<Cast::kTheo>(u"百五十年、待ち続けたんです。"),
    FigureInForm<Cast::kTheo, 1, 22, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"目を閉じていてください。", u"ミーちゃんを、そっと近づけますから。"),
    kMaidTeases,
    Speaks<Cast::kMaid>(u"……もう、仕方ありませんわね。"),
    Speaks<Cast::kMaid>(u"陛下、これも人助け……", u"いえ、猫助けですわ。"),
    Speaks<Cast::kMaid>(u"わたくし、見ないふりを", u"しておりますから。"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"陛下……いきますね。"),
    Music(0, nullptr), Backdrop(kBac<"hb000100">), ClearLayers(Layers(Layer::Figure1, Layer::Figure2)), Wait(20, 20),
    Sound(kKiss), Pause(20),
    TextWindow(),
    Speaks<Cast::kMaid>(u"……まあ。", u"まあまあ、まあ！"),
    FadeOutSceneAlt(), Music(0, nullptr), Backdrop(kBac<"ia370000">), WaitPage(30),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kUnseenVoice>(u"ありがとう……心やさしき花嫁よ。"),
    Speaks<Cast::kUnseenVoice>(u"百五十年の呪いが、いま解けた……。"),
    Sound(kCatCall), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャー。"),
    HideTextWindow(), Music(20, kMus<"12">), Backdrop(kBac<"ha000000">),
    FigureInForm<Cast::kTheo, 2, 2, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure2), Wait(20, 20),
    WindowWithFace(), FigureInForm<Cast::kMaid, 0, 4, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"陛下、目をお開けくださいませ。", u"ミーちゃんなら、ずっとわたくしが", u"抱いておりましたわ。"),
    FigureInForm<Cast::kTheo, 2, 2, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure2),
    Speaks<Cast::kTheo>(u"……はい。", u"今の口づけは、僕です。"),
    FigureInForm<Cast::kTheo, 2, 2, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 74, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"テ、テオ様！", u"なんてことをなさいますの！"),
    FigureInForm<Cast::kTheo, 2, 2, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure2),
    Speaks<Cast::kTheo>(u"ごめんなさい、陛下。", u"でも、聞いてください。"),
    Speaks<Cast::kTheo>(u"今の口づけで、", u"新しい封印がかかりました。"),
    Speaks<Cast::kTheo>(u"この呪いは、陛下と僕が五十年", u"一緒に過ごさないと解けないんです。"),
    Speaks<Cast::kTheo>(u"だから……陛下。"),
    Speaks<Cast::kTheo>(u"僕と、一緒になってください。"),
    FigureInForm<Cast::kTheo, 2, 2, 0>(Layer::Figure1), Sound(kCatCall), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャー♪"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kMaid, 0, 24, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……ずいぶんと手の込んだ", u"求婚ですこと。"),
    Speaks<Cast::kMaid>(u"さあ陛下、黙っていないで。", u"お返事を！"));

// The close every answer comes to: the coronation epilogue in the scene.
constexpr auto kScr67xxEndingBody = Join(kConfession, kTheMaidsKiss, kThePrincesssKiss,
    Steps(Label(Bride::Close), FadeOutSceneAlt(), Check(), Call(kCoronation), Check(), EndScene()));
// clang-format on

constexpr SceneDef kLeadInBody = Scene<kScr67xxEndingLeadInBody>(u"Scr67xxEndingLeadInBody");
// Registers the joined confession, branches and close under its scene name. The close fades out,
// runs Check, calls kCoronation, runs Check again and then ends the scene, so both answers finish
// on the same epilogue.
constexpr SceneDef kEndingBody = Scene<kScr67xxEndingBody>(u"Scr67xxEndingBody");

// The gallery's items: the bodies alone.
constexpr auto kScr67xxEndingLeadIn = Steps(Call(kLeadInBody));
// Gallery entries hold no steps of their own; each only calls its body. The body's steps are
// therefore defined once and shared between the gallery entry and the body scene.
constexpr auto kScr67xxEnding = Steps(Call(kEndingBody));

// Four registrations: each body and its gallery wrapper. kCoronation is not among them.
constexpr SceneDef kScenes[] = {
    kLeadInBody,
    Scene<kScr67xxEndingLeadIn>(u"Scr67xxEndingLeadIn"),
    kEndingBody,
    Scene<kScr67xxEnding>(u"Scr67xxEnding"),
};

} // namespace

// Returns a span over the file's constexpr array. The array has static storage, so the span stays
// valid for the whole run.
std::span<const SceneDef> Knight35EndingScenes()
{
    return kScenes;
}

} // namespace GTav
