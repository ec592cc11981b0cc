// Knight 27, Thibault: the princess's summons, their outing, and the
// chapters of his search for her brother: the night the prince vanished,
// his daily run and the maid's scolding, his plea to be ordered to search,
// and the prince's horse at the stables. The summons and the horse bring
// the princess closer to him (a replay found in progress skips it); the
// chapters draw both closer.
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr const char16_t* kThibault = Cast::kThibault.plate;
constexpr const char16_t* kTrainer = Cast::kStableMaster.plate;
constexpr const char16_t* kHorse = Cast::kHorse.plate;

constexpr const char16_t* kFacing = kCha<"cc061030">;
constexpr const char16_t* kSpeaks = kCha<"cc061031">;
constexpr const char16_t* kCheerful = kCha<"cc061131">;
constexpr const char16_t* kEager = kCha<"cc061231">;
constexpr const char16_t* kDown = kCha<"cc061431">;
constexpr const char16_t* kToMaid = kCha<"cc061040">;
constexpr const char16_t* kToMaidSpeaks = kCha<"cc061041">;
constexpr const char16_t* kToMaidCheerful = kCha<"cc061141">;
constexpr const char16_t* kToMaidEager = kCha<"cc061241">;
constexpr const char16_t* kToMaidDown = kCha<"cc061441">;
constexpr const char16_t* kThibaultFace = kCha<"cc061001">;
constexpr const char16_t* kThibaultAbashedFace = kCha<"cc061301">;
constexpr const char16_t* kMaidListens = kCha<"ca010020">;
constexpr const char16_t* kMaidSpeaks = kCha<"ca010021">;
constexpr const char16_t* kMaidSmiles = kCha<"ca010121">;
constexpr const char16_t* kMaidStartled = kCha<"ca010221">;
constexpr const char16_t* kMaidWorried = kCha<"ca010421">;
constexpr const char16_t* kMaidCross = kCha<"ca010721">;
constexpr const char16_t* kMaidAlone = kCha<"ca010030">;
constexpr const char16_t* kMaidAloneSpeaks = kCha<"ca010031">;
constexpr const char16_t* kMaidAloneSmiles = kCha<"ca010131">;
constexpr const char16_t* kMaidAloneStartled = kCha<"ca010231">;
constexpr const char16_t* kMaidAloneWorried = kCha<"ca010431">;
constexpr const char16_t* kMaidAloneDreamy = kCha<"ca010631">;
constexpr const char16_t* kMaidAloneCross = kCha<"ca010731">;
constexpr const char16_t* kMaidGiggleFace = kCha<"ca010501">;
constexpr const char16_t* kTrainerFace = kCha<"ce200001">;
constexpr const char16_t* kHorseFace = kCha<"ce100001">;
constexpr const char16_t* kHall = kBac<"ha160000">;

// Thibault's pages to the princess: his pose, then the page.
constexpr std::array<Step, 2> Says(const char16_t* pose, Step page)
{
    return { Figure2(pose), page };
}
// The prompt before each choice: his waiting pose and the emptied window.
constexpr auto Prompt()
{
    return Steps(Figure2(kFacing), ChoicePrompt());
}
// The opening of the summons; the date and the troubled ox cut to the
// cleared screen first.
constexpr auto VisitOpening()
{
    return Steps(Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kHall), Figure2(kFacing), Wait(30, 30),
        WindowWithFace());
}
constexpr auto OutingOpening()
{
    return Steps(Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kHall),
        Figure2(kFacing), Wait(30, 30), WindowWithFace());
}

// The princess's +500 after a summons or the horse, skipped in a replay
// found in progress (the scene does not ask for the mode itself).
enum class Reward { Skip = 90 };
constexpr auto kVisitReward = Steps(IfReplay(Reward::Skip), AddAffinity(1, 27, 500), Label(Reward::Skip));

// ---------------------------------------------------------------- summons
template <int Line> constexpr const char16_t* kThi81 = kVce<"thi", 4651, 81, Line>;
template <int Line> constexpr const char16_t* kThi82 = kVce<"thi", 4651, 82, Line>;
template <int Line> constexpr const char16_t* kThi83 = kVce<"thi", 4651, 83, Line>;

enum class Visit { A = 1, B, C, End };

constexpr auto kScr4651Summon1 = Steps(
    VisitOpening(),
    Says(kSpeaks, VoicePage(kThibault, kThi81<1>, u"お呼びですかい、姫様。")),
    Says(kSpeaks, VoicePage(kThibault, kThi81<2>, u"ちょうどよかった。王子様の", u"小さい頃の話でも、いかがです？")),
    Prompt(),
    Choose(u"scr/4651.txt(1348)", u"そういう話、わたしも好きよ", u"普段は何をしているの？", u"兄上の話以外はできないの？"),
    Branch(Visit::A, Visit::B, Visit::C),
    Goto(Visit::End),
    Label(Visit::A),
    Page(kPrincess, u"そういう話、わたしも好きよ"),
    Says(kCheerful, VoicePage(kThibault, kThi81<3>, u"そうこなくっちゃ！", u"王子様は、木登りが大の得意でしてね。")),
    Says(kSpeaks, VoicePage(kThibault, kThi81<4>, u"一番高い枝まで登っちまって、", u"下りられなくなったことがありやして。", u"俺が肩車でお迎えにあがったんでさあ。")),
    Goto(Visit::End),
    Label(Visit::B),
    Page(kPrincess, u"普段は何をしているの？"),
    Says(kSpeaks, VoicePage(kThibault, kThi81<5>, u"普段ですかい？", u"朝から晩まで、王子様の手がかり探しでさあ。", u"町の酒場に、街道の宿場……。")),
    Says(kDown, VoicePage(kThibault, kThi81<6>, u"……そういや、自分のことなんざ", u"考えたこともありやせんでした。", u"面目ねえ。")),
    Goto(Visit::End),
    Label(Visit::C),
    Page(kPrincess, u"兄上の話以外はできないの？"),
    Says(kSpeaks, VoicePage(kThibault, kThi81<7>, u"へ？")),
    Says(kDown, VoicePage(kThibault, kThi81<8>, u"いや、その……", u"ほかの話、ですかい。")),
    Says(kSpeaks, VoicePage(kThibault, kThi81<9>, u"……畑の話なら、少しは。", u"俺のおふくろが、田舎で畑をやってやして。", u"カブがよく育つんでさあ。")),
    Says(kDown, VoicePage(kThibault, kThi81<10>, u"……いや、つまらねえ話で", u"すいやせん。", u"やっぱり俺にゃ、王子様の話しか。")),
    Says(kSpeaks, VoicePage(kThibault, kThi81<11>, u"……そうだ、姫様。", u"ちょいと外の風に当たりやせんか。")),
    Says(kEager, VoicePage(kThibault, kThi81<12>, u"いい場所を知ってるんでさあ。")),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha161000">), Face(kPrincessFace), Wait(20, 20),
    TextWindow(),
    Says(kSpeaks, VoicePage(kThibault, kThi81<13>, u"ここからだと、城下が一望できやす。", u"王子様のお気に入りの場所でした。")),
    Says(kSpeaks, VoicePage(kThibault, kThi81<14>, u"……あ。また王子様の話に", u"なっちまった。")),
    Label(Visit::End),
    kVisitReward,
    EndScene());

