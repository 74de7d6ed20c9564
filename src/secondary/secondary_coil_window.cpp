#include "secondary/secondary_coil_window.h"

namespace vantrelo {

Form1::Form1() : FormOf(QStringLiteral("次级计算"), FrameStyle::SizeableTool, QSize(8085, 6180)) {}

void Form1::buildControls(Form1Controls&, QWidget*) {}

}  // namespace vantrelo
