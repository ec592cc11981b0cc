// Knight 22, Simon: the middle of his story. The groans heard from his room
// at night; the regent's spy sees his fit at the training ground, and the
// princess lets him go or gives him blood (her own drop, or the regent's);
// his father's lady-in-waiting comes to the castle and his father himself
// visits, drinks his blood and gives the castle three months; and the two
// dreams of the princess and her blood. The spy's report leaves whose blood
// he drank in SceneChoice for the turn-end rules.
#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off

constexpr const char16_t* kCorridor = kBac<"ha150000">;
constexpr const char16_t* kRegentRoom = kBac<"ha080000">;
constexpr const char16_t* kTrainingGround = kBac<"ha262000">;
constexpr const char16_t* kBackGarden = kBac<"ha092000">;
constexpr const char16_t* kThroneRoom = kBac<"ha070000">;
constexpr const char16_t* kTerrace = kBac<"ha280000">;
constexpr const char16_t* kDreamHall = kBac<"ha042000">;
constexpr const char16_t* kDreamForest = kBac<"ha172000">;
constexpr const char16_t* kDreamTable = kBac<"ha302200">;
constexpr const char16_t* kSickRoom = kBac<"ha310000">;
constexpr const char16_t* kSimonsRoom = kBac<"ha090000">;
constexpr const char16_t* kObsidianCastle = kBac<"ha010000">;
constexpr const char16_t* kObsidianHall = kBac<"ha071000">;
constexpr const char16_t* kKnifePicture = kBac<"ia010000">;
constexpr const char16_t* kBlack = kBac<"hb000100">;
constexpr const char16_t* kFlash = kBac<"hb000200">;
constexpr const char16_t* kRedVeil = kBac<"hb000001">;

constexpr const char16_t* kSimonFace = PathByCode<Cast::kSimon, 1001>();
constexpr const char16_t* kSimonRests = PathByCode<Cast::kSimon, 1020>();
constexpr const char16_t* kSimonWakes = PathByCode<Cast::kSimon, 1021>();
constexpr const char16_t* kSimonListens = PathByCode<Cast::kSimon, 1030>();
constexpr const char16_t* kSimonSays = PathByCode<Cast::kSimon, 1031>();
constexpr const char16_t* kSimonStands = PathByCode<Cast::kSimon, 1040>();
constexpr const char16_t* kSimonSpeaks = PathByCode<Cast::kSimon, 1041>();
constexpr const char16_t* kSimonGrimSays = PathByCode<Cast::kSimon, 1231>();
constexpr const char16_t* kSimonFirm = PathByCode<Cast::kSimon, 1241>();
constexpr const char16_t* kSimonPainedSays = PathByCode<Cast::kSimon, 1431>();
constexpr const char16_t* kSimonPained = PathByCode<Cast::kSimon, 1441>();
constexpr const char16_t* kRegentStands = PathByCode<Cast::kRegent, 20>();
constexpr const char16_t* kRegentSpeaks = PathByCode<Cast::kRegent, 21>();
constexpr const char16_t* kRegentListens = PathByCode<Cast::kRegent, 30>();
constexpr const char16_t* kRegentTells = PathByCode<Cast::kRegent, 31>();
constexpr const char16_t* kRegentStern = PathByCode<Cast::kRegent, 221>();
constexpr const char16_t* kRegentTroubled = PathByCode<Cast::kRegent, 421>();
constexpr const char16_t* kMaidStands = PathByCode<Cast::kMaid, 40>();
constexpr const char16_t* kMaidSpeaks = PathByCode<Cast::kMaid, 41>();
constexpr const char16_t* kMaidBright = PathByCode<Cast::kMaid, 141>();
constexpr const char16_t* kMaidWorried = PathByCode<Cast::kMaid, 441>();
constexpr const char16_t* kPrincessStands = PathByCode<Cast::kPrincess, 31>();
constexpr const char16_t* kRaoulStands = PathByCode<Cast::kRaoul, 30>();
constexpr const char16_t* kRaoulSpeaks = PathByCode<Cast::kRaoul, 31>();
constexpr const char16_t* kRaoulFace = PathByCode<Cast::kRaoul, 1>();
constexpr const char16_t* kHouseMotherFace = PathByCode<Cast::kHouseMother, 1>();
constexpr const char16_t* kSpyFace = PathByCode<Cast::kSpy, 1>();
constexpr const char16_t* kLadyFace = PathByCode<Cast::kElise, 1>();
constexpr const char16_t* kGarmFace = PathByCode<Cast::kGarm, 1>();
constexpr const char16_t* kViolaFace = PathByCode<Cast::kViola, 1>();
constexpr const char16_t* kGromFace = PathByCode<Cast::kGrom, 1>();

constexpr int kSceneChoice = CGTavScr::kSceneChoice;
constexpr int kSceneChoice2 = CGTavScr::kSceneChoice + 1;

template <int Scene, int Line> constexpr const char16_t* S = kVce<"sim", 4120, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* M = kMaiVce<4120, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* R = kRegVce<4120, Scene, Line>;
template <int Line> constexpr const char16_t* F = kVce<"rao", 4120, 32, Line>;

// Both affinities between the princess and him, unless in a replay.
template <class L> constexpr auto BothWays700(L skip)
{
    return OutsideReplay(skip, AddAffinity(1, 22, 700), AddAffinity(22, 1, 700));
}

