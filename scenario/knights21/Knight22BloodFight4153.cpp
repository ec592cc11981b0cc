// Knight 22, Simon: the fight to the death at his father's castle. The
// familiar leads him through the magic gate into the illusion of his old
// home; he fights the werewolf servant (the knight-king's sword wins, or
// without it his prowess and his health decide, and he may fall there);
// his father's lady bars the way, his father tells why he fathered him and
// the two fight (with the sword Simon strikes him down; without it the
// princess's prayer calls the knight-king to his aid); his father dies and
// his seat falls. The turn-end rules read SceneChoice 1 as Simon's death.
#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off

constexpr const char16_t* kCaption = kBac<"hb010000">;
constexpr const char16_t* kBlack = kBac<"hb000100">;
constexpr const char16_t* kWhite = kBac<"hb000000">;
constexpr const char16_t* kRed = kBac<"hb000200">;
constexpr const char16_t* kRegentRoom = kBac<"ha080000">;
constexpr const char16_t* kForestRoad = kBac<"ha040100">;
constexpr const char16_t* kForest = kBac<"ha170000">;
constexpr const char16_t* kBeyondGate = kBac<"ha010000">;
constexpr const char16_t* kIllusion = kBac<"ha002000">;
constexpr const char16_t* kWolfHall = kBac<"ha192100">;
constexpr const char16_t* kPlain = kBac<"ha042000">;
constexpr const char16_t* kPlainStruck = kBac<"ha072000">;
constexpr const char16_t* kPlainAfter = kBac<"ha171000">;
constexpr const char16_t* kRoom = kBac<"ha160000">;
constexpr const char16_t* kSpiritHall = kBac<"ha341100">;
constexpr const char16_t* kBladePicture = kBac<"ia420000">;
constexpr const char16_t* kHall1 = kBac<"ha272000">;
constexpr const char16_t* kHall2 = kBac<"ha102000">;
constexpr const char16_t* kHall3 = kBac<"ha202000">;
constexpr const char16_t* kGarden1 = kBac<"ha132000">;
constexpr const char16_t* kGarden2 = kBac<"ha152000">;
constexpr const char16_t* kGarden3 = kBac<"ha292000">;
constexpr const char16_t* kGarden4 = kBac<"ha252000">;

constexpr const char16_t* kSimonListens = PathByCode<Cast::kSimon, 1030>();
constexpr const char16_t* kSimonSays = PathByCode<Cast::kSimon, 1031>();
constexpr const char16_t* kSimonStands = PathByCode<Cast::kSimon, 1040>();
constexpr const char16_t* kSimonSpeaks = PathByCode<Cast::kSimon, 1041>();
constexpr const char16_t* kSimonFirm = PathByCode<Cast::kSimon, 1241>();
constexpr const char16_t* kSimonHurt = PathByCode<Cast::kSimon, 1431>();
constexpr const char16_t* kSimonFace = PathByCode<Cast::kSimon, 1001>();
constexpr const char16_t* kSimonFallen = PathByCode<Cast::kSimon, 1501>();
constexpr const char16_t* kRaoulStands = PathByCode<Cast::kRaoul, 20>();
constexpr const char16_t* kRaoulSpeaks = PathByCode<Cast::kRaoul, 21>();
constexpr const char16_t* kRaoulWaits = PathByCode<Cast::kRaoul, 30>();
constexpr const char16_t* kRaoulDying = PathByCode<Cast::kRaoul, 501>();
constexpr const char16_t* kBishopSpeaks = PathByCode<Cast::kCelestin, 31>();
constexpr const char16_t* kMaidTells = PathByCode<Cast::kMaid, 31>();
constexpr const char16_t* kMaidCalls = PathByCode<Cast::kMaid, 231>();
constexpr const char16_t* kRegentSpeaks = PathByCode<Cast::kRegent, 21>();
constexpr const char16_t* kRegentStands = PathByCode<Cast::kRegent, 20>();
constexpr const char16_t* kMaidSpeaks = PathByCode<Cast::kMaid, 241>();
constexpr const char16_t* kMaidStands = PathByCode<Cast::kMaid, 40>();
constexpr const char16_t* kFamiliarFace = PathByCode<Cast::kFamiliar, 1>();
constexpr const char16_t* kGarmFace = PathByCode<Cast::kGarm, 1>();
constexpr const char16_t* kLadyFace = PathByCode<Cast::kElise, 1>();

constexpr int kSceneChoice = CGTavScr::kSceneChoice;

template <int Scene, int Line> constexpr const char16_t* S = kVce<"sim", 4153, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* F = kVce<"rao", 4153, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* M = kMaiVce<4153, Scene, Line>;

// A flash on the effect layer with its sound, shown by a cut and held.
constexpr auto Flash(const char16_t* picture, const char16_t* sound, int frames)
{
    return Steps(Overlay(picture), Sound(sound), Transition(0), Pause(frames));
}

// A page whose end sets a flash and its sound before the click wait.
constexpr auto FlashPageEnd(const char16_t* picture, const char16_t* sound)
{
    return Steps(Overlay(picture), Sound(sound), ShowPage());
}

// The same with a background through a masked 10-frame transition.
constexpr auto MaskedFlash(const char16_t* picture, const char16_t* sound, const char16_t* backdrop,
    const char16_t* mask)
{
    return Steps(Overlay(picture), Transition(0), Sound(sound), Backdrop(backdrop), Wait(10, 10, mask));
}

