// The hire shared by the retainer routes' scenes.
#include "scenario/retainers34/RetainerRoutes.h"

#include "interfaces/IGTavData.h"
#include "script/ScriptIds.h"

namespace GTav
{

int HireIntoHomeArea(SceneScript& s, int knight)
{
    constexpr int kHomeArea = 1;
    IGTavData* data = s.Data;
    // Without the data or area 1, the hire fails before anything is changed.
    IGTavData::IArea* home = data ? data->Area(kHomeArea) : nullptr;
    if (!home)
        return 0;
    IGTavData::IUnit* lord = data->Unit(static_cast<unsigned>(home->GetLord()));
    IGTavData::IUnit* unit = data->Unit(static_cast<unsigned>(knight));
    if (!lord || !unit)
        return 0;
    // Worked case: a lord of level 3 with 3 retainers already refuses the hire; with 2 retainers
    // the knight goes on.
    if (home->GetRetainerCount() >= home->GetLordLevel())
        return 0;
    unit->SetLife(kLifeAlive);
    if (!home->AddRetainer(knight))
        return 0;
    unit->SetLocation(kHomeArea);
    // Copies the lord's area-1 contract grade onto the knight, so both hold the same value.
    unit->SetContract(kHomeArea, lord->GetContract(kHomeArea));
    unit->SetContractTerm(kContractForLife);
    unit->SetMaster(lord->GetId());
    return 1;
}

} // namespace GTav
