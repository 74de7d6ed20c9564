// Entry point of the window tests: real widgets on the offscreen platform
// unless a display platform was asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "app/main_window.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings (the recent design files) go to Qt's test folders, never the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Calculator windows hand their results to the main window, as in the program.
    vantrelo::InstallMainWindowHandOff();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
