// Lord 8's story chain: the boy lord who governs alone. The first visit
// with his question about the oath vote, the second visit (his book, or
// hide-and-seek), the masked visitor who sows distrust at night, the book
// sent back, and the last chapter in which he offers his sword or falls to
// the masked stranger. The scenes leave the princess's answers in answer
// words 10 to 12; the rules move the chain.
#include "interfaces/IGTavData.h"
#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr const char16_t* kNarration = CallCast::kNarration;
constexpr const char16_t* kPrincess = CallCast::kPrincess;
constexpr const char16_t* kLord = CallCast::kArnaud;
constexpr const char16_t* kRegent = CallCast::kRegent;
constexpr const char16_t* kMaid = CallCast::kMaid;
constexpr const char16_t* kBishop = CallCast::kCelestin;
constexpr const char16_t* kMasked = Cast::kMaskedMan.plate;

constexpr int kAnswer = CGTavScr::kSceneChoice;

constexpr const char16_t* kSilent = kCha<"cb040030">;
constexpr const char16_t* kSpeak = kCha<"cb040031">;
constexpr const char16_t* kGlad = kCha<"cb040131">;
constexpr const char16_t* kVehement = kCha<"cb040231">;
constexpr const char16_t* kTroubled = kCha<"cb040431">;
constexpr const char16_t* kMaskedFace = kCha<"ca050101">;
constexpr const char16_t* kFallenFace = kCha<"cb040501">;

template <class... Lines> constexpr auto LordSays(Lines... lines)
{
    return Steps(Figure2(kSpeak), Page(kLord, lines...));
}
template <class... Lines> constexpr auto LordSaysAs(const char16_t* figure, Lines... lines)
{
    return Steps(Figure2(figure), Page(kLord, lines...));
}

constexpr Step kVisitDeclined[] = {
    Figure2(kCha<"ca010041">), Figure1(kCha<"ca020020">),
    Page(kMaid, u"せっかくの名産のキャベツが……。", u"摂政様が余計なことをおっしゃるから。"),
    Figure2(kCha<"ca010040">), Figure1(kCha<"ca020021">),
    Page(kRegent, u"私は、ただお勧めしただけですが。"),
};
constexpr SceneDef kVisitDeclinedDef = Scene<kVisitDeclined>(u"Scr2453VisitDeclined");

constexpr auto kUnderstandingReply = Steps(
    LordSaysAs(kGlad, u"わかっていただけて、うれしいです。")
);
constexpr SceneDef kUnderstandingReplyDef = Scene<kUnderstandingReply>(u"Scr2453UnderstandingReply");

constexpr auto kNobleDuty = Steps(
    LordSays(u"……でも、それが貴族の務めですから。"),
    LordSays(u"領民の暮らしは、僕の判断ひとつで決まるんです。")
);
constexpr SceneDef kNobleDutyDef = Scene<kNobleDuty>(u"Scr2453NobleDuty");

constexpr auto kColdFarewell = Steps(
    LordSays(u"……そうですか。では、この話はもうしません。"),
    Music(0, kMus<"06">),
    ChangeBackdrop(kBac<"ha111000">), Wait(0, 10),
    WindowWithFace(),
    LordSays(u"本日は、お越しいただきありがとうございました。"),
    LordSays(u"では、またいずれ。")
);
constexpr SceneDef kColdFarewellDef = Scene<kColdFarewell>(u"Scr2453ColdFarewell");

