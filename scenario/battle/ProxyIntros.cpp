// Proxy introductions: when a duel is to be fought at one of the player's
// territories and the player has named who takes it up, that unit steps
// forward in one short page. The choice of defender leaves the chosen id
// in Result.
#include "cast/Cast.h"
#include "interfaces/GTavState.h"
#include "scenario/battle/BattleKit.h"
#include "scenario/battle/BattleScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/SceneScript.h"
#include "script/registry/PickedScenes.h"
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
using Kit::Show;

// Decides when the figure appears. Knight figures are placed before the transition, so they fade
// in with the area backdrop. The other two forms are placed after the wait, together with the text
// window.
enum class Form
{
    Lord, // the heads, the lords and the dark knights: the figure comes with the page
    Knight, // the figure in the form of its service fades in with the backdrop
    FixedKnight, // one figure, shown with the page
};

// One row per unit id, looked up by FindRow on unit. Which picture fields a row fills depends on
// its form. In the table, rows 41 to 45 fill only face, the other lords and the fixed knights fill
// only figure, and knights fill figure and plain.
struct ProxyRow
{
    // The same ids must appear in kProxyFamily's IdList. A listed id with no row here makes
    // ProxyIntro return 1 without drawing anything.
    int unit;
    Form form;
    CastPicture figure; // the lord's figure; the knight's figure serving the princess; the fixed figure
    CastPicture plain; // the knight's other figure
    CastPicture face; // units 41 to 45
    // Handed unchanged to PlayPage as the text of the single page.
    Lines lines;
};

