/*
 * Checks the mutual inductance, ring inductance and coupling coefficient of flat spiral and
 * solenoid primaries against a secondary winding. Some tests use physical limits: coincident equal
 * coils couple fully, and a single turn around a long coil links its whole flux. Others check
 * plausible ranges, growth with height, closeness to Wheeler's formulas and smoothness across
 * fractional turns. A plain reference is built by placing every turn as a weighted ring
 * (ReferenceRings) and summing ring-pair mutual inductances (PairSum), and the block sums must
 * match it. The fault table checks that bad fields are rejected.
 */
#include "primary/coupling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "invalid_argument.h"
#include "numeric/calc_fault.h"
#include "primary/mutual_inductance.h"
#include "primary/turns_for_inductance.h"
#include "secondary/current_sheet_inductance.h"

namespace vantrelo {
namespace {

// The secondary of the examples: 10 cm across, 1000 turns of 0.362 mm wire.
const SecondaryWinding kSecondary{10.0, 36.2, 1000.0, 0.0};

// The tolerance is 0.01 in k, so the ring model only has to come close to full coupling.
TEST(CouplingCoefficient, CoincidentEqualCoilsAreFullyCoupled) {
    // A solenoid primary wound exactly over the secondary's turns.
    const SecondaryWinding coils[] = {
        kSecondary,
        {10.0, 40.0, 400.0, 0.0},
        {20.0, 20.0, 100.0, -3.0},
        {30.0, 15.0, 50.0, 0.0},
        {10.0, 20.0, 200.5, 0.0},  // a fractional last turn on both
    };
    for (const auto& s : coils) {
        // The pitch is the secondary's turn spacing, so each primary turn lands on a secondary
        // turn; for kSecondary this is 36.2 / 1000 = 0.0362 cm.
        const PrimaryCoil p =
            SolenoidPrimary{s.diameterCm, s.turns, s.windingHeightCm / s.turns, s.heightCm};
        EXPECT_NEAR(CouplingCoefficient(p, s), 1.0, 0.01)
            << s.diameterCm << " x " << s.windingHeightCm << " cm, " << s.turns << " turns";
    }
}

TEST(MutualInductance, OneTurnAroundALongCoilLinksItsWholeFlux) {
    // A turn of 7 cm radius at the middle of a coil 400 cm long, 5 cm radius,
    // n turns per metre: M = mu0 n pi a^2, less the flux lost to the ends and
    // returning outside (6e-4 here). 20,000 turns go 2,000 rings at a time.
    const PrimaryCoil ring = SolenoidPrimary{14.0, 1.0, 1.0, 0.0};
    for (double turns : {2000.0, 20000.0}) {
        // A height of -200 cm centres the 400 cm coil on the ring at height 0, away from both
        // ends.
        const SecondaryWinding longCoil{10.0, 400.0, turns, -200.0};
        // Turns per metre over 4 m: 2000 turns give n = 500, so mu0 n pi a^2 = 4.93e-6 H, which
        // the 1e6 factor turns into 4.93 on the scale MutualInductance is compared on.
        const double n = turns / 4.0;
        const double flux = 1.25663706212e-6 * n * std::numbers::pi * 0.05 * 0.05 * 1e6;
        EXPECT_NEAR(MutualInductance(ring, longCoil), flux * (1.0 - 6e-4), 2e-4 * flux) << turns;
    }
}

// Pairs a named primary with its secondary, so failures report which arrangement broke.
struct TypicalCase {
    std::string name;
    PrimaryCoil primary;
    SecondaryWinding secondary;
};

TEST(CouplingCoefficient, TypicalCoilsCoupleLoosely) {
    const TypicalCase cases[] = {
        {"flat spiral level with the base", FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 0.0},
         kSecondary},
        {"flat spiral 5 cm below", FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, -5.0}, kSecondary},
        {"solenoid below the base", SolenoidPrimary{20.0, 10.0, 1.2, -5.0}, kSecondary},
        {"large coil", FlatSpiralPrimary{70.0, 12.0, 1.0, 1.0, 0.0}, {58.0, 160.0, 725.0, 0.0}},
    };
    for (const auto& c : cases) {
        // k must stay between 0.05 and 0.25 for these loosely coupled arrangements.
        const double k = CouplingCoefficient(c.primary, c.secondary);
        EXPECT_GE(k, 0.05) << c.name;
        EXPECT_LE(k, 0.25) << c.name;
    }
}

