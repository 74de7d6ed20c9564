#pragma once

#include <array>
#include <complex>

#include "operation/one_bang.h"

namespace vantrelo {

// The exact motion of the two coupled loops of one bang, as a sum of damped
// modes (the eigen-decomposition of the 4 x 4 linear system).
//
// Inside, time runs in units of 1 / w0, w0 = 1 / sqrt(Lp Cp), and the state
// is scaled so that each loop's energy is half the sum of its squares, in
// units of the bang's energy Cp Vf^2 / 2:
//   x = (q1 / sqrt(Cp), q2 / sqrt(Cs), sqrt(Lp) i1, sqrt(Ls) i2) / (Vf sqrt(Cp)),
// x(0) = (1, 0, 0, 0). Then x' = A x with
//   u' = W w,  K w' = -(W u + G w),  u = (x0, x1), w = (x2, x3),
//   W = diag(1, ws / w0), G = diag(Rp / (Lp w0), ws / (Q w0)), K = [1 k; k 1].
// In these units the bank's voltage is Vf x0, the top's is the energy bound
// Vf sqrt(Cp / Cs) times x1, and the primary current is Vf / Z0 times x2.
//
// The modes come in conjugate pairs; x(t) = Re z(t), where z, the sum over
// the two modes of positive frequency taken twice, is the state's analytic
// signal. Its magnitude is each signal's envelope, free of the ripple at the
// ringing frequency.
class BangModes {
public:
    enum Component { kBank = 0, kTop = 1, kPrimaryCurrent = 2, kSecondaryCurrent = 3 };
    using Analytic = std::array<std::complex<double>, 4>;

    // CalcFault (invalid argument) for a circuit that cannot ring (see
    // SimulateBang).
    explicit BangModes(const BangCircuit& circuit);

    // The analytic signal of the scaled state at scaled time tau.
    Analytic analytic(double tau) const;
    // Calls visit(i, z) with the analytic signal z at tau = i step for i =
    // 0 ... count, until visit returns false: each step multiplies by the modes' growth over a step,
    // and every 256 steps the exponentials are worked out afresh, so that
    // rounding cannot build up.
    template <class Visit>
    void sweep(double step, int count, Visit&& visit) const;
    // One component of the scaled state at scaled time tau.
    double value(Component component, double tau) const;
    // The envelope of the primary's energy, ((|z0|^2 + |z2|^2) / 2), and of
    // the energy in both loops, as fractions of the bang's energy. For one
    // mode alone each is the true energy.
    double primaryEnvelope(double tau) const { return PrimaryEnvelope(analytic(tau)); }
    static double PrimaryEnvelope(const Analytic& z);
    // Its slope, d/dtau.
    double primaryEnvelopeSlope(double tau) const;
    static double TotalEnvelope(const Analytic& z);
    // The integral of the component's square from 0 to tau, in closed form.
    double integralOfSquare(Component component, double tau) const;

    // The two modes of positive frequency, scaled: the real part the decay
    // rate, the imaginary part the angular frequency, both over w0.
    const std::array<std::complex<double>, 2>& modes() const { return lambda_; }
    // w0 in rad/s.
    double omega0() const { return omega0_; }

    // The state in SI units (C, C, A, A) at t seconds after the firing.
    struct State {
        double q1 = 0, q2 = 0, i1 = 0, i2 = 0;
    };
    State stateAt(double seconds) const;

    // Volts of the bank, volts of the top and amps of the primary per unit
    // of the scaled state.
    double bankVolts() const { return firingVolts_; }
    double topVolts() const { return topVolts_; }
    double primaryAmps() const { return primaryAmps_; }

private:
    std::array<std::complex<double>, 2> lambda_{};
    // z_r(tau) = sum_j amp_[r][j] exp(lambda_j tau)
    std::array<std::array<std::complex<double>, 2>, 4> amp_{};
    double omega0_ = 0;
    double firingVolts_ = 0, topVolts_ = 0, primaryAmps_ = 0;
    // SI scale of each scaled component: coulombs or amps per unit.
    std::array<double, 4> siScale_{};
};

template <class Visit>
void BangModes::sweep(double step, int count, Visit&& visit) const {
    const std::array<std::complex<double>, 2> growth{std::exp(lambda_[0] * step),
                                                     std::exp(lambda_[1] * step)};
    std::array<std::complex<double>, 2> e{};
    Analytic z;
    for (int i = 0; i <= count; ++i) {
        if (i % 256 == 0) {
            e = {std::exp(lambda_[0] * (i * step)), std::exp(lambda_[1] * (i * step))};
        } else {
            e[0] *= growth[0];
            e[1] *= growth[1];
        }
        for (int r = 0; r < 4; ++r) z[r] = amp_[r][0] * e[0] + amp_[r][1] * e[1];
        if (!visit(i, static_cast<const Analytic&>(z))) return;
    }
}

}  // namespace vantrelo
