#include "tuning/tuning_window_ranges.h"

#include "forms/range_note.h"
#include "primary/turns_for_inductance.h"
#include "secondary/formula_ranges.h"
#include "secondary/secondary_window_notes.h"

namespace vantrelo {

namespace {

// A box's number as the check reads it; none for an empty box or a fault.
std::optional<double> Read(const TextBox* box) {
    try {
        return ReadTuningBox(box->calcUtf8());
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

// The primary up to its tap, as the boxes give it; a cone has no Wheeler
// formula, so no range of one.
std::optional<PrimaryCoil> TappedPrimary(const TuningControls& ui, double tapTurns) {
    if (ui.PrimaryKind.selected() == 2) return std::nullopt;
    if (ui.PrimaryKind.selected() == 1) {
        const auto inner = Read(ui.SpiInner), wire = Read(ui.SpiWire), gap = Read(ui.SpiGap);
        if (!inner || !wire || !gap) return std::nullopt;
        return FlatSpiralPrimary{*inner, tapTurns, *wire, *gap, 0.0};
    }
    const auto diameter = Read(ui.SolDiameter), pitch = Read(ui.SolPitch);
    if (!diameter || !pitch) return std::nullopt;
    return SolenoidPrimary{*diameter, tapTurns, *pitch, 0.0};
}

}  // namespace

void ShowRangeNotes(TuningControls& ui, const TuningResults& r) {
    const auto diameter = Read(ui.SecDiameter);
    const auto height = Read(ui.SecHeight);
    std::optional<RangeNote> wheeler, medhurst, primary;
    if (diameter && height) {
        if (!r.lsWheelerText.empty()) wheeler = WheelerSolenoidRange(*height, *diameter);
        if (r.selfCapacitancePf) medhurst = MedhurstRange(*height, *diameter);
    }
    if (r.lpUh && r.tapTurns) {
        if (const auto tapped = TappedPrimary(ui, *r.tapTurns)) primary = WheelerRange(*tapped);
    }
    ShowRangeNote(ui.ResLsWheeler, TranslatedRangeNote(wheeler));
    ShowRangeNote(ui.ResCself, TranslatedRangeNote(medhurst));
    ShowRangeNote(ui.ResLp, TranslatedRangeNote(primary));
}

}  // namespace vantrelo
