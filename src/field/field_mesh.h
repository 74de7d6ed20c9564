#pragma once

#include <array>
#include <vector>

#include "field/field_geometry.h"
#include "numeric/gauss_legendre.h"

namespace vantrelo::field {

// A Gauss point of a panel: where it lies and its share of the panel's
// charge (the shares of a panel add up to 1).
struct GaussNode {
    double r = 0.0;
    double z = 0.0;
    double share = 0.0;
};

// A ring panel: a stretch u0..u1 of a conductor's generating curve carrying
// one uniform surface charge, its potential matched at its mid-point.
struct Panel {
    int conductor = 0;
    Role role = Role::Grounded;
    Curve curve;
    double u0 = 0.0;
    double u1 = 1.0;
    Point mid;
    double length = 0.0;  // along the curve, m
    double area = 0.0;    // of the ring band, m^2
    // On the winding: the section the panel lies in (0 the lowest) and where
    // its mid-point lies in it, 0 at the section's lower node, 1 at its upper.
    int section = -1;
    double inSection = 0.0;
    std::array<GaussNode, 3> coarse{};
    std::array<GaussNode, 6> medium{};
};

// How fine to cut: `fineness` 1 is the converged mesh the program uses, 2 a
// mesh twice as fine. The winding is cut into `sections` equal sections
// whose nodes are panel boundaries.
struct MeshOptions {
    int sections = 24;
    double fineness = 1.0;
};

// The winding's geometry as the mesh needs it (metres).
struct WindingSpan {
    double radius = 0.0;
    double base = 0.0;
    double top = 0.0;
};

// Panels of every conductor (at most one of them the winding). Panels are cut
// finer at open edges (cosine spacing) and wherever another conductor or the
// floor comes closer than a panel's length; the room's wall and ceiling, far
// from the coil, by their distance from it, coarser the farther away.
std::vector<Panel> MeshConductors(const std::vector<Conductor>& conductors, const WindingSpan& winding,
                                  const MeshOptions& options);

// The points and shares of an n-point Gauss rule over the stretch ua..ub of
// a panel's curve (shares relative to the whole panel).
void PanelGauss(const Panel& panel, double ua, double ub, int points, GaussNode* nodes);

// The Gauss-Legendre rule of n = 1..16 nodes on [-1, 1], made once.
const GaussLegendreRule& GaussLegendre(int points);

// The integral of r ds over the stretch ua..ub of a curve.
double RadiusMoment(const Curve& curve, double ua, double ub);

}  // namespace vantrelo::field
