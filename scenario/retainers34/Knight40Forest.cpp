// Knight 40, Michel: back in service he calls himself a burden and the
// princess answers him; then the maid sends the two of them for a walk in
// the forest, where a bear blocks the way. Whether he leads the flight or
// the princess fights at his side follows their prowess (always the fight
// when replayed); variable 28 keeps how it went for the ending.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "interfaces/GTavState.h"
#include "scenario/retainers34/RetainerRoutes.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// The three answers to Michel's question. Each is used as menu text for Choose and again as the
// princess's spoken line under the matching label.
constexpr const char16_t* kBurden = u"そうね、少し困ったわ";
constexpr const char16_t* kNotBurden = u"お荷物なんかじゃないわ";
constexpr const char16_t* kMerits = u"あなたにはあなたの良さがある";

// clang-format off
enum class MainStory5 { Answer0 = 1, Answer1, Answer2, AfterAnswer = 9, End };
// Branch sends each menu index to the MainStory5 label with the same position: Answer0, Answer1 or
// Answer2. The Goto right after Branch runs only if Branch does not jump. Answers 0 and 1 end with
// a Goto to AfterAnswer, while answer 2 falls straight into it. At AfterAnswer, a replay jumps to
// End past AddAffinity, so only normal play changes affinity, by the same amount for every answer.
constexpr auto kScr72xxMainStory5 = Steps(
    SceneOpening(SeenScr72xxMainStory5), Music(0, kMus<"06">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様……このたびは、本当に", u"申し訳ありませんでした。"),
    Speaks<Cast::kMichel>(u"勝手に城を飛び出して、", u"皆にたくさん心配をかけてしまいました。"),
    Speaks<Cast::kMichel>(u"摂政様にも、こっぴどく叱られました。"),
    Speaks<Cast::kMichel>(u"森で一人、剣を振っていて思ったんです。", u"僕はやっぱり、何をやっても半人前だって。"),
    Speaks<Cast::kMichel>(u"強くなって戻るつもりが、", u"結局は皆に迎えてもらって……。"),
    Speaks<Cast::kMichel>(u"姫様、正直に言ってください。"),
    Speaks<Cast::kMichel>(u"僕は……姫様のお荷物ですか？"),
    ChoicePrompt(FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(nullptr, kBurden, kNotBurden, kMerits),
    Branch(MainStory5::Answer0, MainStory5::Answer1, MainStory5::Answer2),
    Goto(MainStory5::AfterAnswer),
    Label(MainStory5::Answer0),
    Speaks<Cast::kPrincess>(kBurden),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"……そう、ですよね。", u"わかってました。"),
    Speaks<Cast::kMichel>(u"でも、はっきり言ってもらえて", u"かえってすっきりしました。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"お荷物なら、せめて", u"軽いお荷物になれるよう頑張ります！"),
    Speaks<Cast::kMichel>(u"……いつか、お荷物じゃなくて", u"姫様の支えになってみせますから。"),
    ClearLayer(Layer::Face), Sound(kSnd<"058">),
    Goto(MainStory5::AfterAnswer),
    Label(MainStory5::Answer1),
    Speaks<Cast::kPrincess>(kNotBurden),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"本当……ですか？"),
    Speaks<Cast::kMichel>(u"姫様にそう言ってもらえると、", u"なんだか胸のつかえが取れた気がします。"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"ありがとうございます。", u"もう二度と、黙っていなくなったりしません。"),
    Goto(MainStory5::AfterAnswer),
    Label(MainStory5::Answer2),
    Speaks<Cast::kPrincess>(kMerits),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"僕の、良さ……？"),
    Speaks<Cast::kMichel>(u"剣も下手で、気も弱くて、", u"取り柄なんて何もないのに。"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"……毎朝欠かさず稽古しているところ、", u"ですか？"),
    Speaks<Cast::kMichel>(u"料理長や厨房の皆と", u"仲がいいところ……？"),
    Speaks<Cast::kMichel>(u"そんなの、当たり前のことだと思ってました。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"へへ……なんだか照れます。", u"でも、少しだけ自信が湧いてきました！"),
    Label(MainStory5::AfterAnswer),
    IfReplay(MainStory5::End), AddAffinity(1, 40, 1600), Label(MainStory5::End),
    EndScene()
);

// Opening pages of main story 6, which Scr72xxMainStory6 runs before it picks a branch. It sets
// VarStoryStep40 to 6 and VarForestVisited40 to 1 at the very start. It then moves through three
// backdrops and ends on the bear's roar with the princess's face shown, leaving the outcome to the
// branch scene.
constexpr auto kStory6Pages = Steps(
    SceneOpeningOnOwnFlag(), SetVar(VarStoryStep40, 6), SetVar(VarForestVisited40, 1), Music(0, kMus<"06">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様、今日もお疲れさまです。", u"書類の山、ずいぶん減りましたね。"),
    FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), Sound(kSnd<"058">),
    Speaks<Cast::kMaid>(u"失礼いたします。", u"まあ、ミシェル様もご一緒でしたのね。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"あ、侍女さん。", u"お茶を持ってきてくれたんですか？"),
    FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"いいえ、今日はお茶ではございません。", u"姫様を外へお連れしに参りました。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"外へ、ですか？"),
    FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様はこのところ、", u"お部屋にこもりきりでございますもの。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"そういえば、ずっと", u"政務でお忙しそうでしたね。"),
    FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そこで、ミシェル様。", u"姫様のお供をお願いできますかしら。"),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"えっ、ぼ、僕がですか！？"),
    FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), FigureByCode<Cast::kMaid, 641>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"城の裏手の森は、", u"今ちょうど花が見頃でございますのよ。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"で、でも、僕なんかがお供で", u"姫様に何かあったら……。"),
    FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"あら、ミシェル様は姫様の騎士でございましょう？"),
    FigureByCode<Cast::kMichel, 1731>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"そ、それはそうですけど……。"),
    FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"お弁当も用意してございます。", u"料理長の特製ですわ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"さあさあ、お二人とも。", u"日が暮れないうちにいってらっしゃいませ。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"わ、わかりました！", u"姫様、僕がしっかりお守りします！"),
    FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), FigureByCode<Cast::kMaid, 641>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ふふ、頼もしいこと。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、どうぞごゆっくり。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Backdrop(kBac<"ha040000">), Music(0, kMus<"12">),
    FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"わあ……本当に花がいっぱいですね。"),
    Speaks<Cast::kMichel>(u"小さい頃、父上とよくこの森に来たんです。"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"父上はいつも、僕の手を引いて", u"この小道を歩いてくれました。"),
    Speaks<Cast::kMichel>(u"姫様とこうして歩けるなんて、", u"夢みたいです。"),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"あ、足元に気をつけてください。", u"そこ、根っこが出てますから。"),
    Speaks<Cast::kMichel>(u"この先に、きれいな泉があるんです。", u"そこでお弁当にしましょう。"),
    Speaks<Cast::kMichel>(u"料理長の特製、楽しみですね！"),
    ClearScreen(), Backdrop(kPlainBackdrop), Backdrop(kBac<"ha170000">), Wait(20, 20),
    WindowWithFace(),
    Speaks<Cast::kMichel>(u"着きました、ここです。", u"水がとても澄んでいるでしょう？"),
    Speaks<Cast::kMichel>(u"ここでなら、姫様も", u"少しは息抜きができますよね。"),
    Speaks<Cast::kMichel>(u"僕、姫様が笑ってくれると、", u"それだけで嬉しいんです。"),
    Speaks<Cast::kMichel>(u"……あれ？　今、茂みの奥で何か……。"),
    Sound(kSnd<"043">), ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), Pause(20),
    TextWindow(),
    Speaks<Cast::kMichel>(u"……姫様、動かないでください。"),
    Sound(kSnd<"043">),
    Speaks<Cast::kMichel>(u"何か、大きなものが近づいてきます。"),
    Sound(kSnd<"043">), Music(0, nullptr),
    Speaks<Cast::kMichel>(u"この足音……まさか……。"),
    Speaks<Cast::kMichel>(u"く、熊だ……！"),
    Music(0, kMus<"05">), FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), CastFace<Cast::kBear, 0, 1>(), Sound(kSnd<"044">),
    Speaks<Cast::kBear>(u"グルルル……ガアアアッ！"),
    CastFace<Cast::kPrincess, 0, 1>(), Sound(kSnd<"043">)
);

