// The quench: the notch chosen, the current zero where the gap goes out,
// and the bang's figures up to it, from the exact modal solution.
#include "operation/bang_quench.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "numeric/dimension_check.h"
#include "operation/bang_modes.h"
#include "operation/bang_search.h"

namespace vantrelo {

namespace {

// The current's zeros are looked for within a cycle of the faster mode
// either side of the notch, 64 samples a cycle.
constexpr int kZeroSamplesPerCycle = 64;

// The primary current's zero nearest tau, within a cycle either side of it.
double NearestCurrentZero(const BangModes& m, const BangScales& s, double tau) {
    const auto current = [&m](double t) { return m.value(BangModes::kPrimaryCurrent, t); };
    const double from = std::max(0.0, tau - s.period), step = s.period / kZeroSamplesPerCycle;
    double best = tau, distance = std::numeric_limits<double>::infinity();
    double a = from, atA = current(a);
    for (int i = 1; i <= 2 * kZeroSamplesPerCycle; ++i) {
        double b = from + i * step;
        const double atB = current(b);
        if (atA == 0.0 || atA * atB < 0.0) {
            double lo = a, hi = b;
            for (int halving = 0; halving < 80 && atA != 0.0; ++halving) {
                const double mid = 0.5 * (lo + hi);
                if (mid <= lo || mid >= hi) break;
                ((current(mid) < 0.0) == (atA < 0.0) ? lo : hi) = mid;
            }
            const double zero = atA == 0.0 ? a : 0.5 * (lo + hi);
            if (std::abs(zero - tau) < distance) best = zero, distance = std::abs(zero - tau);
        }
        a = b, atA = atB;
    }
    return best;
}

// The secondary's damping in the modes' units: ws / (Q w0), 0 without losses.
double SecondaryDamping(const BangCircuit& c, const BangModes& m) {
    const double ws = 1.0 / (std::sqrt(c.secondaryUh * 1e-6) * std::sqrt(c.secondaryPf * 1e-12));
    return ws / m.omega0() / c.secondaryQ;
}

}  // namespace

QuenchResult SimulateQuench(const BangCircuit& circuit, QuenchAt at) {
    const BangModes modes(circuit);
    const BangScales scales = ScalesOf(modes);
    const int n = static_cast<int>(at);
    const double notch =
        n > 0 ? FindNotch(modes, scales, n) : std::numeric_limits<double>::quiet_NaN();
    QuenchResult r;
    r.atNotch = std::isfinite(notch);
    const double end =
        r.atNotch ? NearestCurrentZero(modes, scales, notch) : EndOfEnergy(modes, scales);
    const double usPerTau = 1e6 / modes.omega0();
    r.notchUs = notch * usPerTau;
    r.quenchUs = end * usPerTau;

    const BangModes::Analytic z = modes.analytic(end);
    r.bankLeft = z[BangModes::kBank].real();
    if (r.atNotch) {
        // The scaled state holds each loop's energy as half its squares in
        // units of Cp Vf^2: the bang's energy is a half.
        r.secondaryShare = std::pow(z[BangModes::kTop].real(), 2) +
                           std::pow(z[BangModes::kSecondaryCurrent].real(), 2);
    } else {
        // The secondary's resistance takes g x3^2 of the Cp Vf^2 unit a unit of time.
        const double damping = SecondaryDamping(circuit, modes);
        const bool spends = damping > 0.0 || circuit.primaryOhms > 0.0;
        r.secondaryShare =
            spends ? 2.0 * damping * modes.integralOfSquare(BangModes::kSecondaryCurrent, end)
                   : std::numeric_limits<double>::quiet_NaN();
    }
    const std::array<BangPeak, 2> peaks = PeaksOf(modes, scales, end);
    const double amps = modes.primaryAmps();
    r.secondaryPeakKV = peaks[0].value * modes.topVolts() / 1e3;
    r.primaryPeakAmps = RequireFiniteResult(peaks[1].value * amps);
    r.bankVoltsPerUs = RequireFiniteResult(r.primaryPeakAmps / (circuit.bankPf * 1e-12) * 1e-6);
    r.primaryChargeSquared = RequireFiniteResult(
        modes.integralOfSquare(BangModes::kPrimaryCurrent, end) * amps * amps / modes.omega0());
    return r;
}

}  // namespace vantrelo
