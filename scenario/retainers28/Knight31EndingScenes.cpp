// Knight 31's lead-in and endings. On the eve of the pledge the maid
// fetches him from the tavern; he tells the princess he will fight the
// regent for her after the coronation, and she confesses her love (he asks
// her to wait, or says goodbye for the night), thanks him, or asks him to
// give up the duel. The answer left in PathChoice picks the ending: the
// duel told to a waitress and a new quarrel (A), the duel fought to a draw
// (B), or the regent's account of the knight who never came and his death
// far away (C).
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/registry/SceneCatalog.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Builds a table of compile-time step lists and hands it out through Knight31EndingScenes. The
// registered lead-in root only Calls its body. The body shows two settings of dialogue, asks a
// three-way choice and Calls one of three reply scenes, and two of those ask a further choice and
// Call a short closing scene. On the way, SetTrace writes 0 or 1 into CGTavScr::kSceneChoice in
// the love scene and 2 on the duel path, while the thanks path writes nothing. Each of the three
// endings is its own table entry and Calls the shared coronation epilogue, a native function
// wrapped as a scene.
int CoronationEpilogue(SceneScript& s)
{
    // Playback is handed to the root script named here and no steps for it live in this file, so
    // every ending that Calls kCoronation gets the same epilogue.
    PlayRoot(s, u"Scr00xxCoronationEpilogue");
    return 1;
}
// Wrapping the function as a SceneDef lets step lists Call it like any scene; it is not in
// kScenes, so it is reached only through those Calls.
constexpr SceneDef kCoronation = SceneFunction(u"Knight31CoronationEpilogue", &CoronationEpilogue);

// clang-format off
constexpr Step kWait[] = {
    Speaks<Cast::kLeon>(u"……待っていてくれますか。"),
    Speaks<Cast::kLeon>(u"明日、摂政殿との勝負が済んだら、", u"改めて姫君に申し上げたいことがある。"),
    Speaks<Cast::kLeon>(u"根無し草の私が、", u"初めて根を下ろしたいと思った場所です。"),
    Speaks<Cast::kLeon>(u"今度は、待たせたりしません。"),
    Speaks<Cast::kLeon>(u"……おやすみなさい、姫君。", u"いい夢を。"),
    EndScene(),
};
// Reached only from the WillWait branch of kLove, which records 1 in kSceneChoice first; the five
// lines run in order and EndScene closes the scene.
constexpr SceneDef kWaitScene = Scene<kWait>(u"Scr6370EndingLeadInWait");

constexpr Step kFarewell[] = {
    Speaks<Cast::kLeon>(u"……ありがとう、姫君。", u"今夜のことは、一生忘れません。"),
    EndScene(),
};
// Shared closing scene for the OfCourse and StillYou answers in kLove; both record 0 in
// kSceneChoice before the Call, so those two answers differ only in the princess's echoed line.
constexpr SceneDef kFarewellScene = Scene<kFarewell>(u"Scr6370EndingLeadInFarewell");

