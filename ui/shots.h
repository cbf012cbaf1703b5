#pragma once
// Renders windows to PNG files so that a person can look at them.

#include <QString>

class QWidget;

namespace trix {

struct ShotSink {
  QString dir;
  // Saves the window as <dir>/<name>@<ratio>x.png; the ratio is the
  // device pixel ratio the window is painted at.
  void save(QWidget* window, const QString& name) const;
};

// Each window family adds its states.
void shootMainWindow(const ShotSink& sink);
// The start-up notice, the about window (collapsed, expanded), the artwork.
void shootShellWindows(const ShotSink& sink);

}  // namespace trix
