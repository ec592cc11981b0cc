// The end of the bishop's route: his lead-in on the night of the partner
// choice (time stops; he asks to take off his mask and take her with him),
// the three answers (going with him ends the story with the masked queen;
// the two others give the princess the association's vote), and his ending
// after a won vote.
#include "scenario/maincast/CourtCast.h"
#include "scenario/maincast/CourtRoutes.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace CourtCast;

// clang-format off
constexpr const char16_t* kAlone = kCha<"ca040011">;
constexpr const char16_t* kListens = kCha<"ca040010">;

template <int Line> constexpr const char16_t* kLeadMai = kVce<kMaidVoice, 470, 0, Line>;
template <int Line> constexpr const char16_t* kLeadReg = kVce<kRegentVoice, 470, 0, Line>;
template <int Line> constexpr const char16_t* kLeadCel = kVce<kBishopVoice, 470, 0, Line>;
template <int Line> constexpr const char16_t* kAcceptCel = kVce<kBishopVoice, 470, 1, Line>;
template <int Line> constexpr const char16_t* kShowCel = kVce<kBishopVoice, 470, 2, Line>;
template <int Line> constexpr const char16_t* kOwnCel = kVce<kBishopVoice, 470, 3, Line>;

// Scr0401EndingLeadInAccept: she goes with him; she rules as a masked
// queen with the association.
constexpr Step kLeadInAccept[] = {
    Page(kPrincess, u"それでも……ええ、連れていって。"),
    Music(30, nullptr),
    Figure1(kAlone),
    VoicePage(kBishop, kAcceptCel<1>, u"ありがとうございます。"),
    VoicePage(kBishop, kAcceptCel<2>, u"その前に、ひとつお聞かせください。",
        u"この仮面の下に、殿下はどのような顔を思い描いておられますか。"),
    Figure1(kListens),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/0401.txt(1274)", u"金髪の美しい青年", u"謎めいた老人", u"何も言わない"),
    Music(0, kMus<"02">),
    HideTextWindow(),
    ClearLayer(kLayerFigure1),
    Sound(kSnd<"014">), Wait(10, 10),
    TextWindow(),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Face(kCha<"ce600001">),
    Page(kBishop, u"…………"),
    Goto(4),
    Label(2),
    Face(kCha<"ce600002">),
    Page(kBishop, u"…………"),
    Goto(4),
    Label(3),
    Face(kCha<"ce600003">),
    Page(kBishop, u"…………"),
    Label(4),
    VoicePage(kBishop, kAcceptCel<3>, u"……そうですか。",
        u"今の殿下には、私がそのように見えているのですね。"),
    FadeOutSceneAlt(),
    TextWindow(),
    kBishopOurWorldPage,
    HideTextWindow(), Transition(0),
    Backdrop(kBac<"ia060000">), Transition(30), WaitPage(30),
    TextWindow(), Face(kNarrationFace),
    kMaskedQueen1,
    kMaskedQueen2,
    kMaskedQueen3,
    kMaskedQueen4,
    kMaskedQueen5,
    FadeOutSceneAlt(),
    ClearScreen(),
    Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
    SetVar(VarGameOver, 1),
};

// Scr0401EndingLeadInShowWorld: she kisses his mask; their secret.
constexpr Step kLeadInShowWorld[] = {
    Page(kPrincess, u"わたしは、あなたにわたしの世界を見せてあげたいの。"),
    Figure1(kAlone),
    VoicePage(kBishop, kShowCel<1>, u"殿下の世界を、私に……？"),
    VoicePage(kBishop, kShowCel<2>, u"私は、生まれたときから協会の世界しか知りません。",
        u"それ以外の世界があるなど、考えたこともありませんでした。"),
    VoicePage(kBishop, kShowCel<3>, u"……殿下。ひとつだけ、お願いがあります。"),
    VoicePage(kBishop, kShowCel<4>, u"この仮面の、目のところに口づけを。",
        u"協会の者には、固く禁じられていることですが。"),
    Figure1(kListens),
    Page(kPrincess, u"…………"),
    Figure1(kCha<"ca040111">), Sound(kSnd<"018">),
    VoicePage(kBishop, kShowCel<5>, u"……ああ。"),
    VoicePage(kBishop, kShowCel<6>, u"見えます。殿下が、ありのままの姿で。",
        u"仮面越しではない、本当の殿下が。"),
    VoicePage(kBishop, kShowCel<7>, u"これが、殿下の見ている世界なのですね。"),
    VoicePage(kBishop, kShowCel<8>, u"このことは、二人だけの秘密にいたしましょう。",
        u"協会にも、誰にも。"),
    SetVar(VarBishopVoteForced, 1),
    EndScene(),
};

