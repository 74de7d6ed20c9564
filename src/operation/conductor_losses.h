#pragma once

namespace vantrelo {

// What the conductors and the gap's arc take: resistances from the copper
// the user has typed, with the skin effect at the ringing frequency. Each
// is skin effect alone: neighbouring turns (proximity), the former and
// radiation add to it, so a Q worked out from it is an upper bound.
// Lengths in cm, frequencies in kHz, inductance in uH. CalcFault (invalid
// argument) for sizes that are not finite and above zero, a tube's wall
// past its radius, a gap count below 1.

// Copper at 20 °C, Ohm m.
inline constexpr double kCopperOhmMetres = 1.72e-8;

// The skin depth in copper, sqrt(rho / (pi f mu0)): 0.0209 cm at 100 kHz.
double CopperSkinDepthCm(double kHz);

struct ConductorResistance {
    double lengthCm = 0;
    double skinDepthCm = 0;
    double dcOhms = 0;
    double acOhms = 0;         // at the frequency
    bool skinLimited = false;  // the current keeps to a skin: a wire thicker than 2 skin depths, a
                               // wall thicker than 2
};
// A round wire of diameter d: R_dc = rho l / (pi d^2 / 4); for d > 2 delta
// R_ac = R_dc (d / (4 delta) + 1/4), else R_dc, and never below R_dc (the
// approximation, good for d >> delta, falls to 3/4 of it at d = 2 delta).
ConductorResistance RoundWireResistance(double diameterCm, double lengthCm, double kHz);
// A tube of outer diameter d and wall w (w = d / 2 is a solid rod): for
// w > 2 delta the current runs in the outer skin, R_ac = rho l / (pi d delta);
// else the tube's DC resistance, rho l / (pi w (d - w)); never below that.
ConductorResistance TubeResistance(double outerCm, double wallCm, double lengthCm, double kHz);

// A spark gap behaves more like a constant drop than a resistance; in a
// ringing current of peak Ipk it takes as much a cycle as a resistance
// 4 V_arc / (pi Ipk) per gap. About 50 V a gap is an estimate.
inline constexpr double kArcVoltsPerGap = 50.0;
double ArcOhms(double peakAmps, int gapCount, double arcVoltsPerGap = kArcVoltsPerGap);

// The primary's resistance: its conductor (a tube, or a wire with wallCm
// 0) over its length up to the tap at the primary's frequency, plus the
// arc at the bang's peak current.
struct PrimaryResistance {
    ConductorResistance conductor;
    double arcOhms = 0;
    double totalOhms = 0;  // conductor.acOhms + arcOhms
};
PrimaryResistance PrimaryResistanceOf(double outerCm, double wallCm, double lengthCm,
                                      double primaryKHz, double peakAmps, int gapCount);

// The secondary's wire length: turns x pi x the winding's diameter.
double SecondaryWireLengthCm(double turns, double windingDiameterCm);

// The secondary's wire at its frequency, and the Q that leaves it:
// 2 pi fs Ls / R_ac, an upper bound (measured loss resistances of
// secondaries run 2-3 times the skin-effect figure).
struct SecondaryLoss {
    ConductorResistance wire;
    double qBound = 0;
};
SecondaryLoss SecondaryLossOf(double wireDiameterCm, double turns, double windingDiameterCm,
                              double secondaryKHz, double secondaryUh);

}  // namespace vantrelo
