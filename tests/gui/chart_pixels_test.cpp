// On screen every axis and grid line of the chart shows exactly its scheme's
// colour, on whole device pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>

#include "ui/graph/graph_window.h"

using namespace trix;

namespace {

// The scheme's colours as the table of schemes gives them.
struct SchemeCase {
  const char* option;
  QRgb axes;
  QRgb grid;
};
const SchemeCase kSchemes[] = {
    {"Option1", qRgb(0, 128, 0), qRgb(0, 87, 9)},
    {"Option2", qRgb(0, 123, 215), qRgb(0, 57, 153)},
    {"Option3", qRgb(170, 0, 0), qRgb(98, 0, 2)},
    {"Option4", qRgb(128, 128, 128), qRgb(192, 192, 192)},
};

// A line of the chart, in the chart area's twips: horizontal at `at` or
// vertical at `at`.
struct Line {
  const char* name;
  bool horizontal;
  int at;
  bool axis;
};

std::vector<Line> chartLines() {
  std::vector<Line> lines{
      {"Line13", true, 120, true}, {"Line2", true, 4920, true}, {"Line3", false, 1080, true}};
  for (int i = 0; i < 13; ++i) lines.push_back({"horizontal grid", true, 380 + 350 * i, false});
  for (int n = 2; n <= 10; ++n)
    lines.push_back({"vertical grid", false, 1080 + 600 * (n - 1), false});
  return lines;
}

QImage renderArea(QWidget* area, qreal ratio) {
  QImage image((QSizeF(area->size()) * ratio).toSize(), QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  area->render(&image);
  return image;
}

// The device rows (or columns) near the line where every sample point along
// it shows exactly `colour`. Samples lie between the crossing lines, away
// from labels and from the flat curve under the horizontal axis.
std::vector<int> exactBands(const QImage& image, qreal ratio, const Line& l, QRgb colour) {
  const auto dev = [ratio](double twips) { return twips / 15.0 * ratio; };
  std::vector<int> samples;
  if (l.horizontal)
    for (int k = 0; k < 9; ++k) samples.push_back(static_cast<int>(dev(1380 + 600 * k)));
  else
    for (int i = 0; i < 12; ++i) samples.push_back(static_cast<int>(dev(555 + 350 * i)));
  std::vector<int> exact;
  const int centre = static_cast<int>(std::floor(dev(l.at)));
  for (int d = centre - 3; d <= centre + 3; ++d) {
    bool all = true;
    for (int s : samples) {
      const QRgb p = l.horizontal ? image.pixel(s, d) : image.pixel(d, s);
      all = all && (p & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    if (all) exact.push_back(d);
  }
  return exact;
}

TEST(ChartPixels, AxesAndGridShowExactlyTheirSchemeColourOnWholeDevicePixels) {
  GraphWindow w([](int, int) { return QString(); });
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QWidget* area = w.findChild<QWidget*>(QStringLiteral("Picture1"));
  ASSERT_NE(area, nullptr);
  for (const SchemeCase& s : kSchemes) {
    QWidget* option = w.findChild<QWidget*>(QString::fromLatin1(s.option));
    QTest::mouseClick(option, Qt::LeftButton);
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
      const QImage image = renderArea(area, ratio);
      // A line one pixel wide is one device pixel wide at ratio 1, two at 2,
      // and one or two at 1.5, the same for every line.
      const int expected = ratio == 1.5 ? -1 : static_cast<int>(ratio);
      int thicknessAt15 = -1;
      for (const Line& l : chartLines()) {
        SCOPED_TRACE(testing::Message()
                     << s.option << " at ratio " << ratio << ": " << l.name << " at " << l.at);
        const std::vector<int> bands = exactBands(image, ratio, l, l.axis ? s.axes : s.grid);
        ASSERT_FALSE(bands.empty());
        EXPECT_EQ(bands.back() - bands.front() + 1, static_cast<int>(bands.size()));  // one run
        if (expected > 0) {
          EXPECT_EQ(static_cast<int>(bands.size()), expected);
        } else {
          if (thicknessAt15 < 0) thicknessAt15 = static_cast<int>(bands.size());
          EXPECT_EQ(static_cast<int>(bands.size()), thicknessAt15);
        }
      }
    }
  }
}

}  // namespace
