// Knight 26, Noel: the last four chapters of his story. The plotters'
// letter he kept reaches the court; questioned by the regent he begs the
// princess to believe him, and her answer keeps him or sends him away for
// good (the answer is left for the caller in the scene choice word). Then
// the former retainers gather armed men against the association; the maid
// sends him to warn its bishop, who tells him to put them down himself;
// he does, the bishop saves their lives, and the association means to give
// his kingdom back to him.
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr const char16_t* kNoel = Cast::kNoel.plate;
constexpr const char16_t* kBishop = CallCast::kCelestin;
constexpr const char16_t* kRetainer = Cast::kOldRetainer.plate;
constexpr const char16_t* kSon = Cast::kRetainerSon.plate;
constexpr const char16_t* kPlotter = Cast::kPlotterKnight.plate;
constexpr const char16_t* kPlotters = Cast::kPlotterKnights.plate;

constexpr const char16_t* kNoelFacing = kCha<"cc051020">;
constexpr const char16_t* kNoelFacingSpeaks = kCha<"cc051021">;
constexpr const char16_t* kNoelFacingAway = kCha<"cc051221">;
constexpr const char16_t* kNoelFacingBroods = kCha<"cc051421">;
constexpr const char16_t* kNoelStands = kCha<"cc051030">;
constexpr const char16_t* kNoelSpeaks = kCha<"cc051031">;
constexpr const char16_t* kNoelEases = kCha<"cc051131">;
constexpr const char16_t* kNoelTurnsAway = kCha<"cc051231">;
constexpr const char16_t* kNoelBroods = kCha<"cc051431">;
constexpr const char16_t* kNoelAside = kCha<"cc051040">;
constexpr const char16_t* kNoelAsideSpeaks = kCha<"cc051041">;
constexpr const char16_t* kNoelAsideEases = kCha<"cc051141">;
constexpr const char16_t* kNoelAsideAway = kCha<"cc051241">;
constexpr const char16_t* kNoelAsideGrave = kCha<"cc051441">;
constexpr const char16_t* kNoelFace = kCha<"cc051001">;
constexpr const char16_t* kNoelWoundedFace = kCha<"cc051501">;
constexpr const char16_t* kMaidStands = kCha<"ca010020">;
constexpr const char16_t* kMaidSpeaks = kCha<"ca010021">;
constexpr const char16_t* kMaidSide = kCha<"ca010040">;
constexpr const char16_t* kMaidSideSpeaks = kCha<"ca010041">;
constexpr const char16_t* kMaidSmiles = kCha<"ca010121">;
constexpr const char16_t* kMaidSideSmiles = kCha<"ca010141">;
constexpr const char16_t* kMaidStartled = kCha<"ca010221">;
constexpr const char16_t* kMaidWorried = kCha<"ca010421">;
constexpr const char16_t* kMaidSideSighs = kCha<"ca010441">;
constexpr const char16_t* kRegentStands = kCha<"ca020020">;
constexpr const char16_t* kRegentSpeaks = kCha<"ca020021">;
constexpr const char16_t* kRegentSide = kCha<"ca020040">;
constexpr const char16_t* kRegentSideSpeaks = kCha<"ca020041">;
constexpr const char16_t* kRegentGrave = kCha<"ca020641">;
constexpr const char16_t* kBishopStands = kCha<"ca040020">;
constexpr const char16_t* kBishopSpeaks = kCha<"ca040021">;
constexpr const char16_t* kBishopCalm = kCha<"ca040030">;
constexpr const char16_t* kBishopCalmSpeaks = kCha<"ca040031">;
constexpr const char16_t* kBishopSide = kCha<"ca040040">;
constexpr const char16_t* kBishopSideSpeaks = kCha<"ca040041">;
constexpr const char16_t* kBishopPrays = kCha<"ca041031">;
constexpr const char16_t* kRetainerFace = kCha<"ce380001">;
constexpr const char16_t* kSonFace = kCha<"ce410001">;
constexpr const char16_t* kPlotterFace = kCha<"ce411001">;

// The old retainer or his son speaks with his face beside the text while
// Noel listens; Noel speaks with no face beside the text.
constexpr std::array<Step, 2> RetainerSpeaks()
{
    return { Figure1(kNoelStands), Face(kRetainerFace) };
}
constexpr std::array<Step, 2> NoelSpeaks(const char16_t* pose)
{
    return { Figure1(pose), Face(nullptr) };
}
constexpr std::array<Step, 2> SonSpeaks()
{
    return { Figure1(kNoelStands), Face(kSonFace) };
}

// ---------------------------------------------------------------- bond with this land
template <int Line> constexpr const char16_t* kNoe21 = kVce<"noe", 4552, 21, Line>;
template <int Line> constexpr const char16_t* kReg21 = kVce<"reg", 4552, 21, Line>;
template <int Line> constexpr const char16_t* kMai21 = kVce<"mai", 4552, 21, Line>;
template <int Line> constexpr const char16_t* kNoe22 = kVce<"noe", 4552, 22, Line>;
template <int Line> constexpr const char16_t* kReg22 = kVce<"reg", 4552, 22, Line>;
template <int Line> constexpr const char16_t* kMai22 = kVce<"mai", 4552, 22, Line>;
template <int Line> constexpr const char16_t* kNoe23 = kVce<"noe", 4552, 23, Line>;
template <int Line> constexpr const char16_t* kNoe24 = kVce<"noe", 4552, 24, Line>;
template <int Line> constexpr const char16_t* kMai24 = kVce<"mai", 4552, 24, Line>;
template <int Line> constexpr const char16_t* kNoe25 = kVce<"noe", 4552, 25, Line>;
template <int Line> constexpr const char16_t* kReg25 = kVce<"reg", 4552, 25, Line>;
template <int Line> constexpr const char16_t* kMai25 = kVce<"mai", 4552, 25, Line>;

