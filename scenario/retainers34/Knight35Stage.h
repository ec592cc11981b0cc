// What the scenes of knight 35, Theo, and his cat share: the cat's face
// beside the text, its plates, and the figures by picture code.
#pragma once

#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav::Knight35Stage
{

using namespace Kit;

// The cat under its own name, and under the plates of its first pages.
inline constexpr const char16_t* kCatCall = kSnd<"041">;

// A page of the cat: its face beside the text while it speaks.
constexpr std::array<Step, 2> CatPage(const char16_t* plate, const char16_t* line)
{
    return { CastFace<Cast::kCat, 0, 1>(), Page(plate, line) };
}

} // namespace GTav::Knight35Stage
