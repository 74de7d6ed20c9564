// The conical primary: its two limits against the flat spiral and the
// solenoid, a cone between against its rings summed pair by pair, the turns
// solve on its rings, the conductor length of every shape, and the faults.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "invalid_argument.h"
#include "primary/coupling.h"
#include "primary/mutual_inductance.h"
#include "primary/primary_rings.h"
#include "primary/turns_for_inductance.h"

namespace vantrelo {
namespace {

constexpr double kPi = std::numbers::pi;

// The secondary of the examples: 10 cm across, 1000 turns over 36.2 cm.
const SecondaryWinding kSecondary{10.0, 36.2, 1000.0, 0.0};

void ExpectSameCoil(const PrimaryCoil& cone, const PrimaryCoil& other, const std::string& name) {
    const double lp = PrimaryRingInductance(other);
    const double m = MutualInductance(other, kSecondary);
    EXPECT_NEAR(PrimaryRingInductance(cone), lp, 1e-12 * lp) << name;
    EXPECT_NEAR(MutualInductance(cone, kSecondary), m, 1e-12 * m) << name;
    EXPECT_NEAR(CouplingCoefficient(cone, kSecondary), CouplingCoefficient(other, kSecondary), 1e-12) << name;
}

TEST(ConicalPrimary, FlatItIsTheSpiralOfTheSameRingsAndUprightTheSolenoid) {
    // The spiral's inner diameter is its winding's inner edge, half a pitch
    // inside the cone's first turn. Upright, wire as wide as the gap, so
    // that the solenoid's wire (half its pitch) is the cone's.
    struct Case {
        double inner, turns, wire, gap, height;
    } const cases[] = {
        {16.2, 12.0, 0.6, 0.6, 0.0},
        {30.0, 8.5, 0.95, 1.0, -5.0},  // a fractional last turn, below the base
        {21.0, 1.0, 1.0, 0.0, 3.0},    // a single turn, touching nothing
        {40.0, 30.25, 0.3, 0.3, 12.0},
    };
    for (const Case& c : cases) {
        const double pitch = c.wire + c.gap;
        const std::string name = std::to_string(c.inner) + " / " + std::to_string(c.turns);
        ExpectSameCoil(ConicalPrimary{c.inner, c.turns, c.wire, c.gap, 0.0, c.height},
                       FlatSpiralPrimary{c.inner - pitch, c.turns, c.wire, c.gap, c.height}, name + " at 0");
        ExpectSameCoil(ConicalPrimary{c.inner, c.turns, c.wire, c.wire, 90.0, c.height},
                       SolenoidPrimary{c.inner, c.turns, 2.0 * c.wire, c.height}, name + " at 90");
    }
}

// Sum of M over every pair of the cone's rings, each placed by hand: turn j
// at radius Di/2 + j p cos(a), height h + j p sin(a), the self term one wire
// radius apart; and its M with the secondary's rings.
struct RingSums {
    double self = 0.0;
    double mutual = 0.0;
};

RingSums PlainSums(const ConicalPrimary& cone, const SecondaryWinding& s) {
    const double pitch = cone.wireDiameterCm + cone.gapCm;
    const double angle = cone.angleDeg * kPi / 180.0;
    std::vector<std::pair<double, double>> rings;  // radius, height
    for (int j = 0; j < cone.turns; ++j) {
        rings.emplace_back(cone.innerDiameterCm / 2.0 + j * pitch * std::cos(angle),
                           cone.heightCm + j * pitch * std::sin(angle));
    }
    const double secondaryPitch = s.windingHeightCm / s.turns;
    RingSums sums;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const auto [a, za] = rings[i];
        sums.self += MutualInductanceOfRings(a, a, cone.wireDiameterCm / 2.0);
        for (std::size_t j = 0; j < rings.size(); ++j) {
            if (i != j) sums.self += MutualInductanceOfRings(a, rings[j].first, za - rings[j].second);
        }
        for (int k = 0; k < s.turns; ++k) {
            sums.mutual += MutualInductanceOfRings(a, s.diameterCm / 2.0, za - (s.heightCm + k * secondaryPitch));
        }
    }
    return sums;
}

TEST(ConicalPrimary, BetweenItIsItsRingsSummedPairByPair) {
    const ConicalPrimary cones[] = {
        {16.2, 12.0, 0.6, 0.6, 30.0, 0.0},
        {16.2, 12.0, 0.6, 0.6, 60.0, -3.0},
        {24.0, 9.0, 0.95, 0.5, 20.0, 2.0},
        {12.0, 40.0, 0.3, 0.2, 45.0, -10.0},
    };
    for (const ConicalPrimary& cone : cones) {
        const RingSums plain = PlainSums(cone, kSecondary);
        EXPECT_NEAR(PrimaryRingInductance(cone), plain.self, 1e-4 * plain.self) << cone.angleDeg;
        EXPECT_NEAR(MutualInductance(cone, kSecondary), plain.mutual, 1e-4 * plain.mutual) << cone.angleDeg;
    }
    // Steeper, the same turns gather at smaller radii: less inductance.
    double previous = HUGE_VAL;
    for (double angle : {0.0, 15.0, 30.0, 45.0, 60.0, 75.0, 90.0}) {
        const double lp = PrimaryRingInductance(ConicalPrimary{16.2, 12.0, 0.6, 0.6, angle, 0.0});
        EXPECT_LT(lp, previous) << angle;
        previous = lp;
    }
}

TEST(ConicalPrimary, TheTurnsSolveRunsOnItsRings) {
    const ConicalPrimary cone{16.2, 77.0, 0.6, 0.6, 30.0, 0.0};  // its own turns play no part
    EXPECT_THROW(WheelerInductance(cone), CalcFault);             // Wheeler has no cone
    EXPECT_FALSE(WheelerRange(cone));
    EXPECT_EQ(PrimaryInductance(cone), PrimaryRingInductance(cone));
    const FlatSpiralPrimary spiral{15.0, 12.0, 0.6, 0.6, 0.0};
    EXPECT_EQ(PrimaryInductance(spiral), WheelerInductance(spiral));
    for (double turns : {0.5, 3.37, 10.0, 12.0, 47.25, 999.0}) {
        ConicalPrimary wound = cone;
        wound.turns = turns;
        const double target = PrimaryRingInductance(wound);
        EXPECT_NEAR(TurnsForInductance(cone, target), turns, 0.005) << turns;
    }
    ConicalPrimary most = cone;
    most.turns = kMostPrimaryTurns;
    EXPECT_THROW(TurnsForInductance(cone, PrimaryRingInductance(most) * 1.001), CalcFault);
}

TEST(PrimaryConductorLength, EachTurnAHelixTurnAtItsMeanRadius) {
    const auto helix = [](double radius, double pitch) { return std::hypot(2.0 * kPi * radius, pitch); };
    struct Case {
        std::string name;
        PrimaryCoil primary;
        double turns;
        double expectedCm;
    } const cases[] = {
        {"solenoid, 10 turns", SolenoidPrimary{20.0, 3.0, 1.0, 0.0}, 10.0, 10.0 * helix(10.0, 1.0)},
        {"solenoid, 2.5 turns", SolenoidPrimary{20.0, 3.0, 1.0, 0.0}, 2.5, 2.5 * helix(10.0, 1.0)},
        {"no turns", SolenoidPrimary{20.0, 3.0, 1.0, 0.0}, 0.0, 0.0},
        {"spiral, 2.25 turns", FlatSpiralPrimary{10.0, 3.0, 0.5, 0.5, 0.0}, 2.25,
         helix(5.5, 1.0) + helix(6.5, 1.0) + 0.25 * helix(7.5, 1.0)},
        {"cone upright is the solenoid", ConicalPrimary{20.0, 3.0, 0.4, 0.6, 90.0, 0.0}, 10.0,
         10.0 * helix(10.0, 1.0)},
        {"cone flat is the spiral", ConicalPrimary{11.0, 3.0, 0.5, 0.5, 0.0, 0.0}, 2.25,
         helix(5.5, 1.0) + helix(6.5, 1.0) + 0.25 * helix(7.5, 1.0)},
        {"cone at 60 degrees, 2 turns", ConicalPrimary{20.0, 3.0, 1.0, 1.0, 60.0, 0.0}, 2.0,
         helix(10.0, 2.0) + helix(11.0, 2.0)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PrimaryConductorLengthCm(c.primary, c.turns), c.expectedCm, 1e-9 * (1.0 + c.expectedCm))
            << c.name;
    }
    // Against the arc length of the spiral itself, r = 10 + theta / (2 pi)
    // cm over ten turns, by the midpoint rule.
    double arc = 0.0;
    const int steps = 200000;
    const double dTheta = 20.0 * kPi / steps;
    for (int i = 0; i < steps; ++i) {
        const double r = 10.0 + (i + 0.5) * dTheta / (2.0 * kPi);
        arc += std::hypot(r, 1.0 / (2.0 * kPi)) * dTheta;
    }
    EXPECT_NEAR(PrimaryConductorLengthCm(FlatSpiralPrimary{20.0, 1.0, 0.5, 0.5, 0.0}, 10.0), arc, 1e-6 * arc);
}

TEST(ConicalPrimary, FaultTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto cone = [](auto change) {
        ConicalPrimary p{16.2, 12.0, 0.6, 0.6, 30.0, 0.0};
        change(p);
        return PrimaryCoil{p};
    };
    const PrimaryCoil good = cone([](ConicalPrimary&) {});
    testing::ExpectInvalidArgument({
        {"angle below 0", [&] { PrimaryRingInductance(cone([](auto& p) { p.angleDeg = -0.1; })); }},
        {"angle past 90", [&] { MutualInductance(cone([](auto& p) { p.angleDeg = 90.1; }), kSecondary); }},
        {"angle NaN", [&] { CouplingCoefficient(cone([=](auto& p) { p.angleDeg = nan; }), kSecondary); }},
        {"inner diameter 0", [&] { PrimaryRingInductance(cone([](auto& p) { p.innerDiameterCm = 0.0; })); }},
        {"wire 0", [&] { PrimaryRingInductance(cone([](auto& p) { p.wireDiameterCm = 0.0; })); }},
        {"gap < 0", [&] { PrimaryRingInductance(cone([](auto& p) { p.gapCm = -0.1; })); }},
        {"turns 0", [&] { PrimaryRingInductance(cone([](auto& p) { p.turns = 0.0; })); }},
        {"over 1000 turns", [&] { PrimaryRingInductance(cone([](auto& p) { p.turns = 1000.5; })); }},
        {"height NaN", [&] { MutualInductance(cone([=](auto& p) { p.heightCm = nan; }), kSecondary); }},
        {"turns solve, angle past 90", [&] { TurnsForInductance(cone([](auto& p) { p.angleDeg = 91.0; }), 20.0); }},
        {"length of turns < 0", [&] { PrimaryConductorLengthCm(good, -1.0); }},
        {"length of turns NaN", [&] { PrimaryConductorLengthCm(good, nan); }},
        {"length of over 1000 turns", [&] { PrimaryConductorLengthCm(good, 1001.0); }},
        {"length of a bad cone", [&] { PrimaryConductorLengthCm(cone([](auto& p) { p.wireDiameterCm = -1.0; }), 5.0); }},
    });
}

}  // namespace
}  // namespace vantrelo
