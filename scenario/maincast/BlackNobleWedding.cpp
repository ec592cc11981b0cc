// The black noble's wedding: the dressing, the vow with its three points at
// which the princess may strike, and the two outcomes. Accepting the kiss
// ends the game with her lost to him; the strike ends it with his fall,
// whose last moments are the long form when she heard both of his secrets
// (variable 748 at 2, in the game only), then the epilogue of her reign.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/CGTavScr.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

constexpr int kVarGameOver = 105;
constexpr int kVarEndingItem = 768;
constexpr int kVarSecrets = 748;
constexpr int kSecretsAll = 2;
constexpr int kPartnerUnit = 3;

template <int Scene, int Line> constexpr const char16_t* VR = kRaoulVoice<571, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* VM = kMaidVoice<571, Scene, Line>;

constexpr const char16_t* kBrideFace = C<"ca000301">;

// clang-format off

// Choice labels.
constexpr const char16_t* kThank = u"……ありがとう";
constexpr const char16_t* kBadTaste = u"趣味の悪いドレスね";
constexpr const char16_t* kHuff = u"ふん";
constexpr const char16_t* kRecite = u"誓いの言葉を唱える";
constexpr const char16_t* kWatch = u"隙をうかがう";
constexpr const char16_t* kSayNothing = u"何も言わない";
constexpr const char16_t* kGoOn = u"誓いを続ける";
constexpr const char16_t* kStrikeDagger = u"短剣で刺す";
constexpr const char16_t* kDrawnClose = u"身を委ねる";
constexpr const char16_t* kAcceptKiss = u"口づけを受け入れる";
constexpr const char16_t* kStabHeart = u"短剣で心臓を突く";
constexpr const char16_t* kGoodbye = u"さようなら、ラウル";
constexpr const char16_t* kMyName = u"わたしの名前は、リュシエンヌよ";
constexpr const char16_t* kLove = u"……愛していたわ";
constexpr const char16_t* kStaySilent = u"（何も言わない）";

constexpr Step kReplyGoodbye[] = {
    Face(C<"ca050001">),
    VoicePage(kRaoul, VR<47, 1>, u"ああ……さようなら、リュシエンヌ。", u"お前と過ごした日々は、悪くなかった。"),
};

constexpr Step kReplyName[] = {
    Face(C<"ca050001">),
    VoicePage(kRaoul, VR<48, 1>, u"リュシエンヌ……。", u"そうだ、お前の名だ。姫でも花嫁でもない、お前自身の名だ。"),
    VoicePage(kRaoul, VR<48, 2>, u"永遠に忘れぬ。", u"灰になっても、この名だけは抱いていこう。"),
};

constexpr Step kReplySilence[] = {
    Face(C<"ca050501">),
    VoicePage(kRaoul, VR<49, 1>, u"……それでいい。", u"言葉など、もういらぬ。"),
    Face(nullptr),
    VoicePage(kRaoul, VR<49, 2>, u"お前の顔を見ながら逝けるのだ。", u"それだけで、十分だ。"),
};

constexpr Step kReplyLove[] = {
    Face(C<"ca050001">),
    VoicePage(kRaoul, VR<50, 1>, u"……そうか。", u"ふふ、闇の王を殺した娘が、闇の王を愛していたとはな。"),
    VoicePage(kRaoul, VR<50, 2>, u"私もだ、リュシエンヌ。", u"あの星を、お前にやれなかったのが心残りだ。"),
};

constexpr SceneDef kReplyGoodbyeScene = Kit::Scene<kReplyGoodbye>(u"Scr0571EndingReplyGoodbye");
constexpr SceneDef kReplyNameScene = Kit::Scene<kReplyName>(u"Scr0571EndingReplyName");
constexpr SceneDef kReplySilenceScene = Kit::Scene<kReplySilence>(u"Scr0571EndingReplySilence");
constexpr SceneDef kReplyLoveScene = Kit::Scene<kReplyLove>(u"Scr0571EndingReplyLove");

