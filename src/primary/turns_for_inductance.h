#pragma once

#include <optional>

#include "primary/coil_shapes.h"
#include "secondary/formula_ranges.h"

namespace vantrelo {

// Inductance in uH of the primary by Wheeler's formulas, lengths in inches
// (cm / 2.54):
//   solenoid:     L = N^2 R^2 / (9R + 10H),    R = diameter / 2, H = N x pitch;
//   flat spiral:  L = N^2 R^2 / (30R - 11Di),  R = (Di + N (W + S)) / 2.
// Sizes that are not finite and above zero (a gap or an inner diameter may be
// zero), or a height that is not finite, throw CalcFault (invalid argument);
// so does a cone, for which Wheeler gives no formula.
double WheelerInductance(const PrimaryCoil& primary);

// Where those formulas stand for the primary: a solenoid's winding N x pitch
// against its diameter, a flat spiral's width N (W + S) against its mean
// radius. None for no turns, sizes that make no coil, or a cone.
std::optional<RangeNote> WheelerRange(const PrimaryCoil& primary);

// The primary's inductance in uH as the tuning takes it: Wheeler's for a
// solenoid or a flat spiral, the rings' (PrimaryRingInductance, see
// primary/coupling.h) for a cone. CalcFault as those do.
double PrimaryInductance(const PrimaryCoil& primary);

// The turns, fractional, at which the primary's inductance as
// PrimaryInductance takes it reaches the target in uH; the primary's own
// turns are not used. Both grow with N (a ring more, or more of the last
// one, adds its own inductance and its positive M with every other ring), so
// bisection finds it to far better than 0.01 turn, in a bracket doubled from
// one turn up to kMostPrimaryTurns at most. A target that is not finite and above zero, or beyond the
// inductance at kMostPrimaryTurns, throws CalcFault (invalid argument), as
// does a primary that fails the checks above (a cone those of
// primary/primary_rings.h).
double TurnsForInductance(const PrimaryCoil& primary, double targetUh);

}  // namespace vantrelo
