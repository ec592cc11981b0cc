// Knight 33's family events: his children come to the castle garden and
// ask the princess to play (refusing, or tiring of the game of tag, closes
// his route through the answers left in PathChoice and PathMark), and the
// mushroom hunt with his household, whose picked mushroom decides how the
// meal at his home ends. Each raises the princess's affinity toward him by
// 1500 outside a replay.
//
// A stop inside a body ends its root there: the gain would otherwise still
// be made after the game had ended.
#include "cast/Cast.h"
#include "cast/Props.h"
#include "scenario/retainers28/Knight33Household.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;
using namespace Knight33Household;

// Knight id passed as the second argument of AddAffinity in both kGirls and kHunt. No scene step
// reads it, so changing it moves only where the affinity gain lands, never what is shown or said.
constexpr int kKnight = 33;
// Amount given to AddAffinity by both roots, so the garden visit and the mushroom hunt always
// grant the same sum. Each root has a single AddAffinity placed after its one Check and behind
// IfReplay, so one run of a root adds it at most once.
constexpr int kGain = 1500;
// Trace slot for the second choice of the garden visit, where the princess agrees to play or
// refuses. The first choice of that visit stores nothing, and the hunt's answers go to a work slot
// instead, so this slot and kPathMark are the only traced answers in these scenes.
constexpr TraceId kPathChoice = CGTavScr::kSceneChoice;
// Trace slot right after kPathChoice, written by the three-way answer at the end of the tag game.
// The tag scene runs only when the princess agreed to play, so after a refusal these scenes leave
// this slot unwritten.
constexpr TraceId kPathMark = CGTavScr::kSceneChoice + 1;
// It lives in a work slot, not a trace slot. The three later choices of the hunt store nothing, so
// the value stays unchanged through the whole meal until the IfWork dispatch. The purple option
// has to store 0 and the cream option 1 for that dispatch to pick the matching ending. Any other
// value skips both endings and goes straight to the coda.
constexpr WorkId kMushroom = CGTavScr::kBand; // the first answer of the hunt, read at its end

