// The gap's breakdown law, its inverse, and the safety gap set by them.
#include <cmath>

#include "numeric/dimension_check.h"
#include "operation/charging_cycle.h"

namespace vantrelo {

namespace {

// Uniform-field breakdown of air at 20 °C and 1013 hPa (relative density 1):
// V(kV) = 24.22 d + 6.08 sqrt(d), d in cm; good to about +-10 % for nearly
// uniform gaps (spheres or pipes spaced less than their radius).
constexpr double kKVPerCm = 24.22;
constexpr double kKVPerRootCm = 6.08;

void RequireGapCount(int gapCount) {
    if (gapCount < 1) throw CalcFault(FaultKind::InvalidArgument);
}

}  // namespace

double GapBreakdownVolts(double gapCm, int gapCount) {
    RequireSize(gapCm);
    RequireGapCount(gapCount);
    return RequireFiniteResult(gapCount * (kKVPerCm * gapCm + kKVPerRootCm * std::sqrt(gapCm)) *
                               1e3);
}

// Each gap takes k = V / n kV: 24.22 x^2 + 6.08 x = k in x = sqrt(d), whose
// positive root 2k / (6.08 + sqrt(6.08^2 + 4 x 24.22 k)) has no cancellation.
double GapSpacingCm(double volts, int gapCount) {
    RequireSize(volts);
    RequireGapCount(gapCount);
    const double k = volts / 1e3 / gapCount;
    const double root =
        2.0 * k / (kKVPerRootCm + std::sqrt(kKVPerRootCm * kKVPerRootCm + 4.0 * kKVPerCm * k));
    return RequireFiniteResult(root * root);
}

SafetyGap SafetyGapFor(double supplyVolts, double runningPeakVolts, double resonantRiseVolts,
                       int gapCount) {
    RequireSize(supplyVolts);
    RequireSize(runningPeakVolts);
    RequireSize(resonantRiseVolts);
    SafetyGap s;
    s.settingVolts = RequireFiniteResult(kSafetyGapOverPeak * std::sqrt(2.0) * supplyVolts);
    s.spacingCm = GapSpacingCm(s.settingVolts, gapCount);
    s.runningPeakVolts = runningPeakVolts;
    s.resonantRiseVolts = resonantRiseVolts;
    s.overRunning = s.settingVolts / runningPeakVolts;
    s.underRise = resonantRiseVolts / s.settingVolts;
    return s;
}

}  // namespace vantrelo
