// What the scenes of knight 37, Bastien, share: the plates of the people on
// his stage and their stands by the codes the scenes give.
#pragma once

#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav::Knight37Stage
{

using namespace RetainerRoutes;

template <int Code> constexpr Step Bastien(Layer layer = Layer::Figure1)
{
    return FigureByCode<Cast::kBastien, Code>(layer);
}
template <int Code> constexpr Step Maid(Layer layer)
{
    return FigureByCode<Cast::kMaid, Code>(layer);
}
template <int Code> constexpr Step Regent(Layer layer)
{
    return FigureByCode<Cast::kRegent, Code>(layer);
}

} // namespace GTav::Knight37Stage
