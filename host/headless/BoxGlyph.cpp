/*
 * Decides which characters are full-width or blank, and paints each visible one as a filled box in
 * its cell.
 */
#include "host/headless/BoxGlyph.h"

#include <algorithm>

namespace GHost
{

bool IsFullWidth(char16_t character)
{
    if (character < 0x80)
        return false;
    return !(character >= 0xFF61 && character <= 0xFF9F);
}

bool IsBlank(char16_t character)
{
    return character <= 0x20 || character == 0x3000 || character == 0x7F;
}

void PaintBoxGlyph(const PixelTarget& target, int x, int y, int cell, char16_t character, int outline,
    std::uint32_t fill, std::uint32_t outlineColour)
{
    if (cell <= 0 || IsBlank(character))
        return;
    int width = IsFullWidth(character) ? cell : cell / 2;
    int inset = std::max(1, cell / 8) + std::max(0, outline);
    GRect box { x + inset, y + inset, x + width - inset, y + cell - inset };
    // A box too narrow to exist keeps one column: cell 16 with outline 2 gives half-width 8 and an
    // inset of 4 on each side, leaving no width.
    if (box.right <= box.left)
        box.right = box.left + 1;
    if (outline > 0)
    {
        GRect ring { box.left - outline, box.top - outline, box.right + outline, box.bottom + outline };
        // The ring is painted first and the box over it.
        FillRect(target, ring, outlineColour);
    }
    FillRect(target, box, fill);
}

} // namespace GHost
