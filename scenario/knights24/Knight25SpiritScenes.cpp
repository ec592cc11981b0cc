// Knight 25, Richard: his arrival at the castle gate and his greeting to the
// princess, the castle spirit's farewell and second thoughts, and the night
// the spirit has the maid carry it to the princess with a message for him.
// The princess's answer to the spirit is left for the caller in the scene
// choice word; a kind answer brings the princess and the knight closer.
#include "scenario/cast/CourtCast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr const char16_t* kGuardA = Cast::kGilles.plate;
constexpr const char16_t* kGuardB = Cast::kPaul.plate;
constexpr const char16_t* kSpirit = Cast::kCastleSpirit.plate;
constexpr const char16_t* kMessenger = Cast::kMessenger.plate;

constexpr const char16_t* kGuardAFace = kCha<"ce050001">;
constexpr const char16_t* kGuardBFace = kCha<"ce060001">;
constexpr const char16_t* kSpiritFace = kCha<"ce400001">;
constexpr const char16_t* kRichardFace = kCha<"cc041001">;

constexpr int kAnswer0 = 1;
constexpr int kAnswer1 = 2;
constexpr int kAnswer2 = 3;
constexpr int kClosing = 8;
constexpr int kEnd = 9;

template <int Line> inline constexpr const char16_t* kRic4410 = kVce<"ric", 4410, 1, Line>;
template <int Line> inline constexpr const char16_t* kMai4410 = kVce<"mai", 4410, 1, Line>;
template <int Line> inline constexpr const char16_t* kRic4420 = kVce<"ric", 4420, 10, Line>;
template <int Line> inline constexpr const char16_t* kMai4420 = kVce<"mai", 4420, 10, Line>;

constexpr const char16_t* kRic(int pose)
{
    return pose == 1030 ? kCha<"cc041030"> : pose == 1031 ? kCha<"cc041031"> : pose == 1131 ? kCha<"cc041131">
        : pose == 1231 ? kCha<"cc041231"> : pose == 1040 ? kCha<"cc041040"> : pose == 1041 ? kCha<"cc041041">
        : kCha<"cc041241">;
}

