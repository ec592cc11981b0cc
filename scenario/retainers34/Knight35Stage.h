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

// Knight 35's figure at a pose given with its form digit, as the pictures
// are named: Theo<1, 4, kSpeaking> is cd071041. Form 1 while the cat is
// with him, form 2 while it is not.
template <int Form, int Pose, int State> constexpr Step Theo(Layer layer)
{
    return FigureInForm<Cast::kTheo, Form, Pose, State>(layer);
}
template <int Pose, int State> constexpr Step Maid(Layer layer)
{
    return FigureInForm<Cast::kMaid, 0, Pose, State>(layer);
}
template <int Pose, int State> constexpr Step Regent(Layer layer)
{
    return FigureInForm<Cast::kRegent, 0, Pose, State>(layer);
}

// A page of the cat: its face beside the text while it speaks.
constexpr std::array<Step, 2> CatPage(const char16_t* plate, const char16_t* line)
{
    return { CastFace<Cast::kCat, 0, 1>(), Page(plate, line) };
}

} // namespace GTav::Knight35Stage
