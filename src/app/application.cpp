#include "app/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>
#include <utility>

#include "app/design_session.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "forms/forms.h"
#include "forms/geometry.h"

namespace vantrelo {

void ConfigureApplication() {
    QApplication::setApplicationName(QStringLiteral("Vantrelo"));
    // No display name: the desktop would add it to every window's title,
    // and each window's title is its own.
    QApplication::setDesktopFileName(QStringLiteral("io.github.vantrelo.Vantrelo"));
    QApplication::setFont(DefaultFont());
    // The program ends by "退出" or by closing the main window, not when the
    // last visible window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallMainWindowHandOff();
}

void ShowProgramIcon() {
    static bool shown = false;
    if (shown) return;
    shown = true;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vantrelo.svg")));
}

void AddCommandLineOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Vantrelo 特斯拉线圈设计计算器"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("文件"),
                                 QStringLiteral("要打开的设计文件（.vantrelo）"),
                                 QStringLiteral("[文件]"));
}

namespace {
QString& PendingDesignFile() {
    static QString file;
    return file;
}
}  // namespace

void StartProgram(const QString& designFile) {
    PendingDesignFile() = designFile;
    Forms::get<Form5>().show();
}

void AfterSplash() {
    ShowProgramIcon();
    const QString file = std::exchange(PendingDesignFile(), QString());
    if (file.isEmpty()) return;
    // Once the main window is up and drawn.
    QTimer::singleShot(0, qApp, [file] { DesignSession::instance().openFile(file); });
}

}  // namespace vantrelo
