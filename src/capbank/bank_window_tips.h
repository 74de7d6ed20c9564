#pragma once

#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "capbank/bank_summary_window.h"

namespace vantrelo {

// The explanations of the bank windows' figures: how the counts, the
// capacitance and the rating are found, and where that holds.
void SetFigureTips(Form3Controls& ui);
void SetFigureTips(Form6Controls& ui);
void SetFigureTips(Form11Controls& ui);

}  // namespace vantrelo