constexpr auto kScr4651Summon2 = Steps(
    VisitOpening(),
    Says(kSpeaks, VoicePage(kThibault, kThi82<1>, u"姫様、お呼びで。")),
    Says(kSpeaks, VoicePage(kThibault, kThi82<2>, u"今日は、王子様がお好きだった", u"本の話でもいたしやしょうか。")),
    Says(kSpeaks, VoicePage(kThibault, kThi82<3>, u"姫様は、どんな本がお好きで？")),
    Prompt(),
    Choose(u"scr/4651.txt(1483)", u"恋物語が大好きよ", u"英雄譚のほうがいいわ", u"辻芝居の喜劇が好きよ"),
    Branch(Visit::A, Visit::B, Visit::C),
    Goto(Visit::End),
    Label(Visit::A),
    Page(kPrincess, u"恋物語が大好きよ"),
    Says(kSpeaks, VoicePage(kThibault, kThi82<4>, u"恋物語ですかい。", u"俺にゃ、ちっとばかし縁遠い話だ。")),
    Says(kSpeaks, VoicePage(kThibault, kThi82<5>, u"王子様も、こっそり読んでおられやした。", u"俺が見つけると、真っ赤になって", u"隠しちまうんでさあ。")),
    Says(kSpeaks, VoicePage(kThibault, kThi82<6>, u"へへ、懐かしいや。")),
    Goto(Visit::End),
    Label(Visit::B),
    Page(kPrincess, u"英雄譚のほうがいいわ"),
    Says(kCheerful, VoicePage(kThibault, kThi82<7>, u"さすがは王子様の妹君！", u"王子様も、英雄の話となると", u"目を輝かせておいででした。")),
    Says(kCheerful, VoicePage(kThibault, kThi82<8>, u"いつか自分も英雄になるんだって、", u"木の剣を振り回して。")),
    Goto(Visit::End),
    Label(Visit::C),
    Page(kPrincess, u"辻芝居の喜劇が好きよ"),
    Says(kSpeaks, VoicePage(kThibault, kThi82<9>, u"辻芝居、ですかい？")),
    Says(kSpeaks, VoicePage(kThibault, kThi82<10>, u"こいつは驚いた。王子様も、", u"お忍びで芝居小屋に通っておられやした。", u"俺はいつも、お供でさあ。")),
    Says(kSpeaks, VoicePage(kThibault, kThi82<11>, u"ご兄妹ってのは、似るもんですねえ。")),
    Label(Visit::End),
    kVisitReward,
    EndScene());

constexpr auto kScr4651Summon3 = Steps(
    VisitOpening(),
    Says(kSpeaks, VoicePage(kThibault, kThi83<1>, u"……姫様、ちょいと聞いてもらえやすか。")),
    Says(kDown, VoicePage(kThibault, kThi83<2>, u"王子様の手がかりが、", u"このところさっぱりで。", u"俺のやり方が間違ってるのかもしれねえ。")),
    Prompt(),
    Choose(u"scr/4651.txt(1576)", u"あなたならきっと兄上を見つけるわ", u"兄上を信じて気長に待ちましょう", u"ほかの話をしましょう"),
    Branch(Visit::A, Visit::B, Visit::C),
    Goto(Visit::End),
    Label(Visit::A),
    Page(kPrincess, u"あなたならきっと兄上を見つけるわ"),
    Says(kCheerful, VoicePage(kThibault, kThi83<3>, u"……へへ、姫様にそう言われちゃあ、", u"くよくよしてる暇はねえや。", u"明日からまた、足で稼ぎやす！")),
    Goto(Visit::End),
    Label(Visit::B),
    Page(kPrincess, u"兄上を信じて気長に待ちましょう"),
    Says(kSpeaks, VoicePage(kThibault, kThi83<4>, u"気長に、ですかい。", u"……そうですね。王子様は、", u"そう簡単にくたばるお方じゃねえ。")),
    Goto(Visit::End),
    Label(Visit::C),
    Page(kPrincess, u"ほかの話をしましょう"),
    Says(kDown, VoicePage(kThibault, kThi83<5>, u"……すいやせん。", u"辛気くせえ話をしちまいやした。")),
    Label(Visit::End),
    kVisitReward,
    EndScene());

// ---------------------------------------------------------------- the date
template <int Line> constexpr const char16_t* kThi40 = kVce<"thi", 4651, 40, Line>;
template <int Line> constexpr const char16_t* kMai40 = kVce<"mai", 4651, 40, Line>;

enum class Date { Downcast = 1, Dull, Sorry, Searching, Find, Return, Never, Doubt, Brother, Me, Like, Home, Rewarded };

