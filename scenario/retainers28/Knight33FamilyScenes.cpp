// Knight 33's family events: his children come to the castle garden and
// ask the princess to play (refusing, or tiring of the game of tag, closes
// his route through the answers left in PathChoice and PathMark), and the
// mushroom hunt with his household, whose picked mushroom decides how the
// meal at his home ends. Each raises the princess's affinity toward him by
// 1500 outside a replay.
//
// A stop inside a body ends its root there: the gain would otherwise still
// be made after the game had ended.
#include "scenario/cast/Cast.h"
#include "scenario/retainers28/Knight33Household.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;
using namespace Knight33Household;

constexpr int kKnight = 33;
constexpr int kGain = 1500;
constexpr int kPathChoice = CGTavScr::kSceneChoice;
constexpr int kPathMark = CGTavScr::kSceneChoice + 1;
constexpr int kMushroom = CGTavScr::kBand; // the first answer of the hunt, read at its end
constexpr int kEnd = 90;

// clang-format off
constexpr const char16_t* kMushroomPicture = kCha<"ce660001">;
constexpr const char16_t* kKnightFace = PathByCode<Cast::kColin, 1001>();
constexpr const char16_t* kListens = PathByCode<Cast::kColin, 1030>();
constexpr const char16_t* kSpeaks = PathByCode<Cast::kColin, 1031>();
constexpr const char16_t* kBesideListens = PathByCode<Cast::kColin, 1040>();
constexpr const char16_t* kBesideSpeaks = PathByCode<Cast::kColin, 1041>();
constexpr const char16_t* kBesideBeams = PathByCode<Cast::kColin, 1141>();
constexpr const char16_t* kMaidBeside = PathByCode<Cast::kMaid, 21>();
constexpr const char16_t* kMaidBesideBeams = PathByCode<Cast::kMaid, 121>();
constexpr const char16_t* kMaidAlone = PathByCode<Cast::kMaid, 30>();
constexpr const char16_t* kMaidAloneSpeaks = PathByCode<Cast::kMaid, 31>();
constexpr const char16_t* kMaidAloneCheers = PathByCode<Cast::kMaid, 131>();
constexpr const char16_t* kMaidAloneGrins = PathByCode<Cast::kMaid, 231>();
constexpr const char16_t* kMaidAloneStartled = PathByCode<Cast::kMaid, 431>();
constexpr const char16_t* kHuntGround = kBac<"ha170000">;

// --- Play with the girls ---
constexpr Step kTag[] = {
    Figure2(kListens),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"じゃあ、鬼ごっこ！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"お姫様が鬼ね！"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"十数えてから追いかけてきてね！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"にげろー！"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"きゃっきゃっ！"),
    ClearScreen(), Sound(kSnd<"009">), Backdrop(kPlain), Wait(10, 20),
    Backdrop(kBac<"ha091000">), Wait(10, 10),
    TextWindow(),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"はあ、はあ……お姫様、足速い！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"つかまっちゃったー！"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"もっかい！　もっかい！"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"ねえ、もう一回やろう！"),
    Face(kPrincessFace), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"こらこら、姫様はお疲れだぞ。", u"今日はこのくらいにしておきなさい。"),
    Speaks<Cast::kColin>(u"姫様、ありがとうございました。", u"娘たちがあんなにはしゃぐのは久しぶりです。"),
    Figure2(kListens),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"えー、まだ遊びたい！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"お姫様、また来てもいい？"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"ひめさま、またね！"),
    Face(kPrincessFace), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"お前たち、姫様はお忙しいのだぞ。", u"わがままを言うんじゃない。"),
    Figure2(kListens),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"だって、お姫様と遊ぶの、", u"すっごく楽しかったんだもん。"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"ねえ、お姫様、いいでしょう？"),
    Face(kPrincessFace), ClearText(), Transition(0),
    Choose(u"scr/6551.txt(1227)", u"いい子にしていたらね", u"また今度ね", u"もう十分よ").IntoTrace(kPathMark),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Speaks<Cast::kPrincess>(u"いい子にしていたらね"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"いい子にする！　約束！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"リゼットも！"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"お父さんのお手伝いもする！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"お野菜も食べる！"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"やくそくー！"),
    Goto(4),
    Label(2),
    Speaks<Cast::kPrincess>(u"また今度ね"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"絶対だよ！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"ゆびきりしよう！"),
    Face(kPrincessFace), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"はは、姫様にゆびきりとは。", u"参ったな。"),
    Speaks<Cast::kColin>(u"姫様、本当にありがとうございました。", u"娘たちにとって、一生の思い出です。"),
    Goto(4),
    Label(3),
    Speaks<Cast::kPrincess>(u"もう十分よ"),
    Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"……失礼いたしました。"),
    Speaks<Cast::kColin>(u"お前たち、帰るぞ。", u"姫様のお邪魔をしてはいけない。"),
    Label(4),
    EndScene(),
};
constexpr SceneDef kTagScene = Scene<kTag>(u"Scr6551PlayWithTheGirlsTag");

