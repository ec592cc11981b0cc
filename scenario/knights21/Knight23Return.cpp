// Knight 23, Roland: the outing he missed. The maid searched the town and
// heard he was seen with the inn's new barmaid; late at night he comes back
// and asks to see the princess. Let in at once or met first, he hears her
// answer (forgiveness, a slap, a demand for his reasons or frank words),
// the maid tells him what the princess feels, and he leaves; sent away, he
// talks with the regent alone and warns him to watch his own footing. The
// princess's reception is kept in the choice word for the story's rules.
#include "cast/Cast.h"
#include "scenario/knights21/Knight23Scenes.h"

namespace GTav
{

namespace
{

using namespace Knight23;

// ---------------------------------------------------------------- replies
// The maid on layer 1 and Roland on layer 2; each reply opens with the
// princess's answer and ends with Roland leaving.

// Roland leaves (kRolandLeaves): the maid calls after him, he answers from
// outside (kFromOutside, his words), and the princess's face comes back once
// the room has settled (kRoomSettles).
constexpr auto kRolandLeaves
    = Steps(ClearLayer(Layer::Figure2), Sound(kSnd<"012">), Pause(20), FigureByCode<Cast::kMaid, 221>(Layer::Figure1));
// Sets the maid back to figure code 20 on Figure1 while Roland speaks only through his face,
// because kRolandLeaves has already cleared Figure2. His lines from outside must come after this
// block, whether they are kAnotherDay44 or the inline lines in the punch and frank replies.
constexpr auto kFromOutside = Steps(FaceByCode<Cast::kRoland, 1001>(), FigureByCode<Cast::kMaid, 20>(Layer::Figure1));
// Clears the face layer first so Roland's face from kFromOutside does not stay on screen. It then
// plays the sound and waits with the transition before CastFace restores the princess. Each of the
// four replies ends with this block, so every reply hands the screen back with the princess's face
// shown.
constexpr auto kRoomSettles
    = Steps(ClearLayer(Layer::Face), Sound(kSnd<"010">), Wait(10, 30, kTrs<"4">), CastFace<Cast::kPrincess, 0, 1>());

// clang-format off
constexpr Step kWhereTo45 = Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 45, 6>(), u"あっ、ロラン様！", u"どちらへいらっしゃいますの？");
// kWhereTo45 is used by the punch and frank replies and kWhereTo44 by the forgive and explain
// replies. The suffix matches the third Voice argument of the line each one plays. Both go between
// kRolandLeaves and kFromOutside, so the maid calls out while Figure2 is already empty.
constexpr Step kWhereTo44 = Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 44, 8>(), u"ロラン様！", u"お待ちくださいまし、どちらへ？");
// Only the forgive and explain replies use this, right after kFromOutside. The punch and frank
// replies give Roland their own lines from outside inline instead, under their own voice groups.
constexpr auto kAnotherDay44 = Steps(
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 44, 10>(), u"今夜のうちに、片づけねばならんことが", u"あるのです。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 44, 11>(), u"わけは、いずれ必ずお話しします。", u"今日は、これで失礼します。"));

// What the maid tells him of the princess's feelings, in the forgiving
// reply and the reply that asks his reasons alike.
constexpr auto kWeKnow = Steps(
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 44, 4>(), u"ロラン様。ゆうべどなたとご一緒だったか、", u"わたくしたち、存じております。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 44, 5>(), u"町の皆さんが、", u"教えてくださいましたから。"));
// Comes after kWeKnow in both the forgive and explain replies. In the explain reply one Roland
// line sits between the two blocks. Each FigureByCode pair sets both layers again, so the maid's
// figure changes between her two lines while Roland's code stays the same. The block leaves the
// maid on code 21, and the reply's next pair resets her before Roland speaks.
constexpr auto kSheIsYoung = Steps(
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 44, 6>(), u"姫様が、どんなお気持ちで", u"お待ちだったか……。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 44, 7>(), u"姫様も、もう年頃の娘でいらっしゃいます。", u"そのこと、どうかお忘れなく。"));

// What the maid tells him of jealousy, after the slap and the frank words.
constexpr auto kWhyAngry = Steps(
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 45, 3>(), u"ロラン様、姫様がなぜお怒りか、", u"本当におわかりになりませんの？"));
// Follows kWhyAngry in both replies that use it. In the frank talk it comes directly after; in the
// punch reply a Roland line sits between. Its voices belong to the same group as the frank talk's,
// so the punch reply replays those recordings too.
constexpr auto kJealousy = Steps(
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 45, 4>(), u"姫様は、ロラン様がほかの女の方と", u"ご一緒だったのが、お嫌なのです。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 45, 5>(), u"それを、やきもちと申すのですわ。"));
// Used twice in the punch reply and once in the frank talk. Because its FigureByCode pair resets
// both layers, the caller must set the figures again before Roland speaks next. The following pair
// in each reply does that.
constexpr auto kExasperated = Steps(
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 45, 2>(), u"まったく、もう……。"));

// Reached only through Call(kPunch), which follows the first option of the meet-first scene. The
// princess's line repeats that option's text and, like every princess line here, has no Voice. The
// slap is the Overlay of a backdrop plus a sound and a fixed Wait, after which Roland's figure
// code changes. The block order is kExasperated, Roland, kWhyAngry, Roland, kJealousy,
// kExasperated again. Unlike the let-in scene's Call(kForgive), no figure reset precedes this
// Call, so its first FigureByCode pair is what sets the maid over whatever the return scene
// showed.
constexpr auto kScr4200PunchReply = Steps(
    Speaks<Cast::kPrincess>(u"一発殴らせて"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 47, 1>(), u"……どうぞ。", u"覚悟はできております。"),
    Overlay(kBac<"hb030001">), Sound(kSnd<"056">), Wait(20, 20),
    FigureByCode<Cast::kRoland, 1441>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 47, 2>(), u"……っ。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 47, 3>(), u"……なかなか、効きました。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 47, 1>(), u"当然の報いでございますよ、", u"ロラン様。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 47, 4>(), u"……返す言葉もない。"),
    kExasperated,
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 47, 5>(), u"侍女殿。姫様は、約束を破ったことを", u"それほどお怒りなのですね。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 47, 6>(), u"……俺が悪かった。"),
    kWhyAngry,
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1241>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 47, 7>(), u"……約束を、破ったからでは？"),
    kJealousy,
    kExasperated,
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1241>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 47, 8>(), u"やきもち……ですか。"),
    FigureByCode<Cast::kRoland, 1441>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 47, 9>(), u"……参ったな。"),
    kRolandLeaves, kWhereTo45, kFromOutside,
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 47, 10>(), u"……思ったより、", u"強い一発でした。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 47, 11>(), u"わけは、日を改めて必ずお話しします。", u"今日は、これで。"),
    kRoomSettles);