// clang-format off
enum class Tag { IfGood = 1, NextTime, Enough, End };
// --- Play with the girls ---
constexpr auto kTag = Steps(
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"じゃあ、鬼ごっこ！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"お姫様が鬼ね！"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"十数えてから追いかけてきてね！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"にげろー！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"きゃっきゃっ！"),
    ClearScreen(), Sound(kSnd<"009">), Backdrop(kBac<"hb000100">), Wait(10, 20),
    Backdrop(kBac<"ha091000">), Wait(10, 10),
    TextWindow(),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"はあ、はあ……お姫様、足速い！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"つかまっちゃったー！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"もっかい！　もっかい！"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"ねえ、もう一回やろう！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"こらこら、姫様はお疲れだぞ。", u"今日はこのくらいにしておきなさい。"),
    Speaks<Cast::kColin>(u"姫様、ありがとうございました。", u"娘たちがあんなにはしゃぐのは久しぶりです。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"えー、まだ遊びたい！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"お姫様、また来てもいい？"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"ひめさま、またね！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"お前たち、姫様はお忙しいのだぞ。", u"わがままを言うんじゃない。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"だって、お姫様と遊ぶの、", u"すっごく楽しかったんだもん。"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"ねえ、お姫様、いいでしょう？"),
    CastFace<Cast::kPrincess, 0, 1>(), ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(1227)", u"いい子にしていたらね", u"また今度ね", u"もう十分よ").IntoTrace(kPathMark),
    Branch(Tag::IfGood, Tag::NextTime, Tag::Enough),
    Goto(Tag::End),
    Label(Tag::IfGood),
    Speaks<Cast::kPrincess>(u"いい子にしていたらね"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"いい子にする！　約束！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"リゼットも！"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"お父さんのお手伝いもする！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"お野菜も食べる！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"やくそくー！"),
    Goto(Tag::End),
    Label(Tag::NextTime),
    Speaks<Cast::kPrincess>(u"また今度ね"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"絶対だよ！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"ゆびきりしよう！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"はは、姫様にゆびきりとは。", u"参ったな。"),
    Speaks<Cast::kColin>(u"姫様、本当にありがとうございました。", u"娘たちにとって、一生の思い出です。"),
    Goto(Tag::End),
    Label(Tag::Enough),
    Speaks<Cast::kPrincess>(u"もう十分よ"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"……失礼いたしました。"),
    Speaks<Cast::kColin>(u"お前たち、帰るぞ。", u"姫様のお邪魔をしてはいけない。"),
    Label(Tag::End),
    EndScene()
);
// The tag game, reached only from the WhatGame branch of the body, which Returns right after the
// Call. All three answers to the final choice reach Label(Tag::End) and EndScene: IfGood and
// NextTime through Goto, and Enough by running into the label. An answer that matches no branch
// hits the Goto right after Branch and jumps straight there, with no closing dialogue.
constexpr SceneDef kTagScene = Scene<kTag>(u"Scr6551PlayWithTheGirlsTag");

// Plain step list with no choice, no labels and no closing step. It ends after the attendant's
// line and goes back to the body, where Check() and EndScene() follow the Call. The refusal's
// ending therefore belongs to the body's WontPlay branch and not to this list.
constexpr Step kRefusal[] = {
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"……そうですね。", u"姫様にはお務めがおありだ。", u"無理を申しました。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"……遊んでくれないの？"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"ぐすっ……。"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"うえーん！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"泣くんじゃない。"),
    Speaks<Cast::kColin>(u"姫様、騒がせて申し訳ありません。", u"この子たちは連れて帰ります。", u"……お前たち、行くぞ。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"コラン様、お嬢様方は私が。", u"……参りましょう。"),
};
// The same SceneDef object is both Called from the body's WontPlay branch and listed in kScenes,
// so the registered scene and the one played cannot drift apart.
constexpr SceneDef kRefusalScene = Scene<kRefusal>(u"Scr6551PlayWithTheGirlsRefusal");

// Labels of the body. Lively and BadManners are the targets of the first Branch. Lively reaches
// ColinScolds by Goto, and BadManners runs straight into it. WhatGame and WontPlay are the targets
// of the second Branch, whose answer is traced.
enum class Girls { Lively = 1, BadManners, ColinScolds, WhatGame, WontPlay };
// Example trace: answering 遊ばないわ at the second choice writes that answer to kPathChoice, jumps to
// WontPlay, plays the refusal, then runs Check and EndScene. Answering 何をして遊ぶ？ plays tag and
// Returns to kGirls. An answer that matches neither label falls onto the Return right after
// Branch, so the body ends with neither scene. The first choice stores nothing; its only effect is
// which one reply Colin gives before both paths join.
constexpr auto kGirlsBody = Steps(
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha090000">), Wait(20, 30),
    TextWindow(), Sound(kSnd<"009">),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"わあ、お城の庭って広い！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"お花がいっぱい！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"おはな！　おはな！"),
    CastFace<Cast::kAttendant, 0, 1>(), Speaks<Cast::kAttendant>(u"お嬢様方、お静かに。", u"ここはお城の中ですよ。"),
    Speaks<Cast::kAttendant>(u"コラン様のお仕事が終わるまで、", u"大人しく待つお約束でしょう。", u"……あっ、走らないでください！"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"あっ、お姫様だ！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"ほんものだー！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"ひめさまー！"),
    CastFace<Cast::kAttendant, 0, 1>(), Speaks<Cast::kAttendant>(u"お、お嬢様方！"),
    Sound(kSnd<"009">), HideTextWindow(), Wait(10, 10),
    CastFace<Cast::kPrincess, 0, 1>(), Wait(0, 0),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), Wait(10, 20),
    TextWindow(),
    Speaks<Cast::kColin>(u"姫様！　申し訳ありません。", u"娘たちが、とんだご無礼を。", u"家内が用事で、連れてきてしまいまして。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(780)", u"元気な子たちね", u"お行儀が悪いわね"),
    Branch(Girls::Lively, Girls::BadManners),
    Goto(Girls::ColinScolds),
    Label(Girls::Lively),
    Speaks<Cast::kPrincess>(u"元気な子たちね"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), Speaks<Cast::kColin>(u"はは、元気だけが取り柄でして。"),
    Goto(Girls::ColinScolds),
    Label(Girls::BadManners),
    Speaks<Cast::kPrincess>(u"お行儀が悪いわね"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), Speaks<Cast::kColin>(u"面目ありません。", u"後でよく言って聞かせます。"),
    Label(Girls::ColinScolds),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"こら、お前たち。", u"姫様にご挨拶しなさい。"),
    Speaks<Cast::kColin>(u"上からアネット、リゼット、", u"それに末のルカです。", u"……ほら、ご挨拶は？"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"アネットです！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"リゼットです！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"るかでしゅ！"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"ねえお姫様、一緒に遊ぼう！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"あそぼー！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"あしょぼー！"),
    CastFace<Cast::kPrincess, 0, 1>(), ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(879)", u"何をして遊ぶ？", u"遊ばないわ").IntoTrace(kPathChoice),
    Branch(Girls::WhatGame, Girls::WontPlay),
    Return(),
    Label(Girls::WhatGame),
    Speaks<Cast::kPrincess>(u"何をして遊ぶ？"),
    Call(kTagScene), Return(),
    Label(Girls::WontPlay),
    Speaks<Cast::kPrincess>(u"遊ばないわ"),
    Call(kRefusalScene), Check(),
    EndScene()
);
// Named scene for the body. It is Called only from kGirls and is also listed in kScenes.
constexpr SceneDef kGirlsBodyScene = Scene<kGirlsBody>(u"Scr6551PlayWithTheGirlsBody");

