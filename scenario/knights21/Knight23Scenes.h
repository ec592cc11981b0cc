// What the story scenes of knight 23, Roland, share: his unit, his story
// state and his affinity steps.
#pragma once

#include "cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"

#include <array>

namespace GTav::Knight23
{

using namespace Knights21;

inline constexpr int kUnit = 23;
inline constexpr int kCloser = 700;

// The princess toward Roland and, while his story runs, back.
inline constexpr Step kCloserWhileHisStoryRuns = MutualAffinity(kUnit, VarStoryActive23, kCloser);

// The princess toward Roland and Roland toward her, without asking.
inline constexpr auto kCloserBothWays = AffinityBothWays(kUnit, kCloser);

} // namespace GTav::Knight23
