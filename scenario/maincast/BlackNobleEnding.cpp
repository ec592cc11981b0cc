// The black noble's ending: the lead-in that sets the terms of the wedding
// and the eve of the wedding, whose pieces play by who is still alive (lord
// 4, knight 21, the chancellor, knights 22 to 27); the wedding itself is the
// ceremony's table. Replays from the gallery skip the dress notice and every
// piece that depends on the game's units.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneScript.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// Item number handed to GiveItem and then shown by GoodsPage at the close of the lead-in. Both
// steps read this one constant, so changing it changes the granted item and the page shown
// together.
constexpr int kDressGoods = 1424;
// Field selector passed to GetUnitField for every life check in this file: unit 2 in Allies21 and
// WithMaid, units 4 and 21 in Prelude, and guests 22 to 27 in the ally loop. Only the result is
// tested against kAlive; nothing here depends on what the selector means elsewhere.
constexpr int kLifeSelector = 3;
// The only field value that lets a piece play. Any other value skips it, including the 0 that
// Prelude writes in place of a unit read during replays.
constexpr int kAlive = 1;

// clang-format off
enum class LeadIn { End = 1 };
// The lead-in runs straight through until ReplayGuard/IfReplay. In a replay it jumps to
// Label(LeadIn::End), so GiveItem, the notice sound, the notice face and the goods page are
// skipped. In the game it falls through them to the same label. LeadIn::End is the only label in
// this list, and EndScene after it is the common exit for both paths. Any step added after the
// dress notice but before the label will also be skipped in replays.
constexpr auto kLeadIn = Steps(
    Music(0, kMus<"03">), ClearScreen(), Backdrop(kPlainBackdrop), Wait(0, 0),
    // The maid and the regent see the princess off.
    Backdrop(kBac<"ha080000">), Silent<Cast::kRegent, 2>(Layer::Figure1), Speaking<Cast::kMaid, 4>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 570, 0, 1>(), u"姫様、支度はすべて整いました。", u"あとは姫様がお心を決めるだけでございます。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 570, 0, 1>(), u"あの男との話は、私がつけてまいります。", u"姫様はどうか、ここでお待ちを。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 570, 0, 2>(), u"ご武運を、姫様。", u"わたくしたちは、いつでも姫様のおそばに。"),
    // The regent sets the terms of the rite.
    Music(30, nullptr), ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha281000">), Silent<Cast::kRegent, 2>(Layer::Figure1), Speaking<Cast::kRaoul, 3>(Layer::Figure2), Wait(10, 10), TextWindow(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 570, 0, 1>(), u"摂政殿、わざわざの呼び立て、痛み入る。", u"姫君の返事、確かに受け取った。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 570, 0, 2>(), u"ラウル殿。婚儀について、こちらから条件がございます。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 570, 0, 2>(), u"条件？　聞こう。", u"花嫁の願いならば、大抵のことは叶えよう。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 570, 0, 3>(), u"この国には古き婚礼の儀がございます。", u"花嫁と花婿がただ二人きりで、騎士王の像の前にて誓いを立てるのです。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 570, 0, 3>(), u"二人きり、か。立会人も司祭もなしに？"),
    Speaking<Cast::kRegent, 42>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 570, 0, 4>(), u"左様。場所は王家の霊廟。", u"王位を継ぐ者は、騎士王の眠る地にて伴侶を得るのが習わしにございます。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 14>(Layer::Figure2, Voice<Cast::kRaoul, 570, 0, 4>(), u"この私が、騎士王の霊廟で誓いを立てるか。皮肉なものだ。", u"……だが、悪くない。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 570, 0, 5>(), u"儀は、剣誓の儀の前に執り行います。", u"姫様が王となられる、その前に。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 14>(Layer::Figure2, Voice<Cast::kRaoul, 570, 0, 5>(), u"つまり私は、王の夫ではなく、", u"王となる娘の夫となるわけか。面白い。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 570, 0, 6>(), u"日取りは、試練の終わる夜に。", u"それまでは、どうかご辛抱を。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 570, 0, 6>(), u"二百年待ったのだ。", u"ひと月やふた月など、瞬きの間にすぎん。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 570, 0, 7>(), u"では、この条件でご承知いただけますな。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 570, 0, 7>(), u"承知した。ただし、私からも一つ願いがある。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 570, 0, 8>(), u"……何でございましょう。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 1>(Layer::Figure2, Voice<Cast::kRaoul, 570, 0, 8>(), u"花嫁の衣装だ。", u"あれの纏うドレスは、私が用意する。"),
    Speaking<Cast::kRegent, 22>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 570, 0, 9>(), u"ドレスを……ラウル殿が？"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 24>(Layer::Figure2, Voice<Cast::kRaoul, 570, 0, 9>(), u"我が城の者に仕立てさせよう。", u"夜の色をした、この世に二つとない花嫁衣装をな。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 570, 0, 10>(), u"……承知いたしました。姫様にもそうお伝えしましょう。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 570, 0, 10>(), u"楽しみにしていると伝えてくれ。", u"誓いの夜まで、指折り数えて待っているとな。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 570, 0, 11>(), u"必ずや。……では、当日に。"),
    FadeOutScene(),
    // The dress joins the wardrobe (in the game only).
    ReplayGuard(), IfReplay(LeadIn::End),
    GiveItem(kDressGoods), Sound(kSnd<"068">), CastFace<Cast::kGoodsNotice, 0, 1>(), TextWindow(), GoodsPage(kDressGoods),
    Label(LeadIn::End), EndScene());

