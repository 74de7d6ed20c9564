// SimulateBang: the first notch, the peaks and the trace, all read from the
// exact modal solution of the two loops.
#include <algorithm>
#include <array>
#include <cmath>

#include "numeric/dimension_check.h"
#include "operation/bang_modes.h"
#include "operation/bang_search.h"
#include "operation/one_bang.h"

namespace vantrelo {

namespace {

// The trace: 16 samples a cycle, 400 to 2000 samples, 125 cycles at most,
// from the firing to three beats past the first notch.
constexpr int kTraceSamplesPerCycle = 16;
constexpr int kFewestTraceSamples = 400;
constexpr int kMostTraceSamples = 2000;
constexpr double kTraceBeatsPastNotch = 3.0;

// Samples the real parts of the analytic signal at even scaled times from 0 to end and turns bank,
// top and primary current into kV and A with the modes' per-unit scales.
BangTrace TraceOf(const BangModes& m, const BangScales& s, double notch, double bangEnd) {
    double end = bangEnd;
    // With no notch (NaN) or a beat that never comes, the trace runs to the bang's end.
    if (std::isfinite(notch) && std::isfinite(s.beat)) end = notch + kTraceBeatsPastNotch * s.beat;
    constexpr double kMostCycles = double(kMostTraceSamples) / kTraceSamplesPerCycle;
    end = std::min(end, kMostCycles * s.period);
    // For example, an end ten cycles long wants 160 intervals, raised to 399 (400 samples); the
    // 125-cycle cap wants 2000, lowered to 1999.
    const double wanted = std::ceil(end / s.period * kTraceSamplesPerCycle);
    const int intervals = static_cast<int>(
        std::clamp(wanted, double(kFewestTraceSamples - 1), double(kMostTraceSamples - 1)));
    BangTrace trace;
    for (auto* v : {&trace.us, &trace.primaryKV, &trace.secondaryKV, &trace.primaryAmps})
        v->reserve(intervals + 1);
    const double usPerTau = 1e6 / m.omega0();
    for (int i = 0; i <= intervals; ++i) {
        // Computed from i rather than summed, so the last sample falls exactly on end.
        const double tau = end * i / intervals;
        const BangModes::Analytic z = m.analytic(tau);
        trace.us.push_back(tau * usPerTau);
        trace.primaryKV.push_back(z[BangModes::kBank].real() * m.bankVolts() / 1e3);
        trace.secondaryKV.push_back(z[BangModes::kTop].real() * m.topVolts() / 1e3);
        trace.primaryAmps.push_back(z[BangModes::kPrimaryCurrent].real() * m.primaryAmps());
    }
    return trace;
}

}  // namespace

BangResult SimulateBang(const BangCircuit& circuit) {
    const BangModes modes(circuit);
    const BangScales scales = ScalesOf(modes);
    const double notch = FindNotch(modes, scales, 1);
    // Without a first notch the bang runs until a millionth of its energy is left, and
    // firstNotchUs stays NaN.
    const double end = std::isfinite(notch) ? notch : EndOfEnergy(modes, scales);
    const double usPerTau = 1e6 / modes.omega0();

    BangResult r;
    r.firstNotchUs = notch * usPerTau;
    r.bangUs = end * usPerTau;
    r.energyBoundKV = modes.topVolts() / 1e3;
    const std::array<BangPeak, 2> peaks = PeaksOf(modes, scales, end);
    // The top's peak is in units of the energy bound, so this product is kV.
    r.secondaryPeakKV = peaks[0].value * r.energyBoundKV;
    const double amps = modes.primaryAmps();
    r.primaryPeakAmps = RequireFiniteResult(peaks[1].value * amps);
    // The integral is over scaled time; dividing by w0 turns A^2 per tau into A^2 s.
    r.primaryChargeSquared = RequireFiniteResult(
        modes.integralOfSquare(BangModes::kPrimaryCurrent, end) * amps * amps /
        modes.omega0());
    r.trace = TraceOf(modes, scales, notch, end);
    return r;
}

}  // namespace vantrelo