constexpr Step kEpilogue[] = {
    Sound(S<"031">), Backdrop(B<"ha351100">), HideTextWindow(), Wait(30, 30, T<"8">),
    Backdrop(kPlainBackdrop), Wait(30, 30, T<"8">),
    Backdrop(kMessageBackdrop), Wait(10, 10),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"こうして、闇の王ラウルは滅びた。"),
    Page(kNarration, u"二百年の長きにわたり人々を脅かした夜の主は、", u"ひとりの少女の手によって、灰へと還ったのである。"),
    Page(kNarration, u"その夜のことを知る者は、", u"花嫁となるはずだった少女のほかに、誰もいない。"),
    HideTextWindow(), Transition(0), Sound(S<"034">), Backdrop(B<"ha022000">), Wait(30, 30),
    TextWindow(),
    Page(kCrowd, u"女王陛下、万歳！", u"闇の王を討ちし英雄に、栄光あれ！", u"リュシエンヌ陛下、万歳！"),
    Face(kNarrationFace),
    Page(kNarration, u"試練の終わりを待たず、", u"諸侯は揃って少女の前に膝をついた。"),
    Page(kNarration, u"剣誓の儀はそのまま戴冠の儀となり、", u"少女は英雄にして女王として、玉座に就いた。"),
    Page(kNarration, u"女王の治世は長く、穏やかなものであったという。"),
    Backdrop(B<"ha351000">),
    Page(kNarration, u"けれど、女王は生涯、夫を迎えなかった。"),
    Page(kNarration, u"星の美しい夜には、ひとり城の塔に上り、", u"いつまでも空を見上げていたと伝えられている。"),
    Page(kNarration, u"闇の王を討った双剣の英雄譚は、", u"やがて吟遊詩人たちの手で、国じゅうに広まった。"),
    Page(kNarration, u"ある者は勇敢な女王の武勇を謳い、", u"ある者は悲しい恋の物語として語った。"),
    Page(kNarration, u"どれが真実であったのかを知る者は、もういない。"),
    Page(kNarration, u"ただ、この国の人々は今も、", u"夜空にひときわ明るい星を「女王の星」と呼んでいる。"),
    ReplayGuard(), IfReplay(1),
    SetVar(kVarEndingItem, kPartnerUnit), SetVar(kVarGameOver, 1), Return(),
    Label(1), EndScene(),
};

constexpr SceneDef kEpilogueScene = Kit::Scene<kEpilogue>(u"Scr0571EndingEpilogue");

// The last moments, long form: the shade of his old friend comes for him.
constexpr Step kFinalWordsSecrets[] = {
    FadeOutSceneAlt(),
    Face(C<"ce560001">), Wait(30, 30),
    Page(kOldFriend, u"……ラウル。", u"迎えに来たよ。"),
    Page(kOldFriend, u"ずいぶん待たせてくれたね。", u"二百年も、ひとりで何をしていたの。"),
    Face(C<"ca050501">),
    VoicePage(kRaoul, VR<43, 1>, u"その声……お前か。", u"まさか、お前が迎えに来るとはな。"),
    Face(C<"ce560001">),
    Page(kOldFriend, u"さあ、行こう。", u"もう、何も背負わなくていいんだ。"),
    Page(kOldFriend, u"ずっと、あなたを待っていたんだよ。"),
    Face(C<"ca050001">),
    VoicePage(kRaoul, VR<43, 2>, u"……まだだ。", u"まだ、行くわけにはいかん。"),
    Face(C<"ce560001">),
    Page(kOldFriend, u"どうして？"),
    Sound(S<"022">), Overlay(B<"hb000301">), Transition(0), Pause(30),
    Figure2(C<"ca050030">), Face(C<"ca050501">),
    VoicePage(kRaoul, VR<43, 3>, u"あの娘に、まだ言っておらぬことがある。"),
    HideTextWindow(),
    Page(kOldFriend, u"……相変わらず、わがままだね。"),
    Figure2(C<"ca050431">), Face(C<"ca050001">),
    VoicePage(kRaoul, VR<43, 4>, u"わがままは、お前から教わったのだ。", u"少しだけ待て。すぐに行く。"),
    HideTextWindow(),
    Page(kOldFriend, u"いいよ。少しだけなら、待っていてあげる。"),
    HideTextWindow(), Backdrop(B<"ha351000">), Wait(10, 10),
    FadeOutScene(),
    Music(0, M<"02">), Backdrop(B<"ha341100">), Wait(10, 10), Sound(S<"051">),
    TextWindow(), Face(kBrideFace),
    Page(kPrincess, u"ラウル……！"),
    Face(C<"ca050501">),
    VoicePage(kRaoul, VR<44, 1>, u"リュシエンヌ……。", u"泣いているのか。闇の王のために。"),
    VoicePage(kRaoul, VR<44, 2>, u"最後に、お前の声を聞かせてくれ。", u"何でもいい。お前の言葉が聞きたい。"),
    ClearText(), Face(kBrideFace), Transition(0),
    Choose(u"scr/0571.txt(2244)", kGoodbye, kMyName, kLove),
    Branch(1, 2, 3),
    Return(),
    Label(1), PrincessSays(kGoodbye), Call(kReplyGoodbyeScene), Return(),
    Label(2), PrincessSays(kMyName), Call(kReplyNameScene), Return(),
    Label(3), PrincessSays(kLove), Call(kReplyLoveScene), Return(),
};

