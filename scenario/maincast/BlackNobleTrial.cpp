// The black noble enters the trial: the far seer who first takes notice of
// the princess, his joining announced by his familiar with the reactions of
// the living lords and knights, his declaration of war in the night sky,
// and the bishop's claim on a domain his side won in a duel.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/CGTavScr.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

constexpr int kFlagFarSeerSeen = 269;
constexpr int kFlagWarDeclaredSeen = 312;
constexpr int kFlagDuelAftermathSeen = 289;
constexpr int kLifeSelector = 3;
constexpr int kAlive = 1;

template <int Line> constexpr const char16_t* VG = kRegentVoice<520, 11, Line>;
template <int Line> constexpr const char16_t* VM = kMaidVoice<520, 11, Line>;

constexpr const char16_t* kFamiliarFace = C<"ce290001">;

// clang-format off

constexpr Step kFamiliarSpeaks = Face(kFamiliarFace);
constexpr auto kRegentReplies = Steps(Face(kPrincessFace), Figure1(C<"ca020031">));
constexpr auto PlainThen(const char16_t* backdrop)
{
    return Steps(ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(backdrop));
}

constexpr const char16_t* kSuperstition = u"ただの迷信よ";
constexpr const char16_t* kFeelItToo = u"わたしも感じるわ";
constexpr const char16_t* kKnightsBlood = u"騎士の血が騒ぐの";

