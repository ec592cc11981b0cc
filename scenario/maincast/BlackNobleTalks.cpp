// The topics of the black noble's dates that stay in the evening room: he
// answers the princess's question, some with a reaction she chooses. The
// marriage topic ends the date; the others fade out and the talk rebuilds
// the room for its next round.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneScript.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// clang-format off
// The fade that closes a topic: overlays and figures go through trs9.
constexpr auto kTopicFade = Steps(HideTextWindow(), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Backdrop(kPlainBackdrop), Wait(30, 30, kTrs<"9">));
// The choice protocol's lead-in with the black noble listening.
constexpr auto kBeforeChoice = Steps(Silent<Cast::kRaoul, 3>(Layer::Figure2), ChoicePromptKeepingFace());

// Unlike the other topics, this step list does not end in kTopicFade and is not registered through
// Kit::Scene. Marriage runs it and then records the topic. It has no choice and no labels, so it
// plays straight through to Raoul's closing lines.
constexpr auto kMarriage = Steps(
    Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"結婚、か。", u"人間にとっては、一生に一度の誓いなのだろう。", u"だが、永遠を生きる者にとっては違う。"),
    Speaks<Cast::kRaoul>(u"我らの誓いは、文字通り永遠の誓いだ。", u"死が二人を分かつことはない。", u"それは祝福であり、同時に呪いでもある。"),
    Speaks<Cast::kRaoul>(u"伴侶を失えば、その痛みは終わらぬ。", u"百年経とうと、千年経とうと癒えはしない。", u"私は、そういう者を幾人も見てきた。"),
    Speaks<Cast::kRaoul>(u"もし私がお前を娶り、そして失えば、", u"私は自分の半分を失うことになるだろう。", u"それほどの覚悟がいるのだ。"),
    Speaks<Cast::kRaoul>(u"だが、悪いことばかりではない。", u"私の伴侶となれば、お前は死からも病からも解き放たれる。"),
    Speaks<Cast::kRaoul>(u"……少し、考えておいてくれ。"),
    Speaks<Cast::kRaoul>(u"今宵はここまでにしよう。", u"この話の続きは、また次の夜に。", u"答えを急ぐ必要はない。"));

