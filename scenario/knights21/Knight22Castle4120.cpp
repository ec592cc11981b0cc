// Knight 22, Simon: the middle of his story. The groans heard from his room
// at night; the regent's spy sees his fit at the training ground, and the
// princess lets him go or gives him blood (her own drop, or the regent's);
// his father's lady-in-waiting comes to the castle and his father himself
// visits, drinks his blood and gives the castle three months; and the two
// dreams of the princess and her blood. The spy's report leaves whose blood
// he drank in SceneChoice for the turn-end rules.
#include "cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// ---------------------------------------------------------------- the groans

// clang-format off
enum class Groans { Raised = 1 };

// Registered directly in kScenes and closed by its own EndScene, so it runs as a whole scene and
// is not called from another piece. Voiced lines use Voice<speaker, 4120, 15, n>, where n counts
// up separately for each speaker in group 15: Regent 1 to 4, Maid 1 to 2. The house mother's lines
// carry no Voice argument. Knight 22's affinity change comes after all the dialogue, wrapped in
// OutsideReplay and tagged with Groans::Raised, just before EndScene. A new voiced line here takes
// the next free index for its speaker in this group.
constexpr auto kScr4120WeepingWoman = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha150000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(30, 30), TextWindow(), Pause(20),
    CastFace<Cast::kHouseMother, 0, 1>(),
    Speaks<Cast::kHouseMother>(u"摂政様、お忙しいところ申し訳ございません。"),
    Speaks<Cast::kHouseMother>(u"騎士寮のことで、どうしても", u"お耳に入れたいことがございまして。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 15, 1>(), u"寮母か。申してみよ。"),
    FigureByCode<Cast::kRegent, 30>(Layer::Figure1), CastFace<Cast::kHouseMother, 0, 1>(),
    Speaks<Cast::kHouseMother>(u"夜な夜な、シモン様のお部屋から", u"呻き声が聞こえるのでございます。"),
    Speaks<Cast::kHouseMother>(u"まるで女がすすり泣くような、", u"それは苦しげな声で……。"),
    Speaks<Cast::kHouseMother>(u"毎晩、夜更けになると始まって、", u"明け方まで続くのです。"),
    Speaks<Cast::kHouseMother>(u"若い騎士様たちは気味悪がって、", u"あの廊下を通りたがりません。"),
    Speaks<Cast::kHouseMother>(u"扉越しにお声をかけても、", u"シモン様は何もお答えにならなくて。"),
    Speaks<Cast::kHouseMother>(u"どうか、摂政様から", u"お話をお聞きいただけませんでしょうか。"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Wait(20, 20), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 15, 2>(), u"姫様。シモン殿を呼び出し、", u"事情を問いただすべきかと存じます。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 15, 1>(), u"お待ちくださいませ、摂政様。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 15, 2>(), u"誰にでも、人に知られたくないことは", u"ございますもの。詮索はおやめになって。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 15, 3>(), u"……侍女殿の言うことにも、一理ある。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 15, 4>(), u"しばらくは様子を見ましょう。", u"ただし、これ以上続くようであれば別だ。"),
    OutsideReplay(Groans::Raised, AffinityBothWays(22, 700)),
    EndScene());
// clang-format on

// ---------------------------------------------------------------- the spy's report

// The princess lets him go: he leaves her service at once, in a replay too.
int ReleaseSimon(SceneScript& s)
{
    // The same knight number the groans and homeland scenes pass to AffinityBothWays, so all three
    // pieces act on one unit number.
    constexpr int kKnight = 22;
    // Only area 1 is asked to drop the knight from its retainers. No other area is looked up or
    // changed.
    constexpr int kHomeArea = 1;
    // Unit and Area can each give back null, and both results are checked before use. The knight's
    // missing case ends the function; the area's missing case only skips one step.
    IGTavData::IUnit* knight = s.Data->Unit(kKnight);
    IGTavData::IArea* home = s.Data->Area(kHomeArea);
    // Without the unit there is nothing to change, so the function stops here. It returns the same
    // 1 it gives on success, so the result alone does not tell the caller whether anything was
    // done.
    if (!knight)
        return 1;
    // A missing area skips only the retainer removal. The contract and master are still reset
    // below, so the unit is released even when area 1 cannot be found. The id comes from the unit
    // itself and is read before the unit's own fields are changed.
    if (home)
        home->RemoveRetainer(knight->GetId());
    // The contract term becomes kContractFree and the master becomes 0 on every path that passes
    // the null check. Both writes go to the unit object, whatever the area lookup returned.
    knight->SetContractTerm(kContractFree);
    knight->SetMaster(0);
    // Every path returns 1. Call(kReleaseSimon) in the report body therefore gets the same value
    // whether or not the unit and area existed.
    return 1;
}
// clang-format off
constexpr SceneDef kReleaseSimon = SceneFunction(u"Knight22LeavesService", &ReleaseSimon);

