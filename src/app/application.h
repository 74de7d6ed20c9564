#pragma once

#include <QString>

namespace vantrelo {

// Names, default font and the quit policy of the application object.
void ConfigureApplication();
// The program's icon on every window. Rendering it for the window system
// takes a few milliseconds, so start-up sets it once the splash is on
// screen; setting it again changes nothing.
void ShowProgramIcon();
// What is printed for --lang with a language the program does not have.
QString UnknownLanguageMessage(const QString& given);
// Starts the program: loads and shows the splash window, which hands over to
// the main window; then the design file, when one is given, is opened.
void StartProgram(const QString& designFile = QString());
// The splash window has handed over to the main window.
void AfterSplash();

}  // namespace vantrelo
