// Duel opening lines by band: the general opening a duellist speaks before
// a joust, one page per unit and band (the unit's standing with its
// master). Reached only from the duel opening selectors; the princess's
// openings are spoken by her maid.
#include "cast/Cast.h"
#include "scenario/battle/BattleKit.h"
#include "scenario/battle/BattleParts.h"
#include "script/kit/SceneKit.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Battle;
using Kit::CastPicture;
using Kit::PictureOf;
using Kit::RowVoice;
using Kit::Show;
using Kit::ShowFigure;

// One row per unit holds its voice bank and one page per band. PlayDuelOpeningLine finds the row
// by unit and reads band[band - 1].
struct OpeningRow
{
    int unit;
    int bank; // voice bank (scene 00, line 5 - band); 0: not voiced
    // Indexed by band minus one, so band runs from 1 to 4. Units 41 to 44 hold the same page in
    // every band, and unit 45 repeats one two-line page four times.
    Lines band[4];
};

// A pose packs two numbers: the tens part and the last digit go to ShowFigure separately, so 31
// gives 3 and 1.
constexpr int kSpeakingPose = 31;
// Shown once the opening page has finished; 30 splits into 3 and 0.
constexpr int kRestingPose = 30;

// clang-format off
constexpr OpeningRow kOpenings[] = {
    { 1, 291, {
        L(u"姫様の名代として参りました。", u"どうか、お手柔らかにお願いしますね。"),
        L(u"姫様の代わりに、わたくしがお相手します。", u"侍女だからって、", u"甘く見ないでくださいね！"),
        L(u"姫様のお名前に、傷はつけさせません。", u"このわたくしが、", u"必ず勝ってみせます！"),
        L(u"姫様、見ていてください！", u"わたくしの全部をかけて、", u"この勝負、勝ってみせます！") } },
    { 2, 0, {
        L(u"ふん、わしが剣を抜かねばならんとはな。", u"宰相に刃を向けた愚かさ、", u"存分に思い知るがよい。"),
        L(u"この宰相ゴドフロワが相手をしてやろう。", u"光栄に思うがよい。"),
        L(u"国を背負う者の剣、", u"とくと味わわせてくれるわ！", u"覚悟はよいな！"),
        L(u"この国の未来のため、", u"わしは負けるわけにはいかんのだ！", u"参るぞ！") } },
    { 3, 4691, {
        L(u"私の前に立つとは、いい度胸だ。", u"後悔する暇もなく終わらせてやる。"),
        L(u"来い。遊んでやる。"),
        L(u"貴様の血で、この大地を染めてやろう。", u"さあ、始めようか。"),
        L(u"闇の剣、その身で味わうがいい。") } },
    { 4, 4691, {
        L(u"武人として、挑まれた勝負は受けて立つ。", u"手加減はせんぞ。"),
        L(u"いざ、尋常に勝負！"),
        L(u"この老骨、まだまだ錆びてはおらんぞ！", u"かかってこい！"),
        L(u"主の御為、この剣を振るおう！", u"バルタザール、参る！") } },
    { 5, 0, {
        L(u"剣は不得手ですが、挑まれた以上は……", u"仕方ありません、お相手しましょう。"),
        L(u"足音が聞こえる限り、私は戦えます。"),
        L(u"目が見えぬからと、侮らないことです。", u"耳は、目よりも正直ですよ。"),
        L(u"この決闘、", u"私にとって、書物より大切な意味があります。", u"全力でお相手しましょう。") } },
    { 6, 0, {
        L(u"決闘とは、割に合わない取引ですが……", u"手早く済ませましょう。", u"時は金なり、ですからな。"),
        L(u"勝算のない勝負はしない主義でしてな。", u"つまり、私が勝つということですよ。"),
        L(u"商人にも、", u"譲れない一線がありましてな。", u"参りますぞ。"),
        L(u"港と、そこで働く者たちのため。", u"この取引、負けられません。", u"お覚悟を。") } },
    { 7, 0, {
        L(u"がっはっは！", u"決闘だと？　面白え！", u"暇つぶしにはちょうどいいぜ！"),
        L(u"おう、俺様が相手だ！", u"骨の一本や二本は覚悟しとけよ！", u"がっはっは！"),
        L(u"さあて、", u"久しぶりに本気を出すとするか！", u"ぶっ飛ばしてやるぜ！"),
        L(u"俺様の背中には、", u"守るもんがあるんでな！", u"今日の俺様は、ひと味違うぜ！") } },
    { 8, 0, {
        L(u"う、うう……どうして僕が決闘なんか……", u"お、お手柔らかに……"),
        L(u"こ、怖いけど……", u"逃げるわけにはいかないんです……！", u"よ、よろしくお願いします！"),
        L(u"ぼ、僕だって、領主なんだ……！", u"みんなのためにも、", u"ま、負けられない……！"),
        L(u"も、もう逃げません！", u"僕は、僕の大切なもののために戦います！") } },
    { 9, 0, {
        L(u"剣を交えるのは、本意ではありません。", u"ですが、挑まれた以上は……", u"お相手いたしましょう。"),
        L(u"争いは好みませんが、", u"領民のため、退くわけにはまいりません。"),
        L(u"私にも、守るべきものがあります。", u"参ります。"),
        L(u"この決闘で、争いを終わらせましょう。", u"私の信じるもののために、", u"全力を尽くします。") } },
    { 10, 0, {
        L(u"挑まれたからには、受けて立ちますわ。", u"それが領主の務めですもの。"),
        L(u"わたくしの剣、その身でお受けなさい。", u"参ります！"),
        L(u"亡き夫の名にかけて、負けませんわ！"),
        L(u"民の期待を背負う者として、", u"この勝負、決して負けられません！", u"いざ、参りますわ！") } },
    { 11, 0, {
        L(u"ふん、年寄りを引っぱり出しおって。"),
        L(u"決闘なんぞ、時間の無駄じゃ。", u"さっさと済ませて、工房に戻るぞ。"),
        L(u"わしの剣には、からくりが仕込んである。", u"気づいた時には、もう遅いわい。"),
        L(u"今回ばかりは、", u"仕掛けは使わん。", u"この老骨ひとつで、相手をしてやるわい。") } },
    { 12, 0, {
        L(u"えー、決闘なんてやだよぉ。"),
        L(u"ぼくは領主なんだから、", u"痛くしないでよね。"),
        L(u"じいや、剣はどこ？", u"……あ、あった。さあ、やろう！"),
        L(u"この決闘、", u"ぜったい、ぼくが勝つんだから。", u"泣いたって知らないよ！") } },
    { 21, 4691, {
        L(u"決闘か……", u"僕の剣が、どこまで通じるか試してみます。"),
        L(u"全力でいきます！", u"よろしくお願いします！"),
        L(u"主の名に恥じない戦いをします！", u"行きます！"),
        L(u"姫様のために……！", u"この剣にかけて、", u"絶対に負けません！") } },
    { 22, 4691, {
        L(u"仕事だからな。悪く思うなよ。"),
        L(u"さて、", u"主の顔を立てるとしよう。"),
        L(u"今回は、", u"少しばかり本気を出す。"),
        L(u"姫君のためなら、", u"流れ者の剣も少しは役に立とう。") } },
    { 23, 4391, {
        L(u"挑まれた勝負からは逃げない。", u"正々堂々、勝負だ！"),
        L(u"長年磨いた剣、", u"この一戦で示してみせる！", u"いざ！"),
        L(u"主より預かったこの剣、", u"決して曇らせはしない！", u"正々堂々、参る！"),
        L(u"姫様の敵は、俺の敵だ！", u"この剣で、それを証明してみせる！") } },
    { 24, 4391, {
        L(u"無粋な決闘ですが……参ります。"),
        L(u"長引く決闘は無粋なもの。手早く終わらせましょう。"),
        L(u"筆を置いて取った剣です。とくとご覧あれ。"),
        L(u"姫君の微笑みのため……", u"この一戦、美しく決めてみせます。") } },
    { 25, 4691, {
        L(u"騎士として、お相手いたします！"),
        L(u"騎士の誇りにかけて、参ります。"),
        L(u"主の御名を汚さぬよう、全力を尽くしましょう。"),
        L(u"僕の剣は、姫様に捧げたもの。", u"どんな相手でも、退きはしません！") } },
    { 26, 4691, {
        L(u"……面倒ですね。", u"早く終わらせましょう。"),
        L(u"……行きますよ。"),
        L(u"……今日は、少しだけ本気です。", u"覚悟してください。"),
        L(u"……姫様のためなら、", u"僕だって本気を出しますよ。") } },
    { 27, 4691, {
        L(u"へへっ、決闘たあ、ありがてえ。", u"腕がなるぜ！"),
        L(u"よっしゃ、いっちょやるか！"),
        L(u"主のためだ、", u"ここは一つ、", u"気合い入れていくぜ！"),
        L(u"姫様、見ててくだせえ！", u"このティボー、", u"力いっぱい戦いやすぜ！") } },
    { 28, 0, {
        L(u"……決闘か。", u"誰が相手だろうと、", u"俺のやることは変わらん。"),
        L(u"……来い。噛み砕いてやる。"),
        L(u"今日の俺は、少し機嫌がいい。"),
        L(u"あの姫には借りがある。", u"負けるわけにはいかん。") } },
    { 29, 0, {
        L(u"務めとして、お相手いたします。"),
        L(u"ご恩に報いるため、参ります。"),
        L(u"主の御為、全力で参ります！"),
        L(u"姫君のご恩に報いるため、この身を捧げます！") } },
    { 30, 0, {
        L(u"……主の命とあらば。", u"参ります。", u"……手加減はできません。"),
        L(u"……この剣は、主のためにあります。", u"あなたに恨みはありませんが……", u"……お覚悟を。"),
        L(u"……主をお守りするため、", u"私は負けられません。", u"……参ります。"),
        L(u"……姫君。", u"この命に代えても、", u"勝利をお届けします。") } },
    { 31, 0, {
        L(u"やれやれ、決闘ですか。", u"痛いのは勘弁してほしいんですがね。"),
        L(u"ま、適当にやりますよ。"),
        L(u"たまには、", u"真面目にやるのも悪くないですね。"),
        L(u"姫君の前じゃ、", u"さすがに格好悪いところは見せられませんね。") } },
    { 32, 0, {
        L(u"けっとう、ですね。うけて、たちます。"),
        L(u"しょうぶ、です！"),
        L(u"主君のため、", u"この勝負、まけません。"),
        L(u"姫さまに、ささげた剣、", u"よく、見てください！") } },
    { 33, 0, {
        L(u"やれやれ、決闘ですか。お手柔らかに。"),
        L(u"私とて騎士の端くれ。参りますよ。"),
        L(u"主君のため、負けられませんね。"),
        L(u"姫様のためとあらば……", u"この身、惜しみはしません。") } },
    { 34, 0, {
        L(u"決闘ですか。", u"非合理的ですが、", u"避けられないなら仕方ありません。"),
        L(u"勝率は計算済みです。", u"結果は見えていますが、", u"お付き合いしましょう。"),
        L(u"主の利益のために、", u"最適な戦い方をお見せします。", u"始めましょう。"),
        L(u"この勝負には、", u"計算では測れない価値がある。", u"……そう思えるようになりました。") } },
    { 35, 0, {
        L(u"ぼ、僕が相手です！"),
        L(u"特訓の成果を、", u"見せてやる！"),
        L(u"一人前の騎士になるために、", u"この勝負、", u"絶対に負けません！"),
        L(u"姫様、見ててください！", u"僕、", u"立派に戦ってみせます！") } },
    { 36, 0, {
        L(u"……来い。"),
        L(u"……斬る。"),
        L(u"……俺の剣は、", u"誰かのために振るうものではなかった。", u"……今は、違う。"),
        L(u"……姫のためだ。", u"……負けはしない。") } },
    { 37, 0, {
        L(u"決闘か……", u"終わったら、", u"一杯やろうじゃないか。"),
        L(u"手加減はしないぜ。", u"妹に笑われたくないんでな。"),
        L(u"主を守るためなら、", u"俺は鬼にだってなる。"),
        L(u"姫様の笑顔を守るのは、", u"兄貴分の俺の役目ですからね。") } },
    { 38, 0, {
        L(u"老兵、参る。"),
        L(u"久しぶりの決闘じゃ。", u"腕が鳴るわい。", u"参るぞ。"),
        L(u"主より託されたこの決闘、", u"老骨に鞭打ってでも", u"勝ってみせよう。"),
        L(u"姫様のために、参りますぞ。") } },
    { 39, 0, {
        L(u"へっ、決闘か。", u"遍歴の騎士オスカー、", u"相手になってやるよ。"),
        L(u"給金の分は、きっちり働くさ。"),
        L(u"主のためとあっちゃ、", u"ちょいと本気を", u"出さねえといけねえな！"),
        L(u"姫様のためなら、", u"このオスカー、命だって張ってやるさ！") } },
    { 40, 0, {
        L(u"ぼ、僕、がんばります！"),
        L(u"ま、負けません！"),
        L(u"僕だって、騎士なんですから！"),
        L(u"姫様、見ていてください！", u"僕、", u"震えてたって、逃げませんから！") } },
    { 41, 0, { L(u"……"), L(u"……"), L(u"……"), L(u"……") } },
    { 42, 0, { L(u"……"), L(u"……"), L(u"……"), L(u"……") } },
    { 43, 0, { L(u"……"), L(u"……"), L(u"……"), L(u"……") } },
    { 44, 0, { L(u"……"), L(u"……"), L(u"……"), L(u"……") } },
    { 45, 0, {
        L(u"ふふ……あなたの相手は、このわたくし。", u"本物と偽物、どちらが強いかしらね？"),
        L(u"ふふ……あなたの相手は、このわたくし。", u"本物と偽物、どちらが強いかしらね？"),
        L(u"ふふ……あなたの相手は、このわたくし。", u"本物と偽物、どちらが強いかしらね？"),
        L(u"ふふ……あなたの相手は、このわたくし。", u"本物と偽物、どちらが強いかしらね？") } },
};
// clang-format on

