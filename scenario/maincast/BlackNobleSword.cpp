// The holy sword search: three sites of the lost battlefield yield clues,
// then the relic, an iron box nobody can open, comes from lord 12 (or from
// his steward once he is gone). Opened by the princess, it frees the spirit
// of an ancient holy knight, who hands her the twin daggers; back at the
// castle only she can hold them. The box's answer goes to element 10 of
// the event trace.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneScript.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// Plays the holy sword search and the twin daggers quest from step tables, with small functions
// that choose which tables run. Each site adds 1 to the search counter outside replay; sites A and
// B also read a unit's life field, so Fernand's reaction plays only while unit 11 is alive and the
// steward's box appears only once unit 12 is gone. TwinDaggersQuest plays the visit, one of two
// answer sets picked by unit 1's status, then the chest. HolySwordSearch replays the three sites
// in collection mode only. Both box and chest reach the same spirit answer scenes and farewell.
constexpr int kLifeSelector = 3;
// Selector for unit 1's status field in TwinDaggersQuest. A value of 3 or more offers the slap as
// a third option.
constexpr int kStatus3Selector = 9;
// The life value SiteA treats as alive. SiteB instead treats any value below 1 as gone.
constexpr int kAlive = 1;

// clang-format off
constexpr auto kRegentSpeaks = Steps(Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2));
// Paired with kRegentSpeaks: each sets one of the two figures speaking and the other silent before
// that figure's lines.
constexpr auto kMaidSpeaks = Steps(Silent<Cast::kRegent, 2>(Layer::Figure1), Speaking<Cast::kMaid, 4>(Layer::Figure2));

// Holds only the narrated clues. SiteA adds the counter and the optional epilogue in code.
constexpr auto kSiteAClues = Steps(
    Music(0, kMus<"10">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), Wait(0, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"フェルナンの館に仕える下男が、", u"森の奥の廃墟について話してくれた。"),
    Speaks<Cast::kNarration>(u"かつてその森には、王に背いた魔術師の砦があったという。", u"魔術師は古い遺物を掘り出しては、", u"隣の地の領主に売りさばいていたらしい。"),
    Speaks<Cast::kNarration>(u"その隣の地とは、ピエールの治める地方であった。"),
    Speaks<Cast::kNarration>(u"魔術師の売った遺物の中には、", u"青く光る奇妙な品もあったという。")
);

// Clears the face layer so Fernand appears as a figure. It plays only when unit 11's life field
// equals kAlive.
constexpr auto kSiteAEpilogue = Steps(
    Speaks<Cast::kNarration>(u"フェルナンは、その魔術師の遺物から", u"いくつもの発明品を作り上げてきたのだという。"),
    ClearLayer(Layer::Face), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"なにっ、魔術師の宝がピエールの手に渡っただと！？"),
    Speaks<Cast::kFernand, 23>(Layer::Figure2, u"けしからん！", u"あれはわしの森から出たものだぞ！"),
    Speaks<Cast::kFernand>(u"あのピエールめ、", u"わしの発明の種を横取りしおって……！"));

