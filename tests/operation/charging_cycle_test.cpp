// The charging cycle against closed forms, against an integration of its
// own equations written here (RK4 with small steps and located events), and
// on the worked figures.
#include "operation/charging_cycle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "invalid_argument.h"
#include "operation/one_bang.h"

namespace vantrelo {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

ChargingCircuit Supply(double volts, double milliamps, double hz, double q, double bankPf) {
    ChargingCircuit c;
    c.supplyVolts = volts;
    c.supplyMilliamps = milliamps;
    c.mainsHz = hz;
    c.supplyQ = q;
    c.bankPf = bankPf;
    return c;
}

// The circuit with its gap firing as `kind`, at `value`: a static gap's
// voltage, a synchronous rotary's phase or an asynchronous one's rate.
ChargingCircuit Fired(ChargingCircuit c, GapFiring kind, double value, double left) {
    c.firing = kind;
    c.leftAfterBang = left;
    double& figure = kind == GapFiring::Static              ? c.gapVolts
                     : kind == GapFiring::SynchronousRotary ? c.firingPhaseDeg
                                                            : c.breaksPerSecond;
    figure = value;
    return c;
}
ChargingCircuit Static(const ChargingCircuit& c, double gapVolts, double left = 0.0) {
    return Fired(c, GapFiring::Static, gapVolts, left);
}
ChargingCircuit Synchronous(const ChargingCircuit& c, double phaseDeg, double left = 0.0) {
    return Fired(c, GapFiring::SynchronousRotary, phaseDeg, left);
}
ChargingCircuit Asynchronous(const ChargingCircuit& c, double bps, double left = 0.0) {
    return Fired(c, GapFiring::AsynchronousRotary, bps, left);
}

// The neon-sign supply of the worked figures with a bank 1.6 x resonant.
ChargingCircuit Neon(double q = 10.0) {
    return Supply(15000.0, 60.0, 60.0, q, 1.6 * ResonantCapacitancePf(15000.0, 60.0, 60.0));
}
const double kNeonGap = 0.95 * std::sqrt(2.0) * 15000.0;

// A bank a ten-thousandth of resonant on a supply of 10 A, damped critically
// at the bank's own frequency (Q = w / (2 w0)), so that a bang's recharge
// never overshoots: with the gap a hair below the bank's steady peak it
// fires at its voltage once in each half cycle, as the first estimate has it.
TEST(ChargingClosedForms, SmallBankOnAStiffSupplyFiresTwicePerCycleAtItsGapVoltage) {
    for (double hz : {50.0, 60.0}) {
        ChargingCircuit c = Supply(10000.0, 10000.0, hz, 0.005, 0.0);
        c.bankPf = 1e-4 * ResonantCapacitancePf(10000.0, 10000.0, hz);
        // The bank's steady peak: E Xc / |R + j (X - Xc)|.
        const double w = 2 * kPi * hz, x = 10000.0 / 10.0, r = x / c.supplyQ;
        const double xc = 1.0 / (w * c.bankPf * 1e-12);
        const double peak = std::sqrt(2.0) * 10000.0 * xc / std::hypot(r, x - xc);
        const ChargingResult result = SimulateCharging(Static(c, 0.9999 * peak), 0.2);
        EXPECT_DOUBLE_EQ(result.breaksPerSecond, 2.0 * hz) << hz;
        EXPECT_NEAR(result.lowestFiringVolts, 0.9999 * peak, 1e-9 * peak) << hz;
        EXPECT_NEAR(result.highestFiringVolts, 0.9999 * peak, 1e-9 * peak) << hz;
        const double bank = 0.5 * c.bankPf * 1e-12 * std::pow(0.9999 * peak, 2);
        EXPECT_NEAR(result.joulesPerBang, bank, 1e-9 * bank) << hz;
        // The first firing comes near the first peak of the source.
        EXPECT_NEAR(result.firstFiringMs, 250.0 / hz, 0.1 * 250.0 / hz) << hz;
    }
}

// A lossless bank at resonance with nothing firing: v = (E / 2)(sin wt - wt cos wt),
// whose turning points at wt = k pi stand at k pi E / 2, so that the
// highest over n whole cycles is n pi E.
TEST(ChargingClosedForms, LosslessBankAtResonanceRisesLinearly) {
    for (int cycles : {1, 3, 10, 25}) {
        const double volts = 10000.0, hz = 60.0;
        const ChargingCircuit c =
            Static(Supply(volts, 30.0, hz, kInf, ResonantCapacitancePf(volts, 30.0, hz)), 1e12);
        const ChargingResult r = SimulateCharging(c, cycles / hz);
        const double expected = cycles * kPi * std::sqrt(2.0) * volts;
        EXPECT_NEAR(r.peakVoltsWithoutGap, expected, 1e-9 * expected) << cycles;
        // The gap is far out of reach: it never fires.
        EXPECT_TRUE(std::isnan(r.firstFiringMs)) << cycles;
        EXPECT_EQ(r.breaksPerSecond, 0.0);
        EXPECT_EQ(r.meanFiringVolts, 0.0);
        EXPECT_EQ(r.bangWatts, 0.0);
    }
}

struct Case {
    std::string name;
    ChargingCircuit circuit;
};

std::vector<Case> Cases() {
    return {
        {"static neon Q10", Static(Neon(), kNeonGap)},
        {"static neon lossless", Static(Neon(kInf), kNeonGap)},
        {"static 12 kV small bank",
         Static(Supply(12000.0, 30.0, 50.0, 10.0, 0.7 * ResonantCapacitancePf(12000.0, 30.0, 50.0)),
                16000.0)},
        {"static rings back", Static(Supply(9000.0, 30.0, 60.0, 8.0, 11000.0), 11000.0, -0.3)},
        {"static leaves some", Static(Neon(), 15000.0, 0.4)},
        {"synchronous 60 deg", Synchronous(Supply(14400.0, 1000.0, 60.0, 20.0, 100000.0), 60.0)},
        {"synchronous 120 deg left", Synchronous(Neon(), 120.0, 0.2)},
        {"synchronous 0 deg", Synchronous(Neon(), 0.0)},
        {"asynchronous 200", Asynchronous(Neon(), 200.0)},
        {"asynchronous 333 left",
         Asynchronous(Supply(12000.0, 30.0, 50.0, 6.0, 9000.0), 333.0, -0.1)},
        {"asynchronous lossless", Asynchronous(Neon(kInf), 97.0)},
    };
}

// What the source gives over the steady half is what the bangs take, what
// the supply's resistance takes and what the bank and the supply's
// inductance hold more at its end.
TEST(ChargingClosedForms, EnergyIsKeptAccountOf) {
    for (const Case& c : Cases()) {
        const ChargingDetail d = SimulateChargingInDetail(c.circuit, 1.0);
        const double spent =
            d.bangJoules + d.resistanceJoules + d.storedJoulesAtEnd - d.storedJoulesAtStart;
        EXPECT_NEAR(d.sourceJoules, spent, 1e-6 * std::abs(d.sourceJoules)) << c.name;
        EXPECT_NEAR(d.result.supplyWatts * d.steadySeconds, d.sourceJoules,
                    1e-9 * std::abs(d.sourceJoules));
        EXPECT_NEAR(d.result.bangWatts * d.steadySeconds, d.bangJoules, 1e-9 * d.bangJoules);
        if (c.circuit.supplyQ == kInf)
            EXPECT_EQ(d.resistanceJoules, 0.0) << c.name;
        else
            EXPECT_GT(d.resistanceJoules, 0.0) << c.name;
    }
}

// The same equations integrated here: L di/dt = e - v - R i, C dv/dt = i,
// and the source's energy e i as a third state, by RK4 with 4000 steps a
// cycle of the faster of the mains and the bank. A static gap's firing is
// found within its step by bisection on the fraction of the step taken.
struct Integrated {
    double bps = 0, meanFiring = 0, joulesPerBang = 0, bangWatts = 0, supplyWatts = 0;
};

class Rk4Charging {
public:
    explicit Rk4Charging(const ChargingCircuit& c) : c_(c) {
        w_ = 2 * kPi * c.mainsHz;
        e_ = std::sqrt(2.0) * c.supplyVolts;
        const double x = c.supplyVolts / (c.supplyMilliamps * 1e-3);
        l_ = x / w_, cap_ = c.bankPf * 1e-12, r_ = x / c.supplyQ;
        h_ = 2 * kPi / std::max(w_, 1.0 / std::sqrt(l_ * cap_)) / 4000.0;
    }

