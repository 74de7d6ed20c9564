// The closed forms of one bang: supply, energy, sparks, ideal couplings and
// the stress on each capacitor.
#include "operation/one_bang.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numeric/dimension_check.h"
#include "resonance/resonant_frequency.h"

namespace vantrelo {

namespace {

// Freau: 1.7 inches per square root of a watt.
constexpr double kFreauCmPerRootWatt = 1.7 * 2.54;

}  // namespace

double ResonantCapacitancePf(double supplyVolts, double supplyMilliamps, double mainsHz) {
    RequireSize(supplyVolts);
    RequireSize(supplyMilliamps);
    RequireSize(mainsHz);
    const double impedance = supplyVolts / (supplyMilliamps * 1e-3);
    return RequireFiniteResult(1.0 / (2.0 * std::numbers::pi * mainsHz * impedance) * 1e12);
}

double BangEnergyJoules(double capacitancePf, double firingVolts) {
    RequireSize(capacitancePf);
    RequireSizeOrZero(firingVolts);
    return RequireFiniteResult(0.5 * capacitancePf * 1e-12 * firingVolts * firingVolts);
}

double FreauSparkLengthCm(double watts) {
    return kFreauCmPerRootWatt * std::sqrt(RequireSizeOrZero(watts));
}

IdealCouplingsNear IdealCouplingsAround(double coupling) {
    if (!(coupling >= 0.0 && coupling < 1.0)) throw CalcFault(FaultKind::InvalidArgument);
    // k(a) = (2a + 1) / (2a^2 + 2a + 1) falls as a grows (0.6, 0.385, 0.28,
    // ...) and is about 1 / a: start near the crossing and step to the
    // smallest a at or below k.
    const auto at = [](int a) {
        const double b = a + 1.0;
        return IdealCoupling{a, a + 1, (b * b - double(a) * a) / (b * b + double(a) * a)};
    };
    IdealCouplingsNear near;
    if (coupling < kLeastIdealCoupling) return near;
    int a = std::max(1, static_cast<int>(1.0 / coupling) - 2);
    while (a > 1 && at(a - 1).coupling <= coupling) --a;
    while (at(a).coupling > coupling) ++a;
    near.below = at(a);
    if (a > 1) near.above = at(a - 1);
    return near;
}

double RunningFrequencyKHz(double secondaryUh, double secondaryPf, double streamerPf) {
    RequireSizeOrZero(streamerPf);
    RequireSize(secondaryPf);
    return ResonantFrequency(secondaryUh, secondaryPf + streamerPf);
}

CapacitorStress PerCapacitorStress(int series, int parallel, double unitPf, double firingVolts,
                                   double peakAmps, double chargeSquared, double breaksPerSecond) {
    if (series < 1 || parallel < 1) throw CalcFault(FaultKind::InvalidArgument);
    RequireSize(unitPf);
    RequireSizeOrZero(firingVolts);
    RequireSizeOrZero(peakAmps);
    RequireSizeOrZero(chargeSquared);
    RequireSizeOrZero(breaksPerSecond);
    CapacitorStress s;
    s.volts = firingVolts / series;
    s.peakAmps = peakAmps / parallel;
    s.voltsPerUs = RequireFiniteResult(s.peakAmps / (unitPf * 1e-12) * 1e-6);
    s.rmsAmps = RequireFiniteResult(std::sqrt(breaksPerSecond * chargeSquared) / parallel);
    return s;
}

}  // namespace vantrelo