// Lands just past the counter increment; only the replay jump uses it.
enum class SiteC { Counted = 1 };
// Unlike sites A and B, this site counts inside its steps. IfReplay skips the AddVar, so a replay
// leaves VarSearchScenes3 as it was.
constexpr auto kSiteC = Steps(
    Music(0, kMus<"10">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha040000">), Wait(0, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"領地の外れで、ひとりの老人が昔語りをしてくれた。"),
    Speaks<Cast::kNarration>(u"遠い昔、この東の地は一面の砂漠だったという。", u"そこで大きな戦があり、", u"ひとりの聖騎士が命を落とした。"),
    Speaks<Cast::kNarration>(u"戦が終わると、砂漠には不思議と緑が芽吹き、", u"やがて深い森になった。"),
    Speaks<Cast::kNarration>(u"それが今の、フェルナンの領地の森なのだと、", u"老人は語った。"),
    ReplayGuard(), IfReplay(SiteC::Counted), AddVar(VarSearchScenes3, 1), Label(SiteC::Counted),
    EndScene()
);

// Holds only the clues. The counter and the steward's box are handled by SiteB in code.
constexpr auto kSiteBClues = Steps(
    Music(0, kMus<"10">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">), Wait(0, 10), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"ピエールの領地の町で、人々の噂を聞いた。"),
    Speaks<Cast::kNarration>(u"領主ピエールは、自分は聖騎士の末裔だと", u"ことあるごとに吹聴していたという。"),
    Speaks<Cast::kNarration>(u"館には、先祖の聖騎士の遺した宝が", u"大切にしまわれているらしい。"),
    Speaks<Cast::kNarration>(u"だが、その宝を実際に見た者は、", u"町には誰ひとりいなかった。")
);

// One of three answer scenes to the spirit's question, each ending with the daggers offered. The
// farewell is a separate scene that both callers play after the answer.
constexpr Step kSpiritVictory[] = {
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kAncientHolyKnight>(u"そうか……あの魔王は滅びたか。", u"ならば、我が感じた獣の眼差しは何だ。"),
    Speaks<Cast::kAncientHolyKnight>(u"……新たな闇が、生まれようとしているのやもしれぬ。"),
    Speaks<Cast::kAncientHolyKnight>(u"ならば、これを託そう。", u"闇を討つ、双子の短剣だ。"),
};

constexpr Step kSpiritNotYet[] = {
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kAncientHolyKnight>(u"……そうか。魔王はまだ、この世にあるのか。"),
    Speaks<Cast::kAncientHolyKnight>(u"ならば、この短剣が要る。", u"受け取られよ、我が主よ。"),
};

// The answer that involves the maid, reached from the steward's box. The chest at Pierre's home
// uses kSpiritNotHimWith12 instead, where Pierre asks about himself.
constexpr auto kSpiritNotHim = Steps(
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kAncientHolyKnight>(u"主ではない……？"),
    Speaks<Cast::kAncientHolyKnight>(u"……おお、よく見れば。", u"あれから、幾百年もの時が流れたのだな。"),
    Speaks<Cast::kAncientHolyKnight>(u"だが、その瞳の色は主と同じだ。", u"そなたは、主の血を引く者か。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 542, 16, 1>(), u"姫様は、騎士王の血を引くお方です。"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kAncientHolyKnight>(u"やはりそうか。"),
    Speaks<Cast::kAncientHolyKnight>(u"ならば、これはそなたのものだ。", u"闇を討つ、双子の短剣を受け取るがよい。"));

constexpr auto kSpiritNotHimWith12 = Steps(
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kAncientHolyKnight>(u"主ではない……？"),
    Speaks<Cast::kAncientHolyKnight>(u"……そうか。あれから幾百年もの時が流れたのだな。"),
    Speaks<Cast::kAncientHolyKnight>(u"だが、そなたには主の面影がある。", u"主の血を引く者だな。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPierre, 43>(Layer::Figure2, u"ぼ、ぼくは？　ぼくのことは分かる？"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), Silent<Cast::kPierre, 3>(Layer::Figure2),
    Speaks<Cast::kAncientHolyKnight>(u"そなたは、我が従者の末裔であったな。", u"あの小僧も、ずいぶん立派な家を残したものだ。"),
    Speaks<Cast::kAncientHolyKnight>(u"主の血を引く方よ。", u"闇を討つ、双子の短剣を受け取られよ。"));

// Ends by clearing the face, a sound and a transition, then two pauses of 30 in a row. The box
// path and the chest path both play it after the answer scene.
constexpr Step kSpiritFarewell[] = {
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kAncientHolyKnight>(u"この短剣は、正面から斬り結ぶためのものではない。", u"闇の懐に入り、隠れて刺すためのものだ。"),
    Speaks<Cast::kAncientHolyKnight>(u"闇を討つならば、", u"敵が最も油断した、その瞬間を狙え。"),
    Speaks<Cast::kAncientHolyKnight>(u"我が務めは、これで果たした。", u"さらばだ……。"),
    ClearLayer(Layer::Face), Sound(kSnd<"031">), Transition(20, kTrs<"5">), Pause(30), Pause(30),
};

// Reached only from the steward's box path. The chest path ends with kDaggersAtCastleV2 instead.
constexpr auto kDaggersAtCastle = Steps(
    ClearLayer(Layer::Face), Sound(kSnd<"031">), Transition(30, kTrs<"8">), Pause(30),
    WindowWithFace(), kMaidSpeaks,
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 542, 17, 1>(), u"消えてしまいました……。", u"姫様、その短剣を見せていただけますか。"),
    kRegentSpeaks,
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 17, 1>(), u"これが、聖騎士の双剣……。", u"どれ、私にも――"),
    Sound(kSnd<"029">), Backdrop(kBac<"hb000000">), Wait(0, 10), Backdrop(kBac<"ha080000">), Transition(30, kTrs<"6">), Pause(20),
    Speaks<Cast::kRegent, 42>(Layer::Figure1, Voice<Cast::kRegent, 542, 17, 2>(), u"熱っ……！", u"柄が、焼けた鉄のように熱い。"),
    Sound(kSnd<"020">), Pause(20),
    Speaks<Cast::kRegent, 22>(Layer::Figure1, Voice<Cast::kRegent, 542, 17, 3>(), u"どうやら、この短剣は姫様にしか扱えぬようです。", u"聖騎士が主と認めた者だけが、握ることを許される。"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 542, 17, 2>(), u"では、あの男を討てるのは、", u"姫様おひとりだけ……。"),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, Voice<Cast::kRegent, 542, 17, 4>(), u"そうなります。", u"あの男が油断しきった瞬間を作らねばなりません。", u"それも、姫様のすぐそばで。"),
    EndScene()
);

// clang-format on

constexpr SceneDef kVictoryScene = Kit::Scene<kSpiritVictory>(u"Scr0542SpiritAnswerVictory");
// Each answer table is wrapped as its own scene so that both kSpiritInTheBox and
// kSpiritFromTheChest can Call it.
constexpr SceneDef kNotYetScene = Kit::Scene<kSpiritNotYet>(u"Scr0542SpiritAnswerNotYet");
constexpr SceneDef kNotHimScene = Kit::Scene<kSpiritNotHim>(u"Scr0542SpiritAnswerNotHim");
constexpr SceneDef kNotHimWith12Scene = Kit::Scene<kSpiritNotHimWith12>(u"Scr0542SpiritAnswerNotHimWith12");
constexpr SceneDef kFarewellScene = Kit::Scene<kSpiritFarewell>(u"Scr0542SpiritFarewell");
constexpr SceneDef kDaggersAtCastleScene = Kit::Scene<kDaggersAtCastle>(u"Scr0542DaggersAtCastle");

// clang-format off
constexpr const char16_t* kDefeated = u"魔王は倒されました";
// Option texts shared between the box and chest choices and the line the princess speaks, so the
// echo always matches the pick.
constexpr const char16_t* kNotYet = u"魔王はまだ生きています";
constexpr const char16_t* kNotThatLeader = u"わたしは、その方ではありません";

// Farewell is the join point after every answer.
enum class SpiritInTheBox { Defeated = 1, NotYet, NotThatLeader, Farewell };
// Every answer reaches Farewell, either by Goto or, for the last one, by falling through. An
// answer that Branch does not jump on also reaches it through the Goto after Branch. The castle
// scene follows, and this path has no ownership talk.
constexpr auto kSpiritInTheBox = Steps(
    Sound(kSnd<"046">), Pause(20),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), Transition(20, kTrs<"2">), Pause(30),
    Silent<Cast::kRegent, 2>(Layer::Figure1),
    Speaks<Cast::kAncientHolyKnight>(u"……おお。", u"そのお姿、そのお声……。"),
    Speaks<Cast::kAncientHolyKnight>(u"我が主よ、お待ち申し上げておりました。"),
    Speaks<Cast::kAncientHolyKnight>(u"魔王に敗れしのち、", u"我はこの箱に宿り、主の武器を守ってまいりました。"),
    Speaks<Cast::kAncientHolyKnight>(u"長い、長い眠りでございました。"),
    Speaks<Cast::kAncientHolyKnight>(u"主よ、お聞かせください。", u"我が死したのち、あの魔王は討たれたのですか。"),
    CastFace<Cast::kPrincess, 0, 1>(), ChoicePromptKeepingFace(),
    Choose(u"scr/0542.txt(1216)", kDefeated, kNotYet, kNotThatLeader),
    Branch(SpiritInTheBox::Defeated, SpiritInTheBox::NotYet, SpiritInTheBox::NotThatLeader),
    Goto(SpiritInTheBox::Farewell),
    Label(SpiritInTheBox::Defeated), Speaks<Cast::kPrincess>(kDefeated), Call(kVictoryScene), Goto(SpiritInTheBox::Farewell),
    Label(SpiritInTheBox::NotYet), Speaks<Cast::kPrincess>(kNotYet), Call(kNotYetScene), Goto(SpiritInTheBox::Farewell),
    Label(SpiritInTheBox::NotThatLeader), Speaks<Cast::kPrincess>(kNotThatLeader), Call(kNotHimScene),
    Label(SpiritInTheBox::Farewell),
    Call(kFarewellScene),
    Call(kDaggersAtCastleScene));