// The eve's opening has two parts: the townsmen's gossip, then the maid and the regent going over
// the plan. It has no branches. Prelude runs it first and unconditionally, in replays as well. It
// ends without a fade, so whichever piece follows must clear or fade the screen itself. Each
// candidate does: kWith4 and kWith2A open with FadeOutScene, and the knight pieces open with
// ClearScreen.
constexpr auto kPlot = Steps(
    // Townsmen gossip about the wedding.
    Music(0, kMus<"10">), ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Sound(kSnd<"001">), Backdrop(kBac<"ha030000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kTownMan, 0, 1>(),
    Speaks<Cast::kTownMan>(u"聞いたか。姫様が、あの辺境の貴族と婚礼を挙げるんだとよ。"),
    CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kGuardCaptain>(u"ああ、町じゅうその噂で持ちきりだ。", u"商人どもが祝いの品を売り込もうと、門の前に列を作ってやがる。"),
    CastFace<Cast::kTownMan, 0, 1>(),
    Speaks<Cast::kTownMan>(u"絹屋も花屋も大忙しさ。", u"こっちは仕事が増えて、ありがたいやら何やら。"),
    CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kGuardCaptain>(u"浮かれてばかりもいられんぞ。", u"夜になると、妙な連中がうろついているからな。"),
    Sound(kSnd<"001">), Backdrop(kBac<"ha300200">), Wait(10, 30, kTrs<"6">),
    CastFace<Cast::kTownMan, 0, 1>(),
    Speaks<Cast::kTownMan>(u"妙な連中？", u"そういや、酒場でも見かけねえ顔が増えたな。"),
    CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kGuardCaptain>(u"婚礼に反対する連中が、何か企んでいるって話もある。", u"兵舎じゃ、当日は総出で警備だそうだ。"),
    CastFace<Cast::kTownMan, 0, 1>(),
    Speaks<Cast::kTownMan>(u"めでたい話のはずなのに、", u"どうにも胸騒ぎがするぜ。"),
    CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kGuardCaptain>(u"姫様が幸せになるなら、それでいいんだがな。", u"……さ、飲もう。祝いの前祝いだ。"),
    // The maid and the regent fix the plan.
    ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 0),
    Backdrop(kBac<"ha080000">), Silent<Cast::kRegent, 2>(Layer::Figure1), Speaking<Cast::kMaid, 4>(Layer::Figure2), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 571, 11, 1>(), u"姫様、いよいよ明日でございますね。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 571, 11, 1>(), u"段取りを、もう一度確かめておきましょう。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 571, 11, 2>(), u"霊廟には、姫様とあの男の二人きり。", u"わたくしたちは外で控えることになります。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 571, 11, 2>(), u"誓いの言葉が終わり、あの男が姫様を抱き寄せる、その瞬間。", u"奴の心は最も無防備になるはずです。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 44>(Layer::Figure2, Voice<Cast::kMaid, 571, 11, 3>(), u"双剣はドレスの内に隠してございます。", u"あの男の用意した衣装ですもの、まさか疑いはしないでしょう。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 571, 11, 3>(), u"早まってはなりません。", u"一度しくじれば、二度目の機会はございますまい。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 571, 11, 4>(), u"けれど、遅すぎてもいけません。", u"口づけを受けてしまえば、姫様はあの男のものになってしまう。"),
    Speaking<Cast::kRegent, 42>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 571, 11, 4>(), u"だからこそ、最後の一瞬なのです。", u"姫様のお心が揺らがぬことを、信じております。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 571, 11, 5>(), u"騒ぎを起こしそうな方々には、", u"わたくしが手を打っておきます。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 571, 11, 5>(), u"頼む。今は、どんな小さな綻びも許されん。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 44>(Layer::Figure2, Voice<Cast::kMaid, 571, 11, 6>(), u"姫様、どうか怖がらないでくださいませ。", u"姫様はひとりではございません。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 571, 11, 6>(), u"騎士王にさえ為し得なかったことです。", u"ですが、姫様ならば。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 571, 11, 7>(), u"今夜はもうお休みくださいませ。", u"明日の姫様は、きっと誰よりもお美しいですわ。"),
    Speaking<Cast::kRegent, 42>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 571, 11, 7>(), u"おやすみなさいませ、姫様。", u"明日、すべてを終わらせましょう。"));

