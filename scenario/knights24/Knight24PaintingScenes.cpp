// Knight 24, Marcel, paints the princess's portrait: four lessons in the
// garden, the break in which the maid finds his hurt right hand, and the
// finished portrait that becomes the princess's furniture. Every lesson
// raises the affinity both ways outside a replay; the break marks him
// wounded and the last lesson gives the portrait in every case.
#include "cast/Cast.h"
#include "interfaces/IGTavData.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr int kMarcelUnit = 24;
// Item number passed to GiveItem in lesson 4. That step sits after Label(Lesson::Pose), which all
// three answers to the portrait question reach: Answer3 jumps there at once, Answer4 after one
// reply and Answer5 after two. So the item is handed over on each path, and the goods-notice face
// and the narration that names it come right after. The number appears nowhere else in this file,
// so changing it changes only that gift.
constexpr int kPortraitFurniture = 1693;

// A picture of a cast row by its four-digit pose code (form, pose, state).
// Marcel on layer 2, the maid on layer 1.

enum class Lesson { Answer0 = 1, Answer1, Answer2, Next, Answer3, Answer4, Answer5, Pose, Rewarded };

// An opening after its music: the stage and text emptied at once; the
// backdrop and stands follow through 30 frames.
constexpr auto kClearedStage = Steps(ClearScreen(), HideTextWindow(), Transition(0));
// Reopens the text window and puts the princess's face in the face slot, as one step list. The
// lessons use it right after each opening wait and after each black cut, so the first line after a
// change of scene shows her face. Where another face has been shown mid-scene, as with the two
// gatekeepers in lesson 1, her face is restored by a separate CastFace step instead. The break
// opens with a bare TextWindow, since its first speakers are the drill knights and the maid.
constexpr auto kWindow = Steps(TextWindow(), CastFace<Cast::kPrincess, 0, 1>());
// Black first, then the place with Marcel standing.
constexpr auto kBlack = Steps(ClearScreen(), Backdrop(kPlainBackdrop));

// Sets Marcel's stand on layer 2 to code 1030, then shows the choice prompt. Lesson 1 puts this
// before both of its choices and lesson 4 before its first, so the prompt appears over the same
// stand whatever pose the preceding reply left him in. Lesson 4's second choice uses a bare
// ChoicePrompt, because by then the backdrop is the finished-portrait picture and Marcel is shown
// only as face 1001.
constexpr auto kMarcelChooses = Steps(FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), ChoicePrompt());
// Raises affinity by 700 in both directions: AddAffinity(1, 24, 700), then AddAffinity(24, 1,
// 700), with 24 taken from kMarcelUnit. Both steps sit inside OutsideReplay, keyed by
// Lesson::Rewarded, the enum's ninth value. The choice labels take 1 to 8 (Answer0 = 1 up to Pose
// = 8), so the reward's key stays distinct from every branch target. The constant is placed just
// before the closing EndScene of the lesson lists; the break's step list has no reward.
constexpr auto kLessonReward = OutsideReplay(Lesson::Rewarded, AddAffinity(1, kMarcelUnit, 700), AddAffinity(kMarcelUnit, 1, 700));

// ---------------------------------------------------------------- lesson 1