// ---------------------------------------------------------------- the groans

enum class Groans { Raised = 1 };

constexpr auto kScr4120WeepingWoman = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kCorridor), Figure1(kRegentListens), Wait(30, 30), TextWindow(), Pause(20),
    Face(kHouseMotherFace),
    Speaks<Cast::kHouseMother>(u"摂政様、お忙しいところ申し訳ございません。"),
    Speaks<Cast::kHouseMother>(u"騎士寮のことで、どうしても", u"お耳に入れたいことがございまして。"),
    Face(nullptr), Figure1(kRegentTells),
    Speaks<Cast::kRegent>(VoiceLine { R<15, 1> }, u"寮母か。申してみよ。"),
    Figure1(kRegentListens), Face(kHouseMotherFace),
    Speaks<Cast::kHouseMother>(u"夜な夜な、シモン様のお部屋から", u"呻き声が聞こえるのでございます。"),
    Speaks<Cast::kHouseMother>(u"まるで女がすすり泣くような、", u"それは苦しげな声で……。"),
    Speaks<Cast::kHouseMother>(u"毎晩、夜更けになると始まって、", u"明け方まで続くのです。"),
    Speaks<Cast::kHouseMother>(u"若い騎士様たちは気味悪がって、", u"あの廊下を通りたがりません。"),
    Speaks<Cast::kHouseMother>(u"扉越しにお声をかけても、", u"シモン様は何もお答えにならなくて。"),
    Speaks<Cast::kHouseMother>(u"どうか、摂政様から", u"お話をお聞きいただけませんでしょうか。"),
    ClearScreen(), HideTextWindow(), Backdrop(kRegentRoom), Figure2(kMaidStands), Figure1(kRegentStands),
    Wait(20, 20), Face(kPrincessFace), TextWindow(), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<15, 2> }, u"姫様。シモン殿を呼び出し、", u"事情を問いただすべきかと存じます。"),
    Figure1(kRegentStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<15, 1> }, u"お待ちくださいませ、摂政様。"),
    Speaks<Cast::kMaid>(VoiceLine { M<15, 2> }, u"誰にでも、人に知られたくないことは", u"ございますもの。詮索はおやめになって。"),
    Figure2(kMaidStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<15, 3> }, u"……侍女殿の言うことにも、一理ある。"),
    Speaks<Cast::kRegent>(VoiceLine { R<15, 4> }, u"しばらくは様子を見ましょう。", u"ただし、これ以上続くようであれば別だ。"),
    BothWays700(Groans::Raised),
    EndScene());

// ---------------------------------------------------------------- the spy's report

// The princess lets him go: he leaves her service at once, in a replay too.
int ReleaseSimon(CGTavScr& s)
{
    constexpr int kKnight = 22;
    constexpr int kHomeArea = 1;
    IGTavData::IUnit* knight = s.Data->Unit(kKnight);
    IGTavData::IArea* home = s.Data->Area(kHomeArea);
    if (!knight)
        return 1;
    if (home)
        home->RemoveRetainer(knight->GetId());
    knight->SetContractTerm(0);
    knight->SetMaster(0);
    return 1;
}
constexpr SceneDef kReleaseSimon = SceneFunction(u"Knight22LeavesService", &ReleaseSimon);

constexpr auto kScr4120SpyReportPrincessBlood = Steps(
    SetTrace(kSceneChoice, 0),
    Music(0, kMus<"07">), Figure1(kRegentTells),
    Speaks<Cast::kRegent>(VoiceLine { R<23, 1> }, u"……姫様が、そう仰せならば。"),
    Speaks<Cast::kRegent>(VoiceLine { R<23, 2> }, u"こちらの小刀をお使いくださいませ。", u"よく清めてございます。"),
    Speaks<Cast::kRegent>(VoiceLine { R<23, 3> }, u"指先を、ほんの少しだけ。", u"……お痛みは、すぐに引きましょう。"),
    ClearScreen(), Backdrop(kKnifePicture), Transition(30), WaitPage(30),
    TextWindow(), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<23, 1> }, u"……姫君の血だ。", u"一滴たりとも、無駄にはせん。"),
    CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(VoiceLine { R<23, 4> }, u"シモン殿、一滴だけだ。", u"それ以上は許さぬぞ。"),
    Face(nullptr),
    Speaks<Cast::kSimon>(VoiceLine { S<23, 2> }, u"……温かい。", u"渇きが、嘘のように引いていく。"),
    ClearScreen(), Backdrop(kBlack), Wait(20, 20),
    Backdrop(kTerrace), Figure1(kRegentStands), Figure2(kSimonStands), Wait(20, 20),
    WindowWithFace(), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<23, 3> }, u"姫君、礼を言う。", u"この恩は、生涯忘れん。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<23, 5> }, u"礼ならば、姫様のお心に剣で報いよ。", u"私からは、それだけだ。"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<23, 4> }, u"心得た、摂政殿。"),
    Speaks<Cast::kSimon>(VoiceLine { S<23, 5> }, u"この身が続く限り、", u"姫君の剣となろう。"));

constexpr SceneDef kPrincessBlood = Scene<kScr4120SpyReportPrincessBlood>(u"Scr4120SpyReportPrincessBlood");

