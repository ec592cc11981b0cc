// The bishop's final: his night visit to the princess's room, his
// confession and the one wish he grants her. The wish decides his route:
// sending him away or destroying the black noble closes it (the scene-choice
// entry of the event trace goes back as 1), accepting the price of a wish
// ends the story with the association's state, any other wish keeps him as
// a possible partner.
#include "cast/Cast.h"
#include "scenario/maincast/CourtRoutes.h"
#include "scenario/maincast/CourtStory.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace CourtStory;

// The scene-choice entry: 0 once the final's first question is asked, 1
// when the princess sends him away.
int ClearSceneChoice(SceneScript& s)
{
    // SceneChoice() is assigned through, so it gives a writable reference into the script's state.
    // The Call to this function comes after his opening lines and before the first Choose, so any
    // earlier value is replaced by 0 once the question is asked.
    s.SceneChoice() = 0;
    // Every scene function in these files returns 1 on each of its paths.
    return 1;
}
// Called only on the SendsHimAway path, right before the Return that ends the final with no
// confession and no wish. The other paths keep the 0 written by ClearSceneChoice unless the black
// noble is destroyed.
int MarkSentAway(SceneScript& s)
{
    s.SceneChoice() = 1;
    return 1;
}
// Wrapped as SceneDef so that Call steps inside kFinalScene can run them. The string is the name
// of the function entry.
constexpr SceneDef kClearSceneChoice = SceneFunction(u"FinalQuestionAsked", &ClearSceneChoice);
constexpr SceneDef kMarkSentAway = SceneFunction(u"FinalSentAway", &MarkSentAway);

// The black noble's seat vanishes: his route's outcome goes back as 1, his
// area's head has fallen and he is out of the ending tests.
int BlackNobleVanishes(SceneScript& s)
{
    // Area index of the black noble's seat in s.Data. The same 1 that MarkSentAway writes goes
    // into SceneChoice here, so the caller sees sending him away and destroying the black noble as
    // one value.
    constexpr int kBlackNoblesSeat = 3;
    s.SceneChoice() = 1;
    // The condition value 3 is a separate literal from kBlackNoblesSeat, which is also 3. Changing
    // one does not change the other.
    s.Data->Area(kBlackNoblesSeat)->SetCondition(3);
    WriteVar(s, VarExit3, 1);
    return 1;
}
// Run only through the Call in kWishDefeatBlackNoble, where IfReplay(WishDefeatBlackNoble::End)
// can jump past it. When that jump is taken, the area, SceneChoice and VarExit3 stay as they were.
constexpr SceneDef kBlackNobleVanishes = SceneFunction(u"BlackNobleVanishes", &BlackNobleVanishes);

// Choice inside kWishPrice, shared by the peace, knowledge and same-world wishes. Accepts plays
// the association's ending pages and sets VarGameOver to 1. Refuses plays the shared content and
// leave pages. A choice the Branch does not take reaches the Return right after it, and the price
// scene ends with neither.
enum class WishPrice
{
    Accepts = 1,
    Refuses
};
// Placed after Call(kBlackNobleVanishes) and before EndScene. The narration runs before
// ReplayGuard, so it is shown whether or not IfReplay jumps here.
enum class WishDefeatBlackNoble
{
    End = 1
};
// Jump targets of kFinalScene in the order they appear. LetsHimIn, CallsItRude and CallsTheMaid
// answer his request to come in and meet at Confession. CallsTheMaid asks again: SendsHimAway
// marks the scene choice and Returns, while LetsHimBe falls into Confession. Love, Trap and
// Anything meet at Permission. Wish heads three wish menus: Peace, DefeatBlackNoble, OtherWishes;
// then Knowledge, SameWorld, LastWishes; then RealFace, Nothing and a third option that branches
// back to Wish. Picking another wish three times therefore starts over at the first menu.
enum class Final
{
    LetsHimIn = 1,
    CallsItRude,
    CallsTheMaid,
    Confession,
    SendsHimAway,
    LetsHimBe,
    Love,
    Trap,
    Anything,
    // Reached after every answer to his confession. From here the dialogue runs straight into the
    // first wish menu.
    Permission,
    // Target of the Goto after each wish Branch and of the last menu's third option. A choice a
    // Branch does not take re-asks the first wish menu instead of ending the scene.
    Wish,
    Peace,
    DefeatBlackNoble,
    OtherWishes,
    Knowledge,
    SameWorld,
    LastWishes,
    RealFace,
    // Nothing is the last label, and its Call is the scene's final step, so it needs no Return.
    // Every other wish label Returns after its Call.
    Nothing
};
// clang-format off

// The pages the wishes share: he is content, and he takes his leave.
constexpr Step kContentPage = Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 42, 10>(), u"殿下のお答えに、私は満たされました。",
    u"それが何よりの答えだったのかもしれません。");
