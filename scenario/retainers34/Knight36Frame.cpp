// Knight 36, Guillaume, the wanderer who weighs which candidate is worth
// his sword: the regent brings him to the princess; at the end of the
// trial he means to leave, unless she is strong enough to offer him the
// dark path, which leads to his own ending (an iron reign and a war in the
// north, with asides of the lords still alive); and the epilogue where
// knight 25 follows him on his way. Only the lead-in leaves a value: the
// answer for the ending choice.
#include "cast/Cast.h"
#include "cast/Knights21Cast.h"
#include "cast/LordsCast.h"
#include "scenario/retainers34/Knight36Stage.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace Knight36Stage;

// clang-format off
constexpr auto kGuillaumeSpeaks = Steps(FigureInForm<Cast::kRegent, 0, 2, 0>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2));
// Each pair marks who is talking by the last form value: 1 on the speaker's figure and 0 on the
// listener's. Every such pair in these files keeps this pattern, and kGuillaumeSpeaks is this
// pair's mirror.
constexpr auto kRegentSpeaks = Steps(FigureInForm<Cast::kRegent, 0, 2, 1>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2));
// clang-format on

constexpr const char16_t* kWelcome = u"よろしく、ギヨーム";
// Each answer constant is used both as an option and as the princess's line at its label, so the
// spoken line always matches the pick.
constexpr const char16_t* kMocking = u"わたしをからかっているの？";
constexpr const char16_t* kDoubt = u"あなたの腕、本当に確かなの？";

// clang-format off
enum class Greeting
{
    // Values start at 1 and follow Choose's option order in Branch. None of the answers changes
    // anything beyond the princess's own line.
    Welcome = 1,
    Mocking,
    Doubt,
    // Every path reaches Leave. Welcome and Mocking jump here, Doubt runs into it, and an
    // unmatched answer comes through the Goto after Branch.
    Leave,
};

// The regent brings Guillaume in. Before each line the two figures trade the speaking form through
// kGuillaumeSpeaks and kRegentSpeaks, and both are set silent for the prompt. After Guillaume's
// last line his layer is cleared, so the regent speaks alone. The scene writes no value.
constexpr auto kScr6852FirstHire = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha070000">), Wait(20, 30),
    WindowWithFace(), FigureInForm<Cast::kRegent, 0, 3, 1>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"姫様、近ごろ城に出入りしております騎士を", u"お連れいたしました。"),
    Sound(kSnd<"014">), kGuillaumeSpeaks,
    Speaks<Cast::kGuillaume>(u"……名か。", u"……ギヨーム、とでも呼べ。"),
    kRegentSpeaks,
    Speaks<Cast::kRegent>(u"名を偽るおつもりか。", u"姫様の御前であるぞ。"),
    kGuillaumeSpeaks,
    Speaks<Cast::kGuillaume>(u"……名など、どうでもいい。", u"……俺は、仕える相手を見定めに来た。"),
    kRegentSpeaks,
    Speaks<Cast::kRegent>(u"なんと無礼な……。"),
    kGuillaumeSpeaks,
    Speaks<Cast::kGuillaume>(u"……姫。", u"お前が、俺の剣に値するかどうか。"),
    Speaks<Cast::kGuillaume>(u"……しばらく、そばで見させてもらう。"),
    FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2), FigureInForm<Cast::kRegent, 0, 2, 0>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/6852.txt(113)", kWelcome, kMocking, kDoubt),
    Branch(Greeting::Welcome, Greeting::Mocking, Greeting::Doubt),
    Goto(Greeting::Leave),
    Label(Greeting::Welcome), Speaks<Cast::kPrincess>(kWelcome), Goto(Greeting::Leave),
    Label(Greeting::Mocking), Speaks<Cast::kPrincess>(kMocking), Goto(Greeting::Leave),
    Label(Greeting::Doubt), Speaks<Cast::kPrincess>(kDoubt),
    Label(Greeting::Leave),
    kGuillaumeSpeaks,
    Speaks<Cast::kGuillaume>(u"……好きに思え。", u"……用があれば呼べ。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"051">), Wait(20, 30, kTrs<"4">),
    FigureInForm<Cast::kRegent, 0, 3, 1>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……まったく、得体の知れぬ男でございます。", u"姫様、くれぐれもお気をつけなさいませ。"),
    EndScene());
// clang-format on

