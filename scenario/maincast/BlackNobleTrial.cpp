// The black noble enters the trial: the far seer who first takes notice of
// the princess, his joining announced by his familiar with the reactions of
// the living lords and knights, his declaration of war in the night sky,
// and the bishop's claim on a domain his side won in a duel.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/kit/SceneScript.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// Passed to GetUnitField as the field to read for each reacting unit. Its meaning is taken from
// the name only.
constexpr int kLifeSelector = 3;
// The value a unit's field must equal for that unit's reaction scene to run. Any other value skips
// it.
constexpr int kAlive = 1;

// clang-format off
constexpr Step kFamiliarSpeaks = CastFace<Cast::kFamiliar, 0, 1>();
// The counterpart of kFamiliarSpeaks. It puts the princess back in the face slot and shows the
// Regent speaking in Figure1. In the exchange below, each Regent line is preceded by one of these,
// or by a princess CastFace with a Regent Speaks, and each familiar line by kFamiliarSpeaks.
constexpr auto kRegentReplies = Steps(CastFace<Cast::kPrincess, 0, 1>(), Speaking<Cast::kRegent, 3>(Layer::Figure1));

// These three strings serve twice: as Choose options and as the princess's echoed line in the
// matching branch. Sharing one constant keeps the option and the echo identical when the text
// changes.
constexpr const char16_t* kSuperstition = u"ただの迷信よ";
constexpr const char16_t* kFeelItToo = u"わたしも感じるわ";
constexpr const char16_t* kKnightsBlood = u"騎士の血が騒ぐの";

