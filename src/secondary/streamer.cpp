/*
 * Converts a spark length into the capacitance it adds to the top.
 */
#include "secondary/streamer.h"

#include "numeric/dimension_check.h"

namespace vantrelo {
namespace {

constexpr double kStreamerCmPerPf = 30.0;

}  // namespace

double StreamerCapacitancePf(double sparkLengthCm) {
    // Example: a 150 cm spark gives 150 / 30 = 5 pF.
    return RequireSizeOrZero(sparkLengthCm) / kStreamerCmPerPf;
}

}  // namespace vantrelo
