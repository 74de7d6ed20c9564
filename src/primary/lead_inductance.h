#pragma once

namespace vantrelo {

// Inductance in uH of a straight round lead at high frequency, where the
// current runs on its surface (Rosa's formula for a straight wire):
//   L = (mu0 l / 2 pi) (ln(2 l / r) - 1),  l the length, r the radius.
// The leads from the bank and the gap to the primary, laid out straight; a
// lead shorter than ten conductor diameters is no straight wire to this
// formula. Sizes not finite and above zero, or a lead that short, throw
// CalcFault (invalid argument). 76.2 cm of 5.08 mm conductor: 0.8225 uH.
double LeadInductanceUh(double lengthCm, double conductorDiameterCm);

}  // namespace vantrelo
