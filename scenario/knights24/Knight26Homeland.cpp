// Knight 26, Noel: the first two thirds of his story. In the glass-soul
// chapters he pushes the princess and the court away and the regent names
// him a prince in exile; in the association chapter he draws on the bishop,
// who tells how his kingdom fell; in the home-bonds chapters his old
// retainer brings letters from the former retainers who plot unrest here,
// and he keeps the last one; at last the maid puts him in the court uniform
// and finds that letter in his old clothes.
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/cast/LordsCast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr const char16_t* kNoel = Cast::kNoel.plate;
constexpr const char16_t* kBishop = Cast::kCelestin.plate;
constexpr const char16_t* kRetainer = Cast::kOldRetainer.plate;

constexpr const char16_t* kNoelStands = kCha<"cc050030">;
constexpr const char16_t* kNoelSpeaks = kCha<"cc050031">;
constexpr const char16_t* kNoelShrugs = kCha<"cc050131">;
constexpr const char16_t* kNoelTurnsAway = kCha<"cc050231">;
constexpr const char16_t* kNoelBroods = kCha<"cc050431">;
constexpr const char16_t* kNoelFacing = kCha<"cc050020">;
constexpr const char16_t* kNoelFacingSpeaks = kCha<"cc050021">;
constexpr const char16_t* kNoelFacingAway = kCha<"cc050221">;
constexpr const char16_t* kNoelFacingBroods = kCha<"cc050421">;
constexpr const char16_t* kNoelAside = kCha<"cc050040">;
constexpr const char16_t* kNoelSulks = kCha<"cc050241">;
constexpr const char16_t* kNoelFierce = kCha<"cc050441">;
constexpr const char16_t* kNoelUniformSpeaks = kCha<"cc051031">;
constexpr const char16_t* kNoelUniform = kCha<"cc051020">;
constexpr const char16_t* kNoelUniformAway = kCha<"cc051221">;
constexpr const char16_t* kNoelUniformBroods = kCha<"cc051421">;
constexpr const char16_t* kMaidStands = kCha<"ca010020">;
constexpr const char16_t* kMaidSpeaks = kCha<"ca010021">;
constexpr const char16_t* kMaidQuiet = kCha<"ca010031">;
constexpr const char16_t* kMaidSide = kCha<"ca010040">;
constexpr const char16_t* kMaidSideSpeaks = kCha<"ca010041">;
constexpr const char16_t* kMaidSmiles = kCha<"ca010141">;
constexpr const char16_t* kMaidStartled = kCha<"ca010221">;
constexpr const char16_t* kMaidWonders = kCha<"ca010231">;
constexpr const char16_t* kMaidInsists = kCha<"ca010241">;
constexpr const char16_t* kMaidWorried = kCha<"ca010421">;
constexpr const char16_t* kMaidPuzzled = kCha<"ca010431">;
constexpr const char16_t* kMaidSighs = kCha<"ca010441">;
constexpr const char16_t* kRegentSide = kCha<"ca020040">;
constexpr const char16_t* kRegentSideSpeaks = kCha<"ca020041">;
constexpr const char16_t* kRegentStern = kCha<"ca020441">;
constexpr const char16_t* kBishopStands = kCha<"ca040020">;
constexpr const char16_t* kBishopSpeaks = kCha<"ca040021">;
constexpr const char16_t* kBishopSide = kCha<"ca040040">;
constexpr const char16_t* kBishopSideSpeaks = kCha<"ca040041">;
constexpr const char16_t* kBishopFace = kCha<"ca040001">;
constexpr const char16_t* kRetainerFace = kCha<"ce380001">;
constexpr const char16_t* kNoelExit = kSnd<"010">;

// The old retainer speaks with his face beside the text while Noel listens;
// Noel speaks with no face beside the text.
constexpr std::array<Step, 2> RetainerSpeaks()
{
    return { Figure1(kNoelStands), Face(kRetainerFace) };
}
constexpr std::array<Step, 2> NoelSpeaks(const char16_t* pose)
{
    return { Figure1(pose), Face(nullptr) };
}

// ---------------------------------------------------------------- glass soul 1
template <int Line> constexpr const char16_t* kNoe11 = kVce<"noe", 4552, 11, Line>;

enum class Glass1 { Talk = 1, Frown, Silent, End };

constexpr auto kScr4500GlassSoul1 = Steps(
    SceneOpening(135), Music(30, kMus<"06">), Backdrop(kBac<"ha080000">), Figure1(kNoelStands), Wait(30, 30),
    WindowWithFace(), Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe11<1>, u"……何か用ですか、姫様。"),
    Figure1(kNoelStands),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(405)", u"あなたと話がしたかったの", u"あなたのしかめっ面を見に来たの", u"……"),
    Branch(Glass1::Talk, Glass1::Frown, Glass1::Silent),
    Goto(Glass1::End),
    Label(Glass1::Talk),
    Page(kPrincess, u"あなたと話がしたかったの"),
    Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe11<2>, u"……話、ですか。", u"あいにく、僕には話すことなんてありませんよ。"),
    VoicePage(kNoel, kNoe11<3>, u"用がないなら、失礼します。"),
    Goto(Glass1::End),
    Label(Glass1::Frown),
    Page(kPrincess, u"あなたのしかめっ面を見に来たの"),
    Figure1(kNoelBroods),
    VoicePage(kNoel, kNoe11<4>, u"……は？"),
    VoicePage(kNoel, kNoe11<5>, u"……物好きな人ですね。", u"こんな顔、見ていて楽しいものでもないでしょう。"),
    Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe11<6>, u"……見物料でも、いただきましょうか。"),
    Goto(Glass1::End),
    Label(Glass1::Silent),
    Page(kPrincess, u"……"),
    Figure1(kNoelBroods),
    VoicePage(kNoel, kNoe11<7>, u"……黙ってこっちを見ないでください。"),
    VoicePage(kNoel, kNoe11<8>, u"……何なんですか、いったい。"),
    Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe11<9>, u"……僕の顔に、何かついてますか。"),
    Label(Glass1::End),
    EndScene());

