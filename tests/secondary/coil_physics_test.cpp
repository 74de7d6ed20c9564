#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "invalid_argument.h"
#include "numeric/calc_fault.h"
#include "resonance/resonant_frequency.h"
#include "secondary/current_sheet_inductance.h"
#include "secondary/self_capacitance.h"
#include "secondary/sphere_capacitance.h"

namespace vantrelo {
namespace {

struct MedhurstRow {
    double heightOverDiameter;
    double k;          // Medhurst's measured Cself / D, pF per cm
    double tolerance;  // relative
};

TEST(SelfCapacitanceMedhurst, FollowsMedhurstsTable) {
    // The fit meets the table within 2 % at h/D 1 and 2 but runs up to 7.6 %
    // under it at h/D 3 to 5, and 2.2 % under at 10; each row allows what the
    // fit is known to miss by, rounded up.
    const MedhurstRow rows[] = {
        {1.0, 0.46, 0.02}, {2.0, 0.50, 0.02},  {3.0, 0.61, 0.065},
        {4.0, 0.72, 0.08}, {5.0, 0.81, 0.065}, {10.0, 1.32, 0.025},
    };
    for (double diameter : {1.0, 10.0, 58.0}) {
        for (const auto& row : rows) {
            const double expected = row.k * diameter;
            EXPECT_NEAR(SelfCapacitanceMedhurst(diameter, row.heightOverDiameter * diameter),
                        expected, row.tolerance * expected)
                << diameter << " cm, h/D " << row.heightOverDiameter;
        }
    }
}

TEST(NagaokaCoefficient, PublishedValues) {
    const struct {
        double diameterOverLength, coefficient;
    } cases[] = {{0.1, 0.9588}, {1.0, 0.6884}, {2.0, 0.5255}, {4.0, 0.3654}, {10.0, 0.2033}};
    for (const auto& c : cases) {
        EXPECT_NEAR(NagaokaCoefficient(c.diameterOverLength), c.coefficient, 5e-5)
            << c.diameterOverLength;
    }
    // A long coil: 1 - 4x / (3 pi) to first order in x = 2r/l.
    const double x = 1e-5;
    EXPECT_NEAR(NagaokaCoefficient(x), 1.0 - 4.0 * x / (3.0 * std::numbers::pi), 1e-10);
}

TEST(NagaokaCoefficient, KeepsItsDigitsForFlatSheets) {
    // Lorenz's formula worked in 1400-digit arithmetic, which it needs at
    // 2r/l = 1e300 to keep anything of E - k.
    const struct {
        double diameterOverLength, coefficient;
    } cases[] = {
        {0.1, 0.9588071242037229345},
        {1.0, 0.68842260732037668632},
        {2.0, 0.52551002425192747597},
        {4.0, 0.36543189740035401633},
        {10.0, 0.20332351752191326332},
        {100.0, 0.034960245774116152786},
        {300.0, 0.013984599017071991247},
        {1e3, 0.0049618467876171733987},
        {1e7, 1.0825330898738818203e-6},
        {1e8, 1.2291202096497659716e-7},
        {1e9, 1.375707329425651504e-8},
        {1e15, 2.2552300480809647928e-14},
        {1e100, 1.4715135229031236388e-98},
        {1e300, 4.4032559184208346023e-298},
        {std::numeric_limits<double>::max(), 2.5167028390621757911e-306},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(NagaokaCoefficient(c.diameterOverLength), c.coefficient, 1e-15 * c.coefficient)
            << c.diameterOverLength;
    }
}

TEST(NagaokaCoefficient, FallsSmoothlyToTheFlatRing) {
    // A wide short sheet is a ring: L = mu0 N^2 r (ln(8r / l) - 1/2), that is
    // kN = 2 / (pi x) (ln 4x - 1/2), short by a part in x^2 / ln x.
    for (double x : {1e7, 3.3e11, 1e20, 1e154, 1e155, 1e250, 1e308}) {
        const double ring = 2.0 / std::numbers::pi / x * (std::log(4.0) + std::log(x) - 0.5);
        EXPECT_NEAR(NagaokaCoefficient(x), ring, 1e-13 * ring) << x;
    }
    // Positive and falling all the way, by a factor of 2^(1/8) at a time.
    double previous = NagaokaCoefficient(1e-3);
    for (double x = 1e-3 * std::pow(2.0, 0.125); x < 1.7e308; x *= std::pow(2.0, 0.125)) {
        const double coefficient = NagaokaCoefficient(x);
        ASSERT_GT(coefficient, 0.0) << x;
        ASSERT_LT(coefficient, previous) << x;
        previous = coefficient;
    }
    // At 2r/l = 2 the sum about k = 1 takes over from the elliptic
    // integrals: neighbouring doubles agree to rounding.
    const double below = NagaokaCoefficient(std::nextafter(2.0, 0.0));
    const double at = NagaokaCoefficient(2.0);
    EXPECT_NEAR(below, at, 1e-15 * at);
}

TEST(SolenoidInductanceNagaoka, CurrentSheet) {
    // A long coil, 1 cm across, 100 cm long, 1000 turns: mu0 N^2 pi r^2 / l
    // (0.98696044 mH) less the end effect, 1 - 4x/(3 pi) + x^2/8 for x = 2r/l.
    const double x = 0.01;
    const double endlessUh = 4e-7 * std::numbers::pi * 1e6 * std::numbers::pi * 0.005 * 0.005 * 1e6;
    EXPECT_NEAR(SolenoidInductanceNagaoka(1.0, 100.0, 1000.0),
                endlessUh * (1.0 - 4.0 * x / (3.0 * std::numbers::pi) + x * x / 8.0),
                1e-6 * endlessUh);
    // Coil 1 below: 26.06 cm x 76.2 cm, 1001 turns (30-digit reference).
    EXPECT_NEAR(SolenoidInductanceNagaoka(26.06, 76.2, 1001.0), 76615.17097, 1e-3);
    // Inductance goes with the square of the turns.
    EXPECT_DOUBLE_EQ(SolenoidInductanceNagaoka(10.0, 36.2, 2000.0),
                     4.0 * SolenoidInductanceNagaoka(10.0, 36.2, 1000.0));
}

struct BareCoil {
    double diameterCm, heightCm, turns, measuredKHz;
};

TEST(BareSecondary, RingsWhereMeasured) {
    // Bare coils on the bench, no top load: f from the current-sheet
    // inductance and Medhurst's self-capacitance.
    const BareCoil coils[] = {
        {26.06, 76.2, 1001, 148.4},
        {58.0, 160.0, 725, 90.9},
        {58.0, 80.0, 365, 150.7},
    };
    for (const auto& c : coils) {
        const double ls = SolenoidInductanceNagaoka(c.diameterCm, c.heightCm, c.turns);
        const double cself = SelfCapacitanceMedhurst(c.diameterCm, c.heightCm);
        EXPECT_NEAR(ResonantFrequency(ls, cself), c.measuredKHz, 0.02 * c.measuredKHz)
            << c.diameterCm << " x " << c.heightCm << " cm, " << c.turns << " turns";
    }
}

TEST(SphereCapacitance, FourPiE0R) {
    EXPECT_NEAR(SphereCapacitance(30.0), 16.6898, 5e-5);
    EXPECT_NEAR(SphereCapacitance(100.0), 55.6325, 5e-5);
}

TEST(SecondaryPhysics, SizesThatMakeNoCoilAreInvalid) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    testing::ExpectInvalidArgument({
        {"Medhurst D 0", [] { SelfCapacitanceMedhurst(0.0, 10.0); }},
        {"Medhurst D < 0", [] { SelfCapacitanceMedhurst(-10.0, 10.0); }},
        {"Medhurst h 0", [] { SelfCapacitanceMedhurst(10.0, 0.0); }},
        {"Medhurst h NaN", [=] { SelfCapacitanceMedhurst(10.0, nan); }},
        {"Medhurst D inf", [=] { SelfCapacitanceMedhurst(inf, 10.0); }},
        {"sphere 0", [] { SphereCapacitance(0.0); }},
        {"sphere < 0", [] { SphereCapacitance(-30.0); }},
        {"sphere inf", [=] { SphereCapacitance(inf); }},
        {"Nagaoka D 0", [] { SolenoidInductanceNagaoka(0.0, 36.2, 1000.0); }},
        {"Nagaoka l < 0", [] { SolenoidInductanceNagaoka(10.0, -36.2, 1000.0); }},
        {"Nagaoka N 0", [] { SolenoidInductanceNagaoka(10.0, 36.2, 0.0); }},
        {"Nagaoka N NaN", [=] { SolenoidInductanceNagaoka(10.0, 36.2, nan); }},
        {"coefficient 0", [] { NagaokaCoefficient(0.0); }},
    });
}

}  // namespace
}  // namespace vantrelo
