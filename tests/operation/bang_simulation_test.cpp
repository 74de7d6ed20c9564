// One bang against the exact behaviour of the lossless tuned circuit, and
// what losses and bad circuits do.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "invalid_argument.h"
#include "operation/bang_modes.h"
#include "operation/one_bang.h"
#include "worked_bang.h"

namespace vantrelo {
namespace {

constexpr double kPi = std::numbers::pi;

// The worked example without losses.
BangCircuit Tuned(double k) { return testing::WorkedBang(k); }

const double kOmega0 = 1.0 / std::sqrt(20e-6 * 20e-9);  // rad/s
const double kBoundKV = 10.0 * std::sqrt(20e-9 / 20e-12);

// The tuned lossless loops, exactly: with w+- = w0 / sqrt(1 +- k) the bank
// holds Vf (cos w+ t + cos w- t) / 2 and the top the energy bound times
// (cos w+ t - cos w- t) / 2.
struct TunedExact {
    double wPlus, wMinus;
    explicit TunedExact(double k)
        : wPlus(kOmega0 / std::sqrt(1.0 + k)), wMinus(kOmega0 / std::sqrt(1.0 - k)) {}
    double bankKV(double t) const { return 5.0 * (std::cos(wPlus * t) + std::cos(wMinus * t)); }
    double topKV(double t) const {
        return 0.5 * kBoundKV * (std::cos(wPlus * t) - std::cos(wMinus * t));
    }
    double amps(double t) const {  // i1 = q1' = Cp dV/dt
        return -0.5 * 20e-9 * 1e4 * (wPlus * std::sin(wPlus * t) + wMinus * std::sin(wMinus * t));
    }
    double notch() const { return kPi / (wMinus - wPlus); }
    // The integral of i^2 from 0 to t.
    double chargeSquared(double t) const {
        const double a = wPlus, b = wMinus, s = 0.5 * 20e-9 * 1e4;
        const double sinSquares = a * a * (t / 2 - std::sin(2 * a * t) / (4 * a)) +
                                  b * b * (t / 2 - std::sin(2 * b * t) / (4 * b));
        const double cross = a * b * (std::sin((b - a) * t) / (b - a) - std::sin((a + b) * t) / (a + b));
        return s * s * (sinSquares + cross);
    }
};

TEST(SimulateBang, WorkedExample) {
    const BangResult r = SimulateBang(Tuned(0.105));
    EXPECT_NEAR(r.firstNotchUs, 18.8, 0.05);
    EXPECT_NEAR(r.energyBoundKV, 316.23, 0.005);
    EXPECT_NEAR(r.secondaryPeakKV, 316.2, 0.05);
    EXPECT_LE(r.secondaryPeakKV, r.energyBoundKV * (1.0 + 1e-12));
    EXPECT_DOUBLE_EQ(r.bangUs, r.firstNotchUs);
}

// Every sample of the trace is the exact solution at its time, for loose
// and tight couplings.
TEST(SimulateBang, TraceIsTheExactSolutionOfTheTunedLosslessLoops) {
    for (double k : {0.02, 0.105, 0.2, 0.45}) {
        const TunedExact exact(k);
        const BangResult r = SimulateBang(Tuned(k));
        const BangTrace& t = r.trace;
        ASSERT_GE(t.us.size(), 400u) << k;
        ASSERT_LE(t.us.size(), 2000u) << k;
        ASSERT_EQ(t.primaryKV.size(), t.us.size());
        ASSERT_EQ(t.secondaryKV.size(), t.us.size());
        ASSERT_EQ(t.primaryAmps.size(), t.us.size());
        EXPECT_EQ(t.us.front(), 0.0);
        EXPECT_GT(t.us.back(), r.firstNotchUs) << k;
        const double ampsScale = 1e4 / std::sqrt(20e-6 / 20e-9);
        for (std::size_t i = 0; i < t.us.size(); ++i) {
            const double s = t.us[i] * 1e-6;
            ASSERT_NEAR(t.primaryKV[i], exact.bankKV(s), 1e-9 * 10.0) << k << " at " << t.us[i];
            ASSERT_NEAR(t.secondaryKV[i], exact.topKV(s), 1e-9 * kBoundKV) << k << " at " << t.us[i];
            ASSERT_NEAR(t.primaryAmps[i], exact.amps(s), 1e-9 * ampsScale) << k << " at " << t.us[i];
        }
        EXPECT_NEAR(r.firstNotchUs, exact.notch() * 1e6, 1e-9 * r.firstNotchUs) << k;
        EXPECT_NEAR(r.primaryChargeSquared, exact.chargeSquared(exact.notch()),
                    1e-9 * r.primaryChargeSquared) << k;
    }
}

// The peaks are the highest of a very dense look at the exact solution,
// and the dense look never beats them.
TEST(SimulateBang, PeaksAreTheHighestBeforeTheNotch) {
    for (double k : {0.05, 0.14, 0.3}) {
        const TunedExact exact(k);
        const BangResult r = SimulateBang(Tuned(k));
        double top = 0, amps = 0;
        const int n = 400000;
        for (int i = 0; i <= n; ++i) {
            const double t = exact.notch() * i / n;
            top = std::max(top, std::abs(exact.topKV(t)));
            amps = std::max(amps, std::abs(exact.amps(t)));
        }
        EXPECT_NEAR(r.secondaryPeakKV, top, 1e-7 * top) << k;
        EXPECT_GE(r.secondaryPeakKV, top * (1.0 - 1e-12)) << k;
        EXPECT_NEAR(r.primaryPeakAmps, amps, 1e-7 * amps) << k;
        EXPECT_GE(r.primaryPeakAmps, amps * (1.0 - 1e-12)) << k;
    }
}

// The normal modes of coupled loops without losses, tuned or not:
// w^2 = (w1^2 + w2^2 -+ sqrt((w1^2 - w2^2)^2 + 4 k^2 w1^2 w2^2)) / (2 (1 - k^2)),
// which is w0 / sqrt(1 +- k) when tuned.
TEST(BangModes, NormalModes) {
    struct Case {
        double k, secondaryPf;
    };
    for (const Case c : {Case{0.105, 20.0}, Case{0.6, 20.0}, Case{0.01, 20.0}, Case{0.15, 33.0},
                         Case{0.2, 7.0}}) {
        BangCircuit circuit = Tuned(c.k);
        circuit.secondaryPf = c.secondaryPf;
        const BangModes modes(circuit);
        const double w1 = 1.0, w2 = std::sqrt(20.0 / c.secondaryPf);  // over w0
        const double sum = w1 * w1 + w2 * w2;
        const double root = std::sqrt(std::pow(w1 * w1 - w2 * w2, 2) + 4 * c.k * c.k * w1 * w1 * w2 * w2);
        const double low = std::sqrt((sum - root) / (2 * (1 - c.k * c.k)));
        const double high = std::sqrt((sum + root) / (2 * (1 - c.k * c.k)));
        const auto& l = modes.modes();
        EXPECT_NEAR(std::min(l[0].imag(), l[1].imag()), low, 1e-12) << c.k;
        EXPECT_NEAR(std::max(l[0].imag(), l[1].imag()), high, 1e-12) << c.k;
        EXPECT_NEAR(l[0].real(), 0.0, 1e-12);
        EXPECT_NEAR(l[1].real(), 0.0, 1e-12);
        if (c.secondaryPf == 20.0) {
            EXPECT_NEAR(low, 1.0 / std::sqrt(1.0 + c.k), 1e-14);
            EXPECT_NEAR(high, 1.0 / std::sqrt(1.0 - c.k), 1e-14);
        }
    }
}

double StoredEnergy(const BangCircuit& c, const BangModes::State& s) {
    const double lp = c.primaryUh * 1e-6, ls = c.secondaryUh * 1e-6;
    const double m = c.coupling * std::sqrt(lp * ls);
    return 0.5 * s.q1 * s.q1 / (c.bankPf * 1e-12) + 0.5 * s.q2 * s.q2 / (c.secondaryPf * 1e-12) +
           0.5 * lp * s.i1 * s.i1 + 0.5 * ls * s.i2 * s.i2 + m * s.i1 * s.i2;
}

// Without losses the two loops keep the bang's energy; with them, what is
// gone is what the resistances took: Rp times the integral of i1^2 plus
// Rs times that of i2^2.
TEST(BangModes, EnergyIsKeptOrSpentInTheResistances) {
    struct Case {
        double ohms, q, secondaryPf, k;
    };
    for (const Case c : {Case{0.0, kLosslessQ, 20.0, 0.105}, Case{0.0, kLosslessQ, 31.0, 0.17},
                         Case{1.5, 80.0, 20.0, 0.105}, Case{4.0, 12.0, 26.0, 0.3}}) {
        BangCircuit circuit = Tuned(c.k);
        circuit.primaryOhms = c.ohms;
        circuit.secondaryQ = c.q;
        circuit.secondaryPf = c.secondaryPf;
        const BangModes modes(circuit);
        const double start = BangEnergyJoules(circuit.bankPf, circuit.firingVolts);
        EXPECT_NEAR(StoredEnergy(circuit, modes.stateAt(0.0)), start, 1e-12 * start);
        const double ls = circuit.secondaryUh * 1e-6, cs = circuit.secondaryPf * 1e-12;
        const double rs = std::sqrt(ls / cs) / c.q;
        for (double us : {0.37, 5.0, 18.8, 41.3, 97.0, 250.0}) {
            const double tau = us * 1e-6 * modes.omega0();
            const double scale = modes.primaryAmps();
            const double spentPrimary = c.ohms * scale * scale *
                                        modes.integralOfSquare(BangModes::kPrimaryCurrent, tau) /
                                        modes.omega0();
            // i2 per unit of the scaled state: Vf sqrt(Cp / Ls).
            const double i2Scale = circuit.firingVolts * std::sqrt(circuit.bankPf * 1e-12 / ls);
            const double spentSecondary = rs * i2Scale * i2Scale *
                                          modes.integralOfSquare(BangModes::kSecondaryCurrent, tau) /
                                          modes.omega0();
            const double left = StoredEnergy(circuit, modes.stateAt(us * 1e-6));
            EXPECT_NEAR(left + spentPrimary + spentSecondary, start, 1e-9 * start)
                << c.ohms << " ohm, Q " << c.q << " at " << us << " us";
        }
    }
}

// At the ideal couplings every joule is in the secondary at the first notch:
// the top reaches the energy bound there.
TEST(SimulateBang, FullTransferAtTheIdealCouplings) {
    for (int a : {1, 9, 11}) {
        const double b = a + 1.0;
        const double k = (b * b - a * a) / (b * b + a * a);
        const BangResult r = SimulateBang(Tuned(k));
        EXPECT_NEAR(r.secondaryPeakKV / r.energyBoundKV, 1.0, 1e-9) << a << ":" << b;
    }
    // Between two of them some energy is still in the secondary's current.
    const BangResult between = SimulateBang(Tuned(0.1));
    EXPECT_LT(between.secondaryPeakKV / between.energyBoundKV, 0.999);
}

// Losses take energy on the way: each step up in the gap's resistance or
// down in the secondary's Q lowers the peak, and the bound stays put.
TEST(SimulateBang, LossesOnlyLowerThePeak) {
    struct Loss {
        double ohms, q;
    };
    for (double k : {0.105, 0.15}) {
        double previous = SimulateBang(Tuned(k)).secondaryPeakKV;
        for (const Loss loss : {Loss{0.2, 1000.0}, Loss{0.5, 300.0}, Loss{1.0, 100.0},
                                Loss{3.0, 50.0}, Loss{10.0, 10.0}}) {
            BangCircuit c = Tuned(k);
            c.primaryOhms = loss.ohms;
            c.secondaryQ = loss.q;
            const BangResult r = SimulateBang(c);
            EXPECT_LT(r.secondaryPeakKV, previous) << k << ": " << loss.ohms << " ohm, Q " << loss.q;
            EXPECT_EQ(r.energyBoundKV, kBoundKV);
            previous = r.secondaryPeakKV;
        }
    }
}

TEST(SimulateBang, CircuitsThatCannotRingAreInvalidArguments) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const auto with = [](auto change) {
        return [change] {
            BangCircuit c = Tuned(0.105);
            change(c);
            SimulateBang(c);
        };
    };
    const double z0 = std::sqrt(20e-6 / 20e-9);
    testing::ExpectInvalidArgument({
        {"Lp 0", with([](BangCircuit& c) { c.primaryUh = 0; })},
        {"Lp NaN", with([](BangCircuit& c) { c.primaryUh = kNaN; })},
        {"Cp negative", with([](BangCircuit& c) { c.bankPf = -1; })},
        {"Cp infinite", with([](BangCircuit& c) { c.bankPf = kInf; })},
        {"Ls 0", with([](BangCircuit& c) { c.secondaryUh = 0; })},
        {"Cs NaN", with([](BangCircuit& c) { c.secondaryPf = kNaN; })},
        {"firing 0 V", with([](BangCircuit& c) { c.firingVolts = 0; })},
        {"firing infinite", with([](BangCircuit& c) { c.firingVolts = kInf; })},
        {"k 1", with([](BangCircuit& c) { c.coupling = 1; })},
        {"k negative", with([](BangCircuit& c) { c.coupling = -0.1; })},
        {"k NaN", with([](BangCircuit& c) { c.coupling = kNaN; })},
        {"Rp negative", with([](BangCircuit& c) { c.primaryOhms = -0.1; })},
        {"Rp NaN", with([](BangCircuit& c) { c.primaryOhms = kNaN; })},
        {"Rp critical", with([z0](BangCircuit& c) { c.primaryOhms = 2 * z0; })},
        {"Rp overdamped", with([z0](BangCircuit& c) { c.primaryOhms = 3 * z0; })},
        {"Q 0", with([](BangCircuit& c) { c.secondaryQ = 0; })},
        {"Q critical", with([](BangCircuit& c) { c.secondaryQ = 0.5; })},
        {"Q negative", with([](BangCircuit& c) { c.secondaryQ = -100; })},
        {"Q NaN", with([](BangCircuit& c) { c.secondaryQ = kNaN; })},
        // Each loop alone rings, but coupled one mode only decays.
        {"coupled mode overdamped", with([](BangCircuit& c) {
             c.coupling = 0.2;
             c.secondaryQ = 0.51;
             c.primaryOhms = 60;
         })},
    });
    BangCircuit huge = Tuned(0.105);
    huge.firingVolts = 1e300;
    try {
        SimulateBang(huge);
        ADD_FAILURE() << "no fault for a bang beyond the double range";
    } catch (const CalcFault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
}

// A secondary that swallows the energy as fast as it arrives: the primary's
// energy never comes back, so there is no notch; the bang lasts until the
// energy is spent and its figures are still worked out over it.
TEST(SimulateBang, WithoutANotchTheBangLastsUntilTheEnergyIsSpent) {
    BangCircuit c = Tuned(0.05);
    c.secondaryQ = 0.6;
    const BangResult r = SimulateBang(c);
    EXPECT_FALSE(r.hasNotch());
    EXPECT_TRUE(std::isnan(r.firstNotchUs));
    const BangModes modes(c);
    const double end = r.bangUs * 1e-6 * modes.omega0();
    EXPECT_LT(modes.primaryEnvelope(end), 1e-6);
    EXPECT_GT(modes.primaryEnvelope(0.9 * end), 1e-6);
    EXPECT_GT(r.secondaryPeakKV, 0.0);
    EXPECT_LT(r.secondaryPeakKV, 0.1 * r.energyBoundKV);
    EXPECT_NEAR(r.primaryPeakAmps, 316.2, 0.5);
    // The chart shows the first 125 cycles of the long ring-down.
    EXPECT_NEAR(r.trace.us.back(), 125.0 / 251.6e-3, 2.0);
    EXPECT_LT(r.trace.us.back(), r.bangUs);
    EXPECT_TRUE(SimulateBang(Tuned(0.05)).hasNotch());
}

// Without coupling nothing reaches the secondary and nothing brings the
// primary's energy back: no notch; the bang lasts until the gap's resistance
// has spent the energy, or 1000 cycles without it.
TEST(SimulateBang, WithoutCouplingThePrimaryRingsAlone) {
    for (double ohms : {0.0, 1.0}) {
        BangCircuit c = Tuned(0.0);
        c.primaryOhms = ohms;
        c.secondaryQ = 100.0;
        const BangResult r = SimulateBang(c);
        EXPECT_FALSE(r.hasNotch()) << ohms;
        EXPECT_EQ(r.secondaryPeakKV, 0.0) << ohms;
        EXPECT_NEAR(r.primaryPeakAmps, 316.2, ohms == 0.0 ? 0.05 : 10.0) << ohms;
        const double cycle = 1e6 / 251.646e3;  // us
        if (ohms == 0.0) {
            EXPECT_NEAR(r.bangUs, 1000.0 * cycle, 0.01 * cycle);
        } else {
            // The energy falls as e^(-R t / L): to a millionth in 13.8 L / R.
            EXPECT_NEAR(r.bangUs, std::log(1e6) * 20e-6 / 1.0 * 1e6, 0.5 * cycle);
        }
    }
}

// Lossy and detuned loops against a fine fourth-order Runge-Kutta
// integration of the two loop equations.
TEST(BangModes, LossyLoopsMatchAFineIntegration) {
    struct Case {
        double ohms, q, secondaryPf, k;
    };
    for (const Case c : {Case{1.0, 100.0, 20.0, 0.105}, Case{3.0, 20.0, 27.0, 0.25}}) {
        BangCircuit circuit = Tuned(c.k);
        circuit.primaryOhms = c.ohms;
        circuit.secondaryQ = c.q;
        circuit.secondaryPf = c.secondaryPf;
        const BangModes modes(circuit);
        const double lp = 20e-6, cp = 20e-9, ls = 20e-3, cs = c.secondaryPf * 1e-12;
        const double m = c.k * std::sqrt(lp * ls), rs = std::sqrt(ls / cs) / c.q;
        const double det = lp * ls - m * m;
        using X = std::array<double, 4>;  // q1, q2, i1, i2
        const auto slope = [&](const X& x) {
            const double e1 = -(c.ohms * x[2] + x[0] / cp), e2 = -(rs * x[3] + x[1] / cs);
            return X{x[2], x[3], (ls * e1 - m * e2) / det, (lp * e2 - m * e1) / det};
        };
        X x{cp * 1e4, 0, 0, 0};
        const double h = 2e-10;
        for (int step = 1; step <= 150000; ++step) {
            const auto along = [&x](const X& d, double f) {
                return X{x[0] + f * d[0], x[1] + f * d[1], x[2] + f * d[2], x[3] + f * d[3]};
            };
            const X k1 = slope(x), k2 = slope(along(k1, h / 2)), k3 = slope(along(k2, h / 2)),
                    k4 = slope(along(k3, h));
            for (int r = 0; r < 4; ++r) x[r] += h / 6 * (k1[r] + 2 * k2[r] + 2 * k3[r] + k4[r]);
            if (step % 25000 != 0) continue;
            const BangModes::State s = modes.stateAt(step * h);
            EXPECT_NEAR(s.q1, x[0], 1e-8 * cp * 1e4) << step * h;
            EXPECT_NEAR(s.q2, x[1], 1e-8 * cp * 1e4) << step * h;
            EXPECT_NEAR(s.i1, x[2], 1e-8 * modes.primaryAmps()) << step * h;
            EXPECT_NEAR(s.i2, x[3], 1e-8 * modes.primaryAmps()) << step * h;
        }
    }
}

}  // namespace
}  // namespace vantrelo
