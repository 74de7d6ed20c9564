#pragma once

#include <limits>

namespace vantrelo {

// How a current-limited supply charges the bank over many mains cycles, and
// when the gap fires. The supply is an ideal source e(t) = sqrt(2) V sin(2 pi f t)
// behind its own impedance: X = V / I inductive, L = X / (2 pi f), with a
// resistance R = X / Q. L di/dt = e - v - R i, C dv/dt = i. Switched on at a
// rising zero crossing of e, bank empty, no current. A bang leaves the bank
// at leftAfterBang times its firing voltage; the supply's current goes on.
// Units: V, mA, Hz, pF, s (ms where named), J, W.

enum class GapFiring { Static, SynchronousRotary, AsynchronousRotary };
struct ChargingCircuit {
    double supplyVolts = 0;        // rms, open circuit
    double supplyMilliamps = 0;    // rms, short circuit
    double mainsHz = 0;
    double supplyQ = 10;           // the supply's X / R; +infinity for a lossless one
    double bankPf = 0;
    GapFiring firing = GapFiring::Static;
    double gapVolts = 0;           // Static: the voltage at which the gap fires
    double breaksPerSecond = 0;    // AsynchronousRotary: its rate
    double firingPhaseDeg = 90;    // SynchronousRotary: the source's phase at each firing, 0-180 in every half cycle
    double leftAfterBang = 0;      // the bank's voltage after a bang as a fraction of its firing voltage (signed)
    bool operator==(const ChargingCircuit&) const = default;
};
struct ChargingResult {
    double breaksPerSecond = 0;    // over the steady half of the span
    double meanFiringVolts = 0, lowestFiringVolts = 0, highestFiringVolts = 0;  // |v| of the bank at the firings
    double joulesPerBang = 0;      // mean of C (vfire^2 - vleft^2) / 2
    double bangWatts = 0;          // what the bangs take
    double supplyWatts = 0;        // the real power the ideal source delivers
    double firstFiringMs = 0;      // from switching on at a rising zero crossing of the source; NaN if it never fires
    double peakVoltsWithoutGap = 0;  // the bank's highest |v| over the span if nothing fires: the resonant rise
};
// The charging of the bank over `seconds` from switch-on (bank empty, no current);
// the steady figures are taken over the second half. CalcFault (invalid argument)
// for a circuit that cannot run (sizes not finite and above zero, supplyQ not above 0,
// a static gap at or below 0 V, a rotary rate not above 0, a phase outside 0-180,
// leftAfterBang outside -1..1).
ChargingResult SimulateCharging(const ChargingCircuit& circuit, double seconds);
// Uniform-field breakdown of `gapCount` equal gaps of `gapCm` each in air at 20 °C and
// 1013 hPa: gapCount x (24.22 g + 6.08 sqrt(g)) kV, g in cm; in volts.
double GapBreakdownVolts(double gapCm, int gapCount);

// The same run with the figures behind the result. With no steady firing
// the firing figures of the result are 0. A gap that would fire more than
// 100000 times a second of the span (a bang that leaves the bank within a
// hair of its firing voltage) is an overflow.
struct ChargingDetail {
    ChargingResult result;
    int steadyFirings = 0;        // firings in the steady half
    double steadySeconds = 0;     // the steady half's length
    double runningPeakVolts = 0;  // the bank's highest |v| over the steady half, firings included
    // Over the steady half, J: what the source gives is what the bangs take,
    // what the supply's resistance takes and what the bank and the supply's
    // inductance hold more at its end than at its start.
    double sourceJoules = 0, bangJoules = 0, resistanceJoules = 0;
    double storedJoulesAtStart = 0, storedJoulesAtEnd = 0;
};
ChargingDetail SimulateChargingInDetail(const ChargingCircuit& circuit, double seconds);

// A synchronous rotary's firing phase (0-180 degrees) at which the bank
// holds the most at the firings once the run has settled (each half cycle
// the last one with its sign turned), found on that settled state in
// closed form; where the firings never settle (no losses and a bang that
// leaves the bank at its firing voltage), the phase whose run over
// `seconds` has the highest mean firing voltage. On an inductive supply it
// need not be the source's peak. The circuit's own phase is ignored;
// CalcFault as for SimulateCharging.
struct BestPhase {
    double phaseDeg = 0;
    double meanFiringVolts = 0;  // over the steady half of a run of `seconds` at that phase
    double settledFiringVolts = std::numeric_limits<double>::quiet_NaN();  // once settled
};
BestPhase BestSynchronousPhase(const ChargingCircuit& circuit, double seconds);

// The spacing of `gapCount` equal gaps that break down at `volts` by the law
// of GapBreakdownVolts, in cm.
double GapSpacingCm(double volts, int gapCount);

// The safety gap across the bank: set to fire just above the supply's own
// peak at high mains, 1.1 sqrt(2) V, it must stay quiet in normal running
// and fire well before the resonant rise gets the bank to where the supply
// is at risk.
inline constexpr double kSafetyGapOverPeak = 1.1;
struct SafetyGap {
    double settingVolts = 0;      // 1.1 sqrt(2) V
    double spacingCm = 0;         // for the gaps asked for, by the breakdown law
    double runningPeakVolts = 0;  // the bank's highest in normal running
    double resonantRiseVolts = 0; // where the bank would go with nothing firing
    double overRunning = 0;       // settingVolts / runningPeakVolts: above 1 it stays quiet
    double underRise = 0;         // resonantRiseVolts / settingVolts: above 1 it fires before the rise
    bool quietInRunning() const { return overRunning > 1.0; }
    bool firesBeforeRise() const { return underRise > 1.0; }
};
SafetyGap SafetyGapFor(double supplyVolts, double runningPeakVolts, double resonantRiseVolts,
                       int gapCount);

}  // namespace vantrelo
