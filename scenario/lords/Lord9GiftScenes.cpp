// Lord 9's gifts and the abduction: three letters with gifts that the
// princess accepts or returns, and the invitation to his land that ends in
// his cellar, with the maid's rescue, the verdicts and the captive ending.
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavFun.h"
#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr const char16_t* kNarration = CallCast::kNarration;
constexpr const char16_t* kPrincess = CallCast::kPrincess;
constexpr const char16_t* kLord = CallCast::kRene;
constexpr const char16_t* kRegent = CallCast::kRegent;
constexpr const char16_t* kMaid = CallCast::kMaid;
constexpr const char16_t* kBishop = CallCast::kCelestin;
constexpr const char16_t* kCrowd = Cast::kSubjects.plate;
constexpr const char16_t* kSoldier = Cast::kSoldier.plate;

constexpr int kBand = CGTavScr::kBand;

constexpr const char16_t* kOffice = kBac<"ha080000">;
constexpr const char16_t* kCellar = kBac<"ha190000">;
constexpr const char16_t* kHall = kBac<"ha070000">;
constexpr const char16_t* kLetterFace = kCha<"ce010001">;
constexpr const char16_t* kGoodsFace = kCha<"ce710001">;

constexpr const char16_t* kL0 = kCha<"cb050030">;
constexpr const char16_t* kL1 = kCha<"cb050031">;
constexpr const char16_t* kL40 = kCha<"cb050040">;
constexpr const char16_t* kL41 = kCha<"cb050041">;
constexpr const char16_t* kR0 = kCha<"ca020020">;
constexpr const char16_t* kR1 = kCha<"ca020021">;
constexpr const char16_t* kM0 = kCha<"ca010020">;
constexpr const char16_t* kM1 = kCha<"ca010021">;

constexpr auto CloseText()
{
    return Steps(CloseTextWindow(), ClearUpperLayers());
}
constexpr auto BlackStage(int n)
{
    return Steps(ClearScreen(), CloseText(), Backdrop(kPlainBackdrop), Wait(n, n));
}

// The gifts: the regent, the letter, the question. The choice's index is
// kept in Band; the scene's code does the rest.
constexpr auto GiftOpening(int flag)
{
    return Steps(
        ClearScreen(), Transition(0), MarkSeen(flag), Music(0, kMus<"08">), BlackStage(0), Backdrop(kOffice),
        Figure2(kR0), Wait(30, 30), WindowWithFace(), Figure2(kR1), Page(kRegent, u"姫様、ルネ殿から贈り物が届いております。"),
        Page(kRegent, u"手紙も添えられておりますので、読み上げましょう。"), CloseText(), ClearScreen(), Transition(0), Music(0, kMus<"12">),
        Backdrop(kBac<"ha102000">), ClearLayer(kLayerFigure2), Figure1(kCha<"cb050011">), Wait(10, 10, kTrs<"6">),
        TextWindow(), Face(kLetterFace));
}

