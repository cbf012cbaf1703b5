#pragma once
// Number <-> text services of the program. Decimal separator is the comma;
// none of these depends on the process locale.

#include <optional>
#include <string>
#include <string_view>

namespace trix {

// Reads a decimal number: optional blanks around, one optional sign, digits
// with at most one comma, at least one digit. Anything else is nullopt.
std::optional<double> parseNumber(std::string_view text);

// Writes x with 15 significant digits, correctly rounded, never with an
// exponent, without trailing zeros; "-" for negatives, "0," before fractions.
// nullopt for infinities and NaN, which have no such text.
std::optional<std::string> formatNumber(double x);

// Rounds x to n decimals (0 <= n <= 22): the product x * 10^n is formed in
// double precision, rounded to an integer with ties to even, then divided.
double roundTo(double x, int n);

// Exact, case-sensitive comparison; two empty texts are equal.
inline bool sameText(std::string_view a, std::string_view b) { return a == b; }

}  // namespace trix
