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
// The safety gap's setting against the bank's highest in normal running
// (value: the setting, V; ratio: the setting over that highest).
Checked CheckSafetyGap(const SafetyGap& gap);
// The peak against the breakdown of a clearance (value: the breakdown, kV;
// ratio: the peak over it).
Checked CheckClearance(const Clearance& clearance);
// The secondary's Q in the bang against the bound its wire gives (value:
// the bound; ratio: the Q over it).
Checked CheckQBound(double q, double bound);

// Adds the notes the figures call for.
void AddNotes(const OperationInputs& inputs, OperationResults& results);

// Its parts on the run (operation_notes_run.cpp): the charging (a gap that
// never fires, a bank past the supply's peak, a supply that gives the bangs
// less than they want); the quench (no useful notch, a notch that never
// comes) and the secondary's Q against its wire; the sparks (racing along
// the winding, a spark that would strike the strike ring or the primary).
void AddChargingNotes(const OperationInputs& inputs, OperationResults& results);
void AddQuenchNotes(const OperationInputs& inputs, OperationResults& results);
void AddSparkNotes(const OperationInputs& inputs, OperationResults& results);

}  // namespace vantrelo
