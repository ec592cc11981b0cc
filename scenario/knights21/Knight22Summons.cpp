// Knight 22, Simon: the five conversations when the princess summons him to
// her room, from his praise of the lively castle to the thirst he can no
// longer hide and the blood she offers. The warmer answers raise her
// affinity toward him; these scenes read the replay field as they find it.
#include "cast/Cast.h"
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// kWarmer is the amount given to every AddAffinity(1, 22, kWarmer) in this file: at the end of
// summons 2 and 3, and in the blood offer and the enthralled scene. Changing it changes all four
// at once.
constexpr int kWarmer = 500;

// clang-format off
enum class Summon1 { Lively = 1, Enjoying, Homeland, Closing };
// The first summons offers three answers, and Branch maps them in order to Lively, Enjoying and
// Homeland. The Goto after Branch covers the case where Branch does not jump. Lively and Enjoying
// jump to Closing, and Homeland falls into it. This scene has no affinity step, so no answer here
// changes anything.
constexpr auto kScr4151Summon1 = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 81, 1>(), u"姫君。この城は、いつも賑やかだな。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 81, 2>(), u"人の声が絶えぬ城というのは、", u"悪くないものだ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/4151.txt(176)", u"賑やかでよかったわ", u"楽しんでいる？", u"あなたの故郷は？"),
    Branch(Summon1::Lively, Summon1::Enjoying, Summon1::Homeland),
    Goto(Summon1::Closing),
    Label(Summon1::Lively), Speaks<Cast::kPrincess>(u"賑やかでよかったわ"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 81, 3>(), u"ああ。姫君の人徳というものだろう。"),
    Goto(Summon1::Closing),
    Label(Summon1::Enjoying), Speaks<Cast::kPrincess>(u"楽しんでいる？"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 81, 4>(), u"……楽しむ、か。", u"そのような言葉は、久しく忘れていた。"),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 81, 5>(), u"だが、そうだな。", u"……悪くはない。"),
    Goto(Summon1::Closing),
    Label(Summon1::Homeland), Speaks<Cast::kPrincess>(u"あなたの故郷は？"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 81, 6>(), u"俺の故郷は、黒貴族の領地だ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 81, 7>(), u"昼も薄暗い森に囲まれた、", u"静かな土地でな。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 81, 8>(), u"民は日暮れとともに戸を閉ざし、", u"夜は物音ひとつしない。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 81, 9>(), u"主の留守を預かって、", u"俺はずっとそこを治めてきた。"),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 81, 10>(), u"……この城の賑わいとは、", u"まるで違う。"),
    Label(Summon1::Closing),
    ShowPage()
);

// End is pinned at 9 instead of following Unanswered's 5. Every End label in this file uses that
// same 9.
enum class Summon2 { PleasantDay = 1, LastForever, EvenVampires, Leaves, Unanswered, End = 9 };
// Each answer jumps to Leaves, so ShowPage and then the Unanswered tail run for every answer. When
// Branch does not jump, the Goto lands straight on Unanswered and skips ShowPage. Because
// AddAffinity comes after the shared tail, behind IfReplay, the raise of kWarmer applies on every
// path outside a replay, whatever the answer.
constexpr auto kScr4151Summon2 = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha090000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 1>(), u"今日は風が心地よいな、姫君。", u"……日差しが少々、眩しいが。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/4151.txt(346)", u"気持ちのいい日ね", u"こんな日が続けばいいのに", u"吸血鬼でもそう感じるの？"),
    Branch(Summon2::PleasantDay, Summon2::LastForever, Summon2::EvenVampires),
    Goto(Summon2::Unanswered),
    Label(Summon2::PleasantDay), Speaks<Cast::kPrincess>(u"気持ちのいい日ね"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 2>(), u"ああ。木陰にいれば、", u"俺にも過ごしやすい。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 3>(), u"花の香りが、風に乗ってくる。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 4>(), u"こうしていると、", u"剣を持つことを忘れそうになる。"),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 5>(), u"……いかんな。気が緩んでいる。"),
    Goto(Summon2::Leaves),
    Label(Summon2::LastForever), Speaks<Cast::kPrincess>(u"こんな日が続けばいいのに"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 6>(), u"……続けばいい、か。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 7>(), u"戦が終われば、", u"そういう日々も来るのだろう。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 8>(), u"その日まで、", u"姫君の盾となろう。"),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 9>(), u"それが俺の務めだ。"),
    Goto(Summon2::Leaves),
    Label(Summon2::EvenVampires), Speaks<Cast::kPrincess>(u"吸血鬼でもそう感じるの？"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 10>(), u"半分は人の血だ。", u"感じることは、人と変わらん。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 11>(), u"ただ、日の光だけは", u"どうにも好きになれんがな。"),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 12>(), u"くく……", u"木陰を選んでくれて、助かった。"),
    Label(Summon2::Leaves),
    ShowPage(),
    Label(Summon2::Unanswered),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha150000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1), Wait(20, 20), TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 82, 13>(), u"……長居をした。", u"城の中へ戻ろう、姫君。"),
    IfReplay(Summon2::End), AddAffinity(1, 22, kWarmer), Label(Summon2::End)
);