// Label id that only marks where IfReplay jumps. It is local to kGirls.
enum class GirlsStep { End = 90 };
// Order matters here. Check sits between the Call and AddAffinity, so the body's outcome is
// examined before any gain is made. IfReplay then jumps past AddAffinity to the End label, so a
// replay runs the whole visit but leaves affinity unchanged.
constexpr Step kGirls[] = {
    Call(kGirlsBodyScene), Check(),
    IfReplay(GirlsStep::End),
    AddAffinity(1, kKnight, kGain),
    Label(GirlsStep::End),
};

// --- The mushroom hunt ---
constexpr Step kPurple[] = {
    CastFace<Cast::kMother, 0, 1>(), Speaks<Cast::kMarthe>(u"……あら？　なんだか、", u"おかしな気分になってきたわ。"),
    Speaks<Cast::kMarthe>(u"ふ、ふふ……あはははは！", u"だめ、止まらない！"),
    CastFace<Cast::kAttendant, 0, 1>(), Speaks<Cast::kAttendant>(u"お、奥様？　……ぷっ、", u"く、くくく……わ、私まで……！"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"た、大変です！　あの紫のきのこ、", u"笑い茸だったみたいです！"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ふふっ……あはは！", u"わたくしも食べちゃいましたー！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"あははは！　お母さん変な顔ー！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"きゃはははは！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"あひゃひゃ！"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid>(u"ひ、姫様も笑ってらっしゃる！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1141>(Layer::Figure2), Speaks<Cast::kColin>(u"はは、ははははは！"),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(), Speaks<Cast::kAttendant>(u"コラン様まで！"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"お父さんが笑ってるー！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"お腹いたーい！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"きゃはっ！"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid>(u"だ、誰か止めてくださーい！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1141>(Layer::Figure2), Speaks<Cast::kColin>(u"い、いやはや……息が……！"),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(), Speaks<Cast::kAttendant>(u"く、苦しい……！"),
    CastFace<Cast::kMother, 0, 1>(), Speaks<Cast::kMarthe>(u"はあ、はあ……。", u"こんなに笑ったの、何年ぶりかしら。"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid>(u"姫様が選んだきのこで、", u"みんな大笑いですね！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1141>(Layer::Figure2), Speaks<Cast::kColin>(u"姫様、今日は最高の一日です。", u"家族みんなで、こんなに笑えて。"),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(), Speaks<Cast::kAttendant>(u"……楽しい夕餉でした。"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"また笑い茸とりに行こうね！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"いこうね！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"ねー！"),
};
// Played only when kMushroom equals 0. The body follows its Call with Goto(Hunt::Coda), so this
// path goes on to the coda and skips kCreamScene.
constexpr SceneDef kPurpleScene = Scene<kPurple>(u"Scr6551MushroomHuntPurple");

// The shorter ending, played when kMushroom equals 1. Like kPurple it has no closing step, so
// control goes back to the body after the maid's last line.
constexpr Step kCream[] = {
    CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMarthe>(u"姫様の選んだきのこ、", u"香りがよくて、とてもおいしいわ。", u"煮込みにして正解でしたね。"),
    CastFace<Cast::kAttendant, 0, 1>(), Speaks<Cast::kAttendant>(u"おかわりをいただいても？"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、きのこ選びの才能が", u"おありなのかもしれませんね。", u"来年も一緒に行きましょう！"),
};
// The body places Label(Hunt::Coda) directly after this scene's Call, so the cream path runs into
// the coda without a Goto.
constexpr SceneDef kCreamScene = Scene<kCream>(u"Scr6551MushroomHuntCream");

// Played last on every path through the hunt body, including when kMushroom is neither 0 nor 1. It
// first runs the same clear sequence the bodies use when a scene changes, then sets a new
// backdrop, so nothing drawn during the meal remains on screen. The face layer is cleared again
// before Colin's last line, and its EndScene is the final step the hunt body reaches.
constexpr Step kCoda[] = {
    Music(0, nullptr),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha030000">), Wait(0, 10),
    TextWindow(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"……姫様を、無事にお送りしたか。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"はい、城門まで。", u"……コラン様、お忘れではありませんね。", u"あなたが、何のためにここにいるのか。"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kColin>(u"……分かっている。"),
    EndScene(),
};
// Called once, as the last step of kHuntBody, and also registered in kScenes.
constexpr SceneDef kCodaScene = Scene<kCoda>(u"Scr6551MushroomHuntCoda");

// Label ids for kHuntBody. Each of the 19 members appears in exactly one Label there, and each is
// the target of a Branch, a Goto or an IfWork.
enum class Hunt { Purple = 1, Cream, AtHome, Delicious, Hmm, Strange, MartheThanks, OhColin, Glad, Childlike, MartheTells, Lovely, HappyFamily, Dazzling, MaidAgrees, MaidHopes, PurpleEnd, CreamEnd, Coda };
// Example trace: choosing 紫のきのこ stores 0 in kMushroom; both picks join at AtHome. At the meal,
// Delicious and Hmm reach MartheThanks by Goto and Strange runs into it. OhColin and Glad jump to
// MartheTells, while Childlike first plays one extra Colin line and then runs into it. Lovely and
// HappyFamily jump to MaidAgrees and Dazzling runs into it, but an unmatched answer there jumps to
// MaidHopes and skips MaidAgrees. At the end, 0 matches the first IfWork, so the purple scene
// plays and then the coda.
constexpr auto kHuntBody = Steps(
    Music(0, kMus<"10">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha170000">), Wait(30, 30),
    TextWindow(),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"姫様、ようこそおいでくださいました。", u"この森は、秋になるときのこの宝庫でして。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"お姫様、いっぱい採ろうね！"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"ただし、毒のあるきのこもあります。", u"採ったら、必ず私に見せてください。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"籠はこちらに。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、わたくしもお供しますからね！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"侍女殿、足元にお気をつけて。", u"昨夜の雨でぬかるんでおります。", u"こちらの道のほうが歩きやすいかと。"),
    Speaks<Cast::kAttendant>(u"きのこは、倒木の陰や", u"湿った落ち葉の下に多く生えます。"),
    Speaks<Cast::kAttendant>(u"お嬢様方、あまり遠くへ", u"行かれませんように。"),
    FigureByCode<Cast::kColin, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"私の父は猟師でしてね。", u"子供の頃、よくこの森に連れてこられました。", u"きのこの見分け方も、父に教わったのです。"),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"お父さん、この赤いのは？"),
    FigureByCode<Cast::kColin, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"それは毒だ。触ってはいけないぞ。", u"手を洗ってきなさい。"),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"はーい。……お姫様、", u"あっちにもっとあるよ！"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"わあ、本当にいっぱい生えてますね。", u"どれがおいしいのかしら。", u"姫様、選んでみましょうよ。"),
    Speaks<Cast::kMaid>(u"見た目じゃ全然分かりませんね。", u"コラン様に見ていただかないと。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"では私が、コラン様を", u"呼んでまいりましょう。"),
    CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"お父さーん！"),
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kColin, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"はは、今行くぞ。", u"姫様、籠がいっぱいになったら", u"私の家で料理いたしましょう。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Sound(kSnd<"009">), Backdrop(kBac<"ha170000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(10, 20),
    TextWindow(),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), Speaks<Cast::kMaid>(u"姫様、見てください！"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Props::kMushroom, 0, 1>(),
    Speaks<Cast::kMaid>(u"紫色のと、クリーム色のと。", u"どっちも大きいですよ！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"籠にはあと一つしか入りません。", u"姫様、どっちにします？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(1506)", u"紫のきのこ", u"クリーム色のきのこ").IntoWork(kMushroom),
    Branch(Hunt::Purple, Hunt::Cream),
    Goto(Hunt::AtHome),
    Label(Hunt::Purple),
    Speaks<Cast::kPrincess>(u"紫のきのこ"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), Speaks<Cast::kMaid>(u"珍しい色ですね！"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), Speaks<Cast::kMaid>(u"きっと、特別な味がしますよ。", u"楽しみです！"),
    Goto(Hunt::AtHome),
    Label(Hunt::Cream),
    Speaks<Cast::kPrincess>(u"クリーム色のきのこ"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), Speaks<Cast::kMaid>(u"いい香りがします！"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), Speaks<Cast::kMaid>(u"コラン様の奥様に、", u"おいしく料理していただきましょう。", u"お腹が空いてきちゃいました。"),
    Label(Hunt::AtHome),
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha030000">), Wait(30, 30),
    TextWindow(), FaceByCode<Cast::kColin, 1001>(),
    Speaks<Cast::kColin>(u"さあ、着きました。ここが拙宅です。"),
    Sound(kSnd<"012">), ClearScreen(), Backdrop(kBac<"ia350000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kMarthe>(u"まあまあ、姫様！　ようこそ拙宅へ。", u"コランの家内の、マルトでございます。"),
    Speaks<Cast::kMarthe>(u"狭いところですけれど、", u"どうぞおくつろぎくださいね。"),
    Speaks<Cast::kMarthe>(u"きのこ、たくさん採れましたのね。", u"すぐにお料理いたしますわ。", u"少しお待ちくださいな。"),
    Speaks<Cast::kMarthe>(u"アネット、リゼット、", u"お皿を並べてちょうだい。", u"ルカは、お父さんのお膝ね。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(30, 30, kTrs<"9">),
    Backdrop(kBac<"ia350100">), Transition(30), WaitPage(30),
    TextWindow(),
    CastFace<Cast::kMother, 0, 1>(), Speaks<Cast::kMarthe>(u"お待たせしました。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"わあ、おいしそう！"),
    CastFace<Cast::kMother, 0, 1>(), Speaks<Cast::kMarthe>(u"きのこの煮込みと、焼ききのこ。", u"それから、パンも焼きましたのよ。"),
    CastFace<Cast::kAttendant, 0, 1>(), Speaks<Cast::kAttendant>(u"奥様のお料理は絶品です。", u"私が保証いたします。"),
    ClearLayer(Layer::Face), Speaks<Cast::kColin>(u"では、いただきましょうか。", u"姫様、どうぞ遠慮なく。", u"……いやはや、家に姫様がいらっしゃるとは。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"いただきます！"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"いただきまーす！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"いただきまーす！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"まーす！"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"姫様、このきのこ、", u"姫様が採ったものですよ。", u"お味はいかがですか？"),
    CastFace<Cast::kMother, 0, 1>(), Speaks<Cast::kMarthe>(u"お口に合うとよいのですけれど。", u"田舎の味付けでございますから。", u"お城のお料理とは違いますでしょう？"),
    Speaks<Cast::kMarthe>(u"お代わりもたくさんありますからね。", u"遠慮なさらずに。", u"……あなた、姫様のお皿が空いていてよ。"),
    CastFace<Cast::kAttendant, 0, 1>(), Speaks<Cast::kAttendant>(u"私がお注ぎいたします。", u"……どうぞ、姫様。"),
    CastFace<Cast::kPrincess, 0, 1>(), ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(1793)", u"とてもおいしいわ", u"ちょっと……", u"変わった味ね"),
    Branch(Hunt::Delicious, Hunt::Hmm, Hunt::Strange),
    Goto(Hunt::MartheThanks),
    Label(Hunt::Delicious),
    Speaks<Cast::kPrincess>(u"とてもおいしいわ"),
    ClearLayer(Layer::Face), Speaks<Cast::kColin>(u"それはよかった。", u"家内の料理は、私の自慢でしてね。", u"……はは、惚気てしまいました。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"コラン様ったら。", u"でも、本当においしいです。", u"わたくし、お代わりしちゃいます！"),
    Speaks<Cast::kMaid>(u"奥様、後で作り方を", u"教えてください！"),
    CastFace<Cast::kMother, 0, 1>(), Speaks<Cast::kMarthe>(u"ええ、喜んで。"),
    Goto(Hunt::MartheThanks),
    Label(Hunt::Hmm),
    Speaks<Cast::kPrincess>(u"ちょっと……"),
    ClearLayer(Layer::Face), Speaks<Cast::kColin>(u"おや、お口に合いませんでしたか。", u"……いえ、正直なお方だ。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"ひ、姫様！　奥様の前で……！", u"あ、あの、わたくしはおいしいと思います！", u"本当に！"),
    CastFace<Cast::kMother, 0, 1>(), Speaks<Cast::kMarthe>(u"ふふ、よろしいのですよ。"),
    Goto(Hunt::MartheThanks),
    Label(Hunt::Strange),
    Speaks<Cast::kPrincess>(u"変わった味ね"),
    ClearLayer(Layer::Face), Speaks<Cast::kColin>(u"森のきのこは、癖がありますからね。", u"慣れると、これがやみつきに", u"なるのですよ。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"言われてみれば、", u"少しぴりっとしますね。", u"香草でしょうか？"),
    Speaks<Cast::kMaid>(u"お城の料理番に教えたら、", u"きっと驚きますよ。", u"新しい献立になるかも！"),
    Speaks<Cast::kMaid>(u"奥様、後で作り方を", u"教えていただけますか？"),
    Label(Hunt::MartheThanks),
    HideTextWindow(),
    Backdrop(kBac<"ha310000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    CastFace<Cast::kMother, 0, 1>(), Speaks<Cast::kMarthe>(u"姫様、今日はありがとうございました。", u"子供たちも、とても喜んで。"),
    CastFace<Cast::kAttendant, 0, 1>(), Speaks<Cast::kAttendant>(u"お嬢様方があんなに笑うのを、", u"久しぶりに見ました。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"わたくしも楽しかったです！", u"コラン様のご家族って、", u"本当に温かいですね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1141>(Layer::Figure2),
    Speaks<Cast::kColin>(u"姫様が、もう一人の娘のように思えますよ。"),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMarthe>(u"あなたったら。"),
    FigureByCode<Cast::kColin, 1141>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"いや、失礼を承知で申しますが。", u"姫様といると、家族が一人", u"増えたような気がするのです。"),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(1895)", u"もう、コランったら", u"嬉しいわ", u"わたしは子供なのね"),
    Branch(Hunt::OhColin, Hunt::Glad, Hunt::Childlike),
    Goto(Hunt::MartheTells),
    Label(Hunt::OhColin), Speaks<Cast::kPrincess>(u"もう、コランったら"), Goto(Hunt::MartheTells),
    Label(Hunt::Glad), Speaks<Cast::kPrincess>(u"嬉しいわ"), Goto(Hunt::MartheTells),
    Label(Hunt::Childlike), Speaks<Cast::kPrincess>(u"わたしは子供なのね"),
    FigureByCode<Cast::kColin, 1041>(Layer::Figure2), Speaks<Cast::kColin>(u"はは、これは失礼を。", u"では、年の離れた妹、ということで。"),
    Label(Hunt::MartheTells),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMarthe>(u"姫様、この人ったら、", u"家では姫様のお話ばかりなんですのよ。", u"今日は何をおっしゃった、何をなさったと。"),
    FigureByCode<Cast::kColin, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"お、おい、マルト。", u"それは内緒だと言っただろう。"),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMarthe>(u"あら、ごめんなさい。"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"お父さん、お姫様大好きだもんね！"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"わたしたちも大好き！"),
    CastFace<Cast::kAttendant, 0, 1>(), Speaks<Cast::kAttendant>(u"……お嬢様方、そろそろ", u"お休みの時間ですよ。"),
    CastFace<Cast::kPrincess, 0, 1>(), ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(1998)", u"素敵ね", u"幸せな家族ね", u"まぶしいくらいだわ"),
    Branch(Hunt::Lovely, Hunt::HappyFamily, Hunt::Dazzling),
    Goto(Hunt::MaidHopes),
    Label(Hunt::Lovely), Speaks<Cast::kPrincess>(u"素敵ね"), Goto(Hunt::MaidAgrees),
    Label(Hunt::HappyFamily), Speaks<Cast::kPrincess>(u"幸せな家族ね"), Goto(Hunt::MaidAgrees),
    Label(Hunt::Dazzling), Speaks<Cast::kPrincess>(u"まぶしいくらいだわ"),
    Label(Hunt::MaidAgrees),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ええ、本当に。"),
    Label(Hunt::MaidHopes),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、いつか姫様にも、", u"こんな温かいおうちができるといいですね。", u"……あっ、出過ぎたことを。"),
    Speaks<Cast::kMaid>(u"でも、わたくし、心からそう思います。", u"姫様には、幸せになっていただきたいです。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1141>(Layer::Figure2),
    Speaks<Cast::kColin>(u"侍女殿の言う通りです。", u"姫様には、幸せになっていただかねば。"),
    FigureByCode<Cast::kColin, 1041>(Layer::Figure2),
    Speaks<Cast::kColin>(u"そのためなら、私は何でもいたします。", u"……この剣にかけて。"),
    Speaks<Cast::kColin>(u"……少し、夜風に当たってまいります。", u"姫様は、ごゆっくり。", u"マルト、姫様にお茶を。"),
    Speaks<Cast::kColin>(u"すぐに戻ります。", u"お送りするのは、その後で。", u"夜道は危ないですからね。"),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kAttendant, 0, 1>(),
    Speaks<Cast::kAttendant>(u"……コラン様。お供いたします。", u"少し、お話もございますので。"),
    FigureByCode<Cast::kColin, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kColin>(u"……ああ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"コラン様、なんだか急に怖いお顔に……？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    IfWork(kMushroom, Cmp::Eq, 0, Hunt::PurpleEnd),
    IfWork(kMushroom, Cmp::Eq, 1, Hunt::CreamEnd),
    Goto(Hunt::Coda),
    Label(Hunt::PurpleEnd), Call(kPurpleScene), Goto(Hunt::Coda),
    Label(Hunt::CreamEnd), Call(kCreamScene),
    Label(Hunt::Coda),
    Call(kCodaScene)
);
// Named scene for the hunt body. It is Called only from kHunt and is also listed in kScenes.
constexpr SceneDef kHuntBodyScene = Scene<kHuntBody>(u"Scr6551MushroomHuntBody");

// Label id local to kHunt. It only marks where IfReplay jumps past the gain.
enum class HuntStep { End = 90 };
// Same shape as kGirls. The body runs, Check examines how it ended, and only outside a replay does
// AddAffinity run. Keep Check ahead of AddAffinity if steps are added here.
constexpr Step kHunt[] = {
    Call(kHuntBodyScene), Check(),
    IfReplay(HuntStep::End),
    AddAffinity(1, kKnight, kGain),
    Label(HuntStep::End),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kGirls>(u"Scr6551PlayWithTheGirls"),
    kGirlsBodyScene,
    kTagScene,
    kRefusalScene,
    Scene<kHunt>(u"Scr6551MushroomHunt"),
    kHuntBodyScene,
    kPurpleScene,
    kCreamScene,
    kCodaScene,
};

} // namespace

// Returns every scene defined in this file, both roots and all nine of the parts they Call, so a
// caller can register the whole set at once. The span views kScenes, which has static storage
// duration, so the returned span stays valid for the whole program.
std::span<const SceneDef> Knight33FamilyScenes()
{
    // The array converts implicitly to a span over all its nine entries; adding a scene to kScenes
    // is enough to expose it here.
    return kScenes;
}

} // namespace GTav
