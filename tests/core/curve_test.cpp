/*
 * Tests the curve helpers: how kilograms map to a vertical ordinate, how cell texts round to whole
 * kilograms, and how the segment array is shared, with each point setting the ends of the segments
 * that meet there.
 */
#include <gtest/gtest.h>

#include "engine/curve.h"

using namespace trix;

TEST(CurveOrdinate, ReferenceLoadsLandNearTheirGridLines) {
  const struct {
    double kg;
    float y;
  } cases[] = {
      {0, 4950.0f},     {50, 4598.077f}, {100, 4246.154f}, {300, 2838.461f},
      {500, 1430.769f}, {600, 726.923f}, {650, 375.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(curve::ordinate(c.kg), c.y) << c.kg << " kg";
  EXPECT_EQ(curve::ordinate(650), 375.0f);
}

// On that line, 703 kg gives about +1.9 and 704 kg about −5.1, so the ordinate goes negative
// rather than stopping at zero.
TEST(CurveOrdinate, NoClampingAboveTheChart) {
  EXPECT_GT(curve::ordinate(703), 0.0f);
  EXPECT_LT(curve::ordinate(704), 0.0f);
  EXPECT_LT(curve::ordinate(1200), -3000.0f);
  EXPECT_EQ(*curve::ordinateOfText("704"), curve::ordinate(704));
}

// Halves go to the even neighbour (122,5 → 122, 123,5 → 124), and anything above a half rounds up.
// A decimal point, as in "12.5", is refused.
TEST(CurvePlottedValue, RoundsToWholeKilogramsWithTiesToEven) {
  const struct {
    const char* cell;
    const char* value;
  } cases[] = {
      {"122,5", "122"}, {"123,5", "124"},   {"122,501", "123"}, {"100", "100"},
      {"0,4", "0"},     {"112,463", "112"}, {"1046,5", "1046"},
  };
  for (const auto& c : cases) {
    const auto v = curve::plottedValue(c.cell);
    ASSERT_TRUE(v) << c.cell;
    EXPECT_EQ(curve::valueText(*v), c.value) << c.cell;
  }
  for (const char* bad : {"", " ", "abc", "12.5", "1,2,3"})
    EXPECT_FALSE(curve::plottedValue(bad)) << '"' << bad << '"';
}

// Point n sets the end of segment n−2 and the start of segment n−1 where they exist; points 1 and
// 10 each touch one end only, and untouched ends keep 4920.
TEST(CurveSegments, APointMovesTheTwoEndsThatMeetThere) {
  curve::Segments s;
  for (const auto& seg : s) EXPECT_EQ(seg, (curve::Segment{4920, 4920}));
  curve::setPoint(s, 1, 100);
  curve::setPoint(s, 5, 500);
  curve::setPoint(s, 10, 1000);
  EXPECT_EQ(s[0].y1, 100);   // Trait02 starts at point 1
  EXPECT_EQ(s[3].y2, 500);   // Trait05 ends at point 5
  EXPECT_EQ(s[4].y1, 500);   // Trait06 starts there
  EXPECT_EQ(s[8].y2, 1000);  // Trait10 ends at point 10
  EXPECT_EQ(s[0].y2, 4920);
  EXPECT_EQ(s[8].y1, 4920);
}

TEST(CurveValueTexts, AnyCellThatIsNotANumberLeavesThePlotAlone) {
  // Index 0 holds row 1: "99,5" rounds to even, giving 100, and row 2's "98,5" gives 98. A single
  // empty cell, row 7 below, leaves no result at all.
  const auto full = curve::valueTexts([](int row) { return std::to_string(100 - row) + ",5"; });
  ASSERT_TRUE(full);
  EXPECT_EQ((*full)[0], "100");  // 99,5 -> 100
  EXPECT_EQ((*full)[1], "98");   // 98,5 -> 98
  EXPECT_FALSE(curve::valueTexts([](int row) { return row == 7 ? std::string() : "100"; }));
}
