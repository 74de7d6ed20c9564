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
#include "tuning/refusal.h"
#include "tuning/tuning_check.h"

namespace vantrelo {

namespace {

using In = OperationInput;

constexpr const char* kMustBePositive = VANTRELO_TR("OperationEstimate", "必须大于 0。");

class Estimate {
public:
    Estimate(const OperationInputs& in, std::vector<OperationFault> refused) : in_(in) {
        r_.faults = std::move(refused);
        refusedBefore_ = r_.faults.size();
    }

    // Works the figures out in the order they build on each other; false as
    // soon as a step refuses another box.
    bool run() {
        const In firing = firingBox();
        const std::pair<void (Estimate::*)(), std::vector<In>> stages[] = {
            {&Estimate::supply, {In::SupplyVolts, In::SupplyMilliamps, In::BankPf}},
            {&Estimate::bangs, {firing, In::BankPf, In::BreaksPerSecond}},
            {&Estimate::tank, {In::PrimaryUh, In::BankPf, In::SecondaryUh, In::SecondaryPf}},
            {&Estimate::oneBang, bangBoxes()},
            {&Estimate::capacitors, {In::UnitPf, In::SeriesCount, In::ParallelCount, firing, In::BankPf}},
            {&Estimate::sparks, {firing, In::BankPf, In::BreaksPerSecond, In::SupplyMilliamps, In::SecondaryUh,
                                 In::SecondaryPf, In::BreakoutKV}},
        };
        for (const auto& [step, boxes] : stages) {
            stage(step, boxes);
            if (r_.faults.size() > refusedBefore_) return false;
        }
        AddNotes(in_, r_);
        return true;
    }

    OperationResults take() { return std::move(r_); }

private:
    // A calculation fault in a step (numbers near the limits of a double) is
    // marked on the box among `boxes` that drove it there.
    void stage(void (Estimate::*step)(), const std::vector<In>& boxes) {
        try {
            (this->*step)();
        } catch (const CalcFault& failure) {
            outOfRange(boxes, failure.kind());
        }
    }

    void fault(In input, FaultKind kind, Sentence reason) {
        if (!r_.hasFault(input)) r_.faults.push_back({input, kind, std::move(reason)});
    }
    void fault(In input, FaultKind kind, const char* reason) { fault(input, kind, Say(reason)); }

    // Of boxes that make a fault together, the one to blame.
    In culprit(std::vector<In> boxes) const {
        std::erase_if(boxes, [this](In box) { return !UsesInput(in_, box); });
        return CulpritAmong(in_, boxes);
    }
    void outOfRange(const std::vector<In>& boxes, FaultKind kind) {
        const In blamed = culprit(boxes);
        fault(blamed, kind, OutOfRangeReason(in_[blamed], kind));
    }
    // A figure as worked out, or none (and its culprit refused) where it
    // cannot be shown.
    std::optional<double> figure(double value, const std::vector<In>& boxes) {
        if (Showable(value)) return value;
        outOfRange(boxes, FaultKind::Overflow);
        return std::nullopt;
    }
    // A verdict whose ratio can be shown, else none.
    std::optional<Checked> verdict(Checked checked, const std::vector<In>& boxes) {
        if (checked.ratio && !figure(*checked.ratio, boxes)) return std::nullopt;
        return checked;
    }

    static Sentence Say(const char* pattern) { return {kOperationContext, pattern, {}}; }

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
                    VANTRELO_TR("OperationEstimate", "必须是 1 或更大的整数。"));
    }

    // The box the firing voltage comes from.
    In firingBox() const { return in_.gap == GapKind::Static ? In::SupplyVolts : In::FiringVolts; }
    // The boxes one bang is worked out from, the likeliest culprit of a
    // failed simulation (a damped mode) first.
    std::vector<In> bangBoxes() const {
        const bool lossy = in_[In::PrimaryOhms].value_or(0.0) > 0.0;
        return {lossy ? In::PrimaryOhms : In::SecondaryQ, lossy ? In::SecondaryQ : In::PrimaryOhms,
                In::Coupling, In::PrimaryUh, In::BankPf, In::SecondaryUh, In::SecondaryPf, firingBox()};
    }

