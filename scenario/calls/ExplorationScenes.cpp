// ExplorationLine: the searching knight's page over the explored area's
// backdrop. Only the princess's knights explore, so their figures are fixed
// (mostly in her service's form); the lords' members are placeholders. No
// scene here changes the game.
#include "scenario/calls/ExplorationScenes.h"

#include "cast/Cast.h"
#include "scenario/calls/ConversationSprites.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/UnitStage.h"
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
// Builds the opener once as a named scene, OpenExplorationScene, from the three steps above in
// array order. Every member below, lords included, reaches it through Call instead of repeating
// the music, sound and backdrop steps. Editing kOpenExplorationSteps therefore changes the opening
// of every exploration page.
constexpr SceneDef kOpenExplorationScene = Scene<kOpenExplorationSteps>(u"OpenExplorationScene");

// A knight: the opener and the text window (kSearchOpens), the knight in
// its fixed figure speaking (units 41 to 45: its face), its page, the end.
constexpr auto kSearchOpens = Steps(Call(kOpenExplorationScene), TextWindow());

// Lords do not explore: the opener and a placeholder word.
constexpr auto kLordPlaceholder = Steps(Call(kOpenExplorationScene), Speaks<Cast::kGodefroy>(kDummyLine));

// clang-format off
constexpr auto kSearch21 = Steps(kSearchOpens, SpeaksByCode<Cast::kHugues, 1031>(Layer::Figure1, u"よし、この辺りを調べてみよう。",
        u"姫様のお役に立つものが、",
        u"何か見つかるかもしれない！"), EndScene());
// Knights 21 to 40 speak through SpeaksByCode. It takes the Cast entry and a code as template
// arguments and the layer as its first argument. Most knights pass 1031; units 26 and 36 pass 31,
// and units 28 and 35 pass 2031.
constexpr auto kSearch22 = Steps(kSearchOpens, SpeaksByCode<Cast::kSimon, 1031>(Layer::Figure1, u"……探索か。", u"こういう場所には、たいてい何か眠っているものだ。", u"油断はせん。"), EndScene());
constexpr auto kSearch23 = Steps(kSearchOpens, SpeaksByCode<Cast::kRoland, 1031>(Layer::Figure1, u"怪しい気配がするな。",
        u"隅々まで調べさせてもらう。",
        u"何が出てこようと、正面から受けて立つ！"), EndScene());
constexpr auto kSearch24 = Steps(kSearchOpens, SpeaksByCode<Cast::kMarcel, 1031>(Layer::Figure1, u"慎重に進みましょう。", u"思わぬ掘り出し物が眠っているかもしれません。", u"絵になる景色なら、なお嬉しいのですが。"), EndScene());
constexpr auto kSearch25 = Steps(kSearchOpens, SpeaksByCode<Cast::kRichard, 1031>(Layer::Figure1, u"姫様の命により、この地を検分いたします。",
        u"見落としのなきよう、",
        u"隅々まで改めるといたしましょう。"), EndScene());
// Code 31 here and in kSearch36 differs from the 1031 most knights pass. The opener, the page and
// EndScene are unchanged, so the code enters the scene only through SpeaksByCode.
constexpr auto kSearch26 = Steps(kSearchOpens, SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, u"……はあ、探索ですか。面倒だなあ。",
        u"まあ、何か面白いものでもあればいいですけど。"), EndScene());
constexpr auto kSearch27 = Steps(kSearchOpens, SpeaksByCode<Cast::kThibault, 1031>(Layer::Figure1, u"よっしゃ、片っ端からひっくり返してみるか！"), EndScene());
// kSearch28 and kSearch35 are the two members that pass 2031, the third code in use.
constexpr auto kSearch28 = Steps(kSearchOpens, SpeaksByCode<Cast::kVincent, 2031>(Layer::Figure1, u"……探し物か。",
        u"鼻は利く。邪魔する者がいれば、俺が片付ける。"), EndScene());
constexpr auto kSearch29 = Steps(kSearchOpens, SpeaksByCode<Cast::kDamien, 1031>(Layer::Figure1, u"では、この辺りを調べてまいります。",
        u"何か見つかりましたら、すぐにご報告いたします。"), EndScene());
constexpr auto kSearch30 = Steps(kSearchOpens, SpeaksByCode<Cast::kJulien, 1031>(Layer::Figure1, u"……静かすぎますね。",
        u"何かが潜んでいるかもしれません。",
        u"気を引き締めて進みましょう。"), EndScene());
constexpr auto kSearch31 = Steps(kSearchOpens, SpeaksByCode<Cast::kLeon, 1031>(Layer::Figure1, u"やれやれ、歩き回るのは性に合わないんですがね。",
        u"ま、お宝が出るなら話は別ですよ。"), EndScene());