// The first hire: the guards take him for a page boy until he names his
// house; then he greets the princess before the maid.
constexpr Step kScr4410FirstHire[] = {
    ClearScreen(), Transition(0), MarkSeen(118), Music(30, kMus<"06">),
    Backdrop(kBac<"ha020000">), Wait(30, 30),
    TextWindow(), Face(kRichardFace),
    VoicePage(kRichard, kRic4410<1>, u"たのもう！　開門！　開門を願います！", u"姫様にお仕えするため、参上いたしました！"),
    Figure2(kRic(1030)), Face(kGuardAFace),
    Page(kGuardA, u"なんだ、なんだ。ずいぶんと小さいのが来たな。", u"坊や、迷子か？"),
    Face(kGuardBFace),
    Page(kGuardB, u"おおかた、どこぞの騎士様の小姓だろう。", u"ご主人はどうした？　後から来るのか？", u"勝手に城へ入れるわけにはいかんぞ。"),
    HideTextWindow(), Sound(kSnd<"051">), Figure2(kRic(1031)), Wait(10, 10),
    TextWindow(),
    VoicePage(kRichard, kRic4410<2>, u"こ、小姓ではありません！", u"僕……いえ、私は騎士です！"),
    VoicePage(kRichard, kRic4410<3>, u"この度、姫様の騎士として", u"お城に召し抱えられることになったのです。"),
    Figure2(kRic(1030)), Face(kGuardAFace),
    Page(kGuardA, u"はっはっは、騎士ごっこか。", u"剣の重さで転ばんようにな。"),
    Face(kGuardBFace),
    Page(kGuardB, u"まあまあ、そうからかうな。", u"で、どこの家のお坊ちゃんだい？"),
    Face(nullptr), Figure2(kRic(1131)),
    VoicePage(kRichard, kRic4410<4>, u"……からかわないでください。"),
    Figure2(kRic(1031)),
    VoicePage(kRichard, kRic4410<5>, u"年が若いのは承知しています。", u"ですが、剣の稽古は物心ついた頃から", u"一日も欠かしたことはありません。"),
    Figure2(kRic(1030)), Face(kGuardAFace),
    Page(kGuardA, u"口だけは一人前だな。", u"だが、門番の仕事は素性の知れん者を通さんことだ。"),
    Face(kGuardBFace),
    Page(kGuardB, u"紹介状か何か、持っていないのか？", u"せめて家の名くらいは名乗ってもらわんとな。", u"それがなけりゃ、通すわけにはいかん。"),
    Face(nullptr), Figure2(kRic(1131)),
    VoicePage(kRichard, kRic4410<6>, u"家の名、ですか。", u"本当は、家の名で通してもらうのは", u"好きではないのですが……。"),
    Figure2(kRic(1031)),
    VoicePage(kRichard, kRic4410<7>, u"私はリシャール。古くからこの国に仕える", u"騎士の家の、最後の跡取りです。", u"紋章なら、この剣の柄に。"),
    Figure2(kRic(1030)), Face(kGuardAFace),
    Page(kGuardA, u"なに、この紋章は……！", u"おい、見てみろ。本物だぞ。"),
    Face(kGuardBFace),
    Page(kGuardB, u"こいつは驚いた。あの名門の……。", u"とんだご無礼を。", u"いや、失礼いたしました、騎士殿！"),
    Face(nullptr), Figure2(kRic(1031)),
    VoicePage(kRichard, kRic4410<8>, u"いえ、分かっていただければいいんです。", u"私こそ、大声を出してすみませんでした。", u"これから、どうぞよろしくお願いします。"),
    Figure2(kRic(1030)), Face(kGuardAFace),
    Page(kGuardA, u"へへっ、こちらこそ。", u"姫様は奥の広間でお待ちですよ。"),
    Face(nullptr), Figure2(kRic(1031)),
    VoicePage(kRichard, kRic4410<9>, u"ありがとうございます！", u"では、失礼します。", u"……よし、いよいよ姫様にお目にかかれるんだ。"),
    HideTextWindow(), ClearLayer(kLayerFigure2), Transition(10), Sound(kSnd<"009">), Pause(30),
    TextWindow(), Face(kGuardAFace),
    Page(kGuardA, u"……行っちまったな。", u"あんな子供が騎士とはねえ。", u"この国も人手が足りんと見える。"),
    Face(kGuardBFace),
    Page(kGuardB, u"だが、あの目は本物だったぞ。", u"案外、化けるかもしれん。", u"姫様のお役に立ってくれるといいがな。"),
    // The hall.
    ClearScreen(),
    Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha080000">), Figure1(kCha<"ca010020">), Figure2(kRic(1040)), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    Figure2(kRic(1041)),
    VoicePage(kRichard, kRic4410<10>, u"お初にお目にかかります、姫様。", u"本日より姫様の騎士としてお仕えいたします、", u"リシャールと申します！"),
    ClearText(), Figure2(kRic(1040)), Transition(0),
    Choose(u"scr/4410.txt(351)", u"かわいらしい挨拶ね", u"少し遅かったのではなくて？", u"その小さな体で戦えるの？"),
    Branch(kAnswer0, kAnswer1, kAnswer2),
    Goto(kEnd),
    Label(kAnswer0),
    Page(kPrincess, u"かわいらしい挨拶ね"),
    Figure2(kRic(1041)),
    VoicePage(kRichard, kRic4410<11>, u"か、かわいらしい……ですか。"),
    VoicePage(kRichard, kRic4410<12>, u"騎士としては、あまり嬉しくない褒め言葉です。", u"でも、姫様に笑っていただけたのなら、", u"それで良しとします。"),
    Goto(kClosing),
    Label(kAnswer1),
    Page(kPrincess, u"少し遅かったのではなくて？"),
    Figure2(kRic(1041)),
    VoicePage(kRichard, kRic4410<13>, u"も、申し訳ありません！", u"門のところで少し足止めをされてしまって。"),
    VoicePage(kRichard, kRic4410<14>, u"いえ、言い訳はいたしません。", u"次からは誰よりも早く参ります！"),
    Figure1(kCha<"ca010121">), Figure2(kRic(1040)),
    VoicePage(kMaid, kMai4410<1>, u"ふふっ、元気のいい騎士様ですこと。", u"姫様、あまりいじめてはかわいそうですよ。"),
    Goto(kEnd),
    Label(kAnswer2),
    Page(kPrincess, u"その小さな体で戦えるの？"),
    Figure1(kCha<"ca010021">),
    VoicePage(kMaid, kMai4410<2>, u"まあ姫様、そんなにはっきりと。", u"騎士様が気を悪くなさいますわ。"),
    Figure1(kCha<"ca010020">), Figure2(kRic(1241)),
    VoicePage(kRichard, kRic4410<15>, u"いいえ、そうお思いになるのも当然です。", u"私はまだ、背も腕も足りません。"),
    VoicePage(kRichard, kRic4410<16>, u"ですから、その分は働きでお見せします。", u"どうか、見ていてください。"),
    Label(kClosing),
    Figure1(kCha<"ca010121">), Figure2(kRic(1040)),
    VoicePage(kMaid, kMai4410<3>, u"頼もしいこと。姫様、", u"これからお城がにぎやかになりそうですわね。"),
    Label(kEnd),
    EndScene(),
};

