// Lord 8's story chain: the boy lord who governs alone. The first visit
// with his question about the oath vote, the second visit (his book, or
// hide-and-seek), the masked visitor who sows distrust at night, the book
// sent back, and the last chapter in which he offers his sword or falls to
// the masked stranger. The scenes leave the princess's answers in answer
// words 10 to 12; the rules move the chain.
#include "cast/Cast.h"
#include "interfaces/IGTavData.h"
#include "scenario/lords/LordScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr Step kVisitDeclined[] = {
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"せっかくの名産のキャベツが……。", u"摂政様が余計なことをおっしゃるから。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"私は、ただお勧めしただけですが。"),
};
// clang-format on
constexpr SceneDef kVisitDeclinedDef = Scene<kVisitDeclined>(u"Scr2453VisitDeclined");

// clang-format off
constexpr auto kUnderstandingReply = Steps(
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"わかっていただけて、うれしいです。")
);
// clang-format on
constexpr SceneDef kUnderstandingReplyDef = Scene<kUnderstandingReply>(u"Scr2453UnderstandingReply");

// clang-format off
constexpr auto kNobleDuty = Steps(
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"……でも、それが貴族の務めですから。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"領民の暮らしは、僕の判断ひとつで決まるんです。")
);
// clang-format on
constexpr SceneDef kNobleDutyDef = Scene<kNobleDuty>(u"Scr2453NobleDuty");

// clang-format off
constexpr auto kColdFarewell = Steps(
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"……そうですか。では、この話はもうしません。"),
    Music(0, kMus<"06">),
    ChangeBackdrop(kBac<"ha111000">), Wait(0, 10),
    WindowWithFace(),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"本日は、お越しいただきありがとうございました。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"では、またいずれ。")
);
// clang-format on
constexpr SceneDef kColdFarewellDef = Scene<kColdFarewell>(u"Scr2453ColdFarewell");

// Jump labels for the three answers to lord 8's goodbye in kFarewellChoice. Branch lists them in
// the same order as the Choose options, so the first option reaches Goodbye, the second VisitAgain
// and the third ComeWhenFree; the Return right after Branch stops the steps there if Branch falls
// through. The answer is also kept in trace slot kSceneChoice + 2, the only place this file writes
// that slot. The last label needs no Return because the step list ends there.
enum class Farewell
{
    Goodbye = 1,
    VisitAgain,
    ComeWhenFree
};
// clang-format off
constexpr auto kFarewellChoice = Steps(
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"僕は、いつも怖いんです。"),
    Speaks<Cast::kArnaud, 23>(Layer::Figure2, u"僕が間違えたら、この領地は荒れ果ててしまう。"),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"だから、絶対に失敗できないんです。"),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"……すみません。愚痴を言ってしまいました。"),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"姫様の背負っているものは、", u"僕なんかよりずっと重いのに。"),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"そうだ、異国から取り寄せたお茶があるんです。", u"ぜひ飲んでいってください。"),
    ChangeBackdrop(kBac<"ha111000">), Wait(30, 30, kTrs<"9">),
    WindowWithFace(),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"今日は、来てくださってありがとうございました。"),
    FigureByCode<Cast::kArnaud, 30>(Layer::Figure2),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(515)", u"さようなら", u"また遊びに来るわね", u"暇なときに遊びに来て").IntoTrace(CGTavScr::kSceneChoice + 2),
    Branch(Farewell::Goodbye, Farewell::VisitAgain, Farewell::ComeWhenFree), Return(),
    Label(Farewell::Goodbye), Speaks<Cast::kPrincess>(u"さようなら"), Return(),
    Label(Farewell::VisitAgain), Speaks<Cast::kPrincess>(u"また遊びに来るわね"), Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"はい、ぜひ！"), Return(),
    Label(Farewell::ComeWhenFree), Speaks<Cast::kPrincess>(u"暇なときに遊びに来て"), Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"暇なとき……ですか。", u"……はい。")
);
// clang-format on
constexpr SceneDef kFarewellChoiceDef = Scene<kFarewellChoice>(u"Scr2453FarewellChoice");