enum class Regent { MustBeMe = 1, Experience, Joking, Resolve };

constexpr auto kScr4120SpyReportRegentBlood = Steps(
    Figure1(kRegentStern),
    Speaks<Cast::kRegent>(VoiceLine { R<24, 1> }, u"わ、私の血を？"),
    Figure1(kRegentTroubled),
    Speaks<Cast::kRegent>(VoiceLine { R<24, 2> }, u"姫様、お戯れを……。"),
    Figure1(kRegentStands), Figure2(kSimonPained),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 1> }, u"……摂政殿の血、か。"),
    Figure2(kSimonStands), Figure1(kRegentStern),
    Speaks<Cast::kRegent>(VoiceLine { R<24, 3> }, u"姫様、どうか冗談だと", u"おっしゃってくださいませ。"),
    Speaks<Cast::kRegent>(VoiceLine { R<24, 4> }, u"私の血など、飲んだところで", u"何の足しにもなりますまい。"),
    ChoicePrompt(),
    Choose(u"scr/4120.txt(1078)", u"わたしが与えるべきじゃない？", u"いい経験になるわ", u"冗談よ、わたしがあげる"),
    Branch(Regent::MustBeMe, Regent::Experience, Regent::Joking),
    Goto(Regent::Resolve),
    Label(Regent::MustBeMe), Speaks<Cast::kPrincess>(u"やっぱり、わたしが与えるべきじゃない？"), Goto(Regent::Resolve),
    Label(Regent::Experience), Speaks<Cast::kPrincess>(u"何事も経験よ。"), Goto(Regent::Resolve),
    Label(Regent::Joking), Speaks<Cast::kPrincess>(u"冗談よ。わたしの血をあげるわ。"), Call(kPrincessBlood), Return(),
    Label(Regent::Resolve),
    Figure1(kRegentTroubled),
    Speaks<Cast::kRegent>(VoiceLine { R<24, 5> }, u"……姫様の御身に、", u"傷をつけるわけにはまいりませぬ。"),
    Figure1(kRegentStern),
    Speaks<Cast::kRegent>(VoiceLine { R<24, 6> }, u"よろしい。覚悟を決めましょう。"),
    Speaks<Cast::kRegent>(VoiceLine { R<24, 7> }, u"シモン殿、一滴だけだ。", u"それ以上は断じて許さぬ。"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 2> }, u"……恩に着る、摂政殿。"),
    ClearScreen(), Backdrop(kFlash), Wait(10, 10),
    Backdrop(kTerrace), Face(kPrincessFace), Figure2(kSimonStands), Figure1(kRegentSpeaks), Wait(0, 20),
    TextWindow(),
    Speaks<Cast::kRegent>(VoiceLine { R<24, 8> }, u"……ふむ。思ったほど", u"痛くはないものだな。"),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 3> }, u"男の血は、硬い味がする。", u"……だが、助かった。"),
    ClearScreen(), Transition(0), Backdrop(kBlack), Wait(20, 20),
    Backdrop(kTerrace), Figure1(kRegentStands), Figure2(kSimonStands), Wait(20, 20),
    TextWindow(), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<24, 4> }, u"摂政殿、礼を言う。", u"この借りは、必ず返そう。"),
    Figure2(kSimonStands), Figure1(kRegentTroubled),
    Speaks<Cast::kRegent>(VoiceLine { R<24, 9> }, u"……二度目はないぞ。", u"肝に銘じておけ。"));

constexpr SceneDef kRegentBlood = Scene<kScr4120SpyReportRegentBlood>(u"Scr4120SpyReportRegentBlood");

enum class Blood { Fingertip = 1, RegentGives };

constexpr auto kScr4120SpyReportBlood = Steps(
    Music(10, nullptr),
    Speaks<Cast::kPrincess>(u"わたしの血をあげるわ。"),
    Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<22, 1> }, u"姫君……！　何を言われる。"),
    Figure2(kSimonStands), Figure1(kRegentStern),
    Speaks<Cast::kRegent>(VoiceLine { R<22, 1> }, u"なりませぬ、姫様！", u"御身に傷をつけるなど！"),
    Figure1(kRegentStands), Figure2(kSimonPained),
    Speaks<Cast::kSimon>(VoiceLine { S<22, 2> }, u"……摂政殿の申すとおりだ。", u"姫君の血を、いただくわけには……。"),
    Figure2(kSimonStands), ChoicePrompt(),
    Choose(u"scr/4120.txt(890)", u"指先から一滴だけよ", u"じゃあ摂政の血をあげて"),
    SetTrace(kSceneChoice, 1),
    Branch(Blood::Fingertip, Blood::RegentGives),
    Return(),
    Label(Blood::Fingertip), Speaks<Cast::kPrincess>(u"指先から、一滴だけよ。"), Call(kPrincessBlood), Return(),
    Label(Blood::RegentGives), Music(10, kMus<"10">),
    Speaks<Cast::kPrincess>(u"それなら、摂政の血をあげて。"), Call(kRegentBlood));

constexpr SceneDef kBloodBranch = Scene<kScr4120SpyReportBlood>(u"Scr4120SpyReportBlood");

enum class Report { LetGo = 1, Blood };

