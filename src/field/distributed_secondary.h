#pragma once

#include <vector>

#include <Eigen/Dense>

#include "field/field_mesh.h"

namespace vantrelo::field {

// The winding as the distributed model needs it.
struct WindingCoil {
    double diameterCm = 0.0;
    double heightCm = 0.0;
    double turns = 0.0;
    int sections = 24;
};

// Mutual inductances in henries of the winding's equal sections, from the
// current-sheet inductance F(l) of a length l of the winding at its turns per
// length: M_kl = [F((m + 1) d) + F((m - 1) d) - 2 F(m d)] / 2, m = |k - l|.
// The entries add up to the whole winding's current-sheet inductance.
Eigen::MatrixXd SectionInductances(const WindingCoil& winding);

// The fundamental of the winding with whatever else the panels hold.
struct Fundamental {
    double frequencyHz = 0.0;
    std::vector<double> profile;  // node voltages, base (0) to top (1)
    Eigen::VectorXd charges;      // per panel, coulombs with the top at 1 V
};

// The node capacitance matrix from the panels' charges for each node's hat
// (one LU of `matrix`, the collocation matrix of these panels), the node
// inductances S M S^T, and the largest eigenvalue 1 / w^2 of L C.
Fundamental SolveFundamental(const std::vector<Panel>& panels, const Eigen::MatrixXd& matrix,
                             const Eigen::MatrixXd& sectionInductances);

}  // namespace vantrelo::field
