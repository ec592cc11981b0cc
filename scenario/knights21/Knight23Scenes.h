// What the story scenes of knight 23, Roland, share: his unit, his story
// state and his affinity steps.
#pragma once

#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"

#include <array>

namespace GTav::Knight23
{

using namespace Knights21;

inline constexpr int kUnit = 23;
inline constexpr int kCloser = 700;

// The princess toward Roland and, while his story runs, back.
template <class L> constexpr auto CloserWhileHisStoryRuns(L skip)
{
    return OutsideReplay(skip, MutualAffinity(kUnit, VarStoryActive23, kCloser));
}

// The princess toward Roland and Roland toward her, without asking.
template <class L> constexpr auto CloserBothWays(L skip)
{
    return OutsideReplay(skip, AddAffinity(1, kUnit, kCloser), AddAffinity(kUnit, 1, kCloser));
}

} // namespace GTav::Knight23
