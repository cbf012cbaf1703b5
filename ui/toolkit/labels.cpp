/*
 * Builds plain-text, transparent labels with their own colour and font, and places them from
 * geometry given in twips.
 */
#include "ui/toolkit/labels.h"

#include "ui/toolkit/twips.h"

namespace trix {

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  // The palette is copied, changed and set back, so its other roles keep their values.
  QPalette pal = w->palette();
  pal.setColor(role, colour);
  w->setPalette(pal);
}

QLabel* makeCaption(const QString& name, const QString& text, QWidget* parent, QRgb colour,
                    const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);  // never markup, whatever the text holds
  label->setObjectName(name);
  label->setAttribute(Qt::WA_TranslucentBackground);
  setColour(label, QPalette::WindowText, QColor(colour));
  label->setFont(font);
  return label;
}

QLabel* captionLabel(QWidget* parent, const QString& name, const QString& text, QRect tw,
                     Qt::Alignment align, const QFont& font, const QColor& colour) {
  // rgb() keeps only the colour's red, green and blue and drops its alpha.
  QLabel* l = makeCaption(name, text, parent, colour.rgb(), font);
  l->setAlignment(align | Qt::AlignTop);
  // With a width of 0, the label moves to tw's corner and sizes itself to its text, and tw's
  // height is not used.
  if (tw.width() > 0) {
    l->setGeometry(twRect(tw.x(), tw.y(), tw.width(), tw.height()));
  } else {
    l->move(twPoint(tw.x(), tw.y()));
    l->adjustSize();
  }
  return l;
}

}  // namespace trix
