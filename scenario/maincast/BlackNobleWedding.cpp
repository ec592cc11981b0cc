// The black noble's wedding: the dressing, the vow with its three points at
// which the princess may strike, and the two outcomes. Accepting the kiss
// ends the game with her lost to him; the strike ends it with his fall,
// whose last moments are the long form when she heard both of his secrets
// (variable 748 at 2, in the game only), then the epilogue of her reign.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneScript.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// Compared with VarSecrets3 in FinalWordsSelect: only this exact value selects the long form of
// his last moments, so 0, 1 or anything above 2 gets the short form.
constexpr int kSecretsAll = 2;
// Written into VarEndingItem by the epilogue just before the game-over flag. The kiss ending sets
// no ending item.
constexpr int kPartnerUnit = 3;

// clang-format off
// Choice labels.
constexpr const char16_t* kThank = u"……ありがとう";
// Several of these labels are used twice: as the choice text and again as the princess's spoken
// line after the choice (kThank, kBadTaste, kHuff, kGoodbye, kMyName, kLove). Editing one changes
// both places.
constexpr const char16_t* kBadTaste = u"趣味の悪いドレスね";
constexpr const char16_t* kHuff = u"ふん";
// Used only as choice text. The Recite branch of the vow speaks its own longer lines.
constexpr const char16_t* kRecite = u"誓いの言葉を唱える";
constexpr const char16_t* kWatch = u"隙をうかがう";
constexpr const char16_t* kSayNothing = u"何も言わない";
constexpr const char16_t* kGoOn = u"誓いを続ける";
// Offered twice, at the vow's second choice and in the embrace. Either pick goes to kStrikeScene.
constexpr const char16_t* kStrikeDagger = u"短剣で刺す";
constexpr const char16_t* kDrawnClose = u"身を委ねる";
constexpr const char16_t* kAcceptKiss = u"口づけを受け入れる";
// The third and last strike point. Like kStrikeDagger, it calls kStrikeScene.
constexpr const char16_t* kStabHeart = u"短剣で心臓を突く";
constexpr const char16_t* kGoodbye = u"さようなら、ラウル";
constexpr const char16_t* kMyName = u"わたしの名前は、リュシエンヌよ";
constexpr const char16_t* kLove = u"……愛していたわ";
// The third option of the short form only. The long form offers kLove in this place instead.
constexpr const char16_t* kStaySilent = u"（何も言わない）";

// Shared by both forms of his last moments, so any change shows after either form's Goodbye
// choice.
constexpr Step kReplyGoodbye[] = {
    CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 47, 1>(), u"ああ……さようなら、リュシエンヌ。", u"お前と過ごした日々は、悪くなかった。"),
};

// Shared by both forms through the MyName label. The two voice lines are numbered in the order
// spoken.
constexpr Step kReplyName[] = {
    CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 48, 1>(), u"リュシエンヌ……。", u"そうだ、お前の名だ。姫でも花嫁でもない、お前自身の名だ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 48, 2>(), u"永遠に忘れぬ。", u"灰になっても、この名だけは抱いていこう。"),
};

// Reached only from the short form's third choice. The face layer is cleared between his two
// lines, so the second is spoken without a face portrait.
constexpr Step kReplySilence[] = {
    CastFace<Cast::kRaoul, 50, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 49, 1>(), u"……それでいい。", u"言葉など、もういらぬ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 49, 2>(), u"お前の顔を見ながら逝けるのだ。", u"それだけで、十分だ。"),
};

// Reached only from the long form's third choice, which is shown only when VarSecrets3 holds
// kSecretsAll.
constexpr Step kReplyLove[] = {
    CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 50, 1>(), u"……そうか。", u"ふふ、闇の王を殺した娘が、闇の王を愛していたとはな。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 50, 2>(), u"私もだ、リュシエンヌ。", u"あの星を、お前にやれなかったのが心残りだ。"),
};

// Each reply is its own named scene so that both final-word step lists can Call it. The name
// string must stay unique within kScenes.
constexpr SceneDef kReplyGoodbyeScene = Kit::Scene<kReplyGoodbye>(u"Scr0571EndingReplyGoodbye");
constexpr SceneDef kReplyNameScene = Kit::Scene<kReplyName>(u"Scr0571EndingReplyName");
constexpr SceneDef kReplySilenceScene = Kit::Scene<kReplySilence>(u"Scr0571EndingReplySilence");
constexpr SceneDef kReplyLoveScene = Kit::Scene<kReplyLove>(u"Scr0571EndingReplyLove");