constexpr const char16_t* kThanks = u"今まで、ありがとう";
// kThanks and kYourName are always offered. kAReason is added as the third option only when the
// threshold test in Scr6870EndingLeadIn passes.
constexpr const char16_t* kYourName = u"最後に、本当の名前を教えて";
constexpr const char16_t* kAReason = u"わたしが、あなたに戦う理由をあげる";

// clang-format off
constexpr auto kLeadInOpening = Steps(
    SceneOpeningOnOwnFlag(SeenMark::First, Music(0, kMus<"12">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha251000">), FigureInForm<Cast::kGuillaume, 0, 3, 0>(Layer::Figure2), Wait(20, 30)),
    WindowWithFace(), FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kGuillaume>(u"……俺を呼んだのは、何の用だ。"),
    Speaks<Cast::kGuillaume>(u"……剣誓の儀、か。", u"……俺には、関わりのないことだ。"),
    Speaks<Cast::kGuillaume>(u"……俺は、誰にも剣を捧げない。", u"……それは、お前にもだ。"),
    Speaks<Cast::kGuillaume>(u"……お前は、悪くない主だった。", u"……だが、それだけだ。"),
    Speaks<Cast::kGuillaume>(u"……試練が終われば、俺は去る。"),
    FigureInForm<Cast::kGuillaume, 0, 3, 0>(Layer::Figure2), ChoicePromptKeepingFace());

// This is a shared close. The two plain answers end with it through Join, and Scr6870EndingLeadIn
// runs it alone after reporting an answer it cannot use.
constexpr auto kFarewell = Steps(
    FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kGuillaume>(u"……達者でな、姫。", u"……もう、会うこともないだろう。"),
    EndScene());

// Join appends kFarewell after the answer steps, so this answer ends with his goodbye and
// kFarewell's EndScene.
constexpr auto kAnswerThanks = Join(Steps(
    Speaks<Cast::kPrincess>(kThanks),
    FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kGuillaume>(u"……礼など要らん。", u"……俺は、俺の見たいものを見ただけだ。")),
    kFarewell);

constexpr auto kAnswerName = Join(Steps(
    Speaks<Cast::kPrincess>(kYourName),
    FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kGuillaume>(u"……名は、捨てた。", u"……半分は人でない身に、名など要らん。")),
    kFarewell);

// There is no EndScene here. After the princess's line the caller runs kDarkPath as its own scene,
// and that scene carries the EndScene. The Music step, given 30 and nullptr, runs before her line.
constexpr auto kAnswerDarkPath = Steps(Music(30, nullptr), Speaks<Cast::kPrincess>(kAReason));

// This scene is reached through RunScene on Picked<kDarkPath>() in Scr6870EndingLeadIn, not
// through a label.
constexpr auto kScr6870EndingLeadInDarkPath = Steps(
    FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2),
    Speaks<Cast::kGuillaume>(u"……ほう。", u"……俺は、お前を見誤っていたらしい。"),
    Speaks<Cast::kGuillaume>(u"……その目。", u"……お前の心は、もう闇の道を向いている。"),
    Speaks<Cast::kGuillaume>(u"……いいだろう。", u"……お前を玉座まで連れていってやる。", u"……その先の地獄までもな。"),
    EndScene());
// clang-format on

constexpr SceneDef kDarkPath = Scene<kScr6870EndingLeadInDarkPath>(u"Scr6870EndingLeadInDarkPath");

// The test is >=. A value of 3599 gets two options, while 3600 or more gets three. In a replay
// Result is set to exactly this value, so the test passes.
constexpr int kDarkPathThreshold = 3600;

// The lead-in: the dark path is offered only to a princess whose ability 0
// has reached the threshold (always in a replay). The answer is kept in
// Band and ChosenPath. A value outside the options offered is reported and
// ends in his farewell.
int Scr6870EndingLeadIn(SceneScript& s)
{
    // If the opening steps fail, the function returns 0 before ReplayMode, Result, Band or
    // SceneChoice is written.
    if (!RunSteps<kLeadInOpening>(s, u"Scr6870EndingLeadIn"))
        return 0;
    // ReplayMode must be set first, because the next line reads it to choose Result.
    s.ReplayMode() = s.Data->IsFunMode();
    // Result keeps the value that is compared. For example, an ability of 2800 outside a replay
    // leaves Result at 2800 and offers only two options.
    s.Result() = s.ReplayMode() ? kDarkPathThreshold : GetUnitField(s, 1, kUnitAbility0);
    const bool darkPathOffered = s.Result() >= kDarkPathThreshold;
    // The answer here is 0-based (0, 1 or 2), unlike the Branch labels in the step lists, which
    // start at 1.
    const int answer = darkPathOffered ? Choose3(s, kThanks, kYourName, kAReason) : Choose2(s, kThanks, kYourName);
    // A stop during the choice returns 0 before Band and SceneChoice are written, so both keep
    // their earlier values.
    if (!CanContinue(s))
        return 0;
    // Band and SceneChoice both receive the same 0-based answer, including an answer that later
    // falls through to the report.
    s.Band() = answer;
    s.SceneChoice() = answer;
    switch (answer)
    {
    case 0:
        return RunSteps<kAnswerThanks>(s, u"Scr6870EndingLeadIn");
    case 1:
        return RunSteps<kAnswerName>(s, u"Scr6870EndingLeadIn");
    // Answer 2 leads to the dark path only when three options were shown. After Choose2 it breaks
    // out to the report below.
    case 2:
        if (darkPathOffered)
            return RunSteps<kAnswerDarkPath>(s, u"Scr6870EndingLeadIn") ? RunScene(s, Picked<kDarkPath>()) : 0;
        break;
    // Any other value also ends up at the report.
    default:
        break;
    }
    // This is reached only through a break, that is, by an answer no case accepts. The report is
    // followed by his farewell, so the scene still closes with kFarewell's EndScene.
    s.Drama->ReportScriptError(u"scr/6870.txt(126)");
    return RunSteps<kFarewell>(s, u"Scr6870EndingLeadIn");
}

// Whether a lord is alive for his aside (never in a replay): Result is
// his life state.
template <int Unit> int TestAlive(SceneScript& s)
{
    // As in Scr6870EndingLeadIn, ReplayMode is set first because the next line reads it.
    s.ReplayMode() = s.Data->IsFunMode();
    // In a replay Result is 0. The ending skips an aside whenever Result is not 1, so a replay
    // skips it, and so does any life state other than 1.
    s.Result() = s.ReplayMode() ? 0 : GetUnitField(s, Unit, kUnitLife);
    // Always returns 1, so the test itself never stops the ending; the IfWork that reads Result
    // makes the decision.
    return 1;
}

// clang-format off
constexpr auto kScr6871EndingAsideUnit4 = Steps(
    FigureByCode<Cast::kBalthazar, 31>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kBalthazar>(u"……わしの育てた娘が、", u"こんな顔をするようになるとはのう。"),
    Speaks<Cast::kBalthazar>(u"……不器用な親で、すまなんだ。", u"わしには、もう止められぬ。"),
    ClearLayer(Layer::Figure2));

// Each aside clears the figure layer it used before returning, so the next narration starts
// without that figure. This aside alone opens with a narration line before the figure appears.
constexpr auto kScr6871EndingAsideUnit2 = Steps(
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"宰相ゴドフロワは、", u"女王の前にただ頭を垂れた。"),
    FigureByCode<Cast::kGodefroy, 31>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kGodefroy>(u"……恐ろしい女王が生まれたものよ。", u"わしの読みも、ここまでであったか。"),
    ClearLayer(Layer::Figure2));

