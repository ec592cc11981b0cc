// The holy sword search: three sites of the lost battlefield yield clues,
// then the relic, an iron box nobody can open, comes from lord 12 (or from
// his steward once he is gone). Opened by the princess, it frees the spirit
// of an ancient holy knight, who hands her the twin daggers; back at the
// castle only she can hold them. The box's answer goes to element 10 of
// the event trace.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/CGTavScr.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

constexpr int kVarSearchScenes = 806;
constexpr int kLifeSelector = 3;
constexpr int kStatus3Selector = 9;
constexpr int kAlive = 1;

template <int Scene, int Line> constexpr const char16_t* VM = kMaidVoice<542, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* VG = kRegentVoice<542, Scene, Line>;

constexpr const char16_t* kSpiritFace = C<"ce410001">;

// clang-format off

constexpr auto SiteOpening(const char16_t* backdrop)
{
    return Steps(Music(0, M<"10">), ClearScreen(), HideTextWindow(), Backdrop(backdrop), Wait(0, 10), TextWindow(), Face(kNarrationFace));
}
constexpr auto kRegentSpeaks = Steps(Figure1(C<"ca020021">), Figure2(C<"ca010040">));
constexpr auto kMaidSpeaks = Steps(Figure1(C<"ca020020">), Figure2(C<"ca010041">));

constexpr auto kSiteAClues = Steps(
    SiteOpening(B<"ha110000">),
    Page(kNarration, u"フェルナンの館に仕える下男が、", u"森の奥の廃墟について話してくれた。"),
    Page(kNarration, u"かつてその森には、王に背いた魔術師が砦を構えていたという。", u"魔術師は古い遺物を掘り出しては、", u"隣の地の領主に売りさばいていたらしい。"),
    Page(kNarration, u"その隣の地とは、ピエールの治める地方であった。"),
    Page(kNarration, u"魔術師の売った遺物の中には、", u"青く光る奇妙な品もあったという。")
);

constexpr Step kSiteAEpilogue[] = {
    Page(kNarration, u"フェルナンは、その魔術師の遺物から", u"いくつもの発明品を作り上げてきたのだという。"),
    Face(nullptr), Figure2(C<"cb070031">),
    Page(kFernand, u"なにっ、魔術師の宝がピエールの手に渡っただと！？"),
    Figure2(C<"cb070231">),
    Page(kFernand, u"けしからん！", u"あれはわしの森から出たものだぞ！"),
    Page(kFernand, u"あのピエールめ、", u"わしの発明の種を横取りしおって……！"),
};

constexpr auto kSiteC = Steps(
    SiteOpening(B<"ha040000">),
    Page(kNarration, u"領地の外れで、ひとりの老人が昔語りをしてくれた。"),
    Page(kNarration, u"遠い昔、この東の地は一面の砂漠だったという。", u"そこで大きな戦があり、", u"ひとりの聖騎士が命を落とした。"),
    Page(kNarration, u"戦が終わると、砂漠には不思議と緑が芽吹き、", u"やがて深い森になった。"),
    Page(kNarration, u"それが今の、フェルナンの領地の森なのだと、", u"老人は語った。"),
    ReplayGuard(), IfReplay(1), AddVar(kVarSearchScenes, 1), Label(1),
    EndScene()
);

constexpr auto kSiteBClues = Steps(
    SiteOpening(B<"ha030000">),
    Page(kNarration, u"ピエールの領地の町で、人々の噂を聞いた。"),
    Page(kNarration, u"領主ピエールは、自分は聖騎士の末裔だと", u"ことあるごとに吹聴しているという。"),
    Page(kNarration, u"館には、先祖の聖騎士の遺した宝が", u"大切にしまわれているらしい。"),
    Page(kNarration, u"だが、その宝を実際に見た者は、", u"町には誰ひとりいなかった。")
);

