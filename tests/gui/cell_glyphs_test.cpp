// Numbers drawn glyph by glyph: only where a text layout would put the
// same glyphs at the same places, rounding aside.
#include <gtest/gtest.h>

#include <QRawFont>
#include <functional>

#include "ui/main/cell_glyphs.h"
#include "ui/toolkit/style.h"

using namespace trix;

namespace {

// A made-up font: every character its own glyph, 5 pixels wide, the minus 3.
struct MadeUp {
  QList<quint32> own;
  QList<qreal> advances;
  LaidOutText pairs;

  MadeUp() {
    const QString chars = NumberGlyphs::characters();
    for (qsizetype i = 0; i < chars.size(); ++i) {
      own.append(static_cast<quint32>(100 + i));
      advances.append(chars[i] == QLatin1Char('-') ? 3.0 : 5.0);
    }
    qreal x = 0;
    for (QChar a : chars) {
      for (QChar b : chars) {
        for (QChar c : {a, b}) {
          const auto i = chars.indexOf(c);
          pairs.text.append(c);
          pairs.glyphs.append(own[i]);
          pairs.positions.append(QPointF(x, 0));
          x += advances[i];
        }
      }
    }
    pairs.width = x;
  }
  bool drawsGlyphs() const {
    const NumberGlyphs g(QFont(), QRawFont(), pairs, own, advances);
    QList<quint32> glyphs;
    QList<QPointF> positions;
    qreal width = 0;
    return g.layOut(QStringLiteral("-123,45"), glyphs, positions, width);
  }
};

}  // namespace

TEST(CellGlyphs, DrawnGlyphByGlyphOnlyWhenTheLayoutAgrees) {
  struct Case {
    const char* what;
    std::function<void(MadeUp&)> change;
    bool glyphs;
  };
  const Case cases[] = {
      {"as laid out", [](MadeUp&) {}, true},
      {"places off by rounding",
       [](MadeUp& m) {
         for (QPointF& p : m.pairs.positions) p.rx() += 1e-9 * p.x();
         m.pairs.width += 1e-7;
       },
       true},
      {"a kerned pair",
       [](MadeUp& m) {
         for (qsizetype i = 3; i < m.pairs.positions.size(); ++i) m.pairs.positions[i].rx() -= 0.5;
       },
       false},
      {"a substituted glyph", [](MadeUp& m) { m.pairs.glyphs[5] = 7; }, false},
      {"a wider line", [](MadeUp& m) { m.pairs.width += 1; }, false},
  };
  for (const Case& c : cases) {
    MadeUp m;
    c.change(m);
    EXPECT_EQ(m.drawsGlyphs(), c.glyphs) << c.what;
  }
}

// The cells' own fonts take the glyph path; other text is left to the layout.
TEST(CellGlyphs, TheCellFontsDrawNumbersGlyphByGlyph) {
  for (bool bold : {false, true}) {
    QFont font = smallFont();
    font.setBold(bold);
    const NumberGlyphs g(font);
    QList<quint32> glyphs;
    QList<QPointF> positions;
    qreal width = 0;
    EXPECT_TRUE(g.layOut(QStringLiteral("-109,38"), glyphs, positions, width)) << bold;
    EXPECT_EQ(glyphs, g.rawFont().glyphIndexesForString(QStringLiteral("-109,38"))) << bold;
    EXPECT_FALSE(g.layOut(QStringLiteral("1 kg"), glyphs, positions, width)) << bold;
  }
}
