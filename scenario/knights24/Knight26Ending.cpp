// Knight 26, Noel: the close of his story. On the eve of the oath he tells
// the princess he must go home to rule his kingdom and will come back as a
// king to ask for her hand; after the coronation he comes to fetch her; and
// when she has crowned another he leaves for his kingdom with the bishop.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/ScriptIds.h"
#include "script/registry/SceneCatalog.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Plays the root script named below and returns 1 whatever that call does; the function sits in an
// anonymous namespace and is reached only through kCoronation.
int CoronationEpilogue(SceneScript& s)
{
    PlayRoot(s, u"Scr00xxCoronationEpilogue");
    return 1;
}
// Wraps CoronationEpilogue as a scene under its own name so that step lists can Call it. It is not
// in kScenes, so it is not registered here as a scene of its own; kScr4571Ending runs it from
// inside its opening.
constexpr SceneDef kCoronation = SceneFunction(u"Knight26CoronationEpilogue", &CoronationEpilogue);

// clang-format off

// ---------------------------------------------------------------- lead-in

enum class LeadIn { Misunderstanding = 1, NotDislike, Confession };

// Eve-of-oath scene with one two-way choice. Branch lists the labels in the same order as the
// options in Choose, so the first option jumps to Misunderstanding and the second to NotDislike.
// If Branch jumps nowhere, the Goto right after it skips both echoes and goes to Confession. Each
// branch only repeats the princess's chosen line: Misunderstanding needs its Goto to jump past the
// other echo, while NotDislike falls straight into Confession. Confession, numbered 3, is a join
// point and not an option. No variable is set, so the answer changes nothing after this.
constexpr auto kScr4500EndingLeadIn = Steps(
    SceneOpening(SeenScr4500EndingLeadIn),
    // The standard end step fades out what was playing before.
    EndScene(),
    Music(30, kMus<"12">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kNoel, 1030>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kNoel, 1431>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 1>(), u"……僕を呼んだんですか、姫様。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 2>(), u"てっきり、あの司教のほうを", u"気にかけておられるのだと思っていました。"),
    FigureByCode<Cast::kNoel, 1030>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(5324)", u"ひどい誤解だわ", u"司教は嫌いじゃないけれど……"),
    Branch(LeadIn::Misunderstanding, LeadIn::NotDislike),
    Goto(LeadIn::Confession),
    Label(LeadIn::Misunderstanding),
    Speaks<Cast::kPrincess>(u"ひどい誤解だわ"),
    Goto(LeadIn::Confession),
    Label(LeadIn::NotDislike),
    Speaks<Cast::kPrincess>(u"司教は嫌いじゃないけれど……"),
    Label(LeadIn::Confession),
    FigureByCode<Cast::kNoel, 1131>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 3>(), u"……そうですか。"),
    FigureByCode<Cast::kNoel, 1031>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 4>(), u"なら、僕も正直に言います。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 5>(), u"協会から、国を返すと言われました。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 6>(), u"試練が終わったら、僕は国へ帰ります。", u"協会から国を引き取って、治めるために。"),
    FigureByCode<Cast::kNoel, 1231>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 7>(), u"それが、ただ一人生き残った", u"王子の務めですから。"),
    FigureByCode<Cast::kNoel, 1431>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 8>(), u"……でも、それだけじゃない。"),
    FigureByCode<Cast::kNoel, 1031>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 9>(), u"僕は、姫様が好きです。"),
    FigureByCode<Cast::kNoel, 1231>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 10>(), u"いつからかは、わかりません。", u"気づいたら、そうだった。"),
    FigureByCode<Cast::kNoel, 1031>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 11>(), u"国を立て直したら、必ず戻ってきます。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 12>(), u"その時は一国の王として、", u"あなたの手を求めに来ます。"),
    FigureByCode<Cast::kNoel, 1131>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 13>(), u"……だから、明日の剣誓の儀、", u"負けないでください。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 14>(), u"姫様なら大丈夫です。", u"僕が保証します。"),
    FigureByCode<Cast::kNoel, 1431>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4570, 1, 15>(), u"……それじゃ、", u"おやすみなさい、姫様。"),
    EndScene());

// ---------------------------------------------------------------- ending

enum class Ending { Rewarded = 1 };