constexpr auto kScr4651Date = Steps(
    OutingOpening(),
    Says(kSpeaks, VoicePage(kThibault, kThi40<1>, u"……はあ。")),
    Prompt(),
    Choose(u"scr/4651.txt(920)", u"元気がないわね", u"わたしと一緒だとつまらない？", u"兄上のことで迷惑をかけてごめんなさい"),
    Branch(Date::Downcast, Date::Dull, Date::Sorry),
    Goto(Date::Searching),
    Label(Date::Downcast),
    Page(kPrincess, u"元気がないわね"),
    Says(kSpeaks, VoicePage(kThibault, kThi40<2>, u"……あ、いや。", u"ちょいと考えごとをしてやして。")),
    Goto(Date::Searching),
    Label(Date::Dull),
    Page(kPrincess, u"わたしと一緒だとつまらない？"),
    Says(kSpeaks, VoicePage(kThibault, kThi40<3>, u"と、とんでもねえ！")),
    Says(kDown, VoicePage(kThibault, kThi40<4>, u"姫様とご一緒できて、", u"つまらねえわけがありやせん。", u"ただ、ちょいと考えごとを……。")),
    Goto(Date::Searching),
    Label(Date::Sorry),
    Page(kPrincess, u"兄上のことで迷惑をかけてごめんなさい"),
    Says(kSpeaks, VoicePage(kThibault, kThi40<5>, u"姫様が謝ることなんざ、", u"これっぽっちもありやせん！", u"悪いのは、お守りできなかった俺だ。")),
    Says(kDown, VoicePage(kThibault, kThi40<6>, u"……すいやせん。", u"せっかくのお出かけだってのに。")),
    Label(Date::Searching),
    Says(kSpeaks, VoicePage(kThibault, kThi40<7>, u"……今日も、町で聞き込みをしてきやした。", u"王子様を見た者はいねえかって。")),
    Says(kDown, VoicePage(kThibault, kThi40<8>, u"……誰も、知らねえんでさあ。", u"影も形も。")),
    Says(kDown, VoicePage(kThibault, kThi40<9>, u"まるで、はじめから", u"いなかったみてえに。")),
    Says(kSpeaks, VoicePage(kThibault, kThi40<10>, u"王子様は、どこへ行っちまったんだ。", u"なんで、俺に一言も……。")),
    Says(kDown, VoicePage(kThibault, kThi40<11>, u"……護衛が主を見失うなんざ、", u"騎士失格でさあ。")),
    Prompt(),
    Choose(u"scr/4651.txt(1014)", u"探し続ければきっと見つかるわ", u"兄上はいつか帰ってくるわ", u"もう見つからないかもしれない"),
    Branch(Date::Find, Date::Return, Date::Never),
    Goto(Date::Doubt),
    Label(Date::Find),
    Page(kPrincess, u"探し続ければきっと見つかるわ"),
    Says(kDown, VoicePage(kThibault, kThi40<12>, u"……へい。", u"諦めなけりゃ、きっと。")),
    Goto(Date::Doubt),
    Label(Date::Return),
    Page(kPrincess, u"兄上はいつか帰ってくるわ"),
    Says(kDown, VoicePage(kThibault, kThi40<13>, u"……そうですね。", u"王子様の帰る場所は、ここしかねえ。")),
    Goto(Date::Doubt),
    Label(Date::Never),
    Page(kPrincess, u"もう見つからないかもしれない"),
    Says(kDown, VoicePage(kThibault, kThi40<14>, u"……そんなこと、", u"言わねえでくだせえ。")),
    Label(Date::Doubt),
    Says(kSpeaks, VoicePage(kThibault, kThi40<15>, u"……姫様。俺は、王子様を", u"見つけるまで諦めやせん。", u"それが、俺の生きる道だ。")),
    Says(kDown, VoicePage(kThibault, kThi40<16>, u"けど、そのせいで姫様のことを", u"おろそかにしちまってるんじゃねえかと、", u"時々思うんでさあ。")),
    Prompt(),
    Choose(u"scr/4651.txt(1121)", u"兄上のことだけ考えていればいいわ", u"わたしのことも見てほしいの", u"そういうところが好きなのよ"),
    Branch(Date::Brother, Date::Me, Date::Like),
    Goto(Date::Home),
    Label(Date::Brother),
    Page(kPrincess, u"兄上のことだけ考えていればいいわ"),
    Says(kSpeaks, VoicePage(kThibault, kThi40<17>, u"……ありがてえお言葉です。", u"けど、それじゃあ俺の気が", u"済まねえ。")),
    VoicePage(kThibault, kThi40<18>, u"姫様のことも、", u"ちゃんとお守りしやす。"),
    Goto(Date::Home),
    Label(Date::Me),
    Page(kPrincess, u"わたしのことも見てほしいの"),
    Says(kDown, VoicePage(kThibault, kThi40<19>, u"ひ、姫様を……ですかい？", u"い、いや、その……", u"もちろん、見てやすとも！")),
    Says(kSpeaks, VoicePage(kThibault, kThi40<20>, u"……これからは、", u"もっとちゃんと見やす。")),
    Goto(Date::Home),
    Label(Date::Like),
    Page(kPrincess, u"そういうところが好きなのよ"),
    Says(kSpeaks, VoicePage(kThibault, kThi40<21>, u"す、好き……！？", u"い、いや、そういう意味じゃ", u"ねえですよね、うん。")),
    VoicePage(kThibault, kThi40<22>, u"……へへ。", u"なんだか、照れちまうなあ。", u"でも、ありがとうごぜえやす。"),
    Label(Date::Home),
    Says(kSpeaks, VoicePage(kThibault, kThi40<23>, u"……さて、そろそろ", u"お城へ戻りやしょうか。")),
    // Back at the castle, the maid.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kHall), Figure2(kMaidAlone), Wait(20, 20),
    TextWindow(), Figure2(kMaidAloneSpeaks), Face(kPrincessFace),
    VoicePage(kMaid, kMai40<1>, u"姫様、おかえりなさいませ。", u"ティボー様とのお出かけ、いかがでした？"),
    VoicePage(kMaid, kMai40<2>, u"まあ、また王子様のお話ばかり？"),
    VoicePage(kMaid, kMai40<3>, u"本当に、王子様のことしか", u"頭にない方ですわね。"),
    OutsideReplay(Date::Rewarded, MutualAffinity(27, 20, 900)),
    EndScene());

