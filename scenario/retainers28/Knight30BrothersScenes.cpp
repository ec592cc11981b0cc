// Knight 30's opposed-brothers chain in his elder brother's domain: he
// hides, his brother recognises him, and at last he visits him openly.
// The roots mark the event and change the affinities; the gallery plays
// the scenes alone.
#include "scenario/cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// clang-format off
constexpr const char16_t* kGaston = CallCast::kGaston; // unit 7
constexpr const char16_t* kRuffian = Cast::kRuffian.plate;
constexpr const char16_t* kCrowd = Cast::kCrowd.plate;


constexpr Step kBrothers1[] = {
    ClearScreen(), Transition(0), Music(30, kMus<"03">),
    Backdrop(kBac<"ia270000">), Wait(30, 30),
    TextWindow(),
    Page(kGaston, u"ジュリアンの野郎、どこをほっつき歩いてやがる！"),
    Face(kCha<"ce530001">),
    Page(kRuffian, u"へへっ、旦那の弟さんなら、さっき市場のほうで見かけやしたぜ。"),
    Sound(kSnd<"055">), Face(nullptr),
    Page(kCrowd, u"おい、領主様がお怒りだぞ！　道を空けろ！"),
    FadeOutScene(),
    Backdrop(kBac<"ha030000">), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"ジュリアンは路地裏に身を潜め、兄の一行が過ぎるのを待った。"),
    Face(nullptr), Figure1(kCha<"cd021031">),
    Page(kJulien, u"……兄上は、相変わらずだ。"),
    Page(kJulien, u"病の弟など、家の恥だと思っておられる。"),
    Page(kJulien, u"姫君のお使いだというのに、情けない。"),
    EndScene(),
};

constexpr Step kBrothers2[] = {
    ClearScreen(), Transition(0), Music(30, kMus<"03">),
    Backdrop(kBac<"ha120000">), Figure1(kCha<"cd021031">), Wait(30, 30),
    TextWindow(),
    Page(kJulien, u"今度こそ、見つからぬように……"),
    Page(kJulien, u"……と思ったのですが。"),
    Sound(kSnd<"011">), Figure1(kCha<"cd021020">), Figure2(kCha<"cb030041">),
    Page(kGaston, u"ジュリアン！　やはりお前か！"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"cb030040">),
    Page(kJulien, u"……ご無沙汰しております、兄上。"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"cb030041">),
    Page(kGaston, u"こそこそ隠れやがって。それでも騎士か。"),
    Page(kGaston, u"王女さんの犬になったって聞いたぜ。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"cb030040">),
    Page(kJulien, u"犬ではありません。騎士としてお仕えしています。"),
    Page(kJulien, u"姫君は、病の私を迎えてくださった方です。"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"cb030041">),
    Page(kGaston, u"……ふん。"),
    Page(kGaston, u"顔色は、ちったあましになったみてえだな。"),
    Page(kGaston, u"まあいい。今日のところは見逃してやらあ。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"cb030040">),
    Page(kJulien, u"兄上……。"),
    Page(kJulien, u"ありがとうございます。"),
    ClearLayer(kLayerFigure1), Figure2(kCha<"cb030041">),
    Page(kGaston, u"……馬鹿な弟だぜ。"),
    Page(kGaston, u"体を大事にしろよ。"),
    EndScene(),
};

constexpr Step kBrothers3[] = {
    ClearScreen(), Transition(0), Music(30, kMus<"03">),
    Backdrop(kBac<"ha100000">), Face(kNarrationFace), Figure2(kCha<"cb030040">), Wait(30, 30),
    TextWindow(),
    Page(kNarration, u"ジュリアンは王女の使者として、正面から兄の館を訪れた。"),
    Figure1(kCha<"cd021020">),
    Page(kNarration, u"兄弟が顔を合わせるのは、家を出て以来のことだった。"),
    Face(nullptr),
    Figure1(kCha<"cd021020">), Figure2(kCha<"cb030041">),
    Page(kGaston, u"よく来たな。今日は隠れねえのか。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"cb030040">),
    Page(kJulien, u"本日は、姫君の使者として参りました。"),
    Page(kJulien, u"兄上に、姫君へのお力添えをお願いしたく。"),
    Page(kJulien, u"どうか、お話をお聞きください。"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"cb030041">),
    Page(kGaston, u"……王女さんに味方しろ、ってか。"),
    Page(kGaston, u"お前がそこまで入れ込む女か。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"cb030040">),
    Page(kJulien, u"はい。命を懸けてお仕えする方です。"),
    Page(kJulien, u"残り少ない命なればこそ。"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"cb030041">),
    Page(kGaston, u"……縁起でもねえこと言うんじゃねえ。"),
    Page(kGaston, u"お前は、俺より長生きしなきゃならねえんだ。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"cb030040">),
    Page(kJulien, u"兄上……。"),
    Page(kJulien, u"では、お力添えのこと、考えていただけますか。"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"cb030041">),
    Page(kGaston, u"考えとく。王女さんに伝えとけ。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"cb030040">),
    Page(kJulien, u"ありがとうございます。"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"cb030041">),
    Page(kGaston, u"……たまには、顔を見せに来いよ。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"cb030040">),
    Page(kJulien, u"はい、必ず。"),
    EndScene(),
};

constexpr SceneDef kScene1 = Scene(u"Scr62xxOpposedBrothers1", kBrothers1);
constexpr SceneDef kScene2 = Scene(u"Scr62xxOpposedBrothers2", kBrothers2);
constexpr SceneDef kScene3 = Scene(u"Scr62xxOpposedBrothers3", kBrothers3);

constexpr Step kRoot1[] = { MarkSeen(378), AddAffinity(30, 1, -500), Call(kScene1), Check() };
constexpr Step kRoot2[] = { MarkSeen(379), AddAffinity(7, 1, 500), AddAffinity(30, 1, 500), Call(kScene2), Check() };
constexpr Step kRoot3[] = { MarkSeen(380), AddAffinity(7, 1, 500), AddAffinity(30, 1, 500), Call(kScene3), Check() };
// clang-format on

constexpr SceneDef kScenes[] = {
    kScene1,
    kScene2,
    kScene3,
    Scene(u"Scr62xxOpposedBrothers1V2", kRoot1),
    Scene(u"Scr62xxOpposedBrothers2V2", kRoot2),
    Scene(u"Scr62xxOpposedBrothers3V2", kRoot3),
};

} // namespace

std::span<const SceneDef> Knight30BrothersScenes()
{
    return kScenes;
}

} // namespace GTav