// Raoul stands on Figure1, unlike the other two asides, and this aside clears Figure1 at its end.
constexpr auto kScr6871EndingAsideUnit3 = Steps(
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRaoul>(u"……面白い。"),
    Speaks<Cast::kRaoul>(u"闇を恐れぬ王とは、", u"二百年ぶりに見る。"),
    Speaks<Cast::kRaoul>(u"その行く末、", u"私が見届けてやろう。"),
    ClearLayer(Layer::Figure1));
// clang-format on

constexpr SceneDef kAside4 = Scene<kScr6871EndingAsideUnit4>(u"Scr6871EndingAsideUnit4");
// The three asides are separate scenes so that the ending can Call each one and skip it with a
// single IfWork jump.
constexpr SceneDef kAside2 = Scene<kScr6871EndingAsideUnit2>(u"Scr6871EndingAsideUnit2");
constexpr SceneDef kAside3 = Scene<kScr6871EndingAsideUnit3>(u"Scr6871EndingAsideUnit3");
// Each test pairs a unit number with the aside of the same number. The ending runs them in the
// order 4, 2, 3, each after its own stretch of narration.
constexpr SceneDef kAlive4 = SceneFunction(u"Knight36EndingAlive4", &TestAlive<4>);
constexpr SceneDef kAlive2 = SceneFunction(u"Knight36EndingAlive2", &TestAlive<2>);
constexpr SceneDef kAlive3 = SceneFunction(u"Knight36EndingAlive3", &TestAlive<3>);

