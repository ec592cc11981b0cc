// Arithmetic shared by the data object and its views: the root, level and
// grade of a value, the 0 to 9999 clamp, and 64-bit intermediates brought
// back into the 32-bit fields without overflow.
#pragma once

#include "interfaces/GTavState.h"

#include <cstdint>
#include <limits>

namespace GTav
{

// The square root in double precision, rounded to single precision, then
// truncated toward zero. A value of 0 or less has the root 0.
int RootOf(int value);

inline int LevelOf(int value)
{
    return RootOf(value / 100);
}

inline int GradeOf(int value)
{
    return RootOf(value / 900);
}

inline int ClampValue(std::int64_t value)
{
    return value < 0 ? 0 : value > kValueMax ? kValueMax : static_cast<int>(value);
}

inline int Saturate(std::int64_t value)
{
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(value < kMin ? kMin : value > kMax ? kMax : value);
}

// Truncating division whose divisor may be 0: such a term counts 0.
inline std::int64_t DivideOrZero(std::int64_t numerator, std::int64_t divisor)
{
    return divisor == 0 ? 0 : numerator / divisor;
}

// An index into an array of n entries.
inline bool InRange(int index, int n)
{
    return index >= 0 && index < n;
}

} // namespace GTav
