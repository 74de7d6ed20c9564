// The pieces of the field solve against closed forms: single conductors with
// and without the floor, and the winding's section inductances.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "field/distributed_secondary.h"
#include "field/field_mesh.h"
#include "field/field_system.h"
#include "secondary/current_sheet_inductance.h"

namespace vantrelo::field {
namespace {

constexpr double kPi = std::numbers::pi;

// Meshes the one conductor alone, with an empty winding span, at the given fineness; `floor`
// decides whether the ground plane enters the capacitance.
double CapacitanceOf(const Conductor& conductor, bool floor, double fineness = 1.0) {
    MeshOptions options;
    options.fineness = fineness;
    return Capacitance(MeshConductors({conductor}, WindingSpan{}, options), floor);
}

// The sphere over the floor by its image series, in pF: radius a, centre h
// above the floor, cosh(alpha) = h / a.
double SphereOverFloorPf(double a, double h) {
    // `acosh` needs h >= a, so the sphere must not cut the floor. For a = 0.15 and h = 0.30,
    // cosh(alpha) = 2, alpha ≈ 1.317 and sinh(alpha) = √3.
    const double alpha = std::acosh(h / a);
    double sum = 0.0;
    // The terms fall roughly like exp(-n·alpha). At alpha ≈ 1.317 the first term is about 0.577,
    // so 199 terms are far past convergence.
    for (int n = 1; n < 200; ++n) sum += 1.0 / std::sinh(n * alpha);
    // The constant is the vacuum permittivity in F/m with lengths in metres; the factor 1e12 turns
    // farads into picofarads.
    return 4.0 * kPi * 8.8541878128e-12 * a * std::sinh(alpha) * sum * 1e12;
}

TEST(FieldPartsTest, SingleConductorsMatchTheirClosedForms) {
    // An arc from -π/2 to π/2 about an axis point revolves into a sphere; a full arc from -π to π
    // revolves into a torus.
    const Conductor sphere{Role::TopLoad, Curve::Arc({0.0, 10.0}, 0.15, -kPi / 2, kPi / 2), true};
    const Conductor bigTorus{Role::TopLoad, Curve::Arc({0.375, 10.0}, 0.125, -kPi, kPi), true};
    const Conductor torus{Role::TopLoad, Curve::Arc({0.225, 10.0}, 0.075, -kPi, kPi), true};
    const Conductor disc{Role::TopLoad, Curve::Segment({0.0, 10.0}, {0.5, 10.0}), false};
    const Conductor sphereOverFloor{Role::TopLoad, Curve::Arc({0.0, 0.30}, 0.15, -kPi / 2, kPi / 2), true};
    struct Case {
        const char* name;
        Conductor conductor;
        bool floor;
        double expectedPf;
    } const cases[] = {
        {"sphere D 30 cm, isolated: 4 pi e0 r", sphere, false, 16.6898},
        {"torus 100 x 25 cm, exact series", bigTorus, false, 43.0008},
        {"torus 60 x 15 cm, exact series", torus, false, 25.8005},
        {"thin disc D 1 m: 8 e0 a", disc, false, 8.0 * 8.8541878128e-12 * 0.5 * 1e12},
        {"sphere D 30 cm, centre 30 cm over the floor", sphereOverFloor, true, SphereOverFloorPf(0.15, 0.30)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CapacitanceOf(c.conductor, c.floor), c.expectedPf, 1e-3 * c.expectedPf) << c.name;
    }
    // Pins the series helper to a fixed number, so the floor case does not rest on the helper
    // alone.
    EXPECT_NEAR(SphereOverFloorPf(0.15, 0.30), 22.3820, 1e-4);
}

TEST(FieldPartsTest, TheFloorOnlyAddsCapacitanceAndFadesWithHeight) {
    const auto sphereAt = [](double height) {
        return Conductor{Role::TopLoad, Curve::Arc({0.0, height}, 0.15, -kPi / 2, kPi / 2), true};
    };
    const double isolated = CapacitanceOf(sphereAt(1.0), false);
    double previous = 1e9;
    // The lowest height leaves a 1 cm gap under a 15 cm sphere. Starting `previous` at 1e9 lets
    // the first height pass the falling check.
    for (double height : {0.16, 0.3, 1.0, 10.0, 1000.0}) {
        const double over = CapacitanceOf(sphereAt(height), true);
        EXPECT_GT(over, isolated) << height;
        EXPECT_LT(over, previous) << height;
        previous = over;
    }
    EXPECT_NEAR(previous, isolated, 1e-4 * isolated);
}

TEST(FieldPartsTest, SectionInductancesAddUpToTheWholeWinding) {
    for (int sections : {1, 12, 24}) {
        // Summing every entry, mutual terms included, must give the whole winding's inductance;
        // the factor 1e6 scales the sum to the closed form's units.
        const Eigen::MatrixXd m = SectionInductances({20.0, 70.0, 1000.0, sections});
        EXPECT_NEAR(m.sum() * 1e6, SolenoidInductanceNagaoka(20.0, 70.0, 1000.0), 1e-9 * m.sum() * 1e6)
            << sections;
        EXPECT_LT((m - m.transpose()).norm(), 1e-15);
        // Each section couples less with those farther away.
        for (int l = 1; l < sections; ++l) EXPECT_LT(m(0, l), m(0, l - 1)) << sections;
    }
}

}  // namespace
}  // namespace vantrelo::field