constexpr auto kGift1Opening = Steps(
    GiftOpening(396),
    Face(kLetterFace), Page(kLord, u"親愛なる王女殿下。"),
    Face(kLetterFace), Page(kLord, u"あなたのことを思うと、夜も眠れません。"),
    Face(kLetterFace), Page(kLord, u"国を背負うあなたの細い肩が、", u"私には心配でならないのです。"),
    Face(kLetterFace), Page(kLord, u"せめてもの支えにと、", u"ささやかな品をお送りいたします。"),
    Face(kLetterFace), Page(kLord, u"どうか、お受け取りください。"),
    Face(kLetterFace), Page(kLord, u"あなたの忠実なしもべ、ルネより。"),
    ClearScreen(), Transition(0), Backdrop(kOffice), Figure2(kR0), Wait(10, 10, kTrs<"6">),
    WindowWithFace(), Figure2(kR1),
    Page(kRegent, u"……さて、贈り物ですが。"),
    Page(kRegent, u"金貨です。それも、山のように。"),
    Page(kRegent, u"いかがなさいます？　お受け取りになりますか。"),
    Figure2(kR0), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(181)", u"受け取る", u"送り返す").IntoWork(kBand)
);
constexpr auto kGift2Opening = Steps(
    GiftOpening(397),
    Face(kLetterFace), Page(kLord, u"愛しい王女殿下。"),
    Face(kLetterFace), Page(kLord, u"先日の贈り物は、お気に召しましたか。"),
    Face(kLetterFace), Page(kLord, u"今日は、あなたに似合うドレスを仕立てさせました。"),
    Face(kLetterFace), Page(kLord, u"寸法は、ちゃんと存じております。", u"ご心配なく。"),
    Face(kLetterFace), Page(kLord, u"これを着たあなたを思い浮かべるだけで、", u"胸が高鳴ります。"),
    Face(kLetterFace), Page(kLord, u"いつもあなたを見守る、ルネより。"),
    ClearScreen(), Transition(0), Backdrop(kOffice), Figure2(kR0), Wait(10, 10, kTrs<"6">),
    WindowWithFace(), Figure2(kR1),
    Page(kRegent, u"……寸法をご存じ、とは。いかがなさいます？"),
    Figure2(kR0), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(365)", u"受け取る", u"送り返す").IntoWork(kBand)
);
constexpr auto kGift3Opening = Steps(
    GiftOpening(398),
    Face(kLetterFace), Page(kLord, u"私の王女殿下。"),
    Face(kLetterFace), Page(kLord, u"今日は、レースの手袋をお送りします。"),
    Face(kLetterFace), Page(kLord, u"あなたの白い手を、誰にも触れさせたくないのです。"),
    Face(kLetterFace), Page(kLord, u"私以外の、誰にも。"),
    Face(kLetterFace), Page(kLord, u"永遠にあなたのものである、ルネより。"),
    ClearScreen(), Transition(0), Backdrop(kOffice), Figure2(kR0), Wait(10, 10, kTrs<"6">),
    WindowWithFace(), Figure2(kR1),
    Page(kRegent, u"……少々、気味が悪くなってまいりましたな。いかがなさいます？"),
    Figure2(kR0), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(531)", u"受け取る", u"送り返す").IntoWork(kBand)
);

constexpr Step kGiftAccepted[] = { Page(kPrincess, u"ありがたく受け取るわ。") };
constexpr Step kGiftReturned[] = { Page(kPrincess, u"送り返して。") };
constexpr Step kGiftAcknowledged[] = { Figure2(kR1), Page(kRegent, u"かしこまりました。そのように。") };
constexpr Step kGift1Reward[] = {
    Sound(kSnd<"068">), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Face(kGoodsFace),
    Page(kNarration, u"ルネから金貨を受け取った。", u"お小遣いが５００増えた！"),
};
constexpr Step kGift2Reward[] = {
    Sound(kSnd<"068">), GiveItem(1426), Face(kGoodsFace), GoodsPage(1426),
};
constexpr Step kGift3Reward[] = {
    Sound(kSnd<"068">), GiveItem(1483), Face(kGoodsFace), GoodsPage(1483),
};
// clang-format on

int PlayGift(CGTavScr& s, std::span<const Step> opening, std::span<const Step> reward, int gift, const char16_t* name)
{
    if (!RunSteps(s, opening, name))
        return 0;
    int index = s.Band();
    if (gift != 3)
        s.SceneChoice() = index;
    if (index == 0)
    {
        AddUnitStat(s, 9, 1, 300);
        if (!RunSteps<kGiftAccepted>(s, name))
            return 0;
    }
    else if (index == 1)
    {
        AddUnitStat(s, 9, 1, -300);
        if (!RunSteps<kGiftReturned>(s, name))
            return 0;
    }
    if (!RunSteps<kGiftAcknowledged>(s, name))
        return 0;
    if (index == 0)
    {
        s.ReplayMode() = s.Data->IsFunMode();
        if (!s.ReplayMode())
        {
            if (gift == 1)
                s.Fun->SetMoney(s.Fun->GetMoney() + 500);
            if (!RunSteps(s, reward, name))
                return 0;
        }
    }
    return EndScene(s);
}

int PlayGift1(CGTavScr& s)
{
    return PlayGift(s, kGift1Opening, kGift1Reward, 1, u"Scr2553GiftFromTheSpiral1");
}
int PlayGift2(CGTavScr& s)
{
    return PlayGift(s, kGift2Opening, kGift2Reward, 2, u"Scr2553GiftFromTheSpiral2");
}
int PlayGift3(CGTavScr& s)
{
    return PlayGift(s, kGift3Opening, kGift3Reward, 3, u"Scr2553GiftFromTheSpiral3");
}

