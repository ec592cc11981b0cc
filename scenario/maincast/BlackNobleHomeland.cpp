// The homeland noble and the kingdom's distortion: a stranger from the black
// noble's homeland brings the princess a prophet's gem and may be spied on;
// creatures of darkness rise in riots at the black noble's call, the
// princess decides how to meet them, the riots wear the territories down,
// and the stranger offers to end them for a promise. Choices go back to the
// rules in elements 10 and 11 of the event trace.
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

constexpr int kGemGoods = 1523;
constexpr int kAssociationThreshold = 3600;
constexpr int kHomeSeat = 1;
constexpr int kBlackNobleSeat = 3;

template <int Scene, int Line> constexpr const char16_t* VR = kRaoulVoice<520, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* VM = kMaidVoice<520, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* VG = kRegentVoice<520, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* VB = kCelestinVoice<520, Scene, Line>;

constexpr const char16_t* kVisitorFace = C<"ca050101">;

// clang-format off

constexpr auto kRegentSpeaks = Steps(Figure1(C<"ca020021">), Figure2(C<"ca010040">));
constexpr auto kRegentGrave = Steps(Figure1(C<"ca020621">), Figure2(C<"ca010040">));
constexpr auto kMaidSpeaks = Steps(Figure1(C<"ca020020">), Figure2(C<"ca010041">));
constexpr auto kMaidGrave = Steps(Figure1(C<"ca020020">), Figure2(C<"ca010641">));
constexpr auto kVisitor = Steps(Face(kVisitorFace), Figure1(C<"ca020030">));
constexpr auto kRegentAudience = Steps(Face(kPrincessFace), Figure1(C<"ca020031">));

constexpr auto kAudienceA = Steps(
    Music(0, M<"06">), ClearScreen(), HideTextWindow(), Backdrop(B<"ha080000">), Figure1(C<"ca020020">),
    Figure2(C<"ca010040">), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    kRegentSpeaks, VoicePage(kRegent, VG<31, 1>, u"姫様、謁見を願い出ている者がおります。"),
    kMaidSpeaks, VoicePage(kMaid, VM<31, 1>, u"まあ、どなたですの？"),
    kRegentSpeaks, VoicePage(kRegent, VG<31, 2>, u"聞いたこともない国の領主だと名乗っております。", u"耳の尖った、妙な男で。"),
    kMaidSpeaks, VoicePage(kMaid, VM<31, 2>, u"耳の尖った……？"),
    kRegentGrave, VoicePage(kRegent, VG<31, 3>, u"姫様への贈り物を携えているそうです。"),
    kMaidGrave, VoicePage(kMaid, VM<31, 3>, u"……わたくし、その方に心当たりがございます。"),
    kRegentSpeaks, VoicePage(kRegent, VG<31, 4>, u"知っているのか？"),
    kMaidGrave, VoicePage(kMaid, VM<31, 4>, u"祭りの夜、姫様を無理やり踊りに連れ出した、", u"あの仮面の殿方ですわ。"),
    kRegentGrave, VoicePage(kRegent, VG<31, 5>, u"……油断なりませんな。", u"ともかく、会うだけ会ってみましょう。"),
    EndScene(),
    Music(0, M<"13">), Backdrop(B<"ha070000">), Figure1(C<"ca020030">), Wait(30, 30), TextWindow(),
    kVisitor, VoicePage(kStranger, VR<31, 1>, u"お初にお目にかかる、姫君。"),
    kRegentAudience, VoicePage(kRegent, VG<31, 6>, u"遠路はるばる、ようこそ参られた。"),
    kVisitor, VoicePage(kStranger, VR<31, 2>, u"私は黒衣の貴族に仕える、", u"辺境の小さな領主にすぎぬ。"),
    VoicePage(kStranger, VR<31, 3>, u"主の名代として、", u"光の御子にご挨拶に参った。"),
    kRegentAudience, VoicePage(kRegent, VG<31, 7>, u"黒衣の貴族の……。"),
    kVisitor, VoicePage(kStranger, VR<31, 4>, u"警戒なさるのはもっともだ。"),
    VoicePage(kStranger, VR<31, 5>, u"だが、今日は争いに来たのではない。"),
    kRegentAudience, VoicePage(kRegent, VG<31, 8>, u"では、何のために？"),
    kVisitor, VoicePage(kStranger, VR<31, 6>, u"贈り物を届けに来たのだ。"),
    VoicePage(kStranger, VR<31, 7>, u"これは、名高い予言者の遺した宝石。", u"目の形をしているだろう。"),
    Figure2(C<"ca010041">), Face(kPrincessFace),
    VoicePage(kMaid, VM<31, 5>, u"まあ……なんて不気味な。"),
    Figure2(C<"ca010040">), kVisitor, VoicePage(kStranger, VR<31, 8>, u"不気味とは手厳しい。"),
    kRegentAudience, VoicePage(kRegent, VG<31, 9>, u"その宝石には、何か力が？"),
    kVisitor, VoicePage(kStranger, VR<31, 9>, u"この目は、遠く離れた場所の出来事を映す。"),
    VoicePage(kStranger, VR<31, 10>, u"国じゅうのどこで何が起きているか、", u"手に取るように分かるのだ。"),
    kRegentAudience, VoicePage(kRegent, VG<31, 10>, u"それほどの品を、なぜ姫様に。"),
    kVisitor, VoicePage(kStranger, VR<31, 11>, u"主が、姫君に興味を抱いておられる。"),
    VoicePage(kStranger, VR<31, 12>, u"王となる者には、遠くを見る目が要る。", u"主はそうお考えだ。"),
    kRegentAudience, VoicePage(kRegent, VG<31, 11>, u"……見返りに、何を求めるおつもりか。"),
    kVisitor, VoicePage(kStranger, VR<31, 13>, u"何も。"),
    VoicePage(kStranger, VR<31, 14>, u"ただの気まぐれだと思っていただきたい。"),
    kRegentAudience, VoicePage(kRegent, VG<31, 12>, u"姫様、いかがなさいますか。"),
    kVisitor, VoicePage(kStranger, VR<31, 15>, u"受け取るも受け取らぬも、姫君の自由だ。"),
    VoicePage(kStranger, VR<31, 16>, u"さあ、光の御子よ。", u"お返事を聞かせてもらおう。")
);

