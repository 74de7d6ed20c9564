#pragma once

#include <QString>

#include "tuning/tuning_check.h"

namespace vantrelo {

struct TuningControls;

// Every figure of the tuning window says how it is worked out: the formula
// or method, its source, its unit and where it stops being valid; the boxes
// beyond the first glance say what they take.
void SetTuningTips(TuningControls& ui);

// An input as the user knows it outside its frame ("初级直径"): for the
// advice and the field picture when they name a box.
QString InputName(TuningInput input);

}  // namespace vantrelo