// Labels numbered from 1 in the order of the Choose options. AfterAnswer is where the three
// replies join before the maid bursts in.
enum class Announcement { Superstition = 1, FeelItToo, KnightsBlood, AfterAnswer };
// The Regent's voice indices run 1 to 18 across the whole scene. Each branch uses its own range
// (4–6, 7–8, 9–10), so no two paths share a voice. After the choice, the maid's alarm leads to the
// familiar. The message is delivered on kMessageBackdrop with Raoul silent in Figure2.
// kFamiliarSpeaks and kRegentReplies then alternate the face slot for each line. The familiar
// leaves with a sound and a trs9 transition, followed by three pauses. The scene ends with the
// Regent's warning and FadeOutScene.
constexpr auto kAnnouncement = Steps(
    Music(0, kMus<"07">), ClearScreen(), HideTextWindow(), Transition(0), Sound(kSnd<"031">), CastFace<Cast::kPrincess, 0, 1>(),
    Backdrop(kBac<"ha281000">), Wait(30, 30),
    Speaking<Cast::kRegent, 3>(Layer::Figure1), TextWindow(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 1>(), u"冷たい夜風ですな。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 2>(), u"こういう夜は、昔から", u"招かれざる客が来ると申します。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 3>(), u"どうにも、胸騒ぎがいたします。"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), ChoicePrompt(),
    Choose(u"scr/0520.txt(171)", kSuperstition, kFeelItToo, kKnightsBlood),
    Branch(Announcement::Superstition, Announcement::FeelItToo, Announcement::KnightsBlood),
    Goto(Announcement::AfterAnswer),
    Label(Announcement::Superstition), Speaks<Cast::kPrincess>(kSuperstition), Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 520, 11, 4>(), u"迷信、ですか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 5>(), u"そうであればよいのですが。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 6>(), u"心配性の取り越し苦労と、", u"笑っていただければ幸いです。"),
    Goto(Announcement::AfterAnswer),
    Label(Announcement::FeelItToo), Speaks<Cast::kPrincess>(kFeelItToo), Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 520, 11, 7>(), u"姫様もですか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 8>(), u"ならば、用心するに越したことはありませんな。"),
    Goto(Announcement::AfterAnswer),
    Label(Announcement::KnightsBlood), Speaks<Cast::kPrincess>(kKnightsBlood), Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 520, 11, 9>(), u"騎士王の血、ですか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 10>(), u"その勘は、侮れませんな。"),
    Label(Announcement::AfterAnswer),
    Music(0, nullptr), Speaks<Cast::kMaid, 43>(Layer::Figure1, Voice<Cast::kMaid, 520, 11, 1>(), u"姫様、摂政様！", u"大変でございます！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 11, 2>(), u"招かれざる使者が……", u"最果ての闇の地から、使いが参りました！"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha081000">), Wait(20, 20), TextWindow(),
    kFamiliarSpeaks, Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kFamiliar>(u"お初にお目にかかります。", u"我が主、黒衣の貴族の使いにございます。"),
    kRegentReplies, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 11>(), u"黒衣の貴族だと……！"),
    kFamiliarSpeaks, Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kFamiliar>(u"主よりの言葉を、お伝えに参りました。"),
    Speaks<Cast::kFamiliar>(u"どうか、お聞き届けを。"),
    ClearLayer(Layer::Figure1), Backdrop(kMessageBackdrop), Wait(30, 30), TextWindow(), Music(0, kMus<"13">), Pause(20),
    Silent<Cast::kRaoul, 3>(Layer::Figure2),
    kFamiliarSpeaks, Speaks<Cast::kFamiliar>(u"「我は黒衣の貴族。", u"二百年の眠りより目覚めし、闇の王なり」"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 12>(), u"……やはり、目覚めていたか。"),
    kFamiliarSpeaks, Speaks<Cast::kFamiliar>(u"「人の子らが王を選ぶ試練を行うと聞いた」"),
    Speaks<Cast::kFamiliar>(u"「ならば我も、その試練に加わろう」"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 13>(), u"闇の王が、王位を望むというのか！"),
    kFamiliarSpeaks, Speaks<Cast::kFamiliar>(u"「試練の掟に従い、", u"我もまた、この国の玉座を競う者とならん」"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 10), Backdrop(kBac<"ha081000">), Wait(10, 10), TextWindow(),
    kFamiliarSpeaks, Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kFamiliar>(u"主の言葉は、以上にございます。"),
    kRegentReplies, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 14>(), u"ふざけたことを。", u"化け物に王位を継ぐ資格などない。"),
    kFamiliarSpeaks, Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kFamiliar>(u"試練の掟に、", u"人でなければならぬとは書かれておりませぬ。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 23>(Layer::Figure1, Voice<Cast::kRegent, 520, 11, 15>(), u"……っ。"),
    kFamiliarSpeaks, Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kFamiliar>(u"主は、正々堂々と試練に臨まれるおつもりです。"),
    Speaks<Cast::kFamiliar>(u"領地を治め、諸侯を従え、", u"人の王と同じ道を歩まれる、と。"),
    kRegentReplies, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 16>(), u"その言葉を、信じろと？"),
    kFamiliarSpeaks, Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kFamiliar>(u"信じるも信じぬも、ご自由に。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 23>(Layer::Figure1, Voice<Cast::kRegent, 520, 11, 17>(), u"……主に伝えよ。", u"この国は、決して闇には渡さぬと。"),
    kFamiliarSpeaks, Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kFamiliar>(u"しかと、承りました。"),
    Speaks<Cast::kFamiliar>(u"では、これにて。"),
    ClearLayer(Layer::Face), Sound(kSnd<"031">), Transition(10, kTrs<"9">), Pause(30), Pause(30), Pause(20),
    kRegentReplies,
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 11, 18>(), u"厄介なことになりました。", u"試練は、思わぬ方向へ動き出すやもしれません。"),
    ClearScreen(), Transition(0), FadeOutScene()
);

// The numeric suffix matches the entry in kReactingUnits that guards this scene. This one closes
// with a transition to a plain backdrop and a pause instead of FadeOutScene.
constexpr auto kReactionOf2 = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha100000">), Speaking<Cast::kGodefroy, 3>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 520, 12, 1>(), u"黒衣の貴族だと？　笑わせる。"),
    Speaks<Cast::kGodefroy, 23>(Layer::Figure1, Voice<Cast::kGodefroy, 520, 12, 2>(), u"この国は、わしら人間のものだ。"),
    Speaks<Cast::kGodefroy, 3>(Layer::Figure1, Voice<Cast::kGodefroy, 520, 12, 3>(), u"吸血鬼ごときに、玉座を渡してなるものか。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Transition(30), Pause(20));

// Guarded by unit 4 in kReactingUnits. Two lines, closed with FadeOutScene.
constexpr auto kReactionOf4 = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), Speaking<Cast::kBalthazar, 3>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 520, 13, 1>(), u"姫様は日に日に、王の器に育っておられる。"),
    Speaks<Cast::kBalthazar, 23>(Layer::Figure1, Voice<Cast::kBalthazar, 520, 13, 2>(), u"神聖なる試練を、", u"闇の王ごときに汚させはせんぞ。"),
    FadeOutScene());

