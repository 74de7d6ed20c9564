// The conductors' losses, the spark length, the stress along the winding
// and the clearances, on figures worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "invalid_argument.h"
#include "operation/conductor_losses.h"
#include "operation/spark_checks.h"

namespace vantrelo {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ConductorLosses, SkinDepthOfCopper) {
    EXPECT_NEAR(CopperSkinDepthCm(100.0), 0.0209, 0.00005);  // 0.209 mm
    EXPECT_NEAR(CopperSkinDepthCm(400.0), CopperSkinDepthCm(100.0) / 2.0, 1e-15);
    EXPECT_NEAR(CopperSkinDepthCm(0.06), 0.852, 0.0005);  // 8.5 mm at 60 Hz
}

// 1 mm wire, 100 m: R_dc = 1.72e-8 x 100 / (pi 0.25e-6) = 2.190 Ohm. At
// 100 kHz (delta 0.2087 mm) it is 1.448 times that; at 1 kHz (2.09 mm)
// the whole wire carries the current.
TEST(ConductorLosses, RoundWire) {
    const ConductorResistance fast = RoundWireResistance(0.1, 10000.0, 100.0);
    EXPECT_NEAR(fast.dcOhms, 2.1900, 0.0001);
    EXPECT_TRUE(fast.skinLimited);
    EXPECT_NEAR(fast.acOhms / fast.dcOhms, 0.1 / (4 * fast.skinDepthCm) + 0.25, 1e-12);
    EXPECT_NEAR(fast.acOhms, 3.171, 0.001);
    const ConductorResistance slow = RoundWireResistance(0.1, 10000.0, 1.0);
    EXPECT_FALSE(slow.skinLimited);
    EXPECT_EQ(slow.acOhms, slow.dcOhms);
    // Just past two skin depths the approximation would fall below DC.
    const double delta = CopperSkinDepthCm(300.0);
    const ConductorResistance edge = RoundWireResistance(2.2 * delta, 5000.0, 300.0);
    EXPECT_TRUE(edge.skinLimited);
    EXPECT_EQ(edge.acOhms, edge.dcOhms);
}

// A 1/4 inch tube (6.35 mm) with a 0.8 mm wall, 10 m, at 300 kHz (delta
// 0.1205 mm): rho l / (pi d delta) = 0.0716 Ohm; at 10 kHz (0.66 mm) its DC
// resistance rho l / (pi w (d - w)) = 0.01233 Ohm.
TEST(ConductorLosses, Tube) {
    const ConductorResistance fast = TubeResistance(0.635, 0.08, 1000.0, 300.0);
    EXPECT_TRUE(fast.skinLimited);
    EXPECT_NEAR(fast.acOhms, 0.0716, 0.0001);
    EXPECT_NEAR(fast.dcOhms, 0.01233, 0.00001);
    const ConductorResistance slow = TubeResistance(0.635, 0.08, 1000.0, 10.0);
    EXPECT_FALSE(slow.skinLimited);
    EXPECT_EQ(slow.acOhms, slow.dcOhms);
    // A wall of half the diameter is a solid rod.
    EXPECT_NEAR(TubeResistance(0.1, 0.05, 10000.0, 1.0).dcOhms,
                RoundWireResistance(0.1, 10000.0, 1.0).dcOhms, 1e-12);
}

// 300 A through one gap: 4 x 50 / (300 pi) = 0.212 Ohm; the primary adds
// it to its conductor's resistance, a tube or (wall 0) a wire.
TEST(ConductorLosses, ArcAndPrimary) {
    EXPECT_NEAR(ArcOhms(300.0, 1), 0.2122, 0.0001);
    EXPECT_NEAR(ArcOhms(300.0, 6), 6 * ArcOhms(300.0, 1), 1e-12);
    EXPECT_NEAR(ArcOhms(300.0, 2, 25.0), ArcOhms(300.0, 1), 1e-15);
    const PrimaryResistance tube = PrimaryResistanceOf(0.635, 0.08, 1000.0, 300.0, 300.0, 1);
    EXPECT_NEAR(tube.totalOhms, 0.0716 + 0.2122, 0.0002);
    EXPECT_EQ(tube.conductor.dcOhms, TubeResistance(0.635, 0.08, 1000.0, 300.0).dcOhms);
    const PrimaryResistance wire = PrimaryResistanceOf(0.1, 0.0, 10000.0, 100.0, 300.0, 1);
    EXPECT_EQ(wire.conductor.acOhms, RoundWireResistance(0.1, 10000.0, 100.0).acOhms);
}

// 1000 turns of AWG 24 (0.511 mm) on a 10 cm former: 314.16 m, 26.35 Ohm
// DC, 1.116 times that at 200 kHz; with 30 mH the Q cannot pass about 1280.
TEST(ConductorLosses, Secondary) {
    EXPECT_NEAR(SecondaryWireLengthCm(1000.0, 10.0), 1000 * kPi * 10.0, 1e-9);
    const SecondaryLoss s = SecondaryLossOf(0.0511, 1000.0, 10.0, 200.0, 30000.0);
    EXPECT_NEAR(s.wire.lengthCm, 31415.9, 0.1);
    EXPECT_NEAR(s.wire.dcOhms, 26.35, 0.01);
    EXPECT_NEAR(s.wire.acOhms, 29.40, 0.01);
    EXPECT_NEAR(s.qBound, 2 * kPi * 200e3 * 0.03 / s.wire.acOhms, 1e-9);
    EXPECT_NEAR(s.qBound, 1282.0, 1.0);
}

