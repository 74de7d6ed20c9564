/*
 * Builds and solves the dense boundary-element system for ring panels. CollocationMatrix fills
 * column j with panel j's potential at every mid-point, PanelCharges factorises it once and scales
 * the result to coulombs, Capacitance holds every panel at 1 V and sums the charges, and Submatrix
 * cuts out a subset of panels.
 */
#include "field/field_system.h"

#include <numbers>

#include "field/ring_kernel.h"
#include "numeric/physical_constants.h"

namespace vantrelo::field {

Eigen::MatrixXd CollocationMatrix(const std::vector<Panel>& panels, bool floor) {
    const int n = static_cast<int>(panels.size());
    Eigen::MatrixXd matrix(n, n);
    for (int j = 0; j < n; ++j) {
        const Panel& source = panels[j];
        for (int i = 0; i < n; ++i) {
            const Point at = panels[i].mid;
            // The kernel is infinite on the ring itself, so the diagonal needs SelfPotential's
            // analytic logarithm.
            double potential = i == j ? SelfPotential(source) : PanelPotential(source, at, false);
            if (floor) potential -= PanelPotential(source, at, true);
            matrix(i, j) = potential;
        }
    }
    return matrix;
}

Eigen::MatrixXd PanelCharges(const Eigen::MatrixXd& matrix, const Eigen::MatrixXd& potentials) {
    const Eigen::PartialPivLU<Eigen::MatrixXd> lu(matrix);
    // The matrix is in units of 1 / (4 pi e0), so the solved charges are multiplied by 4 pi e0 to
    // give coulombs.
    return lu.solve(potentials) * (4.0 * std::numbers::pi * kVacuumPermittivity);
}

double Capacitance(const std::vector<Panel>& panels, bool floor) {
    const Eigen::MatrixXd matrix = CollocationMatrix(panels, floor);
    const Eigen::VectorXd ones = Eigen::VectorXd::Ones(static_cast<Eigen::Index>(panels.size()));
    // At 1 V the total charge equals the capacitance in farads; 1e12 turns it into pF.
    return PanelCharges(matrix, ones).sum() * 1e12;
}

Eigen::MatrixXd Submatrix(const Eigen::MatrixXd& matrix, const std::vector<int>& keep) {
    const auto n = static_cast<Eigen::Index>(keep.size());
    Eigen::MatrixXd part(n, n);
    for (Eigen::Index i = 0; i < n; ++i) {
        for (Eigen::Index j = 0; j < n; ++j) part(i, j) = matrix(keep[i], keep[j]);
    }
    return part;
}

}  // namespace vantrelo::field
