#pragma once

#include <vector>

namespace vantrelo {

// A Gauss rule for the sum of a function over equally spaced points: with
// nodes x_k and weights w_k from EqualStepSumRule(points, nodes),
//   f(0) + f(1) + ... + f(points - 1) = sum of w_k f(x_k)
// exactly for every polynomial f of degree below 2 x nodes, and as nearly
// for a smooth f as a Gauss-Legendre rule of as many nodes integrates it.
// The nodes are the zeros of the discrete Chebyshev (Gram) polynomial of
// that degree, so they fall between the points, not on them.
struct EqualStepSumRule {
    std::vector<double> nodes;    // ascending, in steps from the first point
    std::vector<double> weights;  // adding up to the number of points
};

// The rule of the given number of nodes for the given number of points;
// needs 1 <= nodes <= points.
EqualStepSumRule MakeEqualStepSumRule(int points, int nodes);

}  // namespace vantrelo
