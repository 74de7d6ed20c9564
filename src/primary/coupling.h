#pragma once

#include "primary/coil_shapes.h"

namespace vantrelo {

// The coupling is worked out on rings: each turn of either coil is a circular
// filament at the turn's mean radius and height (the primary's where
// primary/primary_rings.h puts them: a solenoid's one pitch apart, a flat
// spiral's or a cone's stepping by wire plus gap outward or along the slope;
// the secondary's spread evenly over its winding height), a
// fractional last turn a ring carrying that fraction of the current. The
// rings of a secondary of more than 2,000 turns are taken 2,000 at a time,
// each for an equal stretch of winding.
//
// A ring's self-inductance is that of a round wire at high frequency, where
// the current runs on the surface: Maxwell's M of two rings one wire radius
// apart, mu0 a (ln(8a / rho) - 2) for a thin wire. The wire is the flat
// spiral's or the cone's own; a solenoid primary's is taken as half its pitch (wire as wide
// as the gap), the secondary's as its pitch (close wound). Two rings of the
// two coils closer than the mean of their wire radii are kept that far apart.
//
// The pair sums are worked out block by block (see primary/ring_chain_sum.h),
// which costs about as many ring pairs as the coils have rings and agrees
// with the plain sum over every pair to a few parts in a million.
//
// Every function checks the coils: sizes finite and above zero (a gap or a
// flat spiral's inner diameter may be zero), heights finite, a cone's angle
// from 0 to 90 degrees, a primary of at most
// kMostPrimaryTurns turns; otherwise CalcFault (invalid argument).

// Inductance in uH of the primary, the sum of M over every pair of its rings,
// self terms included.
double PrimaryRingInductance(const PrimaryCoil& primary);

// Mutual inductance in uH of the primary and the secondary, the sum of M over
// every primary ring and secondary ring.
double MutualInductance(const PrimaryCoil& primary, const SecondaryWinding& secondary);

// Coupling coefficient k = M / sqrt(Lp Ls), with M and Lp from the rings and
// Ls the current-sheet (Nagaoka) value of the secondary.
double CouplingCoefficient(const PrimaryCoil& primary, const SecondaryWinding& secondary);

}  // namespace vantrelo
