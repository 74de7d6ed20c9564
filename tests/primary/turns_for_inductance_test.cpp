#include "primary/turns_for_inductance.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "invalid_argument.h"
#include "numeric/calc_fault.h"
#include "primary/flat_spiral.h"
#include "primary/primary_solenoid.h"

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

// Where Wheeler's formulas stand for a primary, from the windows' texts and
// from the shapes the tuning check builds: the same geometry either way.
TEST(WheelerRange, TheWindingAgainstTheDiameterOrTheWidthAgainstTheMeanRadius) {
    struct Case {
        std::optional<RangeNote> note;
        std::optional<double> ratio;  // none for no note
    };
    const Case cases[] = {
        // Solenoids: N x pitch against the diameter, the edge at 0.4.
        {PrimarySolenoidRange("20", "10", "1"), std::nullopt},  // 10 / 20
        {PrimarySolenoidRange("20", "8", "1"), std::nullopt},   // 8 / 20: the edge holds
        {PrimarySolenoidRange("30", "8", "1"), 8.0 / 30.0},
        {PrimarySolenoidRange("20", "10", "abc"), 0.0},  // the pitch reads 0: no winding length
        {PrimarySolenoidRange("20", "0", "1"), std::nullopt},  // no turns, the figure is 0
        {PrimarySolenoidRange("0", "10", "1"), std::nullopt},  // no diameter
        {PrimarySolenoidRange("-20", "10", "1"), std::nullopt},
        {WheelerRange(SolenoidPrimary{30.0, 5.5, 1.0, 0.0}), 5.5 / 30.0},  // tapped at 5.5 turns
        // Flat spirals: N (W + S) against (Di + N (W + S)) / 2, the edge at a fifth.
        {FlatSpiralRange("10", "0.5", "0.5", "10"), std::nullopt},  // 10 against 10
        {FlatSpiralRange("1", "0.5", "0.5", "9"), std::nullopt},    // 1 against 5: the edge holds
        {FlatSpiralRange("1", "0.5", "0.5", "9.1"), 1.0 / 5.05},
        {FlatSpiralRange("2", "0.1", "0.2", "30"), 0.6 / 15.3},
        {FlatSpiralRange("5", "", "", "20"), 0.0},  // wire and gap read 0: every turn on one radius
        {FlatSpiralRange("0", "0.5", "0.5", "10"), std::nullopt},
        {FlatSpiralRange("", "", "", ""), std::nullopt},
        {FlatSpiralRange("3", "0.5", "-0.5", "10"), std::nullopt},
        {WheelerRange(FlatSpiralPrimary{30.0, 2.0, 0.2, 0.1, 0.0}), 0.6 / 15.3},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        ASSERT_EQ(c.note.has_value(), c.ratio.has_value()) << "case " << i;
        if (c.note) {
            EXPECT_NEAR(c.note->ratio, *c.ratio, 1e-12) << "case " << i;
        }
    }
}

}  // namespace
}  // namespace vantrelo
