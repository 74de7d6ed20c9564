#pragma once

// The operation estimate's steps, each working out what it can from the
// boxes and the figures before it. A step whose boxes are empty or at fault
// leaves its figures unknown, and the steps that need them too. The steps
// live in operation_estimate*.cpp: the supply, the tank and the bang here
// and in operation_estimate.cpp, the gap and the charging in
// operation_estimate_charging.cpp, the conductors, the sparks and the
// winding in operation_estimate_sparks.cpp.

#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "numeric/tr_mark.h"
#include "operation/operation_estimate.h"
#include "tuning/refusal.h"

namespace vantrelo::operation {

using In = OperationInput;

inline constexpr const char* kMustBePositive = VANTRELO_TR("OperationEstimate", "必须大于 0。");

class Estimate {
public:
    Estimate(const OperationInputs& in, std::vector<OperationFault> refused, ChargingRuns* runs)
        : in_(in), runs_(runs) {
        r_.faults = std::move(refused);
        refusedBefore_ = r_.faults.size();
    }

    // Works the figures out in the order they build on each other; false as
    // soon as a step refuses another box.
    bool run();
    OperationResults take() { return std::move(r_); }

private:
    // The steps, in their order.
    void supply();
    void gapSetting();
    void tank();
    void conductors();
    void charging();
    void oneBang();
    void capacitors();
    void sparks();
    void alongTheWinding();

    // Parts of the charging step.
    std::optional<ChargingCircuit> chargingCircuit();
    std::optional<double> cleanFiringVolts(const ChargingCircuit& circuit);
    void primaryResistance(std::optional<double> cleanFiringVolts);
    double bankLeftByTheQuench(double firingVolts);
    void chargingFigures(const ChargingCircuit& circuit);
    ChargingDetail detail(const ChargingCircuit& circuit);
    std::optional<BangCircuit> bangCircuit(double firingVolts);

    // A calculation fault in a step (numbers near the limits of a double) is
    // marked on the box among `boxes` that drove it there.
    void stage(void (Estimate::*step)(), const std::vector<In>& boxes);

    void fault(In input, FaultKind kind, Sentence reason);
    void fault(In input, FaultKind kind, const char* reason) { fault(input, kind, Say(reason)); }

    // Of boxes that make a fault together, the one to blame.
    In culprit(std::vector<In> boxes) const;
    void outOfRange(const std::vector<In>& boxes, FaultKind kind);
    void blame(const std::vector<In>& boxes, const char* reason) {
        fault(culprit(boxes), FaultKind::InvalidArgument, reason);
    }
    // A figure as worked out, or none (and its culprit refused) where it
    // cannot be shown.
    std::optional<double> figure(double value, const std::vector<In>& boxes);
    // A verdict whose ratio can be shown, else none.
    std::optional<Checked> verdict(Checked checked, const std::vector<In>& boxes);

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
    std::optional<double> count(In input);
    // The gaps in series: the box's count, or one while it is empty.
    std::optional<int> gapCount();

    // The boxes the charging is worked out from, and those of the bang.
    std::vector<In> chargingBoxes() const;
    // The primary's resistance is the conductor's: none typed (or refused)
    // and the conductor's diameter and length given.
    bool resistanceFromConductor() const;
    std::vector<In> resistanceBoxes() const;
    std::vector<In> bangBoxes() const;
    // Lp with the leads, while Lp is known.
    std::optional<double> primaryWithLeads();
    std::optional<double> secondaryQ();

    const OperationInputs& in_;
    ChargingRuns* runs_;
    OperationResults r_;
    std::size_t refusedBefore_ = 0;
};

}  // namespace vantrelo::operation
