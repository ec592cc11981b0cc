// The endings that stop the trial before its last turn: every lord poisoned,
// every lord fallen in the duels, every lord dead with the association
// springing its trap, and the princess's knight defeating the spirit of the
// knight king. Each unlocks its gallery entry first and ends with the
// closing card that ends the game; replayed from the gallery it ends with
// the standard end and leaves the game-over variable alone.
#include "cast/Cast.h"
#include "scenario/endings/EndingsScenes.h"
#include "scenario/endings/GameOverClose.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Jump targets for IfReplay and Label in the three closing step lists. Each list places
// Label(Labels::Replay) once, after its game path, so that a replay skips the whole game path.
enum class Labels
{
    Replay = 1,
};

// clang-format off

constexpr Step kCloseAfterCard[] = {
    ReplayGuard(), IfReplay(Labels::Replay),
    ClearScreen(), Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
    SetVar(VarGameOver, 1),
    Return(),
    Label(Labels::Replay), EndScene(),
};

// These are the same steps as the closing card, but SetVar(VarGameOver, 1) runs ahead of the
// cleared screen, the card picture, the 30-frame transition and the click wait. The variable is
// therefore already 1 while the card is up. The game path leaves through Return() and the replay
// path through EndScene(), so neither path runs the other's steps.
constexpr Step kCloseVariableFirst[] = {
    ReplayGuard(), IfReplay(Labels::Replay),
    SetVar(VarGameOver, 1),
    ClearScreen(), Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
    Return(),
    Label(Labels::Replay), EndScene(),
};

// Like kCloseVariableFirst up to the card, but it has neither Return() nor EndScene(). The game
// path runs on into Label(Labels::Replay), which is the last step. A replay jumps straight to that
// label. Both paths therefore stop at the end of the list, and a replay skips both the variable
// and the card.
constexpr Step kCloseReturning[] = {
    ReplayGuard(), IfReplay(Labels::Replay),
    SetVar(VarGameOver, 1),
    ClearScreen(), Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
    Label(Labels::Replay),
};

// The regent brings the news, the maid announces the bishop: the part that
// the poisoner and the blood-river endings share, up to the bishop.
constexpr auto kPoisonerKing = Steps(
    SceneOpening(SeenMark::First, SeenScr00xxPoisonerKing, SetFlag(FlagPoisonerKingEnding, 1), ClearScreen(), Music(30, kMus<"14">),
        Backdrop(kBac<"ha081000">), FigureByCode<Cast::kRegent, 31>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(), Wait(30, 30)),
    Speaks<Cast::kRegent>(u"姫様……ご報告いたします。"),
    Speaks<Cast::kRegent>(u"先ほど、最後に残っておられた諸侯が、", u"急な病でお亡くなりになりました。"),
    Speaks<Cast::kRegent>(u"これで……この国の諸侯は、一人残らず。"),
    Sound(kSnd<"012">), ClearSceneFigures(), Pause(20),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、摂政様。協会の司教様がお見えです。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……来ましたか。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"司教様、何だか恐ろしいお顔をなさって……。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 621>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"無理もありません。", u"諸侯がことごとく、同じ病で倒れたのですから。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"同じ、病……。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 621>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様。……何も、おっしゃいますな。"),
    Music(30, nullptr), HideTextWindow(), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2),
    Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha081000">), FigureByCode<Cast::kCelestin, 31>(Layer::Figure2), Wait(10, 10, kTrs<"9">),
    WindowWithFace(), Music(0, kMus<"02">),
    Speaks<Cast::kCelestin>(u"姫君。試しの見届け役として、参りました。"),
    Speaks<Cast::kCelestin>(u"この国の諸侯は、みな亡くなられた。", u"剣を捧げる者は、もはやおりません。"),
    Speaks<Cast::kCelestin>(u"協会は、結果に至る道筋を問いません。"),
    Speaks<Cast::kCelestin>(u"試しに残られたのは、姫君ただお一人。"),
    Speaks<Cast::kCelestin>(u"よって協会は、姫君を新たな王と認めます。", u"……末永く、ご健勝であられますよう。"),
    FadeOutScene(), Backdrop(kBac<"ia400000">), Transition(30), WaitPage(30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"こうして王女は、ただ一人の王として即位した。"),
    Speaks<Cast::kNarration>(u"諸侯を次々と襲った病が何であったのか、", u"公に語る者は誰もいなかった。"),
    Speaks<Cast::kNarration>(u"女王の治世は、驚くほど平穏であったという。"),
    Speaks<Cast::kNarration>(u"逆らう者が、一人もいなかったからである。"),
    Speaks<Cast::kNarration>(u"宮廷の者たちは、女王から杯を賜ると、", u"決まって顔を青ざめさせたと伝えられる。"),
    Speaks<Cast::kNarration>(u"民は女王を敬い、そして何よりも恐れた。"),
    Speaks<Cast::kNarration>(u"人々は彼女を、ひそかに", u"「毒杯の女王」と呼んだ。"),
    Call(kGameOverClose)
);

