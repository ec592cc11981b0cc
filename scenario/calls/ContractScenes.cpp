// Contracts: ContractOpening (the hiring lord, phase 0), ContractRefuse and
// ContractAccept (the knight, phases 3 and 4). A knight shows its serving
// figure while its master is the princess, before and after its page. No
// scene here changes the game: the contract is made by the engine.
#include "scenario/calls/ContractScenes.h"

#include "scenario/calls/CallCast.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace CallCast;

// A knight's figure on layer 1: the plain form, or the serving form while
// its master is the princess.
constexpr Step Knight(int unit, const char16_t* plain, const char16_t* serving)
{
    return ServiceFigure(kLayerFigure1, unit, plain, serving);
}

// Unit 26 serves in the princess's uniform only when VarUniform26 allows
// it; the value read is kept for the call's later scenes.
constexpr Step Knight26(const char16_t* plain, const char16_t* uniform)
{
    return ServiceFigureKeepingUniform(kLayerFigure1, 26, plain, plain, uniform);
}

// clang-format off

// ContractOpening: the lord's figure (pose 31), the text window, the
// backdrop of the time, one page, then the listening pose (30).
constexpr Step kOpening1[] = {
    Music(0, kTalkMusic), Figure1(kRegentSpeaks), TextWindow(), PeriodBackdrop(), Face(kPrincessFace),
    Page(kRegent, u"腕の立つ騎士と契約を結びましょう。",
        u"条件はこちらで整えてございます。"),
    Figure1(u"tav/spr/cha/ca020030.spr"),
};
constexpr Step kOpening2[] = {
    Figure1(u"tav/spr/cha/ca030031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kGodefroy, u"そなたの剣、宰相ゴドフロワが買い取ってやろう。",
        u"報酬ははずむぞ。",
        u"わしに仕えることを光栄に思うがよい。"),
    Figure1(u"tav/spr/cha/ca030030.spr"),
};
constexpr Step kOpening3[] = {
    Figure1(u"tav/spr/cha/ca050031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kRaoul, u"私の下で剣を振るえ。",
        u"見合うだけの金はくれてやる。"),
    Figure1(u"tav/spr/cha/ca050030.spr"),
};
constexpr Step kOpening4[] = {
    Figure1(u"tav/spr/cha/cb000031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kBalthazar, u"貴殿の武勇、ぜひともわしの軍に欲しいのう！"),
    Figure1(u"tav/spr/cha/cb000030.spr"),
};
constexpr Step kOpening5[] = {
    Figure1(u"tav/spr/cha/cb010031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kErnest, u"あなたの評判は、多くの方から聞き及んでおります。",
        u"目の見えぬ私には、頼れる剣が必要なのです。",
        u"話を聞いていただけますか。"),
    Figure1(u"tav/spr/cha/cb010030.spr"),
};
constexpr Step kOpening6[] = {
    Figure1(u"tav/spr/cha/cb020031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kVictor, u"あなたの腕前は、十分に調べさせていただきました。",
        u"条件次第では、よい取引になるはずですよ。"),
    Figure1(u"tav/spr/cha/cb020030.spr"),
};
constexpr Step kOpening7[] = {
    Figure1(u"tav/spr/cha/cb030031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kGaston, u"おう、お前さん、いい面構えしてるじゃねえか！",
        u"俺様の所で暴れてみねえか？",
        u"酒と飯はたらふく食わせてやるぜ！"),
    Figure1(u"tav/spr/cha/cb030030.spr"),
};
constexpr Step kOpening8[] = {
    Figure1(u"tav/spr/cha/cb040031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kArnaud, u"あ、あの、もしよろしければ……",
        u"僕の騎士になっていただけないでしょうか？",
        u"で、できる限りのお礼はいたしますので……！"),
    Figure1(u"tav/spr/cha/cb040030.spr"),
};
constexpr Step kOpening9[] = {
    Figure1(u"tav/spr/cha/cb050031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kRene, u"お噂はかねがね伺っております。",
        u"あなたのような方に、私の領を守っていただきたいのです。",
        u"お話を聞いていただけますか。"),
    Figure1(u"tav/spr/cha/cb050030.spr"),
};
constexpr Step kOpening10[] = {
    Figure1(u"tav/spr/cha/cb060031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kMarguerite, u"ロシュフォールは、信の置ける剣を求めておりますの。",
        u"あなたに、その任を託したいのです。"),
    Figure1(u"tav/spr/cha/cb060030.spr"),
};
constexpr Step kOpening11[] = {
    Figure1(u"tav/spr/cha/cb070031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kFernand, u"腕の立つ者は、早めに押さえておくに限る。",
        u"……ふん、契約の話じゃ。黙って聞け。"),
    Figure1(u"tav/spr/cha/cb070030.spr"),
};
constexpr Step kOpening12[] = {
    Figure1(u"tav/spr/cha/cb080031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kPierre, u"ねえ、ぼくの騎士になってよ。",
        u"条件は、じいやが紙に書いてくれたから。",
        u"読んだら、ここに名前を書いてね。"),
    Figure1(u"tav/spr/cha/cb080030.spr"),
};
constexpr Step kOpening13[] = {
    Page(kHerald, kPlaceholder),
};

// ContractRefuse and ContractAccept: the knight's figure (pose 31), the
// text window, the backdrop of the time, one page, then pose 30.
constexpr Step kRefuse21[] = {
    Knight(21, u"tav/spr/cha/cc000031.spr", u"tav/spr/cha/cc001031.spr"), TextWindow(),
    Backdrop(u"tav/spr/bac/ha260000.spr"),
    Page(kHugues, u"ありがたいお話ですが……",
        u"僕にはまだ、剣を捧げる相手を決められません。",
        u"申し訳ありません。"),
    Knight(21, u"tav/spr/cha/cc000030.spr", u"tav/spr/cha/cc001030.spr"),
};
constexpr Step kAccept21[] = {
    ServiceFigure(kLayerFigure2, 21, u"tav/spr/cha/cc000031.spr", u"tav/spr/cha/cc001031.spr"), TextWindow(),
    PeriodBackdrop(),
    Page(kHugues, u"わかりました、お引き受けします！",
        u"この剣にかけて、全力でお仕えします！"),
    EndScene(), ClearScreen(),
};
constexpr Step kRefuse22[] = {
    Knight(22, u"tav/spr/cha/cc010031.spr", u"tav/spr/cha/cc011031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kSimon, u"悪いが、その条件では動けん。", u"俺の剣は、安く売るものではない。", u"出直してもらおう。"),
    Knight(22, u"tav/spr/cha/cc010030.spr", u"tav/spr/cha/cc011030.spr"),
};
constexpr Step kAccept22[] = {
    Knight(22, u"tav/spr/cha/cc010031.spr", u"tav/spr/cha/cc011031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kSimon, u"いいだろう、引き受けた。", u"この剣、しばし預けよう。"),
    Knight(22, u"tav/spr/cha/cc010030.spr", u"tav/spr/cha/cc011030.spr"),
};
constexpr Step kRefuse23[] = {
    Knight(23, u"tav/spr/cha/cc020031.spr", u"tav/spr/cha/cc021031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kRoland, u"すまんが、お断りする。", u"この歳で、納得のいかん契約は結べん。"),
    Knight(23, u"tav/spr/cha/cc020030.spr", u"tav/spr/cha/cc021030.spr"),
};
constexpr Step kAccept23[] = {
    Knight(23, u"tav/spr/cha/cc020031.spr", u"tav/spr/cha/cc021031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kRoland, u"承知した。", u"古強者の剣でよければ、存分に使ってくれ。"),
    Knight(23, u"tav/spr/cha/cc020030.spr", u"tav/spr/cha/cc021030.spr"),
};
constexpr Step kRefuse24[] = {
    Knight(24, u"tav/spr/cha/cc030031.spr", u"tav/spr/cha/cc031031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kMarcel, u"申し訳ありません。",
        u"今はまだ、お受けする決心がつかないのです。"),
    Knight(24, u"tav/spr/cha/cc030030.spr", u"tav/spr/cha/cc031030.spr"),
};
constexpr Step kAccept24[] = {
    Knight(24, u"tav/spr/cha/cc030031.spr", u"tav/spr/cha/cc031031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kMarcel, u"お話、確かに承りました。", u"絵筆ならぬこの剣、", u"存分にお使いください。"),
    Knight(24, u"tav/spr/cha/cc030030.spr", u"tav/spr/cha/cc031030.spr"),
};
constexpr Step kRefuse25[] = {
    Knight(25, u"tav/spr/cha/cc040031.spr", u"tav/spr/cha/cc041031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kRichard, u"騎士の誓いは、軽々しく立てるものではありません。", u"今回は、お断りさせてください。"),
    Knight(25, u"tav/spr/cha/cc040030.spr", u"tav/spr/cha/cc041030.spr"),
};
constexpr Step kAccept25[] = {
    Knight(25, u"tav/spr/cha/cc040031.spr", u"tav/spr/cha/cc041031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kRichard, u"謹んでお受けいたします！", u"私の剣にかけて、務めを果たします！"),
    Knight(25, u"tav/spr/cha/cc040030.spr", u"tav/spr/cha/cc041030.spr"),
};
constexpr Step kRefuse26[] = {
    Knight26(u"tav/spr/cha/cc050031.spr", u"tav/spr/cha/cc051031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kNoel, u"……お断りします。",
        u"僕を雇いたいなら、",
        u"もう少しましな条件を持ってきてください。"),
    Knight26(u"tav/spr/cha/cc050030.spr", u"tav/spr/cha/cc051030.spr"),
};
constexpr Step kAccept26[] = {
    Knight26(u"tav/spr/cha/cc050031.spr", u"tav/spr/cha/cc051031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kNoel, u"……いいですよ、お受けします。",
        u"期待はしないでくださいね。"),
    Knight26(u"tav/spr/cha/cc050030.spr", u"tav/spr/cha/cc051030.spr"),
};
constexpr Step kRefuse27[] = {
    Knight(27, u"tav/spr/cha/cc060031.spr", u"tav/spr/cha/cc061031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kThibault, u"すまねえ、そいつは受けられねえ。",
        u"俺みてえな無骨者は、",
        u"もっとふさわしい奴を探してくだせえ。"),
    Knight(27, u"tav/spr/cha/cc060030.spr", u"tav/spr/cha/cc061030.spr"),
};
constexpr Step kAccept27[] = {
    Knight(27, u"tav/spr/cha/cc060031.spr", u"tav/spr/cha/cc061031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kThibault, u"おう、引き受けたぜ！",
        u"力仕事なら任せてくだせえ！"),
    Knight(27, u"tav/spr/cha/cc060030.spr", u"tav/spr/cha/cc061030.spr"),
};
constexpr Step kRefuse28[] = {
    Figure1(u"tav/spr/cha/cd002031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kVincent, u"……断る。",
        u"その程度の額で、俺を飼えると思うな。"),
    Figure1(u"tav/spr/cha/cd002030.spr"),
};
constexpr Step kAccept28[] = {
    Figure1(u"tav/spr/cha/cd002031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kVincent, u"……いいだろう。",
        u"剣を振るう場所があるなら、どこでも構わん。"),
    Figure1(u"tav/spr/cha/cd002030.spr"),
};
constexpr Step kRefuse29[] = {
    Knight(29, u"tav/spr/cha/cd010031.spr", u"tav/spr/cha/cd011031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kDamien, u"お声がけ、痛み入ります。",
        u"ですが、今は先約がございまして……",
        u"誠に申し訳ありません。"),
    Knight(29, u"tav/spr/cha/cd010030.spr", u"tav/spr/cha/cd011030.spr"),
};
constexpr Step kAccept29[] = {
    Knight(29, u"tav/spr/cha/cd010031.spr", u"tav/spr/cha/cd011031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kDamien, u"喜んでお受けいたします。",
        u"ご期待に沿えるよう、精一杯努めます。"),
    Knight(29, u"tav/spr/cha/cd010030.spr", u"tav/spr/cha/cd011030.spr"),
};
constexpr Step kRefuse30[] = {
    Knight(30, u"tav/spr/cha/cd020031.spr", u"tav/spr/cha/cd021031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kJulien, u"……申し訳ない。",
        u"この身を預ける相手は、",
        u"もう心に決めているのです。"),
    Knight(30, u"tav/spr/cha/cd020030.spr", u"tav/spr/cha/cd021030.spr"),
};
constexpr Step kAccept30[] = {
    Knight(30, u"tav/spr/cha/cd020031.spr", u"tav/spr/cha/cd021031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kJulien, u"承知いたしました。",
        u"この命ある限り、務めを果たします。"),
    Knight(30, u"tav/spr/cha/cd020030.spr", u"tav/spr/cha/cd021030.spr"),
};
constexpr Step kRefuse31[] = {
    Knight(31, u"tav/spr/cha/cd030031.spr", u"tav/spr/cha/cd031031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kLeon, u"やれやれ、せっかくのお話ですが。",
        u"どうにも気が乗りませんでね。",
        u"今回は遠慮しておきますよ。"),
    Knight(31, u"tav/spr/cha/cd030030.spr", u"tav/spr/cha/cd031030.spr"),
};
constexpr Step kAccept31[] = {
    Knight(31, u"tav/spr/cha/cd030031.spr", u"tav/spr/cha/cd031031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kLeon, u"ま、悪くない条件です。",
        u"しばらくお世話になりましょう。"),
    Knight(31, u"tav/spr/cha/cd030030.spr", u"tav/spr/cha/cd031030.spr"),
};
constexpr Step kRefuse32[] = {
    Knight(32, u"tav/spr/cha/cd040031.spr", u"tav/spr/cha/cd041031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kBenoit, u"ごめんなさい。おことわり、します。",
        u"わたしの剣、お金では、うごきません。",
        u"また、いつか、話しましょう。"),
    Knight(32, u"tav/spr/cha/cd040030.spr", u"tav/spr/cha/cd041030.spr"),
};
constexpr Step kAccept32[] = {
    Knight(32, u"tav/spr/cha/cd040031.spr", u"tav/spr/cha/cd041031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kBenoit, u"はい。お受け、します。",
        u"騎士のおつとめ、がんばります。"),
    Knight(32, u"tav/spr/cha/cd040030.spr", u"tav/spr/cha/cd041030.spr"),
};
constexpr Step kRefuse33[] = {
    Knight(33, u"tav/spr/cha/cd050031.spr", u"tav/spr/cha/cd051031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kColin, u"お気持ちはありがたいのですが、",
        u"私には、もったいないお話です。"),
    Knight(33, u"tav/spr/cha/cd050030.spr", u"tav/spr/cha/cd051030.spr"),
};
constexpr Step kAccept33[] = {
    Knight(33, u"tav/spr/cha/cd050031.spr", u"tav/spr/cha/cd051031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kColin, u"ええ、喜んでお受けしましょう。",
        u"家族の分まで、精一杯お仕えします。"),
    Knight(33, u"tav/spr/cha/cd050030.spr", u"tav/spr/cha/cd051030.spr"),
};
constexpr Step kRefuse34[] = {
    Knight(34, u"tav/spr/cha/cd060031.spr", u"tav/spr/cha/cd061031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kMathias, u"条件を検討しましたが、",
        u"私にとって得るものが少ないと判断しました。"),
    Knight(34, u"tav/spr/cha/cd060030.spr", u"tav/spr/cha/cd061030.spr"),
};
constexpr Step kAccept34[] = {
    Knight(34, u"tav/spr/cha/cd060031.spr", u"tav/spr/cha/cd061031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kMathias, u"合理的な条件です。",
        u"お受けしましょう。"),
    Knight(34, u"tav/spr/cha/cd060030.spr", u"tav/spr/cha/cd061030.spr"),
};
constexpr Step kRefuse35[] = {
    Knight(35, u"tav/spr/cha/cd070031.spr", u"tav/spr/cha/cd072031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kTheo, u"ご、ごめんなさい！",
        u"僕、まだ一人前じゃないから……",
        u"もっと強くなってから、改めてお願いします！"),
    Knight(35, u"tav/spr/cha/cd070030.spr", u"tav/spr/cha/cd072030.spr"),
};
constexpr Step kAccept35[] = {
    Knight(35, u"tav/spr/cha/cd070031.spr", u"tav/spr/cha/cd072031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kTheo, u"ほ、本当に僕でいいんですか？",
        u"が、がんばります！"),
    Knight(35, u"tav/spr/cha/cd070030.spr", u"tav/spr/cha/cd072030.spr"),
};
constexpr Step kRefuse36[] = {
    Figure1(u"tav/spr/cha/cd080031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kGuillaume, u"……断る。",
        u"俺は誰にも飼われるつもりはない。"),
    Figure1(u"tav/spr/cha/cd080030.spr"),
};
constexpr Step kAccept36[] = {
    Figure1(u"tav/spr/cha/cd080031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kGuillaume, u"……よかろう。",
        u"剣が要るなら、貸してやる。"),
    Figure1(u"tav/spr/cha/cd080030.spr"),
};
constexpr Step kRefuse37[] = {
    Knight(37, u"tav/spr/cha/cd090031.spr", u"tav/spr/cha/cd091031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kBastien, u"お誘いは嬉しいんですけどね、",
        u"今はちょっと、ここを離れられないんですよ。",
        u"悪く思わないでください。"),
    Knight(37, u"tav/spr/cha/cd090030.spr", u"tav/spr/cha/cd091030.spr"),
};
constexpr Step kAccept37[] = {
    Knight(37, u"tav/spr/cha/cd090031.spr", u"tav/spr/cha/cd091031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kBastien, u"わかりました、引き受けましょう。",
        u"今日から俺が、姫様の兄貴分ってことで。",
        u"どうぞよろしく頼みます！"),
    Knight(37, u"tav/spr/cha/cd090030.spr", u"tav/spr/cha/cd091030.spr"),
};
constexpr Step kRefuse38[] = {
    Knight(38, u"tav/spr/cha/cd100031.spr", u"tav/spr/cha/cd101031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kCedric, u"すまぬが、",
        u"この老いぼれには荷が重いお話ですな。"),
    Knight(38, u"tav/spr/cha/cd100030.spr", u"tav/spr/cha/cd101030.spr"),
};
constexpr Step kAccept38[] = {
    Knight(38, u"tav/spr/cha/cd100031.spr", u"tav/spr/cha/cd101031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kCedric, u"お引き受けいたそう。",
        u"老骨ではあるが、この剣、存分に使われよ。"),
    Knight(38, u"tav/spr/cha/cd100030.spr", u"tav/spr/cha/cd101030.spr"),
};
constexpr Step kRefuse39[] = {
    Knight(39, u"tav/spr/cha/cd110031.spr", u"tav/spr/cha/cd111031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kOscar, u"俺を雇いたい、か。",
        u"悪い話じゃないんだが、",
        u"今回は遠慮させてもらうよ。"),
    Knight(39, u"tav/spr/cha/cd110030.spr", u"tav/spr/cha/cd111030.spr"),
};
constexpr Step kAccept39[] = {
    Knight(39, u"tav/spr/cha/cd110031.spr", u"tav/spr/cha/cd111031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kOscar, u"よし、契約成立だな。",
        u"給金以上の働きは見せてやるさ。"),
    Knight(39, u"tav/spr/cha/cd110030.spr", u"tav/spr/cha/cd111030.spr"),
};
constexpr Step kRefuse40[] = {
    Knight(40, u"tav/spr/cha/cd120031.spr", u"tav/spr/cha/cd121031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kMichel, u"え、えっと……ごめんなさい。",
        u"僕、まだほかの方のところに",
        u"お仕えする決心がつかないんです。"),
    Knight(40, u"tav/spr/cha/cd120030.spr", u"tav/spr/cha/cd121030.spr"),
};
constexpr Step kAccept40[] = {
    Knight(40, u"tav/spr/cha/cd120031.spr", u"tav/spr/cha/cd121031.spr"), TextWindow(), PeriodBackdrop(),
    Page(kMichel, u"ほ、本当ですか？　僕を雇ってくださるんですか？",
        u"ありがとうございます！",
        u"せ、精一杯がんばります！"),
    Knight(40, u"tav/spr/cha/cd120030.spr", u"tav/spr/cha/cd121030.spr"),
};

// Units 41 to 45: the face instead of a figure.
constexpr Step kRefuse41[] = {
    Face(u"tav/spr/cha/cd130001.spr"), TextWindow(), PeriodBackdrop(),
    Page(kMirrorKnight, u"……鏡は、誰の姿も映しはしない。"), ClearLayer(kLayerFace),
};
constexpr Step kAccept41[] = {
    Face(u"tav/spr/cha/cd130001.spr"), TextWindow(), PeriodBackdrop(),
    Page(kMirrorKnight, u"……よかろう。汝の影となろう。"), ClearLayer(kLayerFace),
};
constexpr Step kRefuse42[] = {
    Face(u"tav/spr/cha/cd140001.spr"), TextWindow(), PeriodBackdrop(),
    Page(kDuskKnight, u"宵闇は、誰の手にも収まらぬ。"), ClearLayer(kLayerFace),
};
constexpr Step kAccept42[] = {
    Face(u"tav/spr/cha/cd140001.spr"), TextWindow(), PeriodBackdrop(),
    Page(kDuskKnight, u"いいだろう。夜が明けるまでは付き合ってやる。"), ClearLayer(kLayerFace),
};
constexpr Step kRefuse43[] = {
    Face(u"tav/spr/cha/cd150001.spr"), TextWindow(), PeriodBackdrop(),
    Page(kIronKnight, u"……断る。"), ClearLayer(kLayerFace),
};
constexpr Step kAccept43[] = {
    Face(u"tav/spr/cha/cd150001.spr"), TextWindow(), PeriodBackdrop(),
    Page(kIronKnight, u"……承知。"), ClearLayer(kLayerFace),
};
constexpr Step kRefuse44[] = {
    Face(u"tav/spr/cha/cd160001.spr"), TextWindow(), PeriodBackdrop(),
    Page(kCrimsonKnight, u"悪いな、俺の炎はそんな安い契約じゃ燃えねえよ！"), ClearLayer(kLayerFace),
};
constexpr Step kAccept44[] = {
    Face(u"tav/spr/cha/cd160001.spr"), TextWindow(), PeriodBackdrop(),
    Page(kCrimsonKnight, u"いいぜ！　燃え尽きるまで戦ってやる！"), ClearLayer(kLayerFace),
};
constexpr Step kRefuse45[] = {
    Face(u"tav/spr/cha/cd170001.spr"), TextWindow(), PeriodBackdrop(),
    Page(kOdile, u"残念だけれど、お断りするわ。"), ClearLayer(kLayerFace),
};
constexpr Step kAccept45[] = {
    Face(u"tav/spr/cha/cd170001.spr"), TextWindow(), PeriodBackdrop(),
    Page(kOdile, u"いいでしょう、お仕えしてあげる。",
        u"退屈させないでちょうだいね。"),
    ClearLayer(kLayerFace),
};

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

std::span<const SceneDef> ContractScenes()
{
    return kContractScenes;
}

} // namespace GTav
