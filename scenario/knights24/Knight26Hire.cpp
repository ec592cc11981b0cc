// Knight 26, Noel: his hire. The regent and the maid wait for the knight the
// princess asked for; he arrives, is curt with the maid, refuses the court
// uniform and walks out. The princess's answer changes only the short
// exchange that follows it; the scene writes nothing but its seen mark.
#include "cast/Cast.h"
#include "cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

enum class Answer { Angry = 1, Manners, NoMatter, Uniform };

// Hire scene with one three-way choice. Branch takes the labels in the order of the options in
// Choose, so the options map to Angry, Manners and NoMatter. Uniform, numbered 4, is the join
// point, and the Goto right after Branch sends play there if no branch is taken. Angry and Manners
// each end with a Goto to skip the later echoes, while NoMatter falls straight into Uniform. Once
// Noel holds Figure2, the regent's lines move to Figure1, the maid's layer. ClearLayer on Figure2
// removes Noel as he walks out, before the closing sound.
constexpr auto kScr4500FirstHire = Steps(
    SceneOpening(SeenScr4500FirstHire, 30, kMus<"10">, kBac<"ha080000">, 30),
    // The court waits for him.
    WindowWithFace(), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kRegent, 2>(Layer::Figure2, Voice<Cast::kRegent, 4510, 1, 1>(), u"姫様がお望みになった騎士が、", u"本日ようやく城へ参るそうでございます。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 1>(), u"まあ、どんな方なのでしょう。", u"腕は確かだと伺いましたけれど。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 2>(), u"ただ、少し気難しい方だという噂も", u"耳にいたしましたわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kRegent, 4>(Layer::Figure2, Voice<Cast::kRegent, 4510, 1, 2>(), u"うむ。流れの騎士としては名が通っておる。", u"だが、素性はよく分からぬのだ。"),
    Speaks<Cast::kRegent, 64>(Layer::Figure2, Voice<Cast::kRegent, 4510, 1, 3>(), u"腕さえ確かなら、細かいことは問わぬ。", u"今の姫様には、一本でも多くの剣が要る。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 3>(), u"それでしたら、わたくしが", u"しっかりお迎えの支度をいたしますわ。"),
    CutTo(kBac<"ha080000">),
    // He arrives.
    WindowWithFace(), FigureByCode<Cast::kNoel, 31>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 1>(), u"……失礼します。", u"ここへ来るように言われたので。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 2>(), u"ノエルです。今日から、", u"姫様の騎士として雇われることになりました。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 4>(), u"まあ、ノエル様ですね。お待ちしておりましたわ。", u"長旅でお疲れでしょう。", u"まずはお茶でもいかがです？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 41>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 3>(), u"……結構です。", u"お茶を飲みに来たわけじゃありませんから。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 5>(), u"ま、まあ……。", u"ずいぶんとそっけない方ですこと。"),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, Voice<Cast::kRegent, 4510, 1, 4>(), u"ノエル殿、姫様の御前であるぞ。", u"言葉を慎まれよ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(214)", u"どうしてそんなに怒っているの？", u"次からは礼儀をわきまえなさい", u"わたしは気にしないわ"),
    Branch(Answer::Angry, Answer::Manners, Answer::NoMatter),
    Goto(Answer::Uniform),
    Label(Answer::Angry),
    Speaks<Cast::kPrincess>(u"どうしてそんなに怒っているの？"),
    FigureByCode<Cast::kNoel, 41>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 4>(), u"……怒ってなんかいませんよ。", u"もとから、こういう顔なんです。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 6>(), u"それでしたら、なおのこと", u"少しは笑ってごらんなさいませ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 241>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 5>(), u"……余計なお世話です。"),
    Goto(Answer::Uniform),
    Label(Answer::Manners),
    Speaks<Cast::kPrincess>(u"次からは礼儀をわきまえなさい"),
    FigureByCode<Cast::kNoel, 241>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 6>(), u"……はあ、気をつけます。", u"次があれば、ですけど。"),
    Goto(Answer::Uniform),
    Label(Answer::NoMatter),
    Speaks<Cast::kPrincess>(u"わたしは気にしないわ"),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4510, 1, 7>(), u"姫様はお優しすぎますわ。", u"でも、姫様がそうおっしゃるのでしたら……。"),
    Label(Answer::Uniform),
    // The uniform he will not wear.
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 8>(), u"そうそう、ノエル様。お城に仕える騎士には、", u"揃いの服をお召しいただくことに", u"なっておりますの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 9>(), u"後で寸法を測らせてくださいませね。", u"わたくしが仕立ててさしあげますわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 41>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 7>(), u"お断りします。", u"僕はこの服で十分です。"),
    FigureByCode<Cast::kMaid, 721>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 10>(), u"えっ？　でも、決まりでございますし……", u"それに、そのお召し物は", u"ずいぶんくたびれて……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 241>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 8>(), u"決まりなら、雇い主のほうで", u"目をつぶってください。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 9>(), u"仕事はちゃんとしますよ。", u"……では、失礼します。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"013">), Wait(20, 20),
    Speaks<Cast::kMaid, 22>(Layer::Figure1, Voice<Cast::kMaid, 4510, 1, 11>(), u"……もう！　なんて方でしょう。", u"姫様、あの方で本当に大丈夫なんですの？"),
    EndScene());

// Named on its own so that the same SceneDef can be both listed in kScenes and called from
// kScr4500Contract.
constexpr SceneDef kFirstHire = Scene<kScr4500FirstHire>(u"Scr4500FirstHire");
// A plain one-step array rather than Steps(...): the contract scene adds nothing of its own and
// only calls the hire scene.
constexpr Step kScr4500Contract[] = { Call(kFirstHire) };

// Both entries play kScr4500FirstHire, either directly under its own name or through the Call in
// Scr4500Contract. Because kFirstHire is used in both places, any change to it changes both
// entries.
constexpr SceneDef kScenes[] = {
    kFirstHire,
    Scene<kScr4500Contract>(u"Scr4500Contract"),
};
// clang-format on

} // namespace

// Hands out the scene table. kScenes is in an anonymous namespace, so other files reach it only
// through this function.
std::span<const SceneDef> Knight26HireScenes()
{
    // The array converts to a span of two entries, and its static storage keeps that span valid
    // for the whole program.
    return kScenes;
}

} // namespace GTav
