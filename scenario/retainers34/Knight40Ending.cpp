// Knight 40, Michel: the eve of the oath ceremony, and the ceremony where an
// assassin strikes. The princess's cry decides whether Michel drives him off
// himself or falls and the regent steps in; both paths end in the coronation
// narration and an epilogue of Michel.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers34/RetainerRoutes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// clang-format off
constexpr auto kScr72xxEndingLeadIn = Steps(
    SceneOpening(SeenMark::Last, SeenScr72xxEndingLeadIn, ClearScreen(), Transition(0), Music(0, kMus<"06">),
        Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMichel, 1030>(Layer::Figure1), Wait(20, 20),
        WindowWithFace()), SetVar(VarEndingLeadIn40, 1),
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"ひ、姫様！　明日はいよいよ剣誓の儀ですね。", u"僕、なんだか手が震えちゃって……。"),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"あっ、違うんです！　怖いんじゃなくて、", u"姫様のおそばに立てるのが嬉しくて、",
        u"その……胸がいっぱいなんです。"),
    FigureByCode<Cast::kMichel, 1731>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"姫様こそ、緊張していませんか？", u"大丈夫です、姫様ならきっと立派な女王になれます。"),
    FigureByCode<Cast::kMichel, 1631>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"明日は僕が、すぐ後ろに控えていますから。", u"何があっても、僕が姫様をお守りします！"),
    EndScene()
);

