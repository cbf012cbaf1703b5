/*
 * Two label helpers: one changes one colour role of a widget's palette, the other makes a named,
 * coloured, top-aligned label placed in twips.
 */
#include "ui/labels.h"

#include "platform/qt/twips.h"

namespace trix {

// The palette is copied, changed and set back, so the widget's other roles keep their colours.
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(role, colour);
  w->setPalette(pal);
}

QLabel* captionLabel(QWidget* parent, const QString& name, const QString& text, QRect tw,
                     Qt::Alignment align, const QFont& font, const QColor& colour) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(font);
  l->setAlignment(align | Qt::AlignTop);
  setColour(l, QPalette::WindowText, colour);
  // A rectangle with no positive width, such as QRect(point, QSize()), uses only its position; the
  // label is then sized to fit its text.
  if (tw.width() > 0) {
    l->setGeometry(twRect(tw.x(), tw.y(), tw.width(), tw.height()));
  } else {
    l->move(twPoint(tw.x(), tw.y()));
    l->adjustSize();
  }
  return l;
}

}  // namespace trix
