// Knight 28's battle at the obsidian castle: he rides there alone, fights
// the stranger and duels the black noble. The poisoned arrow, or his
// prowess, decides between victory and his fall.
#include "scenario/cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

constexpr int kKnight = 28;
constexpr int kArrowVariable = 744;
constexpr int kProwessToWin = 3600;
constexpr int kVarExit28 = 111;
constexpr int kVarExit3 = 123;
constexpr int kInReplay = 90;

// The black noble's area loses its lord.
int FallOfTheCastle(CGTavScr& s)
{
    if (IGTavData::IArea* area = s.Data->Area(3))
        area->SetCondition(3);
    return 1;
}
constexpr SceneDef kFallOfTheCastle = SceneFunction(u"Knight28FallOfTheCastle", &FallOfTheCastle);

// clang-format off
constexpr const char16_t* kRaoul = CallCast::kRaoul;
constexpr const char16_t* kBishop = CallCast::kCelestin;
constexpr const char16_t* kKiller = Cast::kManInBlack.plate;
constexpr const char16_t* kLady = Cast::kElise.plate;
constexpr const char16_t* kKillerFace = kCha<"ce330001">;
constexpr const char16_t* kHall = kBac<"ha072000">;

// The battle montage shared with other knights' stories.
constexpr Step kFlashSequence[] = {
    Overlay(kBac<"hb020002">), Transition(0), Sound(kSnd<"006">), Backdrop(kBac<"ha122000">), Wait(0, 30),
    Overlay(kBac<"hb020001">), Transition(0), Sound(kSnd<"007">), Backdrop(kBac<"ha062000">), Wait(0, 30),
    Overlay(kBac<"hb040003">), Transition(0), Sound(kSnd<"015">), Backdrop(kBac<"ha032000">), Wait(0, 30),
};
constexpr SceneDef kBattleFlashSequence = Scene(u"BattleFlashSequence", kFlashSequence);

