// The dark dance: at the festival ball a masked stranger finds the princess,
// disguised as a boy, and her maid, and asks the boy for a dance. Accepted
// or refused, he dances with her, then hands her back and vanishes. From
// the gallery the scene opens on a caption of the night.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/kit/SceneScript.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// clang-format off
constexpr const char16_t* kFamily = u"家の事情で、ちょっと……";
// These three options are offered in this order. Branch lists its labels in the same order, so the
// second option, kOrdered, jumps to Accepted::Ordered even though its enum value is 5. After the
// pick, each option's text is spoken again as Luca's line.
constexpr const char16_t* kOrdered = u"姫様に、こうしろと言われて";
constexpr const char16_t* kYourOutfit = u"あなたの格好のほうが変です";
constexpr const char16_t* kOfCourse = u"当たり前です！";
// These are the options of the refused path's question. Choose and Branch list them in the same
// order, so a reordering must be made in both.
constexpr const char16_t* kNotAngry = u"……怒ってなんか、いません";
constexpr const char16_t* kSpareMe = u"こ、殺さないでください……";

// These are label ids for kAccepted's jumps. Only the YourOutfit answer falls through into the
// gentleman's laughing reply. Family and Ordered jump straight to AfterAnswer after Luca's line.
// If Branch takes none of its labels, the Goto after it skips every answer line.
enum class Accepted { Family = 1, YourOutfit, AfterAnswer, Ordered = 5 };
// The accepted dance, entered by Call from kDarkDance after Luca says yes. Each change of speaker
// swaps both the face (princess or Raoul) and the princess figure on Figure1 between Speaking and
// Silent, so the pair must be changed together when a line is added or moved. The masked gentleman
// speaks as kMaskedGentleman but with kRaoul's voice files. Music(0, nullptr) stops the music
// before his vanishing sound, and the list closes with its own EndScene.
constexpr auto kAccepted = Steps(
    Sound(kSnd<"014">),
    CastFace<Cast::kPrincess, 10, 1>(), Speaking<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 10, 1>(), u"まあ、リュカったら。", u"殿方のお誘いを受けるだなんて。"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 10, 1>(), u"ご令嬢、しばしこの少年をお借りする。"),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 10, 2>(), u"案ずることはない。", u"曲が終わるまでには、必ずお返ししよう。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaking<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 10, 2>(), u"……くれぐれも、粗相のないように。"),
    HideTextWindow(), Music(0, kMus<"12">), Sound(kSnd<"051">), Backdrop(kBac<"ia110000">),
    ClearLayer(Layer::Face), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Transition(30, kTrs<"4">), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 10, 3>(), u"ほう、なかなか筋がいい。", u"男の踊りにしては、いささか軽やかすぎるがな。"),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 10, 4>(), u"ひとつ聞いてもよいかな。", u"なぜ、そのような格好をしている？"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/0580.txt(277)", kFamily, kOrdered, kYourOutfit),
    Branch(Accepted::Family, Accepted::Ordered, Accepted::YourOutfit),
    Goto(Accepted::AfterAnswer),
    Label(Accepted::Family), Speaks<Cast::kLuca>(kFamily), Goto(Accepted::AfterAnswer),
    Label(Accepted::Ordered), Speaks<Cast::kLuca>(kOrdered), Goto(Accepted::AfterAnswer),
    Label(Accepted::YourOutfit), Speaks<Cast::kLuca>(kYourOutfit),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 10, 5>(), u"ははは、違いない。", u"仮面をつけた男に言われては、ぐうの音も出ん。"),
    Label(Accepted::AfterAnswer),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 10, 6>(), u"まあよい。人にはそれぞれ、事情というものがある。"),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 10, 7>(), u"だが覚えておくといい。", u"どんな衣を纏おうと、その瞳の光までは隠せぬものだ。"),
    Backdrop(kBac<"ha121000">), Speaking<Cast::kPrincess, 63>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 10, 3>(), u"お帰りなさい、リュカ。", u"……ずいぶんと楽しそうでしたこと。"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 10, 8>(), u"約束通り、お返しする。"),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 10, 9>(), u"よい夜だった。", u"これほど心が躍ったのは、いつ以来だろうか。"),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 10, 10>(), u"また会おう、少年。", u"……いや、いずれ、本当の名でな。"),
    Music(0, nullptr), ClearLayer(Layer::Face), Sound(kSnd<"031">), Wait(30, 30), Pause(30),
    Speaking<Cast::kPrincess, 63>(Layer::Figure1), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 10, 4>(), u"消えた……！？", u"今、確かにそこにいらしたのに。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 10, 5>(), u"リュカ、今の方はいったい……。", u"なんだか、嫌な胸騒ぎがいたしますわ。"),
    EndScene());

