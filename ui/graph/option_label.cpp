/*
 * Runs onClick_ after a mouse press and release both inside the option, or on an activation key.
 * Up and Down move the focus among the sibling options of the same menu, wrapping at each end.
 * Focus changes repaint the option so the focus mark appears or disappears.
 */
#include "ui/graph/option_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/shell/pressable.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/labels.h"
#include "ui/toolkit/twips.h"

namespace trix {

OptionLabel::OptionLabel(QWidget* menu, const QString& name, const QString& caption, QRect tw,
                         bool checked, std::function<void()> onClick)
    : Caption(caption, menu), onClick_(std::move(onClick)) {
  setObjectName(name);
  setGeometry(twRect(tw.x(), tw.y(), tw.width(), tw.height()));
  setAlignment(Qt::AlignCenter);
  setColour(this, QPalette::WindowText, QColor(colour::kBlack));
  makeChoice(this, caption, checked);
  setFocusPolicy(Qt::NoFocus);  // reached with the arrow keys, not with Tab
}

// A release runs onClick_ only after a press on this label; releasing outside cancels it.
void OptionLabel::mousePressEvent(QMouseEvent*) { armed_ = true; }

void OptionLabel::mouseReleaseEvent(QMouseEvent* e) {
  const bool click = armed_ && rect().contains(e->position().toPoint());
  armed_ = false;
  if (click && onClick_) onClick_();
}

void OptionLabel::keyPressEvent(QKeyEvent* e) {
  if (isActivationKey(e)) {
    if (onClick_) onClick_();
    return;
  }
  // Keys other than Up and Down go to Caption.
  const int step = e->key() == Qt::Key_Down ? 1 : e->key() == Qt::Key_Up ? -1 : 0;
  if (!step) return Caption::keyPressEvent(e);
  const QList<OptionLabel*> options =
      parentWidget()->findChildren<OptionLabel*>(Qt::FindDirectChildrenOnly);
  const auto at = options.indexOf(this);
  // The index wraps around the options: with n of them, Up from index 0 gives (0 − 1 + n) % n = n
  // − 1, the last option.
  options[(at + step + options.size()) % options.size()]->setFocus(Qt::OtherFocusReason);
}

void OptionLabel::focusInEvent(QFocusEvent* e) {
  update();
  Caption::focusInEvent(e);
}

void OptionLabel::focusOutEvent(QFocusEvent* e) {
  update();
  Caption::focusOutEvent(e);
}

void OptionLabel::paintEvent(QPaintEvent* e) {
  Caption::paintEvent(e);
  // The focus mark is painted over the caption, only while the option has focus.
  if (!hasFocus()) return;
  QPainter p(this);
  paintFocusMark(p, QRectF(rect()));
}

}  // namespace trix
