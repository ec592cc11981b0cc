// Lord 6's ghost-lord chain: his ghost crying out in the castle at night,
// the visits in which the princess learns that the fogged memory of his
// death torments him, the regent's week of inquiry, and the truth, told by
// an old ghost or re-enacted by knight 35 with the ghosts of that night.
// The scenes leave only their choices in the answer words; the rules move
// the chain.
#include "interfaces/IGTavData.h"
#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr const char16_t* kPrincess = CallCast::kPrincess;
constexpr const char16_t* kLord = CallCast::kVictor;
constexpr const char16_t* kRegent = CallCast::kRegent;
constexpr const char16_t* kMaid = CallCast::kMaid;
constexpr const char16_t* kTheo = CallCast::kTheo;
constexpr const char16_t* kOfficial = Cast::kClerk.plate;
constexpr const char16_t* kUnseen = Cast::kUnknownVoice.plate;
constexpr const char16_t* kPossessed = Cast::kPossessedMaid.plate;
constexpr const char16_t* kFiancee = Cast::kHelene.plate;
constexpr const char16_t* kNoble = Cast::kOldNoble.plate;

constexpr int kAnswer = CGTavScr::kSceneChoice;

constexpr const char16_t* kNight = kBac<"ha151000">;
constexpr const char16_t* kStreet = kBac<"ha030000">;
constexpr const char16_t* kManor = kBac<"ha100000">;
constexpr const char16_t* kRooms = kBac<"ha160000">;
constexpr const char16_t* kOffice = kBac<"ha080000">;
constexpr const char16_t* kHall = kBac<"ha001000">;
constexpr const char16_t* kGhost = kBac<"ia140000">;
constexpr const char16_t* kGlowPicture = kBac<"ia370100">;
constexpr const char16_t* kMask = kTrs<"2">;

constexpr const char16_t* kLordFace = kCha<"cb020501">;
constexpr const char16_t* kMaidNightFace = kCha<"ca010501">;
constexpr const char16_t* kOfficialFace = kCha<"ce740001">;
constexpr const char16_t* kInformantFace = kCha<"ce410001">;
constexpr const char16_t* kNobleFace1 = kCha<"cd071001">;
constexpr const char16_t* kNobleFace2 = kCha<"cd071301">;
constexpr const char16_t* kNobleFace3 = kCha<"cd071501">;

constexpr const char16_t* kLord0 = kCha<"cb020020">;
constexpr const char16_t* kLord1 = kCha<"cb020021">;
constexpr const char16_t* kMaid0 = kCha<"ca010020">;
constexpr const char16_t* kMaid1 = kCha<"ca010021">;
constexpr const char16_t* kRegent0 = kCha<"ca020020">;
constexpr const char16_t* kRegent1 = kCha<"ca020021">;
constexpr const char16_t* kTheo0 = kCha<"cd070020">;
constexpr const char16_t* kTheo1 = kCha<"cd070021">;
constexpr const char16_t* kTheoGaze = kCha<"cd070011">;

// The maid on layer 1 with lord 6 on layer 2.
constexpr auto MaidSpeakingToLord()
{
    return Steps(Figure1(kMaid1), Figure2(kLord0));
}
constexpr auto LordSpeakingToMaid()
{
    return Steps(Figure1(kMaid0), Figure2(kLord1));
}
// The maid alone on layer 1.
constexpr auto MaidSpeakingAlone()
{
    return Steps(Figure1(kMaid1));
}
// The regent on layer 1, the maid on layer 2.
constexpr auto RegentSpeakingToMaid()
{
    return Steps(Figure1(kRegent1), Figure2(kMaid0));
}
constexpr auto MaidSpeakingToRegent()
{
    return Steps(Figure1(kRegent0), Figure2(kMaid1));
}
// The maid on layer 1, knight 35 on layer 2.
constexpr auto MaidSpeakingToKnight()
{
    return Steps(Figure1(kMaid1), Figure2(kTheo0));
}
constexpr auto KnightSpeakingToMaid()
{
    return Steps(Figure1(kMaid0), Figure2(kTheo1));
}