// The labels match Summon2's layout, with End again fixed at 9.
enum class Summon3 { Thanks = 1, Imagining, LoveMatures, TakesLeave, Unanswered, End = 9 };
// This follows the same flow as Summon2. Thanks and Imagining jump to TakesLeave, and LoveMatures
// falls into it. The Goto after Branch runs only when Branch does not jump, and goes straight to
// Unanswered, skipping ShowPage. The final IfReplay skips the single AddAffinity in a replay;
// otherwise it is raised on every path.
constexpr auto kScr4151Summon3 = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 1>(), u"姫君。……少し、背が伸びたか。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 2>(), u"いや、背ではないな。", u"顔つきが変わった。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 3>(), u"初めて会った頃より、", u"ずいぶん大人びて見える。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/4151.txt(528)", u"ありがとう", u"気のせいよ", u"恋をすると大人になるのよ"),
    Branch(Summon3::Thanks, Summon3::Imagining, Summon3::LoveMatures),
    Goto(Summon3::Unanswered),
    Label(Summon3::Thanks), Speaks<Cast::kPrincess>(u"ありがとう"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 4>(), u"礼には及ばん。", u"思ったことを言ったまでだ。"),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 5>(), u"……王位に挑む者の顔だ。"),
    Goto(Summon3::TakesLeave),
    Label(Summon3::Imagining), Speaks<Cast::kPrincess>(u"気のせいよ"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 6>(), u"気のせいではない。", u"俺の目は、夜でもよく見える。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 7>(), u"くく……", u"昼間なら、なおさらだ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 8>(), u"姫君は、日ごとに変わっていく。"),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 9>(), u"人の時の流れは、速いものだな。"),
    Goto(Summon3::TakesLeave),
    Label(Summon3::LoveMatures), Speaks<Cast::kPrincess>(u"恋をすると大人になるのよ"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 10>(), u"こ、恋……？"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 11>(), u"……そうか。", u"姫君にも、想う相手がいるのか。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 12>(), u"いや、詮索はすまい。", u"俺の口出しすることではない。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 13>(), u"ただ……。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 14>(), u"その相手が、", u"姫君を泣かせぬ男であればよい。"),
    Line<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 15>(), u"……忘れてくれ。", u"余計なことを申した。"),
    Label(Summon3::TakesLeave),
    ShowPage(),
    Label(Summon3::Unanswered),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha160000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1), Wait(20, 20), TextWindow(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 16>(), u"そろそろ失礼する、姫君。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 83, 17>(), u"……今日の姫君の顔は、", u"忘れぬようにしておこう。"),
    IfReplay(Summon3::End), AddAffinity(1, 22, kWarmer), Label(Summon3::End)
);

// These are the shared exit steps: Simon's figure layer is cleared, then a sound and a wait. The
// three scenes that use them copy kLeave[0] to kLeave[2] by index, so a fourth element added here
// would not be played anywhere.
constexpr Step kLeave[] = { ClearLayer(Layer::Figure1), Sound(kSnd<"012">), Wait(20, 20) };