// Labels for the answer to lord 8's first question, whether the princess resents his vote against
// her at the council. Resent and NoGrudge jump to Answered with Goto after their lines, while
// WhyOpposed runs on into the Answered label, so all three reach the apology and the second
// question. This first answer goes through IntoWork into Band, not into a trace slot, and
// PlayNoblesseObligeVisit moves it afterwards.
enum class Visit
{
    Resent = 1,
    NoGrudge,
    WhyOpposed,
    // Not an answer: the join point that every branch reaches before the second question.
    Answered
};
// clang-format off
constexpr auto kNoblesseObligeVisit = Steps(
    Speaks<Cast::kMaid, 4>(Layer::Figure2, u"では、さっそく支度をしましょう！"),
    Music(30, nullptr), Sound(kSnd<"002">), FadeOutScene(),
    Backdrop(kBac<"ha180000">), Transition(10, kTrs<"6">), Pause(30),
    Backdrop(kBac<"ha110000">), Transition(10, kTrs<"6">), Pause(30),
    WindowWithFace(),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"ようこそ、王女殿下。", u"領民を代表して、歓迎いたします。"),
    Music(0, kMus<"08">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Transition(20, kTrs<"6">), Pause(30),
    WindowWithFace(),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"来てくださって、ありがとうございます。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"……姫様は、まだ怒っていらっしゃいますか？", u"年の初めの会議で、僕が姫様の即位に反対したことを。"),
    FigureByCode<Cast::kArnaud, 30>(Layer::Figure2),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(307)", u"恨んでいるわ", u"恨んでなんかいない", u"どうして反対したの？").IntoWork(CGTavScr::kBand),
    Branch(Visit::Resent, Visit::NoGrudge, Visit::WhyOpposed), Goto(Visit::Answered),
    Label(Visit::Resent), Speaks<Cast::kPrincess>(u"……正直、恨んでいるわ。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"……そうですよね。僕も、つらかったんです。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"でも、あのときはまだ、", u"姫様を判断する材料が何もなかったから。"),
    Goto(Visit::Answered),
    Label(Visit::NoGrudge), Speaks<Cast::kPrincess>(u"恨んでなんかいないわ。"),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"よかった……ずっと気にしていたんです。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"あのときは、姫様を判断する材料がなかった。", u"仕方のないことだったんです。"),
    Goto(Visit::Answered),
    Label(Visit::WhyOpposed), Speaks<Cast::kPrincess>(u"どうして反対したの？"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"姫様を判断する材料が、何もなかったからです。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"宰相殿は、少なくとも", u"これまでに力を示していましたから。"),
    Label(Visit::Answered),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"試すようなことを言って、ごめんなさい。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"でも、僕は領主です。慎重にならなきゃいけない。", u"好き嫌いだけで王を選ぶわけにはいかないんです。"),
    FigureByCode<Cast::kArnaud, 30>(Layer::Figure2),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(364)", u"気遣ってくれてありがとう", u"ひとりで背負いすぎよ", u"言い訳は聞きたくないわ")
        .IntoTrace(CGTavScr::kSceneChoice + 1)
);
// Index 0 of the second question: the princess thanks him, Arnaud answers gladly, and the visit
// ends with the three-way farewell choice.
constexpr Step kVisitThanks[] = {
    Speaks<Cast::kPrincess>(u"気遣ってくれてありがとう"),
    Call(kUnderstandingReplyDef), Check(), Call(kFarewellChoiceDef),
};
// Index 1: Arnaud defends his duty to his people, then the same farewell choice as index 0
// follows.
constexpr Step kVisitTooMuch[] = {
    Speaks<Cast::kPrincess>(u"ひとりで背負いすぎよ"),
    Call(kNobleDutyDef), Check(), Call(kFarewellChoiceDef),
};
// Index 2: the cold farewell replaces the farewell choice, so on this path kFarewellChoice never
// runs and trace slot kSceneChoice + 2 is not written.
constexpr Step kVisitNoExcuses[] = {
    Speaks<Cast::kPrincess>(u"言い訳は聞きたくないわ"),
    Call(kColdFarewellDef),
};
// clang-format on

// The visit. Word 11 keeps the answer about the oath vote (the first
// question, kept in Band), written once the second question is answered.
int PlayNoblesseObligeVisit(SceneScript& s)
{
    // One name for all RunSteps calls, so the answer pages run under the same scene name as the
    // visit itself.
    constexpr const char16_t* kName = u"Scr2453NoblesseObligeVisit";
    // A zero from the visit's steps is passed straight back, before any trace slot is read or
    // changed.
    if (!RunSteps<kNoblesseObligeVisit>(s, kName))
        return 0;
    // Choose stored the second answer here as an index: 0 thanks, 1 carrying too much alone, 2 no
    // excuses. It must be read before the next line overwrites the slot.
    int second = s.TraceAt(CGTavScr::kSceneChoice + 1);
    // The slot now takes the first answer from Band, so afterwards it holds the oath-vote answer
    // and the second answer lives only in second. Example: Band holds 2 (why did you oppose) and
    // the second answer was 1; second becomes 1, the slot becomes 2, and kVisitTooMuch runs.
    s.TraceAt(CGTavScr::kSceneChoice + 1) = s.Band();
    // Each branch hands back whatever its pages return.
    if (second == 0)
        return RunSteps<kVisitThanks>(s, kName);
    if (second == 1)
        return RunSteps<kVisitTooMuch>(s, kName);
    if (second == 2)
        return RunSteps<kVisitNoExcuses>(s, kName);
    // Any value outside 0 to 2 ends the visit with 1 and plays no reply, though the slot has
    // already been overwritten.
    return 1;
}

// Registered as a function scene, so the Call on this definition in kNoblesseObligeV2 runs
// PlayNoblesseObligeVisit rather than a plain step list.
constexpr SceneDef kNoblesseObligeVisitDef = SceneFunction(u"Scr2453NoblesseObligeVisit", &PlayNoblesseObligeVisit);

// Labels for the maid's invitation: Visit calls the visit function, NoFlattery calls the short
// declined scene, and both reach End. The choice index is kept in trace slot kSceneChoice.
enum class Invitation
{
    Visit = 1,
    NoFlattery,
    End
};
// clang-format off
constexpr auto kNoblesseObligeV2 = Steps(
    Music(0, kMus<"06">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure2), Wait(20, 30),
    WindowWithFace(), Speaks<Cast::kMaid, 3>(Layer::Figure2, u"姫様、アルノー様のことをご存じですか？"),
    Speaks<Cast::kMaid>(u"まだ十歳なのに、おひとりで領地を治めていらっしゃるんです。"),
    Speaks<Cast::kMaid>(u"どんな暮らしをなさっているんでしょう。"),
    Speaks<Cast::kMaid>(u"お友達もいなくて、きっとお寂しいですよね。"),
    Speaks<Cast::kMaid>(u"姫様、アルノー様の領地へ", u"遊びに行ってみませんか？"),
    Speaks<Cast::kMaid>(u"年の近い方が来てくだされば、", u"きっとお喜びになりますよ。"),
    Sound(kSnd<"012">), PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 40, Cast::kRegent>(u"本当は、自分が遊びに行きたいだけでしょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 74>(Layer::Figure2, u"ち、違います！"),
    Speaks<Cast::kMaid, 64>(Layer::Figure2, u"……あそこの野菜と果物は、", u"ちょっと気になりますけど。"),
    PairSpeaks<Cast::kRegent, 620, Cast::kMaid, 40, Cast::kRegent>(u"ですが、諸侯と親しくなるのは良いことです。"),
    Speaks<Cast::kRegent>(u"目的は、あくまで彼らの票ですから。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 44>(Layer::Figure2, u"摂政様は、すぐそうやって計算なさるんだから。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(165)", u"アルノーの領地へ遊びに行く", u"媚びを売りに行くのはいや").IntoTrace(CGTavScr::kSceneChoice),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Branch(Invitation::Visit, Invitation::NoFlattery), Goto(Invitation::End),
    Label(Invitation::Visit), Speaks<Cast::kPrincess>(u"いいわ。アルノーの領地へ遊びに行くわ。"),
    Call(kNoblesseObligeVisitDef), Check(), Goto(Invitation::End),
    Label(Invitation::NoFlattery), Speaks<Cast::kPrincess>(u"媚びを売りに行くのはいやよ。"),
    Call(kVisitDeclinedDef), Check(),
    Label(Invitation::End),
    EndScene()
);
// clang-format on
constexpr SceneDef kNoblesseObligeV2Def = Scene<kNoblesseObligeV2>(u"Scr2453NoblesseObligeV2");
// clang-format off
constexpr Step kNoblesseOblige[] = { Call(kNoblesseObligeV2Def), Check(), EndScene() };

// Night: the masked stranger visits lord 8.
constexpr auto kDarkVisitor = Steps(
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"……姫様、また来てくださるといいな。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"今日は、本当に楽しかった。"),
    Music(0, nullptr), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2),
    Speaks<Cast::kNarration>(u"そのとき、闇の中から声がした。"),
    Music(0, kMus<"13">),
    Speaks<Cast::kArnaud, 23>(Layer::Figure2, u"誰だ！？　誰かいるのか！"),
    Sound(kSnd<"051">),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"怖がることはない。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"……仮面？　あなたは、何者ですか。"),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"私は、お前の心の闇が遣わした者。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 23>(Layer::Figure2, u"衛兵！　衛兵はどこだ！"),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"無駄だ。皆、深い眠りの底にある。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"……何が目的ですか。"),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"目的か。お前の友となりに来たまで。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"友……？"),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"お前は、ずっとひとりであった。"),
    Speaks<Cast::kMaskedMan>(u"誰ひとり、まことのお前を見てはおらぬ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"……そんなこと。"),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"あの王女とて同じこと。"),
    Speaks<Cast::kMaskedMan>(u"あれがお前を訪ねるのは、お前が領主ゆえだ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 23>(Layer::Figure2, u"姫様は、そんな人じゃない！"),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"そう思うか。ならば、試してみるがいい。"),
    Speaks<Cast::kMaskedMan>(u"剣誓の儀が近づけば、", u"あれの本心も知れよう。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 23>(Layer::Figure2, u"出ていけ！　二度と来るな！"),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"ふ……つれぬことだ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"……。"),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"また来よう。剣誓の儀が近づく頃に。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"来なくていい。"),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"そう拒むな。"),
    Speaks<Cast::kMaskedMan>(u"いずれお前は、私の花嫁となるのだから。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 23>(Layer::Figure2, u"花嫁……！？　何を言って……！"),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"眠るがいい、私の花嫁よ。"),
    ClearLayer(Layer::Face), Sound(kSnd<"051">), Transition(10, kTrs<"5">), Pause(20),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"……消えた。夢、だったのかな……。")
);
// clang-format on
constexpr SceneDef kDarkVisitorDef = Scene<kDarkVisitor>(u"Scr2453DarkVisitor");

// clang-format off
constexpr auto kRegentAndMaid = Steps(
    EndScene(), Check(),
    Music(0, kMus<"07">), Backdrop(kBac<"ha081000">), Wait(10, 10),
    TextWindow(),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 40, Cast::kRegent>(u"姫様は、アルノー殿とずいぶん仲良くなられたようですね。"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 140, Cast::kMaid>(u"はい！　とても楽しそうでした。"),
    Speaks<Cast::kMaid>(u"それに、あそこのキャベツ、本当においしかったんです。"),
    PairSpeaks<Cast::kRegent, 620, Cast::kMaid, 40, Cast::kRegent>(u"……それが目当てでしたか。"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 240, Cast::kMaid>(u"ち、違いますよ！"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 40, Cast::kRegent>(u"まあ、よいでしょう。"),
    Speaks<Cast::kRegent>(u"姫様にもアルノー殿にも、遊び相手が必要です。"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 440, Cast::kMaid>(u"お二人とも、たまには羽目を外さないと。"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 40, Cast::kRegent>(u"それはそうと。"),
    Speaks<Cast::kRegent>(u"公費で、いったいどれだけ食べたのです？"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 640, Cast::kMaid>(u"……え、ええと。", u"キャベツを、少々……。")
);
// clang-format on
constexpr SceneDef kRegentAndMaidDef = Scene<kRegentAndMaid>(u"Scr2453RegentAndMaid");

// clang-format off
constexpr auto kHideAndSeek = Steps(
    Speaks<Cast::kArnaud, 23>(Layer::Figure2, u"い、今からですか！？"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"……かくれんぼ、やったことないです。"),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"でも、やってみたい！"),
    Sound(kSnd<"010">), FadeOutScene(),
    Backdrop(kBac<"ha111000">), Wait(10, 10),
    TextWindow(), Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様ー？　どちらですかー？"),
    Speaks<Cast::kMaid>(u"もう日が暮れますよー！"),
    Sound(kSnd<"009">), FigureByCode<Cast::kMaid, 731>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"きゃっ！　姫様、なんて格好を！"),
    Sound(nullptr),
    Speaks<Cast::kMaid>(u"ほこりだらけじゃないですか！"),
    Speaks<Cast::kArnaud, 12>(Layer::Figure2, u"見つけた！　次は姫様が鬼ですよ！"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"アルノー様まで！"),
    Speaks<Cast::kArnaud, 12>(Layer::Figure2, u"あっ、見つかっちゃった。"),
    Sound(kSnd<"009">), Speaks<Cast::kArnaud>(u"じゃあ、もう一回！"),
    Sound(nullptr), Speaks<Cast::kMaid, 73>(Layer::Figure1, u"もう、真っ暗ですよ……。"),
    Speaks<Cast::kArnaud, 2>(Layer::Figure2, u"……本当だ。もうこんな時間。"),
    Speaks<Cast::kArnaud, 42>(Layer::Figure2, u"……姫様、もう帰っちゃうんですか？"),
    Speaks<Cast::kArnaud, 2>(Layer::Figure2, u"今日はありがとうございました。", u"また、遊びに来てくださいね。")
);
// clang-format on
constexpr SceneDef kHideAndSeekDef = Scene<kHideAndSeek>(u"Scr2453HideAndSeek");

// Labels for the princess's answer to Arnaud's wish for a playmate: MeetHugues promises an
// introduction and jumps to Answered, HideAndSeek plays the hide-and-seek scene and runs into
// Answered. Both paths then play the regent and maid talk and Arnaud's closing line. This Choose
// has no IntoTrace or IntoWork, so no slot keeps its answer.
enum class PlaymateWish
{
    MeetHugues = 1,
    HideAndSeek,
    Answered
};
// clang-format off
constexpr auto kPlaymateWishPages = Steps(
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"ユーグ殿というのは、宰相殿が育てた騎士ですよね。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"僕は、本当の遊びというのを知らないんです。"),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"物心ついたときから、ずっと勉強ばかりで。"),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"一度でいいから、誰かと思いきり遊んでみたい。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(881)", u"ユーグを紹介してあげる", u"今からかくれんぼしましょう"),
    FigureByCode<Cast::kArnaud, 30>(Layer::Figure2),
    Branch(PlaymateWish::MeetHugues, PlaymateWish::HideAndSeek), Goto(PlaymateWish::Answered),
    Label(PlaymateWish::MeetHugues), Speaks<Cast::kPrincess>(u"今度、ユーグを紹介してあげるわ。"), Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"本当ですか！　楽しみです！"), Goto(PlaymateWish::Answered),
    Label(PlaymateWish::HideAndSeek), Speaks<Cast::kPrincess>(u"今からかくれんぼしましょう"), Call(kHideAndSeekDef), Check(),
    Label(PlaymateWish::Answered),
    Call(kRegentAndMaidDef), Check(),
    FadeOutScene(), Backdrop(kBac<"ha101000">), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"今日は楽しかったな。", u"こんな日は、生まれて初めてかもしれない。")
);
// clang-format on

int PlayDarkVisitorUnlessUnit3Dead(SceneScript& s)
{
    // Replay mode follows the data's fun mode. In fun mode the unit check is skipped and the
    // masked stranger always appears.
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        // Reads unit 3's kUnitLife field and leaves it in Result.
        s.Result() = GetUnitField(s, 3, kUnitLife);
        // A value of 2 ends here with 1, so the masked stranger does not appear; any other value
        // goes on to the scene.
        if (s.Result() == 2)
            return 1;
    }
    // The dark visitor runs as its own scene, and its result becomes this function's result.
    return RunScene(s, kDarkVisitorDef);
}

int PlayPlaymateWish(SceneScript& s)
{
    // Arnaud's wish pages come first; a zero from them stops before the masked stranger is
    // considered.
    if (!RunSteps<kPlaymateWishPages>(s, u"Scr2453PlaymateWish"))
        return 0;
    // The masked stranger follows the wish under the unit 3 rule above.
    return PlayDarkVisitorUnlessUnit3Dead(s);
}

// A function scene, so choosing hide-and-seek in kChildsPlayV2 can reach the dark visitor, while
// the reading path through kBookLoan never does.
constexpr SceneDef kPlaymateWishDef = SceneFunction(u"Scr2453PlaymateWish", &PlayPlaymateWish);

// Labels for the book offer. WantToRead ends with Return after the gift and the request to send
// the book back; NoTime runs to the end of the list. Kept is never placed with Label; it is passed
// to OutsideReplay together with the gift steps (sound, item 1266, its notice face and goods
// page).
enum class BookLoan
{
    WantToRead = 1,
    NoTime,
    Kept
};
// clang-format off
constexpr auto kBookLoan = Steps(
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"僕も、時間があれば本を読んでいます。"),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"最近いちばん面白かったのは、", u"世界じゅうの魚のことが書かれた本です。"),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"特に、白い鯨の章が素晴らしくて。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"海には、僕たちの知らない生き物が", u"まだまだたくさんいるんです。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"よかったら、その本をお貸ししましょうか？"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"姫様にも、ぜひ読んでいただきたいんです。"),
    FigureByCode<Cast::kArnaud, 30>(Layer::Figure2),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(810)", u"ぜひ読んでみたい", u"読む暇がないわ"),
    Branch(BookLoan::WantToRead, BookLoan::NoTime), Return(),
    Label(BookLoan::WantToRead), Speaks<Cast::kPrincess>(u"ぜひ読んでみたいわ。"),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"うれしいな。この本を気に入ってくれる人がいるなんて。"),
    OutsideReplay(BookLoan::Kept,
    Sound(kSnd<"068">), GiveItem(1266), CastFace<Cast::kGoodsNotice, 0, 1>(), GoodsPage(1266)),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"読み終わったら、いつものように", u"贈り物として送り返してくださいね。"),
    Return(),
    Label(BookLoan::NoTime), Speaks<Cast::kPrincess>(u"ごめんなさい、読む暇がないの。"),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"……そうですか。残念です。")
);
// clang-format on
constexpr SceneDef kBookLoanDef = Scene<kBookLoan>(u"Scr2453BookLoan");

