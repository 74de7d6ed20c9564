#pragma once

// The tuning check's steps, each working out what it can from the boxes and
// the figures before it. A step whose boxes are empty or at fault leaves its
// figures unknown, and the steps that need them too.

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "numeric/tr_mark.h"
#include "tuning/refusal.h"
#include "tuning/tuning_check.h"

namespace vantrelo::tuning {

using In = TuningInput;

inline constexpr const char* kMustBePositive = VANTRELO_TR("TuningCheck", "必须大于 0。");
inline constexpr const char* kMayBeZero = VANTRELO_TR("TuningCheck", "不能小于 0。");
inline constexpr const char* kTubeTooThick = VANTRELO_TR("TuningCheck", "管径必须小于外径的一半。");

class Check {
public:
    Check(const TuningInputs& inputs, TuningResults& results) : inputs_(inputs), results_(results) {}

    const TuningInputs& inputs() const { return inputs_; }
    TuningResults& results() { return results_; }

    // The number of a box that must be above zero (or, with zeroAllowed,
    // not below it), noting a fault against the box. A refused box has none.
    std::optional<double> size(In input, bool zeroAllowed = false);
    // A number of turns: above zero, and for a primary at most 1000.
    std::optional<double> turns(In input, bool primary);
    // A position (a height, an offset): any finite number.
    std::optional<double> position(In input);

    void fault(In input, FaultKind kind, const char* reason);
    void fault(In input, FaultKind kind, Sentence reason);
    // A fault the boxes make together, on the one to blame (Culprit): the
    // likeliest first.
    void blame(const std::vector<In>& boxes, FaultKind kind, const char* reason);

    // Runs one step and checks what it gives: a calculation fault in it, or
    // a number it gives that cannot be shown (sizes near the limits of a
    // double, say), is noted against the box among `boxes` that drove it
    // there, and the figure is none.
    template <class Step>
    auto attempt(const std::vector<In>& boxes, Step step) -> std::optional<decltype(step())> {
        try {
            auto value = step();
            if constexpr (std::is_same_v<decltype(value), double>) {
                if (!Showable(value)) throw CalcFault(FaultKind::Overflow);
            }
            return value;
        } catch (const CalcFault& failure) {
            outOfRange(boxes, failure.kind());
            return std::nullopt;
        }
    }
    void outOfRange(const std::vector<In>& boxes, FaultKind kind);

    // Whether a fault has been noted since the check began (beyond the boxes
    // refused before it).
    bool refusedMore() const { return results_.faults.size() > refusedBefore_; }

private:
    // The box's number, none for a refused one.
    std::optional<double> value(In input) const;

    const TuningInputs& inputs_;
    TuningResults& results_;
    std::size_t refusedBefore_ = results_.faults.size();
};

template <class... T>
bool Known(const std::optional<T>&... values) {
    return (values.has_value() && ...);
}

// The primary as the user gave it, the boxes it stands on, and the part of
// it up to the tap.
struct PrimaryParts {
    std::optional<PrimaryCoil> whole;
    std::optional<PrimaryCoil> tapped;
    std::vector<In> boxes;
};

PrimaryCoil WithTurns(PrimaryCoil coil, double turns);

inline const std::vector<In> kLeadBoxes = {In::LeadLength, In::LeadDiameter};
inline const std::vector<In> kRoomBoxes = {In::RoomWidth, In::RoomLength, In::RoomHeight};

// The boxes of a primary of the shape, its turns box among them.
std::vector<In> PrimaryBoxes(PrimaryShape shape);
In PrimaryTurnsBox(PrimaryShape shape);
// The primary of the shape chosen from its boxes, at height 0; none while
// a box is empty or at fault.
std::optional<PrimaryCoil> ReadPrimary(Check& check);
// Boxes that go together, all of them or none: a fault on each empty one
// while some are given. Whether any is given (or refused).
bool CheckTogetherOrNone(Check& check, const std::vector<In>& boxes, const char* reason);
// The leads' inductance, also in the results; none without leads or when
// their boxes are at fault.
std::optional<double> CheckLeads(Check& check);
// A frequency measured on the coil: the model's error against it and the
// loaded coil scaled to it; the frequency the tap is put for.
void CheckMeasured(Check& check);

void CheckSecondary(Check& check);
void CheckTopLoad(Check& check);
PrimaryParts CheckPrimary(Check& check);
void CheckTogether(Check& check, const PrimaryParts& primary);
void CheckField(Check& check, const PrimaryParts& primary);
void CheckTuningPoint(Check& check, const PrimaryParts& primary);
void Advise(TuningResults& results);
void DrawCurve(TuningResults& results, const PrimaryCoil& primary, double bankPf, double leadUh);

}  // namespace vantrelo::tuning
