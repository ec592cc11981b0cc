// Knight 32's three summons: his language lessons in the princess's room.
// The princess's answers branch into a small conversation tree with the
// maid; every path rejoins one farewell and the same affinity gain of 1200
// (none in a replay).
//
// A stop inside a branch ends the summon there: the farewell and the gain
// would otherwise still run after the game had ended.
#include "cast/Cast.h"
#include "scenario/retainers28/Knight32Frame.h"

namespace GTav
{

namespace
{

using namespace Knight32Frame;

// clang-format off
// --- The second summon's tree ---
constexpr Step kS2AAA[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"かんしゃ……「ありがとう」と、おなじ？"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そうです！　ちょっと丁寧な", u"「ありがとう」なんですよ。"),
    Speaks<Cast::kMaid>(u"目上の方に使うと、喜ばれます。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"では……姫さま、おそれいります！"),
};
// Builds knight 32's three summon scenes and returns them in one list, together with the subscenes
// of their trees. Each root first calls the shared opening from Knight32Frame, asks a choice and
// uses Branch to jump to a label. The first summon answers inline, while the second and third call
// a tree of subscenes: each node asks its own choice, has the princess repeat her pick and calls
// one leaf. Control then returns up the tree to a farewell that calls kFarewellCutScene. After it,
// IfReplay jumps past AddAffinity to End, so a replay adds nothing.
constexpr Step kS2AAB[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"こわく、ない……？"),
    Speaks<Cast::kBenoit>(u"では、どうして、「おそれ」、ですか？"),
    Speaks<Cast::kBenoit>(u"ことば、ふしぎ、です。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ふふ、この国の言葉はややこしいですよね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"でも、おぼえます。", u"姫さまの、ことば、だから。"),
};
// AAA answers Gratitude and AAB answers NotFear. Leaves hold no choice, so after their last line
// control goes back to the Return following their Call in kS2AA.
constexpr SceneDef kS2AAAScene = Scene<kS2AAA>(u"Scr6451Summon2BranchAAA");
constexpr SceneDef kS2AABScene = Scene<kS2AAB>(u"Scr6451Summon2BranchAAB");

// Values start at 1 in the order of the two Choose texts; the princess's echo under each label
// repeats the matching text.
enum class S2AA { Gratitude = 1, NotFear };
// Node two levels below kSummon2. After Choose, Branch jumps to the picked label, and the Return
// after it ends the scene if no jump is taken. Each label calls one leaf and returns to kS2A,
// which returns to the root.
constexpr auto kS2AA = Steps(
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"おそれ……いります？"),
    Speaks<Cast::kBenoit>(u"こわい、ですか？　わたし、なにも、", u"こわくない、です！"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(1691)", u"感謝の言葉よ", u"怖いという意味じゃないの"),
    Branch(S2AA::Gratitude, S2AA::NotFear), Return(),
    Label(S2AA::Gratitude), Speaks<Cast::kPrincess>(u"感謝の言葉よ"), Call(kS2AAAScene), Return(),
    Label(S2AA::NotFear), Speaks<Cast::kPrincess>(u"怖いという意味じゃないの"), Call(kS2AABScene), Return()
);
// Called only from the Honoured label of kS2A.
constexpr SceneDef kS2AAScene = Scene<kS2AA>(u"Scr6451Summon2BranchAA");

// The leaves share one staging rule: before the maid speaks her figure goes to code 21 and his to
// 1040, and before he answers hers goes to 20 and his to 1041.
constexpr Step kS2ABA[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"たべおわった、とき……！"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そうです。ブノワ様、いつも黙って", u"食べていらっしゃいますもんね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"つぎから、いいます。", u"ごちそうさま、でした！"),
};
constexpr Step kS2ABB[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"つくった、ひとへ……。"),
    Speaks<Cast::kBenoit>(u"では、まいにち、侍女さんに、", u"いう、ですね。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ、嬉しい！　毎日言ってくださいね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"はい！　ごちそうさま、です！"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……まだ何も食べていませんよ？"),
};
constexpr SceneDef kS2ABAScene = Scene<kS2ABA>(u"Scr6451Summon2BranchABA");
constexpr SceneDef kS2ABBScene = Scene<kS2ABB>(u"Scr6451Summon2BranchABB");

// AfterMeal calls kS2ABAScene and ThankCook calls kS2ABBScene, in the order of the Choose texts.
enum class S2AB { AfterMeal = 1, ThankCook };
constexpr auto kS2AB = Steps(
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ごちそう、さま……。"),
    Speaks<Cast::kBenoit>(u"ごちそう、は、おいしい、たべもの。"),
    Speaks<Cast::kBenoit>(u"さま、は……えらい、ひと？"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(1831)", u"食べ終わった時に言うの", u"料理を作った人へのお礼よ"),
    Branch(S2AB::AfterMeal, S2AB::ThankCook), Return(),
    Label(S2AB::AfterMeal), Speaks<Cast::kPrincess>(u"食べ終わった時に言うの"), Call(kS2ABAScene), Return(),
    Label(S2AB::ThankCook), Speaks<Cast::kPrincess>(u"料理を作った人へのお礼よ"), Call(kS2ABBScene), Return()
);
constexpr SceneDef kS2ABScene = Scene<kS2AB>(u"Scr6451Summon2BranchAB");

// Top of the HardWords side of the second summon. Honoured leads to the kS2AA node and
// ThanksForFood to kS2AB, each with two leaves, so this side has four endings.
enum class S2A { Honoured = 1, ThanksForFood };
// Called from the HardWords label of kSummon2; it uses the same Choose, Branch, Return, Label
// layout as every node below it.
constexpr auto kS2A = Steps(
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"むずかしい、ことば……がんばります！"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(1645)", u"「恐れ入ります」", u"「ごちそうさま」"),
    Branch(S2A::Honoured, S2A::ThanksForFood), Return(),
    Label(S2A::Honoured), Speaks<Cast::kPrincess>(u"「恐れ入ります」"), Call(kS2AAScene), Return(),
    Label(S2A::ThanksForFood), Speaks<Cast::kPrincess>(u"「ごちそうさま」"), Call(kS2ABScene), Return()
);
constexpr SceneDef kS2AScene = Scene<kS2A>(u"Scr6451Summon2BranchA");

constexpr Step kS2BAA[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"はい。わたしの、だいすきな、ことば。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"あなたは光……なんだか詩みたいですね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"みなみの、ひと、みんな、しじん、です。"),
};
// The maid's figure code changes across her three lines, from 21 to 221 to 421, each set just
// before she speaks.
constexpr Step kS2BAB[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"姫さま、じょうず！", u"はつおん、かんぺき、です！"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ナ・ミレ！　……わたくしのはどうですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"侍女さん、は……「ナ・ミル」。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ミル？　何か違うんですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ミル、は……ひつじ。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ひ、羊！？"),
};
constexpr SceneDef kS2BAAScene = Scene<kS2BAA>(u"Scr6451Summon2BranchBAA");
constexpr SceneDef kS2BABScene = Scene<kS2BAB>(u"Scr6451Summon2BranchBAB");

