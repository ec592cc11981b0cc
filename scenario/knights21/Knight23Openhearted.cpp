// Knight 23, Roland: the first chapters of his story. He comes late from a
// tavern brawl and calls the princess and the maid children; the maid sees
// him leave for town with his young knights and hatches a plan. He refuses
// to take the princess to a tavern, and the maid, sure he keeps a lover in
// town, sets out to find her; the princess may join the gossip hunt, and the
// walk in the garden that follows ends, if she asks, with his secret: the one
// thing he fears is ladies. The first date and the secret draw the princess
// and Roland closer outside a replay; the gossip hunt and the fourth date
// leave the princess's answers in the choice words for the story's rules.
#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knight23Scenes.h"

namespace GTav
{

namespace
{

using namespace Knight23;

// clang-format off
constexpr const char16_t* kOffice = kBac<"ha080000">;
// The balcony backdrop is set twice in the balcony scene, once at the start and once after the cut
// away to the castle gate, where the maid comes back on screen.
constexpr const char16_t* kBalcony = kBac<"ha280000">;
// Used for the balcony scene's cut away, for the opening of Scr4200Date4, and twice in the gossip
// hunt: once for the maid's last round and again right before it calls the shared fourth-date
// body.
constexpr const char16_t* kCastleGate = kBac<"ha090000">;
// Shown only at the opening of the third-date scene, before that scene's first EndScene(); the
// rest of that scene moves to kOffice and kHall.
constexpr const char16_t* kTerrace = kBac<"ha092000">;
// Appears only in the third date's Luck branch, where the maid returns alone and reports what she
// heard.
constexpr const char16_t* kHall = kBac<"ha160000">;
// The gossip hunt sets the corridor again for each of its three interview rounds, each time
// followed by Transition(30).
constexpr const char16_t* kCorridor = kBac<"ha020000">;
// Used only by the garden scene that Date4Body's Asks branch calls.
constexpr const char16_t* kGarden = kBac<"ha250000">;

// This path and kRolandAtSays form a pair. Stage() puts the Says path up while Roland talks and
// the plain one while the maid talks, so only the speaker shows the speaking pose. The pair is
// used in the late-arrival scene and the gossip hunt.
constexpr const char16_t* kRolandAt = PathByCode<Cast::kRoland, 1040>();
constexpr const char16_t* kRolandAtSays = PathByCode<Cast::kRoland, 1041>();
// The walking pair serves the balcony cut away, the garden and the fourth date. Where Roland is
// alone on screen, Figure1() swaps between the two paths directly instead of going through
// Stage().
constexpr const char16_t* kRolandWalks = PathByCode<Cast::kRoland, 1030>();
constexpr const char16_t* kRolandWalksSays = PathByCode<Cast::kRoland, 1031>();
// The standing pair serves the refusal scene and the third-date opening, with Roland on layer 1
// and the maid on layer 2.
constexpr const char16_t* kRolandStill = PathByCode<Cast::kRoland, 1020>();
constexpr const char16_t* kRolandSays = PathByCode<Cast::kRoland, 1021>();
// Shown only as Date4Body opens, before Roland's first line in the shade.
constexpr const char16_t* kRolandGrins = PathByCode<Cast::kRoland, 1131>();
// Put on layer 2 for his single line in the gossip hunt, when he comes upon the maid;
// Stage(kMaidFlustered, kRolandAt) replaces it on the next step.
constexpr const char16_t* kRolandAsks = PathByCode<Cast::kRoland, 1141>();
// Used only at the start of Date4Body's Asks branch.
constexpr const char16_t* kRolandWry = PathByCode<Cast::kRoland, 1431>();
// Used only in the garden's Yes branch; the No and Silent branches keep kRolandWalksSays.
constexpr const char16_t* kRolandLeans = PathByCode<Cast::kRoland, 1011>();
// The maid's standing pair. In the late-arrival scene she is on layer 2; in the third date she is
// on layer 1 beside the regent.
constexpr const char16_t* kMaidStill = PathByCode<Cast::kMaid, 20>();
constexpr const char16_t* kMaidSays = PathByCode<Cast::kMaid, 21>();
// The "Aside" pair is used where the maid stands alone on layer 1, on the balcony and at the end
// of the gossip hunt; Figure1() toggles it around each run of her lines.
constexpr const char16_t* kMaidAside = PathByCode<Cast::kMaid, 30>();
constexpr const char16_t* kMaidAsideSays = PathByCode<Cast::kMaid, 31>();
// The "Near" pair puts the maid on layer 2 next to Roland or the regent in the refusal scene and
// the third-date opening.
constexpr const char16_t* kMaidNear = PathByCode<Cast::kMaid, 40>();
constexpr const char16_t* kMaidNearSays = PathByCode<Cast::kMaid, 41>();
// Used when the maid leaves the gossip hunt and in the third date's Luck branch before she sets
// out.
constexpr const char16_t* kMaidCheerful = PathByCode<Cast::kMaid, 121>();
// Shown only in the late-arrival scene's closing exchange, after the Children label.
constexpr const char16_t* kMaidPouts = PathByCode<Cast::kMaid, 441>();
// Used in the late-arrival scene, in the refusal scene and in the third date.
constexpr const char16_t* kMaidSulks = PathByCode<Cast::kMaid, 421>();
// Shown only in the gossip hunt, when Roland surprises the maid.
constexpr const char16_t* kMaidFlustered = PathByCode<Cast::kMaid, 721>();
// Set at the balcony scene's Idea label, so every branch of that choice shows it before the cut to
// the gate.
constexpr const char16_t* kMaidNotices = PathByCode<Cast::kMaid, 731>();
// The regent's pair for layer 1 in the refusal scene; Stage() swaps it against the maid's Near
// pair line by line.
constexpr const char16_t* kRegentStill = PathByCode<Cast::kRegent, 20>();
constexpr const char16_t* kRegentSays = PathByCode<Cast::kRegent, 21>();
// The "By" pair puts the regent on layer 2 in the third date, where the maid holds layer 1.
constexpr const char16_t* kRegentBy = PathByCode<Cast::kRegent, 40>();
constexpr const char16_t* kRegentBySays = PathByCode<Cast::kRegent, 41>();
// Stern and Sighs replace the regent's neutral pose for one line each; the next Stage() call puts
// the neutral pose back.
constexpr const char16_t* kRegentStern = PathByCode<Cast::kRegent, 441>();
constexpr const char16_t* kRegentSighs = PathByCode<Cast::kRegent, 241>();
// The face paths below go to Face() under a TextWindow(). Each one comes before Plain() lines with
// the matching cast plate, and ClearLayer(Layer::Face) takes it away before Roland's voiced lines
// at the gate.
constexpr const char16_t* kGateGuardFace = PathByCode<Cast::kGatekeeper, 1>();
// Shown only for the senior gatekeeper's single line in the gossip hunt.
constexpr const char16_t* kOldGuardFace = PathByCode<Cast::kSeniorGatekeeper, 1>();
// Appears in the gossip hunt's second round, before the young court lady's face replaces it.
constexpr const char16_t* kCourtLadyFace = PathByCode<Cast::kCourtLady, 1>();
constexpr const char16_t* kYoungLadyFace = PathByCode<Cast::kYoungCourtLady, 1>();
// Used only for the gossip hunt's third round.
constexpr const char16_t* kHouseMotherFace = PathByCode<Cast::kHouseMother, 1>();

// R, M and G take a scene number and a line number within that scene of one voice set. For
// example, R<11, 17> is kVce<"rol", 4252, 11, 17>. The scene numbers used are 1, 11, 12, 20 and
// 21, one per scene that plays voiced lines.
template <int Scene, int Line> constexpr const char16_t* R = kVce<"rol", 4252, Scene, Line>;
// Same numbering as R, so M<12, 3> and R<12, 3> sit in the same scene number and line of their
// speakers' sets.
template <int Scene, int Line> constexpr const char16_t* M = kMaiVce<4252, Scene, Line>;
// Only the refusal scene (scene 11) and the third date (scene 12) use the regent's voice.
template <int Scene, int Line> constexpr const char16_t* G = kRegVce<4252, Scene, Line>;
// R20 and M20 fix the set and the scene number, leaving only the line. M20<16> is therefore
// kMaiVce<4220, 1, 16>. Only the balcony scene uses them.
template <int Line> constexpr const char16_t* R20 = kVce<"rol", 4220, 1, Line>;
template <int Line> constexpr const char16_t* M20 = kMaiVce<4220, 1, Line>;

// These IDs go to SceneOpening(). The first-date ID is passed by both Openhearted1 and
// Openhearted2. Date4Body has no SceneOpening of its own.
constexpr int kFirstDateSeen = 211;
// Opens only the refusal scene.
constexpr int kSecondDateSeen = 212;
// Opens only kScr4200AdultsHaveHistories, which is registered under two names.
constexpr int kThirdDateSeen = 213;
// Passed only by the Scr4200Date4 wrapper. Reaching Date4Body through the gossip hunt opens under
// kGossipHuntSeen instead.
constexpr int kFourthDateSeen = 214;
// Opens the gossip hunt, which then calls kDate4Body.
constexpr int kGossipHuntSeen = 215;
// Opens only the garden scene.
constexpr int kSecretSeen = 220;

// His late arrival (Roland on layer 1, the maid on layer 2).
enum class Late { Hurt = 1, Why, Fun, Tavern, Go, Afraid, Never, Children };

// Two three-way choices, each joined at a shared label. Each branch but the last ends in
// Goto(join); the last branch's body runs straight into the join Label. Tracing the second option
// at the first prompt: Label(Late::Why) plays R<1, 8> and R<1, 9>, then Goto(Late::Tavern). The
// Goto placed right after each Branch also points at the join, so falling past Branch lands there
// too.
constexpr auto kScr4200Openhearted1 = Steps(
    SceneOpening(kFirstDateSeen), Music(30, kMus<"06">), Backdrop(kOffice), Figure1(kRolandAt), Figure2(kMaidStill),
    Wait(30, 30),
    WindowWithFace(),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<1, 1>, u"ロラン、お召しにより参上いたしました。", u"……遅くなりまして、申し訳ない。"),
    Stage(kRolandAt, kMaidSays),
    Voiced(Cast::kMaid.plate, M<1, 1>, u"ずいぶんと遅うございましたね、ロラン様。", u"姫様は、ずっとお待ちでしたのよ。"),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<1, 2>, u"いや、面目ない。城下の酒場で、", u"見習い騎士どもが取っ組み合いを始めまして。"),
    Voiced(Cast::kRoland.plate, R<1, 3>, u"放ってもおけず、二人まとめて", u"店の外へ放り出してきたところです。"),
    Figure1(kRolandAt), ChoicePrompt(),
    Choose(u"scr/4200.txt(197)", u"怪我はなかった？", u"どうしてそんな時間に酒場に？", u"楽しそうね"),
    Branch(Late::Hurt, Late::Why, Late::Fun), Goto(Late::Tavern),
    Label(Late::Hurt), Speaks<Cast::kPrincess>(u"怪我はなかった？"),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<1, 4>, u"ご心配なく。若造の拳など、", u"蚊に刺されたようなものです。"),
    Voiced(Cast::kRoland.plate, R<1, 5>, u"もっとも、止めに入った俺のほうが", u"頭から酒をかぶりましたがね。"),
    Voiced(Cast::kRoland.plate, R<1, 6>, u"おかげで少々酒臭いかもしれません。", u"ご容赦を。"),
    Stage(kRolandAt, kMaidSays),
    Voiced(Cast::kMaid.plate, M<1, 2>, u"まあ、姫様の御前に", u"そのようなお姿で。"),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<1, 7>, u"はは、ですからこうして、", u"少し離れて立っております。"),
    Goto(Late::Tavern),
    Label(Late::Why), Speaks<Cast::kPrincess>(u"どうして、そんな時間に酒場にいたの？"),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<1, 8>, u"ああいう場所では、兵や町の者の", u"本音が聞けるんですよ。"),
    Voiced(Cast::kRoland.plate, R<1, 9>, u"昼間から一杯やる連中も、", u"案外多いものでしてね。"),
    Goto(Late::Tavern),
    Label(Late::Fun), Speaks<Cast::kPrincess>(u"なんだか、楽しそうね。"),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<1, 10>, u"楽しい、ですか。", u"……まあ、否定はしません。"),
    Voiced(Cast::kRoland.plate, R<1, 11>, u"喧嘩も酒も歌もある。", u"城の中とは、まるで別の世界です。"),
    Label(Late::Tavern),
    Stage(kRolandAt, kMaidSays),
    Voiced(Cast::kMaid.plate, M<1, 3>, u"酒場とは、そのように賑やかな所ですのね。", u"わたくしも一度、見てみとうございますわ。"),
    Figure2(kMaidStill), ChoicePrompt(),
    Choose(u"scr/4200.txt(302)", u"わたしも行ってみたい", u"興味はあるけど、少し怖いわ", u"とんでもないわ"),
    Branch(Late::Go, Late::Afraid, Late::Never), Goto(Late::Children),
    Label(Late::Go), Speaks<Cast::kPrincess>(u"わたしも、行ってみたいわ。"),
    Stage(kRolandAt, kMaidSays),
    Voiced(Cast::kMaid.plate, M<1, 4>, u"まあ、姫様もですか。", u"ロラン様、いかがでしょう？"),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<1, 12>, u"いけません。お二人を酒場になど、", u"お連れできるものですか。"),
    Goto(Late::Children),
    Label(Late::Afraid), Speaks<Cast::kPrincess>(u"興味はあるけど、少し怖いわ"),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<1, 13>, u"それが正しい。あそこは、", u"姫様のような方の行く所ではありません。"),
    Goto(Late::Children),
    Label(Late::Never), Speaks<Cast::kPrincess>(u"酒場だなんて、とんでもないわ。"),
    Stage(kRolandAt, kMaidSays),
    Voiced(Cast::kMaid.plate, M<1, 5>, u"あら、姫様は手厳しゅうございますね。"),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<1, 14>, u"いや、姫様のおっしゃる通りです。"),
    Voiced(Cast::kRoland.plate, R<1, 15>, u"酔っ払いだらけの酒場など、", u"ご婦人の行く所じゃない。"),
    Label(Late::Children),
    Stage(kRolandAt, kMaidPouts),
    Voiced(Cast::kMaid.plate, M<1, 6>, u"ロラン様は、いつもそうやって", u"わたくしたちを遠ざけますのね。"),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<1, 16>, u"遠ざけてなどいませんよ。", u"お二人とも、まだ子供だと申し上げているだけです。"),
    Stage(kRolandAt, kMaidPouts),
    Voiced(Cast::kMaid.plate, M<1, 7>, u"こ、子供ですって！？"),
    Voiced(Cast::kMaid.plate, M<1, 8>, u"わたくしはもう、", u"立派な大人でございます！"),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<1, 17>, u"はっはっは。そうやってむきになるところが、", u"子供だと申すんですよ。"),
    Stage(kRolandAt, kMaidSulks),
    Voiced(Cast::kMaid.plate, M<1, 9>, u"……ロラン様の、意地悪。"),
    EndScene());

