// The loaded secondary as it stands, against the worked example and the
// measured coils, with the mesh doubled, and for shapes that make no coil.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "coil_examples.h"
#include "field/coil_field.h"
#include "field/field_solve.h"
#include "invalid_argument.h"

namespace vantrelo {
namespace {

using testing::TuningExample;
using testing::WorkedExample;

TEST(CoilFieldTest, WorkedExampleWithinOnePercent) {
    const FieldResult r = SolveCoilField(WorkedExample());
    EXPECT_NEAR(r.loadedKHz, 130.9, 0.01 * 130.9);
    EXPECT_NEAR(r.bareKHz, 203.7, 0.01 * 203.7);
    EXPECT_NEAR(r.topAddsPf, 17.3, 0.01 * 17.3);
    // Far less than the torus's 25.80 pF isolated.
    EXPECT_LT(r.topAddsPf, 25.8005 * 0.75);
    EXPECT_NEAR(r.topAddsPf, r.equivalentPf - r.bareEquivalentPf, 1e-12);
}

TEST(CoilFieldTest, MeasuredBareCoilsWithinThreePercent) {
    struct Coil {
        SecondaryWinding winding;
        double measuredKHz;
    } const coils[] = {
        {{26.06, 76.2, 1001.0, 2.5}, 148.4},
        {{58.0, 160.0, 725.0, 15.0}, 90.9},
        {{58.0, 80.0, 365.0, 15.0}, 150.7},
    };
    for (const Coil& c : coils) {
        CoilField coil;
        coil.secondary = c.winding;
        const FieldResult r = SolveCoilField(coil);
        EXPECT_NEAR(r.bareKHz, c.measuredKHz, 0.03 * c.measuredKHz) << c.winding.diameterCm;
        EXPECT_EQ(r.loadedKHz, r.bareKHz);
        EXPECT_EQ(r.topAddsPf, 0.0);
        EXPECT_EQ(r.breakoutKV, 0.0);
    }
}

TEST(CoilFieldTest, ABareProfileBulgesAboveTheStraightLine) {
    // 26 x 76 cm: 0.13, 0.29, 0.46, 0.61, 0.75, 0.86, 0.95 at eighths.
    CoilField coil;
    coil.secondary = {26.06, 76.2, 1001.0, 2.5};
    const FieldResult r = SolveCoilField(coil);
    const std::vector<double>& profile = r.voltageProfile;
    ASSERT_EQ(profile.size(), 25u);
    EXPECT_EQ(profile.front(), 0.0);
    EXPECT_DOUBLE_EQ(profile.back(), 1.0);
    const double eighths[] = {0.13, 0.29, 0.46, 0.61, 0.75, 0.86, 0.95};
    for (int i = 1; i <= 7; ++i) EXPECT_NEAR(profile[static_cast<std::size_t>(3 * i)], eighths[i - 1], 0.03) << i;
    EXPECT_TRUE(std::is_sorted(profile.begin(), profile.end()));
}

TEST(CoilFieldTest, DoublingTheMeshMovesTheFrequenciesLessThanAThousandth) {
    CoilField withRing = TuningExample();
    withRing.strikeRing = StrikeRing{50.0, 2.0, 70.0};
    CoilField sphere = TuningExample();
    sphere.topLoad = TopLoadShape::Sphere;
    sphere.topOuterCm = 10.0;
    sphere.topCentreAboveWindingCm = 5.0;
    CoilField solenoid = WorkedExample();
    solenoid.primary = SolenoidPrimary{24.0, 8.0, 1.0, 40.0};
    const CoilField coils[] = {WorkedExample(), TuningExample(), withRing, sphere, solenoid};
    for (const CoilField& coil : coils) {
        const FieldResult coarse = field::SolveCoilField(coil, field::MeshOptions{24, 1.0});
        const FieldResult fine = field::SolveCoilField(coil, field::MeshOptions{24, 2.0});
        EXPECT_NEAR(fine.loadedKHz, coarse.loadedKHz, 1e-3 * coarse.loadedKHz);
        EXPECT_NEAR(fine.bareKHz, coarse.bareKHz, 1e-3 * coarse.bareKHz);
        const FieldResult result = SolveCoilField(coil);
        EXPECT_EQ(result.loadedKHz, coarse.loadedKHz);
    }
}

// A coil standing on a grounded floor: its base touches the floor, which
// is grounded as the base is. The floor's images beside the winding's foot
// converge as a base a hundredth of a millimetre up does, and a finer mesh
// moves nothing.
TEST(CoilFieldTest, AWindingStandingOnTheFloorIsSolved) {
    CoilField bare;
    bare.secondary = {26.06, 76.2, 1001.0, 0.0};
    CoilField loaded = WorkedExample();
    loaded.secondary.heightCm = 0.0;
    CoilField cone = TuningExample();
    cone.secondary.heightCm = 0.0;
    cone.primary = ConicalPrimary{16.2, 12.0, 0.6, 0.6, 30.0, 5.0};
    for (const CoilField& standing : {bare, loaded, cone}) {
        const FieldResult onFloor = SolveCoilField(standing);
        CoilField raised = standing;
        raised.secondary.heightCm = 0.001;
        const FieldResult justAbove = SolveCoilField(raised);
        EXPECT_NEAR(onFloor.loadedKHz, justAbove.loadedKHz, 5e-3 * justAbove.loadedKHz);
        EXPECT_NEAR(onFloor.bareKHz, justAbove.bareKHz, 5e-3 * justAbove.bareKHz);
        const FieldResult fine = field::SolveCoilField(standing, field::MeshOptions{24, 2.0});
        EXPECT_NEAR(fine.loadedKHz, onFloor.loadedKHz, 1e-3 * onFloor.loadedKHz);
        EXPECT_NEAR(fine.bareKHz, onFloor.bareKHz, 1e-3 * onFloor.bareKHz);
        // Nearer the floor it rings lower than 2.5 cm up.
        raised.secondary.heightCm = 2.5;
        EXPECT_LT(onFloor.loadedKHz, SolveCoilField(raised).loadedKHz);
    }
}

TEST(CoilFieldTest, GroundedNeighboursPullTheFrequencyUp) {
    // A primary and a strike ring take field lines from the top load: it adds
    // less in place, and the coil rings higher than it would alone.
    CoilField alone = TuningExample();
    alone.primary.reset();
    CoilField withRing = TuningExample();
    withRing.strikeRing = StrikeRing{50.0, 2.0, 70.0};
    const FieldResult a = SolveCoilField(alone);
    const FieldResult p = SolveCoilField(TuningExample());
    const FieldResult s = SolveCoilField(withRing);
    EXPECT_NEAR(a.loadedKHz, 268.0, 0.01 * 268.0);
    EXPECT_LT(p.loadedKHz, a.loadedKHz);  // the primary adds capacitance to ground
    EXPECT_LT(s.loadedKHz, p.loadedKHz);
    EXPECT_GT(s.peakFieldPerKV, p.peakFieldPerKV);
    EXPECT_LT(s.breakoutKV, p.breakoutKV);
}

TEST(CoilFieldTest, BreakoutFollowsPeeksOnsetOverTheSurfaceField) {
    CoilField coil = TuningExample();
    coil.topLoad = TopLoadShape::Sphere;
    coil.topOuterCm = 30.0;
    coil.topCentreAboveWindingCm = 15.0;
    const FieldResult r = SolveCoilField(coil);
    // A sphere alone would have 1 / r = 0.0667 kV/cm per kV; the coil and
    // the floor below it raise the field on its top a little.
    EXPECT_GT(r.peakFieldPerKV, 1.0 / 15.0);
    EXPECT_LT(r.peakFieldPerKV, 1.25 / 15.0);
    const double onset = 27.2 * (1.0 + 0.54 / std::sqrt(15.0));
    EXPECT_NEAR(r.breakoutKV * r.peakFieldPerKV, onset, 1e-9 * onset);
}

TEST(CoilFieldTest, ConductorsAlmostTouchingAlongTheirLengthKeepTheMeshBounded) {
    // A solenoid primary 0.15 mm outside the winding, all
    // the way up: cut to the clearance it would take thousands of panels.
    CoilField coil = WorkedExample();
    coil.primary = SolenoidPrimary{20.03, 70.0, 1.0, 40.0};
    const field::SolvedField solved = field::SolveCoilFieldWithCharges(coil);
    EXPECT_LE(solved.panels.size(), 200u);
    EXPECT_NEAR(solved.result.loadedKHz, field::SolveCoilField(coil, {24, 2.0}).loadedKHz,
                2e-3 * solved.result.loadedKHz);
    // Closer than a thousandth of the winding's radius, they touch.
    coil.primary = SolenoidPrimary{20.0198, 70.0, 1.0, 40.0};
    EXPECT_THROW(SolveCoilField(coil), CalcFault);
}

TEST(CoilFieldTest, SizesBeyondReachOverflowAtOnce) {
    for (double huge : {1e300, 1e160}) {
        CoilField coil = WorkedExample();
        coil.secondary.windingHeightCm = huge;
        try {
            SolveCoilField(coil);
            ADD_FAILURE() << huge << ": no fault";
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::Overflow) << huge;
        }
    }
}

TEST(CoilFieldTest, ShapesThatMakeNoCoilAreRefused) {
    const auto solve = [](auto change) {
        return [change] {
            CoilField coil = TuningExample();
            change(coil);
            SolveCoilField(coil);
        };
    };
    testing::ExpectInvalidArgument({
        {"no diameter", solve([](CoilField& c) { c.secondary.diameterCm = 0.0; })},
        {"NaN height", solve([](CoilField& c) { c.secondary.windingHeightCm = std::nan(""); })},
        {"no turns", solve([](CoilField& c) { c.secondary.turns = -1.0; })},
        {"winding below the floor", solve([](CoilField& c) { c.secondary.heightCm = -1.0; })},
        {"infinite base", solve([](CoilField& c) { c.secondary.heightCm = INFINITY; })},
        {"tube of half the outer diameter", solve([](CoilField& c) { c.topTubeCm = 15.0; })},
        {"no tube", solve([](CoilField& c) { c.topTubeCm = 0.0; })},
        {"torus cutting the winding",
         solve([](CoilField& c) {
             c.topOuterCm = 15.0;
             c.topTubeCm = 5.0;
             c.topCentreAboveWindingCm = 0.0;
         })},
        {"sphere swallowing the winding's top",
         solve([](CoilField& c) {
             c.topLoad = TopLoadShape::Sphere;
             c.topCentreAboveWindingCm = 0.0;
         })},
        {"top load through the floor", solve([](CoilField& c) { c.topCentreAboveWindingCm = -66.0; })},
        {"primary cutting the winding", solve([](CoilField& c) { c.primary = FlatSpiralPrimary{5.0, 12.0, 0.6, 0.6, 40.0}; })},
        {"primary on the floor", solve([](CoilField& c) { c.primary = FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 0.0}; })},
        {"solenoid primary on the winding", solve([](CoilField& c) { c.primary = SolenoidPrimary{10.0, 5.0, 1.0, 31.0}; })},
        {"strike ring through the top load", solve([](CoilField& c) { c.strikeRing = StrikeRing{30.0, 2.0, 70.0}; })},
        {"strike ring through the floor", solve([](CoilField& c) { c.strikeRing = StrikeRing{80.0, 4.0, 1.0}; })},
        {"strike ring without a hole", solve([](CoilField& c) { c.strikeRing = StrikeRing{80.0, 40.0, 90.0}; })},
        {"a tube a millionth of the coil", solve([](CoilField& c) { c.topTubeCm = 1e-5; })},
    });
}

}  // namespace
}  // namespace vantrelo
