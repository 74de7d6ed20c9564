#include "field/distributed_secondary.h"

#include <cmath>
#include <numbers>

#include "field/field_system.h"
#include "numeric/calc_fault.h"
#include "secondary/current_sheet_inductance.h"

namespace vantrelo::field {

namespace {

// F(l): the current-sheet inductance in henries of a length l of the winding.
double SheetInductance(const WindingCoil& winding, double lengthCm) {
    if (lengthCm <= 0.0) return 0.0;
    const double turns = winding.turns * lengthCm / winding.heightCm;
    return SolenoidInductanceNagaoka(winding.diameterCm, lengthCm, turns) * 1e-6;
}

// The voltage each panel takes from node b's hat (nodes 1..n; node 0, the
// base, is grounded): linear within the two sections beside the node, 1 on
// the top load for the top node, 0 on grounded conductors.
Eigen::MatrixXd HatPotentials(const std::vector<Panel>& panels, int sections) {
    Eigen::MatrixXd hats = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(panels.size()), sections);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Panel& panel = panels[i];
        const auto row = static_cast<Eigen::Index>(i);
        if (panel.role == Role::TopLoad) {
            hats(row, sections - 1) = 1.0;
        } else if (panel.role == Role::Winding) {
            // Section k lies between nodes k (below) and k + 1 (above); column
            // b - 1 holds node b.
            const int k = panel.section;
            if (k >= 1) hats(row, k - 1) = 1.0 - panel.inSection;
            hats(row, k) = panel.inSection;
        }
    }
    return hats;
}

// S M S^T: a node's voltage is the sum of the sections below it, and a
// section carries the current of every node above it.
Eigen::MatrixXd NodeInductances(const Eigen::MatrixXd& sections) {
    const Eigen::Index n = sections.rows();
    Eigen::MatrixXd lower = Eigen::MatrixXd::Zero(n, n);
    for (Eigen::Index j = 0; j < n; ++j) lower.block(j, 0, 1, j + 1).setOnes();
    return lower * sections * lower.transpose();
}

}  // namespace

Eigen::MatrixXd SectionInductances(const WindingCoil& winding) {
    const int n = winding.sections;
    const double step = winding.heightCm / n;
    std::vector<double> sheet(static_cast<std::size_t>(n) + 1);
    for (int m = 0; m <= n; ++m) sheet[static_cast<std::size_t>(m)] = SheetInductance(winding, m * step);
    const auto F = [&](int m) { return sheet[static_cast<std::size_t>(std::abs(m))]; };
    Eigen::MatrixXd mutual(n, n);
    for (int k = 0; k < n; ++k) {
        for (int l = 0; l < n; ++l) {
            const int m = std::abs(k - l);
            mutual(k, l) = 0.5 * (F(m + 1) + F(m - 1) - 2.0 * F(m));
        }
    }
    return mutual;
}

Fundamental SolveFundamental(const std::vector<Panel>& panels, const Eigen::MatrixXd& matrix,
                             const Eigen::MatrixXd& sectionInductances) {
    const auto n = static_cast<int>(sectionInductances.rows());
    const Eigen::MatrixXd hats = HatPotentials(panels, n);
    const Eigen::MatrixXd charges = PanelCharges(matrix, hats);
    Eigen::MatrixXd capacitance = hats.transpose() * charges;
    capacitance = 0.5 * (capacitance + capacitance.transpose()).eval();

    // L C v = v / w^2. With C = R R^T (Cholesky), R^T L R is symmetric and has
    // the same eigenvalues; v = R^-T w.
    const Eigen::LLT<Eigen::MatrixXd> cholesky(capacitance);
    if (cholesky.info() != Eigen::Success) throw CalcFault(FaultKind::InvalidOperation);
    const Eigen::MatrixXd r = cholesky.matrixL();
    const Eigen::MatrixXd symmetric = r.transpose() * NodeInductances(sectionInductances) * r;
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(symmetric);
    if (eigen.info() != Eigen::Success) throw CalcFault(FaultKind::InvalidOperation);
    const double largest = eigen.eigenvalues()(n - 1);
    if (!(largest > 0.0) || !std::isfinite(largest)) throw CalcFault(FaultKind::InvalidOperation);
    Eigen::VectorXd nodes = r.transpose().triangularView<Eigen::Upper>().solve(eigen.eigenvectors().col(n - 1));
    nodes /= nodes(n - 1);

    Fundamental result;
    result.frequencyHz = 1.0 / (2.0 * std::numbers::pi * std::sqrt(largest));
    result.profile.reserve(static_cast<std::size_t>(n) + 1);
    result.profile.push_back(0.0);
    for (int b = 0; b < n; ++b) result.profile.push_back(nodes(b));
    result.charges = charges * nodes;
    return result;
}

}  // namespace vantrelo::field
