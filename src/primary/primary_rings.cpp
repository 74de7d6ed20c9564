/*
 * Turns each primary shape into the ring layout of its turns and measures conductor length from
 * those rings. There is one RingsOf overload per alternative of PrimaryCoil, and std::visit picks
 * it. TurnRingsOf runs every size check, so PrimaryConductorLengthCm validates the primary before
 * its turn count.
 */
#include "primary/primary_rings.h"

#include <cmath>
#include <numbers>
#include <variant>

#include "numeric/dimension_check.h"

namespace vantrelo {

namespace {

PrimaryTurnRings RingsOf(const SolenoidPrimary& solenoid) {
    const double pitch = RequireSize(solenoid.pitchCm);
    // Solenoid rings share one radius and rise one pitch per turn; the wire radius is taken as a
    // quarter of the pitch.
    return {RequireSize(solenoid.diameterCm) / 2.0, RequireFinite(solenoid.heightCm), 0.0, pitch, pitch, pitch / 4.0};
}

PrimaryTurnRings RingsOf(const FlatSpiralPrimary& spiral) {
    const double inner = RequireSizeOrZero(spiral.innerDiameterCm) / 2.0;
    const double wire = RequireSize(spiral.wireDiameterCm);
    const double pitch = wire + RequireSizeOrZero(spiral.gapCm);
    // The first ring's centre sits half a pitch outside the inner radius: Di = 10, W = 0.5, S =
    // 0.3 gives 5 + 0.4 = 5.4 cm.
    return {inner + 0.5 * pitch, RequireFinite(spiral.heightCm), pitch, 0.0, pitch, wire / 2.0};
}

PrimaryTurnRings RingsOf(const ConicalPrimary& cone) {
    const double angle = RequireFinite(cone.angleDeg);
    if (!(angle >= 0.0 && angle <= 90.0)) throw CalcFault(FaultKind::InvalidArgument);
    const double wire = RequireSize(cone.wireDiameterCm);
    const double pitch = wire + RequireSizeOrZero(cone.gapCm);
    // Exact at the two ends, so that a cone of 0 or 90 degrees is the flat
    // spiral's or the solenoid's rings to the last digit.
    const double radians = angle * std::numbers::pi / 180.0;
    const double outward = angle == 90.0 ? 0.0 : pitch * std::cos(radians);
    const double upward = angle == 0.0 ? 0.0 : angle == 90.0 ? pitch : pitch * std::sin(radians);
    return {RequireSize(cone.innerDiameterCm) / 2.0, RequireFinite(cone.heightCm), outward, upward, pitch, wire / 2.0};
}

}  // namespace

PrimaryTurnRings TurnRingsOf(const PrimaryCoil& primary) {
    return std::visit([](const auto& coil) { return RingsOf(coil); }, primary);
}

double PrimaryConductorLengthCm(const PrimaryCoil& primary, double turns) {
    const PrimaryTurnRings rings = TurnRingsOf(primary);
    if (!(RequireSizeOrZero(turns) <= kMostPrimaryTurns)) throw CalcFault(FaultKind::InvalidArgument);
    const auto turnLength = [&](int j) {
        return std::hypot(2.0 * std::numbers::pi * (rings.radiusCm + j * rings.stepRadiusCm), rings.pitchCm);
    };
    // Whole turns are summed ring by ring, and a fraction f adds f of the next ring's length; for
    // example, 2.5 turns is turns 0 and 1 plus half of turn 2.
    const int whole = static_cast<int>(std::floor(turns));
    double length = 0.0;
    for (int j = 0; j < whole; ++j) length += turnLength(j);
    return length + (turns - whole) * turnLength(whole);
}

double TurnsOf(const PrimaryCoil& primary) {
    return std::visit([](const auto& coil) { return coil.turns; }, primary);
}

}  // namespace vantrelo
