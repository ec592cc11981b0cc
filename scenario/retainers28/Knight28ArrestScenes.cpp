// Knight 28's arrests: taken for the werewolf murders in town, helped at
// once or left to wait, and the second arrest in which the princess decides
// whether he is helped, handed over or left in his cell.
#include "scenario/retainers28/RetainerCast.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

constexpr int kKnight = 28;
constexpr int kVarExit28 = 111;
constexpr int kVarExit3 = 123;

int SetPathHelped(CGTavScr& s)
{
    s.SceneChoice() = 1;
    return 1;
}

int SetPathHandedOver(CGTavScr& s)
{
    s.SceneChoice() = 0;
    return 1;
}

// Waiting: he stays in custody for a turn; his command is dropped and his
// contract runs one turn longer.
int KeepInCustody(CGTavScr& s)
{
    s.SceneChoice() = 2;
    if (IGTavData::IUnit* unit = s.Data->Unit(kKnight))
    {
        unit->SetCommand(0);
        unit->SetContractTerm(unit->GetContractTerm() + 1);
    }
    return 1;
}

// clang-format off
constexpr const char16_t* kRaoul = CallCast::kRaoul;
constexpr const char16_t* kOffice = kBac<"ha080000">;

constexpr int kEnd = 90;
constexpr int kReplay = 91;
constexpr int kDetain = 92;
constexpr int kGuarded = 93;

