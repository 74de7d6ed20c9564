#pragma once

#include <vector>

namespace vantrelo {

// The Gauss-Legendre rule of the given number of nodes on [-1, 1]: exact for
// polynomials of degree below twice the nodes.
struct GaussLegendreRule {
    std::vector<double> nodes;  // ascending
    std::vector<double> weights;
};

// Needs nodes >= 1.
GaussLegendreRule MakeGaussLegendreRule(int nodes);

// The integral of f over [from, to] by the rule.
template <typename F>
double Integrate(const GaussLegendreRule& rule, double from, double to, F f) {
    const double middle = 0.5 * (from + to);
    const double half = 0.5 * (to - from);
    double sum = 0.0;
    for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
        sum += rule.weights[i] * f(middle + half * rule.nodes[i]);
    }
    return half * sum;
}

}  // namespace vantrelo
