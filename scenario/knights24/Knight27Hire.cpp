// Knight 27, Thibault: his introduction to the court. The sworn guard of
// the princess's missing elder brother tells the regent, the maid and the
// princess that he serves to search for the prince; afterwards the regent
// and the maid judge him. The answers only choose the lines that follow;
// the scene writes nothing, and the first hire closes it once more.
#include "scenario/cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr const char16_t* kThibault = Cast::kThibault.plate;

constexpr const char16_t* kThibaultListens = kCha<"cc061040">;
constexpr const char16_t* kThibaultSpeaks = kCha<"cc061041">;
constexpr const char16_t* kRegentListens = kCha<"ca020020">;
constexpr const char16_t* kRegentSpeaks = kCha<"ca020021">;
constexpr const char16_t* kMaidListens = kCha<"ca010020">;
constexpr const char16_t* kMaidSpeaks = kCha<"ca010021">;
constexpr const char16_t* kMaidAsideListens = kCha<"ca010040">;
constexpr const char16_t* kMaidAsideSpeaks = kCha<"ca010041">;

template <int Line> constexpr const char16_t* kThi = kVce<"thi", 4610, 10, Line>;
template <int Line> constexpr const char16_t* kReg = kVce<"reg", 4610, 10, Line>;
template <int Line> constexpr const char16_t* kMai = kVce<"mai", 4610, 10, Line>;

// The speaker on layer 1 (the regent or the maid) or Thibault on layer 2
// speaks; the other listens.
constexpr std::array<Step, 2> ThibaultTalks(const char16_t* listener)
{
    return { Figure1(listener), Figure2(kThibaultSpeaks) };
}
constexpr std::array<Step, 2> CourtTalks(const char16_t* speaker)
{
    return { Figure1(speaker), Figure2(kThibaultListens) };
}
// After the change of place: the regent on layer 1 and the maid on layer 2.
constexpr std::array<Step, 2> RegentTalks()
{
    return { Figure1(kRegentSpeaks), Figure2(kMaidAsideListens) };
}
constexpr std::array<Step, 2> MaidTalks()
{
    return { Figure1(kRegentListens), Figure2(kMaidAsideSpeaks) };
}

enum class Hire { Loyal = 1, Together, Manners, Judged, Master, Enough, Wrong, End };