// Scr0401EndingLeadInOwnView: he confesses his love and promises to
// support her.
constexpr Step kLeadInOwnView[] = {
    Figure1(kAlone),
    Page(kPrincess, u"同じものが見えなくても、かまわないわ。"),
    VoicePage(kBishop, kOwnCel<1>, u"……同じものが見えなくとも。"),
    VoicePage(kBishop, kOwnCel<2>, u"そのようなことを仰った方は、初めてです。"),
    VoicePage(kBishop, kOwnCel<3>, u"見ている世界が違っても、",
        u"こうして言葉を交わすことはできるのですね。"),
    Figure1(kCha<"ca040031">),
    VoicePage(kBishop, kOwnCel<4>, u"殿下。私は、あなたを愛しています。"),
    VoicePage(kBishop, kOwnCel<5>, u"協会がどう決めようとも、",
        u"私は殿下が王となられることを支えましょう。"),
    SetVar(VarBishopVoteForced, 1),
    EndScene(),
};

constexpr SceneDef kLeadInAcceptDef = Scene<kLeadInAccept>(u"Scr0401EndingLeadInAccept");
constexpr SceneDef kLeadInShowWorldDef = Scene<kLeadInShowWorld>(u"Scr0401EndingLeadInShowWorld");
constexpr SceneDef kLeadInOwnViewDef = Scene<kLeadInOwnView>(u"Scr0401EndingLeadInOwnView");

