// Knight 25, Richard: the close of his story. On the eve of the oath he
// tells the princess he has made peace with his ancestry and asks to take
// his sword from her hand; after the coronation he and the regent remember
// the archive, and his ending marks its item outside a replay.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/ScriptIds.h"
#include "script/registry/SceneCatalog.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Plays the coronation epilogue root script by its name and returns 1 whatever happens in it. The
// ending body reaches it through kCoronation, after the regent's last line.
int CoronationEpilogue(SceneScript& s)
{
    PlayRoot(s, u"Scr00xxCoronationEpilogue");
    // The result is a constant, so nothing after the Call in the ending body can see a difference
    // between playthroughs through this value.
    return 1;
}
// Wraps the function as a scene under its own name so that a Call step can reach it. It is not one
// of the entries of kScenes below; kScr4471EndingBody is the one step list in this file that calls
// it.
constexpr SceneDef kCoronation = SceneFunction(u"Knight25CoronationEpilogue", &CoronationEpilogue);

// clang-format off

// ---------------------------------------------------------------- the final event
enum class Final { Agree = 1, Refuse, Worthy, End };

// Step list of the final event. Its SceneOpening carries the seen mark, so the first viewing is
// recorded inside this body and not in the kScr4470Final wrapper. Richard's figure code switches
// among 1030, 1031, 1131 and 1431 between lines. The three choice texts are in the same order as
// the labels given to Branch: picking the third text, for example, goes to Final::Worthy (3). Each
// label repeats the chosen text as the princess's unvoiced line. Agree and Refuse then jump to End
// (4); Worthy runs straight into it. Richard's voice numbers in group 10 of 4470 are 1 to 13
// before the choice, then 14 to 15, 16 to 17 and 18 in the three branches.
constexpr auto kScr4470FinalBody = Steps(
    SceneOpening(SeenMark::First, SeenScr4470FinalBody, Music(0, kMus<"12">), ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Transition(0),
        Backdrop(kBac<"ha281000">), FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), Wait(30, 30)),
    TextWindow(), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 1>(), u"姫様、夜分に失礼いたします。", u"明日は、いよいよ剣誓の儀ですね。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 2>(), u"その前に、どうしても", u"お伝えしたいことがあって。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 3>(), u"私は……いえ、僕は、", u"ずっと祖先のことで", u"悩んできました。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 4>(), u"裏切り者の血を引く僕が、", u"姫様の騎士でいていいのかと。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 5>(), u"でも、悪霊さんや", u"たくさんの方のおかげで、", u"やっとわかったんです。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 6>(), u"祖先が誰であっても、", u"僕は僕なんだって。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 7>(), u"僕は、僕の剣で", u"姫様をお守りしたい。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 8>(), u"……だから、お願いがあります。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 9>(), u"明日の儀式で、", u"僕の剣を、姫様の手から", u"授けていただけませんか。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 10>(), u"姫様から剣をいただけたら、", u"一生、その剣に恥じぬ騎士になります。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 11>(), u"祖先の分まで、", u"胸を張って生きていけます。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 12>(), u"……図々しいお願いだとは", u"わかっています。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 13>(), u"でも、どうか。", u"僕の剣を、", u"受け取ってください。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/4470.txt(196)", u"ええ、喜んで", u"それはできないわ", u"わたしにふさわしい騎士になりなさい"),
    Branch(Final::Agree, Final::Refuse, Final::Worthy),
    EndScene(), Return(),
    Label(Final::Agree),
    Speaks<Cast::kPrincess>(u"ええ、喜んで"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 14>(), u"本当ですか！"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 15>(), u"ありがとうございます、姫様！", u"このご恩は、一生忘れません！"),
    Goto(Final::End),
    Label(Final::Refuse),
    Speaks<Cast::kPrincess>(u"それはできないわ"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 16>(), u"……そう、ですか。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 17>(), u"いえ、わかっていました。", u"僕には、まだ早いのですね。", u"……それでも、お仕えし続けます。"),
    Goto(Final::End),
    Label(Final::Worthy),
    Speaks<Cast::kPrincess>(u"わたしにふさわしい騎士になりなさい"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4470, 10, 18>(), u"……はい！", u"姫様にふさわしい騎士に、", u"必ずなってみせます！"),
    Label(Final::End),
    EndScene());

// Kept as a named scene so the same definition can be both the target of the Call in kScr4470Final
// and an entry of kScenes.
constexpr SceneDef kFinalBody = Scene<kScr4470FinalBody>(u"Scr4470FinalBody");
// The final event closes the scene once more, however its body ended.
constexpr Step kScr4470Final[] = { Call(kFinalBody), EndScene() };

