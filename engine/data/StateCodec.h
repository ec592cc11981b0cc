// The state block as bytes: the little-endian image that a new game starts
// from and that every slot save carries. Both directions go field by field,
// so the image never depends on how the compiler lays out the records.
#pragma once

#include "interfaces/GTavState.h"

#include <cstdint>

namespace GTav
{

// Writes the block as kStateBlockSize bytes.
void EncodeStateBlock(const StateBlock& block, std::uint8_t* bytes);

// Reads kStateBlockSize bytes into the block.
void DecodeStateBlock(const std::uint8_t* bytes, StateBlock& block);

// The first little-endian word of an image (its size word).
std::uint32_t ReadImageSize(const std::uint8_t* bytes);

} // namespace GTav
