// The searches over one bang's exact motion: its notches, the end of its
// energy and its peaks.
#include "operation/bang_search.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace vantrelo {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kNoTime = std::numeric_limits<double>::quiet_NaN();

// The search for the notch: steps of a 64th of the beat (or of the faster
// decay's time constant), at most 4096 of them, over at most 20 beats.
constexpr int kStepsPerBeat = 64;
constexpr int kMostSearchSteps = 4096;
constexpr double kBeatsSearched = 20.0;
// Without a notch the bang is over when this much of its energy is left,
// which comes well within 8 time constants of the slower decay (e^-16);
// when nothing takes the energy away (no losses, no coupling), after 1000
// cycles.
constexpr double kEnergyLeftAtEnd = 1e-6;
constexpr double kDecaysToTheEnd = 8.0;
constexpr double kLongestBangCycles = 1000.0;
// A dip of the primary's energy shallower than this share of the bang's is
// rounding, not a notch.
constexpr double kLeastDip = 1e-9;
// Peaks: a dense look at 32 samples a cycle of the faster mode (at most
// 20000 samples), then a refinement around the best.
constexpr int kPeakSamplesPerCycle = 32;
constexpr int kMostPeakSamples = 20000;
// Golden-section search for the minimum of f on [a, b], to the last few
// digits of the abscissa.
template <class F>
double GoldenMinimum(F f, double a, double b) {
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = f(c), fd = f(d);
    const double tolerance = 1e-13 * std::max(std::abs(a), std::abs(b)) + 1e-300;
    while (b - a > tolerance) {
        if (fc <= fd) {
            b = d, d = c, fd = fc;
            c = b - g * (b - a), fc = f(c);
        } else {
            a = c, c = d, fc = fd;
            d = a + g * (b - a), fd = f(d);
        }
        if (!(c > a && d < b && c <= d)) break;  // the bracket has run out of doubles
    }
    return fc <= fd ? c : d;
}

// The primary envelope's minimum between a and b: where its slope changes
// sign, found by bisection to the last digit (a golden-section search on the
// envelope itself, its fallback, stops at about half the digits).
double MinimumOfEnvelope(const BangModes& m, double a, double b) {
    if (!(m.primaryEnvelopeSlope(a) < 0.0 && m.primaryEnvelopeSlope(b) > 0.0))
        return GoldenMinimum([&m](double t) { return m.primaryEnvelope(t); }, a, b);
    for (int halving = 0; halving < 80; ++halving) {
        const double mid = 0.5 * (a + b);
        if (mid <= a || mid >= b) break;
        (m.primaryEnvelopeSlope(mid) < 0.0 ? a : b) = mid;
    }
    return 0.5 * (a + b);
}

constexpr std::array<BangModes::Component, 2> kPeakComponents{BangModes::kTop,
                                                              BangModes::kPrimaryCurrent};

// Refines a peak of |component| found at a sample between the samples
// either side of it (h away), within [0, end].
BangPeak Refined(const BangModes& m, BangModes::Component c, BangPeak found, double h, double end) {
    const auto size = [&m, c](double t) { return std::abs(m.value(c, t)); };
    const double a = std::max(0.0, found.tau - h), b = std::min(end, found.tau + h);
    const double tau = GoldenMinimum([&size](double t) { return -size(t); }, a, b);
    return size(tau) > found.value ? BangPeak{tau, size(tau)} : found;
}

// The highest |component| on [a, b] (a >= 0) from a dense look, refined.
BangPeak LookAt(const BangModes& m, BangModes::Component c, double a, double b, double end) {
    constexpr int kSamples = 2 * kPeakSamplesPerCycle;
    const double h = (b - a) / kSamples;
    BangPeak best;
    for (int i = 0; i <= kSamples; ++i) {
        const double tau = a + i * h, v = std::abs(m.value(c, tau));
        if (v > best.value) best = {tau, v};
    }
    return Refined(m, c, best, h, end);
}

}  // namespace

BangScales ScalesOf(const BangModes& m) {
    const auto& l = m.modes();
    const double fastest = std::max(l[0].imag(), l[1].imag());
    const double beatOmega = std::abs(l[0].imag() - l[1].imag());
    const double rate0 = -l[0].real(), rate1 = -l[1].real();
    const auto timeConstant = [](double rate) {
        return rate > 0.0 ? 1.0 / rate : std::numeric_limits<double>::infinity();
    };
    return {kTwoPi / fastest,
            beatOmega > 0.0 ? kTwoPi / beatOmega : std::numeric_limits<double>::infinity(),
            timeConstant(std::max(rate0, rate1)), timeConstant(std::min(rate0, rate1))};
}