// The balcony; the maid sees him leave for town.
enum class Balcony { Sky = 1, Narrow, Stay, Idea, Closer };

// One three-way choice whose branches all meet at Balcony::Idea. After that, ClearScreen(), a
// kPlainDark backdrop and Wait(20, 20) cut to the castle gate; the same sequence cuts back to the
// balcony. The gatekeeper's Plain() lines use Face() while Roland's voiced lines clear it.
// Balcony::Closer is never a Branch target; it serves only as the argument to
// CloserWhileHisStoryRuns.
constexpr auto kScr4200Openhearted2 = Steps(
    SceneOpening(kFirstDateSeen), Music(30, kMus<"06">), Backdrop(kBalcony), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kPrincess>(u"……いいお天気。"),
    Pause(10),
    Figure1(kMaidAside), Wait(10, 10),
    WindowWithFace(),
    Figure1(kMaidAsideSays),
    Voiced(Cast::kMaid.plate, M20<1>, u"姫様！　また、このような所に", u"お一人で。"),
    Voiced(Cast::kMaid.plate, M20<2>, u"露台は外から丸見えでございます。", u"矢でも射かけられたら、どうなさいます。"),
    Voiced(Cast::kMaid.plate, M20<3>, u"姫様は、いつ狙われても", u"おかしくないお立場なのですよ。"),
    Figure1(kMaidAside), ChoicePrompt(),
    Choose(u"scr/4200.txt(529)", u"空を見ることもできないの？", u"王女って窮屈ね", u"もう少しだけ、ここにいたいの"),
    Branch(Balcony::Sky, Balcony::Narrow, Balcony::Stay), Goto(Balcony::Idea),
    Label(Balcony::Sky), Speaks<Cast::kPrincess>(u"好きに空を見ることも、できないの？"),
    Figure1(kMaidAsideSays),
    Voiced(Cast::kMaid.plate, M20<4>, u"お気持ちはわかります。けれど、", u"せめてお供をお連れくださいまし。"),
    Voiced(Cast::kMaid.plate, M20<5>, u"わたくしでよろしければ、", u"いつでもご一緒いたしますから。"),
    Goto(Balcony::Idea),
    Label(Balcony::Narrow), Speaks<Cast::kPrincess>(u"王女って、窮屈ね。"),
    Figure1(kMaidAsideSays),
    Voiced(Cast::kMaid.plate, M20<6>, u"ええ、窮屈でございますとも。"),
    Voiced(Cast::kMaid.plate, M20<7>, u"ですが、それも姫様が玉座に近い", u"お方である証でございますわ。"),
    Goto(Balcony::Idea),
    Label(Balcony::Stay), Speaks<Cast::kPrincess>(u"もう少しだけ、ここにいたいの"),
    Figure1(kMaidAsideSays),
    Voiced(Cast::kMaid.plate, M20<8>, u"……もう、仕方のない姫様。"),
    Voiced(Cast::kMaid.plate, M20<9>, u"では、少しだけでございますよ。"),
    Voiced(Cast::kMaid.plate, M20<10>, u"その代わり、わたくしも", u"おそばにおりますからね。"),
    Voiced(Cast::kMaid.plate, M20<11>, u"……まあ。本当に、", u"気持ちのよい風ですこと。"),
    Label(Balcony::Idea),
    Figure1(kMaidNotices),
    Voiced(Cast::kMaid.plate, M20<12>, u"あら？　姫様、あちらを。", u"城門のところに、どなたか……。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20), Backdrop(kCastleGate), Figure1(kRolandWalks), Wait(20, 20),
    TextWindow(), Face(kGateGuardFace),
    Plain(Cast::kGatekeeper.plate, u"おや、ロラン様。今日もお出かけで？", u"若い騎士さんたちを、ぞろぞろお連れで。", u"城下で何かあるんですかい？"),
    ClearLayer(Layer::Face), Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R20<1>, u"なに、こいつらに", u"町の歩き方を教えてやるだけさ。"),
    Voiced(Cast::kRoland.plate, R20<2>, u"城の中にばかりいたんじゃ、", u"世間知らずの騎士になっちまうからな。"),
    Figure1(kRolandWalks), Face(kGateGuardFace),
    Plain(Cast::kGatekeeper.plate, u"へえ、そりゃご苦労なこって。", u"門限までには、お戻りくださいよ。"),
    ClearLayer(Layer::Face), Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R20<3>, u"わかってるさ。", u"よし、お前たち、行くぞ！"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20), Backdrop(kBalcony), Figure1(kMaidAsideSays), Wait(20, 20),
    WindowWithFace(),
    Voiced(Cast::kMaid.plate, M20<13>, u"ロラン様、また若い騎士の方々と", u"城下へお出かけですのね。"),
    Voiced(Cast::kMaid.plate, M20<14>, u"いつも決まって、", u"あの方々とご一緒ですわ。"),
    Voiced(Cast::kMaid.plate, M20<15>, u"……そうですわ、姫様。", u"よいことを思いつきました。"),
    Voiced(Cast::kMaid.plate, M20<16>, u"ロラン様に、姫様を城下へ", u"お連れいただくのです。ふふ、お任せくださいまし。"),
    CloserWhileHisStoryRuns(Balcony::Closer),
    EndScene());

