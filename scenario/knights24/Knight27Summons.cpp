// Knight 27, Thibault: the princess's summons, their outing, and the
// chapters of his search for her brother: the night the prince vanished,
// his daily run and the maid's scolding, his plea to be ordered to search,
// and the prince's horse at the stables. The summons and the horse bring
// the princess closer to him (a replay found in progress skips it); the
// chapters draw both closer.
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

// The prompt before each choice: his waiting pose and the emptied window.
constexpr auto Prompt()
{
    // Pose code 1030 is put back on Figure2 before every ChoicePrompt. The lines that lead up to a
    // prompt can leave him on 1031, 1131, 1231 or 1431, and without this step the choice would
    // open over that pose. The summons and the date call this helper. The marathon scene sets both
    // figures by hand before its ChoicePrompt calls, and the horse scene calls ChoicePrompt
    // directly.
    return Steps(FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), ChoicePrompt());
}

// The opening of the summons; the date and the troubled ox cut to the
// cleared screen first.
constexpr auto VisitOpening()
{
    // The steps run in order. Music comes first, then the screen is cleared and the text window
    // hidden, so the backdrop and his pose 1030 go up on an empty stage. WindowWithFace comes only
    // after the Wait. The three summons open with this helper.
    return Steps(Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha160000">),
        FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), Wait(30, 30), WindowWithFace());
}

// The date and the troubled ox use this opening. Its steps are VisitOpening's with one addition,
// Transition(0) after the window is hidden, so the two openings differ only in that step. A change
// made to one sequence is not picked up by the other.
constexpr auto OutingOpening()
{
    return Steps(Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha160000">),
        FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), Wait(30, 30), WindowWithFace());
}
// clang-format off

// The princess's +500 after a summons or the horse, skipped in a replay
// found in progress (the scene does not ask for the mode itself).
enum class Reward { Skip = 90 };
// The three summons and the horse scene splice this in just before EndScene, so it is the last
// step each of their paths passes. IfReplay targets Label(Reward::Skip), which sits directly after
// AddAffinity, so the skip covers exactly that one step. The value 90 lies outside Visit's 1 to 4
// and Horse's 1 to 8, which are the labels of the scenes that take it in, so its label cannot
// coincide with one of theirs. The four chapters use OutsideReplay with MutualAffinity instead.
constexpr auto kVisitReward = Steps(IfReplay(Reward::Skip), AddAffinity(1, 27, 500), Label(Reward::Skip));

// ---------------------------------------------------------------- summons

enum class Visit { A = 1, B, C, End };

// This is one three-way choice whose answers rejoin at Visit::End. The Goto(Visit::End) right
// after Branch means no answer's lines run unless Branch jumps to one. Answers A and B each end
// with their own Goto, while answer C comes last and reaches the label by falling through. Only C
// changes the stage: it clears to the plain backdrop, moves to ha161000 with the princess's face
// and reopens the window, so his last two lines play there. The last Voice argument runs 1 to 14
// in order across all three answers.
constexpr auto kScr4651Summon1 = Steps(
    VisitOpening(),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 1>(), u"お呼びですかい、姫様。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 2>(), u"ちょうどよかった。王子様の", u"小さい頃の話でも、いかがです？"),
    Prompt(),
    Choose(u"scr/4651.txt(1348)", u"そういう話、わたしも好きよ", u"普段は何をしているの？", u"兄上の話以外はできないの？"),
    Branch(Visit::A, Visit::B, Visit::C),
    Goto(Visit::End),
    Label(Visit::A),
    Speaks<Cast::kPrincess>(u"そういう話、わたしも好きよ"),
    SpeaksByCode<Cast::kThibault, 1131>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 3>(), u"そうこなくっちゃ！", u"王子様は、木登りが大の得意でしてね。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 4>(), u"一番高い枝まで登っちまって、", u"下りられなくなったことがありやして。", u"俺が肩車でお迎えにあがったんでさあ。"),
    Goto(Visit::End),
    Label(Visit::B),
    Speaks<Cast::kPrincess>(u"普段は何をしているの？"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 5>(), u"普段ですかい？", u"朝から晩まで、王子様の手がかり探しでさあ。", u"町の酒場に、街道の宿場……。"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 6>(), u"……そういや、自分のことなんざ", u"考えたこともありやせんでした。", u"面目ねえ。"),
    Goto(Visit::End),
    Label(Visit::C),
    Speaks<Cast::kPrincess>(u"兄上の話以外はできないの？"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 7>(), u"へ？"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 8>(), u"いや、その……", u"ほかの話、ですかい。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 9>(), u"……畑の話なら、少しは。", u"俺のおふくろが、田舎で畑をやってやして。", u"カブがよく育つんでさあ。"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 10>(), u"……いや、つまらねえ話で", u"すいやせん。", u"やっぱり俺にゃ、王子様の話しか。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 11>(), u"……そうだ、姫様。", u"ちょいと外の風に当たりやせんか。"),
    SpeaksByCode<Cast::kThibault, 1231>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 12>(), u"いい場所を知ってるんでさあ。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha161000">), Face(kPrincessFace), Wait(20, 20),
    TextWindow(),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 13>(), u"ここからだと、城下が一望できやす。", u"王子様のお気に入りの場所でした。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 81, 14>(), u"……あ。また王子様の話に", u"なっちまった。"),
    Label(Visit::End),
    kVisitReward,
    EndScene());

