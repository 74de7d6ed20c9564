#pragma once

#include "app/main_window.h"

namespace vantrelo {

// The explanations of the main window's four fields and its frequency:
// where each value comes from, how "计算" solves it, and where that holds.
void SetFigureTips(Form4Controls& ui);

}  // namespace vantrelo
