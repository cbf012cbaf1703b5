#pragma once
// The list of repetition counts.
//
// One key press picks once. A screen reader that listens to the keys makes
// the toolkit hold each key press back and deliver a copy of it later; by
// then Return has already picked and closed the drop-down, and the copy
// would pick a second time. Keys that reach the closed drop-down are such
// leftovers and are dropped. Space in the open drop-down picks, as Return.
//
// Screen readers read the count shown as the list's value and text, and
// hear it again as the drop-down opens on it.

#include <QComboBox>

namespace trix {

class RepsList : public QComboBox {
  Q_OBJECT
 public:
  explicit RepsList(QWidget* parent);

  void showPopup() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
};

}  // namespace trix
