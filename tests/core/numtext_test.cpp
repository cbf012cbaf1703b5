#include <gtest/gtest.h>

#include <ostream>

#include <clocale>
#include <cmath>
#include <limits>

#include "platform/dates.h"
#include "platform/numtext.h"

using trix::formatNumber;
using trix::parseNumber;
using trix::roundTo;

namespace {

const std::string kHugeNumber(400, '9');

struct ParseCase {
  const char* name;
  const char* text;
  bool ok;
  double value;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseNumber : public ::testing::TestWithParam<ParseCase> {};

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
    ::testing::Values(ParseCase{"Whole", "100", true, 100},
                      ParseCase{"DecimalComma", "102,5", true, 102.5},
                      ParseCase{"BlanksAround", "  12,5 ", true, 12.5},
                      ParseCase{"Minus", "-3", true, -3},
                      ParseCase{"Plus", "+4", true, 4},
                      ParseCase{"LeadingComma", ",5", true, 0.5},
                      ParseCase{"TrailingComma", "5,", true, 5},
                      ParseCase{"LeadingZeros", "0100,0", true, 100},
                      ParseCase{"ClosestDouble", "0,1", true, 0.1},
                      ParseCase{"Empty", "", false, 0},
                      ParseCase{"OnlyBlanks", "   ", false, 0},
                      ParseCase{"LoneComma", ",", false, 0},
                      ParseCase{"SignAlone", "-", false, 0},
                      ParseCase{"SignAndComma", "-,", false, 0},
                      ParseCase{"TwoCommas", "1,2,3", false, 0},
                      ParseCase{"Point", "1.5", false, 0},
                      ParseCase{"Exponent", "1e3", false, 0},
                      ParseCase{"Letter", "12a", false, 0},
                      ParseCase{"Word", "abc", false, 0},
                      ParseCase{"TwoSigns", "--1", false, 0},
                      ParseCase{"InnerBlank", "1 2", false, 0},
                      ParseCase{"Overflow", kHugeNumber.c_str(), false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatCase {
  const char* name;
  double x;
  const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatNumber : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, Writes15SignificantDigits) {
  const FormatCase& c = GetParam();
  const auto t = formatNumber(c.x);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(*t, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumber,
    ::testing::Values(FormatCase{"OneThird", 1.0 / 3, "0,333333333333333"},
                      FormatCase{"TwoThirdsRoundsUp", 2.0 / 3, "0,666666666666667"},
                      FormatCase{"SmallFraction", 0.0000751879699248120, "0,000075187969924812"},
                      FormatCase{"BinaryNoiseDropped", 112.51100000000001, "112,511"},
                      FormatCase{"Whole", 100, "100"},
                      FormatCase{"Zero", 0, "0"},
                      FormatCase{"NegativeZero", -0.0, "0"},
                      FormatCase{"Negative", -2.5, "-2,5"},
                      FormatCase{"Half", 0.5, "0,5"},
                      FormatCase{"LargeNoExponent", 1e20, "100000000000000000000"},
                      FormatCase{"LargeRounded", 123456789012345678.0, "123456789012346000"},
                      FormatCase{"TinyNoExponent", 1.5e-7, "0,00000015"},
                      FormatCase{"Unrounded", 100 / 0.898, "111,358574610245"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatNumber, NoTextForInfinityOrNaN) {
  EXPECT_FALSE(formatNumber(std::numeric_limits<double>::infinity()).has_value());
  EXPECT_FALSE(formatNumber(std::nan("")).has_value());
}

TEST(NumberConversions, IgnoreTheProcessLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "fr_FR.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
    std::setlocale(LC_ALL, "C.UTF-8");
  EXPECT_EQ(*formatNumber(12.5), "12,5");
  EXPECT_EQ(*parseNumber("12,5"), 12.5);
  EXPECT_FALSE(parseNumber("12.5").has_value());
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

INSTANTIATE_TEST_SUITE_P(
    Table, RoundTo,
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
  EXPECT_EQ(trix::formatFrenchDate(2006, 12, 5), "mardi 05 décembre 2006");
  EXPECT_EQ(trix::formatFrenchDate(2026, 12, 13), "dimanche 13 décembre 2026");
  EXPECT_EQ(trix::formatFrenchDate(2024, 2, 29), "jeudi 29 février 2024");
  EXPECT_EQ(trix::formatFrenchDate(2025, 8, 1), "vendredi 01 août 2025");
  EXPECT_EQ(trix::formatTime(9, 5, 3), "09:05:03");
  EXPECT_EQ(trix::formatTime(23, 59, 0), "23:59:00");
}

}  // namespace