// The speaking pose: unit 35 steps forward differently at the two ends of
// the scale.
int SpeakingPose(int unit, int band)
{
    // Unit 35 at band 1 gets 431, which splits into 43 and 1.
    if (unit == 35 && band == 1)
        return 431;
    // At band 4 it gets 131, split into 13 and 1; bands 2 and 3 fall through to the default.
    if (unit == 35 && band == 4)
        return 131;
    // Every other unit and band uses kSpeakingPose.
    return kSpeakingPose;
}

// The maid speaks for the princess, beside the princess's face, and stays
// in her speaking pose for the next piece of the ceremony.
int PrincessOpening(SceneScript& s, const OpeningRow& row, int band)
{
    // The maid's figure is a fixed picture on Figure1, not drawn through ShowFigure and
    // FigureVariant as on the main path.
    Show(s, Layer::Figure1, PictureOf<Cast::kMaid, 31>());
    // The princess appears on the face layer beside the maid's figure.
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    ScriptText voice;
    return PlayPage(s, Cast::kMaid, RowVoice(voice, Cast::kMaid, row.bank, 0, 5 - band), row.band[band - 1]);
}

// Units 41 to 45 speak from their face, without a figure.
int FaceOpening(SceneScript& s, const OpeningRow& row, int band)
{
    // The speaker comes from the unit number, as on the main path.
    const CastMember& knight = Cast::UnitSpeaker(row.unit);
    // The speaker is shown on the face layer, not Figure1, so no variant or pose is worked out.
    ShowFigure(s, Layer::Face, knight, 0, 0, 1);
    // The text window goes up before the page, as on the main path.
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    // Played unvoiced, and each row from 41 to 45 has bank 0. A false result returns 0 and leaves
    // the face on screen.
    if (!PlayPage(s, knight, {}, row.band[band - 1]))
        return 0;
    // Clearing the face layer after the page leaves no figure behind, unlike the other two paths.
    s.Drama->SetSprite(kLayerFace, nullptr);
    return 1;
}

} // namespace