constexpr auto kFarewellChoice = Steps(
    LordSays(u"僕は、いつも怖いんです。"),
    LordSaysAs(kVehement, u"僕が間違えたら、この領地は荒れ果ててしまう。"),
    LordSaysAs(kTroubled, u"だから、絶対に失敗できないんです。"),
    LordSaysAs(kTroubled, u"……すみません。愚痴を言ってしまいました。"),
    LordSaysAs(kTroubled, u"姫様の背負っているものは、", u"僕なんかよりずっと重いのに。"),
    LordSaysAs(kTroubled, u"そうだ、異国から取り寄せたお茶があるんです。", u"ぜひ飲んでいってください。"),
    ChangeBackdrop(kBac<"ha111000">), Wait(30, 30, kTrs<"9">),
    WindowWithFace(),
    LordSays(u"今日は、来てくださってありがとうございました。"),
    Figure2(kSilent),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(515)", u"さようなら", u"また遊びに来るわね", u"暇なときに遊びに来て").IntoTrace(kAnswer + 2),
    Branch(1, 2, 3), Return(),
    Label(1), Page(kPrincess, u"さようなら"), Return(),
    Label(2), Page(kPrincess, u"また遊びに来るわね"), LordSaysAs(kGlad, u"はい、ぜひ！"), Return(),
    Label(3), Page(kPrincess, u"暇なときに、遊びに来て。"), LordSaysAs(kTroubled, u"暇なとき……ですか。", u"……はい。")
);
constexpr SceneDef kFarewellChoiceDef = Scene<kFarewellChoice>(u"Scr2453FarewellChoice");

