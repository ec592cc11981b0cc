// The herald of a joust: the start of the joust, the turn to the defender's
// gate, the call for the next exchange, the proclamation of the winner and
// of a double knock-out; and the arena reset between exchanges. The duel
// operations play them by name in the order of the ceremony.
#include "cast/Cast.h"
#include "scenario/battle/BattleScenes.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/scene/Pictures.h"
#include "script/scene/SceneHelpers.h"
#include "script/support/ScriptLookups.h"

namespace GTav
{

namespace
{

using namespace Kit;

constexpr const char16_t* kGong = kSnd<"051">;
constexpr const char16_t* kCheers = kSnd<"055">;

// Between exchanges: the empty arena with a clash of arms, then the duel's
// own ground, shown by the next page.
int ResetDuelArena(SceneScript& s)
{
    SceneStage* drama = s.Drama;
    drama->SetSprite(kLayerBackdrop, kBac<"hb000000">);
    drama->SetSprite(kLayerFigure1, nullptr);
    drama->SetSprite(kLayerTextWindow, nullptr);
    ClearText(s);
    drama->SetSprite(kLayerFace, nullptr);
    drama->SetSprite(kLayerEffect12, nullptr);
    drama->SetSprite(kLayerEffect13, nullptr);
    drama->SetTransition(0, nullptr, 0.0f);
    drama->SetSound(kSnd<"049">);
    drama->WaitFrames(30);
    if (!CanContinue(s))
        return 0;
    SetFieldBackdrop(s, s.SubjectArea);
    drama->SetSound(kSnd<"034">);
    drama->SetTransition(0, nullptr, 0.0f);
    return 1;
}

// clang-format off

constexpr Step kHeraldBeginDuel[] = {
    ClearLayer(Layer::Figure1), CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"両者、所定の位置につかれよ！",
        u"神と民の名のもとに、この決闘を見届ける！"),
    Sound(kSnd<"023">),
    Speaks<Cast::kHerald>(u"剣を交えるは、いずれかが地に伏すまで！",
        u"卑怯な振る舞いは騎士の名折れと心得よ！",
        u"観衆は声を控え、しかと見届けられよ！"),
    Sound(kGong),
    Speaks<Cast::kHerald>(u"――始めっ！"),
    HideTextWindow(), Backdrop(kBac<"hb000000">), Wait(0, 10),
};

constexpr Step kHeraldPresentDefender[] = {
    ClearLayer(Layer::Figure1), CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"続いて、西の門をご覧あれ！",
        u"この挑戦を受けて立ち、",
        u"己が名誉を守らんとする者の入場である！"),
};

constexpr Step kHeraldNextRound[] = {
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"勝負、いまだ決せず！"),
    Sound(kGong),
    Speaks<Cast::kHerald>(u"両者、再び構えよ！",
        u"――続けっ！"),
    HideTextWindow(), Backdrop(kBac<"hb000000">), Wait(0, 10),
};

constexpr Step kHeraldProclaimWinner[] = {
    Music(0, kMus<"27">), Sound(kCheers), CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"勝負あり！",
        u"この決闘、ここに決着した！",
        u"勝者に惜しみなき喝采を！"),
};

constexpr Step kHeraldDoubleKnockout[] = {
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"な、なんと……！",
        u"両者、同時に倒れ伏した！",
        u"これは前代未聞の相討ちである！"),
    Sound(kCheers),
    Speaks<Cast::kHerald>(u"この決闘、勝者なし！",
        u"両者の健闘を讃え、ここに幕を引く！",
        u""),
};

constexpr SceneDef kHeraldScenes[] = {
    Scene<kHeraldBeginDuel>(u"HeraldBeginDuel"),
    Scene<kHeraldPresentDefender>(u"HeraldPresentDefender"),
    Scene<kHeraldNextRound>(u"HeraldNextRound"),
    Scene<kHeraldProclaimWinner>(u"HeraldProclaimWinner"),
    Scene<kHeraldDoubleKnockout>(u"HeraldDoubleKnockout"),
    SceneFunction(u"ResetDuelArena", &ResetDuelArena),
};

// clang-format on

} // namespace

std::span<const SceneDef> HeraldScenes()
{
    return kHeraldScenes;
}

} // namespace GTav
