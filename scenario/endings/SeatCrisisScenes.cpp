// The crises of the princess's own seat: the bankruptcy (a game-over ending
// in two variants by the seat's stat 2), the riot that warns of a
// revolution, and the revolution, whose outcome the princess decides: she
// flees, she speaks to the crowd (her status decides whether the speech
// averts the bloodshed or ends in her execution), or she makes the remark
// that costs her her head.
#include "cast/Cast.h"
#include "interfaces/GTavState.h"
#include "scenario/endings/EndingsScenes.h"
#include "scenario/endings/GameOverClose.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace Kit;

// The area number BankruptcyEnding passes to GetAreaField when it reads stat 2 (kAreaStat0 + 2) to
// choose between the two bankruptcy variants.
constexpr int kSeatArea = 1;
// The test is >=, so a value of exactly 3600 plays variant A and 3599 plays variant B.
constexpr int kRichTreasury = 3600; // the seat's stat 2 from which the first variant plays
// The test in RevolutionSpeech is <=, so a status of exactly 4900 still leads to the execution,
// and only 4901 or more lets the speech succeed.
constexpr int kSpeechThreshold = 4900; // the speech succeeds above this value
// The princess's status each speech option calls on: the honour ceiling,
// the honour, the prowess.
constexpr int kSpeechSelectors[] = { kUnitStatus0 + 2, kUnitStatus0 + 1, kUnitStatus0 + 3 };
// The work register that carries the chosen speech to its outcome.
constexpr WorkId kSpeechWork { 75 };

// These are the jump targets in kRevolution. Each Branch lists its labels in the same order as the
// options of the Choose before it, so the first option goes to the first label. The values start
// at 1 and must stay distinct within the scene. Speech is where the three speech options meet
// after each has stored its number in kSpeechWork.
enum class Labels
{
    Flee = 1,
    Speak,
    Remark,
    Beloved,
    Fools,
    WhoAmI,
    Speech,
};

// clang-format off

constexpr Step kBankruptcyEpilogue[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kMessageBackdrop), Pause(30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その夜、王女は人知れず王都を去った。"),
    Speaks<Cast::kNarration>(u"最後の王女が、歴史の舞台から", u"姿を消した瞬間であった。"),
    Speaks<Cast::kNarration>(u"主を失った国は、たちまち崩れ落ちた。"),
    Speaks<Cast::kNarration>(u"その領土は周辺の国々に分け取られ、", u"何十年にもわたって争いの種となったという。"),
    Call(kGameOverClose),
};
// The epilogue is a scene of its own so that both bankruptcy variants can end with the same Call.
// The call to kGameOverClose at the end of the epilogue is the only game-over close on the
// bankruptcy path.
constexpr SceneDef kBankruptcyEpilogueScene = Scene<kBankruptcyEpilogue>(u"Scr00xxBankruptcyEpilogue");

// This is the variant played when the seat's stat 2 is at least kRichTreasury. Its opening records
// its own seen mark and sets FlagBankruptcyEndingA, so the two variants are recorded separately.
// It does not close the game itself; the final Call hands over to the shared epilogue.
constexpr auto kBankruptcyA = Steps(
    SceneOpening(SeenMark::First, SeenScr00xxBankruptcyA, SetFlag(FlagBankruptcyEndingA, 1),
        ClearScreen(), Music(30, kMus<"08">), Backdrop(kBac<"ha160000">),
        FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2), Transition(30)),
    WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、城下はすっかり賑やかになりましたわね。").In(30),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"宝物庫にも、立派な品々が並んで。", u"姫様のご政道の賜物ですわ。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……侍女殿。その宝物庫の件で、お話が。"),
    Music(0, nullptr), FigureByCode<Cast::kRegent, 641>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"姫様。申し上げにくいことですが……。"),
    Speaks<Cast::kRegent>(u"この国の財政は、破綻いたしました。"),
    FigureByCode<Cast::kRegent, 640>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"は、破綻？　何をおっしゃるのです。", u"あんなに品物があるのに……。"),
    FigureByCode<Cast::kRegent, 241>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"品物はあっても、金がないのです。"),
    Speaks<Cast::kRegent>(u"城も町も大きくなりすぎました。", u"その維持の費用が、収入をはるかに上回っている。"),
    FigureByCode<Cast::kRegent, 240>(Layer::Figure1), FigureByCode<Cast::kMaid, 221>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そんな……。"),
    FigureByCode<Cast::kRegent, 441>(Layer::Figure1), FigureByCode<Cast::kMaid, 220>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"借りられる所からは、すべて借り尽くしました。"),
    Music(30, kMus<"04">), FigureByCode<Cast::kRegent, 440>(Layer::Figure1), FigureByCode<Cast::kMaid, 221>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……では、これから、どうなるのです？"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 220>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"遠からず、債権者たちが城に押し寄せましょう。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様……。"),
    FigureByCode<Cast::kRegent, 641>(Layer::Figure1), FigureByCode<Cast::kMaid, 420>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様。悪いことは申しません。", u"今のうちに、国をお離れください。"),
    FigureByCode<Cast::kRegent, 640>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"国を……離れる……。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"お命あっての物種です。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"わかりました。お支度をいたします。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"私は残って、後始末をいたしましょう。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 121>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……姫様。わたくしたちの宮廷暮らしも、", u"これでおしまいですわね。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"でも、ご心配なく。", u"どこへでもお供いたしますから。"),
    Call(kBankruptcyEpilogueScene)
);

