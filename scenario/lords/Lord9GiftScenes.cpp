// Lord 9's gifts and the abduction: three letters with gifts that the
// princess accepts or returns, and the invitation to his land that ends in
// his cellar, with the maid's rescue, the verdicts and the captive ending.
#include "cast/Cast.h"
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavFun.h"
#include "scenario/lords/LordScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr auto kGift1Opening = Steps(
    SceneOpeningOnOwnFlag(), Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(30, 30), WindowWithFace(), Speaks<Cast::kRegent, 2>(Layer::Figure2, u"姫様、ルネ殿から贈り物が届いております。"), Speaks<Cast::kRegent>(u"手紙も添えられておりますので、読み上げましょう。"), CloseTextWindow(), ClearUpperLayers(), ClearScreen(), Transition(0), Music(0, kMus<"12">), Backdrop(kBac<"ha102000">), ClearLayer(Layer::Figure2), FigureByCode<Cast::kRene, 11>(Layer::Figure1), Wait(10, 10, kTrs<"6">), TextWindow(), CastFace<Cast::kRenesLetter, 0, 1>(),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"親愛なる王女殿下。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"あなたのことを思うと、夜も眠れません。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"国を背負うあなたの細い肩が、", u"私には心配でならないのです。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"せめてもの支えにと、", u"ささやかな品をお送りいたします。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"どうか、お受け取りください。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"あなたの忠実なしもべ、ルネより。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(10, 10, kTrs<"6">),
    WindowWithFace(), Speaks<Cast::kRegent, 2>(Layer::Figure2, u"……さて、贈り物ですが。"),
    Speaks<Cast::kRegent>(u"金貨です。それも、山のように。"),
    Speaks<Cast::kRegent>(u"いかがなさいます？　お受け取りになりますか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(181)", u"受け取る", u"送り返す").IntoWork(CGTavScr::kBand)
);
// Same prelude as kGift1Opening up to the letter. Only the letter, the regent's remark and the
// choice's source position differ. The pick goes into kBand work, which PlayGift reads back.
constexpr auto kGift2Opening = Steps(
    SceneOpeningOnOwnFlag(), Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(30, 30), WindowWithFace(), Speaks<Cast::kRegent, 2>(Layer::Figure2, u"姫様、ルネ殿から贈り物が届いております。"), Speaks<Cast::kRegent>(u"手紙も添えられておりますので、読み上げましょう。"), CloseTextWindow(), ClearUpperLayers(), ClearScreen(), Transition(0), Music(0, kMus<"12">), Backdrop(kBac<"ha102000">), ClearLayer(Layer::Figure2), FigureByCode<Cast::kRene, 11>(Layer::Figure1), Wait(10, 10, kTrs<"6">), TextWindow(), CastFace<Cast::kRenesLetter, 0, 1>(),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"愛しい王女殿下。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"先日の贈り物は、お気に召しましたか。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"今日は、あなたに似合うドレスを仕立てさせました。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"寸法は、ちゃんと存じております。", u"ご心配なく。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"これを着たあなたを思い浮かべるだけで、", u"胸が高鳴ります。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"いつもあなたを見守る、ルネより。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(10, 10, kTrs<"6">),
    WindowWithFace(), Speaks<Cast::kRegent, 2>(Layer::Figure2, u"……寸法をご存じ、とは。いかがなさいます？"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(365)", u"受け取る", u"送り返す").IntoWork(CGTavScr::kBand)
);
// Third letter with the same shape. PlayGift treats this gift differently only by not writing
// SceneChoice and by giving item 1483.
constexpr auto kGift3Opening = Steps(
    SceneOpeningOnOwnFlag(), Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(30, 30), WindowWithFace(), Speaks<Cast::kRegent, 2>(Layer::Figure2, u"姫様、ルネ殿から贈り物が届いております。"), Speaks<Cast::kRegent>(u"手紙も添えられておりますので、読み上げましょう。"), CloseTextWindow(), ClearUpperLayers(), ClearScreen(), Transition(0), Music(0, kMus<"12">), Backdrop(kBac<"ha102000">), ClearLayer(Layer::Figure2), FigureByCode<Cast::kRene, 11>(Layer::Figure1), Wait(10, 10, kTrs<"6">), TextWindow(), CastFace<Cast::kRenesLetter, 0, 1>(),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"私の王女殿下。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"今日は、レースの手袋をお送りします。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"あなたの白い手を、誰にも触れさせたくないのです。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"私以外の、誰にも。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"永遠にあなたのものである、ルネより。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(10, 10, kTrs<"6">),
    WindowWithFace(), Speaks<Cast::kRegent, 2>(Layer::Figure2, u"……少々、気味が悪くなってまいりましたな。いかがなさいます？"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(531)", u"受け取る", u"送り返す").IntoWork(CGTavScr::kBand)
);

// Played only when PlayGift reads band 0.
constexpr Step kGiftAccepted[] = { Speaks<Cast::kPrincess>(u"ありがたく受け取るわ。") };
// Played only when band is 1.
constexpr Step kGiftReturned[] = { Speaks<Cast::kPrincess>(u"受け取れないわ。返しておいて。") };
// Played after either answer, and also when band is neither 0 nor 1.
constexpr Step kGiftAcknowledged[] = { FigureByCode<Cast::kRegent, 21>(Layer::Figure2), Speaks<Cast::kRegent>(u"かしこまりました。そのように。") };
// Shows only the 500G notice. The money itself is added in PlayGift just before these steps run.
constexpr Step kGift1Reward[] = {
    Sound(kSnd<"068">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), CastFace<Cast::kGoodsNotice, 0, 1>(),
    Speaks<Cast::kNarration>(u"ルネから金貨を受け取った。", u"お小遣いが500G増えた！"),
};
// Gives item 1426 and shows its goods page; both steps use the same item number.
constexpr Step kGift2Reward[] = {
    Sound(kSnd<"068">), GiveItem(1426), CastFace<Cast::kGoodsNotice, 0, 1>(), GoodsPage(1426),
};
// Same as kGift2Reward, with item 1483 in both steps.
constexpr Step kGift3Reward[] = {
    Sound(kSnd<"068">), GiveItem(1483), CastFace<Cast::kGoodsNotice, 0, 1>(), GoodsPage(1483),
};
// clang-format on

int PlayGift(
    SceneScript& s, std::span<const Step> opening, std::span<const Step> reward, int gift, const char16_t* name)
{
    // A false result from the opening stops the gift at once, before any stat change, and returns
    // 0.
    if (!RunSteps(s, opening, name))
        return 0;
    // Band holds the option picked in the opening's Choose: 0 means accept and 1 means send back.
    int index = s.Band();
    // Gifts 1 and 2 copy the pick into SceneChoice; gift 3 leaves SceneChoice as it was.
    if (gift != 3)
        s.SceneChoice() = index;
    // Accepting calls AddUnitStat(s, 9, 1, 300) and sending back passes -300. Accepting all three
    // gifts adds 900 in total, and accepting two and returning one adds 300. Any index other than
    // 0 or 1 changes nothing and plays neither line.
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
    // The regent's acknowledgement plays for every index, including ones that matched neither
    // branch.
    if (!RunSteps<kGiftAcknowledged>(s, name))
        return 0;
    // Rewards follow only acceptance; a returned gift goes straight to EndScene.
    if (index == 0)
    {
        // ReplayMode is refreshed only on the accept path; on the return path it keeps whatever
        // value an earlier scene set.
        s.ReplayMode() = s.Data->IsFunMode();
        // In replay the acceptance line plays, but no money is added and the reward steps are
        // skipped.
        if (!s.ReplayMode())
        {
            // Only gift 1 pays money: current money is read and 500 more is written back, so 1200
            // becomes 1700. Gifts 2 and 3 give their items through GiveItem in their reward steps.
            if (gift == 1)
                s.Fun->SetMoney(s.Fun->GetMoney() + 500);
            // The reward steps run after the money is added, so the notice describes an amount
            // already granted.
            if (!RunSteps(s, reward, name))
                return 0;
        }
    }
    // Every path that did not stop early ends here.
    return EndScene(s);
}

// Gift number 1 turns on both the money payment and the SceneChoice write inside PlayGift. The
// name matches its kScenes entry.
int PlayGift1(SceneScript& s)
{
    return PlayGift(s, kGift1Opening, kGift1Reward, 1, u"Scr2553GiftFromTheSpiral1");
}
// Gift 2 gives an item reward, and its pick is written to SceneChoice.
int PlayGift2(SceneScript& s)
{
    return PlayGift(s, kGift2Opening, kGift2Reward, 2, u"Scr2553GiftFromTheSpiral2");
}
// Passing 3 is what keeps SceneChoice untouched for this gift.
int PlayGift3(SceneScript& s)
{
    return PlayGift(s, kGift3Opening, kGift3Reward, 3, u"Scr2553GiftFromTheSpiral3");
}

// clang-format off
constexpr Step kExileVerdict[] = {
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Speaks<Cast::kRegent>(u"ルネ殿。あなたの領地と財産は、すべて没収いたします。"),
    Speaks<Cast::kRegent>(u"ただちに、この国を去っていただきたい。"),
    Speaks<Cast::kRegent>(u"命があるだけ、ありがたく思われよ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRene, 41>(Layer::Figure2), Speaks<Cast::kRene>(u"……さようなら、私の王女。", u"どこにいても、あなたを想っています。"),
    ReplayGuard(),
};
// Played only outside replay, after PlayExile has changed area 9 and VarExit9.
constexpr Step kExileNotice[] = {
    ClearScreen(), Sound(kSnd<"062">), Backdrop(kMessageBackdrop), FigureByCode<Cast::kCelestin, 31>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kCelestin>(u"ルネ殿の領地は、主を失いました。"),
    Speaks<Cast::kCelestin>(u"今後は、協会がその管理を預かります。"),
    EndScene(),
};
// clang-format on

int PlayExile(SceneScript& s)
{
    // A stop inside the verdict returns 0 before any state change.
    if (!RunSteps<kExileVerdict>(s, u"Scr2553AbductionExile"))
        return 0;
    // ReplayMode is read here, not set, so it holds whatever an earlier scene left. In replay the
    // scene ends right after the verdict.
    if (s.ReplayMode())
        return EndScene(s);
    // A null Area(9) skips only the condition; VarExit9 is still set.
    if (IGTavData::IArea* area = s.Data->Area(9))
        area->SetCondition(3);
    WriteVar(s, VarExit9, 1);
    // The notice runs last, so the area and variable changes are already in place whatever the
    // notice returns.
    return RunSteps<kExileNotice>(s, u"Scr2553AbductionExile");
}

// Wraps PlayExile as a SceneDef so kEscape can Call it like a step scene.
constexpr SceneDef kExileDef = SceneFunction(u"Scr2553AbductionExile", &PlayExile);

// The only label id, used by OutsideReplay in kDeal; its steps set VarForcedVote9 to 1, which
// PlayLeadIn in the ending scenes clears again.
enum class Deal
{
    Kept = 1
};
// clang-format off
constexpr auto kDeal = Steps(
    FigureByCode<Cast::kRene, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kRene>(u"票と引き換えに命を、ですか。くだらない取引だ。"),
    FigureByCode<Cast::kRene, 40>(Layer::Figure2), Speaks<Cast::kRegent, 2>(Layer::Figure1, u"嫌なら、ほかの道を選んでもよいのですよ。"),
    FigureByCode<Cast::kRene, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kRene>(u"……いいでしょう。"),
    Speaks<Cast::kRene>(u"誓います。審判の日、私の票は王女殿下に。"),
    Speaks<Cast::kRene>(u"もっとも、最初からそのつもりでしたがね。"),
    OutsideReplay(Deal::Kept,
    EndScene(), SetVar(VarForcedVote9, 1), Return()), EndScene()
);
// clang-format on
constexpr SceneDef kDealDef = Scene<kDeal>(u"Scr2553AbductionDeal");

// clang-format off
constexpr Step kForgive[] = {
    FigureByCode<Cast::kRene, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kRene>(u"ああ、王女殿下！　やはりあなたは私を愛して……！"),
    FigureByCode<Cast::kRene, 40>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Speaks<Cast::kRegent>(u"……姫様。私は、もう知りませんぞ。"),
    EndScene(),
};
// clang-format on
constexpr SceneDef kForgiveDef = Scene<kForgive>(u"Scr2553AbductionForgive");

// Two label sets serve one choice. Exile, Bargain and Forgive follow the option order of Choose;
// each plays the princess's line and joins at Decided. After the scene is redrawn, IfWork re-reads
// kBand and jumps to Exiled, Bargained or Forgiven, which call the verdict scenes.
enum class Escape
{
    Exile = 1,
    Bargain,
    // The only answer that draws a further protest from the regent before the join.
    Forgive,
    // Join point, reached by Goto from each line path and from the Branch fallback when no label
    // is taken.
    Decided,
    // Reached when kBand is 0; calls kExileDef.
    Exiled,
    // Reached when kBand is 1; calls kDealDef.
    Bargained,
    // Reached when kBand is 2; calls kForgiveDef. Any other value matches no IfWork and reaches
    // Return with no verdict, which PlayEscape then reports.
    Forgiven
};
// clang-format off
constexpr auto kEscape = Steps(
    Sound(kSnd<"023">), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"外れました！　さあ、逃げましょう！"),
    Music(0, kMus<"06">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha070000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRene, 40>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kRene, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"ルネ殿。なぜ呼ばれたか、おわかりですね。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kRene, 4>(Layer::Figure2, u"私は、王女殿下をお守りしたかっただけです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kRene, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"鎖につないで、地下に閉じ込めることがですか。"),
    Speaks<Cast::kRegent>(u"王族をさらうのは、大罪です。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kRene, 4>(Layer::Figure2, u"外は危険に満ちている。"),
    Speaks<Cast::kRene>(u"私のそばにいれば、誰にも傷つけられない。"),
    Speaks<Cast::kRene>(u"それの、何がいけないのです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kRene, 40>(Layer::Figure2), Speaks<Cast::kRegent>(u"……話になりませんな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kRene, 4>(Layer::Figure2, u"王女殿下なら、わかってくださるはずだ。"),
    Speaks<Cast::kRene>(u"そうでしょう？"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"058">), Transition(10, kTrs<"4">), Pause(30),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, u"姫様。ルネ殿の処遇を決めねばなりません。"),
    Speaks<Cast::kRegent>(u"道は三つございます。"),
    Speaks<Cast::kRegent>(u"ひとつは、死罪か、追放。"),
    Speaks<Cast::kRegent>(u"追放ならば、領地も財産も没収となります。"),
    Speaks<Cast::kRegent>(u"ふたつめは、取引です。"),
    Speaks<Cast::kRegent>(u"命を助ける代わりに、", u"審判での票を姫様に誓わせるのです。"),
    Speaks<Cast::kRegent>(u"誓約は、誰にも破れません。"),
    Speaks<Cast::kRegent>(u"みっつめは……赦すこと。"),
    Speaks<Cast::kRegent>(u"私としては、お勧めいたしかねますが。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(1524)", u"追放する", u"取引を持ちかける", u"赦す").IntoWork(CGTavScr::kBand),
    Branch(Escape::Exile, Escape::Bargain, Escape::Forgive), Goto(Escape::Decided),
    Label(Escape::Exile), Speaks<Cast::kPrincess>(u"追放しなさい。"), Goto(Escape::Decided),
    Label(Escape::Bargain), Speaks<Cast::kPrincess>(u"命と引き換えに、票を誓わせて。"), Goto(Escape::Decided),
    Label(Escape::Forgive), Speaks<Cast::kPrincess>(u"……赦してあげて。"), Speaks<Cast::kRegent, 2>(Layer::Figure1, u"姫様！　正気でございますか！"),
    Label(Escape::Decided),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha070000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRene, 40>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    IfWork(CGTavScr::kBand, Cmp::Eq, 0, Escape::Exiled), IfWork(CGTavScr::kBand, Cmp::Eq, 1, Escape::Bargained), IfWork(CGTavScr::kBand, Cmp::Eq, 2, Escape::Forgiven),
    Return(),
    Label(Escape::Exiled), Call(kExileDef), Return(),
    Label(Escape::Bargained), Call(kDealDef), Return(),
    Label(Escape::Forgiven), Call(kForgiveDef)
);
// clang-format on

// The verdict's report for an index that has no verdict: the choice itself
// reported it once; the dispatch reports its own position.
int PlayEscape(SceneScript& s);

// Step-only scene holding kEscape. It shares its name with kEscapeDef, which wraps it and is the
// entry that other scenes call and kScenes lists.
constexpr SceneDef kEscapeStepsDef = Scene<kEscape>(u"Scr2553AbductionEscape");

int PlayEscape(SceneScript& s)
{
    // The steps run first. Band is read afterward, once any verdict scene has run.
    int result = RunScene(s, kEscapeStepsDef);
    int band = s.Band();
    // An error is reported only when the steps returned nonzero, the band lies outside 0..2 and
    // CanContinue allows it. For example, band 3 matched no IfWork in kEscape and is reported here
    // with this position.
    if (result && (band < 0 || band > 2) && CanContinue(s))
        s.Drama->ReportScriptError(u"scr/2553.txt(1552)");
    // Reporting leaves the result unchanged.
    return result;
}

// The entry that kAbduction's Flee and kCellTalk's Joking both call, so both routes pass through
// the band check in PlayEscape.
constexpr SceneDef kEscapeDef = SceneFunction(u"Scr2553AbductionEscape", &PlayEscape);

// The only label id, used by OutsideReplay in kCaptive, whose steps set VarGameOver to 1.
enum class Captive
{
    Kept = 1
};
// clang-format off
constexpr auto kCaptive = Steps(
    Speaks<Cast::kMaid, 2>(Layer::Figure2, u"……わかりました。姫様が、そうおっしゃるなら。"),
    Speaks<Cast::kMaid>(u"どうか、お元気で。"),
    Sound(kSnd<"058">), ClearLayer(Layer::Figure2), Wait(30, 30),
    CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(30, 30),
    Backdrop(kBac<"ha191000">), Wait(30, 30),
    WindowWithFace(), Speaks<Cast::kRene, 4>(Layer::Figure2, u"……王女殿下。まだ、ここにいてくださったのですね。"),
    ClearScreen(), Backdrop(kBac<"ia160100">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kRene>(u"ああ、夢ではない。"),
    Speaks<Cast::kRene>(u"あなたは、自分の意思でここに残ってくれた。"),
    Speaks<Cast::kRene>(u"もう、誰にも渡しません。"),
    FadeOutScene(), TextWindow(),
    Speaks<Cast::kRene>(u"今日からあなたは、私の妻です。"),
    OutsideReplay(Captive::Kept,
    ClearScreen(), Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
    SetVar(VarGameOver, 1), Return()), EndScene()
);
// clang-format on
constexpr SceneDef kCaptiveDef = Scene<kCaptive>(u"Scr2553AbductionCaptive");

// Label ids in the option order of Choose: the joke leads to the escape and the confession to
// captivity.
enum class CellTalk
{
    // Calls the same kEscapeDef as the Flee answer, so both routes end in the same verdict choice.
    Joking = 1,
    // Calls kCaptiveDef.
    LoveRene
};
// clang-format off
constexpr auto kCellTalk = Steps(
    Music(0, kMus<"04">),
    Speaks<Cast::kMaid, 2>(Layer::Figure2, u"姫様……まさか。"),
    Speaks<Cast::kMaid>(u"ルネ様のことを、愛していらっしゃるんですか？"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(1211)", u"冗談よ、鎖を外して", u"ルネを愛しているの"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Branch(CellTalk::Joking, CellTalk::LoveRene), Return(),
    Label(CellTalk::Joking), Music(0, nullptr), Speaks<Cast::kPrincess>(u"冗談よ、鎖を外して。早く。"), Call(kEscapeDef), Return(),
    Label(CellTalk::LoveRene), Speaks<Cast::kPrincess>(u"……わたし、ルネを愛しているの。"), Call(kCaptiveDef)
);
// clang-format on
constexpr SceneDef kCellTalkDef = Scene<kCellTalk>(u"Scr2553AbductionCellTalk");

// Label ids for kAbduction. GoAlone and TooScared answer the invitation. MaidSafe, WhyThis and
// LetGo join at Asked, and Understood, CannotLove and NoDoll join at Answered. Flee and Stay
// answer the maid's rescue. Each Branch lists its labels in the order of its Choose options.
enum class Abduction
{
    // Has no Goto after the princess's line, so it falls through into Taken.
    GoAlone = 1,
    // The only answer that ends the scene before the visit, with EndScene and Return.
    TooScared,
    // Also the target of the Goto after the first Branch, so a pick that matches no label goes
    // straight to the visit without the princess's line.
    Taken,
    MaidSafe,
    WhyThis,
    LetGo,
    // Join point after the first cellar choice, also reached by the Goto when no label matches.
    Asked,
    Understood,
    CannotLove,
    NoDoll,
    // Join point after the second cellar choice, reached the same way when no label matches.
    Answered,
    // Calls kEscapeDef, which leads to the verdict choice.
    Flee,
    // Calls kCellTalkDef, where the princess is asked again and can still choose the escape.
    Stay
};
// clang-format off
constexpr auto kAbduction = Steps(
    SceneOpening(SeenScr2553PrincessAbduction), Music(0, kMus<"08">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(0, 10),
    WindowWithFace(),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, u"姫様、ルネ殿から招待状が届きました。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"王女殿下、ぜひ私の領地へお越しください。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"領民一同、心よりお待ちしております。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"最高のおもてなしをお約束いたします。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 2>(Layer::Figure2, u"素敵なご招待ですね！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Speaks<Cast::kRegent>(u"追伸があります。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRene>(u"追伸。どうか、おひとりでいらしてください。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 2>(Layer::Figure2, u"おひとりで……？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Speaks<Cast::kRegent>(u"これまでの贈り物といい、", u"どうにも不穏なものを感じます。"),
    Speaks<Cast::kRegent>(u"お断りになってもよろしいかと。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 2>(Layer::Figure2, u"姫様、どうなさいますか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Speaks<Cast::kRegent>(u"ご判断は、姫様に。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(717)", u"ひとりで行く", u"怖いからやめておく").IntoTrace(CGTavScr::kSceneChoice),
    Branch(Abduction::GoAlone, Abduction::TooScared), Goto(Abduction::Taken),
    Label(Abduction::TooScared), Speaks<Cast::kPrincess>(u"……怖いからやめておくわ。"),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, u"賢明です。お断りの返事を出しておきましょう。"),
    EndScene(), Return(),
    Label(Abduction::GoAlone), Speaks<Cast::kPrincess>(u"ひとりで行ってみるわ。"),
    Label(Abduction::Taken),
    Music(0, kMus<"07">), Sound(kSnd<"034">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(),
    Backdrop(kBac<"ha031000">), Wait(30, 30),
    WindowWithFace(), Sound(kSnd<"034">),
    Speaks<Cast::kSubjects>(u"王女様、ようこそ！　ようこそおいでくださいました！"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha111000">), FigureByCode<Cast::kRene, 30>(Layer::Figure2), Wait(10, 10, kTrs<"6">),
    WindowWithFace(), Speaks<Cast::kRene, 3>(Layer::Figure2, u"ようこそ、王女殿下。お待ちしておりました。"),
    Speaks<Cast::kRene>(u"おひとりで来てくださったのですね。うれしい。"),
    Speaks<Cast::kRene>(u"今夜は、ゆっくりお休みください。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha101000">), Wait(30, 30, kTrs<"9">),
    WindowWithFace(),
    Speaks<Cast::kRene>(u"おやすみなさい、私の王女。"),
    Music(30, nullptr), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(30, 30), Pause(30),
    TextWindow(),
    Speaks<Cast::kRene>(u"……お目覚めですか、王女殿下。"),
    Music(30, kMus<"14">), Backdrop(kBac<"ha190000">), Sound(kSnd<"012">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRene, 31>(Layer::Figure2),
    Wait(30, 30, kTrs<"5">),
    WindowWithFace(),
    Speaks<Cast::kRene>(u"よく眠れましたか。"),
    Speaks<Cast::kRene>(u"ここは、私の屋敷の地下です。"),
    Sound(kSnd<"050">), Pause(30),
    Speaks<Cast::kRene>(u"ああ、その鎖ですか。"),
    CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ia160000">), ClearLayer(Layer::Face), ClearLayer(Layer::Figure2), ClearLayer(Layer::Figure1),
    Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kRene>(u"あなたの肌を傷つけないよう、", u"内側に柔らかな布を張らせました。"),
    Speaks<Cast::kRene>(u"この部屋も、あなたのために用意したのです。"),
    Speaks<Cast::kRene>(u"寝台も、鏡も、ドレスも。"),
    Speaks<Cast::kRene>(u"すべて、あなたの好みに合わせて。"),
    Speaks<Cast::kRene>(u"ここなら、誰もあなたを傷つけない。"),
    Speaks<Cast::kRene>(u"ずっと、ここにいてください。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(938)", u"侍女は無事なの？", u"どうして、こんなことを……", u"今すぐ放して！"),
    Branch(Abduction::MaidSafe, Abduction::WhyThis, Abduction::LetGo), Goto(Abduction::Asked),
    Label(Abduction::MaidSafe), Speaks<Cast::kPrincess>(u"侍女は、侍女は無事なの？"), Speaks<Cast::kRene>(u"ご安心を。城に帰しましたよ。"), Goto(Abduction::Asked),
    Label(Abduction::WhyThis), Speaks<Cast::kPrincess>(u"どうして、こんなことを……"), Goto(Abduction::Asked),
    Label(Abduction::LetGo), Speaks<Cast::kPrincess>(u"今すぐ放して！"), Speaks<Cast::kRene>(u"それはできません。"),
    Label(Abduction::Asked),
    Speaks<Cast::kRene>(u"外の世界は、危険に満ちています。"),
    Speaks<Cast::kRene>(u"刺客、陰謀、裏切り。"),
    Speaks<Cast::kRene>(u"あなたが傷つくのを、私は見ていられない。"),
    Speaks<Cast::kRene>(u"だから、閉じ込めたのです。あなたを守るために。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(1028)", u"……わかったわ", u"あなたは人をまともに愛せないのね", u"あなたの人形にはならない"),
    Branch(Abduction::Understood, Abduction::CannotLove, Abduction::NoDoll), Goto(Abduction::Answered),
    Label(Abduction::Understood), Speaks<Cast::kPrincess>(u"……わかったわ"), Goto(Abduction::Answered),
    Label(Abduction::CannotLove), Speaks<Cast::kPrincess>(u"あなたは人をまともに愛せないのね"),
    Speaks<Cast::kRene>(u"……何を。"), Speaks<Cast::kRene>(u"私は、誰よりもあなたを愛している。"), Speaks<Cast::kRene>(u"……。"), Goto(Abduction::Answered),
    Label(Abduction::NoDoll), Speaks<Cast::kPrincess>(u"あなたの人形にはならないわ。"), Speaks<Cast::kRene>(u"……。"),
    Label(Abduction::Answered),
    Backdrop(kBac<"ha190000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRene, 30>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), Speaks<Cast::kRene, 3>(Layer::Figure2, u"では、私は務めがありますので。"),
    Speaks<Cast::kRene>(u"夜には戻ります。いい子で待っていてください。"),
    Music(30, nullptr), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(30, 30),
    Backdrop(kBac<"ha190000">), Wait(30, 30), Pause(30),
    TextWindow(), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kSoldier>(u"……食事だ。"),
    CastFace<Cast::kMaid, 0, 1>(), Sound(kSnd<"050">), Wait(30, 30, kTrs<"9">),
    TextWindow(),
    Speaks<Cast::kMaid>(u"しーっ。姫様、わたくしです。"),
    Speaks<Cast::kMaid>(u"兵士に変装してまいりました。"),
    Speaks<Cast::kMaid>(u"摂政様の密偵が、外で見張っています。"),
    Speaks<Cast::kMaid>(u"今、鎖の鍵を開けますね。"),
    Speaks<Cast::kMaid>(u"さあ、一緒に逃げましょう！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/2553.txt(1153)", u"逃げる", u"行かない"),
    Branch(Abduction::Flee, Abduction::Stay), Return(),
    Label(Abduction::Flee), Speaks<Cast::kPrincess>(u"ええ、逃げましょう。"), Call(kEscapeDef), Return(),
    Label(Abduction::Stay), Speaks<Cast::kPrincess>(u"……わたしは、行かない。"), Call(kCellTalkDef)
);
// clang-format on

constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr2553GiftFromTheSpiral1", &PlayGift1, SeenScr2553GiftFromTheSpiral1),
    SceneFunction(u"Scr2553GiftFromTheSpiral2", &PlayGift2, SeenScr2553GiftFromTheSpiral2),
    SceneFunction(u"Scr2553GiftFromTheSpiral3", &PlayGift3, SeenScr2553GiftFromTheSpiral3),
    Scene<kAbduction>(u"Scr2553PrincessAbduction"),
    kCellTalkDef,
    kCaptiveDef,
    kEscapeDef,
    kExileDef,
    kDealDef,
    kForgiveDef,
};

} // namespace

// Returns a view over the file-local constexpr array, which lives for the whole program. The gift
// entries carry their seen flags, while the abduction sets its own through SceneOpening. Every
// sub-scene reached through Call is listed as well.
std::span<const SceneDef> Lord9GiftScenes()
{
    return kScenes;
}

} // namespace GTav