// Written as a plain Step array instead of Steps(...); Kit::Scene takes both forms. The scene is
// built from backdrops and sounds. Gaston's retainer speaks under the mercenary's face before
// Gaston's own line.
constexpr Step kReactionOf7[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">), Transition(10), Sound(kSnd<"009">), TextWindow(),
    CastFace<Cast::kMercenary, 0, 1>(),
    Speaks<Cast::kRetinue>(u"ガストン様、おやめください！", u"相手は伝説の魔王ですぞ！"),
    ClearScreen(), HideTextWindow(), Sound(kSnd<"051">), Backdrop(kBac<"hb000000">), Wait(10, 10),
    Sound(kSnd<"057">), ClearScreen(), Backdrop(kBac<"ia270000">), Wait(10, 10), TextWindow(),
    Speaks<Cast::kGaston>(u"止めるな！", u"甦った魔王は、このガストンがひとりで討ち取ってくれる！"),
    FadeOutScene(),
};

// Guarded by unit 10. Marguerite's lines are unvoiced, unlike the Regent's and Godefroy's, which
// carry Voice arguments.
constexpr auto kReactionOf10 = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha210000">), Speaking<Cast::kMarguerite, 3>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kMarguerite>(u"闇は、どこまでいっても闇ですわ。"),
    Speaks<Cast::kMarguerite, 43>(Layer::Figure1, u"二百年前の暗黒の時代……", u"言い伝えでしか知りませんけれど、身の毛がよだちます。"),
    Speaks<Cast::kMarguerite>(u"あの時代が、また来るというの。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure1, u"……恐ろしいこと。", u"ただ、恐ろしい。"),
    FadeOutScene());

// Guarded by unit 11. Each explicit Speaks swaps Fernand's figure in Figure1 between lines.
constexpr auto kReactionOf11 = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha200000">), Speaking<Cast::kFernand, 3>(Layer::Figure1), Wait(10, 10), TextWindow(),
    Speaks<Cast::kFernand, 13>(Layer::Figure1, u"ふん、黒衣の貴族だと？", u"カビの生えた昔話ではないか。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure1, u"わしの発明があれば、", u"吸血鬼など恐るるに足らん。"),
    Speaks<Cast::kFernand, 43>(Layer::Figure1, u"……とはいえ、あやつの領地は", u"わしの隣ではないか。"),
    Speaks<Cast::kFernand, 3>(Layer::Figure1, u"巻き込まれるのだけは、ごめんだぞ。"),
    FadeOutScene());

// Vincent's figure is set by FigureByCode, alternating between two codes, rather than through
// Speaking or Silent. The swap happens before each line it should affect.
constexpr Step kReactionOf28[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha170000">), FigureByCode<Cast::kVincent, 2030>(Layer::Figure1), Wait(10, 20), TextWindow(),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure1), Speaks<Cast::kVincent>(u"黒衣の貴族が、目覚めた……。"),
    Speaks<Cast::kVincent>(u"この身に流れる闇の血が、", u"それを告げている。"),
    FigureByCode<Cast::kVincent, 2030>(Layer::Figure1), Speaks<Cast::kVincent>(u"また、争いの時代が来るのか。"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure1), Speaks<Cast::kVincent>(u"……俺は、どちらの側に立てばいい。"),
    FadeOutScene(),
};