// ---------------------------------------------------------------- the way in

enum class Summons { Journey = 1 };

constexpr auto kScr4153DeathmatchSummons = Steps(
    Music(0, kMus<"13">), ClearScreen(), HideTextWindow(),
    IfVar(VarStoryActive22, Cmp::Ne, 1, Summons::Journey),
    ClearScreen(), Sound(nullptr), Backdrop(kCaption), TextWindow(),
    Speaks<Cast::kNarration>(u"王城　摂政の執務室"),
    Backdrop(kBlack), Wait(20, 20), Backdrop(kRegentRoom), Wait(30, 30),
    Figure1(kRegentSpeaks), Figure2(kMaidStands), TextWindow(),
    Speaks<Cast::kRegent>(u"……黒い薔薇は、送り返した。"),
    Figure1(kRegentStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(u"では、シモン様は今宵……。"),
    Figure1(kRegentSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kRegent>(u"うむ。あの男の戦いが始まる。", u"私どもには、待つことしかできぬ。"),
    Figure1(kRegentStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(u"姫様には、何とお伝えすれば……。"),
    Figure1(kRegentSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kRegent>(u"侍女殿は、姫様のおそばに。", u"今宵は、片時もお離れするな。"),
    Speaks<Cast::kRegent>(u"……無事に戻れ、シモン殿。"),
    FadeOutScene(),
    Label(Summons::Journey),
    Backdrop(kForestRoad), Wait(30, 30), Figure2(kSimonSays), Transition(0), Pause(10),
    Sound(kSnd<"025">), TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<11, 1> }, u"……来たか。父の使いが。"),
    Face(kFamiliarFace), Figure2(kSimonListens),
    Speaks<Cast::kFamiliar>(u"ご子息、お迎えに参った。", u"森の奥の門まで、我が案内いたそう。"),
    Sound(nullptr), Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<11, 2> }, u"案内など要らん。", u"……だが、道は譲ってもらおう。"));

constexpr auto kScr4153DeathmatchForest = Steps(
    HideTextWindow(), Backdrop(kForest), Wait(20, 20), TextWindow());

constexpr auto kScr4153DeathmatchGate = Steps(
    Figure2(kSimonListens), Face(kFamiliarFace),
    Speaks<Cast::kFamiliar>(u"これなるが、主の城へ通じる門。", u"人の身では、くぐること能わぬ。"),
    Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<22, 1> }, u"俺は人ではないと、", u"言いたいのだろう。"),
    Face(kFamiliarFace), Figure2(kSimonListens),
    Speaks<Cast::kFamiliar>(u"然り。さあ、行かれよ。", u"主がお待ちかねだ。"));

constexpr auto kScr4153DeathmatchPassage = Steps(
    Music(0, nullptr), Sound(kSnd<"031">), ClearScreen(), Backdrop(kBlack), Wait(30, 30, kTrs<"5">), Pause(30),
    Overlay(kBac<"hb000001">), Wait(0, 30),
    Backdrop(kWhite), Sound(kSnd<"064">), Wait(10, 20, kTrs<"5">),
    Music(30, kMus<"14">), HideTextWindow(), ClearScreen(),
    Backdrop(kBeyondGate), Wait(30, 30, kTrs<"5">),
    Backdrop(kIllusion), Wait(30, 30, kTrs<"5">),
    TextWindow());

constexpr auto kScr4153DeathmatchIllusion = Steps(
    Sound(kSnd<"026">), Figure2(kSimonSays), Wait(10, 20), Pause(20),
    Speaks<Cast::kSimon>(VoiceLine { S<23, 1> }, u"……故郷の館か。", u"くだらん幻だ。俺の目はごまかせん。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Pause(30));

constexpr auto kScr4153DeathmatchCorridors = Steps(
    HideTextWindow(),
    Backdrop(kHall1), Wait(20, 20, kTrs<"6">),
    Backdrop(kHall2), Wait(20, 20, kTrs<"6">),
    Backdrop(kHall3), Wait(20, 20, kTrs<"6">));

constexpr auto kScr4153DeathmatchHalls = Steps(
    Music(10, nullptr), HideTextWindow(), Sound(kSnd<"058">),
    Backdrop(kGarden1), Wait(20, 20, kTrs<"6">),
    Backdrop(kGarden2), Wait(20, 20, kTrs<"6">),
    Backdrop(kGarden3), Wait(20, 20, kTrs<"6">),
    Backdrop(kGarden4), Wait(20, 20, kTrs<"6">),
    TextWindow());

// ---------------------------------------------------------------- the werewolf

constexpr auto kWerewolfMeets = Steps(
    Backdrop(kWolfHall), Wait(20, 20, kTrs<"6">), TextWindow(),
    Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 1> }, u"出てこい。いるのはわかっている。"),
    Figure2(kSimonListens), Sound(kSnd<"043">), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"よく来たな、半端者。"),
    Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 2> }, u"ガルムか。", u"城で受けた借りを、返しに来た。"),
    Figure2(kSimonListens), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"借り、だと？"),
    Speaks<Cast::kGarm>(u"ラウル様は、お前を通せと仰せだ。", u"だが、俺は主ほど気が長くない。"),
    Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 3> }, u"ならば、力ずくで通るまでだ。"),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 4> }, u"そこをどけ。"),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 5> }, u"父に会わねばならん。"),
    Figure2(kSimonListens), Music(30, nullptr), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"くくく……いい目をするようになった。"),
    Speaks<Cast::kGarm>(u"だが、ここから先へは行かせん。"),
    Music(0, kMus<"05">),
    Speaks<Cast::kGarm>(u"貴様の喉笛、噛み裂いてくれる！"));

