// Lord 8's endings: the lead-in on the eve of the oath, ending A a year
// after the coronation, ending B under the chancellor's king, and the
// epilogue of lord 8 as the black noble's captive bride.
#include "interfaces/IGTavData.h"
#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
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
constexpr const char16_t* kNarration = CallCast::kNarration;
constexpr const char16_t* kPrincess = CallCast::kPrincess;
constexpr const char16_t* kLord = CallCast::kArnaud;
constexpr const char16_t* kRegent = CallCast::kRegent;
constexpr const char16_t* kRaoul = CallCast::kRaoul;
constexpr const char16_t* kSoldier = Cast::kSoldier.plate;
constexpr const char16_t* kRaoulMaid = Cast::kElise.plate;

constexpr const char16_t* kSilent = kCha<"cb040030">;
constexpr const char16_t* kSpeak = kCha<"cb040031">;
constexpr const char16_t* kVehement = kCha<"cb040231">;
constexpr const char16_t* kLordFace = kCha<"cb040001">;

template <class... Lines> constexpr auto LordSays(Lines... lines)
{
    return Steps(Figure2(kSpeak), Page(kLord, lines...));
}

constexpr auto kLeadInPages = Steps(
    Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha161000">), Figure2(kSilent), Wait(30, 30),
    TextWindow(), Figure2(kSpeak), Face(kPrincessFace),
    LordSays(u"お部屋に招いてくださって、ありがとうございます。"),
    LordSays(u"いよいよ明日は、剣誓の儀ですね。"),
    LordSays(u"僕が姫様を推すかどうかは、言わないでおきます。"),
    LordSays(u"公平でいたいんです。領主として。"),
    LordSays(u"でも……僕は、姫様が王になると信じています。"),
    LordSays(u"姫様なら、きっと良い王になれます。"),
    LordSays(u"もし、そうならなかったとしても。"),
    LordSays(u"そのときは、僕が姫様を守ります。")
);
// clang-format on

int PlayLeadIn(CGTavScr& s)
{
    if (!RunSteps<kLeadInPages>(s, u"Scr24xxEndingLeadIn"))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        if (IGTavData::IArea* area = s.Data->Area(8))
            area->SetFaction(1);
    }
    return EndScene(s);
}

// clang-format off
constexpr auto kEndingAPages = Steps(
    FadeOutScene(),
    Music(0, kMus<"02">),
    ChangeBackdrop(kBac<"ha180000">), Wait(0, 10), TextWindow(), Face(kLordFace),
    Page(kLord, u"……あれから、一年が経った。"),
    ChangeBackdrop(kBac<"ha110000">), Wait(10, 10), Face(kLordFace), TextWindow(),
    Page(kNarration, u"陛下はお忙しく、顔を合わせるのは", u"政務の場だけになった。"),
    Page(kNarration, u"それでも、二人の友情は変わらない。", u"そう信じている。"),
    Music(0, kMus<"06">), FadeOutSceneAlt(),
    Backdrop(kBac<"ia150000">), Transition(30), WaitPage(30),
    TextWindow(),
    Page(kRegent, u"アルノー殿の領地の収穫について、", u"少々気がかりな点がございます。"),
    Face(kPrincessFace), Page(kNarration, u"会議の席で、ふと陛下と目が合った。", u"陛下は、小さく微笑まれた。"),
    ClearLayer(kLayerFace), Page(kRegent, u"反乱や侵攻に備え、蓄えを増やしておくべきかと。"),
    Face(kPrincessFace), Page(kNarration, u"……摂政殿の話が、少しも頭に入ってこない。"),
    Page(kNarration, u"陛下のことしか、考えられない。", u"……これが、恋というものなのだろうか。"),
    EndScene()
);
// clang-format on

int PlayEndingA(CGTavScr& s)
{
    // The coronation's answer is not used; the game going on is asked.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    if (!CanContinue(s))
        return 0;
    return RunSteps<kEndingAPages>(s, u"Scr24xxEndingA");
}

// clang-format off
constexpr Step kStopRevolutionReply[] = {
    Figure2(kSpeak), Page(kLord, u"でも、これしか姫様が幸せに生きる道はないんです。", u"民も、それを望んでいます。"),
};
constexpr SceneDef kStopRevolutionReplyDef = Scene<kStopRevolutionReply>(u"Scr2472StopRevolutionReply");
constexpr Step kRevengeReply[] = {
    Figure2(kSpeak), Page(kLord, u"復讐ではありません。姫様が幸せに生きるためです。", u"民も、それを望んでいます。"),
};
constexpr SceneDef kRevengeReplyDef = Scene<kRevengeReply>(u"Scr2472RevengeReply");