// The first three labels are where the ending resumes when a lord's aside is skipped. The last
// four belong to the war-cry choice.
enum class Reign
{
    // Each NoAside label comes after its Call and Check. So an IfWork jump on Result not equal to
    // 1 passes over both the aside and its Check.
    NoAside4 = 1,
    NoAside2,
    NoAside3,
    // Cheer is where the war cries meet. Victory and NoPrisoners jump here, Blood runs into it,
    // and an unmatched answer arrives through the Goto after Branch; all then hear the same cheer.
    Cheer,
    Victory,
    NoPrisoners,
    Blood,
};

// As elsewhere, each cry is both an option and the princess's line, and the pick changes only what
// she says.
constexpr const char16_t* kCryVictory = u"わたしに勝利を！";
constexpr const char16_t* kCryNoPrisoners = u"一人も生かして帰すな！";
constexpr const char16_t* kCryBlood = u"大地を異教徒の血で染めよ！";

// clang-format off
constexpr auto kScr6871Ending = Join(
    Steps(
        SceneOpening(SeenMark::First, SeenScr6871Ending, Music(0, kMus<"01">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb010000">), Wait(30, 30)),
        TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
        Speaks<Cast::kNarration>(u"新たな女王の治世は、", u"鉄の掟とともに始まった。"),
        Speaks<Cast::kNarration>(u"逆らう者は容赦なく罰せられ、", u"諸侯は女王の前に膝を折った。"),
        Speaks<Cast::kNarration>(u"その陰で、女王は密かに", u"軍備を整えていった。"),
        Speaks<Cast::kNarration>(u"鍛冶場の火は夜も絶えず、", u"若者は次々と兵に取られた。"),
        Speaks<Cast::kNarration>(u"民は女王を恐れ、", u"やがて誰も逆らわなくなった。"),
        Speaks<Cast::kNarration>(u"その傍らには、いつも", u"名も知れぬ黒い騎士の姿があった。")),
    Call(kAlive4), IfWork(CGTavScr::kResult, Cmp::Ne, 1, Reign::NoAside4), Call(kAside4), Check(), Label(Reign::NoAside4),
    Steps(
        CastFace<Cast::kNarration, 0, 1>(),
        Speaks<Cast::kNarration>(u"古くからの諸侯の多くは、", u"口をつぐむことを選んだ。"),
        Speaks<Cast::kNarration>(u"異を唱えた者は、", u"ひとり、またひとりと姿を消した。")),
    Call(kAlive2), IfWork(CGTavScr::kResult, Cmp::Ne, 1, Reign::NoAside2), Call(kAside2), Check(), Label(Reign::NoAside2),
    Steps(
        CastFace<Cast::kNarration, 0, 1>(),
        Speaks<Cast::kNarration>(u"王国の力は、かつてないほど", u"強大なものとなった。"),
        Speaks<Cast::kNarration>(u"そして即位から一年。", u"女王は北の国々へ兵を向けた。"),
        Speaks<Cast::kNarration>(u"異教を討つという名目のもとに。")),
    Call(kAlive3), IfWork(CGTavScr::kResult, Cmp::Ne, 1, Reign::NoAside3), Call(kAside3), Check(), Label(Reign::NoAside3),
    Steps(
        CastFace<Cast::kNarration, 0, 1>(),
        Speaks<Cast::kNarration>(u"北へ送られた軍を率いるのは、", u"敵味方から恐れられる一人の戦士。"),
        Speaks<Cast::kNarration>(u"人々は彼を、", u"魔の戦士と呼んだ。"),
        Speaks<Cast::kNarration>(u"出陣の朝。", u"女王は自ら兵の前に立った。"),
        FadeOutScene(), Sound(kSnd<"071">), Backdrop(kBac<"ia380000">), WaitPage(30),
        WindowWithFace(),
        Speaks<Cast::kGuillaume>(u"……陛下。", u"……全軍、出陣の支度が整った。"),
        CastFace<Cast::kRegent, 0, 1>(),
        Speaks<Cast::kRegent>(u"陛下、兵たちに", u"お言葉をおかけくださいませ。"),
        CastFace<Cast::kPrincess, 0, 1>(), ChoicePromptKeepingFace(),
        Choose(u"scr/6871.txt(208)", kCryVictory, kCryNoPrisoners, kCryBlood),
        Branch(Reign::Victory, Reign::NoPrisoners, Reign::Blood),
        Goto(Reign::Cheer),
        Label(Reign::Victory), Speaks<Cast::kPrincess>(kCryVictory), Goto(Reign::Cheer),
        Label(Reign::NoPrisoners), Speaks<Cast::kPrincess>(kCryNoPrisoners), Goto(Reign::Cheer),
        Label(Reign::Blood), Speaks<Cast::kPrincess>(kCryBlood),
        Label(Reign::Cheer),
        Sound(kSnd<"069">), CastFace<Cast::kNarration, 0, 1>(),
        Speaks<Cast::kNarration>(u"兵たちの鬨の声が、", u"王都の空を震わせた。"),
        Backdrop(kBac<"ha042000">), ClearLayer(Layer::Figure1), Wait(30, 30, kTrs<"9">),
        CastFace<Cast::kNarration, 0, 1>(),
        Speaks<Cast::kNarration>(u"このとき、まだ誰も知らなかった。"),
        Speaks<Cast::kNarration>(u"これが、長く暗い時代の", u"始まりであることを。"),
        CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2),
        Speaks<Cast::kGuillaume>(u"……行くぞ。", u"……俺が先陣を切る。"),
        Sound(kSnd<"069">), EndScene()));

// Richard's figure uses 1 as its first form value, where every other figure here uses 0. The three
// Richard pairs differ only in his third value (2, 12 or 22).
constexpr auto kRichardSpeaks = Steps(FigureInForm<Cast::kRichard, 1, 2, 1>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2));
constexpr auto kRichardPleads = Steps(FigureInForm<Cast::kRichard, 1, 12, 1>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2));
constexpr auto kRichardBeams = Steps(FigureInForm<Cast::kRichard, 1, 22, 1>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2));
// This mirrors the three pairs above: Richard's figure goes to last value 0 and Guillaume's to 1.
constexpr auto kGuillaumeAnswers = Steps(FigureInForm<Cast::kRichard, 1, 2, 0>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2));

