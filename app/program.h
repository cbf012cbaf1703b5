#pragma once
// The program's own setup around its windows, shared by main() and by the
// benchmark that measures the program as it runs: French texts whatever the
// process locale, the names the desktop knows it by, the window icon once
// the notice is on screen, and the end of the program when the user asks.

class QApplication;

namespace trix {

class AppWindows;

void setUpProgram(QApplication& app, AppWindows& windows);

}  // namespace trix