constexpr Step kSpiritVictory[] = {
    Face(kSpiritFace),
    Page(kSpirit, u"そうか……あの魔王は滅びたか。", u"ならば、我が感じた獣の眼差しは何だ。"),
    Page(kSpirit, u"……新たな闇が、生まれようとしているのやもしれぬ。"),
    Page(kSpirit, u"ならば、これを託そう。", u"闇を討つ、双子の短剣だ。"),
};

constexpr Step kSpiritNotYet[] = {
    Face(kSpiritFace),
    Page(kSpirit, u"……そうか。魔王はまだ、この世にあるのか。"),
    Page(kSpirit, u"ならば、この短剣が要る。", u"受け取られよ、我が主よ。"),
};

constexpr Step kSpiritNotHim[] = {
    Face(kSpiritFace),
    Page(kSpirit, u"主ではない……？"),
    Page(kSpirit, u"……おお、よく見れば。", u"あれから、幾百年もの時が流れたのだな。"),
    Page(kSpirit, u"だが、その瞳の色は主と同じだ。", u"そなたは、主の血を引く者か。"),
    Face(kPrincessFace), Figure2(C<"ca010041">),
    VoicePage(kMaid, VM<16, 1>, u"姫様は、騎士王の血を引くお方です。"),
    Face(kSpiritFace), Figure2(C<"ca010040">),
    Page(kSpirit, u"やはりそうか。"),
    Page(kSpirit, u"ならば、これはそなたのものだ。", u"闇を討つ、双子の短剣を受け取るがよい。"),
};

constexpr Step kSpiritNotHimWith12[] = {
    Face(kSpiritFace),
    Page(kSpirit, u"主ではない……？"),
    Page(kSpirit, u"……そうか。あれから幾百年もの時が流れたのだな。"),
    Page(kSpirit, u"だが、そなたには主の面影がある。", u"主の血を引く者だな。"),
    Face(kPrincessFace), Figure2(C<"cb080431">),
    Page(kPierre, u"ぼ、ぼくは？　ぼくのことは分かる？"),
    Face(kSpiritFace), Figure2(C<"cb080030">),
    Page(kSpirit, u"そなたは……我が従者の末裔か。", u"あの小僧も、ずいぶん立派な家を残したものだ。"),
    Page(kSpirit, u"主の血を引く方よ。", u"闇を討つ、双子の短剣を受け取られよ。"),
};

constexpr Step kSpiritFarewell[] = {
    Face(kSpiritFace),
    Page(kSpirit, u"この短剣は、正面から斬り結ぶためのものではない。", u"闇の懐に入り、隠れて刺すためのものだ。"),
    Page(kSpirit, u"あの魔王を討つならば、", u"奴が最も油断した、その瞬間を狙え。"),
    Page(kSpirit, u"我が務めは、これで果たした。", u"さらばだ……。"),
    Face(nullptr), Sound(S<"031">), Transition(20, T<"5">), Pause(30), Pause(30),
};

constexpr auto kDaggersAtCastle = Steps(
    Face(nullptr), Sound(S<"031">), Transition(30, T<"8">), Pause(30),
    TextWindow(), Face(kPrincessFace), kMaidSpeaks,
    VoicePage(kMaid, VM<17, 1>, u"消えてしまいました……。", u"姫様、その短剣を見せていただけますか。"),
    kRegentSpeaks,
    VoicePage(kRegent, VG<17, 1>, u"これが、聖騎士の双剣……。", u"どれ、私にも――"),
    Sound(S<"029">), Backdrop(B<"hb000000">), Wait(0, 10), Backdrop(B<"ha080000">), Transition(30, T<"6">), Pause(20),
    Figure1(C<"ca020421">),
    VoicePage(kRegent, VG<17, 2>, u"熱っ……！", u"柄が、焼けた鉄のように熱い。"),
    Sound(S<"020">), Pause(20),
    Figure1(C<"ca020221">),
    VoicePage(kRegent, VG<17, 3>, u"どうやら、この短剣は姫様にしか扱えぬようです。", u"聖騎士が主と認めた者だけが、握ることを許される。"),
    kMaidSpeaks,
    VoicePage(kMaid, VM<17, 2>, u"では、あの男を討てるのは、", u"姫様おひとりだけ……。"),
    Figure1(C<"ca020021">),
    VoicePage(kRegent, VG<17, 4>, u"そうなります。", u"あの男が油断しきった瞬間を作らねばなりません。", u"それも、姫様のすぐそばで。"),
    EndScene()
);

