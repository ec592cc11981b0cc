// Knight 38, Cedric: the eve of the pledge, when he calms the princess, and
// his own ending: the coronation, his farewell to the regent, his return to
// the village and his wife's last days. Only the seen marks are written.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// clang-format off
enum class LeadIn { NoWorry = 1, BitWorried, CedricRecalls };
// Eve-of-pledge scene: Cedric asks whether the princess cannot sleep, and then she answers a
// two-way choice. The labels passed to Branch follow the order of the answers in Choose. The first
// answer leads to NoWorry and the second to BitWorried, and the Goto right after Branch sends any
// other outcome to CedricRecalls. NoWorry gets one reply and jumps ahead, while BitWorried gets
// two and falls through. The princess's lines repeat the answer texts as separate literals, so
// edit both copies together. CedricRecalls sets his figure again because a jump straight from that
// Goto arrives with the 1030 code set at ChoicePrompt.
constexpr auto kLeadIn = Steps(
    SceneOpening(SeenMark::First, SeenScr7070EndingLeadIn, Music(0, kMus<"08">), ClearScreen(), Backdrop(kBac<"ha281000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(30, 30)),
    WindowWithFace(), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様、明日はいよいよ剣誓の儀ですな。"),
    Speaks<Cast::kCedric>(u"眠れませぬか。", u"わしも若い頃は、大事の前夜は眠れなんだ。"),
    ChoicePrompt(FigureByCode<Cast::kCedric, 1030>(Layer::Figure2)),
    Choose(u"scr/7070.txt(80)", u"不安なんてないわ", u"本当は少し不安なの"),
    Branch(LeadIn::NoWorry, LeadIn::BitWorried), Goto(LeadIn::CedricRecalls),
    Label(LeadIn::NoWorry), Speaks<Cast::kPrincess>(u"不安なんてないわ"), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは、頼もしいお言葉だ。"),
    Goto(LeadIn::CedricRecalls),
    Label(LeadIn::BitWorried), Speaks<Cast::kPrincess>(u"本当は少し不安なの"), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"それでよいのです。", u"不安を知らぬ者に、民の痛みはわかりませぬ。"),
    Speaks<Cast::kCedric>(u"不安を抱えたまま前に進む。", u"それこそが勇気というものですぞ。"),
    Label(LeadIn::CedricRecalls), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"黒貴族と戦った前の晩、", u"わしも震えておりました。"),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"妻に笑われましたわい。", u"英雄が震えてどうする、とな。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"明日は、わしがすぐ後ろに控えております。"),
    Speaks<Cast::kCedric>(u"何が起きようと、姫様には指一本触れさせませぬ。"),
    Speaks<Cast::kCedric>(u"さあ、もうお休みなされ。", u"明日の姫様は、きっと誰よりも美しい。"),
    EndScene()
);

