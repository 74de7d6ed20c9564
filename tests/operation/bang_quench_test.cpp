// The quench: where the gap goes out, and the energy's account up to there.
#include "operation/bang_quench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "invalid_argument.h"
#include "operation/bang_modes.h"
#include "worked_bang.h"

namespace vantrelo {
namespace {

using testing::WorkedBang;

constexpr QuenchAt kNotches[] = {QuenchAt::FirstNotch, QuenchAt::SecondNotch, QuenchAt::ThirdNotch};

TEST(Quench, WorkedCircuitPutsTheEnergyInTheSecondaryAtTheFirstNotch) {
    const QuenchResult r = SimulateQuench(WorkedBang(0.105), QuenchAt::FirstNotch);
    EXPECT_TRUE(r.atNotch);
    EXPECT_NEAR(r.notchUs, 18.8, 0.05);
    EXPECT_GE(r.secondaryShare, 0.95);
    EXPECT_TRUE(r.usefulNotch());
    EXPECT_NEAR(r.bankLeft, 0.0, 0.05);
    EXPECT_NEAR(r.secondaryPeakKV, 316.2, 0.05);
}

// With 3 ohms in the primary and k 0.01 the primary's energy is mostly
// spent before the secondary has any: its first dip is no useful notch.
TEST(Quench, LossesThatOutrunTheCouplingLeaveNoUsefulNotch) {
    for (double q : {kLosslessQ, 100.0}) {
        const QuenchResult r = SimulateQuench(WorkedBang(0.01, 3.0, q), QuenchAt::FirstNotch);
        EXPECT_TRUE(r.atNotch) << q;
        EXPECT_LT(r.secondaryShare, 0.5) << q;
        EXPECT_LT(r.secondaryShare, 0.02) << q;
        EXPECT_FALSE(r.usefulNotch()) << q;
    }
}

// Tuned and lossless, the primary's envelope |cos((w- - w+) t / 2)| has its
// n-th minimum at (2n - 1) pi / (w- - w+); the gap goes out at a zero of
// the primary current, where the primary holds only the bank's charge, so
// the secondary holds the rest: share = 1 - left^2.
TEST(Quench, NotchesAndCurrentZerosOfTheTunedLosslessLoops) {
    for (double k : {0.05, 0.105, 0.2}) {
        const double w0 = 1.0 / std::sqrt(20e-6 * 20e-9);
        const double beat = w0 / std::sqrt(1.0 - k) - w0 / std::sqrt(1.0 + k);
        const BangModes modes(WorkedBang(k));
        for (int n = 1; n <= 3; ++n) {
            const QuenchResult r = SimulateQuench(WorkedBang(k), kNotches[n - 1]);
            SCOPED_TRACE(std::to_string(k) + " notch " + std::to_string(n));
            ASSERT_TRUE(r.atNotch);
            EXPECT_NEAR(r.notchUs, (2 * n - 1) * std::numbers::pi / beat * 1e6, 1e-9 * r.notchUs);
            // Within half a cycle of the faster mode of the notch.
            EXPECT_LE(std::abs(r.quenchUs - r.notchUs),
                      0.5e6 * 2 * std::numbers::pi * std::sqrt(1 - k) / w0);
            EXPECT_NEAR(modes.stateAt(r.quenchUs * 1e-6).i1, 0.0, 1e-9 * r.primaryPeakAmps);
            EXPECT_NEAR(r.secondaryShare, 1.0 - r.bankLeft * r.bankLeft, 1e-9);
            EXPECT_NEAR(r.bankVoltsPerUs, r.primaryPeakAmps / 20e-9 * 1e-6,
                        1e-9 * r.bankVoltsPerUs);
        }
    }
}

// With losses the bang's energy is what the secondary holds at the quench,
// what the bank holds, and what the two resistances have taken.
TEST(Quench, EnergyIsKeptAccountOf) {
    struct Case {
        double k, ohms, q;
    };
    for (const Case c : {Case{0.105, 0.5, 200.0}, Case{0.15, 1.0, 100.0}, Case{0.105, 0.0, 100.0},
                         Case{0.2, 2.0, kLosslessQ}}) {
        const BangCircuit circuit = WorkedBang(c.k, c.ohms, c.q);
        const BangModes modes(circuit);
        const double bang = 0.5 * 20e-9 * 1e8;
        const double ls = 20e-3, cs = 20e-12, rs = std::sqrt(ls / cs) / c.q;
        for (QuenchAt at : kNotches) {
            const QuenchResult r = SimulateQuench(circuit, at);
            if (!r.atNotch) continue;
            const double tau = r.quenchUs * 1e-6 * modes.omega0();
            const double i2 = 1e4 * std::sqrt(20e-9 / ls);  // amps per unit of the scaled state
            const double secondaryLoss = rs * i2 * i2 *
                                         modes.integralOfSquare(BangModes::kSecondaryCurrent, tau) /
                                         modes.omega0();
            const double account = r.secondaryShare + r.bankLeft * r.bankLeft +
                                   (c.ohms * r.primaryChargeSquared + secondaryLoss) / bang;
            EXPECT_NEAR(account, 1.0, 1e-9)
                << c.k << " " << c.ohms << " " << c.q << " notch " << int(at);
        }
    }
}

// Each later quench lets more current through the bank; ringing on lets
// the most, and the bank's RMS current grows by 1.6 to 2.1 times.
TEST(Quench, RingingOnLoadsTheBankMore) {
    for (const BangCircuit& c : {WorkedBang(0.15, 1.0, 100.0), WorkedBang(0.105, 0.5, 200.0)}) {
        double before = 0;
        for (QuenchAt at : kNotches) {
            const QuenchResult r = SimulateQuench(c, at);
            ASSERT_TRUE(r.atNotch);
            EXPECT_GT(r.primaryChargeSquared, before);
            before = r.primaryChargeSquared;
        }
        const QuenchResult first = SimulateQuench(c, QuenchAt::FirstNotch);
        const QuenchResult never = SimulateQuench(c, QuenchAt::Never);
        EXPECT_FALSE(never.atNotch);
        EXPECT_GT(never.primaryChargeSquared, before);
        const double rmsRatio = std::sqrt(never.primaryChargeSquared / first.primaryChargeSquared);
        EXPECT_GT(rmsRatio, 1.6);
        EXPECT_LT(rmsRatio, 2.1);
        EXPECT_GE(never.primaryPeakAmps, first.primaryPeakAmps * (1.0 - 1e-9));
    }
}

// Ringing down, the share is what the secondary's resistance takes of the
// bang's energy: all of it without a primary resistance, none without a
// secondary one, and nothing to say when neither takes any. A notch that
// never comes rings down the same way.
TEST(Quench, RingingDown) {
    const QuenchResult allSecondary =
        SimulateQuench(WorkedBang(0.105, 0.0, 100.0), QuenchAt::Never);
    EXPECT_NEAR(allSecondary.secondaryShare, 1.0, 1e-5);
    EXPECT_NEAR(allSecondary.bankLeft, 0.0, 2e-3);
    EXPECT_TRUE(std::isnan(allSecondary.notchUs));
    EXPECT_EQ(SimulateQuench(WorkedBang(0.105, 1.0), QuenchAt::Never).secondaryShare, 0.0);
    const QuenchResult lossless = SimulateQuench(WorkedBang(0.105), QuenchAt::Never);
    EXPECT_TRUE(std::isnan(lossless.secondaryShare));
    EXPECT_FALSE(lossless.usefulNotch());

    const QuenchResult missing =
        SimulateQuench(WorkedBang(0.01, 3.0, 100.0), QuenchAt::SecondNotch);
    const QuenchResult never = SimulateQuench(WorkedBang(0.01, 3.0, 100.0), QuenchAt::Never);
    EXPECT_FALSE(missing.atNotch);
    EXPECT_EQ(missing.quenchUs, never.quenchUs);
    EXPECT_EQ(missing.secondaryShare, never.secondaryShare);
    EXPECT_EQ(missing.primaryChargeSquared, never.primaryChargeSquared);
}

TEST(Quench, CircuitsThatCannotRingAreInvalidArguments) {
    testing::ExpectInvalidArgument({
        {"k 1", [] { SimulateQuench(WorkedBang(1.0), QuenchAt::FirstNotch); }},
        {"Rp past critical", [] { SimulateQuench(WorkedBang(0.1, 100.0), QuenchAt::Never); }},
        {"Q 0.5", [] { SimulateQuench(WorkedBang(0.1, 0.0, 0.5), QuenchAt::SecondNotch); }},
    });
}

}  // namespace
}  // namespace vantrelo