// Labels for the second visit's question about childhood games: Reading leads to the book offer,
// HideAndSeek to the playmate wish and, through it, possibly the masked stranger; both reach End.
// The index goes to trace slot kSceneChoice.
enum class ChildsPlay
{
    Reading = 1,
    HideAndSeek,
    End
};
// clang-format off
constexpr auto kChildsPlayV2 = Steps(
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kPlainBackdrop), Transition(0), Sound(kSnd<"002">), TextWindow(),
    Speaks<Cast::kNarration>(u"アルノーに招かれ、王女は約束どおり", u"再び彼の領地を訪れた。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha180000">), Wait(30, 30), Pause(10),
    Sound(nullptr), Music(0, kMus<"06">), Backdrop(kBac<"ha110000">), Wait(30, 30, kTrs<"6">),
    WindowWithFace(),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"ようこそ、姫様！　また来てくださったんですね。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"お茶とチーズケーキを用意してあります。"),
    ChangeBackdrop(kBac<"ha100000">), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"姫様に、聞いてみたいことがあったんです。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"姫様は、僕くらいの年の頃、", u"どんな遊びをしていたんですか？"),
    FigureByCode<Cast::kArnaud, 30>(Layer::Figure2),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(690)", u"部屋で本を読んでいたわ", u"ユーグとかくれんぼ、だったかな").IntoTrace(CGTavScr::kSceneChoice),
    Branch(ChildsPlay::Reading, ChildsPlay::HideAndSeek), Goto(ChildsPlay::End),
    Label(ChildsPlay::Reading), Speaks<Cast::kPrincess>(u"部屋で本を読んでいたわ"), Call(kBookLoanDef), Check(), Goto(ChildsPlay::End),
    Label(ChildsPlay::HideAndSeek), Speaks<Cast::kPrincess>(u"ユーグとかくれんぼ、だったかな"), Call(kPlaymateWishDef), Check(),
    Label(ChildsPlay::End),
    EndScene()
);

