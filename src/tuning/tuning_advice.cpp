// The tuning check's advice and the primary's curve for the chart.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "tuning/tuning_check_steps.h"

namespace vantrelo::tuning {

namespace {

std::string Percent(double value) {
    return FormatFixed(std::abs(value), 1) + " %";
}

// The detuning as the window shows it, to one decimal: whether it is in
// tune is decided on that figure, so that two figures that read alike are
// never judged apart.
double ShownDetuning(double percent) {
    const std::string shown = FormatFixed(percent, 1);
    double value = 0.0;
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

Advice TuningAdvice(const TuningResults& r) {
    const double detuning = ShownDetuning(*r.detuningPercent);
    const std::string off = (detuning > 0 ? "初级频率偏高 " : "初级频率偏低 ") + Percent(detuning);
    if (std::abs(detuning) <= kInTunePercent) {
        return {AdviceKind::InTune, "已调谐：初级与次级（带顶端）的频率相差 " + FormatFixed(detuning, 1) +
                                        " %，在 ±3 % 以内。"};
    }
    if (r.tuningOutOfReach) {
        return {AdviceKind::BeyondLastTurn, off + "，绕到 1000 匝也调不下来：请加大初级电容，或加大初级的直径。"};
    }
    if (*r.tuningTurns > *r.primaryTurns) {
        return {AdviceKind::BeyondLastTurn, off + "，调谐点在第 " + FormatFixed(*r.tuningTurns, 2) +
                                                " 匝，超出初级的最后一匝（共 " + FormatFigure(*r.primaryTurns, 6) +
                                                " 匝）：请给初级多绕几匝，或加大初级电容。"};
    }
    const bool more = *r.tuningTurns > *r.tapTurns;
    return {more ? AdviceKind::MoveTapOut : AdviceKind::MoveTapIn,
            off + (more ? "：抽头应多接约 " : "：抽头应少接约 ") +
                FormatFixed(std::abs(*r.tuningTurns - *r.tapTurns), 1) + " 匝，从第 " +
                FormatFigure(*r.tapTurns, 6) + " 匝移到第 " + FormatFixed(*r.tuningTurns, 2) + " 匝。"};
}

}  // namespace

// With sparks the secondary rings lower: where the tap goes while running.
std::optional<Advice> TapBandAdvice(const TuningResults& r) {
    if (!r.runningKHz || !r.streamerPf || *r.streamerPf <= 0.0) return std::nullopt;
    const std::string running = "运行时火花的流光约增加 " + FormatFigure(*r.streamerPf, 3) + " pF，次级降到 " +
                                FormatFigure(*r.runningKHz, 4) + " kHz";
    if (!r.runningTurns || !r.tuningTurns) {
        return Advice{AdviceKind::TapBand, running + "，初级绕到 1000 匝也调不到。"};
    }
    return Advice{AdviceKind::TapBand, running + "：抽头范围从台上的第 " + FormatFixed(*r.tuningTurns, 2) +
                                           " 匝到运行时的第 " + FormatFixed(*r.runningTurns, 2) + " 匝。"};
}

void Advise(TuningResults& r) {
    if (r.detuningPercent) r.advice.push_back(TuningAdvice(r));
    if (auto band = TapBandAdvice(r)) r.advice.push_back(std::move(*band));
    if (r.coupling && *r.coupling > kTightestCoupling) {
        r.advice.push_back({AdviceKind::CouplingTooTight,
                            "耦合过紧，火花易沿次级爬电（k = " + FormatFixed(*r.coupling, 3) +
                                "，宜在 0.2 以下）：把次级抬高一些，或加大初级与次级的间距。"});
    }
}

// fp over the primary's turns, on to the tuning point when it lies beyond.
void DrawCurve(TuningResults& r, const PrimaryCoil& primary, double bankPf) {
    double last = *r.primaryTurns;
    for (const std::optional<double>& point : {r.tuningTurns, r.runningTurns}) {
        if (point && *point * 1.05 > last && *point > *r.primaryTurns) last = *point * 1.05;
    }
    last = std::min(last, kMostPrimaryTurns);
    const double first = last / (kCurvePoints - 1);
    r.curve.reserve(kCurvePoints);
    try {
        for (int i = 0; i < kCurvePoints; ++i) {
            const double n = first + (last - first) * i / (kCurvePoints - 1);
            r.curve.push_back({n, PrimaryFrequencyAt(primary, n, bankPf)});
        }
        r.primaryCoil = primary;
        r.bankPf = bankPf;
    } catch (const CalcFault&) {
        r.curve.clear();  // nothing to draw: the figures say why
    }
}

}  // namespace vantrelo::tuning