// clang-format on

constexpr SceneDef kVictoryScene = Kit::Scene<kSpiritVictory>(u"Scr0542SpiritAnswerVictory");
constexpr SceneDef kNotYetScene = Kit::Scene<kSpiritNotYet>(u"Scr0542SpiritAnswerNotYet");
constexpr SceneDef kNotHimScene = Kit::Scene<kSpiritNotHim>(u"Scr0542SpiritAnswerNotHim");
constexpr SceneDef kNotHimWith12Scene = Kit::Scene<kSpiritNotHimWith12>(u"Scr0542SpiritAnswerNotHimWith12");
constexpr SceneDef kFarewellScene = Kit::Scene<kSpiritFarewell>(u"Scr0542SpiritFarewell");
constexpr SceneDef kDaggersAtCastleScene = Kit::Scene<kDaggersAtCastle>(u"Scr0542DaggersAtCastle");

// clang-format off

constexpr const char16_t* kDefeated = u"魔王は倒されました";
constexpr const char16_t* kNotYet = u"魔王はまだ生きています";
constexpr const char16_t* kNotThatLeader = u"わたしは、その方ではありません";

constexpr Step kSpiritInTheBox[] = {
    Sound(S<"046">), Pause(20),
    Face(kSpiritFace), Transition(20, T<"2">), Pause(30),
    Figure1(C<"ca020020">),
    Page(kSpirit, u"……おお。", u"そのお姿、そのお声……。"),
    Page(kSpirit, u"我が主よ、お待ち申し上げておりました。"),
    Page(kSpirit, u"魔王に敗れしのち、", u"我はこの箱に宿り、主の武器を守ってまいりました。"),
    Page(kSpirit, u"長い、長い眠りでございました。"),
    Page(kSpirit, u"主よ、お聞かせください。", u"我が死したのち、あの魔王は討たれたのですか。"),
    Face(kPrincessFace), ClearText(), Transition(0),
    Choose(u"scr/0542.txt(1216)", kDefeated, kNotYet, kNotThatLeader),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), PrincessSays(kDefeated), Call(kVictoryScene), Goto(4),
    Label(2), PrincessSays(kNotYet), Call(kNotYetScene), Goto(4),
    Label(3), PrincessSays(kNotThatLeader), Call(kNotHimScene),
    Label(4),
    Call(kFarewellScene),
    Call(kDaggersAtCastleScene),
};

// clang-format on

constexpr SceneDef kSpiritInTheBoxScene = Kit::Scene<kSpiritInTheBox>(u"Scr0542SpiritInTheBox");

// clang-format off

