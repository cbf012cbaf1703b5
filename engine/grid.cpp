#include "engine/grid.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/numtext.h"

namespace trix {

GridModel::GridModel() = default;

GridCell& GridModel::cell(int f, int k) {
  if (!exists(f, k)) throw std::out_of_range("no such grid cell");
  return cells_[static_cast<size_t>(f)][static_cast<size_t>(k)];
}

const GridCell& GridModel::cell(int f, int k) const {
  return const_cast<GridModel*>(this)->cell(f, k);
}

void GridModel::reset() {
  for (int f = 1; f <= kFormulaCount; ++f)
    for (int k = 1; k <= rows(f); ++k) cell(f, k) = GridCell{};
}

std::string cellName(int f, int k) {
  std::string name = "Rst" + std::to_string(f);
  name.push_back(rowLetter(k));
  return name;
}

bool parseCellName(std::string_view name, int& f, int& k) {
  if (name.size() < 5 || name.size() > 6 || name.substr(0, 3) != "Rst") return false;
  const std::string_view num = name.substr(3, name.size() - 4);
  if (num.empty() || num[0] == '0') return false;
  int value = 0;
  for (const char c : num) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  const char letter = name.back();
  if (letter < 'A' || letter > 'Z') return false;
  const int row = letter - 'A' + 1;
  if (!GridModel::exists(value, row)) return false;
  f = value;
  k = row;
  return true;
}

namespace {

// One run of the computation. Every assignment is a statement that either
// completes or leaves its target as it was.
class Run {
 public:
  Run(GridModel& grid, std::string_view load, int reps, ConversionTrace* trace)
      : g_(grid), load_(load), r_(reps), trace_(trace) {}

  void execute() {
    const auto w = N(load_);
    if (!w || r_ < 1 || r_ > kMaxReps) return;
    const double W = *w;
    const int R = r_;

    // Formula 1, closed form.
    if (R < 11) {
      put(1, 1, W / (1.0278 - R * 0.0278));
      g_.title = std::string(kGridTitleComputed);
      g_.titleRed = false;
      g_.titleBold = false;
      g_.overlayVisible = false;
    }
    if (R > 10) g_.overlayVisible = true;
    for (int k = 2; k <= 10; ++k)
      if (auto m = N(text(1, 1))) put(1, k, *m * (1.0278 - 0.0278 * k));
    mark(1);

    for (int f : {2, 3, 4, 5, 6, 7}) multiplier(f, W);

    percentage(8, W);
    multiplier(9, W);
    multiplier(10, W);
    percentage(11, W);
    multiplier(12, W);
    multiplier(13, W);

    // Every cell to three decimals; empty cells stay empty.
    for (int f = 1; f <= kFormulaCount; ++f)
      for (int k = 1; k <= GridModel::rows(f); ++k)
        if (auto v = N(text(f, k))) put(f, k, roundTo(*v, 3));
  }

 private:
  const std::string& text(int f, int k) const { return g_.cell(f, k).text; }

  std::optional<double> N(std::string_view s) {
    if (trace_) trace_->parsed.emplace_back(s);
    return parseNumber(s);
  }

  void put(int f, int k, double value) {
    if (trace_) trace_->formatted.push_back(value);
    if (auto t = formatNumber(value)) g_.cell(f, k).text = std::move(*t);
  }

  void multiplier(int f, double W) {
    const Formula& fm = formula(f);
    if (r_ <= fm.rows) put(f, 1, W * fm.table[r_]);
    for (int k = 2; k <= fm.rows; ++k)
      if (auto m = N(text(f, 1))) put(f, k, *m / fm.table[k]);
    mark(f);
  }

  // Percentage tables: no maximum and no derived loads beyond the table
  // (the long series' table covers every count).
  void percentage(int f, double W) {
    const Formula& fm = formula(f);
    if (r_ <= fm.rows) {
      put(f, 1, r_ == 1 ? W * 1 : W / fm.table[r_]);
      for (int k = 2; k <= fm.rows; ++k)
        if (auto m = N(text(f, 1))) put(f, k, *m * fm.table[k]);
      adjustMaximum(f);
    }
    mark(f);
  }

  // A maximum that reads exactly as the load text stays; otherwise it becomes
  // the two-repetition load times the formula's adjustment factor.
  void adjustMaximum(int f) {
    if (sameText(text(f, 1), load_)) {
      g_.cell(f, 1).text = std::string(load_);
    } else if (auto l2 = N(text(f, 2))) {
      put(f, 1, *l2 * formula(f).adjustment);
    }
  }

  void mark(int f) {
    const int n = GridModel::rows(f);
    for (int k = 1; k <= n; ++k) g_.cell(f, k).highlighted = false;
    if (r_ <= n) g_.cell(f, r_).highlighted = true;
    else if (n == 10 || n == 15) g_.cell(f, n).highlighted = true;
  }

  GridModel& g_;
  std::string_view load_;
  int r_;
  ConversionTrace* trace_;
};

}  // namespace

void computeGrid(GridModel& grid, std::string_view loadText, int reps, ConversionTrace* trace) {
  Run(grid, loadText, reps, trace).execute();
}

}  // namespace trix
