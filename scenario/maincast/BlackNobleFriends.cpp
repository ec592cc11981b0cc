// Want to be friends: the stranger who ended the riots comes to claim the
// princess's promise, shows himself as the black noble, asks for no more
// than an afternoon's tea and her friendship, and leaves her a black rose
// that calls him. The regent and the maid then weigh the danger against the
// chance to learn his weakness.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/CGTavScr.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

constexpr int kRoseGoods = 1292;

// The voices of the scene, by line.
template <int Line> constexpr const char16_t* VR = kRaoulVoice<520, 60, Line>;
template <int Line> constexpr const char16_t* VG = kRegentVoice<520, 60, Line>;
template <int Line> constexpr const char16_t* VM = kMaidVoice<520, 60, Line>;

// clang-format off

constexpr const char16_t* kCallRegent = u"摂政！";
constexpr const char16_t* kScream = u"きゃあああっ！";
constexpr const char16_t* kAsIThought = u"やっぱり、あなただったのね";
constexpr const char16_t* kGladly = u"喜んで";
constexpr const char16_t* kKeepPromise = u"約束は守るわ";
constexpr const char16_t* kNoSuchPromise = u"そんな約束、知らないわ";
constexpr const char16_t* kThankYou = u"ありがとう";
constexpr const char16_t* kWhatDidYouSay = u"今、何て言ったの？";
constexpr const char16_t* kNoFriend = u"いやよ";
constexpr const char16_t* kThinkAboutIt = u"考えておくわ";

constexpr auto kRegentSays = Steps(Figure1(C<"ca020021">), Figure2(C<"ca010040">));
constexpr auto kMaidSays = Steps(Figure1(C<"ca020020">), Figure2(C<"ca010041">));

