// The castle stroll's castle gate, social hall and courtyard.
//
// The gate has its two gatekeepers, an introduction and chatter only. The
// social hall's lady-in-waiting trades rumours in eight six-turn windows
// and, once, hands over a handkerchief found in the hall. In the courtyard
// the herald offers to explain the custom of the duel: on the second visit
// whatever the turn, and again through the first quarter's chatter.
#include "scenario/cast/CourtCast.h"
#include "scenario/freetime/StrollFrame.h"
#include "script/CGTavScr.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace Stroll;

// clang-format off
constexpr const char16_t* kSocialHall = u"tav/spr/bac/ha000000.spr";
constexpr const char16_t* kGate = u"tav/spr/bac/ha020000.spr";
constexpr const char16_t* kGateClosing = u"tav/spr/bac/ha020100.spr";
constexpr const char16_t* kCourtyard = kCourtyardBackdrop;
constexpr const char16_t* kDuelIllustration = u"tav/spr/bac/ib030000.spr";
constexpr const char16_t* kCourtyardSound = u"tav/snd/snd009.wav";
constexpr const char16_t* kWindSound = u"tav/snd/snd031.wav";
constexpr const char16_t* kTaleMusic = u"tav/mus/mus03.mlf";

constexpr const char16_t* kLady = Cast::kCourtLady.plate;
constexpr const char16_t* kLadyFace = u"tav/spr/cha/ce070001.spr";
constexpr const char16_t* kSenior = Cast::kOldGatekeeper.plate;
constexpr const char16_t* kSeniorFace = u"tav/spr/cha/ce060001.spr";
constexpr const char16_t* kYoung = Cast::kYoungGatekeeper.plate;
constexpr const char16_t* kYoungFace = u"tav/spr/cha/ce050001.spr";

constexpr int kHandkerchief = 1289;

// ---- Social hall ---------------------------------------------------------

constexpr Step kHallIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kSocialHall), Wait(30, 30), TextWindow(), Face(kLadyFace),
    Page(kLady, u"ふんふふ～ん♪", u"今日もぴかぴか、床もぴかぴか～♪"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"姫様、あちらが社交場を預かる女官さんです。"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"まあ、姫様に侍女様！　ようこそ。", u"あいにく今日は舞踏会はございませんのよ。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"いつも見事なお仕事ですね。", u"塵ひとつ落ちていません。"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"このお部屋はお城の顔ですもの。"),
    Page(kLady, u"埃ひとつ、見逃すわけにはまいりませんわ。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"騎士は足りなくても、", u"使用人には恵まれていますね、姫様。"),
};

constexpr Step kHallHandkerchiefGift[] = {
    ClearScreen(), Transition(0), Backdrop(kSocialHall), Wait(30, 30), TextWindow(), Face(kLadyFace),
    Page(kLady, u"姫様、ちょうどよいところへ。", u"お掃除をしていて、こんなものを見つけましたの。"),
    Page(kLady, u"柱の陰に、きちんとたたんだハンカチが", u"置いてありましたのよ。"),
    Page(kLady, u"新しくて、上等な品です。", u"落とし物というより、わざと置いたように見えますわ。"),
    Page(kLady, u"きっとどなたかが、姫様へ", u"こっそり贈り物をなさったのではないかしら。"),
    Page(kLady, u"わたくしが持っていても仕方ありませんし、", u"どうぞ姫様がお使いくださいませ。"),
    Sound(kNoticeSound), GiveItem(kHandkerchief), Face(kNoticeFace), GoodsPage(kHandkerchief),
};

constexpr Step kHallChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kSocialHall), Wait(30, 30), TextWindow(), Face(kLadyFace),
    Page(kLady, u"試練の間は、催しもすっかりなくなって", u"寂しいかぎりですわ。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"おじい様の時代は、にぎやかだったそうですね。"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"ええ、それはもう！", u"毎晩のように舞踏会が開かれておりましたのよ。"),
    Page(kLady, u"まるでおとぎ話に出てくる、", u"異国の大富豪のお屋敷のようでしたわ。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"あのころは、王家にもお金があったんですね……。"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"本当に、豊かな時代でしたわ。"),
    Page(kLady, u"わたくしも、もう少し早く", u"生まれていればよかったのに。"),
};

constexpr Step kHallChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kSocialHall), Wait(30, 30), TextWindow(), Face(kLadyFace),
    Figure1(kMaid0030),
    Page(kLady, u"姫様、こんな噂をご存じ？"),
    Page(kLady, u"詰所にあるオルゴールは、昔の有名なお方が", u"お城を去るときに残していったものなんですって。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"あのがらくたの山にあるオルゴールが、ですか？", u"本当かしら……。"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"さあ？"),
    Page(kLady, u"本当かどうかは、", u"わたくしも存じませんわ。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"…………。"),
};

constexpr Step kHallChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kSocialHall), Wait(30, 30), TextWindow(), Face(kLadyFace),
    Figure1(kMaid0030),
    Page(kLady, u"姫様、こんな噂をご存じ？", u"小間使いが、玉座のそばで透明な幽霊を見たんですって。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"透明な幽霊……？"),
    Figure1(kMaid0231),
    Page(kMaid, u"透明なのに、", u"どうやって見たっていうんですか？"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"さあ？"),
    Page(kLady, u"そこまでは、わたくしも存じませんわ。"),
};