// The fall: the masked stranger takes lord 8; his land passes to the
// association (outside a replay).
constexpr auto kLordFallsPages = Steps(
    EndScene(), Check(),
    Music(0, kMus<"13">), Backdrop(kBac<"ha101000">), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"……あの人の言うとおりだった。", u"誰も、僕のことなんて見ていなかったんだ。"),
    Sound(kSnd<"051">), CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"嘆くことはない。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"僕は……どうしたらいいのか、わからない。"),
    CastFace<Cast::kRaoul, 10, 1>(), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Speaks<Cast::kMaskedMan>(u"その苦しみから、私が解き放ってやろう。"),
    ClearLayer(Layer::Face), Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"えっ……？"),
    FadeOutScene(), TextWindow(),
    CastFace<Cast::kRaoul, 10, 1>(), Speaks<Cast::kMaskedMan>(u"さあ、目を閉じよ。私の花嫁となるがいい。"),
    CastFace<Cast::kArnaud, 50, 1>(), Speaks<Cast::kArnaud>(u"……ああ……。"),
    EndScene()
);
// Announcement of the fall on the message backdrop. PlayLordFalls reaches it only outside fun
// mode, after the area condition and the exit variable have been written.
constexpr Step kLordFallsNotice[] = {
    Music(0, nullptr), ClearScreen(), Sound(kSnd<"062">), Backdrop(kMessageBackdrop),
    FigureByCode<Cast::kCelestin, 31>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kCelestin>(u"アルノー殿の領地は、主を失いました。"),
    Speaks<Cast::kCelestin>(u"取り決めにより、今後は協会が", u"その統治を預かることといたします。"),
    EndScene(),
};
// clang-format on

