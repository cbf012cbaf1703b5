#pragma once
// The list of repetition counts. Its drop-down list (a whole item view) is
// built the first time it opens, not with the window: until then a change
// of font stays with the list itself, and the drop-down takes the list's
// font when it is built.

#include <QComboBox>

namespace trix {

class RepsList : public QComboBox {
  Q_OBJECT
 public:
  explicit RepsList(QWidget* parent);

  void showPopup() override;

 protected:
  void changeEvent(QEvent* e) override;

 private:
  bool opened_ = false;
};

}  // namespace trix
