/*
 * Defines the castle office scenes as constant step lists plus one coded scene, and hands them out
 * as a table keyed by scene name. The welcome, menu, report and farewell lists are plain steps.
 * The rules talk is a function because it must read the player's answers, and check that the game
 * can go on, between lists. It plays two step lists that both run under the name
 * Scr9001OfficeRulesTalk. Between them it plays tutorial scenes looked up by name in the registry,
 * skipping any that are not registered.
 */
#include "scenario/freetime/Office.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Clears the screen and redraws the backdrop, figure, face and window before the transition, so
// nothing from the previous screen shows; the regent's figure is set again before the closing
// question.
constexpr Step kWelcome[] = {
    Sound(kSnd<"010">),
    ClearScreen(),
    Backdrop(kBac<"ha080000">),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Transition(0),
    Speaks<Cast::kRegent>(
        u"これは姫殿下、ようこそ執務室へ。", u"ここでは国の情勢を詳しく", u"お調べいただくことができます。"),
    Speaks<Cast::kRegent>(u"政務の采配も、お望みとあらば", u"この私がお引き受けいたしましょう。"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"さて、いかがなさいますか？"),
};

// clang-format off
constexpr auto kStateOfAffairs = Steps(
    ChoicePrompt(),
    Choose(nullptr, u"政治について話す", u"現在の情勢を見る", u"特に用はない、戻る").IntoWork(CGTavScr::kResult)
);
// clang-format on

constexpr Step kRegentTalk1[] = {
    Music(30, nullptr),
    FigureByCode<Cast::kRegent, 631>(Layer::Figure1),
    ClearLayer(Layer::Figure2),
    Speaks<Cast::kRegent>(u"では、ご報告いたします。", u"現在、手元にある情報は以下の通りです。"),
};

// Redraws the whole office screen the way kWelcome does and then restarts the music, so it does
// not depend on the report leaving the screen as it found it.
constexpr Step kRegentTalk2[] = {
    Music(10, nullptr),
    ClearScreen(),
    Backdrop(kBac<"ha080000">),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    ClearLayer(Layer::Figure2),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Transition(0),
    Music(0, kMus<"08">),
    FigureByCode<Cast::kRegent, 631>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"ほかに、何かございますかな？"),
};

// Ends by fading the scene out, unlike the welcome, menu and report lists, which leave their
// screen up.
constexpr Step kFarewell[] = {
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    ClearLayer(Layer::Figure2),
    Speaks<Cast::kRegent>(u"いつでもお越しください。", u"この私は、常に姫殿下の", u"相談役でございますゆえ。"),
    FadeOutScene(),
};

// The governance talk up to the offer of the rules explanation.
// clang-format off
constexpr auto kRulesTalkOffer = Steps(
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"政治について、", u"ひと通りご説明いたしましょうか？", u"少々長くなりますが。"),
    Speaks<Cast::kRegent>(u"ご自身で政務を執られるおつもりなら、", u"一度はお聞きになっておいたほうが",
        u"よろしいかと存じます。"),
    ChoicePrompt(),
    Choose(u"scr/9001.txt(405)", u"説明は聞かない", u"説明を聞く").IntoWork(CGTavScr::kResult)
);
// clang-format on

// From the finance question to the offer of the finer detail. The labels are
// the answers; "unchanged" is also where a question's answers meet again.
enum class Delegation
{
    // Values start at 1 and each is used once as a Label, so every Goto and Branch target in
    // kRulesTalkDelegation is distinct.
    FinanceToRegent = 1,
    FinanceByHand,
    // The finance answers meet here: FinanceToRegent sets VarFinanceDelegated to 1 and jumps here,
    // FinanceByHand sets it to 0 and falls through, and this answer leaves the variable as it was.
    FinanceUnchanged,
    KnightsToRegent,
    KnightsByHand,
    // Same join for the knights question with VarManagementDelegated; the Goto right after Branch
    // also lands here when Branch does not jump.
    KnightsUnchanged,
    // Only the last question writes into the result slot. NoDetail (result 0) speaks and returns;
    // Detail (result 1) runs on to the fade-out at the end of the list, and that result is how
    // RulesTalk tells the two apart.
    NoDetail,
    Detail,
};