// Reached only through Call(kForgive) from the first option of the let-in scene. That scene places
// the regent on Figure1 just before the Call, and the first FigureByCode pair here puts the maid
// on that layer. kWeKnow and kSheIsYoung run back to back, and the reply ends with the kWhereTo44
// and kAnotherDay44 farewell shared with the explain reply.
constexpr auto kScr4200NoScoldingReply = Steps(
    Speaks<Cast::kPrincess>(u"叱ったりしないわ、無事でよかった"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 46, 1>(), u"姫様……。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 46, 1>(), u"姫様は、ロラン様を", u"信じていらしたのですよ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 46, 2>(), u"……もったいないお言葉です。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 46, 2>(), u"きっと戻ってくると、", u"ずっとおっしゃって。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1141>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 46, 3>(), u"俺のような者を……。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 46, 3>(), u"ですが、わたくしは", u"少し怒っております。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 46, 4>(), u"姫様を、あれほどお待たせして。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 46, 4>(), u"……侍女殿の、おっしゃる通りだ。"),
    kWeKnow,
    kSheIsYoung,
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 46, 5>(), u"……肝に銘じます。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 46, 6>(), u"姫様、この埋め合わせは必ず。"),
    kRolandLeaves, kWhereTo44, kFromOutside, kAnotherDay44, kRoomSettles);

// Reached from the second option of both return scenes, since kRolandGone routes Back::Reasons to
// Call(kExplain) in each. Roland declines to explain twice before the maid's blocks. A Roland line
// separates kWeKnow from kSheIsYoung, so those two blocks do not have to run together.
constexpr auto kScr4200WholeReasonReply = Steps(
    Speaks<Cast::kPrincess>(u"わけを全部話して"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 44, 1>(), u"……申し訳ありません。", u"今は、まだ申し上げられないのです。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 44, 2>(), u"ある調べごとが、", u"まだ片づいておりません。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 44, 1>(), u"調べごと、でございますか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 44, 3>(), u"ええ。それが済むまで、", u"少しだけ時をください。"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 44, 2>(), u"ゆうべのことも、", u"その調べごとですの？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1141>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 44, 4>(), u"……そうだと申し上げても、", u"信じてはいただけないでしょうね。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 44, 3>(), u"信じるかどうかは、", u"姫様がお決めになることですわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 44, 5>(), u"……もっともだ。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 44, 6>(), u"ですが、今は何もお話しできない。", u"それだけは、どうか。"),
    kWeKnow,
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1241>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 44, 7>(), u"……そうでしたか。"),
    kSheIsYoung,
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 44, 8>(), u"……肝に銘じます。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 44, 9>(), u"姫様、いつか必ず、", u"すべてお話しする日が来ます。"),
    kRolandLeaves, kWhereTo44, kFromOutside, kAnotherDay44, kRoomSettles);

// Labels for the frank talk's two three-way choices. Doing, Better and Hate are the first choice's
// options, with Asked as their join; Wrong, Who and Dislike are the second's, with Heard as
// theirs. Values start at 1 as in the other enums. Branch lists the option labels in the order of
// the Choose texts.
enum class Frank { Doing = 1, Better, Hate, Asked, Wrong, Who, Dislike, Heard };

// Reached from the third option of both return scenes. In each choice the option picked only
// decides which princess line is shown. All three paths meet at the join label and hear the same
// Roland answer. The last option of each choice has no Goto and falls straight into the join
// label. The Goto placed right after each Branch sends a fall-through to the join. Neither Choose
// here calls IntoTrace, so these answers are not traced like the reception choice.
constexpr auto kScr4200FrankTalk = Steps(
    Speaks<Cast::kPrincess>(u"なら、はっきり言わせてもらうわ"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1241>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 45, 1>(), u"……何なりと。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4200.txt(6079)", u"給仕の女の人と何をしていたの？", u"わたしと会うより大事な用だったのね",
        u"不潔よ、大嫌い"),
    Branch(Frank::Doing, Frank::Better, Frank::Hate), Goto(Frank::Asked),
    Label(Frank::Doing), Speaks<Cast::kPrincess>(u"給仕の女の人と何をしていたの？"), Goto(Frank::Asked),
    Label(Frank::Better), Speaks<Cast::kPrincess>(u"わたしと会うより大事な用だったのね"), Goto(Frank::Asked),
    Label(Frank::Hate), Speaks<Cast::kPrincess>(u"不潔よ、大嫌い"),
    Label(Frank::Asked),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1241>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 45, 2>(), u"それは……申し上げられません。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 45, 1>(), u"ロラン様、はっきりなさいませ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1441>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 45, 3>(), u"……すまない。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4200.txt(6154)", u"何がいけないの？　言って", u"あの女の人は誰なの？", u"わたしのこと、嫌いになったの？"),
    Branch(Frank::Wrong, Frank::Who, Frank::Dislike), Goto(Frank::Heard),
    Label(Frank::Wrong), Speaks<Cast::kPrincess>(u"何がいけないの？　言って"), Goto(Frank::Heard),
    Label(Frank::Who), Speaks<Cast::kPrincess>(u"あの女の人は誰なの？"), Goto(Frank::Heard),
    Label(Frank::Dislike), Speaks<Cast::kPrincess>(u"わたしのこと、", u"嫌いになったの？"),
    Label(Frank::Heard),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 45, 4>(), u"……姫様が何かなさったわけでは", u"ありません。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 45, 5>(), u"俺の問題です。俺がけりを", u"つけねばならんことなんです。"),
    kExasperated,
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1241>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 45, 6>(), u"侍女殿？"),
    kWhyAngry,
    kJealousy,
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1241>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 45, 7>(), u"やきもち……ですか。"),
    FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 45, 8>(), u"……いや、俺はそんなつもりでは。"),
    kRolandLeaves, kWhereTo45, kFromOutside,
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 45, 9>(), u"……頭を冷やしてまいります。", u"今日のところは、これで失礼します。"),
    kRoomSettles);

