#pragma once
// Renders windows to PNG files so that a person can look at them.

#include <QString>

#include "ui/cell_reader.h"

class QWidget;

namespace trix {

struct ShotSink {
  QString dir;
  // Saves the window as <dir>/<name>@<ratio>x.png; the ratio is the
  // device pixel ratio the window is painted at.
  void save(QWidget* window, const QString& name) const;
};

// The cells of a grid computed for a load text and a repetition count.
CellReader computedCells(const char* load, int reps);

// A left click in the middle of the named child of `window`.
void click(QWidget* window, const char* name);

// Each window family adds its states.
void shootMainWindow(const ShotSink& sink);
// The start-up notice, the about window (collapsed, expanded), the artwork.
void shootShellWindows(const ShotSink& sink);
void shootGraphWindow(const ShotSink& sink);
// The printed sheet goes to <dir>/print-sheet.pdf.
void shootPrintSheet(const ShotSink& sink);

}  // namespace trix
