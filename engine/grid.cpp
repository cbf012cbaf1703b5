#include "engine/grid.h"

#include <optional>
#include <stdexcept>

#include "platform/numtext.h"

namespace trix {

GridModel::GridModel() = default;

const GridCell& GridModel::cell(int f, int k) const {
  if (!exists(f, k)) throw std::out_of_range("no such grid cell");
  return cells_[static_cast<size_t>(f)][static_cast<size_t>(k)];
}

void GridModel::reset() {
  for (int f = 1; f <= kFormulaCount; ++f) {
    for (int k = 1; k <= rows(f); ++k) {
      GridCell& c = cells_[static_cast<size_t>(f)][static_cast<size_t>(k)];
      c.text.clear();
      c.highlighted = false;
      values_[static_cast<size_t>(f)][static_cast<size_t>(k)].reset();
    }
  }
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

// One run of the computation. Every assignment is a statement that either
// completes or leaves its target as it was.
//
// A statement writes T(x) into a cell, and every later statement reads that
// text as N(T(x)): x rounded to 15 digits, never x itself. The run keeps that
// number beside the cell (textValue) and leaves the text pending: the final
// rounding replaces every text written in the run, so the 15-digit texts are
// written only where a statement compares them or where the rounding fails.
// A cell with a number and an empty text holds such a pending text.
class GridRun {
 public:
  GridRun(GridModel& grid, std::string_view load, int reps) : g_(grid), load_(load), r_(reps) {}

  void execute() {
    const auto w = parseNumber(load_);
    if (!w || r_ < 1 || r_ > kMaxReps) return;
    w_ = *w;
    const double W = w_;
    const int R = r_;

    // Formula 1, closed form.
    if (R < 11) {
      put(1, 1, W / (kBrzyckiBase - R * kBrzyckiPerRep));
      g_.title.assign(kGridTitleComputed);
      g_.titleRed = false;
      g_.titleBold = false;
      g_.overlayVisible = false;
    }
    if (R > kCountsBeforeOverlay) g_.overlayVisible = true;
    if (const auto m = value(1, 1))
      for (int k = 2; k <= 10; ++k) put(1, k, *m * (kBrzyckiBase - kBrzyckiPerRep * k));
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
      for (int k = 1; k <= GridModel::rows(f); ++k) roundCell(f, k);
  }

 private:
  std::string& text(int f, int k) {
    return g_.cells_[static_cast<size_t>(f)][static_cast<size_t>(k)].text;
  }
  std::optional<double>& value(int f, int k) {
    return g_.values_[static_cast<size_t>(f)][static_cast<size_t>(k)];
  }

  // text(f, k) <- T(x); fails, leaving the cell as it was, when x has no text.
  void put(int f, int k, double x) {
    if (const auto v = textValue(x)) {
      value(f, k) = *v;
      text(f, k).clear();
    }
  }

  // text(f, k) <- T(Round(N(text(f, k)), 3)).
  void roundCell(int f, int k) {
    std::optional<double>& v = value(f, k);
    if (!v) return;  // empty text
    if (const auto rounded = formatNumberInto(roundTo(*v, 3), text(f, k))) {
      v = *rounded;
    } else if (text(f, k).empty()) {
      // The failed rounding leaves the 15-digit text that the run wrote.
      if (auto unrounded = formatNumber(*v)) text(f, k) = std::move(*unrounded);
    }
  }

  // Whether text(f, 1) is exactly the load text.
  bool holdsLoadText(int f) {
    const std::string& t = text(f, 1);
    const std::optional<double>& v = value(f, 1);
    if (!t.empty() || !v) return t == load_;
    // A pending text reads as *v and the load text as w_: unless the numbers
    // agree, the texts differ. The pending text is T(*v), which has the same
    // 15 digits as the value written.
    if (*v != w_) return false;
    const auto pending = formatNumber(*v);
    return pending && *pending == load_;
  }

  void multiplier(int f, double W) {
    const Formula& fm = formula(f);
    if (r_ <= fm.rows) put(f, 1, W * fm.table[static_cast<size_t>(r_)]);
    if (const auto m = value(f, 1))
      for (int k = 2; k <= fm.rows; ++k) put(f, k, *m / fm.table[static_cast<size_t>(k)]);
    mark(f);
  }

  // Percentage tables: no maximum and no derived loads beyond the table
  // (the long series' table covers every count).
  void percentage(int f, double W) {
    const Formula& fm = formula(f);
    if (r_ <= fm.rows) {
      put(f, 1, r_ == 1 ? W * 1 : W / fm.table[static_cast<size_t>(r_)]);
      if (const auto m = value(f, 1))
        for (int k = 2; k <= fm.rows; ++k) put(f, k, *m * fm.table[static_cast<size_t>(k)]);
      adjustMaximum(f);
    }
    mark(f);
  }

  // A maximum that reads exactly as the load text stays; otherwise it becomes
  // the two-repetition load times the formula's adjustment factor.
  void adjustMaximum(int f) {
    if (holdsLoadText(f)) {
      text(f, 1).assign(load_);  // N(load text) is w_, the number already kept
      value(f, 1) = w_;
    } else if (const auto l2 = value(f, 2)) {
      put(f, 1, *l2 * formula(f).adjustment);
    }
  }

  void mark(int f) {
    auto& column = g_.cells_[static_cast<size_t>(f)];
    const int n = GridModel::rows(f);
    for (int k = 1; k <= n; ++k) column[static_cast<size_t>(k)].highlighted = false;
    if (r_ <= n)
      column[static_cast<size_t>(r_)].highlighted = true;
    else if (n == 10 || n == 15)
      column[static_cast<size_t>(n)].highlighted = true;
  }

  GridModel& g_;
  std::string_view load_;
  int r_;
  double w_ = 0;
};

void computeGrid(GridModel& grid, std::string_view loadText, int reps) {
  GridRun(grid, loadText, reps).execute();
}

bool columnInView(const GridModel& grid, int f) {
  return !grid.overlayVisible || GridModel::rows(f) > kCountsBeforeOverlay;
}

std::optional<MaxiRange> maxiRange(const GridModel& grid) {
  std::optional<MaxiRange> range;
  double low = 0;
  double high = 0;
  for (int f = 1; f <= kFormulaCount; ++f) {
    if (!columnInView(grid, f)) continue;
    const std::string& text = grid.cell(f, 1).text;
    const auto value = parseNumber(text);
    if (!value) continue;
    if (!range) {
      range = MaxiRange{text, text};
      low = high = *value;
      continue;
    }
    if (*value < low) {
      low = *value;
      range->lowest = text;
    }
    if (*value > high) {
      high = *value;
      range->highest = text;
    }
  }
  return range;
}

}  // namespace trix
