// Entry point of the window tests: real widgets on the offscreen platform
// unless a display platform was asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/carried_links.h"
#include "app/language.h"
#include "app/main_window.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings (the recent design files) go to a folder of this test
    // process's own, never the user's, and never one that another test
    // process running at the same time writes to.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    // Qt's own texts in the program's language, as in the program.
    vantrelo::InstallTranslations(vantrelo::Language::Chinese);
    // Calculator windows hand their results to the main window, as in the program.
    vantrelo::InstallMainWindowHandOff();
    // Boxes carry numbers from other windows, as in the program.
    vantrelo::InstallCarriedLinks();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
