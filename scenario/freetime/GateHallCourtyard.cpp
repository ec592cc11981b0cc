// The castle stroll's castle gate, social hall and courtyard.
//
// The gate has its two gatekeepers, an introduction and chatter only. The
// social hall's lady-in-waiting trades rumours in eight six-turn windows
// and, once, hands over a handkerchief found in the hall. In the courtyard
// the herald offers to explain the custom of the duel: on the second visit
// whatever the turn, and again through the first quarter's chatter.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/freetime/StrollFrame.h"
#include "script/kit/SceneScript.h"
#include "script/registry/PickedScenes.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace Stroll;

// clang-format off

constexpr int kHandkerchief = 1289;

// ---- Social hall ---------------------------------------------------------

constexpr Step kHallIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha000000">), Wait(30, 30), TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"ふんふふ〜ん♪", u"今日もぴかぴか、床もぴかぴか〜♪"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、あちらが社交場を預かる女官さんです。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"まあ、姫様に侍女様！　ようこそ。", u"あいにく今日は舞踏会はございませんのよ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"いつも見事なお仕事ですね。", u"塵ひとつ落ちていません。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"このお部屋はお城の顔ですもの。"),
    Speaks<Cast::kCourtLady>(u"埃ひとつ、見逃すわけにはまいりませんわ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"騎士は足りなくても、", u"使用人には恵まれていますね、姫様。"),
};

// Played once from StrollSocialHall. Its closing steps play a sound, call GiveItem(kHandkerchief)
// and then show the goods page for the same id. The item given, the item shown and the item that
// Owned() checks before offering the gift therefore all come from the one constant kHandkerchief.
// Changing any one of these ids alone would show or check a different item from the one handed
// over.
constexpr Step kHallHandkerchiefGift[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha000000">), Wait(30, 30), TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"姫様、ちょうどよいところへ。", u"お掃除をしていて、こんなものを見つけましたの。"),
    Speaks<Cast::kCourtLady>(u"柱の陰に、きちんとたたんだハンカチが", u"置いてありましたのよ。"),
    Speaks<Cast::kCourtLady>(u"新しくて、上等な品です。", u"落とし物というより、わざと置いたように見えますわ。"),
    Speaks<Cast::kCourtLady>(u"きっとどなたかが、姫様へ", u"こっそり贈り物をなさったのではないかしら。"),
    Speaks<Cast::kCourtLady>(u"わたくしが持っていても仕方ありませんし、", u"どうぞ姫様がお使いくださいませ。"),
    Sound(kSnd<"068">), GiveItem(kHandkerchief), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kHandkerchief),
};

// First entry of the hall chatter list given to PlayChatterAndClose. Like every hall scene, it
// clears the screen, cuts with Transition(0), sets the hall backdrop and waits before opening the
// text window. The maid's figure on Layer::Figure1 is set again with a different code around each
// change of speaker, together with a CastFace for whoever talks next.
constexpr Step kHallChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha000000">), Wait(30, 30), TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"試練の間は、催しもすっかりなくなって", u"寂しいかぎりですわ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"おじい様の時代は、にぎやかだったそうですね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"ええ、それはもう！", u"毎晩のように舞踏会が開かれておりましたのよ。"),
    Speaks<Cast::kCourtLady>(u"まるでおとぎ話に出てくる、", u"異国の大富豪のお屋敷のようでしたわ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あのころは、王家にもお金があったんですね……。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"本当に、豊かな時代でしたわ。"),
    Speaks<Cast::kCourtLady>(u"わたくしも、もう少し早く", u"生まれていればよかったのに。"),
};

// Second hall chatter. The maid's figure is set before the court lady's first line with no new
// CastFace, because the opening CastFace already shows the court lady.
constexpr Step kHallChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha000000">), Wait(30, 30), TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kCourtLady>(u"姫様、こんな噂をご存じ？"),
    Speaks<Cast::kCourtLady>(u"詰所にあるオルゴールは、昔の有名なお方が", u"お城を去るときに残していったものなんですって。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あのがらくたの山にあるオルゴールが、ですか？", u"本当かしら……。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"さあ？"),
    Speaks<Cast::kCourtLady>(u"本当かどうかは、", u"わたくしも存じませんわ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"…………。"),
};

// Third hall chatter. The maid's figure is set twice across her two back-to-back lines while the
// princess face stays shown, so only the figure code changes between them.
constexpr Step kHallChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha000000">), Wait(30, 30), TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kCourtLady>(u"姫様、こんな噂をご存じ？", u"小間使いが、玉座のそばで透明な幽霊を見たんですって。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"透明な幽霊……？"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"透明なのに、", u"どうやって見たっていうんですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"さあ？"),
    Speaks<Cast::kCourtLady>(u"そこまでは、わたくしも存じませんわ。"),
};