// Jump target for IfReplay. Its value only has to be distinct within this scene's labels.
enum class Epilogue { End = 1 };
// Runs after either form of his last moments. After the narration, ReplayGuard and IfReplay send a
// replay straight to Label(End), so the game variables are left untouched there. In the game,
// VarEndingItem gets kPartnerUnit and VarGameOver gets 1 before Return().
constexpr Step kEpilogue[] = {
    Sound(kSnd<"031">), Backdrop(kBac<"ha351100">), HideTextWindow(), Wait(30, 30, kTrs<"8">),
    Backdrop(kPlainBackdrop), Wait(30, 30, kTrs<"8">),
    Backdrop(kMessageBackdrop), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"こうして、闇の王ラウルは滅びた。"),
    Speaks<Cast::kNarration>(u"二百年の長きにわたり人々を脅かした夜の主は、", u"ひとりの少女の手によって、灰へと還ったのである。"),
    Speaks<Cast::kNarration>(u"その夜のことを知る者は、", u"花嫁となるはずだった少女のほかに、誰もいない。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"034">), Backdrop(kBac<"ha022000">), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kPopulace>(u"女王陛下、万歳！", u"闇の王を討ちし英雄に、栄光あれ！", u"リュシエンヌ陛下、万歳！"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"試練の終わりを待たず、", u"諸侯は揃って少女の前に膝をついた。"),
    Speaks<Cast::kNarration>(u"剣誓の儀はそのまま戴冠の儀となり、", u"少女は英雄にして女王として、玉座に就いた。"),
    Speaks<Cast::kNarration>(u"女王の治世は長く、穏やかなものであったという。"),
    Backdrop(kBac<"ha351000">),
    Speaks<Cast::kNarration>(u"けれど、女王は生涯、夫を迎えなかった。"),
    Speaks<Cast::kNarration>(u"星の美しい夜には、ひとり城の塔に上り、", u"いつまでも空を見上げていたと伝えられている。"),
    Speaks<Cast::kNarration>(u"闇の王を討った双剣の英雄譚は、", u"やがて吟遊詩人たちの手で、国じゅうに広まった。"),
    Speaks<Cast::kNarration>(u"ある者は勇敢な女王の武勇を謳い、", u"ある者は悲しい恋の物語として語った。"),
    Speaks<Cast::kNarration>(u"どれが真実であったのかを知る者は、もういない。"),
    Speaks<Cast::kNarration>(u"ただ、この国の人々は今も、", u"夜空にひときわ明るい星を「女王の星」と呼んでいる。"),
    ReplayGuard(), IfReplay(Epilogue::End),
    SetVar(VarEndingItem, kPartnerUnit), SetVar(VarGameOver, 1), Return(),
    Label(Epilogue::End), EndScene(),
};

// Run by FinalWordsSelect only after CanContinue passes. Nothing else calls it.
constexpr SceneDef kEpilogueScene = Kit::Scene<kEpilogue>(u"Scr0571EndingEpilogue");