// The last moments, short form.
constexpr Step kFinalWords[] = {
    FadeOutSceneAlt(),
    Face(C<"ce560001">), Wait(30, 30),
    Page(kUnknown, u"……ラウル。", u"もう、いいんだよ。"),
    Face(C<"ca050501">),
    VoicePage(kRaoul, VR<42, 1>, u"誰だ……。", u"闇の中から、私を呼ぶのは。"),
    Face(C<"ce560001">),
    Page(kOldFriend, u"こっちへおいで。", u"長いこと、ひとりにしてごめんね。"),
    HideTextWindow(), Transition(0), Music(0, M<"02">), Backdrop(B<"ha341100">), Wait(10, 10), Sound(S<"051">),
    TextWindow(), Face(kBrideFace),
    Page(kPrincess, u"ラウル……！"),
    Face(C<"ca050501">),
    VoicePage(kRaoul, VR<44, 1>, u"リュシエンヌ……。", u"泣いているのか。闇の王のために。"),
    VoicePage(kRaoul, VR<44, 2>, u"最後に、お前の声を聞かせてくれ。", u"何でもいい。お前の言葉が聞きたい。"),
    ClearText(), Face(kBrideFace), Transition(0),
    Choose(u"scr/0571.txt(2038)", kGoodbye, kMyName, kStaySilent),
    Branch(1, 2, 3),
    Return(),
    Label(1), PrincessSays(kGoodbye), Call(kReplyGoodbyeScene), Return(),
    Label(2), PrincessSays(kMyName), Call(kReplyNameScene), Return(),
    Label(3), PrincessSays(kSilence), Call(kReplySilenceScene), Return(),
};

// clang-format on

constexpr SceneDef kFinalWordsSecretsScene = Kit::Scene<kFinalWordsSecrets>(u"Scr0571EndingFinalWordsSecrets");
constexpr SceneDef kFinalWordsScene = Kit::Scene<kFinalWords>(u"Scr0571EndingFinalWords");

// His last moments by how much she learned of his past, then the epilogue.
int FinalWordsSelect(CGTavScr& s)
{
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode() && s.Drama->GetVariable(kVarSecrets) == kSecretsAll)
        RunScene(s, kFinalWordsSecretsScene);
    else
        RunScene(s, kFinalWordsScene);
    if (!CanContinue(s))
        return 0;
    return RunScene(s, kEpilogueScene);
}

constexpr SceneDef kFinalWordsSelectScene = Kit::SceneFunction(u"Scr0571EndingFinalWordsSelect", &FinalWordsSelect);

// clang-format off

