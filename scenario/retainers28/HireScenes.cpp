// The hiring scenes of the six retainer knights: each presents himself to
// the princess when he enters her service, a courtier may comment on him,
// and the princess may answer him. The callers record the hire; these
// scenes change nothing but the seen marks of knights 28 and 30.
#include "cast/Cast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// clang-format off
// Labels of the answers and of the point every answer resumes at.
enum class HireAnswer { Answer0 = 1, Answer1, Answer2, Resume = 9 };

// Knight 28, Vincent: the regent announces him at court, then a child of
// the town throws a stone at the feared knight and his mother begs pardon.
constexpr auto kScr6010FirstHire = Steps(
    SceneOpening(SeenMark::Last, SeenScr6010FirstHire, Music(0, kMus<"03">),
        ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
        Transition(0)),
    Backdrop(kBac<"ha070000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫様、本日より姫様にお仕えする騎士が参っております。", u"ヴァンサン殿、前へ。"),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), Wait(0, 0),
    FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Sound(kSnd<"008">), Wait(10, 30),
    WindowWithFace(), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……ヴァンサンだ。今日からあんたの剣になれと言われて来た。"),
    Speaks<Cast::kVincent>(u"礼儀作法は知らん。", u"気に入らなければ、いつでも追い出してくれて構わない。"),
    ChoicePrompt(FigureByCode<Cast::kVincent, 2030>(Layer::Figure2)),
    Choose(u"scr/6010.txt(114)", u"よろしくお願いします", u"怖い顔をしているのね", u"剣の腕は確かなの？"),
    Branch(HireAnswer::Answer0, HireAnswer::Answer1, HireAnswer::Answer2),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer0),
    Speaks<Cast::kPrincess>(u"よろしくお願いします"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……頭を下げる相手を間違えていないか。", u"俺は雇われの身だぞ。"),
    Speaks<Cast::kVincent>(u"まあいい。……こちらこそ、だ。"),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer1),
    Speaks<Cast::kPrincess>(u"怖い顔をしているのね"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"生まれつきだ。慣れてくれ。"),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer2),
    Speaks<Cast::kPrincess>(u"剣の腕は確かなの？"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"戦場で確かめればいい。口で語るものじゃない。"),
    Label(HireAnswer::Resume),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"俺の役目はあんたを守ることだ。", u"それ以外のことは、期待しないでくれ。"),
    Speaks<Cast::kVincent>(u"用があれば呼べ。……では、失礼する。"),
    Sound(kSnd<"058">), ClearLayer(Layer::Figure2), Wait(20, 20),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"愛想のない男でございますが、腕は確かにございます。"),
    Speaks<Cast::kRegent>(u"ただ、あの者には黒い噂がつきまといましてな。", u"城下では恐れる者も少なくないとか。"),
    Speaks<Cast::kRegent>(u"姫様も、どうかあの者の人となりを", u"ご自分の目でお確かめくださいませ。"),
    FadeOutScene(),
    Backdrop(kBac<"ha030000">), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Wait(10, 30),
    TextWindow(), CastFace<Cast::kChild, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2),
    Speaks<Cast::kChild>(u"あっ、黒い騎士だ！　人殺しのヴァンサンだ！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……"),
    CastFace<Cast::kChild, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2),
    Speaks<Cast::kChild>(u"こっちに来るな！　あっちへ行けっ！"),
    Sound(kSnd<"019">), ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"待て、石を投げるな。危ないだろう。"),
    CastFace<Cast::kChild, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2),
    Speaks<Cast::kChild>(u"うるさい！　えいっ！"),
    Sound(kSnd<"056">), ClearLayer(Layer::Figure2), FaceByCode<Cast::kVincent, 2501>(),
    Speaks<Cast::kVincent>(u"ぐっ……！"),
    CastFace<Cast::kChild, 0, 1>(),
    Speaks<Cast::kChild>(u"あ……当たっちゃった……"),
    Sound(kSnd<"009">), CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMother>(u"これっ！　何をしているの！"),
    CastFace<Cast::kChild, 0, 1>(),
    Speaks<Cast::kChild>(u"だって、母ちゃん、こいつ人殺しなんだろ！"),
    CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMother>(u"騎士様、申し訳ございません！", u"この子にはよく言って聞かせますので、どうかお許しを！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……気にするな。子供のしたことだ。"),
    CastFace<Cast::kMother, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2),
    Speaks<Cast::kMother>(u"で、ですが、額から血が……"),
    Speaks<Cast::kMother>(u"ほら、あんたも謝りなさい！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"いい。……行け。"),
    CastFace<Cast::kMother, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2),
    Speaks<Cast::kMother>(u"は、はいっ……！　失礼いたします！"),
    Sound(kSnd<"009">), Wait(10, 10),
    FadeOutScene(),
    TextWindow(), CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMother>(u"（あの騎士様、怒りもしなかった……噂とは違うのかしら）"),
    FadeOutScene(),
    Sound(kSnd<"008">), Backdrop(kBac<"ha030000">), Wait(0, 0),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kVincent>(u"……慣れている。こんな傷、痛くもない。"),
    EndScene()
);