// The last moments, long form: the shade of his old friend comes for him.
enum class FinalWordsSecrets { Goodbye = 1, MyName, Love };
// All three labels speak the chosen line through the princess, call the matching reply scene and
// return. Goodbye and MyName share their reply scenes with the short form, and Love has its own.
constexpr auto kFinalWordsSecrets = Steps(
    FadeOutSceneAlt(),
    CastFace<Cast::kOldFriend, 0, 1>(), Wait(30, 30),
    Speaks<Cast::kOldFriend>(u"……ラウル。", u"迎えに来たよ。"),
    Speaks<Cast::kOldFriend>(u"ずいぶん待たせてくれたね。", u"二百年も、ひとりで何をしていたの。"),
    CastFace<Cast::kRaoul, 50, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 43, 1>(), u"その声……お前か。", u"まさか、お前が迎えに来るとはな。"),
    CastFace<Cast::kOldFriend, 0, 1>(),
    Speaks<Cast::kOldFriend>(u"さあ、行こう。", u"もう、何も背負わなくていいんだ。"),
    Speaks<Cast::kOldFriend>(u"ずっと、あなたを待っていたんだよ。"),
    CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 43, 2>(), u"……まだだ。", u"まだ、行くわけにはいかん。"),
    CastFace<Cast::kOldFriend, 0, 1>(),
    Speaks<Cast::kOldFriend>(u"どうして？"),
    Sound(kSnd<"022">), Overlay(kBac<"hb000301">), Transition(0), Pause(30),
    Silent<Cast::kRaoul, 3>(Layer::Figure2), CastFace<Cast::kRaoul, 50, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 43, 3>(), u"あの娘に、まだ言っておらぬことがある。"),
    HideTextWindow(),
    Speaks<Cast::kOldFriend>(u"……相変わらず、わがままだね。"),
    Speaking<Cast::kRaoul, 43>(Layer::Figure2), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 43, 4>(), u"わがままは、お前から教わったのだ。", u"少しだけ待て。すぐに行く。"),
    HideTextWindow(),
    Speaks<Cast::kOldFriend>(u"いいよ。少しだけなら、待っていてあげる。"),
    HideTextWindow(), Backdrop(kBac<"ha351000">), Wait(10, 10),
    FadeOutScene(),
    Music(0, kMus<"02">), Backdrop(kBac<"ha341100">), Wait(10, 10), Sound(kSnd<"051">),
    TextWindow(), CastFace<Cast::kPrincess, 30, 1>(),
    Speaks<Cast::kPrincess>(u"ラウル……！"),
    CastFace<Cast::kRaoul, 50, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 44, 1>(), u"リュシエンヌ……。", u"泣いているのか。闇の王のために。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 44, 2>(), u"最後に、お前の声を聞かせてくれ。", u"何でもいい。お前の言葉が聞きたい。"),
    ChoicePrompt(CastFace<Cast::kPrincess, 30, 1>()),
    Choose(u"scr/0571.txt(2244)", kGoodbye, kMyName, kLove),
    Branch(FinalWordsSecrets::Goodbye, FinalWordsSecrets::MyName, FinalWordsSecrets::Love),
    Return(),
    Label(FinalWordsSecrets::Goodbye), Speaks<Cast::kPrincess>(kGoodbye), Call(kReplyGoodbyeScene), Return(),
    Label(FinalWordsSecrets::MyName), Speaks<Cast::kPrincess>(kMyName), Call(kReplyNameScene), Return(),
    Label(FinalWordsSecrets::Love), Speaks<Cast::kPrincess>(kLove), Call(kReplyLoveScene), Return()
);

// The last moments, short form.
enum class FinalWords { Goodbye = 1, MyName, StaySilent };
// Shares the princess's tearful exchange and the Goodbye and MyName replies with the long form. It
// differs only in the opening with the unknown voice and in offering the silent answer as its
// third choice.
constexpr auto kFinalWords = Steps(
    FadeOutSceneAlt(),
    CastFace<Cast::kOldFriend, 0, 1>(), Wait(30, 30),
    Speaks<Cast::kUnknownVoice>(u"……ラウル。", u"もう、いいんだよ。"),
    CastFace<Cast::kRaoul, 50, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 42, 1>(), u"誰だ……。", u"闇の中から、私を呼ぶのは。"),
    CastFace<Cast::kOldFriend, 0, 1>(),
    Speaks<Cast::kOldFriend>(u"こっちへおいで。", u"長いこと、ひとりにしてごめんね。"),
    HideTextWindow(), Transition(0), Music(0, kMus<"02">), Backdrop(kBac<"ha341100">), Wait(10, 10), Sound(kSnd<"051">),
    TextWindow(), CastFace<Cast::kPrincess, 30, 1>(),
    Speaks<Cast::kPrincess>(u"ラウル……！"),
    CastFace<Cast::kRaoul, 50, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 44, 1>(), u"リュシエンヌ……。", u"泣いているのか。闇の王のために。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 44, 2>(), u"最後に、お前の声を聞かせてくれ。", u"何でもいい。お前の言葉が聞きたい。"),
    ChoicePrompt(CastFace<Cast::kPrincess, 30, 1>()),
    Choose(u"scr/0571.txt(2038)", kGoodbye, kMyName, kStaySilent),
    Branch(FinalWords::Goodbye, FinalWords::MyName, FinalWords::StaySilent),
    Return(),
    Label(FinalWords::Goodbye), Speaks<Cast::kPrincess>(kGoodbye), Call(kReplyGoodbyeScene), Return(),
    Label(FinalWords::MyName), Speaks<Cast::kPrincess>(kMyName), Call(kReplyNameScene), Return(),
    Label(FinalWords::StaySilent), Speaks<Cast::kPrincess>(kSilence), Call(kReplySilenceScene), Return()
);

