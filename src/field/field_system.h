#pragma once

#include <vector>

#include <Eigen/Dense>

#include "field/field_mesh.h"

namespace vantrelo::field {

// The collocation matrix of the panels: entry (i, j) is the potential at
// panel i's mid-point from a unit charge spread over panel j, in units of
// 1 / (4 pi e0), with the image in the grounded floor at z = 0 when
// `floor` is set.
Eigen::MatrixXd CollocationMatrix(const std::vector<Panel>& panels, bool floor = true);

// The charges in coulombs that hold each panel at the given potentials
// (volts, one column per case), from one LU factorisation.
Eigen::MatrixXd PanelCharges(const Eigen::MatrixXd& matrix, const Eigen::MatrixXd& potentials);

// The capacitance in pF of every panel's conductor held at 1 V together:
// the charge it takes.
double Capacitance(const std::vector<Panel>& panels, bool floor);

// Rows and columns `keep` of a square matrix.
Eigen::MatrixXd Submatrix(const Eigen::MatrixXd& matrix, const std::vector<int>& keep);

}  // namespace vantrelo::field