// Thanks node: Lovely calls kS2BAAScene and NaMire calls kS2BABScene; under NaMire the princess
// repeats the word he has just taught.
enum class S2BA { Lovely = 1, NaMire };
constexpr auto kS2BA = Steps(
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ありがとう、は……「ナ・ミレ」。"),
    Speaks<Cast::kBenoit>(u"ナ、は、あなた。ミレ、は、ひかり。"),
    Speaks<Cast::kBenoit>(u"あなたは、ひかり、という、いみ、です。"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(2031)", u"素敵な言葉ね", u"ナ・ミレ"),
    Branch(S2BA::Lovely, S2BA::NaMire), Return(),
    Label(S2BA::Lovely), Speaks<Cast::kPrincess>(u"素敵な言葉ね"), Call(kS2BAAScene), Return(),
    Label(S2BA::NaMire), Speaks<Cast::kPrincess>(u"ナ・ミレ"), Call(kS2BABScene), Return()
);
constexpr SceneDef kS2BAScene = Scene<kS2BA>(u"Scr6451Summon2BranchBA");

constexpr Step kS2BBA[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ほんとう、ですか！"),
    Speaks<Cast::kBenoit>(u"いつか、いっしょに、いきましょう！", u"ふねで、とおか、です。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"十日も船に！？", u"姫様、わたくしもお供しますからね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"はい、侍女さんも、いっしょ！"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……でもわたくし、船に弱いんです。"),
};
constexpr Step kS2BBB[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"この、くにの、そらも……「ソラ」、です。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"どうしてですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"姫さまが、いる、そら、だから。"),
};
constexpr SceneDef kS2BBAScene = Scene<kS2BBA>(u"Scr6451Summon2BranchBBA");
constexpr SceneDef kS2BBBScene = Scene<kS2BBB>(u"Scr6451Summon2BranchBBB");

// Pretty node: YourSky calls kS2BBAScene and OurSky calls kS2BBBScene.
enum class S2BB { YourSky = 1, OurSky };
constexpr auto kS2BB = Steps(
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"きれい、は……「ソラ」。"),
    Speaks<Cast::kBenoit>(u"そら、と、おなじ、おと。", u"わたしの、くに、そら、いちばん、きれい。"),
    Speaks<Cast::kBenoit>(u"だから、おなじ、ことば、です。"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(2180)", u"あなたの国の空を見てみたい", u"この国の空は？"),
    Branch(S2BB::YourSky, S2BB::OurSky), Return(),
    Label(S2BB::YourSky), Speaks<Cast::kPrincess>(u"あなたの国の空を見てみたい"), Call(kS2BBAScene), Return(),
    Label(S2BB::OurSky), Speaks<Cast::kPrincess>(u"この国の空は？"), Call(kS2BBBScene), Return()
);
constexpr SceneDef kS2BBScene = Scene<kS2BB>(u"Scr6451Summon2BranchBB");

constexpr Step kS2BCA[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"……「エ・ルナ」。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ！　ブノワ様、お顔が真っ赤です！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"い、いまの、れんしゅう、です！", u"れんしゅう！"),
};
constexpr Step kS2BCB[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ありがとう、ございます……。"),
    Speaks<Cast::kBenoit>(u"いつか、ちゃんと、いいます。"),
};
constexpr SceneDef kS2BCAScene = Scene<kS2BCA>(u"Scr6451Summon2BranchBCA");
constexpr SceneDef kS2BCBScene = Scene<kS2BCB>(u"Scr6451Summon2BranchBCB");

// Love node: WillWait leads to kS2BCA and NoNeed to kS2BCB, the only leaf in this tree without
// maid lines.
enum class S2BC { WillWait = 1, NoNeed };
constexpr auto kS2BC = Steps(
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"すき、は……。"),
    Speaks<Cast::kBenoit>(u"……は、はずかしい、です。"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(2311)", u"教えてくれるまで待つわ", u"無理しなくていいわ"),
    Branch(S2BC::WillWait, S2BC::NoNeed), Return(),
    Label(S2BC::WillWait), Speaks<Cast::kPrincess>(u"教えてくれるまで待つわ"), Call(kS2BCAScene), Return(),
    Label(S2BC::NoNeed), Speaks<Cast::kPrincess>(u"無理しなくていいわ"), Call(kS2BCBScene), Return()
);
constexpr SceneDef kS2BCScene = Scene<kS2BC>(u"Scr6451Summon2BranchBC");

// The only three-way node: Thanks, Pretty and Love follow the three Choose texts and lead to
// kS2BA, kS2BB and kS2BC. That gives the YourWords side six endings, and with the four on the
// HardWords side the second summon has ten.
enum class S2B { Thanks = 1, Pretty, Love };
constexpr auto kS2B = Steps(
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"わたしの、くにの、ことば？"),
    Speaks<Cast::kBenoit>(u"みなみの、ことば、とても、あつい、です。"),
    Speaks<Cast::kBenoit>(u"どれ、ききたい、ですか？"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(1974)", u"「ありがとう」", u"「きれい」", u"「好き」"),
    Branch(S2B::Thanks, S2B::Pretty, S2B::Love), Return(),
    Label(S2B::Thanks), Speaks<Cast::kPrincess>(u"「ありがとう」"), Call(kS2BAScene), Return(),
    Label(S2B::Pretty), Speaks<Cast::kPrincess>(u"「きれい」"), Call(kS2BBScene), Return(),
    Label(S2B::Love), Speaks<Cast::kPrincess>(u"「好き」"), Call(kS2BCScene), Return()
);
// Called only from the YourWords label of kSummon2.
constexpr SceneDef kS2BScene = Scene<kS2B>(u"Scr6451Summon2BranchB");

// Farewell for every path of the second summon: the cut back into the room, a Check, then his two
// closing lines. The root calls it once, at Summon2::Farewell, where both of its branches meet.
constexpr Step kS2Farewell[] = {
    Call(kFarewellCutScene), Check(),
    Speaks<Cast::kBenoit>(u"きょう、たくさん、まなびました。"),
    Speaks<Cast::kBenoit>(u"姫さま、また、おしえて、ください！"),
};
constexpr SceneDef kS2FarewellScene = Scene<kS2Farewell>(u"Scr6451Summon2Farewell");

// --- The third summon's tree ---
constexpr Step kS3AA[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"やった！　侍女さん、せいこう、です！"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ふふ、三日も練習したかいがありましたね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"みっか、ちがう、です。いつか、です。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……五日でしたっけ。"),
};
constexpr Step kS3AB[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"いつも……ありがとう……ございます。"),
    Speaks<Cast::kBenoit>(u"……姫さま、わらってる。", u"なぜ、ですか？"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"嬉しいからですよ、ブノワ様。"),
};
constexpr SceneDef kS3AAScene = Scene<kS3AA>(u"Scr6451Summon3BranchAA");
constexpr SceneDef kS3ABScene = Scene<kS3AB>(u"Scr6451Summon3BranchAB");