// clang-format off
constexpr ProxyRow kProxies[] = {
    { 1, Form::Lord, PictureOf<Cast::kMaid, 31>(), {}, {},
        L(u"姫様、この決闘はわたくしにお任せください！", u"姫様の代わりに、", u"わたくしが剣を執ります！") },
    { 2, Form::Lord, PictureOf<Cast::kGodefroy, 31>(), {}, {},
        L(u"この宰相自らが出るとしよう。", u"挑戦者ごとき、", u"わしの手で追い返してくれるわ。") },
    { 3, Form::Lord, PictureOf<Cast::kRaoul, 31>(), {}, {},
        L(u"私が出る。", u"挑んできた愚か者に、", u"身の程を教えてやろう。") },
    { 4, Form::Lord, PictureOf<Cast::kBalthazar, 31>(), {}, {},
        L(u"この決闘、わしが受けて立とう！", u"グランディエの武人の意地、", u"見せてくれるわ！") },
    { 5, Form::Lord, PictureOf<Cast::kErnest, 31>(), {}, {},
        L(u"私が出ましょう。", u"目が見えずとも、", u"剣の音は聞こえますから。") },
    { 6, Form::Lord, PictureOf<Cast::kVictor, 31>(), {}, {},
        L(u"私が出ましょう。", u"他の者に任せるより、", u"勝算が高いですからな。") },
    { 7, Form::Lord, PictureOf<Cast::kGaston, 31>(), {}, {},
        L(u"がっはっは！　俺様の出番だな！", u"挑戦者なんざ、", u"一撃でぶっ飛ばしてやるぜ！") },
    { 8, Form::Lord, PictureOf<Cast::kArnaud, 31>(), {}, {},
        L(u"ぼ、僕が……行きます……！", u"こ、怖いけど……", u"領主として、逃げるわけにはいかないから……！") },
    { 9, Form::Lord, PictureOf<Cast::kRene, 31>(), {}, {},
        L(u"私が参りましょう。", u"民を守るのは、", u"領主たる私の務めです。") },
    { 10, Form::Lord, PictureOf<Cast::kMarguerite, 31>(), {}, {},
        L(u"この決闘、わたくし自ら受けて立ちますわ！", u"ロシュフォールの剣、挑戦者にお見せしましょう！") },
    { 11, Form::Lord, PictureOf<Cast::kFernand, 31>(), {}, {},
        L(u"ふん、ここはわしが出てやる。", u"挑戦者の剣なんぞ、", u"わしのからくりの敵ではないわい。") },
    { 12, Form::Lord, PictureOf<Cast::kPierre, 31>(), {}, {},
        L(u"しょうがないなあ。", u"ぼくが出てあげる。", u"じいや、ちゃんと見ててよ！") },
    { 21, Form::Knight, PictureOf<Cast::kHugues, 1131>(), PictureOf<Cast::kHugues, 131>(), {},
        L(u"僕に行かせてください！", u"必ず、勝ってみせます！") },
    { 22, Form::Knight, PictureOf<Cast::kSimon, 1131>(), PictureOf<Cast::kSimon, 131>(), {},
        L(u"俺が出よう。", u"姫君の剣として、務めは果たす。") },
    { 23, Form::Knight, PictureOf<Cast::kRoland, 1131>(), PictureOf<Cast::kRoland, 131>(), {},
        L(u"この決闘、俺が引き受ける！", u"挑戦者に、", u"古強者の剣を見せてやる！") },
    { 24, Form::Knight, PictureOf<Cast::kMarcel, 1131>(), PictureOf<Cast::kMarcel, 131>(), {},
        L(u"私が参ります。", u"誰かが傷つくくらいなら、", u"私が剣を取りましょう。") },
    { 25, Form::Knight, PictureOf<Cast::kRichard, 1131>(), PictureOf<Cast::kRichard, 131>(), {},
        L(u"この決闘、", u"騎士リシャールが", u"謹んでお引き受けいたします。") },
    // Unit 26 wears the princess's uniform only where the uniform variable
    // allows it, as in its other scenes.
    { 26, Form::Knight, PictureOf<Cast::kNoel, 131>(), PictureOf<Cast::kNoel, 131>(), {},
        L(u"……僕が行きますよ。", u"面倒ですけど、仕方ないですね。") },
    { 27, Form::Knight, PictureOf<Cast::kThibault, 1131>(), PictureOf<Cast::kThibault, 131>(), {},
        L(u"おう、俺に任せてくだせえ！", u"力比べなら負けねえ！") },
    { 28, Form::FixedKnight, PictureOf<Cast::kVincent, 2031>(), {}, {},
        L(u"……俺の出番か。", u"待ちくたびれた。", u"挑戦者は、俺が相手をする。") },
    { 29, Form::Knight, PictureOf<Cast::kDamien, 1131>(), PictureOf<Cast::kDamien, 131>(), {},
        L(u"ここは、私にお任せください。", u"ご恩に報いる好機です。", u"必ずや、勝利を。") },
    { 30, Form::Knight, PictureOf<Cast::kJulien, 1131>(), PictureOf<Cast::kJulien, 131>(), {},
        L(u"……私が参ります。", u"主のために。") },
    { 31, Form::Knight, PictureOf<Cast::kLeon, 1131>(), PictureOf<Cast::kLeon, 131>(), {},
        L(u"やれやれ、", u"私が行くしかなさそうですね。", u"ま、なんとかしますよ。") },
    { 32, Form::Knight, PictureOf<Cast::kBenoit, 1131>(), PictureOf<Cast::kBenoit, 131>(), {},
        L(u"このけっとう、わたし、行きます。", u"騎士の剣、見せてあげます。") },
    { 33, Form::Knight, PictureOf<Cast::kColin, 1131>(), PictureOf<Cast::kColin, 131>(), {},
        L(u"ここは私が参りましょう。", u"なに、父親というのは", u"案外しぶといものですよ。") },
    { 34, Form::Knight, PictureOf<Cast::kMathias, 1131>(), PictureOf<Cast::kMathias, 131>(), {},
        L(u"私が出ます。", u"勝率を考えれば、", u"それが最善の選択です。") },
    { 35, Form::Knight, PictureOf<Cast::kTheo, 2131>(), PictureOf<Cast::kTheo, 131>(), {},
        L(u"僕に行かせてください！", u"特訓の成果を見せるチャンスです！") },
    { 36, Form::FixedKnight, PictureOf<Cast::kGuillaume, 31>(), {}, {},
        L(u"……俺が行く。", u"……斬って終わりだ。") },
    { 37, Form::Knight, PictureOf<Cast::kBastien, 1131>(), PictureOf<Cast::kBastien, 131>(), {},
        L(u"ここは俺が行きます。", u"兄貴分の出番ってやつですよ、", u"任せてください。") },
    { 38, Form::Knight, PictureOf<Cast::kCedric, 1131>(), PictureOf<Cast::kCedric, 131>(), {},
        L(u"ここはわしが参りましょう。", u"老骨でも、まだまだ役に立ちますぞ。") },
    { 39, Form::Knight, PictureOf<Cast::kOscar, 1131>(), PictureOf<Cast::kOscar, 131>(), {},
        L(u"俺が行く。", u"遍歴の騎士の剣、見せてやるよ！") },
    { 40, Form::Knight, PictureOf<Cast::kMichel, 1131>(), PictureOf<Cast::kMichel, 131>(), {},
        L(u"ぼ、僕が行きます！", u"僕だって、", u"姫様の騎士なんですから！") },
    { 41, Form::Lord, {}, {}, PictureOf<Cast::kMirrorKnight, 1>(), L(u"……我が、参ろう。") },
    { 42, Form::Lord, {}, {}, PictureOf<Cast::kDuskKnight, 1>(), L(u"……闇が、相手をしよう。") },
    { 43, Form::Lord, {}, {}, PictureOf<Cast::kIronKnight, 1>(), L(u"……出る。") },
    { 44, Form::Lord, {}, {}, PictureOf<Cast::kCrimsonKnight, 1>(), L(u"へっ、俺が焼き尽くしてやるぜ！") },
    { 45, Form::Lord, {}, {}, PictureOf<Cast::kOdile, 1>(), L(u"わたくしが行くわ。", u"あなたたちは、", u"そこで見ていなさい。") },
};
// clang-format on

