/*
 * Converts between resonant frequency, inductance and capacitance in the windows' units by scaling
 * uH, pF and kHz to SI units and applying 2 pi f = 1 / sqrt(L C). Inputs are checked with
 * RequireSize and results with RequireFiniteResult.
 */
#include "resonance/resonant_frequency.h"

#include <cmath>
#include <numbers>

#include "numeric/dimension_check.h"

namespace vantrelo {

namespace {

// The other one of L (H) and C (F) for an angular frequency (rad/s):
// 1 / (w^2 x).
double ReactivePartner(double frequencyKHz, double value) {
    const double omega = 2.0 * std::numbers::pi * frequencyKHz * 1e3;
    return 1.0 / (omega * omega * value);
}

}  // namespace

double ResonantFrequency(double inductanceUh, double capacitancePf) {
    RequireSize(inductanceUh);
    RequireSize(capacitancePf);
    const double henry = inductanceUh * 1e-6;
    const double farad = capacitancePf * 1e-12;
    // For 100 uH and 1000 pF: sqrt(1e-4 x 1e-9) = 3.16e-7 s, so f = 1 / (2 pi x 3.16e-7), about
    // 503,000 Hz, which is 503 kHz after the division by 1e3.
    return RequireFiniteResult(
        1.0 / (2.0 * std::numbers::pi * std::sqrt(henry) * std::sqrt(farad)) / 1e3);
}

double InductanceForFrequency(double frequencyKHz, double capacitancePf) {
    RequireSize(frequencyKHz);
    RequireSize(capacitancePf);
    return RequireFiniteResult(ReactivePartner(frequencyKHz, capacitancePf * 1e-12) * 1e6);
}

double CapacitanceForFrequency(double frequencyKHz, double inductanceUh) {
    RequireSize(frequencyKHz);
    RequireSize(inductanceUh);
    return RequireFiniteResult(ReactivePartner(frequencyKHz, inductanceUh * 1e-6) * 1e12);
}

}  // namespace vantrelo
