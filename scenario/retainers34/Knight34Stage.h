// What the scenes of knight 34, Mathias, and his raven share: the raven's
// and the townsman's pictures beside the text, the plates that hide who is
// speaking and the knight's and the maid's figures by pose.
#pragma once

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav::Knight34Stage
{

using namespace Kit;

} // namespace GTav::Knight34Stage