constexpr auto kScr4552BelieveHim = Steps(
    Face(kPrincessFace),
    Page(kPrincess, u"信じるわ"),
    Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe22<1>, u"……姫様。"),
    Figure2(kNoelAsideGrave),
    VoicePage(kNoel, kNoe22<2>, u"……ありがとうございます。"),
    Figure1(kRegentSpeaks), Figure2(kNoelAside),
    VoicePage(kRegent, kReg22<1>, u"……姫様がそう仰せなら、", u"私も貴殿を信じよう。"),
    Figure1(kMaidSpeaks),
    VoicePage(kMaid, kMai22<1>, u"わたくしも信じますわ、ノエル様。"),
    Figure1(kMaidSmiles),
    VoicePage(kMaid, kMai22<2>, u"手紙を勝手にお見せしてしまって、", u"ごめんなさいませね。"),
    Figure1(kMaidStands), Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe22<3>, u"……謝らないでください。"),
    Figure2(kNoelAsideGrave),
    VoicePage(kNoel, kNoe22<4>, u"疑われて当然のことを、", u"していたんですから。"),
    Figure1(kMaidSpeaks), Figure2(kNoelAside),
    VoicePage(kMaid, kMai22<3>, u"まあ、しおらしいこと。", u"いつもそうなら、よろしいのに。"));

constexpr auto kScr4552DistrustHim = Steps(
    Face(kPrincessFace),
    Page(kPrincess, u"信じられない"),
    Figure2(kNoelAsideGrave),
    VoicePage(kNoel, kNoe23<1>, u"……そう、ですか。"),
    Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe23<2>, u"……わかりました。", u"お世話になりました、姫様。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Backdrop(kPlainBackdrop), Transition(20),
    Face(kNarrationFace),
    Page(kNarration, u"その日のうちに、ノエルは城を去った。", u"彼の行方を知る者は、誰もいなかった。"),
    // He leaves for good, in a replay as well.
    SetCondition(26, 2), SetVar(107, 1));

constexpr auto kScr4552NeverDoubted = Steps(
    Face(kPrincessFace),
    Page(kPrincess, u"最初から疑ってなんかいないわ"),
    Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe24<1>, u"……え？"),
    Figure1(kMaidSpeaks), Figure2(kNoelAside),
    VoicePage(kMaid, kMai24<1>, u"ふふ、姫様ははじめから", u"ノエル様を信じておられましたのよ。"),
    VoicePage(kMaid, kMai24<2>, u"手紙のことも、ノエル様のお口から", u"聞きたいとおっしゃって。"),
    Figure1(kMaidStands), Figure2(kNoelAsideEases),
    VoicePage(kNoel, kNoe24<2>, u"……かなわないな、姫様には。"),
    Figure2(kNoelAsideGrave),
    VoicePage(kNoel, kNoe24<3>, u"……ありがとうございます。"),
    Figure1(kMaidSpeaks), Figure2(kNoelAside),
    VoicePage(kMaid, kMai24<3>, u"よかったですわね、ノエル様。"),
    Figure1(kMaidSmiles),
    VoicePage(kMaid, kMai24<4>, u"さあ、もうそんな怖いお顔は", u"おやめくださいませ。"));

enum class Grateful { Rewarded = 1 };

constexpr auto kScr4552Gratitude = Steps(
    ClearLayer(Layer::Figure1), Figure2(kNoelEases),
    VoicePage(kNoel, kNoe25<1>, u"姫様が信じてくださるなら、", u"それだけで十分です。"),
    Figure2(kNoelBroods),
    VoicePage(kNoel, kNoe25<2>, u"ほかの誰に疑われても、構いません。"),
    Figure2(kNoelSpeaks),
    VoicePage(kNoel, kNoe25<3>, u"この剣にかけて、", u"あなたをお守りします。"),
    Figure2(kNoelEases),
    VoicePage(kNoel, kNoe25<4>, u"……柄にもないことを言いました。", u"忘れてください。"),
    Figure1(kRegentSpeaks), Figure2(kNoelAside),
    VoicePage(kRegent, kReg25<1>, u"ノエル殿。旧臣たちの動きを、", u"貴殿の知るかぎり教えてもらえるか。"),
    Figure1(kRegentStands), Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe25<5>, u"……はい。", u"僕にできることなら、何でも。"),
    Face(kNarrationFace), Figure2(kNoelAside),
    Page(kNarration, u"旧臣たちの企みは、", u"こうして宮廷の知るところとなった。"),
    Face(kPrincessFace), Figure1(kRegentSpeaks),
    VoicePage(kRegent, kReg25<2>, u"まずは備えを固めねばならぬな。"),
    Figure1(kMaidSpeaks),
    VoicePage(kMaid, kMai25<1>, u"ノエル様、これからも", u"姫様をよろしくお願いいたしますわ。"),
    OutsideReplay(Grateful::Rewarded, MutualAffinity(26, 9, 1000)));

constexpr SceneDef kBelieveHim = Scene<kScr4552BelieveHim>(u"Scr4552BelieveHim");
constexpr SceneDef kDistrustHim = Scene<kScr4552DistrustHim>(u"Scr4552DistrustHim");
constexpr SceneDef kNeverDoubted = Scene<kScr4552NeverDoubted>(u"Scr4552NeverDoubted");
constexpr SceneDef kGratitude = Scene<kScr4552Gratitude>(u"Scr4552Gratitude");

enum class Bond { Believe = 1, Distrust, NeverDoubted, End };

