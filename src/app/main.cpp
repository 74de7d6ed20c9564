#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include "app/application.h"
#include "forms/font_warm_up.h"
#include "forms/forms.h"

int main(int argc, char** argv) {
    vantrelo::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    QApplication::setApplicationVersion(QStringLiteral(VANTRELO_VERSION));
    vantrelo::ConfigureApplication();
    // vantrelo [FILE]: a design file to open once the main window is up.
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Vantrelo 特斯拉线圈设计计算器"));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("文件"),
                                  QStringLiteral("要打开的设计文件（.vantrelo）"),
                                  QStringLiteral("[文件]"));
    options.process(app);
    const QStringList files = options.positionalArguments();
    vantrelo::StartProgram(files.isEmpty() ? QString() : files.first());
    const int code = QApplication::exec();
    vantrelo::Forms::reset();  // windows go before the application object
    return code;
}
