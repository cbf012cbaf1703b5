#include <gtest/gtest.h>

#include "app/scale_factor.h"

namespace {

TEST(ScaleFactor, OnlyFiniteFactorsFromAQuarterToEightAreLeftToQt) {
  const std::pair<const char*, bool> cases[] = {
      {"1", true},     {"0.25", true},  {"8", true},    {" 1.5 ", true}, {"2e0", true},
      {"-1", false},   {"0", false},    {"0.2", false}, {"8.01", false}, {"100", false},
      {"1e9", false},  {"nan", false},  {"inf", false}, {"-inf", false}, {"1,5", false},
      {"deux", false}, {"1.5x", false},
  };
  for (const auto& [value, usable] : cases)
    EXPECT_EQ(trix::usableScaleFactor(value), usable) << value;
}

}  // namespace