// The second summons keeps the first one's shape: prompt, choice, and a Branch to A, B or C, where
// every answer but the last ends in Goto(Visit::End). Unlike the first summons, no answer changes
// the backdrop, so every line plays on the opening stage. Answer B uses pose 1131 for both of its
// lines, while A and C stay on 1031. The same Visit values serve as labels in all three summons,
// each of which is its own Steps list.
constexpr auto kScr4651Summon2 = Steps(
    VisitOpening(),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 82, 1>(), u"姫様、お呼びで。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 82, 2>(), u"今日は、王子様がお好きだった", u"本の話でもいたしやしょうか。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 82, 3>(), u"姫様は、どんな本がお好きで？"),
    Prompt(),
    Choose(u"scr/4651.txt(1483)", u"恋物語が大好きよ", u"英雄譚のほうがいいわ", u"辻芝居の喜劇が好きよ"),
    Branch(Visit::A, Visit::B, Visit::C),
    Goto(Visit::End),
    Label(Visit::A),
    Speaks<Cast::kPrincess>(u"恋物語が大好きよ"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 82, 4>(), u"恋物語ですかい。", u"俺にゃ、ちっとばかし縁遠い話だ。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 82, 5>(), u"王子様も、こっそり読んでおられやした。", u"俺が見つけると、真っ赤になって", u"隠しちまうんでさあ。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 82, 6>(), u"へへ、懐かしいや。"),
    Goto(Visit::End),
    Label(Visit::B),
    Speaks<Cast::kPrincess>(u"英雄譚のほうがいいわ"),
    SpeaksByCode<Cast::kThibault, 1131>(Layer::Figure2, Voice<Cast::kThibault, 4651, 82, 7>(), u"さすがは王子様の妹君！", u"王子様も、英雄の話となると", u"目を輝かせておいででした。"),
    SpeaksByCode<Cast::kThibault, 1131>(Layer::Figure2, Voice<Cast::kThibault, 4651, 82, 8>(), u"いつか自分も英雄になるんだって、", u"木の剣を振り回して。"),
    Goto(Visit::End),
    Label(Visit::C),
    Speaks<Cast::kPrincess>(u"辻芝居の喜劇が好きよ"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 82, 9>(), u"辻芝居、ですかい？"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 82, 10>(), u"こいつは驚いた。王子様も、", u"お忍びで芝居小屋に通っておられやした。", u"俺はいつも、お供でさあ。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 82, 11>(), u"ご兄妹ってのは、似るもんですねえ。"),
    Label(Visit::End),
    kVisitReward,
    EndScene());

// The third summons has two opening lines, then the choice, and each answer is a single reply
// before the reward. Answer C lands on pose 1431, while A uses 1131 and B uses 1031. Because
// Visit::End follows C directly, kVisitReward and EndScene run with whatever pose the chosen
// answer left on Figure2.
constexpr auto kScr4651Summon3 = Steps(
    VisitOpening(),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 83, 1>(), u"……姫様、ちょいと聞いてもらえやすか。"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 83, 2>(), u"王子様の手がかりが、", u"このところさっぱりで。", u"俺のやり方が間違ってるのかもしれねえ。"),
    Prompt(),
    Choose(u"scr/4651.txt(1576)", u"あなたならきっと兄上を見つけるわ", u"兄上を信じて気長に待ちましょう", u"ほかの話をしましょう"),
    Branch(Visit::A, Visit::B, Visit::C),
    Goto(Visit::End),
    Label(Visit::A),
    Speaks<Cast::kPrincess>(u"あなたならきっと兄上を見つけるわ"),
    SpeaksByCode<Cast::kThibault, 1131>(Layer::Figure2, Voice<Cast::kThibault, 4651, 83, 3>(), u"……へへ、姫様にそう言われちゃあ、", u"くよくよしてる暇はねえや。", u"明日からまた、足で稼ぎやす！"),
    Goto(Visit::End),
    Label(Visit::B),
    Speaks<Cast::kPrincess>(u"兄上を信じて気長に待ちましょう"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 83, 4>(), u"気長に、ですかい。", u"……そうですね。王子様は、", u"そう簡単にくたばるお方じゃねえ。"),
    Goto(Visit::End),
    Label(Visit::C),
    Speaks<Cast::kPrincess>(u"ほかの話をしましょう"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 83, 5>(), u"……すいやせん。", u"辛気くせえ話をしちまいやした。"),
    Label(Visit::End),
    kVisitReward,
    EndScene());

// ---------------------------------------------------------------- the date

enum class Date { Downcast = 1, Dull, Sorry, Searching, Find, Return, Never, Doubt, Brother, Me, Like, Home, Rewarded };

