#pragma once

#include <vector>

#include "field/coil_field.h"
#include "field/field_mesh.h"

namespace vantrelo::field {

// The conductors of a coil in the r-z half-plane (metres), the winding
// first, after checking that the shapes make a coil (CalcFault, invalid
// argument, otherwise).
std::vector<Conductor> CoilConductors(const CoilField& coil);

// SolveCoilField with a mesh of one's choosing.
FieldResult SolveCoilField(const CoilField& coil, const MeshOptions& options);

// Everything a picture of the solved field needs: the panels and, per panel,
// the charge in coulombs with the top at 1 V and the winding at the
// fundamental's profile (the loaded case).
struct SolvedField {
    FieldResult result;
    std::vector<Panel> panels;
    std::vector<double> charges;
};
SolvedField SolveCoilFieldWithCharges(const CoilField& coil);

// The potential in volts at a point (metres) from solved charges, floor
// image included.
double PotentialAt(const std::vector<Panel>& panels, const std::vector<double>& charges, Point at);

}  // namespace vantrelo::field