// Scr0401EndingLeadIn: the maid and the regent plead against the bishop;
// time stops; he asks to take off his mask and take her away.
constexpr Step kBishopEndingLeadIn[] = {
    MarkSeen(67),
    ClearScreen(), Transition(0),
    Music(30, kMus<"04">),
    Backdrop(kBac<"ha160000">), Figure1(kCha<"ca020040">), Figure2(kCha<"ca010021">),
    Transition(30),
    Face(kPrincessFace), TextWindow(),
    VoicePage(kMaid, kLeadMai<1>, u"姫様、どうかお考え直しください！",
        u"よりによって、協会の司教様をお選びになるなんて！"),
    Figure1(kCha<"ca020041">), Figure2(kCha<"ca010020">),
    VoicePage(kRegent, kLeadReg<1>, u"侍女殿の言うとおりです。",
        u"あの者は、人の理の外にいる存在ですぞ。"),
    VoicePage(kRegent, kLeadReg<2>, u"姫様を、どこへ連れていくつもりか分かったものではありません。"),
    Figure1(kCha<"ca020040">),
    Face(kPrincessFace), Transition(0),
    Choose(u"scr/0401.txt(1021)", u"わたしはどこへ連れていかれるの？", u"これがわたしの望みなの", u"何も言わない"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"わたしは、どこへ連れていかれるの？"),
    Figure2(kCha<"ca010421">),
    VoicePage(kMaid, kLeadMai<2>, u"それが分からないから、怖いんです！"),
    VoicePage(kMaid, kLeadMai<3>, u"協会の館へ行ったときのこと、覚えていらっしゃるでしょう？",
        u"一瞬で行って、一瞬で帰ってきた、あの……"),
    Figure1(kCha<"ca020041">), Figure2(kCha<"ca010020">),
    VoicePage(kRegent, kLeadReg<3>, u"協会に入った者が、俗世に戻った例はございません。"),
    VoicePage(kRegent, kLeadReg<4>, u"連れていかれれば、二度とお会いできぬやもしれませぬ。"),
    Figure1(kCha<"ca020040">), Figure2(kCha<"ca010421">),
    VoicePage(kMaid, kLeadMai<4>, u"姫様のいない世界なんて、わたくし、耐えられません……"),
    Goto(4),
    Label(2),
    Page(kPrincess, u"これが、わたしの望みなの。"),
    Figure2(kCha<"ca010721">),
    VoicePage(kMaid, kLeadMai<5>, u"姫様……！"),
    Figure2(kCha<"ca010421">),
    VoicePage(kMaid, kLeadMai<6>, u"……分かっています。",
        u"姫様は、一度決めたら曲げない方ですもの。"),
    VoicePage(kMaid, kLeadMai<7>, u"でも、せめて約束してください。",
        u"どこへ行かれても、わたくしのことを忘れないって。"),
    VoicePage(kMaid, kLeadMai<8>, u"……約束ですよ。"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"…………"),
    Figure2(kCha<"ca010421">),
    VoicePage(kMaid, kLeadMai<9>, u"姫様……何か仰ってください……"),
    Label(4),
    Sound(kSnd<"028">),
    Music(0, nullptr),
    Backdrop(kBac<"ha162000">), Figure1(kCha<"ca020040">), Figure2(kCha<"ca010420">), Wait(10, 10, kTrs<"5">),
    Figure2(kCha<"ca010421">),
    VoicePage(kMaid, kLeadMai<10>, u"……あら？　今、鐘の音が……"),
    Sound(kSnd<"059">),
    HideTextWindow(), Wait(10, 10),
    ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Wait(10, 10),
    Backdrop(kBac<"ha351000">), Transition(30, kTrs<"5">), WaitPage(30),
    Figure1(kAlone), Wait(10, 10),
    TextWindow(), Face(kPrincessFace),
    Music(0, kMus<"11">),
    VoicePage(kBishop, kLeadCel<1>, u"お呼びにより、まいりました。王女殿下。"),
    Figure1(kListens),
    Face(kPrincessFace), Transition(0),
    Choose(u"scr/0401.txt(1135)", u"二人に何をしたの？", u"ここはあなたの世界なの？", u"来てくれて嬉しいわ"),
    Branch(5, 6, 7),
    Goto(8),
    Label(5),
    Page(kPrincess, u"侍女と摂政に、何をしたの？"),
    Figure1(kAlone),
    VoicePage(kBishop, kLeadCel<2>, u"ご心配なく。危ないことは何も。",
        u"お二人は、止まっているように見えるだけです。"),
    Goto(8),
    Label(6),
    Page(kPrincess, u"ここは、あなたの世界なの？"),
    Figure1(kAlone),
    VoicePage(kBishop, kLeadCel<3>, u"いいえ。ここは、まだ殿下の世界の内側です。",
        u"時の流れから、ほんの少し外れているだけ。"),
    Goto(8),
    Label(7),
    Page(kPrincess, u"来てくれて、嬉しいわ。"),
    Figure1(kAlone),
    VoicePage(kBishop, kLeadCel<4>, u"……私も、嬉しく思います。"),
    VoicePage(kBishop, kLeadCel<5>, u"殿下に呼ばれる日を、ずっと待っておりましたから。"),
    Label(8),
    Figure1(kAlone),
    Page(kBishop, u"…………"),
    VoicePage(kBishop, kLeadCel<6>, u"殿下。私は、私の見ている世界を殿下にお見せしたいのです。"),
    VoicePage(kBishop, kLeadCel<7>, u"ですが、この仮面をつけている限り、それは叶いません。"),
    VoicePage(kBishop, kLeadCel<8>, u"そして仮面を外せば、殿下はもう、",
        u"この世界に留まることはできなくなります。"),
    VoicePage(kBishop, kLeadCel<9>, u"それでも……この仮面を外し、",
        u"殿下を連れていってもよろしいですか。"),
    Figure1(kListens),
    Face(kPrincessFace), Transition(0),
    Choose(u"scr/0401.txt(1196)", u"それでも、連れていって", u"わたしの世界を見せてあげたい", u"同じものが見えなくてもかまわない"),
    Branch(10, 11, 12),
    Return(),
    Label(10),
    Call(kLeadInAcceptDef),
    Return(),
    Label(11),
    Call(kLeadInShowWorldDef),
    Return(),
    Label(12),
    Call(kLeadInOwnViewDef),
};

// Scr0470Ending: the masked queen's reign with the association, told after
// the won vote.
constexpr Step kBishopEnding[] = {
    MarkSeen(112),
    ClearScreen(), HideTextWindow(), Backdrop(kPlain), Wait(0, 0),
    Music(0, kMus<"02">),
    Backdrop(kMessagePlain), Wait(10, 10),
    TextWindow(), Face(kNarrationFace),
    kMaskedQueen1,
    kMaskedQueen2,
    kMaskedQueen3,
    kMaskedQueen4,
    kMaskedQueen5,
    FadeOutSceneAlt(),
    Backdrop(kBac<"ia060000">), Transition(30), WaitPage(30),
    TextWindow(),
    kBishopOurWorldPage,
    EndScene(),
    ReplayGuard(),
    IfReplay(1),
    SetVar(VarEndingItem, 13),
    Label(1),
};

constexpr SceneDef kBishopEndingScenes[] = {
    Scene<kBishopEndingLeadIn>(u"Scr0401EndingLeadIn"),
    Scene<kBishopEnding>(u"Scr0470Ending"),
};
// clang-format on

} // namespace

std::span<const SceneDef> BishopEndingScenes()
{
    return kBishopEndingScenes;
}

} // namespace GTav