constexpr auto kScr4120SpyReportBody = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kRegentRoom), Figure1(kRegentListens), Wait(30, 30),
    TextWindow(), Face(kSpyFace),
    Speaks<Cast::kSpy>(u"摂政様、ご報告いたします。", u"本日の昼、練兵場でのことです。"),
    ClearScreen(), HideTextWindow(), Backdrop(kTrainingGround), Figure2(kSimonSays), Wait(0, 20),
    TextWindow(), Figure2(kSimonListens), Face(kSpyFace),
    Speaks<Cast::kSpy>(u"稽古の相手の頬を、木剣がかすめ、", u"わずかに血が流れました。"),
    Face(nullptr), Figure2(kSimonPainedSays),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 1> }, u"……っ、血の、匂い……。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"010">), Wait(20, 30),
    Face(kSpyFace),
    Speaks<Cast::kSpy>(u"シモン殿は顔色を変え、", u"その場から走り去りました。"),
    HideTextWindow(), Backdrop(kBackGarden), Figure2(kSimonPainedSays), Wait(0, 20),
    TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 2> }, u"はぁ……はぁ……。", u"静まれ……静まってくれ……。"),
    Face(kSpyFace),
    Speaks<Cast::kSpy>(u"後を追いますと、裏庭の木陰で", u"うずくまっておられました。"),
    Speaks<Cast::kSpy>(u"喉を掻きむしり、獣のような声で", u"呻いておいででした。"),
    Speaks<Cast::kSpy>(u"その目は、血のように赤く", u"光っておりました。"),
    Face(nullptr),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 3> }, u"俺は、獣ではない……。", u"獣になど、なるものか……！"),
    CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 1> }, u"……そうか。下がってよい。"),
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kThroneRoom), Figure1(kRegentTells),
    Face(kPrincessFace), Wait(0, 20),
    TextWindow(),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 2> }, u"姫様。シモン殿のことで、", u"お耳に入れておきたいことがございます。"),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 3> }, u"今から本人を呼び、", u"姫様の御前で問いただします。"),
    ClearScreen(), Backdrop(kBlack), Wait(20, 20),
    Backdrop(kTerrace), Figure1(kRegentStands), Figure2(kSimonStands), Wait(20, 20),
    WindowWithFace(), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 4> }, u"シモン殿。まず詫びておこう。", u"私は貴殿に、密偵をつけていた。"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 4> }, u"……気づいていた。", u"夜ごと、扉の外に人の気配があった。"),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 5> }, u"咎めはせん。", u"摂政殿の立場なら、当然のことだ。"),
    Figure2(kSimonStands), Figure1(kRegentStern),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 5> }, u"ならば、率直に訊く。", u"貴殿は、人の血を糧に生きておるのか。"),
    Figure1(kRegentStands), Figure2(kSimonFirm),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 6> }, u"……そうだ。"),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 7> }, u"だが、父のような生粋の夜の眷属とは違う。", u"俺の母は、人間だった。"),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 8> }, u"人の食べ物でも生きていける。", u"血が要るのは、ほんの少しだけだ。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 6> }, u"ほんの少し、とは？"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 9> }, u"指先から落とす一滴で足りる。", u"それを、時折もらえればよい。"),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 10> }, u"故郷では、領民が進んで", u"分けてくれていた。"),
    Figure2(kSimonStands), Figure1(kRegentStern),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 7> }, u"噛みついて、人を操ることも", u"できると聞くが。"),
    Figure1(kRegentStands), Figure2(kSimonFirm),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 11> }, u"……できる。", u"牙を立てた相手の心を、支配する力だ。"),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 12> }, u"だが誓って、", u"一度も使ったことはない。"),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 13> }, u"あれは、人を人でなくする力だ。", u"父が好んで使う、呪わしい力だ。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 8> }, u"では、この城に来てから", u"血はどうしていた。"),
    Figure1(kRegentStands), Figure2(kSimonPained),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 14> }, u"……一滴も、口にしていない。"),
    Figure2(kSimonStands), Figure1(kRegentStern),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 9> }, u"夜ごとの呻き声は、そのためか。"),
    Figure1(kRegentStands), Figure2(kSimonPained),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 15> }, u"渇きが、日ごとに強くなる。", u"夜になると、抑えがきかなくなるのだ。"),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 16> }, u"今日も、稽古相手の血を見て……", u"危うく、正気を失うところだった。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 10> }, u"なぜ、誰にも相談しなかった。"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 17> }, u"血をくれと頼めば、", u"皆が俺を化け物と見る。"),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 18> }, u"それに……", u"求めれば、求めるほど欲しくなる。"),
    Figure2(kSimonStands), Figure1(kRegentStern),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 11> }, u"それが、貴殿の恐れか。"),
    Figure1(kRegentStands), Figure2(kSimonPained),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 19> }, u"ああ。俺は、父のようになるのが怖い。"),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 20> }, u"人を糧としか見ず、", u"心を操って弄ぶ、あの男のように。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 12> }, u"……では、どうするつもりだ。"),
    Figure1(kRegentStands), Figure2(kSimonFirm),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 21> }, u"この城を去る。"),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 22> }, u"これ以上ここにいれば、", u"いつか姫君を傷つける。"),
    Figure2(kSimonStands), Figure1(kRegentTroubled),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 13> }, u"……姫様は、いかがお考えか。"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 23> }, u"姫君。短い間だったが、", u"ここでの日々は、悪くなかった。"),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 24> }, u"俺にはもう、", u"ここにいる資格はない。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<21, 14> }, u"姫様、ご判断を。"),
    Figure1(kRegentStands), Figure2(kSimonPained),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 25> }, u"……暇を、いただきたい。"),
    Figure2(kSimonStands), ChoicePrompt(),
    Choose(u"scr/4120.txt(827)", u"どこへでも行くといいわ", u"わたしの血をあげる").IntoTrace(kSceneChoice2),
    Branch(Report::LetGo, Report::Blood),
    Return(),
    Label(Report::LetGo), Speaks<Cast::kPrincess>(u"どこへでも、好きなところへ行くといいわ。"),
    Figure2(kSimonPained),
    Speaks<Cast::kSimon>(VoiceLine { S<21, 26> }, u"……世話になった。達者でな、姫君。"),
    Call(kReleaseSimon),
    EndScene(), Return(),
    Label(Report::Blood), Call(kBloodBranch));

