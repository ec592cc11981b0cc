// Knight 30's opposed-brothers chain in his elder brother's domain: he
// hides, his brother recognises him, and at last he visits him openly.
// The roots mark the event and change the affinities; the gallery plays
// the scenes alone.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// clang-format off
constexpr Step kBrothers1[] = {
    ClearScreen(), Transition(0), Music(30, kMus<"03">),
    Backdrop(kBac<"ia270000">), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kGaston>(u"ジュリアンの野郎、どこをほっつき歩いてやがる！"),
    CastFace<Cast::kRuffian, 0, 1>(),
    Speaks<Cast::kRuffian>(u"へへっ、旦那の弟さんなら、さっき市場のほうで見かけやしたぜ。"),
    Sound(kSnd<"055">), ClearLayer(Layer::Face),
    Speaks<Cast::kCrowd>(u"おい、領主様がお怒りだぞ！　道を空けろ！"),
    FadeOutScene(),
    Backdrop(kBac<"ha030000">), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"ジュリアンは路地裏に身を潜め、兄の一行が過ぎるのを待った。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kJulien, 1031>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"……兄上は、相変わらずだ。"),
    Speaks<Cast::kJulien>(u"病の弟など、家の恥だと思っておられる。"),
    Speaks<Cast::kJulien>(u"姫君のお使いだというのに、情けない。"),
    EndScene(),
};

