#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "numeric/calc_fault.h"
#include "tuning/sentence.h"

namespace vantrelo {

// What the tuning check and the operation estimate do with a box they cannot
// use: which box a fault is put on, which figures are too large to show, and
// the plain reasons both give.

// The context of the reasons below for translation.
inline constexpr const char* kRefusalContext = "Refusal";

// A box a failed step reads: its number (none while it is empty) and when
// the user last changed it (0 for never: filled in by a window or a file; a
// later change a larger number).
struct Suspect {
    std::optional<double> value;
    unsigned changed = 0;
};

// The box a fault belongs to, of the boxes that together make it (a primary
// that touches the winding; a figure that runs out of range). A number far
// beyond the others drove the step out of range: the suspects are the
// numbers that lie farthest from 1, to within kOrdinarySpread decades (a
// zero or an empty box counts as 1). Of them it is the one the user changed
// last; where the user changed none of them, the first in the order given,
// so a caller lists its likeliest box first. Returns the index in
// `suspects`, which must not be empty.
inline constexpr double kOrdinarySpread = 10.0;
std::size_t Culprit(const std::vector<Suspect>& suspects);

// The culprit among the boxes of a check's or an estimate's inputs (any
// Inputs with operator[] and a `changed` rank per box).
template <class Inputs, class Box>
Box CulpritAmong(const Inputs& inputs, const std::vector<Box>& boxes) {
    std::vector<Suspect> suspects;
    suspects.reserve(boxes.size());
    for (Box box : boxes) suspects.push_back({inputs[box], inputs.changed[static_cast<std::size_t>(box)]});
    return boxes[Culprit(suspects)];
}

// Whether a figure can stand in a box as a plain number: finite, below
// 1e15 and, unless it is 0, not below 1e-12. Anything else would show as a
// 0 standing for a vanishing or infinite value, or as hundreds of digits.
inline constexpr double kLargestShown = 1e15;
inline constexpr double kSmallestShown = 1e-12;
bool Showable(double value);

// Why a box's text cannot be read: it is no number, or a number beyond the
// range the calculations work in.
Sentence UnreadableReason(FaultKind kind);

// Reads the boxes of a window's inputs (the tuning check's or the
// operation estimate's), `text` giving each box's text: a number into the
// inputs, a text that is no number refused for it. The boxes the inputs do
// not use (UsesInput) are not read.
template <class Inputs, class Input, class Text, class Read>
Inputs ReadInputBoxes(Inputs in, std::size_t count, const Text& text, const Read& read) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto input = static_cast<Input>(i);
        if (!UsesInput(in, input)) continue;
        try {
            in[input] = read(text(input));
        } catch (const CalcFault& fault) {
            in.refused.push_back({input, fault.kind(), UnreadableReason(fault.kind())});
        }
    }
    return in;
}
// Why the culprit of a figure that could not be worked out or shown is
// refused, from its number: too large, too small, or (an ordinary number)
// no result with the others.
Sentence OutOfRangeReason(const std::optional<double>& value, FaultKind kind);

}  // namespace vantrelo
