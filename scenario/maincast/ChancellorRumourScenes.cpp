// The chancellor's faction crisis and rumour campaign: he plots with lord 11
// and sends his agent to spread a rumour about the princess's birth, knight
// 34 and his crow join the plot; the princess's office learns of it. The
// campaign then runs once per firing of its rule: each run visits one
// territory, shows how the rumour is received there and checks whether a
// knight of the princess exploring that territory catches the agent.
#include "cast/CourtCast.h"
#include "interfaces/GTavState.h"
#include "interfaces/UnitCommand.h"
#include "scenario/maincast/CourtRoutes.h"
#include "scenario/maincast/CourtStory.h"
#include "script/event/EventFrame.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace CourtStory;

// The two work registers that keep knight 34's master and whether he is in
// play for the end of the office scene.
constexpr int kKnight34Master = 3;
constexpr int kKnight34Alive = 4;
// Unit id of the knight read by both OfficeEnding and ReadKnight34. kKnight34Master and
// kKnight34Alive are work-register indices, not unit ids.
constexpr int kKnight34 = 34;

// clang-format off
// Scr0300ShepherdsGossip: two shepherds repeat the rumour; the visit goes on
// after it either way.
constexpr Step kShepherdsGossip[] = {
    Music(30, kMus<"14">),
    ClearLayer(Layer::Face),
    TextWindow(),
    CastFace<Cast::kShepherd, 0, 1>(),
    Speaks<Cast::kShepherd>(u"おい、聞いたか。王女さまのこと。"),
    CastFace<Cast::kOldShepherd, 0, 1>(),
    Speaks<Cast::kShepherd>(u"ああ、聞いた聞いた。",
        u"先王さまの本当の娘じゃねえって話だろ。"),
    CastFace<Cast::kShepherd, 0, 1>(),
    Speaks<Cast::kShepherd>(u"王妃さまが、よその男との間にもうけた子だとか。"),
    CastFace<Cast::kOldShepherd, 0, 1>(),
    Speaks<Cast::kShepherd>(u"まさかとは思うがなあ。",
        u"火のねえところに煙は立たねえって言うしな。"),
    CastFace<Cast::kShepherd, 0, 1>(),
    Speaks<Cast::kShepherd>(u"偉い人たちの話は、俺たちにゃ分からねえよ。",
        u"さ、羊を追って帰ろうぜ。"),
    FadeOutScene(),
};
// Called from the visit scenes of areas 4 to 12. It leaves the screen faded out, which is why each
// caller sets its backdrop again and reopens the text window afterwards.
constexpr SceneDef kShepherdsGossipDef = Scene<kShepherdsGossip>(u"Scr0300ShepherdsGossip");

// The visit scenes of the first three areas start from the caption screen
// and end after their last page; the loop's scene end follows.
constexpr Step kRumourArea1[] = {
    Music(30, kMus<"14">),
    Backdrop(kBac<"ha020000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"なあ、例の噂、聞いたか。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"王女さまが、先王さまの子じゃねえってやつか。"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"城下じゃ、その話で持ちきりだぜ。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"馬鹿言え。俺は姫さまが赤ん坊の頃から",
        u"この門を守ってるんだ。そんな話、聞いたこともねえ。"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"そりゃあ、俺だって信じちゃいねえけどよ。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"だったら口にするな。",
        u"門番が噂を広めてどうする。"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"……誰が言い出したんだろうな。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"さあな。ろくな奴じゃねえことだけは確かだ。"),
};
// Area 2's visit shows the chancellor paying his agent instead of local gossip. It is also the
// third scene of the gallery sequence.
constexpr auto kRumourArea2 = Steps(
    Music(30, kMus<"14">),
    Backdrop(kBac<"ha130000">), Wait(30, 30),
    Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha100000">), Speaking<Cast::kGodefroy, 3>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kGodefroy>(u"噂の広まり具合はどうだ。"),
    Silent<Cast::kGodefroy, 3>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"上々ですわ。どこの村でも、王女さまのお生まれの話で持ちきり。"),
    Speaks<Cast::kMireille>(u"ただ、人を動かすには、なにかと入り用でして。",
        u"もう少し、いただけませんこと？"),
    ClearLayer(Layer::Face), Speaks<Cast::kGodefroy, 3>(Layer::Figure1, u"……また金か。"),
    Speaks<Cast::kGodefroy>(u"持っていけ。ただし、しくじれば",
        u"この金貨一枚一枚が、そなたの首の値になると思え。"),
    Silent<Cast::kGodefroy, 3>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"まあ、こわい。肝に銘じておきますわ。"));
// Area 3 stops the music by passing nullptr and shows only the agent's remark.
constexpr Step kRumourArea3[] = {
    Music(30, nullptr),
    Backdrop(kBac<"ha120000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"黒曜城の領地じゃ、噂なんて誰も気にしないのね。",
        u"ここで稼げるものは、何もなさそう。"),
};

