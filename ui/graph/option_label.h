#pragma once
// An option of the graph window's drop-down menus: acts on a click, a press
// and a release on the same label. From the keyboard, the open menu takes
// the focus: the arrow keys go from option to option, Space or Enter picks
// one.

#include <QRect>
#include <functional>

#include "ui/shell/caption.h"

namespace trix {

class OptionLabel : public Caption {
  Q_OBJECT  // a class of its own, so that screen readers get its button interface
 public:
  // At `tw`, in twips of the menu.
  OptionLabel(QWidget* menu, const QString& name, const QString& caption, QRect tw, bool checked,
              std::function<void()> onClick);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  std::function<void()> onClick_;
  bool armed_ = false;
};

}  // namespace trix
