// The constant state block a new game starts from (the data object copies
// it whole and then adjusts a few values).
#pragma once

#include "interfaces/GTavState.h"

#include <cstdint>

namespace GTav
{

// kStateBlockSize bytes, little-endian, first word the size. Built on first
// use and never changed afterwards.
const std::uint8_t* InitialStateImage();

} // namespace GTav