// Only End is needed, as the target of IfReplay.
enum class Summon4BloodOffer { End = 9 };
// The blood offer is a plain Step array with no music, backdrop, Return or EndScene. It relies on
// the caller's screen and runs as the last step of the branches that Call it. A replay jumps past
// AddAffinity; otherwise the raise is applied once.
constexpr Step kScr4151Summon4BloodOffer[] = {
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 94, 1>(), u"……いかん、姫君。", u"それだけは、受け取れん。"),
    ClearText(), Pause(20),
    TextWindow(), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 94, 2>(), u"……許されたい。", u"ほんの、一滴だけ……。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(30, 30),
    IfReplay(Summon4BloodOffer::End), AddAffinity(1, 22, kWarmer), Label(Summon4BloodOffer::End),
};

// This must be defined before the two scenes that Call it. It is also listed in kScenes, so it can
// be played under its own name.
constexpr SceneDef kBloodOffer = Scene<kScr4151Summon4BloodOffer>(u"Scr4151Summon4BloodOffer");

// The two labels follow the two Choose options in order.
enum class Summon4NeverHate { MayGo = 1, OfferBlood };
// The Return after Branch runs when Branch does not jump. MayGo plays kLeave and returns, with no
// affinity. OfferBlood calls kBloodOffer as its last step, so that is the only path here that
// raises affinity.
constexpr auto kScr4151Summon4NeverHate = Steps(
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 93, 1>(), u"嫌いになど、なるものか。", u"……なれるはずがない。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/4151.txt(925)", u"それなら、行ってもいいわ", u"わたしの血をあげる"),
    Branch(Summon4NeverHate::MayGo, Summon4NeverHate::OfferBlood),
    Return(),
    Label(Summon4NeverHate::MayGo), Speaks<Cast::kPrincess>(u"それなら、行ってもいいわ"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 93, 2>(), u"……すまん。必ず戻る。"),
    kLeave[0], kLeave[1], kLeave[2],
    Return(),
    Label(Summon4NeverHate::OfferBlood), Speaks<Cast::kPrincess>(u"わたしの血をあげる"), Call(kBloodOffer)
);

// This must come before kScr4151Summon4, whose HateMe branch calls it.
constexpr SceneDef kNeverHate = Scene<kScr4151Summon4NeverHate>(u"Scr4151Summon4NeverHate");

// The three labels follow the three Choose options in order.
enum class Summon4 { MayGo = 1, HateMe, WantBlood };
// MayGo leaves through kLeave and returns. HateMe calls kNeverHate and then returns. WantBlood
// calls kBloodOffer directly. The blood offer, and so the affinity raise, can therefore be reached
// two ways: WantBlood here, or HateMe followed by OfferBlood. The Return after Branch catches the
// case where Branch does not jump.
constexpr auto kScr4151Summon4 = Steps(
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 91, 1>(), u"姫君、折り入って頼みがある。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 91, 2>(), u"しばらく、暇をいただきたい。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 91, 3>(), u"近頃、渇きが抑えきれん。", u"このままでは、いずれ姫君を傷つける。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/4151.txt(858)", u"行ってもいいわ", u"わたしが嫌いになったの？", u"わたしの血が欲しいのね"),
    Branch(Summon4::MayGo, Summon4::HateMe, Summon4::WantBlood),
    Return(),
    Label(Summon4::MayGo), Speaks<Cast::kPrincess>(u"行ってもいいわ"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 91, 4>(), u"……かたじけない。", u"渇きが収まれば、必ず戻る。"),
    kLeave[0], kLeave[1], kLeave[2],
    Return(),
    Label(Summon4::HateMe), Speaks<Cast::kPrincess>(u"わたしが嫌いになったの？"), Call(kNeverHate), Return(),
    Label(Summon4::WantBlood), Speaks<Cast::kPrincess>(u"わたしの血が欲しいのね"), Call(kBloodOffer)
);

// End is the IfReplay target, fixed at 9 like the others.
enum class Summon5Enthralled { End = 9 };
// The maid is cleared from Figure2 with a sound and a wait before Simon speaks, so the confession
// plays with only his figure shown. The closing IfReplay and AddAffinity work as in the blood
// offer.
constexpr Step kScr4151Summon5Enthralled[] = {
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 85, 1>(), u"……わたくし、お茶の支度を", u"してまいりますわね。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"012">), Wait(20, 30),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 85, 1>(), u"……気を遣わせたな。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 85, 2>(), u"姫君。俺はもう、", u"姫君の血なしでは生きられぬ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 85, 3>(), u"いや……血だけではない。", u"姫君そのものに、心を奪われている。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(30, 30),
    IfReplay(Summon5Enthralled::End), AddAffinity(1, 22, kWarmer), Label(Summon5Enthralled::End),
};