// Run only through Call, from the Fingertip label of the blood branch or the Joking label of the
// regent piece, and also registered under its own name and an alias. The first step writes 0 to
// kSceneChoice, and it overwrites the 1 the blood branch wrote just before. Example: the princess
// picks her fingertip, the branch sets 1, this piece sets 0, so 0 is left for the turn-end rules.
// If this SetTrace were moved or dropped, the fingertip path would end with 1, the same value as
// the regent's blood. The piece has no EndScene and ends after Simon's last line.
constexpr auto kScr4120SpyReportPrincessBlood = Steps(
    SetTrace(CGTavScr::kSceneChoice, 0),
    Music(0, kMus<"07">), FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 23, 1>(), u"……姫様が、そう仰せならば。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 23, 2>(), u"こちらの小刀をお使いくださいませ。", u"よく清めてございます。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 23, 3>(), u"指先を、ほんの少しだけ。", u"……お痛みは、すぐに引きましょう。"),
    ClearScreen(), Backdrop(kBac<"ia010000">), Transition(30), WaitPage(30),
    TextWindow(), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 23, 1>(), u"……姫君の血だ。", u"一滴たりとも、無駄にはせん。"),
    CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 23, 4>(), u"シモン殿、一滴だけだ。", u"それ以上は許さぬぞ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 23, 2>(), u"……温かい。", u"渇きが、嘘のように引いていく。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha280000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 23, 3>(), u"姫君、礼を言う。", u"この恩は、生涯忘れん。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 23, 5>(), u"礼ならば、姫様のお心に剣で報いよ。", u"私からは、それだけだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 23, 4>(), u"心得た、摂政殿。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 23, 5>(), u"この身が続く限り、", u"姫君の剣となろう。"));

// Declared before both pieces that Call it. A constexpr name must be defined above its first use,
// so this definition has to stay above the regent piece and the blood branch.
constexpr SceneDef kPrincessBlood = Scene<kScr4120SpyReportPrincessBlood>(u"Scr4120SpyReportPrincessBlood");

// The first three values, 1 to 3, line up in order with the three options of the Choose in the
// regent piece and are the labels Branch jumps to. Resolve, value 4, is only a label that the
// first two options and the fall-through jump to.
enum class Regent { MustBeMe = 1, Experience, Joking, Resolve };