// ---------------------------------------------------------------- glass soul 2
template <int Line> constexpr const char16_t* kReg12 = kVce<"reg", 4552, 12, Line>;
template <int Line> constexpr const char16_t* kNoe14 = kVce<"noe", 4552, 14, Line>;

enum class Glass2 { Rewarded = 1 };

constexpr auto kScr4552GlassSoul2 = Steps(
    SceneOpening(136), Music(30, kMus<"06">), Backdrop(kBac<"ha150000">), Figure2(kNoelTurnsAway),
    Sound(kNoelExit), Wait(30, 30),
    CastFace<Cast::kRegent, 0, 1>(), TextWindow(),
    VoicePage(kRegent, kVce<"reg", 4242, 56, 8>, u"むっ！？"),
    // They run into each other in the corridor.
    Overlay(kBac<"hb000001">), ClearLayer(Layer::Face), Sound(kSnd<"020">), Wait(20, 20),
    Figure1(kRegentSide), Figure2(kNoelFacingSpeaks),
    VoicePage(kNoel, kNoe14<1>, u"……っ。どこを見て歩いてるんですか。"),
    Figure1(kRegentSideSpeaks), Figure2(kNoelFacing),
    VoicePage(kRegent, kReg12<2>, u"すまぬ、考えごとをしていた。", u"……貴殿は、ノエル殿か。"),
    Figure1(kRegentSide), Figure2(kNoelFacingAway),
    VoicePage(kNoel, kNoe14<2>, u"……ええ。それが何か。"),
    Figure1(kRegentSideSpeaks), Figure2(kNoelFacing),
    VoicePage(kRegent, kReg12<3>, u"いや。前から一度、", u"貴殿と話をしたいと思っていたのだ。"),
    Figure1(kRegentSide), Figure2(kNoelFacingAway),
    VoicePage(kNoel, kNoe14<3>, u"僕には、話すことなんてありませんよ。"),
    Figure1(kRegentSideSpeaks), Figure2(kNoelFacing),
    VoicePage(kRegent, kReg12<4>, u"その顔立ち、その身のこなし。", u"ただの流れの騎士とは思えぬ。"),
    VoicePage(kRegent, kReg12<5>, u"私はかつて、隣国の宮廷を訪ねたことがある。", u"貴殿は、亡き王によく似ておられる。"),
    Figure1(kRegentStern),
    VoicePage(kRegent, kReg12<6>, u"ノエル殿……いや、殿下とお呼びすべきか。", u"よろしければ、貴殿の身の上を", u"お聞かせ願えぬか。"),
    Figure1(kRegentSide), Figure2(kNoelFacingBroods),
    VoicePage(kNoel, kNoe14<4>, u"……人違いですよ。", u"僕はただの雇われ騎士です。"),
    Figure1(kRegentSideSpeaks), Figure2(kNoelFacing),
    VoicePage(kRegent, kReg12<7>, u"隠さずともよい。", u"姫様のお力になれることが、あるやもしれぬ。"),
    Figure1(kRegentSide), Figure2(kNoelFacingAway),
    VoicePage(kNoel, kNoe14<5>, u"……放っておいてください。", u"僕の国は、もうどこにもないんです。"),
    ClearLayer(Layer::Figure2), Sound(kNoelExit), Wait(10, 30),
    Figure1(kRegentSideSpeaks),
    VoicePage(kRegent, kReg12<8>, u"……亡国の王子、か。", u"あの若さで、重いものを背負っておる。"),
    OutsideReplay(Glass2::Rewarded, MutualAffinity(26, 9, 1000)),
    EndScene());

// ---------------------------------------------------------------- glass soul 3
template <int Line> constexpr const char16_t* kNoe15 = kVce<"noe", 4552, 15, Line>;
template <int Line> constexpr const char16_t* kMai12 = kVce<"mai", 4552, 12, Line>;

enum class Glass3 { Rewarded = 1 };

// The maid on layer 1 and Noel on layer 2.
constexpr std::array<Step, 2> MaidToNoel(const char16_t* maid)
{
    return { Figure1(maid), Figure2(kNoelFacing) };
}
constexpr std::array<Step, 2> NoelToMaid(const char16_t* noel)
{
    return { Figure1(kMaidSide), Figure2(noel) };
}