// Played when the prowess test fails. No choice is offered, and it always stores confidence 3, the
// value that makes the ending play its resolved lines.
constexpr auto kRetreat = Steps(
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様、僕の後ろへ！", u"目を逸らさずに、ゆっくり下がってください！"),
    Speaks<Cast::kMichel>(u"今です、走って！", u"城まで一気に戻りましょう！"),
    Sound(kSnd<"009">), ClearScreen(), Backdrop(kPlainBackdrop), Pause(30),
    Music(0, kMus<"08">), Backdrop(kBac<"ha040000">), FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"はあ、はあ……", u"ここまで来れば、もう大丈夫です。"),
    Speaks<Cast::kMichel>(u"姫様、お怪我はありませんか？"),
    Speaks<Cast::kMichel>(u"……よかった。"),
    Speaks<Cast::kMichel>(u"でも、情けないです。", u"騎士なのに、逃げることしかできなかった。"),
    Speaks<Cast::kMichel>(u"僕がもっと強ければ、", u"あんな熊、追い払えたのに。"),
    Speaks<Cast::kMichel>(u"姫様、お願いがあります。", u"城に戻ったら、僕にもっと稽古をつけてください！"),
    SetVar(VarConfidence40, 3)
);
// clang-format on

constexpr const char16_t* kFlee = u"一緒に逃げましょう";
// The flee and fight menu strings. Each is also spoken by the princess under the matching label of
// kBearFight.
constexpr const char16_t* kFight = u"二人で戦いましょう";