// clang-format on

constexpr SceneDef kSpiritInTheBoxScene = Kit::Scene<kSpiritInTheBox>(u"Scr0542SpiritInTheBox");

// clang-format off
enum class BoxFromSteward { Open = 1, Discard };
// IntoTrace stores the open or discard answer in the scene choice slot. The Return after Branch
// ends the scene if Branch does not jump. Opening calls the spirit scene and returns; discarding
// ends the scene without the spirit.
constexpr auto kBoxFromSteward = Steps(
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"ピエールの館を訪ねると、年老いた家令が出迎えた。"),
    Speaks<Cast::kNarration>(u"主のピエールは、すでにこの世を去っていた。"),
    Speaks<Cast::kNarration>(u"家令は、亡き主がことのほか大切にしていたという", u"古びた鉄の箱を差し出した。"),
    Speaks<Cast::kNarration>(u"「坊ちゃまは、いつか聖騎士の宝を", u"王家にお返しするのだと申しておりました」"),
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha080000">), CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Speaking<Cast::kMaid, 4>(Layer::Figure2), Wait(0, 10),
    TextWindow(), kRegentSpeaks,
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 14, 1>(), u"これが、聖騎士の遺物……。", u"ただの鉄の箱にしか見えませんが。"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 542, 14, 1>(), u"鍵穴もございませんわね。", u"どうやって開けるのかしら。"),
    kRegentSpeaks,
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 14, 2>(), u"……ぐっ。", u"力を込めても、びくともしない。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 14, 3>(), u"駄目です。私には開けられません。", u"姫様、いかがなさいますか。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/0542.txt(1135)", u"開けてみる", u"捨ててしまう").IntoTrace(CGTavScr::kSceneChoice),
    Branch(BoxFromSteward::Open, BoxFromSteward::Discard),
    Return(),
    Label(BoxFromSteward::Open), Call(kSpiritInTheBoxScene), Return(),
    Label(BoxFromSteward::Discard), EndScene()
);

// clang-format on

constexpr SceneDef kSiteAV2Scene = Kit::Scene<kBoxFromSteward>(u"Scr0542HolySwordSearchSiteAV2");

