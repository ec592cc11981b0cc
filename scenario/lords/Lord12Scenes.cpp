// Lord 12's events: the flame wolf coming down from his mountains (the
// sighting, the thank-you painting, the wolf vanishing on its own), the
// princess-and-me chain from his gifts to the day he gives his soul to the
// wolf, and his lead-in and ending, in which he turns out to have survived.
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

// Area index that FlameWolfRaid4 and PrincessAndMe3 pass to s.Data->Area. Both functions treat a
// null result as "nothing to change" and still end their scene. The letter scene's AddAffinity(12,
// 1, 500) uses its own literal 12, not this constant, so changing kArea12 leaves that call as it
// is.
constexpr int kArea12 = 12;

// ---------------------------------------------------------------- the flame wolf

// clang-format off
constexpr auto kWolf1 = Steps(
    SceneOpening(SeenScr28xxFlameWolfRaid1), Music(30, kMus<"10">), Backdrop(kBac<"ha041000">),
    TextWindow(), CastFace<Cast::kShepherd, 0, 1>(),
    Speaks<Cast::kShepherd>(u"今年の冬は、羊が三頭も凍え死んじまった。"),
    CastFace<Cast::kYoungShepherd, 0, 1>(), Speaks<Cast::kYoungShepherd>(u"領主様は、何もしてくれませんからね。"),
    Speaks<Cast::kYoungShepherd>(u"税ばかり取って、", u"山の暮らしなんて知らんぷりですよ。"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"しっ、滅多なことを言うな。", u"聞かれたらどうする。"),
    CastFace<Cast::kYoungShepherd, 0, 1>(), Speaks<Cast::kYoungShepherd>(u"誰が聞いてるっていうんです。", u"こんな山の上で。"),
    Music(30, nullptr), Sound(kSnd<"063">), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha042000">), Transition(0),
    Overlay(kBac<"hb000202">), Pause(10), TextWindow(), ClearLayer(Layer::Face),
    CastFace<Cast::kYoungShepherd, 0, 1>(), Speaks<Cast::kYoungShepherd>(u"……な、なんだ、あれは！"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"山のてっぺんを見ろ！　燃えてるぞ！"),
    Music(30, kMus<"13">), Sound(kSnd<"031">), CloseTextWindow(), ClearUpperLayers(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"8">),
    Backdrop(kBac<"ha351100">), Transition(10, kTrs<"8">), Pause(30),
    Sound(kSnd<"045">), FigureByCode<Cast::kFlameWolf, 3021>(Layer::Figure1), Wait(30, 30), TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kUnknownVoice>(u"グオオオオオオッ！"),
    Backdrop(kBac<"ha042000">), CastFace<Cast::kYoungShepherd, 0, 1>(),
    Speaks<Cast::kYoungShepherd>(u"あ、あれは……炎の狼……！"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"炎狼だ……山の主の、炎狼だ！"),
    Speaks<Cast::kShepherd>(u"おとぎ話じゃなかったのか……！"),
    Sound(kSnd<"024">), ClearLayer(Layer::Face), Line<Cast::kFlameWolf>(u"グルルルル……ガアアアッ！"),
    Transition(0), Backdrop(kBac<"hb000200">), Transition(10), ShowPage(),
    Sound(kSnd<"022">), CastFace<Cast::kYoungShepherd, 0, 1>(), Speaks<Cast::kYoungShepherd>(u"うわあああああっ！"),
    FadeOutScene(), Backdrop(kBac<"ha100000">), TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kPierre, 30>(Layer::Figure1),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"じいや、おやつはまだ？"),
    CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kSoldier>(u"申し上げます！　山に炎狼が現れました！", u"羊飼いが何人も襲われております！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"炎狼……まさか、あの言い伝えの。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"坊ちゃま。フランベルジュの山には、", u"古くから炎の狼が棲むと伝えられております。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"百年に一度、山を下りて", u"村を焼くという山の主でございます。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"ふうん。それで？"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"すぐに討伐の兵を出さねばなりません。", u"それには、費用が……。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 43>(Layer::Figure1, u"やだ。お金は、ぼくのおやつに使うんだもん。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"狼なんて、そのうち山に帰るよ。"),
    CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kSoldier>(u"し、しかし、羊飼いたちが……。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"羊飼いなんて、また雇えばいいじゃない。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 43>(Layer::Figure1, u"もう、うるさいなあ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"ぼく、おやつの時間だから行くね。", u"あとはじいやがやっといて。"),
    CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kSoldier>(u"……行ってしまわれた。"),
    ClearLayer(Layer::Figure1), Wait(30, 30, kTrs<"4">),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"……致し方ありません。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"わたくしの名で、諸侯の皆様に", u"助けを求める書状を出しましょう。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃまには、あとで", u"わたくしがお叱りを受けます。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"はっ。すぐに早馬を出します！"),
    Music(30, nullptr), FadeOutScene(), Sound(kSnd<"017">), Pause(30),
    Music(30, kMus<"06">), Sound(kSnd<"004">), Backdrop(kBac<"ha020000">), Wait(10, 10),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Transition(0), WindowWithFace(),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"姫様、フランベルジュの家令殿から", u"救援を求める書状が届きました。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"フランベルジュといえば、ピエール様の？"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"さよう。山に炎狼が現れたとのこと。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"炎狼は、古くから語り継がれる", u"山の主でございます。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"火を吐き、村を焼き、", u"百年に一度だけ山を下りると。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"そんな恐ろしいものが……。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"ピエール様は、どうなさっているんですの？"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"……討伐の費用を惜しんで、", u"おやつを召し上がっているそうです。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"ですが、これは好機でもございます。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"騎士にフランベルジュを探索させ、", u"炎狼を討たせてはいかがでしょう。"),
    EndScene()
);
// clang-format on

