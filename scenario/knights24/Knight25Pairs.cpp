// Knight 25, Richard: his visits to those who know of his ancestor. Lord 6
// tells him over tea how the traitor's line won back its honour and its new
// name; the black noble, who once tempted his ancestor, receives him and
// later takes him in for good (the boy leaves the princess's service); and
// after the trial the black noble looks forward to the years with him.
#include "scenario/cast/CourtCast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr const char16_t* kVictor = CallCast::kVictor;
constexpr const char16_t* kRaoul = CallCast::kRaoul;
constexpr const char16_t* kServant = Cast::kElise.plate;

constexpr const char16_t* kListens = kCha<"cc041040">;
constexpr const char16_t* kSpeaks = kCha<"cc041041">;
constexpr const char16_t* kBright = kCha<"cc041141">;
constexpr const char16_t* kEager = kCha<"cc041241">;
constexpr const char16_t* kEarnest = kCha<"cc041441">;
constexpr const char16_t* kAloneSilent = kCha<"cc041030">;
constexpr const char16_t* kAlone = kCha<"cc041031">;
constexpr const char16_t* kAloneDown = kCha<"cc041431">;
constexpr const char16_t* kRichardFace = kCha<"cc041001">;
constexpr const char16_t* kVictorListens = kCha<"cb020020">;
constexpr const char16_t* kVictorSpeaks = kCha<"cb020021">;
constexpr const char16_t* kVictorGrave = kCha<"cb020421">;
constexpr const char16_t* kRaoulListens = kCha<"ca050020">;
constexpr const char16_t* kRaoulSpeaks = kCha<"ca050021">;
constexpr const char16_t* kRaoulReaches = kCha<"ca050011">;
constexpr const char16_t* kRaoulAlone = kCha<"ca050031">;
constexpr const char16_t* kServantFace = kCha<"ce280001">;

// The host on layer 1 speaks, or Richard on layer 2 does.
constexpr std::array<Step, 2> Host(const char16_t* pose)
{
    return { Figure1(pose), Figure2(kListens) };
}
constexpr std::array<Step, 2> Richard(const char16_t* pose, const char16_t* host)
{
    return { Figure1(host), Figure2(pose) };
}

// ---------------------------------------------------------------- lord 6
template <int Line> constexpr const char16_t* kRic71 = kVce<"ric", 4442, 71, Line>;

