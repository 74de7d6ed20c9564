#include "primary/mutual_inductance.h"

#include <cmath>

#include "numeric/dimension_check.h"
#include "numeric/elliptic.h"
#include "numeric/physical_constants.h"

namespace vantrelo {

double MutualInductanceOfRings(double radius1Cm, double radius2Cm, double distanceCm) {
    RequireSize(radius1Cm);
    RequireSize(radius2Cm);
    RequireFinite(distanceCm);
    const double a = radius1Cm;
    const double b = radius2Cm;
    const double zSq = distanceCm * distanceCm;
    const double near = (a - b) * (a - b) + zSq;  // closest distance of the filaments, squared
    if (!(near > 0.0)) throw CalcFault(FaultKind::InvalidArgument);
    const double far = (a + b) * (a + b) + zSq;
    // k'^2 = near / far. The descending Landen transformation gives the modulus
    // k1 = (1 - k') / (1 + k') = (1 - k'^2) / (1 + k')^2 and turns the bracket into
    //   (2/k - k) K(k) - (2/k) E(k) = 2 (K(k1) - E(k1)) / sqrt(k1),
    // where K - E comes whole from the mean, without a subtraction.
    const double kc = std::sqrt(near / far);
    const double onePlusKc = 1.0 + kc;
    const double k1 = 4.0 * a * b / far / (onePlusKc * onePlusKc);
    if (k1 == 0.0) return 0.0;  // so far apart that nothing is left of M
    const double m1 = k1 * k1;
    const double mc1 = 4.0 * kc / (onePlusKc * onePlusKc);
    const CompleteElliptic ke = CompleteEllipticIntegrals(m1, mc1);
    // mu0 (H/m) x sqrt(ab) (cm, so / 100) in H, x 1e6 for uH.
    return RequireFiniteResult(kVacuumPermeability * 1e4 * std::sqrt(a * b) * 2.0 * ke.difference /
                               std::sqrt(k1));
}

}  // namespace vantrelo
