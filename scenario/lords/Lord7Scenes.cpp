// Lord 7's events: the blunt northern lord who plays a masked hero in his
// own town. The first, third and fourth parts of the two barbarian chains
// (the raids themselves are the knight-dispatch battles), the hero chain
// with its visits and feasts, the gift of meat, and his ending lead-in and
// ending.
#include "interfaces/IGTavData.h"
#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr const char16_t* kNarration = CallCast::kNarration;
constexpr const char16_t* kPrincess = CallCast::kPrincess;
constexpr const char16_t* kLord = CallCast::kGaston;
constexpr const char16_t* kRegent = CallCast::kRegent;
constexpr const char16_t* kMaid = CallCast::kMaid;
constexpr const char16_t* kSoldier = Cast::kSoldier.plate;
constexpr const char16_t* kExSoldier = Cast::kFormerSoldier.plate;
constexpr const char16_t* kGuard = Cast::kGuard.plate;
constexpr const char16_t* kShepherdA = Cast::kShepherd.plate;
constexpr const char16_t* kShepherdB = Cast::kYoungShepherd.plate;
constexpr const char16_t* kCrowd = Cast::kCrowd.plate;
constexpr const char16_t* kEscort = Cast::kEscortKnight.plate;
constexpr const char16_t* kLetter = Cast::kLetter.plate;
constexpr const char16_t* kHero = Cast::kVeiledMan.plate;
constexpr const char16_t* kUnseen = Cast::kUnknownVoice.plate;

constexpr int kBand = CGTavScr::kBand;
constexpr int kAnswer = CGTavScr::kSceneChoice;

constexpr const char16_t* kHall = kBac<"ha100000">;
constexpr const char16_t* kHallDark = kBac<"ha101000">;
constexpr const char16_t* kInvasion = kBac<"ib010000">;
constexpr const char16_t* kRoad = kBac<"ha020000">;
constexpr const char16_t* kOffice = kBac<"ha080000">;
constexpr const char16_t* kLetterDesk = kBac<"ha102000">;
constexpr const char16_t* kReception = kBac<"ha110000">;
constexpr const char16_t* kRooms = kBac<"ha160000">;
constexpr const char16_t* kTown = kBac<"ha030000">;
constexpr const char16_t* kRoofs = kBac<"ia270000">;
constexpr const char16_t* kBlackAlt = kBac<"hb000000">;

constexpr const char16_t* kSoldierFace = kCha<"ce450001">;
constexpr const char16_t* kExSoldierFace = kCha<"ce630001">;
constexpr const char16_t* kShepherdAFace = kCha<"ce360001">;
constexpr const char16_t* kShepherdBFace = kCha<"ce370001">;
constexpr const char16_t* kLetterFace = kCha<"ce010001">;
constexpr const char16_t* kMaidStunned = kCha<"ca010501">;
constexpr const char16_t* kLordFace = kCha<"cb030001">;
constexpr const char16_t* kLordFaceFierce = kCha<"cb030301">;

constexpr const char16_t* kLord30 = kCha<"cb030030">;
constexpr const char16_t* kLord31 = kCha<"cb030031">;
constexpr const char16_t* kLord40 = kCha<"cb030040">;
constexpr const char16_t* kLord41 = kCha<"cb030041">;
constexpr const char16_t* kHero10 = kCha<"cb030010">;
constexpr const char16_t* kHero11 = kCha<"cb030011">;
constexpr const char16_t* kMaid0 = kCha<"ca010020">;
constexpr const char16_t* kMaid1 = kCha<"ca010021">;
constexpr const char16_t* kRegent0 = kCha<"ca020020">;
constexpr const char16_t* kRegent1 = kCha<"ca020021">;
constexpr const char16_t* kRegentSigh = kCha<"ca020121">;

// The maid on layer 1, the regent on layer 2.
constexpr auto MaidSpeakingToRegent()
{
    return Steps(Figure1(kMaid1), Figure2(kRegent0));
}
constexpr auto RegentSpeakingToMaid()
{
    return Steps(Figure1(kMaid0), Figure2(kRegent1));
}
// The maid on layer 1, lord 7 on layer 2.
constexpr auto MaidSpeakingToLord()
{
    return Steps(Figure1(kMaid1), Figure2(kLord40));
}
constexpr auto LordSpeakingToMaid()
{
    return Steps(Figure1(kMaid0), Figure2(kLord41));
}
// Lord 7 on layer 1, the maid on layer 2.
constexpr auto VisitLordSpeaking()
{
    return Steps(Figure1(kLord31), Figure2(kMaid0));
}
constexpr auto VisitMaidSpeaking()
{
    return Steps(Figure1(kLord30), Figure2(kMaid1));
}

// Scr23xxBarbarianRaid1: barbarians cross the northern border.
constexpr auto kBarbarianRaid1 = Steps(
    ClearScreen(), Transition(0), MarkSeen(392), Backdrop(kHall), Figure1(kLord30),
    Music(30, kMus<"14">), Wait(10, 10),
    TextWindow(), Face(kSoldierFace),
    Page(kSoldier, u"申し上げます！　一大事にございます！"),
    Figure1(kLord31), Page(kLord, u"騒々しいな。何事だ！"),
    Figure1(kLord30), Page(kSoldier, u"北の砦より、狼煙が上がりました！"),
    Sound(kSnd<"069">), Backdrop(kInvasion), Say(kSoldier, u"蛮族が、国境を越えて攻め込んでまいりました！"),
    Wait(10, 10), ShowPage(),
    Figure1(kLord31), Page(kLord, u"なんだと！？"),
    Page(kLord, u"あの野蛮人どもめ、また来やがったか！"),
    Page(kLord, u"王が決まらぬうちに、", u"隙を突こうという腹だな。"),
    Figure1(kLord30), Page(kSoldier, u"閣下が出陣なさるとなれば、", u"城の守りはどなたが……。"),
    Figure1(kLord31), Page(kLord, u"ひとまず、俺の私兵で食い止める！"),
    Page(kLord, u"各地に使いを出せ！"),
    Page(kLord, u"王になりてえ奴は、全員手を貸しやがれってな！"),
    Music(30, nullptr), Sound(kSnd<"017">), FadeOutScene(), Pause(30), Pause(30),
    Music(30, kMus<"05">), Backdrop(kRoad), Wait(10, 10), Sound(kSnd<"004">), Pause(30),
    Backdrop(kOffice), Figure1(kMaid0), Figure2(kRegent0), Transition(0),
    TextWindow(), Face(kPrincessFace),
    RegentSpeakingToMaid(), Page(kRegent, u"姫様、北のガストン殿の領地に", u"蛮族が攻め込んだそうです。"),
    Page(kRegent, u"王位が定まらず、国が乱れれば、", u"国境の守りも弱まる道理。"),
    Page(kRegent, u"蛮族は、その隙を見逃しません。"),
    MaidSpeakingToRegent(), Page(kMaid, u"ガストン様の領地の人たち、大丈夫でしょうか……。"),
    RegentSpeakingToMaid(), Page(kRegent, u"ガストン殿は、各地に助けを求めておられます。"),
    Page(kRegent, u"姫様。これは好機でもあります。"),
    Page(kRegent, u"騎士にガストン殿の領地を探索させ、", u"蛮族を追い払わせるのです。"),
    MaidSpeakingToRegent(), Page(kMaid, u"姫様の騎士が、助けに行くんですね！"),
    RegentSpeakingToMaid(), Page(kRegent, u"さよう。民を救うことにもなります。"),
    Page(kRegent, u"そして、ガストン殿の信頼も得られましょう。"),
    Page(kRegent, u"腕の立つ騎士を、お選びください。"),
    EndScene()
);

