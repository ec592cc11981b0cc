// The end of the bishop's route: his lead-in on the night of the partner
// choice (time stops; he asks to take off his mask and take her with him),
// the three answers (going with him ends the story with the masked queen;
// the two others give the princess the association's vote), and his ending
// after a won vote.
#include "cast/Cast.h"
#include "scenario/maincast/CourtRoutes.h"
#include "scenario/maincast/CourtStory.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace CourtStory;

// Jump targets inside kLeadInAccept, where she says what face she imagines under his mask. The
// Branch after the three-way Choose picks FairYoungMan, MysteriousOldMan or SaysNothing in option
// order. Each of these shows the unmasked bishop's face with its own third template argument (1, 2
// or 3), and all three then reach HisAnswer. The Goto right after the Branch sends a choice the
// Branch does not take straight to HisAnswer, so no face is shown on that path.
enum class LeadInAccept
{
    FairYoungMan = 1,
    MysteriousOldMan,
    SaysNothing,
    // Shared end of the three faces. SaysNothing falls into it without a Goto, and the two other
    // labels jump here.
    HisAnswer
};
// Jump targets of kBishopEndingLeadIn, which asks three questions in a row. WhereTo, MyWish and
// SaysNothing answer the first question and meet at TimeStops. WhatDidYouDo, YourWorld and Glad
// answer the second and meet at HisRequest. TakeMe, ShowMyWorld and OwnView answer the last, and
// each Calls its own scene. As in LeadInAccept, the Goto after each Branch moves a choice that is
// not taken to the meeting label. After the last Branch, a Return ends the lead-in without calling
// any of the three scenes.
enum class LeadIn
{
    WhereTo = 1,
    MyWish,
    SaysNothing,
    // Reached by every first answer. Here the backdrop changes, both figure layers are cleared,
    // and the bishop is shown on Figure1 before the second question.
    TimeStops,
    WhatDidYouDo,
    YourWorld,
    Glad,
    // Reached by each second answer. His request ends with the third Choose, which decides how the
    // route ends.
    HisRequest,
    // The answer labels restart at 10, so 9 is not used in this scene. TakeMe and ShowMyWorld put
    // a Return after their Call, so control never runs from one answer's Call into the next label.
    // OwnView's Call is the script's last step and needs no Return.
    TakeMe = 10,
    ShowMyWorld,
    OwnView
};
// Single jump target in kBishopEnding. IfReplay(Ending::End) jumps here past SetVar(VarEndingItem,
// 13), so 13 is written only when that jump is not taken.
enum class Ending
{
    End = 1
};
// clang-format off

// Scr0401EndingLeadInAccept: she goes with him; she rules as a masked
// queen with the association.
constexpr auto kLeadInAccept = Steps(
    Speaks<Cast::kPrincess>(u"それでも、連れていって"),
    Music(30, nullptr),
    Speaks<Cast::kCelestin, 1>(Layer::Figure1, Voice<Cast::kCelestin, 470, 1, 1>(), u"ありがとうございます。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 1, 2>(), u"その前に、ひとつお聞かせください。",
        u"この仮面の下に、殿下はどのような顔を思い描いておられますか。"),
    Silent<Cast::kCelestin, 1>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/0401.txt(1274)", u"金髪の美しい青年", u"謎めいた老人", u"何も言わない"),
    Music(0, kMus<"02">),
    HideTextWindow(),
    ClearLayer(Layer::Figure1),
    Sound(kSnd<"014">), Wait(10, 10),
    TextWindow(),
    Branch(LeadInAccept::FairYoungMan, LeadInAccept::MysteriousOldMan, LeadInAccept::SaysNothing),
    Goto(LeadInAccept::HisAnswer),
    Label(LeadInAccept::FairYoungMan),
    CastFace<Cast::kBishopUnmasked, 0, 1>(),
    Speaks<Cast::kCelestin>(u"…………"),
    Goto(LeadInAccept::HisAnswer),
    Label(LeadInAccept::MysteriousOldMan),
    CastFace<Cast::kBishopUnmasked, 0, 2>(),
    Speaks<Cast::kCelestin>(u"…………"),
    Goto(LeadInAccept::HisAnswer),
    Label(LeadInAccept::SaysNothing),
    CastFace<Cast::kBishopUnmasked, 0, 3>(),
    Speaks<Cast::kCelestin>(u"…………"),
    Label(LeadInAccept::HisAnswer),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 1, 3>(), u"……そうですか。",
        u"今の殿下には、私がそのように見えているのですね。"),
    FadeOutSceneAlt(),
    TextWindow(),
    kBishopOurWorldPage,
    HideTextWindow(), Transition(0),
    Backdrop(kBac<"ia060000">), Transition(30), WaitPage(30),
    WindowWithFace<Cast::kNarration, 1>(),
    kMaskedQueenReign,
    FadeOutSceneAlt(),
    ClearScreen(),
    Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
    SetVar(VarGameOver, 1));