// OfCourse, NotAngry and SpareMe are Luca's answers. Waited is the shared reply about waiting two
// hundred years: NotAngry reaches it through a Goto and SpareMe by falling through. OfCourse jumps
// past it to SongEnds because its own reply already says the same.
enum class Refused { OfCourse = 1, NotAngry, SpareMe, SongEnds, Waited };
// The refused dance, also entered by Call from kDarkDance. He takes Luca onto the floor anyway.
// After the first transition, the maid's lines are shown with a princess face, while his lines are
// shown with the face layer cleared. Unlike kAccepted, Music(30, nullptr) fades the music rather
// than cutting it before he vanishes, and the list ends with its own EndScene.
constexpr auto kRefused = Steps(
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 1>(), u"つれないな。", u"だが、断られて引き下がるほど、私は行儀がよくない。"),
    ClearLayer(Layer::Figure1), HideTextWindow(), Sound(kSnd<"051">), Music(0, kMus<"12">), Backdrop(kBac<"ia110000">),
    ClearLayer(Layer::Face), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Transition(30, kTrs<"4">), WaitPage(30),
    TextWindow(), CastFace<Cast::kPrincess, 60, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 20, 1>(), u"ちょっと、あなた！", u"その子をどこへ連れていくおつもりですの！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 2>(), u"ご令嬢はそこで見ておられよ。", u"一曲だけだ。"),
    CastFace<Cast::kPrincess, 60, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 20, 2>(), u"もう……！　リュカ、すぐに戻ってくるのですよ！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 3>(), u"さて、少年。", u"そんなに睨むものではない。"),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 4>(), u"無理やり踊らされて、怒っているのかな？"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/0580.txt(480)", kOfCourse, kNotAngry, kSpareMe),
    Branch(Refused::OfCourse, Refused::NotAngry, Refused::SpareMe),
    Goto(Refused::SongEnds),
    Label(Refused::OfCourse), Speaks<Cast::kLuca>(kOfCourse),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 5>(), u"はっはっは、正直でよい。"),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 6>(), u"怒った顔もまた、悪くない。", u"昔、そういう顔で私を睨んだ者がいた。"),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 7>(), u"お前はあれによく似ている。", u"私はな、二百年、お前のような者を待っていたのだ。"),
    Goto(Refused::SongEnds),
    Label(Refused::NotAngry), Speaks<Cast::kLuca>(kNotAngry),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 8>(), u"ふふ、強がりを言う。", u"顔にそう書いてあるぞ。"),
    Goto(Refused::Waited),
    Label(Refused::SpareMe), Speaks<Cast::kLuca>(kSpareMe),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 10>(), u"殺す？　この私が、お前を？", u"とんでもない。"),
    Label(Refused::Waited),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 11>(), u"私はずっと待っていたのだ。", u"二百年もの間、お前のような者が現れるのをな。"),
    Label(Refused::SongEnds),
    Backdrop(kBac<"ha121000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kRaoul, 10, 1>(),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 12>(), u"曲が終わる。名残惜しいが、お返ししよう。"),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 20, 13>(), u"また会おう、少年。", u"今宵のことは、忘れぬ。"),
    Music(30, nullptr), ClearLayer(Layer::Face), Sound(kSnd<"031">), Wait(30, 30), Pause(30),
    Speaking<Cast::kPrincess, 63>(Layer::Figure1), CastFace<Cast::kPrincess, 10, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 20, 3>(), u"い、今の方は……消えてしまいましたわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 20, 4>(), u"リュカ、お怪我はありませんか。", u"あの方、ただの酔狂な貴族とは思えません。"),
    EndScene());

// clang-format on

constexpr SceneDef kAcceptedScene = Kit::Scene<kAccepted>(u"Scr0580DarkDanceAccepted");
// Both branch scenes are defined before kDarkDance because its Call steps take them as constants.
// They are also listed in kScenes under these names.
constexpr SceneDef kRefusedScene = Kit::Scene<kRefused>(u"Scr0580DarkDanceRefused");

