// Knight 36 arrives: a beggar is caught at the castle gate at night and
// slips away; then he shows himself as the knight who weighs which
// candidate is worth serving. In one version the princess is at the gate
// and answers the guards; in the other only the maid comes, too late.
// Nothing is written but the marks; the choice changes only the talk.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight36Stage.h"

namespace GTav
{

namespace
{

using namespace Knight36Stage;

// clang-format off
constexpr auto kScr6820DemonWarriorPrelude = Steps(
    Music(0, kMus<"07">), ClearScreen(), Backdrop(kBac<"ha091000">), Wait(0, 10),
    WindowWithFace(), FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、今夜は冷えますわね。", u"もうずいぶん遅い時刻ですわ。"),
    Speaks<Cast::kMaid>(u"夜は闇の者や黒貴族の手下が", u"うろついていると申します。", u"早くお部屋へ戻りましょう。"),
    FigureInForm<Cast::kMaid, 0, 3, 0>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kGatekeeper>(u"こらっ、待て！　怪しい奴め！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ、門番たちが何か捕まえたようですわ。", u"姫様、わたくしの後ろへ！"),
    FadeOutScene());
// clang-format on

constexpr const char16_t* kThankGuards = u"城を守ってくれてありがとう";
// Each choice text is a constant because it is used twice: as an option passed to Choose and as
// the princess's spoken line at its label. So what she says always matches the option picked.
constexpr const char16_t* kHearHimOut = u"その人の話を聞いてあげて";
// This option leads to the longest exchange. The beggar speaks, a sound plays, he escapes, and the
// maid has the gatekeepers wake the knights.
constexpr const char16_t* kCutHimDown = u"怪しい者なら斬り捨てなさい";

// clang-format off
enum class Gate
{
    // Labels start at 1. Branch lists Thanks, Hear and Cut in the same order as Choose's options,
    // so the first option lands on Thanks, the second on Hear and the third on Cut.
    Thanks = 1,
    // Hear is the only branch where the maid asks the beggar to speak before he leaves.
    Hear,
    Cut,
    // SecondAct is where every path meets. Thanks and Hear jump here with Goto, and Cut runs into
    // it with no Goto. The Goto right after Branch also sends here any answer that matches none of
    // the three labels, which skips all the gate talk after the question.
    SecondAct,
};

// Two parts share one step list. First comes the gate, where the princess's answer picks one of
// three exchanges. After the EndScene at SecondAct come new music and a new backdrop for the
// beggar's remark and the stranger's closing line. In every branch the beggar is gone by the end:
// unnoticed after Thanks, after a sound after Hear, and after another sound and a chase after Cut.
// The HideTextWindow and Wait before the next window spaces each of those exits.
constexpr auto kFirstAct = Steps(
    Backdrop(kBac<"ha021000">), Wait(0, 10),
    TextWindow(), FaceByCode<Cast::kBeggar36, 1001>(),
    Speaks<Cast::kBeggar36>(u"……頼む。", u"一晩、軒先を貸してくれ。"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"ならん！　黒貴族の襲撃に備えている今、", u"平民を城に入れるわけにはいかん！"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"この銅貨をやるから、とっとと失せろ。", u"さもなくば、斬り捨てるぞ。"),
    HideTextWindow(), Wait(10, 10),
    WindowWithFace(), FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"あなたたち、何の騒ぎですの？"),
    FigureInForm<Cast::kMaid, 0, 3, 0>(Layer::Figure2), CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"こ、これは侍女様！", u"それに姫様まで！"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"怪しい物乞いが、", u"城に入り込もうとしておりまして。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ……ずいぶんと", u"みすぼらしい身なりの方ですわね。"),
    Speaks<Cast::kMaid>(u"姫様、いかがいたしましょう？"),
    ChoicePrompt(FigureInForm<Cast::kMaid, 0, 3, 0>(Layer::Figure2)),
    Choose(u"scr/6820.txt(377)", kThankGuards, kHearHimOut, kCutHimDown),
    Branch(Gate::Thanks, Gate::Hear, Gate::Cut),
    Goto(Gate::SecondAct),
    Label(Gate::Thanks),
    Speaks<Cast::kPrincess>(kThankGuards),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"はっ！　もったいないお言葉！"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"これからも、命がけで", u"門をお守りいたします！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kMaid, 0, 13, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"頼もしいですわね。"),
    FigureInForm<Cast::kMaid, 0, 73, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……あら？　さっきの方は、", u"どこへ行きましたの？"),
    FigureInForm<Cast::kMaid, 0, 3, 0>(Layer::Figure2), CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"えっ……い、いない！？"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"さっきまで、", u"そこにいたはずだが……"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"いつの間に……", u"誰も気づかないなんて。"),
    Goto(Gate::SecondAct),
    Label(Gate::Hear),
    Speaks<Cast::kPrincess>(kHearHimOut),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"し、しかし姫様……"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"闇の者の中には、言葉巧みに", u"人を惑わす者もいると聞きます。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあまあ。", u"姫様のお言いつけですわ。"),
    Speaks<Cast::kMaid>(u"そちらの方、何か", u"おっしゃりたいことはございますの？"),
    FigureInForm<Cast::kMaid, 0, 3, 0>(Layer::Figure2), FaceByCode<Cast::kBeggar36, 1001>(),
    Speaks<Cast::kBeggar36>(u"……何もない。"),
    HideTextWindow(), Sound(kSnd<"008">), Wait(10, 10),
    WindowWithFace(), FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"あら……？", u"行ってしまわれましたわ。"),
    Goto(Gate::SecondAct),
    Label(Gate::Cut),
    Speaks<Cast::kPrincess>(kCutHimDown),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"はっ！"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"覚悟しろ、物乞い！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ひ、姫様、", u"何もそこまでなさらなくても……"),
    FigureInForm<Cast::kMaid, 0, 3, 0>(Layer::Figure2), FaceByCode<Cast::kBeggar36, 1001>(),
    Speaks<Cast::kBeggar36>(u"……やれやれだ。"),
    HideTextWindow(), Sound(kSnd<"009">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"に、逃げたぞ！　追え！"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"なんて速さだ……！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kMaid, 0, 23, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"あれは、ただの物乞いでは", u"ありませんわ。"),
    Speaks<Cast::kMaid>(u"騎士様たちを起こしてくださいまし！", u"黒貴族の斥候かもしれません！"),
    FigureInForm<Cast::kMaid, 0, 3, 0>(Layer::Figure2), CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"は、はいっ！"),
    Label(Gate::SecondAct),
    EndScene(),
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha041000">), Transition(0),
    TextWindow(), FaceByCode<Cast::kBeggar36, 1001>(),
    Speaks<Cast::kBeggar36>(u"……姫から、ただの門番に至るまで。", u"……よく鍛えられている。"),
    Sound(kSnd<"014">), ClearLayer(Layer::Face), FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kStranger36>(u"……どの候補も、仕える価値はありそうだ。", u"……さて、誰が一番、俺を満たしてくれる？"),
    EndScene());

