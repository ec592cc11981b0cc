// Lord 10's ending: the lead-in on the eve of the sword oath with her
// question of love (and the longing she talks the princess out of), ending A
// over tea after the coronation, and ending B a year later, in which the maid
// may send the queen away with her.
#include "interfaces/IGTavData.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/LordsCast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

constexpr const char16_t* kPrincess = Cast::kPrincess.plate;
constexpr const char16_t* kLady = Cast::kMarguerite.plate;
constexpr const char16_t* kRegent = Cast::kRegent.plate;
constexpr const char16_t* kMaid = Cast::kMaid.plate;

constexpr const char16_t* kL0 = kCha<"cb060030">;
constexpr const char16_t* kL1 = kCha<"cb060031">;

constexpr int kVarForcedVote10 = 739;

constexpr auto Reset()
{
    return Steps(ClearScreen(), CloseTextWindow(), ClearUpperLayers());
}
template <class... Lines> constexpr auto LadySays(Lines... lines)
{
    return Steps(Figure2(kL1), Page(kLady, lines...));
}
template <class... Lines> constexpr auto LadyPosed(const char16_t* figure, Lines... lines)
{
    return Steps(Figure2(figure), Page(kLady, lines...));
}
// Lord 10 and the maid under the stars and on the terrace.
template <class... Lines> constexpr auto LadyToMaid(const char16_t* lady, Lines... lines)
{
    return Steps(Figure1(kCha<"ca010020">), Figure2(lady), Page(kLady, lines...));
}
template <class... Lines> constexpr auto MaidToLady(Lines... lines)
{
    return Steps(Figure1(kCha<"ca010021">), Figure2(kCha<"cb060040">), Page(kMaid, lines...));
}
// The maid with the disguised queen beside her and lord 10 facing them.
template <class... Lines> constexpr auto MaidAtTheDoor(Lines... lines)
{
    return Steps(Figure1(kCha<"ca000641">), Figure2(kCha<"cb060020">), Page(kMaid, lines...));
}
template <class... Lines> constexpr auto LadyAtTheDoor(Lines... lines)
{
    return Steps(Figure1(kCha<"ca000640">), Figure2(kCha<"cb060021">), Page(kLady, lines...));
}
template <class... Lines> constexpr auto MaidSays(Lines... lines)
{
    return Steps(Figure1(kCha<"ca010031">), Page(kMaid, lines...));
}

// clang-format off
// ---------------------------------------------------------------- lead-in

enum class Answer { Someone = 1, NoOne, Love, GoodNight, Again };