// Built like kPoisonerKing: opening, regent's report, maid, a plain-backdrop transition to the
// bishop, narration, then the closing card. The opening wait is Wait(30, 10) rather than Wait(30,
// 30). After FadeOutScene the epilogue goes straight to kMessageBackdrop with the text window.
// There is no card picture and no 30-frame transition or page wait before the narration.
constexpr auto kBloodRiverKing = Steps(
    SceneOpening(SeenMark::First, SeenScr00xxBloodRiverKing, SetFlag(FlagBloodRiverKingEnding, 1), ClearScreen(), Music(30, kMus<"14">),
        Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 31>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(), Wait(30, 10)),
    Speaks<Cast::kRegent>(u"姫様、ご報告いたします。"),
    Speaks<Cast::kRegent>(u"最後に残っておられた諸侯が、", u"決闘の傷がもとで亡くなられました。"),
    Speaks<Cast::kRegent>(u"諸侯は一人残らず、騎士もわずかしか", u"残っておりません。"),
    Sound(kSnd<"012">), ClearSceneFigures(), Pause(20),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、司教様がお見えになりました。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……いよいよですか。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"それにしても、ずいぶん静かになりましたわね。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"まあ、うるさい方々がいなくなって、", u"清々したと言えなくもありませんけれど。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 621>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"侍女殿……それは、さすがに。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"あら、事実を申したまでですわ。"),
    Speaks<Cast::kMaid>(u"さあ姫様、司教様をお待たせしてはいけません。"),
    Music(30, nullptr), HideTextWindow(), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2),
    Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha081000">), FigureByCode<Cast::kCelestin, 31>(Layer::Figure2), Wait(10, 10, kTrs<"9">),
    WindowWithFace(), Music(0, kMus<"02">),
    Speaks<Cast::kCelestin>(u"姫君。この一年で、多くの血が流れました。"),
    Speaks<Cast::kCelestin>(u"諸侯はみな倒れ、騎士の多くも", u"帰らぬ人となった。"),
    Speaks<Cast::kCelestin>(u"協会は、結果に至る道筋を問いません。"),
    Speaks<Cast::kCelestin>(u"残られたのは、姫君ただお一人。"),
    Speaks<Cast::kCelestin>(u"よって協会は、姫君を王と認めましょう。", u"……流れた血の重さを、どうかお忘れなく。"),
    FadeOutScene(), Backdrop(kMessageBackdrop), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"こうして王女は、血の河を渡って玉座に就いた。"),
    Speaks<Cast::kNarration>(u"女王の治世は、意外なほど平穏であった。"),
    Speaks<Cast::kNarration>(u"周辺の国々もまた、それぞれの内乱や飢饉に", u"手を焼いていたからである。"),
    Speaks<Cast::kNarration>(u"宮殿の広間には、一枚の肖像画が掛けられている。"),
    Speaks<Cast::kNarration>(u"剣を携え、こぼれた葡萄酒の杯を前にした", u"女王の姿。"),
    Speaks<Cast::kNarration>(u"その葡萄酒の赤が、何を映しているのか。"),
    Speaks<Cast::kNarration>(u"絵の前に立った者は、", u"誰もが背筋を凍らせたという。"),
    Call(kGameOverClose)
);

