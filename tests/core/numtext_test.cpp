/*
 * Pins the number text routines, which ignore the process locale. parseNumber reads a comma
 * decimal with an optional sign and blanks around it, and rejects points, exponents, inner blanks
 * and overflow. formatNumber writes at most 15 significant digits with a comma and no exponent, or
 * nothing for a non-finite value or one whose 15-digit text would no longer read as a double.
 * formatNumberInto and textValue must give that same text and the number read back from it, which
 * a large sweep checks bit for bit. pointDecimal, roundTo and French dates get small tables.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

#include "platform/dates.h"
#include "platform/numtext.h"

using trix::formatNumber;
using trix::formatNumberInto;
using trix::parseNumber;
using trix::pointDecimal;
using trix::roundTo;
using trix::textValue;

namespace {

// Four hundred nines are far beyond the largest double, near 1,8e308, so reading them overflows.
const std::string kHugeNumber(400, '9');
// The largest 15-digit text that still reads as a double: 1,79769313486231e308.
const std::string kLargestText = "179769313486231" + std::string(294, '0');
const std::string kLargestNegativeText = "-" + kLargestText;
// 4,94065645841247e-324: subnormals too get 15 digits, not their shortest text.
const std::string kSmallestText = "0," + std::string(323, '0') + "494065645841247";

struct ParseCase {
  const char* name;
  const char* text;
  bool ok;
  double value;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseNumber : public ::testing::TestWithParam<ParseCase> {};

// Values are compared with ==, so "0,1" must read as exactly the double nearest to one tenth.
TEST_P(ParseNumber, ReadsOrRejects) {
  const ParseCase& c = GetParam();
  const auto v = parseNumber(c.text);
  ASSERT_EQ(v.has_value(), c.ok) << '"' << c.text << '"';
  if (c.ok) {
    EXPECT_EQ(*v, c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseNumber,
    ::testing::Values(
        ParseCase{"Whole", "100", true, 100}, ParseCase{"DecimalComma", "102,5", true, 102.5},
        ParseCase{"BlanksAround", "  12,5 ", true, 12.5}, ParseCase{"Minus", "-3", true, -3},
        ParseCase{"Plus", "+4", true, 4}, ParseCase{"LeadingComma", ",5", true, 0.5},
        ParseCase{"TrailingComma", "5,", true, 5}, ParseCase{"LeadingZeros", "0100,0", true, 100},
        ParseCase{"ClosestDouble", "0,1", true, 0.1}, ParseCase{"Empty", "", false, 0},
        ParseCase{"OnlyBlanks", "   ", false, 0}, ParseCase{"LoneComma", ",", false, 0},
        ParseCase{"SignAlone", "-", false, 0}, ParseCase{"SignAndComma", "-,", false, 0},
        ParseCase{"TwoCommas", "1,2,3", false, 0}, ParseCase{"Point", "1.5", false, 0},
        ParseCase{"Exponent", "1e3", false, 0}, ParseCase{"Letter", "12a", false, 0},
        ParseCase{"Word", "abc", false, 0}, ParseCase{"TwoSigns", "--1", false, 0},
        ParseCase{"InnerBlank", "1 2", false, 0},
        ParseCase{"Overflow", kHugeNumber.c_str(), false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatCase {
  const char* name;
  double x;
  const char* text;  // nullptr: no text
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatNumber : public ::testing::TestWithParam<FormatCase> {};

// Every text written reads back, and the number kept beside a text is the
// one read from it.
TEST_P(FormatNumber, Writes15SignificantDigitsThatReadBack) {
  const FormatCase& c = GetParam();
  const auto t = formatNumber(c.x);
  // into starts non-empty so the test can see that a failed call leaves it untouched.
  std::string into = "kept";
  const auto intoValue = formatNumberInto(c.x, into);
  const auto value = textValue(c.x);
  if (!c.text) {
    // gtest evaluates the streamed message only when the check fails, and t then holds a value, so
    // *t is read only in that case.
    EXPECT_FALSE(t.has_value()) << *t;
    EXPECT_FALSE(intoValue.has_value());
    EXPECT_EQ(into, "kept");
    EXPECT_FALSE(value.has_value());
    return;
  }
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(*t, c.text);
  const auto back = parseNumber(*t);
  ASSERT_TRUE(back.has_value());
  ASSERT_TRUE(intoValue.has_value());
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(into, *t);
  EXPECT_EQ(*intoValue, *back);
  EXPECT_EQ(*value, *back);
  // Writing the read-back number again yields the same text, so a text survives any number of
  // reads and writes.
  EXPECT_EQ(formatNumber(*back), t) << "the text read back writes the same text";
}

// Ties at the 16th digit go to the even 15th digit: 123456789012344,5 goes down and
// 123456789012345,5 goes up. 999999999999999,9 carries into a 16th digit, written in full. A
// double whose 15-digit rounding passes the largest double gets no text.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumber,
    ::testing::Values(
        FormatCase{"OneThird", 1.0 / 3, "0,333333333333333"},
        FormatCase{"TwoThirdsRoundsUp", 2.0 / 3, "0,666666666666667"},
        FormatCase{"SmallFraction", 0.0000751879699248120, "0,000075187969924812"},
        FormatCase{"BinaryNoiseDropped", 112.51100000000001, "112,511"},
        FormatCase{"Whole", 100, "100"}, FormatCase{"Zero", 0, "0"},
        FormatCase{"NegativeZero", -0.0, "0"}, FormatCase{"Negative", -2.5, "-2,5"},
        FormatCase{"Half", 0.5, "0,5"},
        FormatCase{"LargeNoExponent", 1e20, "100000000000000000000"},
        FormatCase{"LargeRounded", 123456789012345678.0, "123456789012346000"},
        FormatCase{"TinyNoExponent", 1.5e-7, "0,00000015"},
        FormatCase{"Unrounded", 100 / 0.898, "111,358574610245"},
        FormatCase{"TieToEvenDown", 123456789012344.5, "123456789012344"},
        FormatCase{"TieToEvenUp", 123456789012345.5, "123456789012346"},
        FormatCase{"RoundsUpToNextDecade", 999999999999999.9, "1000000000000000"},
        FormatCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(),
                   kSmallestText.c_str()},
        FormatCase{"LargestThatReadsBack", 1.797693134862315e308, kLargestText.c_str()},
        FormatCase{"LargestNegativeThatReadsBack", -1.797693134862315e308,
                   kLargestNegativeText.c_str()},
        FormatCase{"RoundsBeyondTheLargestDouble", 1.7976931348623151e308, nullptr},
        FormatCase{"LargestDouble", DBL_MAX, nullptr},
        FormatCase{"LowestDouble", -1.7976931348623157e308, nullptr},
        FormatCase{"Infinity", std::numeric_limits<double>::infinity(), nullptr},
        FormatCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), nullptr},
        FormatCase{"NaN", std::numeric_limits<double>::quiet_NaN(), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// textValue and formatNumberInto take shortcuts; they must agree with reading
// the written text back for every double, ties and decade edges included.
TEST(TextValue, IsTheNumberReadFromTheWrittenText) {
  // A fixed seed makes the sweep the same on every run.
  std::mt19937_64 rng(20240611);
  std::vector<double> xs;
  for (int i = 0; i < 100000; ++i) {
    // Random bit patterns reach every exponent, subnormals included; infinities and NaNs are
    // dropped because they have no text.
    const std::uint64_t bits = rng();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x)) xs.push_back(x);
  }
  std::uniform_real_distribution<double> load(0, 1000);
  for (int i = 0; i < 100000; ++i) xs.push_back(load(rng));
  // Steps of 0,003 up to 700 give values with three decimals, like the rounded cells.
  for (int i = 0; i <= 700000; i += 3) xs.push_back(i / 1000.0);  // rounded cell values
  for (int e = -30; e <= 30; ++e) {
    const double p = std::pow(10.0, e);
    // Each power of ten from 1e-30 to 1e30, and its two neighbouring doubles, tests the point
    // where the digit count changes.
    for (const double x : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)}) xs.push_back(x);
    // Halfway cases at the 16th digit: n + 0,5 with n of 15 digits, scaled.
    xs.push_back((123456789012344.5 + e) * std::pow(10.0, e - 14));
  }
  // Each n + 0,5 with n of 15 digits is an exact double and an exact tie at the 16th significant
  // digit.
  for (std::int64_t n = 100000000000000; n < 100000000000000 + 20000; ++n) xs.push_back(n + 0.5);
  for (const double x : xs) {
    const auto t = formatNumber(x);
    const auto v = textValue(x);
    ASSERT_EQ(t.has_value(), v.has_value()) << x;
    if (!t) continue;
    const auto back = parseNumber(*t);
    ASSERT_TRUE(back.has_value()) << *t;
    // Comparing bit patterns is stricter than ==: it tells 0 from -0 and catches a one-ulp
    // difference.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*v), std::bit_cast<std::uint64_t>(*back))
        << *t << " from " << x;
    std::string into;
    const auto intoValue = formatNumberInto(x, into);
    ASSERT_EQ(into, *t);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*intoValue), std::bit_cast<std::uint64_t>(*back)) << *t;
  }
}

// The form other programs read: the same number, with a point.
TEST(PointDecimal, WritesTheNumberReadWithAPoint) {
  const std::pair<const char*, const char*> numbers[] = {
      {"112,511", "112.511"}, {"100", "100"}, {"0,000075187969924812", "0.000075187969924812"},
      {"-2,5", "-2.5"},       {" +4 ", "4"},  {",5", "0.5"},
      {"-,5", "-0.5"},        {"5,", "5"},    {"123456789012346000", "123456789012346000"}};
  for (const auto& [text, expected] : numbers) {
    const auto point = pointDecimal(text);
    ASSERT_TRUE(point) << text;
    EXPECT_EQ(*point, expected);
    double read = 0;
    // std::from_chars ignores the locale. It must take the whole point text and read the same
    // double that parseNumber reads from the comma text.
    const auto r = std::from_chars(point->data(), point->data() + point->size(), read);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == point->data() + point->size()) << *point;
    EXPECT_EQ(read, *parseNumber(text)) << text;
  }
  // Texts that parseNumber rejects get no point form either.
  for (const char* notNumber : {"", " ", ",", "1,2,3", "1.5", "abc", "-"})
    EXPECT_FALSE(pointDecimal(notNumber)) << notNumber;
}

TEST(NumberConversions, IgnoreTheProcessLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The name setlocale returns can be overwritten by the next call, so it is copied before
  // switching.
  const std::string saved = old ? old : "C";
  // setlocale returns null for a locale that isn't installed, so the test tries two comma-decimal
  // locales and then falls back to C.UTF-8.
  if (!std::setlocale(LC_ALL, "fr_FR.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
    std::setlocale(LC_ALL, "C.UTF-8");
  EXPECT_EQ(*formatNumber(12.5), "12,5");
  EXPECT_EQ(*parseNumber("12,5"), 12.5);
  EXPECT_FALSE(parseNumber("12.5").has_value());
  // Puts the saved locale back so later tests run as before.
  std::setlocale(LC_ALL, saved.c_str());
}

struct RoundCase {
  const char* name;
  double x;
  int n;
  double expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

class RoundTo : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTo, ProductRoundedHalfToEven) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(roundTo(c.x, c.n), c.expected);
}

// roundTo rounds x times 10^n half to even, so each tie is judged on the double product: 2,5 and
// -2,5 at n = 0 go to 2 and -2, and 3,5 goes to 4.
INSTANTIATE_TEST_SUITE_P(Table, RoundTo,
                         ::testing::Values(RoundCase{"TieDownToEvenZero", 0.0005, 3, 0},
                                           RoundCase{"TieUpToEvenSix", 0.0055, 3, 0.006},
                                           RoundCase{"ProductAboveTie", 100.0015, 3, 100.002},
                                           RoundCase{"ProductJustAboveTie", 2.0005, 3, 2.001},
                                           RoundCase{"HalfToTwo", 2.5, 0, 2},
                                           RoundCase{"HalfToFour", 3.5, 0, 4},
                                           RoundCase{"NegativeHalf", -2.5, 0, -2},
                                           RoundCase{"PlotHalfDown", 122.5, 0, 122},
                                           RoundCase{"PlotHalfUp", 123.5, 0, 124},
                                           RoundCase{"PlotAboveHalf", 122.501, 0, 123},
                                           RoundCase{"ThreeDecimals", 112.51117, 3, 112.511}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Dates, FrenchNamesAndLeadingZeros) {
  // Days are zero-padded to two digits, and the weekday and month names are French and lowercase.
  // 29 February 2024 checks a leap day.
  EXPECT_EQ(trix::formatFrenchDate(2006, 12, 5), "mardi 05 décembre 2006");
  EXPECT_EQ(trix::formatFrenchDate(2026, 12, 13), "dimanche 13 décembre 2026");
  EXPECT_EQ(trix::formatFrenchDate(2024, 2, 29), "jeudi 29 février 2024");
  EXPECT_EQ(trix::formatFrenchDate(2025, 8, 1), "vendredi 01 août 2025");
  // Each time field is padded to two digits.
  EXPECT_EQ(trix::formatTime(9, 5, 3), "09:05:03");
  EXPECT_EQ(trix::formatTime(23, 59, 0), "23:59:00");
}

}  // namespace
