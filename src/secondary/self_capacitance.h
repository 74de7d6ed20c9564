#pragma once

namespace vantrelo {

// Self-capacitance in pF of a bare single-layer secondary, from the winding
// diameter D and winding height h in cm, by the usual fit to Medhurst's
// measurements: D x (0.1126 h/D + 0.08 + 0.27 / sqrt(h/D)). The fit is made
// for h/D of about 1 to 5 and leaves out the dielectric of the coil form.
// A size that is not finite and above zero throws CalcFault (invalid
// argument).
double SelfCapacitanceMedhurst(double diameterCm, double heightCm);

}  // namespace vantrelo
