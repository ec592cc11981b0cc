// Enemy cut-ins of exploration fights: the enemy met while exploring an
// area announces its tactic before each exchange, the counterpart of the
// own side's cut-ins. The kind of enemy is the area being explored.
#include "cast/Cast.h"
#include "scenario/battle/BattleKit.h"
#include "scenario/battle/BattleScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Battle;
using Kit::CastPicture;
using Kit::PictureOf;
using Kit::Show;

struct Enemy
{
    int area;
    const CastMember& speaker;
    CastPicture figure;
    CastPicture face; // none: none
};

constexpr Enemy kEnemies[] = {
    { 1, Cast::kMonster, PictureOf<Cast::kBeast, 3021>(), {} },
    { 7, Cast::kBarbarian, PictureOf<Cast::kBarbarianBand, 3021>(), PictureOf<Cast::kBarbarianChief, 1>() },
    { 9, Cast::kBandit, PictureOf<Cast::kBanditBand, 3021>(), PictureOf<Cast::kBandit, 1>() },
    { 12, Cast::kFlameWolf, PictureOf<Cast::kFlameWolf, 3021>(), {} },
};

// Per tactic: the error text, and by enemy (in the order above) the sound
// and the page.
struct EnemyTactic
{
    const char16_t* error;
    const char16_t* sound[4];
    Lines page[4];
};

// clang-format off
constexpr EnemyTactic kTactics[] = {
    { u"scr/9900.txt(15819)",
        { u"tav/snd/snd045.wav", u"tav/snd/snd069.wav", u"tav/snd/snd069.wav", u"tav/snd/snd070.wav" },
        { L(u"グオオオオッ！"), L(u"ウオオーッ！　蹴散らせえっ！"), L(u"野郎ども、かかれえっ！"),
          L(u"ガルルルッ……ウオオォンッ！") } },
    { u"scr/9900.txt(17970)",
        { u"tav/snd/snd045.wav", u"tav/snd/snd069.wav", u"tav/snd/snd069.wav", u"tav/snd/snd044.wav" },
        { L(u"シュルル……"), L(u"回り込め！　囲んで叩け！"), L(u"へへっ、後ろががら空きだぜ！"),
          L(u"グルル……（炎の影が揺らめいた）") } },
    { u"scr/9900.txt(20099)",
        { u"tav/snd/snd045.wav", u"tav/snd/snd069.wav", u"tav/snd/snd069.wav", u"tav/snd/snd044.wav" },
        { L(u"グルルル……"), L(u"来るなら来い！", u"返り討ちにしてくれる！"), L(u"おっと、焦るなよ。", u"こっちから行くまでもねえ。"),
          L(u"ウウゥ……（身を低くして構えている）") } },
};
// clang-format on

template <int Tactic> int EnemyCutIn(SceneScript& s)
{
    if (s.CallKind != CallExploration)
        return 1;
    const EnemyTactic& tactic = kTactics[Tactic];
    int kind = 0;
    while (kind < 4 && kEnemies[kind].area != s.SubjectArea)
        ++kind;
    SceneStage* drama = s.Drama;
    if (kind == 4)
    {
        drama->ReportScriptError(tactic.error);
        return 1;
    }
    const Enemy& enemy = kEnemies[kind];
    drama->ClearScreen();
    drama->SetSound(tactic.sound[kind]);
    drama->SetSprite(kLayerBackdrop, u"tav/spr/bac/hd000021.spr");
    Show(s, Layer::Figure1, enemy.figure);
    if (enemy.face)
        Show(s, Layer::Face, enemy.face);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    if (!PlayPage(s, enemy.speaker, {}, tactic.page[kind]))
        return 0;
    drama->SetSprite(kLayerFace, nullptr);
    drama->ClearScreen();
    return 1;
}

constexpr SceneDef kEnemyCutIns[] = {
    Kit::SceneFunction(u"EnemyChargeCutIn", &EnemyCutIn<0>),
    Kit::SceneFunction(u"EnemyFeintCutIn", &EnemyCutIn<1>),
    Kit::SceneFunction(u"EnemyCounterCutIn", &EnemyCutIn<2>),
};

} // namespace

std::span<const SceneDef> EnemyCutIns()
{
    return kEnemyCutIns;
}

} // namespace GTav