constexpr auto kSwordWins = Steps(
    Face(nullptr), Sound(kSnd<"027">), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 6> }, u"この剣を見ろ、ガルム。"),
    Figure2(kSimonListens), Face(kGarmFace),
    Say(Cast::kGarm.plate, u"そ、その光は……騎士王の剣！？"), Overlay(kBac<"hb000402">), ShowPage(),
    Face(nullptr), Figure2(kSimonHurt),
    VoiceSay(Cast::kSimon.plate, S<24, 7>, u"手が焼けようと、構わん……！"), Sound(kSnd<"022">), ShowPage(),
    ClearScreen(), Backdrop(kBlack),
    Flash(kBac<"hb020001">, kSnd<"006">, 20), Flash(kBac<"hb020002">, kSnd<"007">, 20),
    Flash(kBac<"hb040003">, kSnd<"015">, 20),
    TextWindow(), Face(kGarmFace), Figure2(kSimonListens),
    Say(Cast::kGarm.plate, u"ぐあああっ……！"), FlashPageEnd(kBac<"hb000403">, kSnd<"028">),
    Music(10, nullptr), HideTextWindow(), Sound(kSnd<"020">), Wait(20, 20), Pause(20),
    Backdrop(kWolfHall), Sound(kSnd<"031">), Figure2(kSimonSays), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 8> }, u"……先へ進もう。"));

constexpr auto kNoSwordFlashes = Steps(
    ClearScreen(), Backdrop(kBlack),
    Flash(kBac<"hb020001">, kSnd<"027">, 10), Flash(kBac<"hb020002">, kSnd<"007">, 20),
    Flash(kBac<"hb020003">, kSnd<"006">, 10));

constexpr auto kHardWin = Steps(
    Face(kGarmFace), TextWindow(),
    Say(Cast::kGarm.plate, u"がはっ……！"), FlashPageEnd(kBac<"hb000203">, kSnd<"015">),
    Speaks<Cast::kGarm>(u"馬鹿な……半端者の剣に、この俺が……。"),
    Sound(kSnd<"070">),
    Speaks<Cast::kGarm>(u"ラウル様……お許しを……。"),
    HideTextWindow(), Music(10, nullptr), Sound(kSnd<"020">), Wait(20, 20),
    Backdrop(kWolfHall), Sound(kSnd<"031">), Figure2(kSimonHurt), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 9> }, u"はぁ……はぁ……。", u"鍛えた腕に、救われたな。"));

constexpr auto kSimonFalls = Steps(
    Face(kGarmFace), Figure2(kSimonListens), TextWindow(), Sound(kSnd<"044">),
    Speaks<Cast::kGarm>(u"遅い、遅いぞ！"),
    Sound(kSnd<"015">), Figure2(kSimonHurt),
    VoiceSay(Cast::kSimon.plate, S<24, 10>, u"ぐっ……！　姫君……。"), Overlay(kBac<"hb050003">), ShowPage(),
    Figure2(kSimonListens),
    Speaks<Cast::kGarm>(u"終わりだ、半端者。"),
    Music(10, nullptr), Sound(kSnd<"007">), ClearScreen(), Backdrop(kRed), Wait(10, 10, kTrs<"8">),
    Sound(kSnd<"020">), FadeOutScene(),
    Backdrop(kWolfHall), Wait(20, 20, kTrs<"6">),
    TextWindow(), Face(kGarmFace),
    Speaks<Cast::kGarm>(u"……人の命とは、かくも脆いものか。"),
    SetTrace(kSceneChoice, 1), SetCondition(22, 2), SetVar(VarExit22, 1));
// clang-format on

// The werewolf fight: the knight-king's sword (always in a replay) wins;
// without it he wins with prowess of at least 3000 while unwounded, and
// falls otherwise.
int Werewolf(CGTavScr& s)
{
    constexpr const char16_t* kName = u"Scr4153DeathmatchWerewolf";
    constexpr int kProwessToWin = 3000;
    if (!RunSteps<kWerewolfMeets>(s, kName))
        return 0;
    const int sword = s.ReplayMode() != 0 ? 1 : s.Drama->GetVariable(VarWayOfSorrowsSword);
    if (sword == 1)
        return RunSteps<kSwordWins>(s, kName);
    if (!RunSteps<kNoSwordFlashes>(s, kName))
        return 0;
    const int prowess = GetUnitField(s, 22, kUnitProwess);
    const int wounded = GetUnitField(s, 22, kUnitWounded);
    if (prowess >= kProwessToWin && wounded == 0)
        return RunSteps<kHardWin>(s, kName);
    return RunSteps<kSimonFalls>(s, kName);
}

// clang-format off
// ---------------------------------------------------------------- his father

