// Lord 10's ending: the lead-in on the eve of the sword oath with her
// question of love (and the longing she talks the princess out of), ending A
// over tea after the coronation, and ending B a year later, in which the maid
// may send the queen away with her.
#include "cast/Cast.h"
#include "cast/LordsCast.h"
#include "interfaces/IGTavData.h"
#include "scenario/lords/LordScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// ---------------------------------------------------------------- lead-in

enum class Answer
{
    // Labels for the lead-in. Someone, NoOne and Love are kLeadInPages' answers in choice order.
    // GoodNight and Again are kConfession's two answers, and Again is the only path into
    // kLongingTalk.
    Someone = 1,
    NoOne,
    // The confession answer is the one branch of the pages that skips kWeddingWish. It ends by
    // calling kConfessionDef with no Return after it.
    Love,
    GoodNight,
    // Again sets the music to nullptr before the princess repeats herself. It then calls
    // kLongingTalkDef as the scene's final step.
    Again
};

// clang-format off
constexpr auto kSomeone = Steps(
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"まあ。それは素敵なことですわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"けれど姫君、殿方というのは", u"すぐには振り向いてくれないものですのよ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"焦らず、ゆっくりと待ちなさい。")
);
// Reply to "no one". Like kSomeone, it is followed by kWeddingWish, with Check() run between the
// two calls.
constexpr auto kNoOne = Steps(
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"あら、まだですの？"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"大丈夫。姫君ほどの方なら、", u"いずれ素晴らしい殿方が現れますわ。")
);
// Shared closing of the Someone and NoOne branches. Each branch calls it after Check() and then
// returns.
constexpr auto kWeddingWish = Steps(
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"姫君の花嫁姿、いつか見てみたいものですわね。"),
    Speaks<Cast::kMarguerite, 13>(Layer::Figure2, u"そのときは、わたくしが", u"一番前の席で祝福してさしあげますわ。")
);
// Her rebuff, followed by the night talk in which she gives the maid her reasons. It changes
// music, backdrops and figures on its own, so it plays as a full scene after the princess's
// repeated confession. The PairSpeaks lines are the maid's, set with both figures in one step.
constexpr auto kLongingTalk = Steps(
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……姫君。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"それは恋ではありませんわ。憧れです。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ひとりで重荷を背負ってきた者同士、", u"寄りかかりたくなっただけ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"明日になれば、きっと忘れます。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……おやすみなさい、姫君。"),
    Music(0, kMus<"06">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha151000">), Sound(kSnd<"058">), Wait(10, 30, kTrs<"6">),
    Music(0, kMus<"06">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 40>(Layer::Figure2), Backdrop(kBac<"ha021000">),
    Wait(10, 30, kTrs<"6">),
    TextWindow(), ClearLayer(Layer::Face),
    PairSpeaks<Cast::kMaid, 220, Cast::kMarguerite, 40, Cast::kMaid>(u"マルグリット様。少し、よろしいですか。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"侍女殿。……聞いていましたのね。"),
    Music(0, kMus<"04">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha281000">), Wait(10, 10), TextWindow(),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"星がきれいですわね。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kMarguerite, 40, Cast::kMaid>(u"姫様は、本気でおっしゃったのです。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"わかっていますわ。だから、", u"憧れだと言ったのです。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kMarguerite, 40, Cast::kMaid>(u"どうして、そんな言い方を……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 14>(Layer::Figure2, u"侍女殿。女王には、世継ぎが要りますの。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kMarguerite, 40, Cast::kMaid>(u"……世継ぎ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"王家の血を継ぐ者は、", u"もう姫君とあなたしかいないのでしょう？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"姫君が子をなさなければ、", u"王家は絶えますわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"王家が絶えれば、諸侯はまた玉座を争う。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 14>(Layer::Figure2, u"国境の民が、真っ先に踏みにじられますの。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"わたくしは、夫を争いで亡くしました。", u"あんな思いは、もう誰にもさせたくない。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kMarguerite, 40, Cast::kMaid>(u"それでも、姫様のお気持ちは……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"ええ。嬉しかったですわ、本当に。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 14>(Layer::Figure2, u"でも、わたくしは年上の寡婦で、女。", u"姫君の隣に立つ者ではありません。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kMarguerite, 40, Cast::kMaid>(u"……マルグリット様は、", u"姫様のことがお嫌いなのですか。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"嫌いなものですか。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 14>(Layer::Figure2, u"だからこそ、幻のままにしておくのです。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"明日、わたくしは姫君に剣を捧げる。", u"それで十分ですわ。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kMarguerite, 40, Cast::kMaid>(u"……わかりました。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kMarguerite, 40, Cast::kMaid>(u"でも、わたくしは忘れませんから。", u"今夜のことを。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"ええ。あなたは、覚えていてあげて。")
);
// clang-format on
constexpr SceneDef kLongingTalkDef = Scene<kLongingTalk>(u"Scr2670LeadInLongingTalk");
// clang-format off
constexpr auto kConfession = Steps(
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……まあ、姫君ったら。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"わたくしをからかうなんて、", u"ずいぶんお人が悪くなりましたわね。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"明日は大事な儀式ですもの。", u"今夜は早くお休みなさい。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"では、わたくしはこれで失礼しますわ。"),
    FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/2670.txt(267)", u"おやすみなさい", u"からかってなんかいないわ"),
    Branch(Answer::GoodNight, Answer::Again), Return(),
    Label(Answer::GoodNight), Speaks<Cast::kPrincess>(u"……おやすみなさい、マルグリット。"), Return(),
    Label(Answer::Again), Music(0, nullptr), Speaks<Cast::kPrincess>(u"からかってなんかいないわ。", u"わたし、本気よ。"),
    Call(kLongingTalkDef)
);
// clang-format on
constexpr SceneDef kSomeoneDef = Scene<kSomeone>(u"Scr2670LeadInSomeone");
// Each reply is wrapped in its own def so kLeadInPages and kConfession can Call it, and each also
// appears in kScenes.
constexpr SceneDef kNoOneDef = Scene<kNoOne>(u"Scr2670LeadInNoOne");
constexpr SceneDef kWeddingWishDef = Scene<kWeddingWish>(u"Scr2670LeadInWeddingWish");
// Called only from the Love branch, as the last step of that branch.
constexpr SceneDef kConfessionDef = Scene<kConfession>(u"Scr2670LeadInConfession");

// clang-format off
constexpr auto kLeadInPages = Steps(
    Music(0, kMus<"07">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha161000">), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"夜分に失礼しますわ、姫君。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"いよいよ明日は剣誓の儀ですわね。"),
    Speaks<Cast::kMarguerite, 23>(Layer::Figure2, u"わたくしの剣は、明日から姫君のもの。"),
    Speaks<Cast::kMarguerite, 23>(Layer::Figure2, u"この命ある限り、姫君に忠誠を誓いますわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……堅苦しい話はここまで。"),
    Speaks<Cast::kMarguerite, 13>(Layer::Figure2, u"ねえ姫君。ひとつ伺ってもよろしくて？"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"姫君には、お慕いしている殿方はいらっしゃるの？"),
    FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/2670.txt(130)", u"……いるわ", u"いないわ", u"わたしが好きなのは、あなたよ")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Answer::Someone, Answer::NoOne, Answer::Love), Return(),
    Label(Answer::Someone), Speaks<Cast::kPrincess>(u"……いるわ"), Call(kSomeoneDef), Check(), Call(kWeddingWishDef), Return(),
    Label(Answer::NoOne), Speaks<Cast::kPrincess>(u"いないわ"), Call(kNoOneDef), Check(), Call(kWeddingWishDef), Return(),
    Label(Answer::Love), Speaks<Cast::kPrincess>(u"わたしが好きなのは、あなたよ"), Call(kConfessionDef)
);
// clang-format on

// The eve of the oath: outside a replay area 10 joins the princess and the
// forced vote is lifted before the pages.
int LeadInBody(SceneScript& s)
{
    // The replay flag is taken from fun mode and stored on s before anything reads it.
    s.ReplayMode() = s.Data->IsFunMode();
    // Game state changes only outside replay; in replay the pages play with nothing written.
    if (!s.ReplayMode())
    {
        // Area(10) may come back null, in which case the faction is left as it was but the forced
        // vote below is still cleared.
        if (IGTavData::IArea* area = s.Data->Area(10))
            area->SetFaction(1);
        // Clears lord 10's forced vote before the pages run.
        WriteVar(s, VarForcedVote10, 0);
    }
    // The pages run in both modes, and their result, 0 when a step stops, is returned unchanged.
    return RunSteps<kLeadInPages>(s, u"Scr2670EndingLeadInBody");
}
// kLeadInV2 wraps this body and adds an EndScene after it. kLeadIn then wraps kLeadInV2 in
// SceneOpening with the First seen mark for SeenScr2670EndingLeadIn.
constexpr SceneDef kLeadInBodyDef = SceneFunction(u"Scr2670EndingLeadInBody", &LeadInBody);

// clang-format off
constexpr Step kLeadInV2[] = { Call(kLeadInBodyDef), EndScene() };
// clang-format on
constexpr SceneDef kLeadInV2Def = Scene<kLeadInV2>(u"Scr2670EndingLeadInV2");
// clang-format off
constexpr auto kLeadIn = Steps(SceneOpening(SeenMark::First, SeenScr2670EndingLeadIn, Call(kLeadInV2Def)));
// clang-format on

// ---------------------------------------------------------------- ending A

// clang-format off
constexpr auto kEndingABody = Steps(
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0), Backdrop(kBac<"ha250000">), FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ご即位おめでとうございます、女王陛下。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"今日は、わたくしがお茶を淹れますわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"陛下。ひとつだけ、お願いがありますの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"誰もが安心してお茶を飲める国を、", u"作ってくださいませ。"),
    Speaks<Cast::kMarguerite, 13>(Layer::Figure2, u"では、新しい国に。乾杯しましょう。")
);
// clang-format on
constexpr SceneDef kEndingABodyDef = Scene<kEndingABody>(u"Scr26xxEndingABody");

// Ending A: the coronation epilogue, then tea with lord 10. The scene stops
// where the game no longer goes on.
int EndingA(SceneScript& s)
{
    // Music is set before the epilogue lookup, so it is in place whether or not that scene exists.
    s.Drama->SetMusic(0, kMus<"02">);
    // The epilogue is found by name and skipped when none is registered. Its result is ignored
    // here; CanContinue below decides whether to go on.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    // Returns 0 without starting the tea body when the game cannot go on after the epilogue, and
    // also returns 0 when the body itself stops.
    if (!CanContinue(s) || !RunScene(s, kEndingABodyDef))
        return 0;
    // Reached only when the tea body ran through.
    return EndScene(s);
}

// ---------------------------------------------------------------- ending B

enum class Heart
{
    // Labels for ending B: the maid's three answers in choice order, plus Rest, where the first
    // two meet.
    Joke = 1,
    GivenUp,
    Loves,
    // Joke jumps here and GivenUp falls through, so both get the rest-day line and return. Loves
    // goes to the elopement instead.
    Rest
};

// clang-format off
constexpr auto kRestDay = Steps(
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"では陛下、明日は一日お休みにいたしましょう。", u"摂政様には、わたくしから申し上げますわ。")
);
// clang-format on
constexpr SceneDef kRestDayDef = Scene<kRestDay>(u"Scr2671EndingBRestDay");

// clang-format off
constexpr auto kElopement = Steps(
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"……やっぱり。陛下のお顔に、そう書いてありますもの。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"わたくしに、任せてくださいませ。"),
    Music(0, kMus<"02">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha110000">), Sound(kSnd<"002">), Wait(10, 30, kTrs<"6">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha100000">), Sound(kSnd<"012">), Wait(10, 30), WindowWithFace(),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), Speaks<Cast::kMarguerite, 2>(Layer::Figure2, u"侍女殿？　こんな夜更けに、何のご用ですの？"),
    PairSpeaks<Cast::kMaid, 40, Cast::kMarguerite, 20, Cast::kMaid>(u"マルグリット様に、若い騎士をひとり", u"お預けしたいのです。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"9">), Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2),
    Wait(10, 10, kTrs<"9">), Pause(30), TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kMarguerite>(u"……若い騎士を預かれ、だなんて。", u"侍女殿は何を考えているのかしら。"),
    CloseTextWindow(), ClearUpperLayers(), Transition(10), Sound(kSnd<"012">), Pause(30),
    TextWindow(), CastFace<Cast::kPrincess, 10, 1>(),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"お待たせいたしました、マルグリット様。"),
    FigureByCode<Cast::kPrincess, 640>(Layer::Figure1), Speaks<Cast::kMarguerite, 2>(Layer::Figure2, u"その騎士が……。", u"……まさか。"),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"はい。お察しのとおりですわ。"),
    FigureByCode<Cast::kPrincess, 640>(Layer::Figure1), Speaks<Cast::kMarguerite, 2>(Layer::Figure2, u"陛下！？　なんという格好を……！"),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"お静かに。城の者は、誰も知りません。"),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"陛下は、この一年、", u"一日もお休みになりませんでした。"),
    FigureByCode<Cast::kPrincess, 640>(Layer::Figure1), Speaks<Cast::kMarguerite, 2>(Layer::Figure2, u"侍女殿、あなた正気ですの？"),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"正気ですわ。陛下のお心は、", u"ずっとマルグリット様のところにありました。"),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"このままでは、陛下のお心が壊れてしまいます。"),
    FigureByCode<Cast::kPrincess, 640>(Layer::Figure1), Speaks<Cast::kMarguerite, 2>(Layer::Figure2, u"……国は、どうなさるの。"),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"わたくしが残ります。わたくしにも、", u"王家の血が一滴だけ流れておりますもの。"),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"背丈も、声も、陛下とよく似ております。", u"影武者には慣れておりますわ。"),
    FigureByCode<Cast::kPrincess, 640>(Layer::Figure1), Speaks<Cast::kMarguerite, 2>(Layer::Figure2, u"あなたという人は……。"),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"マルグリット様。", u"陛下を、守ってさしあげてくださいませ。"),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"国境の向こうまで。", u"誰も追ってこられないところまで。"),
    FigureByCode<Cast::kPrincess, 640>(Layer::Figure1), Speaks<Cast::kMarguerite, 2>(Layer::Figure2, u"……わかりましたわ。", u"この剣にかけて、お守りします。"),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"陛下。どうか、お幸せに。"),
    FigureByCode<Cast::kPrincess, 641>(Layer::Figure1), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"お茶の淹れ方は、", u"マルグリット様に教わってくださいませね。"),
    FigureByCode<Cast::kPrincess, 640>(Layer::Figure1), Speaks<Cast::kMarguerite, 2>(Layer::Figure2, u"行きましょう。夜が明ける前に。"),
    FigureByCode<Cast::kPrincess, 640>(Layer::Figure1), Speaks<Cast::kMarguerite, 2>(Layer::Figure2, u"……侍女殿。ありがとう。"),
    FadeOutSceneAlt(), Backdrop(kBac<"ia280000">), WaitPage(30),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kMarguerite>(u"夜明け前の国境を、二頭の馬が駆けていく。"),
    Speaks<Cast::kMarguerite>(u"わたくしの後ろには、", u"騎士の身なりをした、ひとりの娘。"),
    Speaks<Cast::kMarguerite>(u"女王でも、王女でもない。", u"ただの、ひとりの娘ですわ。"),
    Speaks<Cast::kMarguerite>(u"夫を亡くしたとき、", u"もう誰も愛さないと決めましたのに。"),
    Speaks<Cast::kMarguerite>(u"……あなた。許してくださいね。"),
    Speaks<Cast::kMarguerite>(u"この子を、今度こそ守り抜きます。"),
    Speaks<Cast::kMarguerite>(u"さあ、行きましょう。", u"誰も知らない国で、お茶を淹れてさしあげますわ。"),
    EndScene()
);
// clang-format on
constexpr SceneDef kElopementDef = Scene<kElopement>(u"Scr2671EndingBElopement");

