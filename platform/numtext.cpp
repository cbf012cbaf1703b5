#include "platform/numtext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace trix {

namespace {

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
    if (c >= '0' && c <= '9') ++digits;
    else if (c != ',' || ++commas > 1) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;

  // Exact fast path: at most 15 digits form an integer below 2^53, and a
  // division by an exact power of ten up to 10^22 is correctly rounded.
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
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

std::optional<std::string> formatNumber(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  if (x == 0) return std::string("0");  // also -0

  // Significant digits and decimal exponent. The shortest text that reads
  // back as x is, when it has at most 15 digits, also x correctly rounded to
  // 15 digits; otherwise round to 15 digits explicitly.
  char sci[40];
  const double ax = std::fabs(x);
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
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exp10);
  while (nd > 1 && digits[nd - 1] == '0') --nd;

  std::string out;
  if (x < 0) out.push_back('-');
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
  static constexpr std::array<double, 23> kPow10 = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (n < 0) n = 0;
  if (n > 22) n = 22;
  const double scale = kPow10[static_cast<size_t>(n)];
  volatile double product = x * scale;  // a true double product, never fused
  return std::nearbyint(product) / scale;
}

}  // namespace trix
