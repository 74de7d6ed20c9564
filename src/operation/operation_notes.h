#pragma once

#include <optional>

#include "operation/operation_estimate.h"

namespace vantrelo {

// The words of the operation estimate: the verdict on each stress and the
// notes under the figures (Chinese, UTF-8).

// A capacitor's share of the firing voltage against its DC rating: below
// 1x it fails, below 2x it is marginal (the bank rings back to nearly -Vf).
Checked CheckVolts(double volts, std::optional<double> rating);
// A peak current or a dv/dt against its rating, where one is given.
Checked CheckAgainstRating(double value, std::optional<double> rating);
// The secondary's peak against the top load's breakout voltage.
Checked CheckBreakout(double peakKV, double breakoutKV);

// Adds the notes the figures call for.
void AddNotes(const OperationInputs& inputs, OperationResults& results);

}  // namespace vantrelo
