#include "numeric/elliptic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vantrelo {
namespace {

struct EllipticCase {
    double m, k, e;
};

TEST(CompleteEllipticIntegrals, TabulatedValues) {
    // Reference values to 16 digits (Abramowitz and Stegun, table 17.1, and
    // 30-digit arithmetic).
    const EllipticCase cases[] = {
        {0.0, std::numbers::pi / 2.0, std::numbers::pi / 2.0},
        {0.1, 1.6124413487202193, 1.5307576368977633},
        {0.5, 1.8540746773013719, 1.3506438810476755},
        {0.9, 2.5780921133481733, 1.1047747327040733},
        {0.99, 3.6956373629898747, 1.0159935450252240},
    };
    for (const auto& c : cases) {
        const CompleteElliptic ke = CompleteEllipticIntegrals(c.m);
        EXPECT_NEAR(ke.firstKind, c.k, 4e-16 * c.k) << c.m;
        EXPECT_NEAR(ke.secondKind, c.e, 4e-16 * c.k) << c.m;
        EXPECT_NEAR(ke.difference, c.k - c.e, 4e-16 * c.k) << c.m;
    }
}

TEST(CompleteEllipticIntegrals, KeepsItsDigitsAtBothEnds) {
    // Near m = 1 the complement carries the digits:
    // K = ln(4/k') + (k'^2/4)(ln(4/k') - 1) + ..., E = 1 + (k'^2/2)(ln(4/k') - 1/2) + ...
    const double mc = 1e-20;
    const double log = std::log(4.0 / std::sqrt(mc));
    const CompleteElliptic nearOne = CompleteEllipticIntegrals(1.0 - mc, mc);
    EXPECT_NEAR(nearOne.firstKind, log, 1e-14 * log);
    EXPECT_NEAR(nearOne.secondKind, 1.0, 1e-14);  // K - (K - E): a few units of K's last digit

    // Near m = 0, K - E = (pi/4) m (1 + 3m/8 + ...) comes whole, not as the
    // difference of two numbers close to pi/2.
    const double m = 1e-12;
    const CompleteElliptic nearZero = CompleteEllipticIntegrals(m);
    EXPECT_NEAR(nearZero.difference, std::numbers::pi / 4.0 * m, 1e-12 * std::numbers::pi / 4 * m);
}

TEST(CompleteEllipticIntegrals, LegendreRelation) {
    // E K' + E' K - K K' = pi / 2 for every m, with ' the complementary parameter.
    for (double m : {0.01, 0.3, 0.5, 0.77, 0.999}) {
        const CompleteElliptic ke = CompleteEllipticIntegrals(m, 1.0 - m);
        const CompleteElliptic kc = CompleteEllipticIntegrals(1.0 - m, m);
        EXPECT_NEAR(ke.secondKind * kc.firstKind + kc.secondKind * ke.firstKind -
                        ke.firstKind * kc.firstKind,
                    std::numbers::pi / 2.0, 1e-14)
            << m;
    }
}

}  // namespace
}  // namespace vantrelo
