#pragma once
// The program's own setup around its windows, shared by main() and by the
// benchmark that measures the program as it runs: French texts whatever the
// process locale, the names the desktop knows it by, the window icon once
// the notice is on screen, and the end of the program when the user asks or
// a signal does.

#include <string>

class QApplication;
class QString;

namespace trix {

class AppWindows;

void setUpProgram(QApplication& app, AppWindows& windows);

// What standard error is told of a saved page lost as the program ended.
std::string pageNotSavedMessage(const QString& path);

}  // namespace trix