constexpr Step kStrike[] = {
    Sound(S<"007">), Overlay(B<"hb020003">), Wait(10, 10),
    Overlay(nullptr), Sound(S<"051">), Overlay(B<"hb000103">), Transition(0),
    Figure2(C<"ca050011">),
    VoicePage(kRaoul, VR<37, 1>, u"ぐっ……！", u"リュシエンヌ、お前……！"),
    ClearScreen(), Backdrop(B<"ha341100">), Transition(0), Sound(S<"028">), Overlay(B<"hb000403">),
    TextWindow(), Face(kBrideFace), Figure2(C<"ca050231">),
    Page(kRaoul, u"この青い輝き……まさか。"),
    Sound(S<"059">), Backdrop(B<"ha341100">), Wait(10, 10),
    Figure2(C<"ca050030">),
    VoicePage(kRaoul, VR<37, 2>, u"聖騎士の……双剣か。", u"あの男め、二百年の時を越えて、まだ私を狙っていたか。"),
    Page(kPrincess, u"ごめんなさい、ラウル。", u"でも、この国をあなたに渡すわけにはいかないの。"),
    Music(0, nullptr), Sound(S<"007">), Overlay(B<"hb080003">), Transition(0), Pause(10),
    Sound(S<"015">), Pause(20),
    Figure2(C<"ca050431">),
    VoicePage(kRaoul, VR<41, 1>, u"ふ……ふふ。", u"見事だ。私の負けだな。"),
    Figure2(C<"ca050031">),
    VoicePage(kRaoul, VR<41, 2>, u"長かった……。", u"千年を越えて生きてきたが、これほど愉快な終わりはない。"),
    VoicePage(kRaoul, VR<41, 3>, u"あの騎士王でさえ、私を封じるのが精一杯だった。", u"それを、こんな小娘が。"),
    Figure2(C<"ca050231">),
    VoicePage(kRaoul, VR<41, 4>, u"誇れ、リュシエンヌ。", u"お前は、闇の王を討った最初の人間だ。"),
    Sound(S<"020">), FadeOutScene(), Pause(30),
    Music(30, M<"13">), Backdrop(kPlainBackdrop), TextWindow(), Face(C<"ca050501">),
    VoicePage(kRaoul, VR<41, 5>, u"体が、灰に還っていく……。", u"これが、死というものか。"),
    VoicePage(kRaoul, VR<41, 6>, u"長い、長い夜だった。", u"ようやく、眠れそうだ。"),
    Call(kFinalWordsSelectScene),
};

// clang-format on

constexpr SceneDef kStrikeScene = Kit::Scene<kStrike>(u"Scr0571EndingStrike");

// clang-format off

constexpr Step kKissAccepted[] = {
    FadeOutScene(),
    Backdrop(B<"ia120000">), Transition(30), WaitPage(30),
    TextWindow(), Face(nullptr),
    VoicePage(kRaoul, VR<36, 1>, u"……どうした、リュシエンヌ。", u"なぜ、そのような目で私を見る。"),
    Face(kBrideFace),
    Page(kPrincess, u"はい、ラウル様。", u"わたしは、あなたのものです。"),
    Music(0, nullptr), Face(nullptr),
    VoicePage(kRaoul, VR<36, 2>, u"違う……。", u"私が欲しかったのは、そんな人形ではない。"),
    VoicePage(kRaoul, VR<36, 3>, u"あの強情で、生意気で、", u"私を退屈させなかった娘は、どこへ行った。"),
    Face(kBrideFace),
    Page(kPrincess, u"ラウル様のお望みのままに。"),
    Music(0, M<"13">), FadeOutScene(),
    TextWindow(), Figure1(C<"ca050231">),
    VoicePage(kRaoul, VR<36, 4>, u"……そうか。", u"ならば、もうよい。"),
    Figure1(C<"ca050030">),
    VoicePage(kRaoul, VR<36, 5>, u"我が城の者どもよ、目を覚ませ。", u"眠りの時は終わった。"),
    Figure1(C<"ca050131">),
    VoicePage(kRaoul, VR<36, 6>, u"この国を、我が手に収める。", u"人の世の試練など、もはや無用だ。"),
    VoicePage(kRaoul, VR<36, 7>, u"抗う者はすべて闇に沈めよ。", u"夜明けは、二度と来ぬものと思え。"),
    Face(kBrideFace),
    Page(kPrincess, u"はい、ラウル様……。"),
    Face(nullptr), Figure1(C<"ca050030">),
    VoicePage(kRaoul, VR<36, 8>, u"……退屈だ。", u"永遠とは、これほどに退屈なものだったか。"),
    ReplayGuard(), IfReplay(1),
    SetVar(kVarGameOver, 1), Return(),
    Label(1), EndScene(),
};

