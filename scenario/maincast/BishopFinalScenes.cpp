// The bishop's final: his night visit to the princess's room, his
// confession and the one wish he grants her. The wish decides his route:
// sending him away or destroying the black noble closes it (the scene-choice
// entry of the event trace goes back as 1), accepting the price of a wish
// ends the story with the association's state, any other wish keeps him as
// a possible partner.
#include "scenario/maincast/CourtCast.h"
#include "scenario/maincast/CourtRoutes.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace CourtCast;

// The scene-choice entry: 0 once the final's first question is asked, 1
// when the princess sends him away.
int ClearSceneChoice(CGTavScr& s)
{
    s.SceneChoice() = 0;
    return 1;
}
int MarkSentAway(CGTavScr& s)
{
    s.SceneChoice() = 1;
    return 1;
}
constexpr SceneDef kClearSceneChoice = SceneFunction(u"FinalQuestionAsked", &ClearSceneChoice);
constexpr SceneDef kMarkSentAway = SceneFunction(u"FinalSentAway", &MarkSentAway);

// The black noble's seat vanishes: his route's outcome goes back as 1, his
// area's head has fallen and he is out of the ending tests.
int BlackNobleVanishes(CGTavScr& s)
{
    constexpr int kBlackNoblesSeat = 3;
    s.SceneChoice() = 1;
    s.Data->Area(kBlackNoblesSeat)->SetCondition(3);
    s.Drama->SetVariable(VarExit3, 1);
    return 1;
}
constexpr SceneDef kBlackNobleVanishes = SceneFunction(u"BlackNobleVanishes", &BlackNobleVanishes);

// clang-format off
constexpr const char16_t* kNightRoom = kBac<"ha161000">;
constexpr const char16_t* kSpeaks = kCha<"ca040031">;
constexpr const char16_t* kListens = kCha<"ca040030">;

// The final's voice lines: 04 and 06 are used by no page.
template <int N> constexpr const char16_t* kFinal = kVce<kBishopVoice, 410, 41, (N <= 3 ? N : N == 4 ? 5 : N + 2)>;
template <int Line> constexpr const char16_t* kWish = kVce<kBishopVoice, 410, 42, Line>;

// The pages the wishes share: he is content, and he takes his leave.
constexpr Step kContentPage = VoicePage(kBishop, kWish<10>, u"殿下のお答えに、私は満たされました。",
    u"それが何よりの答えだったのかもしれません。");
constexpr Step kLeavePage = VoicePage(kBishop, kWish<11>, u"それでは、今宵はこれで失礼いたします。",
    u"おやすみなさい、リュシエンヌ殿下。");
// Scr0401WishPrice: whoever wishes it must join the association.
constexpr Step kWishPrice[] = {
    Figure1(kListens),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/0401.txt(715)", u"それでもかまわないわ", u"それはできないわ"),
    Branch(1, 2),
    Return(),
    Label(1),
    Page(kPrincess, u"それでもかまわないわ"),
    Figure1(kSpeaks),
    VoicePage(kBishop, kWish<6>, u"……本当に、よろしいのですね。"),
    VoicePage(kBishop, kWish<7>, u"殿下は今日から、協会の一員です。",
        u"もう、仮面の向こう側に隠すものは何もありません。"),
    ClearScreen(),
    Backdrop(kBac<"ia060000">), Transition(30), WaitPage(30),
    TextWindow(),
    kBishopOurWorldPage,
    Face(kNarrationFace),
    kMaskedQueen1,
    kMaskedQueen2,
    kMaskedQueen3,
    kMaskedQueen4,
    kMaskedQueen5,
    FadeOutSceneAlt(),
    ClearScreen(),
    Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
    SetVar(VarGameOver, 1),
    Return(),
    Label(2),
    Page(kPrincess, u"……ごめんなさい、それはできないわ。"),
    Figure1(kSpeaks),
    VoicePage(kBishop, kWish<8>, u"ええ、そうでしょう。"),
    VoicePage(kBishop, kWish<9>, u"殿下の国は、殿下のものです。",
        u"協会に委ねてよいものではありません。"),
    kContentPage,
    kLeavePage,
};
constexpr SceneDef kWishPriceDef = Scene<kWishPrice>(u"Scr0401WishPrice");