// ---------------------------------------------------------------- the troubled ox
template <int Line> constexpr const char16_t* kThi30 = kVce<"thi", 4651, 30, Line>;

enum class Ox { Rewarded = 1 };

constexpr auto kScr4651TroubledOx = Steps(
    OutingOpening(),
    Figure2(kSpeaks),
    VoicePage(kThibault, kThi30<1>, u"姫様、ちょいとよろしいですかい。"),
    VoicePage(kThibault, kThi30<2>, u"実は、お願いがありやして。", u"俺ぁ、頭を使うのが苦手でさあ。", u"牛みてえに、まっすぐ進むしか能がねえ。"),
    VoicePage(kThibault, kThi30<3>, u"王子様を探すにしても、", u"あちこち闇雲に歩き回るばかりで、", u"ちっとも前に進みゃしねえ。"),
    VoicePage(kThibault, kThi30<4>, u"けど、姫様のご命令があれば、", u"話は別だ。"),
    VoicePage(kThibault, kThi30<5>, u"騎士として、堂々と動けやす。"),
    VoicePage(kThibault, kThi30<6>, u"諸侯の皆様にも、お城の偉い方にも、", u"王子様のことを聞いて回れる。"),
    VoicePage(kThibault, kThi30<7>, u"勝手なお願いだってのは、", u"百も承知でさあ。"),
    Figure2(kDown),
    VoicePage(kThibault, kThi30<8>, u"姫様。どうか俺に、", u"王子様を探せとお命じくだせえ！"),
    OutsideReplay(Ox::Rewarded, MutualAffinity(27, 20, 900)),
    EndScene());

// ---------------------------------------------------------------- the disappearance
template <int Line> constexpr const char16_t* kThi10 = kVce<"thi", 4651, 10, Line>;
template <int Line> constexpr const char16_t* kMai10 = kVce<"mai", 4651, 10, Line>;

// The maid on layer 1 and Thibault on layer 2: one speaks, the other listens.
constexpr std::array<Step, 2> KnightTalks(const char16_t* pose = kToMaidSpeaks)
{
    return { Figure1(kMaidListens), Figure2(pose) };
}
constexpr std::array<Step, 2> MaidTalks(const char16_t* pose = kMaidSpeaks)
{
    return { Figure1(pose), Figure2(kToMaid) };
}
// The maid and Thibault on the stage from the start.
constexpr auto PairOpening(const char16_t* music, const char16_t* backdrop)
{
    return Steps(Music(0, music), ClearScreen(), HideTextWindow(), Backdrop(backdrop), Figure1(kMaidListens),
        Figure2(kToMaid), Wait(30, 30), WindowWithFace());
}

enum class Vanished { Rewarded = 1 };

constexpr auto kScr4651PrinceDisappearance = Steps(
    PairOpening(kMus<"06">, kHall),
    KnightTalks(),
    VoicePage(kThibault, kThi10<1>, u"侍女さん、ちょいと聞きてえことが。"),
    VoicePage(kThibault, kThi10<2>, u"王子様がいなくなった晩のこと、", u"何か覚えちゃいやせんか。"),
    MaidTalks(),
    VoicePage(kMaid, kMai10<1>, u"あの晩のこと、ですか……。", u"わたくしもまだ幼くて、", u"よくは覚えておりませんの。"),
    KnightTalks(),
    VoicePage(kThibault, kThi10<3>, u"どんな小さなことでもいいんでさあ。", u"頼みやす。"),
    MaidTalks(),
    VoicePage(kMaid, kMai10<2>, u"そうですわね……。"),
    KnightTalks(),
    VoicePage(kThibault, kThi10<4>, u"……やっぱり、無理ですかい。"),
    MaidTalks(),
    VoicePage(kMaid, kMai10<3>, u"いえ、ひとつだけ。", u"あの晩、王子様のお部屋から", u"笛の音が聞こえましたわ。"),
    KnightTalks(kToMaidEager),
    VoicePage(kThibault, kThi10<5>, u"笛……？"),
    MaidTalks(kMaidWorried),
    VoicePage(kMaid, kMai10<4>, u"ええ。とても寂しい調べで……。", u"王子様が笛をお吹きになるなんて、", u"わたくし、存じませんでしたわ。"),
    KnightTalks(),
    VoicePage(kThibault, kThi10<6>, u"王子様は、笛なんざお吹きにならねえ。", u"俺が一番よく知ってる。"),
    VoicePage(kThibault, kThi10<7>, u"じゃあ、あの晩", u"お部屋にいたのは誰なんだ……？"),
    KnightTalks(kToMaidDown),
    VoicePage(kThibault, kThi10<8>, u"……ちくしょう。", u"なんで俺は、あの晩おそばにいなかった。"),
    KnightTalks(),
    VoicePage(kThibault, kThi10<9>, u"あの晩に限って、", u"王子様は俺を下がらせなすった。", u"一人になりてえって。"),
    VoicePage(kThibault, kThi10<10>, u"あの時、無理にでも", u"おそばにいりゃあ……。"),
    MaidTalks(),
    VoicePage(kMaid, kMai10<5>, u"ティボー様……。", u"ご自分を責めないでくださいませ。"),
    OutsideReplay(Vanished::Rewarded, MutualAffinity(27, 20, 900)),
    EndScene());

// ---------------------------------------------------------------- the marathon man
template <int Line> constexpr const char16_t* kThi20 = kVce<"thi", 4651, 20, Line>;
template <int Line> constexpr const char16_t* kMai20 = kVce<"mai", 4651, 20, Line>;
constexpr const char16_t* kRunMask = kTrs<"9">;

enum class Run { Wonderful = 1, Sweaty, Join, After, Look, Lucky, Bull, Reward, Rewarded };