constexpr Step kArrival[] = {
    Music(0, kMus<"13">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Sound(kSnd<"031">), Backdrop(kBac<"ha010000">), Wait(30, 30),
    TextWindow(), Face(kCha<"cd002001">),
    Page(kVincent, u"黒曜城……。戻ってきたぞ。今度こそ、全てを終わらせる。"),
};

constexpr Step kBattleBody[] = {
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Sound(kSnd<"058">), Backdrop(kBac<"ha002000">), Figure2(kCha<"cd002031">), Wait(30, 30, kTrs<"6">),
    TextWindow(),
    Face(kCha<"ce280001">), Page(kLady, u"お待ちしておりました、ヴァンサン様。旦那様がお待ちかねです。"),
    Face(nullptr), Page(kVincent, u"……案内はいらない。この城の中は、目を閉じても歩ける。"),
    Face(kCha<"ce280001">), Page(kLady, u"存じております。あなた様はこの城で育たれたのですから。"),
    Face(nullptr), Page(kVincent, u"お前も、まだここにいたのか。"),
    Face(kCha<"ce280001">), Page(kLady, u"わたくしには、他に行くところがございませんので。どうぞ、奥へ。"),
    Music(0, nullptr), Pause(0),
    ClearScreen(), Sound(kSnd<"058">), Backdrop(kBac<"ha152000">), Wait(30, 30, kTrs<"6">),
    TextWindow(), Face(kNarrationFace),
    Say(kNarration, u"黒き石の城に　月は昇らず"), Wait(10, 20),
    Say(kNarration, u"黒き石の城に　月は昇らず", u"獣の子らは　闇に眠る"), Wait(10, 20),
    Say(kNarration, u"黒き石の城に　月は昇らず", u"獣の子らは　闇に眠る", u"牙を研げ　夜明けは来ない"), Wait(10, 30),
    Music(0, nullptr), Pause(0),
    Backdrop(kBac<"ha182000">), Wait(30, 30, kTrs<"6">),
    Say(kNarration, u"母の声は　遠い森に"), Wait(10, 20),
    Say(kNarration, u"母の声は　遠い森に", u"父の笛は　風に消えた"), Wait(10, 20),
    Say(kNarration, u"母の声は　遠い森に", u"父の笛は　風に消えた", u"残るものは　血の匂いだけ"), Wait(10, 30),
    Music(0, nullptr), Pause(0),
    Backdrop(kBac<"ha192100">), Wait(30, 30, kTrs<"6">),
    Say(kNarration, u"眠れ　眠れ"), Wait(10, 10),
    Say(kNarration, u"眠れ　眠れ", u"黒き子よ"), Wait(10, 10),
    Say(kNarration, u"眠れ　眠れ", u"黒き子よ", u"光を知らずに"), Wait(10, 10),
    Say(kNarration, u"光を知れば"), Wait(10, 10),
    Say(kNarration, u"光を知れば", u"闇は深くなる"), Wait(10, 30),
    Music(0, nullptr),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha112000">), Figure2(kCha<"cd002031">), Wait(30, 30, kTrs<"6">),
    TextWindow(), Sound(kSnd<"058">),
    Page(kVincent, u"この歌……子供の頃、毎晩聞かされた。"),
    Page(kVincent, u"眠れ、黒き子よ、光を知らずに、か。"),
    Page(kVincent, u"……悪いが、俺はもう光を知ってしまった。"),
    Sound(nullptr), Music(0, kMus<"14">),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"よく来たな、ヴァンサン。"),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"生きていたのか。あの地下で、確かに……"),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"主が拾い上げてくださった。死にかけの獣をな。"),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"黒貴族に、飼われたというわけか。"),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"飼われたのではない。仕えているのだ。お前と同じようにな。"),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"同じではない。俺は自分で選んだ。"),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"選んだ、か。ならば俺も選ぼう。お前を殺す道を。"),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"……二度も兄弟を斬りたくはなかった。"),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"甘いことを。構えろ。"),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"……来い。"),
    Music(0, kMus<"05">),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"おおおおっ！"),
    Overlay(kBac<"hb000002">), Sound(kSnd<"070">),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"ぐっ、重い……！"),
    Overlay(kBac<"hb030002">), Sound(kSnd<"018">),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"前より速くなったぞ！"),
    Overlay(kBac<"hb050003">), Sound(kSnd<"015">),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"それはこちらも同じだ！"),
    Sound(kSnd<"006">),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"ちっ！"),
    Overlay(kBac<"hb090003">), Sound(kSnd<"057">),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"はあっ！"),
    Sound(kSnd<"020">), ClearLayer(kLayerFigure2), Face(kCha<"cd002501">),
    Page(kVincent, u"ぐああっ……！").In(10),
    Face(kKillerFace), Page(kKiller, u"どうした。その程度か。"),
    Face(kCha<"cd002001">), Page(kVincent, u"まだ……だ。"),
    Face(kKillerFace), Page(kKiller, u"ならば、とどめだ。"),
    Sound(kSnd<"011">), Face(kCha<"cd002301">), Page(kVincent, u"させるかっ！"),
    Sound(kSnd<"070">), FadeOutSceneAlt(),
    Backdrop(kBac<"ia500000">), Transition(30), WaitPage(30),
    TextWindow(),
    Face(nullptr), Page(kVincent, u"思い出せ。俺たちが初めて剣を握った日を。"),
    Overlay(kBac<"hb000203">), Sound(kSnd<"030">),
    Face(kKillerFace), Page(kKiller, u"忘れるものか。お前はいつも、俺の一歩先にいた。"),
    Face(nullptr), Page(kVincent, u"お前がいたから、俺は生き延びられた。"),
    Face(kKillerFace), Page(kKiller, u"ならば、なぜ俺を置いていった。"),
    Sound(kSnd<"007">), Face(nullptr), Page(kVincent, u"置いていったのではない。お前が死んだと思ったんだ。"),
    Overlay(kBac<"hb000002">), Sound(kSnd<"056">),
    Face(kKillerFace), Page(kKiller, u"言い訳だ！"),
    Face(nullptr), Page(kVincent, u"ああ、言い訳だ。だから今、ここで決着をつける。"),
    Page(kVincent, u"これで終わりにしよう、兄弟！"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"056">), Transition(0), Pause(10),
    Overlay(kBac<"hb000001">), Sound(kSnd<"056">), Transition(0), Pause(10),
    Overlay(kBac<"hb000001">), Sound(kSnd<"056">), Transition(0), Pause(10),
    Face(kKillerFace), Page(kKiller, u"が……っ"),
    Face(nullptr), Page(kVincent, u"……すまない。"),
    Overlay(kBac<"hb000201">), Sound(kSnd<"049">),
    Face(kKillerFace), Page(kKiller, u"……先に、行って……待っているぞ……"),
    Music(30, nullptr), Sound(kSnd<"020">), FadeOutScene(),
    Backdrop(kBac<"ha112000">), Figure2(kCha<"cd002031">), Wait(10, 10),
    TextWindow(),
    Face(kKillerFace), Figure2(kCha<"cd002030">), Page(kKiller, u"主は……玉座の間だ……"),
    Face(nullptr), Figure2(kCha<"cd002031">), Page(kVincent, u"……ああ。ゆっくり眠れ。"),
    Music(30, kMus<"13">),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Sound(kSnd<"072">), Wait(10, 30),
    TextWindow(), Figure2(kCha<"cd002041">),
    Page(kVincent, u"黒貴族……いや、黒曜城の主。決着をつけに来た。"),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kHall), Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">), Sound(kSnd<"051">),
    Wait(30, 30, kTrs<"5">),
    TextWindow(),
    Page(kRaoul, u"よく来た、狼。我が城へようこそ。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">), Page(kVincent, u"あんたが、黒曜城の本当の主だったとはな。"),
    Figure1(kCha<"ca050721">), Figure2(kCha<"cd002040">), Page(kRaoul, u"気づくのが遅い。お前を拾い、育てたのは私だ。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">), Page(kVincent, u"牢で俺を逃がしたのも、そのためか。"),
    Figure1(kCha<"ca050621">), Figure2(kCha<"cd002040">), Page(kRaoul, u"手駒は手元に置くものだ。だが、お前は姫の元へ戻った。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">), Page(kVincent, u"俺の主は姫だ。何度言えば分かる。"),
    Figure1(kCha<"ca050121">), Figure2(kCha<"cd002040">), Page(kRaoul, u"獣が人の主を持つか。滑稽だな。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">), Page(kVincent, u"滑稽で結構だ。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">), Page(kRaoul, u"あの男も、お前が斬ったか。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">), Page(kVincent, u"……ああ。"),
    Figure2(kCha<"cd002040">), Face(kKillerFace), Page(kKiller, u"（主よ……お先に……）"),
    Face(nullptr), Figure1(kCha<"ca050721">), Page(kRaoul, u"忠実な犬だった。お前と違ってな。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">), Page(kVincent, u"あいつを犬と呼ぶな。"),
    Figure1(kCha<"ca050621">), Figure2(kCha<"cd002040">), Page(kRaoul, u"ならば何と呼ぶ。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">), Page(kVincent, u"兄弟だ。"),
    Sound(kSnd<"027">), Figure1(kCha<"ca050121">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"……くだらん。来るがいい、狼。"),
    Music(0, kMus<"05">),
    Call(kBattleFlashSequence),
    Backdrop(kHall), ClearLayer(kLayerFigure2), Sound(kSnd<"011">), Face(nullptr), TextWindow(),
    Figure1(kCha<"ca050631">), Page(kRaoul, u"どうした、その程度か！"),
    Figure1(kCha<"ca050030">), Face(kCha<"cd002501">), Page(kVincent, u"くっ……まだだ！"),
    Figure1(kCha<"ca050631">), Face(nullptr), Page(kRaoul, u"私が育てた牙で、私に勝てると思うな！"),
    Sound(kSnd<"027">), Overlay(kBac<"hb020003">), Figure1(kCha<"ca050731">), Page(kRaoul, u"はあっ！"),
    Overlay(kBac<"hb040003">), Sound(kSnd<"015">), Figure1(kCha<"ca050030">), Face(kCha<"cd002501">),
    Page(kVincent, u"ぐうっ！"),
    Overlay(kBac<"hb000003">), Sound(kSnd<"064">), Figure1(kCha<"ca050131">), Face(nullptr),
    Page(kRaoul, u"膝をつけ！"),
    Overlay(kBac<"hb090003">), Sound(kSnd<"060">), Figure1(kCha<"ca050030">), Face(kCha<"cd002301">),
    Page(kVincent, u"断る！"),
    Sound(kSnd<"028">), Overlay(kBac<"hb020004">), Figure1(kCha<"ca050031">), Face(nullptr),
    Page(kRaoul, u"しぶといな……！"),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Sound(kSnd<"024">), Overlay(kBac<"hb040003">), Figure1(kCha<"ca050030">), Face(kCha<"cd002301">),
    Wait(0, 10),
    Overlay(kBac<"hb040004">), Wait(0, 10),
    Overlay(kBac<"hb040003">), Sound(kSnd<"049">),
    TextWindow(),
    Page(kVincent, u"はあ、はあ……"),
    Face(kCha<"cd002501">),
    Page(kVincent, u"（次の一撃で、決める……！）"),
};

