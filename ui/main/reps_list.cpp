#include "ui/main/reps_list.h"

#include <QEvent>

namespace trix {

RepsList::RepsList(QWidget* parent) : QComboBox(parent) {}

void RepsList::showPopup() {
  if (!opened_) {
    opened_ = true;
    // The combo box gives its font to its list (building it) on this event.
    QEvent fontChange(QEvent::FontChange);
    QComboBox::changeEvent(&fontChange);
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

}  // namespace trix