// The date chains three choices. After each one, three answers meet again at a shared label:
// Searching after the first, Doubt after the second and Home after the third. Each Goto right
// after a Branch points at that choice's meeting label, so if Branch takes no answer, control goes
// straight to the common lines. Two answers of the third choice close with Speaks<Cast::kThibault>
// without a pose code. After ClearScreen, the maid takes Figure2, the layer his sprite used. The
// reward is the final step before EndScene, so every path reaches it. Date::Rewarded, its label
// argument, appears nowhere else.
constexpr auto kScr4651Date = Steps(
    OutingOpening(),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 1>(), u"……はあ。"),
    Prompt(),
    Choose(u"scr/4651.txt(920)", u"元気がないわね", u"わたしと一緒だとつまらない？", u"兄上のことで迷惑をかけてごめんなさい"),
    Branch(Date::Downcast, Date::Dull, Date::Sorry),
    Goto(Date::Searching),
    Label(Date::Downcast),
    Speaks<Cast::kPrincess>(u"元気がないわね"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 2>(), u"……あ、いや。", u"ちょいと考えごとをしてやして。"),
    Goto(Date::Searching),
    Label(Date::Dull),
    Speaks<Cast::kPrincess>(u"わたしと一緒だとつまらない？"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 3>(), u"と、とんでもねえ！"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 4>(), u"姫様とご一緒できて、", u"つまらねえわけがありやせん。", u"ただ、ちょいと考えごとを……。"),
    Goto(Date::Searching),
    Label(Date::Sorry),
    Speaks<Cast::kPrincess>(u"兄上のことで迷惑をかけてごめんなさい"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 5>(), u"姫様が謝ることなんざ、", u"これっぽっちもありやせん！", u"悪いのは、お守りできなかった俺だ。"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 6>(), u"……すいやせん。", u"せっかくのお出かけだってのに。"),
    Label(Date::Searching),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 7>(), u"……今日も、町で聞き込みをしてきやした。", u"王子様を見た者はいねえかって。"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 8>(), u"……誰も、知らねえんでさあ。", u"影も形も。"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 9>(), u"まるで、はじめから", u"いなかったみてえに。"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 10>(), u"王子様は、どこへ行っちまったんだ。", u"なんで、俺に一言も……。"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 11>(), u"……護衛が主を見失うなんざ、", u"騎士失格でさあ。"),
    Prompt(),
    Choose(u"scr/4651.txt(1014)", u"探し続ければきっと見つかるわ", u"兄上はいつか帰ってくるわ", u"もう見つからないかもしれない"),
    Branch(Date::Find, Date::Return, Date::Never),
    Goto(Date::Doubt),
    Label(Date::Find),
    Speaks<Cast::kPrincess>(u"探し続ければきっと見つかるわ"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 12>(), u"……へい。", u"諦めなけりゃ、きっと。"),
    Goto(Date::Doubt),
    Label(Date::Return),
    Speaks<Cast::kPrincess>(u"兄上はいつか帰ってくるわ"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 13>(), u"……そうですね。", u"王子様の帰る場所は、ここしかねえ。"),
    Goto(Date::Doubt),
    Label(Date::Never),
    Speaks<Cast::kPrincess>(u"もう見つからないかもしれない"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 14>(), u"……そんなこと、", u"言わねえでくだせえ。"),
    Label(Date::Doubt),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 15>(), u"……姫様。俺は、王子様を", u"見つけるまで諦めやせん。", u"それが、俺の生きる道だ。"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 16>(), u"けど、そのせいで姫様のことを", u"おろそかにしちまってるんじゃねえかと、", u"時々思うんでさあ。"),
    Prompt(),
    Choose(u"scr/4651.txt(1121)", u"兄上のことだけ考えていればいいわ", u"わたしのことも見てほしいの", u"そういうところが好きなのよ"),
    Branch(Date::Brother, Date::Me, Date::Like),
    Goto(Date::Home),
    Label(Date::Brother),
    Speaks<Cast::kPrincess>(u"兄上のことだけ考えていればいいわ"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 17>(), u"……ありがてえお言葉です。", u"けど、それじゃあ俺の気が", u"済まねえ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 40, 18>(), u"姫様のことも、", u"ちゃんとお守りしやす。"),
    Goto(Date::Home),
    Label(Date::Me),
    Speaks<Cast::kPrincess>(u"わたしのことも見てほしいの"),
    SpeaksByCode<Cast::kThibault, 1431>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 19>(), u"ひ、姫様を……ですかい？", u"い、いや、その……", u"もちろん、見てやすとも！"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 20>(), u"……これからは、", u"もっとちゃんと見やす。"),
    Goto(Date::Home),
    Label(Date::Like),
    Speaks<Cast::kPrincess>(u"そういうところが好きなのよ"),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 21>(), u"す、好き……！？", u"い、いや、そういう意味じゃ", u"ねえですよね、うん。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 40, 22>(), u"……へへ。", u"なんだか、照れちまうなあ。", u"でも、ありがとうごぜえやす。"),
    Label(Date::Home),
    SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure2, Voice<Cast::kThibault, 4651, 40, 23>(), u"……さて、そろそろ", u"お城へ戻りやしょうか。"),
    // Back at the castle, the maid.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure2), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kMaid, 31>(Layer::Figure2), Face(kPrincessFace),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 40, 1>(), u"姫様、おかえりなさいませ。", u"ティボー様とのお出かけ、いかがでした？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 40, 2>(), u"まあ、また王子様のお話ばかり？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 40, 3>(), u"本当に、王子様のことしか", u"頭にない方ですわね。"),
    OutsideReplay(Date::Rewarded, MutualAffinity(27, VarStoryActive27, 900)),
    EndScene());

// ---------------------------------------------------------------- the troubled ox

enum class Ox { Rewarded = 1 };

// The troubled ox has no choice and runs as one straight line of speech. OutingOpening leaves him
// on 1030, and the explicit FigureByCode moves him to 1031 before the first line. Plain Speaks is
// given no pose code, so a single FigureByCode sets the pose for the whole run of lines until the
// switch to 1431 before the last plea. Ox holds only the label value that OutsideReplay is given.
constexpr auto kScr4651TroubledOx = Steps(
    OutingOpening(),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 30, 1>(), u"姫様、ちょいとよろしいですかい。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 30, 2>(), u"実は、お願いがありやして。", u"俺ぁ、頭を使うのが苦手でさあ。", u"牛みてえに、まっすぐ進むしか能がねえ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 30, 3>(), u"王子様を探すにしても、", u"あちこち闇雲に歩き回るばかりで、", u"ちっとも前に進みゃしねえ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 30, 4>(), u"けど、姫様のご命令があれば、", u"話は別だ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 30, 5>(), u"騎士として、堂々と動けやす。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 30, 6>(), u"諸侯の皆様にも、お城の偉い方にも、", u"王子様のことを聞いて回れる。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 30, 7>(), u"勝手なお願いだってのは、", u"百も承知でさあ。"),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 30, 8>(), u"姫様。どうか俺に、", u"王子様を探せとお命じくだせえ！"),
    OutsideReplay(Ox::Rewarded, MutualAffinity(27, VarStoryActive27, 900)),
    EndScene());

// ---------------------------------------------------------------- the disappearance

// clang-format on
// The maid on layer 1 and Thibault on layer 2: one speaks, the other listens.
constexpr std::array<Step, 2> KnightTalks(const char16_t* pose = PathByCode<Cast::kThibault, 1041>())
{
    // The two steps come back as a std::array, and the scenes pass these arrays to Steps alongside
    // single steps. The maid is reset to pose 20 on every call, so a pose left by an earlier
    // MaidTalks, such as 421, does not stay on Figure1 while he speaks. For example,
    // MaidTalks(PathByCode<Cast::kMaid, 421>()) followed by KnightTalks() leaves the maid on 20
    // and Thibault on 1041. A non-default argument such as 1241 or 1441 changes only his sprite.
    return { FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Sprite(Layer::Figure2, pose) };
}

// This mirrors KnightTalks. Her pose, 21 by default, goes on Figure1 through Sprite, and Thibault
// is put back to 1040 on Figure2. Because both helpers set both layers on every call, what the
// stage shows after a call depends only on that call's own argument, never on the order of earlier
// calls.
constexpr std::array<Step, 2> MaidTalks(const char16_t* pose = PathByCode<Cast::kMaid, 21>())
{
    // Pose 1040 is also the pose PairOpening gives him, so he looks the same as the listener
    // whether the scene has just begun or the maid has already taken a turn.
    return { Sprite(Layer::Figure1, pose), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2) };
}

