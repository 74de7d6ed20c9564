#include "numeric/equal_step_sum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrelo {
namespace {

double SumOfPowers(int points, int power, double centre) {
    double sum = 0.0;
    for (int i = 0; i < points; ++i) sum += std::pow((i - centre) / points, power);
    return sum;
}

TEST(EqualStepSumRule, SumsPolynomialsExactly) {
    // Powers of (i - centre) / points, so that every power counts alike.
    const struct {
        int points, nodes;
    } cases[] = {{1, 1}, {2, 1}, {2, 2}, {5, 3}, {6, 5}, {7, 7}, {64, 5}, {1000, 6}, {2001, 4}};
    for (const auto& c : cases) {
        const EqualStepSumRule rule = MakeEqualStepSumRule(c.points, c.nodes);
        ASSERT_EQ(rule.nodes.size(), static_cast<std::size_t>(c.nodes));
        const double centre = 0.3 * c.points;
        for (int power = 0; power < 2 * c.nodes; ++power) {
            double sum = 0.0;
            for (int k = 0; k < c.nodes; ++k) {
                sum += rule.weights[k] * std::pow((rule.nodes[k] - centre) / c.points, power);
            }
            const double exact = SumOfPowers(c.points, power, centre);
            EXPECT_NEAR(sum, exact, 1e-12 * c.points)
                << c.points << " points, " << c.nodes << " nodes, power " << power;
        }
        // With as many nodes as points the nodes are the points.
        if (c.nodes == c.points) {
            for (int k = 0; k < c.nodes; ++k) EXPECT_NEAR(rule.nodes[k], k, 1e-12);
        }
    }
}

TEST(EqualStepSumRule, SumsASmoothFunctionWithFewNodes) {
    // 1 / (d + i) over 1000 points starting two block lengths away: five
    // nodes give the sum to about a part in 1e10, as Gauss-Legendre would.
    const int points = 1000;
    const double distance = 2.0 * points;
    double exact = 0.0;
    for (int i = 0; i < points; ++i) exact += 1.0 / (distance + i);
    const EqualStepSumRule rule = MakeEqualStepSumRule(points, 5);
    double sum = 0.0;
    for (int k = 0; k < 5; ++k) sum += rule.weights[k] / (distance + rule.nodes[k]);
    EXPECT_NEAR(sum, exact, 1e-9 * exact);
}

}  // namespace
}  // namespace vantrelo