// Wraps each reply so the return scenes can run it with Call and kScenes can list it. The name
// string is the one registered here; the same step lists appear again below under second names.
constexpr SceneDef kPunch = Scene<kScr4200PunchReply>(u"Scr4200ReturnPunch");
// Used by Call only in the let-in scene.
constexpr SceneDef kForgive = Scene<kScr4200NoScoldingReply>(u"Scr4200ReturnForgive");
// Used by both return scenes for their second option, through kRolandGone.
constexpr SceneDef kExplain = Scene<kScr4200WholeReasonReply>(u"Scr4200ReturnExplain");
// Used by both return scenes for their third option, through kRolandGone.
constexpr SceneDef kSpeakFrankly = Scene<kScr4200FrankTalk>(u"Scr4200ReturnSpeakFrankly");

// ---------------------------------------------------------------- his return

// He arrives late at night with the regent; the princess's first answer
// plays its reply, then the maid speaks.
enum class Back { First = 1, Reasons, Frankly, Gone };
// clang-format on

// His return up to the princess's first answer (kRolandAtTheDoor, the
// choice with that answer, kRolandAnswered), its reply, then the other
// answers' replies and the maid's words once he has gone (kRolandGone).
constexpr auto kRolandAtTheDoor = Steps(ClearScreen(), Transition(0), Music(30, kMus<"06">), Backdrop(kBac<"ha081000">),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    PairSpeaks<Cast::kRoland, 1040, Cast::kRegent, 20, Cast::kRoland>(
        Voice<Cast::kRoland, 4252, 41, 1>(), u"夜分に申し訳ありません、姫様。"),
    PairSpeaks<Cast::kRoland, 1040, Cast::kRegent, 120, Cast::kRegent>(
        Voice<Cast::kRegent, 4252, 41, 1>(), u"まったくだ。姫様がどれほどお待ちに", u"なったと思っている。"),
    PairSpeaks<Cast::kRoland, 1040, Cast::kRegent, 20, Cast::kRoland>(
        Voice<Cast::kRoland, 4252, 41, 2>(), u"……返す言葉もありません。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 41, 3>(), u"お約束を破ったこと、", u"心よりお詫び申し上げます。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), ChoicePrompt());