// Ending scene, opened with the First seen mark under SeenScr70xxEnding. It runs with no choice or
// branch through five settings, each begun by a clear or fade and a new Backdrop. They are the
// crowd's cheer, the narrated celebration, the farewell to the regent, the village greeting and
// the wife's last talk. In the farewell, each line first sets both figures: the speaker gets the
// code ending in 1 (regent 21, Cedric 1041) and the listener the one ending in 0. In the village
// parts, the face layer shows the other speaker and is cleared before Cedric talks. The song line
// plays over an Overlay, and the epilogue closes with EndScene.
constexpr auto kEnding = Steps(
    SceneOpening(SeenMark::First, SeenScr70xxEnding, Music(0, kMus<"02">), ClearScreen(), ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), Sound(kSnd<"035">), Backdrop(kBac<"ha120000">), Wait(30, 30)),
    TextWindow(), Sound(kSnd<"034">),
    Speaks<Cast::kCrowd>(u"女王陛下、万歳！　新しき女王に栄光あれ！"),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), Transition(0), Backdrop(kBac<"ha030000">), Wait(10, 10),
    TextWindow(), Sound(kSnd<"034">),
    Speaks<Cast::kNarration>(u"祝福の声は城下の隅々にまで響き、", u"人々は夜が更けるまで新しき女王の誕生を祝った。"),
    FadeOutSceneAlt(), Backdrop(kBac<"ha300200">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"摂政殿、ここにおられたか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"セドリック殿。", u"そなたこそ、祝いの席におらぬとは。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"騒がしいのは性に合わんでな。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"相変わらずだな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様……いや、陛下は立派であられた。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"うむ。", u"先王陛下にも見せて差し上げたかった。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"摂政殿、わしは村へ帰ろうと思う。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……やはりか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"妻の具合が、思わしくないと便りがあった。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"陛下には、お伝えしたのか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"先ほど、お許しをいただいた。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"そうか。", u"寂しくなるな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"なに、わしの役目は終わった。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"陛下には、もう摂政殿と大勢の騎士がおる。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"そなたがいてくれて、どれほど心強かったか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"老いぼれを担ぎ出したのは、そなただぞ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"はは、そうであったな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……世話になった、摂政殿。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"達者でな、セドリック殿。", u"奥方によろしく。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"うむ。", u"陛下を頼んだぞ。"),
    FadeOutScene(), ClearScreen(), Backdrop(kBac<"ha220000">), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kVillagerA, 0, 1>(), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Speaks<Cast::kVillagerA>(u"セドリックさん！　お帰りなさい！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ただいま。", u"村は変わりないか。"),
    CastFace<Cast::kVillagerA, 0, 1>(), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Speaks<Cast::kVillagerA>(u"ええ。", u"奥さんが首を長くして待ってなさいますよ。"),
    FadeOutScene(), ClearScreen(), Sound(kSnd<"012">), Backdrop(kBac<"ha310000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    FaceByCode<Cast::kKnightWife38, 2001>(), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"……あなた？", u"おかえりなさい。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ただいま。", u"遅くなってすまなかった。"),
    FaceByCode<Cast::kKnightWife38, 2001>(), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"女王様の戴冠、", u"見届けてこられたのですね。"),
    FaceByCode<Cast::kKnightWife38, 2001>(), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"お城のお話、聞かせてくださいな。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ああ、いくらでも話してやる。"),
    FaceByCode<Cast::kKnightWife38, 2001>(), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"ふふ、あなたの自慢話は長いから。"),
    FaceByCode<Cast::kKnightWife38, 2001>(), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"……ねえ、あなた。", u"あの歌、覚えていますか。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"忘れるものか。"),
    FaceByCode<Cast::kKnightWife38, 2001>(), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"もう、うまく歌えそうにないの。"),
    FaceByCode<Cast::kKnightWife38, 2001>(), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"だから、あなたが代わりに歌ってくださいね。"),
    FaceByCode<Cast::kKnightWife38, 2001>(), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"わたしが眠ったあとも、ずっと。"),
    FaceByCode<Cast::kKnightWife38, 2001>(), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Speaks<Cast::kKnightWife38>(u"……あなたと一緒になれて、幸せでした。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"わしもだ。", u"……わしもだよ。"),
    Sound(kSnd<"031">), ClearLayer(Layer::Face), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), Overlay(kBac<"hb000002">),
    Speaks<Cast::kCedric>(u"♪麦の穂揺れる丘の上……", u"　お前の帰りを、待ちわびて……"),
    ClearScreen(), Backdrop(kBac<"hb010000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kRegent>(u"セドリック殿の奥方が亡くなられたのは、", u"それからひと月ほど後のことであった。"),
    Speaks<Cast::kRegent>(u"セドリック殿は今も村で畑を耕し、", u"夕暮れには丘の上で歌を口ずさんでいるという。"),
    Speaks<Cast::kRegent>(u"かつて黒貴族を打ち破った英雄は、", u"ただの農夫として静かに暮らしている。"),
    Speaks<Cast::kRegent>(u"陛下は時折、村へ使いを出されては、", u"麦の出来を尋ねておられる。"),
    Speaks<Cast::kRegent>(u"返ってくる便りはいつも短い。", u"『麦は今年もよく実った』とだけ。"),
    Speaks<Cast::kRegent>(u"だが私は知っている。", u"その一行に込められた、老騎士の誇りを。"),
    Speaks<Cast::kRegent>(u"陛下の治世が、あの麦畑のように", u"実り豊かであらんことを。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kLeadIn>(u"Scr7070EndingLeadIn"),
    Scene<kEnding>(u"Scr70xxEnding"),
};

} // namespace

// Hands out this file's two scene entries, the lead-in and the ending, in that order, each under
// its own name string. The span only views kScenes, a namespace-scope constexpr array with static
// storage. It therefore stays valid for the whole run, and callers get neither ownership nor a
// copy. To add a scene, add an entry to kScenes; this function needs no change.
std::span<const SceneDef> Knight38EndingScenes()
{
    // The array converts to a span whose length, two here, comes from the array type itself, so it
    // follows any entry added to or removed from kScenes.
    return kScenes;
}

} // namespace GTav
