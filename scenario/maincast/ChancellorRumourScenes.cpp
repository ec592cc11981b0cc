// The chancellor's faction crisis and rumour campaign: he plots with lord 11
// and sends his agent to spread a rumour about the princess's birth, knight
// 34 and his crow join the plot; the princess's office learns of it. The
// campaign then runs once per firing of its rule: each run visits one
// territory, shows how the rumour is received there and checks whether a
// knight of the princess exploring that territory catches the agent.
#include "interfaces/GTavState.h"
#include "interfaces/UnitCommand.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/maincast/CourtCast.h"
#include "scenario/maincast/CourtRoutes.h"
#include "script/event/EventFrame.h"

namespace GTav
{

namespace
{

using namespace CourtCast;

// The two work registers that keep knight 34's master and whether he is in
// play for the end of the office scene.
constexpr int kKnight34Master = 3;
constexpr int kKnight34Alive = 4;
constexpr int kKnight34 = 34;

// clang-format off
constexpr const char16_t* kFernand = CallCast::kFernand;
constexpr const char16_t* kMathias = CallCast::kMathias;
constexpr const char16_t* kSpy = Cast::kSpy.plate;
constexpr const char16_t* kCrow = Cast::kRaven.plate;
constexpr const char16_t* kSteward = Cast::kSteward.plate;
constexpr const char16_t* kShepherd = Cast::kShepherd.plate;
constexpr const char16_t* kSpyFace = kCha<"ce020001">;
constexpr const char16_t* kCrowFace = kCha<"ce620001">;
constexpr const char16_t* kChancellorFace = kCha<"ca030001">;
constexpr const char16_t* kGate1 = kCha<"ce050001">;
constexpr const char16_t* kGate2 = kCha<"ce060001">;
constexpr const char16_t* kShepherd1 = kCha<"ce360001">;
constexpr const char16_t* kShepherd2 = kCha<"ce370001">;
constexpr const char16_t* kLordsHall = kBac<"ha100000">;
constexpr const char16_t* kTown = kBac<"ha030000">;
constexpr const char16_t* kStudy = kBac<"ha081000">;

template <int Line> constexpr const char16_t* kOfficeMai = kVce<kMaidVoice, 300, 50, Line>;
template <int Line> constexpr const char16_t* kOfficeReg = kVce<kRegentVoice, 300, 50, Line>;

// Scr0300ShepherdsGossip: two shepherds repeat the rumour; the visit goes on
// after it either way.
constexpr Step kShepherdsGossip[] = {
    Music(30, kMus<"14">),
    ClearLayer(kLayerFace),
    TextWindow(),
    Face(kShepherd1),
    Page(kShepherd, u"おい、聞いたか。王女さまのこと。"),
    Face(kShepherd2),
    Page(kShepherd, u"ああ、聞いた聞いた。",
        u"先王さまの本当の娘じゃねえって話だろ。"),
    Face(kShepherd1),
    Page(kShepherd, u"王妃さまが、よその男との間にもうけた子だとか。"),
    Face(kShepherd2),
    Page(kShepherd, u"まさかとは思うがなあ。",
        u"火のねえところに煙は立たねえって言うしな。"),
    Face(kShepherd1),
    Page(kShepherd, u"偉い人たちの話は、俺たちにゃ分からねえよ。",
        u"さ、羊を追って帰ろうぜ。"),
    FadeOutScene(),
};
constexpr SceneDef kShepherdsGossipDef = Scene<kShepherdsGossip>(u"Scr0300ShepherdsGossip");

// The visit scenes of the first three areas start from the caption screen
// and end after their last page; the loop's scene end follows.
constexpr Step kRumourArea1[] = {
    Music(30, kMus<"14">),
    Backdrop(kBac<"ha020000">), Wait(30, 30),
    TextWindow(), Face(kGate1),
    Page(kGatekeeper, u"なあ、例の噂、聞いたか。"),
    Face(kGate2),
    Page(kGatekeeper, u"王女さまが、先王さまの子じゃねえってやつか。"),
    Face(kGate1),
    Page(kGatekeeper, u"城下じゃ、その話で持ちきりだぜ。"),
    Face(kGate2),
    Page(kGatekeeper, u"馬鹿言え。俺は姫さまが赤ん坊の頃から",
        u"この門を守ってるんだ。そんな話、聞いたこともねえ。"),
    Face(kGate1),
    Page(kGatekeeper, u"そりゃあ、俺だって信じちゃいねえけどよ。"),
    Face(kGate2),
    Page(kGatekeeper, u"だったら口にするな。",
        u"門番が噂を広めてどうする。"),
    Face(kGate1),
    Page(kGatekeeper, u"……誰が言い出したんだろうな。"),
    Face(kGate2),
    Page(kGatekeeper, u"さあな。ろくな奴じゃねえことだけは確かだ。"),
};
constexpr Step kRumourArea2[] = {
    Music(30, kMus<"14">),
    Backdrop(kBac<"ha130000">), Wait(30, 30),
    Backdrop(kPlain), Wait(10, 10),
    Backdrop(kLordsHall), Figure1(kCha<"ca030031">), Wait(30, 30),
    TextWindow(),
    Page(kChancellor, u"噂の広まり具合はどうだ。"),
    Figure1(kCha<"ca030030">), Face(kAgentFace),
    Page(kAgent, u"上々ですわ。どこの村でも、王女さまのお生まれの話で持ちきり。"),
    Page(kAgent, u"ただ、人を動かすには、なにかと入り用でして。",
        u"もう少し、いただけませんこと？"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca030031">),
    Page(kChancellor, u"……また金か。"),
    Page(kChancellor, u"持っていけ。ただし、しくじれば",
        u"この金貨一枚一枚が、そなたの首の値になると思え。"),
    Figure1(kCha<"ca030030">), Face(kAgentFace),
    Page(kAgent, u"まあ、こわい。肝に銘じておきますわ。"),
};
constexpr Step kRumourArea3[] = {
    Music(30, nullptr),
    Backdrop(kBac<"ha120000">), Wait(30, 30),
    TextWindow(), Face(kAgentFace),
    Page(kAgent, u"黒曜城の領地じゃ、噂なんて誰も気にしないのね。",
        u"ここで稼げるものは、何もなさそう。"),
};

// The visit scenes of areas 4 to 12: the area's picture, the shepherds'
// gossip, then its lord.
constexpr Step kRumourArea4[] = {
    Backdrop(kBac<"ha170000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kLordsHall), Figure1(kCha<"cb000031">), Wait(30, 30), TextWindow(),
    Page(CallCast::kBalthazar, u"王女の出自がどうであれ、戦場では関わりのないこと。",
        u"くだらん噂に惑わされるな。"),
};
constexpr Step kRumourArea5[] = {
    Backdrop(kBac<"ha130000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kLordsHall), Figure1(kCha<"cb010031">), Wait(30, 30), TextWindow(),
    Page(CallCast::kErnest, u"噂の出どころを辿れば、誰が望んだ噂かは明らかです。",
        u"耳を澄ませば、声の主はわかるものですよ。"),
};
constexpr Step kRumourArea6[] = {
    Backdrop(kTown), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kLordsHall), Figure1(kCha<"cb020031">), Wait(30, 30), TextWindow(),
    Page(CallCast::kVictor, u"血筋など、帳簿には載りませんな。",
        u"商いには関わりのない話です。"),
};
constexpr Step kRumourArea7[] = {
    Backdrop(kTown), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kLordsHall), Figure1(kCha<"cb030431">), Wait(30, 30), TextWindow(),
    Page(CallCast::kGaston, u"がはは！　王女さまが誰の子だろうが、",
        u"俺の知ったこっちゃねえや！"),
};
constexpr Step kRumourArea8[] = {
    Backdrop(kBac<"ha180000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kLordsHall), Figure1(kCha<"cb040431">), Wait(30, 30), TextWindow(),
    Page(CallCast::kArnaud, u"ほ、本当なんでしょうか……",
        u"もし本当なら、王女さまはどうなってしまうんでしょう……"),
};
constexpr Step kRumourArea9[] = {
    Backdrop(kTown), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kLordsHall), Figure1(kCha<"cb050131">), Wait(30, 30), TextWindow(),
    Page(CallCast::kRene, u"根も葉もない噂で人を貶めるとは、嘆かわしいことです。",
        u"民の心が荒まねばよいのですが。"),
};
constexpr Step kRumourArea10[] = {
    Backdrop(kTown), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kLordsHall), Figure1(kCha<"cb060231">), Wait(30, 30), TextWindow(),
    Page(CallCast::kMarguerite, u"王妃さまを侮辱するにも程がありますわ！"),
    Figure1(kCha<"cb060031">),
    Page(CallCast::kMarguerite, u"……でも、民がこうも噂を信じるなんて。",
        u"王家の威光も、地に落ちたものですわね。"),
};
constexpr Step kRumourArea11[] = {
    Backdrop(kBac<"ha170000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kLordsHall), Figure1(kCha<"cb070031">), Wait(30, 30), TextWindow(),
    Page(kFernand, u"ふぉふぉ……よう回っておる。",
        u"噂というものは、一度火がつけば勝手に燃え広がるわい。"),
    Page(kFernand, u"宰相殿の策、なかなかのものじゃ。",
        u"あとは、王女の陣営がどれだけ揺らぐかじゃな。"),
};
constexpr Step kRumourArea12[] = {
    Backdrop(kTown), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kLordsHall), Figure1(kCha<"cb080030">), Wait(30, 30), TextWindow(),
    Face(kCha<"ce340001">),
    Page(kSteward, u"旦那さま、領内でも例の噂が広まっております。",
        u"いかがいたしましょう。"),
    ClearLayer(kLayerFace), Figure1(kCha<"cb080031">),
    Page(CallCast::kPierre, u"ほっといてよ。叔父上のすることに、ぼくが口を出すことないもん。"),
    Figure1(kCha<"cb080030">), Face(kCha<"ce340001">),
    Page(kSteward, u"……かしこまりました。"),
};
constexpr SceneDef kRumourAreaDefs[] = {
    Scene<kRumourArea1>(u"Scr03xxRumourArea1"),
    Scene<kRumourArea2>(u"Scr03xxRumourArea2"),
    Scene<kRumourArea3>(u"Scr03xxRumourArea3"),
    Scene<kRumourArea4>(u"Scr0300RumourArea4"),
    Scene<kRumourArea5>(u"Scr0300RumourArea5"),
    Scene<kRumourArea6>(u"Scr0300RumourArea6"),
    Scene<kRumourArea7>(u"Scr0300RumourArea7"),
    Scene<kRumourArea8>(u"Scr0300RumourArea8"),
    Scene<kRumourArea9>(u"Scr0300RumourArea9"),
    Scene<kRumourArea10>(u"Scr0300RumourArea10"),
    Scene<kRumourArea11>(u"Scr0300RumourArea11"),
    Scene<kRumourArea12>(u"Scr0300RumourArea12"),
};

// Scr0300RumourMongerCaught: the agent flees a knight; her master's letters
// reach the princess.
constexpr Step kRumourMongerCaught[] = {
    ClearScreen(),
    Backdrop(kPlain), Wait(10, 10),
    Music(30, kMus<"03">),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"噂の出どころを探っていた王女の騎士は、",
        u"ある宿場町で、ひとりの女の姿を見とがめた。"),
    HideTextWindow(), Transition(0),
    Backdrop(kTown), Wait(10, 10),
    TextWindow(),
    Sound(kSnd<"008">), Face(kAgentFace),
    Page(kAgent, u"……あら。あの鎧の紋章、王女さまのところの騎士じゃない。"),
    Sound(kSnd<"011">),
    Page(kAgent, u"まずいわね。こっちを見てる。"),
    Page(kAgent, u"宿の主人にまで、わたくしのことを聞き込んでいるわ。"),
    Page(kAgent, u"……潮時ね。荷物なんて構っていられない。"),
    Page(kAgent, u"ごきげんよう、騎士さま。",
        u"追いかけっこは、またの機会に。"),
    FadeOutScene(),
    Backdrop(kMessagePlain),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"女は逃げ去ったが、宿に残された荷物の中から",
        u"宰相の印が押された書簡の束が見つかった。"),
    Sound(kSnd<"017">),
    Page(kNarration, u"噂を広めるよう命じた、宰相直筆の指示書であった。",
        u"書簡は、ただちに王女のもとへ届けられた。"),
    FadeOutSceneAlt(),
    Backdrop(kOffice), Figure1(kCha<"ca010021">), Figure2(kCha<"ca020040">),
    Sound(nullptr), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"姫様、これで決まりですわ！",
        u"噂を流していたのは、やっぱり宰相閣下だったんです！"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"ca020041">),
    Page(kRegent, u"宰相の印に、直筆の署名。",
        u"これほどの証があれば、言い逃れはできますまい。"),
    Figure1(kCha<"ca010421">), Figure2(kCha<"ca020040">),
    Page(kMaid, u"王妃様のことまで持ち出すなんて、許せません。"),
    Page(kMaid, u"姫様、今度こそ宰相閣下を問い詰めてやりましょう！"),
    EndScene(),
};
constexpr SceneDef kRumourMongerCaughtDef = Scene<kRumourMongerCaught>(u"Scr0300RumourMongerCaught");

