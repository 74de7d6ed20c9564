#include "operation/operation_figures.h"

#include <optional>
#include <string>
#include <vector>

#include "numeric/tr_mark.h"
#include "tuning/tuning_check.h"
#include "tuning/tuning_figures.h"

namespace vantrelo {
namespace {

// A figure to `significant` digits, scaled from the estimate's unit to the window's.
Sentence Figure(const std::optional<double>& value, int significant, double scale = 1.0) {
    return FigureSentence(value ? FormatFigure(*value * scale, significant) : std::string());
}

std::optional<double> ValueOf(const std::optional<Checked>& checked) {
    return checked ? std::optional<double>(checked->value) : std::nullopt;
}

std::optional<double> FromBang(const OperationResults& r, double BangResult::*member) {
    return r.bang ? std::optional<double>((*r.bang).*member) : std::nullopt;
}

// The ideal couplings on either side of k, each with its ratio.
Sentence IdealText(const IdealCouplingsNear& near) {
    std::vector<std::string> args;
    for (const auto& ideal : {near.below, near.above}) {
        if (!ideal) continue;
        args.push_back(FormatFixed(ideal->coupling, 4));
        args.push_back(std::to_string(ideal->a));
        args.push_back(std::to_string(ideal->b));
    }
    if (args.size() == 6) {
        return {kOperationContext, VANTRELO_TR("OperationEstimate", "%1（%2:%3），%4（%5:%6）"), args};
    }
    if (args.size() == 3) return {kOperationContext, VANTRELO_TR("OperationEstimate", "%1（%2:%3）"), args};
    return {};
}

}  // namespace

Sentence OperationFigureText(const OperationResults& r, OperationFigure figure, double cmPerLengthUnit) {
    using F = OperationFigure;
    switch (figure) {
        case F::Resonant: return Figure(r.resonantPf, 4, 1e-3);
        case F::Ratio: return Figure(r.bankRatio, 3);
        case F::Larger: return Figure(r.largerThanResonantPf, 3, 1e-3);
        case F::Firing: return Figure(r.firingVolts, 4, 1e-3);
        case F::Breaks: return Figure(r.breaksPerSecond, 4);
        case F::Energy: return Figure(r.bangJoules, 4);
        case F::Power: return Figure(r.bangWatts, 4);
        case F::SupplyVA: return Figure(r.supplyVA, 4);
        case F::Surge: return Figure(r.surgeOhms, 4);
        case F::PeakAmps: return Figure(FromBang(r, &BangResult::primaryPeakAmps), 4);
        case F::PrimaryKHz: return Figure(r.primaryKHz, 5);
        case F::Notch:
            if (r.bang && !r.bang->hasNotch()) return {kOperationContext, VANTRELO_TR("OperationEstimate", "没有凹口"), {}};
            return Figure(FromBang(r, &BangResult::firstNotchUs), 4);
        case F::PeakKV: return Figure(FromBang(r, &BangResult::secondaryPeakKV), 4);
        case F::Bound: return Figure(FromBang(r, &BangResult::energyBoundKV), 4);
        case F::Ideal: return r.idealCouplings ? IdealText(*r.idealCouplings) : Sentence{};
        case F::UnitVolts: return Figure(ValueOf(r.unitVolts), 4, 1e-3);
        case F::UnitPeak: return Figure(ValueOf(r.unitPeakAmps), 4);
        case F::UnitDvDt: return Figure(ValueOf(r.unitVoltsPerUs), 4);
        case F::UnitRms: return Figure(r.unitRmsAmps, 4);
        case F::Spark: return Figure(r.sparkCm, 3, 1.0 / cmPerLengthUnit);
        case F::Streamer: return Figure(r.streamerPf, 3);
        case F::SecondaryKHz: return Figure(r.secondaryKHz, 5);
        case F::RunningKHz: return Figure(r.runningKHz, 5);
        case F::Breakout: return Figure(r.breakout ? r.breakout->ratio : std::nullopt, 3);
    }
    return {};
}

}  // namespace vantrelo