// Played by Prelude only outside replays and only when unit 4's life field equals kAlive. It can
// directly follow the plot, so it opens with FadeOutScene. It ends with the maid's line still on
// screen, and the next piece clears the screen.
constexpr auto kWith4 = Steps(
    FadeOutScene(),
    Backdrop(kBac<"ha110000">), Silent<Cast::kRegent, 4>(Layer::Figure1), Speaking<Cast::kBalthazar, 22>(Layer::Figure2), Wait(10, 10), TextWindow(),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 571, 12, 1>(), u"来たか。", u"呼び出した理由は、分かっておろうな。"),
    Speaking<Cast::kRegent, 44>(Layer::Figure1), Silent<Cast::kBalthazar, 2>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 571, 12, 1>(), u"姫様の婚儀のことでしょう、父上。"),
    Silent<Cast::kRegent, 4>(Layer::Figure1), Speaks<Cast::kBalthazar, 22>(Layer::Figure2, Voice<Cast::kBalthazar, 571, 12, 2>(), u"あの化け物に姫様を嫁がせるなど、正気の沙汰ではない。", u"今すぐ婚儀を取りやめよ。"),
    Speaking<Cast::kRegent, 4>(Layer::Figure1), Silent<Cast::kBalthazar, 2>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 571, 12, 2>(), u"それはできません。", u"これは姫様ご自身が決められたことです。"),
    Silent<Cast::kRegent, 4>(Layer::Figure1), Speaks<Cast::kBalthazar, 22>(Layer::Figure2, Voice<Cast::kBalthazar, 571, 12, 3>(), u"姫様に決めさせたのは誰だ。", u"摂政たるお前が、止めるべきであろう。"),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 571, 12, 4>(), u"先王陛下に、わしは何と申し開きをすればよい。", u"陛下の忘れ形見を、闇の王に差し出したとでも言うのか。"),
    Speaking<Cast::kRegent, 44>(Layer::Figure1), Silent<Cast::kBalthazar, 2>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 571, 12, 3>(), u"父上には分からぬことがあるのです。", u"今は、何も申し上げられません。"),
    Silent<Cast::kRegent, 4>(Layer::Figure1), Speaks<Cast::kBalthazar, 22>(Layer::Figure2, Voice<Cast::kBalthazar, 571, 12, 5>(), u"申し上げられぬ、だと？", u"わしに隠し立てをするか。"),
    Speaking<Cast::kRegent, 4>(Layer::Figure1), Silent<Cast::kBalthazar, 2>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 571, 12, 4>(), u"どうか信じてください。", u"私は、姫様を裏切るような真似はいたしません。"),
    Silent<Cast::kRegent, 4>(Layer::Figure1), Speaks<Cast::kBalthazar, 22>(Layer::Figure2, Voice<Cast::kBalthazar, 571, 12, 6>(), u"……もうよい。", u"言葉で語れぬ者を、信じることはできん。"),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 571, 12, 7>(), u"今日限り、お前はわしの息子ではない。", u"二度とこの館の門をくぐるな。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(10, 30), Pause(30),
    Speaks<Cast::kRegent, 44>(Layer::Figure1, Voice<Cast::kRegent, 571, 12, 5>(), u"……父上。", u"いつか必ず、お分かりいただける日が参ります。"),
    Silent<Cast::kRegent, 4>(Layer::Figure1), Speaks<Cast::kMaid, 42>(Layer::Figure2, Voice<Cast::kMaid, 571, 12, 1>(), u"摂政様……。", u"いまは、前だけを見てまいりましょう。"));

// The first half of the chancellor piece. With2 runs it and then decides whether kWith2B follows.
// It ends with Music(0, nullptr) and Figure1 cleared. When kWith2B is skipped, the knight pieces
// that follow therefore play with no music, because none of them sets any.
constexpr auto kWith2A = Steps(
    FadeOutScene(),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), Speaking<Cast::kGodefroy, 4>(Layer::Figure2), Wait(10, 10), TextWindow(),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 571, 13, 1>(), u"こんな夜更けに何の用だ、ユーグ。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 13, 1>(), u"ゴドフロワ殿、お力をお借りしたい。", u"姫様を、あの吸血鬼の手から救い出すために。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), Speaks<Cast::kGodefroy, 14>(Layer::Figure2, Voice<Cast::kGodefroy, 571, 13, 2>(), u"ほう。玉座を争うわしに、", u"あの小娘を救えと頼みに来たのか。"),
    FigureByCode<Cast::kHugues, 1221>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 13, 2>(), u"あなたも、この国が闇の王に渡るのは望まぬはず。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, Voice<Cast::kGodefroy, 571, 13, 3>(), u"それはそうだ。", u"だが、わしが手を貸す理由にはならんな。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 13, 3>(), u"婚儀の最中、霊廟には二人きりです。", u"そこへ踏み込めば、姫様をお連れできます。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), Speaks<Cast::kGodefroy, 24>(Layer::Figure2, Voice<Cast::kGodefroy, 571, 13, 4>(), u"浅はかな。", u"あの化け物を相手に、剣一本で何ができる。"),
    FigureByCode<Cast::kHugues, 1221>(Layer::Figure1), Silent<Cast::kGodefroy, 4>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 13, 4>(), u"……そうですか。", u"ならば、僕ひとりでも参ります。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), Speaks<Cast::kGodefroy, 4>(Layer::Figure2, Voice<Cast::kGodefroy, 571, 13, 5>(), u"好きにするがいい。", u"せいぜい、犬死にせぬことだな。"),
    Music(0, nullptr), ClearLayer(Layer::Figure1), Sound(kSnd<"012">), Wait(20, 30), Pause(20));