constexpr auto kSomeone = Steps(
    LadySays(u"まあ。それは素敵なことですわ。"),
    LadySays(u"けれど姫君、殿方というのは", u"すぐには振り向いてくれないものですのよ。"),
    LadySays(u"焦らず、ゆっくりと待ちなさい。")
);
constexpr auto kNoOne = Steps(
    LadySays(u"あら、まだですの？"),
    LadySays(u"大丈夫。姫君ほどの方なら、", u"いずれ素晴らしい殿方が現れますわ。")
);
constexpr auto kWeddingWish = Steps(
    LadySays(u"姫君の花嫁姿、いつか見てみたいものですわね。"),
    LadyPosed(kCha<"cb060131">, u"そのときは、わたくしが", u"一番前の席で祝福してさしあげますわ。")
);
constexpr auto kLongingTalk = Steps(
    LadySays(u"……姫君。"),
    LadySays(u"それは恋ではありませんわ。憧れです。"),
    LadySays(u"ひとりで重荷を背負ってきた者同士、", u"寄りかかりたくなっただけ。"),
    LadySays(u"明日になれば、きっと忘れます。"),
    LadySays(u"……おやすみなさい、姫君。"),
    Music(0, kMus<"06">), Reset(), Backdrop(kBac<"ha151000">), Sound(kSnd<"058">), Wait(10, 30, kTrs<"6">),
    Music(0, kMus<"06">), Reset(), Figure1(kCha<"ca010020">), Figure2(kCha<"cb060040">), Backdrop(kBac<"ha021000">),
    Wait(10, 30, kTrs<"6">),
    TextWindow(), ClearLayer(Layer::Face),
    Figure1(kCha<"ca010221">), Figure2(kCha<"cb060040">), Page(kMaid, u"マルグリット様。少し、よろしいですか。"),
    LadyToMaid(kCha<"cb060041">, u"侍女殿。……聞いていましたのね。"),
    Music(0, kMus<"04">), Reset(), Backdrop(kBac<"ha281000">), Wait(10, 10), TextWindow(),
    LadyToMaid(kCha<"cb060041">, u"星がきれいですわね。"),
    MaidToLady(u"姫様は、本気でおっしゃったのです。"),
    LadyToMaid(kCha<"cb060041">, u"わかっていますわ。だから、", u"憧れだと言ったのです。"),
    MaidToLady(u"どうして、そんな言い方を……。"),
    LadyToMaid(kCha<"cb060141">, u"侍女殿。女王には、世継ぎが要りますの。"),
    MaidToLady(u"……世継ぎ。"),
    LadyToMaid(kCha<"cb060041">, u"王家の血を継ぐ者は、", u"もう姫君とあなたしかいないのでしょう？"),
    LadyToMaid(kCha<"cb060041">, u"姫君が子をなさなければ、", u"王家は絶えますわ。"),
    LadyToMaid(kCha<"cb060041">, u"王家が絶えれば、諸侯はまた玉座を争う。"),
    LadyToMaid(kCha<"cb060141">, u"国境の民が、真っ先に踏みにじられますの。"),
    LadyToMaid(kCha<"cb060041">, u"わたくしは、夫を争いで亡くしました。", u"あんな思いは、もう誰にもさせたくない。"),
    MaidToLady(u"それでも、姫様のお気持ちは……。"),
    LadyToMaid(kCha<"cb060041">, u"ええ。嬉しかったですわ、本当に。"),
    LadyToMaid(kCha<"cb060141">, u"でも、わたくしは年上の寡婦で、女。", u"姫君の隣に立つ者ではありません。"),
    MaidToLady(u"……マルグリット様は、", u"姫様のことがお嫌いなのですか。"),
    LadyToMaid(kCha<"cb060041">, u"嫌いなものですか。"),
    LadyToMaid(kCha<"cb060141">, u"だからこそ、幻のままにしておくのです。"),
    LadyToMaid(kCha<"cb060041">, u"明日、わたくしは姫君に剣を捧げる。", u"それで十分ですわ。"),
    MaidToLady(u"……わかりました。"),
    MaidToLady(u"でも、わたくしは忘れませんから。", u"今夜のことを。"),
    LadyToMaid(kCha<"cb060041">, u"ええ。あなたは、覚えていてあげて。")
);
constexpr SceneDef kLongingTalkDef = Scene<kLongingTalk>(u"Scr2670LeadInLongingTalk");
constexpr auto kConfession = Steps(
    LadySays(u"……まあ、姫君ったら。"),
    LadySays(u"わたくしをからかうなんて、", u"ずいぶんお人が悪くなりましたわね。"),
    LadySays(u"明日は大事な儀式ですもの。", u"今夜は早くお休みなさい。"),
    LadySays(u"では、わたくしはこれで失礼しますわ。"),
    Figure2(kL0), ClearText(), Transition(0),
    Choose(u"scr/2670.txt(267)", u"おやすみなさい", u"からかってなんかいないわ"),
    Branch(Answer::GoodNight, Answer::Again), Return(),
    Label(Answer::GoodNight), Page(kPrincess, u"……おやすみなさい、マルグリット。"), Return(),
    Label(Answer::Again), Music(0, nullptr), Page(kPrincess, u"からかってなんかいないわ。", u"わたし、本気よ。"),
    Call(kLongingTalkDef)
);
constexpr SceneDef kSomeoneDef = Scene<kSomeone>(u"Scr2670LeadInSomeone");
constexpr SceneDef kNoOneDef = Scene<kNoOne>(u"Scr2670LeadInNoOne");
constexpr SceneDef kWeddingWishDef = Scene<kWeddingWish>(u"Scr2670LeadInWeddingWish");
constexpr SceneDef kConfessionDef = Scene<kConfession>(u"Scr2670LeadInConfession");

constexpr auto kLeadInPages = Steps(
    Music(0, kMus<"07">), Reset(), Backdrop(kBac<"ha161000">), Wait(30, 30), WindowWithFace(),
    LadySays(u"夜分に失礼しますわ、姫君。"),
    LadySays(u"いよいよ明日は剣誓の儀ですわね。"),
    LadyPosed(kCha<"cb060231">, u"わたくしの剣は、明日から姫君のもの。"),
    LadyPosed(kCha<"cb060231">, u"この命ある限り、姫君に忠誠を誓いますわ。"),
    LadySays(u"……堅苦しい話はここまで。"),
    LadyPosed(kCha<"cb060131">, u"ねえ姫君。ひとつ伺ってもよろしくて？"),
    LadySays(u"姫君には、お慕いしている殿方はいらっしゃるの？"),
    Figure2(kL0), ClearText(), Transition(0),
    Choose(u"scr/2670.txt(130)", u"いるわ", u"いないわ", u"わたしが好きなのは、あなたよ")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Answer::Someone, Answer::NoOne, Answer::Love), Return(),
    Label(Answer::Someone), Page(kPrincess, u"……いるわ。"), Call(kSomeoneDef), Check(), Call(kWeddingWishDef), Return(),
    Label(Answer::NoOne), Page(kPrincess, u"いないわ"), Call(kNoOneDef), Check(), Call(kWeddingWishDef), Return(),
    Label(Answer::Love), Page(kPrincess, u"わたしが好きなのは、あなたよ"), Call(kConfessionDef)
);
// clang-format on

