// Knight 37's audiences when the princess summons him (his sister, and his
// offer to be the elder brother she lacks) and the date that every summon
// plays once his main story is done. Each raises the princess's affinity
// toward him at the end outside a replay; the audiences mark their seen
// flag and variable at the start.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight37Stage.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knight37Stage;

// clang-format off
enum class Audience1 { Lovely = 1, Story, Hard, Close, Replayed };
// clang-format on
constexpr const char16_t* kLovely = u"素敵な妹さんね";
// Each option constant serves twice: once as a Choose option and once as the princess's line under
// the matching Label. Sharing one constant keeps the option text and the spoken line identical.
// The options pair with labels by position. kTellMe is the second argument after nullptr in
// Choose, and Story is the second target in Branch.
constexpr const char16_t* kTellMe = u"今度、その話を聞かせて";
// The third option leads to the Hard label. That is the last branch before
// Label(Audience1::Close), and it reaches Close by falling through rather than by Goto. It is also
// the only branch that clears Figure1 and plays sound 058 with Pause(30) before Close. In every
// branch, the affinity gain under Close still runs.
constexpr const char16_t* kHardTime = u"妹さんも大変ね";

// clang-format off
constexpr auto kAudience1 = Steps(
    SceneOpening(SeenScr69xxAudience1), SetVar(VarAudience1Seen37, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha160000">), Wait(30, 30),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1), WindowWithFace(),
    Speaks<Cast::kBastien>(u"姫様、お呼びですか？"),
    Speaks<Cast::kBastien>(u"ちょうどよかった。", u"聞いてくださいよ、妹の話なんですけど。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"あいつ、また手紙で", u"俺のことを叱ってきたんです。"),
    Speaks<Cast::kBastien>(u"服に穴が開いたまま着てるんでしょう、", u"ですって。"),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……なんでわかるんだろう。", u"見てもいないのに。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"妹は、田舎で花を育ててるんです。"),
    Speaks<Cast::kBastien>(u"両親が早くに亡くなりましてね。", u"それからずっと、二人きりでした。"),
    Speaks<Cast::kBastien>(u"俺が剣を振ってる間、", u"あいつは一人で畑を守ってくれた。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"小さい頃は泣き虫だったんですよ。", u"俺の後ろを、ずっとついて回って。"),
    Speaks<Cast::kBastien>(u"それが今じゃ、", u"俺のほうが叱られてばかりで。"),
    FigureByCode<Cast::kBastien, 1231>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"この前なんて、仕送りを送り返されました。", u"自分で稼げるからいらないって。"),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……兄としては、ちょっと寂しいです。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"でも、あいつの育てた花は本当にきれいで。"),
    Speaks<Cast::kBastien>(u"祭りの日には、", u"村じゅうの家に飾られるんです。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……すみません、妹の話になると", u"止まらなくて。"),
    FigureByCode<Cast::kBastien, 1030>(Layer::Figure1), ChoicePrompt(),
    Choose(nullptr, kLovely, kTellMe, kHardTime),
    Branch(Audience1::Lovely, Audience1::Story, Audience1::Hard), Goto(Audience1::Close),
    Label(Audience1::Lovely), Speaks<Cast::kPrincess>(kLovely),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"でしょう！？"),
    Speaks<Cast::kBastien>(u"いや、姫様ならわかってくれると", u"思ってました！"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"あいつは、俺の自慢なんです。"),
    Speaks<Cast::kBastien>(u"今度の手紙に書いておきます。", u"姫様に褒められたぞって。"),
    FigureByCode<Cast::kBastien, 1231>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……また叱られるかな。", u"余計なこと言うなって。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"はは、それでもいいや！"),
    Goto(Audience1::Close),
    Label(Audience1::Story), Speaks<Cast::kPrincess>(kTellMe),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"いいんですか？", u"長くなりますよ？"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"あいつが初めて花を咲かせた日の話とか、", u"村の祭りで迷子になった話とか。"),
    Speaks<Cast::kBastien>(u"一晩じゃ、とても終わりませんよ。"),
    FigureByCode<Cast::kBastien, 1231>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……でも、嬉しいな。", u"そんなこと言ってくれたの、姫様が初めてです。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"じゃあ、とっておきの話を", u"用意しておきますね！"),
    Goto(Audience1::Close),
    Label(Audience1::Hard), Speaks<Cast::kPrincess>(kHardTime),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"え？"),
    Speaks<Cast::kBastien>(u"大変って……", u"俺のせいで、ですか？"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……そうかもしれませんね。"),
    Speaks<Cast::kBastien>(u"口うるさい兄貴がいて、", u"いい迷惑かもしれない。"),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"いや、違う！", u"あいつは、俺を嫌ってなんかいない！"),
    Speaks<Cast::kBastien>(u"……はずです。"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"す、少し頭を冷やしてきます。", u"失礼します。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"058">), Pause(30),
    Label(Audience1::Close),
    SkippedInReplay(Audience1::Replayed, AddAffinity(1, 37, 500)), EndScene());

