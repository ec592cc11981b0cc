// Knight 26, Noel: the close of his story. On the eve of the oath he tells
// the princess he must go home to rule his kingdom and will come back as a
// king to ask for her hand; after the coronation he comes to fetch her; and
// when she has crowned another he leaves for his kingdom with the bishop.
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/registry/SceneCatalog.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

int CoronationEpilogue(CGTavScr& s)
{
    PlayRoot(s, u"Scr00xxCoronationEpilogue");
    return 1;
}
constexpr SceneDef kCoronation = SceneFunction(u"Knight26CoronationEpilogue", &CoronationEpilogue);

// clang-format off
constexpr const char16_t* kNoel = Cast::kNoel.plate;
constexpr const char16_t* kBishop = CallCast::kCelestin;
constexpr const char16_t* kRetainer = Cast::kOldRetainer.plate;

constexpr const char16_t* kNoelFacing = kCha<"cc051020">;
constexpr const char16_t* kNoelFacingSpeaks = kCha<"cc051021">;
constexpr const char16_t* kNoelFacingEases = kCha<"cc051121">;
constexpr const char16_t* kNoelStands = kCha<"cc051030">;
constexpr const char16_t* kNoelSpeaks = kCha<"cc051031">;
constexpr const char16_t* kNoelEases = kCha<"cc051131">;
constexpr const char16_t* kNoelTurnsAway = kCha<"cc051231">;
constexpr const char16_t* kNoelBroods = kCha<"cc051431">;
constexpr const char16_t* kNoelFace = kCha<"cc051001">;
constexpr const char16_t* kNoelAsKing = kCha<"cc050031">;
constexpr const char16_t* kNoelAsKingSmiles = kCha<"cc050131">;
constexpr const char16_t* kBishopSide = kCha<"ca040040">;
constexpr const char16_t* kBishopSideSpeaks = kCha<"ca040041">;
constexpr const char16_t* kRetainerFace = kCha<"ce380001">;

// ---------------------------------------------------------------- lead-in
template <int Line> constexpr const char16_t* kNoe4570 = kVce<"noe", 4570, 1, Line>;

enum class LeadIn { Misunderstanding = 1, NotDislike, Confession };

constexpr auto kScr4500EndingLeadIn = Steps(
    SceneOpening(91),
    // The standard end step fades out what was playing before.
    EndScene(),
    Music(30, kMus<"12">), Backdrop(kBac<"ha160000">), Figure1(kNoelStands), Wait(30, 30),
    WindowWithFace(), Figure1(kNoelBroods),
    VoicePage(kNoel, kNoe4570<1>, u"……僕を呼んだんですか、姫様。"),
    VoicePage(kNoel, kNoe4570<2>, u"てっきり、あの司教のほうを", u"気にかけておられるのだと思っていました。"),
    Figure1(kNoelStands),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(5324)", u"ひどい誤解だわ", u"司教は嫌いじゃないけれど……"),
    Branch(LeadIn::Misunderstanding, LeadIn::NotDislike),
    Goto(LeadIn::Confession),
    Label(LeadIn::Misunderstanding),
    Page(kPrincess, u"ひどい誤解だわ"),
    Goto(LeadIn::Confession),
    Label(LeadIn::NotDislike),
    Page(kPrincess, u"司教は嫌いじゃないけれど……"),
    Label(LeadIn::Confession),
    Figure1(kNoelEases),
    VoicePage(kNoel, kNoe4570<3>, u"……そうですか。"),
    Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe4570<4>, u"なら、僕も正直に言います。"),
    VoicePage(kNoel, kNoe4570<5>, u"協会から、国を返すと言われました。"),
    VoicePage(kNoel, kNoe4570<6>, u"試練が終わったら、僕は国へ帰ります。", u"協会から国を引き取って、治めるために。"),
    Figure1(kNoelTurnsAway),
    VoicePage(kNoel, kNoe4570<7>, u"それが、ただ一人生き残った", u"王子の務めですから。"),
    Figure1(kNoelBroods),
    VoicePage(kNoel, kNoe4570<8>, u"……でも、それだけじゃない。"),
    Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe4570<9>, u"僕は、姫様が好きです。"),
    Figure1(kNoelTurnsAway),
    VoicePage(kNoel, kNoe4570<10>, u"いつからかは、わかりません。", u"気づいたら、そうだった。"),
    Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe4570<11>, u"国を立て直したら、必ず戻ってきます。"),
    VoicePage(kNoel, kNoe4570<12>, u"その時は一国の王として、", u"あなたの手を求めに来ます。"),
    Figure1(kNoelEases),
    VoicePage(kNoel, kNoe4570<13>, u"……だから、明日の剣誓の儀、", u"負けないでください。"),
    VoicePage(kNoel, kNoe4570<14>, u"姫様なら大丈夫です。", u"僕が保証します。"),
    Figure1(kNoelBroods),
    VoicePage(kNoel, kNoe4570<15>, u"……それじゃ、", u"おやすみなさい、姫様。"),
    EndScene());