    Integrated run(double seconds);

private:
    struct State {
        double v, i, source;
    };
    State slope(double t, const State& s) const {
        const double drive = e_ * std::sin(w_ * t);
        return {s.i / cap_, (drive - s.v - r_ * s.i) / l_, drive * s.i};
    }
    State step(double t, const State& s, double dt) const {
        const auto add = [](const State& a, const State& b, double f) {
            return State{a.v + f * b.v, a.i + f * b.i, a.source + f * b.source};
        };
        const State k1 = slope(t, s), k2 = slope(t + dt / 2, add(s, k1, dt / 2));
        const State k3 = slope(t + dt / 2, add(s, k2, dt / 2)), k4 = slope(t + dt, add(s, k3, dt));
        return {s.v + dt / 6 * (k1.v + 2 * k2.v + 2 * k3.v + k4.v),
                s.i + dt / 6 * (k1.i + 2 * k2.i + 2 * k3.i + k4.i),
                s.source + dt / 6 * (k1.source + 2 * k2.source + 2 * k3.source + k4.source)};
    }
    double scheduled(long long k) const {
        if (c_.firing == GapFiring::SynchronousRotary)
            return (c_.firingPhaseDeg / 360.0 + 0.5 * k) / c_.mainsHz;
        if (c_.firing == GapFiring::AsynchronousRotary) return (k + 1) / c_.breaksPerSecond;
        return kInf;
    }
    // The fraction of the step from (t, s) at which |v| reaches the gap's voltage.
    double reach(double t, const State& s, double dt) const {
        double a = 0, b = dt;
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (a + b);
            (std::abs(step(t, s, mid).v) >= c_.gapVolts ? b : a) = mid;
        }
        return b;
    }