constexpr auto kNoblesseObligeVisit = Steps(
    Figure2(kCha<"ca010041">),
    Page(kMaid, u"では、さっそく支度をしましょう！"),
    Music(30, nullptr), Sound(kSnd<"002">), FadeOutScene(),
    Backdrop(kBac<"ha180000">), Transition(10, kTrs<"6">), Pause(30),
    Backdrop(kBac<"ha110000">), Transition(10, kTrs<"6">), Pause(30),
    WindowWithFace(),
    LordSays(u"ようこそ、王女殿下。", u"領民を代表して、歓迎いたします。"),
    Music(0, kMus<"08">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(),
    Backdrop(kBac<"ha100000">), Figure2(kSilent), Transition(20, kTrs<"6">), Pause(30),
    WindowWithFace(),
    LordSays(u"来てくださって、ありがとうございます。"),
    LordSays(u"……姫様は、まだ怒っていらっしゃいますか？", u"年の初めの誓約で、僕が姫様の即位に反対したことを。"),
    Figure2(kSilent),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(307)", u"恨んでいるわ", u"恨んでなんかいない", u"どうして反対したの？").IntoWork(CGTavScr::kBand),
    Branch(1, 2, 3), Goto(4),
    Label(1), Page(kPrincess, u"……正直、恨んでいるわ。"),
    LordSays(u"……そうですよね。僕も、つらかったんです。"),
    LordSays(u"でも、あのときはまだ、", u"姫様を判断する材料が何もなかったから。"),
    Goto(4),
    Label(2), Page(kPrincess, u"恨んでなんかいないわ。"),
    LordSaysAs(kGlad, u"よかった……ずっと気にしていたんです。"),
    LordSays(u"あのときは、姫様を判断する材料がなかった。", u"仕方のないことだったんです。"),
    Goto(4),
    Label(3), Page(kPrincess, u"どうして反対したの？"),
    LordSays(u"姫様を判断する材料が、何もなかったからです。"),
    LordSays(u"宰相殿は、少なくとも", u"これまでに力を示していましたから。"),
    Label(4),
    LordSays(u"試すようなことを言って、ごめんなさい。"),
    LordSays(u"でも、僕は領主です。慎重にならなきゃいけない。", u"好き嫌いだけで王を選ぶわけにはいかないんです。"),
    Figure2(kSilent),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(364)", u"気遣ってくれてありがとう", u"ひとりで背負いすぎよ", u"言い訳は聞きたくないわ")
        .IntoTrace(kAnswer + 1)
);
constexpr Step kVisitThanks[] = {
    Page(kPrincess, u"気遣ってくれて、ありがとう。"),
    Call(kUnderstandingReplyDef), Check(), Call(kFarewellChoiceDef),
};
constexpr Step kVisitTooMuch[] = {
    Page(kPrincess, u"ひとりで背負いすぎよ"),
    Call(kNobleDutyDef), Check(), Call(kFarewellChoiceDef),
};
constexpr Step kVisitNoExcuses[] = {
    Page(kPrincess, u"言い訳は聞きたくないわ"),
    Call(kColdFarewellDef),
};
// clang-format on

// The visit. Word 11 keeps the answer about the oath vote (the first
// question, kept in Band), written once the second question is answered.
int PlayNoblesseObligeVisit(CGTavScr& s)
{
    constexpr const char16_t* kName = u"Scr2453NoblesseObligeVisit";
    if (!RunSteps<kNoblesseObligeVisit>(s, kName))
        return 0;
    int second = s.EventTrace[kAnswer + 1];
    s.EventTrace[kAnswer + 1] = s.Band();
    if (second == 0)
        return RunSteps<kVisitThanks>(s, kName);
    if (second == 1)
        return RunSteps<kVisitTooMuch>(s, kName);
    if (second == 2)
        return RunSteps<kVisitNoExcuses>(s, kName);
    return 1;
}

// clang-format off
constexpr SceneDef kNoblesseObligeVisitDef = SceneFunction(u"Scr2453NoblesseObligeVisit", &PlayNoblesseObligeVisit);

constexpr auto kNoblesseObligeV2 = Steps(
    Music(0, kMus<"06">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(),
    Backdrop(kBac<"ha160000">), Figure2(kCha<"ca010030">), Wait(20, 30),
    WindowWithFace(), Figure2(kCha<"ca010031">),
    Page(kMaid, u"姫様、アルノー様のことをご存じですか？"),
    Page(kMaid, u"まだ十歳なのに、おひとりで領地を治めていらっしゃるんです。"),
    Page(kMaid, u"どんな暮らしをなさっているんでしょう。"),
    Page(kMaid, u"お友達もいなくて、きっとお寂しいですよね。"),
    Page(kMaid, u"姫様、アルノー様の領地へ", u"遊びに行ってみませんか？"),
    Page(kMaid, u"年の近い方が来てくだされば、", u"きっとお喜びになりますよ。"),
    Sound(kSnd<"012">), Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"本当は、自分が遊びに行きたいだけでしょう。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010741">),
    Page(kMaid, u"ち、違います！"),
    Figure2(kCha<"ca010641">),
    Page(kMaid, u"……あそこの野菜と果物は、", u"ちょっと気になりますけど。"),
    Figure1(kCha<"ca020621">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"ですが、諸侯と親しくなるのは良いことです。"),
    Page(kRegent, u"目的は、あくまで彼らの票ですから。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010441">),
    Page(kMaid, u"摂政様は、すぐそうやって計算なさるんだから。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(165)", u"アルノーの領地へ遊びに行く", u"媚びを売るのはいや").IntoTrace(kAnswer),
    Figure2(kCha<"ca010040">),
    Branch(1, 2), Goto(3),
    Label(1), Page(kPrincess, u"アルノーの領地へ、遊びに行きましょう。"),
    Call(kNoblesseObligeVisitDef), Check(), Goto(3),
    Label(2), Page(kPrincess, u"媚びを売りに行くのはいやよ。"),
    Call(kVisitDeclinedDef), Check(),
    Label(3),
    EndScene()
);
constexpr SceneDef kNoblesseObligeV2Def = Scene<kNoblesseObligeV2>(u"Scr2453NoblesseObligeV2");
constexpr Step kNoblesseOblige[] = { Call(kNoblesseObligeV2Def), Check(), EndScene() };

// Night: the masked stranger visits lord 8.
constexpr auto kDarkVisitor = Steps(
    LordSays(u"……姫様、また来てくださるといいな。"),
    LordSays(u"今日は、本当に楽しかった。"),
    Music(0, nullptr), Figure2(kSilent),
    Page(kNarration, u"そのとき、闇の中から声がした。"),
    Music(0, kMus<"13">),
    LordSaysAs(kVehement, u"誰だ！？　誰かいるのか！"),
    Sound(kSnd<"051">),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"怖がることはない。"),
    ClearLayer(kLayerFace), LordSays(u"……仮面？　あなたは、何者ですか。"),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"私は、君の心の闇が遣わした者。"),
    ClearLayer(kLayerFace), LordSaysAs(kVehement, u"衛兵！　衛兵はどこだ！"),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"無駄だよ。皆、ぐっすり眠っている。"),
    ClearLayer(kLayerFace), LordSaysAs(kTroubled, u"……何が目的ですか。"),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"目的？　私は君の友になりに来たのさ。"),
    ClearLayer(kLayerFace), LordSays(u"友……？"),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"君は、ずっとひとりだった。"),
    Page(kMasked, u"誰も、本当の君を見てはくれない。"),
    ClearLayer(kLayerFace), LordSaysAs(kTroubled, u"……そんなこと。"),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"あの王女も同じだよ。"),
    Page(kMasked, u"彼女が君を訪ねるのは、君が領主だからだ。"),
    ClearLayer(kLayerFace), LordSaysAs(kVehement, u"姫様は、そんな人じゃない！"),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"本当に？　ならば、試してみるといい。"),
    Page(kMasked, u"誓約の日が近づけば、", u"彼女の本心もわかるだろう。"),
    ClearLayer(kLayerFace), LordSaysAs(kVehement, u"出ていけ！　二度と来るな！"),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"ふふ、つれないね。"),
    ClearLayer(kLayerFace), LordSaysAs(kTroubled, u"……。"),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"また来るよ。誓約の日が近づいたら。"),
    ClearLayer(kLayerFace), LordSays(u"来なくていい。"),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"そう言わずに。"),
    Page(kMasked, u"いずれ君は、私の花嫁になるのだから。"),
    ClearLayer(kLayerFace), LordSaysAs(kVehement, u"花嫁……！？　何を言って……！"),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"おやすみ、可愛い花嫁。"),
    ClearLayer(kLayerFace), Sound(kSnd<"051">), Transition(10, kTrs<"5">), Pause(20),
    LordSaysAs(kTroubled, u"……消えた。夢、だったのかな……。")
);
constexpr SceneDef kDarkVisitorDef = Scene<kDarkVisitor>(u"Scr2453DarkVisitor");