int PlayLordFalls(SceneScript& s)
{
    // The fall itself plays in every mode; a zero result stops before anything in the data is
    // changed.
    if (!RunSteps<kLordFallsPages>(s, u"Scr24xxLordFalls"))
        return 0;
    // Fun mode is read again here instead of relying on an earlier read by the caller.
    s.ReplayMode() = s.Data->IsFunMode();
    // In fun mode the scene ends after the pages, so a replay sets no area condition, no variable
    // and shows no notice.
    if (s.ReplayMode())
        return 1;
    // Area(8) may give no area; then no condition is set, but the exit variable below is still
    // written and the notice still plays.
    if (IGTavData::IArea* area = s.Data->Area(8))
        area->SetCondition(3);
    // VarExit8 is set to 1 only outside fun mode, after the area step.
    WriteVar(s, VarExit8, 1);
    // The notice runs under the same scene name as the pages.
    return RunSteps<kLordFallsNotice>(s, u"Scr24xxLordFalls");
}

// Function scene, reached from FallUnlessUnit3Dead and, in fun mode, directly from
// PlaySwordPledge.
constexpr SceneDef kLordFallsDef = SceneFunction(u"Scr24xxLordFalls", &PlayLordFalls);

int FallUnlessUnit3Dead(SceneScript& s)
{
    // Unit 3's kUnitLife decides whether lord 8 falls. Unlike PlayDarkVisitorUnlessUnit3Dead this
    // does not consult fun mode, so replay is left to the callers: PlaySwordPledge checks it
    // first, while PlayLeaveMeAlone calls this in every mode.
    s.Result() = GetUnitField(s, 3, kUnitLife);
    // 2 ends with 1 and no fall; any other value plays kLordFallsDef and returns its result.
    return s.Result() == 2 ? 1 : RunScene(s, kLordFallsDef);
}

