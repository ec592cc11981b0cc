/*
 * Chains short talk scenes in which the regent explains six advanced rules of government, offered
 * item by item from a menu. Each value of Advanced indexes a pass in kPasses: a pass plays one
 * scene and names its successor through SetNext, and RunChain, given kPasses and a start index,
 * runs the passes. MenuPass offers the items in order. Items one to five run nested inside the
 * menu through their own RunChain, while item six is handed to the chain as the next pass, and its
 * "understood" answer leads back to Menu. Choosing "enough" leads to Closing, and each entry in
 * kScenes starts the whole chain at its own index.
 */
#include "scenario/freetime/AdvancedRules.h"

#include "scenario/freetime/RulesGraph.h"

#include <iterator>

namespace GTav
{

namespace
{

using namespace Kit;
using namespace RulesGraph;

// These values are indices into kPasses and kScenes, whose entries must follow this order, and
// they are also used as successors in the talk scenes' answers. The static_assert compares
// SceneCount only with the length of kPasses.
enum Advanced : int
{
    Intro,
    Menu,
    Information,
    InvestmentEffect,
    Riots,
    MightAndVirtue,
    Honour,
    Duels,
    Closing,
    SceneCount,
};

// clang-format off
constexpr auto kIntro = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"これより、政治の細かな点を", u"項目ごとに挙げてまいります。", u"お好きなものをお選びくだされ。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"項目は、全部で六つございます。", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"一、情報のさらに詳しい話。", u"二、効き目の見えぬ投資。", u"三、鎮圧しても続く暴動。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"四、覇道と王道。", u"五、何より大切な名誉。", u"六、決闘と挑戦の奥義。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"さて、どこから始めましょうかな。", u"", u""),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, kRegentListens, u"摂政様、どうして", u"そんなに嬉しそうなんですの？", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"侍女殿、静かにしておれ。", u"これは大切な政治の話なのだ。", u""),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, kRegentListens, u"ああ、わたくしの姫様が、", u"摂政様に取り込まれて", u"いきますわ……。")
);

// Each item's pages play through its TalkScene. The two answers from ItemAnswers are offered only
// after the last page.
constexpr auto kInformation = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"情報が高ければ、", u"ほかの者の先手を打てる。", u"これは前にお話ししましたな。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"基本のお話は、政治の説明の", u"財政、投資、情報の詳しい話で", u"もう一度お聞きになれます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"今日は、情報が低い時に", u"何が起こるかをお話しいたします。", u"困ったことが二つございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"ひとつ目は、", u"後れを取ってしまうこと。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"たとえば、流浪の騎士に", u"契約を持ちかけたといたします。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"ところがその騎士は、ちょうどその週に", u"ほかの地域へ移るところだった。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"情報が低いと、騎士が", u"去ったことすらわかりませぬ。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"相手がおらねば契約は成り立たず、", u"姫様の行動は無駄になります。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"情報が低ければ、その者が何を", u"企むかどころか、今週どこにいるかも", u"確かではないのです。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"ふたつ目は、ほかの者の様子、", u"たとえば能力などが", u"わからなくなることでございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"情報が高ければ詳しく見え、", u"低ければぼんやりと、", u"さらに低ければまったく見えませぬ。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"たとえば挑戦の前には、", u"相手の今の体力が", u"勝ち負けを左右いたします。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"情報が低くてそれが見えねば、", u"好機を逃してしまいましょう。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"情報とは、それほどに", u"大事なものでございます。", u"")
);

