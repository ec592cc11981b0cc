// Knight 33's lead-in and endings. On the night the order is to be carried
// out he comes to the princess's room with the squire watching; she calls
// the guards (his arrest, no partner ending) or hears him out, and he turns
// on the squire instead. Ending A: after her victory the regent's account
// of the order's fall and his family safe at court; ending B: after the
// chancellor's coronation he leaves the capital with his family.
#include "cast/Cast.h"
#include "scenario/retainers28/Knight33Household.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;
using namespace Knight33Household;

// Written into VarEndingItem by kEndingA's SetVar step, its only use in this file. kEndingB writes
// no such value.
constexpr int kKnight = 33;

// clang-format off
constexpr Step kGuards[] = {
    FigureByCode<Cast::kColin, 1231>(Layer::Figure2),
    Speaks<Cast::kColin>(u"……賢明なご判断です、姫様。"),
    Sound(kSnd<"012">), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"コラン殿、剣を捨てられよ。", u"姫様のお部屋に刃を持ち込むとは。", u"申し開きは牢で聞こう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1041>(Layer::Figure2),
    Speaks<Cast::kColin>(u"申し開きはいたしません。", u"すべて、私の罪です。"),
    Speaks<Cast::kColin>(u"……ただ、家族は何も知りません。"),
    Speaks<Cast::kColin>(u"摂政様、どうか妻と子供たちには", u"寛大なお裁きを。", u"それだけが、私の願いです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……考慮しよう。", u"連れて行け。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1041>(Layer::Figure2),
    Speaks<Cast::kColin>(u"姫様……お仕えできて、幸せでした。", u"どうか、お健やかに。"),
};
// Named so the same SceneDef can be both the target of Call in kLeadIn's Guards branch and an
// entry in kScenes, and defined before kLeadIn refers to it. kGuards sets no music, backdrop or
// text window of its own and has no EndScene(), so it plays over whatever kLeadIn left on screen.
// In kLeadIn, its Call is followed by kLeadIn's own EndScene().
constexpr SceneDef kGuardsScene = Scene<kGuards>(u"Scr6570EndingLeadInGuards");

// Like kGuards, this list opens with no clear or backdrop and carries no EndScene(). It runs in
// the room kLeadIn set up, and within this file it is called only from the end of kLeadIn3, after
// either reply. It switches to kMus<"03"> partway through and closes by clearing the Face layer
// and a Wait that takes a kTrs argument. The EndScene() after its Call in kLeadIn3 follows.
constexpr Step kFinale[] = {
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"……入ってこい。見ているのは分かっている。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"務めを果たされないおつもりですか。"),
    Music(30, kMus<"03">),
    FigureByCode<Cast::kColin, 1231>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"私の務めは、姫様をお守りすることだ。"),
    Sound(kSnd<"027">), FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"ならば、あなたもろとも……！"),
    Sound(kSnd<"030">), Overlay(kBac<"hb000202">),
    Speaks<Cast::kAttendant>(u"ぐあっ……！"),
    FigureByCode<Cast::kColin, 1231>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"……狩りの腕は、父に仕込まれた。", u"それだけは、与えられたものではない。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"裏切り者め……組織は、", u"あなたも、あなたの家族も", u"決して許しはしない……。"),
    Speaks<Cast::kAttendant>(u"……必ず、報いを……。"),
    Sound(kSnd<"020">), ClearLayer(Layer::Face), Wait(10, 30, kTrs<"8">),
};
// Defined ahead of kLeadIn3, whose Call(kFinaleScene) needs it as a constant. The same object is
// also listed in kScenes.
constexpr SceneDef kFinaleScene = Scene<kFinale>(u"Scr6570EndingLeadInFinale");

