/*
 * Checks how a typed load becomes a computation: which characters the key filter accepts, what the
 * field keeps of an edit and where its caret goes, how points become commas, the verdict on that
 * text, and what Session::pick does with each verdict. A capped load is rewritten to 500 and
 * clears the grid. An invalid one keeps its text and explains why. A pick without a load, or with
 * a count outside 1 to 19, is ignored.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/load_entry.h"
#include "engine/session.h"

using namespace trix;

namespace {

TEST(KeyFilter, AcceptsDigitsCommaAndPointOnly) {
  for (char32_t c : std::u32string(U"0123456789,.")) EXPECT_TRUE(acceptsTypedChar(c));
  // Backspace, Enter, Ctrl+C/X/V/Z, space, minus, letters, other separators.
  for (char32_t c : {U'\b', U'\r', U'\x03', U'\x18', U'\x16', U'\x1a', U' ', U'-', U'a', U'E', U';',
                     U'\u00e9', U'\u066b'})
    EXPECT_FALSE(acceptsTypedChar(c)) << static_cast<unsigned>(c);
  EXPECT_TRUE(isTypableLoad("123,45"));
  EXPECT_FALSE(isTypableLoad("123,456"));
  EXPECT_FALSE(isTypableLoad("-5"));
}

// What the field keeps of an edited text and where its caret goes.
TEST(FieldRule, DropsControlsAndMarksThenKeepsSixCharacters) {
  struct Case {
    const char16_t* text;
    size_t caret;
    const char16_t* kept;
    size_t keptCaret;
  };
  // The kept caret is the caret less every dropped character before it: "15\t3456\t7" at 9 drops
  // both tabs and the 7, leaving the caret at 6. The marks U+200E, U+202E, U+2066 and U+061C are
  // dropped like controls. The \x01 literal is split so its escape stops before the digit 9, since
  // a hex escape takes every hex digit after it.
  const Case cases[] = {
      {u"\t100", 4, u"100", 3},
      {u"1\n00", 2, u"100", 1},  // the caret stays after the 1
      {u"\x01"
       u"9\x7f\u0085"
       u"0",
       5, u"90", 2},
      {u"\u200e1\u202e2\u2066\u061c", 6, u"12", 2},
      {u"a b", 3, u"a b", 3},              // no number: told at the pick
      {u"\t123,45\r\n", 9, u"123,45", 6},  // dropped characters take no room
      {u"1234567", 3, u"124567", 2},       // a seventh typed at the caret is refused
      {u"15\t3456\t7", 9, u"153456", 6},   // a paste cut where the room ends
      {u"1234567", 0, u"123456", 0},       // with the caret at the start, at the end
  };
  for (const Case& c : cases) {
    const FieldText kept = keptFieldText(c.text, c.caret);
    EXPECT_EQ(kept.text, std::u16string(c.kept));
    EXPECT_EQ(kept.caret, c.keptCaret) << kept.text.size();
  }
}

struct VerdictCase {
  const char* name;
  const char* typed;
  const char* normalised;
  LoadVerdict verdict;
};

// Lets gtest print a case by its name; gtest finds it by argument-dependent lookup.
void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, NormalisesThenJudges) {
  const VerdictCase& c = GetParam();
  const std::string n = normaliseSeparators(c.typed);
  EXPECT_EQ(n, c.normalised);
  EXPECT_EQ(judgeLoad(n), c.verdict);
}

// The cap is inclusive: "500,0" computes while "500,01" is capped. A lone point becomes a lone
// comma and is still no number, and a minus sign gets a verdict of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, Verdict,
    ::testing::Values(VerdictCase{"Cap", "500", "500", LoadVerdict::Compute},
                      VerdictCase{"CapWithDecimal", "500,0", "500,0", LoadVerdict::Compute},
                      VerdictCase{"JustAbove", "500,01", "500,01", LoadVerdict::Capped},
                      VerdictCase{"PointAbove", "500.5", "500,5", LoadVerdict::Capped},
                      VerdictCase{"WellAbove", "600", "600", LoadVerdict::Capped},
                      VerdictCase{"PointDecimal", "12.5", "12,5", LoadVerdict::Compute},
                      VerdictCase{"Zero", "0", "0", LoadVerdict::Compute},
                      VerdictCase{"TwoSeparators", "1.2.3", "1,2,3", LoadVerdict::NotNumber},
                      VerdictCase{"LoneComma", ",", ",", LoadVerdict::NotNumber},
                      VerdictCase{"LonePoint", ".", ",", LoadVerdict::NotNumber},
                      VerdictCase{"PastedWord", "abc", "abc", LoadVerdict::NotNumber},
                      VerdictCase{"PastedNegative", "-5", "-5", LoadVerdict::Negative}),
    [](const auto& info) { return std::string(info.param.name); });

struct Recorder {
  std::vector<std::string> rewrites;
};

TEST(SelectionSequence, CapRewritesLoadEmptiesGridAndExplains) {
  Session s;
  Recorder rec;
  s.onLoadRewritten = [&](const std::string& t) { rec.rewrites.push_back(t); };
  s.setLoadText("100");
  s.pick(5);
  s.setLoadText("500.5");
  // The pick reports "500,5" as the normalised text and then "500" once capped. The grid from the
  // earlier pick is emptied while 3 stays selected.
  const PickOutcome o = s.pick(3);
  EXPECT_EQ(o.status, PickStatus::Capped);
  ASSERT_TRUE(o.message.has_value());
  EXPECT_EQ(o.message->title, "Nananananan !!");
  EXPECT_EQ(o.message->prompt,
            "Limite de poids dépassée\r\n500 Kg est la masse limite imposée par le logiciel.");
  EXPECT_EQ(s.loadText(), "500");
  EXPECT_EQ(rec.rewrites, (std::vector<std::string>{"500,5", "500"}));
  EXPECT_TRUE(s.grid().cell(1, 1).text.empty());
  EXPECT_TRUE(s.repsEnabled());
  EXPECT_EQ(s.selectedReps(), 3);
  // The next pick computes with 500.
  EXPECT_EQ(s.pick(1).status, PickStatus::Computed);
  // At one rep, formula 1's row A is the load itself.
  EXPECT_EQ(s.grid().cell(1, 1).text, "500");
}

TEST(SelectionSequence, PointBecomesCommaAndComputes) {
  Session s;
  s.setLoadText("12.5");
  EXPECT_EQ(s.pick(3).status, PickStatus::Computed);
  EXPECT_EQ(s.loadText(), "12,5");
  EXPECT_EQ(s.grid().cell(2, 3).text, "12,5");
}

TEST(SelectionSequence, InvalidLoadComputesNothingAndExplains) {
  for (const char* load : {"1.2.3", ",", "-5", "abc"}) {
    Session s;
    s.setLoadText(load);
    const PickOutcome o = s.pick(4);
    EXPECT_EQ(o.status, PickStatus::Invalid) << load;
    ASSERT_TRUE(o.message.has_value());
    EXPECT_FALSE(o.message->title.empty());
    // Each explanation holds at least two lines.
    EXPECT_NE(o.message->prompt.find("\r\n"), std::string::npos);
    for (int f = 1; f <= 13; ++f) EXPECT_TRUE(s.grid().cell(f, 1).text.empty());
    EXPECT_EQ(s.loadText(), normaliseSeparators(load));  // nothing of the text lost
  }
}

TEST(SelectionSequence, OnlyANewLoadTextEmptiesTheResults) {
  Session s;
  s.setLoadText("100");
  ASSERT_EQ(s.pick(5).status, PickStatus::Computed);
  s.setLoadText("100");  // what a paste of dropped characters alone leaves
  EXPECT_EQ(s.grid().cell(1, 1).text, "112,511");
  // "1000" clears the results without any pick, though a pick would cap it.
  s.setLoadText("1000");
  EXPECT_TRUE(s.grid().cell(1, 1).text.empty());
}

TEST(SelectionSequence, DisabledListOrOutOfRangeCountIsIgnored) {
  Session s;
  // Before any load, the count list is disabled and a pick does nothing.
  EXPECT_FALSE(s.repsEnabled());
  EXPECT_EQ(s.pick(5).status, PickStatus::Ignored);
  s.setLoadText("100");
  // Counts run from 1 to 19.
  EXPECT_EQ(s.pick(0).status, PickStatus::Ignored);
  EXPECT_EQ(s.pick(20).status, PickStatus::Ignored);
  EXPECT_TRUE(s.grid().cell(1, 1).text.empty());
}

}  // namespace