constexpr Step kHallChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kSocialHall), Wait(30, 30), TextWindow(), Face(kLadyFace),
    Figure1(kMaid0030),
    Page(kLady, u"姫様、こんな噂をご存じ？", u"このお城のどこかに、隠し部屋があるんですって。"),
    Page(kLady, u"素敵でしょう？", u"もっと広めて回ろうと思いますの。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"広めて回るって……。"),
    Page(kMaid, u"ほどほどにしておいてくださいね。"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"ええ、もちろん、ほどほどに広めますわ。"),
};

constexpr Step kHallChatter5[] = {
    ClearScreen(), Transition(0), Backdrop(kSocialHall), Wait(30, 30), TextWindow(), Face(kLadyFace),
    Figure1(kMaid0030),
    Page(kLady, u"姫様、こんな噂をご存じ？", u"小間使いが、家柄のいい騎士様との結婚を狙っているんですって。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"それは噂じゃなくて、", u"お城中の人が知っていることです。"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"あら、そうでしたの？"),
    Figure1(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"そうです！"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"それなら次は、もっと驚くような噂を", u"こしらえてまいりますわね。"),
};

constexpr Step kHallChatter6[] = {
    ClearScreen(), Transition(0), Backdrop(kSocialHall), Wait(30, 30), TextWindow(), Face(kLadyFace),
    Page(kLady, u"あら姫様、ただいまお掃除中ですの。", u"あまりお近くに寄られると、お召し物が汚れますわ。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"いつもご苦労様です。", u"そうだ、新しいお仕着せを用意しましょうか？"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"まあ、嬉しい！"),
    Page(kLady, u"それでしたら、新しい意匠にしてくださいませ。", u"なんでも、さる異国の絹がこれから流行るそうですの。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"いったい、どこからそんな話を", u"仕入れてくるんですか？"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"うふふ、内緒ですわ。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"……女官さんの情報網、", u"ちょっと怖いです。"),
};

constexpr Step kHallChatter7[] = {
    ClearScreen(), Transition(0), Backdrop(kSocialHall), Wait(30, 30), TextWindow(), Face(kLadyFace),
    Figure1(kMaid0030),
    Page(kLady, u"姫様、こんな噂をご存じ？", u"摂政様に、想い人がいらっしゃるんですって。"),
    Page(kLady, u"これは確かな噂ですわよ。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"確かな噂って……。"),
    Page(kMaid, u"確かなら、それはもう噂じゃありませんよね？"),
};

constexpr Step kHallChatter8[] = {
    ClearScreen(), Transition(0), Backdrop(kSocialHall), Wait(30, 30), TextWindow(), Face(kLadyFace),
    Page(kLady, u"試練もいよいよ終わりですわね。", u"わたくし、姫様が勝たれると信じておりますわ。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"それで、噂では今どなたが優勢なんです？"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"それは、その……。", u"姫様では、ございませんけれど……。"),
    Page(kLady, u"で、でも、わたくしの噂なんて", u"当てになりませんもの！"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"……お気遣い、", u"ありがとうございます。"),
    Figure1(kMaid0030), Face(kLadyFace),
    Page(kLady, u"姫様、どうかご武運を。"),
};

constexpr Step kHallClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kSocialHall), Figure1(kMaid0031),
    Wait(10, 10), Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"ここにはもう、面白そうなことはありませんね。", u"ほかの場所で遊びましょう。"),
};

// ---- Castle gate ---------------------------------------------------------

constexpr Step kGateIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kGate), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Sound(kWindSound),
    Figure1(kMaid0431),
    Page(kMaid, u"うう、風が冷たい……。"),
    Figure1(kMaid0031),
    Page(kMaid, u"門番さんたちは、こんな寒い中で", u"一日中立っているんですね。お気の毒に。"),
    Figure1(kMaid0030), Face(kSeniorFace),
    Page(kSenior, u"これは姫様。", u"このようなところまで、ようこそおいでくださいました。"),
    Face(kYoungFace),
    Page(kYoung, u"ひ、姫様！？　まさか、お城で", u"何か大変なことでも！？"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"ただのお散歩ですよ。"),
    Page(kMaid, u"こうして気ままに歩けるのも、", u"お二人が門を守ってくださっているおかげです。"),
    Figure1(kMaid0030), Face(kSeniorFace),
    Page(kSenior, u"もったいないお言葉。", u"身に余る光栄でございます。"),
    Face(kYoungFace),
    Page(kYoung, u"お、お、お守りします！", u"この命に代えましても、ひ、姫様を！"),
    Page(kYoung, u"ど、どんな曲者も、", u"一歩も通しません！"),
    Face(kSeniorFace),
    Page(kSenior, u"落ち着け、若いの。", u"姫様の御前で噛んでどうする。"),
    Figure1(kMaid0131), Face(kPrincessFace),
    Page(kMaid, u"ふふっ、頼もしい門番さんたちですね。"),
};