// WordGift side of the third summon. The maid speaks before the choice here, and Perfect and
// SayAgain lead to kS3AA and kS3AB.
enum class S3A { Perfect = 1, SayAgain };
constexpr auto kS3A = Steps(
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"はい。きのう、ならった、ことば。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"わたくしがお教えしたんですよ、姫様。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"「いつも、ありがとう、ございます」。"),
    Speaks<Cast::kBenoit>(u"……ちゃんと、いえました、か？"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(2548)", u"完璧よ", u"もう一度言って"),
    Branch(S3A::Perfect, S3A::SayAgain), Return(),
    Label(S3A::Perfect), Speaks<Cast::kPrincess>(u"完璧よ"), Call(kS3AAScene), Return(),
    Label(S3A::SayAgain), Speaks<Cast::kPrincess>(u"もう一度言って"), Call(kS3ABScene), Return()
);
constexpr SceneDef kS3AScene = Scene<kS3A>(u"Scr6451Summon3BranchA");

constexpr Step kS3BA[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"なんでも……では、つぎは、", u"もっと、おもい、ダンベル！"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ブノワ様、そういう意味じゃありません！"),
};
constexpr Step kS3BB[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"いっしょに！　はい！"),
    Speaks<Cast::kBenoit>(u"いちばで、いっしょに、えらびましょう。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"では、お忍びの支度をしておきますね。"),
};
constexpr SceneDef kS3BAScene = Scene<kS3BA>(u"Scr6451Summon3BranchBA");
constexpr SceneDef kS3BBScene = Scene<kS3BB>(u"Scr6451Summon3BranchBB");