TEST(CouplingCoefficient, GrowsAsThePrimaryRisesAlongTheSecondary) {
    // Starting from 0, the first height only needs a positive k; each later, higher spiral must
    // beat the one before.
    double previous = 0.0;
    for (double height : {-10.0, -5.0, 0.0, 5.0, 15.0}) {
        const double k =
            CouplingCoefficient(FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, height}, kSecondary);
        EXPECT_GT(k, previous) << height;
        previous = k;
    }
}

// The coupling as a plain sum over every pair of rings, placed as the
// header describes them: the reference for the block sums.
struct Ring {
    // weight is the share of a turn the ring carries: 1 for whole turns, the leftover fraction for
    // the last one, or turns / 2000 for a lumped ring.
    double radiusCm, heightCm, weight;
};

struct Rings {
    std::vector<Ring> rings;
    // Used as the self-term spacing in PairSum, and averaged between two sets as their closest
    // allowed approach.
    double wireRadiusCm;
};

// Turns i = 0, 1, ... of weight 1 at place(i), the last one of what is left.
template <typename Place>
std::vector<Ring> TurnRings(double turns, Place place) {
    std::vector<Ring> rings;
    // The loop counter is compared with a fractional count, so 200.5 turns give rings 0 to 200,
    // and the last has weight min(1, 0.5) = 0.5.
    for (int i = 0; i < turns; ++i) {
        const auto [radius, height] = place(i);
        rings.push_back({radius, height, std::min(1.0, turns - i)});
    }
    return rings;
}

Rings ReferenceRings(const PrimaryCoil& primary) {
    if (const auto* s = std::get_if<SolenoidPrimary>(&primary)) {
        return {TurnRings(s->turns,
                          [&](int i) {
                              return std::pair{s->diameterCm / 2.0, s->heightCm + i * s->pitchCm};
                          }),
                s->pitchCm / 4.0};
    }
    const auto& f = std::get<FlatSpiralPrimary>(primary);
    const double pitch = f.wireDiameterCm + f.gapCm;
    return {TurnRings(f.turns,
                      [&](int i) {
                          // Each spiral turn sits half a pitch out from the previous edge; for 15
                          // cm inner diameter and pitch 1.2, the first ring has radius 7.5 + 0.6 =
                          // 8.1 cm.
                          return std::pair{f.innerDiameterCm / 2.0 + (i + 0.5) * pitch, f.heightCm};
                      }),
            f.wireDiameterCm / 2.0};
}

Rings ReferenceRings(const SecondaryWinding& s) {
    const double pitch = s.windingHeightCm / s.turns;
    // Up to 2000 turns, every turn becomes its own ring, and the wire radius is half the pitch.
    if (s.turns <= 2000.0) {
        return {TurnRings(s.turns,
                          [&](int i) {
                              return std::pair{s.diameterCm / 2.0, s.heightCm + i * pitch};
                          }),
                pitch / 2.0};
    }
    // Beyond 2000 turns, 2000 lumped rings sit at the centres of equal slices, moved down half a
    // pitch to match the turn-by-turn placement. For 20,000 turns over 100 cm: pitch 0.005,
    // stretch 0.05, ring i at (i + 0.5) * 0.05 - 0.0025, weight 10.
    const double stretch = s.windingHeightCm / 2000.0;
    std::vector<Ring> rings;
    for (int i = 0; i < 2000; ++i) {
        rings.push_back(
            {s.diameterCm / 2.0, s.heightCm + (i + 0.5) * stretch - 0.5 * pitch, s.turns / 2000.0});
    }
    return {rings, pitch / 2.0};
}