constexpr Step kGateChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kGate), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0431),
    Page(kMaid, u"この寒さですけど、", u"お二人とも体は大丈夫ですか？"),
    Figure1(kMaid0030), Face(kSeniorFace),
    Page(kSenior, u"わしは平気でございます。", u"この門に立って長うございますからな。"),
    Face(kYoungFace),
    Page(kYoung, u"じ、自分は少し、風邪気味で……。", u"へっくし！"),
    Page(kYoung, u"申し遅れました！　こちらがベルナールさん、自分はジャン。", u"亡き王様の御代から、この門を守っております！"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"まあ、そんなに前から。"),
    Figure1(kMaid0030), Face(kSeniorFace),
    Page(kSenior, u"さあ、姫様もお風邪を召される前に、", u"どうぞ中へお戻りくださいませ。"),
};

constexpr Step kGateChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kGate), Wait(30, 30), TextWindow(), Face(kYoungFace),
    Page(kYoung, u"まだまだ寒いですねえ。"),
    Face(kSeniorFace),
    Page(kSenior, u"南の国では、もう外で水浴びを", u"しておる頃だろうな。"),
    Face(kYoungFace),
    Page(kYoung, u"どうして都は、", u"こんな北の果てに作られたんでしょう。"),
    Face(kSeniorFace),
    Page(kSenior, u"伝説では、初代の騎士王様が", u"この北の浜に上陸なさったからだそうだ。"),
    Face(kYoungFace),
    Page(kYoung, u"ありがたい話ですけど、", u"寒いものは寒いですよ。"),
    Face(kSeniorFace),
    Page(kSenior, u"新しいお城を建てたときに、", u"いっそ南へ移ればよかったものを。"),
    Face(kYoungFace),
    Page(kYoung, u"それ、外で言っちゃだめなやつですよ。"),
};

constexpr Step kGateChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kGate), Wait(30, 30), TextWindow(), Face(kSeniorFace),
    Page(kSenior, u"今年もまた、不作だそうだな。"),
    Face(kYoungFace),
    Page(kYoung, u"実家の畑も、心配です。"),
    Face(kSeniorFace),
    Page(kSenior, u"お前の家は、お城に作物を納めている農家だったな。"),
    Face(kYoungFace),
    Page(kYoung, u"はい。黒貴族が前に兵を挙げたとき、", u"一度は焼かれてしまいましたけど。"),
    Page(kYoung, u"それでも立て直して納め続けたのが認められて、", u"自分はこのお役目をいただいたんです。"),
    Face(kSeniorFace),
    Page(kSenior, u"なるほど。", u"お前の手柄ではなく、親御さんの手柄というわけか。"),
    Face(kYoungFace),
    Page(kYoung, u"ひ、ひどいですよ！"),
    Face(kSeniorFace),
    Page(kSenior, u"はっはっは。", u"悔しかったら、自分の手柄を立ててみせい。"),
};

