#include "secondary/top_load_window.h"

namespace vantrelo {

Form2::Form2() : FormOf(QStringLiteral("顶端计算"), FrameStyle::SizeableTool, QSize(3750, 3015)) {}

void Form2::buildControls(Form2Controls&, QWidget*) {}

}  // namespace vantrelo