constexpr auto kScr4442PairWith6 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), Figure2(kAloneSilent),
    Wait(0, 10),
    TextWindow(), Figure2(kAlone),
    VoicePage(kRichard, kRic71<1>, u"ヴィクトル殿のお屋敷は、", u"このあたりのはずだけど……。"),
    Figure2(kAloneDown),
    VoicePage(kRichard, kRic71<2>, u"……緊張するなあ。"),
    Host(kVictorSpeaks),
    Page(kVictor, u"おや、これは小さなお客様だ。", u"姫君の騎士殿ですね。"),
    Richard(kSpeaks, kVictorListens),
    VoicePage(kRichard, kRic71<3>, u"は、はい！", u"リシャールと申します。"),
    VoicePage(kRichard, kRic71<4>, u"ヴィクトル殿が、古い家の歴史に", u"お詳しいと伺いました。"),
    Richard(kBright, kVictorListens),
    VoicePage(kRichard, kRic71<5>, u"私の家のことを、", u"ご存じでしたら", u"教えていただけませんか。"),
    Richard(kSpeaks, kVictorListens),
    VoicePage(kRichard, kRic71<6>, u"どんな話でも構いません。", u"本当のことが知りたいんです。"),
    Host(kVictorSpeaks),
    Page(kVictor, u"ふむ……。", u"あなたの家の紋章を見せてもらえますか。"),
    Page(kVictor, u"……なるほど。", u"これは、長い話になりそうだ。", u"お茶でも飲みながら話しましょう。"),
    Richard(kSpeaks, kVictorListens),
    VoicePage(kRichard, kRic71<7>, u"ありがとうございます！"),
    Host(kVictorSpeaks),
    Page(kVictor, u"我が館へようこそ。", u"ちょうど、南から", u"珍しい茶葉が届いたところです。"),
    Page(kVictor, u"さあ、こちらへ。", u"ゆっくりお話ししましょう。"),
    // Over tea.
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha100000">), Figure1(kVictorSpeaks), Figure2(kSpeaks), Wait(10, 10),
    TextWindow(),
    Host(kVictorSpeaks),
    Page(kVictor, u"さて、どこから話しましょうか。", u"あなたは、どこまでご存じです？"),
    Richard(kEarnest, kVictorListens),
    VoicePage(kRichard, kRic71<8>, u"……祖先が、騎士王を裏切った", u"聖騎士だということは。"),
    Host(kVictorSpeaks),
    Page(kVictor, u"そうですか。", u"それは、辛かったでしょう。"),
    Richard(kSpeaks, kVictorListens),
    VoicePage(kRichard, kRic71<9>, u"はい……。", u"でも、城の精さんから、", u"祖先の最期のことを聞きました。"),
    Host(kVictorSpeaks),
    Page(kVictor, u"城の精、ですか。", u"あの城には不思議な方がいると、", u"噂には聞いていましたが。"),
    Music(0, nullptr),
    Page(kVictor, u"では、私はその後のことを", u"お話ししましょう。"),
    Page(kVictor, u"裏切りの聖騎士の一族が、", u"その後どうなったか。", u"知る者は、もうほとんどいません。"),
    Richard(kEager, kVictorListens),
    VoicePage(kRichard, kRic71<10>, u"……お願いします。"),
    Music(0, kMus<"03">),
    Host(kVictorSpeaks),
    Page(kVictor, u"聖騎士が討たれたあと、", u"その一族は領地を追われました。", u"名を隠し、各地を転々としたのです。"),
    Page(kVictor, u"一族の者たちは、", u"裏切り者の汚名を背負いながらも、", u"剣を捨てませんでした。"),
    Page(kVictor, u"百年ほど経った頃、", u"この国を大きな飢饉が襲いました。", u"民は飢え、国は乱れた。"),
    Page(kVictor, u"その時、名もなき騎士の一団が", u"民を守って戦ったのです。", u"それが、あなたの一族でした。"),
    Page(kVictor, u"時の王はその働きに報いようと、", u"一族を召し出しました。", u"そして、素性を知ったのです。"),
    Page(kVictor, u"王は言いました。", u"『祖の罪は、子孫の功で", u"すでに贖われた』と。"),
    Page(kVictor, u"王は一族に新しい名と盾を与え、", u"騎士の家として迎えたのです。"),
    Richard(kEarnest, kVictorListens),
    VoicePage(kRichard, kRic71<11>, u"……新しい名と、盾。"),
    Host(kVictorSpeaks),
    Page(kVictor, u"ええ。それが、", u"あなたの家の今の名と紋章です。"),
    Page(kVictor, u"あなたの一族は、", u"祖先の罪を、自らの剣で", u"償ってきたのですよ。"),
    Richard(kSpeaks, kVictorListens),
    VoicePage(kRichard, kRic71<12>, u"知りませんでした……。", u"僕の家に、そんな歴史が", u"あったなんて。"),
    Host(kVictorSpeaks),
    Page(kVictor, u"あなたの家は、", u"裏切り者の家ではありません。"),
    Richard(kBright, kVictorListens),
    VoicePage(kRichard, kRic71<13>, u"……ありがとうございます、", u"ヴィクトル殿。"),
    Host(kVictorSpeaks),
    Page(kVictor, u"礼には及びません。", u"古い話を知る者として、", u"伝えるべきことを伝えただけです。"),
    Richard(kSpeaks, kVictorListens),
    VoicePage(kRichard, kRic71<14>, u"……僕、胸を張ります。"),
    Richard(kBright, kVictorListens),
    VoicePage(kRichard, kRic71<15>, u"祖先のためにも、一族のためにも！"),
    Host(kVictorSpeaks),
    Page(kVictor, u"ええ、それがいい。", u"あなたの剣は、", u"きっと多くの人を守るでしょう。"),
    Page(kVictor, u"また、いつでもいらっしゃい。", u"お茶くらいなら、", u"いつでもご馳走しますよ。"),
    Page(kVictor, u"……そうそう、", u"この茶葉を、姫君にもどうぞ。"),
    Host(kVictorGrave),
    Page(kVictor, u"……ただ、一つだけ。", u"黒貴族には、お気をつけなさい。"),
    EndScene());