// Guillaume starts in form 43 and is switched to 3 when Richard calls out. Richard's first line is
// shown with his face only, and the face layer is cleared before the pairs above set both figures
// for each line. This scene closes with FadeOutScene rather than EndScene.
constexpr auto kScr68xxEndingEpilogue = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha040000">), FigureInForm<Cast::kGuillaume, 0, 43, 1>(Layer::Figure2), Wait(30, 30), Pause(10),
    TextWindow(), Sound(kSnd<"009">), FaceByCode<Cast::kRichard, 1301>(), FigureInForm<Cast::kGuillaume, 0, 3, 0>(Layer::Figure2),
    Speaks<Cast::kRichard>(u"待ってください、ギヨーム殿！"),
    ClearLayer(Layer::Face), kGuillaumeAnswers,
    Speaks<Cast::kGuillaume>(u"……リシャールか。", u"……何の用だ。"),
    kRichardSpeaks,
    Speaks<Cast::kRichard>(u"旅に出られると聞きました。", u"僕も、連れていってください！"),
    kGuillaumeAnswers,
    Speaks<Cast::kGuillaume>(u"……断る。", u"……子供の遊びではない。"),
    kRichardPleads,
    Speaks<Cast::kRichard>(u"子供ではありません！", u"ギヨーム殿の剣を、もっと学びたいんです。"),
    kGuillaumeAnswers,
    Speaks<Cast::kGuillaume>(u"……俺の剣は、人に教えるものではない。"),
    kRichardPleads,
    Speaks<Cast::kRichard>(u"それでも構いません。", u"そばで見ているだけでいいんです。"),
    kGuillaumeAnswers,
    Speaks<Cast::kGuillaume>(u"……。"),
    Speaks<Cast::kGuillaume>(u"……勝手にしろ。", u"……死んでも、俺は知らんぞ。"),
    kRichardBeams,
    Speaks<Cast::kRichard>(u"はい！", u"どこまでもお供します！"),
    FadeOutScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr6852FirstHire>(u"Scr6852FirstHire"),
    SceneFunction(u"Scr6870EndingLeadIn", &Scr6870EndingLeadIn, SeenScr6870EndingLeadIn),
    kDarkPath,
    Scene<kScr6871Ending>(u"Scr6871Ending"),
    kAside4,
    kAside2,
    kAside3,
    Scene<kScr68xxEndingEpilogue>(u"Scr68xxEndingEpilogue"),
};

} // namespace

// Returns a view over kScenes, which has static storage. The list holds eight scenes, kDarkPath
// and the three asides among them, but not the TestAlive functions.
std::span<const SceneDef> Knight36FrameScenes()
{
    return kScenes;
}

} // namespace GTav
