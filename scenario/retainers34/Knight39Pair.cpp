// Knight 39 and candidate knight 23, Roland, who served the same wandering
// knight: three sparring talks that bring them together. No choice and no
// effect; the rules count the parts.
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// clang-format off
constexpr Step kPairPart1[] = {
    Music(0, kMus<"03">), ClearLayers(Layers(10, 11, 12, 13), true), Figure1(kCha<"cc021020">), Figure2(kCha<"cd111040">),
    Backdrop(kBac<"ha261000">), Transition(0), Pause(10), TextWindow(),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"おい、あんた。その剣の構え、どこで覚えた？", u"", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"……昔、仕えていた騎士に教わった。", u"それがどうした。", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"その騎士の名は？", u"", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"オスカー卿だ。", u"遍歴の騎士だった。", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"……なんだって。", u"あんたも、あの人の……。", u""),
    EndScene(),
};

constexpr Step kPairPart2[] = {
    Music(0, kMus<"03">), ClearLayers(Layers(10, 11, 12, 13), true), Figure1(kCha<"cc021020">), Figure2(kCha<"cd111040">),
    Backdrop(kBac<"ha260000">), Transition(0), Pause(10), TextWindow(),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"ロラン殿、一本勝負を頼みたい。", u"", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"俺とか。", u"理由を聞こう。", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"オスカー様の一番弟子は誰か、", u"はっきりさせたいんだ。", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"……くだらん。", u"だが、受けて立とう。", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"そうこなくちゃな。", u"行くぜ！", u""),
    ClearLayers(Layers(10, 11, 12, 13), true), Backdrop(kBac<"ha261000">), Wait(30, 30, kTrs<"9">), TextWindow(),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"くっ……やるじゃないか。", u"", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"お前の剣は荒い。", u"だが、あの方の癖がよく残っている。", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"懐かしい太刀筋だ。", u"", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"まだ終わっちゃいない！", u"", u""),
    ClearLayer(kLayerFigure2), Sound(kSnd<"009">), Wait(20, 30, kTrs<"4">),
    Page(kRoland, u"……まだまだ修行が足りんな、弟弟子。", u"", u""),
    EndScene(),
};

constexpr Step kPairPart3[] = {
    Music(0, kMus<"04">), ClearLayers(Layers(10, 11, 12, 13), true), Figure1(kCha<"cc021020">), Figure2(kCha<"cd111040">),
    Backdrop(kBac<"ha261000">), Transition(0), Pause(10), TextWindow(),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"ジャック、少し付き合え。", u"", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"……俺の本当の名前、知ってたのか。", u"", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"あの方から聞いていた。", u"見込みのある従者がいる、とな。", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"オスカー様が、俺のことを……。", u"", u""),
    ClearLayers(Layers(10, 11, 12, 13), true), Backdrop(kBac<"ha301200">), Transition(0), Pause(10), TextWindow(),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"あの方の墓に、一緒に参らないか。", u"", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"……ああ。", u"ずっと一人で通ってたんだ。", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"俺は、あの方の最期に間に合わなかった。", u"", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"俺は間に合ったのに、", u"何もできなかった。", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"自分を責めるな。", u"", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"あの方は、お前を守って逝ったのだろう。", u"", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"ならば、お前が生きていることが", u"あの方の誇りだ。", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"ロラン殿……。", u"", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111041">),
    Page(kOscar, u"あんた、いい兄弟子だな。", u"", u""),
    Figure1(kCha<"cc021021">), Figure2(kCha<"cd111040">),
    Page(kRoland, u"今さら気づいたか。", u"", u""),
    Figure1(kCha<"cc021020">), Figure2(kCha<"cd111141">),
    Page(kOscar, u"……ありがとう。", u"あんたに会えてよかった。", u""),
    EndScene(),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene(u"Scr71xxPairWith39Part1", kPairPart1),
    Scene(u"Scr71xxPairWith39Part2", kPairPart2),
    Scene(u"Scr71xxPairWith39Part3", kPairPart3),
};

} // namespace

std::span<const SceneDef> Knight39PairScenes()
{
    return kScenes;
}

} // namespace GTav