// Sum of M over every pair of one ring from each set; rings closer than
// `closest` are held that far apart; with `self`, a ring and itself count as
// two rings one wire radius apart.
double PairSum(const Rings& one, const Rings& other, double closest, bool self) {
    double sum = 0.0;
    for (std::size_t i = 0; i < one.rings.size(); ++i) {
        const Ring& a = one.rings[i];
        for (std::size_t j = 0; j < other.rings.size(); ++j) {
            const Ring& b = other.rings[j];
            const double radial = a.radiusCm - b.radiusCm;
            double axial = a.heightCm - b.heightCm;
            // Only meaningful when both arguments are the same set; a ring's self term is taken at
            // one wire radius along the axis.
            if (self && i == j) {
                axial = one.wireRadiusCm;
            } else if (radial * radial + axial * axial < closest * closest) {
                axial = std::sqrt(closest * closest - radial * radial);
            }
            sum += a.weight * b.weight * MutualInductanceOfRings(a.radiusCm, b.radiusCm, axial);
        }
    }
    return sum;
}

TEST(CouplingCoefficient, BlockSumsAgreeWithThePlainPairSum) {
    const TypicalCase cases[] = {
        {"flat spiral level with the base", FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 0.0},
         kSecondary},
        {"solenoid below the base", SolenoidPrimary{20.0, 10.0, 1.2, -5.0}, kSecondary},
        {"coincident equal coils", SolenoidPrimary{10.0, 1000.0, 0.0362, 0.0}, kSecondary},
        {"coincident, half turns",
         SolenoidPrimary{10.0, 200.5, 20.0 / 200.5, 0.0},
         {10.0, 20.0, 200.5, 0.0}},
        // 1000 primary turns against 2000 rings of a 20,000-turn winding.
        {"large spiral well below",
         FlatSpiralPrimary{40.0, 1000.0, 0.1, 0.1, -20.0},
         {20.0, 100.0, 20000.0, 0.0}},
        {"solenoid on the winding",
         SolenoidPrimary{20.0, 1000.0, 0.1, 0.0},
         {20.0, 100.0, 20000.0, 0.0}},
        {"solenoid just inside",
         SolenoidPrimary{19.9, 999.5, 0.1, 0.03},
         {20.0, 100.0, 1999.5, 0.0}},
        {"spiral cutting the winding",
         FlatSpiralPrimary{10.0, 1000.0, 0.1, 0.1, 50.0},
         {20.0, 100.0, 20000.0, 0.0}},
        {"spiral from the axis",
         FlatSpiralPrimary{0.0, 999.3, 0.05, 0.0, 10.0},
         {20.0, 100.0, 1999.0, 0.0}},
    };
    for (const auto& c : cases) {
        const Rings p = ReferenceRings(c.primary);
        const Rings s = ReferenceRings(c.secondary);
        // The primary's self sum includes each ring against itself at one wire radius.
        const double lp = PairSum(p, p, p.wireRadiusCm, true);
        // Primary and secondary rings may sit no closer than the mean of their two wire radii,
        // which matters where a coil is wound on or cuts through the winding.
        const double m = PairSum(p, s, 0.5 * (p.wireRadiusCm + s.wireRadiusCm), false);
        // The secondary is taken as a current sheet, so k = m / sqrt(lp * ls) mixes the ring sum
        // with the sheet formula, just as the reference does.
        const double ls = SolenoidInductanceNagaoka(c.secondary.diameterCm,
                                                    c.secondary.windingHeightCm, c.secondary.turns);
        EXPECT_NEAR(PrimaryRingInductance(c.primary), lp, 1e-4 * lp) << c.name;
        // The abs keeps the tolerance positive even if m comes out negative.
        EXPECT_NEAR(MutualInductance(c.primary, c.secondary), m, 1e-4 * std::abs(m)) << c.name;
        EXPECT_NEAR(CouplingCoefficient(c.primary, c.secondary), m / std::sqrt(lp * ls), 1e-4)
            << c.name;
    }
}

TEST(PrimaryRingInductance, CloseToWheeler) {
    // Wheeler's formulas treat the winding as a current sheet; the rings of
    // round wire with gaps come out a few percent lower.
    const PrimaryCoil primaries[] = {
        FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 0.0},
        FlatSpiralPrimary{30.0, 8.0, 0.95, 1.0, 0.0},
        SolenoidPrimary{20.0, 10.0, 1.2, 0.0},
        SolenoidPrimary{30.0, 8.0, 2.0, 0.0},
    };
    for (const auto& p : primaries) {
        const double wheeler = WheelerInductance(p);
        const double rings = PrimaryRingInductance(p);
        // The rings must land below Wheeler's value but within 5 percent of it.
        EXPECT_LT(rings, wheeler);
        EXPECT_GT(rings, 0.95 * wheeler);
    }
}

