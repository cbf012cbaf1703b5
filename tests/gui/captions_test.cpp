// The formula captions drawn whole in either weight, their click areas, and
// the information panel's wrapping.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/main/formula_captions.h"
#include "ui/toolkit/style.h"
#include "engine/formulas.h"

using namespace trix;

namespace {

// The window font, or the same font drawn 40 % wider: too wide for a
// marked caption to keep its neighbours clear by drawing its letters closer.
QFont captionFont(bool wider) {
  QFont f = windowFont();
  if (wider) f.setLetterSpacing(QFont::PercentageSpacing, 140);
  return f;
}

struct Captions {
  QWidget host;
  FormulaCaptions* captions;
  explicit Captions(const QFont& font) {
    host.resize(858, 532);
    host.setFont(font);
    captions = new FormulaCaptions(&host);
  }
};

// Every line of the caption's text fits inside it, in its own font.
::testing::AssertionResult fitsItsLabel(const QWidget* l) {
  const QFontMetricsF m(l->font(), l);
  for (const QString& line : l->property("text").toString().split(QLatin1Char('\n'))) {
    const qreal needed = std::max(m.horizontalAdvance(line), m.boundingRect(line).width());
    if (needed > l->width())
      return ::testing::AssertionFailure()
             << l->objectName().toStdString() << " \"" << line.toStdString() << "\" needs "
             << needed << " px in " << l->width();
  }
  return ::testing::AssertionSuccess();
}

// The label covers its design box and is centred over it.
::testing::AssertionResult growsEvenlyFrom(const QWidget* l, const QRect& box) {
  const QRect g = l->geometry();
  if (g.top() != box.top() || g.height() != box.height() || g.left() > box.left() ||
      g.right() < box.right() || std::abs((g.left() + g.right()) - (box.left() + box.right())) > 1)
    return ::testing::AssertionFailure()
           << l->objectName().toStdString() << " at " << g.x() << "," << g.y() << " " << g.width()
           << "x" << g.height() << " for a box at " << box.x() << "," << box.y() << " "
           << box.width() << "x" << box.height();
  return ::testing::AssertionSuccess();
}

TEST(Captions, EveryCaptionIsWholeInEitherWeightAndCentredOverItsColumn) {
  // The wider font is really wider: the check below is not idle.
  const QString probe = QStringLiteral("Thimonier");
  EXPECT_GE(QFontMetricsF(captionFont(true)).horizontalAdvance(probe),
            1.14 * QFontMetricsF(captionFont(false)).horizontalAdvance(probe));
  for (const bool wider : {false, true}) {
    SCOPED_TRACE(wider ? "font 40 % wider" : "window font");
    Captions c(captionFont(wider));
    for (int marked = 0; marked <= kFormulaCount; ++marked) {  // 0: none marked yet
      if (marked) c.captions->select(marked);
      for (int f = 1; f <= kFormulaCount; ++f) {
        SCOPED_TRACE(testing::Message() << "formula " << f << ", marked " << marked);
        const ClickableLabel* first = c.captions->firstLine(f);
        EXPECT_EQ(first->font().bold(), f == marked);
        EXPECT_TRUE(fitsItsLabel(first));
        EXPECT_TRUE(growsEvenlyFrom(first, c.captions->firstLineBox(f)));
        if (const QLabel* second = c.captions->secondLine(f)) {
          EXPECT_EQ(second->font().bold(), f == marked);
          EXPECT_TRUE(fitsItsLabel(second));
          EXPECT_TRUE(growsEvenlyFrom(second, c.captions->secondLineBox(f)));
        }
      }
    }
  }
}

TEST(Captions, ALabelKeepsItsDesignBoxWhenItsTextFits) {
  Captions c(captionFont(false));
  c.captions->select(2);
  EXPECT_EQ(c.captions->firstLine(2)->geometry(), c.captions->firstLineBox(2));  // "EPLEY"
  EXPECT_EQ(c.captions->firstLine(4)->geometry(), c.captions->firstLineBox(4));  // "NSCA"
}

// A left click at a point of the host, delivered as the window would.
void clickAt(QWidget& host, QPoint at) {
  QWidget* hit = host.childAt(at);
  if (!hit) return;
  QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&host, at));
}

TEST(Captions, WidenedLabelsLeaveEachClickToTheCaptionWhoseBoxHoldsIt) {
  // The wider font widens Thimonier (7), "M et R - H" (9) and "M et R - B"
  // (10) beyond their boxes, over the gaps and over each other.
  Captions c(captionFont(true));
  c.captions->select(9);
  c.captions->select(7);
  ASSERT_GT(c.captions->firstLine(7)->width(), c.captions->firstLineBox(7).width());
  ASSERT_TRUE(c.captions->firstLine(7)->geometry().intersects(c.captions->firstLineBox(9)));
  struct Case {
    const char* where;
    int formula;  // 0: the click belongs to no caption
    QPoint at;
  };
  const QRect b7 = c.captions->firstLineBox(7), b9 = c.captions->firstLineBox(9),
              b10 = c.captions->firstLineBox(10);
  const int mid = b7.center().y();
  for (const Case& k : {Case{"left edge of 9's box", 9, QPoint(b9.left(), mid)},
                        Case{"right edge of 7's box", 7, QPoint(b7.right(), mid)},
                        Case{"gap between 7 and 9", 0, QPoint(b7.right() + 1, mid)},
                        Case{"right edge of 9's box", 9, QPoint(b9.right(), mid)},
                        Case{"left edge of 10's box", 10, QPoint(b10.left(), mid)},
                        Case{"middle of 7's box", 7, b7.center()}}) {
    SCOPED_TRACE(k.where);
    c.captions->select(1);
    clickAt(c.host, k.at);
    for (int f : {1, 7, 9, 10})
      EXPECT_EQ(c.captions->firstLine(f)->font().bold(), f == (k.formula ? k.formula : 1)) << f;
  }
}

