#pragma once
// The result grid: 144 cells of text and highlight, the grid title and the
// warning overlay flag, and the computation that fills them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/formulas.h"

namespace trix {

struct GridCell {
  std::string text;
  bool highlighted = false;  // red bold when true, black regular otherwise

  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Design caption of the grid title, and the one a computation with a count
// of 10 or less puts in its place.
inline constexpr std::string_view kGridTitleDesign =
    "Tableau des estimations mathématiques du Maxi Théorique (13 formules en application)";
inline constexpr std::string_view kGridTitleComputed =
    "Tableau des estimations mathématiques du Maxi Théorique (11 formules en application)";

class GridModel {
 public:
  GridModel();

  // f in 1..13, k in 1..rows(f). Out-of-range access throws std::out_of_range.
  // Only the computation and reset() write cells.
  const GridCell& cell(int f, int k) const;
  static int rows(int f) { return formula(f).rows; }
  static bool exists(int f, int k) {
    return f >= 1 && f <= kFormulaCount && k >= 1 && k <= rows(f);
  }

  // Empties every cell and returns it to normal type.
  void reset();

  std::string title{kGridTitleDesign};
  bool titleRed = false;
  bool titleBold = false;
  bool overlayVisible = false;

  friend bool operator==(const GridModel&, const GridModel&) = default;

 private:
  friend class GridRun;

  template <typename T>
  using PerCell = std::array<std::array<T, kMaxReps + 1>, kFormulaCount + 1>;
  PerCell<GridCell> cells_{};
  // Beside each text, the number parseNumber reads from it (none for an
  // empty text), so that no statement parses a cell text again.
  PerCell<std::optional<double>> values_{};
};

// "Rst<f><row letter>", e.g. cellName(1, 1) == "Rst1A".
std::string cellName(int f, int k);
// Parses a cell name back; false when it names no cell of the grid.
bool parseCellName(std::string_view name, int& f, int& k);

// One run of the grid computation for the load text (already normalised,
// its number not above 500) and the repetition count reps (1..19).
// Statements whose conversion fails leave their target unchanged.
void computeGrid(GridModel& grid, std::string_view loadText, int reps);

// Counts above this one show the warning overlay, which hides the columns of
// the formulas whose rows stop at this count.
inline constexpr int kCountsBeforeOverlay = 10;

// Whether formula f's column is in view: all are while the overlay is
// hidden; while it is shown, only those that go past kCountsBeforeOverlay.
bool columnInView(const GridModel& grid, int f);

// The lowest and highest estimated maxima (row A) of the columns in view, as
// the cells show them; nullopt while no such cell holds a number.
struct MaxiRange {
  std::string lowest;
  std::string highest;
};
std::optional<MaxiRange> maxiRange(const GridModel& grid);

}  // namespace trix
