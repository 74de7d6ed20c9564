#pragma once

#include "primary/flat_spiral_window.h"
#include "primary/primary_solenoid_window.h"

namespace vantrelo {

// The explanations of the primary windows' estimates: the formula in the
// window's units, its source, where it holds.
void SetFigureTips(Form8Controls& ui);
void SetFigureTips(Form9Controls& ui);

}  // namespace vantrelo