// Runs the clues, counts the site outside replay, then plays the epilogue only for a living unit
// 11.
int SiteA(SceneScript& s)
{
    const char16_t* name = u"Scr0542HolySwordSearchSiteA";
    // A stop during the clues returns 0 before the counter is touched.
    if (!RunSteps(s, kSiteAClues, name))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    // Counted only outside replay. For example, a counter of 1 from an earlier site becomes 2.
    if (!s.ReplayMode())
        WriteVar(s, VarSearchScenes3, ReadVar(s, VarSearchScenes3) + 1);
    // Result keeps unit 11's life field. Only the exact value kAlive plays the epilogue; any other
    // value skips it.
    s.Result() = GetUnitField(s, 11, kLifeSelector);
    // Short-circuit: RunSteps runs only for a living unit, and a stop inside it returns 0.
    if (s.Result() == kAlive && !RunSteps(s, kSiteAEpilogue, name))
        return 0;
    return EndScene(s);
}

// Runs the clues; outside replay it counts the site and may hand over the steward's box.
int SiteB(SceneScript& s)
{
    if (!RunSteps(s, kSiteBClues, u"Scr0542HolySwordSearchSiteB"))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    // Both the counter and the box hand-over happen only outside replay, so a replay of site B
    // never shows the box.
    if (!s.ReplayMode())
    {
        WriteVar(s, VarSearchScenes3, ReadVar(s, VarSearchScenes3) + 1);
        // Unit 12's life field below 1, such as 0, makes the steward give the box; a value of 1
        // skips it.
        s.Result() = GetUnitField(s, 12, kLifeSelector);
        if (s.Result() < 1)
            RunScene(s, kSiteAV2Scene);
        // Checked whether or not the box scene ran, since that scene can stop the game.
        if (!CanContinue(s))
            return 0;
    }
    return EndScene(s);
}

constexpr SceneDef kSiteAScene = Kit::SceneFunction(u"Scr0542HolySwordSearchSiteA", &SiteA);
constexpr SceneDef kSiteCScene = Kit::Scene<kSiteC>(u"Scr0542HolySwordSearchSiteC");
constexpr SceneDef kSiteBScene = Kit::SceneFunction(u"Scr0542HolySwordSearchSiteB", &SiteB);

// The gallery's search: the three sites in a row, only in collection mode.
int HolySwordSearch(SceneScript& s)
{
    // Outside collection mode the function answers 0 and plays nothing.
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
        return 0;
    RunScene(s, kSiteAScene);
    if (!CanContinue(s))
        return 0;
    // A 30-frame gap between sites. Like each scene, the wait is followed by a stop check.
    s.Drama->WaitFrames(30);
    if (!CanContinue(s))
        return 0;
    RunScene(s, kSiteCScene);
    if (!CanContinue(s))
        return 0;
    s.Drama->WaitFrames(30);
    if (!CanContinue(s))
        return 0;
    // Returns site B's result. Because replay mode is on here, SiteB skips both the counter and
    // the box.
    return RunScene(s, kSiteBScene);
}

// clang-format off
constexpr auto kScold = Steps(
    Music(0, nullptr), Sound(kSnd<"049">), CastFace<Cast::kPrincess, 0, 1>(), Silent<Cast::kPierre, 3>(Layer::Figure2),
    Speaks<Cast::kPrincess>(u"ふざけないで！", u"領主ともあろう人が、なんて情けないことを言うの！"),
    Speaks<Cast::kPierre, 13>(Layer::Figure2, u"ああっ、いい……！", u"もっと叱って、もっと！"),
    Music(10, kMus<"06">));

// The hug ends with Pierre agreeing, so both answer sets return after it without kRelents.
constexpr auto kHug = Steps(
    Speaking<Cast::kPierre, 1>(Layer::Figure2), Sound(kSnd<"019">), Pause(30),
    Speaks<Cast::kPierre>(u"ふわぁ……。", u"姫様、いい匂い……。"),
    Speaks<Cast::kPierre, 13>(Layer::Figure2, u"えへへ、満足満足。", u"姫様のお願い、聞いてあげるね。"));

// Stops the music, overlays the slap, clears Pierre's figure and shows him as a face. It then
// restarts the track kVisit plays, as kScold also does.
constexpr Step kSlap[] = {
    Music(0, nullptr), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"いい加減にしなさい！"),
    Overlay(kBac<"hb030003">), Sound(kSnd<"047">), Wait(0, 20),
    ClearLayer(Layer::Figure2), Sound(kSnd<"020">), Wait(10, 20),
    CastFace<Cast::kPierre, 0, 1>(),
    Speaks<Cast::kPierre>(u"いたた……でも、効いたぁ……。", u"姫様、もう一発！"),
    CastFace<Cast::kPrincess, 0, 1>(), Music(10, kMus<"06">),
};

// Follows the scold or the slap in kAnswerOf3 and the scold in kAnswerOf2, the answers after which
// Pierre has not yet agreed.
constexpr auto kRelents = Steps(
    Speaks<Cast::kPierre, 3>(Layer::Figure2, u"……分かったよ、もう。", u"見せればいいんでしょ、見せれば。"));

// clang-format on