constexpr auto kScr4552GlassSoul3 = Steps(
    SceneOpening(137, 30, kMus<"06">, kBac<"ha280000">, 30),
    Figure2(kNoelSpeaks), TextWindow(),
    VoicePage(kNoel, kNoe15<1>, u"……静かだな、ここは。"),
    Figure2(kNoelBroods),
    VoicePage(kNoel, kNoe15<2>, u"城の連中は、どうしてああも", u"僕に構いたがるんだか。"),
    MaidToNoel(kMaidSideSpeaks),
    VoicePage(kMaid, kMai12<1>, u"ノエル様、こちらにいらしたのですね。", u"探しましたわ。"),
    NoelToMaid(kNoelFacingSpeaks),
    VoicePage(kNoel, kNoe15<3>, u"……何の用ですか。"),
    MaidToNoel(kMaidSideSpeaks),
    VoicePage(kMaid, kMai12<2>, u"そんなお顔をなさらないでくださいませ。", u"今日は、良いものをお持ちしましたのよ。"),
    NoelToMaid(kNoelFacingSpeaks),
    VoicePage(kNoel, kNoe15<4>, u"……良いもの？"),
    MaidToNoel(kMaidSideSpeaks),
    VoicePage(kMaid, kMai12<3>, u"はい。先日は寸法を測りそびれましたので、", u"目分量で仕立ててみましたの。"),
    NoelToMaid(kNoelFacingBroods),
    VoicePage(kNoel, kNoe15<5>, u"仕立てた……って、まさか。"),
    VoicePage(kNoel, kNoe15<6>, u"……頼んだ覚えはありませんけど。"),
    MaidToNoel(kMaidInsists),
    VoicePage(kMaid, kMai12<4>, u"ええ、頼まれてはおりませんわ。", u"でも、お城の騎士様ですもの。"),
    VoicePage(kMaid, kMai12<5>, u"姫様の騎士の服でございます。", u"ノエル様のお背丈に合わせてありますわ。"),
    VoicePage(kMaid, kMai12<6>, u"さあ、一度お召しになってくださいませ。", u"きっとお似合いですわ。"),
    NoelToMaid(kNoelFacingSpeaks),
    VoicePage(kNoel, kNoe15<7>, u"……着ませんよ。", u"前にも言ったでしょう。"),
    MaidToNoel(kMaidSideSpeaks),
    VoicePage(kMaid, kMai12<7>, u"まあ、せっかくお作りしましたのに。"),
    VoicePage(kMaid, kMai12<8>, u"そのお召し物、袖口もすり切れておりますわ。", u"姫様の騎士が、それでは困ります。"),
    NoelToMaid(kNoelFacingBroods),
    VoicePage(kNoel, kNoe15<8>, u"……この服でいいんです。", u"ほかの服を着るつもりはありません。"),
    MaidToNoel(kMaidSideSpeaks),
    VoicePage(kMaid, kMai12<9>, u"どうしてそこまで、", u"そのお召し物にこだわりますの？"),
    MaidToNoel(kMaidInsists),
    VoicePage(kMaid, kMai12<10>, u"……わかりましたわ。今日は引き下がります。", u"でも、この服はお部屋に置いておきますからね。"),
    NoelToMaid(kNoelFacingSpeaks),
    VoicePage(kNoel, kNoe15<9>, u"……勝手にしてください。", u"僕は着ませんから。"),
    ClearLayer(Layer::Figure2), Sound(kNoelExit), Wait(10, 20),
    Figure1(kMaidWonders),
    VoicePage(kMaid, kMai12<11>, u"……本当に、困った方。", u"あのお召し物に、何か思い入れでもあるのかしら。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha090000">), Figure1(kNoelStands), Wait(20, 20),
    TextWindow(), Figure1(kNoelBroods),
    VoicePage(kNoel, kNoe15<10>, u"……この服を脱いだら、", u"僕はもう、何者でもなくなる。"),
    VoicePage(kNoel, kNoe15<11>, u"国を失った王子なんて、", u"……笑い話にもならないな。"),
    OutsideReplay(Glass3::Rewarded, MutualAffinity(26, 9, 1000)),
    EndScene());

// ---------------------------------------------------------------- association ties
template <int Line> constexpr const char16_t* kNoe22 = kVce<"noe", 4510, 22, Line>;
template <int Line> constexpr const char16_t* kMai22 = kVce<"mai", 4510, 22, Line>;
template <int Line> constexpr const char16_t* kCel22 = kVce<"cel", 4510, 22, Line>;

// The first answer is kept for the knight's words at the end.
constexpr int kFirstAnswer = CGTavScr::kBand;

enum class Ties
{
    Sheathe = 1, Shield, WhyAngry, Stormed,
    Apologise, Hurt, Knows, Story,
    Pity, NotWrong, TooHarsh, Evening,
    Ashamed, Betrayed, Rewarded,
};

constexpr auto kFirstFlash = Steps(
    Overlay(kBac<"hb030002">), Sound(kSnd<"007">), Wait(20, 10),
    Overlay(kBac<"hb000003">), Sound(kSnd<"028">), Wait(20, 20));
constexpr auto kSecondFlash = Steps(
    Overlay(kBac<"hb020002">), Sound(kSnd<"006">), Wait(20, 10),
    Overlay(kBac<"hb000001">), Sound(kSnd<"028">), Wait(20, 20));

constexpr Step kMaidCriesOut = VoicePage(kMaid, kMai22<6>, u"ノエル様！　お気を確かに！");
constexpr Step kNoelOutOfIt = VoicePage(kNoel, kNoe22<19>, u"……姫様には、関係のないことです。");
constexpr Step kNoelWithdraws = VoicePage(kNoel, kNoe22<18>, u"……今日のところは、", u"姫様に免じて引き下がります。");