// Walks the primary's energy envelope from the firing to its n-th minimum
// (each bracketed between samples, then refined) over at most 20 beats.
// A minimum counts when the envelope has come down to it from the highest
// since the last one by more than rounding.
double FindNotch(const BangModes& m, const BangScales& s, int n) {
    double horizon = std::min(kBeatsSearched * s.beat, kDecaysToTheEnd * s.slowDecay);
    if (!std::isfinite(horizon)) horizon = kLongestBangCycles * s.period;
    double step = std::min(s.beat, s.fastDecay) / kStepsPerBeat;
    if (!std::isfinite(step)) step = s.period;
    step = std::max(step, horizon / kMostSearchSteps);
    double notch = kNoTime, before = 0, highest = 0;
    int found = 0;
    bool falling = false;
    m.sweep(step, kMostSearchSteps, [&](int i, const BangModes::Analytic& z) {
        const double now = BangModes::PrimaryEnvelope(z);
        highest = std::max(highest, now);
        if (i > 0 && now < before) {
            falling = true;
        } else if (falling) {
            const double low = MinimumOfEnvelope(m, (i - 2) * step, i * step);
            const double atLow = m.primaryEnvelope(low);
            if (highest - atLow > kLeastDip) {
                if (++found == n) {
                    notch = low;
                    return false;
                }
                highest = atLow;
            }
            falling = false;
        }
        before = now;
        return BangModes::TotalEnvelope(z) >= kEnergyLeftAtEnd;
    });
    return notch;
}

// Without a notch: the first time the energy left in both loops falls to
// kEnergyLeftAtEnd (found between samples by bisection).
double EndOfEnergy(const BangModes& m, const BangScales& s) {
    double horizon = kDecaysToTheEnd * s.slowDecay;
    if (!std::isfinite(horizon)) horizon = kLongestBangCycles * s.period;
    const double step = horizon / kMostSearchSteps;
    const auto left = [&m](double t) { return BangModes::TotalEnvelope(m.analytic(t)); };
    double end = horizon;
    m.sweep(step, kMostSearchSteps, [&](int i, const BangModes::Analytic& z) {
        if (BangModes::TotalEnvelope(z) >= kEnergyLeftAtEnd) return true;
        double a = (i - 1) * step, b = i * step;
        for (int halving = 0; halving < 60 && i > 0; ++halving) {
            const double mid = 0.5 * (a + b);
            (left(mid) < kEnergyLeftAtEnd ? b : a) = mid;
        }
        end = b;
        return false;
    });
    return end;
}

// The highest |component| on [0, end] of the top's voltage and of the
// primary current: the best of a dense look, refined between its
// neighbours. When a long bang makes the look too sparse for the ringing,
// the cycles around the envelope's highest point are looked at closely as
// well: no sample of a signal rises above its envelope.
std::array<BangPeak, 2> PeaksOf(const BangModes& m, const BangScales& s, double end) {
    const double wanted = std::ceil(end / s.period * kPeakSamplesPerCycle);
    const int samples = static_cast<int>(std::clamp(wanted, 2.0, double(kMostPeakSamples)));
    const double h = end / samples;
    std::array<BangPeak, 2> best{}, envelope{};
    m.sweep(h, samples, [&](int i, const BangModes::Analytic& z) {
        for (int c = 0; c < 2; ++c) {
            const std::complex<double> v = z[kPeakComponents[c]];
            if (std::abs(v.real()) > best[c].value) best[c] = {i * h, std::abs(v.real())};
            if (std::abs(v) > envelope[c].value) envelope[c] = {i * h, std::abs(v)};
        }
        return true;
    });
    for (int c = 0; c < 2; ++c) {
        best[c] = Refined(m, kPeakComponents[c], best[c], h, end);
        if (wanted <= kMostPeakSamples) continue;
        const double a = std::max(0.0, envelope[c].tau - s.period);
        const BangPeak near =
            LookAt(m, kPeakComponents[c], a, std::min(end, a + 2.0 * s.period), end);
        if (near.value > best[c].value) best[c] = near;
    }
    return best;
}

}  // namespace vantrelo
