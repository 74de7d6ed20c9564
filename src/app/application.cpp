#include "app/application.h"

#include <QCoreApplication>
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <utility>

#include "app/carried_links.h"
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
    InstallCarriedLinks();
}

void ShowProgramIcon() {
    static bool shown = false;
    if (shown) return;
    shown = true;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vantrelo.svg")));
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