// Scr6020ArrestBVisit3: the black noble visits him in his cell and offers
// to set him free.
constexpr Step kArrestBVisit3[] = {
    EndScene(),
    Music(0, kMus<"13">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha191000">), Figure2(kCha<"cd002031">), Wait(30, 30),
    TextWindow(),
    Page(kVincent, u"……姫は来ない、か。"),
    Page(kVincent, u"当然だな。人殺しの疑いをかけられた騎士など、見捨てて当たり前だ。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"ずいぶんと殊勝なことを言う。牢の居心地はどうだ、狼。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"……黒貴族か。笑いに来たのか。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"笑うほど暇ではない。取引に来たのだ。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"取引？"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"ここから出してやろう。その代わり、私に仕えろ。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"断る。俺の主は姫だけだ。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"その姫が、お前をここに放り込んだままにしているのだぞ。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"姫には姫の立場がある。恨みはしない。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"愚直なことだ。だが、このままでは処刑台行きだぞ。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"……俺はやっていない。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"知っている。あの夜、私の城に来た男がいたからな。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"……あの男を知っているのか。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"名も告げずに、お前の居場所だけを訊いていった。嫌な目をした男だ。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"黒曜城の……生き残りだ。俺と同じ、な。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"ならば、真の下手人を捕らえる必要があるのはお前ではないか。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"……。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"牢番には話をつけてある。鍵は開いているぞ。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"なぜ、そこまでする。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"あの男が気に食わんだけだ。貸しにしておく。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"……借りは返す。必ずな。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"ただし、出たが最後、お前はもう姫の騎士ではいられまい。"),
    Figure1(kCha<"ca050020">), Figure2(kCha<"cd002041">),
    Page(kVincent, u"分かっている。……それでも、あいつを止めるのは俺の役目だ。"),
    Figure1(kCha<"ca050021">), Figure2(kCha<"cd002040">),
    Page(kRaoul, u"行け、狼。二度と姫の前に顔を見せるなよ。"),
};

// Scr6020ArrestBJailed: nobody comes; he is led away.
constexpr Step kArrestBJailed[] = {
    FadeOutScene(),
    TextWindow(), Face(kCha<"cd002001">), Sound(kSnd<"070">),
    Page(kVincent, u"……姫。せめて、あんたが無事でいてくれれば、それでいい。"),
    Face(kNarrationFace),
    Page(kNarration, u"その夜、牢の前に現れる者は誰もいなかった。"),
    Page(kNarration, u"やがてヴァンサンは遠い流刑地へ送られ、", u"二度と王都に戻ることはなかった。"),
};

constexpr SceneDef kVisit3Scene = Scene(u"Scr6020ArrestBVisit3", kArrestBVisit3);
constexpr SceneDef kJailedScene = Scene(u"Scr6020ArrestBJailed", kArrestBJailed);
constexpr SceneDef kHelpedPath = SceneFunction(u"Knight28PathHelped", &SetPathHelped);
constexpr SceneDef kHandedOverPath = SceneFunction(u"Knight28PathHandedOver", &SetPathHandedOver);
constexpr SceneDef kCustody = SceneFunction(u"Knight28KeptInCustody", &KeepInCustody);
// clang-format on

// Left in his cell: the black noble comes for him unless he is dead or
// gone from play (in a replay he always comes).
int LeftInCell(CGTavScr& s)
{
    int presence = GetUnitField(s, 3, 3);
    if (s.Drama->GetVariable(kVarExit3) >= 1)
        presence = 2;
    if (s.ReplayMode() != 0)
        presence = 1;
    return RunScene(s, presence == 2 ? kJailedScene : kVisit3Scene);
}

constexpr SceneDef kLeftInCell = SceneFunction(u"Knight28LeftInCell", &LeftInCell);

// clang-format off
// Scr6020ArrestB: the second arrest; the regent asks what is to be done.
constexpr Step kArrestB[] = {
    Music(0, kMus<"14">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kOffice), Figure2(kCha<"ca020030">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"ca020031">),
    Page(kRegent, u"姫様、ヴァンサン殿が再び捕らえられました。"),
    Page(kRegent, u"昨夜、またしても狼に襲われた者が出たのです。"),
    Figure2(kCha<"ca020631">),
    Page(kRegent, u"遺族たちは城門の前に詰めかけ、", u"あの者の引き渡しを求めて騒いでおります。"),
    Page(kRegent, u"前の一件で手をこまねいていたことが、", u"民の疑いをいっそう深めてしまいました。"),
    Page(kRegent, u"もはや猶予はございませぬ。姫様、ご決断を。"),
    Say(nullptr, nullptr), Figure2(kCha<"ca020030">), Transition(0),
    Choose(u"scr/6020.txt(1211)", u"ヴァンサンを助けて", u"遺族に引き渡しましょう", u"ほとぼりが冷めるまで放っておいて"),
    Branch(1, 2, 3),
    EndScene(),
    Return(),
    Label(1),
    Music(0, kMus<"03">),
    Call(kHelpedPath),
    Page(kPrincess, u"ヴァンサンを助けて"),
    ReplayGuard(), IfReplay(kGuarded),
    AddHomeAreaValue1(-300), AddAffinity(kKnight, 1, 500),
    Label(kGuarded),
    Figure2(kCha<"ca020031">),
    Page(kRegent, u"……承知いたしました。民の不満は残りましょうが、", u"姫様のご意志とあらば。"),
    Page(kRegent, u"すぐに牢から出すよう手配いたします。"),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kPlain), Wait(20, 30, kTrs<"9">),
    Backdrop(kOffice), Figure2(kCha<"cd002030">), Wait(20, 30, kTrs<"9">),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd002031">),
    Page(kVincent, u"……二度も助けられるとはな。この恩は、必ず真の下手人を捕らえて返す。"),
    EndScene(),
    Return(),
    Label(2),
    Call(kHandedOverPath),
    Page(kPrincess, u"遺族に引き渡しましょう"),
    Figure2(kCha<"ca020031">),
    Page(kRegent, u"……賢明なご判断にございます。"),
    Page(kRegent, u"あの者にとっては、酷な結末となりましょうが。"),
    FadeOutScene(),
    Sound(kSnd<"070">), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"数日後、ヴァンサンは遺族たちの手にかかり、", u"誰に看取られることもなく息を引き取った。"),
    IfReplay(kEnd),
    AddHomeAreaValue0(300), SetCondition(kKnight, 2), SetVar(kVarExit28, 1),
    Label(kEnd),
    EndScene(),
    Return(),
    Label(3),
    Page(kPrincess, u"ほとぼりが冷めるまで放っておいて"),
    Figure2(kCha<"ca020031">),
    Page(kRegent, u"……かしこまりました。では、しばらく牢に留め置きましょう。"),
    Page(kRegent, u"ですが姫様、それはあの者を見捨てるも同じことですぞ。"),
    Call(kLeftInCell),
    IfReplay(kEnd + 1),
    AddHomeAreaValue1(300), SetCondition(kKnight, 2), SetVar(kVarExit28, 1),
    Label(kEnd + 1),
    EndScene(),
};

constexpr SceneDef kArrestBScene = Scene(u"Scr6020ArrestB", kArrestB);