constexpr auto kSearch32 = Steps(kSearchOpens, SpeaksByCode<Cast::kBenoit, 1031>(Layer::Figure1, u"さがします。いってきます。"), EndScene());
constexpr auto kSearch33 = Steps(kSearchOpens, SpeaksByCode<Cast::kColin, 1031>(Layer::Figure1, u"ここを調べるのですね。",
        u"何が出てくるかは分かりませんが、",
        u"まあ、探し物は娘たちで慣れていますよ。"), EndScene());
constexpr auto kSearch34 = Steps(kSearchOpens, SpeaksByCode<Cast::kMathias, 1031>(Layer::Figure1, u"地形と人の往来から推測すると、",
        u"何かが隠されている確率が高いのはこの辺りです。",
        u"効率よく調べましょう。"), EndScene());
constexpr auto kSearch35 = Steps(kSearchOpens, SpeaksByCode<Cast::kTheo, 2031>(Layer::Figure1, u"わあ、探検だ！",
        u"姫様のために、すごいものを見つけてきます！",
        u"……ちょ、ちょっとだけ怖いけど。"), EndScene());
constexpr auto kSearch36 = Steps(kSearchOpens, SpeaksByCode<Cast::kGuillaume, 31>(Layer::Figure1, u"……行くぞ。"), EndScene());
constexpr auto kSearch37 = Steps(kSearchOpens, SpeaksByCode<Cast::kBastien, 1031>(Layer::Figure1, u"何か面白いもんが出てきそうな場所ですね。",
        u"せっかくですから、",
        u"妹への土産になるものも探してみますか。"), EndScene());
constexpr auto kSearch38 = Steps(kSearchOpens, SpeaksByCode<Cast::kCedric, 1031>(Layer::Figure1, u"探索の任、引き受けましたぞ。",
        u"山歩きなら、若い者には負けませぬ。",
        u"吉報を待っていてくだされ。"), EndScene());
constexpr auto kSearch39 = Steps(kSearchOpens, SpeaksByCode<Cast::kOscar, 1031>(Layer::Figure1, u"お宝の匂いがするな。",
        u"旅で鍛えた勘ってやつを、見せてやるよ。"), EndScene());
constexpr auto kSearch40 = Steps(kSearchOpens, SpeaksByCode<Cast::kMichel, 1031>(Layer::Figure1, u"探索ですね！　が、がんばります！",
        u"僕、隅々まで目を凝らして探します！"), EndScene());
// Units 41 to 44 do not use SpeaksByCode. UnitSpeakingFace takes only the unit number and no
// layer, and a plain Speaks follows it, so the picture step is chosen by unit number alone.
constexpr auto kSearch41 = Steps(kSearchOpens, UnitSpeakingFace<41>(), Speaks<Cast::kMirrorKnight>(u"……隠されしものも、我が鏡には映る。"), EndScene());
constexpr auto kSearch42 = Steps(kSearchOpens, UnitSpeakingFace<42>(), Speaks<Cast::kDuskKnight>(u"……探し物は、闇の中にこそある。"), EndScene());
constexpr auto kSearch43 = Steps(kSearchOpens, UnitSpeakingFace<43>(), Speaks<Cast::kIronKnight>(u"……探す。"), EndScene());
// Each member from kSearch21 to kSearch44 ends with EndScene alone, with no ClearScreen after it,
// unlike the kTalkEnds pair used by the talks.
constexpr auto kSearch44 = Steps(kSearchOpens, UnitSpeakingFace<44>(), Speaks<Cast::kCrimsonKnight>(u"燃やしちまえば早えんだがな……ちっ、探すか！"), EndScene());
// Unit 45 leaves its face up for the report that follows.
constexpr auto kSearch45 = Steps(kSearchOpens, UnitSpeakingFace<45>(),
    Speaks<Cast::kOdile>(u"ふふ、宝探しなんて久しぶりね。",
        u"何が出てくるか、楽しみだわ。"));

// Written out by hand rather than with KnightFamily, but laid out the same way. Units 1 to 13 get
// kLordPlaceholder, which calls the opener but opens no TextWindow. Units 21 to 45 then get
// kSearch21 to kSearch45, so 14 to 20 have no member. Each unit number is passed explicitly, so
// moving an entry does not renumber it as a position would in KnightFamily.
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

// Gives one flat list, with ExplorationLine as the family of every member. kOpenExplorationScene
// itself is not an entry of this list; the members reach it only through Call.
std::span<const SceneDef> ExplorationScenes()
{
    // Returns a view over kExplorationScenes, a static array of 13 plus 25 = 38 members that stays
    // valid for the whole run.
    return kExplorationScenes;
}

} // namespace GTav