// Fourth hall chatter. The court lady and the maid each speak two lines in a row, and the figure
// and face are set only once per turn of speaker.
constexpr Step kHallChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha000000">), Wait(30, 30), TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kCourtLady>(u"姫様、こんな噂をご存じ？", u"このお城のどこかに、隠し部屋があるんですって。"),
    Speaks<Cast::kCourtLady>(u"素敵でしょう？", u"もっと広めて回ろうと思いますの。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"広めて回るって……。"),
    Speaks<Cast::kMaid>(u"ほどほどにしておいてくださいね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"ええ、もちろん、ほどほどに広めますわ。"),
};

// Fifth hall chatter. It follows the same pattern of figure code plus CastFace before each change
// of speaker, alternating between the court lady and the princess face.
constexpr Step kHallChatter5[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha000000">), Wait(30, 30), TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kCourtLady>(u"姫様、こんな噂をご存じ？", u"小間使いが、家柄のいい騎士様との結婚を狙っているんですって。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"それは噂じゃなくて、", u"お城中の人が知っていることです。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"あら、そうでしたの？"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"そうです！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"それなら次は、もっと驚くような噂を", u"こしらえてまいりますわね。"),
};

// Sixth hall chatter. It opens straight on the court lady's line and sets no maid figure until the
// first reply.
constexpr Step kHallChatter6[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha000000">), Wait(30, 30), TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"あら姫様、ただいまお掃除中ですの。", u"あまりお近くに寄られると、お召し物が汚れますわ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"いつもご苦労様です。", u"そうだ、新しいお仕着せを用意しましょうか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"まあ、嬉しい！"),
    Speaks<Cast::kCourtLady>(u"それでしたら、新しい意匠にしてくださいませ。", u"なんでも、さる異国の絹がこれから流行るそうですの。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"いったい、どこからそんな話を", u"仕入れてくるんですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"うふふ、内緒ですわ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……女官さんの情報網、", u"ちょっと怖いです。"),
};

// Seventh hall chatter. The court lady's two lines are followed by the maid's two lines, and the
// scene ends on the maid.
constexpr Step kHallChatter7[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha000000">), Wait(30, 30), TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kCourtLady>(u"姫様、こんな噂をご存じ？", u"摂政様に、想い人がいらっしゃるんですって。"),
    Speaks<Cast::kCourtLady>(u"これは確かな噂ですわよ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"確かな噂って……。"),
    Speaks<Cast::kMaid>(u"確かなら、それはもう噂じゃありませんよね？"),
};

// Eighth and last entry of the hall chatter list. Its lines speak of the trial ending, which fits
// its place at the end of the list.
constexpr Step kHallChatter8[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha000000">), Wait(30, 30), TextWindow(), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"試練もいよいよ終わりですわね。", u"わたくし、姫様が勝たれると信じておりますわ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"それで、噂では今どなたが優勢なんです？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"それは、その……。", u"姫様では、ございませんけれど……。"),
    Speaks<Cast::kCourtLady>(u"で、でも、わたくしの噂なんて", u"当てになりませんもの！"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……お気遣い、", u"ありがとうございます。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"姫様、どうかご武運を。"),
};

// The hall's close scene, passed to PlayChatterAndClose separately from the chatter list. Unlike
// the chatter scenes, it runs FadeOutSceneAlt() and Check() before setting the backdrop. It also
// places the maid's figure before a shorter Wait(10, 10), so she is already on screen when the
// text window opens.
constexpr Step kHallClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kBac<"ha000000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Wait(10, 10), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"ここにはもう、面白そうなことはありませんね。", u"ほかの場所で遊びましょう。"),
};

// ---- Castle gate ---------------------------------------------------------

