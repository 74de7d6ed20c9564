// The program's own start-up, up to the splash window's first paint: the
// same steps as main.cpp, the command line and Qt's translations included.
#include <QApplication>

#include "app/application.h"
#include "app/command_line.h"
#include "app/language.h"
#include "app/splash_window.h"
#include "forms/font_warm_up.h"
#include "forms/forms.h"
#include "startup_probe.h"

int main(int argc, char** argv) {
    vantrelo::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    vantrelo::InstallTranslations();
    vantrelo::ConfigureApplication();
    (void)vantrelo::ParseCommandLine(QApplication::arguments());
    FirstPaintProbe probe(vantrelo::Forms::get<vantrelo::Form5>().window());
    vantrelo::StartProgram();
    const int code = QApplication::exec();
    vantrelo::Forms::reset();
    return code;
}
