#include "primary/flat_spiral_window.h"

namespace vantrelo {

Form9::Form9() : FormOf(QStringLiteral(" 初级蚊香式电感线圈"), FrameStyle::SizeableTool, QSize(13650, 7380)) {}

void Form9::buildControls(Form9Controls&, QWidget*) {}

}  // namespace vantrelo
