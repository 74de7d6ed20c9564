#include "capbank/bank_designer_window.h"

namespace vantrelo {

Form11::Form11() : FormOf(QStringLiteral("Form11"), FrameStyle::Sizeable, QSize(5910, 4635)) {}

void Form11::buildControls(Form11Controls&, QWidget*) {}

}  // namespace vantrelo
