#pragma once

namespace vantrelo {

// Nagaoka's coefficient of a current sheet of the given diameter / length
// ratio (2r / l, above zero): the factor by which the end effects bring the
// inductance below that of the same stretch of an endless solenoid. Good to
// the last digit or two of a double for every ratio up to the largest double.
double NagaokaCoefficient(double diameterOverLength);

// Inductance in uH of a single-layer solenoid taken as a current sheet:
// mu0 N^2 pi r^2 / l x Nagaoka's coefficient, from the winding diameter and
// length in cm and the turns. Sizes and turns that are not finite and above
// zero throw CalcFault (invalid argument).
double SolenoidInductanceNagaoka(double diameterCm, double lengthCm, double turns);

}  // namespace vantrelo
