#include <QApplication>

#include "app/application.h"
#include "forms/font_warm_up.h"
#include "forms/forms.h"

int main(int argc, char** argv) {
    vantrelo::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    QApplication::setApplicationVersion(QStringLiteral(VANTRELO_VERSION));
    vantrelo::ConfigureApplication();
    vantrelo::StartProgram();
    const int code = QApplication::exec();
    vantrelo::Forms::reset();  // windows go before the application object
    return code;
}