constexpr const char16_t* kAcceptGem = u"ありがたくいただきます";
constexpr const char16_t* kRefuseGem = u"お受けできません";

constexpr Step kAudienceB[] = {
    Face(kPrincessFace), ClearText(), Transition(0),
    Choose(u"scr/0520.txt(1290)", kAcceptGem, kRefuseGem),
    Branch(1, 2),
    Goto(3),
    Label(1), PrincessSays(kAcceptGem),
    Face(kVisitorFace), VoicePage(kStranger, VR<31, 17>, u"賢明なご判断だ。", u"主もさぞお喜びになろう。"),
    ReplayGuard(), IfReplay(3),
    Sound(S<"068">), GiveItem(kGemGoods), Face(C<"ce710001">), TextWindow(), GoodsPage(kGemGoods),
    Goto(3),
    Label(2), PrincessSays(kRefuseGem),
    Face(kVisitorFace), VoicePage(kStranger, VR<31, 18>, u"ふむ、用心深いことだ。", u"それもまたよかろう。"),
    Label(3),
    Face(kVisitorFace), VoicePage(kStranger, VR<31, 19>, u"では、これにて失礼する。", u"いずれまた、お目にかかろう。"),
    Face(nullptr), Sound(S<"008">), Transition(20), Pause(30),
    EndScene(),
};

constexpr Step kSuspicionA[] = {
    Backdrop(B<"ha080000">), Wait(20, 20), TextWindow(), Face(kPrincessFace), Figure1(C<"ca020231">),
    Page(kRegent, u"怪しい男でしたな。", u"聞いたこともない国に、値のつけようもない宝石。"),
    Page(kRegent, u"姫様、密偵を放ってあの男の素性を", u"探らせてはいかがでしょう。"),
    ClearText(), Figure1(C<"ca020030">), Transition(0),
    Choose(u"scr/0520.txt(1354)", u"密偵を放って", u"放っておきましょう").IntoTrace(CGTavScr::kSceneChoice),
    Branch(1, 2),
    Goto(3),
    Label(1), PrincessSays(u"密偵を放って"), Goto(3),
    Label(2), PrincessSays(u"放っておきましょう"),
    Label(3),
    FadeOutScene(),
    ClearScreen(), HideTextWindow(), Music(0, nullptr), Backdrop(B<"ha150000">), Wait(0, 10), TextWindow(),
    Face(C<"ce280001">), Page(kHandmaid, u"お帰りなさいませ、旦那様。", u"贈り物は、受け取っていただけましたか？"),
    Face(kVisitorFace), VoicePage(kStranger, VR<32, 1>, u"さて、どうだったかな。"),
    Face(C<"ce280001">), Page(kHandmaid, u"まあ、はぐらかして。", u"ずいぶんと楽しそうなお顔ですこと。"),
    Face(kVisitorFace), VoicePage(kStranger, VR<32, 2>, u"……あの娘は、似ているのだ。"),
    Face(C<"ce280001">), Page(kHandmaid, u"似ている？　どなたにですの？"),
    Face(kVisitorFace), VoicePage(kStranger, VR<32, 3>, u"遠い昔、私が知っていた者にな。"),
};

