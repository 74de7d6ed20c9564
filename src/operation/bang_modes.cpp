/*
 * Models two coupled resonant circuits that start with the bank at its firing voltage and every
 * other state at zero. The constructor checks the circuit and builds a 4x4 state matrix in time
 * scaled by the primary's resonant frequency omega0. It then splits the start state into
 * eigenmodes and keeps only the two of positive frequency, each with doubled amplitude, so the
 * real part of their sum is the response. value, analytic, the envelopes and integralOfSquare
 * evaluate that two-mode sum at a scaled time tau; stateAt converts seconds to tau and rescales to
 * SI units.
 */
#include "operation/bang_modes.h"

#include <Eigen/Dense>
#include <Eigen/Eigenvalues>
#include <cmath>

#include "numeric/dimension_check.h"

namespace vantrelo {

namespace {

using Complex = std::complex<double>;

// A mode whose frequency is this small against its size does not ring.
constexpr double kLeastRinging = 1e-9;

void RequireCircuitThatRings(const BangCircuit& c) {
    RequireSize(c.primaryUh);
    RequireSize(c.bankPf);
    RequireSize(c.secondaryUh);
    RequireSize(c.secondaryPf);
    RequireSize(c.firingVolts);
    RequireSizeOrZero(c.primaryOhms);
    // k = 1 would make 1 - k^2 zero, and SystemMatrix divides by it.
    if (!(c.coupling >= 0.0 && c.coupling < 1.0)) throw CalcFault(FaultKind::InvalidArgument);
    // Q = 1/2 is critical damping; +infinity is a lossless secondary.
    if (!(c.secondaryQ > 0.5)) throw CalcFault(FaultKind::InvalidArgument);
    // The primary alone must be damped less than critically.
    const double surgeOhms = std::sqrt(c.primaryUh * 1e-6) / std::sqrt(c.bankPf * 1e-12);
    // A series RLC rings only when R < 2 sqrt(L/C). For 10 uH and 10 nF, sqrt(L/C) is about 31.6
    // ohm, so the limit is about 63.2 ohm. The quotient of square roots keeps each factor in
    // range.
    if (!(c.primaryOhms < 2.0 * RequireFiniteResult(surgeOhms)))
        throw CalcFault(FaultKind::InvalidArgument);
}

// The scaled system matrix (see the header).
Eigen::Matrix4d SystemMatrix(const BangCircuit& c, double omega0) {
    const double k = c.coupling;
    // ratio is the secondary's own resonant frequency in units of omega0.
    const double ratio = RequireFiniteResult(
        1.0 / (std::sqrt(c.secondaryUh * 1e-6) * std::sqrt(c.secondaryPf * 1e-12)) / omega0);
    const double primaryDamping = c.primaryOhms / (c.primaryUh * 1e-6) / omega0;
    const double secondaryDamping = ratio / c.secondaryQ;  // 0 for Q = +infinity
    Eigen::Matrix2d inverseK;
    inverseK << 1.0, -k, -k, 1.0;
    // Inverse of the coupling matrix [[1, k], [k, 1]]; the determinant is written as (1 - k)(1 +
    // k).
    inverseK /= (1.0 - k) * (1.0 + k);
    const Eigen::Matrix2d w = Eigen::Vector2d(1.0, ratio).asDiagonal();
    const Eigen::Matrix2d g = Eigen::Vector2d(primaryDamping, secondaryDamping).asDiagonal();
    Eigen::Matrix4d a = Eigen::Matrix4d::Zero();
    // State (x, y): dx/dtau = w y and dy/dtau = -K^-1 (w x + g y). With k = 0 and no losses, the
    // blocks are oscillators of frequency 1 and ratio.
    a.block<2, 2>(0, 2) = w;
    a.block<2, 2>(2, 0) = -inverseK * w;
    a.block<2, 2>(2, 2) = -inverseK * g;
    return a;
}

// (e^w - 1) / w without cancellation near w = 0.
Complex ExpMinusOneOver(Complex w) {
    // Taylor series through w^3; for |w| < 1e-4 the next term, w^4 / 120, is below 1e-18.
    if (std::abs(w) < 1e-4) return 1.0 + w * (0.5 + w * (1.0 / 6.0 + w / 24.0));
    const double x = w.real(), y = w.imag();
    const double s = std::sin(0.5 * y);
    // cos y - 1 = -2 sin^2(y/2), so the real part e^x cos y - 1 is formed without cancelling near
    // zero.
    const Complex expMinusOne(std::expm1(x) * std::cos(y) - 2.0 * s * s, std::exp(x) * std::sin(y));
    return expMinusOne / w;
}

}  // namespace

BangModes::BangModes(const BangCircuit& c) {
    RequireCircuitThatRings(c);
    omega0_ = RequireFiniteResult(1.0 / (std::sqrt(c.primaryUh * 1e-6) * std::sqrt(c.bankPf * 1e-12)));
    const double cp = c.bankPf * 1e-12, cs = c.secondaryPf * 1e-12;
    const double lp = c.primaryUh * 1e-6, ls = c.secondaryUh * 1e-6;
    firingVolts_ = c.firingVolts;
    // Equal energy: 1/2 cp V^2 = 1/2 cs Vs^2 gives Vs = V sqrt(cp / cs). Likewise 1/2 L I^2 gives
    // I = V / sqrt(L / C) on the next line.
    topVolts_ = RequireFiniteResult(c.firingVolts * std::sqrt(cp / cs));
    primaryAmps_ = RequireFiniteResult(c.firingVolts / std::sqrt(lp / cp));
    const double unit = c.firingVolts * std::sqrt(cp);  // the scaled state's unit
    siScale_ = {unit * std::sqrt(cp), unit * std::sqrt(cs), unit / std::sqrt(lp),
                unit / std::sqrt(ls)};
    for (double s : siScale_) RequireFiniteResult(s);

    const Eigen::EigenSolver<Eigen::Matrix4d> solver(SystemMatrix(c, omega0_));
    if (solver.info() != Eigen::Success) throw CalcFault(FaultKind::InvalidArgument);
    const Eigen::Vector4cd lambda = solver.eigenvalues();
    const Eigen::Matrix4cd vectors = solver.eigenvectors();
    const Eigen::Vector4cd start(1.0, 0.0, 0.0, 0.0);
    // Solving vectors x weights = start expresses the start state as a sum of eigenvectors.
    const Eigen::Vector4cd weights = vectors.fullPivLu().solve(start);
    int ringing = 0;
    for (int j = 0; j < 4; ++j) {
        // A real matrix pairs each ringing eigenvalue with its conjugate. Keeping the
        // positive-frequency one with twice its amplitude and taking the real part stands in for
        // both.
        if (!(lambda(j).imag() > kLeastRinging * std::abs(lambda(j)))) continue;
        if (ringing == 2) throw CalcFault(FaultKind::InvalidArgument);
        lambda_[ringing] = lambda(j);
        for (int r = 0; r < 4; ++r) amp_[r][ringing] = 2.0 * vectors(r, j) * weights(j);
        ++ringing;
    }
    // Two modes of positive frequency, and their conjugates: anything else
    // has a mode that only decays.
    if (ringing != 2) throw CalcFault(FaultKind::InvalidArgument);
    // Near-parallel eigenvectors can give non-finite weights, which leave no usable mode sum.
    for (const auto& row : amp_)
        for (const Complex& a : row)
            if (!std::isfinite(a.real()) || !std::isfinite(a.imag()))
                throw CalcFault(FaultKind::InvalidArgument);
}

BangModes::Analytic BangModes::analytic(double tau) const {
    // The real part of each z[r] is the scaled state; the imaginary part is its quadrature, so |z|
    // follows the envelope.
    const Complex e0 = std::exp(lambda_[0] * tau), e1 = std::exp(lambda_[1] * tau);
    Analytic z;
    for (int r = 0; r < 4; ++r) z[r] = amp_[r][0] * e0 + amp_[r][1] * e1;
    return z;
}

double BangModes::value(Component component, double tau) const {
    const auto& a = amp_[component];
    return (a[0] * std::exp(lambda_[0] * tau) + a[1] * std::exp(lambda_[1] * tau)).real();
}

double BangModes::PrimaryEnvelope(const Analytic& z) {
    return 0.5 * (std::norm(z[kBank]) + std::norm(z[kPrimaryCurrent]));
}

// The derivative of PrimaryEnvelope(analytic(tau)) is the sum of Re(conj(z) dz/dtau), with each
// mode contributing lambda times its term.
double BangModes::primaryEnvelopeSlope(double tau) const {
    const Complex e0 = std::exp(lambda_[0] * tau), e1 = std::exp(lambda_[1] * tau);
    double slope = 0;
    for (int r : {kBank, kPrimaryCurrent}) {
        const Complex z = amp_[r][0] * e0 + amp_[r][1] * e1;
        const Complex dz = amp_[r][0] * lambda_[0] * e0 + amp_[r][1] * lambda_[1] * e1;
        slope += (std::conj(z) * dz).real();
    }
    return slope;
}

double BangModes::TotalEnvelope(const Analytic& z) {
    return 0.5 * (std::norm(z[0]) + std::norm(z[1]) + std::norm(z[2]) + std::norm(z[3]));
}

// (Re z)^2 = (|z|^2 + Re z^2) / 2, and each product of two modes integrates
// to an exponential.
double BangModes::integralOfSquare(Component component, double tau) const {
    const auto& a = amp_[component];
    // The integral of e^(s t) over [0, tau] is tau (e^(s tau) - 1) / (s tau). This also holds for
    // s near 0, as in lambda + conj(lambda) for a nearly lossless mode, and for tau = 0.
    const auto integral = [tau](Complex s) { return tau * ExpMinusOneOver(s * tau); };
    Complex sum = 0.0;
    for (int j = 0; j < 2; ++j) {
        for (int l = 0; l < 2; ++l) {
            sum += a[j] * std::conj(a[l]) * integral(lambda_[j] + std::conj(lambda_[l]));
            sum += a[j] * a[l] * integral(lambda_[j] + lambda_[l]);
        }
    }
    return 0.5 * sum.real();
}

BangModes::State BangModes::stateAt(double seconds) const {
    // Multiplying seconds by omega0 gives tau; each real part is then multiplied by its unit in
    // siScale_.
    const Analytic z = analytic(seconds * omega0_);
    return {z[0].real() * siScale_[0], z[1].real() * siScale_[1], z[2].real() * siScale_[2],
            z[3].real() * siScale_[3]};
}

}  // namespace vantrelo
