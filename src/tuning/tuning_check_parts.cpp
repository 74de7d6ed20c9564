// The tuning check's parts that a coil may have or not: the primary's three
// shapes, the leads from the bank and the gap, and a frequency measured on
// the coil.
#include <cmath>
#include <optional>
#include <vector>

#include "primary/lead_inductance.h"
#include "primary/primary_rings.h"
#include "tuning/tuning_check_steps.h"

namespace vantrelo::tuning {

std::vector<In> PrimaryBoxes(PrimaryShape shape) {
    switch (shape) {
        case PrimaryShape::Solenoid:
            return {In::SolenoidDiameter, In::SolenoidTurns, In::SolenoidPitch};
        case PrimaryShape::FlatSpiral:
            return {In::SpiralInner, In::SpiralTurns, In::SpiralWire, In::SpiralGap};
        case PrimaryShape::Cone:
            return {In::ConeInner, In::ConeTurns, In::ConeWire, In::ConeGap, In::ConeAngle};
    }
    return {};
}

In PrimaryTurnsBox(PrimaryShape shape) {
    return shape == PrimaryShape::Solenoid ? In::SolenoidTurns
           : shape == PrimaryShape::FlatSpiral ? In::SpiralTurns
                                               : In::ConeTurns;
}

namespace {

// The slope of a cone's turns, 0 to 90 degrees.
std::optional<double> ConeAngle(Check& check) {
    const auto angle = check.size(In::ConeAngle, true);
    if (!angle || *angle <= 90.0) return angle;
    check.fault(In::ConeAngle, FaultKind::InvalidArgument,
                VANTRELO_TR("TuningCheck", "倾角在 0° 到 90° 之间：0° 是蚊香式，90° 是螺线管。"));
    return std::nullopt;
}

}  // namespace

std::optional<PrimaryCoil> ReadPrimary(Check& check) {
    switch (check.inputs().primary) {
        case PrimaryShape::Solenoid: {
            const auto d = check.size(In::SolenoidDiameter);
            const auto n = check.turns(In::SolenoidTurns, true);
            const auto pitch = check.size(In::SolenoidPitch);
            if (Known(d, n, pitch)) return SolenoidPrimary{*d, *n, *pitch, 0.0};
            return std::nullopt;
        }
        case PrimaryShape::FlatSpiral: {
            const auto inner = check.size(In::SpiralInner, true);
            const auto n = check.turns(In::SpiralTurns, true);
            const auto wire = check.size(In::SpiralWire);
            const auto gap = check.size(In::SpiralGap, true);
            if (Known(inner, n, wire, gap)) return FlatSpiralPrimary{*inner, *n, *wire, *gap, 0.0};
            return std::nullopt;
        }
        case PrimaryShape::Cone: {
            // Its first turn is a ring: an inner diameter of 0 is none.
            const auto inner = check.size(In::ConeInner);
            const auto n = check.turns(In::ConeTurns, true);
            const auto wire = check.size(In::ConeWire);
            const auto gap = check.size(In::ConeGap, true);
            const auto angle = ConeAngle(check);
            if (Known(inner, n, wire, gap, angle)) return ConicalPrimary{*inner, *n, *wire, *gap, *angle, 0.0};
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool CheckTogetherOrNone(Check& check, const std::vector<In>& boxes, const char* reason) {
    std::size_t given = 0;
    for (In box : boxes) given += check.inputs()[box].has_value() || check.results().hasFault(box);
    if (given == 0) return false;
    if (given < boxes.size()) {
        for (In box : boxes) {
            if (!check.inputs()[box]) check.fault(box, FaultKind::InvalidArgument, reason);
        }
    }
    return true;
}

std::optional<double> CheckLeads(Check& check) {
    TuningResults& r = check.results();
    if (!CheckTogetherOrNone(check, kLeadBoxes,
                             VANTRELO_TR("TuningCheck", "引线的长度和导线直径要一起填，或者都不填。"))) {
        return std::nullopt;
    }
    const auto length = check.size(In::LeadLength);
    const auto diameter = check.size(In::LeadDiameter);
    if (Known(length, diameter) && !(*length >= 10.0 * *diameter)) {
        check.blame({In::LeadLength, In::LeadDiameter}, FaultKind::InvalidArgument,
                    VANTRELO_TR("TuningCheck", "引线至少要有导线直径的 10 倍长，才能按直导线算它的电感。"));
    }
    if (r.hasFault(In::LeadLength) || r.hasFault(In::LeadDiameter) || !Known(length, diameter))
        return std::nullopt;
    r.leadUh = check.attempt(kLeadBoxes, [&] { return LeadInductanceUh(*length, *diameter); });
    return r.leadUh;
}

void CheckMeasured(Check& check) {
    TuningResults& r = check.results();
    const auto measured = check.size(In::MeasuredKHz);
    // A measurement refused leaves no coil to put the tap for: not the
    // model's either, which the user meant to correct.
    if (!r.hasFault(In::MeasuredKHz)) r.tuningKHz = r.loadedKHz;
    if (!measured || !r.field) return;
    const bool loaded = check.inputs().measured == MeasuredWith::Loaded;
    const std::optional<double> model = loaded ? r.loadedKHz : r.bareKHz;
    if (!model) return;
    const double m = *measured;
    r.modelErrorPercent = check.attempt({In::MeasuredKHz}, [&] { return (*model - m) / m * 100.0; });
    if (!r.modelErrorPercent || !r.loadedKHz) return;
    // Capacitance rings as 1 / f^2: measured bare, the bare and the loaded
    // coil's capacitance both take the bare coil's scale; measured loaded,
    // the loaded one rings where it was measured.
    const double scale = (*model / m) * (*model / m);
    r.measuredEquivalentPf = check.attempt({In::MeasuredKHz}, [&] { return r.field->equivalentPf * scale; });
    r.measuredLoadedKHz = check.attempt({In::MeasuredKHz}, [&] { return *r.loadedKHz * m / *model; });
    if (r.measuredEquivalentPf && r.measuredLoadedKHz) r.tuningKHz = r.measuredLoadedKHz;
}

}  // namespace vantrelo::tuning
