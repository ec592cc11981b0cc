// What the scenes of knight 35, Theo, and his cat share: the cat's call.
#pragma once

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav::Knight35Stage
{

using namespace Kit;

// The cat's call before its pages.
inline constexpr const char16_t* kCatCall = kSnd<"041">;

} // namespace GTav::Knight35Stage