// clang-format off
constexpr Step kExileVerdict[] = {
    Figure1(kR1), Page(kRegent, u"ルネ殿。あなたの領地と財産は、すべて没収いたします。"),
    Page(kRegent, u"ただちに、この国を去っていただきたい。"),
    Page(kRegent, u"命があるだけ、ありがたく思われよ。"),
    Figure1(kR0), Figure2(kL41), Page(kLord, u"……さようなら、私の王女。", u"どこにいても、あなたを想っています。"),
    ReplayGuard(),
};
constexpr Step kExileNotice[] = {
    ClearScreen(), Sound(kSnd<"062">), Backdrop(kMessageBackdrop), Figure1(kCha<"ca040031">), Wait(30, 30),
    TextWindow(),
    Page(kBishop, u"ルネ殿の領地は、主を失いました。"),
    Page(kBishop, u"今後は、協会がその管理を預かります。"),
    EndScene(),
};
// clang-format on

int PlayExile(CGTavScr& s)
{
    if (!RunSteps<kExileVerdict>(s, u"Scr2553AbductionExile"))
        return 0;
    if (s.ReplayMode())
        return EndScene(s);
    if (IGTavData::IArea* area = s.Data->Area(9))
        area->SetCondition(3);
    s.Drama->SetVariable(110, 1);
    return RunSteps<kExileNotice>(s, u"Scr2553AbductionExile");
}

// clang-format off
constexpr SceneDef kExileDef = SceneFunction(u"Scr2553AbductionExile", &PlayExile);

constexpr Step kDeal[] = {
    Figure2(kL41), Figure1(kR0), Page(kLord, u"票と引き換えに命を、ですか。くだらない取引だ。"),
    Figure2(kL40), Figure1(kR1), Page(kRegent, u"嫌なら、ほかの道を選んでもよいのですよ。"),
    Figure2(kL41), Figure1(kR0), Page(kLord, u"……いいでしょう。"),
    Page(kLord, u"誓います。審判の日、私の票は王女殿下に。"),
    Page(kLord, u"もっとも、最初からそのつもりでしたがね。"),
    ReplayGuard(), IfReplay(1),
    EndScene(), SetVar(743, 1), Return(),
    Label(1), EndScene(),
};
constexpr SceneDef kDealDef = Scene<kDeal>(u"Scr2553AbductionDeal");

constexpr Step kForgive[] = {
    Figure2(kL41), Figure1(kR0), Page(kLord, u"ああ、王女殿下！　やはりあなたは私を愛して……！"),
    Figure2(kL40), Figure1(kR1), Page(kRegent, u"……姫様。私は、もう知りませんぞ。"),
    EndScene(),
};
constexpr SceneDef kForgiveDef = Scene<kForgive>(u"Scr2553AbductionForgive");