// Scr23xxGreatBarbarianRaid1: a second invasion in one year.
constexpr auto kGreatBarbarianRaid1 = Steps(
    ClearScreen(), Transition(0), MarkSeen(405), Backdrop(kHall),
    Music(30, kMus<"14">),
    TextWindow(), Face(kSoldierFace),
    Page(kSoldier, u"閣下！　蛮族です！"),
    Page(kLord, u"なにっ、またか！"),
    Page(kSoldier, u"北の砦から、再び狼煙が！"),
    ClearLayer(kLayerFigure1), Sound(kSnd<"069">), Backdrop(kInvasion),
    Say(kSoldier, u"前にも増して、大軍にございます！"), Wait(10, 10), ShowPage(),
    Face(kLordFace), Page(kLord, u"一年に二度も攻めてくるとは、", u"どういうつもりだ。"),
    Page(kLord, u"よほど腹を空かせてやがるな。"),
    Face(kSoldierFace), Page(kSoldier, u"近隣の国々は天候不順で、", u"どこも不作と聞いております。"),
    Page(kSoldier, u"この領の蓄えが、狙われているのではないかと。"),
    Face(kLordFace), Page(kLord, u"俺が貯め込んだ食い物を、", u"横取りしようってのか。"),
    Page(kLord, u"ふざけやがって。"),
    Face(kLordFaceFierce), Page(kLord, u"一粒たりとも、くれてやるものか！"),
    Page(kLord, u"騎士を集めろ！　諸侯にも助けを求めろ！"),
    Face(kSoldierFace), Page(kSoldier, u"ははっ！"),
    Music(30, nullptr), FadeOutScene(), Sound(kSnd<"017">), Pause(30),
    Music(30, kMus<"05">), Sound(kSnd<"004">), Backdrop(kRoad), Wait(10, 10),
    Backdrop(kOffice), Figure1(kMaid0), Figure2(kRegent0), Transition(0),
    TextWindow(), Face(kPrincessFace),
    RegentSpeakingToMaid(), Page(kRegent, u"姫様、ガストン殿の領地に、", u"またも蛮族が攻め込みました。"),
    MaidSpeakingToRegent(), Page(kMaid, u"また、ですか！？"),
    RegentSpeakingToMaid(), Page(kRegent, u"今度は、前よりも大軍だそうです。"),
    Page(kRegent, u"ガストン殿は、再び助けを求めておられます。"),
    Page(kRegent, u"もう一度、騎士を探索に出されてはいかがでしょう。"),
    Page(kRegent, u"次の王を決める日も近い。", u"ここで恩を売っておくのは、悪くありません。"),
    EndScene()
);

// The thank-you letter (part 3 of both chains); its last figure differs.
constexpr auto ThanksLetter(int flag, const char16_t* lastFigure)
{
    return Steps(
        ClearScreen(), Transition(0), MarkSeen(flag), Music(30, kMus<"06">), Backdrop(kOffice), Figure2(kRegent1),
        Transition(0), Face(kPrincessFace), TextWindow(), Page(kRegent, u"姫様、ガストン殿から礼状が届いております。"), CloseTextWindow(),
        ClearUpperLayers(), Transition(0), Backdrop(kLetterDesk), ClearLayer(kLayerFigure2), Wait(10, 10, kTrs<"6">),
        TextWindow(), Figure1(kHero11), Face(kLetterFace),
        Page(kLetter, u"王女殿下！　このたびは誠にありがとう！", u"殿下の騎士の働き、見事の一言！", u"蛮族どもは尻尾を巻いて逃げていきやがった！"),
        Page(kLetter, u"俺の領民も、みな無事だ！", u"畑も家も、ほとんど焼かれずに済んだ！", u"これもみな、殿下のおかげだ！"),
        Page(kLetter, u"礼と言っちゃなんだが、", u"今年の羊の肉を山ほど送る！", u"腹いっぱい食ってくれ！"), Figure1(lastFigure),
        Page(kLetter, u"この恩は忘れねえ！", u"北の領主ガストンより！"), CloseTextWindow(), ClearUpperLayers(), Transition(0),
        Backdrop(kOffice), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Wait(10, 10, kTrs<"6">), TextWindow(),
        Face(kPrincessFace), Figure1(kRegent1), Page(kRegent, u"……なんとも、型破りな文面ですな。"),
        Page(kRegent, u"ですが、心はこもっております。", u"国境は守られ、ガストン殿の信頼も得られました。"), AddAffinity(7, 1, 1000), EndScene());
}

constexpr auto kBarbarianRaid3 = Steps(ThanksLetter(394, kCha<"cb030131">));
constexpr auto kGreatBarbarianRaid3 = Steps(ThanksLetter(407, kCha<"cb030111">));

// The damage report (part 4 of both chains), before its effects.
constexpr auto DamageReportPages(int flag)
{
    return Steps(
        ClearScreen(), Transition(0), MarkSeen(flag), Backdrop(kHallDark), Music(30, kMus<"04">), Figure1(kLord30),
        TextWindow(), Face(kSoldierFace), Page(kSoldier, u"閣下の私兵が、蛮族を追い払いました。"), Figure1(kLord31),
        Page(kLord, u"……だが、高くついたな。"), Figure1(kLord30), Page(kSoldier, u"はい。村々は荒らされ、", u"多くの者が命を落としました。"),
        Figure1(kLord31), Page(kLord, u"残された者たちには、償いをしてやらねばならん。"), Page(kLord, u"損を一部の者に押しつけるな。", u"領地全体で背負うんだ。"),
        ClearLayer(kLayerFigure1), Face(kNarrationFace), Page(kNarration, u"蛮族の侵攻により、", u"ガストンの領地は大きな痛手を負った。"));
}

