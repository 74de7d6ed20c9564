#pragma once

#include "operation/operation_estimate.h"
#include "tuning/sentence.h"

namespace vantrelo {

// The operation window's figures, each as the window shows it: the digits
// a user reads, which the report prints and other windows carry.
enum class OperationFigure {
    Resonant, Ratio, Larger,
    Firing, Breaks, Energy, Power, SupplyVA,
    Surge, PeakAmps, PrimaryKHz,
    Notch, PeakKV, Bound, Ideal,
    UnitVolts, UnitPeak, UnitDvDt, UnitRms,
    Spark, Streamer, SecondaryKHz, RunningKHz, Breakout,
};
inline constexpr OperationFigure kOperationFigures[] = {
    OperationFigure::Resonant, OperationFigure::Ratio,     OperationFigure::Larger,
    OperationFigure::Firing,   OperationFigure::Breaks,    OperationFigure::Energy,
    OperationFigure::Power,    OperationFigure::SupplyVA,  OperationFigure::Surge,
    OperationFigure::PeakAmps, OperationFigure::PrimaryKHz, OperationFigure::Notch,
    OperationFigure::PeakKV,   OperationFigure::Bound,     OperationFigure::Ideal,
    OperationFigure::UnitVolts, OperationFigure::UnitPeak, OperationFigure::UnitDvDt,
    OperationFigure::UnitRms,  OperationFigure::Spark,     OperationFigure::Streamer,
    OperationFigure::SecondaryKHz, OperationFigure::RunningKHz, OperationFigure::Breakout,
};

// The figure as a sentence: its digits alone ("%1"), or words marked in
// kOperationContext ("没有凹口", the ideal couplings with their ratios). Its
// chinese() is empty while the figure is not worked out. A length (the
// spark) is shown in units of `cmPerLengthUnit` centimetres: 2.54 for inches.
Sentence OperationFigureText(const OperationResults& results, OperationFigure figure,
                             double cmPerLengthUnit = 1.0);

}  // namespace vantrelo
