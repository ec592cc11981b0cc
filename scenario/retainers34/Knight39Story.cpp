// Knight 39, Oscar: the first half of his story. He mourns at a nameless
// grave; the masked lady, in the maid's shape, scorns him as no real knight;
// his grandfather, stripped of his knighthood thirty years ago, refuses to
// help him. The rule records each event; the scenes raise the princess's
// affinity outside a replay.
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// clang-format off
constexpr const char16_t* kLady = u"仮面の女";
constexpr const char16_t* kGrandfather = u"老人";
constexpr const char16_t* kLadyFace = kCha<"ce390001">;
constexpr const char16_t* kGrandfatherFace = kCha<"ce680001">;
constexpr const char16_t* k39Listens = kCha<"cd111040">;
constexpr const char16_t* k39Speaks = kCha<"cd111041">;

constexpr int kEnd = 1;

constexpr Step kScr71xxMonologue[] = {
    ClearScreen(), Transition(0), MarkSeen(187), Backdrop(kBac<"ha170000">), Music(0, kMus<"04">), Wait(20, 20),
    Backdrop(kBac<"ia220000">), WaitPage(30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"町外れの丘に、名も刻まれていない墓がある。", u"オスカーは時折、ひとりでそこを訪れていた。"),
    ClearLayer(kLayerFace),
    Page(kOscar, u"……よう。また来ちまったよ。"),
    Page(kOscar, u"あんたの名前で、今は姫様に仕えてる。", u"笑っちまうだろ。"),
    Page(kOscar, u"仮面の女は、まだ見つからない。", u"でも、必ず見つけ出してみせるさ。"),
    EndScene(),
};

constexpr Step kScr71xxMaskedLady1[] = {
    ClearScreen(), Transition(0), MarkSeen(240), Backdrop(kBac<"ha170000">), Music(0, kMus<"14">), Wait(20, 20),
    Figure1(k39Listens), Wait(20, 20, kTrs<"4">),
    TextWindow(), Figure1(k39Speaks),
    Page(kOscar, u"……誰だ。そこにいるのはわかってる。"),
    Figure1(k39Listens), Figure2(kCha<"ca010221">),
    Page(kMaid, u"あら、オスカー様。", u"こんなところで何をしていらっしゃるの？"),
    Figure1(k39Speaks), Figure2(kCha<"ca010020">),
    Page(kOscar, u"侍女さんか。", u"あんたこそ、城を抜けてこんな丘に何の用だ。"),
    Figure1(k39Listens), Figure2(kCha<"ca010621">),
    Page(kMaid, u"ふふ、騎士様の後をつけてまいりましたの。", u"名もない墓に、何のご用かしら。"),
    Figure1(k39Speaks), Figure2(kCha<"ca010020">),
    Page(kOscar, u"……あんたには関係ない。"),
    Figure1(k39Listens), Figure2(kCha<"ca010221">),
    Page(kMaid, u"関係ありますわ。", u"騎士の名を騙る平民が、姫様のおそばにいるのですもの。"),
    Figure1(k39Speaks), Figure2(kCha<"ca010020">),
    Page(kOscar, u"……何を言ってる。"),
    Figure1(k39Listens), Figure2(kCha<"ca010621">),
    Page(kMaid, u"偽りの騎士には、罰が必要でしょう？"),
    Figure2(kCha<"ca010221">),
    Page(kMaid, u"わたくしが、この手で", u"罰して差し上げますわ。"),
    ClearLayers(Layers(10, 11, 12, 13), true), Transition(0),
    Sprite(kLayerEffect, kBac<"hb020001">), Sound(kSnd<"015">),
    Sprite(kLayerEffect, kBac<"hb000003">), Sound(kSnd<"027">), Pause(30),
    TextWindow(), Figure1(kCha<"cd111241">), Figure2(kCha<"ca010020">),
    Page(kOscar, u"ぐっ……！　この力……！"),
    Page(kOscar, u"あの侍女さんが、", u"こんな剣を振るえるはずがない。"),
    Page(kOscar, u"お前……侍女さんじゃないな。", u"正体を見せろ！"),
    TextWindow(), Transition(0), ClearLayer(kLayerFigure2), Face(kLadyFace), Wait(10, 10, kTrs<"8">),
    Figure1(k39Listens),
    Page(kLady, u"ほほほ……よく見抜いたこと。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"仮面の女……！", u"やっと会えたな。"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"わたくしを探していたのでしょう？", u"哀れな従者さん。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"主の仇だ。", u"それに、じいさんの誉れを奪ったのもお前だろう。"),
    Page(kOscar, u"ここで決着をつけてやる！"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"決着？　ほほほ、笑わせないで。"),
    Page(kLady, u"借り物の名と借り物の剣で、", u"わたくしに勝てるとでも？"),
    Page(kLady, u"お前の祖父もそうだった。", u"誇りばかり高くて、中身は空っぽ。"),
    Page(kLady, u"三十年前、少し囁いただけで", u"王家はあっさり彼を捨てたわ。"),
    Page(kLady, u"お前も同じ。", u"本物の騎士になど、なれはしない。"),
    Face(nullptr), Figure1(k39Speaks),
    Page(kOscar, u"黙れ！"),
    ClearLayers(Layers(10, 11, 12, 13), true), Transition(0),
    Sprite(kLayerEffect, kBac<"hb020002">), Sound(kSnd<"015">), Wait(0, 20),
    TextWindow(), Figure1(kCha<"cd111241">),
    Page(kOscar, u"くそっ……届かない……！"),
    Face(kLadyFace), Figure1(k39Listens),
    Page(kLady, u"弱い、弱いわ。"),
    Page(kLady, u"今のお前を殺しても、", u"何の楽しみもない。"),
    Page(kLady, u"強くなりなさい、偽りの騎士。"),
    Page(kLady, u"わたくしを憎んで、憎んで、", u"もっと強くなってから来なさい。"),
    Page(kLady, u"そのときこそ、", u"お前の絶望を味わってあげる。"),
    Page(kLady, u"ほほほほ……。"),
    ClearLayers(Layers(10, 11, 12, 13), true), Sound(kSnd<"025">), Wait(20, 30, kTrs<"5">),
    TextWindow(), Figure1(kCha<"cd111231">),
    Page(kOscar, u"……消えた、か。"),
    Figure1(kCha<"cd111431">),
    Page(kOscar, u"今の俺じゃ、あいつには勝てない。"),
    Page(kOscar, u"……じいさんに会いに行こう。", u"あの女のことを、もっと知らなきゃならない。"),
    IfReplay(kEnd), AddAffinity(1, 39, 1500), Label(kEnd),
    EndScene(),
};