// clang-format off
constexpr const char16_t* kGladly = u"……喜んで";
// These are the two options of the dance request. Whichever is picked is spoken again as Luca's
// line, with the same text written out in the Label blocks below.
constexpr const char16_t* kRefuse = u"お断りします";

// These are label ids for kDarkDance: the caption shown only in a replay, the shared start of the
// ball, and the two answers.
enum class DarkDance { GalleryCaption = 1, Ball, Gladly, Refuse };
// The entry scene of the dance. In a replay, IfReplay jumps to a caption page on a plain backdrop
// before the ball; otherwise the Goto skips it. If Branch takes neither answer, Return ends the
// scene. After the accepted scene's Call, the Return keeps control from running on into the Refuse
// block. The Refuse block is last, so the list ends when kRefusedScene's Call returns.
constexpr auto kDarkDance = Steps(
    ReplayGuard(), IfReplay(DarkDance::GalleryCaption), Goto(DarkDance::Ball),
    Label(DarkDance::GalleryCaption),
    Backdrop(kPlainBackdrop), TextWindow(),
    Speaks<Cast::kNarration>(u"", u"――建国祭の夜、城の舞踏会にて"),
    Label(DarkDance::Ball),
    HideTextWindow(), Music(0, nullptr), Sound(kSnd<"001">), Backdrop(kBac<"ha121000">), CastFace<Cast::kRaoul, 10, 1>(),
    Wait(30, 30, kTrs<"6">),
    TextWindow(), Silent<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 61, 1>(), u"失礼。", u"そこの麗しいご令嬢と、可愛らしいお連れの方。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaking<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 61, 1>(), u"あら、どなたかしら。", u"仮面の殿方に、知り合いはおりませんけれど。"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 61, 2>(), u"名乗るほどの者ではない。", u"辺境から祭りを見物に来た、ただの物好きだ。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaking<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 61, 2>(), u"それで、わたくしどもに何のご用ですの？"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 61, 3>(), u"そちらの少年だ。", u"昔の友に、あまりによく似ていたものでな。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaking<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 61, 3>(), u"こ、この子はわたくしの従弟で、リュカと申します。", u"田舎から出てきたばかりで、人見知りですの。"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 61, 4>(), u"リュカ、か。よい名だ。"),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 61, 5>(), u"その目つき、その佇まい。", u"見れば見るほど、あれを思い出す。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaking<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 61, 4>(), u"……それで、お話はもうお済みかしら。"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 61, 6>(), u"いや、これからだ。", u"ひとつ、頼みがある。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaking<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 61, 5>(), u"まあ、ダンスのお誘いでしたら、", u"わたくしでよろしければお受けいたしますわ。"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 61, 7>(), u"ご令嬢には申し訳ないが、", u"私が踊りたいのは、そちらの少年なのだ。"),
    CastFace<Cast::kPrincess, 10, 1>(), Speaking<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 580, 61, 6>(), u"なっ……！", u"男の子同士で踊るおつもりですの！？"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kPrincess, 63>(Layer::Figure1),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 61, 8>(), u"祭りの夜だ。", u"多少の酔狂は許されよう。"),
    Speaks<Cast::kMaskedGentleman>(Voice<Cast::kRaoul, 580, 61, 9>(), u"さあ、少年。", u"この手を取ってくれるかな？"),
    CastFace<Cast::kPrincess, 10, 1>(), ChoicePromptKeepingFace(),
    Choose(u"scr/0580.txt(177)", kGladly, kRefuse),
    Branch(DarkDance::Gladly, DarkDance::Refuse),
    Return(),
    Label(DarkDance::Gladly), Speaks<Cast::kLuca>(u"……喜んで"), Call(kAcceptedScene), Return(),
    Label(DarkDance::Refuse), Speaks<Cast::kLuca>(u"お断りします"), Call(kRefusedScene));

// clang-format on

constexpr SceneDef kScenes[] = {
    Kit::Scene<kDarkDance>(u"Scr0580DarkDance"),
    kAcceptedScene,
    kRefusedScene,
};

} // namespace

// Hands out the dance's three scenes, with the entry scene first. The span views the static
// kScenes array, so it stays valid for the whole program.
std::span<const SceneDef> BlackNobleDanceScenes()
{
    return kScenes;
}

} // namespace GTav