// Label ids for kLeadIn3, numbered from 1. Branch lists KillMe and YourFamily in the same order as
// Choose lists its two answers. The first answer therefore maps to KillMe and the second to
// YourFamily.
enum class LeadIn3 { KillMe = 1, YourFamily, Finale };
// The KillMe reply ends with Goto(Finale). YourFamily needs no Goto, because Label(Finale) follows
// it directly. The Goto just after Branch sends a run that passes Branch without a jump straight
// to Finale, with neither reply. All paths meet at Call(kFinaleScene), then EndScene(). Colin's
// key line is split: the first Speaks gives only its opening words, the attendant asks him to
// repeat, and the whole line follows with code 1431.
constexpr auto kLeadIn3 = Steps(
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"……姫様、どうかお下がりください。"),
    Music(30, kMus<"14">), ClearLayer(Layer::Face), FigureByCode<Cast::kColin, 1030>(Layer::Figure2),
    Speaks<Cast::kNarration>(u"扉の外で、かすかな足音がした。"),
    CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"コラン様、何をためらっておいでです。", u"王女は目の前におりますよ。"),
    FigureByCode<Cast::kColin, 1231>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"……黙れ。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"お忘れですか。", u"奥様も、お嬢様方も、あのお小さい坊ちゃんも、", u"すべて組織が与えたものだと。"),
    Speaks<Cast::kAttendant>(u"務めを果たせば、元通りの暮らしが", u"待っております。"),
    FigureByCode<Cast::kColin, 1231>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"与えられたものでも、"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"……何とおっしゃいました？", u"お声が小さくて聞こえませんな。"),
    FigureByCode<Cast::kColin, 1431>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"与えられたものでも、私の家族だ。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/6570.txt(508)", u"分かったわ、わたしを殺して", u"家族に二度と会えなくてもいいの？"),
    Branch(LeadIn3::KillMe, LeadIn3::YourFamily),
    Goto(LeadIn3::Finale),
    Label(LeadIn3::KillMe),
    Speaks<Cast::kPrincess>(u"分かったわ、わたしを殺して"),
    FigureByCode<Cast::kColin, 1431>(Layer::Figure2), Speaks<Cast::kColin>(u"……なんということを。"),
    Speaks<Cast::kColin>(u"そのようなお方だから、", u"私は剣を向けられないのです。"),
    Goto(LeadIn3::Finale),
    Label(LeadIn3::YourFamily),
    Speaks<Cast::kPrincess>(u"家族に二度と会えなくてもいいの？"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), Speaks<Cast::kColin>(u"……家族を守る道は、ほかにもあるはずです。"),
    Label(LeadIn3::Finale),
    Call(kFinaleScene),
    EndScene()
);
// Named so kLeadIn2 can Call it, and defined after kFinaleScene, which its own steps call.
constexpr SceneDef kLeadIn3Scene = Scene<kLeadIn3>(u"Scr6570EndingLeadIn3");

// Label ids for kLeadIn2. Continue (3) is where both replies rejoin before kLeadIn3 is called.
enum class LeadIn2 { FamilyFate = 1, AllLies, Continue };
// FamilyFate jumps to Continue with Goto, and AllLies falls through into it. A run that leaves
// Branch without a jump also goes to Continue, skipping both replies. The list ends with
// Call(kLeadIn3Scene) and has no EndScene() or Return() of its own. On the chain kLeadIn2 →
// kLeadIn3 → kFinale, the only EndScene() is the one in kLeadIn3.
constexpr auto kLeadIn2 = Steps(
    FigureByCode<Cast::kColin, 1231>(Layer::Figure2),
    Speaks<Cast::kColin>(u"……姫様。お話ししなければならないことがあります。"),
    Speaks<Cast::kColin>(u"私は、姫様のお命を奪うために", u"遣わされた者です。"),
    FigureByCode<Cast::kColin, 1431>(Layer::Figure2),
    Speaks<Cast::kColin>(u"十余年、ある組織の眠れる者として", u"この国で暮らしてまいりました。"),
    Speaks<Cast::kColin>(u"コランという名も、猟師の息子という生い立ちも。", u"妻も、子も……。", u"すべて、組織の指示で得たものです。"),
    Speaks<Cast::kColin>(u"そして今夜、その組織が命じたのです。", u"姫様を殺せ、と。"),
    Speaks<Cast::kColin>(u"……ですが、私にはできません。", u"どうしても。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/6570.txt(350)", u"あなたの家族はどうなるの？", u"全部、嘘だったの？"),
    Branch(LeadIn2::FamilyFate, LeadIn2::AllLies),
    Goto(LeadIn2::Continue),
    Label(LeadIn2::FamilyFate),
    Speaks<Cast::kPrincess>(u"あなたの家族はどうなるの？"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), Speaks<Cast::kColin>(u"……分かりません。", u"ですが、このままではいられない。"),
    Goto(LeadIn2::Continue),
    Label(LeadIn2::AllLies),
    Speaks<Cast::kPrincess>(u"全部、嘘だったの？"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), Speaks<Cast::kColin>(u"始まりは、嘘でした。"),
    Speaks<Cast::kColin>(u"ですが、娘たちの笑顔も、", u"妻と過ごした日々も、嘘ではありません。"),
    FigureByCode<Cast::kColin, 1431>(Layer::Figure2), Speaks<Cast::kColin>(u"姫様にお仕えした日々も。", u"……それだけは、信じていただきたい。", u"私の、本当の気持ちです。"),
    Label(LeadIn2::Continue),
    Call(kLeadIn3Scene)
);
// Called from three places in kLeadIn: the run past Branch, and the Nervous and YouAreNervous
// labels.
constexpr SceneDef kLeadIn2Scene = Scene<kLeadIn2>(u"Scr6570EndingLeadIn2");

