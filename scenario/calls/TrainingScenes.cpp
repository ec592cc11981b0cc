// Training: PrincessTrainingTeacher and PrincessTrainingStudent (a bout
// with the princess), TrainingTeacher and TrainingStudent (a bout between
// two others). The teacher's side leaves the stage set for the student's;
// the student's side ends the scene. A knight shows its serving figure
// while its master is the princess (unit 26 only in uniform, when
// VarUniform26 allows it). No scene here changes the game: the training
// command computes the bout's effects.
#include "scenario/calls/TrainingScenes.h"

#include "cast/Cast.h"
#include "scenario/calls/CallLines.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

namespace GTav
{

namespace
{

using namespace Kit;
using CallLines::kPlaceholder;

// Labels of unit 26's two forms.
enum class Form26
{
    // IfVar in kPrincessStudent26 jumps to this label when VarUniform26 equals 1. The value must
    // match the Label step placed just before the uniform pose.
    Uniform = 1,
    // This follows Uniform, so its value is 2. The non-uniform branch jumps here with Goto to skip
    // the uniform figure, and both branches meet at the pages.
    Pages,
};

// clang-format off

// Pairings that never happen: a placeholder page.
constexpr Step kPrincessTeacher13[] = {
    Speaks<Cast::kCelestin>(kPlaceholder, u"", u""),
};
// This shares kCelestin as speaker with kPrincessTeacher13 and is registered only as
// PrincessTrainingStudent 13.
constexpr Step kPrincessStudent13[] = {
    Speaks<Cast::kCelestin>(kPlaceholder, u""),
};
// This array is registered four times, as TrainingTeacher and TrainingStudent for keys 1 and 13,
// so those bouts show only the book speaker's placeholder page.
constexpr Step kPlaceholderBout[] = {
    Speaks<Cast::kBook>(kPlaceholder, u"", u""),
};

// Key 1 has no figure: only the princess's face, the backdrop and the text window, then her own
// line. Every princess-teacher scene for keys 1 to 40 opens with these three steps in this order,
// and none of them clears Figure1 or closes the window afterwards.
constexpr Step kPrincessTeacher1[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaks<Cast::kPrincess>(u"さあ、構えて。わたしが教えられることは、全部伝えるわ。"),
};
// Keys 2 to 11 put the lord in pose 31 on Figure1 with FigureByCode after the opening; key 12 uses
// pose 431 instead.
constexpr Step kPrincessTeacher2[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1),
    Speaks<Cast::kGodefroy>(u"姫君、剣など下々の者の仕事と思し召すな。",
        u"王たる者、身を守る術くらいは心得ておくものだ。",
        u"この宰相が手ほどきしてしんぜよう。"),
};
constexpr Step kPrincessTeacher3[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"構えが甘い。",
        u"そんな腕では、私の前に立った瞬間に終わりだ。",
        u"もう一度だ。死ぬ気で来い。"),
};
constexpr Step kPrincessTeacher4[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kBalthazar, 31>(Layer::Figure1),
    Speaks<Cast::kBalthazar>(u"姫様、まずは足腰じゃ！",
        u"剣は腕ではなく、体全体で振るうもの。",
        u"さあ、この老骨に打ち込んでみなされい！"),
};
// Ernest's scene, like Arnaud's (key 8), has a single one-line page.
constexpr Step kPrincessTeacher5[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kErnest, 31>(Layer::Figure1),
    Speaks<Cast::kErnest>(u"目ではなく、耳で相手を感じるのです。さあ、始めましょう。"),
};
constexpr Step kPrincessTeacher6[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kVictor, 31>(Layer::Figure1),
    Speaks<Cast::kVictor>(u"筋は悪くありませんな。",
        u"ですが、迷いが太刀筋に出ておりますよ。",
        u"相手だけをご覧なさい。"),
};
// Gaston switches to pose 131 between his two pages, so the figure left on Figure1 for the student
// scene is the second pose. Among the lords' princess-teacher scenes, only key 7 changes pose
// between pages.
constexpr Step kPrincessTeacher7[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kGaston, 31>(Layer::Figure1),
    Speaks<Cast::kGaston>(u"がっはっは！　姫さん、腰が引けてるぞ！",
        u"剣ってのはな、こうやって振り回すもんだ！"),
    FigureByCode<Cast::kGaston, 131>(Layer::Figure1),
    Speaks<Cast::kGaston>(u"おっと、真似しなくていい！",
        u"姫さんは、姫さんのやり方で強くなりゃいいんだ！"),
};
constexpr Step kPrincessTeacher8[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kArnaud, 31>(Layer::Figure1),
    Speaks<Cast::kArnaud>(u"え、えっと、まずは、防ぐことから覚えましょう……！"),
};
// Two pages follow with no figure step between them, so René keeps pose 31 throughout.
constexpr Step kPrincessTeacher9[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kRene, 31>(Layer::Figure1),
    Speaks<Cast::kRene>(u"焦らずに、ゆっくりと。",
        u"呼吸を整えることが、何より大切です。"),
    Speaks<Cast::kRene>(u"そう、お上手です。",
        u"力を抜いて、流れに身を任せて。",
        u"剣は、舞うように振るうものですよ。"),
};
constexpr Step kPrincessTeacher10[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1),
    Speaks<Cast::kMarguerite>(u"背筋をお伸ばしなさい。",
        u"領主たる者、剣を握る姿にも威厳が要りますのよ。",
        u"わたくしの構えを、よくご覧なさい。"),
};
// Fernand also speaks two pages without a pose change.
constexpr Step kPrincessTeacher11[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kFernand, 31>(Layer::Figure1),
    Speaks<Cast::kFernand>(u"正面から打ち合うのは愚策じゃ。",
        u"相手の隙を読み、最小の力で崩す。",
        u"からくりと同じ理屈よ。"),
    Speaks<Cast::kFernand>(u"ほれ、今のは読まれておったぞ。",
        u"もう一手、先を考えんか。"),
};
// Pierre uses pose 431 on both of the princess's sides (here and in kPrincessStudent12) and pose
// 441 as a student in kStudent12.
constexpr Step kPrincessTeacher12[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kPierre, 431>(Layer::Figure1),
    Speaks<Cast::kPierre>(u"基本の型を、まずは百回だって。",
        u"じいやがそう言ってたもん。ぼくが数えるからね。",
        u"さあ、始めて！"),
};
// From key 21 to 40, most knights are framed by a Speaking step before their lines and a Silent
// step after, both on Figure1. The figure left for the student scene is therefore the Silent one,
// here in pose 3.
constexpr Step kPrincessTeacher21[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kHugues, 3>(Layer::Figure1),
    Speaks<Cast::kHugues>(u"姫様、剣の握りはこうです。",
        u"力を入れすぎないで、でもしっかりと。"),
    Silent<Cast::kHugues, 3>(Layer::Figure1),
};
constexpr Step kPrincessTeacher22[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kSimon, 3>(Layer::Figure1),
    Speaks<Cast::kSimon>(u"まずは俺に一太刀入れてみろ。", u"できたら、褒めてやる。"),
    Speaks<Cast::kSimon>(u"……悪くない。", u"だが、相手が俺でなければ、", u"今ので斬られていたぞ。"),
    Silent<Cast::kSimon, 3>(Layer::Figure1),
};
// Roland moves to pose 23 for his second page through another Speaking step, but the closing
// Silent names pose 3, not 23.
constexpr Step kPrincessTeacher23[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kRoland, 3>(Layer::Figure1),
    Speaks<Cast::kRoland>(u"姫様、まずは構えからです。", u"真っ向からの打ち込み、参りますよ。"),
    Speaking<Cast::kRoland, 23>(Layer::Figure1),
    Speaks<Cast::kRoland>(u"そう、その意気です。", u"剣に迷いがないのが、一番の強さです。", u"もう一本、いきましょう。"),
    Silent<Cast::kRoland, 3>(Layer::Figure1),
};
// Marcel's second page uses pose 13; the closing Silent again names pose 3.
constexpr Step kPrincessTeacher24[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kMarcel, 3>(Layer::Figure1),
    Speaks<Cast::kMarcel>(u"力任せはいけません。",
        u"剣先で、美しい線を描くように。",
        u"……そう、今のは絵になっていましたよ。"),
    Speaking<Cast::kMarcel, 13>(Layer::Figure1),
    Speaks<Cast::kMarcel>(u"今日はここまでにしましょう。",
        u"無理は禁物ですよ、姫君。"),
    Silent<Cast::kMarcel, 3>(Layer::Figure1),
};
constexpr Step kPrincessTeacher25[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kRichard, 3>(Layer::Figure1),
    Speaks<Cast::kRichard>(u"僕の家に伝わる剣術、姫様にお教えします！"),
    Silent<Cast::kRichard, 3>(Layer::Figure1),
};
// Noel's Speaking and Silent steps take Uniform26::Read, so the figure shown depends on that read.
// kPrincessStudent26, by contrast, branches on VarUniform26 itself.
constexpr Step kPrincessTeacher26[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kNoel, 3>(Layer::Figure1, Uniform26::Read),
    Speaks<Cast::kNoel>(u"はあ、僕が教えるんですか。",
        u"……まあ、いいですけど。"),
    Speaking<Cast::kNoel, 23>(Layer::Figure1, Uniform26::Read),
    Speaks<Cast::kNoel>(u"違います、そうじゃなくて。",
        u"……ほら、こうです。",
        u"なんだ、やればできるじゃないですか。"),
    Silent<Cast::kNoel, 3>(Layer::Figure1, Uniform26::Read),
};
// Thibault, like Hugues (21) and Richard (25), has one Speaking/Silent pair around a single page.
constexpr Step kPrincessTeacher27[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kThibault, 3>(Layer::Figure1),
    Speaks<Cast::kThibault>(u"姫様、力勝負なら任せてくだせえ！",
        u"まずは、腕立てから始めやしょう！"),
    Silent<Cast::kThibault, 3>(Layer::Figure1),
};
// Vincent has no Speaking/Silent pair. FigureByCode puts up pose 2031 for his line and 2030 after
// it, so pose 2030 is what stays on Figure1.
constexpr Step kPrincessTeacher28[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure1),
    Speaks<Cast::kVincent>(u"……もっと本気で来い。",
        u"手加減されていると思われては、俺の名折れだ。"),
    FigureByCode<Cast::kVincent, 2030>(Layer::Figure1),
};
constexpr Step kPrincessTeacher29[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kDamien, 3>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"まずは基本の型から参りましょう。",
        u"繰り返しこそが、剣の道の近道です。",
        u"僭越ながら、お相手いたします。"),
    Silent<Cast::kDamien, 3>(Layer::Figure1),
};
// Julien's two pages sit inside one Speaking/Silent pair, so speaking pose 3 covers both of them.
constexpr Step kPrincessTeacher30[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kJulien, 3>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"姫君、私の動きをよくご覧ください。",
        u"一つひとつに、意味がございます。"),
    Speaks<Cast::kJulien>(u"……お見事です。",
        u"その一太刀を、どうかお忘れなきよう。",
        u"きっと、姫君を守ってくれます。"),
    Silent<Cast::kJulien, 3>(Layer::Figure1),
};
constexpr Step kPrincessTeacher31[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kLeon, 3>(Layer::Figure1),
    Speaks<Cast::kLeon>(u"やれやれ、姫君に剣の指南とは。",
        u"まあ、避け方くらいはお教えしましょう。"),
    Silent<Cast::kLeon, 3>(Layer::Figure1),
};
// Benoit speaks in pose 13 and is left in pose 3 by the closing Silent.
constexpr Step kPrincessTeacher32[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kBenoit, 13>(Layer::Figure1),
    Speaks<Cast::kBenoit>(u"姫さま、かまえて。わたしの剣、よく、見てください！"),
    Silent<Cast::kBenoit, 3>(Layer::Figure1),
};
constexpr Step kPrincessTeacher33[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kColin, 3>(Layer::Figure1),
    Speaks<Cast::kColin>(u"私が姫様にお教えするとは、畏れ多い。",
        u"では、まずは体をほぐすところから参りましょう。"),
    Silent<Cast::kColin, 3>(Layer::Figure1),
};
constexpr Step kPrincessTeacher34[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kMathias, 3>(Layer::Figure1),
    Speaks<Cast::kMathias>(u"剣の軌道は、すべて理論で説明できます。",
        u"まずは、この図をご覧ください。"),
    Silent<Cast::kMathias, 3>(Layer::Figure1),
};
constexpr Step kPrincessTeacher35[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kTheo, 3>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様、僕と一緒に練習しましょう！",
        u"二人でやれば、きっと楽しいですよ！"),
    Silent<Cast::kTheo, 3>(Layer::Figure1),
};
// Guillaume, like Vincent, is switched with FigureByCode, from pose 31 to pose 30 after his line.
constexpr Step kPrincessTeacher36[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    FigureByCode<Cast::kGuillaume, 31>(Layer::Figure1),
    Speaks<Cast::kGuillaume>(u"……構えろ。",
        u"言葉で教えることはない。",
        u"体で覚えろ。"),
    FigureByCode<Cast::kGuillaume, 30>(Layer::Figure1),
};
constexpr Step kPrincessTeacher37[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kBastien, 3>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"怪我をしないのが、一番の上達の近道ですよ。",
        u"まずは、体をよくほぐしましょう。",
        u"兄貴分が、しっかり見てますからね。"),
    Silent<Cast::kBastien, 3>(Layer::Figure1),
};
constexpr Step kPrincessTeacher38[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kCedric, 3>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"まずは、相手の動きを見極めることですな。"),
    Silent<Cast::kCedric, 3>(Layer::Figure1),
};
constexpr Step kPrincessTeacher39[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kOscar, 3>(Layer::Figure1),
    Speaks<Cast::kOscar>(u"俺が教えられるのは、",
        u"旅で覚えた実戦の剣くらいだがな。"),
    Silent<Cast::kOscar, 3>(Layer::Figure1),
};
// Michel, at key 40, is the last knight framed by Speaking and Silent; from key 41 the scenes use
// faces only.
constexpr Step kPrincessTeacher40[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaking<Cast::kMichel, 3>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"ひ、姫様、一緒に剣の稽古をしましょう！",
        u"僕でよければ、お教えします！"),
    Silent<Cast::kMichel, 3>(Layer::Figure1),
};
// Keys 41 to 44 show no figure. The knight's face takes the face slot in place of the princess's
// and stays up when the scene ends.
constexpr Step kPrincessTeacher41[] = {
    CastFace<Cast::kMirrorKnight, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaks<Cast::kMirrorKnight>(u"……汝の影を見よ。それが汝の剣だ。"),
};
constexpr Step kPrincessTeacher42[] = {
    CastFace<Cast::kDuskKnight, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaks<Cast::kDuskKnight>(u"闇の中でも剣を振れるようになれ。"),
};
constexpr Step kPrincessTeacher43[] = {
    CastFace<Cast::kIronKnight, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaks<Cast::kIronKnight>(u"……打て。"),
};
constexpr Step kPrincessTeacher44[] = {
    CastFace<Cast::kCrimsonKnight, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaks<Cast::kCrimsonKnight>(u"熱くなれ、姫！　剣は心で振るうもんだ！"),
};
// Key 45 is the only princess-teacher scene that clears the face layer at its end.
constexpr Step kPrincessTeacher45[] = {
    CastFace<Cast::kOdile, 0, 1>(),
    Backdrop(kBac<"ha260000">),
    TextWindow(),
    Speaks<Cast::kOdile>(u"さあ、姫様。わたくしの剣を写してごらんなさい。"),
    ClearLayer(Layer::Face),
};
// For keys 1 to 12, the princess-student scenes set the text window and the backdrop again after
// the face (and the figure, where there is one), in the reverse order of the teacher side.
constexpr Step kPrincessStudent1[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kPrincess>(u"よろしくお願いします。今日こそ、一本取ってみせます！"),
};
// The lord goes on Figure1 again, in the same pose 31 the teacher side used.
constexpr Step kPrincessStudent2[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kGodefroy>(u"姫君から教えを受けるとはな。",
        u"……まあよい、この宰相、学ぶことを恥とはせぬ。",
        u"存分にやるがよい。"),
};
constexpr Step kPrincessStudent3[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kRaoul>(u"ほう、私に教えるつもりか。",
        u"いいだろう、見せてみろ。",
        u"くだらん剣なら、すぐにやめるぞ。"),
};
constexpr Step kPrincessStudent4[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kBalthazar, 31>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kBalthazar>(u"姫様から手ほどきを受けられるとは！",
        u"この老骨にも、まだまだ学ぶことがあるのう。",
        u"よろしく頼みますぞ！"),
};
constexpr Step kPrincessStudent5[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kErnest, 31>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kErnest>(u"なるほど、姫様の剣には独自の理がある。",
        u"興味深い。学ばせていただきます。"),
};
constexpr Step kPrincessStudent6[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kVictor, 31>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kVictor>(u"殿下の剣には、値打ちがある。",
        u"学んでおいて、損はありません。",
        u"よろしくお願いしますよ。"),
};
constexpr Step kPrincessStudent7[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kGaston, 31>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kGaston>(u"姫さんに教わるのか！　がっはっは、面白え！",
        u"手加減はいらねえぞ！"),
};
constexpr Step kPrincessStudent8[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kArnaud, 31>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kArnaud>(u"ひ、姫様、よろしくお願いします！",
        u"足手まといにならないよう、がんばります！"),
};
constexpr Step kPrincessStudent9[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kRene, 31>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kRene>(u"姫君の剣、しなやかでお美しい。",
        u"ぜひ、学ばせてください。"),
};
// Marguerite's second page follows a switch to pose 131 on Figure1.
constexpr Step kPrincessStudent10[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kMarguerite>(u"姫君に剣を教わるなんて、思いもよりませんでしたわ。",
        u"でも、上に立つ者も学び続けなければ。",
        u"よろしくお願いいたします。"),
    FigureByCode<Cast::kMarguerite, 131>(Layer::Figure1),
    Speaks<Cast::kMarguerite>(u"……なるほど、そう来ますのね。",
        u"わたくしの剣も、まだまだ固かったようですわ。",
        u"お礼を申しますわ、姫君。"),
};
constexpr Step kPrincessStudent11[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kFernand, 31>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kFernand>(u"姫の剣筋、どうにも読みにくいわい。",
        u"その仕組み、教えてもらおうか。"),
};
constexpr Step kPrincessStudent12[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kPierre, 431>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kPierre>(u"姫様が教えてくれるの？　やったあ！",
        u"ちゃんと覚えるから、",
        u"あんまり厳しくしないでね。"),
};
// For keys 21 to 40, except 28 and 36, the princess-student scenes set neither the text window nor
// the backdrop. They rely on the teacher scene played just before and end with EndScene after
// their pages. Hugues speaks in pose 13 here.
constexpr Step kPrincessStudent21[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kHugues, 13>(Layer::Figure1),
    Speaks<Cast::kHugues>(u"姫様に教えていただけるなんて！",
        u"僕、一生懸命ついていきます！",
        u"よろしくお願いします！"),
    EndScene(),
};
// Simon keeps pose 3 as the princess's student, whereas Hugues (21), Roland (23) and Benoit (32)
// use pose 13 on this side.
constexpr Step kPrincessStudent22[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kSimon, 3>(Layer::Figure1),
    Speaks<Cast::kSimon>(u"姫君の剣か。", u"どれほどのものか、見せてもらおう。", u"……ほう、悪くない。"),
    EndScene(),
};
constexpr Step kPrincessStudent23[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kRoland, 13>(Layer::Figure1),
    Speaks<Cast::kRoland>(u"姫様に教わる日が来るとは。", u"では、胸を借りるつもりで参ります。"),
    EndScene(),
};
constexpr Step kPrincessStudent24[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kMarcel, 3>(Layer::Figure1),
    Speaks<Cast::kMarcel>(u"姫君の剣筋は、実に美しい線を描きますね。", u"ぜひ、間近で拝見したいものです。",
        u"よろしくお願いいたします。"),
    EndScene(),
};
constexpr Step kPrincessStudent25[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kRichard, 3>(Layer::Figure1),
    Speaks<Cast::kRichard>(u"姫様自らのご指南、光栄の至りです。",
        u"一挙手一投足、目に焼きつけます。",
        u"いざ、お願いいたします。"),
    EndScene(),
};
// This is the only princess-student scene that puts its figure on Figure2 and branches itself.
// IfVar jumps to Form26::Uniform when VarUniform26 is 1, which shows pose 1031. Otherwise pose 31
// is shown and Goto skips to Form26::Pages. Example: VarUniform26 = 0 gives pose 31, then the
// pages.
constexpr Step kPrincessStudent26[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    IfVar(VarUniform26, Cmp::Eq, 1, Form26::Uniform),
    FigureByCode<Cast::kNoel, 31>(Layer::Figure2),
    Goto(Form26::Pages),
    Label(Form26::Uniform),
    FigureByCode<Cast::kNoel, 1031>(Layer::Figure2),
    Label(Form26::Pages),
    Speaks<Cast::kNoel>(u"姫様が僕に教えるんですか？",
        u"……ふうん。",
        u"じゃあ、お手並み拝見といきますか。"),
    EndScene(),
};
constexpr Step kPrincessStudent27[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kThibault, 3>(Layer::Figure1),
    Speaks<Cast::kThibault>(u"姫様に教わるなんて、こそばゆいや。",
        u"でも、よろしく頼みやす！"),
    EndScene(),
};
// Vincent (28) and Guillaume (36) are the knights that set the text window and backdrop on this
// side, as lords 2 to 12 do. They use FigureByCode with their teacher-side speaking poses 2031 and
// 31.
constexpr Step kPrincessStudent28[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kVincent>(u"……姫が先生か。",
        u"面白い。付き合おう。",
        u"俺を驚かせてみろ。"),
    EndScene(),
};
constexpr Step kPrincessStudent29[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kDamien, 3>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"姫君のご指導、ありがたく承ります。",
        u"未熟者ですが、精一杯努めます。",
        u"よろしくお願いいたします。"),
    EndScene(),
};
constexpr Step kPrincessStudent30[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kJulien, 3>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"姫君から教えを賜るとは……",
        u"この身に余る光栄です。",
        u"一太刀たりとも、無駄にはいたしません。"),
    EndScene(),
};
constexpr Step kPrincessStudent31[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kLeon, 3>(Layer::Figure1),
    Speaks<Cast::kLeon>(u"姫君が先生ですか。",
        u"これは、真面目にやらないと怒られそうだ。",
        u"よろしくお願いしますよ。"),
    EndScene(),
};
constexpr Step kPrincessStudent32[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kBenoit, 13>(Layer::Figure1),
    Speaks<Cast::kBenoit>(u"姫さまの剣、わたし、べんきょう、します！"),
    EndScene(),
};
constexpr Step kPrincessStudent33[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kColin, 3>(Layer::Figure1),
    Speaks<Cast::kColin>(u"姫様、よろしくお願いします。",
        u"この歳で覚えが悪くなりましたが、",
        u"精一杯励みますよ。"),
    EndScene(),
};
constexpr Step kPrincessStudent34[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kMathias, 3>(Layer::Figure1),
    Speaks<Cast::kMathias>(u"姫様の剣術、観察させていただきます。",
        u"理論では説明のつかない部分が、実に興味深い。"),
    EndScene(),
};
constexpr Step kPrincessStudent35[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kTheo, 3>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様に教えてもらえるなんて、嬉しいです！",
        u"僕、もっと強くなりたいんです！"),
    EndScene(),
};
constexpr Step kPrincessStudent36[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kGuillaume, 31>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kGuillaume>(u"……姫が、俺に教えるのか。",
        u"……いいだろう。",
        u"見せてみろ。"),
    EndScene(),
};
constexpr Step kPrincessStudent37[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kBastien, 3>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"姫様、よろしくお願いします。",
        u"俺も、剣の腕を磨かなきゃと思ってたところです。",
        u"遠慮なく、びしびしやってください。"),
    EndScene(),
};
constexpr Step kPrincessStudent38[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kCedric, 3>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"姫様が、この老いぼれにご指導とは。",
        u"年を取っても、学ぶことは尽きませぬな。",
        u"どうぞ、よろしくお願いいたしますぞ。"),
    EndScene(),
};
constexpr Step kPrincessStudent39[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kOscar, 3>(Layer::Figure1),
    Speaks<Cast::kOscar>(u"へえ、姫様が先生とはな。",
        u"サボったらすぐバレちまうか。",
        u"……ちゃんとやるよ、ほんとに。"),
    EndScene(),
};
constexpr Step kPrincessStudent40[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kMichel, 3>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様が、僕の先生ですか？",
        u"う、嬉しいです！　僕、がんばります！"),
    EndScene(),
};
// Keys 41 to 45 replace the face with the knight's own and set the text window and backdrop again;
// keys 41 to 44 end with EndScene.
constexpr Step kPrincessStudent41[] = {
    CastFace<Cast::kMirrorKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kMirrorKnight>(u"……汝の剣、映させてもらおう。"),
    EndScene(),
};
constexpr Step kPrincessStudent42[] = {
    CastFace<Cast::kDuskKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kDuskKnight>(u"姫の剣か。闇を払えるかどうか、見せてもらおう。"),
    EndScene(),
};
constexpr Step kPrincessStudent43[] = {
    CastFace<Cast::kIronKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kIronKnight>(u"……習う。"),
    EndScene(),
};
constexpr Step kPrincessStudent44[] = {
    CastFace<Cast::kCrimsonKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kCrimsonKnight>(u"姫に教わるのか！　燃えてきたぜ！"),
    EndScene(),
};
constexpr Step kPrincessStudent45[] = {
    CastFace<Cast::kOdile, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kOdile>(u"姫様、あなたの剣をわたくしに教えてちょうだい。"),
    EndScene(),
};
// In bouts between two others, the teachers for keys 2 to 12 stand on Figure1 in pose 21 while
// speaking and are switched to pose 20 afterwards. That pose stays up while the student scene
// draws on Figure2. The figure is placed before the text window and the backdrop.
constexpr Step kTeacher2[] = {
    FigureByCode<Cast::kGodefroy, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kGodefroy>(u"剣の腕も政の腕も、鍛えねば錆びる。",
        u"この宰相が直々に見てやろう。",
        u"ありがたく思え。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1),
};
constexpr Step kTeacher3[] = {
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kRaoul>(u"遅い。",
        u"私の剣を見て、盗めるものは盗め。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1),
};
constexpr Step kTeacher4[] = {
    FigureByCode<Cast::kBalthazar, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kBalthazar>(u"さあ、打ち込んでこられよ！",
        u"戦場では待ったは利きませんぞ！",
        u"もっと腰を入れて！"),
    FigureByCode<Cast::kBalthazar, 20>(Layer::Figure1),
};
constexpr Step kTeacher5[] = {
    FigureByCode<Cast::kErnest, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kErnest>(u"闇雲に振るっても上達はしません。",
        u"一振りごとに、その意味を考えなさい。",
        u"さあ、もう一度。"),
    FigureByCode<Cast::kErnest, 20>(Layer::Figure1),
};
constexpr Step kTeacher6[] = {
    FigureByCode<Cast::kVictor, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kVictor>(u"剣を握る手に、力が入りすぎですな。",
        u"力をお抜きなさい。",
        u"そう、それでよろしい。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure1),
};
// Gaston speaks two pages before returning to pose 20.
constexpr Step kTeacher7[] = {
    FigureByCode<Cast::kGaston, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kGaston>(u"おらおら、どうした！",
        u"そんなへっぴり腰じゃ、熊も倒せねえぞ！"),
    Speaks<Cast::kGaston>(u"がっはっは、少しはましになったな！",
        u"よし、今日はここまでだ！　飯にするぞ！"),
    FigureByCode<Cast::kGaston, 20>(Layer::Figure1),
};
constexpr Step kTeacher8[] = {
    FigureByCode<Cast::kArnaud, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kArnaud>(u"え、えっと、僕が教えるんですか……？",
        u"ぼ、防御のことなら少しは……。",
        u"で、では、始めましょう！"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1),
};
constexpr Step kTeacher9[] = {
    FigureByCode<Cast::kRene, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kRene>(u"力で押すばかりが剣ではありません。",
        u"相手の力を受け流すのです。",
        u"そう、柔らかく。"),
    FigureByCode<Cast::kRene, 20>(Layer::Figure1),
};
constexpr Step kTeacher10[] = {
    FigureByCode<Cast::kMarguerite, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kMarguerite>(u"構えを崩してはいけません。",
        u"己の姿勢が崩れれば、守るべきものも崩れますわ。",
        u"もう一本、まいりましょう。"),
    FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1),
};
constexpr Step kTeacher11[] = {
    FigureByCode<Cast::kFernand, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kFernand>(u"相手の目を見い。",
        u"次にどう動くか、そこに書いてある。",
        u"……ほれ、読めたじゃろう？"),
    FigureByCode<Cast::kFernand, 20>(Layer::Figure1),
};
constexpr Step kTeacher12[] = {
    FigureByCode<Cast::kPierre, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kPierre>(u"型はまっすぐ。",
        u"足は肩幅で、剣の先はまっすぐだよ。"),
    FigureByCode<Cast::kPierre, 20>(Layer::Figure1),
};
// As teachers in these bouts, knights 21 to 40 (except 26, 28 and 36) use Speaking and Silent in
// pose 2 on Figure1, against pose 3 in the princess's bouts.
constexpr Step kTeacher21[] = {
    Speaking<Cast::kHugues, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kHugues>(u"僕の剣でよければ、いくらでもお見せします！"),
    Silent<Cast::kHugues, 2>(Layer::Figure1),
};
constexpr Step kTeacher22[] = {
    Speaking<Cast::kSimon, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kSimon>(u"かかってこい。",
        u"俺から一本取れたら、教えることはもうない。",
        u"……まあ、無理だろうがな。"),
    Silent<Cast::kSimon, 2>(Layer::Figure1),
};
constexpr Step kTeacher23[] = {
    Speaking<Cast::kRoland, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kRoland>(u"さあ、正面から来い！",
        u"逃げずに打ち合うことが、強さへの第一歩だ！"),
    Silent<Cast::kRoland, 2>(Layer::Figure1),
};
constexpr Step kTeacher24[] = {
    Speaking<Cast::kMarcel, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kMarcel>(u"焦る必要はありません。",
        u"一歩ずつ、確かに進んでいきましょう。"),
    Silent<Cast::kMarcel, 2>(Layer::Figure1),
};
constexpr Step kTeacher25[] = {
    Speaking<Cast::kRichard, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kRichard>(u"騎士の剣は、誇りとともにあります。",
        u"構えの一つにも、心を込めてください。"),
    Silent<Cast::kRichard, 2>(Layer::Figure1),
};
// Noel's figure goes through ServiceFigure with unit 26 and three pictures (poses 21, 221 and
// 1221); ServiceFigure decides which one shows. The closing Silent reads Uniform26 again.
constexpr Step kTeacher26[] = {
    ServiceFigure(Layer::Figure1, 26, PictureOf<Cast::kNoel, 21>(),
        PictureOf<Cast::kNoel, 221>(), PictureOf<Cast::kNoel, 1221>()),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kNoel>(u"僕の真似をすればいいんですよ。",
        u"……できればの話ですけど。"),
    Silent<Cast::kNoel, 2>(Layer::Figure1, Uniform26::Read),
};
constexpr Step kTeacher27[] = {
    Speaking<Cast::kThibault, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kThibault>(u"力だ、力！　まずは体を鍛えるこった！"),
    Silent<Cast::kThibault, 2>(Layer::Figure1),
};
// Vincent's teacher poses here are 2021, then 2020: his princess-teacher pair 2031 and 2030, each
// minus ten.
constexpr Step kTeacher28[] = {
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kVincent>(u"……来い。",
        u"倒れるまで付き合ってやる。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1),
};
constexpr Step kTeacher29[] = {
    Speaking<Cast::kDamien, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kDamien>(u"型を正しく、繰り返すこと。それが上達の道です。"),
    Silent<Cast::kDamien, 2>(Layer::Figure1),
};
constexpr Step kTeacher30[] = {
    Speaking<Cast::kJulien, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kJulien>(u"剣は、守るためにこそ振るうもの。",
        u"その心を忘れずに、打ち込んでください。"),
    Silent<Cast::kJulien, 2>(Layer::Figure1),
};
constexpr Step kTeacher31[] = {
    Speaking<Cast::kLeon, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kLeon>(u"正面からぶつかるだけが能じゃない。",
        u"かわして、流して、隙を突く。"),
    Silent<Cast::kLeon, 2>(Layer::Figure1),
};
constexpr Step kTeacher32[] = {
    Speaking<Cast::kBenoit, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kBenoit>(u"剣、ゆれています！",
        u"こころ、しずかに。もういちど、どうぞ！"),
    Silent<Cast::kBenoit, 2>(Layer::Figure1),
};
constexpr Step kTeacher33[] = {
    Speaking<Cast::kColin, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kColin>(u"おや、私が教えるのですか。",
        u"では、娘たちと同じく、素振りから始めましょう。",
        u"はい、いち、に、いち、に。"),
    Silent<Cast::kColin, 2>(Layer::Figure1),
};
constexpr Step kTeacher34[] = {
    Speaking<Cast::kMathias, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kMathias>(u"力の向きを考えなさい。",
        u"剣は、梃子と同じ理屈で動いています。",
        u"理解すれば、非力でも十分に戦えます。"),
    Silent<Cast::kMathias, 2>(Layer::Figure1),
};
constexpr Step kTeacher35[] = {
    Speaking<Cast::kTheo, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kTheo>(u"僕も教わってばかりじゃいられません！",
        u"今日は、僕が先生です！",
        u"さあ、いきますよ！"),
    Silent<Cast::kTheo, 2>(Layer::Figure1),
};
// Guillaume teaches in pose 21 and is left in pose 20, the same pair the lords use.
constexpr Step kTeacher36[] = {
    FigureByCode<Cast::kGuillaume, 21>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kGuillaume>(u"……構えろ。",
        u"隙だらけだ。",
        u"もう一度。"),
    FigureByCode<Cast::kGuillaume, 20>(Layer::Figure1),
};
constexpr Step kTeacher37[] = {
    Speaking<Cast::kBastien, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kBastien>(u"無理な体勢で剣を振ると、体を痛めますよ。",
        u"正しい構えを、体に覚えさせましょう。"),
    Silent<Cast::kBastien, 2>(Layer::Figure1),
};
constexpr Step kTeacher38[] = {
    Speaking<Cast::kCedric, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kCedric>(u"相手をよく見ること。",
        u"それができれば、剣は自然と応えてくれるものじゃ。"),
    Silent<Cast::kCedric, 2>(Layer::Figure1),
};
constexpr Step kTeacher39[] = {
    Speaking<Cast::kOscar, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kOscar>(u"俺に教わろうってのか。物好きだな。",
        u"ま、実戦のコツくらいなら教えてやる。",
        u"まずは、足を止めないこった。"),
    Silent<Cast::kOscar, 2>(Layer::Figure1),
};
constexpr Step kTeacher40[] = {
    Speaking<Cast::kMichel, 2>(Layer::Figure1),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kMichel>(u"ぼ、僕が先生役なんて……！",
        u"ええと、こう構えて……真似してみてください！"),
    Silent<Cast::kMichel, 2>(Layer::Figure1),
};
// Keys 41 to 45 show only the knight's face and clear it after the line, so no face is left for
// the student scene, which sets its own.
constexpr Step kTeacher41[] = {
    CastFace<Cast::kMirrorKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kMirrorKnight>(u"……己を映せ。"),
    ClearLayer(Layer::Face),
};
constexpr Step kTeacher42[] = {
    CastFace<Cast::kDuskKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kDuskKnight>(u"闇の剣、その身に刻め。"),
    ClearLayer(Layer::Face),
};
constexpr Step kTeacher43[] = {
    CastFace<Cast::kIronKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kIronKnight>(u"……来い。"),
    ClearLayer(Layer::Face),
};
constexpr Step kTeacher44[] = {
    CastFace<Cast::kCrimsonKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kCrimsonKnight>(u"燃えろ！　燃え尽きるまで打ち込んでこい！"),
    ClearLayer(Layer::Face),
};
constexpr Step kTeacher45[] = {
    CastFace<Cast::kOdile, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kOdile>(u"さあ、いらっしゃい。",
        u"鏡のように、わたくしを写してごらんなさい。"),
    ClearLayer(Layer::Face),
};
// For keys 2 to 12 the student takes Figure2 in pose 41, beside the teacher left on Figure1, and
// the scene ends with EndScene.
constexpr Step kStudent2[] = {
    FigureByCode<Cast::kGodefroy, 41>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kGodefroy>(u"ふん、教えを受けるなど久方ぶりよ。",
        u"よかろう、付き合ってやる。"),
    EndScene(),
};
constexpr Step kStudent3[] = {
    FigureByCode<Cast::kRaoul, 41>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kRaoul>(u"私に何を教えるつもりだ？",
        u"くだらん剣なら、叩き斬る。",
        u"……まあいい、始めろ。"),
    EndScene(),
};
constexpr Step kStudent4[] = {
    FigureByCode<Cast::kBalthazar, 41>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kBalthazar>(u"この老骨にも、まだまだ学ぶことがあるわい！",
        u"よろしく頼むぞ！"),
    EndScene(),
};
constexpr Step kStudent5[] = {
    FigureByCode<Cast::kErnest, 41>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kErnest>(u"なるほど、それは理に適っていますね。",
        u"勉強になります。",
        u"続けてください。"),
    EndScene(),
};
constexpr Step kStudent6[] = {
    FigureByCode<Cast::kVictor, 41>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kVictor>(u"教わるのも、商いの元手のうち。",
        u"強くなれるなら、安いものです。",
        u"よろしくお願いしますよ。"),
    EndScene(),
};
// Gaston switches to pose 441 before his second page.
constexpr Step kStudent7[] = {
    FigureByCode<Cast::kGaston, 41>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kGaston>(u"おう、稽古か！　望むところだ！",
        u"俺様の本気、見せてやるぜ！",
        u"うおおおおっ！"),
    FigureByCode<Cast::kGaston, 441>(Layer::Figure2),
    Speaks<Cast::kGaston>(u"ぜえ、ぜえ……",
        u"が、がっはっは、なかなかやるじゃねえか……！"),
    EndScene(),
};
constexpr Step kStudent8[] = {
    FigureByCode<Cast::kArnaud, 41>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kArnaud>(u"よ、よろしくお願いします！",
        u"あ、あの、お手柔らかに……",
        u"ひいっ！"),
    EndScene(),
};
constexpr Step kStudent9[] = {
    FigureByCode<Cast::kRene, 41>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kRene>(u"ご指導、よろしくお願いいたします。",
        u"まだまだ未熟な身ですので、",
        u"どうか厳しくなさってください。"),
    EndScene(),
};
constexpr Step kStudent10[] = {
    FigureByCode<Cast::kMarguerite, 41>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kMarguerite>(u"教えていただきますわ。",
        u"上に立つ者こそ、学ばなければなりませんもの。",
        u"遠慮は要りません、打ち込んでいらっしゃい。"),
    EndScene(),
};
constexpr Step kStudent11[] = {
    FigureByCode<Cast::kFernand, 41>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kFernand>(u"ふむ、そういう手もあるか。",
        u"年寄りにも、まだ学ぶことはあるわい。",
        u"次は、わしが一本取ってみせるがな。"),
    EndScene(),
};
// Pierre's student pose is 441, where the other lords use 41.
constexpr Step kStudent12[] = {
    FigureByCode<Cast::kPierre, 441>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kPierre>(u"よろしくね！　手加減してよ？",
        u"教わったことは、じいやに自慢するんだ。"),
    EndScene(),
};
// As students, knights 21 to 40 (except 26, 28 and 36) speak in pose 4 on Figure2 and set no text
// window or backdrop, relying on the teacher scene before them. Benoit, in kStudent32, uses pose
// 14.
constexpr Step kStudent21[] = {
    Speaking<Cast::kHugues, 4>(Layer::Figure2),
    Speaks<Cast::kHugues>(u"よろしくお願いします！　全力でいきます！"),
    EndScene(),
};
constexpr Step kStudent22[] = {
    Speaking<Cast::kSimon, 4>(Layer::Figure2),
    Speaks<Cast::kSimon>(u"……教わるのは性に合わないが、",
        u"腕が上がるなら文句はない。",
        u"始めてくれ。"),
    EndScene(),
};
constexpr Step kStudent23[] = {
    Speaking<Cast::kRoland, 4>(Layer::Figure2),
    Speaks<Cast::kRoland>(u"よろしく頼む。", u"正面から、全力でいく。", u"手加減は無用だ。"),
    EndScene(),
};
constexpr Step kStudent24[] = {
    Speaking<Cast::kMarcel, 4>(Layer::Figure2),
    Speaks<Cast::kMarcel>(u"よろしくお願いします。学べることは、何でも学びたいのです。"),
    EndScene(),
};
constexpr Step kStudent25[] = {
    Speaking<Cast::kRichard, 4>(Layer::Figure2),
    Speaks<Cast::kRichard>(u"ご指南、謹んでお受けいたします。"),
    EndScene(),
};
// This calls ServiceFigure on Figure2 with unit 26 and poses 41, 241 and 1241, parallel to
// kTeacher26's 21, 221 and 1221. No Silent step follows, because the scene ends right after the
// page.
constexpr Step kStudent26[] = {
    ServiceFigure(Layer::Figure2, 26, PictureOf<Cast::kNoel, 41>(),
        PictureOf<Cast::kNoel, 241>(), PictureOf<Cast::kNoel, 1241>()),
    Speaks<Cast::kNoel>(u"はあ、稽古ですか。",
        u"……まあ、付き合いますよ。"),
    EndScene(),
};
constexpr Step kStudent27[] = {
    Speaking<Cast::kThibault, 4>(Layer::Figure2),
    Speaks<Cast::kThibault>(u"よろしく頼みやす！"),
    EndScene(),
};
// Vincent's student pose is 2041. Like Guillaume's kStudent36, this scene sets the text window and
// the backdrop itself.
constexpr Step kStudent28[] = {
    FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kVincent>(u"……俺に、何を教えるつもりだ。",
        u"いいだろう、やってみろ。"),
    EndScene(),
};
constexpr Step kStudent29[] = {
    Speaking<Cast::kDamien, 4>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"ご指導、ありがたく承ります。"),
    EndScene(),
};
constexpr Step kStudent30[] = {
    Speaking<Cast::kJulien, 4>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"お願いいたします。",
        u"この身を、もっと鍛えなければなりません。"),
    EndScene(),
};
constexpr Step kStudent31[] = {
    Speaking<Cast::kLeon, 4>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"やれやれ、稽古ですか。",
        u"お手柔らかにお願いしますよ。"),
    EndScene(),
};
constexpr Step kStudent32[] = {
    Speaking<Cast::kBenoit, 14>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"はい、いきます！"),
    EndScene(),
};
constexpr Step kStudent33[] = {
    Speaking<Cast::kColin, 4>(Layer::Figure2),
    Speaks<Cast::kColin>(u"では、よろしくお願いします。"),
    EndScene(),
};
constexpr Step kStudent34[] = {
    Speaking<Cast::kMathias, 4>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"あなたの剣術、分析させていただきます。",
        u"……失礼、教わる立場でしたね。",
        u"よろしくお願いします。"),
    EndScene(),
};
constexpr Step kStudent35[] = {
    Speaking<Cast::kTheo, 4>(Layer::Figure2),
    Speaks<Cast::kTheo>(u"よろしくお願いします！",
        u"僕、絶対に強くなってみせます！"),
    EndScene(),
};
// Guillaume's student scene places the figure before setting the text window and backdrop, the
// same order as kStudent28.
constexpr Step kStudent36[] = {
    FigureByCode<Cast::kGuillaume, 41>(Layer::Figure2),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kGuillaume>(u"……始めろ。",
        u"手加減はするな。",
        u"俺もしない。"),
    EndScene(),
};
constexpr Step kStudent37[] = {
    Speaking<Cast::kBastien, 4>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"よろしくお願いします。",
        u"お互い、怪我のないようにいきましょう。"),
    EndScene(),
};
constexpr Step kStudent38[] = {
    Speaking<Cast::kCedric, 4>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ご指導、よろしくお願いいたしますぞ。",
        u"老いてなお、学ぶことは多いものですな。"),
    EndScene(),
};
constexpr Step kStudent39[] = {
    Speaking<Cast::kOscar, 4>(Layer::Figure2),
    Speaks<Cast::kOscar>(u"おう、手加減はなしで頼むぜ！"),
    EndScene(),
};
constexpr Step kStudent40[] = {
    Speaking<Cast::kMichel, 4>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"よ、よろしくお願いします！",
        u"僕、足を引っ張らないようにがんばります！"),
    EndScene(),
};
// As students, knights 41 to 44 set their face again after the teacher side cleared it.
constexpr Step kStudent41[] = {
    CastFace<Cast::kMirrorKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kMirrorKnight>(u"……映させてもらう。"),
    EndScene(),
};
constexpr Step kStudent42[] = {
    CastFace<Cast::kDuskKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kDuskKnight>(u"闇を深めるためなら、教えも乞おう。"),
    EndScene(),
};
constexpr Step kStudent43[] = {
    CastFace<Cast::kIronKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kIronKnight>(u"……習う。"),
    EndScene(),
};
constexpr Step kStudent44[] = {
    CastFace<Cast::kCrimsonKnight, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kCrimsonKnight>(u"よっしゃあ！　燃えてきたぜ！"),
    EndScene(),
};
constexpr Step kStudent45[] = {
    CastFace<Cast::kOdile, 0, 1>(),
    TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kOdile>(u"よろしくね。",
        u"あなたの剣、写させてもらうわ。"),
    ClearLayer(Layer::Face),
};

