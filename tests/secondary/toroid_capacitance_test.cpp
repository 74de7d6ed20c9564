#include "secondary/toroid_capacitance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "invalid_argument.h"
#include "numeric/calc_fault.h"

namespace vantrelo {
namespace {

// The same series summed another way: each toroidal function from its
// integral over one period,
//   P_(n-1/2)(x) = (1/pi) int_0^pi (x + sqrt(x^2 - 1) cos t)^(n - 1/2) dt,
//   Q_(n-1/2)(x) = (1/sqrt 2) int_0^pi cos(n t) / sqrt(x - cos t) dt,
// by the trapezoidal rule, which for these smooth periodic integrands
// converges faster than any power of the step. No elliptic integral and no
// recurrence.
double ToroidByQuadrature(double outerCm, double tubeCm) {
    const double bigR = (outerCm - tubeCm) / 2.0;
    const double r = tubeCm / 2.0;
    const double x = bigR / r;
    const double s = std::sqrt(x * x - 1.0);
    const int steps = 4000;
    const double h = std::numbers::pi / steps;
    double sum = 0.0;
    for (int n = 0; n < 5000; ++n) {
        double p = 0.0;
        double q = 0.0;
        for (int i = 0; i <= steps; ++i) {
            const double t = i * h;
            const double end = (i == 0 || i == steps) ? 0.5 : 1.0;
            p += end * std::pow(x + s * std::cos(t), n - 0.5);
            q += end * std::cos(n * t) / std::sqrt(x - std::cos(t));
        }
        p *= h / std::numbers::pi;
        q *= h / std::sqrt(2.0);
        const double term = (n == 0 ? 1.0 : 2.0) * q / p;
        sum += term;
        if (std::abs(term) < 1e-18 * sum) break;
    }
    const double aM = std::sqrt(bigR * bigR - r * r) / 100.0;
    return 8.0 * 8.8541878128e-12 * aM * sum * 1e12;
}

TEST(ToroidCapacitance, PublishedValues) {
    EXPECT_NEAR(ToroidCapacitance(100.0, 25.0), 43.0008, 5e-5);
    EXPECT_NEAR(ToroidCapacitance(60.0, 15.0), 25.8005, 5e-5);
}

TEST(ToroidCapacitance, AgreesWithQuadratureFromThinToFat) {
    // Tube / outer from a wire ring to a torus whose hole has nearly closed.
    for (double ratio : {0.005, 0.02, 0.1, 0.25, 0.35, 0.45, 0.49}) {
        const double outer = 30.0;
        const double reference = ToroidByQuadrature(outer, ratio * outer);
        EXPECT_NEAR(ToroidCapacitance(outer, ratio * outer), reference, 1e-9 * reference)
            << "tube / outer " << ratio;
    }
}

TEST(ToroidCapacitance, ScalesWithSizeAndApproachesTheClosedTorus) {
    // Capacitance is proportional to size at a fixed shape.
    EXPECT_NEAR(ToroidCapacitance(300.0, 75.0), 10.0 * ToroidCapacitance(30.0, 7.5),
                1e-12 * ToroidCapacitance(300.0, 75.0));
    // As the hole closes the value settles (towards the torus without a hole)
    // instead of running away or collapsing.
    const double fat = ToroidCapacitance(1.0, 0.49);
    const double nearlyClosed = ToroidCapacitance(1.0, 0.4999);
    const double closer = ToroidCapacitance(1.0, 0.499999);
    EXPECT_GT(nearlyClosed, fat);
    EXPECT_GT(closer, nearlyClosed);
    EXPECT_NEAR(closer, nearlyClosed, 1e-4 * closer);
}

// The series term by term in long double (64 bits of mantissa), from a torus
// of tube 1 and hole x - 1: the ratios of Q downward, P upward.
long double SeriesInLongDouble(long double xMinusOne) {
    const long double pi = std::numbers::pi_v<long double>;
    const long double x = xMinusOne + 1.0L;
    const long double eta = std::log1p(xMinusOne + std::sqrt(xMinusOne * (x + 1.0L)));
    const int terms = static_cast<int>(std::ceil(25.0L / eta)) + 10;
    // K and K - E of parameter m by the arithmetic-geometric mean.
    const auto elliptic = [&](long double m, long double mc, long double& k, long double& kMinusE) {
        long double a = 1.0L, b = std::sqrt(mc), c = std::sqrt(m), weight = 0.5L, sum = weight * m;
        for (int i = 0; i < 64 && c > 1e-12L * a; ++i) {
            const long double next = 0.5L * (a + b);
            b = std::sqrt(a * b);
            c = c * c / (4.0L * next);
            a = next;
            weight *= 2.0L;
            sum += weight * c * c;
        }
        k = pi / (2.0L * a);
        kMinusE = k * sum;
    };
    const long double q = std::exp(-eta);
    long double kWide, kMinusEWide, kNarrow, kMinusENarrow;
    elliptic(-std::expm1(-2.0L * eta), q * q, kWide, kMinusEWide);
    elliptic(q * q, -std::expm1(-2.0L * eta), kNarrow, kMinusENarrow);
    long double pPrev = 2.0L / pi * std::sqrt(q) * kWide;
    long double p = 2.0L / pi * (kWide - kMinusEWide) / std::sqrt(q);
    long double qn = 2.0L * kMinusENarrow / std::sqrt(q);
    std::vector<long double> ratio(static_cast<std::size_t>(terms) + 1);
    long double r = q;
    for (int n = 2 * terms; n >= 2; --n) {
        r = (n - 0.5L) / (2.0L * n * x - (n + 0.5L) * r);
        if (n <= terms) ratio[static_cast<std::size_t>(n)] = r;
    }
    long double sum = 2.0L * std::sqrt(q) * kNarrow / pPrev + 2.0L * qn / p;
    for (int n = 1; n < terms; ++n) {
        const long double next = (2.0L * n * x * p - (n - 0.5L) * pPrev) / (n + 0.5L);
        pPrev = p;
        p = next;
        qn *= ratio[static_cast<std::size_t>(n) + 1];
        sum += 2.0L * qn / p;
    }
    return sum;
}

TEST(ToroidCapacitance, NearlyClosedHolesAgreeWithTheLongSeries) {
    // Holes from 5e-5 of the tube (eta 0.01, where the tail starts to be
    // summed as an integral) to 5e-10 (eta 3e-5, 800,000 terms).
    for (double eta : {0.0101, 0.0099, 3e-3, 1e-3, 1e-4, 3e-5}) {
        const double outer = 2.0 + 2.0 * std::sinh(eta / 2.0) * std::sinh(eta / 2.0);
        const long double hole = outer - 2.0;
        const double reference =
            static_cast<double>(8.0L * 8.8541878128e-12L / 200.0L *
                                std::sqrt(hole * (hole + 2.0L)) * SeriesInLongDouble(hole) * 1e12L);
        EXPECT_NEAR(ToroidCapacitance(outer, 1.0), reference, 1e-13 * reference) << eta;
    }
}

TEST(ToroidCapacitance, SettlesSmoothlyAsTheHoleCloses) {
    // A hole of 2^-k tubes: the capacitance falls towards that of the closed
    // torus in proportion to the hole, so each step halves the change, down
    // to where the change is lost in rounding; it never rises on the way.
    std::vector<double> values;
    for (int k = 10; k <= 51; ++k) {
        values.push_back(ToroidCapacitance(2.0 + std::ldexp(1.0, -k), 1.0));
    }
    for (std::size_t i = 0; i + 2 < values.size(); ++i) {
        const double step = values[i] - values[i + 1];
        const double next = values[i + 1] - values[i + 2];
        EXPECT_GT(step, -1e-15 * values[i]) << "2^-" << 10 + i;
        if (step > 1e-12 * values[i]) {
            EXPECT_NEAR(step / next, 2.0, 0.05) << "2^-" << 10 + i;
        }
    }
    // Where the integral takes over from the term-by-term sum (eta = 0.01),
    // neighbouring outer diameters give neighbouring values: each way is
    // within a few parts in 1e14.
    const double switchOuter = 2.0 + (std::cosh(0.01) - 1.0);
    const double below = ToroidCapacitance(switchOuter - 8 * 4.4e-16, 1.0);
    const double above = ToroidCapacitance(switchOuter + 8 * 4.4e-16, 1.0);
    EXPECT_NEAR(below, above, 1e-13 * above);
    // The narrowest hole a double can tell from none, beside one of 1e-14
    // (which adds about 1e-14 of the value).
    const double last = ToroidCapacitance(1.0, std::nextafter(0.5, 0.0));
    EXPECT_NEAR(last, ToroidCapacitance(1.0 + 1e-14, 0.5), 5e-14 * last);
}

TEST(ToroidOuterDiameterFor, RoundTrips) {
    const struct {
        double outer, tube;
    } cases[] = {{30.0, 7.5},   {100.0, 25.0}, {60.0, 15.0}, {20.5, 10.0},
                 {1000.0, 0.5}, {50.0, 1.0},   {2.0, 0.9}};
    for (const auto& c : cases) {
        const double capacitance = ToroidCapacitance(c.outer, c.tube);
        EXPECT_NEAR(ToroidOuterDiameterFor(capacitance, c.tube), c.outer, 1e-9 * c.outer)
            << c.outer << " x " << c.tube << " cm, " << capacitance << " pF";
    }
}

TEST(ToroidCapacitance, FaultTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    testing::ExpectInvalidArgument({
        {"tube as wide as the outer", [] { ToroidCapacitance(30.0, 30.0); }},
        {"tube wider than the outer", [] { ToroidCapacitance(30.0, 40.0); }},
        {"tube half the outer: no hole", [] { ToroidCapacitance(30.0, 15.0); }},
        {"tube past half the outer", [] { ToroidCapacitance(30.0, 20.0); }},
        {"outer 0", [] { ToroidCapacitance(0.0, 7.5); }},
        {"tube 0", [] { ToroidCapacitance(30.0, 0.0); }},
        {"tube < 0", [] { ToroidCapacitance(30.0, -7.5); }},
        {"outer NaN", [=] { ToroidCapacitance(nan, 7.5); }},
        {"outer inf", [=] { ToroidCapacitance(inf, 7.5); }},
        {"inverse C 0", [] { ToroidOuterDiameterFor(0.0, 7.5); }},
        {"inverse C < 0", [] { ToroidOuterDiameterFor(-10.0, 7.5); }},
        {"inverse tube 0", [] { ToroidOuterDiameterFor(10.0, 0.0); }},
        {"inverse C NaN", [=] { ToroidOuterDiameterFor(nan, 7.5); }},
        // A 25 cm tube cannot make 5 pF: even with the hole closed it has ~24 pF.
        {"inverse C too small", [] { ToroidOuterDiameterFor(5.0, 25.0); }},
        {"inverse C too large", [] { ToroidOuterDiameterFor(1e12, 1.0); }},
    });
}

}  // namespace
}  // namespace vantrelo