// ---------------------------------------------------------------- the ending
enum class Ending { Rewarded = 1 };

// Step list of the ending. A crowd line opens it. The regent and Richard then alternate, and each
// SpeaksByCode resets the listener's figure to an idle code: 20 for the regent while Richard
// speaks, 1040 for Richard while the regent speaks. Regent voices run 1 to 10 and Richard's 1 to
// 8, all in group 10 of 4471. Before the epilogue is called, the regent's figure from the last
// exchange is cleared from Figure1. The item variable is set only through the OutsideReplay step,
// keyed by Ending::Rewarded, the single value of its enum.
constexpr auto kScr4471EndingBody = Steps(
    Music(0, kMus<"02">), ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Transition(0),
    Backdrop(kBac<"ha120000">), Sound(kSnd<"034">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kCrowd>(u"女王陛下、万歳！", u"新しい女王様に、栄光あれ！", u"万歳！　万歳！"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha090000">), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Wait(0, 10),
    TextWindow(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4471, 10, 1>(), u"摂政殿！", u"戴冠式、見事でしたね！"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4471, 10, 1>(), u"うむ。", u"姫様……いや、陛下の晴れ姿、", u"亡き陛下にもお見せしたかった。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4471, 10, 2>(), u"リシャール殿も、", u"剣誓の儀では立派であったぞ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4471, 10, 2>(), u"ありがとうございます！"),
    SpeaksByCode<Cast::kRegent, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4471, 10, 3>(), u"陛下から剣を授かる君の顔、", u"なかなかに凛々しかった。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4471, 10, 3>(), u"……実は、緊張で", u"手が震えていたんです。", u"剣を落とさないかと。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4471, 10, 4>(), u"ははは、", u"誰も気づいてはおらぬよ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4471, 10, 5>(), u"君は、あの年代記を", u"読み終えたのだったな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4471, 10, 4>(), u"はい。", u"祖先のことも、一族のことも。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4471, 10, 6>(), u"辛いことも", u"あったであろう。", u"よく乗り越えた。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4471, 10, 5>(), u"摂政殿のおかげです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4471, 10, 6>(), u"あの日、書庫に", u"連れていってくださったから。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4471, 10, 7>(), u"……私は何もしておらぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4471, 10, 7>(), u"いいえ。", u"それに、棚の上の巻物も。"),
    SpeaksByCode<Cast::kRegent, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4471, 10, 8>(), u"……あれは、忘れてくれ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4471, 10, 8>(), u"ふふっ、忘れません！"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4471, 10, 9>(), u"……まったく。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Sound(kSnd<"008">), Wait(30, 30),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(20, 20),
    TextWindow(), Speaks<Cast::kRegent, 43>(Layer::Figure1, Voice<Cast::kRegent, 4471, 10, 10>(), u"……まったく、", u"よい騎士に育ったものだ。"),
    // The coronation epilogue, the end step and the ending's item follow
    // whatever the epilogue and the end step answer.
    ClearLayer(Layer::Figure1),
    Call(kCoronation),
    EndScene(),
    OutsideReplay(Ending::Rewarded, SetVar(VarEndingItem, 25)));

// Named separately for the same reason as kFinalBody: it is called by the wrapper below and also
// listed in kScenes.
constexpr SceneDef kEndingBody = Scene<kScr4471EndingBody>(u"Scr4471EndingBody");
// Unlike the final event, the seen mark for the ending sits in this outer wrapper, and the body is
// called from within its SceneOpening.
constexpr auto kScr4471Ending = Steps(SceneOpening(SeenMark::First, SeenScr4471Ending, Call(kEndingBody)));

// Lists both outer scenes and both bodies, each outer scene before its body. Every registered name
// matches its constant without the leading k. kCoronation is reached by Call and is not one of
// these four.
constexpr SceneDef kScenes[] = {
    Scene<kScr4470Final>(u"Scr4470Final"),
    kFinalBody,
    Scene<kScr4471Ending>(u"Scr4471Ending"),
    kEndingBody,
};
// clang-format on

} // namespace

// Returns a view of the four-entry table. The array is a namespace-scope constexpr object with
// static storage duration, so the span stays valid for the whole run and needs no copy.
std::span<const SceneDef> Knight25EndingScenes()
{
    // The fixed-size array converts implicitly to a dynamic-extent span of const SceneDef.
    return kScenes;
}

} // namespace GTav
