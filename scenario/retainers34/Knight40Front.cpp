// Knight 40, Michel: his talk with the head cook who once cooked for his
// family, and the hire where he asks to serve the princess without pay.
// The calling rules mark both events as played; the hire itself is done
// here, and so are the affinity gain and the ring of the second answer.
#include "cast/Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// clang-format off
constexpr auto kScr72xxArrival = Steps(
    SceneOpening(SeenScr72xxArrival), Music(30, kMus<"10">),
    Backdrop(kBac<"ha120000">), Wait(20, 30),
    TextWindow(), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"坊ちゃん、こんな往来の真ん中で何をしておいでです。", u"昔はよく、つまみ食いにいらしたものですがね。",
        u"今日はそういうお顔じゃありませんな。"),
    Speaks<Cast::kHeadCook>(u"お城の騎士様方を眺めてため息ばかり。", u"さては、姫様にお仕えしたいと", u"思っておいでなんでしょう？"),
    FigureByCode<Cast::kMichel, 31>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kMichel>(u"な、なんでわかったの……？", u"僕、まだ誰にも言ってないのに。"),
    FigureByCode<Cast::kMichel, 30>(Layer::Figure1), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"お家がまだ栄えていた頃から、", u"坊ちゃんのお顔は毎日見ておりましたからね。",
        u"考えていることぐらい、すぐにわかりますよ。"),
    Speaks<Cast::kHeadCook>(u"亡くなった旦那様も、", u"姫様のお父上に剣を捧げたお方でした。", u"血は争えませんな。"),
    FigureByCode<Cast::kMichel, 31>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kMichel>(u"でも、僕は父上みたいに強くないよ。", u"剣だって、まだ見習い程度だし……。"),
    Speaks<Cast::kMichel>(u"家にはもう、俸給を払ってもらえるような", u"家柄も財産も残ってない。"),
    Sound(kSnd<"050">),
    Speaks<Cast::kMichel>(u"こんな僕がお仕えしたいなんて言ったら、", u"姫様に笑われちゃうんじゃないかな……。"),
    FigureByCode<Cast::kMichel, 30>(Layer::Figure1), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"笑われたら、そのときはそのときです。", u"言わずに後悔するより、ずっとましでしょう。",
        u"この爺が保証しますよ。"),
    Speaks<Cast::kHeadCook>(u"さあ、胸を張って。", u"腹が減ったら、いつでも厨房へおいでなさい。", u"坊ちゃんの好きな焼き菓子を用意しておきます。"),
    ClearLayer(Layer::Face), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Sound(kSnd<"058">), Wait(10, 30),
    TextWindow(), FigureByCode<Cast::kMichel, 31>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"……よし。明日、姫様にお願いしてみよう。"),
    EndScene()
);

// The hire up to the princess's choice.
constexpr auto kHireOpening = Steps(
    SceneOpeningOnOwnFlag(0, kMus<"06">, kBac<"ha080000">, 20),
    WindowWithFace(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、お目通りを願い出ている若い騎士が", u"控えの間でお待ちでございます。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"亡き騎士の家の子息でございます。", u"家はすでに没落しておりますが、身元は確かかと。"),
    Speaks<Cast::kRegent>(u"ひとまず、話だけでも聞いてやってくださいませ。", u"……入れ。"),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true),
    Sound(kSnd<"012">), FigureByCode<Cast::kMichel, 30>(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10),
    WindowWithFace(), FigureByCode<Cast::kMichel, 31>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"し、失礼いたします！", u"ミシェルと申します！"),
    Speaks<Cast::kMichel>(u"あの、その……ひ、姫様にお願いがあって参りました。"),
    Speaks<Cast::kMichel>(u"僕を、姫様の騎士にしてください！", u"お給金はいりません！　ただお仕えできれば、それで……！"),
    FigureByCode<Cast::kMichel, 30>(Layer::Figure1), FigureByCode<Cast::kRegent, 621>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"俸給なしで仕えたいと申すか。", u"殊勝な心がけではあるが、暮らしはどうする。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ、ずいぶんお若い騎士様ですこと。", u"厨房の料理長が、よく話していた方ですわね。"),
    FigureByCode<Cast::kMichel, 31>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"料理長には、小さい頃からお世話になってて……。", u"暮らしは、なんとかします！"),
    FigureByCode<Cast::kMichel, 30>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、料理長の話では、", u"とても真っ直ぐなお人柄だそうですよ。"),
    FigureByCode<Cast::kRegent, 641>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"腕のほうはまだまだ見習いの域を出ませぬ。", u"お決めになるのは姫様でございます。"),
    FigureByCode<Cast::kMichel, 31>(Layer::Figure1), ClearLayer(Layer::Figure2),
    Speaks<Cast::kMichel>(u"剣はまだ下手ですけど、", u"一生懸命、稽古します。"),
    Speaks<Cast::kMichel>(u"父上が亡くなる前に言ってたんです。", u"王家への恩を忘れるなって。"),
    Speaks<Cast::kMichel>(u"だから、お願いします！", u"僕にも姫様をお守りさせてください！"),
    ChoicePrompt(FigureByCode<Cast::kMichel, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>())
);
// clang-format on

constexpr const char16_t* kWelcome = u"喜んで迎えます";
// Each answer constant is used twice: Choose3 gets it as the button text, and the branch picked by
// that button passes it to Speaks as the princess's spoken line, so the choice and the page show
// the same words.
constexpr const char16_t* kFree = u"お給金がいらないなら";
constexpr const char16_t* kRefuse = u"今は受け入れられません";