// Branch jumps by the return choice's option order, and its trailing Goto covers a fall-through.
// Label(Back::First) is placed last so the step each scene puts after this block, Call(kForgive)
// or Call(kPunch), is the first option's path. This block and kRolandGone split one label set
// between them. They must sit in the same Steps with exactly that one scene-specific part between,
// or Reasons, Frankly and Gone lose their targets.
constexpr auto kRolandAnswered
    = Steps(Branch(Back::First, Back::Reasons, Back::Frankly), Goto(Back::Gone), Label(Back::First));
// The leading Goto ends the first option's path, so after Call(kForgive) or Call(kPunch) the flow
// skips both other Calls. Example: choosing the second option in the meet-first scene goes from
// Branch to Reasons, then Call(kExplain), then Goto Gone. The third option reaches
// Label(Back::Gone) by falling through after Call(kSpeakFrankly). Every option ends with the
// maid's closing lines and EndScene.
constexpr auto kRolandGone = Steps(Goto(Back::Gone), Label(Back::Reasons), Call(kExplain), Goto(Back::Gone),
    Label(Back::Frankly), Call(kSpeakFrankly), Label(Back::Gone), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 41, 1>(), u"……行ってしまわれましたわね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 41, 2>(), u"ロラン様にも、何かご事情が", u"おありのようでした。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 41, 3>(), u"お知りになりたければ、わたくしが",
        u"町で聞いたことを、またお話しいたします。"),
    EndScene());

