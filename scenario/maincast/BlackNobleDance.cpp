// The dark dance: at the festival ball a masked stranger finds the princess,
// disguised as a boy, and her maid, and asks the boy for a dance. Accepted
// or refused, he dances with her, then hands her back and vanishes. From
// the gallery the scene opens on a caption of the night.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/CGTavScr.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

template <int Scene, int Line> constexpr const char16_t* VR = kRaoulVoice<580, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* VM = kMaidVoice<580, Scene, Line>;

constexpr const char16_t* kMaskedFace = C<"ca050101">;
constexpr const char16_t* kLadyFace = C<"ca000101">;
constexpr const char16_t* kLadyListens = C<"ca000630">;
constexpr const char16_t* kLadySpeaks = C<"ca000631">;
constexpr const char16_t* kLadyDancing = C<"ca000601">;

// clang-format off

constexpr const char16_t* kFamily = u"家の事情で、ちょっと……";
constexpr const char16_t* kOrdered = u"姫様に、こうしろと言われて";
constexpr const char16_t* kYourOutfit = u"あなたの格好のほうが変です";
constexpr const char16_t* kOfCourse = u"当たり前です！";
constexpr const char16_t* kNotAngry = u"……怒ってなんか、いません";
constexpr const char16_t* kSpareMe = u"こ、殺さないでください……";

constexpr Step kAccepted[] = {
    Sound(S<"014">),
    Face(kLadyFace), Figure1(kLadySpeaks),
    VoicePage(kMaid, VM<10, 1>, u"まあ、リュカったら。", u"殿方のお誘いを受けるだなんて。"),
    Face(kMaskedFace), Figure1(kLadyListens),
    VoicePage(kMasked, VR<10, 1>, u"ご令嬢、しばしこの少年をお借りする。"),
    VoicePage(kMasked, VR<10, 2>, u"案ずることはない。", u"曲が終わるまでには、必ずお返ししよう。"),
    Face(kLadyFace), Figure1(kLadySpeaks),
    VoicePage(kMaid, VM<10, 2>, u"……くれぐれも、粗相のないように。"),
    HideTextWindow(), Music(0, M<"12">), Sound(S<"051">), Backdrop(B<"ia110000">),
    Face(nullptr), Figure1(nullptr), Figure2(nullptr), Transition(30, T<"4">), WaitPage(30),
    TextWindow(),
    VoicePage(kMasked, VR<10, 3>, u"ほう、なかなか筋がいい。", u"男の踊りにしては、いささか軽やかすぎるがな。"),
    VoicePage(kMasked, VR<10, 4>, u"ひとつ聞いてもよいかな。", u"なぜ、そのような格好をしている？"),
    ClearText(), Transition(0),
    Choose(u"scr/0580.txt(277)", kFamily, kOrdered, kYourOutfit),
    Branch(1, 5, 2),
    Goto(3),
    Label(1), Page(kPage, kFamily), Goto(3),
    Label(5), Page(kPage, kOrdered), Goto(3),
    Label(2), Page(kPage, kYourOutfit),
    VoicePage(kMasked, VR<10, 5>, u"ははは、違いない。", u"仮面をつけた男に言われては、ぐうの音も出ん。"),
    Label(3),
    VoicePage(kMasked, VR<10, 6>, u"まあよい。人にはそれぞれ、事情というものがある。"),
    VoicePage(kMasked, VR<10, 7>, u"だが覚えておくといい。", u"どんな衣を纏おうと、その瞳の光までは隠せぬものだ。"),
    Backdrop(B<"ha121000">), Figure1(kLadySpeaks), Wait(30, 30),
    TextWindow(), Face(kLadyFace),
    VoicePage(kMaid, VM<10, 3>, u"お帰りなさい、リュカ。", u"……ずいぶんと楽しそうでしたこと。"),
    Face(kMaskedFace), Figure1(kLadyListens),
    VoicePage(kMasked, VR<10, 8>, u"約束通り、お返しする。"),
    VoicePage(kMasked, VR<10, 9>, u"よい夜だった。", u"これほど心が躍ったのは、いつ以来だろうか。"),
    VoicePage(kMasked, VR<10, 10>, u"また会おう、少年。", u"……いや、いずれ、本当の名でな。"),
    Music(0, nullptr), Face(nullptr), Sound(S<"031">), Wait(30, 30), Pause(30),
    Figure1(kLadySpeaks), Face(kLadyFace),
    VoicePage(kMaid, VM<10, 4>, u"消えた……！？", u"今、確かにそこにいらしたのに。"),
    VoicePage(kMaid, VM<10, 5>, u"リュカ、今の方はいったい……。", u"なんだか、嫌な胸騒ぎがいたしますわ。"),
    EndScene(),
};