constexpr auto kBoxFromSteward = Steps(
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"ピエールの館を訪ねると、年老いた家令が出迎えた。"),
    Page(kNarration, u"主のピエールは、すでにこの世を去っていた。"),
    Page(kNarration, u"家令は、亡き主がことのほか大切にしていたという", u"古びた鉄の箱を差し出した。"),
    Page(kNarration, u"「旦那様は、いつか聖騎士の宝を", u"王家にお返しするのだと申しておりました」"),
    Music(0, M<"06">), ClearScreen(), HideTextWindow(), Backdrop(B<"ha080000">), Face(kPrincessFace),
    Figure1(C<"ca020021">), Figure2(C<"ca010041">), Wait(0, 10),
    TextWindow(), kRegentSpeaks,
    VoicePage(kRegent, VG<14, 1>, u"これが、聖騎士の遺物……。", u"ただの鉄の箱にしか見えませんが。"),
    kMaidSpeaks,
    VoicePage(kMaid, VM<14, 1>, u"鍵穴もございませんわね。", u"どうやって開けるのかしら。"),
    kRegentSpeaks,
    VoicePage(kRegent, VG<14, 2>, u"……ぐっ。", u"力を込めても、びくともしない。"),
    VoicePage(kRegent, VG<14, 3>, u"駄目です。私には開けられません。", u"姫様、いかがなさいますか。"),
    ClearText(), Transition(0),
    Choose(u"scr/0542.txt(1135)", u"開けてみる", u"捨ててしまう").IntoTrace(CGTavScr::kSceneChoice),
    Branch(1, 2),
    Return(),
    Label(1), Call(kSpiritInTheBoxScene), Return(),
    Label(2), EndScene()
);

// clang-format on

constexpr SceneDef kSiteAV2Scene = Kit::Scene<kBoxFromSteward>(u"Scr0542HolySwordSearchSiteAV2");

int SiteA(CGTavScr& s)
{
    const char16_t* name = u"Scr0542HolySwordSearchSiteA";
    if (!PlaySteps(s, kSiteAClues, name))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
        s.Drama->SetVariable(kVarSearchScenes, s.Drama->GetVariable(kVarSearchScenes) + 1);
    s.Result() = GetUnitField(s, 11, kLifeSelector);
    if (s.Result() == kAlive && !PlaySteps(s, kSiteAEpilogue, name))
        return 0;
    return EndScene(s);
}

int SiteB(CGTavScr& s)
{
    if (!PlaySteps(s, kSiteBClues, u"Scr0542HolySwordSearchSiteB"))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        s.Drama->SetVariable(kVarSearchScenes, s.Drama->GetVariable(kVarSearchScenes) + 1);
        s.Result() = GetUnitField(s, 12, kLifeSelector);
        if (s.Result() < 1)
            RunScene(s, kSiteAV2Scene);
        if (!CanContinue(s))
            return 0;
    }
    return EndScene(s);
}

constexpr SceneDef kSiteAScene = Kit::SceneFunction(u"Scr0542HolySwordSearchSiteA", &SiteA);
constexpr SceneDef kSiteCScene = Kit::Scene<kSiteC>(u"Scr0542HolySwordSearchSiteC");
constexpr SceneDef kSiteBScene = Kit::SceneFunction(u"Scr0542HolySwordSearchSiteB", &SiteB);

// The gallery's search: the three sites in a row, only in collection mode.
int HolySwordSearch(CGTavScr& s)
{
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
        return 0;
    RunScene(s, kSiteAScene);
    if (!CanContinue(s))
        return 0;
    s.Drama->WaitFrames(30);
    if (!CanContinue(s))
        return 0;
    RunScene(s, kSiteCScene);
    if (!CanContinue(s))
        return 0;
    s.Drama->WaitFrames(30);
    if (!CanContinue(s))
        return 0;
    return RunScene(s, kSiteBScene);
}

// clang-format off

constexpr Step kScold[] = {
    Music(0, nullptr), Sound(S<"049">), Face(kPrincessFace), Figure2(C<"cb080030">),
    Page(kPrincess, u"ふざけないで！", u"聖騎士の末裔が、なんて情けないことを言うの！"),
    Figure2(C<"cb080131">),
    Page(kPierre, u"ああっ、いい……！", u"もっと叱って、もっと！"),
    Music(10, M<"06">),
};

constexpr Step kHug[] = {
    Figure2(C<"cb080011">), Sound(S<"019">), Pause(30),
    Page(kPierre, u"ふわぁ……。", u"姫様、いい匂い……。"),
    Figure2(C<"cb080131">),
    Page(kPierre, u"えへへ、満足満足。", u"約束だもんね、見せてあげる。"),
};

