// Lord 11's events: the old man grumbling over the princess's gifts (and the
// book he sends back), the clock chain from the name found on his furniture
// through his exhibition, the three materials and his collapse over the
// clock, and his lead-in and ending.
#include "cast/Cast.h"
#include "cast/LordsCast.h"
#include "interfaces/IGTavData.h"
#include "scenario/lords/LordScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// ---------------------------------------------------------------- the old man

// clang-format off
constexpr auto kOldMan1 = Steps(
    SceneOpening(SeenMark::Last, SeenScr27xxPrincessAndOldMan1, ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0)), Music(30, kMus<"10">), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kFernand, 30>(Layer::Figure2), Wait(30, 30), TextWindow(),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ふん、また王女からの贈り物か。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"こんながらくた、わしには何の役にも立たんわい。"),
    EndScene()
);
// Second grumbling scene. It uses the same opening steps as kOldMan1 but marks
// SeenScr27xxPrincessAndOldMan2. Fernand complains about the gifts and talks himself out of
// writing a thank-you note, and nothing is handed over.
constexpr auto kOldMan2 = Steps(
    SceneOpening(SeenMark::Last, SeenScr27xxPrincessAndOldMan2, ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0)), Music(30, kMus<"10">), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kFernand, 30>(Layer::Figure2), Wait(30, 30), TextWindow(),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"あの小娘め、返事ひとつ寄越さんわしに", u"よくも懲りずに贈ってくるものじゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……礼状くらい、書いてやるか。", u"いや、いかん。甘い顔をすればつけあがる。"),
    EndScene()
);
// Third scene with the same opening, and the only one of the three that gives something back.
// After his lines about not wanting to be in debt, FadeOutScene clears the view.
// GoodsNoticeOpeningWindow then shows the notice for 1275 with its sound, and EndScene closes.
constexpr auto kOldMan3 = Steps(
    SceneOpening(SeenMark::Last, SeenScr27xxPrincessAndOldMan3, ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0)), Music(30, kMus<"10">), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kFernand, 30>(Layer::Figure2), Wait(30, 30), TextWindow(),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"またか！　もう我慢ならん！"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"物をもらいっぱなしというのは、", u"どうにも落ち着かんのじゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"借りを作るのは、わしの流儀ではない。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"よし、この本をくれてやる。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"わしが若い頃に読みふけった本じゃ。", u"あの小娘に読めるかどうかは知らんがな。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"これで貸し借りなしじゃ。", u"二度と贈ってくるでないぞ。"),
    FadeOutScene(),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1275, kSnd<"068">),
    EndScene()
);
// clang-format on

// ---------------------------------------------------------------- inscription

enum class Find
{
    // Targets for the inscription choice in kInscription, numbered from 1. Branch maps the three
    // options, in order, to Visit, Closer and NoThanks. If it jumps nowhere, the EndScene and
    // Return right after it end the scene without setting VarGrandfatherClock. Visit is the
    // teasing answer and reaches Agreed by Goto.
    Visit = 1,
    // The friendly answer. It needs no Goto because Label(Find::Agreed) follows it at once.
    Closer,
    // Refusal path: the maid drops the matter and the scene ends, so VarGrandfatherClock stays
    // unset.
    NoThanks,
    // Shared acceptance path, and the only place in kInscription that sets VarGrandfatherClock to
    // 1. EndScene and Return follow, so control never runs on into NoThanks.
    Agreed
};

// clang-format off
constexpr auto kInscription = Steps(
    SceneOpening(SeenMark::Last, SeenScr2753UnexpectedInscription, ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0)), Music(0, kMus<"08">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様、ご覧くださいまし。", u"このからくりの家具の裏に、文字が彫ってありますわ。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"「ンナルェフ」……？　妙な文字ですわね。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"あら、逆さまから読むと……", u"「フェルナン」ですわ！"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"フェルナン様といえば、", u"メルヴィルのご領主ですわよね。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"館にこもりきりで、誰とも会わない", u"偏屈なご老人と聞いておりましたけれど。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"まさか、こんな見事な品を", u"こっそり作っていらしたなんて。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様、一度フェルナン様を", u"訪ねてみてはいかがですか？"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"からかってさしあげるのも楽しそうですし、", u"お近づきになる良い機会ですわ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/2753.txt(359)", u"楽しそうね", u"仲良くなれるかもしれないわ", u"やめておくわ")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Find::Visit, Find::Closer, Find::NoThanks), EndScene(), Return(),
    Label(Find::Visit), Speaks<Cast::kPrincess>(u"楽しそうね。会いに行きましょう。"), Goto(Find::Agreed),
    Label(Find::Closer), Speaks<Cast::kPrincess>(u"仲良くなれるかもしれないわ"),
    Label(Find::Agreed),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"さすが姫様ですわ。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"さっそく、メルヴィルへ使いを出しておきますわね。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"お返事が来るまで、", u"姫様はどうぞお休みになっていてくださいまし。"),
    SetVar(VarGrandfatherClock, 1), EndScene(), Return(),
    Label(Find::NoThanks), Speaks<Cast::kPrincess>(u"やめておくわ"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"そうですわね。偏屈なご老人ですもの。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"この名前のことは、忘れてしまいましょう。"),
    EndScene()
);
// clang-format on

