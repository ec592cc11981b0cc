// What the scenes of knight 37, Bastien, share: the plates of the people on
// his stage and their stands by the codes the scenes give.
#pragma once

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav::Knight37Stage
{

using namespace RetainerRoutes;

} // namespace GTav::Knight37Stage
