// Lord 9's ending: the lead-in on the eve of the oath with his question of
// love (and the maid's advice when she says no), ending A with his letter
// and the flower bed, ending B over tea.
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
constexpr const char16_t* kPrincess = CallCast::kPrincess;
constexpr const char16_t* kLord = CallCast::kRene;
constexpr const char16_t* kRegent = CallCast::kRegent;
constexpr const char16_t* kMaid = CallCast::kMaid;
constexpr const char16_t* kSpy = Cast::kSpy.plate;
constexpr const char16_t* kSoldier = Cast::kSoldier.plate;
constexpr const char16_t* kLetter = Cast::kRenesLetter.plate;

constexpr const char16_t* kL0 = kCha<"cb050030">;
constexpr const char16_t* kL1 = kCha<"cb050031">;
constexpr const char16_t* kL4 = kCha<"cb050431">;
constexpr const char16_t* kM0 = kCha<"ca010030">;
constexpr const char16_t* kM1 = kCha<"ca010031">;

constexpr auto CloseText()
{
    return Steps(CloseTextWindow(), ClearUpperLayers());
}
constexpr auto BlackStage(int n)
{
    return Steps(ClearScreen(), CloseText(), Backdrop(kPlainBackdrop), Wait(n, n));
}
template <class... Lines> constexpr auto LordSays(Lines... lines)
{
    return Steps(Figure2(kL1), Page(kLord, lines...));
}
template <class... Lines> constexpr auto LordSaysToMaid(Lines... lines)
{
    return Steps(Figure1(kM0), Figure2(kL1), Page(kLord, lines...));
}
template <class... Lines> constexpr auto MaidSaysToLord(Lines... lines)
{
    return Steps(Figure1(kM1), Figure2(kL0), Page(kMaid, lines...));
}

constexpr auto kLeadInYes = Steps(
    LordSays(u"……ああ。"), LordSays(u"その言葉が、ずっと聞きたかった。"),
    LordSays(u"明日、私の票はあなたのものです。"), LordSays(u"いいえ、私のすべてが、あなたのものです。"),
    EndScene()
);
constexpr SceneDef kLeadInYesDef = Scene<kLeadInYes>(u"Scr2570EndingLeadInYes");

constexpr auto kLeadInNo = Steps(
    Sound(kSnd<"057">), LordSays(u"……え？"), LordSays(u"今、なんと……？"),
    ClearLayer(kLayerFigure2), Sound(kSnd<"020">), Face(kCha<"cb050501">),
    Page(kLord, u"……。"),
    CloseText(), Wait(0, 10), Figure2(kL0), Wait(10, 10), WindowWithFace(),
    LordSays(u"……いや、わかっています。"), LordSays(u"照れていらっしゃるのですね。"),
    Figure2(kL4), Page(kLord, u"本当は私を愛しているのに、", u"素直になれないだけだ。"),
    LordSays(u"そうに決まっています。"), LordSays(u"ええ、そうですとも。"),
    Figure2(kL4), Page(kLord, u"……今夜は、これで失礼します。"),
    LordSays(u"明日、またお会いしましょう。"), LordSays(u"おやすみなさい、私の王女。"),
    EndScene(),
    Backdrop(kBac<"ha151000">), Figure2(kL0), Wait(0, 0), Pause(30),
    TextWindow(), ClearLayer(kLayerFace),
    LordSaysToMaid(u"……はあ。"),
    MaidSaysToLord(u"ルネ様？　こんなところで何をしていらっしゃるんですか。"),
    LordSaysToMaid(u"王女殿下に、愛していないと言われました。"),
    MaidSaysToLord(u"まあ。"), MaidSaysToLord(u"それで、落ち込んでいらっしゃるんですね。"),
    LordSaysToMaid(u"落ち込んでなどいません。照れ隠しに決まっていますから。"),
    MaidSaysToLord(u"……ルネ様。"), MaidSaysToLord(u"まずは、お友達から始めてみてはいかがですか？"),
    LordSaysToMaid(u"友達……？"),
    MaidSaysToLord(u"いきなり鎖でつなぐより、ずっといいと思います。"), MaidSaysToLord(u"お手紙を書いたり、お花を贈ったり。"),
    LordSaysToMaid(u"……なるほど。友達、ですか。"),
    MaidSaysToLord(u"はい。姫様も、きっとそのほうがお喜びになります。"),
    LordSaysToMaid(u"考えてみましょう。"),
    EndScene()
);
constexpr SceneDef kLeadInNoDef = Scene<kLeadInNo>(u"Scr2570EndingLeadInNo");

