#pragma once

#include <vector>

namespace vantrelo {

// Small checks on what the top voltage does: the spark length the bangs
// can make, the stress along the winding, and the clearances to grounded
// parts. All are estimates. CalcFault (invalid argument) for figures that
// are not finite and above zero (zero allowed for powers).

// J. Freau's rule on the power the bangs really take, beside the same rule
// on the supply's VA (what it could give at best), in cm.
struct SparkLengths {
    double fromBangsCm = 0;
    double fromSupplyCm = 0;
};
SparkLengths SparkLengthsOf(double bangWatts, double supplyVA);

// Air along an insulating surface flashes over at roughly a third of the
// uniform-field value: past this field along the winding racing sparks are
// to be feared (a margin, not a measured limit of coils).
inline constexpr double kRacingKVPerCm = 10.0;

// Along the winding: the field solve's voltage profile (node values 0 at
// the base to 1 at the top, equal sections between them) times the peak top
// voltage. Per section, base to top: the field along the winding
// V_top |dv| / dz and the volts per turn V_top |dv| / dN.
struct WindingStress {
    std::vector<double> kvPerCm;
    std::vector<double> voltsPerTurn;
    double highestKVPerCm = 0;
    double highestVoltsPerTurn = 0;
    int highestSection = 0;  // where the field is highest, 0 at the base
    double highestAtCm = 0;  // the middle of that section above the winding's base
    bool racing() const { return highestKVPerCm > kRacingKVPerCm; }
};
// CalcFault (invalid argument) as well for a profile of fewer than two
// nodes or with a node that is not finite.
WindingStress WindingStressOf(const std::vector<double>& profile, double peakTopKV,
                              double windingHeightCm, double turns);

// Impulse breakdown of a rod-to-plane-like air gap between the top load and
// a grounded part at surface distance d (the strike ring, the primary's
// outer turn): about 30 + 5 d(cm) kV for d from 5 to 200 cm (+-25 %).
inline constexpr double kClearanceLawFromCm = 5.0;
inline constexpr double kClearanceLawToCm = 200.0;
double ClearanceBreakdownKV(double distanceCm);

// Whether the peak top voltage would strike that part rather than break
// out into the air.
struct Clearance {
    double distanceCm = 0;
    double breakdownKV = 0;
    double peakKV = 0;
    bool withinLaw = false;  // d within 5-200 cm, where the law was measured
    double peakOverBreakdown() const { return peakKV / breakdownKV; }
    bool strikes() const { return peakKV >= breakdownKV; }
};
Clearance ClearanceOf(double distanceCm, double peakTopKV);

}  // namespace vantrelo
