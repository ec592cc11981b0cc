// Knight 22, Simon: the early chapters of his story. He gives the princess a
// canary and the court gossips about him; in the talks of parents and child
// she learns of his homeland and his father; he groans at night and the
// regent sets a spy on his room; and at last his nightmares and his thirst
// for her blood. The questions whose answer the story rules read keep the
// index in SceneChoice; the affinity raises skip a replay.
#include "cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// Builds Simon's early chapter scenes as constexpr step lists and registers them in kScenes, which
// Knight22ChapterScenes4151 returns as a span. Two event lists read VarProgress22 and choose which
// sub-scenes to run through Call, and most of those Calls are followed by Check. Each Branch jumps
// on the last Choose to labels from an enum that the step list declares for itself. ReplayGuard,
// IfReplay and SkippedInReplay keep the birdcage gift and the affinity raises out of a replay.
// kBirdcage is the item id that the canary scene passes to both GiveItem and GoodsPage.
constexpr int kBirdcage = 1705;

// The raise of the princess's affinity toward him, and of his toward her
// while his story runs.
constexpr Step kCloser = MutualAffinity(22, VarStoryActive22, 700);

// clang-format off
// The prompt of his questions: he listens, the text emptied, the princess's face.
constexpr auto kAskSimon = Steps(FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), ChoicePrompt());

// ---------------------------------------------------------------- the canary

enum class Bird { Thanks = 1, Care, Meddling, Gifted, Noticed, Punish, Helpless, WhyTalk, Advice, Raised };

// One scene with two questions and no sub-scene calls. Thanks and Care end in Goto(Bird::Gifted),
// Meddling falls through to that label, and the Goto right after Branch takes the same path when
// no label is taken. After FadeOutScene, IfReplay(Bird::Noticed) jumps past the sound, GiveItem
// and GoodsPage in a replay, so the item is given only outside one. The gossip swaps CastFace for
// each speaker. The second question follows the same pattern into Bird::Advice. The closing
// SkippedInReplay keeps kCloser out of a replay.
constexpr auto kScr4151CagedBird = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 10, 1>(), u"姫君。今日は、渡したいものがあって参った。"),
    CastFace<Cast::kCanary, 0, 1>(), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2),
    Speaks<Cast::kCanary>(u"ピピッ……ピルルル、ピピピ……。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 1>(), u"まあ、かわいらしいカナリアですこと！", u"シモン様が、小鳥を？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 10, 2>(), u"城下の市で見かけたのだ。", u"この鳥の歌は、姫君の心を和ませよう。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4151.txt(1083)", u"ありがとう", u"大事に育てるわ", u"余計なお世話よ"),
    Branch(Bird::Thanks, Bird::Care, Bird::Meddling),
    Goto(Bird::Gifted),
    Label(Bird::Thanks), Speaks<Cast::kPrincess>(u"ありがとう、シモン。"), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 10, 3>(), u"礼には及ばん。", u"……喜んでもらえたなら、それでよい。"),
    Goto(Bird::Gifted),
    Label(Bird::Care), Speaks<Cast::kPrincess>(u"かわいい子ね。大事に育てるわ。"), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 10, 4>(), u"ああ、そうしてやってくれ。", u"籠の中でも、よく歌う鳥だそうだ。"),
    Goto(Bird::Gifted),
    Label(Bird::Meddling), Speaks<Cast::kPrincess>(u"余計なお世話よ"), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 10, 5>(), u"……くく、手厳しいな。", u"だが、鳥に罪はない。置いていくぞ。"),
    Label(Bird::Gifted),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kMaid, 421>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 2>(), u"でも、籠の中の鳥だなんて……。", u"なんだか、姫様のようでございますね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 10, 6>(), u"籠の鳥、か。", u"……俺も、長くそうだったのかもしれん。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 10, 7>(), u"では、失礼する。"),
    FadeOutScene(),
    ReplayGuard(), IfReplay(Bird::Noticed),
    Sound(kSnd<"068">), GiveItem(kBirdcage), ClearLayer(Layer::Figure1), FaceByCode<Cast::kGoodsNotice, 1>(), TextWindow(),
    GoodsPage(kBirdcage),
    Label(Bird::Noticed),
    FadeOutScene(), Music(0, kMus<"06">), Backdrop(kBac<"ha150000">), Wait(20, 20), TextWindow(),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"ねえ、お聞きになりまして？", u"シモン様が、姫様に小鳥を贈られたそうよ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"まあ、あの黒ずくめの騎士様が？"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"ええ。このところ毎日のように、", u"姫様のお部屋へ通っておられるとか。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"それって、もしかして姫様に……？"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"しっ、声が大きいですわ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"でも、あの方って、ほら……。", u"黒貴族の領地から来られたんでしょう？"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"日の光を嫌って、", u"夜しか出歩かないという噂ですわ。", u"……恐ろしいこと。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMaid, 231>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 3>(), u"そこのお二人！", u"何をひそひそ話しておられますの？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"ひっ、じ、侍女様！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMaid, 231>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 4>(), u"根も葉もない噂を広めるのは、", u"感心いたしませんわね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 5>(), u"シモン様は、姫様の騎士でございますよ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"で、ですけれど侍女様、", u"皆そう申しておりますのよ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"あの方の目、暗がりで赤く光るって……。"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"兵舎の者たちも、気味悪がっておりますわ。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"姫様にもしものことがあったらと思うと……。"),
    CastFace<Cast::kCourtLady, 0, 1>(), Speaks<Cast::kCourtLady>(u"わたくしたち、姫様の御身を", u"案じているだけですの。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 6>(), u"……お気持ちは、わかりますけれど。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 7>(), u"姫様がお選びになった騎士を、", u"わたくしどもが疑ってどうしますの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 8>(), u"さあ、お仕事にお戻りくださいませ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2),
    CastFace<Cast::kYoungCourtLady, 0, 1>(), Speaks<Cast::kYoungCourtLady>(u"は、はいっ！　失礼いたします！"),
    ClearScreen(), Backdrop(kBac<"ha080000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Wait(10, 10), TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 9>(), u"姫様。城の者たちが、シモン様のことを", u"あれこれと噂しておりますの。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/4151.txt(1407)", u"噂する者は罰して", u"仕方ないわね", u"どうしてそんな噂が？"),
    Branch(Bird::Punish, Bird::Helpless, Bird::WhyTalk),
    Goto(Bird::Advice),
    Label(Bird::Punish), Speaks<Cast::kPrincess>(u"噂する者は罰してちょうだい。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 10>(), u"まあ、姫様。それではかえって、", u"噂が広まってしまいますわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 11>(), u"口をふさがれれば、", u"人はもっと囁きたくなるものですもの。"),
    Goto(Bird::Advice),
    Label(Bird::Helpless), Speaks<Cast::kPrincess>(u"仕方ないわね"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 12>(), u"ええ……。人の口に戸は", u"立てられませんものね。"),
    Goto(Bird::Advice),
    Label(Bird::WhyTalk), Speaks<Cast::kPrincess>(u"どうしてそんな噂が立つの？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 13>(), u"この国の者は、昔から夜の眷属を", u"ひどく恐れてまいりましたの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 14>(), u"二百年前、黒衣の貴族が", u"この国を闇で覆ったと申しますでしょう。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 15>(), u"子供は、悪さをすると黒貴族に", u"さらわれると聞かされて育ちますの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 16>(), u"その恐れが、今も皆の心に", u"残っているのでございますわ。"),
    Label(Bird::Advice),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 10, 1>(), u"姫様。噂というものは、", u"力で抑えても消えはいたしませぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 10, 17>(), u"摂政様、何かよいお考えは", u"ございませんの？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 10, 2>(), u"シモン殿ご自身が、働きで示すほかあるまい。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 10, 3>(), u"戦で手柄を立てれば、", u"民の見る目も変わりましょう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 10, 4>(), u"それまでは、姫様もお心を", u"乱されませぬよう。"),
    ReplayGuard(), SkippedInReplay(Bird::Raised, kCloser),
    EndScene());

