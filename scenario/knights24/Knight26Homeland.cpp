// Knight 26, Noel: the first two thirds of his story. In the glass-soul
// chapters he pushes the princess and the court away and the regent names
// him a prince in exile; in the association chapter he draws on the bishop,
// who tells how his kingdom fell; in the home-bonds chapters his old
// retainer brings letters from the former retainers who plot unrest here,
// and he keeps the last one; at last the maid puts him in the court uniform
// and finds that letter in his old clothes.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights21Cast.h"
#include "cast/LordsCast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

constexpr const char16_t* kNoelExit = kSnd<"010">;

// ---------------------------------------------------------------- glass soul 1

enum class Glass1 { Talk = 1, Frown, Silent, End };

// Plays a three-way choice with no lasting effect: nothing is stored from the answer and no reward
// step follows, so the paths differ only in dialogue. The Branch targets follow the Choose options
// in order, as the princess's echoed line under each label shows: Talk answers the first option
// and Silent the third. The Goto right after Branch sends any answer that matches no label
// straight to End. Talk and Frown jump to End themselves, but Silent falls through into it. If a
// label is inserted between Silent and End, Silent needs its own Goto(Glass1::End), or its lines
// run on into the new branch.
constexpr auto kScr4500GlassSoul1 = Steps(
    SceneOpening(SeenScr4500GlassSoul1), Music(30, kMus<"06">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kNoel, 30>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kNoel, 31>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 11, 1>(), u"……何か用ですか、姫様。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(405)", u"あなたと話がしたかったの", u"あなたのしかめっ面を見に来たの", u"……"),
    Branch(Glass1::Talk, Glass1::Frown, Glass1::Silent),
    Goto(Glass1::End),
    Label(Glass1::Talk),
    Speaks<Cast::kPrincess>(u"あなたと話がしたかったの"),
    FigureByCode<Cast::kNoel, 31>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 11, 2>(), u"……話、ですか。", u"あいにく、僕には話すことなんてありませんよ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 11, 3>(), u"用がないなら、失礼します。"),
    Goto(Glass1::End),
    Label(Glass1::Frown),
    Speaks<Cast::kPrincess>(u"あなたのしかめっ面を見に来たの"),
    FigureByCode<Cast::kNoel, 431>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 11, 4>(), u"……は？"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 11, 5>(), u"……物好きな人ですね。", u"こんな顔、見ていて楽しいものでもないでしょう。"),
    FigureByCode<Cast::kNoel, 31>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 11, 6>(), u"……見物料でも、いただきましょうか。"),
    Goto(Glass1::End),
    Label(Glass1::Silent),
    Speaks<Cast::kPrincess>(u"……"),
    FigureByCode<Cast::kNoel, 431>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 11, 7>(), u"……黙ってこっちを見ないでください。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 11, 8>(), u"……何なんですか、いったい。"),
    FigureByCode<Cast::kNoel, 31>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 11, 9>(), u"……僕の顔に、何かついてますか。"),
    Label(Glass1::End),
    EndScene());

// ---------------------------------------------------------------- glass soul 2

enum class Glass2 { Rewarded = 1 };

// Runs straight through with no choice, so its only state change is the closing OutsideReplay
// step. Glass2::Rewarded, the enum's sole member, is used only as that step's label value. Noel
// stays on Figure2 and the regent on Figure1 throughout, and each exchange resets both poses so
// neither figure keeps the previous line's expression. The collision is staged as an overlay, a
// sound and a wait, and ClearLayer(Layer::Face) drops the regent's face that CastFace showed just
// before. Figure2 is cleared before the exit sound, so the regent speaks his closing lines alone.
constexpr auto kScr4552GlassSoul2 = Steps(
    SceneOpening(SeenScr4552GlassSoul2), Music(30, kMus<"06">), Backdrop(kBac<"ha150000">), FigureByCode<Cast::kNoel, 231>(Layer::Figure2),
    Sound(kNoelExit), Wait(30, 30),
    CastFace<Cast::kRegent, 0, 1>(), TextWindow(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4242, 56, 8>(), u"むっ！？"),
    // They run into each other in the corridor.
    Overlay(kBac<"hb000001">), ClearLayer(Layer::Face), Sound(kSnd<"020">), Wait(20, 20),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kNoel, 21>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 14, 1>(), u"……っ。どこを見て歩いてるんですか。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kNoel, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4552, 12, 2>(), u"すまぬ、考えごとをしていた。", u"……貴殿は、ノエル殿か。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kNoel, 221>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 14, 2>(), u"……ええ。それが何か。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kNoel, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4552, 12, 3>(), u"いや。前から一度、", u"貴殿と話をしたいと思っていたのだ。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kNoel, 221>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 14, 3>(), u"僕には、話すことなんてありませんよ。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kNoel, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4552, 12, 4>(), u"その顔立ち、その身のこなし。", u"ただの流れの騎士とは思えぬ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4552, 12, 5>(), u"私はかつて、隣国の宮廷を訪ねたことがある。", u"貴殿は、亡き王によく似ておられる。"),
    Speaks<Cast::kRegent, 44>(Layer::Figure1, Voice<Cast::kRegent, 4552, 12, 6>(), u"ノエル殿……いや、殿下とお呼びすべきか。", u"よろしければ、貴殿の身の上を", u"お聞かせ願えぬか。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kNoel, 421>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 14, 4>(), u"……人違いですよ。", u"僕はただの雇われ騎士です。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kNoel, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4552, 12, 7>(), u"隠さずともよい。", u"姫様のお力になれることが、あるやもしれぬ。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kNoel, 221>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 14, 5>(), u"……放っておいてください。", u"僕の国は、もうどこにもないんです。"),
    ClearLayer(Layer::Figure2), Sound(kNoelExit), Wait(10, 30),
    Speaks<Cast::kRegent, 4>(Layer::Figure1, Voice<Cast::kRegent, 4552, 12, 8>(), u"……亡国の王子、か。", u"あの若さで、重いものを背負っておる。"),
    OutsideReplay(Glass2::Rewarded, MutualAffinity(26, VarStoryActive26, 1000)),
    EndScene());

