#pragma once

#include <array>

namespace vantrelo {

// The supply and the bank between two firings, exactly. With E = sqrt(2) V,
// Zc = sqrt(L / C), w0 = 1 / sqrt(L C) and g = R / L, the state
//   x = (u, w, s, c) = (v / E, i Zc / E, sin(w t), cos(w t))
// moves by the linear system x' = M x:
//   u' = w0 w,  w' = w0 (s - u) - g w,  s' = w c,  c' = -w s,
// the source being its own oscillation. Over a time t the motion is
// exp(M t) x: the bank's natural response and its steady state under the
// sinusoid in one piece. (Split into the two, each divides by the
// impedance, which vanishes for a lossless bank at resonance, and the sum
// loses its digits near it.) Steps are short, |M| t <= 0.2 in the infinity
// norm, where the exponential's Taylor series has every digit after 16
// terms.
//
// Energies come in units of C E^2: stored (u^2 + w^2) / 2, given by the
// source w0 times the integral of s w, taken by the resistance g times the
// integral of w^2 (over a step, by 5-point Gauss-Legendre: exact to
// rounding on a step this short).
using ChargingState = std::array<double, 4>;
enum ChargingComponent { kBankVolts = 0, kCurrent = 1, kSourceSin = 2, kSourceCos = 3 };

struct StepEnergy {
    double fromSource = 0, inResistance = 0;
};

class ChargingMotion {
public:
    static constexpr int kTaylorTerms = 16;
    static constexpr int kGaussPoints = 5;

    // Angular frequencies (rad/s): the mains w, the bank's own w0, and g = R / L.
    ChargingMotion(double omega, double omega0, double damping);

    double longestStep() const { return step_; }
    double omega0() const { return omega0_; }
    // The infinity norm of M.
    double norm() const { return norm_; }

    using Matrix = std::array<std::array<double, 4>, 4>;
    // exp(M t) for any t >= 0: the Taylor series over a 2^n-th of it,
    // squared n times.
    Matrix over(double t) const;

    // The state one longest step on, and the energies over that step.
    ChargingState fullStep(const ChargingState& x, StepEnergy& energy) const;
    // The source's part of the state at t seconds from switch-on.
    void anchorSource(ChargingState& x, double t) const;

    // The motion from x over at most one longest step, as the polynomial
    // sum_n t^n / n! M^n x.
    class Within {
    public:
        Within(const ChargingMotion& motion, const ChargingState& x);
        ChargingState at(double t) const;
        double bank(double t) const { return component(kBankVolts, t); }
        double current(double t) const { return component(kCurrent, t); }
        // d/dt of the current: w0 (s - u) - g w.
        double currentSlope(double t) const;
        // The energies over [0, t].
        StepEnergy energy(double t) const;
        double omega0() const { return omega0_; }

    private:
        double component(int r, double t) const;
        std::array<ChargingState, kTaylorTerms + 1> krylov_{};
        double omega0_ = 0, damping_ = 0;
    };

private:
    Matrix exponential(double t) const;

    double omega_ = 0, omega0_ = 0, damping_ = 0;
    double norm_ = 0, step_ = 0;
    Matrix m_{};
    Matrix full_{};  // exp(M step)
    // Rows kCurrent and kSourceSin of exp(M t) at the step's Gauss points.
    std::array<std::array<double, 4>, kGaussPoints> currentRows_{}, sourceRows_{};
};

// Gauss-Legendre on [0, 1]: nodes and weights.
inline constexpr std::array<double, ChargingMotion::kGaussPoints> kGaussNodes{
    0.046910077030668004, 0.23076534494715845, 0.5, 0.76923465505284155, 0.95308992296933200};
inline constexpr std::array<double, ChargingMotion::kGaussPoints> kGaussWeights{
    0.11846344252809454, 0.23931433524968324, 0.28444444444444444, 0.23931433524968324,
    0.11846344252809454};

}  // namespace vantrelo