constexpr auto kScr4351PrincessPaintingLessons1 = Steps(
    Music(0, kMus<"08">), kClearedStage, Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), Wait(30, 30), kWindow,
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4351, 51, 1>(), u"姫様、マルセル様がお庭でお待ちですわ。", u"今日から肖像画を描いてくださるとか。"),
    Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 51, 2>(), u"お贈りした画材を、朝からずっと", u"並べたり眺めたりなさっていましたのよ。", u"まるで子供のようでしたわ。"),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4351, 51, 3>(), u"さあ、御髪を整えましょう。", u"後の世まで残る絵なのですから、", u"いちばんお美しい姫様でなくては。"),
    kBlack, Wait(20, 20), Backdrop(kBac<"ha090000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(20, 20),
    kWindow,
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 1>(), u"お待ちしておりました、姫君。", u"どうぞ、そちらの椅子へ。光の具合も上々です。"),
    FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2),
    FaceByCode<Cast::kGatekeeper, 1>(),
    Speaks<Cast::kGatekeeper>(u"おい、見ろよ。あの絵描きの騎士だ。", u"姫様を描くんだとさ。"),
    FaceByCode<Cast::kOldGatekeeper, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"剣の稽古より熱心じゃな。", u"まあ、わしらには分からん道楽よ。", u"……おっと、持ち場に戻らんとな。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 2>(), u"門の見物人は気になさらずに。", u"真っ白な画布を前にすると、", u"私はいつも少し緊張するのです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 3>(), u"ですが今日は違いますね。", u"姫君のお心も、この画布のように真っ白だ。", u"何色を置いても美しく映えるでしょう。"),
    kMarcelChooses,
    Choose(u"scr/4351.txt(2270)", u"嬉しいわ", u"わたしはそんなに白くないわ", u"人の心が見えるの？"),
    Branch(Lesson::Answer0, Lesson::Answer1, Lesson::Answer2),
    Goto(Lesson::Next),
    Label(Lesson::Answer0),
    Speaks<Cast::kPrincess>(u"嬉しいわ"),
    Goto(Lesson::Next),
    Label(Lesson::Answer1),
    Speaks<Cast::kPrincess>(u"わたしはそんなに白くないわ"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 4>(), u"ほう、では何色でしょう。", u"それを探すのも、絵描きの楽しみです。"),
    Goto(Lesson::Next),
    Label(Lesson::Answer2),
    Speaks<Cast::kPrincess>(u"人の心が見えるの？"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 5>(), u"見える、とまでは申しません。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 6>(), u"ですが、長く人の顔を見つめていると、", u"目や口もとに心がにじむのが分かるのです。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 7>(), u"姫君の目は正直ですね。", u"今は、少し疑っていらっしゃる。"),
    Label(Lesson::Next),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 8>(), u"さて、肝心の構図を決めましょう。", u"姫君は、どのようなお姿で", u"描かれたいですか？"),
    kMarcelChooses,
    Choose(u"scr/4351.txt(2391)", u"大人っぽく描いて", u"威厳のある肖像にして", u"楽な姿勢でいいかしら"),
    Branch(Lesson::Answer3, Lesson::Answer4, Lesson::Answer5),
    Goto(Lesson::Pose),
    Label(Lesson::Answer3),
    Speaks<Cast::kPrincess>(u"大人っぽく描いて"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 9>(), u"大人っぽく、ですか。承知しました。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 10>(), u"では、少しだけ顎を引いて、", u"遠くを見るように。……そう、その目です。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 11>(), u"背伸びした姫君も、", u"なかなか絵になりますよ。"),
    Goto(Lesson::Pose),
    Label(Lesson::Answer4),
    Speaks<Cast::kPrincess>(u"威厳のある肖像にして"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 12>(), u"玉座の間に飾るような、ですね。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 13>(), u"背筋を伸ばして、手は膝の上に。", u"口もとは引き締めて……。"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 14>(), u"……少々、怖いお顔になりすぎましたね。", u"威厳とは難しいものです。"),
    Goto(Lesson::Pose),
    Label(Lesson::Answer5),
    Speaks<Cast::kPrincess>(u"楽な姿勢でいいかしら"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 15>(), u"もちろんです。", u"肩の力を抜いて、いつものように。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 16>(), u"飾らないお姿こそ、", u"いちばん長く見ていて飽きないものです。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 17>(), u"ああ、その笑顔。", u"それを描きたかったのです。"),
    Label(Lesson::Pose),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 18>(), u"では、始めましょう。", u"動かないで、とは申しません。", u"話しながらのほうが、表情が生きますから。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 19>(), u"何か、私に聞きたいことはありますか？", u"退屈しのぎに、何でもお答えしますよ。"),
    Call(kScr43xxQuestionAnswer),
    kBlack, Wait(20, 30), Backdrop(kBac<"ha090000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(20, 20),
    kWindow,
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 20>(), u"……今日はここまでにしましょう。", u"日が傾くと、色が変わってしまいますから。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 21>(), u"下描きは上々です。", u"まだお見せできませんが、", u"楽しみにしていてください。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 22>(), u"じっと座っているのは", u"お疲れになったでしょう。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 51, 23>(), u"ありがとうございました、姫君。", u"久しぶりに、筆を持つ手が楽しかった。"),
    kLessonReward,
    EndScene()
);

// ---------------------------------------------------------------- lesson 2

constexpr auto kScr4351PrincessPaintingLessons2 = Steps(
    Music(0, kMus<"08">), kClearedStage, Backdrop(kBac<"ha090000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(30, 30), kWindow,
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 1>(), u"ようこそ、姫君。", u"今日は顔の陰影を描き込みます。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 2>(), u"少しだけ、右を向いていただけますか。", u"……ええ、そのまま。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 3>(), u"黙っていると表情が固くなりますね。", u"前のように、また何か聞いてください。"),
    Call(kScr43xxQuestionAnswer),
    kBlack, Wait(20, 30), Backdrop(kBac<"ha090000">), FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), Wait(20, 20),
    kWindow, Sound(kSnd<"008">), Pause(30),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4351, 52, 1>(), u"失礼いたします。姫様、お茶をお持ちしました。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4351, 52, 2>(), u"……あら、お邪魔でしたかしら。", u"ずいぶんと見つめ合っていらしたようで。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 4>(), u"見つめるのが仕事でして。", u"侍女殿もいかがです？　描いてさしあげますよ。"),
    CastFace<Cast::kMaid, 0, 1>(), FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4351, 52, 3>(), u"まあ、お上手ですこと。", u"その手には乗りませんわ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 5>(), u"これは手厳しい。", u"では、お茶だけありがたくいただきましょう。"),
    CastFace<Cast::kMaid, 0, 1>(), FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4351, 52, 4>(), u"どうぞ。ただし、絵の具の筆を", u"お茶に浸さないでくださいましね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4351, 52, 5>(), u"この前、どなたかがなさっていましたから。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 6>(), u"……見ていらしたのですか。", u"あれは、その、考え事をしていて。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 52, 6>(), u"ええ、しっかりと。", u"そのあと渋いお顔で飲んでいらっしゃいましたわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 7>(), u"絵描きの昔からの悪い癖です。", u"どうかご内密に。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 8>(), u"それより侍女殿、", u"絵をご覧になりますか？　まだ途中ですが。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4351, 52, 7>(), u"よろしいのですか？", u"……まあ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 9>(), u"いかがです？", u"目もとは、まだ納得がいかないのですが。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 22>(Layer::Figure1, Voice<Cast::kMaid, 4351, 52, 8>(), u"……姫様、そっくりですわ。", u"いいえ、そっくりというより、", u"姫様がお笑いになる前のお顔です。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 10>(), u"さすが侍女殿、よく見ていらっしゃる。", u"それが描きたかったのです。"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 11>(), u"笑う前の一瞬には、", u"その人のやさしさがいちばん出るのですよ。"),
    FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 12>(), u"あなたがいつも姫君を見ているから、", u"お分かりになるのでしょうね。"),
    FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 52, 13>(), u"……さて、褒めすぎて叱られる前に", u"筆に戻るといたしましょう。"),
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30), Pause(30),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4351, 52, 9>(), u"姫様、お茶が冷めないうちに。", u"マルセル様も、日が暮れる前にお帰しくださいませ。"),
    kLessonReward,
    EndScene()
);

