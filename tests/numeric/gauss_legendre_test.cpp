/*
 * Checks that an n-node Gauss-Legendre rule integrates x^p over [0.5, 2] exactly, to rounding, for
 * every power below 2n, the degree such a rule must reach.
 */
#include "numeric/gauss_legendre.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrelo {
namespace {

TEST(GaussLegendreRule, IntegratesPolynomialsExactly) {
    for (int nodes : {1, 2, 5, 12, 20}) {
        const GaussLegendreRule rule = MakeGaussLegendreRule(nodes);
        for (int power = 0; power < 2 * nodes; ++power) {
            // The integral of x^p over [0.5, 2].
            const double exact =
                (std::pow(2.0, power + 1) - std::pow(0.5, power + 1)) / (power + 1);
            const double sum =
                Integrate(rule, 0.5, 2.0, [&](double x) { return std::pow(x, power); });
            // The tolerance is relative to the exact value, so it holds for large powers too.
            EXPECT_NEAR(sum, exact, 1e-14 * exact) << nodes << " nodes, power " << power;
        }
    }
}

}  // namespace
}  // namespace vantrelo