// Scr6051ArrestV2: the first arrest, told by the maid and the regent.
constexpr Step kArrestV2[] = {
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kBac<"ha250000">), Figure2(kCha<"ca010030">), Wait(20, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"ca010031">),
    Page(kMaid, u"姫様、お聞きになりましたか？　城下でまた人が襲われたそうです。"),
    Page(kMaid, u"大きな獣に噛み殺されたとか……怖いですね。"),
    Page(kMaid, u"このところ、毎晩のように物騒な話ばかりで。"),
    Sound(kSnd<"049">), Figure1(kCha<"ca020721">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"姫様！　一大事にございます！"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010741">),
    Page(kMaid, u"摂政様？　そんなに慌てて、どうなさったんですか？"),
    Figure1(kCha<"ca020221">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"ヴァンサン殿が、衛兵に捕らえられました。"),
    Music(0, nullptr),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010741">),
    Page(kMaid, u"えっ……！？"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"城下の人殺しの下手人として、だそうです。"),
    Music(0, kMus<"14">),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010241">),
    Page(kMaid, u"そんなはずありません！　ヴァンサン様がそんなことを……！"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"落ち着きなさい。私とて信じてはおらぬ。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010441">),
    Page(kMaid, u"では、なぜ捕まったんですか？"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"殺された者の傷が、狼の牙によるものだったのだ。"),
    Page(kRegent, u"そして、あの者が狼の姿に変わることは、", u"城下でもすでに知れ渡っておる。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010041">),
    Page(kMaid, u"狼の姿だからって、犯人だと決めつけるなんて！"),
    Figure1(kCha<"ca020221">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"それだけではない。襲われた夜、", u"あの者が城を出ていくのを見た者がおるのだ。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010741">),
    Page(kMaid, u"それは……きっと、森のウサギに会いに……"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"それを証す者がおらねば、言い逃れにしか聞こえぬ。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010441">),
    Page(kMaid, u"ヴァンサン様ご本人は、何と仰っているんですか？"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"何も。ただ黙って縄を受けたそうだ。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010241">),
    Page(kMaid, u"どうして……どうして何も言わないんですか……"),
    Figure1(kCha<"ca020221">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"疑われることに慣れすぎておるのだろう。哀れな男よ。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010041">),
    Page(kMaid, u"摂政様、何とかならないんですか？"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"姫様のお力添えがあれば、釈放させることはできましょう。"),
    Page(kRegent, u"ただし、民の疑いが晴れぬうちに動けば、", u"姫様ご自身が非難を浴びることにもなりかねませぬ。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010441">),
    Page(kMaid, u"姫様……どうなさいますか？"),
    Say(nullptr, nullptr), Figure1(kCha<"ca020020">), Transition(0),
    Choose(u"scr/6051.txt(1482)", u"すぐに助けましょう", u"今は様子を見ましょう"),
    Branch(1, 2),
    EndScene(),
    Return(),
    Label(1),
    Music(0, kMus<"03">),
    Page(kPrincess, u"すぐに助けましょう"),
    Figure1(kCha<"ca020621">),
    Page(kRegent, u"ははっ。では、ただちに牢へ使いを出しましょう。"),
    Call(kHelpedPath),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Backdrop(kPlain), Wait(20, 30, kTrs<"9">),
    Backdrop(kOffice), Figure2(kCha<"cd002030">), Wait(20, 30, kTrs<"9">),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd002031">),
    Page(kVincent, u"……なぜ助けた。俺を信じる理由など、どこにもないだろうに。"),
    ReplayGuard(), IfReplay(kEnd),
    AddAffinity(1, kKnight, 1500), AddAffinity(kKnight, 1, 1500),
    Label(kEnd),
    EndScene(),
    Return(),
    Label(2),
    Page(kPrincess, u"今は様子を見ましょう"),
    Figure2(kCha<"ca010741">),
    Page(kMaid, u"姫様！？　そんな……"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"いや、賢明なご判断かもしれぬ。今は民を刺激せぬことだ。"),
    Page(kRegent, u"真の下手人が見つかれば、疑いも自ずと晴れよう。"),
    ReplayGuard(), IfReplay(kReplay),
    Goto(kDetain),
    Label(kReplay),
    FadeOutScene(),
    Call(kArrestBScene),
    Label(kDetain),
    Call(kCustody),
    EndScene(),
};

constexpr SceneDef kArrestV2Scene = Scene(u"Scr6051ArrestV2", kArrestV2);
constexpr Step kArrestRoot[] = { Call(kArrestV2Scene), Check() };

constexpr SceneDef kScenes[] = {
    kArrestV2Scene,
    Scene(u"Scr6051Arrest", kArrestRoot),
    kArrestBScene,
    kVisit3Scene,
    kJailedScene,
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight28ArrestScenes()
{
    return kScenes;
}

} // namespace GTav