constexpr auto kScr4153DeathmatchLadyInWaiting = Steps(
    Figure2(kSimonListens), Face(kLadyFace),
    Speaks<Cast::kElise>(u"……お待ちください、シモン様。"),
    Sound(nullptr), Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<25, 2> }, u"お前か。そこをどけ。"),
    Speaks<Cast::kSimon>(VoiceLine { S<25, 3> }, u"お前に用はない。"),
    Speaks<Cast::kSimon>(VoiceLine { S<25, 4> }, u"俺は、父に会いに来たのだ。"),
    Figure2(kSimonListens), Face(kLadyFace),
    Speaks<Cast::kElise>(u"旦那様を、討たれるおつもりですか。"),
    Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<25, 5> }, u"そうだ。"),
    Figure2(kSimonListens), Face(kLadyFace),
    Speaks<Cast::kElise>(u"わたくしは、旦那様に救われた身。", u"この城のほかに、生きる場所はございません。"),
    Speaks<Cast::kElise>(u"旦那様がいなくなれば、", u"わたくしも生きてはゆけませぬ。"),
    Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<25, 6> }, u"……血を捧げ、心まで縛られてか。"),
    Figure2(kSimonListens), Face(kLadyFace),
    Speaks<Cast::kElise>(u"縛られてなどおりません。", u"わたくしは、望んで旦那様のお側におります。"),
    Speaks<Cast::kElise>(u"あなた様のお母上も、", u"きっとそうでございました。"),
    Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<25, 7> }, u"母のことを、知ったふうに言うな。"),
    Figure2(kSimonListens), Face(kLadyFace),
    Speaks<Cast::kElise>(u"どうか、お引き返しくださいませ。"),
    Speaks<Cast::kElise>(u"親子で殺し合うなど、", u"あまりに悲しゅうございます。"),
    Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<25, 8> }, u"……引き返しはせん。"),
    Speaks<Cast::kSimon>(VoiceLine { S<25, 9> }, u"だが、お前を斬りもせん。", u"どこへなりと、好きに生きろ。"),
    Figure2(kSimonListens), Face(kLadyFace),
    Speaks<Cast::kElise>(u"……旦那様は、この先の野にてお待ちです。"),
    Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<25, 10> }, u"礼を言う。"),
    HideTextWindow(), Sound(kSnd<"012">), Wait(20, 20),
    Music(0, kMus<"13">), ClearScreen(), Backdrop(kPlain), Wait(30, 30, kTrs<"5">),
    TextWindow(), Figure2(kSimonSays), Figure1(kRaoulStands),
    Speaks<Cast::kSimon>(VoiceLine { S<25, 11> }, u"……ラウル。"),
    Figure2(kSimonListens), Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<25, 1> }, u"来たか、シモン。"),
    Figure1(kRaoulStands), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<25, 12> }, u"約束どおり、薔薇は送り返した。", u"決着をつけに来たぞ。"));

// Unit 3 speaks (R) and Simon answers (K) with their figures turning.
constexpr auto RaoulSays(const char16_t* voice, const char16_t* line1, const char16_t* line2 = nullptr)
{
    return Steps(Figure2(kSimonListens), Figure1(kRaoulSpeaks),
        line2 ? Speaks<Cast::kRaoul>(VoiceLine { voice }, line1, line2) : Speaks<Cast::kRaoul>(VoiceLine { voice }, line1));
}
constexpr auto SimonSays(const char16_t* voice, const char16_t* line1, const char16_t* line2 = nullptr)
{
    return Steps(Figure1(kRaoulStands), Figure2(kSimonSays),
        line2 ? Speaks<Cast::kSimon>(VoiceLine { voice }, line1, line2) : Speaks<Cast::kSimon>(VoiceLine { voice }, line1));
}

constexpr auto kScr4153DeathmatchFather = Steps(
    RaoulSays(F<16, 2>, u"ガルムを退けたか。", u"少しは、使えるようになったらしい。"),
    RaoulSays(F<16, 3>, u"お前がなぜ生まれたか、", u"話してやろう。"),
    SimonSays(S<16, 1>, u"聞きたくもない。"),
    RaoulSays(F<16, 4>, u"二百年前、私は騎士王に敗れた。", u"奴の剣は、私の血を焼いた。"),
    SimonSays(S<16, 2>, u"……それが、どうした。"),
    SimonSays(S<16, 3>, u"母と何の関わりがある。"),
    RaoulSays(F<16, 5>, u"純血の夜の眷属は、", u"聖なる剣を手にできぬ。"),
    RaoulSays(F<16, 6>, u"だが、人の血が混じった子ならば", u"どうか、と考えた。"),
    SimonSays(S<16, 4>, u"……まさか。"),
    RaoulSays(F<16, 7>, u"そうだ。お前は、騎士王の剣を", u"奪うための道具として生まれた。"),
    RaoulSays(F<16, 8>, u"あの女は、よく役に立った。"),
    RaoulSays(F<16, 9>, u"人の女を孕ませるのは、", u"存外に骨が折れたがな。"),
    SimonSays(S<16, 5>, u"……っ！"),
    SimonSays(S<16, 6>, u"母を、道具と呼ぶのか！"),
    RaoulSays(F<16, 10>, u"ほかに何と呼べと言うのだ。"),
    RaoulSays(F<16, 11>, u"だが、お前は出来損ないだった。", u"剣の在処も探り出せぬまま、人に懐いた。"),
    SimonSays(S<16, 7>, u"俺は、あなたの道具ではない。"),
    RaoulSays(F<16, 12>, u"知っておる。だから、もう要らぬ。"),
    RaoulSays(F<16, 13>, u"役に立たぬ道具は、", u"壊して捨てるのが道理だ。"),
    SimonSays(S<16, 8>, u"……ならば、壊してみろ。"),
    Music(0, kMus<"05">), Sound(kSnd<"027">),
    SimonSays(S<16, 9>, u"俺は、姫君の騎士シモン。", u"あなたを討って、人として生きる。"),
    RaoulSays(F<16, 14>, u"人として、か。"),
    RaoulSays(F<16, 15>, u"笑わせる。その身に流れるのは、", u"半分は私の血だ。"),
    RaoulSays(F<16, 16>, u"渇きに狂い、王女の喉を裂く日が", u"いずれ来る。"),
    RaoulSays(F<16, 17>, u"ならばいっそ、ここで死ね。"),
    RaoulSays(F<16, 18>, u"我、ラウルが手ずから葬ってくれよう。"),
    SimonSays(S<16, 10>, u"そうはさせん。"),
    SimonSays(S<16, 11>, u"母の無念、ここで晴らす！"),
    RaoulSays(F<16, 19>, u"来い、出来損ない。"),
    RaoulSays(F<16, 20>, u"夜の王の力、その身で知るがいい！"));