constexpr SceneDef kScoldScene = Kit::Scene<kScold>(u"Scr0542ScoldLord12");
// Each reaction is its own scene so kAnswerOf3, kAnswerOf2 and kBorrow can share them.
constexpr SceneDef kHugScene = Kit::Scene<kHug>(u"Scr0542HugLord12");
constexpr SceneDef kSlapScene = Kit::Scene<kSlap>(u"Scr0542SlapLord12");
constexpr SceneDef kRelentsScene = Kit::Scene<kRelents>(u"Scr0542Lord12Relents");

// clang-format off
constexpr const char16_t* kScoldHim = u"叱りつける";
constexpr const char16_t* kHugHim = u"抱きしめてあげる";
constexpr const char16_t* kSlapHim = u"平手打ちする";

// Option order matches the Choose call: 1 scold, 2 hug, 3 slap.
enum class AnswerOf3 { Scold = 1, Hug, Slap };
// The three-option set, used when unit 1's status is 3 or more and always in replay. The Return
// after Branch exits if Branch does not jump, and the slap label needs no Return because the table
// ends there.
constexpr auto kAnswerOf3 = Steps(
    ChoicePrompt(Silent<Cast::kPierre, 3>(Layer::Figure2)),
    Choose(u"scr/0542.txt(425)", kScoldHim, kHugHim, kSlapHim),
    Branch(AnswerOf3::Scold, AnswerOf3::Hug, AnswerOf3::Slap),
    Return(),
    Label(AnswerOf3::Scold), Call(kScoldScene), Check(), Call(kRelentsScene), Return(),
    Label(AnswerOf3::Hug), Call(kHugScene), Return(),
    Label(AnswerOf3::Slap), Call(kSlapScene), Check(), Call(kRelentsScene)
);

// Same order as AnswerOf3 without the slap.
enum class AnswerOf2 { Scold = 1, Hug };
// The two-option set, used when unit 1's status is below 3 outside replay.
constexpr auto kAnswerOf2 = Steps(
    ChoicePrompt(Silent<Cast::kPierre, 3>(Layer::Figure2)),
    Choose(u"scr/0542.txt(396)", kScoldHim, kHugHim),
    Branch(AnswerOf2::Scold, AnswerOf2::Hug),
    Return(),
    Label(AnswerOf2::Scold), Call(kScoldScene), Check(), Call(kRelentsScene), Return(),
    Label(AnswerOf2::Hug), Call(kHugScene)
);

// The two pages that sum up the clues name only the sites the princess has
// seen: the quest starts after site C alone or after any two sites. With no
// site marked (a replay) they sum up sites A and B.
enum class CluesSeen { AAndB = 1, AAndC, BAndC, Summed };
// Worked traces: with C=1, A=0 and B=1, the first test fails and so does the second, so the third
// jumps to BAndC. With A and B both 1 the A test comes first and AAndC plays. With C=1 alone, all
// three tests fail and the unlabelled lines play. C must equal exactly 1, and any other value
// counts as unseen.
constexpr auto kCluesSeen = Steps(
    IfVar(VarHolySwordSiteC, Cmp::Ne, 1, CluesSeen::AAndB),
    IfVar(VarHolySwordSiteA, Cmp::Eq, 1, CluesSeen::AAndC),
    IfVar(VarHolySwordSiteB, Cmp::Eq, 1, CluesSeen::BAndC),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 542, 21, 1>(), u"老人の話では、聖騎士が倒れたのは", u"今のフェルナン様の森の辺りだとか。"),
    kRegentSpeaks,
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 21, 2>(), u"聖騎士の末裔を名乗るお方といえば、ピエール殿。", u"聖騎士の遺物も、あの方のもとにあるやもしれません。"),
    Goto(CluesSeen::Summed),
    Label(CluesSeen::AAndB),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 542, 21, 1>(), u"魔術師の遺物はピエール様の手に渡り、", u"ピエール様は聖騎士の宝をお持ちだとか。"),
    kRegentSpeaks,
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 21, 2>(), u"どちらの話も、行き着く先はピエール殿。", u"聖騎士の宝は、あの方の館にあるのでしょう。"),
    Goto(CluesSeen::Summed),
    Label(CluesSeen::AAndC),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 542, 21, 1>(), u"聖騎士が倒れたのは、フェルナン様の森の辺り。", u"その森で、魔術師が遺物を掘り出していたとか。"),
    kRegentSpeaks,
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 21, 2>(), u"掘り出された遺物は、ピエール殿の手に。", u"すべての糸は、ピエール殿のもとへ繋がっています。"),
    Goto(CluesSeen::Summed),
    Label(CluesSeen::BAndC),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 542, 21, 1>(), u"聖騎士が倒れたのは、フェルナン様の森の辺り。", u"そしてピエール様は、聖騎士の宝をお持ちだとか。"),
    kRegentSpeaks,
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 21, 2>(), u"その聖騎士の末裔を名乗るのが、ピエール殿。", u"宝の在りかは、あの方の館に違いありません。"),
    Label(CluesSeen::Summed));