constexpr auto kBarbarianRaid4Pages = Steps(DamageReportPages(395));
constexpr auto kGreatBarbarianRaid4Pages = Steps(DamageReportPages(408));

// clang-format on

// Area 7's five budget sectors after the raid.
void ScaleRaidedArea(CGTavScr& s)
{
    IGTavData::IArea* area = s.Data->Area(7);
    if (!area)
        return;
    constexpr int kFactors[] = { 8, 6, 6, 8, 8 };
    for (int i = 0; i < 5; ++i)
        area->SetStat(2 + i, area->GetStat(2 + i) * kFactors[i] / 10);
}

int PlayBarbarianRaid4(CGTavScr& s)
{
    if (!RunSteps<kBarbarianRaid4Pages>(s, u"Scr23xxBarbarianRaid4"))
        return 0;
    ScaleRaidedArea(s);
    AddUnitStat(s, 7, 7, -2000);
    return EndScene(s);
}

int PlayGreatBarbarianRaid4(CGTavScr& s)
{
    if (!RunSteps<kGreatBarbarianRaid4Pages>(s, u"Scr23xxGreatBarbarianRaid4"))
        return 0;
    ScaleRaidedArea(s);
    AddUnitStat(s, 7, 1, -2000);
    return EndScene(s);
}

// clang-format off
// Scr23xxPrincessAndHero1: the gift delivered; the masked hero stops a brawl.
constexpr auto kPrincessAndHero1 = Steps(
    ClearScreen(), Transition(0), MarkSeen(349), ClearScreen(), Transition(0),
    Music(30, kMus<"10">), Backdrop(kReception), TextWindow(), Face(kPrincessFace),
    Figure2(kLord40), Figure1(kMaid0),
    MaidSpeakingToLord(), Page(kMaid, u"ガストン様、姫様からの贈り物をお持ちしました。"),
    LordSpeakingToMaid(), Page(kLord, u"おう、すまねえな！"),
    MaidSpeakingToLord(), Page(kMaid, u"姫様は、ガストン様のお力添えを願っておいでです。"),
    Page(kMaid, u"どうか、姫様の味方になってくださいませんか。"),
    LordSpeakingToMaid(),
    Page(kLord, u"俺は、誰が一番民のためになるかで決める。"),
    MaidSpeakingToLord(), Page(kMaid, u"もちろんです。姫様なら、きっと……。"),
    LordSpeakingToMaid(), Page(kLord, u"まあ、それはおいおいだ。"),
    Music(30, nullptr), Sound(kSnd<"064">),
    Page(kLord, u"……む？"),
    MaidSpeakingToLord(), Page(kMaid, u"どうかなさいました？"),
    LordSpeakingToMaid(), Page(kLord, u"民の声がする。助けを呼ぶ声が！"),
    Page(kLord, u"すまねえ、急用だ！　ちょっと失礼するぜ！"),
    CloseTextWindow(), ClearUpperLayers(), ClearLayer(kLayerFigure2), Sound(kSnd<"052">), Wait(10, 10),
    TextWindow(), Face(kPrincessFace), Figure1(kMaid1),
    Page(kMaid, u"……あの、ガストン様？　行っちゃった……。"),
    FadeOutScene(), Sound(nullptr), ClearScreen(), Transition(0), Music(30, kMus<"14">),
    Backdrop(kTown), TextWindow(),
    Face(kExSoldierFace), Page(kExSoldier, u"おい、そこの羊飼い！　今、俺にぶつかったな！"),
    Face(kShepherdAFace), Page(kShepherdA, u"い、いえ、そちらから……。"),
    Face(kExSoldierFace), Page(kExSoldier, u"口答えする気か！"),
    Face(kShepherdBFace), Page(kShepherdB, u"やめてください！　親方は足が悪いんです！"),
    Face(kExSoldierFace), Page(kExSoldier, u"うるせえ！　俺は元は王都の兵士だぞ！"),
    Sound(kSnd<"027">), Page(kExSoldier, u"痛い目を見ねえとわからねえようだな！"),
    ClearLayer(kLayerFace), Page(kCrowd, u"きゃあっ、刃物だ！"),
    Sound(kSnd<"061">), Page(kCrowd, u"逃げろ！"),
    Face(kShepherdAFace), Page(kShepherdA, u"ひいっ、お助けを……！"),
    Face(kShepherdBFace), Page(kShepherdB, u"だ、誰か！"),
    Face(kExSoldierFace), Page(kExSoldier, u"へへっ、誰も来やしねえよ！"),
    Music(30, nullptr), Sound(kSnd<"064">), ClearSceneFigures(), TextWindow(),
    ClearLayer(kLayerFace), Page(kUnseen, u"はーっはっはっは！"),
    Face(kExSoldierFace), Page(kExSoldier, u"な、なんだ！？　どこから笑ってやがる！"),
    Face(kShepherdAFace), Page(kShepherdA, u"う、上です！"),
    Face(kShepherdBFace), Page(kShepherdB, u"屋根の上に、誰かいます！"),
    Music(30, kMus<"05">), ClearScreen(), Sound(kSnd<"051">), Backdrop(kBlackAlt), Wait(10, 10, kTrs<"8">),
    Backdrop(kRoofs), Sound(kSnd<"026">), Wait(30, 30, kTrs<"8">), TextWindow(),
    Page(kHero, u"弱き者をいじめる悪党め！"),
    Page(kHero, u"この覆面の英雄が、成敗してくれる！"),
    Sound(kSnd<"055">), Page(kCrowd, u"ガストン様だ！　ガストン様が来てくださったぞ！"),
    Face(kShepherdAFace), Page(kShepherdA, u"ありがたや、ガストン様……。"),
    Face(kShepherdBFace), Page(kShepherdB, u"親方、あれは覆面の英雄ですよ。", u"……たぶん。"),
    Face(kExSoldierFace), Sound(kSnd<"027">), Page(kExSoldier, u"ふ、ふざけやがって！　降りてきやがれ！"),
    ClearLayer(kLayerFace), Sound(kSnd<"051">), Page(kHero, u"言われずとも！　とうっ！"),
    CloseTextWindow(), ClearUpperLayers(), Backdrop(kBlackAlt), Wait(10, 10, kTrs<"2">),
    Sound(kSnd<"031">), Backdrop(kTown), TextWindow(), Figure1(kHero10),
    Face(kExSoldierFace), Page(kExSoldier, u"て、てめえ、領主のガストンだろ！"),
    ClearLayer(kLayerFace), Figure1(kHero11), Sound(kSnd<"011">), Page(kHero, u"違う！　私は通りすがりの覆面の英雄だ！"),
    Figure1(kHero10), Face(kExSoldierFace), Page(kExSoldier, u"どう見てもガストンじゃねえか！"),
    ClearLayer(kLayerFace), Figure1(kHero11), Page(kHero, u"問答無用！　覚悟しろ！"),
    CloseTextWindow(), ClearUpperLayers(), Sound(kSnd<"018">), Wait(10, 30),
    TextWindow(),
    Face(kExSoldierFace), Page(kExSoldier, u"くそっ、やってやらあ！"),
    ClearLayer(kLayerFace), Page(kHero, u"甘い！"),
    Face(kExSoldierFace), Page(kExSoldier, u"ぐわっ！"),
    Page(kExSoldier, u"ま、まだまだ……！"),
    ClearLayer(kLayerFace), Page(kHero, u"そんななまくらで、この私が倒せるものか！"),
    Overlay(kBac<"hb000203">), Sound(kSnd<"057">), Page(kHero, u"必殺、北風落とし！"),
    Music(0, nullptr), Sound(kSnd<"064">), ClearLayer(kLayerEffect), Face(kExSoldierFace), Page(kExSoldier, u"ぐはあっ！"),
    Music(0, kMus<"01">), Sound(kSnd<"055">), ClearLayer(kLayerFace), Page(kCrowd, u"やったー！　さすが覆面の英雄！"),
    Page(kHero, u"聞け、悪党。"),
    Page(kHero, u"お前も、かつては民を守る兵士だったのだろう。"),
    Face(kExSoldierFace), Page(kExSoldier, u"……それが、どうした。"),
    ClearLayer(kLayerFace), Page(kHero, u"その腕は、弱き者を脅すためのものではない！"),
    Music(0, kMus<"05">), Face(kExSoldierFace), Page(kExSoldier, u"……うるせえ。説教なんか聞きたかねえ！"),
    Overlay(kBac<"hb000203">), Sound(kSnd<"057">), ClearLayer(kLayerFace), Page(kHero, u"ならば、もう一発！"),
    Sound(kSnd<"064">), ClearLayer(kLayerEffect), Face(kExSoldierFace), Page(kExSoldier, u"ま、参った……！"),
    Sound(kSnd<"055">), ClearLayer(kLayerFace), Page(kCrowd, u"覆面の英雄、ばんざーい！"),
    Sound(kSnd<"051">), Page(kHero, u"さらばだ、諸君！　また会おう！"),
    Sound(kSnd<"004">), Page(kLord, u"……おっと、屋敷に客を待たせてたんだった！"),
    Music(30, nullptr), Sound(kSnd<"017">), ClearSceneFigures(), TextWindow(),
    Face(kShepherdAFace), Page(kShepherdA, u"……今の、やっぱりガストン様でしたよね。"),
    CastFace<Cast::kMaid, 0, 1>(), Page(kMaid, u"はい、間違いなく。"),
    Page(kMaid, u"あの、ガストン様はいつもあんなことを？"),
    Face(kShepherdAFace), Page(kShepherdA, u"ええ。皆、知らないふりをしてあげてるんですよ。"),
    EndScene()
);