// The table has four rule names, each keyed 1 to 13 and 21 to 45: 38 entries per name, 152 in all,
// with no entries for keys 14 to 20. A key picks the same character under every name (2 is
// Godefroy in all four), so adding a key means adding it to each of the four groups.
constexpr SceneDef kTrainingScenes[] = {
    Member<kPrincessTeacher1>(u"PrincessTrainingTeacher", 1),
    Member<kPrincessTeacher2>(u"PrincessTrainingTeacher", 2),
    Member<kPrincessTeacher3>(u"PrincessTrainingTeacher", 3),
    Member<kPrincessTeacher4>(u"PrincessTrainingTeacher", 4),
    Member<kPrincessTeacher5>(u"PrincessTrainingTeacher", 5),
    Member<kPrincessTeacher6>(u"PrincessTrainingTeacher", 6),
    Member<kPrincessTeacher7>(u"PrincessTrainingTeacher", 7),
    Member<kPrincessTeacher8>(u"PrincessTrainingTeacher", 8),
    Member<kPrincessTeacher9>(u"PrincessTrainingTeacher", 9),
    Member<kPrincessTeacher10>(u"PrincessTrainingTeacher", 10),
    Member<kPrincessTeacher11>(u"PrincessTrainingTeacher", 11),
    Member<kPrincessTeacher12>(u"PrincessTrainingTeacher", 12),
    Member<kPrincessTeacher13>(u"PrincessTrainingTeacher", 13),
    Member<kPrincessTeacher21>(u"PrincessTrainingTeacher", 21),
    Member<kPrincessTeacher22>(u"PrincessTrainingTeacher", 22),
    Member<kPrincessTeacher23>(u"PrincessTrainingTeacher", 23),
    Member<kPrincessTeacher24>(u"PrincessTrainingTeacher", 24),
    Member<kPrincessTeacher25>(u"PrincessTrainingTeacher", 25),
    Member<kPrincessTeacher26>(u"PrincessTrainingTeacher", 26),
    Member<kPrincessTeacher27>(u"PrincessTrainingTeacher", 27),
    Member<kPrincessTeacher28>(u"PrincessTrainingTeacher", 28),
    Member<kPrincessTeacher29>(u"PrincessTrainingTeacher", 29),
    Member<kPrincessTeacher30>(u"PrincessTrainingTeacher", 30),
    Member<kPrincessTeacher31>(u"PrincessTrainingTeacher", 31),
    Member<kPrincessTeacher32>(u"PrincessTrainingTeacher", 32),
    Member<kPrincessTeacher33>(u"PrincessTrainingTeacher", 33),
    Member<kPrincessTeacher34>(u"PrincessTrainingTeacher", 34),
    Member<kPrincessTeacher35>(u"PrincessTrainingTeacher", 35),
    Member<kPrincessTeacher36>(u"PrincessTrainingTeacher", 36),
    Member<kPrincessTeacher37>(u"PrincessTrainingTeacher", 37),
    Member<kPrincessTeacher38>(u"PrincessTrainingTeacher", 38),
    Member<kPrincessTeacher39>(u"PrincessTrainingTeacher", 39),
    Member<kPrincessTeacher40>(u"PrincessTrainingTeacher", 40),
    Member<kPrincessTeacher41>(u"PrincessTrainingTeacher", 41),
    Member<kPrincessTeacher42>(u"PrincessTrainingTeacher", 42),
    Member<kPrincessTeacher43>(u"PrincessTrainingTeacher", 43),
    Member<kPrincessTeacher44>(u"PrincessTrainingTeacher", 44),
    Member<kPrincessTeacher45>(u"PrincessTrainingTeacher", 45),

    Member<kPrincessStudent1>(u"PrincessTrainingStudent", 1),
    Member<kPrincessStudent2>(u"PrincessTrainingStudent", 2),
    Member<kPrincessStudent3>(u"PrincessTrainingStudent", 3),
    Member<kPrincessStudent4>(u"PrincessTrainingStudent", 4),
    Member<kPrincessStudent5>(u"PrincessTrainingStudent", 5),
    Member<kPrincessStudent6>(u"PrincessTrainingStudent", 6),
    Member<kPrincessStudent7>(u"PrincessTrainingStudent", 7),
    Member<kPrincessStudent8>(u"PrincessTrainingStudent", 8),
    Member<kPrincessStudent9>(u"PrincessTrainingStudent", 9),
    Member<kPrincessStudent10>(u"PrincessTrainingStudent", 10),
    Member<kPrincessStudent11>(u"PrincessTrainingStudent", 11),
    Member<kPrincessStudent12>(u"PrincessTrainingStudent", 12),
    Member<kPrincessStudent13>(u"PrincessTrainingStudent", 13),
    Member<kPrincessStudent21>(u"PrincessTrainingStudent", 21),
    Member<kPrincessStudent22>(u"PrincessTrainingStudent", 22),
    Member<kPrincessStudent23>(u"PrincessTrainingStudent", 23),
    Member<kPrincessStudent24>(u"PrincessTrainingStudent", 24),
    Member<kPrincessStudent25>(u"PrincessTrainingStudent", 25),
    Member<kPrincessStudent26>(u"PrincessTrainingStudent", 26),
    Member<kPrincessStudent27>(u"PrincessTrainingStudent", 27),
    Member<kPrincessStudent28>(u"PrincessTrainingStudent", 28),
    Member<kPrincessStudent29>(u"PrincessTrainingStudent", 29),
    Member<kPrincessStudent30>(u"PrincessTrainingStudent", 30),
    Member<kPrincessStudent31>(u"PrincessTrainingStudent", 31),
    Member<kPrincessStudent32>(u"PrincessTrainingStudent", 32),
    Member<kPrincessStudent33>(u"PrincessTrainingStudent", 33),
    Member<kPrincessStudent34>(u"PrincessTrainingStudent", 34),
    Member<kPrincessStudent35>(u"PrincessTrainingStudent", 35),
    Member<kPrincessStudent36>(u"PrincessTrainingStudent", 36),
    Member<kPrincessStudent37>(u"PrincessTrainingStudent", 37),
    Member<kPrincessStudent38>(u"PrincessTrainingStudent", 38),
    Member<kPrincessStudent39>(u"PrincessTrainingStudent", 39),
    Member<kPrincessStudent40>(u"PrincessTrainingStudent", 40),
    Member<kPrincessStudent41>(u"PrincessTrainingStudent", 41),
    Member<kPrincessStudent42>(u"PrincessTrainingStudent", 42),
    Member<kPrincessStudent43>(u"PrincessTrainingStudent", 43),
    Member<kPrincessStudent44>(u"PrincessTrainingStudent", 44),
    Member<kPrincessStudent45>(u"PrincessTrainingStudent", 45),

    Member<kPlaceholderBout>(u"TrainingTeacher", 1),
    Member<kTeacher2>(u"TrainingTeacher", 2),
    Member<kTeacher3>(u"TrainingTeacher", 3),
    Member<kTeacher4>(u"TrainingTeacher", 4),
    Member<kTeacher5>(u"TrainingTeacher", 5),
    Member<kTeacher6>(u"TrainingTeacher", 6),
    Member<kTeacher7>(u"TrainingTeacher", 7),
    Member<kTeacher8>(u"TrainingTeacher", 8),
    Member<kTeacher9>(u"TrainingTeacher", 9),
    Member<kTeacher10>(u"TrainingTeacher", 10),
    Member<kTeacher11>(u"TrainingTeacher", 11),
    Member<kTeacher12>(u"TrainingTeacher", 12),
    Member<kPlaceholderBout>(u"TrainingTeacher", 13),
    Member<kTeacher21>(u"TrainingTeacher", 21),
    Member<kTeacher22>(u"TrainingTeacher", 22),
    Member<kTeacher23>(u"TrainingTeacher", 23),
    Member<kTeacher24>(u"TrainingTeacher", 24),
    Member<kTeacher25>(u"TrainingTeacher", 25),
    Member<kTeacher26>(u"TrainingTeacher", 26),
    Member<kTeacher27>(u"TrainingTeacher", 27),
    Member<kTeacher28>(u"TrainingTeacher", 28),
    Member<kTeacher29>(u"TrainingTeacher", 29),
    Member<kTeacher30>(u"TrainingTeacher", 30),
    Member<kTeacher31>(u"TrainingTeacher", 31),
    Member<kTeacher32>(u"TrainingTeacher", 32),
    Member<kTeacher33>(u"TrainingTeacher", 33),
    Member<kTeacher34>(u"TrainingTeacher", 34),
    Member<kTeacher35>(u"TrainingTeacher", 35),
    Member<kTeacher36>(u"TrainingTeacher", 36),
    Member<kTeacher37>(u"TrainingTeacher", 37),
    Member<kTeacher38>(u"TrainingTeacher", 38),
    Member<kTeacher39>(u"TrainingTeacher", 39),
    Member<kTeacher40>(u"TrainingTeacher", 40),
    Member<kTeacher41>(u"TrainingTeacher", 41),
    Member<kTeacher42>(u"TrainingTeacher", 42),
    Member<kTeacher43>(u"TrainingTeacher", 43),
    Member<kTeacher44>(u"TrainingTeacher", 44),
    Member<kTeacher45>(u"TrainingTeacher", 45),

    Member<kPlaceholderBout>(u"TrainingStudent", 1),
    Member<kStudent2>(u"TrainingStudent", 2),
    Member<kStudent3>(u"TrainingStudent", 3),
    Member<kStudent4>(u"TrainingStudent", 4),
    Member<kStudent5>(u"TrainingStudent", 5),
    Member<kStudent6>(u"TrainingStudent", 6),
    Member<kStudent7>(u"TrainingStudent", 7),
    Member<kStudent8>(u"TrainingStudent", 8),
    Member<kStudent9>(u"TrainingStudent", 9),
    Member<kStudent10>(u"TrainingStudent", 10),
    Member<kStudent11>(u"TrainingStudent", 11),
    Member<kStudent12>(u"TrainingStudent", 12),
    Member<kPlaceholderBout>(u"TrainingStudent", 13),
    Member<kStudent21>(u"TrainingStudent", 21),
    Member<kStudent22>(u"TrainingStudent", 22),
    Member<kStudent23>(u"TrainingStudent", 23),
    Member<kStudent24>(u"TrainingStudent", 24),
    Member<kStudent25>(u"TrainingStudent", 25),
    Member<kStudent26>(u"TrainingStudent", 26),
    Member<kStudent27>(u"TrainingStudent", 27),
    Member<kStudent28>(u"TrainingStudent", 28),
    Member<kStudent29>(u"TrainingStudent", 29),
    Member<kStudent30>(u"TrainingStudent", 30),
    Member<kStudent31>(u"TrainingStudent", 31),
    Member<kStudent32>(u"TrainingStudent", 32),
    Member<kStudent33>(u"TrainingStudent", 33),
    Member<kStudent34>(u"TrainingStudent", 34),
    Member<kStudent35>(u"TrainingStudent", 35),
    Member<kStudent36>(u"TrainingStudent", 36),
    Member<kStudent37>(u"TrainingStudent", 37),
    Member<kStudent38>(u"TrainingStudent", 38),
    Member<kStudent39>(u"TrainingStudent", 39),
    Member<kStudent40>(u"TrainingStudent", 40),
    Member<kStudent41>(u"TrainingStudent", 41),
    Member<kStudent42>(u"TrainingStudent", 42),
    Member<kStudent43>(u"TrainingStudent", 43),
    Member<kStudent44>(u"TrainingStudent", 44),
    Member<kStudent45>(u"TrainingStudent", 45),
};

// clang-format on

} // namespace

// This returns a view over the file-scope table, so the span stays valid for the whole program.
std::span<const SceneDef> TrainingScenes()
{
    return kTrainingScenes;
}

} // namespace GTav