// The enumerators start at 1 and are listed in the same order as the three Choose options; only
// their use as Branch and Label arguments ties each one to an option.
enum class Love { OfCourse = 1, WillWait, StillYou };
// The lead-in body passes a null track to Music just before Calling here, and this list starts its
// own track on entry. During the prompt Leon shows code 1030, and each answer switches him back to
// 1031 before the Call. The Return right after Branch keeps execution from running into the
// OfCourse steps if Branch does not jump. The Return after each Call ends this scene once the
// closing scene comes back.
constexpr auto kLove = Steps(
    Music(0, kMus<"04">),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"……参ったな。"),
    Speaks<Cast::kLeon>(u"冗談でかわすのは得意なんですがね。", u"今のは、かわせそうにない。"),
    Speaks<Cast::kLeon>(u"私も、姫君が好きです。"),
    Speaks<Cast::kLeon>(u"ずっと前から。", u"たぶん、初めて手品を見せた日から。"),
    Speaks<Cast::kLeon>(u"でも私は、一度大切な人を", u"待たせて失った男です。"),
    Speaks<Cast::kLeon>(u"そんな男でも、いいんですか。"),
    ChoicePrompt(FigureByCode<Cast::kLeon, 1030>(Layer::Figure2)),
    Choose(u"scr/6370.txt(287)", u"いいに決まっているわ", u"待っているわ", u"それでもあなたがいい"),
    Branch(Love::OfCourse, Love::WillWait, Love::StillYou),
    Return(),
    Label(Love::OfCourse),
    SetTrace(CGTavScr::kSceneChoice, 0), Speaks<Cast::kPrincess>(u"いいに決まっているわ"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Call(kFarewellScene), Return(),
    Label(Love::WillWait),
    SetTrace(CGTavScr::kSceneChoice, 1), Speaks<Cast::kPrincess>(u"待っているわ"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Call(kWaitScene), Return(),
    Label(Love::StillYou),
    SetTrace(CGTavScr::kSceneChoice, 0), Speaks<Cast::kPrincess>(u"それでもあなたがいい"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Call(kFarewellScene), Return()
);
// The same SceneDef is both the target of kLeadInBody's Call and an entry in kScenes.
constexpr SceneDef kLoveScene = Scene<kLove>(u"Scr6370EndingLeadInLove");

// EarlyStart is not a choice: it labels the closing lines that all three answers reach, which is
// why Branch is given only the first three values.
enum class Thanks { GoodKing = 1, StayBeside, DontKnowYet, EarlyStart };
// Unlike kLove, no answer here calls SetTrace, so kSceneChoice keeps whatever value it held before
// this scene. GoodKing and StayBeside Goto EarlyStart after their reply, and DontKnowYet runs
// straight into it. The Goto after Branch sends execution to the closing lines if Branch does not
// jump. For example, picking the second option runs the StayBeside label, shows one reply, jumps
// to EarlyStart and reaches EndScene.
constexpr auto kThanks = Steps(
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"お礼を言うのは、こちらのほうです。"),
    Speaks<Cast::kLeon>(u"流れ者の私を雇って、", u"そばに置いてくださった。"),
    Speaks<Cast::kLeon>(u"姫君のおかげで、", u"退屈しない毎日でしたよ。"),
    Speaks<Cast::kLeon>(u"……約束したのは、私のほうだったのにね。"),
    Speaks<Cast::kLeon>(u"姫君は、これからどうなさるんです？"),
    ChoicePrompt(FigureByCode<Cast::kLeon, 1030>(Layer::Figure2)),
    Choose(u"scr/6370.txt(449)", u"良い王になるわ", u"これからもそばにいて", u"まだ分からないわ"),
    Branch(Thanks::GoodKing, Thanks::StayBeside, Thanks::DontKnowYet),
    Goto(Thanks::EarlyStart),
    Label(Thanks::GoodKing),
    Speaks<Cast::kPrincess>(u"良い王になるわ"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"なれますとも。私が保証します。"),
    Goto(Thanks::EarlyStart),
    Label(Thanks::StayBeside),
    Speaks<Cast::kPrincess>(u"これからもそばにいて"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"……姫君がそう望むなら、喜んで。"),
    Goto(Thanks::EarlyStart),
    Label(Thanks::DontKnowYet),
    Speaks<Cast::kPrincess>(u"まだ分からないわ"),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2), Speaks<Cast::kLeon>(u"それでいいんですよ。", u"答えは、ゆっくり探せばいい。"),
    Label(Thanks::EarlyStart),
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"さ、明日は早い。", u"今夜はもうお休みください、姫君。"),
    EndScene()
);
constexpr SceneDef kThanksScene = Scene<kThanks>(u"Scr6370EndingLeadInThanks");