constexpr auto kInvestmentEffect = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"投資の効き目は、", u"ゆっくりと現れるものでございます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"投資とは、資金を振り分けること。", u"その分野の施設や仕組みを", u"よくせよと命じるにすぎませぬ。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"命じられたことが形になるには、", u"時がかかるのです。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"経済に九を投資しても、", u"すぐに九の効き目が", u"出るわけではございません。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"決まりはこうです。", u"投資し続けた値に、", u"いずれ追いついてゆく。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"九を投資し続ければ、", u"やがては九に届きます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"八以下を投資し続けても、", u"九にはまず届きませぬ。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"また、九に届いたあとで", u"投資を八や七に下げれば、", u"やがて九を割り込みましょう。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"つまり投資の値は、いずれ届く値であり、", u"それを保つために", u"要る額でもあるのです。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"もうひとつ。急な変化は", u"歪みを生みます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"投資とは、その地域に資金を", u"注ぎ込むこと。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"地域の経済の大きさに見合わぬ額は、", u"多すぎても少なすぎても、", u"物の値を大きく動かします。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"その負担は民にかかり、", u"民の不満を高めます。", u"資金が余ったからと急に増やせば、"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"かえって姫様の害に", u"なりかねませぬ。", u"投資には、常に時が要るのです。")
);

constexpr auto kRiots = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"まず、送り出した騎士の鎮圧が、", u"しくじることもございます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"鎮圧がうまくいったのに、", u"すぐまた暴動が起きるなら、", u"不満のもとが除かれておらぬのです。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"もとが解決せぬ暴動は、", u"何度でも起こります。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"もとが重ければ、", u"同じ週のうちに", u"ふたたび起きることもございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"姫様の地域で暴動が続くなら、", u"ご自分の政治を", u"見直されるべきでしょう。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"税率が重すぎはせぬか。", u"投資の釣り合いは取れておるか。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"ほかの領主の地域では、", u"何も命じることはできませぬ。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"資金を与えて、経営を立て直す", u"助けとすることはできますが、", u"うまくゆく保証はございません。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"鎮圧とは、薬のような", u"その場しのぎでございます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"体を健やかにせねば、", u"病はまたぶり返しましょう。", u"")
);

constexpr auto kMightAndVirtue = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"覇道と王道とは、", u"姫様の治世についての", u"世の大まかな評判でございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"姫様の本心がどうであれ、", u"世はそのように見るのです。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"事に力で当たれば覇道、", u"穏やかな話し合いで当たれば", u"王道と申します。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"騎士の能力には、", u"武力と知力がございます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"武力は主に決闘で、", u"知力は主に工作で", u"ものを言います。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"決闘で強さを示せば覇道が、", u"工作で和を広めれば王道が", u"高まります。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"諸侯は、華美や社会といった", u"投資の腕前と同じように、", u"覇道と王道も見ております。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"君主の器を測る", u"しるしとしてでございます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"覇道を重んじる領主、王道を重んじる", u"領主、どちらもさほど気にせぬ領主、", u"両方に高みを求める領主もおります。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"その好みを知れば、", u"勝利はぐっと近づきましょう。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"覇道は、挑戦して勝てば高まりますが、", u"挑戦したその時に王道は下がります。", u"方針を貫くか、時に応じて選ぶかです。")
);

constexpr auto kHonour = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"名誉は、領主を含めすべての騎士に", u"とって、さまざまな場で", u"大事なものでございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"領主の名誉は、", u"抱えられる配下の騎士の数を", u"決めております。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"流浪の騎士に契約の行動を", u"選べぬ時は、名誉と", u"配下の数をお確かめくだされ。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"名誉を失い続けた者は、", u"居たたまれずに", u"ふいに姿を消すことがございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"決闘に負け続けた騎士や、", u"経営のうまくゆかぬ領主などが", u"そうでございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"名誉の高い者が消えることも", u"ございますが、", u"低すぎるのは間違いなく危うい。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"名誉はまた、", u"騎士の格でもございます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"名もない騎士が名高い領主に", u"挑んでも、相手にされず", u"断られてしまいます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"契約に要る資金も、", u"騎士の名誉で決まります。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"名高い騎士ほど、", u"雇うには高くつくのです。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"名誉は、手柄を立てれば", u"高まります。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"決闘に勝つこと、", u"工作に励むこと。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"領主であれば、", u"投資をうまく運ぶこと。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"己に向いた務めを与えられた騎士は、", u"着実に名誉を積んでゆきます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"人が姿を消すのを防ぐには、", u"心配りを見せることです。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"贈り物をする。", u"配下の騎士なら、", u"召喚して言葉をかける。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"そうした気遣いが、", u"人をつなぎとめるのでございます。", u"")
);

