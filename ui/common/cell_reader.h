#pragma once
// Read access to the main window's result cells, for the windows that show
// or print them without recomputing: formula 1..13, row 1..19 (1 is row A).
// Returns the cell's text as it stands, or an empty text for a cell that
// does not exist.

#include <QString>
#include <functional>

namespace trix {

using CellReader = std::function<QString(int formula, int row)>;

}  // namespace trix
