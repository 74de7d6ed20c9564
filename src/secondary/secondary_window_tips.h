#pragma once

#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"

namespace vantrelo {

// The explanations of the figures the secondary coil and top-load windows
// work out: the formula in the window's units, its source, where it holds.
void SetFigureTips(Form1Controls& ui);
void SetFigureTips(Form2Controls& ui);

}  // namespace vantrelo