// kLeavePage and kContentPage just above are Step values placed into several scripts. The leave
// page closes the refusal of the price, the black noble wish, the real-face wish and the no-wish.
// The content page comes before it in the refusal and the no-wish. Editing either one changes
// every one of those scenes.
constexpr Step kLeavePage = Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 42, 11>(), u"それでは、今宵はこれで失礼いたします。",
    u"おやすみなさい、リュシエンヌ殿下。");
// Scr0401WishPrice: whoever wishes it must join the association.
constexpr auto kWishPrice = Steps(
    Silent<Cast::kCelestin, 3>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/0401.txt(715)", u"それでもかまわないわ", u"それはできないわ"),
    Branch(WishPrice::Accepts, WishPrice::Refuses),
    Return(),
    Label(WishPrice::Accepts),
    Speaks<Cast::kPrincess>(u"それでもかまわないわ"),
    Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 410, 42, 6>(), u"……本当に、よろしいのですね。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 42, 7>(), u"殿下は今日から、協会の一員です。",
        u"もう、仮面の向こう側に隠すものは何もありません。"),
    ClearScreen(),
    Backdrop(kBac<"ia060000">), Transition(30), WaitPage(30),
    TextWindow(),
    kBishopOurWorldPage,
    CastFace<Cast::kNarration, 0, 1>(),
    kMaskedQueenReign,
    FadeOutSceneAlt(),
    ClearScreen(),
    Backdrop(kBac<"ib040000">), Transition(30), WaitPage(30),
    SetVar(VarGameOver, 1),
    Return(),
    Label(WishPrice::Refuses),
    Speaks<Cast::kPrincess>(u"……ごめんなさい、それはできないわ。"),
    Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 410, 42, 8>(), u"ええ、そうでしょう。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 42, 9>(), u"殿下の国は、殿下のものです。",
        u"協会に委ねてよいものではありません。"),
    kContentPage,
    kLeavePage);
// Defined before the three wish scripts that Call it. Each of those scripts ends with that Call,
// so the price's answer is the last thing it does. It is not in kBishopFinalScenes.
constexpr SceneDef kWishPriceDef = Scene<kWishPrice>(u"Scr0401WishPrice");

// Scr0401WishPeace: the association would rule and protect the kingdom.
constexpr auto kWishPeace = Steps(
    Music(30, nullptr),
    Speaks<Cast::kPrincess>(u"この王国に永遠の平和を。"),
    Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 410, 42, 1>(), u"永遠の平和、ですか。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 42, 2>(), u"未来を約束できる者は、どこにもおりません。",
        u"協会であっても、それは同じです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 42, 3>(), u"ですが、ひとつだけ方法があります。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 42, 4>(), u"この王国を、協会が治める国とすること。",
        u"協会の知識で守られた国に、争いは起こりません。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 42, 5>(), u"その代わり、殿下には協会の一員となっていただきます。",
        u"……それでも、お望みになりますか。"),
    Call(kWishPriceDef));

// Scr0401WishKnowledge and Scr0401WishSameWorld: whoever knows (or sees)
// it must join them.
constexpr auto kWishKnowledge = Steps(
    Music(30, nullptr),
    Speaks<Cast::kPrincess>(u"協会のすべての知識を、わたしに。"),
    Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 410, 45, 1>(), u"協会の知識は、協会の者だけが知ることを許されたもの。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 45, 2>(), u"それを知る者は、協会の一員とならねばなりません。",
        u"それでも、よろしいのですか。"),
    Call(kWishPriceDef));
// Same shape as kWishKnowledge: two lines set up the price, then the accept-or-refuse choice is
// handed to kWishPriceDef.
constexpr auto kWishSameWorld = Steps(
    Music(30, nullptr),
    Speaks<Cast::kPrincess>(u"あなたと同じ世界を見たいの。"),
    Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 410, 46, 1>(), u"私の見ている世界を、ですか。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 46, 2>(), u"それを見た者は、もう元の世界には戻れません。",
        u"協会の一員となる覚悟が、おありですか。"),
    Call(kWishPriceDef));

// Scr0401WishDefeatBlackNoble: the black noble's castle vanishes in a
// golden light.
constexpr auto kWishDefeatBlackNoble = Steps(
    Music(30, nullptr),
    Speaks<Cast::kPrincess>(u"黒の城の主を滅ぼして。……あの人を。"),
    Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 410, 43, 1>(), u"……殿下が、そうお望みなら。"),
    kLeavePage,
    FadeOutScene(),
    Backdrop(kBac<"ha351100">), WindowWithFace<Cast::kNarration, 1>(),
    Speaks<Cast::kNarration>(u"その夜、北の空が黄金色の光に覆われた。",
        u"光は夜明けまで消えることがなかったという。"),
    Speaks<Cast::kNarration>(u"数日の後、黒曜城へ向かった使者は、",
        u"城がまるごと消え失せているのを見た。"),
    Backdrop(kBac<"hb010000">),
    Speaks<Cast::kNarration>(u"城の主の行方を知る者は、誰もいなかった。"),
    Speaks<Cast::kNarration>(u"それから何十年もの間、",
        u"その名が人々の口にのぼることは二度となかった。"),
    ReplayGuard(),
    IfReplay(WishDefeatBlackNoble::End),
    Call(kBlackNobleVanishes),
    Label(WishDefeatBlackNoble::End),
    EndScene());