constexpr auto kLeadInSteps = Steps(
    Music(0, kMus<"08">), BlackStage(0),
    Backdrop(kBac<"ha281000">), Figure2(kL0), Wait(30, 30), WindowWithFace(),
    LordSays(u"王女殿下。明日は、いよいよ審判の最終日ですね。"),
    LordSays(u"誓約の日です。"),
    LordSays(u"私は、ずっとあなたを見てきました。"),
    LordSays(u"贈り物を送り、手紙を書き、詩を詠みました。"),
    LordSays(u"あなたの寝室にも、詩を置いてきました。"),
    LordSays(u"地下室にお招きしたこともありましたね。"),
    Figure2(kL4), Page(kLord, u"あのときは、逃げられてしまいましたが。"),
    LordSays(u"それでも、私の想いは変わりません。"),
    LordSays(u"ですが、ひとつだけ気がかりなことがあります。"),
    LordSays(u"私は、一度もあなたの口から聞いたことがない。"),
    LordSays(u"私を愛している、と。"),
    LordSays(u"王女殿下。教えてください。"),
    LordSays(u"あなたは、私を愛していますか？"),
    Figure2(kL0), Say(nullptr, nullptr), Transition(0),
    Choose(u"scr/2570.txt(176)", u"愛していない", u"愛しているわ", u"……").IntoTrace(CGTavScr::kSceneChoice),
    Branch(1, 2, 3), Return(),
    Label(1), Page(kPrincess, u"愛していないわ。"), Call(kLeadInNoDef), Return(),
    Label(3), Page(kPrincess, u"……"), Call(kLeadInNoDef), Return(),
    Label(2), Page(kPrincess, u"……愛しているわ。"), Call(kLeadInYesDef)
);
// clang-format on

int PlayLeadIn(CGTavScr& s)
{
    s.Drama->ClearScreen();
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        if (IGTavData::IArea* area = s.Data->Area(9))
            area->SetFaction(1);
        s.Drama->SetVariable(743, 0);
        s.Drama->SetVariable(782, 1);
    }
    return RunSteps<kLeadInSteps>(s, u"Scr2570EndingLeadIn");
}

// clang-format off
constexpr auto kEndingAPages = Steps(
    FadeOutScene(), CloseText(), Transition(0), Music(0, kMus<"08">), BlackStage(0),
    Backdrop(kBac<"ha080000">), Figure2(kCha<"ca020020">), Wait(30, 30), WindowWithFace(), Figure2(kCha<"ca020021">),
    Page(kRegent, u"陛下、ルネ殿から贈り物が届いております。"),
    Page(kRegent, u"手紙も添えられておりますな。"),
    FadeOutScene(), Backdrop(kBac<"ha102000">), Music(0, kMus<"12">), ClearLayer(kLayerFigure2), Wait(10, 10, kTrs<"6">),
    TextWindow(), Figure1(kCha<"cb050011">), Face(kCha<"ce010001">),
    Page(kLetter, u"女王陛下。ご即位、おめでとうございます。"),
    Page(kLetter, u"私は今、友としてあなたを見守っています。"),
    Page(kLetter, u"朝も、昼も、夜も。"),
    Page(kLetter, u"友情の証に、首飾りをお送りします。"),
    Page(kLetter, u"いつもあなたのそばにいる友、ルネより。"),
    FadeOutScene(), Backdrop(kBac<"ha080000">), Music(0, kMus<"10">), Wait(10, 10),
    WindowWithFace(), Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"……いつもそばにいる、とは。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010041">), Page(kMaid, u"なんだか、寒気がします……。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">), Page(kRegent, u"念のため、城の警備を固めさせましょう。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010041">), Page(kMaid, u"それがいいと思います。"),
    Sound(kSnd<"026">), Face(kCha<"ce020001">),
    Page(kSpy, u"申し上げます。中庭の花壇に、ルネ殿が潜んでおりました。"),
    Face(kPrincessFace), Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"……牢に放り込んでおきなさい。"),
    FadeOutScene(), BlackStage(10),
    Backdrop(kBac<"ha090000">), Figure2(kL0), Wait(30, 30),
    TextWindow(), ClearLayer(kLayerFace),
    LordSays(u"待ってください、私は友として見守っていただけで！"),
    Figure2(kL0), Face(kCha<"ce450001">), Page(kSoldier, u"言い訳は牢で聞く。来い！"),
    ClearLayer(kLayerFace), LordSays(u"ああ、陛下……！"),
    Figure2(kL4), Page(kLord, u"でも、牢の窓からなら、", u"陛下のお部屋がよく見えるかもしれない……。"),
    EndScene()
);
// clang-format on