// These labels are the jump targets for Branch and Goto below. Numbering starts at 1, so
// HardForYou, WantPity and MadeUp are 1, 2 and 3, listed in the same order as the three Choose
// options. AfterAnswer (4) is the point where all three answers join again.
enum class AboutHim { HardForYou = 1, WantPity, MadeUp, AfterAnswer };
// The story plays under one track, which stops before the closing line. After the choice a second
// track starts before Branch, so all three answers play under it. The Goto after Branch sends any
// path that does not jump straight to AfterAnswer. The first two answers end in their own Goto,
// and MadeUp falls through into the label. A third track starts before the last lines, and the
// topic ends in kTopicFade.
constexpr auto kAboutHim = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"私のことか。", u"闇を撒き散らす黒衣の貴族。", u"人間どもはそう呼んでいるのだろう？"),
    Speaks<Cast::kRaoul>(u"よかろう。", u"ならば、私の本当の話をしてやろう。"),
    Music(30, kMus<"04">),
    Speaks<Cast::kRaoul>(u"私が生まれたのは、ひどい飢饉の年だった。", u"村の者は次々と飢えて死に、", u"私も道端で死にかけていた。"),
    Speaks<Cast::kRaoul>(u"そこへ、ひとりの女が通りかかった。", u"美しい、吸血鬼の女だ。"),
    Speaks<Cast::kRaoul>(u"女は私の血を吸わなかった。", u"気まぐれに私を拾い上げ、", u"自分の城へと連れ帰ったのだ。"),
    Speaks<Cast::kRaoul>(u"そして私に己の血を与え、しもべとした。", u"私はその城で、長い年月を女に仕えて過ごした。", u"逆らうことなど、考えもしなかった。"),
    Speaks<Cast::kRaoul>(u"だが、ある日気づいたのだ。", u"女が眠る昼の間、城の主は誰なのかと。"),
    Speaks<Cast::kRaoul>(u"私は学んだ魔術で、女の棺を封じた。", u"陽が昇っている間、決して開かぬようにな。", u"女は目覚めることができなくなった。"),
    Speaks<Cast::kRaoul>(u"そして、女が愛用していた剣を手に取り、", u"棺ごと女を貫いた。"),
    Speaks<Cast::kRaoul>(u"こうして私は、あの城の主となった。", u"主の武器で、主を殺してな。"),
    Speaks<Cast::kRaoul>(u"……それだけの話だ。"),
    Music(30, nullptr),
    Speaks<Cast::kRaoul>(u"それが、私の本当の誕生だった。", u"闇の王ラウルは、あの日に生まれたのだ。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(820)", u"……辛かったのね", u"同情してほしいの？", u"作り話でしょう？"),
    Music(30, kMus<"10">),
    Branch(AboutHim::HardForYou, AboutHim::WantPity, AboutHim::MadeUp),
    Goto(AboutHim::AfterAnswer),
    Label(AboutHim::HardForYou), Speaks<Cast::kPrincess>(u"……辛かったのね"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"くっ……ははははっ！", u"すまん、すまん。少しからかいすぎたな。", u"そんな顔をされては、笑いが止まらん。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"今の話は、すべて嘘だ。"),
    Goto(AboutHim::AfterAnswer),
    Label(AboutHim::WantPity), Speaks<Cast::kPrincess>(u"同情してほしいの？"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"同情？　この私が？", u"ふふ、面白いことを言う。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"同情などいらぬよ。", u"なにしろ、今の話はすべて嘘だからな。"),
    Goto(AboutHim::AfterAnswer),
    Label(AboutHim::MadeUp), Speaks<Cast::kPrincess>(u"作り話でしょう？"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"ほう、見抜いたか。", u"その通り、すべて嘘だ。よく気づいたな。"),
    Label(AboutHim::AfterAnswer),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"本当のことを言えばな。", u"純血の吸血鬼として、あまりに長く生きすぎた。", u"自分の過去など、とうに忘れてしまったのだ。"),
    Speaks<Cast::kRaoul>(u"どこで生まれ、誰に育てられたのか。", u"何を愛し、何を憎んだのか。", u"すべて、時の彼方に消えてしまった。"),
    Music(30, nullptr),
    Speaks<Cast::kRaoul>(u"長い時の中で、私の退屈を紛らわせてくれた者は、", u"ほんのわずかしかいなかった。", u"数えるほどの、ほんのわずかだ。"),
    Music(30, kMus<"12">),
    Speaks<Cast::kRaoul>(u"お前もそのひとりだ。", u"お前といると、退屈する暇がない。"),
    Speaks<Cast::kRaoul>(u"さあ、私の話はここまでだ。", u"次はお前の番だぞ。"),
    kTopicFade
);

// The maid interrupts midway. ClearScreen, a plain backdrop and a trs9 wait wipe the scene. The
// steps then rebuild it on a new backdrop: maid in Figure1, Raoul in Figure2, the princess's face
// and a fresh TextWindow. The steps after that rely on this rebuilt state, because ClearScreen
// removed the window and the figures.
constexpr auto kTea = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"茶の話か。", u"私はこう見えて、茶にはうるさいほうでな。", u"血よりも茶を好む吸血鬼など、私くらいのものだろう。"),
    Speaks<Cast::kRaoul>(u"東の国の茶葉は香りが強く、", u"南の国の茶葉はまろやかだ。", u"だが、肝心なのは淹れる者の腕だ。"),
    Speaks<Cast::kRaoul>(u"湯の温度、蒸らす時間、注ぐ速さ。", u"そのどれかひとつでも違えば、", u"茶葉は本当の味を見せてくれぬ。"),
    Speaks<Cast::kRaoul>(u"その点、お前の侍女の淹れる茶は見事だ。", u"この国で一番と言っていい。", u"あれほどの腕は、そうそうお目にかかれぬ。"),
    Speaking<Cast::kMaid, 2>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ、光栄ですわ。もう一杯いかがです？"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha251000">), Speaking<Cast::kMaid, 12>(Layer::Figure1), Silent<Cast::kRaoul, 4>(Layer::Figure2), Wait(10, 10, kTrs<"9">),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"さあさあ、遠慮なさらず。まだまだございますわよ。"),
    Silent<Cast::kMaid, 2>(Layer::Figure1), Speaks<Cast::kRaoul, 4>(Layer::Figure2, u"……いや、もう十分だ。腹が茶で膨れてしまった。"),
    Speaks<Cast::kRaoul>(u"茶の腕なら、我が城の侍女も負けてはおらん。", u"今度、姫君にも振る舞わせよう。"),
    Speaks<Cast::kRaoul>(u"楽しみにしているがいい。"),
    kTopicFade
);

