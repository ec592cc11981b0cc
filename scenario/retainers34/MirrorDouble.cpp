// The mirror double's scenes. It arrives through the magic mirror in the
// princess's likeness, takes her values when it joins (in a game only), and
// at the end of the trial meets her: a double that has outgrown her turns on
// her, otherwise it fades away. Its ending is the coronation narration.
#include "scenario/retainers34/MirrorDouble.h"

#include "cast/Cast.h"
#include "cast/Knights34Cast.h"
#include "interfaces/GTavState.h"
#include "interfaces/IGTavData.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Chime played three times in kJoinsShow: twice while the mirror flashes and once as the music
// changes before the fade.
constexpr const char16_t* kChime = kSnd<"064">;

// Work registers of the lead-in's comparison, after Result and Band.
constexpr int kDoubleProwessReg = 2;
constexpr int kDoubleWisdomReg = 3;

// Unit number of the double, read by TakePrincessValues and by the lead-in's comparison of prowess
// and wisdom.
constexpr int kDouble45 = 45;
// Area id used twice in TakePrincessValues: to find the area whose id becomes the double's
// location, and as the area of the contract copied from the princess.
constexpr int kHomeArea = 1;

// clang-format off
// The arrival up to the double's last page; the unit changes and the end
// follow in Unit45Joins.
constexpr auto kJoinsShow = Steps(
    SceneOpeningOnOwnFlag(SeenMark::Last, ClearScreen(), Backdrop(kPlainBackdrop), Transition(0), Music(0, kMus<"08">)), SetFlag(FlagMirrorDoubleJoins, 1),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 131>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、ご覧くださいませ。", u"家具屋から届いた姿見でございます。"),
    Speaks<Cast::kMaid>(u"なんでも、古い魔法がかかった鏡だとか。", u"映した者の心まで映すと申しておりました。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ふふ、まさかとは思いますけれど……", u"少し磨いてみましょうか。"),
    Overlay(kBac<"hb000003">), FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"きゃっ！？　か、鏡が光って……！"),
    TextWindow(), Sound(kChime), Overlay(kBac<"hb000002">), Wait(10, 10),
    Sound(kChime), Overlay(kBac<"hb000002">), Pause(10),
    Overlay(kBac<"hb000002">), Pause(10),
    Overlay(kBac<"hb000003">), FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様、お下がりください！", u"鏡の中から、何かが……！"),
    Music(30, kMus<"03">), Sound(kChime), FadeOutSceneAlt(), Check(),
    Backdrop(kBac<"ia390000">), WaitPage(30),
    CastFace<Cast::kMaid, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"……光が、おさまりました。", u"姫様、ご無事でございますか？"),
    FadeOutScene(), Check(),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kPrincess, 21>(Layer::Figure2), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), Transition(0),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kOtherLucienne>(u"ええ、わたくしは無事よ。", u"驚かせてしまったかしら。"),
    FigureByCode<Cast::kPrincess, 20>(Layer::Figure2), FigureByCode<Cast::kMaid, 41>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"えっ……ひ、姫様が、お二人！？"),
    FigureByCode<Cast::kPrincess, 21>(Layer::Figure2), FigureByCode<Cast::kMaid, 40>(Layer::Figure1),
    Speaks<Cast::kOtherLucienne>(u"落ち着いて。わたくしは鏡から生まれた者。", u"あなたの姫様の、写し身のようなものよ。"),
    FigureByCode<Cast::kPrincess, 20>(Layer::Figure2), FigureByCode<Cast::kMaid, 241>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"写し身……でございますか？", u"お声もお顔も、姫様そのものですのに。"),
    FigureByCode<Cast::kPrincess, 21>(Layer::Figure2), FigureByCode<Cast::kMaid, 40>(Layer::Figure1),
    Speaks<Cast::kOtherLucienne>(u"鏡は映したものの姿を借りるの。", u"この姿も、この声も、姫様からの借り物。"),
    FigureByCode<Cast::kPrincess, 20>(Layer::Figure2), FigureByCode<Cast::kMaid, 41>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"では、あなた様は姫様に", u"害をなすおつもりではないのですね？"),
    FigureByCode<Cast::kPrincess, 21>(Layer::Figure2), FigureByCode<Cast::kMaid, 40>(Layer::Figure1),
    Speaks<Cast::kOtherLucienne>(u"まさか。わたくしを呼び出してくれた主よ。", u"この身が続く限り、姫様にお仕えするわ。"),
    FigureByCode<Cast::kPrincess, 20>(Layer::Figure2), FigureByCode<Cast::kMaid, 41>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"お仕えする……騎士として、でございますか？"),
    FigureByCode<Cast::kPrincess, 21>(Layer::Figure2), FigureByCode<Cast::kMaid, 40>(Layer::Figure1),
    Speaks<Cast::kOtherLucienne>(u"ええ。姫様と同じだけの力を持って、", u"姫様の代わりに剣を取ることができるの。"),
    FigureByCode<Cast::kPrincess, 20>(Layer::Figure2), FigureByCode<Cast::kMaid, 41>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様と同じだけの……", u"それは心強いような、少し怖いような……。"),
    FigureByCode<Cast::kPrincess, 21>(Layer::Figure2), FigureByCode<Cast::kMaid, 40>(Layer::Figure1),
    Speaks<Cast::kOtherLucienne>(u"怖がらないで。鏡の力には限りがあるわ。", u"いずれ、わたくしは鏡へ還る身よ。"),
    Speaks<Cast::kOtherLucienne>(u"それまでの間だけ、", u"どうかそばに置いてちょうだい。"),
    FigureByCode<Cast::kPrincess, 20>(Layer::Figure2), FigureByCode<Cast::kMaid, 241>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……かしこまりました。", u"姫様がお許しになるのでしたら。"),
    FadeOutScene(), Check(),
    Backdrop(kBac<"ha160000">), CastFace<Cast::kOdile, 0, 1>(), TextWindow(),
    Speaks<Cast::kOdile>(u"これが本来の、わたくしの顔。名はオディール。", u"姫様の前でだけは、こうしていましょう。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"まあ……オディール様とお呼びすればよろしいのかしら。"),
    Speaks<Cast::kMaid>(u"お部屋とお召し物をご用意いたします。", u"城の皆にも、わたくしから伝えておきますね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kOdile, 0, 1>(),
    Speaks<Cast::kOdile>(u"ありがとう。よろしくお願いするわ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、頼もしいお味方が増えましたね。", u"……鏡のお手入れは、これから慎重にいたします。")
);

// The lead-in up to the page the princess and her double speak together.
constexpr auto kLeadInOpening = Steps(
    SceneOpeningOnOwnFlag(SeenMark::Last, ClearScreen(), Transition(0), Music(30, kMus<"07">)),
    Backdrop(kBac<"ha161000">), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kPrincess, 40>(Layer::Figure2), Wait(10, 10),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"姫様、いよいよ試練の期間も終わりでございますね。"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"最後にお呼びになるお相手は", u"お決まりでございますか？"),
    FigureByCode<Cast::kMaid, 621>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"あら、お茶が切れておりました。", u"すぐにお持ちいたしますので、少々お待ちを。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Sound(kSnd<"012">), Wait(10, 10),
    Music(30, nullptr), WindowWithFace(), FigureByCode<Cast::kPrincess, 30>(Layer::Figure2),
    Speaks<Cast::kBothLuciennes>(u"……鏡の前に立つと、", u"鏡の向こうの同じ顔が、静かにこちらを見つめていた。")
);

