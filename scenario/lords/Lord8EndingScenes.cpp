// Lord 8's endings: the lead-in on the eve of the oath, ending A a year
// after the coronation, ending B under the chancellor's king, and the
// epilogue of lord 8 as the black noble's captive bride.
#include "cast/Cast.h"
#include "interfaces/IGTavData.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr auto kLeadInPages = Steps(
    Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha161000">), FigureByCode<Cast::kArnaud, 30>(Layer::Figure2), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kArnaud, 31>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"お部屋に招いてくださって、ありがとうございます。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"いよいよ明日は、剣誓の儀ですね。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"僕が姫様を推すかどうかは、言わないでおきます。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"公平でいたいんです。領主として。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"でも……僕は、姫様が王になると信じています。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"姫様なら、きっと良い王になれます。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"もし、そうならなかったとしても。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"そのときは、僕が姫様を守ります。")
);
// clang-format on

int PlayLeadIn(SceneScript& s)
{
    // When RunSteps reports failure, the function returns 0 at once, so replay mode, area 8 and
    // EndScene are left untouched; only a completed lead-in reaches the lines below.
    if (!RunSteps<kLeadInPages>(s, u"Scr24xxEndingLeadIn"))
        return 0;
    // ReplayMode() is written through, so its flag is reset from IsFunMode() on every play of the
    // lead-in, and the test just below reads the value stored here.
    s.ReplayMode() = s.Data->IsFunMode();
    // Only outside replay mode does the lead-in change game data; in replay mode it ends without
    // touching area 8.
    if (!s.ReplayMode())
    {
        // Area(8) may yield null, and then the faction is left unchanged; otherwise area 8 is
        // given faction 1 before the scene ends.
        if (IGTavData::IArea* area = s.Data->Area(8))
            area->SetFaction(1);
    }
    // The scene's result comes from EndScene, which is called only after any data change above, so
    // that change is already made when the scene closes.
    return EndScene(s);
}

