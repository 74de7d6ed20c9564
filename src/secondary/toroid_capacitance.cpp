#include "secondary/toroid_capacitance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "numeric/dimension_check.h"
#include "numeric/elliptic.h"
#include "numeric/gauss_legendre.h"
#include "numeric/physical_constants.h"

namespace vantrelo {

namespace {

// The terms fall off as pi e^(-2 n eta); past 22 / eta of them the rest is
// below 1e-17 of the sum.
constexpr double kTermsPerUnitEta = 22.0;
// Below this eta (a hole under about 5e-5 of the tube, which the series
// would sum in more than 2,200 terms) the terms from kHeadTerms on are
// summed as an integral instead.
constexpr double kNearlyClosedBelowEta = 0.01;
constexpr int kHeadTerms = 40;
// The bracket of the inverse runs from this tube / outer ratio (the hole
// 0.02 % of the outer diameter, under 800 terms) ...
constexpr double kFattestTube = 0.4999;
// ... to this outer diameter, in tubes.
constexpr double kWidestOuterInTubes = 1e7;

// The torus in toroidal coordinates: x = cosh(eta) = outer / tube - 1,
// carried as x - 1 (exact for a fat tube, where x is close to 1).
struct Shape {
    double xMinusOne;
    double x;
    double sinhEta;
    double eta;
};

Shape ShapeOf(double xMinusOne) {
    const double x = xMinusOne + 1.0;
    const double sinhEta = std::sqrt(xMinusOne * (x + 1.0));
    return {xMinusOne, x, sinhEta, std::log1p(xMinusOne + sinhEta)};
}

// P_(-1/2), P_(1/2), Q_(-1/2) and Q_(1/2) from complete elliptic integrals
// of the parameters q^2 and 1 - q^2, q = e^(-eta):
//   P_(-1/2) = (2/pi) sqrt(q) K(1 - q^2),    P_(1/2) = (2/pi) E(1 - q^2) / sqrt(q)
//   Q_(-1/2) = 2 sqrt(q) K(q^2),             Q_(1/2) = 2 (K(q^2) - E(q^2)) / sqrt(q)
struct FirstTwo {
    double p0, p1, q0, q1;
};

FirstTwo FirstToroidalFunctions(double eta) {
    const double q = std::exp(-eta);
    const double qSq = q * q;
    const double oneMinusQSq = -std::expm1(-2.0 * eta);
    const CompleteElliptic wide = CompleteEllipticIntegrals(oneMinusQSq, qSq);
    const CompleteElliptic narrow = CompleteEllipticIntegrals(qSq, oneMinusQSq);
    const double sqrtQ = std::sqrt(q);
    return {2.0 / std::numbers::pi * sqrtQ * wide.firstKind,
            2.0 / std::numbers::pi * wide.secondKind / sqrtQ, 2.0 * sqrtQ * narrow.firstKind,
            2.0 * narrow.difference / sqrtQ};
}

// Sum of e_n Q_(n-1/2)(x) / P_(n-1/2)(x) term by term.
double SeriesTermByTerm(const Shape& shape) {
    const int terms = static_cast<int>(std::ceil(kTermsPerUnitEta / shape.eta) + 10.0);
    const FirstTwo first = FirstToroidalFunctions(shape.eta);
    const double x = shape.x;

    // Q falls with n and its recurrence is unstable upward: take the ratios
    // r_n = Q_(n-1/2) / Q_(n-3/2) downward from well past the last term, where
    // they have settled to q, through
    //   r_n = (n - 1/2) / (2 n x - (n + 1/2) r_(n+1)).
    // P grows with n and runs upward through
    //   (n + 1/2) P_(n+1/2) = 2 n x P_(n-1/2) - (n - 1/2) P_(n-3/2).
    const int start = terms + terms / 2 + 10;
    std::vector<double> ratio(static_cast<std::size_t>(terms) + 1, 0.0);
    double r = std::exp(-shape.eta);
    for (int n = start; n >= 2; --n) {
        r = (n - 0.5) / (2.0 * n * x - (n + 0.5) * r);
        if (n <= terms) ratio[static_cast<std::size_t>(n)] = r;
    }

    double pPrev = first.p0;
    double p = first.p1;
    double qn = first.q1;
    double sum = first.q0 / pPrev + 2.0 * qn / p;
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

// Q_(nu-1/2)(x) / P_(nu-1/2)(x) for any real nu >= 1/2, from the integrals
//   P_(nu-1/2)(x) = (1/pi) int_0^pi (x + sinh(eta) cos t)^(nu-1/2) dt,
//   Q_(nu-1/2)(x) = int_0^inf (x + sinh(eta) cosh u)^(-nu-1/2) du,
// both of smooth, even integrands that die off (the first is periodic), so
// that the trapezoidal rule converges faster than any power of its step.
// P's integrand is about e^(z cos t), z = nu sinh(eta), which the rule with
// 8 + 0.9 z steps over [0, pi] gets to a part in 1e18; Q's is taken in steps
// of 1/4 (a part in 1e17, its strip of analyticity being pi/2 wide) until it
// has fallen below e^-41.5. Bases are written 1 + (x - 1 + ...) so that they
// keep the digits of a nearly closed hole.
double RatioByIntegrals(double nu, const Shape& shape) {
    const double z = nu * shape.sinhEta;
    const int pSteps = 8 + static_cast<int>(std::ceil(0.9 * z));
    double p = 0.0;
    for (int i = 0; i <= pSteps; ++i) {
        const double t = std::numbers::pi * i / pSteps;
        const double value =
            std::exp((nu - 0.5) * std::log1p(shape.xMinusOne + shape.sinhEta * std::cos(t)));
        p += (i == 0 || i == pSteps) ? 0.5 * value : value;
    }
    p /= pSteps;

    constexpr double kStep = 0.25;
    const double lastBase = std::expm1(41.5 / (nu + 0.5));
    const double last = std::acosh(std::max(1.0, (lastBase - shape.xMinusOne) / shape.sinhEta));
    const int qSteps = static_cast<int>(std::ceil(last / kStep));
    double q = 0.0;
    for (int i = 0; i <= qSteps; ++i) {
        const double value = std::exp(
            -(nu + 0.5) * std::log1p(shape.xMinusOne + shape.sinhEta * std::cosh(i * kStep)));
        q += i == 0 ? 0.5 * value : value;
    }
    return q * kStep / p;
}

// The integral of Q_(nu-1/2) / P_(nu-1/2) over nu from kHeadTerms on. In t =
// nu eta the ratio is near 2 K0(t) / I0(t): like -ln t below t = 1, so taken
// in ln nu there, and like e^(-2t) above, in panels widening with t up to 20
// (the rest is below 1e-17 of the sum).
double TailIntegral(const Shape& shape) {
    static const GaussLegendreRule kRule = MakeGaussLegendreRule(12);
    const auto byNu = [&](double nu) { return RatioByIntegrals(nu, shape); };
    const auto byLogNu = [&](double s) {
        const double nu = std::exp(s);
        return nu * RatioByIntegrals(nu, shape);
    };
    // From ln kHeadTerms to t = 1 in panels of at most 2 in ln nu.
    const double from = std::log(static_cast<double>(kHeadTerms));
    const double to = -std::log(shape.eta);
    const int panels = std::max(1, static_cast<int>(std::ceil((to - from) / 2.0)));
    double sum = 0.0;
    for (int i = 0; i < panels; ++i) {
        sum += Integrate(kRule, from + (to - from) * i / panels,
                         from + (to - from) * (i + 1) / panels, byLogNu);
    }
    constexpr std::array<double, 5> kEdges = {1.0, 3.0, 7.0, 13.0, 20.0};
    for (std::size_t i = 0; i + 1 < kEdges.size(); ++i) {
        sum += Integrate(kRule, kEdges[i] / shape.eta, kEdges[i + 1] / shape.eta, byNu);
    }
    return sum;
}

// Gregory's formula for the rest of a sum from its first values f_0, f_1, ...:
//   sum over k >= 0 of f_k = integral from 0 of f + sum over j of G_(j+1) D^j f_0,
// D^j the forward differences and G the Gregory coefficients. f here varies
// on the scale of kHeadTerms, so ten differences leave under 1e-14 of it.
double GregoryCorrection(std::vector<double> values) {
    constexpr std::array<double, 11> kGregory = {
        1.0 / 2,        -1.0 / 12,     1.0 / 24,           -19.0 / 720,      3.0 / 160,
        -863.0 / 60480, 275.0 / 24192, -33953.0 / 3628800, 8183.0 / 1036800, -3250433.0 / 479001600,
        4671.0 / 788480};
    double sum = 0.0;
    for (std::size_t j = 0; j < kGregory.size() && !values.empty(); ++j) {
        sum += kGregory[j] * values[0];
        for (std::size_t k = 0; k + 1 < values.size(); ++k) values[k] = values[k + 1] - values[k];
        values.pop_back();
    }
    return sum;
}

// The same sum for a nearly closed hole, which would take up to millions of
// terms: the first kHeadTerms term by term (both recurrences upward, which
// for Q is safe while n eta stays well below 1), the rest as the integral
// over nu plus Gregory's correction.
double SeriesOfNearlyClosed(const Shape& shape) {
    constexpr int kValues = kHeadTerms + 11;
    const FirstTwo first = FirstToroidalFunctions(shape.eta);
    std::vector<double> ratios(kValues);
    double pPrev = first.p0;
    double p = first.p1;
    double qPrev = first.q0;
    double q = first.q1;
    ratios[0] = qPrev / pPrev;
    ratios[1] = q / p;
    for (int n = 1; n + 1 < kValues; ++n) {
        const double pNext = (2.0 * n * shape.x * p - (n - 0.5) * pPrev) / (n + 0.5);
        const double qNext = (2.0 * n * shape.x * q - (n - 0.5) * qPrev) / (n + 0.5);
        pPrev = p;
        p = pNext;
        qPrev = q;
        q = qNext;
        ratios[static_cast<std::size_t>(n) + 1] = q / p;
    }
    double head = ratios[0];
    for (int n = 1; n < kHeadTerms; ++n) head += 2.0 * ratios[static_cast<std::size_t>(n)];
    const std::vector<double> rest(ratios.begin() + kHeadTerms, ratios.end());
    return head + 2.0 * (TailIntegral(shape) + GregoryCorrection(rest));
}

// Capacitance in pF from sizes already checked.
double ToroidFromSizes(double outerDiameterCm, double tubeDiameterCm) {
    // cosh(eta) = R / r = outer / tube - 1; the hole is outer - 2 x tube.
    const double hole = outerDiameterCm - 2.0 * tubeDiameterCm;
    if (!(hole > 0.0)) throw CalcFault(FaultKind::InvalidArgument);
    const Shape shape = ShapeOf(hole / tubeDiameterCm);
    const double series =
        shape.eta < kNearlyClosedBelowEta ? SeriesOfNearlyClosed(shape) : SeriesTermByTerm(shape);
    // a = sqrt(R^2 - r^2) = r sinh(eta)
    const double a = tubeDiameterCm / 200.0 * shape.sinhEta;
    return RequireFiniteResult(8.0 * kVacuumPermittivity * a * series * 1e12);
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
    if (ToroidLeastCapacitance(tubeDiameterCm) > capacitancePf) {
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

double ToroidLeastCapacitance(double tubeDiameterCm) {
    RequireSize(tubeDiameterCm);
    return ToroidFromSizes(tubeDiameterCm / kFattestTube, tubeDiameterCm);
}

}  // namespace vantrelo