constexpr Step kRegentAndMaid[] = {
    EndScene(), Check(),
    Music(0, kMus<"07">), Backdrop(kBac<"ha081000">), Wait(10, 10),
    TextWindow(),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">), Page(kRegent, u"姫様は、アルノー殿とずいぶん仲良くなられたようですね。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010141">), Page(kMaid, u"はい！　とても楽しそうでした。"),
    Page(kMaid, u"それに、あそこのキャベツ、本当においしかったんです。"),
    Figure1(kCha<"ca020621">), Figure2(kCha<"ca010040">), Page(kRegent, u"……それが目当てでしたか。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010241">), Page(kMaid, u"ち、違いますよ！"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">), Page(kRegent, u"まあ、よいでしょう。"),
    Page(kRegent, u"姫様にもアルノー殿にも、遊び相手が必要です。"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010441">), Page(kMaid, u"お二人とも、たまには羽目を外さないと。"),
    Figure1(kCha<"ca020021">), Figure2(kCha<"ca010040">), Page(kRegent, u"それはそうと。"),
    Page(kRegent, u"公費で、いったいどれだけ食べたのです？"),
    Figure1(kCha<"ca020020">), Figure2(kCha<"ca010641">), Page(kMaid, u"……え、ええと。", u"キャベツを、少々……。"),
};
constexpr SceneDef kRegentAndMaidDef = Scene<kRegentAndMaid>(u"Scr2453RegentAndMaid");

constexpr auto kHideAndSeek = Steps(
    LordSaysAs(kVehement, u"い、今からですか！？"),
    LordSays(u"……かくれんぼ、やったことないです。"),
    LordSaysAs(kGlad, u"でも、やってみたい！"),
    Sound(kSnd<"010">), FadeOutScene(),
    Backdrop(kBac<"ha111000">), Wait(10, 10),
    TextWindow(), Figure1(kCha<"ca010031">),
    Page(kMaid, u"姫様ー？　どちらですかー？"),
    Page(kMaid, u"もう日が暮れますよー！"),
    Sound(kSnd<"009">), Figure1(kCha<"ca010731">), Face(kPrincessFace),
    Page(kMaid, u"きゃっ！　姫様、なんて格好を！"),
    Sound(nullptr),
    Page(kMaid, u"ほこりだらけじゃないですか！"),
    Figure2(kCha<"cb040121">), Page(kLord, u"見つけた！　次は姫様が鬼ですよ！"),
    Figure1(kCha<"ca010031">), Page(kMaid, u"アルノー様まで！"),
    Figure2(kCha<"cb040121">), Page(kLord, u"あっ、見つかっちゃった。"),
    Sound(kSnd<"009">), Page(kLord, u"じゃあ、もう一回！"),
    Sound(nullptr), Figure1(kCha<"ca010731">), Page(kMaid, u"もう、真っ暗ですよ……。"),
    Figure2(kCha<"cb040021">), Page(kLord, u"……本当だ。もうこんな時間。"),
    Figure2(kCha<"cb040421">), Page(kLord, u"……姫様、もう帰っちゃうんですか？"),
    Figure2(kCha<"cb040021">), Page(kLord, u"今日はありがとうございました。", u"また、遊びに来てくださいね。")
);
constexpr SceneDef kHideAndSeekDef = Scene<kHideAndSeek>(u"Scr2453HideAndSeek");

constexpr auto kPlaymateWishPages = Steps(
    LordSays(u"ユーグ殿というのは、宰相殿が育てた騎士ですよね。"),
    LordSays(u"僕は、本当の遊びというのを知らないんです。"),
    LordSaysAs(kTroubled, u"物心ついたときから、ずっと勉強ばかりで。"),
    LordSaysAs(kTroubled, u"一度でいいから、誰かと思いきり遊んでみたい。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(881)", u"ユーグを紹介してあげる", u"今からかくれんぼしましょう"),
    Figure2(kSilent),
    Branch(1, 2), Goto(3),
    Label(1), Page(kPrincess, u"今度、ユーグを紹介してあげるわ。"), LordSaysAs(kGlad, u"本当ですか！　楽しみです！"), Goto(3),
    Label(2), Page(kPrincess, u"今から、かくれんぼしましょう。"), Call(kHideAndSeekDef), Check(),
    Label(3),
    Call(kRegentAndMaidDef), Check(),
    FadeOutScene(), Backdrop(kBac<"ha101000">), Wait(10, 10),
    TextWindow(),
    LordSays(u"今日は楽しかったな。", u"こんな日は、生まれて初めてかもしれない。")
);
// clang-format on

int PlayDarkVisitorUnlessUnit3Dead(CGTavScr& s)
{
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        s.Result() = GetUnitField(s, 3, kUnitLife);
        if (s.Result() == 2)
            return 1;
    }
    return RunScene(s, kDarkVisitorDef);
}

int PlayPlaymateWish(CGTavScr& s)
{
    if (!RunSteps<kPlaymateWishPages>(s, u"Scr2453PlaymateWish"))
        return 0;
    return PlayDarkVisitorUnlessUnit3Dead(s);
}

// clang-format off
constexpr SceneDef kPlaymateWishDef = SceneFunction(u"Scr2453PlaymateWish", &PlayPlaymateWish);

constexpr auto kBookLoan = Steps(
    LordSays(u"僕も、時間があれば本を読んでいます。"),
    LordSaysAs(kGlad, u"最近いちばん面白かったのは、", u"世界じゅうの魚のことが書かれた本です。"),
    LordSaysAs(kGlad, u"特に、白い鯨の章が素晴らしくて。"),
    LordSays(u"海には、僕たちの知らない生き物が", u"まだまだたくさんいるんです。"),
    LordSays(u"よかったら、その本をお貸ししましょうか？"),
    LordSays(u"姫様にも、ぜひ読んでいただきたいんです。"),
    Figure2(kSilent),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(810)", u"ぜひ読んでみたい", u"読む暇がないわ"),
    Branch(1, 2), Return(),
    Label(1), Page(kPrincess, u"ぜひ読んでみたいわ。"),
    LordSaysAs(kGlad, u"うれしいな。この本を気に入ってくれる人がいるなんて。"),
    ReplayGuard(), IfReplay(3),
    Sound(kSnd<"068">), GiveItem(1266), Face(kCha<"ce710001">), GoodsPage(1266),
    Label(3),
    Face(kPrincessFace),
    LordSays(u"読み終わったら、いつものように", u"贈り物として送り返してくださいね。"),
    Return(),
    Label(2), Page(kPrincess, u"ごめんなさい、読む暇がないの。"),
    LordSaysAs(kTroubled, u"……そうですか。残念です。")
);
constexpr SceneDef kBookLoanDef = Scene<kBookLoan>(u"Scr2453BookLoan");

constexpr auto kChildsPlayV2 = Steps(
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kPlainBackdrop), Transition(0), Sound(kSnd<"002">), TextWindow(),
    Page(kNarration, u"アルノーに招かれ、王女は約束どおり", u"再び彼の領地を訪れた。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha180000">), Wait(30, 30), Pause(10),
    Sound(nullptr), Music(0, kMus<"06">), Backdrop(kBac<"ha110000">), Wait(30, 30, kTrs<"6">),
    WindowWithFace(),
    LordSaysAs(kGlad, u"ようこそ、姫様！　また来てくださったんですね。"),
    LordSays(u"お茶とチーズケーキを用意してあります。"),
    ChangeBackdrop(kBac<"ha100000">), Wait(10, 10),
    WindowWithFace(),
    LordSays(u"姫様に、聞いてみたいことがあったんです。"),
    LordSays(u"姫様は、僕くらいの年の頃、", u"どんな遊びをしていたんですか？"),
    Figure2(kSilent),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(690)", u"部屋で本を読んでいたわ", u"ユーグとかくれんぼ、だったかな").IntoTrace(kAnswer),
    Branch(1, 2), Goto(3),
    Label(1), Page(kPrincess, u"部屋で、本を読んでいたわ。"), Call(kBookLoanDef), Check(), Goto(3),
    Label(2), Page(kPrincess, u"ユーグとかくれんぼ、だったかな"), Call(kPlaymateWishDef), Check(),
    Label(3),
    EndScene()
);