// Has no choice and no SetTrace of its own. Its only Call, in kLeadInBody's NoDuel branch, records
// 2 in kSceneChoice before entering.
constexpr Step kDuel[] = {
    FigureByCode<Cast::kLeon, 1031>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"……決闘をやめろ、ですか。"),
    Speaks<Cast::kLeon>(u"姫君にそう言われたら、", u"断れるはずがない。"),
    Speaks<Cast::kLeon>(u"分かりました。剣は抜きません。"),
    Speaks<Cast::kLeon>(u"摂政殿には、私から詫びておきます。"),
    Speaks<Cast::kLeon>(u"……実は、ほっとしているんです。"),
    Speaks<Cast::kLeon>(u"最近、どうも体の具合がよくなくてね。"),
    Speaks<Cast::kLeon>(u"酒場の親父にも言われました。", u"長くはないぞ、って。"),
    Speaks<Cast::kLeon>(u"……おっと、今のは聞かなかったことに。"),
    Speaks<Cast::kLeon>(u"姫君の戴冠を見届けたら、", u"少し旅に出ようと思います。"),
    Speaks<Cast::kLeon>(u"古い知り合いに、", u"会っておきたいのでね。"),
    Speaks<Cast::kLeon>(u"なに、すぐ戻りますよ。"),
    Speaks<Cast::kLeon>(u"……たぶん。"),
    Speaks<Cast::kLeon>(u"おやすみなさい、姫君。", u"姫君の治める国は、きっといい国になる。"),
    EndScene(),
};
constexpr SceneDef kDuelScene = Scene<kDuel>(u"Scr6370EndingLeadInDuel");

// Same ordering rule as the other choice enums: LoveYou, ThankYou and NoDuel match the three
// Choose options in order.
enum class LeadIn { LoveYou = 1, ThankYou, NoDuel };
// Two settings run in sequence. Each opens with the same clear steps and Transition(0), then a
// Backdrop, Leon's 1030 figure and Wait(30, 30) before the text window appears. Paired
// FigureByCode calls on Figure1 and Figure2 alternate the maid between codes 20 and 21 and Leon
// between 1041 and 1040 as the speaker changes. ClearLayer(Layer::Face) drops the maid's CastFace
// portrait before her figure goes on Figure1. Of the three branches, only NoDuel sets the trace
// here; the other two leave it to the scenes they Call.
constexpr auto kLeadInBody = Steps(
    Music(0, kMus<"07">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha301200">), FigureByCode<Cast::kLeon, 1030>(Layer::Figure2), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kLeon, 1031>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"親父、もう一杯。", u"……明日は大事な日なんでね。"),
    CastFace<Cast::kMaid, 0, 1>(), FigureByCode<Cast::kLeon, 1030>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"レオン様！　やっぱりここにいらした！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"おや、侍女殿。", u"こんな酒場に、どうしました。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様がお呼びです。", u"今すぐお城へ来てください。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"今すぐ？　剣誓の儀を明日に控えた夜に？"),
    Speaks<Cast::kLeon>(u"……分かりました。", u"酔いを醒ましながら参りましょう。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"もう、飲みすぎです。", u"姫様の前でふらふらしないでくださいね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"はは、肝に銘じますよ。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……レオン様。", u"姫様を、泣かせないでくださいね。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha091000">), FigureByCode<Cast::kLeon, 1030>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kLeon, 1031>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"お呼びですか、姫君。"),
    Speaks<Cast::kLeon>(u"明日はいよいよ剣誓の儀ですね。"),
    Speaks<Cast::kLeon>(u"……実は、姫君に黙っていたことがあります。"),
    Speaks<Cast::kLeon>(u"戴冠が済んだら、摂政殿と", u"決闘をすることになりましてね。"),
    Speaks<Cast::kLeon>(u"噂が本当になったってわけです。", u"姫君のそばにいる資格を賭けて。"),
    Speaks<Cast::kLeon>(u"……姫君は、どう思われます？"),
    ChoicePrompt(FigureByCode<Cast::kLeon, 1030>(Layer::Figure2)),
    Choose(u"scr/6370.txt(189)", u"あなたが好き", u"今までありがとう", u"決闘はやめて"),
    Branch(LeadIn::LoveYou, LeadIn::ThankYou, LeadIn::NoDuel),
    Return(),
    Label(LeadIn::LoveYou),
    Music(20, nullptr),
    Speaks<Cast::kPrincess>(u"あなたが好き"),
    Call(kLoveScene), Return(),
    Label(LeadIn::ThankYou),
    Speaks<Cast::kPrincess>(u"今までありがとう"),
    Call(kThanksScene), Return(),
    Label(LeadIn::NoDuel),
    Speaks<Cast::kPrincess>(u"決闘はやめて"),
    SetTrace(CGTavScr::kSceneChoice, 2),
    Call(kDuelScene), Return()
);
constexpr SceneDef kLeadInBodyScene = Scene<kLeadInBody>(u"Scr6370EndingLeadInBody");

