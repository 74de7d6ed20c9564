/*
 * Checks ResonantFrequency against known pairs of inductance and capacitance, and that
 * InductanceForFrequency and CapacitanceForFrequency each give back the other input from the
 * computed frequency. It then checks that all three reject zero, negative, NaN or infinite inputs.
 */
#include "resonance/resonant_frequency.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "numeric/calc_fault.h"
#include "invalid_argument.h"

namespace vantrelo {
namespace {

// One case in microhenries, picofarads and kilohertz: 1e6 uH with 1e6 pF gives 1/(2 pi) kHz,
// 159.155 Hz.
struct LcCase {
    double inductanceUh, capacitancePf, frequencyKHz;
};

TEST(ResonantFrequency, KnownPairsAndBothInversions) {
    const LcCase cases[] = {
        // 1 H with 1 uF: 1 / (2 pi x 1e-3 s) = 159.155 Hz.
        {1e6, 1e6, 1.0 / (2.0 * std::numbers::pi)},
        // 1 uH with 1 pF: 159.155 MHz.
        {1.0, 1.0, 1e6 / (2.0 * std::numbers::pi)},
        // 25.33 uH with 1000 pF: very nearly 1 MHz.
        {25.330295910584444, 1000.0, 1000.0},
        // A secondary of 24.3 mH under 20 pF, and its primary of 28571 pF.
        {24325.0, 20.0, 228.1806},
        {17.02776, 28571.0, 228.1806},  // Lp = Ls Cs / Cp
    };
    for (const auto& c : cases) {
        const double f = ResonantFrequency(c.inductanceUh, c.capacitancePf);
        // The expected frequencies are rounded, such as 228.1806, so only a part in 1e4 is asked
        // for.
        EXPECT_NEAR(f, c.frequencyKHz, 1e-4 * c.frequencyKHz)
            << c.inductanceUh << " uH, " << c.capacitancePf << " pF";
        // The inversions start from the computed f, not the rounded table value, so they can be
        // held to a part in 1e12.
        EXPECT_NEAR(InductanceForFrequency(f, c.capacitancePf), c.inductanceUh,
                    1e-12 * c.inductanceUh);
        EXPECT_NEAR(CapacitanceForFrequency(f, c.inductanceUh), c.capacitancePf,
                    1e-12 * c.capacitancePf);
    }
}

TEST(ResonantFrequency, FaultTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each entry pairs a label with a call that must raise an invalid-argument fault.
    testing::ExpectInvalidArgument({
        {"f: L 0", [] { ResonantFrequency(0.0, 100.0); }},
        {"f: C < 0", [] { ResonantFrequency(100.0, -1.0); }},
        {"f: L NaN", [=] { ResonantFrequency(nan, 100.0); }},
        {"f: C inf", [=] { ResonantFrequency(100.0, inf); }},
        {"L: f 0", [] { InductanceForFrequency(0.0, 100.0); }},
        {"L: C 0", [] { InductanceForFrequency(100.0, 0.0); }},
        {"L: f < 0", [] { InductanceForFrequency(-100.0, 100.0); }},
        {"C: f NaN", [=] { CapacitanceForFrequency(nan, 100.0); }},
        {"C: L 0", [] { CapacitanceForFrequency(100.0, 0.0); }},
    });
}

}  // namespace
}  // namespace vantrelo
