#pragma once

#include <variant>

namespace vantrelo {

// The coils as the coupling and the turns solve see them. Lengths in cm;
// heights are those of the lowest turn's centre above a common floor (the
// secondary's base is a natural zero). Turns may be fractional.

// A single-layer solenoid primary: turns of one diameter, one above the other.
struct SolenoidPrimary {
    double diameterCm = 0.0;  // of the turns' centre line
    double turns = 0.0;
    double pitchCm = 0.0;  // wire plus gap, centre to centre
    double heightCm = 0.0;
    bool operator==(const SolenoidPrimary&) const = default;
};

// A flat spiral primary: turns growing outward in one plane from the inner
// diameter, one wire plus one gap per turn.
struct FlatSpiralPrimary {
    double innerDiameterCm = 0.0;
    double turns = 0.0;
    double wireDiameterCm = 0.0;
    double gapCm = 0.0;
    double heightCm = 0.0;
    bool operator==(const FlatSpiralPrimary&) const = default;
};

// A conical primary: turns climbing outward along a slope from the first
// (innermost, lowest) turn, one wire plus one gap apart along the slope. At
// 0 degrees it is a flat spiral, at 90 a solenoid. Its inner diameter is
// that of the first turn's centre line, where a flat spiral's is the
// winding's inner edge, half a wire plus gap inside its first turn.
struct ConicalPrimary {
    double innerDiameterCm = 0.0;  // of the first (innermost, lowest) turn's centre line
    double turns = 0.0;
    double wireDiameterCm = 0.0;
    double gapCm = 0.0;            // between neighbouring turns, along the slope
    double angleDeg = 0.0;         // the slope above the horizontal, 0 to 90
    double heightCm = 0.0;         // the first turn's centre
    bool operator==(const ConicalPrimary&) const = default;
};

using PrimaryCoil = std::variant<SolenoidPrimary, FlatSpiralPrimary, ConicalPrimary>;

// The top load on the secondary's top.
enum class TopLoadShape { None, Sphere, Toroid };

// The most turns a primary is taken to have: the turns solve looks no further
// and the coupling refuses more.
inline constexpr double kMostPrimaryTurns = 1000.0;

// A close-wound single-layer secondary: the turns spread evenly over the
// winding height, the lowest at heightCm.
struct SecondaryWinding {
    double diameterCm = 0.0;
    double windingHeightCm = 0.0;
    double turns = 0.0;
    double heightCm = 0.0;
    bool operator==(const SecondaryWinding&) const = default;
};

}  // namespace vantrelo
