#include "scenario/freetime/Office.h"

#include "interfaces/IGTavDrama.h"
#include "scenario/cast/CourtCast.h"
#include "script/kit/SceneRegistry.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

constexpr const char16_t* kPrincess = Cast::kPrincess.plate;
constexpr const char16_t* kRegent = Cast::kRegent.plate;
constexpr const char16_t* kOffice = u"tav/spr/bac/ha080000.spr";
constexpr const char16_t* kRegentUsual = u"tav/spr/cha/ca020031.spr";
constexpr const char16_t* kRegentReport = u"tav/spr/cha/ca020631.spr";
constexpr const char16_t* kRegentWaits = u"tav/spr/cha/ca020030.spr";

constexpr int kVarFinanceDelegated = 839;
constexpr int kVarManagementDelegated = 841;

constexpr Step kWelcome[] = {
    Sound(u"tav/snd/snd010.wav"),
    ClearScreen(),
    Backdrop(kOffice),
    Sprite(1, kRegentUsual),
    Face(kPrincessFace),
    TextWindow(),
    Transition(0),
    Page(kRegent, u"これは姫殿下、ようこそ執務室へ。", u"ここでは国の情勢を詳しく", u"お調べいただくことができます。"),
    Page(kRegent, u"政務の采配も、お望みとあらば", u"この私がお引き受けいたしましょう。"),
    Sprite(1, kRegentUsual),
    Page(kRegent, u"さて、いかがなさいますか？"),
};

// clang-format off
constexpr auto kStateOfAffairs = Steps(
    ChoicePrompt(),
    Choose(nullptr, u"政治について話す", u"現在の情勢を見る", u"特に用はない、戻る").IntoWork(CGTavScr::kResult)
);
// clang-format on

constexpr Step kRegentTalk1[] = {
    Music(30, nullptr),
    Sprite(1, kRegentReport),
    ClearLayer(2),
    Page(kRegent, u"では、ご報告いたします。", u"現在、手元にある情報は以下の通りです。"),
};

constexpr Step kRegentTalk2[] = {
    Music(10, nullptr),
    ClearScreen(),
    Backdrop(kOffice),
    Sprite(1, kRegentUsual),
    ClearLayer(2),
    Face(kPrincessFace),
    TextWindow(),
    Transition(0),
    Music(0, u"tav/mus/mus08.mlf"),
    Sprite(1, kRegentReport),
    Page(kRegent, u"ほかに、何かございますかな？"),
};

constexpr Step kFarewell[] = {
    Sprite(1, kRegentUsual),
    ClearLayer(2),
    Page(kRegent, u"いつでもお越しください。", u"この私は、常に姫殿下の", u"相談役でございますゆえ。"),
    FadeOutScene(),
};

// The governance talk up to the offer of the rules explanation.
// clang-format off
constexpr auto kRulesTalkOffer = Steps(
    Sprite(1, kRegentUsual),
    Page(kRegent, u"政治について、", u"ひと通りご説明いたしましょうか？", u"少々長くなりますが。"),
    Page(kRegent, u"ご自身で政務を執られるおつもりなら、", u"一度はお聞きになっておいたほうが",
        u"よろしいかと存じます。"),
    ChoicePrompt(),
    Choose(u"scr/9001.txt(405)", u"説明は聞かない", u"説明を聞く").IntoWork(CGTavScr::kResult)
);
// clang-format on

// From the finance question to the offer of the finer detail.
// clang-format off
constexpr auto kRulesTalkDelegation = Steps(
    Page(kRegent, u"財政については、いかがなさいますか？"),
    ChoicePrompt(),
    Choose(u"scr/9001.txt(433)", u"摂政に任せる", u"自分で行う", u"変更しない"),
    Branch(1, 2, 3),
    Goto(3),
    Label(1),
    SetVar(kVarFinanceDelegated, 1),
    Goto(3),
    Label(2),
    SetVar(kVarFinanceDelegated, 0),
    Label(3),
    Sprite(1, kRegentUsual),
    Page(kRegent, u"承知いたしました。", u"では、騎士たちの運用については", u"いかがなさいますか？"),
    ChoicePrompt(),
    Choose(u"scr/9001.txt(466)", u"摂政に任せる", u"自分で行う", u"変更しない"),
    Branch(4, 5, 6),
    Goto(6),
    Label(4),
    SetVar(kVarManagementDelegated, 1),
    Goto(6),
    Label(5),
    SetVar(kVarManagementDelegated, 0),
    Label(6),
    Sprite(1, kRegentReport),
    Page(kRegent, u"かしこまりました。", u"そのように取り計らいましょう。"),
    Sprite(1, kRegentUsual),
    Page(kRegent, u"ところで、より詳しいご説明も", u"お聞きになりますか？", u"細かな仕組みについてのお話です。"),
    Page(
        kRegent, u"政務を執るうえで必ずしも", u"知っておく必要はございません。", u"いわば、より細かな話でございます。"),
    Sprite(1, kRegentWaits),
    ChoicePrompt(),
    Choose(u"scr/9001.txt(537)", u"いいえ", u"はい").IntoWork(CGTavScr::kResult),
    Branch(7, 8),
    Return(),
    Label(7),
    Page(kPrincess, u"いいえ、今は結構よ。"),
    Sprite(1, kRegentUsual),
    Page(kRegent, u"では、お決めになった通りに", u"万事取り計らっておきましょう。"),
    Return(),
    Label(8),
    Page(kPrincess, u"ええ、聞かせてちょうだい。"),
    Sprite(1, kRegentUsual),
    Page(kRegent, u"承知いたしました。", u"ここから先は少々込み入った話に", u"なりますぞ。"),
    FadeOutSceneAlt()
);
// clang-format on

void PlayIfBuilt(CGTavScr& s, std::u16string_view name)
{
    if (const SceneDef* scene = FindScene(name))
        RunScene(s, *scene);
}

int RulesTalk(CGTavScr& s)
{
    if (!RunSteps<kRulesTalkOffer>(s, u"Scr9001OfficeRulesTalk"))
        return 0;
    if (s.Result() == 1)
    {
        // The tutorial's two entries; a game that stopped inside one goes
        // no further.
        FadeOutScene(s);
        PlayIfBuilt(s, u"Scr8051RulesTopicMenu");
        if (!CanContinue(s))
            return 0;
        PlayIfBuilt(s, u"Scr8051RulesExplanation");
        if (!CanContinue(s))
            return 0;
    }
    if (!RunSteps<kRulesTalkDelegation>(s, u"Scr9001OfficeRulesTalk"))
        return 0;
    if (s.Result() != 1)
        return 1;
    // The detailed explanation: the tutorial stage, then the advanced talk.
    PlayIfBuilt(s, u"Scr8051RulesSetStage");
    if (!CanContinue(s))
        return 0;
    PlayIfBuilt(s, u"Scr8051AdvancedIntro");
    return CanContinue(s);
}

constexpr SceneDef kScenes[] = {
    Scene<kWelcome>(u"StrollOfficeRegentTalk3"),
    Scene<kStateOfAffairs>(u"StrollOfficeStateOfAffairs"),
    Scene<kRegentTalk1>(u"StrollOfficeRegentTalk1"),
    Scene<kRegentTalk2>(u"StrollOfficeRegentTalk2"),
    Scene<kFarewell>(u"Scr91xxStrollOffice"),
    SceneFunction(u"Scr9001OfficeRulesTalk", &RulesTalk),
};

} // namespace

std::span<const SceneDef> OfficeScenes()
{
    return kScenes;
}

} // namespace GTav
