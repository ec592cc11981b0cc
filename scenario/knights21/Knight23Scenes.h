// What the story scenes of knight 23, Roland, share: his pictures and those
// of the maid and the regent who stand with him, the voiced page of any
// length, the two figures set for a page, and his affinity steps.
#pragma once

#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"

#include <array>

namespace GTav::Knight23
{

using namespace Knights21;

// clang-format off
inline constexpr int kUnit = 23;
inline constexpr int kStoryActive = 17; // VarStoryActive23
inline constexpr int kCloser = 700;
inline constexpr const char16_t* kRolandFace = PathByCode<Cast::kRoland, 1001>();
inline constexpr const char16_t* kDisguisedFace = PathByCode<Cast::kPrincess, 201>(); // the princess in town clothes
inline constexpr const char16_t* kPlainDark = kBac<"hb000100">;
// clang-format on

// The two standing figures of the next page: layer 1's picture, layer 2's.
constexpr std::array<Step, 2> Stage(const char16_t* first, const char16_t* second)
{
    return { Figure1(first), Figure2(second) };
}

// The princess toward Roland and, while his story runs, back.
template <class L> constexpr auto CloserWhileHisStoryRuns(L skip)
{
    return OutsideReplay(skip, MutualAffinity(kUnit, kStoryActive, kCloser));
}

// The princess toward Roland and Roland toward her, without asking.
template <class L> constexpr auto CloserBothWays(L skip)
{
    return OutsideReplay(skip, AddAffinity(1, kUnit, kCloser), AddAffinity(kUnit, 1, kCloser));
}

} // namespace GTav::Knight23