// This version has no choice and no labels, so it runs straight through. The beggar asks for
// shelter, is refused, remarks that the castle's ruler is a woman and vanishes. Only then does the
// maid come out and scold the gatekeepers. After EndScene the closing part uses the same music and
// backdrop as kFirstAct's, but with other lines, and adds a Wait with a transition before the
// stranger speaks.
constexpr auto kV2FirstAct = Steps(
    Backdrop(kBac<"ha251000">), Wait(0, 10),
    TextWindow(), FaceByCode<Cast::kBeggar36, 1001>(),
    Speaks<Cast::kBeggar36>(u"……一晩でいい。", u"ここで休ませてくれ。"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"ならん！　素性の知れぬ者を", u"入れるわけにはいかん。"),
    FaceByCode<Cast::kBeggar36, 1001>(),
    Speaks<Cast::kBeggar36>(u"……この城の主は、", u"女だそうだな。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"貴様、何者だ。", u"……おい、摂政様をお呼びしてこい！"),
    FaceByCode<Cast::kBeggar36, 1001>(),
    Speaks<Cast::kBeggar36>(u"……その必要はない。"),
    Sound(kSnd<"014">), HideTextWindow(), Wait(10, 10),
    TextWindow(), CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"き、消えた……！？"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"さっきまで、", u"確かにそこにいたのに……"),
    Sound(kSnd<"009">), HideTextWindow(), Wait(10, 10),
    WindowWithFace(), FigureInForm<Cast::kMaid, 0, 23, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"あなたたち、こんな夜更けに", u"何を騒いでいますの！", u"姫様がお休みになれませんわ！"),
    FigureInForm<Cast::kMaid, 0, 3, 0>(Layer::Figure2), CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"も、申し訳ありません！"),
    EndScene(),
    ClearScreen(), HideTextWindow(), Music(0, kMus<"03">), Backdrop(kBac<"ha041000">), Transition(0),
    TextWindow(), FaceByCode<Cast::kBeggar36, 1001>(),
    Speaks<Cast::kBeggar36>(u"……女の率いる国か。", u"……これでは、いずれ黒貴族に呑まれるな。"),
    Sound(kSnd<"014">), ClearLayer(Layer::Face), FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2), Wait(20, 20, kTrs<"4">),
    Speaks<Cast::kStranger36>(u"……さて。", u"……どの候補に仕えれば、一番面白くなる？"),
    EndScene());
// clang-format on

constexpr SceneDef kPrelude = Scene<kScr6820DemonWarriorPrelude>(u"Scr6820DemonWarriorPrelude");
// The bodies are named constants because each is used twice: called from its version's entry scene
// and listed in kScenes.
constexpr SceneDef kBody = Scene<kFirstAct>(u"Scr6820DemonWarriorDescendsBody");
constexpr SceneDef kV2Body = Scene<kV2FirstAct>(u"Scr6820DemonWarriorDescendsV2Body");

// Each version: its mark, the prelude, and its body once the prelude went
// through.
constexpr auto kScr6820DemonWarriorDescends
    = Steps(SceneOpening(SeenMark::First, SeenScr6820DemonWarriorDescends, Call(kPrelude)), Check(), Call(kBody));
// This has the same shape as the first version; only the seen mark and the called body differ.
// Both versions therefore play the same kPrelude lines before their own body.
constexpr auto kScr6820DemonWarriorDescendsV2
    = Steps(SceneOpening(SeenMark::First, SeenScr6820DemonWarriorDescendsV2, Call(kPrelude)), Check(), Call(kV2Body));

// Registers the two entry scenes and the three scenes they call. kPrelude is listed once here even
// though both entries call it.
constexpr SceneDef kScenes[] = {
    Scene<kScr6820DemonWarriorDescends>(u"Scr6820DemonWarriorDescends"),
    Scene<kScr6820DemonWarriorDescendsV2>(u"Scr6820DemonWarriorDescendsV2"),
    kPrelude,
    kBody,
    kV2Body,
};

} // namespace

// Returns a view over kScenes. The array is a namespace-scope constexpr with static storage, so
// the span stays valid for the whole program.
std::span<const SceneDef> Knight36ArrivalScenes()
{
    return kScenes;
}

} // namespace GTav
