/*
 * A result cell keeps its formula, row and rectangle within the grid, and asks its parent grid for
 * the rest: font, frame style, focus and whether the overlay covers it.
 */
#include "ui/main/result_cell.h"

#include "ui/main/result_grid.h"
#include "ui/toolkit/colours.h"
#include "engine/grid.h"

namespace trix {

ResultCell::ResultCell(int formula, int row, const QRect& rect, ResultGrid* grid)
    : QObject(grid), formula_(formula), row_(row), rect_(rect) {
  setObjectName(QString::fromStdString(cellName(formula, row)));
}

// The cast holds because the constructor makes the grid the cell's parent.
ResultGrid* ResultCell::grid() const { return static_cast<ResultGrid*>(parent()); }

bool ResultCell::sunken() const { return grid()->sunken(); }

QFont ResultCell::font() const { return grid()->cellFont(highlighted_); }

QColor ResultCell::textColour() const {
  return QColor(highlighted_ ? colour::kMarkRed : colour::kBlack);
}

// rect_ is relative to the grid, so shifting it by the grid's position places it in the client
// area.
QRect ResultCell::geometry() const { return rect_.translated(grid()->pos()); }

bool ResultCell::hasFocus() const {
  return grid()->current() == this && grid()->editor()->hasFocus();
}

void ResultCell::setFocus() {
  grid()->setCurrent(this, false);
  grid()->editor()->setFocus(Qt::OtherFocusReason);
}

bool ResultCell::covered() const { return grid()->covers(this); }

}  // namespace trix