// DontMind side: Anything calls kS3BAScene and ChooseTogether calls kS3BBScene; with kS3A this
// gives the third summon four endings.
enum class S3B { Anything = 1, ChooseTogether };
constexpr auto kS3B = Steps(
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ほんとう、ですか？"),
    Speaks<Cast::kBenoit>(u"よかった……。"),
    Speaks<Cast::kBenoit>(u"でも、つぎは、ちゃんと、えらびます。"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(2678)", u"何でも嬉しいわ", u"次は一緒に選びましょう"),
    Branch(S3B::Anything, S3B::ChooseTogether), Return(),
    Label(S3B::Anything), Speaks<Cast::kPrincess>(u"何でも嬉しいわ"), Call(kS3BAScene), Return(),
    Label(S3B::ChooseTogether), Speaks<Cast::kPrincess>(u"次は一緒に選びましょう"), Call(kS3BBScene), Return()
);
constexpr SceneDef kS3BScene = Scene<kS3B>(u"Scr6451Summon3BranchB");

// Same shape as kS2Farewell with the third summon's closing lines; called once, from
// Summon3::Farewell.
constexpr Step kS3Farewell[] = {
    Call(kFarewellCutScene), Check(),
    Speaks<Cast::kBenoit>(u"姫さま、きょうも、ありがとう、", u"ございました。"),
    Speaks<Cast::kBenoit>(u"つぎは、もっと、じょうずに、はなします。"),
};
constexpr SceneDef kS3FarewellScene = Scene<kS3Farewell>(u"Scr6451Summon3Farewell");

// The first summon answers inline rather than through subscenes. CallAgain is the shared farewell
// label: Hello and Welcome Goto it, Tea falls into it, and the Goto right after Branch sends
// control there if no jump is taken. End is 90, apart from the choice labels; IfReplay jumps to it
// past AddAffinity.
enum class Summon1 { Hello = 1, Welcome, Tea, CallAgain, End = 90 };
// --- The roots ---
constexpr auto kSummon1 = Steps(
    Call(kSummonOpeningScene), Check(),
    Speaks<Cast::kBenoit>(u"姫さま、およびですか？"),
    Speaks<Cast::kBenoit>(u"わたし、きょうから、", u"この国の、ことば、べんきょう、します。"),
    Speaks<Cast::kBenoit>(u"姫さま、せんせい、なって、くれますか？"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(1514)", u"ごきげんよう、ブノワ", u"よろしくね", u"お茶にしましょう"),
    Branch(Summon1::Hello, Summon1::Welcome, Summon1::Tea),
    Goto(Summon1::CallAgain),
    Label(Summon1::Hello),
    Speaks<Cast::kPrincess>(u"ごきげんよう、ブノワ"),
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ごきげん……よう？", u"あたらしい、ことば、です。"),
    Speaks<Cast::kBenoit>(u"ごきげんよう、姫さま！", u"……あってますか？"),
    Goto(Summon1::CallAgain),
    Label(Summon1::Welcome),
    Speaks<Cast::kPrincess>(u"よろしくね"),
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"よろしく……！"),
    Speaks<Cast::kBenoit>(u"わたしも、よろしく、です。"),
    Speaks<Cast::kBenoit>(u"いっしょうけんめい、おぼえます。"),
    Speaks<Cast::kBenoit>(u"まちがえたら、おしえて、ください。"),
    Goto(Summon1::CallAgain),
    Label(Summon1::Tea),
    Speaks<Cast::kPrincess>(u"お茶にしましょう"),
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"おちゃ！　わたし、すき、です。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"お茶をお持ちしました。", u"南の国にもお茶はあるんですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"あります。でも、あまい、です。"),
    Speaks<Cast::kBenoit>(u"さとう、たくさん、いれます。"),
    Speaks<Cast::kBenoit>(u"この国の、おちゃ、にがい……。"),
    Speaks<Cast::kBenoit>(u"……でも、おいしい、です！"),
    Label(Summon1::CallAgain),
    Call(kFarewellCutScene), Check(),
    Speaks<Cast::kBenoit>(u"姫さま、また、よんで、ください。", u"ことば、もっと、おぼえます！"),
    IfReplay(Summon1::End),
    AddAffinity(1, kKnight, kGain),
    Label(Summon1::End),
    EndScene()
);

