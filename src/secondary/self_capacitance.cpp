/*
 * Checks both sizes, then evaluates the Medhurst fit in pF.
 */
#include "secondary/self_capacitance.h"

#include <cmath>

#include "numeric/dimension_check.h"

namespace vantrelo {

double SelfCapacitanceMedhurst(double diameterCm, double heightCm) {
    RequireSize(diameterCm);
    RequireSize(heightCm);
    // Example: D 10 cm and h 50 cm give a ratio of 5, so 10 x (0.563 + 0.08 + 0.121) gives about
    // 7.64 pF.
    const double ratio = heightCm / diameterCm;
    return RequireFiniteResult(diameterCm * (0.1126 * ratio + 0.08 + 0.27 / std::sqrt(ratio)));
}

}  // namespace vantrelo
