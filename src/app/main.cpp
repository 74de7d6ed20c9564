#include <QApplication>

#include "app/application.h"
#include "app/forms.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(VANTRELO_VERSION));
    vantrelo::ConfigureApplication();
    vantrelo::StartProgram();
    const int code = QApplication::exec();
    vantrelo::Forms::reset();  // windows go before the application object
    return code;
}
