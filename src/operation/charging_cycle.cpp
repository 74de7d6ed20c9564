// The charging cycle's figures from its runs, and the synchronous phase
// that charges the bank highest.
#include "operation/charging_cycle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "operation/charging_run.h"

namespace vantrelo {

namespace {

// The search for the best synchronous phase: a look every so many
// degrees, then a golden-section search around the best. On the settled
// firings, which cost next to nothing, closely; on whole runs, where the
// firings never settle, more coarsely.
constexpr double kSettledLookDeg = 1.0;
constexpr double kSettledToleranceDeg = 1e-6;
constexpr double kPhaseLookDeg = 5.0;
constexpr double kPhaseToleranceDeg = 0.01;
// A run settles when each half cycle keeps less than this of what is left
// of its start.
constexpr double kSettles = 1.0 - 1e-9;

// The phase in 0-180 degrees at which f is highest: the best of a look
// every `look` degrees, then a golden-section search between its neighbours.
template <class F>
double HighestOf(F f, double look, double tolerance) {
    double best = 0.0, highest = f(0.0);
    for (double phase = look; phase <= 180.0; phase += look) {
        const double v = f(phase);
        if (v > highest) best = phase, highest = v;
    }
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = std::max(0.0, best - look), b = std::min(180.0, best + look);
    double x1 = b - g * (b - a), x2 = a + g * (b - a);
    double f1 = f(x1), f2 = f(x2);
    while (b - a > tolerance) {
        if (f1 >= f2) {
            b = x2, x2 = x1, f2 = f1;
            x1 = b - g * (b - a), f1 = f(x1);
        } else {
            a = x1, x1 = x2, f1 = f2;
            x2 = a + g * (b - a), f2 = f(x2);
        }
    }
    const double inside = f1 >= f2 ? x1 : x2;
    return std::max(f1, f2) > highest ? inside : best;
}

// A synchronous rotary's firings once the run has settled. Over half a
// cycle the motion is exp(M T / 2) = [[A, B], [0, -I]] (the source turns
// by half a cycle). From the bank's state y just after a firing at the
// source's phase p, with src = (sin p, cos p), the bank holds A y + B src
// at the next firing and S (A y + B src) after it, S = diag(left, 1); once
// settled that is -y, as the source's is: (I + S A) y = -S B src.
class SettledSynchronous {
public:
    SettledSynchronous(const Units& units, double mainsHz, double left) : left_(left) {
        const ChargingMotion motion(units.omega, units.omega0, units.damping);
        const ChargingMotion::Matrix half = motion.over(0.5 / mainsHz);
        a_ = {{{half[0][0], half[0][1]}, {half[1][0], half[1][1]}}};
        b_ = {{{half[0][2], half[0][3]}, {half[1][2], half[1][3]}}};
    }

    // The spectral radius of S A: how much of what is left of the start
    // each half cycle keeps.
    double shrinks() const {
        const double trace = left_ * a_[0][0] + a_[1][1];
        const double det = left_ * (a_[0][0] * a_[1][1] - a_[0][1] * a_[1][0]);
        const double disc = 0.25 * trace * trace - det;
        if (disc < 0.0) return std::sqrt(det);
        return std::abs(0.5 * trace) + std::sqrt(disc);
    }

    // |u| at the settled firings at the source's phase (degrees).
    double firing(double phaseDeg) const {
        const double p = phaseDeg * std::numbers::pi / 180.0;
        const double src[2] = {std::sin(p), std::cos(p)};
        double drive[2];
        for (int r = 0; r < 2; ++r) drive[r] = b_[r][0] * src[0] + b_[r][1] * src[1];
        // (I + S A) y = -S drive, solved by Cramer's rule.
        const double m00 = 1.0 + left_ * a_[0][0], m01 = left_ * a_[0][1];
        const double m10 = a_[1][0], m11 = 1.0 + a_[1][1];
        const double r0 = -left_ * drive[0], r1 = -drive[1];
        const double det = m00 * m11 - m01 * m10;
        const double y0 = (r0 * m11 - m01 * r1) / det, y1 = (m00 * r1 - m10 * r0) / det;
        return std::abs(a_[0][0] * y0 + a_[0][1] * y1 + drive[0]);
    }

private:
    double left_;
    std::array<std::array<double, 2>, 2> a_{}, b_{};
};

}  // namespace

ChargingDetail SimulateChargingInDetail(const ChargingCircuit& circuit, double seconds) {
    RequireRunnable(circuit, seconds);
    const Units units = UnitsOf(circuit);
    const Pass firing = RunCharging(circuit, units, seconds, true, true);
    const Pass idle = RunCharging(circuit, units, seconds, false, true);
    const double volts = units.peakVolts, joules = units.joules;

    ChargingDetail d;
    d.steadyFirings = firing.firings;
    d.steadySeconds = seconds - 0.5 * seconds;
    d.runningPeakVolts = firing.steadyPeak * volts;
    d.sourceJoules = firing.energy.fromSource * joules;
    d.resistanceJoules = firing.energy.inResistance * joules;
    d.bangJoules = firing.bangs * joules;
    d.storedJoulesAtStart = firing.storedAtHalf * joules;
    d.storedJoulesAtEnd = firing.storedAtEnd * joules;

    ChargingResult& r = d.result;
    r.breaksPerSecond = firing.firings / d.steadySeconds;
    if (firing.firings > 0) {
        r.meanFiringVolts = MeanFiring(firing) * volts;
        r.lowestFiringVolts = firing.lowestFiring * volts;
        r.highestFiringVolts = firing.highestFiring * volts;
        r.joulesPerBang = d.bangJoules / firing.firings;
    }
    r.bangWatts = d.bangJoules / d.steadySeconds;
    r.supplyWatts = d.sourceJoules / d.steadySeconds;
    r.firstFiringMs = firing.firstFiring * 1e3;
    r.peakVoltsWithoutGap = idle.peak * volts;
    return d;
}

ChargingResult SimulateCharging(const ChargingCircuit& circuit, double seconds) {
    return SimulateChargingInDetail(circuit, seconds).result;
}

BestPhase BestSynchronousPhase(const ChargingCircuit& circuit, double seconds) {
    ChargingCircuit c = circuit;
    c.firing = GapFiring::SynchronousRotary;
    c.firingPhaseDeg = 90.0;
    RequireRunnable(c, seconds);
    const Units units = UnitsOf(c);
    const auto simulated = [&](double phase) {
        c.firingPhaseDeg = phase;
        return MeanFiring(RunCharging(c, units, seconds, true, false));
    };
    const SettledSynchronous settled(units, c.mainsHz, c.leftAfterBang);
    BestPhase best;
    if (settled.shrinks() < kSettles) {
        best.phaseDeg = HighestOf([&settled](double p) { return settled.firing(p); },
                                  kSettledLookDeg, kSettledToleranceDeg);
        best.settledFiringVolts = settled.firing(best.phaseDeg) * units.peakVolts;
    } else {
        best.phaseDeg = HighestOf(simulated, kPhaseLookDeg, kPhaseToleranceDeg);
    }
    best.meanFiringVolts = simulated(best.phaseDeg) * units.peakVolts;
    return best;
}

}  // namespace vantrelo
