// Knight 30's doomed-knight chain: his illness worsens on two of his own
// turns, each costing him constitution, and kills him at the end of turn
// 36 unless the princess has decided his fate before.
#include "scenario/cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

constexpr int kKnight = 30;

// The illness takes 300 of his constitution (the setter keeps at least 100).
int Weaken(CGTavScr& s)
{
    if (IGTavData::IUnit* knight = s.Data->Unit(kKnight))
        knight->SetConstitution(GetUnitField(s, kKnight, 6) - 300);
    return 1;
}
constexpr SceneDef kWeaken = SceneFunction(u"Knight30Weaken", &Weaken);

// clang-format off
constexpr const char16_t* kPeddler = Cast::kPeddler.plate;
constexpr const char16_t* kPeddlerFace = kCha<"ce550001">;
constexpr const char16_t* kKnightFace = kCha<"cd021001">;
constexpr const char16_t* kPainedFace = kCha<"cd021501">;

constexpr Step kDoomed1[] = {
    MarkSeen(389), SetFlag(29, 1), Call(kWeaken),
    Music(30, kMus<"10">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), Transition(0),
    Backdrop(kBac<"ha030000">), Figure1(kCha<"cd021030">), Wait(30, 30),
    TextWindow(), Face(kPeddlerFace),
    Page(kPeddler, u"そこの騎士様、顔色が悪いねえ。"),
    Page(kPeddler, u"よく効く薬があるんだが、見ていかないかい？"),
    Face(nullptr), Figure1(kCha<"cd021431">),
    Page(kJulien, u"……どんな病にも効く、などと言うのでしょう？"),
    Figure1(kCha<"cd021030">), Face(kPeddlerFace),
    Page(kPeddler, u"いやいや、そこまでは言わないさ。"),
    Page(kPeddler, u"ただ、咳を鎮める薬草だ。楽にはなるよ。"),
    Face(nullptr), Figure1(kCha<"cd021431">),
    Page(kJulien, u"……一つ、いただきましょう。"),
    Music(0, nullptr), Sound(kSnd<"011">), FadeOutScene(), Music(30, kMus<"14">),
    Backdrop(kBac<"ia430000">), Transition(30), WaitPage(30),
    TextWindow(),
    Page(kJulien, u"……っ、ごほっ、ごほっ……！"),
    Face(kPeddlerFace),
    Page(kPeddler, u"騎士様！？　しっかりしなせえ！"),
    Face(nullptr),
    Page(kJulien, u"……大丈夫、です。少し、休めば……。"),
    Music(30, nullptr), FadeOutScene(),
    Backdrop(kBac<"ha310000">), Wait(30, 30),
    TextWindow(), Face(kKnightFace),
    Page(kJulien, u"……宿まで運んでいただいたのですね。"),
    Face(kPeddlerFace),
    Page(kPeddler, u"血を吐いて倒れたんだ。放っておけるかい。"),
    Page(kPeddler, u"あんた、その病……もう長くないんじゃないのかい。"),
    Face(kKnightFace),
    Page(kJulien, u"……分かっています。"),
    Page(kJulien, u"だからこそ、今を大切にしたいのです。"),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)),
    Sound(kSnd<"051">), Figure1(kCha<"cd021031">), TextWindow(),
    Page(kJulien, u"助けていただいたお礼を。"),
    Figure1(kCha<"cd021030">), Face(kPeddlerFace),
    Page(kPeddler, u"いいってことよ。薬代だけで十分だ。"),
    Face(nullptr), Figure1(kCha<"cd021131">),
    Page(kJulien, u"ふふ、商売上手ですね。"),
    Figure1(kCha<"cd021030">), Face(kPeddlerFace),
    Page(kPeddler, u"騎士様、無理はするんじゃないよ。"),
    Page(kPeddler, u"あんたを待ってる人がいるんだろう。"),
    Face(nullptr), Figure1(kCha<"cd021131">),
    Page(kJulien, u"……ええ。姫君が。"),
    Sound(kSnd<"013">), FadeOutScene(),
    TextWindow(), Face(kKnightFace),
    Page(kJulien, u"（姫君には、このことは黙っておこう）"),
    EndScene(),
};

constexpr Step kDoomed2[] = {
    SetFlag(30, 1), Call(kWeaken), MarkSeen(390),
    Music(30, kMus<"14">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), Transition(0),
    Backdrop(kBac<"ha030000">), Figure1(kCha<"cd021431">), Wait(30, 30),
    TextWindow(),
    Page(kJulien, u"……また、胸が……。"),
    Sound(kSnd<"052">), FadeOutScene(), Sound(nullptr),
    TextWindow(), Face(kPainedFace),
    Page(kJulien, u"ぐ……っ、息が……！"),
    ClearScreen(), Sound(kSnd<"020">),
    Backdrop(kBac<"ia430100">), Transition(30), WaitPage(30),
    TextWindow(),
    Page(kJulien, u"……石畳が、冷たい。"),
    Overlay(kBac<"hb000202">),
    Page(kJulien, u"……げほっ、ごほっ……！"),
    FadeOutScene(),
    Backdrop(kBac<"ha031000">), Wait(30, 30),
    TextWindow(), Face(kKnightFace),
    Page(kJulien, u"……まだだ。まだ、倒れるわけにはいかない。"),
    Page(kJulien, u"姫君の戴冠を、この目で見るまでは。"),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), Transition(0),
    Sound(kSnd<"051">), Figure1(kCha<"cd021031">), Wait(30, 30),
    TextWindow(),
    Page(kJulien, u"……帰りましょう。姫君のもとへ。"),
    EndScene(),
};

constexpr Step kDoomed3[] = {
    MarkSeen(391),
    Music(30, kMus<"14">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), Transition(0),
    Backdrop(kBac<"ha030000">), Figure1(kCha<"cd021031">), Wait(30, 30),
    TextWindow(),
    Page(kJulien, u"姫君……私は、もう……。"),
    Page(kJulien, u"最後に、もう一度だけ、お顔を……。"),
    FadeOutScene(),
    TextWindow(), Face(kPainedFace),
    Page(kJulien, u"……お仕えできて、幸せでした……。"),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), Transition(0),
    EndScene(),
    TextWindow(),
    Page(kNarration, u"その夜、騎士ジュリアンは病のため、静かに息を引き取った。"),
    EndScene(),
    SetCondition(kKnight, 2), SetVar(117, 1),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene(u"Scr62xxDoomedKnight1", kDoomed1),
    Scene(u"Scr62xxDoomedKnight3", kDoomed2),
    Scene(u"Scr62xxDoomedKnight3V2", kDoomed3),
};

} // namespace

std::span<const SceneDef> Knight30DoomedScenes()
{
    return kScenes;
}

} // namespace GTav
