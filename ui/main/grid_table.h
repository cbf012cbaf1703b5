#pragma once
// The result grid as a table for other programs (spreadsheets, mail): what
// each cell shows, under the formula captions and beside the row captions,
// as tab-separated text and as an HTML table. Nothing is recomputed: the
// texts are the cells' own, and a cell under the warning overlay is empty,
// as on screen.

#include <QString>
#include <array>

#include "engine/formulas.h"

class QMimeData;

namespace trix {

class ResultGrid;

struct GridTable {
  QString caption;   // "100 kg, 5 reps"
  int countRow = 0;  // the row of the count done, 1..19, marked bold; 0 for none
  // [row - 1][screen column], what the cell shows; empty where it shows nothing.
  std::array<std::array<QString, kFormulaCount>, kMaxReps> cells{};

  // True when no cell shows anything.
  bool empty() const;
};

// The table of what `grid` shows, for a load text and a count (1..19).
GridTable gridTable(const ResultGrid& grid, const QString& loadText, int reps);

// "100 kg, 5 reps", "100 kg, 1 rep".
QString tableCaption(const QString& loadText, int reps);

// The caption on its own line, then the header row and the 19 rows, their
// fields separated by tabs: 14 fields a row, the first the row's caption.
QString tableText(const GridTable& table);

// The same cells in an HTML table of 20 rows and 14 columns under a
// <caption>, header cells in <th>, the count's row in bold. A cell that shows
// a number also carries its value written with a point, as spreadsheets of
// any language read it, while its text stays the French one.
QString tableHtml(const GridTable& table);

// Both forms, for the clipboard.
QMimeData* tableMimeData(const GridTable& table);

}  // namespace trix