// HardWords and YourWords follow the two Choose texts. Farewell is 4 and End 90, so neither shares
// a value with a choice label.
enum class Summon2 { HardWords = 1, YourWords, Farewell = 4, End = 90 };
// HardWords calls the kS2A tree and then jumps to Farewell with Goto; YourWords calls kS2B and
// falls into Farewell. The order is fixed: a Check after the tree, the farewell scene and its
// Check, then the replay test. So affinity is added last, for example 1200 to knight 32 on a run
// that is not a replay.
constexpr auto kSummon2 = Steps(
    Call(kSummonOpeningScene), Check(),
    Speaks<Cast::kBenoit>(u"姫さま、きょうも、ことば、", u"おしえて、ください。"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(1595)", u"難しい言葉を教えるわ", u"あなたの国の言葉を教えて"),
    Branch(Summon2::HardWords, Summon2::YourWords),
    Goto(Summon2::Farewell),
    Label(Summon2::HardWords), Speaks<Cast::kPrincess>(u"難しい言葉を教えるわ"), Call(kS2AScene), Check(), Goto(Summon2::Farewell),
    Label(Summon2::YourWords), Speaks<Cast::kPrincess>(u"あなたの国の言葉を教えて"), Call(kS2BScene), Check(),
    Label(Summon2::Farewell),
    Call(kS2FarewellScene), Check(),
    IfReplay(Summon2::End),
    AddAffinity(1, kKnight, kGain),
    Label(Summon2::End),
    EndScene()
);

enum class Summon3 { WordGift = 1, DontMind, Farewell = 4, End = 90 };
// Same layout as kSummon2. WordGift calls kS3AScene and then jumps to Farewell with Goto; DontMind
// calls kS3BScene and falls through. Both meet at the kS3FarewellScene call before the replay test
// and the gain.
constexpr auto kSummon3 = Steps(
    Call(kSummonOpeningScene), Check(),
    Speaks<Cast::kBenoit>(u"姫さま、このまえの、おさけ……", u"ごめんなさい。"),
    Speaks<Cast::kBenoit>(u"あれ、つよすぎ、でした。"),
    Speaks<Cast::kBenoit>(u"わたし、おくりもの、へた、です。"),
    Speaks<Cast::kBenoit>(u"きょうは、ことば、だけ、", u"もってきました。"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6451.txt(2474)", u"言葉の贈り物？", u"気にしていないわ"),
    Branch(Summon3::WordGift, Summon3::DontMind),
    Goto(Summon3::Farewell),
    Label(Summon3::WordGift), Speaks<Cast::kPrincess>(u"言葉の贈り物？"), Call(kS3AScene), Check(), Goto(Summon3::Farewell),
    Label(Summon3::DontMind), Speaks<Cast::kPrincess>(u"気にしていないわ"), Call(kS3BScene), Check(),
    Label(Summon3::Farewell),
    Call(kS3FarewellScene), Check(),
    IfReplay(Summon3::End),
    AddAffinity(1, kKnight, kGain),
    Label(Summon3::End),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kSummon1>(u"Scr6451Summon1"),
    Scene<kSummon2>(u"Scr6451Summon2"),
    Scene<kSummon3>(u"Scr6451Summon3"),
    kS2AScene,
    kS2AAScene,
    kS2AAAScene,
    kS2AABScene,
    kS2ABScene,
    kS2ABAScene,
    kS2ABBScene,
    kS2BScene,
    kS2BAScene,
    kS2BAAScene,
    kS2BABScene,
    kS2BBScene,
    kS2BBAScene,
    kS2BBBScene,
    kS2BCScene,
    kS2BCAScene,
    kS2BCBScene,
    kS2FarewellScene,
    kS3AScene,
    kS3AAScene,
    kS3ABScene,
    kS3BScene,
    kS3BAScene,
    kS3BBScene,
    kS3FarewellScene,
};

} // namespace

// Returns a span over the static array, valid for the whole run. It holds the three roots and the
// 25 scenes their trees and farewells call in this file, but not the shared opening and farewell
// cut that Knight32Frame defines.
std::span<const SceneDef> Knight32SummonScenes()
{
    return kScenes;
}

} // namespace GTav