constexpr auto kEscape = Steps(
    Sound(kSnd<"023">), CastFace<Cast::kMaid, 0, 1>(),
    Page(kMaid, u"外れました！　さあ、逃げましょう！"),
    Music(0, kMus<"06">), ClearScreen(), CloseText(), Transition(0),
    Backdrop(kHall), Figure1(kR0), Figure2(kL40), Wait(30, 30),
    WindowWithFace(),
    Figure1(kR1), Figure2(kL40), Page(kRegent, u"ルネ殿。なぜ呼ばれたか、おわかりですね。"),
    Figure1(kR0), Figure2(kL41), Page(kLord, u"私は、王女殿下をお守りしたかっただけです。"),
    Figure1(kR1), Figure2(kL40), Page(kRegent, u"鎖につないで、地下に閉じ込めることがですか。"),
    Page(kRegent, u"王族をさらうのは、大罪です。"),
    Figure1(kR0), Figure2(kL41), Page(kLord, u"外は危険に満ちている。"),
    Page(kLord, u"私のそばにいれば、誰にも傷つけられない。"),
    Page(kLord, u"それの、何がいけないのです。"),
    Figure1(kR1), Figure2(kL40), Page(kRegent, u"……話になりませんな。"),
    Figure1(kR0), Figure2(kL41), Page(kLord, u"王女殿下なら、わかってくださるはずだ。"),
    Page(kLord, u"そうでしょう？"),
    ClearLayer(kLayerFigure2), Sound(kSnd<"058">), Transition(10, kTrs<"4">), Pause(30),
    Figure1(kR1),
    Page(kRegent, u"姫様。ルネ殿の処遇を決めねばなりません。"),
    Page(kRegent, u"道は三つございます。"),
    Page(kRegent, u"ひとつは、死罪か、追放。"),
    Page(kRegent, u"追放ならば、領地も財産も没収となります。"),
    Page(kRegent, u"ふたつめは、取引です。"),
    Page(kRegent, u"命を助ける代わりに、", u"審判での票を姫様に誓わせるのです。"),
    Page(kRegent, u"誓約は、誰にも破れません。"),
    Page(kRegent, u"みっつめは……赦すこと。"),
    Page(kRegent, u"私としては、お勧めいたしかねますが。"),
    Figure1(kR0), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(1524)", u"追放する", u"取引を持ちかける", u"赦す").IntoWork(kBand),
    Branch(1, 2, 3), Goto(4),
    Label(1), Page(kPrincess, u"追放しなさい。"), Goto(4),
    Label(2), Page(kPrincess, u"取引を持ちかけて。"), Goto(4),
    Label(3), Page(kPrincess, u"……赦してあげて。"), Figure1(kR1), Page(kRegent, u"姫様！　正気でございますか！"),
    Label(4),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kHall), Face(kPrincessFace), Figure1(kR0), Figure2(kL40), Wait(30, 30),
    TextWindow(),
    IfWork(kBand, Cmp::Eq, 0, 5), IfWork(kBand, Cmp::Eq, 1, 6), IfWork(kBand, Cmp::Eq, 2, 7),
    Return(),
    Label(5), Call(kExileDef), Return(),
    Label(6), Call(kDealDef), Return(),
    Label(7), Call(kForgiveDef)
);
// clang-format on

// The verdict's report for an index that has no verdict: the choice itself
// reported it once; the dispatch reports its own position.
int PlayEscape(CGTavScr& s);

// clang-format off
constexpr SceneDef kEscapeStepsDef = Scene<kEscape>(u"Scr2553AbductionEscape");
// clang-format on

int PlayEscape(CGTavScr& s)
{
    int result = RunScene(s, kEscapeStepsDef);
    int band = s.Band();
    if (result && (band < 0 || band > 2) && CanContinue(s))
        s.Drama->ReportScriptError(u"scr/2553.txt(1552)");
    return result;
}

// clang-format off
constexpr SceneDef kEscapeDef = SceneFunction(u"Scr2553AbductionEscape", &PlayEscape);

constexpr auto kCaptive = Steps(
    Figure2(kM1), Page(kMaid, u"……わかりました。姫様が、そうおっしゃるなら。"),
    Page(kMaid, u"どうか、お元気で。"),
    Sound(kSnd<"058">), ClearLayer(kLayerFigure2), Wait(30, 30),
    CloseText(), Backdrop(kPlainBackdrop), Wait(30, 30),
    Backdrop(kBac<"ha191000">), Wait(30, 30),
    WindowWithFace(), Figure2(kL41),
    Page(kLord, u"……王女殿下。まだ、ここにいてくださったのですね。"),
    ClearScreen(), Backdrop(kBac<"ia160100">), Transition(30), WaitPage(30),
    TextWindow(),
    Page(kLord, u"ああ、夢ではない。"),
    Page(kLord, u"あなたは、自分の意思でここに残ってくれた。"),
    Page(kLord, u"もう、誰にも渡しません。"),
    FadeOutScene(), TextWindow(),
    Page(kLord, u"今日からあなたは、私の妻です。"),
    ReplayGuard(), IfReplay(1),
    ClearScreen(), Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
    SetVar(105, 1), Return(),
    Label(1), EndScene()
);
constexpr SceneDef kCaptiveDef = Scene<kCaptive>(u"Scr2553AbductionCaptive");