constexpr SceneDef kSpyReportBody = Scene<kScr4120SpyReportBody>(u"Scr4120SpyReportBody");

// The body's stop also ends the report: the end step would otherwise draw
// after the game stopped.
constexpr auto kScr4120SpyReport = Steps(Call(kSpyReportBody), Check(), EndScene());

// ---------------------------------------------------------------- the homeland child

constexpr auto kScr4120HomelandChildDeparture = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kCorridor), Wait(30, 30),
    TextWindow(), Face(kLadyFace),
    Speaks<Cast::kElise>(u"……お久しゅうございます、シモン様。"),
    Figure2(kSimonSays), Sound(kSnd<"008">), Wait(20, 30),
    Figure2(kSimonListens),
    Speaks<Cast::kElise>(u"このお城で、お待ちしておりましたわ。"),
    Face(nullptr), Figure2(kSimonGrimSays),
    Speaks<Cast::kSimon>(VoiceLine { S<31, 1> }, u"エリーズ……父の花嫁が、", u"なぜ、この城にいる。"),
    Face(kLadyFace), Figure2(kSimonListens),
    Speaks<Cast::kElise>(u"旦那様のお言いつけで、ここにて", u"旦那様のお越しをお待ちしております。"),
    Face(nullptr), Figure2(kSimonGrimSays),
    Speaks<Cast::kSimon>(VoiceLine { S<31, 2> }, u"父が、ここへ来るだと？", u"……何のために。"),
    Face(kLadyFace), Figure2(kSimonListens),
    Speaks<Cast::kElise>(u"それより、お顔の色が優れませんわ。", u"渇いておいでなのでしょう？"),
    Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<31, 3> }, u"……お前には、関わりのないことだ。"),
    Face(kLadyFace), Figure2(kSimonListens),
    Speaks<Cast::kElise>(u"どうぞ、わたくしの血を", u"お召し上がりくださいませ。"),
    Face(nullptr), Figure2(kSimonGrimSays),
    Speaks<Cast::kSimon>(VoiceLine { S<31, 4> }, u"いらん。"),
    Speaks<Cast::kSimon>(VoiceLine { S<31, 5> }, u"父の差し出す血など、", u"一滴たりとも口にするものか。"),
    EndScene());

