#pragma once

#include <cstddef>
#include <cstdint>

namespace filesbench
{

// Decodes as GCore::LzssDecode did before; the same answers.
int PreviousLzssDecode(std::uint8_t* output, const std::uint8_t* packed, std::size_t packedSize, std::size_t n);

} // namespace filesbench
