// Want to be friends: the stranger who ended the riots comes to claim the
// princess's promise, shows himself as the black noble, asks for no more
// than an afternoon's tea and her friendship, and leaves her a black rose
// that calls him. The regent and the maid then weigh the danger against the
// chance to learn his weakness.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/kit/SceneScript.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// Goods code handed to GiveItem and then to GoodsPage after the farewell. Both calls read this one
// constant, so the page that is shown always matches the item that was just given.
constexpr int kRoseGoods = 1292;

// clang-format off
constexpr const char16_t* kCallRegent = u"摂政！";
// Second option of the first choice. Branch sends it to WantToBeFriends::Scream, where the same
// pointer becomes the princess's spoken line, so the option text and her line cannot drift apart.
constexpr const char16_t* kScream = u"きゃあああっ！";
// Third option of the first choice. Its branch is the only one of the three with no Goto, because
// the Claim label comes straight after it and control falls into it.
constexpr const char16_t* kAsIThought = u"やっぱり、あなただったのね";
// Shared by two choices: it is the first option when Raoul asks for tea and the first option when
// he asks for friendship. Each choice's Branch sends the same text to a different label (Gladly or
// GladlyFriends).
constexpr const char16_t* kGladly = u"喜んで";
// Second option of the tea choice. Its branch lets the maid object and Raoul approve, then jumps
// to Tea.
constexpr const char16_t* kKeepPromise = u"約束は守るわ";
// Third option of the tea choice. Its branch flashes an overlay with a sound and clears both
// figure layers on a plain backdrop. It then restores the hall backdrop with only Raoul on Figure2
// and falls into Tea without a Goto.
constexpr const char16_t* kNoSuchPromise = u"そんな約束、知らないわ";
// First option of the choice after Raoul's remark on her dress. That prompt keeps the current
// face, and the option is echoed under the ThankYou label.
constexpr const char16_t* kThankYou = u"ありがとう";
// Second option of the same choice; Raoul's reply under WhatDidYouSay reuses figure pose 13 like
// the other two answers.
constexpr const char16_t* kWhatDidYouSay = u"今、何て言ったの？";
// Second option of the friendship choice. Even this refusal leads to the maid's line and the rose
// being offered, so the rose is offered whichever of the three friendship answers is picked.
constexpr const char16_t* kNoFriend = u"いやよ";
// Third option of the friendship choice. Its branch is last before Farewell and falls into it
// without a Goto.
constexpr const char16_t* kThinkAboutIt = u"考えておくわ";

// Step pair for a regent line in the council: the regent's speaking pose on Figure1 and the maid's
// silent pose on Figure2. It goes before each Speaks<Cast::kRegent> so that the figure shown as
// active matches the voice.
constexpr auto kRegentSays = Steps(Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2));
// Mirror of kRegentSays: the regent is silent and the maid speaks, with the same layers. The
// council alternates the two pairs before each line, and a speaker who has two lines in a row
// takes the pair only once.
constexpr auto kMaidSays = Steps(Silent<Cast::kRegent, 2>(Layer::Figure1), Speaking<Cast::kMaid, 4>(Layer::Figure2));

