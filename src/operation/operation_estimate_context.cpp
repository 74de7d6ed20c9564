// What the estimate takes from the tuning window's results: the field
// solve's voltage profile along the winding, the winding's size, and the
// clearances from the top load to the grounded parts around it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "field/coil_field.h"
#include "operation/operation_estimate.h"
#include "primary/primary_rings.h"
#include "tuning/tuning_check.h"

namespace vantrelo {

namespace {

// A body's section in the r-z half-plane: a disc (the sphere's is centred
// on the axis, a torus's off it).
struct Section {
    double r = 0, z = 0, radius = 0;
};

// The surface distance between two sections; none where they touch.
std::optional<double> Between(const Section& a, const Section& b) {
    const double gap = std::hypot(a.r - b.r, a.z - b.z) - a.radius - b.radius;
    return gap > 0.0 ? std::optional<double>(gap) : std::nullopt;
}

std::optional<Section> TopLoadSection(const CoilField& coil) {
    const double z =
        coil.secondary.heightCm + coil.secondary.windingHeightCm + coil.topCentreAboveWindingCm;
    switch (coil.topLoad) {
        case TopLoadShape::Sphere:
            return Section{0.0, z, coil.topOuterCm / 2.0};
        case TopLoadShape::Toroid:
            return Section{(coil.topOuterCm - coil.topTubeCm) / 2.0, z, coil.topTubeCm / 2.0};
        case TopLoadShape::None:
            break;
    }
    return std::nullopt;
}

// The nearest of the primary's turns: each a ring of its wire's radius.
std::optional<double> ToNearestTurn(const Section& top, const PrimaryCoil& primary) {
    const PrimaryTurnRings rings = TurnRingsOf(primary);
    const int count = static_cast<int>(std::ceil(TurnsOf(primary)));
    std::optional<double> nearest;
    for (int j = 0; j < count; ++j) {
        const Section turn{rings.radiusCm + j * rings.stepRadiusCm,
                           rings.heightCm + j * rings.stepHeightCm, rings.wireRadiusCm};
        const std::optional<double> gap = Between(top, turn);
        if (!gap) return std::nullopt;
        nearest = std::min(*gap, nearest.value_or(std::numeric_limits<double>::infinity()));
    }
    return nearest;
}

}  // namespace

TopLoadClearances TopLoadClearancesOf(const CoilField& coil) {
    TopLoadClearances c;
    const std::optional<Section> top = TopLoadSection(coil);
    if (!top) return c;
    if (coil.strikeRing) {
        const StrikeRing& ring = *coil.strikeRing;
        c.strikeRingCm = Between(
            *top, {(ring.diameterCm - ring.tubeCm) / 2.0, ring.heightCm, ring.tubeCm / 2.0});
    }
    if (coil.primary) c.primaryCm = ToNearestTurn(*top, *coil.primary);
    return c;
}

OperationContext OperationContextFrom(const TuningResults& results) {
    OperationContext context;
    if (!results.field || !results.fieldCoil) return context;
    const CoilField& coil = *results.fieldCoil;
    context.voltageProfile = results.field->voltageProfile;
    context.windingHeightCm = coil.secondary.windingHeightCm;
    context.windingTurns = coil.secondary.turns;
    // Only a coil solved with its top load has a top load to strike from.
    if (results.loadedKHz) {
        const TopLoadClearances clearances = TopLoadClearancesOf(coil);
        context.strikeRingCm = clearances.strikeRingCm;
        context.primaryCm = clearances.primaryCm;
    }
    return context;
}

}  // namespace vantrelo