// Inlines kCluesSeen between the regent's opening line and the plan to visit Pierre. It then moves
// to his home, where he asks for a hug; the answer sets are separate scenes run afterwards.
constexpr auto kVisit = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha080000">), CastFace<Cast::kPrincess, 0, 1>(),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2), Wait(0, 10), TextWindow(),
    kRegentSpeaks,
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 21, 1>(), u"集まった手がかりを整理しましょう。"),
    kCluesSeen,
    kMaidSpeaks,
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 542, 21, 2>(), u"では、ピエール様のお館へ参りましょう。"),
    kRegentSpeaks,
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 21, 3>(), u"ただ、ピエール殿は少々……", u"変わったお方ですので。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 21, 4>(), u"姫様、どうかお気をつけて。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Transition(20), Pause(20),
    Music(0, kMus<"06">), Backdrop(kBac<"ha110000">), Transition(20), Wait(0, 10),
    WindowWithFace(), Speaks<Cast::kPierre, 3>(Layer::Figure2, u"わあ、姫様だ！", u"ほんとに来てくれたんだ！"),
    Speaks<Cast::kPierre>(u"さあさあ、奥へどうぞ。"),
    HideTextWindow(), Backdrop(kBac<"ha100000">), CastFace<Cast::kPrincess, 0, 1>(), Wait(30, 30, kTrs<"6">), TextWindow(),
    Speaks<Cast::kPierre>(u"聖騎士の宝？", u"うん、あるよ。ぼくのご先祖さまの宝物。"),
    Speaks<Cast::kPierre, 13>(Layer::Figure2, u"ぼくはね、聖騎士さまの末裔なんだ。", u"えっへん。"),
    Speaks<Cast::kPierre, 3>(Layer::Figure2, u"でも、誰にも見せたことないんだ。", u"大事な大事な宝物だから。"),
    Speaks<Cast::kPierre, 43>(Layer::Figure2, u"……姫様になら、見せてあげてもいいかな。"),
    Speaks<Cast::kPierre, 13>(Layer::Figure2, u"その代わり、ぎゅーってして？", u"姫様に抱きしめてもらえたら、見せてあげる！")
);

// Shared end for giving the daggers back, reached from kOwnership directly or through kBorrow's
// last option.
constexpr auto kDaggersBurn = Steps(
    Speaks<Cast::kPierre, 13>(Layer::Figure2, u"じゃあ、返してもらうね。", u"これはぼくの家の宝なんだから。"),
    Sound(kSnd<"029">), Backdrop(kBac<"hb000000">), Wait(0, 10), Backdrop(kBac<"ha100000">), Transition(30, kTrs<"6">), Pause(20),
    Speaks<Cast::kPierre, 23>(Layer::Figure2, u"あちっ！　あちちちっ！"),
    Speaks<Cast::kPierre, 43>(Layer::Figure2, u"な、なにこれ！", u"柄が、火みたいに熱いよぉ！"),
    Sound(kSnd<"020">), Pause(20),
    Speaks<Cast::kPierre>(u"……うう、もういらない。", u"こんなの、姫様が持ってってよぉ……。"),
    EndScene());

// End of the keep-them answer in kOwnership.
constexpr auto kGivesUp = Steps(
    Speaks<Cast::kPierre, 43>(Layer::Figure2, u"ぐすっ……。", u"分かったよぉ、姫様にあげるよぉ……。"),
    EndScene());

// clang-format on

constexpr SceneDef kDaggersBurnScene = Kit::Scene<kDaggersBurn>(u"Scr0542DaggersBurnLord12");
constexpr SceneDef kGivesUpScene = Kit::Scene<kGivesUp>(u"Scr0542Lord12GivesUp");

// clang-format off
constexpr const char16_t* kGiveBack = u"返します";
// Options and spoken echoes for the ownership and borrowing choices.
constexpr const char16_t* kLendMe = u"しばらく貸してちょうだい";
constexpr const char16_t* kMine = u"これはわたしのものよ";
constexpr const char16_t* kGiveBackAfterAll = u"やっぱり返します";

// Scold and Hug reuse the same reaction scenes as the answer sets.
enum class Borrow { Scold = 1, Hug, GiveBackAfterAll };
// Scolding here calls only kScoldScene, with no kRelents, and hugging calls only kHugScene. Only
// the give-back answer ends in the burning daggers.
constexpr auto kBorrow = Steps(
    Speaks<Cast::kPierre, 3>(Layer::Figure2, u"貸してほしいの？", u"うーん、どうしようかなあ。"),
    Speaks<Cast::kPierre>(u"じゃあ、ぎゅーってしてくれたら、", u"貸してあげる！"),
    Silent<Cast::kPierre, 3>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/0542.txt(964)", kScoldHim, kHugHim, kGiveBackAfterAll),
    Branch(Borrow::Scold, Borrow::Hug, Borrow::GiveBackAfterAll),
    Return(),
    Label(Borrow::Scold), Call(kScoldScene), Return(),
    Label(Borrow::Hug), Call(kHugScene), Return(),
    Label(Borrow::GiveBackAfterAll), Silent<Cast::kPierre, 3>(Layer::Figure2), Speaks<Cast::kPrincess>(kGiveBackAfterAll), Call(kDaggersBurnScene));

// clang-format on