// Labels for Branch, Goto, Label and IfReplay inside kWantToBeFriends; each name is placed by
// exactly one Label step. The shared "gladly" text needs two names (Gladly for the tea,
// GladlyFriends for friendship) because the two choices join at different places. End is only
// reached by IfReplay or by falling through after the rose page.
enum class WantToBeFriends { CallRegent = 1, Scream, AsIThought, Claim, Gladly, KeepPromise, NoSuchPromise, Tea, ThankYou, WhatDidYouSay, Silence, AfterTea, GladlyFriends, NoFriend, ThinkAboutIt, Farewell, End };
// One linear step list with four choice points. Each Choose is followed by a Branch over its
// labels in option order, then a Goto to that choice's join label, so control reaches the join
// even when Branch takes none of its labels. In each group the first branches end in a Goto to the
// join and the last branch sits directly above it. After the farewell, IfReplay(End) can skip the
// rose notice, GiveItem and GoodsPage. The FadeOutScene after End runs on both paths, and so does
// the council.
constexpr auto kWantToBeFriends = Steps(
    // The arrival.
    Music(30, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0), Silent<Cast::kRegent, 3>(Layer::Figure1), Backdrop(kBac<"ha070000">),
    Wait(10, 10), WindowWithFace(), Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 520, 60, 1>(), u"姫様、辺境の領主殿がお見えになりました。"),
    HideTextWindow(), Sound(kSnd<"058">), Pause(10),
    Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kRaoul, 10, 1>(), TextWindow(), Sound(nullptr),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 60, 1>(), u"お約束どおり、参上した。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 63>(Layer::Figure1, Voice<Cast::kRegent, 520, 60, 2>(), u"あれ以来、闇の眷属の騒ぎはぴたりと止みました。"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 60, 2>(), u"言ったとおりだろう。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 520, 60, 3>(), u"……いったい、どのような手を使われたのか。"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 60, 3>(), u"なに、ひと声かけただけのこと。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 63>(Layer::Figure1, Voice<Cast::kRegent, 520, 60, 4>(), u"ひと声で……？"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 60, 4>(), u"黒衣の貴族の名を騙って暴れた愚か者ども。", u"まったく、笑わせてくれる。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 60, 5>(), u"本物が目の前に現れたときの、", u"あの怯えた顔を見せてやりたかった。"),
    // The revelation.
    HideTextWindow(), Music(30, nullptr), ClearLayer(Layer::Figure1), Speaking<Cast::kRaoul, 3>(Layer::Figure2), Sound(kSnd<"051">),
    Transition(30, kTrs<"6">), Pause(30), Pause(30),
    WindowWithFace(),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 6>(), u"そう、私こそが黒衣の貴族、ラウルだ。"),
    Music(0, kMus<"13">), Overlay(kBac<"hb000103">), Sound(kSnd<"024">), Wait(30, 30),
    Silent<Cast::kRaoul, 3>(Layer::Figure2), CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 5>(), u"なっ……黒衣の貴族だと！？"),
    ClearLayer(Layer::Face), Sound(kSnd<"020">), Wait(10, 20, kTrs<"6">),
    ChoicePrompt(),
    Choose(u"scr/0520.txt(2867)", kCallRegent, kScream, kAsIThought),
    Branch(WantToBeFriends::CallRegent, WantToBeFriends::Scream, WantToBeFriends::AsIThought),
    Goto(WantToBeFriends::Claim),
    Label(WantToBeFriends::CallRegent), Speaks<Cast::kPrincess>(kCallRegent),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 6>(), u"姫様、近づいてはなりません！"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 7>(), u"そう構えるな。", u"今日は争いに来たのではない。"),
    Goto(WantToBeFriends::Claim),
    Label(WantToBeFriends::Scream), Speaks<Cast::kPrincess>(kScream),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 8>(), u"ははは、そう怯えるな。", u"取って食いはせん。"),
    Goto(WantToBeFriends::Claim),
    Label(WantToBeFriends::AsIThought), Speaks<Cast::kPrincess>(kAsIThought),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 9>(), u"ほう、気づいていたか。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 10>(), u"さすがは光の御子。", u"祭りの夜から、お見通しだったわけだ。"),
    Label(WantToBeFriends::Claim),
    // The claim.
    Speaking<Cast::kMaid, 72>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 1>(), u"姫様っ！　ご無事ですか！"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 11>(), u"騒ぐな、侍女。", u"私は約束の見返りをいただきに来ただけだ。"),
    Speaking<Cast::kMaid, 22>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 2>(), u"見返り……？", u"姫様に何をさせるおつもりです！"),
    Music(0, nullptr), Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 12>(), u"今日の午後、一刻ばかり。", u"姫君と、茶を飲ませてもらいたい。"),
    Music(30, kMus<"12">), Speaking<Cast::kRegent, 42>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 7>(), u"……茶、だと？"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 13>(), u"そうだ。それだけだ。"),
    Speaking<Cast::kRegent, 22>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 8>(), u"闇の王が、それだけのために？"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 14>(), u"私は知りたいのだ。", u"この娘が、人の上に立つにふさわしい者なのかを。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 15>(), u"そして叶うなら、", u"この娘の個人的な友となりたい。"),
    Silent<Cast::kRaoul, 4>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/0520.txt(3097)", kGladly, kKeepPromise, kNoSuchPromise),
    Branch(WantToBeFriends::Gladly, WantToBeFriends::KeepPromise, WantToBeFriends::NoSuchPromise),
    Goto(WantToBeFriends::Tea),
    Label(WantToBeFriends::Gladly), Speaks<Cast::kPrincess>(kGladly),
    Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 16>(), u"話が早くて助かる。"),
    Speaks<Cast::kRaoul, 14>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 17>(), u"では、支度をしてもらおう。"),
    Goto(WantToBeFriends::Tea),
    Label(WantToBeFriends::KeepPromise), Speaks<Cast::kPrincess>(kKeepPromise),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 520, 60, 3>(), u"姫様、なにも律儀に守らずとも……。"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 14>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 18>(), u"よい心がけだ、姫君。"),
    Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 19>(), u"約束を守る者は、信頼に値する。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 20>(), u"そういう者は、嫌いではない。"),
    Goto(WantToBeFriends::Tea),
    Label(WantToBeFriends::NoSuchPromise), Speaks<Cast::kPrincess>(kNoSuchPromise),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, Voice<Cast::kMaid, 520, 60, 4>(), u"そうですわ、あのような約束、無効ですわ！"),
    Speaks<Cast::kRaoul, 14>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 21>(), u"ほう、約束を反故にするか。"),
    Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 22>(), u"だが、お前は自分の名にかけて誓ったのだぞ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 23>(), u"名にかけた誓いは、魂を縛る。", u"試してみるがいい。"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"064">), Backdrop(kPlainBackdrop), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Wait(10, 10),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 5>(), u"姫様！？　どうなさいました！"),
    Backdrop(kBac<"ha070000">), CastFace<Cast::kPrincess, 0, 1>(), Speaking<Cast::kRaoul, 1>(Layer::Figure2), Wait(10, 10),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 24>(), u"体が勝手に動くだろう？"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 25>(), u"お前の体は、もう約束を破ることができぬのだ。"),
    Label(WantToBeFriends::Tea),
    // The tea.
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha250000">), Silent<Cast::kMaid, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 520, 60, 6>(), u"……お茶をお持ちしました。"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 26>(), u"ほう、よい香りだ。"),
    Speaking<Cast::kMaid, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 7>(), u"毒など入っておりませんから、ご安心を。"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 27>(), u"入っていたところで、私には効かんよ。"),
    Speaking<Cast::kMaid, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 8>(), u"……そうでしょうとも。"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 28>(), u"うむ、うまい。", u"お前の侍女は、茶を淹れる腕がいいな。"),
    Speaking<Cast::kMaid, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 9>(), u"お褒めにあずかり光栄ですわ。", u"では、わたくしは控えておりますので。"),
    ClearLayer(Layer::Figure1), Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 29>(), u"祭りの夜を、覚えているか。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 30>(), u"男装したお前と踊った、あの夜だ。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 31>(), u"あのときの少年の格好も悪くなかったが、", u"今日の装いもよく似合っている。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 32>(), u"……もっとも、もう少し", u"華やかなドレスでもよいと思うがな。"),
    Silent<Cast::kRaoul, 3>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/0520.txt(3249)", kThankYou, kWhatDidYouSay, kSilence),
    Branch(WantToBeFriends::ThankYou, WantToBeFriends::WhatDidYouSay, WantToBeFriends::Silence),
    Goto(WantToBeFriends::AfterTea),
    Label(WantToBeFriends::ThankYou), Speaks<Cast::kPrincess>(kThankYou), Speaks<Cast::kRaoul, 13>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 33>(), u"素直でよろしい。"), Goto(WantToBeFriends::AfterTea),
    Label(WantToBeFriends::WhatDidYouSay), Speaks<Cast::kPrincess>(kWhatDidYouSay), Speaks<Cast::kRaoul, 13>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 34>(), u"ふふ、怒った顔もよい。"), Goto(WantToBeFriends::AfterTea),
    Label(WantToBeFriends::Silence), Speaks<Cast::kPrincess>(kSilence), Speaks<Cast::kRaoul, 13>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 35>(), u"だんまりか。", u"まあ、それもよかろう。"),
    Label(WantToBeFriends::AfterTea),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 36>(), u"お前と話していて、分かったことがある。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 37>(), u"お前には、恐れというものがない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 38>(), u"闇の王を前にしても、", u"その目は少しも揺らがなかった。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 39>(), u"その意志は、まるで太陽のように輝いている。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 40>(), u"二百年前、私はそういう光を見たことがある。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 41>(), u"私を封じた、あの男の目だ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 42>(), u"……だからこそ、だ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 43>(), u"リュシエンヌ。私はお前の友になりたい。"),
    Silent<Cast::kRaoul, 3>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/0520.txt(3453)", kGladly, kNoFriend, kThinkAboutIt),
    Branch(WantToBeFriends::GladlyFriends, WantToBeFriends::NoFriend, WantToBeFriends::ThinkAboutIt),
    Goto(WantToBeFriends::Farewell),
    Label(WantToBeFriends::GladlyFriends), Speaks<Cast::kPrincess>(kGladly),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 44>(), u"そうか……そうか。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 45>(), u"ならば、友の証にこれを。", u"黒い薔薇だ。造りものだがな。"),
    CastFace<Cast::kMaid, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 10>(), u"まあ、黒い薔薇……。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 46>(), u"会いたくなったら、この薔薇を我が地へ送るがいい。", u"すぐに駆けつけよう。"),
    Goto(WantToBeFriends::Farewell),
    Label(WantToBeFriends::NoFriend), Speaks<Cast::kPrincess>(kNoFriend),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 47>(), u"つれないな。"),
    CastFace<Cast::kMaid, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 11>(), u"当然ですわ。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 48>(), u"では、これだけでも受け取ってくれ。", u"黒い薔薇だ。造りものだがな。"),
    CastFace<Cast::kMaid, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 10>(), u"まあ、黒い薔薇……。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 49>(), u"気が変わったら、この薔薇を我が地へ送るがいい。"),
    Goto(WantToBeFriends::Farewell),
    Label(WantToBeFriends::ThinkAboutIt), Speaks<Cast::kPrincess>(kThinkAboutIt),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 50>(), u"よかろう。答えは急がぬ。", u"その代わり、これを預けておく。"),
    CastFace<Cast::kMaid, 0, 1>(), Silent<Cast::kRaoul, 3>(Layer::Figure2), Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 10>(), u"まあ、黒い薔薇……。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 51>(), u"答えが決まったら、この薔薇を我が地へ送れ。"),
    Label(WantToBeFriends::Farewell),
    // The farewell.
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 52>(), u"今日は楽しかった。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 53>(), u"久しぶりに、よい午後を過ごした。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 54>(), u"呼ばれれば、いつでも来よう。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, Voice<Cast::kRaoul, 520, 60, 55>(), u"……では、また会おう。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 520, 60, 56>(), u"我が友、リュシエンヌ。"),
    Music(20, nullptr), ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30), Pause(30),
    FadeOutScene(),
    ReplayGuard(), IfReplay(WantToBeFriends::End),
    CastFace<Cast::kRoseNotice, 0, 1>(), Sound(kSnd<"068">), GiveItem(kRoseGoods), TextWindow(), GoodsPage(kRoseGoods),
    Label(WantToBeFriends::End), FadeOutScene(),
    // The council.
    HideTextWindow(), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">), Silent<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Wait(10, 10), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    kRegentSays, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 9>(), u"……行きましたか。"),
    kMaidSays, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 14>(), u"生きた心地がいたしませんでしたわ。"),
    kRegentSays, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 10>(), u"あれが、黒衣の貴族……。", u"古の闇の王その人です。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 11>(), u"多くの騎士を屠り、二人の王を殺した男。"),
    kMaidSays, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 15>(), u"そのような方が、お茶を飲みに来ただけだなんて。"),
    kRegentSays, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 12>(), u"騒ぎを起こしたのも、あの男の企みでしょう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 13>(), u"騒ぎを収める見返りに約束を取りつける。", u"最初から、それが狙いだったに違いない。"),
    kMaidSays, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 16>(), u"なんて回りくどいことを……。"),
    kRegentSays, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 14>(), u"ですが、ひとつ気になることがあります。"),
    kMaidSays, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 17>(), u"何ですの？"),
    kRegentSays, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 15>(), u"騎士王以来、あの男にここまで近づいた者は", u"誰もいないということです。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 16>(), u"友として近づけば、", u"あの男の弱みを知ることができるかもしれない。"),
    kMaidSays, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 18>(), u"姫様を、危険な目に遭わせるおつもりですか！"),
    kRegentSays, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 17>(), u"危険は承知の上だ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 18>(), u"だが、あの男を討つ手立ては、", u"今のところ何ひとつないのだ。"),
    kMaidSays, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 19>(), u"……それは、そうですけれど。"),
    kRegentSays, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 19>(), u"あの男は姫様に興味を持っている。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 20>(), u"それを利用しない手はない。"),
    kMaidSays, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 20>(), u"わたくしは反対です。", u"ですが、姫様がお決めになるなら従います。"),
    kRegentSays, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 21>(), u"姫様、どうか慎重に。"),
    kMaidSays, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 21>(), u"あの薔薇は、姫様がお持ちになっていてくださいませ。"),
    kRegentSays, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 22>(), u"それと、もうひとつ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 23>(), u"黒衣の貴族がこの城に入ったことは、", u"誰にも知られてはなりません。"),
    kMaidSays, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 22>(), u"諸侯に知られたら、大変なことになりますものね。"),
    kRegentSays, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 24>(), u"ああ。姫様が闇と通じていると、", u"あらぬ噂を立てられかねない。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 25>(), u"今日のことは、ここにいる者だけの秘密だ。"),
    kMaidSays, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 60, 23>(), u"承知いたしました。"),
    kRegentSays, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 60, 26>(), u"よいな、皆の者。", u"固く口を閉ざすように。"),
    EndScene()
);

// clang-format on

constexpr SceneDef kScenes[] = {
    Kit::Scene<kWantToBeFriends>(u"Scr0520WantToBeFriends"),
};

} // namespace

// Returns the static table of scene definitions from this file. The array has static storage
// duration, so the span stays valid for the whole run.
std::span<const SceneDef> BlackNobleFriendsScenes()
{
    // The one-element array converts implicitly to the span, so its length comes from the array
    // itself.
    return kScenes;
}

} // namespace GTav