// ---------------------------------------------------------------- the black noble's castle
template <int Line> constexpr const char16_t* kRic61 = kVce<"ric", 4442, 61, Line>;
template <int Line> constexpr const char16_t* kRao61 = kVce<"rao", 4442, 61, Line>;
template <int Line> constexpr const char16_t* kRic62 = kVce<"ric", 4442, 62, Line>;
template <int Line> constexpr const char16_t* kRao62 = kVce<"rao", 4442, 62, Line>;
template <int Line> constexpr const char16_t* kRic63 = kVce<"ric", 4442, 63, Line>;
template <int Line> constexpr const char16_t* kRao63 = kVce<"rao", 4442, 63, Line>;
constexpr const char16_t* kVerseMask = kTrs<"6">;

// A verse of the castle's song: three narration pages that go on by
// themselves, the third held longer.
constexpr auto Verse(std::array<Step, 3> pages)
{
    return Steps(pages[0], Wait(10, 20), pages[1], Wait(10, 20), pages[2], Wait(10, 30));
}

constexpr auto kScr4442PairWith3Part1 = Steps(
    Music(0, kMus<"13">), ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 10),
    Backdrop(kBac<"ha010000">), Wait(30, 30),
    TextWindow(), Face(kRichardFace),
    VoicePage(kRichard, kRic61<1>, u"ここが、黒曜城……。", u"黒貴族なら、古の戦いのことを", u"知っているはずだ。"),
    VoicePage(kRichard, kRic61<2>, u"ヴィクトル殿には気をつけろと", u"言われたけれど……", u"僕は、本当のことが知りたい。"),
    VoicePage(kRichard, kRic61<3>, u"……行こう。", u"騎士リシャール、参る！"),
    HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 10),
    Backdrop(kBac<"ha021000">), Figure2(kAloneSilent), Wait(30, 30),
    TextWindow(), Face(kServantFace),
    Page(kServant, u"ようこそ、黒曜城へ。", u"小さな騎士様、", u"旦那様がお待ちでございます。"),
    ClearLayer(Layer::Face), Figure2(kAlone),
    VoicePage(kRichard, kRic61<4>, u"……僕が来ることを、ご存じだったのですか。"),
    Face(kServantFace), Figure2(kAloneSilent),
    Page(kServant, u"旦那様は、何でもご存じですわ。", u"どうぞ、こちらへ。"),
    Page(kServant, u"旦那様の歌を聞いてから、", u"お進みくださいませ。"),
    // The castle's song.
    ClearScreen(), Backdrop(kBac<"ha002000">), Wait(30, 30, kVerseMask),
    TextWindow(),
    Verse({ Say(kNarration, u"眠れ、眠れ、夜の子よ"),
        Say(kNarration, u"眠れ、眠れ、夜の子よ", u"月は高く、城は黒く"),
        Say(kNarration, u"眠れ、眠れ、夜の子よ", u"月は高く、城は黒く", u"誰も知らぬ、古き罪") }),
    Backdrop(kBac<"ha122000">), Wait(30, 30, kVerseMask),
    Verse({ Say(kNarration, u"剣を捧げし、騎士ひとり"),
        Say(kNarration, u"剣を捧げし、騎士ひとり", u"主を裏切り、名を失う"),
        Say(kNarration, u"剣を捧げし、騎士ひとり", u"主を裏切り、名を失う", u"その血は今も、夜を行く") }),
    Backdrop(kBac<"ha112000">), Wait(30, 30, kVerseMask),
    Verse({ Say(kNarration, u"眠れ、眠れ"),
        Say(kNarration, u"眠れ、眠れ", u"罪も誇りも、夜に溶け", u"夜は長く"),
        Say(kNarration, u"眠れ、眠れ", u"罪も誇りも、夜に溶け", u"夜は長く、夢は深い") }),
    // The black noble's hall.
    ClearScreen(), Backdrop(kBac<"ha212000">), Figure1(kRaoulListens), Figure2(kListens), Wait(0, 10),
    TextWindow(),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<1>, u"よく来たな、小さき騎士よ。", u"裏切りの聖騎士の末裔。"),
    Richard(kSpeaks, kRaoulListens),
    VoicePage(kRichard, kRic61<5>, u"……ご存じなのですね。", u"私の祖先のことを。"),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<2>, u"知っているとも。", u"あの男を誘ったのは、", u"この私なのだから。"),
    ClearLayer(Layer::Figure2), Figure1(kRaoulReaches),
    VoicePage(kRaoul, kRao61<3>, u"その目……その髪……", u"あの男によく似ている。", u"懐かしいものだ。"),
    Richard(kEarnest, kRaoulListens),
    VoicePage(kRichard, kRic61<6>, u"……触らないでください。"),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<4>, u"ふっ、気の強いところも", u"よく似ておる。"),
    VoicePage(kRaoul, kRao61<5>, u"何をしに来た。"),
    Richard(kEager, kRaoulListens),
    VoicePage(kRichard, kRic61<7>, u"祖先のことを、", u"本当のことを知りたいのです。"),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<6>, u"本当のこと、か。"),
    Richard(kSpeaks, kRaoulListens),
    VoicePage(kRichard, kRic61<8>, u"はい。"),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<7>, u"お前は、血筋というものを", u"ずいぶん重く見ているようだな。", u"祖が英雄なら誇り、裏切り者なら恥じる。"),
    VoicePage(kRaoul, kRao61<8>, u"だが、血とは何だ。", u"私は二百年、人の血を見てきた。", u"英雄の子が悪党になり、その逆もある。"),
    VoicePage(kRaoul, kRao61<9>, u"血が人を決めるのではない。", u"人を決めるのは、", u"その者が何を為すかだ。"),
    VoicePage(kRaoul, kRao61<10>, u"……これは、夜の王からの", u"ささやかな助言だ。"),
    Richard(kEager, kRaoulListens),
    VoicePage(kRichard, kRic61<9>, u"……何を為すか。", u"それなら、僕は", u"姫様のために剣を振るいます。"),
    Music(30, nullptr),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<11>, u"……ふ、ふふ。", u"よい答えだ。"),
    VoicePage(kRaoul, kRao61<12>, u"あの男も、最後に", u"同じことを言った。"),
    VoicePage(kRaoul, kRao61<13>, u"王のために剣を振るう、とな。", u"だから、王を斬れなかった。"),
    Music(0, kMus<"04">),
    Richard(kSpeaks, kRaoulListens),
    VoicePage(kRichard, kRic61<10>, u"……祖先は、最後に", u"何と言ったのですか。", u"教えてください。"),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<14>, u"聞きたいか。"),
    Richard(kEarnest, kRaoulListens),
    VoicePage(kRichard, kRic61<11>, u"はい。", u"どうしても。"),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<15>, u"『我が血は汚れても、", u"我が剣は汚れぬ』。"),
    VoicePage(kRaoul, kRao61<16>, u"そう言って、あの男は", u"自ら騎士王の剣の前に", u"身を投げ出した。"),
    VoicePage(kRaoul, kRao61<17>, u"愚かな男だ。", u"私と組めば、", u"すべてを取り戻せたものを。"),
    Richard(kEarnest, kRaoulListens),
    VoicePage(kRichard, kRic61<12>, u"……愚かでは、ありません。", u"祖先は、騎士でした。"),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<18>, u"……ふん。", u"お前も同じことを言うか。"),
    VoicePage(kRaoul, kRao61<19>, u"気に入った。", u"小さき騎士よ。"),
    Richard(kSpeaks, kRaoulListens),
    VoicePage(kRichard, kRic61<13>, u"……ありがとうございました。", u"来てよかったです。"),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<20>, u"礼を言われる筋合いはない。", u"私は、お前の祖の仇だぞ。"),
    Richard(kBright, kRaoulListens),
    VoicePage(kRichard, kRic61<14>, u"それでも、です。", u"本当のことを教えてくださった。"),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<21>, u"……変わった子供だ。", u"あの男とは、そこが違う。"),
    Richard(kSpeaks, kRaoulListens),
    VoicePage(kRichard, kRic61<15>, u"子供ではありません。"),
    Richard(kBright, kRaoulListens),
    VoicePage(kRichard, kRic61<16>, u"私は騎士リシャール。", u"姫様の騎士です。", u"……それでは、失礼します。"),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao61<22>, u"……待て。", u"いつでも、また来るがいい。"),
    Richard(kSpeaks, kRaoulListens),
    VoicePage(kRichard, kRic61<17>, u"……はい。"),
    VoicePage(kRichard, kRic61<18>, u"また、参ります。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30, kTrs<"4">),
    Figure1(kRaoulAlone),
    VoicePage(kRaoul, kRao61<23>, u"……裏切りの聖騎士の末裔、か。", u"面白い。"),
    VoicePage(kRaoul, kRao61<24>, u"あの子ならば、", u"この城に迎えてもよい。"),
    EndScene());

