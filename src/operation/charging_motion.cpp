// The exact motion of the supply and the bank between firings: the
// exponential of the four-state linear system by its Taylor series over
// short steps.
#include "operation/charging_motion.h"

#include <algorithm>
#include <cmath>

namespace vantrelo {

namespace {

// |M| step: 0.2^17 / 17! is below 1e-26, far under a double's last digit.
constexpr double kStepNorm = 0.2;

}  // namespace

// Builds M so that row r gives the derivative of component r: u' = w0 w, w' = w0 (s - u) - g w, s'
// = w c, c' = -w s. It then fixes one step length for the run and keeps exp(M step) and the Gauss
// rows, so fullStep needs only dot products.
ChargingMotion::ChargingMotion(double omega, double omega0, double damping)
    : omega_(omega), omega0_(omega0), damping_(damping) {
    m_ = {{{0.0, omega0, 0.0, 0.0},
           {-omega0, -damping, omega0, 0.0},
           {0.0, 0.0, 0.0, omega},
           {0.0, 0.0, -omega, 0.0}}};
    // This is the infinity norm exactly: the current's row sums to w0 + g + w0, and the source
    // rows to w. For example, w0 = 1000, g = 0 and w = 314 give a norm of 2000 and a step of 1e-4
    // s.
    norm_ = std::max(2.0 * omega0 + damping, omega);
    step_ = kStepNorm / norm_;
    full_ = exponential(step_);
    // Only the current and source-sine rows are kept, because the energy integrands are s w and
    // w^2.
    for (int q = 0; q < kGaussPoints; ++q) {
        const Matrix e = exponential(kGaussNodes[q] * step_);
        currentRows_[q] = e[kCurrent];
        sourceRows_[q] = e[kSourceSin];
    }
}

ChargingMotion::Matrix ChargingMotion::exponential(double t) const {
    Matrix sum{}, term{};
    for (int r = 0; r < 4; ++r) sum[r][r] = term[r][r] = 1.0;
    // term holds (M t)^n / n!, each one got from the last by one product with M times t / n.
    for (int n = 1; n <= kTaylorTerms; ++n) {
        Matrix next{};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                double s = 0;
                for (int j = 0; j < 4; ++j) s += term[r][j] * m_[j][c];
                next[r][c] = s * t / n;
            }
        term = next;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) sum[r][c] += term[r][c];
    }
    return sum;
}

ChargingMotion::Matrix ChargingMotion::over(double t) const {
    int squarings = 0;
    while (t * norm_ / std::ldexp(1.0, squarings) > kStepNorm && squarings < 1000) ++squarings;
    Matrix e = exponential(std::ldexp(t, -squarings));
    // exp(M t) = exp(M t / 2^n)^(2^n), so n squarings give the full interval.
    for (int i = 0; i < squarings; ++i) {
        Matrix square{};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                for (int j = 0; j < 4; ++j) square[r][c] += e[r][j] * e[j][c];
        e = square;
    }
    return e;
}

namespace {

double Dot(const std::array<double, 4>& a, const ChargingState& x) {
    return a[0] * x[0] + a[1] * x[1] + a[2] * x[2] + a[3] * x[3];
}

}  // namespace

// The energies come from 5-point Gauss quadrature over the step, with the state at each node read
// from the kept rows; the weights are on [0, 1], hence the factor step_.
ChargingState ChargingMotion::fullStep(const ChargingState& x, StepEnergy& energy) const {
    ChargingState next;
    for (int r = 0; r < 4; ++r) next[r] = Dot(full_[r], x);
    double source = 0, resistance = 0;
    for (int q = 0; q < kGaussPoints; ++q) {
        const double w = Dot(currentRows_[q], x), s = Dot(sourceRows_[q], x);
        source += kGaussWeights[q] * s * w;
        resistance += kGaussWeights[q] * w * w;
    }
    energy.fromSource = omega0_ * source * step_;
    energy.inResistance = damping_ * resistance * step_;
    return next;
}

// Sets sin and cos from t itself, which undoes the rounding drift that builds up while the steps
// turn the source.
void ChargingMotion::anchorSource(ChargingState& x, double t) const {
    x[kSourceSin] = std::sin(omega_ * t);
    x[kSourceCos] = std::cos(omega_ * t);
}

ChargingMotion::Within::Within(const ChargingMotion& motion, const ChargingState& x)
    : omega0_(motion.omega0_), damping_(motion.damping_) {
    // krylov_[n] = M^n x, so at(t) needs no matrix work.
    krylov_[0] = x;
    for (int n = 1; n <= kTaylorTerms; ++n) {
        const ChargingState& p = krylov_[n - 1];
        for (int r = 0; r < 4; ++r) krylov_[n][r] = Dot(motion.m_[r], p);
    }
}

ChargingState ChargingMotion::Within::at(double t) const {
    ChargingState x = krylov_[kTaylorTerms];
    // Horner form of sum t^n / n! M^n x: each pass gives k_n + t / (n + 1) times the rest.
    for (int n = kTaylorTerms - 1; n >= 0; --n) {
        const double f = t / (n + 1);
        for (int r = 0; r < 4; ++r) x[r] = krylov_[n][r] + f * x[r];
    }
    return x;
}

double ChargingMotion::Within::component(int r, double t) const {
    double v = krylov_[kTaylorTerms][r];
    for (int n = kTaylorTerms - 1; n >= 0; --n) v = krylov_[n][r] + t / (n + 1) * v;
    return v;
}

double ChargingMotion::Within::currentSlope(double t) const {
    const ChargingState x = at(t);
    return omega0_ * (x[kSourceSin] - x[kBankVolts]) - damping_ * x[kCurrent];
}

StepEnergy ChargingMotion::Within::energy(double t) const {
    double source = 0, resistance = 0;
    for (int q = 0; q < kGaussPoints; ++q) {
        // Nodes are scaled to [0, t] and the sums multiplied by t, as in fullStep.
        const ChargingState x = at(kGaussNodes[q] * t);
        source += kGaussWeights[q] * x[kSourceSin] * x[kCurrent];
        resistance += kGaussWeights[q] * x[kCurrent] * x[kCurrent];
    }
    return {omega0_ * source * t, damping_ * resistance * t};
}

}  // namespace vantrelo
