#pragma once

namespace vantrelo {

// The capacitance a streamer of this length adds to the top: 1 pF per 30 cm,
// the rule measured on running coils. T. Fritz's model (0.067 pF per inch,
// up to 30 inches) gives about a fifth less; the larger figure is kept, so
// the running frequency derived from it is the lower estimate, the one a
// tap band must reach. The tuning window's tap band and the operation
// window's running frequency both stand on it.
double StreamerCapacitancePf(double sparkLengthCm);

}  // namespace vantrelo