// clang-format off
constexpr Step kWelcomeThanks[] = {
    Speaks<Cast::kPrincess>(kWelcome),
    FigureByCode<Cast::kMichel, 121>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"ほ、本当ですか！？", u"ありがとうございます、姫様！　精一杯務めます！"),
};

// Michel's thanks for the second answer; the ring itself is handed over only after the hire,
// through kRingNotice, the event mark and kRingPage, and never in replay.
constexpr Step kFreeThanks[] = {
    Speaks<Cast::kPrincess>(kFree),
    FigureByCode<Cast::kMichel, 21>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"ありがとうございます！　あの、これ……", u"母の形見の指輪なんです。", u"お仕えする印に、受け取ってください。"),
};

// Held apart from kRingPage so the sound plays before TestAndSetEventFired records the ring and
// before the narration page opens.
constexpr Step kRingNotice[] = {
    Sound(kSnd<"068">),
};

// The narration page for the ring, shown with the goods notice face; it is reached only from the
// second answer outside replay.
constexpr Step kRingPage[] = {
    CastFace<Cast::kGoodsNotice, 0, 1>(), TextWindow(),
    Speaks<Cast::kNarration>(u"ミシェルから、古い銀の指輪を受け取った。", u"細工は素朴だが、丁寧に磨かれている。",
        u"装身具として身につけられるようになった。"),
};

// The refusal ends its own scene with EndScene, so Scr7220Hire returns its result directly: no
// hire, no ring and no kHireClosing follow it.
constexpr Step kRefusal[] = {
    Speaks<Cast::kPrincess>(kRefuse),
    FigureByCode<Cast::kMichel, 421>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"そう……ですよね。", u"僕なんかじゃ、まだ早いですよね……。"),
    FigureByCode<Cast::kMichel, 121>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"でも、あきらめません！", u"もっと強くなって、また来ます！"),
    Speaks<Cast::kMichel>(u"お時間をいただいて、", u"ありがとうございました！"),
    EndScene(),
};

// The regent and the maid close the audience after either acceptance, fading through the plain
// backdrop back to the same audience backdrop the opening used.
constexpr Step kHireClosing[] = {
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20, kTrs<"9">),
    Backdrop(kBac<"ha080000">), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"やれやれ、元気だけは人一倍の若者でございますな。", u"せいぜい鍛えてやるといたしましょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ふふ、料理長も喜びますわ。", u"さっそく焼き菓子を届けてあげなくては。", u"騎士様のお部屋もご用意いたしますね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様、では次の政務に移りましょう。"),
    EndScene(),
};
// clang-format on

constexpr int kMichelUnit = 40;
// Event id marked with value 1 by TestAndSetEventFired when Michel hands over the ring.
constexpr int kRingId = 1491;

// Plays the audience, asks the three-way choice and applies it. Each early exit returns 0, the
// refusal returns its own steps' result, and both acceptances fall through to kHireClosing. In
// replay both acceptances stop right after Michel's thanks, so the hire, the stat gain, the ring
// and the closing do not play.
int Scr7220Hire(SceneScript& s)
{
    if (!RunSteps<kHireOpening>(s, u"Scr7220Hire"))
        return 0;
    // Choose3 yields the index of the picked label, 0 to 2 in the order kWelcome, kFree, kRefuse;
    // CanContinue is checked before the index is used.
    const int choice = Choose3(s, kWelcome, kFree, kRefuse);
    if (!CanContinue(s))
        return 0;
    switch (choice)
    {
    case 0:
        if (!RunSteps<kWelcomeThanks>(s, u"Scr7220Hire"))
            return 0;
        // Replay mode is read after the thanks lines, so a replay still shows them but returns
        // before any unit is changed.
        s.ReplayMode() = s.Data->IsFunMode();
        if (s.ReplayMode())
            return 0;
        // Both acceptances hire unit 40; only this first one also adds 500 to stat 1 of that unit.
        HireIntoHomeArea(s, kMichelUnit);
        AddUnitStat(s, kMichelUnit, 1, 500);
        break;
    case 1:
        if (!RunSteps<kFreeThanks>(s, u"Scr7220Hire"))
            return 0;
        s.ReplayMode() = s.Data->IsFunMode();
        if (s.ReplayMode())
            return 0;
        HireIntoHomeArea(s, kMichelUnit);
        s.ReplayMode() = s.Data->IsFunMode();
        if (!s.ReplayMode())
        {
            RunSteps<kRingNotice>(s, u"Scr7220Hire");
            // The ring is recorded between the sound and its page, so the narration appears only
            // after the event mark is set.
            TestAndSetEventFired(s, kRingId, 1);
            if (!RunSteps<kRingPage>(s, u"Scr7220Hire"))
                return 0;
        }
        break;
    case 2:
        return RunSteps<kRefusal>(s, u"Scr7220Hire");
    // An index outside 0 to 2 reports a script error and still plays the closing, with no hire.
    default:
        s.Drama->ReportScriptError(u"scr/7220.txt(395)");
        break;
    }
    // Reached by the two acceptances outside replay and by the error case.
    return RunSteps<kHireClosing>(s, u"Scr7220Hire");
}

// The arrival is a plain step scene; the hire is a function scene tied to its own seen mark.
constexpr SceneDef kScenes[] = {
    Scene<kScr72xxArrival>(u"Scr72xxArrival"),
    SceneFunction(u"Scr7220Hire", &Scr7220Hire, SeenScr7220Hire),
};

} // namespace

// Gives a view of the namespace-scope constexpr table, whose static storage keeps the span valid
// for the whole run.
std::span<const SceneDef> Knight40FrontScenes()
{
    return kScenes;
}

} // namespace GTav