constexpr Step kGateChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kGate), Wait(30, 30), TextWindow(), Face(kSeniorFace),
    Page(kSenior, u"試練も、もうすぐ終わりだな。"),
    Face(kYoungFace),
    Page(kYoung, u"どうなるんでしょうね、これから。"),
    Face(kSeniorFace),
    Page(kSenior, u"もし姫様以外のお方が", u"このお城に住まわれることになったら……。"),
    Page(kSenior, u"わしは門番を辞めて、", u"協会にでも入るつもりだ。"),
    Face(kYoungFace),
    Page(kYoung, u"そ、そんな！"),
    Page(kYoung, u"それなら、自分もお供します！"),
    Face(kSeniorFace),
    Page(kSenior, u"止めはせんよ。"),
    Page(kSenior, u"わしらは、王家の門番だからな。"),
    Face(kYoungFace),
    Page(kYoung, u"……はい！"),
};

constexpr Step kGateClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Sound(kWindSound), Backdrop(kGateClosing),
    Figure1(kMaid0431), Wait(10, 10), Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"冷えてきましたね。", u"中へ戻って、ほかの場所で遊びましょう。"),
};

// ---- Courtyard -----------------------------------------------------------

constexpr Step kCourtyardIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kCourtyard), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"ここは中庭です。お城で暮らす人たちの", u"憩いの場所なんですよ。"),
    Page(kMaid, u"近衛の騎士がたくさんいたころは、", u"笑い声やら喧嘩の声やらで、にぎやかだったそうです。"),
    Page(kMaid, u"今はすっかり寂しくなりましたけど……。", u"またにぎやかになるといいですね。"),
};

// The herald's tale of the duel, told from the herald's scene or chatter 1.
constexpr Step kHeraldTale[] = {
    ClearScreen(), Transition(0), Music(0, kTaleMusic), Backdrop(kDuelIllustration), Transition(30),
    WaitPage(30),
    TextWindow(), Face(kHeraldFace),
    Page(kHerald, u"さあさあ、お聞きあれ！", u"決闘の起こりは、伝説の初代騎士王様にまで遡ります。"),
    Page(kHerald, u"騎士王様は、言うことを聞かぬ荒くれの族長たちに", u"一騎打ちを挑み、力で決着をつけられました。"),
    Page(kHerald, u"騎士王様の物語は神聖なもの。", u"ゆえに、決闘もまた神聖なものなのです。"),
    Page(kHerald, u"決闘に敗れた者は、騎士の名誉にかけて", u"勝者に従わねばなりません。"),
    Page(kHerald, u"今どきの騎士は、つまらぬことでも", u"すぐに決闘をいたします。"),
    Page(kHerald, u"剣で、あるいは素手で、知り合いを立会人に", u"ちょちょいと済ませてしまうのですな。"),
    Page(kHerald, u"ですが、大きなものが懸かっているとなれば", u"話は別でございます。"),
    Page(kHerald, u"たとえば忠誠、たとえば領地。", u"まさに此度の王位継承の試練のように。"),
    Page(kHerald, u"そのような時は、紋章官を立会人とした", u"馬上槍試合で争うのが慣わし。"),
    Page(kHerald, u"手間もお金もかかる面倒なものですが、", u"これは儀式なのです。"),
    Page(kHerald, u"儀式を経ればこそ、敗れた者も", u"遺恨を残さず、素直に従えるというわけでございます。"),
    ClearLayers(Layers(10, 11, 12, 13), true), Transition(0), Music(20, nullptr), Backdrop(kCourtyard),
    Wait(30, 30),
    Music(0, kStrollMusic), TextWindow(), Face(kHeraldFace),
    Page(kHerald, u"……と、まあ、", u"こんなところでございますな。"),
};
constexpr SceneDef kHeraldTaleScene = Scene<kHeraldTale>(u"Scr91xxStrollCourtyardHeraldTale");

enum : int
{
    kPlease = 1,
    kNotNow,
};