// The maid and Thibault on the stage from the start.
constexpr auto PairOpening(const char16_t* music, const char16_t* backdrop)
{
    // Music and backdrop are parameters, so the disappearance and the marathon can share this
    // opening while using different tracks and places. Both figures go up in their listening
    // poses, maid 20 and Thibault 1040, before the Wait and the window, so the first helper call
    // only has to change the speaker. Like VisitOpening, it has no Transition step.
    return Steps(Music(0, music), ClearScreen(), HideTextWindow(), Backdrop(backdrop),
        FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2),
        Wait(30, 30), WindowWithFace());
}
// clang-format off

enum class Vanished { Rewarded = 1 };

// The disappearance places KnightTalks or MaidTalks before most lines, so the speaker's sprite
// changes and the other returns to listening. When Thibault speaks several lines in a row, only
// the first is preceded by a helper call, and the rest keep that pose. Near the end,
// KnightTalks(1441) and then KnightTalks() switch his pose twice with no maid line in between. The
// scene has no choice, so its single path always reaches the OutsideReplay step at the end.
constexpr auto kScr4651PrinceDisappearance = Steps(
    PairOpening(kMus<"06">, kBac<"ha160000">),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 10, 1>(), u"侍女さん、ちょいと聞きてえことが。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 10, 2>(), u"王子様がいなくなった晩のこと、", u"何か覚えちゃいやせんか。"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 10, 1>(), u"あの晩のこと、ですか……。", u"わたくしもまだ幼くて、", u"よくは覚えておりませんの。"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 10, 3>(), u"どんな小さなことでもいいんでさあ。", u"頼みやす。"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 10, 2>(), u"そうですわね……。"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 10, 4>(), u"……やっぱり、無理ですかい。"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 10, 3>(), u"いえ、ひとつだけ。", u"あの晩、王子様のお部屋から", u"笛の音が聞こえましたわ。"),
    KnightTalks(PathByCode<Cast::kThibault, 1241>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 10, 5>(), u"笛……？"),
    MaidTalks(PathByCode<Cast::kMaid, 421>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 10, 4>(), u"ええ。とても寂しい調べで……。", u"王子様が笛をお吹きになるなんて、", u"わたくし、存じませんでしたわ。"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 10, 6>(), u"王子様は、笛なんざお吹きにならねえ。", u"俺が一番よく知ってる。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 10, 7>(), u"じゃあ、あの晩", u"お部屋にいたのは誰なんだ……？"),
    KnightTalks(PathByCode<Cast::kThibault, 1441>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 10, 8>(), u"……ちくしょう。", u"なんで俺は、あの晩おそばにいなかった。"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 10, 9>(), u"あの晩に限って、", u"王子様は俺を下がらせなすった。", u"一人になりてえって。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 10, 10>(), u"あの時、無理にでも", u"おそばにいりゃあ……。"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 10, 5>(), u"ティボー様……。", u"ご自分を責めないでくださいませ。"),
    OutsideReplay(Vanished::Rewarded, MutualAffinity(27, VarStoryActive27, 900)),
    EndScene());

// ---------------------------------------------------------------- the marathon man

enum class Run { Wonderful = 1, Sweaty, Join, After, Look, Lucky, Bull, Reward, Rewarded };

// The marathon has two choices, and their answers meet at Run::After and Run::Reward. Before each
// ChoicePrompt both figures are set by hand, with Thibault on 1030 the first time and 1040 the
// second. Join is the last answer of its group and falls through into Run::After. It clears the
// Face and Figure2 layers, so the maid's next two lines carry her own pose on Figure1. After
// Run::After the stage is rebuilt from a plain backdrop and both figures are placed again, which
// every path needs because Join emptied Figure2.
constexpr auto kScr4651MarathonMan = Steps(
    PairOpening(kMus<"10">, kBac<"ha090000">),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 1>(), u"ふう、ふう……。", u"おっと、姫様に侍女さん。"),
    MaidTalks(PathByCode<Cast::kMaid, 421>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 1>(), u"まあ、汗びっしょりですわ！"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 2>(), u"へへ、ちょいと走ってきやした。", u"城の周りを、十周ばかし。", u"毎朝の日課なんでさあ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 3>(), u"王子様を見つけた時に、", u"足が鈍ってちゃ話にならねえ。"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 2>(), u"十周も……！", u"お城の周りは、一周するだけでも", u"ひと苦労ですのに。"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 4>(), u"なあに、慣れっこでさあ。"),
    KnightTalks(PathByCode<Cast::kThibault, 1141>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 5>(), u"雨の日も雪の日も、", u"一日も欠かしたことはありやせん。"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 6>(), u"走ってると、余計なことを", u"考えずに済むんでさあ。", u"王子様のことも……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1030>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/4651.txt(435)", u"素敵ね", u"こんな時に汗臭い話はやめて", u"わたしも一緒に走っていい？"),
    Branch(Run::Wonderful, Run::Sweaty, Run::Join),
    Goto(Run::After),
    Label(Run::Wonderful),
    Speaks<Cast::kPrincess>(u"素敵ね"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 3>(), u"姫様ったら。", u"汗だくの殿方を素敵だなんて、", u"はしたのうございますわよ。"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 7>(), u"へへ、褒められちまった。", u"こいつは走った甲斐があった。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 8>(), u"姫様も、体を動かすと", u"気持ちがいいですぜ。", u"くよくよしてるのが馬鹿らしくなる。"),
    KnightTalks(PathByCode<Cast::kThibault, 1441>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 9>(), u"……王子様も、よく一緒に", u"走ってくだすった。", u"俺より、ずっと遅かったけど。"),
    MaidTalks(PathByCode<Cast::kMaid, 421>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 4>(), u"まあ……。"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 5>(), u"王子様とティボー様は、", u"本当に仲がよろしかったのですね。"),
    Goto(Run::After),
    Label(Run::Sweaty),
    Speaks<Cast::kPrincess>(u"こんな時に汗臭い話はやめて"),
    MaidTalks(PathByCode<Cast::kMaid, 421>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 6>(), u"そうですわ、ティボー様！", u"姫様の御前で、", u"その汗はいけません！"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 10>(), u"こ、こいつは失礼しやした！", u"すぐに拭きやす！", u"……手ぬぐい、手ぬぐい。"),
    MaidTalks(PathByCode<Cast::kMaid, 221>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 7>(), u"袖で拭いてはいけませんわ！", u"もう、仕方のない方ですこと。"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 11>(), u"へ、へい……。"),
    MaidTalks(PathByCode<Cast::kMaid, 221>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 8>(), u"こちらをお使いくださいませ。"),
    Goto(Run::After),
    Label(Run::Join),
    Speaks<Cast::kPrincess>(u"わたしも一緒に走っていい？"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 12>(), u"姫様も？　そいつはいい！", u"さあ、行きやしょう！"),
    ClearLayer(Layer::Face), ClearLayer(Layer::Figure2), Sound(kSnd<"009">), Wait(20, 30),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, Voice<Cast::kMaid, 4651, 20, 9>(), u"ひ、姫様！？", u"お待ちくださいませ！"),
    Speaks<Cast::kMaid, 23>(Layer::Figure1, Voice<Cast::kMaid, 4651, 20, 10>(), u"……行ってしまわれましたわ。", u"姫様を走らせるなんて、もう！"),
    Label(Run::After),
    // Afterwards, the maid's scolding.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20, kTrs<"9">),
    Backdrop(kBac<"ha090000">), Transition(20, kTrs<"9">),
    Face(kPrincessFace), TextWindow(), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1041>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 13>(), u"いやあ、いい汗かきやした。", u"気分がすっきりしやしたぜ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 14>(), u"……王子様のことを考えずに", u"いられたのは、久しぶりでさあ。", u"姫様のおかげだ。"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 11>(), u"まあ……。"),
    Music(30, nullptr),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 12>(), u"ティボー様。", u"失礼を承知で申し上げますわ。", u"……少し、よろしいかしら。"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 15>(), u"へ、へい。", u"何ですかい、侍女さん。"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 13>(), u"ティボー様は、いつも王子様のことばかり。", u"姫様のお側にいても、", u"お心はどこか遠くにありますわ。"),
    MaidTalks(PathByCode<Cast::kMaid, 121>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 14>(), u"姫様だって、王子様の妹君ですのよ。", u"寂しくないはずがありませんわ。"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 15>(), u"お分かりになります？"),
    Music(0, kMus<"14">),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 16>(), u"……わかってる、つもりでさあ。", u"けど、俺にゃ王子様しか……。", u"あの方は、俺の恩人なんだ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 17>(), u"田舎の小僧っ子だった俺を拾って、", u"剣を持たせてくだすった。", u"近衛に取り立ててくだすったのも、あの方だ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 18>(), u"その恩を返すまでは、", u"俺は……。"),
    MaidTalks(PathByCode<Cast::kMaid, 721>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 16>(), u"それが、いけないのです！"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 17>(), u"恩返しのために、", u"今お仕えしている方を悲しませては。"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 19>(), u"……。"),
    MaidTalks(PathByCode<Cast::kMaid, 421>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 18>(), u"……ごめんなさいませ。言い過ぎましたわ。", u"でも、姫様のお気持ちも", u"考えてさしあげてくださいまし。"),
    KnightTalks(PathByCode<Cast::kThibault, 1141>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 20>(), u"……いや。", u"侍女さんの言う通りかもしれねえ。"),
    MaidTalks(PathByCode<Cast::kMaid, 721>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 19>(), u"かもしれない、ではありませんわ。", u"その通りなのです。", u"ティボー様は、頑固すぎます。"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 21>(), u"……面目ねえ。"),
    MaidTalks(PathByCode<Cast::kMaid, 221>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 20>(), u"まったく、牛のように", u"まっすぐな方ですこと。"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 21>(), u"前しか見ていないから、", u"横にいる方に気づかないのですわ。", u"姫様、何とかおっしゃってくださいまし。"),
    Music(30, nullptr),
    KnightTalks(PathByCode<Cast::kThibault, 1441>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 22>(), u"……姫様。", u"俺は、どうすりゃいいんですかい。"),
    Music(0, kMus<"08">),
    MaidTalks(PathByCode<Cast::kMaid, 421>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 22>(), u"ほら、姫様。", u"ちゃんと言っておあげなさいませ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/4651.txt(707)", u"もう少しわたしのことも見て", u"兄上はこんなに想われて幸せね", u"赤い布しか見えない牛みたいね"),
    Branch(Run::Look, Run::Lucky, Run::Bull),
    Goto(Run::Reward),
    Label(Run::Look),
    Speaks<Cast::kPrincess>(u"もう少しわたしのことも見て"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 23>(), u"……へい。これからは、きっと。"),
    Goto(Run::Reward),
    Label(Run::Lucky),
    Speaks<Cast::kPrincess>(u"兄上はこんなに想われて幸せね"),
    KnightTalks(PathByCode<Cast::kThibault, 1141>()),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 24>(), u"……幸せ、ですかい。", u"そうだといいんですがね。"),
    MaidTalks(PathByCode<Cast::kMaid, 421>()),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 23>(), u"姫様は、お優しすぎますわ。", u"でも、そういうところが", u"姫様のよいところですものね。"),
    Goto(Run::Reward),
    Label(Run::Bull),
    Speaks<Cast::kPrincess>(u"赤い布しか見えない牛みたいね"),
    KnightTalks(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 25>(), u"う、牛……！？"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4651, 20, 26>(), u"……こいつは一本取られた。", u"違えねえや。"),
    MaidTalks(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4651, 20, 24>(), u"ふふ、お上手ですわ、姫様。"),
    Label(Run::Reward),
    OutsideReplay(Run::Rewarded, MutualAffinity(27, VarStoryActive27, 900)),
    EndScene());