// Scr2220GhostLordMemory1: lord 6's ghost crying out in the castle at night.
constexpr auto kMemory1 = Steps(
    SceneOpening(234), Music(0, nullptr), Backdrop(kNight), Figure1(kMaid0), Wait(20, 20),
    Face(kPrincessFace), TextWindow(),
    MaidSpeakingAlone(), Page(kMaid, u"しーっ、姫様。静かに。"),
    Page(kMaid, u"厨房から、焼き菓子をいただいてきました。", u"夜更かしのお供です。"),
    Music(0, kMus<"13">),
    Page(kMaid, u"……あら？　今、何か聞こえませんでした？"),
    Figure1(kMaid0),
    Page(kUnseen, u"……ああ……ああぁ……。"),
    CloseTextWindow(), ClearUpperLayers(), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2),
    Backdrop(kGhost), Transition(30, kMask), WaitPage(30),
    TextWindow(), Face(kLordFace),
    Page(kLord, u"……思い……出せない……。"),
    Page(kLord, u"うわああああああっ！"),
    Music(30, nullptr), ClearScreen(), Backdrop(kBac<"hb000200">), Transition(0), Pause(10),
    Backdrop(kNight), Figure1(kMaid0), Sound(kSnd<"024">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    MaidSpeakingAlone(), Page(kMaid, u"ひ、姫様……今の、ヴィクトル様でしたよね？"),
    Page(kMaid, u"そういえば、ヴィクトル様にはずいぶん", u"お会いしていません。"),
    Page(kMaid, u"あんなに苦しそうなお声で……。"),
    Page(kMaid, u"姫様、近いうちにお訪ねしてみませんか？"),
    Figure1(kMaid0),
    ChoicePrompt(),
    Choose(u"scr/2220.txt(2151)", u"ええ、訪ねてみましょう", u"そっとしておきましょう").IntoTrace(kAnswer),
    Branch(1, 2), Goto(3),
    Label(1),
    Page(kPrincess, u"ええ、訪ねてみましょう"),
    MaidSpeakingAlone(), Page(kMaid, u"では、お手紙を書いて支度しておきますね。"),
    Goto(3),
    Label(2),
    Page(kPrincess, u"今は、そっとしておきましょう。"),
    MaidSpeakingAlone(), Page(kMaid, u"……そうですね。そういたしましょう。"),
    Label(3),
    EndScene()
);

