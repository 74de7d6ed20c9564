// The estimate's steps after the tank: what the conductors lose, the sparks
// the bangs make, and what the simulated peak does along the winding and
// across the clearances the tuning window's coil has.
#include <cmath>

#include "operation/operation_estimate_steps.h"
#include "operation/operation_notes.h"

namespace vantrelo {
namespace operation {

// The primary's conductor up to the tap at fp (a tube's wall read only for
// a tube), and the secondary's wire at fs with the Q it allows.
void Estimate::conductors() {
    const auto outer = size(In::ConductorOuterCm), length = size(In::ConductorLengthCm);
    const auto wall = size(In::ConductorWallCm);
    const bool tube = in_.conductor == PrimaryConductor::Tube;
    const std::vector<In> primary = {In::ConductorLengthCm, In::ConductorOuterCm,
                                     In::ConductorWallCm, In::PrimaryUh, In::BankPf};
    if (outer && wall && *wall > 0.5 * *outer) {
        blame({In::ConductorWallCm, In::ConductorOuterCm},
              VANTRELO_TR("OperationEstimate", "管壁不能超过外径的一半。"));
        return;
    }
    if (outer && length && r_.primaryKHz && (wall || !tube)) {
        const ConductorResistance c = tube ? TubeResistance(*outer, *wall, *length, *r_.primaryKHz)
                                           : RoundWireResistance(*outer, *length, *r_.primaryKHz);
        if (figure(c.dcOhms, primary) && figure(c.acOhms, primary)) r_.conductor = c;
    }
    const auto wire = size(In::SecondaryWireCm), turns = size(In::SecondaryTurns);
    const auto diameter = size(In::SecondaryDiameterCm), ls = size(In::SecondaryUh);
    if (wire && turns && diameter && ls && r_.secondaryKHz) {
        const SecondaryLoss loss = SecondaryLossOf(*wire, *turns, *diameter, *r_.secondaryKHz, *ls);
        const std::vector<In> boxes = {In::SecondaryWireCm, In::SecondaryTurns,
                                       In::SecondaryDiameterCm, In::SecondaryUh, In::SecondaryPf};
        if (figure(loss.wire.acOhms, boxes) && figure(loss.qBound, boxes)) r_.secondaryLoss = loss;
    }
    const auto q = secondaryQ();
    if (r_.secondaryLoss && q) r_.qCheck = CheckQBound(*q, r_.secondaryLoss->qBound);
}

// Freau's rule on the power the bangs take, beside the same on the
// supply's VA; the streamers of that spark length; the peak against the
// breakout voltage.
void Estimate::sparks() {
    if (r_.bangWatts && r_.supplyVA) {
        const std::vector<In> boxes = chargingBoxes();
        const SparkLengths lengths = SparkLengthsOf(*r_.bangWatts, *r_.supplyVA);
        if (figure(lengths.fromBangsCm, boxes) && figure(lengths.fromSupplyCm, boxes)) {
            r_.sparks = lengths;
            r_.sparkCm = lengths.fromBangsCm;
        }
        if (r_.sparkCm) r_.streamerPf = figure(StreamerCapacitancePf(*r_.sparkCm), boxes);
        const auto ls = size(In::SecondaryUh), cs = size(In::SecondaryPf);
        if (ls && cs && r_.streamerPf) {
            std::vector<In> running = {In::SecondaryUh, In::SecondaryPf};
            running.insert(running.end(), boxes.begin(), boxes.end());
            r_.runningKHz = figure(RunningFrequencyKHz(*ls, *cs, *r_.streamerPf), running);
        }
    }
    const auto breakout = size(In::BreakoutKV);
    if (breakout && r_.bang)
        r_.breakout = verdict(CheckBreakout(r_.bang->secondaryPeakKV, *breakout), {In::BreakoutKV});
}

// The simulated peak along the tuning window's winding (its voltage
// profile) and across its clearances.
void Estimate::alongTheWinding() {
    if (!r_.bang) return;
    const double peak = r_.bang->secondaryPeakKV;
    const OperationContext& c = in_.context;
    if (!(peak > 0.0)) return;
    if (c.voltageProfile.size() >= 2 && c.windingHeightCm > 0.0 && c.windingTurns > 0.0) {
        WindingStress stress =
            WindingStressOf(c.voltageProfile, peak, c.windingHeightCm, c.windingTurns);
        if (figure(stress.highestKVPerCm, bangBoxes()) &&
            figure(stress.highestVoltsPerTurn, bangBoxes()))
            r_.winding = std::move(stress);
    }
    if (c.strikeRingCm && *c.strikeRingCm > 0.0) {
        r_.strikeRing = ClearanceOf(*c.strikeRingCm, peak);
        r_.strikeCheck = CheckClearance(*r_.strikeRing);
    }
    if (c.primaryCm && *c.primaryCm > 0.0) {
        r_.primaryClearance = ClearanceOf(*c.primaryCm, peak);
        r_.primaryCheck = CheckClearance(*r_.primaryClearance);
    }
}

}  // namespace operation
}  // namespace vantrelo