// clang-format on

constexpr SceneDef kFinalWordsSecretsScene = Kit::Scene<kFinalWordsSecrets>(u"Scr0571EndingFinalWordsSecrets");
// Run directly, without Picked, because it is the fallback of FinalWordsSelect in both game and
// replay.
constexpr SceneDef kFinalWordsScene = Kit::Scene<kFinalWords>(u"Scr0571EndingFinalWords");

// His last moments by how much she learned of his past, then the epilogue.
int FinalWordsSelect(SceneScript& s)
{
    // Replay mode is taken from fun mode before the test. In fun mode the long form is therefore
    // never shown, whatever VarSecrets3 holds.
    s.ReplayMode() = s.Data->IsFunMode();
    // Example: a game run with VarSecrets3 at 2 plays the long form. The same run with it at 1, or
    // any fun-mode run, plays kFinalWordsScene.
    if (!s.ReplayMode() && ReadVar(s, VarSecrets3) == kSecretsAll)
        RunScene(s, Picked<kFinalWordsSecretsScene>());
    else
        RunScene(s, kFinalWordsScene);
    // When CanContinue is false after the final words, 0 is returned and the epilogue, with its
    // game-over write, is skipped.
    if (!CanContinue(s))
        return 0;
    // The function's result is whatever RunScene returns for the epilogue.
    return RunScene(s, kEpilogueScene);
}

// Wraps FinalWordsSelect as a scene so that the step list of kStrike can reach it with Call. That
// Call is the last step of the strike.
constexpr SceneDef kFinalWordsSelectScene = Kit::SceneFunction(u"Scr0571EndingFinalWordsSelect", &FinalWordsSelect);

// clang-format off
constexpr auto kStrike = Steps(
    Sound(kSnd<"007">), Overlay(kBac<"hb020003">), Wait(10, 10),
    ClearLayer(Layer::Effect), Sound(kSnd<"051">), Overlay(kBac<"hb000103">), Transition(0),
    Speaks<Cast::kRaoul, 1>(Layer::Figure2, Voice<Cast::kRaoul, 571, 37, 1>(), u"ぐっ……！", u"リュシエンヌ、お前……！"),
    ClearScreen(), Backdrop(kBac<"ha341100">), Transition(0), Sound(kSnd<"028">), Overlay(kBac<"hb000403">),
    TextWindow(), CastFace<Cast::kPrincess, 30, 1>(), Speaks<Cast::kRaoul, 23>(Layer::Figure2, u"この青い輝き……まさか。"),
    Sound(kSnd<"059">), Backdrop(kBac<"ha341100">), Wait(10, 10),
    Silent<Cast::kRaoul, 3>(Layer::Figure2),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 37, 2>(), u"聖騎士の……双剣か。", u"あの男め、二百年の時を越えて、まだ私を狙っていたか。"),
    Speaks<Cast::kPrincess>(u"ごめんなさい、ラウル。", u"でも、この国をあなたに渡すわけにはいかないの。"),
    Music(0, nullptr), Sound(kSnd<"007">), Overlay(kBac<"hb080003">), Transition(0), Pause(10),
    Sound(kSnd<"015">), Pause(20),
    Speaks<Cast::kRaoul, 43>(Layer::Figure2, Voice<Cast::kRaoul, 571, 41, 1>(), u"ふ……ふふ。", u"見事だ。私の負けだな。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 571, 41, 2>(), u"長かった……。", u"千年を越えて生きてきたが、これほど愉快な終わりはない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 41, 3>(), u"あの騎士王でさえ、私を封じるのが精一杯だった。", u"それを、こんな小娘が。"),
    Speaks<Cast::kRaoul, 23>(Layer::Figure2, Voice<Cast::kRaoul, 571, 41, 4>(), u"誇れ、リュシエンヌ。", u"お前は、闇の王を討った最初の人間だ。"),
    Sound(kSnd<"020">), FadeOutScene(), Pause(30),
    Music(30, kMus<"13">), Backdrop(kPlainBackdrop), TextWindow(), CastFace<Cast::kRaoul, 50, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 41, 5>(), u"体が、灰に還っていく……。", u"これが、死というものか。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 41, 6>(), u"長い、長い夜だった。", u"ようやく、眠れそうだ。"),
    Call(kFinalWordsSelectScene));

