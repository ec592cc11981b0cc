// Lord 11's events: the old man grumbling over the princess's gifts (and the
// book he sends back), the clock chain from the name found on his furniture
// through his exhibition, the three materials and his collapse over the
// clock, and his lead-in and ending.
#include "interfaces/IGTavData.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/LordsCast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

constexpr const char16_t* kPrincess = Cast::kPrincess.plate;
constexpr const char16_t* kOldMan = Cast::kFernand.plate;
constexpr const char16_t* kRegent = Cast::kRegent.plate;
constexpr const char16_t* kMaid = Cast::kMaid.plate;
constexpr const char16_t* kSoldier = Cast::kSoldier.plate;
constexpr const char16_t* kCrowd = Cast::kCrowd.plate;
constexpr const char16_t* kNarration = Cast::kNarration.plate;

constexpr const char16_t* kF0 = kCha<"cb070030">;
constexpr const char16_t* kF1 = kCha<"cb070031">;
constexpr const char16_t* kM0 = kCha<"ca010030">;
constexpr const char16_t* kM1 = kCha<"ca010031">;
constexpr const char16_t* kOldManFace = kCha<"cb070001">;
constexpr const char16_t* kSoldierFace = kCha<"ce450001">;
constexpr const char16_t* kWorkshop = kBac<"ha200000">;

constexpr int kVarGrandfatherClock = 65;
constexpr int kVarClearLord11 = 779;
constexpr int kVarEndingItem = 768;

// Most of his scenes start from black.
constexpr auto BlackStart()
{
    return Steps(ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0));
}
template <class... Lines> constexpr auto OldManSays(Lines... lines)
{
    return Steps(Figure2(kF1), Page(kOldMan, lines...));
}
// The maid on layer 1, lord 11 silent on layer 2 while she speaks.
template <class... Lines> constexpr auto MaidSays(Lines... lines)
{
    return Steps(Figure1(kM1), Page(kMaid, lines...));
}
template <class... Lines> constexpr auto MaidToOldMan(Lines... lines)
{
    return Steps(Figure1(kM1), Figure2(kF0), Page(kMaid, lines...));
}
template <class... Lines> constexpr auto OldManToMaid(Lines... lines)
{
    return Steps(Figure1(kM0), Figure2(kF1), Page(kOldMan, lines...));
}
template <class... Lines> constexpr auto RegentSays(Lines... lines)
{
    return Steps(Figure2(kCha<"ca020031">), Page(kRegent, lines...));
}
template <class... Lines> constexpr auto SoldierSays(Lines... lines)
{
    return Steps(Face(kSoldierFace), Page(kSoldier, lines...));
}
template <class... Lines> constexpr auto MaidAtTheDoor(Lines... lines)
{
    return Steps(Face(kPrincessFace), Figure1(kM1), Page(kMaid, lines...));
}
template <class... Lines> constexpr auto OldManAbed(Lines... lines)
{
    return Steps(Face(kOldManFace), Page(kOldMan, lines...));
}
constexpr auto Prompt()
{
    return Steps(ClearText(), Face(kPrincessFace), Transition(0));
}

// clang-format off
// ---------------------------------------------------------------- the old man

constexpr auto OldManOpening(int flag)
{
    return Steps(BlackStart(), MarkSeen(flag), Music(30, kMus<"10">), Backdrop(kBac<"ha100000">), Figure2(kF0),
        Wait(30, 30), TextWindow());
}

constexpr auto kOldMan1 = Steps(
    OldManOpening(358),
    OldManSays(u"ふん、また王女からの贈り物か。"),
    OldManSays(u"こんながらくた、わしには何の役にも立たんわい。"),
    EndScene()
);
constexpr auto kOldMan2 = Steps(
    OldManOpening(359),
    OldManSays(u"あの小娘め、返事ひとつ寄越さんわしに", u"よくも懲りずに贈ってくるものじゃ。"),
    OldManSays(u"……礼状くらい、書いてやるか。", u"いや、いかん。甘い顔をすればつけあがる。"),
    EndScene()
);
constexpr auto kOldMan3 = Steps(
    OldManOpening(360),
    OldManSays(u"またか！　もう我慢ならん！"),
    OldManSays(u"物をもらいっぱなしというのは、", u"どうにも落ち着かんのじゃ。"),
    OldManSays(u"借りを作るのは、わしの流儀ではない。"),
    OldManSays(u"よし、この本をくれてやる。"),
    OldManSays(u"わしが若い頃に読みふけった本じゃ。", u"あの小娘に読めるかどうかは知らんがな。"),
    OldManSays(u"これで貸し借りなしじゃ。", u"二度と贈ってくるでないぞ。"),
    FadeOutScene(),
    GoodsNoticeOpeningWindow(1275, kSnd<"068">, kCha<"ce710001">),
    EndScene()
);