// Duels is the one item whose answers differ from ItemAnswers: see kDuelsScene, which hands back
// to Menu instead of ending.
constexpr auto kDuels = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"決闘については、", u"三つの心得がございます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"一、敗者に継承の資格なし。", u"二、挑戦を断れば名誉が下がる。", u"三、切り札は代理人。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"まず一つ目。", u"敗者に継承の資格なし。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"玉座の候補者は、一度でも", u"決闘に負ければ、その時点で", u"玉座に就く資格を失います。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"姫様も、宰相殿も、", u"ほかの候補者も同じでございます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"逆に申せば、宰相殿を決闘で", u"打ち負かせば、宰相殿は", u"継承の資格を失うのです。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"二つ目。挑戦を断れば", u"名誉が下がる。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"危うい相手に挑まれ、", u"備えが整わぬ時は、", u"断ることもできます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"ですが、断れば名誉を", u"失うやもしれませぬ。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"姫様の知力が、挑んできた騎士の", u"知力より上ならば、", u"もっともらしい理由でかわせます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"その時は、名誉を失うことも", u"ございません。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"知力の低い挑戦者は、", u"何度でももっともらしい理由で", u"かわされ、決闘に至りませぬ。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"ただし名誉が低すぎれば、", u"断ることはできず、", u"受けるほかございません。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"三つ目。切り札は代理人。", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"姫様ご自身が", u"戦われる必要はございません。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"しかるべき手続きを踏めば、", u"代理人が姫様に代わって", u"戦うことができます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"強い配下が手元にいれば、", u"挑戦そのものを", u"思いとどまらせることもできましょう。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"ですが、挑戦者に比べて名誉が", u"低すぎる配下は、", u"代理人にはなれませぬ。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"また姫様の名誉が低い時は、", u"はるかに名誉の高い配下も", u"代理人に立てられませぬ。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"格が釣り合わねば", u"ならぬのです。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"姫様の地域にいる流浪の騎士が、", u"代理人を引き受けてくれることも", u"ございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"もっとも、相性が悪かったり", u"名誉が離れていたりすれば、", u"断られることもございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"これらはみな、ほかの領主にも", u"当てはまります。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"前もって会話で自分の地域に", u"呼び寄せた流浪の騎士は、", u"相手の代理人にはなれませぬ。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"なお、挑戦には資金がかかることも", u"お忘れなく。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"あらためて申します。", u"一、敗者に継承の資格なし。", u"二、断れば名誉が下がる。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"三、切り札は代理人。", u"以上でございます。", u"")
);

// These pages play only after the "understood" answer to Duels, in place of the empty third and
// fourth text slots of that answer, before the chain returns to Menu.
constexpr auto kDuelsLastWords = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"この六つ目の項目で、", u"ひと通りでございます。", u"お望みなら、はじめから繰り返しましょう。")
);

// The closing has no choice. Its last step group fades out, changes the backdrop, shows the
// regent's figure and the princess's face, and transitions with 0. kClosingScene then names kEnd
// as its successor.
constexpr auto kClosing = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"これだけのことをご存じなら、", u"姫様はもう立派に", u"政治に通じておいでです。"),
    Speaks<Cast::kMaid, 42>(Layer::Figure1, kRegentListens, u"わたくしには、さっぱり", u"わかりませんでしたわ……。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"お二人とも、", u"ご苦労でございました。", u""),
    Speaks<Cast::kMaid, 22>(Layer::Figure1, kRegentListens, u"……。", u"", u""),
    Steps(FadeOutScene(), Backdrop(kBac<"ha080000">), Speaking<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
        TextWindow(), Transition(0))
);
// clang-format on

