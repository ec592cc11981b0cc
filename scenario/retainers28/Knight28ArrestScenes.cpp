// Knight 28's arrests: taken for the werewolf murders in town, helped at
// once or left to wait, and the second arrest in which the princess decides
// whether he is helped, handed over or left in his cell.
#include "cast/Cast.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Knight number used as the unit key in Data->Unit and as the knight argument to AddAffinity and
// SetCondition, so every stat change in this file follows it. The VarExit28 flag and the scene
// names are spelled out separately and do not.
constexpr int kKnight = 28;

// Marks the helped outcome in the script's scene choice; this file writes 1 for helped, 0 for
// handed over and 2 for kept in custody. Both rescue branches call it through kHelpedPath ahead of
// their replay checks, so the mark is written in a replay as well.
int SetPathHelped(SceneScript& s)
{
    // SceneChoice() yields an assignable value, so this writes the script's own choice and
    // replaces whatever an earlier branch left there.
    s.SceneChoice() = 1;
    // All three path functions return 1 whatever they did.
    return 1;
}

// Reached through kHandedOverPath at the top of ArrestB's HandOver branch, before its IfReplay
// step, so the 0 is recorded even when the penalties further down are passed over.
int SetPathHandedOver(SceneScript& s)
{
    // ArrestB's LetItCool branch calls no path function, so there only Rescue and HandOver set the
    // choice; after LetItCool it keeps its earlier value.
    s.SceneChoice() = 0;
    return 1;
}

// Waiting: he stays in custody for a turn; his command is dropped and his
// contract runs one turn longer.
int KeepInCustody(SceneScript& s)
{
    // Written before the unit lookup, so the 2 holds even when unit 28 is missing. In ArrestV2's
    // replay path this runs after the call to ArrestB, so it replaces the 1 or 0 that ArrestB's
    // branch wrote.
    s.SceneChoice() = 2;
    // When Data->Unit yields null, the function still returns 1 with only the choice changed.
    if (IGTavData::IUnit* unit = s.Data->Unit(kKnight))
    {
        unit->SetCommand(0);
        // The term grows by one per call; for example, 4 becomes 5. It is read and written back
        // here, so two calls in one run would add two.
        unit->SetContractTerm(unit->GetContractTerm() + 1);
    }
    return 1;
}