// The fall: the masked stranger takes lord 8; his land passes to the
// association (outside a replay).
constexpr auto kLordFallsPages = Steps(
    EndScene(), Check(),
    Music(0, kMus<"13">), Backdrop(kBac<"ha101000">), Wait(10, 10),
    TextWindow(),
    LordSaysAs(kTroubled, u"……あの人の言うとおりだった。", u"誰も、僕のことなんて見ていなかったんだ。"),
    Sound(kSnd<"051">), Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"嘆くことはない。"),
    ClearLayer(kLayerFace), LordSaysAs(kTroubled, u"僕は……どうしたらいいのか、わからない。"),
    Face(kMaskedFace), Figure2(kSilent), Page(kMasked, u"私が、その苦しみから解き放ってあげよう。"),
    ClearLayer(kLayerFace), LordSaysAs(kTroubled, u"えっ……？"),
    FadeOutScene(), TextWindow(),
    Face(kMaskedFace), Page(kMasked, u"さあ、目を閉じて。私の花嫁になるんだ。"),
    Face(kFallenFace), Page(kLord, u"……ああ……。"),
    EndScene()
);
constexpr Step kLordFallsNotice[] = {
    Music(0, nullptr), ClearScreen(), Sound(kSnd<"062">), Backdrop(kMessageBackdrop),
    Figure1(kCha<"ca040031">), Wait(30, 30),
    TextWindow(),
    Page(kBishop, u"アルノー殿の領地は、主を失いました。"),
    Page(kBishop, u"取り決めにより、今後は協会が", u"その統治を預かることといたします。"),
    EndScene(),
};
// clang-format on

