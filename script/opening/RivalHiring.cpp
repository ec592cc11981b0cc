#include "script/opening/RivalHiring.h"

#include "script/CGTavScr.h"

#include <algorithm>

namespace GTav
{

namespace
{

constexpr int kRivalSeat = 2;
constexpr int kGrade = 1;
constexpr int kNormalHires = 5;

// clang-format off
constexpr int kNormalList[] = { 21, 38, 26, 25, 29, 30, 35, 31, 33, 34 };
// The hard list opens with the first of these without a master (23 when
// all three serve someone).
constexpr int kHardFirst[] = { 23, 32, 30 };
constexpr int kHardList[] = { 21, 24, 31, 34, 25, 38, 26, 29, 30, 35 };
// clang-format on

int MasterOf(CGTavScr& s, int id)
{
    return s.Data->Unit(static_cast<unsigned>(id))->GetMaster();
}

} // namespace

std::vector<int> RivalPreferences(CGTavScr& s)
{
    if (!s.Data->IsState24())
        return std::vector<int>(std::begin(kNormalList), std::end(kNormalList));
    int first = kHardFirst[0];
    for (int id : kHardFirst)
        if (MasterOf(s, id) == 0)
        {
            first = id;
            break;
        }
    std::vector<int> list { first };
    list.insert(list.end(), std::begin(kHardList), std::end(kHardList));
    return list;
}

void HireRivalKnights(CGTavScr& s)
{
    IGTavData::IArea* seat = s.Data->Area(kRivalSeat);
    const int lord = seat->GetLord();
    const int startFunds = seat->GetFunds();

    int hires = s.Data->IsState24() ? seat->GetLordLevel() : kNormalHires;
    if (hires <= 0)
        return;
    const int longest = seat->GetMaxTerm();
    const int budget = std::min(startFunds / hires, seat->GetHireCost(lord, kGrade, longest));
    int purse = startFunds + budget * hires;

    for (int id : RivalPreferences(s))
    {
        if (MasterOf(s, id) != 0)
            continue;
        // A knight whose turn costs nothing cannot be priced; he is passed
        // over like one the budget does not reach.
        const int perTurn = seat->GetHireCost(id, kGrade, 1);
        int term = perTurn > 0 ? std::min(budget, purse) / perTurn : 0;
        if (term <= 0)
            continue;
        term = std::min(term, longest);
        const int cost = seat->GetHireCost(id, kGrade, term);
        if (purse < cost || !seat->AddRetainer(id))
            continue;
        purse -= cost;
        IGTavData::IUnit* knight = s.Data->Unit(static_cast<unsigned>(id));
        knight->SetContract(kRivalSeat, kGrade);
        knight->SetContractTerm(term);
        knight->SetMaster(lord);
        if (hires <= 1)
            break;
        --hires;
    }
    seat->SetFunds(purse);
}

} // namespace GTav
