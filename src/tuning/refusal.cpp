/*
 * Picks which input box a failed calculation is blamed on, and words the reasons for refusing a
 * box. Culprit ranks boxes by Farness, which is decades from 1, and breaks ties by the user's
 * latest change. Showable bounds what a box may display.
 */
#include "tuning/refusal.h"

#include <algorithm>
#include <cmath>

#include "numeric/tr_mark.h"

namespace vantrelo {

namespace {

// How far a number lies from 1, in decades; an empty box and a zero are
// ordinary values.
double Farness(const std::optional<double>& value) {
    if (!value || *value == 0.0) return 0.0;
    // A non-finite value, NaN included, counts as infinitely far, so it outranks any finite one in
    // Culprit.
    return std::isfinite(*value) ? std::abs(std::log10(std::abs(*value))) : HUGE_VAL;
}

// A number this many decades from 1 is far out on its own.
constexpr double kFarOut = 6.0;

Sentence Say(const char* pattern) {
    return {kRefusalContext, pattern, {}};
}

}  // namespace

std::size_t Culprit(const std::vector<Suspect>& suspects) {
    double farthest = 0.0;
    for (const Suspect& s : suspects) farthest = std::max(farthest, Farness(s.value));
    std::size_t culprit = suspects.size();
    for (std::size_t i = 0; i < suspects.size(); ++i) {
        const double farness = Farness(suspects[i].value);
        // Example: 1e20, 5 and an empty box give 20, 0.7 and 0 decades; only 1e20 lies within 10
        // decades of 20.
        const bool suspect = std::isinf(farthest) ? std::isinf(farness) : farness >= farthest - kOrdinarySpread;
        if (!suspect) continue;
        // Only a strictly later change replaces the pick, so among equals the earliest in the list
        // stays.
        if (culprit == suspects.size() || suspects[i].changed > suspects[culprit].changed) culprit = i;
    }
    return culprit;
}

bool Showable(double value) {
    const double size = std::abs(value);
    return std::isfinite(value) && size < kLargestShown && (size == 0.0 || size >= kSmallestShown);
}

Sentence UnreadableReason(FaultKind kind) {
    if (kind == FaultKind::Overflow) return Say(VANTRELO_TR("Refusal", "数太大了，超出了能计算的范围。"));
    return Say(VANTRELO_TR("Refusal", "请输入数字。"));
}

Sentence OutOfRangeReason(const std::optional<double>& value, FaultKind kind) {
    // Farness is 0 for an empty box or a zero, so this branch always has a number: 2e7 (7.3
    // decades) reads too large, 3e-7 (6.5) too small.
    if (Farness(value) >= kFarOut) {
        return std::abs(*value) > 1.0
                   ? Say(VANTRELO_TR("Refusal", "数太大了：由它算出的结果超出了能显示的范围。"))
                   : Say(VANTRELO_TR("Refusal", "数太小了：由它算出的结果超出了能显示的范围。"));
    }
    if (kind == FaultKind::InvalidArgument) {
        return Say(VANTRELO_TR("Refusal", "和其他输入一起算不出结果：请检查这个数。"));
    }
    return Say(VANTRELO_TR("Refusal", "和其他输入一起算出的结果超出了能显示的范围：请检查这个数。"));
}

}  // namespace vantrelo
