#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <cmath>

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

// Each screen's factor is judged alone; one taken out by name goes, one
// given in order becomes 1 so that the screens after it keep theirs.
TEST(ScaleFactor, ScreenFactorsAreGuardedEntryByEntryInBothForms) {
  struct Case {
    const char* value;
    const char* kept;                       // empty: the variable is unset
    std::vector<const char*> ignored = {};  // entries named in the warnings, in order
  };
  const Case cases[] = {
      {"1.5;2", "1.5;2"},
      {"HDMI-1=1.5;DP-1=2", "HDMI-1=1.5;DP-1=2"},
      {"1.5;;2", "1.5;;2"},  // Qt skips the empty entry itself
      {"a=b=2", "a=b=2"},    // the name ends at the last '='
      {"100", "1", {"100"}},
      {"100;2", "1;2", {"100"}},
      {"1.5;nan;-1;0.1", "1.5;1;1;1", {"nan", "-1", "0.1"}},
      {"HDMI-1=100;DP-1=2", "DP-1=2", {"HDMI-1=100"}},
      {"HDMI-1=1e9", "", {"HDMI-1=1e9"}},
      {"DP-1=1,5;1e9", "1", {"DP-1=1,5", "1e9"}},
      {"DP-1=", "", {"DP-1="}},
      {"\x1b[2J", "1", {"\\x1B[2J"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const trix::ScreenFactors guarded = trix::guardScreenScaleFactors(c.value);
    EXPECT_EQ(guarded.value.toStdString(), c.kept);
    std::string expected;
    for (const char* entry : c.ignored)
      expected += std::string("trix : QT_SCREEN_SCALE_FACTORS « ") + entry +
                  " » est ignoré : il faut un nombre de 0,25 à 8, écrit avec un point (par "
                  "exemple 1.5).\n";
    EXPECT_EQ(guarded.warnings, expected);
  }
}

// The main window's size with its border, in logical pixels.
constexpr QSize kWindow(860, 534);

// The available area as the toolkit gives it: device pixels over the ratio,
// to the nearest pixel.
QSize logicalArea(QSize device, double ratio) {
  return {static_cast<int>(std::lround(device.width() / ratio)),
          static_cast<int>(std::lround(device.height() / ratio))};
}

TEST(ScaleFactor, AWindowLargerThanTheScreenIsToldWithTheLargestFactorThatFits) {
  struct Case {
    QSize screen;  // device pixels
    double ratio, userFactor;
    std::vector<const char*> said;  // nothing said when empty
  };
  const Case cases[] = {
      {{1280, 1024}, 1, 1, {}},
      {{860, 534}, 1, 1, {}},
      {{1920, 1080}, 1.25, 1.25, {}},
      {{1280, 1024},
       7.9,
       7.9,
       {"trix : au facteur d'échelle 7,9, la fenêtre principale (6794 × 4219 pixels) dépasse la "
        "place libre de l'écran principal",
        "Le plus grand facteur qui la laisse entière est 1,48 (QT_SCALE_FACTOR=1.48).\n"}},
      // A factor of the screen, 2, and none of the user's.
      {{1280, 1024}, 2, 1, {"facteur d'échelle 2,", "est 1,48 (QT_SCALE_FACTOR=0.74)"}},
      {{1024, 500}, 1, 1, {"(860 × 534 pixels)", "est 0,93 (QT_SCALE_FACTOR=0.93)"}},
      {{859, 534}, 1, 1, {"est 0,99 (QT_SCALE_FACTOR=0.99)"}},
      {{1280, 1024}, 64, 8, {"; avec les autres réglages", "même QT_SCALE_FACTOR=0.25 ne"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height() << " at "
                                    << c.ratio << " (" << c.userFactor << ")");
    const std::string text =
        trix::fitWarning(kWindow, logicalArea(c.screen, c.ratio), c.ratio, c.userFactor);
    if (c.said.empty()) {
      EXPECT_EQ(text, "");
    }
    for (const char* s : c.said) EXPECT_NE(text.find(s), std::string::npos) << text;
  }
}

// Whatever the screen and the factor, the factor named leaves the window
// whole, and one two hundredths larger would not: the logical area, rounded
// by the toolkit, tells the device pixels to within half a ratio.
TEST(ScaleFactor, TheFactorNamedFitsAndIsTheLargest) {
  const QRegularExpression named(QStringLiteral("QT_SCALE_FACTOR=([0-9.]+)\\)"));
  for (const QSize screen : {QSize(1280, 1024), QSize(1366, 768), QSize(1024, 600), QSize(800, 600),
                             QSize(1080, 1920)}) {
    for (const double ratio : {1.0, 1.5, 1.75, 2.0, 3.3, 7.9, 8.0}) {
      SCOPED_TRACE(testing::Message()
                   << screen.width() << "x" << screen.height() << " at " << ratio);
      const QSize area = logicalArea(screen, ratio);
      const QString text = QString::fromStdString(trix::fitWarning(kWindow, area, ratio, ratio));
      const bool fits = kWindow.width() <= area.width() && kWindow.height() <= area.height();
      ASSERT_EQ(text.isEmpty(), fits) << text.toStdString();
      if (fits) continue;
      const QRegularExpressionMatch m = named.match(text);
      ASSERT_TRUE(m.hasMatch()) << text.toStdString();
      const double factor = m.captured(1).toDouble();
      const auto fitsAt = [&](double f) {
        return std::lround(kWindow.width() * f) <= screen.width() &&
               std::lround(kWindow.height() * f) <= screen.height();
      };
      EXPECT_TRUE(fitsAt(factor)) << factor;
      EXPECT_FALSE(fitsAt(factor + 0.02)) << factor;
    }
  }
}

}  // namespace