constexpr Step kCourtyardHerald[] = {
    ClearScreen(), Transition(0), Backdrop(kCourtyard), Wait(30, 30), TextWindow(), Figure1(kMaid0031),
    Face(kPrincessFace),
    Page(kMaid, u"あら、どなたかいらっしゃいますね。"),
    Figure1(kMaid0030), Face(kHeraldFace),
    Page(kHerald, u"おお、これはこれは姫様！", u"王家に栄光あれ！"),
    Page(kHerald, u"三年前の新年の儀でお目にかかりました、", u"紋章官でございます。お見知りおきを。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"紋章官様は、すべての家の紋章を", u"お預かりしている方なんですよ。"),
    Figure1(kMaid0131),
    Page(kMaid, u"それに、御前試合の進行役も", u"務めていらっしゃるんです。"),
    Figure1(kMaid0030), Face(kHeraldFace),
    Page(kHerald, u"ところで、お二方は", u"決闘はお好きですかな？"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"お祭り騒ぎは好きですけど、", u"戦うのはちょっと……。"),
    Figure1(kMaid0030), Face(kHeraldFace),
    Page(kHerald, u"なんと、もったいない！", u"よろしければ、決闘の素晴らしさをご説明いたしましょう！"),
    Say(nullptr, nullptr), Face(kPrincessFace), Transition(0),
    Choose(u"scr/9103.txt(593)", u"ぜひお願い。楽しみにしていたの", u"今はいいわ"),
    Branch(kPlease, kNotNow),
    Return(),

    Label(kPlease),
    Page(kPrincess, u"ぜひお願い。楽しみにしていたの"),
    Face(kHeraldFace),
    Page(kHerald, u"喜んで！"),
    Call(kHeraldTaleScene),
    Return(),

    Label(kNotNow),
    Page(kPrincess, u"今はいいわ"),
    Face(kHeraldFace),
    Page(kHerald, u"さようでございますか。", u"お心のままに。"),
    Page(kHerald, u"しばらくはこのあたりにおりますので、", u"またいつでもお越しくださいませ。"),
};

constexpr Step kCourtyardChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kCourtyard), Wait(30, 30), TextWindow(), Figure1(kMaid0030),
    Face(kHeraldFace),
    Page(kHerald, u"おお、姫様！　王家に栄光あれ！"),
    Page(kHerald, u"もしや、決闘について講義する喜びを", u"わたくしめにお与えくださるために？"),
    Say(nullptr, nullptr), Face(kPrincessFace), Transition(0),
    Choose(u"scr/9103.txt(453)", u"ぜひお願い。楽しみにしていたの", u"今はいいわ"),
    Branch(kPlease, kNotNow),
    Return(),

    Label(kPlease),
    Page(kPrincess, u"ぜひお願い。楽しみにしていたの"),
    Face(kHeraldFace),
    Page(kHerald, u"喜んで！"),
    Call(kHeraldTaleScene),
    Return(),

    Label(kNotNow),
    Page(kPrincess, u"今はいいわ"),
    Face(kHeraldFace),
    Page(kHerald, u"さようでございますか。", u"お心のままに。"),
    Page(kHerald, u"しばらくはこのあたりにおりますので、", u"またいつでもお越しくださいませ。"),
};

constexpr Step kCourtyardChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kCourtyard), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure2(kRegent0031), Figure1(kMaid0040),
    Page(kRegent, u"紋章官殿、例の件はまだか。"),
    Figure2(kRegent0030), Face(kHeraldFace),
    Page(kHerald, u"無茶をおっしゃる！　何百年もかけて作られた紋章を、", u"すべて数え上げるなど、誰にもできませぬ！"),
    Figure2(kRegent0020), Figure1(kMaid0041), Face(kPrincessFace),
    Page(kMaid, u"あら、お二人は仲良しなんですか？"),
    Figure1(kMaid0040), Face(kHeraldFace),
    Page(kHerald, u"政のお話でございます！", u"それに、仲良しではございません！"),
    Figure1(kMaid0441), Face(kPrincessFace),
    Page(kMaid, u"摂政様にお話し相手がいらしたなんて、", u"意外です。"),
    Figure2(kRegent0621), Figure1(kMaid0040),
    Page(kRegent, u"……邪魔をしないでいただけますか。"),
    Figure2(kRegent0021),
    Page(kRegent, u"お待ちなさい、紋章官殿。", u"話はまだ終わっておりません。"),
    Figure2(kRegent0020), Face(kHeraldFace),
    Page(kHerald, u"紋章の系譜を正確に描き出すなど、", u"不可能でございます！"),
    Page(kHerald, u"それより、次の御前試合の支度を", u"させてくださいませ！"),
};