constexpr Step kContextOfFear[] = {
    Music(0, nullptr), ClearScreen(), HideTextWindow(), Backdrop(B<"ha080000">), Figure1(C<"ca020030">), Wait(0, 10),
    TextWindow(),
    Face(C<"ce020001">), Page(kSpy, u"……ただいま戻りました。"),
    Face(kPrincessFace), Figure1(C<"ca020031">), VoicePage(kRegent, VG<35, 1>, u"ご苦労。", u"あの男の素性は分かったか。"),
    Face(C<"ce020001">), Figure1(C<"ca020030">), Page(kSpy, u"それが……何も分かりませんでした。"),
    Page(kSpy, u"後をつけても、角を曲がるたびに姿が消えるのです。"),
    Face(kPrincessFace), Figure1(C<"ca020031">), VoicePage(kRegent, VG<35, 2>, u"お前ほどの者が、見失ったと？"),
    Face(C<"ce020001">), Figure1(C<"ca020030">), Page(kSpy, u"変装しても、必ず見破られました。"),
    Page(kSpy, u"一度など、振り返って笑いかけてきたのです。", u"ご苦労、と。"),
    Page(kSpy, u"あの目を見たとき……", u"体の芯から震えが止まりませんでした。"),
    Face(kPrincessFace), Figure1(C<"ca020031">), VoicePage(kRegent, VG<35, 3>, u"……それほどの相手か。"),
    Face(C<"ce020001">), Figure1(C<"ca020030">), Page(kSpy, u"申し訳ございません。"),
    Page(kSpy, u"あの男には、二度と近づきたくありません。", u"失礼いたします。"),
    Sound(S<"026">), Face(nullptr), Wait(10, 20, T<"2">),
    Face(kPrincessFace), Figure1(C<"ca020031">),
    VoicePage(kRegent, VG<35, 4>, u"熟練の密偵をここまで怯えさせるとは。", u"あの男、いったい何者なのだ……。"),
    EndScene(),
};

constexpr Step kPlot[] = {
    Music(0, M<"14">), ClearScreen(), HideTextWindow(), Backdrop(B<"ha170000">), Wait(0, 10), TextWindow(),
    Face(nullptr), Figure2(C<"cd002031">), Page(kVincent, u"よう、森の兄弟。探したぞ。"),
    Face(C<"ce420001">), Figure2(C<"cd002030">), Page(kWerewolf, u"人間の騎士が、何の用だ。"),
    Face(nullptr), Figure2(C<"cd002031">), Page(kVincent, u"俺は闇の血を引く騎士だ。", u"お前たちの側の者さ。"),
    Face(C<"ce420001">), Figure2(C<"cd002030">), Page(kWerewolf, u"……闇の血だと？"),
    Face(nullptr), Figure2(C<"cd002031">), Page(kVincent, u"黒衣の貴族が目覚めた。", u"あの方が、闇の眷属に呼びかけておられる。"),
    Face(C<"ce420001">), Figure2(C<"cd002030">), Page(kWerewolf, u"黒衣の貴族が……本当か。"),
    Face(nullptr), Figure2(C<"cd002031">), Page(kVincent, u"ああ。人間どもに思い知らせる時が来たのだ。"),
    Face(C<"ce420001">), Figure2(C<"cd002030">), Page(kWerewolf, u"だが、俺たちはもう数も少ない。"),
    Face(nullptr), Figure2(C<"cd002031">), Page(kVincent, u"数など問題ではない。", u"街道を襲い、町を脅かせばいい。"),
    Face(C<"ce420001">), Figure2(C<"cd002030">), Page(kWerewolf, u"人間どもの討伐隊が来たらどうする。"),
    Face(nullptr), Figure2(C<"cd002031">), Page(kVincent, u"あの方が守ってくださる。", u"二百年前とは違うのだ。"),
    Face(C<"ce420001">), Figure2(C<"cd002030">), Page(kWerewolf, u"……二百年前、俺の祖父は聖騎士に殺された。"),
    Face(nullptr), Figure2(C<"cd002031">), Page(kVincent, u"ならば、その恨みを晴らせ。"),
    Face(C<"ce420001">), Figure2(C<"cd002030">), Page(kWerewolf, u"森の仲間にも声をかけてみよう。"),
    Face(nullptr), Figure2(C<"cd002031">), Page(kVincent, u"頼んだぞ。", u"山の連中にも、俺から話をつけておく。"),
    Face(C<"ce420001">), Figure2(C<"cd002030">), Page(kWerewolf, u"本当に、黒衣の貴族が後ろ盾なのだな。"),
    Face(nullptr), Figure2(C<"cd002031">), Page(kVincent, u"疑うなら、その目で確かめるがいい。", u"闇の時代が戻ってくるのをな。"),
    Face(C<"ce420001">), Figure2(C<"cd002030">), Page(kWerewolf, u"……分かった。乗ろう。"),
    Face(nullptr), Figure2(C<"cd002031">), Page(kVincent, u"そうこなくてはな。"),
    Page(kVincent, u"月が満ちたら、街道へ出ろ。"),
    Page(kVincent, u"行け、兄弟。"),
    HideTextWindow(), Sound(S<"008">), Transition(10), Pause(30), Pause(30), Pause(20),
    TextWindow(), Page(kVincent, u"……ふ、ふふふ。単純な獣め。"),
    Figure2(nullptr), Face(C<"ce390001">), Wait(30, 30, T<"5">),
    Page(kShifter, u"闇の血を引く騎士、か。", u"借り物の姿も、なかなか役に立つ。"),
    Page(kShifter, u"黒衣の貴族の名を出せば、", u"獣どもは面白いように踊ってくれる。"),
    Page(kShifter, u"人間どもよ、思い知るがいい。", u"我らを森の奥へ追いやった報いをな。"),
    EndScene(),
};

