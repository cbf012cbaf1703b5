/*
 * Computes the grid a second way, in trix::reference, with its own comma-decimal reading and
 * writing and a half-to-even roundTo. Run fills a Grid through cell texts: each column writes row
 * A, derives its other rows by parsing that text back, and a last pass rounds every readable cell
 * to 3 decimals. A column that can't compute row A for the count keeps its old row A, which is how
 * a count above 10 keeps earlier maxima.
 */
#include "reference_grid.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace trix::reference {

namespace {

// Only space and tab count as blanks around a number.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  if (b == e) return std::nullopt;

  bool negative = false;
  if (text[b] == '+' || text[b] == '-') {
    negative = text[b] == '-';
    ++b;
  }
  const std::string_view body = text.substr(b, e - b);
  int digits = 0, commas = 0;
  for (const char c : body) {
    if (c >= '0' && c <= '9')
      ++digits;
    else if (c != ',' || ++commas > 1)
      return std::nullopt;
  }
  if (digits == 0) return std::nullopt;

  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // With at most 15 significant digits and 22 decimals, mantissa and power are both exact doubles,
  // so one division rounds correctly. For example, "0100,0" skips its leading zero, builds 1000
  // with one decimal and gives 100.
  std::uint64_t mantissa = 0;
  int significant = 0, fraction = 0;
  bool afterComma = false;
  for (const char c : body) {
    if (c == ',') {
      afterComma = true;
      continue;
    }
    // Leading zeros add nothing to the mantissa but still count as decimals after the comma: ",05"
    // gives 5 over 10^2.
    if (mantissa == 0 && c == '0') {
      if (afterComma) ++fraction;
      continue;
    }
    mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    ++significant;
    if (afterComma) ++fraction;
    if (significant > 15) break;
  }
  if (significant <= 15 && fraction <= 22) {
    const double v = static_cast<double>(mantissa) / kPow10[fraction];
    return negative ? -v : v;
  }

  // Longer texts go to from_chars with a point. The sign was stripped earlier because from_chars
  // takes no '+', and an out-of-range value returns an error.
  std::string buf(body);
  for (char& c : buf)
    if (c == ',') c = '.';
  double v = 0;
  const auto r = std::from_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
  if (r.ec != std::errc() || r.ptr != buf.data() + buf.size()) return std::nullopt;
  return negative ? -v : v;
}

std::optional<std::string> formatNumber(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  if (x == 0) return std::string("0");

  char sci[40];
  const double ax = std::fabs(x);
  // Takes the shortest round-trip digits first. Past 15 digits the number is written again with
  // precision 14, which rounds it to 15: 112.51100000000001 gives 1.12511000000000e+02, then
  // "112,511".
  auto r = std::to_chars(sci, sci + sizeof sci, ax, std::chars_format::scientific);
  char digits[20];
  int nd = 0;
  const char* p = sci;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') digits[nd++] = *p;
  if (nd > 15) {
    r = std::to_chars(sci, sci + sizeof sci, ax, std::chars_format::scientific, 14);
    nd = 0;
    for (p = sci; p < r.ptr && *p != 'e'; ++p)
      if (*p != '.') digits[nd++] = *p;
  }
  int exp10 = 0;
  // Skips the 'e' and any '+', which from_chars doesn't accept for integers.
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exp10);
  while (nd > 1 && digits[nd - 1] == '0') --nd;

  std::string out;
  if (x < 0) out.push_back('-');
  // A negative exponent writes "0," and -exp10 - 1 zeros, so 1,5e-7 gives "0,00000015". Otherwise
  // the digits fill exp10 + 1 integer places, padded with zeros as for 1e20.
  if (exp10 < 0) {
    out.append("0,");
    out.append(static_cast<size_t>(-exp10 - 1), '0');
    out.append(digits, static_cast<size_t>(nd));
  } else {
    const int intDigits = exp10 + 1;
    if (nd <= intDigits) {
      out.append(digits, static_cast<size_t>(nd));
      out.append(static_cast<size_t>(intDigits - nd), '0');
    } else {
      out.append(digits, static_cast<size_t>(intDigits));
      out.push_back(',');
      out.append(digits + intDigits, static_cast<size_t>(nd - intDigits));
    }
  }
  return out;
}

double roundTo(double x, int n) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // Clamps n so it indexes the table of exact powers.
  if (n < 0) n = 0;
  if (n > 22) n = 22;
  const double scale = kPow10[n];
  // The volatile store makes the product a double before nearbyint, which in the default rounding
  // mode sends ties to even.
  volatile double product = x * scale;
  return std::nearbyint(product) / scale;
}

void Grid::reset() {
  for (int f = 1; f <= kFormulaCount; ++f)
    for (int k = 1; k <= rows(f); ++k) cell(f, k) = Cell{};
}

namespace {

class Run {
 public:
  Run(Grid& grid, std::string_view load, int reps) : g_(grid), load_(load), r_(reps) {}

  void execute() {
    const auto w = N(load_);
    // If the load is not a number, or the count is outside 1 to kMaxReps, the grid is left as it
    // was.
    if (!w || r_ < 1 || r_ > kMaxReps) return;
    const double W = *w;
    const int R = r_;

    if (R < 11) {
      // At 5 reps the divisor is 1.0278 - 0.139 = 0.8888, so a load of 100 gives about 112,5113,
      // later rounded to 112,511.
      put(1, 1, W / (1.0278 - R * 0.0278));
      g_.title =
          "Tableau des estimations mathématiques du Maxi Théorique (11 formules en application)";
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

    // Rounding comes last, so within one run the rows derive from row A's 15-digit text.
    for (int f = 1; f <= kFormulaCount; ++f)
      for (int k = 1; k <= Grid::rows(f); ++k)
        if (auto v = N(text(f, k))) put(f, k, roundTo(*v, 3));
  }

 private:
  const std::string& text(int f, int k) const { return g_.cell(f, k).text; }

  std::optional<double> N(std::string_view s) { return parseNumber(s); }

  void put(int f, int k, double value) {
    if (auto t = formatNumber(value)) g_.cell(f, k).text = std::move(*t);
  }

  void multiplier(int f, double W) {
    const Formula& fm = formula(f);
    // Row A is written only when the count is within the column. Row k is row A over table[k], so
    // the count's row gives back W.
    if (r_ <= fm.rows) put(f, 1, W * fm.table[r_]);
    for (int k = 2; k <= fm.rows; ++k)
      if (auto m = N(text(f, 1))) put(f, k, *m / fm.table[k]);
    mark(f);
  }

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

  void adjustMaximum(int f) {
    // Row A keeps the load text only when its written text equals load_. Otherwise it becomes row
    // B times the adjustment, as happens with "100,0" against "100".
    if (text(f, 1) == load_) {
      g_.cell(f, 1).text = std::string(load_);
    } else if (auto l2 = N(text(f, 2))) {
      put(f, 1, *l2 * formula(f).adjustment);
    }
  }

  void mark(int f) {
    const int n = Grid::rows(f);
    for (int k = 1; k <= n; ++k) g_.cell(f, k).highlighted = false;
    // Marks the count's row, or the last row of a 10- or 15-row column when the count passes it.
    if (r_ <= n)
      g_.cell(f, r_).highlighted = true;
    else if (n == 10 || n == 15)
      g_.cell(f, n).highlighted = true;
  }

  Grid& g_;
  std::string_view load_;
  int r_;
};

}  // namespace

void computeGrid(Grid& grid, std::string_view loadText, int reps) {
  // The temporary Run lives only for this call, while loadText is still valid.
  Run(grid, loadText, reps).execute();
}

}  // namespace trix::reference
