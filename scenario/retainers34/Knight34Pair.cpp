// Knight 34 trains with knight 39 (the impostor who bears a dead knight's
// name, and the knight the town calls a coward) and with knight 31 (the
// talker with a conjurer's hands); each scene raises both knights'
// affinities toward each other as it starts. The epilogue finds the two
// rivals once more at the end of a trial the princess won with another
// partner. No scene has a choice; none is replayed.
#include "cast/Cast.h"
#include "cast/Knights28Cast.h"
#include "scenario/retainers34/Knight34Stage.h"

namespace GTav
{

namespace
{

using namespace Knight34Stage;

// The training ground with both knights, after the mark and the
// affinities: the grove, then the two figures.
constexpr auto kTrainingGround = Steps(ClearScreen(), HideTextWindow(), Transition(0), Music(0, kMus<"03">),
    Backdrop(kBac<"ha260000">), Wait(10, 10), TextWindow());

// clang-format off
// Who speaks on the next pages: the speaker's figure in its speaking pose,
// the other's silent.
constexpr auto k34Speaks = Steps(FigureInForm<Cast::kMathias, 1, 4, 1>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 2, 0>(Layer::Figure2));
// Same two figures as k34Speaks with the last template argument swapped, so Oscar (knight 39)
// takes the speaking form on Layer::Figure2 and Mathias goes silent on Layer::Figure1. Every pose
// constant in this file keeps Mathias on Figure1 and the partner on Figure2.
constexpr auto k39Speaks = Steps(FigureInForm<Cast::kMathias, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 2, 1>(Layer::Figure2));
// Oscar speaks as in k39Speaks but in form 22 in place of 2. Scenes 2 and 3 also open with Oscar
// already in this form, set directly rather than through this constant.
constexpr auto k39Bristles = Steps(FigureInForm<Cast::kMathias, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 22, 1>(Layer::Figure2));
// Mathias speaks in form 24 instead of the 4 used by k34Speaks, while Oscar stays silent in form
// 2. Each of the three training scenes uses it just before one of Mathias's lines.
constexpr auto k34Smiles = Steps(FigureInForm<Cast::kMathias, 1, 24, 1>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 2, 0>(Layer::Figure2));

// First training scene. SceneOpening receives the seen flag, then both AddAffinity calls (39 and
// 34 in one argument order, 34 and 39 in the other, 1000 each), then kTrainingGround, so the
// affinities are added before the stage is drawn. No OutsideReplay wraps them here, unlike the
// chapter rewards in Knight34Story.cpp. The first poses are spelled out and match k39Speaks, since
// Oscar speaks first. Join appends the dialogue Steps, which end on EndScene with no choice or
// label.
constexpr auto kScr66xxImpostorAndCoward1 = Join(
    SceneOpening(SeenMark::First, SeenScr66xxImpostorAndCoward1, AddAffinity(39, 34, 1000), AddAffinity(34, 39, 1000), kTrainingGround),
    FigureInForm<Cast::kMathias, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 2, 1>(Layer::Figure2),
    Steps(
    Speaks<Cast::kOscar>(u"よう、マティアス。", u"ちょうどいい、一本付き合えよ。"),
    Speaks<Cast::kOscar>(u"木剣なら怪我もしねえだろ。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"お断りします。"),
    k39Bristles,
    Speaks<Cast::kOscar>(u"……はあ？", u"稽古の場で、稽古を断るのかよ。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"あなたとの手合わせは、", u"私にとって得るものが少ない。"),
    Speaks<Cast::kMathias>(u"あなたの剣は速いが、癖が強い。", u"三合目で右に流れる。"),
    Speaks<Cast::kMathias>(u"読めている相手と打ち合っても、", u"時間の無駄です。"),
    k39Bristles,
    Speaks<Cast::kOscar>(u"てめえ……", u"言ってくれるじゃねえか。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"事実を述べたまでです。"),
    Speaks<Cast::kMathias>(u"それに、勝敗の見えた勝負は", u"受けない主義でして。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"町の連中があんたを何て呼んでるか、", u"知ってるか？"),
    Speaks<Cast::kOscar>(u"腰抜けのマティアス、だとさ。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"知っています。"),
    Speaks<Cast::kMathias>(u"無用な決闘を避けて腰抜けと呼ばれるなら、", u"安いものです。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"安いもんか。", u"騎士が臆病者呼ばわりされて平気なのかよ。"),
    Speaks<Cast::kOscar>(u"俺だったら、", u"そいつら全員に剣を抜かせてるぜ。"),
    Speaks<Cast::kOscar>(u"騎士の名ってのは、", u"そういうもんだろうが。"),
    k34Smiles,
    Speaks<Cast::kMathias>(u"……騎士の名、ですか。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"なんだよ、その顔。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"いえ。名に重きを置く方ほど、", u"その名に縛られるものだと思いまして。"),
    Speaks<Cast::kMathias>(u"今日はこれで失礼します。"),
    k39Bristles,
    Speaks<Cast::kOscar>(u"おい、待て！", u"……ちっ、逃げやがった。"),
    EndScene()));

// Second training scene, with the same opening as the first: the seen flag and both 1000-point
// affinity additions come before kTrainingGround. The starting poses put Oscar straight into form
// 22, the form k39Bristles uses, before his first line, instead of the form 2 of k39Speaks that
// scene 1 opens with.
constexpr auto kScr66xxImpostorAndCoward2 = Join(
    SceneOpening(SeenMark::First, SeenScr66xxImpostorAndCoward2, AddAffinity(39, 34, 1000), AddAffinity(34, 39, 1000), kTrainingGround),
    FigureInForm<Cast::kMathias, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 22, 1>(Layer::Figure2),
    Steps(
    Speaks<Cast::kOscar>(u"今日こそ付き合ってもらうぜ。", u"逃げるなよ、腰抜け。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"……あなたの剣について、", u"ひとつ気づいたことがあります。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"なんだよ、また癖の話か？"),
    Speaks<Cast::kOscar>(u"三合目で右に流れるってのは、", u"あれから直したぜ。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"あなたの剣は、騎士の家で", u"教わる剣ではありませんね。"),
    k39Bristles,
    Speaks<Cast::kOscar>(u"……何が言いたい。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"騎士の従者が、", u"主の稽古を見て覚えた剣だ。"),
    k39Bristles,
    Speaks<Cast::kOscar>(u"っ……！"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"誰かに言うつもりはありません。"),
    Speaks<Cast::kMathias>(u"ただ、あなたが名にこだわる理由が", u"分かった気がしただけです。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"……あんた、本当に嫌な奴だな。"),
    Speaks<Cast::kOscar>(u"人の一番触れられたくねえところを、", u"平気な顔でつつきやがる。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"観察は、私の数少ない取り柄ですので。"),
    Speaks<Cast::kMathias>(u"……それに、名を偽っているのは", u"私も似たようなものです。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"どういう意味だ？"),
    k34Smiles,
    Speaks<Cast::kMathias>(u"いずれ、お話ししますよ。", u"あなたが私から一本取れたら。"),
    EndScene()));

// Third training scene, in two halves. After FadeOutScene the stage is rebuilt by hand from the
// same backdrop, music, transition and wait as kTrainingGround, except that Music is issued first
// here. The text window and both figures are then set again, with Mathias in form 14. At the close
// the window is hidden and Layer::Figure1 is cleared so Mathias's figure leaves. A sound and a
// wait follow, and only Oscar's figure, in form 3, is put back for his last line.
constexpr auto kScr66xxImpostorAndCoward3 = Join(
    SceneOpening(SeenMark::First, SeenScr66xxImpostorAndCoward3, AddAffinity(39, 34, 1000), AddAffinity(34, 39, 1000), kTrainingGround),
    FigureInForm<Cast::kMathias, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 22, 1>(Layer::Figure2),
    Steps(
    Speaks<Cast::kOscar>(u"約束だ、マティアス。", u"今日こそ剣を抜いてもらう。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"……いいでしょう。", u"勝ち目の計算は、もう済んでいます。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"へっ、その計算が外れても", u"泣き言は聞かねえぞ。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"外れたことなど、", u"ほとんどありません。"),
    Speaks<Cast::kMathias>(u"……姫様の前以外では。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"いくぜっ！"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"右、左、そして……"),
    Speaks<Cast::kMathias>(u"三合目で、右……ではない！？"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"直したって言ったろ！", u"もらったあっ！"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"くっ……！"),
    Speaks<Cast::kMathias>(u"……計算外だ。"),
    FadeOutScene(),
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha260000">), Wait(10, 10),
    TextWindow(), FigureInForm<Cast::kMathias, 1, 14, 1>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 2, 0>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"……一本、取られましたね。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"へへっ、ざまあみろ。", u"さあ、約束を守ってもらおうか。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"私の鴉は、ただの鴉ではありません。"),
    Speaks<Cast::kMathias>(u"町の者は気味悪がり、", u"私ごと遠ざけようとする。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"……それで、決闘を避けてたのか。"),
    Speaks<Cast::kOscar>(u"騒ぎを起こせば、", u"鴉のことまで詮索されるから。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"腰抜けと呼ばれるほうが、", u"まだ都合がいいのです。"),
    Speaks<Cast::kMathias>(u"……笑いますか？"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"笑わねえよ。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"意外ですね。"),
    Speaks<Cast::kMathias>(u"あなたなら、臆病者の言い訳だと", u"言うと思っていました。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"借り物の名前で生きてる奴が、", u"人のことを言えるかよ。"),
    Speaks<Cast::kOscar>(u"あんたは鴉を隠して、", u"俺は名前を隠してる。似た者同士だ。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"似た者同士、ですか。"),
    Speaks<Cast::kMathias>(u"……その計算は、", u"どうやら合っているようです。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"だろ？", u"だったら、もう腰抜けなんて呼ばねえ。"),
    Speaks<Cast::kOscar>(u"そのかわり、俺のことも", u"偽者なんて呼ぶんじゃねえぞ。"),
    k34Smiles,
    Speaks<Cast::kMathias>(u"呼びませんよ。"),
    Speaks<Cast::kMathias>(u"あなたの剣は、借り物ではない。", u"今日、身をもって知りましたから。"),
    Speaks<Cast::kMathias>(u"次は負けません。", u"今日の一本、必ず取り返します。"),
    k39Speaks,
    Speaks<Cast::kOscar>(u"おう、いつでも来い。"),
    k34Speaks,
    Speaks<Cast::kMathias>(u"では、また。……オスカー。"),
    HideTextWindow(), Transition(0), ClearLayer(Layer::Figure1), Sound(kSnd<"008">), Wait(10, 10),
    FigureInForm<Cast::kOscar, 1, 3, 1>(Layer::Figure2), TextWindow(),
    Speaks<Cast::kOscar>(u"……初めて名前で呼びやがった。", u"へっ、悪い気はしねえな。"),
    EndScene()));

// Pose pairs for the scene with knight 31 (Leon), built like k34Speaks and k39Speaks: Mathias
// stays on Layer::Figure1, Leon takes Layer::Figure2, and the final template argument marks who is
// in the speaking form.
constexpr auto k34SpeaksTo31 = Steps(FigureInForm<Cast::kMathias, 1, 4, 1>(Layer::Figure1), FigureInForm<Cast::kLeon, 1, 2, 0>(Layer::Figure2));
// Leon's line pose: Mathias silent in form 4, Leon speaking in form 2.
constexpr auto k31Speaks = Steps(FigureInForm<Cast::kMathias, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kLeon, 1, 2, 1>(Layer::Figure2));
// Like k31Speaks but with Leon in form 22, the same form number k39Bristles gives Oscar.
constexpr auto k31Grins = Steps(FigureInForm<Cast::kMathias, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kLeon, 1, 22, 1>(Layer::Figure2));

// Scene with Leon. Unlike the Oscar scenes it is a plain Steps, not a Join, and it builds its own
// opening instead of using kTrainingGround. The affinity pair (31 and 34, 1000 each way) goes into
// SceneOpening with the music, clearing, transition, backdrop and wait, and TextWindow and the
// first poses follow outside it. The raven's cry is shown by putting up Cast::kRaven's face and
// speaking as Cast::kUnseenVoice. ClearLayer(Layer::Face) then removes that face before
// k34SpeaksTo31 brings back the pair.
constexpr auto kScr66xxMagicianAndBewitched = Steps(
    SceneOpening(SeenMark::First, SeenScr66xxMagicianAndBewitched, AddAffinity(31, 34, 1000), AddAffinity(34, 31, 1000),
        Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kBac<"ha260000">), Wait(10, 10)),
    TextWindow(), FigureInForm<Cast::kMathias, 1, 4, 1>(Layer::Figure1), FigureInForm<Cast::kLeon, 1, 2, 0>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"レオンさん。", u"稽古の時間に、何をしているのです。"),
    Speaks<Cast::kMathias>(u"先ほどから、銀貨を", u"出したり消したりしているようですが。"),
    k31Speaks,
    Speaks<Cast::kLeon>(u"おや、見られてましたか。", u"ちょっとした手品ですよ。"),
    Speaks<Cast::kLeon>(u"ほら、右手の銀貨が……", u"消えた。さて、どこでしょう？"),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"カァッ！"),
    ClearLayer(Layer::Face), k34SpeaksTo31,
    Speaks<Cast::kMathias>(u"……鴉が、あなたの袖口を見ています。"),
    Speaks<Cast::kMathias>(u"左の袖です。", u"消したふりをして、滑り込ませた。"),
    k31Grins,
    Speaks<Cast::kLeon>(u"やれやれ、種明かしが早すぎますよ。", u"これじゃ商売あがったりだ。"),
    k34SpeaksTo31,
    Speaks<Cast::kMathias>(u"商売にするつもりだったのですか。"),
    k31Speaks,
    Speaks<Cast::kLeon>(u"昔、旅先で食いつないだ芸ってわけです。", u"騎士の剣より、よほど稼げましたよ。"),
    k34SpeaksTo31,
    Speaks<Cast::kMathias>(u"なるほど。人の目を欺く技術……", u"戦場でも応用が利きそうだ。"),
    Speaks<Cast::kMathias>(u"視線を誘導し、死角から打つ。", u"実に合理的です。"),
    k31Speaks,
    Speaks<Cast::kLeon>(u"ははっ、手品を兵法にされたのは", u"初めてですねえ。"),
    Speaks<Cast::kLeon>(u"でもね、マティアス君。", u"私に言わせりゃ、あなたのほうが手品師だ。"),
    k34SpeaksTo31,
    Speaks<Cast::kMathias>(u"私が？"),
    k31Grins,
    Speaks<Cast::kLeon>(u"その鴉ですよ。", u"まるで魔法にかけられたみたいに懐いてる。"),
    k34SpeaksTo31,
    Speaks<Cast::kMathias>(u"……魔法にかけられているのは、", u"案外、私のほうかもしれませんね。"),
    EndScene());

// The epilogue: the figures of the close, by pose.
constexpr auto kEpilogue34Speaks = Steps(FigureInForm<Cast::kMathias, 0, 4, 1>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 2, 0>(Layer::Figure2));
// Epilogue poses. Mathias's figure passes 0 as its first template argument where the training
// scenes pass 1, while Oscar keeps 1. This pair puts Oscar speaking in form 12, the same form he
// enters the epilogue with.
constexpr auto kEpilogue39Speaks = Steps(FigureInForm<Cast::kMathias, 0, 4, 0>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 12, 1>(Layer::Figure2));
// Oscar speaks in form 14 with Mathias silent; the epilogue uses it before two of Oscar's replies.
constexpr auto kEpilogue39Laughs = Steps(FigureInForm<Cast::kMathias, 0, 4, 0>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 14, 1>(Layer::Figure2));
// Mathias speaks in form 14 over a silent Oscar in form 2, the same forms the third training scene
// gives them after its fade, but with Mathias's first argument 0.
constexpr auto kEpilogue34Smiles = Steps(FigureInForm<Cast::kMathias, 0, 14, 1>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 2, 0>(Layer::Figure2));

// Epilogue. Its SceneOpening carries only the seen flag and the stage setup, on a different
// backdrop from the training ground, and it has no AddAffinity, so it is the only scene in kScenes
// that changes no affinity. Music starts only after the text window appears. Mathias is first
// alone on Layer::Figure1, and the raven speaks through its face and Cast::kUnseenVoice. Oscar's
// figure arrives with a sound while the window is hidden, and both figures are set before the
// Wait.
constexpr auto kScr66xxEndingEpilogue = Steps(
    SceneOpening(SeenMark::First, SeenScr66xxEndingEpilogue, ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kBac<"ha040000">), Wait(10, 10)),
    TextWindow(), Music(0, kMus<"03">), CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"カァ……。"),
    ClearLayer(Layer::Face), FigureInForm<Cast::kMathias, 0, 13, 1>(Layer::Figure1),
    Speaks<Cast::kMathias>(u"……剣誓の儀も終わり、", u"姫様は女王となられた。"),
    Speaks<Cast::kMathias>(u"隣に立つのは、私ではなかったが。"),
    Speaks<Cast::kMathias>(u"それでいい。", u"予測通りの結果だ。誤差は、許容範囲内だ。"),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"カァ。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"052">), Pause(10),
    TextWindow(), FigureInForm<Cast::kMathias, 0, 24, 1>(Layer::Figure1),
    Speaks<Cast::kMathias>(u"……強がりだと言いたいのか。", u"うるさい鳥だ。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"011">),
    FigureInForm<Cast::kMathias, 0, 4, 0>(Layer::Figure1), FigureInForm<Cast::kOscar, 1, 12, 1>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kOscar>(u"よう、こんなところにいたのか。", u"探したぜ。"),
    kEpilogue34Speaks,
    Speaks<Cast::kMathias>(u"オスカー。", u"祝いの宴はいいのですか。"),
    kEpilogue39Speaks,
    Speaks<Cast::kOscar>(u"ああいう堅苦しい場は苦手でね。"),
    Speaks<Cast::kOscar>(u"それに、あんたが一人で", u"しょげてるんじゃないかと思ってさ。"),
    kEpilogue34Speaks,
    Speaks<Cast::kMathias>(u"しょげてなど、いません。"),
    Speaks<Cast::kMathias>(u"姫様が選んだ方なら、", u"きっと姫様を支えてくださる。"),
    Speaks<Cast::kMathias>(u"合理的に考えれば、", u"喜ぶべきことです。"),
    kEpilogue39Laughs,
    Speaks<Cast::kOscar>(u"ははっ、顔と言ってることが", u"まるで合ってねえぞ。"),
    Speaks<Cast::kOscar>(u"ま、俺も似たようなもんだけどな。"),
    Speaks<Cast::kOscar>(u"あんたとは、", u"最後まで張り合っちまった。"),
    kEpilogue34Smiles,
    Speaks<Cast::kMathias>(u"あの一本は、", u"まだ取り返していませんからね。"),
    Speaks<Cast::kMathias>(u"借りを残したままでは、", u"落ち着きません。"),
    kEpilogue39Speaks,
    Speaks<Cast::kOscar>(u"なら、これからも城にいるんだな？"),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"カァッ！"),
    ClearLayer(Layer::Face), kEpilogue34Speaks,
    Speaks<Cast::kMathias>(u"……こいつは、残れと言っています。"),
    Speaks<Cast::kMathias>(u"女王陛下の騎士として、", u"もうしばらくお仕えするつもりです。"),
    kEpilogue39Speaks,
    Speaks<Cast::kOscar>(u"そうこなくちゃな。"),
    Speaks<Cast::kOscar>(u"俺もだ。", u"陛下には、まだまだ剣が要るだろうよ。"),
    Speaks<Cast::kOscar>(u"……それにさ、", u"あんたがいないと張り合いがねえ。"),
    kEpilogue34Smiles,
    Speaks<Cast::kMathias>(u"……珍しく、意見が合いましたね。"),
    kEpilogue34Speaks,
    Speaks<Cast::kMathias>(u"では、明日の朝。", u"いつもの森で。"),
    Speaks<Cast::kMathias>(u"今度は、三合目の癖を", u"読み違えたりはしません。"),
    Speaks<Cast::kMathias>(u"計算は、もう済んでいます。"),
    kEpilogue39Laughs,
    Speaks<Cast::kOscar>(u"へっ、言ってろ。", u"返り討ちにしてやるよ。"),
    Speaks<Cast::kOscar>(u"行こうぜ、相棒。", u"……鴉もな。"),
    FadeOutScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr66xxImpostorAndCoward1>(u"Scr66xxImpostorAndCoward1"),
    Scene<kScr66xxImpostorAndCoward2>(u"Scr66xxImpostorAndCoward2"),
    Scene<kScr66xxImpostorAndCoward3>(u"Scr66xxImpostorAndCoward3"),
    Scene<kScr66xxMagicianAndBewitched>(u"Scr66xxMagicianAndBewitched"),
    Scene<kScr66xxEndingEpilogue>(u"Scr66xxEndingEpilogue"),
};

} // namespace

// Hands out the five scenes of kScenes in declaration order: training scenes 1 to 3, the scene
// with Leon, then the epilogue. The span views a constexpr array at namespace scope, which has
// static storage, so it stays valid for the whole run; callers get read-only access and never own
// the data.
std::span<const SceneDef> Knight34PairScenes()
{
    // The array converts to a span of its full length, five entries.
    return kScenes;
}

} // namespace GTav