// ---------------------------------------------------------------- the prince's horse
// Every page unvoiced; Thibault stands on layer 1.
enum class Horse { Comrade = 1, Honest, Hurry, Met, Substitute, Replace, Strange, Missing };

// clang-format on
// A page of the stable master with his face beside the text, Thibault
// listening; the horse's with its neigh; Thibault's with the princess's face.
constexpr std::array<Step, 3> TrainerPage(Step page)
{
    // Three steps apply in order before the page: Thibault goes to pose 1030 on Figure1, the
    // stable master's face replaces the current face, and then the page runs. Because both are
    // written every time, a trainer page can follow a KnightPage or a HorsePage without keeping
    // his speaking pose or another speaker's face. The face comes from CastFace with the arguments
    // 0 and 1, which the scene also passes for the horse and the maid.
    return { FigureByCode<Cast::kThibault, 1030>(Layer::Figure1), CastFace<Cast::kStableMaster, 0, 1>(), page };
}

// The sound step comes first, so the neigh plays before the horse's face goes up and its line
// opens. Figure1 is not touched, so Thibault's sprite from the previous page stays up while the
// horse speaks.
constexpr std::array<Step, 3> HorsePage(Step page)
{
    return { Sound(kSnd<"004">), CastFace<Cast::kBlackHorse, 0, 1>(), page };
}