constexpr Step kGateIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha020000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Sound(kSnd<"031">),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"うう、風が冷たい……。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"門番さんたちは、こんな寒い中で", u"一日中立っているんですね。お気の毒に。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"これは姫様。", u"このようなところまで、ようこそおいでくださいました。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"ひ、姫様！？　まさか、お城で", u"何か大変なことでも！？"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"ただのお散歩ですよ。"),
    Speaks<Cast::kMaid>(u"こうして気ままに歩けるのも、", u"お二人が門を守ってくださっているおかげです。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"もったいないお言葉。", u"身に余る光栄でございます。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"お、お、お守りします！", u"この命に代えましても、ひ、姫様を！"),
    Speaks<Cast::kYoungGatekeeper>(u"ど、どんな曲者も、", u"一歩も通しません！"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"落ち着け、若いの。", u"姫様の御前で噛んでどうする。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"ふふっ、頼もしい門番さんたちですね。"),
};

// First of the four gate chatter scenes passed with kQuarterWindow. It uses the same gate backdrop
// as the gate intro and opens on the princess face with the maid's figure set.
constexpr Step kGateChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha020000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"この寒さですけど、", u"お二人とも体は大丈夫ですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"わしは平気でございます。", u"この門に立って長うございますからな。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"じ、自分は少し、風邪気味で……。", u"へっくし！"),
    Speaks<Cast::kYoungGatekeeper>(u"申し遅れました！　こちらがベルナールさん、自分はジャン。", u"亡き王様の御代から、この門を守っております！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"まあ、そんなに前から。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"さあ、姫様もお風邪を召される前に、", u"どうぞ中へお戻りくださいませ。"),
};

// Second gate chatter. It has no maid lines and sets no figure on Layer::Figure1. CastFace
// alternates between the young and the old gatekeeper before each of their lines.
constexpr Step kGateChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha020000">), Wait(30, 30), TextWindow(), CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"まだまだ寒いですねえ。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"南の国では、もう外で水浴びを", u"しておる頃だろうな。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"どうして都は、", u"こんな北の果てに作られたんでしょう。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"伝説では、初代の騎士王様が", u"この北の浜に上陸なさったからだそうだ。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"ありがたい話ですけど、", u"寒いものは寒いですよ。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"新しいお城を建てたときに、", u"いっそ南へ移ればよかったものを。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"それ、外で言っちゃだめなやつですよ。"),
};

// Third gate chatter. Like the second, it only alternates the two gatekeepers' faces. The young
// gatekeeper's two consecutive lines share one CastFace.
constexpr Step kGateChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha020000">), Wait(30, 30), TextWindow(), CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"今年もまた、不作だそうだな。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"実家の畑も、心配です。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"お前の家は、お城に作物を納めている農家だったな。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"はい。黒貴族が前に兵を挙げたとき、", u"一度は焼かれてしまいましたけど。"),
    Speaks<Cast::kYoungGatekeeper>(u"それでも立て直して納め続けたのが認められて、", u"自分はこのお役目をいただいたんです。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"なるほど。", u"お前の手柄ではなく、親御さんの手柄というわけか。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"ひ、ひどいですよ！"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"はっはっは。", u"悔しかったら、自分の手柄を立ててみせい。"),
};

// Fourth and last gate chatter. Each gatekeeper's run of lines gets a single CastFace, and the
// scene ends on the young gatekeeper.
constexpr Step kGateChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha020000">), Wait(30, 30), TextWindow(), CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"試練も、もうすぐ終わりだな。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"どうなるんでしょうね、これから。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"もし姫様以外のお方が", u"このお城に住まわれることになったら……。"),
    Speaks<Cast::kOldGatekeeper>(u"わしは門番を辞めて、", u"協会にでも入るつもりだ。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"そ、そんな！"),
    Speaks<Cast::kYoungGatekeeper>(u"それなら、自分もお供します！"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"止めはせんよ。"),
    Speaks<Cast::kOldGatekeeper>(u"わしらは、王家の門番だからな。"),
    CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"……はい！"),
};

// The gate's close scene. It plays the same sound as the gate intro after the fade and Check(). It
// then sets a backdrop name different from the one the other gate scenes use, and places the
// maid's figure before the short wait.
constexpr Step kGateClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Sound(kSnd<"031">), Backdrop(kBac<"ha020100">),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), Wait(10, 10), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"冷えてきましたね。", u"中へ戻って、ほかの場所で遊びましょう。"),
};

// ---- Courtyard -----------------------------------------------------------

