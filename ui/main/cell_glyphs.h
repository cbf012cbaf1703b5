#pragma once
// How the result grid draws numbers without shaping each text anew, which
// would cost more than all the rest of a repaint. A cell holds a number:
// digits, a comma, perhaps a minus sign. The glyphs and advances of these
// characters are taken once from a layout of every pair of them; when that
// layout shows no kerning and no substitution, a number is drawn glyph after
// glyph where a text layout puts it.

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstddef>

namespace trix {

// A text as a text layout placed it.
struct LaidOutText {
  QString text;
  QList<quint32> glyphs;
  QList<QPointF> positions;  // of each glyph, from the text's start
  qreal width = 0;
};

class NumberGlyphs {
 public:
  // The characters of a number, each of which a layout of pairs shows.
  static QString characters();
  // Places closer than this, in pixels, are the same place: a layout and
  // a sum of advances may differ by rounding alone.
  static constexpr qreal kSamePlace = 1.0 / 128;

  explicit NumberGlyphs(const QFont& font);
  // From a layout of `pairs` (every pair of characters()) and the font's own
  // glyph and advance for each of characters(), in their order.
  NumberGlyphs(const QFont& font, const QRawFont& raw, const LaidOutText& pairs,
               const QList<quint32>& own, const QList<qreal>& advances);

  const QFont& font() const { return font_; }
  const QRawFont& rawFont() const { return raw_; }

  // The glyphs of t and their places from its start; false when t holds a
  // character drawn only as text (all of them, when the layout showed
  // kerning or substitution).
  bool layOut(const QString& t, QList<quint32>& glyphs, QList<QPointF>& positions,
              qreal& width) const;

 private:
  void learn(const LaidOutText& pairs, const QList<quint32>& own, const QList<qreal>& advances);

  // By character, for the characters below this.
  static constexpr std::size_t kTableSize = 128;
  using GlyphTable = std::array<quint32, kTableSize>;
  using AdvanceTable = std::array<qreal, kTableSize>;

  QFont font_;
  QRawFont raw_;
  std::array<bool, kTableSize> known_{};
  GlyphTable glyph_{};
  AdvanceTable advance_{};
};

}  // namespace trix