    void supply() {
        const auto volts = size(In::SupplyVolts), milliamps = size(In::SupplyMilliamps);
        const auto bank = size(In::BankPf);
        if (!volts || !milliamps) return;
        const std::vector<In> boxes = {In::SupplyVolts, In::SupplyMilliamps};
        r_.resonantPf = figure(ResonantCapacitancePf(*volts, *milliamps, in_.mainsHz), boxes);
        r_.supplyVA = figure(*volts * *milliamps * 1e-3, boxes);
        if (!r_.resonantPf) return;
        r_.largerThanResonantPf = figure(kLargerThanResonant * *r_.resonantPf, boxes);
        if (bank) r_.bankRatio = figure(*bank / *r_.resonantPf, {In::BankPf, In::SupplyVolts, In::SupplyMilliamps});
    }

    void bangs() {
        if (in_.gap == GapKind::Static) {
            if (const auto volts = size(In::SupplyVolts)) r_.firingVolts = figure(std::sqrt(2.0) * *volts, {In::SupplyVolts});
            r_.breaksPerSecond = 2.0 * in_.mainsHz;
        } else {
            r_.firingVolts = size(In::FiringVolts);
            r_.breaksPerSecond = size(In::BreaksPerSecond);
        }
        const auto bank = size(In::BankPf);
        if (!bank || !r_.firingVolts) return;
        r_.bangJoules = figure(BangEnergyJoules(*bank, *r_.firingVolts), {In::BankPf, firingBox()});
        if (r_.bangJoules && r_.breaksPerSecond) {
            r_.bangWatts = figure(*r_.bangJoules * *r_.breaksPerSecond, {In::BankPf, firingBox(), In::BreaksPerSecond});
        }
    }

    void tank() {
        const auto lp = size(In::PrimaryUh), cp = size(In::BankPf);
        const auto ls = size(In::SecondaryUh), cs = size(In::SecondaryPf);
        if (lp && cp) {
            r_.surgeOhms = figure(std::sqrt(*lp * 1e-6) / std::sqrt(*cp * 1e-12), {In::PrimaryUh, In::BankPf});
            r_.primaryKHz = figure(ResonantFrequency(*lp, *cp), {In::PrimaryUh, In::BankPf});
        }
        if (ls && cs) r_.secondaryKHz = figure(ResonantFrequency(*ls, *cs), {In::SecondaryUh, In::SecondaryPf});
    }

    void oneBang() {
        const auto ohms = read(In::PrimaryOhms, [](double v) { return v >= 0.0; },
                               VANTRELO_TR("OperationEstimate", "不能小于 0。"));
        const auto q = read(In::SecondaryQ, [](double v) { return v > 0.5; },
                            VANTRELO_TR("OperationEstimate", "必须大于 0.5：再小次级就不振荡了。"));
        const auto k = read(In::Coupling, [](double v) { return v >= 0.0 && v < 1.0; },
                            VANTRELO_TR("OperationEstimate", "必须不小于 0、小于 1。"));
        if (k) r_.idealCouplings = IdealCouplingsAround(*k);
        if (ohms && r_.surgeOhms && *ohms >= 2.0 * *r_.surgeOhms) {
            fault(culprit({In::PrimaryOhms, In::PrimaryUh, In::BankPf}), FaultKind::InvalidArgument,
                  VANTRELO_TR("OperationEstimate", "初级电阻达到了 2√(Lp/Cp)：初级过阻尼，不会振荡。"));
            return;
        }
        const auto lp = size(In::PrimaryUh), cp = size(In::BankPf);
        const auto ls = size(In::SecondaryUh), cs = size(In::SecondaryPf);
        if (!lp || !cp || !ls || !cs || !k || !ohms || !q || !r_.firingVolts) return;
        const BangCircuit circuit{*lp, *cp, *ohms, *ls, *cs, *q, *k, *r_.firingVolts};
        BangResult bang;
        try {
            bang = SimulateBang(circuit);
        } catch (const CalcFault& failure) {
            if (failure.kind() != FaultKind::InvalidArgument) throw;
            fault(culprit(bangBoxes()), failure.kind(),
                  VANTRELO_TR("OperationEstimate", "耦合后有一个振荡模式被阻尼掉了：减小电阻或提高 Q。"));
            return;
        }
        for (double shown : {bang.primaryPeakAmps, bang.secondaryPeakKV, bang.energyBoundKV,
                             bang.hasNotch() ? bang.firstNotchUs : 0.0}) {
            if (!figure(shown, bangBoxes())) return;
        }
        r_.bang = std::move(bang);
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
        const std::vector<In> boxes = {In::UnitPf, In::SeriesCount, In::ParallelCount, firingBox(),
                                       In::BreaksPerSecond};
        for (double shown : {stress.volts, stress.peakAmps, stress.voltsPerUs, stress.rmsAmps}) {
            if (!figure(shown, boxes)) return;
        }
        r_.unitVolts = verdict(CheckVolts(stress.volts, rating), {In::UnitRatingVolts});
        if (!r_.bang) return;
        r_.unitPeakAmps = verdict(CheckAgainstRating(stress.peakAmps, peakRating), {In::UnitPeakAmps});
        r_.unitVoltsPerUs = verdict(CheckAgainstRating(stress.voltsPerUs, slopeRating), {In::UnitVoltsPerUs});
        if (r_.breaksPerSecond) r_.unitRmsAmps = stress.rmsAmps;
    }

