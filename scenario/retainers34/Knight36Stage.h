// What the scenes of knight 36, Guillaume, share: his plate and his figure
// by pose (he has one form), and the plates of the people he meets.
#pragma once

#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights34Cast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav::Knight36Stage
{

using namespace Kit;

// A scene's opening: music, the screen cleared and the text window, face
// and effects emptied, the backdrop, then a plain transition and a wait.
constexpr auto Opening(const char16_t* music, const char16_t* backdrop)
{
    return Steps(Music(0, music), ClearScreen(), HideTextWindow(), Backdrop(backdrop));
}

} // namespace GTav::Knight36Stage
