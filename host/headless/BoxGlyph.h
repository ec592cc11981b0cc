// Glyphs without a font: every visible character is a filled box, so texts
// have a deterministic look and size in the headless host.
#pragma once

#include "host/common/Raster.h"

#include <cstdint>

namespace GHost
{

// True for characters drawn in a full cell (everything but ASCII and the
// half-width katakana forms).
bool IsFullWidth(char16_t character);
// True for characters that draw nothing (controls, spaces).
bool IsBlank(char16_t character);

// Paints the box of one character in a cell of cell x cell pixels at (x, y):
// a full-width character fills the cell, a half-width one its left half,
// inset by cell / 8 (at least 1) plus the outline; with an outline the box
// is surrounded by outline pixels of the outline colour.
void PaintBoxGlyph(const PixelTarget& target, int x, int y, int cell, char16_t character, int outline,
    std::uint32_t fill, std::uint32_t outlineColour);

} // namespace GHost