constexpr auto kScr4120HomelandChildFather = Steps(
    ClearScreen(), HideTextWindow(), Sound(kSnd<"058">), Backdrop(kSimonsRoom), Figure2(kSimonSays),
    Wait(20, 20), TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 1> }, u"……この気配。来たのか。"),
    Music(30, kMus<"13">), Face(kRaoulFace),
    Speaks<Cast::kRaoul>(VoiceLine { F<1> }, u"久しいな、シモン。", u"出迎えもせぬとは、冷たい息子だ。"),
    Face(nullptr),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 2> }, u"……ラウル様。"),
    HideTextWindow(), Figure1(kRaoulSpeaks), Figure2(kSimonListens), Wait(0, 10), TextWindow(),
    Speaks<Cast::kRaoul>(VoiceLine { F<2> }, u"ひどい顔だ。", u"人間の城で、渇きを堪えておるのか。"),
    Figure1(kRaoulStands), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 3> }, u"あなたには関わりのないことだ。"),
    Overlay(kRedVeil), Sound(kSnd<"064">), Backdrop(kTerrace), Wait(20, 20),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 4> }, u"ぐっ……！　何をする……！"),
    Figure1(kRaoulSpeaks), Figure2(kSimonListens),
    Speaks<Cast::kRaoul>(VoiceLine { F<3> }, u"動くな。少し、味見をするだけだ。"),
    Figure1(kRaoulStands), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 5> }, u"やめろ……。", u"首筋から、牙を抜け……！"),
    Figure1(kRaoulSpeaks), Figure2(kSimonListens),
    Speaks<Cast::kRaoul>(VoiceLine { F<4> }, u"ふむ。薄い血だ。", u"人の母を持つと、こうも濁るか。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<5> }, u"だが、面白い味が混じっておる。", u"……あの王女の匂いだな。"),
    Figure1(kRaoulStands), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 6> }, u"姫君に、手を出すな……！"),
    ClearScreen(), Transition(0), Backdrop(kFlash), Wait(20, 20),
    Backdrop(kTerrace), Figure1(kRaoulStands), Figure2(kSimonListens), Wait(20, 20),
    TextWindow(), ClearLayer(Layer::Figure2), Sound(kSnd<"020">), Wait(10, 20),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 7> }, u"はぁ……はぁ……。"),
    Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<6> }, u"膝をついたか。情けない。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<7> }, u"その程度で、私の邪魔をするつもりか。"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 8> }, u"この国は、あなたには渡さん。"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<8> }, u"渡さぬ、か。", u"お前に何ができる。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<9> }, u"私の血を引きながら、", u"人の真似事をしておるお前に。"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 9> }, u"俺は、あなたとは違う。"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<10> }, u"違う？　くく、何が違う。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<11> }, u"渇けば血を求める。", u"お前も私も、同じ夜の眷属だ。"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(u"……っ。"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<12> }, u"言い返せまい。"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 10> }, u"何をしに来た。", u"俺の血を吸いに来ただけではあるまい。"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<13> }, u"話が早くて助かる。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<14> }, u"この国の玉座は、いずれ私のものとなる。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<15> }, u"王女が大人しく玉座を明け渡すなら、", u"命までは取らぬ。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<16> }, u"だが、逆らうならば……", u"城ごと夜の闇に沈めてくれよう。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<17> }, u"猶予は三月だ。", u"王女にそう伝えよ。"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 11> }, u"三月……。"),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 12> }, u"姫君が、あなたに屈するものか。"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<18> }, u"ならば、城が落ちるだけのこと。"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 13> }, u"その前に、俺があなたを止める。"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<19> }, u"ほう。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<20> }, u"お前が私に刃を向けると？", u"……母親に似て、愚かなことだ。"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 14> }, u"母のことを、口にするな！"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<21> }, u"あれは、よく尽くす女だった。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<22> }, u"最後まで、私を待ち続けておったそうだな。"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 15> }, u"一度も会いに来なかったくせに……！"),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 16> }, u"母は、あなたの名を呼びながら死んだ。"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<23> }, u"人の命は短い。", u"いちいち看取ってなどおれぬ。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<24> }, u"お前もいずれ知る。", u"人と交われば、残されるのは己だけだと。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<25> }, u"あの王女も、いずれはお前を残して", u"老いて死ぬ。"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 17> }, u"……それでも、構わん。"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<26> }, u"くく……。", u"ずいぶんと入れ込んだものだ。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<27> }, u"ならば、せいぜい守ってみせよ。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<28> }, u"私の三人の従者を相手に、", u"お前ひとりで何ができるか見物だ。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<29> }, u"それとも、王女の血を吸って", u"私の側に戻るか？"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 18> }, u"断る。"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<30> }, u"そうか。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<31> }, u"では、三月後にまた会おう。"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 19> }, u"待て、ラウル……！"),
    Face(nullptr),
    Speaks<Cast::kRaoul>(VoiceLine { F<32> }, u"ひとつ忠告しておく。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<33> }, u"渇きは、堪えるほどに強くなる。", u"いずれお前は、王女の首筋に牙を立てる。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<34> }, u"そのときが、楽しみだ。"),
    ClearLayer(Layer::Figure1), ClearScreen(), Backdrop(kBlack), Wait(20, 20),
    Backdrop(kRegentRoom), Music(0, kMus<"06">), Figure1(kRegentStands), Figure2(kSimonStands), Wait(20, 20),
    WindowWithFace(), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 20> }, u"摂政殿、話がある。", u"姫君にも、聞いていただきたい。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<32, 1> }, u"顔色が悪いな。何があった。"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 21> }, u"黒貴族ラウルが、俺の部屋に来た。"),
    Figure2(kSimonStands), Figure1(kRegentStern),
    Speaks<Cast::kRegent>(u"何だと？"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 22> }, u"隠していたことを詫びる。", u"……ラウルは、俺の父だ。"),
    Figure2(kSimonStands), Figure1(kRegentStern),
    Speaks<Cast::kRegent>(VoiceLine { R<32, 3> }, u"貴殿が、黒貴族の子……。"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 23> }, u"父は、三月のうちに玉座を明け渡せと言った。", u"さもなくば、この城を攻めると。"),
    Figure2(kSimonStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { R<32, 4> }, u"三月……。"),
    Speaks<Cast::kRegent>(VoiceLine { R<32, 5> }, u"なぜ、それを私どもに告げる。", u"貴殿は父の側の者ではないのか。"),
    Speaks<Cast::kRegent>(VoiceLine { R<32, 6> }, u"いや……問うまでもないか。", u"その首の傷を見れば、わかる。"),
    Speaks<Cast::kRegent>(VoiceLine { R<32, 7> }, u"城の守りを固めましょう。", u"姫様、ご安心くださいませ。"),
    Figure1(kRegentStands), Figure2(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 24> }, u"父には、三人の従者がいる。", u"いずれも人の手に負える相手ではない。"),
    Speaks<Cast::kSimon>(VoiceLine { S<32, 25> }, u"奴らが来たら、俺が相手をする。", u"それが、せめてもの償いだ。"),
    Music(30, kMus<"13">), ClearScreen(), Transition(0), Backdrop(kBlack), Wait(20, 20),
    Backdrop(kObsidianCastle), Wait(20, 20), Pause(20),
    ClearScreen(), HideTextWindow(), Backdrop(kObsidianHall), Figure1(kRaoulSpeaks), Wait(0, 20),
    TextWindow(),
    Speaks<Cast::kRaoul>(VoiceLine { F<35> }, u"我が従者たちよ、集え。"),
    Sound(kSnd<"049">), Face(kGarmFace), Figure1(kRaoulStands),
    Speaks<Cast::kGarm>(u"ガルム、ここに。"),
    Face(nullptr), Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<36> }, u"ガルム。牙を研いでおけ。"),
    Sound(kSnd<"025">), Face(kViolaFace), Figure1(kRaoulStands),
    Speaks<Cast::kViola>(u"ヴィオラ、御前に。", u"ご機嫌麗しゅう、ラウル様。"),
    Face(nullptr), Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<37> }, u"ヴィオラ。城の者どもを惑わせる支度を。"),
    Sound(kSnd<"043">), Face(kGromFace), Figure1(kRaoulStands),
    Speaks<Cast::kGrom>(u"グルル……グロム、御前に。", u"我が主よ、腹が減った。"),
    Face(nullptr), Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<38> }, u"グロム。じきに好きなだけ食わせてやる。"),
    Face(kGarmFace), Figure1(kRaoulStands),
    Speaks<Cast::kGarm>(u"して、主よ。標的は？"),
    Face(nullptr), Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<39> }, u"王女の城だ。三月後の夜、攻め落とす。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<40> }, u"王女は生かして連れて来い。", u"あれは、私の花嫁にする。"),
    Face(kViolaFace), Figure1(kRaoulStands),
    Speaks<Cast::kViola>(u"まあ、妬けますこと。", u"ご子息は、いかがなさいます？"),
    Face(kGromFace),
    Speaks<Cast::kGrom>(u"シモン……喰ろうても、よいか？"),
    Face(kGarmFace),
    Speaks<Cast::kGarm>(u"よせ、グロム。", u"あれは、主の血を引く者だ。"),
    Speaks<Cast::kGarm>(u"……とはいえ、牙を向けてくるなら", u"俺が噛み裂くまで。"),
    Face(kGromFace),
    Speaks<Cast::kGrom>(u"グルル……。"),
    Face(nullptr), Figure1(kRaoulSpeaks),
    Speaks<Cast::kRaoul>(VoiceLine { F<41> }, u"好きにせよ。", u"あれはもう、私の子ではない。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<42> }, u"我に逆らう者は、", u"血を分けた者とて容赦はせぬ。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<43> }, u"行け。夜は、我らのものだ。"),
    Speaks<Cast::kRaoul>(VoiceLine { F<44> }, u"……待っておれ、王女よ。"));

