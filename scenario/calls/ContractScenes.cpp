// Contracts: ContractOpening (the hiring lord, phase 0), ContractRefuse and
// ContractAccept (the knight, phases 3 and 4). A knight shows its serving
// figure while its master is the princess, before and after its page. No
// scene here changes the game: the contract is made by the engine.
#include "scenario/calls/ContractScenes.h"

#include "cast/Cast.h"
#include "scenario/calls/CallLines.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

namespace GTav
{

namespace
{

using namespace Kit;
using CallLines::kPlaceholder;
using CallLines::kTalkMusic;

// clang-format off

// ContractOpening: the lord's figure (pose 31), the text window, the
// backdrop of the time, one page, then the listening pose (30).
constexpr Step kOpening1[] = {
    Music(0, kTalkMusic), FigureByCode<Cast::kRegent, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"腕の立つ騎士と契約を結びましょう。",
        u"条件はこちらで整えてございます。"),
    FigureByCode<Cast::kRegent, 30>(Layer::Figure1),
};
// Openings 2 to 12 are kOpening1 without its Music step and without the princess's face. They set
// the lord's pose 31 on Figure1, the window and the period backdrop, then switch to pose 30 once
// the page ends.
constexpr Step kOpening2[] = {
    FigureByCode<Cast::kGodefroy, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kGodefroy>(u"そなたの剣、宰相ゴドフロワが買い取ってやろう。",
        u"報酬ははずむぞ。",
        u"わしに仕えることを光栄に思うがよい。"),
    FigureByCode<Cast::kGodefroy, 30>(Layer::Figure1),
};
// This has the same frame as kOpening2; only the lord and the page change. A change to that frame
// has to be repeated in every opening from 2 to 12.
constexpr Step kOpening3[] = {
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kRaoul>(u"私の下で剣を振るえ。",
        u"見合うだけの金はくれてやる。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
};
// This page has a single line; the pose pair around it is unchanged.
constexpr Step kOpening4[] = {
    FigureByCode<Cast::kBalthazar, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kBalthazar>(u"貴殿の武勇、ぜひともわしの軍に欲しいのう！"),
    FigureByCode<Cast::kBalthazar, 30>(Layer::Figure1),
};
// Three lines on one page, with the frame of pose 31, window, period backdrop and then pose 30.
constexpr Step kOpening5[] = {
    FigureByCode<Cast::kErnest, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kErnest>(u"あなたの評判は、多くの方から聞き及んでおります。",
        u"目の見えぬ私には、頼れる剣が必要なのです。",
        u"話を聞いていただけますか。"),
    FigureByCode<Cast::kErnest, 30>(Layer::Figure1),
};
constexpr Step kOpening6[] = {
    FigureByCode<Cast::kVictor, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kVictor>(u"あなたの腕前は、十分に調べさせていただきました。",
        u"条件次第では、よい取引になるはずですよ。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1),
};
// Gaston's opening has three lines; like the others, it leaves Figure1 in pose 30 when it ends.
constexpr Step kOpening7[] = {
    FigureByCode<Cast::kGaston, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kGaston>(u"おう、お前さん、いい面構えしてるじゃねえか！",
        u"俺様の所で暴れてみねえか？",
        u"酒と飯はたらふく食わせてやるぜ！"),
    FigureByCode<Cast::kGaston, 30>(Layer::Figure1),
};
constexpr Step kOpening8[] = {
    FigureByCode<Cast::kArnaud, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kArnaud>(u"あ、あの、もしよろしければ……",
        u"僕の騎士になっていただけないでしょうか？",
        u"で、できる限りのお礼はいたしますので……！"),
    FigureByCode<Cast::kArnaud, 30>(Layer::Figure1),
};
constexpr Step kOpening9[] = {
    FigureByCode<Cast::kRene, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kRene>(u"お噂はかねがね伺っております。",
        u"あなたのような方に、私の領を守っていただきたいのです。",
        u"お話を聞いていただけますか。"),
    FigureByCode<Cast::kRene, 30>(Layer::Figure1),
};
constexpr Step kOpening10[] = {
    FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kMarguerite>(u"ロシュフォールは、信の置ける剣を求めておりますの。",
        u"あなたに、その任を託したいのです。"),
    FigureByCode<Cast::kMarguerite, 30>(Layer::Figure1),
};
// Two lines, framed like the other openings, so nothing here clears Figure1 or the window.
constexpr Step kOpening11[] = {
    FigureByCode<Cast::kFernand, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kFernand>(u"腕の立つ者は、早めに押さえておくに限る。",
        u"……ふん、契約の話じゃ。黙って聞け。"),
    FigureByCode<Cast::kFernand, 30>(Layer::Figure1),
};
// This is the last opening with a figure. Like every opening from 2 to 12, it leaves pose 30 on
// Figure1 for whatever the contract call does next.
constexpr Step kOpening12[] = {
    FigureByCode<Cast::kPierre, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kPierre>(u"ねえ、ぼくの騎士になってよ。",
        u"条件は、じいやが紙に書いてくれたから。",
        u"読んだら、ここに名前を書いてね。"),
    FigureByCode<Cast::kPierre, 30>(Layer::Figure1),
};
// Opening 13 sets no figure, window or backdrop. It only puts the placeholder line under the
// herald's label, over whatever layers the screen already holds, and marks a call the rules never
// make for that number.
constexpr Step kOpening13[] = {
    Speaks<Cast::kHerald>(kPlaceholder),
};

// ContractRefuse and ContractAccept: the knight's figure (pose 31), the
// text window, the backdrop of the time, one page, then pose 30.
constexpr Step kRefuse21[] = {
    Speaking<Cast::kHugues, 3>(Layer::Figure1), TextWindow(),
    Backdrop(kBac<"ha260000">),
    Speaks<Cast::kHugues>(u"ありがたいお話ですが……",
        u"僕にはまだ、剣を捧げる相手を決められません。",
        u"申し訳ありません。"),
    Silent<Cast::kHugues, 3>(Layer::Figure1),
};
// Hugues's acceptance is the only refuse or accept array that speaks on Figure2. It is also the
// only one that ends with EndScene and ClearScreen instead of a Silent step, so nothing of him
// stays on screen. His refusal is likewise the only one with a fixed backdrop in place of
// PeriodBackdrop.
constexpr Step kAccept21[] = {
    Speaking<Cast::kHugues, 3>(Layer::Figure2), TextWindow(),
    PeriodBackdrop(),
    Speaks<Cast::kHugues>(u"わかりました、お引き受けします！",
        u"この剣にかけて、全力でお仕えします！"),
    EndScene(), ClearScreen(),
};
// From 22 on, most knights share one frame: Speaking with 3 on Figure1, the window, the period
// backdrop, the page, then Silent with the same 3 on the same layer. This leaves the figure up in
// its silent picture.
constexpr Step kRefuse22[] = {
    Speaking<Cast::kSimon, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kSimon>(u"悪いが、その条件では動けん。", u"俺の剣は、安く売るものではない。", u"出直してもらおう。"),
    Silent<Cast::kSimon, 3>(Layer::Figure1),
};
// The accept and refuse arrays differ only in the page. Their figure steps are identical, so the
// screen after either answer shows the same picture.
constexpr Step kAccept22[] = {
    Speaking<Cast::kSimon, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kSimon>(u"いいだろう、引き受けた。", u"この剣、しばし預けよう。"),
    Silent<Cast::kSimon, 3>(Layer::Figure1),
};
// Two lines; the frame is the same as Simon's, with the Speaking and Silent pair on Figure1.
constexpr Step kRefuse23[] = {
    Speaking<Cast::kRoland, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kRoland>(u"すまんが、お断りする。", u"この歳で、納得のいかん契約は結べん。"),
    Silent<Cast::kRoland, 3>(Layer::Figure1),
};
constexpr Step kAccept23[] = {
    Speaking<Cast::kRoland, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kRoland>(u"承知した。", u"古強者の剣でよければ、存分に使ってくれ。"),
    Silent<Cast::kRoland, 3>(Layer::Figure1),
};
// The refusal has two lines and the acceptance three; the page length varies freely because each
// Speaks call takes as many strings as it is given.
constexpr Step kRefuse24[] = {
    Speaking<Cast::kMarcel, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kMarcel>(u"申し訳ありません。",
        u"今はまだ、お受けする決心がつかないのです。"),
    Silent<Cast::kMarcel, 3>(Layer::Figure1),
};
constexpr Step kAccept24[] = {
    Speaking<Cast::kMarcel, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kMarcel>(u"お話、確かに承りました。", u"絵筆ならぬこの剣、", u"存分にお使いください。"),
    Silent<Cast::kMarcel, 3>(Layer::Figure1),
};
// Two lines each way; the frame is unchanged from 22.
constexpr Step kRefuse25[] = {
    Speaking<Cast::kRichard, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kRichard>(u"騎士の誓いは、軽々しく立てるものではありません。", u"今回は、お断りさせてください。"),
    Silent<Cast::kRichard, 3>(Layer::Figure1),
};
constexpr Step kAccept25[] = {
    Speaking<Cast::kRichard, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kRichard>(u"謹んでお受けいたします！", u"私の剣にかけて、務めを果たします！"),
    Silent<Cast::kRichard, 3>(Layer::Figure1),
};
// This refusal runs to three lines and the acceptance to two; the figure steps stay the same.
constexpr Step kRefuse26[] = {
    Speaking<Cast::kNoel, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kNoel>(u"……お断りします。",
        u"僕を雇いたいなら、",
        u"もう少しましな条件を持ってきてください。"),
    Silent<Cast::kNoel, 3>(Layer::Figure1),
};
constexpr Step kAccept26[] = {
    Speaking<Cast::kNoel, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kNoel>(u"……いいですよ、お受けします。",
        u"期待はしないでくださいね。"),
    Silent<Cast::kNoel, 3>(Layer::Figure1),
};
// Like the other knights from 22 to 27, Thibault ends on the Silent picture on Figure1.
constexpr Step kRefuse27[] = {
    Speaking<Cast::kThibault, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kThibault>(u"すまねえ、そいつは受けられねえ。",
        u"俺みてえな無骨者は、",
        u"もっとふさわしい奴を探してくだせえ。"),
    Silent<Cast::kThibault, 3>(Layer::Figure1),
};
constexpr Step kAccept27[] = {
    Speaking<Cast::kThibault, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kThibault>(u"おう、引き受けたぜ！",
        u"力仕事なら任せてくだせえ！"),
    Silent<Cast::kThibault, 3>(Layer::Figure1),
};
// Vincent is set with FigureByCode, first 2031 and then 2030, instead of Speaking and Silent. Like
// the openings' 31 and 30, the picture is swapped after the page.
constexpr Step kRefuse28[] = {
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kVincent>(u"……断る。",
        u"その程度の額で、俺を飼えると思うな。"),
    FigureByCode<Cast::kVincent, 2030>(Layer::Figure1),
};
// The acceptance repeats the 2031/2030 pair, so both answers leave Figure1 showing the 2030
// picture.
constexpr Step kAccept28[] = {
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kVincent>(u"……いいだろう。",
        u"剣を振るう場所があるなら、どこでも構わん。"),
    FigureByCode<Cast::kVincent, 2030>(Layer::Figure1),
};
// Back to the Speaking and Silent pair with 3, as for the knights before 28.
constexpr Step kRefuse29[] = {
    Speaking<Cast::kDamien, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kDamien>(u"お声がけ、痛み入ります。",
        u"ですが、今は先約がございまして……",
        u"誠に申し訳ありません。"),
    Silent<Cast::kDamien, 3>(Layer::Figure1),
};
constexpr Step kAccept29[] = {
    Speaking<Cast::kDamien, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kDamien>(u"喜んでお受けいたします。",
        u"ご期待に沿えるよう、精一杯努めます。"),
    Silent<Cast::kDamien, 3>(Layer::Figure1),
};
constexpr Step kRefuse30[] = {
    Speaking<Cast::kJulien, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kJulien>(u"……申し訳ない。",
        u"この身を預ける相手は、",
        u"もう心に決めているのです。"),
    Silent<Cast::kJulien, 3>(Layer::Figure1),
};
constexpr Step kAccept30[] = {
    Speaking<Cast::kJulien, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kJulien>(u"承知いたしました。",
        u"この命ある限り、務めを果たします。"),
    Silent<Cast::kJulien, 3>(Layer::Figure1),
};
constexpr Step kRefuse31[] = {
    Speaking<Cast::kLeon, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kLeon>(u"やれやれ、せっかくのお話ですが。",
        u"どうにも気が乗りませんでね。",
        u"今回は遠慮しておきますよ。"),
    Silent<Cast::kLeon, 3>(Layer::Figure1),
};
constexpr Step kAccept31[] = {
    Speaking<Cast::kLeon, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kLeon>(u"ま、悪くない条件です。",
        u"しばらくお世話になりましょう。"),
    Silent<Cast::kLeon, 3>(Layer::Figure1),
};
// The halting line breaks are part of the strings themselves; the frame is the same as for the
// other knights.
constexpr Step kRefuse32[] = {
    Speaking<Cast::kBenoit, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kBenoit>(u"ごめんなさい。おことわり、します。",
        u"わたしの剣、お金では、うごきません。",
        u"また、いつか、話しましょう。"),
    Silent<Cast::kBenoit, 3>(Layer::Figure1),
};
constexpr Step kAccept32[] = {
    Speaking<Cast::kBenoit, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kBenoit>(u"はい。お受け、します。",
        u"騎士のおつとめ、がんばります。"),
    Silent<Cast::kBenoit, 3>(Layer::Figure1),
};
constexpr Step kRefuse33[] = {
    Speaking<Cast::kColin, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kColin>(u"お気持ちはありがたいのですが、",
        u"私には、もったいないお話です。"),
    Silent<Cast::kColin, 3>(Layer::Figure1),
};
constexpr Step kAccept33[] = {
    Speaking<Cast::kColin, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kColin>(u"ええ、喜んでお受けしましょう。",
        u"家族の分まで、精一杯お仕えします。"),
    Silent<Cast::kColin, 3>(Layer::Figure1),
};
// Two short lines each way, with the standard frame from 22.
constexpr Step kRefuse34[] = {
    Speaking<Cast::kMathias, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kMathias>(u"条件を検討しましたが、",
        u"私にとって得るものが少ないと判断しました。"),
    Silent<Cast::kMathias, 3>(Layer::Figure1),
};
constexpr Step kAccept34[] = {
    Speaking<Cast::kMathias, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kMathias>(u"合理的な条件です。",
        u"お受けしましょう。"),
    Silent<Cast::kMathias, 3>(Layer::Figure1),
};
constexpr Step kRefuse35[] = {
    Speaking<Cast::kTheo, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kTheo>(u"ご、ごめんなさい！",
        u"僕、まだ一人前じゃないから……",
        u"もっと強くなってから、改めてお願いします！"),
    Silent<Cast::kTheo, 3>(Layer::Figure1),
};
constexpr Step kAccept35[] = {
    Speaking<Cast::kTheo, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kTheo>(u"ほ、本当に僕でいいんですか？",
        u"が、がんばります！"),
    Silent<Cast::kTheo, 3>(Layer::Figure1),
};
// Guillaume takes the lords' own codes, 31 and then 30, through FigureByCode. Most knights from 22
// to 40 use the Speaking and Silent pair instead.
constexpr Step kRefuse36[] = {
    FigureByCode<Cast::kGuillaume, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kGuillaume>(u"……断る。",
        u"俺は誰にも飼われるつもりはない。"),
    FigureByCode<Cast::kGuillaume, 30>(Layer::Figure1),
};
// As with his refusal, the picture changes from 31 to 30 after the page, the same swap the
// openings make.
constexpr Step kAccept36[] = {
    FigureByCode<Cast::kGuillaume, 31>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kGuillaume>(u"……よかろう。",
        u"剣が要るなら、貸してやる。"),
    FigureByCode<Cast::kGuillaume, 30>(Layer::Figure1),
};
constexpr Step kRefuse37[] = {
    Speaking<Cast::kBastien, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kBastien>(u"お誘いは嬉しいんですけどね、",
        u"今はちょっと、ここを離れられないんですよ。",
        u"悪く思わないでください。"),
    Silent<Cast::kBastien, 3>(Layer::Figure1),
};
// This acceptance runs to three lines and the refusal above to three as well; only the text
// differs.
constexpr Step kAccept37[] = {
    Speaking<Cast::kBastien, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kBastien>(u"わかりました、引き受けましょう。",
        u"今日から俺が、姫様の兄貴分ってことで。",
        u"どうぞよろしく頼みます！"),
    Silent<Cast::kBastien, 3>(Layer::Figure1),
};
constexpr Step kRefuse38[] = {
    Speaking<Cast::kCedric, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kCedric>(u"すまぬが、",
        u"この老いぼれには荷が重いお話ですな。"),
    Silent<Cast::kCedric, 3>(Layer::Figure1),
};
constexpr Step kAccept38[] = {
    Speaking<Cast::kCedric, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kCedric>(u"お引き受けいたそう。",
        u"老骨ではあるが、この剣、存分に使われよ。"),
    Silent<Cast::kCedric, 3>(Layer::Figure1),
};
// Oscar uses the standard frame, with the figure left up in its Silent picture.
constexpr Step kRefuse39[] = {
    Speaking<Cast::kOscar, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kOscar>(u"俺を雇いたい、か。",
        u"悪い話じゃないんだが、",
        u"今回は遠慮させてもらうよ。"),
    Silent<Cast::kOscar, 3>(Layer::Figure1),
};
constexpr Step kAccept39[] = {
    Speaking<Cast::kOscar, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kOscar>(u"よし、契約成立だな。",
        u"給金以上の働きは見せてやるさ。"),
    Silent<Cast::kOscar, 3>(Layer::Figure1),
};
// This is the last knight drawn as a figure. From 41 on, the faces take over.
constexpr Step kRefuse40[] = {
    Speaking<Cast::kMichel, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kMichel>(u"え、えっと……ごめんなさい。",
        u"僕、まだほかの方のところに",
        u"お仕えする決心がつかないんです。"),
    Silent<Cast::kMichel, 3>(Layer::Figure1),
};
constexpr Step kAccept40[] = {
    Speaking<Cast::kMichel, 3>(Layer::Figure1), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kMichel>(u"ほ、本当ですか？　僕を雇ってくださるんですか？",
        u"ありがとうございます！",
        u"せ、精一杯がんばります！"),
    Silent<Cast::kMichel, 3>(Layer::Figure1),
};

// Units 41 to 45: the face instead of a figure.
constexpr Step kRefuse41[] = {
    CastFace<Cast::kMirrorKnight, 0, 1>(), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kMirrorKnight>(u"……鏡は、誰の姿も映しはしない。"), ClearLayer(Layer::Face),
};
// The face is taken down right after the page by ClearLayer(Layer::Face), so unlike 22 to 40 no
// picture remains, and Figure1 is not touched.
constexpr Step kAccept41[] = {
    CastFace<Cast::kMirrorKnight, 0, 1>(), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kMirrorKnight>(u"……よかろう。汝の影となろう。"), ClearLayer(Layer::Face),
};
constexpr Step kRefuse42[] = {
    CastFace<Cast::kDuskKnight, 0, 1>(), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kDuskKnight>(u"宵闇は、誰の手にも収まらぬ。"), ClearLayer(Layer::Face),
};
constexpr Step kAccept42[] = {
    CastFace<Cast::kDuskKnight, 0, 1>(), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kDuskKnight>(u"いいだろう。夜が明けるまでは付き合ってやる。"), ClearLayer(Layer::Face),
};
// Both of the iron knight's pages are a single short line; the frame is the same as for 41 and 42.
constexpr Step kRefuse43[] = {
    CastFace<Cast::kIronKnight, 0, 1>(), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kIronKnight>(u"……断る。"), ClearLayer(Layer::Face),
};
constexpr Step kAccept43[] = {
    CastFace<Cast::kIronKnight, 0, 1>(), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kIronKnight>(u"……承知。"), ClearLayer(Layer::Face),
};
// One line, with the face put up before the page and cleared after it, as for the other faces.
constexpr Step kRefuse44[] = {
    CastFace<Cast::kCrimsonKnight, 0, 1>(), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kCrimsonKnight>(u"悪いな、俺の炎はそんな安い契約じゃ燃えねえよ！"), ClearLayer(Layer::Face),
};
constexpr Step kAccept44[] = {
    CastFace<Cast::kCrimsonKnight, 0, 1>(), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kCrimsonKnight>(u"いいぜ！　燃え尽きるまで戦ってやる！"), ClearLayer(Layer::Face),
};
constexpr Step kRefuse45[] = {
    CastFace<Cast::kOdile, 0, 1>(), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kOdile>(u"残念だけれど、お断りするわ。"), ClearLayer(Layer::Face),
};
// The acceptance has two lines while the refusal has one; the face is still cleared at the end.
constexpr Step kAccept45[] = {
    CastFace<Cast::kOdile, 0, 1>(), TextWindow(), PeriodBackdrop(),
    Speaks<Cast::kOdile>(u"いいでしょう、お仕えしてあげる。",
        u"退屈させないでちょうだいね。"),
    ClearLayer(Layer::Face),
};

// The table holds thirteen openings under numbers 1 to 13, then 25 refusals and 25 acceptances
// under 21 to 45, and each name and number pair appears once. For example, knight 28 refusing is
// the entry ContractRefuse 28, which runs kRefuse28.
constexpr SceneDef kContractScenes[] = {
    Member<kOpening1>(u"ContractOpening", 1),
    Member<kOpening2>(u"ContractOpening", 2),
    Member<kOpening3>(u"ContractOpening", 3),
    Member<kOpening4>(u"ContractOpening", 4),
    Member<kOpening5>(u"ContractOpening", 5),
    Member<kOpening6>(u"ContractOpening", 6),
    Member<kOpening7>(u"ContractOpening", 7),
    Member<kOpening8>(u"ContractOpening", 8),
    Member<kOpening9>(u"ContractOpening", 9),
    Member<kOpening10>(u"ContractOpening", 10),
    Member<kOpening11>(u"ContractOpening", 11),
    Member<kOpening12>(u"ContractOpening", 12),
    Member<kOpening13>(u"ContractOpening", 13),

    Member<kRefuse21>(u"ContractRefuse", 21),
    Member<kRefuse22>(u"ContractRefuse", 22),
    Member<kRefuse23>(u"ContractRefuse", 23),
    Member<kRefuse24>(u"ContractRefuse", 24),
    Member<kRefuse25>(u"ContractRefuse", 25),
    Member<kRefuse26>(u"ContractRefuse", 26),
    Member<kRefuse27>(u"ContractRefuse", 27),
    Member<kRefuse28>(u"ContractRefuse", 28),
    Member<kRefuse29>(u"ContractRefuse", 29),
    Member<kRefuse30>(u"ContractRefuse", 30),
    Member<kRefuse31>(u"ContractRefuse", 31),
    Member<kRefuse32>(u"ContractRefuse", 32),
    Member<kRefuse33>(u"ContractRefuse", 33),
    Member<kRefuse34>(u"ContractRefuse", 34),
    Member<kRefuse35>(u"ContractRefuse", 35),
    Member<kRefuse36>(u"ContractRefuse", 36),
    Member<kRefuse37>(u"ContractRefuse", 37),
    Member<kRefuse38>(u"ContractRefuse", 38),
    Member<kRefuse39>(u"ContractRefuse", 39),
    Member<kRefuse40>(u"ContractRefuse", 40),
    Member<kRefuse41>(u"ContractRefuse", 41),
    Member<kRefuse42>(u"ContractRefuse", 42),
    Member<kRefuse43>(u"ContractRefuse", 43),
    Member<kRefuse44>(u"ContractRefuse", 44),
    Member<kRefuse45>(u"ContractRefuse", 45),

    Member<kAccept21>(u"ContractAccept", 21),
    Member<kAccept22>(u"ContractAccept", 22),
    Member<kAccept23>(u"ContractAccept", 23),
    Member<kAccept24>(u"ContractAccept", 24),
    Member<kAccept25>(u"ContractAccept", 25),
    Member<kAccept26>(u"ContractAccept", 26),
    Member<kAccept27>(u"ContractAccept", 27),
    Member<kAccept28>(u"ContractAccept", 28),
    Member<kAccept29>(u"ContractAccept", 29),
    Member<kAccept30>(u"ContractAccept", 30),
    Member<kAccept31>(u"ContractAccept", 31),
    Member<kAccept32>(u"ContractAccept", 32),
    Member<kAccept33>(u"ContractAccept", 33),
    Member<kAccept34>(u"ContractAccept", 34),
    Member<kAccept35>(u"ContractAccept", 35),
    Member<kAccept36>(u"ContractAccept", 36),
    Member<kAccept37>(u"ContractAccept", 37),
    Member<kAccept38>(u"ContractAccept", 38),
    Member<kAccept39>(u"ContractAccept", 39),
    Member<kAccept40>(u"ContractAccept", 40),
    Member<kAccept41>(u"ContractAccept", 41),
    Member<kAccept42>(u"ContractAccept", 42),
    Member<kAccept43>(u"ContractAccept", 43),
    Member<kAccept44>(u"ContractAccept", 44),
    Member<kAccept45>(u"ContractAccept", 45),
};

// clang-format on

} // namespace

// Returns a view over the static table, so the span stays valid for the program's whole run.
std::span<const SceneDef> ContractScenes()
{
    return kContractScenes;
}

} // namespace GTav