// ---------------------------------------------------------------- ending
template <int Line> constexpr const char16_t* kNoe4571 = kVce<"noe", 4571, 1, Line>;

enum class Ending { Rewarded = 1 };

constexpr auto kScr4571Ending = Steps(
    MarkSeen(92), Music(0, kMus<"02">),
    Call(kCoronation),
    FadeOutSceneAlt(),
    Backdrop(kBac<"ha070000">), Transition(0), TextWindow(), Figure1(kNoelAsKing),
    VoicePage(kNoel, kNoe4571<1>, u"……お待たせしました、姫様。", u"いえ、女王陛下。"),
    Figure1(kNoelAsKingSmiles),
    VoicePage(kNoel, kNoe4571<2>, u"約束どおり、迎えに来ました。"),
    VoicePage(kNoel, kNoe4571<3>, u"僕の国は、まだ小さくて貧しい。", u"でも、あなたと一緒なら", u"きっと立て直せる。"),
    Figure1(kNoelAsKing),
    VoicePage(kNoel, kNoe4571<4>, u"王と女王として、", u"二つの国を一緒に治めましょう。", u"……ずっと、僕の隣にいてください。"),
    EndScene(),
    // The reward of this ending, also when the game ends during the end step.
    OutsideReplay(Ending::Rewarded, SetVar(768, 26)));

// ---------------------------------------------------------------- epilogue with the bishop
template <int Line> constexpr const char16_t* kNoe4574 = kVce<"noe", 4574, 1, Line>;
template <int Line> constexpr const char16_t* kCel4574 = kVce<"cel", 4574, 1, Line>;

// Noel on layer 1 and the bishop on layer 2.
constexpr std::array<Step, 2> Pair(const char16_t* noel, const char16_t* bishop)
{
    return { Figure1(noel), Figure2(bishop) };
}

constexpr auto kScr4574EndingEpilogue = Steps(
    Music(0, kMus<"10">), ClearScreen(), Backdrop(kBac<"ha040000">), Transition(0), TextWindow(),
    Figure1(kNoelFacingSpeaks),
    VoicePage(kNoel, kNoe4574<1>, u"……いよいよ、ですね。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel4574<1>, u"ええ。馬車の支度も整いました。"),
    VoicePage(kBishop, kCel4574<2>, u"私も協会の司教として、", u"あなたの国へ参ります。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe4574<2>, u"……まさか、あなたと", u"一緒に行くことになるとはね。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel4574<3>, u"ご不満ですか。"),
    VoicePage(kBishop, kCel4574<4>, u"国を立て直すには、", u"協会の力も要りましょう。"),
    Pair(kNoelFacingEases, kBishopSide),
    VoicePage(kNoel, kNoe4574<3>, u"……わかってますよ。"),
    VoicePage(kNoel, kNoe4574<4>, u"せいぜい、こき使わせてもらいます。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel4574<5>, u"お手柔らかに願いますよ、陛下。"),
    Face(kRetainerFace), Figure2(kBishopSide),
    Page(kRetainer, u"若様、馬車が出ますぞ！"),
    Sound(kSnd<"028">), ClearLayer(Layer::Face), Transition(10),
    Figure1(kNoelFacingEases), ClearLayer(Layer::Figure2),
    VoicePage(kNoel, kNoe4574<5>, u"ああ、今行く。"),
    Figure1(kNoelTurnsAway),
    VoicePage(kNoel, kNoe4574<6>, u"……さようなら、陛下。", u"どうか、お元気で。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"009">), Wait(20, 20),
    Face(kNoelFace),
    VoicePage(kNoel, kNoe4574<7>, u"……いつかまた、", u"この国に来ます。"),
    FadeOutScene());

constexpr SceneDef kScenes[] = {
    Scene<kScr4500EndingLeadIn>(u"Scr4500EndingLeadIn"),
    Scene<kScr4571Ending>(u"Scr4571Ending"),
    Scene<kScr4574EndingEpilogue>(u"Scr4574EndingEpilogue"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight26EndingScenes()
{
    return kScenes;
}

} // namespace GTav