// ---------------------------------------------------------------- exhibition

enum class Show
{
    // Targets for the four choices in kExhibition, numbered from 1 in the order they are used.
    // Each Branch is followed by a Goto to the next StepN join, so a choice that routes nowhere
    // carries on with the tour. Please and Grandpa differ only in the princess's line, and both
    // jump to Step5.
    Please = 1,
    // Second first-round answer; it also jumps to Step5.
    Grandpa,
    // First of two early exits: Fernand sends her away, and EndScene with Return end the scene
    // before the workshop is shown.
    NotInterested,
    // Join after the first choice, where Fernand grudgingly agrees to open the workshop.
    Step5,
    // Fernand waves the praise off as flattery, then jumps to Step8.
    Amazing,
    // He bristles at the remark, then jumps to Step8.
    Unexpected,
    // The princess answers with silence and falls straight into Step8, with no reply from Fernand.
    Shrug,
    // Join after the second choice, where the maid asks why the work is kept hidden.
    Step8,
    // Second early exit: agreeing that his work is useless ends the exhibition with EndScene and
    // Return.
    Agree,
    // Disagreeing falls straight into Step10 without a reply from Fernand.
    NotAtAll,
    // Join after the third choice, where Fernand says he invented only for himself and mentions
    // the unfinished last work that lacks materials.
    Step10,
    // He snaps back and jumps to Step12; the needed materials are not named on this path.
    Luck,
    // The only path where he names the astrolabe, the tool set and the music box; it falls into
    // Step12.
    Need,
    // Final join. Every path that is not an early exit ends here with EndScene.
    Step12
};