    const ChargingCircuit& c_;
    double w_ = 0, e_ = 0, l_ = 0, cap_ = 0, r_ = 0, h_ = 0;
};

Integrated Rk4Charging::run(double seconds) {
    const double half = seconds / 2;
    double t = 0, next = scheduled(0), sourceAtHalf = 0, firingSum = 0, bangs = 0;
    long long n = 0;
    int firings = 0;
    bool halfSeen = false;
    State s{0, 0, 0};
    const auto fire = [&] {
        if (t > half) {
            ++firings;
            firingSum += std::abs(s.v);
            bangs += 0.5 * cap_ * s.v * s.v * (1 - c_.leftAfterBang * c_.leftAfterBang);
        }
        s.v *= c_.leftAfterBang;
    };
    while (t < seconds) {
        if (!halfSeen && t >= half) halfSeen = true, sourceAtHalf = s.source;
        double stop = std::min({t + h_, seconds, next});
        if (!halfSeen) stop = std::min(stop, half);
        const State after = step(t, s, stop - t);
        if (c_.firing == GapFiring::Static && std::abs(after.v) >= c_.gapVolts) {
            const double dt = reach(t, s, stop - t);
            s = step(t, s, dt);
            t += dt;
            fire();
            continue;
        }
        s = after;
        t = stop;
        if (t == next) fire(), next = scheduled(++n);
    }
    return {firings / half, firings ? firingSum / firings : 0, firings ? bangs / firings : 0,
            bangs / half, (s.source - sourceAtHalf) / half};
}

TEST(ChargingCycle, AgreesWithAnIndependentIntegration) {
    for (const Case& c : Cases()) {
        if (c.name == "static neon lossless") continue;  // its count hangs on the last digits
        const ChargingResult r = SimulateCharging(c.circuit, 1.0);
        const Integrated i = Rk4Charging(c.circuit).run(1.0);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.breaksPerSecond, i.bps);
        EXPECT_NEAR(r.meanFiringVolts, i.meanFiring, 1e-9 * i.meanFiring);
        EXPECT_NEAR(r.joulesPerBang, i.joulesPerBang, 1e-9 * i.joulesPerBang);
        EXPECT_NEAR(r.bangWatts, i.bangWatts, 1e-9 * i.bangWatts);
        EXPECT_NEAR(r.supplyWatts, i.supplyWatts, 1e-9 * std::abs(i.supplyWatts));
    }
}

