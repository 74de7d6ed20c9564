// The program's own start-up, up to the splash window's first paint.
#include <QApplication>

#include "app/application.h"
#include "app/forms.h"
#include "app/splash_window.h"
#include "startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vantrelo::ConfigureApplication();
    FirstPaintProbe probe(vantrelo::Forms::get<vantrelo::Form5>().window());
    vantrelo::StartProgram();
    const int code = QApplication::exec();
    vantrelo::Forms::reset();
    return code;
}