// clang-format on

constexpr SceneDef kStrikeScene = Kit::Scene<kStrike>(u"Scr0571EndingStrike");

// clang-format off
enum class KissAccepted { End = 1 };
// The ending where she accepts the kiss. He becomes bored with an obedient bride and takes the
// kingdom. Like the epilogue, a replay jumps to Label(End). In the game only VarGameOver is set,
// and VarEndingItem is left as it was.
constexpr auto kKissAccepted = Steps(
    FadeOutScene(),
    Backdrop(kBac<"ia120000">), Transition(30), WaitPage(30),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 36, 1>(), u"……どうした、リュシエンヌ。", u"なぜ、そのような目で私を見る。"),
    CastFace<Cast::kPrincess, 30, 1>(),
    Speaks<Cast::kPrincess>(u"はい、ラウル様。", u"わたしは、あなたのものです。"),
    Music(0, nullptr), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 36, 2>(), u"違う……。", u"私が欲しかったのは、そんな人形ではない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 36, 3>(), u"あの強情で、生意気で、", u"私を退屈させなかった娘は、どこへ行った。"),
    CastFace<Cast::kPrincess, 30, 1>(),
    Speaks<Cast::kPrincess>(u"ラウル様のお望みのままに。"),
    Music(0, kMus<"13">), FadeOutScene(),
    TextWindow(), Speaks<Cast::kRaoul, 23>(Layer::Figure1, Voice<Cast::kRaoul, 571, 36, 4>(), u"……そうか。", u"ならば、もうよい。"),
    Silent<Cast::kRaoul, 3>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 36, 5>(), u"我が城の者どもよ、目を覚ませ。", u"眠りの時は終わった。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure1, Voice<Cast::kRaoul, 571, 36, 6>(), u"この国を、我が手に収める。", u"人の世の試練など、もはや無用だ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 36, 7>(), u"抗う者はすべて闇に沈めよ。", u"夜明けは、二度と来ぬものと思え。"),
    CastFace<Cast::kPrincess, 30, 1>(),
    Speaks<Cast::kPrincess>(u"はい、ラウル様……。"),
    ClearLayer(Layer::Face), Silent<Cast::kRaoul, 3>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 36, 8>(), u"……退屈だ。", u"永遠とは、これほどに退屈なものだったか。"),
    ReplayGuard(), IfReplay(KissAccepted::End),
    SetVar(VarGameOver, 1), Return(),
    Label(KissAccepted::End), EndScene());

// clang-format on

constexpr SceneDef kKissAcceptedScene = Kit::Scene<kKissAccepted>(u"Scr0571EndingKissAccepted");

// clang-format off
enum class Kiss { AcceptKiss = 1, StabHeart };
// The third strike point, reached only from the embrace. AcceptKiss leads to the lost ending, and
// StabHeart joins the same kStrikeScene as the other strike choices.
constexpr auto kKiss = Steps(
    Speaks<Cast::kRaoul, 1>(Layer::Figure2, Voice<Cast::kRaoul, 571, 35, 1>(), u"これで、お前は私のものだ。", u"目を閉じろ、リュシエンヌ。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/0571.txt(1716)", kAcceptKiss, kStabHeart),
    Branch(Kiss::AcceptKiss, Kiss::StabHeart),
    Return(),
    Label(Kiss::AcceptKiss), Call(kKissAcceptedScene), Return(),
    Label(Kiss::StabHeart), Call(kStrikeScene));

// clang-format on

constexpr SceneDef kKissScene = Kit::Scene<kKiss>(u"Scr0571EndingKiss");

