#include "secondary/current_sheet_inductance.h"

#include <cmath>
#include <numbers>

#include "numeric/dimension_check.h"
#include "numeric/elliptic.h"
#include "numeric/physical_constants.h"

namespace vantrelo {

namespace {

// From this diameter / length up (k'^2 = 1/5 and below) the coefficient is
// summed in powers of k'^2; below it the arithmetic-geometric mean gives K and
// E, and nothing in the formula cancels badly.
constexpr double kFlatFrom = 2.0;

// Lorenz's formula as it stands, for sheets no flatter than kFlatFrom.
double CoefficientFromMean(double x) {
    // Length 1, diameter x: k^2 = x^2 / (x^2 + 1) and k'^2 = 1 / (x^2 + 1), each
    // from the geometry so neither loses digits near 0 or 1.
    const double hypotSq = x * x + 1.0;
    const double m = x * x / hypotSq;
    const double mc = 1.0 / hypotSq;
    const double k = std::sqrt(m);
    const double kc = std::sqrt(mc);
    const CompleteElliptic ke = CompleteEllipticIntegrals(m, mc);
    // kN = 4 / (3 pi k') x ((k'^2 / k^2)(K - E) + E - k)
    return 4.0 / (3.0 * std::numbers::pi * kc) * ((mc / m) * ke.difference + ke.secondKind - k);
}

// The same for a flat sheet. There E and k both approach 1 and E - k keeps
// none of their digits (at 2r/l = 1e8 it comes out below zero), so the
// bracket is rearranged with E - k = (E - 1) + k'^2 / (1 + k) and k'^2
// taken out of every part:
//   kN = 4 k' / (3 pi) x ((K - E) / k^2 + (E - 1) / k'^2 + 1 / (1 + k)),
// each part positive. K and E - 1 come from their expansions about k = 1
// (DLMF 19.12.1 and 19.12.2), with L = ln(1 / k'):
//   K = sum a_n^2 k'^(2n) (L + d_n),
//   E - 1 = 1/2 sum b_n k'^(2n+2) (L + d_n - 1 / ((2n+1)(2n+2))),
// a_n = (1/2)_n / n!, b_n = (1/2)_n (3/2)_n / (n! (n+1)!),
// d_0 = 2 ln 2, d_(n+1) = d_n - 1 / ((n+1)(2n+1)).
// Everything is written in t = l / 2r so that no square of 2r/l is formed:
// the formula holds to the largest double.
double CoefficientOfFlatSheet(double x) {
    const double t = 1.0 / x;
    const double tSq = t * t;
    const double mc = tSq / (1.0 + tSq);        // k'^2
    const double m = 1.0 / (1.0 + tSq);         // k^2
    const double k = 1.0 / std::hypot(1.0, t);  // k
    const double logInvKc = std::log(x) + 0.5 * std::log1p(tSq);

    double kSum = 0.0;
    double eSum = 0.0;  // (E - 1) / k'^2
    double a2 = 1.0;    // a_n^2
    double b = 1.0;     // b_n
    double d = 2.0 * std::numbers::ln2;
    double power = 1.0;  // k'^(2n)
    for (int n = 0; n < 64; ++n) {
        const double kTerm = a2 * power * (logInvKc + d);
        kSum += kTerm;
        eSum += 0.5 * b * power * (logInvKc + d - 1.0 / ((2.0 * n + 1.0) * (2.0 * n + 2.0)));
        if (kTerm <= 1e-18 * kSum) break;
        const double half = n + 0.5;
        a2 *= (half / (n + 1.0)) * (half / (n + 1.0));
        b *= half * (half + 1.0) / ((n + 1.0) * (n + 2.0));
        d -= 1.0 / ((n + 1.0) * (2.0 * n + 1.0));
        power *= mc;
    }
    const double kMinusE = kSum - 1.0 - mc * eSum;
    const double bracket = kMinusE / m + eSum + 1.0 / (1.0 + k);
    // k' = 1 / hypot(1, x), divided by last so that neither it nor the
    // product leaves the normal range.
    return 4.0 / (3.0 * std::numbers::pi) * bracket / std::hypot(1.0, x);
}

}  // namespace

double NagaokaCoefficient(double diameterOverLength) {
    const double x = RequireSize(diameterOverLength);
    return RequireFiniteResult(x < kFlatFrom ? CoefficientFromMean(x) : CoefficientOfFlatSheet(x));
}

double SolenoidInductanceNagaoka(double diameterCm, double lengthCm, double turns) {
    RequireSize(diameterCm);
    RequireSize(lengthCm);
    RequireSize(turns);
    const double radiusM = diameterCm / 200.0;
    const double lengthM = lengthCm / 100.0;
    const double sheet =
        kVacuumPermeability * turns * turns * std::numbers::pi * radiusM * radiusM / lengthM;
    return RequireFiniteResult(sheet * NagaokaCoefficient(diameterCm / lengthCm) * 1e6);
}

}  // namespace vantrelo