constexpr auto kAnnouncement = Steps(
    Music(0, M<"07">), ClearScreen(), HideTextWindow(), Transition(0), Sound(S<"031">), Face(kPrincessFace),
    Backdrop(B<"ha281000">), Wait(30, 30),
    Figure1(C<"ca020031">), TextWindow(),
    VoicePage(kRegent, VG<1>, u"冷たい夜風ですな。"),
    VoicePage(kRegent, VG<2>, u"こういう夜は、昔から", u"招かれざる客が来ると申します。"),
    VoicePage(kRegent, VG<3>, u"どうにも、胸騒ぎがいたします。"),
    Figure1(C<"ca020030">), ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/0520.txt(171)", kSuperstition, kFeelItToo, kKnightsBlood),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), PrincessSays(kSuperstition), Figure1(C<"ca020031">),
    VoicePage(kRegent, VG<4>, u"迷信、ですか。"),
    VoicePage(kRegent, VG<5>, u"そうであればよいのですが。"),
    VoicePage(kRegent, VG<6>, u"心配性の取り越し苦労と、", u"笑っていただければ幸いです。"),
    Goto(4),
    Label(2), PrincessSays(kFeelItToo), Figure1(C<"ca020031">),
    VoicePage(kRegent, VG<7>, u"姫様もですか。"),
    VoicePage(kRegent, VG<8>, u"ならば、用心するに越したことはありませんな。"),
    Goto(4),
    Label(3), PrincessSays(kKnightsBlood), Figure1(C<"ca020031">),
    VoicePage(kRegent, VG<9>, u"騎士王の血、ですか。"),
    VoicePage(kRegent, VG<10>, u"その勘は、侮れませんな。"),
    Label(4),
    Music(0, nullptr), Figure1(C<"ca010431">),
    VoicePage(kMaid, VM<1>, u"姫様、摂政様！", u"大変でございます！"),
    VoicePage(kMaid, VM<2>, u"招かれざる使者が……", u"最果ての闇の地から、使いが参りました！"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(B<"ha081000">), Wait(20, 20), TextWindow(),
    kFamiliarSpeaks, Figure1(C<"ca020030">), Page(kFamiliar, u"お初にお目にかかります。", u"我が主、黒衣の貴族の使いにございます。"),
    kRegentReplies, VoicePage(kRegent, VG<11>, u"黒衣の貴族だと……！"),
    kFamiliarSpeaks, Figure1(C<"ca020030">), Page(kFamiliar, u"主よりの言葉を、お伝えに参りました。"),
    Page(kFamiliar, u"どうか、お聞き届けを。"),
    Figure1(nullptr), Backdrop(kMessageBackdrop), Wait(30, 30), TextWindow(), Music(0, M<"13">), Pause(20),
    Figure2(C<"ca050030">),
    kFamiliarSpeaks, Page(kFamiliar, u"「我は黒衣の貴族。", u"二百年の眠りより目覚めし、闇の王なり」"),
    CastFace<Cast::kRegent, 0, 1>(), VoicePage(kRegent, VG<12>, u"……やはり、目覚めていたか。"),
    kFamiliarSpeaks, Page(kFamiliar, u"「人の子らが王を選ぶ試練を行うと聞いた」"),
    Page(kFamiliar, u"「ならば我も、その試練に加わろう」"),
    CastFace<Cast::kRegent, 0, 1>(), VoicePage(kRegent, VG<13>, u"闇の王が、王位を望むというのか！"),
    kFamiliarSpeaks, Page(kFamiliar, u"「試練の掟に従い、", u"我もまた、この国の玉座を競う者とならん」"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 10), Backdrop(B<"ha081000">), Wait(10, 10), TextWindow(),
    kFamiliarSpeaks, Figure1(C<"ca020030">), Page(kFamiliar, u"主の言葉は、以上にございます。"),
    kRegentReplies, VoicePage(kRegent, VG<14>, u"ふざけたことを。", u"化け物に王位を継ぐ資格などない。"),
    kFamiliarSpeaks, Figure1(C<"ca020030">), Page(kFamiliar, u"試練の掟に、", u"人でなければならぬとは書かれておりませぬ。"),
    Face(kPrincessFace), Figure1(C<"ca020231">), VoicePage(kRegent, VG<15>, u"……っ。"),
    kFamiliarSpeaks, Figure1(C<"ca020030">), Page(kFamiliar, u"主は、正々堂々と試練に臨まれるおつもりです。"),
    Page(kFamiliar, u"領地を治め、諸侯を従え、", u"人の王と同じ道を歩まれる、と。"),
    kRegentReplies, VoicePage(kRegent, VG<16>, u"その言葉を、信じろと？"),
    kFamiliarSpeaks, Figure1(C<"ca020030">), Page(kFamiliar, u"信じるも信じぬも、ご自由に。"),
    Face(kPrincessFace), Figure1(C<"ca020231">), VoicePage(kRegent, VG<17>, u"……主に伝えよ。", u"この国は、決して闇には渡さぬと。"),
    kFamiliarSpeaks, Figure1(C<"ca020030">), Page(kFamiliar, u"しかと、承りました。"),
    Page(kFamiliar, u"では、これにて。"),
    Face(nullptr), Sound(S<"031">), Transition(10, T<"9">), Pause(30), Pause(30), Pause(20),
    kRegentReplies,
    VoicePage(kRegent, VG<18>, u"厄介なことになりました。", u"試練は、思わぬ方向へ動き出すやもしれません。"),
    ClearScreen(), Transition(0), FadeOutScene()
);

constexpr Step kReactionOf2[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha100000">), Figure1(C<"ca030031">), Wait(10, 10), TextWindow(),
    VoicePage(kGodefroy, kGodefroyVoice<520, 12, 1>, u"黒衣の貴族だと？　笑わせる。"),
    Figure1(C<"ca030231">),
    VoicePage(kGodefroy, kGodefroyVoice<520, 12, 2>, u"この国は、わしら人間のものだ。"),
    Figure1(C<"ca030031">),
    VoicePage(kGodefroy, kGodefroyVoice<520, 12, 3>, u"吸血鬼ごときに、玉座を渡してなるものか。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Transition(30), Pause(20),
};

constexpr Step kReactionOf4[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha110000">), Figure1(C<"cb000031">), Wait(10, 10), TextWindow(),
    VoicePage(kBalthazar, kBalthazarVoice<520, 13, 1>, u"姫様は日に日に、王の器に育っておられる。"),
    Figure1(C<"cb000231">),
    VoicePage(kBalthazar, kBalthazarVoice<520, 13, 2>, u"神聖なる試練を、", u"闇の王ごときに汚させはせんぞ。"),
    FadeOutScene(),
};

constexpr Step kReactionOf7[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha030000">), Transition(10), Sound(S<"009">), TextWindow(),
    Face(C<"ce450001">),
    Page(kSquires, u"ガストン様、おやめください！", u"相手は伝説の魔王ですぞ！"),
    ClearScreen(), HideTextWindow(), Sound(S<"051">), Backdrop(B<"hb000000">), Wait(10, 10),
    Sound(S<"057">), ClearScreen(), Backdrop(B<"ia270000">), Wait(10, 10), TextWindow(),
    Page(kGaston, u"止めるな！", u"甦った魔王は、このガストンがひとりで討ち取ってくれる！"),
    FadeOutScene(),
};

constexpr Step kReactionOf10[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha210000">), Figure1(C<"cb060031">), Wait(10, 10), TextWindow(),
    Page(kMarguerite, u"闇は、どこまでいっても闇ですわ。"),
    Figure1(C<"cb060431">),
    Page(kMarguerite, u"二百年前の暗黒の時代……", u"言い伝えでしか知りませんけれど、身の毛がよだちます。"),
    Page(kMarguerite, u"あの時代が、また来るというの。"),
    Figure1(C<"cb060031">),
    Page(kMarguerite, u"……恐ろしいこと。", u"ただ、恐ろしい。"),
    FadeOutScene(),
};

constexpr Step kReactionOf11[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha200000">), Figure1(C<"cb070031">), Wait(10, 10), TextWindow(),
    Figure1(C<"cb070131">), Page(kFernand, u"ふん、黒衣の貴族だと？", u"カビの生えた昔話ではないか。"),
    Figure1(C<"cb070031">), Page(kFernand, u"わしの発明があれば、", u"吸血鬼など恐るるに足らん。"),
    Figure1(C<"cb070431">), Page(kFernand, u"……とはいえ、あやつの領地は", u"わしの隣ではないか。"),
    Figure1(C<"cb070031">), Page(kFernand, u"巻き込まれるのだけは、ごめんだぞ。"),
    FadeOutScene(),
};

constexpr Step kReactionOf28[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha170000">), Figure1(C<"cd002030">), Wait(10, 20), TextWindow(),
    Figure1(C<"cd002031">), Page(kVincent, u"黒衣の貴族が、目覚めた……。"),
    Page(kVincent, u"この身に流れる闇の血が、", u"それを告げている。"),
    Figure1(C<"cd002030">), Page(kVincent, u"また、争いの時代が来るのか。"),
    Figure1(C<"cd002031">), Page(kVincent, u"……俺は、どちらの側に立てばいい。"),
    FadeOutScene(),
};

constexpr Step kTavernTalk[] = {
    ClearScreen(), HideTextWindow(), Backdrop(B<"ha301200">), Sound(S<"001">), Wait(30, 30), TextWindow(),
    Face(C<"ce360001">), Page(kShepherd, u"聞いたか、隊長さん。", u"黒衣の貴族が、王様になりたいんだとよ。"),
    Face(C<"ce030001">), Page(kTownsman2, u"ああ、城じゃ大騒ぎだ。"),
    Face(C<"ce360001">), Page(kShepherd, u"黒衣の貴族ってのは、あれだろ？", u"じいさまの昔話に出てくる、血を吸う化け物。"),
    Face(C<"ce030001">), Page(kTownsman2, u"そうだ。二百年前、騎士王に封じられた魔王さ。"),
    Face(C<"ce360001">), Page(kShepherd, u"そんなのが王様になったら、どうなるんだ？"),
    Page(kShepherd, u"毎晩、羊の代わりに", u"俺たちの血を差し出せってか？"),
    Face(C<"ce030001">), Page(kTownsman2, u"馬鹿言え。", u"試練に勝たなきゃ、王にはなれん。"),
    Face(C<"ce360001">), Page(kShepherd, u"でもよ、もし勝っちまったら……。"),
    Face(C<"ce030001">), Page(kTownsman2, u"……そのときは、", u"俺たちの王様は吸血鬼ってわけだ。"),
    Face(C<"ce360001">), Page(kShepherd, u"くわばら、くわばら。"),
    Face(C<"ce440001">), Page(kKeeper, u"物騒な話はよしてくれ。", u"酒がまずくなる。"),
    EndScene(),
};

constexpr Step kFarSeer[] = {
    ClearScreen(), Transition(0), MarkSeen(kFlagFarSeerSeen), Music(30, M<"13">), Backdrop(kPlainBackdrop),
    Wait(30, 30), TextWindow(),
    VoicePage(kRaoul, kRaoulVoice<510, 10, 1>, u"……ほう。", u"あの娘、まだ折れておらぬか。"),
    VoicePage(kRaoul, kRaoulVoice<510, 10, 2>, u"王国の半分を手にしてなお、", u"その目は少しも曇っていない。"),
    VoicePage(kRaoul, kRaoulVoice<510, 10, 3>, u"面白い。", u"久しく感じなかった気持ちだ。"),
    VoicePage(kRaoul, kRaoulVoice<510, 10, 4>, u"使い魔たちよ、行け。", u"あの娘の試練を、余さず見届けよ。"),
    VoicePage(kRaoul, kRaoulVoice<510, 10, 5>, u"人の王を決める戯れか。", u"しばし、眺めさせてもらおう。"),
    EndScene(),
};

constexpr auto kDeclaration = Steps(
    ClearScreen(), Transition(0), MarkSeen(kFlagWarDeclaredSeen), Music(30, M<"13">), Backdrop(B<"ha011000">),
    Wait(30, 30), TextWindow(),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 1>, u"二百年……長い眠りだった。"),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 2>, u"目覚めてみれば、", u"人の子らは王を選ぶ戯れに興じているという。"),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 3>, u"誰も私を招かなかったか。"),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 4>, u"ならば、こちらから出向くまでだ。"),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 5>, u"この地の本当の主が誰なのか、", u"思い出させてやろう。"),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 6>, u"さあ、夜を始めよう。"),
    PlainThen(B<"ha081000">), TextWindow(), Figure1(C<"ca020030">), Wait(30, 30), Face(kPrincessFace),
    Figure1(C<"ca020031">), Figure2(C<"ca010040">),
    VoicePage(kRegent, kRegentVoice<510, 20, 1>, u"姫様、空をご覧ください！"),
    Figure1(C<"ca020020">), Figure2(C<"ca010241">),
    VoicePage(kMaid, kMaidVoice<510, 20, 1>, u"月が……赤く染まっていきますわ！"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, kRegentVoice<510, 20, 2>, u"ただ事ではありません。", u"露台へ参りましょう。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010241">),
    VoicePage(kMaid, kMaidVoice<510, 20, 2>, u"姫様、お気をつけて！"),
    Backdrop(B<"ha281000">), Figure1(nullptr), Figure2(nullptr), Wait(30, 30),
    Face(kPrincessFace), Figure1(C<"ca020221">), Figure2(C<"ca010040">),
    VoicePage(kRegent, kRegentVoice<510, 20, 3>, u"あれは……人の姿……！？"),
    ClearScreen(), Backdrop(B<"ha351100">), Wait(30, 30),
    Figure1(C<"ca050011">), Wait(30, 30, T<"2">), TextWindow(),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 7>, u"王国に住まう人の子らよ、聞け。"),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 8>, u"我は黒衣の貴族、ラウル。", u"二百年の眠りより目覚めし、夜の王なり。"),
    Figure1(C<"ca050111">),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 9>, u"この国の玉座は、我がもらい受ける。", u"抗う者は、夜の闇に沈むがよい。"),
    PlainThen(B<"ha281000">), Figure1(C<"ca020020">), Figure2(C<"ca010040">), Wait(30, 30), TextWindow(),
    Face(kPrincessFace), Figure1(C<"ca020221">),
    VoicePage(kRegent, kRegentVoice<510, 20, 4>, u"空いっぱいに、あの男の姿が……。"),
    Figure1(C<"ca020020">), Figure2(C<"ca010241">),
    VoicePage(kMaid, kMaidVoice<510, 20, 3>, u"国じゅうの者が、今の言葉を聞いたはずですわ。"),
    VoicePage(kMaid, kMaidVoice<510, 20, 4>, u"宣戦布告……ですのね。"),
    Figure1(C<"ca020021">), Figure2(C<"ca010040">),
    VoicePage(kRegent, kRegentVoice<510, 20, 5>, u"ええ。あの男は、力で玉座を奪うつもりです。"),
    VoicePage(kRegent, kRegentVoice<510, 20, 6>, u"もはや、試練どころではなくなるやもしれません。"),
    PlainThen(B<"ha140000">), Wait(20, 20), TextWindow(), Figure1(C<"ca040031">),
    VoicePage(kCelestin, kCelestinVoice<510, 20, 1>, u"黒衣の貴族が、目覚めましたか。"),
    VoicePage(kCelestin, kCelestinVoice<510, 20, 2>, u"試練の掟には、闇の者を拒む定めはない。"),
    VoicePage(kCelestin, kCelestinVoice<510, 20, 3>, u"ですが、協会の掟は別です。"),
    VoicePage(kCelestin, kCelestinVoice<510, 20, 4>, u"闇の者が我らの前に立つならば、", u"協会はそれを消し去るのみ。"),
    VoicePage(kCelestin, kCelestinVoice<510, 20, 5>, u"二百年前と同じように。"),
    PlainThen(kPlainBackdrop), Wait(20, 20), TextWindow(), Figure1(C<"ca050631">),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 10>, u"ふふ……人の子らが騒いでいる。"),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 11>, u"協会の坊主どもも、さぞ慌てていることだろう。"),
    Figure1(C<"ca050231">),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 12>, u"さあ、光の御子よ。", u"お前はどう出る？"),
    VoicePage(kRaoul, kRaoulVoice<510, 20, 13>, u"せいぜい、私を楽しませてくれ。"),
    EndScene()
);