constexpr auto kScr4153LightningMontage = Steps(
    MaskedFlash(kBac<"hb020004">, kSnd<"007">, kGarden1, kTrs<"7">),
    MaskedFlash(kBac<"hb020003">, kSnd<"006">, kBac<"ha092000">, kTrs<"2">),
    MaskedFlash(kBac<"hb040001">, kSnd<"015">, kBac<"ha182000">, kTrs<"6">));

constexpr SceneDef kLightningMontage = Scene<kScr4153LightningMontage>(u"Scr4153LightningMontage");
// clang-format on

// The battle montage the retainers' fights share, played where it is
// registered.
int PlayBattleFlashes(CGTavScr& s)
{
    const SceneDef* flashes = FindScene(u"BattleFlashSequence");
    return flashes ? RunScene(s, *flashes) : 1;
}
constexpr SceneDef kBattleFlashes = SceneFunction(u"Knight22BattleFlashes", &PlayBattleFlashes);

// clang-format off
constexpr auto kScr4153DeathmatchDefeat = Steps(
    Overlay(kBac<"hb020004">), Sound(kSnd<"006">), Wait(0, 10), Sound(kSnd<"007">), Pause(20),
    Call(kBattleFlashes), Check(),
    TextWindow(), Backdrop(kPlain), Overlay(nullptr),
    SimonSays(S<27, 1>, u"ぐっ……何という力だ……！"),
    RaoulSays(F<27, 1>, u"どうした。それで終わりか。"),
    Call(kLightningMontage), Check(),
    TextWindow(), Backdrop(kPlain), Overlay(nullptr),
    SimonSays(S<27, 2>, u"雷を、自在に操るのか……。"),
    RaoulSays(F<27, 2>, u"これが夜の王の力だ。"),
    RaoulSays(F<27, 3>, u"騎士王の剣もなしに、", u"私に勝てると思うたか。"),
    RaoulSays(F<27, 4>, u"愚かな子だ。"),
    SimonSays(S<27, 3>, u"まだだ……まだ、倒れるわけには……。"),
    RaoulSays(F<27, 5>, u"しぶといな。", u"人の血が、そうさせるのか。"),
    RaoulSays(F<27, 6>, u"ならば、これで終わりにしてやろう。"),
    Overlay(kBac<"hb000101">), Sound(kSnd<"074">), Wait(0, 10), Pause(20),
    Figure2(kSimonHurt),
    Speaks<Cast::kSimon>(VoiceLine { S<27, 4> }, u"ぐあああっ……！"),
    HideTextWindow(), ClearLayer(Layer::Figure2), Sound(kSnd<"020">), Wait(20, 20),
    TextWindow(), Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<27, 7> }, u"……他愛もない。"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"029">), Wait(10, 20),
    Overlay(kBac<"hb000203">), Wait(10, 20),
    Face(kSimonFallen),
    Speaks<Cast::kSimon>(VoiceLine { S<27, 5> }, u"姫君……すまん……。"),
    Speaks<Cast::kSimon>(VoiceLine { S<27, 6> }, u"約束を、守れそうにない……。"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<27, 8> }, u"最期まで、あの王女か。"),
    Face(kSimonFallen),
    Speaks<Cast::kSimon>(VoiceLine { S<27, 7> }, u"騎士王よ……。", u"もし、この声が届くなら……。"),
    Face(nullptr), Overlay(kBac<"hb000101">), Sound(kSnd<"074">),
    Speaks<Cast::kRaoul>(VoiceLine { F<27, 9> }, u"さらばだ、出来損ない。"));

