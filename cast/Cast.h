// The cast table: one row per person who speaks in any scene, the one place
// that says who looks like what. The scene kit, the unit pictures and the
// scenes take name plates, picture codes, forms and voice folders from these
// rows; the voice check takes each row's first-person words. Read the sheets
// in scenario/cast/ (court.md, lords.md, knights21.md, knights28.md,
// knights34.md, glossary.md) before writing a line for anyone.
#pragma once

#include "cast/CourtCast.h"
#include "cast/Knights21Cast.h"
#include "cast/Knights28Cast.h"
#include "cast/Knights34Cast.h"
#include "cast/LordsCast.h"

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