// He refuses the tavern; the maid and the regent talk it over.
enum class Refusal { LetItBe = 1, Fun, Even, Gone };

// The three answers join at Refusal::Gone. R<11, 6> is played in both the LetItBe and Even
// branches, so those two paths end on the same clip. After Gone, ClearLayer(Layer::Figure1)
// removes Roland's figure, and his last two lines use Face(kRolandFace) instead. The regent then
// takes layer 1. Narration follows EndScene() within this same Steps list.
constexpr auto kScr4200Openhearted3 = Steps(
    SceneOpening(kSecondDateSeen), Music(30, kMus<"03">), Backdrop(kOffice), Figure1(kRolandStill),
    Figure2(kMaidNear), Transition(30),
    WindowWithFace(),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<11, 1>, u"姫様を酒場へお連れしろ、ですと？", u"侍女殿、それだけはお断りします。").In(30),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 1>, u"そうおっしゃらずに。姫様は、", u"城下の暮らしをご覧になりたいのです。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<11, 2>, u"城下をご覧になるなら、", u"昼の市場で十分でしょう。"),
    Voiced(Cast::kRoland.plate, R<11, 3>, u"酒場は荒っぽい連中の溜まり場だ。", u"何が起こるかわかりません。"),
    Voiced(Cast::kRoland.plate, R<11, 4>, u"姫様に万一のことがあれば、", u"俺の首ひとつでは足りませんよ。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 2>, u"ですから、ロラン様がご一緒なら", u"安心だと申し上げているのです。"),
    Figure2(kMaidNear), ChoicePrompt(),
    Choose(u"scr/4200.txt(886)", u"ありがとう、侍女。でも、もういいわ", u"わたしだって、外で楽しみたいわ",
        u"わたしの頼みでもだめなの？"),
    Branch(Refusal::LetItBe, Refusal::Fun, Refusal::Even), Goto(Refusal::Gone),
    Label(Refusal::LetItBe), Speaks<Cast::kPrincess>(u"ありがとう、侍女。", u"でも、もういいわ"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<11, 5>, u"……お聞き分けいただき、感謝いたします。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 3>, u"姫様、本当によろしいのですか？"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<11, 6>, u"……この話は、これでおしまいです。"),
    Goto(Refusal::Gone),
    Label(Refusal::Fun), Speaks<Cast::kPrincess>(u"わたしだって、外で楽しみたいわ"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<11, 7>, u"お気持ちはわかります。"),
    Voiced(Cast::kRoland.plate, R<11, 8>, u"ですが、楽しむ場所なら", u"ほかにいくらでもある。"),
    Voiced(Cast::kRoland.plate, R<11, 9>, u"何も、酒場でなくともいいでしょう。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 4>, u"ロラン様が毎日通っている酒場だからこそ、", u"見てみたいのですわ。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<11, 10>, u"か、通ってなどいませんよ。", u"……たまに、です。"),
    Voiced(Cast::kRoland.plate, R<11, 11>, u"とにかく、いけません。"),
    Goto(Refusal::Gone),
    Label(Refusal::Even), Speaks<Cast::kPrincess>(u"わたしが頼んでも、", u"だめだというの？"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<11, 12>, u"姫様のお頼みでも、です。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 5>, u"まあ、姫様のお頼みを", u"お断りになるなんて！"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<11, 13>, u"お断りするのも、臣下の務めのうちです。"),
    Voiced(Cast::kRoland.plate, R<11, 14>, u"姫様を危うい目に遭わせて喜ぶ騎士など、", u"どこにもおりませんよ。"),
    Voiced(Cast::kRoland.plate, R<11, 6>, u"……この話は、これでおしまいです。"),
    Label(Refusal::Gone),
    Sound(kSnd<"012">), Pause(20),
    ClearLayer(Layer::Figure1), Transition(20),
    Figure2(kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 6>, u"あっ、ロラン様！", u"お待ちくださいまし！"),
    Figure2(kMaidNear), Face(kRolandFace),
    Voiced(Cast::kRoland.plate, R<11, 16>, u"侍女殿、姫様を妙なことに", u"巻き込まんでくださいよ！"),
    Voiced(Cast::kRoland.plate, R<11, 17>, u"では、俺はこれで。", u"町で、連中が待っておりますので！"),
    Sound(kSnd<"013">), Pause(30),
    HideTextWindow(), Wait(10, 10),
    WindowWithFace(), Figure2(kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 7>, u"……行ってしまわれました。", u"姫様、お聞きになりました？", u"町で待っている、ですって。"),
    HideTextWindow(), Figure2(kMaidNear), Figure1(kRegentStill), Wait(10, 10),
    WindowWithFace(),
    Stage(kRegentSays, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 1>, u"騒がしいな。ロラン殿が", u"ずいぶん慌てて出ていかれたが。"),
    Stage(kRegentStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 8>, u"摂政様！　聞いてくださいまし、", u"ロラン様ったら……。"),
    Stage(kRegentSays, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 2>, u"おおかた、姫様を酒場へお連れしろと", u"せがんだのであろう。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20), Backdrop(kOffice), Figure1(kRegentStill),
    Figure2(kMaidNear), Wait(20, 20),
    WindowWithFace(),
    Stage(kRegentSays, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 3>, u"ロラン殿が断ったのは、", u"もっともなことだ。"),
    Stage(kRegentStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 9>, u"摂政様まで、そのようなことを。"),
    Stage(kRegentSays, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 4>, u"酒場には、酔って気の荒くなった者も多い。", u"姫様のお顔を知る者がおらぬとも限らん。"),
    Stage(kRegentStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 10>, u"それは……そうかもしれませんけれど。"),
    Stage(kRegentSays, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 5>, u"それに、あの男にはあの男の", u"付き合いというものがあろう。"),
    Stage(kRegentStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 11>, u"付き合い、でございますか？"),
    Stage(kRegentSays, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 6>, u"近衛を退いてからも、兵や町の者に", u"慕われておる。酒場はその集まりの場なのだ。"),
    Stage(kRegentStill, kMaidSulks),
    Voiced(Cast::kMaid.plate, M<11, 12>, u"……本当に、それだけでしょうか。"),
    Stage(kRegentSays, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 7>, u"どういう意味だ？"),
    Stage(kRegentStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 13>, u"ロラン様は、毎日のように城下へ", u"お出かけです。それも決まって夕刻に。"),
    Stage(kRegentSays, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 8>, u"それがどうした。"),
    Stage(kRegentStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 14>, u"あれほど足しげく通われるのは、", u"きっとお目当ての方がいらっしゃるからですわ。"),
    Stage(kRegentSays, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 9>, u"お目当て？"),
    Stage(kRegentStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 15>, u"町に、想う方がいらっしゃるに", u"違いありません。"),
    Stage(kRegentSighs, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 10>, u"……侍女よ、また妙な勘ぐりを。"),
    Stage(kRegentStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 16>, u"だって、先ほどの慌てぶりを", u"ご覧になりましたでしょう？"),
    Stage(kRegentSays, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 11>, u"ロラン殿とて独り身の男だ。町に想う女が", u"いたとて、とがめる筋合いはない。"),
    Stage(kRegentStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 17>, u"まあ、摂政様は", u"お認めになるのですね。"),
    Stage(kRegentStern, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 12>, u"認めるも何も、私の知ったことでは", u"ないと言っておるのだ。"),
    Stage(kRegentStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 18>, u"決めましたわ。わたくし、", u"ロラン様のお相手を突き止めてみせます。"),
    Stage(kRegentSighs, kMaidNear),
    Voiced(Cast::kRegent.plate, G<11, 13>, u"……ほどほどにしておけ。", u"姫様を巻き込むでないぞ。"),
    Stage(kRegentStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<11, 19>, u"姫様、楽しみになさってくださいまし。", u"必ず、尻尾をつかんでまいりますわ。"),
    EndScene(),
    Backdrop(kPlainDark), WindowWithFace(kNarrationFace),
    Speaks<Cast::kNarration>(u"それから、数日が過ぎた。"));

// The garden: his secret.
enum class Secret { Yes = 1, No, Silent, Fear, Astonishing, Joke, Keep, Told, Closer };

// Two choices. The first joins at Secret::Fear, so every answer hears R<21, 9> and R<21, 10>; the
// second joins at Secret::Told. Each branch sets kRolandWalksSays or kRolandLeans before speaking.
// Secret::Closer is not a Branch target; it is passed only to CloserBothWays.
constexpr auto kScr4200KnightsSecret = Steps(
    SceneOpening(kSecretSeen), Music(30, kMus<"06">), Backdrop(kGarden), Figure1(kRolandWalks), Wait(30, 30),
    WindowWithFace(),
    Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R<21, 1>, u"ここなら、誰にも聞かれずに済みます。"),
    Voiced(Cast::kRoland.plate, R<21, 2>, u"姫様、お耳を拝借してもよろしいですか。", u"そっと申し上げたいので。"),
    Figure1(kRolandWalks), ChoicePrompt(),
    Choose(u"scr/4200.txt(2081)", u"ええ", u"いやよ", u"……"),
    Branch(Secret::Yes, Secret::No, Secret::Silent), Goto(Secret::Fear),
    Label(Secret::Yes), Speaks<Cast::kPrincess>(u"ええ、いいわ。"),
    Figure1(kRolandLeans),
    Voiced(Cast::kRoland.plate, R<21, 3>, u"では、失礼して。……実は、ですね。"),
    Goto(Secret::Fear),
    Label(Secret::No), Speaks<Cast::kPrincess>(u"いやよ"),
    Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R<21, 4>, u"これは失礼を。姫様のお耳に顔を寄せるなど、", u"無礼にもほどがありました。"),
    Voiced(Cast::kRoland.plate, R<21, 5>, u"では、小声で申し上げます。"),
    Goto(Secret::Fear),
    Label(Secret::Silent), Speaks<Cast::kPrincess>(u"……"),
    Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R<21, 6>, u"……黙っておられるのは、", u"よいという意味に取りますよ。"),
    Voiced(Cast::kRoland.plate, R<21, 7>, u"いや、やはりやめておきましょう。"),
    Voiced(Cast::kRoland.plate, R<21, 8>, u"嫁入り前の姫様に耳打ちなどしては、", u"罰が当たる。"),
    Label(Secret::Fear),
    Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R<21, 9>, u"俺がこの世で、", u"ただ一つ恐れているもの。"),
    Voiced(Cast::kRoland.plate, R<21, 10>, u"それは……ご婦人なんです。"),
    Figure1(kRolandWalks), ChoicePrompt(),
    Choose(u"scr/4200.txt(2184)", u"驚いたわ", u"冗談でしょう？", u"大事な秘密ね、守るわ"),
    Branch(Secret::Astonishing, Secret::Joke, Secret::Keep), Goto(Secret::Told),
    Label(Secret::Astonishing), Speaks<Cast::kPrincess>(u"驚いたわ"),
    Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R<21, 11>, u"驚かれるのも無理はない。"),
    Voiced(Cast::kRoland.plate, R<21, 12>, u"戦場の敵より、ご婦人のほうが", u"よほど怖いのですよ。"),
    Goto(Secret::Told),
    Label(Secret::Joke), Speaks<Cast::kPrincess>(u"冗談でしょう？"),
    Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R<21, 13>, u"冗談なら、どれほどよかったか。"),
    Voiced(Cast::kRoland.plate, R<21, 14>, u"ご婦人に見つめられると、", u"どうにも足がすくむんです。"),
    Goto(Secret::Told),
    Label(Secret::Keep), Speaks<Cast::kPrincess>(u"大事な秘密ね。", u"ちゃんと守るわ。"),
    Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R<21, 15>, u"ありがとうございます。"),
    Voiced(Cast::kRoland.plate, R<21, 16>, u"姫様なら、そうおっしゃってくださると", u"思っていました。"),
    Label(Secret::Told),
    Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R<21, 17>, u"ですから、どうか", u"それ以上はお聞きにならないでください。"),
    Voiced(Cast::kRoland.plate, R<21, 18>, u"わけを話せば、", u"昔の恥をさらすことになりますので。"),
    Voiced(Cast::kRoland.plate, R<21, 19>, u"……それにしても、俺のせいで", u"城じゅうを探させてしまいましたね。"),
    Voiced(Cast::kRoland.plate, R<21, 20>, u"姫様にも侍女殿にも、", u"申し訳ないことをしました。"),
    Voiced(Cast::kRoland.plate, R<21, 21>, u"お詫びと言ってはなんですが、", u"一つ、約束をさせてください。"),
    Voiced(Cast::kRoland.plate, R<21, 22>, u"いつか、俺の仲間の集まりに", u"お連れしましょう。"),
    Voiced(Cast::kRoland.plate, R<21, 23>, u"兵や町の者が安い酒を酌み交わす、", u"荒っぽい集まりです。"),
    Voiced(Cast::kRoland.plate, R<21, 24>, u"姫様のお口に合うものは、", u"何一つないかもしれません。"),
    Voiced(Cast::kRoland.plate, R<21, 25>, u"ですが、あそこには", u"城にはない笑い声がある。"),
    Voiced(Cast::kRoland.plate, R<21, 26>, u"それを、姫様にも", u"見ていただきたいんです。"),
    CloserBothWays(Secret::Closer),
    EndScene());