// The registered lead-in root holds a single Call, so the whole body runs as a nested scene; once
// it returns, this list has no further steps.
constexpr Step kLeadIn[] = {
    Call(kLeadInBodyScene),
};

// Plays the shared coronation epilogue and FadeOutSceneAlt before starting its own music, clears
// and backdrop, so the rest of the ending follows the epilogue. Like kEndingC it asks no choice
// and sets no trace. HideTextWindow before Transition(0) takes the window down for the backdrop
// change, and WindowWithFace brings it back. ClearLayer on both figure layers empties the stage
// before the maid's closing lines on Figure1.
constexpr auto kEndingA = Steps(
    Call(kCoronation), FadeOutSceneAlt(),
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ia330000">), Transition(30), WaitPage(30),
    TextWindow(), CastFace<Cast::kWaitress, 0, 1>(),
    Speaks<Cast::kWaitress>(u"それで、それで？", u"摂政様との決闘はどうなったんです？"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kLeon>(u"摂政殿の剣が、私の喉元でぴたりと止まった。"),
    Speaks<Cast::kLeon>(u"私の剣も、摂政殿の胸の前で止まっていた。"),
    Speaks<Cast::kLeon>(u"まあ、引き分けってやつですよ。", u"……ということにしておいてください。"),
    CastFace<Cast::kWaitress, 0, 1>(),
    Speaks<Cast::kWaitress>(u"えー、なんだかずるい終わり方！"),
    Sound(kSnd<"012">), CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(u"……聞き捨てならんな。", u"あれは私の勝ちであろう。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kLeon>(u"げっ、摂政殿。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"051">),
    Backdrop(kBac<"ha300200">), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(10, 20),
    WindowWithFace(),
    Speaks<Cast::kRegent>(u"陛下の前で、適当なことを吹聴されては困る。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"適当とは心外な。", u"先に剣を止めたのは摂政殿でしょう。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"止めてやったのだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"はいはい。では、もう一勝負しますか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"望むところだ！　表へ出よ！"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"おっと、陛下の御前で剣を抜くので？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ぐっ……口の減らぬ男だ！"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Sound(kSnd<"010">), Wait(10, 20),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"陛下、あのお二人は放っておきましょう。"),
    Speaks<Cast::kMaid>(u"仲がいいんだか悪いんだか。", u"さ、お茶の時間ですよ。"),
    EndScene()
);

// End is a label only, not a choice, so Branch gets the first three values and all three answers
// converge on it.
enum class EndingB { TreatWounds = 1, LetThemDrink, ComingToo, End };
// Music(30, ...) is started before the Call to the coronation epilogue. In both exchanges of the
// fight, sound 006 goes with Leon's code 1241 and sound 007 with the regent's code 221. The
// closing choice follows the kThanks pattern: TreatWounds and LetThemDrink Goto End, ComingToo
// falls through, and the Goto after Branch reaches End if Branch does not jump. No answer calls
// SetTrace, so the choice changes only the princess's echoed line.
constexpr auto kEndingB = Steps(
    Music(30, kMus<"02">), Call(kCoronation), EndScene(),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Sound(kSnd<"031">), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(30, 30),
    TextWindow(), Music(0, kMus<"05">),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"お待たせしました、摂政殿。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"来たか。逃げるかと思っていたぞ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"陛下に待っていてくれと言った手前、", u"逃げるわけにはいきませんよ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ならば、遠慮はせぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ええ。参ります！"),
    Sound(kSnd<"006">), FigureByCode<Cast::kLeon, 1241>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"はあっ！"),
    Sound(kSnd<"007">), FigureByCode<Cast::kRegent, 221>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"甘いっ！"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"陛下、始まっちゃいました！"),
    Speaks<Cast::kMaid>(u"摂政様、あんなにお強かったんですね……。"),
    Sound(kSnd<"020">), ClearLayer(Layer::Figure2), Wait(10, 20, kTrs<"8">),
    Speaks<Cast::kMaid>(u"あっ、レオン様が飛ばされ……"),
    FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……てない！　踏みとどまりました！"),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha261000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(10, 10),
    WindowWithFace(),
    FigureByCode<Cast::kLeon, 1241>(Layer::Figure2), Sound(kSnd<"006">),
    Speaks<Cast::kLeon>(u"これで、どうです！"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Sound(kSnd<"007">),
    Speaks<Cast::kRegent>(u"まだまだっ！"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"お二人とも、もうふらふらです……！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 421>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"はあ、はあ……しぶとい男だ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1441>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ははっ、お互い様ですよ。"),
    Music(30, nullptr),
    Speaks<Cast::kLeon>(u"……やめにしませんか。", u"このままじゃ、二人とも倒れる。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……引き分け、か。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ええ。勝負の続きは、酒場でどうです？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……煮込みの旨い店でなら、付き合おう。"),
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kLeon, 1031>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"陛下。見ての通りです。"),
    Speaks<Cast::kLeon>(u"勝ちも負けもしませんでした。"),
    Speaks<Cast::kLeon>(u"でも、これで摂政殿にも", u"認めてもらえた気がします。"),
    Speaks<Cast::kLeon>(u"……陛下、あの夜の約束の続きを", u"申し上げてもいいですか。"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"待て。その前に、酒場が先であろう。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"もう、お二人とも！", u"陛下、このお二人、どうしましょう？"),
    ChoicePrompt(FigureByCode<Cast::kMaid, 30>(Layer::Figure2)),
    Choose(u"scr/6371.txt(468)", u"二人とも手当てを受けなさい", u"酒場へ行かせてあげて", u"わたしも一緒に行くわ"),
    Branch(EndingB::TreatWounds, EndingB::LetThemDrink, EndingB::ComingToo),
    Goto(EndingB::End),
    Label(EndingB::TreatWounds), Speaks<Cast::kPrincess>(u"二人とも手当てを受けなさい"), Goto(EndingB::End),
    Label(EndingB::LetThemDrink), Speaks<Cast::kPrincess>(u"酒場へ行かせてあげて"), Goto(EndingB::End),
    Label(EndingB::ComingToo), Speaks<Cast::kPrincess>(u"わたしも一緒に行くわ"),
    Label(EndingB::End),
    EndScene()
);

// First half of ending C. Every change of shot repeats ClearScreen and ClearLayers over the same
// four layers (TextWindow, Face, Effect12, Effect13) with true, then a new Backdrop and
// TextWindow, so no portrait or effect from the previous shot is left on screen.
// FaceByCode<Cast::kGoodsNotice, 1> puts an image on the face layer for the quoted letter. The
// list ends with FadeOutScene rather than EndScene, and kEndingC Calls the coronation epilogue
// right after it.
constexpr Step kEndingCPart1[] = {
    Music(0, kMus<"02">),
    ClearScreen(), ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), Transition(0),
    Backdrop(kBac<"hb000100">), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kRegent>(u"あれから、一年が経つ。"),
    Speaks<Cast::kRegent>(u"戴冠の翌日、私は中庭で", u"あの男を待っていた。"),
    ClearScreen(), ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true),
    Backdrop(kBac<"ha262000">), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRegent, 41>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kRegent>(u"日が傾いても、レオン殿は来なかった。"),
    ClearScreen(), ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true),
    Backdrop(kBac<"ha261000">), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRegent, 41>(Layer::Figure2), Wait(30, 30, kTrs<"9">),
    TextWindow(),
    Speaks<Cast::kRegent>(u"逃げたのかと、腹を立てたものだ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様、レオン様のお部屋が", u"空っぽになっています……！"),
    ClearScreen(), ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true),
    Backdrop(kBac<"hb000100">), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kRegent>(u"あの男は、何も言わずに国を去っていた。"),
    Speaks<Cast::kRegent>(u"陛下は、何もおっしゃらなかった。"),
    Speaks<Cast::kRegent>(u"ただ、政務の合間に、", u"ふと窓の外を見ておられることが増えた。"),
    Speaks<Cast::kRegent>(u"私は、陛下をお支えすることに努めた。"),
    Speaks<Cast::kRegent>(u"それが摂政の務めだからだ。", u"……そう、思っていた。"),
    Speaks<Cast::kRegent>(u"だが、いつからだろう。", u"務めだけではなくなっていたのは。"),
    ClearScreen(), ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true),
    Backdrop(kBac<"ha072000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 40>(Layer::Figure2), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kRegent>(u"陛下、西の国境から知らせが参りました。"),
    Backdrop(kBac<"ha070000">), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"ご報告いたします。", u"レオン殿の行方が分かりました。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"……申せ。"),
    CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"遠い南の町で、病に倒れ、", u"この春、亡くなられたとのことです。"),
    ClearLayer(Layer::Face), Sound(kSnd<"026">), Wait(10, 20, kTrs<"2">),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そんな……レオン様が……。"),
    Speaks<Cast::kMaid>(u"だから、何も言わずに……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 441>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……あの男め。", u"最後まで、格好をつけおって。"),
    FigureByCode<Cast::kRegent, 141>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"陛下。あの男が遺したものが", u"届いております。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"これは……手紙と、指輪？"),
    ClearScreen(), ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true),
    Backdrop(kBac<"hb000100">), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kRegent>(u"手紙には、ただ一行。"),
    FaceByCode<Cast::kGoodsNotice, 1>(),
    Speaks<Cast::kRegent>(u"『摂政殿へ。勝負は、あなたの勝ちです』"),
    Speaks<Cast::kRegent>(u"……あの男は知っていたのだ。", u"私自身が気づく前から。"),
    Speaks<Cast::kRegent>(u"私が、陛下をお慕いしていることを。"),
    FadeOutScene(),
};
constexpr SceneDef kEndingCPart1Scene = Scene<kEndingCPart1>(u"Scr63xxEndingCPart1");

