#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "secondary/streamer.h"

namespace vantrelo {

// What one bang of a spark-gap coil does: the supply that charges the bank,
// the energy each firing of the gap releases, and the two coupled loops that
// carry it from the bank to the top load. Units as the windows show them:
// V, mA, Hz, pF, uH, Ohm, cm, W, us, kV, A. All of it is an estimate of a
// real coil. Every function throws CalcFault (invalid argument) for a value
// that makes no circuit.

// The bank that resonates at the mains frequency with a current-limited
// supply of V (rms) and I (rms): 1 / (2 pi f Z), Z = V / I, in pF.
double ResonantCapacitancePf(double supplyVolts, double supplyMilliamps, double mainsHz);

// With a static gap the usual advice is a bank about this many times the
// resonant one, well clear of resonant rise.
inline constexpr double kLargerThanResonant = 1.6;

// The energy the bank holds when the gap fires: C V^2 / 2, in J.
double BangEnergyJoules(double capacitancePf, double firingVolts);

// J. Freau's rule for spark-gap coils: L(in) = 1.7 sqrt(P / W), i.e. about
// 4.32 sqrt(P) cm (good to about +-50 %).
double FreauSparkLengthCm(double watts);


struct BangCircuit {
    double primaryUh = 0, bankPf = 0, primaryOhms = 0;  // the tank: Lp, Cp and the gap's and leads' resistance
    double secondaryUh = 0, secondaryPf = 0, secondaryQ = 0;  // Ls, its equivalent capacitance in place, its Q
    double coupling = 0;                                // k
    double firingVolts = 0;                             // the bank's voltage when the gap fires
};
// A lossless loop: primaryOhms = 0, secondaryQ = +infinity.
inline constexpr double kLosslessQ = std::numeric_limits<double>::infinity();

// From the firing to several notches (up to 125 cycles of the faster mode,
// 400 to 2000 samples), each sample the exact solution at its time: time in
// us, the bank's and the top's voltages in kV, the primary current in A.
struct BangTrace { std::vector<double> us, primaryKV, secondaryKV, primaryAmps; };

// "The bang" is the gap conducting from its firing to the first notch, where
// a good gap quenches and leaves the energy in the secondary. The secondary
// peak, the primary peak current and the integral of i^2 (from which the
// bank's RMS current follows) are all taken over it. A circuit whose
// primary energy never dips (losses that outrun the coupling, or no
// coupling at all) has no notch: firstNotchUs is NaN then, and the bang
// lasts until the energy left in both loops has fallen to a millionth of
// the bang's (or 1000 cycles, when nothing takes it away).
struct BangResult {
    double firstNotchUs = 0;      // the first minimum of the primary's energy: where a gap should quench
    double secondaryPeakKV = 0;   // highest top voltage before the first notch
    double energyBoundKV = 0;     // firingVolts * sqrt(Cp / Cs) / 1000: every joule moved, none lost
    double primaryPeakAmps = 0;   // highest primary current
    double primaryChargeSquared = 0;  // integral of i^2 dt over the bang, A^2 s: for the RMS current
    BangTrace trace;              // for the chart, from the firing to several notches
    double bangUs = 0;            // how long the bang lasts: to the first notch, or as said above

    bool hasNotch() const { return std::isfinite(firstNotchUs); }
};

// Solves the two coupled loops exactly, with the gap conducting throughout:
//   Lp i1' + M i2' + Rp i1 + q1 / Cp = 0,  M i1' + Ls i2' + Rs i2 + q2 / Cs = 0,
//   M = k sqrt(Lp Ls), Rs = 2 pi fs Ls / Q; at the firing the bank holds
//   Cp Vf, no current flows and the secondary is uncharged.
// A circuit that cannot ring is an invalid argument: a size or firing
// voltage that is not finite and above zero, k outside 0 <= k < 1 (at k = 0
// nothing reaches the secondary), a negative resistance, Q not above 1/2, a
// primary damped at or past critical (Rp >= 2 sqrt(Lp / Cp)), or coupled
// loops with a mode that does not oscillate. Figures beyond the double
// range are an overflow.
BangResult SimulateBang(const BangCircuit& circuit);

// A coupling at which every joule is in the secondary at the first notch:
// the two modes' frequencies stand as b : a with b = a + 1, so
// k = (b^2 - a^2) / (b^2 + a^2) (A. C. M. de Queiroz). Ratios whose b - a is
// another odd number complete the transfer only at a later notch, which a
// gap that quenches at the first never reaches.
struct IdealCoupling {
    int a = 0, b = 0;
    double coupling = 0;
};
struct IdealCouplingsNear {
    std::optional<IdealCoupling> below;  // the nearest at or below k
    std::optional<IdealCoupling> above;  // the nearest above k (none at or above 0.6)
};
// Below this k (and at k = 0) the ratios run past a billion: none is given.
inline constexpr double kLeastIdealCoupling = 1e-9;
IdealCouplingsNear IdealCouplingsAround(double coupling);

// The secondary's frequency while running, in kHz: 1 / (2 pi sqrt(Ls (Cs +
// Cstreamer))).
double RunningFrequencyKHz(double secondaryUh, double secondaryPf, double streamerPf);

// What one capacitor of a bank of `series` in series and `parallel` in
// parallel goes through on each bang.
struct CapacitorStress {
    double volts = 0;           // its share of the firing voltage: Vf / s
    double peakAmps = 0;        // Ipk / p
    double voltsPerUs = 0;      // dv/dt = Ipk / (p C1), V/us
    double rmsAmps = 0;         // sqrt(BPS x integral of i^2) / p
};
CapacitorStress PerCapacitorStress(int series, int parallel, double unitPf, double firingVolts,
                                   double peakAmps, double chargeSquared, double breaksPerSecond);

}  // namespace vantrelo
