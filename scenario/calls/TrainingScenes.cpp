// Training: PrincessTrainingTeacher and PrincessTrainingStudent (a bout
// with the princess), TrainingTeacher and TrainingStudent (a bout between
// two others). The teacher's side leaves the stage set for the student's;
// the student's side ends the scene. A knight shows its serving figure
// while its master is the princess (unit 26 only in uniform, when
// VarUniform26 allows it). No scene here changes the game: the training
// command computes the bout's effects.
#include "scenario/calls/TrainingScenes.h"

#include "scenario/calls/CallCast.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace CallCast;

constexpr const char16_t* kTrainingGround = u"tav/spr/bac/ha260000.spr";
constexpr int kUniform26 = 740;
constexpr int kUniform = 1; // labels of unit 26's two forms
constexpr int kPages = 2;

// clang-format off

// Pairings that never happen: a placeholder page.
constexpr Step kPrincessTeacher13[] = {
    Page(kCelestin, kPlaceholder, u"", u""),
};
constexpr Step kPrincessStudent13[] = {
    Page(kCelestin, kPlaceholder, u""),
};
constexpr Step kPlaceholderBout[] = {
    Page(kBook, kPlaceholder, u"", u""),
};

constexpr Step kPrincessTeacher1[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Page(kPrincess, u"さあ、構えて。わたしが教えられることは、全部伝えるわ。"),
};
constexpr Step kPrincessTeacher2[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Figure1(u"tav/spr/cha/ca030031.spr"),
    Page(kGodefroy, u"姫君、剣など下々の者の仕事と思し召すな。",
        u"王たる者、身を守る術くらいは心得ておくものだ。",
        u"この宰相が手ほどきしてしんぜよう。"),
};
constexpr Step kPrincessTeacher3[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Figure1(u"tav/spr/cha/ca050031.spr"),
    Page(kRaoul, u"構えが甘い。",
        u"そんな腕では、私の前に立った瞬間に終わりだ。",
        u"もう一度だ。死ぬ気で来い。"),
};
constexpr Step kPrincessTeacher4[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Figure1(u"tav/spr/cha/cb000031.spr"),
    Page(kBalthazar, u"姫様、まずは足腰じゃ！",
        u"剣は腕ではなく、体全体で振るうもの。",
        u"さあ、この老骨に打ち込んでみなされい！"),
};
constexpr Step kPrincessTeacher5[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Figure1(u"tav/spr/cha/cb010031.spr"),
    Page(kErnest, u"目ではなく、耳で相手を感じるのです。さあ、始めましょう。"),
};
constexpr Step kPrincessTeacher6[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Figure1(u"tav/spr/cha/cb020031.spr"),
    Page(kVictor, u"筋は悪くありませんな。",
        u"ですが、迷いが太刀筋に出ておりますよ。",
        u"相手だけをご覧なさい。"),
};
constexpr Step kPrincessTeacher7[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Figure1(u"tav/spr/cha/cb030031.spr"),
    Page(kGaston, u"がっはっは！　姫さん、腰が引けてるぞ！",
        u"剣ってのはな、こうやって振り回すもんだ！"),
    Figure1(u"tav/spr/cha/cb030131.spr"),
    Page(kGaston, u"おっと、真似しなくていい！",
        u"姫さんは、姫さんのやり方で強くなりゃいいんだ！"),
};
constexpr Step kPrincessTeacher8[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Figure1(u"tav/spr/cha/cb040031.spr"),
    Page(kArnaud, u"え、えっと、まずは、防ぐことから覚えましょう……！"),
};
constexpr Step kPrincessTeacher9[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Figure1(u"tav/spr/cha/cb050031.spr"),
    Page(kRene, u"焦らずに、ゆっくりと。",
        u"呼吸を整えることが、何より大切です。"),
    Page(kRene, u"そう、お上手です。",
        u"力を抜いて、流れに身を任せて。",
        u"剣は、舞うように振るうものですよ。"),
};
constexpr Step kPrincessTeacher10[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Figure1(u"tav/spr/cha/cb060031.spr"),
    Page(kMarguerite, u"背筋をお伸ばしなさい。",
        u"領主たる者、剣を握る姿にも威厳が要りますのよ。",
        u"わたくしの構えを、よくご覧なさい。"),
};
constexpr Step kPrincessTeacher11[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Figure1(u"tav/spr/cha/cb070031.spr"),
    Page(kFernand, u"正面から打ち合うのは愚策じゃ。",
        u"相手の隙を読み、最小の力で崩す。",
        u"からくりと同じ理屈よ。"),
    Page(kFernand, u"ほれ、今のは読まれておったぞ。",
        u"もう一手、先を考えんか。"),
};
constexpr Step kPrincessTeacher12[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Figure1(u"tav/spr/cha/cb080431.spr"),
    Page(kPierre, u"基本の型を、まずは百回だって。",
        u"じいやがそう言ってたもん。ぼくが数えるからね。",
        u"さあ、始めて！"),
};
constexpr Step kPrincessTeacher21[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 21, u"tav/spr/cha/cc000031.spr", u"tav/spr/cha/cc001031.spr"),
    Page(kHugues, u"姫様、剣の握りはこうです。",
        u"力を入れすぎないで、でもしっかりと。"),
    ServiceFigure(kLayerFigure1, 21, u"tav/spr/cha/cc000030.spr", u"tav/spr/cha/cc001030.spr"),
};
constexpr Step kPrincessTeacher22[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 22, u"tav/spr/cha/cc010031.spr", u"tav/spr/cha/cc011031.spr"),
    Page(kSimon, u"まずは俺に一太刀入れてみろ。", u"できたら、褒めてやる。"),
    Page(kSimon, u"……悪くない。", u"だが、相手が俺でなければ、", u"今ので斬られていたぞ。"),
    ServiceFigure(kLayerFigure1, 22, u"tav/spr/cha/cc010030.spr", u"tav/spr/cha/cc011030.spr"),
};
constexpr Step kPrincessTeacher23[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 23, u"tav/spr/cha/cc020031.spr", u"tav/spr/cha/cc021031.spr"),
    Page(kRoland, u"姫様、まずは構えからです。", u"真っ向からの打ち込み、参りますよ。"),
    ServiceFigure(kLayerFigure1, 23, u"tav/spr/cha/cc020231.spr", u"tav/spr/cha/cc021231.spr"),
    Page(kRoland, u"そう、その意気です。", u"剣に迷いがないのが、一番の強さです。", u"もう一本、いきましょう。"),
    ServiceFigure(kLayerFigure1, 23, u"tav/spr/cha/cc020030.spr", u"tav/spr/cha/cc021030.spr"),
};
constexpr Step kPrincessTeacher24[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 24, u"tav/spr/cha/cc030031.spr", u"tav/spr/cha/cc031031.spr"),
    Page(kMarcel, u"力任せはいけません。",
        u"剣先で、美しい線を描くように。",
        u"……そう、今のは絵になっていましたよ。"),
    ServiceFigure(kLayerFigure1, 24, u"tav/spr/cha/cc030131.spr", u"tav/spr/cha/cc031131.spr"),
    Page(kMarcel, u"今日はここまでにしましょう。",
        u"無理は禁物ですよ、姫君。"),
    ServiceFigure(kLayerFigure1, 24, u"tav/spr/cha/cc030030.spr", u"tav/spr/cha/cc031030.spr"),
};
constexpr Step kPrincessTeacher25[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 25, u"tav/spr/cha/cc040031.spr", u"tav/spr/cha/cc041031.spr"),
    Page(kRichard, u"僕の家に伝わる剣術、姫様にお教えします！"),
    ServiceFigure(kLayerFigure1, 25, u"tav/spr/cha/cc040030.spr", u"tav/spr/cha/cc041030.spr"),
};
constexpr Step kPrincessTeacher26[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 26, u"tav/spr/cha/cc050031.spr",
        u"tav/spr/cha/cc050031.spr", u"tav/spr/cha/cc051031.spr"),
    Page(kNoel, u"はあ、僕が教えるんですか。",
        u"……まあ、いいですけど。"),
    ServiceFigure(kLayerFigure1, 26, u"tav/spr/cha/cc050231.spr",
        u"tav/spr/cha/cc050231.spr", u"tav/spr/cha/cc051231.spr"),
    Page(kNoel, u"違います、そうじゃなくて。",
        u"……ほら、こうです。",
        u"なんだ、やればできるじゃないですか。"),
    ServiceFigure(kLayerFigure1, 26, u"tav/spr/cha/cc050030.spr",
        u"tav/spr/cha/cc050030.spr", u"tav/spr/cha/cc051030.spr"),
};
constexpr Step kPrincessTeacher27[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 27, u"tav/spr/cha/cc060031.spr", u"tav/spr/cha/cc061031.spr"),
    Page(kThibault, u"姫様、力勝負なら任せてくだせえ！",
        u"まずは、腕立てから始めやしょう！"),
    ServiceFigure(kLayerFigure1, 27, u"tav/spr/cha/cc060030.spr", u"tav/spr/cha/cc061030.spr"),
};
constexpr Step kPrincessTeacher28[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Sprite(kLayerFigure1, u"tav/spr/cha/cd002031.spr"),
    Page(kVincent, u"……もっと本気で来い。",
        u"手加減されていると思われては、俺の名折れだ。"),
    Sprite(kLayerFigure1, u"tav/spr/cha/cd002030.spr"),
};
constexpr Step kPrincessTeacher29[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 29, u"tav/spr/cha/cd010031.spr", u"tav/spr/cha/cd011031.spr"),
    Page(kDamien, u"まずは基本の型から参りましょう。",
        u"繰り返しこそが、剣の道の近道です。",
        u"僭越ながら、お相手いたします。"),
    ServiceFigure(kLayerFigure1, 29, u"tav/spr/cha/cd010030.spr", u"tav/spr/cha/cd011030.spr"),
};
constexpr Step kPrincessTeacher30[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 30, u"tav/spr/cha/cd020031.spr", u"tav/spr/cha/cd021031.spr"),
    Page(kJulien, u"姫君、私の動きをよくご覧ください。",
        u"一つひとつに、意味がございます。"),
    Page(kJulien, u"……お見事です。",
        u"その一太刀を、どうかお忘れなきよう。",
        u"きっと、姫君を守ってくれます。"),
    ServiceFigure(kLayerFigure1, 30, u"tav/spr/cha/cd020030.spr", u"tav/spr/cha/cd021030.spr"),
};
constexpr Step kPrincessTeacher31[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 31, u"tav/spr/cha/cd030031.spr", u"tav/spr/cha/cd031031.spr"),
    Page(kLeon, u"やれやれ、姫君に剣の指南とは。",
        u"まあ、避け方くらいはお教えしましょう。"),
    ServiceFigure(kLayerFigure1, 31, u"tav/spr/cha/cd030030.spr", u"tav/spr/cha/cd031030.spr"),
};
constexpr Step kPrincessTeacher32[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 32, u"tav/spr/cha/cd040131.spr", u"tav/spr/cha/cd041131.spr"),
    Page(kBenoit, u"姫さま、かまえて。わたしの剣、よく、見てください！"),
    ServiceFigure(kLayerFigure1, 32, u"tav/spr/cha/cd040030.spr", u"tav/spr/cha/cd041030.spr"),
};
constexpr Step kPrincessTeacher33[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 33, u"tav/spr/cha/cd050031.spr", u"tav/spr/cha/cd051031.spr"),
    Page(kColin, u"私が姫様にお教えするとは、畏れ多い。",
        u"では、まずは体をほぐすところから参りましょう。"),
    ServiceFigure(kLayerFigure1, 33, u"tav/spr/cha/cd050030.spr", u"tav/spr/cha/cd051030.spr"),
};
constexpr Step kPrincessTeacher34[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 34, u"tav/spr/cha/cd060031.spr", u"tav/spr/cha/cd061031.spr"),
    Page(kMathias, u"剣の軌道は、すべて理論で説明できます。",
        u"まずは、この図をご覧ください。"),
    ServiceFigure(kLayerFigure1, 34, u"tav/spr/cha/cd060030.spr", u"tav/spr/cha/cd061030.spr"),
};
constexpr Step kPrincessTeacher35[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 35, u"tav/spr/cha/cd070031.spr", u"tav/spr/cha/cd072031.spr"),
    Page(kTheo, u"姫様、僕と一緒に練習しましょう！",
        u"二人でやれば、きっと楽しいですよ！"),
    ServiceFigure(kLayerFigure1, 35, u"tav/spr/cha/cd070030.spr", u"tav/spr/cha/cd072030.spr"),
};
constexpr Step kPrincessTeacher36[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    Sprite(kLayerFigure1, u"tav/spr/cha/cd080031.spr"),
    Page(kGuillaume, u"……構えろ。",
        u"言葉で教えることはない。",
        u"体で覚えろ。"),
    Sprite(kLayerFigure1, u"tav/spr/cha/cd080030.spr"),
};
constexpr Step kPrincessTeacher37[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 37, u"tav/spr/cha/cd090031.spr", u"tav/spr/cha/cd091031.spr"),
    Page(kBastien, u"怪我をしないのが、一番の上達の近道ですよ。",
        u"まずは、体をよくほぐしましょう。",
        u"兄貴分が、しっかり見てますからね。"),
    ServiceFigure(kLayerFigure1, 37, u"tav/spr/cha/cd090030.spr", u"tav/spr/cha/cd091030.spr"),
};
constexpr Step kPrincessTeacher38[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 38, u"tav/spr/cha/cd100031.spr", u"tav/spr/cha/cd101031.spr"),
    Page(kCedric, u"まずは、相手の動きを見極めることですな。"),
    ServiceFigure(kLayerFigure1, 38, u"tav/spr/cha/cd100030.spr", u"tav/spr/cha/cd101030.spr"),
};
constexpr Step kPrincessTeacher39[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 39, u"tav/spr/cha/cd110031.spr", u"tav/spr/cha/cd111031.spr"),
    Page(kOscar, u"俺が教えられるのは、",
        u"旅で覚えた実戦の剣くらいだがな。"),
    ServiceFigure(kLayerFigure1, 39, u"tav/spr/cha/cd110030.spr", u"tav/spr/cha/cd111030.spr"),
};
constexpr Step kPrincessTeacher40[] = {
    Face(kPrincessFace),
    Backdrop(kTrainingGround),
    TextWindow(),
    ServiceFigure(kLayerFigure1, 40, u"tav/spr/cha/cd120031.spr", u"tav/spr/cha/cd121031.spr"),
    Page(kMichel, u"ひ、姫様、一緒に剣の稽古をしましょう！",
        u"僕でよければ、お教えします！"),
    ServiceFigure(kLayerFigure1, 40, u"tav/spr/cha/cd120030.spr", u"tav/spr/cha/cd121030.spr"),
};
constexpr Step kPrincessTeacher41[] = {
    Face(u"tav/spr/cha/cd130001.spr"),
    Backdrop(kTrainingGround),
    TextWindow(),
    Page(kMirrorKnight, u"……汝の影を見よ。それが汝の剣だ。"),
};
constexpr Step kPrincessTeacher42[] = {
    Face(u"tav/spr/cha/cd140001.spr"),
    Backdrop(kTrainingGround),
    TextWindow(),
    Page(kDuskKnight, u"闇の中でも剣を振れるようになれ。"),
};
constexpr Step kPrincessTeacher43[] = {
    Face(u"tav/spr/cha/cd150001.spr"),
    Backdrop(kTrainingGround),
    TextWindow(),
    Page(kIronKnight, u"……打て。"),
};
constexpr Step kPrincessTeacher44[] = {
    Face(u"tav/spr/cha/cd160001.spr"),
    Backdrop(kTrainingGround),
    TextWindow(),
    Page(kCrimsonKnight, u"熱くなれ、姫！　剣は心で振るうもんだ！"),
};
constexpr Step kPrincessTeacher45[] = {
    Face(u"tav/spr/cha/cd170001.spr"),
    Backdrop(kTrainingGround),
    TextWindow(),
    Page(kOdile, u"さあ、姫様。わたくしの剣を写してごらんなさい。"),
    ClearLayer(kLayerFace),
};
constexpr Step kPrincessStudent1[] = {
    Face(kPrincessFace),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kPrincess, u"よろしくお願いします。今日こそ、一本取ってみせます！"),
};
constexpr Step kPrincessStudent2[] = {
    Face(kPrincessFace),
    Figure1(u"tav/spr/cha/ca030031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kGodefroy, u"姫君から教えを受けるとはな。",
        u"……まあよい、この宰相、学ぶことを恥とはせぬ。",
        u"存分にやるがよい。"),
};
constexpr Step kPrincessStudent3[] = {
    Face(kPrincessFace),
    Figure1(u"tav/spr/cha/ca050031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kRaoul, u"ほう、私に教えるつもりか。",
        u"いいだろう、見せてみろ。",
        u"くだらん剣なら、すぐにやめるぞ。"),
};
constexpr Step kPrincessStudent4[] = {
    Face(kPrincessFace),
    Figure1(u"tav/spr/cha/cb000031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kBalthazar, u"姫様から手ほどきを受けられるとは！",
        u"この老骨にも、まだまだ学ぶことがあるのう。",
        u"よろしく頼みますぞ！"),
};
constexpr Step kPrincessStudent5[] = {
    Face(kPrincessFace),
    Figure1(u"tav/spr/cha/cb010031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kErnest, u"なるほど、姫様の剣には独自の理がある。",
        u"興味深い。学ばせていただきます。"),
};
constexpr Step kPrincessStudent6[] = {
    Face(kPrincessFace),
    Figure1(u"tav/spr/cha/cb020031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kVictor, u"殿下の剣には、値打ちがある。",
        u"学んでおいて、損はありません。",
        u"よろしくお願いしますよ。"),
};
constexpr Step kPrincessStudent7[] = {
    Face(kPrincessFace),
    Figure1(u"tav/spr/cha/cb030031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kGaston, u"姫さんに教わるのか！　がっはっは、面白え！",
        u"手加減はいらねえぞ！"),
};
constexpr Step kPrincessStudent8[] = {
    Face(kPrincessFace),
    Figure1(u"tav/spr/cha/cb040031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kArnaud, u"ひ、姫様、よろしくお願いします！",
        u"足手まといにならないよう、がんばります！"),
};
constexpr Step kPrincessStudent9[] = {
    Face(kPrincessFace),
    Figure1(u"tav/spr/cha/cb050031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kRene, u"姫君の剣、しなやかでお美しい。",
        u"ぜひ、学ばせてください。"),
};
constexpr Step kPrincessStudent10[] = {
    Face(kPrincessFace),
    Figure1(u"tav/spr/cha/cb060031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kMarguerite, u"姫君に剣を教わるなんて、思いもよりませんでしたわ。",
        u"でも、上に立つ者も学び続けなければ。",
        u"よろしくお願いいたします。"),
    Figure1(u"tav/spr/cha/cb060131.spr"),
    Page(kMarguerite, u"……なるほど、そう来ますのね。",
        u"わたくしの剣も、まだまだ固かったようですわ。",
        u"お礼を申しますわ、姫君。"),
};
constexpr Step kPrincessStudent11[] = {
    Face(kPrincessFace),
    Figure1(u"tav/spr/cha/cb070031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kFernand, u"姫の剣筋、どうにも読みにくいわい。",
        u"その仕組み、教えてもらおうか。"),
};
constexpr Step kPrincessStudent12[] = {
    Face(kPrincessFace),
    Figure1(u"tav/spr/cha/cb080431.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kPierre, u"姫様が教えてくれるの？　やったあ！",
        u"ちゃんと覚えるから、",
        u"あんまり厳しくしないでね。"),
};
constexpr Step kPrincessStudent21[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 21, u"tav/spr/cha/cc000131.spr", u"tav/spr/cha/cc001131.spr"),
    Page(kHugues, u"姫様に教えていただけるなんて！",
        u"僕、一生懸命ついていきます！",
        u"よろしくお願いします！"),
    EndScene(),
};
constexpr Step kPrincessStudent22[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 22, u"tav/spr/cha/cc010031.spr", u"tav/spr/cha/cc011031.spr"),
    Page(kSimon, u"姫君の剣か。", u"どれほどのものか、見せてもらおう。", u"……ほう、悪くない。"),
    EndScene(),
};
constexpr Step kPrincessStudent23[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 23, u"tav/spr/cha/cc020131.spr", u"tav/spr/cha/cc021131.spr"),
    Page(kRoland, u"姫様に教わる日が来るとは。", u"では、胸を借りるつもりで参ります。"),
    EndScene(),
};
constexpr Step kPrincessStudent24[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 24, u"tav/spr/cha/cc030031.spr", u"tav/spr/cha/cc031031.spr"),
    Page(kMarcel, u"姫君の剣筋は、実に美しい線を描きますね。", u"ぜひ、間近で拝見したいものです。",
        u"よろしくお願いいたします。"),
    EndScene(),
};
constexpr Step kPrincessStudent25[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 25, u"tav/spr/cha/cc040031.spr", u"tav/spr/cha/cc041031.spr"),
    Page(kRichard, u"姫様自らのご指南、光栄の至りです。",
        u"一挙手一投足、目に焼きつけます。",
        u"いざ、お願いいたします。"),
    EndScene(),
};
constexpr Step kPrincessStudent26[] = {
    Face(kPrincessFace),
    IfVar(kUniform26, Cmp::Eq, 1, kUniform),
    Figure2(u"tav/spr/cha/cc050031.spr"),
    Goto(kPages),
    Label(kUniform),
    Figure2(u"tav/spr/cha/cc051031.spr"),
    Label(kPages),
    Page(kNoel, u"姫様が僕に教えるんですか？",
        u"……ふうん。",
        u"じゃあ、お手並み拝見といきますか。"),
    EndScene(),
};
constexpr Step kPrincessStudent27[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 27, u"tav/spr/cha/cc060031.spr", u"tav/spr/cha/cc061031.spr"),
    Page(kThibault, u"姫様に教わるなんて、こそばゆいや。",
        u"でも、よろしく頼みやす！"),
    EndScene(),
};
constexpr Step kPrincessStudent28[] = {
    Face(kPrincessFace),
    Sprite(kLayerFigure1, u"tav/spr/cha/cd002031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kVincent, u"……姫が先生か。",
        u"面白い。付き合おう。",
        u"俺を驚かせてみろ。"),
    EndScene(),
};
constexpr Step kPrincessStudent29[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 29, u"tav/spr/cha/cd010031.spr", u"tav/spr/cha/cd011031.spr"),
    Page(kDamien, u"姫君のご指導、ありがたく承ります。",
        u"未熟者ですが、精一杯努めます。",
        u"よろしくお願いいたします。"),
    EndScene(),
};
constexpr Step kPrincessStudent30[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 30, u"tav/spr/cha/cd020031.spr", u"tav/spr/cha/cd021031.spr"),
    Page(kJulien, u"姫君から教えを賜るとは……",
        u"この身に余る光栄です。",
        u"一太刀たりとも、無駄にはいたしません。"),
    EndScene(),
};
constexpr Step kPrincessStudent31[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 31, u"tav/spr/cha/cd030031.spr", u"tav/spr/cha/cd031031.spr"),
    Page(kLeon, u"姫君が先生ですか。",
        u"これは、真面目にやらないと怒られそうだ。",
        u"よろしくお願いしますよ。"),
    EndScene(),
};
constexpr Step kPrincessStudent32[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 32, u"tav/spr/cha/cd040131.spr", u"tav/spr/cha/cd041131.spr"),
    Page(kBenoit, u"姫さまの剣、わたし、べんきょう、します！"),
    EndScene(),
};
constexpr Step kPrincessStudent33[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 33, u"tav/spr/cha/cd050031.spr", u"tav/spr/cha/cd051031.spr"),
    Page(kColin, u"姫様、よろしくお願いします。",
        u"この歳で覚えが悪くなりましたが、",
        u"精一杯励みますよ。"),
    EndScene(),
};
constexpr Step kPrincessStudent34[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 34, u"tav/spr/cha/cd060031.spr", u"tav/spr/cha/cd061031.spr"),
    Page(kMathias, u"姫様の剣術、観察させていただきます。",
        u"理論では説明のつかない部分が、実に興味深い。"),
    EndScene(),
};
constexpr Step kPrincessStudent35[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 35, u"tav/spr/cha/cd070031.spr", u"tav/spr/cha/cd072031.spr"),
    Page(kTheo, u"姫様に教えてもらえるなんて、嬉しいです！",
        u"僕、もっと強くなりたいんです！"),
    EndScene(),
};
constexpr Step kPrincessStudent36[] = {
    Face(kPrincessFace),
    Sprite(kLayerFigure1, u"tav/spr/cha/cd080031.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kGuillaume, u"……姫が、俺に教えるのか。",
        u"……いいだろう。",
        u"見せてみろ。"),
    EndScene(),
};
constexpr Step kPrincessStudent37[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 37, u"tav/spr/cha/cd090031.spr", u"tav/spr/cha/cd091031.spr"),
    Page(kBastien, u"姫様、よろしくお願いします。",
        u"俺も、剣の腕を磨かなきゃと思ってたところです。",
        u"遠慮なく、びしびしやってください。"),
    EndScene(),
};
constexpr Step kPrincessStudent38[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 38, u"tav/spr/cha/cd100031.spr", u"tav/spr/cha/cd101031.spr"),
    Page(kCedric, u"姫様が、この老いぼれにご指導とは。",
        u"年を取っても、学ぶことは尽きませぬな。",
        u"どうぞ、よろしくお願いいたしますぞ。"),
    EndScene(),
};
constexpr Step kPrincessStudent39[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 39, u"tav/spr/cha/cd110031.spr", u"tav/spr/cha/cd111031.spr"),
    Page(kOscar, u"へえ、姫様が先生とはな。",
        u"サボったらすぐバレちまうか。",
        u"……ちゃんとやるよ、ほんとに。"),
    EndScene(),
};
constexpr Step kPrincessStudent40[] = {
    Face(kPrincessFace),
    ServiceFigure(kLayerFigure1, 40, u"tav/spr/cha/cd120031.spr", u"tav/spr/cha/cd121031.spr"),
    Page(kMichel, u"姫様が、僕の先生ですか？",
        u"う、嬉しいです！　僕、がんばります！"),
    EndScene(),
};
constexpr Step kPrincessStudent41[] = {
    Face(u"tav/spr/cha/cd130001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kMirrorKnight, u"……汝の剣、映させてもらおう。"),
    EndScene(),
};
constexpr Step kPrincessStudent42[] = {
    Face(u"tav/spr/cha/cd140001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kDuskKnight, u"姫の剣か。闇を払えるかどうか、見せてもらおう。"),
    EndScene(),
};
constexpr Step kPrincessStudent43[] = {
    Face(u"tav/spr/cha/cd150001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kIronKnight, u"……習う。"),
    EndScene(),
};
constexpr Step kPrincessStudent44[] = {
    Face(u"tav/spr/cha/cd160001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kCrimsonKnight, u"姫に教わるのか！　燃えてきたぜ！"),
    EndScene(),
};
constexpr Step kPrincessStudent45[] = {
    Face(u"tav/spr/cha/cd170001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kOdile, u"姫様、あなたの剣をわたくしに教えてちょうだい。"),
    EndScene(),
};
constexpr Step kTeacher2[] = {
    Figure1(u"tav/spr/cha/ca030021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kGodefroy, u"剣の腕も政の腕も、鍛えねば錆びる。",
        u"この宰相が直々に見てやろう。",
        u"ありがたく思え。"),
    Figure1(u"tav/spr/cha/ca030020.spr"),
};
constexpr Step kTeacher3[] = {
    Figure1(u"tav/spr/cha/ca050021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kRaoul, u"遅い。",
        u"私の剣を見て、盗めるものは盗め。"),
    Figure1(u"tav/spr/cha/ca050020.spr"),
};
constexpr Step kTeacher4[] = {
    Figure1(u"tav/spr/cha/cb000021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kBalthazar, u"さあ、打ち込んでこられよ！",
        u"戦場では待ったは利きませんぞ！",
        u"もっと腰を入れて！"),
    Figure1(u"tav/spr/cha/cb000020.spr"),
};
constexpr Step kTeacher5[] = {
    Figure1(u"tav/spr/cha/cb010021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kErnest, u"闇雲に振るっても上達はしません。",
        u"一振りごとに、その意味を考えなさい。",
        u"さあ、もう一度。"),
    Figure1(u"tav/spr/cha/cb010020.spr"),
};
constexpr Step kTeacher6[] = {
    Figure1(u"tav/spr/cha/cb020021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kVictor, u"剣を握る手に、力が入りすぎですな。",
        u"力をお抜きなさい。",
        u"そう、それでよろしい。"),
    Figure1(u"tav/spr/cha/cb020020.spr"),
};
constexpr Step kTeacher7[] = {
    Figure1(u"tav/spr/cha/cb030021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kGaston, u"おらおら、どうした！",
        u"そんなへっぴり腰じゃ、熊も倒せねえぞ！"),
    Page(kGaston, u"がっはっは、少しはましになったな！",
        u"よし、今日はここまでだ！　飯にするぞ！"),
    Figure1(u"tav/spr/cha/cb030020.spr"),
};
constexpr Step kTeacher8[] = {
    Figure1(u"tav/spr/cha/cb040021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kArnaud, u"え、えっと、僕が教えるんですか……？",
        u"ぼ、防御のことなら少しは……。",
        u"で、では、始めましょう！"),
    Figure1(u"tav/spr/cha/cb040020.spr"),
};
constexpr Step kTeacher9[] = {
    Figure1(u"tav/spr/cha/cb050021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kRene, u"力で押すばかりが剣ではありません。",
        u"相手の力を受け流すのです。",
        u"そう、柔らかく。"),
    Figure1(u"tav/spr/cha/cb050020.spr"),
};
constexpr Step kTeacher10[] = {
    Figure1(u"tav/spr/cha/cb060021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kMarguerite, u"構えを崩してはいけません。",
        u"己の姿勢が崩れれば、守るべきものも崩れますわ。",
        u"もう一本、まいりましょう。"),
    Figure1(u"tav/spr/cha/cb060020.spr"),
};
constexpr Step kTeacher11[] = {
    Figure1(u"tav/spr/cha/cb070021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kFernand, u"相手の目を見い。",
        u"次にどう動くか、そこに書いてある。",
        u"……ほれ、読めたじゃろう？"),
    Figure1(u"tav/spr/cha/cb070020.spr"),
};
constexpr Step kTeacher12[] = {
    Figure1(u"tav/spr/cha/cb080021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kPierre, u"型はまっすぐ。",
        u"足は肩幅で、剣の先はまっすぐだよ。"),
    Figure1(u"tav/spr/cha/cb080020.spr"),
};
constexpr Step kTeacher21[] = {
    ServiceFigure(kLayerFigure1, 21, u"tav/spr/cha/cc000021.spr", u"tav/spr/cha/cc001021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kHugues, u"僕の剣でよければ、いくらでもお見せします！"),
    ServiceFigure(kLayerFigure1, 21, u"tav/spr/cha/cc000020.spr", u"tav/spr/cha/cc001020.spr"),
};
constexpr Step kTeacher22[] = {
    ServiceFigure(kLayerFigure1, 22, u"tav/spr/cha/cc010021.spr", u"tav/spr/cha/cc011021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kSimon, u"かかってこい。",
        u"俺から一本取れたら、教えることはもうない。",
        u"……まあ、無理だろうがな。"),
    ServiceFigure(kLayerFigure1, 22, u"tav/spr/cha/cc010020.spr", u"tav/spr/cha/cc011020.spr"),
};
constexpr Step kTeacher23[] = {
    ServiceFigure(kLayerFigure1, 23, u"tav/spr/cha/cc020021.spr", u"tav/spr/cha/cc021021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kRoland, u"さあ、正面から来い！",
        u"逃げずに打ち合うことが、強さへの第一歩だ！"),
    ServiceFigure(kLayerFigure1, 23, u"tav/spr/cha/cc020020.spr", u"tav/spr/cha/cc021020.spr"),
};
constexpr Step kTeacher24[] = {
    ServiceFigure(kLayerFigure1, 24, u"tav/spr/cha/cc030021.spr", u"tav/spr/cha/cc031021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kMarcel, u"焦る必要はありません。",
        u"一歩ずつ、確かに進んでいきましょう。"),
    ServiceFigure(kLayerFigure1, 24, u"tav/spr/cha/cc030020.spr", u"tav/spr/cha/cc031020.spr"),
};
constexpr Step kTeacher25[] = {
    ServiceFigure(kLayerFigure1, 25, u"tav/spr/cha/cc040021.spr", u"tav/spr/cha/cc041021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kRichard, u"騎士の剣は、誇りとともにあります。",
        u"構えの一つにも、心を込めてください。"),
    ServiceFigure(kLayerFigure1, 25, u"tav/spr/cha/cc040020.spr", u"tav/spr/cha/cc041020.spr"),
};
constexpr Step kTeacher26[] = {
    ServiceFigure(kLayerFigure1, 26, u"tav/spr/cha/cc050021.spr",
        u"tav/spr/cha/cc050221.spr", u"tav/spr/cha/cc051221.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kNoel, u"僕の真似をすればいいんですよ。",
        u"……できればの話ですけど。"),
    ServiceFigure(kLayerFigure1, 26, u"tav/spr/cha/cc050020.spr",
        u"tav/spr/cha/cc050020.spr", u"tav/spr/cha/cc051020.spr"),
};
constexpr Step kTeacher27[] = {
    ServiceFigure(kLayerFigure1, 27, u"tav/spr/cha/cc060021.spr", u"tav/spr/cha/cc061021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kThibault, u"力だ、力！　まずは体を鍛えるこった！"),
    ServiceFigure(kLayerFigure1, 27, u"tav/spr/cha/cc060020.spr", u"tav/spr/cha/cc061020.spr"),
};
constexpr Step kTeacher28[] = {
    Sprite(kLayerFigure1, u"tav/spr/cha/cd002021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kVincent, u"……来い。",
        u"倒れるまで付き合ってやる。"),
    Sprite(kLayerFigure1, u"tav/spr/cha/cd002020.spr"),
};
constexpr Step kTeacher29[] = {
    ServiceFigure(kLayerFigure1, 29, u"tav/spr/cha/cd010021.spr", u"tav/spr/cha/cd011021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kDamien, u"型を正しく、繰り返すこと。それが上達の道です。"),
    ServiceFigure(kLayerFigure1, 29, u"tav/spr/cha/cd010020.spr", u"tav/spr/cha/cd011020.spr"),
};
constexpr Step kTeacher30[] = {
    ServiceFigure(kLayerFigure1, 30, u"tav/spr/cha/cd020021.spr", u"tav/spr/cha/cd021021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kJulien, u"剣は、守るためにこそ振るうもの。",
        u"その心を忘れずに、打ち込んでください。"),
    ServiceFigure(kLayerFigure1, 30, u"tav/spr/cha/cd020020.spr", u"tav/spr/cha/cd021020.spr"),
};
constexpr Step kTeacher31[] = {
    ServiceFigure(kLayerFigure1, 31, u"tav/spr/cha/cd030021.spr", u"tav/spr/cha/cd031021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kLeon, u"正面からぶつかるだけが能じゃない。",
        u"かわして、流して、隙を突く。"),
    ServiceFigure(kLayerFigure1, 31, u"tav/spr/cha/cd030020.spr", u"tav/spr/cha/cd031020.spr"),
};
constexpr Step kTeacher32[] = {
    ServiceFigure(kLayerFigure1, 32, u"tav/spr/cha/cd040021.spr", u"tav/spr/cha/cd041021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kBenoit, u"剣、ゆれています！",
        u"こころ、しずかに。もういちど、どうぞ！"),
    ServiceFigure(kLayerFigure1, 32, u"tav/spr/cha/cd040020.spr", u"tav/spr/cha/cd041020.spr"),
};
constexpr Step kTeacher33[] = {
    ServiceFigure(kLayerFigure1, 33, u"tav/spr/cha/cd050021.spr", u"tav/spr/cha/cd051021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kColin, u"おや、私が教えるのですか。",
        u"では、娘たちと同じく、素振りから始めましょう。",
        u"はい、いち、に、いち、に。"),
    ServiceFigure(kLayerFigure1, 33, u"tav/spr/cha/cd050020.spr", u"tav/spr/cha/cd051020.spr"),
};
constexpr Step kTeacher34[] = {
    ServiceFigure(kLayerFigure1, 34, u"tav/spr/cha/cd060021.spr", u"tav/spr/cha/cd061021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kMathias, u"力の向きを考えなさい。",
        u"剣は、梃子と同じ理屈で動いています。",
        u"理解すれば、非力でも十分に戦えます。"),
    ServiceFigure(kLayerFigure1, 34, u"tav/spr/cha/cd060020.spr", u"tav/spr/cha/cd061020.spr"),
};
constexpr Step kTeacher35[] = {
    ServiceFigure(kLayerFigure1, 35, u"tav/spr/cha/cd070021.spr", u"tav/spr/cha/cd072021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kTheo, u"僕も教わってばかりじゃいられません！",
        u"今日は、僕が先生です！",
        u"さあ、いきますよ！"),
    ServiceFigure(kLayerFigure1, 35, u"tav/spr/cha/cd070020.spr", u"tav/spr/cha/cd072020.spr"),
};
constexpr Step kTeacher36[] = {
    Sprite(kLayerFigure1, u"tav/spr/cha/cd080021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kGuillaume, u"……構えろ。",
        u"隙だらけだ。",
        u"もう一度。"),
    Sprite(kLayerFigure1, u"tav/spr/cha/cd080020.spr"),
};
constexpr Step kTeacher37[] = {
    ServiceFigure(kLayerFigure1, 37, u"tav/spr/cha/cd090021.spr", u"tav/spr/cha/cd091021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kBastien, u"無理な体勢で剣を振ると、体を痛めますよ。",
        u"正しい構えを、体に覚えさせましょう。"),
    ServiceFigure(kLayerFigure1, 37, u"tav/spr/cha/cd090020.spr", u"tav/spr/cha/cd091020.spr"),
};
constexpr Step kTeacher38[] = {
    ServiceFigure(kLayerFigure1, 38, u"tav/spr/cha/cd100021.spr", u"tav/spr/cha/cd101021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kCedric, u"相手をよく見ること。",
        u"それができれば、剣は自然と応えてくれるものじゃ。"),
    ServiceFigure(kLayerFigure1, 38, u"tav/spr/cha/cd100020.spr", u"tav/spr/cha/cd101020.spr"),
};
constexpr Step kTeacher39[] = {
    ServiceFigure(kLayerFigure1, 39, u"tav/spr/cha/cd110021.spr", u"tav/spr/cha/cd111021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kOscar, u"俺に教わろうってのか。物好きだな。",
        u"ま、実戦のコツくらいなら教えてやる。",
        u"まずは、足を止めないこった。"),
    ServiceFigure(kLayerFigure1, 39, u"tav/spr/cha/cd110020.spr", u"tav/spr/cha/cd111020.spr"),
};
constexpr Step kTeacher40[] = {
    ServiceFigure(kLayerFigure1, 40, u"tav/spr/cha/cd120021.spr", u"tav/spr/cha/cd121021.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kMichel, u"ぼ、僕が先生役なんて……！",
        u"ええと、こう構えて……真似してみてください！"),
    ServiceFigure(kLayerFigure1, 40, u"tav/spr/cha/cd120020.spr", u"tav/spr/cha/cd121020.spr"),
};
constexpr Step kTeacher41[] = {
    Face(u"tav/spr/cha/cd130001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kMirrorKnight, u"……己を映せ。"),
    ClearLayer(kLayerFace),
};
constexpr Step kTeacher42[] = {
    Face(u"tav/spr/cha/cd140001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kDuskKnight, u"闇の剣、その身に刻め。"),
    ClearLayer(kLayerFace),
};
constexpr Step kTeacher43[] = {
    Face(u"tav/spr/cha/cd150001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kIronKnight, u"……来い。"),
    ClearLayer(kLayerFace),
};
constexpr Step kTeacher44[] = {
    Face(u"tav/spr/cha/cd160001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kCrimsonKnight, u"燃えろ！　燃え尽きるまで打ち込んでこい！"),
    ClearLayer(kLayerFace),
};
constexpr Step kTeacher45[] = {
    Face(u"tav/spr/cha/cd170001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kOdile, u"さあ、いらっしゃい。",
        u"鏡のように、わたくしを写してごらんなさい。"),
    ClearLayer(kLayerFace),
};
constexpr Step kStudent2[] = {
    Figure2(u"tav/spr/cha/ca030041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kGodefroy, u"ふん、教えを受けるなど久方ぶりよ。",
        u"よかろう、付き合ってやる。"),
    EndScene(),
};
constexpr Step kStudent3[] = {
    Figure2(u"tav/spr/cha/ca050041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kRaoul, u"私に何を教えるつもりだ？",
        u"くだらん剣なら、叩き斬る。",
        u"……まあいい、始めろ。"),
    EndScene(),
};
constexpr Step kStudent4[] = {
    Figure2(u"tav/spr/cha/cb000041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kBalthazar, u"この老骨にも、まだまだ学ぶことがあるわい！",
        u"よろしく頼むぞ！"),
    EndScene(),
};
constexpr Step kStudent5[] = {
    Figure2(u"tav/spr/cha/cb010041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kErnest, u"なるほど、それは理に適っていますね。",
        u"勉強になります。",
        u"続けてください。"),
    EndScene(),
};
constexpr Step kStudent6[] = {
    Figure2(u"tav/spr/cha/cb020041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kVictor, u"教わるのも、商いの元手のうち。",
        u"強くなれるなら、安いものです。",
        u"よろしくお願いしますよ。"),
    EndScene(),
};
constexpr Step kStudent7[] = {
    Figure2(u"tav/spr/cha/cb030041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kGaston, u"おう、稽古か！　望むところだ！",
        u"俺様の本気、見せてやるぜ！",
        u"うおおおおっ！"),
    Figure2(u"tav/spr/cha/cb030441.spr"),
    Page(kGaston, u"ぜえ、ぜえ……",
        u"が、がっはっは、なかなかやるじゃねえか……！"),
    EndScene(),
};
constexpr Step kStudent8[] = {
    Figure2(u"tav/spr/cha/cb040041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kArnaud, u"よ、よろしくお願いします！",
        u"あ、あの、お手柔らかに……",
        u"ひいっ！"),
    EndScene(),
};
constexpr Step kStudent9[] = {
    Figure2(u"tav/spr/cha/cb050041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kRene, u"ご指導、よろしくお願いいたします。",
        u"まだまだ未熟な身ですので、",
        u"どうか厳しくなさってください。"),
    EndScene(),
};
constexpr Step kStudent10[] = {
    Figure2(u"tav/spr/cha/cb060041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kMarguerite, u"教えていただきますわ。",
        u"上に立つ者こそ、学ばなければなりませんもの。",
        u"遠慮は要りません、打ち込んでいらっしゃい。"),
    EndScene(),
};
constexpr Step kStudent11[] = {
    Figure2(u"tav/spr/cha/cb070041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kFernand, u"ふむ、そういう手もあるか。",
        u"年寄りにも、まだ学ぶことはあるわい。",
        u"次は、わしが一本取ってみせるがな。"),
    EndScene(),
};
constexpr Step kStudent12[] = {
    Figure2(u"tav/spr/cha/cb080441.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kPierre, u"よろしくね！　手加減してよ？",
        u"教わったことは、じいやに自慢するんだ。"),
    EndScene(),
};
constexpr Step kStudent21[] = {
    ServiceFigure(kLayerFigure2, 21, u"tav/spr/cha/cc000041.spr", u"tav/spr/cha/cc001041.spr"),
    Page(kHugues, u"よろしくお願いします！　全力でいきます！"),
    EndScene(),
};
constexpr Step kStudent22[] = {
    ServiceFigure(kLayerFigure2, 22, u"tav/spr/cha/cc010041.spr", u"tav/spr/cha/cc011041.spr"),
    Page(kSimon, u"……教わるのは性に合わないが、",
        u"腕が上がるなら文句はない。",
        u"始めてくれ。"),
    EndScene(),
};
constexpr Step kStudent23[] = {
    ServiceFigure(kLayerFigure2, 23, u"tav/spr/cha/cc020041.spr", u"tav/spr/cha/cc021041.spr"),
    Page(kRoland, u"よろしく頼む。", u"正面から、全力でいく。", u"手加減は無用だ。"),
    EndScene(),
};
constexpr Step kStudent24[] = {
    ServiceFigure(kLayerFigure2, 24, u"tav/spr/cha/cc030041.spr", u"tav/spr/cha/cc031041.spr"),
    Page(kMarcel, u"よろしくお願いします。学べることは、何でも学びたいのです。"),
    EndScene(),
};
constexpr Step kStudent25[] = {
    ServiceFigure(kLayerFigure2, 25, u"tav/spr/cha/cc040041.spr", u"tav/spr/cha/cc041041.spr"),
    Page(kRichard, u"ご指南、謹んでお受けいたします。"),
    EndScene(),
};
constexpr Step kStudent26[] = {
    ServiceFigure(kLayerFigure2, 26, u"tav/spr/cha/cc050041.spr",
        u"tav/spr/cha/cc050241.spr", u"tav/spr/cha/cc051241.spr"),
    Page(kNoel, u"はあ、稽古ですか。",
        u"……まあ、付き合いますよ。"),
    EndScene(),
};
constexpr Step kStudent27[] = {
    ServiceFigure(kLayerFigure2, 27, u"tav/spr/cha/cc060041.spr", u"tav/spr/cha/cc061041.spr"),
    Page(kThibault, u"よろしく頼みやす！"),
    EndScene(),
};
constexpr Step kStudent28[] = {
    Sprite(kLayerFigure2, u"tav/spr/cha/cd002041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kVincent, u"……俺に、何を教えるつもりだ。",
        u"いいだろう、やってみろ。"),
    EndScene(),
};
constexpr Step kStudent29[] = {
    ServiceFigure(kLayerFigure2, 29, u"tav/spr/cha/cd010041.spr", u"tav/spr/cha/cd011041.spr"),
    Page(kDamien, u"ご指導、ありがたく承ります。"),
    EndScene(),
};
constexpr Step kStudent30[] = {
    ServiceFigure(kLayerFigure2, 30, u"tav/spr/cha/cd020041.spr", u"tav/spr/cha/cd021041.spr"),
    Page(kJulien, u"お願いいたします。",
        u"この身を、もっと鍛えなければなりません。"),
    EndScene(),
};
constexpr Step kStudent31[] = {
    ServiceFigure(kLayerFigure2, 31, u"tav/spr/cha/cd030041.spr", u"tav/spr/cha/cd031041.spr"),
    Page(kLeon, u"やれやれ、稽古ですか。",
        u"お手柔らかにお願いしますよ。"),
    EndScene(),
};
constexpr Step kStudent32[] = {
    ServiceFigure(kLayerFigure2, 32, u"tav/spr/cha/cd040141.spr", u"tav/spr/cha/cd041141.spr"),
    Page(kBenoit, u"はい、いきます！"),
    EndScene(),
};
constexpr Step kStudent33[] = {
    ServiceFigure(kLayerFigure2, 33, u"tav/spr/cha/cd050041.spr", u"tav/spr/cha/cd051041.spr"),
    Page(kColin, u"では、よろしくお願いします。"),
    EndScene(),
};
constexpr Step kStudent34[] = {
    ServiceFigure(kLayerFigure2, 34, u"tav/spr/cha/cd060041.spr", u"tav/spr/cha/cd061041.spr"),
    Page(kMathias, u"あなたの剣術、分析させていただきます。",
        u"……失礼、教わる立場でしたね。",
        u"よろしくお願いします。"),
    EndScene(),
};
constexpr Step kStudent35[] = {
    ServiceFigure(kLayerFigure2, 35, u"tav/spr/cha/cd070041.spr", u"tav/spr/cha/cd072041.spr"),
    Page(kTheo, u"よろしくお願いします！",
        u"僕、絶対に強くなってみせます！"),
    EndScene(),
};
constexpr Step kStudent36[] = {
    Sprite(kLayerFigure2, u"tav/spr/cha/cd080041.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kGuillaume, u"……始めろ。",
        u"手加減はするな。",
        u"俺もしない。"),
    EndScene(),
};
constexpr Step kStudent37[] = {
    ServiceFigure(kLayerFigure2, 37, u"tav/spr/cha/cd090041.spr", u"tav/spr/cha/cd091041.spr"),
    Page(kBastien, u"よろしくお願いします。",
        u"お互い、怪我のないようにいきましょう。"),
    EndScene(),
};
constexpr Step kStudent38[] = {
    ServiceFigure(kLayerFigure2, 38, u"tav/spr/cha/cd100041.spr", u"tav/spr/cha/cd101041.spr"),
    Page(kCedric, u"ご指導、よろしくお願いいたしますぞ。",
        u"老いてなお、学ぶことは多いものですな。"),
    EndScene(),
};
constexpr Step kStudent39[] = {
    ServiceFigure(kLayerFigure2, 39, u"tav/spr/cha/cd110041.spr", u"tav/spr/cha/cd111041.spr"),
    Page(kOscar, u"おう、手加減はなしで頼むぜ！"),
    EndScene(),
};
constexpr Step kStudent40[] = {
    ServiceFigure(kLayerFigure2, 40, u"tav/spr/cha/cd120041.spr", u"tav/spr/cha/cd121041.spr"),
    Page(kMichel, u"よ、よろしくお願いします！",
        u"僕、足を引っ張らないようにがんばります！"),
    EndScene(),
};
constexpr Step kStudent41[] = {
    Face(u"tav/spr/cha/cd130001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kMirrorKnight, u"……映させてもらう。"),
    EndScene(),
};
constexpr Step kStudent42[] = {
    Face(u"tav/spr/cha/cd140001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kDuskKnight, u"闇を深めるためなら、教えも乞おう。"),
    EndScene(),
};
constexpr Step kStudent43[] = {
    Face(u"tav/spr/cha/cd150001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kIronKnight, u"……習う。"),
    EndScene(),
};
constexpr Step kStudent44[] = {
    Face(u"tav/spr/cha/cd160001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kCrimsonKnight, u"よっしゃあ！　燃えてきたぜ！"),
    EndScene(),
};
constexpr Step kStudent45[] = {
    Face(u"tav/spr/cha/cd170001.spr"),
    TextWindow(),
    Backdrop(kTrainingGround),
    Page(kOdile, u"よろしくね。",
        u"あなたの剣、写させてもらうわ。"),
    ClearLayer(kLayerFace),
};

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

std::span<const SceneDef> TrainingScenes()
{
    return kTrainingScenes;
}

} // namespace GTav
