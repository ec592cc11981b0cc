// The shared blend table of the shop's picture copies: integer-only
// weighting of a colour difference by a 7-bit alpha.
#pragma once

#include <cstdint>

namespace GTav
{

class BlendTable
{
public:
    static constexpr int kRows = 128; // alpha >> 1
    static constexpr int kSpan = 511; // differences -255 to 255

    // The one table of the library, filled on first use; it never changes.
    static const BlendTable& Get();

    // (difference x k) >> 7, rounded toward minus infinity; row 0 is zero.
    std::int16_t Lookup(int k, int difference) const { return _rows[k][difference + 255]; }

    // One colour byte moved toward the source by the weight k.
    std::uint8_t Blend(int k, std::uint8_t source, std::uint8_t destination) const
    {
        return static_cast<std::uint8_t>(destination + _rows[k][source - destination + 255]);
    }

private:
    BlendTable();

    std::int16_t _rows[kRows][kSpan];
};

} // namespace GTav
