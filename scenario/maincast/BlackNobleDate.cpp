// The black noble's dates: his arrival and greetings, the talk of up to
// three rounds in which the princess picks topics from the fourteen not yet
// discussed (kept as bits of variable 102), his farewell and the rose given
// back. When a single topic is left he carries her off to his castle, which
// ends the game.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"
#include "script/kit/SceneScript.h"
#include "script/registry/PickedScenes.h"
#include "script/scene/SceneHelpers.h"
#include "script/support/ScriptLookups.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// The goods id handed to the player by kDateEnd and shown on its goods page.
constexpr int kRoseGoods = 1292;
// From this value of VarProgress3 upward, topic 10 plays its bride scene instead of the friend
// scene.
constexpr int kBrideProgress = 9;

// clang-format off
constexpr auto kDate = Steps(
    Music(0, kMus<"12">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha251000">), Silent<Cast::kRaoul, 3>(Layer::Figure2), Wait(30, 30),
    WindowWithFace());

constexpr auto kDateV5Pages = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"まさか、そちらから呼ばれるとは思わなかった。", u"あの薔薇を本当に送ってくるとはな。", u"正直に言えば、少々驚いている。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"だが、嬉しいものだ。", u"友と呼べる相手に招かれるというのは。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"さて、今宵は何の話をしようか。"));

constexpr auto kDateV4 = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"今宵も美しいな、姫君。", u"月の光も、お前の前では霞んで見える。"),
    Speaks<Cast::kRaoul>(u"聞けば、国の務めにも励んでいるそうだな。", u"感心なことだ。"),
    Speaks<Cast::kRaoul>(u"美しく、しかも熱心。", u"人の王には、過ぎた器かもしれん。", u"……いや、褒めているのだぞ。"),
    Speaks<Cast::kRaoul>(u"さあ、今宵はどんな話を聞かせてくれる？", u"それとも、私が話そうか。"));

constexpr auto kDateV3 = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"よく来たな、姫君。", u"お前と会う夜が、近頃は待ち遠しい。", u"この私が、だ。笑えるだろう？"),
    Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"長く生きていると、すべてが遊戯に見えてくる。", u"戦も、恋も、国の興亡もな。", u"盤の上で駒が動くのを眺めているようなものだ。"),
    Speaks<Cast::kRaoul>(u"だが、お前という駒だけは、", u"どう動くのかまるで読めん。", u"だからこそ、目が離せぬのだ。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"人生とは遊戯だ。", u"ならば、とびきり面白い遊び相手がいるほうがいい。", u"そうは思わぬか。"),
    Speaks<Cast::kRaoul>(u"さあ、今宵も楽しませてもらおう。"));

constexpr auto kDateV2 = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"待ちかねたぞ、姫君。", u"先日の話、考えてくれたか。", u"私の花嫁になるという話だ。"),
    Speaks<Cast::kRaoul>(u"……まだ答えは聞かずにおこう。"),
    Speaks<Cast::kRaoul>(u"今宵は、ただ話をしよう。"));

// The room rebuilt after a topic that left it.
constexpr auto kReentryAsk = Steps(
    Backdrop(kBac<"ha251000">), Speaking<Cast::kRaoul, 3>(Layer::Figure2), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kRaoul>(u"さて、次は何の話をしようか。", u"遠慮はいらぬ、何でも聞くがいい。"));

constexpr auto kReentryLate = Steps(
    Backdrop(kBac<"ha251000">), Speaking<Cast::kRaoul, 3>(Layer::Figure2), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kRaoul>(u"ふむ、今宵の私はずいぶんと口が軽い。", u"お前といると、つい喋りすぎてしまうな。"),
    Speaks<Cast::kRaoul>(u"まだ夜は長い。", u"寝床に入るまで、もう少し付き合ってもらおうか。", u"最後の話題を選ぶといい。"));