    void sparks() {
        if (r_.bangWatts) {
            // The bangs cannot carry more than the supply gives.
            const double watts = r_.supplyVA ? std::min(*r_.bangWatts, *r_.supplyVA) : *r_.bangWatts;
            const std::vector<In> boxes = {firingBox(), In::BankPf, In::BreaksPerSecond, In::SupplyMilliamps};
            r_.sparkCm = figure(FreauSparkLengthCm(watts), boxes);
            if (r_.sparkCm) r_.streamerPf = figure(StreamerCapacitancePf(*r_.sparkCm), boxes);
            const auto ls = size(In::SecondaryUh), cs = size(In::SecondaryPf);
            if (ls && cs && r_.streamerPf) {
                r_.runningKHz = figure(RunningFrequencyKHz(*ls, *cs, *r_.streamerPf),
                                       {In::SecondaryUh, In::SecondaryPf, firingBox(), In::BankPf});
            }
        }
        const auto breakout = size(In::BreakoutKV);
        if (breakout && r_.bang) r_.breakout = verdict(CheckBreakout(r_.bang->secondaryPeakKV, *breakout), {In::BreakoutKV});
    }

    const OperationInputs& in_;
    OperationResults r_;
    std::size_t refusedBefore_ = 0;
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

std::vector<OperationInput> MissingForBang(const OperationInputs& inputs) {
    std::vector<In> missing;
    for (In box : {In::SupplyVolts, In::FiringVolts, In::BankPf, In::PrimaryUh, In::SecondaryUh,
                   In::SecondaryPf, In::Coupling, In::PrimaryOhms, In::SecondaryQ}) {
        if (box == In::SupplyVolts && inputs.gap != GapKind::Static) continue;
        const bool refused = std::any_of(inputs.refused.begin(), inputs.refused.end(),
                                         [box](const OperationFault& fault) { return fault.input == box; });
        if (UsesInput(inputs, box) && !inputs[box] && !refused) missing.push_back(box);
    }
    return missing;
}

// The estimate runs again whenever a step refuses a box, with that box
// refused from the start: nothing worked out from it stays.
OperationResults EstimateOperation(const OperationInputs& inputs) {
    std::vector<OperationFault> refused = inputs.refused;
    for (;;) {
        Estimate estimate(inputs, refused);
        if (estimate.run()) return estimate.take();
        refused = estimate.take().faults;
    }
}

}  // namespace vantrelo

namespace vantrelo {

OperationInputs ReadOperationInputs(double mainsHz, GapKind gap,
                                    const std::function<std::string(OperationInput)>& text) {
    OperationInputs in;
    in.mainsHz = mainsHz;
    in.gap = gap;
    return ReadInputBoxes<OperationInputs, OperationInput>(in, kOperationInputCount, text, ReadTuningBox);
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
