// The cast sheet as code: one row per person who speaks in any scene. Scenes
// take name plates, picture codes and voice folders from these rows; the
// voice check takes each row's first-person words. Read the sheets beside
// this file (court.md, lords.md, knights21.md, knights28.md, knights34.md, glossary.md) before
// writing a line for anyone.
#pragma once

#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/cast/Knights28Cast.h"
#include "scenario/cast/Knights34Cast.h"
#include "scenario/cast/LordsCast.h"

#include <span>
#include <string_view>

namespace GTav::Cast
{

// Every row: the court, the lords, then the knights in unit order.
std::span<const CastMember* const> AllCast();

// The row whose name plate is `plate`, or null.
const CastMember* FindByPlate(std::u16string_view plate);

// The row of a unit 1 to 59, or null when the unit never speaks.
const CastMember* FindByUnit(int unit);

} // namespace GTav::Cast
