/*
 * Paints one text string through the widget style's item-text routine, in the widget's palette and
 * foreground role. It reports the text's bounding size plus the contents margins as both its size
 * hint and its minimum size. setText asks for a new layout and a repaint only when the text
 * changes, while setAlignment only repaints.
 */
#include "ui/shell/caption.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace trix {

Caption::Caption(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {}

void Caption::setText(const QString& text) {
  // An unchanged text returns early, sparing a layout pass and a repaint.
  if (text == text_) return;
  text_ = text;
  updateGeometry();
  update();
}

void Caption::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

QSize Caption::sizeHint() const {
  const QRect r = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000),
                                             int(alignment_) | Qt::TextExpandTabs, text_);
  const QMargins m = contentsMargins();
  return r.size().grownBy(m);
}

void Caption::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOption opt;
  opt.initFrom(this);
  // visualAlignment swaps left and right under a right-to-left layout, and the forced-direction
  // flag lays the text out in the widget's own direction.
  const int flags =
      int(QStyle::visualAlignment(layoutDirection(), alignment_)) |
      (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
  style()->drawItemText(&p, contentsRect(), flags, opt.palette, isEnabled(), text_,
                        foregroundRole());
}

}  // namespace trix