// ---------------------------------------------------------------- glass soul 3

enum class Glass3 { Rewarded = 1 };

// Opens through the longer SceneOpening form, which takes the music and backdrop as arguments
// instead of separate Music and Backdrop steps. It has two settings divided by ClearScreen, a
// plain backdrop and a wait. In the first, the maid on Figure1 offers the uniform to Noel on
// Figure2. In the second, Noel is alone on Figure1 over another backdrop. Most exchanges use
// SpeaksByCode with a nested FigureByCode, so the listener's pose is reset in the same step that
// sets the speaker's. The closing reward is the same MutualAffinity call as in the second
// glass-soul scene, under its own Glass3::Rewarded label value.
constexpr auto kScr4552GlassSoul3 = Steps(
    SceneOpening(SeenScr4552GlassSoul3, 30, kMus<"06">, kBac<"ha280000">, 30),
    FigureByCode<Cast::kNoel, 31>(Layer::Figure2), TextWindow(),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 15, 1>(), u"……静かだな、ここは。"),
    FigureByCode<Cast::kNoel, 431>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 15, 2>(), u"城の連中は、どうしてああも", u"僕に構いたがるんだか。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kNoel, 20>(Layer::Figure2), Voice<Cast::kMaid, 4552, 12, 1>(), u"ノエル様、こちらにいらしたのですね。", u"探しましたわ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kNoel, 21>(Layer::Figure2, Voice<Cast::kNoel, 4552, 15, 3>(), u"……何の用ですか。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kNoel, 20>(Layer::Figure2), Voice<Cast::kMaid, 4552, 12, 2>(), u"そんなお顔をなさらないでくださいませ。", u"今日は、良いものをお持ちしましたのよ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kNoel, 21>(Layer::Figure2, Voice<Cast::kNoel, 4552, 15, 4>(), u"……良いもの？"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kNoel, 20>(Layer::Figure2), Voice<Cast::kMaid, 4552, 12, 3>(), u"はい。先日は寸法を測りそびれましたので、", u"目分量で仕立ててみましたの。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kNoel, 421>(Layer::Figure2, Voice<Cast::kNoel, 4552, 15, 5>(), u"仕立てた……って、まさか。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 15, 6>(), u"……頼んだ覚えはありませんけど。"),
    SpeaksByCode<Cast::kMaid, 241>(Layer::Figure1, FigureByCode<Cast::kNoel, 20>(Layer::Figure2), Voice<Cast::kMaid, 4552, 12, 4>(), u"ええ、頼まれてはおりませんわ。", u"でも、お城の騎士様ですもの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 12, 5>(), u"姫様の騎士の服でございます。", u"ノエル様のお背丈に合わせてありますわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 12, 6>(), u"さあ、一度お召しになってくださいませ。", u"きっとお似合いですわ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kNoel, 21>(Layer::Figure2, Voice<Cast::kNoel, 4552, 15, 7>(), u"……着ませんよ。", u"前にも言ったでしょう。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kNoel, 20>(Layer::Figure2), Voice<Cast::kMaid, 4552, 12, 7>(), u"まあ、せっかくお作りしましたのに。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 12, 8>(), u"そのお召し物、袖口もすり切れておりますわ。", u"姫様の騎士が、それでは困ります。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kNoel, 421>(Layer::Figure2, Voice<Cast::kNoel, 4552, 15, 8>(), u"……この服でいいんです。", u"ほかの服を着るつもりはありません。"),
    SpeaksByCode<Cast::kMaid, 41>(Layer::Figure1, FigureByCode<Cast::kNoel, 20>(Layer::Figure2), Voice<Cast::kMaid, 4552, 12, 9>(), u"どうしてそこまで、", u"そのお召し物にこだわりますの？"),
    SpeaksByCode<Cast::kMaid, 241>(Layer::Figure1, FigureByCode<Cast::kNoel, 20>(Layer::Figure2), Voice<Cast::kMaid, 4552, 12, 10>(), u"……わかりましたわ。今日は引き下がります。", u"でも、この服はお部屋に置いておきますからね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), SpeaksByCode<Cast::kNoel, 21>(Layer::Figure2, Voice<Cast::kNoel, 4552, 15, 9>(), u"……勝手にしてください。", u"僕は着ませんから。"),
    ClearLayer(Layer::Figure2), Sound(kNoelExit), Wait(10, 20),
    Speaks<Cast::kMaid, 23>(Layer::Figure1, Voice<Cast::kMaid, 4552, 12, 11>(), u"……本当に、困った方。", u"あのお召し物に、何か思い入れでもあるのかしら。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha090000">), FigureByCode<Cast::kNoel, 30>(Layer::Figure1), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kNoel, 431>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 15, 10>(), u"……この服を脱いだら、", u"僕はもう、何者でもなくなる。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 15, 11>(), u"国を失った王子なんて、", u"……笑い話にもならないな。"),
    OutsideReplay(Glass3::Rewarded, MutualAffinity(26, VarStoryActive26, 1000)),
    EndScene());

// ---------------------------------------------------------------- association ties

// The first answer is kept for the knight's words at the end.
constexpr WorkId kFirstAnswer = CGTavScr::kBand;

// Names every jump target of the association scene in the order the labels appear, starting at 1
// like the other label enums here, with Rewarded last for the OutsideReplay step. The scene uses
// each member both as a Label and as the target of a Goto, Branch or IfWork, always by name. Their
// numeric values therefore only need to be distinct from one another. When a new jump point is
// added, the member goes here, and its Label must be placed in kScr4500AssociationTies.
enum class Ties
{
    // Sheathe, Shield and WhyAngry are the targets of the first choice, in option order. Stormed
    // is where all three rejoin: Sheathe and Shield jump there, and WhyAngry falls through into
    // it. The Goto after Branch also sends an unmatched answer there, which skips all first-choice
    // dialogue. From Stormed onward, Noel's exit, the maid's reaction, the bishop's reply and the
    // second choice are shared by every path. Only the first choice's answer reaches past this
    // join, through kFirstAnswer.
    Sheathe = 1, Shield, WhyAngry, Stormed,
    // Apologise, Hurt and Knows answer the second choice in option order, and Story is their join.
    // The first two jump to Story, Knows falls through into it, and the Goto after Branch also
    // lands there. Only in Knows does the bishop tell the princess outright that Noel is a prince
    // and who set off his kingdom's fall. The other two branches therefore reach the shared
    // account at Story with less said beforehand. Each branch opens by echoing the chosen option
    // as the princess's line, and the bishop then answers from Figure2.
    Apologise, Hurt, Knows, Story,
    // Pity, NotWrong and TooHarsh follow the third choice's options in order. Pity and NotWrong
    // jump to Evening, and TooHarsh falls through into it. At Evening the screen clears, the music
    // stops, and the scene moves to Noel with his retainer. In Pity only the maid answers. In
    // NotWrong and TooHarsh the maid reacts first and the bishop answers after her, switching the
    // maid back to her base pose on Figure1 before he speaks. None of these answers is stored, so
    // nothing after Evening depends on them.
    Pity, NotWrong, TooHarsh, Evening,
    // Ashamed and Betrayed split the evening lines on the first answer kept in kFirstAnswer. The
    // Ashamed lines recall the princess asking why he was angry, which is the third option, and
    // the IfWork check compares with 2, so the stored answer counts from zero. Choosing that
    // option stores 2 and jumps to Ashamed. An answer of 0 or 1 instead runs the lines about her
    // siding with the bishop, then jumps to Betrayed, past Ashamed. Both paths meet at Betrayed
    // for the retainer's last line. Rewarded labels the mutual affinity award at the scene's end.
    Ashamed, Betrayed, Rewarded,
};

// Flash effect played when the bishop recognises Noel, just before Noel's first accusation. Each
// half overlays an image, plays a sound and waits, and the second overlay replaces the first. It
// is built as its own Steps value and embedded whole in the scene's Steps list, where it sits
// among single steps as one entry. Its timing lives entirely in the two Wait calls, so changing
// them alters only this moment, not kSecondFlash.
constexpr auto kFirstFlash = Steps(
    Overlay(kBac<"hb030002">), Sound(kSnd<"007">), Wait(20, 10),
    Overlay(kBac<"hb000003">), Sound(kSnd<"028">), Wait(20, 20));
// Second flash, with the same shape as kFirstFlash, placed right after Noel's threat to the bishop
// and the sound that precedes it. Only the two overlay images and the first sound differ from
// kFirstFlash. The closing sound and both waits match, so if the two flashes should keep the same
// rhythm, a timing change belongs in both. It is used once, in the association scene.
constexpr auto kSecondFlash = Steps(
    Overlay(kBac<"hb020002">), Sound(kSnd<"006">), Wait(20, 10),
    Overlay(kBac<"hb000001">), Sound(kSnd<"028">), Wait(20, 20));

// Shared maid line used by all three branches of the first choice. Its Voice is fixed, so every
// branch plays the same recording. The constant sets no figure pose, so each use is preceded by a
// FigureByCode for the maid on Figure1. Editing the text or voice here changes all three branches
// at once.
constexpr Step kMaidCriesOut = Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 22, 6>(), u"ノエル様！　お気を確かに！");
// Noel's brush-off, shared by the Shield and WhyAngry branches. Like the other shared lines it
// carries its own Voice but sets no pose, so both uses are preceded by a FigureByCode for Noel on
// Figure2. A branch that needs different wording should get its own Speaks instead of altering
// this constant.
constexpr Step kNoelOutOfIt = Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 19>(), u"……姫様には、関係のないことです。");
// Noel backing down, shared by the Sheathe and Shield branches. WhyAngry does not use it and ends
// with its own parting line. Both uses come right after Noel's pose on Figure2 is reset, and both
// are followed by Goto(Ties::Stormed). Editing this constant changes both branches at once.
constexpr Step kNoelWithdraws = Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 18>(), u"……今日のところは、", u"姫様に免じて引き下がります。");