constexpr SceneDef kDeparture = Scene<kScr4120HomelandChildDeparture>(u"Scr4120HomelandChildDeparture");
constexpr SceneDef kFather = Scene<kScr4120HomelandChildFather>(u"Scr4120HomelandChildFather");

enum class Homeland { Raised = 1 };

// The troubled summons greeting is set first, in a replay too. A stop in the
// first piece ends the chapter: the father's piece would otherwise draw its
// stage after the game stopped.
constexpr auto kScr4120HomelandChild = Steps(
    SetVar(VarSummonGuise22, 1),
    Call(kDeparture), Check(),
    Call(kFather), Check(),
    BothWays700(Homeland::Raised),
    EndScene());

// ---------------------------------------------------------------- the dreams

constexpr auto kScr4120Nightmare = Steps(
    Sound(kSnd<"009">), Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kDreamHall), Figure1(kPrincessStands), Wait(20, 30),
    TextWindow(), Face(kSimonFace),
    Speaks<Cast::kPrincess>(u"シモン、こんな夜更けにどうしたの？"),
    HideTextWindow(), Sound(kSnd<"009">), Backdrop(kDreamForest), Wait(20, 30, kTrs<"6">),
    TextWindow(), Face(kSimonFace),
    Speaks<Cast::kPrincess>(u"待って、シモン。", u"どこへ連れて行くの？"),
    Speaks<Cast::kPrincess>(u"ここは……森の中？", u"お城から、ずいぶん離れてしまったわ。"),
    HideTextWindow(), Transition(0), Pause(30),
    TextWindow(), Face(kSimonFace),
    Speaks<Cast::kPrincess>(u"どうして黙っているの？"),
    HideTextWindow(), Transition(0), Pause(30),
    TextWindow(), Face(kSimonFace),
    Speaks<Cast::kPrincess>(u"シモン、あなたの目……", u"どうしてそんなに赤いの？"),
    Speaks<Cast::kPrincess>(u"その牙は……", u"まるで、狼みたい……。"),
    Speaks<Cast::kPrincess>(u"いや……来ないで……。"),
    Speaks<Cast::kPrincess>(u"いやぁぁぁっ！"),
    Sound(kSnd<"021">), ClearScreen(), Backdrop(kFlash), Transition(0), Pause(30),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(VoiceLine { M<81, 1> }, u"シモン様！　シモン様ったら！"),
    HideTextWindow(), ClearScreen(), Backdrop(kBlack), Transition(0), Music(30, kMus<"06">),
    Backdrop(kSickRoom), Figure1(kMaidSpeaks), Wait(20, 20),
    TextWindow(),
    Speaks<Cast::kMaid>(VoiceLine { M<81, 2> }, u"こんなところでお休みになって、", u"どうなさいましたの？"),
    Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 1> }, u"……侍女殿？　ここは……。"),
    Face(nullptr),
    Speaks<Cast::kMaid>(VoiceLine { M<81, 3> }, u"お城でございますよ。", u"ひどくうなされておいででしたわ。"),
    HideTextWindow(), Figure2(kSimonWakes), Transition(0), Pause(20),
    TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 2> }, u"夢、か……。"),
    Figure1(kMaidWorried), Figure2(kSimonRests),
    Speaks<Cast::kMaid>(VoiceLine { M<81, 4> }, u"悪い夢でもご覧に？"),
    Figure1(kMaidStands), Figure2(kSimonWakes),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 3> }, u"……ああ。ひどい夢だった。", u"思い出したくもない。"),
    Figure1(kMaidSpeaks), Figure2(kSimonRests),
    Speaks<Cast::kMaid>(VoiceLine { M<81, 5> }, u"お顔が真っ青ですわ。", u"医務室の先生をお呼びしましょうか。"),
    Figure1(kMaidStands), Figure2(kSimonWakes),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 4> }, u"いや、いい。", u"少し休めば治る。"),
    Figure1(kMaidBright), Figure2(kSimonRests),
    Speaks<Cast::kMaid>(VoiceLine { M<81, 6> }, u"ご無理はなさらないでくださいましね。"),
    Figure1(kMaidStands), Figure2(kSimonWakes),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 5> }, u"……すまん、侍女殿。", u"このことは、姫君には黙っていてくれ。"),
    ClearLayer(Layer::Figure2),
    EndScene());

