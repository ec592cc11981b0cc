// Challenge scenes: a knight comes to a lord's hall to challenge him to a
// duel (announced by the visit's narration), and the lord refuses, avoids
// or accepts. Whether the challenge is taken is decided elsewhere; these
// scenes only present it and change no game state.
#include "cast/Cast.h"
#include "interfaces/GTavState.h"
#include "scenario/battle/BattleKit.h"
#include "scenario/battle/BattleScenes.h"
#include "scenario/calls/CallLines.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/SceneScript.h"
#include "script/scene/Pictures.h"
#include "script/scene/SceneHelpers.h"
#include "script/support/ScriptLookups.h"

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
using Kit::UnitDress;

// Units with ids from this value up are the masked knights of kFaceNotices (41 to 45). When the
// challenger in s.Target is one of them, ChallengeReply draws the lord in pose 3 instead of pose
// 2.
constexpr int kDarkKnights = 41;

// One knight's challenge notice. ChallengeNotice finds it by unit through FindRow, and
// KnightNotice plays it with the knight's standing figure shown on Figure1.
struct NoticeRow
{
    int unit;
    CastPicture plain; // pose 41, in the plain form (WornDress)
    CastPicture serving; // pose 41, in the form of the princess's service (unit 26 in uniform: his uniform's)
    int bank; // voice bank of the page (scene 00, line 01); 0: not voiced
    // The page the knight speaks after his figure fades in. Only this page can be voiced, through
    // bank.
    Lines page;
    Lines second; // unit 36's second page
};

// clang-format off
constexpr NoticeRow kNotices[] = {
    { 21, PictureOf<Cast::kHugues, 241>(), PictureOf<Cast::kHugues, 1241>(), 4690,
        L(u"突然の訪問、失礼します！", u"正々堂々、決闘を申し込みに参りました！"), {} },
    { 22, PictureOf<Cast::kSimon, 41>(), PictureOf<Cast::kSimon, 1041>(), 4690,
        L(u"……邪魔をする。", u"主の命により、", u"貴殿に決闘を申し込みに来た。"), {} },
    { 23, PictureOf<Cast::kRoland, 241>(), PictureOf<Cast::kRoland, 1241>(), 4390,
        L(u"決闘を申し込む！", u"古強者の剣、受けてもらおう！"), {} },
    { 24, PictureOf<Cast::kMarcel, 241>(), PictureOf<Cast::kMarcel, 1241>(), 4390,
        L(u"お邪魔いたします。", u"一枚の絵のような決闘を、申し込みに参りました。"), {} },
    { 25, PictureOf<Cast::kRichard, 241>(), PictureOf<Cast::kRichard, 1241>(), 4690,
        L(u"ご無礼いたします！", u"主の名において、決闘を申し込みます！"), {} },
    { 26, PictureOf<Cast::kNoel, 41>(), PictureOf<Cast::kNoel, 241>(), 4690,
        L(u"……どうも。", u"決闘の申し込みに来ました。面倒ですけど。"), {} },
    { 27, PictureOf<Cast::kThibault, 241>(), PictureOf<Cast::kThibault, 1241>(), 4690,
        L(u"おう、邪魔するぜ！", u"決闘だ、決闘！　受けてくだせえ！"), {} },
    { 28, PictureOf<Cast::kVincent, 2041>(), PictureOf<Cast::kVincent, 2041>(), 0,
        L(u"……決闘を申し込む。逃げるなよ。"), {} },
    { 29, PictureOf<Cast::kDamien, 241>(), PictureOf<Cast::kDamien, 1241>(), 0,
        L(u"突然の訪問、お許しください。", u"主の命により、", u"決闘を申し込みに参りました。"), {} },
    { 30, PictureOf<Cast::kJulien, 41>(), PictureOf<Cast::kJulien, 1041>(), 0,
        L(u"……主の命により参りました。", u"決闘を、お受けいただきたい。"), {} },
    { 31, PictureOf<Cast::kLeon, 141>(), PictureOf<Cast::kLeon, 1141>(), 0,
        L(u"やれやれ、どうも。", u"気乗りしないんですがね、", u"決闘の申し込みに来ましたよ。"), {} },
    { 32, PictureOf<Cast::kBenoit, 41>(), PictureOf<Cast::kBenoit, 1041>(), 0,
        L(u"けっとう、もうしこみます。しょうぶ、です。"), {} },
    { 33, PictureOf<Cast::kColin, 141>(), PictureOf<Cast::kColin, 1141>(), 0,
        L(u"突然お邪魔して申し訳ない。", u"決闘を申し込みに参りました。"), {} },
    { 34, PictureOf<Cast::kMathias, 141>(), PictureOf<Cast::kMathias, 1141>(), 0,
        L(u"失礼します。", u"合理的に判断した結果、", u"あなたに決闘を申し込むことにしました。"), {} },
    { 35, PictureOf<Cast::kTheo, 41>(), PictureOf<Cast::kTheo, 2041>(), 0,
        L(u"た、頼もう！", u"決闘を申し込みに来ました！"), {} },
    { 36, PictureOf<Cast::kGuillaume, 441>(), PictureOf<Cast::kGuillaume, 441>(), 0,
        L(u"……邪魔をする。", u"……用件は一つだ。", u"……決闘を受けろ。"), L(u"……逃げるなよ。") },
    { 37, PictureOf<Cast::kBastien, 241>(), PictureOf<Cast::kBastien, 1241>(), 0,
        L(u"いやあ、突然すみませんね。", u"恨みはないんですが、主のためでして。", u"決闘を申し込ませてもらいます。"), {} },
    { 38, PictureOf<Cast::kCedric, 41>(), PictureOf<Cast::kCedric, 1041>(), 0,
        L(u"御免。", u"老いぼれではあるが、主の命により", u"決闘を申し込みに参った。"), {} },
    { 39, PictureOf<Cast::kOscar, 241>(), PictureOf<Cast::kOscar, 1241>(), 0,
        L(u"よう、邪魔するぜ。", u"雇い主の言いつけでな、", u"決闘を申し込みに来た。"), {} },
    { 40, PictureOf<Cast::kMichel, 441>(), PictureOf<Cast::kMichel, 1441>(), 0,
        L(u"し、失礼します！", u"ぼ、僕、ミシェルと申します。", u"決闘を申し込みに参りました！"), {} },
};

