// The operation estimate: each box read and checked, then the figures in
// the order they build on each other (supply, bangs, tank, one bang, each
// capacitor, sparks). The notes and verdicts are worded in operation_notes.
#include "operation/operation_estimate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "numeric/tr_mark.h"
#include "operation/operation_notes.h"
#include "resonance/resonant_frequency.h"
#include "tuning/tuning_check.h"

namespace vantrelo {

namespace {

using In = OperationInput;

constexpr const char* kMustBePositive = VANTRELO_TR("OperationEstimate", "必须大于 0。");

class Estimate {
public:
    explicit Estimate(const OperationInputs& in) : in_(in) {}

    OperationResults run() {
        stage(&Estimate::supply, In::SupplyVolts);
        stage(&Estimate::bangs, In::BankPf);
        stage(&Estimate::tank, In::PrimaryUh);
        stage(&Estimate::oneBang, In::PrimaryUh);
        stage(&Estimate::capacitors, In::UnitPf);
        stage(&Estimate::sparks, In::SecondaryPf);
        AddNotes(in_, r_);
        return std::move(r_);
    }

private:
    // A figure beyond the double range (from numbers near its limits) is
    // marked on the stage's first box; the later stages go on without it.
    void stage(void (Estimate::*step)(), In blamed) {
        try {
            (this->*step)();
        } catch (const CalcFault& failure) {
            fault(blamed, failure.kind());
        }
    }

    void fault(In input, FaultKind kind, std::string reason = {}) {
        if (!r_.hasFault(input)) r_.faults.push_back({input, kind, std::move(reason)});
    }

    // A box's number when the estimate uses it, it is filled in and it
    // passes `valid`; else none (and a fault for a number that does not pass).
    template <class Valid>
    std::optional<double> read(In input, Valid valid, const char* reason = kMustBePositive) {
        if (!UsesInput(in_, input) || r_.hasFault(input)) return std::nullopt;
        const std::optional<double>& value = in_[input];
        if (!value) return std::nullopt;
        if (!std::isfinite(*value) || !valid(*value)) {
            fault(input, FaultKind::InvalidArgument, reason);
            return std::nullopt;
        }
        return value;
    }
    std::optional<double> size(In input) {
        return read(input, [](double v) { return v > 0.0; });
    }
    std::optional<double> count(In input) {
        return read(input, [](double v) { return v >= 1.0 && v == std::floor(v) && v < 1e9; },
                    VANTRELO_TR("OperationEstimate", "必须是 1 以上的整数。"));
    }

    void supply() {
        const auto volts = size(In::SupplyVolts), milliamps = size(In::SupplyMilliamps);
        const auto bank = size(In::BankPf);
        if (!volts || !milliamps) return;
        r_.resonantPf = ResonantCapacitancePf(*volts, *milliamps, in_.mainsHz);
        r_.largerThanResonantPf = kLargerThanResonant * *r_.resonantPf;
        r_.supplyVA = *volts * *milliamps * 1e-3;
        if (bank) r_.bankRatio = *bank / *r_.resonantPf;
    }

    void bangs() {
        if (in_.gap == GapKind::Static) {
            if (const auto volts = size(In::SupplyVolts)) r_.firingVolts = std::sqrt(2.0) * *volts;
            r_.breaksPerSecond = 2.0 * in_.mainsHz;
        } else {
            r_.firingVolts = size(In::FiringVolts);
            r_.breaksPerSecond = size(In::BreaksPerSecond);
        }
        const auto bank = size(In::BankPf);
        if (!bank || !r_.firingVolts) return;
        r_.bangJoules = BangEnergyJoules(*bank, *r_.firingVolts);
        if (r_.breaksPerSecond) r_.bangWatts = *r_.bangJoules * *r_.breaksPerSecond;
    }

    void tank() {
        const auto lp = size(In::PrimaryUh), cp = size(In::BankPf);
        const auto ls = size(In::SecondaryUh), cs = size(In::SecondaryPf);
        if (lp && cp) {
            r_.surgeOhms = std::sqrt(*lp * 1e-6) / std::sqrt(*cp * 1e-12);
            r_.primaryKHz = ResonantFrequency(*lp, *cp);
        }
        if (ls && cs) r_.secondaryKHz = ResonantFrequency(*ls, *cs);
    }

    void oneBang() {
        const auto ohms = read(In::PrimaryOhms, [](double v) { return v >= 0.0; },
                               VANTRELO_TR("OperationEstimate", "不能小于 0。"));
        const auto q = read(In::SecondaryQ, [](double v) { return v > 0.5; },
                            VANTRELO_TR("OperationEstimate", "必须大于 0.5：再小次级就不振荡了。"));
        const auto k = read(In::Coupling, [](double v) { return v >= 0.0 && v < 1.0; },
                            VANTRELO_TR("OperationEstimate", "必须不小于 0、小于 1。"));
        if (k) r_.idealCouplings = IdealCouplingsAround(*k);
        if (ohms && r_.surgeOhms && *ohms >= 2.0 * *r_.surgeOhms)
            fault(In::PrimaryOhms, FaultKind::InvalidArgument,
                  VANTRELO_TR("OperationEstimate", "不小于 2√(Lp/Cp)：初级过阻尼，不会振荡。"));
        const auto lp = size(In::PrimaryUh), cp = size(In::BankPf);
        const auto ls = size(In::SecondaryUh), cs = size(In::SecondaryPf);
        if (!lp || !cp || !ls || !cs || !k || !ohms || !q || !r_.firingVolts ||
            r_.hasFault(In::PrimaryOhms))
            return;
        const BangCircuit circuit{*lp, *cp, *ohms, *ls, *cs, *q, *k, *r_.firingVolts};
        try {
            r_.bang = SimulateBang(circuit);
        } catch (const CalcFault& failure) {
            fault(*ohms > 0.0 ? In::PrimaryOhms : In::SecondaryQ, failure.kind(),
                  VANTRELO_TR("OperationEstimate", "耦合后有一个振荡模式被阻尼掉了：减小电阻或提高 Q。"));
        }
    }