constexpr auto kScr4651MarathonMan = Steps(
    PairOpening(kMus<"10">, kBac<"ha090000">),
    KnightTalks(),
    VoicePage(kThibault, kThi20<1>, u"ふう、ふう……。", u"おっと、姫様に侍女さん。"),
    MaidTalks(kMaidWorried),
    VoicePage(kMaid, kMai20<1>, u"まあ、汗びっしょりですわ！"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<2>, u"へへ、ちょいと走ってきやした。", u"城の周りを、十周ばかし。", u"毎朝の日課なんでさあ。"),
    VoicePage(kThibault, kThi20<3>, u"王子様を見つけた時に、", u"足が鈍ってちゃ話にならねえ。"),
    MaidTalks(),
    VoicePage(kMaid, kMai20<2>, u"十周も……！", u"お城の周りは、一周するだけでも", u"ひと苦労ですのに。"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<4>, u"なあに、慣れっこでさあ。"),
    KnightTalks(kToMaidCheerful),
    VoicePage(kThibault, kThi20<5>, u"雨の日も雪の日も、", u"一日も欠かしたことはありやせん。"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<6>, u"走ってると、余計なことを", u"考えずに済むんでさあ。", u"王子様のことも……。"),
    Figure1(kMaidListens), Figure2(kFacing),
    ChoicePrompt(),
    Choose(u"scr/4651.txt(435)", u"素敵ね", u"こんな時に汗臭い話はやめて", u"わたしも一緒に走っていい？"),
    Branch(Run::Wonderful, Run::Sweaty, Run::Join),
    Goto(Run::After),
    Label(Run::Wonderful),
    Page(kPrincess, u"素敵ね"),
    MaidTalks(),
    VoicePage(kMaid, kMai20<3>, u"姫様ったら。", u"汗だくの殿方を素敵だなんて、", u"はしたのうございますわよ。"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<7>, u"へへ、褒められちまった。", u"こいつは走った甲斐があった。"),
    VoicePage(kThibault, kThi20<8>, u"姫様も、体を動かすと", u"気持ちがいいですぜ。", u"くよくよしてるのが馬鹿らしくなる。"),
    KnightTalks(kToMaidDown),
    VoicePage(kThibault, kThi20<9>, u"……王子様も、よく一緒に", u"走ってくだすった。", u"俺より、ずっと遅かったけど。"),
    MaidTalks(kMaidWorried),
    VoicePage(kMaid, kMai20<4>, u"まあ……。"),
    MaidTalks(),
    VoicePage(kMaid, kMai20<5>, u"王子様とティボー様は、", u"本当に仲がよろしかったのですね。"),
    Goto(Run::After),
    Label(Run::Sweaty),
    Page(kPrincess, u"こんな時に汗臭い話はやめて"),
    MaidTalks(kMaidWorried),
    VoicePage(kMaid, kMai20<6>, u"そうですわ、ティボー様！", u"姫様の御前で、", u"その汗はいけません！"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<10>, u"こ、こいつは失礼しやした！", u"すぐに拭きやす！", u"……手ぬぐい、手ぬぐい。"),
    MaidTalks(kMaidStartled),
    VoicePage(kMaid, kMai20<7>, u"袖で拭いてはいけませんわ！", u"もう、仕方のない方ですこと。"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<11>, u"へ、へい……。"),
    MaidTalks(kMaidStartled),
    VoicePage(kMaid, kMai20<8>, u"こちらをお使いくださいませ。"),
    Goto(Run::After),
    Label(Run::Join),
    Page(kPrincess, u"わたしも一緒に走っていい？"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<12>, u"姫様も？　そいつはいい！", u"さあ、行きやしょう！"),
    ClearLayer(Layer::Face), ClearLayer(Layer::Figure2), Sound(kSnd<"009">), Wait(20, 30),
    Figure1(kMaidAloneSpeaks),
    VoicePage(kMaid, kMai20<9>, u"ひ、姫様！？", u"お待ちくださいませ！"),
    Figure1(kMaidAloneStartled),
    VoicePage(kMaid, kMai20<10>, u"……行ってしまわれましたわ。", u"姫様を走らせるなんて、もう！"),
    Label(Run::After),
    // Afterwards, the maid's scolding.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20, kRunMask),
    Backdrop(kBac<"ha090000">), Transition(20, kRunMask),
    Face(kPrincessFace), TextWindow(), Figure1(kMaidListens), Figure2(kToMaidSpeaks),
    VoicePage(kThibault, kThi20<13>, u"いやあ、いい汗かきやした。", u"気分がすっきりしやしたぜ。"),
    VoicePage(kThibault, kThi20<14>, u"……王子様のことを考えずに", u"いられたのは、久しぶりでさあ。", u"姫様のおかげだ。"),
    MaidTalks(),
    VoicePage(kMaid, kMai20<11>, u"まあ……。"),
    Music(30, nullptr),
    VoicePage(kMaid, kMai20<12>, u"ティボー様。", u"失礼を承知で申し上げますわ。", u"……少し、よろしいかしら。"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<15>, u"へ、へい。", u"何ですかい、侍女さん。"),
    MaidTalks(),
    VoicePage(kMaid, kMai20<13>, u"ティボー様は、いつも王子様のことばかり。", u"姫様のお側にいても、", u"お心はどこか遠くにありますわ。"),
    MaidTalks(kMaidSmiles),
    VoicePage(kMaid, kMai20<14>, u"姫様だって、王子様の妹君ですのよ。", u"寂しくないはずがありませんわ。"),
    MaidTalks(),
    VoicePage(kMaid, kMai20<15>, u"お分かりになります？"),
    Music(0, kMus<"14">),
    KnightTalks(),
    VoicePage(kThibault, kThi20<16>, u"……わかってる、つもりでさあ。", u"けど、俺にゃ王子様しか……。", u"あの方は、俺の恩人なんだ。"),
    VoicePage(kThibault, kThi20<17>, u"田舎の小僧っ子だった俺を拾って、", u"剣を持たせてくだすった。", u"近衛に取り立ててくだすったのも、あの方だ。"),
    VoicePage(kThibault, kThi20<18>, u"その恩を返すまでは、", u"俺は……。"),
    MaidTalks(kMaidCross),
    VoicePage(kMaid, kMai20<16>, u"それが、いけないのです！"),
    MaidTalks(),
    VoicePage(kMaid, kMai20<17>, u"恩返しのために、", u"今お仕えしている方を悲しませては。"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<19>, u"……。"),
    MaidTalks(kMaidWorried),
    VoicePage(kMaid, kMai20<18>, u"……ごめんなさいませ。言い過ぎましたわ。", u"でも、姫様のお気持ちも", u"考えてさしあげてくださいまし。"),
    KnightTalks(kToMaidCheerful),
    VoicePage(kThibault, kThi20<20>, u"……いや。", u"侍女さんの言う通りかもしれねえ。"),
    MaidTalks(kMaidCross),
    VoicePage(kMaid, kMai20<19>, u"かもしれない、ではありませんわ。", u"その通りなのです。", u"ティボー様は、頑固すぎます。"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<21>, u"……面目ねえ。"),
    MaidTalks(kMaidStartled),
    VoicePage(kMaid, kMai20<20>, u"まったく、牛のように", u"まっすぐな方ですこと。"),
    MaidTalks(),
    VoicePage(kMaid, kMai20<21>, u"前しか見ていないから、", u"横にいる方に気づかないのですわ。", u"姫様、何とかおっしゃってくださいまし。"),
    Music(30, nullptr),
    KnightTalks(kToMaidDown),
    VoicePage(kThibault, kThi20<22>, u"……姫様。", u"俺は、どうすりゃいいんですかい。"),
    Music(0, kMus<"08">),
    MaidTalks(kMaidWorried),
    VoicePage(kMaid, kMai20<22>, u"ほら、姫様。", u"ちゃんと言っておあげなさいませ。"),
    Figure1(kMaidListens), Figure2(kToMaid),
    ChoicePrompt(),
    Choose(u"scr/4651.txt(707)", u"もう少しわたしのことも見て", u"兄上はこんなに想われて幸せね", u"赤い布しか見えない牛みたいね"),
    Branch(Run::Look, Run::Lucky, Run::Bull),
    Goto(Run::Reward),
    Label(Run::Look),
    Page(kPrincess, u"もう少しわたしのことも見て"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<23>, u"……へい。これからは、きっと。"),
    Goto(Run::Reward),
    Label(Run::Lucky),
    Page(kPrincess, u"兄上はこんなに想われて幸せね"),
    KnightTalks(kToMaidCheerful),
    VoicePage(kThibault, kThi20<24>, u"……幸せ、ですかい。", u"そうだといいんですがね。"),
    MaidTalks(kMaidWorried),
    VoicePage(kMaid, kMai20<23>, u"姫様は、お優しすぎますわ。", u"でも、そういうところが", u"姫様のよいところですものね。"),
    Goto(Run::Reward),
    Label(Run::Bull),
    Page(kPrincess, u"赤い布しか見えない牛みたいね"),
    KnightTalks(),
    VoicePage(kThibault, kThi20<25>, u"う、牛……！？"),
    VoicePage(kThibault, kThi20<26>, u"……こいつは一本取られた。", u"違えねえや。"),
    MaidTalks(),
    VoicePage(kMaid, kMai20<24>, u"ふふ、お上手ですわ、姫様。"),
    Label(Run::Reward),
    OutsideReplay(Run::Rewarded, MutualAffinity(27, 20, 900)),
    EndScene());