// A challenger shown only by a face picture. The challenged lord's figure stays on stage, and no
// knight figure is drawn.
struct FaceNoticeRow
{
    int unit;
    // Drawn on the Face layer just before the page, after the text window is up.
    CastPicture face;
    Lines page;
};

// Units 41 to 45. ChallengeNotice looks here only when kNotices has no row for the unit.
constexpr FaceNoticeRow kFaceNotices[] = {
    { 41, PictureOf<Cast::kMirrorKnight, 1>(), L(u"……決闘を、申し込む。") },
    { 42, PictureOf<Cast::kDuskKnight, 1>(), L(u"……闇より、決闘を申し込む。") },
    { 43, PictureOf<Cast::kIronKnight, 1>(), L(u"……決闘だ。") },
    { 44, PictureOf<Cast::kCrimsonKnight, 1>(), L(u"へっ、決闘を申し込みに来てやったぜ！") },
    { 45, PictureOf<Cast::kOdile, 1>(), L(u"ふふ、決闘を申し込みに来たわ。") },
};

// The challenged lord's answers: refusal, avoidance, acceptance.
struct ReplyRow
{
    // The challenged lord's unit id, matched by FindRow against the unit the reply scene is called
    // for.
    int unit;
    // Indexed by the Reply enumerators, so the order must stay refusal, avoidance, acceptance.
    Lines answer[3];
    int acceptBank; // voice bank of the acceptance (scene 00, line 02); 0: not voiced
};

