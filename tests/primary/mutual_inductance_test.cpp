#include "primary/mutual_inductance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "numeric/calc_fault.h"
#include "invalid_argument.h"

namespace vantrelo {
namespace {

constexpr double kMu0 = 1.25663706212e-6;  // H/m

TEST(MutualInductanceOfRings, TwoMetreLoopsAMetreApart) {
    EXPECT_NEAR(MutualInductanceOfRings(100.0, 100.0, 100.0) * 1e-6, 4.9408e-7, 5e-11);
}

TEST(MutualInductanceOfRings, MatchesTheLimitsFarAndNear) {
    // Far apart the rings are two magnetic dipoles: M = mu0 pi a^2 b^2 / (2 z^3).
    // At 100 km the bracket of Maxwell's formula, taken as written, loses
    // thirteen of its sixteen digits.
    const double a = 0.01, b = 0.02, z = 1e5;  // m
    const double dipoles = kMu0 * std::numbers::pi * a * a * b * b / (2.0 * z * z * z) * 1e6;
    EXPECT_NEAR(MutualInductanceOfRings(1.0, 2.0, 1e7), dipoles, 1e-9 * dipoles);

    // Close together, equal radii a, distance d << a: mu0 a (ln(8a/d) - 2).
    const double close = kMu0 * 0.1 * (std::log(8.0 * 10.0 / 0.001) - 2.0) * 1e6;
    EXPECT_NEAR(MutualInductanceOfRings(10.0, 10.0, 0.001), close, 1e-7 * close);
}

TEST(MutualInductanceOfRings, SymmetricInTheRingsAndTheSideOfTheGap) {
    const double m = MutualInductanceOfRings(5.0, 12.0, 3.0);
    EXPECT_DOUBLE_EQ(MutualInductanceOfRings(12.0, 5.0, 3.0), m);
    EXPECT_DOUBLE_EQ(MutualInductanceOfRings(5.0, 12.0, -3.0), m);
    // Moving them apart weakens the coupling.
    EXPECT_LT(MutualInductanceOfRings(5.0, 12.0, 6.0), m);
    EXPECT_GT(MutualInductanceOfRings(5.0, 12.0, 0.0), m);
}

TEST(MutualInductanceOfRings, FaultTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    testing::ExpectInvalidArgument({
        {"radius 0", [] { MutualInductanceOfRings(0.0, 5.0, 1.0); }},
        {"radius < 0", [] { MutualInductanceOfRings(5.0, -5.0, 1.0); }},
        {"radius NaN", [=] { MutualInductanceOfRings(nan, 5.0, 1.0); }},
        {"distance inf", [=] { MutualInductanceOfRings(5.0, 5.0, inf); }},
        {"distance NaN", [=] { MutualInductanceOfRings(5.0, 5.0, nan); }},
        {"one ring on the other", [] { MutualInductanceOfRings(5.0, 5.0, 0.0); }},
    });
}

}  // namespace
}  // namespace vantrelo
