#include "engine/data/DataMath.h"

#include <cmath>

namespace GTav
{

int RootOf(int value)
{
    if (value <= 0)
        return 0;
    // Rounded to single precision before the truncation, so that a root
    // just below a whole number can round up to it.
    const float root = static_cast<float>(std::sqrt(static_cast<double>(value)));
    return static_cast<int>(root);
}

} // namespace GTav