// Opens with its own Music step because kWith2A has just stopped the music. Godefroy stays on
// Figure2 throughout, while the other speaker appears only as a face. ClearLayer(Layer::Face)
// before each of his lines removes that face again.
constexpr auto kWith2B = Steps(
    Music(0, kMus<"14">),
    CastFace<Cast::kMireille, 0, 1>(), Silent<Cast::kGodefroy, 3>(Layer::Figure2),
    Speaks<Cast::kWomanInBlack>(u"あの若い騎士、行かせてよろしかったのですか。"),
    ClearLayer(Layer::Face), Speaks<Cast::kGodefroy, 3>(Layer::Figure2, Voice<Cast::kGodefroy, 571, 13, 6>(), u"構わん。どうせ霊廟には近づけもせんさ。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 571, 13, 7>(), u"それより考えるべきは、婚儀のあとだ。", u"あの娘が吸血鬼の妻となれば、玉座はどうなる。"),
    CastFace<Cast::kMireille, 0, 1>(), Silent<Cast::kGodefroy, 3>(Layer::Figure2),
    Speaks<Cast::kWomanInBlack>(u"諸侯は黙っておりますまい。", u"闇の王を戴く国など、誰が望みましょう。"),
    ClearLayer(Layer::Face), Speaks<Cast::kGodefroy, 23>(Layer::Figure2, Voice<Cast::kGodefroy, 571, 13, 8>(), u"そうだ。民も諸侯も、あの娘から離れる。", u"そのとき玉座に座るべきは誰か、皆が思い知るだろう。"),
    Speaks<Cast::kGodefroy, 3>(Layer::Figure2, Voice<Cast::kGodefroy, 571, 13, 9>(), u"だが、あの男が素直に玉座を諦めるとも思えん。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 571, 13, 10>(), u"あれは二百年を生きた化け物だ。", u"人の玉座など、遊びのひとつにすぎんのかもしれんが。"),
    CastFace<Cast::kMireille, 0, 1>(), Silent<Cast::kGodefroy, 3>(Layer::Figure2),
    Speaks<Cast::kWomanInBlack>(u"では、いかがなさいます。"),
    ClearLayer(Layer::Face), Speaks<Cast::kGodefroy, 3>(Layer::Figure2, Voice<Cast::kGodefroy, 571, 13, 11>(), u"待つ。今はそれしかあるまい。"),
    Speaks<Cast::kGodefroy, 23>(Layer::Figure2, Voice<Cast::kGodefroy, 571, 13, 12>(), u"婚儀の夜に何が起きるか、", u"この目で確かめてから動いても遅くはない。"),
    Speaks<Cast::kGodefroy, 3>(Layer::Figure2, Voice<Cast::kGodefroy, 571, 13, 13>(), u"……あの小娘、ただ嫁ぐだけの女ではあるまいよ。"));

// clang-format on

int With2(SceneScript& s)
{
    // A zero result from the first half ends With2 with 0 and never starts kWith2B. Both halves
    // run under the same scene name, matching kWith2Scene.
    if (!RunSteps(s, kWith2A, u"Scr0571EndingWith2"))
        return 0;
    // The value of VarOldFlame7 is kept in Result. Only the value 1 is tested: 1 ends the piece
    // after kWith2A, and any other value, 0 included, plays kWith2B.
    s.Result() = ReadVar(s, VarOldFlame7);
    // Returns 1 so the piece counts as played even though the second half was skipped.
    if (s.Result() == 1)
        return 1;
    // With2's result is the second half's RunSteps result: zero when it stops early, nonzero when
    // it plays through.
    return RunSteps(s, kWith2B, u"Scr0571EndingWith2");
}

// clang-format off
constexpr Step kWith22[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha300000">), FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 21, 1>(), u"シモン、折り入って頼みがある。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 571, 21, 1>(), u"ユーグ殿が頼み事とは珍しいな。", u"姫君の婚儀のことか。"),
    FigureByCode<Cast::kHugues, 1121>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 21, 2>(), u"ああ。婚儀の夜、姫様をお救いしたい。", u"力を貸してくれないか。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1141>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 571, 21, 2>(), u"……気持ちは分かる。", u"だが、姫君ご自身がお決めになったことだ。"),
    FigureByCode<Cast::kHugues, 1221>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 21, 3>(), u"あれが姫様の本心だとは思えない。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 571, 21, 3>(), u"俺は姫君のお言葉を信じる。", u"すまんが、手は貸せん。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 21, 4>(), u"……そうか。無理を言ったな。"),
};