int PlayEndingA(CGTavScr& s)
{
    s.Drama->MarkSeen(126);
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    return RunSteps<kEndingAPages>(s, u"Scr2570EndingA");
}

// clang-format off
constexpr auto kMoreTea = Steps(
    MaidSaysToLord(u"さあ、お茶のおかわりをどうぞ。"),
    LordSaysToMaid(u"……いただきます。"),
    MaidSaysToLord(u"結婚のお話は、また今度にいたしましょうね。"),
    EndScene()
);
constexpr SceneDef kMoreTeaDef = Scene<kMoreTea>(u"Scr2570EndingBMoreTea");
constexpr auto kTamed = Steps(
    MaidSaysToLord(u"まあ、ルネ様が素直に……。"),
    LordSaysToMaid(u"陛下のお言葉ですから。"),
    MaidSaysToLord(u"この調子なら、案外うまくいくかもしれませんね。"),
    LordSaysToMaid(u"……お茶、おいしいです。"),
    EndScene()
);
constexpr SceneDef kTamedDef = Scene<kTamed>(u"Scr2570EndingBTamed");

constexpr auto kEndingBPages = Steps(
    FadeOutScene(),
    Music(0, kMus<"08">), ClearScreen(), CloseText(),
    Backdrop(kBac<"ha250000">), Figure1(kM0), Figure2(kL0), Wait(10, 10), WindowWithFace(),
    LordSaysToMaid(u"陛下。いつ、私と結婚してくださるのですか？"),
    MaidSaysToLord(u"ルネ様、気が早すぎます。"),
    MaidSaysToLord(u"新しい政が落ち着くまで、お待ちください。"),
    LordSaysToMaid(u"もう、十分に待ちました。"),
    Figure2(kL0), Say(nullptr, nullptr), Transition(0),
    Choose(u"scr/2570.txt(780)", u"そうね、考えておくわ", u"愛って何かしら", u"黙ってお茶を飲んで"),
    Figure2(kL0),
    Branch(1, 2, 3), Return(),
    Label(1), Page(kPrincess, u"そうね、考えておくわ"), LordSaysToMaid(u"本当ですか！？"), Call(kMoreTeaDef), Return(),
    Label(2), Page(kPrincess, u"愛って、何かしら。"), LordSaysToMaid(u"それは……あなたを閉じ込めたいと思う気持ちです。"), Call(kMoreTeaDef), Return(),
    Label(3), Page(kPrincess, u"黙って、お茶を飲みなさい。"), LordSaysToMaid(u"……はい。"), Call(kTamedDef)
);
// clang-format on

int PlayEndingB(CGTavScr& s)
{
    s.Drama->MarkSeen(127);
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    return RunSteps<kEndingBPages>(s, u"Scr2570EndingB");
}

constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr2570EndingLeadIn", &PlayLeadIn),
    kLeadInYesDef,
    kLeadInNoDef,
    SceneFunction(u"Scr2570EndingA", &PlayEndingA),
    SceneFunction(u"Scr2570EndingB", &PlayEndingB),
    kMoreTeaDef,
    kTamedDef,
};

} // namespace

std::span<const SceneDef> Lord9EndingScenes()
{
    return kScenes;
}

} // namespace GTav