constexpr auto kWantToBeFriends = Steps(
    // The arrival.
    Music(30, M<"06">), ClearScreen(), HideTextWindow(), Transition(0), Figure1(C<"ca020030">), Backdrop(B<"ha070000">),
    Wait(10, 10), TextWindow(), Face(kPrincessFace), Figure1(C<"ca020031">),
    VoicePage(kRegent, VG<1>, u"姫様、辺境の領主殿がお見えになりました。"),
    HideTextWindow(), Sound(S<"058">), Pause(10),
    Figure1(C<"ca020030">), Face(C<"ca050101">), TextWindow(), Sound(nullptr),
    VoicePage(kStranger, VR<1>, u"お約束どおり、参上した。"),
    Face(kPrincessFace), Figure1(C<"ca020631">), VoicePage(kRegent, VG<2>, u"あれ以来、闇の眷属の騒ぎはぴたりと止みました。"),
    Face(C<"ca050101">), Figure1(C<"ca020030">), VoicePage(kStranger, VR<2>, u"言ったとおりだろう。"),
    Face(kPrincessFace), Figure1(C<"ca020031">), VoicePage(kRegent, VG<3>, u"……いったい、どのような手を使われたのか。"),
    Face(C<"ca050101">), Figure1(C<"ca020030">), VoicePage(kStranger, VR<3>, u"なに、ひと声かけただけのこと。"),
    Face(kPrincessFace), Figure1(C<"ca020631">), VoicePage(kRegent, VG<4>, u"ひと声で……？"),
    Face(C<"ca050101">), Figure1(C<"ca020030">), VoicePage(kStranger, VR<4>, u"黒衣の貴族の名を騙って暴れた愚か者ども。", u"まったく、笑わせてくれる。"),
    VoicePage(kStranger, VR<5>, u"本物が目の前に現れたときの、", u"あの怯えた顔を見せてやりたかった。"),
    // The revelation.
    HideTextWindow(), Music(30, nullptr), Figure1(nullptr), Figure2(C<"ca050031">), Sound(S<"051">),
    Transition(30, T<"6">), Pause(30), Pause(30),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kRaoul, VR<6>, u"そう、私こそが黒衣の貴族、ラウルだ。"),
    Music(0, M<"13">), Overlay(B<"hb000103">), Sound(S<"024">), Wait(30, 30),
    Figure2(C<"ca050030">), CastFace<Cast::kRegent, 0, 1>(),
    VoicePage(kRegent, VG<5>, u"なっ……黒衣の貴族だと！？"),
    Face(nullptr), Sound(S<"020">), Wait(10, 20, T<"6">),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/0520.txt(2867)", kCallRegent, kScream, kAsIThought),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), PrincessSays(kCallRegent),
    CastFace<Cast::kRegent, 0, 1>(), VoicePage(kRegent, VG<6>, u"姫様、近づいてはなりません！"),
    Face(kPrincessFace), Figure2(C<"ca050041">), VoicePage(kRaoul, VR<7>, u"そう構えるな。", u"今日は争いに来たのではない。"),
    Goto(4),
    Label(2), PrincessSays(kScream),
    Figure2(C<"ca050031">), VoicePage(kRaoul, VR<8>, u"ははは、そう怯えるな。", u"取って食いはせん。"),
    Goto(4),
    Label(3), PrincessSays(kAsIThought),
    Figure2(C<"ca050031">), VoicePage(kRaoul, VR<9>, u"ほう、気づいていたか。"),
    VoicePage(kRaoul, VR<10>, u"さすがは光の御子。", u"祭りの夜から、お見通しだったわけだ。"),
    Label(4),
    // The claim.
    Figure1(C<"ca010721">), Figure2(C<"ca050040">),
    VoicePage(kMaid, VM<1>, u"姫様っ！　ご無事ですか！"),
    Figure1(C<"ca010020">), Figure2(C<"ca050041">),
    VoicePage(kRaoul, VR<11>, u"騒ぐな、侍女。", u"私は約束の見返りをいただきに来ただけだ。"),
    Figure1(C<"ca010221">), Figure2(C<"ca050040">),
    VoicePage(kMaid, VM<2>, u"見返り……？", u"姫様に何をさせるおつもりです！"),
    Music(0, nullptr), Figure1(C<"ca010020">), Figure2(C<"ca050041">),
    VoicePage(kRaoul, VR<12>, u"今日の午後、一刻ばかり。", u"姫君と、茶を飲ませてもらいたい。"),
    Music(30, M<"12">), Figure1(C<"ca020421">), Figure2(C<"ca050040">),
    VoicePage(kRegent, VG<7>, u"……茶、だと？"),
    Figure1(C<"ca020020">), Figure2(C<"ca050041">),
    VoicePage(kRaoul, VR<13>, u"そうだ。それだけだ。"),
    Figure1(C<"ca020221">), Figure2(C<"ca050040">),
    VoicePage(kRegent, VG<8>, u"闇の王が、それだけのために？"),
    Figure1(C<"ca020020">), Figure2(C<"ca050041">),
    VoicePage(kRaoul, VR<14>, u"私は知りたいのだ。", u"この娘が、人の上に立つにふさわしい者なのかを。"),
    VoicePage(kRaoul, VR<15>, u"そして叶うなら、", u"この娘の個人的な友となりたい。"),
    Figure2(C<"ca050040">), ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/0520.txt(3097)", kGladly, kKeepPromise, kNoSuchPromise),
    Branch(5, 6, 7),
    Goto(8),
    Label(5), PrincessSays(kGladly),
    Figure2(C<"ca050041">), VoicePage(kRaoul, VR<16>, u"話が早くて助かる。"),
    Figure2(C<"ca050141">), VoicePage(kRaoul, VR<17>, u"では、支度をしてもらおう。"),
    Goto(8),
    Label(6), PrincessSays(kKeepPromise),
    Figure1(C<"ca010421">), VoicePage(kMaid, VM<3>, u"姫様、なにも律儀に守らずとも……。"),
    Figure1(C<"ca010020">), Figure2(C<"ca050141">), VoicePage(kRaoul, VR<18>, u"よい心がけだ、姫君。"),
    Figure2(C<"ca050041">), VoicePage(kRaoul, VR<19>, u"約束を守る者は、信頼に値する。"),
    VoicePage(kRaoul, VR<20>, u"そういう者は、嫌いではない。"),
    Goto(8),
    Label(7), PrincessSays(kNoSuchPromise),
    Figure1(C<"ca010421">), VoicePage(kMaid, VM<4>, u"そうですわ、あのような約束、無効ですわ！"),
    Figure2(C<"ca050141">), VoicePage(kRaoul, VR<21>, u"ほう、約束を反故にするか。"),
    Figure2(C<"ca050041">), VoicePage(kRaoul, VR<22>, u"だが、お前は自分の名にかけて誓ったのだぞ。"),
    VoicePage(kRaoul, VR<23>, u"名にかけた誓いは、魂を縛る。", u"試してみるがいい。"),
    Overlay(B<"hb000001">), Sound(S<"064">), Backdrop(kPlainBackdrop), Figure1(nullptr), Figure2(nullptr), Wait(10, 10),
    CastFace<Cast::kMaid, 0, 1>(), VoicePage(kMaid, VM<5>, u"姫様！？　どうなさいました！"),
    Backdrop(B<"ha070000">), Face(kPrincessFace), Figure2(C<"ca050011">), Wait(10, 10),
    VoicePage(kRaoul, VR<24>, u"体が勝手に動くだろう？"),
    VoicePage(kRaoul, VR<25>, u"お前の体は、もう約束を破ることができぬのだ。"),
    Label(8),
    // The tea.
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(B<"ha250000">), Figure1(C<"ca010020">), Figure2(C<"ca050040">), Wait(10, 10), TextWindow(),
    Face(kPrincessFace),
    Figure1(C<"ca010021">), VoicePage(kMaid, VM<6>, u"……お茶をお持ちしました。"),
    Figure1(C<"ca010020">), Figure2(C<"ca050041">), VoicePage(kRaoul, VR<26>, u"ほう、よい香りだ。"),
    Figure1(C<"ca010021">), Figure2(C<"ca050040">), VoicePage(kMaid, VM<7>, u"毒など入っておりませんから、ご安心を。"),
    Figure1(C<"ca010020">), Figure2(C<"ca050041">), VoicePage(kRaoul, VR<27>, u"入っていたところで、私には効かんよ。"),
    Figure1(C<"ca010021">), Figure2(C<"ca050040">), VoicePage(kMaid, VM<8>, u"……そうでしょうとも。"),
    Figure1(C<"ca010020">), Figure2(C<"ca050041">), VoicePage(kRaoul, VR<28>, u"うむ、うまい。", u"お前の侍女は、茶を淹れる腕がいいな。"),
    Figure1(C<"ca010021">), Figure2(C<"ca050040">), VoicePage(kMaid, VM<9>, u"お褒めにあずかり光栄ですわ。", u"では、わたくしは控えておりますので。"),
    Figure1(nullptr), Figure2(C<"ca050031">),
    VoicePage(kRaoul, VR<29>, u"祭りの夜を、覚えているか。"),
    VoicePage(kRaoul, VR<30>, u"男装したお前と踊った、あの夜だ。"),
    Figure2(C<"ca050131">),
    VoicePage(kRaoul, VR<31>, u"あのときの少年の格好も悪くなかったが、", u"今日の装いもよく似合っている。"),
    VoicePage(kRaoul, VR<32>, u"……もっとも、もう少し", u"華やかなドレスでもよいと思うがな。"),
    Figure2(C<"ca050030">), ClearText(), Transition(0),
    Choose(u"scr/0520.txt(3249)", kThankYou, kWhatDidYouSay, kSilence),
    Branch(9, 10, 11),
    Goto(12),
    Label(9), PrincessSays(kThankYou), Figure2(C<"ca050131">), VoicePage(kRaoul, VR<33>, u"素直でよろしい。"), Goto(12),
    Label(10), PrincessSays(kWhatDidYouSay), Figure2(C<"ca050131">), VoicePage(kRaoul, VR<34>, u"ふふ、怒った顔もよい。"), Goto(12),
    Label(11), PrincessSays(kSilence), Figure2(C<"ca050131">), VoicePage(kRaoul, VR<35>, u"だんまりか。", u"まあ、それもよかろう。"),
    Label(12),
    Figure2(C<"ca050031">),
    VoicePage(kRaoul, VR<36>, u"お前と話していて、分かったことがある。"),
    VoicePage(kRaoul, VR<37>, u"お前には、恐れというものがない。"),
    VoicePage(kRaoul, VR<38>, u"闇の王を前にしても、", u"その目は少しも揺らがなかった。"),
    VoicePage(kRaoul, VR<39>, u"その意志は、まるで太陽のように輝いている。"),
    VoicePage(kRaoul, VR<40>, u"二百年前、私はそういう光を見たことがある。"),
    VoicePage(kRaoul, VR<41>, u"私を封じた、あの男の目だ。"),
    VoicePage(kRaoul, VR<42>, u"……だからこそ、だ。"),
    VoicePage(kRaoul, VR<43>, u"リュシエンヌ。私はお前の友になりたい。"),
    Figure2(C<"ca050030">), ClearText(), Transition(0),
    Choose(u"scr/0520.txt(3453)", kGladly, kNoFriend, kThinkAboutIt),
    Branch(13, 14, 15),
    Goto(16),
    Label(13), PrincessSays(kGladly),
    Figure2(C<"ca050031">), VoicePage(kRaoul, VR<44>, u"そうか……そうか。"),
    VoicePage(kRaoul, VR<45>, u"ならば、友の証にこれを。", u"黒い薔薇だ。造りものだがな。"),
    CastFace<Cast::kMaid, 0, 1>(), Figure2(C<"ca050030">), VoicePage(kMaid, VM<10>, u"まあ、黒い薔薇……。"),
    Face(kPrincessFace), Figure2(C<"ca050031">), VoicePage(kRaoul, VR<46>, u"会いたくなったら、この薔薇を我が地へ送るがいい。", u"すぐに駆けつけよう。"),
    Goto(16),
    Label(14), PrincessSays(kNoFriend),
    Figure2(C<"ca050031">), VoicePage(kRaoul, VR<47>, u"つれないな。"),
    CastFace<Cast::kMaid, 0, 1>(), Figure2(C<"ca050030">), VoicePage(kMaid, VM<11>, u"当然ですわ。"),
    Face(kPrincessFace), Figure2(C<"ca050031">), VoicePage(kRaoul, VR<48>, u"では、これだけでも受け取ってくれ。", u"黒い薔薇だ。造りものだがな。"),
    CastFace<Cast::kMaid, 0, 1>(), Figure2(C<"ca050030">), VoicePage(kMaid, VM<10>, u"まあ、黒い薔薇……。"),
    Face(kPrincessFace), Figure2(C<"ca050031">), VoicePage(kRaoul, VR<49>, u"気が変わったら、この薔薇を我が地へ送るがいい。"),
    Goto(16),
    Label(15), PrincessSays(kThinkAboutIt),
    Figure2(C<"ca050031">), VoicePage(kRaoul, VR<50>, u"よかろう。答えは急がぬ。", u"その代わり、これを預けておく。"),
    CastFace<Cast::kMaid, 0, 1>(), Figure2(C<"ca050030">), VoicePage(kMaid, VM<10>, u"まあ、黒い薔薇……。"),
    Face(kPrincessFace), Figure2(C<"ca050031">), VoicePage(kRaoul, VR<51>, u"答えが決まったら、この薔薇を我が地へ送れ。"),
    Label(16),
    // The farewell.
    Figure2(C<"ca050031">),
    VoicePage(kRaoul, VR<52>, u"今日は楽しかった。"),
    VoicePage(kRaoul, VR<53>, u"久しぶりに、よい午後を過ごした。"),
    VoicePage(kRaoul, VR<54>, u"呼ばれれば、いつでも来よう。"),
    Figure2(C<"ca050131">),
    VoicePage(kRaoul, VR<55>, u"……では、また会おう。"),
    VoicePage(kRaoul, VR<56>, u"我が友、リュシエンヌ。"),
    Music(20, nullptr), Figure2(nullptr), Sound(S<"008">), Wait(20, 30), Pause(30),
    FadeOutScene(),
    ReplayGuard(), IfReplay(17),
    Face(C<"ce700001">), Sound(S<"068">), GiveItem(kRoseGoods), TextWindow(), GoodsPage(kRoseGoods),
    Label(17), FadeOutScene(),
    // The council.
    HideTextWindow(), Music(0, M<"06">), Backdrop(B<"ha080000">), Figure1(C<"ca020020">), Figure2(C<"ca010040">),
    Wait(10, 10), Face(kPrincessFace), TextWindow(),
    kRegentSays, VoicePage(kRegent, VG<9>, u"……行きましたか。"),
    kMaidSays, VoicePage(kMaid, VM<14>, u"生きた心地がいたしませんでしたわ。"),
    kRegentSays, VoicePage(kRegent, VG<10>, u"あれが、黒衣の貴族……。", u"古の闇の王その人です。"),
    VoicePage(kRegent, VG<11>, u"多くの騎士を屠り、二人の王を殺した男。"),
    kMaidSays, VoicePage(kMaid, VM<15>, u"そのような方が、お茶を飲みに来ただけだなんて。"),
    kRegentSays, VoicePage(kRegent, VG<12>, u"騒ぎを起こしたのも、あの男の企みでしょう。"),
    VoicePage(kRegent, VG<13>, u"騒ぎを収める見返りに約束を取りつける。", u"最初から、それが狙いだったに違いない。"),
    kMaidSays, VoicePage(kMaid, VM<16>, u"なんて回りくどいことを……。"),
    kRegentSays, VoicePage(kRegent, VG<14>, u"ですが、ひとつ気になることがあります。"),
    kMaidSays, VoicePage(kMaid, VM<17>, u"何ですの？"),
    kRegentSays, VoicePage(kRegent, VG<15>, u"騎士王以来、あの男にここまで近づいた者は", u"誰もいないということです。"),
    VoicePage(kRegent, VG<16>, u"友として近づけば、", u"あの男の弱みを知ることができるかもしれない。"),
    kMaidSays, VoicePage(kMaid, VM<18>, u"姫様を、危険な目に遭わせるおつもりですか！"),
    kRegentSays, VoicePage(kRegent, VG<17>, u"危険は承知の上だ。"),
    VoicePage(kRegent, VG<18>, u"だが、あの男を討つ手立ては、", u"今のところ何ひとつないのだ。"),
    kMaidSays, VoicePage(kMaid, VM<19>, u"……それは、そうですけれど。"),
    kRegentSays, VoicePage(kRegent, VG<19>, u"あの男は姫様に興味を持っている。"),
    VoicePage(kRegent, VG<20>, u"それを利用しない手はない。"),
    kMaidSays, VoicePage(kMaid, VM<20>, u"わたくしは反対です。", u"ですが、姫様がお決めになるなら従います。"),
    kRegentSays, VoicePage(kRegent, VG<21>, u"姫様、どうか慎重に。"),
    kMaidSays, VoicePage(kMaid, VM<21>, u"あの薔薇は、姫様がお持ちになっていてくださいませ。"),
    kRegentSays, VoicePage(kRegent, VG<22>, u"それと、もうひとつ。"),
    VoicePage(kRegent, VG<23>, u"黒衣の貴族がこの城に入ったことは、", u"誰にも知られてはなりません。"),
    kMaidSays, VoicePage(kMaid, VM<22>, u"諸侯に知られたら、大変なことになりますものね。"),
    kRegentSays, VoicePage(kRegent, VG<24>, u"ああ。姫様が闇と通じていると、", u"あらぬ噂を立てられかねない。"),
    VoicePage(kRegent, VG<25>, u"今日のことは、ここにいる者だけの秘密だ。"),
    kMaidSays, VoicePage(kMaid, VM<23>, u"承知いたしました。"),
    kRegentSays, VoicePage(kRegent, VG<26>, u"よいな、皆の者。", u"固く口を閉ざすように。"),
    EndScene()
);

// clang-format on

constexpr SceneDef kScenes[] = {
    Kit::Scene<kWantToBeFriends>(u"Scr0520WantToBeFriends"),
};

} // namespace

std::span<const SceneDef> BlackNobleFriendsScenes()
{
    return kScenes;
}

} // namespace GTav