// Knight 29, Damien: a quiet, devout knight, met in the regent's office.
constexpr auto kScr6110Hire = Steps(
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), Wait(20, 30),
    WindowWithFace(), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"お初にお目にかかります、姫君。ダミアンと申します。"),
    Speaks<Cast::kDamien>(u"剣と祈りのほかに取り柄のない身ですが、", u"本日より誠心誠意お仕えいたします。"),
    Speaks<Cast::kDamien>(u"何なりとお申し付けください。"),
    ChoicePrompt(FigureByCode<Cast::kDamien, 1030>(Layer::Figure2)),
    Choose(u"scr/6110.txt(92)", u"頼りにしています", u"祈りが好きなの？", u"無理はしないでね"),
    Branch(HireAnswer::Answer0, HireAnswer::Answer1, HireAnswer::Answer2),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer0),
    Speaks<Cast::kPrincess>(u"頼りにしています"),
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"もったいないお言葉です。そのご期待に必ずお応えいたします。"),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer1),
    Speaks<Cast::kPrincess>(u"祈りが好きなの？"),
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"好き、というより……祈らずにはいられない性分なのです。"),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer2),
    Speaks<Cast::kPrincess>(u"無理はしないでね"),
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"お気遣い、痛み入ります。ですが鍛え方が違いますので。"),
    Label(HireAnswer::Resume),
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"それでは、本日はこれにて失礼いたします。"),
    Sound(kSnd<"058">), ClearLayer(Layer::Figure2), Wait(20, 20),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"真面目な男でございますな。あれなら安心してお側に置けましょう。"),
    EndScene()
);

// Knight 30, Julien: a frail, beautiful knight who coughs as he speaks.
constexpr auto kScr62xxFirstHireBody = Steps(
    SceneOpening(SeenMark::First, SeenScr62xxFirstHireBody, Music(0, kMus<"06">),
        ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
        Transition(0),
        Backdrop(kBac<"ha080000">), Wait(30, 30)),
    WindowWithFace(), FigureByCode<Cast::kJulien, 1031>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"はじめまして、姫。ジュリアンと申します。",
        u"このような身で、お側に置いていただけるとは光栄です。",
        u"どうぞ、お見知りおきを。"),
    Speaks<Cast::kJulien>(u"ご覧のとおり、丈夫な体ではありません。",
        u"けれど剣を握っている間だけは、",
        u"どんな騎士にも引けを取らないつもりです。"),
    FigureByCode<Cast::kJulien, 1431>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"……っ、けほっ、けほっ……",
        u"……失礼。少し、風に当たりすぎたようです。",
        u"ご心配なく。いつものことですから。"),
    EndScene()
);