constexpr Step kSlap[] = {
    Music(0, nullptr), Face(kPrincessFace),
    Page(kPrincess, u"いい加減にしなさい！"),
    Overlay(B<"hb030003">), Sound(S<"047">), Wait(0, 20),
    Figure2(nullptr), Sound(S<"020">), Wait(10, 20),
    Face(C<"cb080001">),
    Page(kPierre, u"いたた……でも、効いたぁ……。", u"姫様、もう一発！"),
    Face(kPrincessFace), Music(10, M<"06">),
};

constexpr Step kRelents[] = {
    Figure2(C<"cb080031">),
    Page(kPierre, u"……分かったよ、もう。", u"見せればいいんでしょ、見せれば。"),
};

// clang-format on

constexpr SceneDef kScoldScene = Kit::Scene<kScold>(u"Scr0542ScoldLord12");
constexpr SceneDef kHugScene = Kit::Scene<kHug>(u"Scr0542HugLord12");
constexpr SceneDef kSlapScene = Kit::Scene<kSlap>(u"Scr0542SlapLord12");
constexpr SceneDef kRelentsScene = Kit::Scene<kRelents>(u"Scr0542Lord12Relents");

// clang-format off

constexpr const char16_t* kScoldHim = u"叱りつける";
constexpr const char16_t* kHugHim = u"抱きしめてあげる";
constexpr const char16_t* kSlapHim = u"平手打ちする";

constexpr Step kAnswerOf3[] = {
    ClearText(), Figure2(C<"cb080030">), Transition(0),
    Choose(u"scr/0542.txt(425)", kScoldHim, kHugHim, kSlapHim),
    Branch(1, 2, 3),
    Return(),
    Label(1), Call(kScoldScene), Check(), Call(kRelentsScene), Return(),
    Label(2), Call(kHugScene), Return(),
    Label(3), Call(kSlapScene), Check(), Call(kRelentsScene),
};

constexpr Step kAnswerOf2[] = {
    ClearText(), Figure2(C<"cb080030">), Transition(0),
    Choose(u"scr/0542.txt(396)", kScoldHim, kHugHim),
    Branch(1, 2),
    Return(),
    Label(1), Call(kScoldScene), Check(), Call(kRelentsScene), Return(),
    Label(2), Call(kHugScene),
};

constexpr auto kVisit = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha080000">), Face(kPrincessFace),
    Figure1(C<"ca020020">), Figure2(C<"ca010040">), Wait(0, 10), TextWindow(),
    kRegentSpeaks,
    VoicePage(kRegent, VG<21, 1>, u"集まった手がかりを整理しましょう。"),
    kMaidSpeaks,
    VoicePage(kMaid, VM<21, 1>, u"魔術師の遺物はピエール様の手に渡り、", u"ピエール様は聖騎士の宝をお持ちだとか。"),
    kRegentSpeaks,
    VoicePage(kRegent, VG<21, 2>, u"聖騎士が倒れたのは、あの森の辺り。", u"すべての糸は、ピエール殿のもとへ繋がっています。"),
    kMaidSpeaks,
    VoicePage(kMaid, VM<21, 2>, u"では、ピエール様のお館へ参りましょう。"),
    kRegentSpeaks,
    VoicePage(kRegent, VG<21, 3>, u"ただ、ピエール殿は少々……", u"変わったお方ですので。"),
    VoicePage(kRegent, VG<21, 4>, u"姫様、どうかお気をつけて。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Transition(20), Pause(20),
    Music(0, M<"06">), Backdrop(B<"ha110000">), Transition(20), Wait(0, 10),
    TextWindow(), Face(kPrincessFace), Figure2(C<"cb080031">),
    Page(kPierre, u"わあ、姫様だ！", u"ほんとに来てくれたんだ！"),
    Page(kPierre, u"さあさあ、奥へどうぞ。"),
    HideTextWindow(), Backdrop(B<"ha100000">), Face(kPrincessFace), Wait(30, 30, T<"6">), TextWindow(),
    Page(kPierre, u"聖騎士の宝？", u"うん、あるよ。ぼくのご先祖さまの宝物。"),
    Figure2(C<"cb080131">),
    Page(kPierre, u"ぼくの家はね、聖騎士さまの従者の家系なんだ。", u"えっへん。"),
    Figure2(C<"cb080031">),
    Page(kPierre, u"でも、誰にも見せたことないんだ。", u"大事な大事な宝物だから。"),
    Figure2(C<"cb080431">),
    Page(kPierre, u"……姫様になら、見せてあげてもいいかな。"),
    Figure2(C<"cb080131">),
    Page(kPierre, u"その代わり、ぎゅーってして？", u"姫様に抱きしめてもらえたら、見せてあげる！")
);

