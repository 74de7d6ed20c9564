// Freau's spark length on the bangs' power, the stress along the winding,
// and the clearances to grounded parts.
#include "operation/spark_checks.h"

#include <cmath>

#include "numeric/dimension_check.h"
#include "operation/one_bang.h"

namespace vantrelo {

namespace {

// The clearance law is 30 kV plus 5 kV per cm, so a 20 cm gap gives 30 + 5 x 20 = 130 kV.
constexpr double kClearanceBaseKV = 30.0;
constexpr double kClearanceKVPerCm = 5.0;

}  // namespace

SparkLengths SparkLengthsOf(double bangWatts, double supplyVA) {
    return {FreauSparkLengthCm(bangWatts), FreauSparkLengthCm(supplyVA)};
}

WindingStress WindingStressOf(const std::vector<double>& profile, double peakTopKV,
                              double windingHeightCm, double turns) {
    RequireSize(peakTopKV);
    RequireSize(windingHeightCm);
    RequireSize(turns);
    // One section lies between each pair of neighbouring nodes, so two nodes are the least that
    // give a field.
    if (profile.size() < 2) throw CalcFault(FaultKind::InvalidArgument);
    for (double v : profile) RequireFinite(v);
    const int sections = static_cast<int>(profile.size()) - 1;
    // For example, 11 nodes over a 50 cm winding of 1000 turns give 10 sections of 5 cm and 100
    // turns each.
    const double sectionCm = windingHeightCm / sections, sectionTurns = turns / sections;
    WindingStress w;
    w.kvPerCm.reserve(sections);
    w.voltsPerTurn.reserve(sections);
    for (int s = 0; s < sections; ++s) {
        // With 400 kV at the top and nodes 0.12 apart, 48 kV falls across the section: 9.6 kV/cm
        // over 5 cm and 480 V per turn over 100 turns.
        const double kv = peakTopKV * std::abs(profile[s + 1] - profile[s]);
        w.kvPerCm.push_back(kv / sectionCm);
        w.voltsPerTurn.push_back(kv * 1e3 / sectionTurns);
        // The strict comparison keeps the lowest section on a tie, and section 0 stands when every
        // field is zero.
        if (w.kvPerCm.back() > w.highestKVPerCm) {
            w.highestKVPerCm = w.kvPerCm.back();
            w.highestSection = s;
        }
        if (w.voltsPerTurn.back() > w.highestVoltsPerTurn)
            w.highestVoltsPerTurn = w.voltsPerTurn.back();
    }
    // Section 3 of 5 cm sections has its middle at 3.5 x 5 = 17.5 cm.
    w.highestAtCm = (w.highestSection + 0.5) * sectionCm;
    return w;
}

double ClearanceBreakdownKV(double distanceCm) {
    return kClearanceBaseKV + kClearanceKVPerCm * RequireSize(distanceCm);
}

Clearance ClearanceOf(double distanceCm, double peakTopKV) {
    Clearance c;
    c.distanceCm = distanceCm;
    c.breakdownKV = ClearanceBreakdownKV(distanceCm);
    c.peakKV = RequireSize(peakTopKV);
    // The breakdown figure is worked out for any distance; this flag only records whether the
    // distance lies inside the measured range.
    c.withinLaw = distanceCm >= kClearanceLawFromCm && distanceCm <= kClearanceLawToCm;
    return c;
}

}  // namespace vantrelo