// The answers of every item: understood (the thanks, and the scene
// returns), or the item once more from its first page.
template <int Self> constexpr std::array<Answer, 3> ItemAnswers()
{
    // Self makes "again" point back at the item's own index, so the item replays from its first
    // page. "Understood" names kEnd, which suits items one to five because they run nested under
    // MenuPass. The third slot of the array stays empty-initialized, and each item scene declares
    // two options.
    return { {
        { u"よくわかったわ、ありがとう", u"お聞きいただき、感謝いたします。", u"ほかの項目も、同じように",
            u"ご説明いたしましょうか？", kEnd },
        { u"もう一度聞かせて", u"かしこまりました。", u"では、もう一度はじめから。", u"", Self },
    } };
}

// clang-format off
// Columns: scene, its steps, option count, the answers, the script position of an index outside the options, the
// successor without a choice.
constexpr TalkScene kIntroScene { u"Scr8051AdvancedIntro", kIntro, 0, {}, nullptr, Menu };
constexpr TalkScene kInformationScene { u"Scr8051AdvancedInformation", kInformation, 2, ItemAnswers<Information>(),
    u"scr/8051.txt(5093)" };
constexpr TalkScene kInvestmentEffectScene { u"Scr8051AdvancedInvestmentEffect", kInvestmentEffect, 2,
    ItemAnswers<InvestmentEffect>(), u"scr/8051.txt(5247)" };
constexpr TalkScene kRiotsScene { u"Scr8051AdvancedRiots", kRiots, 2, ItemAnswers<Riots>(), u"scr/8051.txt(5373)" };
constexpr TalkScene kMightAndVirtueScene { u"Scr8051AdvancedMightAndVirtue", kMightAndVirtue, 2,
    ItemAnswers<MightAndVirtue>(), u"scr/8051.txt(5506)" };
constexpr TalkScene kHonourScene { u"Scr8051AdvancedHonour", kHonour, 2, ItemAnswers<Honour>(), u"scr/8051.txt(5681)" };
// The "understood" answer here names Menu, not kEnd, because MenuPass hands Duels to the chain as
// a separate pass instead of running it nested. The Menu pass that follows starts over with the
// first item's offer.
constexpr TalkScene kDuelsScene { u"Scr8051AdvancedDuels", kDuels, 2, { {
    { u"よくわかったわ、ありがとう", u"お聞きいただき、感謝いたします。", u"", u"", Menu, kDuelsLastWords },
    { u"もう一度聞かせて", u"かしこまりました。", u"では、もう一度はじめから。", u"", Duels },
} }, u"scr/8051.txt(5907)" };
// This is reached only when MenuPass sets Closing as the successor after the third option,
// "enough".
constexpr TalkScene kClosingScene { u"Scr8051AdvancedClosing", kClosing, 0, {}, nullptr, kEnd };