// Unlike the other two lords-dead endings, the opening holds a Transition(0) and no Wait, and the
// bishop's part changes music to track 11. Music(0, nullptr) and the kPlainBackdropAlt overlay
// come at the turn in his speech. The epilogue runs in three stretches: narration after the fade,
// then the ha140000 backdrop, where the bishop's figure returns once the face layer is cleared. A
// final fade to kMessageBackdrop comes before Call(kGameOverClose).
constexpr auto kAssociationTrap = Steps(
    SceneOpening(SeenMark::First, SeenScr00xxAssociationTrap, SetFlag(FlagAssociationTrapEnding, 1), ClearScreen(), Transition(0), Music(30, kMus<"14">),
        Backdrop(kBac<"ha081000">), FigureByCode<Cast::kRegent, 31>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), TextWindow()),
    Speaks<Cast::kRegent>(u"姫様……諸侯が、一人残らず亡くなりました。"),
    Speaks<Cast::kRegent>(u"これで試しに残ったのは、姫様お一人。"),
    Speaks<Cast::kRegent>(u"本来ならば、喜ぶべきところなのでしょうが……。"),
    Sound(kSnd<"012">), ClearSceneFigures(),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、摂政様。協会の司教様がお見えです。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……嫌な予感がします。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様、くれぐれもお気をつけて。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"9">), Music(30, kMus<"11">),
    Backdrop(kBac<"ha081000">), FigureByCode<Cast::kCelestin, 31>(Layer::Figure2), Wait(10, 10, kTrs<"9">),
    WindowWithFace(),
    Speaks<Cast::kCelestin>(u"姫君。この国の諸侯は、みな亡くなられました。"),
    Speaks<Cast::kCelestin>(u"試しの決まりをお忘れではありますまい。", u"諸侯の剣を最も多く得た者が、王となる。"),
    Speaks<Cast::kCelestin>(u"剣を捧げる諸侯が、一人もおらぬ今……。"),
    FigureByCode<Cast::kCelestin, 11>(Layer::Figure2),
    Speaks<Cast::kCelestin>(u"姫君が王となる道は、もはや閉ざされました。"),
    Sound(kSnd<"059">), Music(0, nullptr), Overlay(kPlainBackdropAlt),
    Speaks<Cast::kCelestin>(u"協会の名において、姫君を試しより除きます。"),
    Speaks<Cast::kCelestin>(u"これより、この国は協会が預かりましょう。"),
    Speaks<Cast::kCelestin>(u"……ご安心を。痛みは、ございません。"),
    Speaks<Cast::kCelestin>(u"騎士王の加護の、あらんことを。"),
    FadeOutScene(), Music(30, kMus<"11">), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"それから幾日か後、一人の旅人が王都を訪れた。"),
    Speaks<Cast::kNarration>(u"城門は開け放たれ、衛兵の姿はどこにもなかった。"),
    Speaks<Cast::kNarration>(u"厨房には火が残り、", u"食卓には食べかけの皿が並んでいた。"),
    Speaks<Cast::kNarration>(u"まるで城の者すべてが、仕事の途中で", u"かき消えたかのようであった。"),
    HideTextWindow(), Backdrop(kBac<"ha140000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その後、この地は協会ただ一つが治めることとなった。"),
    Speaks<Cast::kNarration>(u"王も諸侯もない国で、協会の教えだけが", u"広まっていった。"),
    Speaks<Cast::kNarration>(u"人々は祈り、協会は人々を導いた。"),
    Speaks<Cast::kNarration>(u"やがて協会の教えは、国境を越えて", u"隣の国にも及んだ。"),
    Speaks<Cast::kNarration>(u"協会の治める二つの国。", u"人はそれを、「協会の国々」と呼んだ。"),
    FigureByCode<Cast::kCelestin, 31>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kNarration>(u"壇上で教えを説く司教の顔には、", u"いつも穏やかな笑みが浮かんでいたという。"),
    FadeOutScene(), Backdrop(kMessageBackdrop), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女とその城の者たちが、どこへ消えたのか。"),
    Speaks<Cast::kNarration>(u"それを知る者は、今も誰一人いない。"),
    Call(kGameOverClose)
);