constexpr auto kEndingB = Steps(
    MarkSeen(195), Music(0, kMus<"02">),
    ChangeBackdrop(kBac<"ha180000">), Wait(0, 10), TextWindow(),
    Sound(kSnd<"065">),
    Page(kNarration, u"屋敷の外から、王女を引き渡せと叫ぶ声が響いた。"),
    ChangeBackdrop(kBac<"ha110000">), Wait(0, 10), TextWindow(), Face(kCha<"ce450001">),
    Page(kSoldier, u"新王陛下は、王女を差し出せば", u"閣下の罪は問わぬと仰せです！"),
    Figure2(kSpeak), ClearLayer(kLayerFace),
    Page(kLord, u"王女殿下は、ここにはいらっしゃいません。"),
    Figure2(kVehement), Page(kLord, u"略奪まがいの真似をする乱暴者を、", u"僕は王とは呼びません。"),
    Page(kLord, u"この屋敷は、古い庇護の掟に守られています。", u"お引き取りください。"),
    FadeOutScene(),
    Backdrop(kBac<"ha100000">), Wait(10, 10),
    Face(kPrincessFace), TextWindow(), Figure2(kSpeak),
    LordSays(u"姫様、もう少しの辛抱です。"),
    LordSays(u"すでに、革命の準備が進んでいます。", u"闇の民の多くも、味方についてくれました。"),
    LordSays(u"すべては、正しい血筋に王冠を戻すためです。"),
    Figure2(kSilent),
    Say(nullptr, nullptr), Transition(0),
    Choose(u"scr/2472.txt(123)", u"革命を止めて、血が流れるわ", u"これで宰相に復讐できる"),
    Branch(1, 2), Goto(3),
    Label(1), Page(kPrincess, u"革命を止めて。血が流れるわ。"), Call(kStopRevolutionReplyDef), Check(), Goto(3),
    Label(2), Page(kPrincess, u"これで、宰相に復讐できるのね。"), Call(kRevengeReplyDef), Check(),
    Label(3),
    Figure2(kVehement), Page(kLord, u"すべて、僕に任せてください。", u"姫様は、僕が守ります。"),
    EndScene()
);

constexpr const char16_t* kRaoul0 = kCha<"ca050030">;
constexpr const char16_t* kRaoul1 = kCha<"ca050031">;
constexpr const char16_t* kRaoulMaidFace = kCha<"ce280001">;

constexpr auto kEndingEpilogue = Steps(
    Music(0, kMus<"13">),
    ChangeBackdrop(kPlainBackdrop), Wait(0, 10), TextWindow(),
    Page(kLord, u"……行ってしまうのですか。"),
    Sound(kSnd<"014">), Page(kRaoul, u"夜が来た。別の花嫁が、私を待っている。"),
    Sound(kSnd<"014">), Page(kLord, u"僕も連れていってください！"),
    Page(kRaoul, u"それはできない。"),
    Page(kLord, u"お願いです……ひとりにしないで。"),
    Page(kLord, u"あなたがいないと、僕は……。"),
    Page(kRaoul, u"大人しく待っているがいい。"),
    Sound(kSnd<"013">),
    ChangeBackdrop(kBac<"ha152000">), Figure1(kRaoul1), Wait(0, 10), TextWindow(),
    Figure1(kRaoul0), Face(kRaoulMaidFace), Page(kRaoulMaid, u"……あの方が、お可哀想です。"),
    Figure1(kRaoul1), ClearLayer(kLayerFace), Page(kRaoul, u"会えない時間が、会える喜びを深くする。"),
    Page(kRaoul, u"あれも、いずれわかるであろう。"),
    Page(kRaoul, u"お前は、あれが哀れだと言うのか。"),
    Face(kRaoulMaidFace), Page(kRaoulMaid, u"……わたくしも、同じですから。"),
    ClearLayer(kLayerFace), Page(kRaoul, u"……ふ、そうであったな。"),
    Page(kRaoul, u"あれのことは、お前に任せる。"),
    Figure1(kRaoul0), Face(kRaoulMaidFace), Page(kRaoulMaid, u"……かしこまりました。"),
    ChangeBackdrop(kBac<"ha002000">), Wait(0, 10), TextWindow(),
    Say(kNarration, u"砂の城を　築きましょう"), Wait(10, 20),
    Say(kNarration, u"砂の城を　築きましょう", u"あなたと二人　波の音"), Wait(10, 20),
    Say(kNarration, u"砂の城を　築きましょう", u"あなたと二人　波の音", u"いつか風が　さらうまで"), Wait(10, 30),
    Figure1(kRaoul1),
    Page(kRaoul, u"砂の城は、いつか風にさらわれる。", u"だからこそ、美しいのだ。"),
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

std::span<const SceneDef> Lord8EndingScenes()
{
    return kScenes;
}

} // namespace GTav