enum class Wolf
{
    // The only tag kWolf3 uses. It is given to OutsideReplay together with the goods notice window
    // step (code 1694, sound 068), which puts that notice under the OutsideReplay wrapper. kWolf3
    // has no labels or branches, so no other enum id in that step list competes with this value.
    Rewarded = 1
};

// clang-format off
constexpr auto kWolf3 = Steps(
    SceneOpening(SeenScr28xxFlameWolfRaid3), Music(30, kMus<"06">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Transition(0),
    WindowWithFace(),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"姫様、ピエール殿から炎狼退治の礼として、", u"絵が一枚届いております。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"まあ、どんな絵かしら。……きゃっ！"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"な、なんですの、この絵は。", u"狼……いえ、ピエール様……？"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"ご自分で描かれたのでしょうか……。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"……宝物庫の、一番奥に", u"しまっておきますわね。"),
    OutsideReplay(Wolf::Rewarded, GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1694, kSnd<"068">)),
    EndScene()
);

// Pages for the wolf's disappearance, run by FlameWolfRaid4 instead of being registered with
// Scene<>. They open with SceneOpeningOnOwnFlag, and the SceneFunction entry in kScenes supplies
// SeenScr28xxFlameWolfRaid4. Unlike kWolf1 and kWolf3, they stop after the last line of dialogue
// with no EndScene(), which leaves the function free to change area 12's stats before it closes
// the scene. The soldier reports to Pierre first. After the plain backdrop and the music change,
// the foreign general's council follows.
constexpr auto kWolf4Pages = Steps(
    SceneOpeningOnOwnFlag(), Backdrop(kBac<"ha100000">), Music(30, kMus<"10">),
    TextWindow(), CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1),
    CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kSoldier>(u"申し上げます。炎狼が、山から姿を消しました。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"ほらね。そのうち帰るって言ったでしょ。"),
    CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kSoldier>(u"ですが、村がいくつも焼かれ、", u"羊もほとんど失われました。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"ふうん。でも、ぼくのおやつは無事だもん。"),
    ClearLayer(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"……閣下。"),
    Backdrop(kPlainBackdrop), Music(30, kMus<"14">), TextWindow(), ClearLayer(Layer::Face),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kForeignSoldier>(u"将軍、報告いたします。", u"隣の国の炎狼が、ひとりでに消えたそうです。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kForeignSoldier>(u"あの国は、討伐の兵ひとつ", u"出さなかったとか。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kForeignSoldier>(u"村が焼かれるのを、", u"ただ眺めていたそうです。"),
    CastFace<Cast::kForeignGeneral, 0, 1>(), Speaks<Cast::kForeignGeneral>(u"ほう。自分の民すら守らぬか。"),
    CastFace<Cast::kForeignGeneral, 0, 1>(), Speaks<Cast::kForeignGeneral>(u"あの国は、もはや己を守る力もないらしい。"),
    CastFace<Cast::kForeignGeneral, 0, 1>(), Speaks<Cast::kForeignGeneral>(u"王位を巡る争いで、", u"それどころではないのだろう。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kForeignSoldier>(u"では、国境を越えますか。"),
    CastFace<Cast::kForeignGeneral, 0, 1>(), Speaks<Cast::kForeignGeneral>(u"まだだ。焦ることはない。"),
    CastFace<Cast::kForeignGeneral, 0, 1>(), Speaks<Cast::kForeignGeneral>(u"国境の軍には、私の命があるまで", u"動かぬよう伝えよ。"),
    CastFace<Cast::kForeignGeneral, 0, 1>(), Speaks<Cast::kForeignGeneral>(u"熟れた実は、いずれ自ら落ちる。")
);
// clang-format on

// The wolf gone on its own: once every page was shown, area 12's values 2
// to 6 each lose 400 (all read first, then written in order).
int FlameWolfRaid4(SceneScript& s)
{
    // When RunSteps returns false, the function returns 0 at once. No stat is read or written and
    // EndScene is not called, so a run stopped partway through the pages leaves area 12 exactly as
    // it was. The name passed here is the same one this function is registered under in kScenes.
    if (!RunSteps<kWolf4Pages>(s, u"Scr28xxFlameWolfRaid4"))
        return 0;
    // Area can return null. In that case the whole stat block is skipped, but control still
    // reaches EndScene below, so the scene finishes normally with no penalty applied.
    if (IGTavData::IArea* area = s.Data->Area(kArea12))
    {
        // Buffer for stats 2 through 6 in order. values[i] holds stat 2 + i, so values[0] is stat
        // 2 and values[4] is stat 6. The loop bound 5 and this size must change together.
        int values[5];
        // First pass. All five stats are read before any of them is written, so each new value
        // comes from what the stats held when the scene reached this point, whatever a SetStat
        // call might do to the others.
        for (int i = 0; i < 5; ++i)
            values[i] = area->GetStat(2 + i);
        // Second pass. It writes each saved value minus 400, starting with stat 2. Nothing here
        // clamps the result: a stat of 1000 becomes 600, and one of 250 is passed to SetStat as
        // -150, so any limit is up to SetStat. Each time the function gets this far, another 400
        // is taken.
        for (int i = 0; i < 5; ++i)
            area->SetStat(2 + i, values[i] - 400);
    }
    // Closes the scene that kWolf4Pages left open. EndScene's result becomes the function's
    // result, and this is reached whether or not area 12 was found.
    return EndScene(s);
}

// ---------------------------------------------------------------- princess and me

// clang-format off
constexpr auto kPrologue = Steps(
    SceneOpening(SeenScr28xxPrincessAndMePrologue), Backdrop(kBac<"ha100000">), Music(0, kMus<"10">), Wait(10, 10), TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kPierre, 30>(Layer::Figure1),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"坊ちゃま、王女殿下から贈り物が届いております。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"わあ、ほんと！？"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"見せて見せて！　……すごい、きれい！"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"姫様って、いい人だね！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"坊ちゃま。王女殿下は、坊ちゃまの", u"お味方を求めておいでなのでしょう。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 43>(Layer::Figure1, u"え？　ぼくは叔父上の味方だよ。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"さようでございます。", u"宰相閣下は、坊ちゃまの叔父上。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"贈り物ひとつで、", u"お味方を変えるわけにはまいりません。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"うん。贈り物はもらうけど、", u"味方にはならないもんね。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"姫様、またくれないかなあ。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"……坊ちゃま。"),
    EndScene()
);
// clang-format on

enum class Letter
{
    // Target of the first answer, laughing at the handwriting. Branch maps the three answers, in
    // order, to Laugh, Effort and Throw. This path ends with Return() instead of Goto(End), so the
    // step list hands control back to PrincessAndMe1 with the scene still open. That function then
    // applies the constitution bonus and calls EndScene. Because this path has no OutsideReplay
    // group of its own, its only lasting effect is the one applied in the function.
    Laugh = 1,
    // Target of the second answer, thinking of the writer's effort. Its only effect is
    // AddAffinity(12, 1, 500), wrapped in OutsideReplay under the Befriended tag. It then jumps to
    // End, so the step list's own EndScene closes the scene and PrincessAndMe1 adds nothing.
    Effort,
    // Target of the third answer, throwing the letter away unread. Under the Tossed tag it applies
    // AddHomeAreaValue0(100). Its four lines of dialogue then run straight into the End label
    // below, with no Goto.
    Throw,
    // Label placed just before the step list's EndScene. Effort jumps here, Throw falls through to
    // it, and if Branch falls through, the Goto right after Branch also lands here. As a result,
    // every path except Laugh ends the scene inside RunSteps.
    End,
    // Tag for the Effort path's OutsideReplay group. Labels and tags share this enum, so the
    // values run 1 to 6 with no repeats: Laugh 1, Effort 2, Throw 3, End 4, Befriended 5, Tossed
    // 6. Inserting an enumerator above this one would shift it and Tossed.
    Befriended,
    // Tag for the Throw path's OutsideReplay group, value 6.
    Tossed
};

// clang-format off
constexpr auto kLetterSteps = Steps(
    SceneOpeningOnOwnFlag(), Backdrop(kBac<"ha100000">), Music(30, kMus<"10">), Wait(10, 10), TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kPierre, 30>(Layer::Figure1),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"坊ちゃま、また王女殿下から贈り物が。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"やった！　姫様、また送ってくれたんだ！"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"ねえじいや、ぼくもお礼がしたい。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"それは良いお心がけでございます。", u"礼状をしたためましょう。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"ぼくが書く！"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"じいやが書いたら、", u"ぼくのお礼にならないもん。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"紙とペン、持ってきて！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"坊ちゃまが、ご自分で……？"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"……かしこまりました。", u"すぐにお持ちいたします。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"じいやは、嬉しゅうございますぞ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"えっと……「ひめさまへ」。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"じいや、「おくりもの」ってどう書くの？"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"贈り物の「贈」は、", u"こう書くのでございます。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"……坊ちゃま、そこは", u"はねるのではなく、止めます。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"ああ、インクが……。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 43>(Layer::Figure1, u"もう、じいやうるさい！"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"ぼくが書くんだから、黙って見てて。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"はい、はい。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"……坊ちゃまがご自分で筆を取るなど、", u"何年ぶりでございましょう。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"「いつもありがとう。", u"姫様のおくりもの、だいすきです」"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"「こんどは、あまいおかしがいいです」"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"「ピエールより」……っと。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"できた！　じいや、これ姫様に届けて！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"……字はいささか躍っておりますが、", u"心のこもった良い手紙でございます。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"えへへ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"姫様、喜んでくれるかなあ。"),
    Music(30, nullptr), FadeOutScene(), Music(30, kMus<"06">), Backdrop(kBac<"ha160000">), Wait(10, 10),
    WindowWithFace(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kRegent, 30>(Layer::Figure2),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"姫様、ピエール様からお手紙ですわ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"ご自分で書かれたそうですな。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"まあ……ずいぶん、", u"元気のいい字ですこと。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"「おくりもの」が、", u"ほとんど読めませんわ……。"),
    ChoicePrompt(),
    Choose(u"scr/2853.txt(499)", u"字を見て吹き出す", u"書いた人の苦労を思う", u"読まずに捨てる")
        .IntoWork(CGTavScr::kBand),
    Branch(Letter::Laugh, Letter::Effort, Letter::Throw), Goto(Letter::End),
    Label(Letter::Laugh),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"姫様、笑っては失礼ですわ。……ふふっ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"……おほん。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"でも、なんだか元気が出ますわね。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"笑いは何よりの薬、と申しますからな。"),
    Return(),
    Label(Letter::Effort),
    OutsideReplay(Letter::Befriended, AddAffinity(12, 1, 500)),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"そうですわね。一生懸命書かれたのが", u"伝わってきますわ。"),
    Goto(Letter::End),
    Label(Letter::Throw),
    OutsideReplay(Letter::Tossed, AddHomeAreaValue0(100)),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"ひ、姫様！？"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"せっかくのお手紙を……。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"……でも、読めない字ですものね。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"政務が滞るよりは、よろしいかと。"),
    Label(Letter::End), EndScene()
);
// clang-format on

