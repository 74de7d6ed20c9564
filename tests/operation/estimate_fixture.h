#pragma once

// The coil the operation estimate's tests start from: physics.md's neon
// supply (15 kV, 60 mA, 60 Hz, Q 10) on a bank 1.6 times resonant, the
// static gap set at 95 % of the supply's peak; four 4 x C capacitors in
// series, 10 kV each; a 20 mH, 20 pF secondary with the primary tuned to
// it, k 0.15, Q 100, and the default primary resistance.

#include <cmath>

#include "operation/operation_estimate.h"

namespace vantrelo::testing {

using In = OperationInput;

inline const double kLtrBankPf = 1.6 * ResonantCapacitancePf(15000.0, 60.0, 60.0);
inline const double kLtrUnitPf = 4.0 * kLtrBankPf;
inline const double kLtrPrimaryUh = 20000.0 * 20.0 / kLtrBankPf;
inline const double kNeonGap = 0.95 * std::sqrt(2.0) * 15000.0;

inline OperationInputs Ltr() {
    OperationInputs in;
    in.mainsHz = 60.0;
    in[In::SupplyVolts] = 15000.0;
    in[In::SupplyMilliamps] = 60.0;
    in[In::SupplyQ] = kDefaultSupplyQ;
    in[In::BankPf] = kLtrBankPf;
    in[In::SeriesCount] = 4.0;
    in[In::ParallelCount] = 1.0;
    in[In::UnitPf] = kLtrUnitPf;
    in[In::UnitRatingVolts] = 10000.0;
    in[In::FiringVolts] = kNeonGap;
    in[In::PrimaryUh] = kLtrPrimaryUh;
    in[In::SecondaryUh] = 20000.0;
    in[In::SecondaryPf] = 20.0;
    in[In::Coupling] = 0.15;
    in[In::SecondaryQ] = kDefaultSecondaryQ;
    return in;
}

// The same supply, bank and gap as the charging takes them (a clean quench).
inline ChargingCircuit LtrCharging() {
    ChargingCircuit c;
    c.supplyVolts = 15000.0;
    c.supplyMilliamps = 60.0;
    c.mainsHz = 60.0;
    c.supplyQ = kDefaultSupplyQ;
    c.bankPf = kLtrBankPf;
    c.firing = GapFiring::Static;
    c.gapVolts = kNeonGap;
    return c;
}

// The same coil as one bang takes it, fired at the gap's voltage.
inline BangCircuit LtrBang(double primaryOhms) {
    return {kLtrPrimaryUh, kLtrBankPf,         primaryOhms, 20000.0,
            20.0,          kDefaultSecondaryQ, 0.15,        kNeonGap};
}

}  // namespace vantrelo::testing
