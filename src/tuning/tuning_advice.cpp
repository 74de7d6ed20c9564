// The tuning check's advice and the primary's curve for the chart.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tuning/tuning_check_steps.h"

namespace vantrelo::tuning {

namespace {

// The detuning as the window shows it, to one decimal: whether it is in
// tune is decided on that figure, so that two figures that read alike are
// never judged apart.
double ShownDetuning(double percent) {
    // Example: 2.96 and 3.04 both format as 3.0 and so get the same verdict; should from_chars
    // fail, the figure stays 0.0.
    const std::string shown = FormatFixed(percent, 1);
    double value = 0.0;
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

Sentence Say(const char* pattern, std::vector<std::string> args) {
    return {kTuningCheckContext, pattern, std::move(args)};
}

// Called only with detuningPercent set. The cases are tried in order: in tune, leads too long, out
// of reach, tuning point past the last turn, then moving the tap. The later ones may dereference
// tuningTurns because tuningOutOfReach is false only where it was found.
Advice TuningAdvice(const TuningResults& r) {
    const double detuning = ShownDetuning(*r.detuningPercent);
    const bool high = detuning > 0;
    const std::string off = FormatFixed(std::abs(detuning), 1);
    if (std::abs(detuning) <= kInTunePercent) {
        return {AdviceKind::InTune,
                Say(VANTRELO_TR("TuningCheck", "已调谐：初级与次级（带顶端）的频率相差 %1 %，在 ±3 % 以内。"),
                    {FormatFixed(detuning, 1)})};
    }
    // Tested before tuningOutOfReach, so that where both flags hold, the leads are named as the
    // cause.
    if (r.leadsBeyondTuning) {
        return {AdviceKind::BeyondLastTurn,
                Say(VANTRELO_TR("TuningCheck", "初级频率偏低 %1 %，光是引线的电感就比调谐所需的多：请缩短引线、"
                                               "换粗一些的导线，或减小初级电容。"),
                    {off})};
    }
    if (r.tuningOutOfReach) {
        return {AdviceKind::BeyondLastTurn,
                Say(high ? VANTRELO_TR("TuningCheck",
                                       "初级频率偏高 %1 %，绕到 1000 匝也调不下来：请加大初级电容，或加大初级的直径。")
                         : VANTRELO_TR("TuningCheck",
                                       "初级频率偏低 %1 %，绕到 1000 匝也调不下来：请加大初级电容，或加大初级的直径。"),
                    {off})};
    }
    // primaryTurns is always set here: CheckPrimary sets it whenever there is a whole primary, and
    // a tuning point needs one.
    if (*r.tuningTurns > *r.primaryTurns) {
        return {AdviceKind::BeyondLastTurn,
                Say(high ? VANTRELO_TR("TuningCheck", "初级频率偏高 %1 %，调谐点在第 %2 匝，超出初级的最后一匝"
                                                      "（共 %3 匝）：请给初级多绕几匝，或加大初级电容。")
                         : VANTRELO_TR("TuningCheck", "初级频率偏低 %1 %，调谐点在第 %2 匝，超出初级的最后一匝"
                                                      "（共 %3 匝）：请给初级多绕几匝，或加大初级电容。"),
                    {off, FormatFixed(*r.tuningTurns, 2), FormatFigure(*r.primaryTurns, 6)})};
    }
    // Example: tap at 10 turns, tuning point at 12.34: move out by about 2.3 turns, from turn 10
    // to turn 12.34.
    const bool more = *r.tuningTurns > *r.tapTurns;
    const char* pattern =
        high ? (more ? VANTRELO_TR("TuningCheck", "初级频率偏高 %1 %：抽头应多接约 %2 匝，从第 %3 匝移到第 %4 匝。")
                     : VANTRELO_TR("TuningCheck", "初级频率偏高 %1 %：抽头应少接约 %2 匝，从第 %3 匝移到第 %4 匝。"))
             : (more ? VANTRELO_TR("TuningCheck", "初级频率偏低 %1 %：抽头应多接约 %2 匝，从第 %3 匝移到第 %4 匝。")
                     : VANTRELO_TR("TuningCheck", "初级频率偏低 %1 %：抽头应少接约 %2 匝，从第 %3 匝移到第 %4 匝。"));
    return {more ? AdviceKind::MoveTapOut : AdviceKind::MoveTapIn,
            Say(pattern, {off, FormatFixed(std::abs(*r.tuningTurns - *r.tapTurns), 1), FormatFigure(*r.tapTurns, 6),
                          FormatFixed(*r.tuningTurns, 2)})};
}

}  // namespace

// With sparks the secondary rings lower: where the tap goes while running.
std::optional<Advice> TapBandAdvice(const TuningResults& r) {
    // With no positive streamer capacitance the running frequency equals the bench one, so there
    // is no band to give.
    if (!r.runningKHz || !r.streamerPf || *r.streamerPf <= 0.0) return std::nullopt;
    const std::string streamer = FormatFigure(*r.streamerPf, 3);
    const std::string running = FormatFigure(*r.runningKHz, 4);
    // If either end of the band is missing, the sentence gives the frequency shift without any
    // turns.
    if (!r.runningTurns || !r.tuningTurns) {
        return Advice{AdviceKind::TapBand,
                      Say(VANTRELO_TR("TuningCheck",
                                      "运行时火花的流光约增加 %1 pF，次级降到 %2 kHz，初级绕到 1000 匝也调不到。"),
                          {streamer, running})};
    }
    return Advice{AdviceKind::TapBand,
                  Say(VANTRELO_TR("TuningCheck", "运行时火花的流光约增加 %1 pF，次级降到 %2 kHz："
                                                 "抽头范围从台上的第 %3 匝到运行时的第 %4 匝。"),
                      {streamer, running, FormatFixed(*r.tuningTurns, 2), FormatFixed(*r.runningTurns, 2)})};
}

// Which secondary the tap is put for, where a frequency was measured; a
// measurement far from the model is worth a second look.
void AdviseOnMeasurement(TuningResults& r) {
    // Noted only where a detuning was worked out, since that detuning and the turns rest on this
    // measured frequency.
    if (r.measuredLoadedKHz && r.loadedKHz && r.detuningPercent) {
        r.advice.emplace_back(AdviceKind::Measured,
                              Say(VANTRELO_TR("TuningCheck", "失谐、调谐匝数和抽头范围按实测修正的次级频率 %1 kHz 算"
                                                             "（模型为 %2 kHz）。"),
                                  {FormatFigure(*r.measuredLoadedKHz, 5), FormatFigure(*r.loadedKHz, 5)}));
    }
    // Either sign counts: the model may read high or low.
    if (r.modelErrorPercent && std::abs(*r.modelErrorPercent) > kFarOffPercent) {
        r.advice.emplace_back(AdviceKind::MeasuredFarOff,
                              Say(VANTRELO_TR("TuningCheck", "实测频率与模型相差 %1 %，比通常的误差大得多：请确认测的是"
                                                             "不带顶端还是带顶端的线圈，以及信号发生器的读数。"),
                                  {FormatFixed(*r.modelErrorPercent, 1)}));
    }
}

// Advice is appended in this order, and the list keeps it: tuning, tap band, measurement,
// coupling.
void Advise(TuningResults& r) {
    if (r.detuningPercent) r.advice.push_back(TuningAdvice(r));
    if (auto band = TapBandAdvice(r)) r.advice.push_back(std::move(*band));
    AdviseOnMeasurement(r);
    if (r.coupling && *r.coupling > kTightestCoupling) {
        r.advice.emplace_back(AdviceKind::CouplingTooTight,
                              Say(VANTRELO_TR("TuningCheck", "耦合过紧，火花易沿次级爬电（k = %1，宜在 0.2 以下）："
                                                             "把次级抬高一些，或加大初级与次级的间距。"),
                                  {FormatFixed(*r.coupling, 3)}));
    }
}

// fp over the primary's turns, the leads in series, on to the tuning point
// when it lies beyond.
void DrawCurve(TuningResults& r, const PrimaryCoil& primary, double bankPf, double leadUh) {
    double last = *r.primaryTurns;
    for (const std::optional<double>& point : {r.tuningTurns, r.runningTurns}) {
        // Only points past the last turn stretch the curve, to 5 % beyond the farther of them: 12
        // turns with a tuning point at 15 gives 15.75.
        if (point && *point * 1.05 > last && *point > *r.primaryTurns) last = *point * 1.05;
    }
    // The cap keeps the curve within the turns the check accepts for a primary.
    last = std::min(last, kMostPrimaryTurns);
    // The curve starts at last/(kCurvePoints - 1) turns instead of zero, and its points are evenly
    // spaced from there to last.
    const double first = last / (kCurvePoints - 1);
    r.curve.reserve(kCurvePoints);
    try {
        for (int i = 0; i < kCurvePoints; ++i) {
            const double n = first + (last - first) * i / (kCurvePoints - 1);
            r.curve.push_back({n, PrimaryFrequencyAt(primary, n, bankPf, leadUh)});
        }
        // The coil, bank and leads are stored only once every point has worked.
        // TuningChart::primaryAt dereferences them only when the curve has two or more points, and
        // a failure here leaves none.
        r.primaryCoil = primary;
        r.bankPf = bankPf;
        r.curveLeadUh = leadUh;
    } catch (const CalcFault&) {
        r.curve.clear();  // nothing to draw: the figures say why
    }
}

}  // namespace vantrelo::tuning