// Reached only by Call from the RegentGives label, after kSceneChoice already holds 1. MustBeMe
// and Experience each speak one princess line and Goto Resolve, where the regent gives his blood,
// so kSceneChoice stays 1. Joking instead calls the princess's blood piece, which writes 0, and
// then Returns, skipping every step from Resolve on. The Goto after Branch sends any path that
// takes none of the three labels to Resolve as well. Voice indices are group 24: Regent 1 to 9,
// Simon 1 to 4.
constexpr auto kScr4120SpyReportRegentBlood = Steps(
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 24, 1>(), u"わ、私の血を？"),
    FigureByCode<Cast::kRegent, 421>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 24, 2>(), u"姫様、お戯れを……。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 24, 1>(), u"……摂政殿の血、か。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 24, 3>(), u"姫様、どうか冗談だと", u"おっしゃってくださいませ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 24, 4>(), u"私の血など、飲んだところで", u"何の足しにもなりますまい。"),
    ChoicePrompt(),
    Choose(u"scr/4120.txt(1078)", u"わたしが与えるべきじゃない？", u"いい経験になるわ", u"冗談よ、わたしがあげる"),
    Branch(Regent::MustBeMe, Regent::Experience, Regent::Joking),
    Goto(Regent::Resolve),
    Label(Regent::MustBeMe), Speaks<Cast::kPrincess>(u"やっぱり、わたしが与えるべきじゃない？"), Goto(Regent::Resolve),
    Label(Regent::Experience), Speaks<Cast::kPrincess>(u"何事も経験よ。"), Goto(Regent::Resolve),
    Label(Regent::Joking), Speaks<Cast::kPrincess>(u"冗談よ、わたしがあげる。わたしの血を。"), Call(kPrincessBlood), Return(),
    Label(Regent::Resolve),
    FigureByCode<Cast::kRegent, 421>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 24, 5>(), u"……姫様の御身に、", u"傷をつけるわけにはまいりませぬ。"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 24, 6>(), u"よろしい。覚悟を決めましょう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 24, 7>(), u"シモン殿、一滴だけだ。", u"それ以上は断じて許さぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 24, 2>(), u"……恩に着る、摂政殿。"),
    ClearScreen(), Backdrop(kBac<"hb000200">), Wait(10, 10),
    Backdrop(kBac<"ha280000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Wait(0, 20),
    TextWindow(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 24, 8>(), u"……ふむ。思ったほど", u"痛くはないものだな。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 24, 3>(), u"男の血は、硬い味がする。", u"……だが、助かった。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha280000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 24, 4>(), u"摂政殿、礼を言う。", u"この借りは、必ず返そう。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 421>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 24, 9>(), u"……二度目はないぞ。", u"肝に銘じておけ。"));

// Has to stay above the blood branch, which names it in Call.
constexpr SceneDef kRegentBlood = Scene<kScr4120SpyReportRegentBlood>(u"Scr4120SpyReportRegentBlood");

// Values 1 and 2 follow the order of the two Choose options in the blood branch: fingertip first,
// regent second.
enum class Blood { Fingertip = 1, RegentGives };

// Reached only by Call from the body's Blood label. SetTrace writes 1 after Choose and before
// Branch, so both options start from 1. Fingertip then calls the princess's blood piece, which
// replaces it with 0. RegentGives changes the music, speaks, and calls the regent piece, where the
// value stays 1 unless Joking is picked. A path that takes neither label reaches Return and leaves
// 1 in place. The piece ends with that Call and has no Return or EndScene after it.
constexpr auto kScr4120SpyReportBlood = Steps(
    Music(10, nullptr),
    Speaks<Cast::kPrincess>(u"わたしの血をあげるわ。"),
    FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 22, 1>(), u"姫君……！　何を言われる。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 22, 1>(), u"なりませぬ、姫様！", u"御身に傷をつけるなど！"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 22, 2>(), u"……摂政殿の申すとおりだ。", u"姫君の血を、いただくわけには……。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4120.txt(890)", u"指先から一滴だけよ", u"摂政の血をあげて"),
    SetTrace(CGTavScr::kSceneChoice, 1),
    Branch(Blood::Fingertip, Blood::RegentGives),
    Return(),
    Label(Blood::Fingertip), Speaks<Cast::kPrincess>(u"指先から一滴だけよ"), Call(kPrincessBlood), Return(),
    Label(Blood::RegentGives), Music(10, kMus<"10">),
    Speaks<Cast::kPrincess>(u"それなら、摂政の血をあげて。"), Call(kRegentBlood));

// Defined after both of its callees and before the body that calls it. This keeps the
// declare-before-use order the constexpr chain needs.
constexpr SceneDef kBloodBranch = Scene<kScr4120SpyReportBlood>(u"Scr4120SpyReportBlood");

// LetGo, value 1, and Blood, value 2, match the two Choose options in the body in order. The same
// choice is also written to the trace slot after kSceneChoice.
enum class Report { LetGo = 1, Blood };

// Called only from the report wrapper. First the spy's account to the regent, then the regent
// brings Simon before the princess and questions him, then the choice. In the questioning, the one
// not speaking is usually set back to Regent 20 or Simon 1040 before the other's figure code
// changes, so the two stay in step. Choose writes the pick into kSceneChoice + 1. LetGo calls
// kReleaseSimon, ends the scene, and never touches kSceneChoice, so that slot keeps whatever it
// held before. Blood hands over to the blood branch. Voices are group 21: Regent 1 to 14, Simon 1
// to 26.
constexpr auto kScr4120SpyReportBody = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"摂政様、ご報告いたします。", u"本日の昼、練兵場でのことです。"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha262000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Wait(0, 20),
    TextWindow(), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"稽古の相手の頬を、木剣がかすめ、", u"わずかに血が流れました。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1431>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 1>(), u"……っ、血の、匂い……。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"010">), Wait(20, 30),
    CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"シモン殿は顔色を変え、", u"その場から走り去りました。"),
    HideTextWindow(), Backdrop(kBac<"ha092000">), FigureByCode<Cast::kSimon, 1431>(Layer::Figure2), Wait(0, 20),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 2>(), u"はぁ……はぁ……。", u"静まれ……静まってくれ……。"),
    CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"後を追いますと、裏庭の木陰で", u"うずくまっておられました。"),
    Speaks<Cast::kSpy>(u"喉を掻きむしり、獣のような声で", u"呻いておいででした。"),
    Speaks<Cast::kSpy>(u"その目は、血のように赤く", u"光っておりました。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 3>(), u"俺は、獣ではない……。", u"獣になど、なるものか……！"),
    CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 1>(), u"……そうか。下がってよい。"),
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha070000">), FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(), Wait(0, 20),
    TextWindow(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 2>(), u"姫様。シモン殿のことで、", u"お耳に入れておきたいことがございます。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 3>(), u"今から本人を呼び、", u"姫様の御前で問いただします。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha280000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 4>(), u"シモン殿。まず詫びておこう。", u"私は貴殿に、密偵をつけていた。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 4>(), u"……気づいていた。", u"夜ごと、扉の外に人の気配があった。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 5>(), u"咎めはせん。", u"摂政殿の立場なら、当然のことだ。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 5>(), u"ならば、率直に訊く。", u"貴殿は、人の血を糧に生きておるのか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 6>(), u"……そうだ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 7>(), u"だが、父のような生粋の夜の眷属とは違う。", u"俺の母は、人間だった。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 8>(), u"人の食べ物でも生きていける。", u"血が要るのは、ほんの少しだけだ。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 6>(), u"ほんの少し、とは？"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 9>(), u"指先から落とす一滴で足りる。", u"それを、時折もらえればよい。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 10>(), u"故郷では、領民が進んで", u"分けてくれていた。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 7>(), u"噛みついて、人を操ることも", u"できると聞くが。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 11>(), u"……できる。", u"牙を立てた相手の心を、支配する力だ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 12>(), u"だが誓って、", u"一度も使ったことはない。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 13>(), u"あれは、人を人でなくする力だ。", u"父が好んで使う、呪わしい力だ。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 8>(), u"では、この城に来てから", u"血はどうしていた。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 14>(), u"……一滴も、口にしていない。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 9>(), u"夜ごとの呻き声は、そのためか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 15>(), u"渇きが、日ごとに強くなる。", u"夜になると、抑えがきかなくなるのだ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 16>(), u"今日も、稽古相手の血を見て……", u"危うく、正気を失うところだった。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 10>(), u"なぜ、誰にも相談しなかった。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 17>(), u"血をくれと頼めば、", u"皆が俺を化け物と見る。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 18>(), u"それに……", u"求めれば、求めるほど欲しくなる。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 11>(), u"それが、貴殿の恐れか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 19>(), u"ああ。俺は、父のようになるのが怖い。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 20>(), u"人を糧としか見ず、", u"心を操って弄ぶ、あの男のように。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 12>(), u"……では、どうするつもりだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1241>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 21>(), u"この城を去る。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 22>(), u"これ以上ここにいれば、", u"いつか姫君を傷つける。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 421>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 13>(), u"……姫様は、いかがお考えか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 23>(), u"姫君。短い間だったが、", u"ここでの日々は、悪くなかった。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 24>(), u"俺にはもう、", u"ここにいる資格はない。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 21, 14>(), u"姫様、ご判断を。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 25>(), u"……暇を、いただきたい。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4120.txt(827)", u"どこへでも行くといいわ", u"わたしの血をあげる").IntoTrace(CGTavScr::kSceneChoice + 1),
    Branch(Report::LetGo, Report::Blood),
    Return(),
    Label(Report::LetGo), Speaks<Cast::kPrincess>(u"どこへでも、好きなところへ行くといいわ。"),
    FigureByCode<Cast::kSimon, 1441>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 21, 26>(), u"……世話になった。達者でな、姫君。"),
    Call(kReleaseSimon),
    EndScene(), Return(),
    Label(Report::Blood), Call(kBloodBranch));