constexpr auto kScr4442PairWith3Part2 = Steps(
    Music(0, kMus<"13">), ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 10),
    Backdrop(kBac<"ha010000">), Wait(30, 30),
    Backdrop(kBac<"ha002000">), Figure1(kRaoulListens), Figure2(kListens), Wait(30, 30, kVerseMask),
    TextWindow(),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao62<1>, u"……よく戻ったな、小さき騎士よ。"),
    VoicePage(kRaoul, kRao62<2>, u"城の者は皆、", u"お前の帰りを待っておった。"),
    VoicePage(kRaoul, kRao62<3>, u"お前の祖を誘い、", u"その一族を落とした償いだ。", u"これからは、私がお前を守ろう。"),
    VoicePage(kRaoul, kRao62<4>, u"この城で、剣を磨くがよい。", u"いずれお前は、", u"誰よりも強い騎士となろう。"),
    Richard(kBright, kRaoulListens),
    VoicePage(kRichard, kRic62<1>, u"……はい。お世話になります。"),
    Host(kRaoulSpeaks),
    VoicePage(kRaoul, kRao62<5>, u"ふふ……。", u"今宵から、お前はこの城の者だ。"),
    // He leaves the princess's service for good (no replay guard: the
    // gallery does not list this scene).
    SetCondition(25, 2), SetVar(109, 1),
    EndScene());