// Label ids for kLeadIn, matched in order to the three Choose answers. Guards (3) is the third
// answer.
enum class LeadIn { Nervous = 1, YouAreNervous, Guards };
// SceneOpening wraps the first music, clear sequence and backdrop with SeenMark::First and
// SeenScr6570EndingLeadIn. The gate and the princess's room each get their own clear sequence and
// backdrop after that. Music(30, nullptr) runs before the choice, and this Choose alone in the
// file adds .IntoTrace(CGTavScr::kSceneChoice). Nervous and YouAreNervous each set Music(30,
// kMus<"04">), play a reply, Call kLeadIn2 and Return(). The run past Branch does the same with no
// reply and no music step. Guards sets kMus<"14">, calls kGuardsScene and ends with EndScene().
constexpr auto kLeadIn = Steps(
    SceneOpening(SeenMark::First, SeenScr6570EndingLeadIn, Music(0, kMus<"06">),
        ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
        Backdrop(kBac<"ha031000">), Wait(20, 30)),
    TextWindow(),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"コラン様、今夜が期限です。", u"お分かりですね。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"……分かっている。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"王女の寝所の警備は、", u"今夜に限って手薄にしてあります。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"手回しのいいことだ。", u"……それも組織の力か。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"私は扉の外でお待ちします。", u"見届けるのが、私の務めですので。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"……好きにしろ。", u"ただし、中には入るな。", u"これは、私一人の務めだ。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"承知いたしました。", u"……ご家族のためにも、お忘れなく。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"……言われるまでもない。", u"行くぞ。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha021000">), Wait(20, 30, kTrs<"6">),
    TextWindow(),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"（……この門をくぐるのも、今夜が最後か）"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"お早く。"),
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha161000">), CastFace<Cast::kPrincess, 0, 1>(), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"夜分に失礼いたします、姫様。", u"……お休みのところを、申し訳ありません。"),
    Speaks<Cast::kColin>(u"どうしても、お話ししたいことがありまして。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), Music(30, nullptr), ChoicePromptKeepingFace(),
    Choose(u"scr/6570.txt(180)", u"なんだか緊張するわ", u"緊張しているのはあなたのほうね", u"衛兵！")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(LeadIn::Nervous, LeadIn::YouAreNervous, LeadIn::Guards),
    Call(kLeadIn2Scene), Return(),
    Label(LeadIn::Nervous),
    Music(30, kMus<"04">), Speaks<Cast::kPrincess>(u"なんだか緊張するわ"),
    FigureByCode<Cast::kColin, 1431>(Layer::Figure2), Speaks<Cast::kColin>(u"……私もです、姫様。"),
    Call(kLeadIn2Scene), Return(),
    Label(LeadIn::YouAreNervous),
    Music(30, kMus<"04">), Speaks<Cast::kPrincess>(u"緊張しているのはあなたのほうね"),
    FigureByCode<Cast::kColin, 1431>(Layer::Figure2), Speaks<Cast::kColin>(u"……お見通しですか。かないませんね。"),
    Call(kLeadIn2Scene), Return(),
    Label(LeadIn::Guards),
    Music(30, kMus<"14">), Speaks<Cast::kPrincess>(u"衛兵！"),
    Call(kGuardsScene),
    EndScene()
);

