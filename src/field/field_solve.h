#pragma once

#include <optional>
#include <vector>

#include "field/coil_field.h"
#include "field/field_mesh.h"

namespace vantrelo::field {

// The conductors of a coil in the r-z half-plane (metres), the winding
// first. Sizes that are not finite and above zero (a torus without a hole
// among them) throw CalcFault (invalid argument); how the shapes stand to
// each other is not checked.
std::vector<Conductor> BuildConductors(const CoilField& coil);

// Two parts that cut each other, a part that cuts the floor (other =
// Part::Other), or a part that the room's wall or ceiling cuts or leaves
// outside (other = Part::Room; `ceiling` when it is the ceiling, else the
// wall). The top load may rest on the winding.
struct Clash {
    Part part = Part::Other;
    Part other = Part::Other;
    bool ceiling = false;
};
std::optional<Clash> FindClash(const std::vector<Conductor>& conductors);

// BuildConductors, then CalcFault (invalid argument) for any clash.
std::vector<Conductor> CoilConductors(const CoilField& coil);

// SolveCoilField with a mesh of one's choosing.
FieldResult SolveCoilField(const CoilField& coil, const MeshOptions& options);
InRoomAndOpen SolveInRoomAndOnOpenFloor(const CoilField& coil, const MeshOptions& options);

// Everything a picture of the solved field needs: the panels and, per panel,
// the charge in coulombs with the top at 1 V and the winding at the
// fundamental's profile (the loaded case).
struct SolvedField {
    FieldResult result;
    std::vector<Conductor> conductors;
    std::vector<Panel> panels;
    std::vector<double> charges;
    Point peakFieldAt;  // where the top load's surface field is highest
};
SolvedField SolveCoilFieldWithCharges(const CoilField& coil);

// The potential in volts at a point (metres) from solved charges, floor
// image included.
double PotentialAt(const std::vector<Panel>& panels, const std::vector<double>& charges, Point at);

}  // namespace vantrelo::field