// ---------------------------------------------------------------- lesson 3

constexpr auto kScr4351PrincessPaintingLessons3 = Steps(
    Music(0, kMus<"08">), kClearedStage, Backdrop(kBac<"ha090000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(30, 30), kWindow,
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 1>(), u"今日は色を重ねていきます。", u"しばらく、じっとしていてくださいね。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 2>(), u"姫君の髪は、光の当たり方で", u"金にも、蜂蜜の色にも見えるのです。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 3>(), u"一色では描けません。", u"だから、何度も重ねるのです。", u"人の心と同じですね。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 4>(), u"旅をしていた頃は、", u"町の広場で似顔絵を描いていました。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 5>(), u"一枚で銅貨二枚。", u"パンと宿代になれば上出来でした。"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 6>(), u"こんなに長く一人の方を描くのは、", u"実は初めてなのですよ。"),
    kBlack, Wait(20, 20), Backdrop(kBac<"ha091000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(20, 30),
    kWindow,
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 7>(), u"……日が傾いてきましたね。", u"夕日の中の姫君も、また美しい。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 8>(), u"ああ、失礼。少し手が止まりました。", u"いえ、何でもありません。", u"筆が重く感じるのは、夕方のせいでしょう。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 9>(), u"剣を握っていた頃の古い癖で、", u"ときどき指がこわばるのです。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 10>(), u"ご心配には及びません。", u"絵は、もう半分以上できていますから。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 11>(), u"あと少しで、あなたの笑う前の顔が", u"この画布の上に残ります。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 12>(), u"百年たっても消えないように、", u"丁寧に仕上げますよ。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 53, 13>(), u"今日もありがとうございました、姫君。", u"次の時も、どうかその笑顔で。"),
    EndScene(),
    kLessonReward,
    EndScene()
);