// Scr0401WishRealFace: forbidden now; he asks to be called before the oath
// ceremony.
constexpr auto kWishRealFace = Steps(
    Music(0, kMus<"12">),
    Speaks<Cast::kPrincess>(u"あなたの素顔が見たいの。"),
    Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 410, 47, 1>(), u"……それは、協会が固く禁じていることです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 47, 2>(), u"今、この場でお見せするわけにはまいりません。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 47, 3>(), u"それでも、殿下がなおお望みなら。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 47, 4>(), u"試練が終わり、剣誓の儀が行われる前に、",
        u"もう一度、私をお呼びください。"),
    kLeavePage);

// Scr0401WishNothing: she wishes nothing; he leaves content.
constexpr auto kWishNothing = Steps(
    Music(30, nullptr),
    Speaks<Cast::kPrincess>(u"今は何もいらないわ。"),
    Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 410, 48, 1>(), u"……何も、ですか。"),
    kContentPage,
    kLeavePage);

// Defs for each wish script. All are defined before kFinalScene names them in Call steps, and none
// is listed in kBishopFinalScenes. kWishRealFaceDef and kWishNothingDef change no variables.
// kWishPeaceDef and the two Defs after it reach the price choice. kWishDefeatBlackNobleDef changes
// game data through kBlackNobleVanishes.
constexpr SceneDef kWishPeaceDef = Scene<kWishPeace>(u"Scr0401WishPeace");
constexpr SceneDef kWishKnowledgeDef = Scene<kWishKnowledge>(u"Scr0401WishKnowledge");
constexpr SceneDef kWishSameWorldDef = Scene<kWishSameWorld>(u"Scr0401WishSameWorld");
constexpr SceneDef kWishDefeatBlackNobleDef = Scene<kWishDefeatBlackNoble>(u"Scr0401WishDefeatBlackNoble");
constexpr SceneDef kWishRealFaceDef = Scene<kWishRealFace>(u"Scr0401WishRealFace");
constexpr SceneDef kWishNothingDef = Scene<kWishNothing>(u"Scr0401WishNothing");