// Wrapped in a SceneDef before kScr4200Date4Body so that Call(kKnightsSecret) there refers to an
// object already declared. The same object is listed in kScenes.
constexpr SceneDef kKnightsSecret = Scene<kScr4200KnightsSecret>(u"Scr4200KnightsSecret");

// In the shade: he reads her look; the answer is kept for the rules.
enum class Shade { Denies = 1, Asks, End };

// Date4Body has no SceneOpening or Music step, so it plays over whatever stage its caller set.
// Both callers put up kCastleGate and kRolandWalks just before the Call. Its two-way answer is
// written to CGTavScr::kSceneChoice + 1, the slot after the third date's recorded answer. Only the
// Asks branch calls the garden scene, which finishes before control reaches Shade::End.
constexpr auto kScr4200Date4Body = Steps(
    WindowWithFace(), Figure1(kRolandGrins),
    Voiced(Cast::kRoland.plate, R<20, 1>, u"……姫様。先ほどから、何か", u"聞きたそうなお顔をなさっていますね。"),
    Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R<20, 2>, u"俺の顔に、何かついておりますか？"),
    Figure1(kRolandWalks), ChoicePrompt(),
    Choose(u"scr/4200.txt(1942)", u"じろじろ見てなんかいないわ", u"どうして女の人を避けるの？")
        .IntoTrace(CGTavScr::kSceneChoice + 1),
    Branch(Shade::Denies, Shade::Asks), Goto(Shade::End),
    Label(Shade::Denies), Speaks<Cast::kPrincess>(u"じろじろ見てなんか、いないわ。"),
    Figure1(kRolandWalksSays),
    Plain(Cast::kRoland.plate, u"はっはっは、これは失礼を。", u"俺の思い過ごしでしたか。"),
    Plain(Cast::kRoland.plate, u"では、お詫びに今日の町の話でも。", u"市場に大道芸人が来ておりましてね。", u"これがまた、火を吹くんですよ。"),
    Goto(Shade::End),
    Label(Shade::Asks), Speaks<Cast::kPrincess>(u"どうして、女の人を避けるの？"),
    Figure1(kRolandWry),
    Voiced(Cast::kRoland.plate, R<20, 3>, u"……なるほど。", u"侍女殿の差し金ですね。"),
    Figure1(kRolandWalksSays),
    Voiced(Cast::kRoland.plate, R<20, 4>, u"城じゅうで俺のことを聞いて回っていたと、", u"門番から聞きましたよ。"),
    Voiced(Cast::kRoland.plate, R<20, 5>, u"まあ、隠すほどのことでもない。"),
    Voiced(Cast::kRoland.plate, R<20, 6>, u"ですが、ここは人の耳がある。庭の奥へ", u"参りましょう。あそこなら誰にも聞かれません。"),
    Call(kKnightsSecret),
    Label(Shade::End),
    EndScene());