// clang-format on
// The menu's six items. Columns: item scene, its name in the regent's offer, the three options, script position.
struct Item
{
    // This is a value of Advanced, used as the start index when MenuPass runs the item through
    // RunChain.
    int scene;
    const char16_t* offer;
    // The options are passed to AskAndEcho in the order decline, hear, enough, so decline comes
    // back as index 0 and hear as index 1.
    const char16_t* decline;
    const char16_t* hear;
    // This position is passed to ReportScriptError when AskAndEcho returns -2 for this item.
    const char16_t* report;
};
// clang-format off
constexpr Item kItems[] = {
    { Information, u"一、情報のさらに詳しい話を", u"情報の話は、あまり興味がないわ", u"情報の話を聞きたいわ", u"scr/8051.txt(4589)" },
    { InvestmentEffect, u"二、効き目の見えぬ投資の話を", u"投資の話は、あまり興味がないわ", u"投資の話を聞きたいわ", u"scr/8051.txt(4659)" },
    { Riots, u"三、鎮圧しても続く暴動の話を", u"暴動の話は、あまり興味がないわ", u"暴動の話を聞きたいわ", u"scr/8051.txt(4729)" },
    { MightAndVirtue, u"四、覇道と王道の話を", u"覇道と王道は、あまり興味がないわ", u"覇道と王道の話を聞きたいわ", u"scr/8051.txt(4799)" },
    { Honour, u"五、名誉の話を", u"名誉の話は、あまり興味がないわ", u"名誉の話を聞きたいわ", u"scr/8051.txt(4869)" },
    { Duels, u"六、決闘と挑戦の奥義を", u"決闘の話は、あまり興味がないわ", u"決闘の話を聞きたいわ", u"scr/8051.txt(4939)" },
};
// clang-format on
constexpr int kItemCount = 6;

// The forward declaration is needed because kPasses takes MenuPass's address, while MenuPass in
// turn runs kPasses.
int MenuPass(SceneScript& s);

// Each TalkScene gets its own instance and therefore its own function pointer for SceneFunction.
// The pass stores the outcome's successor before returning its result.
template <const TalkScene& Scene> int TalkPass(SceneScript& s)
{
    const Outcome outcome = PlayTalkScene(s, Scene);
    SetNext(outcome.next);
    return outcome.result;
}

// The entry at index i must be the pass for Advanced value i, because RunChain is given these
// indices and kItems uses them to start items.
constexpr SceneDef kPasses[] = {
    SceneFunction(u"Scr8051AdvancedIntro", &TalkPass<kIntroScene>),
    SceneFunction(u"Scr8051AdvancedMenu", &MenuPass),
    SceneFunction(u"Scr8051AdvancedInformation", &TalkPass<kInformationScene>),
    SceneFunction(u"Scr8051AdvancedInvestmentEffect", &TalkPass<kInvestmentEffectScene>),
    SceneFunction(u"Scr8051AdvancedRiots", &TalkPass<kRiotsScene>),
    SceneFunction(u"Scr8051AdvancedMightAndVirtue", &TalkPass<kMightAndVirtueScene>),
    SceneFunction(u"Scr8051AdvancedHonour", &TalkPass<kHonourScene>),
    SceneFunction(u"Scr8051AdvancedDuels", &TalkPass<kDuelsScene>),
    SceneFunction(u"Scr8051AdvancedClosing", &TalkPass<kClosingScene>),
};
// This catches an entry that was added or dropped, but not two entries in the wrong order.
static_assert(std::size(kPasses) == SceneCount);