// Scr2353PrincessAndHero2, up to the feast choice. Band: 0 when the
// invitation was declined, else 10 + the feast answer (13: none).
constexpr auto kPrincessAndHero2Visit = Steps(
    SetWork(kBand, 0),
    ClearScreen(), Transition(0), SetTrace(kAnswer, 0), MarkSeen(350), ClearScreen(), Transition(0),
    Music(30, kMus<"06">), Backdrop(kRooms), TextWindow(), Face(kPrincessFace), Figure1(kMaid1),
    Page(kMaid, u"姫様、ガストン様に贈り物が届いたそうです。"),
    Page(kMaid, u"お礼のお手紙と一緒に、", u"領地へのご招待をいただきました。"),
    Page(kMaid, u"ガストン様の領地は、ちょっと変わっていますけど、", u"見ていて楽しいところですよ。"),
    Page(kMaid, u"いかがなさいますか？"),
    Figure1(kMaid0), SetTrace(kAnswer, 0),
    ChoicePrompt(),
    Choose(u"scr/2353.txt(623)", u"見に行ってみる", u"やめておく"),
    Branch(1, 2), Goto(3),
    Label(2),
    Page(kPrincess, u"今回は、やめておくわ。"),
    Figure1(kMaid1), Page(kMaid, u"わかりました。お断りのお返事を出しておきます。"),
    EndScene(), Return(),
    Label(1),
    SetTrace(kAnswer, 1),
    Page(kPrincess, u"面白そうね。見に行ってみるわ。"),
    Figure1(kMaid1), Page(kMaid, u"はい！　お供いたします！"),
    Label(3),
    Music(30, nullptr), FadeOutScene(), Music(30, kMus<"10">), AddAffinity(7, 1, 300),
    Backdrop(kTown), Figure1(kLord30), Figure2(kMaid0), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    VisitLordSpeaking(), Page(kLord, u"よく来たな、王女さん！"),
    Page(kLord, u"ここが俺の町だ！　遠慮はいらねえ、", u"好きなだけ見ていけ！"),
    Sound(kSnd<"071">), ClearLayer(kLayerFace), Page(kCrowd, u"ガストン様ー！　王女様ー！"),
    Face(kPrincessFace), VisitMaidSpeaking(), Page(kMaid, u"すごい人気ですね。"),
    Page(kMaid, u"町の人たち、みんな笑顔です。"),
    VisitLordSpeaking(), Page(kLord, u"ここの連中は、食って寝て働く。", u"それで十分幸せなのさ。"),
    VisitMaidSpeaking(), Page(kMaid, u"素敵な町ですね。"),
    VisitLordSpeaking(), Page(kLord, u"さあ、屋敷で飯にしようぜ！"),
    VisitMaidSpeaking(), Page(kMaid, u"ごちそうですか？　楽しみです！"),
    FadeOutScene(), Backdrop(kHall), Figure1(kLord30), Figure2(kMaid0), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    VisitLordSpeaking(), Page(kLord, u"さあ食え！　飲め！"),
    VisitMaidSpeaking(), Page(kMaid, u"こ、この量は……。"),
    Page(kMaid, u"十人がかりでも食べきれません……。"),
    VisitLordSpeaking(), Page(kLord, u"好き嫌いはいけねえぞ！"),
    Figure1(kHero11), Page(kLord, u"俺は毎日、肉を食ってる！", u"だからこの体だ！"),
    Figure1(kLord30),
    ChoicePrompt(),
    Choose(u"scr/2353.txt(877)", u"さすがね、尊敬するわ", u"頭の中は空っぽそう", u"じゃあわたしも食べる"),
    Branch(4, 5, 6),
    SetWork(kBand, 13), Return(),
    Label(4), SetWork(kBand, 10), Return(),
    Label(5), SetWork(kBand, 11), Return(),
    Label(6), SetWork(kBand, 12), Return()
);