// ---------------------------------------------------------------- parents and child

// The stage is left ready for the caller's question: the text emptied and a
// cut recorded.
constexpr auto kScr4151AutoStoryPiece1 = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 21, 1>(), u"姫君。王都に来て、しばらく経った。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 21, 2>(), u"町の者も城の者も、", u"俺のような者に親切にしてくれる。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 21, 3>(), u"……ここは、居心地がよい。", u"故郷では、思いもよらなかったことだ。"),
    ChoicePromptKeepingFace());

// Answer to the first option of both talks, reached through kGlad from kTalkAnswers. It plays only
// the princess's line and Simon's reply, so it needs no labels and has no affinity step.
constexpr auto kScr4151AnswerGlad = Steps(
    Speaks<Cast::kPrincess>(u"よかったわね"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 24, 1>(), u"ああ。叶うならば、", u"生涯この地で暮らしたいものだ。"));

// Labels for the three replies of the follow-up question in kScr4151AnswerHomeland. The values
// start at 1 and only need to be distinct within that one step list.
enum class Youth { Pity = 1, Same, Unimaginable };

// Played for the second option through kHomeland, and it asks a follow-up question of its own
// after kAskSimon. Branch leads to one reply per option. Each reply ends in Return except the
// last, which ends where the list ends. The Return right after Branch leaves the scene when no
// label is taken, so that case plays no reply. No affinity step is here.
constexpr auto kScr4151AnswerHomeland = Steps(
    Speaks<Cast::kPrincess>(u"故郷では何をしていたの？"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 25, 1>(), u"主の留守を預かり、領地を治めていた。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 25, 2>(), u"幼い頃から、礼儀作法と", u"人を治める術ばかりを叩き込まれてな。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 25, 3>(), u"笑うことも、遊ぶことも知らずに育った。", u"……それが当然だと思っていた。"),
    kAskSimon,
    Choose(u"scr/4151.txt(1731)", u"かわいそうに……", u"わたしも同じよ", u"想像もつかないわ"),
    Branch(Youth::Pity, Youth::Same, Youth::Unimaginable),
    Return(),
    Label(Youth::Pity), Speaks<Cast::kPrincess>(u"かわいそうに……"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 25, 4>(), u"憐れまれるようなことではない。", u"だが……気遣いには、感謝する。"),
    Return(),
    Label(Youth::Same), Speaks<Cast::kPrincess>(u"わたしの暮らしも、同じようなものよ。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 25, 5>(), u"……そうか。姫君もまた、", u"生まれに縛られて生きてこられたのだな。"),
    Return(),
    Label(Youth::Unimaginable), Speaks<Cast::kPrincess>(u"そんな暮らし、想像もつかないわ。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 25, 6>(), u"それでよい。", u"姫君は、知らずにいてくれ。"));

// The single label given to SkippedInReplay for the raise at the end of kScr4151AnswerDarkOne.
enum class DarkOne { Raised = 1 };

// Third option of the first talk. kScr4151ParentsLove calls it with Call(kDarkOne) once
// kTalkAnswers falls through to Talk::Third. It holds no choice. Of the three answers of that
// talk, it is the only one that reaches kCloser, and SkippedInReplay leaves that raise out of a
// replay.
constexpr auto kScr4151AnswerDarkOne = Steps(
    Speaks<Cast::kPrincess>(u"あなたは本当に夜の眷属なの？"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 26, 1>(), u"……隠しても、詮無いことだな。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 26, 2>(), u"俺の父は、夜の眷属だ。", u"人の血を糧に、永い時を生きる者。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 26, 3>(), u"母は、人間の女だった。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 26, 4>(), u"俺はその間に生まれた、半端者だ。", u"人にも、夜の眷属にもなりきれぬ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 26, 5>(), u"日の光が苦手なのも、", u"この血のせいでな。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 26, 6>(), u"……恐ろしいか、姫君。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 26, 7>(), u"いや、答えずともよい。", u"話せて、少し気が楽になった。"),
    SkippedInReplay(DarkOne::Raised, kCloser));

// Labels of the two questions in kScr4151AnswerTellMore. Promise, Threaten and Ours meet at Talk,
// and Agree, Seems and DontKnow meet at Raised. Raise sits after the ShowPage step, and Affinity
// is the label given to SkippedInReplay.
enum class Secret { Promise = 1, Threaten, Ours, Talk, Agree, Seems, DontKnow, Raise, Raised, Affinity };

// Third option of the second talk, called after kTalkAnswers falls through. Two Music steps change
// the track around the reveal; the first passes no track. The maid enters partway through on
// Figure1, and each exchange swaps the speaker's figure code on that speaker's layer. The first
// choice rejoins at Secret::Talk. In the second choice, each answered option goes to
// Secret::Raised, which runs ShowPage before the raise. The Goto right after that Branch instead
// jumps to Secret::Raise and skips ShowPage. Both paths end with kCloser under SkippedInReplay.
constexpr auto kScr4151AnswerTellMore = Steps(
    Speaks<Cast::kPrincess>(u"もっと、あなたのことを聞かせて。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 1>(), u"俺のこと、か……。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 2>(), u"姫君には、いずれ話さねばと思っていた。"),
    Music(30, nullptr),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 3>(), u"……俺の素性を。"),
    Sound(kSnd<"012">), Pause(30),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Pause(10),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 1>(), u"失礼いたします、姫様。", u"お茶をお持ちいたしました。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 4>(), u"侍女殿か。……ちょうどよい。", u"あなたにも聞いてもらおう。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 2>(), u"まあ、あらたまって。", u"何のお話でございますの？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 5>(), u"俺の父のことだ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 6>(), u"俺の父は、黒貴族ラウル。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 7>(), u"二百年の眠りから目覚めた、", u"あの黒衣の貴族だ。"),
    Music(30, kMus<"04">),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 8>(), u"俺は、その代官として", u"故郷の領地を治めていた。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 421>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 3>(), u"こ、黒貴族の……ご子息！？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 4>(), u"姫様の敵の、血を分けた子が", u"姫様のおそばに……！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 9>(), u"疑われて当然だ。", u"だが、父の命で来たのではない。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 5>(), u"では、なぜこの城へ？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 6>(), u"黒貴族の領地を治めていた方が、", u"どうして姫様の騎士に？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 10>(), u"父は、俺を子とは思っておらん。", u"便利な召使いのひとりにすぎぬ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 11>(), u"母が死んでから、ずっとそうだった。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 7>(), u"お母様が……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 12>(), u"父が目覚め、この国の玉座を狙うと聞いて、", u"俺は故郷を出た。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 8>(), u"まさか、お父上の企てを", u"姫様にお知らせするために？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 9>(), u"それとも、お父上の命で", u"姫様のおそばに……？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 10>(), u"わたくし、どちらを信じればよいのか……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 13>(), u"父の望みを、阻むためだ。", u"……それが、俺がここへ来た理由だ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 14>(), u"あの男を父と呼んだことは、", u"一度もない。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 15>(), u"この話をしたのは、", u"姫君と侍女殿だけだ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 11>(), u"もし城の者に知れたら、", u"大騒ぎになりますわよ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 16>(), u"承知の上だ。", u"どう扱うかは、姫君に任せる。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 12>(), u"……姫様、いかがなさいます？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 17>(), u"城を追われても、恨みはせん。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 18>(), u"ただ、隠したまま仕えることに、", u"もう耐えられなかった。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 19>(), u"姫君。俺を、どうする。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4151.txt(2133)", u"秘密は守るわ", u"みんなに言いふらすわよ", u"二人だけの秘密ね"),
    Branch(Secret::Promise, Secret::Threaten, Secret::Ours),
    Goto(Secret::Talk),
    Label(Secret::Promise), Speaks<Cast::kPrincess>(u"あなたの秘密は守るわ。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 20>(), u"……かたじけない。", u"この恩は、剣で返そう。"),
    Goto(Secret::Talk),
    Label(Secret::Threaten), Speaks<Cast::kPrincess>(u"みんなに言いふらしちゃおうかしら。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 21>(), u"……くく。姫君がそう望むなら、", u"止めはせんが。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 13>(), u"姫様、お戯れが過ぎますわ。", u"シモン様が本気になさいます。"),
    Goto(Secret::Talk),
    Label(Secret::Ours), Speaks<Cast::kPrincess>(u"じゃあ、わたしたち二人だけの秘密ね。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 22>(), u"二人だけ、か。", u"……悪くない響きだ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 14>(), u"あら、わたくしも聞いてしまいましたわよ？", u"三人だけの秘密でございますね。"),
    Label(Secret::Talk),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 15>(), u"それにしても、わかりませんわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 16>(), u"親子でありながら、", u"どうして憎み合わねばなりませんの？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 23>(), u"憎んでいるのは、俺のほうだけだろう。", u"父は俺に、何の関心もない。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 17>(), u"お母様のことは？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 24>(), u"母は、父を愛していた。", u"最後の日まで、父を待ち続けた。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 25>(), u"父は一度も、母のもとへ来なかった。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 26>(), u"……俺は、それが許せぬのだ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 27, 18>(), u"親は子を、子は親を愛するものと", u"思っておりましたのに……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 27>(), u"姫君は、どう思う。", u"親と子は、愛し合うものだろうか。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4151.txt(2259)", u"愛し合うものよ", u"そうとは限らないみたい", u"わからないわ"),
    Branch(Secret::Agree, Secret::Seems, Secret::DontKnow),
    Goto(Secret::Raise),
    Label(Secret::Agree), Speaks<Cast::kPrincess>(u"親と子は、愛し合うものよ。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 28>(), u"……そうであれば、よいのだがな。"),
    Goto(Secret::Raised),
    Label(Secret::Seems), Speaks<Cast::kPrincess>(u"そうとは限らないみたいね。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 29>(), u"ああ。俺と父を見れば、わかるだろう。"),
    Goto(Secret::Raised),
    Label(Secret::DontKnow), Speaks<Cast::kPrincess>(u"わからないわ"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 27, 30>(), u"……俺にも、わからん。", u"わからぬまま、ここまで来てしまった。"),
    Label(Secret::Raised),
    ShowPage(),
    Label(Secret::Raise),
    SkippedInReplay(Secret::Affinity, kCloser));

// Wrapped as SceneDefs so that Call can run them as sub-scenes and kScenes can register them.
// Scene takes each Steps object as a template argument, so the list must be defined above this
// line.
constexpr SceneDef kPiece1 = Scene<kScr4151AutoStoryPiece1>(u"Scr4151AutoStoryPiece1");
// Used by both talks: kTalkAnswers calls it for the first option.
constexpr SceneDef kGlad = Scene<kScr4151AnswerGlad>(u"Scr4151AnswerGlad");
// Used by both talks: kTalkAnswers calls it for the second option.
constexpr SceneDef kHomeland = Scene<kScr4151AnswerHomeland>(u"Scr4151AnswerHomeland");
// Called only from kScr4151ParentsLove, right after the kTalkAnswers steps.
constexpr SceneDef kDarkOne = Scene<kScr4151AnswerDarkOne>(u"Scr4151AnswerDarkOne");
// Called only from kScr4151ChildsHatred, right after the kTalkAnswers steps.
constexpr SceneDef kTellMore = Scene<kScr4151AnswerTellMore>(u"Scr4151AnswerTellMore");

// Labels shared by kTalkStage, kTalkAnswers and kTalkDone. The three lists are spliced into one
// talk scene, so their labels live in one space. For example, Talk::Done is the target of Gotos in
// kTalkAnswers but is defined in kTalkDone, and Talk::Third is where the caller's own third-answer
// Call follows.
enum class Talk { Replayed = 1, Stage, Glad, Homeland, Third, Done };
// clang-format on

// The two questions of the talk: the caller played the opening before, a
// replay plays it here (kTalkStage); then the prompt, the choice, whose
// index is kept for the story rules, and its answers (kTalkAnswers, the
// third answer's scene, kTalkDone).
constexpr auto kTalkStage = Steps(ReplayGuard(), IfReplay(Talk::Replayed), Goto(Talk::Stage), Label(Talk::Replayed),
    Call(kPiece1), Check(), Label(Talk::Stage), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2));
// Runs after the talk's Choose. The first two options call kGlad or kHomeland, run Check, and jump
// to Talk::Done, which skips the third answer; a Branch that takes no label jumps there as well.
// The list stops at Label(Talk::Third), so the caller's next step, Call(kDarkOne) or
// Call(kTellMore), is what the third option plays. For example, choosing the second option jumps
// to Talk::Homeland, runs and checks kHomeland, then lands on Talk::Done and EndScene.
constexpr auto kTalkAnswers
    = Steps(Branch(Talk::Glad, Talk::Homeland, Talk::Third), Goto(Talk::Done), Label(Talk::Glad), Call(kGlad), Check(),
        Goto(Talk::Done), Label(Talk::Homeland), Call(kHomeland), Check(), Goto(Talk::Done), Label(Talk::Third));
// The leading Check belongs to the third answer's Call just before it. The first two answers jump
// past it to Talk::Done, because they already ran their own Check.
constexpr auto kTalkDone = Steps(Check(), Label(Talk::Done), EndScene());

// clang-format off
constexpr auto kScr4151ParentsLove = Steps(
    kTalkStage,
    Choose(u"scr/4151.txt(1571)", u"よかったわね", u"故郷では何をしていたの？", u"本当に夜の眷属なの？").IntoTrace(CGTavScr::kSceneChoice),
    kTalkAnswers, Call(kDarkOne), kTalkDone);
// The same talk as kScr4151ParentsLove, with the third option replaced by a request to hear more,
// which kTellMore answers. This variant shows ChoicePrompt before its Choose. The first talk adds
// no prompt step after kTalkStage, so its question follows the ChoicePromptKeepingFace that closes
// kPiece1. Both Chooses write the index into kSceneChoice.
constexpr auto kScr4151ChildsHatred = Steps(
    kTalkStage, ChoicePrompt(),
    Choose(u"scr/4151.txt(1616)", u"よかったわね", u"故郷では何をしていたの？", u"あなたのことを聞かせて").IntoTrace(CGTavScr::kSceneChoice),
    kTalkAnswers, Call(kTellMore), kTalkDone);

// The only label in kScr4151AutoStoryPiece3; it is the target of the IfReplay there.
enum class Closing { Raised = 1 };

// Closing piece of the event, which kScr4151ParentsLoveChildsHatred calls last whatever
// VarProgress22 held. IfReplay(Closing::Raised) jumps over AddAffinity, so a replay plays only the
// line and the fade. This raise uses AddAffinity directly rather than kCloser. The piece ends with
// FadeOutScene and no EndScene, and the event list ends right after its Call.
constexpr auto kScr4151AutoStoryPiece3 = Steps(
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(20, 20, kTrs<"9">),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Wait(20, 20, kTrs<"9">),
    WindowWithFace(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 86, 1>(), u"……長話をしてしまったな。", u"こうして人に身の上を語るのは、", u"生まれて初めてかもしれん。"),
    IfReplay(Closing::Raised), AddAffinity(1, 22, 500), Label(Closing::Raised),
    FadeOutScene());

// kParentsLove and kChildsHatred are the two talk variants the event chooses between, and kPiece3
// is the close they share. Each is also registered in kScenes.
constexpr SceneDef kParentsLove = Scene<kScr4151ParentsLove>(u"Scr4151ParentsLove");
constexpr SceneDef kChildsHatred = Scene<kScr4151ChildsHatred>(u"Scr4151ChildsHatred");
constexpr SceneDef kPiece3 = Scene<kScr4151AutoStoryPiece3>(u"Scr4151AutoStoryPiece3");

// Labels of the event dispatcher below. For example, with VarProgress22 at 3 the first IfVar fails
// and the second jumps to Event::Third; kChildsHatred runs and control falls into Event::Last and
// kPiece3. At any value other than 2 or 3, the Goto skips both talks, so only the opening and the
// close play.
enum class Event { Second = 1, Third, Last };

// The event the story rules repeat until the princess asks the question that
// opens him up: the opening, the question of the stage he is at, the close.
// Each piece ends the event when the game stopped in it.
constexpr auto kScr4151ParentsLoveChildsHatred = Steps(
    Call(kPiece1), Check(),
    IfVar(VarProgress22, Cmp::Eq, 2, Event::Second),
    IfVar(VarProgress22, Cmp::Eq, 3, Event::Third),
    Goto(Event::Last),
    Label(Event::Second), Call(kParentsLove), Check(), Goto(Event::Last),
    Label(Event::Third), Call(kChildsHatred), Check(),
    Label(Event::Last), Call(kPiece3));

// ---------------------------------------------------------------- like a child

enum class Child { AsYouLike = 1, CannotLeave, Confide, Leaves, No, Yes, Spy, Raised };

// Standalone scene that kScr4151LikeAChild wraps. The first choice changes only the princess's
// reply: AsYouLike gets no answer from Simon, and all three options meet at Child::Leaves. When
// Simon leaves, ClearLayer(Layer::Figure2) removes his figure before the regent speaks alone. The
// regent's two-option question rejoins at Child::Spy, and the spy scene plays whether the princess
// answered no or yes. Only kCloser at the end is left out of a replay.
constexpr auto kScr4151AutoStoryPiece2 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Backdrop(kBac<"ha160000">), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 1>(), u"シモン殿。騎士たちから、", u"苦情が出ておる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 2>(), u"夜ごと、貴殿の部屋から", u"呻き声が聞こえると。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 3>(), u"隣の部屋の者は、眠れぬと申しておる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 4>(), u"何があったのか、", u"聞かせてもらえぬか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 31, 1>(), u"……迷惑をかけた。", u"気をつけるとしよう。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 5>(), u"気をつける、では答えになっておらぬ。", u"どこか具合でも悪いのか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 31, 2>(), u"体は、どこも悪くない。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 6>(), u"ならば、なぜ呻く。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 31, 3>(), u"……夢見が悪いだけだ。"),
    FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 31, 4>(), u"それ以上は、話せん。", u"姫君、許されたい。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4151.txt(2439)", u"好きにすればいいわ", u"放っておけないわ", u"わたしには話して"),
    Branch(Child::AsYouLike, Child::CannotLeave, Child::Confide),
    Goto(Child::Leaves),
    Label(Child::AsYouLike), Speaks<Cast::kPrincess>(u"好きにすればいいわ"), Goto(Child::Leaves),
    Label(Child::CannotLeave), Speaks<Cast::kPrincess>(u"放っておけないわ"), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 31, 5>(), u"……気遣いは、ありがたく思う。", u"だが、これは俺ひとりの問題だ。"),
    Goto(Child::Leaves),
    Label(Child::Confide), Speaks<Cast::kPrincess>(u"わたしには話して"), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 31, 6>(), u"姫君にだけは、", u"知られたくないのだ。"),
    Label(Child::Leaves),
    FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 31, 7>(), u"……失礼する。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"012">), Wait(20, 20),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 7>(), u"やれやれ。まるで叱られた子供だ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 8>(), u"剣の腕は確かだが、", u"己のこととなると口を閉ざす。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 9>(), u"とはいえ、兵の士気に障っては困る。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 10>(), u"姫様、しばらくあの者の部屋を", u"見張らせてもよろしいですか。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/4151.txt(2525)", u"だめよ", u"任せるわ"),
    Branch(Child::No, Child::Yes),
    Goto(Child::Spy),
    Label(Child::No), Speaks<Cast::kPrincess>(u"だめよ"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 11>(), u"……左様でございますか。", u"では、今の話はお忘れくださいませ。"),
    Goto(Child::Spy),
    Label(Child::Yes), Speaks<Cast::kPrincess>(u"あなたに任せるわ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 12>(), u"かしこまりました。", u"腕利きの密偵を差し向けましょう。"),
    Label(Child::Spy),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(30, 30),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1), Backdrop(kBac<"ha080000">), Transition(10), TextWindow(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 13>(), u"……おるか。").In(10),
    Sound(kSnd<"026">), CastFace<Cast::kSpy, 0, 1>(), FigureByCode<Cast::kRegent, 30>(Layer::Figure1),
    Speaks<Cast::kSpy>(u"はっ。ここに。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 31, 14>(), u"騎士シモンの部屋を見張れ。", u"夜ごと何をしておるか、つぶさに報せよ。"),
    CastFace<Cast::kSpy, 0, 1>(), FigureByCode<Cast::kRegent, 30>(Layer::Figure1),
    Speaks<Cast::kSpy>(u"承知いたしました。"),
    ClearLayer(Layer::Face), Sound(kSnd<"026">), Wait(10, 10),
    ReplayGuard(), SkippedInReplay(Child::Raised, kCloser),
    EndScene());