constexpr Step kCourtyardIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha090000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここは中庭です。お城で暮らす人たちの", u"憩いの場所なんですよ。"),
    Speaks<Cast::kMaid>(u"近衛の騎士がたくさんいたころは、", u"笑い声やら喧嘩の声やらで、にぎやかだったそうです。"),
    Speaks<Cast::kMaid>(u"今はすっかり寂しくなりましたけど……。", u"またにぎやかになるといいですね。"),
};

// The herald's tale of the duel, told from the herald's scene or chatter 1.
constexpr Step kHeraldTale[] = {
    ClearScreen(), Transition(0), Music(0, kMus<"03">), Backdrop(kBac<"ib030000">), Transition(30),
    WaitPage(30),
    TextWindow(), CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"さあさあ、お聞きあれ！", u"決闘の起こりは、伝説の初代騎士王様にまで遡ります。"),
    Speaks<Cast::kHerald>(u"騎士王様は、言うことを聞かぬ荒くれの族長たちに", u"一騎打ちを挑み、力で決着をつけられました。"),
    Speaks<Cast::kHerald>(u"騎士王様の物語は神聖なもの。", u"ゆえに、決闘もまた神聖なものなのです。"),
    Speaks<Cast::kHerald>(u"決闘に敗れた者は、騎士の名誉にかけて", u"勝者に従わねばなりません。"),
    Speaks<Cast::kHerald>(u"今どきの騎士は、つまらぬことでも", u"すぐに決闘をいたします。"),
    Speaks<Cast::kHerald>(u"剣で、あるいは素手で、知り合いを立会人に", u"ちょちょいと済ませてしまうのですな。"),
    Speaks<Cast::kHerald>(u"ですが、大きなものが懸かっているとなれば", u"話は別でございます。"),
    Speaks<Cast::kHerald>(u"たとえば忠誠、たとえば領地。", u"まさに此度の玉座をかけた試練のように。"),
    Speaks<Cast::kHerald>(u"そのような時は、紋章官を立会人とした", u"馬上槍試合で争うのが慣わし。"),
    Speaks<Cast::kHerald>(u"手間もお金もかかる面倒なものですが、", u"これは儀式なのです。"),
    Speaks<Cast::kHerald>(u"儀式を経ればこそ、敗れた者も", u"遺恨を残さず、素直に従えるというわけでございます。"),
    HideTextWindow(), Transition(0), Music(20, nullptr), Backdrop(kBac<"ha090000">),
    Wait(30, 30),
    Music(0, kMus<"08">), TextWindow(), CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"……と、まあ、", u"こんなところでございますな。"),
};
// Defined ahead of kCourtyardHerald and kCourtyardChatter1 because both of them Call it by this
// constexpr object. It is also listed in kScenes, so the tale is registered under its own name
// alongside the scenes that call it.
constexpr SceneDef kHeraldTaleScene = Scene<kHeraldTale>(u"Scr91xxStrollCourtyardHeraldTale");

// clang-format on

// The answers to the herald's offer to tell of the duels.
enum class HeraldOffer
{
    // Used only as label ids for Label and Branch in the herald's two offer sequences. Please
    // starts at 1, which makes NotNow 2. Branch lists them in the same order as the two options
    // given to Choose: accept first, decline second.
    Please = 1,
    // Takes the next value, 2, from Please = 1.
    NotNow,
};