constexpr Step kRefused[] = {
    Face(kMaskedFace), Figure1(kLadyListens),
    VoicePage(kMasked, VR<20, 1>, u"つれないな。", u"だが、断られて引き下がるほど、私は行儀がよくない。"),
    Figure1(nullptr), HideTextWindow(), Sound(S<"051">), Music(0, M<"12">), Backdrop(B<"ia110000">),
    Face(nullptr), Figure1(nullptr), Figure2(nullptr), Transition(30, T<"4">), WaitPage(30),
    TextWindow(), Face(kLadyDancing),
    VoicePage(kMaid, VM<20, 1>, u"ちょっと、あなた！", u"その子をどこへ連れていくおつもりですの！"),
    Face(nullptr),
    VoicePage(kMasked, VR<20, 2>, u"ご令嬢はそこで見ておられよ。", u"一曲だけだ。"),
    Face(kLadyDancing),
    VoicePage(kMaid, VM<20, 2>, u"もう……！　リュカ、すぐに戻ってくるのですよ！"),
    Face(nullptr),
    VoicePage(kMasked, VR<20, 3>, u"さて、少年。", u"そんなに睨むものではない。"),
    VoicePage(kMasked, VR<20, 4>, u"無理やり踊らされて、怒っているのかな？"),
    ClearText(), Transition(0),
    Choose(u"scr/0580.txt(480)", kOfCourse, kNotAngry, kSpareMe),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), Page(kPage, kOfCourse),
    VoicePage(kMasked, VR<20, 5>, u"はっはっは、正直でよい。"),
    VoicePage(kMasked, VR<20, 6>, u"怒った顔もまた、悪くない。", u"昔、そういう顔で私を睨んだ者がいた。"),
    VoicePage(kMasked, VR<20, 7>, u"お前はあれによく似ている。", u"私はな、二百年、お前のような者を待っていたのだ。"),
    Goto(4),
    Label(2), Page(kPage, kNotAngry),
    VoicePage(kMasked, VR<20, 8>, u"ふふ、強がりを言う。", u"顔にそう書いてあるぞ。"),
    Goto(5),
    Label(3), Page(kPage, kSpareMe),
    VoicePage(kMasked, VR<20, 10>, u"殺す？　この私が、お前を？", u"とんでもない。"),
    Label(5),
    VoicePage(kMasked, VR<20, 11>, u"私はずっと待っていたのだ。", u"二百年もの間、お前のような者が現れるのをな。"),
    Label(4),
    Backdrop(B<"ha121000">), Wait(30, 30),
    TextWindow(), Face(kMaskedFace),
    VoicePage(kMasked, VR<20, 12>, u"曲が終わる。名残惜しいが、お返ししよう。"),
    VoicePage(kMasked, VR<20, 13>, u"また会おう、少年。", u"今宵のことは、忘れぬ。"),
    Music(30, nullptr), Face(nullptr), Sound(S<"031">), Wait(30, 30), Pause(30),
    Figure1(kLadySpeaks), Face(kLadyFace),
    VoicePage(kMaid, VM<20, 3>, u"い、今の方は……消えてしまいましたわ。"),
    VoicePage(kMaid, VM<20, 4>, u"リュカ、お怪我はありませんか。", u"あの方、ただの酔狂な貴族とは思えません。"),
    EndScene(),
};

// clang-format on

constexpr SceneDef kAcceptedScene = Kit::Scene<kAccepted>(u"Scr0580DarkDanceAccepted");
constexpr SceneDef kRefusedScene = Kit::Scene<kRefused>(u"Scr0580DarkDanceRefused");

// clang-format off