// Plays when the double's wisdom exceeds the princess's, or in replay for the first option; it is
// tested first, so a double ahead on both stats gets this page.
constexpr Step kCleverer[] = {
    Music(30, kMus<"13">), FadeOutScene(), Check(),
    Backdrop(kBac<"ha351000">), TextWindow(),
    Speaks<Cast::kOtherLucienne>(u"ねえ、姫様。わたくし、気づいてしまったの。"),
    Speaks<Cast::kOtherLucienne>(u"今のわたくしのほうが、ずっと賢いわ。", u"国を治めるのに、あなたは要らない。"),
    Speaks<Cast::kOtherLucienne>(u"鏡に還るのは、あなたのほうよ。", u"……さようなら、本物の姫様。"),
};

// Plays when the double's prowess exceeds the princess's and its wisdom does not, or in replay for
// the second option; it uses the same track and backdrop as kCleverer.
constexpr Step kStronger[] = {
    Music(30, kMus<"13">), FadeOutScene(), Check(),
    Backdrop(kBac<"ha351000">), TextWindow(),
    Speaks<Cast::kOtherLucienne>(u"姫様、剣を取ってごらんなさい。"),
    Speaks<Cast::kOtherLucienne>(u"ほら、わたくしの腕にはかなわない。", u"写し身が本物を追い越してしまったのね。"),
    Speaks<Cast::kOtherLucienne>(u"強い者が玉座に座る。", u"それがこの国の習いでしょう？"),
    Speaks<Cast::kOtherLucienne>(u"だから、ここから先はわたくしが引き受けるわ。", u"あなたは鏡の中で眠っていなさい。"),
};

