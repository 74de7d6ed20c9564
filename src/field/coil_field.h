#pragma once

#include <optional>
#include <vector>

#include "primary/coil_shapes.h"

namespace vantrelo {

// The secondary as it stands: an axisymmetric electrostatic field solve of
// the winding, its top load, the grounded floor (z = 0), the primary, a
// strike ring and the room's wall and ceiling, and on it the distributed
// model of the winding. Lengths in cm above the floor; results in kHz, pF,
// kV/cm per kV and kV.

struct StrikeRing {           // a grounded torus around the top
    double diameterCm = 0.0;  // outer diameter
    double tubeCm = 0.0;
    double heightCm = 0.0;  // its centre plane above the floor
    bool operator==(const StrikeRing&) const = default;
};

// A room around the coil, as the solve takes it: a grounded cylindrical wall
// standing on the floor, the coil on its axis, and a grounded flat ceiling.
struct Room {
    double diameterCm = 0.0;  // of the wall
    double ceilingCm = 0.0;   // the ceiling's height above the floor
    bool operator==(const Room&) const = default;
};

// The cylindrical room of the same floor area as a rectangular one of the
// given width and length: diameter sqrt(4 W L / pi). Sizes not finite and
// above zero throw CalcFault (invalid argument).
Room RoomFromFloor(double widthCm, double lengthCm, double ceilingCm);

struct CoilField {
    SecondaryWinding secondary;                 // heightCm = the winding's base above the floor; 0 stands it on it
    TopLoadShape topLoad = TopLoadShape::None;
    double topOuterCm = 0.0;                    // a sphere's diameter; a toroid's outer diameter
    double topTubeCm = 0.0;                     // a toroid's tube diameter
    double topCentreAboveWindingCm = 0.0;       // the sphere's centre / the torus's centre plane above the winding's top
    std::optional<PrimaryCoil> primary;         // its heightCm above the floor; grounded
    std::optional<StrikeRing> strikeRing;
    std::optional<Room> room;                   // none: the coil stands on an open floor
    bool operator==(const CoilField&) const = default;
};

struct FieldResult {
    double loadedKHz = 0.0;         // the fundamental with the top load
    double bareKHz = 0.0;           // the same coil and surroundings without it
    double equivalentPf = 0.0;      // 1 / ((2 pi f)^2 Ls), Ls the current-sheet value, loaded
    double bareEquivalentPf = 0.0;  // the same, bare
    double topAddsPf = 0.0;         // equivalentPf - bareEquivalentPf: what the top load adds in place
    std::vector<double> voltageProfile;  // at the section nodes, base (0) to top (1)
    double peakFieldPerKV = 0.0;  // the top load's highest surface field, kV/cm per kV at the top; 0 without one
    double breakoutKV = 0.0;      // the top voltage at which that field reaches Peek's onset; 0 without a top load
};

// CalcFault (invalid argument) for shapes that make no coil: non-finite or
// non-positive sizes, a top load, strike ring or primary that cuts the
// winding or the floor (or each other; the winding alone may stand on
// the floor, its base grounded with it), a room whose wall or ceiling cuts a
// part of the coil or leaves it outside.
FieldResult SolveCoilField(const CoilField& field);

// The coil in its room and the same coil on an open floor (its room left
// out): what SolveCoilField gives for each, to the last digit. Where the
// room leaves the coil's panels as they are on the open floor, the open
// floor's field is the room's without the room's panels, which saves most
// of the second solve. CalcFault as SolveCoilField, for either.
struct InRoomAndOpen {
    FieldResult room;
    FieldResult open;
};
InRoomAndOpen SolveInRoomAndOnOpenFloor(const CoilField& field);

}  // namespace vantrelo
