#pragma once

namespace vantrelo {

struct TuningControls;

// Every figure of the tuning window says how it is worked out: the formula
// or method, its source, its unit and where it stops being valid; the boxes
// beyond the first glance say what they take.
void SetTuningTips(TuningControls& ui);

}  // namespace vantrelo