// Second half of ending C. Music(0, nullptr) with three Pause(30) steps holds on the dark backdrop
// before the next setting appears. Leon alternates between codes 30 and 31 during the exchange.
// For the fight, ClearLayers is followed by a new track and Overlay, and
// ClearLayer(Layer::Figure2) later removes Leon before the last two backdrops. Unlike part 1, this
// list closes with EndScene.
constexpr Step kEndingCPart2[] = {
    Music(0, nullptr),
    ClearScreen(), ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), Backdrop(kBac<"hb000100">), Transition(0),
    Pause(30), Pause(30), Pause(30),
    Backdrop(kBac<"ha130000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kDrillKnight, 0, 1>(),
    Speaks<Cast::kVengefulKnight>(u"見つけたぞ、レオン。", u"十年前、砂の海で受けた傷の礼だ。"),
    FigureByCode<Cast::kLeon, 30>(Layer::Figure2), Wait(20, 30),
    FigureByCode<Cast::kLeon, 31>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"……やれやれ。", u"古い借りは、忘れた頃にやってくる。"),
    FigureByCode<Cast::kLeon, 30>(Layer::Figure2),
    Speaks<Cast::kVengefulKnight>(u"病で痩せ細ったと聞いたが、本当らしいな。"),
    Speaks<Cast::kVengefulKnight>(u"剣を抜け。", u"丸腰の相手を斬る趣味はない。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kLeon, 31>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"律儀ですね。", u"……いいでしょう、お相手します。"),
    CastFace<Cast::kDrillKnight, 0, 1>(), FigureByCode<Cast::kLeon, 30>(Layer::Figure2),
    Speaks<Cast::kVengefulKnight>(u"行くぞっ！"),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), Music(0, kMus<"04">), Sound(kSnd<"015">),
    Overlay(kBac<"hb000203">), TextWindow(),
    ClearLayer(Layer::Face), FigureByCode<Cast::kLeon, 631>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"ぐっ……！"),
    CastFace<Cast::kDrillKnight, 0, 1>(),
    Speaks<Cast::kVengefulKnight>(u"どうした、昔の冴えはどこへ行った！"),
    Speaks<Cast::kVengefulKnight>(u"これで終わりだ！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kLeon, 231>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"……終わるのは、そっちですよ。"),
    CastFace<Cast::kDrillKnight, 0, 1>(),
    Speaks<Cast::kVengefulKnight>(u"がっ……！　ば、馬鹿な……。"),
    ClearLayer(Layer::Face), Sound(kSnd<"052">), Wait(10, 20, kTrs<"6">),
    TextWindow(), FigureByCode<Cast::kLeon, 231>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"……借りは、返しましたよ。"),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), ClearLayer(Layer::Figure2), Sound(kSnd<"020">), Wait(30, 30),
    Backdrop(kBac<"ha350000">), Wait(30, 30), Pause(30),
    TextWindow(),
    Speaks<Cast::kLeon>(u"……ああ、空が高い。"),
    Speaks<Cast::kLeon>(u"姫君……いや、陛下。", u"約束を破ってばかりの男で、すみません。"),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true),
    Backdrop(kBac<"hb000100">), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kLeon>(u"……せめて、退屈だけは", u"させなかったでしょう？"),
    EndScene(),
};
constexpr SceneDef kEndingCPart2Scene = Scene<kEndingCPart2>(u"Scr63xxEndingCPart2");

