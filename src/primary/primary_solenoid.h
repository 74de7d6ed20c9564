#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "secondary/formula_ranges.h"

namespace vantrelo {

// Inductance in uH of a single-layer solenoid primary, as text, from the
// typed diameter (cm), turns and turn pitch (wire plus gap, cm):
// L = 10 x N^2 R^2 / (9R + 10H) with R = diameter / 25.4 / 2 and
// H = pitch / 25.4 x N. The caller only calls it when no text is empty;
// any other text reads leniently and a zero denominator faults.
std::string PrimarySolenoidInductance(std::string_view diameter, std::string_view turns,
                                      std::string_view pitch);

// Where that estimate stands: the winding N x pitch against the diameter,
// the texts read as the estimate reads them.
std::optional<RangeNote> PrimarySolenoidRange(std::string_view diameter, std::string_view turns,
                                              std::string_view pitch);

}  // namespace vantrelo
