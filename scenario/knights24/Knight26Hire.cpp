// Knight 26, Noel: his hire. The regent and the maid wait for the knight the
// princess asked for; he arrives, is curt with the maid, refuses the court
// uniform and walks out. The princess's answer changes only the short
// exchange that follows it; the scene writes nothing but its seen mark.
#include "scenario/cast/Cast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off

constexpr const char16_t* kMaidStands = PathByCode<Cast::kMaid, 20>();
constexpr const char16_t* kMaidSpeaks = PathByCode<Cast::kMaid, 21>();
constexpr const char16_t* kMaidStartled = PathByCode<Cast::kMaid, 221>();
constexpr const char16_t* kMaidWorried = PathByCode<Cast::kMaid, 421>();
constexpr const char16_t* kMaidCross = PathByCode<Cast::kMaid, 721>();
constexpr const char16_t* kRegentStands = PathByCode<Cast::kRegent, 20>();
constexpr const char16_t* kRegentSpeaks = PathByCode<Cast::kRegent, 21>();
constexpr const char16_t* kRegentTurned = PathByCode<Cast::kRegent, 40>();
constexpr const char16_t* kRegentTurnedSpeaks = PathByCode<Cast::kRegent, 41>();
constexpr const char16_t* kRegentGrave = PathByCode<Cast::kRegent, 641>();
constexpr const char16_t* kNoelSpeaks = PathByCode<Cast::kNoel, 31>();
constexpr const char16_t* kNoelAside = PathByCode<Cast::kNoel, 40>();
constexpr const char16_t* kNoelAsideSpeaks = PathByCode<Cast::kNoel, 41>();
constexpr const char16_t* kNoelSulks = PathByCode<Cast::kNoel, 241>();


enum class Answer { Angry = 1, Manners, NoMatter, Uniform };

constexpr auto kScr4500FirstHire = Steps(
    SceneOpening(90, 30, kMus<"10">, kBac<"ha080000">, 30),
    // The court waits for him.
    WindowWithFace(), Figure1(kMaidStands), Figure2(kRegentSpeaks),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 1, 1>(), u"姫様がお望みになった騎士が、", u"本日ようやく城へ参るそうでございます。"),
    Figure1(kMaidSpeaks), Figure2(kRegentStands),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 1>(), u"まあ、どんな方なのでしょう。", u"腕は確かだと伺いましたけれど。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 2>(), u"ただ、少し気難しい方だという噂も", u"耳にいたしましたわ。"),
    Figure1(kMaidStands), Figure2(kRegentTurnedSpeaks),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 1, 2>(), u"うむ。流れの騎士としては名が通っておる。", u"だが、素性はよく分からぬのだ。"),
    Figure2(kRegentGrave),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 1, 3>(), u"腕さえ確かなら、細かいことは問わぬ。", u"今の姫様には、一本でも多くの剣が要る。"),
    Figure1(kMaidSpeaks), Figure2(kRegentTurned),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 3>(), u"それでしたら、わたくしが", u"しっかりお迎えの支度をいたしますわ。"),
    CutTo(kBac<"ha080000">),
    // He arrives.
    WindowWithFace(), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 1>(), u"……失礼します。", u"ここへ来るように言われたので。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 2>(), u"ノエルです。今日から、", u"姫様の騎士として雇われることになりました。"),
    Figure1(kMaidSpeaks), Figure2(kNoelAside),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 4>(), u"まあ、ノエル様ですね。お待ちしておりましたわ。", u"長旅でお疲れでしょう。", u"まずはお茶でもいかがです？"),
    Figure1(kMaidStands), Figure2(kNoelAsideSpeaks),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 3>(), u"……結構です。", u"お茶を飲みに来たわけじゃありませんから。"),
    Figure1(kMaidStartled), Figure2(kNoelAside),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 5>(), u"ま、まあ……。", u"ずいぶんとそっけない方ですこと。"),
    Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4510, 1, 4>(), u"ノエル殿、姫様の御前であるぞ。", u"言葉を慎まれよ。"),
    Figure1(kRegentStands),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(214)", u"どうしてそんなに怒っているの？", u"次からは礼儀をわきまえなさい", u"わたしは気にしないわ"),
    Branch(Answer::Angry, Answer::Manners, Answer::NoMatter),
    Goto(Answer::Uniform),
    Label(Answer::Angry),
    Speaks<Cast::kPrincess>(u"どうしてそんなに怒っているの？"),
    Figure2(kNoelAsideSpeaks),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 4>(), u"……怒ってなんかいませんよ。", u"もとから、こういう顔なんです。"),
    Figure1(kMaidSpeaks), Figure2(kNoelAside),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 6>(), u"それでしたら、なおのこと", u"少しは笑ってごらんなさいませ。"),
    Figure1(kMaidStands), Figure2(kNoelSulks),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 5>(), u"……余計なお世話です。"),
    Goto(Answer::Uniform),
    Label(Answer::Manners),
    Speaks<Cast::kPrincess>(u"次からは礼儀をわきまえなさい"),
    Figure2(kNoelSulks),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 6>(), u"……はあ、気をつけます。", u"次があれば、ですけど。"),
    Goto(Answer::Uniform),
    Label(Answer::NoMatter),
    Speaks<Cast::kPrincess>(u"わたしは気にしないわ"),
    Figure1(kMaidWorried),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 7>(), u"姫様はお優しすぎますわ。", u"でも、姫様がそうおっしゃるのでしたら……。"),
    Label(Answer::Uniform),
    // The uniform he will not wear.
    Figure1(kMaidSpeaks), Figure2(kNoelAside),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 8>(), u"そうそう、ノエル様。お城に仕える騎士には、", u"揃いの服をお召しいただくことに", u"なっておりますの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 9>(), u"後で寸法を測らせてくださいませね。", u"わたくしが仕立ててさしあげますわ。"),
    Figure1(kMaidStands), Figure2(kNoelAsideSpeaks),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 7>(), u"お断りします。", u"僕はこの服で十分です。"),
    Figure1(kMaidCross), Figure2(kNoelAside),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 10>(), u"えっ？　でも、決まりでございますし……", u"それに、そのお召し物は", u"ずいぶんくたびれて……。"),
    Figure1(kMaidStands), Figure2(kNoelSulks),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 8>(), u"決まりなら、雇い主のほうで", u"目をつぶってください。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 1, 9>(), u"仕事はちゃんとしますよ。", u"……では、失礼します。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"013">), Wait(20, 20),
    Figure1(kMaidStartled),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 1, 11>(), u"……もう！　なんて方でしょう。", u"姫様、あの方で本当に大丈夫なんですの？"),
    EndScene());

constexpr SceneDef kFirstHire = Scene(u"Scr4500FirstHire", kScr4500FirstHire);
constexpr Step kScr4500Contract[] = { Call(kFirstHire) };

constexpr SceneDef kScenes[] = {
    kFirstHire,
    Scene(u"Scr4500Contract", kScr4500Contract),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight26HireScenes()
{
    return kScenes;
}

} // namespace GTav