// ---------------------------------------------------------------- inscription

enum class Find { Visit = 1, Closer, NoThanks, Agreed };

constexpr auto kInscription = Steps(
    BlackStart(), MarkSeen(301), Music(0, kMus<"08">), Backdrop(kBac<"ha160000">), Figure1(kM0), Wait(10, 10),
    WindowWithFace(),
    MaidSays(u"姫様、ご覧くださいまし。", u"このからくりの家具の裏に、文字が彫ってありますわ。"),
    MaidSays(u"「ンナルェフ」……？　妙な文字ですわね。"),
    MaidSays(u"あら、逆さまから読むと……", u"「フェルナン」ですわ！"),
    MaidSays(u"フェルナン様といえば、", u"メルヴィルのご領主ですわよね。"),
    MaidSays(u"館にこもりきりで、誰とも会わない", u"偏屈なご老人と聞いておりましたけれど。"),
    MaidSays(u"まさか、こんな見事な品を", u"こっそり作っていらしたなんて。"),
    MaidSays(u"姫様、一度フェルナン様を", u"訪ねてみてはいかがですか？"),
    MaidSays(u"からかってさしあげるのも楽しそうですし、", u"お近づきになる良い機会ですわ。"),
    Figure1(kM0), Prompt(),
    Choose(u"scr/2753.txt(359)", u"楽しそうね", u"仲良くなれるかもしれないわ", u"やめておくわ")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Find::Visit, Find::Closer, Find::NoThanks), EndScene(), Return(),
    Label(Find::Visit), Page(kPrincess, u"楽しそうね。会いに行きましょう。"), Goto(Find::Agreed),
    Label(Find::Closer), Page(kPrincess, u"仲良くなれるかもしれないわ"),
    Label(Find::Agreed),
    MaidSays(u"さすが姫様ですわ。"),
    MaidSays(u"さっそく、メルヴィルへ使いを出しておきますわね。"),
    MaidSays(u"お返事が来るまで、", u"姫様はどうぞお休みになっていてくださいまし。"),
    SetVar(kVarGrandfatherClock, 1), EndScene(), Return(),
    Label(Find::NoThanks), Page(kPrincess, u"やめておくわ"),
    MaidSays(u"そうですわね。偏屈なご老人ですもの。"),
    MaidSays(u"この名前のことは、忘れてしまいましょう。"),
    EndScene()
);

// ---------------------------------------------------------------- exhibition

enum class Show { Please = 1, Grandpa, NotInterested, Step5, Amazing, Unexpected, Shrug, Step8, Agree, NotAtAll,
    Step10, Luck, Need, Step12 };

