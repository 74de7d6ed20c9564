// One run of the charging cycle: the exact motion between firings
// (charging_motion), a static gap's firings found where |v| reaches the
// gap's voltage, a rotary's at their times, and the sums of the steady half.
#include "operation/charging_run.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "numeric/dimension_check.h"
#include "operation/charging_motion.h"

namespace vantrelo {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kNever = std::numeric_limits<double>::infinity();
// Within a step that may reach the gap's voltage, the bank's voltage is
// looked at in this many pieces, each split where the current turns.
constexpr int kPiecesPerStep = 8;
// More firings than this per second of the span are an overflow.
constexpr double kMostFiringsPerSecond = 1e5;
// The source's part of the state is worked out afresh at least this often
// (in steps): between, the steps turn it, exact but for rounding.
constexpr int kStepsBetweenAnchors = 64;

}  // namespace

void RequireRunnable(const ChargingCircuit& c, double seconds) {
    RequireSize(c.supplyVolts);
    RequireSize(c.supplyMilliamps);
    RequireSize(c.mainsHz);
    RequireSize(c.bankPf);
    RequireSize(seconds);
    if (!(c.supplyQ > 0.0)) throw CalcFault(FaultKind::InvalidArgument);
    if (!(c.leftAfterBang >= -1.0 && c.leftAfterBang <= 1.0))
        throw CalcFault(FaultKind::InvalidArgument);
    switch (c.firing) {
        case GapFiring::Static:
            RequireSize(c.gapVolts);
            break;
        case GapFiring::AsynchronousRotary:
            RequireSize(c.breaksPerSecond);
            break;
        case GapFiring::SynchronousRotary:
            if (!(c.firingPhaseDeg >= 0.0 && c.firingPhaseDeg <= 180.0))
                throw CalcFault(FaultKind::InvalidArgument);
            break;
    }
}

Units UnitsOf(const ChargingCircuit& c) {
    Units u;
    u.omega = kTwoPi * c.mainsHz;
    const double reactance = c.supplyVolts / (c.supplyMilliamps * 1e-3);
    const double henries = reactance / u.omega, farads = c.bankPf * 1e-12;
    u.omega0 = RequireFiniteResult(1.0 / (std::sqrt(henries) * std::sqrt(farads)));
    u.damping = u.omega / c.supplyQ;  // R / L; 0 without losses
    u.peakVolts = std::sqrt(2.0) * c.supplyVolts;
    u.joules = RequireFiniteResult(farads * u.peakVolts * u.peakVolts);
    return u;
}

namespace {

using Within = ChargingMotion::Within;

// The root of f on [a, b], where f(a) and f(b) lie on either side of 0:
// Newton's steps, bisection where one would leave the bracket, until the
// step or the bracket is down to the last digits.
template <class F, class Slope>
double Root(F f, Slope slope, double a, double b) {
    const bool negativeAtA = f(a) < 0.0;
    double t = 0.5 * (a + b);
    for (int i = 0; i < 100; ++i) {
        const double v = f(t);
        if (v == 0.0) return t;
        ((v < 0.0) == negativeAtA ? a : b) = t;
        const double newton = t - v / slope(t);
        if (std::abs(newton - t) <= 1e-15 * b) return newton;
        t = (newton > a && newton < b) ? newton : 0.5 * (a + b);
        if (b - a <= 4e-16 * b) break;
    }
    return t;
}

// Where the current changes sign within [a, b] (the bank's voltage turns).
double TurningPoint(const Within& p, double a, double b) {
    return Root([&p](double t) { return p.current(t); },
                [&p](double t) { return p.currentSlope(t); }, a, b);
}

// Where u reaches `target` on [a, b], u monotone there and past it at b.
double Reaching(const Within& p, double a, double b, double target) {
    return Root([&p, target](double t) { return p.bank(t) - target; },
                [&p](double t) { return p.omega0() * p.current(t); }, a, b);
}

// The first time within (0, t] at which |u| reaches g, starting below it;
// NaN if it does not.
double FirstReach(const Within& p, double t, double g) {
    double a = 0.0, currentAtA = p.current(0.0);
    for (int piece = 1; piece <= kPiecesPerStep; ++piece) {
        const double b = t * piece / kPiecesPerStep, currentAtB = p.current(b);
        if (currentAtA * currentAtB < 0.0) {
            const double turn = TurningPoint(p, a, b);
            const double u = p.bank(turn);
            if (std::abs(u) >= g) return Reaching(p, a, turn, std::copysign(g, u));
            a = turn;
        }
        const double u = p.bank(b);
        if (std::abs(u) >= g) return Reaching(p, a, b, std::copysign(g, u));
        a = b;
        currentAtA = currentAtB;
    }
    return kNaN;
}

double Stored(const ChargingState& x) {
    return 0.5 * (x[kBankVolts] * x[kBankVolts] + x[kCurrent] * x[kCurrent]);
}

class ChargingRun {
public:
    ChargingRun(const ChargingCircuit& c, const Units& units, double seconds, bool fires,
                bool peaks)
        : c_(c),
          motion_(units.omega, units.omega0, units.damping),
          end_(seconds),
          half_(0.5 * seconds),
          gap_(c.gapVolts / units.peakVolts),
          staticGap_(fires && c.firing == GapFiring::Static),
          scheduled_(fires && !staticGap_),
          peaks_(peaks),
          mostFirings_(kMostFiringsPerSecond * std::max(seconds, 0.01)) {
        next_ = scheduled_ ? scheduled(0) : kNever;
    }

    Pass run();

private:
    double scheduled(long long n) const;
    void step();
    bool mayReach(const ChargingState& next, double tau) const;
    void fireWithin(std::optional<Within>& within, double hit);
    void notePeaks(const ChargingState& next, double tau, std::optional<Within>& within);
    void fire();
    void anchor() {
        motion_.anchorSource(x_, t_);
        sinceAnchor_ = 0;
    }