// clang-format off
enum class Embrace { DrawnClose = 1, StrikeDagger };
// The second strike point. DrawnClose moves on to the kiss, and StrikeDagger goes to kStrikeScene.
constexpr auto kEmbrace = Steps(
    Speaks<Cast::kPrincess>(u"……誓います。", u"この身も、この心も、", u"すべてあなたに捧げると。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 571, 34, 1>(), u"いい子だ。", u"さあ、もっと近くへおいで。"),
    ChoicePrompt(Silent<Cast::kRaoul, 3>(Layer::Figure2)),
    Choose(u"scr/0571.txt(1683)", kDrawnClose, kStrikeDagger),
    Branch(Embrace::DrawnClose, Embrace::StrikeDagger),
    Return(),
    Label(Embrace::DrawnClose), Call(kKissScene), Return(),
    Label(Embrace::StrikeDagger), Call(kStrikeScene));

// clang-format on

constexpr SceneDef kEmbraceScene = Kit::Scene<kEmbrace>(u"Scr0571EndingEmbrace");

// clang-format off
enum class Vow { Recite = 1, Watch, SayNothing, AfterVow, GoOn, StrikeDagger };
// The first three-way choice only changes the dialogue. Recite and Watch reach Label(AfterVow)
// through Goto, and SayNothing falls through into it, so all three join his vow. The second choice
// after his vow is the first strike point: GoOn calls the embrace, and StrikeDagger calls
// kStrikeScene.
constexpr auto kVow = Steps(
    Music(0, nullptr), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha150000">), Silent<Cast::kMaid, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 30, 1>(), Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 571, 33, 1>(), u"花嫁をお連れいたしました。", u"ここから先は、お二人だけで。"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 571, 33, 1>(), u"ご苦労。", u"下がってよい。"),
    ClearLayer(Layer::Face), ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(30, 30), Pause(30),
    Speaks<Cast::kMaid, 43>(Layer::Figure1, Voice<Cast::kMaid, 571, 33, 2>(), u"……姫様。", u"どうか、お心のままに。"),
    FadeOutScene(),
    ClearScreen(), Backdrop(kBac<"ha340000">), Silent<Cast::kRaoul, 3>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 30, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 571, 33, 2>(), u"ここが、騎士王の霊廟か。", u"二百年前、私を封じた男の祖が眠る場所だ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 33, 3>(), u"さあ、誓おう。", u"この像の前で、永久に共にあることを。"),
    ChoicePrompt(Silent<Cast::kRaoul, 3>(Layer::Figure2)),
    Choose(u"scr/0571.txt(1592)", kRecite, kWatch, kSayNothing),
    Branch(Vow::Recite, Vow::Watch, Vow::SayNothing),
    Goto(Vow::AfterVow),
    Label(Vow::Recite),
    Speaks<Cast::kPrincess>(u"わたしは誓います。", u"喜びの時も、悲しみの時も、", u"この身の果てるまで、あなたと共にあることを。"),
    Goto(Vow::AfterVow),
    Label(Vow::Watch), Speaks<Cast::kPrincess>(u"（まだ……まだよ。今はその時ではない）"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 571, 33, 4>(), u"どうした。言葉が出ないか。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 33, 5>(), u"無理もない。", u"闇の王に嫁ぐ娘など、古今に例がないからな。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, Voice<Cast::kRaoul, 571, 33, 6>(), u"急がずともよい。", u"私の言葉を繰り返せばそれでいい。"),
    Goto(Vow::AfterVow),
    Label(Vow::SayNothing), Speaks<Cast::kPrincess>(kSilence),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 571, 33, 7>(), u"黙して語らず、か。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, Voice<Cast::kRaoul, 571, 33, 8>(), u"よかろう。沈黙もまた誓いの形だ。"),
    Label(Vow::AfterVow), Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 571, 33, 9>(), u"我、ラウルは誓う。", u"この娘を妻とし、永久の夜を共に歩むことを。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 33, 10>(), u"死も老いも、もはやお前には届かぬ。", u"私のそばにいる限り、お前は永遠だ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 571, 33, 11>(), u"さあ、近くへ。"),
    ChoicePrompt(Silent<Cast::kRaoul, 3>(Layer::Figure2)),
    Choose(u"scr/0571.txt(1639)", kGoOn, kStrikeDagger),
    Branch(Vow::GoOn, Vow::StrikeDagger),
    Return(),
    Label(Vow::GoOn), Call(kEmbraceScene), Return(),
    Label(Vow::StrikeDagger), Call(kStrikeScene));

