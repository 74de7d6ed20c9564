#include "capbank/bank_sizing_window.h"

namespace vantrelo {

Form3::Form3() : FormOf(QStringLiteral("电容组"), FrameStyle::SizeableTool, QSize(9990, 8025)) {}

void Form3::buildControls(Form3Controls&, QWidget*) {}

}  // namespace vantrelo
