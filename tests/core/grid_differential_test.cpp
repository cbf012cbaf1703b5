// The grid computation against the reference computation that formats every
// value and parses every cell text again: for every load a user can type from
// 0 to 500 kg in steps of 0,01 and every count, picked one after the other on
// the same grid, both leave the same texts, highlights, title and overlay.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "reference_grid.h"

#include "engine/grid.h"

namespace {

// Hundredths of a kilogram between two sampled loads. Builds with sanitizers
// run the same paths on a coarser sample (TRIX_SANITIZED comes from CMake).
#if defined(TRIX_SANITIZED)
constexpr int kStep = 97;
#elif !defined(NDEBUG)
constexpr int kStep = 7;
#else
constexpr int kStep = 1;
#endif

constexpr int kShards = 10;
constexpr int kLastLoad = 50000;  // 500 kg

// Counts in the order they are picked: counts up to 10 and beyond 10 mixed,
// so that runs above 10 derive from maxima an earlier run left.
constexpr std::array<int, 19> kCounts = {12, 5, 16, 1, 19, 10, 11, 3, 15, 7,
                                         17, 2, 13, 9, 18, 4,  14, 6, 8};

// A load as typed: "0", "0,01", "0,1", "12,5", "500".
std::string typedLoad(int hundredths) {
  std::string s = std::to_string(hundredths / 100);
  const int frac = hundredths % 100;
  if (frac != 0) {
    s.push_back(',');
    s.push_back(static_cast<char>('0' + frac / 10));
    if (frac % 10 != 0) s.push_back(static_cast<char>('0' + frac % 10));
  }
  return s;
}

// Empty when both grids agree, otherwise what differs first.
std::string firstDifference(const trix::GridModel& g, trix::reference::Grid& ref) {
  for (int f = 1; f <= trix::kFormulaCount; ++f) {
    for (int k = 1; k <= trix::GridModel::rows(f); ++k) {
      const trix::GridCell& c = g.cell(f, k);
      const trix::reference::Cell& r = ref.cell(f, k);
      if (c.text != r.text)
        return trix::cellName(f, k) + " \"" + c.text + "\" instead of \"" + r.text + "\"";
      if (c.highlighted != r.highlighted) return trix::cellName(f, k) + " highlight";
    }
  }
  if (g.title != ref.title || g.titleRed != ref.titleRed || g.titleBold != ref.titleBold)
    return "title";
  if (g.overlayVisible != ref.overlayVisible) return "overlay";
  return {};
}

// The load typed (both grids emptied), then every count picked in turn,
// starting at `first` in kCounts; the grids are compared after each pick.
// Title and overlay carry over from the loads before, as in the window.
void pickEveryCount(trix::GridModel& g, trix::reference::Grid& ref, const std::string& load,
                    size_t first) {
  g.reset();
  ref.reset();
  for (size_t i = 0; i < kCounts.size(); ++i) {
    const int reps = kCounts[(first + i) % kCounts.size()];
    trix::computeGrid(g, load, reps);
    trix::reference::computeGrid(ref, load, reps);
    const std::string diff = firstDifference(g, ref);
    ASSERT_TRUE(diff.empty()) << "load \"" << load << "\", count " << reps << " (pick " << i + 1
                              << "): " << diff;
  }
}

class GridDifferential : public ::testing::TestWithParam<int> {};

TEST_P(GridDifferential, TypedLoadsGiveTheReferenceGrid) {
  const int shard = GetParam();
  trix::GridModel g;
  trix::reference::Grid ref;
  for (int h = shard * kStep; h <= kLastLoad; h += kShards * kStep) {
    // Rotating the order lets every count run first on an emptied grid.
    pickEveryCount(g, ref, typedLoad(h), static_cast<size_t>(h / kStep));
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, GridDifferential, ::testing::Range(0, kShards));

// Texts that read as the same loads but are not their canonical form, which
// the long-series and Berger maxima compare against.
TEST(GridDifferentialTexts, NonCanonicalLoadTextsGiveTheReferenceGrid) {
  const char* const texts[] = {"100,0", "0100", "007,5", "500,0", "0,50", "12,",   ",5",
                               "00",    "0,0",  "0,00",  "10,0",  "050",  "1,10",  "99,90",
                               "0012",  "250,", "0,010", ",05",   "000",  "500,00"};
  trix::GridModel g;
  trix::reference::Grid ref;
  size_t first = 0;
  for (const char* text : texts) {
    for (size_t i = 0; i < 3; ++i) {
      pickEveryCount(g, ref, text, first++);
      if (HasFatalFailure()) return;
    }
  }
}

// Loads far beyond the cap, which the computation is never given: maxima
// overflow (1,7e308 times 1,066), and so does the rounding of every value
// above 1,8e305 (times 1000), so statements fail and leave their cells as
// they were (empty, or the unrounded text), as in the reference.
TEST(GridDifferentialTexts, FailingStatementsLeaveTheSameCells) {
  const std::string texts[] = {"1" + std::string(306, '0'), "17" + std::string(307, '0'),
                               "9" + std::string(305, '0') + ",5"};
  trix::GridModel g;
  trix::reference::Grid ref;
  for (const std::string& text : texts) {
    for (size_t first = 0; first < kCounts.size(); first += 4) {
      pickEveryCount(g, ref, text, first);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