// The default pose is 1031, and every call in the horse scene uses it. Each of his pages sets the
// princess's face, undoing the stable master's or horse's face that TrainerPage and HorsePage
// leave behind. Thibault himself appears only as the sprite on Figure1.
constexpr std::array<Step, 3> KnightPage(Step page, const char16_t* pose = PathByCode<Cast::kThibault, 1031>())
{
    return { Sprite(Layer::Figure1, pose), Face(kPrincessFace), page };
}

// The maid on layer 1 with Thibault's face beside the text, or hers with
// the princess's face.
constexpr std::array<Step, 3> KnightBeside(const char16_t* face, Step page)
{
    // This helper serves Thibault's lines in the closing stretch. The maid is placed in pose 30 on
    // Figure1 as the listener, and the face is whatever path the caller passes, in this file his
    // pose codes 1001 or 1301. The face is set before the page, so his line opens with it.
    return { FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Face(face), page };
}

// Her speaking pose goes on Figure1 through Sprite, and the princess's face returns beside the
// text, which is the same body as KnightPage without a default pose. Alternating MaidBeside and
// KnightBeside swaps both the Figure1 sprite and the face on every page. The plain Speaks lines
// between them keep the previous page's setup, as with his three lines after "ブリュンのことでさあ".
constexpr std::array<Step, 3> MaidBeside(const char16_t* pose, Step page)
{
    return { Sprite(Layer::Figure1, pose), Face(kPrincessFace), page };
}
// clang-format off