// clang-format off
// Scr6020ArrestBVisit3: the black noble visits him in his cell and offers
// to set him free.
constexpr Step kArrestBVisit3[] = {
    EndScene(),
    Music(0, kMus<"13">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha191000">), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kVincent>(u"……姫は来ない、か。"),
    Speaks<Cast::kVincent>(u"当然だな。人殺しの疑いをかけられた騎士など、見捨てて当たり前だ。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"ずいぶんと殊勝なことを言う。牢の居心地はどうだ、狼。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……黒貴族か。笑いに来たのか。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"笑うほど暇ではない。取引に来たのだ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"取引？"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"ここから出してやろう。その代わり、私に仕えろ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"断る。俺の主は姫だけだ。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"その姫が、お前をここに放り込んだままにしているのだぞ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"姫には姫の立場がある。恨みはしない。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"愚直なことだ。だが、このままでは処刑台行きだぞ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……俺はやっていない。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"知っている。あの夜、私の城に来た男がいたからな。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……あの男を知っているのか。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"名も告げずに、お前の居場所だけを訊いていった。嫌な目をした男だ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"黒曜城の……生き残りだ。俺と同じ、な。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"ならば、真の下手人を捕らえる必要があるのはお前ではないか。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"牢番には話をつけてある。鍵は開いているぞ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"なぜ、そこまでする。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"あの男が気に食わんだけだ。貸しにしておく。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……借りは返す。必ずな。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"ただし、出たが最後、お前はもう姫の騎士ではいられまい。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"分かっている。……それでも、あいつを止めるのは俺の役目だ。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"行け、狼。二度と姫の前に顔を見せるなよ。"),
};

// Scr6020ArrestBJailed: nobody comes; he is led away.
constexpr Step kArrestBJailed[] = {
    FadeOutScene(),
    TextWindow(), FaceByCode<Cast::kVincent, 2001>(), Sound(kSnd<"070">),
    Speaks<Cast::kVincent>(u"……姫。せめて、あんたが無事でいてくれれば、それでいい。"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その夜、牢の前に現れる者は誰もいなかった。"),
    Speaks<Cast::kNarration>(u"やがてヴァンサンは遠い流刑地へ送られ、", u"二度と王都に戻ることはなかった。"),
};

// Named so LeftInCell can pick it and kScenes can list it. This cell visit is chosen for any
// presence value other than 2.
constexpr SceneDef kVisit3Scene = Scene<kArrestBVisit3>(u"Scr6020ArrestBVisit3");
// The ending where nobody comes, chosen only when LeftInCell's presence value is exactly 2.
constexpr SceneDef kJailedScene = Scene<kArrestBJailed>(u"Scr6020ArrestBJailed");
// SceneFunction wraps a C++ function under a name so step lists can run it with Call. This one and
// the two below are reached only that way and are absent from kScenes.
constexpr SceneDef kHelpedPath = SceneFunction(u"Knight28PathHelped", &SetPathHelped);
constexpr SceneDef kHandedOverPath = SceneFunction(u"Knight28PathHandedOver", &SetPathHandedOver);
// Used only by ArrestV2's Detain step, which both the replay path and the normal Wait path reach.
constexpr SceneDef kCustody = SceneFunction(u"Knight28KeptInCustody", &KeepInCustody);
// clang-format on

// Left in his cell: the black noble comes for him unless he is dead or
// gone from play (in a replay he always comes).
int LeftInCell(SceneScript& s)
{
    // The starting value comes from a unit field, and only a final value of 2 selects the jailed
    // ending. Worked cases: field 0, VarExit3 0 and no replay give the visit. Field 0 with
    // VarExit3 1 gives 2 and the jailed ending. Any field in a replay gives 1 and the visit.
    int presence = GetUnitField(s, 3, 3);
    // Any VarExit3 of 1 or more forces 2, whatever the field held.
    if (ReadVar(s, VarExit3) >= 1)
        presence = 2;
    // Checked last, so a replay overrides both the field and VarExit3.
    if (s.ReplayMode() != 0)
        presence = 1;
    // The result of RunScene is passed straight back to the caller.
    return RunScene(s, presence == 2 ? Picked<kJailedScene>() : Picked<kVisit3Scene>());
}

// Called from ArrestB's LetItCool branch after the regent's warning; that branch's IfReplay step
// and stat changes follow the chosen cell scene.
constexpr SceneDef kLeftInCell = SceneFunction(u"Knight28LeftInCell", &LeftInCell);

// clang-format off
enum class ArrestB { Rescue = 1, HandOver, LetItCool, End = 90, Rewarded, Guarded = 93 };
// Scr6020ArrestB: the second arrest; the regent asks what is to be done.
constexpr auto kArrestB = Steps(
    Music(0, kMus<"14">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様、ヴァンサン殿が再び捕らえられました。"),
    Speaks<Cast::kRegent>(u"昨夜、またしても狼に襲われた者が出たのです。"),
    FigureByCode<Cast::kRegent, 631>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"遺族たちは城門の前に詰めかけ、", u"あの者の引き渡しを求めて騒いでおります。"),
    Speaks<Cast::kRegent>(u"前の一件で手をこまねいていたことが、", u"民の疑いをいっそう深めてしまいました。"),
    Speaks<Cast::kRegent>(u"もはや猶予はございませぬ。姫様、ご決断を。"),
    ChoicePrompt(FigureByCode<Cast::kRegent, 30>(Layer::Figure2)),
    Choose(u"scr/6020.txt(1211)", u"ヴァンサンを助けて", u"遺族に引き渡しましょう", u"ほとぼりが冷めるまで放っておいて"),
    Branch(ArrestB::Rescue, ArrestB::HandOver, ArrestB::LetItCool),
    EndScene(),
    Return(),
    Label(ArrestB::Rescue),
    Music(0, kMus<"03">),
    Call(kHelpedPath),
    Speaks<Cast::kPrincess>(u"ヴァンサンを助けて"),
    ReplayGuard(), IfReplay(ArrestB::Guarded),
    AddHomeAreaValue1(-300), AddAffinity(kKnight, 1, 500),
    Label(ArrestB::Guarded),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……承知いたしました。民の不満は残りましょうが、", u"姫様のご意志とあらば。"),
    Speaks<Cast::kRegent>(u"すぐに牢から出すよう手配いたします。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"hb000100">), Wait(20, 30, kTrs<"9">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Wait(20, 30, kTrs<"9">),
    WindowWithFace(), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……二度も助けられるとはな。この恩は、必ず真の下手人を捕らえて返す。"),
    EndScene(),
    Return(),
    Label(ArrestB::HandOver),
    Call(kHandedOverPath),
    Speaks<Cast::kPrincess>(u"遺族に引き渡しましょう"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……賢明なご判断にございます。"),
    Speaks<Cast::kRegent>(u"あの者にとっては、酷な結末となりましょうが。"),
    FadeOutScene(),
    Sound(kSnd<"070">), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"数日後、ヴァンサンは遺族たちの手にかかり、", u"誰に看取られることもなく息を引き取った。"),
    IfReplay(ArrestB::End),
    AddHomeAreaValue0(300), SetCondition(kKnight, 2), SetVar(VarExit28, 1),
    Label(ArrestB::End),
    EndScene(),
    Return(),
    Label(ArrestB::LetItCool),
    Speaks<Cast::kPrincess>(u"ほとぼりが冷めるまで放っておいて"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……かしこまりました。では、しばらく牢に留め置きましょう。"),
    Speaks<Cast::kRegent>(u"ですが姫様、それはあの者を見捨てるも同じことですぞ。"),
    Call(kLeftInCell),
    IfReplay(ArrestB::Rewarded),
    AddHomeAreaValue1(300), SetCondition(kKnight, 2), SetVar(VarExit28, 1),
    Label(ArrestB::Rewarded),
    EndScene()
);

// Each of ArrestB's three answers writes its own results. Rescue marks helped and, outside a
// replay, applies AddHomeAreaValue1(-300) and AddAffinity(kKnight, 1, 500). HandOver marks handed
// over and, after the narration, applies AddHomeAreaValue0(300), SetCondition(kKnight, 2) and
// VarExit28 = 1. LetItCool runs kLeftInCell, then sets the same condition and flag with
// AddHomeAreaValue1(300). The first two end in EndScene and Return, while LetItCool ends the list.
// The scene is named because kScenes lists it and ArrestV2's replay path calls it.
constexpr SceneDef kArrestBScene = Scene<kArrestB>(u"Scr6020ArrestB");

// Answer labels 1 and 2 follow Choose's two texts. The tail labels count on from End = 90, so
// Replay is 91 and Detain is 92, which keeps them apart from the answers.
enum class ArrestV2 { RescueNow = 1, Wait, End = 90, Replay, Detain };
// Scr6051ArrestV2: the first arrest, told by the maid and the regent.
constexpr auto kArrestV2 = Steps(
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha250000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure2), Wait(20, 30),
    WindowWithFace(), FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、お聞きになりましたか？　城下でまた人が襲われたそうです。"),
    Speaks<Cast::kMaid>(u"大きな獣に噛み殺されたとか……怖いですね。"),
    Speaks<Cast::kMaid>(u"このところ、毎晩のように物騒な話ばかりで。"),
    Sound(kSnd<"049">), FigureByCode<Cast::kRegent, 721>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様！　一大事にございます！"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 741>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様？　そんなに慌てて、どうなさったんですか？"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ヴァンサン殿が、衛兵に捕らえられました。"),
    Music(0, nullptr),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 741>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"えっ……！？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"城下の人殺しの下手人として、だそうです。"),
    Music(0, kMus<"14">),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そんなはずありません！　ヴァンサン様がそんなことを……！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"落ち着きなさい。私とて信じてはおらぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"では、なぜ捕まったんですか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"殺された者の傷が、狼の牙によるものだったのだ。"),
    Speaks<Cast::kRegent>(u"そして、あの者が狼の姿に変わることは、", u"城下でもすでに知れ渡っておる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"狼の姿だからって、犯人だと決めつけるなんて！"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"それだけではない。襲われた夜、", u"あの者が城を出ていくのを見た者がおるのだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 741>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"それは……きっと、森のウサギに会いに……"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"それを証す者がおらねば、言い逃れにしか聞こえぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ヴァンサン様ご本人は、何と仰っているんですか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"何も。ただ黙って縄を受けたそうだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"どうして……どうして何も言わないんですか……"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"疑われることに慣れすぎておるのだろう。哀れな男よ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様、何とかならないんですか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様のお力添えがあれば、釈放させることはできましょう。"),
    Speaks<Cast::kRegent>(u"ただし、民の疑いが晴れぬうちに動けば、", u"姫様ご自身が非難を浴びることにもなりかねませぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様……どうなさいますか？"),
    ChoicePrompt(FigureByCode<Cast::kRegent, 20>(Layer::Figure1)),
    Choose(u"scr/6051.txt(1482)", u"すぐに助けましょう", u"今は様子を見ましょう"),
    Branch(ArrestV2::RescueNow, ArrestV2::Wait),
    EndScene(),
    Return(),
    Label(ArrestV2::RescueNow),
    Music(0, kMus<"03">),
    Speaks<Cast::kPrincess>(u"すぐに助けましょう"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"ははっ。では、ただちに牢へ使いを出しましょう。"),
    Call(kHelpedPath),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"hb000100">), Wait(20, 30, kTrs<"9">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Wait(20, 30, kTrs<"9">),
    WindowWithFace(), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……なぜ助けた。俺を信じる理由など、どこにもないだろうに。"),
    ReplayGuard(), IfReplay(ArrestV2::End),
    AddAffinity(1, kKnight, 1500), AddAffinity(kKnight, 1, 1500),
    Label(ArrestV2::End),
    EndScene(),
    Return(),
    Label(ArrestV2::Wait),
    Speaks<Cast::kPrincess>(u"今は様子を見ましょう"),
    FigureByCode<Cast::kMaid, 741>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様！？　そんな……"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"いや、賢明なご判断かもしれぬ。今は民を刺激せぬことだ。"),
    Speaks<Cast::kRegent>(u"真の下手人が見つかれば、疑いも自ずと晴れよう。"),
    ReplayGuard(), IfReplay(ArrestV2::Replay),
    Goto(ArrestV2::Detain),
    Label(ArrestV2::Replay),
    FadeOutScene(),
    Call(kArrestBScene),
    Label(ArrestV2::Detain),
    Call(kCustody),
    EndScene()
);

// RescueNow marks helped, shows his release and, outside a replay, adds 1500 affinity in both
// argument orders between knight 1 and knight 28. In a replay, Wait goes through a fade into the
// whole of ArrestB and then to custody. Otherwise Goto(Detain) skips ArrestB and goes straight to
// custody. The scene is named because kScenes lists it and kArrestRoot calls it.
constexpr SceneDef kArrestV2Scene = Scene<kArrestV2>(u"Scr6051ArrestV2");
// Root for the first arrest: runs ArrestV2, then Check(). No EndScene follows, because each branch
// of ArrestV2 already ends in one.
constexpr Step kArrestRoot[] = { Call(kArrestV2Scene), Check() };

// Five entries: the first arrest scene and its root, then ArrestB and the two cell scenes that
// LeftInCell picks between. kLeftInCell and the three path functions are left out, since they run
// only through Call.
constexpr SceneDef kScenes[] = {
    kArrestV2Scene,
    Scene<kArrestRoot>(u"Scr6051Arrest"),
    kArrestBScene,
    kVisit3Scene,
    kJailedScene,
};
// clang-format on

} // namespace

// Read-only view of the table. kScenes has static storage, so the span stays valid, and the
// unnamed namespace makes this the only way other files reach these scenes.
std::span<const SceneDef> Knight28ArrestScenes()
{
    // The span's length, five, comes from the array.
    return kScenes;
}

} // namespace GTav