// Ending scene proper. Its opening marks it seen with SeenMark::First, starts music and runs
// kCoronation, so the coronation script plays before FadeOutSceneAlt and before this scene's own
// backdrop appears. The reward step sits after EndScene. It sets VarEndingItem to 26, the same
// number as the knight in the file header, and it is wrapped in OutsideReplay under
// Ending::Rewarded, the only member of Ending. It is the only variable write among the three
// scenes in this file.
constexpr auto kScr4571Ending = Steps(
    SceneOpening(SeenMark::First, SeenScr4571Ending, Music(0, kMus<"02">),
        Call(kCoronation)),
    FadeOutSceneAlt(),
    Backdrop(kBac<"ha070000">), Transition(0), TextWindow(), FigureByCode<Cast::kNoel, 31>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4571, 1, 1>(), u"……お待たせしました、姫様。", u"いえ、女王陛下。"),
    FigureByCode<Cast::kNoel, 131>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4571, 1, 2>(), u"約束どおり、迎えに来ました。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4571, 1, 3>(), u"僕の国は、まだ小さくて貧しい。", u"でも、あなたと一緒なら", u"きっと立て直せる。"),
    FigureByCode<Cast::kNoel, 31>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4571, 1, 4>(), u"王と女王として、", u"二つの国を一緒に治めましょう。", u"……ずっと、僕の隣にいてください。"),
    EndScene(),
    // The reward of this ending, also when the game ends during the end step.
    OutsideReplay(Ending::Rewarded, SetVar(VarEndingItem, 26)));

// ---------------------------------------------------------------- epilogue with the bishop

constexpr auto kScr4574EndingEpilogue = Steps(
    Music(0, kMus<"10">), ClearScreen(), Backdrop(kBac<"ha040000">), Transition(0), TextWindow(),
    FigureByCode<Cast::kNoel, 1021>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4574, 1, 1>(), u"……いよいよ、ですね。"),
    FigureByCode<Cast::kNoel, 1020>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, Voice<Cast::kCelestin, 4574, 1, 1>(), u"ええ。馬車の支度も整いました。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4574, 1, 2>(), u"私も協会の司教として、", u"あなたの国へ参ります。"),
    SpeaksByCode<Cast::kNoel, 1021>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), Voice<Cast::kNoel, 4574, 1, 2>(), u"……まさか、あなたと", u"一緒に行くことになるとはね。"),
    FigureByCode<Cast::kNoel, 1020>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, Voice<Cast::kCelestin, 4574, 1, 3>(), u"ご不満ですか。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4574, 1, 4>(), u"国を立て直すには、", u"協会の力も要りましょう。"),
    SpeaksByCode<Cast::kNoel, 1121>(Layer::Figure1, FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), Voice<Cast::kNoel, 4574, 1, 3>(), u"……わかってますよ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4574, 1, 4>(), u"せいぜい、こき使わせてもらいます。"),
    FigureByCode<Cast::kNoel, 1020>(Layer::Figure1), SpeaksByCode<Cast::kCelestin, 41>(Layer::Figure2, Voice<Cast::kCelestin, 4574, 1, 5>(), u"お手柔らかに願いますよ、陛下。"),
    CastFace<Cast::kOldRetainer, 0, 1>(), FigureByCode<Cast::kCelestin, 40>(Layer::Figure2),
    Speaks<Cast::kOldRetainer>(u"若様、馬車が出ますぞ！"),
    Sound(kSnd<"028">), ClearLayer(Layer::Face), Transition(10),
    FigureByCode<Cast::kNoel, 1121>(Layer::Figure1), ClearLayer(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4574, 1, 5>(), u"ああ、今行く。"),
    FigureByCode<Cast::kNoel, 1231>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4574, 1, 6>(), u"……さようなら、陛下。", u"どうか、お元気で。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"009">), Wait(20, 20),
    FaceByCode<Cast::kNoel, 1001>(),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4574, 1, 7>(), u"……いつかまた、", u"この国に来ます。"),
    FadeOutScene());

// Registers the three story scenes under their own names in the order the header tells them;
// kCoronation is not listed. Unlike the other two, kScr4574EndingEpilogue has no SceneOpening and
// so carries no seen id. It starts from ClearScreen and closes with FadeOutScene instead of
// EndScene.
constexpr SceneDef kScenes[] = {
    Scene<kScr4500EndingLeadIn>(u"Scr4500EndingLeadIn"),
    Scene<kScr4571Ending>(u"Scr4571Ending"),
    Scene<kScr4574EndingEpilogue>(u"Scr4574EndingEpilogue"),
};
// clang-format on

} // namespace

// Hands out the scene table. kScenes lives in an anonymous namespace, so other files reach these
// scenes only through this function.
std::span<const SceneDef> Knight26EndingScenes()
{
    // The array converts to a span of three entries, and because the array has static storage the
    // span stays valid for the whole program.
    return kScenes;
}

} // namespace GTav