// Scr0401Final: the bishop's night visit, his confession and the wish.
constexpr auto kFinalScene = Steps(
    SceneOpening(SeenMark::First, SeenScr0401Final, ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Wait(0, 0)),
    Music(0, nullptr),
    Backdrop(kBac<"ha161000">), Transition(30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 1>(), u"夜分に失礼いたします、王女殿下。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 2>(), u"扉越しで構いません。",
        u"どうか、少しだけお時間をいただけませんか。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 3>(), u"協会として、殿下にお伝えしなければならないことがあるのです。",
        u"中へ入れていただけますか。"),
    Call(kClearSceneChoice),
    CastFace<Cast::kPrincess, 0, 1>(), Transition(0),
    Choose(u"scr/0401.txt(157)", u"話を聞くわ、入って", u"こんな時間に失礼よ", u"侍女を呼ぶわ"),
    Branch(Final::LetsHimIn, Final::CallsItRude, Final::CallsTheMaid),
    Goto(Final::Confession),
    Label(Final::LetsHimIn),
    Speaks<Cast::kPrincess>(u"分かったわ。話を聞くわ、入って。"),
    Goto(Final::Confession),
    Label(Final::CallsItRude),
    Speaks<Cast::kPrincess>(u"こんな時間に訪ねてくるなんて、失礼よ。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 5>(), u"申し訳ありません。",
        u"私の時間は、殿下の時間とは少し違う流れ方をしているのです。"),
    Goto(Final::Confession),
    Label(Final::CallsTheMaid),
    Speaks<Cast::kPrincess>(u"侍女を呼ぶわ"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 7>(), u"……侍女殿は、お呼びにならないでください。",
        u"これは、殿下お一人にだけお話しすべきことなのです。"),
    CastFace<Cast::kPrincess, 0, 1>(), Transition(0),
    Choose(u"scr/0401.txt(151)", u"それならあなたも来ないで", u"……好きにすればいいわ"),
    Branch(Final::SendsHimAway, Final::LetsHimBe),
    Goto(Final::Confession),
    Label(Final::SendsHimAway),
    Speaks<Cast::kPrincess>(u"それならあなたも来ないで"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 8>(), u"……分かりました。殿下のお望みのままに。"),
    Call(kMarkSentAway),
    Return(),
    Label(Final::LetsHimBe),
    Speaks<Cast::kPrincess>(u"……好きにすればいいわ"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 9>(), u"ありがとうございます。では、失礼して。"),
    Label(Final::Confession),
    Music(0, kMus<"11">),
    Sound(kSnd<"028">),
    HideTextWindow(),
    Speaking<Cast::kCelestin, 3>(Layer::Figure1), Wait(30, 30, kTrs<"5">),
    WindowWithFace(),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 10>(), u"協会は、人類のために在るものです。",
        u"ひとりの人間のために動くことは、決してありません。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 11>(), u"私もまた、そのように在るべき者でした。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 12>(), u"ですが、殿下。",
        u"近頃の私は、殿下のためだけに何かをしたいと願っているのです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 13>(), u"このような願いを抱いたのは、初めてのことです。"),
    CastFace<Cast::kPrincess, 0, 1>(), Transition(0),
    Choose(u"scr/0401.txt(288)", u"それって……恋なの？", u"何の罠なの？", u"何でもしてくれるの？"),
    Branch(Final::Love, Final::Trap, Final::Anything),
    Goto(Final::Permission),
    Label(Final::Love),
    Speaks<Cast::kPrincess>(u"それって……恋なの？"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 14>(), u"恋……。人は、そう呼ぶのでしょうか。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 15>(), u"私には、まだ分かりません。"),
    Goto(Final::Permission),
    Label(Final::Trap),
    Speaks<Cast::kPrincess>(u"何の罠なの？"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 16>(), u"罠、ですか。そう思われても仕方ありませんね。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 17>(), u"ですが、誓って申し上げます。",
        u"これは協会の企みではありません。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 18>(), u"私自身の、ささやかな願いなのです。"),
    Goto(Final::Permission),
    Label(Final::Anything),
    Speaks<Cast::kPrincess>(u"わたしのためなら、何でもしてくれるの？"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 19>(), u"何でも、とは申せません。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 20>(), u"ですが、できる限りのことはいたしましょう。"),
    Label(Final::Permission),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 21>(), u"協会は、私の願いを許しました。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 22>(), u"殿下の願いが、人類に取り返しのつかぬ害をなさぬ限り、",
        u"私はそれを叶えてよいと。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 23>(), u"ですから、殿下。",
        u"ひとつだけ、願いを叶えて差し上げます。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 24>(), u"殿下が何を願われるのか、私は知りたいのです。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 25>(), u"殿下のことを知りたい。殿下の望みを叶えたい。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 410, 41, 26>(), u"……もしかすると、これが",
        u"人の言う恋というものなのかもしれませんね。"),
    Silent<Cast::kCelestin, 3>(Layer::Figure1),
    Label(Final::Wish),
    ChoicePrompt(),
    Choose(u"scr/0401.txt(417)", u"王国に永遠の平和を", u"黒の城の主を滅ぼして", u"ほかの願いにするわ"),
    Branch(Final::Peace, Final::DefeatBlackNoble, Final::OtherWishes),
    Goto(Final::Wish),
    Label(Final::Peace),
    Call(kWishPeaceDef),
    Return(),
    Label(Final::DefeatBlackNoble),
    Call(kWishDefeatBlackNobleDef),
    Return(),
    Label(Final::OtherWishes),
    ChoicePromptKeepingFace(),
    Choose(u"scr/0401.txt(412)", u"協会のすべての知識を", u"あなたと同じ世界を見たい", u"ほかの願いにするわ"),
    Branch(Final::Knowledge, Final::SameWorld, Final::LastWishes),
    Goto(Final::Wish),
    Label(Final::Knowledge),
    Call(kWishKnowledgeDef),
    Return(),
    Label(Final::SameWorld),
    Call(kWishSameWorldDef),
    Return(),
    Label(Final::LastWishes),
    ChoicePrompt(),
    Choose(u"scr/0401.txt(407)", u"あなたの素顔が見たい", u"今は何もいらない", u"ほかの願いにするわ"),
    Branch(Final::RealFace, Final::Nothing, Final::Wish),
    Goto(Final::Wish),
    Label(Final::RealFace),
    Call(kWishRealFaceDef),
    Return(),
    Label(Final::Nothing),
    Call(kWishNothingDef));

// Registered table holding the final alone. The wish and price scenes are reached from it through
// Call.
constexpr SceneDef kBishopFinalScenes[] = {
    Scene<kFinalScene>(u"Scr0401Final"),
};
// clang-format on

} // namespace

// Span over the one-entry array. The array has static storage duration, so the span stays valid
// for the program's life.
std::span<const SceneDef> BishopFinalScenes()
{
    return kBishopFinalScenes;
}

} // namespace GTav