// Label ids for kEndingA. DontMind, ScoldThem and LetMeCelebrate follow the order of the three
// Choose answers. MartheLaughs and FineWeather are join points. End, set apart at 90, is the jump
// target that passes over the SetVar.
enum class EndingA { DontMind = 1, ScoldThem, LetMeCelebrate, MartheLaughs, FineWeather, End = 90 };
// Four backdrops, with no figures on the first two. The narration speaks over a CastFace rather
// than a figure. At the choice, DontMind and ScoldThem Goto MartheLaughs, and LetMeCelebrate falls
// into it. A run past Branch jumps to FineWeather, skipping both the princess's reply and Marthe's
// thanks, and every path ends on Colin's closing line. After EndScene() come ReplayGuard() and
// IfReplay(EndingA::End). When IfReplay jumps, SetVar is passed over; otherwise VarEndingItem
// becomes 33.
constexpr auto kEndingA = Steps(
    SceneOpening(SeenMark::First, SeenScr6571EndingA, Music(0, kMus<"02">),
        Backdrop(kBac<"hb010000">), Wait(20, 20)),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"女王の戴冠から、ひと月が過ぎた。"),
    Speaks<Cast::kNarration>(u"王都の地下に潜んでいた組織は、", u"一人の騎士の証言によって暴かれた。"),
    Speaks<Cast::kNarration>(u"眠れる者たちは次々に捕らえられ、", u"組織は跡形もなく消え去った。"),
    Speaks<Cast::kNarration>(u"証言した騎士の名は、記録に残っていない。", u"ただ、女王はその騎士を罰することなく、", u"一つの務めを与えたという。"),
    Speaks<Cast::kNarration>(u"それは、騎士の望んだ務めであった。", u"そして、女王が何より", u"必要としていた務めでもあった。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"hb000100">), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kRegent>(u"コラン殿、女王陛下のご裁可が下りた。", u"貴殿を罪には問わぬ。"),
    Speaks<Cast::kRegent>(u"組織の残党から家族を守るため、", u"貴殿とその家族は城内に住まうこと。", u"それが陛下のお言葉だ。"),
    Speaks<Cast::kRegent>(u"そして貴殿には、新たな務めを", u"与えるとのことだ。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2), Wait(10, 20),
    TextWindow(),
    FigureByCode<Cast::kColin, 1041>(Layer::Figure2),
    Speaks<Cast::kColin>(u"……身に余るお裁きです。", u"本来なら、命で償うべき罪。", u"何なりとお申し付けください。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"陛下は仰せだ。", u"いずれ生まれる王家の子らの、", u"守り役を務めよ、と。"),
    Speaks<Cast::kRegent>(u"子を守ることにかけては、", u"貴殿の右に出る者はおるまい、", u"とのことだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1141>(Layer::Figure2),
    Speaks<Cast::kColin>(u"……はは。陛下には、かないませんな。"),
    FigureByCode<Cast::kColin, 1041>(Layer::Figure2),
    Speaks<Cast::kColin>(u"謹んでお受けいたします。", u"この命ある限り。", u"……少し、家族に知らせてまいります。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"058">), Wait(10, 30),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……やれやれ。", u"あの男が泣くのを初めて見た。"),
    Speaks<Cast::kRegent>(u"与えられた家族、と言ったか。", u"だが、あれを守り抜いたのは", u"あの男自身だ。"),
    Speaks<Cast::kRegent>(u"陛下、よいご判断でございました。", u"……私も、そう思います。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha090000">), Wait(10, 20),
    TextWindow(),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"お姫様ー！　じゃなかった、陛下ー！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"へいかー！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"へーかー！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"こらこら、お城のお庭で走っちゃだめですよ！", u"陛下のお花が踏まれちゃいます！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"ごめんなさーい！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"ごめんなさーい！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"なしゃーい！"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……もう。すっかりお城が", u"賑やかになりましたね、陛下。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"陛下、また鬼ごっこしよう！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"しよう！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"しよー！"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"陛下まで鬼ごっこなさるおつもりですか！？"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"009">), Wait(10, 20),
    CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMarthe>(u"陛下、子供たちが騒がしくて", u"申し訳ございません。", u"城の皆様にもご迷惑を。"),
    CastFace<Cast::kPrincess, 0, 1>(), ChoicePromptKeepingFace(),
    Choose(u"scr/6571.txt(331)", u"構わないわ", u"少しは叱らないとね", u"おかげでわたしも騒げるわ"),
    Branch(EndingA::DontMind, EndingA::ScoldThem, EndingA::LetMeCelebrate),
    Goto(EndingA::FineWeather),
    Label(EndingA::DontMind), Speaks<Cast::kPrincess>(u"構わないわ"), Goto(EndingA::MartheLaughs),
    Label(EndingA::ScoldThem), Speaks<Cast::kPrincess>(u"少しは叱らないとね"), Goto(EndingA::MartheLaughs),
    Label(EndingA::LetMeCelebrate), Speaks<Cast::kPrincess>(u"おかげでわたしも騒げるわ"),
    Label(EndingA::MartheLaughs),
    CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMarthe>(u"まあ、陛下ったら。", u"本当に、ありがとうございます。"),
    Label(EndingA::FineWeather),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kColin, 1131>(Layer::Figure2),
    Speaks<Cast::kColin>(u"陛下、今日もよいお天気ですね。"),
    EndScene(),
    ReplayGuard(), IfReplay(EndingA::End),
    SetVar(VarEndingItem, kKnight),
    Label(EndingA::End)
);

// Runs straight through, with no Choose, Branch, Label or SetVar, so unlike kEndingA it writes
// nothing to VarEndingItem. There are two backdrops, the first inside SceneOpening with the
// SeenScr65xxEndingB mark. Colin's codes here are 40 and 41. The princess's face uses
// CastFace<Cast::kPrincess, 10, 1>, where every other scene in this file passes 0.
constexpr auto kEndingB = Steps(
    SceneOpening(SeenMark::First, SeenScr65xxEndingB, Music(0, kMus<"04">),
        ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
        Backdrop(kBac<"ha070000">), FigureByCode<Cast::kGodefroy, 30>(Layer::Figure2), Wait(20, 30)),
    TextWindow(), FigureByCode<Cast::kGodefroy, 231>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(u"王冠は、このわしが戴くこととなった。", u"異論のある者はおるまいな。"),
    Speaks<Cast::kGodefroy>(u"王女殿下には、しばらく", u"離宮でお休みいただく。"),
    Speaks<Cast::kGodefroy>(u"殿下に仕えた騎士どもも、", u"望む者は去るがよい。", u"引き留めはせぬ。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha130000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 40>(Layer::Figure2), Wait(20, 30),
    TextWindow(), CastFace<Cast::kPrincess, 10, 1>(),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……行かれるのか、コラン殿。"),
    Speaks<Cast::kRegent>(u"姫様のお見送りとは、", u"ずいぶんと寂しい旅立ちになったな。", u"王都を離れて、どこへ参られる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 41>(Layer::Figure2),
    Speaks<Cast::kColin>(u"遠い土地へ。組織の目の届かぬところへ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様をお守りした騎士が、", u"王都を追われるように去るとはな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMarthe>(u"あなた、子供たちの支度ができました。"),
    FigureByCode<Cast::kColin, 41>(Layer::Figure2), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kColin>(u"姫様。どこにいても、私は姫様の騎士です。", u"……どうか、お元気で。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kLeadIn>(u"Scr6570EndingLeadIn"),
    kLeadIn2Scene,
    kLeadIn3Scene,
    kGuardsScene,
    kFinaleScene,
    Scene<kEndingA>(u"Scr6571EndingA"),
    Scene<kEndingB>(u"Scr65xxEndingB"),
};

} // namespace

// Returns a view over all seven SceneDef objects: the three top-level scenes built inline and the
// four named sub-scenes, which are the same objects the Call steps refer to. kScenes has static
// storage, so the span stays valid for the whole run. Entries keep the listed order, with kLeadIn
// first.
std::span<const SceneDef> Knight33EndingScenes()
{
    // The span's size comes from the array's extent, so adding or dropping a scene in kScenes
    // changes it with no count to keep in step.
    return kScenes;
}

} // namespace GTav
