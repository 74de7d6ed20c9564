#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

#include "app/application.h"
#include "app/language.h"
#include "forms/font_warm_up.h"
#include "forms/forms.h"

int main(int argc, char** argv) {
    vantrelo::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    QApplication::setApplicationVersion(QStringLiteral(VANTRELO_VERSION));
    // The texts in the program's language, --help's among them: --lang picks
    // it for this run, else the one chosen last, else the system's.
    const QString lang = vantrelo::LanguageArgument(QApplication::arguments());
    const auto given = vantrelo::LanguageFromCode(lang);
    vantrelo::InstallTranslations(vantrelo::StartLanguage(given));
    vantrelo::ConfigureApplication();
    // vantrelo [--lang zh|en] [FILE]: a design file to open once the main window is up.
    QCommandLineParser options;
    vantrelo::AddCommandLineOptions(options);
    options.process(app);
    if (options.isSet(QStringLiteral("lang")) && !given) {
        std::fputs(qPrintable(vantrelo::UnknownLanguageMessage(options.value(QStringLiteral("lang")))),
                   stderr);
        return 1;
    }
    const QStringList files = options.positionalArguments();
    vantrelo::StartProgram(files.isEmpty() ? QString() : files.first());
    const int code = QApplication::exec();
    vantrelo::Forms::reset();  // windows go before the application object
    return code;
}
