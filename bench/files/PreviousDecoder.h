#pragma once

#include <cstddef>
#include <cstdint>

namespace filesbench
{

// Decodes as GCore::LzssDecode did at commit 8cf5762b, the last version
// landed before the present one; the same answers.
int PreviousLzssDecode(std::uint8_t* output, const std::uint8_t* packed, std::size_t packedSize, std::size_t n);

} // namespace filesbench