// clang-format off
constexpr auto kSwordPledgePage = Steps(
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"僕は、姫様が大好きです。", u"どうか王になって、この国を良く治めてください。")
);
// clang-format on

int PlaySwordPledge(SceneScript& s)
{
    if (!RunSteps<kSwordPledgePage>(s, u"Scr2453SwordPledge"))
        return 0;
    // In fun mode the pledge skips VarForcedVote8 and the unit check and plays the fall directly;
    // PlayLordFalls then reads fun mode itself and stops after its pages.
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
        return RunScene(s, kLordFallsDef);
    // Outside fun mode the pledge is recorded in VarForcedVote8 first, so the variable is set even
    // when the fall follows.
    WriteVar(s, VarForcedVote8, 1);
    // Even after the pledge, lord 8 falls unless unit 3's life field is 2.
    return FallUnlessUnit3Dead(s);
}

// Function scene for the YourSword answer in kValleyOfDeathBody.
constexpr SceneDef kSwordPledgeDef = SceneFunction(u"Scr2453SwordPledge", &PlaySwordPledge);

// clang-format off
constexpr auto kLeaveMeAlonePages = Steps(
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"……いいんです。わかっていますから。"),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"少し、ひとりにしてください。")
);
// clang-format on

int PlayLeaveMeAlone(SceneScript& s)
{
    if (!RunSteps<kLeaveMeAlonePages>(s, u"Scr2453LeaveMeAlone"))
        return 0;
    // Hesitating leads to the same unit 3 check as the pledge, but writes no VarForcedVote8 and
    // reads no fun mode.
    return FallUnlessUnit3Dead(s);
}