// Named so that kScr4151LikeAChild can call it and kScenes can also register it under its own
// name.
constexpr SceneDef kPiece2 = Scene<kScr4151AutoStoryPiece2>(u"Scr4151AutoStoryPiece2");

// A one-step list written as a plain array. The LikeAChild scene is only a Call of kPiece2, with
// no Check or EndScene after it.
constexpr Step kScr4151LikeAChild[] = { Call(kPiece2) };

// ---------------------------------------------------------------- nightmares

constexpr auto kScr4151TrailOfNightmaresOpening = Steps(
    Music(0, kMus<"12">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 41, 1>(), u"姫君……すまんが、", u"今日は早めに下がらせてもらいたい。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 41, 2>(), u"少し、気分が優れんのだ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 41, 3>(), u"なに、大したことはない。", u"一晩眠れば治る。"));

// Reply to the "take care" option. kTakeCare calls it from both the trail's first question and its
// last question.
constexpr auto kScr4151AnswerTakeCare = Steps(
    Speaks<Cast::kPrincess>(u"あなたを頼りにしているの。", u"体を大事にしてね。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 43, 1>(), u"……ああ。心得ている。", u"では、これで失礼する。"));

// Reply to the "you seem strange" option. kStrange calls it from both the trail's first question
// and its last question.
constexpr auto kScr4151AnswerStrange = Steps(
    Speaks<Cast::kPrincess>(u"このところ、あなた様子が変よ。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 44, 1>(), u"……気のせいだ、姫君。", u"何も変わってなどおらん。"));

// Shared by kScr4151TrailOfNightmaresAsk and kScr4151TrailOfNightmaresChoice, which offer these
// same two options first.
constexpr SceneDef kTakeCare = Scene<kScr4151AnswerTakeCare>(u"Scr4151AnswerTakeCare");
// The second of the two shared replies. Changing its steps changes both nightmare questions.
constexpr SceneDef kStrange = Scene<kScr4151AnswerStrange>(u"Scr4151AnswerStrange");

// Labels of kScr4151TrailOfNightmaresAsk. Both answers and a Branch that takes no label meet at
// Gone.
enum class Ask { TakeCare = 1, Strange, Gone };

// Two-option question used when VarProgress22 is 9 or 10. It opens with kAskSimon, and each answer
// is a Call followed by its Check. Every path ends at Ask::Gone, which clears Simon's figure from
// Figure2 so that the next step starts with that layer empty.
constexpr auto kScr4151TrailOfNightmaresAsk = Steps(
    kAskSimon,
    Choose(u"scr/4151.txt(2678)", u"体を大事にしてね", u"最近、様子が変よ"),
    Branch(Ask::TakeCare, Ask::Strange),
    Goto(Ask::Gone),
    Label(Ask::TakeCare), Call(kTakeCare), Check(), Goto(Ask::Gone),
    Label(Ask::Strange), Call(kStrange), Check(),
    Label(Ask::Gone), ClearLayer(Layer::Figure2));

// Simon's night monologue, called only when VarProgress22 is 9, after kNightmareAsk. It has no
// choice and no labels. The screen is cleared and the backdrop is reset between its parts, and it
// ends without EndScene, which the trail supplies.
constexpr auto kScr4151ThirstAlone = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha090000">), FigureByCode<Cast::kSimon, 1441>(Layer::Figure1), Wait(0, 20),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 45, 1>(), u"……っ、はぁ……はぁ……。"),
    HideTextWindow(), Transition(0), ClearScreen(), Backdrop(kBac<"hb000200">), Wait(20, 20),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha090000">), FigureByCode<Cast::kSimon, 1441>(Layer::Figure1), Wait(0, 20),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 45, 2>(), u"また、あの夢だ……。", u"姫君の白い首筋に、牙を立てる夢……。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 45, 3>(), u"喉が焼ける……。", u"渇きが、日ごとに強くなっていく。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 45, 4>(), u"あの方に抱くこの想いは、", u"恋なのか……それとも、ただの飢えか。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 45, 5>(), u"……わからん。", u"わからぬまま、俺は……。"));

// Third answer of the last nightmare question, reached only through Call(kOfferedBlood) in
// kScr4151TrailOfNightmaresChoice. It holds no choice: ClearText and a pause separate Simon's two
// lines. The scene then moves through the regent and the maid and back to Simon with the
// princess's face. It has no affinity step.
constexpr auto kScr4151OfferedBlood = Steps(
    Speaks<Cast::kPrincess>(u"あなた、わたしの血が欲しいのね。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 47, 1>(), u"……気づいて、おられたか。"),
    ClearText(), Pause(20),
    FigureByCode<Cast::kSimon, 1011>(Layer::Figure2), TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 47, 2>(), u"許されたい、姫君……。", u"ほんの少しだけ……。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    HideTextWindow(), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 47, 1>(), u"姫様が、自らの血を与えたと？"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 47, 1>(), u"はい。ほんの数滴だけでございますが。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 47, 2>(), u"何という無茶を……。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 47, 3>(), u"一度味をしめれば、", u"渇きはかえって増すやもしれぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 47, 2>(), u"ですが、摂政様。", u"シモン様は、ずっと耐えておられましたわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 47, 3>(), u"夜ごとの呻き声も、", u"渇きと戦っておられたのですもの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 47, 4>(), u"血を口にされてからは、", u"嘘のように落ち着かれて。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 47, 5>(), u"わたくし、あの方を", u"信じてもよいと思いますの。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4151, 47, 4>(), u"……密偵には、引き続き見張らせる。", u"信じるかどうかは、それからだ。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(0, 10),
    Backdrop(kBac<"ha160000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Wait(20, 20),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 47, 3>(), u"姫君。……昨夜は、すまなかった。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 47, 4>(), u"だが、おかげで悪い夢を見ずに済んだ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 47, 5>(), u"この恩は、決して忘れん。", u"礼を言う。"));

// Named sub-scenes of the trail. kOfferedBlood is called from kNightmareChoice, and the other
// three are called from kScr4151TrailOfNightmares.
constexpr SceneDef kNightmareOpening = Scene<kScr4151TrailOfNightmaresOpening>(u"Scr4151TrailOfNightmaresOpening");
constexpr SceneDef kNightmareAsk = Scene<kScr4151TrailOfNightmaresAsk>(u"Scr4151TrailOfNightmaresAsk");
constexpr SceneDef kThirstAlone = Scene<kScr4151ThirstAlone>(u"Scr4151ThirstAlone");
constexpr SceneDef kOfferedBlood = Scene<kScr4151OfferedBlood>(u"Scr4151OfferedBlood");

// Labels of the last nightmare question. Blood is the only answer this question does not share
// with the first one.
enum class Last { TakeCare = 1, Strange, Blood };

// The last question of the nightmares: the index chosen is kept for the
// story rules; the answer hands the scene over.
constexpr auto kScr4151TrailOfNightmaresChoice = Steps(
    ChoicePromptKeepingFace(),
    Choose(u"scr/4151.txt(2816)", u"体を大事にしてね", u"最近、様子が変よ", u"わたしの血が欲しいのね")
        .IntoTrace(CGTavScr::kSceneChoice),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Branch(Last::TakeCare, Last::Strange, Last::Blood),
    Return(),
    Label(Last::TakeCare), Call(kTakeCare), Return(),
    Label(Last::Strange), Call(kStrange), Return(),
    Label(Last::Blood), Call(kOfferedBlood));

// Called by the trail only when VarProgress22 is 11.
constexpr SceneDef kNightmareChoice = Scene<kScr4151TrailOfNightmaresChoice>(u"Scr4151TrailOfNightmaresChoice");
// clang-format on

int ReportNightmareProgress(SceneScript& s)
{
    // The trail's fallback, run when VarProgress22 is none of 9, 10 or 11. It passes a script
    // location through s.Drama to ReportScriptError, and that call is the only thing it does.
    s.Drama->ReportScriptError(u"scr/4151.txt(2612)");
    // The trail follows the Call of this function with Goto(Trail::End) and no Check.
    return 1;
}
// clang-format off
constexpr SceneDef kReportNightmareProgress
    = SceneFunction(u"Knight22NightmareProgressReport", &ReportNightmareProgress);

// Labels of the trail. Torment, Asked and Last are chosen by VarProgress22, and End precedes
// EndScene.
enum class Trail { Torment = 1, Asked, Last, End };

// The trail event: the opening plays and is checked, then VarProgress22 chooses what follows. For
// example, at 10 the first IfVar fails and the second jumps to Trail::Asked; kNightmareAsk runs
// and is checked, and Goto(Trail::End) reaches EndScene. At 9 the same question is followed by
// kThirstAlone, and at 11 kNightmareChoice runs. At any other value the error report runs and the
// trail ends after the opening.
constexpr auto kScr4151TrailOfNightmares = Steps(
    Call(kNightmareOpening), Check(),
    IfVar(VarProgress22, Cmp::Eq, 9, Trail::Torment),
    IfVar(VarProgress22, Cmp::Eq, 10, Trail::Asked),
    IfVar(VarProgress22, Cmp::Eq, 11, Trail::Last),
    Call(kReportNightmareProgress), Goto(Trail::End),
    Label(Trail::Torment), Call(kNightmareAsk), Check(), Call(kThirstAlone), Check(), Goto(Trail::End),
    Label(Trail::Asked), Call(kNightmareAsk), Check(), Goto(Trail::End),
    Label(Trail::Last), Call(kNightmareChoice), Check(),
    Label(Trail::End),
    EndScene());

// Scene table that Knight22ChapterScenes4151 returns. The first part lists each top-level scene
// and named sub-scene once. The part after the inline comment registers the same Steps again under
// second names. It builds new SceneDefs rather than reusing the named ones, so both names start
// identical steps. kReportNightmareProgress is not listed; the trail reaches it only through Call.
constexpr SceneDef kScenes[] = {
    Scene<kScr4151CagedBird>(u"Scr4151CagedBird"),
    kPiece1,
    kParentsLove,
    kChildsHatred,
    Scene<kScr4151ParentsLoveChildsHatred>(u"Scr4151ParentsLoveChildsHatred"),
    kPiece3,
    kGlad,
    kHomeland,
    kDarkOne,
    kTellMore,
    kPiece2,
    Scene<kScr4151LikeAChild>(u"Scr4151LikeAChild"),
    Scene<kScr4151TrailOfNightmares>(u"Scr4151TrailOfNightmares"),
    kNightmareOpening,
    kNightmareAsk,
    kTakeCare,
    kStrange,
    kThirstAlone,
    kOfferedBlood,
    kNightmareChoice,
    // The same sub-scenes under the names the origin and nightmare pieces
    // are also known by.
    Scene<kScr4151AnswerGlad>(u"Scr4151GladForYou"),
    Scene<kScr4151AnswerHomeland>(u"Scr4151YouthInHomeland"),
    Scene<kScr4151AnswerDarkOne>(u"Scr4151HalfBlood"),
    Scene<kScr4151AnswerTellMore>(u"Scr4151BlackNoblesSon"),
    Scene<kScr4151TrailOfNightmaresOpening>(u"Scr4151NightmareOpening"),
    Scene<kScr4151TrailOfNightmaresAsk>(u"Scr4151NightmareChoice"),
    Scene<kScr4151AnswerTakeCare>(u"Scr4151TakeCare"),
    Scene<kScr4151AnswerStrange>(u"Scr4151WhatIsWrong"),
    Scene<kScr4151ThirstAlone>(u"Scr4151AloneInTorment"),
    Scene<kScr4151OfferedBlood>(u"Scr4151SecondBlood"),
};
// clang-format on

} // namespace

// Returns a span over kScenes. The array has static storage, so the span stays valid for the life
// of the program.
std::span<const SceneDef> Knight22ChapterScenes4151()
{
    // The array converts to the span implicitly, and the span's size comes from the array's
    // initializer list.
    return kScenes;
}

} // namespace GTav