// Lords 1 to 13. Only units 3 and 4 have a voiced acceptance. Unit 13's three answers are the
// shared placeholder line.
constexpr ReplyRow kReplies[] = {
    { 1, {
        L(u"申し訳ありませんが、この決闘はお受けできません。"),
        L(u"決闘で争うのは、本意ではありません。", u"ここは、別の形で収めさせてください。"),
        L(u"わかりました、その決闘、お受けします。", u"わたしの騎士が、お相手いたします。") }, 0 },
    { 2, {
        L(u"決闘だと？　くだらん。", u"宰相たるわしが、", u"そのような挑発に乗ると思うてか。"),
        L(u"ふむ、決闘とな。", u"まあ待て、話し合えばわかることもあろう。", u"わしは忙しいのでな、今回は見逃してやる。"),
        L(u"よかろう、受けて立ってやる。", u"宰相に刃を向けた愚かさ、", u"とくと思い知らせてくれるわ。") }, 0 },
    { 3, {
        L(u"断る。", u"貴様ごときと遊んでいる暇はない。"),
        L(u"ふん、今は相手をしてやる気分ではない。", u"命拾いしたな。", u"次はないと思え。"),
        L(u"面白い。", u"その決闘、受けてやろう。", u"後悔するなよ。") }, 4690 },
    { 4, {
        L(u"……武人として心苦しいが、", u"今はその決闘、受けるわけにはいかん。", u"出直してまいれ。"),
        L(u"むう……", u"今は領地を離れられぬ事情があってな。", u"この勝負、預けておこう。"),
        L(u"よかろう、受けて立つ！") }, 4690 },
    { 5, {
        L(u"お断りします。", u"剣で決めることなど、", u"私には何ひとつありませんので。"),
        L(u"決闘は避けさせていただきます。", u"今は書物の整理が手放せなくて。", u"主には、よしなにお伝えください。"),
        L(u"いいでしょう、お受けします。", u"目が見えずとも、", u"逃げる理由にはなりませんからね。") }, 0 },
    { 6, {
        L(u"お断りしますよ。", u"その決闘を受けても、", u"私には何の得もありませんのでな。"),
        L(u"決闘は避けさせていただきます。", u"代わりに、いくらかお支払いしましょう。", u"損して得取れ、というやつですよ。"),
        L(u"いいでしょう、お受けします。", u"ただし、勝算がなければ", u"最初から受けたりはしませんぞ。") }, 0 },
    { 7, {
        L(u"ああん？　決闘だあ？", u"悪いが今日は気分が乗らねえ！", u"とっとと帰りな！"),
        L(u"ちっ、今日は腹の具合が悪くてよ！", u"決闘はまた今度だ！", u"逃げたんじゃねえぞ、断じて！"),
        L(u"がっはっは！　決闘だと？", u"いいぜ、受けて立ってやる！", u"腕が鳴るぜえ！") }, 0 },
    { 8, {
        L(u"ご、ごめんなさい……", u"け、決闘なんて、無理です……", u"お引き取りください……！"),
        L(u"え、ええと……", u"きょ、今日は都合が悪くて……", u"ま、また今度ということで……！"),
        L(u"う、受けます……！", u"に、逃げてばかりじゃ、", u"いられないから……！") }, 0 },
    { 9, {
        L(u"争いは、何も生みません。", u"この決闘は、お断りいたします。", u"どうか、お引き取りを。"),
        L(u"争いを避ける道があるのなら、", u"私はそちらを選びます。", u"どうか、この場はお収めください。"),
        L(u"……わかりました。", u"その決闘、お受けいたしましょう。") }, 0 },
    { 10, {
        L(u"大義なき決闘は、お受けできませんわ。", u"あなたの主に、そうお伝えなさい。", u"お下がりなさい。"),
        L(u"……不本意ではありますけれど、", u"今は民を守ることを優先しなければなりませんの。", u"この決闘、避けさせていただきます。"),
        L(u"よろしいですわ！", u"ロシュフォールの名にかけて、その決闘受けて立ちます！") }, 0 },
    { 11, {
        L(u"ふん、決闘だと？", u"断る、断る。", u"わしは忙しいんじゃ、工房の火が消えてしまうわい。"),
        L(u"ふん、決闘か。", u"今日は持病の腰が痛んでな。", u"また今度にせい。"),
        L(u"ふん、よかろう。", u"受けてやるわい。", u"年寄りと侮ったこと、後悔させてくれる。") }, 0 },
    { 12, {
        L(u"やだよ、決闘なんて。", u"いきなり押しかけてくるなんて、", u"ずるいよ。帰ってよ！"),
        L(u"きょ、今日はおなかが痛いから……", u"じいや、", u"この人を追い返して！"),
        L(u"いいよ、受けてあげる。", u"ぼくの騎士は強いんだから、", u"泣いても知らないからね！") }, 0 },
    { 13, {
        L(CallLines::kPlaceholder), L(CallLines::kPlaceholder), L(CallLines::kPlaceholder) }, 0 },
};
// clang-format on