TEST(PrimaryRingInductance, FractionalTurnsFallBetweenWholeOnes) {
    const auto spiral = [](double turns) {
        return PrimaryRingInductance(FlatSpiralPrimary{15.0, turns, 0.6, 0.6, 0.0});
    };
    // Half a turn must add inductance, yet less than a whole turn does.
    EXPECT_LT(spiral(12.0), spiral(12.5));
    EXPECT_LT(spiral(12.5), spiral(13.0));
    // Just above a whole number of turns, the value must not jump, so the partial ring enters with
    // a weight near zero.
    EXPECT_NEAR(spiral(12.0 + 1e-9), spiral(12.0), 1e-6);
}

TEST(CouplingCoefficient, FaultTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FlatSpiralPrimary spiral{15.0, 12.0, 0.6, 0.6, 0.0};
    const SolenoidPrimary solenoid{20.0, 10.0, 1.2, 0.0};
    // Each factory starts from a valid coil and applies one change, so every row fails on that one
    // field alone.
    const auto withSpiral = [](auto change) {
        FlatSpiralPrimary p{15.0, 12.0, 0.6, 0.6, 0.0};
        change(p);
        return PrimaryCoil{p};
    };
    const auto withSolenoid = [](auto change) {
        SolenoidPrimary p{20.0, 10.0, 1.2, 0.0};
        change(p);
        return PrimaryCoil{p};
    };
    const auto withSecondary = [](auto change) {
        SecondaryWinding s = kSecondary;
        change(s);
        return s;
    };
    // Each row pairs a name with a call that must be rejected; the rows cover all three entry
    // points.
    testing::ExpectInvalidArgument({
        {"spiral inner < 0",
         [&] {
             CouplingCoefficient(withSpiral([](auto& p) { p.innerDiameterCm = -1.0; }), kSecondary);
         }},
        {"spiral wire 0",
         [&] {
             CouplingCoefficient(withSpiral([](auto& p) { p.wireDiameterCm = 0.0; }), kSecondary);
         }},
        {"spiral gap < 0",
         [&] { CouplingCoefficient(withSpiral([](auto& p) { p.gapCm = -0.1; }), kSecondary); }},
        {"spiral turns 0",
         [&] { CouplingCoefficient(withSpiral([](auto& p) { p.turns = 0.0; }), kSecondary); }},
        {"spiral height NaN",
         [&] { CouplingCoefficient(withSpiral([=](auto& p) { p.heightCm = nan; }), kSecondary); }},
        {"solenoid diameter 0",
         [&] {
             CouplingCoefficient(withSolenoid([](auto& p) { p.diameterCm = 0.0; }), kSecondary);
         }},
        {"solenoid pitch 0",
         [&] { CouplingCoefficient(withSolenoid([](auto& p) { p.pitchCm = 0.0; }), kSecondary); }},
        {"solenoid over 1000 turns",
         [&] { CouplingCoefficient(withSolenoid([](auto& p) { p.turns = 1001.0; }), kSecondary); }},
        {"secondary diameter < 0",
         [&] {
             CouplingCoefficient(spiral, withSecondary([](auto& s) { s.diameterCm = -10.0; }));
         }},
        {"secondary winding 0",
         [&] {
             CouplingCoefficient(solenoid, withSecondary([](auto& s) { s.windingHeightCm = 0.0; }));
         }},
        {"secondary turns 0",
         [&] { CouplingCoefficient(spiral, withSecondary([](auto& s) { s.turns = 0.0; })); }},
        {"secondary height NaN",
         [&] { MutualInductance(spiral, withSecondary([=](auto& s) { s.heightCm = nan; })); }},
        {"ring inductance, spiral wire NaN",
         [&] { PrimaryRingInductance(withSpiral([=](auto& p) { p.wireDiameterCm = nan; })); }},
    });
}

}  // namespace
}  // namespace vantrelo
