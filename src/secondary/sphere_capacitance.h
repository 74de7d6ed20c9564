#pragma once

namespace vantrelo {

// Capacitance in pF of an isolated metal sphere of the given diameter in cm,
// 4 pi e0 r. A diameter that is not finite and above zero throws CalcFault
// (invalid argument).
double SphereCapacitance(double diameterCm);

}  // namespace vantrelo
