// Knight 30's doomed-knight chain: his illness worsens on two of his own
// turns, each costing him constitution, and kills him at the end of turn
// 36 unless the princess has decided his fate before.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Unit index of the knight. It is used to weaken him and, in the closing steps of the chain, in
// SetCondition.
constexpr int kKnight = 30;

// The illness takes 300 of his constitution (the setter keeps at least 100).
int Weaken(SceneScript& s)
{
    // Skips the change when Data has no unit 30. The starting value is read through GetUnitField
    // field 6 rather than from the unit object, and 300 less is passed to the setter. For example,
    // a field value of 800 becomes a request for 500.
    if (IGTavData::IUnit* knight = s.Data->Unit(kKnight))
        knight->SetConstitution(GetUnitField(s, kKnight, 6) - 300);
    // Returns 1 whether or not the unit was found.
    return 1;
}
// Registered by name so step lists can run Weaken through Call. kDoomed1 and kDoomed2 each call it
// once, so the full chain asks for two 300-point reductions.
constexpr SceneDef kWeaken = SceneFunction(u"Knight30Weaken", &Weaken);

// clang-format off
constexpr auto kDoomed1 = Steps(
    SceneOpening(SeenMark::First, SeenScr62xxDoomedKnight1, SetFlag(FlagDoomedWith30Part1, 1), Call(kWeaken)),
    Music(30, kMus<"10">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Transition(0),
    Backdrop(kBac<"ha030000">), FigureByCode<Cast::kJulien, 1030>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPeddler, 0, 1>(),
    Speaks<Cast::kPeddler>(u"そこの騎士様、顔色が悪いねえ。"),
    Speaks<Cast::kPeddler>(u"よく効く薬があるんだが、見ていかないかい？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kJulien, 1431>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"……どんな病にも効く、などと言うのでしょう？"),
    FigureByCode<Cast::kJulien, 1030>(Layer::Figure1), CastFace<Cast::kPeddler, 0, 1>(),
    Speaks<Cast::kPeddler>(u"いやいや、そこまでは言わないさ。"),
    Speaks<Cast::kPeddler>(u"ただ、咳を鎮める薬草だ。楽にはなるよ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kJulien, 1431>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"……一つ、いただきましょう。"),
    Music(0, nullptr), Sound(kSnd<"011">), FadeOutScene(), Music(30, kMus<"14">),
    Backdrop(kBac<"ia430000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kJulien>(u"……っ、ごほっ、ごほっ……！"),
    CastFace<Cast::kPeddler, 0, 1>(),
    Speaks<Cast::kPeddler>(u"騎士様！？　しっかりしなせえ！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kJulien>(u"……大丈夫、です。少し、休めば……。"),
    Music(30, nullptr), FadeOutScene(),
    Backdrop(kBac<"ha310000">), Wait(30, 30),
    TextWindow(), FaceByCode<Cast::kJulien, 1001>(),
    Speaks<Cast::kJulien>(u"……宿まで運んでいただいたのですね。"),
    CastFace<Cast::kPeddler, 0, 1>(),
    Speaks<Cast::kPeddler>(u"血を吐いて倒れたんだ。放っておけるかい。"),
    Speaks<Cast::kPeddler>(u"あんた、その病……もう長くないんじゃないのかい。"),
    FaceByCode<Cast::kJulien, 1001>(),
    Speaks<Cast::kJulien>(u"……分かっています。"),
    Speaks<Cast::kJulien>(u"だからこそ、今を大切にしたいのです。"),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Sound(kSnd<"051">), FigureByCode<Cast::kJulien, 1031>(Layer::Figure1), TextWindow(),
    Speaks<Cast::kJulien>(u"助けていただいたお礼を。"),
    FigureByCode<Cast::kJulien, 1030>(Layer::Figure1), CastFace<Cast::kPeddler, 0, 1>(),
    Speaks<Cast::kPeddler>(u"いいってことよ。薬代だけで十分だ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kJulien, 1131>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"ふふ、商売上手ですね。"),
    FigureByCode<Cast::kJulien, 1030>(Layer::Figure1), CastFace<Cast::kPeddler, 0, 1>(),
    Speaks<Cast::kPeddler>(u"騎士様、無理はするんじゃないよ。"),
    Speaks<Cast::kPeddler>(u"あんたを待ってる人がいるんだろう。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kJulien, 1131>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"……ええ。姫君が。"),
    Sound(kSnd<"013">), FadeOutScene(),
    TextWindow(), FaceByCode<Cast::kJulien, 1001>(),
    Speaks<Cast::kJulien>(u"（姫君には、このことは黙っておこう）"),
    EndScene()
);

// Here SetFlag and Call(kWeaken) stand before SceneOpening, whereas kDoomed1 puts them inside it;
// the flag is still set before the weakening, as in kDoomed1. The seen mark and the registered
// name both say 3, although this is the second event of the chain.
constexpr auto kDoomed2 = Steps(
    SetFlag(FlagDoomedWith30Part2, 1), Call(kWeaken), SceneOpening(SeenMark::First, SeenScr62xxDoomedKnight3, Music(30, kMus<"14">),
        ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Transition(0),
        Backdrop(kBac<"ha030000">), FigureByCode<Cast::kJulien, 1431>(Layer::Figure1), Wait(30, 30)),
    TextWindow(),
    Speaks<Cast::kJulien>(u"……また、胸が……。"),
    Sound(kSnd<"052">), FadeOutScene(), Sound(nullptr),
    TextWindow(), FaceByCode<Cast::kJulien, 1501>(),
    Speaks<Cast::kJulien>(u"ぐ……っ、息が……！"),
    ClearScreen(), Sound(kSnd<"020">),
    Backdrop(kBac<"ia430100">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kJulien>(u"……石畳が、冷たい。"),
    Overlay(kBac<"hb000202">),
    Speaks<Cast::kJulien>(u"……げほっ、ごほっ……！"),
    FadeOutScene(),
    Backdrop(kBac<"ha031000">), Wait(30, 30),
    TextWindow(), FaceByCode<Cast::kJulien, 1001>(),
    Speaks<Cast::kJulien>(u"……まだだ。まだ、倒れるわけにはいかない。"),
    Speaks<Cast::kJulien>(u"姫君の戴冠を、この目で見るまでは。"),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Transition(0),
    Sound(kSnd<"051">), FigureByCode<Cast::kJulien, 1031>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kJulien>(u"……帰りましょう。姫君のもとへ。"),
    EndScene()
);

// The final event calls no kWeaken. After the dialogue and narration, its last steps give unit
// kKnight condition 2 and set VarExit30 to 1. Its mark differs from the second event's only by the
// V2 suffix.
constexpr auto kDoomed3 = Steps(
    SceneOpening(SeenMark::First, SeenScr62xxDoomedKnight3V2, Music(30, kMus<"14">),
        ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Transition(0),
        Backdrop(kBac<"ha030000">), FigureByCode<Cast::kJulien, 1031>(Layer::Figure1), Wait(30, 30)),
    TextWindow(),
    Speaks<Cast::kJulien>(u"姫君……私は、もう……。"),
    Speaks<Cast::kJulien>(u"最後に、もう一度だけ、お顔を……。"),
    FadeOutScene(),
    TextWindow(), FaceByCode<Cast::kJulien, 1501>(),
    Speaks<Cast::kJulien>(u"……お仕えできて、幸せでした……。"),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Transition(0),
    EndScene(),
    TextWindow(),
    Speaks<Cast::kNarration>(u"その夜、騎士ジュリアンは病のため、静かに息を引き取った。"),
    EndScene(),
    SetCondition(kKnight, 2), SetVar(VarExit30, 1)
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kDoomed1>(u"Scr62xxDoomedKnight1"),
    Scene<kDoomed2>(u"Scr62xxDoomedKnight3"),
    Scene<kDoomed3>(u"Scr62xxDoomedKnight3V2"),
};

} // namespace

// Returns the three event scripts. Unlike the brothers chain, there are no separate bare scenes
// here, so each event's flags and weakening sit in the same step list as its dialogue.
std::span<const SceneDef> Knight30DoomedScenes()
{
    return kScenes;
}

} // namespace GTav
