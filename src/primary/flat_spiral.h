#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "secondary/formula_ranges.h"

namespace vantrelo {

// Inductance in uH of a flat spiral primary, as text, from the typed turns,
// gap between turns, wire diameter and inner diameter (lengths in cm, turned
// into inches): L = N^2 R^2 / (30R - 11Di) with R = (Di + N (W + S)) / 2.
// Every text is read leniently, the empty text as 0; a zero denominator
// (all fields empty, for one) faults.
std::string FlatSpiralInductance(std::string_view turns, std::string_view gap,
                                 std::string_view wire, std::string_view innerDiameter);

// Where that estimate stands: the width N (W + S) against the mean radius,
// the texts read as the estimate reads them.
std::optional<RangeNote> FlatSpiralRange(std::string_view turns, std::string_view gap,
                                         std::string_view wire, std::string_view innerDiameter);

}  // namespace vantrelo