int PlayLordFalls(CGTavScr& s)
{
    if (!RunSteps<kLordFallsPages>(s, u"Scr24xxLordFalls"))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
        return 1;
    if (IGTavData::IArea* area = s.Data->Area(8))
        area->SetCondition(3);
    s.Drama->SetVariable(119, 1);
    return RunSteps<kLordFallsNotice>(s, u"Scr24xxLordFalls");
}

// clang-format off
constexpr SceneDef kLordFallsDef = SceneFunction(u"Scr24xxLordFalls", &PlayLordFalls);
// clang-format on

int FallUnlessUnit3Dead(CGTavScr& s)
{
    s.Result() = GetUnitField(s, 3, kUnitLife);
    return s.Result() == 2 ? 1 : RunScene(s, kLordFallsDef);
}

// clang-format off
constexpr auto kSwordPledgePage = Steps(
    LordSaysAs(kGlad, u"僕は、姫様が大好きです。", u"どうか王になって、この国を良く治めてください。")
);
// clang-format on

int PlaySwordPledge(CGTavScr& s)
{
    if (!RunSteps<kSwordPledgePage>(s, u"Scr2453SwordPledge"))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
        return RunScene(s, kLordFallsDef);
    s.Drama->SetVariable(749, 1);
    return FallUnlessUnit3Dead(s);
}