constexpr SceneDef kBorrowScene = Kit::Scene<kBorrow>(u"Scr0542BorrowDaggers");

// clang-format off
enum class Ownership { GiveBack = 1, LendMe, Mine };
// Routes the three claims: giving back goes to kDaggersBurn, lending to kBorrow and keeping to
// kGivesUp. The Return after Branch exits if Branch does not jump.
constexpr auto kOwnership = Steps(
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPierre, 13>(Layer::Figure2, u"すごいすごい！　本物の聖騎士さまだった！"),
    Speaks<Cast::kPierre, 3>(Layer::Figure2, u"でも、その短剣はぼくの家の宝だよね？", u"だから、ぼくのものだよね？"),
    ChoicePrompt(Silent<Cast::kPierre, 3>(Layer::Figure2)),
    Choose(u"scr/0542.txt(872)", kGiveBack, kLendMe, kMine),
    Branch(Ownership::GiveBack, Ownership::LendMe, Ownership::Mine),
    Return(),
    Label(Ownership::GiveBack), Speaks<Cast::kPrincess>(kGiveBack), Call(kDaggersBurnScene), Return(),
    Label(Ownership::LendMe), Speaks<Cast::kPrincess>(kLendMe), Call(kBorrowScene), Return(),
    Label(Ownership::Mine), Speaks<Cast::kPrincess>(kMine), Call(kGivesUpScene));