constexpr auto kScr4442EndingEpilogue = Steps(
    Music(0, kMus<"13">), Backdrop(kPlainBackdrop), Wait(0, 10),
    Backdrop(kBac<"ha021000">), Figure1(kRaoulAlone), Wait(30, 30),
    TextWindow(),
    VoicePage(kRaoul, kRao63<1>, u"……人の世は、移ろうものだ。", u"女王が立ち、国は変わった。"),
    VoicePage(kRaoul, kRao63<2>, u"だが、この城は変わらぬ。", u"夜は長く、", u"私の時は果てしない。"),
    VoicePage(kRaoul, kRao63<3>, u"……退屈せずに済みそうだがな。"),
    Figure1(kRaoulListens), Figure2(kCha<"cc040141">),
    VoicePage(kRichard, kRic63<1>, u"ラウル殿！", u"今日の稽古をお願いします！"),
    Figure1(kRaoulSpeaks), Figure2(kCha<"cc040040">),
    VoicePage(kRaoul, kRao63<4>, u"……朝から騒々しい。", u"私は夜の者だと言っておろう。"),
    VoicePage(kRaoul, kRao63<5>, u"……まあよい。", u"付き合ってやろう。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    TextWindow(),
    VoicePage(kRaoul, kRao63<6>, u"お前が大人になり、", u"老いて、やがて去るまで……", u"その日々を、見届けるとしよう。"),
    FadeOutScene());

constexpr SceneDef kScenes[] = {
    Scene<kScr4442PairWith6>(u"Scr4442PairWith6"),
    Scene<kScr4442PairWith3Part1>(u"Scr4442PairWith3Part1"),
    Scene<kScr4442PairWith3Part2>(u"Scr4442PairWith3Part2"),
    Scene<kScr4442EndingEpilogue>(u"Scr4442EndingEpilogue"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight25PairScenes()
{
    return kScenes;
}

} // namespace GTav