TEST(SparkChecks, FreauOnTheBangsAndOnTheSupply) {
    const SparkLengths s = SparkLengthsOf(286.0, 900.0);
    EXPECT_NEAR(s.fromBangsCm, 73.03, 0.01);
    EXPECT_NEAR(s.fromSupplyCm, 129.5, 0.05);
    EXPECT_EQ(SparkLengthsOf(0.0, 0.0).fromBangsCm, 0.0);
}

// 400 kV on a 40 cm winding of 1000 turns in 4 sections.
TEST(SparkChecks, StressAlongTheWinding) {
    const WindingStress even = WindingStressOf({0.0, 0.25, 0.5, 0.75, 1.0}, 400.0, 40.0, 1000.0);
    ASSERT_EQ(even.kvPerCm.size(), 4u);
    for (double kv : even.kvPerCm) EXPECT_NEAR(kv, 10.0, 1e-12);
    for (double v : even.voltsPerTurn) EXPECT_NEAR(v, 400.0, 1e-9);
    EXPECT_FALSE(even.racing());  // 10 kV/cm is the margin itself

    const WindingStress top = WindingStressOf({0.0, 0.1, 0.3, 0.6, 1.0}, 400.0, 40.0, 1000.0);
    const std::vector<double> kv{4.0, 8.0, 12.0, 16.0};
    for (std::size_t s = 0; s < kv.size(); ++s) EXPECT_NEAR(top.kvPerCm[s], kv[s], 1e-9) << s;
    EXPECT_NEAR(top.highestKVPerCm, 16.0, 1e-9);
    EXPECT_EQ(top.highestSection, 3);
    EXPECT_NEAR(top.highestAtCm, 35.0, 1e-12);
    EXPECT_NEAR(top.highestVoltsPerTurn, 640.0, 1e-9);
    EXPECT_TRUE(top.racing());
}

// A strike ring 3 cm from the toroid breaks down at about 45 kV, far below
// a 300 kV top (and closer than the law was measured for); a primary 100
// cm away holds 530 kV.
TEST(SparkChecks, Clearances) {
    EXPECT_DOUBLE_EQ(ClearanceBreakdownKV(100.0), 530.0);
    const Clearance ring = ClearanceOf(3.0, 300.0);
    EXPECT_DOUBLE_EQ(ring.breakdownKV, 45.0);
    EXPECT_TRUE(ring.strikes());
    EXPECT_FALSE(ring.withinLaw);
    EXPECT_NEAR(ring.peakOverBreakdown(), 300.0 / 45.0, 1e-12);
    const Clearance primary = ClearanceOf(100.0, 300.0);
    EXPECT_FALSE(primary.strikes());
    EXPECT_TRUE(primary.withinLaw);
    EXPECT_TRUE(ClearanceOf(200.0, 1000.0).withinLaw);
    EXPECT_TRUE(ClearanceOf(5.0, 55.0).strikes());  // 55 kV at 5 cm: just at it
}

TEST(LossesAndSparks, FiguresThatMakeNoConductorAreInvalidArguments) {
    testing::ExpectInvalidArgument({
        {"skin 0 kHz", [] { CopperSkinDepthCm(0.0); }},
        {"wire 0 cm", [] { RoundWireResistance(0.0, 100.0, 100.0); }},
        {"wire length NaN", [] { RoundWireResistance(0.1, kNaN, 100.0); }},
        {"tube wall past radius", [] { TubeResistance(1.0, 0.6, 100.0, 100.0); }},
        {"tube wall 0", [] { TubeResistance(1.0, 0.0, 100.0, 100.0); }},
        {"arc no current", [] { ArcOhms(0.0, 1); }},
        {"arc no gap", [] { ArcOhms(100.0, 0); }},
        {"arc volts negative", [] { ArcOhms(100.0, 1, -5.0); }},
        {"primary wall negative", [] { PrimaryResistanceOf(1.0, -0.1, 100.0, 100.0, 100.0, 1); }},
        {"secondary no turns", [] { SecondaryLossOf(0.05, 0.0, 10.0, 200.0, 30000.0); }},
        {"secondary no inductance", [] { SecondaryLossOf(0.05, 1000.0, 10.0, 200.0, 0.0); }},
        {"Freau negative", [] { SparkLengthsOf(-1.0, 100.0); }},
        {"profile one node", [] { WindingStressOf({0.0}, 100.0, 40.0, 1000.0); }},
        {"profile NaN",
         [] {
             WindingStressOf({0.0, kNaN, 1.0}, 100.0, 40.0, 1000.0);
         }},
        {"winding no height",
         [] {
             WindingStressOf({0.0, 1.0}, 100.0, 0.0, 1000.0);
         }},
        {"clearance 0 cm", [] { ClearanceOf(0.0, 100.0); }},
        {"clearance no peak", [] { ClearanceOf(10.0, kNaN); }},
    });
}

}  // namespace
}  // namespace vantrelo
