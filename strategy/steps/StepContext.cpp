/*
 * Maps an area id to its turn record, or null when there are no records or the id is out of range.
 */
#include "strategy/steps/StepContext.h"

#include "strategy/CGTavStrategy.h"

namespace GTav::Steps
{

AreaTurnRecord* StepContext::Record(int areaId) const
{
    return records && IsAreaId(areaId) ? &records[areaId] : nullptr;
}

} // namespace GTav::Steps
