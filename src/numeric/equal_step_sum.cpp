#include "numeric/equal_step_sum.h"

#include <cassert>
#include <cmath>

namespace vantrelo {

namespace {

// The Jacobi matrix of the points 0 ... points - 1, centred on their middle:
// a zero diagonal and off-diagonal sqrt(beta_k), k = 1 ... nodes - 1, with
//   beta_k = k^2 (points^2 - k^2) / (4 (4 k^2 - 1))
// the recurrence coefficients of the monic discrete Chebyshev polynomials.
std::vector<double> OffDiagonalSquares(int points, int nodes) {
    const double n = points;
    std::vector<double> beta(static_cast<std::size_t>(nodes), 0.0);
    for (int k = 1; k < nodes; ++k) {
        const double kk = static_cast<double>(k) * k;
        beta[static_cast<std::size_t>(k)] = kk * (n * n - kk) / (4.0 * (4.0 * kk - 1.0));
    }
    return beta;
}

// How many eigenvalues of the matrix lie below x (Sturm's sequence of the
// leading minors).
int EigenvaluesBelow(const std::vector<double>& beta, double x) {
    int below = 0;
    double minor = 1.0;
    for (std::size_t k = 0; k < beta.size(); ++k) {
        minor = -x - (k == 0 ? 0.0 : beta[k] / minor);
        if (minor == 0.0) minor = -1e-300;
        if (minor < 0.0) ++below;
    }
    return below;
}

}  // namespace

EqualStepSumRule MakeEqualStepSumRule(int points, int nodes) {
    assert(1 <= nodes && nodes <= points);
    const std::vector<double> beta = OffDiagonalSquares(points, nodes);
    const double middle = 0.5 * (points - 1);
    EqualStepSumRule rule;
    for (int k = 0; k < nodes; ++k) {
        // The k-th eigenvalue by bisection; all lie within the points.
        double low = -middle - 1.0;
        double high = middle + 1.0;
        for (int step = 0; step < 200 && high - low > 1e-15 * (middle + 1.0); ++step) {
            const double mid = 0.5 * (low + high);
            if (EigenvaluesBelow(beta, mid) > k) {
                high = mid;
            } else {
                low = mid;
            }
        }
        const double x = 0.5 * (low + high);
        // Christoffel's weight 1 / sum of p_j(x)^2 over the orthonormal
        // polynomials p_0 = 1 / sqrt(points), ..., p_(nodes - 1).
        double previous = 0.0;
        double current = 1.0 / std::sqrt(static_cast<double>(points));
        double sum = current * current;
        for (int j = 1; j < nodes; ++j) {
            const double below = j > 1 ? std::sqrt(beta[static_cast<std::size_t>(j) - 1]) : 0.0;
            const double next =
                (x * current - below * previous) / std::sqrt(beta[static_cast<std::size_t>(j)]);
            previous = current;
            current = next;
            sum += current * current;
        }
        rule.nodes.push_back(middle + x);
        rule.weights.push_back(1.0 / sum);
    }
    return rule;
}

}  // namespace vantrelo
