// What the scenes of knight 34, Mathias, and his raven share: the raven's
// and the townsman's pictures beside the text, the plates that hide who is
// speaking and the knight's and the maid's figures by pose.
#pragma once

#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav::Knight34Stage
{

using namespace Kit;

// Knight 34's figure at a pose given with its form digit, as the pictures
// are named: Mathias<1, 4, kSpeaking> is cd061041.
template <int Form, int Pose, int State> constexpr Step Mathias(Layer layer)
{
    return FigureInForm<Cast::kMathias, Form, Pose, State>(layer);
}
template <int Form, int Pose, int State> constexpr Step Maid(Layer layer)
{
    return FigureInForm<Cast::kMaid, Form, Pose, State>(layer);
}

} // namespace GTav::Knight34Stage
