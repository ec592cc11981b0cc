// Knight 24, Marcel, and the bishop after another partner's ending: the
// ceiling of the great church at アルバ, painted at last. Played once in
// the ending sequence; it marks its seen flag and writes nothing else.
#include "cast/Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

constexpr auto kScr4340EndingEpilogue = Steps(
    SceneOpening(SeenScr4340EndingEpilogue, 0, kMus<"11">, kBac<"ha140000">, 30, FigureByCode<Cast::kCelestin, 40>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1020>(Layer::Figure2)),
    TextWindow(),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 1>(), u"……できました、セレスタン殿。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1120, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 2>(), u"大聖堂の天井画、", u"最後のひと筆を入れたところです。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 3>(), u"足場の上で三年。", u"首が元に戻らなくなりそうでしたよ。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1420, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 4>(), u"右手も、よくもってくれました。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kCelestin>(Voice<Cast::kCelestin, 4340, 34, 1>(), u"お疲れさまでした、マルセル殿。", u"……ああ、なんという光でしょう。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1120, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 5>(), u"朝日が差し込む時刻に合わせて、", u"色を置きました。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kCelestin>(Voice<Cast::kCelestin, 4340, 34, 2>(), u"天が開いて、光が降りてくるようです。", u"聖都の者たちも、きっと涙するでしょう。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 6>(), u"あの日、司教様が白い壁の話を", u"してくださらなければ、", u"私はまだ迷っていたでしょう。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kCelestin>(Voice<Cast::kCelestin, 4340, 34, 3>(), u"私は壁の話をしただけです。", u"描いたのは、あなたの手です。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1220, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 7>(), u"剣を捨てた手が、", u"こんな仕事をするとは思いませんでした。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 8>(), u"女王陛下にも、いつか", u"見ていただきたいものです。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kCelestin>(Voice<Cast::kCelestin, 4340, 34, 4>(), u"陛下は必ずお見えになりますよ。", u"協会からも、お招きいたしましょう。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1120, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 9>(), u"それは楽しみだ。", u"……いえ、少し怖くもありますね。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kCelestin>(Voice<Cast::kCelestin, 4340, 34, 5>(), u"怖い、とは？"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1420, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 10>(), u"天井の聖女の顔を、よく見てください。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kCelestin>(Voice<Cast::kCelestin, 4340, 34, 6>(), u"……おや。", u"この面差しは、もしや。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1220, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 11>(), u"内緒にしておいてください。", u"絵描きは、描きたい顔しか描けないのです。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kCelestin>(Voice<Cast::kCelestin, 4340, 34, 7>(), u"ふふ、神もお許しくださるでしょう。", u"これほど美しい祈りの形なのですから。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 12>(), u"母にも、この絵を見せてやりたかった。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kCelestin>(Voice<Cast::kCelestin, 4340, 34, 8>(), u"お母上は、きっと天から", u"いちばん近い場所でご覧になっています。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1120, Cast::kMarcel>(Voice<Cast::kMarcel, 4340, 34, 13>(), u"……ありがとうございます。", u"さあ、次は礼拝堂の壁ですね。"),
    PairSpeaks<Cast::kCelestin, 40, Cast::kMarcel, 1020, Cast::kCelestin>(Voice<Cast::kCelestin, 4340, 34, 9>(), u"ええ、まだまだ描いていただきますよ。", u"あなたの手が許す限り、いつまでも。"),
    FadeOutScene()
);

// The only scene here plays straight through, with no Choose, Branch or SetVar, so its dialogue is
// fixed. Every line goes through PairSpeaks, which names both figures each time. Celestin is
// always at code 40 and Marcel at a code that varies by line. The last template argument picks the
// speaker, and in each line it matches the cast member whose Voice is passed. The scene ends with
// FadeOutScene rather than EndScene.
constexpr SceneDef kScenes[] = {
    Scene<kScr4340EndingEpilogue>(u"Scr4340EndingEpilogue"),
};
// clang-format on

} // namespace

// Returns a span over the one-element static array, valid for the program's lifetime. Callers
// receive the scene definition itself, with no copy of the steps.
std::span<const SceneDef> Knight24EpilogueScenes()
{
    // kScenes and its step list stay inside this file's anonymous namespace, and this span is the
    // only way out. A new scene in this file must be added to kScenes to be reachable.
    return kScenes;
}

} // namespace GTav
