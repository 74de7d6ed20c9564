// The conductors' resistances with the skin effect, the arc's equivalent
// resistance, and the secondary's Q bound.
#include "operation/conductor_losses.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numeric/dimension_check.h"

namespace vantrelo {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMu0 = 4e-7 * kPi;  // H/m

}  // namespace

// delta = sqrt(rho / (pi f mu0)), with f taken from kHz and the result turned from metres into
// centimetres.
double CopperSkinDepthCm(double kHz) {
    RequireSize(kHz);
    return std::sqrt(kCopperOhmMetres / (kPi * kHz * 1e3 * kMu0)) * 100.0;
}

ConductorResistance RoundWireResistance(double diameterCm, double lengthCm, double kHz) {
    RequireSize(diameterCm);
    RequireSize(lengthCm);
    ConductorResistance r;
    r.lengthCm = lengthCm;
    r.skinDepthCm = CopperSkinDepthCm(kHz);
    const double d = diameterCm * 1e-2, l = lengthCm * 1e-2;
    r.dcOhms = RequireFiniteResult(kCopperOhmMetres * l / (kPi * d * d / 4.0));
    // Skin-limited once the diameter exceeds two skin depths. Below that, the DC figure stands.
    r.skinLimited = diameterCm > 2.0 * r.skinDepthCm;
    // The approximation runs below the DC figure just past 2 delta (3/4 of
    // it there): never take less than the DC resistance.
    const double skin = r.dcOhms * (diameterCm / (4.0 * r.skinDepthCm) + 0.25);
    r.acOhms = r.skinLimited ? std::max(r.dcOhms, skin) : r.dcOhms;
    return r;
}

ConductorResistance TubeResistance(double outerCm, double wallCm, double lengthCm, double kHz) {
    RequireSize(outerCm);
    RequireSize(wallCm);
    RequireSize(lengthCm);
    // A wall of half the outer diameter is already a solid rod; a thicker one has no geometry.
    if (wallCm > 0.5 * outerCm) throw CalcFault(FaultKind::InvalidArgument);
    ConductorResistance r;
    r.lengthCm = lengthCm;
    r.skinDepthCm = CopperSkinDepthCm(kHz);
    const double d = outerCm * 1e-2, w = wallCm * 1e-2, l = lengthCm * 1e-2;
    // pi w (d - w) is the annulus area, pi / 4 (d^2 - (d - 2w)^2).
    r.dcOhms = RequireFiniteResult(kCopperOhmMetres * l / (kPi * w * (d - w)));
    r.skinLimited = wallCm > 2.0 * r.skinDepthCm;
    // The current is taken to flow in one skin depth around the outer circumference, pi d.
    const double skin = kCopperOhmMetres * l / (kPi * d * r.skinDepthCm * 1e-2);
    r.acOhms = r.skinLimited ? RequireFiniteResult(std::max(r.dcOhms, skin)) : r.dcOhms;
    return r;
}

// A constant arc voltage Va against a sine current takes (2 / pi) Ipk Va per gap, which a
// resistance takes at R = 4 Va / (pi Ipk). A zero arc voltage gives 0 ohms.
double ArcOhms(double peakAmps, int gapCount, double arcVoltsPerGap) {
    RequireSize(peakAmps);
    RequireSizeOrZero(arcVoltsPerGap);
    if (gapCount < 1) throw CalcFault(FaultKind::InvalidArgument);
    return RequireFiniteResult(4.0 * gapCount * arcVoltsPerGap / (kPi * peakAmps));
}

PrimaryResistance PrimaryResistanceOf(double outerCm, double wallCm, double lengthCm,
                                      double primaryKHz, double peakAmps, int gapCount) {
    PrimaryResistance p;
    // A zero wall selects solid wire, with outerCm as its diameter.
    p.conductor = wallCm == 0.0 ? RoundWireResistance(outerCm, lengthCm, primaryKHz)
                                : TubeResistance(outerCm, wallCm, lengthCm, primaryKHz);
    // Uses ArcOhms' default arc voltage per gap.
    p.arcOhms = ArcOhms(peakAmps, gapCount);
    p.totalOhms = p.conductor.acOhms + p.arcOhms;
    return p;
}

// One winding circumference per turn.
double SecondaryWireLengthCm(double turns, double windingDiameterCm) {
    RequireSize(turns);
    RequireSize(windingDiameterCm);
    return RequireFiniteResult(turns * kPi * windingDiameterCm);
}

SecondaryLoss SecondaryLossOf(double wireDiameterCm, double turns, double windingDiameterCm,
                              double secondaryKHz, double secondaryUh) {
    RequireSize(secondaryUh);
    SecondaryLoss s;
    s.wire = RoundWireResistance(wireDiameterCm, SecondaryWireLengthCm(turns, windingDiameterCm),
                                 secondaryKHz);
    // Q = 2 pi f L / R_ac, with kHz and uH turned into Hz and H: the Q the wire's own resistance
    // allows.
    s.qBound =
        RequireFiniteResult(2.0 * kPi * secondaryKHz * 1e3 * secondaryUh * 1e-6 / s.wire.acOhms);
    return s;
}

}  // namespace vantrelo