constexpr Step kRefusal[] = {
    Face(kPrincessFace), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"……そうですね。", u"姫様にはお務めがおありだ。", u"無理を申しました。"),
    Figure2(kListens),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"……遊んでくれないの？"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"ぐすっ……。"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"うえーん！"),
    Face(kPrincessFace), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"泣くんじゃない。"),
    Speaks<Cast::kColin>(u"姫様、騒がせて申し訳ありません。", u"この子たちは連れて帰ります。", u"……お前たち、行くぞ。"),
    Figure2(kListens), Face(kSquireFace),
    Speaks<Cast::kAttendant>(u"コラン様、お嬢様方は私が。", u"……参りましょう。"),
};
constexpr SceneDef kRefusalScene = Scene<kRefusal>(u"Scr6551PlayWithTheGirlsRefusal");

constexpr Step kGirlsBody[] = {
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha090000">), Wait(20, 30),
    TextWindow(), Sound(kSnd<"009">),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"わあ、お城の庭って広い！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"お花がいっぱい！"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"おはな！　おはな！"),
    Face(kSquireFace), Speaks<Cast::kAttendant>(u"お嬢様方、お静かに。", u"ここはお城の中ですよ。"),
    Speaks<Cast::kAttendant>(u"コラン様のお仕事が終わるまで、", u"大人しく待つお約束でしょう。", u"……あっ、走らないでください！"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"あっ、お姫様だ！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"ほんものだー！"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"ひめさまー！"),
    Face(kSquireFace), Speaks<Cast::kAttendant>(u"お、お嬢様方！"),
    Sound(kSnd<"009">), HideTextWindow(), Wait(10, 10),
    Face(kPrincessFace), Wait(0, 0),
    Figure2(kSpeaks), Wait(10, 20),
    TextWindow(),
    Speaks<Cast::kColin>(u"姫様！　申し訳ありません。", u"娘たちが、とんだご無礼を。", u"家内が用事で、連れてきてしまいまして。"),
    Figure2(kListens), ClearText(), Transition(0),
    Choose(u"scr/6551.txt(780)", u"元気な子たちね", u"お行儀が悪いわね"),
    Branch(1, 2),
    Goto(3),
    Label(1),
    Speaks<Cast::kPrincess>(u"元気な子たちね"),
    Figure2(kSpeaks), Speaks<Cast::kColin>(u"はは、元気だけが取り柄でして。"),
    Goto(3),
    Label(2),
    Speaks<Cast::kPrincess>(u"お行儀が悪いわね"),
    Figure2(kSpeaks), Speaks<Cast::kColin>(u"面目ありません。", u"後でよく言って聞かせます。"),
    Label(3),
    Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"こら、お前たち。", u"姫様にご挨拶しなさい。"),
    Speaks<Cast::kColin>(u"上からアネット、リゼット、", u"それに末のルカです。", u"……ほら、ご挨拶は？"),
    Figure2(kListens),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"アネットです！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"リゼットです！"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"るかでしゅ！"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"ねえお姫様、一緒に遊ぼう！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"あそぼー！"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"あしょぼー！"),
    Face(kPrincessFace), ClearText(), Transition(0),
    Choose(u"scr/6551.txt(879)", u"何をして遊ぶ？", u"遊ばないわ").IntoTrace(kPathChoice),
    Branch(4, 5),
    Return(),
    Label(4),
    Speaks<Cast::kPrincess>(u"何をして遊ぶ？"),
    Call(kTagScene), Return(),
    Label(5),
    Speaks<Cast::kPrincess>(u"遊ばないわ"),
    Call(kRefusalScene), Check(),
    EndScene(),
};
constexpr SceneDef kGirlsBodyScene = Scene<kGirlsBody>(u"Scr6551PlayWithTheGirlsBody");

