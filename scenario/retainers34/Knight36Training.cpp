// Knight 36 after a bout with another knight: eleven short talks, three of
// them the lessons of knight 25, who ends each in the infirmary with the
// maid. Nothing is written and there is no choice.
#include "cast/Cast.h"
#include "cast/Knights21Cast.h"
#include "cast/Knights28Cast.h"
#include "scenario/retainers34/Knight36Stage.h"

namespace GTav
{

namespace
{

using namespace Knight36Stage;

// clang-format off
constexpr auto kScr68xxTrainingWith21 = Join(Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha261000">), Wait(0, 10), TextWindow(),
    PairSpeaks<Cast::kHugues, 1020, Cast::kGuillaume, 40, Cast::kHugues>(u"はあ、はあ……強いなあ。", u"全然かなわないや。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……お前の剣は、素直すぎる。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kGuillaume, 40, Cast::kHugues>(u"素直って……", u"それ、褒めてるの？"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……どちらでもない。", u"……読みやすい、ということだ。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kGuillaume, 40, Cast::kHugues>(u"そっか……。でも僕、姫様を守るためなら、", u"もっと強くなりたいんだ。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……守る、か。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kGuillaume, 40, Cast::kHugues>(u"ギヨームには、", u"守りたい人はいないの？"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……昔は、いた。"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kGuillaume, 40, Cast::kHugues>(u"昔は……？"),
    PairSpeaks<Cast::kHugues, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……しゃべりすぎた。", u"……また来い。"),
    Steps(Sound(kSnd<"008">), ClearLayer(Layer::Figure2), FigureInForm<Cast::kHugues, 1, 2, 1>(Layer::Figure1),
        Speaks<Cast::kHugues>(u"……行っちゃった。", u"何か、悪いこと聞いちゃったかな。"),
        EndScene()));

// Opens with the same six steps as kScr68xxTrainingWith21: Music, ClearScreen, HideTextWindow,
// Backdrop ha261000, Wait(0, 10), TextWindow. TextWindow comes last so the window is open again
// before the first PairSpeaks. Every line here is a PairSpeaks with the same four leading
// arguments; only the fifth, the speaker, changes. Consecutive calls naming the same speaker, such
// as the two Guillaume lines in the middle, give that speaker two lines in a row. The scene ends
// with Steps(EndScene()) alone. Unlike 21, it has no exit sound, no ClearLayer and no solo line,
// so nothing is removed before EndScene.
constexpr auto kScr68xxTrainingWith22 = Join(Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha261000">), Wait(0, 10), TextWindow(),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kSimon>(u"……見事な剣だ。", u"貴殿、ただの流れ者ではあるまい。"),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……お前こそ。", u"……人の匂いがしない。"),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kSimon>(u"……気づかれたか。", u"俺の体には、半分、闇の血が流れている。"),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……そうか。"),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……俺と同じだな。"),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kSimon>(u"貴殿も……？"),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kSimon>(u"なるほど。道理で、", u"剣筋に迷いがないわけだ。"),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……血など、どうでもいい。"),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……何のために剣を振るうか。", u"……それだけだ。"),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kSimon>(u"……何のために、か。", u"俺は、姫君のためと決めている。"),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……それなら、迷うな。"),
    PairSpeaks<Cast::kSimon, 1020, Cast::kGuillaume, 40, Cast::kSimon>(u"……かたじけない。", u"肝に銘じよう。"),
    Steps(EndScene()));

// The shortest of the talks. It has the same opening as the other ha261000 scenes and seven
// PairSpeaks with the Roland and Guillaume pairing. It closes directly with EndScene after
// Guillaume's last line, so no layer is cleared first.
constexpr auto kScr68xxTrainingWith23 = Join(Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha261000">), Wait(0, 10), TextWindow(),
    PairSpeaks<Cast::kRoland, 1020, Cast::kGuillaume, 40, Cast::kRoland>(u"……参った。俺の負けだ。"),
    PairSpeaks<Cast::kRoland, 1020, Cast::kGuillaume, 40, Cast::kRoland>(u"近衛で鍛えた剣が、", u"こうもあっさり破られるとはな。"),
    PairSpeaks<Cast::kRoland, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……お前の剣は、守る剣だ。", u"……俺の剣は、斬る剣だ。"),
    PairSpeaks<Cast::kRoland, 1020, Cast::kGuillaume, 40, Cast::kRoland>(u"違いがあるってのか？"),
    PairSpeaks<Cast::kRoland, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……守る剣は、背負うものが多い。", u"……その分、重い。"),
    PairSpeaks<Cast::kRoland, 1020, Cast::kGuillaume, 40, Cast::kRoland>(u"……へっ。", u"慰めてくれてるのかい。"),
    PairSpeaks<Cast::kRoland, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……事実を言ったまでだ。"),
    Steps(EndScene()));

// Unlike the other talks, this one starts with a hand-built Steps block instead of a PairSpeaks.
// Sound 011 plays, Guillaume is set on Figure2 with last form argument 0, and Noel appears only
// through CastFace. ClearLayer(Layer::Face) removes that face before Guillaume is re-formed with
// last argument 1 for his own Speaks, so the face does not stay on screen. The PairSpeaks that
// follow pass 20 for Noel where other scenes pass 1020. At the end the window is hidden, Figure2
// is cleared and sound 008 plays, then the window is reopened for Noel's solo line on Figure1.
constexpr auto kScr68xxTrainingWith26 = Join(Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha261000">), Wait(0, 10), TextWindow(),
    Steps(
        Sound(kSnd<"011">), FigureInForm<Cast::kGuillaume, 0, 3, 0>(Layer::Figure2), CastFace<Cast::kNoel, 50, 1>(),
        Speaks<Cast::kNoel>(u"……痛た。", u"少しは手加減してくださいよ。"),
        ClearLayer(Layer::Face), FigureInForm<Cast::kGuillaume, 0, 3, 1>(Layer::Figure2),
        Speaks<Cast::kGuillaume>(u"……手加減すれば、稽古にならん。")),
    PairSpeaks<Cast::kNoel, 20, Cast::kGuillaume, 40, Cast::kNoel>(u"……あなた、どこの国の人ですか。"),
    PairSpeaks<Cast::kNoel, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……国など、ない。"),
    PairSpeaks<Cast::kNoel, 20, Cast::kGuillaume, 40, Cast::kNoel>(u"……僕も、似たようなものです。", u"国は、もうありませんから。"),
    PairSpeaks<Cast::kNoel, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……亡国の王子、か。"),
    PairSpeaks<Cast::kNoel, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……取り戻したいか。"),
    PairSpeaks<Cast::kNoel, 20, Cast::kGuillaume, 40, Cast::kNoel>(u"……どうでしょうね。", u"考えないようにしてます。"),
    PairSpeaks<Cast::kNoel, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……逃げるな。"),
    PairSpeaks<Cast::kNoel, 20, Cast::kGuillaume, 40, Cast::kNoel>(u"……あなたに、", u"何が分かるんですか。"),
    PairSpeaks<Cast::kNoel, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……失ったものから目をそらしても、", u"……何も戻らん。"),
    PairSpeaks<Cast::kNoel, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……剣を握るなら、", u"その理由から逃げるな。"),
    PairSpeaks<Cast::kNoel, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……また来る。"),
    HideTextWindow(), ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(10, 20), TextWindow(),
    Steps(FigureInForm<Cast::kNoel, 0, 22, 1>(Layer::Figure1),
        Speaks<Cast::kNoel>(u"……言われなくても、分かってますよ。", u"……たぶん。"),
        EndScene()));

// The only training talk that starts with track 05; the others use 03 or 04. Midway, a bare Steps
// block re-forms Julien on Figure1 (form 1, 12, 1) for a single Speaks. The next PairSpeaks goes
// back to the same pairing arguments used before it. EndScene follows Guillaume's closing line
// with no layer cleared.
constexpr auto kScr68xxTrainingWith30 = Join(Music(0, kMus<"05">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha261000">), Wait(0, 10), TextWindow(),
    PairSpeaks<Cast::kJulien, 1020, Cast::kGuillaume, 40, Cast::kJulien>(u"ギヨーム殿。", u"あの日の決着を、つけに参りました。"),
    PairSpeaks<Cast::kJulien, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……ジュリアン。", u"……来たか。"),
    PairSpeaks<Cast::kJulien, 1020, Cast::kGuillaume, 40, Cast::kJulien>(u"……また、引き分けですね。"),
    PairSpeaks<Cast::kJulien, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……ああ。", u"……だが、お前の剣は前より鋭い。"),
    PairSpeaks<Cast::kJulien, 1020, Cast::kGuillaume, 40, Cast::kJulien>(u"あなたと戦うと、", u"不思議と体が軽くなるのです。"),
    Steps(FigureInForm<Cast::kJulien, 1, 12, 1>(Layer::Figure1),
        Speaks<Cast::kJulien>(u"……病のことを、忘れていられる。")),
    PairSpeaks<Cast::kJulien, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……ならば、いつでも来い。", u"……何度でも相手をしてやる。"),
    Steps(EndScene()));

// The only training talk with two backdrops. It starts on ha150000 with track 04. After three
// lines, an inner Steps switches to ha260000 using the opening's order minus Music: ClearScreen,
// HideTextWindow, Backdrop, Wait(0, 10), TextWindow. Music is not called again at that cut. Every
// line before and after the cut uses the same Leon and Guillaume PairSpeaks arguments. It ends
// with Steps(EndScene()) and no exit step.
constexpr auto kScr68xxTrainingWith31 = Join(Music(0, kMus<"04">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha150000">), Wait(0, 10), TextWindow(),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kLeon>(u"やれやれ、訓練場は", u"暑くていけませんね。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……稽古をしに来たのではないのか。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kLeon>(u"場所を変えましょう。木陰のほうが", u"剣も冴えるってわけです。"),
    Steps(ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha260000">), Wait(0, 10), TextWindow()),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kLeon>(u"ふう、ここなら涼しい。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kLeon>(u"さて、ギヨーム君。", u"君の剣、どこで覚えたんです？"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……戦場だ。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kLeon>(u"なるほど、道理で型がない。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kLeon>(u"私も似たようなものでしてね。", u"あちこちの国を渡り歩いてきました。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……お前の剣は、軽いようで、重い。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kLeon>(u"おや、見抜かれましたか。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kLeon>(u"ま、あまり長くは", u"振るえない剣でしてね。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kLeon>(u"そんな顔をしないでくださいよ。", u"残りの時間は、楽しくやるつもりです。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kLeon>(u"姫君の行く末も、", u"見届けたいですしね。"),
    PairSpeaks<Cast::kLeon, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……好きにしろ。", u"……稽古なら、いつでも付き合う。"),
    Steps(EndScene()));

// Its ending follows the pattern of kScr68xxTrainingWith26. HideTextWindow, ClearLayer on Figure2,
// sound 008 and a wait run before TextWindow reopens the window for a solo line on Figure1. Here
// the wait is Wait(10, 10), where 26 uses Wait(10, 20). Colin is re-formed on Figure1 with 1, 2,
// 1, the same form arguments knight 21's closing uses for Hugues.
constexpr auto kScr68xxTrainingWith33 = Join(Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha261000">), Wait(0, 10), TextWindow(),
    PairSpeaks<Cast::kColin, 1020, Cast::kGuillaume, 40, Cast::kColin>(u"いやはや、", u"若い方には敵いませんな。"),
    PairSpeaks<Cast::kColin, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……お前の剣には、迷いがある。"),
    PairSpeaks<Cast::kColin, 1020, Cast::kGuillaume, 40, Cast::kColin>(u"ははは、お見通しですか。", u"家族の顔が、ちらつくのですよ。"),
    PairSpeaks<Cast::kColin, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……家族、か。"),
    PairSpeaks<Cast::kColin, 1020, Cast::kGuillaume, 40, Cast::kColin>(u"妻と、子が三人。あの子たちのためにも、", u"死ぬわけにはいきません。"),
    PairSpeaks<Cast::kColin, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……ならば、その迷いは捨てるな。"),
    PairSpeaks<Cast::kColin, 1020, Cast::kGuillaume, 40, Cast::kColin>(u"え？"),
    PairSpeaks<Cast::kColin, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……帰る場所がある者は、強い。", u"……それを、忘れるな。"),
    HideTextWindow(), ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(10, 10), TextWindow(),
    Steps(FigureInForm<Cast::kColin, 1, 2, 1>(Layer::Figure1),
        Speaks<Cast::kColin>(u"……不思議な方だ。あの方にも、", u"帰る場所があったのでしょうか。"),
        EndScene()));

// The longest single-part talk, with twenty PairSpeaks under one Cedric and Guillaume pairing.
// Long runs of lines name Cedric as the speaker several times in a row. The closing matches
// kScr68xxTrainingWith33 step for step, including Wait(10, 10). The only difference is Cedric's
// form, 1, 3, 1, for his solo line on Figure1 before EndScene.
constexpr auto kScr68xxTrainingWith38 = Join(Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha261000">), Wait(0, 10), TextWindow(),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"はっはっは！　見事、見事！"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"わしの若い頃でも、", u"そこまでは動けなんだわい。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"その剣、どこで鍛えた？"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"いや、答えずともよい。", u"戦場の匂いがするわ。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……爺さんこそ、", u"ただの老いぼれではないな。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"わしか？　昔、ちと黒貴族と", u"斬り合ったことがあってな。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"もっとも、今は腰が痛くて", u"かなわんがの。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……黒貴族を倒した男、か。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……噂は、聞いている。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"噂など、あてにならんものよ。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"わしはただ、守りたいものが", u"あっただけじゃ。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"妻と、村と、この国とな。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"おぬしには、", u"守りたいものはあるか？"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……今は、ない。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"今は、か。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"ならば、いつか見つかるじゃろう。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……どうだかな。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"見つかったら、", u"そのときは迷わず剣を振るえ。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kCedric>(u"老いぼれからの、", u"ささやかな忠告じゃ。"),
    PairSpeaks<Cast::kCedric, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……覚えておく。"),
    HideTextWindow(), ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(10, 10), TextWindow(),
    Steps(FigureInForm<Cast::kCedric, 1, 3, 1>(Layer::Figure1),
        Speaks<Cast::kCedric>(u"……あの目、", u"昔のわしによう似ておるわ。"),
        EndScene()));
// clang-format on

// clang-format off
constexpr auto kClashOfBlades = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha261000">), FigureInForm<Cast::kRichard, 1, 2, 0>(Layer::Figure1), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2), Transition(30),
    Sound(kSnd<"006">), Pause(10), Sound(kSnd<"007">), Pause(10), Sound(kSnd<"018">), Pause(20));

// This is the infirmary set shared by all three knight-25 lessons. It is spliced into each Join
// between the training block and the maid's PairSpeaks. It begins with ClearScreen and
// HideTextWindow, loads backdrop ha311000, then places the maid on Figure1 and Richard on Figure2.
// That swaps Richard's layer from the training part, where he is on Figure1. It sets no Music. It
// ends with Wait(0, 10) and TextWindow, the same way the scene openings end, so the window hidden
// at its start is open again for the dialogue that follows.
constexpr auto kInfirmary = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha311000">), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure1),
    FigureInForm<Cast::kRichard, 1, 4, 0>(Layer::Figure2), Wait(0, 10), TextWindow());
// clang-format on

// clang-format off
constexpr auto kScr68xxTrainingWith25Part1 = Join(kClashOfBlades,
    Steps(
        TextWindow(), FigureInForm<Cast::kRichard, 1, 42, 1>(Layer::Figure1),
        Speaks<Cast::kRichard>(u"や、やあああっ！"),
        Sound(kSnd<"020">), ClearLayer(Layer::Figure1), Wait(10, 10, kTrs<"8">),
        FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2),
        Speaks<Cast::kGuillaume>(u"……どうした。", u"……もう終わりか。"),
        FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2), FaceByCode<Cast::kRichard, 1501>(),
        Speaks<Cast::kRichard>(u"う、うう……。"),
        ClearLayer(Layer::Face), FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2),
        Speaks<Cast::kGuillaume>(u"……剣は折れていない。手足も動く。", u"……なら、立てるはずだ。"),
        FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2), FaceByCode<Cast::kRichard, 1301>(),
        Speaks<Cast::kRichard>(u"……っ、まだ……まだです！"),
        ClearLayer(Layer::Face), Wait(0, 0), Sound(kSnd<"026">), FigureInForm<Cast::kRichard, 1, 22, 0>(Layer::Figure1), Wait(30, 30),
        FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2),
        Speaks<Cast::kGuillaume>(u"……来い。"),
        FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2), FigureInForm<Cast::kRichard, 1, 22, 1>(Layer::Figure1),
        Speaks<Cast::kRichard>(u"私は騎士です！", u"負けません！"),
        Sound(kSnd<"049">)),
    kInfirmary,
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kMaid>(u"まあ、こんなに傷だらけになって！"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kRichard>(u"へ、平気です。これくらい。"),
    PairSpeaks<Cast::kMaid, 420, Cast::kRichard, 1040, Cast::kMaid>(u"平気なものですか！", u"子供相手にこんな稽古、ひどすぎますわ！"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kRichard>(u"……子供、ですか。"),
    PairSpeaks<Cast::kMaid, 220, Cast::kRichard, 1040, Cast::kMaid>(u"ギヨーム様には、", u"わたくしから一言申し上げておきます！"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1140, Cast::kRichard>(u"待ってください、侍女殿。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1440, Cast::kRichard>(u"……あの人は、僕を子供扱いしなかった。", u"騎士として、相手をしてくれたんです。"),
    Steps(EndScene()));

// This lesson does not reuse kClashOfBlades. Its own opening places only Guillaume on Figure2,
// plays sound 011 and waits, so Richard is first seen through FaceByCode with the same codes, 1501
// and 1301, that Part 1 uses. The clash runs as HideTextWindow, Transition(0) and sound 052, then
// two Overlays, hb020002 then hb020001, each followed by sound 006 and Wait(0, 10). Figure1 is
// cleared before the window reopens. Near the end, Figure2 is cleared with sound 051 and Wait(10,
// 20, kTrs<"4">) before Richard's solo line. kInfirmary then follows as in the other parts.
constexpr auto kScr68xxTrainingWith25Part2 = Join(
    Steps(
        Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha261000">), FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2), Sound(kSnd<"011">), Wait(30, 30),
        TextWindow(), FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2),
        Speaks<Cast::kGuillaume>(u"……立て。"),
        FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2), FaceByCode<Cast::kRichard, 1501>(),
        Speaks<Cast::kRichard>(u"……もう、腕が上がりません……。"),
        ClearLayer(Layer::Face), FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2),
        Speaks<Cast::kGuillaume>(u"……泣き言か。"),
        Sound(kSnd<"027">),
        Speaks<Cast::kGuillaume>(u"……それとも、ここで斬られたいか。"),
        FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2), FaceByCode<Cast::kRichard, 1301>(),
        Speaks<Cast::kRichard>(u"……い、いやです！"),
        ClearLayer(Layer::Face), Wait(0, 0), Sound(kSnd<"026">), FigureInForm<Cast::kRichard, 1, 22, 0>(Layer::Figure1), Wait(30, 30),
        FigureInForm<Cast::kRichard, 1, 22, 1>(Layer::Figure1),
        Speaks<Cast::kRichard>(u"まだ……やれます！"),
        HideTextWindow(), Transition(0), Sound(kSnd<"052">), Pause(30),
        Overlay(kBac<"hb020002">), Sound(kSnd<"006">), Wait(0, 10),
        Overlay(kBac<"hb020001">), Sound(kSnd<"006">), Wait(0, 10),
        Sound(kSnd<"011">), ClearLayer(Layer::Figure1),
        TextWindow(), FaceByCode<Cast::kRichard, 1501>(),
        Speaks<Cast::kRichard>(u"……はあ、はあ……。"),
        ClearLayer(Layer::Face), PairSpeaks<Cast::kRichard, 1420, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……今日は、ここまでだ。"),
        PairSpeaks<Cast::kRichard, 1420, Cast::kGuillaume, 40, Cast::kRichard>(u"あ……ありがとう、ございました……。"),
        PairSpeaks<Cast::kRichard, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……食え。"),
        PairSpeaks<Cast::kRichard, 1020, Cast::kGuillaume, 40, Cast::kRichard>(u"パン……ですか？"),
        PairSpeaks<Cast::kRichard, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……食わねば、強くなれん。"),
        ClearLayer(Layer::Figure2), Sound(kSnd<"051">), Wait(10, 20, kTrs<"4">),
        FigureInForm<Cast::kRichard, 1, 12, 1>(Layer::Figure1),
        Speaks<Cast::kRichard>(u"……固いけど、おいしいな。")),
    kInfirmary,
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kMaid>(u"まあ、リシャール様。", u"また傷だらけで。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kMaid>(u"あら、そのパンは？"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kRichard>(u"ギヨーム殿に、いただいたんです。"),
    PairSpeaks<Cast::kMaid, 220, Cast::kRichard, 1040, Cast::kMaid>(u"まあ……ずいぶん", u"固そうなパンですこと。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1140, Cast::kRichard>(u"でも、おいしかったですよ。"),
    PairSpeaks<Cast::kMaid, 420, Cast::kRichard, 1040, Cast::kMaid>(u"味も素っ気もない、", u"ただの黒パンではありませんか。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kMaid>(u"今度、わたくしが焼いたお菓子を", u"差し上げますわ。"),
    Steps(EndScene()));

// Starts with kClashOfBlades like Part 1. That block calls HideTextWindow and never reopens the
// window, so the inner Steps must begin with TextWindow before any Speaks. Here the training part
// mixes plain Speaks and PairSpeaks. Guillaume's second line is a plain Speaks right after a
// PairSpeaks that named him. Richard's form changes from 1, 2, 1 to 1, 12, 1 between his two
// lines. The infirmary part runs nine PairSpeaks, two more than Part 1, before EndScene.
constexpr auto kScr68xxTrainingWith25Part3 = Join(kClashOfBlades,
    Steps(
        TextWindow(), FigureInForm<Cast::kGuillaume, 0, 4, 1>(Layer::Figure2),
        Speaks<Cast::kGuillaume>(u"……今日で、終わりだ。"),
        FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2), FigureInForm<Cast::kRichard, 1, 2, 1>(Layer::Figure1),
        Speaks<Cast::kRichard>(u"えっ……もう、稽古を", u"つけてくださらないのですか？"),
        PairSpeaks<Cast::kRichard, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……お前は、強くなった。"),
        Speaks<Cast::kGuillaume>(u"……いずれ、立派な騎士になる。"),
        FigureInForm<Cast::kGuillaume, 0, 4, 0>(Layer::Figure2), FigureInForm<Cast::kRichard, 1, 12, 1>(Layer::Figure1),
        Speaks<Cast::kRichard>(u"ギヨーム殿……！"),
        PairSpeaks<Cast::kRichard, 1020, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……達者でな。")),
    kInfirmary,
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kMaid>(u"まあ、今日は傷が少ないのですね。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1440, Cast::kRichard>(u"侍女殿！　ギヨーム殿が、", u"僕は立派な騎士になるって！"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kMaid>(u"まあ、それは", u"ようございましたわね。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1140, Cast::kRichard>(u"はい！", u"もっともっと強くなります！"),
    PairSpeaks<Cast::kMaid, 220, Cast::kRichard, 1040, Cast::kMaid>(u"……でも、なんだか。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kRichard>(u"どうしました？"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kMaid>(u"いえ……まるで、", u"お別れの言葉のようだと思いまして。"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kRichard>(u"お別れ……？"),
    PairSpeaks<Cast::kMaid, 20, Cast::kRichard, 1040, Cast::kMaid>(u"……気のせいですわね、きっと。"),
    Steps(EndScene()));
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr68xxTrainingWith21>(u"Scr68xxTrainingWith21"),
    Scene<kScr68xxTrainingWith22>(u"Scr68xxTrainingWith22"),
    Scene<kScr68xxTrainingWith23>(u"Scr68xxTrainingWith23"),
    Scene<kScr68xxTrainingWith25Part1>(u"Scr68xxTrainingWith25Part1"),
    Scene<kScr68xxTrainingWith25Part2>(u"Scr68xxTrainingWith25Part2"),
    Scene<kScr68xxTrainingWith25Part3>(u"Scr68xxTrainingWith25Part3"),
    Scene<kScr68xxTrainingWith26>(u"Scr68xxTrainingWith26"),
    Scene<kScr68xxTrainingWith30>(u"Scr68xxTrainingWith30"),
    Scene<kScr68xxTrainingWith31>(u"Scr68xxTrainingWith31"),
    Scene<kScr68xxTrainingWith33>(u"Scr68xxTrainingWith33"),
    Scene<kScr68xxTrainingWith38>(u"Scr68xxTrainingWith38"),
};

} // namespace

// Hands out all eleven training scenes. The list is ordered by knight number, so the three
// knight-25 parts sit between 23 and 26 rather than in the order they are defined above. Each
// entry pairs a compiled step sequence with its scene name. Renaming a string here changes the
// name the scene is listed under, while the constexpr sequence stays the same.
std::span<const SceneDef> Knight36TrainingScenes()
{
    // The array converts implicitly to a span sized from the array itself. A scene appended to
    // kScenes is therefore returned with no other edit. kScenes has static storage inside the
    // unnamed namespace, so the returned span stays valid for the whole program.
    return kScenes;
}

} // namespace GTav