// Knight 31, Leon: a charming talker who has a word for everyone.
constexpr auto kScr6310FirstHire = Steps(
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha070000">), FigureByCode<Cast::kLeon, 1030>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kLeon, 1031>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"やあ、これはこれは。噂以上にお美しい姫君だ。"),
    Speaks<Cast::kLeon>(u"レオンと申します。今日からあなたの騎士ってわけです。"),
    Speaks<Cast::kLeon>(u"剣もそこそこ、口はそれ以上。", u"退屈だけはさせませんよ。"),
    Speaks<Cast::kLeon>(u"ご命令とあらば、戦場でも舞踏会でも", u"どこへでもお供しましょう。"),
    Speaks<Cast::kLeon>(u"……おや、摂政殿がずいぶん怖い顔をしておられる。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"レオン殿。姫様の御前である。言葉を慎まれよ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"これは失礼。つい本音が出てしまいまして。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……まったく。腕が確かでなければ、とうに追い返しておるところだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"手厳しいなあ。"),
    Speaks<Cast::kLeon>(u"まあ、口より働きで示しますよ。"),
    Speaks<Cast::kLeon>(u"というわけで姫君、改めてよろしく。"),
    ChoicePrompt(FigureByCode<Cast::kLeon, 1040>(Layer::Figure2)),
    Choose(u"scr/6310.txt(153)", u"よろしくね", u"調子のいい人ね", u"本当に働いてくれるの？"),
    Branch(HireAnswer::Answer0, HireAnswer::Answer1, HireAnswer::Answer2),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer0),
    Speaks<Cast::kPrincess>(u"よろしくね"),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer1),
    Speaks<Cast::kPrincess>(u"調子のいい人ね"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"よく言われます。", u"でも、調子のいい男ほど頼りになるものですよ。", u"……たぶんね。"),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer2),
    Speaks<Cast::kPrincess>(u"本当に働いてくれるの？"),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"おっと、信用がないなあ。", u"ご安心を。給金の分はきっちり働きますとも。", u"それ以上は、姫君次第ですがね。"),
    Label(HireAnswer::Resume),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure2),
    Speaks<Cast::kLeon>(u"では、今日のところはこれで。また近いうちに。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"058">), Wait(30, 30),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"やれやれ、騒がしい男が来たものですな。"),
    Speaks<Cast::kRegent>(u"あれで諸国を渡り歩いてきた腕利きだというのですから、", u"世の中は分からぬものです。"),
    Speaks<Cast::kRegent>(u"もっとも、あの男の言葉を", u"そのまま真に受けてはなりませんぞ。"),
    Speaks<Cast::kRegent>(u"口のうまい者ほど、腹の底を見せぬもの。"),
    Speaks<Cast::kRegent>(u"姫様、くれぐれもお気をつけあそばせ。"),
    EndScene()
);

// Knight 32, Benoit: a knight from a far southern country who is still
// learning the language; the regent minds his manners.
constexpr auto kScr6410Hire = Steps(
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha070000">), Wait(10, 10),
    WindowWithFace(), FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"わたし、ブノワです！　今日から、姫さん……の、騎士！"),
    Speaks<Cast::kBenoit>(u"ちから、つよいです。なんでも、はこびます！"),
    Speaks<Cast::kBenoit>(u"この国のことば、むずかしい。でも、からだ、じょうぶ！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ブノワ殿、姫様を「姫さん」などと……"),
    Speaks<Cast::kRegent>(u"せめて言葉遣いくらいは改めていただけませぬか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ことばづかい？　ごめんなさい、まだ、べんきょう中。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……姫様、このような者ですが、よろしゅうございますか。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/6410.txt(104)", u"元気があっていいわ", u"言葉遣いはそのままでいいわ", u"頼もしいわね"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Branch(HireAnswer::Answer0, HireAnswer::Answer1, HireAnswer::Answer2),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer0),
    Speaks<Cast::kPrincess>(u"元気があっていいわ"),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer1),
    Speaks<Cast::kPrincess>(u"言葉遣いはそのままでいいわ"),
    Goto(HireAnswer::Resume),
    Label(HireAnswer::Answer2),
    Speaks<Cast::kPrincess>(u"頼もしいわね"),
    Label(HireAnswer::Resume),
    FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ありがとう！　姫さま……よろしく、おねがいします！"),
    EndScene()
);