// clang-format off
constexpr auto kExhibition = Steps(
    SceneOpening(SeenMark::Last, SeenScr2753PointlessExhibition, ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0)), Music(30, kMus<"08">), Backdrop(kBac<"ha110000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"……もう、かれこれ三時間ですわ。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"お招きしておいて、", u"こんなにお待たせするなんて。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, u"噂どおりの、偏屈なおじいさんですわね！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ほう、偏屈なおじいさんとは", u"誰のことかのう。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"ひっ！　フ、フェルナン様……！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ふん。見たいと言うなら見せてやる。", u"ついてこい。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"……聞かれてしまいましたわ。"),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kFernand, 30>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ここに並んでおるのが、わしの発明品じゃ。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"まあ、たくさん。これは何ですの？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"勝手に水をやる植木鉢じゃ。", u"水をやりすぎて、どれも根腐れしおった。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"……では、こちらは？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"勝手に歩く椅子じゃ。", u"座った者を振り落としてしまう。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"こちらの箱は？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"勝手に歌う目覚まし箱じゃ。", u"歌がひどすぎて、誰も起きたがらん。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"……失敗作ばかりですわね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"そうじゃ。ここは失敗作の展示場じゃ。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"あら、奥にも扉がありますわ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"そこは工房じゃ。", u"小娘どもに見せるものではない。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"そうおっしゃらずに。", u"姫様も見たがっていらっしゃいますわ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……姫、おぬしはどうなんじゃ。"),
    ChoicePrompt(),
    Choose(u"scr/2753.txt(621)", u"ぜひ見せてください", u"見せて、おじいちゃん", u"興味ないわ"),
    Branch(Show::Please, Show::Grandpa, Show::NotInterested), Goto(Show::Step5),
    Label(Show::Please), Speaks<Cast::kPrincess>(u"ぜひ見せてください"), Goto(Show::Step5),
    Label(Show::Grandpa), Speaks<Cast::kPrincess>(u"見せて、おじいちゃん"), Goto(Show::Step5),
    Label(Show::NotInterested), Speaks<Cast::kPrincess>(u"興味ないわ"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ならば帰れ。わしも暇ではない。"), EndScene(), Return(),
    Label(Show::Step5),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……ふん。王女に頼まれては、", u"断るわけにもいかんか。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"少しだけじゃぞ。何も触るでないぞ。"),
    Backdrop(kBac<"ha200000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kFernand, 30>(Layer::Figure2), Wait(30, 30, kTrs<"6">), TextWindow(),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"まあ……！　歯車が、こんなにたくさん。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"森の古い魔導師の遺品を、", u"ばらして組み直したものじゃ。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"この人形、動いていますわ！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ゼンマイ仕掛けじゃ。", u"一日に一度、勝手にお辞儀をする。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"こちらの鳥は、羽ばたいていますわ。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"姫様、すごいですわね！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……姫、おぬしはどう思う。"),
    ChoicePrompt(),
    Choose(u"scr/2753.txt(773)", u"素晴らしい腕前ね", u"見かけによらないわね", u"（肩をすくめる）"),
    Branch(Show::Amazing, Show::Unexpected, Show::Shrug), Goto(Show::Step8),
    Label(Show::Amazing), Speaks<Cast::kPrincess>(u"素晴らしい腕前ね"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ふん、心にもない世辞はいらん。"), Goto(Show::Step8),
    Label(Show::Unexpected), Speaks<Cast::kPrincess>(u"見かけによらないわね"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"見かけによらんとは何じゃ、見かけによらんとは！"), Goto(Show::Step8),
    Label(Show::Shrug), Speaks<Cast::kPrincess>(u"……"),
    Label(Show::Step8),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"フェルナン様、これだけのものを", u"どうして隠していらっしゃるのですか？"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"世に出せば、きっと評判になりますわ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"評判じゃと？　くだらん。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ここにあるのは、どれも役に立たん代物じゃ。", u"おぬしもそう思うじゃろう、姫。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2753.txt(848)", u"そうね", u"そんなことないわ"),
    Branch(Show::Agree, Show::NotAtAll), Goto(Show::Step10),
    Label(Show::Agree), Speaks<Cast::kPrincess>(u"そうね"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ならば展示はここまでじゃ。とっとと帰れ。"), EndScene(), Return(),
    Label(Show::NotAtAll), Speaks<Cast::kPrincess>(u"そんなことないわ"),
    Label(Show::Step10),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"役に立たないだなんて……。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"昔の名だたる発明家たちはな、", u"民のために発明をしたものじゃ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"水車、風車、時計。", u"どれも人の暮らしを楽にした。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"わしの発明はどうじゃ。", u"誰の役にも立っておらん。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"わしは、わしのためにしか", u"発明をしてこなかったからじゃ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"偏屈な年寄りの道楽よ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"笑いたければ笑え。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"……それでも、まだ作っていらっしゃるのですね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ふん。やめられんのじゃ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"今も、ひとつ作りかけのものがある。", u"わしの最後の大仕事じゃ。"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"まあ、どんなものですの？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"設計はできておる。", u"じゃが、材料が足りんのじゃ。"),
    ChoicePrompt(),
    Choose(u"scr/2753.txt(998)", u"頑張ってね", u"何が足りないの？"),
    Branch(Show::Luck, Show::Need), Goto(Show::Step12),
    Label(Show::Luck), Speaks<Cast::kPrincess>(u"頑張ってね"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"言われんでも頑張っておるわい。"), Goto(Show::Step12),
    Label(Show::Need), Speaks<Cast::kPrincess>(u"何が足りないの？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"天体観測儀、工具一式、オルゴールじゃ。", u"どれも上等なものでなくてはならん。"),
    Label(Show::Step12),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"そのくらい、ご自分で買えばよろしいのに。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"上等な品は高いんじゃ！"),
    SpeaksByCode<Cast::kMaid, 31>(Layer::Figure1, FigureByCode<Cast::kFernand, 30>(Layer::Figure2), u"……まあ、けちですわね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"けちで結構。さあ、もう帰れ帰れ。"),
    EndScene()
);
// clang-format on

// ---------------------------------------------------------------- materials

enum class Material
{
    // Targets shared by kMusicBox, kToolSet and kAstrolabe, each of which defines every label
    // once. Each scene opens with the regent's invitation. Branch maps its two options to Accept
    // and Decline, and the Goto after it sends anything else to Visit. Accept only speaks the
    // princess's line before falling into Visit.
    Accept = 1,
    // Declining ends the scene with EndScene and Return before SceneOpening, so that scene's seen
    // mark is never reached.
    Decline,
    // Start of the workshop visit. Each of the three scenes places its SceneOpening right after
    // this label.
    Visit,
    // First answer to Fernand's question. Branch maps the three answers to First, Second and
    // Third, and a result it does not route ends the scene through the EndScene and Return after
    // Branch. First jumps to Stars when done.
    First,
    // Second answer; it also jumps to Stars. In kAstrolabe this is the only path that changes
    // music and backdrop and moves Fernand from the figure layer to the face layer.
    Second,
    // Third answer. It runs straight into Stars without a Goto.
    Third,
    // Common exit in all three scenes, placed just before the final EndScene.
    Stars
};

// clang-format off
constexpr auto kMusicBox = Steps(
    Music(30, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Backdrop(kBac<"ha070000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Wait(30, 30), WindowWithFace(), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"姫様、フェルナン殿から", u"贈り物の礼状が届いております。"), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"工房へ招きたい、とのことでございます。"), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), ChoicePrompt(), Choose(u"scr/2753.txt(1118)", u"行くわ", u"面倒だからやめておくわ"), Branch(Material::Accept, Material::Decline), Goto(Material::Visit), Label(Material::Decline), Speaks<Cast::kPrincess>(u"面倒だからやめておくわ"), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"……さようでございますか。", u"では、そのように。"), EndScene(), Return(), Label(Material::Accept), Speaks<Cast::kPrincess>(u"行くわ"), Label(Material::Visit),
    SceneOpening(SeenMark::Last, SeenScr2753UntilCompletion1, ClearScreen(), Transition(0), Music(0, kMus<"07">)), Backdrop(kBac<"ha200000">), FigureByCode<Cast::kFernand, 30>(Layer::Figure2), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"来たか、姫。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"おぬしのよこしたオルゴールは、", u"わしの仕事の要になる部品じゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……礼は言わんぞ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ところで姫。おぬしにとって、", u"オルゴールとは何じゃ？"),
    ChoicePrompt(),
    Choose(u"scr/2753.txt(1312)", u"素敵な音の詰まった宝箱", u"いつも同じ曲を鳴らす道具", u"別に何とも"),
    Branch(Material::First, Material::Second, Material::Third), EndScene(), Return(),
    Label(Material::First), Speaks<Cast::kPrincess>(u"素敵な音の詰まった宝箱よ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"宝箱、か。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"わしも子供の頃、そう思ったものじゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"中に何が詰まっておるのか知りたくて、", u"ばらしてしまったことがある。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"じゃが、元に戻せなんだ。", u"オルゴールは二度と鳴らなかった。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"今なら、いくらでも組み直せる。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"じゃがな、曲だけは作れんのじゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"わしにできるのは、", u"誰かの作った音を鳴らすことだけよ。"),
    Goto(Material::Stars),
    Label(Material::Second), Speaks<Cast::kPrincess>(u"いつも同じ曲を鳴らす道具ね。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ふん、道具か。そのとおりじゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"わしの作るものは、どれも道具じゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"じゃが、わしは道具以上のものを", u"作りたいのじゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……おぬしに言っても、わからんか。"),
    Goto(Material::Stars),
    Label(Material::Third), Speaks<Cast::kPrincess>(u"別に何とも"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……つまらん小娘じゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"もういい、帰れ。"),
    Label(Material::Stars), EndScene()
);

// Tool-set visit. The invitation part repeats kMusicBox with its own Choose key. Its SceneOpening
// takes only the seen flag, with no SeenMark or opening steps, so Music is set as a separate step
// after it.
constexpr auto kToolSet = Steps(
    Music(30, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Backdrop(kBac<"ha070000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Wait(30, 30), WindowWithFace(), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"姫様、フェルナン殿から", u"贈り物の礼状が届いております。"), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"工房へ招きたい、とのことでございます。"), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), ChoicePrompt(), Choose(u"scr/2753.txt(1395)", u"行くわ", u"面倒だからやめておくわ"), Branch(Material::Accept, Material::Decline), Goto(Material::Visit), Label(Material::Decline), Speaks<Cast::kPrincess>(u"面倒だからやめておくわ"), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"……さようでございますか。", u"では、そのように。"), EndScene(), Return(), Label(Material::Accept), Speaks<Cast::kPrincess>(u"行くわ"), Label(Material::Visit),
    SceneOpening(SeenScr2753UntilCompletion2), Music(0, kMus<"07">), Backdrop(kBac<"ha200000">), FigureByCode<Cast::kFernand, 30>(Layer::Figure2), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"来たか。工具一式、確かに受け取った。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"子供の頃から使っておった工具が、", u"とうとうすり切れてしもうてな。"),
    ChoicePrompt(),
    Choose(u"scr/2753.txt(1535)", u"自分で買えばいいのに", u"子供の頃から使っていたの？", u"お礼の言葉は？"),
    Branch(Material::First, Material::Second, Material::Third), EndScene(), Return(),
    Label(Material::First), Speaks<Cast::kPrincess>(u"自分で買えばいいのに"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"買えばよいというものではない。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"手に馴染む工具というのは、", u"そう簡単には見つからんのじゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……これは、悪くない。", u"よく手に馴染む。"),
    Goto(Material::Stars),
    Label(Material::Second), Speaks<Cast::kPrincess>(u"子供の頃から使っていたの？"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"そうじゃ。死んだ親父の形見でな。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"あの工具で、わしは何でも作った。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"あれと一緒に、わしもすり切れてしもうた。"),
    Goto(Material::Stars),
    Label(Material::Third), Speaks<Cast::kPrincess>(u"お礼の言葉は？"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"礼？　誰が贈ってくれと頼んだ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"用が済んだなら帰れ。"),
    Label(Material::Stars), EndScene()
);

// Astrolabe visit, which adds a ClearScreen and Transition before the usual invitation. Its
// SceneOpening uses SeenMark::First with SeenScr2753UntilCompletion3AndClock. kGrandfatherClock
// opens with that same flag under SeenMark::Last, so the two scenes share one seen flag.
constexpr auto kAstrolabe = Steps(
    ClearScreen(), Transition(0),
    Music(30, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Backdrop(kBac<"ha070000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Wait(30, 30), WindowWithFace(), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"姫様、フェルナン殿から", u"贈り物の礼状が届いております。"), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"工房へ招きたい、とのことでございます。"), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), ChoicePrompt(), Choose(u"scr/2753.txt(1620)", u"行くわ", u"面倒だからやめておくわ"), Branch(Material::Accept, Material::Decline), Goto(Material::Visit), Label(Material::Decline), Speaks<Cast::kPrincess>(u"面倒だからやめておくわ"), Speaks<Cast::kRegent, 3>(Layer::Figure2, u"……さようでございますか。", u"では、そのように。"), EndScene(), Return(), Label(Material::Accept), Speaks<Cast::kPrincess>(u"行くわ"), Label(Material::Visit),
    SceneOpening(SeenMark::First, SeenScr2753UntilCompletion3AndClock, Music(30, kMus<"08">), ClearScreen(), Backdrop(kBac<"ha201000">), FigureByCode<Cast::kFernand, 30>(Layer::Figure2), Wait(30, 30)), WindowWithFace(),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"来たか、姫。天体観測儀、受け取ったぞ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"これで、わしの仕事に足りぬものは", u"なくなった。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"姫。おぬしにとって、", u"天体観測儀とは何じゃ？"),
    ChoicePrompt(),
    Choose(u"scr/2753.txt(1799)", u"星の位置を知る道具", u"占いに使うの？", u"別に何とも"),
    Branch(Material::First, Material::Second, Material::Third), EndScene(), Return(),
    Label(Material::First), Speaks<Cast::kPrincess>(u"星の位置を知る道具でしょう？"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"そのとおりじゃ。星は決して嘘をつかん。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"何百年経とうと、", u"同じ道を巡り続ける。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"わしの仕事は、", u"その星の歩みを写し取ることじゃ。"),
    Goto(Material::Stars),
    Label(Material::Second), Speaks<Cast::kPrincess>(u"占いに使うの？"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"占いか。……ふん、ちょうどよい。", u"望遠鏡を覗いてみい。"),
    Music(0, kMus<"11">), Backdrop(kBac<"ha351100">), ClearLayer(Layer::Figure2), Wait(30, 30), Pause(30),
    TextWindow(), CastFace<Cast::kFernand, 0, 1>(),
    Speaks<Cast::kFernand>(u"星の数ほど人の命がある、", u"と昔の者は言うた。"),
    Speaks<Cast::kFernand>(u"人がひとり死ぬたびに、", u"星がひとつ流れるのだそうじゃ。"),
    Speaks<Cast::kFernand>(u"……わしの星も、", u"そろそろ落ちる頃かのう。"),
    Speaks<Cast::kFernand>(u"ふん、年寄りのたわごとじゃ。忘れろ。"),
    Goto(Material::Stars),
    Label(Material::Third), Speaks<Cast::kPrincess>(u"別に何とも"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……おぬしは、いつもそれじゃな。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"まあよい。いずれわかる。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"わしの仕事が仕上がれば、", u"嫌でもわかるはずじゃ。"),
    Label(Material::Stars), EndScene()
);
// clang-format on

// ---------------------------------------------------------------- the clock

// clang-format off
constexpr auto kGrandfatherClock = Steps(
    SceneOpening(SeenMark::Last, SeenScr2753UntilCompletion3AndClock, ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(0, 0)), Music(30, kMus<"08">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kMaid, 3>(Layer::Figure2, u"姫様、材料はすべて揃いましたわね。"),
    Speaks<Cast::kMaid>(u"フェルナン様の発明も、そろそろ", u"出来上がる頃ですわ。見に行きましょう！"),
    ClearScreen(), Transition(0), Music(30, kMus<"04">), Backdrop(kBac<"ha200000">), FigureByCode<Cast::kFernand, 30>(Layer::Figure2), Wait(30, 30), TextWindow(),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……よし。あとは、星との同期だけじゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"これが最後の調整になる。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"姫が来るのは三日後じゃったか。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ふん、見せるために作っておるのではない。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"わしは、わしのためだけに発明をする。", u"昔から、ずっとそうじゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……ずっと、そうじゃった。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ごほっ……ごほっ、ごほっ……！"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"く……まだじゃ……", u"まだ、倒れるわけには……。"),
    Sound(kSnd<"020">), ClearLayer(Layer::Figure2), Wait(30, 30, kTrs<"8">), TextWindow(), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kSoldier>(u"フェルナン様！　しっかりなさってください！", u"誰か、誰か来てくれ！"),
    FadeOutScene(), Backdrop(kBac<"ha110000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30), WindowWithFace(),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid, 3>(Layer::Figure1, u"……もう、丸一日ですわよ。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid, 3>(Layer::Figure1, u"約束の日に来ましたのに、", u"誰も出てこないなんて。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid, 3>(Layer::Figure1, u"あら、兵士の方が。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"申し訳ありません。", u"フェルナン様は、どなたにもお会いになりません。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"一週間は、誰も通すなとのご命令です。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"どうか、お引き取りください。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid, 3>(Layer::Figure1, u"呼びつけておいて、", u"会わないですって！？"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid, 3>(Layer::Figure1, u"姫様を何だと思っていらっしゃるの！"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"……申し訳ありません。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid, 3>(Layer::Figure1, u"もう結構ですわ。", u"姫様、帰りましょう！"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid, 3>(Layer::Figure1, u"本当に、偏屈なおじいさん！"),
    ClearScreen(), Transition(0), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kFernand, 30>(Layer::Figure2), Wait(30, 30), TextWindow(),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"フェルナン様、王女殿下は", u"お帰りになりました。ひどくお怒りで。"),
    ClearLayer(Layer::Face), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……それでよい。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"わしの体は、あの工具と同じじゃ。", u"すり切れて、もう使い物にならん。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"なぜ、殿下にお話しにならないのです。"),
    ClearLayer(Layer::Face), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"こんな姿を、あの小娘に見せられるか。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"ですが……。"),
    ClearLayer(Layer::Face), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"仕事を仕上げるまでは、わしは死なん。", u"……死んでたまるか。"),
    EndScene()
);
// clang-format on

// ---------------------------------------------------------------- lead-in and ending

enum class Eve
{
    // Targets for the choice in kLeadInPages, which sets VarClearLord11 to 1 near its start.
    // Branch maps the three answers to Tomorrow, Thanks and Grumpy, and the Goto after it sends
    // anything else to Alone. Tomorrow speaks, then jumps to LooksForward.
    Tomorrow = 1,
    // Thanks draws Fernand's remark that she missed his sarcasm, then falls into Alone.
    Thanks,
    // Grumpy needs no Goto, because LooksForward directly follows it.
    Grumpy,
    // Fernand's line about looking forward to the ceremony, shared by Tomorrow and Grumpy; it then
    // jumps to Alone.
    LooksForward,
    // Join for all answers: Fernand alone, praising the princess and coughing, before
    // FadeOutScene.
    Alone,
    // Used only as the first argument to OutsideReplay, together with the step that sets
    // VarEndingItem to 11, and never with Label or Goto.
    Kept
};

// clang-format off
constexpr auto kLeadInPages = Steps(
    SceneOpeningOnOwnFlag(), SetVar(VarClearLord11, 1), Music(0, kMus<"07">), ClearScreen(),
    ClearText(), ClearLayers(Layers(Layer::Effect12, Layer::Effect13)), Backdrop(kBac<"ha081000">), Wait(10, 30),
    WindowWithFace(),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ふん、剣誓の儀の前夜に呼び出すとはな。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"言っておくが、わしは懐柔などされんぞ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……じゃが、渡すものがある。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"おい、運び込め。"),
    CloseTextWindow(), ClearUpperLayers(), ClearLayers(Layers(Layer::Figure1, Layer::Figure2)),
    Backdrop(kPlainBackdrop), Wait(30, 30, kTrs<"9">), Backdrop(kBac<"ha081000">), FigureByCode<Cast::kFernand, 30>(Layer::Figure2),
    Wait(30, 30, kTrs<"9">), WindowWithFace(),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"わしの最後の作品じゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"この箱は、ひとりでに開いて曲を奏でる。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"中の仕掛けは、星の巡りと季節に合わせて", u"ひとりでに動く。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"何百年でも動き続けるように作ってある。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"明日からおぬしは、玉座という", u"籠の中の鳥じゃ。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"籠の中で退屈せぬよう、", u"おもちゃのひとつもいるじゃろう。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"せいぜい、これで年月を潰すがよい。"),
    ChoicePrompt(),
    Choose(u"scr/2770.txt(204)", u"また明日ね", u"ありがとう、嬉しいわ", u"帰って、意地悪なおじいさん"),
    Branch(Eve::Tomorrow, Eve::Thanks, Eve::Grumpy), Goto(Eve::Alone),
    Label(Eve::Tomorrow), Speaks<Cast::kPrincess>(u"また明日ね、フェルナン。"), Goto(Eve::LooksForward),
    Label(Eve::Grumpy), Speaks<Cast::kPrincess>(u"帰って、意地悪なおじいさん"),
    Label(Eve::LooksForward), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ふん。明日の儀式を、楽しみにしておるわい。"),
    Goto(Eve::Alone),
    Label(Eve::Thanks), Speaks<Cast::kPrincess>(u"ありがとう、嬉しいわ"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……皮肉もわからんのか、おぬしは。"),
    Label(Eve::Alone),
    ClearScreen(), Transition(0), Backdrop(kBac<"ha151000">), Wait(30, 30, kTrs<"6">), TextWindow(),
    ClearLayer(Layer::Face), Speaks<Cast::kFernand, 3>(Layer::Figure2, u"……ようやった、姫。", u"よくぞ、ここまで来た。"),
    Speaks<Cast::kFernand>(u"ごほっ……ごほっ……。"),
    Sound(kSnd<"020">), FadeOutScene(),
    OutsideReplay(Eve::Kept, SetVar(VarEndingItem, 11)),
    EndScene()
);
// clang-format on

// The eve of the oath: area 11 joins the princess outside a replay.
int EndingLeadIn(SceneScript& s)
{
    // Replay mode follows IsFunMode. Outside a replay, area 11 moves to faction 1 before any page
    // runs, so that change does not depend on what RunSteps returns.
    s.ReplayMode() = s.Data->IsFunMode();
    // Area may return null; the faction change is then skipped, but the pages still run.
    if (!s.ReplayMode())
        if (IGTavData::IArea* area = s.Data->Area(11))
            area->SetFaction(1);
    // The name passed here matches the SceneFunction registration in kScenes.
    return RunSteps<kLeadInPages>(s, u"Scr2770EndingLeadIn");
}

// Targets for the farewell choice in kEnding, numbered from 1. Branch maps the three answers to
// Fun, Grandfather and Cold, and the Goto after it sends anything else straight to Reign.
enum class Farewell
{
    // Fernand answers in one line, then jumps to Reign.
    Fun = 1,
    // Fernand answers about never having had such a grandchild, then jumps to Reign.
    Grandfather,
    // The cold farewell draws three lines of advice about ruling and falls into Reign.
    Cold,
    // Shared close: the narrated epilogue on kMessageBackdrop, then EndScene.
    Reign
};

// clang-format off
constexpr auto kEnding = Steps(
    SceneOpening(SeenScr2770Ending), Music(30, kMus<"01">), Sound(kSnd<"035">),
    Backdrop(kBac<"ha120000">), Wait(30, 30), TextWindow(),
    Speaks<Cast::kCrowd>(u"女王陛下、万歳！　新しき女王陛下、万歳！"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ふん……ようやく、戴冠か。", u"見届けたぞ、姫。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure2, u"ごほっ……ごほっ、ごほっ……！"),
    ClearScreen(), Transition(0), Sound(kSnd<"020">), EndScene(), FadeOutScene(),
    CastFace<Cast::kFernand, 0, 1>(), TextWindow(),
    Speaks<Cast::kPrincess>(u"……フェルナン？　フェルナンは、どこ？"),
    CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ia170000">), Sound(kSnd<"051">), Music(0, kMus<"02">),
    Transition(30, kTrs<"2">), WaitPage(30),
    TextWindow(),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"……来おったか、姫。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"女王陛下、と呼ばねばならんかのう。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"陛下。フェルナン殿は、", u"儀式の最中に群衆の中で倒れられたのです。"),
    Speaks<Cast::kRegent>(u"医師の話では、もう長くはないと。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"ふん、わかっておったことじゃ。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"わしの人生は、計算違いばかりじゃった。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"作ったものは、どれも役に立たん。", u"妻も子も持たなんだ。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"じゃがな、不思議と後悔はない。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"わしの発明品たちが、わしの子供じゃった。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"そして最後に、あの箱を", u"おぬしに渡すことができた。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"……幸せな人生じゃったわい。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"フェルナン殿……。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kMaid>(u"フェルナン様、偏屈なんて言って、", u"ごめんなさい……。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"姫。最後に、何か言うことはあるか。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2770.txt(483)", u"楽しかったわ、ありがとう", u"さようなら、おじいちゃん", u"（冷たく別れを告げる）"),
    Branch(Farewell::Fun, Farewell::Grandfather, Farewell::Cold), Goto(Farewell::Reign),
    Label(Farewell::Fun), Speaks<Cast::kPrincess>(u"楽しかったわ、ありがとう、フェルナン。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"……わしもじゃ。"), Goto(Farewell::Reign),
    Label(Farewell::Grandfather), Speaks<Cast::kPrincess>(u"さようなら、おじいちゃん"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"ふん……こんな出来のいい孫は、", u"持ったことがないわい。"), Goto(Farewell::Reign),
    Label(Farewell::Cold), Speaks<Cast::kPrincess>(u"さようなら、フェルナン。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"……それでよい。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"上に立つ者は、それくらい冷たくなくてはならん。"),
    CastFace<Cast::kFernand, 0, 1>(), Speaks<Cast::kFernand>(u"じゃがな、人の死に慣れてはならんぞ。", u"……それだけは、忘れるな。"),
    Label(Farewell::Reign),
    Backdrop(kMessageBackdrop), Wait(20, 20), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"こうして、新たな女王が即位した。"),
    Speaks<Cast::kNarration>(u"女王は、民の暮らしに心を配り、", u"国の隅々にまで目を行き届かせたという。"),
    Speaks<Cast::kNarration>(u"やがて起こった聖戦では、", u"騎士たちとともに自ら戦場に立った。"),
    Speaks<Cast::kNarration>(u"その治世のもと、王国は栄え、", u"その名は遠く異国にまで響いた。"),
    Speaks<Cast::kNarration>(u"女王の寝室には、古びた箱がひとつ置かれ、", u"星の巡りとともに、今も曲を奏でているという。"),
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
    SceneFunction(u"Scr2770EndingLeadIn", &EndingLeadIn, SeenScr2770EndingLeadIn),
    Scene<kEnding>(u"Scr2770Ending"),
};

} // namespace

// Hands out the eleven definitions in the order listed. Only the ending lead-in is a function
// scene, and it is registered with SeenScr2770EndingLeadIn.
std::span<const SceneDef> Lord11Scenes()
{
    return kScenes;
}

} // namespace GTav
