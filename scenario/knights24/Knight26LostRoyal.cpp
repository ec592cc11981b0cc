// Knight 26, Noel: the last four chapters of his story. The plotters'
// letter he kept reaches the court; questioned by the regent he begs the
// princess to believe him, and her answer keeps him or sends him away for
// good (the answer is left for the caller in the scene choice word). Then
// the former retainers gather armed men against the association; the maid
// sends him to warn its bishop, who tells him to put them down himself;
// he does, the bishop saves their lives, and the association means to give
// his kingdom back to him.
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Kit;

// The old retainer or his son speaks with his face beside the text while
// Noel listens; Noel speaks with no face beside the text.
constexpr std::array<Step, 2> RetainerSpeaks()
{
    // Returns two steps for the caller to splice into a Steps list, and it must come before the
    // retainer's Speaks lines. Noel's figure on layer 1 is reset to code 1030, so any pose that
    // the last NoelSpeaks put on layer 1 is replaced while the retainer talks. In the first scene,
    // RetainerSpeaks is followed by one or two Speaks<Cast::kOldRetainer> lines, which keep the
    // face it set until the next NoelSpeaks.
    return { FigureByCode<Cast::kNoel, 1030>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>() };
}

// Always paired with RetainerSpeaks or SonSpeaks: each change of speaker in a Noel-and-retainer
// exchange calls one helper or the other. The face-layer state then matches whoever talks next.
// `pose` is a path, not a code, so callers wrap the code in PathByCode<Cast::kNoel, N>() and can
// change Noel's pose on every line, e.g. 1231 for one line and 1031 for the next.
constexpr std::array<Step, 2> NoelSpeaks(const char16_t* pose)
{
    // The ClearLayer removes the retainer's or the son's face that the other helper put up.
    // Without it, that face would stay beside Noel's own line.
    return { Sprite(Layer::Figure1, pose), ClearLayer(Layer::Face) };
}

// Mirrors RetainerSpeaks but puts up the son's face. It is used only at the fort in Lost Royal 3,
// where Noel's figure stands on layer 1. During and after the fight, where layer 1 is cleared or
// holds the overlay, the script calls CastFace<Cast::kRetainerSon, 0, 1>() on its own instead, so
// Noel's figure is not brought back.
constexpr std::array<Step, 2> SonSpeaks()
{
    // As in RetainerSpeaks, Noel's figure goes back to code 1030 whatever pose NoelSpeaks last
    // set, so each son line shows the same Noel figure.
    return { FigureByCode<Cast::kNoel, 1030>(Layer::Figure1), CastFace<Cast::kRetainerSon, 0, 1>() };
}
// clang-format off

// ---------------------------------------------------------------- bond with this land

constexpr auto kScr4552BelieveHim = Steps(
    Face(kPrincessFace),
    Speaks<Cast::kPrincess>(u"信じるわ"),
    FigureByCode<Cast::kNoel, 1041>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 22, 1>(), u"……姫様。"),
    FigureByCode<Cast::kNoel, 1441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 22, 2>(), u"……ありがとうございます。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4552, 22, 1>(), u"……姫様がそう仰せなら、", u"私も貴殿を信じよう。"),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4552, 22, 1>(), u"わたくしも信じますわ、ノエル様。"),
    Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4552, 22, 2>(), u"手紙を勝手にお見せしてしまって、", u"ごめんなさいませね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 1041>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 22, 3>(), u"……謝らないでください。"),
    FigureByCode<Cast::kNoel, 1441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 22, 4>(), u"疑われて当然のことを、", u"していたんですから。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 22, 3>(), u"まあ、しおらしいこと。", u"いつもそうなら、よろしいのに。"));

// This is the only answer of the three whose branch in kScr4500BondWithThisLand runs no
// kGratitude. The MutualAffinity step wrapped in OutsideReplay at the end of kGratitude is
// therefore never reached on this path. Its own SetCondition and SetVar steps are not wrapped in
// OutsideReplay, so they run in every play. Both figure layers are cleared and the backdrop turns
// plain before the narration, so no figure from the questioning stays on screen behind it.
constexpr auto kScr4552DistrustHim = Steps(
    Face(kPrincessFace),
    Speaks<Cast::kPrincess>(u"信じられない"),
    FigureByCode<Cast::kNoel, 1441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 23, 1>(), u"……そう、ですか。"),
    FigureByCode<Cast::kNoel, 1041>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 23, 2>(), u"……わかりました。", u"お世話になりました、姫様。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Backdrop(kPlainBackdrop), Transition(20),
    Face(kNarrationFace),
    Speaks<Cast::kNarration>(u"その日のうちに、ノエルは城を去った。", u"彼の行方を知る者は、誰もいなかった。"),
    // He leaves for good, in a replay as well.
    SetCondition(26, 2), SetVar(VarExit26, 1));

// Runs only for the third answer. Like kBelieveHim, it is followed by kGratitude and ends with the
// maid on layer Figure1 and Noel on Figure2. The kGratitude that follows starts by clearing
// Figure1, which is what removes her.
constexpr auto kScr4552NeverDoubted = Steps(
    Face(kPrincessFace),
    Speaks<Cast::kPrincess>(u"最初から疑ってなんかいないわ"),
    FigureByCode<Cast::kNoel, 1041>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 24, 1>(), u"……え？"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 24, 1>(), u"ふふ、姫様ははじめから", u"ノエル様を信じておられましたのよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 24, 2>(), u"手紙のことも、ノエル様のお口から", u"聞きたいとおっしゃって。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 1141>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 24, 2>(), u"……かなわないな、姫様には。"),
    FigureByCode<Cast::kNoel, 1441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 24, 3>(), u"……ありがとうございます。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 24, 3>(), u"よかったですわね、ノエル様。"),
    Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4552, 24, 4>(), u"さあ、もうそんな怖いお顔は", u"おやめくださいませ。"));

