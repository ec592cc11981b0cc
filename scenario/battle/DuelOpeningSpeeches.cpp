// Duel opening speeches: the selectors that play each duellist's opening
// before a joust, one per unit and side. A duellist facing one of the
// opponents it has words for speaks a special page (a few go on to the band
// line as well); any other opponent gets the general line of the
// duellist's band.
#include "cast/Cast.h"
#include "scenario/battle/BattleKit.h"
#include "scenario/battle/BattleParts.h"
#include "scenario/battle/BattleScenes.h"
#include "script/kit/SceneKit.h"
#include "script/kit/SceneScript.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

#include <span>

namespace GTav
{

namespace
{

using namespace Battle;

// A page for one opponent.
struct Special
{
    // Opponent unit this page belongs to. FindSpecial compares it with the scene's Target and
    // takes the first match, so each opponent should appear at most once per table; a later
    // duplicate would never play.
    int opponent = 0;
    // The page the duellist speaks on either side. The defending side uses it too unless defence
    // is set.
    Lines lines;
    int voice = 0; // line of the speaker's bank, scene 00; 0: not voiced
    // Split the same way as SpeechRow::pose and drawn over the row's pose once that has been
    // shown: 431 becomes ShowFigure(..., 43, 1).
    int pose = 0; // the figure's pose for the page; 0: unchanged
    // When true and the page was shown, DuelOpening does not return after the page. It goes on to
    // the band check and PlayDuelOpeningLine instead.
    bool band = false; // the band line follows
    // Only used when its count is nonzero, so an empty Lines falls back to lines.
    Lines defence; // the defender's wording, when it differs
};

// Builds an unposed page with no band line and no defence wording. Leaving voice at 0 makes the
// page silent.
constexpr Special S(int opponent, Lines lines, int voice = 0)
{
    return { opponent, lines, voice, 0, false, {} };
}
// Builds a page that is never voiced, redraws the figure in the given pose and can chain to the
// band line.
constexpr Special Posed(int opponent, int pose, Lines lines, bool band = false)
{
    return { opponent, lines, 0, pose, band, {} };
}

// One row per unit that can speak an opening. DuelOpening looks the row up by unit through
// FindRow; a unit without a row, other than the bishop, plays nothing.
struct SpeechRow
{
    // The key the row lookup matches against the selector's unit.
    int unit;
    // When false, DuelOpening skips the figure and the special pages and goes straight to the band
    // check.
    bool standing; // whether the unit's figure stands (not for the units 41 to 45, which show none)
    // Drawn before any special page as ShowFigure(pose / 10, pose % 10). For example, 231 gives 23
    // and 1, and 31 gives 3 and 1. It is 0 for the rows that do not stand, where it is never read.
    int pose; // the selector's pose
    // Read only when a special page has a nonzero voice. Each row here with bank 0 holds only
    // unvoiced pages.
    int bank; // voice bank of the special pages
    // Empty for units 41 to 45. Those rows never reach FindSpecial, because they do not stand.
    std::span<const Special> specials;
    // Reported by DuelOpening<true> when the band is outside 1 to 4, whether or not a band page
    // was shown first.
    int attackPosition; // scr/9900.txt line reported for a band outside 1 to 4
    // The same report for DuelOpening<false>.
    int defencePosition;
};

// clang-format off
constexpr Special kSpecials1[] = {
    S(21, L(u"ユーグさん、手加減はしませんよ！", u"姫様のためにも、負けられませんから！"), 6),
    S(22, L(u"シモンさん、", u"雇われの剣に、姫様の名代が", u"負けるわけにはいきません！"), 7),
    S(23, L(u"ロランさんの正義も立派ですけど、", u"わたくしにだって、", u"譲れないものがあるんです！"), 8),
    S(24, L(u"マルセルさん……", u"あなたとは戦いたくなかったです。", u"でも、これも務めですから！"), 9),
    S(25, L(u"リシャールさん、", u"騎士の礼儀には礼儀でお応えします。", u"いざ、勝負です！"), 10),
    S(26, L(u"ノエルさん、", u"いつもみたいに涼しい顔していられるのも", u"今のうちですよ！"), 11),
    S(27, L(u"ティボーさん、", u"力比べじゃ敵いませんけど、", u"勝負は力だけじゃありません！"), 12),
};
// Unvoiced pages only, which fits row 2's bank of 0.
constexpr Special kSpecials2[] = {
    S(21, L(u"小僧、身の程を知るがよい。", u"宰相に剣を向けたこと、後悔させてくれる。")),
    S(22, L(u"金で動く流れ者か。", u"ならば、わしがもっと高くつく教訓をくれてやろう。")),
    S(23, L(u"正義だと？　青臭いわ。", u"政の何たるかも知らぬ若造が。")),
    S(24, L(u"絵描き上がりと聞いたが、", u"ならばなぜ、わしの前に立つ。", u"さっさと筆に持ち替えるがよい。")),
    S(25, L(u"礼儀正しいのは結構だが、", u"礼儀で勝負は決まらぬ。", u"それを教えてやろう。")),
    S(26, L(u"小生意気な目をしおって。", u"その澄ました顔、", u"すぐに歪めてくれるわ。")),
    S(27, L(u"百姓上がりの力自慢か。", u"力だけで渡れるほど、", u"この世は甘くないぞ。")),
};
constexpr Special kSpecials3[] = {
    S(3, L(u"……私と同じ顔をした者、だと？", u"面白い。どちらが本物か、確かめてやろう。"), 5),
    S(8, L(u"震えているぞ、アルノー。", u"怯えた獲物ほど、狩り甲斐がある。"), 10),
    S(10, L(u"夫の地にしがみつく女か。", u"その気丈さとやら、", u"我が闇で塗り潰してやろう。"), 12),
    S(11, L(u"偏屈な老いぼれめ。", u"からくりなど、力の前には無意味だと知れ。"), 13),
    S(12, L(u"宰相の甘えん坊か。", u"泣き顔を見せてもらおうか。"), 14),
    S(21, L(u"また貴様か、小僧。", u"その真っ直ぐな目が気に食わん。", u"今日こそへし折ってやる。"), 15),
    S(22, L(u"金で雇われた犬が。", u"主を選ばぬ剣に、私は負けん。"), 16),
    S(23, L(u"正義の騎士、か。", u"その正義がどこまで通じるか、試してやろう。"), 9),
    S(24, L(u"絵筆を捨てた者が、なぜ剣を取る。"), 17),
    S(25, L(u"礼儀正しい騎士様か。", u"だが、決闘に礼儀など要らん。", u"必要なのは、力だけだ。"), 18),
    S(26, L(u"冷めた目をしているな。", u"貴様のような者が、", u"一番つまらん。"), 19),
    S(27, L(u"図体だけの田舎者か。", u"その自慢の力、へし折ってやる。"), 20),
    S(29, L(u"律儀な騎士か。", u"その忠義ごと、斬り捨ててやろう。"), 6),
    S(30, L(u"主のために死ぬか。それもよかろう。"), 8),
    S(32, L(u"古臭い騎士道など、", u"私の前では何の役にも立たんぞ。"), 11),
    S(36, L(u"……孤狼か。同じ匂いがするな。"), 21),
    S(38, L(u"また貴様か、老いぼれの英雄。", u"あの日の借りは、", u"今日こそ返してもらう。"), 22),
    S(41, L(u"鏡の騎士……", u"貴様の正体、この手で暴いてやろう。"), 7),
};
constexpr Special kSpecials4[] = {
    S(3, L(u"黒貴族ラウル……", u"貴様の悪行、もはや見過ごせん！", u"武人の意地、見せてくれるわ！"), 5),
    S(21, L(u"ほう、ユーグか！", u"その真っ直ぐな剣、わしは嫌いではないぞ！"), 6),
    S(38, L(u"セドリックか。", u"堅物同士、", u"剣で語り合おうではないか！"), 7),
};
constexpr Special kSpecials5[] = {
    S(3, L(u"黒貴族殿。あなたの気配は、", u"目が見えずとも冷たく感じます。", u"ですが、退くわけにはまいりません。")),
    S(34, L(u"マティアスですか。", u"理を重んじる者同士、読み合いといきましょう。")),
    S(35, L(u"子供を相手にするのは気が引けますが……", u"手は抜きませんよ。")),
    S(36, L(u"ギヨーム……", u"あなたの足音は静かすぎて、聞き取りにくい。")),
    S(41, L(u"鏡の騎士……", u"どの書物にも載っていない相手ですね。")),
    S(45, L(u"姫様と同じ声……", u"これは、何かの謎かけですか？")),
};
constexpr Special kSpecials6[] = {
    S(3, L(u"これはこれは、黒貴族殿。", u"あなたと取引するのは、", u"高くつきそうですな。")),
    S(21, L(u"お若いですな。", u"その剣、まだ値が軽い。")),
    S(30, L(u"ジュリアン殿ですか。", u"主を持つ者の剣、拝見しますぞ。")),
    S(34, L(u"マティアス殿。", u"計算高い者同士、", u"読み合いといきましょう。")),
    S(36, L(u"ギヨーム殿。", u"値のつけにくい剣ですな。")),
    S(40, L(u"おや、まだお若い。", u"若い方との勝負は商いになりません。", u"ですが、手は抜きませんぞ。")),
    S(45, L(u"殿下と瓜二つ、ですか。", u"偽物は、高くは売れませんぞ。")),
};
// Only the entry for 36 is posed; it redraws unit 7's figure as 23 and 1 over the row's 3 and 1.
constexpr Special kSpecials7[] = {
    S(3, L(u"がっはっは！", u"黒貴族のお出ましか！", u"相手にとって不足はねえぜ！")),
    S(21, L(u"おう、ユーグの小僧か！", u"いっちょ揉んでやるぜ！", u"がっはっは！")),
    S(23, L(u"正義の騎士様か！", u"小難しいことはいい、", u"拳で語ろうぜ！")),
    S(26, L(u"なんだ、その冷めた面は！", u"俺様が、", u"熱くしてやるぜ！")),
    S(27, L(u"おう、ティボー！", u"力自慢同士、", u"真っ向勝負といこうじゃねえか！")),
    S(29, L(u"ダミアンか！", u"お堅い奴だな！", u"もっと肩の力を抜けや！")),
    S(30, L(u"ジュリアンか。", u"細っこい体で、俺様の突進を受け止められるかな？")),
    S(32, L(u"ブノワの爺さんか！", u"古臭え剣と、", u"俺様の豪腕、どっちが上か勝負だ！")),
    S(34, L(u"マティアスか！", u"計算だか何だか知らねえが、", u"俺様の力は計算できねえぜ！")),
    Posed(36, 231, L(u"ギヨームか……", u"へっ、いい目をしてやがる。", u"久しぶりに本気が出せそうだぜ！")),
    S(38, L(u"セドリックか！", u"真面目くさった顔を崩してやるぜ！")),
    S(42, L(u"宵闇の騎士だと？", u"闇だろうが何だろうが、", u"ぶっ飛ばしてやるぜ！")),
    S(43, L(u"鉄塊の騎士か！", u"でけえ図体だな！", u"力比べなら負けねえぜ！")),
    S(44, L(u"紅蓮の騎士か！", u"熱い奴は嫌いじゃねえ！", u"燃え尽きるまでやり合おうぜ！")),
};
// The posed pages redraw unit 8's figure over the row's 23 and 1: 431 as 43 and 1, and 31 as 3 and
// 1.
constexpr Special kSpecials8[] = {
    Posed(3, 431, L(u"ひっ、く、黒貴族……！", u"で、でも、もう逃げないって決めたんだ……！")),
    S(24, L(u"マ、マルセルさん……", u"あなたとなら、絵のお話だけで済むと思ったのに……")),
    S(25, L(u"リ、リシャールさん、よ、よろしくお願いします……！")),
    Posed(36, 431, L(u"ひいっ、こ、怖い目……！")),
    Posed(40, 31, L(u"え、こ、子供……？", u"ぼ、僕、子供相手に剣なんて振れないよ……")),
};
constexpr Special kSpecials9[] = {
    S(3, L(u"ラウル殿……", u"あなたの闇も、", u"いつか晴れる日が来ると信じています。")),
    S(24, L(u"マルセル殿、争いのない道は、なかったのでしょうか。")),
    S(25, L(u"リシャール殿。", u"騎士の礼をもって、お相手いたしましょう。")),
    S(28, L(u"ヴァンサン殿。", u"荒ぶる心も、", u"いつかは静まりましょう。")),
    S(30, L(u"ジュリアン殿。", u"あなたの忠義は尊いものです。", u"ですが、私も退けません。")),
    Posed(36, 431, L(u"ギヨーム殿……その剣、あまりに寂しい。")),
};
constexpr Special kSpecials10[] = {
    S(3, L(u"黒貴族ラウル！", u"あなたの悪行もここまでですわ！", u"わたくしの剣、お受けなさい！")),
    S(23, L(u"ロラン殿。正義を語るなら、剣でお示しなさい！")),
    S(25, L(u"リシャール殿。", u"騎士の鑑と名高いあなたと剣を交えられるとは光栄ですわ。")),
    S(36, L(u"ギヨーム殿。", u"主を持たぬ剣に、", u"負けるわけにはまいりませんわ！")),
};
constexpr Special kSpecials11[] = {
    S(3, L(u"ふん、黒貴族か。", u"カビの生えた昔話が、", u"剣を持って歩いておるわい。")),
    S(22, L(u"シモンとやら。", u"金で動く輩は好かん。", u"……さっさと負けて帰るがよい。")),
    S(32, L(u"ブノワか。", u"古臭い騎士道なんぞ、", u"わしのからくりより単純じゃわい。")),
    S(36, L(u"ギヨームか。", u"お前さんのような無愛想な奴は、", u"わしの若い頃にそっくりじゃ。")),
    S(38, L(u"セドリックか。", u"務め、務めと、", u"歯車のような男じゃな。")),
    S(42, L(u"宵闇の騎士か……", u"暗がりは、年寄りの目にこたえるわい。")),
    S(43, L(u"鉄塊の騎士か……", u"その鎧、ばらして", u"からくりの部品にしてやりたいわい。")),
    S(44, L(u"紅蓮の騎士か……", u"若いもんは、すぐ熱くなりおる。")),
};
constexpr Special kSpecials12[] = {
    Posed(3, 431, L(u"く、黒貴族……", u"こ、こわくなんか、", u"ないんだからね！")),
    S(21, L(u"ユーグ！", u"叔父上のお気に入りだからって、", u"いい気にならないでよね！")),
    Posed(28, 431, L(u"ヴァンサン……", u"そ、その顔、こわいよ！")),
    Posed(36, 431, L(u"な、なにその目……こわい……！")),
    Posed(42, 431, L(u"宵闇の騎士……お、おばけみたい……。")),
    Posed(43, 431, L(u"うわあ、おっきな鎧……", u"床が抜けちゃいそう。")),
    Posed(44, 431, L(u"紅蓮の騎士……", u"その炎、", u"私の衣装に燃え移らないでしょうね！")),
};
// The page against 12 has no voice even though row 21 has a bank, so RowVoice is skipped for it
// alone.
constexpr Special kSpecials21[] = {
    S(3, L(u"ラウル……！", u"お前だけは、絶対に許さない！"), 5),
    S(10, L(u"マルグリット様……", u"あなたの気高さ、尊敬しています。", u"でも、僕は負けません！"), 9),
    S(12, L(u"ピエール、叔父上への告げ口は", u"勝負が終わってから聞きますよ！")),
    S(23, L(u"ロラン殿！", u"本気で手合わせできる日を待ってました！"), 6),
    S(26, L(u"ノエル……", u"今日こそ、君に勝ってみせる！"), 7),
    S(38, L(u"セドリックさん、", u"胸を借りるつもりで行きます！"), 8),
};
// Shared by four of unit 22's entries (28, 42, 43 and 44), each with voice 6, so those opponents
// all hear the same page.
constexpr Lines kSimonToDarkKnights = L(u"……物好きな相手だな。", u"悪いが、手加減は期待するな。");
constexpr Special kSpecials22[] = {
    S(3, L(u"……ラウル様。あなたに剣を向ける日が来るとはな。"), 5),
    S(6, L(u"ヴィクトル殿か。", u"商人相手の駆け引きは、好かん。"), 10),
    S(9, L(u"ルネ殿、", u"貴殿のような人とは、戦いたくなかった。"), 11),
    S(23, L(u"ロランか。", u"古強者の剣、見せてもらおう。"), 7),
    S(28, kSimonToDarkKnights, 6),
    S(36, L(u"ギヨームか。", u"一匹狼同士、遠慮はいらんな。"), 8),
    S(38, L(u"セドリック、", u"型どおりの剣では、俺の剣は読めんぞ。"), 9),
    S(42, kSimonToDarkKnights, 6),
    S(43, kSimonToDarkKnights, 6),
    S(44, kSimonToDarkKnights, 6),
};
constexpr Special kSpecials23[] = {
    S(3, L(u"黒貴族ラウル！", u"貴様の悪行、", u"この剣で断ち切ってやる！"), 5),
    S(4, L(u"バルタザール殿、胸を借ります！"), 9),
    S(10, L(u"マルグリット殿。", u"剣に生きる者同士、正々堂々と！"), 8),
    S(21, L(u"ユーグか！", u"弟子の腕前、見せてもらおう！"), 6),
    S(24, L(u"マルセル……", u"お前と剣を交えることになるとはな。"), 7),
};
constexpr Special kSpecials24[] = {
    S(3, L(u"ラウル殿……", u"あなたの美学には、どうにも共感できません。"), 7),
    S(8, L(u"アルノー殿、どうか無理はなさらないでください。"), 8),
    S(9, L(u"ルネ殿……あなたとだけは、戦いたくなかった。"), 9),
};
constexpr Special kSpecials25[] = {
    S(3, L(u"黒貴族殿。", u"騎士の礼を欠く方に、", u"敗れるわけにはまいりません。"), 5),
    S(8, L(u"アルノー殿。", u"どうか、お気を楽に。", u"正々堂々と参りましょう。"), 8),
    S(23, L(u"ロラン殿。", u"胸をお借りします！"), 9),
    S(26, L(u"ノエル殿、今日こそ本気を見せてください！"), 6),
    S(28, L(u"ヴァンサン殿、騎士なら礼をお忘れなく！"), 7),
    S(36, L(u"ギヨーム殿。", u"孤高の剣士と戦えるなんて、光栄です！"), 10),
};
constexpr Special kSpecials26[] = {
    S(3, L(u"……黒貴族。", u"あなたのことは、", u"昔から気に入らなかったんです。"), 8),
    S(21, L(u"……ユーグさん。", u"また、あなたですか。"), 5),
    S(26, L(u"……僕と同じ顔？", u"……悪い冗談ですね。"), 6),
    S(29, L(u"……ダミアンさん。", u"真面目すぎて、疲れませんか？"), 9),
    S(30, L(u"……ジュリアンさん。", u"あなたの忠義、少しだけ羨ましいですよ。"), 7),
};
constexpr Special kSpecials27[] = {
    S(3, L(u"黒貴族だろうが何だろうが、", u"俺ぁ逃げねえぞ！"), 8),
    S(11, L(u"フェルナンの爺さん、からくりは通じねえぜ！"), 9),
    S(23, L(u"ロランの旦那か！", u"古強者の腕前、俺の腕っぷしで試してやらあ！"), 5),
    S(34, L(u"マティアスさんよ、", u"難しい計算は、この拳で吹っ飛ばしてやる！"), 7),
    S(36, L(u"ギヨームか……", u"へへっ、おっかねえ目してやがる！"), 6),
};
constexpr Special kSpecials28[] = {
    S(3, L(u"……黒貴族。", u"黒曜城の借り、", u"ここで返させてもらう。")),
    S(8, L(u"アルノーか。", u"そう怯えるな、領主殿。")),
    S(23, L(u"……その正義で、俺を斬れるか。")),
    S(24, L(u"マルセルか。", u"説教なら、剣で聞こう。")),
    S(25, L(u"リシャールか。", u"行儀のいい剣が、獣に通じるか。")),
    S(35, L(u"子供は下がっていろ。")),
    S(36, L(u"ギヨームか……", u"お前とは、いつか決着をつけると思っていた。")),
    S(40, L(u"……子供が相手か。", u"泣いても手加減はせんぞ。")),
};
constexpr Special kSpecials29[] = {
    S(3, L(u"黒貴族ラウル殿。", u"主のため、あなたを討ちます。")),
    S(7, L(u"ガストン殿。", u"その豪腕、受け止めてみせます。")),
    S(21, L(u"ユーグ殿、いざ尋常に！")),
    S(23, L(u"ロラン殿。", u"あなたの正義には敬意を払います。", u"ですが、勝たせていただきます。")),
    S(32, L(u"ブノワ殿。", u"南の国の剣、学ばせていただきます。")),
    S(36, L(u"ギヨーム殿。", u"主を持たぬ剣と、", u"主に捧げた剣の違い、お見せしましょう。")),
};
constexpr Special kSpecials30[] = {
    S(3, L(u"……黒貴族。", u"主に仇なす者は、", u"私が討ちます。")),
    S(7, L(u"……ガストン殿。", u"力では敵いませんが、", u"退くつもりはありません。")),
    S(8, L(u"……アルノー殿。", u"怯えることはありません。", u"すぐに終わらせます。")),
    S(23, L(u"……ロラン殿。", u"あなたの正義と、私の忠義。", u"どちらが強いか。")),
    S(24, L(u"……マルセル殿。", u"筆を愛するあなたと、", u"剣を交えるのは心苦しい。")),
    S(35, L(u"……テオ殿。", u"あなたはまだ若い。", u"怪我をしないように。")),
    S(36, L(u"……ギヨーム殿。", u"あなたの剣は、誰のためにあるのですか。")),
};
constexpr Special kSpecials31[] = {
    Posed(3, 231, L(u"げっ、黒貴族様ですか。", u"こりゃ、本気を出さないと死にますね。")),
    S(6, L(u"ヴィクトル様ですか。", u"商人の方とは、腹の探り合いになりそうですね。")),
    S(21, L(u"ユーグ君か。", u"若い人は元気があっていいですねえ。")),
    Posed(24, 231, L(u"マルセル君……", u"君と戦うのは、どうにも気が進みませんね。")),
    S(26, L(u"ノエル君。", u"お互い、やる気のなさでは負けませんね。")),
    S(28, L(u"ヴァンサン君か。", u"やれやれ、", u"噛みつくのは勘弁してくださいよ。")),
    S(30, L(u"ジュリアン君。", u"君の真面目さには頭が下がりますが、", u"勝負は別ですよ。")),
    S(36, L(u"ギヨーム君……", u"君とやり合うのは、", u"正直、気が重いですねえ。")),
    S(39, L(u"オスカーですか。", u"逃げ足自慢同士、", u"追いかけっこでもしますか。")),
};
constexpr Special kSpecials32[] = {
    S(3, L(u"くろきぞく、ラウル。", u"わるい剣、", u"わたしが、たおします。")),
    S(10, L(u"前のあるじさま。その剣、見せてください。")),
    S(23, L(u"ロランさん。わかい正義、うけます。")),
    S(38, L(u"セドリックさん。おなじ、しごとの人。いきます。")),
    S(40, L(u"わかい騎士……？　ごめんなさい、手かげん、しません。")),
    S(42, L(u"よいやみの騎士。かくれる剣、見えます。")),
    S(43, L(u"てっかいの騎士。よろい、わります。")),
    S(44, L(u"ぐれんの騎士。", u"その火、わたしの剣で、けします。")),
};
// The entry for 36 is written out in full to give the defending side different wording. It is the
// only entry in this table with defence set.
constexpr Special kSpecials33[] = {
    S(3, L(u"黒貴族……。", u"家族のためにも、退けませんな。")),
    S(5, L(u"エルネスト様……", u"私など相手にしても、得にはなりませんよ？")),
    S(26, L(u"ノエル殿……", u"お手柔らかに頼みますよ。")),
    S(34, L(u"マティアス殿……", u"私の動きも、もう読まれているのでしょうな。")),
    { 36, L(u"ギヨーム殿……これは手強い相手だ。"), 0, 0, false, L(u"ギヨーム殿……姫様は、私が守ります。") },
};
constexpr Special kSpecials34[] = {
    S(3, L(u"黒貴族ラウル。", u"あなたの戦闘記録は", u"すべて分析済みです。")),
    S(21, L(u"ユーグ。", u"あなたの剣筋は素直すぎる。", u"予測は容易です。")),
    S(25, L(u"リシャール。", u"型通りの剣は、", u"計算しやすくて助かります。")),
    S(27, L(u"ティボー。", u"力任せの攻撃は、", u"最も非効率な戦い方です。")),
    S(31, L(u"レオン。", u"あなたの怠惰な剣は、", u"計算の必要すらありませんね。")),
    S(35, L(u"テオ。", u"経験不足は否めません。", u"早々に降参することを勧めます。")),
    S(36, L(u"ギヨーム……", u"あなたの剣だけは、計算が成り立たない。")),
    S(37, L(u"バスチアン。", u"感情で振るう剣は、", u"最も読みやすい。")),
};
constexpr Special kSpecials35[] = {
    S(3, L(u"く、黒貴族……！", u"ぼ、僕だって騎士なんだ！", u"負けるもんか！")),
    S(28, L(u"ヴァンサンさん！", u"ガキ扱いしないでください！")),
    S(34, L(u"マティアスさん！", u"計算なんかじゃ、", u"僕の気合いは測れませんよ！")),
    S(36, L(u"ギヨームさん……", u"ずっと憧れてました！", u"胸を借ります！")),
};
// The page against 21 is built with band set. When it is shown and the band is 1 to 4, the band
// line follows.
constexpr Special kSpecials36[] = {
    S(3, L(u"……ラウル。斬る。")),
    S(4, L(u"……老兵か。", u"……退け。")),
    S(7, L(u"……騒がしい男だ。")),
    S(8, L(u"……震えているな。", u"……剣を捨てろ。", u"……そうすれば、斬らん。")),
    { 21, L(u"……ユーグか。", u"……少しは、ましになったか。"), 0, 0, true, {} },
    S(22, L(u"……流れ者か。", u"……同類だな。")),
    S(23, L(u"……正義か。", u"……くだらん。", u"……剣で示せ。")),
    S(28, L(u"……ヴァンサン。", u"……相変わらずだな。")),
    S(32, L(u"……古い剣だ。", u"……だが、嫌いではない。")),
    S(34, L(u"……計算、か。", u"……俺の剣は、", u"……計算では測れん。")),
    S(38, L(u"……老いぼれが、出てくるか。")),
    S(40, L(u"……小僧、下がっていろ。")),
    S(41, L(u"……鏡か。", u"……映るのは、俺の影だけだ。")),
    S(42, L(u"……闇か。")),
    S(43, L(u"……重いな。", u"……だが、", u"……鈍い。")),
    S(44, L(u"……熱いだけだ。")),
    S(45, L(u"……姫の、紛い物。", u"……その顔で、", u"……剣を向けるな。")),
};
constexpr Special kSpecials37[] = {
    S(3, L(u"黒貴族……", u"姫様に手を出すってんなら、", u"兄貴分の俺が相手だ。")),
    S(24, L(u"マルセル。", u"絵筆より重いもん、持てるのか？")),
    S(34, L(u"マティアス。", u"俺の剣も、計算済みだってのか？")),
    S(36, L(u"ギヨーム……", u"相変わらず無愛想な奴だな。", u"一発、目を覚ましてやる。")),
};
// Entries 42 to 44 carry band. Entry 44 also has defence wording, so unit 38 defending against 44
// speaks that second page and then the band line.
constexpr Special kSpecials38[] = {
    Posed(3, 231, L(u"黒貴族ラウル。", u"今一度、わしが引導を渡してくれる。")),
    S(4, L(u"バルタザール殿。", u"老兵同士、剣を交えるのも", u"一興ですな。")),
    S(8, L(u"アルノー殿。", u"年寄りとて、手加減はいたしませんぞ。")),
    S(21, L(u"ユーグ殿。", u"真っ直ぐな剣じゃ。わしも真っ直ぐ応えよう。")),
    S(23, L(u"ロラン殿。", u"その正義、老骨が試させてもらおう。")),
    S(28, L(u"ヴァンサン殿、若い者が礼を欠いてはならんぞ。")),
    S(30, L(u"ジュリアン殿。", u"主に仕える者同士、", u"恥じぬ戦いをいたそう。")),
    S(32, L(u"ブノワ殿。", u"古き騎士道か。懐かしい剣じゃ。")),
    Posed(36, 231, L(u"ギヨーム殿……", u"そなたとは、", u"いつか剣を交えると思うておった。")),
    Posed(42, 231, L(u"宵闇の騎士……", u"闇に潜む者を討つのも、老兵の役目よ。"), true),
    Posed(43, 231, L(u"鉄塊の騎士……", u"その鎧、わしが打ち砕いてくれよう。"), true),
    { 44, L(u"紅蓮の騎士……", u"その炎が誰かを焼く前に、", u"ここで止めてくれる。"), 0, 231, true,
        L(u"紅蓮の騎士……", u"この地に火は放たせぬ。", u"ここで食い止めるぞ。") },
};
constexpr Special kSpecials39[] = {
    S(3, L(u"黒貴族か……！", u"相手にとって、不足はねえな！")),
    S(23, L(u"ロラン殿か。", u"正義の剣とやら、", u"俺の剣で試させてもらうぜ。")),
    S(26, L(u"ノエルの坊ちゃんか。", u"そう冷たい目で睨むなよ。")),
    Posed(36, 31, L(u"ギ、ギヨームか……！", u"冗談きついぜ……", u"だが、俺もまだ死ねねえんだ……！")),
};
constexpr Special kSpecials40[] = {
    S(3, L(u"こ、黒貴族……！", u"で、でも、僕は", u"逃げません！")),
    S(7, L(u"ガストン様……大きい……！", u"ぼ、僕だって負けません！")),
    S(11, L(u"フェルナン様、", u"卑怯な真似はやめてください！")),
    S(23, L(u"ロランさん！", u"ぼ、僕、本気で行きますからね！")),
    S(36, L(u"ギ、ギヨームさん、そんな怖い顔しないでください……！")),
};

// Searched by the selector's unit. Units 13 to 20 have no row; 13 is handled before the lookup,
// and 14 to 20 play nothing and return 1.
constexpr SpeechRow kSpeeches[] = {
    { 1, true, 231, 291, kSpecials1, 123, 3331 },
    { 2, true, 231, 0, kSpecials2, 208, 3417 },
    { 3, true, 231, 4691, kSpecials3, 403, 3612 },
    { 4, true, 231, 4691, kSpecials4, 455, 3665 },
    { 5, true, 231, 0, kSpecials5, 535, 3745 },
    { 6, true, 231, 0, kSpecials6, 621, 3831 },
    { 7, true, 31, 0, kSpecials7, 774, 3984 },
    { 8, true, 231, 0, kSpecials8, 848, 4059 },
    { 9, true, 31, 0, kSpecials9, 929, 4142 },
    { 10, true, 231, 0, kSpecials10, 988, 4201 },
    { 11, true, 231, 0, kSpecials11, 1092, 4305 },
    { 12, true, 231, 0, kSpecials12, 1186, 4399 },
    { 21, true, 231, 4691, kSpecials21, 1331, 4524 },
    { 22, true, 231, 4691, kSpecials22, 1449, 4642 },
    { 23, true, 231, 4391, kSpecials23, 1523, 4716 },
    { 24, true, 231, 4391, kSpecials24, 1578, 4771 },
    { 25, true, 231, 4691, kSpecials25, 1661, 4854 },
    { 26, true, 31, 4691, kSpecials26, 1743, 4936 },
    { 27, true, 231, 4691, kSpecials27, 1818, 5011 },
    { 28, true, 31, 0, kSpecials28, 1916, 5109 },
    { 29, true, 231, 0, kSpecials29, 1999, 5192 },
    { 30, true, 231, 0, kSpecials30, 2092, 5285 },
    { 31, true, 31, 0, kSpecials31, 2213, 5406 },
    { 32, true, 231, 0, kSpecials32, 2313, 5507 },
    { 33, true, 231, 0, kSpecials33, 2387, 5583 },
    { 34, true, 231, 0, kSpecials34, 2489, 5685 },
    { 35, true, 231, 0, kSpecials35, 2554, 5750 },
    { 36, true, 31, 0, kSpecials36, 2731, 5927 },
    { 37, true, 231, 0, kSpecials37, 2796, 5992 },
    { 38, true, 31, 0, kSpecials38, 2961, 6151 },
    { 39, true, 231, 0, kSpecials39, 3033, 6223 },
    { 40, true, 231, 0, kSpecials40, 3105, 6297 },
    { 41, false, 0, 0, {}, 3126, 6318 },
    { 42, false, 0, 0, {}, 3147, 6339 },
    { 43, false, 0, 0, {}, 3168, 6360 },
    { 44, false, 0, 0, {}, 3189, 6381 },
    { 45, false, 0, 0, {}, 3210, 6402 },
};
// clang-format on

constexpr int kScenarioFile = 9900;
// Handled without a row: no figure and no special pages, only the band check with its own report
// lines below.
constexpr int kBishop = 13;
constexpr int kBishopAttackPosition = 1206;
constexpr int kBishopDefencePosition = 4420;

// Linear scan of the row's span. Returns the first entry for the opponent, or null when none
// matches or the span is empty.
const Special* FindSpecial(const SpeechRow& row, int opponent)
{
    for (const Special& special : row.specials)
        if (special.opponent == opponent)
            return &special;
    return nullptr;
}

bool HasBand(const SceneScript& s)
{
    // True only for a band of 1 to 4 inclusive. A band of 0, 5 or below zero makes the selector
    // report a position instead of playing the band line.
    return s.WorkAt(CGTavScr::kBand) >= 1 && s.WorkAt(CGTavScr::kBand) <= 4;
}

// Reports a script error placed at the given line of kScenarioFile. Every caller then returns 1
// without playing anything more.
void ReportBand(SceneScript& s, int line)
{
    ScriptText position;
    s.Drama->ReportScriptError(ScriptPosition(position, kScenarioFile, line));
}

// Attack picks the side: true speaks lines and reports attackPosition; false prefers the defence
// wording and reports defencePosition. Returns 1 when nothing is played or an error is reported,
// otherwise the result of the last page or band line.
template <bool Attack> int DuelOpening(SceneScript& s, int unit)
{
    // Runs first for every unit, including the bishop and units without a row, before any band
    // check.
    GetStatBand(s);
    // The bishop never reaches the row lookup. With a band of 1 to 4 it plays nothing and returns
    // 1; otherwise it reports its own position for the side first.
    if (unit == kBishop)
    {
        if (!HasBand(s))
            ReportBand(s, Attack ? kBishopAttackPosition : kBishopDefencePosition);
        return 1;
    }
    const SpeechRow* row = FindRow(kSpeeches, unit);
    // No row: nothing is shown and no error is reported.
    if (!row)
        return 1;

    // Units 41 to 45 skip this block and go straight to the band check.
    if (row->standing)
    {
        int variant = FigureVariant(s, unit);
        const CastMember& figure = *Cast::UnitPictureRow(unit);
        // Unit 1 speaks as Cast::kMaid; every other unit speaks as its own UnitSpeaker. That
        // choice is also what RowVoice receives.
        const CastMember& speaker = unit == 1 ? Cast::kMaid : Cast::UnitSpeaker(unit);
        // The row's pose is drawn first, for example 231 becomes ShowFigure(..., 23, 1). A posed
        // special page then redraws over it.
        Kit::ShowFigure(s, Layer::Figure1, figure, variant, row->pose / 10, row->pose % 10);
        // The special page is chosen by the opponent in s.Target. Without one, the figure stays up
        // and control falls through to the band check.
        if (const Special* special = FindSpecial(*row, s.Target))
        {
            // A pose of 0 leaves the row's pose on screen.
            if (special->pose)
                Kit::ShowFigure(s, Layer::Figure1, figure, variant, special->pose / 10, special->pose % 10);
            // Both are declared outside the voice test so that the path RowVoice fills from voice
            // is still in scope at PlayPage. For an unvoiced page, PlayPage gets a default
            // VoiceLine.
            ScriptText voice;
            Kit::VoiceLine path;
            if (special->voice)
                path = Kit::RowVoice(voice, speaker, row->bank, 0, special->voice);
            // Example: unit 33 defending against 36 speaks its defence page. As attacker, or with
            // an empty defence, it speaks lines.
            const Lines& lines = !Attack && special->defence.count ? special->defence : special->lines;
            int shown = PlayPage(s, speaker, path, lines);
            // A shown page ends the selector unless band is set. A 0 result from PlayPage returns
            // 0 at once, even with band set, so no band line follows a page that was not shown.
            if (!special->band || !shown)
                return shown;
        }
    }

    // Reached by non-standing units, by standing units with no page for this opponent, and by band
    // pages that were shown.
    if (!HasBand(s))
    {
        // An invalid band is reported even after a band page was already played.
        ReportBand(s, Attack ? row->attackPosition : row->defencePosition);
        return 1;
    }
    // Plays the unit's general line for the current band. s.Band() is called only once the band is
    // known to be 1 to 4.
    return PlayDuelOpeningLine(s, unit, s.Band());
}

// Two scene families from one template: DuelOpeningAttack instantiates Attack = true and
// DuelOpeningDefence instantiates false.
constexpr auto kDuelOpenings = Join(Family<&DuelOpening<true>>(u"DuelOpeningAttack", CastIds {}),
    Family<&DuelOpening<false>>(u"DuelOpeningDefence", CastIds {}));

} // namespace

std::span<const SceneDef> DuelOpenings()
{
    // Exposes both families as one span over the constant table.
    return kDuelOpenings;
}

} // namespace GTav
