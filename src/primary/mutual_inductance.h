#pragma once

namespace vantrelo {

// Mutual inductance in uH of two coaxial circular filaments of the given
// radii in cm, their planes the given distance apart in cm (Maxwell):
//   M = mu0 sqrt(a b) ((2/k - k) K(k) - (2/k) E(k)),  k^2 = 4ab / ((a + b)^2 + z^2),
// evaluated in the Landen-transformed form, which keeps its digits both for
// distant and for close rings. Radii that are not finite and above zero, a
// distance that is not finite, and two rings on top of each other (the same
// radius, no distance) throw CalcFault (invalid argument).
double MutualInductanceOfRings(double radius1Cm, double radius2Cm, double distanceCm);

}  // namespace vantrelo