// A straight run with no choice. Only the first three lines and the line starting with "だが" name
// Layer::Figure2 explicitly; the rest use the bare Speaks form. It ends in the shared fade.
constexpr auto kFamily = Steps(
    Speaks<Cast::kRaoul, 73>(Layer::Figure2, u"家族、か。", u"吸血鬼に、覚えている家族などおらんよ。"),
    Speaks<Cast::kRaoul>(u"親の顔も、兄弟がいたかどうかも知らぬ。", u"気がついたときには、ひとりだった。", u"それで困ったこともない。"),
    Speaks<Cast::kRaoul>(u"強いて言えば、城の侍女と使い魔か。", u"あれらには、それなりに愛着がある。", u"長い付き合いだからな。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"だが、一番面白いのはお前だ。", u"お前なら、よい家族になれそうだな。"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"……さて、今度はお前の番だ。", u"お前の父上は、どんな方だった？"),
    Speaks<Cast::kRaoul>(u"先王の話を聞かせてくれ。", u"お前を育てた男のことを、知りたいのだ。"),
    kTopicFade
);

// The longest topic without a choice. Every line after the first uses the bare Speaks form, so all
// of it plays on the figure the opening line placed in Figure2.
constexpr auto kVampires = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"吸血鬼について知りたいか。", u"敵を知るのは良いことだ。"),
    Speaks<Cast::kRaoul>(u"まず、陽の光で吸血鬼が死ぬというのは嘘だ。", u"少々眩しくて、不快なだけのこと。", u"私など、昼間に散歩もする。"),
    Speaks<Cast::kRaoul>(u"次に、吸血鬼はもうほとんど残っておらん。", u"かつては国をなすほどいたが、", u"今では数えるほどしかおらん。"),
    Speaks<Cast::kRaoul>(u"なぜ減ったのか。", u"人間に狩られたからだ。", u"聖騎士どもが、我らを根こそぎ狩っていった。"),
    Speaks<Cast::kRaoul>(u"なぜ狩られたのか。", u"吸血鬼に血を吸われた者は、", u"その吸血鬼の花嫁か、しもべになるからだ。"),
    Speaks<Cast::kRaoul>(u"一人の吸血鬼が、百人のしもべを持つ。", u"百人のしもべが、村を、町を、国を呑み込む。", u"人間が恐れるのも無理はない。"),
    Speaks<Cast::kRaoul>(u"だが、人間の言い伝えには", u"ひとつ大きな誤りがある。", u"それが何か分かるか？"),
    Speaks<Cast::kRaoul>(u"吸血鬼は、相手の許しなしには血を吸えぬのだ。"),
    Speaks<Cast::kRaoul>(u"力ずくで吸えば、血は毒に変わる。", u"吸った吸血鬼のほうが、苦しみ抜いて死ぬ。", u"それが我らの掟であり、呪いだ。"),
    Speaks<Cast::kRaoul>(u"つまり、しもべとなった者はみな、", u"自ら望んで血を差し出したのだ。"),
    Speaks<Cast::kRaoul>(u"永遠の命に憧れた者、", u"死の恐怖から逃れたかった者。"),
    Speaks<Cast::kRaoul>(u"だから安心するがいい。", u"私がお前の血を吸うことはない。", u"お前が、それを望まぬ限りはな。"),
    Speaks<Cast::kRaoul>(u"……もっとも、望む日が来ないとも限らんが。", u"ふふ、冗談だ。そう睨むな。", u"次の話をしよう。"),
    kTopicFade
);

