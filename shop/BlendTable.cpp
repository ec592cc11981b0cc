/*
 * Fills every row k from 0 to 127 with each difference from -255 to 255 times k, shifted right by
 * 7.
 */
#include "shop/BlendTable.h"

namespace GTav
{

BlendTable::BlendTable()
{
    for (int k = 0; k < kRows; ++k)
    {
        for (int d = -255; d <= 255; ++d)
            _rows[k][d + 255] = static_cast<std::int16_t>((d * k) >> 7);
    }
}

const BlendTable& BlendTable::Get()
{
    static const BlendTable table;
    return table;
}

} // namespace GTav