constexpr Step kCourtyardChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kCourtyard), Wait(30, 30), TextWindow(), Face(kChambermaidFace),
    Page(kChambermaid, u"ふわあ……。", u"ちょっとくらい休んだって、ばれないわよね。"),
    Face(kWardenFace),
    Page(kWarden, u"こらあっ！　そこの小間使い！", u"何を怠けておるか！"),
    Face(kChambermaidFace),
    Page(kChambermaid, u"ひゃっ！"),
    Page(kChambermaid, u"……なんですか、詰所長さん。", u"わたし、あなたの部下じゃありませんけど。"),
    Face(kWardenFace),
    Page(kWarden, u"部下であろうとなかろうと関係ない！"),
    Page(kWarden, u"王家にお仕えする者には、", u"王家に尽くす務めがある！"),
    Face(kChambermaidFace),
    Page(kChambermaid, u"そんな大げさな……。"),
    Face(kWardenFace),
    Page(kWarden, u"口答えするなら、", u"女とて容赦はせんぞ！"),
    Face(kChambermaidFace),
    Page(kChambermaid, u"わ、わかりました、わかりましたってば！"),
    Page(kChambermaid, u"もう、お掃除に戻ります！"),
};

constexpr Step kCourtyardChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kCourtyard), Wait(30, 30), TextWindow(), Face(kHeadCookFace),
    Page(kHeadCook, u"よう、庭師の爺さん。", u"あんたも一服かい。"),
    Face(kGardenerFace),
    Page(kGardener, u"おお、料理長。", u"この歳になると、休み休みでないとな。"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"厨房の見習いは、まだまだ", u"目を離せねえよ。"),
    Face(kGardenerFace),
    Page(kGardener, u"弟子を育てるのは、", u"花を育てるより難しいものだ。"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"違えねえ。"),
    Face(kGardenerFace),
    Page(kGardener, u"……わしはな、料理長。", u"この試練が終わったら、身を引こうと思っておる。"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"なんだって？"),
    Face(kGardenerFace),
    Page(kGardener, u"若い庭師に、道を譲る頃合いだ。"),
    Page(kGardener, u"新しい主には、", u"新しい庭師がふさわしかろう。"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"……そうかい。"),
    Page(kHeadCook, u"おれは残るぜ。", u"姫様が勝ったら、の話だがな。"),
    Face(kGardenerFace),
    Page(kGardener, u"ふぉっふぉっ。", u"それなら、姫様に勝っていただかねばな。"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"ああ。", u"うまいもんを作って、せいぜい応援するさ。"),
};

constexpr Step kCourtyardClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kCourtyard), Figure1(kMaid0031),
    Wait(10, 10), Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"誰も通りかかりそうにありませんね。", u"ここにいても退屈ですし、", u"ほかの場所で遊びましょう。"),
};
// clang-format on

constexpr SceneDef kHallIntroScene = Scene<kHallIntro>(u"Scr91xxStrollSocialHallIntro");
constexpr SceneDef kHallHandkerchiefGiftScene
    = Scene<kHallHandkerchiefGift>(u"Scr91xxStrollSocialHallHandkerchiefGift");
constexpr SceneDef kHallChatter1Scene = Scene<kHallChatter1>(u"Scr91xxStrollSocialHallChatter1");
constexpr SceneDef kHallChatter2Scene = Scene<kHallChatter2>(u"Scr91xxStrollSocialHallChatter2");
constexpr SceneDef kHallChatter3Scene = Scene<kHallChatter3>(u"Scr91xxStrollSocialHallChatter3");
constexpr SceneDef kHallChatter4Scene = Scene<kHallChatter4>(u"Scr91xxStrollSocialHallChatter4");
constexpr SceneDef kHallChatter5Scene = Scene<kHallChatter5>(u"Scr91xxStrollSocialHallChatter5");
constexpr SceneDef kHallChatter6Scene = Scene<kHallChatter6>(u"Scr91xxStrollSocialHallChatter6");
constexpr SceneDef kHallChatter7Scene = Scene<kHallChatter7>(u"Scr91xxStrollSocialHallChatter7");
constexpr SceneDef kHallChatter8Scene = Scene<kHallChatter8>(u"Scr91xxStrollSocialHallChatter8");
constexpr SceneDef kHallCloseScene = Scene<kHallClose>(u"Scr91xxStrollSocialHallClose");