constexpr auto kScr4153DeathmatchPrayer = Steps(
    FadeOutScene(), Figure1(kRaoulWaits), Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<28, 1> }, u"……姫君……。"),
    ClearScreen(), Wait(30, 30), Music(0, nullptr), ClearScreen(), HideTextWindow(),
    Backdrop(kRoom), Face(kPrincessFace), Wait(10, 10),
    TextWindow(), Figure1(kMaidTells),
    Speaks<Cast::kMaid>(VoiceLine { M<28, 1> }, u"姫様、今宵はもうお休みになって……。"),
    Speaks<Cast::kPrincess>(u"……今、シモンに呼ばれた気がしたの。"),
    Face(nullptr), Sound(kSnd<"020">), Wait(30, 30, kTrs<"8">),
    Figure1(kMaidCalls),
    Speaks<Cast::kMaid>(VoiceLine { M<28, 2> }, u"姫様？　姫様、どうなさいました！？"),
    Sound(kSnd<"064">), FadeOutSceneAlt(),
    Backdrop(kSpiritHall), Wait(30, 30, kTrs<"2">),
    TextWindow(), Music(0, kMus<"01">),
    Speaks<Cast::kKnightKingSpirit>(u"我が血を継ぐ娘よ。"),
    Speaks<Cast::kKnightKingSpirit>(u"汝の騎士が、いま闇の王に斃れんとしておる。"),
    Speaks<Cast::kKnightKingSpirit>(u"汝、王として、我と汝を結ぶ絆に", u"呼びかける覚悟はあるか。"),
    Speaks<Cast::kKnightKingSpirit>(u"ならば、その名を呼べ。", u"我が力、汝の騎士に貸し与えん。"),
    Sound(kSnd<"059">), FadeOutScene(),
    TextWindow(), Overlay(kBac<"hb000001">),
    Speaks<Cast::kNarration>(u"王女は、騎士の名を呼んだ。", u"――シモン、と。"),
    Music(0, nullptr), Backdrop(kPlain), HideTextWindow(), Wait(10, 10),
    TextWindow(), Overlay(kBac<"hb000001">), Wait(10, 10),
    Figure2(kSimonSpeaks), Figure1(kRaoulStands),
    Speaks<Cast::kSimon>(VoiceLine { S<28, 2> }, u"……聞こえた。姫君の声が。"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"029">), Wait(10, 20),
    Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<28, 1> }, u"何だ、この光は……！"),
    Speaks<Cast::kRaoul>(VoiceLine { F<28, 2> }, u"騎士王……！　二百年を経て、", u"まだ私の前に立ちはだかるか！"),
    HideTextWindow(), ClearScreen(), Transition(0),
    Sound(kSnd<"028">), Backdrop(kBladePicture), Transition(0), Pause(20),
    Backdrop(kPlain), Figure2(kSimonStands), Figure1(kRaoulSpeaks), Transition(0), Pause(10),
    TextWindow(),
    Speaks<Cast::kRaoul>(VoiceLine { F<28, 3> }, u"ぐ……おおおおっ！"),
    Face(nullptr), Figure1(kRaoulStands), Figure2(kSimonFirm),
    Speaks<Cast::kSimon>(VoiceLine { S<28, 3> }, u"これで終わりだ、ラウル！"),
    ClearScreen(), Backdrop(kRed), Sound(kSnd<"030">), Transition(0), Pause(30));

constexpr auto kScr4153DeathmatchHolySword = Steps(
    Sound(kSnd<"027">), Overlay(kBac<"hb000401">), Wait(0, 10),
    Figure1(kRaoulStands), Figure2(kSimonFirm), TextWindow(),
    VoiceSay(Cast::kSimon.plate, S<29, 1>, u"騎士王の剣よ、力を貸せ！"), FlashPageEnd(kBac<"hb020003">, kSnd<"006">),
    RaoulSays(F<29, 1>, u"その剣……！　なぜお前が持っておる！"),
    RaoulSays(F<29, 2>, u"だが、雷は防げまい！"),
    Figure1(kRaoulStands), Figure2(kSimonFirm), Sound(kSnd<"022">),
    Speaks<Cast::kSimon>(VoiceLine { S<29, 2> }, u"剣が、雷を弾く……！"),
    RaoulSays(F<29, 3>, u"馬鹿な……！"),
    Overlay(kBac<"hb000101">), Transition(0), Sound(kSnd<"074">), Pause(20),
    SimonSays(S<29, 3>, u"手が焼けようと、この剣は離さん！"),
    Overlay(kBac<"hb000101">), Wait(0, 10),
    Overlay(kBac<"hb000101">), Transition(0), Sound(kSnd<"029">), Pause(20),
    Overlay(kBac<"hb000401">), Sound(kSnd<"028">), Wait(0, 10),
    RaoulSays(F<29, 4>, u"おのれ……！"),
    Overlay(kBac<"hb000101">), Sound(kSnd<"074">), Wait(0, 20),
    Overlay(kBac<"hb000401">), Sound(kSnd<"028">), Wait(0, 10),
    RaoulSays(F<29, 5>, u"人の子の分際で……！"),
    Figure1(kRaoulStands), Figure2(kSimonFirm), Sound(kSnd<"022">),
    Speaks<Cast::kSimon>(VoiceLine { S<29, 4> }, u"母の分も、受け取れ！"),
    Speaks<Cast::kSimon>(VoiceLine { S<29, 5> }, u"おおおおっ！"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2),
    Overlay(kBac<"hb000403">), Sound(kSnd<"028">), Wait(0, 20), Pause(10),
    Sound(kSnd<"039">), Pause(30),
    Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<29, 6> }, u"が……はっ……。"),
    ClearLayer(Layer::Figure1), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<29, 6> }, u"……終わりだ、父上。"),
    ClearLayer(Layer::Figure2), Overlay(kBac<"hb040003">), Sound(kSnd<"015">), Wait(0, 10));