constexpr auto kExhibition = Steps(
    BlackStart(), MarkSeen(302), Music(30, kMus<"08">), Backdrop(kBac<"ha110000">), Figure1(kM0), Wait(30, 30),
    WindowWithFace(),
    MaidSays(u"……もう、かれこれ三時間ですわ。"),
    MaidSays(u"お招きしておいて、", u"こんなにお待たせするなんて。"),
    MaidSays(u"噂どおりの、偏屈なおじいさんですわね！"),
    OldManToMaid(u"ほう、偏屈なおじいさんとは", u"誰のことかのう。"),
    MaidToOldMan(u"ひっ！　フ、フェルナン様……！"),
    OldManToMaid(u"ふん。見たいと言うなら見せてやる。", u"ついてこい。"),
    MaidToOldMan(u"……聞かれてしまいましたわ。"),
    Backdrop(kBac<"ha100000">), Figure1(kM0), Figure2(kF0), Wait(30, 30), TextWindow(),
    OldManToMaid(u"ここに並んでおるのが、わしの発明品じゃ。"),
    MaidToOldMan(u"まあ、たくさん。これは何ですの？"),
    OldManToMaid(u"勝手に水をやる植木鉢じゃ。", u"水をやりすぎて、どれも根腐れしおった。"),
    MaidToOldMan(u"……では、こちらは？"),
    OldManToMaid(u"勝手に歩く椅子じゃ。", u"座った者を振り落としてしまう。"),
    MaidToOldMan(u"こちらの箱は？"),
    OldManToMaid(u"勝手に歌う目覚まし箱じゃ。", u"歌がひどすぎて、誰も起きたがらん。"),
    MaidToOldMan(u"……失敗作ばかりですわね。"),
    OldManToMaid(u"そうじゃ。ここは失敗作の展示場じゃ。"),
    MaidToOldMan(u"あら、奥にも扉がありますわ。"),
    OldManToMaid(u"そこは工房じゃ。", u"小娘どもに見せるものではない。"),
    MaidToOldMan(u"そうおっしゃらずに。", u"姫様も見たがっていらっしゃいますわ。"),
    OldManToMaid(u"……姫、おぬしはどうなんじゃ。"),
    Prompt(),
    Choose(u"scr/2753.txt(621)", u"ぜひ見せてください", u"見せて、おじいちゃん", u"興味ないわ"),
    Branch(Show::Please, Show::Grandpa, Show::NotInterested), Goto(Show::Step5),
    Label(Show::Please), Page(kPrincess, u"ぜひ、見せてください。"), Goto(Show::Step5),
    Label(Show::Grandpa), Page(kPrincess, u"見せて、おじいちゃん"), Goto(Show::Step5),
    Label(Show::NotInterested), Page(kPrincess, u"興味ないわ"),
    OldManToMaid(u"ならば帰れ。わしも暇ではない。"), EndScene(), Return(),
    Label(Show::Step5),
    OldManToMaid(u"……ふん。王女に頼まれては、", u"断るわけにもいかんか。"),
    OldManToMaid(u"少しだけじゃぞ。何も触るでないぞ。"),
    Backdrop(kWorkshop), Figure1(kM0), Figure2(kF0), Wait(30, 30, kTrs<"6">), TextWindow(),
    MaidToOldMan(u"まあ……！　歯車が、こんなにたくさん。"),
    OldManToMaid(u"森の古い魔導師の遺品を、", u"ばらして組み直したものじゃ。"),
    MaidToOldMan(u"この人形、動いていますわ！"),
    OldManToMaid(u"ゼンマイ仕掛けじゃ。", u"一日に一度、勝手にお辞儀をする。"),
    MaidToOldMan(u"こちらの鳥は、羽ばたいていますわ。"),
    MaidToOldMan(u"姫様、すごいですわね！"),
    OldManToMaid(u"……姫、おぬしはどう思う。"),
    Prompt(),
    Choose(u"scr/2753.txt(773)", u"素晴らしい腕前ね", u"見かけによらないわね", u"（肩をすくめる）"),
    Branch(Show::Amazing, Show::Unexpected, Show::Shrug), Goto(Show::Step8),
    Label(Show::Amazing), Page(kPrincess, u"素晴らしい腕前ね"),
    OldManToMaid(u"ふん、心にもない世辞はいらん。"), Goto(Show::Step8),
    Label(Show::Unexpected), Page(kPrincess, u"見かけによらないわね"),
    OldManToMaid(u"見かけによらんとは何じゃ、見かけによらんとは！"), Goto(Show::Step8),
    Label(Show::Shrug), Page(kPrincess, u"……"),
    Label(Show::Step8),
    MaidToOldMan(u"フェルナン様、これだけのものを", u"どうして隠していらっしゃるのですか？"),
    MaidToOldMan(u"世に出せば、きっと評判になりますわ。"),
    OldManToMaid(u"評判じゃと？　くだらん。"),
    OldManToMaid(u"ここにあるのは、どれも役に立たん代物じゃ。", u"おぬしもそう思うじゃろう、姫。"),
    ClearText(), Transition(0),
    Choose(u"scr/2753.txt(848)", u"そうね", u"そんなことないわ"),
    Branch(Show::Agree, Show::NotAtAll), Goto(Show::Step10),
    Label(Show::Agree), Page(kPrincess, u"そうね"),
    OldManToMaid(u"ならば展示はここまでじゃ。とっとと帰れ。"), EndScene(), Return(),
    Label(Show::NotAtAll), Page(kPrincess, u"そんなことないわ"),
    Label(Show::Step10),
    MaidToOldMan(u"役に立たないだなんて……。"),
    OldManToMaid(u"昔の名だたる発明家たちはな、", u"民のために発明をしたものじゃ。"),
    OldManToMaid(u"水車、風車、時計。", u"どれも人の暮らしを楽にした。"),
    OldManToMaid(u"わしの発明はどうじゃ。", u"誰の役にも立っておらん。"),
    OldManToMaid(u"わしは、わしのためにしか", u"発明をしてこなかったからじゃ。"),
    OldManToMaid(u"偏屈な年寄りの道楽よ。"),
    OldManToMaid(u"笑いたければ笑え。"),
    MaidToOldMan(u"……それでも、まだ作っていらっしゃるのですね。"),
    OldManToMaid(u"ふん。やめられんのじゃ。"),
    OldManToMaid(u"今も、ひとつ作りかけのものがある。", u"わしの最後の大仕事じゃ。"),
    MaidToOldMan(u"まあ、どんなものですの？"),
    OldManToMaid(u"設計はできておる。", u"じゃが、材料が足りんのじゃ。"),
    Prompt(),
    Choose(u"scr/2753.txt(998)", u"頑張ってね", u"何が足りないの？"),
    Branch(Show::Luck, Show::Need), Goto(Show::Step12),
    Label(Show::Luck), Page(kPrincess, u"頑張ってね"),
    OldManToMaid(u"言われんでも頑張っておるわい。"), Goto(Show::Step12),
    Label(Show::Need), Page(kPrincess, u"何が足りないの？"),
    OldManToMaid(u"天体観測儀、工具一式、オルゴールじゃ。", u"どれも上等なものでなくてはならん。"),
    Label(Show::Step12),
    MaidToOldMan(u"そのくらい、ご自分で買えばよろしいのに。"),
    OldManToMaid(u"上等な品は高いんじゃ！"),
    MaidToOldMan(u"……まあ、けちですわね。"),
    OldManToMaid(u"けちで結構。さあ、もう帰れ帰れ。"),
    EndScene()
);