// Function scene for the Hesitate answer in kFriendshipDoubt.
constexpr SceneDef kLeaveMeAloneDef = SceneFunction(u"Scr2453LeaveMeAlone", &PlayLeaveMeAlone);

// clang-format off
constexpr auto kWordsBelieved = Steps(
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"試すようなことをして、ごめんなさい。"), Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"僕は、領主としてしか見てもらえないのが怖かった。"), Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"今まで、僕自身を見てくれる人はいなかったから。"),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"……姫様の言葉を、信じます。")
);
// clang-format on
constexpr SceneDef kWordsBelievedDef = Scene<kWordsBelieved>(u"Scr2453WordsBelieved");

// clang-format off
constexpr auto kFriendshipAccepted = Steps(
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"試すようなことをして、ごめんなさい。"), Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"僕は、領主としてしか見てもらえないのが怖かった。"), Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"今まで、僕自身を見てくれる人はいなかったから。"),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"僕と友達になりたいと言ってくれて、", u"ありがとうございます。"),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"僕も、姫様の良い友達になりたいです。")
);
// clang-format on
constexpr SceneDef kFriendshipAcceptedDef = Scene<kFriendshipAccepted>(u"Scr2453FriendshipAccepted");

// Labels for the answer to Arnaud's doubt: Hesitate plays the leave-me-alone scene, which can end
// in the fall, while NotTheSword and NoFlattery play his two relieved replies. The index goes to
// trace slot kSceneChoice + 1, and each branch returns after its call.
enum class Doubt
{
    Hesitate = 1,
    NotTheSword,
    NoFlattery
};
// clang-format off
constexpr auto kFriendshipDoubt = Steps(
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"……それは、本当ですか？"),
    Speaks<Cast::kArnaud, 43>(Layer::Figure2, u"僕の剣がなくても、", u"姫様は僕と友達でいたいと思ってくれるんですか？"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(1759)", u"それは……", u"忠誠の剣なんて関係ない", u"媚びを売りに来たんじゃないわ").IntoTrace(CGTavScr::kSceneChoice + 1),
    FigureByCode<Cast::kArnaud, 30>(Layer::Figure2),
    Branch(Doubt::Hesitate, Doubt::NotTheSword, Doubt::NoFlattery), Return(),
    Label(Doubt::Hesitate), Speaks<Cast::kPrincess>(u"それは……"), Call(kLeaveMeAloneDef), Return(),
    Label(Doubt::NotTheSword), Speaks<Cast::kPrincess>(u"忠誠の剣なんて関係ないわ。"), Call(kWordsBelievedDef), Return(),
    Label(Doubt::NoFlattery), Speaks<Cast::kPrincess>(u"媚びを売りに来たんじゃないわ"), Call(kFriendshipAcceptedDef)
);
// clang-format on
constexpr SceneDef kFriendshipDoubtDef = Scene<kFriendshipDoubt>(u"Scr2453FriendshipDoubt");

// Labels for the last chapter's main choice: YourSword accepts the pledge and goes to
// kSwordPledgeDef, Friends goes to kFriendshipDoubtDef for a second choice. The index is kept in
// trace slot kSceneChoice. The fall can follow either the pledge or the hesitant answer to the
// doubt.
enum class Valley
{
    YourSword = 1,
    Friends
};
// clang-format off
constexpr auto kValleyOfDeathBody = Steps(
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kPlainBackdrop), Transition(0), TextWindow(),
    Speaks<Cast::kNarration>(u"アルノーに招かれ、", u"王女は彼の領地を訪れた。", u""),
    Music(0, kMus<"06">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha180000">), Wait(30, 30), Pause(10),
    ChangeBackdrop(kBac<"ha110000">), Wait(30, 30, kTrs<"6">), Pause(10),
    ChangeBackdrop(kBac<"ha100000">), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Wait(30, 30, kTrs<"6">),
    WindowWithFace(),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"ようこそ、姫様。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"今日は、ひとつお聞きしたいことがあります。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"剣誓の儀で、姫様は僕の剣が必要ですか？"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"きっと、だから何度も来てくださったんですよね。"),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"僕は、姫様のことが好きです。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"だから剣誓の儀で、姫様に", u"忠誠の剣を捧げると誓います。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(1669)", u"あなたの剣がほしい", u"友達でいたいだけ").IntoTrace(CGTavScr::kSceneChoice),
    FigureByCode<Cast::kArnaud, 30>(Layer::Figure2),
    Branch(Valley::YourSword, Valley::Friends), Return(),
    Label(Valley::YourSword), Speaks<Cast::kPrincess>(u"あなたの剣がほしいわ。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"わかりました。剣誓の儀では、姫様に剣を捧げます。"),
    Call(kSwordPledgeDef), Return(),
    Label(Valley::Friends), Speaks<Cast::kPrincess>(u"わたしは、あなたと友達でいたいだけ。"),
    Call(kFriendshipDoubtDef)
);
// clang-format on
constexpr SceneDef kValleyOfDeathBodyDef = Scene<kValleyOfDeathBody>(u"Scr2453ValleyOfDeathBody");
// clang-format off
constexpr Step kValleyOfDeath[] = { Call(kValleyOfDeathBodyDef), Check(), EndScene() };