// Scr0300FactionCrisisSearch and Scr0300FactionCrisisTraitor: the regent's
// spy reports; knights must search the territories.
constexpr Step kFactionCrisisSearch[] = {
    Music(30, kMus<"07">),
    Backdrop(kStudy), Figure1(kCha<"ca020031">), Wait(10, 10),
    TextWindow(),
    Page(kRegent, u"……おるか。"),
    Sound(kSnd<"026">),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"ここに。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020631">),
    Page(kRegent, u"噂の出どころは掴めたか。"),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"申し訳ございません。手の者を各地に放ちましたが、",
        u"どうにも行く手を阻まれております。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020731">),
    Page(kRegent, u"阻まれている？　誰にだ。"),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"分かりません。影のような者が、",
        u"噂を撒く者の周りに張りついているのです。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020631">),
    Page(kRegent, u"影……。宰相殿の手の者か。"),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"おそらくは。ですが、証はございません。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020031">),
    Page(kRegent, u"噂を撒いている者の姿は見たのか。"),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"女だということだけは。",
        u"町から町へ渡り歩き、酒場や宿で噂を広めております。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020631">),
    Page(kRegent, u"……私どもの手には余るということか。"),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"密偵の足では追いきれません。",
        u"腕の立つ騎士に、各地を探らせるほかないかと。"),
    Page(kSpy, u"騎士に領地を探らせる。それが最善かと存じます。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020031">),
    Page(kRegent, u"騎士を動かせるのは、姫様ただお一人だ。"),
    Page(kRegent, u"姫様に申し上げねばなるまい。",
        u"探索を命じていただくよう。"),
    EndScene(),
};
constexpr Step kFactionCrisisTraitor[] = {
    Music(30, kMus<"14">),
    Backdrop(kStudy), Figure1(kCha<"ca020031">), Wait(10, 10),
    TextWindow(),
    Page(kRegent, u"……おるか。"),
    Sound(kSnd<"026">),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"……ここに。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020631">),
    Page(kRegent, u"どうした、顔色が悪いぞ。"),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"摂政様。各地に放った手の者が、",
        u"ほとんど戻ってまいりません。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020731">),
    Page(kRegent, u"戻らぬ、だと？"),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"皆、姿を消しました。まるで、",
        u"こちらの動きがすべて筒抜けになっているかのように。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020631">),
    Page(kRegent, u"筒抜け……まさか。"),
    Page(kRegent, u"こちらの内に、裏切り者がおるというのか。"),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"そう考えるほかございません。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020731">),
    Page(kRegent, u"密偵の配置を知る者など、ごく限られているはず……"),
    Page(kRegent, u"いや、今は犯人捜しをしている暇はない。"),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"噂を撒いている者は、女だと聞いております。",
        u"ですが、私どもの手ではもはや追えません。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020631">),
    Page(kRegent, u"……分かった。"),
    Figure1(kCha<"ca020030">), Face(kSpyFace),
    Page(kSpy, u"裏切り者の件は、私が内々に調べておきます。"),
    Page(kSpy, u"噂のほうは、腕の立つ騎士に各地を探らせるほかないかと。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca020031">),
    Page(kRegent, u"騎士に領地を探らせる、か。"),
    Page(kRegent, u"騎士を動かせるのは、姫様ただお一人だ。"),
    Page(kRegent, u"姫様に申し上げねばなるまい。",
        u"探索を命じていただくよう。"),
    EndScene(),
};
constexpr SceneDef kFactionCrisisSearchDef = Scene<kFactionCrisisSearch>(u"Scr0300FactionCrisisSearch");
constexpr SceneDef kFactionCrisisTraitorDef = Scene<kFactionCrisisTraitor>(u"Scr0300FactionCrisisTraitor");

