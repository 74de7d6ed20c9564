#pragma once

namespace vantrelo {

// Complete elliptic integrals of the first and second kind, K and E, and
// their difference K - E (computed without the cancellation of subtracting
// the two).
struct CompleteElliptic {
    double firstKind = 0.0;   // K
    double secondKind = 0.0;  // E
    double difference = 0.0;  // K - E
};

// K and E for the parameter m = k^2 and its complement mc = 1 - m, both
// given by the caller: near m = 1 the complement carries the digits that
// 1 - m would lose. Needs 0 <= m <= 1, 0 < mc <= 1 and m + mc = 1; the
// arithmetic-geometric mean runs to the last digit of a double.
CompleteElliptic CompleteEllipticIntegrals(double m, double mc);

// The same from the parameter alone (mc = 1 - m), for m well below 1.
inline CompleteElliptic CompleteEllipticIntegrals(double m) {
    return CompleteEllipticIntegrals(m, 1.0 - m);
}

}  // namespace vantrelo