// clang-format off
constexpr auto kEndingAPages = Steps(
    FadeOutScene(),
    Music(0, kMus<"02">),
    ChangeBackdrop(kBac<"ha180000">), Wait(0, 10), TextWindow(), CastFace<Cast::kArnaud, 0, 1>(),
    Speaks<Cast::kArnaud>(u"……あれから、一年が経った。"),
    ChangeBackdrop(kBac<"ha110000">), Wait(10, 10), CastFace<Cast::kArnaud, 0, 1>(), TextWindow(),
    Speaks<Cast::kNarration>(u"陛下はお忙しく、顔を合わせるのは", u"政務の場だけになった。"),
    Speaks<Cast::kNarration>(u"それでも、二人の友情は変わらない。", u"そう信じている。"),
    Music(0, kMus<"06">), FadeOutSceneAlt(),
    Backdrop(kBac<"ia150000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kRegent>(u"アルノー殿の領地の収穫について、", u"少々気がかりな点がございます。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kNarration>(u"会議の席で、ふと陛下と目が合った。", u"陛下は、小さく微笑まれた。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent>(u"反乱や侵攻に備え、蓄えを増やしておくべきかと。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kNarration>(u"……摂政殿の話が、少しも頭に入ってこない。"),
    Speaks<Cast::kNarration>(u"陛下のことしか、考えられない。", u"……これが、恋というものなのだろうか。"),
    EndScene()
);
// clang-format on

int PlayEndingA(SceneScript& s)
{
    // The coronation's answer is not used; the game going on is asked.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    // CanContinue is asked whether or not the coronation epilogue was found and run; a false
    // answer returns 0, so none of ending A's pages play.
    if (!CanContinue(s))
        return 0;
    // This line is reached only when the game can go on; whatever RunSteps returns for ending A's
    // pages becomes this scene's result.
    return RunSteps<kEndingAPages>(s, u"Scr24xxEndingA");
}

// clang-format off
constexpr Step kStopRevolutionReply[] = {
    FigureByCode<Cast::kArnaud, 31>(Layer::Figure2), Speaks<Cast::kArnaud>(u"でも、これしか姫様が幸せに生きる道はないんです。", u"民も、それを望んでいます。"),
};
// clang-format on
constexpr SceneDef kStopRevolutionReplyDef = Scene<kStopRevolutionReply>(u"Scr2472StopRevolutionReply");
// clang-format off
constexpr Step kRevengeReply[] = {
    FigureByCode<Cast::kArnaud, 31>(Layer::Figure2), Speaks<Cast::kArnaud>(u"復讐ではありません。姫様が幸せに生きるためです。", u"民も、それを望んでいます。"),
};
// clang-format on
constexpr SceneDef kRevengeReplyDef = Scene<kRevengeReply>(u"Scr2472RevengeReply");

// These are jump targets for kEndingB's Branch, Goto and Label steps. Values start at 1 and count
// up, so StopRevolution is 1, Revenge 2 and Answered 3; Branch names StopRevolution then Revenge,
// the same order as the two options passed to Choose.
enum class EndingB
{
    StopRevolution = 1,
    Revenge,
    // Answered is the join point: it is reached by the Goto that follows Branch, by the Goto
    // ending the StopRevolution arm, and by falling through from the Revenge arm, so every path
    // ends on the same closing line.
    Answered
};
// clang-format off
constexpr auto kEndingB = Steps(
    SceneOpening(SeenMark::First, SeenScr2472EndingB, Music(0, kMus<"02">),
        ChangeBackdrop(kBac<"ha180000">), Wait(0, 10)), TextWindow(),
    Sound(kSnd<"065">),
    Speaks<Cast::kNarration>(u"屋敷の外から、王女を引き渡せと叫ぶ声が響いた。"),
    ChangeBackdrop(kBac<"ha110000">), Wait(0, 10), TextWindow(), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kSoldier>(u"新王陛下は、王女を差し出せば", u"閣下の罪は問わぬと仰せです！"),
    FigureByCode<Cast::kArnaud, 31>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kArnaud>(u"王女殿下は、ここにはいらっしゃいません。"),
    Speaks<Cast::kArnaud, 23>(Layer::Figure2, u"略奪まがいの真似をする乱暴者を、", u"僕は王とは呼びません。"),
    Speaks<Cast::kArnaud>(u"この屋敷は、古い庇護の掟に守られています。", u"お引き取りください。"),
    FadeOutScene(),
    Backdrop(kBac<"ha100000">), Wait(10, 10),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(), FigureByCode<Cast::kArnaud, 31>(Layer::Figure2),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"姫様、もう少しの辛抱です。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"すでに、革命の準備が進んでいます。", u"闇の民の多くも、味方についてくれました。"),
    Speaks<Cast::kArnaud, 3>(Layer::Figure2, u"すべては、正しい血筋に王冠を戻すためです。"),
    FigureByCode<Cast::kArnaud, 30>(Layer::Figure2),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2472.txt(123)", u"革命を止めて、血が流れるわ", u"これで宰相に復讐できる"),
    Branch(EndingB::StopRevolution, EndingB::Revenge), Goto(EndingB::Answered),
    Label(EndingB::StopRevolution), Speaks<Cast::kPrincess>(u"革命を止めて、血が流れるわ"), Call(kStopRevolutionReplyDef), Check(), Goto(EndingB::Answered),
    Label(EndingB::Revenge), Speaks<Cast::kPrincess>(u"これで宰相に復讐できるのね。"), Call(kRevengeReplyDef), Check(),
    Label(EndingB::Answered),
    Speaks<Cast::kArnaud, 23>(Layer::Figure2, u"すべて、僕に任せてください。", u"姫様は、僕が守ります。"),
    EndScene()
);

// Unlike kEndingB, this list has no SceneOpening seen mark and finishes with FadeOutScene instead
// of EndScene. The song is shown cumulatively: each Line repeats the earlier verses and adds one,
// so the window grows from one to three lines, with a Wait between each.
constexpr auto kEndingEpilogue = Steps(
    Music(0, kMus<"13">),
    ChangeBackdrop(kPlainBackdrop), Wait(0, 10), TextWindow(),
    Speaks<Cast::kArnaud>(u"……行ってしまうのですか。"),
    Sound(kSnd<"014">), Speaks<Cast::kRaoul>(u"夜が来た。別の花嫁が、私を待っている。"),
    Sound(kSnd<"014">), Speaks<Cast::kArnaud>(u"僕も連れていってください！"),
    Speaks<Cast::kRaoul>(u"それはできない。"),
    Speaks<Cast::kArnaud>(u"お願いです……ひとりにしないで。"),
    Speaks<Cast::kArnaud>(u"あなたがいないと、僕は……。"),
    Speaks<Cast::kRaoul>(u"大人しく待っているがいい。"),
    Sound(kSnd<"013">),
    ChangeBackdrop(kBac<"ha152000">), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), Wait(0, 10), TextWindow(),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kElise, 0, 1>(), Speaks<Cast::kElise>(u"……あの方が、お可哀想です。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"会えない時間が、会える喜びを深くする。"),
    Speaks<Cast::kRaoul>(u"あれも、いずれわかるであろう。"),
    Speaks<Cast::kRaoul>(u"お前は、あれが哀れだと言うのか。"),
    CastFace<Cast::kElise, 0, 1>(), Speaks<Cast::kElise>(u"……わたくしも、同じですから。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"……ふ、そうであったな。"),
    Speaks<Cast::kRaoul>(u"あれのことは、お前に任せる。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kElise, 0, 1>(), Speaks<Cast::kElise>(u"……かしこまりました。"),
    ChangeBackdrop(kBac<"ha002000">), Wait(0, 10), TextWindow(),
    Line<Cast::kNarration>(u"砂の城を　築きましょう"), Wait(10, 20),
    Line<Cast::kNarration>(u"砂の城を　築きましょう", u"あなたと二人　波の音"), Wait(10, 20),
    Line<Cast::kNarration>(u"砂の城を　築きましょう", u"あなたと二人　波の音", u"いつか風が　さらうまで"), Wait(10, 30),
    Speaks<Cast::kRaoul, 3>(Layer::Figure1, u"砂の城は、いつか風にさらわれる。", u"だからこそ、美しいのだ。"),
    FadeOutScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr24xxEndingLeadIn", &PlayLeadIn),
    SceneFunction(u"Scr24xxEndingA", &PlayEndingA),
    Scene<kEndingB>(u"Scr2472EndingB"),
    kStopRevolutionReplyDef,
    kRevengeReplyDef,
    Scene<kEndingEpilogue>(u"Scr24xxEndingEpilogue"),
};

} // namespace

// Exposes this file's six scene definitions, the two reply scenes included, as a span over
// kScenes; the array is a namespace-scope constant with static storage, so the span stays valid
// for as long as the program runs.
std::span<const SceneDef> Lord8EndingScenes()
{
    // The array converts to a span whose size, six, is taken from the array itself, so adding a
    // scene to kScenes needs no change here.
    return kScenes;
}

} // namespace GTav