// clang-format off
constexpr auto kCourtyardHerald = Steps(
    ClearScreen(), Transition(0), Backdrop(kBac<"ha090000">), Wait(30, 30), TextWindow(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら、どなたかいらっしゃいますね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"おお、これはこれは姫様！", u"王家に栄光あれ！"),
    Speaks<Cast::kHerald>(u"三年前の新年の儀でお目にかかりました、", u"紋章官でございます。お見知りおきを。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"紋章官様は、すべての家の紋章を", u"お預かりしている方なんですよ。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"それに、御前試合の進行役も", u"務めていらっしゃるんです。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"ところで、お二方は", u"決闘はお好きですかな？"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"お祭り騒ぎは好きですけど、", u"戦うのはちょっと……。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"なんと、もったいない！", u"よろしければ、決闘の素晴らしさをご説明いたしましょう！"),
    ChoicePrompt(),
    Choose(u"scr/9103.txt(593)", u"ぜひお願い。楽しみにしていたの", u"今はいいわ"),
    Branch(HeraldOffer::Please, HeraldOffer::NotNow),
    Return(),

    Label(HeraldOffer::Please),
    Speaks<Cast::kPrincess>(u"ぜひお願い。楽しみにしていたの"),
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"喜んで！"),
    Call(kHeraldTaleScene),
    Return(),

    Label(HeraldOffer::NotNow),
    Speaks<Cast::kPrincess>(u"今はいいわ"),
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"さようでございますか。", u"お心のままに。"),
    Speaks<Cast::kHerald>(u"しばらくはこのあたりにおりますので、", u"またいつでもお越しくださいませ。")
);
// Repeats the herald's offer from kCourtyardHerald with a shorter greeting and a different first
// argument to Choose. The two branch bodies are identical, and both paths reach the tale only
// through Call(kHeraldTaleScene). The Return() after the Call ends the Please path before it would
// run into the NotNow label. NotNow is last, so that path simply ends with the sequence.
constexpr auto kCourtyardChatter1 = Steps(
    ClearScreen(), Transition(0), Backdrop(kBac<"ha090000">), Wait(30, 30), TextWindow(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"おお、姫様！　王家に栄光あれ！"),
    Speaks<Cast::kHerald>(u"もしや、決闘について講義する喜びを", u"わたくしめにお与えくださるために？"),
    ChoicePrompt(),
    Choose(u"scr/9103.txt(453)", u"ぜひお願い。楽しみにしていたの", u"今はいいわ"),
    Branch(HeraldOffer::Please, HeraldOffer::NotNow),
    Return(),

    Label(HeraldOffer::Please),
    Speaks<Cast::kPrincess>(u"ぜひお願い。楽しみにしていたの"),
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"喜んで！"),
    Call(kHeraldTaleScene),
    Return(),

    Label(HeraldOffer::NotNow),
    Speaks<Cast::kPrincess>(u"今はいいわ"),
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"さようでございますか。", u"お心のままに。"),
    Speaks<Cast::kHerald>(u"しばらくはこのあたりにおりますので、", u"またいつでもお越しくださいませ。")
);
// clang-format on

constexpr Step kCourtyardChatter2[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha090000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"紋章官殿、例の件はまだか。"),
    FigureByCode<Cast::kRegent, 30>(Layer::Figure2),
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(
        u"無茶をおっしゃる！　何百年もかけて作られた紋章を、", u"すべて数え上げるなど、誰にもできませぬ！"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら、お二人は仲良しなんですか？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1),
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"政のお話でございます！", u"それに、仲良しではございません！"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"摂政様にお話し相手がいらしたなんて、", u"意外です。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure2),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……邪魔をしないでいただけますか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"お待ちなさい、紋章官殿。", u"話はまだ終わっておりません。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"紋章の系譜を正確に描き出すなど、", u"不可能でございます！"),
    Speaks<Cast::kHerald>(u"それより、次の御前試合の支度を", u"させてくださいませ！"),
};

// Third courtyard chatter. Neither the princess nor the maid appears: CastFace alternates between
// the chambermaid and the warden, and no figure is set on either layer.
constexpr Step kCourtyardChatter3[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha090000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"ふわあ……。", u"ちょっとくらい休んだって、ばれないわよね。"),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"こらあっ！　そこの小間使い！", u"何を怠けておるか！"),
    CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"ひゃっ！"),
    Speaks<Cast::kChambermaid>(u"……なんですか、詰所長さん。", u"わたし、あなたの部下じゃありませんけど。"),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"部下であろうとなかろうと関係ない！"),
    Speaks<Cast::kWarden>(u"王家にお仕えする者には、", u"王家に尽くす務めがある！"),
    CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"そんな大げさな……。"),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"口答えするなら、", u"女とて容赦はせんぞ！"),
    CastFace<Cast::kChambermaid, 0, 1>(),
    Speaks<Cast::kChambermaid>(u"わ、わかりました、わかりましたってば！"),
    Speaks<Cast::kChambermaid>(u"もう、お掃除に戻ります！"),
};

