// The duel computation: round by round both sides' tactics are judged, the
// damages looked up by the difference of the duel levels, and either side
// may be saved once by a miracle when its bond with its master is strong.
// Everything shown is the script's; this file only decides.
#include "engine/data/CGTavData.h"
#include "engine/data/DataMath.h"
#include "interfaces/IGTavScript.h"

#include <algorithm>

namespace GTav
{
namespace
{

constexpr int kOutcomeLost = 0;
constexpr int kOutcomeEven = 1;
constexpr int kOutcomeWon = 2;
constexpr int kMiracleBond = 9000;
constexpr int kDamageRows = 10;

struct DamagePair
{
    int lower; // taken by the side with the lower duel level
    int higher; // taken by the side with the higher duel level
};

// clang-format off
// Rows: level difference 0 to 9. Columns: the outcome of the side with the
// higher level (lost, even, won).
constexpr DamagePair kDamage[kDamageRows][3] = {
    { { 1, 2 }, { 1, 1 }, { 2, 1 } },
    { { 1, 2 }, { 1, 1 }, { 2, 0 } },
    { { 1, 2 }, { 1, 0 }, { 3, 0 } },
    { { 1, 1 }, { 2, 0 }, { 3, 0 } },
    { { 1, 0 }, { 2, 0 }, { 4, 0 } },
    { { 2, 0 }, { 3, 0 }, { 4, 0 } },
    { { 3, 0 }, { 4, 0 }, { 5, 0 } },
    { { 4, 0 }, { 5, 0 }, { 6, 0 } },
    { { 5, 0 }, { 6, 0 }, { 7, 0 } },
    { { 6, 0 }, { 7, 0 }, { 8, 0 } },
};
// clang-format on

// 0 beats 1, 1 beats 2, 2 beats 0.
bool Beats(int tactic, int other)
{
    return (tactic == 0 && other == 1) || (tactic == 1 && other == 2) || (tactic == 2 && other == 0);
}

// The tactic that beats the given one (a value outside 0 to 2 has none;
// charge is taken then).
int Beating(int tactic)
{
    switch (tactic)
    {
    case 0:
        return 2;
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        return 0;
    }
}

struct Exchange
{
    int outcomeA;
    int outcomeB;
    int damageA;
    int damageB;
};

} // namespace

void CGTavData::JudgeTactics(int& outcomeA, int tacticA, int& outcomeB, int tacticB) const
{
    if (Beats(tacticA, tacticB))
    {
        outcomeA = kOutcomeWon;
        outcomeB = kOutcomeLost;
    }
    else if (Beats(tacticB, tacticA))
    {
        outcomeA = kOutcomeLost;
        outcomeB = kOutcomeWon;
    }
    else
    {
        // Equal tactics; also a tactic outside 0 to 2 (a damaged save),
        // which neither beats nor is beaten.
        outcomeA = kOutcomeEven;
        outcomeB = kOutcomeEven;
    }
}

void CGTavData::LookupDamage(int& damageA, int levelA, int outcomeA, int& damageB, int levelB, int outcomeB) const
{
    if (levelA < levelB)
    {
        LookupDamage(damageB, levelB, outcomeB, damageA, levelA, outcomeA);
        return;
    }
    if (!InRange(outcomeA, 3))
    {
        damageA = 0;
        damageB = 0;
        return;
    }
    const std::int64_t difference = static_cast<std::int64_t>(levelA) - levelB;
    const std::int64_t beyond = std::max<std::int64_t>(difference - (kDamageRows - 1), 0);
    const DamagePair& cell = kDamage[std::min<std::int64_t>(difference, kDamageRows - 1)][outcomeA];
    damageB = Saturate(cell.lower + beyond);
    damageA = Saturate(cell.higher + beyond);
}

int CGTavData::ChooseMiracleTactic(int unitId, int otherTactic, IGTavScript* script)
{
    const int master = Unit(static_cast<unsigned>(unitId))->GetMaster();
    const int masterArea = Unit(static_cast<unsigned>(master))->GetLocation();
    if (script && Area(static_cast<unsigned>(masterArea))->IsPlayerSeat())
    {
        // The player's answer comes from a scene; anything outside the three
        // tactics is brought back into range.
        return std::clamp(script->PlayDuelMiracle(unitId), 0, 2);
    }
    return Beating(otherTactic);
}

int CGTavData::Duel(int areaId, int a, int b, IGTavScript* script)
{
    IUnit* unitA = Unit(static_cast<unsigned>(a));
    IUnit* unitB = Unit(static_cast<unsigned>(b));

    auto hasMiracle = [this](const IUnit* unit, int id)
    {
        const int master = unit->GetMaster();
        return unit->GetAffinity(master) >= kMiracleBond
            && Unit(static_cast<unsigned>(master))->GetAffinity(id) >= kMiracleBond;
    };
    bool miracleA = hasMiracle(unitA, a);
    bool miracleB = hasMiracle(unitB, b);
    const int levelA = LevelOf(unitA->GetProwess());
    const int levelB = LevelOf(unitB->GetProwess());

    auto fight = [this, levelA, levelB](int tacticA, int tacticB)
    {
        Exchange e {};
        JudgeTactics(e.outcomeA, tacticA, e.outcomeB, tacticB);
        LookupDamage(e.damageA, levelA, e.outcomeA, e.damageB, levelB, e.outcomeB);
        return e;
    };
    // The damages if side A won the exchange and B lost (or the reverse).
    auto ifAWins = [this, levelA, levelB](bool aWins)
    {
        Exchange e {};
        e.outcomeA = aWins ? kOutcomeWon : kOutcomeLost;
        e.outcomeB = aWins ? kOutcomeLost : kOutcomeWon;
        LookupDamage(e.damageA, levelA, e.outcomeA, e.damageB, levelB, e.outcomeB);
        return e;
    };

    if (script)
        script->AnnounceDuel(areaId, a, b);
    int winner = 0;
    if (!IsEnded())
    {
        for (int round = 0;; ++round)
        {
            int tacticA = unitA->GetTactic(round);
            int tacticB = unitB->GetTactic(round);
            Exchange e = fight(tacticA, tacticB);

            // A miracle saves a side from a fatal exchange that it could have
            // survived by winning; never in the opening exchange.
            if (round >= 1)
            {
                const int staminaA = unitA->GetStamina();
                const int staminaB = unitB->GetStamina();
                if (miracleA && e.damageA >= staminaA)
                {
                    const Exchange best = ifAWins(true);
                    if (best.damageA < staminaA && best.damageB >= staminaB)
                    {
                        miracleA = false;
                        tacticA = ChooseMiracleTactic(a, tacticB, script);
                        e = fight(tacticA, tacticB);
                    }
                }
                if (miracleB && e.damageB >= staminaB)
                {
                    const Exchange best = ifAWins(false);
                    if (best.damageA >= staminaA && best.damageB < staminaB)
                    {
                        miracleB = false;
                        tacticB = ChooseMiracleTactic(b, tacticA, script);
                        e = fight(tacticA, tacticB);
                    }
                }
            }

            const int killedA = unitA->TakeHit(e.damageA);
            const int killedB = unitB->TakeHit(e.damageB);
            if (script)
                script->PlayDuelRound(areaId, a, e.outcomeA, e.damageA, killedA, b, e.outcomeB, e.damageB, killedB);
            if (IsEnded())
                break;

            const int staminaA = unitA->GetStamina();
            const int staminaB = unitB->GetStamina();
            // A fallen head or lord leaves its area marked.
            if (killedA && !unitA->IsKnight())
                Area(static_cast<unsigned>(unitA->GetLocation()))->SetCondition(3);
            if (killedB && !unitB->IsKnight())
                Area(static_cast<unsigned>(unitB->GetLocation()))->SetCondition(3);

            if (!killedA && !killedB && staminaA > 0 && staminaB > 0)
            {
                if (IsEnded())
                    break;
                continue;
            }
            winner = staminaA > 0 ? a : staminaB > 0 ? b : 0;
            break;
        }
    }
    if (script)
        script->ReportDuelResult(areaId, a, b, winner);
    return winner;
}

} // namespace GTav