// The end of the office scene: in the game, when knight 34 is in play and
// serves the princess, he is the traitor: area 1 loses half of its stat 6.
// A replay always shows the traitor's ending and leaves the area alone.
int OfficeEnding(CGTavScr& s)
{
    if (s.ReplayMode())
        return RunScene(s, kFactionCrisisTraitorDef);
    IGTavData::IUnit* knight = s.Data->Unit(kKnight34);
    s.Work[kKnight34Master] = knight->GetMaster();
    s.Work[kKnight34Alive] = knight->IsAlive();
    if (s.Work[kKnight34Master] == 1 && s.Work[kKnight34Alive])
    {
        IGTavData::IArea* seat = s.Data->Area(1);
        seat->SetStat(6, seat->GetStat(6) / 2);
        return RunScene(s, kFactionCrisisTraitorDef);
    }
    return RunScene(s, kFactionCrisisSearchDef);
}
constexpr SceneDef kOfficeEnding = SceneFunction(u"FactionCrisisOfficeEnding", &OfficeEnding);

// Scr0300FactionCrisisOffice: the rumour has spread; the maid and the regent
// suspect the chancellor.
constexpr Step kFactionCrisisOffice[] = {
    ClearScreen(), Transition(0), MarkSeen(369),
    EndScene(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"やがて王国じゅうに、ひとつの噂が広まった。",
        u"――王女リュシエンヌは、先王の実の娘ではない、と。"),
    ClearScreen(),
    Music(0, kMus<"04">),
    Backdrop(kOffice), Wait(30, 30),
    Face(kPrincessFace), TextWindow(),
    Figure1(kCha<"ca010421">), Figure2(kCha<"ca020040">),
    VoicePage(kMaid, kOfficeMai<1>, u"姫様、あんな噂、お気になさることはありませんわ！"),
    VoicePage(kMaid, kOfficeMai<2>, u"王妃様が先王陛下を裏切るなんて、",
        u"あるはずがないんですから！"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"ca020641">),
    VoicePage(kRegent, kOfficeReg<1>, u"侍女殿の言うとおりです。",
        u"ですが、噂というものは真偽を問わず人の心を蝕みます。"),
    Figure2(kCha<"ca020640">),
    Face(kPrincessFace), Transition(0),
    Choose(u"scr/0300.txt(1575)", u"二人は噂を信じるの？", u"どうしてこんなことに", u"血筋なんて関係ないわ"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"二人は、あの噂を信じるの？"),
    Figure2(kCha<"ca020641">),
    VoicePage(kRegent, kOfficeReg<2>, u"信じるものですか。姫様のお顔立ちは、",
        u"若い頃の先王陛下に生き写しでございます。"),
    Figure1(kCha<"ca010421">), Figure2(kCha<"ca020040">),
    VoicePage(kMaid, kOfficeMai<3>, u"わたくしもです！　姫様のお生まれの日のこと、",
        u"母から何度も聞かされましたもの。"),
    VoicePage(kMaid, kOfficeMai<4>, u"先王陛下が、泣いて喜ばれたって。"),
    Goto(4),
    Label(2),
    Page(kPrincess, u"どうして、こんなことになってしまったの……"),
    Figure2(kCha<"ca020641">),
    VoicePage(kRegent, kOfficeReg<3>, u"姫様の陣営が大きくなったことを、",
        u"快く思わぬ者がいるのでしょう。"),
    Figure1(kCha<"ca010421">), Figure2(kCha<"ca020040">),
    VoicePage(kMaid, kOfficeMai<5>, u"姫様は何も悪くありません。"),
    VoicePage(kMaid, kOfficeMai<6>, u"悪いのは、こんな卑怯な噂を流した人ですわ！"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"血筋なんて関係ないわ。わたしはわたしよ。"),
    Figure1(kCha<"ca010121">),
    VoicePage(kMaid, kOfficeMai<7>, u"姫様……ご立派ですわ。"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"ca020641">),
    VoicePage(kRegent, kOfficeReg<4>, u"そのお心があれば、噂に負けることはありますまい。",
        u"ですが、諸侯はそう簡単には割り切れぬもの。"),
    Figure1(kCha<"ca010421">), Figure2(kCha<"ca020040">),
    VoicePage(kMaid, kOfficeMai<8>, u"諸侯の皆さまの心が離れてしまったら、大変ですものね。"),
    Label(4),
    Figure1(kCha<"ca010020">), Figure2(kCha<"ca020641">),
    VoicePage(kRegent, kOfficeReg<5>, u"問題は、誰がこの噂を流したかです。"),
    Figure1(kCha<"ca010421">), Figure2(kCha<"ca020040">),
    VoicePage(kMaid, kOfficeMai<9>, u"そんなの、決まっていますわ。宰相閣下です！"),
    VoicePage(kMaid, kOfficeMai<10>, u"姫様がいなくなって一番得をするのは、あの方ですもの。"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"ca020641">),
    VoicePage(kRegent, kOfficeReg<6>, u"……そう考えるのが自然だ。だが、腑に落ちぬ。"),
    VoicePage(kRegent, kOfficeReg<7>, u"王家の血筋を疑わせる噂は、",
        u"王家の出でない宰相殿にとっても諸刃の剣のはず。"),
    Figure1(kCha<"ca010221">), Figure2(kCha<"ca020040">),
    VoicePage(kMaid, kOfficeMai<11>, u"どういうことですの？"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"ca020641">),
    VoicePage(kRegent, kOfficeReg<8>, u"血筋が当てにならぬと民が思えば、",
        u"血筋を持たぬ宰相殿を推す者も、同じように疑われる。"),
    VoicePage(kRegent, kOfficeReg<9>, u"王家そのものの威信が揺らげば、",
        u"誰が玉座に就いても、民はついてこなくなる。"),
    Figure1(kCha<"ca010421">), Figure2(kCha<"ca020040">),
    VoicePage(kMaid, kOfficeMai<12>, u"それでも、宰相閣下ならやりかねませんわ。"),
    VoicePage(kMaid, kOfficeMai<13>, u"あの方、目的のためなら何でもなさいますもの。"),
    Music(30, nullptr),
    Figure1(kCha<"ca010020">), Figure2(kCha<"ca020641">),
    VoicePage(kRegent, kOfficeReg<10>, u"……いずれにせよ、手をこまねいてはいられん。"),
    Music(0, kMus<"06">),
    Backdrop(kOffice), Wait(30, 30),
    VoicePage(kRegent, kOfficeReg<11>, u"私の密偵に、噂の出どころを探らせましょう。"),
    VoicePage(kRegent, kOfficeReg<12>, u"噂を撒いている者を捕らえれば、",
        u"誰が糸を引いているかも明らかになるはず。"),
    Figure1(kCha<"ca010121">), Figure2(kCha<"ca020040">),
    VoicePage(kMaid, kOfficeMai<14>, u"お願いしますわ、摂政様。"),
    Figure1(kCha<"ca010421">),
    VoicePage(kMaid, kOfficeMai<15>, u"姫様も、どうかお気を落とさずに。"),
    VoicePage(kMaid, kOfficeMai<16>, u"わたくしたちがついていますからね。"),
    Figure1(kCha<"ca010020">), Figure2(kCha<"ca020641">),
    VoicePage(kRegent, kOfficeReg<13>, u"では、さっそく手配を。"),
    EndScene(), Check(),
    ReplayGuard(),
    Call(kOfficeEnding),
};
constexpr SceneDef kFactionCrisisOfficeDef = Scene<kFactionCrisisOffice>(u"Scr0300FactionCrisisOffice");