// ---------------------------------------------------------------- the prince's horse
// Every page unvoiced; Thibault stands on layer 1.
enum class Horse { Comrade = 1, Honest, Hurry, Met, Substitute, Replace, Strange, Missing };

// A page of the stable master with his face beside the text, Thibault
// listening; the horse's with its neigh; Thibault's with the princess's face.
constexpr std::array<Step, 3> TrainerPage(Step page)
{
    return { Figure1(kFacing), Face(kTrainerFace), page };
}
constexpr std::array<Step, 3> HorsePage(Step page)
{
    return { Sound(kSnd<"004">), Face(kHorseFace), page };
}
constexpr std::array<Step, 3> KnightPage(Step page, const char16_t* pose = kSpeaks)
{
    return { Figure1(pose), Face(kPrincessFace), page };
}
// The maid on layer 1 with Thibault's face beside the text, or hers with
// the princess's face.
constexpr std::array<Step, 3> KnightBeside(const char16_t* face, Step page)
{
    return { Figure1(kMaidAlone), Face(face), page };
}
constexpr std::array<Step, 3> MaidBeside(const char16_t* pose, Step page)
{
    return { Figure1(pose), Face(kPrincessFace), page };
}

constexpr auto kScr4651PrincesHorse = Steps(
    // The gallery lists the episode once it has been seen, also in a replay.
    SetFlag(53, 1),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Music(30, kMus<"03">), Backdrop(kBac<"ha320000">), Figure1(kFacing), Wait(30, 30),
    TextWindow(),
    KnightPage(Page(kThibault, u"姫様、よく来てくだすった。", u"今日は、俺の古い相棒を", u"紹介したくてね。")),
    TrainerPage(Page(kTrainer, u"これはこれは、姫様。", u"このようなむさ苦しい厩舎へ、ようこそ。")),
    TrainerPage(Page(kTrainer, u"ティボー様から、お話は伺っております。", u"手前どもの自慢の馬を、", u"ご覧になりたいとか。")),
    ChoicePrompt(),
    Choose(u"scr/4651.txt(1718)", u"その人が相棒なの？", u"汚れなんて気にしないわ。立派な仕事よ", u"早くお友達を紹介して"),
    Branch(Horse::Comrade, Horse::Honest, Horse::Hurry),
    Goto(Horse::Met),
    Label(Horse::Comrade),
    Page(kPrincess, u"その人が相棒なの？"),
    KnightPage(Page(kThibault, u"い、いや、こいつじゃなくて！", u"相棒ってのは、もっとこう……", u"四本足の。")),
    TrainerPage(Page(kTrainer, u"はっはっは、手前は二本足でございます。")),
    Goto(Horse::Met),
    Label(Horse::Honest),
    Page(kPrincess, u"汚れなんて気にしないわ。立派な仕事よ"),
    TrainerPage(Page(kTrainer, u"……もったいないお言葉でございます。")),
    KnightPage(Page(kThibault, u"へへ、さすがは姫様だ。")),
    Goto(Horse::Met),
    Label(Horse::Hurry),
    Page(kPrincess, u"早くお友達を紹介して"),
    KnightPage(Page(kThibault, u"へい、ただいま！")),
    TrainerPage(Page(kTrainer, u"では、連れてまいりましょう。", u"少々お待ちを。")),
    Label(Horse::Met),
    HideTextWindow(), ClearLayer(Layer::Figure1), Transition(0),
    Sound(kSnd<"058">), Wait(10, 20, kRunMask),
    // The prince's horse.
    TextWindow(),
    HorsePage(Page(kHorse, u"ヒヒーン！")),
    KnightPage(Page(kThibault, u"こいつが、俺の相棒……", u"いや、王子様の愛馬でさあ。")),
    KnightPage(Page(kThibault, u"王子様がいなくなってから、", u"ずっと俺が世話をしてきやした。")),
    KnightPage(Page(kThibault, u"名前は、ブリュンって言いやす。")),
    HorsePage(Page(kHorse, u"ブルルッ！")),
    KnightPage(Page(kThibault, u"おっと、こいつ、姫様に", u"やけに懐いてやがる。", u"王子様のほかにゃ、誰にも懐かねえのに。")),
    TrainerPage(Page(kTrainer, u"不思議でございますな。", u"この馬は王子様がいなくなってから、", u"誰も背に乗せようとしませんのに。")),
    KnightPage(Page(kThibault, u"……そうか。", u"姫様は、王子様と同じ匂いが", u"するのかもしれねえ。")),
    TrainerPage(Page(kTrainer, u"なるほど、ご兄妹でございますからな。", u"きっと姫様を、王子様と", u"思い違えておるのでしょう。")),
    TrainerPage(Page(kTrainer, u"こんなに嬉しそうな顔は、", u"久しぶりに見ました。")),
    HorsePage(Page(kHorse, u"ヒヒン！")),
    HideTextWindow(), Transition(10), Sound(kSnd<"057">), Pause(30),
    TextWindow(),
    KnightPage(Page(kThibault, u"……姫様。", u"こいつを見てると、王子様が", u"ひょっこり帰ってくる気がするんでさあ。")),
    KnightPage(Page(kThibault, u"王子様は、こいつに乗って", u"遠乗りに出るのがお好きでね。", u"俺はいつも、走って追いかけてやした。")),
    // The maid wonders.
    FadeOutScene(),
    Backdrop(kBac<"ha150000">), Wait(10, 10),
    TextWindow(), Figure2(kMaidAloneSpeaks),
    Page(kMaid, u"姫様とティボー様、", u"また厩舎へお出かけですって？", u"まったく、どうなっているのかしら。"),
    Figure2(kMaidAloneSmiles),
    Page(kMaid, u"……まあ、姫様が楽しそうなら", u"わたくしは構いませんけれど。", u"ティボー様も、悪い方ではありませんし。"),
    Figure2(kMaidAloneDreamy),
    Page(kMaid, u"ふふ、もしかして姫様……。", u"いえいえ、まさかね。", u"でも、気になりますわ。"),
    Figure2(kMaidAloneCross),
    Page(kMaid, u"こうしてはいられません！", u"わたくしも、こっそり", u"様子を見に行きましょう！"),
    HideTextWindow(), ClearLayer(Layer::Figure2),
    Backdrop(kBac<"ha090000">), Figure1(kFacing), Wait(10, 20),
    // He sees the prince in her.
    Face(kPrincessFace), TextWindow(), Figure1(kSpeaks),
    Page(kThibault, u"……姫様。"),
    Page(kThibault, u"変なことを言うようですが、", u"聞いてもらえやすか。"),
    Page(kThibault, u"時々、姫様の中に", u"王子様を見ちまうんでさあ。", u"笑い方とか、怒り方とか。"),
    Page(kThibault, u"……いや、失礼なのは承知でさあ。", u"姫様は姫様だ。", u"王子様の代わりなんかじゃねえ。"),
    ChoicePrompt(),
    Choose(u"scr/4651.txt(1990)", u"わたしは兄上の代わりじゃないわ", u"わたしが兄上の代わりになれたら", u"不思議な話ね"),
    Branch(Horse::Substitute, Horse::Replace, Horse::Strange),
    Goto(Horse::Missing),
    Label(Horse::Substitute),
    Page(kPrincess, u"わたしは兄上の代わりじゃないわ"),
    Figure1(kSpeaks),
    Page(kThibault, u"へい、わかってやす。", u"姫様は、姫様だ。", u"……肝に銘じやす。"),
    Page(kThibault, u"妙なことを言っちまって、", u"すいやせん。"),
    Goto(Horse::Missing),
    Label(Horse::Replace),
    Page(kPrincess, u"わたしが兄上の代わりになれたら"),
    Figure1(kSpeaks),
    Page(kThibault, u"姫様が、王子様の……？", u"いや、そいつは……。"),
    Page(kThibault, u"ありがてえお言葉ですが、", u"それじゃ姫様が", u"かわいそうだ。"),
    Goto(Horse::Missing),
    Label(Horse::Strange),
    Page(kPrincess, u"不思議な話ね"),
    Figure1(kSpeaks),
    Page(kThibault, u"へへ、まったくで。"),
    Label(Horse::Missing),
    Figure1(kDown),
    Page(kThibault, u"……王子様。"),
    Page(kThibault, u"どこにおられるんですかい。", u"姫様は、こんなに立派に", u"なられやしたぜ。"),
    Page(kThibault, u"早く帰ってきて、", u"見てやってくだせえ。"),
    Page(kThibault, u"……俺は、それまで", u"姫様をお守りしやす。", u"王子様の代わりにね。"),
    HideTextWindow(), Figure1(kFacing), Transition(0), Pause(10), Pause(10), Wait(10, 10),
    // The maid, watching in secret.
    CastFace<Cast::kMaid, 0, 1>(), TextWindow(), Sound(kSnd<"026">),
    Page(kMaid, u"……聞いてしまいましたわ。"),
    Page(kMaid, u"ティボー様ったら、", u"姫様にあんなことをおっしゃって。", u"わたくし、胸がどきどきしますわ。"),
    Page(kMaid, u"でも、王子様の代わりだなんて。", u"姫様がどんなお気持ちか、", u"わかっていらっしゃるのかしら。"),
    Page(kMaid, u"……いけませんわ、", u"盗み聞きなんて、", u"はしたないことを。"),
    Page(kMaid, u"でも、もう少しだけ……。", u"あら？　あの馬、", u"こちらを見ていますわ。"),
    Sound(kSnd<"017">),
    Page(kMaid, u"しっ、静かに！", u"お願いだから、鳴かないで……！", u"見つかってしまいますわ！"),
    Sound(kSnd<"017">), Face(kHorseFace),
    Page(kHorse, u"ヒヒーン！"),
    Face(kMaidGiggleFace),
    Page(kMaid, u"きゃあっ！"),
    HideTextWindow(), Transition(0), Music(30, kMus<"05">), Sound(kSnd<"004">), Pause(10), Pause(10),
    // The horse breaks loose.
    TextWindow(),
    KnightPage(Page(kThibault, u"な、なんだ！？", u"ブリュンが暴れてやがる！")),
    Figure1(kFacing), Sound(kSnd<"017">), Face(kHorseFace),
    Page(kHorse, u"ヒヒーン！"),
    TrainerPage(Page(kTrainer, u"いけません！", u"柵が外れております！")),
    TrainerPage(Page(kTrainer, u"どなたかが驚かせたのでは……", u"姫様、お下がりくださいませ！", u"手前が押さえます！")),
    KnightPage(Page(kThibault, u"親方、無茶だ！", u"俺が行く！")),
    Figure1(kFacing), Face(kHorseFace),
    Page(kHorse, u"ブルルルッ！"),
    Face(kPrincessFace),
    Page(kPrincess, u"……！"),
    Sound(kSnd<"017">), Face(kHorseFace),
    Page(kHorse, u"ヒヒーン！", u"ブルルルッ！"),
    KnightPage(Page(kThibault, u"姫様、危ねえ！", u"俺の後ろに", u"隠れていてくだせえ！")),
    Sound(kSnd<"011">), Figure1(kToMaid), Figure2(kMaidCross),
    Page(kMaid, u"姫様ぁ！", u"ご無事ですか！？"),
    Figure1(kToMaidEager), Figure2(kMaidListens),
    Page(kThibault, u"侍女さん！？", u"なんでこんなところに！", u"下がってなせえ！"),
    Page(kThibault, u"こら、ブリュン、落ち着け！"),
    Sound(kSnd<"057">), FadeOutSceneAlt(),
    Backdrop(kBac<"ia200000">), Transition(30), WaitPage(30),
    TextWindow(),
    Page(kThibault, u"どうどう、どうどう！"),
    Sound(kSnd<"004">),
    Page(kMaid, u"きゃあああっ！"),
    Page(kThibault, u"じっとしてろ、ブリュン！"),
    Sound(kSnd<"056">),
    Page(kThibault, u"ぐっ……！", u"この馬鹿力め……！", u"さすがは王子様の馬だ！"),
    Page(kMaid, u"ティボー様、", u"お怪我を！"),
    Page(kThibault, u"なあに、かすり傷でさあ！", u"……よしよし、いい子だ。", u"もう大丈夫だ。"),
    Page(kThibault, u"ほら、落ち着いた。"),
    Page(kThibault, u"こいつは王子様がいなくなってから、", u"ずっと寂しかったんでさあ。", u"姫様を見て、はしゃいじまったんだ。"),
    Page(kThibault, u"許してやってくだせえ、", u"侍女さん。"),
    Music(30, nullptr), Sound(kSnd<"049">), FadeOutSceneAlt(),
    Backdrop(kPlainBackdrop), Wait(10, 10, kRunMask),
    Backdrop(kBac<"ha310000">), Wait(10, 10, kRunMask),
    // Afterwards: the horse for the princess.
    TextWindow(),
    MaidBeside(kMaidAloneSpeaks, Page(kMaid, u"まったく、寿命が縮みましたわ。", u"ティボー様、手当てをいたしますから、", u"じっとしていてくださいまし。")),
    KnightBeside(kThibaultFace, Page(kThibault, u"へへ、すいやせん。", u"侍女さんを驚かせちまって。", u"ブリュンも悪気はねえんで。")),
    MaidBeside(kMaidAloneCross, Page(kMaid, u"わたくしが驚かせたのでは", u"ありませんわ！　……たぶん。")),
    Figure1(kMaidAlone), HideTextWindow(), Transition(0), Sound(kSnd<"004">), Pause(30),
    TextWindow(),
    Page(kTrainer, u"ティボー様、姫様。", u"馬はすっかり落ち着きました。", u"厩舎で休ませております。"),
    HideTextWindow(), Transition(0), Pause(30),
    TextWindow(),
    KnightBeside(kThibaultAbashedFace, Page(kThibault, u"……姫様。", u"ひとつ、お願いがありやす。")),
    MaidBeside(kMaidAloneSpeaks, Page(kMaid, u"まあ、お願い？")),
    KnightBeside(kThibaultFace, Page(kThibault, u"ブリュンのことでさあ。")),
    Page(kThibault, u"あいつは、王子様しか", u"背に乗せなかった。", u"けど、姫様には懐いた。"),
    Page(kThibault, u"王子様が戻るまで、", u"あいつを姫様の馬に", u"してやっちゃもらえやせんか。"),
    Page(kThibault, u"あいつも、そのほうが喜ぶ。"),
    Page(kThibault, u"王子様が帰ってきたら、", u"きっと喜んでくださる。", u"妹君を乗せてたって知ったら。"),
    MaidBeside(kMaidAloneStartled, Page(kMaid, u"まあ、姫様の馬に？", u"素敵なお話ですわ！")),
    KnightBeside(kThibaultFace, Page(kThibault, u"へへ、決まりだ。", u"明日から、遠乗りの稽古ですぜ。")),
    MaidBeside(kMaidAloneWorried, Page(kMaid, u"遠乗り……！？", u"姫様、危ないことはおやめくださいね。")),
    Page(kMaid, u"……わたくしも、ついて参りますからね！", u"絶対に！"),
    kVisitReward,
    EndScene());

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

std::span<const SceneDef> Knight27SummonScenes()
{
    return kScenes;
}

} // namespace GTav