constexpr auto kRiots = Steps(
    Music(0, M<"13">), ClearScreen(), HideTextWindow(), Backdrop(kMessageBackdrop), TextWindow(),
    Page(kNarration, u"それからほどなくして、", u"王国の各地で異変が起こり始めた。").In(10),
    Sound(S<"002">), Backdrop(B<"ha040100">),
    Face(C<"ce550001">), Page(kMerchant, u"な、なんだ！？", u"荷馬車が襲われている！"),
    Face(C<"ce450001">), Page(kMercenary, u"下がってろ、商人！", u"獣どもだ！"),
    Face(C<"ce550001">), Page(kMerchant, u"こんな街道に魔物が出るなんて、", u"聞いてないぞ！"),
    Sound(S<"011">),
    Face(C<"ce450001">), Page(kMercenary, u"くそっ、数が多すぎる！"),
    Face(C<"ce550001">), Page(kMerchant, u"積み荷は捨てていい！", u"命あっての物種だ！"),
    Sound(S<"027">),
    Face(C<"ce450001">), Page(kMercenary, u"走れ！　振り返るな！"),
    Face(C<"ce420001">), Page(kWerewolf, u"逃がすな！", u"人間どもに思い知らせてやれ！"),
    Page(kWerewolf, u"黒衣の貴族の名のもとに！"),
    HideTextWindow(), Sound(S<"069">), Backdrop(B<"ib010000">), Wait(30, 30), TextWindow(),
    Face(C<"ce450001">), Page(kMercenary, u"あちこちの街道で、同じことが起きてる。"),
    Page(kMercenary, u"商人も旅人も、もう怖くて外を歩けねえ。"),
    Face(C<"ce550001">), Page(kMerchant, u"これじゃ、商売あがったりだ……。"),
    Sound(S<"061">), FadeOutScene(),
    Sound(nullptr), Backdrop(B<"ha080000">), Figure1(C<"ca020221">), Figure2(C<"ca010040">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kRegent, VG<41, 1>, u"姫様、急ぎお耳に入れたいことが。"),
    Figure1(C<"ca020621">), VoicePage(kRegent, VG<41, 2>, u"各地で、闇の眷属が暴れております。"),
    kMaidSpeaks, VoicePage(kMaid, VM<41, 1>, u"闇の眷属が……？"),
    kRegentSpeaks, VoicePage(kRegent, VG<41, 3>, u"人狼や魔物が、街道で旅人を襲っているのです。"),
    VoicePage(kRegent, VG<41, 4>, u"それも、一か所や二か所ではありません。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010441">), VoicePage(kMaid, VM<41, 2>, u"まさか、あの男が……。"),
    Figure1(C<"ca020621">), Figure2(C<"ca010040">), VoicePage(kRegent, VG<41, 5>, u"黒衣の貴族の呼びかけに応じた、", u"という噂が広まっております。"),
    kRegentSpeaks, VoicePage(kRegent, VG<41, 6>, u"このままでは、交易も滞り、", u"民の暮らしが立ち行かなくなります。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010241">), VoicePage(kMaid, VM<41, 3>, u"討伐の兵を出すべきではありませんの？"),
    kRegentSpeaks, VoicePage(kRegent, VG<41, 7>, u"相手は神出鬼没。", u"兵を出しても、追いつけるかどうか。"),
    Figure1(C<"ca020621">), VoicePage(kRegent, VG<41, 8>, u"下手に手を出せば、かえって被害が広がります。"),
    kMaidSpeaks, VoicePage(kMaid, VM<41, 4>, u"では、どうすれば……。"),
    kRegentSpeaks, VoicePage(kRegent, VG<41, 9>, u"いくつか手はあります。"),
    VoicePage(kRegent, VG<41, 10>, u"しばらく様子を見るか、", u"金をかけて街道の見回りを増やすか。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010441">), VoicePage(kMaid, VM<41, 5>, u"姫様、ご決断を。"),
    Figure1(C<"ca020221">), Figure2(C<"ca010040">), VoicePage(kRegent, VG<41, 11>, u"姫様、いかがなさいますか。")
);

