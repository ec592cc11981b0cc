#include "engine/data/DataMath.h"

#include <cfloat>
#include <cmath>

namespace GTav
{

// Roots, incomes and prices must come out the same on every build: float
// expressions are evaluated in single precision, never in a wider format.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must not carry excess precision");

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