// Both kScr4200Date4 and kScr4200GossipHunt call this one SceneDef, so any change to the shade
// scene shows up on both paths. It must stay defined above both of them.
constexpr SceneDef kDate4Body = Scene<kScr4200Date4Body>(u"Scr4200Date4Body");

// A thin wrapper: opening, narration, then Call(kDate4Body). It has no EndScene() of its own,
// whereas the gossip hunt follows its call with EndScene().
constexpr auto kScr4200Date4 = Steps(
    SceneOpening(kFourthDateSeen), Music(30, kMus<"06">), Backdrop(kCastleGate), Figure1(kRolandWalks), Transition(30),
    WindowWithFace(kNarrationFace),
    Speaks<Cast::kNarration>(u"王女はロランを呼び、", u"連れ立って城の庭をそぞろ歩いた。").In(30),
    Speaks<Cast::kNarration>(u"木陰でひと息つくと、ロランは王女の隣に", u"腰を下ろし、何やら面白そうに", u"その顔をのぞき込んだ。"),
    Call(kDate4Body));

// Three interview rounds, each started by HideTextWindow(), Backdrop(kCorridor), Transition(30),
// TextWindow() and a Face(). The first Plain() of each round carries .In(30). Swapping Face()
// between Plain() lines changes the speaker without closing the window. After the maid leaves,
// FadeOutScene() and Check() run, kCastleGate and kRolandWalks are set again, and Date4Body is
// called.
constexpr auto kScr4200GossipHunt = Steps(
    SceneOpening(kGossipHuntSeen), Music(30, kMus<"08">), Backdrop(kCorridor), Transition(30),
    TextWindow(), Face(kGateGuardFace),
    Plain(Cast::kGatekeeper.plate, u"ロラン様ですか？　ええ、毎日のように", u"城下へ出ていかれますよ。").In(30),
    Plain(Cast::kGatekeeper.plate, u"けど、お一人のところは見たことがねえな。", u"いつも若い騎士さんたちを、", u"ぞろぞろお連れなんで。"),
    Face(kOldGuardFace),
    Plain(Cast::kSeniorGatekeeper.plate, u"女の影なんぞ、とんと見かけんのう。", u"わしも門に立って長いが、", u"あれほど堅い騎士も珍しいわい。"),
    HideTextWindow(), Backdrop(kCorridor), Transition(30),
    TextWindow(), Face(kCourtLadyFace),
    Plain(Cast::kCourtLady.plate, u"ロラン様の浮いたお噂？", u"さあ、とんと聞きませんわねえ。", u"あの方、お堅いのですもの。").In(30),
    Plain(Cast::kCourtLady.plate, u"わたくしたちが声をおかけしても、", u"笑ってはぐらかされるばかりですわ。"),
    Face(kYoungLadyFace),
    Plain(Cast::kYoungCourtLady.plate, u"私、一度お茶にお誘いしたんです。", u"そうしたら、年寄りをからかうものでは", u"ありません、って……。"),
    Plain(Cast::kYoungCourtLady.plate, u"女の人が苦手なんじゃないか、", u"なんて噂もあるんですよ。", u"まさか、とは思いますけど。"),
    CastFace<Cast::kMaid, 50, 1>(),
    Plain(Cast::kMaid.plate, u"まあ……そうでしたの。", u"ありがとうございます、参考になりましたわ。"),
    HideTextWindow(), Backdrop(kCorridor), Transition(30),
    TextWindow(), Face(kHouseMotherFace),
    Plain(Cast::kHouseMother.plate, u"ロラン様かい？　お酒はお好きだけど、", u"飲み方はきれいなもんさ。", u"羽目を外したところなんて見たことないね。").In(30),
    Plain(Cast::kHouseMother.plate, u"酒場の女が寄ってきても、", u"上手にあしらっておしまいだよ。", u"浮いた話なら、よそを当たりな。"),
    HideTextWindow(), Backdrop(kCastleGate), Figure1(kMaidAside), Transition(30),
    WindowWithFace(), Figure1(kMaidAsideSays),
    Plain(Cast::kMaid.plate, u"どなたに伺っても、同じお答えばかり。", u"……つまりませんわ、姫様。").In(30),
    Plain(Cast::kMaid.plate, u"浮いたお噂ひとつないなんて。", u"これでは、突き止めようがございません。"),
    Figure1(kMaidStill), Figure2(kRolandAsks),
    Plain(Cast::kRoland.plate, u"……浮いた噂が、どうかしましたか？"),
    Stage(kMaidFlustered, kRolandAt),
    Plain(Cast::kMaid.plate, u"ロ、ロラン様！？", u"いつからそこに……。"),
    Plain(Cast::kMaid.plate, u"い、いえ、何でもございませんの！", u"姫様がロラン様とお散歩なさりたいと、", u"おっしゃっていたところですわ。"),
    Figure1(kMaidCheerful),
    Plain(Cast::kMaid.plate, u"では、姫様をよろしくお願いいたします。", u"わたくしは、お茶の支度がございますので。", u"失礼いたします！"),
    Sound(kSnd<"009">), ClearLayer(Layer::Figure1), Figure2(kRolandWalksSays),
    Plain(Cast::kRoland.plate, u"……やれやれ。侍女殿には、かないませんな。"),
    FadeOutScene(), Check(),
    Backdrop(kCastleGate), Figure1(kRolandWalks), Transition(30),
    Call(kDate4Body),
    EndScene());

