#pragma once

#include <string>
#include <vector>

#include "operation/operation_estimate.h"
#include "tuning/sentence.h"

namespace vantrelo {

// The operation window's figures, each as the window shows it: the digits
// a user reads, which the report prints and other windows carry. Grouped
// as the window shows them.
enum class OperationFigure {
    // Supply and bank.
    Resonant,
    Ratio,
    Larger,
    SupplyVA,
    // The static gap and the charging.
    GapVolts,
    GapSpacing,
    Firing,
    FiringSpread,
    Breaks,
    Energy,
    Power,
    SupplyWatts,
    FirstFiring,
    ResonantRise,
    BestPhase,
    // The safety gap.
    SafetySetting,
    SafetySpacing,
    SafetyMargin,
    // The tank and one bang.
    LeadUh,
    Surge,
    PeakAmps,
    PrimaryKHz,
    Notch,
    PeakKV,
    Bound,
    Ideal,
    // The quench and each capacitor up to it.
    QuenchShare,
    QuenchLeft,
    QuenchUs,
    UnitVolts,
    UnitPeak,
    UnitDvDt,
    UnitRms,
    // The conductors.
    SkinDepth,
    ConductorDc,
    ConductorAc,
    Arc,
    PrimaryOhms,
    WireLength,
    WireDc,
    WireAc,
    QBound,
    // Sparks, the winding, the clearances.
    Spark,
    SparkSupply,
    Streamer,
    SecondaryKHz,
    RunningKHz,
    Breakout,
    VoltsPerTurn,
    FieldAlong,
    StrikeGap,
    StrikeBreakdown,
    PrimaryGap,
    PrimaryBreakdown,
};
inline constexpr OperationFigure kOperationFigures[] = {
    OperationFigure::Resonant,      OperationFigure::Ratio,
    OperationFigure::Larger,        OperationFigure::SupplyVA,
    OperationFigure::GapVolts,      OperationFigure::GapSpacing,
    OperationFigure::Firing,        OperationFigure::FiringSpread,
    OperationFigure::Breaks,        OperationFigure::Energy,
    OperationFigure::Power,         OperationFigure::SupplyWatts,
    OperationFigure::FirstFiring,   OperationFigure::ResonantRise,
    OperationFigure::BestPhase,     OperationFigure::SafetySetting,
    OperationFigure::SafetySpacing, OperationFigure::SafetyMargin,
    OperationFigure::LeadUh,        OperationFigure::Surge,
    OperationFigure::PeakAmps,      OperationFigure::PrimaryKHz,
    OperationFigure::Notch,         OperationFigure::PeakKV,
    OperationFigure::Bound,         OperationFigure::Ideal,
    OperationFigure::QuenchShare,   OperationFigure::QuenchLeft,
    OperationFigure::QuenchUs,      OperationFigure::UnitVolts,
    OperationFigure::UnitPeak,      OperationFigure::UnitDvDt,
    OperationFigure::UnitRms,       OperationFigure::SkinDepth,
    OperationFigure::ConductorDc,   OperationFigure::ConductorAc,
    OperationFigure::Arc,           OperationFigure::PrimaryOhms,
    OperationFigure::WireLength,    OperationFigure::WireDc,
    OperationFigure::WireAc,        OperationFigure::QBound,
    OperationFigure::Spark,         OperationFigure::SparkSupply,
    OperationFigure::Streamer,      OperationFigure::SecondaryKHz,
    OperationFigure::RunningKHz,    OperationFigure::Breakout,
    OperationFigure::VoltsPerTurn,  OperationFigure::FieldAlong,
    OperationFigure::StrikeGap,     OperationFigure::StrikeBreakdown,
    OperationFigure::PrimaryGap,    OperationFigure::PrimaryBreakdown,
};

// The figure as a sentence: its digits alone ("%1"), or words marked in
// kOperationContext ("没有凹口", the ideal couplings with their ratios). Its
// chinese() is empty while the figure is not worked out. A length (the
// sparks, the gaps' spacings, the clearances, the skin depth) is shown in
// units of `cmPerLengthUnit` centimetres: 2.54 for inches; the secondary's
// wire in metres, or in feet where lengths are in inches.
Sentence OperationFigureText(const OperationResults& results, OperationFigure figure,
                             double cmPerLengthUnit = 1.0);

// The widest texts a figure of words and digits can show ("%1（电源峰值）"
// with the widest digits it takes), so that the window keeps room for them;
// none for a figure of digits alone.
std::vector<Sentence> OperationFigureWidest(OperationFigure figure);

// The verdict shown beside a figure, where it has one.
std::optional<Checked> OperationFigureVerdict(const OperationResults& results,
                                              OperationFigure figure);
// Every word that verdict can be (Chinese, marked in kOperationContext), so
// that the window keeps room for the widest; none for a figure without one.
std::vector<std::string> OperationVerdictWords(OperationFigure figure);

}  // namespace vantrelo