// clang-format on

constexpr SceneDef kKissAcceptedScene = Kit::Scene<kKissAccepted>(u"Scr0571EndingKissAccepted");

// clang-format off

constexpr Step kKiss[] = {
    Figure2(C<"ca050011">),
    VoicePage(kRaoul, VR<35, 1>, u"これで、お前は私のものだ。", u"目を閉じろ、リュシエンヌ。"),
    ClearText(), Transition(0),
    Choose(u"scr/0571.txt(1716)", kAcceptKiss, kStabHeart),
    Branch(1, 2),
    Return(),
    Label(1), Call(kKissAcceptedScene), Return(),
    Label(2), Call(kStrikeScene),
};

// clang-format on

constexpr SceneDef kKissScene = Kit::Scene<kKiss>(u"Scr0571EndingKiss");

// clang-format off

constexpr Step kEmbrace[] = {
    Page(kPrincess, u"……誓います。", u"この身も、この心も、", u"すべてあなたに捧げると。"),
    Figure2(C<"ca050031">),
    VoicePage(kRaoul, VR<34, 1>, u"いい子だ。", u"さあ、もっと近くへおいで。"),
    ClearText(), Figure2(C<"ca050030">), Transition(0),
    Choose(u"scr/0571.txt(1683)", kDrawnClose, kStrikeDagger),
    Branch(1, 2),
    Return(),
    Label(1), Call(kKissScene), Return(),
    Label(2), Call(kStrikeScene),
};

// clang-format on

constexpr SceneDef kEmbraceScene = Kit::Scene<kEmbrace>(u"Scr0571EndingEmbrace");

// clang-format off

constexpr Step kVow[] = {
    Music(0, nullptr), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(B<"ha150000">), Figure1(C<"ca010020">), Figure2(C<"ca050040">), Wait(10, 10),
    TextWindow(), Face(kBrideFace), Figure1(C<"ca010021">),
    VoicePage(kMaid, VM<33, 1>, u"花嫁をお連れいたしました。", u"ここから先は、お二人だけで。"),
    Figure1(C<"ca010020">), Figure2(C<"ca050041">),
    VoicePage(kRaoul, VR<33, 1>, u"ご苦労。", u"下がってよい。"),
    Face(nullptr), Figure2(nullptr), Sound(S<"008">), Wait(30, 30), Pause(30),
    Figure1(C<"ca010431">),
    VoicePage(kMaid, VM<33, 2>, u"……姫様。", u"どうか、お心のままに。"),
    FadeOutScene(),
    ClearScreen(), Backdrop(B<"ha340000">), Figure2(C<"ca050030">), Wait(30, 30),
    TextWindow(), Face(kBrideFace), Figure2(C<"ca050031">),
    VoicePage(kRaoul, VR<33, 2>, u"ここが、建国王の霊廟か。", u"二百年前、私を封じた男の祖が眠る場所だ。"),
    VoicePage(kRaoul, VR<33, 3>, u"さあ、誓おう。", u"この像の前で、永久に共にあることを。"),
    ClearText(), Figure2(C<"ca050030">), Transition(0),
    Choose(u"scr/0571.txt(1592)", kRecite, kWatch, kSayNothing),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"わたしは誓います。", u"喜びの時も、悲しみの時も、", u"この身の果てるまで、あなたと共にあることを。"),
    Goto(4),
    Label(2), Page(kPrincess, u"（まだ……まだよ。今はその時ではない）"),
    Figure2(C<"ca050031">),
    VoicePage(kRaoul, VR<33, 4>, u"どうした。言葉が出ないか。"),
    VoicePage(kRaoul, VR<33, 5>, u"無理もない。", u"闇の王に嫁ぐ娘など、古今に例がないからな。"),
    Figure2(C<"ca050131">),
    VoicePage(kRaoul, VR<33, 6>, u"急がずともよい。", u"私の言葉を繰り返せばそれでいい。"),
    Goto(4),
    Label(3), Page(kPrincess, kSilence),
    Figure2(C<"ca050031">),
    VoicePage(kRaoul, VR<33, 7>, u"黙して語らず、か。"),
    Figure2(C<"ca050131">),
    VoicePage(kRaoul, VR<33, 8>, u"よかろう。沈黙もまた誓いの形だ。"),
    Label(4), Figure2(C<"ca050031">),
    VoicePage(kRaoul, VR<33, 9>, u"我、ラウルは誓う。", u"この娘を妻とし、永久の夜を共に歩むことを。"),
    VoicePage(kRaoul, VR<33, 10>, u"死も老いも、もはやお前には届かぬ。", u"私のそばにいる限り、お前は永遠だ。"),
    VoicePage(kRaoul, VR<33, 11>, u"さあ、近くへ。"),
    ClearText(), Figure2(C<"ca050030">), Transition(0),
    Choose(u"scr/0571.txt(1639)", kGoOn, kStrikeDagger),
    Branch(5, 6),
    Return(),
    Label(5), Call(kEmbraceScene), Return(),
    Label(6), Call(kStrikeScene),
};


