#pragma once

#include <cstddef>
#include <string>

#include "tuning/sentence.h"
#include "tuning/tuning_check.h"

namespace vantrelo {

// The tuning window's figures as it shows them: the digits a user reads,
// which the other windows carry and the report prints, so that the three
// never disagree.
enum class TuningFigure {
    LsWheeler,   // uH, as T1 gets it
    LsSheet,     // uH, 7 digits
    SelfPf,      // Cself, 4 digits
    TopPf,       // the top load's isolated capacitance, 4 digits
    TopAddsPf,   // what it adds in place, 4 digits
    EquivalentPf,  // the loaded secondary's capacitance in place, 6 digits; the measured coil's where one is measured
    BareKHz,     // 5 digits
    LoadedKHz,   // 5 digits
    SumKHz,      // the isolated values added, 5 digits
    BreakoutKV,  // 3 digits
    LpUh,        // up to the tap, 5 digits
    PrimaryKHz,  // 5 digits
    Detuning,    // %, one decimal, signed
    Coupling,    // three decimals
    TuningTurns, // two decimals, or "超过 1000"
    LeadUh,      // the leads, 4 digits
    OpenFloorKHz,       // the loaded secondary on an open floor, while a room stands round it, 5 digits
    RoomEffect,         // %, what the room does to the loaded fs, one decimal, signed
    ModelError,         // %, the model against a frequency measured on the coil, one decimal, signed
    MeasuredLoadedKHz,  // the loaded secondary scaled to the measurement, 5 digits
    ConductorCm, // the primary's conductor up to the tap, 4 digits (the operation window's losses)
    Count
};
inline constexpr std::size_t kTuningFigureCount = static_cast<std::size_t>(TuningFigure::Count);

// The figure as a sentence: a number alone ("%1" with its digits), or the
// one text that is no number (the tuning point beyond the most turns),
// marked in kTuningCheckContext. Its chinese() is empty while the figure is
// not worked out.
Sentence TuningFigureText(const TuningResults& results, TuningFigure figure);

// The figure's digits as the window shows them; empty while it is not
// worked out, and for the tuning point beyond the most turns.
std::string TuningFigureDigits(const TuningResults& results, TuningFigure figure);

// What the room does, in words, on the figures as shown: "房间使 fs 降低
// 3.1 %（空旷地面上为 130.88 kHz）。"; empty without a room.
Sentence RoomEffectSentence(const TuningResults& results);

// The length of the primary's conductor in the turns in use, cm.
std::optional<double> ConductorLength(const TuningResults& results);

// A number alone as a figure's sentence; none for an empty text.
Sentence FigureSentence(std::string digits);

}  // namespace vantrelo
