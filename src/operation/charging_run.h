#pragma once

#include <limits>

#include "operation/charging_cycle.h"
#include "operation/charging_motion.h"

namespace vantrelo {

// One run of the charging cycle from switch-on, in the units of
// ChargingMotion: voltages over E = sqrt(2) V, energies over C E^2.

// CalcFault (invalid argument) for a circuit that cannot run (see
// SimulateCharging).
void RequireRunnable(const ChargingCircuit& c, double seconds);

// The circuit in the motion's units.
struct Units {
    double omega = 0, omega0 = 0, damping = 0;  // rad/s: the mains, the bank's own, R / L
    double peakVolts = 0;                       // E
    double joules = 0;                          // C E^2
};
Units UnitsOf(const ChargingCircuit& c);

struct Pass {
    double firstFiring = std::numeric_limits<double>::quiet_NaN();  // s
    double peak = 0;                                                // the highest |u| over the span
    // Over the steady half.
    double steadyPeak = 0;
    int firings = 0;
    double firingSum = 0, lowestFiring = std::numeric_limits<double>::infinity();
    double highestFiring = 0, bangs = 0;
    StepEnergy energy;
    double storedAtHalf = 0, storedAtEnd = 0;
};
// With `fires` false nothing fires; with `peaks` false the peaks are not
// looked for (they stay 0).
Pass RunCharging(const ChargingCircuit& c, const Units& units, double seconds, bool fires,
                 bool peaks);

inline double MeanFiring(const Pass& p) {
    return p.firings > 0 ? p.firingSum / p.firings : 0.0;
}

}  // namespace vantrelo
