// Knight 25, Richard: the close of his story. On the eve of the oath he
// tells the princess he has made peace with his ancestry and asks to take
// his sword from her hand; after the coronation he and the regent remember
// the archive, and his ending marks its item outside a replay.
#include "scenario/cast/CourtCast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/registry/SceneCatalog.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

int CoronationEpilogue(CGTavScr& s)
{
    PlayRoot(s, u"Scr00xxCoronationEpilogue");
    return 1;
}
constexpr SceneDef kCoronation = SceneFunction(u"Knight25CoronationEpilogue", &CoronationEpilogue);

// clang-format off
constexpr const char16_t* kCrowd = Cast::kCrowd.plate;

constexpr const char16_t* kFacing = kCha<"cc041030">;
constexpr const char16_t* kSpeaks = kCha<"cc041031">;
constexpr const char16_t* kBright = kCha<"cc041131">;
constexpr const char16_t* kEarnest = kCha<"cc041431">;
constexpr const char16_t* kToRegent = kCha<"cc041040">;
constexpr const char16_t* kToRegentSpeaks = kCha<"cc041041">;
constexpr const char16_t* kToRegentBright = kCha<"cc041141">;
constexpr const char16_t* kRegentListens = kCha<"ca020020">;
constexpr const char16_t* kRegentSpeaks = kCha<"ca020021">;
constexpr const char16_t* kRegentAmused = kCha<"ca020121">;
constexpr const char16_t* kRegentAbashed = kCha<"ca020421">;

template <int Line> constexpr const char16_t* kRic4470 = kVce<"ric", 4470, 10, Line>;
template <int Line> constexpr const char16_t* kRic4471 = kVce<"ric", 4471, 10, Line>;
template <int Line> constexpr const char16_t* kReg4471 = kVce<"reg", 4471, 10, Line>;

// ---------------------------------------------------------------- the final event
enum class Final { Agree = 1, Refuse, Worthy, End };

constexpr auto kScr4470FinalBody = Steps(
    MarkSeen(119),
    Music(0, kMus<"12">), ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Transition(0),
    Backdrop(kBac<"ha281000">), Figure2(kFacing), Wait(30, 30),
    TextWindow(), Figure2(kSpeaks), Face(kPrincessFace),
    VoicePage(kRichard, kRic4470<1>, u"姫様、夜分に失礼いたします。", u"明日は、いよいよ剣誓の儀ですね。"),
    VoicePage(kRichard, kRic4470<2>, u"その前に、どうしても", u"お伝えしたいことがあって。"),
    VoicePage(kRichard, kRic4470<3>, u"私は……いえ、僕は、", u"ずっと祖先のことで", u"悩んできました。"),
    Figure2(kEarnest),
    VoicePage(kRichard, kRic4470<4>, u"裏切り者の血を引く僕が、", u"姫様の騎士でいていいのかと。"),
    Figure2(kSpeaks),
    VoicePage(kRichard, kRic4470<5>, u"でも、城の精さんや", u"たくさんの方のおかげで、", u"やっとわかったんです。"),
    Figure2(kBright),
    VoicePage(kRichard, kRic4470<6>, u"祖先が誰であっても、", u"僕は僕なんだって。"),
    Figure2(kSpeaks),
    VoicePage(kRichard, kRic4470<7>, u"僕は、僕の剣で", u"姫様をお守りしたい。"),
    Figure2(kEarnest),
    VoicePage(kRichard, kRic4470<8>, u"……だから、お願いがあります。"),
    VoicePage(kRichard, kRic4470<9>, u"明日の儀式で、", u"僕の剣を、姫様の手から", u"授けていただけませんか。"),
    Figure2(kSpeaks),
    VoicePage(kRichard, kRic4470<10>, u"姫様から剣をいただけたら、", u"一生、その剣に恥じぬ騎士になります。"),
    Figure2(kBright),
    VoicePage(kRichard, kRic4470<11>, u"祖先の分まで、", u"胸を張って生きていけます。"),
    Figure2(kEarnest),
    VoicePage(kRichard, kRic4470<12>, u"……図々しいお願いだとは", u"わかっています。"),
    Figure2(kSpeaks),
    VoicePage(kRichard, kRic4470<13>, u"でも、どうか。", u"僕の剣を、", u"受け取ってください。"),
    Figure2(kFacing),
    ChoicePrompt(),
    Choose(u"scr/4470.txt(196)", u"ええ、喜んで", u"それはできないわ", u"わたしにふさわしい騎士になりなさい"),
    Branch(Final::Agree, Final::Refuse, Final::Worthy),
    EndScene(), Return(),
    Label(Final::Agree),
    Page(kPrincess, u"ええ、喜んで"),
    Figure2(kBright),
    VoicePage(kRichard, kRic4470<14>, u"本当ですか！"),
    VoicePage(kRichard, kRic4470<15>, u"ありがとうございます、姫様！", u"このご恩は、一生忘れません！"),
    Goto(Final::End),
    Label(Final::Refuse),
    Page(kPrincess, u"それはできないわ"),
    Figure2(kEarnest),
    VoicePage(kRichard, kRic4470<16>, u"……そう、ですか。"),
    Figure2(kSpeaks),
    VoicePage(kRichard, kRic4470<17>, u"いえ、わかっていました。", u"僕には、まだ早いのですね。", u"……それでも、お仕えし続けます。"),
    Goto(Final::End),
    Label(Final::Worthy),
    Page(kPrincess, u"わたしにふさわしい騎士になりなさい"),
    Figure2(kBright),
    VoicePage(kRichard, kRic4470<18>, u"……はい！", u"姫様にふさわしい騎士に、", u"必ずなってみせます！"),
    Label(Final::End),
    EndScene());