// The fallback when the double is ahead on neither stat, ties included, or in replay for the third
// option; it sets no music, so whatever kLeadInOpening's Music(30, nullptr) left carries on.
constexpr Step kFarewell[] = {
    FadeOutScene(), Check(),
    Backdrop(kBac<"ha351000">), TextWindow(),
    Speaks<Cast::kOtherLucienne>(u"姫様……鏡の力が、もう尽きかけているの。"),
    Speaks<Cast::kOtherLucienne>(u"わたくしはあなたを越えられなかった。", u"でも、それでよかったのだと思うわ。"),
    Speaks<Cast::kOtherLucienne>(u"あなたの代わりに剣を取れて、", u"わたくしは幸せだった。"),
    Speaks<Cast::kOtherLucienne>(u"どうか立派な女王になって。", u"鏡の向こうから、ずっと見ているから。"),
    Speaks<Cast::kOtherLucienne>(u"……さようなら、わたくしの主様。"),
};

// Runs after any of the three outcomes that completes: the maid returns with the tea and finds the
// double gone.
constexpr auto kLeadInClose = Steps(
    Music(30, nullptr), FadeOutScene(), Check(),
    Sound(kSnd<"012">), Pause(10),
    Backdrop(kBac<"ha161000">), FigureByCode<Cast::kMaid, 131>(Layer::Figure1), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、お茶をお持ちいたしました。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"あら？　鏡の騎士様はどちらへ？", u"先ほどまでここにいらしたはずですのに。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……姫様？　どうかなさいましたか？")
);

// The double's own narration, shown after the coronation epilogue scene or, when that scene is not
// found, straight after the ending opening.
constexpr Step kEndingPages[] = {
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"女王の傍らには、いつも鏡の騎士の姿があった。", u"女王と瓜二つの、その騎士の素顔を知る者は少ない。"),
    Speaks<Cast::kNarration>(u"政務に疲れた夜には、二人の女王が", u"鏡越しに語り合っていたと、侍女は語り残している。"),
    Speaks<Cast::kNarration>(u"やがて鏡の力が尽きる日が来ても、", u"女王はその姿見を決して手放さなかった。",
        u"磨かれた鏡は、今も王城の一室に掛けられている。"),
    Speaks<Cast::kNarration>(u"鏡の前に立つ者は、ときおり", u"自分ではない誰かの微笑みを見るという。"),
};
// clang-format on

// In a game the double takes the princess's place in her service: alive,
// in her area, contracted for life, with her status values.
void TakePrincessValues(SceneScript& s)
{
    // If the data, unit 45, the princess's unit or the home area is missing, the function returns
    // before any setter runs, so the double is never half set up.
    IGTavData* data = s.Data;
    IGTavData::IUnit* twin = data ? data->Unit(kDouble45) : nullptr;
    IGTavData::IUnit* princess = data ? data->Unit(kPrincessUnit) : nullptr;
    IGTavData::IArea* home = data ? data->Area(kHomeArea) : nullptr;
    if (!twin || !princess || !home)
        return;
    twin->SetLife(kLifeAlive);
    twin->SetLocation(home->GetId());
    // The contract in area 1 is copied from the princess, then the term is set to life whatever
    // her own term is.
    twin->SetContract(kHomeArea, princess->GetContract(kHomeArea));
    twin->SetContractTerm(kContractForLife);
    twin->SetMaster(princess->GetId());
    // Each value passes through s.Result(): field 6 goes to constitution, 8 to maximum honor, 9 to
    // prowess and 10 to wisdom, and Result still holds field 10 when the function returns.
    s.Result() = GetUnitField(s, kPrincessUnit, 6);
    twin->SetConstitution(s.Result());
    s.Result() = GetUnitField(s, kPrincessUnit, 8);
    twin->SetHonorMax(s.Result());
    s.Result() = GetUnitField(s, kPrincessUnit, 9);
    twin->SetProwess(s.Result());
    s.Result() = GetUnitField(s, kPrincessUnit, 10);
    twin->SetWisdom(s.Result());
    // Stamina is refilled last, up to the maximum the double reports once the copied values are in
    // place.
    twin->RestoreStamina(twin->GetStaminaMax());
}

