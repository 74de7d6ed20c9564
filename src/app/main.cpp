#include <QApplication>
#include <QIcon>

#include "app/forms.h"
#include "app/geometry.h"
#include "app/splash_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrelo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vantrelo"));
    QApplication::setApplicationVersion(QStringLiteral(VANTRELO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.vantrelo.Vantrelo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vantrelo.svg")));
    QApplication::setFont(vantrelo::DefaultFont());
    // The program ends by "退出" or by closing the main window, not when the
    // last window happens to be hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    vantrelo::Forms::get<vantrelo::Form5>().show();
    const int code = QApplication::exec();
    vantrelo::Forms::reset();
    return code;
}