// Fourth and last courtyard chatter. It is again a two-person exchange, between the head cook and
// the gardener, driven only by CastFace, with no figures.
constexpr Step kCourtyardChatter4[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha090000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"よう、庭師の爺さん。", u"あんたも一服かい。"),
    CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"おお、料理長。", u"この歳になると、休み休みでないとな。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"厨房の見習いは、まだまだ", u"目を離せねえよ。"),
    CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"弟子を育てるのは、", u"花を育てるより難しいものだ。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"違えねえ。"),
    CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"……わしはな、料理長。", u"この試練が終わったら、身を引こうと思っておる。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"なんだって？"),
    CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"若い庭師に、道を譲る頃合いだ。"),
    Speaks<Cast::kGardener>(u"新しい主には、", u"新しい庭師がふさわしかろう。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"……そうかい。"),
    Speaks<Cast::kHeadCook>(u"おれは残るぜ。", u"姫様が勝ったら、の話だがな。"),
    CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"ふぉっふぉっ。", u"それなら、姫様に勝っていただかねばな。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"ああ。", u"うまいもんを作って、せいぜい応援するさ。"),
};

// The courtyard's close scene. Its single Speaks call carries three text arguments where the other
// close scenes pass two. Like the hall close, it fades, runs Check(), sets the backdrop and places
// the maid before the short wait.
constexpr Step kCourtyardClose[] = {
    ClearScreen(),
    Transition(0),
    FadeOutSceneAlt(),
    Check(),
    Backdrop(kBac<"ha090000">),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Wait(10, 10),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Speaks<Cast::kMaid>(
        u"誰も通りかかりそうにありませんね。", u"ここにいても退屈ですし、", u"ほかの場所で遊びましょう。"),
};

// Each step array is bound here to the name its scene is registered under. Every definition from
// here through the courtyard close also appears in kScenes below, and the room functions reach
// them through Picked<>.
constexpr SceneDef kHallIntroScene = Scene<kHallIntro>(u"Scr91xxStrollSocialHallIntro");
// Split over two lines only because of length. It is the scene StrollSocialHall plays for the
// handkerchief gift.
constexpr SceneDef kHallHandkerchiefGiftScene
    = Scene<kHallHandkerchiefGift>(u"Scr91xxStrollSocialHallHandkerchiefGift");
// The eight hall chatter definitions that follow are passed by address, in numeric order, as the
// chatter list in StrollSocialHall.
constexpr SceneDef kHallChatter1Scene = Scene<kHallChatter1>(u"Scr91xxStrollSocialHallChatter1");
constexpr SceneDef kHallChatter2Scene = Scene<kHallChatter2>(u"Scr91xxStrollSocialHallChatter2");
constexpr SceneDef kHallChatter3Scene = Scene<kHallChatter3>(u"Scr91xxStrollSocialHallChatter3");
constexpr SceneDef kHallChatter4Scene = Scene<kHallChatter4>(u"Scr91xxStrollSocialHallChatter4");
constexpr SceneDef kHallChatter5Scene = Scene<kHallChatter5>(u"Scr91xxStrollSocialHallChatter5");
constexpr SceneDef kHallChatter6Scene = Scene<kHallChatter6>(u"Scr91xxStrollSocialHallChatter6");
constexpr SceneDef kHallChatter7Scene = Scene<kHallChatter7>(u"Scr91xxStrollSocialHallChatter7");
constexpr SceneDef kHallChatter8Scene = Scene<kHallChatter8>(u"Scr91xxStrollSocialHallChatter8");
// Given to PlayChatterAndClose as the hall's separate close scene, not as part of the chatter
// list.
constexpr SceneDef kHallCloseScene = Scene<kHallClose>(u"Scr91xxStrollSocialHallClose");

// Gate scenes: one intro, four chatters for the quarter-window list, and one close scene.
constexpr SceneDef kGateIntroScene = Scene<kGateIntro>(u"Scr91xxStrollCastleGateIntro");
constexpr SceneDef kGateChatter1Scene = Scene<kGateChatter1>(u"Scr91xxStrollCastleGateChatter1");
constexpr SceneDef kGateChatter2Scene = Scene<kGateChatter2>(u"Scr91xxStrollCastleGateChatter2");
constexpr SceneDef kGateChatter3Scene = Scene<kGateChatter3>(u"Scr91xxStrollCastleGateChatter3");
constexpr SceneDef kGateChatter4Scene = Scene<kGateChatter4>(u"Scr91xxStrollCastleGateChatter4");
constexpr SceneDef kGateCloseScene = Scene<kGateClose>(u"Scr91xxStrollCastleGateClose");