constexpr auto kFeastAdmire = Steps(
    Page(kPrincess, u"さすがね。尊敬するわ。"),
    VisitLordSpeaking(), Page(kLord, u"わかってるじゃねえか、王女さん！"),
    VisitMaidSpeaking(), Page(kMaid, u"姫様、本気ですか……？")
);
constexpr auto kFeastEmptyHead = Steps(
    Page(kPrincess, u"……頭の中は、空っぽそうね。"),
    VisitLordSpeaking(), Page(kLord, u"ははっ、よく言われる！"),
    VisitMaidSpeaking(), Page(kMaid, u"ひ、姫様！　失礼ですよ！")
);
constexpr auto kFeastEat = Steps(
    Page(kPrincess, u"じゃあ、わたしも負けずに食べるわ。"),
    VisitLordSpeaking(), Page(kLord, u"いい食いっぷりだ！　気に入った！"),
    VisitMaidSpeaking(), Page(kMaid, u"姫様、お腹を壊しますよ……。")
);

constexpr auto kPrincessAndHero2Rest = Steps(
    VisitLordSpeaking(), Page(kLord, u"がっはっは！"),
    Page(kLord, u"しかし、宮廷のご婦人方は小食すぎるぜ。"),
    VisitMaidSpeaking(), Page(kMaid, u"皆さま、体型を気にしていらっしゃるので。"),
    Page(kMaid, u"ドレスが入らなくなったら大変です。"),
    VisitLordSpeaking(), Page(kLord, u"そういうもんかねえ。"),
    Sound(kSnd<"010">), Page(kLord, u"……ん？　なんだ、騒がしいな。"),
    Face(kExSoldierFace), Sound(kSnd<"010">), Page(kGuard, u"閣下、また町で揉めごとです！"),
    Face(kPrincessFace), Page(kLord, u"よし、すぐ行く！"),
    ClearLayer(kLayerFigure1), CloseTextWindow(), ClearUpperLayers(), Sound(kSnd<"052">), Transition(0), Pause(10),
    TextWindow(), Face(kPrincessFace), Figure2(kMaid1),
    Page(kMaid, u"……また、行っちゃいました。"),
    Face(kLordFace), Page(kLord, u"王女さん、ゆっくりしていってくれ！"),
    Page(kLord, u"デザートもあるからな！"),
    Face(kPrincessFace), Page(kMaid, u"……相変わらず、お忙しい方ですね。"),
    EndScene()
);

int PlayPrincessAndHero2(CGTavScr& s)
{
    constexpr const char16_t* kName = u"Scr2353PrincessAndHero2";
    if (!RunSteps<kPrincessAndHero2Visit>(s, kName))
        return 0;
    int answer = s.Band();
    if (answer == 0)
        return 1; // the invitation was declined
    if (answer != 13)
    {
        s.ReplayMode() = s.Data->IsFunMode();
        IGTavData::IUnit* princess = s.Data->Unit(1);
        if (!s.ReplayMode())
        {
            if (answer == 10)
                AddUnitStat(s, 7, 1, 500);
            else if (answer == 11 && princess)
                princess->SetWisdom(princess->GetWisdom() + 100);
            else if (answer == 12 && princess)
                princess->SetConstitution(princess->GetConstitution() + 100);
        }
        std::span<const Step> pages = answer == 10 ? std::span<const Step>(kFeastAdmire)
            : answer == 11                          ? std::span<const Step>(kFeastEmptyHead)
                                                    : std::span<const Step>(kFeastEat);
        if (!RunSteps(s, pages, kName))
            return 0;
    }
    return RunSteps<kPrincessAndHero2Rest>(s, kName);
}