// clang-format off
constexpr SceneDef kSwordPledgeDef = SceneFunction(u"Scr2453SwordPledge", &PlaySwordPledge);

constexpr auto kLeaveMeAlonePages = Steps(
    LordSaysAs(kTroubled, u"……いいんです。わかっていますから。"),
    LordSaysAs(kTroubled, u"少し、ひとりにしてください。")
);
// clang-format on

int PlayLeaveMeAlone(CGTavScr& s)
{
    if (!RunSteps<kLeaveMeAlonePages>(s, u"Scr2453LeaveMeAlone"))
        return 0;
    return FallUnlessUnit3Dead(s);
}

// clang-format off
constexpr SceneDef kLeaveMeAloneDef = SceneFunction(u"Scr2453LeaveMeAlone", &PlayLeaveMeAlone);

constexpr auto BelievedWords()
{
    return Steps(
        LordSaysAs(kTroubled, u"試すようなことをして、ごめんなさい。"), LordSaysAs(kTroubled, u"僕は、領主としてしか見てもらえないのが怖かった。"),
        LordSays(u"今まで、僕自身を見てくれる人はいなかったから。"));
}

constexpr auto kWordsBelieved = Steps(
    BelievedWords(),
    LordSaysAs(kGlad, u"……姫様の言葉を、信じます。")
);
constexpr SceneDef kWordsBelievedDef = Scene<kWordsBelieved>(u"Scr2453WordsBelieved");

constexpr auto kFriendshipAccepted = Steps(
    BelievedWords(),
    LordSaysAs(kGlad, u"僕と友達になりたいと言ってくれて、", u"ありがとうございます。"),
    LordSaysAs(kTroubled, u"僕も、姫様の良い友達になりたいです。")
);
constexpr SceneDef kFriendshipAcceptedDef = Scene<kFriendshipAccepted>(u"Scr2453FriendshipAccepted");