// Guest 23's piece, index 1 of kKnightPieces. In the middle it clears to the plain backdrop and
// returns to the same backdrop and figures, which breaks the scene into two sittings. When the
// knight leaves, a face-only speaker takes over beside Hugues on Figure1.
constexpr Step kWith23[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha301200">), FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 571, 22, 1>(), u"よう、ユーグ。", u"こんな場末の酒場で会うとはな。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 22, 1>(), u"ロラン殿、あなたを探していたんです。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRoland, 1141>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 571, 22, 2>(), u"俺を？　さては、例の婚礼の件か。"),
    FigureByCode<Cast::kHugues, 1121>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 22, 2>(), u"察しがいいですね。", u"婚儀の夜、霊廟へ踏み込むつもりです。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRoland, 1441>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 571, 22, 3>(), u"おいおい、本気かよ。", u"相手は闇の王だぞ。"),
    FigureByCode<Cast::kHugues, 1221>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 22, 3>(), u"本気です。姫様を見殺しにはできません。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 571, 22, 4>(), u"……まあ、座れよ。", u"話は一杯やりながらでも遅くねえ。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 22, 4>(), u"酒を飲んでいる場合では――"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRoland, 1141>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 571, 22, 5>(), u"いいから座れって。", u"頭に血が上ったままじゃ、勝てる喧嘩も勝てねえぞ。"),
    FigureByCode<Cast::kHugues, 1121>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 22, 5>(), u"……一杯だけですよ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 571, 22, 6>(), u"そうこなくちゃ。", u"おやじ、こいつにも同じのを頼む。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 22, 6>(), u"…………。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha301200">), FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRoland, 1041>(Layer::Figure2), Wait(10, 10), TextWindow(),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 571, 22, 7>(), u"で、だ。", u"酔いが回ったところで、はっきり言っとく。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kRoland, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 22, 7>(), u"手を貸してはくれないんですね。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRoland, 1441>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 571, 22, 8>(), u"ああ。姫様は馬鹿じゃねえ。", u"何か考えがあっての婚礼だろうさ。"),
    FigureByCode<Cast::kRoland, 1141>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 571, 22, 9>(), u"お前も少しは、姫様を信じてやれ。", u"じゃあな。勘定は任せたぜ。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"020">), Pause(20),
    CastFace<Cast::kTavernKeeper, 0, 1>(), FigureByCode<Cast::kHugues, 1030>(Layer::Figure1),
    Speaks<Cast::kTavernKeeper>(u"騎士様、お連れさんの分もいただけますかね。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kHugues, 1031>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 22, 8>(), u"……ああ。払おう。", u"あいつめ、最初からそのつもりだったな。"),
    CastFace<Cast::kTavernKeeper, 0, 1>(), FigureByCode<Cast::kHugues, 1030>(Layer::Figure1),
    Speaks<Cast::kTavernKeeper>(u"あの方は、あれで騎士様を案じていなさるんですよ。"),
    Speaks<Cast::kTavernKeeper>(u"お気をつけて。", u"婚礼の夜は、町じゅう兵隊だらけだそうですから。"),
};

// Guest 24's piece, index 2 of kKnightPieces. Several lines in a row change only Figure2's code,
// leaving Hugues as he was.
constexpr Step kWith24[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">), FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 23, 1>(), u"マルセル、頼みがある。", u"姫様を救うため、力を貸してくれ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 571, 23, 1>(), u"姫君を救う？", u"婚礼を潰そうというのですか。"),
    FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 571, 23, 2>(), u"それは謀反ですよ、ユーグ殿。", u"私の立場では、とても。"),
    FigureByCode<Cast::kHugues, 1221>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 23, 2>(), u"立場など関係ない。", u"このままでは姫様は闇に呑まれる。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 571, 23, 3>(), u"……摂政殿も侍女殿も、この婚礼を認めておいでです。"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 571, 23, 4>(), u"あの方々が何も考えずに姫君を差し出すでしょうか。"),
    FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 571, 23, 5>(), u"私は様子を見ます。", u"ユーグ殿も、どうか早まらないでください。"),
};