// Scr2353PrincessAndHero3: the second invitation; he will back another.
constexpr auto kPrincessAndHero3Steps = Steps(
    ClearScreen(), Transition(0), MarkSeen(351), ClearScreen(), Transition(0),
    Music(30, kMus<"06">), Backdrop(kRooms), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0), Figure2(kRegent0),
    RegentSpeakingToMaid(), Page(kRegent, u"姫様、ガストン殿から再びご招待です。"),
    Page(kRegent, u"先日の非礼を詫びたい、とのことです。"),
    MaidSpeakingToRegent(), Page(kMaid, u"前回は、ご案内の途中で", u"いなくなってしまわれましたからね。"),
    Page(kMaid, u"覆面の英雄ごっこのために。"),
    Page(kMaid, u"姫様を放り出して、ですよ！"),
    RegentSpeakingToMaid(), Page(kRegent, u"とはいえ、詫びの申し出を断るのは", u"角が立ちます。"),
    Page(kRegent, u"領主同士の礼儀というものもございます。"),
    MaidSpeakingToRegent(), Page(kMaid, u"姫様、どうなさいますか？"),
    SetTrace(kAnswer, 0),
    Say(nullptr, nullptr), Transition(0),
    Choose(u"scr/2353.txt(1212)", u"喜んで行くわ", u"とりあえず行ってみる", u"あんな失礼な人のところへは行かない"),
    Branch(1, 2, 3), Goto(5),
    Label(3),
    ReplayGuard(), IfReplay(31), AddUnit1Value(100), Label(31),
    Page(kPrincess, u"あんな失礼な人のところへは行かないわ。"),
    MaidSpeakingToRegent(), Page(kMaid, u"ですよね！"),
    RegentSpeakingToMaid(), Page(kRegent, u"……では、丁重にお断りしておきます。"),
    EndScene(), Return(),
    Label(2),
    ReplayGuard(), IfReplay(21), SetTrace(kAnswer, 1), AddHomeAreaValue1(100), Label(21),
    Page(kPrincess, u"とりあえず、行ってみるわ。"),
    MaidSpeakingToRegent(), Page(kMaid, u"姫様がそうおっしゃるなら。"),
    RegentSpeakingToMaid(), Page(kRegent, u"賢明なご判断です。"),
    Goto(5),
    Label(1),
    SetTrace(kAnswer, 1),
    ReplayGuard(), IfReplay(11), AddAffinity(7, 1, 500), Label(11),
    Page(kPrincess, u"喜んで行くわ"),
    MaidSpeakingToRegent(), Page(kMaid, u"姫様はお優しいですね。"),
    RegentSpeakingToMaid(), Page(kRegent, u"ガストン殿も、お喜びになるでしょう。"),
    Page(kRegent, u"今度こそ、きちんともてなしていただけるはずです。"),
    MaidSpeakingToRegent(), Page(kMaid, u"覆面の英雄さえ出てこなければ、ですけど。"),
    Page(kMaid, u"わたくし、しっかり見張っておきますね。"),
    Label(5),
    Music(30, nullptr), FadeOutScene(), Music(30, kMus<"10">), Sound(kSnd<"002">),
    Backdrop(kTown), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    ClearLayer(kLayerFace), Page(kEscort, u"王女殿下、お迎えにあがりました。"),
    Page(kEscort, u"ガストン様の命により、", u"屋敷までご案内いたします。"),
    CastFace<Cast::kMaid, 0, 1>(), Page(kMaid, u"ご苦労さまです。"),
    ClearLayer(kLayerFace), Page(kEscort, u"本日は、町の騒ぎもございません。"),
    CastFace<Cast::kMaid, 0, 1>(), Page(kMaid, u"それは何よりです。"),
    Page(kMaid, u"前回は、大変でしたから。"),
    ClearLayer(kLayerFace), Page(kEscort, u"……覆面の英雄の件ですね。"),
    Page(kEscort, u"私ども家臣一同、知らぬふりをしております。"),
    CastFace<Cast::kMaid, 0, 1>(), Page(kMaid, u"家臣の方まで！？"),
    ClearLayer(kLayerFace), Page(kEscort, u"閣下は、あれで隠しているおつもりなのです。"),
    Face(kPrincessFace), Page(kPrincess, u"みんな優しいのね。"),
    ClearLayer(kLayerFace), Page(kEscort, u"民にも家臣にも、慕われておいでですから。"),
    CastFace<Cast::kMaid, 0, 1>(), Page(kMaid, u"なんだか、わかる気がします。"),
    Page(kMaid, u"憎めない方ですものね。"),
    ClearLayer(kLayerFace), Page(kEscort, u"屋敷が見えてまいりました。"),
    CastFace<Cast::kMaid, 0, 1>(), Page(kMaid, u"姫様、参りましょう。"),
    ClearLayer(kLayerFace), Page(kEscort, u"どうぞ、こちらへ。"),
    FadeOutScene(), Backdrop(kHall), Figure1(kLord30), Figure2(kMaid0), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    VisitLordSpeaking(), Page(kLord, u"よく来てくれた、王女さん。"),
    Page(kLord, u"この前は、途中で放り出してすまなかった。"),
    VisitMaidSpeaking(), Page(kMaid, u"本当ですよ。覆面の英雄さん。"),
    VisitLordSpeaking(), Page(kLord, u"な、何のことだ！？　俺は覆面なんか知らねえぞ！"),
    VisitMaidSpeaking(), Page(kMaid, u"……町じゅうの人が知ってますけど。"),
    VisitLordSpeaking(), Page(kLord, u"ごほん！　それより、大事な話がある。"),
    VisitMaidSpeaking(), Page(kMaid, u"大事な話、ですか？"),
    Music(30, nullptr),
    Page(kMaid, u"改まって、どうなさったんです？"),
    VisitLordSpeaking(), Page(kLord, u"はっきり言っておく。"),
    Music(0, kMus<"14">),
    Page(kLord, u"俺は、王女さんを王には推さねえ。"),
    VisitMaidSpeaking(), Page(kMaid, u"えっ……！？"),
    VisitLordSpeaking(), Page(kLord, u"こんな細っこい女に、この国は任せられねえ。"),
    VisitMaidSpeaking(), Page(kMaid, u"そんな！　姫様は、立派に国を治めて……。"),
    VisitLordSpeaking(), Page(kLord, u"北の国境を見たろう。蛮族は待っちゃくれねえ。"),
    VisitMaidSpeaking(), Page(kMaid, u"それは、騎士様たちが守って……。"),
    VisitLordSpeaking(), Page(kLord, u"王が弱けりゃ、国はなめられる。", u"だから俺は、別の候補を推す。"),
    VisitMaidSpeaking(), Page(kMaid, u"ひどいです！　あんなに親切にしてくださったのに！"),
    Page(kMaid, u"姫様がどんな思いで国を守ってきたか……！"),
    Page(kMaid, u"それに、ガストン様だって", u"覆面をかぶって遊んでばかりじゃないですか！"),
    VisitLordSpeaking(), Page(kLord, u"遊びじゃねえ！"),
    VisitMaidSpeaking(), Page(kMaid, u"やっぱり、覆面の英雄なんじゃないですか！"),
    Page(kMaid, u"姫様も、何か言ってやってください！"),
    Figure2(kMaid0),
    ChoicePrompt(),
    Choose(u"scr/2353.txt(1643)", u"侍女の言うとおりよ、英雄さん", u"何か理由があるのね", u"もういいわ、やめて"),
    Branch(6, 7, 8), Goto(9),
    Label(6),
    ReplayGuard(), IfReplay(61), AddAffinity(7, 1, 500), Label(61),
    Page(kPrincess, u"侍女の言うとおりよ、英雄さん"),
    VisitLordSpeaking(), Page(kLord, u"……ぐっ。痛いところを突きやがる。"),
    Goto(9),
    Label(7),
    ReplayGuard(), IfReplay(71), AddHomeAreaValue1(100), Label(71),
    Page(kPrincess, u"きっと、何か理由があるのね。"),
    VisitMaidSpeaking(), Page(kMaid, u"姫様……。"),
    VisitLordSpeaking(), Page(kLord, u"……話がわかるじゃねえか。"),
    Goto(9),
    Label(8),
    ReplayGuard(), IfReplay(81), AddUnit1Value(100), Label(81),
    Page(kPrincess, u"もういいわ。やめて。"),
    VisitMaidSpeaking(), Page(kMaid, u"で、でも……。"),
    VisitLordSpeaking(), Page(kLord, u"……悪く思うな。"),
    Label(9),
    FadeOutScene(), Backdrop(kOffice), Figure1(kMaid0), Figure2(kRegent0), Wait(10, 10),
    TextWindow(), Face(kPrincessFace),
    RegentSpeakingToMaid(), Page(kRegent, u"そうですか。ガストン殿が、そのようなことを。"),
    MaidSpeakingToRegent(), Page(kMaid, u"ガストン様なんて、ただのおばかさんです！"),
    RegentSpeakingToMaid(), Page(kRegent, u"いいえ。あの方は愚か者ではありません。"),
    Page(kRegent, u"理屈ではなく、勘で動く武人にして領主。", u"そして、その勘はたいてい正しい。"),
    Page(kRegent, u"姫様を推さぬのにも、", u"それなりの理由があるのでしょう。"),
    Page(kRegent, u"下手に機嫌を取れば、かえって逆効果。", u"策を改めねばなりませんな。"),
    EndScene()
);