// clang-format off
constexpr auto kEndingB = Steps(
    Music(0, kMus<"06">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"陛下、今週のご予定でございます。"),
    Speaks<Cast::kRegent>(u"月曜は諸侯との会議、火曜は協会の司教殿と会談、", u"水曜からは北の領地の視察でございます。"),
    Speaks<Cast::kRegent>(u"……陛下？　お顔の色が優れませぬな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, u"陛下は、戴冠から一年、", u"一日もお休みになっていませんわ。"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMaid, 40, Cast::kRegent>(u"……少し、予定を見直しましょう。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha160000">), CastFace<Cast::kPrincess, 0, 1>(), Wait(0, 10), TextWindow(),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"陛下、お茶をお持ちしましたわ。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"……陛下。差し出がましいことを", u"伺ってもよろしいですか。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"まだ、マルグリット様のことを", u"想っていらっしゃいますの？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/2671.txt(208)", u"あれは冗談よ", u"もう諦めたわ", u"……今も好きよ"),
    Branch(Heart::Joke, Heart::GivenUp, Heart::Loves), Return(),
    Label(Heart::Joke), Speaks<Cast::kPrincess>(u"あれは冗談よ"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"……そういうことにしておきますわ。"), Goto(Heart::Rest),
    Label(Heart::GivenUp), Speaks<Cast::kPrincess>(u"もう諦めたわ"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"……そうですか。"),
    Label(Heart::Rest), Call(kRestDayDef), Return(),
    Label(Heart::Loves), Speaks<Cast::kPrincess>(u"……今も好きよ"), Call(kElopementDef)
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kLeadIn>(u"Scr2670EndingLeadIn"),
    kLeadInV2Def,
    kLeadInBodyDef,
    kSomeoneDef,
    kNoOneDef,
    kWeddingWishDef,
    kConfessionDef,
    kLongingTalkDef,
    SceneFunction(u"Scr26xxEndingA", &EndingA),
    kEndingABodyDef,
    Scene<kEndingB>(u"Scr2671EndingB"),
    kRestDayDef,
    kElopementDef,
};

} // namespace

// Gives callers the 13 scenes of this file, including the function-backed lead-in body and ending
// A.
std::span<const SceneDef> Lord10EndingScenes()
{
    // Span over the static array, valid for the whole run.
    return kScenes;
}

} // namespace GTav