// This is the variant played when the stat is below kRichTreasury, for example 3599. It uses the
// same backdrop and the same closing Call as variant A, but its own music, seen mark and flag
// (FlagBankruptcyEndingB).
constexpr auto kBankruptcyB = Steps(
    SceneOpening(SeenMark::First, SeenScr00xxBankruptcyB, SetFlag(FlagBankruptcyEndingB, 1),
        ClearScreen(), Music(30, kMus<"04">), Backdrop(kBac<"ha160000">),
        FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2), Transition(30)),
    WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、大変です！", u"金庫を確かめてまいりました！").In(30),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"残っていたのは……銀貨が、たったの三枚。"),
    FigureByCode<Cast::kRegent, 241>(Layer::Figure1), FigureByCode<Cast::kMaid, 220>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……三枚、ですか。"),
    FigureByCode<Cast::kRegent, 240>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"三枚です。何度数えても、三枚でした。"),
    FigureByCode<Cast::kRegent, 641>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様。この国の財政は、", u"もはや立て直しようがありません。"),
    FigureByCode<Cast::kRegent, 640>(Layer::Figure1), FigureByCode<Cast::kMaid, 121>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そんな……わたくしのお給金も……？"),
    FigureByCode<Cast::kRegent, 441>(Layer::Figure1), FigureByCode<Cast::kMaid, 120>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"侍女殿、今それを気にしますか。"),
    FigureByCode<Cast::kRegent, 440>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"気にしますとも！"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……姫様。今のうちに、国をお離れください。"),
    Speaks<Cast::kRegent>(u"このままでは、債権者に何をされるか", u"わかりません。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"わかりました。姫様、すぐにお支度を。"),
    Speaks<Cast::kMaid>(u"この銀貨三枚は、旅の路銀にいたしましょう。"),
    Call(kBankruptcyEpilogueScene)
);

// Both variants are wrapped as SceneDefs so that BankruptcyEnding can run them through Picked<>
// and so that kSeatCrisisScenes can list them by name.
constexpr SceneDef kBankruptcyAScene = Scene<kBankruptcyA>(u"Scr00xxBankruptcyA");
constexpr SceneDef kBankruptcyBScene = Scene<kBankruptcyB>(u"Scr00xxBankruptcyB");

// The regent's announcement outside a running game.
constexpr auto kBankruptcyNotice = Steps(
    Music(0, kMus<"04">), Backdrop(kBac<"ha080000">), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kRegent, 431>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"姫様、ご報告いたします。", u"国の財政が、ついに破綻いたしました。"),
    Speaks<Cast::kRegent>(u"金庫は空、借り入れの当てもございません。", u"……これより、どうなさいますか。")
);