// The letter: the laugh's constitution comes after its pages, outside a
// replay; the other answers end in the table.
int PrincessAndMe1(SceneScript& s)
{
    // When RunSteps returns false, the function returns 0 with no constitution change and no
    // EndScene, whatever answer had been chosen.
    if (!RunSteps<kLetterSteps>(s, u"Scr2853PrincessAndMe1"))
        return 0;
    // Choose stored the answer in the band work slot (IntoWork(CGTavScr::kBand)). Only Laugh, the
    // first answer, leaves the step list through Return(). The other answers already passed
    // Label(End) and its EndScene, so returning 1 here stops the scene from being ended twice and
    // keeps the bonus from them.
    if (s.Band() != 0)
        return 1;
    // ReplayMode() gives an assignable reference. It is set from IsFunMode right here, so the test
    // on the next line reflects the current mode and not whatever the script held before.
    s.ReplayMode() = s.Data->IsFunMode();
    // Outside a replay, unit 1 gets 100 more constitution, so 350 becomes 450, with no cap applied
    // here. A null unit skips the bonus, but the scene still ends below. In a replay the bonus is
    // never given, so replaying the letter cannot stack it.
    if (!s.ReplayMode())
        if (IGTavData::IUnit* princess = s.Data->Unit(1))
            princess->SetConstitution(princess->GetConstitution() + 100);
    // Closes the scene for the Laugh path, which Return() left open. It runs in replay and normal
    // mode alike.
    return EndScene(s);
}