int PlayPrincessAndHero3(CGTavScr& s)
{
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
        AddUnitStat(s, 7, 1, -1000);
    return RunSteps<kPrincessAndHero3Steps>(s, u"Scr2353PrincessAndHero3");
}

// Scr23xxMyMachoMan: he devours the gifted meat raw and shows off.
constexpr auto kMyMachoMan = Steps(
    ClearScreen(), Transition(0), MarkSeen(383), ClearScreen(), Transition(0),
    Music(30, kMus<"10">), Backdrop(kHall), TextWindow(), Face(kPrincessFace),
    Figure2(kLord40), Figure1(kMaid0),
    MaidSpeakingToLord(), Page(kMaid, u"ガストン様、姫様からの贈り物です。"),
    LordSpeakingToMaid(), Page(kLord, u"おおっ！　こいつは上等な肉じゃねえか！"),
    MaidSpeakingToLord(), Page(kMaid, u"料理人に焼かせましょうか？"),
    LordSpeakingToMaid(), Page(kLord, u"いらねえ！　このまま食う！"),
    MaidSpeakingToLord(), Page(kMaid, u"な、生のままですか！？"),
    Figure2(kHero11), Transition(0), Sound(kSnd<"029">), Overlay(kBac<"hb000003">),
    Page(kLord, u"うおおおっ！　力が、力がみなぎってくるぜ！"),
    ClearLayer(kLayerEffect), Figure2(kLord40), Face(kMaidStunned),
    Page(kMaid, u"……ひ、姫様、ガストン様が光って……。"),
    Face(kPrincessFace), Figure2(kLord41),
    Say(kLord, u"む！"), Transition(0),
    Page(kLord, u"急用を思い出した！", u"ちょっと町まで行ってくる！"),
    Page(kLord, u"とうっ！"),
    CloseTextWindow(), ClearUpperLayers(), Transition(0), Sound(kSnd<"052">), ClearLayer(kLayerFigure2), Wait(10, 10),
    TextWindow(), Figure1(kMaid1),
    Page(kMaid, u"…………。"),
    Sound(kSnd<"055">), Music(30, kMus<"05">), FadeOutSceneAlt(),
    Backdrop(kRoofs), Transition(30), WaitPage(30),
    TextWindow(),
    Page(kHero, u"はーっはっは！　覆面の英雄、参上！"),
    Page(kHero, u"今日の私は、いつもの三倍強いぞ！"),
    Sound(kSnd<"071">), Page(kCrowd, u"覆面の英雄ー！"),
    Page(kHero, u"この町は、いい町だ！"),
    Page(kHero, u"そして、この力をくれた王女殿下に感謝を！"),
    Sound(kSnd<"055">), Page(kCrowd, u"リュシエンヌ様ー！　リュシエンヌ様ー！"),
    FadeOutScene(), Backdrop(kTown), TextWindow(), Figure1(kMaid1),
    Page(kMaid, u"……姫様のお名前まで、叫ばれています。"),
    Page(kMaid, u"贈り物、お肉にしてよかったんでしょうか……。"),
    EndScene()
);

// Scr2370EndingLeadIn: on the eve of the oath he will not back her. Band
// is 6 when she said the crown would protect his land.
constexpr auto kEndingLeadInSteps = Steps(
    SetWork(kBand, 0),
    ClearScreen(), Transition(0), MarkSeen(230), SetVar(816, 1), Music(30, kMus<"12">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha280000">), Figure1(kLord30), Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"剣誓の儀の前夜。", u"王女に招かれ、ガストンは王都を訪れていた。"),
    Face(kPrincessFace), Figure1(kLord31),
    Page(kLord, u"呼んでくれて光栄だ、王女さん。"),
    Page(kLord, u"だが、俺の考えは変わらねえ。"),
    Page(kLord, u"俺は、王女さんを王には推さねえ。"),
    Figure1(kLord30), SetTrace(kAnswer, 0),
    ChoicePrompt(),
    Choose(u"scr/2370.txt(168)", u"それなら仕方ないわ", u"せめて理由を聞かせて", u"わたしが男じゃないから？"),
    Branch(1, 2, 3), Goto(4),
    Label(1),
    SetTrace(kAnswer, 1),
    Page(kPrincess, u"それなら、仕方ないわね。"),
    Figure1(kLord31), Page(kLord, u"……ああ。話はそれだけだ。"),
    EndScene(), Return(),
    Label(2),
    Page(kPrincess, u"せめて、理由を聞かせて。"),
    Figure1(kLord31),
    Page(kLord, u"理由、か。"),
    Page(kLord, u"口で説明するのは苦手なんだがな。"),
    Page(kLord, u"……わかった、話してやる。"),
    Goto(33),
    Label(3),
    Page(kPrincess, u"わたしが、男じゃないから？"),
    Figure1(kLord31),
    Page(kLord, u"違う！　そんなんじゃねえ！"),
    Page(kLord, u"男だろうが女だろうが、関係ねえ。"),
    Page(kLord, u"……ちゃんと話してやる。"),
    Label(33),
    Page(kLord, u"座ってくれ。少し長くなる。"),
    Label(4),
    Figure1(kLord31),
    Page(kLord, u"俺は、北の空の下に生まれた。"),
    Page(kLord, u"冬は長く、土地は痩せてる。", u"それでも、あそこの連中は笑って生きてる。"),
    Page(kLord, u"俺は、あいつらが好きだ。"),
    Page(kLord, u"だから、あいつらを守りてえ。"),
    Page(kLord, u"王女さんが王になったら、", u"内にも外にも敵ができる。"),
    Page(kLord, u"国の中じゃ、王位を狙う連中が。"),
    Page(kLord, u"国の外じゃ、蛮族や隣の国が。"),
    Page(kLord, u"女王を守るには、誰かが王都にいなきゃならねえ。"),
    Page(kLord, u"だが俺は、北を離れるわけにはいかねえ。"),
    Page(kLord, u"北を空ければ、蛮族がなだれ込んでくる。"),
    Page(kLord, u"俺には、王女さんを守りきれねえんだ。"),
    Page(kLord, u"守れねえ王を推すほど、俺は無責任じゃねえ。"),
    Page(kLord, u"……わかってくれ。"),
    Figure1(kLord30),
    Say(nullptr, nullptr), Transition(0),
    Choose(u"scr/2370.txt(381)", u"わかったわ、好きにして", u"王冠があなたの土地を守る"),
    Branch(5, 6),
    EndScene(), Return(),
    Label(5),
    Page(kPrincess, u"わかったわ。あなたの好きにして。"),
    Figure1(kLord31),
    Page(kLord, u"……すまねえな。"),
    Page(kLord, u"王女さんのことは、嫌いじゃなかったぜ。"),
    EndScene(), Return(),
    Label(6),
    Page(kPrincess, u"あなたは北を守って。王冠が、あなたの土地を守るわ。"),
    Figure1(kLord31),
    Page(kLord, u"……王冠が、俺の土地を？"),
    Page(kLord, u"王女さんが、北を守ってくれるってのか。"),
    Page(kLord, u"はっ……はははっ！"),
    Page(kLord, u"参った。そんなこと言われたのは初めてだ。"),
    Page(kLord, u"いいぜ。それなら話は別だ。"),
    Page(kLord, u"俺は北を守る。王女さんは国を守る。"),
    Page(kLord, u"俺の剣、あんたに預けるぜ。女王陛下。"),
    SetWork(kBand, 6)
);

int PlayEndingLeadIn(CGTavScr& s)
{
    if (!RunSteps<kEndingLeadInSteps>(s, u"Scr2370EndingLeadIn"))
        return 0;
    if (s.Band() != 6)
        return 1;
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        if (IGTavData::IArea* area = s.Data->Area(7))
            area->SetFaction(1);
    }
    return EndScene(s);
}