// clang-format off
enum class BearFight { Fled = 1, Fought, FightEnd = 9 };
// Played in a replay or when the princess's prowess qualifies. The player still chooses, and the
// stored confidence follows the pick: fleeing stores 3, as kRetreat does, and fighting stores 2.
// FightEnd is the last step, so the fight branch reaches it by running to the end while the flee
// branch jumps there.
constexpr auto kBearFight = Steps(
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様、下がって！", u"……いえ、どうしますか、姫様！"),
    FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(nullptr, kFlee, kFight),
    Branch(BearFight::Fled, BearFight::Fought),
    Goto(BearFight::FightEnd),
    Label(BearFight::Fled),
    Speaks<Cast::kPrincess>(kFlee),
    Sound(kSnd<"009">), ClearScreen(), Backdrop(kPlainBackdrop), Wait(10, 20, kTrs<"6">),
    Music(0, kMus<"08">), Backdrop(kBac<"ha040000">), FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), Wait(10, 30, kTrs<"6">),
    WindowWithFace(), FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"はあ、はあ……", u"なんとか逃げ切れましたね。"),
    Speaks<Cast::kMichel>(u"姫様、お怪我はありませんか？"),
    Speaks<Cast::kMichel>(u"一緒に逃げようって言ってもらえて、", u"正直ほっとしました。"),
    Speaks<Cast::kMichel>(u"でも、本当は僕が", u"姫様を守らなきゃいけなかったのに。"),
    Speaks<Cast::kMichel>(u"もっと強くなります。", u"次は逃げなくて済むように。"),
    Speaks<Cast::kMichel>(u"城に戻ったら、", u"摂政様に稽古をお願いしてみます。"),
    SetVar(VarConfidence40, 3),
    Goto(BearFight::FightEnd),
    Label(BearFight::Fought),
    Speaks<Cast::kPrincess>(kFight),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様……！　わかりました、", u"僕が前に出ます。背中はお任せします！"),
    ClearLayer(Layer::Figure1), FaceByCode<Cast::kMichel, 1001>(),
    Speaks<Cast::kMichel>(u"来い！　姫様には近づけさせない！"),
    CastFace<Cast::kBear, 0, 1>(), Sound(kSnd<"044">),
    Speaks<Cast::kBear>(u"ガアアアッ！"),
    FaceByCode<Cast::kMichel, 1001>(),
    Speaks<Cast::kMichel>(u"今です、姫様！"),
    CastFace<Cast::kPrincess, 0, 1>(), Overlay(kBac<"hb040003">), Sound(kSnd<"027">), Wait(0, 20),
    CastFace<Cast::kBear, 0, 1>(), Overlay(kBac<"hb050003">), Sound(kSnd<"018">), Wait(0, 20),
    CastFace<Cast::kPrincess, 0, 1>(), Overlay(kBac<"hb040002">), Sound(kSnd<"018">), Wait(0, 20),
    CastFace<Cast::kBear, 0, 1>(), Sound(kSnd<"044">),
    Speaks<Cast::kBear>(u"グオオッ……！"),
    FaceByCode<Cast::kMichel, 1001>(),
    Speaks<Cast::kMichel>(u"効いてる！　もう一息です！"),
    Speaks<Cast::kMichel>(u"姫様、僕に合わせてください！"),
    CastFace<Cast::kPrincess, 0, 1>(), Overlay(kBac<"hb040003">), Sound(kSnd<"015">), Wait(0, 20),
    CastFace<Cast::kBear, 0, 1>(), Sound(kSnd<"043">),
    Speaks<Cast::kBear>(u"グルル……。"),
    FaceByCode<Cast::kMichel, 1001>(),
    Speaks<Cast::kMichel>(u"……さあ、森へ帰れ！"),
    CastFace<Cast::kBear, 0, 1>(), Sound(kSnd<"045">),
    Speaks<Cast::kBear>(u"クゥン……。"),
    Music(0, kMus<"08">), ClearLayer(Layer::Face), Sound(kSnd<"009">), Wait(10, 30, kTrs<"6">),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMichel, 1131>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"や……やった……！", u"熊を追い払いました！"),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様、すごいです！", u"あんなに堂々と剣を振るうなんて。"),
    Speaks<Cast::kMichel>(u"僕一人じゃ、きっと無理でした。", u"二人だったから勝てたんですね。"),
    Speaks<Cast::kMichel>(u"僕も、姫様に負けないくらい", u"強くなってみせます！"),
    SetVar(VarConfidence40, 2),
    Label(BearFight::FightEnd)
);
// clang-format on