// Courtyard scenes: intro, herald offer, four chatters and close. The herald tale is defined
// earlier because the offer scenes Call it.
constexpr SceneDef kCourtyardIntroScene = Scene<kCourtyardIntro>(u"Scr91xxStrollCourtyardIntro");
// Built from a Steps(...) sequence with labels and branches rather than a plain Step array;
// Scene<> is given both kinds in this file.
constexpr SceneDef kCourtyardHeraldScene = Scene<kCourtyardHerald>(u"Scr91xxStrollCourtyardHerald");
constexpr SceneDef kCourtyardChatter1Scene = Scene<kCourtyardChatter1>(u"Scr91xxStrollCourtyardChatter1");
constexpr SceneDef kCourtyardChatter2Scene = Scene<kCourtyardChatter2>(u"Scr91xxStrollCourtyardChatter2");
constexpr SceneDef kCourtyardChatter3Scene = Scene<kCourtyardChatter3>(u"Scr91xxStrollCourtyardChatter3");
constexpr SceneDef kCourtyardChatter4Scene = Scene<kCourtyardChatter4>(u"Scr91xxStrollCourtyardChatter4");
constexpr SceneDef kCourtyardCloseScene = Scene<kCourtyardClose>(u"Scr91xxStrollCourtyardClose");

// Room function for the social hall. It reads the room's progress value and chooses among three
// outcomes: the intro, the one-time handkerchief gift, or turn-based chatter with a close scene.
// Every path returns 1. The intro and gift paths each write a new progress value before returning.
int StrollSocialHall(SceneScript& s)
{
    // EnterRoom runs before anything reads s.Result(). The progress value tested below is whatever
    // Result() returns after this call, and VarSocialHallEvent is the same variable the later
    // WriteVar calls update.
    EnterRoom(s, kSnd<"010">, VarSocialHallEvent);
    // Work slot index used to hold the ownership result.
    constexpr int kHandkerchiefWord = 2;
    // The result of Owned() is kept in the script's work slot 2 rather than a local. The gift test
    // reads it back from there; a value of 0 is what allows the gift.
    s.Work[kHandkerchiefWord] = Owned(s, kHandkerchief);
    // Progress value: 0 plays the intro, and 1 is the only value that allows the gift.
    int state = s.Result();
    // Current turn from s.Band(). It limits the gift to turns 13 to 24 and is passed on to
    // PlayChatterAndClose.
    int turn = s.Band();
    // The first visit plays the intro whatever the turn, ahead of the gift and chatter tests.
    if (state == 0)
    {
        PlayRoomScene(s, Picked<kHallIntroScene>());
        // Writes 1 to the same variable EnterRoom was given, moving the room past its intro for
        // the next visit.
        WriteVar(s, VarSocialHallEvent, 1);
        return 1;
    }
    // All four conditions must hold. For example, at turn 13 with progress 1 and no handkerchief
    // owned, the gift plays. At turn 12 or turn 25, or if the handkerchief is already owned, the
    // code falls through to chatter instead.
    if (turn >= 13 && turn <= 24 && s.Work[kHandkerchiefWord] == 0 && state == 1)
    {
        // The gift scene itself calls GiveItem, so after it Owned(kHandkerchief) no longer yields
        // 0 for this test.
        PlayRoomScene(s, Picked<kHallHandkerchiefGiftScene>());
        // Writes 2, so the progress check of state == 1 fails from then on, in addition to the
        // ownership check.
        WriteVar(s, VarSocialHallEvent, 2);
        return 1;
    }
    // Reached on every visit after the intro that doesn't play the gift. Which of the eight
    // chatter entries plays for this turn, and when the close scene plays instead, is decided
    // inside PlayChatterAndClose from the turn and kSixTurnWindow. Reordering the list changes
    // which chatter goes with which turns.
    PlayChatterAndClose(s, turn,
        { &Picked<kHallChatter1Scene>, &Picked<kHallChatter2Scene>, &Picked<kHallChatter3Scene>,
            &Picked<kHallChatter4Scene>, &Picked<kHallChatter5Scene>, &Picked<kHallChatter6Scene>,
            &Picked<kHallChatter7Scene>, &Picked<kHallChatter8Scene> },
        kSixTurnWindow, Picked<kHallCloseScene>());
    // Returns 1 here as on every other path.
    return 1;
}

