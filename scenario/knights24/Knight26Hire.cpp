// Knight 26, Noel: his hire. The regent and the maid wait for the knight the
// princess asked for; he arrives, is curt with the maid, refuses the court
// uniform and walks out. The princess's answer changes only the short
// exchange that follows it; the scene writes nothing but its seen mark.
#include "scenario/cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr const char16_t* kNoel = Cast::kNoel.plate;

constexpr const char16_t* kMaidStands = kCha<"ca010020">;
constexpr const char16_t* kMaidSpeaks = kCha<"ca010021">;
constexpr const char16_t* kMaidStartled = kCha<"ca010221">;
constexpr const char16_t* kMaidWorried = kCha<"ca010421">;
constexpr const char16_t* kMaidCross = kCha<"ca010721">;
constexpr const char16_t* kRegentStands = kCha<"ca020020">;
constexpr const char16_t* kRegentSpeaks = kCha<"ca020021">;
constexpr const char16_t* kRegentTurned = kCha<"ca020040">;
constexpr const char16_t* kRegentTurnedSpeaks = kCha<"ca020041">;
constexpr const char16_t* kRegentGrave = kCha<"ca020641">;
constexpr const char16_t* kNoelSpeaks = kCha<"cc050031">;
constexpr const char16_t* kNoelAside = kCha<"cc050040">;
constexpr const char16_t* kNoelAsideSpeaks = kCha<"cc050041">;
constexpr const char16_t* kNoelSulks = kCha<"cc050241">;

template <int Line> constexpr const char16_t* kNoe = kVce<"noe", 4510, 1, Line>;
template <int Line> constexpr const char16_t* kMai = kVce<"mai", 4510, 1, Line>;
template <int Line> constexpr const char16_t* kReg = kVce<"reg", 4510, 1, Line>;

enum class Answer { Angry = 1, Manners, NoMatter, Uniform };