// physics.md's worked figures: 2 s, the steady second half.
TEST(ChargingCycle, WorkedFigures) {
    const ChargingResult neon = SimulateCharging(Static(Neon(), kNeonGap), 2.0);
    EXPECT_NEAR(neon.breaksPerSecond, 83.0, 0.5);
    EXPECT_NEAR(neon.joulesPerBang, 3.447, 0.0005);
    EXPECT_NEAR(neon.bangWatts, 286.0, 0.5);
    EXPECT_NEAR(neon.supplyWatts, 536.0, 0.5);
    EXPECT_NEAR(neon.meanFiringVolts, kNeonGap, 1e-9 * kNeonGap);

    const ChargingResult small =
        SimulateCharging(Static(Supply(3500.0, 8.0, 60.0, kInf, 15000.0), 4914.0), 2.0);
    EXPECT_EQ(small.breaksPerSecond, 40.0);
    EXPECT_NEAR(small.joulesPerBang, 0.181, 0.0005);
    EXPECT_NEAR(small.bangWatts, 7.2, 0.05);

    const ChargingCircuit fast =
        Static(Supply(12000.0, 30.0, 50.0, 10.0, 0.7 * ResonantCapacitancePf(12000.0, 30.0, 50.0)),
               16000.0);
    EXPECT_NEAR(SimulateCharging(fast, 2.0).breaksPerSecond, 267.0, 0.5);

    const ChargingResult pole =
        SimulateCharging(Synchronous(Supply(14400.0, 5000.0, 60.0, 20.0, 100000.0), 90.0), 2.0);
    EXPECT_NEAR(pole.meanFiringVolts, 4660.0, 10.0);
    EXPECT_EQ(pole.breaksPerSecond, 120.0);

    const ChargingResult pumped =
        SimulateCharging(Synchronous(Supply(14400.0, 1000.0, 60.0, 20.0, 100000.0), 60.0), 2.0);
    EXPECT_NEAR(pumped.meanFiringVolts, 63600.0, 50.0);
    EXPECT_GT(pumped.meanFiringVolts, 3.0 * std::sqrt(2.0) * 14400.0);
}

// The best synchronous phase is found on the settled firings: they are what
// a long run settles to, and no phase of a look every 5 degrees at whole
// runs beats them.
TEST(ChargingCycle, BestSynchronousPhase) {
    for (double milliamps : {1000.0, 5000.0}) {
        const ChargingCircuit supply = Supply(14400.0, milliamps, 60.0, 20.0, 100000.0);
        const BestPhase best = BestSynchronousPhase(supply, 2.0);
        SCOPED_TRACE(milliamps);
        ASSERT_TRUE(std::isfinite(best.settledFiringVolts));
        const ChargingResult there = SimulateCharging(Synchronous(supply, best.phaseDeg), 2.0);
        EXPECT_DOUBLE_EQ(best.meanFiringVolts, there.meanFiringVolts);
        EXPECT_NEAR(best.settledFiringVolts, there.meanFiringVolts, 1e-4 * there.meanFiringVolts);
        for (double phase = 0.0; phase <= 180.0; phase += 5.0) {
            const double at = SimulateCharging(Synchronous(supply, phase), 2.0).meanFiringVolts;
            EXPECT_LE(at, best.settledFiringVolts * (1 + 1e-4)) << phase;
        }
    }
    // Without losses and with a bang that leaves the bank at its firing
    // voltage nothing settles: the runs themselves are searched.
    const ChargingCircuit kept = Synchronous(Neon(kInf), 90.0, 1.0);
    const BestPhase unsettled = BestSynchronousPhase(kept, 0.5);
    EXPECT_TRUE(std::isnan(unsettled.settledFiringVolts));
    ChargingCircuit there = kept;
    there.firingPhaseDeg = unsettled.phaseDeg;
    EXPECT_DOUBLE_EQ(unsettled.meanFiringVolts, SimulateCharging(there, 0.5).meanFiringVolts);
}

TEST(GapBreakdown, UniformFieldLawAndItsInverse) {
    EXPECT_NEAR(GapBreakdownVolts(1.0, 1), 30300.0, 0.5);
    EXPECT_NEAR(GapBreakdownVolts(0.2, 3), 22690.0, 1.0);
    for (int gaps : {1, 2, 7})
        for (double cm : {0.01, 0.1, 0.35, 1.0, 4.0})
            EXPECT_NEAR(GapSpacingCm(GapBreakdownVolts(cm, gaps), gaps), cm, 1e-12 * cm);
}