// The eve of the oath: outside a replay area 10 joins the princess and the
// forced vote is lifted before the pages.
int LeadInBody(CGTavScr& s)
{
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        if (IGTavData::IArea* area = s.Data->Area(10))
            area->SetFaction(1);
        s.Drama->SetVariable(kVarForcedVote10, 0);
    }
    return RunSteps<kLeadInPages>(s, u"Scr2670EndingLeadInBody");
}
constexpr SceneDef kLeadInBodyDef = SceneFunction(u"Scr2670EndingLeadInBody", &LeadInBody);

// clang-format off
constexpr Step kLeadInV2[] = { Call(kLeadInBodyDef), EndScene() };
constexpr SceneDef kLeadInV2Def = Scene<kLeadInV2>(u"Scr2670EndingLeadInV2");
constexpr Step kLeadIn[] = { MarkSeen(80), Call(kLeadInV2Def) };

// ---------------------------------------------------------------- ending A

constexpr auto kEndingABody = Steps(
    Reset(), Backdrop(kPlainBackdrop), Wait(0, 0), Backdrop(kBac<"ha250000">), Figure2(kL0), Wait(30, 30),
    WindowWithFace(),
    LadySays(u"ご即位おめでとうございます、女王陛下。"),
    LadySays(u"今日は、わたくしがお茶を淹れますわ。"),
    LadySays(u"陛下。ひとつだけ、お願いがありますの。"),
    LadySays(u"誰もが安心してお茶を飲める国を、", u"作ってくださいませ。"),
    LadyPosed(kCha<"cb060131">, u"では、新しい国に。乾杯しましょう。")
);
constexpr SceneDef kEndingABodyDef = Scene<kEndingABody>(u"Scr26xxEndingABody");
// clang-format on

// Ending A: the coronation epilogue, then tea with lord 10. The scene stops
// where the game no longer goes on.
int EndingA(CGTavScr& s)
{
    s.Drama->SetMusic(0, kMus<"02">);
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    if (!CanContinue(s) || !RunScene(s, kEndingABodyDef))
        return 0;
    return EndScene(s);
}

// clang-format off
// ---------------------------------------------------------------- ending B

enum class Heart { Joke = 1, GivenUp, Loves, Rest };

constexpr auto kRestDay = Steps(
    MaidSays(u"では陛下、明日は一日お休みにいたしましょう。", u"摂政様には、わたくしから申し上げますわ。")
);
constexpr SceneDef kRestDayDef = Scene<kRestDay>(u"Scr2671EndingBRestDay");