// Plays in three settings: Noel with his retainer, the confrontation with the bishop, and that
// evening. The confrontation chains three choices whose branches rejoin at Stormed, Story and
// Evening. Only the first answer is kept, through IntoWork into kFirstAnswer. The evening's IfWork
// reads it back after the other two choices have run. Neither of those choices writes a work slot,
// so the value survives until the check. Music(0, nullptr) cuts the music at the bishop's
// recognition, again after Noel storms off, and again before the evening. The closing
// OutsideReplay grants affinity twice, the second AddAffinity swapping the first two arguments.
constexpr auto kScr4500AssociationTies = Steps(
    SceneOpening(SeenScr4500AssociationTies), Music(30, kMus<"06">), Backdrop(kBac<"ha090000">), FigureByCode<Cast::kNoel, 30>(Layer::Figure1), Wait(30, 30),
    // His worn clothes.
    TextWindow(),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"若様、またそのお召し物で……。", u"袖口が擦り切れておりますぞ。"),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 22, 1>(), u"いいんだ、これで。", u"父上から頂いた服だからな。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"お気持ちはわかります。されど、", u"お城の方々の目もございましょう。"),
    SpeaksByCode<Cast::kNoel, 231>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 22, 2>(), u"……侍女がうるさいんだ。", u"揃いの服を着ろって、顔を見るたびに。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 3>(), u"姫様の騎士が、", u"みすぼらしい格好では困るそうだ。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"ならば、一着だけお受け取りになっては。", u"この服は、大切にしまっておけばよろしい。"),
    SpeaksByCode<Cast::kNoel, 431>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 22, 4>(), u"……それも、そうか。"),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 22, 5>(), u"普段着くらいなら、", u"着てやってもいいかもしれないな。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 6>(), u"侍女に頼むのは癪だから、", u"自分で取りに行ってくる。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"それがようございます。", u"お気をつけて、若様。"),
    SpeaksByCode<Cast::kNoel, 231>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 22, 7>(), u"子供扱いするな。", u"城の中を歩くだけだ。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"009">), HideTextWindow(), Wait(10, 20),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha150000">), FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(20, 20),
    // The bishop takes his leave of the princess.
    WindowWithFace(), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 4510, 22, 1>(), u"司教様、いつもありがとうございます。", u"水道の具合はいかがでしたか？"),
    FigureByCode<Cast::kCelestin, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 27>(), u"おかげさまで、滞りなく。", u"では殿下、私はこれで失礼いたします。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Sound(kNoelExit), Pause(20),
    FigureByCode<Cast::kNoel, 31>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 8>(), u"……失礼します。", u"侍女に、服を一着もらいに来たんですが。"),
    Music(0, nullptr),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 241>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 9>(), u"……その法衣。", u"あなた、協会の司教ですね。"),
    ClearLayer(Layer::Figure2), FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 4510, 22, 2>(), u"ええ、協会の司教様ですわ。", u"毎月、お城の水道を見てくださって……。"),
    FigureByCode<Cast::kNoel, 241>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 10>(), u"……知ってますよ。", u"よく、知ってる。"),
    Music(0, kMus<"05">), FigureByCode<Cast::kCelestin, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 1>(), u"……その面差し。", u"もしや、あなたはあの国の……。"),
    kFirstFlash,
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 11>(), u"僕の国を滅ぼしたのは、", u"あなたたち協会だ！"),
    FigureByCode<Cast::kCelestin, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 2>(), u"……あれは、協会が望んだことではありません。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 12>(), u"黙れ！　父上も母上も、", u"あなたたちのせいで……！"),
    Speaks<Cast::kMaid, 24>(Layer::Figure2, Voice<Cast::kMaid, 4510, 22, 3>(), u"ノ、ノエル様、落ち着いてくださいませ！", u"ここは姫様の御前ですわ！"),
    FigureByCode<Cast::kNoel, 241>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 13>(), u"……どいてください。", u"この男だけは、許せない。"),
    Sound(kSnd<"027">), FigureByCode<Cast::kNoel, 441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 14>(), u"覚悟しろ、司教！"),
    kSecondFlash,
    FigureByCode<Cast::kCelestin, 21>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 3>(), u"剣をお納めください。", u"ここで血を流せば、殿下にご迷惑がかかります。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 15>(), u"今さら、そんな言葉で……！"),
    FigureByCode<Cast::kMaid, 221>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 22, 4>(), u"ノエル様、おやめください！"),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4510, 22, 5>(), u"姫様、どうかノエル様を", u"お止めくださいませ！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(1285)", u"剣を納めなさい、ノエル", u"司教、わたしの後ろへ", u"どうしてそんなに怒っているの？")
        .IntoWork(kFirstAnswer),
    Branch(Ties::Sheathe, Ties::Shield, Ties::WhyAngry),
    Goto(Ties::Stormed),
    Label(Ties::Sheathe),
    Speaks<Cast::kPrincess>(u"剣を納めなさい、ノエル"),
    FigureByCode<Cast::kNoel, 441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 16>(), u"……姫様の命令でも、", u"これだけは聞けません。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    kMaidCriesOut,
    Speaks<Cast::kMaid, 22>(Layer::Figure1, Voice<Cast::kMaid, 4510, 22, 7>(), u"姫様のお言葉ですのよ！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 17>(), u"……くっ。"),
    Sound(kSnd<"023">), Pause(30),
    FigureByCode<Cast::kNoel, 241>(Layer::Figure2),
    kNoelWithdraws,
    Goto(Ties::Stormed),
    Label(Ties::Shield),
    Speaks<Cast::kPrincess>(u"司教、わたしの後ろへ"),
    CastFace<Cast::kCelestin, 0, 1>(),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 4>(), u"……かたじけない、殿下。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kNoel, 441>(Layer::Figure2),
    kNoelOutOfIt,
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    kMaidCriesOut,
    FigureByCode<Cast::kNoel, 241>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 20>(), u"……姫様まで、", u"協会の肩を持つんですね。"),
    FigureByCode<Cast::kNoel, 441>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 21>(), u"わかりました。もういいです。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 241>(Layer::Figure2),
    kNoelWithdraws,
    Goto(Ties::Stormed),
    Label(Ties::WhyAngry),
    Speaks<Cast::kPrincess>(u"どうしてそんなに怒っているの？"),
    FigureByCode<Cast::kNoel, 441>(Layer::Figure2),
    kNoelOutOfIt,
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), FigureByCode<Cast::kNoel, 40>(Layer::Figure2),
    kMaidCriesOut,
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kNoel, 241>(Layer::Figure2), Sound(kSnd<"023">), Pause(20),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 24>(), u"……姫様には、わからないでしょうね。", u"……失礼します。"),
    Label(Ties::Stormed),
    ClearLayer(Layer::Figure2), Sound(kNoelExit), Transition(10), Music(0, nullptr), Pause(30),
    Speaks<Cast::kMaid, 22>(Layer::Figure1, Voice<Cast::kMaid, 4510, 22, 10>(), u"……行ってしまわれましたわ。"),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4510, 22, 11>(), u"あのノエル様が、", u"あんなにお怒りになるなんて……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 4510, 22, 5>(), u"……驚かせてしまいましたね。", u"無理もないことなのです。"),
    FigureByCode<Cast::kCelestin, 40>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(1398)", u"わたしの騎士が失礼をしたわ", u"怪我はない？", u"あなたは何か知っているのね"),
    Branch(Ties::Apologise, Ties::Hurt, Ties::Knows),
    Goto(Ties::Story),
    Label(Ties::Apologise),
    Speaks<Cast::kPrincess>(u"わたしの騎士が失礼をしたわ"),
    Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 4510, 22, 6>(), u"いいえ、殿下が謝ることではありません。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 7>(), u"彼の怒りには、", u"それだけの理由があるのです。"),
    Goto(Ties::Story),
    Label(Ties::Hurt),
    Speaks<Cast::kPrincess>(u"怪我はない？"),
    Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 4510, 22, 8>(), u"ええ、大事ありません。", u"お気遣い、痛み入ります。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 9>(), u"……傷ついているのは、", u"むしろ彼のほうでしょう。"),
    Goto(Ties::Story),
    Label(Ties::Knows),
    Speaks<Cast::kPrincess>(u"あなたは何か知っているのね"),
    Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 4510, 22, 10>(), u"……はい。存じております。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 11>(), u"彼は、かつて隣にあった王国の", u"王子なのです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 12>(), u"そして、その国が滅びるきっかけを作ったのは", u"私ども協会でした。"),
    Label(Ties::Story),
    // How his kingdom fell.
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kCelestin, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 22, 12>(), u"司教様。よろしければ、", u"何があったのかお聞かせくださいませんか。"),
    Music(30, kMus<"04">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 4510, 22, 13>(), u"……十年ほど前のことです。", u"隣国で、ひどい疫病が流行りました。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 14>(), u"協会は薬と医師を送り、", u"国を挙げて病と戦うよう、王に求めました。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 15>(), u"しかし王は、協会が国の内に", u"手を入れることを拒んだのです。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kCelestin, 40>(Layer::Figure2), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"病は町から町へと広がり、", u"多くの民が倒れた。"),
    Speaks<Cast::kNarration>(u"協会は諸国に呼びかけ、", u"病が広がらぬよう隣国との境を閉ざさせた。"),
    Speaks<Cast::kNarration>(u"行き場を失った民の怒りは、", u"やがて王家へと向かった。"),
    Speaks<Cast::kNarration>(u"反乱が起こり、王城は炎に包まれた。"),
    Speaks<Cast::kNarration>(u"王と王妃は城と運命を共にし、", u"王国はその名を地図から消した。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 4510, 22, 16>(), u"協会は、あの国の民を救おうとしたのです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 17>(), u"ですが結果として、", u"あの国を滅ぼしてしまった。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 18>(), u"……私も、あの時の判断に", u"関わった一人です。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kCelestin, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 22, 13>(), u"そんな……。"),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4510, 22, 14>(), u"では、ノエル様のご家族は……。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 4510, 22, 19>(), u"王家の方々は、ほとんどが命を落とされました。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 20>(), u"家臣たちも、散り散りになったと聞きます。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), FigureByCode<Cast::kCelestin, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 22, 15>(), u"ひどいお話……。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 22, 16>(), u"ノエル様があれほどお怒りになるのも、", u"無理はありませんわ。"),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4510, 22, 17>(), u"でも、どうしてノエル様だけが", u"ご無事だったのでしょう。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4510, 22, 18>(), u"まさか、それからずっとお一人で……？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 4510, 22, 21>(), u"ただ一人、幼い王子だけが忠臣に守られ、", u"この国へ逃れたのです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 22>(), u"以来、名を隠し、", u"流れの騎士として生きてきたのでしょう。"),
    FigureByCode<Cast::kCelestin, 40>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/4500.txt(1676)", u"ノエルがかわいそう", u"協会は悪くないわ", u"協会のやり方は厳しすぎたわ"),
    Branch(Ties::Pity, Ties::NotWrong, Ties::TooHarsh),
    Goto(Ties::Evening),
    Label(Ties::Pity),
    Speaks<Cast::kPrincess>(u"ノエルがかわいそう"),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4510, 22, 19>(), u"ええ……本当に。"),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4510, 22, 20>(), u"あの方がいつも冷たくなさるのも、", u"きっとそのせいですわね。"),
    Goto(Ties::Evening),
    Label(Ties::NotWrong),
    Speaks<Cast::kPrincess>(u"協会は悪くないわ"),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 4510, 22, 21>(), u"姫様……。", u"それは、そうかもしれませんけれど。"),
    Speaks<Cast::kMaid, 22>(Layer::Figure1, Voice<Cast::kMaid, 4510, 22, 22>(), u"ノエル様の前では、", u"どうかおっしゃらないでくださいませね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 4510, 22, 23>(), u"殿下のお言葉、ありがたく頂戴します。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 24>(), u"ですが彼にとって協会は、", u"仇でしかないのでしょう。"),
    Goto(Ties::Evening),
    Label(Ties::TooHarsh),
    Speaks<Cast::kPrincess>(u"協会のやり方は厳しすぎたわ"),
    Speaks<Cast::kMaid, 22>(Layer::Figure1, Voice<Cast::kMaid, 4510, 22, 23>(), u"ひ、姫様……！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 4510, 22, 25>(), u"……おっしゃるとおりかもしれません。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4510, 22, 26>(), u"私どもは今も、その問いを", u"抱え続けております。"),
    Label(Ties::Evening),
    // That evening, with his retainer.
    ClearScreen(), Backdrop(kPlainBackdrop), Transition(20), Music(0, nullptr), Pause(20),
    Backdrop(kBac<"ha090000">), FigureByCode<Cast::kNoel, 30>(Layer::Figure1), Wait(20, 20),
    TextWindow(),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"若様、お顔の色が優れませんな。", u"何かございましたか。"),
    SpeaksByCode<Cast::kNoel, 231>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 22, 25>(), u"……協会の司教に会った。", u"あの国を滅ぼした連中の一人だ。"),
    IfWork(kFirstAnswer, Cmp::Eq, 2, Ties::Ashamed),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 29>(), u"姫様まで、あの男の側に立った。"),
    FigureByCode<Cast::kNoel, 431>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 30>(), u"……結局、", u"誰も僕の味方じゃないんだ。"),
    Goto(Ties::Betrayed),
    Label(Ties::Ashamed),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 26>(), u"姫様の前で、剣を抜いてしまった。"),
    FigureByCode<Cast::kNoel, 431>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 27>(), u"あの人は、なぜ怒るのかと", u"僕に訊いてくれたのに。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 22, 28>(), u"……あんな姿、", u"見せたくなかったな。"),
    Label(Ties::Betrayed),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"若様……。", u"今宵はもう、お休みなさいませ。"),
    OutsideReplay(Ties::Rewarded, AddAffinity(1, 26, 1000), AddAffinity(26, 1, 1000)),
    EndScene());

