#pragma once

namespace vantrelo {

// f = 1 / (2 pi sqrt(L C)) and its two inversions, in the units the windows
// show: inductance in uH, capacitance in pF, frequency in kHz. A value that
// is not finite and above zero throws CalcFault (invalid argument).

// Resonant frequency in kHz of an inductance and a capacitance.
double ResonantFrequency(double inductanceUh, double capacitancePf);

// Inductance in uH that rings at the frequency with the capacitance.
double InductanceForFrequency(double frequencyKHz, double capacitancePf);

// Capacitance in pF that rings at the frequency with the inductance.
double CapacitanceForFrequency(double frequencyKHz, double inductanceUh);

}  // namespace vantrelo