// Knight 34's state for the plot: in a replay he is taken to serve the
// princess; in the game Result holds his life state and Band his master.
int ReadKnight34(CGTavScr& s)
{
    if (s.ReplayMode())
    {
        s.Result() = 0;
        s.Band() = 1;
        return 1;
    }
    IGTavData::IUnit* knight = s.Data->Unit(kKnight34);
    s.Result() = knight->GetLife();
    s.Band() = knight->GetMaster();
    return 1;
}
constexpr SceneDef kReadKnight34 = SceneFunction(u"FactionCrisisKnight34", &ReadKnight34);

// Scr0300PrincessFactionCrisis: lord 11 and the chancellor agree to
// unsettle the princess's faction; the agent takes on the rumour; knight 34
// and his crow join the plot.
constexpr Step kPrincessFactionCrisis[] = {
    ClearScreen(), Transition(0), MarkSeen(368),
    Music(30, kMus<"14">),
    Backdrop(kLordsHall), Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">), Wait(30, 30),
    TextWindow(),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"よう来たな、宰相殿。",
        u"こうして膝を突き合わせるのは、久しぶりじゃのう。"),
    Figure1(kCha<"cb070220">), Figure2(kCha<"ca030041">),
    Page(kChancellor, u"前置きはいい、フェルナン。用件を聞こう。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"では単刀直入に言おう。王女の陣営が、",
        u"近頃目に見えて勢いを増しておる。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"味方につく領地が、もう四つを越えたわい。",
        u"このまま放っておけば、試練の行方は決まったも同然じゃ。"),
    Figure1(kCha<"cb070220">), Figure2(kCha<"ca030041">),
    Page(kChancellor, u"……分かっておる。だからこそ、わしもここへ来た。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"宰相殿とわし、手を組まんか。"),
    Figure1(kCha<"cb070220">), Figure2(kCha<"ca030041">),
    Page(kChancellor, u"そなたと？　そなたは、誰の味方にもならぬ男だと思っていたが。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"おう。わしは、勝つ側の味方じゃ。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"そして今のところ、あの小娘を止められるのは",
        u"宰相殿しかおらん。"),
    Figure1(kCha<"cb070220">), Figure2(kCha<"ca030041">),
    Page(kChancellor, u"ふん。調子のいいことを。"),
    Figure1(kCha<"cb070220">), Figure2(kCha<"ca030041">),
    Page(kChancellor, u"それで、そなたに何ができる。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"土台を崩すんじゃよ。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"王女の強みは、民と諸侯の信頼。",
        u"ならば、その信頼を揺るがせばよいわい。"),
    Figure1(kCha<"cb070220">), Figure2(kCha<"ca030041">),
    Page(kChancellor, u"揺るがす、とは。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"たとえば……王女の生まれに、",
        u"疑いを差し挟むような話があればどうじゃ。"),
    Figure1(kCha<"cb070220">), Figure2(kCha<"ca030041">),
    Page(kChancellor, u"……先王陛下の子ではない、とでも言うつもりか。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"真偽などどうでもよい。",
        u"民が疑いを抱きさえすればな。"),
    Figure1(kCha<"cb070220">), Figure2(kCha<"ca030041">),
    Page(kChancellor, u"王家の血筋を疑わせるのは、わしにとっても危うい手だ。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"承知の上じゃ。じゃが、玉座を得てしまえば、",
        u"血筋など後からいくらでも飾れるわい。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"宰相殿には、そういう仕事に向いた手駒がおるじゃろう？"),
    Figure1(kCha<"cb070220">), Figure2(kCha<"ca030041">),
    Page(kChancellor, u"……一人、おる。金さえ払えば何でもする女がな。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"ふぉふぉ、それは頼もしい。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"わしはわしで、王女の陣営に楔を打ち込んでやろう。",
        u"心当たりの騎士がおるでな。"),
    Figure1(kCha<"cb070220">), Figure2(kCha<"ca030041">),
    Page(kChancellor, u"楔、だと？"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"王女に仕える騎士の中にも、",
        u"金と出世に弱い者はおるものよ。"),
    Figure1(kCha<"cb070220">), Figure2(kCha<"ca030041">),
    Page(kChancellor, u"……抜け目のない男だ。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"褒め言葉と受け取っておくわい。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"では、これでな。よい知らせを待っておるぞ、宰相殿。"),
    Figure1(kCha<"cb070221">), Figure2(kCha<"ca030040">),
    Page(kFernand, u"ああ、それから。わしの名は、決して表に出すでないぞ。"),
    ClearLayer(kLayerFigure1), Figure2(kCha<"ca030031">),
    Page(kChancellor, u"……狐め。せいぜい、足をすくわれぬようにすることだ。"),
    FadeOutScene(),
    Backdrop(kBac<"ha101000">), Figure2(kCha<"ca030031">), Wait(30, 30),
    TextWindow(),
    Face(kAgentFace),
    Page(kAgent, u"お呼びと伺いまして。今度はどんなお仕事ですの？"),
    ClearLayer(kLayerFace),
    Page(kChancellor, u"噂をひとつ、国じゅうに撒いてもらいたい。"),
    Face(kAgentFace),
    Page(kAgent, u"噂、ですか。どのような？"),
    ClearLayer(kLayerFace),
    Page(kChancellor, u"王女は先王の実の娘ではない。王妃が不義の末にもうけた子だ、と。"),
    Face(kAgentFace),
    Page(kAgent, u"まあ……閣下も、ずいぶんと思い切ったことを。"),
    ClearLayer(kLayerFace),
    Page(kChancellor, u"できぬと申すか。"),
    Face(kAgentFace),
    Page(kAgent, u"いいえ、お代さえいただければ。",
        u"噂を撒くのは、得意中の得意ですもの。"),
    ClearLayer(kLayerFace),
    Page(kChancellor, u"金は望むだけくれてやる。ただし、わしの名は出すな。"),
    Face(kAgentFace),
    Page(kAgent, u"心得ておりますわ。",
        u"それでは、さっそく旅支度をいたしましょう。"),
    ClearLayer(kLayerFace),
    Page(kChancellor, u"……頼んだぞ。"),
    Sound(kSnd<"008">),
    HideTextWindow(), Wait(30, 30),
    TextWindow(),
    Page(kChancellor, u"……これで、後戻りはできぬな。"),
    Sound(kSnd<"025">),
    Face(kCrowFace),
    Page(kCrow, u"カァ……カァ……"),
    ClearLayer(kLayerFace),
    Page(kChancellor, u"……鴉か。フェルナンの申していた騎士の使いだな。"),
    FadeOutScene(),
    Backdrop(kBac<"ha111000">), Figure2(kCha<"ca030031">), Wait(10, 10),
    TextWindow(),
    Page(kChancellor, u"出てこい。そこにおるのは分かっている。"),
    Sound(kSnd<"025">),
    ClearScreen(),
    Backdrop(kBac<"ia360000">), Transition(30), WaitPage(30),
    TextWindow(),
    Page(kMathias, u"……さすがは宰相閣下。私の気配に気づかれるとは。"),
    ReplayGuard(),
    Call(kReadKnight34),
    IfWork(CGTavScr::kResult, Cmp::Eq, 2, 1),
    IfWork(CGTavScr::kBand, Cmp::Eq, 1, 2),
    Goto(3),
    Label(1),
    Face(kChancellorFace),
    Page(kChancellor, u"そなたは、姿を消したと聞いていたが。"),
    ClearLayer(kLayerFace),
    Page(kMathias, u"世間では、そういうことになっております。",
        u"死人は、何かと動きやすいものでして。"),
    Goto(3),
    Label(2),
    Face(kChancellorFace),
    Page(kChancellor, u"そなた、今は王女に仕えておると聞いたが。"),
    ClearLayer(kLayerFace),
    Page(kMathias, u"ええ。王女殿下からは、よい給金をいただいております。"),
    Page(kMathias, u"ですが、より合理的な条件を示されれば、",
        u"考えを改めるのも吝かではありません。"),
    Label(3),
    Page(kMathias, u"お手伝いいたしましょう。王女殿下の目と耳を、",
        u"私とこの鴉が塞いでご覧に入れます。"),
    Face(kCrowFace),
    Page(kCrow, u"カァ！"),
    HideTextWindow(), Transition(30),
    Call(kFactionCrisisOfficeDef),
};

// Scr0300SpreadingRumoursV2: the regent's spy corners the agent, the crow
// helps her escape; no proof, but the rumour dies down.
constexpr Step kSpreadingRumoursV2[] = {
    ClearScreen(),
    Backdrop(kTown),
    Music(30, kMus<"14">),
    Wait(10, 10),
    TextWindow(),
    Sound(kSnd<"008">), Face(kAgentFace),
    Page(kAgent, u"この町も、すっかり噂で持ちきりね。",
        u"わたくしの仕事も、そろそろおしまいかしら。"),
    Page(kAgent, u"……あら？　誰かしら、あとをつけてくるのは。"),
    Sound(kSnd<"026">), Face(kSpyFace),
    Page(kSpy, u"そこまでだ。噂を撒いていたのは、お前だな。"),
    Face(kAgentFace),
    Page(kAgent, u"まあ、物騒な方。人違いではなくて？"),
    Sound(kSnd<"027">), Face(kSpyFace),
    Page(kSpy, u"とぼけるな。摂政様の命により、お前を捕らえる。"),
    Sound(kSnd<"025">), Face(kCrowFace),
    Page(kCrow, u"カァッ！　カァッ！"),
    Overlay(kBac<"hb000103">),
    Face(kSpyFace),
    Page(kSpy, u"くっ、鴉が……！　目が……！"),
    Sound(kSnd<"010">), Face(kAgentFace),
    Page(kAgent, u"ごきげんよう。摂政さまによろしく。"),
    Overlay(nullptr), Face(kSpyFace),
    Page(kSpy, u"……逃げられたか。"),
    Music(30, kMus<"07">),
    FadeOutScene(),
    Backdrop(kStudy), Figure1(kCha<"ca020030">),
    TextWindow(), Face(kSpyFace),
    Page(kSpy, u"申し訳ございません。噂を撒いていた女を追い詰めましたが、",
        u"取り逃がしました。"),
    Page(kSpy, u"妙な鴉が、女を助けたのです。"),
    Figure1(kCha<"ca020631">), ClearLayer(kLayerFace),
    Page(kRegent, u"鴉……か。"),
    Page(kRegent, u"結局、噂の出どころを示す証は掴めずじまいか。"),
    Figure1(kCha<"ca020031">),
    Page(kRegent, u"だが、女が姿を消したのなら、",
        u"噂もいずれは下火になろう。"),
    Page(kRegent, u"……宰相殿。今度ばかりは、逃げおおせたな。"),
    EndScene(),
};

// Scr0300SpreadingRumours: the campaign's scenes as the gallery shows them.
constexpr Step kSpreadingRumours[] = {
    Music(30, kMus<"14">),
    Call(kRumourAreaDefs[3]), Check(),
    FadeOutScene(), Check(),
    Call(kRumourAreaDefs[0]), Check(),
    FadeOutScene(), Check(),
    Call(kRumourAreaDefs[1]), Check(),
    FadeOutScene(), Check(),
    Call(kRumourMongerCaughtDef),
    EndScene(),
};
// clang-format on

// Scr0300ChancellorEventLoop: one run of the campaign. The turn picks the
// area (turn modulo 12, plus 1); an area out of play shows nothing. After
// its visit, the first knight of the princess exploring that area (in
// ascending unit id) catches the agent; when none does, the area's lord
// thinks less of the princess.
int ChancellorEventLoop(CGTavScr& s)
{
    int area = s.Data->GetTurn() % 12 + 1;
    if (area < 1) // a turn counter below zero, which the game never has
    {
        s.Drama->ReportScriptError(u"scr/0300.txt(2087)");
        return 1;
    }
    if (!s.Data->Area(static_cast<unsigned>(area))->IsActive())
        return 1;
    s.SubjectArea = area;
    if (!ShowAreaCaption(s))
        return 0;
    RunScene(s, kRumourAreaDefs[area - 1]);
    if (!CanContinue(s))
        return 0;
    EndScene(s);
    if (!CanContinue(s))
        return 0;
    for (int id = 1; id <= kLastUnit; ++id)
    {
        IGTavData::IUnit* unit = s.Data->Unit(static_cast<unsigned>(id));
        if (unit->IsAlive() && unit->IsKnight() && unit->GetMaster() == kPrincessUnit && unit->GetLocation() == area
            && unit->GetCommand() == CmdExploration)
        {
            unit->SpendStamina(1);
            unit->SetActed(1);
            RunScene(s, kRumourMongerCaughtDef);
            s.SceneChoice() = 1;
            return 1;
        }
    }
    IGTavData::IUnit* lord = s.Data->Unit(static_cast<unsigned>(s.Data->Area(static_cast<unsigned>(area))->GetLord()));
    int affinity = lord->GetAffinity(kPrincessUnit);
    if (affinity >= 1500)
        lord->SetAffinity(kPrincessUnit, affinity - 500);
    else if (affinity >= 1000)
        lord->SetAffinity(kPrincessUnit, 1000);
    return 1;
}

// clang-format off
constexpr SceneDef kChancellorRumourScenes[] = {
    Scene<kPrincessFactionCrisis>(u"Scr0300PrincessFactionCrisis"),
    SceneFunction(u"Scr0300ChancellorEventLoop", &ChancellorEventLoop),
    Scene<kSpreadingRumoursV2>(u"Scr0300SpreadingRumoursV2"),
    Scene<kSpreadingRumours>(u"Scr0300SpreadingRumours"),
};
// clang-format on

} // namespace

std::span<const SceneDef> ChancellorRumourScenes()
{
    return kChancellorRumourScenes;
}

} // namespace GTav