// Each time the speaker changes, the two brothers' figure codes swap together: Julien 1021 with
// Gaston 40 before Julien's lines, and Julien 1020 with Gaston 41 before Gaston's. A new line for
// either brother needs the matching pair set first, or the figures from the previous line stay on
// screen. Near the end Figure1 is cleared, so Gaston speaks his last two lines alone on Figure2.
constexpr Step kBrothers2[] = {
    ClearScreen(), Transition(0), Music(30, kMus<"03">),
    Backdrop(kBac<"ha120000">), FigureByCode<Cast::kJulien, 1031>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kJulien>(u"今度こそ、見つからぬように……"),
    Speaks<Cast::kJulien>(u"……と思ったのですが。"),
    Sound(kSnd<"011">), FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), FigureByCode<Cast::kGaston, 41>(Layer::Figure2),
    Speaks<Cast::kGaston>(u"ジュリアン！　やはりお前か！"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), FigureByCode<Cast::kGaston, 40>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"……ご無沙汰しております、兄上。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), FigureByCode<Cast::kGaston, 41>(Layer::Figure2),
    Speaks<Cast::kGaston>(u"こそこそ隠れやがって。それでも騎士か。"),
    Speaks<Cast::kGaston>(u"王女さんの犬になったって聞いたぜ。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), FigureByCode<Cast::kGaston, 40>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"犬ではありません。騎士としてお仕えしています。"),
    Speaks<Cast::kJulien>(u"姫君は、病の私を迎えてくださった方です。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), FigureByCode<Cast::kGaston, 41>(Layer::Figure2),
    Speaks<Cast::kGaston>(u"……ふん。"),
    Speaks<Cast::kGaston>(u"顔色は、ちったあましになったみてえだな。"),
    Speaks<Cast::kGaston>(u"まあいい。今日のところは見逃してやらあ。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), FigureByCode<Cast::kGaston, 40>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"兄上……。"),
    Speaks<Cast::kJulien>(u"ありがとうございます。"),
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kGaston, 41>(Layer::Figure2),
    Speaks<Cast::kGaston>(u"……馬鹿な弟だぜ。"),
    Speaks<Cast::kGaston>(u"体を大事にしろよ。"),
    EndScene(),
};

// Opens with the narration face and Gaston already on Figure2. Julien is placed on Figure1 between
// the two narration lines, and the Face layer is cleared before the brothers talk. After that, the
// same 1020/1021 and 40/41 swap used in the second scene marks each change of speaker.
constexpr Step kBrothers3[] = {
    ClearScreen(), Transition(0), Music(30, kMus<"03">),
    Backdrop(kBac<"ha100000">), CastFace<Cast::kNarration, 0, 1>(), FigureByCode<Cast::kGaston, 40>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kNarration>(u"ジュリアンは王女の使者として、正面から兄の館を訪れた。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1),
    Speaks<Cast::kNarration>(u"兄弟が顔を合わせるのは、家を出て以来のことだった。"),
    ClearLayer(Layer::Face),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), FigureByCode<Cast::kGaston, 41>(Layer::Figure2),
    Speaks<Cast::kGaston>(u"よく来たな。今日は隠れねえのか。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), FigureByCode<Cast::kGaston, 40>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"本日は、姫君の使者として参りました。"),
    Speaks<Cast::kJulien>(u"兄上に、姫君へのお力添えをお願いしたく。"),
    Speaks<Cast::kJulien>(u"どうか、お話をお聞きください。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), FigureByCode<Cast::kGaston, 41>(Layer::Figure2),
    Speaks<Cast::kGaston>(u"……王女さんに味方しろ、ってか。"),
    Speaks<Cast::kGaston>(u"お前がそこまで入れ込む女か。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), FigureByCode<Cast::kGaston, 40>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"はい。命を懸けてお仕えする方です。"),
    Speaks<Cast::kJulien>(u"残り少ない命なればこそ。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), FigureByCode<Cast::kGaston, 41>(Layer::Figure2),
    Speaks<Cast::kGaston>(u"……縁起でもねえこと言うんじゃねえ。"),
    Speaks<Cast::kGaston>(u"お前は、俺より長生きしなきゃならねえんだ。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), FigureByCode<Cast::kGaston, 40>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"兄上……。"),
    Speaks<Cast::kJulien>(u"では、お力添えのこと、考えていただけますか。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), FigureByCode<Cast::kGaston, 41>(Layer::Figure2),
    Speaks<Cast::kGaston>(u"考えとく。王女さんに伝えとけ。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), FigureByCode<Cast::kGaston, 40>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"ありがとうございます。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), FigureByCode<Cast::kGaston, 41>(Layer::Figure2),
    Speaks<Cast::kGaston>(u"……たまには、顔を見せに来いよ。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), FigureByCode<Cast::kGaston, 40>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"はい、必ず。"),
    EndScene(),
};

// Each bare step list is wrapped as a named SceneDef so the gallery can play the dialogue on its
// own. None of the three lists sets a seen mark or changes an affinity, so playing them this way
// does neither.
constexpr SceneDef kScene1 = Scene<kBrothers1>(u"Scr62xxOpposedBrothers1");
constexpr SceneDef kScene2 = Scene<kBrothers2>(u"Scr62xxOpposedBrothers2");
constexpr SceneDef kScene3 = Scene<kBrothers3>(u"Scr62xxOpposedBrothers3");

// The root holds the event's state changes. Inside SceneOpening it lists the seen mark named after
// the root itself (the V2 name), then the affinity change, then the Call into the dialogue scene;
// Check() follows the opening. The first meeting, where Julien hides, lowers (30, 1) by 500.
constexpr auto kRoot1 = Steps(SceneOpening(SeenMark::First, SeenScr62xxOpposedBrothers1V2, AddAffinity(30, 1, -500), Call(kScene1)), Check());
// The second and third roots each add 500 to both (7, 1) and (30, 1). After all three roots have
// run once, (30, 1) is up 500 net: −500 + 500 + 500.
constexpr auto kRoot2 = Steps(SceneOpening(SeenMark::First, SeenScr62xxOpposedBrothers2V2, AddAffinity(7, 1, 500), AddAffinity(30, 1, 500), Call(kScene2)), Check());
// Applies the same changes as the second root; only the mark and the called scene differ.
constexpr auto kRoot3 = Steps(SceneOpening(SeenMark::First, SeenScr62xxOpposedBrothers3V2, AddAffinity(7, 1, 500), AddAffinity(30, 1, 500), Call(kScene3)), Check());
// clang-format on

constexpr SceneDef kScenes[] = {
    kScene1,
    kScene2,
    kScene3,
    Scene<kRoot1>(u"Scr62xxOpposedBrothers1V2"),
    Scene<kRoot2>(u"Scr62xxOpposedBrothers2V2"),
    Scene<kRoot3>(u"Scr62xxOpposedBrothers3V2"),
};

} // namespace

// Returns all six definitions, the three bare scenes first and then the three roots. kScenes has
// static storage, so the span stays valid for the whole run.
std::span<const SceneDef> Knight30BrothersScenes()
{
    return kScenes;
}

} // namespace GTav