// clang-format off
constexpr auto kMe2 = Steps(
    SceneOpening(SeenScr28xxPrincessAndMe2), Backdrop(kBac<"ha281000">), Wait(10, 10), Music(30, kMus<"07">),
    WindowWithFace(), Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様、ピエール様にまた贈り物を", u"お送りしておきましたわ。"),
    Speaks<Cast::kMaid>(u"お手紙のお返しに、甘いお菓子を。"),
    Speaks<Cast::kMaid>(u"……でも、ピエール様は宰相閣下のお味方。"),
    Speaks<Cast::kMaid>(u"いくら贈っても、あまり意味はないかもしれませんわね。"),
    EndScene(), Wait(10, 10), Backdrop(kBac<"ha101000">), Music(0, kMus<"10">), Wait(10, 10),
    TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kPierre, 30>(Layer::Figure1),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"坊ちゃま、王女殿下からお菓子が届きました。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"わあい！　ぼくがお手紙に書いたからだ！"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"姫様って、ぼくの友達だね！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"友達、でございますか。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"坊ちゃま。友達なら、お返しを考えねばなりませんぞ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"お返し？　またお手紙書く？"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"それとも、ぼくの絵をあげようか。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"炎狼の絵、上手に描けたんだもん。"),
    Music(30, nullptr), Music(30, kMus<"10">),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"……坊ちゃま。じいやに、", u"ひとつ申し上げたいことがございます。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"王女殿下が一番お喜びになる贈り物が、", u"何かおわかりですか。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"わかんない。お菓子？"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"いいえ。このフランベルジュを", u"立派に治めることでございます。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"殿下は、この国すべての民を", u"背負おうとしておいでです。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 43>(Layer::Figure1, u"……ぼく、難しいのきらい。"),
    Music(0, kMus<"04">),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"坊ちゃま。炎狼が山を下りたとき、", u"村がいくつも焼かれました。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"……知ってる。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"焼け出された羊飼いたちは、", u"今も冬の寒さに震えております。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"本来なら、領主が", u"手を差し伸べねばならぬところ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 43>(Layer::Figure1, u"だって、じいやがやってくれるでしょ。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"じいやは、もう年でございます。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"いつまでも坊ちゃまのおそばに", u"いられるわけではございません。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"いずれ、坊ちゃまご自身が", u"この地を守らねばならぬのです。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"民が豊かに暮らせる地にすること。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"それこそが、未来の女王陛下への", u"何よりの贈り物でございます。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 43>(Layer::Figure1, u"……じいやのばか。もう聞きたくない。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"坊ちゃま……。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"出過ぎたことを申しました。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"今日は、これで下がらせていただきます。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 43>(Layer::Figure1, u"……。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"……じいや、怒ってた。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"いいえ。じいやは、坊ちゃまを", u"信じておりますぞ。"),
    CloseTextWindow(), ClearUpperLayers(), Transition(0), Sound(kSnd<"010">), Pause(10), TextWindow(), ClearLayer(Layer::Face),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"……フランベルジュを、立派に治める。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"姫様のために。……ぼく、やってみる。"),
    EndScene()
);
// clang-format on

enum class Vanish
{
    // Target of the first answer, saying it is sad. Branch maps the three answers, in order, to
    // Sadly, Honour and OwnDoing. If Branch falls through, the Goto after it sends control
    // straight to Close with no effect and no dialogue.
    Sadly = 1,
    // Target of the second answer, praising what he did. It has no OutsideReplay group, so
    // choosing it leaves both home area values unchanged. Only dialogue follows before the jump to
    // Close.
    Honour,
    // Target of the third answer, saying he brought it on himself. It shows a page before its
    // Blamed group, then runs its lines and falls through into Close without a Goto.
    OwnDoing,
    // Last step of kMe3Steps. No EndScene follows it, so every answer returns to PrincessAndMe3
    // with the scene still open. The function never checks the band, because all three paths end
    // the same way.
    Close,
    // Tag for the Sadly path. Home area value 0 drops by 300 and value 1 rises by 300, so a pair
    // of 1000 and 500 becomes 700 and 800. Its value, 5, follows the labels 1 to 4 in the shared
    // numbering.
    Mourned,
    // Tag for the OwnDoing path, the mirror of Mourned. Value 0 rises by 300 and value 1 drops by
    // 300, so 1000 and 500 become 1300 and 200. Either group leaves the sum of the two values
    // unchanged.
    Blamed
};

// clang-format off
constexpr auto kMe3Steps = Steps(
    SceneOpeningOnOwnFlag(), Music(30, kMus<"14">), Sound(kSnd<"065">),
    Backdrop(kBac<"ha040000">), Wait(30, 30), TextWindow(), ClearLayer(Layer::Face),
    Sound(kSnd<"065">), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kForeignSoldier>(u"将軍、全軍の支度が整いました。"),
    CastFace<Cast::kForeignGeneral, 0, 1>(), Speaks<Cast::kForeignGeneral>(u"ご苦労。では、いよいよだな。"),
    Sound(kSnd<"065">), CastFace<Cast::kBanditChief, 0, 1>(), Speaks<Cast::kForeignSoldier>(u"フランベルジュを抜ければ、", u"王都まで遮るものはありません。"),
    CastFace<Cast::kForeignGeneral, 0, 1>(), Speaks<Cast::kForeignGeneral>(u"あの地の領主は子供で、", u"兵もろくに持たぬと聞く。"),
    CastFace<Cast::kForeignGeneral, 0, 1>(), Speaks<Cast::kForeignGeneral>(u"炎狼にさえ、", u"手をこまねいていたような国だ。"),
    CastFace<Cast::kForeignGeneral, 0, 1>(), Speaks<Cast::kForeignGeneral>(u"今こそ、この国を手に入れる好機。"),
    Sound(kSnd<"065">), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kForeignSoldier>(u"出陣は、いつに？"),
    CastFace<Cast::kForeignGeneral, 0, 1>(), Speaks<Cast::kForeignGeneral>(u"三日後の夜明けだ。"),
    Sound(kSnd<"065">), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kForeignSoldier>(u"はっ！"),
    Music(30, nullptr), FadeOutScene(), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Music(30, kMus<"05">), WindowWithFace(),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"姫様、一大事でございます。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"隣国の軍が、国境に集まっております。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"隣国の軍が！？"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"まさか、攻めてくるのですか？"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"フランベルジュを抜けて、", u"王都へ攻め上るつもりでしょう。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"フランベルジュ……ピエール様の。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"さよう。あの地は山が険しく、", u"守りやすいはずなのですが。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"ピエール殿の兵は、数が少のうございます。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"炎狼の件でも、兵を出さなかった。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"援軍を出せないのですか？"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"今から兵を集めても、間に合いませぬ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"諸侯も、王位の争いで", u"互いに睨み合っております。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"宰相殿も、動いてはくれますまい。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"そんな……。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"フランベルジュが落ちれば、", u"次は王都でございます。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"できることは、王都の守りを固めることと……。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"フランベルジュの民を", u"逃がすことくらいでしょう。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"ピエール様は、どうなさるのでしょう。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"……わかりませぬ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"ですが、あの方の家令殿が", u"何とか手を打ってくれましょう。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"どうか、ご無事で……。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"今は、祈るほかございません。"),
    FadeOutScene(), Backdrop(kBac<"ha100000">), TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kPierre, 30>(Layer::Figure1),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"じいや、隣の国が攻めてくるって本当？"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"……本当でございます。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"三日のうちに、国境を越えてまいりましょう。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"兵隊は？　ぼくの兵隊は、何人いるの？"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"百に足りませぬ。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"相手は、その何十倍もの大軍。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"坊ちゃま、お逃げください。", u"叔父上のもとへ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 43>(Layer::Figure1, u"やだ。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"坊ちゃま！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"ここにいては、お命が……！"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"ぼくが逃げたら、フランベルジュのみんなは", u"どうなるの？"),
    CastFace<Cast::kPierresSteward, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kPierresSteward>(u"……坊ちゃま。"),
    Music(30, nullptr), CloseTextWindow(), ClearUpperLayers(), Transition(0), Sound(kSnd<"012">), Pause(10), Sound(kSnd<"052">), TextWindow(), ClearLayer(Layer::Face),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"閣下！　どちらへ行かれるのです！"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"山へ行く。炎狼に会いに行くんだ。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"お待ちください！　閣下！"),
    FadeOutSceneAlt(), Music(30, kMus<"13">), Sound(kSnd<"045">), Backdrop(kBac<"ha350000">), FigureByCode<Cast::kFlameWolf, 3021>(Layer::Figure1),
    Wait(10, 10), TextWindow(), ClearLayer(Layer::Face),
    Sound(kSnd<"045">), ClearLayer(Layer::Face), Speaks<Cast::kFlameWolf>(u"……人の子よ。何をしに来た。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃま、おやめください！", u"相手は山の主でございますぞ！"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"炎狼！　ぼくのお願いを聞いて！"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"閣下、危のうございます！"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"お下がりください！"),
    Sound(kSnd<"045">), ClearLayer(Layer::Face), Speaks<Cast::kFlameWolf>(u"我に願いとな。", u"村を焼かれ、羊を食われた人の子が。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"隣の国の兵隊が、", u"フランベルジュに攻めてくるんだ。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"ぼくの兵隊じゃ、勝てない。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃま、何を……。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"山の主に願い事など、", u"聞いたことがございません。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"ぼくの代わりに、戦ってほしいの。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃま！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"言い伝えでは、炎狼への願いには", u"魂を差し出さねばならぬと……！"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"知ってる。じいやが、昔話してくれたもん。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"ならば、なおのこと！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"そのようなこと、じいやが許しませぬ！"),
    Music(30, kMus<"05">),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"じいや。ぼく、ずっと", u"おやつのことばっかり考えてた。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"……坊ちゃま。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"村が焼かれても、羊飼いが困ってても、", u"知らんぷりしてた。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"でも、じいやが教えてくれたでしょ。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"……。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"フランベルジュを立派に治めるのが、", u"姫様への一番の贈り物だって。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"ぼくにできるのは、これだけなんだ。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"だから、いいの。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃま……。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"じいやの教えなど、", u"お忘れになってよいのです。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"どうか、どうかお考え直しを……！"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"炎狼。ぼくの魂をあげる。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"その代わり、隣の国の兵隊を追い払って。"),
    CastFace<Cast::kPierre, 50, 1>(), Speaks<Cast::kPierre>(u"フランベルジュのみんなを、守って。"),
    Sound(kSnd<"045">), ClearLayer(Layer::Face), Speaks<Cast::kFlameWolf>(u"……よかろう。", u"その願い、聞き届けた。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃまあああっ！"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"じいや。今まで、ありがとう。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"姫様に、よろしくね。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"……お菓子、おいしかったって。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"それから……。"),
    Sound(kSnd<"045">), ClearLayer(Layer::Face), Speaks<Cast::kFlameWolf>(u"時だ。参るぞ、人の子よ。"),
    Backdrop(kBac<"ha110000">), ClearLayer(Layer::Figure1), Sound(kSnd<"057">), Transition(0), Overlay(kBac<"hb000202">),
    TextWindow(), CastFace<Cast::kPierre, 50, 1>(),
    Speaks<Cast::kPierre>(u"うわあああああっ！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃまっ！"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"閣下が、炎に……！"),
    Sound(kSnd<"045">), Backdrop(kBac<"ha350000">), FigureByCode<Cast::kFlameWolf, 3021>(Layer::Figure1), ClearLayer(Layer::Face), Wait(10, 10),
    TextWindow(), ClearLayer(Layer::Face), Overlay(kBac<"hb000202">),
    Speaks<Cast::kFlameWolf>(u"人の子の魂、確かに受け取った。", u"我は、約束を果たしに行く。"),
    CloseTextWindow(), ClearUpperLayers(), Transition(0), ClearLayer(Layer::Figure1), Wait(10, 10, kTrs<"6">), TextWindow(), ClearLayer(Layer::Face), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"ピエールの姿は、炎の中に消えた。"),
    Speaks<Cast::kNarration>(u"炎狼は天に吠え、", u"東の空へと飛び去っていった。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"閣下……閣下が……。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃま……。", u"じいやを置いて、行ってしまわれるとは。"),
    Music(30, nullptr), FadeOutScene(), TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kNarration>(u"三日後の夜明け、国境を越えようとした", u"隣国の軍は、突如巻き起こった炎の渦に呑まれた。"),
    Speaks<Cast::kNarration>(u"軍は散り散りになって逃げ帰り、", u"二度と国境を越えようとはしなかった。"),
    Speaks<Cast::kNarration>(u"そして、ピエールが戻ることは", u"なかった。"),
    Music(30, kMus<"04">), FadeOutScene(), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kCelestin, 40>(Layer::Figure1), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Wait(10, 10),
    WindowWithFace(),
    FigureByCode<Cast::kCelestin, 41>(Layer::Figure1), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Speaks<Cast::kCelestin>(u"協会は、ピエール殿が亡くなられたものと", u"認めることにいたしました。"),
    Speaks<Cast::kCelestin>(u"フランベルジュは、しばらく協会が", u"預かり治めることになりましょう。"),
    FigureByCode<Cast::kCelestin, 40>(Layer::Figure1), CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"……坊ちゃまの遺された地、", u"協会の一員として、わたくしがお守りいたします。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"家令殿。ピエール殿のことは、", u"まことに残念でございました。"),
    Speaks<Cast::kRegent>(u"ピエール殿がいなければ、", u"この国は隣国の手に落ちていたでしょう。"),
    Speaks<Cast::kRegent>(u"あの方は、命をかけて国を守られた。"),
    FigureByCode<Cast::kRegent, 30>(Layer::Figure2), CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"……もったいないお言葉でございます。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃまも、きっと", u"喜んでおいででしょう。"),
    FadeOutScene(), Backdrop(kBac<"ha281000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様……。ピエール様が、", u"あんなことになるなんて。"),
    Speaks<Cast::kMaid>(u"まだ子供でいらしたのに……。"),
    ChoicePrompt(CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1)),
    Choose(u"scr/2810.txt(1917)", u"……悲しいわね", u"彼のしたことを讃えたいわ", u"自業自得よ"),
    Branch(Vanish::Sadly, Vanish::Honour, Vanish::OwnDoing), Goto(Vanish::Close),
    Label(Vanish::Sadly),
    OutsideReplay(Vanish::Mourned, AddHomeAreaValue0(-300), AddHomeAreaValue1(300)),
    Speaks<Cast::kPrincess>(u"……悲しいわね"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"はい……。"), Goto(Vanish::Close),
    Label(Vanish::Honour), Speaks<Cast::kPrincess>(u"彼のしたことを讃えたいわ"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"そうですわね。ピエール様は、", u"立派な領主様でしたわ。"),
    Speaks<Cast::kMaid>(u"お墓には、甘いお菓子をお供えしましょう。"), Goto(Vanish::Close),
    Label(Vanish::OwnDoing), ShowPage(),
    OutsideReplay(Vanish::Blamed, AddHomeAreaValue0(300), AddHomeAreaValue1(-300)),
    Speaks<Cast::kPrincess>(u"……自業自得よ。", u"炎狼を放っておいたのは、彼だもの。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様……。"),
    Speaks<Cast::kMaid>(u"……そうかもしれませんわね。"),
    Label(Vanish::Close)
);
// clang-format on