// Unlike the bankruptcy and revolution scenes, the riot ends with a plain EndScene and calls no
// game-over close. It only sets FlagRiotEnding and its seen mark, so play goes on after it.
constexpr auto kRiot = Steps(
    SceneOpening(SeenMark::First, SeenScr00xxRiot, SetFlag(FlagRiotEnding, 1),
        Music(0, kMus<"14">), ClearScreen(), Sound(kSnd<"069">), Backdrop(kBac<"ib010000">), Wait(30, 30)),
    TextWindow(), CastFace<Cast::kBanditChief, 0, 1>(),
    Speaks<Cast::kAgitator>(u"みんな、聞いてくれ！", u"俺たちはもう我慢の限界だ！"),
    Speaks<Cast::kAgitator>(u"パンは値上がりする一方、", u"税は重くなるばかり！"),
    Speaks<Cast::kAgitator>(u"それもこれも、城のお姫様が", u"何一つまともに治められないからだ！"),
    Speaks<Cast::kAgitator>(u"あんな小娘に、この国を任せておけるか！"),
    Sound(kSnd<"069">), ClearLayer(Layer::Face),
    Speaks<Cast::kCrowd>(u"そうだ、そうだ！", u"城へ押しかけろ！"),
    FadeOutScene(), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kRegent>(u"姫様。城下で、民が騒ぎを起こしております。"),
    Speaks<Cast::kRegent>(u"飢えた者どもが、扇動者に踊らされているのです。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……でも、お腹を空かせているのは", u"本当なのでしょう？"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"同情は結構。ですが、暴徒は暴徒です。"),
    Speaks<Cast::kRegent>(u"放っておけば、騒ぎは町中に広がりましょう。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"何だか、気の毒ですわ。"),
    FigureByCode<Cast::kRegent, 641>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"気の毒で済めばよいのですがね。"),
    Speaks<Cast::kRegent>(u"姫様、騎士を遣わして鎮めるべきです。"),
    FigureByCode<Cast::kRegent, 640>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"力ずくで、ですか……。"),
    FigureByCode<Cast::kRegent, 641>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"今のうちに手を打たねば、", u"取り返しのつかぬことになります。"),
    Speaks<Cast::kRegent>(u"王が民に倒された例も、", u"この国の歴史にはあるのですから。"),
    EndScene()
);

// This ending is reached only from RevolutionSpeech, after a speech whose status is above
// kSpeechThreshold. It closes with kGameOverCloseReturning, the same close as the flee and remark
// branches of kRevolution.
constexpr Step kRevolutionAverted[] = {
    EndScene(), TextWindow(),
    Music(30, kMus<"02">), Backdrop(kBac<"ha230000">), Wait(30, 30), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"流血の惨事は、こうして避けられた。"),
    Speaks<Cast::kNarration>(u"だが民は、自らの力を知ってしまった。"),
    Speaks<Cast::kNarration>(u"王女は民の代表に政を委ね、", u"自らは古城へと退いた。"),
    Speaks<Cast::kNarration>(u"それは、この時代に唯一の、", u"血の流れない政権の移譲であったという。"),
    Speaks<Cast::kNarration>(u"王都の人々は、去りゆく王女を涙で見送った。"),
    Backdrop(kMessageBackdrop),
    Speaks<Cast::kNarration>(u"古城で暮らす王女のもとには、", u"季節ごとに民からの贈り物が届いた。"),
    Speaks<Cast::kNarration>(u"王女は政から離れても、", u"長くこの国の象徴として愛され続けた。"),
    Speaks<Cast::kNarration>(u"人々は祝い事があるたびに、", u"古城の方角へ杯を掲げた。"),
    Speaks<Cast::kNarration>(u"王女の肖像は、どの家の壁にも", u"飾られていたという。"),
    Speaks<Cast::kNarration>(u"民とともにあった、最後の王女。"),
    Speaks<Cast::kNarration>(u"その名は、今も人々の心に生きている。"),
    Call(kGameOverCloseReturning),
};