// Guest 25's piece, index 3 of kKnightPieces. It opens with only Hugues on Figure1 and the other
// knight as a face. The face is cleared at the moment his figure is placed on Figure2, so the same
// character is never shown twice.
constexpr Step kWith25[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), Wait(0, 10),
    TextWindow(), FaceByCode<Cast::kRichard, 1001>(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 571, 24, 1>(), u"ユーグ殿？", u"こんな夜更けに、何を探っているんですか。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 24, 1>(), u"リシャール殿、婚礼の夜のことで相談が。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRichard, 1041>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 571, 24, 2>(), u"……まさか、姫様を攫い出すおつもりですか。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 24, 2>(), u"攫うのではない。お救いするのだ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRichard, 1241>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 571, 24, 3>(), u"同じことです。", u"姫様の決めたことに逆らうのは、忠義ではありません。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 24, 3>(), u"……忠義か。", u"僕には、黙って見送ることのほうが不忠に思える。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRichard, 1141>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 571, 24, 4>(), u"……なら、お好きにどうぞ。", u"でも、僕は手を貸しませんから。"),
};

// Guest 26's piece, index 4 of kKnightPieces. Hugues is cleared part-way through, and the
// remaining lines are spoken by the Figure2 character alone after the exit sound and pause.
constexpr Step kWith26[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha120000">), FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 25, 1>(), u"ノエル、聞いてくれ。", u"婚礼の夜、姫様をお救いしたい。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kNoel, 41>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 571, 25, 1>(), u"……ユーグさん。", u"そんな危ないこと、やめてください。"),
    FigureByCode<Cast::kHugues, 1121>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 25, 2>(), u"危ないのは承知の上だ。", u"一緒に来てくれとは言わない。ただ、見張りの配置を教えてほしい。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kNoel, 41>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 571, 25, 2>(), u"……嫌ですよ。", u"それを教えたら、あなたは本当に行ってしまう。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 25, 3>(), u"そうか。……すまない、困らせたな。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kNoel, 41>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 571, 25, 3>(), u"ユーグさん、待っ――"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"009">), Wait(10, 30), Pause(30),
    FigureByCode<Cast::kNoel, 231>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 571, 25, 4>(), u"……行っちゃったか。"),
    FigureByCode<Cast::kNoel, 431>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 571, 25, 5>(), u"姫様も、ユーグさんも、", u"どうして皆、わざわざ危ない方へ行くんだか。"),
    FigureByCode<Cast::kNoel, 31>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 571, 25, 6>(), u"……誰も、死なないでくださいよ。"),
};

// Guest 27's piece, index 5 of kKnightPieces, and the shortest. Hugues leaves after one exchange,
// and the knight closes the scene alone.
constexpr Step kWith27[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha130000">), FigureByCode<Cast::kHugues, 1021>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 26, 1>(), u"ティボー、姫様をお救いする。", u"その腕を貸してくれ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kThibault, 1041>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 571, 26, 1>(), u"悪いが、断るぜ。", u"俺の剣は、姫様の命令でしか振るわねえ。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"009">), Wait(10, 30), Pause(30),
    FigureByCode<Cast::kThibault, 1131>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 571, 26, 2>(), u"……あいつ、死ぬ気かよ。", u"馬鹿な野郎だ。"),
};

// The opening WithMaid plays before any branch. The lines labelled as the princess use the maid's
// voice entries 1 to 3, and the maid's numbering then runs on through the branches: 4 and 5 here,
// 6 in Q1, 7 in Q2 and 8 to 10 in R. The list ends with the princess face still set on the Face
// layer. Q1 clears it before Godefroy speaks, while Q2 keeps it for the maid's order.
constexpr Step kWithMaidP[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), Wait(0, 10),
    TextWindow(),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 27, 1>(), u"誰も手を貸してはくれなかった。", u"……それでも、僕は行く。"),
    Sound(kSnd<"005">), Pause(30),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 27, 2>(), u"誰だ、こんな夜更けに。"),
    Sound(kSnd<"012">), Pause(30),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kPrincess, 10, 1>(), Pause(10),
    Speaks<Cast::kPrincess>(Voice<Cast::kMaid, 571, 27, 1>(), u"ユーグ……わたしです。"),
    FigureByCode<Cast::kHugues, 1131>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 27, 3>(), u"姫様！？", u"なぜこのようなところに。"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kPrincess>(Voice<Cast::kMaid, 571, 27, 2>(), u"お願い、わたしを連れて逃げて。", u"あの人のもとへなど、行きたくないの。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 27, 4>(), u"姫様……やはり、そうだったのですね。", u"お任せください。この命に代えても。"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kPrincess>(Voice<Cast::kMaid, 571, 27, 3>(), u"ありがとう、ユーグ。", u"あなただけが、わたしの味方……。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 27, 5>(), u"……待て。", u"姫様は、そのような話し方はなさらない。"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 571, 27, 4>(), u"あら。", u"さすがは近衛の騎士様、お気づきになりましたか。"),
    FigureByCode<Cast::kHugues, 1131>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 571, 27, 6>(), u"お前は、姫様の侍女の……！"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 571, 27, 5>(), u"ええ。ですが、今の言葉は確かに聞きました。", u"姫様を攫うと。――衛兵！"),
    Backdrop(kBac<"hb000000">), Sound(kSnd<"056">), ClearLayer(Layer::Figure1), Wait(10, 20), Pause(10),
    Backdrop(kBac<"ha100000">), Wait(0, 30), Sound(kSnd<"020">), Pause(20),
};

