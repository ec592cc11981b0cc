// Knight 36's summons: a ladder of scenes over his affinity toward the
// princess, in which he tells a little of the day of black rain that
// closed his door, warns her away, and quarrels with the maid. Four of
// them raise the princess's affinity toward him, except in a replay.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight36Stage.h"

namespace GTav
{

namespace
{

using namespace Knight36Stage;

// clang-format off
enum class Reward
{
    // Skipped is 90, above every label the scenes in this file use (1 to 4), so the label kReward
    // carries cannot clash with a scene's own labels.
    Skipped = 90,
};
// kReward is spliced into four scenes. Outside a replay it runs AddAffinity with 1, 36 and 1600;
// in a replay it is passed over, with Skipped as its label.
constexpr auto kReward = OutsideReplay(Reward::Skipped, AddAffinity(1, 36, 1600));

// kSpeaks gives Guillaume the speaking form (last value 1). kSilentPrompt sets that value back to
// 0 and opens the prompt, so every choice here is made with him silent.
constexpr auto kSpeaks = FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2);
constexpr auto kSilentPrompt = Steps(FigureInForm<Cast::kGuillaume, 0, 3, 0>(Layer::Figure2), ChoicePromptKeepingFace());

constexpr auto kScr68xxSummon1 = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha160000">), Wait(20, 30),
    WindowWithFace(), kSpeaks,
    Speaks<Cast::kGuillaume>(u"……呼んだか、姫。", u"……ギヨーム、参上した。"),
    Speaks<Cast::kGuillaume>(u"……用がないなら、俺は行く。"),
    kReward, Sound(kSnd<"013">), EndScene());
// clang-format on

constexpr const char16_t* kTooSad = u"それは、悲しすぎるわ";
// As in the other files, each option constant is also the princess's line at its label.
constexpr const char16_t* kWhatHappened = u"その日、何があったの？";
constexpr const char16_t* kIUnderstand = u"……分かるわ";

// clang-format off
enum class Memory
{
    // Labels start at 1 in Choose's option order. Understand runs into Leave, where every path,
    // and any unmatched answer, meets for his closing line.
    TooSad = 1,
    WhatHappened,
    Understand,
    Leave,
};

// This step list has no music, backdrop, reward or EndScene of its own. Called from
// kScr6851Summon2, it runs on that scene's screen and returns there for the Check and the close.
constexpr auto kScr6851Summon2Memory = Steps(
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……俺を知りたい、か。", u"……物好きな姫だ。"),
    Speaks<Cast::kGuillaume>(u"……俺にとって意味があるのは、", u"戦いだけだ。"),
    Speaks<Cast::kGuillaume>(u"……俺の扉は、", u"黒い雨の降った日に閉ざされた。"),
    kSilentPrompt,
    Choose(u"scr/6851.txt(387)", kTooSad, kWhatHappened, kIUnderstand),
    Branch(Memory::TooSad, Memory::WhatHappened, Memory::Understand),
    Goto(Memory::Leave),
    Label(Memory::TooSad),
    Speaks<Cast::kPrincess>(kTooSad),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……俺が選んだ道だ。", u"……憐れみは要らん。"),
    Goto(Memory::Leave),
    Label(Memory::WhatHappened),
    Speaks<Cast::kPrincess>(kWhatHappened),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……古い秩序も、信仰も、すべて壊された。", u"……俺の大切なものも、奪われた。"),
    Goto(Memory::Leave),
    Label(Memory::Understand),
    Speaks<Cast::kPrincess>(kIUnderstand),
    Label(Memory::Leave),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……しゃべりすぎた。", u"……俺は行く。"));
// clang-format on

constexpr SceneDef kMemory = Scene<kScr6851Summon2Memory>(u"Scr6851Summon2Memory");

constexpr const char16_t* kKnowYou = u"あなたのことが知りたいの";
// Only the first option calls kMemory. The other two are answered in place.
constexpr const char16_t* kKnowMe = u"わたしのことを知ってほしいの";
constexpr const char16_t* kYouMayGo = u"なら、もう行っていいわ";

// clang-format off
enum class Wish
{
    // Close is where every path, including an unmatched answer, reaches TextWindow and kReward. So
    // the reward does not depend on which answer she gives.
    KnowYou = 1,
    KnowMe,
    MayGo,
    Close,
};

// After the memory the scene ends when the game no longer goes on: its
// close would otherwise raise her affinity after a stop.
constexpr auto kScr6851Summon2 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha160000">), FigureInForm<Cast::kGuillaume, 0, 3, 0>(Layer::Figure2), Wait(20, 30),
    WindowWithFace(), kSpeaks,
    Speaks<Cast::kGuillaume>(u"……また呼んだのか。"),
    Speaks<Cast::kGuillaume>(u"……俺に、何を望む。"),
    kSilentPrompt,
    Choose(u"scr/6851.txt(304)", kKnowYou, kKnowMe, kYouMayGo),
    Branch(Wish::KnowYou, Wish::KnowMe, Wish::MayGo),
    Goto(Wish::Close),
    Label(Wish::KnowYou),
    Speaks<Cast::kPrincess>(kKnowYou),
    Call(kMemory), Check(),
    Goto(Wish::Close),
    Label(Wish::KnowMe),
    Speaks<Cast::kPrincess>(kKnowMe),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……騎士と姫の恋物語に", u"付き合う暇はない。……失礼する。"),
    Goto(Wish::Close),
    Label(Wish::MayGo),
    Speaks<Cast::kPrincess>(kYouMayGo),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……そうさせてもらう。"),
    Label(Wish::Close),
    TextWindow(), kReward, EndScene());