// ---------------------------------------------------------------- home bonds

constexpr auto kScr4510HomeBonds1 = Steps(
    SceneOpening(SeenScr4510HomeBonds1), Music(30, kMus<"03">), Backdrop(kBac<"ha120000">), FigureByCode<Cast::kNoel, 30>(Layer::Figure1), Wait(30, 30), TextWindow(),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 11, 1>(), u"……今月の給金だ。", u"全部、蓄えに回しておいてくれ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 11, 2>(), u"国を取り戻すには、", u"金がいくらあっても足りない。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"若様、それでは若様のお食事が……。"),
    Speaks<Cast::kOldRetainer>(u"このところ、パンと水ばかりでは", u"ございませんか。"),
    SpeaksByCode<Cast::kNoel, 131>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 11, 3>(), u"食べてるさ。死なない程度にはな。"),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 11, 4>(), u"騎士の給金なんて、たかが知れてる。", u"切り詰めるしかないだろう。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 11, 5>(), u"兵を雇うにも、武具を揃えるにも、", u"金が要るんだ。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"お志はご立派です。ですが、", u"若様がお倒れになっては元も子もございません。"),
    SpeaksByCode<Cast::kNoel, 231>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 11, 6>(), u"……うるさいな。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 11, 7>(), u"わかった、わかったよ。", u"明日は肉でも食べる。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 11, 8>(), u"だから、そんな顔をするな。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"……お約束でございますよ、若様。"),
    SpeaksByCode<Cast::kNoel, 431>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 11, 9>(), u"……父上なら、", u"こんな時どうしただろうな。"),
    EndScene());

