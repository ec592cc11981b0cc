// Names a unit or an area in a test's state block: the name's characters,
// cut at the field's length, and zeros after them.
#pragma once

#include <cstddef>
#include <string_view>

namespace GTavTest
{

template <std::size_t N> void FillName(char16_t (&field)[N], std::u16string_view name)
{
    std::size_t i = 0;
    for (; i < name.size() && i < N; ++i)
        field[i] = name[i];
    for (; i < N; ++i)
        field[i] = 0;
}

} // namespace GTavTest
