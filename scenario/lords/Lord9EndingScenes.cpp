// Lord 9's ending: the lead-in on the eve of the oath with his question of
// love (and the maid's advice when she says no), ending A with his letter
// and the flower bed, ending B over tea.
#include "cast/Cast.h"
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

// clang-format off
constexpr auto kLeadInYes = Steps(
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"……ああ。"), Speaks<Cast::kRene, 3>(Layer::Figure2, u"その言葉が、ずっと聞きたかった。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"明日、私の票はあなたのものです。"), Speaks<Cast::kRene, 3>(Layer::Figure2, u"いいえ、私のすべてが、あなたのものです。"),
    EndScene()
);
// clang-format on
constexpr SceneDef kLeadInYesDef = Scene<kLeadInYes>(u"Scr2570EndingLeadInYes");

// clang-format off
constexpr auto kLeadInNo = Steps(
    Sound(kSnd<"057">), Speaks<Cast::kRene, 3>(Layer::Figure2, u"……え？"), Speaks<Cast::kRene, 3>(Layer::Figure2, u"今、なんと……？"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"020">), CastFace<Cast::kRene, 50, 1>(),
    Speaks<Cast::kRene>(u"……。"),
    CloseTextWindow(), ClearUpperLayers(), Wait(0, 10), FigureByCode<Cast::kRene, 30>(Layer::Figure2), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"……いや、わかっています。"), Speaks<Cast::kRene, 3>(Layer::Figure2, u"照れていらっしゃるのですね。"),
    Speaks<Cast::kRene, 43>(Layer::Figure2, u"本当は私を愛しているのに、", u"素直になれないだけだ。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"そうに決まっています。"), Speaks<Cast::kRene, 3>(Layer::Figure2, u"ええ、そうですとも。"),
    Speaks<Cast::kRene, 43>(Layer::Figure2, u"……今夜は、これで失礼します。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"明日、またお会いしましょう。"), Speaks<Cast::kRene, 3>(Layer::Figure2, u"おやすみなさい、私の王女。"),
    EndScene(),
    Backdrop(kBac<"ha151000">), FigureByCode<Cast::kRene, 30>(Layer::Figure2), Wait(0, 0), Pause(30),
    TextWindow(), ClearLayer(Layer::Face),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"……はあ。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"ルネ様？　こんなところで何をしていらっしゃるんですか。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"王女殿下に、愛していないと言われました。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"まあ。"), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"それで、落ち込んでいらっしゃるんですね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"落ち込んでなどいません。照れ隠しに決まっていますから。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"……ルネ様。"), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"まずは、お友達から始めてみてはいかがですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"友達……？"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"いきなり鎖でつなぐより、ずっといいと思います。"), SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"お手紙を書いたり、お花を贈ったり。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"……なるほど。友達、ですか。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"はい。姫様も、きっとそのほうがお喜びになります。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"考えてみましょう。"),
    EndScene()
);
// clang-format on
constexpr SceneDef kLeadInNoDef = Scene<kLeadInNo>(u"Scr2570EndingLeadInNo");

// Label ids for the answer to the love question. Branch lists them in the same order as the
// options in Choose, so the first option leads to NoLove, the second to Love and the third to
// Silence.
enum class LeadIn
{
    // The first option plays the princess's refusal and then calls kLeadInNoDef.
    NoLove = 1,
    // Only this answer reaches kLeadInYesDef, the short scene in which Rene pledges his vote.
    Love,
    // Silence is handled like a refusal: the princess speaks an ellipsis and the same kLeadInNoDef
    // is called.
    Silence
};
// clang-format off
constexpr auto kLeadInSteps = Steps(
    Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Backdrop(kBac<"ha281000">), FigureByCode<Cast::kRene, 30>(Layer::Figure2), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"王女殿下。明日は、いよいよ審判の最終日ですね。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"剣誓の儀の日です。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"私は、ずっとあなたを見てきました。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"贈り物を送り、手紙を書き、詩を詠みました。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"あなたの寝室にも、詩を置いてきました。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"地下室にお招きしたこともありましたね。"),
    Speaks<Cast::kRene, 43>(Layer::Figure2, u"あのときは、逃げられてしまいましたが。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"それでも、私の想いは変わりません。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"ですが、ひとつだけ気がかりなことがあります。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"私は、一度もあなたの口から聞いたことがない。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"私を愛している、と。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"王女殿下。教えてください。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"あなたは、私を愛していますか？"),
    FigureByCode<Cast::kRene, 30>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/2570.txt(176)", u"愛していない", u"……愛しているわ", u"……").IntoTrace(CGTavScr::kSceneChoice),
    Branch(LeadIn::NoLove, LeadIn::Love, LeadIn::Silence), Return(),
    Label(LeadIn::NoLove), Speaks<Cast::kPrincess>(u"愛していないわ。"), Call(kLeadInNoDef), Return(),
    Label(LeadIn::Silence), Speaks<Cast::kPrincess>(u"……"), Call(kLeadInNoDef), Return(),
    Label(LeadIn::Love), Speaks<Cast::kPrincess>(u"……愛しているわ"), Call(kLeadInYesDef)
);
// clang-format on