// ---------------------------------------------------------------- materials

enum class Material { Accept = 1, Decline, Visit, First, Second, Third, Stars };

// The regent brings lord 11's thanks for the gift and his invitation.
constexpr auto Invitation(const char16_t* report)
{
    return Steps(
        Backdrop(kBac<"ha070000">), Figure2(kCha<"ca020030">), Wait(30, 30), WindowWithFace(),
        RegentSays(u"姫様、フェルナン殿から", u"贈り物の礼状が届いております。"),
        RegentSays(u"工房へ招きたい、とのことでございます。"),
        Figure2(kCha<"ca020030">), Prompt(),
        Choose(report, u"行くわ", u"面倒だからやめておくわ"),
        Branch(Material::Accept, Material::Decline), Goto(Material::Visit),
        Label(Material::Decline), Page(kPrincess, u"面倒だから、やめておくわ。"),
        RegentSays(u"……さようでございますか。", u"では、そのように。"), EndScene(), Return(),
        Label(Material::Accept), Page(kPrincess, u"行くわ"),
        Label(Material::Visit));
}
constexpr auto InTheWorkshop()
{
    return Steps(Figure2(kF0), Wait(30, 30), WindowWithFace());
}

constexpr auto kMusicBox = Steps(
    Music(30, kMus<"08">), BlackStart(),
    Invitation(u"scr/2753.txt(1118)"),
    ClearScreen(), Transition(0), Music(0, kMus<"07">), MarkSeen(303), Backdrop(kWorkshop), InTheWorkshop(),
    OldManSays(u"来たか、姫。"),
    OldManSays(u"おぬしのよこしたオルゴールは、", u"わしの仕事の要になる部品じゃ。"),
    OldManSays(u"……礼は言わんぞ。"),
    OldManSays(u"ところで姫。おぬしにとって、", u"オルゴールとは何じゃ？"),
    Prompt(),
    Choose(u"scr/2753.txt(1312)", u"素敵な音の詰まった宝箱", u"いつも同じ曲を鳴らす道具", u"別に何とも"),
    Branch(Material::First, Material::Second, Material::Third), EndScene(), Return(),
    Label(Material::First), Page(kPrincess, u"素敵な音の詰まった宝箱よ。"),
    OldManSays(u"宝箱、か。"),
    OldManSays(u"わしも子供の頃、そう思ったものじゃ。"),
    OldManSays(u"中に何が詰まっておるのか知りたくて、", u"ばらしてしまったことがある。"),
    OldManSays(u"じゃが、元に戻せなんだ。", u"オルゴールは二度と鳴らなかった。"),
    OldManSays(u"今なら、いくらでも組み直せる。"),
    OldManSays(u"じゃがな、曲だけは作れんのじゃ。"),
    OldManSays(u"わしにできるのは、", u"誰かの作った音を鳴らすことだけよ。"),
    Goto(Material::Stars),
    Label(Material::Second), Page(kPrincess, u"いつも同じ曲を鳴らす道具ね。"),
    OldManSays(u"ふん、道具か。そのとおりじゃ。"),
    OldManSays(u"わしの作るものは、どれも道具じゃ。"),
    OldManSays(u"じゃが、わしは道具以上のものを", u"作りたいのじゃ。"),
    OldManSays(u"……おぬしに言っても、わからんか。"),
    Goto(Material::Stars),
    Label(Material::Third), Page(kPrincess, u"別に、何とも。"),
    OldManSays(u"……つまらん小娘じゃ。"),
    OldManSays(u"もういい、帰れ。"),
    Label(Material::Stars), EndScene()
);