constexpr const char16_t* kGladly = u"喜んで";
constexpr const char16_t* kRefuse = u"お断りします";

constexpr Step kDarkDance[] = {
    ReplayGuard(), IfReplay(1), Goto(2),
    Label(1),
    Backdrop(kPlainBackdrop), TextWindow(),
    Page(kNarration, u"", u"――建国祭の夜、城の舞踏会にて"),
    Label(2),
    HideTextWindow(), Music(0, nullptr), Sound(S<"001">), Backdrop(B<"ha121000">), Face(kMaskedFace),
    Wait(30, 30, T<"6">),
    TextWindow(), Figure1(kLadyListens),
    VoicePage(kMasked, VR<61, 1>, u"失礼。", u"そこの麗しいご令嬢と、可愛らしいお連れの方。"),
    Face(kLadyFace), Figure1(kLadySpeaks),
    VoicePage(kMaid, VM<61, 1>, u"あら、どなたかしら。", u"仮面の殿方に、知り合いはおりませんけれど。"),
    Face(kMaskedFace), Figure1(kLadyListens),
    VoicePage(kMasked, VR<61, 2>, u"名乗るほどの者ではない。", u"辺境から祭りを見物に来た、ただの物好きだ。"),
    Face(kLadyFace), Figure1(kLadySpeaks),
    VoicePage(kMaid, VM<61, 2>, u"それで、わたくしどもに何のご用ですの？"),
    Face(kMaskedFace), Figure1(kLadyListens),
    VoicePage(kMasked, VR<61, 3>, u"そちらの少年だ。", u"昔の友に、あまりによく似ていたものでな。"),
    Face(kLadyFace), Figure1(kLadySpeaks),
    VoicePage(kMaid, VM<61, 3>, u"こ、この子はわたくしの従弟で、リュカと申します。", u"田舎から出てきたばかりで、人見知りですの。"),
    Face(kMaskedFace), Figure1(kLadyListens),
    VoicePage(kMasked, VR<61, 4>, u"リュカ、か。よい名だ。"),
    VoicePage(kMasked, VR<61, 5>, u"その目つき、その佇まい。", u"見れば見るほど、あれを思い出す。"),
    Face(kLadyFace), Figure1(kLadySpeaks),
    VoicePage(kMaid, VM<61, 4>, u"……それで、お話はもうお済みかしら。"),
    Face(kMaskedFace), Figure1(kLadyListens),
    VoicePage(kMasked, VR<61, 6>, u"いや、これからだ。", u"ひとつ、頼みがある。"),
    Face(kLadyFace), Figure1(kLadySpeaks),
    VoicePage(kMaid, VM<61, 5>, u"まあ、ダンスのお誘いでしたら、", u"わたくしでよろしければお受けいたしますわ。"),
    Face(kMaskedFace), Figure1(kLadyListens),
    VoicePage(kMasked, VR<61, 7>, u"ご令嬢には申し訳ないが、", u"私が踊りたいのは、そちらの少年なのだ。"),
    Face(kLadyFace), Figure1(kLadySpeaks),
    VoicePage(kMaid, VM<61, 6>, u"なっ……！", u"男の子同士で踊るおつもりですの！？"),
    Face(kMaskedFace), Figure1(kLadyListens),
    VoicePage(kMasked, VR<61, 8>, u"祭りの夜だ。", u"多少の酔狂は許されよう。"),
    VoicePage(kMasked, VR<61, 9>, u"さあ、少年。", u"この手を取ってくれるかな？"),
    Face(kLadyFace), ClearText(), Transition(0),
    Choose(u"scr/0580.txt(177)", kGladly, kRefuse),
    Branch(3, 4),
    Return(),
    Label(3), Page(kPage, u"……喜んで。"), Call(kAcceptedScene), Return(),
    Label(4), Page(kPage, u"お断りします"), Call(kRefusedScene),
};

// clang-format on

constexpr SceneDef kScenes[] = {
    Kit::Scene<kDarkDance>(u"Scr0580DarkDance"),
    kAcceptedScene,
    kRefusedScene,
};

} // namespace

std::span<const SceneDef> BlackNobleDanceScenes()
{
    return kScenes;
}

} // namespace GTav
