/*
 * Turns the tuning check's results into the digits and sentences the windows show.
 * TuningFigureDigits picks each figure's value from TuningResults and writes it either to a count
 * of significant digits (Figure, through FormatFigure) or to a count of decimals (Fixed, through
 * FormatFixed, with an optional plus sign). TuningFigureText wraps those digits in a bare "%1"
 * sentence, except for the one text given for a tuning point out of reach. Figures of the field
 * solve are read only while a field is known, and the top load's share and breakout only while
 * that field had a top load on it.
 */
#include "tuning/tuning_figures.h"

#include <optional>

#include "numeric/tr_mark.h"
#include "primary/primary_rings.h"

namespace vantrelo {
namespace {

std::string Figure(const std::optional<double>& value, int significant) {
    return value ? FormatFigure(*value, significant) : std::string();
}

std::string Fixed(const std::optional<double>& value, int decimals, bool sign = false) {
    if (!value) return {};
    std::string text = FormatFixed(*value, decimals);
    // The plus is added only when asked for and the text has no minus. FormatFixed has already
    // dropped the minus of a negative zero, so -0.04 at one decimal reads "+0.0".
    return sign && text.front() != '-' ? "+" + text : text;
}

// A figure of the field solve, while the field is known.
std::optional<double> FromField(const TuningResults& r, double FieldResult::*member) {
    // Reads one member of the solved field through the member pointer; gives no value while no
    // field is stored.
    return r.field ? std::optional<double>((*r.field).*member) : std::nullopt;
}

// Whether the field was solved with a top load on the coil.
bool Loaded(const TuningResults& r) {
    // All four must hold: a loaded fs, a field, the coil it was solved for, and a top load on that
    // coil.
    return r.loadedKHz && r.field && r.fieldCoil && r.fieldCoil->topLoad != TopLoadShape::None;
}

}  // namespace

std::optional<double> ConductorLength(const TuningResults& r) {
    // The length needs the primary coil, its tap and Lp. A CalcFault from the length is not passed
    // on; it shows as no figure.
    if (!r.primaryCoil || !r.tapTurns || !r.lpUh) return std::nullopt;
    try {
        return PrimaryConductorLengthCm(*r.primaryCoil, *r.tapTurns);
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

Sentence FigureSentence(std::string digits) {
    // Empty digits give an empty sentence, whose chinese() is then empty too.
    if (digits.empty()) return {};
    return {"", "%1", {std::move(digits)}};
}

Sentence TuningFigureText(const TuningResults& r, TuningFigure figure) {
    // A tuning point out of reach reads as this text rather than as digits; TuningFigureDigits
    // gives nothing for it.
    if (figure == TuningFigure::TuningTurns && r.tuningOutOfReach) {
        return {kTuningCheckContext, VANTRELO_TR("TuningCheck", "超过 1000"), {}};
    }
    return FigureSentence(TuningFigureDigits(r, figure));
}

std::string TuningFigureDigits(const TuningResults& r, TuningFigure figure) {
    using F = TuningFigure;
    switch (figure) {
        case F::LsWheeler: return r.lsWheelerText;
        case F::LsSheet: return Figure(r.lsCurrentSheetUh, 7);
        case F::SelfPf: return Figure(r.selfCapacitancePf, 4);
        case F::TopPf: return Figure(r.topCapacitancePf, 4);
        case F::TopAddsPf: return Figure(Loaded(r) ? FromField(r, &FieldResult::topAddsPf) : std::nullopt, 4);
        // Six digits: the operation window carries it, and its secondary
        // frequency from it must read as the loaded fs here does.
        case F::EquivalentPf:
            // A measured equivalent capacitance is shown ahead of the field's.
            if (r.measuredEquivalentPf) return Figure(r.measuredEquivalentPf, 6);
            // Unlike TopAddsPf and BreakoutKV, this needs only a loaded fs, not a top load on the
            // solved coil.
            return Figure(r.loadedKHz ? FromField(r, &FieldResult::equivalentPf) : std::nullopt, 6);
        case F::BareKHz: return Figure(r.bareKHz, 5);
        case F::LoadedKHz: return Figure(r.loadedKHz, 5);
        case F::SumKHz: return Figure(r.sumLoadedKHz, 5);
        case F::BreakoutKV:
            return Figure(Loaded(r) ? FromField(r, &FieldResult::breakoutKV) : std::nullopt, 3);
        case F::LpUh: return Figure(r.lpUh, 5);
        case F::PrimaryKHz: return Figure(r.primaryKHz, 5);
        case F::Detuning: return Fixed(r.detuningPercent, 1, true);
        case F::Coupling: return Fixed(r.coupling, 3);
        case F::TuningTurns: return r.tuningOutOfReach ? std::string() : Fixed(r.tuningTurns, 2);
        case F::LeadUh: return Figure(r.leadUh, 4);
        case F::OpenFloorKHz: return Figure(r.openFloorKHz, 5);
        case F::RoomEffect: return Fixed(r.roomPercent, 1, true);
        case F::ModelError: return Fixed(r.modelErrorPercent, 1, true);
        case F::MeasuredLoadedKHz: return Figure(r.measuredLoadedKHz, 5);
        case F::ConductorCm: return Figure(ConductorLength(r), 4);
        // Count is no figure, so it falls through to the empty text.
        case F::Count: break;
    }
    return {};
}

Sentence RoomEffectSentence(const TuningResults& r) {
    if (!r.roomPercent || !r.openFloorKHz) return {};
    const std::string shown = FormatFixed(*r.roomPercent, 1);
    // The sign is taken off the shown text so that the choice of sentence carries the direction:
    // -3.14 shows as "-3.1", giving a size of "3.1" and the lowering sentence.
    const std::string size = shown.front() == '-' ? shown.substr(1) : shown;
    const std::string open = FormatFigure(*r.openFloorKHz, 5);
    // The test is on the shown text, so anything that rounds to nothing, such as -0.04, which
    // FormatFixed writes as "0.0", takes the no-effect sentence.
    if (size == "0.0") {
        return {kTuningCheckContext, VANTRELO_TR("TuningCheck", "房间对 fs 几乎没有影响（空旷地面上为 %1 kHz）。"),
                {open}};
    }
    return {kTuningCheckContext,
            *r.roomPercent < 0.0 ? VANTRELO_TR("TuningCheck", "房间使 fs 降低 %1 %（空旷地面上为 %2 kHz）。")
                                 : VANTRELO_TR("TuningCheck", "房间使 fs 升高 %1 %（空旷地面上为 %2 kHz）。"),
            {size, open}};
}

}  // namespace vantrelo