// ---------------------------------------------------------------- the break

constexpr auto kPaintingBreakSteps = Steps(
    Music(0, kMus<"03">), kClearedStage, Backdrop(kBac<"ha090000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Wait(30, 30), TextWindow(),
    FaceByCode<Cast::kDrillKnight, 1>(),
    Speaks<Cast::kDrillKnight>(u"おい、今日もマルセルの奴は稽古に来ないのか？"),
    FaceByCode<Cast::kOtherDrillKnight, 1>(),
    Speaks<Cast::kOtherDrillKnight>(u"姫様の絵にかかりきりだとさ。", u"まったく、いい身分だよな。"),
    ClearLayer(Layer::Face), Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 1>(), u"……騎士様がたのおっしゃることも、", u"分からなくはありませんけれど。"),
    Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 2>(), u"そういえば、マルセル様は", u"このところ少しお顔の色が悪いような。"),
    Backdrop(kBac<"ha310000">), Wait(0, 10),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 1>(), u"……っ。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 43>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 3>(), u"マルセル様！？", u"こんな井戸端で何をなさっていますの？"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 4>(), u"右手を水に浸して……", u"まあ、手首がこんなに腫れて。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 2>(), u"これは侍女殿。", u"みっともないところをお見せしました。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 13>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 5>(), u"みっともないなどと、", u"そんなことをおっしゃっている場合ですか。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 6>(), u"いつからですの？", u"まさか、絵を描くときもずっと……。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 3>(), u"古い傷です。剣でやられたのが、", u"ときどき思い出したように痛むだけで。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 43>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 7>(), u"だけ、ではありません。", u"すぐに寮母様に診ていただかないと。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 8>(), u"姫様にも申し上げなくては。"),
    kBlack, Wait(20, 20), Backdrop(kBac<"ha310000">), FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Wait(20, 20),
    TextWindow(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 4>(), u"侍女殿、それだけはどうか。", u"姫君には黙っていてください。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 13>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 9>(), u"なぜですの？", u"姫様はきっと心配なさいますわ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 5>(), u"だからこそです。", u"心配なさったら、絵のモデルを", u"やめるとおっしゃるでしょう？"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 6>(), u"あの絵は、どうしても仕上げたいのです。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 3>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 10>(), u"……絵のために、", u"ご自分の手を痛めてもよろしいと？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 7>(), u"騎士としては失格ですね。", u"分かっていますよ。"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 8>(), u"この手では、もう長くは剣を", u"振るえないかもしれない。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 9>(), u"だからせめて、筆が握れるうちに", u"一枚だけ残したいのです。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 22>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 11>(), u"……ずるいお方。", u"そんなふうに言われたら、", u"お止めできないではありませんか。"),
    Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 12>(), u"せめて、冷やす布をお持ちします。", u"そのままお待ちくださいませ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 10>(), u"ありがとうございます。", u"侍女殿はやさしい方だ。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 13>(), u"やさしいのではありません。", u"姫様の大切な騎士様だからですわ。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 14>(), u"マルセル様はどうしてそこまで", u"あの絵にこだわりますの？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 11>(), u"姫君は、もうすぐ女王になられる。", u"そうなれば、私の手の届かない方です。"),
    FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 12>(), u"今の、まだ少女の姫君を", u"描き残せるのは今だけなのです。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 13>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 15>(), u"……それは、騎士としてのお言葉？", u"それとも、絵描きとしての？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 13>(), u"さて、どちらでしょう。", u"自分でもよく分からないのです。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 22>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 16>(), u"分からないままで", u"姫様をたぶらかさないでくださいましね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 14>(), u"ははは、肝に銘じます。"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 15>(), u"実を言えば、家の母にも", u"姫君の絵を見せてやりたいのです。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 3>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 17>(), u"お母様に？", u"あの、町のお家で伏せっていらっしゃる？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 16>(), u"ええ。母は私の絵がいちばん好きでした。", u"また描くようになったと言ったら、", u"泣いて喜んでいましたよ。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 18>(), u"……それなら、なおさら", u"その手を大事になさってください。"),
    Speaks<Cast::kMaid, 43>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 19>(), u"今日は筆をお休みになること。", u"姫様には、わたくしから", u"うまく申し上げておきますから。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 17>(), u"侍女殿にはかないませんね。", u"仰せのとおりにいたします。"),
    FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 54, 18>(), u"この借りは、いつか侍女殿の肖像で", u"お返ししますよ。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4351, 54, 20>(), u"それは、その手が治ってから", u"伺いますわ。"),
    EndScene()
);

