#pragma once
// The grid computation as it stood before it kept each cell's number beside
// its text: every statement formats its value and every read parses a cell
// text again, with its own copy of the number conversions. The differential
// test holds the engine to it, text for text.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/formulas.h"

namespace trix::reference {

std::optional<double> parseNumber(std::string_view text);
std::optional<std::string> formatNumber(double x);
double roundTo(double x, int n);

struct Cell {
  std::string text;
  bool highlighted = false;
};

struct Grid {
  static int rows(int f) { return formula(f).rows; }
  Cell& cell(int f, int k) { return cells[static_cast<size_t>(f)][static_cast<size_t>(k)]; }
  void reset();

  std::array<std::array<Cell, kMaxReps + 1>, kFormulaCount + 1> cells{};
  std::string title{
      "Tableau des estimations mathématiques du Maxi Théorique (13 formules en application)"};
  bool titleRed = false;
  bool titleBold = false;
  bool overlayVisible = false;
};

void computeGrid(Grid& grid, std::string_view loadText, int reps);

}  // namespace trix::reference