constexpr auto kScr4153DeathmatchFatherFalls = Steps(
    ShowPage(),
    Backdrop(kPlainStruck), Wait(30, 30),
    Figure1(kRaoulSpeaks), Figure2(kSimonListens), TextWindow(), Sound(kSnd<"063">),
    Speaks<Cast::kRaoul>(VoiceLine { F<61, 1> }, u"……傷が、塞がらぬ。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<61, 2> }, u"騎士王の力か……。", u"二百年前と、同じだな。"),
    Figure1(kRaoulStands), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<61, 1> }, u"……父上。"),
    Figure2(kSimonListens), Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<61, 3> }, u"くく……父と、呼ぶか。", u"最後の最後に。"),
    Figure1(kRaoulStands), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<61, 2> }, u"あなたは、母を愛していたのか。"),
    ClearLayer(Layer::Figure2), Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<61, 4> }, u"……さあな。", u"もう、思い出せぬ。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<61, 5> }, u"くくく……はははは……！"),
    HideTextWindow(), ClearLayer(Layer::Figure1), Sound(kSnd<"020">), Wait(30, 30),
    TextWindow(), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<61, 3> }, u"……さらばだ。"),
    Figure2(kSimonListens));

constexpr auto kScr4153DeathmatchAfter = Steps(
    TextWindow(), Face(kRaoulDying),
    Speaks<Cast::kRaoul>(VoiceLine { F<60, 1> }, u"……王女に、伝えよ。", u"お前の騎士は、私より強かった、と。"),
    Sound(kSnd<"024">), Overlay(kBac<"hb000102">), HideTextWindow(), Wait(0, 30),
    ClearScreen(), Backdrop(kWhite), Wait(30, 30),
    Music(0, kMus<"04">), ClearScreen(), HideTextWindow(), Backdrop(kPlainAfter), Wait(20, 30),
    TextWindow(), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<60, 1> }, u"……母上。", u"終わりました。"));

enum class Back { Replayed = 1 };

constexpr auto kScr4153DeathmatchReturn = Steps(
    Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<63, 1> }, u"門は、まだ開いているな。"),
    Figure2(kSimonHurt),
    Speaks<Cast::kSimon>(VoiceLine { S<63, 2> }, u"帰ろう。……姫君に、会いたい。"),
    IfReplay(Back::Replayed), Return(),
    Label(Back::Replayed), EndScene());

constexpr auto kSeatFalls = Steps(
    Music(0, nullptr), ClearScreen(), Sound(kSnd<"062">), Backdrop(kCaption), Figure1(kBishopSpeaks), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kCelestin>(u"黒貴族ラウルは斃れ、", u"その領地は主を失いました。"),
    Speaks<Cast::kCelestin>(u"かの地は当面、協会が預かります。", u"民の暮らしは、私どもがお守りしましょう。"),
    EndScene());

constexpr SceneDef kSummons = Scene<kScr4153DeathmatchSummons>(u"Scr4153DeathmatchSummons");
constexpr SceneDef kForestPiece = Scene<kScr4153DeathmatchForest>(u"Scr4153DeathmatchForest");
constexpr SceneDef kGate = Scene<kScr4153DeathmatchGate>(u"Scr4153DeathmatchGate");
constexpr SceneDef kPassage = Scene<kScr4153DeathmatchPassage>(u"Scr4153DeathmatchPassage");
constexpr SceneDef kIllusionPiece = Scene<kScr4153DeathmatchIllusion>(u"Scr4153DeathmatchIllusion");
constexpr SceneDef kCorridors = Scene<kScr4153DeathmatchCorridors>(u"Scr4153DeathmatchCorridors");
constexpr SceneDef kWerewolf = SceneFunction(u"Scr4153DeathmatchWerewolf", &Werewolf);
constexpr SceneDef kHalls = Scene<kScr4153DeathmatchHalls>(u"Scr4153DeathmatchHalls");
constexpr SceneDef kLady = Scene<kScr4153DeathmatchLadyInWaiting>(u"Scr4153DeathmatchLadyInWaiting");
constexpr SceneDef kFather = Scene<kScr4153DeathmatchFather>(u"Scr4153DeathmatchFather");
constexpr SceneDef kHolySwordPiece = Scene<kScr4153DeathmatchHolySword>(u"Scr4153DeathmatchHolySword");
constexpr SceneDef kDefeat = Scene<kScr4153DeathmatchDefeat>(u"Scr4153DeathmatchDefeat");
constexpr SceneDef kPrayer = Scene<kScr4153DeathmatchPrayer>(u"Scr4153DeathmatchPrayer");
constexpr SceneDef kFatherFalls = Scene<kScr4153DeathmatchFatherFalls>(u"Scr4153DeathmatchFatherFalls");
constexpr SceneDef kAfter = Scene<kScr4153DeathmatchAfter>(u"Scr4153DeathmatchAfter");
constexpr SceneDef kReturn = Scene<kScr4153DeathmatchReturn>(u"Scr4153DeathmatchReturn");
// clang-format on

// The victory: both affinities, then unit 3's seat loses its head and the
// bishop takes his land into the church's care.
int Victory(CGTavScr& s)
{
    constexpr int kSeat = 3;
    constexpr int kHeadFellInDuel = 3;
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode() == 0)
    {
        AddUnitStat(s, 1, 22, 700);
        AddUnitStat(s, 22, 1, 700);
    }
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode() != 0)
        return 1;
    if (IGTavData::IArea* seat = s.Data->Area(kSeat))
        seat->SetCondition(kHeadFellInDuel);
    s.Drama->SetVariable(VarExit3, 1);
    return RunSteps<kSeatFalls>(s, u"Scr4153BloodFightAtTheCastle");
}
constexpr SceneDef kVictory = SceneFunction(u"Knight22BloodFightVictory", &Victory);

