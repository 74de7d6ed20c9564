#include "capbank/bank_summary_window.h"

namespace vantrelo {

Form6::Form6() : FormOf(QStringLiteral("该特斯拉线圈关于电容组的参数"), FrameStyle::SizeableTool, QSize(5040, 3060)) {}

void Form6::buildControls(Form6Controls&, QWidget*) {}

}  // namespace vantrelo