constexpr Step kArrowFinish[] = {
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"これで終わりだ、狼！"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"コラン、借りるぞ……！"),
    Sound(kSnd<"030">), Figure1(kCha<"ca050221">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"ぐっ……矢だと！？"),
    Page(kRaoul, u"この痺れは……狼殺しの毒か……！"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"獣を操る者には、獣殺しの毒がよく効くそうだ。"),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), ClearLayer(kLayerFigure1),
    Face(kCha<"ca050001">), Wait(30, 30, kTrs<"8">),
    TextWindow(), Figure2(kCha<"cd002030">),
    Sound(kSnd<"049">), Page(kRaoul, u"ば、馬鹿な……この私が……"),
    Figure2(kCha<"cd002031">), Face(nullptr),
    Page(kVincent, u"終わりだ、黒曜城の主。"),
    Page(kVincent, u"俺を育てたのがあんたでも、俺を人にしたのは姫だ。"),
};

constexpr Step kStrengthFinish[] = {
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"これで終わりだ、狼！"),
    Sound(kSnd<"070">), Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"うおおおおっ！"),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), ClearLayer(kLayerFigure1),
    Face(kCha<"ca050001">), Wait(30, 30, kTrs<"8">),
    TextWindow(), Figure2(kCha<"cd002030">),
    Sound(kSnd<"049">), Page(kRaoul, u"ば、馬鹿な……この私が……"),
    Figure2(kCha<"cd002031">), Face(nullptr),
    Page(kVincent, u"終わりだ、黒曜城の主。"),
    Page(kVincent, u"俺を育てたのがあんたでも、俺を人にしたのは姫だ。"),
};

