#pragma once

#include <limits>

#include "operation/one_bang.h"

namespace vantrelo {

// Where the gap stops conducting, and what the bang has done by then. A
// spark gap goes out only where its current passes through zero: at the
// chosen notch (a minimum of the primary's energy envelope) it goes out at
// the primary current's zero nearest that minimum, and the bank keeps its
// voltage there. Without a quench the tank rings down until a millionth of
// the bang's energy is left (after 1000 cycles when nothing takes it away).
enum class QuenchAt { Never = 0, FirstNotch = 1, SecondNotch = 2, ThirdNotch = 3 };

struct QuenchResult {
    // False when the gap rings down: chosen so, or the chosen notch never
    // comes (the losses outrun the coupling before it).
    bool atNotch = false;
    double notchUs = std::numeric_limits<double>::quiet_NaN();  // the envelope's minimum
    double quenchUs = 0;  // the bang's duration: to the quench or to the ring-down's end
    // At a notch, the secondary's share of the bang's energy when the gap
    // goes out: (Ls i2^2 / 2 + q2^2 / (2 Cs)) / (Cp Vf^2 / 2). Ringing down,
    // the share the secondary's resistance (its losses and its sparks) has
    // taken by the end; NaN when no resistance takes any.
    double secondaryShare = 0;
    double bankLeft = 0;         // the bank's voltage at the quench over Vf, signed: leftAfterBang
    double primaryPeakAmps = 0;  // highest primary current up to the quench
    double bankVoltsPerUs = 0;   // the bank's highest dv/dt: Ipk / Cp
    // The integral of i1^2 dt up to the quench, A^2 s: with the breaks per
    // second, the RMS current of each capacitor (PerCapacitorStress).
    double primaryChargeSquared = 0;
    double secondaryPeakKV = 0;  // highest top voltage up to the quench

    // Below half the losses outrun the coupling: there is no useful notch.
    bool usefulNotch() const { return secondaryShare >= 0.5; }
};

// CalcFault as for SimulateBang.
QuenchResult SimulateQuench(const BangCircuit& circuit, QuenchAt at);

}  // namespace vantrelo
