#pragma once

#include "operation/one_bang.h"

namespace vantrelo::testing {

// The worked one-bang circuit: Lp 20 uH, Cp 20 nF, Ls 20 mH, Cs 20 pF
// (both loops ring at 251.6 kHz), fired at 10 kV, with the coupling and
// the losses of the case.
inline BangCircuit WorkedBang(double k, double ohms = 0.0, double q = kLosslessQ) {
    BangCircuit c;
    c.primaryUh = 20.0;
    c.bankPf = 20000.0;
    c.primaryOhms = ohms;
    c.secondaryUh = 20000.0;
    c.secondaryPf = 20.0;
    c.secondaryQ = q;
    c.coupling = k;
    c.firingVolts = 10000.0;
    return c;
}

}  // namespace vantrelo::testing
