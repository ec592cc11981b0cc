// What the scenes of knight 38, Cedric, share: the plates of the people on
// his stage, their stands by the codes the scenes give, and the faces shown
// beside the text for those without a stand.
#pragma once

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights34Cast.h"
#include "cast/LordsCast.h"
#include "scenario/retainers34/RetainerRoutes.h"

namespace GTav::Knight38Stage
{

using namespace RetainerRoutes;

// The short battle montage of the black noble's fights: three flashes with
// their sounds over three battle pictures, each held for 30 frames.
inline constexpr std::array<Step, 15> kBattleFlashes
    = { Overlay(kBac<"hb020002">), Transition(0), Sound(kSnd<"006">), Backdrop(kBac<"ha122000">), Wait(0, 30),
          Overlay(kBac<"hb020001">), Transition(0), Sound(kSnd<"007">), Backdrop(kBac<"ha062000">), Wait(0, 30),
          Overlay(kBac<"hb040003">), Transition(0), Sound(kSnd<"015">), Backdrop(kBac<"ha032000">), Wait(0, 30) };

} // namespace GTav::Knight38Stage