// Runs after the reactions, whether or not any of them ran. Each speaker change is preceded by a
// CastFace, and the scene ends with EndScene instead of FadeOutScene.
constexpr Step kTavernTalk[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha301200">), Sound(kSnd<"001">), Wait(30, 30), TextWindow(),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"聞いたか、隊長さん。", u"黒衣の貴族が、王様になりたいんだとよ。"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuardCaptain>(u"ああ、城じゃ大騒ぎだ。"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"黒衣の貴族ってのは、あれだろ？", u"じいさまの昔話に出てくる、血を吸う化け物。"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuardCaptain>(u"そうだ。二百年前、騎士王に封じられた魔王さ。"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"そんなのが王様になったら、どうなるんだ？"),
    Speaks<Cast::kShepherd>(u"毎晩、羊の代わりに", u"俺たちの血を差し出せってか？"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuardCaptain>(u"馬鹿言え。", u"試練に勝たなきゃ、王にはなれん。"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"でもよ、もし勝っちまったら……。"),
    CastFace<Cast::kCustomer, 0, 1>(), Speaks<Cast::kGuardCaptain>(u"……そのときは、", u"俺たちの王様は吸血鬼ってわけだ。"),
    CastFace<Cast::kShepherd, 0, 1>(), Speaks<Cast::kShepherd>(u"くわばら、くわばら。"),
    CastFace<Cast::kTavernKeeper, 0, 1>(), Speaks<Cast::kTavernKeeper>(u"物騒な話はよしてくれ。", u"酒がまずくなる。"),
    EndScene(),
};

// SceneOpening takes FlagFarSeerSeen along with the opening music and backdrop. All five Raoul
// lines use consecutive voice indices.
constexpr auto kFarSeer = Steps(
    SceneOpening(FlagFarSeerSeen, 30, kMus<"13">, kPlainBackdrop, 30), TextWindow(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 10, 1>(), u"……ほう。", u"あの娘、まだ折れておらぬか。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 10, 2>(), u"王国の半分を手にしてなお、", u"その目は少しも曇っていない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 10, 3>(), u"面白い。", u"久しく感じなかった気持ちだ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 10, 4>(), u"使い魔たちよ、行け。", u"あの娘の試練を、余さず見届けよ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 10, 5>(), u"人の王を決める戯れか。", u"しばし、眺めさせてもらおう。"),
    EndScene());

// Seven sections separated by ClearScreen and backdrop changes: Raoul's monologue, the castle's
// alarm, the balcony, the apparition in the sky, the castle's reaction, the bishop, and Raoul
// again. Raoul's voice indices continue from 1 to 13 across his sections, while the Regent, maid
// and Celestin keep their own counts. Within the castle sections, Speaking and Silent pairs are
// reset before each speaker change.
constexpr auto kDeclaration = Steps(
    SceneOpening(FlagWarDeclaredSeen, 30, kMus<"13">, kBac<"ha011000">, 30), TextWindow(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 20, 1>(), u"二百年……長い眠りだった。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 20, 2>(), u"目覚めてみれば、", u"人の子らは王を選ぶ戯れに興じているという。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 20, 3>(), u"誰も私を招かなかったか。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 20, 4>(), u"ならば、こちらから出向くまでだ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 20, 5>(), u"この地の本当の主が誰なのか、", u"思い出させてやろう。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 20, 6>(), u"さあ、夜を始めよう。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha081000">), TextWindow(), Silent<Cast::kRegent, 3>(Layer::Figure1), Wait(30, 30), CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kRegent, 3>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 510, 20, 1>(), u"姫様、空をご覧ください！"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 24>(Layer::Figure2, Voice<Cast::kMaid, 510, 20, 1>(), u"月が……赤く染まっていきますわ！"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 510, 20, 2>(), u"ただ事ではありません。", u"露台へ参りましょう。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 24>(Layer::Figure2, Voice<Cast::kMaid, 510, 20, 2>(), u"姫様、お気をつけて！"),
    Backdrop(kBac<"ha281000">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), Speaking<Cast::kRegent, 22>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 510, 20, 3>(), u"あれは……人の姿……！？"),
    ClearScreen(), Backdrop(kBac<"ha351100">), Wait(30, 30),
    Speaking<Cast::kRaoul, 1>(Layer::Figure1), Wait(30, 30, kTrs<"2">), TextWindow(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 20, 7>(), u"王国に住まう人の子らよ、聞け。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 20, 8>(), u"我は黒衣の貴族、ラウル。", u"二百年の眠りより目覚めし、夜の王なり。"),
    Speaks<Cast::kRaoul, 11>(Layer::Figure1, Voice<Cast::kRaoul, 510, 20, 9>(), u"この国の玉座は、我がもらい受ける。", u"抗う者は、夜の闇に沈むがよい。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha281000">), Silent<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2), Wait(30, 30), WindowWithFace(), Speaks<Cast::kRegent, 22>(Layer::Figure1, Voice<Cast::kRegent, 510, 20, 4>(), u"空いっぱいに、あの男の姿が……。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 24>(Layer::Figure2, Voice<Cast::kMaid, 510, 20, 3>(), u"国じゅうの者が、今の言葉を聞いたはずですわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 510, 20, 4>(), u"宣戦布告……ですのね。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 510, 20, 5>(), u"ええ。あの男は、力で玉座を奪うつもりです。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 510, 20, 6>(), u"もはや、試練どころではなくなるやもしれません。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha140000">), Wait(20, 20), TextWindow(), Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 510, 20, 1>(), u"黒衣の貴族が、目覚めましたか。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 510, 20, 2>(), u"試練の掟には、闇の者を拒む定めはない。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 510, 20, 3>(), u"ですが、協会の掟は別です。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 510, 20, 4>(), u"闇の者が我らの前に立つならば、", u"協会はそれを消し去るのみ。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 510, 20, 5>(), u"二百年前と同じように。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kPlainBackdrop), Wait(20, 20), TextWindow(), Speaks<Cast::kRaoul, 63>(Layer::Figure1, Voice<Cast::kRaoul, 510, 20, 10>(), u"ふふ……人の子らが騒いでいる。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 20, 11>(), u"協会の坊主どもも、さぞ慌てていることだろう。"),
    Speaks<Cast::kRaoul, 23>(Layer::Figure1, Voice<Cast::kRaoul, 510, 20, 12>(), u"さあ、光の御子よ。", u"お前はどう出る？"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 510, 20, 13>(), u"せいぜい、私を楽しませてくれ。"),
    EndScene()
);