// Scr0401EndingLeadInShowWorld: she kisses his mask; their secret.
constexpr auto kLeadInShowWorld = Steps(
    Speaks<Cast::kPrincess>(u"わたしは、あなたにわたしの世界を見せてあげたいの。"),
    Speaks<Cast::kCelestin, 1>(Layer::Figure1, Voice<Cast::kCelestin, 470, 2, 1>(), u"殿下の世界を、私に……？"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 2, 2>(), u"私は、生まれたときから協会の世界しか知りません。",
        u"それ以外の世界があるなど、考えたこともありませんでした。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 2, 3>(), u"……殿下。ひとつだけ、お願いがあります。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 2, 4>(), u"この仮面の、目のところに口づけを。",
        u"協会の者には、固く禁じられていることですが。"),
    Silent<Cast::kCelestin, 1>(Layer::Figure1),
    Speaks<Cast::kPrincess>(u"…………"),
    Speaking<Cast::kCelestin, 11>(Layer::Figure1), Sound(kSnd<"018">),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 2, 5>(), u"……ああ。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 2, 6>(), u"見えます。殿下が、ありのままの姿で。",
        u"仮面越しではない、本当の殿下が。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 2, 7>(), u"これが、殿下の見ている世界なのですね。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 2, 8>(), u"このことは、二人だけの秘密にいたしましょう。",
        u"協会にも、誰にも。"),
    SetVar(VarBishopVoteForced, 1),
    EndScene());

// Scr0401EndingLeadInOwnView: he confesses his love and promises to
// support her.
constexpr auto kLeadInOwnView = Steps(
    Speaking<Cast::kCelestin, 1>(Layer::Figure1),
    Speaks<Cast::kPrincess>(u"同じものが見えなくてもかまわないわ。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 3, 1>(), u"……同じものが見えなくとも。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 3, 2>(), u"そのようなことを仰った方は、初めてです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 3, 3>(), u"見ている世界が違っても、",
        u"こうして言葉を交わすことはできるのですね。"),
    Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 470, 3, 4>(), u"殿下。私は、あなたを愛しています。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 3, 5>(), u"協会がどう決めようとも、",
        u"私は殿下が王となられることを支えましょう。"),
    SetVar(VarBishopVoteForced, 1),
    EndScene());

// Sub-scenes for the last three answers of the lead-in. They are defined before
// kBishopEndingLeadIn because its Call steps name them. They are left out of kBishopEndingScenes,
// so inside this file each one runs only through its Call. kLeadInAcceptDef ends the story: its
// script closes by setting VarGameOver to 1 after the masked queen's reign pages.
constexpr SceneDef kLeadInAcceptDef = Scene<kLeadInAccept>(u"Scr0401EndingLeadInAccept");
// kLeadInShowWorldDef and kLeadInOwnViewDef end the same way, setting VarBishopVoteForced to 1 and
// then EndScene. Either answer leaves the same variable state, and neither touches VarGameOver;
// they differ only in their dialogue, poses and the kiss sound.
constexpr SceneDef kLeadInShowWorldDef = Scene<kLeadInShowWorld>(u"Scr0401EndingLeadInShowWorld");
constexpr SceneDef kLeadInOwnViewDef = Scene<kLeadInOwnView>(u"Scr0401EndingLeadInOwnView");