constexpr Step kDaggersBurn[] = {
    Figure2(C<"cb080131">),
    Page(kPierre, u"じゃあ、返してもらうね。", u"これはぼくの家の宝なんだから。"),
    Sound(S<"029">), Backdrop(B<"hb000000">), Wait(0, 10), Backdrop(B<"ha100000">), Transition(30, T<"6">), Pause(20),
    Figure2(C<"cb080231">),
    Page(kPierre, u"あちっ！　あちちちっ！"),
    Figure2(C<"cb080431">),
    Page(kPierre, u"な、なにこれ！", u"柄が、火みたいに熱いよぉ！"),
    Sound(S<"020">), Pause(20),
    Page(kPierre, u"……うう、もういらない。", u"こんなの、姫様が持ってってよぉ……。"),
    EndScene(),
};

constexpr Step kGivesUp[] = {
    Figure2(C<"cb080431">),
    Page(kPierre, u"ぐすっ……。", u"分かったよぉ、姫様にあげるよぉ……。"),
    EndScene(),
};

// clang-format on

constexpr SceneDef kDaggersBurnScene = Kit::Scene<kDaggersBurn>(u"Scr0542DaggersBurnLord12");
constexpr SceneDef kGivesUpScene = Kit::Scene<kGivesUp>(u"Scr0542Lord12GivesUp");

// clang-format off

constexpr const char16_t* kGiveBack = u"返します";
constexpr const char16_t* kLendMe = u"しばらく貸してちょうだい";
constexpr const char16_t* kMine = u"これはわたしのものよ";
constexpr const char16_t* kGiveBackAfterAll = u"やっぱり返します";

constexpr Step kBorrow[] = {
    Figure2(C<"cb080031">),
    Page(kPierre, u"貸してほしいの？", u"うーん、どうしようかなあ。"),
    Page(kPierre, u"じゃあ、もう一回ぎゅーってしてくれたら、", u"貸してあげる！"),
    Figure2(C<"cb080030">), ClearText(), Transition(0),
    Choose(u"scr/0542.txt(964)", kScoldHim, kHugHim, kGiveBackAfterAll),
    Branch(1, 2, 3),
    Return(),
    Label(1), Call(kScoldScene), Return(),
    Label(2), Call(kHugScene), Return(),
    Label(3), Figure2(C<"cb080030">), PrincessSays(kGiveBackAfterAll), Call(kDaggersBurnScene),
};

// clang-format on

constexpr SceneDef kBorrowScene = Kit::Scene<kBorrow>(u"Scr0542BorrowDaggers");

// clang-format off

constexpr Step kOwnership[] = {
    Face(kPrincessFace), Figure2(C<"cb080131">),
    Page(kPierre, u"すごいすごい！　本物の聖騎士さまだった！"),
    Figure2(C<"cb080031">),
    Page(kPierre, u"でも、その短剣はぼくの家の宝だよね？", u"だから、ぼくのものだよね？"),
    ClearText(), Figure2(C<"cb080030">), Transition(0),
    Choose(u"scr/0542.txt(872)", kGiveBack, kLendMe, kMine),
    Branch(1, 2, 3),
    Return(),
    Label(1), PrincessSays(kGiveBack), Call(kDaggersBurnScene), Return(),
    Label(2), PrincessSays(kLendMe), Call(kBorrowScene), Return(),
    Label(3), PrincessSays(kMine), Call(kGivesUpScene),
};