// The lines are the text cut at some of its spaces and at all of its line
// breaks, nothing lost, nothing added.
::testing::AssertionResult cutOnlyAtSpaces(const QString& text, const QStringList& lines) {
  qsizetype at = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (text.mid(at, line.size()) != line || line.contains(QLatin1Char('\n')))
      return ::testing::AssertionFailure()
             << "line " << i << " \"" << line.toStdString() << "\" is not the text at " << at;
    at += line.size();
    if (at == text.size()) break;
    const QChar cut = text[at];
    if (cut != QLatin1Char(' ') && cut != QLatin1Char('\n'))
      return ::testing::AssertionFailure()
             << "line " << i << " ends inside a word: \"" << line.toStdString() << "\"";
    ++at;
  }
  if (at != text.size()) return ::testing::AssertionFailure() << "text left over at " << at;
  return ::testing::AssertionSuccess();
}

// A marked caption (red, bold) may be wider than its column: drawn, its
// letters keep 4 px clear of its neighbours' (black) on the same line, at
// ratios 1 and 2 ("Thimonier" beside "M et R - H", "NSCA" beside "NSCA").
TEST(Captions, AMarkedCaptionKeepsItsNeighboursClear) {
  Captions c(windowFont());
  const QRect rows(0, 70, 858, 34);  // both caption lines
  for (const qreal ratio : {1.0, 2.0}) {
    for (int f = 1; f <= kFormulaCount; ++f) {
      SCOPED_TRACE(testing::Message() << "formula " << f << " at " << ratio);
      c.captions->select(f);
      QImage img((QSizeF(rows.size()) * ratio).toSize(), QImage::Format_RGB32);
      img.setDevicePixelRatio(ratio);
      img.fill(Qt::white);
      c.host.render(&img, QPoint(), QRegion(rows), QWidget::DrawChildren);
      int closest = img.width();
      for (int y = 0; y < img.height(); ++y) {
        std::vector<int> red, black;
        for (int x = 0; x < img.width(); ++x) {
          const QColor px = img.pixelColor(x, y);
          if (px.red() - px.green() > 50)
            red.push_back(x);
          else if (std::max({px.red(), px.green(), px.blue()}) < 200)
            black.push_back(x);
        }
        for (const int r : red)
          for (const int b : black) closest = std::min(closest, std::abs(r - b) - 1);
      }
      EXPECT_GE(closest, 4 * ratio);
    }
  }
}

TEST(InfoPanel, TextsWrapAtSpacesOnlyAndFitTheLine) {
  Captions c(captionFont(false));
  InfoLabel* infos = c.captions->infos();
  const QFontMetricsF m(infos->font(), infos);
  for (const int width : {infos->width(), 400}) {
    infos->resize(width, infos->height());
    for (int f = 1; f <= kFormulaCount; ++f) {
      SCOPED_TRACE(testing::Message() << "formula " << f << " at " << width << " px");
      c.captions->select(f);
      const QString text = infos->text();
      EXPECT_EQ(text, displayText(formula(f).infoText));  // the text itself is untouched
      const QStringList lines = infos->lines();
      EXPECT_TRUE(cutOnlyAtSpaces(text, lines));
      for (const QString& line : lines) {
        if (!line.contains(QLatin1Char(' '))) continue;  // one word stands alone
        EXPECT_LE(m.horizontalAdvance(line), width) << line.toStdString();
      }
    }
  }
}

// The rightmost device column with ink in rows [top, bottom), or -1.
int rightmostInk(const QImage& image, int top, int bottom) {
  for (int x = image.width() - 1; x >= 0; --x)
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
      if (qAlpha(image.pixel(x, y)) > 0) return x;
  return -1;
}

TEST(InfoPanel, EachLineIsDrawnWholeWhereItsLineIsAtPixelRatiosOneAndTwo) {
  Captions c(captionFont(false));
  InfoLabel* infos = c.captions->infos();
  const QFontMetricsF m(infos->font(), infos);
  for (const int ratio : {1, 2}) {
    for (int f = 1; f <= kFormulaCount; ++f) {
      SCOPED_TRACE(testing::Message() << "formula " << f << " at ratio " << ratio);
      c.captions->select(f);
      QImage image(infos->size() * ratio, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::transparent);
      infos->render(&image);
      const QStringList lines = infos->lines();
      for (qsizetype i = 0; i < lines.size(); ++i) {
        const int top = static_cast<int>(std::lround(i * m.lineSpacing() * ratio));
        const int bottom = static_cast<int>(std::lround((i + 1) * m.lineSpacing() * ratio));
        if (bottom > image.height()) break;  // below the panel
        const int ink = rightmostInk(image, top, bottom);
        if (lines[i].isEmpty()) {
          EXPECT_EQ(ink, -1) << "line " << i;
          continue;
        }
        // The line ends where its text ends, short of the panel's edge.
        EXPECT_NEAR(ink / double(ratio), m.horizontalAdvance(lines[i]), 3)
            << lines[i].toStdString();
        EXPECT_LT(ink, image.width() - 1) << lines[i].toStdString();
      }
    }
  }
}

}  // namespace
