/*
 * Builds Gauss-Legendre nodes and weights on [-1, 1] by Newton refinement of each root of P_n.
 * Integrate in the header maps them onto any interval.
 */
#include "numeric/gauss_legendre.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace vantrelo {

GaussLegendreRule MakeGaussLegendreRule(int nodes) {
    assert(nodes >= 1);
    GaussLegendreRule rule;
    rule.nodes.resize(static_cast<std::size_t>(nodes));
    rule.weights.resize(static_cast<std::size_t>(nodes));
    for (int i = 0; i < nodes; ++i) {
        // Newton's method on P_n from Tricomi's first guess; the weight is
        // 2 / ((1 - x^2) P_n'(x)^2).
        double x = std::cos(std::numbers::pi * (i + 0.75) / (nodes + 0.5));
        double slope = 1.0;
        for (int step = 0; step < 100; ++step) {
            double p = 1.0;
            double previous = 0.0;
            // Three-term recurrence: afterwards p is P_n(x) and previous is P_(n-1)(x).
            for (int j = 0; j < nodes; ++j) {
                const double next = ((2.0 * j + 1.0) * x * p - j * previous) / (j + 1.0);
                previous = p;
                p = next;
            }
            // P_n'(x) = n (x P_n - P_(n-1)) / (x^2 - 1). The last slope computed is reused for the
            // weight.
            slope = nodes * (x * p - previous) / (x * x - 1.0);
            const double change = p / slope;
            x -= change;
            if (std::abs(change) < 1e-16) break;
        }
        // Tricomi's guesses run from +1 down; store ascending.
        const auto at = static_cast<std::size_t>(nodes - 1 - i);
        rule.nodes[at] = x;
        // For nodes = 1 the guess is cos(pi/2), about 0, and Newton gives x = 0 with slope 1, so
        // the weight is 2.
        rule.weights[at] = 2.0 / ((1.0 - x * x) * slope * slope);
    }
    return rule;
}

}  // namespace vantrelo