constexpr SceneDef kFirstHire = Scene<kScr4410FirstHire>(u"Scr4410FirstHire");
constexpr Step kScr4410Contract[] = { Call(kFirstHire) };

// The castle spirit takes leave of the princess, then thinks better of it.
constexpr Step kScr44xxTraitorKnight[] = {
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha270000">), Wait(30, 30),
    TextWindow(), Face(kSpiritFace),
    Page(kSpirit, u"姫よ、あの小さな騎士に", u"わらわの言葉を届けてくれたこと、礼を言うぞ。"),
    Page(kSpirit, u"あの者の祖先が裏切り者などではなかったと、", u"ようやく明かすことができた。"),
    Page(kSpirit, u"長い年月であった。", u"あの日の真実を知る者は、もはやわらわだけだったのだ。"),
    Page(kSpirit, u"あの者の顔を見たか。", u"まるで重い鎧を脱いだような顔をしておった。"),
    Page(kSpirit, u"わらわはこの城に宿り、", u"幾代もの主を見送ってきた。", u"喜びも嘆きも、すべてこの壁が覚えておる。"),
    Page(kSpirit, u"だが、あの騎士の一族の汚名だけは、", u"どうしても心残りでな。", u"それが晴れた今、もう思い残すことはない。"),
    Page(kSpirit, u"姫よ、そなたのおかげじゃ。", u"心から感謝しておる。"),
    Music(30, nullptr),
    Page(kSpirit, u"では、そろそろ行くとしよう。", u"長居をしすぎたわ。"),
    Page(kSpirit, u"さらばじゃ、優しき姫よ。", u"あの騎士のこと、よろしく頼むぞ。", u"……達者でな。"),
    HideTextWindow(), Backdrop(kBac<"hb000000">), Sound(kSnd<"031">), Wait(30, 30), Pause(30),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha090000">), Wait(20, 20),
    TextWindow(), Music(0, kMus<"10">), Face(kSpiritFace),
    Page(kSpirit, u"……とは言うたものの。", u"この世を去るのは、いつでもできるのう。", u"何も今日でなくともよいではないか。"),
    Page(kSpirit, u"あの小さな騎士が一人前になるところも見たいし、", u"姫の行く末も気になる。", u"うむ、もう少しだけ居座るとしよう。"),
    EndScene(),
};