enum Reply
{
    // Refuse, Avoid and Accept are 0, 1 and 2. ChallengeReply uses its template argument directly
    // as the index into ReplyRow::answer.
    Refuse,
    Avoid,
    Accept,
};

// Picks the backdrop sprite for the challenged area. Several areas share one hall. Any id outside
// 1 to 13 answers null, and AnnounceChallengeVisit then reports a script error instead of drawing
// a backdrop.
const char16_t* ChallengedHall(int target)
{
    switch (target)
    {
    case 1:
        return u"tav/spr/bac/ha080000.spr";
    case 3:
    case 6:
        return u"tav/spr/bac/ha101000.spr";
    case 13:
        return u"tav/spr/bac/ha140000.spr";
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        return u"tav/spr/bac/ha100000.spr";
    default:
        return nullptr;
    }
}

// The visit: the challenged lord's hall, the narration naming the knight's
// master, the knight and the lord, then the lord's figure waiting for the
// notice's own transition.
int AnnounceChallengeVisit(SceneScript& s)
{
    // The stage is cleared and the talk music set before the hall goes up, so nothing from the
    // previous scene shows through the fade.
    SceneStage* drama = s.Drama;
    drama->SetMusic(0, CallLines::kTalkMusic);
    drama->ClearScreen();
    if (const char16_t* hall = ChallengedHall(s.Target))
        drama->SetSprite(kLayerBackdrop, hall);
    else
        drama->ReportScriptError(u"scr/9200.txt(64)");
    // A 10-frame transition followed by a 10-frame wait lets the hall fade in. The continue check
    // after it can end the visit before any text is shown.
    drama->SetTransition(10, nullptr, 0.0f);
    drama->WaitFrames(10);
    if (!CanContinue(s))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    ClearText(s);
    ScriptText line;
    // The narration names three units: the master the challenger serves, the challenger himself
    // (s.Subject), and the lord of the target area.
    int master = UnitView(s, s.Subject).GetMaster();
    FormatScriptText(line, u"%sの騎士%sは\r\n%sに決闘を申し込みに来た。", UnitName(s, master), UnitName(s, s.Subject),
        UnitName(s, AreaLord(s, s.Target)));
    ShowMessage(s, line);
    // The text window, face and both effect layers are emptied and the transition reset. This way
    // the notice that follows starts from a stage holding only the hall and the lord's figure.
    drama->SetSprite(kLayerTextWindow, nullptr);
    ClearText(s);
    drama->SetSprite(kLayerFace, nullptr);
    drama->SetSprite(kLayerEffect12, nullptr);
    drama->SetSprite(kLayerEffect13, nullptr);
    drama->SetTransition(0, nullptr, 0.0f);
    ShowTargetLordFigure(s);
    return 1;
}

// Runs the visit, fades in the knight's figure and plays his page, plus a second page for the one
// row that has it. It ends with the knight standing back. It answers 0 as soon as a continue check
// or a page stops.
int KnightNotice(SceneScript& s, const NoticeRow& row)
{
    SceneStage* drama = s.Drama;
    AnnounceChallengeVisit(s);
    const CastMember& knight = Cast::UnitSpeaker(row.unit);
    // Three cases pick the figure. Plain dress shows row.plain, and any other dress except Uniform
    // shows row.serving. Uniform always shows the same fixed picture, whichever unit is in the
    // row.
    const Dress dress = UnitDress(s, row.unit);
    Show(s, Layer::Figure1,
        dress == Dress::Plain         ? row.plain
            : dress == Dress::Uniform ? PictureOf<Cast::kNoel, 1241>()
                                      : row.serving);
    drama->SetTransition(10, nullptr, 0.0f);
    drama->WaitFrames(10);
    if (!CanContinue(s))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    ScriptText voice;
    Kit::VoiceLine voicePath = row.bank ? RowVoice(voice, knight, row.bank, 0, 1) : Kit::VoiceLine {};
    if (!PlayPage(s, knight, voicePath, row.page))
        return 0;
    // Only unit 36's row has a second page. Before it is played, his figure is swapped to pose 41,
    // and the page is unvoiced.
    if (row.second.count)
    {
        Show(s, Layer::Figure1, PictureOf<Cast::kGuillaume, 41>());
        if (!PlayPage(s, knight, {}, row.second))
            return 0;
    }
    // The knight stands back to wait for the answer.
    ShowFigure(s, Layer::Figure1, knight, FigureForm(knight.forms, UnitDress(s, row.unit)), 4, 0);
    return 1;
}