constexpr auto kScr4651PrincesHorse = Steps(
    // The gallery lists the episode once it has been seen, also in a replay.
    SetFlag(FlagOxStopsHorse, 1),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Music(30, kMus<"03">), Backdrop(kBac<"ha320000">), FigureByCode<Cast::kThibault, 1030>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    KnightPage(Speaks<Cast::kThibault>(u"姫様、よく来てくだすった。", u"今日は、俺の古い相棒を", u"紹介したくてね。")),
    TrainerPage(Speaks<Cast::kStableMaster>(u"これはこれは、姫様。", u"このようなむさ苦しい厩舎へ、ようこそ。")),
    TrainerPage(Speaks<Cast::kStableMaster>(u"ティボー様から、お話は伺っております。", u"手前どもの自慢の馬を、", u"ご覧になりたいとか。")),
    ChoicePrompt(),
    Choose(u"scr/4651.txt(1718)", u"その人が相棒なの？", u"汚れなんて気にしないわ。立派な仕事よ", u"早くお友達を紹介して"),
    Branch(Horse::Comrade, Horse::Honest, Horse::Hurry),
    Goto(Horse::Met),
    Label(Horse::Comrade),
    Speaks<Cast::kPrincess>(u"その人が相棒なの？"),
    KnightPage(Speaks<Cast::kThibault>(u"い、いや、こいつじゃなくて！", u"相棒ってのは、もっとこう……", u"四本足の。")),
    TrainerPage(Speaks<Cast::kStableMaster>(u"はっはっは、手前は二本足でございます。")),
    Goto(Horse::Met),
    Label(Horse::Honest),
    Speaks<Cast::kPrincess>(u"汚れなんて気にしないわ。立派な仕事よ"),
    TrainerPage(Speaks<Cast::kStableMaster>(u"……もったいないお言葉でございます。")),
    KnightPage(Speaks<Cast::kThibault>(u"へへ、さすがは姫様だ。")),
    Goto(Horse::Met),
    Label(Horse::Hurry),
    Speaks<Cast::kPrincess>(u"早くお友達を紹介して"),
    KnightPage(Speaks<Cast::kThibault>(u"へい、ただいま！")),
    TrainerPage(Speaks<Cast::kStableMaster>(u"では、連れてまいりましょう。", u"少々お待ちを。")),
    Label(Horse::Met),
    HideTextWindow(), ClearLayer(Layer::Figure1), Transition(0),
    Sound(kSnd<"058">), Wait(10, 20, kTrs<"9">),
    // The prince's horse.
    TextWindow(),
    HorsePage(Speaks<Cast::kHorse>(u"ヒヒーン！")),
    KnightPage(Speaks<Cast::kThibault>(u"こいつが、俺の相棒……", u"いや、王子様の愛馬でさあ。")),
    KnightPage(Speaks<Cast::kThibault>(u"王子様がいなくなってから、", u"ずっと俺が世話をしてきやした。")),
    KnightPage(Speaks<Cast::kThibault>(u"名前は、ブリュンって言いやす。")),
    HorsePage(Speaks<Cast::kHorse>(u"ブルルッ！")),
    KnightPage(Speaks<Cast::kThibault>(u"おっと、こいつ、姫様に", u"やけに懐いてやがる。", u"王子様のほかにゃ、誰にも懐かねえのに。")),
    TrainerPage(Speaks<Cast::kStableMaster>(u"不思議でございますな。", u"この馬は王子様がいなくなってから、", u"誰も背に乗せようとしませんのに。")),
    KnightPage(Speaks<Cast::kThibault>(u"……そうか。", u"姫様は、王子様と同じ匂いが", u"するのかもしれねえ。")),
    TrainerPage(Speaks<Cast::kStableMaster>(u"なるほど、ご兄妹でございますからな。", u"きっと姫様を、王子様と", u"思い違えておるのでしょう。")),
    TrainerPage(Speaks<Cast::kStableMaster>(u"こんなに嬉しそうな顔は、", u"久しぶりに見ました。")),
    HorsePage(Speaks<Cast::kHorse>(u"ヒヒン！")),
    HideTextWindow(), Transition(10), Sound(kSnd<"057">), Pause(30),
    TextWindow(),
    KnightPage(Speaks<Cast::kThibault>(u"……姫様。", u"こいつを見てると、王子様が", u"ひょっこり帰ってくる気がするんでさあ。")),
    KnightPage(Speaks<Cast::kThibault>(u"王子様は、こいつに乗って", u"遠乗りに出るのがお好きでね。", u"俺はいつも、走って追いかけてやした。")),
    // The maid wonders.
    FadeOutScene(),
    Backdrop(kBac<"ha150000">), Wait(10, 10),
    TextWindow(), Speaks<Cast::kMaid, 3>(Layer::Figure2, u"姫様とティボー様、", u"また厩舎へお出かけですって？", u"まったく、どうなっているのかしら。"),
    Speaks<Cast::kMaid, 13>(Layer::Figure2, u"……まあ、姫様が楽しそうなら", u"わたくしは構いませんけれど。", u"ティボー様も、悪い方ではありませんし。"),
    Speaks<Cast::kMaid, 63>(Layer::Figure2, u"ふふ、もしかして姫様……。", u"いえいえ、まさかね。", u"でも、気になりますわ。"),
    Speaks<Cast::kMaid, 73>(Layer::Figure2, u"こうしてはいられません！", u"わたくしも、こっそり", u"様子を見に行きましょう！"),
    HideTextWindow(), ClearLayer(Layer::Figure2),
    Backdrop(kBac<"ha090000">), FigureByCode<Cast::kThibault, 1030>(Layer::Figure1), Wait(10, 20),
    // He sees the prince in her.
    Face(kPrincessFace), TextWindow(), FigureByCode<Cast::kThibault, 1031>(Layer::Figure1),
    Speaks<Cast::kThibault>(u"……姫様。"),
    Speaks<Cast::kThibault>(u"変なことを言うようですが、", u"聞いてもらえやすか。"),
    Speaks<Cast::kThibault>(u"時々、姫様の中に", u"王子様を見ちまうんでさあ。", u"笑い方とか、怒り方とか。"),
    Speaks<Cast::kThibault>(u"……いや、失礼なのは承知でさあ。", u"姫様は姫様だ。", u"王子様の代わりなんかじゃねえ。"),
    ChoicePrompt(),
    Choose(u"scr/4651.txt(1990)", u"わたしは兄上の代わりじゃないわ", u"わたしが兄上の代わりになれたら", u"不思議な話ね"),
    Branch(Horse::Substitute, Horse::Replace, Horse::Strange),
    Goto(Horse::Missing),
    Label(Horse::Substitute),
    Speaks<Cast::kPrincess>(u"わたしは兄上の代わりじゃないわ"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure1),
    Speaks<Cast::kThibault>(u"へい、わかってやす。", u"姫様は、姫様だ。", u"……肝に銘じやす。"),
    Speaks<Cast::kThibault>(u"妙なことを言っちまって、", u"すいやせん。"),
    Goto(Horse::Missing),
    Label(Horse::Replace),
    Speaks<Cast::kPrincess>(u"わたしが兄上の代わりになれたら"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure1),
    Speaks<Cast::kThibault>(u"姫様が、王子様の……？", u"いや、そいつは……。"),
    Speaks<Cast::kThibault>(u"ありがてえお言葉ですが、", u"それじゃ姫様が", u"かわいそうだ。"),
    Goto(Horse::Missing),
    Label(Horse::Strange),
    Speaks<Cast::kPrincess>(u"不思議な話ね"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure1),
    Speaks<Cast::kThibault>(u"へへ、まったくで。"),
    Label(Horse::Missing),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure1),
    Speaks<Cast::kThibault>(u"……王子様。"),
    Speaks<Cast::kThibault>(u"どこにおられるんですかい。", u"姫様は、こんなに立派に", u"なられやしたぜ。"),
    Speaks<Cast::kThibault>(u"早く帰ってきて、", u"見てやってくだせえ。"),
    Speaks<Cast::kThibault>(u"……俺は、それまで", u"姫様をお守りしやす。", u"王子様の代わりにね。"),
    HideTextWindow(), FigureByCode<Cast::kThibault, 1030>(Layer::Figure1), Transition(0), Pause(10), Pause(10), Wait(10, 10),
    // The maid, watching in secret.
    CastFace<Cast::kMaid, 0, 1>(), TextWindow(), Sound(kSnd<"026">),
    Speaks<Cast::kMaid>(u"……聞いてしまいましたわ。"),
    Speaks<Cast::kMaid>(u"ティボー様ったら、", u"姫様にあんなことをおっしゃって。", u"わたくし、胸がどきどきしますわ。"),
    Speaks<Cast::kMaid>(u"でも、王子様の代わりだなんて。", u"姫様がどんなお気持ちか、", u"わかっていらっしゃるのかしら。"),
    Speaks<Cast::kMaid>(u"……いけませんわ、", u"盗み聞きなんて、", u"はしたないことを。"),
    Speaks<Cast::kMaid>(u"でも、もう少しだけ……。", u"あら？　あの馬、", u"こちらを見ていますわ。"),
    Sound(kSnd<"017">),
    Speaks<Cast::kMaid>(u"しっ、静かに！", u"お願いだから、鳴かないで……！", u"見つかってしまいますわ！"),
    Sound(kSnd<"017">), CastFace<Cast::kBlackHorse, 0, 1>(),
    Speaks<Cast::kHorse>(u"ヒヒーン！"),
    CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(u"きゃあっ！"),
    HideTextWindow(), Transition(0), Music(30, kMus<"05">), Sound(kSnd<"004">), Pause(10), Pause(10),
    // The horse breaks loose.
    TextWindow(),
    KnightPage(Speaks<Cast::kThibault>(u"な、なんだ！？", u"ブリュンが暴れてやがる！")),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure1), Sound(kSnd<"017">), CastFace<Cast::kBlackHorse, 0, 1>(),
    Speaks<Cast::kHorse>(u"ヒヒーン！"),
    TrainerPage(Speaks<Cast::kStableMaster>(u"いけません！", u"柵が外れております！")),
    TrainerPage(Speaks<Cast::kStableMaster>(u"どなたかが驚かせたのでは……", u"姫様、お下がりくださいませ！", u"手前が押さえます！")),
    KnightPage(Speaks<Cast::kThibault>(u"親方、無茶だ！", u"俺が行く！")),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure1), CastFace<Cast::kBlackHorse, 0, 1>(),
    Speaks<Cast::kHorse>(u"ブルルルッ！"),
    Face(kPrincessFace),
    Speaks<Cast::kPrincess>(u"……！"),
    Sound(kSnd<"017">), CastFace<Cast::kBlackHorse, 0, 1>(),
    Speaks<Cast::kHorse>(u"ヒヒーン！", u"ブルルルッ！"),
    KnightPage(Speaks<Cast::kThibault>(u"姫様、危ねえ！", u"俺の後ろに", u"隠れていてくだせえ！")),
    Sound(kSnd<"011">), FigureByCode<Cast::kThibault, 1040>(Layer::Figure1), Speaks<Cast::kMaid, 72>(Layer::Figure2, u"姫様ぁ！", u"ご無事ですか！？"),
    FigureByCode<Cast::kThibault, 1241>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kThibault>(u"侍女さん！？", u"なんでこんなところに！", u"下がってなせえ！"),
    Speaks<Cast::kThibault>(u"こら、ブリュン、落ち着け！"),
    Sound(kSnd<"057">), FadeOutSceneAlt(),
    Backdrop(kBac<"ia200000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kThibault>(u"どうどう、どうどう！"),
    Sound(kSnd<"004">),
    Speaks<Cast::kMaid>(u"きゃあああっ！"),
    Speaks<Cast::kThibault>(u"じっとしてろ、ブリュン！"),
    Sound(kSnd<"056">),
    Speaks<Cast::kThibault>(u"ぐっ……！", u"この馬鹿力め……！", u"さすがは王子様の馬だ！"),
    Speaks<Cast::kMaid>(u"ティボー様、", u"お怪我を！"),
    Speaks<Cast::kThibault>(u"なあに、かすり傷でさあ！", u"……よしよし、いい子だ。", u"もう大丈夫だ。"),
    Speaks<Cast::kThibault>(u"ほら、落ち着いた。"),
    Speaks<Cast::kThibault>(u"こいつは王子様がいなくなってから、", u"ずっと寂しかったんでさあ。", u"姫様を見て、はしゃいじまったんだ。"),
    Speaks<Cast::kThibault>(u"許してやってくだせえ、", u"侍女さん。"),
    Music(30, nullptr), Sound(kSnd<"049">), FadeOutSceneAlt(),
    Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha310000">), Wait(10, 10, kTrs<"9">),
    // Afterwards: the horse for the princess.
    TextWindow(),
    MaidBeside(PathByCode<Cast::kMaid, 31>(), Speaks<Cast::kMaid>(u"まったく、寿命が縮みましたわ。", u"ティボー様、手当てをいたしますから、", u"じっとしていてくださいまし。")),
    KnightBeside(PathByCode<Cast::kThibault, 1001>(), Speaks<Cast::kThibault>(u"へへ、すいやせん。", u"侍女さんを驚かせちまって。", u"ブリュンも悪気はねえんで。")),
    MaidBeside(PathByCode<Cast::kMaid, 731>(), Speaks<Cast::kMaid>(u"わたくしが驚かせたのでは", u"ありませんわ！　……たぶん。")),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), HideTextWindow(), Transition(0), Sound(kSnd<"004">), Pause(30),
    TextWindow(),
    Speaks<Cast::kStableMaster>(u"ティボー様、姫様。", u"馬はすっかり落ち着きました。", u"厩舎で休ませております。"),
    HideTextWindow(), Transition(0), Pause(30),
    TextWindow(),
    KnightBeside(PathByCode<Cast::kThibault, 1301>(), Speaks<Cast::kThibault>(u"……姫様。", u"ひとつ、お願いがありやす。")),
    MaidBeside(PathByCode<Cast::kMaid, 31>(), Speaks<Cast::kMaid>(u"まあ、お願い？")),
    KnightBeside(PathByCode<Cast::kThibault, 1001>(), Speaks<Cast::kThibault>(u"ブリュンのことでさあ。")),
    Speaks<Cast::kThibault>(u"あいつは、王子様しか", u"背に乗せなかった。", u"けど、姫様には懐いた。"),
    Speaks<Cast::kThibault>(u"王子様が戻るまで、", u"あいつを姫様の馬に", u"してやっちゃもらえやせんか。"),
    Speaks<Cast::kThibault>(u"あいつも、そのほうが喜ぶ。"),
    Speaks<Cast::kThibault>(u"王子様が帰ってきたら、", u"きっと喜んでくださる。", u"妹君を乗せてたって知ったら。"),
    MaidBeside(PathByCode<Cast::kMaid, 231>(), Speaks<Cast::kMaid>(u"まあ、姫様の馬に？", u"素敵なお話ですわ！")),
    KnightBeside(PathByCode<Cast::kThibault, 1001>(), Speaks<Cast::kThibault>(u"へへ、決まりだ。", u"明日から、遠乗りの稽古ですぜ。")),
    MaidBeside(PathByCode<Cast::kMaid, 431>(), Speaks<Cast::kMaid>(u"遠乗り……！？", u"姫様、危ないことはおやめくださいね。")),
    Speaks<Cast::kMaid>(u"……わたくしも、ついて参りますからね！", u"絶対に！"),
    kVisitReward,
    EndScene());