constexpr auto kElopement = Steps(
    MaidSays(u"……やっぱり。陛下のお顔に、そう書いてありますもの。"),
    MaidSays(u"わたくしに、任せてくださいませ。"),
    Music(0, kMus<"02">), Reset(), Backdrop(kBac<"ha110000">), Sound(kSnd<"002">), Wait(10, 30, kTrs<"6">),
    Reset(), Backdrop(kBac<"ha100000">), Sound(kSnd<"012">), Wait(10, 30), WindowWithFace(),
    Figure1(kCha<"ca010040">), Figure2(kCha<"cb060021">), Page(kLady, u"侍女殿？　こんな夜更けに、何のご用ですの？"),
    Figure1(kCha<"ca010041">), Figure2(kCha<"cb060020">),
    Page(kMaid, u"マルグリット様に、若い騎士をひとり", u"お預けしたいのです。"),
    Reset(), Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"9">), Backdrop(kBac<"ha210000">), Figure2(kL1),
    Wait(10, 10, kTrs<"9">), Pause(30), TextWindow(), ClearLayer(Layer::Face),
    Page(kLady, u"……若い騎士を預かれ、だなんて。", u"侍女殿は何を考えているのかしら。"),
    CloseTextWindow(), ClearUpperLayers(), Transition(10), Sound(kSnd<"012">), Pause(30),
    TextWindow(), Face(kCha<"ca000101">),
    MaidAtTheDoor(u"お待たせいたしました、マルグリット様。"),
    LadyAtTheDoor(u"その騎士が……。", u"……まさか。"),
    MaidAtTheDoor(u"はい。お察しのとおりですわ。"),
    LadyAtTheDoor(u"陛下！？　なんという格好を……！"),
    MaidAtTheDoor(u"お静かに。城の者は、誰も知りません。"),
    MaidAtTheDoor(u"陛下は、この一年、", u"一日もお休みになりませんでした。"),
    LadyAtTheDoor(u"侍女殿、あなた正気ですの？"),
    MaidAtTheDoor(u"正気ですわ。陛下のお心は、", u"ずっとマルグリット様のところにありました。"),
    MaidAtTheDoor(u"このままでは、陛下のお心が壊れてしまいます。"),
    LadyAtTheDoor(u"……国は、どうなさるの。"),
    MaidAtTheDoor(u"わたくしが残ります。わたくしにも、", u"王家の血が一滴だけ流れておりますもの。"),
    MaidAtTheDoor(u"背丈も、声も、陛下とよく似ております。", u"影武者には慣れておりますわ。"),
    LadyAtTheDoor(u"あなたという人は……。"),
    MaidAtTheDoor(u"マルグリット様。", u"陛下を、守ってさしあげてくださいませ。"),
    MaidAtTheDoor(u"国境の向こうまで。", u"誰も追ってこられないところまで。"),
    LadyAtTheDoor(u"……わかりましたわ。", u"この剣にかけて、お守りします。"),
    MaidAtTheDoor(u"陛下。どうか、お幸せに。"),
    MaidAtTheDoor(u"お茶の淹れ方は、", u"マルグリット様に教わってくださいませね。"),
    LadyAtTheDoor(u"行きましょう。夜が明ける前に。"),
    LadyAtTheDoor(u"……侍女殿。ありがとう。"),
    FadeOutSceneAlt(), Backdrop(kBac<"ia280000">), WaitPage(30),
    TextWindow(), ClearLayer(Layer::Face),
    Page(kLady, u"夜明け前の国境を、二頭の馬が駆けていく。"),
    Page(kLady, u"わたくしの後ろには、", u"騎士の身なりをした、ひとりの娘。"),
    Page(kLady, u"女王でも、王女でもない。", u"ただの、ひとりの娘ですわ。"),
    Page(kLady, u"夫を亡くしたとき、", u"もう誰も愛さないと決めましたのに。"),
    Page(kLady, u"……あなた。許してくださいね。"),
    Page(kLady, u"この子を、今度こそ守り抜きます。"),
    Page(kLady, u"さあ、行きましょう。", u"誰も知らない国で、お茶を淹れてさしあげますわ。"),
    EndScene()
);
constexpr SceneDef kElopementDef = Scene<kElopement>(u"Scr2671EndingBElopement");

constexpr auto kEndingB = Steps(
    Music(0, kMus<"06">), Reset(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Backdrop(kBac<"ha080000">), Figure1(kCha<"ca020030">), Wait(30, 30), WindowWithFace(),
    Figure1(kCha<"ca020031">), Page(kRegent, u"陛下、今週のご予定でございます。"),
    Page(kRegent, u"月曜は諸侯との会議、火曜は協会の司教殿と会談、", u"水曜からは北の領地の視察でございます。"),
    Page(kRegent, u"……陛下？　お顔の色が優れませぬな。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010041">), Page(kMaid, u"陛下は、戴冠から一年、", u"一日もお休みになっていませんわ。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">), Page(kRegent, u"……少し、予定を見直しましょう。"),
    Reset(), Backdrop(kBac<"ha160000">), Face(kPrincessFace), Wait(0, 10), TextWindow(),
    MaidSays(u"陛下、お茶をお持ちしましたわ。"),
    MaidSays(u"……陛下。差し出がましいことを", u"伺ってもよろしいですか。"),
    MaidSays(u"まだ、マルグリット様のことを", u"想っていらっしゃいますの？"),
    Figure1(kCha<"ca010030">), ClearText(), Transition(0),
    Choose(u"scr/2671.txt(208)", u"あれは冗談よ", u"もう諦めたわ", u"今も好きよ"),
    Branch(Heart::Joke, Heart::GivenUp, Heart::Loves), Return(),
    Label(Heart::Joke), Page(kPrincess, u"あれは冗談よ"),
    MaidSays(u"……そういうことにしておきますわ。"), Goto(Heart::Rest),
    Label(Heart::GivenUp), Page(kPrincess, u"もう、諦めたわ。"),
    MaidSays(u"……そうですか。"),
    Label(Heart::Rest), Call(kRestDayDef), Return(),
    Label(Heart::Loves), Page(kPrincess, u"……今も、好きよ。"), Call(kElopementDef)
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

std::span<const SceneDef> Lord10EndingScenes()
{
    return kScenes;
}

} // namespace GTav
