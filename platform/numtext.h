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

// The number parseNumber reads from text, in the form programs of any
// language read: the same digits with a point, "-" for negatives, no blanks
// and no plus sign, "0" before a leading separator and none after the last
// digit ("-0,5" -> "-0.5", ",5" -> "0.5", "12," -> "12"). nullopt when
// parseNumber reads no number.
std::optional<std::string> pointDecimal(std::string_view text);

// Writes x with 15 significant digits, correctly rounded, never with an
// exponent, without trailing zeros; "-" for negatives, "0," before fractions.
// nullopt for infinities and NaN, and when the rounding to 15 digits leaves
// the double range (|x| above 1,79769313486231e308): no text, as parseNumber
// could not read it back.
std::optional<std::string> formatNumber(double x);

// The number parseNumber reads from formatNumber(x)'s text, without writing
// that text: x rounded to 15 significant digits, as the nearest double (0 for
// -0). nullopt exactly when formatNumber gives no text.
std::optional<double> textValue(double x);

// Writes formatNumber(x) into text, reusing its storage, and returns
// textValue(x). Without a text, leaves text as it was and returns nullopt.
std::optional<double> formatNumberInto(double x, std::string& text);

// Rounds x to n decimals (0 <= n <= 22): the product x * 10^n is formed in
// double precision, rounded to an integer with ties to even, then divided.
double roundTo(double x, int n);

}  // namespace trix
