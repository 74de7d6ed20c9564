#pragma once

#include "tuning/tuning_check.h"
#include "tuning/tuning_window.h"

namespace vantrelo {

// The range notes on the tuning window's figures, for the results on show:
// Wheeler's solenoid formula and Medhurst's fit for the secondary as typed,
// Wheeler's formulas for the primary up to its tap. A figure back in range,
// or not worked out, loses its note.
void ShowRangeNotes(TuningControls& ui, const TuningResults& results);

}  // namespace vantrelo