// The last chapter: after the maid's question area 12 passes out of play
// (its condition and lord 12's exit) outside a replay; the scene ends in
// either case.
int PrincessAndMe3(SceneScript& s)
{
    // When RunSteps returns false, the function returns 0 before the replay check. Area 12's
    // condition and VarExit12 stay as they were, and no EndScene is called.
    if (!RunSteps<kMe3Steps>(s, u"Scr2810PrincessAndMe3"))
        return 0;
    // Set from IsFunMode, as in PrincessAndMe1, so the block below runs only outside a replay.
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        // Sets area 12's condition to 3. A null area only skips this step; VarExit12 is still
        // written, because that write sits outside this if.
        if (IGTavData::IArea* area = s.Data->Area(kArea12))
            area->SetCondition(3);
        // Sets VarExit12 to 1. Like the condition, it is never written during a replay, so
        // replaying the chapter leaves both unchanged.
        WriteVar(s, VarExit12, 1);
    }
    // Closes the scene that Label(Vanish::Close) left open. It is reached in replay and normal
    // mode alike and after any of the three answers.
    return EndScene(s);
}

// ---------------------------------------------------------------- lead-in and ending

// clang-format off
constexpr auto kLeadIn = Steps(
    SceneOpening(SeenScr28xxEndingLeadIn), SetVar(VarLord12Cleared, 1), Music(30, kMus<"04">),
    Backdrop(kBac<"ha161000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Wait(10, 10), WindowWithFace(),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"姫様、いよいよ明日は剣誓の儀ですわね。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"フランベルジュからは、家令殿が", u"ピエール殿の名代として参られるそうです。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"ピエール殿の剣も、携えて。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"ピエール様も、きっと見守ってくださいますわ。"),
    EndScene()
);