constexpr Step kLeftAlone[] = {
    Figure1(C<"ca020021">),
    VoicePage(kRegent, VG<44, 1>, u"承知しました。", u"時が経てば、騒ぎも収まりましょう。"),
    EndScene(),
    Backdrop(kMessageBackdrop), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"姫は騒ぎを静観することにした。"),
    Page(kNarration, u"諸侯の多くもまた、", u"同じ判断を下したのであった。"),
    EndScene(),
};

constexpr Step kRoadPatrols[] = {
    Figure1(C<"ca020021">),
    VoicePage(kRegent, VG<45, 1>, u"承知しました。", u"街道の見回りを増やし、被害を抑えましょう。"),
    EndScene(),
    Backdrop(kMessageBackdrop), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"姫は金を投じ、街道の警備を固めさせた。"),
    Page(kNarration, u"諸侯の多くもまた、", u"同じ判断を下したのであった。"),
    EndScene(),
};

constexpr Step kAssociationQuells[] = {
    EndScene(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"姫の使いが、協会の司教のもとへ走った。"),
    HideTextWindow(), Transition(0), Backdrop(B<"ha070000">), Music(30, M<"11">), Wait(20, 20), TextWindow(),
    Music(0, M<"11">), Face(kPrincessFace), Figure1(C<"ca040031">),
    VoicePage(kCelestin, VB<46, 1>, u"お呼びにより参上しました、姫君。"),
    VoicePage(kCelestin, VB<46, 2>, u"闇の眷属の騒ぎ、協会も憂慮しております。"),
    VoicePage(kCelestin, VB<46, 3>, u"闇を祓うは我らの務め。", u"お任せいただきたい。"),
    VoicePage(kCelestin, VB<46, 4>, u"三日。三日で鎮めてご覧に入れましょう。"),
    VoicePage(kCelestin, VB<46, 5>, u"協会の騎士たちの力、とくとご覧あれ。"),
    FadeOutScene(),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"司教の言葉どおり、", u"協会の騎士たちが各地へ散っていった。"),
    Page(kNarration, u"そして、三日が過ぎた。"),
    HideTextWindow(), Transition(0), Backdrop(B<"ha080000">), Figure1(C<"ca020031">), Wait(10, 10), TextWindow(),
    Face(kPrincessFace),
    VoicePage(kRegent, VG<46, 1>, u"騒ぎは収まりました。", u"協会の力、恐るべしですな。"),
    Face(kNarrationFace),
    Page(kNarration, u"闇の眷属の騒ぎは、嘘のように鎮まっていった。"),
    EndScene(),
};

// clang-format on

constexpr SceneDef kLeftAloneScene = Kit::Scene<kLeftAlone>(u"Scr0520RiotsLeftAlone");
constexpr SceneDef kRoadPatrolsScene = Kit::Scene<kRoadPatrols>(u"Scr0520RoadPatrols");
constexpr SceneDef kAssociationScene = Kit::Scene<kAssociationQuells>(u"Scr0520AssociationQuellsRiots");

// clang-format off

constexpr const char16_t* kLeaveIt = u"いずれ収まるわ、放っておきましょう";
constexpr const char16_t* kPatrols = u"お金をかけて街道の見回りを増やして";
constexpr const char16_t* kAskAssociation = u"協会に頼みましょう";

constexpr Step kCouncil2[] = {
    ClearText(), Transition(0), Figure1(C<"ca020020">),
    Choose(u"scr/0520.txt(1841)", kLeaveIt, kPatrols).IntoTrace(CGTavScr::kSceneChoice),
    Branch(1, 2),
    Return(),
    Label(1), PrincessSays(kLeaveIt), Call(kLeftAloneScene), Return(),
    Label(2), PrincessSays(kPatrols), Call(kRoadPatrolsScene),
};

constexpr Step kCouncil3[] = {
    ClearText(), Transition(0),
    Choose(u"scr/0520.txt(1883)", kLeaveIt, kPatrols, kAskAssociation).IntoTrace(CGTavScr::kSceneChoice),
    Figure1(C<"ca020020">),
    Branch(1, 2, 3),
    Return(),
    Label(1), PrincessSays(kLeaveIt), Call(kLeftAloneScene), Return(),
    Label(2), PrincessSays(kPatrols), Call(kRoadPatrolsScene), Return(),
    Label(3), PrincessSays(kAskAssociation), Call(kAssociationScene),
};

// clang-format on