constexpr auto kScr4610Contract = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(),
    Backdrop(kBac<"ha160000">), Figure1(kRegentListens), Figure2(kThibaultListens), Wait(30, 30),
    WindowWithFace(),
    ThibaultTalks(kRegentListens),
    VoicePage(kThibault, kThi<1>, u"お初にお目にかかりやす。", u"ティボーと申しやす。"),
    CourtTalks(kRegentSpeaks),
    VoicePage(kRegent, kReg<1>, u"ティボー殿は、亡き陛下の御子、", u"王子殿下の護衛を務めていた者でございます。"),
    ThibaultTalks(kRegentListens),
    VoicePage(kThibault, kThi<2>, u"へい。王子様がお姿を消されてから、", u"ずっとお探し申し上げておりやした。"),
    VoicePage(kThibault, kThi<3>, u"姫様の騎士になりゃあ、", u"お城の中も国じゅうも、大手を振って探せやす。"),
    CourtTalks(kMaidSpeaks),
    VoicePage(kMaid, kMai<1>, u"まあ……。では、姫様にお仕えするのは", u"王子様をお探しするため、ですの？"),
    ThibaultTalks(kMaidListens),
    VoicePage(kThibault, kThi<4>, u"へい。正直に申しやすと、", u"そういうこって。"),
    VoicePage(kThibault, kThi<5>, u"俺の主は、今も王子様", u"ただお一人でさあ。"),
    CourtTalks(kRegentSpeaks),
    VoicePage(kRegent, kReg<2>, u"……ティボー殿、言葉を選ばれよ。", u"姫様の御前であるぞ。"),
    ThibaultTalks(kRegentListens),
    VoicePage(kThibault, kThi<6>, u"嘘をつくのは性に合わねえもんで。", u"剣の腕なら、請け合いやす。"),
    CourtTalks(kRegentSpeaks),
    VoicePage(kRegent, kReg<3>, u"……腕が確かなことは、", u"私も請け合いましょう。"),
    Figure1(kRegentListens),
    ChoicePrompt(),
    Choose(u"scr/4610.txt(153)", u"わたしにも忠誠を誓ってくれる？", u"一緒に兄上を探しましょう", u"礼儀がなっていないわね"),
    Branch(Hire::Loyal, Hire::Together, Hire::Manners),
    Goto(Hire::Judged),
    Label(Hire::Loyal),
    Page(kPrincess, u"わたしにも忠誠を誓ってくれる？"),
    ThibaultTalks(kRegentListens),
    VoicePage(kThibault, kThi<7>, u"姫様の御身も、命に代えてお守りしやす。"),
    Goto(Hire::Judged),
    Label(Hire::Together),
    Page(kPrincess, u"一緒に兄上を探しましょう"),
    ThibaultTalks(kRegentListens),
    VoicePage(kThibault, kThi<8>, u"……姫様が、ご一緒に？", u"ありがてえ。百人力でさあ！"),
    Goto(Hire::Judged),
    Label(Hire::Manners),
    Page(kPrincess, u"礼儀がなっていないわね"),
    ThibaultTalks(kRegentListens),
    VoicePage(kThibault, kThi<9>, u"こ、こいつは面目ねえ。", u"なにぶん田舎育ちなもんで……", u"勘弁してくだせえ。"),
    Label(Hire::Judged),
    // The regent and the maid judge him afterwards.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha080000">), Figure1(kRegentListens), Figure2(kMaidAsideListens), Wait(30, 30),
    WindowWithFace(),
    RegentTalks(),
    VoicePage(kRegent, kReg<4>, u"……無骨な男でございますが、", u"王子殿下への忠義は本物です。"),
    MaidTalks(),
    VoicePage(kMaid, kMai<2>, u"ずいぶん正直な方でしたわね。", u"姫様の騎士より、王子様の騎士だなんて。"),
    VoicePage(kMaid, kMai<3>, u"あのような方で、大丈夫なのかしら。"),
    Figure2(kMaidAsideListens),
    ChoicePrompt(),
    Choose(u"scr/4610.txt(291)", u"ああいう人を使いこなしてこその主よ", u"兄上を探してくれるならそれでいいわ", u"人選を誤ったかしら"),
    Branch(Hire::Master, Hire::Enough, Hire::Wrong),
    Goto(Hire::End),
    Label(Hire::Master),
    Page(kPrincess, u"ああいう人を使いこなしてこその主よ"),
    MaidTalks(),
    VoicePage(kMaid, kMai<4>, u"まあ、頼もしいお言葉ですわ。"),
    RegentTalks(),
    VoicePage(kRegent, kReg<5>, u"ご立派でございます、姫様。"),
    Goto(Hire::End),
    Label(Hire::Enough),
    Page(kPrincess, u"兄上を探してくれるならそれでいいわ"),
    RegentTalks(),
    VoicePage(kRegent, kReg<6>, u"王子殿下の行方は、", u"私どもも案じております。"),
    MaidTalks(),
    VoicePage(kMaid, kMai<5>, u"姫様……。"),
    VoicePage(kMaid, kMai<6>, u"きっと見つかりますわ、王子様。"),
    Goto(Hire::End),
    Label(Hire::Wrong),
    Page(kPrincess, u"人選を誤ったかしら"),
    RegentTalks(),
    VoicePage(kRegent, kReg<7>, u"いえ、そうとも限りませぬ。"),
    MaidTalks(),
    VoicePage(kMaid, kMai<7>, u"姫様ったら、", u"もう後悔なさってるんですの？"),
    RegentTalks(),
    VoicePage(kRegent, kReg<8>, u"あの男の真っ直ぐさは、", u"いずれ姫様のお力になりましょう。"),
    Label(Hire::End),
    EndScene());

constexpr SceneDef kContract = Scene<kScr4610Contract>(u"Scr4610Contract");
// The hire closes the scene once more, however the contract scene ended.
constexpr Step kScr4610FirstHire[] = { Call(kContract), EndScene() };

constexpr SceneDef kScenes[] = {
    kContract,
    Scene<kScr4610FirstHire>(u"Scr4610FirstHire"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight27HireScenes()
{
    return kScenes;
}

} // namespace GTav
