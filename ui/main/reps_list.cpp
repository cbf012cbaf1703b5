#include "ui/main/reps_list.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace trix {

RepsList::RepsList(QWidget* parent) : QComboBox(parent) {}

void RepsList::showPopup() {
  if (!opened_) {
    opened_ = true;
    // The combo box gives its font to its list (building it) on this event.
    QEvent fontChange(QEvent::FontChange);
    QComboBox::changeEvent(&fontChange);
    // Installed after the drop-down's own filter, so it sees the keys first.
    view()->installEventFilter(this);
  }
  QComboBox::showPopup();
}

void RepsList::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange && !opened_) {
    updateGeometry();
    QWidget::changeEvent(e);
    return;
  }
  QComboBox::changeEvent(e);
}

bool RepsList::eventFilter(QObject* watched, QEvent* e) {
  // Space picks in the open drop-down as Return does.
  if (watched == view() && view()->isVisible() && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier && !k->isAutoRepeat()) {
      QKeyEvent pick(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(view(), &pick);
      return true;
    }
  }
  if (watched == view() && !view()->isVisible()) {
    switch (e->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        e->accept();  // no shortcut either
        return true;
      default:
        break;
    }
  }
  return QComboBox::eventFilter(watched, e);
}

}  // namespace trix