// Same answers as the box version, but with no join label, because each branch returns on its own.
enum class SpiritFromTheChest { Defeated = 1, NotYet, NotThatLeader };
// The chest version of the spirit's question, with Pierre interrupting. The not-him answer calls
// kNotHimWith12Scene. There is no farewell here because kTheChest calls it next.
constexpr auto kSpiritFromTheChest = Steps(
    Sound(kSnd<"046">), Pause(20),
    Speaks<Cast::kPierre, 23>(Layer::Figure2, u"わっ、開いた！", u"ぼくが何百回やっても開かなかったのに！"),
    Speaks<Cast::kPierre, 3>(Layer::Figure2, u"な、何か出てくるよ……！"),
    Silent<Cast::kPierre, 3>(Layer::Figure2), Sound(kSnd<"064">), ClearLayer(Layer::Face), Wait(0, 0),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), Transition(20, kTrs<"2">), Pause(30),
    Speaks<Cast::kAncientHolyKnight>(u"……おお、我が主よ。", u"ついに、お迎えにあがる日が来ましたか。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPierre, 43>(Layer::Figure2, u"お、おばけ！？"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), Silent<Cast::kPierre, 3>(Layer::Figure2),
    Speaks<Cast::kAncientHolyKnight>(u"騒がしい小僧だ。", u"……む、その顔。どこかで見たような。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPierre, 3>(Layer::Figure2, u"ぼ、ぼくはピエール。", u"この館の主だよ。"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), Silent<Cast::kPierre, 3>(Layer::Figure2),
    Speaks<Cast::kAncientHolyKnight>(u"そうか、我が従者の家の者か。", u"あの小僧、よくぞ箱を守り通してくれた。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPierre, 3>(Layer::Figure2, u"えっ、従者……？", u"ぼくのご先祖さま、聖騎士さまじゃないの！？"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), Silent<Cast::kPierre, 3>(Layer::Figure2),
    Speaks<Cast::kAncientHolyKnight>(u"主よ。", u"我は魔王に敗れ、この箱に宿って時を待っておりました。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPierre, 43>(Layer::Figure2, u"……ねえ、ぼく無視されてない？"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), Silent<Cast::kPierre, 3>(Layer::Figure2),
    Speaks<Cast::kAncientHolyKnight>(u"お聞かせください。", u"我が死したのち、あの魔王は討たれたのですか。"),
    Speaks<Cast::kAncientHolyKnight>(u"我はそれだけが心残りなのです。"),
    CastFace<Cast::kPrincess, 0, 1>(), ChoicePromptKeepingFace(),
    Choose(u"scr/0542.txt(696)", kDefeated, kNotYet, kNotThatLeader),
    Branch(SpiritFromTheChest::Defeated, SpiritFromTheChest::NotYet, SpiritFromTheChest::NotThatLeader),
    Return(),
    Label(SpiritFromTheChest::Defeated), Speaks<Cast::kPrincess>(kDefeated), Call(kVictoryScene), Return(),
    Label(SpiritFromTheChest::NotYet), Speaks<Cast::kPrincess>(kNotYet), Call(kNotYetScene), Return(),
    Label(SpiritFromTheChest::NotThatLeader), Speaks<Cast::kPrincess>(kNotThatLeader), Call(kNotHimWith12Scene));

// The castle scene for the chest path. The regent's burned hand leads to the point that only the
// princess can wield the daggers.
constexpr auto kDaggersAtCastleV2 = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha080000">), Silent<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Wait(0, 10),
    WindowWithFace(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 38, 1>(), u"これが聖騎士の双剣ですか。", u"どれ、少し拝見を――"),
    Sound(kSnd<"022">), Backdrop(kBac<"hb000000">), Wait(0, 10), Backdrop(kBac<"ha080000">), Transition(30, kTrs<"6">), Pause(20),
    Sound(kSnd<"020">), Pause(20),
    Speaks<Cast::kRegent, 42>(Layer::Figure1, Voice<Cast::kRegent, 542, 38, 2>(), u"っ……！", u"指が焼けるかと思いました。"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 542, 38, 1>(), u"摂政様でも握れないなんて……。", u"姫様のほかは、誰も握れないのですね。"),
    Speaking<Cast::kRegent, 22>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 542, 38, 3>(), u"この短剣を振るえるのは、姫様だけ。", u"あの男の心の隙を、姫様ご自身が突かねばなりません。"),
    EndScene()
);

// clang-format on

constexpr SceneDef kVisitScene = Kit::Scene<kVisit>(u"Scr0542VisitToLord12");
// Answer sets, spirit, ownership and castle scenes wrapped so kTheChest and TwinDaggersQuest can
// run them by name.
constexpr SceneDef kAnswerOf3Scene = Kit::Scene<kAnswerOf3>(u"Scr0542AnswerLord12Of3");
constexpr SceneDef kAnswerOf2Scene = Kit::Scene<kAnswerOf2>(u"Scr0542AnswerLord12Of2");
constexpr SceneDef kSpiritFromTheChestScene = Kit::Scene<kSpiritFromTheChest>(u"Scr0542SpiritFromTheChest");
constexpr SceneDef kOwnershipScene = Kit::Scene<kOwnership>(u"Scr0542DaggerOwnership");
constexpr SceneDef kDaggersAtCastleV2Scene = Kit::Scene<kDaggersAtCastleV2>(u"Scr0542DaggersAtCastleV2");

// clang-format off
enum class TheChest { OpenIt = 1, GoHome };
// IntoTrace writes the open or go-home answer into the scene choice. Opening plays four scenes in
// a fixed order: spirit, farewell, ownership, castle. Going home ends the scene with none of them.
constexpr auto kTheChest = Steps(
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPierre, 3>(Layer::Figure2, u"じいや、じいや！", u"あの箱を持ってきて！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Silent<Cast::kPierre, 3>(Layer::Figure2),
    Speaks<Cast::kPierresSteward>(u"かしこまりました、坊ちゃま。", u""),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPierre, 3>(Layer::Figure2, u"これがご先祖さまの宝物。", u"でも、誰も開けられないんだ。"),
    Speaks<Cast::kPierre, 43>(Layer::Figure2, u"ぼくも何度も試したけど、", u"ぜんぜん開かないの。"),
    Silent<Cast::kPierre, 3>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/0542.txt(573)", u"わたしが開けてみる", u"今日は帰ります").IntoTrace(CGTavScr::kSceneChoice),
    Branch(TheChest::OpenIt, TheChest::GoHome),
    Return(),
    Label(TheChest::OpenIt),
    Call(kSpiritFromTheChestScene), Call(kFarewellScene), Call(kOwnershipScene), Call(kDaggersAtCastleV2Scene),
    Return(),
    Label(TheChest::GoHome), EndScene());

// clang-format on

constexpr SceneDef kTheChestScene = Kit::Scene<kTheChest>(u"Scr0542TheChest");

// Plays the visit, an answer set and the chest; only the chest scene's result is returned.
int TwinDaggersQuest(SceneScript& s)
{
    // In replay the three-option set is always used, whatever unit 1's status is.
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
    {
        RunScene(s, kVisitScene);
        RunScene(s, Picked<kAnswerOf3Scene>());
        return RunScene(s, kTheChestScene);
    }
    // Result holds unit 1's status field. For example, 3 or 4 picks the set with the slap, while 2
    // picks the set without it.
    s.Result() = GetUnitField(s, 1, kStatus3Selector);
    RunScene(s, kVisitScene);
    RunScene(s, s.Result() >= 3 ? Picked<kAnswerOf3Scene>() : Picked<kAnswerOf2Scene>());
    return RunScene(s, kTheChestScene);
}

// The table returned by BlackNobleSwordScenes: both entry functions plus every scene they run or
// call.
constexpr SceneDef kScenes[] = {
    Kit::SceneFunction(u"Scr0542HolySwordSearch", &HolySwordSearch),
    kSiteAScene,
    kSiteCScene,
    kSiteBScene,
    kSiteAV2Scene,
    Kit::SceneFunction(u"Scr0542TwinDaggersQuest", &TwinDaggersQuest),
    kSpiritInTheBoxScene,
    kVictoryScene,
    kNotYetScene,
    kNotHimScene,
    kNotHimWith12Scene,
    kFarewellScene,
    kDaggersAtCastleScene,
    kVisitScene,
    kAnswerOf3Scene,
    kAnswerOf2Scene,
    kTheChestScene,
    kScoldScene,
    kHugScene,
    kSlapScene,
    kRelentsScene,
    kSpiritFromTheChestScene,
    kOwnershipScene,
    kDaggersAtCastleV2Scene,
    kBorrowScene,
    kGivesUpScene,
    kDaggersBurnScene,
};

} // namespace

// Hands the registry a span over the file-local table, which lives for the whole program.
std::span<const SceneDef> BlackNobleSwordScenes()
{
    return kScenes;
}

} // namespace GTav