// Defined ahead of kScr4200AdultsHaveHistories because its Join branch calls kGossipHunt.
constexpr SceneDef kGossipHunt = Scene<kScr4200GossipHunt>(u"Scr4200GossipHunt");

// The third date: he leaves early; the maid proposes to ask around.
enum class Early { Maid = 1, Regent, Play, Resolve, Join, Luck, Refuse, End };

// The terrace greeting ends at the first EndScene(); the office part then brings on the maid and
// the regent. The first choice joins at Early::Resolve. The second choice's answer is written to
// CGTavScr::kSceneChoice. Picking Join calls kGossipHunt, which runs Date4Body and possibly the
// garden scene before control returns to Goto(Early::End). The Luck branch instead plays the
// maid's summary of the hunt in kHall.
constexpr auto kScr4200AdultsHaveHistories = Steps(
    SceneOpening(kThirdDateSeen), Music(30, nullptr), Backdrop(kTerrace), Figure1(kRolandStill), Figure2(kMaidNear),
    Transition(30),
    WindowWithFace(),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<12, 1>, u"姫様、本日はお招きいただき、", u"光栄に存じます。").In(30),
    Voiced(Cast::kRoland.plate, R<12, 2>, u"町で評判の焼き菓子を", u"買ってまいりました。皆さんでどうぞ。"),
    Voiced(Cast::kRoland.plate, R<12, 3>, u"今日は一日、", u"姫様を退屈させはしませんよ。"),
    EndScene(),
    Music(30, kMus<"06">), Backdrop(kOffice), Figure1(kMaidStill), Figure2(kRegentBy), Wait(10, 10),
    WindowWithFace(),
    Stage(kMaidSays, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 1>, u"姫様、ロラン様ったら、", u"また早々とお帰りになりましたわ。"),
    Voiced(Cast::kMaid.plate, M<12, 2>, u"一日退屈させないとおっしゃったのに、", u"お昼を過ぎたらそわそわなさって。"),
    Voiced(Cast::kMaid.plate, M<12, 3>, u"結局、城下へお出かけに", u"なってしまわれたのです。"),
    Stage(kMaidStill, kRegentBySays),
    Voiced(Cast::kRegent.plate, G<12, 1>, u"用事があったのだろう。", u"騎士にも、暮らしというものがある。"),
    Figure2(kRegentBy), ChoicePrompt(),
    Choose(u"scr/4200.txt(1415)", u"侍女の言う通りね", u"摂政の言う通りよ", u"わたしも遊びに行きたいわ"),
    Branch(Early::Maid, Early::Regent, Early::Play), Goto(Early::Resolve),
    Label(Early::Maid), Speaks<Cast::kPrincess>(u"侍女の言う通りね"),
    Stage(kMaidSays, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 4>, u"さすがは姫様、", u"おわかりでいらっしゃいますわ！"),
    Stage(kMaidStill, kRegentBySays),
    Voiced(Cast::kRegent.plate, G<12, 2>, u"姫様まで、侍女の肩を持たれるのですか。"),
    Stage(kMaidStill, kRegentSighs),
    Voiced(Cast::kRegent.plate, G<12, 3>, u"……やれやれ。"),
    Stage(kMaidSays, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 5>, u"ほら、摂政様。", u"姫様もこうおっしゃっています。"),
    Goto(Early::Resolve),
    Label(Early::Regent), Speaks<Cast::kPrincess>(u"摂政の言う通りよ"),
    Stage(kMaidSulks, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 6>, u"まあ、姫様まで。", u"つまりませんわ。"),
    Stage(kMaidStill, kRegentBySays),
    Voiced(Cast::kRegent.plate, G<12, 4>, u"侍女よ。姫様は、道理というものを", u"わかっておられるのだ。"),
    Goto(Early::Resolve),
    Label(Early::Play), Speaks<Cast::kPrincess>(u"わたしも、遊びに行きたいわ。"),
    Stage(kMaidStill, kRegentStern),
    Voiced(Cast::kRegent.plate, G<12, 5>, u"姫様、それはなりませぬ。"),
    Voiced(Cast::kRegent.plate, G<12, 6>, u"王女の御身で城下へ遊びに出るなど、", u"もってのほかです。"),
    Stage(kMaidSays, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 7>, u"でしたら、お城の中で遊べば", u"よろしいのですわ。"),
    Voiced(Cast::kMaid.plate, M<12, 8>, u"ロラン様の秘密を探る遊び、", u"などはいかがでしょう。"),
    Stage(kMaidStill, kRegentBySays),
    Voiced(Cast::kRegent.plate, G<12, 7>, u"……それは遊びではなく、", u"詮索というのだ。"),
    Stage(kMaidSays, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 9>, u"細かいことは、よろしいのです。"),
    Label(Early::Resolve),
    Stage(kMaidSays, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 10>, u"決めました。今から、ロラン様のことを", u"聞いて回りましょう！"),
    Voiced(Cast::kMaid.plate, M<12, 11>, u"姫様も、ご一緒にいかがです？"),
    Figure1(kMaidStill), ChoicePrompt(),
    Choose(u"scr/4200.txt(1609)", u"もちろん行くわ！", u"がんばってね", u"わたしは遠慮するわ")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Early::Join, Early::Luck, Early::Refuse), Goto(Early::End),
    Label(Early::Join), Speaks<Cast::kPrincess>(u"もちろん行くわ！"),
    Stage(kMaidSays, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 12>, u"そうこなくては！"),
    Stage(kMaidStill, kRegentStern),
    Voiced(Cast::kRegent.plate, G<12, 8>, u"待て。姫様を城の外へ", u"お連れすることは許さんぞ。"),
    Stage(kMaidStill, kRegentBySays),
    Voiced(Cast::kRegent.plate, G<12, 9>, u"聞いて回るのは、", u"城の中だけにしておけ。"),
    FadeOutScene(), Check(),
    Call(kGossipHunt),
    Goto(Early::End),
    Label(Early::Luck), Speaks<Cast::kPrincess>(u"がんばってね"),
    Stage(kMaidSays, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 13>, u"まあ、姫様は見物なさるだけですか？"),
    Voiced(Cast::kMaid.plate, M<12, 14>, u"仕方ありませんわね。では、", u"わたくし一人で行ってまいります。"),
    Stage(kMaidStill, kRegentSighs),
    Voiced(Cast::kRegent.plate, G<12, 10>, u"……ほどほどにな。"),
    Stage(kMaidCheerful, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 15>, u"行ってまいります！"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20), Backdrop(kHall), Wait(20, 20),
    WindowWithFace(), Stage(kMaidSulks, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 16>, u"ただいま戻りました……。"),
    Voiced(Cast::kMaid.plate, M<12, 17>, u"門番も女官も寮母も、", u"口をそろえて同じことを申しますの。"),
    Voiced(Cast::kMaid.plate, M<12, 18>, u"ロラン様は、ご婦人には", u"まるでご縁がない、と。"),
    Voiced(Cast::kMaid.plate, M<12, 19>, u"酒場の女にも見向きもなさらないそうですわ。", u"……つまりませんわ。"),
    Goto(Early::End),
    Label(Early::Refuse), Speaks<Cast::kPrincess>(u"わたしは、遠慮するわ。"),
    Stage(kMaidSulks, kRegentBy),
    Voiced(Cast::kMaid.plate, M<12, 20>, u"まあ、姫様はつれないですわ。"),
    Stage(kMaidStill, kRegentBySays),
    Voiced(Cast::kRegent.plate, G<12, 11>, u"姫様のおっしゃる通りだ。", u"侍女も、少しは見習うがよい。"),
    Label(Early::End),
    EndScene());

// Each entry turns a Steps list into a SceneDef under a name. kScr4200AdultsHaveHistories is
// listed twice, under two names, so both names resolve to the same steps. The last three entries
// are the same objects that Call() uses. The array holds nine entries.
constexpr SceneDef kScenes[] = {
    Scene<kScr4200Openhearted1>(u"Scr4200Openhearted1"),
    Scene<kScr4200Openhearted2>(u"Scr4200Openhearted2"),
    Scene<kScr4200Openhearted3>(u"Scr4200Openhearted3"),
    Scene<kScr4200AdultsHaveHistories>(u"Scr4200AdultsHaveHistories"),
    // The name the story's rules and the gallery use.
    Scene<kScr4200AdultsHaveHistories>(u"Scr4200AdultsHaveAPast"),
    Scene<kScr4200Date4>(u"Scr4200Date4"),
    kGossipHunt,
    kDate4Body,
    kKnightsSecret,
};
// clang-format on

} // namespace

// kScenes lives at namespace scope, so the returned span stays valid for the whole run of the
// program.
std::span<const SceneDef> Knight23OpenheartedScenes()
{
    // The array converts to a span whose size is deduced as nine.
    return kScenes;
}

} // namespace GTav