constexpr auto kFriendshipDoubt = Steps(
    LordSaysAs(kTroubled, u"……それは、本当ですか？"),
    LordSaysAs(kTroubled, u"僕の剣がなくても、", u"姫様は僕と友達でいたいと思ってくれるんですか？"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(1759)", u"それは……", u"忠誠の剣なんて関係ない", u"媚びを売りに来たんじゃないわ").IntoTrace(kAnswer + 1),
    Figure2(kSilent),
    Branch(1, 2, 3), Return(),
    Label(1), Page(kPrincess, u"それは……"), Call(kLeaveMeAloneDef), Return(),
    Label(2), Page(kPrincess, u"忠誠の剣なんて、関係ないわ。"), Call(kWordsBelievedDef), Return(),
    Label(3), Page(kPrincess, u"媚びを売りに来たんじゃないわ"), Call(kFriendshipAcceptedDef)
);
constexpr SceneDef kFriendshipDoubtDef = Scene<kFriendshipDoubt>(u"Scr2453FriendshipDoubt");

constexpr auto kValleyOfDeathBody = Steps(
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kPlainBackdrop), Transition(0), TextWindow(),
    Page(kNarration, u"アルノーに招かれ、", u"王女は彼の領地を訪れた。", u""),
    Music(0, kMus<"06">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha180000">), Wait(30, 30), Pause(10),
    ChangeBackdrop(kBac<"ha110000">), Wait(30, 30, kTrs<"6">), Pause(10),
    ChangeBackdrop(kBac<"ha100000">), Figure2(kSilent), Wait(30, 30, kTrs<"6">),
    WindowWithFace(),
    LordSaysAs(kGlad, u"ようこそ、姫様。"),
    LordSays(u"今日は、ひとつお聞きしたいことがあります。"),
    LordSays(u"剣誓の儀で、姫様は僕の剣が必要ですか？"),
    LordSays(u"きっと、だから何度も来てくださったんですよね。"),
    LordSaysAs(kGlad, u"僕は、姫様のことが好きです。"),
    LordSays(u"だから剣誓の儀で、姫様に", u"忠誠の剣を捧げると誓います。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2453.txt(1669)", u"あなたの剣がほしい", u"友達でいたいだけ").IntoTrace(kAnswer),
    Figure2(kSilent),
    Branch(1, 2), Return(),
    Label(1), Page(kPrincess, u"あなたの剣がほしいわ。"),
    LordSays(u"わかりました。誓約の日には、姫様に票を投じます。"),
    Call(kSwordPledgeDef), Return(),
    Label(2), Page(kPrincess, u"わたしは、あなたと友達でいたいだけ。"),
    Call(kFriendshipDoubtDef)
);
constexpr SceneDef kValleyOfDeathBodyDef = Scene<kValleyOfDeathBody>(u"Scr2453ValleyOfDeathBody");
constexpr Step kValleyOfDeath[] = { Call(kValleyOfDeathBodyDef), Check(), EndScene() };

constexpr auto kGiftUprightFishPages = Steps(
    Music(0, kMus<"09">),
    ChangeBackdrop(kBac<"ha180000">), Wait(10, 10), TextWindow(),
    Page(kNarration, u"その本には、海の闇に棲む", u"不思議な生き物たちのことが記されていた。"),
    ChangeBackdrop(kBac<"ha110000">), Wait(0, 10), TextWindow(),
    Page(kNarration, u"アルノーは、自然の驚異に心を奪われる少年だった。"),
    ChangeBackdrop(kBac<"ha100000">), Wait(0, 10), TextWindow(),
    LordSaysAs(kGlad, u"姫様が、僕の本を読んでくださった……！"),
    LordSaysAs(kGlad, u"あんなにお忙しいのに。"),
    LordSaysAs(kGlad, u"こんなにうれしいことはありません。"),
    Call(kRegentAndMaidDef), Check()
);
constexpr auto kGiftDarkVisitor = Steps(
    ChangeBackdrop(kBac<"ha100000">), Wait(0, 10), TextWindow(),
    Call(kDarkVisitorDef), Check()
);
// clang-format on

int PlayGiftUprightFish(CGTavScr& s)
{
    constexpr const char16_t* kName = u"Scr24xxGiftUprightFish";
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
        s.SceneChoice() = -1;
    if (!RunSteps<kGiftUprightFishPages>(s, kName))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
        return RunSteps<kGiftDarkVisitor>(s, kName);
    s.Result() = GetUnitField(s, 3, kUnitLife);
    if (s.Result() != 2 && !RunSteps<kGiftDarkVisitor>(s, kName))
        return 0;
    return EndScene(s);
}

constexpr SceneDef kScenes[] = {
    kNoblesseObligeV2Def,
    Scene<kNoblesseOblige>(u"Scr2453NoblesseOblige"),
    kNoblesseObligeVisitDef,
    kVisitDeclinedDef,
    kUnderstandingReplyDef,
    kNobleDutyDef,
    kColdFarewellDef,
    kFarewellChoiceDef,
    Scene<kChildsPlayV2>(u"Scr2453ChildsPlayV2"),
    Scene<kChildsPlayV2>(u"Scr2453ChildsPlay"),
    kBookLoanDef,
    kPlaymateWishDef,
    kHideAndSeekDef,
    kRegentAndMaidDef,
    kDarkVisitorDef,
    SceneFunction(u"Scr24xxGiftUprightFish", &PlayGiftUprightFish),
    Scene<kValleyOfDeath>(u"Scr2453ValleyOfDeath"),
    kValleyOfDeathBodyDef,
    kSwordPledgeDef,
    kFriendshipDoubtDef,
    kLeaveMeAloneDef,
    kWordsBelievedDef,
    kFriendshipAcceptedDef,
    kLordFallsDef,
};

} // namespace

std::span<const SceneDef> Lord8StoryScenes()
{
    return kScenes;
}

} // namespace GTav
