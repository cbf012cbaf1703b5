#pragma once
// Renders windows to PNG files so that a person can look at them.

#include <QList>
#include <QPixmap>
#include <QString>

#include "ui/common/cell_reader.h"

class QWidget;

namespace trix {

struct ShotSink {
  QString dir;
  // Saves the window as <dir>/<name>@<ratio>x.png and returns that path; the
  // ratio is the device pixel ratio the window is painted at (1x, 1.5x, 2x).
  QString save(QWidget* window, const QString& name) const;
  // Saves a picture made of parts of windows, under the same naming.
  QString save(const QPixmap& picture, const QString& name) const;
};

// The part `area` (in its own pixels) of a widget as it is now.
QPixmap grabPart(QWidget* widget, const QRect& area);
// The parts one below the other, on a white ground.
QPixmap stack(const QList<QPixmap>& parts);

// The cells of a grid computed for a load text and a repetition count.
CellReader computedCells(const char* load, int reps);

// A left click in the middle of the named child of `window`.
void click(QWidget* window, const char* name);

// Each window family adds its states.
void shootMainWindow(const ShotSink& sink);
// The main window alone after one computation (a load text picked at a
// repetition count), saved as main-<load>kg-<reps>reps; returns the path.
QString shootComputation(const ShotSink& sink, const QString& load, int reps);
// The start-up notice, the about window (collapsed, expanded), the artwork.
void shootShellWindows(const ShotSink& sink);
void shootGraphWindow(const ShotSink& sink);
// The printed sheet goes to <dir>/print-sheet.pdf.
void shootPrintSheet(const ShotSink& sink);

}  // namespace trix