constexpr auto kBothBishop = Steps(Figure1(C<"ca040041">), Figure2(C<"ca050020">));
constexpr auto kBothNoble = Steps(Figure1(C<"ca040040">), Figure2(C<"ca050231">));

constexpr auto kDuelAftermath = Steps(
    ClearScreen(), Transition(0), MarkSeen(kFlagDuelAftermathSeen), Music(30, M<"06">), Backdrop(B<"ha100000">),
    Figure1(C<"ca040030">), Transition(30), TextWindow(), Figure1(C<"ca040031">),
    VoicePage(kCelestin, kCelestinVoice<500, 30, 1>, u"主を失った領地は、協会が預かります。"),
    VoicePage(kCelestin, kCelestinVoice<500, 30, 2>, u"そこにおられるのは分かっていますよ、黒衣の貴族。"),
    Figure1(C<"ca050031">), VoicePage(kRaoul, kRaoulVoice<500, 30, 1>, u"協会の司教か。", u"わざわざ出向いてくるとは、ご苦労なことだ。"),
    kBothBishop, VoicePage(kCelestin, kCelestinVoice<500, 30, 3>, u"決闘で倒れた領主の地は、", u"試練の掟により協会の預かりとなる。"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 2>, u"知っている。"),
    kBothBishop, VoicePage(kCelestin, kCelestinVoice<500, 30, 4>, u"ならば、おとなしく引き渡していただこう。"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 3>, u"よかろう。掟は掟だ。"),
    kBothBishop, VoicePage(kCelestin, kCelestinVoice<500, 30, 5>, u"意外ですね。", u"闇の王が、人の掟に従うとは。"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 4>, u"私は試練に加わった身だ。", u"掟を破れば、試練から外される。"),
    kBothBishop, VoicePage(kCelestin, kCelestinVoice<500, 30, 6>, u"殊勝な心がけです。"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 5>, u"だが、勘違いするな。"),
    kBothBishop, VoicePage(kCelestin, kCelestinVoice<500, 30, 7>, u"……何を、です？"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 6>, u"こんな土地など、", u"取り返そうと思えばひと息で取り返せる。"),
    VoicePage(kRaoul, kRaoulVoice<500, 30, 7>, u"見せてやろう。"),
    Overlay(B<"hb000103">), Sound(S<"074">), Figure2(nullptr), Figure1(C<"ca040041">),
    VoicePage(kCelestin, kCelestinVoice<500, 30, 8>, u"くっ……！"),
    Overlay(B<"hb000003">), Figure1(C<"ca041031">), Sound(S<"028">),
    VoicePage(kCelestin, kCelestinVoice<500, 30, 9>, u"……結界が、持ちこたえましたか。", u"手を出せば、協会との戦になりますよ。"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 8>, u"ほう、やるではないか。"),
    kBothBishop, VoicePage(kCelestin, kCelestinVoice<500, 30, 10>, u"協会を侮らぬことです。"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 9>, u"侮ってなどいない。"),
    VoicePage(kRaoul, kRaoulVoice<500, 30, 10>, u"二百年前、お前たちの先達には", u"ずいぶんと世話になったからな。"),
    kBothBishop, VoicePage(kCelestin, kCelestinVoice<500, 30, 11>, u"ならば、分かるでしょう。", u"協会は、闇を決して許さない。"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 11>, u"許されようとは思わん。"),
    VoicePage(kRaoul, kRaoulVoice<500, 30, 12>, u"今日のところは、土地をくれてやる。"),
    kBothBishop, VoicePage(kCelestin, kCelestinVoice<500, 30, 12>, u"……随分と、気前がよいことで。"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 13>, u"この程度の土地に、未練はない。"),
    VoicePage(kRaoul, kRaoulVoice<500, 30, 14>, u"私が欲しいのは、もっと別のものだ。"),
    kBothBishop, VoicePage(kCelestin, kCelestinVoice<500, 30, 13>, u"別のもの？"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 15>, u"お前に話すことではない。"),
    VoicePage(kRaoul, kRaoulVoice<500, 30, 16>, u"司教よ、せいぜい祈っているがいい。"),
    kBothBishop, VoicePage(kCelestin, kCelestinVoice<500, 30, 14>, u"祈りは、協会の務めですから。"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 17>, u"ふ……。", u"では、いずれまた会おう。"),
    kBothBishop, VoicePage(kCelestin, kCelestinVoice<500, 30, 15>, u"二度と会わずに済むことを願いますよ。"),
    kBothNoble, VoicePage(kRaoul, kRaoulVoice<500, 30, 18>, u"それは、お前の神に頼むことだな。"),
    HideTextWindow(), Transition(0), Overlay(B<"hb000001">), Figure2(nullptr), Sound(S<"064">), Wait(20, 20, T<"5">),
    TextWindow(), Figure1(C<"ca040031">),
    VoicePage(kCelestin, kCelestinVoice<500, 30, 16>, u"……消えましたか。"),
    Sound(S<"018">), Figure1(C<"ca040631">),
    VoicePage(kCelestin, kCelestinVoice<500, 30, 17>, u"黒衣の貴族……。", u"いずれ、協会の総力をもって討たねばなりませんね。"),
    EndScene()
);

