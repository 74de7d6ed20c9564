#pragma once

#include "tuning/tuning_check.h"

namespace vantrelo {

// A 10 cm x 1000-turn secondary (36.2 cm of 0.362 mm wire) under a 30 x 7.5
// cm toroid, a 12-turn flat spiral of 0.6 cm tube with 0.6 cm gaps from a
// 15 cm inner diameter, level with the winding's base, on a 28571 pF bank.
inline TuningInputs SampleCoil() {
    using In = TuningInput;
    TuningInputs in;
    in.topLoad = TopLoadShape::Toroid;
    in.primary = PrimaryShape::FlatSpiral;
    in[In::SecondaryDiameter] = 10.0;
    in[In::WindingHeight] = 36.2;
    in[In::SecondaryTurns] = 1000.0;
    in[In::ToroidOuter] = 30.0;
    in[In::ToroidTube] = 7.5;
    in[In::SpiralInner] = 15.0;
    in[In::SpiralTurns] = 12.0;
    in[In::SpiralWire] = 0.6;
    in[In::SpiralGap] = 0.6;
    in[In::BankCapacitance] = 28571.0;
    return in;
}

}  // namespace vantrelo