// clang-format on

constexpr const char16_t* kMyHobby = u"ええ、趣味よ";
// Each answer only changes his reply before the shared warning.
constexpr const char16_t* kHateMe = u"わたしのことが嫌いなの？";
constexpr const char16_t* kJustTalk = u"ただ、話がしたいだけよ";

// clang-format off
enum class Fury
{
    // Warning is his closing threat, reached by every answer. Talk runs into it without a Goto.
    Hobby = 1,
    Hate,
    Talk,
    Warning,
};

// Unlike the four scenes with kReward, this one never changes affinity. After his warning his
// layer is cleared with a transition and a sound, and the maid speaks alone on Figure1.
constexpr auto kScr6851UnapproachableFury = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha160000">), FigureInForm<Cast::kGuillaume, 0, 3, 0>(Layer::Figure2), Wait(20, 30),
    WindowWithFace(), kSpeaks,
    Speaks<Cast::kGuillaume>(u"……姫。", u"……騎士を呼びつけるのが、お前の趣味か。"),
    kSilentPrompt,
    Choose(u"scr/6851.txt(490)", kMyHobby, kHateMe, kJustTalk),
    Branch(Fury::Hobby, Fury::Hate, Fury::Talk),
    Goto(Fury::Warning),
    Label(Fury::Hobby),
    Speaks<Cast::kPrincess>(kMyHobby),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……悪趣味だな。"),
    Goto(Fury::Warning),
    Label(Fury::Hate),
    Speaks<Cast::kPrincess>(kHateMe),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……好きも嫌いもない。"),
    Speaks<Cast::kGuillaume>(u"……俺は、誰とも馴れ合わん。"),
    Goto(Fury::Warning),
    Label(Fury::Talk),
    Speaks<Cast::kPrincess>(kJustTalk),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……話、か。"),
    Speaks<Cast::kGuillaume>(u"……俺と話しても、", u"面白いことなど何もない。"),
    Label(Fury::Warning),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……俺は、戦いの鬼として闇の道を行く者だ。", u"……命が惜しければ、近づくな。"),
    ClearLayer(Layer::Figure2), Transition(10, kTrs<"4">), Sound(kSnd<"013">), Pause(30),
    FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……行ってしまわれましたわね。"),
    Speaks<Cast::kMaid>(u"でも、近づくなというのは、", u"姫様を案じてのお言葉かもしれませんわ。"),
    EndScene());

// As in Knight36Frame, the speaker's figure gets last value 1. The maid's three pairs differ only
// in her third value (2, 22 or 72).
constexpr auto kMaidScolds = Steps(FigureInForm<Cast::kMaid, 0, 2, 1>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2));
constexpr auto kMaidIndignant = Steps(FigureInForm<Cast::kMaid, 0, 22, 1>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2));
constexpr auto kMaidOutraged = Steps(FigureInForm<Cast::kMaid, 0, 72, 1>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2));
// This mirrors the maid's pairs, giving the speaking form to Guillaume and the silent one to her.
constexpr auto kGuillaumeRetorts = Steps(FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2));