constexpr auto kScr4120PrincessCooking = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kDreamTable), Figure1(kPrincessStands), Wait(30, 30),
    TextWindow(), Face(kSimonFace),
    Speaks<Cast::kPrincess>(u"シモン、お待たせ。", u"今日は、わたしが料理をしてみたの。"),
    Speaks<Cast::kPrincess>(u"さあ、召し上がれ。", u"お口に合うといいんだけど。"),
    HideTextWindow(), Transition(0), Pause(30),
    TextWindow(), Face(kSimonFace),
    Speaks<Cast::kPrincess>(u"あら、食べないの？"),
    Speaks<Cast::kPrincess>(u"……そう。", u"本当に欲しいのは、料理じゃないのね。"),
    Speaks<Cast::kPrincess>(u"あなたが欲しいのは、わたしでしょう？"),
    Music(30, nullptr), HideTextWindow(), Transition(0), Pause(30),
    TextWindow(), Face(kSimonFace),
    Speaks<Cast::kPrincess>(u"いいのよ。", u"わたしの血を、好きなだけ飲んで。"),
    Say(Cast::kPrincess.plate, u"さあ、シモン……。"), Transition(0), Pause(0),
    Sound(kSnd<"021">), Backdrop(kFlash), ClearLayer(Layer::Figure1), Transition(30), WaitPage(30),
    Music(30, kMus<"06">), Backdrop(kSickRoom), Wait(20, 20),
    TextWindow(), Face(kSimonFace),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 1> }, u"……っ！"),
    Face(nullptr), Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 2> }, u"……医務室、か。", u"稽古の後に倒れて、運ばれたのだったな。"),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 3> }, u"また、あの夢だ。"),
    Figure2(kSimonPainedSays),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 4> }, u"姫君が料理をふるまってくれて……", u"最後には、その首筋を差し出す夢。"),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 5> }, u"夢の中の俺は、", u"ためらいもせず牙を立てる。"),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 6> }, u"……喉が、焼けるようだ。"),
    Figure2(kSimonGrimSays),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 7> }, u"欲しいのは、姫君の血だ。", u"……もう、ごまかしようがない。"),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 8> }, u"このままでは、いつか夢が", u"まことになってしまう。"),
    Figure2(kSimonSays),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 9> }, u"……しっかりしろ、シモン。"),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 10> }, u"俺は、姫君の騎士だ。", u"獣になり下がってなるものか。"),
    EndScene());

constexpr SceneDef kScenes[] = {
    Scene<kScr4120WeepingWoman>(u"Scr4120WeepingWoman"),
    Scene<kScr4120SpyReport>(u"Scr4120SpyReport"),
    kSpyReportBody,
    kBloodBranch,
    kRegentBlood,
    kPrincessBlood,
    Scene<kScr4120HomelandChild>(u"Scr4120HomelandChild"),
    kDeparture,
    kFather,
    Scene<kScr4120Nightmare>(u"Scr4120Nightmare"),
    Scene<kScr4120PrincessCooking>(u"Scr4120PrincessCooking"),
    // The same pieces under the names the blood and ultimatum pieces are
    // also known by.
    Scene<kScr4120SpyReportPrincessBlood>(u"Scr4120DropOfBlood"),
    Scene<kScr4120HomelandChildFather>(u"Scr4120FathersUltimatum"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight22CastleScenes4120()
{
    return kScenes;
}

} // namespace GTav