// The knight's figure in the form of its service.
CastPicture ServiceFigure(SceneScript& s, const ProxyRow& row)
{
    // The dress recorded for this unit picks the picture. Serving breaks out of the switch and
    // falls through to figure below.
    switch (Kit::UnitDress(s, row.unit))
    {
    // Plain takes the row's second figure.
    case Dress::Plain:
        return row.plain;
    case Dress::Uniform:
        // Uniform returns this one fixed picture whatever the row.
        return PictureOf<Cast::kNoel, 1131>();
    case Dress::Serving:
        break;
    }
    // Reached for Serving and for any dress value the switch does not name.
    return row.figure;
}

// Returns 1 without touching the stage for an id with no row, and 0 if CanContinue fails after the
// wait. Otherwise it returns what PlayPage gives back.
int ProxyIntro(SceneScript& s, int unit)
{
    const ProxyRow* row = FindRow(kProxies, unit);
    if (!row)
        return 1;
    SceneStage* drama = s.Drama;
    // The backdrop is set before the transition so that the 30-frame transition reveals it,
    // together with a knight's figure if one was placed.
    SetAreaBackdrop(s);
    if (row->form == Form::Knight)
        Show(s, Layer::Figure1, ServiceFigure(s, *row));
    drama->SetTransition(30, nullptr, 0.0f);
    drama->WaitFrames(30);
    // Checked only after the wait, so a stop that arrives during the fade skips the text window
    // and the page.
    if (!CanContinue(s))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    // Knights already have their figure from before the transition, so only the other forms draw
    // here.
    if (row->form != Form::Knight)
    {
        // Rows 41 to 45 carry only a face and go to the Face layer. Every other non-knight row
        // carries only a figure and goes to Figure1.
        if (row->face)
            Show(s, Layer::Face, row->face);
        else
            Show(s, Layer::Figure1, row->figure);
    }
    // A buffer handed to RowVoice. It is declared in this scope so that it stays alive through the
    // PlayPage call that uses the path built from it.
    ScriptText voice;
    // Unit 1's page is spoken as the maid. Every other unit speaks as its UnitSpeaker.
    const CastMember& speaker = unit == 1 ? Cast::kMaid : Cast::UnitSpeaker(unit);
    // Only unit 21 is voiced, from bank 4690 with the numbers 0 and 3. Every other unit passes an
    // empty VoiceLine, so its page plays unvoiced.
    Kit::VoiceLine path = unit == 21 ? Kit::RowVoice(voice, speaker, 4690, 0, 3) : Kit::VoiceLine {};
    return PlayPage(s, speaker, path, row->lines);
}

// Registers ProxyIntro under one name for each listed id. The list matches the ids in kProxies
// exactly: 1 to 12 and 21 to 45.
constexpr auto kProxyFamily = Family<&ProxyIntro>(u"ProxyIntro",
    IdList<1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
        38, 39, 40, 41, 42, 43, 44, 45> {});

// The chosen unit's introduction; ids without one play nothing.
int DispatchProxyIntro(SceneScript& s)
{
    // The defender's id comes from Result. PlayMember looks it up among the picked members of
    // kProxyFamily.
    return PlayMember(s, Picked<kProxyFamily>(), s.Result());
}

// The per-unit scenes and the single dispatcher are exposed together as one constant list.
constexpr auto kProxyIntros
    = Join(kProxyFamily, Singles({ Kit::SceneFunction(u"DispatchProxyIntro", &DispatchProxyIntro) }));

} // namespace

// Hands out a view of the constant list. The span stays valid for the whole run because it refers
// to a constexpr object.
std::span<const SceneDef> ProxyIntros()
{
    return kProxyIntros;
}

} // namespace GTav