constexpr auto kToolSet = Steps(
    Music(30, kMus<"08">), BlackStart(),
    Invitation(u"scr/2753.txt(1395)"),
    ClearScreen(), Transition(0), MarkSeen(304), Music(0, kMus<"07">), Backdrop(kWorkshop), InTheWorkshop(),
    OldManSays(u"来たか。工具一式、確かに受け取った。"),
    OldManSays(u"子供の頃から使っておった工具が、", u"とうとうすり切れてしもうてな。"),
    Prompt(),
    Choose(u"scr/2753.txt(1535)", u"自分で買えばいいのに", u"子供の頃から使っていたの？", u"お礼の言葉は？"),
    Branch(Material::First, Material::Second, Material::Third), EndScene(), Return(),
    Label(Material::First), Page(kPrincess, u"自分で買えばいいのに"),
    OldManSays(u"買えばよいというものではない。"),
    OldManSays(u"手に馴染む工具というのは、", u"そう簡単には見つからんのじゃ。"),
    OldManSays(u"……これは、悪くない。", u"よく手に馴染む。"),
    Goto(Material::Stars),
    Label(Material::Second), Page(kPrincess, u"子供の頃から使っていたの？"),
    OldManSays(u"そうじゃ。死んだ親父の形見でな。"),
    OldManSays(u"あの工具で、わしは何でも作った。"),
    OldManSays(u"あれと一緒に、わしもすり切れてしもうた。"),
    Goto(Material::Stars),
    Label(Material::Third), Page(kPrincess, u"お礼の言葉は？"),
    OldManSays(u"礼？　誰が贈ってくれと頼んだ。"),
    OldManSays(u"用が済んだなら帰れ。"),
    Label(Material::Stars), EndScene()
);

constexpr auto kAstrolabe = Steps(
    ClearScreen(), Transition(0),
    Music(30, kMus<"08">), BlackStart(),
    Invitation(u"scr/2753.txt(1620)"),
    MarkSeen(305), Music(30, kMus<"08">), ClearScreen(), Backdrop(kBac<"ha201000">), InTheWorkshop(),
    OldManSays(u"来たか、姫。天体観測儀、受け取ったぞ。"),
    OldManSays(u"これで、わしの仕事に足りぬものは", u"なくなった。"),
    OldManSays(u"姫。おぬしにとって、", u"天体観測儀とは何じゃ？"),
    Prompt(),
    Choose(u"scr/2753.txt(1799)", u"星の位置を知る道具", u"占いに使うの？", u"別に何とも"),
    Branch(Material::First, Material::Second, Material::Third), EndScene(), Return(),
    Label(Material::First), Page(kPrincess, u"星の位置を知る道具でしょう？"),
    OldManSays(u"そのとおりじゃ。星は決して嘘をつかん。"),
    OldManSays(u"何百年経とうと、", u"同じ道を巡り続ける。"),
    OldManSays(u"わしの仕事は、", u"その星の歩みを写し取ることじゃ。"),
    Goto(Material::Stars),
    Label(Material::Second), Page(kPrincess, u"占いに使うの？"),
    OldManSays(u"占いか。……ふん、ちょうどよい。", u"望遠鏡を覗いてみい。"),
    Music(0, kMus<"11">), Backdrop(kBac<"ha351100">), ClearLayer(Layer::Figure2), Wait(30, 30), Pause(30),
    TextWindow(), Face(kOldManFace),
    Page(kOldMan, u"星の数ほど人の命がある、", u"と昔の者は言うた。"),
    Page(kOldMan, u"人がひとり死ぬたびに、", u"星がひとつ流れるのだそうじゃ。"),
    Page(kOldMan, u"……わしの星も、", u"そろそろ落ちる頃かのう。"),
    Page(kOldMan, u"ふん、年寄りのたわごとじゃ。忘れろ。"),
    Goto(Material::Stars),
    Label(Material::Third), Page(kPrincess, u"別に、何とも。"),
    OldManSays(u"……おぬしは、いつもそれじゃな。"),
    OldManSays(u"まあよい。いずれわかる。"),
    OldManSays(u"わしの仕事が仕上がれば、", u"嫌でもわかるはずじゃ。"),
    Label(Material::Stars), EndScene()
);

