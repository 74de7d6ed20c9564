#pragma once

namespace vantrelo {

// Names, icon, default font and the quit policy of the application object.
void ConfigureApplication();
// Starts the program: loads and shows the splash window, which hands over to
// the main window.
void StartProgram();

}  // namespace vantrelo