constexpr SceneDef kFinalBody = Scene<kScr4470FinalBody>(u"Scr4470FinalBody");
// The final event closes the scene once more, however its body ended.
constexpr Step kScr4470Final[] = { Call(kFinalBody), EndScene() };

// ---------------------------------------------------------------- the ending
enum class Ending { Rewarded = 1 };

// Richard on layer 2 speaks to the regent, or the regent to him.
constexpr std::array<Step, 2> Richard(const char16_t* pose)
{
    return { Figure1(kRegentListens), Figure2(pose) };
}
constexpr std::array<Step, 2> Regent(const char16_t* pose)
{
    return { Figure1(pose), Figure2(kToRegent) };
}

constexpr auto kScr4471EndingBody = Steps(
    Music(0, kMus<"02">), ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Transition(0),
    Backdrop(kBac<"ha120000">), Sound(kSnd<"034">), Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Page(kCrowd, u"女王陛下、万歳！", u"新しい女王様に、栄光あれ！", u"万歳！　万歳！"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha090000">), Figure2(kToRegent), Figure1(kRegentListens),
    Wait(0, 10),
    TextWindow(),
    Richard(kToRegentBright),
    VoicePage(kRichard, kRic4471<1>, u"摂政殿！", u"戴冠式、見事でしたね！"),
    Regent(kRegentSpeaks),
    VoicePage(kRegent, kReg4471<1>, u"うむ。", u"姫様……いや、陛下の晴れ姿、", u"亡き陛下にもお見せしたかった。"),
    VoicePage(kRegent, kReg4471<2>, u"リシャール殿も、", u"剣誓の儀では立派であったぞ。"),
    Richard(kToRegentBright),
    VoicePage(kRichard, kRic4471<2>, u"ありがとうございます！"),
    Regent(kRegentAmused),
    VoicePage(kRegent, kReg4471<3>, u"陛下から剣を授かる君の顔、", u"なかなかに凛々しかった。"),
    Richard(kToRegentSpeaks),
    VoicePage(kRichard, kRic4471<3>, u"……実は、緊張で", u"手が震えていたんです。", u"剣を落とさないかと。"),
    Regent(kRegentSpeaks),
    VoicePage(kRegent, kReg4471<4>, u"ははは、", u"誰も気づいてはおらぬよ。"),
    VoicePage(kRegent, kReg4471<5>, u"君は、あの年代記を", u"読み終えたのだったな。"),
    Richard(kToRegentSpeaks),
    VoicePage(kRichard, kRic4471<4>, u"はい。", u"祖先のことも、一族のことも。"),
    Regent(kRegentSpeaks),
    VoicePage(kRegent, kReg4471<6>, u"辛いことも", u"あったであろう。", u"よく乗り越えた。"),
    Richard(kToRegentBright),
    VoicePage(kRichard, kRic4471<5>, u"摂政殿のおかげです。"),
    Richard(kToRegentSpeaks),
    VoicePage(kRichard, kRic4471<6>, u"あの日、書庫に", u"連れていってくださったから。"),
    Regent(kRegentSpeaks),
    VoicePage(kRegent, kReg4471<7>, u"……私は何もしておらぬ。"),
    Richard(kToRegentBright),
    VoicePage(kRichard, kRic4471<7>, u"いいえ。", u"それに、棚の上の巻物も。"),
    Regent(kRegentAbashed),
    VoicePage(kRegent, kReg4471<8>, u"……あれは、忘れてくれ。"),
    Richard(kToRegentBright),
    VoicePage(kRichard, kRic4471<8>, u"ふふっ、忘れません！"),
    Regent(kRegentSpeaks),
    VoicePage(kRegent, kReg4471<9>, u"……まったく。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Sound(kSnd<"008">), Wait(30, 30),
    Backdrop(kBac<"ha080000">), Figure1(kCha<"ca020030">), Wait(20, 20),
    TextWindow(), Figure1(kCha<"ca020431">),
    VoicePage(kRegent, kReg4471<10>, u"……まったく、", u"よい騎士に育ったものだ。"),
    // The coronation epilogue, the end step and the ending's item follow
    // whatever the epilogue and the end step answer.
    ClearLayer(Layer::Figure1),
    Call(kCoronation),
    EndScene(),
    OutsideReplay(Ending::Rewarded, SetVar(768, 25)));

constexpr SceneDef kEndingBody = Scene<kScr4471EndingBody>(u"Scr4471EndingBody");
constexpr Step kScr4471Ending[] = { MarkSeen(120), Call(kEndingBody) };

constexpr SceneDef kScenes[] = {
    Scene<kScr4470Final>(u"Scr4470Final"),
    kFinalBody,
    Scene<kScr4471Ending>(u"Scr4471Ending"),
    kEndingBody,
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight25EndingScenes()
{
    return kScenes;
}

} // namespace GTav