// Whether he fell to the werewolf, kept in the work area for the test.
int ReadTheFall(CGTavScr& s)
{
    s.Result() = s.SceneChoice();
    return 1;
}
constexpr SceneDef kReadTheFall = SceneFunction(u"Knight22BloodFightReadsTheFall", &ReadTheFall);

enum class Fight
{
    Replayed = 1,
    Fell,
    Sword,
    FatherFalls
};

// clang-format off
// A stop in any piece ends the fight here: the pieces' results are not
// tested where they play, but no later piece draws and no effect of the
// victory applies after the game stopped.
constexpr auto kScr4153BloodFightAtTheCastle = Steps(
    ReplayGuard(), IfReplay(Fight::Replayed),
    Call(kSummons), Check(), Call(kForestPiece), Check(), Call(kGate), Check(), Call(kPassage), Check(),
    Call(kIllusionPiece), Check(), Call(kCorridors), Check(), Call(kWerewolf), Check(),
    Call(kReadTheFall), IfWork(CGTavScr::kResult, Cmp::Eq, 1, Fight::Fell),
    Call(kHalls), Check(), Call(kLady), Check(), Call(kFather), Check(),
    IfVar(VarWayOfSorrowsSword, Cmp::Eq, 1, Fight::Sword),
    Call(kDefeat), Check(), Call(kPrayer), Check(), Goto(Fight::FatherFalls),
    Label(Fight::Sword), Call(kHolySwordPiece), Check(),
    Label(Fight::FatherFalls), Call(kFatherFalls), Check(), Call(kAfter), Check(), Call(kReturn), Check(),
    Call(kVictory), Return(),
    Label(Fight::Replayed),
    Call(kSummons), Check(), Call(kForestPiece), Check(), Call(kGate), Check(), Call(kPassage), Check(),
    Call(kIllusionPiece), Check(), Call(kCorridors), Check(), Call(kWerewolf), Check(), Call(kHalls), Check(),
    Call(kLady), Check(), Call(kFather), Check(), Call(kHolySwordPiece), Check(), Call(kFatherFalls), Check(),
    Call(kAfter), Check(), Call(kReturn), Return(),
    Label(Fight::Fell));
// clang-format on

constexpr SceneDef kBloodFight = Scene<kScr4153BloodFightAtTheCastle>(u"Scr4153BloodFightAtTheCastle");

// The stage: no one holds the sword yet; knight 28 joins the fight's story
// when he stands in the princess's service at her seat.
int Scr4153DeathmatchAtTheCastle(CGTavScr& s)
{
    constexpr int kVincent = 28;
    constexpr int kSeat = 1;
    s.Drama->SetVariable(VarSwordHolder, 0);
    if (s.Drama->GetVariable(VarBloodFight28) == 1 && GetUnitField(s, kVincent, kUnitLife) == 1
        && GetUnitField(s, kVincent, kUnitLocation) == kSeat && GetUnitField(s, kVincent, kUnitMaster) == 1)
        s.Drama->SetVariable(VarProgress28, 11);
    return RunScene(s, kBloodFight);
}

constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr4153DeathmatchAtTheCastle", &Scr4153DeathmatchAtTheCastle),
    kBloodFight,
    kSummons,
    kForestPiece,
    kGate,
    kPassage,
    kIllusionPiece,
    kCorridors,
    kWerewolf,
    kHalls,
    kLady,
    kFather,
    kHolySwordPiece,
    kDefeat,
    kPrayer,
    kFatherFalls,
    kAfter,
    kReturn,
    kLightningMontage,
    // The names the turn-end rules and the gallery call the fight by.
    SceneFunction(u"Scr4153ObsidianCastleDeathmatch", &Scr4153DeathmatchAtTheCastle),
    Scene<kScr4153BloodFightAtTheCastle>(u"Scr4153ObsidianCastleBloodFight"),
    // The same pieces under the names the journey and the duel are also
    // known by.
    Scene<kScr4153DeathmatchForest>(u"Scr4153EnterCastle"),
    Scene<kScr4153DeathmatchGate>(u"Scr4153FamiliarGuide"),
    Scene<kScr4153DeathmatchPassage>(u"Scr4153ThroughTheGate"),
    Scene<kScr4153DeathmatchIllusion>(u"Scr4153IllusionCastle"),
    Scene<kScr4153DeathmatchCorridors>(u"Scr4153CastleHalls"),
    Scene<kScr4153DeathmatchHalls>(u"Scr4153GardenApproach"),
    Scene<kScr4153DeathmatchLadyInWaiting>(u"Scr4153ServantBride"),
    Scene<kScr4153DeathmatchFather>(u"Scr4153FathersConfession"),
    Scene<kScr4153DeathmatchDefeat>(u"Scr4153LightningDefeat"),
    Scene<kScr4153DeathmatchHolySword>(u"Scr4153CrystalSwordStrike"),
    Scene<kScr4153DeathmatchFatherFalls>(u"Scr4153FathersEnd"),
    Scene<kScr4153DeathmatchAfter>(u"Scr4153Aftermath"),
};

} // namespace

std::span<const SceneDef> Knight22BloodFightScenes4153()
{
    return kScenes;
}

} // namespace GTav