constexpr Step kSpiritFromTheChest[] = {
    Sound(S<"046">), Pause(20),
    Figure2(C<"cb080231">),
    Page(kPierre, u"わっ、開いた！", u"ぼくが何百回やっても開かなかったのに！"),
    Figure2(C<"cb080031">),
    Page(kPierre, u"な、何か出てくるよ……！"),
    Figure2(C<"cb080030">), Sound(S<"064">), Face(nullptr), Wait(0, 0),
    Face(kSpiritFace), Transition(20, T<"2">), Pause(30),
    Page(kSpirit, u"……おお、我が主よ。", u"ついに、お迎えにあがる日が来ましたか。"),
    Face(kPrincessFace), Figure2(C<"cb080431">),
    Page(kPierre, u"お、おばけ！？"),
    Face(kSpiritFace), Figure2(C<"cb080030">),
    Page(kSpirit, u"騒がしい小僧だ。", u"……む、その顔。どこかで見たような。"),
    Face(kPrincessFace), Figure2(C<"cb080031">),
    Page(kPierre, u"ぼ、ぼくはピエール。", u"この館の主だよ。"),
    Face(kSpiritFace), Figure2(C<"cb080030">),
    Page(kSpirit, u"そうか、我が従者の家の者か。", u"あの小僧、よくぞ箱を守り通してくれた。"),
    Face(kPrincessFace), Figure2(C<"cb080031">),
    Page(kPierre, u"ほら、やっぱり！", u"ぼくのご先祖さまは聖騎士の従者なんだ！"),
    Face(kSpiritFace), Figure2(C<"cb080030">),
    Page(kSpirit, u"主よ。", u"我は魔王に敗れ、この箱に宿って時を待っておりました。"),
    Face(kPrincessFace), Figure2(C<"cb080431">),
    Page(kPierre, u"……ねえ、ぼく無視されてない？"),
    Face(kSpiritFace), Figure2(C<"cb080030">),
    Page(kSpirit, u"お聞かせください。", u"我が死したのち、あの魔王は討たれたのですか。"),
    Page(kSpirit, u"我はそれだけが心残りなのです。"),
    Face(kPrincessFace), ClearText(), Transition(0),
    Choose(u"scr/0542.txt(696)", kDefeated, kNotYet, kNotThatLeader),
    Branch(1, 2, 3),
    Return(),
    Label(1), PrincessSays(kDefeated), Call(kVictoryScene), Return(),
    Label(2), PrincessSays(kNotYet), Call(kNotYetScene), Return(),
    Label(3), PrincessSays(kNotThatLeader), Call(kNotHimWith12Scene),
};

constexpr auto kDaggersAtCastleV2 = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha080000">), Figure1(C<"ca020020">), Figure2(C<"ca010040">),
    Wait(0, 10),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kRegent, VG<38, 1>, u"これが聖騎士の双剣ですか。", u"どれ、少し拝見を――"),
    Sound(S<"022">), Backdrop(B<"hb000000">), Wait(0, 10), Backdrop(B<"ha080000">), Transition(30, T<"6">), Pause(20),
    Sound(S<"020">), Pause(20),
    Figure1(C<"ca020421">),
    VoicePage(kRegent, VG<38, 2>, u"っ……！", u"指が焼けるかと思いました。"),
    kMaidSpeaks,
    VoicePage(kMaid, VM<38, 1>, u"ピエール様のおっしゃった通りですわ。", u"姫様のほかは、誰も握れないのですね。"),
    Figure1(C<"ca020221">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<38, 3>, u"この短剣を振るえるのは、姫様だけ。", u"あの男の心の隙を、姫様ご自身が突かねばなりません。"),
    EndScene()
);