// Needed both as the wrapper's Call target and as its own kScenes entry. The same constant serves
// both, so the registered body is the very piece the wrapper runs.
constexpr SceneDef kSpyReportBody = Scene<kScr4120SpyReportBody>(u"Scr4120SpyReportBody");

// The body's stop also ends the report: the end step would otherwise draw
// after the game stopped.
constexpr auto kScr4120SpyReport = Steps(Call(kSpyReportBody), Check(), EndScene());

// ---------------------------------------------------------------- the homeland child

constexpr auto kScr4120HomelandChildDeparture = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha150000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"……お久しゅうございます、シモン様。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Speaks<Cast::kElise>(u"このお城で、お待ちしておりましたわ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1231>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 31, 1>(), u"エリーズ……父の花嫁が、", u"なぜ、この城にいる。"),
    CastFace<Cast::kElise, 0, 1>(), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Speaks<Cast::kElise>(u"旦那様のお言いつけで、ここにて", u"旦那様のお越しをお待ちしております。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1231>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 31, 2>(), u"父が、ここへ来るだと？", u"……何のために。"),
    CastFace<Cast::kElise, 0, 1>(), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Speaks<Cast::kElise>(u"それより、お顔の色が優れませんわ。", u"渇いておいでなのでしょう？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 31, 3>(), u"……お前には、関わりのないことだ。"),
    CastFace<Cast::kElise, 0, 1>(), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Speaks<Cast::kElise>(u"どうぞ、わたくしの血を", u"お召し上がりくださいませ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1231>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 31, 4>(), u"いらん。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 31, 5>(), u"父の差し出す血など、", u"一滴たりとも口にするものか。"),
    EndScene());

// Called from the homeland chapter after the departure piece, and also registered under an alias.
// It has three stages, each opened by a ClearScreen and a new backdrop: Raoul's visit to Simon,
// Simon's report to the regent, and Raoul gathering his three followers. After
// ClearLayer(Layer::Figure2) removes Simon's figure in the first stage, his lines are shown with
// FaceByCode 1001, and the face layer is cleared before each of Raoul's replies. The piece has no
// EndScene. The chapter wrapper supplies it after the affinity step, while the alias runs these
// steps without either.
constexpr auto kScr4120HomelandChildFather = Steps(
    ClearScreen(), HideTextWindow(), Sound(kSnd<"058">), Backdrop(kBac<"ha090000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Wait(20, 20), TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 1>(), u"……この気配。来たのか。"),
    Music(30, kMus<"13">), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 1>(), u"久しいな、シモン。", u"出迎えもせぬとは、冷たい息子だ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 2>(), u"……ラウル様。"),
    HideTextWindow(), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), Wait(0, 10), TextWindow(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 2>(), u"ひどい顔だ。", u"人間の城で、渇きを堪えておるのか。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 3>(), u"あなたには関わりのないことだ。"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"064">), Backdrop(kBac<"ha280000">), Wait(20, 20),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 4>(), u"ぐっ……！　何をする……！"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 3>(), u"動くな。少し、味見をするだけだ。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 5>(), u"やめろ……。", u"首筋から、牙を抜け……！"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 4>(), u"ふむ。薄い血だ。", u"人の母を持つと、こうも濁るか。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 5>(), u"だが、面白い味が混じっておる。", u"……あの王女の匂いだな。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 6>(), u"姫君に、手を出すな……！"),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000200">), Wait(20, 20),
    Backdrop(kBac<"ha280000">), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FigureByCode<Cast::kSimon, 1030>(Layer::Figure2), Wait(20, 20),
    TextWindow(), ClearLayer(Layer::Figure2), Sound(kSnd<"020">), Wait(10, 20),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 7>(), u"はぁ……はぁ……。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 6>(), u"膝をついたか。情けない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 7>(), u"その程度で、私の邪魔をするつもりか。"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 8>(), u"この国は、あなたには渡さん。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 8>(), u"渡さぬ、か。", u"お前に何ができる。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 9>(), u"私の血を引きながら、", u"人の真似事をしておるお前に。"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 9>(), u"俺は、あなたとは違う。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 10>(), u"違う？　くく、何が違う。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 11>(), u"渇けば血を求める。", u"お前も私も、同じ夜の眷属だ。"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(u"……っ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 12>(), u"言い返せまい。"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 10>(), u"何をしに来た。", u"俺の血を吸いに来ただけではあるまい。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 13>(), u"話が早くて助かる。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 14>(), u"この国の玉座は、いずれ私のものとなる。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 15>(), u"王女が大人しく玉座を明け渡すなら、", u"命までは取らぬ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 16>(), u"だが、逆らうならば……", u"城ごと夜の闇に沈めてくれよう。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 17>(), u"猶予は三月だ。", u"王女にそう伝えよ。"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 11>(), u"三月……。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 12>(), u"姫君が、あなたに屈するものか。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 18>(), u"ならば、城が落ちるだけのこと。"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 13>(), u"その前に、俺があなたを止める。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 19>(), u"ほう。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 20>(), u"お前が私に刃を向けると？", u"……母親に似て、愚かなことだ。"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 14>(), u"母のことを、口にするな！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 21>(), u"あれは、よく尽くす女だった。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 22>(), u"最後まで、私を待ち続けておったそうだな。"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 15>(), u"一度も会いに来なかったくせに……！"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 16>(), u"母は、あなたの名を呼びながら死んだ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 23>(), u"人の命は短い。", u"いちいち看取ってなどおれぬ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 24>(), u"お前もいずれ知る。", u"人と交われば、残されるのは己だけだと。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 25>(), u"あの王女も、いずれはお前を残して", u"老いて死ぬ。"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 17>(), u"……それでも、構わん。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 26>(), u"くく……。", u"ずいぶんと入れ込んだものだ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 27>(), u"ならば、せいぜい守ってみせよ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 28>(), u"私の三人の従者を相手に、", u"お前ひとりで何ができるか見物だ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 29>(), u"それとも、王女の血を吸って", u"私の側に戻るか？"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 18>(), u"断る。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 30>(), u"そうか。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 31>(), u"では、三月後にまた会おう。"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 19>(), u"待て、ラウル……！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 32>(), u"ひとつ忠告しておく。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 33>(), u"渇きは、堪えるほどに強くなる。", u"いずれお前は、王女の首筋に牙を立てる。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 34>(), u"そのときが、楽しみだ。"),
    ClearLayer(Layer::Figure1), ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha080000">), Music(0, kMus<"06">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 20>(), u"摂政殿、話がある。", u"姫君にも、聞いていただきたい。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 32, 1>(), u"顔色が悪いな。何があった。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 21>(), u"黒貴族ラウルが、俺の部屋に来た。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"何だと？"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 22>(), u"隠していたことを詫びる。", u"……ラウルは、俺の父だ。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 32, 3>(), u"貴殿が、黒貴族の子……。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 23>(), u"父は、三月のうちに玉座を明け渡せと言った。", u"さもなくば、この城を攻めると。"),
    FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 32, 4>(), u"三月……。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 32, 5>(), u"なぜ、それを私どもに告げる。", u"貴殿は父の側の者ではないのか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 32, 6>(), u"いや……問うまでもないか。", u"その首の傷を見れば、わかる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4120, 32, 7>(), u"城の守りを固めましょう。", u"姫様、ご安心くださいませ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 24>(), u"父には、三人の従者がいる。", u"いずれも人の手に負える相手ではない。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 32, 25>(), u"奴らが来たら、俺が相手をする。", u"それが、せめてもの償いだ。"),
    Music(30, kMus<"13">), ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha010000">), Wait(20, 20), Pause(20),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha071000">), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), Wait(0, 20),
    TextWindow(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 35>(), u"我が従者たちよ、集え。"),
    Sound(kSnd<"049">), CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kGarm>(u"ガルム、ここに。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 36>(), u"ガルム。牙を研いでおけ。"),
    Sound(kSnd<"025">), CastFace<Cast::kViola, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kViola>(u"ヴィオラ、御前に。", u"ご機嫌麗しゅう、ラウル様。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 37>(), u"ヴィオラ。城の者どもを惑わせる支度を。"),
    Sound(kSnd<"043">), CastFace<Cast::kGrom, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kGrom>(u"グルル……グロム、御前に。", u"我が主よ、腹が減った。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 38>(), u"グロム。じきに好きなだけ食わせてやる。"),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kGarm>(u"して、主よ。標的は？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 39>(), u"王女の城だ。三月後の夜、攻め落とす。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 40>(), u"王女は生かして連れて来い。", u"あれは、私の花嫁にする。"),
    CastFace<Cast::kViola, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kViola>(u"まあ、妬けますこと。", u"ご子息は、いかがなさいます？"),
    CastFace<Cast::kGrom, 0, 1>(),
    Speaks<Cast::kGrom>(u"シモン……喰ろうても、よいか？"),
    CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kGarm>(u"よせ、グロム。", u"あれは、主の血を引く者だ。"),
    Speaks<Cast::kGarm>(u"……とはいえ、牙を向けてくるなら", u"俺が噛み裂くまで。"),
    CastFace<Cast::kGrom, 0, 1>(),
    Speaks<Cast::kGrom>(u"グルル……。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 41>(), u"好きにせよ。", u"あれはもう、私の子ではない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 42>(), u"我に逆らう者は、", u"血を分けた者とて容赦はせぬ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 43>(), u"行け。夜は、我らのものだ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4120, 32, 44>(), u"……待っておれ、王女よ。"));

// Wrapped as a SceneDef so the homeland chapter can Call it. The same constant is also listed in
// kScenes.
constexpr SceneDef kDeparture = Scene<kScr4120HomelandChildDeparture>(u"Scr4120HomelandChildDeparture");
// Used by the chapter's second Call and by kScenes. The alias entry builds a separate Scene from
// the same step list.
constexpr SceneDef kFather = Scene<kScr4120HomelandChildFather>(u"Scr4120HomelandChildFather");

// A separate type from Groans, although both have Raised equal to 1. It tags the homeland
// chapter's OutsideReplay step.
enum class Homeland { Raised = 1 };

// The troubled summons greeting is set first, in a replay too. A stop in the
// first piece ends the chapter: the father's piece would otherwise draw its
// stage after the game stopped.
constexpr auto kScr4120HomelandChild = Steps(
    SetVar(VarSummonGuise22, 1),
    Call(kDeparture), Check(),
    Call(kFather), Check(),
    OutsideReplay(Homeland::Raised, AffinityBothWays(22, 700)),
    EndScene());

// ---------------------------------------------------------------- the dreams

constexpr auto kScr4120Nightmare = Steps(
    Sound(kSnd<"009">), Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha042000">), FigureByCode<Cast::kPrincess, 31>(Layer::Figure1), Wait(20, 30),
    TextWindow(), FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kPrincess>(u"シモン、こんな夜更けにどうしたの？"),
    HideTextWindow(), Sound(kSnd<"009">), Backdrop(kBac<"ha172000">), Wait(20, 30, kTrs<"6">),
    TextWindow(), FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kPrincess>(u"待って、シモン。", u"どこへ連れて行くの？"),
    Speaks<Cast::kPrincess>(u"ここは……森の中？", u"お城から、ずいぶん離れてしまったわ。"),
    HideTextWindow(), Transition(0), Pause(30),
    TextWindow(), FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kPrincess>(u"どうして黙っているの？"),
    HideTextWindow(), Transition(0), Pause(30),
    TextWindow(), FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kPrincess>(u"シモン、あなたの目……", u"どうしてそんなに赤いの？"),
    Speaks<Cast::kPrincess>(u"その牙は……", u"まるで、狼みたい……。"),
    Speaks<Cast::kPrincess>(u"いや……来ないで……。"),
    Speaks<Cast::kPrincess>(u"いやぁぁぁっ！"),
    Sound(kSnd<"021">), ClearScreen(), Backdrop(kBac<"hb000200">), Transition(0), Pause(30),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 81, 1>(), u"シモン様！　シモン様ったら！"),
    HideTextWindow(), ClearScreen(), Backdrop(kBac<"hb000100">), Transition(0), Music(30, kMus<"06">),
    Backdrop(kBac<"ha310000">), FigureByCode<Cast::kMaid, 41>(Layer::Figure1), Wait(20, 20),
    TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 81, 2>(), u"こんなところでお休みになって、", u"どうなさいましたの？"),
    FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 81, 1>(), u"……侍女殿？　ここは……。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 81, 3>(), u"お城でございますよ。", u"ひどくうなされておいででしたわ。"),
    HideTextWindow(), FigureByCode<Cast::kSimon, 1021>(Layer::Figure2), Transition(0), Pause(20),
    TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 81, 2>(), u"夢、か……。"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1), FigureByCode<Cast::kSimon, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 81, 4>(), u"悪い夢でもご覧に？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kSimon, 1021>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 81, 3>(), u"……ああ。ひどい夢だった。", u"思い出したくもない。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kSimon, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 81, 5>(), u"お顔が真っ青ですわ。", u"医務室の先生をお呼びしましょうか。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kSimon, 1021>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 81, 4>(), u"いや、いい。", u"少し休めば治る。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1), FigureByCode<Cast::kSimon, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4120, 81, 6>(), u"ご無理はなさらないでくださいましね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kSimon, 1021>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 81, 5>(), u"……すまん、侍女殿。", u"このことは、姫君には黙っていてくれ。"),
    ClearLayer(Layer::Figure2),
    EndScene());

