#pragma once

// The coils the field tests stand on.

#include "field/coil_field.h"

namespace vantrelo::testing {

// 20 x 70 cm, 1000 turns, base 40 cm over the floor, a 60 x 15 cm torus whose
// centre plane is 8.5 cm above the winding's top: 130.9 kHz on an open floor.
inline CoilField WorkedExample() {
    CoilField coil;
    coil.secondary = {20.0, 70.0, 1000.0, 40.0};
    coil.topLoad = TopLoadShape::Toroid;
    coil.topOuterCm = 60.0;
    coil.topTubeCm = 15.0;
    coil.topCentreAboveWindingCm = 8.5;
    return coil;
}

// The tuning window's own coil: 10 x 36.2 cm, 1000 turns, base 30 cm up, a
// 30 x 7.5 cm toroid resting on the winding, a flat spiral level with the base.
inline CoilField TuningExample() {
    CoilField coil;
    coil.secondary = {10.0, 36.2, 1000.0, 30.0};
    coil.topLoad = TopLoadShape::Toroid;
    coil.topOuterCm = 30.0;
    coil.topTubeCm = 7.5;
    coil.topCentreAboveWindingCm = 3.75;
    coil.primary = FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 30.0};
    return coil;
}

}  // namespace vantrelo::testing