// A single enumerator with value 1. Its only use is as the first argument of the OutsideReplay
// step at the end of kGratitude. Lost Royal 2 declares its own scoped enum, Lost2, with the same
// value for the same kind of step.
enum class Grateful { Rewarded = 1 };

// Shared tail of the Believe and NeverDoubted answers, run by Call right after either of them. It
// opens with ClearLayer(Layer::Figure1) because both of those scenes end with the maid drawn on
// Figure1, while this scene shows Noel alone on Figure2 for his first four lines. The
// MutualAffinity step inside OutsideReplay is the same call that ends Lost Royal 2, with the same
// 26, VarStoryActive26 and 1000 arguments.
constexpr auto kScr4552Gratitude = Steps(
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kNoel, 1131>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 25, 1>(), u"姫様が信じてくださるなら、", u"それだけで十分です。"),
    FigureByCode<Cast::kNoel, 1431>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 25, 2>(), u"ほかの誰に疑われても、構いません。"),
    FigureByCode<Cast::kNoel, 1031>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 25, 3>(), u"この剣にかけて、", u"あなたをお守りします。"),
    FigureByCode<Cast::kNoel, 1131>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 25, 4>(), u"……柄にもないことを言いました。", u"忘れてください。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4552, 25, 1>(), u"ノエル殿。旧臣たちの動きを、", u"貴殿の知るかぎり教えてもらえるか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 1041>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 25, 5>(), u"……はい。", u"僕にできることなら、何でも。"),
    Face(kNarrationFace), FigureByCode<Cast::kNoel, 1040>(Layer::Figure2),
    Speaks<Cast::kNarration>(u"旧臣たちの企みは、", u"こうして宮廷の知るところとなった。"),
    Face(kPrincessFace), Speaks<Cast::kRegent, 2>(Layer::Figure1, Voice<Cast::kRegent, 4552, 25, 2>(), u"まずは備えを固めねばならぬな。"),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4552, 25, 1>(), u"ノエル様、これからも", u"姫様をよろしくお願いいたしますわ。"),
    OutsideReplay(Grateful::Rewarded, MutualAffinity(26, VarStoryActive26, 1000)));

// Built from the constexpr step table given as a template argument, and named with the same string
// as the table minus its leading k. These four constants are declared apart from kScenes because
// each is needed twice: as a Call target inside kScr4500BondWithThisLand and as an entry of
// kScenes. They must be defined before that scene, which refers to them.
constexpr SceneDef kBelieveHim = Scene<kScr4552BelieveHim>(u"Scr4552BelieveHim");
// Target of the Distrust branch only.
constexpr SceneDef kDistrustHim = Scene<kScr4552DistrustHim>(u"Scr4552DistrustHim");
// Target of the NeverDoubted branch, which goes on into kGratitude.
constexpr SceneDef kNeverDoubted = Scene<kScr4552NeverDoubted>(u"Scr4552NeverDoubted");
// Called from two branches, Believe and NeverDoubted, but listed once in kScenes.
constexpr SceneDef kGratitude = Scene<kScr4552Gratitude>(u"Scr4552Gratitude");

// The first three values are the jump labels handed to Branch in the same order as the three
// Choose answers, so picking the second answer, 信じられない, lands on Label(Bond::Distrust). End is a
// fourth, distinct label at which all paths meet. If it shared a value with a branch label, the
// Goto steps would jump back into an answer.
enum class Bond { Believe = 1, Distrust, NeverDoubted, End };

