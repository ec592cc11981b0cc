// What the scenes of knight 36, Guillaume, share: his plate and his figure
// by pose (he has one form), and the plates of the people he meets.
#pragma once

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav::Knight36Stage
{

using namespace Kit;

} // namespace GTav::Knight36Stage