// This must be defined before kScr4151Summon5 calls it, and it is also listed in kScenes.
constexpr SceneDef kEnthralled = Scene<kScr4151Summon5Enthralled>(u"Scr4151Summon5Enthralled");

// Hmm, Jealous and MyKnight answer the first choice. Rest and WantBloodAgain answer the second.
// IdleRumour is where all three first answers meet.
enum class Summon5 { Hmm = 1, Jealous, MyKnight, IdleRumour, Rest, WantBloodAgain };
// The first choice only changes the princess's spoken line: Hmm and Jealous jump to IdleRumour,
// MyKnight falls into it, and a non-jumping Branch goes there too. In the second choice, Rest
// leaves through kLeave and returns, while WantBloodAgain calls kEnthralled. That call is the only
// affinity raise in this scene, and a non-jumping Branch returns with none.
constexpr auto kScr4151Summon5 = Steps(
    Music(0, kMus<"12">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Transition(0),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(30, 30), WindowWithFace(),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 84, 1>(), u"姫君、参上した。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 84, 1>(), u"まあ、救国の英雄様のお出ましですわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 84, 2>(), u"城下では、シモン様の噂で", u"持ちきりでございますよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 84, 3>(), u"若い娘たちなど、", u"黄色い声を上げておりますわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/4151.txt(646)", u"ふーん", u"ちょっと妬けるわね", u"彼はわたしの騎士よ"),
    Branch(Summon5::Hmm, Summon5::Jealous, Summon5::MyKnight),
    Goto(Summon5::IdleRumour),
    Label(Summon5::Hmm), Speaks<Cast::kPrincess>(u"ふーん"), Goto(Summon5::IdleRumour),
    Label(Summon5::Jealous), Speaks<Cast::kPrincess>(u"ちょっと妬けるわね"), Goto(Summon5::IdleRumour),
    Label(Summon5::MyKnight), Speaks<Cast::kPrincess>(u"彼はわたしの騎士よ"),
    Label(Summon5::IdleRumour),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 84, 2>(), u"……くだらん噂だ。", u"俺は、務めを果たしたにすぎん。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4151, 84, 4>(), u"あら、まんざらでもないお顔ですこと。"),
    FigureByCode<Cast::kSimon, 1031>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 84, 3>(), u"……侍女殿、からかわんでくれ。"),
    FigureByCode<Cast::kSimon, 1030>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/4151.txt(709)", u"具合が悪いなら休んで", u"またわたしの血が欲しいのね"),
    Branch(Summon5::Rest, Summon5::WantBloodAgain),
    Return(),
    Label(Summon5::Rest), Speaks<Cast::kPrincess>(u"具合が悪いなら休んで"), FigureByCode<Cast::kSimon, 1031>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4151, 84, 4>(), u"……そうさせてもらう。", u"少し、日に当たりすぎたようだ。"),
    kLeave[0], kLeave[1], kLeave[2],
    Return(),
    Label(Summon5::WantBloodAgain), Speaks<Cast::kPrincess>(u"またわたしの血が欲しいのね"), Call(kEnthralled)
);

// The table lists the five summons and the three helper scenes. The helpers are the same SceneDef
// objects the Call steps use, so each keeps one definition. kLeave is not a scene and is not
// listed.
constexpr SceneDef kScenes[] = {
    Scene<kScr4151Summon1>(u"Scr4151Summon1"),
    Scene<kScr4151Summon2>(u"Scr4151Summon2"),
    Scene<kScr4151Summon3>(u"Scr4151Summon3"),
    Scene<kScr4151Summon4>(u"Scr4151Summon4"),
    kNeverHate,
    kBloodOffer,
    Scene<kScr4151Summon5>(u"Scr4151Summon5"),
    kEnthralled,
};
// clang-format on

} // namespace

// The accessor exposes the eight summons entries.
std::span<const SceneDef> Knight22SummonScenes()
{
    // The span views the static kScenes array and stays valid for the whole program.
    return kScenes;
}

} // namespace GTav
