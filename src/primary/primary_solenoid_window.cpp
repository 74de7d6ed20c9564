#include "primary/primary_solenoid_window.h"

namespace vantrelo {

Form8::Form8() : FormOf(QStringLiteral("初级螺线管式电感线圈"), FrameStyle::SizeableTool, QSize(6945, 4140)) {}

void Form8::buildControls(Form8Controls&, QWidget*) {}

}  // namespace vantrelo
