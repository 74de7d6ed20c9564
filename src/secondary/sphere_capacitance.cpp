/*
 * Gives an isolated sphere's capacitance in pF once the diameter is checked.
 */
#include "secondary/sphere_capacitance.h"

#include <numbers>

#include "numeric/dimension_check.h"
#include "numeric/physical_constants.h"

namespace vantrelo {

double SphereCapacitance(double diameterCm) {
    RequireSize(diameterCm);
    // The diameter in cm divided by 200 is the radius in metres, and x 1e12 turns farads into pF,
    // so 10 cm gives about 5.56 pF.
    const double radiusM = diameterCm / 200.0;
    return RequireFiniteResult(4.0 * std::numbers::pi * kVacuumPermittivity * radiusM * 1e12);
}

}  // namespace vantrelo