// The item menu: items 1 to 5 heard inside it, item 6 and the closing
// handed over to; declining the sixth comes round to the first.
int MenuPass(SceneScript& s)
{
    // The successor is preset to kEnd, so every early return, including a return that passes on
    // ReportScriptError's result, leaves kEnd behind.
    SetNext(kEnd);
    // Only the first offer is spoken here. Each later offer is spoken at the end of the loop, in
    // the branch that declines the previous item.
    if (!RunSteps(s,
            Steps(kMaidListens, kRegentSpeaks,
                Speaks<Cast::kRegent>(u"では、まずは", kItems[0].offer, u"お聞きになりますか？")),
            u"Scr8051AdvancedMenu"))
        return 0;
    // k runs from 0 to kItemCount - 1. The loop is left only through a return, and declining the
    // last item resets k to 0.
    for (int k = 0;;)
    {
        const Item& item = kItems[k];
        const bool last = k == kItemCount - 1;
        // The possible results are 0 for decline, 1 for hear, 2 for enough, -1 to stop the menu
        // with 0, and -2 to report the item's script position.
        const int index = AskAndEcho(s, item.decline, item.hear, u"ありがとう、もう十分よ");
        if (index == -1)
            return 0;
        if (index == -2)
        {
            // For items one to five, a reported error moves straight on to the next item's choice,
            // without the regent speaking its offer. On the sixth item, the report's result is
            // returned.
            const int reported = s.Drama->ReportScriptError(item.report);
            if (last)
                return reported;
            ++k;
            continue;
        }
        // Choosing "enough" acknowledges the choice and returns 1 with Closing as the successor,
        // so the chain plays the closing next.
        if (index == 2)
        {
            if (!Acknowledge(s, u"さようでございますか。"))
                return 0;
            SetNext(Closing);
            return 1;
        }
        if (index == 1)
        {
            if (!Acknowledge(s, u"かしこまりました。", u"では、ご説明いたします。"))
                return 0;
            // Item six is not run nested. Returning 1 with Duels as the successor lets the chain
            // play it, and Duels' answers then lead to Menu or to Duels again.
            if (last)
            {
                SetNext(Duels);
                return 1;
            }
            // The item's own last page has asked whether to go on: the
            // next item's choice follows at once. A game that stopped
            // inside the item ends the menu here.
            RunChain(s, kPasses, item.scene);
            // The nested passes have called SetNext themselves, so kEnd is set again here. Without
            // this, a return 0 below would leave the last item's successor pending.
            SetNext(kEnd);
            if (!CanContinue(s))
                return 0;
            ++k;
            continue;
        }
        // Declining the sixth item speaks two pages, the second offering the first item again, and
        // then restarts the loop from item one.
        if (last)
        {
            if (!RunSteps(s,
                    Steps(kMaidListens, kRegentSpeaks,
                        Speaks<Cast::kRegent>(u"ふむ……。", u"どれもお気に召しませぬか。", u"")),
                    nullptr)
                || !RunSteps(s,
                    Steps(kMaidListens, kRegentSpeaks,
                        Speaks<Cast::kRegent>(u"では、", kItems[0].offer, u"お聞きになりますか？")),
                    nullptr))
                return 0;
            k = 0;
            continue;
        }
        // k + 1 is at most 5 here, because the last item was handled above. For example, declining
        // item three (k = 2) offers kItems[3].
        if (!RunSteps(s,
                Steps(kMaidListens, kRegentSpeaks,
                    Speaks<Cast::kRegent>(
                        u"さようでございますか。では、", kItems[k + 1].offer, u"お聞きになりますか？")),
                nullptr))
            return 0;
        ++k;
    }
}

// This is an entry point that runs the whole chain from the given index. For example, Enter<Menu>
// skips the intro and Enter<Duels> starts with the sixth item.
template <int Start> int Enter(SceneScript& s)
{
    return RunChain(s, kPasses, Start);
}

// These names are the same as those in kPasses, but each entry here starts a chain, while each
// entry in kPasses runs one pass. The order follows Advanced, but no assertion checks it.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr8051AdvancedIntro", &Enter<Intro>),
    SceneFunction(u"Scr8051AdvancedMenu", &Enter<Menu>),
    SceneFunction(u"Scr8051AdvancedInformation", &Enter<Information>),
    SceneFunction(u"Scr8051AdvancedInvestmentEffect", &Enter<InvestmentEffect>),
    SceneFunction(u"Scr8051AdvancedRiots", &Enter<Riots>),
    SceneFunction(u"Scr8051AdvancedMightAndVirtue", &Enter<MightAndVirtue>),
    SceneFunction(u"Scr8051AdvancedHonour", &Enter<Honour>),
    SceneFunction(u"Scr8051AdvancedDuels", &Enter<Duels>),
    SceneFunction(u"Scr8051AdvancedClosing", &Enter<Closing>),
};

} // namespace

// This returns a view of kScenes, which has static storage, so the span stays valid for as long as
// the program runs.
std::span<const SceneDef> AdvancedRulesScenes()
{
    return kScenes;
}

} // namespace GTav
