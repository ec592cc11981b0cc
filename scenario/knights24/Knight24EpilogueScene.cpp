// Knight 24, Marcel, and the bishop after another partner's ending: the
// ceiling of the great church at アルバ, painted at last. Played once in
// the ending sequence; it marks its seen flag and writes nothing else.
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr const char16_t* kBishop = Cast::kCelestin.plate;

template <int Code> inline constexpr Step kMar = FigureByCode<Cast::kMarcel, Code>(Layer::Figure2);
template <int Code> inline constexpr Step kBishopAt = FigureByCode<Cast::kCelestin, Code>(Layer::Figure1);

template <int Line> inline constexpr const char16_t* kMarV = kVce<"mar", 4340, 34, Line>;
template <int Line> inline constexpr const char16_t* kCelV = kVce<"cel", 4340, 34, Line>;

// Marcel speaks beside the listening bishop, and the other way round.
template <int Pose> inline constexpr auto kMarcelSpeaks = Steps(kBishopAt<40>, kMar<Pose>);
inline constexpr auto kBishopSpeaks = Steps(kBishopAt<41>, kMar<1020>);

constexpr auto kScr4340EndingEpilogue = Steps(
    ClearScreen(), Transition(0), MarkSeen(281), Music(0, kMus<"11">),
    Backdrop(kBac<"ha140000">), kBishopAt<40>, kMar<1020>, Wait(30, 30),
    TextWindow(),
    kMarcelSpeaks<1021>,
    VoicePage(kMarcel, kMarV<1>, u"……できました、セレスタン殿。"),
    kMarcelSpeaks<1121>,
    VoicePage(kMarcel, kMarV<2>, u"大聖堂の天井画、", u"最後のひと筆を入れたところです。"),
    kMarcelSpeaks<1021>,
    VoicePage(kMarcel, kMarV<3>, u"足場の上で三年。", u"首が元に戻らなくなりそうでしたよ。"),
    kMarcelSpeaks<1421>,
    VoicePage(kMarcel, kMarV<4>, u"右手も、よくもってくれました。"),
    kBishopSpeaks,
    VoicePage(kBishop, kCelV<1>, u"お疲れさまでした、マルセル殿。", u"……ああ、なんという光でしょう。"),
    kMarcelSpeaks<1121>,
    VoicePage(kMarcel, kMarV<5>, u"朝日が差し込む時刻に合わせて、", u"色を置きました。"),
    kBishopSpeaks,
    VoicePage(kBishop, kCelV<2>, u"天が開いて、光が降りてくるようです。", u"聖都の者たちも、きっと涙するでしょう。"),
    kMarcelSpeaks<1021>,
    VoicePage(kMarcel, kMarV<6>, u"あの日、司教様が白い壁の話を", u"してくださらなければ、", u"私はまだ迷っていたでしょう。"),
    kBishopSpeaks,
    VoicePage(kBishop, kCelV<3>, u"私は壁の話をしただけです。", u"描いたのは、あなたの手です。"),
    kMarcelSpeaks<1221>,
    VoicePage(kMarcel, kMarV<7>, u"剣を捨てた手が、", u"こんな仕事をするとは思いませんでした。"),
    kMarcelSpeaks<1021>,
    VoicePage(kMarcel, kMarV<8>, u"女王陛下にも、いつか", u"見ていただきたいものです。"),
    kBishopSpeaks,
    VoicePage(kBishop, kCelV<4>, u"陛下は必ずお見えになりますよ。", u"協会からも、お招きいたしましょう。"),
    kMarcelSpeaks<1121>,
    VoicePage(kMarcel, kMarV<9>, u"それは楽しみだ。", u"……いえ、少し怖くもありますね。"),
    kBishopSpeaks,
    VoicePage(kBishop, kCelV<5>, u"怖い、とは？"),
    kMarcelSpeaks<1421>,
    VoicePage(kMarcel, kMarV<10>, u"天井の聖女の顔を、よく見てください。"),
    kBishopSpeaks,
    VoicePage(kBishop, kCelV<6>, u"……おや。", u"この面差しは、もしや。"),
    kMarcelSpeaks<1221>,
    VoicePage(kMarcel, kMarV<11>, u"内緒にしておいてください。", u"絵描きは、描きたい顔しか描けないのです。"),
    kBishopSpeaks,
    VoicePage(kBishop, kCelV<7>, u"ふふ、神もお許しくださるでしょう。", u"これほど美しい祈りの形なのですから。"),
    kMarcelSpeaks<1021>,
    VoicePage(kMarcel, kMarV<12>, u"母にも、この絵を見せてやりたかった。"),
    kBishopSpeaks,
    VoicePage(kBishop, kCelV<8>, u"お母上は、きっと天から", u"いちばん近い場所でご覧になっています。"),
    kMarcelSpeaks<1121>,
    VoicePage(kMarcel, kMarV<13>, u"……ありがとうございます。", u"さあ、次は礼拝堂の壁ですね。"),
    kBishopSpeaks,
    VoicePage(kBishop, kCelV<9>, u"ええ、まだまだ描いていただきますよ。", u"あなたの手が許す限り、いつまでも。"),
    FadeOutScene()
);

constexpr SceneDef kScenes[] = {
    Scene<kScr4340EndingEpilogue>(u"Scr4340EndingEpilogue"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight24EpilogueScenes()
{
    return kScenes;
}

} // namespace GTav