// Scr0401WishPeace: the association would rule and protect the kingdom.
constexpr Step kWishPeace[] = {
    Music(30, nullptr),
    Page(kPrincess, u"この王国に、永遠の平和を。"),
    Figure1(kSpeaks),
    VoicePage(kBishop, kWish<1>, u"永遠の平和、ですか。"),
    VoicePage(kBishop, kWish<2>, u"未来を約束できる者は、どこにもおりません。",
        u"協会であっても、それは同じです。"),
    VoicePage(kBishop, kWish<3>, u"ですが、ひとつだけ方法があります。"),
    VoicePage(kBishop, kWish<4>, u"この王国を、協会が治める国とすること。",
        u"協会の知識で守られた国に、争いは起こりません。"),
    VoicePage(kBishop, kWish<5>, u"その代わり、殿下には協会の一員となっていただきます。",
        u"……それでも、お望みになりますか。"),
    Call(kWishPriceDef),
};

// Scr0401WishKnowledge and Scr0401WishSameWorld: whoever knows (or sees)
// it must join them.
constexpr Step kWishKnowledge[] = {
    Music(30, nullptr),
    Page(kPrincess, u"協会のすべての知識がほしいわ。"),
    Figure1(kSpeaks),
    VoicePage(kBishop, kVce<kBishopVoice, 410, 45, 1>, u"協会の知識は、協会の者だけが知ることを許されたもの。"),
    VoicePage(kBishop, kVce<kBishopVoice, 410, 45, 2>, u"それを知る者は、協会の一員とならねばなりません。",
        u"それでも、よろしいのですか。"),
    Call(kWishPriceDef),
};
constexpr Step kWishSameWorld[] = {
    Music(30, nullptr),
    Page(kPrincess, u"あなたと同じ世界を見てみたいの。"),
    Figure1(kSpeaks),
    VoicePage(kBishop, kVce<kBishopVoice, 410, 46, 1>, u"私の見ている世界を、ですか。"),
    VoicePage(kBishop, kVce<kBishopVoice, 410, 46, 2>, u"それを見た者は、もう元の世界には戻れません。",
        u"協会の一員となる覚悟が、おありですか。"),
    Call(kWishPriceDef),
};

// Scr0401WishDefeatBlackNoble: the black noble's castle vanishes in a
// golden light.
constexpr Step kWishDefeatBlackNoble[] = {
    Music(30, nullptr),
    Page(kPrincess, u"黒の城の主を……あの人を、滅ぼして。"),
    Figure1(kSpeaks),
    VoicePage(kBishop, kVce<kBishopVoice, 410, 43, 1>, u"……殿下が、そうお望みなら。"),
    kLeavePage,
    FadeOutScene(),
    Backdrop(kBac<"ha351100">), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"その夜、北の空が黄金色の光に覆われた。",
        u"光は夜明けまで消えることがなかったという。"),
    Page(kNarration, u"数日の後、黒曜城へ向かった使者は、",
        u"城がまるごと消え失せているのを見た。"),
    Backdrop(kMessagePlain),
    Page(kNarration, u"城の主の行方を知る者は、誰もいなかった。"),
    Page(kNarration, u"それから何十年もの間、",
        u"その名が人々の口にのぼることは二度となかった。"),
    ReplayGuard(),
    IfReplay(1),
    Call(kBlackNobleVanishes),
    Label(1),
    EndScene(),
};

// Scr0401WishRealFace: forbidden now; he asks to be called before the oath
// ceremony.
constexpr Step kWishRealFace[] = {
    Music(0, kMus<"12">),
    Page(kPrincess, u"あなたの素顔が見たいの。"),
    Figure1(kSpeaks),
    VoicePage(kBishop, kVce<kBishopVoice, 410, 47, 1>, u"……それは、協会が固く禁じていることです。"),
    VoicePage(kBishop, kVce<kBishopVoice, 410, 47, 2>, u"今、この場でお見せするわけにはまいりません。"),
    VoicePage(kBishop, kVce<kBishopVoice, 410, 47, 3>, u"それでも、殿下がなおお望みなら。"),
    VoicePage(kBishop, kVce<kBishopVoice, 410, 47, 4>, u"試練が終わり、剣誓の儀が行われる前に、",
        u"もう一度、私をお呼びください。"),
    kLeavePage,
};