// Celebration pages run by Ending. They open with SceneOpeningOnOwnFlag, and the SceneFunction
// entry supplies SeenScr28xxEnding. They finish with FadeOutScene() but no EndScene(), so Ending
// can chain the coronation epilogue before closing the scene. The lead-in above is a plain Scene<>
// instead: its steps set VarLord12Cleared to 1 and end the scene themselves.
constexpr auto kEndingSteps = Steps(
    SceneOpeningOnOwnFlag(), Music(0, kMus<"04">), ClearScreen(), Transition(0),
    Backdrop(kBac<"ha090000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Wait(30, 30), WindowWithFace(),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"陛下、ご即位おめでとうございます。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"おめでとうございます、陛下。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"本日は、ピエール殿の功を讃える式も", u"あわせて執り行います。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"ピエール様がいなければ、", u"今日という日はありませんでしたもの。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"あの小さなお体で、", u"この国を守ってくださいました。"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"……ピエール様。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃまも、さぞお喜びでございましょう。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"ピエール殿の剣は、王家の墓所に", u"納めてはいかがかと存じます。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"王家の恩人として、永く讃えられるように。"),
    Music(0, nullptr),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"……ぼくのお墓、もうできちゃうの？"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"……え？"),
    CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRegent, 30>(Layer::Figure2), u"今の声……まさか。"),
    CastFace<Cast::kPierre, 0, 1>(), Speaks<Cast::kPierre>(u"姫様、ただいま！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1), FigureByCode<Cast::kPierre, 20>(Layer::Figure2), Speaks<Cast::kMaid>(u"ピ、ピエール様！？"),
    CloseTextWindow(), ClearUpperLayers(), Transition(0), Music(0, kMus<"03">), ClearLayers(Layers(Layer::Figure1, Layer::Figure2)),
    Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha090000">), FigureByCode<Cast::kPierre, 30>(Layer::Figure1), FigureByCode<Cast::kMaid, 30>(Layer::Figure2), WindowWithFace(),
    FigureByCode<Cast::kPierre, 31>(Layer::Figure1), FigureByCode<Cast::kMaid, 30>(Layer::Figure2), Speaks<Cast::kPierre>(u"えへへ。びっくりした？"),
    FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kMaid, 3>(Layer::Figure2, u"生きて……生きていらしたのですか！？"),
    Speaks<Cast::kMaid>(u"炎に包まれて、", u"消えてしまわれたと聞きましたわ！"),
    Speaks<Cast::kMaid>(u"みんな、どれほど悲しんだか……！"),
    FigureByCode<Cast::kPierre, 31>(Layer::Figure1), FigureByCode<Cast::kMaid, 30>(Layer::Figure2), Speaks<Cast::kPierre>(u"炎狼がね、魂を食べる前に", u"ぼくに聞いたんだ。"),
    Speaks<Cast::kRegent>(u"……何を、聞かれたのです。"),
    Speaks<Cast::kPierre, 3>(Layer::Figure1, u"「お前は何のために魂を差し出すのか」って。", u"だから、みんなのためだよって言ったの。"),
    Speaks<Cast::kRegent>(u"すると？"),
    Speaks<Cast::kRegent>(u"まさか、炎狼が情けを……。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃま……！　坊ちゃまあっ……！"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"「そんな魂は苦くて食えぬ」だって。", u"ひどいよね。"),
    FigureByCode<Cast::kPierre, 30>(Layer::Figure1), Speaks<Cast::kMaid, 3>(Layer::Figure2, u"……もう、ピエール様ったら。"),
    Speaks<Cast::kMaid>(u"おかえりなさいませ！"),
    FigureByCode<Cast::kPierre, 31>(Layer::Figure1), FigureByCode<Cast::kMaid, 30>(Layer::Figure2), Speaks<Cast::kPierre>(u"うん、ただいま！　ねえ、おやつある？"),
    ClearScreen(), Sound(kSnd<"034">), Backdrop(kPlainBackdropAlt), Wait(10, 10, kTrs<"8">),
    Backdrop(kBac<"ia290000">), Transition(30, kTrs<"8">), WaitPage(30), TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kRegent>(u"皆の者、ピエール殿の生還を祝え！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃまを、胴上げじゃああっ！"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre>(u"わっ、わあっ！　高い高い！"),
    Speaks<Cast::kMaid>(u"わっしょい、わっしょい！"),
    Speaks<Cast::kMaid>(u"姫様も、ご一緒に！"),
    FadeOutScene()
);
// clang-format on

// The ending: the court's celebration, then the coronation epilogue and the
// scene end. A stop ends it where it happens.
int Ending(SceneScript& s)
{
    // Two conditions are checked in order: RunSteps failing, or the steps finishing while
    // CanContinue says the script may not go on. Either one returns 0 before the epilogue is
    // looked up. Without the second check, a stop on the last page would still start the epilogue.
    if (!RunSteps<kEndingSteps>(s, u"Scr28xxEnding") || !CanContinue(s))
        return 0;
    // The epilogue is looked up by name at run time. If FindScene returns null, the epilogue is
    // skipped and the scene still ends below. RunScene's result is not used, because CanContinue
    // is asked again on the next line.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    // Checked again because the epilogue may itself stop the script. In that case 0 is returned
    // and EndScene is not called; otherwise EndScene's result is returned.
    return CanContinue(s) ? EndScene(s) : 0;
}

// Lord 12's scene table, with nine entries. The five Scene<> entries are step lists that open with
// SceneOpening and their own seen flag. The four SceneFunction entries pair a function with its
// flag, and each function passes RunSteps the same name it is registered under here. Renaming a
// scene therefore means changing both places.
constexpr SceneDef kScenes[] = {
    Scene<kWolf1>(u"Scr28xxFlameWolfRaid1"),
    Scene<kWolf3>(u"Scr28xxFlameWolfRaid3"),
    SceneFunction(u"Scr28xxFlameWolfRaid4", &FlameWolfRaid4, SeenScr28xxFlameWolfRaid4),
    Scene<kPrologue>(u"Scr28xxPrincessAndMePrologue"),
    SceneFunction(u"Scr2853PrincessAndMe1", &PrincessAndMe1, SeenScr2853PrincessAndMe1),
    Scene<kMe2>(u"Scr28xxPrincessAndMe2"),
    SceneFunction(u"Scr2810PrincessAndMe3", &PrincessAndMe3, SeenScr2810PrincessAndMe3),
    Scene<kLeadIn>(u"Scr28xxEndingLeadIn"),
    SceneFunction(u"Scr28xxEnding", &Ending, SeenScr28xxEnding),
};

} // namespace

// Gives callers read-only access to the nine scene definitions.
std::span<const SceneDef> Lord12Scenes()
{
    // The array converts implicitly to a span covering all nine entries. kScenes is a
    // namespace-scope constexpr object with static storage duration, so the span stays valid for
    // the whole run of the program.
    return kScenes;
}

} // namespace GTav