constexpr auto kScr4500BondWithThisLand = Steps(
    SceneOpening(86), Music(30, kMus<"06">), Backdrop(kBac<"ha310000">), Figure1(kNoelEases), Wait(30, 30),
    // In the uniform, with his retainer.
    TextWindow(), ClearLayer(Layer::Face),
    NoelSpeaks(kNoelEases),
    VoicePage(kNoel, kNoe21<1>, u"……どうだ、この格好は。"),
    RetainerSpeaks(),
    Page(kRetainer, u"よくお似合いでございます、若様。"),
    Page(kRetainer, u"まるで、お国にいらした頃のようで。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe21<2>, u"やめてくれ。", u"侍女に無理やり着せられただけだ。"),
    RetainerSpeaks(),
    Page(kRetainer, u"ですが、お顔は", u"まんざらでもなさそうですな。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe21<3>, u"……うるさい。"),
    RetainerSpeaks(),
    Page(kRetainer, u"ところで若様、", u"旧臣たちへのお返事ですが……。"),
    Page(kRetainer, u"あれから、催促の使いが", u"何度も参っております。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe21<4>, u"何度でも伝えろ。", u"僕は手を貸さない、と。"),
    RetainerSpeaks(),
    Page(kRetainer, u"……かしこまりました。"),
    Page(kRetainer, u"しかし、彼らが諦めるとは思えませぬ。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe21<5>, u"それでもだ。"),
    VoicePage(kNoel, kNoe21<6>, u"この国で騒ぎが起これば、", u"姫様のお立場が危うくなる。"),
    RetainerSpeaks(),
    Page(kRetainer, u"若様は、すっかり", u"姫様の騎士でございますな。"),
    Page(kRetainer, u"お父上がご覧になったら、", u"何とおっしゃることか。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe21<7>, u"……父上なら、きっと同じことをした。"),
    RetainerSpeaks(),
    Page(kRetainer, u"はい……きっと。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe21<8>, u"それより、例の手紙だ。", u"あれを人目に触れさせるわけにはいかない。"),
    VoicePage(kNoel, kNoe21<9>, u"旧臣たちが何を企んでいたか、", u"あれ一通でわかってしまう。"),
    RetainerSpeaks(),
    Page(kRetainer, u"若様が、お手元に", u"置いておられるのでは？"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe21<10>, u"ああ。前の服の内側に、", u"縫い込んで……。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe21<11>, u"……待て。前の服は、どこへやった。"),
    RetainerSpeaks(),
    Page(kRetainer, u"侍女殿が、繕うとおっしゃって", u"持って行かれましたが……。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe21<12>, u"……しまった。"),
    VoicePage(kNoel, kNoe21<13>, u"あの侍女のことだ。", u"隅々まで調べるに決まってる。"),
    VoicePage(kNoel, kNoe21<14>, u"あれを見られたら、", u"僕が企みに加わっていると思われる。"),
    VoicePage(kNoel, kNoe21<15>, u"……いや、もう遅いかもしれない。"),
    RetainerSpeaks(),
    Page(kRetainer, u"若様、すぐに取り戻しに参りましょう。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe21<16>, u"取り戻してどうする。", u"隠せば、それこそ疑われるだけだ。"),
    RetainerSpeaks(),
    Page(kRetainer, u"では、いかがなさるおつもりで。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe21<17>, u"……正直に話すしかない。"),
    VoicePage(kNoel, kNoe21<18>, u"僕は企みを断った。", u"それが本当のことだ。"),
    VoicePage(kNoel, kNoe21<19>, u"信じてもらえるかどうかは、", u"わからないけどな。"),
    NoelSpeaks(kNoelEases),
    VoicePage(kNoel, kNoe21<20>, u"……姫様なら、あるいは。"),
    RetainerSpeaks(),
    Page(kRetainer, u"若様……。"),
    Page(kRetainer, u"わたくしも、ご一緒いたします。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe21<21>, u"いや、来なくていい。"),
    VoicePage(kNoel, kNoe21<22>, u"これは、僕が自分で", u"けりをつけることだ。"),
    RetainerSpeaks(),
    Page(kRetainer, u"……承知いたしました。"),
    Page(kRetainer, u"どうか、お気をつけて。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe21<23>, u"ああ。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe21<24>, u"……もし戻らなかったら、国のことは忘れて", u"静かに暮らしてくれ。"),
    RetainerSpeaks(),
    Page(kRetainer, u"縁起でもないことを。"),
    NoelSpeaks(kNoelEases),
    VoicePage(kNoel, kNoe21<25>, u"……冗談だよ。"),
    RetainerSpeaks(),
    Page(kRetainer, u"若様……。", u"ご武運を。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Sound(kSnd<"012">), Pause(20),
    Backdrop(kBac<"ha080000">), Figure1(kRegentStands), Figure2(kNoelAsideGrave), Wait(20, 20),
    // The questioning.
    WindowWithFace(), Figure1(kRegentSpeaks),
    VoicePage(kRegent, kReg21<1>, u"ノエル殿。", u"この手紙に見覚えはおありか。"),
    Figure1(kRegentStands), Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe21<26>, u"……はい。"),
    Figure1(kRegentSpeaks), Figure2(kNoelAside),
    VoicePage(kRegent, kReg21<2>, u"侍女殿が、貴殿の古い服から見つけたものだ。", u"この国に騒ぎを起こせと書いてある。"),
    Figure1(kRegentStands), Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe21<27>, u"……知っています。", u"僕のところに届いた手紙ですから。"),
    Figure1(kMaidStartled), Figure2(kNoelAside),
    VoicePage(kMaid, kMai21<1>, u"ノエル様……。", u"わたくし、繕い物をしていて、つい……。"),
    Figure1(kMaidStands),
    VoicePage(kMaid, kMai21<2>, u"黙っているわけにもいかず、", u"摂政様にお見せしたのです。"),
    Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe21<28>, u"……いいんです。", u"あなたのせいじゃありません。"),
    Figure2(kNoelAsideAway),
    VoicePage(kNoel, kNoe21<29>, u"隠していた僕が悪いんです。"),
    Figure1(kRegentSpeaks), Figure2(kNoelAside),
    VoicePage(kRegent, kReg21<3>, u"では、申し開きを聞こう。", u"貴殿は、この企みに加わっておるのか。"),
    Figure1(kRegentStands), Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe21<30>, u"いいえ。"),
    VoicePage(kNoel, kNoe21<31>, u"僕は、はっきり断りました。", u"この国には手を出すな、と。"),
    VoicePage(kNoel, kNoe21<32>, u"その手紙を手元に置いたのは、", u"あいつらの企みの証として残すためです。"),
    Figure1(kRegentSpeaks), Figure2(kNoelAside),
    VoicePage(kRegent, kReg21<4>, u"口では何とでも言える。", u"それを証し立てられるのか。"),
    Figure1(kRegentStands), Figure2(kNoelAsideGrave),
    VoicePage(kNoel, kNoe21<33>, u"……証なんて、ありません。"),
    VoicePage(kNoel, kNoe21<34>, u"あるのは、僕の言葉だけです。"),
    Figure2(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe21<35>, u"……姫様。"),
    VoicePage(kNoel, kNoe21<36>, u"僕は国を失いました。", u"でも、騎士の誇りまで失ったつもりはない。"),
    VoicePage(kNoel, kNoe21<37>, u"この国を裏切るような真似は、", u"決してしません。"),
    Figure2(kNoelAsideGrave),
    VoicePage(kNoel, kNoe21<38>, u"どうか……僕を信じてください。"),
    Figure2(kNoelAside),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(3176)", u"信じるわ", u"信じられない", u"最初から疑ってなんかいないわ")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Bond::Believe, Bond::Distrust, Bond::NeverDoubted),
    Goto(Bond::End),
    Label(Bond::Believe),
    Call(kBelieveHim), Call(kGratitude),
    Goto(Bond::End),
    Label(Bond::Distrust),
    Call(kDistrustHim),
    Goto(Bond::End),
    Label(Bond::NeverDoubted),
    Call(kNeverDoubted), Call(kGratitude),
    Label(Bond::End),
    EndScene());

// ---------------------------------------------------------------- lost royal 1
template <int Line> constexpr const char16_t* kReg4510 = kVce<"reg", 4510, 21, Line>;
template <int Line> constexpr const char16_t* kMai4510 = kVce<"mai", 4510, 21, Line>;

enum class Lost1 { Funny = 1, Quiet, Means, Plot };

// The regent on layer 1 and the maid on layer 2: the speaker's pose and the
// other's.
constexpr std::array<Step, 2> RegentTalks(const char16_t* regent)
{
    return { Figure1(regent), Figure2(kMaidStands) };
}
constexpr std::array<Step, 2> MaidTalks(const char16_t* maid)
{
    return { Figure1(kRegentSide), Figure2(maid) };
}

constexpr auto kScr4500LostRoyal1 = Steps(
    SceneOpening(87), Music(30, kMus<"06">), Backdrop(kBac<"ha080000">), Figure1(kRegentSide), Figure2(kMaidStands),
    Wait(30, 30),
    WindowWithFace(),
    RegentTalks(kRegentSideSpeaks),
    VoicePage(kRegent, kReg4510<1>, u"……旧臣どもの動きが、どうにも読めぬ。"),
    MaidTalks(kMaidSpeaks),
    VoicePage(kMaid, kMai4510<1>, u"摂政様、さっきから同じところを", u"行ったり来たりなさってますわ。"),
    RegentTalks(kRegentSideSpeaks),
    VoicePage(kRegent, kReg4510<2>, u"考えごとをしておるのだ。", u"邪魔をせんでくれ。"),
    MaidTalks(kMaidSmiles),
    VoicePage(kMaid, kMai4510<2>, u"床がすり減ってしまいますわよ。", u"それとも、お悩みのあまり", u"座り方をお忘れになったのかしら。"),
    Figure2(kMaidStands),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(3557)", u"あなたって面白いわね", u"少し静かにしていて", u"摂政、どういうことなの？"),
    Branch(Lost1::Funny, Lost1::Quiet, Lost1::Means),
    Goto(Lost1::Plot),
    Label(Lost1::Funny),
    Page(kPrincess, u"あなたって面白いわね"),
    Figure2(kMaidWorried),
    VoicePage(kMaid, kMai4510<3>, u"あら、褒められてしまいましたわ。", u"……でも、摂政様はお怒りのようですわね。"),
    Goto(Lost1::Plot),
    Label(Lost1::Quiet),
    Page(kPrincess, u"少し静かにしていて"),
    Figure2(kMaidWorried),
    VoicePage(kMaid, kMai4510<4>, u"も、申し訳ございません……。"),
    Goto(Lost1::Plot),
    Label(Lost1::Means),
    Page(kPrincess, u"摂政、どういうことなの？"),
    Figure2(kMaidWorried),
    VoicePage(kMaid, kMai4510<5>, u"そうですわ。摂政様、", u"姫様にもお話しくださいませ。"),
    Label(Lost1::Plot),
    RegentTalks(kRegentSideSpeaks),
    VoicePage(kRegent, kReg4510<3>, u"ノエル殿の旧臣どもが、", u"武器を集めておるとの知らせがあった。"),
    VoicePage(kRegent, kReg4510<4>, u"それも一人や二人ではない。", u"騎士崩れが何十人と集まっておるらしい。"),
    MaidTalks(kMaidStartled),
    VoicePage(kMaid, kMai4510<6>, u"まあ……！", u"まさか、この国で騒ぎを？"),
    RegentTalks(kRegentSideSpeaks),
    VoicePage(kRegent, kReg4510<5>, u"ノエル殿は、この国に手を出すなと", u"命じたと申していた。"),
    MaidTalks(kMaidSpeaks),
    VoicePage(kMaid, kMai4510<7>, u"でしたら、ひとまずは安心ですわね。"),
    MaidTalks(kMaidWorried),
    VoicePage(kMaid, kMai4510<8>, u"……あら？　では、その方々は", u"何のために集まっているのです？"),
    RegentTalks(kRegentSideSpeaks),
    VoicePage(kRegent, kReg4510<6>, u"そこだ。"),
    VoicePage(kRegent, kReg4510<7>, u"この国でないとすれば、", u"狙いは別にある。"),
    RegentTalks(kRegentGrave),
    VoicePage(kRegent, kReg4510<8>, u"……協会だ。故国を滅ぼした協会に、", u"恨みを晴らすつもりやもしれぬ。"),
    MaidTalks(kMaidStartled),
    VoicePage(kMaid, kMai4510<9>, u"協会の方々を、襲うと……？"),
    MaidTalks(kMaidWorried),
    VoicePage(kMaid, kMai4510<10>, u"そんなことになったら、", u"大変なことになりますわ。"),
    RegentTalks(kRegentSideSpeaks),
    VoicePage(kRegent, kReg4510<9>, u"うむ。協会の者が", u"この国の中で襲われれば、"),
    VoicePage(kRegent, kReg4510<10>, u"協会はこの国の責を問うであろう。"),
    VoicePage(kRegent, kReg4510<11>, u"姫様の試練にも、", u"障りが出るやもしれぬ。"),
    MaidTalks(kMaidSpeaks),
    VoicePage(kMaid, kMai4510<11>, u"では、司教様に", u"お知らせしなくては！"),
    RegentTalks(kRegentSideSpeaks),
    VoicePage(kRegent, kReg4510<12>, u"そうだ。だが、表立って", u"使者を送るわけにもいかぬ。"),
    VoicePage(kRegent, kReg4510<13>, u"旧臣どもに気取られれば、", u"かえって事を急がせかねん。"),
    RegentTalks(kRegentGrave),
    VoicePage(kRegent, kReg4510<14>, u"誰か、内々に司教殿のもとへ", u"走れる者がおればよいのだが……。"),
    MaidTalks(kMaidSmiles),
    VoicePage(kMaid, kMai4510<12>, u"それでしたら、ノエル様に", u"お願いしてはいかがでしょう。"),
    RegentTalks(kRegentSideSpeaks),
    VoicePage(kRegent, kReg4510<15>, u"ノエル殿に？", u"しかし、あの二人は……。"),
    MaidTalks(kMaidSpeaks),
    VoicePage(kMaid, kMai4510<13>, u"だからこそですわ。ノエル様のお言葉なら、", u"旧臣の方々も耳を貸すかもしれません。"),
    VoicePage(kMaid, kMai4510<14>, u"それに、司教様と向き合う", u"よい折になるかもしれませんもの。"),
    RegentTalks(kRegentSideSpeaks),
    VoicePage(kRegent, kReg4510<16>, u"……ふむ。一理あるな。"),
    VoicePage(kRegent, kReg4510<17>, u"では侍女殿、ノエル殿には", u"侍女殿から伝えてもらえるか。"),
    MaidTalks(kMaidSmiles),
    VoicePage(kMaid, kMai4510<15>, u"お任せくださいませ！"),
    EndScene());

// ---------------------------------------------------------------- lost royal 2
template <int Line> constexpr const char16_t* kNoe31 = kVce<"noe", 4552, 31, Line>;
template <int Line> constexpr const char16_t* kMai31 = kVce<"mai", 4552, 31, Line>;
template <int Line> constexpr const char16_t* kCel31 = kVce<"cel", 4552, 31, Line>;

enum class Lost2 { Rewarded = 1 };

// Noel on layer 1 and the maid or the bishop on layer 2.
constexpr std::array<Step, 2> Pair(const char16_t* noel, const char16_t* other)
{
    return { Figure1(noel), Figure2(other) };
}

constexpr auto kScr4552LostRoyal2 = Steps(
    SceneOpening(88), Music(30, kMus<"06">), Backdrop(kBac<"ha080000">), Figure1(kNoelFacing), Figure2(kMaidSide),
    Wait(30, 30),
    TextWindow(),
    Pair(kNoelFacingSpeaks, kMaidSide),
    VoicePage(kNoel, kNoe31<1>, u"……話って何ですか。"),
    VoicePage(kNoel, kNoe31<2>, u"わざわざ呼び出すなんて、珍しいですね。"),
    Pair(kNoelFacing, kMaidSideSpeaks),
    VoicePage(kMaid, kMai31<1>, u"ノエル様に、お願いがございますの。"),
    Pair(kNoelFacingSpeaks, kMaidSide),
    VoicePage(kNoel, kNoe31<3>, u"お願い？"),
    Pair(kNoelFacingAway, kMaidSide),
    VoicePage(kNoel, kNoe31<4>, u"……また服の話じゃないでしょうね。"),
    Pair(kNoelFacing, kMaidSideSmiles),
    VoicePage(kMaid, kMai31<2>, u"違いますわ。", u"旧臣の方々のことです。"),
    Pair(kNoelFacingBroods, kMaidSide),
    VoicePage(kNoel, kNoe31<5>, u"……あいつらが、何か？"),
    Pair(kNoelFacing, kMaidSideSighs),
    VoicePage(kMaid, kMai31<3>, u"武器を集めて、協会の方々を", u"襲うつもりかもしれないと。"),
    Pair(kNoelFacing, kMaidSideSpeaks),
    VoicePage(kMaid, kMai31<4>, u"司教様に、内々にお知らせしたいのです。", u"ノエル様に行っていただけませんか。"),
    Pair(kNoelFacingBroods, kMaidSide),
    VoicePage(kNoel, kNoe31<6>, u"……僕に、あの男のところへ行けと？"),
    Pair(kNoelFacing, kMaidSideSpeaks),
    VoicePage(kMaid, kMai31<5>, u"ノエル様にしか、", u"お願いできないことですわ。"),
    Pair(kNoelFacingAway, kMaidSide),
    VoicePage(kNoel, kNoe31<7>, u"……冗談じゃない。"),
    Pair(kNoelFacingBroods, kMaidSide),
    VoicePage(kNoel, kNoe31<8>, u"でも、あいつらを止められるのは", u"僕しかいない、か。"),
    Pair(kNoelFacingSpeaks, kMaidSide),
    VoicePage(kNoel, kNoe31<9>, u"……わかりました。"),
    Pair(kNoelFacing, kMaidSideSmiles),
    VoicePage(kMaid, kMai31<6>, u"ありがとうございます！", u"姫様も、きっとお喜びになりますわ。"),
    Pair(kNoelFacingAway, kMaidSide),
    VoicePage(kNoel, kNoe31<10>, u"姫様のためじゃありません。", u"……自分の始末を、つけに行くだけです。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Music(0, nullptr),
    Backdrop(kBac<"ha310000">), Figure1(kNoelStands), Wait(20, 20),
    // The bishop comes to him.
    TextWindow(), Figure1(kNoelTurnsAway),
    VoicePage(kNoel, kNoe31<11>, u"……とはいえ、どうやって", u"司教に会えばいいんだか。"),
    Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe31<12>, u"おい、誰かいないか。", u"馬の支度を……。"),
    Sound(kSnd<"028">), Pair(kNoelFacingAway, kBishopSide),
    VoicePage(kNoel, kNoe31<13>, u"……！？　あなたは……。"),
    Music(0, kMus<"11">),
    VoicePage(kNoel, kNoe31<14>, u"司教……！", u"どうしてここに。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<1>, u"お待ちしておりました、ノエル殿。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe31<15>, u"……待っていた？"),
    VoicePage(kNoel, kNoe31<16>, u"僕が来ることを、", u"知っていたんですか。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<2>, u"協会の目は、どこにでもございます。", u"旧臣の方々の動きも、存じております。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe31<17>, u"……なら、話は早い。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<3>, u"ええ。あなたが何を", u"言いに来られたのかも。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe31<18>, u"あいつらは、あなたたちを襲うつもりだ。", u"気をつけてください。"),
    Face(kNarrationFace), Figure1(kNoelFacing),
    Page(kNarration, u"司教は静かに頷いた。", u"その顔には、驚きの色ひとつなかった。"),
    Page(kNarration, u"協会はすでに、", u"旧臣たちの隠れ家を突き止めていたのである。"),
    ClearLayer(Layer::Face),
    Pair(kNoelFacingBroods, kBishopSide),
    VoicePage(kNoel, kNoe31<19>, u"……わかっていて、", u"何もしないつもりですか。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<4>, u"いいえ。協会は、", u"襲われるのを待つつもりはありません。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe31<20>, u"……どういう意味です。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<5>, u"協会に刃を向ける者は、", u"協会の手で取り除かれます。"),
    VoicePage(kBishop, kCel31<6>, u"十年前と、同じように。"),
    Pair(kNoelFacingBroods, kBishopSide),
    VoicePage(kNoel, kNoe31<21>, u"……あいつらを、消すつもりか。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<7>, u"それが、協会の決まりです。"),
    Music(30, nullptr),
    VoicePage(kBishop, kCel31<8>, u"ですが、ひとつだけ", u"道がございます。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe31<22>, u"……道？"),
    Music(30, kMus<"04">),
    VoicePage(kNoel, kNoe31<23>, u"言ってください。", u"あいつらを救えるなら、何でもする。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<9>, u"あなたご自身の手で、", u"彼らを鎮めるのです。"),
    VoicePage(kBishop, kCel31<10>, u"協会が動く前に、ただお一人で。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe31<24>, u"……僕一人で？"),
    VoicePage(kNoel, kNoe31<25>, u"相手は何十人もいるんですよ。"),
    Pair(kNoelFacingBroods, kBishopSide),
    VoicePage(kNoel, kNoe31<26>, u"それに、あいつらは", u"僕の家に仕えてきた者たちだ。"),
    VoicePage(kNoel, kNoe31<27>, u"その者たちに、", u"剣を向けろというんですか。"),
    Pair(kNoelFacingAway, kBishopSide),
    VoicePage(kNoel, kNoe31<28>, u"……ひどいことを言う。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<11>, u"ひどいことは、承知の上です。"),
    VoicePage(kBishop, kCel31<12>, u"ですが、それ以外に", u"彼らが生き延びる道はありません。"),
    Pair(kNoelFacingBroods, kBishopSide),
    VoicePage(kNoel, kNoe31<29>, u"……。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe31<30>, u"……あなたたちは、いつもそうだ。"),
    VoicePage(kNoel, kNoe31<31>, u"正しい顔をして、", u"人に一番つらいことを押しつける。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<13>, u"……否定はいたしません。"),
    VoicePage(kBishop, kCel31<14>, u"私どもは、そういう者です。"),
    Pair(kNoelFacingBroods, kBishopSide),
    VoicePage(kNoel, kNoe31<32>, u"……それでも、", u"あいつらを死なせたくはない。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<15>, u"ならば、おやりなさい。"),
    Pair(kNoelFacingAway, kBishopSide),
    VoicePage(kNoel, kNoe31<33>, u"……やりますよ。", u"やればいいんでしょう。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<16>, u"彼らは、西の古い砦に集まっております。"),
    VoicePage(kBishop, kCel31<17>, u"猶予は、次の満月まで。"),
    VoicePage(kBishop, kCel31<18>, u"それを過ぎれば、協会が動きます。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe31<34>, u"……わかりました。"),
    VoicePage(kNoel, kNoe31<35>, u"一つだけ、訊いてもいいですか。", u"なぜ、僕にこの話を。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<19>, u"あなたが、彼らの王子だからです。"),
    Pair(kNoelFacingAway, kBishopSide),
    VoicePage(kNoel, kNoe31<36>, u"……王子、か。", u"とうに捨てた名です。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel31<20>, u"そうでしょうか。", u"……では、満月の夜に。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"028">), Transition(20, kTrs<"5">), Music(0, nullptr), Pause(20),
    // Alone, then his retainer comes back.
    Figure1(kNoelBroods),
    VoicePage(kNoel, kNoe31<37>, u"……消えた。", u"相変わらず、気味の悪い人たちだ。"),
    Sound(kSnd<"012">),
    RetainerSpeaks(),
    Page(kRetainer, u"若様、ただいま戻りました。"),
    Page(kRetainer, u"……いかがなさいました。", u"お顔の色が優れませんな。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe31<38>, u"……協会の司教が来た。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe31<39>, u"あいつらを、僕の手で", u"鎮めろと言われた。"),
    RetainerSpeaks(),
    Page(kRetainer, u"なんと……！"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe31<40>, u"……一人では決められない。"),
    VoicePage(kNoel, kNoe31<41>, u"姫様と摂政様に、話してみるよ。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe31<42>, u"僕はもう、姫様の騎士だからな。"),
    VoicePage(kNoel, kNoe31<43>, u"勝手に動くわけにはいかないだろう。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe31<44>, u"……父上。", u"僕は、どうすればいいんでしょうね。"),
    OutsideReplay(Lost2::Rewarded, MutualAffinity(26, 9, 1000)),
    EndScene());

// ---------------------------------------------------------------- lost royal 3
template <int Line> constexpr const char16_t* kNoe4542 = kVce<"noe", 4542, 1, Line>;
template <int Line> constexpr const char16_t* kCel4542 = kVce<"cel", 4542, 1, Line>;

// A flash of the fight: the sound, the picture on the effect layer, shown
// at once and held for `frames`.
constexpr std::array<Step, 3> Flash(const char16_t* sound, const char16_t* picture, int frames)
{
    return { Sound(sound), Overlay(picture), Wait(0, frames) };
}
// The same without a wait: the next flash replaces it before it shows.
constexpr std::array<Step, 3> FlashUnshown(const char16_t* sound, const char16_t* picture)
{
    return { Sound(sound), Overlay(picture), Transition(0) };
}

constexpr auto kScr4542LostRoyal3 = Steps(
    // The bishop's epilogue is open from here, in the replay as well.
    SceneOpening(89), SetVar(741, 1),
    Music(30, kMus<"03">), Backdrop(kBac<"ha091000">), Figure1(kNoelStands), Wait(30, 30),
    TextWindow(),
    RetainerSpeaks(),
    Page(kRetainer, u"若様、本当にお一人で", u"行かれるのですか。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4542<1>, u"ああ。約束だからな。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe4542<2>, u"……あいつらを止められるのは、", u"僕だけだ。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4542<3>, u"夜明けまでには戻る。", u"姫様には黙っておいてくれ。"),
    RetainerSpeaks(),
    Page(kRetainer, u"……ご武運を。"),
    HideTextWindow(), Backdrop(kBac<"ha021000">), Figure1(kNoelStands), Wait(30, 30),
    // On the road, the bishop.
    TextWindow(), Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe4542<5>, u"……ここを抜ければ、", u"古い砦はすぐだ。"),
    Sound(kSnd<"008">), Figure1(kNoelAside), Figure2(kBishopSpeaks),
    Page(kBishop, u"お一人で来られましたか。", u"……よろしい。"),
    Figure1(kNoelAsideSpeaks), Figure2(kBishopStands),
    VoicePage(kNoel, kNoe4542<6>, u"……見張りに来たんですか。"),
    Sound(kSnd<"008">), Figure1(kNoelAside), Figure2(kBishopSpeaks),
    Page(kBishop, u"見届けに参ったのです。", u"どうぞ、お進みなさい。"),
    Figure1(kNoelAsideSpeaks), Figure2(kBishopStands),
    VoicePage(kNoel, kNoe4542<7>, u"……勝手にしてください。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha031000">), Sound(kSnd<"008">), Wait(20, 20),
    TextWindow(), Figure1(kNoelAside), Figure2(kBishopSpeaks),
    Page(kBishop, u"私はここで待ちましょう。", u"協会の者は、手を出しません。"),
    ClearLayer(Layer::Figure2), Wait(20, 20),
    Figure1(kNoelAsideSpeaks),
    VoicePage(kNoel, kNoe4542<8>, u"……消えた。"),
    Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe4542<9>, u"……行くか。"),
    // At the fort.
    Music(30, nullptr),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe4542<10>, u"出てこい！", u"ノエルだ！"),
    SonSpeaks(),
    Page(kSon, u"……若様！？", u"まさか、お一人で……。"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4542<11>, u"話がある。皆を集めろ。"),
    SonSpeaks(),
    Page(kSon, u"若様が、ついに", u"お戻りくださった！"),
    Page(kSon, u"皆の者、若様だ！　若様がおいでだ！"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4542<12>, u"……勘違いするな。"),
    VoicePage(kNoel, kNoe4542<13>, u"僕は、戻ってきたんじゃない。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe4542<14>, u"……止めに来たんだ。"),
    Music(30, nullptr), Sound(kSnd<"001">), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha301200">), Wait(30, 30),
    TextWindow(),
    SonSpeaks(),
    Page(kSon, u"止めに……？"),
    Page(kSon, u"若様、何をおっしゃいます。", u"皆、若様のために集まったのですぞ。"),
    Music(0, kMus<"05">),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4542<15>, u"僕は、姫様の騎士として来た。"),
    VoicePage(kNoel, kNoe4542<16>, u"協会を襲う企みは、", u"ここで終わりにしてもらう。"),
    SonSpeaks(),
    Page(kSon, u"そんな……！"),
    Page(kSon, u"故国の仇を討つのは、", u"若様のお望みではなかったのですか！"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe4542<17>, u"……仇を討って、どうなる。"),
    VoicePage(kNoel, kNoe4542<18>, u"また国が焼かれるだけだ。", u"今度は、この国まで巻き込んで。"),
    SonSpeaks(),
    Page(kSon, u"……若様は、変わってしまわれた。"),
    Page(kSon, u"ならば、力ずくでも", u"お連れするまで！"),
    Sound(kSnd<"069">), ClearLayer(Layer::Face),
    Page(kPlotters, u"おおおおっ！"),
    NoelSpeaks(kNoelSpeaks),
    VoicePage(kNoel, kNoe4542<19>, u"……そうか。", u"やっぱり、そうなるか。"),
    NoelSpeaks(kNoelTurnsAway),
    VoicePage(kNoel, kNoe4542<20>, u"いいだろう。相手になってやる。"),
    VoicePage(kNoel, kNoe4542<21>, u"ただし、殺しはしない。"),
    NoelSpeaks(kNoelBroods),
    VoicePage(kNoel, kNoe4542<22>, u"……一人残らず、", u"叩き伏せてやる。"),
    // The fight.
    ClearLayer(Layer::Face), ClearScreen(), Sound(kSnd<"027">), Backdrop(kBac<"ia190000">),
    Transition(30, kTrs<"6">), WaitPage(30),
    TextWindow(),
    VoicePage(kNoel, kNoe4542<23>, u"来い！"),
    HideTextWindow(),
    Flash(kSnd<"006">, kBac<"hb020001">, 10),
    Flash(kSnd<"007">, kBac<"hb020002">, 20),
    Flash(kSnd<"018">, kBac<"hb000003">, 20),
    Flash(kSnd<"007">, kBac<"hb020004">, 20),
    FlashUnshown(kSnd<"015">, kBac<"hb040004">),
    Flash(kSnd<"018">, kBac<"hb000003">, 20),
    Flash(kSnd<"006">, kBac<"hb020003">, 20),
    TextWindow(), Sound(kSnd<"030">), Overlay(kBac<"hb000203">),
    VoicePage(kNoel, kNoe4542<24>, u"ぐっ……！"),
    Face(kPlotterFace),
    Page(kPlotter, u"手応えあり！"),
    Sound(kSnd<"069">), ClearLayer(Layer::Face),
    Page(kPlotters, u"囲め、囲めっ！"),
    HideTextWindow(),
    Flash(kSnd<"018">, kBac<"hb000003">, 20),
    Flash(kSnd<"018">, kBac<"hb000003">, 20),
    Flash(kSnd<"018">, kBac<"hb000003">, 20),
    Flash(kSnd<"015">, kBac<"hb040002">, 20),
    TextWindow(), Face(kPlotterFace),
    Page(kPlotter, u"ぐあっ……！"),
    Sound(kSnd<"020">), ClearLayer(Layer::Face), Wait(10, 30, kTrs<"5">),
    VoicePage(kNoel, kNoe4542<25>, u"……次！"),
    Face(kSonFace),
    Page(kSon, u"若様、もうおやめください！", u"そのお体では……！"),
    Face(nullptr),
    VoicePage(kNoel, kNoe4542<26>, u"……まだだ。"),
    VoicePage(kNoel, kNoe4542<27>, u"全員、叩き伏せるまで", u"終わらない。"),
    Face(kSonFace),
    Page(kSon, u"若様……！"),
    Music(0, nullptr),
    Flash(kSnd<"030">, kBac<"hb030003">, 20),
    ClearLayer(Layer::Face),
    VoicePage(kNoel, kNoe4542<28>, u"……っ。"),
    // After the fight.
    ClearScreen(), Backdrop(kBac<"ha301200">), ClearLayer(Layer::Figure1), Sound(kSnd<"020">),
    Wait(20, 30, kTrs<"8">),
    TextWindow(), Face(kNoelWoundedFace),
    VoicePage(kNoel, kNoe4542<29>, u"……はあ、はあ……。"),
    VoicePage(kNoel, kNoe4542<30>, u"……終わった、か。"),
    ClearLayer(Layer::Face), Figure2(kBishopCalmSpeaks),
    VoicePage(kBishop, kCel4542<4>, u"お見事でした、ノエル殿。"),
    Face(kNoelFace), Figure2(kBishopCalm),
    VoicePage(kNoel, kNoe4542<31>, u"……あいつらは。", u"生きてるんですか。"),
    VoicePage(kNoel, kNoe4542<32>, u"……協会が、", u"手を下したんじゃないでしょうね。"),
    VoicePage(kNoel, kNoe4542<33>, u"それでは約束が違う。"),
    Face(kSonFace),
    Page(kSon, u"若様……！", u"皆、息はございます！"),
    ClearLayer(Layer::Face), Figure2(kBishopCalmSpeaks),
    VoicePage(kBishop, kCel4542<5>, u"傷は、協会の力で塞ぎましょう。"),
    Sound(kSnd<"026">), Pause(10),
    ClearLayer(Layer::Figure2), Figure1(kNoelFacingAway), Figure2(kBishopSideSpeaks),
    VoicePage(kNoel, kNoe4542<34>, u"……どうして、あいつらを。"),
    Sound(kSnd<"028">), Overlay(kBac<"hb000002">), ClearLayer(Layer::Figure1), Figure2(kBishopPrays),
    VoicePage(kBishop, kCel4542<6>, u"……命を救うことも、", u"協会の務めですから。"),
    FadeOutScene(),
    Backdrop(kBac<"ha301200">), Wait(20, 20),
    // The association's purpose.
    TextWindow(), Face(kSonFace),
    Page(kSon, u"若様、皆、目を覚ましました。"),
    Music(30, kMus<"04">), Face(nullptr), Figure1(kNoelSpeaks),
    VoicePage(kNoel, kNoe4542<35>, u"……そうか。", u"一人も死なずに済んだか。"),
    Face(kSonFace),
    Page(kSon, u"皆、若様に剣を向けたことを", u"恥じております。"),
    Face(nullptr),
    VoicePage(kNoel, kNoe4542<36>, u"……もういい。", u"僕も、あいつらに剣を向けた。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    Page(kBishop, u"ノエル殿。", u"あなたにお話ししておくことがあります。"),
    Page(kBishop, u"協会は、あなたの国を", u"あなたにお返しするつもりでおります。"),
    Pair(kNoelFacingAway, kBishopSide),
    VoicePage(kNoel, kNoe4542<37>, u"……何だって？"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    Page(kBishop, u"驚かれるのも無理はありません。"),
    Face(kNarrationFace),
    Page(kNarration, u"王家を失った隣国を、", u"協会は十年のあいだ預かり治めてきた。"),
    Page(kNarration, u"だが協会には、その地を", u"自らのものにするつもりはなかった。"),
    Page(kNarration, u"協会はずっと、その国を", u"治めるにふさわしい者を探していたのである。"),
    Page(kNarration, u"そして今、その者が", u"目の前に立っていた。"),
    ClearLayer(Layer::Face),
    VoicePage(kBishop, kCel4542<7>, u"あなたは今夜、剣で民を守るということを", u"示されました。"),
    VoicePage(kBishop, kCel4542<8>, u"仇である協会のためにさえ、", u"その剣を振るわれた。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe4542<38>, u"……僕は、あいつらを", u"死なせたくなかっただけです。"),
    VoicePage(kNoel, kNoe4542<39>, u"協会のためなんかじゃない。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel4542<9>, u"それで十分なのです。"),
    VoicePage(kBishop, kCel4542<10>, u"王とは、民を死なせぬ者のことですから。"),
    Pair(kNoelFacingBroods, kBishopSide),
    VoicePage(kNoel, kNoe4542<40>, u"……国を返すと言うんですか。", u"今さら。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel4542<11>, u"今だからこそです。"),
    VoicePage(kBishop, kCel4542<12>, u"すぐにとは申しません。", u"試練が終わるまで、考えておかれませ。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe4542<41>, u"……姫様の試練が終わるまで。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel4542<13>, u"ええ。あなたはまだ、", u"あの方の騎士なのでしょう。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe4542<42>, u"……ああ。", u"僕は、姫様の騎士だ。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel4542<14>, u"ならば、その務めを", u"最後まで果たされませ。"),
    VoicePage(kBishop, kCel4542<15>, u"答えは、その後で", u"お聞きしましょう。"),
    Pair(kNoelFacingSpeaks, kBishopSide),
    VoicePage(kNoel, kNoe4542<43>, u"……一つだけ、言っておきます。"),
    Pair(kNoelFacingBroods, kBishopSide),
    VoicePage(kNoel, kNoe4542<44>, u"僕は、協会を許したわけじゃない。"),
    Pair(kNoelFacingAway, kBishopSide),
    VoicePage(kNoel, kNoe4542<45>, u"……でも、あなたのことは", u"少しだけ見直しました。"),
    Pair(kNoelFacing, kBishopSideSpeaks),
    VoicePage(kBishop, kCel4542<16>, u"光栄です。"),
    VoicePage(kBishop, kCel4542<17>, u"では、いずれまた。", u"……王子殿下。"),
    Pair(kNoelFacingAway, kBishopSide),
    VoicePage(kNoel, kNoe4542<46>, u"……その呼び方は、", u"やめてください。"),
    EndScene());

constexpr SceneDef kScenes[] = {
    Scene<kScr4500BondWithThisLand>(u"Scr4500BondWithThisLand"),
    kBelieveHim,
    kDistrustHim,
    kNeverDoubted,
    kGratitude,
    Scene<kScr4500LostRoyal1>(u"Scr4500LostRoyal1"),
    Scene<kScr4552LostRoyal2>(u"Scr4552LostRoyal2"),
    Scene<kScr4542LostRoyal3>(u"Scr4542LostRoyal3"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight26LostRoyalScenes()
{
    return kScenes;
}

} // namespace GTav