// Scr0401EndingLeadIn: the maid and the regent plead against the bishop;
// time stops; he asks to take off his mask and take her away.
constexpr auto kBishopEndingLeadIn = Steps(
    SceneOpening(SeenMark::First, SeenScr0401EndingLeadIn, ClearScreen(), Transition(0),
        Music(30, kMus<"04">),
        Backdrop(kBac<"ha160000">), Silent<Cast::kRegent, 4>(Layer::Figure1), Speaking<Cast::kMaid, 2>(Layer::Figure2),
        Transition(30)),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 470, 0, 1>(), u"姫様、どうかお考え直しください！",
        u"よりによって、協会の司教様をお選びになるなんて！"),
    Speaking<Cast::kRegent, 4>(Layer::Figure1), Silent<Cast::kMaid, 2>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 470, 0, 1>(), u"侍女殿の言うとおりです。",
        u"あの者は、人の理の外にいる存在ですぞ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 470, 0, 2>(), u"姫様を、どこへ連れていくつもりか分かったものではありません。"),
    Silent<Cast::kRegent, 4>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(), Transition(0),
    Choose(u"scr/0401.txt(1021)", u"わたしはどこへ連れていかれるの？", u"これがわたしの望みなの", u"何も言わない"),
    Branch(LeadIn::WhereTo, LeadIn::MyWish, LeadIn::SaysNothing),
    Goto(LeadIn::TimeStops),
    Label(LeadIn::WhereTo),
    Speaks<Cast::kPrincess>(u"わたしはどこへ連れていかれるの？"),
    Speaks<Cast::kMaid, 42>(Layer::Figure2, Voice<Cast::kMaid, 470, 0, 2>(), u"それが分からないから、怖いんです！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 470, 0, 3>(), u"協会の館へ行ったときのこと、覚えていらっしゃるでしょう？",
        u"一瞬で行って、一瞬で帰ってきた、あの……"),
    Speaking<Cast::kRegent, 4>(Layer::Figure1), Silent<Cast::kMaid, 2>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 470, 0, 3>(), u"協会に入った者が、俗世に戻った例はございません。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 470, 0, 4>(), u"連れていかれれば、二度とお会いできぬやもしれませぬ。"),
    Silent<Cast::kRegent, 4>(Layer::Figure1), Speaks<Cast::kMaid, 42>(Layer::Figure2, Voice<Cast::kMaid, 470, 0, 4>(), u"姫様のいない世界なんて、わたくし、耐えられません……"),
    Goto(LeadIn::TimeStops),
    Label(LeadIn::MyWish),
    Speaks<Cast::kPrincess>(u"これがわたしの望みなの"),
    Speaks<Cast::kMaid, 72>(Layer::Figure2, Voice<Cast::kMaid, 470, 0, 5>(), u"姫様……！"),
    Speaks<Cast::kMaid, 42>(Layer::Figure2, Voice<Cast::kMaid, 470, 0, 6>(), u"……分かっています。",
        u"姫様は、一度決めたら曲げない方ですもの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 470, 0, 7>(), u"でも、せめて約束してください。",
        u"どこへ行かれても、わたくしのことを忘れないって。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 470, 0, 8>(), u"……約束ですよ。"),
    Goto(LeadIn::TimeStops),
    Label(LeadIn::SaysNothing),
    Speaks<Cast::kPrincess>(u"…………"),
    Speaks<Cast::kMaid, 42>(Layer::Figure2, Voice<Cast::kMaid, 470, 0, 9>(), u"姫様……何か仰ってください……"),
    Label(LeadIn::TimeStops),
    Sound(kSnd<"028">),
    Music(0, nullptr),
    Backdrop(kBac<"ha162000">), Silent<Cast::kRegent, 4>(Layer::Figure1), Silent<Cast::kMaid, 42>(Layer::Figure2), Wait(10, 10, kTrs<"5">),
    Speaks<Cast::kMaid, 42>(Layer::Figure2, Voice<Cast::kMaid, 470, 0, 10>(), u"……あら？　今、鐘の音が……"),
    Sound(kSnd<"059">),
    HideTextWindow(), Wait(10, 10),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10),
    Backdrop(kBac<"ha351000">), Transition(30, kTrs<"5">), WaitPage(30),
    Speaking<Cast::kCelestin, 1>(Layer::Figure1), Wait(10, 10),
    WindowWithFace(),
    Music(0, kMus<"11">),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 0, 1>(), u"お呼びにより、まいりました。王女殿下。"),
    Silent<Cast::kCelestin, 1>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(), Transition(0),
    Choose(u"scr/0401.txt(1135)", u"二人に何をしたの？", u"ここはあなたの世界なの？", u"来てくれて嬉しいわ"),
    Branch(LeadIn::WhatDidYouDo, LeadIn::YourWorld, LeadIn::Glad),
    Goto(LeadIn::HisRequest),
    Label(LeadIn::WhatDidYouDo),
    Speaks<Cast::kPrincess>(u"侍女と摂政に、何をしたの？"),
    Speaks<Cast::kCelestin, 1>(Layer::Figure1, Voice<Cast::kCelestin, 470, 0, 2>(), u"ご心配なく。危ないことは何も。",
        u"お二人は、止まっているように見えるだけです。"),
    Goto(LeadIn::HisRequest),
    Label(LeadIn::YourWorld),
    Speaks<Cast::kPrincess>(u"ここはあなたの世界なの？"),
    Speaks<Cast::kCelestin, 1>(Layer::Figure1, Voice<Cast::kCelestin, 470, 0, 3>(), u"いいえ。ここは、まだ殿下の世界の内側です。",
        u"時の流れから、ほんの少し外れているだけ。"),
    Goto(LeadIn::HisRequest),
    Label(LeadIn::Glad),
    Speaks<Cast::kPrincess>(u"来てくれて嬉しいわ"),
    Speaks<Cast::kCelestin, 1>(Layer::Figure1, Voice<Cast::kCelestin, 470, 0, 4>(), u"……私も、嬉しく思います。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 0, 5>(), u"殿下に呼ばれる日を、ずっと待っておりましたから。"),
    Label(LeadIn::HisRequest),
    Speaks<Cast::kCelestin, 1>(Layer::Figure1, u"…………"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 0, 6>(), u"殿下。私は、私の見ている世界を殿下にお見せしたいのです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 0, 7>(), u"ですが、この仮面をつけている限り、それは叶いません。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 0, 8>(), u"そして仮面を外せば、殿下はもう、",
        u"この世界に留まることはできなくなります。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 470, 0, 9>(), u"それでも……この仮面を外し、",
        u"殿下を連れていってもよろしいですか。"),
    Silent<Cast::kCelestin, 1>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(), Transition(0),
    Choose(u"scr/0401.txt(1196)", u"それでも、連れていって", u"わたしの世界を見せてあげたい", u"同じものが見えなくてもかまわない"),
    Branch(LeadIn::TakeMe, LeadIn::ShowMyWorld, LeadIn::OwnView),
    Return(),
    Label(LeadIn::TakeMe),
    Call(kLeadInAcceptDef),
    Return(),
    Label(LeadIn::ShowMyWorld),
    Call(kLeadInShowWorldDef),
    Return(),
    Label(LeadIn::OwnView),
    Call(kLeadInOwnViewDef));

