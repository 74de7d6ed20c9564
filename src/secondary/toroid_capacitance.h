#pragma once

namespace vantrelo {

// Capacitance in pF of an isolated metal torus of the given outer diameter D
// and tube diameter d in cm, by the exact series in toroidal coordinates:
//   C = 8 e0 a x sum over n >= 0 of e_n Q_(n-1/2)(cosh eta) / P_(n-1/2)(cosh eta)
// with cosh eta = R / r, R = (D - d) / 2, r = d / 2, a = sqrt(R^2 - r^2),
// e_0 = 1 and e_n = 2 above. Good to the last few digits of a double for any
// torus with a hole, down to a hole of one rounding step, in well under a
// millisecond: a nearly closed hole, whose series would run to millions of
// terms, has all but its first terms summed as an integral. Sizes that are not
// finite and above zero, and a tube of half the outer diameter or more (no
// hole), throw CalcFault (invalid argument).
double ToroidCapacitance(double outerDiameterCm, double tubeDiameterCm);

// The outer diameter in cm at which a torus of the given tube diameter has
// the wanted capacitance in pF, by bracketing and bisection. A capacitance
// beyond reach for that tube (below that of a torus whose hole has all but
// closed, or one needing an outer diameter ten million times the tube) throws
// CalcFault (invalid argument), as do sizes that are not finite and above
// zero.
double ToroidOuterDiameterFor(double capacitancePf, double tubeDiameterCm);

// The least capacitance in pF ToroidOuterDiameterFor reaches with a tube:
// that of the torus whose hole has all but closed.
double ToroidLeastCapacitance(double tubeDiameterCm);

}  // namespace vantrelo
