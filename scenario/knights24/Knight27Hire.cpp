// Knight 27, Thibault: his introduction to the court. The sworn guard of
// the princess's missing elder brother tells the regent, the maid and the
// princess that he serves to search for the prince; afterwards the regent
// and the maid judge him. The answers only choose the lines that follow;
// the scene writes nothing, and the first hire closes it once more.
#include "cast/Cast.h"
#include "cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

enum class Hire { Loyal = 1, Together, Manners, Judged, Master, Enough, Wrong, End };

// The steps form two rooms, each set up by clearing the screen, a backdrop, two figures and a
// wait, with a plain backdrop and a short wait between them. Each choice is a ChoicePrompt, then a
// Choose with three options, then a Branch whose labels follow the options in order, as the
// princess's echoed line under each label shows. The Goto right after each Branch runs only when
// Branch does not jump. Manners and Wrong have no Goto of their own, so they fall into the label
// after them. Each option's text appears twice, in Choose and in its echo, so the two must change
// together.
constexpr auto kScr4610Contract = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4610, 10, 1>(), u"お初にお目にかかりやす。", u"ティボーと申しやす。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4610, 10, 1>(), u"ティボー殿は、亡き陛下の御子、", u"王子殿下の護衛を務めていた者でございます。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4610, 10, 2>(), u"へい。王子様がお姿を消されてから、", u"ずっとお探し申し上げておりやした。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4610, 10, 3>(), u"姫様の騎士になりゃあ、", u"お城の中も国じゅうも、大手を振って探せやす。"),
    SpeaksByCode<Cast::kMaid, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kMaid, 4610, 10, 1>(), u"まあ……。では、姫様にお仕えするのは", u"王子様をお探しするため、ですの？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4610, 10, 4>(), u"へい。正直に申しやすと、", u"そういうこって。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4610, 10, 5>(), u"俺の主は、今も王子様", u"ただお一人でさあ。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4610, 10, 2>(), u"……ティボー殿、言葉を選ばれよ。", u"姫様の御前であるぞ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4610, 10, 6>(), u"嘘をつくのは性に合わねえもんで。", u"剣の腕なら、請け合いやす。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4610, 10, 3>(), u"……腕が確かなことは、", u"私も請け合いましょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/4610.txt(153)", u"わたしにも忠誠を誓ってくれる？", u"一緒に兄上を探しましょう", u"礼儀がなっていないわね"),
    Branch(Hire::Loyal, Hire::Together, Hire::Manners),
    Goto(Hire::Judged),
    Label(Hire::Loyal),
    Speaks<Cast::kPrincess>(u"わたしにも忠誠を誓ってくれる？"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4610, 10, 7>(), u"姫様の御身も、命に代えてお守りしやす。"),
    Goto(Hire::Judged),
    Label(Hire::Together),
    Speaks<Cast::kPrincess>(u"一緒に兄上を探しましょう"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4610, 10, 8>(), u"……姫様が、ご一緒に？", u"ありがてえ。百人力でさあ！"),
    Goto(Hire::Judged),
    Label(Hire::Manners),
    Speaks<Cast::kPrincess>(u"礼儀がなっていないわね"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4610, 10, 9>(), u"こ、こいつは面目ねえ。", u"なにぶん田舎育ちなもんで……", u"勘弁してくだせえ。"),
    Label(Hire::Judged),
    // The regent and the maid judge him afterwards.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4610, 10, 4>(), u"……無骨な男でございますが、", u"王子殿下への忠義は本物です。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4610, 10, 2>(), u"ずいぶん正直な方でしたわね。", u"姫様の騎士より、王子様の騎士だなんて。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4610, 10, 3>(), u"あのような方で、大丈夫なのかしら。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/4610.txt(291)", u"ああいう人を使いこなしてこその主よ", u"兄上を探してくれるならそれでいいわ", u"人選を誤ったかしら"),
    Branch(Hire::Master, Hire::Enough, Hire::Wrong),
    Goto(Hire::End),
    Label(Hire::Master),
    Speaks<Cast::kPrincess>(u"ああいう人を使いこなしてこその主よ"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4610, 10, 4>(), u"まあ、頼もしいお言葉ですわ。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4610, 10, 5>(), u"ご立派でございます、姫様。"),
    Goto(Hire::End),
    Label(Hire::Enough),
    Speaks<Cast::kPrincess>(u"兄上を探してくれるならそれでいいわ"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4610, 10, 6>(), u"王子殿下の行方は、", u"私どもも案じております。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4610, 10, 5>(), u"姫様……。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4610, 10, 6>(), u"きっと見つかりますわ、王子様。"),
    Goto(Hire::End),
    Label(Hire::Wrong),
    Speaks<Cast::kPrincess>(u"人選を誤ったかしら"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4610, 10, 7>(), u"いえ、そうとも限りませぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4610, 10, 7>(), u"姫様ったら、", u"もう後悔なさってるんですの？"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kRegent, 4610, 10, 8>(), u"あの男の真っ直ぐさは、", u"いずれ姫様のお力になりましょう。"),
    Label(Hire::End),
    EndScene());

// Wraps the step list as a scene named Scr4610Contract. Keeping it in its own constant lets
// kScr4610FirstHire call it and kScenes list it from one definition, so both refer to the same
// steps. In those steps, each speaker's last Voice number counts up once per line across all
// branches: the regent from 1 to 8, the maid from 1 to 7 and Thibault from 1 to 9. The princess's
// lines carry no Voice.
constexpr SceneDef kContract = Scene<kScr4610Contract>(u"Scr4610Contract");
// The hire closes the scene once more, however the contract scene ended.
constexpr Step kScr4610FirstHire[] = { Call(kContract), EndScene() };

// Registers two scenes: the contract under its own name, and the first hire, which runs the same
// contract steps through Call and then adds its own EndScene. Starting either one plays the same
// dialogue and choices; they differ only by that final step.
constexpr SceneDef kScenes[] = {
    kContract,
    Scene<kScr4610FirstHire>(u"Scr4610FirstHire"),
};
// clang-format on

} // namespace

// Hands out this file's scene table. The array has static storage, so the returned span of two
// entries stays valid for the whole run, and callers get a read-only view rather than their own
// copy.
std::span<const SceneDef> Knight27HireScenes()
{
    // The array converts to a span whose size comes from the array's bound, so adding an entry to
    // kScenes needs no change here.
    return kScenes;
}

} // namespace GTav