// The worked neon supply: the safety gap at 1.1 x its peak stays above the
// gap's 20.15 kV and below the 55.7 kV the bank would rise to.
TEST(GapBreakdown, SafetyGap) {
    const ChargingDetail d = SimulateChargingInDetail(Static(Neon(), kNeonGap), 2.0);
    EXPECT_NEAR(d.runningPeakVolts, kNeonGap, 1e-6 * kNeonGap);
    const SafetyGap s = SafetyGapFor(15000.0, d.runningPeakVolts, d.result.peakVoltsWithoutGap, 2);
    EXPECT_NEAR(s.settingVolts, 1.1 * std::sqrt(2.0) * 15000.0, 1e-9);
    EXPECT_NEAR(GapBreakdownVolts(s.spacingCm, 2), s.settingVolts, 1e-6);
    EXPECT_NEAR(s.overRunning, s.settingVolts / kNeonGap, 1e-6);
    EXPECT_NEAR(d.result.peakVoltsWithoutGap, 55700.0, 100.0);
    EXPECT_TRUE(s.quietInRunning());
    EXPECT_TRUE(s.firesBeforeRise());
    // A gap that fires above the safety gap's setting leaves it firing in
    // normal running; a rise that never reaches it leaves it idle.
    const SafetyGap high = SafetyGapFor(15000.0, 24000.0, 23000.0, 1);
    EXPECT_FALSE(high.quietInRunning());
    EXPECT_FALSE(high.firesBeforeRise());
}

TEST(ChargingCycle, CircuitsThatCannotRunAreInvalidArguments) {
    const ChargingCircuit good = Static(Neon(), kNeonGap);
    const auto with = [&good](auto change) {
        return [good, change] {
            ChargingCircuit c = good;
            change(c);
            SimulateCharging(c, 1.0);
        };
    };
    testing::ExpectInvalidArgument({
        {"volts 0", with([](ChargingCircuit& c) { c.supplyVolts = 0; })},
        {"mA negative", with([](ChargingCircuit& c) { c.supplyMilliamps = -60; })},
        {"mains NaN", with([](ChargingCircuit& c) { c.mainsHz = kNaN; })},
        {"bank inf", with([](ChargingCircuit& c) { c.bankPf = kInf; })},
        {"Q 0", with([](ChargingCircuit& c) { c.supplyQ = 0; })},
        {"Q NaN", with([](ChargingCircuit& c) { c.supplyQ = kNaN; })},
        {"static gap 0 V", with([](ChargingCircuit& c) { c.gapVolts = 0; })},
        {"static gap -1 V", with([](ChargingCircuit& c) { c.gapVolts = -1; })},
        {"rotary rate 0", with([](ChargingCircuit& c) { c = Asynchronous(c, 0.0); })},
        {"rotary rate NaN", with([](ChargingCircuit& c) { c = Asynchronous(c, kNaN); })},
        {"phase -1", with([](ChargingCircuit& c) { c = Synchronous(c, -1.0); })},
        {"phase 181", with([](ChargingCircuit& c) { c = Synchronous(c, 181.0); })},
        {"left 1.01", with([](ChargingCircuit& c) { c.leftAfterBang = 1.01; })},
        {"left -1.5", with([](ChargingCircuit& c) { c.leftAfterBang = -1.5; })},
        {"left NaN", with([](ChargingCircuit& c) { c.leftAfterBang = kNaN; })},
        {"seconds 0", [good] { SimulateCharging(good, 0.0); }},
        {"best phase seconds NaN", [good] { BestSynchronousPhase(good, kNaN); }},
        {"breakdown 0 cm", [] { GapBreakdownVolts(0.0, 1); }},
        {"breakdown 0 gaps", [] { GapBreakdownVolts(1.0, 0); }},
        {"spacing -1 V", [] { GapSpacingCm(-1.0, 1); }},
        {"safety gap no rise", [] { SafetyGapFor(15000.0, 20000.0, 0.0, 1); }},
    });
    // Only the chosen firing's own figure is read: a static gap's voltage
    // does not matter to a rotary, nor a rotary's rate to a static gap.
    EXPECT_NO_THROW(SimulateCharging(Asynchronous(Static(Neon(), 0.0), 120.0), 0.1));
    EXPECT_NO_THROW(SimulateCharging(Static(Asynchronous(Neon(), 0.0), kNeonGap), 0.1));
    // The lossless supply and the bangs that leave the bank where they found it run.
    EXPECT_NO_THROW(SimulateCharging(Static(Neon(kInf), kNeonGap, 1.0), 0.5));
    EXPECT_NO_THROW(SimulateCharging(Static(Neon(kInf), kNeonGap, -1.0), 0.5));
}

// A bang that leaves the bank within a hair of its firing voltage would
// fire it without end: past 100000 firings a second it is an overflow.
TEST(ChargingCycle, EndlessFiringIsAnOverflow) {
    try {
        SimulateCharging(Static(Neon(), kNeonGap, 0.999999), 0.2);
        ADD_FAILURE() << "no fault";
    } catch (const CalcFault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
}

}  // namespace
}  // namespace vantrelo