// Scr22xxGhostLordMemory2: in his city he confesses the fog over his death.
constexpr auto kMemory2 = Steps(
    SceneOpening(235), Music(0, kMus<"10">), Backdrop(kStreet), Figure1(kMaid0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    MaidSpeakingAlone(), Page(kMaid, u"姫様、ヴィクトル様の町に着きましたね。"),
    Figure1(kMaid0), Face(kOfficialFace), Page(kOfficial, u"王女殿下、ようこそおいでくださいました。"),
    Page(kOfficial, u"まことに申し訳ございません。", u"主の仕事が長引いておりまして。"),
    Face(kPrincessFace), MaidSpeakingAlone(), Page(kMaid, u"ヴィクトル様、お忙しいのですか？"),
    Figure1(kMaid0), Face(kOfficialFace), Page(kOfficial, u"はい。近頃は、どうにも仕事が捗らぬご様子で。"),
    Page(kOfficial, u"お約束の刻限を、一刻ほど", u"遅らせていただけませんでしょうか。"),
    Face(kPrincessFace), MaidSpeakingAlone(), Page(kMaid, u"一刻、ですか。"),
    Page(kMaid, u"姫様、どうしましょう。"),
    Figure1(kMaid0), Face(kOfficialFace), Page(kOfficial, u"宿にお部屋をご用意しております。"),
    Page(kOfficial, u"港でとれた魚の料理も、", u"ご用意してございます。"),
    Face(kPrincessFace), MaidSpeakingAlone(), Page(kMaid, u"まあ、お魚！"),
    Page(kMaid, u"……こほん。では、お言葉に甘えて。"),
    Figure1(kMaid0), Face(kOfficialFace), Page(kOfficial, u"ありがとうございます。"),
    Page(kOfficial, u"主も、きっと喜びましょう。"),
    Face(kPrincessFace), MaidSpeakingAlone(), Page(kMaid, u"姫様、参りましょう。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Music(0, kMus<"03">), Backdrop(kManor),
    Figure1(kMaid0), Figure2(kLord0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    LordSpeakingToMaid(), Page(kLord, u"お待たせして申し訳ありません、殿下。"),
    Figure2(kLord0),
    ChoicePrompt(),
    Choose(nullptr, u"待ちくたびれたわ", u"気にしないで", u"言葉より誠意を見せて"),
    Branch(1, 2, 3), Goto(4),
    Label(1),
    Page(kPrincess, u"待ちくたびれたわ"),
    LordSpeakingToMaid(), Page(kLord, u"返す言葉もございません。"),
    Page(kLord, u"商人が約束の刻限を違えるなど、", u"あってはならぬことです。"),
    MaidSpeakingToLord(), Page(kMaid, u"姫様、どうか許してさしあげてください。"),
    Goto(4),
    Label(2),
    Page(kPrincess, u"気にしないで"),
    LordSpeakingToMaid(), Page(kLord, u"寛大なお言葉、痛み入ります。"),
    Page(kLord, u"このお詫びは、必ず。"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"言葉だけじゃなくて、誠意を見せてほしいわ。"),
    LordSpeakingToMaid(), Page(kLord, u"ごもっとも。"),
    MaidSpeakingToLord(), Page(kMaid, u"姫様ったら……。"),
    LordSpeakingToMaid(), Page(kLord, u"のちほど、ささやかな品をご用意いたします。"),
    MaidSpeakingToLord(), Page(kMaid, u"あっ、いえ、そんなつもりでは。"),
    Page(kMaid, u"……でも、ありがとうございます。"),
    Label(4),
    MaidSpeakingToLord(), Page(kMaid, u"ヴィクトル様、お顔の色が優れませんね。"),
    LordSpeakingToMaid(), Page(kLord, u"……わかりますか。"),
    Page(kLord, u"近頃、どうにも力が入らないのです。"),
    MaidSpeakingToLord(), Page(kMaid, u"お仕事のしすぎでは？"),
    LordSpeakingToMaid(), Page(kLord, u"いえ、そうではありません。"),
    Page(kLord, u"殿下もご存じのとおり、私はすでに死んだ身。"),
    Page(kLord, u"亡霊となって、この町を治めております。"),
    MaidSpeakingToLord(), Page(kMaid, u"は、はい……。"),
    LordSpeakingToMaid(), Page(kLord, u"ここのところ、生きていた頃の記憶が", u"少しずつ戻ってくるのです。"),
    MaidSpeakingToLord(), Page(kMaid, u"幼い頃のことや、商いを始めた頃のことも？"),
    MaidSpeakingToLord(), Page(kMaid, u"思い出せるのは、よいことですよね？"),
    LordSpeakingToMaid(), Page(kLord, u"ところが、死んだ時のことだけが", u"霧がかかったように思い出せない。"),
    Page(kLord, u"なぜ死んだのか。誰に殺されたのか。"),
    MaidSpeakingToLord(), Page(kMaid, u"殺された……のですか？"),
    LordSpeakingToMaid(), Page(kLord, u"おそらくは。"),
    Page(kLord, u"その霧が、夜ごと私を苛むのです。"),
    MaidSpeakingToLord(), Page(kMaid, u"まあ……。"),
    LordSpeakingToMaid(), Page(kLord, u"おかげで、仕事も手につかぬ有様でして。"),
    Page(kLord, u"お恥ずかしい限りです。"),
    Figure2(kLord0),
    ChoicePrompt(),
    Choose(nullptr, u"わたしが謎を解いてあげる", u"懸賞金で情報を集めたら？", u"それより町を案内して").IntoTrace(kAnswer),
    Branch(5, 6, 7), Goto(8),
    Label(5),
    Page(kPrincess, u"その謎、わたしが解いてあげるわ。"),
    LordSpeakingToMaid(), Page(kLord, u"殿下が？"),
    Page(kLord, u"……驚きました。"),
    Page(kLord, u"ありがとうございます。", u"心から、感謝いたします。"),
    Goto(8),
    Label(6),
    Page(kPrincess, u"懸賞金を出して、情報を集めてみたら？"),
    LordSpeakingToMaid(), Page(kLord, u"なるほど、それは妙案です。"),
    Page(kLord, u"町の瓦版で、さっそく触れを出しましょう。"),
    Page(kLord, u"何か手がかりが得られるかもしれません。"),
    Goto(8),
    Label(7),
    Page(kPrincess, u"それより、町を案内してくれない？"),
    LordSpeakingToMaid(), Page(kLord, u"……これは失礼を。"),
    Page(kLord, u"暗い話ばかりで、申し訳ありません。"),
    Page(kLord, u"では、参りましょう。"),
    Page(kLord, u"港の市場から、ご案内いたします。"),
    Label(8),
    EndScene()
);

// Scr22xxGhostLordMemory3V2: the reward brought nothing but noise.
constexpr auto kMemory3V2 = Steps(
    SceneOpening(236), Music(0, kMus<"10">), Backdrop(kRooms), Figure1(kMaid0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    MaidSpeakingAlone(), Page(kMaid, u"姫様、ヴィクトル様の懸賞金の件ですが。"),
    Page(kMaid, u"あれから、何の知らせもないそうです。"),
    Page(kMaid, u"もう一度、お訪ねしてみませんか？"),
    Figure1(kMaid0),
    ChoicePrompt(),
    Choose(nullptr, u"訪ねてみる", u"やめておく").IntoTrace(kAnswer),
    Branch(1, 2), Goto(3),
    Label(2),
    Page(kPrincess, u"今回はやめておくわ。"),
    MaidSpeakingAlone(), Page(kMaid, u"そうですか。"),
    Page(kMaid, u"では、お見舞いのお手紙だけでも", u"お送りしておきますね。"),
    Return(),
    Label(1),
    Page(kPrincess, u"ええ、訪ねてみましょう"),
    MaidSpeakingAlone(), Page(kMaid, u"はい、すぐに支度します。"),
    Label(3),
    ClearScreen(), Backdrop(kPlainBackdrop), Music(0, kMus<"03">), Backdrop(kManor),
    Figure1(kMaid0), Figure2(kLord0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    LordSpeakingToMaid(), Page(kLord, u"ようこそ、殿下。"),
    MaidSpeakingToLord(), Page(kMaid, u"ヴィクトル様……お体が、透けて……。"),
    LordSpeakingToMaid(), Page(kLord, u"ええ。日に日に薄くなっていくようです。"),
    Page(kLord, u"懸賞金には、ずいぶん人が集まりました。"),
    Page(kLord, u"ですが、どれも金目当ての作り話ばかり。"),
    MaidSpeakingToLord(), Page(kMaid, u"ひどい……。"),
    LordSpeakingToMaid(), Page(kLord, u"雑音にすぎませんでした。"),
    Page(kLord, u"いや、殿下のせいではありません。"),
    Page(kLord, u"妙案だと思ったのは、私も同じですから。"),
    MaidSpeakingToLord(), Page(kMaid, u"これから、どうなさるのですか？"),
    LordSpeakingToMaid(), Page(kLord, u"さて……どうしたものでしょうな。"),
    Figure2(kLord0),
    ChoicePrompt(),
    Choose(nullptr, u"よい情報が入るといいわね", u"わたしが解いてみせる").IntoTrace(kAnswer + 1),
    Branch(4, 5),
    EndScene(), Return(),
    Label(4),
    Page(kPrincess, u"よい情報が入るといいわね"),
    LordSpeakingToMaid(), Page(kLord, u"ありがとうございます。"),
    Page(kLord, u"では、私は仕事に戻らねばなりません。"),
    Page(kLord, u"案内の者をつけましょう。"),
    Page(kLord, u"この町の地図と、おすすめの店を", u"書きつけておきました。"),
    Page(kLord, u"どうぞ、ごゆっくり。"),
    Page(kLord, u"……情報、ですか。"),
    Page(kLord, u"そう都合よく入るものでしょうかね。"),
    Page(kLord, u"失礼いたします。"),
    Return(),
    Label(5),
    Page(kPrincess, u"わたしが、その謎を解いてみせるわ。"),
    LordSpeakingToMaid(), Page(kLord, u"殿下……。"),
    Page(kLord, u"そこまでおっしゃっていただけるとは。"),
    Page(kLord, u"お言葉に甘えさせていただきます。"),
    Page(kLord, u"どうか、よろしくお願いいたします。"),
    Page(kLord, u"このご恩は、決して忘れません。"),
    EndScene()
);

// Scr22xxGhostLordMemory3: the regent chides her, then asks for a week.
constexpr auto kMemory3 = Steps(
    ClearScreen(), Transition(0), MarkSeen(237), CloseTextWindow(), ClearUpperLayers(),
    Music(0, kMus<"10">), Backdrop(kOffice), Figure1(kRegent0), Figure2(kMaid0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    MaidSpeakingToRegent(), Page(kMaid, u"姫様、ヴィクトル様とのお約束、", u"覚えていらっしゃいますよね？"),
    RegentSpeakingToMaid(), Page(kRegent, u"約束？　何の話です。"),
    MaidSpeakingToRegent(), Page(kMaid, u"ヴィクトル様の死の謎を、", u"姫様が解いてさしあげると。"),
    RegentSpeakingToMaid(), Page(kRegent, u"……姫様。また安請け合いをなさいましたな。"),
    Page(kRegent, u"亡霊の死の謎など、", u"どうやって調べるおつもりです。"),
    MaidSpeakingToRegent(), Page(kMaid, u"そ、それは……。"),
    RegentSpeakingToMaid(), Page(kRegent, u"まったく。"),
    Page(kRegent, u"……いや、待ってください。"),
    Page(kRegent, u"亡霊のことは、亡霊に聞けばよいのでは。"),
    MaidSpeakingToRegent(), Page(kMaid, u"亡霊に、ですか？"),
    RegentSpeakingToMaid(), Page(kRegent, u"心当たりがあります。一週間ほどください。"),
    MaidSpeakingToRegent(), Page(kMaid, u"さすがは摂政様です！"),
    Page(kMaid, u"姫様、よかったですね。"),
    EndScene()
);

// Scr22xxGhostLordTruthBody: an old ghost tells how lord 6 died.
constexpr auto kTruthBody = Steps(
    SceneOpening(239), Music(0, kMus<"06">), Backdrop(kOffice), Figure1(kRegent0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    Figure1(kRegent1),
    Page(kRegent, u"姫様、先日お話しした者を連れてまいりました。"),
    Page(kRegent, u"ヴィクトル殿の死について、", u"知っていることがあるそうです。"),
    Sound(kSnd<"031">),
    Figure1(kRegent0), Face(kInformantFace),
    Page(kUnseen, u"ひひ……お初にお目にかかりますな、姫君。"),
    Page(kUnseen, u"わしは、この城に住みついて百年になる亡霊じゃ。"),
    Page(kUnseen, u"あの商人の若造のことなら、よう覚えておる。"),
    Face(kPrincessFace), Figure2(kMaid1),
    Page(kMaid, u"ほ、本当に亡霊さんなんですね……。"),
    Face(kInformantFace), Figure2(kMaid0),
    Page(kUnseen, u"あやつには、婚約者がおってな。"),
    Page(kUnseen, u"たいそう気の強い娘じゃった。"),
    Page(kUnseen, u"ある晩、二人はひどい口論をした。"),
    Page(kUnseen, u"仕事とわたしと、どちらが大事なのか、とな。"),
    Face(kPrincessFace), Figure2(kMaid1),
    Page(kMaid, u"それで……どうなったんですか？"),
    Face(kInformantFace), Figure2(kMaid0),
    Page(kUnseen, u"娘は、かっとなって短剣を振るった。"),
    Page(kUnseen, u"若造は、それっきりじゃ。"),
    Page(kUnseen, u"家の者たちは、醜聞を恐れて事をもみ消した。"),
    Page(kUnseen, u"そして半年ののち、", u"あやつは亡霊となって戻ってきおった。"),
    Face(kPrincessFace), Figure2(kMaid1),
    Page(kMaid, u"そんな……。"),
    Face(kInformantFace), Figure2(kMaid0),
    Page(kUnseen, u"どうやって戻ったのかまでは、わしも知らん。"),
    Face(kPrincessFace), Figure1(kRegent1),
    Page(kRegent, u"……ご苦労だった。"),
    Face(kInformantFace), Figure1(kRegent0),
    Page(kUnseen, u"では、わしはこれで。", u"姫君、達者でな。"),
    FadeOutScene(), ClearScreen(), Music(0, kMus<"03">), Backdrop(kManor),
    Figure1(kMaid0), Figure2(kLord0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    MaidSpeakingToLord(), Page(kMaid, u"ヴィクトル様、お伝えしたいことがあります。"),
    LordSpeakingToMaid(), Page(kLord, u"……聞かせてください。"),
    Page(kLord, u"……そうでしたか。婚約者に。"),
    Page(kLord, u"ああ……思い出しました。"),
    Page(kLord, u"あの晩のことが、霧が晴れるように。"),
    Page(kLord, u"私は、仕事ばかりで", u"あの人をないがしろにしていた。"),
    Page(kLord, u"あの人が怒るのも、当然です。"),
    MaidSpeakingToLord(), Page(kMaid, u"ヴィクトル様……。"),
    LordSpeakingToMaid(), Page(kLord, u"不思議なものですね。"),
    Page(kLord, u"殺されたと知っても、恨む気持ちは湧かない。"),
    Page(kLord, u"ただ、すまなかったと思うばかりです。"),
    MaidSpeakingToLord(), Page(kMaid, u"婚約者の方を、探されるのですか？"),
    LordSpeakingToMaid(), Page(kLord, u"いいえ。あの人は、とうに亡くなっているでしょう。"),
    Page(kLord, u"今さら探しても、詮のないことです。"),
    Page(kLord, u"それに、私にはまだ", u"この町でやるべきことがある。"),
    MaidSpeakingToLord(), Page(kMaid, u"……はい。"),
    LordSpeakingToMaid(), Page(kLord, u"殿下。本当にありがとうございました。"),
    Page(kLord, u"霧が晴れて、ようやく前を向けます。"),
    Page(kLord, u"このご恩は、必ずお返しいたします。"),
    Page(kLord, u"商人は、受けた恩を忘れませんからな。"),
    MaidSpeakingToLord(), Page(kMaid, u"ふふっ、ヴィクトル様らしいです。"),
    LordSpeakingToMaid(), Page(kLord, u"では、仕事に戻るとしましょう。"),
    EndScene()
);

// Scr22xxGhostLordTruthWith35: knight 35 makes the ghosts of that night act
// it out in the hall of light.
constexpr auto kTruthWith35 = Steps(
    ClearScreen(), Transition(0), CloseTextWindow(), ClearUpperLayers(), Music(0, kMus<"07">),
    Figure1(kMaid1), Backdrop(kNight), Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"姫様、こんな夜更けにどちらへ？"),
    Sound(kSnd<"031">),
    Page(kMaid, u"……寒い。お城の中なのに、風が……。"),
    ClearScreen(), Backdrop(kGhost), Transition(30, kMask), WaitPage(30),
    TextWindow(),
    Page(kLord, u"……こちらへ……。"),
    Face(kMaidNightFace), Page(kMaid, u"ヴィクトル様！？"),
    Backdrop(kNight), Sound(kSnd<"031">), Face(kLordFace),
    Page(kLord, u"……光の間へ……。"),
    Figure1(kMaid1), Face(kPrincessFace),
    Page(kMaid, u"光の間のほうへ、行ってしまわれました。"),
    Page(kMaid, u"姫様、追いかけましょう。"),
    Page(kMaid, u"わたくし、離れませんからね。"),
    Sound(kSnd<"010">), FadeOutScene(),
    Backdrop(kHall), Figure1(kMaid1), TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"ここが、光の間……。"),
    Sound(kSnd<"064">), Overlay(kBac<"hb000302">),
    Page(kMaid, u"きゃっ！　今、何か光りました！"),
    ClearScreen(), Sound(kSnd<"042">), Backdrop(kGlowPicture), Transition(30), WaitPage(30),
    TextWindow(), Face(kPrincessFace),
    Page(kTheo, u"驚かせてしまいましたね。"),
    Page(kMaid, u"テオ様！？"),
    Backdrop(kHall), Figure1(kMaid0), Figure2(kTheo0),
    KnightSpeakingToMaid(), Page(kTheo, u"摂政殿に頼まれましてね。"),
    Page(kTheo, u"ヴィクトル殿の死について、", u"調べさせていただいていたのです。"),
    MaidSpeakingToKnight(), Page(kMaid, u"テオ様が？"),
    KnightSpeakingToMaid(), Page(kTheo, u"僕には、亡霊の声が聞こえますから。"),
    MaidSpeakingToKnight(), Page(kMaid, u"そういえば、いつも連れている猫ちゃんは？"),
    KnightSpeakingToMaid(), Page(kTheo, u"今夜は留守番です。"),
    Page(kTheo, u"亡霊は、猫を嫌いますからね。"),
    MaidSpeakingToKnight(), Page(kMaid, u"そうなんですか？"),
    KnightSpeakingToMaid(), Page(kTheo, u"猫には、見えてしまうのですよ。", u"見られたくないものまで。"),
    MaidSpeakingToKnight(), Page(kMaid, u"……なんだか、怖いです。"),
    KnightSpeakingToMaid(), Page(kTheo, u"大丈夫。僕がついています。"),
    Page(kTheo, u"今夜、あの晩の亡霊たちを呼び出します。"),
    MaidSpeakingToKnight(), Page(kMaid, u"あの晩？"),
    Page(kMaid, u"ヴィクトル様が亡くなった晩、ですか。"),
    Sound(kSnd<"001">),
    KnightSpeakingToMaid(), Page(kTheo, u"……聞こえますか。"),
    MaidSpeakingToKnight(), Page(kMaid, u"ざわざわと、人の話し声みたいな……。"),
    KnightSpeakingToMaid(), Page(kTheo, u"あの晩、ここにいた者たちの声です。"),
    Page(kTheo, u"彼らに、もう一度演じてもらいましょう。"),
    MaidSpeakingToKnight(), Page(kMaid, u"演じる、って……。"),
    KnightSpeakingToMaid(), Page(kTheo, u"ただ、ひとつ困ったことがある。"),
    Page(kTheo, u"婚約者の亡霊には、宿る体が要るのです。"),
    MaidSpeakingToKnight(), Page(kMaid, u"……まさか。"),
    KnightSpeakingToMaid(), Page(kTheo, u"あなたの体を、少しだけお借りしたい。"),
    MaidSpeakingToKnight(), Page(kMaid, u"わ、わかりました。姫様のためなら！"),
    Music(30, nullptr), ClearLayer(kLayerFigure1), Figure2(kTheoGaze), Sound(kSnd<"059">),
    Page(kTheo, u"僕の目を見て。"),
    Face(kMaidNightFace), Page(kMaid, u"……あ……。"),
    Backdrop(kHall),
    Page(kMaid, u"……からだが……ふわふわ、して……。"),
    Page(kPossessed, u"……ここは……。"),
    Face(kPrincessFace), Page(kTheo, u"あなたは、ヴィクトル殿の婚約者ですね。"),
    Face(kMaidNightFace), Page(kPossessed, u"……ええ。そうよ。"),
    Face(kPrincessFace), Page(kTheo, u"あの晩のことを、見せてください。"),
    Page(kTheo, u"ヴィクトル殿が、亡くなった晩のことを。"),
    Page(kTheo, u"ヴィクトル殿も、すぐそこにいます。"),
    Page(kTheo, u"さあ、始めましょう。"),
    Face(kMaidNightFace), Page(kFiancee, u"……いいわ。見せてあげる。"),
    Sound(kSnd<"031">), Face(kLordFace),
    Page(kLord, u"……私も、ここに。"),
    Music(30, kMus<"12">),
    Page(kLord, u"……あれは、商人たちを招いた宴の夜だった。"),
    Face(kMaidNightFace), Page(kFiancee, u"今夜も、お客様のお相手ばかりなのね。"),
    Face(kLordFace), Page(kLord, u"すまない。大事な取引があるんだ。"),
    Face(kNobleFace1), Page(kNoble, u"ヴィクトル、若い者がそう根を詰めるな。"),
    Face(kLordFace), Page(kLord, u"伯父上。ですが、この取引が決まれば。"),
    Face(kPrincessFace), Page(kTheo, u"……あの方が、ヴィクトル殿の育ての親。"),
    Face(kLordFace), Page(kLord, u"町がもっと豊かになる。"),
    Face(kMaidNightFace), Page(kFiancee, u"町、町、町。あなたはいつもそればかり。"),
    Face(kLordFace), Page(kLord, u"君のためでもあるんだ。"),
    Face(kNobleFace1), Page(kNoble, u"まあまあ、二人とも。宴の席じゃぞ。"),
    Face(kPrincessFace), Page(kTheo, u"……ここから、空気が変わります。"),
    Face(kLordFace), Page(kLord, u"少し、外の風に当たってくる。"),
    Page(kLord, u"……あのとき、そう言って席を立った。"),
    Music(30, kMus<"04">),
    Face(kMaidNightFace), Page(kFiancee, u"待って。話はまだ終わっていないわ。"),
    Face(kLordFace), Page(kLord, u"あとで聞く。今は客がいる。"),
    Face(kMaidNightFace), Page(kFiancee, u"いつもそう。あとで、あとで。"),
    Page(kFiancee, u"わたしとの約束は、いつも後回し。"),
    Face(kLordFace), Page(kLord, u"そんなつもりはない。"),
    Face(kMaidNightFace), Page(kFiancee, u"仕事とわたし、どっちが大事なの？"),
    Face(kLordFace), Page(kLord, u"……比べられるものじゃない。"),
    Face(kMaidNightFace), Page(kFiancee, u"答えられないのね。"),
    Page(kFiancee, u"それが、答えなのね。"),
    Face(kLordFace), Page(kLord, u"違う、そうじゃない。"),
    Face(kMaidNightFace), Page(kFiancee, u"もういいわ。"),
    Face(kLordFace), Page(kLord, u"頼む、落ち着いてくれ。"),
    Face(kMaidNightFace), Page(kFiancee, u"わたしは、ずっと待っていたのに。"),
    Face(kLordFace), Page(kLord, u"わかっている。この取引が終わったら、必ず。"),
    Music(0, nullptr),
    Page(kLord, u"……そのとき、彼女の手に光るものが見えた。"),
    Face(kMaidNightFace), Page(kFiancee, u"……もう、待てない。"),
    Sound(kSnd<"027">),
    Page(kFiancee, u"あなたなんか……！"),
    Face(kNobleFace2), Page(kNoble, u"いかん！　短剣じゃ、ヴィクトル！"),
    Sound(kSnd<"030">), Overlay(kBac<"hb000202">),
    Face(kLordFace), Page(kLord, u"ぐっ……！"),
    ClearLayer(kLayerFigure2), Sound(kSnd<"020">), Transition(20, kMask),
    Page(kLord, u"……どう、して……。").In(20),
    Face(kMaidNightFace), Page(kFiancee, u"……あ……わたし、何を……。"),
    Sound(kSnd<"027">),
    Page(kFiancee, u"いや……いやあああっ！"),
    Sound(kSnd<"051">),
    Face(kNobleFace2), Page(kNoble, u"ヴィクトル！　しっかりせい！"),
    Page(kNoble, u"……だめじゃ、もう息が。"),
    Face(kMaidNightFace), Page(kFiancee, u"わたしが……わたしが殺したの……？"),
    FadeOutScene(), Music(0, kMus<"04">), Backdrop(kNight), Wait(20, 20),
    TextWindow(),
    Face(kMaidNightFace), Page(kFiancee, u"お願い、目を開けて。"),
    Page(kFiancee, u"そんなつもりじゃなかったの。"),
    Face(kNobleFace2), Page(kNoble, u"……娘よ。落ち着いて聞け。"),
    Page(kNoble, u"ひとつだけ、手がないわけではない。"),
    Face(kMaidNightFace), Page(kFiancee, u"本当ですか！？"),
    Face(kNobleFace3), Page(kNoble, u"禁じられた術じゃ。"),
    Page(kNoble, u"死んだ者を、亡霊として呼び戻す。"),
    Face(kMaidNightFace), Page(kFiancee, u"お願いします、どうか！"),
    Face(kNobleFace3), Page(kNoble, u"ただし、代償がある。"),
    Page(kNoble, u"あやつが最も大事にしている記憶を、", u"術は喰らう。"),
    Face(kMaidNightFace), Page(kFiancee, u"最も大事な、記憶……。"),
    Face(kLordFace), Page(kLord, u"……それは、きっと。"),
    Face(kMaidNightFace), Page(kFiancee, u"それでも、かまいません。"),
    Page(kFiancee, u"この人が、この世から消えてしまうよりは。"),
    Face(kNobleFace3), Page(kNoble, u"わしの可愛い甥じゃ。わしとて同じ思いよ。"),
    Face(kLordFace), Page(kLord, u"伯父上……。"),
    Face(kMaidNightFace), Page(kFiancee, u"わたしのことは、忘れてしまうのですね。"),
    Face(kNobleFace3), Page(kNoble, u"おそらくは。"),
    Face(kMaidNightFace), Page(kFiancee, u"……それで、いいんです。"),
    Page(kFiancee, u"わたしを覚えていたら、", u"この人はきっと苦しむから。"),
    Face(kLordFace), Page(kLord, u"……君は、そこまで。"),
    Face(kLordFace), Page(kLord, u"死の記憶も……霧の中へ、か。"),
    Face(kMaidNightFace), Page(kFiancee, u"始めてください。"),
    Face(kNobleFace3), Page(kNoble, u"……よかろう。"),
    Face(kMaidNightFace), Page(kFiancee, u"さようなら、ヴィクトル。"),
    Sound(kSnd<"014">),
    Face(kNobleFace1), Page(kNoble, u"闇よ、この者の魂を繋ぎとめよ。"),
    Music(30, nullptr), Face(kMaidNightFace),
    Page(kFiancee, u"……愛していたわ。"),
    Page(kNoble, u"こうして、あやつは亡霊となって戻ってきた。"),
    Music(0, kMus<"07">), Face(kPrincessFace),
    Page(kTheo, u"……これが、あの晩に起きたことです。"),
    Page(kTheo, u"再現は、ここまで。"),
    Page(kTheo, u"亡霊たちを、元の場所へ帰しましょう。"),
    Sound(kSnd<"064">), Overlay(kBac<"hb000002">), Face(kNobleFace1),
    Page(kNoble, u"闇より来たりし者、闇へと還れ。"),
    Face(kPrincessFace), Figure1(kMaid1), Figure2(kTheo0), ClearLayer(kLayerEffect),
    Page(kMaid, u"……はっ！　わたくし、何を……？"),
    KnightSpeakingToMaid(), Page(kTheo, u"お疲れさまでした。よく頑張りましたね。"),
    Page(kTheo, u"あなたに宿っていたのは、婚約者の亡霊です。"),
    Page(kTheo, u"僕も、あの老貴族に体を貸していました。"),
    Figure1(kLord1),
    Page(kLord, u"……思い出しました。何もかも。"),
    Page(kLord, u"あの人のことも。伯父上のことも。"),
    Figure2(kTheo1), Page(kTheo, u"最も大事な記憶、だったのですね。"),
    Page(kLord, u"ええ。失ったことさえ、忘れていた。"),
    Figure1(kLord1), Page(kLord, u"取り戻せて、本当によかった。"),
    Page(kLord, u"テオ殿、ありがとう。"),
    Page(kTheo, u"お礼なら、姫様に。"),
    Page(kTheo, u"姫様が動いてくださらなければ、", u"僕も呼ばれませんでしたから。"),
    Page(kLord, u"殿下。本当に、ありがとうございました。"),
    Page(kLord, u"取り戻したこの過去を、", u"大事に抱えて生きてまいります。"),
    Page(kTheo, u"……さて、猫が待っているので、僕はこれで。"),
    EndScene()
);


constexpr SceneDef kTruthBodyDef = Scene<kTruthBody>(u"Scr22xxGhostLordTruthBody");
constexpr SceneDef kTruthWith35Def = Scene<kTruthWith35>(u"Scr22xxGhostLordTruthWith35");
// clang-format on

// Scr22xxGhostLordTruth: the gallery, and a game with knight 35 alive in
// the princess's service, see the re-enactment; other games the informant.
int PlayTruth(CGTavScr& s)
{
    IGTavData::IUnit* knight = s.Data->Unit(35);
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode() != 0 || (knight && knight->IsAlive() && knight->GetMaster() == 1))
        return RunScene(s, kTruthWith35Def);
    return RunScene(s, kTruthBodyDef);
}

constexpr SceneDef kScenes[] = {
    Scene<kMemory1>(u"Scr2220GhostLordMemory1"),
    Scene<kMemory2>(u"Scr22xxGhostLordMemory2"),
    Scene<kMemory3V2>(u"Scr22xxGhostLordMemory3V2"),
    Scene<kMemory3>(u"Scr22xxGhostLordMemory3"),
    SceneFunction(u"Scr22xxGhostLordTruth", &PlayTruth),
    kTruthBodyDef,
    kTruthWith35Def,
};

} // namespace

std::span<const SceneDef> Lord6GhostScenes()
{
    return kScenes;
}

} // namespace GTav