// clang-format on

constexpr SceneDef kVisitScene = Kit::Scene<kVisit>(u"Scr0542VisitToLord12");
constexpr SceneDef kAnswerOf3Scene = Kit::Scene<kAnswerOf3>(u"Scr0542AnswerLord12Of3");
constexpr SceneDef kAnswerOf2Scene = Kit::Scene<kAnswerOf2>(u"Scr0542AnswerLord12Of2");
constexpr SceneDef kSpiritFromTheChestScene = Kit::Scene<kSpiritFromTheChest>(u"Scr0542SpiritFromTheChest");
constexpr SceneDef kOwnershipScene = Kit::Scene<kOwnership>(u"Scr0542DaggerOwnership");
constexpr SceneDef kDaggersAtCastleV2Scene = Kit::Scene<kDaggersAtCastleV2>(u"Scr0542DaggersAtCastleV2");

// clang-format off

constexpr Step kTheChest[] = {
    Face(kPrincessFace), Figure2(C<"cb080031">),
    Page(kPierre, u"じいや、じいや！", u"あの箱を持ってきて！"),
    Face(C<"ce340001">), Figure2(C<"cb080030">),
    Page(kSteward, u"かしこまりました、旦那様。", u""),
    Face(kPrincessFace), Figure2(C<"cb080031">),
    Page(kPierre, u"これがご先祖さまの宝物。", u"でも、誰も開けられないんだ。"),
    Figure2(C<"cb080431">),
    Page(kPierre, u"ぼくも何度も試したけど、", u"ぜんぜん開かないの。"),
    Figure2(C<"cb080030">), ClearText(), Transition(0),
    Choose(u"scr/0542.txt(573)", u"わたしが開けてみる", u"今日は帰ります").IntoTrace(CGTavScr::kSceneChoice),
    Branch(1, 2),
    Return(),
    Label(1),
    Call(kSpiritFromTheChestScene), Call(kFarewellScene), Call(kOwnershipScene), Call(kDaggersAtCastleV2Scene),
    Return(),
    Label(2), EndScene(),
};

// clang-format on

constexpr SceneDef kTheChestScene = Kit::Scene<kTheChest>(u"Scr0542TheChest");

int TwinDaggersQuest(CGTavScr& s)
{
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
    {
        RunScene(s, kVisitScene);
        RunScene(s, kAnswerOf3Scene);
        return RunScene(s, kTheChestScene);
    }
    s.Result() = GetUnitField(s, 1, kStatus3Selector);
    RunScene(s, kVisitScene);
    RunScene(s, s.Result() >= 3 ? kAnswerOf3Scene : kAnswerOf2Scene);
    return RunScene(s, kTheChestScene);
}

constexpr SceneDef kScenes[] = {
    Kit::SceneFunction(u"Scr0542HolySwordSearch", &HolySwordSearch),
    kSiteAScene,
    kSiteCScene,
    kSiteBScene,
    kSiteAV2Scene,
    Kit::SceneFunction(u"Scr0542TwinDaggersQuest", &TwinDaggersQuest),
    kSpiritInTheBoxScene,
    kVictoryScene,
    kNotYetScene,
    kNotHimScene,
    kNotHimWith12Scene,
    kFarewellScene,
    kDaggersAtCastleScene,
    kVisitScene,
    kAnswerOf3Scene,
    kAnswerOf2Scene,
    kTheChestScene,
    kScoldScene,
    kHugScene,
    kSlapScene,
    kRelentsScene,
    kSpiritFromTheChestScene,
    kOwnershipScene,
    kDaggersAtCastleV2Scene,
    kBorrowScene,
    kGivesUpScene,
    kDaggersBurnScene,
};

} // namespace

std::span<const SceneDef> BlackNobleSwordScenes()
{
    return kScenes;
}

} // namespace GTav