// Scr0401WishNothing: she wishes nothing; he leaves content.
constexpr Step kWishNothing[] = {
    Music(30, nullptr),
    Page(kPrincess, u"今は、何もいらないわ。"),
    Figure1(kSpeaks),
    VoicePage(kBishop, kVce<kBishopVoice, 410, 48, 1>, u"……何も、ですか。"),
    kContentPage,
    kLeavePage,
};

constexpr SceneDef kWishPeaceDef = Scene<kWishPeace>(u"Scr0401WishPeace");
constexpr SceneDef kWishKnowledgeDef = Scene<kWishKnowledge>(u"Scr0401WishKnowledge");
constexpr SceneDef kWishSameWorldDef = Scene<kWishSameWorld>(u"Scr0401WishSameWorld");
constexpr SceneDef kWishDefeatBlackNobleDef = Scene<kWishDefeatBlackNoble>(u"Scr0401WishDefeatBlackNoble");
constexpr SceneDef kWishRealFaceDef = Scene<kWishRealFace>(u"Scr0401WishRealFace");
constexpr SceneDef kWishNothingDef = Scene<kWishNothing>(u"Scr0401WishNothing");

// Scr0401Final: the bishop's night visit, his confession and the wish.
constexpr Step kFinalScene[] = {
    MarkSeen(111),
    ClearScreen(), HideTextWindow(), Backdrop(kPlain), Wait(0, 0),
    Music(0, nullptr),
    Backdrop(kNightRoom), Transition(30),
    Face(kPrincessFace), TextWindow(),
    VoicePage(kBishop, kFinal<1>, u"夜分に失礼いたします、王女殿下。"),
    VoicePage(kBishop, kFinal<2>, u"扉越しで構いません。",
        u"どうか、少しだけお時間をいただけませんか。"),
    VoicePage(kBishop, kFinal<3>, u"協会として、殿下にお伝えしなければならないことがあるのです。",
        u"中へ入れていただけますか。"),
    Call(kClearSceneChoice),
    Face(kPrincessFace), Transition(0),
    Choose(u"scr/0401.txt(157)", u"話を聞くわ、入って", u"こんな時間に失礼よ", u"侍女を呼ぶわ"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"分かったわ。話を聞くから、入って。"),
    Goto(4),
    Label(2),
    Page(kPrincess, u"こんな時間に訪ねてくるなんて、失礼よ。"),
    VoicePage(kBishop, kFinal<4>, u"申し訳ありません。",
        u"私の時間は、殿下の時間とは少し違う流れ方をしているのです。"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"侍女を呼ぶわ"),
    VoicePage(kBishop, kFinal<5>, u"……侍女殿は、お呼びにならないでください。",
        u"これは、殿下お一人にだけお話しすべきことなのです。"),
    Face(kPrincessFace), Transition(0),
    Choose(u"scr/0401.txt(151)", u"それならあなたも来ないで", u"好きにすればいいわ"),
    Branch(5, 6),
    Goto(4),
    Label(5),
    Page(kPrincess, u"それなら、あなたも入ってこないで。"),
    VoicePage(kBishop, kFinal<6>, u"……分かりました。殿下のお望みのままに。"),
    Call(kMarkSentAway),
    Return(),
    Label(6),
    Page(kPrincess, u"……好きにすればいいわ。"),
    VoicePage(kBishop, kFinal<7>, u"ありがとうございます。では、失礼して。"),
    Label(4),
    Music(0, kMus<"11">),
    Sound(kSnd<"028">),
    HideTextWindow(),
    Figure1(kSpeaks), Wait(30, 30, kTrs<"5">),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kBishop, kFinal<8>, u"協会は、人類のために在るものです。",
        u"ひとりの人間のために動くことは、決してありません。"),
    VoicePage(kBishop, kFinal<9>, u"私もまた、そのように在るべき者でした。"),
    VoicePage(kBishop, kFinal<10>, u"ですが、殿下。",
        u"近頃の私は、殿下のためだけに何かをしたいと願っているのです。"),
    VoicePage(kBishop, kFinal<11>, u"このような願いを抱いたのは、初めてのことです。"),
    Face(kPrincessFace), Transition(0),
    Choose(u"scr/0401.txt(288)", u"それって恋なの？", u"何の罠なの？", u"何でもしてくれるの？"),
    Branch(7, 8, 9),
    Goto(10),
    Label(7),
    Page(kPrincess, u"それって……恋なの？"),
    VoicePage(kBishop, kFinal<12>, u"恋……。人は、そう呼ぶのでしょうか。"),
    VoicePage(kBishop, kFinal<13>, u"私には、まだ分かりません。"),
    Goto(10),
    Label(8),
    Page(kPrincess, u"何の罠なの？"),
    VoicePage(kBishop, kFinal<14>, u"罠、ですか。そう思われても仕方ありませんね。"),
    VoicePage(kBishop, kFinal<15>, u"ですが、誓って申し上げます。",
        u"これは協会の企みではありません。"),
    VoicePage(kBishop, kFinal<16>, u"私自身の、ささやかな願いなのです。"),
    Goto(10),
    Label(9),
    Page(kPrincess, u"わたしのためなら、何でもしてくれるの？"),
    VoicePage(kBishop, kFinal<17>, u"何でも、とは申せません。"),
    VoicePage(kBishop, kFinal<18>, u"ですが、できる限りのことはいたしましょう。"),
    Label(10),
    VoicePage(kBishop, kFinal<19>, u"協会は、私の願いを許しました。"),
    VoicePage(kBishop, kFinal<20>, u"殿下の願いが、人類に取り返しのつかぬ害をなさぬ限り、",
        u"私はそれを叶えてよいと。"),
    VoicePage(kBishop, kFinal<21>, u"ですから、殿下。",
        u"ひとつだけ、願いを叶えて差し上げます。"),
    VoicePage(kBishop, kFinal<22>, u"殿下が何を願われるのか、私は知りたいのです。"),
    VoicePage(kBishop, kFinal<23>, u"殿下のことを知りたい。殿下の望みを叶えたい。"),
    VoicePage(kBishop, kFinal<24>, u"……もしかすると、これが",
        u"人の言う恋というものなのかもしれませんね。"),
    Figure1(kListens),
    Label(11),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/0401.txt(417)", u"王国に永遠の平和を", u"黒の城の主を滅ぼして", u"ほかの願いにするわ"),
    Branch(12, 13, 14),
    Goto(11),
    Label(12),
    Call(kWishPeaceDef),
    Return(),
    Label(13),
    Call(kWishDefeatBlackNobleDef),
    Return(),
    Label(14),
    ClearText(), Transition(0),
    Choose(u"scr/0401.txt(412)", u"協会のすべての知識を", u"あなたと同じ世界を見たい", u"ほかの願いにするわ"),
    Branch(15, 16, 17),
    Goto(11),
    Label(15),
    Call(kWishKnowledgeDef),
    Return(),
    Label(16),
    Call(kWishSameWorldDef),
    Return(),
    Label(17),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/0401.txt(407)", u"あなたの素顔が見たい", u"今は何もいらない", u"ほかの願いにするわ"),
    Branch(18, 19, 11),
    Goto(11),
    Label(18),
    Call(kWishRealFaceDef),
    Return(),
    Label(19),
    Call(kWishNothingDef),
};

constexpr SceneDef kBishopFinalScenes[] = {
    Scene<kFinalScene>(u"Scr0401Final"),
};
// clang-format on

} // namespace

std::span<const SceneDef> BishopFinalScenes()
{
    return kBishopFinalScenes;
}

} // namespace GTav
