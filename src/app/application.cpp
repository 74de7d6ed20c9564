#include "app/application.h"

#include <QApplication>
#include <QIcon>

#include "app/forms.h"
#include "app/geometry.h"
#include "app/splash_window.h"

namespace vantrelo {

void ConfigureApplication() {
    QApplication::setApplicationName(QStringLiteral("Vantrelo"));
    // No display name: the desktop would add it to every window's title,
    // and each window's title is its own.
    QApplication::setDesktopFileName(QStringLiteral("io.github.vantrelo.Vantrelo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vantrelo.svg")));
    QApplication::setFont(DefaultFont());
    // The program ends by "退出" or by closing the main window, not when the
    // last visible window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
}

void StartProgram() { Forms::get<Form5>().show(); }

}  // namespace vantrelo