constexpr auto kScr4500AssociationTies = Steps(
    SceneOpening(81), Music(30, kMus<"06">), Backdrop(kBac<"ha090000">), Figure1(kNoelStands), Wait(30, 30),
    // His worn clothes.
    TextWindow(),
    RetainerSpeaks(),
    Page(kRetainer, u"若様、またそのお召し物で……。", u"袖口が擦り切れておりますぞ。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe22<1>, u"いいんだ、これで。", u"父上から頂いた服だからな。"),
    RetainerSpeaks(),
    Page(kRetainer, u"お気持ちはわかります。されど、", u"お城の方々の目もございましょう。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe22<2>, u"……侍女がうるさいんだ。", u"揃いの服を着ろって、顔を見るたびに。"),
    VoicePage(kNoel, kNoe22<3>, u"姫様の騎士が、", u"みすぼらしい格好では困るそうだ。"),
    RetainerSpeaks(),
    Page(kRetainer, u"ならば、一着だけお受け取りになっては。", u"この服は、大切にしまっておけばよろしい。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe22<4>, u"……それも、そうか。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe22<5>, u"普段着くらいなら、", u"着てやってもいいかもしれないな。"),
    VoicePage(kNoel, kNoe22<6>, u"侍女に頼むのは癪だから、", u"自分で取りに行ってくる。"),
    RetainerSpeaks(),
    Page(kRetainer, u"それがようございます。", u"お気をつけて、若様。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe22<7>, u"子供扱いするな。", u"城の中を歩くだけだ。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"009">), HideTextWindow(), Wait(10, 20),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha150000">), Figure1(kBishopStands), Figure2(kMaidSide), Wait(20, 20),
    // The bishop takes his leave of the princess.
    WindowWithFace(), Figure2(kMaidSideSpeaks),
    VoicePage(kMaid, kMai22<1>, u"司教様、いつもありがとうございます。", u"水道の具合はいかがでしたか？"),
    Figure1(kBishopSpeaks), Figure2(kMaidSide),
    VoicePage(kBishop, kCel22<27>, u"おかげさまで、滞りなく。", u"では殿下、私はこれで失礼いたします。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Sound(kNoelExit), Pause(20),
    Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe22<8>, u"……失礼します。", u"侍女に、服を一着もらいに来たんですが。"),
    Music(0, nullptr),
    Figure1(kBishopStands), Figure2(kNoelSulks),
    VoicePage(kNoel, kNoe22<9>, u"……その法衣。", u"あなた、協会の司教ですね。"),
    ClearLayer(Layer::Figure2), Figure1(kBishopStands), Figure2(kMaidSideSpeaks),
    VoicePage(kMaid, kMai22<2>, u"ええ、協会の司教様ですわ。", u"毎月、お城の水道を見てくださって……。"),
    Figure2(kNoelSulks),
    VoicePage(kNoel, kNoe22<10>, u"……知ってますよ。", u"よく、知ってる。"),
    Music(0, kMus<"05">), Figure1(kBishopSpeaks), Figure2(kNoelAside),
    VoicePage(kBishop, kCel22<1>, u"……その面差し。", u"もしや、あなたはあの国の……。"),
    kFirstFlash,
    Figure1(kBishopStands), Figure2(kNoelFierce),
    VoicePage(kNoel, kNoe22<11>, u"僕の国を滅ぼしたのは、", u"あなたたち協会だ！"),
    Figure1(kBishopSpeaks), Figure2(kNoelAside),
    VoicePage(kBishop, kCel22<2>, u"……あれは、協会が望んだことではありません。"),
    Figure1(kBishopStands), Figure2(kNoelFierce),
    VoicePage(kNoel, kNoe22<12>, u"黙れ！　父上も母上も、", u"あなたたちのせいで……！"),
    Figure2(kMaidInsists),
    VoicePage(kMaid, kMai22<3>, u"ノ、ノエル様、落ち着いてくださいませ！", u"ここは姫様の御前ですわ！"),
    Figure2(kNoelSulks),
    VoicePage(kNoel, kNoe22<13>, u"……どいてください。", u"この男だけは、許せない。"),
    Sound(kSnd<"027">), Figure2(kNoelFierce),
    VoicePage(kNoel, kNoe22<14>, u"覚悟しろ、司教！"),
    kSecondFlash,
    Figure1(kBishopSpeaks), Figure2(kNoelAside),
    VoicePage(kBishop, kCel22<3>, u"剣をお納めください。", u"ここで血を流せば、殿下にご迷惑がかかります。"),
    Figure1(kBishopStands), Figure2(kNoelFierce),
    VoicePage(kNoel, kNoe22<15>, u"今さら、そんな言葉で……！"),
    Figure1(kMaidStartled), Figure2(kNoelAside),
    VoicePage(kMaid, kMai22<4>, u"ノエル様、おやめください！"),
    Figure1(kMaidWorried),
    VoicePage(kMaid, kMai22<5>, u"姫様、どうかノエル様を", u"お止めくださいませ！"),
    Figure1(kMaidStands),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(1285)", u"剣を納めなさい、ノエル", u"司教、わたしの後ろへ", u"どうしてそんなに怒っているの？")
        .IntoWork(kFirstAnswer),
    Branch(Ties::Sheathe, Ties::Shield, Ties::WhyAngry),
    Goto(Ties::Stormed),
    Label(Ties::Sheathe),
    Page(kPrincess, u"剣を納めなさい、ノエル"),
    Figure2(kNoelFierce),
    VoicePage(kNoel, kNoe22<16>, u"……姫様の命令でも、", u"これだけは聞けません。"),
    Figure1(kMaidWorried), Figure2(kNoelAside),
    kMaidCriesOut,
    Figure1(kMaidStartled),
    VoicePage(kMaid, kMai22<7>, u"姫様のお言葉ですのよ！"),
    Figure1(kMaidStands), Figure2(kNoelFierce),
    VoicePage(kNoel, kNoe22<17>, u"……くっ。"),
    Sound(kSnd<"023">), Pause(30),
    Figure2(kNoelSulks),
    kNoelWithdraws,
    Goto(Ties::Stormed),
    Label(Ties::Shield),
    Page(kPrincess, u"司教、わたしの後ろへ"),
    Face(kBishopFace),
    VoicePage(kBishop, kCel22<4>, u"……かたじけない、殿下。"),
    Face(kPrincessFace), Figure2(kNoelFierce),
    kNoelOutOfIt,
    Figure1(kMaidWorried), Figure2(kNoelAside),
    kMaidCriesOut,
    Figure2(kNoelSulks),
    VoicePage(kNoel, kNoe22<20>, u"……姫様まで、", u"協会の肩を持つんですね。"),
    Figure2(kNoelFierce),
    VoicePage(kNoel, kNoe22<21>, u"わかりました。もういいです。"),
    Figure1(kMaidStands), Figure2(kNoelSulks),
    kNoelWithdraws,
    Goto(Ties::Stormed),
    Label(Ties::WhyAngry),
    Page(kPrincess, u"どうしてそんなに怒っているの？"),
    Figure2(kNoelFierce),
    kNoelOutOfIt,
    Figure1(kMaidWorried), Figure2(kNoelAside),
    kMaidCriesOut,
    Figure1(kMaidStands), Figure2(kNoelSulks), Sound(kSnd<"023">), Pause(20),
    VoicePage(kNoel, kNoe22<24>, u"……姫様には、わからないでしょうね。", u"……失礼します。"),
    Label(Ties::Stormed),
    ClearLayer(Layer::Figure2), Sound(kNoelExit), Transition(10), Music(0, nullptr), Pause(30),
    Figure1(kMaidStartled),
    VoicePage(kMaid, kMai22<10>, u"……行ってしまわれましたわ。"),
    Figure1(kMaidWorried),
    VoicePage(kMaid, kMai22<11>, u"あのノエル様が、", u"あんなにお怒りになるなんて……。"),
    Figure1(kMaidStands), Figure2(kBishopSideSpeaks),
    VoicePage(kBishop, kCel22<5>, u"……驚かせてしまいましたね。", u"無理もないことなのです。"),
    Figure2(kBishopSide),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(1398)", u"わたしの騎士が失礼をしたわ", u"怪我はない？", u"あなたは何か知っているのね"),
    Branch(Ties::Apologise, Ties::Hurt, Ties::Knows),
    Goto(Ties::Story),
    Label(Ties::Apologise),
    Page(kPrincess, u"わたしの騎士が失礼をしたわ"),
    Figure2(kBishopSideSpeaks),
    VoicePage(kBishop, kCel22<6>, u"いいえ、殿下が謝ることではありません。"),
    VoicePage(kBishop, kCel22<7>, u"彼の怒りには、", u"それだけの理由があるのです。"),
    Goto(Ties::Story),
    Label(Ties::Hurt),
    Page(kPrincess, u"怪我はない？"),
    Figure2(kBishopSideSpeaks),
    VoicePage(kBishop, kCel22<8>, u"ええ、大事ありません。", u"お気遣い、痛み入ります。"),
    VoicePage(kBishop, kCel22<9>, u"……傷ついているのは、", u"むしろ彼のほうでしょう。"),
    Goto(Ties::Story),
    Label(Ties::Knows),
    Page(kPrincess, u"あなたは何か知っているのね"),
    Figure2(kBishopSideSpeaks),
    VoicePage(kBishop, kCel22<10>, u"……はい。存じております。"),
    VoicePage(kBishop, kCel22<11>, u"彼は、かつて隣にあった王国の", u"王子なのです。"),
    VoicePage(kBishop, kCel22<12>, u"そして、その国が滅びるきっかけを作ったのは", u"私ども協会でした。"),
    Label(Ties::Story),
    // How his kingdom fell.
    Figure1(kMaidSpeaks), Figure2(kBishopSide),
    VoicePage(kMaid, kMai22<12>, u"司教様。よろしければ、", u"何があったのかお聞かせくださいませんか。"),
    Music(30, kMus<"04">), Figure1(kMaidStands), Figure2(kBishopSideSpeaks),
    VoicePage(kBishop, kCel22<13>, u"……十年ほど前のことです。", u"隣国で、ひどい疫病が流行りました。"),
    VoicePage(kBishop, kCel22<14>, u"協会は薬と医師を送り、", u"国を挙げて病と戦うよう、王に求めました。"),
    VoicePage(kBishop, kCel22<15>, u"しかし王は、協会が国の内に", u"手を入れることを拒んだのです。"),
    Figure1(kMaidStands), Figure2(kBishopSide), Face(kNarrationFace),
    Page(kNarration, u"病は町から町へと広がり、", u"多くの民が倒れた。"),
    Page(kNarration, u"協会は諸国に呼びかけ、", u"病が広がらぬよう隣国との境を閉ざさせた。"),
    Page(kNarration, u"行き場を失った民の怒りは、", u"やがて王家へと向かった。"),
    Page(kNarration, u"反乱が起こり、王城は炎に包まれた。"),
    Page(kNarration, u"王と王妃は城と運命を共にし、", u"王国はその名を地図から消した。"),
    Face(kPrincessFace), Figure2(kBishopSideSpeaks),
    VoicePage(kBishop, kCel22<16>, u"協会は、あの国の民を救おうとしたのです。"),
    VoicePage(kBishop, kCel22<17>, u"ですが結果として、", u"あの国を滅ぼしてしまった。"),
    VoicePage(kBishop, kCel22<18>, u"……私も、あの時の判断に", u"関わった一人です。"),
    Figure1(kMaidSpeaks), Figure2(kBishopSide),
    VoicePage(kMaid, kMai22<13>, u"そんな……。"),
    Figure1(kMaidWorried),
    VoicePage(kMaid, kMai22<14>, u"では、ノエル様のご家族は……。"),
    Figure1(kMaidStands), Figure2(kBishopSideSpeaks),
    VoicePage(kBishop, kCel22<19>, u"王家の方々は、ほとんどが命を落とされました。"),
    VoicePage(kBishop, kCel22<20>, u"家臣たちも、散り散りになったと聞きます。"),
    Figure1(kMaidWorried), Figure2(kBishopSide),
    VoicePage(kMaid, kMai22<15>, u"ひどいお話……。"),
    VoicePage(kMaid, kMai22<16>, u"ノエル様があれほどお怒りになるのも、", u"無理はありませんわ。"),
    Figure1(kMaidSpeaks),
    VoicePage(kMaid, kMai22<17>, u"でも、どうしてノエル様だけが", u"ご無事だったのでしょう。"),
    VoicePage(kMaid, kMai22<18>, u"まさか、それからずっとお一人で……？"),
    Figure1(kMaidStands), Figure2(kBishopSideSpeaks),
    VoicePage(kBishop, kCel22<21>, u"ただ一人、幼い王子だけが忠臣に守られ、", u"この国へ逃れたのです。"),
    VoicePage(kBishop, kCel22<22>, u"以来、名を隠し、", u"流れの騎士として生きてきたのでしょう。"),
    Figure2(kBishopSide),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(1676)", u"ノエルがかわいそう", u"協会は悪くないわ", u"協会のやり方は厳しすぎたわ"),
    Branch(Ties::Pity, Ties::NotWrong, Ties::TooHarsh),
    Goto(Ties::Evening),
    Label(Ties::Pity),
    Page(kPrincess, u"ノエルがかわいそう"),
    Figure1(kMaidSpeaks),
    VoicePage(kMaid, kMai22<19>, u"ええ……本当に。"),
    Figure1(kMaidWorried),
    VoicePage(kMaid, kMai22<20>, u"あの方がいつも冷たくなさるのも、", u"きっとそのせいですわね。"),
    Goto(Ties::Evening),
    Label(Ties::NotWrong),
    Page(kPrincess, u"協会は悪くないわ"),
    Figure1(kMaidWorried),
    VoicePage(kMaid, kMai22<21>, u"姫様……。", u"それは、そうかもしれませんけれど。"),
    Figure1(kMaidStartled),
    VoicePage(kMaid, kMai22<22>, u"ノエル様の前では、", u"どうかおっしゃらないでくださいませね。"),
    Figure1(kMaidStands), Figure2(kBishopSideSpeaks),
    VoicePage(kBishop, kCel22<23>, u"殿下のお言葉、ありがたく頂戴します。"),
    VoicePage(kBishop, kCel22<24>, u"ですが彼にとって協会は、", u"仇でしかないのでしょう。"),
    Goto(Ties::Evening),
    Label(Ties::TooHarsh),
    Page(kPrincess, u"協会のやり方は厳しすぎたわ"),
    Figure1(kMaidStartled),
    VoicePage(kMaid, kMai22<23>, u"ひ、姫様……！"),
    Figure1(kMaidStands), Figure2(kBishopSideSpeaks),
    VoicePage(kBishop, kCel22<25>, u"……おっしゃるとおりかもしれません。"),
    VoicePage(kBishop, kCel22<26>, u"私どもは今も、その問いを", u"抱え続けております。"),
    Label(Ties::Evening),
    // That evening, with his retainer.
    ClearScreen(), Backdrop(kPlainBackdrop), Transition(20), Music(0, nullptr), Pause(20),
    Backdrop(kBac<"ha090000">), Figure1(kNoelStands), Wait(20, 20),
    TextWindow(),
    RetainerSpeaks(),
    Page(kRetainer, u"若様、お顔の色が優れませんな。", u"何かございましたか。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe22<25>, u"……協会の司教に会った。", u"あの国を滅ぼした連中の一人だ。"),
    IfWork(kFirstAnswer, Cmp::Eq, 2, Ties::Ashamed),
    VoicePage(kNoel, kNoe22<29>, u"姫様まで、あの男の側に立った。"),
    Figure1(kNoelBroods),
    VoicePage(kNoel, kNoe22<30>, u"……結局、", u"誰も僕の味方じゃないんだ。"),
    Goto(Ties::Betrayed),
    Label(Ties::Ashamed),
    VoicePage(kNoel, kNoe22<26>, u"姫様の前で、剣を抜いてしまった。"),
    Figure1(kNoelBroods),
    VoicePage(kNoel, kNoe22<27>, u"あの人は、なぜ怒るのかと", u"僕に訊いてくれたのに。"),
    VoicePage(kNoel, kNoe22<28>, u"……あんな姿、", u"見せたくなかったな。"),
    Label(Ties::Betrayed),
    RetainerSpeaks(),
    Page(kRetainer, u"若様……。", u"今宵はもう、お休みなさいませ。"),
    OutsideReplay(Ties::Rewarded, AddAffinity(1, 26, 1000), AddAffinity(26, 1, 1000)),
    EndScene());

// ---------------------------------------------------------------- home bonds
template <int Line> constexpr const char16_t* kNoe4510s11 = kVce<"noe", 4510, 11, Line>;
template <int Line> constexpr const char16_t* kNoe4510s21 = kVce<"noe", 4510, 21, Line>;
template <int Line> constexpr const char16_t* kNoe4552s12 = kVce<"noe", 4552, 12, Line>;

// His room: the opening of the home-bonds chapters, and the text window.
constexpr auto HomeBondsOpening(int seenFlag, const char16_t* backdrop)
{
    return Steps(SceneOpening(seenFlag), Music(30, kMus<"03">), Backdrop(backdrop), Figure1(kNoelStands), Wait(30, 30),
        TextWindow());
}

constexpr auto kScr4510HomeBonds1 = Steps(
    HomeBondsOpening(82, kBac<"ha120000">),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4510s11<1>, u"……今月の給金だ。", u"全部、蓄えに回しておいてくれ。"),
    VoicePage(kNoel, kNoe4510s11<2>, u"国を取り戻すには、", u"金がいくらあっても足りない。"),
    RetainerSpeaks(),
    Page(kRetainer, u"若様、それでは若様のお食事が……。"),
    Page(kRetainer, u"このところ、パンと水ばかりでは", u"ございませんか。"),
    NoelSpeaks(kNoelShrugs),
    VoicePage(kNoel, kNoe4510s11<3>, u"食べてるさ。死なない程度にはな。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4510s11<4>, u"騎士の給金なんて、たかが知れてる。", u"切り詰めるしかないだろう。"),
    VoicePage(kNoel, kNoe4510s11<5>, u"兵を雇うにも、武具を揃えるにも、", u"金が要るんだ。"),
    RetainerSpeaks(),
    Page(kRetainer, u"お志はご立派です。ですが、", u"若様がお倒れになっては元も子もございません。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe4510s11<6>, u"……うるさいな。"),
    VoicePage(kNoel, kNoe4510s11<7>, u"わかった、わかったよ。", u"明日は肉でも食べる。"),
    VoicePage(kNoel, kNoe4510s11<8>, u"だから、そんな顔をするな。"),
    RetainerSpeaks(),
    Page(kRetainer, u"……お約束でございますよ、若様。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe4510s11<9>, u"……父上なら、", u"こんな時どうしただろうな。"),
    EndScene());

constexpr auto kScr4510HomeBonds2 = Steps(
    HomeBondsOpening(83, kBac<"ha120000">),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4510s21<1>, u"……何だ、その手紙は。"),
    RetainerSpeaks(),
    Page(kRetainer, u"旧臣たちからでございます。", u"若様に、ぜひお読みいただきたいと。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4510s21<2>, u"旧臣……。", u"まだ生き延びている者がいたのか。"),
    VoicePage(kNoel, kNoe4510s21<3>, u"……『王国再興の旗を掲げる時が来た。", u"殿下のお帰りをお待ちする』……か。"),
    RetainerSpeaks(),
    Page(kRetainer, u"皆、若様のお帰りを待ち望んでおります。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe4510s21<4>, u"……馬鹿なことを。"),
    RetainerSpeaks(),
    Page(kRetainer, u"若様？"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe4510s21<5>, u"今の僕に、何ができる。", u"兵もない、金もない。"),
    VoicePage(kNoel, kNoe4510s21<6>, u"旗を掲げたところで、", u"協会と諸国に潰されるだけだ。"),
    VoicePage(kNoel, kNoe4510s21<7>, u"これ以上、誰も死なせたくない。"),
    RetainerSpeaks(),
    Page(kRetainer, u"……では、お返事は。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe4510s21<8>, u"関わるつもりはない、と伝えてくれ。"),
    VoicePage(kNoel, kNoe4510s21<9>, u"国は、いつか必ず取り戻す。", u"だがそれは、僕自身の手でだ。"),
    VoicePage(kNoel, kNoe4510s21<10>, u"……あいつらを巻き込むつもりはない。"),
    RetainerSpeaks(),
    Page(kRetainer, u"……かしこまりました。"),
    EndScene());

constexpr auto kScr4552HomeBonds3 = Steps(
    HomeBondsOpening(84, kBac<"ha310000">),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4552s12<1>, u"また手紙か。"),
    RetainerSpeaks(),
    Page(kRetainer, u"はい。旧臣たちから、", u"新しい知らせでございます。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4552s12<2>, u"……読む前から、", u"いやな予感しかしないな。"),
    VoicePage(kNoel, kNoe4552s12<3>, u"『この国に騒ぎを起こし、", u"協会の目を引きつけよ』……？"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe4552s12<4>, u"『協会がこの国へ乗り出した隙に、", u"故国で兵を挙げる』……だと。"),
    RetainerSpeaks(),
    Page(kRetainer, u"……若様、これは。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe4552s12<5>, u"この国を、囮にしろということか。"),
    RetainerSpeaks(),
    Page(kRetainer, u"旧臣たちも、必死なのでございましょう。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe4552s12<6>, u"必死なら、何をしてもいいのか。"),
    RetainerSpeaks(),
    Page(kRetainer, u"……いえ。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4552s12<7>, u"この国は、姫様の国だ。"),
    VoicePage(kNoel, kNoe4552s12<8>, u"僕を雇ってくれた人の国を、", u"踏み台にするつもりはない。"),
    VoicePage(kNoel, kNoe4552s12<9>, u"そんなことをしたら、", u"協会と何が違う。"),
    RetainerSpeaks(),
    Page(kRetainer, u"……ごもっともでございます。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4552s12<10>, u"すぐに返事を書け。", u"この国には一切、手を出すなと。"),
    RetainerSpeaks(),
    Page(kRetainer, u"かしこまりました。"),
    Page(kRetainer, u"ですが若様、旧臣たちが", u"素直に従うかどうか……。"),
    Page(kRetainer, u"皆、長いあいだ", u"この日を待っていたのです。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe4552s12<11>, u"……わかってる。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4552s12<12>, u"だから、僕の名で命じるんだ。"),
    VoicePage(kNoel, kNoe4552s12<13>, u"王子として、", u"最初で最後の命令だ。"),
    RetainerSpeaks(),
    Page(kRetainer, u"若様……。"),
    Page(kRetainer, u"では、この手紙は燃やしておきましょう。", u"人目に触れては厄介でございます。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4552s12<14>, u"いや、これは僕が持っておく。"),
    VoicePage(kNoel, kNoe4552s12<15>, u"あいつらが何をしようとしたか、", u"忘れないためにな。"),
    RetainerSpeaks(),
    Page(kRetainer, u"……承知いたしました。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe4552s12<16>, u"それに、もし何かあった時は、", u"これが証拠になる。"),
    VoicePage(kNoel, kNoe4552s12<17>, u"この国の誰も巻き込まない。", u"……それが、僕の務めだ。"),
    RetainerSpeaks(),
    Page(kRetainer, u"若様は、お父上によく似てこられましたな。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe4552s12<18>, u"……やめてくれ。"),
    VoicePage(kNoel, kNoe4552s12<19>, u"父上は、国を守れなかった。"),
    VoicePage(kNoel, kNoe4552s12<20>, u"僕は……今度こそ、守ってみせる。"),
    RetainerSpeaks(),
    Page(kRetainer, u"……はい、若様。"),
    EndScene());

// ---------------------------------------------------------------- for the homeland
template <int Line> constexpr const char16_t* kNoe13 = kVce<"noe", 4552, 13, Line>;
template <int Line> constexpr const char16_t* kMai13 = kVce<"mai", 4552, 13, Line>;

// Noel in the uniform on layer 1 and the maid on layer 2.
constexpr std::array<Step, 2> InUniform(const char16_t* noel, const char16_t* maid)
{
    return { Figure1(noel), Figure2(maid) };
}

constexpr auto kScr4552ForTheHomeland = Steps(
    // The uniform is on him from here, in the replay as well.
    SceneOpening(85), SetVar(740, 1),
    Music(30, kMus<"06">), Backdrop(kBac<"ha310000">), Figure1(kNoelFacing), Figure2(kMaidSide), Wait(30, 30),
    TextWindow(), Figure2(kMaidInsists),
    VoicePage(kMaid, kMai13<1>, u"ノエル様！　やっと見つけましたわ！"),
    Figure1(kNoelFacingSpeaks), Figure2(kMaidSide),
    VoicePage(kNoel, kNoe13<1>, u"……また、あなたですか。"),
    VoicePage(kNoel, kNoe13<2>, u"服の話なら、", u"お断りしたはずですよ。"),
    ClearLayer(Layer::Face), Figure1(kNoelFacing), Figure2(kMaidInsists),
    VoicePage(kMaid, kMai13<2>, u"いいえ、今日という今日は", u"着ていただきます！"),
    VoicePage(kMaid, kMai13<3>, u"ご覧なさいませ、その裾。", u"すっかりほつれてしまって。"),
    Figure1(kNoelFacingBroods), Figure2(kMaidSide),
    VoicePage(kNoel, kNoe13<3>, u"……放っておいてください。"),
    Figure1(kNoelFacing), Figure2(kMaidSideSpeaks),
    VoicePage(kMaid, kMai13<4>, u"放ってはおけませんわ。", u"姫様の騎士なんですもの。"),
    Figure2(kMaidInsists),
    VoicePage(kMaid, kMai13<5>, u"さあ、いらしてくださいませ！"),
    Figure1(kNoelFacingAway), Figure2(kMaidSide),
    VoicePage(kNoel, kNoe13<4>, u"ちょ、ちょっと……！", u"引っ張らないでください！"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha310000">), Wait(20, 20),
    // In the uniform.
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    VoicePage(kMaid, kMai13<6>, u"実はこの服、", u"姫様からの贈り物なのですよ。"),
    ClearLayer(Layer::Face), Figure1(kNoelUniformSpeaks),
    VoicePage(kNoel, kNoe13<5>, u"……姫様から？"),
    InUniform(kNoelUniform, kMaidSmiles),
    VoicePage(kMaid, kMai13<7>, u"まあ！　よくお似合いですわ！"),
    InUniform(kNoelUniform, kMaidSideSpeaks),
    VoicePage(kMaid, kMai13<8>, u"やっぱり、寸法はぴったりでしたわね。"),
    InUniform(kNoelUniformAway, kMaidSide),
    VoicePage(kNoel, kNoe13<6>, u"……窮屈です。"),
    InUniform(kNoelUniform, kMaidSmiles),
    VoicePage(kMaid, kMai13<9>, u"すぐに慣れますわ。", u"姫様も、きっとお喜びになります。"),
    InUniform(kNoelUniformBroods, kMaidSide),
    VoicePage(kNoel, kNoe13<7>, u"……姫様が、僕のために。"),
    InUniform(kNoelUniform, kMaidSideSpeaks),
    VoicePage(kMaid, kMai13<10>, u"ええ。ノエル様がいつまでも古いお召し物なのを、", u"気にかけておられましたの。"),
    InUniform(kNoelUniformAway, kMaidSide),
    VoicePage(kNoel, kNoe13<8>, u"……礼は、言っておきます。"),
    InUniform(kNoelUniform, kMaidSideSpeaks),
    VoicePage(kMaid, kMai13<11>, u"では、この古いお召し物は", u"わたくしが繕っておきますわね。"),
    InUniform(kNoelUniformBroods, kMaidSighs),
    VoicePage(kNoel, kNoe13<9>, u"いや、それは……！"),
    VoicePage(kNoel, kNoe13<10>, u"……それは、大事な服なんです。", u"乱暴に扱わないでください。"),
    ClearLayer(Layer::Figure1), Sound(kNoelExit), Wait(10, 30), Pause(30),
    Figure2(kMaidPuzzled),
    VoicePage(kMaid, kMai13<12>, u"……行ってしまわれましたわ。"),
    Figure2(kMaidQuiet),
    VoicePage(kMaid, kMai13<13>, u"そんなに大事なお召し物なのかしら。"),
    Figure2(kMaidWonders),
    VoicePage(kMaid, kMai13<14>, u"あら？　内側に、何か……。"),
    VoicePage(kMaid, kMai13<15>, u"これは……封をした手紙ですわ。"),
    Figure2(kMaidPuzzled),
    VoicePage(kMaid, kMai13<16>, u"ノエル様宛て、かしら……。", u"どうしてこんなところに。"),
    EndScene());

constexpr SceneDef kScenes[] = {
    Scene<kScr4500GlassSoul1>(u"Scr4500GlassSoul1"),
    Scene<kScr4552GlassSoul2>(u"Scr4552GlassSoul2"),
    Scene<kScr4552GlassSoul3>(u"Scr4552GlassSoul3"),
    Scene<kScr4500AssociationTies>(u"Scr4500AssociationTies"),
    Scene<kScr4510HomeBonds1>(u"Scr4510HomeBonds1"),
    Scene<kScr4510HomeBonds2>(u"Scr4510HomeBonds2"),
    Scene<kScr4552HomeBonds3>(u"Scr4552HomeBonds3"),
    Scene<kScr4552ForTheHomeland>(u"Scr4552ForTheHomeland"),
    // The name the rules and the gallery give the same chapter.
    Scene<kScr4552ForTheHomeland>(u"Scr4552ForLoveOfHomeland"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight26HomelandScenes()
{
    return kScenes;
}

} // namespace GTav