constexpr Step kVictory[] = {
    Face(kCha<"ca050501">),
    Page(kRaoul, u"……ふ、ふふ。獣に、討たれるとはな。"),
    Figure2(kCha<"cd002031">), Face(nullptr),
    Page(kVincent, u"言い残すことはあるか。"),
    Face(kCha<"ca050501">),
    Page(kRaoul, u"姫に伝えろ。……お前は、よい騎士を持った、と。"),
    Overlay(kBac<"hb000002">), Sound(kSnd<"021">), Face(nullptr),
    Page(kVincent, u"……必ず伝える。"),
    Face(kCha<"ca050501">),
    Page(kRaoul, u"黒曜城も……これで、終わりか……"),
    Overlay(kBac<"hb000202">), Music(0, nullptr), Sound(kSnd<"051">),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Wait(30, 30, kTrs<"5">),
    TextWindow(), Face(kKillerFace),
    Page(kKiller, u"（ヴァンサン……）"),
    Page(kKiller, u"（闇から抜け出したお前が、少しだけ羨ましかった）"),
    Page(kKiller, u"（光の中で、生きろよ……兄弟）"),
    Sound(kSnd<"031">),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), ClearLayer(13),
    Wait(30, 30, kTrs<"5">),
    TextWindow(), Figure2(kCha<"cd002031">),
    Page(kVincent, u"……終わったぞ、兄弟。"),
    Page(kVincent, u"帰ろう。姫の待つ城へ。"),
    ReplayGuard(), IfReplay(kInReplay),
    Call(kFallOfTheCastle), SetVar(kVarExit3, 1),
    Music(0, nullptr), ClearScreen(), Sound(kSnd<"062">),
    Backdrop(kBac<"hb010000">), Figure1(kCha<"ca040031">), Wait(30, 30),
    TextWindow(),
    Page(kBishop, u"黒曜城の主は討たれ、城は主を失いました。"),
    Page(kBishop, u"かの地は当面、我ら協会が預かり、治めることといたしましょう。"),
    EndScene(),
    Label(kInReplay),
};