// Scr2370Ending: the queen's general bickers with the regent.
constexpr Step kEndingSteps[] = {
    ClearScreen(), Transition(0), MarkSeen(231), Backdrop(kBac<"ha070000">), Figure2(kRegent0),
    TextWindow(), Face(kPrincessFace),
    Figure2(kRegent1), Page(kRegent, u"陛下、今月の収支でございますが。"),
    Sound(kSnd<"011">), Figure1(kLord41), Figure2(kRegent0), Page(kLord, u"女王陛下ー！　大変だ！"),
    Figure1(kLord40), Figure2(kRegent1), Page(kRegent, u"……将軍。扉は静かに開けていただきたい。"),
    Figure1(kLord41), Figure2(kRegent0), Page(kLord, u"町で騒ぎだ！　俺が行ってくる！"),
    Figure1(kLord40), Figure2(kRegent1), Page(kRegent, u"それは衛兵の仕事です。"),
    Page(kRegent, u"将軍ともあろう方が、いちいち出向かずとも。"),
    Figure1(kLord41), Figure2(kRegent0), Page(kLord, u"民が困ってんだ、放っておけるか！"),
    Page(kLord, u"なあ、陛下もそう思うだろ！？"),
    Figure1(kLord40), Figure2(kRegent1), Page(kRegent, u"陛下、どうか将軍をお止めください。"),
    Page(kRegent, u"このままでは、覆面の英雄が", u"王都の名物になってしまいます。"),
    Figure2(kRegent0),
    Say(nullptr, nullptr), Transition(0),
    Choose(u"scr/2370.txt(609)", u"わたしも一緒に行くわ", u"いってらっしゃい", u"約束どおり、わたしを守って"),
    Branch(1, 2, 3),
    EndScene(), Return(),
    Label(1),
    Page(kPrincess, u"わたしも一緒に行くわ！"),
    Figure1(kLord41), Page(kLord, u"さすが陛下だ！"),
    Page(kLord, u"よし、行くぜ！"),
    ClearLayer(kLayerFigure1), ClearLayer(kLayerFace), Sound(kSnd<"052">), Figure2(kRegentSigh),
    Goto(4),
    Label(2),
    Page(kPrincess, u"いってらっしゃい"),
    Figure1(kLord41), Page(kLord, u"おう！"),
    Page(kLord, u"すぐ戻る！"),
    ClearLayer(kLayerFigure1), Sound(kSnd<"052">), Figure2(kRegentSigh), Face(kPrincessFace),
    Goto(4),
    Label(3),
    Page(kPrincess, u"約束どおり、ここでわたしを守って。"),
    Figure1(kLord41), Page(kLord, u"……うっ。"),
    Page(kLord, u"そ、そう言われちゃあ、仕方ねえ……。"),
    Figure2(kRegentSigh), Figure1(kLord40), Face(kPrincessFace),
    Label(4),
    Page(kRegent, u"……はあ。先が思いやられます。"),
    EndScene(),
};

int PlayEnding(CGTavScr& s)
{
    s.Drama->SetMusic(0, kMus<"02">);
    // Neither the epilogue's nor the fade's answer is acted on.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    FadeOutScene(s);
    return RunSteps<kEndingSteps>(s, u"Scr2370Ending");
}


constexpr SceneDef kScenes[] = {
    Scene<kBarbarianRaid1>(u"Scr23xxBarbarianRaid1"),
    Scene<kBarbarianRaid3>(u"Scr23xxBarbarianRaid3"),
    SceneFunction(u"Scr23xxBarbarianRaid4", &PlayBarbarianRaid4),
    Scene<kGreatBarbarianRaid1>(u"Scr23xxGreatBarbarianRaid1"),
    Scene<kGreatBarbarianRaid3>(u"Scr23xxGreatBarbarianRaid3"),
    SceneFunction(u"Scr23xxGreatBarbarianRaid4", &PlayGreatBarbarianRaid4),
    Scene<kPrincessAndHero1>(u"Scr23xxPrincessAndHero1"),
    SceneFunction(u"Scr2353PrincessAndHero2", &PlayPrincessAndHero2),
    SceneFunction(u"Scr2353PrincessAndHero3", &PlayPrincessAndHero3),
    Scene<kMyMachoMan>(u"Scr23xxMyMachoMan"),
    SceneFunction(u"Scr2370EndingLeadIn", &PlayEndingLeadIn),
    SceneFunction(u"Scr2370Ending", &PlayEnding),
};
// clang-format on

} // namespace

std::span<const SceneDef> Lord7Scenes()
{
    return kScenes;
}

} // namespace GTav
