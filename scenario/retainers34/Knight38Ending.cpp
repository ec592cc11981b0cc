// Knight 38, Cedric: the eve of the pledge, when he calms the princess, and
// his own ending: the coronation, his farewell to the regent, his return to
// the village and his wife's last days. Only the seen marks are written.
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// clang-format off
constexpr const char16_t* kCedric = Cast::kCedric.plate; // unit 38
constexpr const char16_t* kVillagerA = Cast::kVillagerA.plate;
constexpr const char16_t* kWife = Cast::kKnightWife38.plate;
constexpr const char16_t* kCrowd = Cast::kCrowd.plate;

constexpr Step kLeadIn[] = {
    MarkSeen(160),
    Music(0, kMus<"08">), ClearScreen(), Backdrop(kBac<"ha281000">), Figure2(kCha<"cd101030">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kCha<"cd101031">),
    Page(kCedric, u"姫様、明日はいよいよ誓いの日ですな。"),
    Page(kCedric, u"眠れませぬか。", u"わしも若い頃は、大事の前夜は眠れなんだ。"),
    ClearText(), Figure2(kCha<"cd101030">), Transition(0),
    Choose(u"scr/7070.txt(80)", u"不安なんてないわ", u"本当は少し不安なの"),
    Branch(1, 2), Goto(3),
    Label(1), Page(kPrincess, u"不安なんてないわ"), Figure2(kCha<"cd101031">),
    Page(kCedric, u"はっはっは、頼もしいお言葉だ。"),
    Goto(3),
    Label(2), Page(kPrincess, u"本当は少し不安なの"), Figure2(kCha<"cd101031">),
    Page(kCedric, u"それでよいのです。", u"不安を知らぬ者に、民の痛みはわかりませぬ。"),
    Page(kCedric, u"不安を抱えたまま前に進む。", u"それこそが勇気というものですぞ。"),
    Label(3), Figure2(kCha<"cd101031">),
    Page(kCedric, u"黒貴族と戦った前の晩、", u"わしも震えておりました。"),
    Figure2(kCha<"cd101131">),
    Page(kCedric, u"妻に笑われましたわい。", u"英雄が震えてどうする、とな。"),
    Figure2(kCha<"cd101031">),
    Page(kCedric, u"明日は、わしがすぐ後ろに控えております。"),
    Page(kCedric, u"何が起きようと、姫様には指一本触れさせませぬ。"),
    Page(kCedric, u"さあ、もうお休みなされ。", u"明日の姫様は、きっと誰よりも美しい。"),
    EndScene(),
};

