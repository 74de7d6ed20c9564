#include "secondary/toroid_capacitance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "numeric/calc_fault.h"
#include "invalid_argument.h"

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
        {"hole all but closed", [] { ToroidCapacitance(1.0, 0.5 - 1e-13); }},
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