// clang-format on

constexpr SceneDef kAnnouncementScene = Kit::Scene<kAnnouncement>(u"Scr0520JoinsAnnouncement");
constexpr SceneDef kTavernTalkScene = Kit::Scene<kTavernTalk>(u"Scr0520JoinsTavernTalk");
constexpr SceneDef kReactions[] = {
    Kit::Scene<kReactionOf2>(u"Scr0520JoinsReactionOf2"),
    Kit::Scene<kReactionOf4>(u"Scr0520JoinsReactionOf4"),
    Kit::Scene<kReactionOf7>(u"Scr0520JoinsReactionOf7"),
    Kit::Scene<kReactionOf10>(u"Scr0520JoinsReactionOf10"),
    Kit::Scene<kReactionOf11>(u"Scr0520JoinsReactionOf11"),
    Kit::Scene<kReactionOf28>(u"Scr0520JoinsReactionOf28"),
};
constexpr int kReactingUnits[] = { 2, 4, 7, 10, 11, 28 };

// The joining: the announcement, the reactions of the living (in the game
// only), then the town's gossip.
int BlackNobleJoins(CGTavScr& s)
{
    RunScene(s, kAnnouncementScene);
    s.ReplayMode() = s.Data->IsFunMode();
    if (!s.ReplayMode())
    {
        for (int i = 0; i < 6; ++i)
        {
            s.Result() = GetUnitField(s, kReactingUnits[i], kLifeSelector);
            if (s.Result() == kAlive)
                RunScene(s, kReactions[i]);
        }
    }
    return RunScene(s, kTavernTalkScene);
}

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

std::span<const SceneDef> BlackNobleTrialScenes()
{
    return kScenes;
}

} // namespace GTav