// Runs in two parts split by ClearScreen and the plain backdrop: first Noel and his retainer talk
// with no face for Noel, then the regent questions him with WindowWithFace. The answer to Choose
// is also written to CGTavScr::kSceneChoice through IntoTrace before Branch uses it. Each answer
// block ends with Goto(Bond::End) so it does not fall into the next label; the last block needs
// none because Label(Bond::End) follows it directly. The Goto right after Branch runs only when
// Branch does not jump, and then skips every answer.
constexpr auto kScr4500BondWithThisLand = Steps(
    SceneOpening(86), Music(30, kMus<"06">), Backdrop(kBac<"ha310000">), FigureByCode<Cast::kNoel, 1131>(Layer::Figure1), Wait(30, 30),
    // In the uniform, with his retainer.
    TextWindow(), ClearLayer(Layer::Face),
    NoelSpeaks(PathByCode<Cast::kNoel, 1131>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 1>(), u"……どうだ、この格好は。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"よくお似合いでございます、若様。"),
    Speaks<Cast::kOldRetainer>(u"まるで、お国にいらした頃のようで。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1231>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 2>(), u"やめてくれ。", u"侍女に無理やり着せられただけだ。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"ですが、お顔は", u"まんざらでもなさそうですな。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1231>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 3>(), u"……うるさい。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"ところで若様、", u"旧臣たちへのお返事ですが……。"),
    Speaks<Cast::kOldRetainer>(u"あれから、催促の使いが", u"何度も参っております。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 4>(), u"何度でも伝えろ。", u"僕は手を貸さない、と。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"……かしこまりました。"),
    Speaks<Cast::kOldRetainer>(u"しかし、彼らが諦めるとは思えませぬ。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 5>(), u"それでもだ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 6>(), u"この国で騒ぎが起これば、", u"姫様のお立場が危うくなる。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"若様は、すっかり", u"姫様の騎士でございますな。"),
    Speaks<Cast::kOldRetainer>(u"お父上がご覧になったら、", u"何とおっしゃることか。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1431>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 7>(), u"……父上なら、きっと同じことをした。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"はい……きっと。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 8>(), u"それより、例の手紙だ。", u"あれを人目に触れさせるわけにはいかない。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 9>(), u"旧臣たちが何を企んでいたか、", u"あれ一通でわかってしまう。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"若様が、お手元に", u"置いておられるのでは？"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 10>(), u"ああ。前の服の内側に、", u"縫い込んで……。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1431>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 11>(), u"……待て。前の服は、どこへやった。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"侍女殿が、繕うとおっしゃって", u"持って行かれましたが……。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1431>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 12>(), u"……しまった。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 13>(), u"あの侍女のことだ。", u"隅々まで調べるに決まってる。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 14>(), u"あれを見られたら、", u"僕が企みに加わっていると思われる。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 15>(), u"……いや、もう遅いかもしれない。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"若様、すぐに取り戻しに参りましょう。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1231>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 16>(), u"取り戻してどうする。", u"隠せば、それこそ疑われるだけだ。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"では、いかがなさるおつもりで。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 17>(), u"……正直に話すしかない。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 18>(), u"僕は企みを断った。", u"それが本当のことだ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 19>(), u"信じてもらえるかどうかは、", u"わからないけどな。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1131>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 20>(), u"……姫様なら、あるいは。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"若様……。"),
    Speaks<Cast::kOldRetainer>(u"わたくしも、ご一緒いたします。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 21>(), u"いや、来なくていい。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 22>(), u"これは、僕が自分で", u"けりをつけることだ。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"……承知いたしました。"),
    Speaks<Cast::kOldRetainer>(u"どうか、お気をつけて。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 23>(), u"ああ。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1431>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 24>(), u"……もし戻らなかったら、国のことは忘れて", u"静かに暮らしてくれ。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"縁起でもないことを。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1131>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 25>(), u"……冗談だよ。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"若様……。", u"ご武運を。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Sound(kSnd<"012">), Pause(20),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 1441>(Layer::Figure2), Wait(20, 20),
    // The questioning.
    WindowWithFace(), Speaks<Cast::kRegent, 2>(Layer::Figure1, Voice<Cast::kRegent, 4552, 21, 1>(), u"ノエル殿。", u"この手紙に見覚えはおありか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 1041>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 26>(), u"……はい。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4552, 21, 2>(), u"侍女殿が、貴殿の古い服から見つけたものだ。", u"この国に騒ぎを起こせと書いてある。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 1041>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 27>(), u"……知っています。", u"僕のところに届いた手紙ですから。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kNoel, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 21, 1>(), u"ノエル様……。", u"わたくし、繕い物をしていて、つい……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 21, 2>(), u"黙っているわけにもいかず、", u"摂政様にお見せしたのです。"),
    FigureByCode<Cast::kNoel, 1041>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 28>(), u"……いいんです。", u"あなたのせいじゃありません。"),
    FigureByCode<Cast::kNoel, 1241>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 29>(), u"隠していた僕が悪いんです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4552, 21, 3>(), u"では、申し開きを聞こう。", u"貴殿は、この企みに加わっておるのか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 1041>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 30>(), u"いいえ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 31>(), u"僕は、はっきり断りました。", u"この国には手を出すな、と。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 32>(), u"その手紙を手元に置いたのは、", u"あいつらの企みの証として残すためです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4552, 21, 4>(), u"口では何とでも言える。", u"それを証し立てられるのか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 1441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 33>(), u"……証なんて、ありません。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 34>(), u"あるのは、僕の言葉だけです。"),
    FigureByCode<Cast::kNoel, 1041>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 35>(), u"……姫様。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 36>(), u"僕は国を失いました。", u"でも、騎士の誇りまで失ったつもりはない。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 37>(), u"この国を裏切るような真似は、", u"決してしません。"),
    FigureByCode<Cast::kNoel, 1441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 21, 38>(), u"どうか……僕を信じてください。"),
    FigureByCode<Cast::kNoel, 1040>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(3176)", u"信じるわ", u"信じられない", u"最初から疑ってなんかいないわ")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Bond::Believe, Bond::Distrust, Bond::NeverDoubted),
    Goto(Bond::End),
    Label(Bond::Believe),
    Call(kBelieveHim), Call(kGratitude),
    Goto(Bond::End),
    Label(Bond::Distrust),
    Call(kDistrustHim),
    Goto(Bond::End),
    Label(Bond::NeverDoubted),
    Call(kNeverDoubted), Call(kGratitude),
    Label(Bond::End),
    EndScene());

// ---------------------------------------------------------------- lost royal 1

enum class Lost1 { Funny = 1, Quiet, Means, Plot };

// clang-format on
// The regent on layer 1 and the maid on layer 2: the speaker's pose and the
// other's.
constexpr std::array<Step, 2> RegentTalks(const char16_t* regent)
{
    // Every line in Lost Royal 1 after the opening sets both layers through this helper or
    // MaidTalks. Whichever of the two is not talking is reset to a fixed code (maid 20 here,
    // regent 40 in MaidTalks), so a pose given for one line never carries over to the listener.
    // The regent's pose comes in as a path: the scene passes PathByCode<Cast::kRegent, 41>() or
    // <…, 641>().
    return { Sprite(Layer::Figure1, regent), FigureByCode<Cast::kMaid, 20>(Layer::Figure2) };
}

// Counterpart of RegentTalks with the roles swapped. The regent is held at code 40, the same code
// the scene opening draws him with, and the maid's path varies per line.
constexpr std::array<Step, 2> MaidTalks(const char16_t* maid)
{
    // Both layers are written each call, so switching speaker needs only one helper call and no
    // separate ClearLayer. The choice branches after ChoicePrompt do not use this helper; they put
    // the maid up directly with Speaks<Cast::kMaid, 42>(Layer::Figure2, …) and leave the regent as
    // MaidTalks last drew him.
    return { FigureByCode<Cast::kRegent, 40>(Layer::Figure1), Sprite(Layer::Figure2, maid) };
}
// clang-format off

constexpr auto kScr4500LostRoyal1 = Steps(
    SceneOpening(87), Music(30, kMus<"06">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Wait(30, 30),
    WindowWithFace(),
    RegentTalks(PathByCode<Cast::kRegent, 41>()),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 1>(), u"……旧臣どもの動きが、どうにも読めぬ。"),
    MaidTalks(PathByCode<Cast::kMaid, 21>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 1>(), u"摂政様、さっきから同じところを", u"行ったり来たりなさってますわ。"),
    RegentTalks(PathByCode<Cast::kRegent, 41>()),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 2>(), u"考えごとをしておるのだ。", u"邪魔をせんでくれ。"),
    MaidTalks(PathByCode<Cast::kMaid, 121>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 2>(), u"床がすり減ってしまいますわよ。", u"それとも、お悩みのあまり", u"座り方をお忘れになったのかしら。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(3557)", u"あなたって面白いわね", u"少し静かにしていて", u"摂政、どういうことなの？"),
    Branch(Lost1::Funny, Lost1::Quiet, Lost1::Means),
    Goto(Lost1::Plot),
    Label(Lost1::Funny),
    Speaks<Cast::kPrincess>(u"あなたって面白いわね"),
    Speaks<Cast::kMaid, 42>(Layer::Figure2, Voice<Cast::kMaid, 4510, 21, 3>(), u"あら、褒められてしまいましたわ。", u"……でも、摂政様はお怒りのようですわね。"),
    Goto(Lost1::Plot),
    Label(Lost1::Quiet),
    Speaks<Cast::kPrincess>(u"少し静かにしていて"),
    Speaks<Cast::kMaid, 42>(Layer::Figure2, Voice<Cast::kMaid, 4510, 21, 4>(), u"も、申し訳ございません……。"),
    Goto(Lost1::Plot),
    Label(Lost1::Means),
    Speaks<Cast::kPrincess>(u"摂政、どういうことなの？"),
    Speaks<Cast::kMaid, 42>(Layer::Figure2, Voice<Cast::kMaid, 4510, 21, 5>(), u"そうですわ。摂政様、", u"姫様にもお話しくださいませ。"),
    Label(Lost1::Plot),
    RegentTalks(PathByCode<Cast::kRegent, 41>()),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 3>(), u"ノエル殿の旧臣どもが、", u"武器を集めておるとの知らせがあった。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 4>(), u"それも一人や二人ではない。", u"騎士崩れが何十人と集まっておるらしい。"),
    MaidTalks(PathByCode<Cast::kMaid, 221>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 6>(), u"まあ……！", u"まさか、この国で騒ぎを？"),
    RegentTalks(PathByCode<Cast::kRegent, 41>()),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 5>(), u"ノエル殿は、この国に手を出すなと", u"命じたと申していた。"),
    MaidTalks(PathByCode<Cast::kMaid, 21>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 7>(), u"でしたら、ひとまずは安心ですわね。"),
    MaidTalks(PathByCode<Cast::kMaid, 421>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 8>(), u"……あら？　では、その方々は", u"何のために集まっているのです？"),
    RegentTalks(PathByCode<Cast::kRegent, 41>()),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 6>(), u"そこだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 7>(), u"この国でないとすれば、", u"狙いは別にある。"),
    RegentTalks(PathByCode<Cast::kRegent, 641>()),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 8>(), u"……協会だ。故国を滅ぼした協会に、", u"恨みを晴らすつもりやもしれぬ。"),
    MaidTalks(PathByCode<Cast::kMaid, 221>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 9>(), u"協会の方々を、襲うと……？"),
    MaidTalks(PathByCode<Cast::kMaid, 421>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 10>(), u"そんなことになったら、", u"大変なことになりますわ。"),
    RegentTalks(PathByCode<Cast::kRegent, 41>()),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 9>(), u"うむ。協会の者が", u"この国の中で襲われれば、"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 10>(), u"協会はこの国の責を問うであろう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 11>(), u"姫様の試練にも、", u"障りが出るやもしれぬ。"),
    MaidTalks(PathByCode<Cast::kMaid, 21>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 11>(), u"では、司教様に", u"お知らせしなくては！"),
    RegentTalks(PathByCode<Cast::kRegent, 41>()),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 12>(), u"そうだ。だが、表立って", u"使者を送るわけにもいかぬ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 13>(), u"旧臣どもに気取られれば、", u"かえって事を急がせかねん。"),
    RegentTalks(PathByCode<Cast::kRegent, 641>()),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 14>(), u"誰か、内々に司教殿のもとへ", u"走れる者がおればよいのだが……。"),
    MaidTalks(PathByCode<Cast::kMaid, 121>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 12>(), u"それでしたら、ノエル様に", u"お願いしてはいかがでしょう。"),
    RegentTalks(PathByCode<Cast::kRegent, 41>()),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 15>(), u"ノエル殿に？", u"しかし、あの二人は……。"),
    MaidTalks(PathByCode<Cast::kMaid, 21>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 13>(), u"だからこそですわ。ノエル様のお言葉なら、", u"旧臣の方々も耳を貸すかもしれません。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 14>(), u"それに、司教様と向き合う", u"よい折になるかもしれませんもの。"),
    RegentTalks(PathByCode<Cast::kRegent, 41>()),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 16>(), u"……ふむ。一理あるな。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 21, 17>(), u"では侍女殿、ノエル殿には", u"侍女殿から伝えてもらえるか。"),
    MaidTalks(PathByCode<Cast::kMaid, 121>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 21, 15>(), u"お任せくださいませ！"),
    EndScene());