    void capacitors() {
        const auto series = count(In::SeriesCount), parallel = count(In::ParallelCount);
        const auto unit = size(In::UnitPf), rating = size(In::UnitRatingVolts);
        const auto peakRating = size(In::UnitPeakAmps), slopeRating = size(In::UnitVoltsPerUs);
        if (!series || !parallel || !unit || !r_.firingVolts) return;
        const int s = static_cast<int>(*series), p = static_cast<int>(*parallel);
        const double peak = r_.bang ? r_.bang->primaryPeakAmps : 0.0;
        const double charge = r_.bang ? r_.bang->primaryChargeSquared : 0.0;
        const CapacitorStress stress = PerCapacitorStress(s, p, *unit, *r_.firingVolts, peak,
                                                          charge, r_.breaksPerSecond.value_or(0));
        r_.unitVolts = CheckVolts(stress.volts, rating);
        if (!r_.bang) return;
        r_.unitPeakAmps = CheckAgainstRating(stress.peakAmps, peakRating);
        r_.unitVoltsPerUs = CheckAgainstRating(stress.voltsPerUs, slopeRating);
        if (r_.breaksPerSecond) r_.unitRmsAmps = stress.rmsAmps;
    }

    void sparks() {
        if (r_.bangWatts) {
            // The bangs cannot carry more than the supply gives.
            const double watts = r_.supplyVA ? std::min(*r_.bangWatts, *r_.supplyVA) : *r_.bangWatts;
            r_.sparkCm = FreauSparkLengthCm(watts);
            r_.streamerPf = StreamerCapacitancePf(*r_.sparkCm);
            const auto ls = size(In::SecondaryUh), cs = size(In::SecondaryPf);
            if (ls && cs) r_.runningKHz = RunningFrequencyKHz(*ls, *cs, *r_.streamerPf);
        }
        const auto breakout = size(In::BreakoutKV);
        if (breakout && r_.bang) r_.breakout = CheckBreakout(r_.bang->secondaryPeakKV, *breakout);
    }

    const OperationInputs& in_;
    OperationResults r_;
};

}  // namespace

bool OperationResults::hasFault(OperationInput input) const {
    return std::any_of(faults.begin(), faults.end(),
                       [input](const OperationFault& f) { return f.input == input; });
}

bool UsesInput(const OperationInputs& inputs, OperationInput input) {
    const bool rotaryOnly = input == In::BreaksPerSecond || input == In::FiringVolts;
    return !rotaryOnly || inputs.gap == GapKind::Rotary;
}

OperationResults EstimateOperation(const OperationInputs& inputs) {
    return Estimate(inputs).run();
}

}  // namespace vantrelo

namespace vantrelo {

OperationResults EstimateOperationTexts(double mainsHz, GapKind gap,
                                        const std::function<std::string(OperationInput)>& text) {
    OperationInputs in;
    in.mainsHz = mainsHz;
    in.gap = gap;
    std::vector<OperationFault> unread;
    for (std::size_t i = 0; i < kOperationInputCount; ++i) {
        const auto input = static_cast<OperationInput>(i);
        if (!UsesInput(in, input)) continue;
        try {
            in[input] = ReadTuningBox(text(input));
        } catch (const CalcFault& fault) {
            unread.push_back({input, fault.kind(), {}});
        }
    }
    OperationResults results = EstimateOperation(in);
    results.faults.insert(results.faults.begin(), unread.begin(), unread.end());
    return results;
}

const char* OperationInputControl(OperationInput input) {
    using In = OperationInput;
    switch (input) {
        case In::SupplyVolts: return "SupplyVolts";
        case In::SupplyMilliamps: return "SupplyMilliamps";
        case In::BankPf: return "BankPf";
        case In::SeriesCount: return "SeriesCount";
        case In::ParallelCount: return "ParallelCount";
        case In::UnitPf: return "UnitPf";
        case In::UnitRatingVolts: return "UnitRating";
        case In::UnitPeakAmps: return "UnitPeakAmps";
        case In::UnitVoltsPerUs: return "UnitDvDt";
        case In::BreaksPerSecond: return "BreaksPerSecond";
        case In::FiringVolts: return "FiringVolts";
        case In::PrimaryOhms: return "PrimaryOhms";
        case In::SecondaryQ: return "SecondaryQ";
        case In::PrimaryUh: return "PrimaryUh";
        case In::SecondaryUh: return "SecondaryUh";
        case In::SecondaryPf: return "SecondaryPf";
        case In::Coupling: return "Coupling";
        case In::BreakoutKV: return "BreakoutKV";
        case In::Count: break;
    }
    return "";
}

}  // namespace vantrelo
