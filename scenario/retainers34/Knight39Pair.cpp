// Knight 39's audience when the princess summons him, and his sparring
// talks with candidate knight 23, Roland, who served the same wandering
// knight. The audience raises the princess's affinity outside a replay; the
// sparring talks have no effect (the rules count the parts).
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// Label that closes the affinity bracket in Summon1; its value 1 differs from the labels 20 to 25
// that the same scene uses.
constexpr int kEnd = 1;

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

// Second sparring talk. Every Page is preceded by the same two-sprite pattern as the first talk:
// the speaker's sprite code ends in 1 and the listener's in 0. With Oscar speaking that gives
// cc021020 with cd111041, and with Roland speaking cc021021 with cd111040. Halfway through, it
// clears layers 10 to 13, swaps the backdrop and waits with a transition. Near the end, ClearLayer
// drops Figure2 before a sound, so Roland's last line is spoken with one figure on screen.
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

// Third talk, held in two settings: after the fourth page the layers are cleared, a second
// backdrop is shown with a fresh text window, and the talk goes on there. It starts with a
// different music id from the first two talks.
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
// Answer texts for Summon1's first choice. Each is passed to Choose and again to the princess's
// Page in the matching branch, so the two always read the same.
constexpr const char16_t* kMaidTroubles = u"侍女の答えが気になるの？";
constexpr const char16_t* kSayIt = u"不満があるなら言ってほしいわ";
constexpr const char16_t* kKnowYou = u"あなたのことをもっと知りたいの";
// Second choice's answers: the first leads to label 24, the second to label 25.
constexpr const char16_t* kPerhaps = u"そうかもしれないけれど……";
// Common exit label of Summon1. Both branches of the second choice and its fallback Goto land
// here, just before the affinity bracket.
constexpr int kSummonEnd = 20;

// Summon audience. MarkSeen and SetVar(808, 1) are the first steps and sit outside any IfReplay
// bracket. The first choice converges at label 23: branch 21 jumps there and branch 22 falls
// through. The second converges at kSummonEnd: branch 24 jumps and branch 25 falls through. The
// second Choose passes nullptr where the first passes a source tag. The closing bracket holds
// AddAffinity(1, 39, 500), a third of the 1500 the story scenes add.
constexpr Step kScr7151Summon1[] = {
    ClearScreen(), Transition(0), MarkSeen(191), SetVar(808, 1), Backdrop(kBac<"ha160000">),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010020">), Music(0, kMus<"06">), Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure1(kCha<"cd111041">),
    Page(kOscar, u"呼ばれたから来たが……", u"何の用だ、姫様。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"オスカー様、姫様はただ", u"お話がしたいだけですわ。"),
    Page(kMaid, u"それとも、姫様とお話しするのが", u"お嫌なのですか？"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"……別に。"),
    ClearText(), Figure1(kCha<"cd111040">), Figure2(kCha<"ca010020">), Face(kPrincessFace), Transition(0),
    Choose(u"scr/7151.txt(128)", kMaidTroubles, kSayIt),
    Branch(21, 22), Goto(23),
    Label(21), Page(kPrincess, kMaidTroubles), Goto(23),
    Label(22), Page(kPrincess, kSayIt),
    Label(23),
    Figure1(kCha<"cd111441">),
    Page(kOscar, u"不満なんかないさ。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"でしたら、もう少し愛想よく", u"なさってはいかがです？"),
    Figure1(kCha<"cd111041">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"契約がある間は、姫様を裏切らない。"),
    Page(kOscar, u"剣を振るえと言われりゃ振るう。", u"守れと言われりゃ守る。"),
    Page(kOscar, u"それ以上、何が要るってんだ。"),
    ClearText(), Figure1(kCha<"cd111040">), Figure2(kCha<"ca010020">), Face(kPrincessFace), Transition(0),
    Choose(nullptr, kKnowYou, kPerhaps),
    Branch(24, 25), Goto(kSummonEnd),
    Label(24), Page(kPrincess, kKnowYou),
    Figure1(kCha<"cd111041">),
    Page(kOscar, u"お、俺のことを……？"),
    Page(kOscar, u"物好きだな、あんたも。"),
    Figure1(kCha<"cd111040">), Figure2(kCha<"ca010021">),
    Page(kMaid, u"まあ、オスカー様ったら照れていらっしゃる。"),
    Page(kMaid, u"お顔が真っ赤ですわよ。"),
    Figure2(kCha<"ca010121">),
    Page(kMaid, u"ふふ、可愛らしいところも", u"おありですのね。"),
    Figure1(kCha<"cd111241">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"う、うるさい！　用がないなら帰るぞ！"),
    Goto(kSummonEnd),
    Label(25), Page(kPrincess, kPerhaps),
    Figure1(kCha<"cd111441">),
    Page(kOscar, u"……あんたは、俺に何を期待してるんだ。"),
    Page(kOscar, u"俺は雇われの剣だ。", u"それ以上でも以下でもない。"),
    Page(kOscar, u"……悪い。言いすぎた。"),
    Label(kSummonEnd),
    IfReplay(kEnd), AddAffinity(1, 39, 500), Label(kEnd),
    EndScene(),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene(u"Scr7151Summon1", kScr7151Summon1),
    Scene(u"Scr71xxPairWith39Part1", kPairPart1),
    Scene(u"Scr71xxPairWith39Part2", kPairPart2),
    Scene(u"Scr71xxPairWith39Part3", kPairPart3),
};

} // namespace

// Returns a span over the four summon and sparring definitions; the array has static storage, so
// the span outlives the call.
std::span<const SceneDef> Knight39PairScenes()
{
    return kScenes;
}

} // namespace GTav
