// ExplorationLine: the searching knight's page over the explored area's
// backdrop. Only the princess's knights explore, so their figures are fixed
// (mostly in her service's form); the lords' members are placeholders. No
// scene here changes the game.
#include "scenario/calls/ExplorationScenes.h"

#include "scenario/calls/ConversationSprites.h"
#include "scenario/cast/Cast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace CallSprites;

// The search's music and footsteps, and the explored area's backdrop.
constexpr Step kOpenExplorationSteps[] = {
    Music(0, kMus<"03">),
    Sound(kSnd<"008">),
    DomainBackdrop(kSubjectArea),
};
constexpr SceneDef kOpenExplorationScene = Scene<kOpenExplorationSteps>(u"OpenExplorationScene");

// A knight in its fixed figure: opener, text window, figure, page, end.
template <class P> constexpr auto Search(const char16_t* figure, P page)
{
    return Steps(Call(kOpenExplorationScene), TextWindow(), Sprite(Layer::Figure1, figure), page, EndScene());
}

template <int U, class P> constexpr auto DarkSearch(P page)
{
    return Steps(Call(kOpenExplorationScene), TextWindow(), Face(DarkFace<U>()), page, EndScene());
}

// Lords do not explore: the opener and a placeholder word.
constexpr auto kLordPlaceholder = Steps(Call(kOpenExplorationScene), Speaks<Cast::kGodefroy>(kDummyLine));

// clang-format off
constexpr auto kSearch21 = Search(CharaPath<21, 1, 3, 1>(),
    Speaks<Cast::kHugues>(u"よし、この辺りを調べてみよう。",
        u"姫様のお役に立つものが、",
        u"何か見つかるかもしれない！"));
constexpr auto kSearch22 = Search(CharaPath<22, 1, 3, 1>(),
    Speaks<Cast::kSimon>(u"……探索か。", u"こういう場所には、たいてい何か眠っているものだ。", u"油断はせん。"));
constexpr auto kSearch23 = Search(CharaPath<23, 1, 3, 1>(),
    Speaks<Cast::kRoland>(u"怪しい気配がするな。",
        u"隅々まで調べさせてもらう。",
        u"何が出てこようと、正面から受けて立つ！"));
constexpr auto kSearch24 = Search(CharaPath<24, 1, 3, 1>(),
    Speaks<Cast::kMarcel>(u"慎重に進みましょう。", u"思わぬ掘り出し物が眠っているかもしれません。", u"絵になる景色なら、なお嬉しいのですが。"));
constexpr auto kSearch25 = Search(CharaPath<25, 1, 3, 1>(),
    Speaks<Cast::kRichard>(u"姫様の命により、この地を検分いたします。",
        u"見落としのなきよう、",
        u"隅々まで改めるといたしましょう。"));
constexpr auto kSearch26 = Search(CharaPath<26, 0, 3, 1>(),
    Speaks<Cast::kNoel>(u"……はあ、探索ですか。面倒だなあ。",
        u"まあ、何か面白いものでもあればいいですけど。"));
constexpr auto kSearch27 = Search(CharaPath<27, 1, 3, 1>(),
    Speaks<Cast::kThibault>(u"よっしゃ、片っ端からひっくり返してみるか！"));
constexpr auto kSearch28 = Search(CharaPath<28, 2, 3, 1>(),
    Speaks<Cast::kVincent>(u"……探し物か。",
        u"鼻は利く。邪魔する者がいれば、俺が片付ける。"));
constexpr auto kSearch29 = Search(CharaPath<29, 1, 3, 1>(),
    Speaks<Cast::kDamien>(u"では、この辺りを調べてまいります。",
        u"何か見つかりましたら、すぐにご報告いたします。"));
constexpr auto kSearch30 = Search(CharaPath<30, 1, 3, 1>(),
    Speaks<Cast::kJulien>(u"……静かすぎますね。",
        u"何かが潜んでいるかもしれません。",
        u"気を引き締めて進みましょう。"));
constexpr auto kSearch31 = Search(CharaPath<31, 1, 3, 1>(),
    Speaks<Cast::kLeon>(u"やれやれ、歩き回るのは性に合わないんですがね。",
        u"ま、お宝が出るなら話は別ですよ。"));
constexpr auto kSearch32 = Search(CharaPath<32, 1, 3, 1>(),
    Speaks<Cast::kBenoit>(u"さがします。いってきます。"));
constexpr auto kSearch33 = Search(CharaPath<33, 1, 3, 1>(),
    Speaks<Cast::kColin>(u"ここを調べるのですね。",
        u"何が出てくるかは分かりませんが、",
        u"まあ、探し物は娘たちで慣れていますよ。"));
constexpr auto kSearch34 = Search(CharaPath<34, 1, 3, 1>(),
    Speaks<Cast::kMathias>(u"地形と人の往来から推測すると、",
        u"何かが隠されている確率が高いのはこの辺りです。",
        u"効率よく調べましょう。"));
constexpr auto kSearch35 = Search(CharaPath<35, 2, 3, 1>(),
    Speaks<Cast::kTheo>(u"わあ、探検だ！",
        u"姫様のために、すごいものを見つけてきます！",
        u"……ちょ、ちょっとだけ怖いけど。"));