// The branch for when unit 2's life field equals kAlive: Godefroy arrives and is seized along with
// Hugues. It ends by clearing Figure1 so the closing list starts with no figure there.
constexpr auto kWithMaidQ1 = Steps(
    ClearLayer(Layer::Face), Speaks<Cast::kGodefroy, 23>(Layer::Figure1, Voice<Cast::kGodefroy, 571, 27, 1>(), u"何事だ、この騒ぎは！"),
    Silent<Cast::kGodefroy, 3>(Layer::Figure1), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 571, 27, 6>(), u"ちょうどよいところへ、ゴドフロワ様。", u"この騎士と謀って姫様を攫おうとした罪、言い逃れはできませんわ。"),
    Sound(kSnd<"010">), Pause(20),
    ClearLayer(Layer::Face), Speaks<Cast::kGodefroy, 23>(Layer::Figure1, Voice<Cast::kGodefroy, 571, 27, 2>(), u"何を馬鹿な――", u"離せ、わしを誰だと思っておる！"),
    Sound(kSnd<"010">), Pause(20),
    ClearLayer(Layer::Figure1));

// The branch for any other value of unit 2's field. It is only the maid's order to the guards and
// the seizure sound, and it reuses the face left on screen by kWithMaidP.
constexpr Step kWithMaidQ2[] = {
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 571, 27, 7>(), u"この者を捕らえなさい。", u"姫様を攫おうとした謀反人です。"),
    Sound(kSnd<"010">), Pause(20),
};

// Closing shared by both branches. It sets the face again because Q1 cleared it, and it ends on
// the plain backdrop after a transition, leaving the screen empty for whatever runs next.
constexpr Step kWithMaidR[] = {
    CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 571, 27, 8>(), u"……手荒な真似をして、ごめんなさい。"),
    ClearLayer(Layer::Face), Speaking<Cast::kMaid, 43>(Layer::Figure2), Wait(30, 30, kTrs<"9">),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 571, 27, 9>(), u"あなたの忠義は本物でした。", u"でも今は、誰にも邪魔をさせるわけにはいかないのです。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 571, 27, 10>(), u"婚礼が終わるまで、ここで眠っていてくださいませ。", u"姫様のことは、わたくしたちが必ず。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
};

// clang-format on

int WithMaid(SceneScript& s)
{
    // A zero result from the opening ends WithMaid with 0, so neither branch nor the closing
    // plays.
    if (!RunSteps(s, kWithMaidP, u"Scr0571EndingWithMaid"))
        return 0;
    // The same unit 2 check Allies21 uses to gate the chancellor piece. As a result, Godefroy
    // appears at the arrest only in runs where his earlier scene was also possible.
    s.Result() = GetUnitField(s, 2, kLifeSelector);
    // Exactly one branch runs. played holds its RunSteps result whichever branch was chosen.
    int played = s.Result() == kAlive ? RunSteps(s, kWithMaidQ1, u"Scr0571EndingWithMaid")
                                      : RunSteps(s, kWithMaidQ2, u"Scr0571EndingWithMaid");
    // A branch that stopped early skips kWithMaidR. Otherwise WithMaid returns the closing list's
    // own result.
    if (!played)
        return 0;
    return RunSteps(s, kWithMaidR, u"Scr0571EndingWithMaid");
}

// Step lists with no branching become scenes through Kit::Scene. The list is a template argument
// and the name is a run-time string.
constexpr SceneDef kPlotScene = Kit::Scene<kPlot>(u"Scr0571EndingPlot");
constexpr SceneDef kWith4Scene = Kit::Scene<kWith4>(u"Scr0571EndingWith4");
// Pieces that branch are wrapped through Kit::SceneFunction. The function then runs its step lists
// itself with RunSteps, under the same name string as the SceneDef.
constexpr SceneDef kWith2Scene = Kit::SceneFunction(u"Scr0571EndingWith2", &With2);
constexpr SceneDef kWithMaidScene = Kit::SceneFunction(u"Scr0571EndingWithMaid", &WithMaid);
// Ordered by guest number. Allies21 picks entry guest - 22, so this array must hold exactly six
// pieces in the order 22 to 27 to match the loop bounds 22..27.
constexpr SceneDef kKnightPieces[] = {
    Kit::Scene<kWith22>(u"Scr0571EndingWith22"),
    Kit::Scene<kWith23>(u"Scr0571EndingWith23"),
    Kit::Scene<kWith24>(u"Scr0571EndingWith24"),
    Kit::Scene<kWith25>(u"Scr0571EndingWith25"),
    Kit::Scene<kWith26>(u"Scr0571EndingWith26"),
    Kit::Scene<kWith27>(u"Scr0571EndingWith27"),
};