// clang-format off
constexpr auto kScr4200ReturnLetIn = Steps(
    kRolandAtTheDoor,
    Choose(u"scr/4200.txt(5478)", u"叱ったりしないわ、無事でよかった", u"わけを全部話して", u"なら、はっきり言わせてもらうわ"),
    kRolandAnswered,
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2), Call(kForgive),
    kRolandGone);
// Matches the let-in scene except for the Choose trace string and its first option, which leads to
// the punch reply. Both scenes rely on kRolandAtTheDoor ending with ChoicePrompt, so each puts its
// own Choose immediately after that shared block.
constexpr auto kScr4200ReturnMeetFirst = Steps(
    kRolandAtTheDoor,
    Choose(u"scr/4200.txt(5598)", u"一発殴らせて", u"わけを全部話して", u"なら、はっきり言わせてもらうわ"),
    kRolandAnswered,
    Call(kPunch),
    kRolandGone);

// Called from the LetIn branch of the reception choice in kScr4200FormerLover3.
constexpr SceneDef kLetIn = Scene<kScr4200ReturnLetIn>(u"Scr4200ReturnLetIn");
// Called from the MeetFirst branch of the reception choice.
constexpr SceneDef kMeetFirst = Scene<kScr4200ReturnMeetFirst>(u"Scr4200ReturnMeetFirst");

// Sent away, he talks with the regent alone at the gate.
constexpr auto kScr4200RegentTalk = Steps(
    SceneOpening(SeenScr4200RegentTalk), Music(30, kMus<"06">), Backdrop(kBac<"ha091000">), FigureByCode<Cast::kRegent, 40>(Layer::Figure1),
    FigureByCode<Cast::kRoland, 1020>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kRoland, 1021>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 43, 1>(), u"摂政殿。姫様は、", u"お会いくださらないのですね。"),
    FigureByCode<Cast::kRegent, 441>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 43, 1>(), u"当然であろう。姫様がどれほど", u"案じておられたと思う。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 43, 2>(), u"約束を違えたうえ、町では女と", u"連れ立っていたと聞いたぞ。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kRoland, 1421>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 43, 2>(), u"……言い訳はいたしません。"),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 43, 3>(), u"姫様のお怒りは、もっともです。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 43, 3>(), u"わけを申せ。私にだけでも。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 43, 4>(), u"そなたほどの男が、理由もなく", u"約束を破るとは思えん。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kRoland, 1021>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 43, 4>(), u"ありがたいお言葉です。", u"ですが、今はまだ。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 43, 5>(), u"俺一人で、片をつけねば", u"ならんことなのです。"),
    FigureByCode<Cast::kRegent, 241>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 43, 5>(), u"……その女が、何者かということか。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 43, 6>(), u"そなたが町で会っていた女、", u"ただの給仕ではあるまい。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kRoland, 1121>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 43, 6>(), u"さすがは摂政殿、お見通しですな。"),
    FigureByCode<Cast::kRoland, 1021>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 43, 7>(), u"ですが摂政殿。ご自分の足元にも、", u"お気をつけください。"),
    FigureByCode<Cast::kRegent, 441>(Layer::Figure1), FigureByCode<Cast::kRoland, 1020>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 43, 7>(), u"どういう意味だ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 43, 8>(), u"私の足元に、何があると申す。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kRoland, 1021>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 43, 8>(), u"あの女は、一人で動くような", u"女じゃない。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 43, 9>(), u"城の中に、手引きする者が", u"いるはずです。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4252, 43, 10>(), u"姫様のことは、くれぐれも", u"お頼みします。では。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30),
    FigureByCode<Cast::kRegent, 231>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 43, 9>(), u"……城の中に、か。"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 43, 10>(), u"ロラン殿。そなた、", u"何を知っておるのだ……。"),
    EndScene());