// Each helper sets both figure layers, which marks one speaker and keeps the other on screen. In
// the duel scene one of them comes before almost every line.
constexpr auto kBothBishop = Steps(Speaking<Cast::kCelestin, 4>(Layer::Figure1), Silent<Cast::kRaoul, 2>(Layer::Figure2));
// Because it sets Figure2 again, using this after the ClearLayer(Layer::Figure2) at the barrier
// overlay brings Raoul back.
constexpr auto kBothNoble = Steps(Silent<Cast::kCelestin, 4>(Layer::Figure1), Speaking<Cast::kRaoul, 23>(Layer::Figure2));

// SceneOpening here gets only its flag; music, backdrop and transition follow as separate steps.
// The attack is shown by two overlays with sounds, while Raoul's layer is cleared and Celestin's
// figure switched. Raoul leaves through a third overlay and another ClearLayer of Figure2.
// Celestin then closes the scene alone.
constexpr auto kDuelAftermath = Steps(
    SceneOpening(FlagDuelAftermathSeen), Music(30, kMus<"06">), Backdrop(kBac<"ha100000">),
    Silent<Cast::kCelestin, 3>(Layer::Figure1), Transition(30), TextWindow(), Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 500, 30, 1>(), u"主を失った領地は、協会が預かります。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 2>(), u"そこにおられるのは分かっていますよ、黒衣の貴族。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure1, Voice<Cast::kRaoul, 500, 30, 1>(), u"協会の司教か。", u"わざわざ出向いてくるとは、ご苦労なことだ。"),
    kBothBishop, Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 3>(), u"決闘で倒れた領主の地は、", u"試練の掟により協会の預かりとなる。"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 2>(), u"知っている。"),
    kBothBishop, Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 4>(), u"ならば、おとなしく引き渡していただこう。"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 3>(), u"よかろう。掟は掟だ。"),
    kBothBishop, Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 5>(), u"意外ですね。", u"闇の王が、人の掟に従うとは。"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 4>(), u"私は試練に加わった身だ。", u"掟を破れば、試練から外される。"),
    kBothBishop, Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 6>(), u"殊勝な心がけです。"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 5>(), u"だが、勘違いするな。"),
    kBothBishop, Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 7>(), u"……何を、です？"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 6>(), u"こんな土地など、", u"取り返そうと思えばひと息で取り返せる。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 7>(), u"見せてやろう。"),
    Overlay(kBac<"hb000103">), Sound(kSnd<"074">), ClearLayer(Layer::Figure2), Speaks<Cast::kCelestin, 4>(Layer::Figure1, Voice<Cast::kCelestin, 500, 30, 8>(), u"くっ……！"),
    Overlay(kBac<"hb000003">), FigureByCode<Cast::kCelestin, 1031>(Layer::Figure1), Sound(kSnd<"028">),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 9>(), u"……結界が、持ちこたえましたか。", u"手を出せば、協会との戦になりますよ。"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 8>(), u"ほう、やるではないか。"),
    kBothBishop, Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 10>(), u"協会を侮らぬことです。"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 9>(), u"侮ってなどいない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 10>(), u"二百年前、お前たちの先達には", u"ずいぶんと世話になったからな。"),
    kBothBishop, Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 11>(), u"ならば、分かるでしょう。", u"協会は、闇を決して許さない。"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 11>(), u"許されようとは思わん。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 12>(), u"今日のところは、土地をくれてやる。"),
    kBothBishop, Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 12>(), u"……随分と、気前がよいことで。"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 13>(), u"この程度の土地に、未練はない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 14>(), u"私が欲しいのは、もっと別のものだ。"),
    kBothBishop, Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 13>(), u"別のもの？"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 15>(), u"お前に話すことではない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 16>(), u"司教よ、せいぜい祈っているがいい。"),
    kBothBishop, Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 14>(), u"祈りは、協会の務めですから。"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 17>(), u"ふ……。", u"では、いずれまた会おう。"),
    kBothBishop, Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 500, 30, 15>(), u"二度と会わずに済むことを願いますよ。"),
    kBothNoble, Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 500, 30, 18>(), u"それは、お前の神に頼むことだな。"),
    HideTextWindow(), Transition(0), Overlay(kBac<"hb000001">), ClearLayer(Layer::Figure2), Sound(kSnd<"064">), Wait(20, 20, kTrs<"5">),
    TextWindow(), Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 500, 30, 16>(), u"……消えましたか。"),
    Sound(kSnd<"018">), Speaks<Cast::kCelestin, 63>(Layer::Figure1, Voice<Cast::kCelestin, 500, 30, 17>(), u"黒衣の貴族……。", u"いずれ、協会の総力をもって討たねばなりませんね。"),
    EndScene()
);

