/*
 * Runs the labyrinth's training duels and composes the ceremony backdrop. A duel dresses the
 * shadow unit from a tier row, with either the row's own stats and tactics or a model unit's
 * current values. The data object then computes a duel between the princess and the shadow at area
 * 1, the shadow leaves play, and the princess's stats grow by the row's rewards according to the
 * winner in Result. The shadow must be dressed before Duel runs, and Reward reads the Result that
 * Duel has just set.
 */
#include "script/duel/TrainingDuels.h"

#include "interfaces/GTavState.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"

#include <algorithm>

namespace GTav
{

namespace
{

constexpr int kShadow = 19; // the enemy slot, dressed as each tier's opponent
constexpr int kShadowArea = 19;
constexpr int kDuelArea = 1;
constexpr int kShadowHonourCeiling = 100;
constexpr int kCopiesUnit = -1; // the tier copies another unit's values
constexpr int kTierCount = 9;
constexpr int kMaxTactics = 8;
constexpr int kLayerCeremony = 3;
constexpr const char16_t* kCeremonySound = u"tav/snd/snd027.wav";

// DressShadow picks between copying and the row's own values by model alone, so the prowess and
// constitution fields of a copying row are never read.
struct Tier
{
    int prowess; // kCopiesUnit: copied from `model`
    int constitution;
    int model; // the unit copied, 0 for none
    int affinity; // unit 19 toward itself: 9000 or more grants the miracle
    int tacticCount;
    int tactics[4];
    int victoryReward; // prowess
    int otherReward; // prowess; constitution grows by four times its root
};

// clang-format off
// Tiers 1 to 9. Columns: prowess, constitution, model unit, affinity,
// tactic count, tactics (0 charge, 1 feint, 2 counter), reward on victory,
// reward otherwise.
constexpr Tier kTiers[kTierCount] = {
    {6400,        1600,         0, 9999, 3, {0, 2, 1},    800, 640},
    {kCopiesUnit, kCopiesUnit,  3, 2500, 0, {},           700, 560},
    {kCopiesUnit, kCopiesUnit, 13, 2500, 0, {},           600, 480},
    {3600,         900,         0, 2500, 3, {1, 1, 0},    500, 400},
    {1600,        6400,         0, 2500, 4, {2, 2, 2, 0}, 400, 320},
    {1600,        1600,         0, 2500, 3, {0, 0, 1},    300, 240},
    { 900,         900,         0, 2500, 2, {0, 2},       200, 160},
    { 400,        2500,         0, 2500, 3, {1, 2, 2},    100,  80},
    { 400,         400,         0, 2500, 1, {1},            0,   0},
};
// clang-format on

void DressShadow(CGTavScr& s, const Tier& tier)
{
    IGTavData::IUnit& shadow = UnitView(s, kShadow);
    shadow.SetLife(1);
    shadow.SetLocation(kShadowArea);
    shadow.SetContract(kShadowArea, 1);
    shadow.SetContractTerm(-1);
    shadow.SetMaster(kShadow);
    shadow.SetHonorMax(kShadowHonourCeiling);
    if (tier.model != 0)
    {
        // The values the model holds at this moment, alive or not.
        const IGTavData::IUnit& model = UnitView(s, tier.model);
        shadow.SetProwess(model.GetProwess());
        shadow.SetConstitution(model.GetConstitution());
        shadow.SetAffinity(kShadow, tier.affinity);
        // The model's count is clamped to 0 to 8 before copying, so at most eight tactics are
        // copied and a negative count copies none.
        int count = std::clamp(model.GetTacticCount(), 0, kMaxTactics);
        shadow.SetTacticCount(count);
        for (int i = 0; i < count; ++i)
            shadow.SetTactic(i, model.GetTactic(i));
    }
    else
    {
        shadow.SetProwess(tier.prowess);
        shadow.SetConstitution(tier.constitution);
        shadow.SetAffinity(kShadow, tier.affinity);
        shadow.SetTacticCount(tier.tacticCount);
        for (int i = 0; i < tier.tacticCount; ++i)
            shadow.SetTactic(i, tier.tactics[i]);
    }
    // Stamina is filled last, after prowess and constitution are set, to the maximum the unit
    // reports at that point.
    shadow.RestoreStamina(shadow.GetStaminaMax());
}

void Reward(CGTavScr& s, const Tier& tier)
{
    // Tier 9 has both rewards at 0 and returns here, so its constitution does not grow either.
    if (tier.victoryReward == 0 && tier.otherReward == 0)
        return;
    IGTavData::IUnit& princess = UnitView(s, kPrincessUnit);
    if (s.Result() == kPrincessUnit)
    {
        princess.SetProwess(princess.GetProwess() + tier.victoryReward);
        return;
    }
    // A draw counts as a loss.
    int constitution = princess.GetConstitution();
    princess.SetProwess(princess.GetProwess() + tier.otherReward);
    princess.SetConstitution(constitution + 4 * s.Data->ToRoot(constitution));
}

} // namespace

void RunTrainingDuel(CGTavScr& s, int tier)
{
    // An out-of-range tier returns before any state changes, so Result keeps its earlier value.
    if (tier < 1 || tier > kTierCount)
        return;
    const Tier& row = kTiers[tier - 1];
    s.CallKind = CallLabyrinth;
    DressShadow(s, row);
    // Phase is reset before the duel, and the script itself is handed to Duel.
    s.Phase = 0;
    s.Result() = s.Data->Duel(kDuelArea, kPrincessUnit, kShadow, &s);
    // The shadow leaves play after each duel; the next tier's dressing sets it alive again.
    UnitView(s, kShadow).SetLife(0);
    Reward(s, row);
}

// Each of the nine wrappers runs one fixed tier.
void RunTrainingDuel1(CGTavScr& s)
{
    RunTrainingDuel(s, 1);
}

void RunTrainingDuel2(CGTavScr& s)
{
    RunTrainingDuel(s, 2);
}

void RunTrainingDuel3(CGTavScr& s)
{
    RunTrainingDuel(s, 3);
}

void RunTrainingDuel4(CGTavScr& s)
{
    RunTrainingDuel(s, 4);
}

void RunTrainingDuel5(CGTavScr& s)
{
    RunTrainingDuel(s, 5);
}

void RunTrainingDuel6(CGTavScr& s)
{
    RunTrainingDuel(s, 6);
}

void RunTrainingDuel7(CGTavScr& s)
{
    RunTrainingDuel(s, 7);
}

void RunTrainingDuel8(CGTavScr& s)
{
    RunTrainingDuel(s, 8);
}

void RunTrainingDuel9(CGTavScr& s)
{
    RunTrainingDuel(s, 9);
}

void ComposeCeremonyPicture(CGTavScr& s)
{
    s.Drama->SetSprite(kLayerCeremony, nullptr);
    s.Drama->SetSound(kCeremonySound);
    int f[CGTavScr::kCeremonyFlagCount];
    for (int i = 0; i < CGTavScr::kCeremonyFlagCount; ++i)
        f[i] = s.CeremonyFlag(i) == 1 ? 1 : 0;
    // f[0] to f[6] are registers 22 to 28.
    ScriptText path;
    // Each of the last two digits packs two flags as 0 to 3; for example, flags 0, 3 and 6 set
    // give ib120021.spr.
    FormatScriptText(path, u"tav/spr/bac/ib%d2%d%d%d%d.spr", f[6], f[5], f[4], f[2] + 2 * f[3], f[0] + 2 * f[1]);
    s.Drama->SetSprite(kLayerBackdrop, path);
}

} // namespace GTav