// ---------------------------------------------------------------- the clock

constexpr auto kGrandfatherClock = Steps(
    BlackStart(), MarkSeen(305), Music(30, kMus<"08">), Backdrop(kBac<"ha160000">), Figure2(kM0), Wait(30, 30),
    WindowWithFace(),
    Figure2(kM1), Page(kMaid, u"姫様、材料はすべて揃いましたわね。"),
    Page(kMaid, u"フェルナン様の発明も、そろそろ", u"出来上がる頃ですわ。見に行きましょう！"),
    ClearScreen(), Transition(0), Music(30, kMus<"04">), Backdrop(kWorkshop), Figure2(kF0), Wait(30, 30), TextWindow(),
    OldManSays(u"……よし。あとは、星との同期だけじゃ。"),
    OldManSays(u"これが最後の調整になる。"),
    OldManSays(u"姫が来るのは三日後じゃったか。"),
    OldManSays(u"ふん、見せるために作っておるのではない。"),
    OldManSays(u"わしは、わしのためだけに発明をする。", u"昔から、ずっとそうじゃ。"),
    OldManSays(u"……ずっと、そうじゃった。"),
    OldManSays(u"ごほっ……ごほっ、ごほっ……！"),
    OldManSays(u"く……まだじゃ……", u"まだ、倒れるわけには……。"),
    Sound(kSnd<"020">), ClearLayer(Layer::Figure2), Wait(30, 30, kTrs<"8">), TextWindow(), Face(kSoldierFace),
    Page(kSoldier, u"フェルナン様！　しっかりなさってください！", u"誰か、誰か来てくれ！"),
    FadeOutScene(), Backdrop(kBac<"ha110000">), Figure1(kM0), Wait(30, 30), WindowWithFace(),
    MaidAtTheDoor(u"……もう、丸一日ですわよ。"),
    MaidAtTheDoor(u"約束の日に来ましたのに、", u"誰も出てこないなんて。"),
    MaidAtTheDoor(u"あら、兵士の方が。"),
    SoldierSays(u"申し訳ありません。", u"フェルナン様は、どなたにもお会いになりません。"),
    SoldierSays(u"一週間は、誰も通すなとのご命令です。"),
    SoldierSays(u"どうか、お引き取りください。"),
    MaidAtTheDoor(u"呼びつけておいて、", u"会わないですって！？"),
    MaidAtTheDoor(u"姫様を何だと思っていらっしゃるの！"),
    SoldierSays(u"……申し訳ありません。"),
    MaidAtTheDoor(u"もう結構ですわ。", u"姫様、帰りましょう！"),
    MaidAtTheDoor(u"本当に、偏屈なおじいさん！"),
    ClearScreen(), Transition(0), Backdrop(kBac<"ha100000">), Figure2(kF0), Wait(30, 30), TextWindow(),
    SoldierSays(u"フェルナン様、王女殿下は", u"お帰りになりました。ひどくお怒りで。"),
    ClearLayer(Layer::Face), OldManSays(u"……それでよい。"),
    OldManSays(u"わしの体は、あの工具と同じじゃ。", u"すり切れて、もう使い物にならん。"),
    SoldierSays(u"なぜ、殿下にお話しにならないのです。"),
    ClearLayer(Layer::Face), OldManSays(u"こんな姿を、あの小娘に見せられるか。"),
    SoldierSays(u"ですが……。"),
    ClearLayer(Layer::Face), OldManSays(u"仕事を仕上げるまでは、わしは死なん。", u"……死んでたまるか。"),
    EndScene()
);