// Pages for the book sent back: three backdrops with narration and Arnaud's delight, then the
// regent and maid talk called as a scene.
constexpr auto kGiftUprightFishPages = Steps(
    Music(0, kMus<"09">),
    ChangeBackdrop(kBac<"ha180000">), Wait(10, 10), TextWindow(),
    Speaks<Cast::kNarration>(u"その本には、海の闇に棲む", u"不思議な生き物たちのことが記されていた。"),
    ChangeBackdrop(kBac<"ha110000">), Wait(0, 10), TextWindow(),
    Speaks<Cast::kNarration>(u"アルノーは、自然の驚異に心を奪われる少年だった。"),
    ChangeBackdrop(kBac<"ha100000">), Wait(0, 10), TextWindow(),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"姫様が、僕の本を読んでくださった……！"),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"あんなにお忙しいのに。"),
    Speaks<Cast::kArnaud, 13>(Layer::Figure2, u"こんなにうれしいことはありません。"),
    Call(kRegentAndMaidDef), Check()
);
// The masked stranger's visit set in the hall; PlayGiftUprightFish plays it in fun mode, or
// otherwise when unit 3's life field is not 2.
constexpr auto kGiftDarkVisitor = Steps(
    ChangeBackdrop(kBac<"ha100000">), Wait(0, 10), TextWindow(),
    Call(kDarkVisitorDef), Check()
);
// clang-format on

int PlayGiftUprightFish(SceneScript& s)
{
    // One name for all RunSteps calls in this scene.
    constexpr const char16_t* kName = u"Scr24xxGiftUprightFish";
    s.ReplayMode() = s.Data->IsFunMode();
    // Outside fun mode the scene choice is reset to -1 before the pages; in fun mode it is left as
    // it was.
    if (!s.ReplayMode())
        s.SceneChoice() = -1;
    // A zero from the pages ends the scene with 0.
    if (!RunSteps<kGiftUprightFishPages>(s, kName))
        return 0;
    // Fun mode is read again after the pages.
    s.ReplayMode() = s.Data->IsFunMode();
    // In replay the stranger always appears and his result is returned without the final EndScene.
    if (s.ReplayMode())
        return RunSteps<kGiftDarkVisitor>(s, kName);
    // Outside replay, unit 3's life field goes into Result and decides whether the stranger comes.
    s.Result() = GetUnitField(s, 3, kUnitLife);
    // With 2 the visit is skipped; with any other value it plays, and a zero from its steps ends
    // the scene with 0.
    if (s.Result() != 2 && !RunSteps<kGiftDarkVisitor>(s, kName))
        return 0;
    // Both non-replay paths finish through EndScene.
    return EndScene(s);
}

// Registration table. kChildsPlayV2 appears twice, under Scr2453ChildsPlayV2 and
// Scr2453ChildsPlay, so both names play the same steps. Scr2453NoblesseOblige and
// Scr2453ValleyOfDeath are wrappers that call the V2 and body scenes and then end, and those inner
// scenes are registered here as well. kLordFallsDef is registered as Scr24xxLordFalls, the same
// name its own RunSteps calls use.
constexpr SceneDef kScenes[] = {
    kNoblesseObligeV2Def,
    Scene<kNoblesseOblige>(u"Scr2453NoblesseOblige"),
    kNoblesseObligeVisitDef,
    kVisitDeclinedDef,
    kUnderstandingReplyDef,
    kNobleDutyDef,
    kColdFarewellDef,
    kFarewellChoiceDef,
    Scene<kChildsPlayV2>(u"Scr2453ChildsPlayV2"),
    Scene<kChildsPlayV2>(u"Scr2453ChildsPlay"),
    kBookLoanDef,
    kPlaymateWishDef,
    kHideAndSeekDef,
    kRegentAndMaidDef,
    kDarkVisitorDef,
    SceneFunction(u"Scr24xxGiftUprightFish", &PlayGiftUprightFish),
    Scene<kValleyOfDeath>(u"Scr2453ValleyOfDeath"),
    kValleyOfDeathBodyDef,
    kSwordPledgeDef,
    kFriendshipDoubtDef,
    kLeaveMeAloneDef,
    kWordsBelievedDef,
    kFriendshipAcceptedDef,
    kLordFallsDef,
};

} // namespace

// Returns the table above as a span over namespace-scope storage, valid for the whole run.
std::span<const SceneDef> Lord8StoryScenes()
{
    return kScenes;
}

} // namespace GTav
