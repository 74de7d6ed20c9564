#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include "app/application.h"
#include "app/language.h"
#include "forms/font_warm_up.h"
#include "forms/forms.h"

int main(int argc, char** argv) {
    vantrelo::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    QApplication::setApplicationVersion(QStringLiteral(VANTRELO_VERSION));
    // Qt's own texts in the program's language, --help's among them.
    vantrelo::InstallTranslations();
    vantrelo::ConfigureApplication();
    // vantrelo [FILE]: a design file to open once the main window is up.
    QCommandLineParser options;
    vantrelo::AddCommandLineOptions(options);
    options.process(app);
    const QStringList files = options.positionalArguments();
    vantrelo::StartProgram(files.isEmpty() ? QString() : files.first());
    const int code = QApplication::exec();
    vantrelo::Forms::reset();  // windows go before the application object
    return code;
}