// Knight 21 looks for allies: the chancellor and knights 22 to 27, each while
// alive, then the maid stops him.
int Allies21(SceneScript& s)
{
    // Music is set once before any piece because every ally piece is optional, and the knight
    // pieces carry no music of their own. With2 can still leave the music stopped when kWith2B is
    // skipped.
    s.Drama->SetMusic(0, kMus<"03">);
    // Unit 2's life field decides whether the chancellor piece plays. The value stays in Result
    // until the loop overwrites it.
    s.Result() = GetUnitField(s, 2, kLifeSelector);
    if (s.Result() == kAlive)
        RunScene(s, Picked<kWith2Scene>());
    // Checked whether or not the piece ran, so a stop requested during kWith2A or kWith2B ends
    // Allies21 before any knight piece starts.
    if (!CanContinue(s))
        return 0;
    // Six iterations, guests 22 through 27 inclusive, each checked and played in turn.
    for (int guest = 22; guest <= 27; ++guest)
    {
        // Each guest's own life field, read fresh into Result on every pass.
        s.Result() = GetUnitField(s, guest, kLifeSelector);
        if (s.Result() == kAlive)
            RunScene(s, Picked<kKnightPieces>()[guest - 22]);
        // Returning 0 here also skips the maid piece.
        if (!CanContinue(s))
            return 0;
    }
    // Runs once the loop finishes, even when no ally was alive. Allies21 then returns 1 without
    // checking CanContinue after the maid piece.
    RunScene(s, Picked<kWithMaidScene>());
    return 1;
}

constexpr SceneDef kAllies21Scene = Kit::SceneFunction(u"Scr0571EndingAllies21", &Allies21);

// The eve of the wedding: the plot, then lord 4 and knight 21 while alive
// (in the game only).
int Prelude(SceneScript& s)
{
    // The plot plays in both game and replay. A stop requested during it ends Prelude before any
    // unit is read.
    RunScene(s, kPlotScene);
    if (!CanContinue(s))
        return 0;
    // The replay flag is recorded on the script before the life checks below, which read it
    // instead of calling IsFunMode again.
    s.ReplayMode() = s.Data->IsFunMode();
    // In replay mode Result becomes 0, which is never kAlive, so kWith4 is skipped without reading
    // unit 4. Outside replays, unit 4's field decides.
    s.Result() = s.ReplayMode() ? 0 : GetUnitField(s, 4, kLifeSelector);
    if (s.Result() == kAlive)
        RunScene(s, Picked<kWith4Scene>());
    // Checked even when kWith4 was skipped, the same pattern as Allies21 uses.
    if (!CanContinue(s))
        return 0;
    // The same replay rule for knight 21. Allies21 and WithMaid do no replay check of their own,
    // so on this path it is this line that keeps them, and every unit read inside them, out of
    // replays.
    s.Result() = s.ReplayMode() ? 0 : GetUnitField(s, 21, kLifeSelector);
    // When knight 21 is not alive, none of the ally pieces or the maid piece plays, whatever the
    // state of units 2 and 22 to 27.
    if (s.Result() == kAlive)
        RunScene(s, Picked<kAllies21Scene>());
    // Returns 1 without checking CanContinue after the ally scenes.
    return 1;
}

// Registered under the name listed in kScenes and called first by kEnding.
constexpr SceneDef kPreludeScene = Kit::SceneFunction(u"Scr0571EndingPrelude", &Prelude);

// The ending scene itself is two calls in order: the eve, then the ceremony's table. Call steps
// carry no conditions, so the ceremony follows the prelude even when every optional piece was
// skipped.
constexpr Step kEnding[] = {
    Call(kPreludeScene),
    Call(kScr0571EndingCeremony),
};

// Fourteen entries: the lead-in, the ending, and every scene this file runs through Call, RunScene
// or Picked, including each of the six knight pieces. A new piece reached through RunScene or
// Picked should be added here alongside its SceneDef.
constexpr SceneDef kScenes[] = {
    Kit::Scene<kLeadIn>(u"Scr0570EndingLeadIn"),
    Kit::Scene<kEnding>(u"Scr0571Ending"),
    kPreludeScene,
    kPlotScene,
    kWith4Scene,
    kAllies21Scene,
    kWith2Scene,
    kKnightPieces[0],
    kKnightPieces[1],
    kKnightPieces[2],
    kKnightPieces[3],
    kKnightPieces[4],
    kKnightPieces[5],
    kWithMaidScene,
};

} // namespace

// Exposes the file's scene table to the rest of the program.
std::span<const SceneDef> BlackNobleEndingScenes()
{
    // The span refers to the namespace-scope constexpr array, which lives for the whole program,
    // so callers may keep the span.
    return kScenes;
}

} // namespace GTav