// Here SceneOpening takes only the seen id. The gallery flag and the music are separate steps
// after it rather than arguments inside it. The scene fades with FadeOutSceneAlt instead of
// FadeOutScene. Only the first spoken line carries .In(30). Narration is split by a return to the
// castle, built with two 20-frame transitions, before the final narration on kPlainBackdropAlt and
// the closing card.
constexpr auto kHeroKing = Steps(
    SceneOpening(SeenScr00xxHeroKing), SetFlag(FlagHeroKingEnding, 1), Music(30, kMus<"02">),
    FadeOutSceneAlt(), Backdrop(kBac<"hc000900">), FigureByCode<Cast::kKnightKingSpirit, 31>(Layer::Figure2), Transition(30),
    WindowWithFace(),
    Speaks<Cast::kKnightKingSpirit>(u"……見事だ。我が剣を退けるとは。").In(30),
    Speaks<Cast::kKnightKingSpirit>(u"剣を受けし者よ。そなたの騎士の剣は、", u"そなたの祈りそのものであった。"),
    Speaks<Cast::kKnightKingSpirit>(u"我は騎士王。この国を興し、", u"八つの剣を受けた者。"),
    Speaks<Cast::kKnightKingSpirit>(u"そなたこそ、我が真の後継者。", u"……この国を、頼んだぞ。"),
    FadeOutSceneAlt(), ClearScreen(), Backdrop(kMessageBackdrop), Pause(30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その夜、国中の人々が同じ夢を見たという。"),
    Speaks<Cast::kNarration>(u"いにしえの騎士王と、一人の王女の騎士が", u"剣を交える夢であった。"),
    Speaks<Cast::kNarration>(u"夢の終わりに、騎士王は微笑み、", u"王女に自らの剣を託したのだという。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Transition(20), Sound(kSnd<"008">), Pause(20),
    Backdrop(kBac<"ha070000">), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Transition(20), Pause(20),
    WindowWithFace(),
    Speaks<Cast::kRegent>(u"お帰りなさいませ、姫様。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様！　ご無事で……本当に、ご無事で！"),
    FigureByCode<Cast::kRegent, 121>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"諸侯が、広間に集まっております。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"みな、同じ夢を見たと申しておりまして。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"皆様、姫様に剣を捧げたいと！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"騎士王が認めた王に、逆らえる者などおりません。"),
    FigureByCode<Cast::kRegent, 121>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"さあ、参りましょう。", u"……私どもの王よ。"),
    ClearScreen(), Backdrop(kPlainBackdropAlt), Pause(30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"こうして王女は、すべての諸侯から剣を受けた。"),
    Speaks<Cast::kNarration>(u"騎士王の再来と讃えられた女王のもとで、", u"国は一つにまとまった。"),
    Speaks<Cast::kNarration>(u"女王は騎士を重んじ、", u"騎士は女王に忠を尽くした。"),
    Speaks<Cast::kNarration>(u"周辺の大国も、この小さな騎士の国には", u"手を出すことができなかったという。"),
    Speaks<Cast::kNarration>(u"騎士の王国は、それから幾世紀にもわたって", u"独立を保ち、栄え続けた。"),
    Speaks<Cast::kNarration>(u"その礎を築いた女王の名は、", u"今も騎士たちの誓いの言葉に残っている。"),
    Call(kGameOverClose)
);

// Registry of the four endings, each under its own scene name. The three closing cards are not in
// this table; they are reached through the definitions below.
constexpr SceneDef kGameOverScenes[] = {
    Scene<kPoisonerKing>(u"Scr00xxPoisonerKing"),
    Scene<kBloodRiverKing>(u"Scr00xxBloodRiverKing"),
    Scene<kAssociationTrap>(u"Scr00xxAssociationTrap"),
    Scene<kHeroKing>(u"Scr00xxHeroKing"),
};

// clang-format on

} // namespace

// These repeat the header's declarations outside the anonymous namespace. A namespace-scope
// constexpr variable is const and would otherwise have internal linkage. The earlier extern
// declaration gives the definitions below external linkage, which files that include
// GameOverClose.h rely on.
extern const SceneDef kGameOverClose;
extern const SceneDef kGameOverCloseVariableFirst;
extern const SceneDef kGameOverCloseReturning;
// All three cards are registered with the same scene name, GameOverClose. They differ only in
// their step lists, so a caller tells them apart by which SceneDef it calls, as the four endings
// do with Call(kGameOverClose).
constexpr SceneDef kGameOverClose = Kit::Scene<kCloseAfterCard>(u"GameOverClose");
constexpr SceneDef kGameOverCloseVariableFirst = Kit::Scene<kCloseVariableFirst>(u"GameOverClose");
constexpr SceneDef kGameOverCloseReturning = Kit::Scene<kCloseReturning>(u"GameOverClose");

// Returns only the four endings in kGameOverScenes, not the closing cards.
std::span<const SceneDef> GameOverScenes()
{
    // The array converts to a span over static storage, so the view stays valid for the whole run.
    return kGameOverScenes;
}

} // namespace GTav