// Played by DateTopicChoice when exactly one undiscussed topic is left; the castle scene follows
// it.
constexpr auto kFinalPath = Steps(
    Music(30, nullptr), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"……もう、話すことは何も残っていないな。", u"私のことは、すべてお前に話してしまった。"),
    Speaks<Cast::kRaoul>(u"過去も、秘密も、友のことも。", u"これほど誰かに心を明かしたのは初めてだ。", u"ならば、もう隠す理由もあるまい。"),
    Speaks<Cast::kRaoul>(u"リュシエンヌ。", u"お前はもう、私の花嫁だ。"),
    Speaks<Cast::kRaoul>(u"試練も玉座も、どうでもよい。", u"我らの城へ帰ろう。"),
    Sound(kSnd<"051">), Speaks<Cast::kRaoul, 1>(Layer::Figure2, u"さあ、目を閉じろ。", u"次に目を開けたとき、そこは永遠の夜だ。"));

// Runs after a full third round: it fades through a plain backdrop, rebuilds the room, says
// goodbye, clears his figure and ends.
constexpr auto kFarewell = Steps(
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha251000">), Speaking<Cast::kRaoul, 3>(Layer::Figure2), Wait(10, 10, kTrs<"9">),
    WindowWithFace(),
    Speaks<Cast::kRaoul>(u"今宵は楽しかった。そろそろ失礼しよう。", u"また薔薇を送ってくれ。必ず会いに来る。"),
    Sound(kSnd<"051">), ClearLayer(Layer::Figure2), HideTextWindow(), Wait(0, 10),
    EndScene());

enum class DateEnd { End = 1 };
// Ends each date that reaches it. In a replay, IfReplay jumps straight to End, so GiveItem and the
// rose's goods page are skipped and no rose is given.
constexpr Step kDateEnd[] = {
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), HideTextWindow(), Backdrop(kPlainBackdrop), Transition(0),
    ReplayGuard(), IfReplay(DateEnd::End),
    CastFace<Cast::kRoseNotice, 0, 1>(), Sound(kSnd<"068">), GiveItem(kRoseGoods), TextWindow(), GoodsPage(kRoseGoods),
    Label(DateEnd::End), EndScene(),
};

// The castle ending is split into three arrays so that TakenToTheCastle can set VarGameOver
// between the narration and the closing, and PlayCastleNarration can run the narration alone.
constexpr Step kCastleOpening[] = {
    Music(30, kMus<"02">), ClearScreen(), Backdrop(kBac<"ia120000">), Transition(30), WaitPage(30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
};

constexpr Step kCastleNarration[] = {
    Speaks<Cast::kNarration>(u"その夜を境に、姫の姿は城から消えた。", u"侍女も摂政も、八方手を尽くして探したが、", u"手がかりひとつ見つからなかった。"),
    Speaks<Cast::kNarration>(u"姫は、遥か辺境にある闇の城で、", u"黒衣の貴族の花嫁として暮らしていた。", u"老いも病も知らぬ、永遠の夜の住人として。"),
    Speaks<Cast::kNarration>(u"王位を争う試練は、姫を欠いたまま続けられた。", u"やがて別の者が玉座に就いたが、それはまた別の話である。"),
    Speaks<Cast::kNarration>(u"幾百年の時が流れ、", u"かつての王国の名は歴史の中に埋もれていった。", u"その名を覚えている者は、もういない。"),
    Speaks<Cast::kNarration>(u"ただ、辺境の古城には今も、", u"ふたつの影が寄り添って月を見上げているという。", u"――永遠に。"),
};

constexpr Step kCastleClosing[] = {
    ClearScreen(), Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
};

// clang-format on

int DateV5(SceneScript& s)
{
    // Sets bit 0, so topic 0 is not offered in later rounds; for example, bits 0b100 become 0b101.
    WriteVar(s, VarDateTopics3, ReadVar(s, VarDateTopics3) | 1);
    return RunSteps(s, kDateV5Pages, u"Scr05xxDateV5");
}

int TakenToTheCastle(SceneScript& s)
{
    // The || stops at the first failure, so a stopped opening skips the narration and returns 0
    // without setting VarGameOver.
    if (!RunSteps(s, kCastleOpening, u"Scr0553TakenToTheCastle") || !PlayCastleNarration(s))
        return 0;
    // AfterRound reads this flag and stops the date loop once it is 1.
    WriteVar(s, VarGameOver, 1);
    return RunSteps(s, kCastleClosing, u"Scr0553TakenToTheCastle");
}

} // namespace

// Defined outside the unnamed namespace, so it has external linkage; TakenToTheCastle reaches it
// through an earlier declaration.
int PlayCastleNarration(SceneScript& s)
{
    return RunSteps(s, kCastleNarration, u"Scr0553TakenToTheCastle");
}