// clang-format on

constexpr SceneDef kAnnouncementScene = Kit::Scene<kAnnouncement>(u"Scr0520JoinsAnnouncement");
// Defined on their own so BlackNobleJoins can run them directly and kScenes can also register them
// by name.
constexpr SceneDef kTavernTalkScene = Kit::Scene<kTavernTalk>(u"Scr0520JoinsTavernTalk");
// The index order must match kReactingUnits, because the loop uses the same i for both arrays. For
// example, i = 2 reads unit 7 and runs kReactions[2], the unit-7 scene.
constexpr SceneDef kReactions[] = {
    Kit::Scene<kReactionOf2>(u"Scr0520JoinsReactionOf2"),
    Kit::Scene<kReactionOf4>(u"Scr0520JoinsReactionOf4"),
    Kit::Scene<kReactionOf7>(u"Scr0520JoinsReactionOf7"),
    Kit::Scene<kReactionOf10>(u"Scr0520JoinsReactionOf10"),
    Kit::Scene<kReactionOf11>(u"Scr0520JoinsReactionOf11"),
    Kit::Scene<kReactionOf28>(u"Scr0520JoinsReactionOf28"),
};
// Six units, paired with kReactions by index. The loop bound is the literal 6, so adding a unit
// means changing both arrays and that bound.
constexpr int kReactingUnits[] = { 2, 4, 7, 10, 11, 28 };

// The joining: the announcement, the reactions of the living (in the game
// only), then the town's gossip.
int BlackNobleJoins(SceneScript& s)
{
    // The announcement always runs first, and its return value is not checked.
    RunScene(s, kAnnouncementScene);
    // When IsFunMode is true, ReplayMode is set and all six reaction scenes are skipped. Control
    // then goes straight to the tavern talk.
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        // Visits the units in the order of kReactingUnits, so the reaction scenes that run keep
        // that order.
        for (int i = 0; i < 6; ++i)
        {
            // Result() holds the field that was just read. A reaction runs only if that value
            // equals kAlive. For example, a read of 0 for unit 10 skips that unit's scene, and the
            // loop moves on to unit 11.
            s.Result() = GetUnitField(s, kReactingUnits[i], kLifeSelector);
            if (s.Result() == kAlive)
                RunScene(s, Picked<kReactions>()[i]);
        }
    }
    // The tavern talk's result becomes the result of the whole joining sequence.
    return RunScene(s, kTavernTalkScene);
}

// Besides the four top-level scenes, each part of the joining is also registered under its own
// name: the announcement, the six reactions and the tavern talk. They can be reached by name as
// well as through BlackNobleJoins.
constexpr SceneDef kScenes[] = {
    Kit::Scene<kFarSeer>(u"Scr0510FarSeer"),
    Kit::SceneFunction(u"Scr0520BlackNobleJoins", &BlackNobleJoins),
    Kit::Scene<kDeclaration>(u"Scr0510DeclarationOfWar"),
    Kit::Scene<kDuelAftermath>(u"Scr0500DuelAftermath"),
    kAnnouncementScene,
    kReactions[0],
    kReactions[1],
    kReactions[2],
    kReactions[3],
    kReactions[4],
    kReactions[5],
    kTavernTalkScene,
};

} // namespace

// Returns a view over the static kScenes array, which stays valid for the whole run of the
// program.
std::span<const SceneDef> BlackNobleTrialScenes()
{
    return kScenes;
}

} // namespace GTav
