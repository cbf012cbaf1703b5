#pragma once
// The load field: takes only digits, the comma and the point from the
// keyboard, whether typed or composed (dead keys, input methods), at most six
// characters; from a paste or any other source it takes any text but the
// controls and bidirectional marks; tells when it is clicked with the
// primary button.

#include <QLineEdit>

namespace trix {

class LoadField : public QLineEdit {
  Q_OBJECT
 public:
  explicit LoadField(QWidget* parent);

 signals:
  void clicked();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace trix
