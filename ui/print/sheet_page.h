#pragma once
// The printed page as data: every element of the sheet with its name, kind,
// place, and, for texts, its text, colour, font and alignment. The page is
// laid out once (sheet_layout.h), filled at each print (print_sheet.h) and
// painted by one routine (sheet_paint.h).

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QString>
#include <vector>

namespace trix {

struct SheetElement {
  enum class Kind {
    Label,   // a caption, the title, the date or the time
    Cell,    // a result cell: a text field on white
    Emblem,  // the emblem picture
    Chart,   // the copy of the plotted curve
    Table,   // the grey panel under the cells
  };
  Kind kind = Kind::Label;
  QString name;  // the element's name, as the main window names its cells
  QRect box;     // in the sheet's pixels (15 twips), from the page's top left

  // Labels and cells only.
  QString content;
  QColor ink;
  QFont font;
  Qt::Alignment align = Qt::AlignLeft;
  double baseline = 0;    // of the text, from the top of the box
  bool fitsText = false;  // the box takes the size of its text at each change

  const QString& text() const { return content; }
  const QColor& colour() const { return ink; }
};

// The elements back to front, in the order they are painted.
using SheetPage = std::vector<SheetElement>;

// The font as the sheet measures and draws it: without hinting, so that
// widths and heights are the same on paper as in the layout.
inline QFont paperFont(QFont f) {
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// The baseline of a text vertically centred in a box of `height`.
inline double centredBaseline(double height, const QFontMetricsF& fm) {
  return height / 2 + (fm.ascent() - fm.descent()) / 2;
}

// The size a label takes to show `text` in `font` on one line, as a label
// sized to its text on screen would.
QSize fittedSize(const QFont& font, const QString& text);

}  // namespace trix
