#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "app/application.h"
#include "app/command_line.h"
#include "app/language.h"
#include "app/units_menu.h"
#include "forms/font_warm_up.h"
#include "forms/forms.h"

namespace {

int Print(std::FILE* stream, const QString& text, int code) {
    std::fputs(text.toUtf8().constData(), stream);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // A report, the help and the version show no window: no display needed.
    if (vantrelo::RunsWithoutDisplay(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrelo::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    QApplication::setApplicationVersion(QStringLiteral(VANTRELO_VERSION));
    // The texts in the program's language, --help's among them: --lang picks
    // it for this run, else the one chosen last, else the system's.
    const QStringList arguments = QApplication::arguments();
    const QString lang = vantrelo::LanguageArgument(arguments);
    const auto given = vantrelo::LanguageFromCode(lang);
    vantrelo::InstallTranslations(vantrelo::StartLanguage(given));
    vantrelo::ConfigureApplication();
    const vantrelo::CommandLine line = vantrelo::ParseCommandLine(arguments);
    using Mode = vantrelo::CommandLine::Mode;
    if (line.mode == Mode::Help || line.mode == Mode::Version) return Print(stdout, line.message, 0);
    if (line.mode == Mode::Refused) return Print(stderr, line.message, 1);
    if (!lang.isNull() && !given) return Print(stderr, vantrelo::UnknownLanguageMessage(lang), 1);
    // Lengths in the unit of --units for this run, else the one chosen last;
    // a design file opened brings its own.
    vantrelo::UseLengthUnit(vantrelo::StartLengthUnit(line.units));
    if (line.mode == Mode::Report) {
        const int code = vantrelo::WriteReportFromCommandLine(line.reportPath, line.designFile);
        vantrelo::Forms::reset();
        return code;
    }
    vantrelo::StartProgram(line.designFile);
    const int code = QApplication::exec();
    vantrelo::Forms::reset();  // windows go before the application object
    return code;
}
