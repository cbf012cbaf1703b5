#include "platform/numtext.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace trix {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Exact powers of ten.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

  // Exact fast path: at most 15 digits form an integer below 2^53, and a
  // division by an exact power of ten up to 10^22 is correctly rounded.
  std::uint64_t mantissa = 0;
  int significant = 0, fraction = 0;
  bool afterComma = false;
  for (const char c : body) {
    if (c == ',') {
      afterComma = true;
      continue;
    }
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

  // General case through from_chars, which wants a point.
  std::string buf(body);
  for (char& c : buf)
    if (c == ',') c = '.';
  double v = 0;
  const auto r = std::from_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
  if (r.ec != std::errc() || r.ptr != buf.data() + buf.size()) return std::nullopt;
  return negative ? -v : v;
}

std::optional<std::string> pointDecimal(std::string_view text) {
  if (!parseNumber(text)) return std::nullopt;
  size_t b = 0, e = text.size();
  while (isBlank(text[b])) ++b;
  while (isBlank(text[e - 1])) --e;
  std::string out;
  if (text[b] == '+' || text[b] == '-') {
    if (text[b] == '-') out += '-';
    ++b;
  }
  const std::string_view body = text.substr(b, e - b);
  const size_t comma = body.find(',');
  const std::string_view whole = body.substr(0, comma);
  const std::string_view fraction =
      comma == std::string_view::npos ? std::string_view() : body.substr(comma + 1);
  out += whole.empty() ? std::string_view("0") : whole;
  if (!fraction.empty()) (out += '.') += fraction;
  return out;
}

namespace {

// |x| rounded to 15 significant digits: the digits without trailing zeros and
// the decimal exponent of the first one.
struct Digits {
  char d[20];
  int n = 0;
  int exp10 = 0;
  bool exact = false;  // the digits read back as the number itself
};

// ax finite and above 0. False when the rounded number lies beyond the
// largest double.
bool roundedDigits(double ax, Digits& out) {
  // For a normal double, the shortest text that reads back as ax is, when it
  // has at most 15 digits, also ax correctly rounded to 15 digits; otherwise,
  // and for the less precise subnormals, round to 15 digits explicitly.
  char sci[40];
  auto r = std::to_chars(sci, sci + sizeof sci, ax, std::chars_format::scientific);
  const char* p = sci;
  out.n = 0;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') out.d[out.n++] = *p;
  out.exact = true;
  if (out.n > 15 || ax < std::numeric_limits<double>::min()) {
    out.exact = false;
    r = std::to_chars(sci, sci + sizeof sci, ax, std::chars_format::scientific, 14);
    out.n = 0;
    for (p = sci; p < r.ptr && *p != 'e'; ++p)
      if (*p != '.') out.d[out.n++] = *p;
  }
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, out.exp10);
  if (out.exp10 >= 308) {
    // Rounding up may have passed the largest double (1,79769313486232e308).
    double back = 0;
    if (std::from_chars(sci, r.ptr, back).ec != std::errc()) return false;
  }
  while (out.n > 1 && out.d[out.n - 1] == '0') --out.n;
  return true;
}

// The double nearest to the rounded number, as parseNumber reads its text.
double valueOf(const Digits& dg) {
  std::uint64_t mantissa = 0;
  for (int i = 0; i < dg.n; ++i) mantissa = mantissa * 10 + static_cast<unsigned>(dg.d[i] - '0');
  const int scale = dg.exp10 - (dg.n - 1);  // value = mantissa * 10^scale
  // At most 15 digits form an integer below 2^53: one correctly rounded
  // product or quotient by an exact power of ten.
  if (scale >= 0 && scale <= 22) return static_cast<double>(mantissa) * kPow10[scale];
  if (scale < 0 && scale >= -22) return static_cast<double>(mantissa) / kPow10[-scale];
  char buf[40];
  std::memcpy(buf, dg.d, static_cast<size_t>(dg.n));
  buf[dg.n] = 'e';
  const auto r = std::to_chars(buf + dg.n + 1, buf + sizeof buf, scale);
  double v = 0;
  std::from_chars(buf, r.ptr, v, std::chars_format::scientific);
  return v;
}

void writeText(bool negative, const Digits& dg, std::string& out) {
  const char* digits = dg.d;
  const int nd = dg.n, exp10 = dg.exp10;
  out.clear();
  if (negative) out.push_back('-');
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
}

}  // namespace

std::optional<std::string> formatNumber(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  if (x == 0) return std::string("0");  // also -0
  Digits dg;
  if (!roundedDigits(std::fabs(x), dg)) return std::nullopt;
  std::string out;
  writeText(x < 0, dg, out);
  return out;
}

std::optional<double> formatNumberInto(double x, std::string& text) {
  if (!std::isfinite(x)) return std::nullopt;
  if (x == 0) {
    text.assign(1, '0');
    return 0.0;
  }
  Digits dg;
  if (!roundedDigits(std::fabs(x), dg)) return std::nullopt;
  writeText(x < 0, dg, text);
  if (dg.exact) return x;
  const double v = valueOf(dg);
  return x < 0 ? -v : v;
}

std::optional<double> textValue(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  if (x == 0) return 0.0;
  const double ax = std::fabs(x);
  if (ax >= 1e-7 && ax < 1e15) {
    // Exact integer arithmetic: ax = m * 2^-shift, and m * 10^s, s <= 22,
    // fits in 128 bits. With s such that 10^14 <= ax * 10^s < 10^15, the 15
    // digits are ax * 10^s rounded to an integer, ties to even as the
    // formatter rounds them.
    const auto bits = std::bit_cast<std::uint64_t>(ax);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;  // 3..76 here
    static constexpr auto kPow10Int = [] {
      std::array<unsigned __int128, 23> p{};
      p[0] = 1;
      for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
      return p;
    }();
    // floor(log10(ax)) is floor(e2 * log10(2)) or one more, e2 = floor(log2(ax)).
    int s = 14 - (((biased - 1023) * 78913) >> 18);
    unsigned __int128 product =
        static_cast<unsigned __int128>(m) * kPow10Int[static_cast<size_t>(s)];
    std::uint64_t whole = static_cast<std::uint64_t>(product >> shift);
    if (whole >= 1'000'000'000'000'000) {
      --s;
      product = static_cast<unsigned __int128>(m) * kPow10Int[static_cast<size_t>(s)];
      whole = static_cast<std::uint64_t>(product >> shift);
    }
    const unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (whole & 1))) ++whole;
    const double v = static_cast<double>(whole) / kPow10[s];
    return x < 0 ? -v : v;
  }
  Digits dg;
  if (!roundedDigits(ax, dg)) return std::nullopt;
  const double v = valueOf(dg);
  return x < 0 ? -v : v;
}

double roundTo(double x, int n) {
  if (n < 0) n = 0;
  if (n > 22) n = 22;
  const double scale = kPow10[n];
  volatile double product = x * scale;  // a true double product, never fused
  return std::nearbyint(product) / scale;
}

}  // namespace trix
