#include <QApplication>
#include <cstdio>

#include "app/app_windows.h"
#include "app/command_line.h"
#include "app/display_failure.h"
#include "app/first_paint/first_paint.h"
#include "app/program.h"
#include "app/scale_factor.h"

int main(int argc, char** argv) {
  if (const auto status = trix::answerCommandLine(argc, argv)) return *status;
  for (const std::string& warning :
       {trix::dropUnusableScaleFactor(), trix::dropUnusableScreenScaleFactors()})
    std::fputs(warning.c_str(), stderr);
  trix::explainDisplayFailure(argc, argv);  // a session that cannot be reached, in French
  QApplication app(argc, argv);
  trix::endStart();
  // Qt takes its factors once, at start: a window too large for the screen
  // is only told of.
  std::fputs(trix::mainWindowFitWarning().c_str(), stderr);
  trix::reportFirstPaintWhenAsked();  // start-up benchmark hook (bench/startup.sh)
  trix::AppWindows windows;
  trix::setUpProgram(app, windows);
  windows.start();
  return app.exec();
}