// clang-format on
// The break marks him wounded before anything else, also in a replay.
int Scr4351PaintingBreak(SceneScript& s)
{
    // Unit is looked up by the number 24. When it returns null, the mark is skipped and the steps
    // below still play. The mark is set in C++ ahead of RunSteps because the break's step list has
    // no step that changes unit data. That is also why the scene table registers this scene
    // through SceneFunction and not Scene<>.
    if (IGTavData::IUnit* marcel = s.Data->Unit(kMarcelUnit))
        marcel->SetWounded(1);
    // Plays the break's steps under the same name the scene table registers for this function, and
    // returns RunSteps's result unchanged as the scene's result. The wound mark set above is
    // therefore already in place when the first step, the music change, runs.
    return RunSteps<kPaintingBreakSteps>(s, u"Scr4351PaintingBreak");
}
// clang-format off

// ---------------------------------------------------------------- lesson 4

constexpr const char16_t* kModelWasGood = u"……モデルがよかったのは、確かですがね。";

constexpr auto kScr4351PrincessPaintingLessons4 = Steps(
    Music(0, kMus<"08">), kClearedStage, Backdrop(kBac<"ha090000">), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Wait(30, 30), kWindow,
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4351, 55, 1>(), u"姫様、今日で絵が仕上がるそうですわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 1>(), u"ええ、最後のひと筆を入れるだけです。", u"侍女殿のおかげで、手も休められました。"),
    FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 2>(), u"冷やす布も、ありがとうございました。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Speaks<Cast::kMaid, 12>(Layer::Figure1, Voice<Cast::kMaid, 4351, 55, 2>(), u"ではわたくしは外しますわね。", u"お邪魔虫は退散いたします。"),
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 3>(), u"さあ、姫君。最後にひとつお願いが。", u"笑っていただけますか？", u"いつもの、あの笑顔で。"),
    kMarcelChooses,
    Choose(u"scr/4351.txt(3370)", u"ええ、いいわ", u"侍女と仲がいいのね", u"手の具合はどう？"),
    Branch(Lesson::Answer0, Lesson::Answer1, Lesson::Answer2),
    Goto(Lesson::Next),
    Label(Lesson::Answer0),
    Speaks<Cast::kPrincess>(u"ええ、いいわ"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 4>(), u"ありがとうございます。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 5>(), u"……ええ、それです。", u"その笑顔を、ずっと待っていました。"),
    Goto(Lesson::Next),
    Label(Lesson::Answer1),
    Speaks<Cast::kPrincess>(u"侍女と仲がいいのね"),
    FigureByCode<Cast::kMarcel, 1231>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 6>(), u"おや、妬いてくださるのですか？"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 7>(), u"侍女殿には叱られてばかりですよ。", u"……ああ、今の少しむくれたお顔も", u"いいですね。描いてしまいましょう。"),
    Goto(Lesson::Next),
    Label(Lesson::Answer2),
    Speaks<Cast::kPrincess>(u"手の具合はどう？"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 8>(), u"……侍女殿から聞かれましたか。", u"口止めしておいたのですがね。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 9>(), u"ご心配なく。最後のひと筆くらい、", u"この手も許してくれるでしょう。"),
    Label(Lesson::Next),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 10>(), u"では、動かないで。", u"これが最後のひと筆です。"),
    Music(30, nullptr),
    kBlack, Wait(10, 10), Backdrop(kBac<"ha091000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(10, 10),
    kWindow,
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 11>(), u"……できました。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 12>(), u"姫君、どうぞご覧ください。", u"これが、私の目に映るあなたです。"),
    FadeOutSceneAlt(),
    Music(30, kMus<"04">),
    Backdrop(kBac<"ia030000">), WaitPage(30),
    TextWindow(), FaceByCode<Cast::kMarcel, 1001>(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 13>(), u"いかがです？", u"少し気恥ずかしいものですね、", u"描いた本人が隣にいるというのは。"),
    ChoicePrompt(),
    Choose(u"scr/4351.txt(3463)", u"あまり似ていないわね", u"モデルがよかったのね", u"こんな才能があったなんて"),
    Branch(Lesson::Answer3, Lesson::Answer4, Lesson::Answer5),
    Goto(Lesson::Pose),
    Label(Lesson::Answer3),
    Speaks<Cast::kPrincess>(u"あまり似ていないわね"),
    Goto(Lesson::Pose),
    Label(Lesson::Answer4),
    Speaks<Cast::kPrincess>(u"モデルがよかったのね"),
    FaceByCode<Cast::kMarcel, 1001>(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 15>(), kModelWasGood),
    Goto(Lesson::Pose),
    Label(Lesson::Answer5),
    Speaks<Cast::kPrincess>(u"こんな才能があったなんて"),
    FaceByCode<Cast::kMarcel, 1001>(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 14>(), u"昔取った杵柄というものです。", u"剣よりは、少しばかり自信があります。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 15>(), kModelWasGood),
    Label(Lesson::Pose),
    FaceByCode<Cast::kMarcel, 1001>(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 16>(), u"絵描きは、描いた人を", u"少しだけ好きになってしまうものです。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 17>(), u"だからどの絵も、本物より", u"ほんの少し美しくなる。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 18>(), u"ですがこの絵だけは、", u"本物に追いつけませんでした。"),
    Sound(kSnd<"068">), GiveItem(kPortraitFurniture), CastFace<Cast::kGoodsNotice, 0, 1>(),
    Speaks<Cast::kNarration>(u"マルセルの描いた姫の肖像画を、", u"姫の部屋に飾ることになった。", u"『姫君の肖像画』を手に入れた！"),
    kBlack, Wait(20, 20), Backdrop(kBac<"ha161000">), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(20, 20),
    kWindow,
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 19>(), u"額縁も、なんとか間に合いました。", u"姫君のお部屋に飾っていただけますか。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 20>(), u"この絵は、あなたに差し上げます。", u"私の手もとに置いておくには、", u"少しばかりまぶしすぎますから。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 21>(), u"描かせてくださって、", u"本当にありがとうございました。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha311000">), FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 22>(), u"寮母殿、お手柔らかに頼みますよ。"),
    FaceByCode<Cast::kHouseMother, 1>(),
    Speaks<Cast::kHouseMother>(u"じっとしてなさい。", u"……まあ、ひどい手首だこと。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 23>(), u"いたた……そこは、そっと。"),
    FaceByCode<Cast::kHouseMother, 1>(),
    Speaks<Cast::kHouseMother>(u"こんな手で、よく何日も", u"筆なんか握っていられたものね。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 24>(), u"描きかけの絵が待っていましたから。"),
    FaceByCode<Cast::kHouseMother, 1>(),
    Speaks<Cast::kHouseMother>(u"絵の前に、ご自分の体を大事にしなさい。"),
    Speaks<Cast::kHouseMother>(u"筋を痛めているわね。", u"しばらくは剣も筆も禁止よ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 25>(), u"しばらく、とは……どのくらいです？"),
    FaceByCode<Cast::kHouseMother, 1>(),
    Speaks<Cast::kHouseMother>(u"治り方次第ね。", u"無理をすれば、二度と剣は握れなくなるわ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 26>(), u"……そうですか。", u"覚悟はしていました。"),
    FaceByCode<Cast::kHouseMother, 1>(),
    Speaks<Cast::kHouseMother>(u"姫様がご存じないなら、", u"黙っておいてあげるわ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 27>(), u"ありがとうございます、寮母殿。"),
    FaceByCode<Cast::kHouseMother, 1>(),
    Speaks<Cast::kHouseMother>(u"その代わり、言いつけはちゃんと守ること。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 55, 28>(), u"仰せのとおりに。", u"……あの絵が描けたのなら、", u"この手にも悔いはありませんよ。"),
    kLessonReward,
    EndScene()
);

// Five entries, in the order of the lists above: lessons 1 to 3, the break, then lesson 4. Four
// wrap step lists through Scene<>. The break goes through SceneFunction with a pointer to
// Scr4351PaintingBreak, since it touches unit data before its steps run. The break's registered
// name matches the name that function passes to RunSteps, so a rename has to change both strings
// together.
constexpr SceneDef kScenes[] = {
    Scene<kScr4351PrincessPaintingLessons1>(u"Scr4351PrincessPaintingLessons1"),
    Scene<kScr4351PrincessPaintingLessons2>(u"Scr4351PrincessPaintingLessons2"),
    Scene<kScr4351PrincessPaintingLessons3>(u"Scr4351PrincessPaintingLessons3"),
    SceneFunction(u"Scr4351PaintingBreak", &Scr4351PaintingBreak),
    Scene<kScr4351PrincessPaintingLessons4>(u"Scr4351PrincessPaintingLessons4"),
};
// clang-format on

} // namespace

// Returns the table as a span over kScenes, a namespace-scope constexpr array with static storage,
// so the view stays valid for the whole run.
std::span<const SceneDef> Knight24PaintingScenes()
{
    // The array converts to the span implicitly, and the span's length is the array's five
    // entries.
    return kScenes;
}

} // namespace GTav