constexpr auto kScr4500FirstHire = Steps(
    SceneOpening(90, 30, kMus<"10">, kBac<"ha080000">, 30),
    // The court waits for him.
    WindowWithFace(), Figure1(kMaidStands), Figure2(kRegentSpeaks),
    VoicePage(kRegent, kReg<1>, u"姫様がお望みになった騎士が、", u"本日ようやく城へ参るそうでございます。"),
    Figure1(kMaidSpeaks), Figure2(kRegentStands),
    VoicePage(kMaid, kMai<1>, u"まあ、どんな方なのでしょう。", u"腕は確かだと伺いましたけれど。"),
    VoicePage(kMaid, kMai<2>, u"ただ、少し気難しい方だという噂も", u"耳にいたしましたわ。"),
    Figure1(kMaidStands), Figure2(kRegentTurnedSpeaks),
    VoicePage(kRegent, kReg<2>, u"うむ。流れの騎士としては名が通っておる。", u"だが、素性はよく分からぬのだ。"),
    Figure2(kRegentGrave),
    VoicePage(kRegent, kReg<3>, u"腕さえ確かなら、細かいことは問わぬ。", u"今の姫様には、一本でも多くの剣が要る。"),
    Figure1(kMaidSpeaks), Figure2(kRegentTurned),
    VoicePage(kMaid, kMai<3>, u"それでしたら、わたくしが", u"しっかりお迎えの支度をいたしますわ。"),
    CutTo(kBac<"ha080000">),
    // He arrives.
    WindowWithFace(), Figure2(kNoelSpeaks),
    VoicePage(kNoel, kNoe<1>, u"……失礼します。", u"ここへ来るように言われたので。"),
    VoicePage(kNoel, kNoe<2>, u"ノエルです。今日から、", u"姫様の騎士として雇われることになりました。"),
    Figure1(kMaidSpeaks), Figure2(kNoelAside),
    VoicePage(kMaid, kMai<4>, u"まあ、ノエル様ですね。お待ちしておりましたわ。", u"長旅でお疲れでしょう。", u"まずはお茶でもいかがです？"),
    Figure1(kMaidStands), Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe<3>, u"……結構です。", u"お茶を飲みに来たわけじゃありませんから。"),
    Figure1(kMaidStartled), Figure2(kNoelAside),
    VoicePage(kMaid, kMai<5>, u"ま、まあ……。", u"ずいぶんとそっけない方ですこと。"),
    Figure1(kRegentSpeaks),
    VoicePage(kRegent, kReg<4>, u"ノエル殿、姫様の御前であるぞ。", u"言葉を慎まれよ。"),
    Figure1(kRegentStands),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(214)", u"どうしてそんなに怒っているの？", u"次からは礼儀をわきまえなさい", u"わたしは気にしないわ"),
    Branch(Answer::Angry, Answer::Manners, Answer::NoMatter),
    Goto(Answer::Uniform),
    Label(Answer::Angry),
    Page(kPrincess, u"どうしてそんなに怒っているの？"),
    Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe<4>, u"……怒ってなんかいませんよ。", u"もとから、こういう顔なんです。"),
    Figure1(kMaidSpeaks), Figure2(kNoelAside),
    VoicePage(kMaid, kMai<6>, u"それでしたら、なおのこと", u"少しは笑ってごらんなさいませ。"),
    Figure1(kMaidStands), Figure2(kNoelSulks),
    VoicePage(kNoel, kNoe<5>, u"……余計なお世話です。"),
    Goto(Answer::Uniform),
    Label(Answer::Manners),
    Page(kPrincess, u"次からは礼儀をわきまえなさい"),
    Figure2(kNoelSulks),
    VoicePage(kNoel, kNoe<6>, u"……はあ、気をつけます。", u"次があれば、ですけど。"),
    Goto(Answer::Uniform),
    Label(Answer::NoMatter),
    Page(kPrincess, u"わたしは気にしないわ"),
    Figure1(kMaidWorried),
    VoicePage(kMaid, kMai<7>, u"姫様はお優しすぎますわ。", u"でも、姫様がそうおっしゃるのでしたら……。"),
    Label(Answer::Uniform),
    // The uniform he will not wear.
    Figure1(kMaidSpeaks), Figure2(kNoelAside),
    VoicePage(kMaid, kMai<8>, u"そうそう、ノエル様。お城に仕える騎士には、", u"揃いの服をお召しいただくことに", u"なっておりますの。"),
    VoicePage(kMaid, kMai<9>, u"後で寸法を測らせてくださいませね。", u"わたくしが仕立ててさしあげますわ。"),
    Figure1(kMaidStands), Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe<7>, u"お断りします。", u"僕はこの服で十分です。"),
    Figure1(kMaidCross), Figure2(kNoelAside),
    VoicePage(kMaid, kMai<10>, u"えっ？　でも、決まりでございますし……", u"それに、そのお召し物は", u"ずいぶんくたびれて……。"),
    Figure1(kMaidStands), Figure2(kNoelSulks),
    VoicePage(kNoel, kNoe<8>, u"決まりなら、雇い主のほうで", u"目をつぶってください。"),
    VoicePage(kNoel, kNoe<9>, u"仕事はちゃんとしますよ。", u"……では、失礼します。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"013">), Wait(20, 20),
    Figure1(kMaidStartled),
    VoicePage(kMaid, kMai<11>, u"……もう！　なんて方でしょう。", u"姫様、あの方で本当に大丈夫なんですの？"),
    EndScene());

constexpr SceneDef kFirstHire = Scene<kScr4500FirstHire>(u"Scr4500FirstHire");
constexpr Step kScr4500Contract[] = { Call(kFirstHire) };

constexpr SceneDef kScenes[] = {
    kFirstHire,
    Scene<kScr4500Contract>(u"Scr4500Contract"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight26HireScenes()
{
    return kScenes;
}

} // namespace GTav