// The fleeting dream: the spirit's message to the knight, carried by the
// maid to the princess at night, and the letter he receives.
constexpr Step kScr4420FleetingDream[] = {
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha161000">), Figure1(kCha<"ca010031">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kMaid, kMai4420<1>, u"それでは姫様、おやすみなさいませ。"),
    ClearLayer(kLayerFigure1), Sound(kSnd<"012">), Wait(30, 30),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 30),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha151000">), Figure1(kCha<"ca010031">), Wait(0, 10),
    TextWindow(),
    VoicePage(kMaid, kMai4420<2>, u"さて、今日のお仕事もおしまい。", u"明日も早いし、わたくしも休まなくちゃ。"),
    Figure1(kCha<"ca010431">),
    VoicePage(kMaid, kMai4420<3>, u"……あら？　今、何か聞こえたような。", u"気のせいかしら。", u"夜の廊下って、どうしてこう心細いのかしら。"),
    ClearText(), Transition(0), Sound(kSnd<"031">), Pause(10),
    Face(kSpiritFace), Wait(30, 30),
    Figure1(kCha<"ca010030">),
    Page(kSpirit, u"これ、そこの娘。"),
    Figure1(kCha<"ca010031">), Face(nullptr),
    VoicePage(kMaid, kMai4420<4>, u"ひゃあっ！"),
    Figure1(kCha<"ca010030">), Face(kSpiritFace),
    Page(kSpirit, u"そう驚くでない。わらわはこの城の精じゃ。", u"取って食いはせぬ。", u"少し頼みがあるだけじゃ。"),
    Figure1(kCha<"ca010131">), Face(nullptr),
    VoicePage(kMaid, kMai4420<5>, u"お、お城の精……？", u"お話には聞いたことがありますけれど、", u"本当にいらっしゃったなんて。"),
    Figure1(kCha<"ca010031">),
    VoicePage(kMaid, kMai4420<6>, u"た、頼みというのは何でしょう？"),
    Figure1(kCha<"ca010030">), Face(kSpiritFace),
    Page(kSpirit, u"わらわを姫の部屋まで運んでほしいのじゃ。", u"わらわは一人では、この廊下から動けぬでな。"),
    Figure1(kCha<"ca010231">), Face(nullptr),
    VoicePage(kMaid, kMai4420<7>, u"姫様のお部屋へ？　でも、もうお休みで……。", u"いえ、お城の精のお頼みなら、", u"断るわけにもいきませんわね。"),
    Figure1(kCha<"ca010030">), Face(kSpiritFace),
    Page(kSpirit, u"話が早くて助かる。", u"では、そっと頼むぞ。"),
    Page(kSpirit, u"ほれ、この燭台ごと持ってゆけばよい。", u"わらわはその灯に宿っておる。"),
    Figure1(kCha<"ca010031">), Face(nullptr),
    VoicePage(kMaid, kMai4420<8>, u"燭台ごと、ですね。", u"落とさないように、そうっと……。", u"姫様、お許しくださいませね。"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha161000">), Figure1(kCha<"ca010030">), Wait(0, 10),
    TextWindow(), Face(kSpiritFace),
    Page(kSpirit, u"姫よ、起きてくれ。そなたに話がある。"),
    ClearText(), Face(nullptr), Transition(0),
    Choose(u"scr/4420.txt(246)", u"どうなさいましたか？", u"手短にお願いできるかしら", u"こんな夜中に起こさないで！")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(kAnswer0, kAnswer1, kAnswer2),
    Goto(kClosing),
    Label(kAnswer0),
    Page(kPrincess, u"どうなさいましたか？"),
    Goto(kClosing),
    Label(kAnswer1),
    Page(kPrincess, u"眠いの。手短にお願いね。"),
    Goto(kClosing),
    Label(kAnswer2),
    Page(kPrincess, u"こんな夜中に起こさないで！"),
    Face(kSpiritFace),
    Page(kSpirit, u"な、なんと無礼な！", u"わらわがどれほどの思いでここまで来たと……！", u"もうよい、頼まぬわ！"),
    Figure1(kCha<"ca010031">), Face(kPrincessFace),
    VoicePage(kMaid, kMai4420<9>, u"あ、あの、お城の精様……？"),
    Figure1(kCha<"ca010030">), Face(kSpiritFace),
    Page(kSpirit, u"ふん、帰る！"),
    ClearLayer(kLayerFace), Sound(kSnd<"031">), Wait(30, 30), Pause(30),
    Figure1(kCha<"ca010031">), Face(kPrincessFace),
    VoicePage(kMaid, kMai4420<10>, u"……消えてしまいましたわ。"),
    EndScene(), Return(),
    Label(kClosing),
    Face(kSpiritFace),
    Page(kSpirit, u"あの小さな騎士、リシャールのことじゃ。"),
    Page(kSpirit, u"あの者の祖先は、裏切り者の汚名を着せられたまま", u"この世を去った。"),
    Page(kSpirit, u"だがな、わらわは知っておる。", u"あの者の祖先は、最後まで王家に忠実であった。"),
    Figure1(kCha<"ca010431">), Face(kPrincessFace),
    VoicePage(kMaid, kMai4420<11>, u"まあ……！", u"それを、リシャール様はご存じないのですか？"),
    Figure1(kCha<"ca010030">), Face(kSpiritFace),
    Page(kSpirit, u"知らぬ。知らぬまま、家の名を背負って", u"あの細い肩で剣を振るっておる。", u"見ておれぬのじゃ。"),
    Page(kSpirit, u"姫よ、あの者に伝えてくれ。"),
    Figure1(kCha<"ca010031">), Face(kPrincessFace),
    VoicePage(kMaid, kMai4420<12>, u"姫様、お手紙になさってはいかがでしょう。"),
    Figure1(kCha<"ca010030">), Face(kSpiritFace),
    Page(kSpirit, u"真実は、西の古い砦に眠っておると。", u"あの者なら、きっと見つけ出せよう。"),
    Page(kSpirit, u"頼んだぞ、姫よ。"),
    ClearLayer(kLayerFace), Sound(kSnd<"031">), Wait(30, 30), Pause(30),
    Figure1(kCha<"ca010031">), Face(kPrincessFace),
    VoicePage(kMaid, kMai4420<13>, u"……夢、だったのでしょうか。"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">), Figure2(kRic(1030)), Wait(10, 10),
    TextWindow(), Face(kCha<"ce450001">),
    Page(kMessenger, u"リシャール様、姫様からお手紙でございます。"),
    Face(nullptr), Figure2(kRic(1131)),
    VoicePage(kRichard, kRic4420<1>, u"姫様から、私に？", u"いったい何だろう……。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha030000">), Figure2(kRic(1031)), Wait(10, 10),
    TextWindow(),
    VoicePage(kRichard, kRic4420<2>, u"……祖先は、裏切り者ではなかった。"),
    Figure2(kRic(1231)),
    VoicePage(kRichard, kRic4420<3>, u"確かめなければ。もう一度旅に出て、", u"この目で真実を見つけ出してみせます！"),
    ReplayGuard(), IfReplay(kEnd),
    AddAffinity(1, 25, 1200), AddAffinity(25, 1, 1200),
    Label(kEnd),
    EndScene(),
};

constexpr SceneDef kScenes[] = {
    kFirstHire,
    Scene<kScr4410Contract>(u"Scr4410Contract"),
    Scene<kScr44xxTraitorKnight>(u"Scr44xxTraitorKnight"),
    Scene<kScr4420FleetingDream>(u"Scr4420FleetingDream"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight25SpiritScenes()
{
    return kScenes;
}

} // namespace GTav