// Runs the arrival show, copies the princess's values only outside replay, then ends the scene; a
// false from the steps returns 0 before any unit change. FlagMirrorDoubleJoins is set inside
// kJoinsShow, so it is set in replay too.
int Unit45Joins(SceneScript& s)
{
    if (!RunSteps<kJoinsShow>(s, u"Unit45Joins"))
        return 0;
    // With no game data replay mode counts as 0, and TakePrincessValues is called and returns at
    // once on its own null check.
    s.ReplayMode() = s.Data ? s.Data->IsFunMode() : 0;
    if (s.ReplayMode() == 0)
        TakePrincessValues(s);
    return EndScene(s);
}

// Decides how the double leaves. In a game the two units' prowess and wisdom are loaded and
// compared; in replay every register is set to -1 and the player picks the outcome.
int Unit45EndingLeadIn(SceneScript& s)
{
    if (!RunSteps<kLeadInOpening>(s, u"Unit45EndingLeadIn"))
        return 0;
    s.ReplayMode() = s.Data ? s.Data->IsFunMode() : 0;
    int choice = -1;
    // With all four registers at -1, both stat tests below compare -1 < -1 and fail, so only the
    // picked index decides the page.
    if (s.ReplayMode() != 0)
    {
        s.Result() = -1;
        s.Band() = -1;
        s.Work[kDoubleProwessReg] = -1;
        s.Work[kDoubleWisdomReg] = -1;
        PromptChoice(s);
        choice = Choose3(s, u"どちらが賢いか比べましょう", u"どちらが強いか比べましょう", u"今までの働きにお礼を言う");
        if (!CanContinue(s))
            return 0;
    }
    else
    {
        // In a game no prompt is shown and choice stays -1, so only the stats decide; fields 9 and
        // 10 are the ones TakePrincessValues copies into prowess and wisdom.
        s.Result() = GetUnitField(s, kPrincessUnit, 9);
        s.Band() = GetUnitField(s, kPrincessUnit, 10);
        s.Work[kDoubleProwessReg] = GetUnitField(s, kDouble45, 9);
        s.Work[kDoubleWisdomReg] = GetUnitField(s, kDouble45, 10);
    }
    int outcome = 0;
    // Wisdom is tested before prowess, and both tests are strict. Example: princess prowess 300
    // and wisdom 250 against the double's 320 and 240 gives 250 < 240 false, then 300 < 320 true,
    // so kStronger plays; with equal values on both stats kFarewell plays.
    if (choice == 0 || s.Band() < s.Work[kDoubleWisdomReg])
        outcome = RunSteps<kCleverer>(s, u"Unit45EndingLeadIn");
    else if (choice == 1 || s.Result() < s.Work[kDoubleProwessReg])
        outcome = RunSteps<kStronger>(s, u"Unit45EndingLeadIn");
    else
        outcome = RunSteps<kFarewell>(s, u"Unit45EndingLeadIn");
    // A false outcome returns 0 without the closing; otherwise the closing runs for every outcome.
    if (!outcome || !RunSteps<kLeadInClose>(s, u"Unit45EndingLeadIn"))
        return 0;
    return EndScene(s);
}

// The ending counts as seen once the screen is cleared; its music plays on
// into the coronation.
constexpr auto kEndingOpening = Steps(SceneOpeningOnOwnFlag(), Music(30, kMus<"02">));

// Plays the ending opening, then the coronation epilogue looked up by name, then the double's
// narration; if FindScene finds nothing, the epilogue is skipped and the narration still runs.
int Unit45Ending(SceneScript& s)
{
    // The result of the opening steps is not tested here; CanContinue after the epilogue is the
    // first check that can stop the ending.
    RunSteps<kEndingOpening>(s, u"Unit45Ending");
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    if (!CanContinue(s))
        return 0;
    if (!RunSteps<kEndingPages>(s, u"Unit45Ending"))
        return 0;
    return EndScene(s);
}

// Three function scenes, each tied to its own seen id, so the joining, the lead-in and the ending
// are separate entries.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Unit45Joins", &Unit45Joins, SeenUnit45Joins),
    SceneFunction(u"Unit45EndingLeadIn", &Unit45EndingLeadIn, SeenUnit45EndingLeadIn),
    SceneFunction(u"Unit45Ending", &Unit45Ending, SeenUnit45Ending),
};

} // namespace

// Returns a view of the table above; the array has static storage, so the span stays valid.
std::span<const SceneDef> MirrorDoubleScenes()
{
    return kScenes;
}

} // namespace GTav