// Registered on its own and closed by its own EndScene. Like the nightmare, it has no
// OutsideReplay or affinity step, so running it changes no affinity. The dream part keeps the
// princess's figure on Figure1 with Simon's face; hide, transition and pause steps mark his
// silences. The princess's figure is cleared in the same run as the backdrop change that follows
// the Line step, and the scene then moves on to Simon waking. Simon's waking lines are voiced as
// group 82, indices 1 to 10. The princess's lines carry no Voice argument.
constexpr auto kScr4120PrincessCooking = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha302200">), FigureByCode<Cast::kPrincess, 31>(Layer::Figure1), Wait(30, 30),
    TextWindow(), FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kPrincess>(u"シモン、お待たせ。", u"今日は、わたしが料理をしてみたの。"),
    Speaks<Cast::kPrincess>(u"さあ、召し上がれ。", u"お口に合うといいんだけど。"),
    HideTextWindow(), Transition(0), Pause(30),
    TextWindow(), FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kPrincess>(u"あら、食べないの？"),
    Speaks<Cast::kPrincess>(u"……そう。", u"本当に欲しいのは、料理じゃないのね。"),
    Speaks<Cast::kPrincess>(u"あなたが欲しいのは、わたしでしょう？"),
    Music(30, nullptr), HideTextWindow(), Transition(0), Pause(30),
    TextWindow(), FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kPrincess>(u"いいのよ。", u"わたしの血を、好きなだけ飲んで。"),
    Line<Cast::kPrincess>(u"さあ、シモン……。"), Transition(0), Pause(0),
    Sound(kSnd<"021">), Backdrop(kBac<"hb000200">), ClearLayer(Layer::Figure1), Transition(30), WaitPage(30),
    Music(30, kMus<"06">), Backdrop(kBac<"ha310000">), Wait(20, 20),
    TextWindow(), FaceByCode<Cast::kSimon, 1001>(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 82, 1>(), u"……っ！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 82, 2>(), u"……医務室、か。", u"稽古の後に倒れて、運ばれたのだったな。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 82, 3>(), u"また、あの夢だ。"),
    FigureByCode<Cast::kSimon, 1431>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 82, 4>(), u"姫君が料理をふるまってくれて……", u"最後には、その首筋を差し出す夢。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 82, 5>(), u"夢の中の俺は、", u"ためらいもせず牙を立てる。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 82, 6>(), u"……喉が、焼けるようだ。"),
    FigureByCode<Cast::kSimon, 1231>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 82, 7>(), u"欲しいのは、姫君の血だ。", u"……もう、ごまかしようがない。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 82, 8>(), u"このままでは、いつか夢が", u"まことになってしまう。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 82, 9>(), u"……しっかりしろ、シモン。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4120, 82, 10>(), u"俺は、姫君の騎士だ。", u"獣になり下がってなるものか。"),
    EndScene());

// The 13 entries handed out by the function below. Pieces that are Called, such as the body, the
// branches and the homeland halves, are listed through the same SceneDef constants their callers
// use. The three wrapper chapters and the two dreams are built here inline. The last two entries
// pair an existing step list with a second name, so either name runs the same steps, including the
// SetTrace at the start of the princess's blood piece.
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

// Gives the caller this chapter's scene list; nothing is built or copied at call time.
std::span<const SceneDef> Knight22CastleScenes4120()
{
    // kScenes is a namespace-scope constexpr array with static storage duration, so the span stays
    // valid for the whole run of the program. Its size, 13, comes from the array itself.
    return kScenes;
}

} // namespace GTav
