#pragma once

#include "primary/coil_shapes.h"

namespace vantrelo {

// Where a primary's turns lie, as rings: turn j (from 0) has radius
// radiusCm + j stepRadiusCm and its centre at height heightCm + j
// stepHeightCm. One place for the coupling, the conductor length and the
// field solve to take the turns from.
//   solenoid:     radius D/2, stepping up by the pitch;
//   flat spiral:  from Di/2 + (W + S)/2 outward by W + S at one height;
//   cone:         from Di/2 outward by (W + S) cos(angle) and up by
//                 (W + S) sin(angle), exactly a flat spiral's steps at 0
//                 degrees and a solenoid's at 90.
struct PrimaryTurnRings {
    double radiusCm = 0.0;
    double heightCm = 0.0;
    double stepRadiusCm = 0.0;
    double stepHeightCm = 0.0;
    double pitchCm = 0.0;       // centre to centre along the winding, wire plus gap
    double wireRadiusCm = 0.0;  // for a turn's own inductance: a solenoid's wire as wide as its gap
};

// The rings of the primary's turns; its own turn count is not looked at.
// Sizes not finite and above zero (a gap or a flat spiral's inner diameter
// may be zero, a cone's may not: its first turn is a ring of that
// diameter), a height not finite, or a cone's angle outside 0 to 90 degrees
// throw CalcFault (invalid argument).
PrimaryTurnRings TurnRingsOf(const PrimaryCoil& primary);

// The length in cm of conductor in the first `turns` turns of the primary
// (a fractional last turn that share of a turn), its own turn count aside.
// The pitch is taken in as a helix's: a turn of mean radius r is
// sqrt((2 pi r)^2 + p^2) long, p the wire plus gap. That is exact for a
// solenoid; for a spiral or a cone, whose radius grows along the turn, it
// runs short of the spiral's own length by about (p / r)^4 / 850 of it
// (under a part in ten thousand while the pitch is under half the radius;
// 2.5 % for the first turn of a spiral wound from the axis). Turns not finite,
// below zero or above kMostPrimaryTurns, or a primary that fails the checks
// above, throw CalcFault (invalid argument).
double PrimaryConductorLengthCm(const PrimaryCoil& primary, double turns);

// The primary's own turn count.
double TurnsOf(const PrimaryCoil& primary);

}  // namespace vantrelo