// Label ids for the three answers to his compliment. Each answer only changes his reply line.
enum class Dressing { Thank = 1, BadTaste, Huff };
// Each label speaks the princess's answer and his reply. The first two then Return(), and the last
// ends with the step list. Control goes back to kCeremony, which then calls the vow whatever the
// answer was.
constexpr auto kDressing = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Music(0, kMus<"06">), Backdrop(kBac<"ha160000">), Sound(kSnd<"051">), Speaking<Cast::kMaid, 3>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 30, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 571, 31, 1>(), u"まあ……姫様、なんてお美しい。", u"あの男の見立てというのが、癪でございますけれど。"),
    Speaks<Cast::kMaid, 23>(Layer::Figure2, Voice<Cast::kMaid, 571, 31, 2>(), u"双剣は、ここに。", u"裾の内側に、左右一振りずつ忍ばせてございます。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure2, Voice<Cast::kMaid, 571, 31, 3>(), u"よろしいですか、姫様。", u"誓いの最後、あの男が姫様を抱き寄せて口づけをする、その瞬間です。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 571, 31, 4>(), u"それより早くても、遅くてもいけません。", u"あの男の心がいちばん無防備になる、その一瞬だけ。"),
    Speaks<Cast::kMaid, 23>(Layer::Figure2, Voice<Cast::kMaid, 571, 31, 5>(), u"わたくしは霊廟の外でお待ちしております。", u"どうか、ご無事で。"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha000000">), Silent<Cast::kRaoul, 3>(Layer::Figure2), Sound(kSnd<"001">), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 30, 1>(), Speaks<Cast::kRaoul, 13>(Layer::Figure2, Voice<Cast::kRaoul, 571, 31, 1>(), u"……ほう。", u"思った通りだ。夜の色がよく似合う。"),
    ChoicePrompt(Silent<Cast::kRaoul, 3>(Layer::Figure2)),
    Choose(u"scr/0571.txt(1430)", kThank, kBadTaste, kHuff),
    Branch(Dressing::Thank, Dressing::BadTaste, Dressing::Huff),
    Return(),
    Label(Dressing::Thank), Speaks<Cast::kPrincess>(kThank), Speaks<Cast::kRaoul, 13>(Layer::Figure2, Voice<Cast::kRaoul, 571, 31, 2>(), u"素直な花嫁だ。", u"その言葉だけで、仕立てた甲斐があったというもの。"),
    Return(),
    Label(Dressing::BadTaste), Speaks<Cast::kPrincess>(kBadTaste), Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 571, 31, 3>(), u"はははっ、手厳しい。", u"だが、文句を言いながらも着てくれたのだろう？"),
    Return(),
    Label(Dressing::Huff), Speaks<Cast::kPrincess>(kHuff), Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 571, 31, 4>(), u"つれないな。", u"まあいい。その強情なところも、私は気に入っている。"));

// clang-format on

constexpr SceneDef kDressingScene = Kit::Scene<kDressing>(u"Scr0571EndingDressing");
// Called by kCeremony only after kDressingScene returns. It is the root of the three strike
// points.
constexpr SceneDef kVowScene = Kit::Scene<kVow>(u"Scr0571EndingVow");

// The order is fixed: the dressing must run before the vow, because the vow assumes she is already
// in the dress.
constexpr Step kCeremony[] = {
    Call(kDressingScene),
    Call(kVowScene),
};

} // namespace

// The entry scene of the wedding. It is the only scene defined outside the unnamed namespace, and
// it is the first entry of kScenes.
constexpr SceneDef kScr0571EndingCeremony = Kit::Scene<kCeremony>(u"Scr0571EndingCeremony");

namespace
{

// Holds all fifteen scenes defined here, including the ones reached only by Call. This includes
// the function scene kFinalWordsSelectScene. A new scene must be added here as well as to its
// caller.
constexpr SceneDef kScenes[] = {
    kScr0571EndingCeremony,
    kDressingScene,
    kVowScene,
    kEmbraceScene,
    kKissScene,
    kKissAcceptedScene,
    kStrikeScene,
    kFinalWordsSelectScene,
    kFinalWordsSecretsScene,
    kFinalWordsScene,
    kReplyGoodbyeScene,
    kReplyNameScene,
    kReplyLoveScene,
    kReplySilenceScene,
    kEpilogueScene,
};

} // namespace

// Exposes kScenes as a span over the static array. The span stays valid for the whole program.
std::span<const SceneDef> BlackNobleWeddingScenes()
{
    // The array converts implicitly to a span of its full length, so no size is written here.
    return kScenes;
}

} // namespace GTav