// ---------------------------------------------------------------- lost royal 2

enum class Lost2 { Rewarded = 1 };

// clang-format on
// Noel on layer 1 and the maid or the bishop on layer 2.
constexpr std::array<Step, 2> Pair(const char16_t* noel, const char16_t* other)
{
    // Both sprites are set on every call, so changing who stands on layer 2 needs no ClearLayer.
    // In Lost Royal 2 the maid gives way to the bishop simply because the first Pair after the
    // sound step passes a Celestin path as `other`. Callers therefore pass both paths even when
    // only one pose changes, e.g. Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kMaid,
    // 40>()) followed by Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kMaid, 41>()).
    return { Sprite(Layer::Figure1, noel), Sprite(Layer::Figure2, other) };
}
// clang-format off

constexpr auto kScr4552LostRoyal2 = Steps(
    SceneOpening(88), Music(30, kMus<"06">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kNoel, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Wait(30, 30),
    TextWindow(),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kMaid, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 1>(), u"……話って何ですか。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 2>(), u"わざわざ呼び出すなんて、珍しいですね。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kMaid, 41>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 31, 1>(), u"ノエル様に、お願いがございますの。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kMaid, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 3>(), u"お願い？"),
    Pair(PathByCode<Cast::kNoel, 1221>(), PathByCode<Cast::kMaid, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 4>(), u"……また服の話じゃないでしょうね。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kMaid, 141>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 31, 2>(), u"違いますわ。", u"旧臣の方々のことです。"),
    Pair(PathByCode<Cast::kNoel, 1421>(), PathByCode<Cast::kMaid, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 5>(), u"……あいつらが、何か？"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kMaid, 441>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 31, 3>(), u"武器を集めて、協会の方々を", u"襲うつもりかもしれないと。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kMaid, 41>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 31, 4>(), u"司教様に、内々にお知らせしたいのです。", u"ノエル様に行っていただけませんか。"),
    Pair(PathByCode<Cast::kNoel, 1421>(), PathByCode<Cast::kMaid, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 6>(), u"……僕に、あの男のところへ行けと？"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kMaid, 41>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 31, 5>(), u"ノエル様にしか、", u"お願いできないことですわ。"),
    Pair(PathByCode<Cast::kNoel, 1221>(), PathByCode<Cast::kMaid, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 7>(), u"……冗談じゃない。"),
    Pair(PathByCode<Cast::kNoel, 1421>(), PathByCode<Cast::kMaid, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 8>(), u"でも、あいつらを止められるのは", u"僕しかいない、か。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kMaid, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 9>(), u"……わかりました。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kMaid, 141>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 31, 6>(), u"ありがとうございます！", u"姫様も、きっとお喜びになりますわ。"),
    Pair(PathByCode<Cast::kNoel, 1221>(), PathByCode<Cast::kMaid, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 10>(), u"姫様のためじゃありません。", u"……自分の始末を、つけに行くだけです。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Music(0, nullptr),
    Backdrop(kBac<"ha310000">), FigureByCode<Cast::kNoel, 1030>(Layer::Figure1), Wait(20, 20),
    // The bishop comes to him.
    TextWindow(), FigureByCode<Cast::kNoel, 1231>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 11>(), u"……とはいえ、どうやって", u"司教に会えばいいんだか。"),
    FigureByCode<Cast::kNoel, 1031>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 12>(), u"おい、誰かいないか。", u"馬の支度を……。"),
    Sound(kSnd<"028">), Pair(PathByCode<Cast::kNoel, 1221>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 13>(), u"……！？　あなたは……。"),
    Music(0, kMus<"11">),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 14>(), u"司教……！", u"どうしてここに。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 1>(), u"お待ちしておりました、ノエル殿。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 15>(), u"……待っていた？"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 16>(), u"僕が来ることを、", u"知っていたんですか。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 2>(), u"協会の目は、どこにでもございます。", u"旧臣の方々の動きも、存じております。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 17>(), u"……なら、話は早い。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 3>(), u"ええ。あなたが何を", u"言いに来られたのかも。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 18>(), u"あいつらは、あなたたちを襲うつもりだ。", u"気をつけてください。"),
    Face(kNarrationFace), FigureByCode<Cast::kNoel, 1020>(Layer::Figure1),
    Speaks<Cast::kNarration>(u"司教は静かに頷いた。", u"その顔には、驚きの色ひとつなかった。"),
    Speaks<Cast::kNarration>(u"協会はすでに、", u"旧臣たちの隠れ家を突き止めていたのである。"),
    ClearLayer(Layer::Face),
    Pair(PathByCode<Cast::kNoel, 1421>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 19>(), u"……わかっていて、", u"何もしないつもりですか。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 4>(), u"いいえ。協会は、", u"襲われるのを待つつもりはありません。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 20>(), u"……どういう意味です。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 5>(), u"協会に刃を向ける者は、", u"協会の手で取り除かれます。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 6>(), u"十年前と、同じように。"),
    Pair(PathByCode<Cast::kNoel, 1421>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 21>(), u"……あいつらを、消すつもりか。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 7>(), u"それが、協会の決まりです。"),
    Music(30, nullptr),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 8>(), u"ですが、ひとつだけ", u"道がございます。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 22>(), u"……道？"),
    Music(30, kMus<"04">),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 23>(), u"言ってください。", u"あいつらを救えるなら、何でもする。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 9>(), u"あなたご自身の手で、", u"彼らを鎮めるのです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 10>(), u"協会が動く前に、ただお一人で。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 24>(), u"……僕一人で？"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 25>(), u"相手は何十人もいるんですよ。"),
    Pair(PathByCode<Cast::kNoel, 1421>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 26>(), u"それに、あいつらは", u"僕の家に仕えてきた者たちだ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 27>(), u"その者たちに、", u"剣を向けろというんですか。"),
    Pair(PathByCode<Cast::kNoel, 1221>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 28>(), u"……ひどいことを言う。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 11>(), u"ひどいことは、承知の上です。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 12>(), u"ですが、それ以外に", u"彼らが生き延びる道はありません。"),
    Pair(PathByCode<Cast::kNoel, 1421>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 29>(), u"……。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 30>(), u"……あなたたちは、いつもそうだ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 31>(), u"正しい顔をして、", u"人に一番つらいことを押しつける。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 13>(), u"……否定はいたしません。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 14>(), u"私どもは、そういう者です。"),
    Pair(PathByCode<Cast::kNoel, 1421>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 32>(), u"……それでも、", u"あいつらを死なせたくはない。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 15>(), u"ならば、おやりなさい。"),
    Pair(PathByCode<Cast::kNoel, 1221>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 33>(), u"……やりますよ。", u"やればいいんでしょう。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 16>(), u"彼らは、西の古い砦に集まっております。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 17>(), u"猶予は、次の満月まで。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 18>(), u"それを過ぎれば、協会が動きます。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 34>(), u"……わかりました。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 35>(), u"一つだけ、訊いてもいいですか。", u"なぜ、僕にこの話を。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 19>(), u"あなたが、彼らの王子だからです。"),
    Pair(PathByCode<Cast::kNoel, 1221>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 36>(), u"……王子、か。", u"とうに捨てた名です。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4552, 31, 20>(), u"そうでしょうか。", u"……では、満月の夜に。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"028">), Transition(20, kTrs<"5">), Music(0, nullptr), Pause(20),
    // Alone, then his retainer comes back.
    FigureByCode<Cast::kNoel, 1431>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 37>(), u"……消えた。", u"相変わらず、気味の悪い人たちだ。"),
    Sound(kSnd<"012">),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"若様、ただいま戻りました。"),
    Speaks<Cast::kOldRetainer>(u"……いかがなさいました。", u"お顔の色が優れませんな。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1231>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 38>(), u"……協会の司教が来た。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1431>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 39>(), u"あいつらを、僕の手で", u"鎮めろと言われた。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"なんと……！"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 40>(), u"……一人では決められない。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 41>(), u"姫様と摂政様に、話してみるよ。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1231>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 42>(), u"僕はもう、姫様の騎士だからな。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 43>(), u"勝手に動くわけにはいかないだろう。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1431>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 31, 44>(), u"……父上。", u"僕は、どうすればいいんでしょうね。"),
    OutsideReplay(Lost2::Rewarded, MutualAffinity(26, VarStoryActive26, 1000)),
    EndScene());

// ---------------------------------------------------------------- lost royal 3

// clang-format on
// A flash of the fight: the sound, the picture on the effect layer, shown
// at once and held for `frames`.
constexpr std::array<Step, 3> Flash(const char16_t* sound, const char16_t* picture, int frames)
{
    // Called in runs with the text window hidden; each Overlay replaces the picture of the flash
    // before it. The first run of the fight holds 10 + 20 + 20 + 20 + 20 + 20 = 110 frames over
    // six waiting flashes, plus one FlashUnshown that adds nothing. The second run is four flashes
    // of 20, 80 frames. The last is a single 20-frame flash before Noel's final line. Changing
    // `frames` here changes the length of the fight only, not the dialogue around it.
    return { Sound(sound), Overlay(picture), Wait(0, frames) };
}

// The same without a wait: the next flash replaces it before it shows.
constexpr std::array<Step, 3> FlashUnshown(const char16_t* sound, const char16_t* picture)
{
    // Used once, between the hb020004 and hb000003 flashes of the first run. Its Sound step is
    // still issued, so that sound falls between the two neighbouring flashes while the picture it
    // sets is replaced by the next Overlay.
    return { Sound(sound), Overlay(picture), Transition(0) };
}
// clang-format off

constexpr auto kScr4542LostRoyal3 = Steps(
    // The bishop's epilogue is open from here, in the replay as well.
    SceneOpening(89), SetVar(VarPairEnding26And13, 1),
    Music(30, kMus<"03">), Backdrop(kBac<"ha091000">), FigureByCode<Cast::kNoel, 1030>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"若様、本当にお一人で", u"行かれるのですか。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 1>(), u"ああ。約束だからな。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1431>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 2>(), u"……あいつらを止められるのは、", u"僕だけだ。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 3>(), u"夜明けまでには戻る。", u"姫様には黙っておいてくれ。"),
    RetainerSpeaks(),
    Speaks<Cast::kOldRetainer>(u"……ご武運を。"),
    HideTextWindow(), Backdrop(kBac<"ha021000">), FigureByCode<Cast::kNoel, 1030>(Layer::Figure1), Wait(30, 30),
    // On the road, the bishop.
    TextWindow(), FigureByCode<Cast::kNoel, 1031>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 5>(), u"……ここを抜ければ、", u"古い砦はすぐだ。"),
    Sound(kSnd<"008">), FigureByCode<Cast::kNoel, 1040>(Layer::Figure1), Speaks<Cast::kCelestin, 2>(Layer::Figure2, u"お一人で来られましたか。", u"……よろしい。"),
    FigureByCode<Cast::kNoel, 1041>(Layer::Figure1), FigureByCode<Cast::kCelestin, 20>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 6>(), u"……見張りに来たんですか。"),
    Sound(kSnd<"008">), FigureByCode<Cast::kNoel, 1040>(Layer::Figure1), Speaks<Cast::kCelestin, 2>(Layer::Figure2, u"見届けに参ったのです。", u"どうぞ、お進みなさい。"),
    FigureByCode<Cast::kNoel, 1041>(Layer::Figure1), FigureByCode<Cast::kCelestin, 20>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 7>(), u"……勝手にしてください。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha031000">), Sound(kSnd<"008">), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kNoel, 1040>(Layer::Figure1), Speaks<Cast::kCelestin, 2>(Layer::Figure2, u"私はここで待ちましょう。", u"協会の者は、手を出しません。"),
    ClearLayer(Layer::Figure2), Wait(20, 20),
    FigureByCode<Cast::kNoel, 1041>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 8>(), u"……消えた。"),
    FigureByCode<Cast::kNoel, 1031>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 9>(), u"……行くか。"),
    // At the fort.
    Music(30, nullptr),
    NoelSpeaks(PathByCode<Cast::kNoel, 1231>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 10>(), u"出てこい！", u"ノエルだ！"),
    SonSpeaks(),
    Speaks<Cast::kRetainerSon>(u"……若様！？", u"まさか、お一人で……。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 11>(), u"話がある。皆を集めろ。"),
    SonSpeaks(),
    Speaks<Cast::kRetainerSon>(u"若様が、ついに", u"お戻りくださった！"),
    Speaks<Cast::kRetainerSon>(u"皆の者、若様だ！　若様がおいでだ！"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 12>(), u"……勘違いするな。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 13>(), u"僕は、戻ってきたんじゃない。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1431>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 14>(), u"……止めに来たんだ。"),
    Music(30, nullptr), Sound(kSnd<"001">), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha301200">), Wait(30, 30),
    TextWindow(),
    SonSpeaks(),
    Speaks<Cast::kRetainerSon>(u"止めに……？"),
    Speaks<Cast::kRetainerSon>(u"若様、何をおっしゃいます。", u"皆、若様のために集まったのですぞ。"),
    Music(0, kMus<"05">),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 15>(), u"僕は、姫様の騎士として来た。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 16>(), u"協会を襲う企みは、", u"ここで終わりにしてもらう。"),
    SonSpeaks(),
    Speaks<Cast::kRetainerSon>(u"そんな……！"),
    Speaks<Cast::kRetainerSon>(u"故国の仇を討つのは、", u"若様のお望みではなかったのですか！"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1231>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 17>(), u"……仇を討って、どうなる。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 18>(), u"また国が焼かれるだけだ。", u"今度は、この国まで巻き込んで。"),
    SonSpeaks(),
    Speaks<Cast::kRetainerSon>(u"……若様は、変わってしまわれた。"),
    Speaks<Cast::kRetainerSon>(u"ならば、力ずくでも", u"お連れするまで！"),
    Sound(kSnd<"069">), ClearLayer(Layer::Face),
    Speaks<Cast::kPlotterKnights>(u"おおおおっ！"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1031>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 19>(), u"……そうか。", u"やっぱり、そうなるか。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1231>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 20>(), u"いいだろう。相手になってやる。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 21>(), u"ただし、殺しはしない。"),
    NoelSpeaks(PathByCode<Cast::kNoel, 1431>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 22>(), u"……一人残らず、", u"叩き伏せてやる。"),
    // The fight.
    ClearLayer(Layer::Face), ClearScreen(), Sound(kSnd<"027">), Backdrop(kBac<"ia190000">),
    Transition(30, kTrs<"6">), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 23>(), u"来い！"),
    HideTextWindow(),
    Flash(kSnd<"006">, kBac<"hb020001">, 10),
    Flash(kSnd<"007">, kBac<"hb020002">, 20),
    Flash(kSnd<"018">, kBac<"hb000003">, 20),
    Flash(kSnd<"007">, kBac<"hb020004">, 20),
    FlashUnshown(kSnd<"015">, kBac<"hb040004">),
    Flash(kSnd<"018">, kBac<"hb000003">, 20),
    Flash(kSnd<"006">, kBac<"hb020003">, 20),
    TextWindow(), Sound(kSnd<"030">), Overlay(kBac<"hb000203">),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 24>(), u"ぐっ……！"),
    FaceByCode<Cast::kPlotterKnight, 1001>(),
    Speaks<Cast::kPlotterKnight>(u"手応えあり！"),
    Sound(kSnd<"069">), ClearLayer(Layer::Face),
    Speaks<Cast::kPlotterKnights>(u"囲め、囲めっ！"),
    HideTextWindow(),
    Flash(kSnd<"018">, kBac<"hb000003">, 20),
    Flash(kSnd<"018">, kBac<"hb000003">, 20),
    Flash(kSnd<"018">, kBac<"hb000003">, 20),
    Flash(kSnd<"015">, kBac<"hb040002">, 20),
    TextWindow(), FaceByCode<Cast::kPlotterKnight, 1001>(),
    Speaks<Cast::kPlotterKnight>(u"ぐあっ……！"),
    Sound(kSnd<"020">), ClearLayer(Layer::Face), Wait(10, 30, kTrs<"5">),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 25>(), u"……次！"),
    CastFace<Cast::kRetainerSon, 0, 1>(),
    Speaks<Cast::kRetainerSon>(u"若様、もうおやめください！", u"そのお体では……！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 26>(), u"……まだだ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 27>(), u"全員、叩き伏せるまで", u"終わらない。"),
    CastFace<Cast::kRetainerSon, 0, 1>(),
    Speaks<Cast::kRetainerSon>(u"若様……！"),
    Music(0, nullptr),
    Flash(kSnd<"030">, kBac<"hb030003">, 20),
    ClearLayer(Layer::Face),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 28>(), u"……っ。"),
    // After the fight.
    ClearScreen(), Backdrop(kBac<"ha301200">), ClearLayer(Layer::Figure1), Sound(kSnd<"020">),
    Wait(20, 30, kTrs<"8">),
    TextWindow(), FaceByCode<Cast::kNoel, 1501>(),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 29>(), u"……はあ、はあ……。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 30>(), u"……終わった、か。"),
    ClearLayer(Layer::Face), Speaks<Cast::kCelestin, 3>(Layer::Figure2, Voice<Cast::kCelestin, 4542, 1, 4>(), u"お見事でした、ノエル殿。"),
    FaceByCode<Cast::kNoel, 1001>(), FigureByCode<Cast::kCelestin, 30>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 31>(), u"……あいつらは。", u"生きてるんですか。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 32>(), u"……協会が、", u"手を下したんじゃないでしょうね。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 33>(), u"それでは約束が違う。"),
    CastFace<Cast::kRetainerSon, 0, 1>(),
    Speaks<Cast::kRetainerSon>(u"若様……！", u"皆、息はございます！"),
    ClearLayer(Layer::Face), Speaks<Cast::kCelestin, 3>(Layer::Figure2, Voice<Cast::kCelestin, 4542, 1, 5>(), u"傷は、協会の力で塞ぎましょう。"),
    Sound(kSnd<"026">), Pause(10),
    ClearLayer(Layer::Figure2), FigureByCode<Cast::kNoel, 1221>(Layer::Figure1), FigureByCode<Cast::kCelestin, 41>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 34>(), u"……どうして、あいつらを。"),
    Sound(kSnd<"028">), Overlay(kBac<"hb000002">), ClearLayer(Layer::Figure1), FigureByCode<Cast::kCelestin, 1031>(Layer::Figure2),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 6>(), u"……命を救うことも、", u"協会の務めですから。"),
    FadeOutScene(),
    Backdrop(kBac<"ha301200">), Wait(20, 20),
    // The association's purpose.
    TextWindow(), CastFace<Cast::kRetainerSon, 0, 1>(),
    Speaks<Cast::kRetainerSon>(u"若様、皆、目を覚ましました。"),
    Music(30, kMus<"04">), ClearLayer(Layer::Face), FigureByCode<Cast::kNoel, 1031>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 35>(), u"……そうか。", u"一人も死なずに済んだか。"),
    CastFace<Cast::kRetainerSon, 0, 1>(),
    Speaks<Cast::kRetainerSon>(u"皆、若様に剣を向けたことを", u"恥じております。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 36>(), u"……もういい。", u"僕も、あいつらに剣を向けた。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(u"ノエル殿。", u"あなたにお話ししておくことがあります。"),
    Speaks<Cast::kCelestin>(u"協会は、あなたの国を", u"あなたにお返しするつもりでおります。"),
    Pair(PathByCode<Cast::kNoel, 1221>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 37>(), u"……何だって？"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(u"驚かれるのも無理はありません。"),
    Face(kNarrationFace),
    Speaks<Cast::kNarration>(u"王家を失った隣国を、", u"協会は十年のあいだ預かり治めてきた。"),
    Speaks<Cast::kNarration>(u"だが協会には、その地を", u"自らのものにするつもりはなかった。"),
    Speaks<Cast::kNarration>(u"協会はずっと、その国を", u"治めるにふさわしい者を探していたのである。"),
    Speaks<Cast::kNarration>(u"そして今、その者が", u"目の前に立っていた。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 7>(), u"あなたは今夜、剣で民を守るということを", u"示されました。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 8>(), u"仇である協会のためにさえ、", u"その剣を振るわれた。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 38>(), u"……僕は、あいつらを", u"死なせたくなかっただけです。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 39>(), u"協会のためなんかじゃない。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 9>(), u"それで十分なのです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 10>(), u"王とは、民を死なせぬ者のことですから。"),
    Pair(PathByCode<Cast::kNoel, 1421>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 40>(), u"……国を返すと言うんですか。", u"今さら。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 11>(), u"今だからこそです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 12>(), u"すぐにとは申しません。", u"試練が終わるまで、考えておかれませ。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 41>(), u"……姫様の試練が終わるまで。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 13>(), u"ええ。あなたはまだ、", u"あの方の騎士なのでしょう。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 42>(), u"……ああ。", u"僕は、姫様の騎士だ。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 14>(), u"ならば、その務めを", u"最後まで果たされませ。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 15>(), u"答えは、その後で", u"お聞きしましょう。"),
    Pair(PathByCode<Cast::kNoel, 1021>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 43>(), u"……一つだけ、言っておきます。"),
    Pair(PathByCode<Cast::kNoel, 1421>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 44>(), u"僕は、協会を許したわけじゃない。"),
    Pair(PathByCode<Cast::kNoel, 1221>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 45>(), u"……でも、あなたのことは", u"少しだけ見直しました。"),
    Pair(PathByCode<Cast::kNoel, 1020>(), PathByCode<Cast::kCelestin, 41>()),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 16>(), u"光栄です。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4542, 1, 17>(), u"では、いずれまた。", u"……王子殿下。"),
    Pair(PathByCode<Cast::kNoel, 1221>(), PathByCode<Cast::kCelestin, 40>()),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4542, 1, 46>(), u"……その呼び方は、", u"やめてください。"),
    EndScene());

// Eight entries: the bond scene, its four answer scenes through the same constants that its Call
// steps use, then Lost Royal 1, 2 and 3. The three top-level scenes are built inline with Scene<…>
// because nothing else refers to them. Removing one of the four named constants from this list
// while keeping its Call would leave that Call pointing at a scene this list does not expose.
constexpr SceneDef kScenes[] = {
    Scene<kScr4500BondWithThisLand>(u"Scr4500BondWithThisLand"),
    kBelieveHim,
    kDistrustHim,
    kNeverDoubted,
    kGratitude,
    Scene<kScr4500LostRoyal1>(u"Scr4500LostRoyal1"),
    Scene<kScr4552LostRoyal2>(u"Scr4552LostRoyal2"),
    Scene<kScr4542LostRoyal3>(u"Scr4542LostRoyal3"),
};
// clang-format on

} // namespace

// Returns a view of all eight entries of kScenes, in their listed order. kScenes is a
// namespace-scope constexpr array with static storage duration, so the span stays valid for the
// whole run of the program and needs no copy or ownership by the caller.
std::span<const SceneDef> Knight26LostRoyalScenes()
{
    // The built-in array converts implicitly to std::span<const SceneDef>, whose size is taken
    // from the array's bound. Adding or removing an entry in kScenes changes what callers see
    // without any change here.
    return kScenes;
}

} // namespace GTav