// Plays as a fixed exchange with no choice, stored answer or reward, using the same music and
// backdrop as the first home-bonds scene. Every turn follows one pattern. Before each retainer
// line, Noel is reset to his base pose on Figure1 and the retainer's face is shown with CastFace.
// Each reply from Noel goes through SpeaksByCode with ClearLayer(Layer::Face), which drops that
// face while his pose changes. The retainer's lines carry no Voice, so only Noel is voiced. Any
// new exchange should keep this pairing, or the retainer's face will not be cleared before Noel
// speaks.
constexpr auto kScr4510HomeBonds2 = Steps(
    SceneOpening(SeenScr4510HomeBonds2), Music(30, kMus<"03">), Backdrop(kBac<"ha120000">), FigureByCode<Cast::kNoel, 30>(Layer::Figure1), Wait(30, 30), TextWindow(),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 21, 1>(), u"……何だ、その手紙は。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"旧臣たちからでございます。", u"若様に、ぜひお読みいただきたいと。"),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 21, 2>(), u"旧臣……。", u"まだ生き延びている者がいたのか。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 21, 3>(), u"……『王国再興の旗を掲げる時が来た。", u"殿下のお帰りをお待ちする』……か。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"皆、若様のお帰りを待ち望んでおります。"),
    SpeaksByCode<Cast::kNoel, 231>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 21, 4>(), u"……馬鹿なことを。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"若様？"),
    SpeaksByCode<Cast::kNoel, 231>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 21, 5>(), u"今の僕に、何ができる。", u"兵もない、金もない。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 21, 6>(), u"旗を掲げたところで、", u"協会と諸国に潰されるだけだ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 21, 7>(), u"これ以上、誰も死なせたくない。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"……では、お返事は。"),
    SpeaksByCode<Cast::kNoel, 431>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4510, 21, 8>(), u"関わるつもりはない、と伝えてくれ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 21, 9>(), u"国は、いつか必ず取り戻す。", u"だがそれは、僕自身の手でだ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4510, 21, 10>(), u"……あいつらを巻き込むつもりはない。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"……かしこまりました。"),
    EndScene());

