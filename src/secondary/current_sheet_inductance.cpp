#include "secondary/current_sheet_inductance.h"

#include <cmath>
#include <numbers>

#include "numeric/dimension_check.h"
#include "numeric/elliptic.h"
#include "numeric/physical_constants.h"

namespace vantrelo {

double NagaokaCoefficient(double diameterOverLength) {
    RequireSize(diameterOverLength);
    // Length 1, diameter x: k^2 = x^2 / (x^2 + 1) and k'^2 = 1 / (x^2 + 1), each
    // from the geometry so neither loses digits near 0 or 1.
    const double x = diameterOverLength;
    const double hypotSq = x * x + 1.0;
    const double m = x * x / hypotSq;
    const double mc = 1.0 / hypotSq;
    const double k = std::sqrt(m);
    const double kc = std::sqrt(mc);
    const CompleteElliptic ke = CompleteEllipticIntegrals(m, mc);
    // kN = 4 / (3 pi k') x ((k'^2 / k^2)(K - E) + E - k)
    return RequireFiniteResult(4.0 / (3.0 * std::numbers::pi * kc) *
                               ((mc / m) * ke.difference + ke.secondKind - k));
}

double SolenoidInductanceNagaoka(double diameterCm, double lengthCm, double turns) {
    RequireSize(diameterCm);
    RequireSize(lengthCm);
    RequireSize(turns);
    const double radiusM = diameterCm / 200.0;
    const double lengthM = lengthCm / 100.0;
    const double sheet =
        kVacuumPermeability * turns * turns * std::numbers::pi * radiusM * radiusM / lengthM;
    return RequireFiniteResult(sheet * NagaokaCoefficient(diameterCm / lengthCm) * 1e6);
}

}  // namespace vantrelo