// The masked knights' notice: the visit, then the lord of the area on stage, then a 10-frame fade.
// The knight's face and unvoiced page are shown only after the continue check passes.
int FaceNotice(SceneScript& s, const FaceNoticeRow& row)
{
    SceneStage* drama = s.Drama;
    AnnounceChallengeVisit(s);
    ShowAreaLordFigure(s);
    drama->SetTransition(10, nullptr, 0.0f);
    drama->WaitFrames(10);
    if (!CanContinue(s))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Show(s, Layer::Face, row.face);
    return PlayPage(s, Cast::UnitSpeaker(row.unit), {}, row.page);
}

// Tries the figure table first, then the face table. A unit in neither plays nothing and answers
// 1, so the caller goes on as if the scene had run.
int ChallengeNotice(SceneScript& s, int unit)
{
    if (const NoticeRow* row = FindRow(kNotices, unit))
        return KnightNotice(s, *row);
    if (const FaceNoticeRow* row = FindRow(kFaceNotices, unit))
        return FaceNotice(s, *row);
    return 1;
}

// One template serves all three reply scenes, and Kind selects the answer. A unit without a row
// plays nothing and answers 1.
template <Reply Kind> int ChallengeReply(SceneScript& s, int unit)
{
    const ReplyRow* row = FindRow(kReplies, unit);
    if (!row)
        return 1;
    SceneStage* drama = s.Drama;
    // The princess answers from her face picture alone, with no figure. The text window is set up
    // here for avoidance and acceptance but not for refusal.
    if (unit == kPrincessUnit)
    {
        if (Kind != Refuse)
            drama->SetSprite(kLayerTextWindow, kTextWindowPath);
        Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
        return PlayPage(s, Cast::kPrincess, {}, row->answer[Kind]);
    }
    // The Face layer is cleared before the lord's figure goes up on Figure2, so a face left from
    // the notice does not cover him.
    drama->SetSprite(kLayerFace, nullptr);
    const CastMember& lord = Cast::UnitSpeaker(unit);
    // A dark knight's challenge finds the lord on his guard.
    ShowFigure(s, Layer::Figure2, lord, 0, s.Target >= kDarkKnights ? 3 : 2, 1);
    ScriptText voice;
    Kit::VoiceLine path
        = Kind == Accept && row->acceptBank ? RowVoice(voice, lord, row->acceptBank, 0, 2) : Kit::VoiceLine {};
    return PlayPage(s, lord, path, row->answer[Kind]);
}

// Registers the notice under one scene name for every knight id. Each reply kind is registered
// under its own name for every lord id, and the template argument fixes the answer index.
constexpr auto kChallengeScenes = Join(Family<&ChallengeNotice>(u"ChallengeNotice", KnightIds {}),
    Family<&ChallengeReply<Refuse>>(u"ChallengeRefuse", LordIds {}),
    Family<&ChallengeReply<Avoid>>(u"ChallengeAvoid", LordIds {}),
    Family<&ChallengeReply<Accept>>(u"ChallengeAccept", LordIds {}));

} // namespace

// Hands the joined table to the scene registry. Its storage is the constexpr array above, so the
// span stays valid for the whole program.
std::span<const SceneDef> ChallengeScenes()
{
    return kChallengeScenes;
}

} // namespace GTav