// A linear quarrel with no choice, in which the pairs are switched before every line. His layer is
// cleared with a transition and a sound before the maid's last remark, and kReward comes just
// before EndScene.
constexpr auto kScr68xxVersusMaid = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha150000">), Wait(0, 10),
    TextWindow(), kMaidScolds,
    Speaks<Cast::kMaid>(u"ギヨーム様！", u"お待ちくださいまし！"),
    kGuillaumeRetorts,
    Speaks<Cast::kGuillaume>(u"……侍女か。何の用だ。"),
    kMaidScolds,
    Speaks<Cast::kMaid>(u"先ほど、姫様のお誘いを", u"無下になさいましたわね。"),
    kMaidIndignant,
    Speaks<Cast::kMaid>(u"姫様はあなたとお話ししたくて、", u"わざわざお呼びになったのですよ。"),
    Speaks<Cast::kMaid>(u"それを、あのような言い方で……", u"失礼ではございませんこと？"),
    kGuillaumeRetorts,
    Speaks<Cast::kGuillaume>(u"……女子供のままごとに", u"付き合う気はない。"),
    kMaidOutraged,
    Speaks<Cast::kMaid>(u"ま、ままごとですって！？"),
    kGuillaumeRetorts,
    Speaks<Cast::kGuillaume>(u"……これ以上騒ぐなら、斬る。"),
    kMaidOutraged,
    Speaks<Cast::kMaid>(u"き、斬れるものなら斬ってごらんなさいまし！", u"わたくしは引きませんわ！"),
    kGuillaumeRetorts,
    Speaks<Cast::kGuillaume>(u"……ほう。"),
    kMaidIndignant,
    Speaks<Cast::kMaid>(u"姫様のお気持ちを踏みにじる方は、", u"たとえ騎士様でも許しません！"),
    kGuillaumeRetorts,
    Speaks<Cast::kGuillaume>(u"……威勢だけはいいな。"),
    Speaks<Cast::kGuillaume>(u"……意志を通したければ、", u"それだけの力を身につけろ。", u"……話はそれからだ。"),
    kMaidScolds,
    Speaks<Cast::kMaid>(u"……っ！"),
    kGuillaumeRetorts,
    Speaks<Cast::kGuillaume>(u"……姫にも、そう伝えておけ。"),
    ClearLayer(Layer::Figure2), Transition(10, kTrs<"4">), Sound(kSnd<"051">), Pause(30),
    FigureInForm<Cast::kMaid, 0, 23, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……なんて方なのかしら。", u"でも……言われてみれば、", u"一理ありますわね。"),
    kReward, EndScene());
// clang-format on

constexpr const char16_t* kAboutYou = u"あなたのことを、もっと聞かせて";
// Of the three options, only this one brings the maid into the scene through the pose pairs above.
constexpr const char16_t* kTea = u"お茶でもいかが？";
constexpr const char16_t* kLikeMe = u"わたしのこと、好き？";

// clang-format off
enum class Moment
{
    // All three answers reach Interlude. In the Tea branch the maid speaks twice, and Guillaume's
    // figure is set with kGuillaumeRetorts between her lines.
    AboutYou = 1,
    Tea,
    LikeMe,
    Interlude,
};

// Her face is set before the window opens. After the branch the screen is cleared and another
// backdrop shown for a Wait. Then the first backdrop, her face and his speaking figure are set
// again before his last line and kReward.
constexpr auto kScr6851Summon4 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha160000">), CastFace<Cast::kPrincess, 0, 1>(), Wait(0, 10),
    WindowWithFace(), kSpeaks,
    Speaks<Cast::kGuillaume>(u"……姫か。"),
    Speaks<Cast::kGuillaume>(u"……少しなら、時間をやる。"),
    kSilentPrompt,
    Choose(u"scr/6851.txt(661)", kAboutYou, kTea, kLikeMe),
    Branch(Moment::AboutYou, Moment::Tea, Moment::LikeMe),
    Goto(Moment::Interlude),
    Label(Moment::AboutYou),
    Speaks<Cast::kPrincess>(kAboutYou),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……黒い雨の降った日に、", u"俺はすべてを失った。"),
    Speaks<Cast::kGuillaume>(u"……地位も、誉れも、家族も、名も。"),
    Speaks<Cast::kGuillaume>(u"……残ったのは、この剣だけだ。"),
    Goto(Moment::Interlude),
    Label(Moment::Tea),
    Speaks<Cast::kPrincess>(kTea),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……茶か。", u"……いいだろう。"),
    Speaks<Cast::kGuillaume>(u"……。"),
    Speaks<Cast::kGuillaume>(u"……悪くない。", u"……いい茶だ。"),
    kMaidScolds,
    Speaks<Cast::kMaid>(u"そのお茶、わたくしが", u"お淹れしましたのよ。"),
    kGuillaumeRetorts,
    Speaks<Cast::kGuillaume>(u"……そうか。", u"……礼を言う。"),
    kMaidScolds,
    Speaks<Cast::kMaid>(u"あら……わたくし、お邪魔のようですわね。", u"失礼いたします。"),
    Goto(Moment::Interlude),
    Label(Moment::LikeMe),
    Speaks<Cast::kPrincess>(kLikeMe),
    kSpeaks,
    Speaks<Cast::kGuillaume>(u"……何も感じない。"),
    Label(Moment::Interlude),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha160000">), CastFace<Cast::kPrincess, 0, 1>(), kSpeaks, Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kGuillaume>(u"……時間だ。", u"……俺は行く。"),
    kReward, EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr68xxSummon1>(u"Scr68xxSummon1"),
    Scene<kScr6851Summon2>(u"Scr6851Summon2"),
    kMemory,
    Scene<kScr6851UnapproachableFury>(u"Scr6851UnapproachableFury"),
    Scene<kScr68xxVersusMaid>(u"Scr68xxVersusMaid"),
    Scene<kScr6851Summon4>(u"Scr6851Summon4"),
};

} // namespace

// Returns a view over kScenes, which has static storage. It lists the five summons scenes plus
// kMemory, which kScr6851Summon2 calls.
std::span<const SceneDef> Knight36SummonScenes()
{
    return kScenes;
}

} // namespace GTav
