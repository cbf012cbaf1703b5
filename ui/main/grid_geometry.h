#pragma once
// Where the main window's result grid stands, in twips of the window's
// client area: its cells, and the row and formula captions laid out along
// them.

#include <array>

#include "engine/formulas.h"

namespace trix::grid_tw {

inline constexpr int kFirstRowTop = 1560;  // row A
inline constexpr int kRowPitch = 300;
inline constexpr int kCellWidth = 855;  // a formula caption's width too
inline constexpr int kCellHeight = 255;
inline constexpr int kLastColumnCellHeight = 270;  // formula 13's cells

// Top of the row of k repetitions, k in 1..19.
constexpr int rowTop(int k) { return kFirstRowTop + kRowPitch * (k - 1); }

// Height of formula f's cells, f in 1..13.
constexpr int cellHeight(int f) {
  return f == static_cast<int>(FormulaId::OnlineCoach) ? kLastColumnCellHeight : kCellHeight;
}

// Left edge of formula f's column, f in 1..13.
constexpr int columnLeft(int f) {
  constexpr std::array<int, 14> kLeft = {0,    1920,  2835, 3750, 4665, 5580,  6480,
                                         7380, 10080, 8280, 9180, 960,  10980, 11880};
  return kLeft[static_cast<std::size_t>(f)];
}

}  // namespace trix::grid_tw