int PlayLeadIn(SceneScript& s)
{
    // The screen clear and the transition with zero and null arguments go straight to the drama
    // object before any step runs. The first steps of kLeadInSteps then clear and redraw again.
    s.Drama->ClearScreen();
    s.Drama->SetTransition(0, nullptr, 0.0f);
    // ReplayMode is refreshed from IsFunMode here. The guard below, and any later scene that only
    // reads ReplayMode, see the current mode.
    s.ReplayMode() = s.Data->IsFunMode();
    // State is written only in normal play. A replay shows the lead-in without touching the area
    // or the variables.
    if (!s.ReplayMode())
    {
        // If Area(9) yields null, only the faction change is skipped; both variables below are
        // still written.
        if (IGTavData::IArea* area = s.Data->Area(9))
            area->SetFaction(1);
        // Clears the forced vote that kDeal in the abduction scenes sets to 1. After this point it
        // reads 0, whichever answer follows, because no lead-in step sets it again.
        WriteVar(s, VarForcedVote9, 0);
        // Written before the steps run, so it is already 1 if the steps stop early.
        WriteVar(s, VarEndingLeadIn9, 1);
    }
    // The result of the step run is returned as the scene's result.
    return RunSteps<kLeadInSteps>(s, u"Scr2570EndingLeadIn");
}

// clang-format off
constexpr auto kEndingAPages = Steps(
    FadeOutScene(), CloseTextWindow(), ClearUpperLayers(), Transition(0), Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(30, 30), WindowWithFace(), Speaks<Cast::kRegent, 2>(Layer::Figure2, u"陛下、ルネ殿から贈り物が届いております。"),
    Speaks<Cast::kRegent>(u"手紙も添えられておりますな。"),
    FadeOutScene(), Backdrop(kBac<"ha102000">), Music(0, kMus<"12">), ClearLayer(Layer::Figure2), Wait(10, 10, kTrs<"6">),
    TextWindow(), FigureByCode<Cast::kRene, 11>(Layer::Figure1), CastFace<Cast::kRenesLetter, 0, 1>(),
    Speaks<Cast::kRenesLetter>(u"女王陛下。ご即位、おめでとうございます。"),
    Speaks<Cast::kRenesLetter>(u"私は今、友としてあなたを見守っています。"),
    Speaks<Cast::kRenesLetter>(u"朝も、昼も、夜も。"),
    Speaks<Cast::kRenesLetter>(u"友情の証に、首飾りをお送りします。"),
    Speaks<Cast::kRenesLetter>(u"いつもあなたのそばにいる友、ルネより。"),
    FadeOutScene(), Backdrop(kBac<"ha080000">), Music(0, kMus<"10">), Wait(10, 10),
    WindowWithFace(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……いつもそばにいる、とは。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, u"なんだか、寒気がします……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"念のため、城の警備を固めさせましょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, u"それがいいと思います。"),
    Sound(kSnd<"026">), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"申し上げます。中庭の花壇に、ルネ殿が潜んでおりました。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……牢に放り込んでおきなさい。"),
    FadeOutScene(), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha090000">), FigureByCode<Cast::kRene, 30>(Layer::Figure2), Wait(30, 30),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"待ってください、私は友として見守っていただけで！"),
    FigureByCode<Cast::kRene, 30>(Layer::Figure2), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"言い訳は牢で聞く。来い！"),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 3>(Layer::Figure2, u"ああ、陛下……！"),
    Speaks<Cast::kRene, 43>(Layer::Figure2, u"でも、牢の窓からなら、", u"陛下のお部屋がよく見えるかもしれない……。"),
    EndScene()
);
// clang-format on

