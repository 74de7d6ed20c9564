#include "primary/turns_for_inductance.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "numeric/calc_fault.h"
#include "invalid_argument.h"

namespace vantrelo {
namespace {

PrimaryCoil WithTurns(PrimaryCoil primary, double turns) {
    std::visit([=](auto& coil) { coil.turns = turns; }, primary);
    return primary;
}

TEST(WheelerInductance, WorkedValues) {
    // Worked by hand: the solenoid 20 cm across, 10 turns at 1 cm, and the
    // flat spiral from 10 cm out, 10 turns of 0.5 cm wire with 0.5 cm gaps,
    // both have R = H (or R = Di) = 3.937 in: 100 R^2 / (19 R) = 20.72 uH.
    EXPECT_NEAR(WheelerInductance(SolenoidPrimary{20.0, 10.0, 1.0, 0.0}), 20.7210940737671, 1e-12);
    EXPECT_NEAR(WheelerInductance(FlatSpiralPrimary{10.0, 10.0, 0.5, 0.5, 0.0}), 20.7210940737671,
                1e-12);
    EXPECT_NEAR(WheelerInductance(FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 0.0}), 44.3868538171859,
                1e-12);
}

TEST(TurnsForInductance, RoundTripsThroughWheeler) {
    const PrimaryCoil shapes[] = {
        SolenoidPrimary{20.0, 0.0, 1.0, 0.0},
        SolenoidPrimary{40.0, 0.0, 1.5, -10.0},
        FlatSpiralPrimary{15.0, 0.0, 0.6, 0.6, 0.0},
        FlatSpiralPrimary{0.0, 0.0, 0.3, 0.0, 0.0},  // from the centre, turns touching
        FlatSpiralPrimary{60.0, 0.0, 1.0, 2.0, 5.0},
    };
    for (const auto& shape : shapes) {
        for (double turns : {0.5, 3.37, 10.0, 12.0, 47.25, 999.0}) {
            const double target = WheelerInductance(WithTurns(shape, turns));
            const double solved = TurnsForInductance(shape, target);
            EXPECT_NEAR(solved, turns, 0.005) << shape.index() << ": " << turns << " turns";
            EXPECT_NEAR(WheelerInductance(WithTurns(shape, solved)), target, 1e-6 * target);
        }
    }
    // The primary's own turns play no part.
    EXPECT_NEAR(TurnsForInductance(SolenoidPrimary{20.0, 77.0, 1.0, 0.0}, 20.7210940737671), 10.0,
                1e-6);
}

TEST(TurnsForInductance, UnreachableTargetsAndBadShapesFault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const PrimaryCoil spiral = FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 0.0};
    const PrimaryCoil solenoid = SolenoidPrimary{20.0, 10.0, 1.0, 0.0};
    const double mostSpiral = WheelerInductance(WithTurns(spiral, kMostPrimaryTurns));
    testing::ExpectInvalidArgument({
        {"target 0", [&] { TurnsForInductance(spiral, 0.0); }},
        {"target < 0", [&] { TurnsForInductance(solenoid, -20.0); }},
        {"target NaN", [&] { TurnsForInductance(spiral, nan); }},
        {"target inf", [&] { TurnsForInductance(solenoid, inf); }},
        {"beyond 1000 turns", [&] { TurnsForInductance(spiral, mostSpiral * 1.001); }},
        {"solenoid beyond 1000 turns", [&] { TurnsForInductance(solenoid, 1e6); }},
        {"solenoid pitch 0",
         [&] {
             TurnsForInductance(SolenoidPrimary{20.0, 10.0, 0.0, 0.0}, 20.0);
         }},
        {"solenoid diameter < 0",
         [&] {
             TurnsForInductance(SolenoidPrimary{-20.0, 10.0, 1.0, 0.0}, 20.0);
         }},
        {"spiral wire 0",
         [&] {
             TurnsForInductance(FlatSpiralPrimary{15.0, 12.0, 0.0, 0.6, 0.0}, 20.0);
         }},
        {"spiral inner NaN",
         [&] {
             TurnsForInductance(FlatSpiralPrimary{nan, 12.0, 0.6, 0.6, 0.0}, 20.0);
         }},
        {"Wheeler with no turns",
         [&] {
             WheelerInductance(FlatSpiralPrimary{15.0, 0.0, 0.6, 0.6, 0.0});
         }},
    });
    // The very top of the range is still reached.
    EXPECT_NEAR(TurnsForInductance(spiral, mostSpiral), kMostPrimaryTurns, 1e-6);
}

}  // namespace
}  // namespace vantrelo