// Order matters here: the fade, then the regent's account, then the shared epilogue, then Leon's
// last scene. This puts the epilogue between the two halves instead of at the start as in A and B.
// Both halves are also registered in kScenes under their own names.
constexpr Step kEndingC[] = {
    FadeOutScene(), Call(kEndingCPart1Scene), Call(kCoronation), Call(kEndingCPart2Scene),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kLeadIn>(u"Scr6370EndingLeadIn"),
    kLeadInBodyScene,
    kLoveScene,
    kThanksScene,
    kDuelScene,
    kWaitScene,
    kFarewellScene,
    Scene<kEndingA>(u"Scr63xxEndingA"),
    Scene<kEndingB>(u"Scr6371EndingB"),
    Scene<kEndingC>(u"Scr63xxEndingC"),
    kEndingCPart1Scene,
    kEndingCPart2Scene,
};

} // namespace

// Returns a span over the namespace-scope constexpr array of 12 SceneDefs, which has static
// storage, so the span stays valid for the life of the program. The lead-in root comes first, then
// its sub-scenes, then the three endings and ending C's two parts; kCoronation is not among them.
std::span<const SceneDef> Knight31EndingScenes()
{
    // The array converts to the span implicitly and its length comes from the array, so adding an
    // entry to kScenes needs no change here.
    return kScenes;
}

} // namespace GTav
