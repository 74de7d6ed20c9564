// The closed forms of one bang on worked values.
#include "operation/one_bang.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "invalid_argument.h"

namespace vantrelo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(OneBangClosedForms, WorkedValues) {
    // A 15 kV, 60 mA supply: Z = 250 kOhm.
    EXPECT_NEAR(ResonantCapacitancePf(15000.0, 60.0, 60.0), 10610.33, 0.01);
    EXPECT_NEAR(ResonantCapacitancePf(15000.0, 60.0, 50.0), 12732.40, 0.01);
    EXPECT_NEAR(ResonantCapacitancePf(9000.0, 30.0, 50.0), 10610.33, 0.01);
    EXPECT_DOUBLE_EQ(BangEnergyJoules(20000.0, 10000.0), 1.0);
    EXPECT_DOUBLE_EQ(BangEnergyJoules(10000.0, 21213.0), 0.5 * 1e-8 * 21213.0 * 21213.0);
    EXPECT_NEAR(FreauSparkLengthCm(500.0), 96.55, 0.01);  // about 97 cm
    EXPECT_NEAR(FreauSparkLengthCm(100.0), 43.18, 1e-9);  // 17 inches
    EXPECT_EQ(FreauSparkLengthCm(0.0), 0.0);
    EXPECT_DOUBLE_EQ(StreamerCapacitancePf(90.0), 3.0);
    EXPECT_EQ(StreamerCapacitancePf(0.0), 0.0);
    // 20 mH with 20 pF rings at 251.6 kHz; 10 pF of streamers bring it to
    // 205.5 kHz.
    EXPECT_NEAR(RunningFrequencyKHz(20000.0, 20.0, 0.0), 251.65, 0.01);
    EXPECT_NEAR(RunningFrequencyKHz(20000.0, 20.0, 10.0), 205.47, 0.01);
}

TEST(OneBangClosedForms, IdealCouplingsBracketK) {
    struct Case {
        double k;
        int belowA;  // a of the ratio a : a + 1 at or below k; 0 for none
        int aboveA;
    };
    const Case cases[] = {
        {0.1, 10, 9},     // 0.0950 (10:11) and 0.1050 (9:10)
        {0.105, 9, 8},    // just above 19 / 181 = 0.10497
        {19.0 / 181.0, 9, 8},
        {0.0867, 12, 11},  // just below 23 / 265 = 0.08679
        {0.3, 3, 2},      // 0.28 (3:4) and 0.385 (2:3)
        {0.6, 1, 0},      // 1:2 itself, nothing above
        {0.95, 1, 0},
        {0.001, 1000, 999},
    };
    const auto k = [](int a) {
        const double b = a + 1.0;
        return (b * b - double(a) * a) / (b * b + double(a) * a);
    };
    for (const Case& c : cases) {
        const IdealCouplingsNear near = IdealCouplingsAround(c.k);
        ASSERT_TRUE(near.below) << c.k;
        EXPECT_EQ(near.below->a, c.belowA) << c.k;
        EXPECT_EQ(near.below->b, c.belowA + 1) << c.k;
        EXPECT_EQ(near.below->coupling, k(c.belowA)) << c.k;
        EXPECT_LE(near.below->coupling, c.k);
        if (c.aboveA == 0) {
            EXPECT_FALSE(near.above) << c.k;
        } else {
            ASSERT_TRUE(near.above) << c.k;
            EXPECT_EQ(near.above->a, c.aboveA) << c.k;
            EXPECT_GT(near.above->coupling, c.k);
        }
    }
    EXPECT_NEAR(IdealCouplingsAround(0.1).above->coupling, 0.1050, 5e-5);
    EXPECT_NEAR(IdealCouplingsAround(0.09).below->coupling, 0.0868, 5e-5);
    for (double k : {1e-12, 0.0}) {
        const IdealCouplingsNear none = IdealCouplingsAround(k);
        EXPECT_FALSE(none.below) << k;
        EXPECT_FALSE(none.above) << k;
    }
}

// Per capacitor of a 3-series, 2-parallel bank of 30 nF units (20 nF in
// all) on a 20 uH primary fired at 12 kV without losses: dv/dt is
// 2 pi fp Vf / s, whichever way it is worked out.
TEST(OneBangClosedForms, PerCapacitorStress) {
    const double cp = 20e-9, lp = 20e-6, vf = 12000.0;
    const double ipk = vf / std::sqrt(lp / cp);
    const CapacitorStress s = PerCapacitorStress(3, 2, 30000.0, vf, ipk, 2.5e-3, 120.0);
    EXPECT_DOUBLE_EQ(s.volts, 4000.0);
    EXPECT_DOUBLE_EQ(s.peakAmps, ipk / 2.0);
    const double fp = 1.0 / (2.0 * std::numbers::pi * std::sqrt(lp * cp));
    EXPECT_NEAR(s.voltsPerUs, 2.0 * std::numbers::pi * fp * vf / 3.0 * 1e-6, 1e-9 * s.voltsPerUs);
    EXPECT_NEAR(s.rmsAmps, std::sqrt(120.0 * 2.5e-3) / 2.0, 1e-12);
}

TEST(OneBangClosedForms, ValuesThatMakeNoCircuitAreInvalidArguments) {
    testing::ExpectInvalidArgument({
        {"supply volts 0", [] { ResonantCapacitancePf(0.0, 60.0, 60.0); }},
        {"supply mA negative", [] { ResonantCapacitancePf(15000.0, -60.0, 60.0); }},
        {"mains NaN", [] { ResonantCapacitancePf(15000.0, 60.0, kNaN); }},
        {"energy C 0", [] { BangEnergyJoules(0.0, 1000.0); }},
        {"energy V inf", [] { BangEnergyJoules(1000.0, kInf); }},
        {"Freau negative", [] { FreauSparkLengthCm(-1.0); }},
        {"streamer NaN", [] { StreamerCapacitancePf(kNaN); }},
        {"running streamer negative", [] { RunningFrequencyKHz(20000.0, 20.0, -1.0); }},
        {"ideal k negative", [] { IdealCouplingsAround(-0.1); }},
        {"ideal k 1", [] { IdealCouplingsAround(1.0); }},
        {"stress series 0", [] { PerCapacitorStress(0, 1, 1000.0, 1.0, 1.0, 1.0, 1.0); }},
        {"stress unit 0", [] { PerCapacitorStress(1, 1, 0.0, 1.0, 1.0, 1.0, 1.0); }},
        {"stress BPS NaN", [] { PerCapacitorStress(1, 1, 1000.0, 1.0, 1.0, 1.0, kNaN); }},
    });
}

}  // namespace
}  // namespace vantrelo
