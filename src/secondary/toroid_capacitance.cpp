#include "secondary/toroid_capacitance.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "numeric/dimension_check.h"
#include "numeric/elliptic.h"
#include "numeric/physical_constants.h"

namespace vantrelo {

namespace {

// The terms fall off as pi e^(-2 n eta); past 22 / eta of them the rest is
// below 1e-17 of the sum.
constexpr double kTermsPerUnitEta = 22.0;
// A torus whose hole has closed so far that the series would need more terms
// than this is not computed.
constexpr double kMostTerms = 2e6;
// The bracket of the inverse runs from this tube / outer ratio (the hole
// 0.02 % of the outer diameter, under 800 terms) ...
constexpr double kFattestTube = 0.4999;
// ... to this outer diameter, in tubes.
constexpr double kWidestOuterInTubes = 1e7;

// Sum of e_n Q_(n-1/2)(x) / P_(n-1/2)(x) for x = cosh(eta) = outer / tube - 1,
// given as x - 1 (exact for a fat tube, where x is close to 1).
double ToroidalSeries(double xMinusOne) {
    const double x = xMinusOne + 1.0;
    const double sinhEta = std::sqrt(xMinusOne * (x + 1.0));
    const double eta = std::log1p(xMinusOne + sinhEta);
    const double termsNeeded = std::ceil(kTermsPerUnitEta / eta) + 10.0;
    if (!(termsNeeded <= kMostTerms)) throw CalcFault(FaultKind::InvalidArgument);
    const int terms = static_cast<int>(termsNeeded);

    // The first two of each kind from complete elliptic integrals of the
    // parameters q^2 and 1 - q^2, q = e^(-eta):
    //   P_(-1/2) = (2/pi) sqrt(q) K(1 - q^2),    P_(1/2) = (2/pi) E(1 - q^2) / sqrt(q)
    //   Q_(-1/2) = 2 sqrt(q) K(q^2),             Q_(1/2) = 2 (K(q^2) - E(q^2)) / sqrt(q)
    const double q = std::exp(-eta);
    const double qSq = q * q;
    const double oneMinusQSq = -std::expm1(-2.0 * eta);
    const CompleteElliptic wide = CompleteEllipticIntegrals(oneMinusQSq, qSq);
    const CompleteElliptic narrow = CompleteEllipticIntegrals(qSq, oneMinusQSq);
    const double sqrtQ = std::sqrt(q);
    double pPrev = 2.0 / std::numbers::pi * sqrtQ * wide.firstKind;
    double p = 2.0 / std::numbers::pi * wide.secondKind / sqrtQ;
    const double q0 = 2.0 * sqrtQ * narrow.firstKind;
    double qn = 2.0 * narrow.difference / sqrtQ;

    // Q falls with n and its recurrence is unstable upward: take the ratios
    // r_n = Q_(n-1/2) / Q_(n-3/2) downward from well past the last term, where
    // they have settled to q, through
    //   r_n = (n - 1/2) / (2 n x - (n + 1/2) r_(n+1)).
    // P grows with n and runs upward through
    //   (n + 1/2) P_(n+1/2) = 2 n x P_(n-1/2) - (n - 1/2) P_(n-3/2).
    const int start = terms + terms / 2 + 10;
    std::vector<double> ratio(static_cast<std::size_t>(terms) + 1, 0.0);
    double r = q;
    for (int n = start; n >= 2; --n) {
        r = (n - 0.5) / (2.0 * n * x - (n + 0.5) * r);
        if (n <= terms) ratio[static_cast<std::size_t>(n)] = r;
    }

    double sum = q0 / pPrev + 2.0 * qn / p;
    for (int n = 1; n < terms; ++n) {
        const double pNext = (2.0 * n * x * p - (n - 0.5) * pPrev) / (n + 0.5);
        pPrev = p;
        p = pNext;
        qn *= ratio[static_cast<std::size_t>(n) + 1];
        const double term = 2.0 * qn / p;
        sum += term;
        if (term < 1e-17 * sum) break;
    }
    return sum;
}

// Capacitance in pF from sizes already checked.
double ToroidFromSizes(double outerDiameterCm, double tubeDiameterCm) {
    // cosh(eta) = R / r = outer / tube - 1; the hole is outer - 2 x tube.
    const double hole = outerDiameterCm - 2.0 * tubeDiameterCm;
    if (!(hole > 0.0)) throw CalcFault(FaultKind::InvalidArgument);
    const double xMinusOne = hole / tubeDiameterCm;
    const double tubeRadiusM = tubeDiameterCm / 200.0;
    // a = sqrt(R^2 - r^2) = r sinh(eta)
    const double a = tubeRadiusM * std::sqrt(xMinusOne * (xMinusOne + 2.0));
    return RequireFiniteResult(8.0 * kVacuumPermittivity * a * ToroidalSeries(xMinusOne) * 1e12);
}

}  // namespace

double ToroidCapacitance(double outerDiameterCm, double tubeDiameterCm) {
    RequireSize(outerDiameterCm);
    RequireSize(tubeDiameterCm);
    return ToroidFromSizes(outerDiameterCm, tubeDiameterCm);
}

double ToroidOuterDiameterFor(double capacitancePf, double tubeDiameterCm) {
    RequireSize(capacitancePf);
    RequireSize(tubeDiameterCm);
    // The capacitance grows with the outer diameter: bracket the wanted value
    // between the fattest torus computed and one doubled until it is enough.
    double low = tubeDiameterCm / kFattestTube;
    if (ToroidFromSizes(low, tubeDiameterCm) > capacitancePf) {
        throw CalcFault(FaultKind::InvalidArgument);
    }
    double high = 2.0 * low;
    while (ToroidFromSizes(high, tubeDiameterCm) < capacitancePf) {
        low = high;
        high *= 2.0;
        if (high > kWidestOuterInTubes * tubeDiameterCm) {
            throw CalcFault(FaultKind::InvalidArgument);
        }
    }
    // Halve the bracket until its ends are neighbouring doubles, or nearly.
    for (int step = 0; step < 200 && high - low > 1e-14 * high; ++step) {
        const double middle = 0.5 * (low + high);
        if (ToroidFromSizes(middle, tubeDiameterCm) < capacitancePf) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return 0.5 * (low + high);
}

}  // namespace vantrelo
