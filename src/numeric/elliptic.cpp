#include "numeric/elliptic.h"

#include <cmath>
#include <numbers>

namespace vantrelo {

CompleteElliptic CompleteEllipticIntegrals(double m, double mc) {
    // Arithmetic-geometric mean of 1 and k' = sqrt(mc):
    //   K = pi / (2 AGM),  K - E = K x sum of 2^(n-1) c_n^2,
    // with c_0^2 = m and c_(n+1) = c_n^2 / (4 a_(n+1)), which is (a_n - b_n) / 2
    // without the subtraction.
    double a = 1.0;
    double b = std::sqrt(mc);
    double c = std::sqrt(m);
    double weight = 0.5;
    double sum = weight * m;
    // c shrinks quadratically: once it is 1e-9 of a, the next term of the sum
    // is below the last digit and a is the mean itself.
    for (int step = 0; step < 64 && c > 1e-9 * a; ++step) {
        const double nextA = 0.5 * (a + b);
        b = std::sqrt(a * b);
        c = c * c / (4.0 * nextA);
        a = nextA;
        weight *= 2.0;
        sum += weight * c * c;
    }
    CompleteElliptic result;
    result.firstKind = std::numbers::pi / (2.0 * a);
    result.difference = result.firstKind * sum;
    result.secondKind = result.firstKind - result.difference;
    return result;
}

}  // namespace vantrelo