// clang-format off
constexpr auto kRulesTalkDelegation = Steps(
    Speaks<Cast::kRegent>(u"財政については、いかがなさいますか？"),
    ChoicePrompt(),
    Choose(u"scr/9001.txt(433)", u"摂政に任せる", u"自分で行う", u"変更しない"),
    Branch(Delegation::FinanceToRegent, Delegation::FinanceByHand, Delegation::FinanceUnchanged),
    Goto(Delegation::FinanceUnchanged),
    Label(Delegation::FinanceToRegent),
    SetVar(VarFinanceDelegated, 1),
    Goto(Delegation::FinanceUnchanged),
    Label(Delegation::FinanceByHand),
    SetVar(VarFinanceDelegated, 0),
    Label(Delegation::FinanceUnchanged),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"承知いたしました。", u"では、騎士たちの運用については", u"いかがなさいますか？"),
    ChoicePrompt(),
    Choose(u"scr/9001.txt(466)", u"摂政に任せる", u"自分で行う", u"変更しない"),
    Branch(Delegation::KnightsToRegent, Delegation::KnightsByHand, Delegation::KnightsUnchanged),
    Goto(Delegation::KnightsUnchanged),
    Label(Delegation::KnightsToRegent),
    SetVar(VarManagementDelegated, 1),
    Goto(Delegation::KnightsUnchanged),
    Label(Delegation::KnightsByHand),
    SetVar(VarManagementDelegated, 0),
    Label(Delegation::KnightsUnchanged),
    FigureByCode<Cast::kRegent, 631>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"かしこまりました。", u"そのように取り計らいましょう。"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"ところで、より詳しいご説明も", u"お聞きになりますか？", u"細かな仕組みについてのお話です。"),
    Speaks<Cast::kRegent>(u"政務を執るうえで必ずしも", u"知っておく必要はございません。", u"いわば、より細かな話でございます。"),
    FigureByCode<Cast::kRegent, 30>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/9001.txt(537)", u"いいえ", u"はい").IntoWork(CGTavScr::kResult),
    Branch(Delegation::NoDetail, Delegation::Detail),
    Return(),
    Label(Delegation::NoDetail),
    Speaks<Cast::kPrincess>(u"いいえ、今は結構よ。"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"では、お決めになった通りに", u"万事取り計らっておきましょう。"),
    Return(),
    Label(Delegation::Detail),
    Speaks<Cast::kPrincess>(u"ええ、聞かせてちょうだい。"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"承知いたしました。", u"ここから先は少々込み入った話に", u"なりますぞ。"),
    FadeOutSceneAlt()
);
// clang-format on

void PlayIfBuilt(SceneScript& s, std::u16string_view name)
{
    // A name missing from the registry is skipped without notice; callers check CanContinue
    // afterwards either way.
    if (const SceneDef* scene = FindScene(name))
        RunScene(s, *scene);
}

// Returns 0 as soon as the game cannot go on, and nonzero when the talk finished. Declining both
// the explanation and the detail plays only the two step lists and returns 1. Accepting both also
// plays four tutorial scenes, two after each list.
int RulesTalk(SceneScript& s)
{
    // The offer's answer lands in the result slot; 1 is the second answer, to hear the
    // explanation.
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
    // Both lists share one scene name. In this list only the final question has IntoWork(kResult),
    // so the test below reads the detail answer, not the offer.
    if (!RunSteps<kRulesTalkDelegation>(s, u"Scr9001OfficeRulesTalk"))
        return 0;
    // Any answer but the second ends the talk here with 1.
    if (s.Result() != 1)
        return 1;
    // The detailed explanation: the tutorial stage, then the advanced talk.
    PlayIfBuilt(s, u"Scr8051RulesSetStage");
    if (!CanContinue(s))
        return 0;
    PlayIfBuilt(s, u"Scr8051AdvancedIntro");
    // The bool from CanContinue becomes the return value, 1 or 0.
    return CanContinue(s);
}

// Lookups use these strings, not the constant names, so kWelcome is found as
// StrollOfficeRegentTalk3 and kFarewell as Scr91xxStrollOffice.
constexpr SceneDef kScenes[] = {
    Scene<kWelcome>(u"StrollOfficeRegentTalk3"),
    Scene<kStateOfAffairs>(u"StrollOfficeStateOfAffairs"),
    Scene<kRegentTalk1>(u"StrollOfficeRegentTalk1"),
    Scene<kRegentTalk2>(u"StrollOfficeRegentTalk2"),
    Scene<kFarewell>(u"Scr91xxStrollOffice"),
    SceneFunction(u"Scr9001OfficeRulesTalk", &RulesTalk),
};

} // namespace

// The table is a namespace-scope constant, so the returned span stays valid for the whole program.
std::span<const SceneDef> OfficeScenes()
{
    return kScenes;
}

} // namespace GTav