// Plays the ceremony from Michel's report to the assassin's challenge as one scene, with no seen
// mark or variable of its own, because Scr7271Ending marks the scene seen before running it. It
// ends with Michel's figure set to code 1030 on Figure2 and no choice step. The prompt and the
// princess's cry come next from the root function, and both body scenes start by setting the
// princess's face over that figure.
constexpr auto kAttack = Steps(
    ClearScreen(), Transition(0), Music(0, kMus<"06">),
    Backdrop(kBac<"ha000000">), FigureByCode<Cast::kMichel, 1030>(Layer::Figure2), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kMichel, 1031>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"姫様、お支度が整いました。", u"大聖堂には、もう大勢の人が集まっています。"),
    Speaks<Cast::kMichel>(u"皆、姫様の戴冠を", u"心待ちにしているんですね。"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"あの日、お給金もいらないって", u"無茶なお願いをした僕を、よく拾ってくださいました。"),
    Speaks<Cast::kMichel>(u"今日のこの日に姫様の騎士として立てること、", u"父上にも見せてあげたかったな……。"),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"さあ、参りましょう。", u"僕が先に立って、道を開けます。"),
    Music(0, nullptr), CastFace<Cast::kAncientHolyKnight, 0, 1>(), ClearLayer(Layer::Figure2),
    Speaks<Cast::kAssassin>(u"……女王の誕生など、させるものか。"),
    ClearScreen(), Music(0, kMus<"09">),
    Backdrop(kBac<"ha020000">), FigureByCode<Cast::kMichel, 1030>(Layer::Figure2), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kMichel, 1031>(Layer::Figure2), Sound(kSnd<"001">),
    Speaks<Cast::kMichel>(u"姫様、伏せてください！", u"柱の陰に誰かいます！"),
    Speaks<Cast::kMichel>(u"何者だ！　ここは剣誓の儀の場だぞ！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kMichel, 1030>(Layer::Figure2),
    Speaks<Cast::kAssassin>(u"小僧、そこをどけ。", u"用があるのは、そこの姫君だけだ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMichel, 1031>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"どくもんか！", u"姫様には指一本、触れさせない！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kMichel, 1030>(Layer::Figure2), Sound(kSnd<"014">),
    Speaks<Cast::kAssassin>(u"震えているではないか。", u"その細腕で、何ができる。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMichel, 1131>(Layer::Figure2), Sound(kSnd<"027">),
    Speaks<Cast::kMichel>(u"震えてたって、剣は振れる！", u"僕は……姫様の騎士だ！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kMichel, 1030>(Layer::Figure2),
    Speaks<Cast::kAssassin>(u"ならば、騎士ごと斬り捨てるまで。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMichel, 1431>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"姫様、下がって！"),
    FigureByCode<Cast::kMichel, 1030>(Layer::Figure2)
);

// Shared opening of the drive-off path, which Scr7271EndingBodyA runs before it reads any
// variable. It ends by clearing the face layer, waiting, restoring the princess's face and
// starting a new music track. The confidence-dependent lines that follow play over that track with
// no scene change between them.
constexpr Step kBodyAFight[] = {
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMichel, 1031>(Layer::Figure2), Sound(kSnd<"018">),
    Speaks<Cast::kMichel>(u"はああっ！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kMichel, 1030>(Layer::Figure2),
    Speaks<Cast::kAssassin>(u"ぐっ……！　この小僧、", u"見かけによらず重い剣を……！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMichel, 1631>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"姫様が呼んでくれたんだ。", u"負けるわけにはいかない！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kMichel, 1030>(Layer::Figure2),
    Speaks<Cast::kAssassin>(u"ちっ、人が集まってきたか……。", u"覚えていろ！"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(), Sound(kSnd<"052">),
    Speaks<Cast::kRoyalGuard>(u"曲者だ！　逃がすな、追え！"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGuard>(u"姫様はご無事か！", u"扉を固めろ、一人も通すな！"),
    Sound(kSnd<"009">), ClearLayer(Layer::Face), Wait(0, 30),
    CastFace<Cast::kPrincess, 0, 1>(), Music(0, kMus<"12">),
};

// Plays only when the value read in Scr7271EndingBodyA is exactly 2, which includes every replay.
// It is followed by kBodyATailConfident.
constexpr Step kBodyAConfident[] = {
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"はあ、はあ……", u"姫様、お怪我はありませんか？"),
    FigureByCode<Cast::kMichel, 1731>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"よかった……。", u"姫様が僕の名前を呼んでくれたとき、", u"不思議と怖くなくなったんです。"),
    Speaks<Cast::kMichel>(u"今まで稽古してきたことが、", u"全部、ちゃんと体に残ってました。"),
    FigureByCode<Cast::kMichel, 1631>(Layer::Figure2), Sound(kSnd<"020">),
    Speaks<Cast::kMichel>(u"僕、やっと本当の騎士になれた気がします。"),
};

// Plays only when the value is exactly 3. It is followed by kBodyATailResolved because the tail
// test below checks only for 2.
constexpr Step kBodyAResolved[] = {
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"姫様……ご無事ですね。", u"よかった、本当によかった……。"),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"正直に言うと、まだ膝が笑ってます。", u"でも、逃げなかった。"),
    FigureByCode<Cast::kMichel, 1731>(Layer::Figure2), Sound(kSnd<"020">),
    Speaks<Cast::kMichel>(u"姫様が信じてくれたから、", u"僕は最後まで立っていられました。"),
};

// Picked for the closing only when the result is 2.
constexpr Step kBodyATailConfident[] = {
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"もう、姫様の前で震えたりしません。", u"胸を張って、お供します。"),
};

// Picked for the closing whenever the result is not 2. A stored value other than 2 or 3 skips both
// middle bodies and still ends up here.
constexpr Step kBodyATailResolved[] = {
    FigureByCode<Cast::kMichel, 1031>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"震えは止まらないけど、", u"それでも僕は、姫様の騎士でいたいです。"),
};

// Common closing of the drive-off path, run last whatever the confidence. Its RunSteps result
// becomes the return value of Scr7271EndingBodyA.
constexpr Step kBodyATail[] = {
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"さあ、儀式を続けましょう。", u"皆が姫様を待っています。"),
    FigureByCode<Cast::kMichel, 1631>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"誓いの言葉、僕もすぐ後ろで", u"一緒に唱えさせてください。"),
    FigureByCode<Cast::kMichel, 1731>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"女王陛下に、永遠の忠誠を。", u"……へへ、一度言ってみたかったんです。"),
};