// This table lists the file's eight scenes. Each entry pairs a step list, passed as a template
// argument, with a name string that uses the constant's own spelling, including
// Scr4651PrincesHorse. A Steps constant defined above but not listed here cannot be reached
// through Knight27SummonScenes.
constexpr SceneDef kScenes[] = {
    Scene<kScr4651Summon1>(u"Scr4651Summon1"),
    Scene<kScr4651Summon2>(u"Scr4651Summon2"),
    Scene<kScr4651Summon3>(u"Scr4651Summon3"),
    Scene<kScr4651Date>(u"Scr4651Date"),
    Scene<kScr4651TroubledOx>(u"Scr4651TroubledOx"),
    Scene<kScr4651PrinceDisappearance>(u"Scr4651PrinceDisappearance"),
    Scene<kScr4651MarathonMan>(u"Scr4651MarathonMan"),
    Scene<kScr4651PrincesHorse>(u"Scr4651PrincesHorse"),
};
// clang-format on

} // namespace

// This is the only declaration outside the unnamed namespace. The scene table and the helpers
// above can therefore be reached from other files only through this function.
std::span<const SceneDef> Knight27SummonScenes()
{
    // kScenes is a namespace-scope object with static storage duration, so the returned span stays
    // valid for the whole run. The array converts to std::span<const SceneDef>, which takes its
    // length of 8 from the array type.
    return kScenes;
}

} // namespace GTav