constexpr auto kSearch36 = Search(CharaPath<36, 0, 3, 1>(),
    Speaks<Cast::kGuillaume>(u"……行くぞ。"));
constexpr auto kSearch37 = Search(CharaPath<37, 1, 3, 1>(),
    Speaks<Cast::kBastien>(u"何か面白いもんが出てきそうな場所ですね。",
        u"せっかくですから、",
        u"妹への土産になるものも探してみますか。"));
constexpr auto kSearch38 = Search(CharaPath<38, 1, 3, 1>(),
    Speaks<Cast::kCedric>(u"探索の任、引き受けましたぞ。",
        u"山歩きなら、若い者には負けませぬ。",
        u"吉報を待っていてくだされ。"));
constexpr auto kSearch39 = Search(CharaPath<39, 1, 3, 1>(),
    Speaks<Cast::kOscar>(u"お宝の匂いがするな。",
        u"旅で鍛えた勘ってやつを、見せてやるよ。"));
constexpr auto kSearch40 = Search(CharaPath<40, 1, 3, 1>(),
    Speaks<Cast::kMichel>(u"探索ですね！　が、がんばります！",
        u"僕、隅々まで目を凝らして探します！"));
constexpr auto kSearch41 = DarkSearch<41>(Speaks<Cast::kMirrorKnight>(u"……隠されしものも、我が鏡には映る。"));
constexpr auto kSearch42 = DarkSearch<42>(Speaks<Cast::kDuskKnight>(u"……探し物は、闇の中にこそある。"));
constexpr auto kSearch43 = DarkSearch<43>(Speaks<Cast::kIronKnight>(u"……探す。"));
constexpr auto kSearch44 = DarkSearch<44>(Speaks<Cast::kCrimsonKnight>(u"燃やしちまえば早えんだがな……ちっ、探すか！"));
// Unit 45 leaves its face up for the report that follows.
constexpr auto kSearch45 = Steps(Call(kOpenExplorationScene), TextWindow(), Face(DarkFace<45>()),
    Speaks<Cast::kOdile>(u"ふふ、宝探しなんて久しぶりね。",
        u"何が出てくるか、楽しみだわ。"));

constexpr SceneDef kExplorationScenes[] = {
    AsMember<kLordPlaceholder>(u"ExplorationLine", 1), AsMember<kLordPlaceholder>(u"ExplorationLine", 2),
    AsMember<kLordPlaceholder>(u"ExplorationLine", 3), AsMember<kLordPlaceholder>(u"ExplorationLine", 4),
    AsMember<kLordPlaceholder>(u"ExplorationLine", 5), AsMember<kLordPlaceholder>(u"ExplorationLine", 6),
    AsMember<kLordPlaceholder>(u"ExplorationLine", 7), AsMember<kLordPlaceholder>(u"ExplorationLine", 8),
    AsMember<kLordPlaceholder>(u"ExplorationLine", 9), AsMember<kLordPlaceholder>(u"ExplorationLine", 10),
    AsMember<kLordPlaceholder>(u"ExplorationLine", 11), AsMember<kLordPlaceholder>(u"ExplorationLine", 12),
    AsMember<kLordPlaceholder>(u"ExplorationLine", 13),
    AsMember<kSearch21>(u"ExplorationLine", 21), AsMember<kSearch22>(u"ExplorationLine", 22),
    AsMember<kSearch23>(u"ExplorationLine", 23), AsMember<kSearch24>(u"ExplorationLine", 24),
    AsMember<kSearch25>(u"ExplorationLine", 25), AsMember<kSearch26>(u"ExplorationLine", 26),
    AsMember<kSearch27>(u"ExplorationLine", 27), AsMember<kSearch28>(u"ExplorationLine", 28),
    AsMember<kSearch29>(u"ExplorationLine", 29), AsMember<kSearch30>(u"ExplorationLine", 30),
    AsMember<kSearch31>(u"ExplorationLine", 31), AsMember<kSearch32>(u"ExplorationLine", 32),
    AsMember<kSearch33>(u"ExplorationLine", 33), AsMember<kSearch34>(u"ExplorationLine", 34),
    AsMember<kSearch35>(u"ExplorationLine", 35), AsMember<kSearch36>(u"ExplorationLine", 36),
    AsMember<kSearch37>(u"ExplorationLine", 37), AsMember<kSearch38>(u"ExplorationLine", 38),
    AsMember<kSearch39>(u"ExplorationLine", 39), AsMember<kSearch40>(u"ExplorationLine", 40),
    AsMember<kSearch41>(u"ExplorationLine", 41), AsMember<kSearch42>(u"ExplorationLine", 42),
    AsMember<kSearch43>(u"ExplorationLine", 43), AsMember<kSearch44>(u"ExplorationLine", 44),
    AsMember<kSearch45>(u"ExplorationLine", 45),
};
// clang-format on

} // namespace

std::span<const SceneDef> ExplorationScenes()
{
    return kExplorationScenes;
}

} // namespace GTav