// ---------------------------------------------------------------- lead-in and ending

enum class Eve { Tomorrow = 1, Thanks, Grumpy, LooksForward, Alone, Kept };

constexpr auto kLeadInPages = Steps(
    ClearScreen(), Transition(0), MarkSeen(114), SetVar(kVarClearLord11, 1), Music(0, kMus<"07">), ClearScreen(),
    ClearText(), ClearLayers(Layers(Layer::Effect12, Layer::Effect13)), Backdrop(kBac<"ha081000">), Wait(10, 30),
    WindowWithFace(),
    OldManSays(u"ふん、剣誓の儀の前夜に呼び出すとはな。"),
    OldManSays(u"言っておくが、わしは懐柔などされんぞ。"),
    OldManSays(u"……じゃが、渡すものがある。"),
    OldManSays(u"おい、運び込め。"),
    CloseTextWindow(), ClearUpperLayers(), ClearLayers(Layers(Layer::Figure1, Layer::Figure2)),
    Backdrop(kPlainBackdrop), Wait(30, 30, kTrs<"9">), Backdrop(kBac<"ha081000">), Figure2(kF0),
    Wait(30, 30, kTrs<"9">), WindowWithFace(),
    OldManSays(u"わしの最後の作品じゃ。"),
    OldManSays(u"この箱は、ひとりでに開いて曲を奏でる。"),
    OldManSays(u"中の仕掛けは、星の巡りと季節に合わせて", u"ひとりでに動く。"),
    OldManSays(u"何百年でも動き続けるように作ってある。"),
    OldManSays(u"明日からおぬしは、玉座という", u"籠の中の鳥じゃ。"),
    OldManSays(u"籠の中で退屈せぬよう、", u"おもちゃのひとつもいるじゃろう。"),
    OldManSays(u"せいぜい、これで年月を潰すがよい。"),
    Prompt(),
    Choose(u"scr/2770.txt(204)", u"また明日ね", u"ありがとう、嬉しいわ", u"帰って、意地悪なおじいさん"),
    Branch(Eve::Tomorrow, Eve::Thanks, Eve::Grumpy), Goto(Eve::Alone),
    Label(Eve::Tomorrow), Page(kPrincess, u"また明日ね、フェルナン。"), Goto(Eve::LooksForward),
    Label(Eve::Grumpy), Page(kPrincess, u"帰って、意地悪なおじいさん"),
    Label(Eve::LooksForward), OldManSays(u"ふん。明日の儀式を、楽しみにしておるわい。"),
    Goto(Eve::Alone),
    Label(Eve::Thanks), Page(kPrincess, u"ありがとう。嬉しいわ。"),
    OldManSays(u"……皮肉もわからんのか、おぬしは。"),
    Label(Eve::Alone),
    ClearScreen(), Transition(0), Backdrop(kBac<"ha151000">), Wait(30, 30, kTrs<"6">), TextWindow(),
    ClearLayer(Layer::Face), Figure2(kF1),
    Page(kOldMan, u"……ようやった、姫。", u"よくぞ、ここまで来た。"),
    Page(kOldMan, u"ごほっ……ごほっ……。"),
    Sound(kSnd<"020">), FadeOutScene(),
    OutsideReplay(Eve::Kept, SetVar(kVarEndingItem, 11)),
    EndScene()
);
// clang-format on

// The eve of the oath: area 11 joins the princess outside a replay.
int EndingLeadIn(CGTavScr& s)
{
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
        if (IGTavData::IArea* area = s.Data->Area(11))
            area->SetFaction(1);
    return RunSteps<kLeadInPages>(s, u"Scr2770EndingLeadIn");
}

// clang-format off
enum class Farewell { Fun = 1, Grandfather, Cold, Reign };