constexpr SceneDef kGateIntroScene = Scene<kGateIntro>(u"Scr91xxStrollCastleGateIntro");
constexpr SceneDef kGateChatter1Scene = Scene<kGateChatter1>(u"Scr91xxStrollCastleGateChatter1");
constexpr SceneDef kGateChatter2Scene = Scene<kGateChatter2>(u"Scr91xxStrollCastleGateChatter2");
constexpr SceneDef kGateChatter3Scene = Scene<kGateChatter3>(u"Scr91xxStrollCastleGateChatter3");
constexpr SceneDef kGateChatter4Scene = Scene<kGateChatter4>(u"Scr91xxStrollCastleGateChatter4");
constexpr SceneDef kGateCloseScene = Scene<kGateClose>(u"Scr91xxStrollCastleGateClose");

constexpr SceneDef kCourtyardIntroScene = Scene<kCourtyardIntro>(u"Scr91xxStrollCourtyardIntro");
constexpr SceneDef kCourtyardHeraldScene = Scene<kCourtyardHerald>(u"Scr91xxStrollCourtyardHerald");
constexpr SceneDef kCourtyardChatter1Scene = Scene<kCourtyardChatter1>(u"Scr91xxStrollCourtyardChatter1");
constexpr SceneDef kCourtyardChatter2Scene = Scene<kCourtyardChatter2>(u"Scr91xxStrollCourtyardChatter2");
constexpr SceneDef kCourtyardChatter3Scene = Scene<kCourtyardChatter3>(u"Scr91xxStrollCourtyardChatter3");
constexpr SceneDef kCourtyardChatter4Scene = Scene<kCourtyardChatter4>(u"Scr91xxStrollCourtyardChatter4");
constexpr SceneDef kCourtyardCloseScene = Scene<kCourtyardClose>(u"Scr91xxStrollCourtyardClose");

int StrollSocialHall(CGTavScr& s)
{
    EnterRoom(s, kEntrySound, VarSocialHallEvent);
    constexpr int kHandkerchiefWord = 2;
    s.Work[kHandkerchiefWord] = Owned(s, kHandkerchief);
    int state = s.Result();
    int turn = s.Band();
    if (state == 0)
    {
        PlayRoomScene(s, kHallIntroScene);
        s.Drama->SetVariable(VarSocialHallEvent, 1);
        return 1;
    }
    if (turn >= 13 && turn <= 24 && s.Work[kHandkerchiefWord] == 0 && state == 1)
    {
        PlayRoomScene(s, kHallHandkerchiefGiftScene);
        s.Drama->SetVariable(VarSocialHallEvent, 2);
        return 1;
    }
    PlayChatterAndClose(s, turn,
        { &kHallChatter1Scene, &kHallChatter2Scene, &kHallChatter3Scene, &kHallChatter4Scene, &kHallChatter5Scene,
            &kHallChatter6Scene, &kHallChatter7Scene, &kHallChatter8Scene },
        kSixTurnWindow, kHallCloseScene);
    return 1;
}

int StrollCastleGate(CGTavScr& s)
{
    EnterRoom(s, kEntrySound, VarCastleGateEvent);
    if (s.Result() == 0)
    {
        PlayRoomScene(s, kGateIntroScene);
        s.Drama->SetVariable(VarCastleGateEvent, 1);
        return 1;
    }
    PlayChatterAndClose(s, s.Band(),
        { &kGateChatter1Scene, &kGateChatter2Scene, &kGateChatter3Scene, &kGateChatter4Scene }, kQuarterWindow,
        kGateCloseScene);
    return 1;
}

int StrollCourtyard(CGTavScr& s)
{
    EnterRoom(s, kCourtyardSound, VarCourtyardEvent);
    int state = s.Result();
    if (state == 0)
    {
        PlayRoomScene(s, kCourtyardIntroScene);
        s.Drama->SetVariable(VarCourtyardEvent, 1);
        return 1;
    }
    if (state == 1)
    {
        PlayRoomScene(s, kCourtyardHeraldScene);
        s.Drama->SetVariable(VarCourtyardEvent, 2);
        return 1;
    }
    PlayChatterAndClose(s, s.Band(),
        { &kCourtyardChatter1Scene, &kCourtyardChatter2Scene, &kCourtyardChatter3Scene, &kCourtyardChatter4Scene },
        kQuarterWindow, kCourtyardCloseScene);
    return 1;
}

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

std::span<const SceneDef> GateHallCourtyardScenes()
{
    return kScenes;
}

} // namespace GTav