// These scene definitions sit outside the unnamed namespace, so other files can name them.
constexpr SceneDef kScr05xxDate = Kit::Scene<kDate>(u"Scr05xxDate");
constexpr SceneDef kScr05xxDateV2 = Kit::Scene<kDateV2>(u"Scr05xxDateV2");
constexpr SceneDef kScr05xxDateV4 = Kit::Scene<kDateV4>(u"Scr05xxDateV4");
constexpr SceneDef kScr0553DateFarewell = Kit::Scene<kFarewell>(u"Scr0553DateFarewell");
constexpr SceneDef kScr0553TakenToTheCastle = Kit::SceneFunction(u"Scr0553TakenToTheCastle", &TakenToTheCastle);

namespace
{

constexpr SceneDef kDateEndScene = Kit::Scene<kDateEnd>(u"Scr0553DateEnd");

// clang-format off
constexpr auto kTakeMeAwayFull = Steps(
    Music(30, nullptr), Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"連れ去ってほしい、か。", u"よかろう、その願い、叶えてやる。目を閉じるがいい。"),
    Call(kScr0553TakenToTheCastle));
// clang-format on

constexpr SceneDef kTakeMeAwayScene = Kit::Scene<kTakeMeAwayFull>(u"Scr0553TopicTakeMeAway");

// The topic scenes by index; topic 10 has two, by progress.
constexpr const char16_t* kTopicScenes[kDateTopicCount] = {
    PickedName<u"Scr0553TopicMarriage">,
    PickedName<u"Scr0553TopicAboutHim">,
    PickedName<u"Scr0553TopicTea">,
    PickedName<u"Scr0553TopicFamily">,
    PickedName<u"Scr0553TopicWalk">,
    PickedName<u"Scr0553TopicVampires">,
    PickedName<u"Scr0553TopicTwoCenturiesAgo">,
    PickedName<u"Scr0553TopicOldBattles">,
    PickedName<u"Scr0553WanderingTaleHolyKnight">,
    PickedName<u"Scr0553TopicKnightKing">,
    PickedName<u"Scr0553TopicHisViewFriend">,
    PickedName<u"Scr0553TopicFavouritePlace">,
    PickedName<u"Scr0553TopicOldFriend">,
    PickedName<u"Scr0553TopicTakeMeAway">,
};
constexpr int kTopicHisView = 10;

// Maps a topic index to a scene name and runs the scene registered under it. For example, topic 10
// with progress 9 plays Scr0553TopicHisViewBride, and with progress 8 plays
// Scr0553TopicHisViewFriend. A name with no scene plays nothing.
void PlayTopic(SceneScript& s, int topic, int progress)
{
    // topic must lie in 0 to 13; DateTopicChoice passes only indexes it found in its scan.
    const char16_t* name = kTopicScenes[topic];
    if (topic == kTopicHisView && progress >= kBrideProgress)
        name = PickedName<u"Scr0553TopicHisViewBride">;
    if (const SceneDef* scene = FindScene(name))
        RunScene(s, *scene);
}

