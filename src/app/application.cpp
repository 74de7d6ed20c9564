#include "app/application.h"

#include <QCoreApplication>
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

namespace {
// The texts of this file in the language in use.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Application)
};
}  // namespace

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
    parser.setApplicationDescription(Texts::tr("Vantrelo 特斯拉线圈设计计算器"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("lang"),
        Texts::tr("界面语言：zh（中文）或 en（English）。只用于这一次运行，不改变菜单“语言 / Language”记住的选择。"),
        Texts::tr("语言")));
    parser.addPositionalArgument(Texts::tr("文件"),
                                 Texts::tr("要打开的设计文件（.vantrelo）"),
                                 Texts::tr("[文件]"));
}

QString UnknownLanguageMessage(const QString& given) {
    return Texts::tr("vantrelo：不认识语言“%1”，可用的是 zh 和 en。\n").arg(given);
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