// The fall path is a flat step array wrapped by kBodyBScene, with no variable reads or branches,
// so it plays the same way whatever earlier scenes stored. The regent stays on Figure1 and Michel
// on Figure2, and each swaps between two figure codes line by line. After Michel's layer is
// cleared, the maid takes Figure2. It ends on the regent's line with the last music track still
// playing, and PlayCoronation runs after it.
constexpr Step kBodyB[] = {
    // The assassin's blade: Michel falls, the regent steps in.
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMichel, 1441>(Layer::Figure2), Sound(kSnd<"020">),
    Speaks<Cast::kMichel>(u"うわあっ……！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kAssassin>(u"どけと言ったはずだ。", u"騎士ごっこもここまでだな。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"まだ……まだだ……！", u"姫様に、近づくな……！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kAssassin>(u"しぶとい小僧だ。", u"ならば、とどめを……"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMichel, 1141>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"姫様……逃げて……！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Sound(kSnd<"027">),
    Speaks<Cast::kRegent>(u"そこまでだ、下郎。"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kAssassin>(u"摂政だと……！？", u"老いぼれが、なぜここに！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"摂政、様……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"老いたとはいえ、剣を忘れた覚えはない。", u"姫様の御前を汚した罪、その身で償え。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"すみません……僕が、不甲斐ないばかりに……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"黙っていなさい。傷に障る。"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……ふんっ！"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kAssassin>(u"ぐはっ……！", u"この……化け物め……。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(), Sound(kSnd<"052">),
    Speaks<Cast::kRoyalGuard>(u"摂政閣下！　ご無事ですか！"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGuard>(u"曲者を取り押さえろ！", u"早く医師を呼べ！"),
    Sound(kSnd<"052">), ClearLayer(Layer::Face), Wait(0, 30),
    CastFace<Cast::kPrincess, 0, 1>(), Music(0, kMus<"12">),
    // The regent and the wounded knight while the physician is fetched.
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"摂政様……姫様は……", u"姫様は、ご無事ですか……？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2), Sound(kSnd<"020">),
    Speaks<Cast::kRegent>(u"ご無事だ。かすり傷ひとつない。", u"そなたが体を張ったおかげでな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"よかった……。"),
    Speaks<Cast::kMichel>(u"でも、姫様は僕に", u"逃げろって言ってくれたのに……。"),
    Speaks<Cast::kMichel>(u"僕、言うことを聞かなかった。", u"騎士失格ですね……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"愚か者め。", u"主の盾となるのが騎士の務めだ。"),
    Speaks<Cast::kRegent>(u"だが、逃げなかったことは誇れ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"誇る、なんて……。", u"結局、摂政様に助けられて……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"一人で守れる者などおらぬ。", u"私とて、若い頃はそうであった。"),
    Speaks<Cast::kRegent>(u"そなたの父も、な。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"父上を……ご存じなんですか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"知らぬはずがあるまい。", u"先王陛下の御前で、共に剣を並べた仲だ。"),
    Speaks<Cast::kRegent>(u"不器用で、泣き虫で、", u"いつも人より一歩遅れていた。"),
    Speaks<Cast::kRegent>(u"だが、陛下が危ういときには", u"誰よりも先に飛び出していった。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"父上が、泣き虫……？", u"僕の前では、いつも強い人だったのに。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"強く見せていたのだ。", u"子の前でくらい、格好をつけたかったのであろう。"),
    Speaks<Cast::kRegent>(u"あやつが病で倒れたとき、", u"私は家を救ってやれなかった。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"摂政様のせいじゃありません。", u"僕、家のことで誰かを恨んだことなんてないです。"),
    Speaks<Cast::kMichel>(u"料理長も、厨房の皆も、", u"ずっと優しくしてくれたし。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……まったく、父親に似て", u"人が好すぎる。"),
    Speaks<Cast::kRegent>(u"俸給もいらぬと言って", u"姫様の前に現れたときは、耳を疑ったわ。"),
    Speaks<Cast::kRegent>(u"あの場で私は、", u"そなたを追い返すつもりでいた。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"えっ……そうだったんですか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"剣は未熟、家も後ろ盾もない若造だ。", u"姫様のおそばに置くには心許ないとな。"),
    Speaks<Cast::kRegent>(u"だが姫様は、そなたを選ばれた。"),
    Speaks<Cast::kRegent>(u"今日、その目が正しかったと", u"私もようやく認めねばならぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1141>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"摂政様……。"),
    Speaks<Cast::kMichel>(u"いたた……笑うと、傷が……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"だから黙っていろと言うに。"),
    Speaks<Cast::kRegent>(u"傷は浅くはないが、", u"急所は外れておる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"稽古……毎朝、中庭で", u"素振りをしてたのが役に立ったのかな。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"知っておる。", u"夜明け前から、うるさくてかなわなんだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"き、聞こえてたんですか！？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"城中が知っておるわ。", u"料理長などは毎朝、そなたのために", u"湯を沸かして待っていた。"),
    Speaks<Cast::kRegent>(u"よいか、ミシェル。"),
    Speaks<Cast::kRegent>(u"騎士の強さとは、剣の腕だけではない。", u"守ると決めたものの前から", u"退かぬ心のことだ。"),
    Speaks<Cast::kRegent>(u"それを、そなたはもう持っておる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"……はい。"),
    Speaks<Cast::kMichel>(u"でも、心だけじゃ", u"姫様を守れないってことも、今日わかりました。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ならば強くなれ。", u"傷が癒えたら、私が直々に鍛えてやる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"は、はい！　よろしくお願いします！"),
    Speaks<Cast::kMichel>(u"あ……なんだか、目の前が暗く……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"医師はまだか！", u"血を流しすぎておる、急がせろ！"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"姫様……ごめんなさい……。", u"儀式……台無しに、しちゃって……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"たわけ。儀式など、日を改めればよい。"),
    Speaks<Cast::kRegent>(u"姫様をお守りした騎士が", u"その場におらぬほうが、よほど台無しだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 1041>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"へへ……", u"摂政様、やっぱり優しいんですね……。"),
    // Michel is carried off; the regent and the maid.
    Sound(kSnd<"009">), ClearLayer(Layer::Figure2), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"運べ。静かにな。", u"城の医師を総出で当たらせよ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 641>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様！　姫様！", u"ミシェル様がお怪我をなさったと……！"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"命に別状はない。", u"今は眠っておるだけだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ああ、よかった……。", u"料理長が聞いたら、きっと倒れてしまいます。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"料理長には、精のつくものを", u"作っておくよう伝えてくれ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"かしこまりました。", u"姫様も、どうかお休みくださいませ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"お顔の色が真っ青でございます。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様、儀式は日を改めて執り行いましょう。", u"民には、私から説明いたします。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"あの者は立派に務めを果たしました。", u"どうか、責めてやらないでくださいませ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"目を覚まされたら、", u"一番に姫様にお知らせいたしますね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"では、参りましょう。", u"今宵は城の守りを倍にいたします。"),
};

// Epilogue of the drive-off path. Unlike kEpilogueB it does not clear the screen first, and in
// Scr7271Ending it always follows PlayCoronation. It has no Music step, so whatever track is
// playing after PlayCoronation carries on.
constexpr auto kEpilogueA = Steps(
    Backdrop(kBac<"ha080000">), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kMichel, 1631>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"陛下、本日の見回り、終わりました！", u"城の中も外も、異常ありません。"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"え？　陛下って呼ばれるの、", u"まだ慣れないんですか？"),
    Speaks<Cast::kMichel>(u"僕もです。ついこの間まで", u"姫様って呼んでたんですもんね。"),
    FigureByCode<Cast::kMichel, 1631>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"あの日から、摂政様に", u"毎朝稽古をつけてもらってるんです。"),
    Speaks<Cast::kMichel>(u"まだまだ怒られてばかりですけど、", u"少しずつ強くなってる……はずです。"),
    FigureByCode<Cast::kMichel, 1131>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"これからもずっと、", u"陛下のおそばにいさせてくださいね。")
);

// Epilogue of the fall path. The first page uses a plain backdrop with Michel's face set by code.
// Then the text window, face and effect layers 12 and 13 are cleared, a transition runs and a new
// backdrop is shown. The remaining lines play as one run under the princess's face.
constexpr Step kEpilogueB[] = {
    ClearScreen(), Backdrop(kPlainBackdrop), TextWindow(), FaceByCode<Cast::kMichel, 1001>(),
    Speaks<Cast::kMichel>(u"……暗い。ここは、どこだろう。", u"姫様の声が、遠くで聞こえた気がする。"),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), Transition(0), Sound(kSnd<"012">),
    Backdrop(kBac<"ia230000">), Pause(30), WaitPage(30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMichel>(u"陛下、お元気ですか。", u"ミシェルです。"),
    Speaks<Cast::kMichel>(u"あの日の傷は、もうすっかり治りました。", u"医師には、運がよかったと言われました。"),
    Speaks<Cast::kMichel>(u"目を覚ましたとき、", u"最初に見えたのが陛下のお顔で……。"),
    Speaks<Cast::kMichel>(u"泣いていらしたのを見て、", u"僕はもっと強くならなきゃって思ったんです。"),
    Speaks<Cast::kMichel>(u"だから、摂政様にお願いして、", u"国境の砦で修行をさせてもらうことにしました。"),
    Speaks<Cast::kMichel>(u"黙って出てきてしまって、", u"ごめんなさい。"),
    Speaks<Cast::kMichel>(u"顔を見たら、決心が鈍りそうで。"),
    Speaks<Cast::kMichel>(u"ここの騎士たちは厳しいけど、", u"皆いい人ばかりです。"),
    Speaks<Cast::kMichel>(u"料理長の焼き菓子が恋しいのは、", u"ちょっとだけ内緒です。"),
    Speaks<Cast::kMichel>(u"いつか、陛下を一人で守れるくらい", u"強くなって帰ります。"),
    Speaks<Cast::kMichel>(u"それまで、どうかお元気で。", u"陛下の騎士、ミシェルより。"),
};
// clang-format on

constexpr SceneDef kAttackScene = Scene<kAttack>(u"Scr7271EndingAttack");
// These wrappers name the step arrays so that Scr7271Ending can play them with RunScene. Only the
// lead-in and the root function are listed in kScenes, so nothing else reaches these scenes.
constexpr SceneDef kBodyBScene = Scene<kBodyB>(u"Scr7271EndingBodyB");
constexpr SceneDef kEpilogueAScene = Scene<kEpilogueA>(u"Scr7271EndingEpilogueA");
constexpr SceneDef kEpilogueBScene = Scene<kEpilogueB>(u"Scr7271EndingEpilogueB");

// Michel drives the assassin off; how he speaks of it follows the confidence
// main story 6 left him (2 or 3; a replay takes 2).
int Scr7271EndingBodyA(SceneScript& s)
{
    // A false return from any RunSteps means play must stop. Each call here returns 0 at once, so
    // no later step array in this function runs.
    if (!RunSteps<kBodyAFight>(s, u"Scr7271EndingBodyA"))
        return 0;
    // Result is reused as scratch for the confidence stored by the forest scenes. The bear fight
    // stores 2, and both the flight and the retreat store 3.
    s.Result() = ReadVar(s, VarConfidence40);
    // Replay mode is taken from IsFunMode on every call. In a replay the stored variable is
    // overridden, so the confident lines always play whatever the save holds.
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
        s.Result() = 2;
    // Each middle body runs only on an exact match. For example, a stored 3 skips this line and
    // runs kBodyAResolved on the next test.
    if (s.Result() == 2 && !RunSteps<kBodyAConfident>(s, u"Scr7271EndingBodyA"))
        return 0;
    if (s.Result() == 3 && !RunSteps<kBodyAResolved>(s, u"Scr7271EndingBodyA"))
        return 0;
    // This choice is two-way, while the middle-body tests above are three-way. For example, a
    // stored 0 runs no middle body but does run the resolved tail.
    const std::span<const Step> first
        = s.Result() == 2 ? std::span<const Step>(kBodyATailConfident) : std::span<const Step>(kBodyATailResolved);
    if (!RunSteps(s, first, u"Scr7271EndingBodyA"))
        return 0;
    // The bool return becomes the int result: 1 if the common closing finished and 0 if it
    // stopped.
    return RunSteps<kBodyATail>(s, u"Scr7271EndingBodyA");
}

// Registers the C++ function under the name RunScene uses, so this branch can read variables
// partway through a scene. Unlike the root entry, it carries no seen flag.
constexpr SceneDef kBodyAScene = SceneFunction(u"Scr7271EndingBodyA", &Scr7271EndingBodyA);

// Each choice string is used twice: as the button text passed to Choose2 and as the line the
// princess speaks in the matching case. The spoken echo therefore always matches the button
// picked.
constexpr const char16_t* kCallHim = u"ミシェル、助けて！";
constexpr const char16_t* kWarnHim = u"ミシェル、逃げて！";

// Used by both paths between the body and the epilogue. It starts the coronation music with a
// first argument of 30, plays the shared coronation epilogue if that name is registered, then
// fades out. If FindScene returns null, the epilogue is skipped without notice and only the music
// and fade happen. The RunScene result is not used.
void PlayCoronation(SceneScript& s)
{
    s.Drama->SetMusic(30, kMus<"02">);
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    FadeOutSceneAlt(s);
}

// After the princess's cry the root runs its steps without checks of its
// own: each sub-scene stops at once on its own check.
int Scr7271Ending(SceneScript& s)
{
    // The scene is marked seen before anything plays, so stopping partway through still leaves it
    // marked.
    MarkSceneSeen(s);
    // The attack scene's result is not checked here. After Choose2, CanContinue decides whether
    // the root goes on.
    RunScene(s, kAttackScene);
    PromptChoice(s);
    // Choose2 gives 0 for the first string, kCallHim, and 1 for the second, kWarnHim.
    const int choice = Choose2(s, kCallHim, kWarnHim);
    if (!CanContinue(s))
        return 0;
    switch (choice)
    {
    // Calling Michel leads to the drive-off path: the echo line, kBodyAScene, the coronation,
    // kEpilogueAScene, and finally EndScene.
    case 0:
    {
        constexpr Step kEcho[] = { Speaks<Cast::kPrincess>(kCallHim) };
        // The echo is the only step this case checks itself. The results of the later RunScene
        // calls are not tested here.
        if (!RunSteps(s, kEcho, u"Scr7271Ending"))
            return 0;
        RunScene(s, kBodyAScene);
        PlayCoronation(s);
        RunScene(s, kEpilogueAScene);
        // This path returns the result of EndScene, while case 1 returns the result of its last
        // RunScene.
        return EndScene(s);
    }
    // Telling Michel to flee leads to the fall path. It ends on the letter epilogue and returns
    // that RunScene result without a separate EndScene call.
    case 1:
    {
        constexpr Step kEcho[] = { Speaks<Cast::kPrincess>(kWarnHim) };
        if (!RunSteps(s, kEcho, u"Scr7271Ending"))
            return 0;
        RunScene(s, kBodyBScene);
        PlayCoronation(s);
        return RunScene(s, kEpilogueBScene);
    }
    default:
        // Any index other than 0 or 1 is reported as a script error, and the root returns 0.
        s.Drama->ReportScriptError(u"scr/7271.txt(56)");
        return 0;
    }
}

// Two entries are exported. The lead-in is a plain step scene, and the root is a function scene
// with its own seen flag.
constexpr SceneDef kScenes[] = {
    Scene<kScr72xxEndingLeadIn>(u"Scr72xxEndingLeadIn"),
    SceneFunction(u"Scr7271Ending", &Scr7271Ending, SeenScr7271Ending),
};

} // namespace

// Returns a view over the file-local constexpr array, which lasts for the whole program, so
// callers may keep the span.
std::span<const SceneDef> Knight40EndingScenes()
{
    return kScenes;
}

} // namespace GTav