// A linear topic. Only the opening line and the closing line pass an explicit layer. The closing
// line ends on an open question, then the shared fade clears the room.
constexpr auto kTwoCenturiesAgo = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"二百年前か。", u"あの頃、この地には私の結界が張られていた。", u"人間と闇の眷属が、同じ地に暮らしていたのだ。"),
    Speaks<Cast::kRaoul>(u"私は何もしなかった。", u"人間を守りもせず、闇の眷属を助けもせず、", u"ただ眺めていただけだ。"),
    Speaks<Cast::kRaoul>(u"それが私の治め方だった。", u"干渉せず、裁かず、", u"ただ結界の内に皆を置いておく。"),
    Speaks<Cast::kRaoul>(u"結界の中では、誰もが対等だった。", u"人間も人狼も、吸血鬼も妖精も。", u"身分も種族も関係ない。"),
    Speaks<Cast::kRaoul>(u"強い者が勝ち、弱い者が負ける。", u"ただそれだけの、単純な世界だ。", u"人間にとっては、過酷だっただろうな。"),
    Speaks<Cast::kRaoul>(u"だが、不公平ではなかったはずだ。"),
    Speaks<Cast::kRaoul>(u"やがて、人間の中から騎士王が現れた。", u"あの男は強かった。", u"闇の眷属を次々と打ち倒していった。"),
    Speaks<Cast::kRaoul>(u"騎士王の後は、人間が勝ち続けた。", u"闇の眷属は山へ、森へと追いやられ、", u"この地は人間のものとなった。"),
    Speaks<Cast::kRaoul>(u"それもまた、強い者が勝っただけのこと。", u"私の結界の理は、", u"最後まで変わらなかったわけだ。"),
    Speaks<Cast::kRaoul>(u"恨みはないのか、と聞きたそうだな。", u"ないよ。少しもな。", u"負けたのは、私が弱かったからだ。"),
    Speaks<Cast::kRaoul>(u"それに、人間は見ていて飽きぬ。", u"短い命を燃やして、", u"愚かなことも、尊いこともする。"),
    Speaks<Cast::kRaoul>(u"二百年前には想像もしなかったが、", u"今では人間を眺めるのが、", u"私のいちばんの楽しみになっている。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"特に、お前のような人間はな。", u"ふふ、面白くて仕方がない。", u"さて、次は何の話だ？"),
    kTopicFade
);

// The only topic that builds its own stage before speaking. It starts a track, clears the screen,
// sets its own backdrop, transitions and waits a page. It then shows Raoul through CastFace rather
// than a figure layer. The closing kTopicFade still clears both figure layers and restores the
// plain backdrop.
constexpr auto kKnightKing = Steps(
    Music(30, kMus<"02">), ClearScreen(), Backdrop(kBac<"ib000000">), Transition(30), WaitPage(30),
    TextWindow(), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(u"騎士王か。", u"あれは、勇敢な男だった。", u"私の前に立ってなお、一歩も退かなかった。"),
    Speaks<Cast::kRaoul>(u"そして賢かった。", u"力で敵わぬ相手には知恵で挑み、", u"知恵で敵わぬ相手には仲間と挑んだ。"),
    Speaks<Cast::kRaoul>(u"剣の腕は、実のところ一番ではなかった。", u"聖騎士の中には、あれより強い者が何人もいた。", u"だが、皆があの男に従った。"),
    Speaks<Cast::kRaoul>(u"あの男には、人を従わせる威厳があった。", u"王とは、ああいう者のことを言うのだろう。"),
    Speaks<Cast::kRaoul>(u"だが、あれも人間だ。", u"私を封じて、わずか数十年で死んだ。", u"私を、置き去りにしてな。"),
    Speaks<Cast::kRaoul>(u"……勝ち逃げとは、卑怯な男だ。", u"あの男とは、もう一度戦いたかった。"),
    kTopicFade
);

// Jump labels numbered from 1 to match the Choose options in order. Fade is where every answer
// joins before the shared fade.
enum class HisViewBride { Agree = 1, Perhaps, Conceited, Fade };
// Same choice pattern as kAboutHim. Agree and Perhaps end with Goto(Fade), while Conceited, placed
// last, falls into Label(Fade) directly. Every path therefore reaches kTopicFade exactly once.
constexpr auto kHisViewBride = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"お前のことをどう思っているか、だと？", u"決まっているだろう。お前は私の花嫁だ。違うか？"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(1455)", u"……そうね", u"そうかもしれないわね", u"うぬぼれないで"),
    Branch(HisViewBride::Agree, HisViewBride::Perhaps, HisViewBride::Conceited),
    Goto(HisViewBride::Fade),
    Label(HisViewBride::Agree), Speaks<Cast::kPrincess>(u"……そうね"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"よい返事だ。"),
    Speaks<Cast::kRaoul>(u"その日が来るのを、楽しみに待っていよう。"),
    Goto(HisViewBride::Fade),
    Label(HisViewBride::Perhaps), Speaks<Cast::kPrincess>(u"そうかもしれないわね"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"かもしれない、か。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"ふふ、お前の答えはいつも私を楽しませる。", u"はぐらかされるのも悪くない。"),
    Goto(HisViewBride::Fade),
    Label(HisViewBride::Conceited), Speaks<Cast::kPrincess>(u"うぬぼれないで"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"はははっ、手厳しい。", u"お前の機嫌は、春の空のようにころころ変わるな。", u"だが、それもまた愛おしい。"),
    Label(HisViewBride::Fade),
    kTopicFade
);