// Scr0470Ending: the masked queen's reign with the association, told after
// the won vote.
constexpr auto kBishopEnding = Steps(
    SceneOpening(SeenMark::First, SeenScr0470Ending, ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Wait(0, 0)),
    Music(0, kMus<"02">),
    Backdrop(kBac<"hb010000">), Wait(10, 10),
    WindowWithFace<Cast::kNarration, 1>(),
    kMaskedQueenReign,
    FadeOutSceneAlt(),
    Backdrop(kBac<"ia060000">), Transition(30), WaitPage(30),
    TextWindow(),
    kBishopOurWorldPage,
    EndScene(),
    ReplayGuard(),
    IfReplay(Ending::End),
    SetVar(VarEndingItem, 13),
    Label(Ending::End));

// Registered table: first the lead-in on the night of the partner choice, then the ending after
// the won vote. The ending plays kMaskedQueenReign and kBishopOurWorldPage in the reverse order
// from kLeadInAccept. Unlike that path, it does not set VarGameOver.
constexpr SceneDef kBishopEndingScenes[] = {
    Scene<kBishopEndingLeadIn>(u"Scr0401EndingLeadIn"),
    Scene<kBishopEnding>(u"Scr0470Ending"),
};
// clang-format on

} // namespace

// The array has static storage duration, so the returned span stays valid for the whole program
// and always covers its two entries.
std::span<const SceneDef> BishopEndingScenes()
{
    // The array converts to a span of length 2 through std::span's array constructor.
    return kBishopEndingScenes;
}

} // namespace GTav