constexpr auto kEnding = Steps(
    ClearScreen(), Transition(0), MarkSeen(115), Music(30, kMus<"01">), Sound(kSnd<"035">),
    Backdrop(kBac<"ha120000">), Wait(30, 30), TextWindow(),
    Page(kCrowd, u"女王陛下、万歳！　新しき女王陛下、万歳！"),
    OldManSays(u"ふん……ようやく、戴冠か。", u"見届けたぞ、姫。"),
    OldManSays(u"ごほっ……ごほっ、ごほっ……！"),
    ClearScreen(), Transition(0), Sound(kSnd<"020">), EndScene(), FadeOutScene(),
    Face(kOldManFace), TextWindow(),
    Page(kPrincess, u"……フェルナン？　フェルナンは、どこ？"),
    CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ia170000">), Sound(kSnd<"051">), Music(0, kMus<"02">),
    Transition(30, kTrs<"2">), WaitPage(30),
    TextWindow(),
    OldManAbed(u"……来おったか、姫。"),
    OldManAbed(u"女王陛下、と呼ばねばならんかのう。"),
    CastFace<Cast::kRegent, 0, 1>(), Page(kRegent, u"陛下。フェルナン殿は、", u"儀式の最中に群衆の中で倒れられたのです。"),
    Page(kRegent, u"医師の話では、もう長くはないと。"),
    OldManAbed(u"ふん、わかっておったことじゃ。"),
    OldManAbed(u"わしの人生は、計算違いばかりじゃった。"),
    OldManAbed(u"作ったものは、どれも役に立たん。", u"妻も子も持たなんだ。"),
    OldManAbed(u"じゃがな、不思議と後悔はない。"),
    OldManAbed(u"わしの発明品たちが、わしの子供じゃった。"),
    OldManAbed(u"そして最後に、あの箱を", u"おぬしに渡すことができた。"),
    OldManAbed(u"……幸せな人生じゃったわい。"),
    CastFace<Cast::kRegent, 0, 1>(), Page(kRegent, u"フェルナン殿……。"),
    Face(kCha<"ca010501">), Page(kMaid, u"フェルナン様、偏屈なんて言って、", u"ごめんなさい……。"),
    OldManAbed(u"姫。最後に、何か言うことはあるか。"),
    ClearText(), Transition(0),
    Choose(u"scr/2770.txt(483)", u"楽しかったわ、ありがとう", u"さようなら、おじいちゃん", u"（冷たく別れを告げる）"),
    Branch(Farewell::Fun, Farewell::Grandfather, Farewell::Cold), Goto(Farewell::Reign),
    Label(Farewell::Fun), Page(kPrincess, u"楽しかったわ。ありがとう、フェルナン。"),
    OldManAbed(u"……わしもじゃ。"), Goto(Farewell::Reign),
    Label(Farewell::Grandfather), Page(kPrincess, u"さようなら、おじいちゃん"),
    OldManAbed(u"ふん……こんな出来のいい孫は、", u"持ったことがないわい。"), Goto(Farewell::Reign),
    Label(Farewell::Cold), Page(kPrincess, u"さようなら、フェルナン。"),
    OldManAbed(u"……それでよい。"),
    OldManAbed(u"上に立つ者は、それくらい冷たくなくてはならん。"),
    OldManAbed(u"じゃがな、人の死に慣れてはならんぞ。", u"……それだけは、忘れるな。"),
    Label(Farewell::Reign),
    Backdrop(kMessageBackdrop), Wait(20, 20), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"こうして、新たな女王が即位した。"),
    Page(kNarration, u"女王は、民の暮らしに心を配り、", u"国の隅々にまで目を行き届かせたという。"),
    Page(kNarration, u"やがて起こった聖戦では、", u"騎士たちとともに自ら戦場に立った。"),
    Page(kNarration, u"その治世のもと、王国は栄え、", u"その名は遠く異国にまで響いた。"),
    Page(kNarration, u"女王の寝室には、古びた箱がひとつ置かれ、", u"星の巡りとともに、今も曲を奏でているという。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kOldMan1>(u"Scr27xxPrincessAndOldMan1"),
    Scene<kOldMan2>(u"Scr27xxPrincessAndOldMan2"),
    Scene<kOldMan3>(u"Scr27xxPrincessAndOldMan3"),
    Scene<kInscription>(u"Scr2753UnexpectedInscription"),
    Scene<kExhibition>(u"Scr2753PointlessExhibition"),
    Scene<kMusicBox>(u"Scr2753UntilCompletion1"),
    Scene<kToolSet>(u"Scr2753UntilCompletion2"),
    Scene<kAstrolabe>(u"Scr2753UntilCompletion3"),
    Scene<kGrandfatherClock>(u"Scr27xxGrandfatherClock"),
    SceneFunction(u"Scr2770EndingLeadIn", &EndingLeadIn),
    Scene<kEnding>(u"Scr2770Ending"),
};

} // namespace

std::span<const SceneDef> Lord11Scenes()
{
    return kScenes;
}

} // namespace GTav