// One round of the talk: the first three undiscussed topics offered, the
// chosen one marked discussed and played; a single one left is the end of
// the princess's freedom.
int DateTopicChoice(SceneScript& s)
{
    // Read once at the start, so the topic scene is picked by progress as it stood before the
    // round.
    const int progress = ReadVar(s, VarProgress3);
    const int bits = ReadVar(s, VarDateTopics3);
    int offered[3] = {};
    int count = 0;
    // Takes the lowest-numbered unset bits, at most three. For example, bits with only topics 0
    // and 2 set give offered {1, 3, 4}. Topic 13 is therefore offered only when fewer than three
    // lower topics remain.
    for (int topic = 0; topic < kDateTopicCount && count < 3; ++topic)
        if (!(bits & (1 << topic)))
            offered[count++] = topic;

    // Sets up the menu screen: his figure, the text window with no transition, the princess face
    // and an empty text area.
    Show(s, Layer::Figure2, PictureOf<Cast::kRaoul, 30>());
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    ClearText(s);

    // A count of 1 means thirteen bits are set. That last topic is neither offered nor marked; the
    // final path and the castle scene run instead.
    if (count == 1)
    {
        if (!RunSteps(s, kFinalPath, u"Scr0553DateTopicChoice"))
            return 0;
        return RunScene(s, kScr0553TakenToTheCastle);
    }
    // Stays -1 when no topic is left, so that case also reaches the range check below.
    int index = -1;
    if (count == 3)
        index = Choose3(s, kDateTopicLabels[offered[0]], kDateTopicLabels[offered[1]], kDateTopicLabels[offered[2]]);
    else if (count == 2)
        index = Choose2(s, kDateTopicLabels[offered[0]], kDateTopicLabels[offered[1]]);
    else
        s.Drama->ReportScriptError(u"scr/0553.txt(478)");
    if (count > 0 && !CanContinue(s))
        return 0;
    // An index outside the offered ones reports an error and returns 1, so the round counts as
    // done with no topic marked.
    if (index < 0 || index >= count)
    {
        s.Drama->ReportScriptError(u"scr/0553.txt(660)");
        return 1;
    }
    const int topic = offered[index];
    // The topic is marked before it plays, so a topic that ends the date or the game is still
    // recorded; for example, topic 3 on bits 0b101 gives 0b1101.
    WriteVar(s, VarDateTopics3, bits | (1 << topic));
    Speaks(s, Cast::kPrincess, kDateTopicLabels[topic]);
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->WaitClick(kPageWait);
    if (!CanContinue(s))
        return 0;
    PlayTopic(s, topic, progress);
    if (!CanContinue(s))
        return 0;
    if (topic == kTopicHolyKnights)
        s.SceneChoice() = 1;
    // Each path that played a topic returns 1. The holy knights topic also leaves 1 in
    // SceneChoice.
    return 1;
}

constexpr SceneDef kTopicChoiceScene = Kit::SceneFunction(u"Scr0553DateTopicChoice", &DateTopicChoice);

// After a round: 1 to go on, 0 when the talk is over (game ended, stopped,
// or the topic ended the date, whose end then played).
int AfterRound(SceneScript& s)
{
    // In this file only TakenToTheCastle sets VarGameOver to 1, so the loop stops without a
    // farewell once the castle scene has run.
    if (!CanContinue(s) || ReadVar(s, VarGameOver) == 1)
        return 0;
    // When Result is 1, the date end with its rose plays here, and the 0 returned stops Date
    // before any further round or the farewell.
    if (s.Result() == 1)
    {
        RunScene(s, kDateEndScene);
        return 0;
    }
    return 1;
}

// Runs three rounds, with kReentryAsk and kReentryLate between them, then the farewell and the
// date end. Each step after a round runs only if AfterRound returned 1.
int Date(SceneScript& s)
{
    // Cleared first so that a Result of 1 left by an earlier scene does not end the date after the
    // first round.
    s.Result() = 0;
    RunScene(s, kTopicChoiceScene);
    if (!AfterRound(s) || !RunSteps(s, kReentryAsk, u"Scr0553Date"))
        return 0;
    RunScene(s, kTopicChoiceScene);
    if (!AfterRound(s) || !RunSteps(s, kReentryLate, u"Scr0553Date"))
        return 0;
    RunScene(s, kTopicChoiceScene);
    if (!AfterRound(s))
        return 0;
    // Reached only when all three rounds went on. The date end runs only if the farewell left the
    // script able to continue.
    RunScene(s, kScr0553DateFarewell);
    if (!CanContinue(s))
        return 0;
    return RunScene(s, kDateEndScene);
}

// Lists every scene of the date under the names given at their definitions, including scenes
// reached only through Call or RunScene.
constexpr SceneDef kScenes[] = {
    kScr05xxDate,
    Kit::SceneFunction(u"Scr05xxDateV5", &DateV5),
    kScr05xxDateV4,
    Kit::Scene<kDateV3>(u"Scr05xxDateV3"),
    kScr05xxDateV2,
    Kit::SceneFunction(u"Scr0553Date", &Date),
    kTopicChoiceScene,
    kScr0553DateFarewell,
    kDateEndScene,
    kTakeMeAwayScene,
    kScr0553TakenToTheCastle,
};

} // namespace

std::span<const SceneDef> BlackNobleDateScenes()
{
    return kScenes;
}

} // namespace GTav