    const ChargingCircuit& c_;
    ChargingMotion motion_;
    double end_, half_, gap_;
    bool staticGap_, scheduled_, peaks_;
    double mostFirings_;
    double t_ = 0, next_ = kNever;
    long long scheduledCount_ = 0, firingCount_ = 0;
    int sinceAnchor_ = 0;
    bool armed_ = true, steady_ = false;
    ChargingState x_{0.0, 0.0, 0.0, 1.0};
    Pass pass_;
};

double ChargingRun::scheduled(long long n) const {
    if (c_.firing == GapFiring::SynchronousRotary)
        return (c_.firingPhaseDeg / 360.0 + 0.5 * static_cast<double>(n)) / c_.mainsHz;
    return static_cast<double>(n + 1) / c_.breaksPerSecond;
}

Pass ChargingRun::run() {
    while (t_ < end_) {
        if (!steady_ && t_ >= half_) {
            steady_ = true;
            pass_.storedAtHalf = Stored(x_);
        }
        step();
    }
    pass_.storedAtEnd = Stored(x_);
    return pass_;
}

// One step of the motion: to the next step's end, the half, the span's end
// or a rotary's firing, whichever comes first, or to a static gap's firing
// within it.
void ChargingRun::step() {
    const double full = t_ + motion_.longestStep();
    double stop = std::min({full, end_, next_});
    if (!steady_) stop = std::min(stop, half_);
    const double tau = stop - t_;
    std::optional<Within> within;
    ChargingState next;
    StepEnergy energy;
    if (stop == full) {
        next = motion_.fullStep(x_, energy);
    } else {
        within.emplace(motion_, x_);
        next = within->at(tau);
        energy = within->energy(tau);
    }
    if (staticGap_) {
        if (!armed_) {
            armed_ = std::abs(next[kBankVolts]) < gap_;
        } else if (mayReach(next, tau)) {
            if (!within) within.emplace(motion_, x_);
            const double hit = FirstReach(*within, tau, gap_);
            if (!std::isnan(hit)) {
                fireWithin(within, hit);
                return;
            }
        }
    }
    notePeaks(next, tau, within);
    if (steady_) {
        pass_.energy.fromSource += energy.fromSource;
        pass_.energy.inResistance += energy.inResistance;
    }
    x_ = next;
    t_ = stop;
    if (stop != full || ++sinceAnchor_ >= kStepsBetweenAnchors) anchor();
    if (stop == next_) {
        fire();
        next_ = scheduled(++scheduledCount_);
    }
}

// Whether a static gap may fire within the step (0, tau]: the bank's
// voltage stays within tau^2 / 8 max|u''| of the line between its ends, and
// |u''| = w0 |w'| <= w0 |M| |x|, with |x| growing by at most
// exp(|M| tau) <= 1.25 over a step.
bool ChargingRun::mayReach(const ChargingState& next, double tau) const {
    const auto size = [](const ChargingState& x) {
        return std::max({std::abs(x[0]), std::abs(x[1]), std::abs(x[2]), std::abs(x[3])});
    };
    const double ends = std::max(std::abs(x_[kBankVolts]), std::abs(next[kBankVolts]));
    const double bow =
        tau * tau / 8.0 * motion_.omega0() * motion_.norm() * 1.25 * std::max(size(x_), size(next));
    return ends + bow >= gap_;
}

// A static gap's firing `hit` seconds into the step.
void ChargingRun::fireWithin(std::optional<Within>& within, double hit) {
    const ChargingState atHit = within->at(hit);
    notePeaks(atHit, hit, within);
    if (steady_) {
        const StepEnergy part = within->energy(hit);
        pass_.energy.fromSource += part.fromSource;
        pass_.energy.inResistance += part.inResistance;
    }
    x_ = atHit;
    t_ += hit;
    anchor();
    fire();
}

// The highest |u| over the span and over the steady half: at the step's
// end, and where the bank's voltage turns within it.
void ChargingRun::notePeaks(const ChargingState& next, double tau, std::optional<Within>& within) {
    if (!peaks_) return;
    double high = std::abs(next[kBankVolts]);
    if (x_[kCurrent] * next[kCurrent] < 0.0) {
        if (!within) within.emplace(motion_, x_);
        high = std::max(high, std::abs(within->bank(TurningPoint(*within, 0.0, tau))));
    }
    pass_.peak = std::max(pass_.peak, high);
    if (steady_) pass_.steadyPeak = std::max(pass_.steadyPeak, high);
}

void ChargingRun::fire() {
    if (++firingCount_ > mostFirings_) throw CalcFault(FaultKind::Overflow);
    const double u = x_[kBankVolts], left = c_.leftAfterBang * u;
    if (std::isnan(pass_.firstFiring)) pass_.firstFiring = t_;
    if (steady_) {
        ++pass_.firings;
        pass_.firingSum += std::abs(u);
        pass_.lowestFiring = std::min(pass_.lowestFiring, std::abs(u));
        pass_.highestFiring = std::max(pass_.highestFiring, std::abs(u));
        pass_.bangs += 0.5 * (u * u - left * left);
    }
    x_[kBankVolts] = left;
    // A bang that leaves the bank at its firing voltage arms the gap again
    // only once the bank has fallen below it.
    armed_ = std::abs(c_.leftAfterBang) < 1.0;
}

}  // namespace

Pass RunCharging(const ChargingCircuit& c, const Units& units, double seconds, bool fires,
                 bool peaks) {
    return ChargingRun(c, units, seconds, fires, peaks).run();
}

}  // namespace vantrelo