int Audience(CGTavScr& s)
{
    if (!PlaySteps(s, kAudienceA, u"Scr0520HomelandNobleAudience"))
        return 0;
    return PlaySteps(s, kAudienceB, u"Scr0520HomelandNobleAudience");
}

} // namespace

constexpr SceneDef kScr0520ContextOfFear = Kit::Scene<kContextOfFear>(u"Scr0520ContextOfFear");

namespace
{

// The suspicion; from the gallery the spy's report follows when one was sent.
int Suspicion(CGTavScr& s)
{
    if (!PlaySteps(s, kSuspicionA, u"Scr0520HomelandNobleSuspicion"))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
        return 1;
    if (s.SceneChoice() == 0)
    {
        FadeOutScene(s);
        s.Drama->WaitFrames(30);
        if (!CanContinue(s))
            return 0;
        RunScene(s, kScr0520ContextOfFear);
        if (!CanContinue(s))
            return 0;
    }
    return EndScene(s);
}

constexpr SceneDef kAudienceRoot = Kit::SceneFunction(u"Scr0520HomelandNobleAudience", &Audience);
constexpr SceneDef kSuspicionScene = Kit::SceneFunction(u"Scr0520HomelandNobleSuspicion", &Suspicion);
constexpr SceneDef kPlotScene = Kit::Scene<kPlot>(u"Scr0520DistortionPlot");
constexpr SceneDef kRiotsScene = Kit::Scene<kRiots>(u"Scr0520DistortionRiots");
constexpr SceneDef kCouncil2Scene = Kit::Scene<kCouncil2>(u"Scr0520RiotCouncil2");
constexpr SceneDef kCouncil3Scene = Kit::Scene<kCouncil3>(u"Scr0520RiotCouncil3");

constexpr Step kHomelandNoble[] = {
    Call(kAudienceRoot),
    Check(),
    Call(kSuspicionScene),
};

constexpr Step kKingdomDistortion[] = {
    Call(kPlotScene),
    Check(),
    FadeOutScene(),
    Check(),
    Call(kRiotsScene),
    Check(),
    Call(kCouncil2Scene),
    EndScene(),
};

int KingdomDistortionV2(CGTavScr& s)
{
    s.Result() = GetAreaField(s, 12, kHomeSeat);
    RunScene(s, kPlotScene);
    if (!CanContinue(s))
        return 0;
    FadeOutScene(s);
    if (!CanContinue(s))
        return 0;
    RunScene(s, kRiotsScene);
    if (!CanContinue(s))
        return 0;
    return RunScene(s, s.Result() < kAssociationThreshold ? kCouncil2Scene : kCouncil3Scene);
}

// clang-format off

constexpr Step kDamageByValue[] = {
    Music(0, nullptr), ClearScreen(), HideTextWindow(), Backdrop(B<"ib010000">), Sound(S<"061">), TextWindow(),
    Face(kNarrationFace),
    Page(kNarration, u"闇の眷属の騒ぎは収まらず、", u"各地の暮らしは日に日に荒んでいった。").In(10),
};

constexpr Step kDamageByFunds[] = {
    Music(0, nullptr), ClearScreen(), HideTextWindow(), Backdrop(B<"ib010000">), Sound(S<"069">), TextWindow(),
    Face(kNarrationFace),
    Page(kNarration, u"闇の眷属の騒ぎは収まらず、", u"街道の警備に費やす金が各地の蔵を細らせていった。").In(10),
};

// clang-format on

// The riots' damage: every active area but the black noble's seat loses a
// twentieth of territory value 4 (or of its funds), after the closing.
int Aftermath(CGTavScr& s, bool funds)
{
    if (!(funds ? PlaySteps(s, kDamageByFunds, u"Scr0520DistortionAftermathV3")
                : PlaySteps(s, kDamageByValue, u"Scr0520DistortionAftermath")))
        return 0;
    int answer = EndScene(s);
    for (unsigned area = 1; area <= 12; ++area)
    {
        if (area == kBlackNobleSeat)
            continue;
        IGTavData::IArea* view = s.Data->Area(area);
        if (!view || !view->IsActive())
            continue;
        if (funds)
            view->SetFunds(view->GetFunds() * 19 / 20);
        else
            view->SetStat(4, view->GetStat(4) * 19 / 20);
    }
    return answer;
}

int AftermathByValue(CGTavScr& s)
{
    return Aftermath(s, false);
}

int AftermathByFunds(CGTavScr& s)
{
    return Aftermath(s, true);
}

// clang-format off

constexpr Step kCounselOpening[] = {
    Music(0, M<"13">), Backdrop(B<"ha080000">), Figure1(C<"ca020031">), Wait(10, 10), TextWindow(), Face(kPrincessFace),
    VoicePage(kRegent, VG<53, 2>, u"姫様、先日の辺境の領主から使いが参りました。"),
    VoicePage(kRegent, VG<53, 3>, u"もう一度、姫様にお目にかかりたいと。"),
    Figure1(C<"ca020030">), ClearText(), Transition(0),
};

constexpr const char16_t* kMeet = u"会いましょう";
constexpr const char16_t* kNoNeed = u"会う必要はないわ";

constexpr auto kCounselMeeting = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(10, 10),
    Music(0, M<"06">), Backdrop(B<"ha070000">), Figure1(C<"ca020030">), Wait(10, 20), TextWindow(),
    kVisitor, VoicePage(kStranger, VR<53, 1>, u"再びお目にかかれて光栄だ、姫君。"),
    kRegentAudience, VoicePage(kRegent, VG<53, 4>, u"今日は何の用向きか。"),
    kVisitor, VoicePage(kStranger, VR<53, 2>, u"国じゅうで闇の眷属が騒いでいるそうだな。"),
    VoicePage(kStranger, VR<53, 3>, u"困っておられるのではないかと思ってな。"),
    kRegentAudience, VoicePage(kRegent, VG<53, 5>, u"……それが、そちらの主の差し金ではないと？"),
    kVisitor, VoicePage(kStranger, VR<53, 4>, u"主は何も命じておらぬ。", u"眷属どもが、勝手に主の名を騙っているのだ。"),
    VoicePage(kStranger, VR<53, 5>, u"だが、主ならばあれらを鎮められる。"),
    kRegentAudience, VoicePage(kRegent, VG<53, 6>, u"鎮められる、と？"),
    kVisitor, VoicePage(kStranger, VR<53, 6>, u"主のひと声で、闇の眷属はみな森へ帰る。"),
    VoicePage(kStranger, VR<53, 7>, u"ただし、ひとつ条件がある。"),
    kRegentAudience, VoicePage(kRegent, VG<53, 7>, u"条件とは。"),
    kVisitor, VoicePage(kStranger, VR<53, 8>, u"姫君に、ひとつ約束をしていただきたい。"),
    kRegentAudience, VoicePage(kRegent, VG<53, 8>, u"どのような約束か。"),
    kVisitor, VoicePage(kStranger, VR<53, 9>, u"それは、時が来ればお伝えしよう。"),
    kRegentAudience, VoicePage(kRegent, VG<53, 9>, u"中身も分からぬ約束をせよと？"),
    kVisitor, VoicePage(kStranger, VR<53, 10>, u"案ずるな。姫君の命を取るような話ではない。"),
    VoicePage(kStranger, VR<53, 11>, u"よく考えて、答えを出されるがよい。", u"また伺おう。"),
    Face(nullptr), Sound(S<"008">), Wait(20, 30), Pause(30),
    Face(kPrincessFace), Figure1(C<"ca020020">), Figure2(C<"ca010241">),
    VoicePage(kMaid, VM<53, 1>, u"姫様、あのような者の言葉を信じてはなりません。"),
    Figure1(C<"ca020421">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<53, 10>, u"中身の知れぬ約束ほど、恐ろしいものはない。"),
    VoicePage(kRegent, VG<53, 11>, u"あの男は、姫様を縛る鎖を手に入れたいのでしょう。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010441">),
    VoicePage(kMaid, VM<53, 2>, u"ですが、民が苦しんでいるのも事実ですわ。"),
    Figure1(C<"ca020621">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<53, 12>, u"……それは、そうだが。"),
    VoicePage(kRegent, VG<53, 13>, u"騒ぎを鎮める手立てが、ほかにないのも確か。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010041">),
    VoicePage(kMaid, VM<53, 3>, u"決めるのは、姫様です。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<53, 14>, u"姫様、いかがなさいますか。"),
    ClearText(), Transition(0)
);

constexpr Step kCounselNoNeed[] = {
    PrincessSays(u"あんな男に頼る必要はないわ"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(B<"ha070000">), Figure1(C<"ca020030">), Face(kPrincessFace), Wait(10, 10),
    TextWindow(), Sound(S<"008">), Pause(30), Pause(30),
    Face(kVisitorFace), VoicePage(kStranger, VR<53, 12>, u"……そうか。それが姫君の答えか。"),
    Face(kPrincessFace), Figure1(C<"ca020031">), VoicePage(kRegent, VG<53, 15>, u"お引き取り願おう。"),
    Face(kVisitorFace), Figure1(C<"ca020030">),
    VoicePage(kStranger, VR<53, 13>, u"よかろう。", u"ならば、この国の闇は、この国で晴らすがいい。"),
    EndScene(),
};

constexpr Step kCounselBreakPromise[] = {
    PrincessSays(u"約束は破るためにあるものよ"),
    Figure2(C<"ca010041">),
    VoicePage(kMaid, VM<53, 5>, u"姫様、なんということを……。"),
    VoicePage(kMaid, VM<53, 6>, u"あの男が相手では、そうはいきませんわ。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, VG<53, 16>, u"いや、姫様らしい。"),
    VoicePage(kRegent, VG<53, 17>, u"ですが、くれぐれもご用心を。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
};

constexpr Step kCounselPromise[] = {
    Backdrop(B<"ha070000">), Figure1(C<"ca020020">), Figure2(C<"ca010040">), Face(kPrincessFace), Wait(10, 10),
    TextWindow(), Sound(S<"008">), Pause(30), Pause(30),
    Face(kVisitorFace), VoicePage(kStranger, VR<53, 14>, u"答えは出たかな、姫君。"),
    VoicePage(kStranger, VR<53, 15>, u"……確かに聞き届けた。", u"約束の日まで、闇の眷属は静かにさせておこう。"),
    Sound(S<"008">), Face(nullptr), Wait(10, 30), Pause(30),
    Face(kPrincessFace), Figure2(C<"ca010441">),
    VoicePage(kMaid, VM<53, 4>, u"……行ってしまいましたわ。", u"いったい、何を約束させられることになるのか。"),
    EndScene(),
};

// clang-format on

// The counsel: whether to meet the stranger (element 10) and what to promise
// him (element 11, 0 when he was not met).
int Counsel(CGTavScr& s)
{
    const char16_t* name = u"Scr0520DistortionAftermathV2";
    if (!PlaySteps(s, kCounselOpening, name))
        return 0;
    int meet = Choose2(s, kMeet, kNoNeed);
    if (!CanContinue(s))
        return 0;
    s.SceneChoice() = meet;
    if (meet == 1)
    {
        Say1(s, kPrincess, kNoNeed);
        s.Drama->SetTransition(0, nullptr, 0.0f);
        s.Drama->WaitClick(kPageWait);
        if (!CanContinue(s))
            return 0;
        s.SceneChoice2() = 0;
        return EndScene(s);
    }
    if (meet == 0)
    {
        Say1(s, kPrincess, kMeet);
        s.Drama->SetTransition(0, nullptr, 0.0f);
        s.Drama->WaitClick(kPageWait);
        if (!CanContinue(s))
            return 0;
    }
    else
        s.Drama->ReportScriptError(u"scr/0520.txt(2225)");
    if (!PlaySteps(s, kCounselMeeting, name))
        return 0;
    int promise
        = Choose3(s, u"あんな男に頼る必要はないわ", u"わたしの名にかけて約束します", u"約束は破るためにあるものよ");
    if (!CanContinue(s))
        return 0;
    s.SceneChoice2() = promise;
    switch (promise)
    {
    case 0:
        return PlaySteps(s, kCounselNoNeed, name);
    case 1:
        Say1(s, kPrincess, u"わたしの名にかけて約束します");
        s.Drama->SetTransition(0, nullptr, 0.0f);
        s.Drama->WaitClick(kPageWait);
        if (!CanContinue(s))
            return 0;
        return PlaySteps(s, kCounselPromise, name);
    case 2:
        if (!PlaySteps(s, kCounselBreakPromise, name))
            return 0;
        return PlaySteps(s, kCounselPromise, name);
    default:
        s.Drama->ReportScriptError(u"scr/0520.txt(2652)");
        return EndScene(s);
    }
}

constexpr SceneDef kAftermathScene = Kit::SceneFunction(u"Scr0520DistortionAftermath", &AftermathByValue);
constexpr SceneDef kCounselScene = Kit::SceneFunction(u"Scr0520DistortionAftermathV2", &Counsel);

constexpr Step kAdvisorsCounsel[] = {
    Call(kAftermathScene),
    Check(),
    Call(kCounselScene),
    EndScene(),
};

constexpr SceneDef kScenes[] = {
    Kit::Scene<kHomelandNoble>(u"Scr0520HomelandNoble"),
    kAudienceRoot,
    kSuspicionScene,
    kScr0520ContextOfFear,
    Kit::SceneFunction(u"Scr0520KingdomDistortionV2", &KingdomDistortionV2),
    Kit::Scene<kKingdomDistortion>(u"Scr0520KingdomDistortion"),
    kPlotScene,
    kRiotsScene,
    kCouncil2Scene,
    kCouncil3Scene,
    kLeftAloneScene,
    kRoadPatrolsScene,
    kAssociationScene,
    kAftermathScene,
    Kit::SceneFunction(u"Scr0520DistortionAftermathV3", &AftermathByFunds),
    kCounselScene,
    Kit::Scene<kAdvisorsCounsel>(u"Scr0520AdvisorsCounsel"),
};

} // namespace

std::span<const SceneDef> BlackNobleHomelandScenes()
{
    return kScenes;
}

} // namespace GTav