// This scene plays in two cases: in replay mode, and in a game when the chosen status is at or
// below kSpeechThreshold. It is the one revolution ending that closes with
// kGameOverCloseVariableFirst instead of kGameOverCloseReturning.
constexpr Step kRevolutionExecution[] = {
    Sound(kSnd<"069">), Backdrop(kBac<"ib010000">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"だが、王女の言葉は", u"群衆の怒りに油を注いだだけだった。"),
    Speaks<Cast::kNarration>(u"石が飛び、城門は破られた。"),
    Speaks<Cast::kNarration>(u"王女は、なだれ込んだ民に捕らえられた。"),
    CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 290, 30, 1>(), u"姫様！　姫様ぁっ！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 290, 30, 3>(), u"離して！　姫様を……姫様を返して……！"),
    Sound(kSnd<"011">), ClearScreen(), Backdrop(kBac<"hb000200">), Wait(30, 30, kTrs<"8">), WaitPage(0),
    Sound(kSnd<"020">), Pause(30),
    FadeOutScene(), Backdrop(kMessageBackdrop), Pause(30), Backdrop(kMessageBackdrop), Pause(30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女が処刑されたのは、その翌日のことであった。"),
    Speaks<Cast::kNarration>(u"侍女は最後まで、その場を離れなかったという。"),
    Speaks<Cast::kNarration>(u"王女の死をもって、この国の王家は絶えた。"),
    Speaks<Cast::kNarration>(u"民の起こした革命は、やがて国境を越え、", u"諸国へと燃え広がっていった。"),
    Speaks<Cast::kNarration>(u"それは、王の時代の終わりの始まりであった。"),
    Speaks<Cast::kNarration>(u"悲劇の王女の物語は、後の世に", u"一つの伝説として語り継がれている。"),
    Call(kGameOverCloseVariableFirst),
};

// Both speech outcomes are SceneDefs so that RevolutionSpeech can start them with RunScene and so
// that they appear in kSeatCrisisScenes under their own names.
constexpr SceneDef kRevolutionAvertedScene = Scene<kRevolutionAverted>(u"Scr0071RevolutionAverted");
constexpr SceneDef kRevolutionExecutionScene = Scene<kRevolutionExecution>(u"Scr0071RevolutionExecution");

// The narration of a speech that reaches the crowd, by option, and the page
// all three share.
constexpr Step kBelovedHeard[] = {
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女の言葉は静かに、", u"しかし確かに民の胸に届いた。"),
    Speaks<Cast::kNarration>(u"こうして、血が流れることはなかった。"),
};
// This is the narration for option 1. kHeard in RevolutionSpeech indexes these arrays by the
// number stored with SetWork, so this one must stay second, between kBelovedHeard (0) and
// kWhoAmIHeard (2).
constexpr Step kFoolsHeard[] = {
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女の凛とした一喝に、", u"群衆は水を打ったように静まった。"),
    Speaks<Cast::kNarration>(u"その声には、紛れもない王の威厳があった。"),
    Speaks<Cast::kNarration>(u"民は思わず膝をつき、頭を垂れた。"),
    Speaks<Cast::kNarration>(u"こうして、血が流れることはなかった。"),
};
// This is the narration for option 2, stored by the WhoAmI label. Like the other two, it ends on
// the page that all three share, and the averted ending follows it.
constexpr Step kWhoAmIHeard[] = {
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は、冷ややかに群衆を見下ろした。"),
    Speaks<Cast::kNarration>(u"その眼差しに射すくめられ、", u"先頭の男が思わず後ずさった。"),
    Speaks<Cast::kNarration>(u"一人、また一人と、民は武器を下ろしていった。"),
    Speaks<Cast::kNarration>(u"こうして、血が流れることはなかった。"),
};

// clang-format on
// After the speech: the execution in a replay; in a game the option's
// status of the princess decides.
int RevolutionSpeech(SceneScript& s)
{
    // This reads the option number that the Beloved, Fools or WhoAmI label in kRevolution stored
    // just before calling this scene: 0, 1 or 2.
    int option = s.WorkAt(kSpeechWork);
    // Any other value, such as -1 or 3, returns 1 without playing either outcome. This also keeps
    // the two array lookups below in range.
    if (option < 0 || option > 2)
        return 1;
    // The replay flag is refreshed from IsFunMode on every run. When it is nonzero, the execution
    // always plays, whatever option was chosen.
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode() != 0)
        return RunScene(s, kRevolutionExecutionScene);
    // kSpeechSelectors maps the option to a status of the princess's unit. Option 0 reads
    // kUnitStatus0 + 2, option 1 reads kUnitStatus0 + 1, and option 2 reads kUnitStatus0 + 3. For
    // example, option 1 with a value of 4900 leads to the execution, while 4901 goes on to the
    // narration.
    if (GetUnitField(s, kPrincessUnit, kSpeechSelectors[option]) <= kSpeechThreshold)
        return RunScene(s, kRevolutionExecutionScene);
    // The order of this array must match the option numbers stored by the three labels, because
    // option is used directly as the index.
    static constexpr std::span<const Step> kHeard[] = { kBelovedHeard, kFoolsHeard, kWhoAmIHeard };
    // The narration runs under the name of the revolution scene. If RunSteps fails, the function
    // returns 0 and the averted ending does not play.
    if (!RunSteps(s, kHeard[option], u"Scr0071Revolution"))
        return 0;
    // The result of RunScene is not used. Whether play goes on is decided by the CanContinue check
    // that follows.
    RunScene(s, Picked<kRevolutionAvertedScene>());
    if (!CanContinue(s))
        return 0;
    return EndScene(s);
}