constexpr Step kEnding[] = {
    MarkSeen(161),
    Music(0, kMus<"02">), ClearScreen(), ClearLayers(Layers(10, 11, 12, 13), true), Sound(kSnd<"035">), Backdrop(kBac<"ha120000">), Wait(30, 30),
    TextWindow(), Sound(kSnd<"034">),
    Page(kCrowd, u"女王陛下、万歳！　新しき女王に栄光あれ！"),
    ClearLayers(Layers(10, 11, 12, 13), true), Transition(0), Backdrop(kBac<"ha030000">), Wait(10, 10),
    TextWindow(), Sound(kSnd<"034">),
    Page(kNarration, u"祝福の声は城下の隅々にまで響き、", u"人々は夜が更けるまで新しき女王の誕生を祝った。"),
    FadeOutSceneAlt(), Backdrop(kBac<"ha300200">), Figure1(kCha<"ca020020">), Figure2(kCha<"cd101040">), Wait(0, 10),
    TextWindow(),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"摂政殿、ここにおられたか。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd101040">),
    Page(kRegent, u"セドリック殿。", u"そなたこそ、祝いの席におらぬとは。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"騒がしいのは性に合わんでな。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd101040">),
    Page(kRegent, u"相変わらずだな。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"姫様……いや、陛下は立派であられた。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd101040">),
    Page(kRegent, u"うむ。", u"先王陛下にも見せて差し上げたかった。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"摂政殿、わしは村へ帰ろうと思う。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd101040">),
    Page(kRegent, u"……やはりか。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"妻の具合が、思わしくないと便りがあった。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd101040">),
    Page(kRegent, u"陛下には、お伝えしたのか。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"先ほど、お許しをいただいた。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd101040">),
    Page(kRegent, u"そうか。", u"寂しくなるな。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"なに、わしの役目は終わった。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"陛下には、もう摂政殿と大勢の騎士がおる。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd101040">),
    Page(kRegent, u"そなたがいてくれて、どれほど心強かったか。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"老いぼれを担ぎ出したのは、そなただぞ。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd101040">),
    Page(kRegent, u"はは、そうであったな。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"……世話になった、摂政殿。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"cd101040">),
    Page(kRegent, u"達者でな、セドリック殿。", u"奥方によろしく。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"cd101041">),
    Page(kCedric, u"うむ。", u"陛下を頼んだぞ。"),
    FadeOutScene(), ClearScreen(), Backdrop(kBac<"ha220000">), Figure2(kCha<"cd101031">), Wait(30, 30),
    TextWindow(), Face(kCha<"ce360001">), Figure2(kCha<"cd101030">),
    Page(kVillagerA, u"セドリックさん！　お帰りなさい！"),
    Face(nullptr), Figure2(kCha<"cd101031">),
    Page(kCedric, u"ただいま。", u"村は変わりないか。"),
    Face(kCha<"ce360001">), Figure2(kCha<"cd101030">),
    Page(kVillagerA, u"ええ。", u"奥さんが首を長くして待ってなさいますよ。"),
    FadeOutScene(), ClearScreen(), Sound(kSnd<"012">), Backdrop(kBac<"ha310000">), Figure2(kCha<"cd101030">), Wait(30, 30),
    TextWindow(),
    Face(kCha<"ce302001">), Figure2(kCha<"cd101030">),
    Page(kWife, u"……あなた？", u"おかえりなさい。"),
    Face(nullptr), Figure2(kCha<"cd101031">),
    Page(kCedric, u"ただいま。", u"遅くなってすまなかった。"),
    Face(kCha<"ce302001">), Figure2(kCha<"cd101030">),
    Page(kWife, u"女王様の戴冠、", u"見届けてこられたのですね。"),
    Face(kCha<"ce302001">), Figure2(kCha<"cd101030">),
    Page(kWife, u"お城のお話、聞かせてくださいな。"),
    Face(nullptr), Figure2(kCha<"cd101031">),
    Page(kCedric, u"ああ、いくらでも話してやる。"),
    Face(kCha<"ce302001">), Figure2(kCha<"cd101030">),
    Page(kWife, u"ふふ、あなたの自慢話は長いから。"),
    Face(kCha<"ce302001">), Figure2(kCha<"cd101030">),
    Page(kWife, u"……ねえ、あなた。", u"あの歌、覚えていますか。"),
    Face(nullptr), Figure2(kCha<"cd101031">),
    Page(kCedric, u"忘れるものか。"),
    Face(kCha<"ce302001">), Figure2(kCha<"cd101030">),
    Page(kWife, u"もう、うまく歌えそうにないの。"),
    Face(kCha<"ce302001">), Figure2(kCha<"cd101030">),
    Page(kWife, u"だから、あなたが代わりに歌ってくださいね。"),
    Face(kCha<"ce302001">), Figure2(kCha<"cd101030">),
    Page(kWife, u"わたしが眠ったあとも、ずっと。"),
    Face(kCha<"ce302001">), Figure2(kCha<"cd101030">),
    Page(kWife, u"……あなたと一緒になれて、幸せでした。"),
    Face(nullptr), Figure2(kCha<"cd101031">),
    Page(kCedric, u"わしもだ。", u"……わしもだよ。"),
    Sound(kSnd<"031">), Face(nullptr), Figure2(kCha<"cd101031">), Sprite(kLayerEffect, kBac<"hb000002">),
    Page(kCedric, u"♪麦の穂揺れる丘の上……", u"　お前の帰りを、待ちわびて……"),
    ClearScreen(), Backdrop(kBac<"hb010000">), Wait(10, 10),
    TextWindow(), Face(kNarrationFace),
    Page(kRegent, u"セドリック殿の奥方が亡くなられたのは、", u"それからひと月ほど後のことであった。"),
    Page(kRegent, u"セドリック殿は今も村で畑を耕し、", u"夕暮れには丘の上で歌を口ずさんでいるという。"),
    Page(kRegent, u"かつて黒貴族を打ち破った英雄は、", u"ただの農夫として静かに暮らしている。"),
    Page(kRegent, u"陛下は時折、村へ使いを出されては、", u"麦の出来を尋ねておられる。"),
    Page(kRegent, u"返ってくる便りはいつも短い。", u"『麦は今年もよく実った』とだけ。"),
    Page(kRegent, u"だが私は知っている。", u"その一行に込められた、老騎士の誇りを。"),
    Page(kRegent, u"陛下の治世が、あの麦畑のように", u"実り豊かであらんことを。"),
    EndScene(),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene(u"Scr7070EndingLeadIn", kLeadIn),
    Scene(u"Scr70xxEnding", kEnding),
};

} // namespace

std::span<const SceneDef> Knight38EndingScenes()
{
    return kScenes;
}

} // namespace GTav
