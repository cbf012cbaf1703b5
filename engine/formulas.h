#pragma once
// The thirteen estimation formulas: their coefficient tables and the names
// under which every window shows them.

#include <array>
#include <string_view>

namespace trix {

enum class FormulaId : int {
  Brzycki = 1,
  Epley,
  Lander,
  NscaSquat,
  NscaBench,
  NscaDeadlift,
  Thimonier,
  Berger,
  MauriceRidinUpper,
  MauriceRidinLower,
  LongSeries,
  Pessimistic,
  OnlineCoach,
};

constexpr int kFormulaCount = 13;
constexpr int kMaxReps = 19;

enum class FormulaKind { ClosedForm, Multiplier, Percentage };

struct Formula {
  FormulaId id;
  FormulaKind kind;
  int rows;                      // rows of its grid column: 10, 19 or 15
  std::array<double, 20> table;  // table[k] for k = 1..rows (index 0 unused)
  double adjustment;             // percentage tables only

  // Captions of its column in the main grid: first line, second line ("" if none).
  std::string_view captionLine1;
  std::string_view captionLine2;
  std::string_view infoText;       // shown when its caption is clicked
  std::string_view curveTitle;     // title of its curve in the graph window
  std::string_view buttonCaption;  // its button in the graph window
  std::string_view sheetLine1;     // its column captions on the printed sheet
  std::string_view sheetLine2;
};

// Brzycki's closed form (formula 1) for W lifted R times: the maximum is
// W / (kBrzyckiBase - kBrzyckiPerRep * R), and row k of its column that
// maximum times (kBrzyckiBase - kBrzyckiPerRep * k).
inline constexpr double kBrzyckiBase = 1.0278;
inline constexpr double kBrzyckiPerRep = 0.0278;

// f in 1..13.
const Formula& formula(int f);
inline const Formula& formula(FormulaId f) { return formula(static_cast<int>(f)); }

// Columns of the main grid, left to right.
constexpr std::array<int, 13> kScreenOrder = {11, 1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 12, 13};
// Index of formula f's column on screen, left to right; -1 for no formula.
constexpr int screenColumn(int f) {
  for (std::size_t i = 0; i < kScreenOrder.size(); ++i)
    if (kScreenOrder[i] == f) return static_cast<int>(i);
  return -1;
}

// Columns of the printed sheet, left to right.
constexpr std::array<int, 13> kSheetOrder = {1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 11, 12, 13};

// The on-line coach formula's web site, as its information text names it.
inline constexpr std::string_view kCoachSiteName = "Coach en ligne";

// Row letter of k repetitions (1 -> 'A', 19 -> 'S').
constexpr char rowLetter(int k) { return static_cast<char>('A' + k - 1); }

// Caption of the row of k repetitions: "maxi th." for 1, "k reps" otherwise.
std::string_view rowCaption(int k);

// Title of the graph window before any formula is plotted.
inline constexpr std::string_view kNoCurveTitle = "Pas de formule choisie pour le moment...";

// The formula whose curve title is exactly `title`, or 0.
int formulaForCurveTitle(std::string_view title);

}  // namespace trix