// The enumerators number the jump labels from 1. StandIn, Returns and Gladly are the Branch
// targets. Close is where every branch and the Goto after Branch end up. Replayed is used only by
// SkippedInReplay. Values must stay unique within the enum, since Label and Goto match on them.
enum class Audience2 { StandIn = 1, Returns, Gladly, Close, Replayed };
// clang-format on
constexpr const char16_t* kStandIn = u"本当に兄の代わりが務まるの？";
// This text becomes the option and the princess's line for the Returns label, not a label named
// after the constant. The link between constant and label is only their shared position in Choose
// and Branch, so reordering one list without the other would pair the wrong text with the wrong
// branch.
constexpr const char16_t* kRealBrother = u"本当の兄が現れたらどうするの？";
// kAccept is third in Choose, so it pairs with Gladly. Gladly is the last branch and falls
// straight into Close with no Goto. Adding a branch after it would need a Goto(Audience2::Close)
// here to keep this ending.
constexpr const char16_t* kAccept = u"喜んで、お兄様";

// clang-format off
constexpr auto kAudience2 = Steps(
    SceneOpening(SeenScr69xxAudience2), SetVar(VarAudience2Seen37, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha160000">),
    FigureByCode<Cast::kBastien, 1030>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"姫様、今日はひとつ提案があって来ました。"),
    Speaks<Cast::kBastien>(u"姫様には、兄上がいらっしゃいませんよね。"),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"この城で、姫様はいつも一人で", u"頑張ってらっしゃる。"),
    Speaks<Cast::kBastien>(u"摂政殿も侍女殿もいるけど、", u"甘えられる相手じゃないでしょう。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"俺は、妹の世話を焼くのが得意なんです。"),
    Speaks<Cast::kBastien>(u"転んだら起こしてやる。", u"泣いてたら話を聞いてやる。"),
    Speaks<Cast::kBastien>(u"悪いやつがいたら、", u"ぶっ飛ばしてやる。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"そういうのは、任せてください。"),
    FigureByCode<Cast::kBastien, 1231>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"だから、その……。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"俺を、姫様の兄貴だと思ってください。"),
    Speaks<Cast::kBastien>(u"もちろん、血のつながった兄貴には", u"なれませんけど。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"でも、兄貴分くらいなら", u"務まると思うんです！"),
    FigureByCode<Cast::kBastien, 1030>(Layer::Figure1), ChoicePrompt(),
    Choose(nullptr, kStandIn, kRealBrother, kAccept),
    Branch(Audience2::StandIn, Audience2::Returns, Audience2::Gladly), Goto(Audience2::Close),
    Label(Audience2::StandIn), Speaks<Cast::kPrincess>(kStandIn),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"任せてください！", u"兄貴歴なら、誰にも負けません。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"妹が生まれた日から、", u"ずっと兄貴をやってますから。"),
    FigureByCode<Cast::kBastien, 1231>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……まあ、最近は妹のほうが", u"しっかりしてますけど。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"とにかく、困ったことがあったら", u"何でも言ってください。"),
    Speaks<Cast::kBastien>(u"兄貴の務めを果たしますよ！"),
    Goto(Audience2::Close),
    Label(Audience2::Returns), Speaks<Cast::kPrincess>(kRealBrother),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"本当の兄上、ですか。"),
    Speaks<Cast::kBastien>(u"……考えたこともなかったな。"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"そうですね……", u"もしそんな方が現れたら。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"まずは、一発殴らせてもらいます。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"こんなに頑張ってる妹を放っておいて、", u"何をしてたんだって。"),
    Speaks<Cast::kBastien>(u"それから、しっかり話をします。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"姫様がどれだけ一人で頑張ってきたか。"),
    Speaks<Cast::kBastien>(u"どれだけ悩んで、", u"どれだけ泣くのを我慢してきたか。"),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……俺が見てきたことを、全部。"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"それで、その方が", u"ちゃんとした兄上だったら。"),
    Speaks<Cast::kBastien>(u"俺は、身を引きます。"),
    Speaks<Cast::kBastien>(u"兄貴分の役目は、", u"そこでおしまいです。"),
    FigureByCode<Cast::kBastien, 1431>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……ちょっと寂しいですけどね。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"でも、ろくでもない兄上だったら、", u"俺が姫様を守ります。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"それだけは、約束しますよ。"),
    Goto(Audience2::Close),
    Label(Audience2::Gladly), Speaks<Cast::kPrincess>(kAccept),
    FigureByCode<Cast::kBastien, 1231>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"お、お兄様……！"),
    Speaks<Cast::kBastien>(u"い、いや、その呼び方は", u"ちょっと照れますね。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"でも、嬉しいです。"),
    Speaks<Cast::kBastien>(u"今日から俺は、姫様の兄貴です！"),
    Label(Audience2::Close),
    SkippedInReplay(Audience2::Replayed, AddAffinity(1, 37, 500)), EndScene());

// Replayed is the only label, because the date offers no choice and needs nothing to branch on.
// Unlike the two audiences, kDate calls neither SceneOpening nor SetVar. It starts with
// ClearScreen and Transition(0), and it shows Bastien with FigureByCode before the wait. Its
// SkippedInReplay adds 1500 through AddAffinity, three times the 500 each audience adds.
enum class Date { Replayed = 1 };
constexpr auto kDate = Steps(
    ClearScreen(), Transition(0), Music(0, kMus<"06">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kBastien, 1030>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"姫様、お呼びですか。"),
    Speaks<Cast::kBastien>(u"……いえ、嬉しいです。", u"呼んでもらえるだけで。"),
    Speaks<Cast::kBastien>(u"今日は、中庭の花がきれいに咲いてますよ。"),
    Speaks<Cast::kBastien>(u"妹が育てた花には、", u"かないませんけどね。"),
    Speaks<Cast::kBastien>(u"……少し、一緒に歩きませんか。"),
    Speaks<Cast::kBastien>(u"あ、いや、その、", u"お忙しくなければ、ですけど。"),
    ClearLayer(Layer::Face), Sound(kSnd<"058">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……お二人とも、行ってしまわれましたわ。"),
    Speaks<Cast::kMaid>(u"ふふ。", u"兄貴分のお顔ではありませんでしたわね。"),
    SkippedInReplay(Date::Replayed, AddAffinity(1, 37, 1500)), EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kAudience1>(u"Scr69xxAudience1"),
    Scene<kAudience2>(u"Scr69xxAudience2"),
    Scene<kDate>(u"Scr69xxDate"),
};

} // namespace

// Returns the two audiences and the date as a span over the file's static array, in the same way
// Knight36TrainingScenes does. Each name string is the one registered for its scene. The span is
// sized from kScenes, so it has three entries today and grows with the array.
std::span<const SceneDef> Knight37AudienceScenes()
{
    // Implicit array-to-span conversion; kScenes outlives every caller because it has static
    // storage.
    return kScenes;
}

} // namespace GTav