// Room function for the castle gate. There are only two stages: the intro when progress is 0,
// otherwise chatter or close chosen by turn. There is no item check and no write after the intro.
int StrollCastleGate(SceneScript& s)
{
    // Must come before s.Result() is read below, as in the other two room functions.
    EnterRoom(s, kSnd<"010">, VarCastleGateEvent);
    // Result() is read inline because only the intro test uses it.
    if (s.Result() == 0)
    {
        PlayRoomScene(s, Picked<kGateIntroScene>());
        // Writes 1 to the variable EnterRoom was given. No later path here writes it again, so any
        // nonzero progress leads to chatter.
        WriteVar(s, VarCastleGateEvent, 1);
        return 1;
    }
    // Four gate chatters with kQuarterWindow. The selection by turn and the fallback to
    // kGateCloseScene happen inside PlayChatterAndClose.
    PlayChatterAndClose(s, s.Band(),
        { &Picked<kGateChatter1Scene>, &Picked<kGateChatter2Scene>, &Picked<kGateChatter3Scene>,
            &Picked<kGateChatter4Scene> },
        kQuarterWindow, Picked<kGateCloseScene>());
    // Returns 1 on both paths.
    return 1;
}

// Room function for the courtyard. Progress 0 plays the intro and 1 plays the herald's offer, each
// advancing the progress by one. Any other value goes to turn-based chatter, whose first entry
// repeats the herald's offer.
int StrollCourtyard(SceneScript& s)
{
    // This room passes a different entry sound from the hall and the gate, together with its own
    // progress variable.
    EnterRoom(s, kSnd<"009">, VarCourtyardEvent);
    // Read once and tested twice below, so both tests see the same value.
    int state = s.Result();
    // The first visit plays the intro regardless of turn.
    if (state == 0)
    {
        PlayRoomScene(s, Picked<kCourtyardIntroScene>());
        // Writes 1, so the next visit reaches the herald branch.
        WriteVar(s, VarCourtyardEvent, 1);
        return 1;
    }
    // The second visit plays the herald's offer whatever the turn. This happens whether the player
    // accepts or declines, because the write below follows the scene unconditionally.
    if (state == 1)
    {
        // Accepting inside this scene Calls kHeraldTaleScene before the scene returns here.
        PlayRoomScene(s, Picked<kCourtyardHeraldScene>());
        // Writes 2, so later visits fall through to chatter, where kCourtyardChatter1 makes the
        // same offer again.
        WriteVar(s, VarCourtyardEvent, 2);
        return 1;
    }
    // Four courtyard chatters with kQuarterWindow, falling back to kCourtyardCloseScene as decided
    // inside PlayChatterAndClose.
    PlayChatterAndClose(s, s.Band(),
        { &Picked<kCourtyardChatter1Scene>, &Picked<kCourtyardChatter2Scene>, &Picked<kCourtyardChatter3Scene>,
            &Picked<kCourtyardChatter4Scene> },
        kQuarterWindow, Picked<kCourtyardCloseScene>());
    // Returns 1 on every path.
    return 1;
}

// Registration table for this file. Each room function is listed under its own name through
// SceneFunction, followed by every scene definition it or its scenes use, including the herald
// tale that is reached only through Call. A scene that the room functions pick but that is left
// out of this table would not be among the definitions GateHallCourtyardScenes returns.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr91xxStrollSocialHall", &StrollSocialHall),
    kHallIntroScene,
    kHallHandkerchiefGiftScene,
    kHallChatter1Scene,
    kHallChatter2Scene,
    kHallChatter3Scene,
    kHallChatter4Scene,
    kHallChatter5Scene,
    kHallChatter6Scene,
    kHallChatter7Scene,
    kHallChatter8Scene,
    kHallCloseScene,
    SceneFunction(u"Scr91xxStrollCastleGate", &StrollCastleGate),
    kGateIntroScene,
    kGateChatter1Scene,
    kGateChatter2Scene,
    kGateChatter3Scene,
    kGateChatter4Scene,
    kGateCloseScene,
    SceneFunction(u"Scr91xxStrollCourtyard", &StrollCourtyard),
    kCourtyardIntroScene,
    kCourtyardHeraldScene,
    kHeraldTaleScene,
    kCourtyardChatter1Scene,
    kCourtyardChatter2Scene,
    kCourtyardChatter3Scene,
    kCourtyardChatter4Scene,
    kCourtyardCloseScene,
};

} // namespace

// Exposes this file's registration table as a read-only span. The table is a namespace-scope
// constexpr array with static storage, so the span stays valid for the life of the program.
std::span<const SceneDef> GateHallCourtyardScenes()
{
    // Converts the array to a span covering all its entries; the count comes from the array's
    // type, so adding an entry to kScenes needs no change here.
    return kScenes;
}

} // namespace GTav
