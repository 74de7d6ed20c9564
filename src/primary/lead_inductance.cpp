/*
 * Computes a straight lead's high-frequency inductance by checking both sizes, converting
 * centimetres to metres and the diameter to a radius, then scaling henries to microhenries.
 */
#include "primary/lead_inductance.h"

#include <cmath>
#include <numbers>

#include "numeric/dimension_check.h"
#include "numeric/physical_constants.h"

namespace vantrelo {

double LeadInductanceUh(double lengthCm, double conductorDiameterCm) {
    const double length = RequireSize(lengthCm) / 100.0;  // m
    const double radius = RequireSize(conductorDiameterCm) / 200.0;
    if (!(lengthCm >= 10.0 * conductorDiameterCm)) throw CalcFault(FaultKind::InvalidArgument);
    // Both l and r are in metres here, so 2l/r is a pure ratio.
    const double henries = kVacuumPermeability * length / (2.0 * std::numbers::pi) * (std::log(2.0 * length / radius) - 1.0);
    return RequireFiniteResult(henries * 1e6);
}

}  // namespace vantrelo
