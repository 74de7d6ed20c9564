#include "primary/coupling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <variant>
#include <vector>

#include "numeric/dimension_check.h"
#include "primary/mutual_inductance.h"
#include "secondary/current_sheet_inductance.h"

namespace vantrelo {

namespace {

// Beyond this many turns the secondary is taken as this many equal stretches.
constexpr double kMostSecondaryRings = 2000.0;

struct Ring {
    double radiusCm;
    double heightCm;
    double weight;  // the share of a whole turn's current
};

struct RingSet {
    std::vector<Ring> rings;
    double wireRadiusCm = 0.0;
};

// Whole turns as rings of weight 1, a fractional last turn as one of lesser
// weight; ringAt(i) places ring i.
template <typename Place>
std::vector<Ring> TurnsAsRings(double turns, Place ringAt) {
    const std::size_t count = static_cast<std::size_t>(std::ceil(turns));
    std::vector<Ring> rings;
    rings.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Ring ring = ringAt(static_cast<double>(i));
        ring.weight = std::min(1.0, turns - static_cast<double>(i));
        rings.push_back(ring);
    }
    return rings;
}

double PrimaryTurns(double turns) {
    if (RequireSize(turns) > kMostPrimaryTurns) throw CalcFault(FaultKind::InvalidArgument);
    return turns;
}

RingSet PrimaryRings(const PrimaryCoil& primary) {
    if (const auto* solenoid = std::get_if<SolenoidPrimary>(&primary)) {
        const double radius = RequireSize(solenoid->diameterCm) / 2.0;
        const double turns = PrimaryTurns(solenoid->turns);
        const double pitch = RequireSize(solenoid->pitchCm);
        const double height = RequireFinite(solenoid->heightCm);
        return {TurnsAsRings(turns,
                             [&](double i) {
                                 return Ring{radius, height + i * pitch, 1.0};
                             }),
                pitch / 4.0};
    }
    const auto& spiral = std::get<FlatSpiralPrimary>(primary);
    const double inner = RequireSizeOrZero(spiral.innerDiameterCm) / 2.0;
    const double turns = PrimaryTurns(spiral.turns);
    const double wire = RequireSize(spiral.wireDiameterCm);
    const double pitch = wire + RequireSizeOrZero(spiral.gapCm);
    const double height = RequireFinite(spiral.heightCm);
    return {TurnsAsRings(turns,
                         [&](double i) {
                             return Ring{inner + (i + 0.5) * pitch, height, 1.0};
                         }),
            wire / 2.0};
}

RingSet SecondaryRings(const SecondaryWinding& secondary) {
    const double radius = RequireSize(secondary.diameterCm) / 2.0;
    const double winding = RequireSize(secondary.windingHeightCm);
    const double turns = RequireSize(secondary.turns);
    const double height = RequireFinite(secondary.heightCm);
    const double pitch = winding / turns;
    if (turns <= kMostSecondaryRings) {
        return {TurnsAsRings(turns,
                             [&](double i) {
                                 return Ring{radius, height + i * pitch, 1.0};
                             }),
                pitch / 2.0};
    }
    // Equal stretches of the winding, each a ring at its middle carrying its
    // turns.
    const double stretch = winding / kMostSecondaryRings;
    const double weight = turns / kMostSecondaryRings;
    std::vector<Ring> rings;
    rings.reserve(static_cast<std::size_t>(kMostSecondaryRings));
    for (int i = 0; i < static_cast<int>(kMostSecondaryRings); ++i) {
        rings.push_back({radius, height + (i + 0.5) * stretch - 0.5 * pitch, weight});
    }
    return {std::move(rings), pitch / 2.0};
}

// M of two rings, held at least closest apart (the filaments' distance).
double RingPair(const Ring& one, const Ring& other, double closest) {
    const double radial = one.radiusCm - other.radiusCm;
    double axial = one.heightCm - other.heightCm;
    if (radial * radial + axial * axial < closest * closest) {
        axial = std::sqrt(std::max(0.0, closest * closest - radial * radial));
    }
    return MutualInductanceOfRings(one.radiusCm, other.radiusCm, axial);
}

double SelfInductance(const RingSet& set) {
    const auto& rings = set.rings;
    double sum = 0.0;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Ring& ring = rings[i];
        sum += ring.weight * ring.weight *
               MutualInductanceOfRings(ring.radiusCm, ring.radiusCm, set.wireRadiusCm);
        for (std::size_t j = i + 1; j < rings.size(); ++j) {
            sum += 2.0 * ring.weight * rings[j].weight * RingPair(ring, rings[j], set.wireRadiusCm);
        }
    }
    return sum;
}

double Mutual(const RingSet& primary, const RingSet& secondary) {
    const double closest = 0.5 * (primary.wireRadiusCm + secondary.wireRadiusCm);
    double sum = 0.0;
    for (const Ring& p : primary.rings) {
        double row = 0.0;
        for (const Ring& s : secondary.rings) row += s.weight * RingPair(p, s, closest);
        sum += p.weight * row;
    }
    return sum;
}

}  // namespace

double PrimaryRingInductance(const PrimaryCoil& primary) {
    return RequireFiniteResult(SelfInductance(PrimaryRings(primary)));
}

double MutualInductance(const PrimaryCoil& primary, const SecondaryWinding& secondary) {
    return RequireFiniteResult(Mutual(PrimaryRings(primary), SecondaryRings(secondary)));
}

double CouplingCoefficient(const PrimaryCoil& primary, const SecondaryWinding& secondary) {
    const RingSet primaryRings = PrimaryRings(primary);
    const RingSet secondaryRings = SecondaryRings(secondary);
    const double lp = SelfInductance(primaryRings);
    const double ls =
        SolenoidInductanceNagaoka(secondary.diameterCm, secondary.windingHeightCm, secondary.turns);
    return RequireFiniteResult(Mutual(primaryRings, secondaryRings) / std::sqrt(lp * ls));
}

}  // namespace vantrelo