constexpr SceneDef kRetreatScene = Scene<kRetreat>(u"Scr72xxMainStory6Retreat");
constexpr SceneDef kBearFightScene = Scene<kBearFight>(u"Scr72xxMainStory6BearFight");

// Michel's unit number, used for the prowess read and as the second argument to AddUnitStat.
constexpr int kMichelUnit = 40;
// Field index read from both units for the prowess comparison.
constexpr int kProwessField = 9;
// Lowest princess prowess that allows the fight scene. For example, 2500 qualifies and 2499 does
// not.
constexpr int kBraveProwess = 2500;

int Scr72xxMainStory6(SceneScript& s)
{
    // The pages must finish before any branch. If they are stopped, the function returns 0 without
    // reading fields, playing a branch or changing stats.
    if (!RunSteps<kStory6Pages>(s, u"Scr72xxMainStory6"))
        return 0;
    // The replay flag comes from IsFunMode. A replay skips both the prowess test and the stat
    // gain.
    s.ReplayMode() = s.Data->IsFunMode();
    int played = 0;
    if (s.ReplayMode())
    {
        played = RunScene(s, kBearFightScene);
    }
    else
    {
        // Result and Band are reused as scratch for Michel's and the princess's prowess values.
        s.Result() = GetUnitField(s, kMichelUnit, kProwessField);
        s.Band() = GetUnitField(s, kPrincessUnit, kProwessField);
        // Both conditions must hold: the princess has at least 2500, and Michel is strictly below
        // her. Michel 1800 and princess 2600 gives the fight. Michel 2600 and princess 2600 gives
        // the retreat. Michel 1000 and princess 2400 also gives the retreat.
        if (s.Band() >= kBraveProwess && s.Result() < s.Band())
        {
            // SceneChoice records which branch ran: 2 for the fight scene and 3 for the retreat.
            s.SceneChoice() = 2;
            played = RunScene(s, kBearFightScene);
        }
        else
        {
            s.SceneChoice() = 3;
            played = RunScene(s, kRetreatScene);
        }
    }
    // A zero from RunScene means the branch scene was stopped. In that case neither the stat gain
    // nor EndScene runs.
    if (!played)
        return 0;
    // Only normal play calls AddUnitStat, with the princess's unit, Michel's unit and 1600, so
    // replays leave unit stats unchanged.
    if (!s.ReplayMode())
        AddUnitStat(s, kPrincessUnit, kMichelUnit, 1600);
    return EndScene(s);
}

// Two entries are exported: main story 5 as a plain step scene and main story 6 as a function
// scene with its own seen flag. The retreat and fight scenes are reached only through RunScene.
constexpr SceneDef kScenes[] = {
    Scene<kScr72xxMainStory5>(u"Scr72xxMainStory5"),
    SceneFunction(u"Scr72xxMainStory6", &Scr72xxMainStory6, SeenScr72xxMainStory6),
};

} // namespace

// Returns a view over the file-local constexpr array, which lasts for the whole program.
std::span<const SceneDef> Knight40ForestScenes()
{
    return kScenes;
}

} // namespace GTav