// Called only from the SendAway branch. Its steps open with SceneOpening, as the main scene's do,
// while the return scenes and replies begin without it. It uses TextWindow rather than
// WindowWithFace, and its only departure is ClearLayer on Roland's figure layer before the
// regent's last two lines.
constexpr SceneDef kRegentTalk = Scene<kScr4200RegentTalk>(u"Scr4200RegentTalk");

// The outing he missed; the princess's reception is kept for the rules.
enum class Missed { LetIn = 1, MeetFirst, SendAway, Done };

// The town witnesses appear through CastFace and speak without Voice, between ClearScreen and
// backdrop changes that frame that stretch. Music(30, nullptr) is used twice, before the morning
// flashback and before the witnesses. The reception Choose is the only one in this file passed to
// IntoTrace. Each of the three branches calls its own scene. LetIn and MeetFirst then Goto Done,
// and SendAway falls into Done, so every branch reaches the one EndScene.
constexpr auto kScr4200FormerLover3 = Steps(
    SceneOpening(SeenScr4200FormerLover3), Backdrop(kBac<"hb000100">), Transition(0), Wait(0, 0),
    Music(30, kMus<"06">), Backdrop(kBac<"ha081000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 40, 1>(), u"姫様、まだお城においででしたか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 40, 2>(), u"今日はロラン殿と、", u"城下へお出かけのはずでは？"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 40, 3>(), u"……ロラン殿は、いかがなされた。"),
    FigureByCode<Cast::kRegent, 30>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 1>(), u"摂政様、ただいま戻りました。"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 2>(), u"町じゅうを探したのですが、", u"ロラン様はどこにも……。"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 40, 4>(), u"何だと？"),
    FigureByCode<Cast::kRegent, 30>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 3>(), u"まずは、今朝からのことを", u"お話しいたします。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Transition(10),
    Music(30, nullptr), Backdrop(kBac<"ha082000">), Wait(30, 30),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 4>(), u"朝から、姫様はお支度を整えて", u"お待ちでした。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 5>(), u"けれど約束の刻限を過ぎても、", u"ロラン様はいらっしゃいませんでした。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 6>(), u"胸騒ぎがして、わたくし、", u"町まで探しに出たのです。"),
    ClearLayer(Layer::Figure2), Transition(10),
    Backdrop(kBac<"ha081000">), Wait(30, 30), Music(30, kMus<"06">),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 7>(), u"兵舎にも、いつもの酒場にも、", u"お姿はありませんでした。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 40, 5>(), u"ロラン殿が約束を違えるとは、", u"珍しいこともあるものだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 8>(), u"ええ。約束だけは、", u"必ず守る方ですのに。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 9>(), u"それで、町の人たちに", u"聞いて回ったのです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 40, 6>(), u"……何か、わかったのか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 10>(), u"はい。……申し上げにくいのですけれど。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 40, 7>(), u"構わん。私は衛兵に話を聞いてくる。", u"姫様に、すべてお話し申し上げよ。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"013">), Transition(20), Pause(30), Pause(30),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 11>(), u"……姫様。", u"どうか、落ち着いてお聞きくださいまし。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 12>(), u"町の人たちは、", u"こう申しておりました。"),
    Music(30, nullptr),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20), Music(30, kMus<"14">), Backdrop(kBac<"ha032000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kShepherd, 0, 1>(),
    Speaks<Cast::kShepherd>(u"ロランの旦那かい？　ゆうべ見かけたよ。", u"新しく入った給仕と、二人で店を出ていった。", u"ずいぶん親しげだったなあ。"),
    CastFace<Cast::kInnkeeper, 0, 1>(),
    Speaks<Cast::kInnkeeper>(u"ええ、あの給仕なら、", u"ゆうべから戻っておりません。"),
    Speaks<Cast::kInnkeeper>(u"旦那と、何やら深刻な顔で", u"話し込んでいましたな。", u"あんな旦那は、初めて見ました。"),
    CastFace<Cast::kTavernSoldier, 0, 1>(),
    Speaks<Cast::kTavernSoldier>(u"自分も見ました。夜更けの路地で、", u"旦那とあの女が。"),
    Speaks<Cast::kTavernSoldier>(u"女のほうが、旦那の腕に", u"すがりついておりまして。", u"まるで、恋人同士のようでした。"),
    Speaks<Cast::kTavernSoldier>(u"旦那は振りほどきもせず、", u"そのまま二人で、宿のほうへ……。", u"いや、これ以上は申し上げられません。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20), Music(30, kMus<"06">), Backdrop(kBac<"ha081000">), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 13>(), u"……というわけなのです。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 14>(), u"ロラン様が、あんな女の方と……。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 15>(), u"わたくし、もう何を信じてよいのか、", u"わかりません。"),
    Sound(kSnd<"005">), Pause(20),
    CastFace<Cast::kRegent, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 40, 8>(), u"姫様、失礼いたします！"),
    Sound(kSnd<"012">), Pause(30),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 40, 9>(), u"ロラン殿が戻られました。夜分ですが、", u"姫様にお目にかかりたいと申しております。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 16>(), u"まあ、今ごろになって……！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4200.txt(5371)", u"来ると思っていたわ、すぐに通して", u"まずは会ってみましょう", u"追い返して")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Missed::LetIn, Missed::MeetFirst, Missed::SendAway), Goto(Missed::Done),
    Label(Missed::LetIn), Speaks<Cast::kPrincess>(u"来ると思っていたわ、すぐに通して"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 17>(), u"姫様……。かしこまりました、", u"すぐにお通しいたします。"),
    Call(kLetIn), Goto(Missed::Done),
    Label(Missed::MeetFirst), Speaks<Cast::kPrincess>(u"まずは会ってみましょう"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 18>(), u"そうですわね。お話を伺ってからでも、", u"遅くはございません。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 19>(), u"ですが姫様、どうか", u"甘いお顔はなさいませんように。"),
    Call(kMeetFirst), Goto(Missed::Done),
    Label(Missed::SendAway), Speaks<Cast::kPrincess>(u"追い返して"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 40, 10>(), u"……よろしいのですか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 20>(), u"当然ですわ。姫様に、", u"これほどご心配をおかけして。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4252, 40, 11>(), u"承知いたしました。", u"私から、話をしておきましょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4252, 40, 21>(), u"摂政様、きつく叱っておいて", u"くださいまし。"),
    Call(kRegentTalk),
    Label(Missed::Done),
    EndScene());

// Holds thirteen entries. The main scene and each of the four replies appear twice, under two
// names built from the same step list, so editing one list changes both names. The two return
// scenes and the regent talk appear once.
constexpr SceneDef kScenes[] = {
    Scene<kScr4200FormerLover3>(u"Scr4200FormerLover3"),
    // The name the story's rules and the gallery use.
    Scene<kScr4200FormerLover3>(u"Scr4200PastWoman3"),
    kLetIn,
    kMeetFirst,
    kRegentTalk,
    kPunch,
    kForgive,
    kExplain,
    kSpeakFrankly,
    // The replies under the names they are also known by.
    Scene<kScr4200PunchReply>(u"Scr4200PunchReply"),
    Scene<kScr4200NoScoldingReply>(u"Scr4200NoScoldingReply"),
    Scene<kScr4200WholeReasonReply>(u"Scr4200WholeReasonReply"),
    Scene<kScr4200FrankTalk>(u"Scr4200FrankTalk"),
};
// clang-format on

} // namespace

// Hands out a view over kScenes. The array is constexpr at namespace scope and so has static
// storage, and the span stays valid for as long as the program runs.
std::span<const SceneDef> Knight23ReturnScenes()
{
    // The C array converts implicitly to the span, and its thirteen elements set the size.
    return kScenes;
}

} // namespace GTav