// Labels numbered from 1 in the order of the three Choose options. Fade is the shared join point.
enum class HisViewFriend { Glad = 1, ThatIsAll, HateYou, Fade };
// Two statements lead into kBeforeChoice and the choice. The HateYou branch gives the princess two
// lines in a single Speaks. As with the other choices, the last branch reaches the Fade label by
// falling through.
constexpr auto kHisViewFriend = Steps(
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"お前のことをどう思っているか、か。", u"そうだな。私はお前の、親しい友でありたい。", u"心から、そう思っている。"),
    Speaks<Cast::kRaoul>(u"これは本心だ。", u"戯れでも、からかいでもない。", u"二百年ぶりに、友が欲しいと思ったのだ。"),
    kBeforeChoice,
    Choose(u"scr/0553.txt(1367)", u"嬉しいわ", u"……それだけ？", u"わたしはあなたが嫌い"),
    Branch(HisViewFriend::Glad, HisViewFriend::ThatIsAll, HisViewFriend::HateYou),
    Goto(HisViewFriend::Fade),
    Label(HisViewFriend::Glad), Speaks<Cast::kPrincess>(u"嬉しいわ"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"そうか。嬉しいか。", u"友がいると、日々が豊かになる。", u"長く生きてきて、ようやくそれが分かった。"),
    Speaks<Cast::kRaoul>(u"心から信じられる友というのは、", u"そうそう得られるものではないからな。"),
    Goto(HisViewFriend::Fade),
    Label(HisViewFriend::ThatIsAll), Speaks<Cast::kPrincess>(u"……それだけ？"),
    Speaks<Cast::kRaoul, 3>(Layer::Figure2, u"それだけ、とは？", u"ほかに何を期待していたのだ？"),
    Goto(HisViewFriend::Fade),
    Label(HisViewFriend::HateYou), Speaks<Cast::kPrincess>(u"わたしはあなたが嫌い", u"……大嫌いよ。"),
    Speaks<Cast::kRaoul, 13>(Layer::Figure2, u"嫌いな相手を、わざわざ薔薇で呼び出すのか？", u"ふふ、それは私の想像を超えているな。", u"人間とは、実に不可解だ。"),
    Label(HisViewFriend::Fade),
    kTopicFade
);

// clang-format on

int Marriage(SceneScript& s)
{
    // If RunSteps reports failure, the function returns 0 before touching VarDateTopics3 or
    // Result(). A topic that stops early is therefore not recorded.
    if (!RunSteps(s, kMarriage, u"Scr0553TopicMarriage"))
        return 0;
    // ORs bit 1 into VarDateTopics3 and keeps every other bit. For example, 6 becomes 7, and 7
    // stays 7, so repeating the topic has no further effect.
    WriteVar(s, VarDateTopics3, ReadVar(s, VarDateTopics3) | 1);
    // Only Marriage sets Result() to 1 here; the topics built with Kit::Scene do not touch it in
    // this code.
    s.Result() = 1;
    return 1;
}

// Nine named entries, all with the Scr0553Topic prefix. Marriage is the only SceneFunction,
// because it must write a variable after its steps. The other eight are built straight from their
// step lists.
constexpr SceneDef kScenes[] = {
    Kit::SceneFunction(u"Scr0553TopicMarriage", &Marriage),
    Kit::Scene<kAboutHim>(u"Scr0553TopicAboutHim"),
    Kit::Scene<kTea>(u"Scr0553TopicTea"),
    Kit::Scene<kFamily>(u"Scr0553TopicFamily"),
    Kit::Scene<kVampires>(u"Scr0553TopicVampires"),
    Kit::Scene<kTwoCenturiesAgo>(u"Scr0553TopicTwoCenturiesAgo"),
    Kit::Scene<kKnightKing>(u"Scr0553TopicKnightKing"),
    Kit::Scene<kHisViewBride>(u"Scr0553TopicHisViewBride"),
    Kit::Scene<kHisViewFriend>(u"Scr0553TopicHisViewFriend"),
};

} // namespace

// kScenes has static storage, so the returned span stays valid for the whole run of the program.
std::span<const SceneDef> BlackNobleTalkScenes()
{
    return kScenes;
}

} // namespace GTav