constexpr Step kGirls[] = {
    Call(kGirlsBodyScene), Check(),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kGain),
    Label(kEnd),
};

// --- The mushroom hunt ---
constexpr Step kPurple[] = {
    Face(kMartheFace), Speaks<Cast::kMarthe>(u"……あら？　なんだか、", u"おかしな気分になってきたわ。"),
    Speaks<Cast::kMarthe>(u"ふ、ふふ……あはははは！", u"だめ、止まらない！"),
    Face(kSquireFace), Speaks<Cast::kAttendant>(u"お、奥様？　……ぷっ、", u"く、くくく……わ、私まで……！"),
    Figure1(kMaidBeside), Figure2(kBesideListens), Face(kPrincessFace),
    Speaks<Cast::kMaid>(u"た、大変です！　あの紫のきのこ、", u"笑い茸だったみたいです！"),
    Figure1(kMaidBesideBeams),
    Speaks<Cast::kMaid>(u"ふふっ……あはは！", u"わたくしも食べちゃいましたー！"),
    Figure1(kMaidListens),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"あははは！　お母さん変な顔ー！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"きゃはははは！"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"あひゃひゃ！"),
    Figure1(kMaidBesideBeams), Face(kPrincessFace), Speaks<Cast::kMaid>(u"ひ、姫様も笑ってらっしゃる！"),
    Figure1(kMaidListens), Figure2(kBesideBeams), Speaks<Cast::kColin>(u"はは、ははははは！"),
    Figure2(kBesideListens), Face(kSquireFace), Speaks<Cast::kAttendant>(u"コラン様まで！"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"お父さんが笑ってるー！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"お腹いたーい！"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"きゃはっ！"),
    Figure1(kMaidBesideBeams), Face(kPrincessFace), Speaks<Cast::kMaid>(u"だ、誰か止めてくださーい！"),
    Figure1(kMaidListens), Figure2(kBesideBeams), Speaks<Cast::kColin>(u"い、いやはや……息が……！"),
    Figure2(kBesideListens), Face(kSquireFace), Speaks<Cast::kAttendant>(u"く、苦しい……！"),
    Face(kMartheFace), Speaks<Cast::kMarthe>(u"はあ、はあ……。", u"こんなに笑ったの、何年ぶりかしら。"),
    Figure1(kMaidBesideBeams), Face(kPrincessFace), Speaks<Cast::kMaid>(u"姫様が選んだきのこで、", u"みんな大笑いですね！"),
    Figure1(kMaidListens), Figure2(kBesideBeams), Speaks<Cast::kColin>(u"姫様、今日は最高の一日です。", u"家族みんなで、こんなに笑えて。"),
    Figure2(kBesideListens), Face(kSquireFace), Speaks<Cast::kAttendant>(u"……楽しい夕餉でした。"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"また笑い茸とりに行こうね！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"いこうね！"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"ねー！"),
};
constexpr SceneDef kPurpleScene = Scene<kPurple>(u"Scr6551MushroomHuntPurple");

constexpr Step kCream[] = {
    Face(kMartheFace),
    Speaks<Cast::kMarthe>(u"姫様の選んだきのこ、", u"香りがよくて、とてもおいしいわ。", u"煮込みにして正解でしたね。"),
    Face(kSquireFace), Speaks<Cast::kAttendant>(u"おかわりをいただいても？"),
    Figure1(kMaidBeside), Figure2(kBesideListens), Face(kPrincessFace),
    Speaks<Cast::kMaid>(u"姫様、きのこ選びの才能が", u"おありなのかもしれませんね。", u"来年も一緒に行きましょう！"),
};
constexpr SceneDef kCreamScene = Scene<kCream>(u"Scr6551MushroomHuntCream");

constexpr Step kCoda[] = {
    Music(0, nullptr),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha030000">), Wait(0, 10),
    TextWindow(), Figure2(kSpeaks), Face(kPrincessFace),
    Speaks<Cast::kColin>(u"……姫様を、無事にお送りしたか。"),
    Figure2(kListens), Face(kSquireFace),
    Speaks<Cast::kAttendant>(u"はい、城門まで。", u"……コラン様、お忘れではありませんね。", u"あなたが、何のためにここにいるのか。"),
    Figure2(kSpeaks), Face(nullptr),
    Speaks<Cast::kColin>(u"……分かっている。"),
    EndScene(),
};
constexpr SceneDef kCodaScene = Scene<kCoda>(u"Scr6551MushroomHuntCoda");

constexpr Step kHuntBody[] = {
    Music(0, kMus<"10">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kHuntGround), Wait(30, 30),
    TextWindow(),
    Figure2(kSpeaks), Face(kPrincessFace),
    Speaks<Cast::kColin>(u"姫様、ようこそおいでくださいました。", u"この森は、秋になるときのこの宝庫でして。"),
    Figure2(kListens), Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"お姫様、いっぱい採ろうね！"),
    Figure2(kSpeaks), Face(kPrincessFace),
    Speaks<Cast::kColin>(u"ただし、毒のあるきのこもあります。", u"採ったら、必ず私に見せてください。"),
    Figure2(kListens), Face(kSquireFace),
    Speaks<Cast::kAttendant>(u"籠はこちらに。"),
    Figure1(kMaidBeside), Figure2(kBesideListens), Face(kPrincessFace),
    Speaks<Cast::kMaid>(u"姫様、わたくしもお供しますからね！"),
    Figure1(kMaidListens), Face(kSquireFace),
    Speaks<Cast::kAttendant>(u"侍女殿、足元にお気をつけて。", u"昨夜の雨でぬかるんでおります。", u"こちらの道のほうが歩きやすいかと。"),
    Speaks<Cast::kAttendant>(u"きのこは、倒木の陰や", u"湿った落ち葉の下に多く生えます。"),
    Speaks<Cast::kAttendant>(u"お嬢様方、あまり遠くへ", u"行かれませんように。"),
    Figure2(kBesideSpeaks), Face(kPrincessFace),
    Speaks<Cast::kColin>(u"私の父は猟師でしてね。", u"子供の頃、よくこの森に連れてこられました。", u"きのこの見分け方も、父に教わったのです。"),
    Figure2(kBesideListens), Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"お父さん、この赤いのは？"),
    Figure2(kBesideSpeaks), Face(kPrincessFace),
    Speaks<Cast::kColin>(u"それは毒だ。触ってはいけないぞ。", u"手を洗ってきなさい。"),
    Figure2(kBesideListens), Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"はーい。……お姫様、", u"あっちにもっとあるよ！"),
    Figure1(kMaidBeside), Face(kPrincessFace),
    Speaks<Cast::kMaid>(u"わあ、本当にいっぱい生えてますね。", u"どれがおいしいのかしら。", u"姫様、選んでみましょうよ。"),
    Speaks<Cast::kMaid>(u"見た目じゃ全然分かりませんね。", u"コラン様に見ていただかないと。"),
    Figure1(kMaidListens), Face(kSquireFace),
    Speaks<Cast::kAttendant>(u"では私が、コラン様を", u"呼んでまいりましょう。"),
    Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"お父さーん！"),
    ClearLayer(kLayerFigure1), Figure2(kSpeaks), Face(kPrincessFace),
    Speaks<Cast::kColin>(u"はは、今行くぞ。", u"姫様、籠がいっぱいになったら", u"私の家で料理いたしましょう。"),
    ClearScreen(), Backdrop(kPlain), Wait(10, 10),
    Sound(kSnd<"009">), Backdrop(kHuntGround), Face(kPrincessFace), Figure1(kMaidAlone), Wait(10, 20),
    TextWindow(),
    Figure1(kMaidAloneCheers), Speaks<Cast::kMaid>(u"姫様、見てください！"),
    Figure1(kMaidAloneStartled), Face(kMushroomPicture),
    Speaks<Cast::kMaid>(u"紫色のと、クリーム色のと。", u"どっちも大きいですよ！"),
    Figure1(kMaidAloneSpeaks), Face(kPrincessFace),
    Speaks<Cast::kMaid>(u"籠にはあと一つしか入りません。", u"姫様、どっちにします？"),
    Figure1(kMaidAlone), ClearText(), Transition(0),
    Choose(u"scr/6551.txt(1506)", u"紫のきのこ", u"クリーム色のきのこ").IntoWork(kMushroom),
    Branch(1, 2),
    Goto(3),
    Label(1),
    Speaks<Cast::kPrincess>(u"紫のきのこ"),
    Figure1(kMaidAloneGrins), Speaks<Cast::kMaid>(u"珍しい色ですね！"),
    Figure1(kMaidAloneCheers), Speaks<Cast::kMaid>(u"きっと、特別な味がしますよ。", u"楽しみです！"),
    Goto(3),
    Label(2),
    Speaks<Cast::kPrincess>(u"クリーム色のきのこ"),
    Figure1(kMaidAloneGrins), Speaks<Cast::kMaid>(u"いい香りがします！"),
    Figure1(kMaidAloneCheers), Speaks<Cast::kMaid>(u"コラン様の奥様に、", u"おいしく料理していただきましょう。", u"お腹が空いてきちゃいました。"),
    Label(3),
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha030000">), Wait(30, 30),
    TextWindow(), Face(kKnightFace),
    Speaks<Cast::kColin>(u"さあ、着きました。ここが拙宅です。"),
    Sound(kSnd<"012">), ClearScreen(), Backdrop(kBac<"ia350000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kMarthe>(u"まあまあ、姫様！　ようこそ拙宅へ。", u"コランの家内の、マルトでございます。"),
    Speaks<Cast::kMarthe>(u"狭いところですけれど、", u"どうぞおくつろぎくださいね。"),
    Speaks<Cast::kMarthe>(u"きのこ、たくさん採れましたのね。", u"すぐにお料理いたしますわ。", u"少しお待ちくださいな。"),
    Speaks<Cast::kMarthe>(u"アネット、リゼット、", u"お皿を並べてちょうだい。", u"ルカは、お父さんのお膝ね。"),
    ClearScreen(), Backdrop(kPlain), Wait(30, 30, kTrs<"9">),
    Backdrop(kBac<"ia350100">), Transition(30), WaitPage(30),
    TextWindow(),
    Face(kMartheFace), Speaks<Cast::kMarthe>(u"お待たせしました。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"わあ、おいしそう！"),
    Face(kMartheFace), Speaks<Cast::kMarthe>(u"きのこの煮込みと、焼ききのこ。", u"それから、パンも焼きましたのよ。"),
    Face(kSquireFace), Speaks<Cast::kAttendant>(u"奥様のお料理は絶品です。", u"私が保証いたします。"),
    Face(nullptr), Speaks<Cast::kColin>(u"では、いただきましょうか。", u"姫様、どうぞ遠慮なく。", u"……いやはや、家に姫様がいらっしゃるとは。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"いただきます！"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"いただきまーす！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"いただきまーす！"),
    Face(kLucaFace), Speaks<Cast::kLuc>(u"まーす！"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"姫様、このきのこ、", u"姫様が採ったものですよ。", u"お味はいかがですか？"),
    Face(kMartheFace), Speaks<Cast::kMarthe>(u"お口に合うとよいのですけれど。", u"田舎の味付けでございますから。", u"お城のお料理とは違いますでしょう？"),
    Speaks<Cast::kMarthe>(u"お代わりもたくさんありますからね。", u"遠慮なさらずに。", u"……あなた、姫様のお皿が空いていてよ。"),
    Face(kSquireFace), Speaks<Cast::kAttendant>(u"私がお注ぎいたします。", u"……どうぞ、姫様。"),
    Face(kPrincessFace), ClearText(), Transition(0),
    Choose(u"scr/6551.txt(1793)", u"とてもおいしいわ", u"ちょっと……", u"変わった味ね"),
    Branch(4, 5, 6),
    Goto(7),
    Label(4),
    Speaks<Cast::kPrincess>(u"とてもおいしいわ"),
    Face(nullptr), Speaks<Cast::kColin>(u"それはよかった。", u"家内の料理は、私の自慢でしてね。", u"……はは、惚気てしまいました。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"コラン様ったら。", u"でも、本当においしいです。", u"わたくし、お代わりしちゃいます！"),
    Speaks<Cast::kMaid>(u"奥様、後で作り方を", u"教えてください！"),
    Face(kMartheFace), Speaks<Cast::kMarthe>(u"ええ、喜んで。"),
    Goto(7),
    Label(5),
    Speaks<Cast::kPrincess>(u"ちょっと……"),
    Face(nullptr), Speaks<Cast::kColin>(u"おや、お口に合いませんでしたか。", u"……いえ、正直なお方だ。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"ひ、姫様！　奥様の前で……！", u"あ、あの、わたくしはおいしいと思います！", u"本当に！"),
    Face(kMartheFace), Speaks<Cast::kMarthe>(u"ふふ、よろしいのですよ。"),
    Goto(7),
    Label(6),
    Speaks<Cast::kPrincess>(u"変わった味ね"),
    Face(nullptr), Speaks<Cast::kColin>(u"森のきのこは、癖がありますからね。", u"慣れると、これがやみつきに", u"なるのですよ。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"言われてみれば、", u"少しぴりっとしますね。", u"香草でしょうか？"),
    Speaks<Cast::kMaid>(u"お城の料理番に教えたら、", u"きっと驚きますよ。", u"新しい献立になるかも！"),
    Speaks<Cast::kMaid>(u"奥様、後で作り方を", u"教えていただけますか？"),
    Label(7),
    HideTextWindow(),
    Backdrop(kBac<"ha310000">), Figure1(kMaidListens), Figure2(kBesideListens), Wait(10, 10),
    TextWindow(),
    Face(kMartheFace), Speaks<Cast::kMarthe>(u"姫様、今日はありがとうございました。", u"子供たちも、とても喜んで。"),
    Face(kSquireFace), Speaks<Cast::kAttendant>(u"お嬢様方があんなに笑うのを、", u"久しぶりに見ました。"),
    Figure1(kMaidBeside), Face(kPrincessFace),
    Speaks<Cast::kMaid>(u"わたくしも楽しかったです！", u"コラン様のご家族って、", u"本当に温かいですね。"),
    Figure1(kMaidListens), Figure2(kBesideBeams),
    Speaks<Cast::kColin>(u"姫様が、もう一人の娘のように思えますよ。"),
    Figure2(kBesideListens), Face(kMartheFace),
    Speaks<Cast::kMarthe>(u"あなたったら。"),
    Figure2(kBesideBeams), Face(kPrincessFace),
    Speaks<Cast::kColin>(u"いや、失礼を承知で申しますが。", u"姫様といると、家族が一人", u"増えたような気がするのです。"),
    Figure2(kBesideListens), ClearText(), Transition(0),
    Choose(u"scr/6551.txt(1895)", u"もう、コランったら", u"嬉しいわ", u"わたしは子供なのね"),
    Branch(8, 9, 10),
    Goto(11),
    Label(8), Speaks<Cast::kPrincess>(u"もう、コランったら"), Goto(11),
    Label(9), Speaks<Cast::kPrincess>(u"嬉しいわ"), Goto(11),
    Label(10), Speaks<Cast::kPrincess>(u"わたしは子供なのね"),
    Figure2(kBesideSpeaks), Speaks<Cast::kColin>(u"はは、これは失礼を。", u"では、年の離れた妹、ということで。"),
    Label(11),
    Figure2(kBesideListens), Face(kMartheFace),
    Speaks<Cast::kMarthe>(u"姫様、この人ったら、", u"家では姫様のお話ばかりなんですのよ。", u"今日は何をおっしゃった、何をなさったと。"),
    Figure2(kBesideSpeaks), Face(kPrincessFace),
    Speaks<Cast::kColin>(u"お、おい、マルト。", u"それは内緒だと言っただろう。"),
    Figure2(kBesideListens), Face(kMartheFace),
    Speaks<Cast::kMarthe>(u"あら、ごめんなさい。"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"お父さん、お姫様大好きだもんね！"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"わたしたちも大好き！"),
    Face(kSquireFace), Speaks<Cast::kAttendant>(u"……お嬢様方、そろそろ", u"お休みの時間ですよ。"),
    Face(kPrincessFace), ClearText(), Transition(0),
    Choose(u"scr/6551.txt(1998)", u"素敵ね", u"幸せな家族ね", u"まぶしいくらいだわ"),
    Branch(12, 13, 14),
    Goto(16),
    Label(12), Speaks<Cast::kPrincess>(u"素敵ね"), Goto(15),
    Label(13), Speaks<Cast::kPrincess>(u"幸せな家族ね"), Goto(15),
    Label(14), Speaks<Cast::kPrincess>(u"まぶしいくらいだわ"),
    Label(15),
    Figure1(kMaidBeside), Figure2(kBesideListens),
    Speaks<Cast::kMaid>(u"ええ、本当に。"),
    Label(16),
    Figure1(kMaidBeside), Figure2(kBesideListens),
    Speaks<Cast::kMaid>(u"姫様、いつか姫様にも、", u"こんな温かいおうちができるといいですね。", u"……あっ、出過ぎたことを。"),
    Speaks<Cast::kMaid>(u"でも、わたくし、心からそう思います。", u"姫様には、幸せになっていただきたいです。"),
    Figure1(kMaidListens), Figure2(kBesideBeams),
    Speaks<Cast::kColin>(u"侍女殿の言う通りです。", u"姫様には、幸せになっていただかねば。"),
    Figure2(kBesideSpeaks),
    Speaks<Cast::kColin>(u"そのためなら、私は何でもいたします。", u"……この剣にかけて。"),
    Speaks<Cast::kColin>(u"……少し、夜風に当たってまいります。", u"姫様は、ごゆっくり。", u"マルト、姫様にお茶を。"),
    Speaks<Cast::kColin>(u"すぐに戻ります。", u"お送りするのは、その後で。", u"夜道は危ないですからね。"),
    Figure2(kBesideListens), Face(kSquireFace),
    Speaks<Cast::kAttendant>(u"……コラン様。お供いたします。", u"少し、お話もございますので。"),
    Figure2(kBesideSpeaks), Face(kPrincessFace),
    Speaks<Cast::kColin>(u"……ああ。"),
    Figure1(kMaidBeside), Figure2(kBesideListens),
    Speaks<Cast::kMaid>(u"コラン様、なんだか急に怖いお顔に……？"),
    Figure1(kMaidListens),
    IfWork(kMushroom, Cmp::Eq, 0, 17),
    IfWork(kMushroom, Cmp::Eq, 1, 18),
    Goto(19),
    Label(17), Call(kPurpleScene), Goto(19),
    Label(18), Call(kCreamScene),
    Label(19),
    Call(kCodaScene),
};
constexpr SceneDef kHuntBodyScene = Scene<kHuntBody>(u"Scr6551MushroomHuntBody");

constexpr Step kHunt[] = {
    Call(kHuntBodyScene), Check(),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kGain),
    Label(kEnd),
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

std::span<const SceneDef> Knight33FamilyScenes()
{
    return kScenes;
}

} // namespace GTav
