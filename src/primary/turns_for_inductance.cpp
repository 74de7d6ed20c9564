#include "primary/turns_for_inductance.h"

#include <algorithm>
#include <functional>
#include <variant>

#include "numeric/dimension_check.h"
#include "primary/coupling.h"
#include "primary/primary_rings.h"

namespace vantrelo {

namespace {

constexpr double kCmPerInch = 2.54;

// Wheeler's inductance in uH of the primary's shape wound with n turns; the
// shape is checked on construction. A cone has no Wheeler formula.
class WheelerShape {
public:
    explicit WheelerShape(const PrimaryCoil& primary) {
        if (const auto* solenoid = std::get_if<SolenoidPrimary>(&primary)) {
            spiral_ = false;
            radius_ = RequireSize(solenoid->diameterCm) / 2.0 / kCmPerInch;
            pitch_ = RequireSize(solenoid->pitchCm) / kCmPerInch;
            RequireFinite(solenoid->heightCm);
        } else if (const auto* spiral = std::get_if<FlatSpiralPrimary>(&primary)) {
            spiral_ = true;
            inner_ = RequireSizeOrZero(spiral->innerDiameterCm) / kCmPerInch;
            pitch_ =
                (RequireSize(spiral->wireDiameterCm) + RequireSizeOrZero(spiral->gapCm)) / kCmPerInch;
            RequireFinite(spiral->heightCm);
        } else {
            throw CalcFault(FaultKind::InvalidArgument);
        }
    }

    double At(double n) const {
        if (!spiral_) {
            const double height = n * pitch_;
            return n * n * radius_ * radius_ / (9.0 * radius_ + 10.0 * height);
        }
        const double radius = (inner_ + n * pitch_) / 2.0;
        return n * n * radius * radius / (30.0 * radius - 11.0 * inner_);
    }

private:
    bool spiral_ = false;
    double radius_ = 0.0;  // solenoid, inches
    double inner_ = 0.0;   // flat spiral's inner diameter, inches
    double pitch_ = 0.0;   // wire plus gap, inches
};

// The primary's inductance in uH wound with n turns, as PrimaryInductance
// takes it; the shape is checked first.
std::function<double(double)> InductanceByTurns(const PrimaryCoil& primary) {
    if (std::holds_alternative<ConicalPrimary>(primary)) {
        TurnRingsOf(primary);
        return [cone = std::get<ConicalPrimary>(primary)](double n) mutable {
            cone.turns = n;
            return PrimaryRingInductance(cone);
        };
    }
    return [shape = WheelerShape(primary)](double n) { return shape.At(n); };
}

}  // namespace

double WheelerInductance(const PrimaryCoil& primary) {
    const WheelerShape shape(primary);
    return RequireFiniteResult(shape.At(RequireSize(TurnsOf(primary))));
}

std::optional<RangeNote> WheelerRange(const PrimaryCoil& primary) {
    const double n = TurnsOf(primary);
    if (!(n > 0.0)) return std::nullopt;
    if (const auto* solenoid = std::get_if<SolenoidPrimary>(&primary)) {
        return WheelerSolenoidRange(n * solenoid->pitchCm, solenoid->diameterCm);
    }
    const auto* flat = std::get_if<FlatSpiralPrimary>(&primary);
    if (!flat) return std::nullopt;  // a cone: no formula, no range
    const FlatSpiralPrimary& spiral = *flat;
    if (spiral.innerDiameterCm < 0.0 || spiral.wireDiameterCm < 0.0 || spiral.gapCm < 0.0)
        return std::nullopt;
    const double width = n * (spiral.wireDiameterCm + spiral.gapCm);
    return WheelerSpiralRange(width, (spiral.innerDiameterCm + width) / 2.0);
}

double PrimaryInductance(const PrimaryCoil& primary) {
    if (std::holds_alternative<ConicalPrimary>(primary)) return PrimaryRingInductance(primary);
    return WheelerInductance(primary);
}

double TurnsForInductance(const PrimaryCoil& primary, double targetUh) {
    const std::function<double(double)> inductance = InductanceByTurns(primary);
    RequireSize(targetUh);
    // Bracketed from one turn up, doubling: a cone's rings cost in
    // proportion to their number, and usual primaries need tens of turns.
    double low = 0.0;
    double high = 1.0;
    double atHigh = inductance(high);
    while (atHigh < targetUh && high < kMostPrimaryTurns) {
        low = high;
        high = std::min(2.0 * high, kMostPrimaryTurns);
        atHigh = inductance(high);
    }
    if (!(atHigh >= targetUh)) throw CalcFault(FaultKind::InvalidArgument);
    // Down to a billionth of a turn, or to neighbouring doubles.
    while (high - low > 1e-9) {
        const double middle = 0.5 * (low + high);
        if (middle <= low || middle >= high) break;
        if (inductance(middle) < targetUh) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return 0.5 * (low + high);
}

}  // namespace vantrelo