// Picks one of three paths: the maid for unit 1, the face-only path for units 41 and above, and a
// figure in speaking and then resting pose for all other units. Returns 1 when nothing is played,
// 0 on a false page result, and otherwise 1 or, for the princess, the page result.
int Battle::PlayDuelOpeningLine(SceneScript& s, int unit, int band)
{
    const OpeningRow* row = FindRow(kOpenings, unit);
    // An unknown unit or a band outside 1 to 4 returns 1 with nothing shown. The check also guards
    // the band[band - 1] read.
    if (!row || band < 1 || band > 4)
        return 1;
    if (unit == 1)
        return PrincessOpening(s, *row, band);
    // Tested after the princess check, so unit 1 never reaches it, and only units 41 to 45 have
    // rows at or above 41.
    if (unit >= 41)
        return FaceOpening(s, *row, band);

    const CastMember& knight = Cast::UnitSpeaker(unit);
    // For example, unit 35 at band 4 gives 131, so ShowFigure gets 13 and 1, while unit 21 at any
    // band gets 3 and 1.
    const int speaking = SpeakingPose(unit, band);
    // The figure takes its variant from FigureVariant(s, unit) and the pose split into its tens
    // part and last digit.
    ShowFigure(s, Layer::Figure1, knight, FigureVariant(s, unit), speaking / 10, speaking % 10);
    // The text window goes up after the figure and before the page.
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    ScriptText voice;
    Kit::VoiceLine path = row->bank ? RowVoice(voice, knight, row->bank, 0, 5 - band) : Kit::VoiceLine {};
    // A false result returns 0 and leaves the figure in its speaking pose.
    if (!PlayPage(s, knight, path, row->band[band - 1]))
        return 0;
    // The variant is worked out anew for the resting pose.
    ShowFigure(s, Layer::Figure1, knight, FigureVariant(s, unit), kRestingPose / 10, kRestingPose % 10);
    // Success returns a fixed 1, not the page result.
    return 1;
}

} // namespace GTav