// clang-format off
constexpr SceneDef kRevolutionSpeechScene = SceneFunction(u"Scr0071RevolutionSpeech", &RevolutionSpeech);

constexpr auto kRevolution = Steps(
    SceneOpening(SeenMark::First, SeenScr0071Revolution, SetFlag(FlagRevolutionEnding, 1),
        ClearScreen(), Music(30, kMus<"14">), Backdrop(kBac<"ib010000">), Wait(30, 30)),
    TextWindow(), CastFace<Cast::kBanditChief, 0, 1>(),
    Speaks<Cast::kAgitator>(u"みんな、城へ行くぞ！"),
    Speaks<Cast::kAgitator>(u"もう頼み事なんかしない！", u"俺たちの手で、この国を変えるんだ！"),
    Speaks<Cast::kAgitator>(u"役立たずのお姫様を、玉座から引きずり下ろせ！"),
    Speaks<Cast::kAgitator>(u"俺たちの力を、見せてやれ！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kCrowd>(u"おおおおっ！"),
    FadeOutScene(), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kRegent, 641>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kRegent>(u"姫様、一大事です。"),
    Speaks<Cast::kRegent>(u"城下の暴動が、ついに革命となりました。", u"民の群れが、この城へ押し寄せております。"),
    FigureByCode<Cast::kRegent, 640>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そんな……！　門は、門は持つのですか！？"),
    FigureByCode<Cast::kRegent, 641>(Layer::Figure1), FigureByCode<Cast::kMaid, 420>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"長くは持ちますまい。", u"兵の中にも、民に加わる者が出ております。"),
    FigureByCode<Cast::kRegent, 640>(Layer::Figure1), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、どうしましょう……！"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 420>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"道は多くありません。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様、何か手は……。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様。ご決断を。", u"……どうなさいますか？"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/0071.txt(1823)", u"古城へ逃れる", u"民の前に出て話をする", u"パンがないならお菓子を……"),
    Branch(Labels::Flee, Labels::Speak, Labels::Remark),
    EndScene(), Return(),

    Label(Labels::Flee),
    Speaks<Cast::kPrincess>(u"……古城へ逃れましょう。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"賢明なご判断です。", u"裏門から抜け出せば、まだ間に合います。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"お支度はわたくしが。お急ぎください！"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様、振り返ってはなりません。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その夜、王女はわずかな供を連れて城を逃れた。"),
    ClearScreen(), Music(30, kMus<"02">), Backdrop(kBac<"ha230000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女が身を寄せたのは、山あいの古い城であった。"),
    Speaks<Cast::kNarration>(u"王都では民の代表が集まり、", u"新たな政の仕組みが生まれた。"),
    Speaks<Cast::kNarration>(u"王のいない国は、しばらく混乱が続いたという。"),
    Speaks<Cast::kNarration>(u"古城の王女を訪ねる者は、", u"年ごとに少なくなった。"),
    Speaks<Cast::kNarration>(u"王女はそこで、静かに余生を過ごした。"),
    Speaks<Cast::kNarration>(u"傍らには、最後まで一人の侍女が", u"仕えていたという。"),
    Speaks<Cast::kNarration>(u"それが、この国の最後の王女の物語である。"),
    Call(kGameOverCloseReturning),
    Return(),

    Label(Labels::Speak),
    Speaks<Cast::kPrincess>(u"民の前に出て話をするわ。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様！　危のうございます！"),
    FigureByCode<Cast::kRegent, 641>(Layer::Figure1), FigureByCode<Cast::kMaid, 420>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……正気ですか。"),
    Speaks<Cast::kRegent>(u"怒れる民の前に立つなど、", u"石を投げてくれと言うようなものです。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……ですが、それが姫様のお覚悟ならば。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"わたくしも、お供いたします！"),
    ClearScreen(), Backdrop(kBac<"ha150000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は城門を開け放ち、", u"民の前へと歩み出た。"),
    ClearScreen(), Backdrop(kBac<"ha280000">), Wait(30, 30), Sound(kSnd<"001">),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kCrowd>(u"出てきたぞ！　お姫様だ！"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、お気をつけて……！"),
    CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、お言葉をお選びください。", u"その一言で、すべてが決まります。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/0071.txt(1737)", u"愛する民よ", u"愚か者ども、控えなさい！", u"わたしを誰だと思っているの？"),
    Branch(Labels::Beloved, Labels::Fools, Labels::WhoAmI),
    EndScene(), Return(),
    Label(Labels::Beloved), SetWork(kSpeechWork, 0),
    Speaks<Cast::kPrincess>(u"愛する民よ。", u"どうか、わたしの話を聞いてください。"),
    Goto(Labels::Speech),
    Label(Labels::Fools), SetWork(kSpeechWork, 1),
    Speaks<Cast::kPrincess>(u"愚か者ども、控えなさい！"),
    Goto(Labels::Speech),
    Label(Labels::WhoAmI), SetWork(kSpeechWork, 2),
    Speaks<Cast::kPrincess>(u"……あなたたち、", u"わたしを誰だと思っているの？"),
    Label(Labels::Speech),
    Call(kRevolutionSpeechScene),
    Return(),

    Label(Labels::Remark),
    Speaks<Cast::kPrincess>(u"パンがないならお菓子を食べればいいじゃない。"),
    Music(0, nullptr), FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ひ、姫様……！　今、何と……！"),
    FigureByCode<Cast::kRegent, 641>(Layer::Figure1), FigureByCode<Cast::kMaid, 420>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……終わりましたな、何もかも。"),
    Sound(kSnd<"011">), ClearScreen(), Backdrop(kBac<"hb000200">), Wait(30, 30, kTrs<"8">), WaitPage(0),
    Sound(kSnd<"020">), Pause(30),
    FadeOutScene(), Backdrop(kMessageBackdrop), Pause(30),
    TextWindow(), Music(0, kMus<"02">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女の言葉は、城門の外にまで伝わった。"),
    Speaks<Cast::kNarration>(u"怒り狂った民は城になだれ込み、", u"王女はその日のうちに捕らえられた。"),
    Speaks<Cast::kNarration>(u"数日の後、王女は広場で処刑された。"),
    Speaks<Cast::kNarration>(u"「パンがないならお菓子を」", u"その一言は、愚かな王の代名詞として", u"今も語り継がれている。"),
    Call(kGameOverCloseReturning)
);

// clang-format on
int BankruptcyEnding(SceneScript& s)
{
    // Outside a running game, only the regent's short notice plays. Neither variant runs, no
    // ending flag is set, VarGameOver is not written, and the result of RunSteps is returned.
    if (!s.Data->IsInGame())
        return RunSteps<kBankruptcyNotice>(s, u"Scr00xxBankruptcyEnding");
    // Inside a game, stat 2 of area kSeatArea decides the variant: 3600 or more gives A, and
    // anything lower gives B.
    bool rich = GetAreaField(s, kAreaStat0 + 2, kSeatArea) >= kRichTreasury;
    // The result of RunScene is ignored. VarGameOver is written and 1 is returned whichever way
    // the scene ended.
    RunScene(s, rich ? Picked<kBankruptcyAScene>() : Picked<kBankruptcyBScene>());
    WriteVar(s, VarGameOver, 1);
    return 1;
}

// clang-format off

constexpr SceneDef kSeatCrisisScenes[] = {
    SceneFunction(u"Scr00xxBankruptcyEnding", &BankruptcyEnding),
    kBankruptcyAScene,
    kBankruptcyBScene,
    kBankruptcyEpilogueScene,
    Scene<kRiot>(u"Scr00xxRiot"),
    Scene<kRevolution>(u"Scr0071Revolution"),
    kRevolutionAvertedScene,
    kRevolutionExecutionScene,
};

// clang-format on

} // namespace

// This returns a view of the eight entries in kSeatCrisisScenes. The array has static storage, so
// the span stays valid for as long as the program runs.
std::span<const SceneDef> SeatCrisisScenes()
{
    return kSeatCrisisScenes;
}

} // namespace GTav
