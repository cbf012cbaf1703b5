/*
 * Checks the grid a Session builds from a load text and a sequence of rep picks: cell texts,
 * highlights, title and overlay, addressed by formula f from 1 to 13 and row k. Each test builds
 * its session through computed, so later picks see what earlier ones left. Several tests compare
 * two pick sequences to show what a count above 10 keeps. The last tests check maxiRange and cell
 * names.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engine/grid.h"
#include "engine/session.h"

using trix::GridModel;
using trix::Session;

namespace {

// Rows A to S; columns are formulas 1 to 13, "" where a cell is empty or absent.
const char* const kLoad100Reps5[] = {
    "112,511|116,5|113,7|120|115|116,4|114,6|110,66|113|106|111,338|118|114,8",
    "109,383|109,287|109,117|114,558|111,111|109,296|109,143|108,463|109,709|103,922|110,164|110,"
    "28|108,609",
    "106,256|106,005|106,063|106,195|106,481|103,009|105,622|105,679|106,604|102,913|105,841|105,"
    "357|105,709",
    "103,128|102,915|102,989|103,672|103,139|101,482|102,596|102,895|102,727|100,952|102,921|102,"
    "609|102,867",
    "100|100|100|100|100|100|100|100|100|100|100|100|100",
    "96,872|97,245|96,931|96,618|97,458|98,561|97,782|97,661|97,414|98,148|97,079|97,521|97,371",
    "93,744|94,639|93,889|93,458|94,262|97,162|95,9|95,212|94,167|97,248|94,276|95,161|94,719",
    "90,617|92,168|90,887|90,498|91,633|95,41|94,321|92,762|91,129|95,495|91,822|92,913|92,061",
    "87,489|89,823|87,867|87,719|89,147|94,481|93,019|90,312|88,281|93,805|89,369|90,769|89,548",
    "84,361|87,594|84,787|85,106|86,792|93,871|91,974|87,862|85,606|92,174|86,916|88,722|87,102",
    "||||||||||84,463||84,723",
    "||||||||||82,126||82,412",
    "||||||||||80,374||80,224",
    "||||||||||78,855||78,042",
    "||||||||||77,336||75,876",
    "||||||||||75,935||",
    "||||||||||74,533||",
    "||||||||||73,248||",
    "||||||||||71,963||",
};

// Pads to 13 fields because getline yields no field after a final separator: row P,
// "||||||||||75,935||", splits into 12 fields, and the padding adds the empty 13th.
std::vector<std::string> splitRow(const std::string& row) {
  std::vector<std::string> out;
  std::stringstream ss(row);
  std::string item;
  while (std::getline(ss, item, '|')) out.push_back(item);
  while (out.size() < 13) out.emplace_back();
  return out;
}

// The load is typed before any pick, and the picks run in the order given on one session, so each
// later pick sees the results of the earlier ones.
Session computed(const std::string& load, std::initializer_list<int> picks) {
  Session s;
  s.setLoadText(load);
  for (int r : picks) s.pick(r);
  return s;
}

TEST(GridComputation, Load100Reps5MatchesReferenceTable) {
  const Session s = computed("100", {5});
  const GridModel& g = s.grid();
  EXPECT_EQ(g.title, trix::kGridTitleComputed);
  EXPECT_FALSE(g.overlayVisible);
  // exists skips the cells a column doesn't have, such as formula 1's rows K to S, which are empty
  // in the table.
  for (int k = 1; k <= 19; ++k) {
    const auto row = splitRow(kLoad100Reps5[k - 1]);
    for (int f = 1; f <= 13; ++f) {
      if (!GridModel::exists(f, k)) continue;
      SCOPED_TRACE(trix::cellName(f, k));
      EXPECT_EQ(g.cell(f, k).text, row[static_cast<size_t>(f - 1)]);
      EXPECT_EQ(g.cell(f, k).highlighted, k == 5);
    }
  }
}

TEST(GridComputation, Load100Reps1KeepsLoadAsEveryMaximum) {
  const GridModel g = computed("100", {1}).grid();
  for (int f = 1; f <= 13; ++f) {
    EXPECT_EQ(g.cell(f, 1).text, "100") << f;
    EXPECT_TRUE(g.cell(f, 1).highlighted) << f;
  }
  const char* berger[] = {"97,4", "94,9", "92,4", "89,8", "87,7", "85,5", "83,3", "81,1", "78,9"};
  for (int k = 2; k <= 10; ++k) EXPECT_EQ(g.cell(8, k).text, berger[k - 2]);
  // Formula 11 runs to row S, so its last row is filled even at one rep.
  EXPECT_EQ(g.cell(11, 2).text, "94,3");
  EXPECT_EQ(g.cell(11, 19).text, "61,6");
}

TEST(GridComputation, NonCanonicalLoadTextAdjustsPercentageMaxima) {
  // "100,0" reads as 100 yet differs from the written "100", and only formulas 8 and 11 change
  // their row A because of it.
  const GridModel g = computed("100,0", {1}).grid();
  EXPECT_EQ(g.cell(8, 1).text, "99,372");
  EXPECT_EQ(g.cell(11, 1).text, "95,305");
  for (int f : {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13}) EXPECT_EQ(g.cell(f, 1).text, "100") << f;
}

TEST(GridComputation, Load80Reps12AfterTypingFillsOnlyLongFormulas) {
  // On a fresh session a count of 12 leaves every formula but 11 and 13 without text, and each of
  // those formulas marks row J instead of the count.
  const GridModel g = computed("80", {12}).grid();
  EXPECT_TRUE(g.overlayVisible);
  EXPECT_EQ(g.title, trix::kGridTitleDesign);
  EXPECT_EQ(g.cell(11, 1).text, "108,455");
  EXPECT_EQ(g.cell(13, 1).text, "111,44");
  for (int k = 1; k <= 19; ++k) EXPECT_FALSE(g.cell(11, k).text.empty()) << k;
  for (int k = 1; k <= 15; ++k) EXPECT_FALSE(g.cell(13, k).text.empty()) << k;
  for (int f : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
    for (int k = 1; k <= 10; ++k) {
      EXPECT_TRUE(g.cell(f, k).text.empty()) << trix::cellName(f, k);
      EXPECT_EQ(g.cell(f, k).highlighted, k == 10) << trix::cellName(f, k);
    }
  }
  EXPECT_TRUE(g.cell(11, 12).highlighted);
  EXPECT_TRUE(g.cell(13, 12).highlighted);
}

// Counts of 16 to 19 pass formula 13's last row, O.
class CountsBeyondCoachTable : public ::testing::TestWithParam<int> {};

TEST_P(CountsBeyondCoachTable, CoachWritesNoMaximumAndMarksItsLastRow) {
  const int reps = GetParam();
  // Straight after typing: the coach column has nothing to derive from.
  GridModel g = computed("100", {reps}).grid();
  for (int k = 1; k <= 15; ++k) EXPECT_TRUE(g.cell(13, k).text.empty()) << k;
  EXPECT_TRUE(g.cell(13, 15).highlighted);
  EXPECT_TRUE(g.cell(11, reps).highlighted);
  EXPECT_FALSE(g.cell(11, 1).text.empty());
  // After a count of 5 on the same load: rows B to O derive from the kept maximum.
  g = computed("100", {5, reps}).grid();
  // These equal formula 13's rows A and B in the 5-rep table, kept from the first pick.
  EXPECT_EQ(g.cell(13, 1).text, "114,8");
  EXPECT_EQ(g.cell(13, 2).text, "108,609");
  EXPECT_TRUE(g.cell(13, 15).highlighted);
  EXPECT_FALSE(g.cell(13, 5).highlighted);
}

INSTANTIATE_TEST_SUITE_P(Reps, CountsBeyondCoachTable, ::testing::Values(16, 17, 18, 19));

TEST(GridComputation, SamePickTwiceGivesTheSameGrid) {
  Session s = computed("102,5", {7});
  const GridModel first = s.grid();
  s.pick(7);
  EXPECT_EQ(s.grid(), first);
}

TEST(GridComputation, Pick5Then12KeepsEarlierMaximaAndBergerColumn) {
  const GridModel five = computed("100", {5}).grid();
  const GridModel g = computed("100", {5, 12}).grid();
  EXPECT_TRUE(g.overlayVisible);
  // Row A stays as the 5-rep pick wrote it, and the mark moves to row J.
  for (int f : {1, 2, 3, 4, 5, 6, 7, 9, 10, 12}) {
    EXPECT_EQ(g.cell(f, 1).text, five.cell(f, 1).text) << f;
    EXPECT_TRUE(g.cell(f, 10).highlighted) << f;
    EXPECT_FALSE(g.cell(f, 5).highlighted) << f;
  }
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(g.cell(8, k).text, five.cell(8, k).text) << k;
  // Rows B to J derive again from the rounded maximum: 112,511 * (1.0278 - 0.0556).
  EXPECT_EQ(g.cell(1, 2).text, "109,383");
  EXPECT_EQ(g.cell(11, 1).text, "135,569");  // 100 / 0.703 * 0.943 * 1.01066
  EXPECT_TRUE(g.cell(11, 12).highlighted);
}

TEST(GridComputation, ZeroLoadGivesZeroEverywhere) {
  const GridModel g = computed("0", {4}).grid();
  for (int f = 1; f <= 13; ++f)
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(g.cell(f, k).text, "0") << trix::cellName(f, k);
}

TEST(GridComputation, DerivedLoadAtTheCountGivesTheLoadBackForEveryFormula) {
  // At every count from 1 to 10, the row at the count gives back the load in every formula: a
  // count of k shows "137,5" in row k.
  for (int reps = 1; reps <= 10; ++reps) {
    const GridModel g = computed("137,5", {reps}).grid();
    for (int f = 1; f <= 13; ++f) EXPECT_EQ(g.cell(f, reps).text, "137,5") << f << " " << reps;
  }
}

TEST(GridComputation, LoadChangeEmptiesCellsButKeepsOverlayAndTitle) {
  Session s = computed("100", {15});
  ASSERT_TRUE(s.grid().overlayVisible);
  // A new load clears every text and mark but leaves the overlay from the count of 15 in place
  // until the next pick.
  s.setLoadText("10");
  for (int f = 1; f <= 13; ++f)
    for (int k = 1; k <= GridModel::rows(f); ++k) {
      EXPECT_TRUE(s.grid().cell(f, k).text.empty());
      EXPECT_FALSE(s.grid().cell(f, k).highlighted);
    }
  EXPECT_TRUE(s.grid().overlayVisible);
  s.pick(10);
  EXPECT_FALSE(s.grid().overlayVisible);
}

// The range of maxima covers the columns in view only: above 10 reps the
// overlay hides the columns that keep an earlier count's maxima.
TEST(GridComputation, MaxiRangeReadsTheColumnsInViewOnly) {
  struct Case {
    std::initializer_list<int> picks;
    const char* lowest;
    const char* highest;
  };
  // The last pick decides what is in view, so {12, 5} matches {5}, whose range runs from row A's
  // 106 in formula 10 to 120 in formula 4. At 16 only one number is in view, so both ends are
  // "146,623".
  for (const Case& c : {Case{{5}, "106", "120"}, Case{{5, 12}, "135,569", "139,3"},
                        Case{{5, 11}, "131,819", "135,5"}, Case{{10, 15}, "143,966", "151,3"},
                        Case{{16}, "146,623", "146,623"}, Case{{12, 5}, "106", "120"}}) {
    std::string picks;
    for (const int r : c.picks) picks += std::to_string(r) + " ";
    SCOPED_TRACE(picks);
    // maxiRange is found by argument-dependent lookup on GridModel.
    const auto range = maxiRange(computed("100", c.picks).grid());
    ASSERT_TRUE(range);
    EXPECT_EQ(range->lowest, c.lowest);
    EXPECT_EQ(range->highest, c.highest);
  }
  // The overlay over empty cells: nothing in view holds a number.
  Session s = computed("100", {12});
  s.setLoadText("90");
  EXPECT_FALSE(maxiRange(s.grid()));
}

TEST(CellNames, RoundTrip) {
  // Names are "Rst", the formula number and the row letter. The rejected names are row P of
  // formula 13, row K of formula 1, formulas 14 and 0, a leading zero, a lowercase prefix, a
  // missing letter and a foreign name.
  EXPECT_EQ(trix::cellName(1, 1), "Rst1A");
  EXPECT_EQ(trix::cellName(11, 19), "Rst11S");
  int f = 0, k = 0;
  EXPECT_TRUE(trix::parseCellName("Rst13O", f, k));
  EXPECT_EQ(f, 13);
  EXPECT_EQ(k, 15);
  for (const char* bad : {"Rst13P", "Rst1K", "Rst14A", "Rst0A", "Rst01A", "rst1A", "Rst1", "X"})
    EXPECT_FALSE(trix::parseCellName(bad, f, k)) << bad;
}

}  // namespace