// The visit scenes of areas 4 to 12: the area's picture, the shepherds'
// gossip, then its lord.
constexpr Step kRumourArea4[] = {
    Backdrop(kBac<"ha170000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kBac<"ha100000">), Speaking<Cast::kBalthazar, 3>(Layer::Figure1), Wait(30, 30), TextWindow(),
    Speaks<Cast::kBalthazar>(u"王女の出自がどうであれ、戦場では関わりのないこと。",
        u"くだらん噂に惑わされるな。"),
};
// Areas 4 to 12 share one pattern: area backdrop, then the gossip scene, then the lord's reaction
// on a shared backdrop. Only the backdrop, the speaker and the lines differ.
constexpr Step kRumourArea5[] = {
    Backdrop(kBac<"ha130000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kBac<"ha100000">), Speaking<Cast::kErnest, 3>(Layer::Figure1), Wait(30, 30), TextWindow(),
    Speaks<Cast::kErnest>(u"噂の出どころを辿れば、誰が望んだ噂かは明らかです。",
        u"耳を澄ませば、声の主はわかるものですよ。"),
};
constexpr Step kRumourArea6[] = {
    Backdrop(kBac<"ha030000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kBac<"ha100000">), Speaking<Cast::kVictor, 3>(Layer::Figure1), Wait(30, 30), TextWindow(),
    Speaks<Cast::kVictor>(u"血筋など、帳簿には載りませんな。",
        u"商いには関わりのない話です。"),
};
constexpr Step kRumourArea7[] = {
    Backdrop(kBac<"ha030000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kBac<"ha100000">), Speaking<Cast::kGaston, 43>(Layer::Figure1), Wait(30, 30), TextWindow(),
    Speaks<Cast::kGaston>(u"がはは！　王女さまが誰の子だろうが、",
        u"俺の知ったこっちゃねえや！"),
};
constexpr Step kRumourArea8[] = {
    Backdrop(kBac<"ha180000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kBac<"ha100000">), Speaking<Cast::kArnaud, 43>(Layer::Figure1), Wait(30, 30), TextWindow(),
    Speaks<Cast::kArnaud>(u"ほ、本当なんでしょうか……",
        u"もし本当なら、王女さまはどうなってしまうんでしょう……"),
};
// Same pattern as area 4. Only the lord and his expression number differ.
constexpr Step kRumourArea9[] = {
    Backdrop(kBac<"ha030000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kBac<"ha100000">), Speaking<Cast::kRene, 13>(Layer::Figure1), Wait(30, 30), TextWindow(),
    Speaks<Cast::kRene>(u"根も葉もない噂で人を貶めるとは、嘆かわしいことです。",
        u"民の心が荒まねばよいのですが。"),
};
constexpr Step kRumourArea10[] = {
    Backdrop(kBac<"ha030000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kBac<"ha100000">), Speaking<Cast::kMarguerite, 23>(Layer::Figure1), Wait(30, 30), TextWindow(),
    Speaks<Cast::kMarguerite>(u"王妃さまを侮辱するにも程がありますわ！"),
    Speaking<Cast::kMarguerite, 3>(Layer::Figure1),
    Speaks<Cast::kMarguerite>(u"……でも、民がこうも噂を信じるなんて。",
        u"王家の威光も、地に落ちたものですわね。"),
};
// This lord speaks as one of the plotters, with two lines instead of one.
constexpr Step kRumourArea11[] = {
    Backdrop(kBac<"ha170000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kBac<"ha100000">), Speaking<Cast::kFernand, 3>(Layer::Figure1), Wait(30, 30), TextWindow(),
    Speaks<Cast::kFernand>(u"ふぉふぉ……よう回っておる。",
        u"噂というものは、一度火がつけば勝手に燃え広がるわい。"),
    Speaks<Cast::kFernand>(u"宰相殿の策、なかなかのものじゃ。",
        u"あとは、王女の陣営がどれだけ揺らぐかじゃな。"),
};
// The only area whose lord does not speak first. His steward speaks first, and the lord switches
// between Silent and Speaking around his single line.
constexpr Step kRumourArea12[] = {
    Backdrop(kBac<"ha030000">), Wait(30, 30), TextWindow(),
    Call(kShepherdsGossipDef),
    Backdrop(kBac<"ha100000">), Silent<Cast::kPierre, 3>(Layer::Figure1), Wait(30, 30), TextWindow(),
    CastFace<Cast::kPierresSteward, 0, 1>(),
    Speaks<Cast::kPierresSteward>(u"坊ちゃま、領内でも例の噂が広まっております。",
        u"いかがいたしましょう。"),
    ClearLayer(Layer::Face), Speaking<Cast::kPierre, 3>(Layer::Figure1),
    Speaks<Cast::kPierre>(u"ほっといてよ。叔父上のすることに、ぼくが口を出すことないもん。"),
    Silent<Cast::kPierre, 3>(Layer::Figure1), CastFace<Cast::kPierresSteward, 0, 1>(),
    Speaks<Cast::kPierresSteward>(u"……かしこまりました。"),
};
// Indexed by area minus 1. Example: area 1 selects entry 0 and area 12 selects entry 11.
// ChancellorEventLoop computes areas 1 to 12, so the array must keep exactly twelve entries in
// area order. The gallery scene picks entries 3, 0 and 1 by index.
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
constexpr auto kRumourMongerCaught = Steps(
    ClearScreen(),
    Backdrop(kBac<"hb000100">), Wait(10, 10),
    Music(30, kMus<"03">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"噂の出どころを探っていた王女の騎士は、",
        u"ある宿場町で、ひとりの女の姿を見とがめた。"),
    HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha030000">), Wait(10, 10),
    TextWindow(),
    Sound(kSnd<"008">), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"……あら。あの鎧の紋章、王女さまのところの騎士じゃない。"),
    Sound(kSnd<"011">),
    Speaks<Cast::kMireille>(u"まずいわね。こっちを見てる。"),
    Speaks<Cast::kMireille>(u"宿の主人にまで、わたくしのことを聞き込んでいるわ。"),
    Speaks<Cast::kMireille>(u"……潮時ね。荷物なんて構っていられない。"),
    Speaks<Cast::kMireille>(u"ごきげんよう、騎士さま。",
        u"追いかけっこは、またの機会に。"),
    FadeOutScene(),
    Backdrop(kBac<"hb010000">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"女は逃げ去ったが、宿に残された荷物の中から",
        u"宰相の印が押された書簡の束が見つかった。"),
    Sound(kSnd<"017">),
    Speaks<Cast::kNarration>(u"噂を広めるよう命じた、宰相直筆の指示書であった。",
        u"書簡は、ただちに王女のもとへ届けられた。"),
    FadeOutSceneAlt(),
    Backdrop(kBac<"ha080000">), Speaking<Cast::kMaid, 2>(Layer::Figure1), Silent<Cast::kRegent, 4>(Layer::Figure2),
    Sound(nullptr), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、これで決まりですわ！",
        u"噂を流していたのは、やっぱり宰相閣下だったんです！"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRegent, 4>(Layer::Figure2, u"宰相の印に、直筆の署名。",
        u"これほどの証があれば、言い逃れはできますまい。"),
    Speaking<Cast::kMaid, 42>(Layer::Figure1), Silent<Cast::kRegent, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"王妃様のことまで持ち出すなんて、許せません。"),
    Speaks<Cast::kMaid>(u"姫様、今度こそ宰相閣下を問い詰めてやりましょう！"),
    EndScene());
// Run by ChancellorEventLoop when a knight catches the agent, and by the gallery sequence as its
// last scene.
constexpr SceneDef kRumourMongerCaughtDef = Scene<kRumourMongerCaught>(u"Scr0300RumourMongerCaught");

// Scr0300FactionCrisisSearch and Scr0300FactionCrisisTraitor: the regent's
// spy reports; knights must search the territories.
constexpr auto kFactionCrisisSearch = Steps(
    Music(30, kMus<"07">),
    Backdrop(kBac<"ha081000">), Speaking<Cast::kRegent, 3>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kRegent>(u"……おるか。"),
    Sound(kSnd<"026">),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"ここに。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 63>(Layer::Figure1, u"噂の出どころは掴めたか。"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"申し訳ございません。手の者を各地に放ちましたが、",
        u"どうにも行く手を阻まれております。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 73>(Layer::Figure1, u"阻まれている？　誰にだ。"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"分かりません。影のような者が、",
        u"噂を撒く者の周りに張りついているのです。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 63>(Layer::Figure1, u"影……。宰相殿の手の者か。"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"おそらくは。ですが、証はございません。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"噂を撒いている者の姿は見たのか。"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"女だということだけは。",
        u"町から町へ渡り歩き、酒場や宿で噂を広めております。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 63>(Layer::Figure1, u"……私どもの手には余るということか。"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"密偵の足では追いきれません。",
        u"腕の立つ騎士に、各地を探らせるほかないかと。"),
    Speaks<Cast::kSpy>(u"騎士に領地を探らせる。それが最善かと存じます。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"騎士を動かせるのは、姫様ただお一人だ。"),
    Speaks<Cast::kRegent>(u"姫様に申し上げねばなるまい。",
        u"探索を命じていただくよう。"),
    EndScene());
constexpr auto kFactionCrisisTraitor = Steps(
    Music(30, kMus<"14">),
    Backdrop(kBac<"ha081000">), Speaking<Cast::kRegent, 3>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kRegent>(u"……おるか。"),
    Sound(kSnd<"026">),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"……ここに。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 63>(Layer::Figure1, u"どうした、顔色が悪いぞ。"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"摂政様。各地に放った手の者が、",
        u"ほとんど戻ってまいりません。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 73>(Layer::Figure1, u"戻らぬ、だと？"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"皆、姿を消しました。まるで、",
        u"こちらの動きがすべて筒抜けになっているかのように。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 63>(Layer::Figure1, u"筒抜け……まさか。"),
    Speaks<Cast::kRegent>(u"こちらの内に、裏切り者がおるというのか。"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"そう考えるほかございません。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 73>(Layer::Figure1, u"密偵の配置を知る者など、ごく限られているはず……"),
    Speaks<Cast::kRegent>(u"いや、今は犯人捜しをしている暇はない。"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"噂を撒いている者は、女だと聞いております。",
        u"ですが、私どもの手ではもはや追えません。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 63>(Layer::Figure1, u"……分かった。"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"裏切り者の件は、私が内々に調べておきます。"),
    Speaks<Cast::kSpy>(u"噂のほうは、腕の立つ騎士に各地を探らせるほかないかと。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"騎士に領地を探らせる、か。"),
    Speaks<Cast::kRegent>(u"騎士を動かせるのは、姫様ただお一人だ。"),
    Speaks<Cast::kRegent>(u"姫様に申し上げねばなるまい。",
        u"探索を命じていただくよう。"),
    EndScene());
// Ending of the office scene when knight 34 is not a serving traitor: the spy asks for knights to
// search.
constexpr SceneDef kFactionCrisisSearchDef = Scene<kFactionCrisisSearch>(u"Scr0300FactionCrisisSearch");
// Ending when knight 34 serves the princess and is alive. It is also shown in every replay.
constexpr SceneDef kFactionCrisisTraitorDef = Scene<kFactionCrisisTraitor>(u"Scr0300FactionCrisisTraitor");

// clang-format on
// The end of the office scene: in the game, when knight 34 is in play and
// serves the princess, he is the traitor: area 1 loses half of its stat 6.
// A replay always shows the traitor's ending and leaves the area alone.
int OfficeEnding(SceneScript& s)
{
    // A replay returns here without reading units or touching area 1, so replaying never changes
    // game data.
    if (s.ReplayMode())
        return RunScene(s, kFactionCrisisTraitorDef);
    IGTavData::IUnit* knight = s.Data->Unit(kKnight34);
    // The master and the life flag are stored in work registers, not locals, so the values stay
    // visible in s.Work after this call.
    s.Work[kKnight34Master] = knight->GetMaster();
    s.Work[kKnight34Alive] = knight->IsAlive();
    // Both must hold. A knight 34 who serves master 1 but is not alive, or who is alive under
    // another master, gets the search ending and area 1 is left unchanged.
    if (s.Work[kKnight34Master] == 1 && s.Work[kKnight34Alive])
    {
        IGTavData::IArea* seat = s.Data->Area(1);
        // Integer division rounds down. Example: a stat 6 of 75 becomes 37, 1 becomes 0, and 0
        // stays 0.
        seat->SetStat(6, seat->GetStat(6) / 2);
        return RunScene(s, kFactionCrisisTraitorDef);
    }
    // The default ending of the office scene in the game.
    return RunScene(s, kFactionCrisisSearchDef);
}
// Wrapped as a scene so that the step list of kFactionCrisisOffice can end with
// Call(kOfficeEnding).
constexpr SceneDef kOfficeEnding = SceneFunction(u"FactionCrisisOfficeEnding", &OfficeEnding);
// clang-format off
// Scr0300FactionCrisisOffice: the rumour has spread; the maid and the regent
// suspect the chancellor.
enum class FactionCrisisOffice { DoYouBelieve = 1, WhyThis, BloodDoesNotMatter, AfterAnswer };
// Reached only by Call from kPrincessFactionCrisis. The three answers to the choice change only
// the dialogue. DoYouBelieve and WhyThis Goto Label(AfterAnswer), and BloodDoesNotMatter falls
// through into it. After the shared discussion, the scene ends with Call(kOfficeEnding), which
// chooses between the traitor and the search endings.
constexpr auto kFactionCrisisOffice = Steps(
    SceneOpening(SeenScr0300FactionCrisisOffice),
    EndScene(),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"やがて王国じゅうに、ひとつの噂が広まった。",
        u"――王女リュシエンヌは、先王の実の娘ではない、と。"),
    ClearScreen(),
    Music(0, kMus<"04">),
    Backdrop(kBac<"ha080000">), Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaking<Cast::kMaid, 42>(Layer::Figure1), Silent<Cast::kRegent, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 1>(), u"姫様、あんな噂、お気になさることはありませんわ！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 2>(), u"王妃様が先王陛下を裏切るなんて、",
        u"あるはずがないんですから！"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRegent, 64>(Layer::Figure2, Voice<Cast::kRegent, 300, 50, 1>(), u"侍女殿の言うとおりです。",
        u"ですが、噂というものは真偽を問わず人の心を蝕みます。"),
    Silent<Cast::kRegent, 64>(Layer::Figure2),
    CastFace<Cast::kPrincess, 0, 1>(), Transition(0),
    Choose(u"scr/0300.txt(1575)", u"二人は噂を信じるの？", u"どうしてこんなことに", u"血筋なんて関係ないわ"),
    Branch(FactionCrisisOffice::DoYouBelieve, FactionCrisisOffice::WhyThis, FactionCrisisOffice::BloodDoesNotMatter),
    Goto(FactionCrisisOffice::AfterAnswer),
    Label(FactionCrisisOffice::DoYouBelieve),
    Speaks<Cast::kPrincess>(u"二人は噂を信じるの？"),
    Speaks<Cast::kRegent, 64>(Layer::Figure2, Voice<Cast::kRegent, 300, 50, 2>(), u"信じるものですか。姫様のお顔立ちは、",
        u"若い頃の先王陛下に生き写しでございます。"),
    Speaking<Cast::kMaid, 42>(Layer::Figure1), Silent<Cast::kRegent, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 3>(), u"わたくしもです！　姫様のお生まれの日のこと、",
        u"母から何度も聞かされましたもの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 4>(), u"先王陛下が、泣いて喜ばれたって。"),
    Goto(FactionCrisisOffice::AfterAnswer),
    Label(FactionCrisisOffice::WhyThis),
    Speaks<Cast::kPrincess>(u"どうしてこんなことになってしまったの……"),
    Speaks<Cast::kRegent, 64>(Layer::Figure2, Voice<Cast::kRegent, 300, 50, 3>(), u"姫様の陣営が大きくなったことを、",
        u"快く思わぬ者がいるのでしょう。"),
    Speaking<Cast::kMaid, 42>(Layer::Figure1), Silent<Cast::kRegent, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 5>(), u"姫様は何も悪くありません。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 6>(), u"悪いのは、こんな卑怯な噂を流した人ですわ！"),
    Goto(FactionCrisisOffice::AfterAnswer),
    Label(FactionCrisisOffice::BloodDoesNotMatter),
    Speaks<Cast::kPrincess>(u"血筋なんて関係ないわ。わたしはわたしよ。"),
    Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 300, 50, 7>(), u"姫様……ご立派ですわ。"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRegent, 64>(Layer::Figure2, Voice<Cast::kRegent, 300, 50, 4>(), u"そのお心があれば、噂に負けることはありますまい。",
        u"ですが、諸侯はそう簡単には割り切れぬもの。"),
    Speaking<Cast::kMaid, 42>(Layer::Figure1), Silent<Cast::kRegent, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 8>(), u"諸侯の皆さまの心が離れてしまったら、大変ですものね。"),
    Label(FactionCrisisOffice::AfterAnswer),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRegent, 64>(Layer::Figure2, Voice<Cast::kRegent, 300, 50, 5>(), u"問題は、誰がこの噂を流したかです。"),
    Speaking<Cast::kMaid, 42>(Layer::Figure1), Silent<Cast::kRegent, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 9>(), u"そんなの、決まっていますわ。宰相閣下です！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 10>(), u"姫様がいなくなって一番得をするのは、あの方ですもの。"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRegent, 64>(Layer::Figure2, Voice<Cast::kRegent, 300, 50, 6>(), u"……そう考えるのが自然だ。だが、腑に落ちぬ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 300, 50, 7>(), u"王家の血筋を疑わせる噂は、",
        u"王家の出でない宰相殿にとっても諸刃の剣のはず。"),
    Speaking<Cast::kMaid, 22>(Layer::Figure1), Silent<Cast::kRegent, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 11>(), u"どういうことですの？"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRegent, 64>(Layer::Figure2, Voice<Cast::kRegent, 300, 50, 8>(), u"血筋が当てにならぬと民が思えば、",
        u"血筋を持たぬ宰相殿を推す者も、同じように疑われる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 300, 50, 9>(), u"王家そのものの威信が揺らげば、",
        u"誰が玉座に就いても、民はついてこなくなる。"),
    Speaking<Cast::kMaid, 42>(Layer::Figure1), Silent<Cast::kRegent, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 12>(), u"それでも、宰相閣下ならやりかねませんわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 13>(), u"あの方、目的のためなら何でもなさいますもの。"),
    Music(30, nullptr),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRegent, 64>(Layer::Figure2, Voice<Cast::kRegent, 300, 50, 10>(), u"……いずれにせよ、手をこまねいてはいられん。"),
    Music(0, kMus<"06">),
    Backdrop(kBac<"ha080000">), Wait(30, 30),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 300, 50, 11>(), u"私の密偵に、噂の出どころを探らせましょう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 300, 50, 12>(), u"噂を撒いている者を捕らえれば、",
        u"誰が糸を引いているかも明らかになるはず。"),
    Speaking<Cast::kMaid, 12>(Layer::Figure1), Silent<Cast::kRegent, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 14>(), u"お願いしますわ、摂政様。"),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 300, 50, 15>(), u"姫様も、どうかお気を落とさずに。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 300, 50, 16>(), u"わたくしたちがついていますからね。"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRegent, 64>(Layer::Figure2, Voice<Cast::kRegent, 300, 50, 13>(), u"では、さっそく手配を。"),
    EndScene(), Check(),
    ReplayGuard(),
    Call(kOfficeEnding));
// Called by kPrincessFactionCrisis as its last step, not listed in kChancellorRumourScenes.
constexpr SceneDef kFactionCrisisOfficeDef = Scene<kFactionCrisisOffice>(u"Scr0300FactionCrisisOffice");

// clang-format on
// Knight 34's state for the plot: in a replay he is taken to serve the
// princess; in the game Result holds his life state and Band his master.
int ReadKnight34(SceneScript& s)
{
    // Replay values are fixed so the script below always takes the same path. Result 0 fails the
    // test for 2, and Band 1 passes the test for 1, so the ServesThePrincess lines play.
    if (s.ReplayMode())
    {
        s.Result() = 0;
        s.Band() = 1;
        return 1;
    }
    IGTavData::IUnit* knight = s.Data->Unit(kKnight34);
    // GetLife goes into the result register, which the script tests with IfWork(kResult, Eq, 2).
    // Any other life value skips the Vanished branch.
    s.Result() = knight->GetLife();
    // GetMaster goes into the band register. The script tests it against 1 only when the life test
    // failed.
    s.Band() = knight->GetMaster();
    // Returns 1 in both paths. The caller's branches read only Result and Band.
    return 1;
}
// Wrapped as a scene so that kPrincessFactionCrisis can Call it right after ReplayGuard.
constexpr SceneDef kReadKnight34 = SceneFunction(u"FactionCrisisKnight34", &ReadKnight34);
// clang-format off
// Scr0300PrincessFactionCrisis: lord 11 and the chancellor agree to
// unsettle the princess's faction; the agent takes on the rumour; knight 34
// and his crow join the plot.
enum class PrincessFactionCrisis { Vanished = 1, ServesThePrincess, Offer };
// Entry of the plot. After the meetings, ReadKnight34 fills Result and Band. The Vanished test
// comes first, so a vanished knight gets those lines even if his master is 1. Both branches, and
// the case where neither test holds, end at Label(Offer). The scene then hands over to the office
// scene through Call(kFactionCrisisOfficeDef).
constexpr auto kPrincessFactionCrisis = Steps(
    SceneOpening(SeenScr0300PrincessFactionCrisis),
    Music(30, kMus<"14">),
    Backdrop(kBac<"ha100000">), Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"よう来たな、宰相殿。",
        u"こうして膝を突き合わせるのは、久しぶりじゃのう。"),
    Silent<Cast::kFernand, 22>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, u"前置きはいい、フェルナン。用件を聞こう。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"では単刀直入に言おう。王女の陣営が、",
        u"近頃目に見えて勢いを増しておる。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"味方につく領地が、もう四つを越えたわい。",
        u"このまま放っておけば、試練の行方は決まったも同然じゃ。"),
    Silent<Cast::kFernand, 22>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, u"……分かっておる。だからこそ、わしもここへ来た。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"宰相殿とわし、手を組まんか。"),
    Silent<Cast::kFernand, 22>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, u"そなたと？　そなたは、誰の味方にもならぬ男だと思っていたが。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"おう。わしは、勝つ側の味方じゃ。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"そして今のところ、あの小娘を止められるのは",
        u"宰相殿しかおらん。"),
    Silent<Cast::kFernand, 22>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, u"ふん。調子のいいことを。"),
    Silent<Cast::kFernand, 22>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, u"それで、そなたに何ができる。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"土台を崩すんじゃよ。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"王女の強みは、民と諸侯の信頼。",
        u"ならば、その信頼を揺るがせばよいわい。"),
    Silent<Cast::kFernand, 22>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, u"揺るがす、とは。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"たとえば……王女の生まれに、",
        u"疑いを差し挟むような話があればどうじゃ。"),
    Silent<Cast::kFernand, 22>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, u"……先王陛下の子ではない、とでも言うつもりか。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"真偽などどうでもよい。",
        u"民が疑いを抱きさえすればな。"),
    Silent<Cast::kFernand, 22>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, u"王家の血筋を疑わせるのは、わしにとっても危うい手だ。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"承知の上じゃ。じゃが、玉座を得てしまえば、",
        u"血筋など後からいくらでも飾れるわい。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"宰相殿には、そういう仕事に向いた手駒がおるじゃろう？"),
    Silent<Cast::kFernand, 22>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, u"……一人、おる。金さえ払えば何でもする女がな。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"ふぉふぉ、それは頼もしい。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"わしはわしで、王女の陣営に楔を打ち込んでやろう。",
        u"心当たりの騎士がおるでな。"),
    Silent<Cast::kFernand, 22>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, u"楔、だと？"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"王女に仕える騎士の中にも、",
        u"金と出世に弱い者はおるものよ。"),
    Silent<Cast::kFernand, 22>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, u"……抜け目のない男だ。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"褒め言葉と受け取っておくわい。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"では、これでな。よい知らせを待っておるぞ、宰相殿。"),
    Speaking<Cast::kFernand, 22>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kFernand>(u"ああ、それから。わしの名は、決して表に出すでないぞ。"),
    ClearLayer(Layer::Figure1), Speaks<Cast::kGodefroy, 3>(Layer::Figure2, u"……狐め。せいぜい、足をすくわれぬようにすることだ。"),
    FadeOutScene(),
    Backdrop(kBac<"ha101000">), Speaking<Cast::kGodefroy, 3>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"お呼びと伺いまして。今度はどんなお仕事ですの？"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kGodefroy>(u"噂をひとつ、国じゅうに撒いてもらいたい。"),
    CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"噂、ですか。どのような？"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kGodefroy>(u"王女は先王の実の娘ではない。王妃が不義の末にもうけた子だ、と。"),
    CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"まあ……閣下も、ずいぶんと思い切ったことを。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kGodefroy>(u"できぬと申すか。"),
    CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"いいえ、お代さえいただければ。",
        u"噂を撒くのは、得意中の得意ですもの。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kGodefroy>(u"金は望むだけくれてやる。ただし、わしの名は出すな。"),
    CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"心得ておりますわ。",
        u"それでは、さっそく旅支度をいたしましょう。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kGodefroy>(u"……頼んだぞ。"),
    Sound(kSnd<"008">),
    HideTextWindow(), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kGodefroy>(u"……これで、後戻りはできぬな。"),
    Sound(kSnd<"025">),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kRaven>(u"カァ……カァ……"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kGodefroy>(u"……鴉か。フェルナンの申していた騎士の使いだな。"),
    FadeOutScene(),
    Backdrop(kBac<"ha111000">), Speaking<Cast::kGodefroy, 3>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kGodefroy>(u"出てこい。そこにおるのは分かっている。"),
    Sound(kSnd<"025">),
    ClearScreen(),
    Backdrop(kBac<"ia360000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kMathias>(u"……さすがは宰相閣下。私の気配に気づかれるとは。"),
    ReplayGuard(),
    Call(kReadKnight34),
    IfWork(CGTavScr::kResult, Cmp::Eq, 2, PrincessFactionCrisis::Vanished),
    IfWork(CGTavScr::kBand, Cmp::Eq, 1, PrincessFactionCrisis::ServesThePrincess),
    Goto(PrincessFactionCrisis::Offer),
    Label(PrincessFactionCrisis::Vanished),
    CastFace<Cast::kGodefroy, 0, 1>(),
    Speaks<Cast::kGodefroy>(u"そなたは、姿を消したと聞いていたが。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMathias>(u"世間では、そういうことになっております。",
        u"死人は、何かと動きやすいものでして。"),
    Goto(PrincessFactionCrisis::Offer),
    Label(PrincessFactionCrisis::ServesThePrincess),
    CastFace<Cast::kGodefroy, 0, 1>(),
    Speaks<Cast::kGodefroy>(u"そなた、今は王女に仕えておると聞いたが。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMathias>(u"ええ。王女殿下からは、よい給金をいただいております。"),
    Speaks<Cast::kMathias>(u"ですが、より合理的な条件を示されれば、",
        u"考えを改めるのも吝かではありません。"),
    Label(PrincessFactionCrisis::Offer),
    Speaks<Cast::kMathias>(u"お手伝いいたしましょう。王女殿下の目と耳を、",
        u"私とこの鴉が塞いでご覧に入れます。"),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kRaven>(u"カァ！"),
    HideTextWindow(), Transition(30),
    Call(kFactionCrisisOfficeDef));

// Scr0300SpreadingRumoursV2: the regent's spy corners the agent, the crow
// helps her escape; no proof, but the rumour dies down.
constexpr auto kSpreadingRumoursV2 = Steps(
    ClearScreen(),
    Backdrop(kBac<"ha030000">),
    Music(30, kMus<"14">),
    Wait(10, 10),
    TextWindow(),
    Sound(kSnd<"008">), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"この町も、すっかり噂で持ちきりね。",
        u"わたくしの仕事も、そろそろおしまいかしら。"),
    Speaks<Cast::kMireille>(u"……あら？　誰かしら、あとをつけてくるのは。"),
    Sound(kSnd<"026">), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"そこまでだ。噂を撒いていたのは、お前だな。"),
    CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"まあ、物騒な方。人違いではなくて？"),
    Sound(kSnd<"027">), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"とぼけるな。摂政様の命により、お前を捕らえる。"),
    Sound(kSnd<"025">), CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kRaven>(u"カァッ！　カァッ！"),
    Overlay(kBac<"hb000103">),
    CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"くっ、鴉が……！　目が……！"),
    Sound(kSnd<"010">), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kMireille>(u"ごきげんよう。摂政さまによろしく。"),
    ClearLayer(Layer::Effect), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"……逃げられたか。"),
    Music(30, kMus<"07">),
    FadeOutScene(),
    Backdrop(kBac<"ha081000">), Silent<Cast::kRegent, 3>(Layer::Figure1),
    TextWindow(), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"申し訳ございません。噂を撒いていた女を追い詰めましたが、",
        u"取り逃がしました。"),
    Speaks<Cast::kSpy>(u"妙な鴉が、女を助けたのです。"),
    Speaking<Cast::kRegent, 63>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kRegent>(u"鴉……か。"),
    Speaks<Cast::kRegent>(u"結局、噂の出どころを示す証は掴めずじまいか。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"だが、女が姿を消したのなら、",
        u"噂もいずれは下火になろう。"),
    Speaks<Cast::kRegent>(u"……宰相殿。今度ばかりは、逃げおおせたな。"),
    EndScene());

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
int ChancellorEventLoop(SceneScript& s)
{
    // Maps the turn to an area from 1 to 12. Examples: turn 25 gives 25 % 12 + 1 = 2, turn 12
    // gives 1, and turn 11 gives 12.
    int area = s.Data->GetTurn() % 12 + 1;
    if (area < 1) // a turn counter below zero, which the game never has
    {
        s.Drama->ReportScriptError(u"scr/0300.txt(2087)");
        // Returns 1, the same as a normal run, after reporting, so the caller goes on without a
        // visit.
        return 1;
    }
    // An area that is not active gets no caption, no visit and no catch check, and no lord's
    // affinity changes on that run.
    if (!s.Data->Area(static_cast<unsigned>(area))->IsActive())
        return 1;
    // Stored before the caption is shown, so the subject area is already set while ShowAreaCaption
    // runs.
    s.SubjectArea = area;
    // When the caption step fails, 0 is returned before any scene or data change.
    if (!ShowAreaCaption(s))
        return 0;
    // area - 1 turns the 1-based area into an array index, so area 1 plays kRumourAreaDefs[0].
    RunScene(s, Picked<kRumourAreaDefs>()[area - 1]);
    if (!CanContinue(s))
        return 0;
    // Ends the visit scene before the search. If CanContinue fails after this or after the visit,
    // 0 is returned with no catch and no affinity change.
    EndScene(s);
    if (!CanContinue(s))
        return 0;
    // Scans ids 1 to kLastUnit inclusive in ascending order. The first matching unit stops the
    // loop, so at most one knight is charged per run.
    for (int id = 1; id <= kLastUnit; ++id)
    {
        IGTavData::IUnit* unit = s.Data->Unit(static_cast<unsigned>(id));
        // All five conditions must hold: alive, a knight, serving kPrincessUnit, located in this
        // area, and under the exploration command. A knight in the area doing anything else does
        // not count.
        if (unit->IsAlive() && unit->IsKnight() && unit->GetMaster() == kPrincessUnit && unit->GetLocation() == area
            && unit->GetCommand() == CmdExploration)
        {
            // The catching knight spends 1 stamina and is marked as acted for the turn before the
            // scene plays.
            unit->SpendStamina(1);
            unit->SetActed(1);
            RunScene(s, Picked<kRumourMongerCaughtDef>());
            // SceneChoice is set to 1 only on a catch, and the run returns at once. The lord's
            // affinity is left alone in that case.
            s.SceneChoice() = 1;
            return 1;
        }
    }
    // With no catch, the area's lord is looked up through the id that Area::GetLord returns.
    IGTavData::IUnit* lord = s.Data->Unit(static_cast<unsigned>(s.Data->Area(static_cast<unsigned>(area))->GetLord()));
    int affinity = lord->GetAffinity(kPrincessUnit);
    // Above 1500 the affinity drops by 500, from 1000 up to 1499 it is pulled down to 1000, and
    // below 1000 it is unchanged. Examples: 1800 becomes 1300, 1500 becomes 1000, 1200 becomes
    // 1000, and 900 stays 900.
    if (affinity >= 1500)
        lord->SetAffinity(kPrincessUnit, affinity - 500);
    else if (affinity >= 1000)
        lord->SetAffinity(kPrincessUnit, 1000);
    // Returns 1 whether or not the affinity changed.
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

// Returns a span over the four top-level scenes. The area visits, the gossip and the office scenes
// are reached through Call or RunScene from these and are not in the list.
std::span<const SceneDef> ChancellorRumourScenes()
{
    // The array converts to a span of its full length. The span stays valid because the array is
    // static.
    return kChancellorRumourScenes;
}

} // namespace GTav