// Knight 33, Colin: a kindly husband and father of three; the maid knows
// his family.
constexpr auto kScr65xxHire = Steps(
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha070000">), FigureByCode<Cast::kColin, 1030>(Layer::Figure2), Wait(20, 30),
    WindowWithFace(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"コランと申します。姫様にお仕えできるとは、身に余る光栄です。"),
    Speaks<Cast::kColin>(u"家には妻と娘が二人、末の子もおりまして、", u"家族の分までしっかり働かせていただきます。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ、コラン様！　娘さんたちはお元気ですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1041>(Layer::Figure2),
    Speaks<Cast::kColin>(u"ええ、おかげさまで。毎日にぎやかで、目が回るほどですよ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、コラン様はとってもお優しい方なんですよ。", u"城下でも評判の子煩悩で。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kColin, 1041>(Layer::Figure2),
    Speaks<Cast::kColin>(u"いやはや、お恥ずかしい。", u"姫様、どうぞよろしくお願いいたします。"),
    EndScene()
);

// kHire28 runs knight 28's whole scene: the court greeting, the choice, the regent's remarks, and
// then three segments split by FadeOutScene (the stone in the town, the mother's aside, the knight
// alone). All of these come after Label(Resume), so the answer picked changes only his one reply.
// The five kHireNN constants get names because each is listed in kScenes and is also called from a
// root below, and each name string repeats the identifier of its step list.
constexpr SceneDef kHire28 = Scene<kScr6010FirstHire>(u"Scr6010FirstHire");
// Knight 30's body is the only hire scene whose SceneOpening passes SeenMark::First. Knight 28's
// passes SeenMark::Last, and the other four scenes have no SceneOpening, so these two are the only
// ones that touch seen marks. This scene has no choice and runs from the opening straight to
// EndScene. Its backdrop and wait sit inside the SceneOpening call rather than after it.
constexpr SceneDef kHire30 = Scene<kScr62xxFirstHireBody>(u"Scr62xxFirstHireBody");
// In knight 31's scene the first answer gets no reply: its branch goes from the princess's line
// straight to Resume, while the other two each get a three-line answer. In every hire scene with a
// choice, Branch takes the answer labels in the order of Choose's texts. Each answer but the last
// ends in Goto(HireAnswer::Resume), and the last falls through into Label(Resume). A new answer
// needs its own Goto, and because Resume is 9, the values after 3 are free for it.
constexpr SceneDef kHire31 = Scene<kScr6310FirstHire>(u"Scr6310FirstHire");
// Knight 32's scene prompts with ChoicePromptKeepingFace instead of a figure. The regent's figure
// is reset to 20 after Choose but before Branch, so that step runs whichever answer is taken. None
// of the three answers gets a reply; they differ only in the princess's line before they meet at
// Resume.
constexpr SceneDef kHire32 = Scene<kScr6410Hire>(u"Scr6410Hire");
// Knight 33's scene has no choice and no labels. Here as elsewhere, the speaker in an exchange is
// shown with a figure code ending in 1 and the listener with one ending in 0. For example, the
// maid is at 21 against Colin at 1040, then at 20 against 1041 when he answers. Adding a line
// means setting both figures to match the new speaker.
constexpr SceneDef kHire33 = Scene<kScr65xxHire>(u"Scr65xxHire");

// Gallery roots: each runs its scene; knight 30's closes it once more.
constexpr Step kScr6010Contract[] = { Call(kHire28) };
// Only this root puts Check() after its call; the other four roots hold a single Call step.
// kHire30's own list already ends in EndScene, so the EndScene here runs after Check() as a second
// end to the same run.
constexpr Step kScr62xxFirstHire[] = { Call(kHire30), Check(), EndScene() };
constexpr Step kScr6310Contract[] = { Call(kHire31) };
constexpr Step kScr6410Contract[] = { Call(kHire32) };
constexpr Step kScr65xxContract[] = { Call(kHire33) };

// Each knight's body scene sits just before its root, except knight 29's. His kScr6110Hire is
// wrapped in place here, has no root and no named constant, and is listed once, which makes eleven
// entries. kHire28 to kHire33 are used both here and in the roots' Call steps, so editing one
// changes the listed scene and what its root runs together.
constexpr SceneDef kScenes[] = {
    kHire28,
    Scene<kScr6010Contract>(u"Scr6010Contract"),
    Scene<kScr6110Hire>(u"Scr6110Hire"),
    kHire30,
    Scene<kScr62xxFirstHire>(u"Scr62xxFirstHire"),
    kHire31,
    Scene<kScr6310Contract>(u"Scr6310Contract"),
    kHire32,
    Scene<kScr6410Contract>(u"Scr6410Contract"),
    kHire33,
    Scene<kScr65xxContract>(u"Scr65xxContract"),
};
// clang-format on

} // namespace

// Gives other files a read-only view of the whole table. kScenes has static storage, so the span
// stays valid. Because the table lives in the unnamed namespace, this function is the only way
// code outside this file reaches these scenes or the named constants behind them.
std::span<const SceneDef> RetainerHireScenes()
{
    // The array converts to the span with its length taken from the array, eleven here, so adding
    // or removing an entry in kScenes needs no change in this function.
    return kScenes;
}

} // namespace GTav