constexpr Step kDressing[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Music(0, M<"06">), Backdrop(B<"ha160000">), Sound(S<"051">), Figure2(C<"ca010031">), Wait(30, 30),
    TextWindow(), Face(kBrideFace),
    VoicePage(kMaid, VM<31, 1>, u"まあ……姫様、なんてお美しい。", u"あの男の見立てというのが、癪でございますけれど。"),
    Figure2(C<"ca010231">),
    VoicePage(kMaid, VM<31, 2>, u"双剣は、ここに。", u"裾の内側に、左右一振りずつ忍ばせてございます。"),
    Figure2(C<"ca010031">),
    VoicePage(kMaid, VM<31, 3>, u"よろしいですか、姫様。", u"誓いの最後、あの男が姫様を抱き寄せて口づけをする、その瞬間です。"),
    VoicePage(kMaid, VM<31, 4>, u"それより早くても、遅くてもいけません。", u"あの男の心がいちばん無防備になる、その一瞬だけ。"),
    Figure2(C<"ca010231">),
    VoicePage(kMaid, VM<31, 5>, u"わたくしは霊廟の外でお待ちしております。", u"どうか、ご無事で。"),
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha000000">), Figure2(C<"ca050030">), Sound(S<"001">), Wait(20, 20),
    TextWindow(), Face(kBrideFace), Figure2(C<"ca050131">),
    VoicePage(kRaoul, VR<31, 1>, u"……ほう。", u"思った通りだ。夜の色がよく似合う。"),
    ClearText(), Figure2(C<"ca050030">), Transition(0),
    Choose(u"scr/0571.txt(1430)", kThank, kBadTaste, kHuff),
    Branch(1, 2, 3),
    Return(),
    Label(1), PrincessSays(kThank), Figure2(C<"ca050131">),
    VoicePage(kRaoul, VR<31, 2>, u"素直な花嫁だ。", u"その言葉だけで、仕立てた甲斐があったというもの。"),
    Return(),
    Label(2), PrincessSays(kBadTaste), Figure2(C<"ca050031">),
    VoicePage(kRaoul, VR<31, 3>, u"はははっ、手厳しい。", u"だが、文句を言いながらも着てくれたのだろう？"),
    Return(),
    Label(3), PrincessSays(kHuff), Figure2(C<"ca050031">),
    VoicePage(kRaoul, VR<31, 4>, u"つれないな。", u"まあいい。その強情なところも、私は気に入っている。"),
};

// clang-format on

constexpr SceneDef kDressingScene = Kit::Scene<kDressing>(u"Scr0571EndingDressing");
constexpr SceneDef kVowScene = Kit::Scene<kVow>(u"Scr0571EndingVow");

constexpr Step kCeremony[] = {
    Call(kDressingScene),
    Call(kVowScene),
};

} // namespace

constexpr SceneDef kScr0571EndingCeremony = Kit::Scene<kCeremony>(u"Scr0571EndingCeremony");

namespace
{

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

std::span<const SceneDef> BlackNobleWeddingScenes()
{
    return kScenes;
}

} // namespace GTav