constexpr Step kScr71xxAncientFeud1[] = {
    ClearScreen(), Transition(0), MarkSeen(278), Backdrop(kBac<"ha030000">), Music(0, kMus<"03">), Wait(20, 20),
    Pause(10),
    Backdrop(kBac<"ha310000">), Figure1(kCha<"cd111030">), Sound(kSnd<"012">), Wait(20, 20, kTrs<"6">),
    TextWindow(), Figure1(kCha<"cd111031">),
    Page(kOscar, u"じいさん、いるか。", u"俺だ、ジャックだ。"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"……何の用だ。", u"騎士の真似事は、まだ続けておるのか。"),
    Page(kGrandfather, u"他人の名を名乗って、", u"恥ずかしくはないのか。"),
    Face(nullptr), Figure1(kCha<"cd111031">),
    Page(kOscar, u"説教を聞きに来たんじゃない。"),
    Page(kOscar, u"仮面の女に会った。", u"三十年前のこと、教えてくれ。"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"……あの女に、会っただと。"),
    Page(kGrandfather, u"悪いことは言わん。", u"あれに関わるな。"),
    Face(nullptr), Figure1(kCha<"cd111031">),
    Page(kOscar, u"関わるなって、今さら無理だ。"),
    Page(kOscar, u"あいつは俺の主を殺した。", u"じいさんから騎士の身分を奪ったのも、あいつだろう。"),
    Page(kOscar, u"俺は、あいつを倒したい。"),
    Page(kOscar, u"だから、あいつの弱みを知りたいんだ。"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"弱み、か。"),
    Page(kGrandfather, u"そんなものがあれば、", u"わしがとうに使っておるわ。"),
    Face(nullptr), Figure1(kCha<"cd111031">),
    Page(kOscar, u"何かあるはずだ。"),
    Page(kOscar, u"じいさんは、あいつと戦ったんだろう？"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"戦ってなどおらん。", u"戦う前に、すべてを奪われた。"),
    Page(kGrandfather, u"あれは人の姿を借りて近づき、", u"人の心に毒を注ぐ。"),
    Face(nullptr), Figure1(kCha<"cd111031">),
    Page(kOscar, u"……だったら、なおさら放っておけない。"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"帰れ、ジャック。"),
    Page(kGrandfather, u"わしは、お前まで失いたくはない。"),
    Page(kGrandfather, u"騎士の真似事などやめて、", u"まっとうに生きろ。"),
    Page(kGrandfather, u"それが、わしの最後の願いだ。"),
    Face(nullptr), Figure1(kCha<"cd111031">),
    Page(kOscar, u"……わかったよ。", u"今日のところは帰る。"),
    Page(kOscar, u"でも、俺はあきらめない。"),
    Page(kOscar, u"また来るからな、じいさん。"),
    Face(kGrandfatherFace), Figure1(kCha<"cd111030">),
    Page(kGrandfather, u"……頑固なところは、誰に似たのやら。"),
    IfReplay(kEnd), AddAffinity(1, 39, 1500), Label(kEnd),
    EndScene(),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene(u"Scr71xxMonologue", kScr71xxMonologue),
    Scene(u"Scr71xxMaskedLady1", kScr71xxMaskedLady1),
    Scene(u"Scr71xxAncientFeud1", kScr71xxAncientFeud1),
};

} // namespace

std::span<const SceneDef> Knight39StoryScenes()
{
    return kScenes;
}

} // namespace GTav