// The longest home-bonds scene. It is also linear, with no choice or reward, and uses a different
// backdrop from the first two. It follows the same turn pattern as kScr4510HomeBonds2: a CastFace
// for the retainer before each of his unvoiced lines, then SpeaksByCode with
// ClearLayer(Layer::Face) when Noel answers. Nothing in these steps sets a variable when Noel
// decides to keep the letter. Where Noel speaks twice in a row, the second line uses plain Speaks
// and keeps the pose set by the first.
constexpr auto kScr4552HomeBonds3 = Steps(
    SceneOpening(SeenScr4552HomeBonds3), Music(30, kMus<"03">), Backdrop(kBac<"ha310000">), FigureByCode<Cast::kNoel, 30>(Layer::Figure1), Wait(30, 30), TextWindow(),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 1>(), u"また手紙か。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"はい。旧臣たちから、", u"新しい知らせでございます。"),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 2>(), u"……読む前から、", u"いやな予感しかしないな。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 12, 3>(), u"『この国に騒ぎを起こし、", u"協会の目を引きつけよ』……？"),
    SpeaksByCode<Cast::kNoel, 431>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 4>(), u"『協会がこの国へ乗り出した隙に、", u"故国で兵を挙げる』……だと。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"……若様、これは。"),
    SpeaksByCode<Cast::kNoel, 431>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 5>(), u"この国を、囮にしろということか。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"旧臣たちも、必死なのでございましょう。"),
    SpeaksByCode<Cast::kNoel, 231>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 6>(), u"必死なら、何をしてもいいのか。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"……いえ。"),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 7>(), u"この国は、姫様の国だ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 12, 8>(), u"僕を雇ってくれた人の国を、", u"踏み台にするつもりはない。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 12, 9>(), u"そんなことをしたら、", u"協会と何が違う。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"……ごもっともでございます。"),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 10>(), u"すぐに返事を書け。", u"この国には一切、手を出すなと。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"かしこまりました。"),
    Speaks<Cast::kOldRetainer>(u"ですが若様、旧臣たちが", u"素直に従うかどうか……。"),
    Speaks<Cast::kOldRetainer>(u"皆、長いあいだ", u"この日を待っていたのです。"),
    SpeaksByCode<Cast::kNoel, 431>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 11>(), u"……わかってる。"),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 12>(), u"だから、僕の名で命じるんだ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 12, 13>(), u"王子として、", u"最初で最後の命令だ。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"若様……。"),
    Speaks<Cast::kOldRetainer>(u"では、この手紙は燃やしておきましょう。", u"人目に触れては厄介でございます。"),
    SpeaksByCode<Cast::kNoel, 31>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 14>(), u"いや、これは僕が持っておく。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 12, 15>(), u"あいつらが何をしようとしたか、", u"忘れないためにな。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"……承知いたしました。"),
    SpeaksByCode<Cast::kNoel, 431>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 16>(), u"それに、もし何かあった時は、", u"これが証拠になる。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 12, 17>(), u"この国の誰も巻き込まない。", u"……それが、僕の務めだ。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"若様は、お父上によく似てこられましたな。"),
    SpeaksByCode<Cast::kNoel, 231>(Layer::Figure1, ClearLayer(Layer::Face), Voice<Cast::kNoel, 4552, 12, 18>(), u"……やめてくれ。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 12, 19>(), u"父上は、国を守れなかった。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 12, 20>(), u"僕は……今度こそ、守ってみせる。"),
    FigureByCode<Cast::kNoel, 30>(Layer::Figure1), CastFace<Cast::kOldRetainer, 0, 1>(),
    Speaks<Cast::kOldRetainer>(u"……はい、若様。"),
    EndScene());

