// What the operation estimate takes from the tuning window's results: the
// field solve's voltage profile and the winding, and the surface distances
// from the top load to the strike ring and to the nearest primary turn.
#include <gtest/gtest.h>

#include <cmath>

#include "field/coil_field.h"
#include "operation/operation_estimate.h"
#include "tuning/sample_coil.h"
#include "tuning/tuning_check.h"

namespace vantrelo {
namespace {

using In = TuningInput;

// The sample coil (a 30 x 7.5 cm toroid resting on a 36.2 cm winding 50 cm
// above the floor, a flat spiral of 12 turns at the winding's base) with a
// strike ring of 2 cm tube in the toroid's plane, 3 cm from it.
TuningInputs WithStrikeRing() {
    TuningInputs in = SampleCoil();
    const double toroidPlane = kDefaultFloorHeightCm + 36.2 + 7.5 / 2.0;
    in[In::StrikeDiameter] = 2.0 * (30.0 / 2.0 + 3.0 + 2.0);
    in[In::StrikeTube] = 2.0;
    in[In::StrikeHeight] = toroidPlane;
    return in;
}

TEST(OperationContext, FromTheTuningWindowsCoil) {
    const TuningResults r = CheckTuning(WithStrikeRing());
    ASSERT_TRUE(r.field && r.fieldCoil && r.loadedKHz);
    const OperationContext c = OperationContextFrom(r);
    EXPECT_EQ(c.voltageProfile, r.field->voltageProfile);
    EXPECT_EQ(c.windingHeightCm, 36.2);
    EXPECT_EQ(c.windingTurns, 1000.0);
    ASSERT_TRUE(c.strikeRingCm && c.primaryCm);
    EXPECT_NEAR(*c.strikeRingCm, 3.0, 1e-9);
    // The nearest turn of the spiral (radii 8.1 + 1.2 j cm at the winding's
    // base) to the toroid's section (11.25 cm out, 39.95 cm up): j = 3.
    EXPECT_NEAR(*c.primaryCm, std::hypot(11.7 - 11.25, 36.2 + 3.75) - 3.75 - 0.3, 1e-9);

    // Nothing without the field; no clearances without a top load.
    EXPECT_EQ(OperationContextFrom(TuningResults{}), OperationContext{});
    TuningInputs bare = WithStrikeRing();
    bare.topLoad = TopLoadShape::None;
    const OperationContext noTop = OperationContextFrom(CheckTuning(bare));
    EXPECT_FALSE(noTop.voltageProfile.empty());
    EXPECT_FALSE(noTop.strikeRingCm || noTop.primaryCm);
}

// A sphere's section is a disc on the axis; a part that touches it has no clearance.
TEST(OperationContext, ClearancesOfASphere) {
    CoilField coil;
    coil.secondary = {10.0, 40.0, 800.0, 30.0};
    coil.topLoad = TopLoadShape::Sphere;
    coil.topOuterCm = 20.0;
    coil.topCentreAboveWindingCm = 10.0;  // its centre 80 cm up
    coil.strikeRing = StrikeRing{50.0, 4.0, 80.0};
    coil.primary = SolenoidPrimary{30.0, 5.0, 2.0, 30.0};
    TopLoadClearances c = TopLoadClearancesOf(coil);
    EXPECT_NEAR(*c.strikeRingCm, 23.0 - 10.0 - 2.0, 1e-12);
    // The solenoid's top turn at 38 cm, 15 cm out, its wire a quarter pitch.
    EXPECT_NEAR(*c.primaryCm, std::hypot(15.0, 80.0 - 38.0) - 10.0 - 0.5, 1e-12);
    coil.strikeRing = StrikeRing{26.0, 6.0, 80.0};  // its section reaches into the sphere's
    EXPECT_FALSE(TopLoadClearancesOf(coil).strikeRingCm);
    coil.topLoad = TopLoadShape::None;
    c = TopLoadClearancesOf(coil);
    EXPECT_FALSE(c.strikeRingCm || c.primaryCm);
}

}  // namespace
}  // namespace vantrelo