constexpr auto kCellTalk = Steps(
    Music(0, kMus<"04">),
    Figure2(kM1), Page(kMaid, u"姫様……まさか。"),
    Page(kMaid, u"ルネ様のことを、愛していらっしゃるんですか？"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(1211)", u"冗談よ、鎖を外して", u"ルネを愛しているの"),
    Figure2(kM0),
    Branch(1, 2), Return(),
    Label(1), Music(0, nullptr), Page(kPrincess, u"冗談よ。早く鎖を外して。"), Call(kEscapeDef), Return(),
    Label(2), Page(kPrincess, u"……わたし、ルネを愛しているの。"), Call(kCaptiveDef)
);
constexpr SceneDef kCellTalkDef = Scene<kCellTalk>(u"Scr2553AbductionCellTalk");

constexpr auto kAbduction = Steps(
    ClearScreen(), Transition(0), MarkSeen(370), Music(0, kMus<"08">),
    Backdrop(kOffice), Figure1(kR0), Figure2(kM0), Wait(0, 10),
    WindowWithFace(),
    Figure1(kR1), Page(kRegent, u"姫様、ルネ殿から招待状が届きました。"),
    Face(kLetterFace), Page(kLord, u"王女殿下、ぜひ私の領地へお越しください。"),
    Face(kLetterFace), Page(kLord, u"領民一同、心よりお待ちしております。"),
    Face(kLetterFace), Page(kLord, u"最高のおもてなしをお約束いたします。"),
    Face(kPrincessFace), Figure1(kR0), Figure2(kM1), Page(kMaid, u"素敵なご招待ですね！"),
    Figure1(kR1), Figure2(kM0), Page(kRegent, u"追伸があります。"),
    Face(kLetterFace), Page(kLord, u"追伸。どうか、おひとりでいらしてください。"),
    Face(kPrincessFace), Figure1(kR0), Figure2(kM1), Page(kMaid, u"おひとりで……？"),
    Figure1(kR1), Figure2(kM0), Page(kRegent, u"これまでの贈り物といい、", u"どうにも不穏なものを感じます。"),
    Page(kRegent, u"お断りになってもよろしいかと。"),
    Figure1(kR0), Figure2(kM1), Page(kMaid, u"姫様、どうなさいますか？"),
    Figure1(kR1), Figure2(kM0), Page(kRegent, u"ご判断は、姫様に。"),
    Figure1(kR0), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(717)", u"ひとりで行く", u"怖いからやめておく").IntoTrace(CGTavScr::kSceneChoice),
    Branch(1, 2), Goto(3),
    Label(2), Page(kPrincess, u"……怖いから、やめておくわ。"),
    Figure1(kR1), Page(kRegent, u"賢明です。お断りの返事を出しておきましょう。"),
    EndScene(), Return(),
    Label(1), Page(kPrincess, u"ひとりで行ってみるわ。"),
    Label(3),
    Music(0, kMus<"07">), Sound(kSnd<"034">), ClearScreen(), CloseText(),
    Backdrop(kBac<"ha031000">), Wait(30, 30),
    WindowWithFace(), Sound(kSnd<"034">),
    Page(kCrowd, u"王女様、ようこそ！　ようこそおいでくださいました！"),
    ClearScreen(), CloseText(), Backdrop(kBac<"ha111000">), Figure2(kL0), Wait(10, 10, kTrs<"6">),
    WindowWithFace(), Figure2(kL1),
    Page(kLord, u"ようこそ、王女殿下。お待ちしておりました。"),
    Page(kLord, u"おひとりで来てくださったのですね。うれしい。"),
    Page(kLord, u"今夜は、ゆっくりお休みください。"),
    ClearScreen(), CloseText(), Backdrop(kBac<"ha101000">), Wait(30, 30, kTrs<"9">),
    WindowWithFace(),
    Page(kLord, u"おやすみなさい、私の王女。"),
    Music(30, nullptr), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(30, 30), Pause(30),
    TextWindow(),
    Page(kLord, u"……お目覚めですか、王女殿下。"),
    Music(30, kMus<"14">), Backdrop(kCellar), Sound(kSnd<"012">), Face(kPrincessFace), Figure2(kL1),
    Wait(30, 30, kTrs<"5">),
    WindowWithFace(),
    Page(kLord, u"よく眠れましたか。"),
    Page(kLord, u"ここは、私の屋敷の地下です。"),
    Sound(kSnd<"050">), Pause(30),
    Page(kLord, u"ああ、その鎖ですか。"),
    CloseText(), Backdrop(kBac<"ia160000">), ClearLayer(kLayerFace), ClearLayer(kLayerFigure2), ClearLayer(kLayerFigure1),
    Transition(30), WaitPage(30),
    TextWindow(),
    Page(kLord, u"あなたの肌を傷つけないよう、", u"内側に柔らかな布を張らせました。"),
    Page(kLord, u"この部屋も、あなたのために用意したのです。"),
    Page(kLord, u"寝台も、鏡も、ドレスも。"),
    Page(kLord, u"すべて、あなたの好みに合わせて。"),
    Page(kLord, u"ここなら、誰もあなたを傷つけない。"),
    Page(kLord, u"ずっと、ここにいてください。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(938)", u"侍女は無事なの？", u"どうしてこんなことを", u"今すぐ放して"),
    Branch(4, 5, 6), Goto(7),
    Label(4), Page(kPrincess, u"侍女は、侍女は無事なの？"), Page(kLord, u"ご安心を。城に帰しましたよ。"), Goto(7),
    Label(5), Page(kPrincess, u"どうして、こんなことを……。"), Goto(7),
    Label(6), Page(kPrincess, u"今すぐ放して！"), Page(kLord, u"それはできません。"),
    Label(7),
    Page(kLord, u"外の世界は、危険に満ちています。"),
    Page(kLord, u"刺客、陰謀、裏切り。"),
    Page(kLord, u"あなたが傷つくのを、私は見ていられない。"),
    Page(kLord, u"だから、閉じ込めたのです。あなたを守るために。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(1028)", u"……わかったわ", u"あなたは人をまともに愛せないのね", u"あなたの人形にはならない"),
    Branch(8, 9, 10), Goto(11),
    Label(8), Page(kPrincess, u"……わかったわ"), Goto(11),
    Label(9), Page(kPrincess, u"あなたは、人をまともに愛せないのね。"),
    Page(kLord, u"……何を。"), Page(kLord, u"私は、誰よりもあなたを愛している。"), Page(kLord, u"……。"), Goto(11),
    Label(10), Page(kPrincess, u"あなたの人形にはならないわ。"), Page(kLord, u"……。"),
    Label(11),
    Backdrop(kCellar), Face(kPrincessFace), Figure2(kL0), Wait(30, 30),
    WindowWithFace(), Figure2(kL1),
    Page(kLord, u"では、私は務めがありますので。"),
    Page(kLord, u"夜には戻ります。いい子で待っていてください。"),
    Music(30, nullptr), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(30, 30),
    Backdrop(kCellar), Wait(30, 30), Pause(30),
    TextWindow(), Face(kCha<"ce450001">),
    Page(kSoldier, u"……食事だ。"),
    CastFace<Cast::kMaid, 0, 1>(), Sound(kSnd<"050">), Wait(30, 30, kTrs<"9">),
    TextWindow(),
    Page(kMaid, u"しーっ。姫様、わたくしです。"),
    Page(kMaid, u"兵士に変装してまいりました。"),
    Page(kMaid, u"摂政様の密偵が、外で見張っています。"),
    Page(kMaid, u"今、鎖の鍵を開けますね。"),
    Page(kMaid, u"さあ、一緒に逃げましょう！"),
    Figure2(kM0), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(1153)", u"逃げる", u"行かない"),
    Branch(12, 13), Return(),
    Label(12), Page(kPrincess, u"ええ、逃げましょう。"), Call(kEscapeDef), Return(),
    Label(13), Page(kPrincess, u"……わたしは、行かない。"), Call(kCellTalkDef)
);


constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr2553GiftFromTheSpiral1", &PlayGift1),
    SceneFunction(u"Scr2553GiftFromTheSpiral2", &PlayGift2),
    SceneFunction(u"Scr2553GiftFromTheSpiral3", &PlayGift3),
    Scene<kAbduction>(u"Scr2553PrincessAbduction"),
    kCellTalkDef,
    kCaptiveDef,
    kEscapeDef,
    kExileDef,
    kDealDef,
    kForgiveDef,
};
// clang-format on

} // namespace

std::span<const SceneDef> Lord9GiftScenes()
{
    return kScenes;
}

} // namespace GTav