int PlayEndingA(SceneScript& s)
{
    // The seen mark comes first, so it is set even if the epilogue or the pages below stop early.
    MarkSceneSeen(s);
    // The shared coronation epilogue runs first when FindScene finds it. On null it is skipped and
    // the ending pages still play. RunScene's result is not checked.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    // Only the result of this ending's own pages is returned.
    return RunSteps<kEndingAPages>(s, u"Scr2570EndingA");
}

// clang-format off
constexpr auto kMoreTea = Steps(
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"さあ、お茶のおかわりをどうぞ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"……いただきます。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"結婚のお話は、また今度にいたしましょうね。"),
    EndScene()
);
// clang-format on
constexpr SceneDef kMoreTeaDef = Scene<kMoreTea>(u"Scr2570EndingBMoreTea");
// clang-format off
constexpr auto kTamed = Steps(
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"まあ、ルネ様が素直に……。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"陛下のお言葉ですから。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"この調子なら、案外うまくいくかもしれませんね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"……お茶、おいしいです。"),
    EndScene()
);
// clang-format on
constexpr SceneDef kTamedDef = Scene<kTamed>(u"Scr2570EndingBTamed");

// Label ids for the tea-table answer, listed in Branch in the same order as the options in Choose.
enum class EndingB
{
    // After Rene's eager reply, this answer leads to kMoreTeaDef, the same as WhatIsLove.
    ThinkAboutIt = 1,
    // Rene's reply is played, and then the same kMoreTeaDef follows as for ThinkAboutIt.
    WhatIsLove,
    // The only answer that leads to kTamedDef.
    DrinkTea
};
// clang-format off
constexpr auto kEndingBPages = Steps(
    FadeOutScene(),
    Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(),
    Backdrop(kBac<"ha250000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kRene, 30>(Layer::Figure2), Wait(10, 10), WindowWithFace(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"陛下。いつ、私と結婚してくださるのですか？"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"ルネ様、気が早すぎます。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kRene, 30>(Layer::Figure2), u"新しい政が落ち着くまで、お待ちください。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"もう、十分に待ちました。"),
    FigureByCode<Cast::kRene, 30>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/2570.txt(780)", u"そうね、考えておくわ", u"愛って何かしら", u"黙ってお茶を飲んで"),
    FigureByCode<Cast::kRene, 30>(Layer::Figure2),
    Branch(EndingB::ThinkAboutIt, EndingB::WhatIsLove, EndingB::DrinkTea), Return(),
    Label(EndingB::ThinkAboutIt), Speaks<Cast::kPrincess>(u"そうね、考えておくわ"), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"本当ですか！？"), Call(kMoreTeaDef), Return(),
    Label(EndingB::WhatIsLove), Speaks<Cast::kPrincess>(u"愛って何かしら"), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"それは……あなたを閉じ込めたいと思う気持ちです。"), Call(kMoreTeaDef), Return(),
    Label(EndingB::DrinkTea), Speaks<Cast::kPrincess>(u"いいから、黙ってお茶を飲んで。"), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kRene, 3>(Layer::Figure2, u"……はい。"), Call(kTamedDef)
);
// clang-format on

int PlayEndingB(SceneScript& s)
{
    // Same order as ending A: seen mark, then the optional shared epilogue with its result
    // unchecked, then this ending's pages, whose result is returned.
    MarkSceneSeen(s);
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    return RunSteps<kEndingBPages>(s, u"Scr2570EndingB");
}

// Function entries run their code and then their steps; plain SceneDefs are steps only. The
// sub-scenes reached through Call are listed alongside the entry scenes. Only the two endings
// carry seen flags.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr2570EndingLeadIn", &PlayLeadIn),
    kLeadInYesDef,
    kLeadInNoDef,
    SceneFunction(u"Scr2570EndingA", &PlayEndingA, SeenScr2570EndingA),
    SceneFunction(u"Scr2570EndingB", &PlayEndingB, SeenScr2570EndingB),
    kMoreTeaDef,
    kTamedDef,
};

} // namespace

// Returns a view over the file-local constexpr array. The array has static storage, so the span
// stays valid for the whole program.
std::span<const SceneDef> Lord9EndingScenes()
{
    return kScenes;
}

} // namespace GTav