// ---------------------------------------------------------------- for the homeland

constexpr auto kScr4552ForTheHomeland = Steps(
    // The uniform is on him from here, in the replay as well.
    SceneOpening(SeenScr4552ForTheHomeland), SetVar(VarUniform26, 1),
    Music(30, kMus<"06">), Backdrop(kBac<"ha310000">), FigureByCode<Cast::kNoel, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30),
    TextWindow(), Speaks<Cast::kMaid, 24>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 1>(), u"ノエル様！　やっと見つけましたわ！"),
    FigureByCode<Cast::kNoel, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 13, 1>(), u"……また、あなたですか。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 13, 2>(), u"服の話なら、", u"お断りしたはずですよ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kNoel, 20>(Layer::Figure1), Speaks<Cast::kMaid, 24>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 2>(), u"いいえ、今日という今日は", u"着ていただきます！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 13, 3>(), u"ご覧なさいませ、その裾。", u"すっかりほつれてしまって。"),
    FigureByCode<Cast::kNoel, 421>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 13, 3>(), u"……放っておいてください。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 4>(), u"放ってはおけませんわ。", u"姫様の騎士なんですもの。"),
    Speaks<Cast::kMaid, 24>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 5>(), u"さあ、いらしてくださいませ！"),
    FigureByCode<Cast::kNoel, 221>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 13, 4>(), u"ちょ、ちょっと……！", u"引っ張らないでください！"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha310000">), Wait(20, 20),
    // In the uniform.
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 13, 6>(), u"実はこの服、", u"姫様からの贈り物なのですよ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kNoel, 1031>(Layer::Figure1),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 13, 5>(), u"……姫様から？"),
    FigureByCode<Cast::kNoel, 1020>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 141>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 7>(), u"まあ！　よくお似合いですわ！"),
    FigureByCode<Cast::kNoel, 1020>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 8>(), u"やっぱり、寸法はぴったりでしたわね。"),
    SpeaksByCode<Cast::kNoel, 1221>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kNoel, 4552, 13, 6>(), u"……窮屈です。"),
    FigureByCode<Cast::kNoel, 1020>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 141>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 9>(), u"すぐに慣れますわ。", u"姫様も、きっとお喜びになります。"),
    SpeaksByCode<Cast::kNoel, 1421>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kNoel, 4552, 13, 7>(), u"……姫様が、僕のために。"),
    FigureByCode<Cast::kNoel, 1020>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 10>(), u"ええ。ノエル様がいつまでも古いお召し物なのを、", u"気にかけておられましたの。"),
    SpeaksByCode<Cast::kNoel, 1221>(Layer::Figure1, FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Voice<Cast::kNoel, 4552, 13, 8>(), u"……礼は、言っておきます。"),
    FigureByCode<Cast::kNoel, 1020>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 41>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 11>(), u"では、この古いお召し物は", u"わたくしが繕っておきますわね。"),
    SpeaksByCode<Cast::kNoel, 1421>(Layer::Figure1, FigureByCode<Cast::kMaid, 441>(Layer::Figure2), Voice<Cast::kNoel, 4552, 13, 9>(), u"いや、それは……！"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4552, 13, 10>(), u"……それは、大事な服なんです。", u"乱暴に扱わないでください。"),
    ClearLayer(Layer::Figure1), Sound(kNoelExit), Wait(10, 30), Pause(30),
    Speaks<Cast::kMaid, 43>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 12>(), u"……行ってしまわれましたわ。"),
    Speaks<Cast::kMaid, 3>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 13>(), u"そんなに大事なお召し物なのかしら。"),
    Speaks<Cast::kMaid, 23>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 14>(), u"あら？　内側に、何か……。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4552, 13, 15>(), u"これは……封をした手紙ですわ。"),
    Speaks<Cast::kMaid, 43>(Layer::Figure2, Voice<Cast::kMaid, 4552, 13, 16>(), u"ノエル様宛て、かしら……。", u"どうしてこんなところに。"),
    EndScene());

// Registers each scene under a name. Eight Steps values appear here, and kScr4552ForTheHomeland is
// listed twice under two names. Either name therefore reaches the same steps, including the SetVar
// of VarUniform26. Every other name matches its variable without the k prefix. Scene<> takes its
// Steps as a template argument, so each must be a constant expression, as these constexpr values
// are. A new scene must get an entry here, or Knight26HomelandScenes will not return it.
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

// Exposes the table to the rest of the program as a read-only span over all nine entries,
// including the alias. No copy, sorting or lookup happens here. Callers see the entries in the
// order of kScenes, and the two names for the homeland chapter appear as separate entries.
std::span<const SceneDef> Knight26HomelandScenes()
{
    // The array converts implicitly to a span of its full length. Because kScenes has static
    // storage duration, the span stays valid for the whole run. The array itself sits in an
    // unnamed namespace, so this function is the only way for other files to reach it.
    return kScenes;
}

} // namespace GTav
