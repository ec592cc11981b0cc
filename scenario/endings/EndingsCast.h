// Speakers and fixed pictures of the prologue, festival and ending scenes:
// the cast's name plates (shared with the character-call scenes), the
// extras who speak by role, and the pictures every movement comes back to.
#pragma once

#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

namespace GTav::EndingsCast
{

using namespace CallCast;

// clang-format off
// Extras, named by role.

// The princess in her boy's disguise at the festival.

// Pictures every scene group comes back to.
inline constexpr const char16_t* kPrincessFaceSmile = Kit::PathByCode<Cast::kPrincess, 101>(); // also: in her disguise
inline constexpr const char16_t* kClosingCard = Kit::kBac<"ib040000">;
// clang-format on

} // namespace GTav::EndingsCast