constexpr Step kDefeat[] = {
    Figure1(kCha<"ca050031">), Face(nullptr),
    Page(kRaoul, u"これで終わりだ、狼！"),
    Overlay(kBac<"hb000303">), Sound(kSnd<"039">), Face(kCha<"cd002301">), Figure1(kCha<"ca050030">),
    Page(kVincent, u"がはっ……！"),
    Sound(kSnd<"020">),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Wait(10, 30),
    TextWindow(), Face(kKillerFace),
    Page(kKiller, u"（ヴァンサン……お前も、こちらへ来るのか……）"),
    Face(nullptr), Figure1(kCha<"ca050031">),
    Page(kRaoul, u"育ての親に牙を剥いた報いだ。"),
    Page(kRaoul, u"姫の元で、人の夢を見たまま眠るがいい。"),
    Face(kCha<"cd002501">),
    Page(kVincent, u"姫……すまない……約束を……"),
    Face(nullptr),
    Page(kRaoul, u"……愚かな獣よ。"),
    SetCondition(kKnight, 2), SetVar(kVarExit28, 1),
};

constexpr SceneDef kArrivalScene = Scene(u"Scr60xxObsidianCastleArrival", kArrival);
constexpr SceneDef kBodyScene = Scene(u"Scr60xxObsidianCastleBattleBody", kBattleBody);
constexpr SceneDef kArrowScene = Scene(u"Scr60xxObsidianCastleArrowFinish", kArrowFinish);
constexpr SceneDef kStrengthScene = Scene(u"Scr60xxObsidianCastleStrengthFinish", kStrengthFinish);
constexpr SceneDef kVictoryScene = Scene(u"Scr60xxObsidianCastleVictory", kVictory);
constexpr SceneDef kDefeatScene = Scene(u"Scr60xxObsidianCastleDefeat", kDefeat);
// clang-format on

// The poisoned arrow wins before prowess is asked; without it he needs a
// prowess of 3600.
int ObsidianCastleBattle(CGTavScr& s)
{
    RunScene(s, kArrivalScene);
    RunScene(s, kBodyScene);
    const int arrow = s.Drama->GetVariable(kArrowVariable);
    const IGTavData::IUnit* knight = s.Data->Unit(kKnight);
    const int prowess = knight ? knight->GetStatus(3) : 0;
    if (arrow == 1 || prowess >= kProwessToWin)
    {
        RunScene(s, arrow == 1 ? kArrowScene : kStrengthScene);
        RunScene(s, kVictoryScene);
    }
    else
    {
        RunScene(s, kDefeatScene);
        s.SceneChoice() = 1;
    }
    return EndScene(s);
}

constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr60xxObsidianCastleBattle", &ObsidianCastleBattle),
    kArrivalScene,
    kBodyScene,
    kArrowScene,
    kStrengthScene,
    kVictoryScene,
    kDefeatScene,
};

} // namespace

std::span<const SceneDef> Knight28BattleScenes()
{
    return kScenes;
}

} // namespace GTav
