#pragma once

#include <cmath>

#include "field/field_mesh.h"

namespace vantrelo::field {

// The potential of a ring of charge q and radius a at height z', seen at
// (r, z), is q / (4 pi e0) x (2 / pi) K(k) / d with d^2 = (r + a)^2 + (z - z')^2
// and k^2 = 4 a r / d^2. As K(k) = pi / (2 AGM(1, k')) and k' = rho / d, rho
// the distance in the half-plane, that is q / (4 pi e0) / AGM(d, rho): one
// arithmetic-geometric mean, with nothing to cancel near the ring.
inline double RingKernel(double r, double z, double a, double zRing) {
    const double dz = z - zRing;
    double big = std::sqrt((r + a) * (r + a) + dz * dz);
    double small = std::sqrt((r - a) * (r - a) + dz * dz);
    if (!(small > 0.0)) return HUGE_VAL;  // on the ring itself
    // Quadratic convergence: once the two agree to 1e-7 their mean is exact
    // to the last digit.
    while (big - small > 1e-7 * big) {
        const double mean = 0.5 * (big + small);
        small = std::sqrt(big * small);
        big = mean;
    }
    return 2.0 / (big + small);
}

// The potential at a point from a panel carrying a unit charge, in units of
// 1 / (4 pi e0): the kernel averaged over the panel with its charge shares.
// With `image` the panel's image in the floor (z' -> -z') is seen instead,
// with the charge's sign kept (the caller subtracts it).
double PanelPotential(const Panel& panel, Point at, bool image);

// The same at the panel's own mid-point, with the logarithm of the ring's
// self-potential integrated analytically.
double SelfPotential(const Panel& panel);

}  // namespace vantrelo::field
