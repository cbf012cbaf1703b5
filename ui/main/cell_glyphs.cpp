/*
 * Learns, once per font, the glyph index and advance of each number character, and checks them
 * against a layout of every ordered pair. The tables are filled and the characters marked known
 * only when every check passes. layOut then places a text from those tables alone, with no
 * shaping.
 */
#include "ui/main/cell_glyphs.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <cmath>

namespace trix {

namespace {

// Layout positions and summed advances may differ by rounding alone, so equality is tested within
// kSamePlace.
bool samePlace(qreal a, qreal b) { return std::abs(a - b) < NumberGlyphs::kSamePlace; }

}  // namespace

QString NumberGlyphs::characters() { return QStringLiteral("0123456789,-"); }

NumberGlyphs::NumberGlyphs(const QFont& font) : font_(font) {
  const QString chars = characters();
  LaidOutText pairs;
  for (QChar a : chars)
    for (QChar b : chars) pairs.text.append(a).append(b);
  QTextLayout layout(pairs.text, font_);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  // With any other run count no character is learned, and layOut refuses every non-empty text.
  if (runs.size() != 1) return;
  pairs.glyphs = runs[0].glyphIndexes();
  pairs.positions = runs[0].positions();
  pairs.width = line.naturalTextWidth();
  const QRawFont raw = runs[0].rawFont();
  const QList<quint32> own = raw.glyphIndexesForString(chars);
  QList<qreal> advances;
  for (const QPointF& a : raw.advancesForGlyphIndexes(own)) advances.append(a.x());
  // The raw font is kept even when learn rejects the tables.
  raw_ = raw;
  learn(pairs, own, advances);
}

NumberGlyphs::NumberGlyphs(const QFont& font, const QRawFont& raw, const LaidOutText& pairs,
                           const QList<quint32>& own, const QList<qreal>& advances)
    : font_(font), raw_(raw) {
  learn(pairs, own, advances);
}

// Every pair drawn glyph after glyph must fall where the layout put it.
void NumberGlyphs::learn(const LaidOutText& pairs, const QList<quint32>& own,
                         const QList<qreal>& advances) {
  const QString chars = characters();
  // There must be exactly one glyph and one advance per character of characters().
  if (own.size() != chars.size() || advances.size() != chars.size()) return;
  if (pairs.glyphs.size() != pairs.text.size() || pairs.positions.size() != pairs.text.size())
    return;
  GlyphTable glyph{};
  AdvanceTable advance{};
  for (qsizetype i = 0; i < chars.size(); ++i) {
    const auto c = static_cast<size_t>(chars[i].unicode());
    glyph[c] = own[i];
    advance[c] = advances[i];
  }
  qreal total = 0;
  for (qsizetype i = 0; i < pairs.text.size(); ++i) {
    const char16_t u = pairs.text[i].unicode();
    if (u >= glyph.size()) return;
    const auto c = static_cast<size_t>(u);
    if (pairs.glyphs[i] != glyph[c]) return;
    // A kerned pair shows up here: with an advance of 7.0 and the next glyph at 6.5, the gap
    // differs by 0.5, which is over 1/128, so nothing is learned.
    if (i + 1 < pairs.text.size() &&
        !samePlace(pairs.positions[i + 1].x() - pairs.positions[i].x(), advance[c]))
      return;
    total += advance[c];
  }
  // The last glyph has no successor, so its advance is checked through the total against the
  // line's natural width.
  if (!samePlace(total, pairs.width)) return;
  // The tables are written only after every check has passed.
  glyph_ = glyph;
  advance_ = advance;
  for (QChar c : chars) known_[c.unicode()] = true;
}

bool NumberGlyphs::layOut(const QString& t, QList<quint32>& glyphs, QList<QPointF>& positions,
                          qreal& width) const {
  glyphs.resize(t.size());
  positions.resize(t.size());
  qreal x = 0;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const char16_t c = t[i].unicode();
    // A text with no characters gives true and a width of 0.
    if (c >= known_.size() || !known_[c]) return false;
    glyphs[i] = glyph_[c];
    positions[i] = QPointF(x, 0);
    x += advance_[c];
  }
  width = x;
  return true;
}

}  // namespace trix
